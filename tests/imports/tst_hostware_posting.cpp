/*
 * Tests that validating a period read from a Hostware Firebird file posts its staged receipts and
 * sales days into the company database as stock documents, supplier and customer debts and
 * balanced entries, all or nothing. Each test drives QImportHostwareEditor through its search and
 * validate actions. QuorlixMessageRecorder catches the message boxes and QuorlixUiRecorder answers
 * the period dialog. All tests share one company database and one Hostware file and build on each
 * other in declaration order: partners start unmapped, then January is mapped and posted, then the
 * posted books are altered to test posting again, cancellation and rollback.
 */
#include "hostware_fixture.h"
#include "qimporthostwareeditor.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "quorlix_hostware.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QDebug>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace HostwareFixture;

// Validation of a period read from the Firebird stand-in: receipts and sales
// days posted as documents, debts and balanced entries in one transaction,
// posted again in place when the period is read again.
class TestHostwarePosting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // QtTest runs these slots in the order declared; this one must run before any partner is
    // mapped, and the later ones rely on the January posting that validatePeriod() or
    // ensurePosted() leaves behind.
    void unmappedPartnersPostNothing();
    void validatePeriod();
    void posted_data();
    void posted();
    void sameNumberOfAnotherTypeUntouched();
    void samePeriodAgainPostsInPlace();
    void cancelledDocumentGetsANewOne();
    void failedStatementUndoesEverything();
    void missingAccountUndoesEverything();
    void unknownRateOrMixedReceiptRefused_data();
    void unknownRateOrMixedReceiptRefused();

private:
    void read();
    bool mapPartners();
    bool ensurePosted();
    QStringList snapshot();

    // Held by pointer so cleanupTestCase() can destroy the editor before the Hostware and company
    // connections are closed.
    std::unique_ptr<QImportHostwareEditor> m_editor;
    QString m_company;
    QTemporaryDir m_dir;
    // Id of the type-1 document that shares the number 2011K0042 with a receipt;
    // sameNumberOfAnotherTypeUntouched() checks that posting leaves it, its row and its debt as
    // they were.
    QString m_otherTypeDoc;
};

void TestHostwarePosting::initTestCase()
{
    useLockFolder();
    QString error;
    m_company = makeCompany(QStringLiteral("hwpost"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    QVERIFY(m_dir.isValid());
    const QString hostware = m_dir.filePath(QStringLiteral("hotdat.fdb"));
    error = makeDatabase(QStringLiteral("hostware.sql"), hostware);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSettings s;
    // Points the editor's Hostware settings at the file just made, with an empty host name.
    s.setValue(QStringLiteral("importhostware/hostname"), QString());
    s.setValue(QStringLiteral("importhostware/database"), hostware);
    // Both suppliers exist in the company under their Hostware names but are not yet mapped, which
    // unmappedPartnersPostNothing() needs; the doubled quote is SQL escaping for O'Brien.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES "
                                "('O''Brien SRL','RO123'), ('Ţesătoria Ână SRL','RO456')")));
    // A stock document of another type that carries a receipt's number.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document,id_partener,doc_number,date_operation) "
                                "VALUES (1,1,'2011K0042','2011-01-31')")));
    // The id of the row just inserted, kept for binding its row and debt and for the later checks.
    m_otherTypeDoc = value(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_document=1"));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc,cantitate,pret_intrare) VALUES (?,5,7.00)"),
                 {m_otherTypeDoc}));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_furnizori (id_partener,id_arhiva_doc,total) VALUES (1,?,35.00)"),
                 {m_otherTypeDoc}));
    m_editor = std::make_unique<QImportHostwareEditor>(QStringLiteral("Import date din Hostware"));
}

