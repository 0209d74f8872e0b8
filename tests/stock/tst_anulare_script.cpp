// The shipped cancel script "anulare.sql" (receipts and issues) on a company
// made by the shipped creation scripts, with documents posted by the shipped
// validation scripts; and the archive look-ups the windows share.
#include "qdetailseditor.h"
#include "qgestprelucrari.h"
#include "quorlix_archive.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "qquorlixlineedit.h"
#include "stock_receipts.h"
#include "stock_register.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The user every staged line, invoice, sale and working date belongs to; init inserts its
// gest_detalii row and cleanupTestCase deletes its catalogue rows by the literal 'anul_user', so
// those literals must match this value.
const QString kUser = QStringLiteral("anul_user");

// Ids the tests insert or look up: stores 5 and 6, group 20, articles 101 to 105 and barcodes 201
// and 202 are inserted by init, article 106 and barcode 203 only by positionAtZeroHoldsNoValue;
// stores 2 and 3 and groups 10 and 12 come with the created company.
enum : int {
    StoreMagazin = 2,    // shipped, FIFO
    StoreCheltuieli = 3, // shipped, NS
    StoreMateriale = 5,  // IS
    StoreMedie = 6,      // average price, no batches
    GroupMarfuri = 10,
    GroupMagazin = 12,
    GroupServicii = 20,
    ArticleCafea = 101,
    ArticleCiment = 102,
    ArticleCeai = 103,
    ArticleTransport = 104,
    ArticleFaina = 105,
    ArticleMiere = 106,
    BarcodeCafea = 201,
    BarcodeCeai = 202,
    BarcodeMiere = 203,
};

using StockReceipts::ReceiptLine;

// The company connection opened in init, so every helper below reads and writes the one company
// made for the current test.
QSqlDatabase db() { return QuorlixDb::company(); }

QVariant scalar(const QString &sql, const QVariantList &values = {}) { return QuorlixTest::scalar(db(), sql, values); }

// Logs the SQL with the driver's error before returning false, so a failing QVERIFY(exec(...))
// shows which statement broke.
bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db());
    const bool ok = QuorlixDb::exec(q, sql, values);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return ok;
}

using StockReceipts::rows;

// Finds a stock position by its full key; barcode 0 stands for articles with none (Ciment, Faina),
// and a missing position comes back as 0, which init checks against.
int position(int store, int group, int article, int barcode = 0)
{
    return scalar(QStringLiteral("SELECT id_stoc FROM gest_stoc WHERE id_store=? AND id_group=? AND id_articol=? AND "
                                 "id_codbara=?"),
                  {store, group, article, barcode})
        .toInt();
}

// One pending issue line for addLine; tests fill it by brace order (store, group, article, stoc,
// batch, barcode, quantity, price, priceVat, kind), so the field order must not change. batch goes
// to id_stoc_pret and kind to tip_iesire.
struct IssueLine {
    int store = 0;
    int group = 0;
    int article = 0;
    int stoc = 0;
    int batch = 0;
    int barcode = 0;
    QString quantity;
    QString price;
    QString priceVat;
    int kind = 0;
};

// VAT is always 21 percent; price and quantity are bound a second time for the VAT value, giving
// 13 values for 13 placeholders, e.g. Ciment 2 at 20.00 gives ROUND(2*20.00*21/100, 2) = 8.40. An
// empty priceVat is stored as "0".
bool addLine(const IssueLine &l)
{
    return exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, "
                               "id_codbara, cantitate, pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, "
                               "tip_iesire) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 21, ROUND(?*?*21/100, 2), ?)"),
                {kUser, l.store, l.group, l.article, l.stoc, l.batch, l.barcode, l.quantity, l.price,
                 l.priceVat.isEmpty() ? QStringLiteral("0") : l.priceVat, l.price, l.quantity, l.kind});
}

// The pending lines posted as an invoice to the customer.
int issue(const QString &number)
{
    // Returns the posted invoice's document id, 0 when posting fails; the customer name must match
    // the partner row init inserts.
    return StockReceipts::issueInvoice(kUser, QStringLiteral("Client Alfa SRL"), number);
}

// Runs a section of the cancel script; returns the boxes' texts (empty: it
// was cancelled without a word).
QString cancel(const QString &section, const QString &id)
{
    // Created before the runner, so it records every box requested for the whole run of the
    // script.
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // The id goes in as text, which lets the refusal rows pass an id that is no number at all.
    const bool failed = runner.runScript(section, QStringLiteral("anulare.sql"), id);
    QStringList texts;
    for (const QuorlixMessage::Request &r : boxes.boxes())
        texts << r.text;
    // A failure that showed nothing still yields a non-empty result, so comparing with an empty
    // string catches it.
    if (failed && texts.isEmpty())
        texts << QStringLiteral("failed without a box");
    return texts.join(QLatin1Char('\n'));
}

