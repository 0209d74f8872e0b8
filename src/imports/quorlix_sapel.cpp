/*
 * Reads the register's sales file into the `import_sapel` staging table, posts the staged sales as
 * one sales document with its stock discharge and accounting entries, and writes the register's
 * PLU file from `export_sapel`. A file passes through a LineSplitter, each line becomes a
 * SaleRecord or a Fault, and a Stager binds the records in batches inside one transaction that
 * first empties the table; any fault drops the whole file and writes a fault report. validate()
 * runs checkAndPost, which locks the configuration row and the staged lines, sums them per bar
 * code and resolves articles, rates and stock positions. It then draws each quantity from its
 * position's batches first in, first out (walkFifo, pieceCost) and writes the document, rows,
 * discharges, stock and entries before one commit. Amounts move between SQL decimal text and
 * integers of bani or thousandths through parseScaled and scaledText; Runner adds single values,
 * columns and chunked multi-row INSERTs to the statement runner.
 */
#include "quorlix_sapel.h"

#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_run_report.h"
#include "quorlix_schema_check.h"
#include "quorlix_statement_check.h"
#include "quorlix_statement_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace QuorlixSapel {

namespace {

// Translated in the "QuorlixSapel" context; only the refusal title and two refusal texts pass
// through it.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixSapel", text); }

// Field 8 of a sales line is exactly this many characters wide, and names written to the PLU file
// are cut to it.
const int kNameWidth = 40;
// Most rows bound in one multi-row INSERT, by Runner::insertRows and by the Stager; more rows are
// sent in chunks of this size.
const int kRowsPerInsert = 1000;
// The sales document is booked to the partner of this name; posting is refused when there is none.
const char *const kPartner = "Vanzari magazin";
// Ends every list of codes built by listed().
const char *const kCorrect = ". Corectati si reluati";

// A function-local static, so it exists before its first use and is shared by every call;
// checkAndPost calls it, when set, just before its commit.
std::function<void()> &beforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

// Statements on one connection, their rows read once in order; a statement
// shown goes to the progress before it runs; a failure holding a statement is kept.
class Runner : public QuorlixImport::StatementRunner
{
public:
    // Forward-only because every result here is read once in order, which spares the driver
    // keeping rows already read.
    Runner(QSqlDatabase db, Failure *failure, const Progress &progress = {})
        : StatementRunner(db, failure, progress, ShowStep::BeforeAsWritten, Keep::ErrorOrStatement)
    {
        m_query.setForwardOnly(true);
    }

    // The first column of the first row; empty (or NULL) when there is none.
    bool value(const QString &sql, const QVariantList &values, QString *out)
    {
        // Cleared first, so a statement with no rows leaves the result empty rather than an
        // earlier value; a NULL first column reads as empty text too.
        out->clear();
        if (!run(sql, values))
            return false;
        if (m_query.next())
            *out = m_query.value(0).toString();
        return true;
    }

    // Every value of the first column in the order returned; the list is cleared even when the
    // statement fails.
    bool column(const QString &sql, QStringList *out)
    {
        out->clear();
        if (!run(sql))
            return false;
        while (m_query.next())
            *out << m_query.value(0).toString();
        return true;
    }

    // Multi-row INSERT of `rows` (each `width` values) in statements of at
    // most kRowsPerInsert rows: `head` + "(?,..),(?,..)".
    bool insertRows(const QString &head, int width, const QVariantList &values, const QString &rowForm = QString())
    {
        // rowForm takes the place of the generated "(?,?,…)" when some columns are constants; it
        // must still hold `width` placeholders. Width 3 gives "(?,?,?)".
        const QString one = rowForm.isEmpty()
                                ? QLatin1Char('(') + QStringLiteral("?,").repeated(width).chopped(1) + QLatin1Char(')')
                                : rowForm;
        // Whole rows only: values past the last multiple of width are not bound. With no rows no
        // statement runs and the result is true.
        const int rows = values.size() / width;
        QSqlQuery q(m_db);
        int prepared = -1;
        for (int start = 0; start < rows; start += kRowsPerInsert) {
            const int count = qMin(kRowsPerInsert, rows - start);
            const QString sql = head + (one + QLatin1Char(',')).repeated(count).chopped(1);
            // Prepared again only when the chunk size changes: 2500 rows run as 1000 (prepared),
            // 1000 (reused) and 500 (prepared again).
            if (count != prepared) {
                if (!q.prepare(sql)) {
                    // The failure holds only the head, not the statement with its thousands of
                    // placeholders.
                    fail(q.lastError().text(), head, q.lastError().nativeErrorCode());
                    return false;
                }
                prepared = count;
            }
            // Positional binding over the chunk: its i-th placeholder takes index start*width+i of
            // the flat list.
            for (int i = 0; i < count * width; ++i)
                q.bindValue(i, values.at(start * width + i));
            if (!q.exec()) {
                fail(q.lastError().text(), head, q.lastError().nativeErrorCode());
                return false;
            }
        }
        return true;
    }
};

// Calls the progress at most every 100 ms.
class Throttle
{
public:
    // The timer starts here, so nothing is shown until 100 ms after construction; a quick run
    // shows no progress.
    explicit Throttle(const Progress &progress) : m_progress(progress) { m_timer.start(); }
    void show(const QString &text)
    {
        // Skipped texts are dropped, not queued: the progress sees the current item at most ten
        // times a second.
        if (m_progress && m_timer.elapsed() >= 100) {
            m_progress(text);
            m_timer.restart();
        }
    }

private:
    Progress m_progress;
    QElapsedTimer m_timer;
};

// At most fifteen digits, so the value and its scaled text fit qint64; no plus sign, blanks or
// decimal point.
bool isInteger(QStringView text)
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,15}$"));
    return re.match(text).hasMatch();
}

// "21.00" -> "21", "5.50" -> "5.5".
QString rateText(QString rate)
{
    // Only a value with a point is trimmed, so "20" stays "20" while "20.0" becomes "20".
    if (rate.contains(QLatin1Char('.'))) {
        while (rate.endsWith(QLatin1Char('0')))
            rate.chop(1);
        if (rate.endsWith(QLatin1Char('.')))
            rate.chop(1);
    }
    return rate;
}

// The head, then each code followed by a blank, then the fixed advice; the list is not cut, so
// every code appears.
QString listed(const QString &head, const QStringList &codes)
{
    QString text = head;
    for (const QString &code : codes)
        text += code + QLatin1Char(' ');
    return text + QLatin1String(kCorrect);
}

// A lock wait, a deadlock or a snapshot conflict stopped the work.
bool isConcurrencyFailure(const Failure &failure)
{
    // Only the stored server code is passed on: the check sees a statement error with that code
    // and no text.
    return QuorlixStatementCheck::isConcurrencyError(
        QSqlError(QString(), QString(), QSqlError::StatementError, failure.code));
}

// The PLU line uses ^ between fields and CR LF between lines, so a field holding them would shift
// or split the line; they become blanks.
QString blanked(QString field)
{
    for (QChar &c : field)
        if (c == QLatin1Char('^') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return field;
}

} // namespace