void TestHostwarePosting::cleanupTestCase()
{
    // The editor goes first, then the Hostware and company connections are closed, and only then
    // is the company database dropped.
    m_editor.reset();
    QuorlixHostware::closeHostware();
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

void TestHostwarePosting::read()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Fills the dialog's first two date edits with 1 and 31 January 2011 and accepts it, taking
    // the first edit as the start and the second as the end.
    ui.answerDialog([](QDialog *d) {
        const QList<QDateLineEdit *> dates = d->findChildren<QDateLineEdit *>();
        dates.at(0)->setText(QStringLiteral("2011-01-01"));
        dates.at(1)->setText(QStringLiteral("2011-01-31"));
        return int(QDialog::Accepted);
    });
    m_editor->searchAction()->trigger();
    // No box may appear while reading; when one does, its text becomes the failure message.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // Three staged rows: two for the two-group receipt 2011K0042 and one for 2011Z12.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM import_hostware_receptii")), QStringLiteral("3"));
}

// Every table the posting writes, as it stands.
QStringList TestHostwarePosting::snapshot()
{
    // The staging tables are in the snapshot too, so a refused validation must also leave the read
    // rows in place for another try; each query is ordered so that two snapshots of the same data
    // compare equal.
    return rows(QStringLiteral("SELECT id_arhiva_doc,id_document,id_partener,id_person,id_intocmit,doc_number,"
                               "doc_aux_number,date_operation,date_expiration,anulat FROM gest_arhiva_doc ORDER BY 1"))
        + rows(QStringLiteral("SELECT id_arhiva_row,id_arhiva_doc,id_store,id_group,id_articol,cantitate,pret_intrare,"
                              "pret_vanzare,procent_tva,valoare_tva FROM gest_arhiva_row ORDER BY 1"))
        + rows(QStringLiteral("SELECT id_furnizor,id_arhiva_doc,id_partener,total FROM gest_furnizori ORDER BY 1"))
        + rows(QStringLiteral("SELECT id_client,id_arhiva_doc,id_partener,total FROM gest_clienti ORDER BY 1"))
        + rows(QStringLiteral("SELECT id_centr_row,id_centr_doc,id_arhiva_doc,date_operation,explication,doc_number,"
                              "generated_class FROM quorlix_centr_row ORDER BY 1"))
        + rows(QStringLiteral("SELECT id_centr_cont,id_centr_row,id_account,debit_credit,suma,date_centr_cont "
                              "FROM quorlix_centr_cont ORDER BY 1"))
        + rows(QStringLiteral("SELECT belyeg,total_cu_tva,id_partener FROM import_hostware_receptii ORDER BY 1,2"))
        + rows(QStringLiteral("SELECT data_operatie,total_cu_tva FROM import_hostware_vanzari ORDER BY 1,2"));
}

void TestHostwarePosting::unmappedPartnersPostNothing()
{
    read();
    // A refused posting must write nothing, so the snapshot after validation must equal this one.
    const QStringList before = snapshot();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    // Exactly one box: both unmapped suppliers are named in a single error, not one box each.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    const QString text = boxes.last().text;
    QVERIFY2(text.startsWith(QStringLiteral("Partener Quorlix lipsa la ")), qPrintable(text));
    // Each name is followed by a space and keeps its apostrophe and diacritics.
    QVERIFY(text.contains(QStringLiteral("O'Brien SRL ")));
    QVERIFY(text.contains(QStringLiteral("Ţesătoria Ână SRL ")));
    QCOMPARE(snapshot(), before);
}

// Both suppliers of the read receipts mapped to the partners of the same name.
bool TestHostwarePosting::mapPartners()
{
    QuorlixHostware::Failure failure;
    for (const char *name : {"O'Brien SRL", "Ţesătoria Ână SRL"}) {
        // The smallest staging id among the supplier's rows is the one passed to mapPartner(); the
        // other row of the two-group receipt gets its mapping on the next read.
        const QString id = value(QStringLiteral("SELECT MIN(id_hostware_receptii) FROM import_hostware_receptii "
                                                "WHERE partener_hostware=?"),
                                 {QString::fromUtf8(name)});
        // A failed mapping is logged and stops the loop, so the caller's check fails at once.
        if (!QuorlixHostware::mapPartner(QuorlixDb::company(), id, QString::fromUtf8(name), &failure)) {
            qWarning() << failure.text();
            return false;
        }
    }
    return true;
}

