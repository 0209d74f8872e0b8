/*
 * Builds a DBF file of salary data from a text template and a binary structure file. exportFile
 * drives it: it refuses when salary records changed, looks up the template, name pattern and
 * structure file for idFiles, keeps the structure bytes in m_bytes, and reads the working date
 * used by escapes. parseTemplate sorts template lines into proceed, table, condition and field
 * lists for header, detail and footer. writeRecords runs one SELECT per section and appends each
 * row as a record to m_bytes. The count and end marker are then set and the bytes are written; the
 * path is returned, or an empty string on failure.
 */
#include "qsalarexport.h"

#include "dbf_format.h"
#include "dbf_writer.h"
#include "qgestprelucrari.h"
#include "qlistingengine.h"
#include "qprelucrari.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_salary_check.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTextStream>

namespace {

// Lets the status bar message repaint while user input stays queued.
void processEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Order matters: parseTemplate recognises only the marker after the current section, so a marker
// out of order is read as an ordinary line; reaching index 10 ends parsing.
const char *const s_markers[] = {"$$PROCEED",      "$$HEADERTABLES", "$$HEADERCONDITION", "$$HEADERFIELDS",
                                 "$$DETAILTABLES", "$$DETAILCONDITION", "$$DETAILFIELDS", "$$FOOTERTABLES",
                                 "$$FOOTERCONDITION", "$$FOOTERFIELDS", "$$EOF"};

QString twoDigits(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Gives a two-digit year counted from 2000: 2005 gives "05", 2017 gives "17".
QString yearText(int year)
{
    const int y = year - 2000;
    return y <= 9 ? QLatin1Char('0') + QString::number(y) : QString::number(y);
}

} // namespace

QSalarExport::QSalarExport() = default;

// The values are kept as the database returned them; escapes y, m and d insert them unchanged.
void QSalarExport::setWorkingDate(const QString &year, const QString &month, const QString &day)
{
    m_year = year;
    m_month = month;
    m_day = day;
}

// parseTemplate only appends, so this runs before each parse to keep a previous export's lines
// out.
void QSalarExport::clearLists()
{
    m_proceed.clear();
    m_headerTables.clear();
    m_detailTables.clear();
    m_footerTables.clear();
    m_headerConditions.clear();
    m_detailConditions.clear();
    m_footerConditions.clear();
    m_headerFields.clear();
    m_detailFields.clear();
    m_footerFields.clear();
}

// Maps each escape letter to text. y, m and d give the working date. u gives the user name, passed
// through escapeLiteralText unless inName is set. M gives the month's name, or nothing when the
// month isn't numeric. S gives the export condition, always escaped. Any other letter becomes
// empty.
QString QSalarExport::expandEscapes(const QString &text) const
{
    return QGestPrelucrari::replaceEscapes(text, [this](QChar letter, bool inName) -> QString {
        switch (letter.unicode()) {
        case 'y': return m_year;
        case 'm': return m_month;
        case 'd': return m_day;
        case 'u': return inName ? g_userName : QuorlixDb::escapeLiteralText(g_userName);
        case 'M': {
            bool ok = false;
            const int month = m_month.toInt(&ok);
            return ok ? QuorlixListing::monthName(month) : QString();
        }
        case 'S': return QuorlixDb::escapeLiteralText(m_condition);
        default: return QString();
        }
    });
}

// Returns true only after reporting a missing or unreadable template. A template lacking
// $$PROCEED, or ending early, returns false with whatever lists it filled, so the export goes on.
bool QSalarExport::parseTemplate()
{
    const QString path = m_formatFile.isEmpty() ? QString() : QuorlixData::find(m_formatFile, {QStringLiteral("salar/")});
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Nu gasesc fisierul format pentru export"));
        return true;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::System);
    QString line;
    // Leading comment lines are skipped, tested after simplified() so indented ones count too.
    // Only this first non-comment line is simplified before the $$PROCEED test; later lines must
    // match exactly.
    do {
        if (in.atEnd())
            return false;
        line = in.readLine().simplified();
    } while (line.startsWith(QLatin1Char('#')));
    while (line != QLatin1String(s_markers[0])) {
        if (in.atEnd())
            return false;
        line = in.readLine();
    }
    // Both arrays are indexed by section, from 0 for $$PROCEED to 9 for $$FOOTERFIELDS. Each index
    // has exactly one non-null entry across them, deciding whether its lines are kept as plain
    // text or as fields.
    QStringList *lists[] = {&m_proceed,     &m_headerTables, &m_headerConditions, nullptr, &m_detailTables,
                            &m_detailConditions, nullptr,     &m_footerTables,     &m_footerConditions, nullptr};
    QList<Field> *fields[] = {nullptr, nullptr, nullptr, &m_headerFields, nullptr, nullptr,
                              &m_detailFields, nullptr, nullptr, &m_footerFields};
    int section = 0;
    while (!in.atEnd()) {
        line = in.readLine();
        // Markers are compared unsimplified; reaching $$EOF stops parsing, and anything after it
        // is ignored.
        if (line == QLatin1String(s_markers[section + 1])) {
            if (++section == 10)
                return false; // "$$EOF"
            continue;
        }
        const QString simple = line.simplified();
        if (simple.isEmpty() || simple.startsWith(QLatin1Char('#')))
            continue;
        if (fields[section])
            fields[section]->append(Field{simple, {}, {}, {}, {}});
        else
            lists[section]->append(simple);
    }
    return false;
}