// ---- Sales file -----------------------------------------------------------------

QString Fault::text() const { return QStringLiteral("Linia %1: %2").arg(line).arg(reason); }

// Turns a count of 10^-places units into decimal text. The magnitude is -(value+1)+1 taken
// unsigned, so the most negative qint64 does not overflow. Example: -1234 with 2 places gives 12
// and 34, "-12.34"; -5 gives "-0.05"; 0 places gives the plain integer.
QString scaledText(qint64 value, int places)
{
    qint64 unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    const bool negative = value < 0;
    const quint64 abs = negative ? quint64(-(value + 1)) + 1 : quint64(value);
    QString text = QString::number(abs / unit);
    if (places > 0)
        text += QLatin1Char('.') + QString::number(abs % unit).rightJustified(places, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

// Reads decimal text as an integer of 10^-places units without rounding; surrounding blanks and a
// sign are allowed, while "", "." or a bare sign are refused. Example with 2 places: "12.3" gives
// 1230, "-0.500" gives -50 once the extra zeros go, "1.005" is refused. *value is left untouched
// on refusal.
bool parseScaled(const QString &text, int places, qint64 *value)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([-+]?)([0-9]*)(?:\\.([0-9]*))?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    QString fraction = m.captured(3);
    while (fraction.size() > places && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // Fifteen integer digits at most, so scaling by the places used here cannot overflow qint64.
    if (fraction.size() > places || m.captured(2).size() > 15)
        return false;
    qint64 v = m.captured(2).isEmpty() ? 0 : m.captured(2).toLongLong();
    for (int i = 0; i < places; ++i)
        v = v * 10 + (i < fraction.size() ? fraction.at(i).digitValue() : 0);
    *value = m.captured(1) == QLatin1String("-") ? -v : v;
    return true;
}

// Splits text arriving in pieces into lines, each CR, LF or CR LF ending one. Text after the last
// line end waits in m_pending for the next piece or finish(). m_number counts every line, empty
// ones included, so numbers match the file's lines.
void LineSplitter::feed(QStringView text, const Sink &sink)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        const bool cr = c == QLatin1Char('\r');
        // The LF of a CR LF, in this piece or at the start of the next one.
        const bool pairedLf = !cr && i == from && (i > 0 ? text.at(i - 1) == QLatin1Char('\r') : m_afterCr);
        m_afterCr = cr;
        if (pairedLf) {
            from = i + 1;
            continue;
        }
        const QStringView piece = text.mid(from, i - from);
        ++m_number;
        if (m_pending.isEmpty()) {
            // Cut to kMaxLine + 1 characters: memory stays bounded and an overlong line still
            // keeps one character past the limit.
            sink(piece.left(kMaxLine + 1), m_number);
        } else {
            // A line split across pieces is joined to its start and held to the same cap in total.
            m_pending += piece.left(qMax<qsizetype>(0, kMaxLine + 1 - m_pending.size()));
            sink(m_pending, m_number);
            m_pending.clear();
        }
        from = i + 1;
    }
    if (from < text.size()) {
        // The piece ends in line text, not a CR, so an LF opening the next piece ends this pending
        // line instead of pairing with a CR.
        m_afterCr = false;
        m_pending += text.mid(from).left(qMax<qsizetype>(0, kMaxLine + 1 - m_pending.size()));
    }
}

// The last line of a text without a final line end; the CR state is reset for a new text while
// m_number keeps counting.
void LineSplitter::finish(const Sink &sink)
{
    if (!m_pending.isEmpty())
        sink(m_pending, ++m_number);
    m_pending.clear();
    m_afterCr = false;
}

namespace {

// The fields of one record from `line`: fields 1 to 7 and 9, 10 each end at a
// comma, field 8 is the 40 characters after field 7 and the separator after
// them. `pos` ends after the comma that closes field 10. False with the first
// field missing in `missing`, or with `badCode` when `checkCode` asks for a
// field 4 of 13 characters and it is not (then fields 1 to 4 are taken).
bool takeFields(QStringView line, QStringView fields[11], qsizetype *pos, QString *missing, bool *badCode,
                bool checkCode = true)
{
    *pos = 0;
    *badCode = false;
    // Reads up to the next comma from *pos and moves past it; without a comma, field k is named as
    // missing.
    auto take = [&](int k) {
        const qsizetype comma = line.indexOf(QLatin1Char(','), *pos);
        if (comma < 0) {
            *missing = QStringLiteral("lipseste campul %1").arg(k);
            return false;
        }
        fields[k] = line.mid(*pos, comma - *pos);
        *pos = comma + 1;
        return true;
    };
    if (!(take(1) && take(2) && take(3) && take(4)))
        return false;
    // The bar code length is checked before reading on, so a wrong code is reported as such even
    // when later fields are missing too.
    if (checkCode && fields[4].size() != 13) {
        *badCode = true;
        return false;
    }
    if (!(take(5) && take(6) && take(7)))
        return false;
    // Field 8 needs its 40 characters and one character after them; that separator is skipped
    // unchecked.
    if (line.size() < *pos + kNameWidth + 1) {
        *missing = QStringLiteral("lipseste campul 8");
        return false;
    }
    fields[8] = line.mid(*pos, kNameWidth);
    *pos += kNameWidth + 1;
    return take(9) && take(10);
}

} // namespace

bool parseLine(QStringView line, int number, SaleRecord *record, Fault *fault)
{
    *fault = Fault();
    // Returns false without setting a fault; callers keep a fault only when its line is above
    // zero, so empty lines are passed over.
    if (line.isEmpty())
        return false;
    qsizetype pos = 0;
    QStringView fields[11];
    QString missing;
    bool badCode = false;
    auto faulty = [&](const QString &reason, bool barcode = false) {
        *fault = Fault{number, reason, barcode};
        return false;
    };
    if (!takeFields(line, fields, &pos, &missing, &badCode))
        return badCode ? faulty(QStringLiteral("cod de bare eronat \"%1\"").arg(fields[4]), true) : faulty(missing);
    // What follows field 10 is ignored, unless it holds a further record
    // (all its fields, whatever their content) run into this one by a lost
    // line end: its sale would go missing.
    if (pos < line.size()) {
        QStringView rest[11];
        qsizetype restPos = 0;
        QString restMissing;
        bool restBadCode = false;
        // The rest is read with the bar code check off, so any ten comma-ended fields in it count
        // as a second record.
        if (takeFields(line.mid(pos), rest, &restPos, &restMissing, &restBadCode, false))
            return faulty(QStringLiteral("contine mai mult de o inregistrare"));
    }
    // Price as an integer of bani: "1250" becomes "12.50" below.
    if (!isInteger(fields[5]))
        return faulty(QStringLiteral("pret eronat \"%1\"").arg(fields[5]));
    // Quantity as an integer of thousandths: "1500" becomes "1.500" below.
    if (!isInteger(fields[7]))
        return faulty(QStringLiteral("cantitate eronata \"%1\"").arg(fields[7]));
    record->line = number;
    record->registerNumber = fields[2].toString();
    record->barcode = fields[4].toString();
    record->price = scaledText(fields[5].toLongLong(), 2);
    record->quantity = scaledText(fields[7].toLongLong(), 3);
    // Apostrophes in the name become backquotes; fields 1, 3, 6 and 9 are read but not kept.
    record->name = fields[8].toString().replace(QLatin1Char('\''), QLatin1Char('`'));
    record->vatCode = fields[10].toString();
    return true;
}