// What the books hold: stock with stock in it, batches, invoices, entries.
QString books()
{
    // Eight row dumps joined by newlines. Stock rows that are all zero are left out, so a position
    // left at zero after a cancel compares equal to the state before it was touched;
    // gest_arhiva_doc and gest_arhiva_row are left out, since cancelled documents stay.
    return QStringList{
        rows("SELECT id_stoc, cantitate, valoare_intrare, pret_intrare FROM gest_stoc "
             "WHERE cantitate<>0 OR valoare_intrare<>0 OR pret_intrare<>0 ORDER BY id_stoc"),
        rows("SELECT id_stoc_lfifo, id_stoc, id_arhiva_doc, cantitate, pret_intrare FROM gest_stoc_lfifo "
             "ORDER BY id_stoc_lfifo"),
        rows("SELECT id_stoc_pret, id_stoc, cantitate, pret_intrare FROM gest_stoc_pret ORDER BY id_stoc_pret"),
        rows("SELECT * FROM gest_arhiva_desc ORDER BY id_arhiva_desc"),
        rows("SELECT * FROM gest_furnizori ORDER BY id_furnizor"),
        rows("SELECT * FROM gest_clienti ORDER BY id_client"),
        rows("SELECT * FROM quorlix_centr_row ORDER BY id_centr_row"),
        rows("SELECT * FROM quorlix_centr_cont ORDER BY id_centr_cont")}
        .join(QLatin1Char('\n'));
}

// Every table a cancel writes, by checksum.
QString checksums()
{
    // Unlike books(), this includes the document tables, so a refused cancel that only marked a
    // document 'A' would still show as a change.
    QStringList parts;
    for (const char *table : {"gest_arhiva_doc", "gest_arhiva_row", "gest_arhiva_desc", "gest_furnizori", "gest_clienti",
                              "gest_stoc", "gest_stoc_lfifo", "gest_stoc_pret", "quorlix_centr_row", "quorlix_centr_cont"})
        parts << rows(QStringLiteral("CHECKSUM TABLE %1").arg(QLatin1String(table)));
    return parts.join(QLatin1Char('\n'));
}

// Positions off their batches' money values (FIFO and "IS"), off their
// average price, or holding a value with no quantity.
QString positionsOffTheirBatches()
{
    // Returns the ids of broken positions, empty when all hold. FIFO and IS positions must equal
    // the sum of their batches from both batch tables, each worth ROUND(q*p, 2) plus its
    // adjustment; every position's price must be value/quantity to 2 places (Faina: 33.33/10 gives
    // 3.33), or 0 at zero quantity; and zero quantity must carry zero value.
    return rows(QStringLiteral(
        "SELECT s.id_stoc FROM gest_stoc s JOIN gest_magazii m ON m.id_store=s.id_store WHERE "
        "(m.type_store IN ('FIFO', 'IS') AND (s.cantitate, s.valoare_intrare) <> "
        " (SELECT IFNULL(SUM(cantitate), 0), IFNULL(SUM(ROUND(cantitate*pret_intrare, 2)+ajustare), 0) "
        "  FROM (SELECT id_stoc, cantitate, pret_intrare, ajustare FROM gest_stoc_lfifo UNION ALL "
        "        SELECT id_stoc, cantitate, pret_intrare, ajustare FROM gest_stoc_pret) b WHERE b.id_stoc=s.id_stoc)) "
        "OR s.pret_intrare <> IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2)) "
        "OR (s.cantitate=0 AND s.valoare_intrare<>0)"));
}

} // namespace

// Each test gets its own company, built in init and dropped in cleanup, so no stock or documents
// carry over between tests or data rows.
class TestAnulareScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundTripsGiveTheBooksBack_data();
    void roundTripsGiveTheBooksBack();
    void refusesAndWritesNothing_data();
    void refusesAndWritesNothing();
    void positionAtZeroHoldsNoValue_data();
    void positionAtZeroHoldsNoValue();

    void kindsAndSections();
    void lookUpsOfPostedDocuments();

private:
    // Posts the fixed three-line receipt on the given ISO day; returns its document id or 0.
    int receipt(const QString &day);

    // Name of the created company, used both as the database and as the connection name; cleanup
    // closes and drops it.
    QString m_company;
    // Position ids looked up after init's receipts, used as id_stoc for issue lines.
    int m_stocCafea = 0;
    int m_stocCiment = 0;
    int m_stocCeai = 0;
    int m_stocFaina = 0;
};

void TestAnulareScript::initTestCase()
{
    QuorlixTest::startProgramTests();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
}

