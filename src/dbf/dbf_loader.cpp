#include "dbf_loader.h"

#include "quorlix_db.h"
#include "quorlix_lost_connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QUuid>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <algorithm>
#include <array>

namespace DbfLoader {

// Field names are plain identifiers (checked before any statement); table
// names may carry the work suffixes "$load" and "$old".
using QuorlixDb::quoteAnyIdentifier;
using QuorlixDb::quoteIdentifier;

static std::function<void()> &beforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

void setBeforeCommitHook(const std::function<void()> &hook) { beforeCommitHook() = hook; }

QString createDataTableSql(const QString &table, const QString &keyTable, const QList<DbfField> &fields,
                           const QString &token)
{
    QString sql = QLatin1String("CREATE TABLE ") + quoteAnyIdentifier(table) + QLatin1String(" ( ") + quoteAnyIdentifier(QLatin1String("id_") + keyTable)
                  + QLatin1String(" int(10) unsigned NOT NULL AUTO_INCREMENT,");
    for (const DbfField &f : fields)
        sql += quoteIdentifier(f.name) + DbfFormat::columnType(f) + QLatin1String(",\n");
    sql += QLatin1String("PRIMARY KEY (") + quoteAnyIdentifier(QLatin1String("id_") + keyTable)
           + QLatin1String(")) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    // The token is made here of letters, digits, field names and the marks
    // of numbersMark only.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_ ,:*-]*$"));
    if (!token.isEmpty() && plain.match(token).hasMatch())
        sql += QLatin1String(" COMMENT='") + token + QLatin1Char('\'');
    return sql;
}

// ---------------------------------------------------------------------------
// Statement text. Each field's text (exactly what DbfFormat::loadText gives)
// goes into the INSERT as a quoted literal escaped by the server's own rules
// (those of QuorlixDb::escapeLiteralText and the driver's formatValue), built
// straight from the record's bytes: no QString or QVariant per field.

namespace {

// The escaped form of every byte of a one-byte-per-character text: at most
// two characters (a backslash and the escaped one).
struct ByteTable {
    char16_t chars[256][2];
    quint8 size[256];

    explicit ByteTable(const char16_t *unicode)
    {
        for (int b = 0; b < 256; ++b) {
            const char16_t u = unicode[b];
            char16_t escaped = 0;
            switch (u) {
            case u'\\': escaped = u'\\'; break;
            case u'\'': escaped = u'\''; break;
            case u'"': escaped = u'"'; break;
            case 0: escaped = u'0'; break;
            case u'\n': escaped = u'n'; break;
            case u'\r': escaped = u'r'; break;
            case 26: escaped = u'Z'; break;
            default: break;
            }
            if (escaped) {
                chars[b][0] = u'\\';
                chars[b][1] = escaped;
                size[b] = 2;
            } else {
                chars[b][0] = u;
                size[b] = 1;
            }
        }
    }
    char16_t *put(char16_t *p, const char *bytes, int n) const
    {
        for (int i = 0; i < n; ++i) {
            const uchar b = uchar(bytes[i]);
            p[0] = chars[b][0];
            p[1] = chars[b][1];
            p += size[b];
        }
        return p;
    }
};

char16_t *putEscaped(char16_t *p, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\': *p++ = u'\\'; *p++ = u'\\'; break;
        case u'\'': *p++ = u'\\'; *p++ = u'\''; break;
        case u'"': *p++ = u'\\'; *p++ = u'"'; break;
        case 0: *p++ = u'\\'; *p++ = u'0'; break;
        case u'\n': *p++ = u'\\'; *p++ = u'n'; break;
        case u'\r': *p++ = u'\\'; *p++ = u'r'; break;
        case 26: *p++ = u'\\'; *p++ = u'Z'; break;
        default: *p++ = u;
        }
    }
    return p;
}

// A growing text written through a raw pointer: room is asked for before
// each piece of known maximum size.
class SqlText
{
public:
    void clear() { m_used = 0; }
    qsizetype size() const { return m_used; }
    char16_t *room(qsizetype n)
    {
        if (m_used + n > m_text.size())
            m_text.resize(qMax(m_text.size() * 2, m_used + n + 4096));
        return reinterpret_cast<char16_t *>(m_text.data()) + m_used;
    }
    void done(const char16_t *end) { m_used = end - reinterpret_cast<const char16_t *>(m_text.constData()); }
    void append(const QString &s)
    {
        char16_t *p = room(s.size());
        std::memcpy(p, s.constData(), size_t(s.size()) * sizeof(char16_t));
        done(p + s.size());
    }
    QString take()
    {
        QString out = m_text.left(m_used);
        m_used = 0;
        return out;
    }

private:
    QString m_text;
    qsizetype m_used = 0;
};

bool isLatin1Space(uchar c) { return c == ' ' || (c >= 9 && c <= 13) || c == 0x85 || c == 0xA0; }

const char HexDigits[] = "0123456789ABCDEF";

enum class Kind { Text, Latin1, Number, Date, Memo, Hex };

struct Column {
    const DbfField *field = nullptr;
    int index = 0; // in the header's fields
    Kind kind = Kind::Hex;
    int offset = 0;
    int available = 0; // bytes of the field inside the record
};

// The records of a file turned into INSERT statements of about `target`
// characters each.
class StatementBuilder
{
public:
    // `unread` (when given) gets the number fields that are no number.
    StatementBuilder(const DbfFormat::Header &header, const QString &table, qsizetype target, bool commaBelow,
                     QList<DbfUnreadNumber> *unread = nullptr)
        : m_codePage(header.codePage), m_latin1(DbfFormat::CodePage().byteTable()),
          m_target(target), m_commaBelow(commaBelow), m_unread(unread)
    {
        if (const char16_t *table16 = m_codePage.byteTable()) {
            std::array<char16_t, 256> chars;
            for (int i = 0; i < 256; ++i)
                chars[i] = commaBelow ? DbfFormat::commaBelow(QString(QChar(table16[i]))).at(0).unicode()
                                      : table16[i];
            m_text.emplace(chars.data());
        }
        QStringList names;
        for (const DbfField &f : header.fields) {
            names << quoteIdentifier(f.name);
            Column c;
            c.field = &f;
            c.index = int(m_columns.size());
            c.offset = f.offset;
            c.available = qBound(0, int(header.recordLength) - f.offset, int(f.length));
            switch (f.type.unicode()) {
            case 'C': c.kind = Kind::Text; break;
            case 'L': c.kind = Kind::Latin1; break;
            case 'N': case 'F': c.kind = Kind::Number; break;
            case 'D': c.kind = Kind::Date; break;
            case 'M': c.kind = f.length == 10 ? Kind::Memo : Kind::Hex; break;
            default: c.kind = Kind::Hex; break;
            }
            m_columns.append(c);
        }
        m_head = QLatin1String("INSERT INTO ") + quoteAnyIdentifier(table) + QLatin1String(" (") + names.join(QLatin1Char(','))
                 + QLatin1String(") VALUES ");
        for (const Column &c : std::as_const(m_columns))
            m_recordRoom += 2 * qMax(int(c.field->length), c.available) + c.field->decimals + 16;
        m_recordRoom += 4;
    }