// Parses a whole text held in memory, keeping every record and every fault, unlike stageFileOnce.
ParsedSales parseSales(const QString &text)
{
    ParsedSales out;
    auto sink = [&out](QStringView line, int number) {
        SaleRecord r;
        Fault f;
        if (parseLine(line, number, &r, &f))
            out.records.append(r);
        else if (f.line > 0)
            out.faults.append(f);
    };
    LineSplitter lines;
    lines.feed(text, sink);
    lines.finish(sink);
    return out;
}

// Empties the staged lines in a statement of its own, outside any transaction started here.
bool clearStaging(QSqlDatabase db, Failure *failure)
{
    Runner r(db, failure);
    return r.run(QStringLiteral("DELETE FROM import_sapel"));
}

namespace {

// Sales lines into `import_sapel` in multi-row bound INSERTs of kRowsPerInsert
// rows, the full statement prepared once; the register's VAT codes "1" and "3"
// become the rates of `gest_tva` with those codes, any other code NULL.
class Stager
{
public:
    // m_full is the query kept prepared for full batches of kRowsPerInsert rows.
    Stager(QSqlDatabase db, Runner *runner) : m_db(db), m_runner(runner), m_full(db)
    {
        m_values.reserve(kRowsPerInsert * kWidth);
    }

    bool readRates()
    {
        // Read before the staging transaction begins; a VAT code missing from gest_tva leaves its
        // lines without a rate.
        if (!m_runner->run(QStringLiteral("SELECT cod_casa, procent_tva FROM gest_tva WHERE cod_casa IN ('1','3')")))
            return false;
        while (m_runner->query().next())
            m_rates.insert(m_runner->query().value(0).toString(), m_runner->query().value(1).toString());
        return true;
    }

    bool add(const SaleRecord &s)
    {
        // The VAT code maps to a rate text; an unknown code gives empty text, which NULLIF in the
        // statement stores as NULL.
        m_values << s.registerNumber << s.barcode << s.price << s.quantity << s.name << m_rates.value(s.vatCode);
        // Flushes exactly when the buffer reaches kRowsPerInsert rows, so every flush but the last
        // binds a full batch.
        return m_values.size() < kRowsPerInsert * kWidth || flush();
    }

    bool flush()
    {
        // The full statement is prepared on the first full batch and reused after; a shorter last
        // batch gets a fresh query prepared for its size.
        const int rows = int(m_values.size() / kWidth);
        if (rows == 0)
            return true;
        QSqlQuery partial(m_db);
        const bool full = rows == kRowsPerInsert;
        QSqlQuery &q = full ? m_full : partial;
        if ((!full || !m_fullPrepared) && !q.prepare(statement(rows))) {
            m_runner->fail(q.lastError().text(), head(), q.lastError().nativeErrorCode());
            return false;
        }
        m_fullPrepared = m_fullPrepared || full;
        for (int i = 0; i < m_values.size(); ++i)
            q.bindValue(i, m_values.at(i));
        // Cleared before exec: the buffered rows are gone whether the statement succeeds or not.
        m_values.clear();
        if (!q.exec()) {
            m_runner->fail(q.lastError().text(), head(), q.lastError().nativeErrorCode());
            return false;
        }
        return true;
    }

    // Rows waiting for their statement are dropped (a faulty file stages nothing).
    void drop() { m_values.clear(); }

    // The staging's transaction is open and the table emptied.
    bool begin(const QuorlixDb::Transaction &transaction)
    {
        // A transaction that did not start is reported as a failed START TRANSACTION with the
        // driver's text.
        if (!transaction.isActive()) {
            m_runner->fail(transaction.lastError().text(), QStringLiteral("START TRANSACTION"));
            return false;
        }
        // The old lines are deleted inside the transaction, so they stay unless the new ones are
        // committed.
        return m_runner->run(QStringLiteral("DELETE FROM import_sapel"), {}, true);
    }

    // The last rows written and the transaction committed.
    bool finish(QuorlixDb::Transaction &transaction)
    {
        // Rows still buffered go in before the commit; a failed flush leaves the transaction
        // uncommitted.
        if (!flush())
            return false;
        if (transaction.commit())
            return true;
        m_runner->fail(transaction.lastError().text(), QStringLiteral("COMMIT"),
                       transaction.lastError().nativeErrorCode());
        return false;
    }

private:
    // Values per row: register, bar code, price, quantity, name and rate.
    static const int kWidth = 6;
    static QString head()
    {
        return QStringLiteral("INSERT INTO import_sapel (numar_casa_2, cod_bara, pret_vanzare, cantitate, denumire, "
                              "procent_tva) VALUES ");
    }
    static QString statement(int rows)
    {
        // One row form per row; the rate placeholder goes through NULLIF so that empty rate text
        // becomes NULL.
        return head() + QStringLiteral("(?,?,?,?,?,NULLIF(?,'')),").repeated(rows).chopped(1);
    }

    QSqlDatabase m_db;
    Runner *m_runner;
    QSqlQuery m_full;
    bool m_fullPrepared = false;
    // VAT code "1" or "3" to its gest_tva rate, filled by readRates.
    QHash<QString, QString> m_rates;
    // Values waiting for their INSERT, six per row in column order.
    QVariantList m_values;
};

} // namespace

// Stages records already parsed: rates are read first, then the table is emptied and refilled in
// one transaction committed only once all rows went in.
bool stage(QSqlDatabase db, const QList<SaleRecord> &records, Failure *failure, const Progress &progress)
{
    Runner r(db, failure, progress);
    Stager stager(db, &r);
    if (!stager.readRates())
        return false;
    QuorlixDb::Transaction transaction(db);
    if (!stager.begin(transaction))
        return false;
    Throttle throttle(progress);
    for (const SaleRecord &s : records) {
        throttle.show(s.barcode);
        if (!stager.add(s))
            return false;
    }
    return stager.finish(transaction);
}

// Path of the fault report written for a faulty sales file.
QString faultReportPath() { return QuorlixData::reportPath(QStringLiteral("erori_vanzari_sapel.txt")); }

namespace {

// Streams the file in 1 MiB chunks through the code page and a LineSplitter, parsing and staging
// line by line in one transaction. At the first fault the buffered rows are dropped and staging
// stops, but parsing goes on so every fault is counted and reported. Staged is set only for a file
// without faults whose commit succeeded.
FileOutcome stageFileOnce(QSqlDatabase db, const QString &path, const Progress &progress)
{
    FileOutcome out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.kind = FileOutcome::NotOpened;
        return out;
    }
    Runner r(db, &out.failure, progress);
    Stager stager(db, &r);
    if (!stager.readRates())
        return out;