void TestAnulareScript::cleanupTestCase()
{
    // Runs once after all tests, over an admin connection, removing the test user from the
    // catalogue's two user tables.
    QuorlixTest::execAll(QuorlixTest::connect(QStringLiteral("anul_admin")),
                         {QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='anul_user'"),
                          QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='anul_user'")});
}

// A fresh company with stock of every kind: FIFO goods in two receipts, an
// "IS" store, a retail line, and a position of a store valued at its average.
void TestAnulareScript::init()
{
    // An empty name means the company could not be created, and the test stops there.
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("anul"));
    QVERIFY(!m_company.isEmpty());
    // Points the program's globals at this company, user and locale before any program code is
    // called.
    g_currentDatabase = m_company;
    g_userName = kUser;
    g_locale = QStringLiteral("ro");
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    QString error;
    // Seeds what the receipts and issues need: the user's details row, the IS store and the
    // average-price store, the expense group 20, five articles (Transport in group 0 with no
    // stock), two barcodes, the two partners, and a Faina position of 10 worth 33.33 inserted
    // directly, with no batches.
    QVERIFY2(QuorlixTest::execAll(
                 db(),
                 {QStringLiteral("INSERT INTO gest_detalii (username, doc_partener, doc_numar) VALUES ('anul_user', '', '')"),
                  QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) VALUES "
                                 "(5, '005', 'Materiale', 'IS'), (6, '006', 'Medie', 'CMP')"),
                  QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, "
                                 "procent_tva_neexigibil, cont_venit, cheltuieli) "
                                 "VALUES (20, '704_21', 'Venituri(704, Procent TVA 21)', 21, 21, 21, '704', '1')"),
                  QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) VALUES "
                                 "(101, 'Cafea', 'kg', 12, '0'), (102, 'Ciment', 'sac', 10, '0'), (103, 'Ceai', 'cut', 12, '0'), "
                                 "(104, 'Transport', 'km', 0, '1'), (105, 'Faina', 'kg', 10, '0')"),
                  QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
                                 "(201, '5940000001011', 101), (202, '5940000001035', 103)"),
                  QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Client Alfa SRL', 'RO777'), "
                                 "('Furnizor Beta SRL', 'RO888')"),
                  QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol, cantitate, valoare_intrare, pret_intrare) "
                                 "VALUES (6, 10, 105, 10, 33.33, 3.33)")},
                 &error),
             qPrintable(error));
    // First receipt on 2 March; only Ceai gets the last two fields, 10.00 and 12.10, the latter
    // being the former plus 21 percent, and its issue lines later use the same pair.
    QVERIFY2(StockReceipts::receive(kUser, QDate(2026, 3, 2),
                                    {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "2", "10.00", "", ""},
                                     {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "5", "12.00", "", ""},
                                     {StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai, "6", "7.00", "10.00", "12.10"}},
                                    &error),
             qPrintable(error));
    // Second receipt on 5 March, giving Cafea two FIFO batches (2 at 10.00, then 3 at 20.00, 5
    // worth 80.00 in all) and Ciment a second price batch at 15.00.
    QVERIFY2(StockReceipts::receive(kUser, QDate(2026, 3, 5),
                                    {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "3", "20.00", "", ""},
                                     {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "5", "15.00", "", ""}},
                                    &error),
             qPrintable(error));
    // Every later document in most tests is dated 20 March, after both receipts; the refusal
    // messages expect that date.
    QVERIFY(StockReceipts::setWorkingDate(kUser, QDate(2026, 3, 20)));
    m_stocCafea = position(StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea);
    m_stocCiment = position(StoreMateriale, GroupMarfuri, ArticleCiment);
    m_stocCeai = position(StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai);
    m_stocFaina = position(StoreMedie, GroupMarfuri, ArticleFaina);
    // Each position must exist; a 0 here means a receipt or the seeded Faina row did not land
    // where expected.
    QVERIFY(m_stocCafea && m_stocCiment && m_stocCeai && m_stocFaina);
}

void TestAnulareScript::cleanup()
{
    // The connection is closed first so the company database can be dropped.
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

// A receipt onto positions that hold stock already, and onto a new one.
int TestAnulareScript::receipt(const QString &day)
{
    QString error;
    const int id = StockReceipts::receive(kUser, QDate::fromString(day, Qt::ISODate),
                                          {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "4", "30.00", "", ""},
                                           {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "2", "11.00", "", ""},
                                           {StoreMagazin, GroupMarfuri, ArticleCiment, 0, "1.5", "9.99", "", ""}},
                                          &error);
    if (!id)
        qWarning("%s", qPrintable(error));
    return id;
}

void TestAnulareScript::roundTripsGiveTheBooksBack_data()
{
    QTest::addColumn<QString>("steps");
    // r: receipt, i: issue, 1/2: cancel the last receipt/issue
    QTest::newRow("receipt, cancel 01") << "r1";
    QTest::newRow("issue, cancel 02") << "i2";
    QTest::newRow("receipt, issue from it, cancel 02") << "ri2";
    QTest::newRow("receipt, issue, cancel 02, then 01") << "ri21";
}

