// The check and posting of staged register sales on a company of the shipped
// scripts: refusals with their texts and every table unchanged, a posting at
// both rates with its document, batches, positions, debt and balanced entries,
// and failures late in the posting that leave every table as it was.
#include "qimportsapeleditor.h"
#include "quorlix_messages.h"
#include "quorlix_run_report.h"
#include "quorlix_statement_check.h"
#include "sapel_fixture.h"

#include <QAction>
#include <QThread>
#include <QtTest>

using namespace SapelFixture;

// Each slot runs between init and cleanup, so every test gets a freshly made company with the
// shop, the warehouse-only article and a working date of 2026-03-20 for kUser.
class TestSapelPosting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void postingAtBothRates();
    void batchesEmptyToTheBan();
    void backDatedRefillSoldOut();
    void concurrentPostingTold_data();
    void concurrentPostingTold();
    void lateFailures_data();
    void lateFailures();

private:
    // Parses the lines joined by newlines and stages the records. It returns false if the parse
    // reported any fault or staging failed; the failure detail is dropped, so callers only learn
    // pass or fail.
    bool stageLines(const QStringList &lines);
    // Name of the company database made by init. It is cleared by cleanup, which skips the drop
    // when it is empty, for example when init stopped before making the company.
    QString m_company;
};