    // Every fault is written out as found: a file of many faulty lines keeps
    // only the first few in memory.
    QFile report(faultReportPath());
    // Fault lines gather in bytes and are written in blocks past 64 KiB; one short write turns
    // reportOk false and nothing more is written.
    QByteArray reportBytes;
    bool reportOk = false;
    auto addFault = [&](const Fault &f) {
        // Opened and emptied only at the first fault, so a file without faults leaves an earlier
        // report as it was.
        if (out.faultCount == 0) {
            stager.drop();
            reportOk = report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        }
        ++out.faultCount;
        out.badBarcode = out.badBarcode || f.badBarcode;
        // Only the first kShownFaults are kept for display; faultCount counts them all.
        if (out.faults.size() < kShownFaults)
            out.faults.append(f);
        if (reportOk) {
            reportBytes += f.text().toUtf8();
            reportBytes += '\n';
            if (reportBytes.size() > 65536) {
                reportOk = report.write(reportBytes) == reportBytes.size();
                reportBytes.clear();
            }
        }
    };

    {
        QuorlixDb::Transaction transaction(db);
        if (!stager.begin(transaction))
            return out;
        Throttle throttle(progress);
        bool failed = false;
        auto sink = [&](QStringView line, int number) {
            if (failed)
                return;
            SaleRecord record;
            Fault fault;
            if (parseLine(line, number, &record, &fault)) {
                // Records are counted even after a fault, though they are then not staged.
                ++out.records;
                throttle.show(record.barcode);
                if (out.faultCount == 0 && !stager.add(record))
                    failed = true;
            } else if (fault.line > 0) {
                addFault(fault);
            }
        };
        // One byte a character: a chunk ends on a whole character.
        const DbfFormat::CodePage codePage = registerCodePage();
        LineSplitter lines;
        while (!failed) {
            const QByteArray chunk = file.read(1 << 20);
            if (chunk.isEmpty())
                break;
            // The cedilla letters of the register's code page stored as the
            // comma-below ones the forms type.
            const QString text = DbfFormat::commaBelow(codePage.decode(chunk.constData(), int(chunk.size())));
            lines.feed(text, sink);
        }
        // A read error ends the loop like an empty chunk, so it is checked here and reported with
        // the file's path.
        if (!failed && file.error() != QFileDevice::NoError) {
            r.fail(file.errorString(), path);
            failed = true;
        }
        // Hands over a last line without a line end; after a failure the sink ignores it.
        lines.finish(sink);
        if (failed)
            return out;
        // Commits the staging; a failed commit returns with the failure set and the kind not
        // Staged.
        if (out.faultCount == 0) {
            if (stager.finish(transaction))
                out.kind = FileOutcome::Staged;
            return out;
        }
    }
    // The rows of the faulty file went with its transaction; the lines of an
    // earlier file go too, so that nothing stale is validated.
    if (reportOk && !reportBytes.isEmpty())
        reportOk = report.write(reportBytes) == reportBytes.size();
    // The report path is given only when every block was written and flushed.
    if (reportOk && report.flush())
        out.reportPath = report.fileName();
    report.close();
    // Runs after the transaction's scope has closed, as a statement of its own.
    if (!clearStaging(db, &out.failure))
        return out;
    out.kind = FileOutcome::Faulty;
    return out;
}

} // namespace

// A failure from a lock wait, deadlock or snapshot conflict gets a text asking to read again; the
// statement is dropped, the server code kept.
FileOutcome stageFile(QSqlDatabase db, const QString &path, const Progress &progress)
{
    FileOutcome out = stageFileOnce(db, path, progress);
    // Undone whole, the earlier lines kept: another user's posting or read
    // held the staging past the lock wait.
    if (out.kind == FileOutcome::Failed && isConcurrencyFailure(out.failure))
        out.failure = {QuorlixStatementCheck::concurrencyText(QuorlixStatementCheck::Again::Read), QString(),
                       out.failure.code};
    return out;
}

// ---- First in, first out --------------------------------------------------------

// A piece's cost: quantity (thousandths) at a price (bani), rounded to the
// ban half away from zero, as the issue script rounds it.
static qint64 pieceCost(qint64 quantity, qint64 price)
{
    // 128 bits keep the product of two qint64 from overflowing. Example: 1.500 (1500) at 3.33
    // (333) gives 499500; adding 500 and dividing by 1000 gives 500 bani, 5.00.
    const __int128 product = static_cast<__int128>(quantity) * price;
    const __int128 magnitude = product < 0 ? -product : product;
    const qint64 rounded = static_cast<qint64>((magnitude + 500) / 1000);
    return product < 0 ? -rounded : rounded;
}

// Splits a sold quantity over a position's batches, oldest date first and, on equal dates, lowest
// id first. `taken` carries what earlier sales in this run took from each batch, so two bar codes
// of one position draw in turn. False only when the position has no batch; a quantity of zero or
// less gives no pieces.
bool walkFifo(qint64 sold, QList<Batch> batches, QHash<int, qint64> *taken, QList<Piece> *pieces)
{
    pieces->clear();
    if (batches.isEmpty())
        return false;
    std::sort(batches.begin(), batches.end(), [](const Batch &a, const Batch &b) {
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    });
    QList<Batch> live;
    for (const Batch &b : std::as_const(batches)) {
        // A batch's live quantity is what it held less what this run took; batches at exactly zero
        // are passed over.
        const qint64 left = b.quantity - taken->value(b.id);
        if (left != 0)
            live.append({b.id, left, b.date});
    }
    // When every batch stands at zero, the newest takes the sale and goes below zero.
    if (live.isEmpty()) {
        const Batch &newest = batches.constLast();
        live.append({newest.id, newest.quantity - taken->value(newest.id), newest.date});
    }
    // As an issue does: the batches below zero go whole first and those above
    // zero make up their deficit, so a sale that empties the position leaves
    // every batch of it, and its value, at zero.
    std::stable_partition(live.begin(), live.end(), [](const Batch &b) { return b.quantity < 0; });
    qint64 remaining = sold;
    for (int k = 0; k < live.size() && remaining > 0; ++k) {
        const Batch &b = live.at(k);
        // A batch takes its whole quantity while that is below what remains; the last live batch
        // takes all that remains, even past its quantity. Example: 12 from 4 and 5 gives pieces 4
        // and 8, the second left at -3. A batch below zero gives a negative piece: 5 from -2 and
        // 10 gives -2 and 7, leaving 0 and 3.
        const qint64 piece = b.quantity < remaining && k < live.size() - 1 ? b.quantity : remaining;
        pieces->append({b.id, piece});
        (*taken)[b.id] += piece;
        remaining -= piece;
    }
    return true;
}

// ---- Check and posting ----------------------------------------------------------