// After each round trip stock, batches, invoices and entries are as before
// the first step; the cancelled documents stay, marked 'A'.
void TestAnulareScript::roundTripsGiveTheBooksBack()
{
    QFETCH(QString, steps);
    QCOMPARE(positionsOffTheirBatches(), QString());
    const QString start = books();
    // The books before each document, given back by its cancel.
    QString beforeReceipt;
    QString beforeIssue;
    int lastReceipt = 0;
    int lastIssue = 0;
    QList<int> cancelled;
    // Steps run in order; a cancel always targets the most recent document of its kind.
    for (const QChar step : steps) {
        if (step == QLatin1Char('r')) {
            beforeReceipt = books();
            lastReceipt = receipt(QStringLiteral("2026-03-20"));
            QVERIFY(lastReceipt);
            QVERIFY(books() != beforeReceipt);
        } else if (step == QLatin1Char('i')) {
            beforeIssue = books();
            // The newest price batch of the IS Ciment position: after an 'r' step it is that
            // receipt's 11.00 batch, so the issue draws from the new receipt; otherwise it is the
            // 15.00 batch.
            const QString batch = scalar("SELECT MAX(id_stoc_pret) FROM gest_stoc_pret WHERE id_stoc=?", {m_stocCiment})
                                      .toString();
            // Five lines covering each store kind: FIFO Cafea, IS Ciment from the chosen batch, a
            // kind 3 Ceai line with its VAT price, the NS transport line with no position, and
            // Faina from the average-price position.
            QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "4", "30.00", "", 0}));
            QVERIFY(addLine({StoreMateriale, GroupMarfuri, ArticleCiment, m_stocCiment, batch.toInt(), 0, "2", "20.00", "", 0}));
            QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCeai, m_stocCeai, 0, BarcodeCeai, "2", "10.00", "12.10", 3}));
            QVERIFY(addLine({StoreCheltuieli, GroupServicii, ArticleTransport, 0, 0, 0, "1", "100.00", "", 0}));
            QVERIFY(addLine({StoreMedie, GroupMarfuri, ArticleFaina, m_stocFaina, 0, 0, "3", "5.00", "", 0}));
            // The invoice number is the step's index in the string, so in "ri2" the issue is F-1.
            lastIssue = issue(QStringLiteral("F-%1").arg(steps.indexOf(step)));
            QVERIFY(lastIssue);
            QVERIFY(books() != beforeIssue);
        } else {
            // Any other character is a cancel: section "01" undoes the last receipt, "02" the last
            // issue.
            const bool isReceipt = step == QLatin1Char('1');
            const int doc = isReceipt ? lastReceipt : lastIssue;
            QCOMPARE(cancel(QStringLiteral("0") + step, QString::number(doc)), QString());
            cancelled << doc;
            QCOMPARE(positionsOffTheirBatches(), QString());
            // A cancel must give back exactly the books seen before its document, so in "ri21" the
            // second cancel returns to the state before the receipt.
            QCOMPARE(books(), isReceipt ? beforeReceipt : beforeIssue);
        }
    }
    // Only when every step was cancelled (twice as many steps as cancels, as in "r1" or "ri21")
    // must the books equal the start; "ri2" leaves the receipt posted.
    if (cancelled.size() * 2 == steps.size())
        QCOMPARE(books(), start);
    // Cancelled documents are kept, marked 'A', with their rows still in place.
    for (int doc : cancelled) {
        QCOMPARE(scalar("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc=?", {doc}).toString(), QStringLiteral("A"));
        QVERIFY(scalar("SELECT COUNT(*) FROM gest_arhiva_row WHERE id_arhiva_doc=?", {doc}).toInt() > 0);
    }
}

void TestAnulareScript::refusesAndWritesNothing_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("target"); // which document
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("message");

    // The issue that took from the receipt is named; a batch lowered by no
    // document leaves the issues named in general.
    QTest::newRow("01 receipt issued from (FIFO)")
        << "01" << "receipt" << "issueFifo"
        << "Din document s-a descarcat deja marfa: anulati intai Factura F-2 din 20.03.2026";
    QTest::newRow("01 receipt issued from (IS)")
        << "01" << "receipt" << "issueIs" << "Din document s-a descarcat deja marfa: anulati intai Factura F-2 din 20.03.2026";
    QTest::newRow("01 receipt with a batch lowered elsewhere")
        << "01" << "receipt" << "lowerBatch" << "Din document s-a descarcat deja marfa: anulati intai iesirile";
    QTest::newRow("01 receipt paid") << "01" << "receipt" << "payReceipt" << "Anulati intai plata";
    QTest::newRow("01 receipt paid by a payment document")
        << "01" << "receipt" << "payReceiptByDocument" << "Anulati intai plata: Plata furnizor OP-3 din 21.03.2026";
    QTest::newRow("01 receipt already cancelled") << "01" << "receipt" << "cancelReceipt" << "Documentul este deja anulat";
    QTest::newRow("01 on an issue") << "01" << "issue" << "" << "Documentul nu este un document de intrare";
    // Both "none" and "text" targets must be reported as a missing document.
    QTest::newRow("01 no such document") << "01" << "none" << "" << "Documentul nu exista";
    QTest::newRow("01 not an id") << "01" << "text" << "" << "Documentul nu exista";
    QTest::newRow("02 issue collected") << "02" << "issue" << "payIssue" << "Anulati intai incasarea";
    QTest::newRow("02 issue collected by a document")
        << "02" << "issue" << "payIssueByDocument" << "Anulati intai incasarea: Incasare client CH-3 din 21.03.2026";
    QTest::newRow("02 issue already cancelled") << "02" << "issue" << "cancelIssue" << "Documentul este deja anulat";
    QTest::newRow("02 on a receipt") << "02" << "receipt" << "" << "Documentul nu este un document de iesire";
    QTest::newRow("02 batch gone") << "02" << "issue" << "dropBatch" << "Loturile din care s-a descarcat";
}