// January mapped and posted, as validatePeriod() leaves it.
bool TestHostwarePosting::ensurePosted()
{
    // Any class-8 entry means January is already posted, by validatePeriod() or an earlier call,
    // so nothing is redone and a test that changes the books starts from what the previous test
    // left.
    if (value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=8")) != QLatin1String("0"))
        return true;
    // Same sequence as validatePeriod(): read, map, read again so the second row of 2011K0042 is
    // mapped, then validate; the four entries are the two receipts and the two sales days.
    read();
    if (!mapPartners())
        return false;
    read();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    return boxes.isEmpty()
           && value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=8")) == QLatin1String("4");
}

void TestHostwarePosting::validatePeriod()
{
    read();
    QVERIFY(mapPartners());
    // The second row of the two-group receipt takes its mapping from the next read.
    read();
    // A staged row with id_partener 0 is unmapped, and none may remain before validating.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM import_hostware_receptii WHERE id_partener=0")),
             QStringLiteral("0"));
    QuorlixMessageRecorder boxes;
    // Counts modelIsEmpty emissions during the validation only.
    QSignalSpy empty(m_editor.get(), &QImportHostwareEditor::modelIsEmpty);
    m_editor->validateAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // After a clean posting both staging tables are emptied, the receipts model shows no rows,
    // modelIsEmpty(true) is emitted once and the validate action is disabled.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM import_hostware_receptii")), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM import_hostware_vanzari")), QStringLiteral("0"));
    QCOMPARE(m_editor->model(QImportWindow::Receipts)->rowCount(), 0);
    QCOMPARE(empty.size(), 1);
    QVERIFY(empty.last().at(0).toBool());
    QVERIFY(!m_editor->validateAction()->isEnabled());
}