void setBeforeCommitHook(const std::function<void()> &hook) { beforeCommitHook() = hook; }

namespace {

// One debit or credit line of an entry, its amount in bani.
struct EntryLine {
    QString account;
    int side = 0; // 0 debit, 1 credit
    qint64 cents = 0;
};

// centraliser is bound as id_centr_doc of the entry's row: 22 for the sales per rate, 16 for the
// cost.
struct Entry {
    int centraliser = 0;
    QString explication;
    QList<EntryLine> lines;
};

} // namespace

namespace {

// Checks the staged lines and posts them as one sales document inside a single transaction; each
// refusal or failure returns before the commit. Refusals carry a title and text for the user,
// failures the runner's failure in out.failure. Every date written is the user's current date from
// quorlix_users.
Outcome checkAndPost(QSqlDatabase db, const QString &user, const Progress &progress)
{
    Outcome out;
    Runner r(db, &out.failure, progress);
    auto refuse = [&out](const QString &text) {
        out.kind = Outcome::Refused;
        out.title = tr("Eroare");
        out.text = text;
        return out;
    };

    QString outdated;
    // Checked before anything is locked, so an outdated database is refused at once.
    if (QuorlixDb::schemaNeedsUpdate(db, db.databaseName(), &outdated))
        return refuse(outdated);

    QString date;
    // This date dates the document, its entries and its number.
    if (!r.value(QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"), {user}, &date))
        return out;
    if (date.isEmpty())
        return refuse(tr("Data curenta nu este stabilita"));

    QuorlixDb::Transaction transaction(db);
    if (!transaction.isActive()) {
        r.fail(transaction.lastError().text(), QStringLiteral("START TRANSACTION"));
        return out;
    }

    // Stock validations wait for one another on the one row of gest_config;
    // the staged lines stay as read until the end.
    if (!r.run(QStringLiteral("SELECT zile_scadenta FROM gest_config FOR UPDATE"))
        || !r.run(QStringLiteral("SELECT id_import_sapel FROM import_sapel FOR UPDATE")))
        return out;
    // The validation action needs lines: none left means another user's
    // posting took them while this one waited. They are posted: a new read
    // of the file would post them twice.
    if (!r.query().next()) {
        // linesGone tells the caller that the staged lines were posted by someone else and must
        // not be read again.
        out = refuse(tr("Intre timp alt utilizator a validat aceste vanzari: ele sunt inregistrate. Nu cititi "
                        "din nou fisierul (F9), altfel vanzarile s-ar inregistra de doua ori."));
        out.linesGone = true;
        return out;
    }

    // Totals per bar code and their article.
    const QStringList totals = {
        QStringLiteral("DELETE FROM import_sapel_total"),
        QStringLiteral("INSERT INTO import_sapel_total (cod_bara, pret_vanzare, cantitate, valoare_vanzare) "
                       "SELECT cod_bara, MAX(pret_vanzare), SUM(cantitate), SUM(cantitate*pret_vanzare) "
                       "FROM import_sapel GROUP BY cod_bara"),
        QStringLiteral("UPDATE import_sapel_total SET pret_vanzare=IF(cantitate=0,0,valoare_vanzare/cantitate)"),
        QStringLiteral("UPDATE import_sapel_total t LEFT JOIN gest_codbara c ON c.cod_bara=t.cod_bara "
                       "SET t.id_articol=IFNULL(c.id_articol,0), t.id_codbara=c.id_codbara"),
    };
    // Per bar code, the price becomes the average value per unit, 0 where the quantity sums to 0:
    // 2 at 5.00 and 1 at 8.00 give 3 worth 18.00 at 6.00. A bar code without a gest_codbara row
    // gets article 0.
    for (const QString &sql : totals)
        if (!r.run(sql, {}, true))
            return out;

    QStringList codes;
    if (!r.column(QStringLiteral("SELECT cod_bara FROM import_sapel_total WHERE id_articol=0 ORDER BY cod_bara"),
                  &codes))
        return out;
    if (!codes.isEmpty())
        return refuse(listed(QStringLiteral("Coduri inexistente in nomenclator "), codes));

    // Checks the staged lines, not the totals: a line with no rate, or a rate no register code
    // has, is refused by its bar code.
    if (!r.column(QStringLiteral("SELECT DISTINCT s.cod_bara FROM import_sapel s WHERE s.procent_tva IS NULL "
                                 "OR NOT EXISTS (SELECT 1 FROM gest_tva t WHERE t.procent_tva=s.procent_tva "
                                 "AND t.cod_casa IN ('1','3')) ORDER BY s.cod_bara"),
                  &codes))
        return out;
    if (!codes.isEmpty())
        return refuse(listed(QStringLiteral("Cota TVA necunoscuta la codurile: "), codes));

    const QStringList resolution = {
        QStringLiteral("UPDATE import_sapel_total t JOIN gest_articole a ON a.id_articol=t.id_articol "
                       "LEFT JOIN gest_grupe g ON g.id_group=a.id_group "
                       "SET t.id_group=a.id_group, t.id_store=2, t.procent_tva=g.procent_tva"),
        QStringLiteral("UPDATE import_sapel_total t SET t.id_stoc_lfifo=(SELECT f.id_stoc_lfifo FROM gest_stoc_lfifo f "
                       "WHERE f.id_codbara=t.id_codbara LIMIT 1)"),
    };
    // Each total takes its article's group, store 2 and the group's rate; id_stoc_lfifo is any
    // batch of the bar code and only tells whether it has stock.
    for (const QString &sql : resolution)
        if (!r.run(sql, {}, true))
            return out;
    if (!r.column(QStringLiteral("SELECT cod_bara FROM import_sapel_total WHERE id_stoc_lfifo IS NULL ORDER BY cod_bara"),
                  &codes))
        return out;
    if (!codes.isEmpty())
        return refuse(listed(QStringLiteral("Stoc inexistent pentru codurile "), codes));

    const QStringList positions = {
        QStringLiteral("UPDATE import_sapel_total SET id_stoc=(SELECT id_stoc FROM gest_stoc "
                       "WHERE gest_stoc.id_articol=import_sapel_total.id_articol AND gest_stoc.id_codbara<>0 "
                       "AND gest_stoc.id_store='2')"),
        QStringLiteral("DELETE FROM import_sapel_descarcare"),
        QStringLiteral("DELETE FROM sapel_error"),
    };
    // id_stoc is the article's store-2 position with a bar code, NULL when there is none; the
    // discharge work table and error list are emptied for this run.
    for (const QString &sql : positions)
        if (!r.run(sql, {}, true))
            return out;

    // The batches of the positions sold from, as they stand, locked to the end.
    struct Sold {
        QString code;
        int position = 0;
        qint64 quantity = 0;
    };
    QList<Sold> sold;
    if (!r.run(QStringLiteral("SELECT cod_bara, id_stoc, cantitate FROM import_sapel_total ORDER BY cod_bara")))
        return out;
    while (r.query().next()) {
        Sold s;
        s.code = r.query().value(0).toString();
        // A NULL position becomes 0, which holds no batch, so the FIFO walk refuses that bar code
        // as without stock.
        s.position = r.query().value(1).isNull() ? 0 : r.query().value(1).toInt();
        parseScaled(r.query().value(2).toString(), 3, &s.quantity);
        sold.append(s);
    }
    QHash<int, QList<Batch>> batches;
    // Each batch's price and the money value it has left: a piece is worth
    // its quantity at the batch price, rounded to the ban, and the piece that
    // empties a batch takes all it has left, so the stock and its account
    // move by the same figures and no ban stays behind an empty batch.
    QHash<int, qint64> priceOf, valueLeft, held;
    // Each batch's value left is ROUND(quantity×price,2) plus its ajustare; FOR UPDATE holds every
    // batch of the positions sold from until the commit.
    if (!r.run(QStringLiteral("SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, d.date_operation, f.pret_intrare, "
                              "ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare "
                              "FROM gest_stoc_lfifo f JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc "
                              "WHERE f.id_stoc IN (SELECT id_stoc FROM import_sapel_total WHERE id_stoc IS NOT NULL) "
                              "FOR UPDATE"),
               {}, true))
        return out;
    while (r.query().next()) {
        Batch b;
        b.id = r.query().value(0).toInt();
        parseScaled(r.query().value(2).toString(), 3, &b.quantity);
        b.date = r.query().value(3).toDate();
        parseScaled(r.query().value(4).toString(), 2, &priceOf[b.id]);
        parseScaled(r.query().value(5).toString(), 2, &valueLeft[b.id]);
        held.insert(b.id, b.quantity);
        batches[r.query().value(1).toInt()].append(b);
    }

    QHash<int, qint64> taken;
    QVariantList pieceValues, discharged;
    QStringList missing;
    Throttle throttle(progress);
    // Sales run in bar code order, as the totals were read, so the split over shared batches does
    // not vary between runs.
    for (const Sold &s : std::as_const(sold)) {
        throttle.show(s.code);
        QList<Piece> pieces;
        if (!walkFifo(s.quantity, batches.value(s.position), &taken, &pieces)) {
            missing << s.code;
            continue;
        }
        for (const Piece &p : std::as_const(pieces)) {
            // Each batch appears at most once in a sale's pieces, so `after` is its quantity once
            // this piece is out.
            const qint64 after = held.value(p.batchId) - taken.value(p.batchId);
            qint64 value = pieceCost(p.quantity, priceOf.value(p.batchId));
            // The emptying piece takes all the value left; while stock remains a piece is capped
            // at the value left, so rounding never drives it below zero; past zero it is plain
            // cost. Example: 1.000 at 3.33 holds 3.33; 0.500 costs 1.67, leaving 1.66, which the
            // next 0.500 takes whole.
            if (after == 0)
                value = valueLeft.value(p.batchId);
            else if (after > 0 && valueLeft.value(p.batchId) >= 0)
                value = std::min(value, valueLeft.value(p.batchId));
            valueLeft[p.batchId] -= value;
            pieceValues << p.batchId << scaledText(p.quantity, 3);
            discharged << p.batchId << scaledText(p.quantity, 3) << scaledText(value, 2);
        }
    }
    // Codes whose position has no batch are written to sapel_error before the refusal.
    if (!missing.isEmpty()) {
        QVariantList values;
        for (const QString &code : std::as_const(missing))
            values << code;
        r.insertRows(QStringLiteral("INSERT INTO sapel_error (cod_bara) VALUES "), 1, values);
        return refuse(listed(QStringLiteral("Stoc inexistent la codurile: "), missing));
    }

    // A rate of the register without its collected-VAT account, or no partner.
    QStringList unposted;
    // Checked before anything is written: the first register rate, by code, whose collected-VAT
    // account is not a posting account of the chart.
    if (!r.column(QStringLiteral("SELECT t.procent_tva FROM gest_tva t WHERE t.cod_casa IN ('1','3') "
                                 "AND NOT EXISTS (SELECT 1 FROM quorlix_plan_cont a "
                                 "WHERE a.value_account=t.cont_tva_colectat AND a.valid_account=0) ORDER BY t.cod_casa"),
                  &unposted))
        return out;
    if (!unposted.isEmpty())
        return refuse(QStringLiteral("Cota TVA %1% nu are cont de TVA colectata in planul de conturi")
                          .arg(rateText(unposted.first())));
    QString partner;
    // MIN picks the lowest id when several partners share the name; with none, NULL reads as
    // empty.
    if (!r.value(QStringLiteral("SELECT MIN(id_partener) FROM gest_parteneri WHERE name_partener=?"),
                 {QLatin1String(kPartner)}, &partner))
        return out;
    if (partner.isEmpty())
        return refuse(QStringLiteral("Partenerul \"%1\" nu exista").arg(QLatin1String(kPartner)));

    // The pieces go into the work table and take their batches' prices.
    if (!r.insertRows(QStringLiteral("INSERT INTO import_sapel_descarcare (id_stoc_lfifo, cantitate) VALUES "), 2,
                      pieceValues)
        || !r.run(QStringLiteral("UPDATE import_sapel_descarcare d JOIN gest_stoc_lfifo f "
                                 "ON f.id_stoc_lfifo=d.id_stoc_lfifo SET d.pret_intrare=f.pret_intrare"),
                  {}, true))
        return out;

    // The sales document, its rows and the batches it took.
    if (!r.run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, id_person, id_intocmit, "
                              "doc_number, doc_aux_number, date_operation, date_expiration, username, anulat) "
                              "VALUES (25, ?, 1, 1, CONCAT('Bon Vanzare ', ?), '', ?, ?, ?, '')"),
               {partner, date, date, date, user}, true))
        return out;
    // The new document's id, bound into every row, discharge, entry and the client record below.
    const QVariant document = r.query().lastInsertId();
    // Rows per bar code with VAT taken out of the gross price: 12.10 at 21% gives a net price of
    // 12.10×100/121 = 10.00 and, for one unit, VAT 12.10×21/121 = 2.10.
    if (!r.run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, "
                              "cantitate, pret_intrare, pret_vanzare, procent_tva, valoare_tva, pret_vanzare_cu_tva, "
                              "tip_intrare, id_codbara) SELECT ?, id_store, id_group, id_articol, id_stoc, cantitate, 0, "
                              "ROUND((pret_vanzare*100)/(100+procent_tva),2), procent_tva, "
                              "ROUND((cantitate*pret_vanzare*procent_tva)/(100+procent_tva),2), pret_vanzare, 3, "
                              "id_codbara FROM import_sapel_total ORDER BY cod_bara"),
               {document}, true))
        return out;
    QVariantList descRows;
    // Each discharge triple gets the document id in front, four values a row.
    for (qsizetype i = 0; i < discharged.size(); i += 3)
        descRows << document << discharged.at(i) << discharged.at(i + 1) << discharged.at(i + 2);
    if (!r.insertRows(QStringLiteral("INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare) "
                                     "VALUES "),
                      4, descRows))
        return out;

    // Posting: each batch down by its pieces, keeping the value it has left
    // (the ajustare first, from the quantity before), the positions sold from
    // summed again from their batches.
    const QStringList stock = {
        QStringLiteral("UPDATE gest_stoc_lfifo f JOIN (SELECT id_stoc_lfifo, SUM(cantitate) AS luat, "
                       "SUM(valoare) AS valoare FROM gest_arhiva_desc WHERE id_arhiva_doc=? GROUP BY id_stoc_lfifo) t "
                       "ON t.id_stoc_lfifo=f.id_stoc_lfifo SET f.ajustare=ROUND(f.cantitate*f.pret_intrare, 2)"
                       "+f.ajustare-t.valoare-ROUND((f.cantitate-t.luat)*f.pret_intrare, 2)"),
        QStringLiteral("UPDATE gest_stoc_lfifo f JOIN (SELECT id_stoc_lfifo, SUM(cantitate) AS luat "
                       "FROM gest_arhiva_desc WHERE id_arhiva_doc=? GROUP BY id_stoc_lfifo) t "
                       "ON t.id_stoc_lfifo=f.id_stoc_lfifo SET f.cantitate=f.cantitate-t.luat"),
        // Joined to the positions sold from, not filtered by a subquery: a
        // single-table UPDATE would run that subquery again for every position.
        QStringLiteral("UPDATE gest_stoc s JOIN (SELECT f.id_stoc, SUM(f.cantitate) AS q, "
                       "SUM(ROUND(f.cantitate*f.pret_intrare, 2)+f.ajustare) AS v FROM gest_stoc_lfifo f "
                       "JOIN (SELECT DISTINCT l.id_stoc FROM gest_arhiva_desc d JOIN gest_stoc_lfifo l "
                       "ON l.id_stoc_lfifo=d.id_stoc_lfifo WHERE d.id_arhiva_doc=?) p ON p.id_stoc=f.id_stoc "
                       "GROUP BY f.id_stoc) t ON t.id_stoc=s.id_stoc "
                       "SET s.cantitate=t.q, s.valoare_intrare=t.v, s.pret_intrare=IF(t.q=0, 0, ROUND(t.v/t.q, 2))"),
    };
    // The ajustare update runs before the quantity update because it reads the quantity from
    // before the sale, leaving ROUND(quantity×price,2)+ajustare equal to the old value less the
    // pieces' value: 1.000 at 3.33 losing a piece worth 1.67 is left worth 1.66 however ROUND
    // treats 0.500×3.33. Each statement binds the document to its one '?'.
    for (const QString &sql : stock)
        if (!r.run(sql, sql.count(QLatin1Char('?')) ? QVariantList{document} : QVariantList{}, true))
            return out;

    // Entries: per register rate the customer against the revenue of each
    // group's account and the rate's collected VAT; the goods at cost from
    // each group's stock account to its expense account.
    QString customer;
    // MAX reads the customer account from gest_config; with no value it reads as empty.
    if (!r.value(QStringLiteral("SELECT MAX(cont_client) FROM gest_config"), {}, &customer))
        return out;
    struct Rate {
        QString rate;
        QString vatAccount;
    };
    QList<Rate> rates;
    if (!r.run(QStringLiteral("SELECT procent_tva, cont_tva_colectat FROM gest_tva WHERE cod_casa IN ('1','3') "
                              "ORDER BY cod_casa")))
        return out;
    while (r.query().next())
        rates.append({r.query().value(0).toString(), r.query().value(1).toString()});
    QList<Entry> entries;
    qint64 debt = 0;
    // One entry per register rate, in code order. Revenue per group account is gross less VAT,
    // each sum rounded once, so the entry balances: the customer's debit Σg equals Σ(g−v) plus Σv.
    // A rate without staged lines still gives an entry, with customer and VAT at zero.
    for (const Rate &rate : std::as_const(rates)) {
        Entry e;
        e.centraliser = 22;
        e.explication = QStringLiteral("Vanzari magazin (%1%TVA)").arg(rateText(rate.rate));
        if (!r.run(QStringLiteral("SELECT g.cont_venit, ROUND(SUM(s.cantitate*s.pret_vanzare),2), "
                                  "ROUND(SUM((s.cantitate*s.pret_vanzare*s.procent_tva)/(100+s.procent_tva)),2) "
                                  "FROM import_sapel s LEFT JOIN gest_codbara c ON c.cod_bara=s.cod_bara "
                                  "LEFT JOIN gest_articole a ON a.id_articol=c.id_articol "
                                  "LEFT JOIN gest_grupe g ON g.id_group=a.id_group "
                                  "WHERE s.procent_tva=? GROUP BY g.cont_venit ORDER BY g.cont_venit"),
                   {rate.rate}, true))
            return out;
        qint64 gross = 0, vat = 0;
        QList<EntryLine> revenue;
        while (r.query().next()) {
            qint64 g = 0, v = 0;
            parseScaled(r.query().value(1).toString(), 2, &g);
            parseScaled(r.query().value(2).toString(), 2, &v);
            gross += g;
            vat += v;
            revenue.append({r.query().value(0).toString(), 1, g - v});
        }
        e.lines.append({customer, 0, gross});
        e.lines += revenue;
        e.lines.append({rate.vatAccount, 1, vat});
        // Gross summed over every rate becomes the client record's total.
        debt += gross;
        entries.append(e);
    }
    // Per pair of expense and stock accounts, the discharged value is debited to the first and
    // credited to the second; all debits come before the credits.
    Entry cost;
    cost.centraliser = 16;
    cost.explication = QStringLiteral("Desc.gest.vanzari magazin");
    if (!r.run(QStringLiteral("SELECT g.cont_cheltuiala, g.cont_magazie, SUM(d.valoare) "
                              "FROM gest_arhiva_desc d JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=d.id_stoc_lfifo "
                              "LEFT JOIN gest_stoc s ON s.id_stoc=f.id_stoc LEFT JOIN gest_grupe g ON g.id_group=s.id_group "
                              "WHERE d.id_arhiva_doc=? "
                              "GROUP BY g.cont_cheltuiala, g.cont_magazie ORDER BY g.cont_cheltuiala, g.cont_magazie"),
               {document}, true))
        return out;
    {
        QList<EntryLine> credits;
        while (r.query().next()) {
            qint64 c = 0;
            parseScaled(r.query().value(2).toString(), 2, &c);
            cost.lines.append({r.query().value(0).toString(), 0, c});
            credits.append({r.query().value(1).toString(), 1, c});
        }
        cost.lines += credits;
    }
    entries.append(cost);

    // Every account must be a chart account that takes postings.
    QStringList accounts;
    // Distinct accounts in the order first used.
    for (const Entry &e : std::as_const(entries))
        for (const EntryLine &l : e.lines)
            if (!accounts.contains(l.account))
                accounts << l.account;
    QHash<QString, QVariant> ids;
    {
        QVariantList values;
        for (const QString &a : std::as_const(accounts))
            values << a;
        // One lookup for all accounts; with none, no statement runs and no result is read.
        if (!values.isEmpty()
            && !r.run(QStringLiteral("SELECT value_account, id_account FROM quorlix_plan_cont WHERE valid_account=0 "
                                     "AND value_account IN (")
                          + QStringLiteral("?,").repeated(values.size()).chopped(1) + QLatin1Char(')'),
                      values))
            return out;
        while (!values.isEmpty() && r.query().next())
            ids.insert(r.query().value(0).toString(), r.query().value(1));
    }
    // An account missing from the chart or not taking postings fails the run with a text and no
    // statement.
    for (const QString &a : std::as_const(accounts))
        if (!ids.contains(a)) {
            r.fail(QStringLiteral("Cont inexistent sau care nu primeste inregistrari: \"%1\"").arg(a), QString());
            return out;
        }

    for (const Entry &e : std::as_const(entries)) {
        // One entry row per entry, then its lines in one multi-row insert, suma_euro, cont_gest
        // and anulat fixed to 0 by the row form.
        if (!r.run(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, id_arhiva_doc, date_operation, "
                                  "explication, doc_number, generated_class, username) "
                                  "VALUES (?, ?, ?, ?, CONCAT('Bon Vanzare ', ?), 10, ?)"),
                   {e.centraliser, document, date, e.explication, date, user}, true))
            return out;
        const QVariant row = r.query().lastInsertId();
        QVariantList values;
        for (const EntryLine &l : e.lines)
            values << row << ids.value(l.account) << l.side << scaledText(l.cents, 2) << date;
        if (!r.insertRows(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                                         "suma_euro, date_centr_cont, cont_gest, anulat) VALUES "),
                          5, values, QStringLiteral("(?,?,?,?,0,?,0,0)")))
            return out;
    }

    // The client record holds the total gross; the staged lines are then deleted in the same
    // transaction, so they go only with a committed posting.
    if (!r.run(QStringLiteral("INSERT INTO gest_clienti (id_arhiva_doc, id_partener, total, payment, to_pay) "
                              "VALUES (?, ?, ?, 0, 0)"),
               {document, partner, scaledText(debt, 2)}, true)
        || !r.run(QStringLiteral("DELETE FROM import_sapel"), {}, true))
        return out;

    // Runs inside the transaction, after every write and before the commit.
    if (beforeCommitHook())
        beforeCommitHook()();
    if (!transaction.commit()) {
        const QSqlError error = transaction.lastError();
        // A lost connection at commit gets the run report's text for that case instead of the
        // driver's.
        if (QuorlixDb::isConnectionLost(error))
            r.fail(QuorlixRunReport::connectionLostText(QuorlixRunReport::LostAt::Commit), QString(),
                   error.nativeErrorCode());
        else
            r.fail(error.text(), QStringLiteral("COMMIT"), error.nativeErrorCode());
        return out;
    }
    out.kind = Outcome::Posted;
    return out;
}

} // namespace

