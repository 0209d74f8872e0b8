#include "quorlix_hostware.h"

#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_keyring.h"
#include "quorlix_schema_check.h"
#include "quorlix_statement_runner.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <clocale>
#include <limits>
#include <optional>

namespace QuorlixHostware {

const char *const kConnectionName = "hotdat";

namespace {

// Statements on one connection; a statement shown goes to the progress once it
// has succeeded, with its values filled in.
class Runner : public QuorlixImport::StatementRunner
{
public:
    Runner(QSqlDatabase db, Failure *failure, const Progress &progress = {})
        : StatementRunner(db, failure, progress, ShowStep::AfterWithValues, Keep::Error)
    {
    }

    // The first column of the last row a SELECT returns; empty when none.
    bool lastValue(const QString &sql, const QVariantList &values, QString *value)
    {
        value->clear();
        if (!run(sql, values))
            return false;
        while (m_query.next())
            *value = m_query.value(0).toString();
        return true;
    }

    // The key the INSERT just run made.
    bool insertId(QString *id)
    {
        const QVariant v = m_query.lastInsertId();
        *id = v.toString();
        if (v.isValid() && !id->isEmpty() && id->toLongLong() > 0)
            return true;
        fail(QCoreApplication::translate("QuorlixHostware", "Nu am primit cheia randului adaugat"),
             m_query.lastQuery());
        return false;
    }
};

bool commit(QuorlixDb::Transaction &tx, Failure *failure)
{
    if (tx.commit())
        return true;
    if (failure && failure->error.isEmpty())
        failure->error = tx.lastError().text();
    return false;
}

// A company of an older release is told so before anything is read or written.
bool schemaCurrent(QSqlDatabase company, Failure *failure)
{
    QString outdated;
    if (!QuorlixDb::schemaNeedsUpdate(company, company.databaseName(), &outdated))
        return true;
    if (failure)
        *failure = {outdated, QString(), QString()};
    return false;
}

bool begin(QuorlixDb::Transaction &tx, Failure *failure)
{
    if (tx.isActive())
        return true;
    if (failure)
        failure->error = tx.lastError().text();
    return false;
}

} // namespace

QString Failure::text() const
{
    return statement.isEmpty() ? error : error + QLatin1Char(' ') + statement;
}

namespace {

QString tr(const char *text) { return QCoreApplication::translate("QuorlixHostware", text); }

QString centsText(qint64 cents)
{
    QuorlixAmounts::Sum sum;
    sum.addMilli(cents * 10);
    return sum.text(2);
}

// An amount exactly as Hostware holds it, in units of 10^-18 (the finest scale
// of a Firebird NUMERIC), whatever the scale of its column.
using Exact = __int128;
constexpr Exact kExactBan = Exact(10000000000000000LL); // 10^16 units

// Hostware's text of an amount: a sign, digits with an optional point and, as
// a DOUBLE PRECISION writes itself, an exponent ("9.999999999999999e-21").
// Blanks around it (a CHAR's padding) are allowed; a comma or any other
// character is not. NULL is 0, as Hostware's own sums take it. A digit past
// the 18th decimal rounds the last one half up. Amounts of 10^14 and more are
// no amounts of these books.
bool parseExact(const QVariant &value, Exact *out)
{
    *out = 0;
    if (value.isNull())
        return true;
    const QString text = value.toString().trimmed();
    const int n = int(text.size());
    auto digitAt = [&](int i) {
        const ushort c = i < n ? text.at(i).unicode() : 0;
        return c >= '0' && c <= '9' ? int(c - '0') : -1;
    };
    int i = 0;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    QList<int> digits; // without leading zeros
    bool anyDigit = false;
    int fraction = 0;
    bool point = false;
    for (; i < n; ++i) {
        const int d = digitAt(i);
        if (d >= 0) {
            anyDigit = true;
            if (d > 0 || !digits.isEmpty())
                digits.append(d);
            if (point)
                ++fraction;
        } else if (text.at(i) == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    qint64 exponent = 0;
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        ++i;
        bool below = false;
        if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
            below = text.at(i++) == QLatin1Char('-');
        const int start = i;
        for (; digitAt(i) >= 0; ++i)
            exponent = std::min<qint64>(exponent * 10 + digitAt(i), 100000);
        if (i == start)
            return false;
        if (below)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    // The last digit weighs 10^lowest units, the first 10^(lowest + count - 1).
    const qint64 lowest = exponent - fraction + 18;
    const qint64 count = digits.size();
    if (count > 0 && lowest + count - 1 > 31)
        return false;
    Exact v = 0;
    bool up = false;
    for (qint64 k = 0; k < count; ++k) {
        const qint64 weight = lowest + count - 1 - k;
        if (weight < 0) {
            up = weight == -1 && digits.at(k) >= 5;
            break;
        }
        v = v * 10 + digits.at(k);
    }
    for (qint64 k = 0; k < lowest && count > 0; ++k)
        v *= 10;
    if (up)
        ++v;
    *out = negative ? -v : v;
    return true;
}

// Rounded half up (away from zero) to the ban, once, as the staging's
// DECIMAL columns round.
qint64 roundToBan(Exact v)
{
    const Exact a = v < 0 ? -v : v;
    const qint64 c = qint64((a + kExactBan / 2) / kExactBan);
    return v < 0 ? -c : c;
}

// A staged amount (the server's own decimal text), in bani.
qint64 cents(const QVariant &value)
{
    Exact e = 0;
    parseExact(value, &e);
    return roundToBan(e);
}

// A rate of gest_tva: its text as stored, in hundredths of a percent, whether
// the cash register knows it (the rates in force), and its VAT accounts (ids
// once the posting has looked them up; empty where the rate has none).
struct VatRate {
    QString text;
    qint64 hundredths = 0;
    bool inForce = false;
    QString deductible;
    QString collected;
};

bool readRates(Runner &db, QList<VatRate> *rates)
{
    rates->clear();
    if (!db.run(QStringLiteral("SELECT procent_tva, cont_tva_deductibil, cont_tva_colectat, cod_casa FROM gest_tva "
                               "ORDER BY procent_tva")))
        return false;
    while (db.query().next()) {
        VatRate r;
        r.text = db.query().value(0).toString();
        r.hundredths = cents(r.text);
        r.deductible = db.query().value(1).toString();
        r.collected = db.query().value(2).toString();
        r.inForce = !db.query().value(3).toString().isEmpty();
        rates->append(r);
    }
    return true;
}

// |net × rate − VAT| in units times 10,000: how far a VAT lies from the rate's
// VAT on the net.
Exact gapTo(const VatRate &r, Exact gross, Exact vat)
{
    const Exact gap = (gross - vat) * r.hundredths - vat * 10000;
    return gap < 0 ? -gap : gap;
}

// Whether `lines` Hostware lines summed to `gross` and `vat` (in units, `ban`
// of them to the ban) are at rate `r`. Hostware rounds each line's VAT to the
// ban: the VAT may lie half a ban a line from the rate's VAT on the net, plus
// what a VAT worked back from a gross adds (the rate's share of that half
// ban). `slack` widens it by the rounding of sums staged at the ban.
bool fits(const VatRate &r, Exact gross, Exact vat, qint64 lines, Exact ban, bool slack = false)
{
    Exact allowed = Exact(std::max<qint64>(lines, 1)) * (10000 + r.hundredths) * ban;
    // A staged gross and VAT each rounded once: up to half a ban on the VAT
    // and on the net, both carried into the gap.
    if (slack)
        allowed += 2 * (5000 + r.hundredths) * ban;
    return 2 * gapTo(r, gross, vat) <= allowed;
}

// Of the rates that fit a line (`fitting`), the one it takes: a rate the other
// lines of its receipt or day fit alone (`document`), then the rate whose VAT
// lies nearest the line's own, then a rate the cash register knows, then the
// higher one. -1 when none fits.
int chooseRate(const QList<VatRate> &rates, const QList<int> &fitting, const QSet<int> &document, Exact gross,
               Exact vat)
{
    int best = -1;
    Exact bestGap = 0;
    for (int i : fitting) {
        const VatRate &r = rates.at(i);
        const Exact gap = gapTo(r, gross, vat);
        if (best >= 0) {
            const VatRate &b = rates.at(best);
            const bool inDocument = document.contains(i);
            if (inDocument != document.contains(best)) {
                if (!inDocument)
                    continue;
            } else if (gap != bestGap) {
                if (gap > bestGap)
                    continue;
            } else if (r.inForce != b.inForce) {
                if (!r.inForce)
                    continue;
            } else if (r.hundredths < b.hundredths) {
                continue;
            }
        }
        best = i;
        bestGap = gap;
    }
    return best;
}

// The rate of a staged row of `lines` lines summed to `gross` and `vat` bani:
// `preferred` (the rate its lines were read at) while it still fits, else
// the rate the choice above gives. -1 when none fits.
int rateOf(const QList<VatRate> &rates, qint64 gross, qint64 vat, qint64 lines, int preferred)
{
    if (preferred >= 0 && preferred < rates.size() && fits(rates.at(preferred), gross, vat, lines, 1, true))
        return preferred;
    QList<int> fitting;
    for (int i = 0; i < rates.size(); ++i)
        if (fits(rates.at(i), gross, vat, lines, 1))
            fitting.append(i);
    return chooseRate(rates, fitting, {}, gross, vat);
}

// One Hostware line as read: its receipt key or day, the staging group it sums
// into with that row's columns, and its exact amounts.
struct HostwareLine {
    QString document;
    QString group;
    QVariantList columns;
    Exact gross = 0;
    Exact vat = 0;
    Exact consumption = 0;
    int rate = -1;
};

// Each line's rate: a line that fits one rate takes it; one that fits several
// takes what chooseRate() gives, its document's rates being those its lines
// fit alone. -1 for a line that fits none.
void assignRates(const QList<VatRate> &rates, QList<HostwareLine> *lines)
{
    QList<QList<int>> fitting(lines->size());
    QHash<QString, QSet<int>> alone;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const HostwareLine &l = lines->at(i);
        for (int r = 0; r < rates.size(); ++r)
            if (fits(rates.at(r), l.gross, l.vat, 1, kExactBan))
                fitting[i].append(r);
        if (fitting.at(i).size() == 1)
            alone[l.document].insert(fitting.at(i).constFirst());
    }
    for (qsizetype i = 0; i < lines->size(); ++i) {
        HostwareLine &l = (*lines)[i];
        l.rate = chooseRate(rates, fitting.at(i), alone.value(l.document), l.gross, l.vat);
    }
}

// Hostware lines summed per group of the staging row and per rate, in the
// order the groups first come, and rounded to the ban once; a line that fits
// no rate stays a row of its own (no rate), so that the posting can name its
// figures.
struct StagedSum {
    QVariantList columns; // the staging row's own columns before the amounts' pair
    Exact gross = 0;
    Exact vat = 0;
    Exact consumption = 0;
    qint64 lines = 0;
    int rate = -1;
};

class LineSums
{
public:
    LineSums(const QList<VatRate> &rates, const QList<HostwareLine> &lines) : m_rates(rates)
    {
        for (const HostwareLine &l : lines)
            add(l);
    }

    const QList<StagedSum> &sums() const { return m_sums; }
    // The staged rate: the rate's text, empty (staged as NULL) for a line that fits none.
    QString rateText(const StagedSum &sum) const { return sum.rate < 0 ? QString() : m_rates.at(sum.rate).text; }

private:
    void add(const HostwareLine &l)
    {
        const QString key = l.group + QLatin1Char('\x1f') + QString::number(l.rate);
        int at = l.rate < 0 ? -1 : m_at.value(key, -1);
        if (at < 0) {
            at = int(m_sums.size());
            m_sums.append({l.columns, 0, 0, 0, 0, l.rate});
            if (l.rate >= 0)
                m_at.insert(key, at);
        }
        StagedSum &sum = m_sums[at];
        sum.gross += l.gross;
        sum.vat += l.vat;
        sum.consumption += l.consumption;
        ++sum.lines;
    }

    const QList<VatRate> &m_rates;
    QList<StagedSum> m_sums;
    QHash<QString, int> m_at;
};

// A group key of Hostware values; NULL apart from every text.
QString groupKey(const QSqlQuery &q, std::initializer_list<int> columns)
{
    QString key;
    for (int c : columns) {
        const QVariant v = q.value(c);
        key += v.isNull() ? QStringLiteral("\x1e") : v.toString();
        key += QLatin1Char('\x1f');
    }
    return key;
}

} // namespace

// ---- Connection and period ------------------------------------------------------

QSqlDatabase openHostware(const ConnectionSettings &settings, QString *error)
{
    const QString name = QString::fromLatin1(kConnectionName);
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    // The embedded engine runs in this process and writes a DOUBLE PRECISION
    // cast to text with the C library's decimal sign: under a Romanian desktop
    // that is a comma, and the amounts would not read. Qt keeps its own locale.
    std::setlocale(LC_NUMERIC, "C");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
    // Exact text for the amounts, never a double.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!settings.hostName.isEmpty())
        db.setHostName(settings.hostName);
    db.setDatabaseName(settings.databaseName);
    db.setUserName(settings.userName);
    db.setPassword(settings.password);
    if (!db.open() || db.lastError().isValid()) {
        if (error)
            *error = db.lastError().text();
        db.close();
    }
    return db;
}

void closeHostware()
{
    const QString name = QString::fromLatin1(kConnectionName);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// Line by line: Hostware rounds each line's VAT, so a line's rate shows on
// that line alone. In the order of the staging rows' groups. The amounts come
// as text: the Firebird driver hands NUMERIC values over through a double.
// The partner's name is looked up in the partners read before, so that a
// receipt whose code has no partner row is seen, not left out by a join.
// Every line of the period's headers comes, the last column telling those the
// read takes: the keys of the others bound the search for lines without
// their header. The engine reaches each header's lines through its key
// either way.
QString receiptsStatement()
{
    return QStringLiteral(
        "SELECT arufho.belyeg, CAST(arutho.thobru AS VARCHAR(32)), CAST(arutho.thoafa AS VARCHAR(32)), "
        "arufho.mozdat, arufho.parkod, arufho.bizsza, arufho.uzekod, arufho.moznum, arutho.afanum, arufho.fhonum, "
        "CASE WHEN arufho.moznum IN (1,2,6,88) AND arufho.stafej='N' AND arutho.stakod='N' THEN 1 ELSE 0 END "
        "FROM arufho, arutho WHERE arufho.fhonum=arutho.fhonum AND arufho.mozdat between ? and ? "
        "ORDER BY arufho.belyeg, arufho.uzekod, arufho.mozdat, arufho.parkod, arufho.bizsza, arufho.moznum, "
        "arutho.afanum");
}

QString partnersStatement() { return QStringLiteral("SELECT parkod, parnev FROM hotpar"); }

QString salesStatement()
{
    return QStringLiteral(
        "SELECT venszl.tarnap, CAST(venszt.osszeg AS VARCHAR(32)), CAST(venszt.oszafa AS VARCHAR(32)), "
        "CAST(venszt.nyeert AS VARCHAR(32)), venszl.parkod, venszl.szlnum, "
        "CASE WHEN venszt.tipusa = 'K' THEN 1 ELSE 0 END FROM venszl, venszt "
        "WHERE venszl.szlnum = venszt.szlnum AND venszl.tarnap between ? and ? ORDER BY venszl.tarnap, venszl.parkod");
}

// Lines without their header, receipt lines (kind 2) or sales lines (kind 3),
// which the joins of the statements above leave out, and the lines of a
// header without a date, which no period reads. A header "with lines" is a
// dated one that has any line, taken or not, whatever its kind. Such a line
// lies, by key, between the header with lines just below it and the one just
// above; a period answers for the keys strictly between the header with lines
// just below its first and the one just above its last (open where there is
// none). The period of either neighbour then names the line, so the periods
// together leave no key out; a file without any header with lines leaves
// every key to every period.
namespace {

struct HeaderTable {
    int kind;
    const char *header;
    const char *lines;
    const char *key;
    const char *date;
    const char *undated; // a header the read would take but for its missing date
    const char *lineCondition;
};

const HeaderTable kReceiptHeaders{2, "arufho", "arutho", "fhonum", "mozdat",
                                  "mozdat IS NULL AND moznum IN (1,2,6,88) AND stafej='N'", "stakod='N'"};
const HeaderTable kSaleHeaders{3, "venszl", "venszt", "szlnum", "tarnap", "tarnap IS NULL", "tipusa='K'"};

const HeaderTable &headerTable(int kind) { return kind == 2 ? kReceiptHeaders : kSaleHeaders; }

QString headerSql(const HeaderTable &t, QString sql)
{
    return sql.replace(QLatin1String("{k}"), QLatin1String(t.key))
        .replace(QLatin1String("{h}"), QLatin1String(t.header))
        .replace(QLatin1String("{l}"), QLatin1String(t.lines))
        .replace(QLatin1String("{d}"), QLatin1String(t.date));
}

} // namespace

QString keyIndexesStatement(int kind)
{
    const HeaderTable &t = headerTable(kind);
    // Names as the engine keeps them: unquoted, in capitals.
    return QStringLiteral("SELECT COUNT(DISTINCT i.RDB$RELATION_NAME) FROM RDB$INDICES i JOIN RDB$INDEX_SEGMENTS s "
                          "ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME WHERE s.RDB$FIELD_POSITION = 0 AND "
                          "s.RDB$FIELD_NAME = '%1' AND COALESCE(i.RDB$INDEX_INACTIVE, 0) = 0 AND "
                          "(i.RDB$RELATION_NAME = '%3' OR (i.RDB$RELATION_NAME = '%2' AND "
                          "COALESCE(i.RDB$INDEX_TYPE, 0) = 0))")
        .arg(QString::fromLatin1(t.key).toUpper(), QString::fromLatin1(t.header).toUpper(),
             QString::fromLatin1(t.lines).toUpper());
}

QString nextHeaderStatement(int kind, bool from, bool before)
{
    QString sql = QStringLiteral("SELECT FIRST 1 h.{k} FROM {h} h WHERE h.{d} IS NOT NULL ");
    if (from)
        sql += QStringLiteral("AND h.{k} >= ? ");
    if (before)
        sql += QStringLiteral("AND h.{k} < ? ");
    sql += QStringLiteral("AND EXISTS (SELECT 1 FROM {l} l WHERE l.{k} = h.{k}) ORDER BY h.{k}");
    return headerSql(headerTable(kind), sql);
}

QString neighbourHeaderStatement(int kind, bool below, bool window)
{
    QString sql;
    if (window) // both sides in one pass: the lower window's edges, then the upper's
        sql = QStringLiteral("SELECT MAX(CASE WHEN h.{k} < ? THEN h.{k} END), MIN(CASE WHEN h.{k} > ? THEN h.{k} END) "
                             "FROM {h} h JOIN {l} l ON l.{k} = h.{k} WHERE ((h.{k} >= ? AND h.{k} < ?) OR "
                             "(h.{k} > ? AND h.{k} <= ?)) AND h.{d} IS NOT NULL");
    else if (below)
        sql = QStringLiteral("SELECT MAX(h.{k}) FROM {h} h JOIN {l} l ON l.{k} = h.{k} WHERE h.{k} < ? AND "
                             "h.{d} IS NOT NULL");
    else // the first above, through the key's order
        sql = QStringLiteral("SELECT FIRST 1 h.{k} FROM {h} h JOIN {l} l ON l.{k} = h.{k} WHERE h.{k} > ? AND "
                             "h.{d} IS NOT NULL ORDER BY h.{k}");
    return headerSql(headerTable(kind), sql);
}

QString anyHeaderWithLinesStatement(int kind, bool indexed)
{
    if (indexed)
        return nextHeaderStatement(kind, false, false);
    return headerSql(headerTable(kind),
                     QStringLiteral("SELECT FIRST 1 h.{k} FROM {h} h JOIN {l} l ON l.{k} = h.{k} WHERE h.{d} IS NOT NULL"));
}

QString linesWithoutHeaderStatement(int kind, bool above, bool below)
{
    const HeaderTable &t = headerTable(kind);
    const QString key = QLatin1String(t.key);
    QStringList range;
    if (above)
        range << key + QStringLiteral(" > ?");
    if (below)
        range << key + QStringLiteral(" < ?");
    const QString headers = range.isEmpty() ? QString() : QStringLiteral(" WHERE ") + range.join(QStringLiteral(" AND "));
    const QString lines = (QStringList{QLatin1String(t.lineCondition)} + range).join(QStringLiteral(" AND "));
    // Per key: whether a header has it (h), one without a date the read
    // would take (d), and the lines the read would take (n).
    return QStringLiteral("SELECT %1, CAST(x.%2 AS VARCHAR(20)), SUM(x.n), MAX(x.h) FROM (SELECT %2, 1 AS h, "
                          "IIF(%7, 1, 0) AS d, 0 AS n FROM %3%4 UNION ALL SELECT %2, 0, 0, 1 FROM %5 WHERE %6) x "
                          "GROUP BY x.%2 HAVING SUM(x.n) > 0 AND MAX(x.h) = MAX(x.d) ORDER BY x.%2")
        .arg(QString::number(t.kind), key, QLatin1String(t.header), headers, QLatin1String(t.lines), lines,
             QLatin1String(t.undated));
}

namespace {

// Whether the header's key has an ascending index and the lines' key one:
// then the neighbours are looked up by probes through them, whatever their
// statistics say. A file without them keeps to the joins, which the engine
// then runs as one pass over each table.
bool keysIndexed(Runner &fb, int kind, bool *indexed)
{
    const QString sql = keyIndexesStatement(kind);
    if (!fb.run(sql))
        return false;
    *indexed = fb.query().next() && fb.query().value(0).toInt() == 2;
    return fb.readWhole(sql);
}

// The neighbours through the indexes, for whole-number keys: above, the first
// header with lines past `last` as the primary key's index walks up to it;
// below, steps widening 64 times each find one below `first`, then halving
// the stretch between it and the last step finds the nearest. Each probe
// reads the headers it passes until one with lines, so their number stays
// bounded whatever the gap below the period and the engine's statistics.
bool probeNeighbours(Runner &fb, int kind, const QVariant &first, const QVariant &last, QVariant *lower,
                     QVariant *upper)
{
    const bool small = first.typeId() == QMetaType::Int;
    const qint64 minimum = small ? std::numeric_limits<int>::min() : std::numeric_limits<qint64>::min();
    const qint64 maximum = small ? std::numeric_limits<int>::max() : std::numeric_limits<qint64>::max();
    auto value = [small](qint64 v) { return small ? QVariant(int(v)) : QVariant(v); };
    QSqlQuery &q = fb.query();
    // The first header with lines from `from` on, below `before` when given.
    auto next = [&](qint64 from, std::optional<qint64> before, std::optional<qint64> *found) {
        found->reset();
        const QString sql = nextHeaderStatement(kind, true, before.has_value());
        QVariantList values{value(from)};
        if (before)
            values << value(*before);
        if (!fb.run(sql, values))
            return false;
        if (q.next() && !q.value(0).isNull())
            *found = q.value(0).toLongLong();
        return fb.readWhole(sql);
    };
    const qint64 from = first.toLongLong();
    const qint64 to = last.toLongLong();
    std::optional<qint64> found;
    if (to < maximum) {
        if (!next(to + 1, std::nullopt, &found))
            return false;
        if (found)
            *upper = value(*found);
    }
    // None in [hi, from); lo, once found, is one below hi.
    qint64 hi = from;
    std::optional<qint64> lo;
    for (quint64 width = 1; hi > minimum && !lo; width *= 64) {
        const bool toEnd = width > (quint64(1) << 56) || quint64(from) - quint64(minimum) <= width;
        const qint64 start = toEnd ? minimum : qint64(quint64(from) - width);
        if (!next(start, hi, &lo))
            return false;
        if (!lo)
            hi = start;
    }
    while (lo && quint64(hi) - quint64(*lo) > 1) {
        const qint64 mid = qint64(quint64(*lo) + (quint64(hi) - quint64(*lo)) / 2);
        if (!next(mid, hi, &found))
            return false;
        if (found)
            lo = found;
        else
            hi = mid;
    }
    if (lo)
        *lower = value(*lo);
    return true;
}

// The keys of the headers with lines next to the period's, below `first` and
// above `last`; null where there is none. Without the keys' indexes,
// whole-number keys are looked for in widening windows first, both sides in
// one statement, so that the engine reads a few keys, not all those on either
// side.
bool neighbourHeaders(Runner &fb, int kind, bool indexed, const QVariant &first, const QVariant &last,
                      QVariant *lower, QVariant *upper)
{
    *lower = QVariant();
    *upper = QVariant();
    const int type = first.typeId();
    const bool whole = (type == QMetaType::Int || type == QMetaType::LongLong) && last.typeId() == type;
    if (indexed && whole)
        return probeNeighbours(fb, kind, first, last, lower, upper);
    QSqlQuery &q = fb.query();
    auto take = [&](const QString &sql, const QVariantList &values, QVariant *a, QVariant *b) {
        if (!fb.run(sql, values))
            return false;
        if (q.next()) {
            if (a && !q.value(0).isNull())
                *a = q.value(0);
            if (b && !q.value(1).isNull())
                *b = q.value(1);
        }
        return fb.readWhole(sql);
    };
    bool lowest = false, highest = false; // a window reached the end of the keys' range
    if (whole) {
        const qint64 minimum = type == QMetaType::Int ? std::numeric_limits<int>::min() : std::numeric_limits<qint64>::min();
        const qint64 maximum = type == QMetaType::Int ? std::numeric_limits<int>::max() : std::numeric_limits<qint64>::max();
        const qint64 from = first.toLongLong();
        const qint64 to = last.toLongLong();
        auto value = [type](qint64 v) { return type == QMetaType::Int ? QVariant(int(v)) : QVariant(v); };
        for (qint64 width : {qint64(64), qint64(65536)}) {
            lowest = from < minimum + width;
            highest = to > maximum - width;
            const QVariantList values{first, last, value(lowest ? minimum : from - width), first, last,
                                      value(highest ? maximum : to + width)};
            if (!take(neighbourHeaderStatement(kind, true, true), values, lower, upper))
                return false;
            lowest = lowest || lower->isValid();
            highest = highest || upper->isValid();
            if (lowest && highest)
                return true;
        }
    }
    return (lowest || take(neighbourHeaderStatement(kind, true, false), {first}, lower, nullptr))
        && (highest || take(neighbourHeaderStatement(kind, false, false), {last}, upper, nullptr));
}

} // namespace

bool linesWithoutHeader(QSqlDatabase hostware, int kind, const QVariant &first, const QVariant &last,
                        QStringList *named, Failure *failure)
{
    Runner fb(hostware, failure);
    fb.query().setForwardOnly(true);
    QSqlQuery &q = fb.query();
    bool indexed = false;
    if (!keysIndexed(fb, kind, &indexed))
        return false;
    QVariant lower, upper;
    if (first.isNull()) {
        // No header with lines in the period: it answers for no key, unless
        // the file has none at all.
        const QString any = anyHeaderWithLinesStatement(kind, indexed);
        if (!fb.run(any))
            return false;
        const bool found = q.next();
        if (!fb.readWhole(any))
            return false;
        if (found)
            return true;
    } else if (!neighbourHeaders(fb, kind, indexed, first, last, &lower, &upper)) {
        return false;
    }
    QVariantList bounds;
    if (lower.isValid())
        bounds << lower;
    if (upper.isValid())
        bounds << upper;
    const QString sql = linesWithoutHeaderStatement(kind, lower.isValid(), upper.isValid());
    if (!fb.run(sql, bounds + bounds))
        return false;
    while (q.next()) {
        if (!named)
            continue;
        const bool undated = q.value(3).toInt() == 1;
        const QString text = kind == 2
            ? (undated ? tr("liniile de receptie cu fhonum %1 (%2) au antetul fara data in tabela arufho")
                       : tr("liniile de receptie cu fhonum %1 (%2) nu au antet in tabela arufho"))
            : (undated ? tr("liniile de vanzare cu szlnum %1 (%2) au ziua fara data in tabela venszl")
                       : tr("liniile de vanzare cu szlnum %1 (%2) nu au zi in tabela venszl"));
        *named << text.arg(q.value(1).toString(), q.value(2).toString());
    }
    return fb.readWhole(sql);
}

QString receiptKey(const QString &identifier, const QString &isoDate)
{
    return isoDate.left(4) + identifier.right(5);
}

bool parsePeriod(const QString &from, const QString &to, QDate *first, QDate *last)
{
    *first = QDate::fromString(from, Qt::ISODate);
    *last = QDate::fromString(to, Qt::ISODate);
    // fromString takes a longer text whose start is a date; the dialog writes exactly ten characters.
    return first->isValid() && last->isValid() && from.size() == 10 && to.size() == 10;
}

// ---- Read -------------------------------------------------------------------

QString listed(const QString &head, const QStringList &items)
{
    const int shown = 20;
    QString text = head;
    for (const QString &item : items.mid(0, shown))
        text += QStringLiteral("\n- ") + item;
    if (items.size() > shown)
        text += QLatin1Char('\n') + tr("si inca %1").arg(items.size() - shown);
    return text;
}

bool readPeriod(QSqlDatabase hostware, QSqlDatabase company, const QDate &first, const QDate &last, Failure *failure,
                const Progress &progress, QStringList *notices)
{
    if (notices)
        notices->clear();
    if (!schemaCurrent(company, failure))
        return false;
    // The company's rates first: each line is summed with the lines of its group at its own rate.
    QList<VatRate> rates;
    {
        Runner db(company, failure);
        if (!readRates(db, &rates))
            return false;
    }
    // Hostware is read whole, and checked, before the staging is touched.
    QList<HostwareLine> receiptLines;
    QList<HostwareLine> saleLines;
    {
        Runner fb(hostware, failure);
        fb.query().setForwardOnly(true);
        QSqlQuery &q = fb.query();
        // What the read would lose or count twice refuses it, named.
        QStringList missing;
        if (!fb.run(partnersStatement()))
            return false;
        // Codes compared as the engine compares them: trailing blanks aside.
        auto codeKey = [](const QVariant &code) {
            QString text = code.toString();
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            return text;
        };
        QHash<QString, QStringList> partners;
        while (q.next())
            if (!q.value(0).isNull())
                partners[codeKey(q.value(0))].append(q.value(1).toString());
        if (!fb.readWhole(partnersStatement()))
            return false;
        QSet<QString> named;
        // A line's amount, exactly; a text that is no number refuses the read,
        // naming the receipt or day (the statement goes to the log).
        auto amount = [&](int column, const QString &where, const QString &statement, Exact *out) {
            if (parseExact(q.value(column), out))
                return true;
            qWarning("Hostware: %s", qPrintable(statement));
            fb.fail(tr("%1: suma '%2' din Hostware nu este un numar. Nu s-a citit nimic.")
                        .arg(where, q.value(column).toString()));
            return false;
        };
        // The first and last key of the period's headers with lines.
        QVariantList receiptKeys, saleKeys;
        auto widen = [](QVariantList *keys, const QVariant &key) {
            if (keys->isEmpty()) {
                *keys = {key, key};
                return;
            }
            if (QVariant::compare(key, keys->at(0)) == QPartialOrdering::Less)
                (*keys)[0] = key;
            if (QVariant::compare(key, keys->at(1)) == QPartialOrdering::Greater)
                (*keys)[1] = key;
        };
        if (!fb.run(receiptsStatement(), {first, last}))
            return false;
        while (q.next()) {
            widen(&receiptKeys, q.value(9));
            if (q.value(10).toInt() != 1)
                continue;
            const QString identifier = q.value(0).toString();
            const QDate date = q.value(3).toDate();
            const QString key = receiptKey(identifier, date.toString(Qt::ISODate));
            const QString where = tr("Receptia %1 (%2 in Hostware)").arg(key, identifier);
            const QVariant code = q.value(4);
            const QStringList names = code.isNull() ? QStringList() : partners.value(codeKey(code));
            if (names.size() != 1) {
                const QString receipt = tr("receptia %1 (%2 in Hostware, din %3)")
                                            .arg(key, identifier, date.toString(Qt::ISODate));
                if (!named.contains(receipt))
                    missing << (names.isEmpty()
                                    ? tr("%1: codul de partener '%2' lipseste din tabela hotpar")
                                    : tr("%1: codul de partener '%2' apare de mai multe ori in tabela hotpar"))
                                   .arg(receipt, code.toString());
                named.insert(receipt);
                continue;
            }
            HostwareLine l;
            l.document = key;
            l.group = groupKey(q, {0, 6, 3, 4, 5, 7, 8});
            l.columns = {key, date, code.toString(), names.constFirst(), q.value(5).toString()};
            if (!amount(1, where, receiptsStatement(), &l.gross) || !amount(2, where, receiptsStatement(), &l.vat))
                return false;
            receiptLines.append(l);
        }
        if (!fb.readWhole(receiptsStatement()) || !fb.run(salesStatement(), {first, last}))
            return false;
        while (q.next()) {
            widen(&saleKeys, q.value(5));
            if (q.value(6).toInt() != 1)
                continue;
            const QDate day = q.value(0).toDate();
            const QString where = tr("Vanzarile din %1").arg(day.toString(Qt::ISODate));
            HostwareLine l;
            l.document = day.toString(Qt::ISODate);
            l.group = groupKey(q, {0, 4});
            l.columns = {day};
            if (!amount(1, where, salesStatement(), &l.gross) || !amount(2, where, salesStatement(), &l.vat)
                || !amount(3, where, salesStatement(), &l.consumption))
                return false;
            saleLines.append(l);
        }
        if (!fb.readWhole(salesStatement()))
            return false;
        if (!missing.isEmpty()) {
            fb.fail(listed(tr("Hostware are randuri pe care importul le-ar pierde sau le-ar dubla. Nu s-a citit nimic; "
                              "corectati-le in Hostware si cititi din nou:"),
                           missing));
            return false;
        }
        // Lines without their header, or of a header without a date, belong
        // to no receipt or day of any period: named, never read.
        for (int kind : {2, 3}) {
            const QVariantList &keys = kind == 2 ? receiptKeys : saleKeys;
            if (!linesWithoutHeader(hostware, kind, keys.value(0), keys.value(1), notices, failure))
                return false;
        }
    }
    assignRates(rates, &receiptLines);
    assignRates(rates, &saleLines);
    const LineSums receipts(rates, receiptLines);
    const LineSums sales(rates, saleLines);

    QuorlixDb::Transaction tx(company);
    if (!begin(tx, failure))
        return false;
    Runner db(company, failure, progress);
    if (!db.run(QStringLiteral("DELETE FROM import_hostware_receptii"))
        || !db.run(QStringLiteral("DELETE FROM import_hostware_vanzari")))
        return false;
    for (const StagedSum &r : receipts.sums()) {
        const QVariantList &c = r.columns;
        if (!db.run(QStringLiteral("INSERT INTO import_hostware_receptii (belyeg,total_cu_tva,total_tva,data_operatie,"
                                   "cod_partener,partener_hostware,partener_quorlix,numar_document,procent_tva,"
                                   "numar_linii) VALUES (?,?,?,?,?,?,'',?,NULLIF(?,''),?)"),
                    {c.at(0), centsText(roundToBan(r.gross)), centsText(roundToBan(r.vat)), c.at(1), c.at(2), c.at(3),
                     c.at(4), receipts.rateText(r), r.lines},
                    true))
            return false;
    }
    // An unmapped code keeps 0 and an empty name.
    if (!db.run(QStringLiteral("UPDATE import_hostware_receptii SET id_partener=COALESCE((SELECT id_partener_quorlix "
                               "FROM parteneri_hostware WHERE parteneri_hostware.id_partener_hostware="
                               "import_hostware_receptii.cod_partener),0)"))
        || !db.run(QStringLiteral("UPDATE import_hostware_receptii SET partener_quorlix=COALESCE((SELECT name_partener "
                                  "FROM gest_parteneri WHERE gest_parteneri.id_partener="
                                  "import_hostware_receptii.id_partener),'')")))
        return false;
    for (const StagedSum &d : sales.sums())
        if (!db.run(QStringLiteral("INSERT INTO import_hostware_vanzari (data_operatie,total_cu_tva,total_tva,"
                                   "total_consum,procent_tva,numar_linii) VALUES (?,?,?,?,NULLIF(?,''),?)"),
                    {d.columns.at(0), centsText(roundToBan(d.gross)), centsText(roundToBan(d.vat)),
                     centsText(roundToBan(d.consumption)), sales.rateText(d), d.lines},
                    true))
            return false;
    return commit(tx, failure);
}

// ---- Partner mapping -----------------------------------------------------------

bool stagedPartnerName(QSqlDatabase company, const QString &stagingId, QString *name, Failure *failure)
{
    Runner db(company, failure);
    return db.lastValue(QStringLiteral("SELECT partener_hostware FROM import_hostware_receptii "
                                       "WHERE id_hostware_receptii=? ORDER BY id_hostware_receptii"),
                        {stagingId}, name);
}

bool mapPartner(QSqlDatabase company, const QString &stagingId, const QString &partnerName, Failure *failure,
                bool allRows)
{
    QuorlixDb::Transaction tx(company);
    if (!begin(tx, failure))
        return false;
    Runner db(company, failure);
    QString code;
    QString partnerId;
    if (!db.lastValue(QStringLiteral("SELECT cod_partener FROM import_hostware_receptii WHERE id_hostware_receptii=?"),
                      {stagingId}, &code)
        || !db.lastValue(QStringLiteral("SELECT id_partener FROM gest_parteneri WHERE name_partener=? "
                                        "ORDER BY id_partener"),
                         {partnerName}, &partnerId))
        return false;
    if (partnerId.isEmpty()) {
        db.fail(QCoreApplication::translate("QParteneriLineEdit", "Acest partener nu este definit"));
        return false;
    }
    // One mapping per Hostware code: a new code is added, a known one takes
    // the new partner. An empty code is no code: only its own row changes.
    if (!code.isEmpty()
        && (!db.run(QStringLiteral("INSERT IGNORE INTO parteneri_hostware (id_partener_quorlix, id_partener_hostware) "
                                   "VALUES (?,?)"),
                    {partnerId, code})
            || !db.run(QStringLiteral("UPDATE parteneri_hostware SET id_partener_quorlix=? WHERE id_partener_hostware=?"),
                       {partnerId, code})))
        return false;
    const QString fromMapping = QStringLiteral(
        "UPDATE import_hostware_receptii SET id_partener=COALESCE((SELECT id_partener_quorlix FROM parteneri_hostware "
        "WHERE parteneri_hostware.id_partener_hostware=import_hostware_receptii.cod_partener),0) ");
    const QString name = QStringLiteral(
        "UPDATE import_hostware_receptii SET partener_quorlix=COALESCE((SELECT name_partener FROM gest_parteneri WHERE "
        "gest_parteneri.id_partener=import_hostware_receptii.id_partener),'') ");
    const QString thisRow = QStringLiteral("WHERE id_hostware_receptii=?");
    bool ok = code.isEmpty()
        ? db.run(QStringLiteral("UPDATE import_hostware_receptii SET id_partener=? ") + thisRow, {partnerId, stagingId})
        : db.run(fromMapping + thisRow, {stagingId});
    if (allRows)
        ok = ok && db.run(fromMapping + QStringLiteral("WHERE cod_partener<>''")) && db.run(name);
    else
        ok = ok && db.run(name + thisRow, {stagingId});
    return ok && commit(tx, failure);
}

// ---- Posting -------------------------------------------------------------------

bool unmappedPartners(QSqlDatabase company, QStringList *names, Failure *failure)
{
    names->clear();
    Runner db(company, failure);
    if (!db.run(QStringLiteral("SELECT DISTINCT partener_hostware FROM import_hostware_receptii WHERE id_partener=0")))
        return false;
    while (db.query().next())
        names->append(db.query().value(0).toString());
    return true;
}

namespace {

// The staged rows of one rate within a receipt or a day, summed.
struct RatePart {
    int rate = 0; // index into the rates
    qint64 gross = 0;
    qint64 vat = 0;
};

// One receipt key or one day, its staged rows summed per VAT rate.
struct Staged {
    QString key;     // receipt key, or the day as yyyy-MM-dd
    QDate date;
    QString partner; // receipts: company partner id
    QString partnerName;
    QString number;  // receipts: the supplier's document number
    QString docId;   // receipts: the document of an earlier import it is posted over
    QList<RatePart> parts;
    qint64 gross = 0;
    qint64 vat = 0;
};

class Posting
{
    Q_DECLARE_TR_FUNCTIONS(QuorlixHostware::Posting)

public:
    Posting(QSqlDatabase db, Failure *failure, const Progress &progress) : m_db(db, failure, progress) {}

    bool run();

private:
    bool readStaged();
    bool findEarlier(Staged *r);
    bool addRow(Staged *s, const QSqlQuery &q, int column, const QString &where);
    bool vatAccounts(const QList<Staged> &list, bool deductible);
    bool accountId(const QString &account, QString *id);
    bool postReceipt(const Staged &r);
    bool postDay(const Staged &d);
    bool entry(const QString &docId, const Staged &s, const QString &explanationSql, const QVariantList &values,
               QString *rowId);
    bool clearEntry(const QString &docId, QString *rowId);
    bool line(const QString &rowId, const QString &account, int side, qint64 cents, const QDate &date);
    bool entryLines(const QString &rowId, const Staged &s, const QString &party, int partySide,
                    const QString &netAccount, bool deductible);

    Runner m_db;
    QList<VatRate> m_rates;
    QList<Staged> m_receipts;
    QList<Staged> m_days;
    QString m_supplier, m_goods, m_customer, m_revenue;
};

// A staged row (gross, VAT, rate, lines at `column` onwards) added to its
// receipt or day at the rate its lines were read at, while that rate still fits.
bool Posting::addRow(Staged *s, const QSqlQuery &q, int column, const QString &where)
{
    const qint64 gross = cents(q.value(column));
    const qint64 vat = cents(q.value(column + 1));
    const QVariant stagedRate = q.value(column + 2);
    int preferred = -1;
    if (!stagedRate.isNull())
        for (int i = 0; i < m_rates.size(); ++i)
            if (m_rates.at(i).hundredths == cents(stagedRate))
                preferred = i;
    const int rate = rateOf(m_rates, gross, vat, q.value(column + 3).toLongLong(), preferred);
    if (rate < 0) {
        m_db.fail(tr("%1: TVA %2 la valoarea fara TVA %3 nu corespunde niciunei cote din tabela cotelor TVA. "
                     "Nu s-a inregistrat nimic.")
                      .arg(where, centsText(vat), centsText(gross - vat)));
        return false;
    }
    auto part = std::find_if(s->parts.begin(), s->parts.end(), [rate](const RatePart &p) { return p.rate == rate; });
    if (part == s->parts.end()) {
        s->parts.append({rate, 0, 0});
        part = s->parts.end() - 1;
    }
    part->gross += gross;
    part->vat += vat;
    s->gross += gross;
    s->vat += vat;
    return true;
}

bool Posting::readStaged()
{
    // The rows of one key (one per Hostware VAT group and rate) are one receipt
    // of one partner, date and number.
    if (!m_db.run(QStringLiteral("SELECT belyeg, data_operatie, id_partener, numar_document, total_cu_tva, total_tva, "
                                 "procent_tva, numar_linii, partener_quorlix FROM import_hostware_receptii "
                                 "ORDER BY id_hostware_receptii")))
        return false;
    QSqlQuery &q = m_db.query();
    QHash<QString, int> receiptAt;
    while (q.next()) {
        const QString key = q.value(0).toString();
        const QDate date = q.value(1).toDate();
        const QString partner = q.value(2).toString();
        const QString number = q.value(3).toString();
        auto found = receiptAt.constFind(key);
        if (found == receiptAt.constEnd()) {
            Staged s;
            s.key = key;
            s.date = date;
            s.partner = partner;
            s.partnerName = q.value(8).toString();
            s.number = number;
            found = receiptAt.insert(key, int(m_receipts.size()));
            m_receipts.append(s);
        }
        Staged &s = m_receipts[*found];
        const QString where = tr("Receptia %1").arg(key);
        if (s.date != date || s.partner != partner || s.number != number) {
            m_db.fail(tr("%1 are randuri cu parteneri, date sau numere de document diferite. Nu s-a inregistrat nimic.")
                          .arg(where));
            return false;
        }
        if (!addRow(&s, q, 4, where))
            return false;
    }
    // Several rows of one day (per Hostware sales partner and rate) are one day.
    if (!m_db.run(QStringLiteral("SELECT data_operatie, total_cu_tva, total_tva, procent_tva, numar_linii "
                                 "FROM import_hostware_vanzari ORDER BY id_hostware_vanzari")))
        return false;
    QHash<QString, int> dayAt;
    while (q.next()) {
        const QString day = q.value(0).toDate().toString(Qt::ISODate);
        auto found = dayAt.constFind(day);
        if (found == dayAt.constEnd()) {
            Staged s;
            s.key = day;
            s.date = q.value(0).toDate();
            found = dayAt.insert(day, int(m_days.size()));
            m_days.append(s);
        }
        if (!addRow(&m_days[*found], q, 1, tr("Vanzarile din %1").arg(day)))
            return false;
    }
    return true;
}

bool Posting::accountId(const QString &account, QString *id)
{
    const QString sql = QStringLiteral("SELECT id_account FROM quorlix_plan_cont WHERE value_account=?");
    if (!m_db.lastValue(sql, {account}, id))
        return false;
    if (!id->isEmpty())
        return true;
    m_db.fail(tr("Contul %1 nu exista in planul de conturi").arg(account),
              QuorlixDb::shownStatement(QSqlDatabase(), sql, {account}));
    return false;
}

// The VAT accounts of the rates `list` posts VAT at, looked up once; a rate
// without its account refuses.
bool Posting::vatAccounts(const QList<Staged> &list, bool deductible)
{
    QSet<int> used;
    for (const Staged &s : list)
        for (const RatePart &p : s.parts)
            if (p.vat != 0)
                used.insert(p.rate);
    for (int i : std::as_const(used)) {
        VatRate &rate = m_rates[i];
        QString &account = deductible ? rate.deductible : rate.collected;
        if (account.isEmpty()) {
            m_db.fail(deductible
                          ? tr("Cota TVA %1% nu are cont de TVA deductibila in tabela cotelor TVA").arg(rate.text)
                          : tr("Cota TVA %1% nu are cont de TVA colectata in tabela cotelor TVA").arg(rate.text));
            return false;
        }
        QString id;
        if (!accountId(account, &id))
            return false;
        account = id;
    }
    return true;
}

// The accounting row of a document posted before, its lines removed; `rowId`
// stays empty when the document has none.
bool Posting::clearEntry(const QString &docId, QString *rowId)
{
    return m_db.lastValue(QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE id_arhiva_doc=? "
                                         "ORDER BY id_centr_row"),
                          {docId}, rowId)
        && (rowId->isEmpty()
            || m_db.run(QStringLiteral("DELETE FROM quorlix_centr_cont WHERE id_centr_row=?"), {*rowId}, true));
}

bool Posting::line(const QString &rowId, const QString &account, int side, qint64 cents, const QDate &date)
{
    return m_db.run(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row,id_account,debit_credit,suma,suma_euro,"
                                   "date_centr_cont) VALUES (?,?,?,?,0,?)"),
                    {rowId, account, side, centsText(cents), date}, true);
}

// The partner's line for the gross on `partySide`, the net on the other side,
// and beside it the VAT of each rate on that rate's deductible (receipts) or
// collected (days) account; a rate without VAT takes no line.
bool Posting::entryLines(const QString &rowId, const Staged &s, const QString &party, int partySide,
                         const QString &netAccount, bool deductible)
{
    if (!line(rowId, party, partySide, s.gross, s.date) || !line(rowId, netAccount, 1 - partySide, s.gross - s.vat, s.date))
        return false;
    for (const RatePart &p : s.parts) {
        const VatRate &rate = m_rates.at(p.rate);
        if (p.vat != 0 && !line(rowId, deductible ? rate.deductible : rate.collected, 1 - partySide, p.vat, s.date))
            return false;
    }
    return true;
}

// The document's accounting row in the centraliser of its type.
bool Posting::entry(const QString &docId, const Staged &s, const QString &explanationSql, const QVariantList &values,
                    QString *rowId)
{
    return m_db.run(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc,id_arhiva_doc,date_operation,explication,"
                                   "doc_number,generated_class) VALUES ((SELECT id_centr_1 FROM gest_documente,"
                                   "gest_arhiva_doc WHERE gest_documente.id_document=gest_arhiva_doc.id_document AND "
                                   "gest_arhiva_doc.id_arhiva_doc=?),?,?,")
                        + explanationSql + QStringLiteral(",8)"),
                    QVariantList{docId, docId, s.date} + values, true)
        && m_db.insertId(rowId);
}

// The receipt document that holds the key, when it is this receipt read again
// (the same supplier and date): the receipt is posted over it. A document of
// another supplier or date is another receipt whose key came round again; the
// run is refused before anything is written.
bool Posting::findEarlier(Staged *r)
{
    if (!m_db.run(QStringLiteral("SELECT d.id_arhiva_doc, d.id_partener, d.date_operation, d.doc_aux_number, "
                                 "d.doc_number, p.name_partener FROM gest_arhiva_doc d LEFT JOIN gest_parteneri p ON "
                                 "p.id_partener=d.id_partener WHERE d.doc_number=? AND d.id_document=23 AND "
                                 "d.anulat!='A' ORDER BY d.id_arhiva_doc"),
                  {r->key}))
        return false;
    QSqlQuery &q = m_db.query();
    QSqlRecord earlier;
    while (q.next())
        earlier = q.record();
    r->docId.clear();
    if (earlier.isEmpty())
        return true;
    const QDate date = earlier.value(2).toDate();
    if (earlier.value(1).toString() == r->partner && date == r->date) {
        r->docId = earlier.value(0).toString();
        return true;
    }
    // As its accounting row names it: the supplier's number and the key.
    const QString aux = earlier.value(3).toString();
    const QString key = earlier.value(4).toString();
    const QString number = aux.isEmpty() ? key : aux + QLatin1Char('/') + key;
    m_db.fail(tr("Receptia %1 (furnizor %2, din %3) are cheia documentului %4 din %5, furnizor %6, inregistrat "
                 "la un import anterior. Nu s-a inregistrat nimic. Pentru a inregistra receptia noua, anulati "
                 "intai documentul anterior.")
                  .arg(r->key, r->partnerName, r->date.toString(Qt::ISODate), number, date.toString(Qt::ISODate),
                       earlier.value(5).toString()));
    return false;
}

bool Posting::postReceipt(const Staged &r)
{
    QString docId = r.docId;
    QString rowId;
    if (docId.isEmpty()) {
        if (!m_db.run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document,id_partener,id_person,doc_number,"
                                     "doc_aux_number,date_operation,date_expiration,masina) VALUES "
                                     "(23,?,5,?,?,?,DATE_ADD(?, INTERVAL 30 DAY),'')"),
                      {r.partner, r.key, r.number, r.date, r.date}, true)
            || !m_db.insertId(&docId)
            || !m_db.run(QStringLiteral("INSERT INTO gest_furnizori (id_partener,id_arhiva_doc,total) VALUES (?,?,?)"),
                         {r.partner, docId, centsText(r.gross)}))
            return false;
    } else {
        if (!m_db.run(QStringLiteral("DELETE FROM gest_arhiva_row WHERE id_arhiva_doc=?"), {docId}, true)
            || !m_db.run(QStringLiteral("UPDATE gest_furnizori SET total=? WHERE id_arhiva_doc=?"),
                         {centsText(r.gross), docId}, true)
            || !clearEntry(docId, &rowId))
            return false;
    }
    // One row per rate: the VAT journals read the rate from the rows.
    for (const RatePart &p : r.parts)
        if (!m_db.run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc,id_store,id_group,id_articol,id_stoc,"
                                     "id_stoc_pret,cantitate,pret_intrare,pret_euro,procent_tva,valoare_tva) VALUES (?,"
                                     "(SELECT id_store FROM gest_magazii WHERE code_store='001'),(SELECT id_group FROM "
                                     "gest_grupe WHERE code_group='001'),(SELECT id_articol FROM gest_articole WHERE "
                                     "id_group=10 ORDER BY id_articol LIMIT 1),0,0,1,?,0,?,?)"),
                      {docId, centsText(p.gross - p.vat), m_rates.at(p.rate).text, centsText(p.vat)}, true))
            return false;
    // A document without its accounting row gets one as a new document does.
    if (rowId.isEmpty()
        && !entry(docId, r,
                  QStringLiteral("(SELECT concat(name_partener,' ', cod_fiscal) FROM gest_parteneri, gest_arhiva_doc "
                                 "WHERE gest_parteneri.id_partener=gest_arhiva_doc.id_partener AND "
                                 "gest_arhiva_doc.id_arhiva_doc=?),(SELECT concat(doc_aux_number,'/',doc_number) FROM "
                                 "gest_arhiva_doc WHERE id_arhiva_doc=?)"),
                  {docId, docId}, &rowId))
        return false;
    return entryLines(rowId, r, m_supplier, 1, m_goods, true);
}