void TestSapelPosting::init()
{
    forgetCompanies(QStringLiteral("sapp"));
    QString error;
    // makeCompany returns an empty name and fills error when it fails; QVERIFY2 then ends the test
    // with that text.
    m_company = HostwareFixture::makeCompany(QStringLiteral("sapp"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    g_userName = kUser;
    QVERIFY2(makeShop(&error), qPrintable(error));
    // An article whose only position lies in the warehouse.
    QVERIFY(exec("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) VALUES (105, 'Var', 'sac', 10)"));
    QVERIFY(exec("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES (206, '5940000000066', 105)"));
    // Position 505 lies in store 1, while the shop's postings below use store 2. The "no batch for
    // the shop's position" row sells this barcode, and later queries keep ids under 504 and 705 to
    // leave this position and its batch out.
    QVERIFY(exec("INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, id_codbara, cantitate) "
                 "VALUES (505, 1, 10, 105, 206, 5)"));
    QVERIFY(exec("INSERT INTO gest_stoc_lfifo (id_stoc_lfifo, id_stoc, id_arhiva_doc, id_codbara, cantitate, pret_intrare) "
                 "VALUES (705, 505, 1001, 206, 5, 10)"));
    // Posted documents carry this date, as in "Bon Vanzare 2026-03-20" below.
    QVERIFY(setWorkingDate(kUser, QDate(2026, 3, 20)));
}

void TestSapelPosting::cleanup()
{
    // Clears any hook lateFailures set, so it cannot fire during a later test.
    QuorlixSapel::setBeforeCommitHook({});
    if (!m_company.isEmpty()) {
        // The connection is closed before the company is dropped.
        QSqlDatabase::database(m_company).close();
        QuorlixTestSchema::dropCompany(m_company);
        m_company.clear();
    }
}

bool TestSapelPosting::stageLines(const QStringList &lines)
{
    const QuorlixSapel::ParsedSales parsed = QuorlixSapel::parseSales(lines.join(QLatin1Char('\n')));
    QuorlixSapel::Failure failure;
    return parsed.faults.isEmpty() && QuorlixSapel::stage(QuorlixDb::company(), parsed.records, &failure);
}

void TestSapelPosting::refusals_data()
{
    QTest::addColumn<QStringList>("lines");
    // Empty means nothing is run; otherwise it runs before the snapshot, so only the refused
    // validation is compared.
    QTest::addColumn<QString>("before"); // a statement run after staging
    QTest::addColumn<QString>("text");
    // A valid line shared by every row, so each refusal comes from the other line or the changed
    // state, not from the bread.
    const QString paine = saleLine("1", kPaine, "333", "1000", "Paine", "3");
    // The two unknown codes are staged 097 first and then 080, yet the expected text lists them
    // ascending, 080 before 097.
    QTest::newRow("code not in the nomenclature")
        << QStringList{paine, saleLine("1", "5940000000097", "100", "1000", "X", "1"),
                       saleLine("2", "5940000000080", "100", "1000", "Y", "1")}
        << QString() << "Coduri inexistente in nomenclator 5940000000080 5940000000097 . Corectati si reluati";
    // The same coffee line posts in postingAtBothRates with register code "1"; code "2" here has
    // no known rate.
    QTest::newRow("unknown register VAT code")
        << QStringList{paine, saleLine("1", kCafea, "3630", "1000", "Cafea", "2")} << QString()
        << "Cota TVA necunoscuta la codurile: 5940000000028 . Corectati si reluati";
    // Staged with the known code "1", then the staged percent is rewritten to 19. The check
    // refuses on the staged percent, not only on the register code.
    QTest::newRow("staged before a rate change")
        << QStringList{paine, saleLine("1", kCafea, "3630", "1000", "Cafea", "1")}
        << "UPDATE import_sapel SET procent_tva=19 WHERE cod_bara='5940000000028'"
        << "Cota TVA necunoscuta la codurile: 5940000000028 . Corectati si reluati";
    // kFara has no batch anywhere and gets a different wording from the next row, whose article
    // has a batch but only in the warehouse.
    QTest::newRow("no batch at all") << QStringList{paine, saleLine("1", kFara, "100", "1000", "X", "1")} << QString()
                                     << "Stoc inexistent pentru codurile 5940000000059 . Corectati si reluati";
    QTest::newRow("no batch for the shop's position")
        << QStringList{paine, saleLine("1", "5940000000066", "100", "1000", "Var", "1")} << QString()
        << "Stoc inexistent la codurile: 5940000000066 . Corectati si reluati";
    // With the user's working date nulled, even the lone valid bread line is refused.
    QTest::newRow("no working date") << QStringList{paine}
                                     << "UPDATE quorlix.quorlix_users SET data_curenta=NULL WHERE username='sapel_user'"
                                     << "Data curenta nu este stabilita";
    // 4427.04 is the account the 11% bread VAT is credited to in postingAtBothRates; without it
    // the posting is refused before anything is written.
    QTest::newRow("VAT rate without its account")
        << QStringList{paine} << "DELETE FROM quorlix_plan_cont WHERE value_account='4427.04'"
        << "Cota TVA 11% nu are cont de TVA colectata in planul de conturi";
}

void TestSapelPosting::refusals()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QVERIFY(stageLines(lines));
    if (!before.isEmpty())
        QVERIFY(exec(before));
    // The snapshot is taken after staging and after the row's statement, so equality at the end
    // shows the refused validation wrote nothing.
    const QStringList tables = snapshot(QuorlixDb::company());
    QuorlixMessageRecorder boxes;
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    QVERIFY(editor.validateAction()->isEnabled());
    editor.validateAction()->trigger();
    // Exactly one box per refusal; a second box would mean a check ran on after the first failure.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(snapshot(QuorlixDb::company()), tables);
    // The action stays enabled after a refusal, so the user can correct the cause and validate the
    // same staged lines again.
    QVERIFY(editor.validateAction()->isEnabled());
}

void TestSapelPosting::postingAtBothRates()
{
    // Quantities are in thousandths and prices include VAT in hundredths: "5000" is 5.000 and
    // "333" is 3.33. The bread return of -1.000 on the last line merges with the sale into one row
    // of 4.000.
    QVERIFY(stageLines({saleLine("1", kPaine, "333", "5000", "Paine", "3"),
                        saleLine("2", kCafea, "3630", "2000", "Cafea", "1"),
                        saleLine("2", kCafea2, "3630", "1000", "Cafea mare", "1"),
                        saleLine("3", kCiment, "4840", "1000", "Ciment", "1"),
                        saleLine("3", kPaine, "333", "-1000", "Paine retur", "3")}));
    QuorlixMessageRecorder boxes;
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    editor.validateAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // With nothing left staged, the action is disabled and import_sapel is empty.
    QVERIFY(!editor.validateAction()->isEnabled());
    QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("0"));

    // The posted document is the newest one with id_document 25.
    const QString doc = value("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE id_document=25");
    QVERIFY(!doc.isEmpty());
    QCOMPARE(rows("SELECT id_partener, id_person, doc_number, date_operation, date_expiration, username "
                  "FROM gest_arhiva_doc WHERE id_arhiva_doc=?", {doc}),
             QStringList{"2|1|Bon Vanzare 2026-03-20|2026-03-20|2026-03-20|sapel_user"});
    // Worked numbers: bread 3.33 at 11% is 3.00 net, and 4 × 0.33 = 1.32 VAT. Coffee 36.30 at 21%
    // is 30.00 net, giving 12.60 for 2 units and 6.30 for 1. The two coffee barcodes share article
    // 102 and position 502 but stay separate rows.
    QCOMPARE(rows("SELECT id_store, id_group, id_articol, id_stoc, cantitate, pret_vanzare, procent_tva, valoare_tva, "
                  "pret_vanzare_cu_tva, tip_intrare, id_codbara FROM gest_arhiva_row WHERE id_arhiva_doc=? "
                  "ORDER BY id_codbara", {doc}),
             (QStringList{"2|13|101|501|4.000|3.00|11.00|1.32|3.33|3|201", "2|12|102|502|2.000|30.00|21.00|12.60|36.30|3|202",
                          "2|12|102|502|1.000|30.00|21.00|6.30|36.30|3|203", "2|10|103|503|1.000|40.00|21.00|8.40|48.40|3|204"}));
    // The bread takes 3.000 from batch 702 before 1.000 from 701. Both coffee rows draw batch 703.
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate FROM gest_arhiva_desc WHERE id_arhiva_doc=? ORDER BY id_arhiva_desc", {doc}),
             (QStringList{"702|3.000", "701|1.000", "703|2.000", "703|1.000", "704|1.000"}));
    // Each batch down by the sum of its pieces; each position equals its batches.
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate FROM gest_stoc_lfifo WHERE id_stoc_lfifo<705 ORDER BY id_stoc_lfifo"),
             (QStringList{"701|3.000", "702|0.000", "703|7.000", "704|1.000"}));
    QCOMPARE(rows("SELECT id_stoc, cantitate, valoare_intrare, pret_intrare FROM gest_stoc WHERE id_stoc<504 ORDER BY id_stoc"),
             (QStringList{"501|3.000|7.50|2.50", "502|7.000|140.00|20.00", "503|1.000|30.00|30.00"}));
    // The customer debt is the sum of both 4111 debits: 157.30 + 13.32 = 170.62, where 157.30 =
    // 72.60 + 36.30 + 48.40.
    QCOMPARE(rows("SELECT id_partener, total FROM gest_clienti WHERE id_arhiva_doc=?", {doc}), QStringList{"2|170.62"});

    // One sales row per VAT rate, plus one cost row. In the 21% row, 40.00 + 90.00 + 27.30 =
    // 157.30, where 27.30 is 12.60 + 6.30 + 8.40. In the 11% row, 12.00 + 1.32 = 13.32.
    QCOMPARE(rows("SELECT r.id_centr_doc, r.explication, r.doc_number, r.generated_class, a.value_account, c.debit_credit, "
                  "c.suma, c.date_centr_cont FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON c.id_centr_row=r.id_centr_row "
                  "JOIN quorlix_plan_cont a ON a.id_account=c.id_account WHERE r.id_arhiva_doc=? "
                  "ORDER BY r.id_centr_row, c.id_centr_cont", {doc}),
             (QStringList{"22|Vanzari magazin (21%TVA)|Bon Vanzare 2026-03-20|10|4111|0|157.30|2026-03-20",
                          "22|Vanzari magazin (21%TVA)|Bon Vanzare 2026-03-20|10|707.01|1|40.00|2026-03-20",
                          "22|Vanzari magazin (21%TVA)|Bon Vanzare 2026-03-20|10|707.4|1|90.00|2026-03-20",
                          "22|Vanzari magazin (21%TVA)|Bon Vanzare 2026-03-20|10|4427.02|1|27.30|2026-03-20",
                          "22|Vanzari magazin (11%TVA)|Bon Vanzare 2026-03-20|10|4111|0|13.32|2026-03-20",
                          "22|Vanzari magazin (11%TVA)|Bon Vanzare 2026-03-20|10|707.4|1|12.00|2026-03-20",
                          "22|Vanzari magazin (11%TVA)|Bon Vanzare 2026-03-20|10|4427.04|1|1.32|2026-03-20",
                          "16|Desc.gest.vanzari magazin|Bon Vanzare 2026-03-20|10|607.01|0|30.00|2026-03-20",
                          "16|Desc.gest.vanzari magazin|Bon Vanzare 2026-03-20|10|607.4|0|68.50|2026-03-20",
                          "16|Desc.gest.vanzari magazin|Bon Vanzare 2026-03-20|10|371.01|1|30.00|2026-03-20",
                          "16|Desc.gest.vanzari magazin|Bon Vanzare 2026-03-20|10|371.11|1|68.50|2026-03-20"}));
    // Counts entry rows of this document whose debits minus credits are not zero; 0 means every
    // row balances.
    QCOMPARE(value("SELECT COUNT(*) FROM (SELECT c.id_centr_row FROM quorlix_centr_cont c JOIN quorlix_centr_row r "
                   "ON r.id_centr_row=c.id_centr_row WHERE r.id_arhiva_doc=? GROUP BY c.id_centr_row "
                   "HAVING SUM(IF(c.debit_credit=0, c.suma, -c.suma))<>0) u", {doc}),
             QStringLiteral("0"));
}