// Runs checkAndPost; a concurrency failure keeps only its server code and gets the generic
// concurrency text.
Outcome validate(QSqlDatabase db, const QString &user, const Progress &progress)
{
    Outcome out = checkAndPost(db, user, progress);
    // Undone whole (the transaction went with the run): the server's text
    // would not say that validating again is all it takes.
    if (out.kind == Outcome::Failed && isConcurrencyFailure(out.failure))
        out.failure = {QuorlixStatementCheck::concurrencyText(), QString(), out.failure.code};
    return out;
}

// ---- PLU file -------------------------------------------------------------------

DbfFormat::CodePage registerCodePage()
{
    // The stored name is trimmed and taken as Latin-1; a name unknown or without a byte table
    // falls back to windows-1250, keeping one byte a character as stageFileOnce needs.
    const QByteArray stored = QSettings().value(QStringLiteral("sapel/codepage")).toString().trimmed().toLatin1();
    const DbfFormat::CodePage chosen = DbfFormat::CodePage::named(stored);
    if (chosen.isSet() && chosen.byteTable())
        return chosen;
    return DbfFormat::CodePage::named("windows-1250");
}

// Fields joined by ^: bar code, VAT code, its last character, price, the fixed 3 and the name.
// Example: "123", "A1", "9.99", "NAME" give "123^A1^1^9.99^3^NAME".
QString pluLine(const QString &barcode, const QString &vatCode, const QString &price, const QString &name)
{
    const QString vat = blanked(vatCode);
    return blanked(barcode) + QLatin1Char('^') + vat + QLatin1Char('^') + vat.right(1) + QLatin1Char('^')
           + blanked(price) + QStringLiteral("^3^") + blanked(name);
}