void TestHostwarePosting::posted_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // Receipts are documents of type 23 and sales days of type 24, found by their numbers; a day's
    // number is VZ- followed by its date.
    const QString receipt = QStringLiteral("(SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_document=23 AND "
                                           "doc_number='%1')");
    const QString k42 = receipt.arg(QStringLiteral("2011K0042"));
    const QString z12 = receipt.arg(QStringLiteral("2011Z12"));
    const QString day10 = QStringLiteral("(SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_document=24 AND "
                                         "doc_number='VZ-2011-01-10')");
    const QString day11 = QStringLiteral("(SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_document=24 AND "
                                         "doc_number='VZ-2011-01-11')");
    // One document's entry lines as account:side:sum:date, side 1 first and larger sums first
    // within a side, so the expected strings have a fixed order.
    auto lines = [](const QString &doc) {
        return QStringLiteral("SELECT GROUP_CONCAT(CONCAT(p.value_account,':',c.debit_credit,':',c.suma,':',"
                              "c.date_centr_cont) ORDER BY c.debit_credit DESC, c.suma DESC) FROM quorlix_centr_cont c "
                              "JOIN quorlix_plan_cont p ON p.id_account=c.id_account JOIN quorlix_centr_row r ON "
                              "r.id_centr_row=c.id_centr_row WHERE r.id_arhiva_doc=")
            + doc;
    };
    QTest::newRow("two receipts, two days")
        << "SELECT GROUP_CONCAT(CONCAT(id_document,':',doc_number) ORDER BY doc_number) FROM gest_arhiva_doc "
           "WHERE id_document IN (23,24)"
        << "23:2011K0042,23:2011Z12,24:VZ-2011-01-10,24:VZ-2011-01-11";
    // Due 30 days after the operation date: 2011-01-31 plus 30 days is 2011-03-02, since February
    // 2011 has 28 days.
    QTest::newRow("receipt header: partner, person, numbers, 30 days due")
        << "SELECT CONCAT(p.name_partener,'|',d.id_person,'|',d.doc_aux_number,'|',d.date_operation,'|',"
           "d.date_expiration) FROM gest_arhiva_doc d JOIN gest_parteneri p ON p.id_partener=d.id_partener "
           "WHERE d.id_arhiva_doc=" + k42
        << "O'Brien SRL|5|F12|2011-01-31|2011-03-02";
    // 2011K0042 has a net of 100.00 at each of 21 % and 11 %, which gives VAT of 21.00 and 11.00
    // on separate rows.
    QTest::newRow("two-group receipt: one row per rate, each at its own rate")
        << "SELECT GROUP_CONCAT(CONCAT(cantitate,'|',pret_intrare,'|',procent_tva,'|',valoare_tva,'|',id_articol,'|',"
           "id_store,'|',id_group) ORDER BY procent_tva DESC) FROM gest_arhiva_row WHERE id_arhiva_doc=" + k42
        << "1.000|100.00|21.00|21.00|1|1|10,1.000|100.00|11.00|11.00|1|1|10";
    QTest::newRow("receipt without VAT: rate 0")
        << "SELECT CONCAT(pret_intrare,'|',procent_tva,'|',valoare_tva) FROM gest_arhiva_row WHERE id_arhiva_doc=" + z12
        << "1234.15|0.00|0.00";
    // The debt of 2011K0042 is its gross, 200.00 + 21.00 + 11.00 = 232.00; 2011Z12 has no VAT, so
    // its debt equals its net.
    QTest::newRow("supplier debts")
        << "SELECT GROUP_CONCAT(total ORDER BY total) FROM gest_furnizori WHERE id_arhiva_doc IN (" + k42 + "," + z12 + ")"
        << "232.00,1234.15";
    // The entry number is the auxiliary number and the receipt number joined by a slash, the
    // explanation is the partner name and fiscal code, and receipt entries go to centraliser 20
    // while sales days go to 21.
    QTest::newRow("receipt entry: number, explanation, centraliser, class")
        << "SELECT CONCAT(doc_number,'|',explication,'|',id_centr_doc,'|',generated_class,'|',date_operation) "
           "FROM quorlix_centr_row WHERE id_arhiva_doc=" + k42
        << "F12/2011K0042|O'Brien SRL RO123|20|8|2011-01-31";
    // The C++ literal holds a single backslash, so the stored number is A, backslash, 7, slash,
    // 2011Z12.
    QTest::newRow("number with a backslash and a name with diacritics")
        << "SELECT CONCAT(doc_number,'|',explication) FROM quorlix_centr_row WHERE id_arhiva_doc=" + z12
        << "A\\7/2011Z12|Ţesătoria Ână SRL RO456";
    // 401.01 on side 1 carries the gross 232.00; side 0 carries the goods (200.00 on 371.14) and
    // each rate's VAT on its own account, 4426.02 for 21 % and 4426.04 for 11 %.
    QTest::newRow("receipt lines: supplier, goods, the deductible VAT of each rate")
        << lines(k42)
        << "401.01:1:232.00:2011-01-31,371.14:0:200.00:2011-01-31,4426.02:0:21.00:2011-01-31,4426.04:0:11.00:2011-01-31";
    QTest::newRow("receipt without VAT: no VAT line")
        << lines(z12) << "401.01:1:1234.15:2011-01-15,371.14:0:1234.15:2011-01-15";
    // Both sales codes of 10 January go into one type-24 document, which falls due on its own
    // date.
    QTest::newRow("two sales codes of one day summed into one document")
        << "SELECT CONCAT(p.name_partener,'|',s.name_person,'|',d.id_intocmit,'|',d.date_operation,'|',"
           "d.date_expiration) FROM gest_arhiva_doc d JOIN gest_parteneri p ON p.id_partener=d.id_partener JOIN "
           "gest_persoane s ON s.id_person=d.id_person WHERE d.id_arhiva_doc=" + day10
        << "Vanzari cantina|Ulra|5|2011-01-10|2011-01-10";
    // A net of 300.00 at 21 % gives 63.00 VAT; the purchase and sale prices are both the net.
    QTest::newRow("day row at the standard rate")
        << "SELECT CONCAT(pret_intrare,'|',pret_vanzare,'|',procent_tva,'|',valoare_tva,'|',id_articol,'|',id_store,'|',"
           "id_group,'|',lot) FROM gest_arhiva_row WHERE id_arhiva_doc=" + day10
        << "300.00|300.00|21.00|63.00|2|1|11|0";
    // Customer debts are the days' grosses, 300.00 + 63.00 = 363.00 and 50.00 + 5.50 = 55.50, both
    // on partner id 1.
    QTest::newRow("customer debts")
        << "SELECT GROUP_CONCAT(CONCAT(c.id_partener,':',c.total) ORDER BY c.total) FROM gest_clienti c JOIN "
           "gest_arhiva_doc d ON d.id_arhiva_doc=c.id_arhiva_doc WHERE d.id_document=24"
        << "1:55.50,1:363.00";
    QTest::newRow("day entry")
        << "SELECT CONCAT(doc_number,'|',explication,'|',id_centr_doc,'|',generated_class) FROM quorlix_centr_row "
           "WHERE id_arhiva_doc=" + day10
        << "VZ-2011-01-10|Vanzari Cantina|21|8";
    // Side 1 holds revenue on 707.3 and collected VAT on 4427.02; side 0 holds the customer, 4111,
    // with the gross.
    QTest::newRow("day lines: customer, revenue, collected VAT of the standard rate")
        << lines(day10) << "707.3:1:300.00:2011-01-10,4427.02:1:63.00:2011-01-10,4111:0:363.00:2011-01-10";
    QTest::newRow("a day of 11 % goods: row and collected VAT at 11 %")
        << "SELECT CONCAT(pret_vanzare,'|',procent_tva,'|',valoare_tva) FROM gest_arhiva_row WHERE id_arhiva_doc=" + day11
        << "50.00|11.00|5.50";
    QTest::newRow("day lines at 11 %")
        << lines(day11) << "707.3:1:50.00:2011-01-11,4427.04:1:5.50:2011-01-11,4111:0:55.50:2011-01-11";
    // An entry balances when its side-0 sums minus its side-1 sums come to zero; the query counts
    // the entries that do not, so 0 is expected.
    QTest::newRow("every entry balances")
        << "SELECT COUNT(*) FROM (SELECT r.id_centr_row FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON "
           "c.id_centr_row=r.id_centr_row WHERE r.generated_class=8 GROUP BY r.id_centr_row "
           "HAVING SUM(IF(c.debit_credit=0,c.suma,-c.suma))<>0) x"
        << "0";
    // 4 lines for 2011K0042, 2 for 2011Z12 and 3 for each sales day make 12.
    QTest::newRow("twelve lines in the four entries")
        << "SELECT COUNT(*) FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row "
           "WHERE r.generated_class=8"
        << "12";
}