// Batches whose values are not whole bani at every quantity: two days of sales
// that empty them leave the position and its stock account both at 0.00, and
// after each day the account's credits equal what the position lost.
void TestSapelPosting::batchesEmptyToTheBan()
{
    // Batch 702 is worth 2.750 × 18.45 = 50.7375, rounded to 50.74, and 701 is 0.333 × 19.99 =
    // 6.65667, rounded to 6.66. Together they make the 57.40 set on position 501.
    QVERIFY(exec("UPDATE gest_stoc_lfifo SET cantitate=2.750, pret_intrare=18.45 WHERE id_stoc_lfifo=702"));
    QVERIFY(exec("UPDATE gest_stoc_lfifo SET cantitate=0.333, pret_intrare=19.99 WHERE id_stoc_lfifo=701"));
    QVERIFY(exec("UPDATE gest_stoc SET cantitate=3.083, valoare_intrare=57.40, pret_intrare=18.62 WHERE id_stoc=501"));
    // Total ever credited to 371.11, cumulative across both days.
    const QString credited = QStringLiteral(
        "SELECT IFNULL(SUM(c.suma), 0) FROM quorlix_centr_cont c JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
        "WHERE a.value_account='371.11' AND c.debit_credit=1");
    // Quantity as staged in thousandths; position as "cantitate|valoare_intrare" of 501 after the
    // day; credited as the cumulative 371.11 credit.
    struct Day {
        QDate date;
        QString quantity;
        QString position;
        QString credited;
    };
    // Day one sells 1.000 from 702 at 18.45, leaving 1.750 × 18.45 = 32.29 plus 6.66 = 38.95 on
    // 2.083. Day two sells the whole 2.083 and the credit reaches 57.40.
    const QList<Day> days = {{QDate(2026, 3, 20), QStringLiteral("1000"), QStringLiteral("2.083|38.95"),
                              QStringLiteral("18.45")},
                             {QDate(2026, 3, 21), QStringLiteral("2083"), QStringLiteral("0.000|0.00"),
                              QStringLiteral("57.40")}};
    for (const Day &day : days) {
        QVERIFY(setWorkingDate(kUser, day.date));
        QVERIFY(stageLines({saleLine("1", kPaine, "333", day.quantity, "Paine", "3")}));
        QuorlixMessageRecorder boxes;
        QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
        editor.validateAction()->trigger();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=501"), QStringList{day.position});
        QCOMPARE(value(credited), day.credited);
        // After each day, the rounded batch values plus their adjustments add up exactly to the
        // position's value.
        QCOMPARE(value("SELECT SUM(ROUND(cantitate*pret_intrare, 2)+ajustare) FROM gest_stoc_lfifo WHERE id_stoc=501"),
                 rows("SELECT valoare_intrare FROM gest_stoc WHERE id_stoc=501").value(0));
    }
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate, ROUND(cantitate*pret_intrare, 2)+ajustare FROM gest_stoc_lfifo "
                  "WHERE id_stoc=501 ORDER BY id_stoc_lfifo"),
             (QStringList{"701|0.000|0.00", "702|0.000|0.00"}));
    // The issued pieces together carry the 57.40 the batches held, with no ban lost to rounding.
    QCOMPARE(value("SELECT SUM(valoare) FROM gest_arhiva_desc d JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo=d.id_stoc_lfifo "
                   "WHERE f.id_stoc=501"),
             QStringLiteral("57.40"));
}