    // Appends one valid record; true when the statement reached its size.
    bool add(const char *record)
    {
        if (m_sql.size() == 0)
            m_sql.append(m_head);
        ++m_loaded;
        char16_t *p = m_sql.room(m_recordRoom);
        if (m_rows > 0)
            *p++ = u',';
        *p++ = u'(';
        for (int i = 0; i < m_columns.size(); ++i) {
            if (i)
                *p++ = u',';
            *p++ = u'\'';
            p = putField(p, m_columns.at(i), record + m_columns.at(i).offset);
            *p++ = u'\'';
        }
        *p++ = u')';
        m_sql.done(p);
        ++m_rows;
        return m_sql.size() >= m_target;
    }
    int rows() const { return m_rows; }
    QString take()
    {
        m_rows = 0;
        return m_sql.take();
    }

private:
    char16_t *putField(char16_t *p, const Column &c, const char *bytes)
    {
        const int n = c.available;
        switch (c.kind) {
        case Kind::Text:
            if (m_text)
                return m_text->put(p, bytes, int(qstrnlen(bytes, n)));
            return putSlow(p, m_commaBelow ? DbfFormat::commaBelow(m_codePage.decode(bytes, int(qstrnlen(bytes, n))))
                                           : m_codePage.decode(bytes, int(qstrnlen(bytes, n))));
        case Kind::Latin1:
            return m_latin1.put(p, bytes, int(qstrnlen(bytes, n)));
        case Kind::Number:
            return putNumber(p, c, bytes);
        case Kind::Date: {
            if (n == 8 && std::memcmp(bytes, "        ", 8) == 0)
                return p;
            const int len = int(qstrnlen(bytes, n));
            p = m_latin1.put(p, bytes, qMin(len, 4));
            *p++ = u'-';
            p = m_latin1.put(p, bytes + qMin(len, 4), qBound(0, len - 4, 2));
            *p++ = u'-';
            return m_latin1.put(p, bytes + qMin(len, 6), qBound(0, len - 6, 2));
        }
        case Kind::Memo: {
            int b = 0, e = int(qstrnlen(bytes, n));
            while (b < e && isLatin1Space(uchar(bytes[b])))
                ++b;
            while (e > b && isLatin1Space(uchar(bytes[e - 1])))
                --e;
            if (b == e) {
                *p++ = u'0';
                return p;
            }
            return m_latin1.put(p, bytes + b, e - b);
        }
        case Kind::Hex:
            for (int i = 0; i < n; ++i) {
                const uchar v = uchar(bytes[i]);
                *p++ = char16_t(HexDigits[v >> 4]);
                *p++ = char16_t(HexDigits[v & 15]);
            }
            for (int i = n; i < c.field->length; ++i) {
                *p++ = u'0';
                *p++ = u'0';
            }
            return p;
        }
        return p;
    }

