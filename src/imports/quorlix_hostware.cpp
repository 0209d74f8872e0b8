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
        *failure = {outdated, QString()};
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

// An amount as Hostware or the staging gives it, in bani; NULL is 0, as
// Hostware's own sums take it. False for a text that is no amount.
bool toCents(const QVariant &value, qint64 *cents)
{
    *cents = 0;
    if (value.isNull())
        return true;
    qint64 milli = 0;
    if (!QuorlixAmounts::parse(value.toString().trimmed(), &milli))
        return false;
    *cents = milli / 10;
    return true;
}

// A staged amount (the server's own decimal text).
qint64 cents(const QVariant &value)
{
    qint64 c = 0;
    toCents(value, &c);
    return c;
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

// The rate of `lines` Hostware lines of one rate summed to `gross` and `vat`.
// Hostware rounds each line's VAT to the ban: a rate fits when its VAT on the
// net lies within half a ban a line, plus what a VAT worked back from a gross
// adds (the rate's share of that half ban). A line without VAT is at 0 %.
// `preferred` (the rate the lines were read at) wins when it fits; among
// several that fit, a rate in force comes first, then the higher one.
// -1 when none fits.
int rateOf(const QList<VatRate> &rates, qint64 gross, qint64 vat, qint64 lines, int preferred = -1)
{
    if (vat == 0)
        for (int i = 0; i < rates.size(); ++i)
            if (rates.at(i).hundredths == 0)
                return i;
    const __int128 net = gross - vat;
    auto fits = [&](const VatRate &r) {
        // |net × rate − vat| in bani times 10,000, doubled, against the lines' rounding.
        __int128 gap = net * r.hundredths - __int128(vat) * 10000;
        if (gap < 0)
            gap = -gap;
        return 2 * gap <= __int128(std::max<qint64>(lines, 1)) * (10000 + r.hundredths);
    };
    if (preferred >= 0 && preferred < rates.size() && fits(rates.at(preferred)))
        return preferred;
    int best = -1;
    for (int i = 0; i < rates.size(); ++i) {
        const VatRate &r = rates.at(i);
        if (!fits(r))
            continue;
        if (best < 0 || (r.inForce && !rates.at(best).inForce)
            || (r.inForce == rates.at(best).inForce && r.hundredths > rates.at(best).hundredths))
            best = i;
    }
    return best;
}

// Hostware lines summed per group of the staging row and per rate, in the
// order the groups first come; a line that fits no rate stays a row of its own
// (no rate), so that the posting can name its figures.
struct StagedSum {
    QVariantList columns; // the staging row's own columns before the amounts' pair
    qint64 gross = 0;
    qint64 vat = 0;
    qint64 consumption = 0;
    qint64 lines = 0;
    int rate = -1;
};

class LineSums
{
public:
    explicit LineSums(const QList<VatRate> &rates) : m_rates(rates) {}

    void add(const QString &group, const QVariantList &columns, qint64 gross, qint64 vat, qint64 consumption = 0)
    {
        const int rate = rateOf(m_rates, gross, vat, 1);
        const QString key = group + QLatin1Char('\x1f') + QString::number(rate);
        int at = rate < 0 ? -1 : m_at.value(key, -1);
        if (at < 0) {
            at = int(m_sums.size());
            m_sums.append({columns, 0, 0, 0, 0, rate});
            if (rate >= 0)
                m_at.insert(key, at);
        }
        StagedSum &sum = m_sums[at];
        sum.gross += gross;
        sum.vat += vat;
        sum.consumption += consumption;
        ++sum.lines;
    }

    const QList<StagedSum> &sums() const { return m_sums; }
    // The staged rate: the rate's text, empty (staged as NULL) for a line that fits none.
    QString rateText(const StagedSum &sum) const { return sum.rate < 0 ? QString() : m_rates.at(sum.rate).text; }

private:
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
QString receiptsStatement()
{
    return QStringLiteral(
        "SELECT arufho.belyeg, CAST(arutho.thobru AS VARCHAR(32)), CAST(arutho.thoafa AS VARCHAR(32)), "
        "arufho.mozdat, arufho.parkod, arufho.bizsza, hotpar.parnev, arufho.uzekod, arufho.moznum, arutho.afanum "
        "FROM arufho, arutho, hotpar WHERE arufho.fhonum=arutho.fhonum AND hotpar.parkod=arufho.parkod AND "
        "arufho.mozdat between ? and ? AND arufho.moznum IN (1,2,6,88) AND arufho.stafej='N' AND "
        "arutho.stakod='N' ORDER BY arufho.belyeg, arufho.uzekod, arufho.mozdat, arufho.parkod, arufho.bizsza, "
        "arufho.moznum, arutho.afanum, hotpar.parnev");
}

QString salesStatement()
{
    return QStringLiteral(
        "SELECT venszl.tarnap, CAST(venszt.osszeg AS VARCHAR(32)), CAST(venszt.oszafa AS VARCHAR(32)), "
        "CAST(venszt.nyeert AS VARCHAR(32)), venszl.parkod FROM venszl, venszt "
        "WHERE venszl.szlnum = venszt.szlnum AND venszl.tarnap between ? and ? AND venszt.tipusa = 'K' "
        "ORDER BY venszl.tarnap, venszl.parkod");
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

bool readPeriod(QSqlDatabase hostware, QSqlDatabase company, const QDate &first, const QDate &last, Failure *failure,
                const Progress &progress)
{
    if (!schemaCurrent(company, failure))
        return false;
    // The company's rates first: each line is summed with the lines of its group at its own rate.
    QList<VatRate> rates;
    {
        Runner db(company, failure);
        if (!readRates(db, &rates))
            return false;
    }
    // Both Hostware statements are read whole before the staging is touched.
    LineSums receipts(rates);
    LineSums sales(rates);
    {
        Runner fb(hostware, failure);
        fb.query().setForwardOnly(true);
        if (!fb.run(receiptsStatement(), {first, last}))
            return false;
        QSqlQuery &q = fb.query();
        // A line's amounts, in bani; an amount that is no number refuses the read.
        qint64 amount[3] = {0, 0, 0};
        auto amounts = [&](int from, int count, const QString &statement) {
            for (int i = 0; i < count; ++i)
                if (!toCents(q.value(from + i), &amount[i])) {
                    fb.fail(tr("Suma %1 din Hostware nu este un numar").arg(q.value(from + i).toString()),
                            statement);
                    return false;
                }
            return true;
        };
        while (q.next()) {
            if (!amounts(1, 2, receiptsStatement()))
                return false;
            const QDate date = q.value(3).toDate();
            const QString isoDate = date.toString(Qt::ISODate);
            receipts.add(groupKey(q, {0, 7, 3, 4, 5, 8, 9, 6}),
                         {receiptKey(q.value(0).toString(), isoDate), date, q.value(4).toString(), q.value(6).toString(),
                          q.value(5).toString()},
                         amount[0], amount[1]);
        }
        if (q.lastError().isValid()) {
            fb.fail(q.lastError().text(), receiptsStatement());
            return false;
        }
        if (!fb.run(salesStatement(), {first, last}))
            return false;
        while (q.next()) {
            if (!amounts(1, 3, salesStatement()))
                return false;
            sales.add(groupKey(q, {0, 4}), {q.value(0).toDate()}, amount[0], amount[1], amount[2]);
        }
        if (q.lastError().isValid()) {
            fb.fail(q.lastError().text(), salesStatement());
            return false;
        }
    }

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
                    {c.at(0), centsText(r.gross), centsText(r.vat), c.at(1), c.at(2), c.at(3), c.at(4),
                     receipts.rateText(r), r.lines},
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
                    {d.columns.at(0), centsText(d.gross), centsText(d.vat), centsText(d.consumption),
                     sales.rateText(d), d.lines},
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
    QString number;  // receipts: the supplier's document number
    QList<RatePart> parts;
    qint64 gross = 0;
    qint64 vat = 0;
};

class Posting
{
public:
    Posting(QSqlDatabase db, Failure *failure, const Progress &progress) : m_db(db, failure, progress) {}

    bool run();

private:
    bool readStaged();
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
                                 "procent_tva, numar_linii FROM import_hostware_receptii ORDER BY id_hostware_receptii")))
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

bool Posting::postReceipt(const Staged &r)
{
    QString docId;
    if (!m_db.lastValue(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number=? AND id_document=23 "
                                       "AND anulat!='A' ORDER BY id_arhiva_doc"),
                        {r.key}, &docId))
        return false;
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
