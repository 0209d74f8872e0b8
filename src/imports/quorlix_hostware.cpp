#include "quorlix_hostware.h"

#include "quorlix_db.h"
#include "quorlix_keyring.h"
#include "quorlix_statement_runner.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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

QString receiptsStatement()
{
    return QStringLiteral(
        "SELECT arufho.belyeg ,sum(arutho.thobru), sum(arutho.thoafa), arufho.mozdat, arufho.parkod, arufho.bizsza, "
        "hotpar.parnev FROM arufho, arutho, hotpar WHERE arufho.fhonum=arutho.fhonum AND "
        "hotpar.parkod=arufho.parkod AND arufho.mozdat between ? and ? AND arufho.moznum IN (1,2,6,88) AND "
        "arufho.stafej='N' AND arutho.stakod='N' GROUP BY arufho.belyeg, arufho.uzekod, arufho.mozdat, "
        "arufho.parkod, arufho.bizsza, arufho.moznum, arutho.afanum, hotpar.parnev ");
}

QString salesStatement()
{
    return QStringLiteral(
        "SELECT venszl.tarnap, sum(venszt.osszeg) as brutto, sum(venszt.oszafa) as afa, sum(venszt.nyeert) as nyers "
        "FROM venszl, venszt WHERE venszl.szlnum = venszt.szlnum AND venszl.tarnap between ? and ? AND "
        "venszt.tipusa = 'K' GROUP BY venszl.tarnap, venszl.parkod ");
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
    // Both Hostware statements are read whole before the staging is touched.
    QList<QVariantList> receipts;
    QList<QVariantList> sales;
    {
        Runner fb(hostware, failure);
        fb.query().setForwardOnly(true);
        if (!fb.run(receiptsStatement(), {first, last}))
            return false;
        QSqlQuery &q = fb.query();
        while (q.next()) {
            const QDate date = q.value(3).toDate();
            const QString isoDate = date.toString(Qt::ISODate);
            receipts.append({receiptKey(q.value(0).toString(), isoDate), q.value(1).toString(), q.value(2).toString(),
                             date, q.value(4).toString(), q.value(6).toString(), q.value(5).toString()});
        }
        if (q.lastError().isValid()) {
            fb.fail(q.lastError().text(), receiptsStatement());
            return false;
        }
        if (!fb.run(salesStatement(), {first, last}))
            return false;
        while (q.next())
            sales.append({q.value(0).toDate(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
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
    for (const QVariantList &r : std::as_const(receipts))
        if (!db.run(QStringLiteral("INSERT INTO import_hostware_receptii (belyeg,total_cu_tva,total_tva,data_operatie,"
                                   "cod_partener,partener_hostware,partener_quorlix,numar_document) "
                                   "VALUES (?,?,?,?,?,?,'',?)"),
                    r, true))
            return false;
    // An unmapped code keeps 0 and an empty name.
    if (!db.run(QStringLiteral("UPDATE import_hostware_receptii SET id_partener=COALESCE((SELECT id_partener_quorlix "
                               "FROM parteneri_hostware WHERE parteneri_hostware.id_partener_hostware="
                               "import_hostware_receptii.cod_partener),0)"))
        || !db.run(QStringLiteral("UPDATE import_hostware_receptii SET partener_quorlix=COALESCE((SELECT name_partener "
                                  "FROM gest_parteneri WHERE gest_parteneri.id_partener="
                                  "import_hostware_receptii.id_partener),'')")))
        return false;
    for (const QVariantList &s : std::as_const(sales))
        if (!db.run(QStringLiteral("INSERT INTO import_hostware_vanzari (data_operatie,total_cu_tva,total_tva,"
                                   "total_consum) VALUES (?,?,?,?)"),
                    s, true))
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

// One receipt key or one day, its staged rows summed.
struct Staged {
    QString key;     // receipt key, or the day as yyyy-MM-dd
    QString gross;   // with VAT
    QString vat;
    QString net;     // gross - vat, by the server
    bool hasVat = false;
    QDate date;
    QString partner; // receipts: company partner id
    QString number;  // receipts: the supplier's document number
};

struct VatRate {
    QString rate;
    QString account; // the account id of the rate's deductible or collected VAT
};

class Posting
{
public:
    Posting(QSqlDatabase db, Failure *failure, const Progress &progress) : m_db(db, failure, progress) {}

    bool run();

private:
    bool readStaged();
    bool accountId(const QString &account, QString *id);
    bool vatRate(const char *code, const char *column, VatRate *rate);
    bool postReceipt(const Staged &r);
    bool postDay(const Staged &d);
    bool entry(const QString &docId, const Staged &s, const QString &explanationSql, const QVariantList &values,
               QString *rowId);
    bool clearEntry(const QString &docId, QString *rowId);
    bool line(const QString &rowId, const QString &account, int side, const QString &amount, const QDate &date);

    Runner m_db;
    QList<Staged> m_receipts;
    QList<Staged> m_days;
    QString m_supplier, m_goods, m_customer, m_revenue;
    VatRate m_deductible, m_deductibleNone, m_collected;
};

bool Posting::readStaged()
{
    // The rows of one key (one per Hostware VAT group) are one receipt; the
    // first staged row gives its partner, date and number.
    if (!m_db.run(QStringLiteral(
            "SELECT r.belyeg, s.gross, s.vat, s.gross-s.vat, s.vat<>0, r.data_operatie, r.id_partener, "
            "r.numar_document FROM import_hostware_receptii r JOIN (SELECT belyeg, MIN(id_hostware_receptii) AS "
            "first_id, SUM(total_cu_tva) AS gross, SUM(total_tva) AS vat FROM import_hostware_receptii GROUP BY "
            "belyeg) s ON r.id_hostware_receptii=s.first_id ORDER BY s.first_id")))
        return false;
    QSqlQuery &q = m_db.query();
    while (q.next()) {
        Staged s;
        s.key = q.value(0).toString();
        s.gross = q.value(1).toString();
        s.vat = q.value(2).toString();
        s.net = q.value(3).toString();
        s.hasVat = q.value(4).toInt() != 0;
        s.date = q.value(5).toDate();
        s.partner = q.value(6).toString();
        s.number = q.value(7).toString();
        m_receipts.append(s);
    }
    // Several rows of one day (one per Hostware sales partner) are one day.
    if (!m_db.run(QStringLiteral("SELECT data_operatie, SUM(total_cu_tva), SUM(total_tva), "
                                 "SUM(total_cu_tva)-SUM(total_tva) FROM import_hostware_vanzari GROUP BY data_operatie "
                                 "ORDER BY MIN(id_hostware_vanzari)")))
        return false;
    while (q.next()) {
        Staged s;
        s.date = q.value(0).toDate();
        s.key = s.date.toString(Qt::ISODate);
        s.gross = q.value(1).toString();
        s.vat = q.value(2).toString();
        s.net = q.value(3).toString();
        m_days.append(s);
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
    m_db.fail(QCoreApplication::translate("QuorlixHostware", "Contul %1 nu exista in planul de conturi").arg(account),
              QuorlixDb::shownStatement(QSqlDatabase(), sql, {account}));
    return false;
}

// The rate the cash register codes `code` ('1' standard, '3' reduced) and the
// id of its VAT account named in `column`.
bool Posting::vatRate(const char *code, const char *column, VatRate *rate)
{
    const QString sql = QStringLiteral("SELECT procent_tva, %1 FROM gest_tva WHERE cod_casa=?").arg(QLatin1String(column));
    if (!m_db.run(sql, {QString::fromLatin1(code)}))
        return false;
    QString account;
    bool found = false;
    while (m_db.query().next()) {
        rate->rate = m_db.query().value(0).toString();
        account = m_db.query().value(1).toString();
        found = true;
    }
    if (!found || account.isEmpty()) {
        m_db.fail(QCoreApplication::translate("QuorlixHostware",
                                              "Cota TVA cu codul %1 sau contul ei lipseste din tabela cotelor TVA")
                      .arg(QLatin1String(code)),
                  QuorlixDb::shownStatement(QSqlDatabase(), sql, {QString::fromLatin1(code)}));
        return false;
    }
    return accountId(account, &rate->account);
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

bool Posting::line(const QString &rowId, const QString &account, int side, const QString &amount, const QDate &date)
{
    return m_db.run(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row,id_account,debit_credit,suma,suma_euro,"
                                   "date_centr_cont) VALUES (?,?,?,?,0,?)"),
                    {rowId, account, side, amount, date}, true);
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
    const VatRate &vat = r.hasVat ? m_deductible : m_deductibleNone;
    const QString rate = r.hasVat ? vat.rate : QStringLiteral("0");
    QString docId;
    if (!m_db.lastValue(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number=? AND id_document=23 "
                                       "AND anulat!='A' ORDER BY id_arhiva_doc"),
                        {r.key}, &docId))
        return false;
    const QString rowSql = QStringLiteral(
        "INSERT INTO gest_arhiva_row (id_arhiva_doc,id_store,id_group,id_articol,id_stoc,id_stoc_pret,cantitate,"
        "pret_intrare,pret_euro,procent_tva,valoare_tva) VALUES (?,(SELECT id_store FROM gest_magazii WHERE "
        "code_store='001'),(SELECT id_group FROM gest_grupe WHERE code_group='001'),(SELECT id_articol FROM "
        "gest_articole WHERE id_group=10 ORDER BY id_articol LIMIT 1),0,0,1,?,0,?,?)");
    QString rowId;
    if (docId.isEmpty()) {
        if (!m_db.run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document,id_partener,id_person,doc_number,"
                                     "doc_aux_number,date_operation,date_expiration,masina) VALUES "
                                     "(23,?,5,?,?,?,DATE_ADD(?, INTERVAL 30 DAY),'')"),
                      {r.partner, r.key, r.number, r.date, r.date}, true)
            || !m_db.insertId(&docId)
            || !m_db.run(rowSql, {docId, r.net, rate, r.vat}, true)
            || !m_db.run(QStringLiteral("INSERT INTO gest_furnizori (id_partener,id_arhiva_doc,total) VALUES (?,?,?)"),
                         {r.partner, docId, r.gross}))
            return false;
    } else {
        if (!m_db.run(QStringLiteral("DELETE FROM gest_arhiva_row WHERE id_arhiva_doc=?"), {docId}, true)
            || !m_db.run(rowSql, {docId, r.net, rate, r.vat})
            || !m_db.run(QStringLiteral("UPDATE gest_furnizori SET total=? WHERE id_arhiva_doc=?"), {r.gross, docId},
                         true)
            || !clearEntry(docId, &rowId))
            return false;
    }
    // A document without its accounting row gets one as a new document does.
    if (rowId.isEmpty()
        && !entry(docId, r,
                  QStringLiteral("(SELECT concat(name_partener,' ', cod_fiscal) FROM gest_parteneri, gest_arhiva_doc "
                                 "WHERE gest_parteneri.id_partener=gest_arhiva_doc.id_partener AND "
                                 "gest_arhiva_doc.id_arhiva_doc=?),(SELECT concat(doc_aux_number,'/',doc_number) FROM "
                                 "gest_arhiva_doc WHERE id_arhiva_doc=?)"),
                  {docId, docId}, &rowId))
        return false;
    return line(rowId, m_supplier, 1, r.gross, r.date) && line(rowId, m_goods, 0, r.net, r.date)
        && line(rowId, vat.account, 0, r.vat, r.date);
}

bool Posting::postDay(const Staged &d)
{
    QString docId;
    if (!m_db.lastValue(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_document=24 AND "
                                       "date_operation=? AND anulat!='A' ORDER BY id_arhiva_doc"),
                        {d.date}, &docId))
        return false;
    QString rowId;
    if (docId.isEmpty()) {
        const QString partner =
            QStringLiteral("(SELECT id_partener FROM gest_parteneri WHERE name_partener='Vanzari cantina')");
        const QString person = QStringLiteral("(SELECT id_person FROM gest_persoane WHERE name_person='Ulra')");
        if (!m_db.run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document,id_partener,id_person,id_intocmit,"
                                     "doc_number,doc_aux_number,date_operation,date_expiration,masina,accize) VALUES "
                                     "(24,%1,%2,%2,?,'',?,?,'','')")
                          .arg(partner, person),
                      {QStringLiteral("VZ-") + d.key, d.date, d.date}, true)
            || !m_db.insertId(&docId)
            || !m_db.run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc,id_store,id_group,id_articol,"
                                        "id_stoc,id_stoc_pret,cantitate,pret_intrare,pret_vanzare,pret_euro,procent_tva,"
                                        "valoare_tva,lot) VALUES (?,1,(SELECT id_group FROM gest_grupe WHERE "
                                        "code_group='707.3_19'),(SELECT id_articol FROM gest_articole WHERE "
                                        "name_articol='Vanzari cantina'),0,0,1,?,?,0,?,?,'0')"),
                         {docId, d.net, d.net, m_collected.rate, d.vat}, true)
            || !m_db.run(QStringLiteral("INSERT INTO gest_clienti (id_partener,id_arhiva_doc,total) VALUES (%1,?,?)")
                             .arg(partner),
                         {docId, d.gross}, true))
            return false;
    } else {
        if (!m_db.run(QStringLiteral("UPDATE gest_arhiva_row SET pret_intrare=?,pret_vanzare=?,procent_tva=?,"
                                     "valoare_tva=? WHERE id_arhiva_doc=?"),
                      {d.net, d.net, m_collected.rate, d.vat, docId}, true)
            || !m_db.run(QStringLiteral("UPDATE gest_clienti SET total=? WHERE id_arhiva_doc=?"), {d.gross, docId},
                         true)
            || !clearEntry(docId, &rowId))
            return false;
    }
    if (rowId.isEmpty()
        && !entry(docId, d,
                  QStringLiteral("'Vanzari Cantina',(SELECT doc_number FROM gest_arhiva_doc WHERE id_arhiva_doc=?)"),
                  {docId}, &rowId))
        return false;
    return line(rowId, m_customer, 0, d.gross, d.date) && line(rowId, m_revenue, 1, d.net, d.date)
        && line(rowId, m_collected.account, 1, d.vat, d.date);
}

bool Posting::run()
{
    if (!readStaged())
        return false;
    // Only the accounts a posting uses need to exist.
    bool zeroVat = false;
    bool someVat = false;
    for (const Staged &r : std::as_const(m_receipts))
        (r.hasVat ? someVat : zeroVat) = true;
    QString supplierAccount;
    QString customerAccount;
    if (!m_receipts.isEmpty()
        && (!m_db.lastValue(QStringLiteral("SELECT cont_furnizor FROM gest_config"), {}, &supplierAccount)
            || !accountId(supplierAccount, &m_supplier) || !accountId(QStringLiteral("371.14"), &m_goods)
            || (someVat && !vatRate("1", "cont_tva_deductibil", &m_deductible))
            || (zeroVat && !vatRate("3", "cont_tva_deductibil", &m_deductibleNone))))
        return false;
    if (!m_days.isEmpty()
        && (!m_db.lastValue(QStringLiteral("SELECT cont_client FROM gest_config"), {}, &customerAccount)
            || !accountId(customerAccount, &m_customer) || !accountId(QStringLiteral("707.3"), &m_revenue)
            || !vatRate("1", "cont_tva_colectat", &m_collected)))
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