// A refused cancel shows its reason and leaves every table as it was.
void TestAnulareScript::refusesAndWritesNothing()
{
    QFETCH(QString, section);
    QFETCH(QString, target);
    QFETCH(QString, prepare);
    QFETCH(QString, message);

    // Each row starts from a new receipt on 20 March and invoice F-1, taken from Ceai of the older
    // stock only.
    const int rec = receipt(QStringLiteral("2026-03-20"));
    QVERIFY(rec);
    // The receipt's own Ciment batch, the newest price batch of that position.
    const QString batch = scalar("SELECT MAX(id_stoc_pret) FROM gest_stoc_pret WHERE id_stoc=?", {m_stocCiment}).toString();
    // An issue of the older stock only: the new receipt's batches stay whole.
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCeai, m_stocCeai, 0, BarcodeCeai, "2", "10.00", "12.10", 3}));
    const int iss = issue(QStringLiteral("F-1"));
    QVERIFY(iss);
    if (prepare == QLatin1String("issueFifo")) {
        // The position holds 9 Cafea (2 at 10.00, 3 at 20.00, then the receipt's 4 at 30.00); FIFO
        // takes the first 5 and then 1 from the receipt's batch, so F-2 is the document that
        // blocks the receipt's cancel.
        QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "6", "30.00", "", 0}));
        QVERIFY(issue(QStringLiteral("F-2")));
    } else if (prepare == QLatin1String("issueIs")) {
        QVERIFY(addLine({StoreMateriale, GroupMarfuri, ArticleCiment, m_stocCiment, batch.toInt(), 0, "1", "20.00", "", 0}));
        QVERIFY(issue(QStringLiteral("F-2")));
    } else if (prepare == QLatin1String("lowerBatch")) {
        // Lowers the receipt's FIFO batches with no document behind it, so the refusal cannot name
        // an issue.
        QVERIFY(exec("UPDATE gest_stoc_lfifo SET cantitate=cantitate-1 WHERE id_arhiva_doc=?", {rec}));
    } else if (prepare == QLatin1String("payReceipt")) {
        QVERIFY(exec("UPDATE gest_furnizori SET payment=10 WHERE id_arhiva_doc=?", {rec}));
    } else if (prepare == QLatin1String("payIssue")) {
        // A negative collected amount still counts as collected and refuses the cancel.
        QVERIFY(exec("UPDATE gest_clienti SET payment=-5 WHERE id_arhiva_doc=?", {iss}));
    } else if (prepare.endsWith(QLatin1String("ByDocument"))) {
        // A standing payment document, and a later cancelled one, on the invoice.
        const bool receiptPaid = prepare.startsWith(QLatin1String("payReceipt"));
        const int paid = receiptPaid ? rec : iss;
        // Number "3" stays standing and "4" is marked 'A', so the expected message names only the
        // third document and the cancelled one must be skipped.
        for (const char *number : {"3", "4"}) {
            QVERIFY(exec("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, date_operation, username, "
                         "anulat) VALUES (?, 1, ?, '2026-03-21', 'anul_user', ?)",
                         {receiptPaid ? 4 : 5, QLatin1String(receiptPaid ? "OP-" : "CH-") + QLatin1String(number),
                          QLatin1String(number) == QLatin1String("4") ? "A" : ""}));
            // LAST_INSERT_ID() ties each row to the document inserted just before it; each row
            // pays 10 toward the invoice.
            QVERIFY(exec("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, "
                         "valoare_document_incasare_plata) VALUES (LAST_INSERT_ID(), ?, 10)",
                         {paid}));
        }
        QVERIFY(exec(QStringLiteral("UPDATE %1 SET payment=10 WHERE id_arhiva_doc=?")
                         .arg(receiptPaid ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti")),
                     {paid}));
    } else if (prepare == QLatin1String("cancelReceipt")) {
        // A first cancel that succeeds, so the one under test meets an already cancelled document.
        QCOMPARE(cancel("01", QString::number(rec)), QString());
    } else if (prepare == QLatin1String("cancelIssue")) {
        QCOMPARE(cancel("02", QString::number(iss)), QString());
    } else if (prepare == QLatin1String("dropBatch")) {
        // Deletes the FIFO batches the issue took from, as recorded in its gest_arhiva_desc rows.
        QVERIFY(exec("DELETE FROM gest_stoc_lfifo WHERE id_stoc_lfifo IN "
                     "(SELECT id_stoc_lfifo FROM gest_arhiva_desc WHERE id_arhiva_doc=?)",
                     {iss}));
    }
    // "none" and "text" start from the issue id and are then replaced.
    QString id = QString::number(target == QLatin1String("receipt") ? rec : iss);
    if (target == QLatin1String("none"))
        id = QStringLiteral("999999");
    else if (target == QLatin1String("text"))
        id = QStringLiteral("1 OR 1=1");

    // Taken after all preparation, so the comparison sees only what the refused cancel wrote.
    const QString before = checksums();
    const QString said = cancel(section, id);
    QVERIFY2(said.contains(message), qPrintable(said));
    QCOMPARE(checksums(), before);
}