// The register oversells the bread's newer batch; a receipt dated before
// that batch refills the position; the register then sells what the position
// holds: every batch, and the position, end at 0.000 worth 0.00, and the
// stock account was credited with all the value the position ever held.
void TestSapelPosting::backDatedRefillSoldOut()
{
    const QString credited = QStringLiteral(
        "SELECT IFNULL(SUM(c.suma), 0) FROM quorlix_centr_cont c JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
        "WHERE a.value_account='371.11' AND c.debit_credit=1");
    // Quantity and value of position 501 rebuilt from its batches, compared with the position
    // itself.
    const QString batches = QStringLiteral("SELECT SUM(cantitate), SUM(ROUND(cantitate*pret_intrare, 2)+ajustare) "
                                           "FROM gest_stoc_lfifo WHERE id_stoc=501");
    auto sell = [this](const QDate &day, const QString &quantity) {
        QVERIFY(setWorkingDate(kUser, day));
        QVERIFY(stageLines({saleLine("1", kPaine, "333", quantity, "Paine", "3")}));
        QuorlixMessageRecorder boxes;
        QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
        editor.validateAction()->trigger();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    };
    sell(QDate(2026, 3, 20), QStringLiteral("9000"));
    // The position held 7.000 worth 16.00. Selling 9.000 leaves -2.000 at -5.00, and 16.00 + 5.00
    // = 21.00 is credited.
    QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=501"), QStringList{"-2.000|-5.00"});
    QCOMPARE(rows(batches), QStringList{"-2.000|-5.00"});
    QCOMPARE(value(credited), QStringLiteral("21.00"));
    // 3 at 2.83, dated before the oversold batch of 5 March.
    QVERIFY(exec("INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, date_operation, "
                 "anulat) VALUES (999, 1, 2, 'NIR3', '2026-03-02', '')"));
    QVERIFY(exec("INSERT INTO gest_stoc_lfifo (id_stoc_lfifo, id_stoc, id_arhiva_doc, id_codbara, cantitate, pret_intrare) "
                 "VALUES (707, 501, 999, 201, 3, 2.83)"));
    // The position is set by hand to 1 unit worth 8.49 − 5.00 = 3.49, matching its batches after
    // the refill.
    QVERIFY(exec("UPDATE gest_stoc SET cantitate=1, valoare_intrare=3.49, pret_intrare=3.49 WHERE id_stoc=501"));
    sell(QDate(2026, 3, 21), QStringLiteral("1000"));
    QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=501"), QStringList{"0.000|0.00"});
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate, ROUND(cantitate*pret_intrare, 2)+ajustare FROM gest_stoc_lfifo "
                  "WHERE id_stoc=501 ORDER BY id_stoc_lfifo"),
             (QStringList{"701|0.000|0.00", "702|0.000|0.00", "707|0.000|0.00"}));
    // 16.00 held at first and 8.49 received, all of it credited.
    QCOMPARE(value(credited), QStringLiteral("24.49"));
    const QString doc = value("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE id_document=25");
    // The sale of 1.000 is issued as 3.000 from the back-dated batch and -2.000 back to the
    // overdrawn one: 8.49 − 5.00 = 3.49.
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate, valoare FROM gest_arhiva_desc WHERE id_arhiva_doc=? "
                  "ORDER BY id_arhiva_desc", {doc}),
             (QStringList{"701|-2.000|-5.00", "707|3.000|8.49"}));
}