    // Texts computed the general way (numbers in exponent form, code pages of
    // several bytes per character): their size is known only now.
    char16_t *putSlow(char16_t *p, const QString &text)
    {
        m_sql.done(p);
        p = m_sql.room(2 * text.size() + m_recordRoom);
        return putEscaped(p, text);
    }

    // The plain forms ([-]digits[.digits] with no more decimals than the
    // field's) written directly; every other form through numberText.
    char16_t *putNumber(char16_t *p, const Column &c, const char *bytes)
    {
        const int decimals = c.field->decimals;
        const DbfFormat::NumberParts n = DbfFormat::splitNumber(bytes, c.available);
        if (!n.plain || n.fracEnd - n.fracStart > decimals) {
            if (m_unread && !n.exact(decimals))
                m_unread->append({m_loaded, c.index, QByteArray(bytes, c.available)});
            return putSlow(p, DbfFormat::numberText(bytes, c.available, decimals));
        }
        const int intStart = n.intStart, intEnd = n.intEnd, fracStart = n.fracStart, fracEnd = n.fracEnd;
        int lead = intStart;
        while (lead < intEnd - 1 && bytes[lead] == '0')
            ++lead;
        bool zero = true;
        for (int k = lead; k < intEnd && zero; ++k)
            zero = bytes[k] == '0';
        for (int k = fracStart; k < fracEnd && zero; ++k)
            zero = bytes[k] == '0';
        if (n.negative && !zero)
            *p++ = u'-';
        if (lead == intEnd)
            *p++ = u'0';
        for (int k = lead; k < intEnd; ++k)
            *p++ = char16_t(bytes[k]);
        if (decimals > 0) {
            *p++ = u'.';
            for (int k = fracStart; k < fracEnd; ++k)
                *p++ = char16_t(bytes[k]);
            for (int k = fracEnd - fracStart; k < decimals; ++k)
                *p++ = u'0';
        }
        return p;
    }