bool Posting::postDay(const Staged &d)
{
    QString docId;
    if (!m_db.lastValue(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_document=24 AND "
                                       "date_operation=? AND anulat!='A' ORDER BY id_arhiva_doc"),
                        {d.date}, &docId))
        return false;
    const QString partner = QStringLiteral("(SELECT id_partener FROM gest_parteneri WHERE name_partener='Vanzari cantina')");
    QString rowId;
    if (docId.isEmpty()) {
        const QString person = QStringLiteral("(SELECT id_person FROM gest_persoane WHERE name_person='Ulra')");
        if (!m_db.run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document,id_partener,id_person,id_intocmit,"
                                     "doc_number,doc_aux_number,date_operation,date_expiration,masina,accize) VALUES "
                                     "(24,%1,%2,%2,?,'',?,?,'','')")
                          .arg(partner, person),
                      {QStringLiteral("VZ-") + d.key, d.date, d.date}, true)
            || !m_db.insertId(&docId)
            || !m_db.run(QStringLiteral("INSERT INTO gest_clienti (id_partener,id_arhiva_doc,total) VALUES (%1,?,?)")
                             .arg(partner),
                         {docId, centsText(d.gross)}, true))
            return false;
    } else {
        if (!m_db.run(QStringLiteral("DELETE FROM gest_arhiva_row WHERE id_arhiva_doc=?"), {docId}, true)
            || !m_db.run(QStringLiteral("UPDATE gest_clienti SET total=? WHERE id_arhiva_doc=?"),
                         {centsText(d.gross), docId}, true)
            || !clearEntry(docId, &rowId))
            return false;
    }
    for (const RatePart &p : d.parts) {
        const QString net = centsText(p.gross - p.vat);
        if (!m_db.run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc,id_store,id_group,id_articol,"
                                     "id_stoc,id_stoc_pret,cantitate,pret_intrare,pret_vanzare,pret_euro,procent_tva,"
                                     "valoare_tva,lot) VALUES (?,1,(SELECT id_group FROM gest_grupe WHERE "
                                     "code_group='707.3_19'),(SELECT id_articol FROM gest_articole WHERE "
                                     "name_articol='Vanzari cantina'),0,0,1,?,?,0,?,?,'0')"),
                      {docId, net, net, m_rates.at(p.rate).text, centsText(p.vat)}, true))
            return false;
    }
    if (rowId.isEmpty()
        && !entry(docId, d,
                  QStringLiteral("'Vanzari Cantina',(SELECT doc_number FROM gest_arhiva_doc WHERE id_arhiva_doc=?)"),
                  {docId}, &rowId))
        return false;
    return entryLines(rowId, d, m_customer, 0, m_revenue, false);
}