void TestAnulareScript::positionAtZeroHoldsNoValue_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<QStringList>("costs"); // the expense account's lines: centraliser and amount
    // Honey in the shop, in December. R<q>@<price> <day>: a receipt; I<q> <day>:
    // an invoice; B<q> <day>: a register sale; C<k>: the cancel of step k's
    // document ("C<k>=": the books are again as before step k); X<k> <name>:
    // that cancel refused, naming the document that blocks it; N<k>: that
    // cancel refused while the group has no expense account. Each row ends
    // with every document cancelled.
    QTest::newRow("receipt of exactly what a register oversale left, at another price")
        << QStringList{"R1.000@10.00 1", "B1.500 5", "R0.500@5.00 6", "X0 Nota de receptie NIR-1206 din 06.12.2026",
                       "X1 Nota de receptie NIR-1206 din 06.12.2026", "C2=", "C1=", "C0="}
        << QStringList{"1.000/10.00", "-0.500/-5.00", "0.000/0.00", "0.000/0.00", "0.000/0.00", "-0.500/-5.00",
                       "1.000/10.00", "0.000/0.00"}
        // The difference into the receipt's own entry.
        << QStringList{"", "16 15.00", "16 15.00; 1 -2.50", "16 15.00; 1 -2.50", "16 15.00; 1 -2.50", "16 15.00", "",
                       ""};
    QTest::newRow("cancel of an invoice giving back exactly what a register oversale left")
        << QStringList{"R1.000@10.00 1", "I0.500 2", "I0.500 3", "R0.200@20.00 4", "B0.700 5", "N1", "C1", "C4", "C3",
                       "C2", "C0"}
        << QStringList{"1.000/10.00", "0.500/5.00", "0.000/0.00", "0.200/4.00", "-0.500/-10.00", "-0.500/-10.00",
                       "0.000/0.00", "0.700/9.00", "0.500/5.00", "1.000/10.00", "0.000/0.00"}
        // The difference into the cost entry of the register sale whose deficit the stock made up.
        << QStringList{"", "2 5.00", "2 5.00; 2 5.00", "2 5.00; 2 5.00", "2 5.00; 2 5.00; 16 14.00",
                       "2 5.00; 2 5.00; 16 14.00", "2 5.00; 16 14.00; 16 -5.00", "2 5.00", "2 5.00", "", ""};
    QTest::newRow("cancel of an invoice after a receipt that did not make up the oversale")
        << QStringList{"R1.000@10.00 1", "I0.300 2", "B1.200 5", "R0.200@20.00 6", "C1", "C3", "C2", "C0"}
        << QStringList{"1.000/10.00", "0.700/7.00", "-0.500/-5.00", "-0.300/-1.00", "0.000/0.00", "-0.200/-2.00",
                       "1.000/10.00", "0.000/0.00"}
        // The difference into the entry of that receipt, the last document of the batches.
        << QStringList{"", "2 3.00", "2 3.00; 16 12.00", "2 3.00; 16 12.00", "16 12.00; 1 2.00", "16 12.00", "", ""};
}