    DbfFormat::CodePage m_codePage;
    ByteTable m_latin1;
    std::optional<ByteTable> m_text;
    QList<Column> m_columns;
    QString m_head;
    int m_recordRoom = 0;
    qsizetype m_target;
    bool m_commaBelow = false;
    QList<DbfUnreadNumber> *m_unread = nullptr;
    quint32 m_loaded = 0; // records added so far
    SqlText m_sql;
    int m_rows = 0;
};

// Statements handed from the reading thread to the one that runs them.
struct Batch {
    QString sql;
    quint32 recordsRead = 0; // records of the file read so far
};

class Pipeline
{
public:
    // Waits for room: at most `depth` statements wait to run.
    bool push(Batch batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopped || m_queue.size() < Depth; });
        if (m_stopped)
            return false;
        m_queue.push_back(std::move(batch));
        m_changed.notify_all();
        return true;
    }
    void finish()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        m_changed.notify_all();
    }
    void stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    // False when nothing is left.
    bool pop(Batch *batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_finished || m_stopped; });
        if (m_queue.empty())
            return false;
        *batch = std::move(m_queue.front());
        m_queue.pop_front();
        m_changed.notify_all();
        return true;
    }

private:
    static constexpr size_t Depth = 2;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_queue;
    bool m_finished = false;
    bool m_stopped = false;
};


struct ReadState {
    quint32 recordsRead = 0;
    quint32 rowsLoaded = 0;
    bool truncated = false;
    bool unreadable = false;
    // The first number field that is no amount (strict loads).
    quint32 badRecord = 0;
    QString badField, badText, badReason;
    QList<quint32> deleted;
    QList<DbfUnreadNumber> unread; // loads that show what is found
};

// The number fields a strict load holds to the number rule: those of
// `fieldsRead` (every one when it is empty).
QList<DbfField> checkedNumbers(const QList<DbfField> &fields, const QStringList &fieldsRead)
{
    QList<DbfField> out;
    for (const DbfField &f : fields)
        if ((f.type == QLatin1Char('N') || f.type == QLatin1Char('F'))
            && (fieldsRead.isEmpty() || fieldsRead.contains(f.name, Qt::CaseInsensitive)))
            out << f;
    return out;
}

// Strict loads: the first of `numbers` in `record` that does not hold a
// number with at most its decimals, into `state`.
bool numbersExact(const DbfFormat::Header &header, const QList<DbfField> &numbers, const char *record,
                  quint32 number, ReadState *state)
{
    for (const DbfField &f : numbers) {
        const int n = qBound(0, int(header.recordLength) - f.offset, int(f.length));
        const QString reason = DbfFormat::numberProblem(record + f.offset, n, f.decimals);
        if (reason.isEmpty())
            continue;
        state->badRecord = number;
        state->badField = f.name;
        state->badText = QString::fromLatin1(record + f.offset, int(qstrnlen(record + f.offset, n))).trimmed();
        state->badReason = reason;
        return false;
    }
    return true;
}

// Reads and converts the records on a thread of its own while `run` sends the
// statements on the calling thread (which owns the connection): the file is
// read ahead while the server works, at most a few statements in memory.
bool runStatements(const QString &fileName, const DbfFormat::Header &header, const QString &table, qsizetype target,
                   bool strict, const QList<DbfField> &numbers,
                   const std::function<bool(const QString &, quint32)> &run, ReadState *state)
{
    Pipeline pipe;
    std::thread reader([&] {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(header.headerLength)) {
            state->unreadable = true;
            pipe.finish();
            return;
        }
        StatementBuilder builder(header, table, target, strict, strict ? nullptr : &state->unread);
        const int recordLength = header.recordLength;
        const int perRead = qMax(1, (1 << 20) / qMax(1, recordLength));
        QByteArray buffer;
        quint32 r = 0;
        bool open = true;
        while (open && r < header.recordCount && recordLength > 0) {
            const quint32 want = qMin<quint32>(header.recordCount - r, quint32(perRead));
            buffer = file.read(qint64(want) * recordLength);
            const int complete = int(buffer.size() / recordLength);
            for (int k = 0; k < complete && open; ++k) {
                const char *record = buffer.constData() + qint64(k) * recordLength;
                ++r;
                if (record[0] == '*') {
                    state->deleted.append(r);
                    continue;
                }
                if (strict && !numbersExact(header, numbers, record, r, state)) {
                    open = false;
                    break;
                }
                ++state->rowsLoaded;
                if (builder.add(record))
                    open = pipe.push({builder.take(), r});
            }
            if (quint32(complete) < want) {
                // The header counts more records than the file holds.
                state->truncated = true;
                break;
            }
        }
        state->recordsRead = r;
        if (state->badRecord) {
            pipe.finish();
            return;
        }
        if (open && builder.rows() > 0)
            pipe.push({builder.take(), r});
        pipe.finish();
    });
    bool ok = true;
    Batch batch;
    while (pipe.pop(&batch)) {
        if (!run(batch.sql, batch.recordsRead)) {
            ok = false;
            pipe.stop();
            break;
        }
    }
    reader.join();
    return ok && !state->unreadable && !state->badRecord;
}