void TestHostwarePosting::posted()
{
    // Each data row checks one query against the posted January, posting it first if no earlier
    // test did.
    QVERIFY(ensurePosted());
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(value(sql), expected);
}

void TestHostwarePosting::sameNumberOfAnotherTypeUntouched()
{
    // The type-1 document keeps its 5 × 7.00 row and its 35.00 debt and stays without an entry,
    // though it shares 2011K0042 with a posted receipt.
    QCOMPARE(rows(QStringLiteral("SELECT CONCAT(cantitate,'|',pret_intrare) FROM gest_arhiva_row WHERE id_arhiva_doc=?"),
                  {m_otherTypeDoc}),
             QStringList{"5.000|7.00"});
    QCOMPARE(value(QStringLiteral("SELECT total FROM gest_furnizori WHERE id_arhiva_doc=?"), {m_otherTypeDoc}),
             QStringLiteral("35.00"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE id_arhiva_doc=?"), {m_otherTypeDoc}),
             QStringLiteral("0"));
}

void TestHostwarePosting::samePeriodAgainPostsInPlace()
{
    QVERIFY(ensurePosted());
    // Documents, rows, debts and entries by content (rows and lines are
    // written anew, so their own ids are left out).
    auto books = [] {
        return rows(QStringLiteral("SELECT id_arhiva_doc,id_document,id_partener,doc_number,doc_aux_number,"
                                   "date_operation,date_expiration,anulat FROM gest_arhiva_doc ORDER BY 1"))
            + rows(QStringLiteral("SELECT id_arhiva_doc,id_store,id_group,id_articol,cantitate,pret_intrare,"
                                  "pret_vanzare,procent_tva,valoare_tva FROM gest_arhiva_row ORDER BY 1,8"))
            + rows(QStringLiteral("SELECT id_furnizor,id_arhiva_doc,total FROM gest_furnizori ORDER BY 1"))
            + rows(QStringLiteral("SELECT id_client,id_arhiva_doc,total FROM gest_clienti ORDER BY 1"))
            + rows(QStringLiteral("SELECT r.id_arhiva_doc,r.id_centr_doc,r.explication,r.doc_number,r.date_operation,"
                                  "p.value_account,c.debit_credit,c.suma FROM quorlix_centr_row r JOIN quorlix_centr_cont "
                                  "c ON c.id_centr_row=r.id_centr_row JOIN quorlix_plan_cont p ON "
                                  "p.id_account=c.id_account ORDER BY 1,6,7"));
    };
    // Documents are ordered by their ids, so equal books afterwards also mean the same documents
    // were rewritten rather than new ones added.
    const QStringList before = books();
    // The day entry's id is kept to show afterwards that this entry was rewritten under the same
    // id.
    const QString dayEntry = value(QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE doc_number='VZ-2011-01-10'"));
    // A receipt whose entry was lost gets one again, as a new receipt would.
    QVERIFY(exec(QStringLiteral("DELETE r, c FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON "
                                "c.id_centr_row=r.id_centr_row WHERE r.doc_number=?"),
                 {QStringLiteral("A\\7/2011Z12")}));
    // The multi-table DELETE removed 2011Z12's entry together with its lines, and the number was
    // bound so its backslash reaches the database as is; three class-8 entries remain.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=8")), QStringLiteral("3"));
    read();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // Equal books mean nothing was doubled and the lost entry came back with the same content;
    // four entries and the day entry's unchanged id show the rest was posted in place.
    QCOMPARE(books(), before);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=8")), QStringLiteral("4"));
    QCOMPARE(value(QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE doc_number='VZ-2011-01-10'")),
             dayEntry);
}

void TestHostwarePosting::cancelledDocumentGetsANewOne()
{
    QVERIFY(ensurePosted());
    // Cancels a receipt and a sales day by setting anulat to 'A'.
    QVERIFY(exec(QStringLiteral("UPDATE gest_arhiva_doc SET anulat='A' WHERE doc_number IN ('2011Z12','VZ-2011-01-11')")));
    read();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The cancelled documents stay as they are, and each of the two numbers gets a new uncancelled
    // document with a higher id.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(doc_number,':',anulat) ORDER BY id_arhiva_doc) FROM "
                                  "gest_arhiva_doc WHERE doc_number IN ('2011Z12','VZ-2011-01-11')")),
             QStringLiteral("2011Z12:A,VZ-2011-01-11:A,2011Z12:,VZ-2011-01-11:"));
    // The type filter leaves out the type-1 document that also carries 2011K0042, so 2 means the
    // uncancelled receipt and day were not duplicated.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE doc_number IN ('2011K0042',"
                                  "'VZ-2011-01-10') AND id_document IN (23,24)")),
             QStringLiteral("2"));
}