// Another user's posting holds what this one needs past the lock wait, or
// has posted the lines meanwhile: the box says so (in the words of every
// posting for a lock wait; for lines posted, that they are and that the file
// is not to be read again), nothing is written, and the user has a way on.
void TestSapelPosting::concurrentPostingTold_data()
{
    // Statement run on the second connection; "validate" instead posts the staged lines as the
    // second user.
    QTest::addColumn<QString>("other"); // what the other user's session does ("validate": posts the lines)
    QTest::addColumn<bool>("held");     // in a transaction that stays open
    QTest::addColumn<QString>("box");   // "=" the whole text, else its start
    // The other session keeps a FOR UPDATE lock on the gest_config row in an open transaction, so
    // this posting waits past the lock timeout.
    QTest::newRow("a posting holding the stock validations' row")
        << "SELECT zile_scadenta FROM gest_config FOR UPDATE" << true << "=" + QuorlixStatementCheck::concurrencyText();
    QTest::newRow("an issue holding a batch") << "SELECT cantitate FROM gest_stoc_lfifo WHERE id_stoc_lfifo=702 FOR UPDATE"
                                              << true << "=" + QuorlixStatementCheck::concurrencyText();
    // No leading "=", so only the start of the box text is compared.
    QTest::newRow("the lines posted meanwhile by another user")
        << "validate" << false
        << "Intre timp alt utilizator a validat aceste vanzari: ele sunt inregistrate. Nu cititi din nou fisierul";
}