// Characters per INSERT: a quarter of a million was measured best here (from
// 256 thousand to 4 million tried); never more than a sixth of the server's
// packet limit (three UTF-8 bytes a character, twice over for safety).
qsizetype statementSize(const QSqlDatabase &db)
{
    qsizetype size = 1 << 18;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT @@max_allowed_packet")) && query.next())
        size = qMin<qsizetype>(size, query.value(0).toLongLong() / 6);
    return qMax<qsizetype>(size, 4096);
}

// The session as the load needs it, and as it was again afterwards: unique
// and foreign key checks off (see below) and backslash escapes on, the rule
// the literals are escaped by (a session with NO_BACKSLASH_ESCAPES would read
// them otherwise).
struct LoadSession {
    QSqlDatabase db;
    bool ok = false;
    QString error;
    QVariantList saved;
    explicit LoadSession(const QSqlDatabase &database) : db(database)
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT @@unique_checks, @@foreign_key_checks, @@sql_mode")) || !query.next()) {
            error = query.lastError().text();
            return;
        }
        saved = {query.value(0), query.value(1), query.value(2).toString()};
        QStringList mode = query.value(2).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
        mode.removeAll(QStringLiteral("NO_BACKSLASH_ESCAPES"));
        if (!QuorlixDb::exec(query, QStringLiteral("SET unique_checks=?, foreign_key_checks=?, sql_mode=?"),
                             {0, 0, mode.join(QLatin1Char(','))})) {
            error = query.lastError().text();
            saved.clear();
            return;
        }
        ok = true;
    }
    ~LoadSession()
    {
        if (saved.isEmpty())
            return;
        QSqlQuery query(db);
        QuorlixDb::exec(query, QStringLiteral("SET unique_checks=?, foreign_key_checks=?, sql_mode=?"), saved);
    }
};

// Drops the work tables unless the load got as far as swapping them in.
struct WorkTables {
    QSqlDatabase db;
    QStringList names;
    ~WorkTables()
    {
        QSqlQuery query(db);
        for (const QString &n : names)
            query.exec(QLatin1String("DROP TABLE IF EXISTS ") + quoteAnyIdentifier(n));
    }
};

// The context lupdate files this namespace's texts under.
QString tr(const char *text) { return QCoreApplication::translate("DbfLoader", text); }

const QLatin1String NumbersMark(" numbers:");

// What a whole-file load adds to its token: the fields it held to the number
// rule ("*" for all). Too many to fit a comment: none is claimed.
QString numbersMark(const QStringList &fieldsRead)
{
    if (fieldsRead.isEmpty())
        return NumbersMark + QLatin1Char('*');
    QStringList names;
    for (const QString &f : fieldsRead)
        if (DbfFormat::isValidFieldName(f))
            names << f.toUpper();
    const QString mark = NumbersMark + names.join(QLatin1Char(','));
    return mark.size() > 1800 ? QString() : mark;
}

QString endsEarly(qint64 found, quint32 counted)
{
    return tr("fisierul se termina dupa %1 din %2 inregistrari (cate numara antetul)").arg(found).arg(counted);
}

// The importers' box: a file is taken whole or not at all.
QString refusal(const QString &fileName, const DbfLoadResult &result)
{
    return tr("Fisierul %1 nu a fost citit intreg: %2.\nNu s-a importat nimic, nimic nu s-a schimbat.")
        .arg(fileName, notWholeText(result));
}