// Splits each field line at every '$' into expression, type, width and decimals, with missing
// parts left empty; only the expression gets its escapes expanded. Example: "suma $ N $ 10 $ 2"
// yields "suma", "N", "10" and "2".
void QSalarExport::splitFieldLines(QList<Field> &fields)
{
    for (Field &f : fields) {
        const QStringList parts = f.line.simplified().split(QLatin1Char('$'));
        f.expression = expandEscapes(parts.value(0).simplified());
        f.type = parts.value(1).simplified();
        f.width = parts.value(2).simplified();
        f.decimals = parts.value(3).simplified();
    }
}

// Returns the refusal text for the first N field whose decimals parse as a number below 0 or above
// 15, or an empty string otherwise. Decimals that don't parse pass here and count as 0 in
// columnBytes.
QString QSalarExport::decimalsError() const
{
    // More decimals than a double holds only cost time and memory (two
    // thousand million of them abort inside Qt).
    constexpr int maxDecimals = 15;
    for (const QList<Field> *fields : {&m_headerFields, &m_detailFields, &m_footerFields})
        for (const Field &f : *fields) {
            bool ok = false;
            const qlonglong value = f.decimals.toLongLong(&ok);
            if (f.type == QLatin1String("N") && ok && (value < 0 || value > maxDecimals))
                return tr("Sablonul %1: campul %2 are %3 zecimale; exportul foloseste cel mult %4.\n"
                          "Exportul nu s-a facut.")
                    .arg(m_formatFile, f.expression, f.decimals)
                    .arg(maxDecimals);
        }
    return QString();
}

void QSalarExport::expandConditionEscapes(QStringList &lines)
{
    for (QString &l : lines)
        l = expandEscapes(l);
}

// Returns one field's record bytes. C keeps text up to the first NUL, c also drops every blank,
// and both go through withBaseLetters or baseLetters. N is formatted with the field's decimals and
// alone can clear *fits. D is always 8 long. Any other type gives no bytes.
QByteArray QSalarExport::columnBytes(const Field &f, const QVariant &value, const DbfFormat::CodePage &codePage,
                                     bool *fits)
{
    if (fits)
        *fits = true;
    const int width = qMax(0, f.width.toInt());
    DbfField column;
    // The length is one byte: width "300" becomes 255, and a negative or non-numeric width becomes
    // 0.
    column.length = quint8(qMin(width, 255));
    if (f.type == QLatin1String("C") || f.type == QLatin1String("c")) {
        QString text = value.isNull() ? QString() : value.toString();
        const qsizetype nul = text.indexOf(QChar(0));
        if (nul >= 0)
            text.truncate(nul);
        if (f.type == QLatin1String("c"))
            text.remove(QLatin1Char(' '));
        text = codePage.isSet() ? codePage.withBaseLetters(text) : DbfFormat::baseLetters(text);
        column.type = QLatin1Char('C');
        return DbfFormat::fieldBytes(column, text, nullptr, codePage);
    }
    if (f.type == QLatin1String("N")) {
        // Example: 1234.5 with decimals "2" becomes "1234.50".
        const QString text = QString::number(value.toDouble(), 'f', qMax(0, f.decimals.toInt()));
        column.type = QLatin1Char('N');
        bool fit = true;
        const QByteArray bytes = DbfFormat::fieldBytes(column, text, &fit);
        if (fits)
            *fits = fit;
        // A number too wide for its column is starred: the record keeps its length.
        return fit ? bytes : QByteArray(column.length, '*');
    }
    if (f.type == QLatin1String("D")) {
        column.type = QLatin1Char('D');
        column.length = 8;
        const QDate date = value.toDate();
        return DbfFormat::fieldBytes(column, date.isValid() ? date.toString(Qt::ISODate) : QString());
    }
    return QByteArray();
}