// A receipt or a cancel that brings a position back to 0.000 from below zero
// leaves it worth 0.00, the difference posted; after every step the stock
// account equals its positions, and cancelling every step back gives the
// books back.
void TestAnulareScript::positionAtZeroHoldsNoValue()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, positions);
    QFETCH(QStringList, costs);
    // The three lists are read in parallel by step index, so a row with lists of different lengths
    // fails here.
    QCOMPARE(steps.size(), positions.size());
    QCOMPARE(steps.size(), costs.size());
    // Added after start is taken? No: before, so start already holds Miere and the final
    // comparison sees only the documents' effects.
    QVERIFY(exec("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) "
                 "VALUES (106, 'Miere', 'kg', 12, '0')"));
    QVERIFY(exec("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES (203, '5940000001042', 106)"));
    const QString start = books();
    QStringList before;
    QList<int> documents;
    // Miere's position, refreshed after every document step; it stays 0 until the first receipt
    // makes it.
    int stoc = 0;
    for (qsizetype n = 0; n < steps.size(); ++n) {
        const QString &step = steps.at(n);
        const QChar kind = step.at(0);
        const QByteArray name = QStringLiteral("step %1, %2").arg(n).arg(step).toUtf8();
        // Indexed like steps, so before.at(k) is the books just before step k.
        before << books();
        int document = 0;
        if (kind == QLatin1Char('R') || kind == QLatin1Char('I') || kind == QLatin1Char('B')) {
            const QString quantity = step.mid(1).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('@'), 0, 0);
            const QString price = step.section(QLatin1Char('@'), 1).section(QLatin1Char(' '), 0, 0);
            const QDate day(2026, 12, step.section(QLatin1Char(' '), 1).toInt());
            // Each document is dated by setting the user's working date first, as the register
            // sale posts on it.
            QVERIFY(StockReceipts::setWorkingDate(kUser, day));
            QString error;
            if (kind == QLatin1Char('R')) {
                document = StockReceipts::receive(
                    kUser, day, {{StoreMagazin, GroupMagazin, ArticleMiere, BarcodeMiere, quantity, price, "", ""}}, &error);
            } else if (kind == QLatin1Char('I')) {
                QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleMiere, stoc, 0, BarcodeMiere, quantity, "30.00", "", 0}));
                document = issue(QStringLiteral("F-%1").arg(n));
            } else if (StockRegister::sell(kUser, QStringLiteral("5940000001042"), QStringLiteral("Miere"), quantity,
                                           &error)) {
                // sell() returns only success, so the newest archive document is taken as the
                // sale's.
                document = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc").toInt();
            }
            QVERIFY2(document, (name + ' ' + error.toUtf8()).constData());
            stoc = position(StoreMagazin, GroupMagazin, ArticleMiere, BarcodeMiere);
        } else {
            // "C2=" gives 2, "X0 Nota ..." gives 0 and "N1" gives 1.
            const int k = step.mid(1).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('=')).toInt();
            // Receipts cancel through section "01"; invoices and register sales both through "02".
            const QString section = steps.at(k).startsWith(QLatin1Char('R')) ? QStringLiteral("01") : QStringLiteral("02");
            if (kind == QLatin1Char('N')) {
                // Refused whole; given the account the box names, the cancel goes on at the next step.
                QVERIFY(exec("UPDATE gest_grupe SET cont_cheltuiala='' WHERE id_group=12"));
                const QString sums = checksums();
                const QString said = cancel(section, QString::number(documents.at(k)));
                QVERIFY(exec("UPDATE gest_grupe SET cont_cheltuiala='607.4' WHERE id_group=12"));
                QVERIFY2(said == QStringLiteral("Cont inexistent sau care nu primeste inregistrari: \"\" (cont de cheltuieli, "
                                                "grupa Marfuri magazin)"),
                         (name + ' ' + said.toUtf8()).constData());
                QCOMPARE(checksums(), sums);
            } else if (kind == QLatin1Char('X')) {
                const QString sums = checksums();
                const QString said = cancel(section, QString::number(documents.at(k)));
                // The refusal must end with the document named after the step's first space.
                QVERIFY2(said.endsWith(QStringLiteral(": anulati intai ") + step.section(QLatin1Char(' '), 1)),
                         (name + ' ' + said.toUtf8()).constData());
                QCOMPARE(checksums(), sums);
            } else {
                QCOMPARE(cancel(section, QString::number(documents.at(k))), QString());
                if (step.endsWith(QLatin1Char('=')))
                    QCOMPARE(books(), before.at(k));
            }
        }
        // Cancel steps add 0, keeping documents.at(k) aligned with step k.
        documents << document;
        // Compares "quantity/value" of the position with the row's expected text, printing the
        // actual row on mismatch.
        QVERIFY2(scalar("SELECT CONCAT(cantitate, '/', valoare_intrare) FROM gest_stoc WHERE id_stoc=?", {stoc}).toString()
                     == positions.at(n),
                 (name + ' ' + rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=?", {stoc}).toUtf8())
                     .constData());
        // The two halves around '/' must be equal, which is how this test checks that the stock
        // account matches its positions.
        const QStringList account = StockReceipts::stockAccount(QStringLiteral("371.11")).split(QLatin1Char('/'));
        QVERIFY2(account.size() == 2 && account.at(0) == account.at(1), (name + ' ' + account.join(QLatin1Char('/')).toUtf8()).constData());
        QVERIFY2(positionsOffTheirBatches().isEmpty(), name.constData());
        // Debit lines on 607.4 as "<id_centr_doc> <amount>" in insertion order, joined by "; "; an
        // empty expectation means no such line.
        const QString cost = rows("SELECT GROUP_CONCAT(CONCAT(r.id_centr_doc, ' ', c.suma) ORDER BY c.id_centr_cont "
                                  "SEPARATOR '; ') FROM quorlix_centr_cont c "
                                  "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row "
                                  "JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
                                  "WHERE a.value_account='607.4' AND c.debit_credit=0");
        QVERIFY2(cost == costs.at(n), (name + ' ' + cost.toUtf8()).constData());
    }
    // The last step of each row cancels the last document left, so the books must be back to their
    // start.
    QCOMPARE(books(), start);
}