// What the header and the size of the file say about a load before it runs:
// records missing or beyond the count, bytes no field holds, dates that are
// not eight bytes.
void checkWhole(QFile &file, DbfLoadResult *result)
{
    const DbfFormat::Header &h = result->header;
    const qint64 data = file.size() - h.headerLength;
    const qint64 complete = data / h.recordLength;
    result->recordsInFile = quint32(qMin<qint64>(complete, std::numeric_limits<quint32>::max()));
    if (complete < h.recordCount) {
        result->notWhole << endsEarly(complete, h.recordCount);
    } else if (complete > h.recordCount) {
        // Records after the counted ones, unless the end-of-file mark comes first.
        char next = 0;
        if (file.seek(h.headerLength + qint64(h.recordCount) * h.recordLength) && file.getChar(&next) && next != '\x1A')
            result->notWhole << tr("fisierul contine %1 inregistrari, antetul numara doar %2")
                                    .arg(complete)
                                    .arg(h.recordCount);
        else
            result->recordsInFile = h.recordCount;
    }
    const int used = h.fieldsLength();
    if (h.recordLength > used)
        result->notWhole << tr("inregistrarile au %1 octeti, campurile ocupa doar %2").arg(h.recordLength).arg(used);
    for (const DbfField &f : h.fields)
        if (f.type == QLatin1Char('D') && f.length != 8)
            result->notWhole << tr("campul data %1 are %2 octeti in loc de 8").arg(f.name).arg(f.length);
}

} // namespace

QString fieldNameRefusal(const QString &fileName, const QList<DbfField> &fields)
{
    for (const DbfField &f : fields)
        if (!DbfFormat::isValidFieldName(f.name))
            return QCoreApplication::translate("QDbfEditor",
                                               "The DBF file %1 has a field name that cannot be a column name: \"%2\"\n"
                                               "Field names may hold only letters, digits and underscore, at most 11.")
                .arg(fileName, f.name);
    return QString();
}

QString notWholeText(const DbfLoadResult &result) { return result.notWhole.join(QStringLiteral("; ")); }

DbfHighBytes highBytes(const QString &fileName, const DbfFormat::Header &header, int samples)
{
    DbfHighBytes out;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(header.headerLength) || header.recordLength == 0)
        return out;
    const int recordLength = header.recordLength;
    const int perRead = qMax(1, (1 << 20) / recordLength);
    for (quint32 r = 0; r < header.recordCount;) {
        const QByteArray buffer = file.read(qint64(qMin<quint32>(header.recordCount - r, quint32(perRead))) * recordLength);
        const int complete = int(buffer.size() / recordLength);
        if (complete == 0)
            break;
        for (int k = 0; k < complete; ++k, ++r) {
            const char *record = buffer.constData() + qint64(k) * recordLength;
            if (record[0] == '*')
                continue;
            QList<QByteArray> texts;
            bool high = false;
            for (const DbfField &f : header.fields) {
                if (f.type != QLatin1Char('C'))
                    continue;
                const int n = qBound(0, recordLength - f.offset, int(f.length));
                const QByteArray text = QByteArray(record + f.offset, int(qstrnlen(record + f.offset, n))).trimmed();
                // Only the texts that read differently in each code page.
                if (std::any_of(text.cbegin(), text.cend(), [](char c) { return uchar(c) > 0x7F; })) {
                    high = true;
                    texts << text;
                }
            }
            if (!high)
                continue;
            out.found = true;
            out.samples << texts.join(" / ");
            if (out.samples.size() >= samples)
                return out;
        }
    }
    return out;
}

QString tableToken(QSqlDatabase db, const QString &dataTable)
{
    QSqlQuery query(db);
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT TABLE_COMMENT FROM information_schema.TABLES "
                                        "WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=?"),
                         {dataTable})
        || !query.next())
        return QString();
    return query.value(0).toString();
}

bool numbersChecked(QSqlDatabase db, const QString &dataTable, const QStringList &fields)
{
    const QString token = tableToken(db, dataTable);
    const qsizetype at = token.indexOf(NumbersMark);
    if (at < 0)
        return false;
    const QString held = token.mid(at + NumbersMark.size());
    if (held == QLatin1String("*"))
        return true;
    const QStringList names = held.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return std::all_of(fields.cbegin(), fields.cend(),
                       [&](const QString &f) { return names.contains(f, Qt::CaseInsensitive); });
}