void TestSapelPosting::concurrentPostingTold()
{
    QFETCH(QString, other);
    QFETCH(bool, held);
    QFETCH(QString, box);
    QVERIFY(stageLines({saleLine("1", kPaine, "333", "2000", "Paine", "3")}));
    // With a 1-second lock wait on the main connection, the held rows time out quickly instead of
    // stalling the test.
    QVERIFY(exec("SET SESSION innodb_lock_wait_timeout=1"));
    QSqlDatabase session = QuorlixTest::connect(QStringLiteral("sapel_other"), m_company);
    QVERIFY(session.isOpen());
    const QString userB = kUser + QStringLiteral("_b");
    // The second user needs a working date of its own; its rows are deleted at the end of the
    // test.
    QVERIFY(setWorkingDate(userB, QDate(2026, 3, 20)));
    QuorlixMessageRecorder boxes;
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    // The editor is built before the other session acts, so its lists still show the staged line.
    QVERIFY(editor.validateAction()->isEnabled());
    QSqlQuery q(session);
    if (other == QLatin1String("validate")) {
        // Posts the staged line through the other connection as the second user, before this
        // editor validates.
        const QuorlixSapel::Outcome posted = QuorlixSapel::validate(session, userB);
        QVERIFY2(posted.kind == QuorlixSapel::Outcome::Posted, qPrintable(posted.text + posted.failure.text()));
    } else if (!held) {
        QVERIFY2(q.exec(other), qPrintable(q.lastError().text()));
    }
    // The snapshot is taken before the transaction opens, so the locked statement's own effects
    // are not in it.
    const QStringList tables = snapshot(session);
    if (held) {
        // The open transaction keeps the FOR UPDATE lock until the rollback below.
        QVERIFY(session.transaction());
        QVERIFY2(q.exec(other), qPrintable(q.lastError().text()));
    }
    editor.validateAction()->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    if (box.startsWith(QLatin1Char('=')))
        QCOMPARE(boxes.last().text, box.mid(1));
    else
        QVERIFY2(boxes.last().text.startsWith(box), qPrintable(boxes.last().text));
    if (held) {
        // The select is finished before the rollback so the session has no open result while it
        // releases the lock.
        q.finish();
        QVERIFY(session.rollback());
    }
    QCOMPARE(snapshot(session), tables);
    if (held) {
        // The lines stay; validated again once the other posting is done, they post.
        QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("1"));
        // With the lock gone, the same editor posts the staged line; the box count stays 1, so no
        // new box was shown.
        editor.validateAction()->trigger();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("0"));
    } else {
        // The lists show that nothing is left to validate.
        QVERIFY(!editor.validateAction()->isEnabled());
    }
    // The day's sales are posted once, by whoever posted first.
    QCOMPARE(value("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_document=25"), QStringLiteral("1"));
    // The position held 7.000; 2.000 sold once leaves 5.000, which shows there was no second
    // posting.
    QCOMPARE(rows("SELECT cantitate FROM gest_stoc WHERE id_stoc=501"), QStringList{"5.000"});
    q.finish();
    session.close();
    QVERIFY(exec("DELETE FROM quorlix.gest_users WHERE username=?", {userB}));
    QVERIFY(exec("DELETE FROM quorlix.quorlix_users WHERE username=?", {userB}));
}