// Returns the number of rows appended to m_bytes, or -1 after reporting an error. Tables and
// conditions are joined with single blanks exactly as written, so the template supplies commas,
// WHERE and the like. Example: fields a and b, table x and condition "WHERE y=1" give "SELECT a,b
// FROM x WHERE y=1 ".
int QSalarExport::writeRecords(const QList<Field> &fields, const QStringList &tables, const QStringList &conditions)
{
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < fields.size(); ++i)
        sql += fields.at(i).expression + (i + 1 < fields.size() ? QStringLiteral(",") : QStringLiteral(" "));
    sql += QStringLiteral(" FROM ");
    for (const QString &t : tables)
        sql += t + QLatin1Char(' ');
    for (const QString &c : conditions)
        sql += c + QLatin1Char(' ');
    QSqlQuery q(QuorlixDb::company());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(sql)) {
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
        return -1;
    }
    int count = 0;
    // Both come from the structure header already in m_bytes: the code page shapes text columns,
    // and the parsed fields name the column in the error below.
    const DbfFormat::CodePage codePage = DbfFormat::CodePage::ofHeader(m_bytes);
    DbfFormat::Header structure;
    DbfFormat::parseHeader(m_bytes, &structure);
    while (q.next()) {
        // A blank first byte is the DBF mark of a record that isn't deleted.
        m_bytes.append(' ');
        int column = 0; // the structure file's field of the line
        for (int i = 0; i < fields.size(); ++i) {
            bool fits = true;
            const QByteArray bytes = columnBytes(fields.at(i), q.value(i), codePage, &fits);
            if (!fits) {
                // A starred amount would reach the bank or the authority as no
                // amount at all: the file is not written.
                QString who;
                // The first C or c value of the row, whether before or after the failing field,
                // names the record in the message.
                for (int k = 0; k < fields.size() && who.isEmpty(); ++k)
                    if (fields.at(k).type.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
                        who = q.value(k).toString().simplified();
                // Past the structure's field count, the template expression names the column
                // instead.
                const QString name = column < structure.fields.size() ? structure.fields.at(column).name
                                                                      : fields.at(i).expression;
                QuorlixMessage::critical(nullptr, tr("Eroare"),
                                         tr("Suma %1 a campului %2 nu incape in cele %3 caractere ale sale, la "
                                            "inregistrarea lui %4.\nFisierul %5 nu s-a scris.")
                                             .arg(q.value(i).toString(), name, fields.at(i).width, who, m_outputFile));
                return -1;
            }
            // Fields giving no bytes take no field of the structure, so the structure index skips
            // them.
            if (!bytes.isEmpty())
                ++column;
            m_bytes.append(bytes);
        }
        ++count;
    }
    return count;
}

// Replaces ~pm, ~py, ~cm and ~cy with the previous or current month or two-digit year, and ~cf
// with the fiscal code. Each ~ consumes up to two following characters, so an unknown code is
// dropped, and date codes vanish when the date is invalid. For a January date, ~pm gives "12" and
// ~py the year before.
QString QSalarExport::expandFileName(const QString &name, const QDate &current, const QString &fiscalCode)
{
    const QDate previous = current.isValid() ? current.addMonths(-1) : QDate();
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) != QLatin1Char('~')) {
            out += name.at(i);
            continue;
        }
        const QString code = name.mid(i + 1, 2);
        i += code.size();
        if (code == QLatin1String("pm") && previous.isValid())
            out += twoDigits(previous.month());
        else if (code == QLatin1String("py") && previous.isValid())
            out += yearText(previous.year());
        else if (code == QLatin1String("cm") && current.isValid())
            out += twoDigits(current.month());
        else if (code == QLatin1String("cy") && current.isValid())
            out += yearText(current.year());
        else if (code == QLatin1String("cf"))
            out += fiscalCode;
    }
    return out;
}

// An error is reported but the name is still expanded, with an invalid date. If the query returns
// several rows, the last one's values are used.
void QSalarExport::makeOutputFileName()
{
    // The logged-in user's working date, the one the template's escapes use.
    QSqlQuery q(QuorlixDb::company());
    QDate current;
    QString fiscalCode;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT data_curenta, cod_fiscal FROM quorlix.quorlix_users, quorlix_detalii "
                                           "WHERE quorlix.quorlix_users.username=?"),
                         {g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next()) {
        current = q.value(0).toDate();
        fiscalCode = q.value(1).toString();
    }
    m_outputFile = expandFileName(m_outputFile, current, fiscalCode);
}