void TestAnulareScript::kindsAndSections()
{
    const QStringList codes{"INC", "PLA", "INT", "IES"};
    for (int i = 0; i < codes.size(); ++i) {
        // Codes 0 to 3 map both ways; out-of-range indexes give an empty code and the lookup is
        // case-sensitive, so "int" gives -1.
        QCOMPARE(QuorlixArchive::kindCode(i), codes.at(i));
        QCOMPARE(QuorlixArchive::kindIndex(codes.at(i)), i);
    }
    QCOMPARE(QuorlixArchive::kindCode(4), QString());
    QCOMPARE(QuorlixArchive::kindCode(-1), QString());
    QCOMPARE(QuorlixArchive::kindIndex("int"), -1);
    QCOMPARE(QuorlixArchive::kindCaptions(), (QStringList{"Incasari", "Plati", "Intrari", "Iesiri"}));
    QCOMPARE(QuorlixArchive::cancelSection("INT"), QStringLiteral("01"));
    QCOMPARE(QuorlixArchive::cancelSection("IES"), QStringLiteral("02"));
    QCOMPARE(QuorlixArchive::cancelSection("PLA"), QStringLiteral("03"));
    QCOMPARE(QuorlixArchive::cancelSection("INC"), QStringLiteral("04"));
    // Only the four document kinds have a cancel section, and only receipts and issues have an
    // invoice table.
    QCOMPARE(QuorlixArchive::cancelSection("TRF"), QString());
    QCOMPARE(QuorlixArchive::invoiceTable("INT"), QStringLiteral("gest_furnizori"));
    QCOMPARE(QuorlixArchive::invoiceTable("IES"), QStringLiteral("gest_clienti"));
    QCOMPARE(QuorlixArchive::invoiceTable("PLA"), QString());
}

// Kinds, payments and payment links read from posted documents; a payment
// row with an empty (0) link names no document.
void TestAnulareScript::lookUpsOfPostedDocuments()
{
    const int rec = receipt(QStringLiteral("2026-03-20"));
    QVERIFY(rec);
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "1", "30.00", "", 0}));
    const int iss = issue(QStringLiteral("F-1"));
    QVERIFY(iss);
    // Payment P-1 stays standing; its three rows pay 10 and 2 on the receipt and 5 with an empty
    // link.
    QVERIFY(exec("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, date_operation, username, anulat) "
                 "VALUES (4, 1, 'P-1', '2026-03-21', 'anul_user', '')"));
    const int pay = scalar("SELECT LAST_INSERT_ID()").toInt();
    QVERIFY(exec("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, valoare_document_incasare_plata) "
                 "VALUES (?, ?, 10), (?, 0, 5), (?, ?, 2)",
                 {pay, rec, pay, pay, rec}));
    // Payment P-2 is cancelled but also links the receipt, so lookups that skip cancelled payers
    // must leave it out.
    QVERIFY(exec("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, date_operation, username, anulat) "
                 "VALUES (4, 1, 'P-2', '2026-03-21', 'anul_user', 'A')"));
    const int cancelledPay = scalar("SELECT LAST_INSERT_ID()").toInt();
    QVERIFY(exec("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, valoare_document_incasare_plata) "
                 "VALUES (?, ?, 1)",
                 {cancelledPay, rec}));
    QVERIFY(exec("UPDATE gest_furnizori SET payment=12.50 WHERE id_arhiva_doc=?", {rec}));

    bool ok = false;
    QCOMPARE(QuorlixArchive::documentKind(QString::number(rec), nullptr, &ok), QStringLiteral("INT"));
    QVERIFY(ok);
    QCOMPARE(QuorlixArchive::documentKind(QString::number(iss)), QStringLiteral("IES"));
    QCOMPARE(QuorlixArchive::documentKind(QString::number(pay)), QStringLiteral("PLA"));
    // An unknown id gives an empty kind.
    QCOMPARE(QuorlixArchive::documentKind(QStringLiteral("999999")), QString());
    // Payments come back to two places; an invoice row that does not exist gives a bare "0".
    QCOMPARE(QuorlixArchive::invoicePayment("INT", QString::number(rec)), QStringLiteral("12.50"));
    QCOMPARE(QuorlixArchive::invoicePayment("IES", QString::number(iss)), QStringLiteral("0.00"));
    QCOMPARE(QuorlixArchive::invoicePayment("IES", QStringLiteral("999999")), QStringLiteral("0"));
    // The receipt is listed once per linked row, twice here, and the row with link 0 adds nothing.
    QCOMPARE(QuorlixArchive::paidDocuments(QString::number(pay)),
             (QStringList{QString::number(rec), QString::number(rec)}));
    // Without the flag all three linking rows count, P-2's included; with it only P-1's two rows
    // remain.
    QCOMPARE(QuorlixArchive::payingDocuments(QString::number(rec), false).size(), 3);
    QCOMPARE(QuorlixArchive::payingDocuments(QString::number(rec), true),
             (QStringList{QString::number(pay), QString::number(pay)}));
    // Open invoices: a paid one leaves, an overpaid one stays.
    QVERIFY(exec("UPDATE gest_furnizori SET payment=total WHERE id_arhiva_doc<>?", {rec}));
    QVERIFY(exec("UPDATE gest_furnizori SET payment=total+20 WHERE id_arhiva_doc=?", {rec}));
    QCOMPARE(rows(QStringLiteral("SELECT id_arhiva_doc, total-payment FROM gest_furnizori WHERE %1")
                      .arg(QuorlixArchive::openInvoiceCondition())),
             QString::number(rec) + QStringLiteral("|-20.00"));
}

QTEST_MAIN(TestAnulareScript)
#include "tst_anulare_script.moc"