bool Posting::run()
{
    // Every row's rate is known, and every account found, before the first write.
    if (!readRates(m_db, &m_rates) || !readStaged())
        return false;
    QString supplierAccount;
    QString customerAccount;
    if (!m_receipts.isEmpty()
        && (!m_db.lastValue(QStringLiteral("SELECT cont_furnizor FROM gest_config"), {}, &supplierAccount)
            || !accountId(supplierAccount, &m_supplier) || !accountId(QStringLiteral("371.14"), &m_goods)
            || !vatAccounts(m_receipts, true)))
        return false;
    if (!m_days.isEmpty()
        && (!m_db.lastValue(QStringLiteral("SELECT cont_client FROM gest_config"), {}, &customerAccount)
            || !accountId(customerAccount, &m_customer) || !accountId(QStringLiteral("707.3"), &m_revenue)
            || !vatAccounts(m_days, false)))
        return false;
    for (Staged &r : m_receipts)
        if (!findEarlier(&r))
            return false;
    for (const Staged &r : std::as_const(m_receipts))
        if (!postReceipt(r))
            return false;
    for (const Staged &d : std::as_const(m_days))
        if (!postDay(d))
            return false;
    return m_db.run(QStringLiteral("DELETE FROM import_hostware_receptii"))
        && m_db.run(QStringLiteral("DELETE FROM import_hostware_vanzari"));
}

} // namespace

bool post(QSqlDatabase company, QStringList *unmapped, Failure *failure, const Progress &progress)
{
    unmapped->clear();
    if (!schemaCurrent(company, failure))
        return false;
    QuorlixDb::Transaction tx(company);
    if (!begin(tx, failure))
        return false;
    if (!unmappedPartners(company, unmapped, failure) || !unmapped->isEmpty())
        return false;
    Posting posting(company, failure, progress);
    return posting.run() && commit(tx, failure);
}

// ---- Password -------------------------------------------------------------------

QString passwordAccount() { return QStringLiteral("importhostware/password"); }

QString defaultPassword() { return QStringLiteral("plumbfern"); }

QString loadPassword()
{
    QString password;
    if (QuorlixKeyring::readPassword(passwordAccount(), &password))
        return password;
    return defaultPassword();
}

bool savePassword(const QString &password, QString *error)
{
    return QuorlixKeyring::writePassword(passwordAccount(), password, error);
}

} // namespace QuorlixHostware