// Returns the full path of the written file, or an empty string after any refusal or error.
QString QSalarExport::exportFile(const QString &condition, int idFiles)
{
    m_condition = condition;
    if (g_statusBar)
        g_statusBar->clearMessage();
    processEvents();
    // A record changed since its computation would be paid at the old figure.
    QuorlixSalaryCheck::Changed changed;
    QSqlError changedError;
    // A false result without a valid error falls through to the check of changed records.
    if (!QuorlixSalaryCheck::changedRecords(condition, &changed, &changedError) && changedError.isValid()) {
        QuorlixDb::reportError(changedError, nullptr, tr("Eroare"));
        return QString();
    }
    if (!changed.isEmpty()) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), QuorlixSalaryCheck::refusalText(changed));
        return QString();
    }

    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT format_filename, output_filename, structure_filename "
                                           "FROM quorlix.salar_export_files WHERE id_files=?"),
                         {idFiles}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    // With no row for idFiles, the three names keep what they held before.
    while (q.next()) {
        m_formatFile = q.value(0).toString().trimmed();
        m_outputFile = q.value(1).toString().trimmed();
        m_structureFile = q.value(2).toString().trimmed();
    }
    const QString structurePath =
        m_structureFile.isEmpty() ? QString() : QuorlixData::find(m_structureFile, {QStringLiteral("salar/")});
    QFile structure(structurePath);
    if (structurePath.isEmpty() || !structure.open(QIODevice::ReadOnly)) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Nu gasesc fisierul de structura pentru export"));
        return QString();
    }
    m_bytes = structure.readAll();
    structure.close();
    // Fewer than 8 bytes is refused before any header is parsed.
    if (m_bytes.size() < 8) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Fisierul de structura pentru export este invalid"));
        return QString();
    }
    if (g_statusBar)
        g_statusBar->showMessage(tr("Export ") + m_outputFile, 0);
    processEvents();

    clearLists();
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta), DAY(data_curenta) "
                                           "FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    // This must come before parsing, because splitFieldLines and the condition expansion read the
    // working date through escapes.
    while (q.next())
        setWorkingDate(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    if (parseTemplate())
        return QString();
    splitFieldLines(m_headerFields);
    splitFieldLines(m_detailFields);
    splitFieldLines(m_footerFields);
    const QString refused = decimalsError();
    if (!refused.isEmpty()) {
        if (g_statusBar)
            g_statusBar->clearMessage();
        QuorlixMessage::critical(nullptr, tr("Eroare"), refused);
        return QString();
    }
    // Each $$PROCEED line is handed to a processing run with the export condition before any
    // record is selected.
    for (const QString &line : std::as_const(m_proceed)) {
        QPrelucrariSalarii processing;
        processing.runProcessing(1, line, m_condition);
    }
    expandConditionEscapes(m_headerConditions);
    expandConditionEscapes(m_detailConditions);
    expandConditionEscapes(m_footerConditions);

    int count = 0;
    struct Query {
        const QList<Field> &fields;
        const QStringList &tables;
        const QStringList &conditions;
    };
    // Records go into the file in header, detail, footer order; a section with no fields is
    // skipped even if it names tables.
    const Query queries[] = {{m_headerFields, m_headerTables, m_headerConditions},
                             {m_detailFields, m_detailTables, m_detailConditions},
                             {m_footerFields, m_footerTables, m_footerConditions}};
    for (const Query &query : queries) {
        if (query.fields.isEmpty())
            continue;
        const int written = writeRecords(query.fields, query.tables, query.conditions);
        // A file missing the rows of a failed query would look complete: none is written.
        if (written < 0) {
            if (g_statusBar)
                g_statusBar->clearMessage();
            return QString();
        }
        count += written;
    }
    // The count covers all three sections; 0x1A then marks the end of the DBF data.
    DbfFormat::setRecordCount(m_bytes, quint32(count));
    m_bytes.append('\x1A');
    if (g_statusBar)
        g_statusBar->clearMessage();
    makeOutputFileName();

    // Only the file-name part of the expanded pattern is kept. The folder comes from the
    // per-database setting, or from the reports folder when that is blank.
    const QString name = QFileInfo(m_outputFile).fileName();
    QString folder = QSettings().value(g_currentDatabase + QStringLiteral("salarexport/savepath")).toString();
    if (folder.trimmed().isEmpty())
        folder = QuorlixData::reportsFolder();
    const QString path = QDir(folder).filePath(name);
    // An empty, "." or ".." name is refused the same way as a failed write.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || !DbfWriter::writeBytes(path, m_bytes).ok) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Eroare la scriere fisier dbf"));
        return QString();
    }
    m_outputFile = path;
    return path;
}