quint32 fileRecordNumber(const QList<quint32> &deleted, quint32 row)
{
    // Each deleted record at or before the place reached so far moves it on.
    quint32 number = row;
    for (const quint32 d : deleted) {
        if (d > number)
            break;
        ++number;
    }
    return number;
}

DbfLoadResult load(const QString &fileName, QSqlDatabase db, const Progress &progress, Accept accept,
                   const DbfFormat::CodePage &assumed, const QStringList &fieldsRead)
{
    DbfLoadResult result;
    const QString base = DbfFormat::baseName(fileName).toLower();
    result.dataTable = DbfFormat::dataTableName(fileName);
    result.structureTable = DbfFormat::structureTableName(fileName);

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("QDbfEditor", "DBF open error");
        return result;
    }
    if (!DbfFormat::isValidBaseName(base)) {
        result.error = QCoreApplication::translate("QDbfEditor", "The name of the DBF file cannot name its tables: %1\n"
                          "Use only letters, digits and underscore, at most %2 characters, before the first dot.")
                           .arg(DbfFormat::baseName(fileName)).arg(DbfFormat::MaxBaseNameLength);
        return result;
    }
    const QByteArray head = file.read(16);
    DbfFormat::Header &header = result.header;
    if (!DbfFormat::parseHeader(head, &header)) {
        result.error = QCoreApplication::translate("QDbfEditor", "DBF open error");
        return result;
    }
    file.seek(0);
    if (!DbfFormat::parseHeader(file.read(header.headerLength), &header)) {
        // A stated header shorter than its own fixed fields: named like any other bad header.
        result.error = tr("%1 nu este un fisier DBF: %2.").arg(fileName, DbfFormat::headerProblem(header, file.size()));
        return result;
    }
    const QString problem = DbfFormat::headerProblem(header, file.size());
    if (!problem.isEmpty()) {
        result.error = tr("%1 nu este un fisier DBF: %2.").arg(fileName, problem);
        return result;
    }
    if (!header.codePage.isSet() && assumed.isSet())
        header.codePage = assumed;
    checkWhole(file, &result);
    file.close();
    if (accept == Accept::WholeFileOnly && !result.whole()) {
        result.error = refusal(fileName, result);
        return result;
    }
    const QList<DbfField> &fields = header.fields;
    result.error = fieldNameRefusal(fileName, fields);
    if (!result.error.isEmpty())
        return result;

    const QString workData = result.dataTable + QLatin1String("$load");
    const QString workStructure = result.structureTable + QLatin1String("$load");
    WorkTables work{db, {workData, workStructure, result.dataTable + QLatin1String("$old"),
                         result.structureTable + QLatin1String("$old")}};
    QSqlQuery query(db);
    auto fail = [&](const QString &error) {
        result.error = error;
        return result;
    };
    for (const QString &n : work.names)
        if (!query.exec(QLatin1String("DROP TABLE IF EXISTS ") + quoteAnyIdentifier(n)))
            return fail(query.lastError().text());
    result.tableToken = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (accept == Accept::WholeFileOnly)
        result.tableToken += numbersMark(fieldsRead);
    if (!query.exec(createDataTableSql(workData, result.dataTable, fields, result.tableToken)))
        return fail(query.lastError().text());
    const QString structureKey = quoteAnyIdentifier(QLatin1String("id_") + result.structureTable);
    if (!query.exec(QLatin1String("CREATE TABLE ") + quoteAnyIdentifier(workStructure) + QLatin1String(" ( ") + structureKey
                    + QLatin1String(" int(10) unsigned NOT NULL AUTO_INCREMENT,\nfieldName text, \nfieldType text, \n"
                                    "fieldLength numeric, \nfieldDecimals numeric,\nPRIMARY KEY (")
                    + structureKey + QLatin1String(")\n) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")))
        return fail(query.lastError().text());
    const qsizetype target = statementSize(db);

    {
        // The work table is new and empty, has no key but the server's own
        // numbering and no foreign key: with these checks off for the load,
        // InnoDB fills it as a bulk load (sorted pages, one undo record).
        LoadSession session(db);
        if (!session.ok)
            return fail(session.error);
        QuorlixDb::Transaction transaction(db);
        if (!transaction.isActive())
            return fail(transaction.lastError().text());

        QString failure;
        ReadState state;
        const bool strict = accept == Accept::WholeFileOnly;
        const bool ok = runStatements(
            fileName, header, workData, target, strict, checkedNumbers(fields, fieldsRead),
            [&](const QString &sql, quint32 read) {
                if (!query.exec(sql)) {
                    failure = query.lastError().text();
                    return false;
                }
                if (progress)
                    progress(read, header.recordCount);
                return true;
            },
            &state);
        if (state.badRecord)
            return fail(tr("Fisierul %1, inregistrarea %2, campul %3: \"%4\" %5.\n"
                           "O suma citita altfel decat a fost scrisa nu se importa: nu s-a importat nimic, "
                           "nimic nu s-a schimbat.")
                            .arg(fileName)
                            .arg(state.badRecord)
                            .arg(state.badField, state.badText, state.badReason));
        if (!ok)
            return fail(failure.isEmpty() ? QCoreApplication::translate("QDbfEditor", "DBF open error") : failure);
        result.recordsRead = state.recordsRead;
        result.rowsLoaded = state.rowsLoaded;
        result.truncated = state.truncated;
        result.deletedRecords = std::move(state.deleted);
        result.unreadNumbers = std::move(state.unread);
        if (state.truncated && result.whole()) {
            // The file got shorter while it was read.
            result.notWhole << endsEarly(state.recordsRead, header.recordCount);
            if (accept == Accept::WholeFileOnly)
                return fail(refusal(fileName, result));
        }

        QSqlQuery structure(db);
        if (!structure.prepare(QLatin1String("INSERT INTO ") + quoteAnyIdentifier(workStructure)
                               + QLatin1String(" (fieldName, fieldType, fieldLength, fieldDecimals) VALUES (?,?,?,?)")))
            return fail(structure.lastError().text());
        for (const DbfField &f : fields) {
            structure.bindValue(0, f.name);
            structure.bindValue(1, QString(f.type));
            structure.bindValue(2, int(f.length));
            structure.bindValue(3, int(f.decimals));
            if (!structure.exec())
                return fail(structure.lastError().text());
        }
        if (beforeCommitHook())
            beforeCommitHook()();
        if (!transaction.commit())
            return fail(QuorlixDb::isConnectionLost(transaction.lastError())
                            ? QuorlixDb::connectionLostText(QuorlixDb::LostAt::Commit)
                            : transaction.lastError().text());
    }

    // Swap the new tables in with one atomic rename; the placeholders make
    // sure both old names exist so the rename has something to move away.
    const QString oldData = result.dataTable + QLatin1String("$old");
    const QString oldStructure = result.structureTable + QLatin1String("$old");
    if (!query.exec(QLatin1String("CREATE TABLE IF NOT EXISTS ") + quoteAnyIdentifier(result.dataTable) + QLatin1String(" (i int)"))
        || !query.exec(QLatin1String("CREATE TABLE IF NOT EXISTS ") + quoteAnyIdentifier(result.structureTable)
                       + QLatin1String(" (i int)"))
        || !query.exec(QLatin1String("RENAME TABLE ") + quoteAnyIdentifier(result.dataTable) + QLatin1String(" TO ") + quoteAnyIdentifier(oldData)
                       + QLatin1String(", ") + quoteAnyIdentifier(workData) + QLatin1String(" TO ") + quoteAnyIdentifier(result.dataTable)
                       + QLatin1String(", ") + quoteAnyIdentifier(result.structureTable) + QLatin1String(" TO ") + quoteAnyIdentifier(oldStructure)
                       + QLatin1String(", ") + quoteAnyIdentifier(workStructure) + QLatin1String(" TO ")
                       + quoteAnyIdentifier(result.structureTable)))
        return fail(query.lastError().text());
    result.ok = true;
    return result; // the work guard drops the old tables
}

} // namespace DbfLoader