void TestSapelPosting::lateFailures_data()
{
    QTest::addColumn<bool>("kill");
    QTest::newRow("cost account missing from the chart") << false;
    QTest::newRow("connection lost before COMMIT") << true;
}

void TestSapelPosting::lateFailures()
{
    QFETCH(bool, kill);
    QVERIFY(stageLines({saleLine("1", kPaine, "333", "5000", "Paine", "3"),
                        saleLine("2", kCafea, "3630", "2000", "Cafea", "1")}));
    // A separate connection that reads the tables from outside the posting, and stays open when
    // the posting's connection is killed.
    QSqlDatabase watch = QuorlixTest::connect(QStringLiteral("sapel_watch"), m_company);
    QVERIFY(watch.isOpen());
    // The cost entry's account is missing, so the posting fails only once it reaches the cost row;
    // the failure text names the account in quotes.
    if (!kill)
        QVERIFY(exec("DELETE FROM quorlix_plan_cont WHERE value_account='607.4'"));
    const QStringList tables = snapshot(watch);
    // Id of the connection validate posts on, which the hook kills.
    const QString id = value("SELECT CONNECTION_ID()");
    if (kill)
        QuorlixSapel::setBeforeCommitHook([watch, id]() mutable {
            QSqlQuery(watch).exec("KILL CONNECTION " + id);
            // The server has let the connection go before the COMMIT is sent.
            for (int i = 0; i < 50; ++i) {
                if (QuorlixTest::scalar(watch, "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID=?", {id})
                        .toInt()
                    == 0)
                    break;
                QThread::msleep(50);
            }
        });
    const QuorlixSapel::Outcome outcome = QuorlixSapel::validate(QuorlixDb::company(), kUser);
    QCOMPARE(outcome.kind, QuorlixSapel::Outcome::Failed);
    if (kill)
        QCOMPARE(outcome.failure.text(),
                 QuorlixRunReport::connectionLostText(QuorlixRunReport::LostAt::Commit));
    else
        QVERIFY2(outcome.failure.text().contains(QStringLiteral("\"607.4\"")), qPrintable(outcome.failure.text()));
    // Everything the posting had written is gone, including the document, batches and entries.
    QCOMPARE(snapshot(watch), tables);
    // Both staged lines remain for a later retry.
    QCOMPARE(QuorlixTest::scalar(watch, "SELECT COUNT(*) FROM import_sapel").toInt(), 2);
    watch.close();
}

QTEST_MAIN(TestSapelPosting)
#include "tst_sapel_posting.moc"