// An empty name gives data_inx.txt; a bare name goes to the report folder, one with a slash or
// backslash is used as given.
QString pluPath(const QString &name)
{
    const QString file = name.isEmpty() ? QStringLiteral("data_inx.txt") : name;
    if (!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')))
        return QuorlixData::reportPath(file);
    return file;
}

// Writes one line per export_sapel row, then empties export_sapel. The file is opened and emptied
// before any query and removed on a later failure. A failed delete still returns Written, reported
// through *deleteFailed when given.
PluResult writePlu(QSqlDatabase db, const QString &path, Failure *failure, bool *deleteFailed)
{
    if (deleteFailed)
        *deleteFailed = false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return PluResult::NotOpened;
    Runner r(db, failure);
    auto abandon = [&file] {
        file.close();
        file.remove();
        return PluResult::Failed;
    };
    if (!r.run(QStringLiteral("SELECT cod_bara, cota_tva, pret_vanzare, UPPER(denumire) FROM export_sapel "
                              "ORDER BY cod_bara")))
        return abandon();
    const DbfFormat::CodePage codePage = registerCodePage();
    QByteArray bytes;
    while (r.query().next()) {
        const QSqlQuery &q = r.query();
        // Upper-cased by the query, then reduced to base letters and cut to 40 characters before
        // encoding.
        const QString name = codePage.withBaseLetters(q.value(3).toString()).left(kNameWidth);
        const QString line = pluLine(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), name);
        bytes += codePage.encode(line, int(line.size()));
        bytes += "\r\n";
        // Written in blocks once past 64 KiB.
        if (bytes.size() > 65536) {
            if (file.write(bytes) != bytes.size())
                break;
            bytes.clear();
        }
    }
    // A short write, failed flush or any file error removes the file.
    if ((!bytes.isEmpty() && file.write(bytes) != bytes.size()) || !file.flush()
        || file.error() != QFileDevice::NoError) {
        r.fail(file.errorString(), path);
        return abandon();
    }
    file.close();
    // Runs only once the whole file is written and closed, so a failed write keeps export_sapel's
    // rows.
    if (!r.run(QStringLiteral("DELETE FROM export_sapel")) && deleteFailed)
        *deleteFailed = true;
    return PluResult::Written;
}

} // namespace QuorlixSapel