void TestHostwarePosting::failedStatementUndoesEverything()
{
    QVERIFY(ensurePosted());
    // The days' article is gone: the receipts post, then a day fails.
    QVERIFY(exec(QStringLiteral("UPDATE gest_articole SET name_articol='Vanzari cantina (vechi)' "
                                "WHERE name_articol='Vanzari cantina'")));
    // Removes the day-11 document of type 24, so that day has no document for the coming
    // validation to update.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_arhiva_doc WHERE doc_number='VZ-2011-01-11'")));
    read();
    // Taken after the deletion and the read: this is the state the failed validation must return
    // to, with the receipts that posted before the failure rolled back.
    const QStringList before = snapshot();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // The statement with its values filled in.
    QVERIFY2(boxes.last().text.contains(QStringLiteral("INSERT INTO gest_arhiva_row")), qPrintable(boxes.last().text));
    // Either day's row insert may be the one that fails, day 10's holding 300.00 and day 11's
    // 50.00; the message shows the statement with its values in quotes.
    QVERIFY2(boxes.last().text.contains(QStringLiteral("'300.00'")) || boxes.last().text.contains("'50.00'"),
             qPrintable(boxes.last().text));
    QCOMPARE(snapshot(), before);
    // After a failure the action stays enabled, so the staged period can be validated again.
    QVERIFY(m_editor->validateAction()->isEnabled());
    // Restores the article name so the later tests post normally.
    QVERIFY(exec(QStringLiteral("UPDATE gest_articole SET name_articol='Vanzari cantina' "
                                "WHERE name_articol='Vanzari cantina (vechi)'")));
}

void TestHostwarePosting::missingAccountUndoesEverything()
{
    QVERIFY(ensurePosted());
    // Renames the receipts' goods account so that 371.14 cannot be found; the one error must name
    // it and nothing may be written.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_plan_cont SET value_account='371.14x' WHERE value_account='371.14'")));
    read();
    const QStringList before = snapshot();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("371.14")), qPrintable(boxes.last().text));
    QCOMPARE(snapshot(), before);
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_plan_cont SET value_account='371.14' WHERE value_account='371.14x'")));
}

// A row whose VAT fits no rate, or rows of one receipt key that disagree:
// refused whole, naming the receipt or the day.
void TestHostwarePosting::unknownRateOrMixedReceiptRefused_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named");
    // The 11 % row of 2011K0042 has a gross of 111.00; with VAT 13.00 its net is 98.00, and 13 /
    // 98 is about 13.3 %, which fits no rate.
    QTest::newRow("13.00 VAT on 98.00") << "UPDATE import_hostware_receptii SET total_tva=13.00 WHERE total_tva=11.00"
                                        << "Receptia 2011K0042";
    // Day 11's gross of 55.50 with VAT 7.24 leaves a net of 48.26, and 15 % of that is 7.239,
    // which rounds to 7.24.
    QTest::newRow("a day at 15 %") << "UPDATE import_hostware_vanzari SET total_tva=7.24 WHERE total_cu_tva=55.50"
                                   << "Vanzarile din 2011-01-11";
    // Changing only the 11 % row gives the two rows of 2011K0042 different numbers here and
    // different partners in the next row.
    QTest::newRow("one receipt, two numbers")
        << "UPDATE import_hostware_receptii SET numar_document='F99' WHERE total_tva=11.00" << "Receptia 2011K0042";
    QTest::newRow("one receipt, two partners")
        << "UPDATE import_hostware_receptii SET id_partener=id_partener+1 WHERE total_tva=11.00" << "Receptia 2011K0042";
}

void TestHostwarePosting::unknownRateOrMixedReceiptRefused()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    QVERIFY(ensurePosted());
    // The period is read again so there are staged rows to change; the change is applied before
    // the snapshot, so the refusal must keep it as staged.
    read();
    QVERIFY(exec(change));
    const QStringList before = snapshot();
    QuorlixMessageRecorder boxes;
    m_editor->validateAction()->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY2(boxes.last().text.startsWith(named), qPrintable(boxes.last().text));
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(TestHostwarePosting)
#include "tst_hostware_posting.moc"
