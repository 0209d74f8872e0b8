/*
 * Seeds one company with opening balances, postings for an archived January and a current February
 * and March, stock documents and stock rows. It then runs the shipped accounting, VAT, stock,
 * document and payroll listings and checks the figures in their HTML output. initTestCase builds
 * all shared data once, so every slot reads the same ledger; m_receipt and m_sale carry the ids of
 * two of its documents into stockAndDocuments. Each listing run writes a file at
 * QListingEngine::outputPath, which the slots read back and take apart with
 * ListingsFixture::amounts. pdf renders two of these files, and payrollStatementAndExport also
 * reads a DBF export back byte by byte.
 */
#include "dbf_format.h"
#include "listings_fixture.h"
#include "qlistari.h"
#include "qquorlixtextviewer.h"
#include "qsalarexport.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QtTest>

// The listings shipped with a new install on a small seeded company: their
// key figures, and a PDF of the trial balance and of the receipt notes.
class TestShippedListings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void trialBalance();
    void generalLedger();
    void vatJournals();
    void stockAndDocuments();
    void payrollStatementAndExport();

private:
    static bool pdf(const QString &html, const QString &pdfName);
    bool exec(const QString &sql, const QVariantList &values = {});

    // Company made by ListingsFixture::setUp in initTestCase and handed back to tearDown in
    // cleanupTestCase.
    ListingsFixture::Company m_company;
    // Id of the NIR-1 receipt created in initTestCase, passed later as the document to list; 0
    // before that.
    int m_receipt = 0;
    // Id of invoice F-1, listed by definition 2101 in stockAndDocuments.
    int m_sale = 0;
};

// Runs one statement with bound values on the company connection; on failure it logs the SQL and
// the driver's error text, so a failing QVERIFY shows the cause.
bool TestShippedListings::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

void TestShippedListings::initTestCase()
{
    // The data directory, the settings and the locale are reset so that nothing inherited changes
    // the run; the listings are then expected in Romanian, as the check for Martie 2026 shows.
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QString error;
    // The date 2026-03-15 puts the working month in March, which the trial balance reports as its
    // current month.
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("lshp"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
    // Opening balances, January in the archive, February and March current;
    // a cancelled entry that no listing may count.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                "SELECT id_account, IF(value_account='5311', 1000, 0), IF(value_account='401.01', 1000, 0), "
                                "2026 FROM quorlix_plan_cont WHERE value_account IN ('5311', '401.01')")));
    // Amounts are in bani, debit positive and credit negative, and each entry sums to zero: 60500
    // - 50000 - 10500 = 0, listed as 605.00 lei on 4111; the arhiva argument puts January's entry
    // in the archive.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-01-20"), 2, {{"4111", 60500}, {"707.01", -50000}, {"4427.01", -10500}},
                                  QStringLiteral("arhiva")));
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-02-05"), 1, {{"371.01", 100000}, {"4426.01", 21000}, {"401.01", -121000}}));
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-03-10"), 2, {{"4111", 145200}, {"707.01", -120000}, {"4427.01", -25200}}));
    // Collection of 999.00 lei, cancelled by the next statement.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-03-11"), 5, {{"5311", 99900}, {"4111", -99900}}));
    // The match is by amount, so it cancels the rows of the 11 March entry (99900 bani stored as
    // 999) and would catch any other row of 999; with them out, March's turnover is 1,452.00 and
    // not 2,451.00.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_centr_cont SET anulat=1 WHERE suma=999")));

    // Stock documents of March: a receipt at 21 % and 9 %, an invoice at 21 %,
    // a consumption note and a cancelled invoice that the journals leave out.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener, cod_fiscal) VALUES "
                                "(50, 'Furnizor Alfa SRL', 'RO777'), (51, 'Client Beta SRL', 'RO888')")));
    // Inserts a document of the given type for a partner, dated 12 March, and returns the id from
    // lastInsertId; the cancelled argument is "A" for F-2 and empty for the others.
    const auto doc = [this](int type, int partner, const QString &number, const QString &cancelled) {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, "
                                          "date_operation, anulat) VALUES (?, ?, ?, '2026-03-12', ?)"),
                        {type, partner, number, cancelled});
        return q.lastInsertId().toInt();
    };
    // One row in store 1 for article 1; the VAT value is stored as given and is not computed: 2 x
    // 50 at 21 % is given as 21.
    const auto line = [this](int docId, const QString &qty, const QString &in, const QString &out, int rate,
                             const QString &vat) {
        return exec(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_articol, cantitate, "
                                   "pret_intrare, pret_vanzare, procent_tva, valoare_tva) VALUES (?, 1, 1, ?, ?, ?, ?, ?)"),
                    {docId, qty, in, out, rate, vat});
    };
    // NIR-1 totals 100 + 21 + 200 + 18 = 339.00, which is both the purchase journal's TOTAL and
    // the note's Total de plata.
    m_receipt = doc(1, 50, QStringLiteral("NIR-1"), QStringLiteral(""));
    QVERIFY(line(m_receipt, QStringLiteral("2"), QStringLiteral("50"), QStringLiteral("0"), 21, QStringLiteral("21")));
    QVERIFY(line(m_receipt, QStringLiteral("1"), QStringLiteral("200"), QStringLiteral("0"), 9, QStringLiteral("18")));
    m_sale = doc(2, 51, QStringLiteral("F-1"), QStringLiteral(""));
    // F-1: 3 x 100 = 300 plus 63 VAT, 363.00 in the sales journal and on the invoice.
    QVERIFY(line(m_sale, QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("100"), 21, QStringLiteral("63")));
    QVERIFY(line(doc(3, 51, QStringLiteral("BC-1"), QStringLiteral("")), QStringLiteral("1"), QStringLiteral("50"),
                 QStringLiteral("80"), 21, QStringLiteral("16.80")));
    // F-2 is marked cancelled with "A"; its 1000 + 210 must not reach the sales journal.
    QVERIFY(line(doc(2, 51, QStringLiteral("F-2"), QStringLiteral("A")), QStringLiteral("1"), QStringLiteral("50"),
                 QStringLiteral("1000"), 21, QStringLiteral("210")));
    // Stock values of 50 in store 1 and 7 in store 2 give the stock listing's general total of
    // 57.00.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol, cantitate, valoare_intrare, "
                                "pret_intrare) VALUES (1, 10, 1, 5, 50, 10), (2, 10, 1, 1, 7, 7)")));
}

void TestShippedListings::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

// Renders the listing through the viewer to a PDF under the report path; callers pass the
// listing's output path as html. Only the PDF signature and the presence of a page object are
// checked, not the content.
bool TestShippedListings::pdf(const QString &html, const QString &pdfName)
{
    QQuorlixTextViewer viewer(QStringLiteral("listare"), nullptr, html);
    const QString out = QuorlixData::reportPath(pdfName);
    if (!viewer.writePdf(out))
        return false;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    return bytes.startsWith("%PDF") && bytes.contains("/Type /Page");
}

using ListingsFixture::amounts;
using ListingsFixture::definition;

void TestShippedListings::trialBalance()
{
    // Shipped definition 1001 of the quorlix listings; the test requires an id above 1.
    const int id = definition(QStringLiteral("quorlix"), QStringLiteral("1001"));
    QVERIFY(id > 1);
    // Records every message box raised during the run: the listing must raise none, and on failure
    // the last box's text is shown.
    QuorlixMessageRecorder boxes;
    QQuorlixListari engine;
    // runListing returns the id of the definition it ran; with "." every account is listed, since
    // 5311 appears in the class 5 totals.
    QCOMPARE(engine.runListing(QStringLiteral("."), QStringLiteral("."), true, QString::number(id)), id);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    const QString file = QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(id));
    const QString html = ListingsFixture::readFile(file);
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(html.contains(QStringLiteral("Martie 2026")));
    // Opening, previous months, March, total sums, final balance: debit equals credit.
    QCOMPARE(amounts(html, QStringLiteral("TOTAL GENERAL")),
             (QStringList{"1,000.00", "1,000.00", "1,815.00", "1,815.00", "1,452.00", "1,452.00", "4,267.00",
                          "4,267.00", "4,267.00", "4,267.00"}));
    // Class 5 holds only 5311: opening 1000 debit and no turnover, because its one movement, the
    // 999.00 collection, is cancelled.
    QCOMPARE(amounts(html, QStringLiteral("Total clasa 5")),
             (QStringList{"1,000.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1,000.00", "0.00", "1,000.00", "0.00"}));
    // Columns four and five are March's debit and credit; 4111's 999.00 credit is cancelled, which
    // leaves 0.00.
    QCOMPARE(amounts(html, QStringLiteral(">4111 ")).mid(4, 2), (QStringList{"1,452.00", "0.00"}));
    // A prefix lists its accounts only.
    QQuorlixListari prefixed;
    // A second engine writes the same output file again, so fours holds only the prefixed run.
    QCOMPARE(prefixed.runListing(QStringLiteral("4"), QStringLiteral("."), true, QString::number(id)), id);
    const QString fours = ListingsFixture::readFile(file);
    QVERIFY(!fours.contains(QStringLiteral(">5311 ")) && fours.contains(QStringLiteral(">4111 ")));
    // Only the final balance pair is checked: debit 4111 2057 + 4426.01 210 = 2267, credit 401.01
    // 2210 + 4427.01 357 = 2567; with the other classes gone it no longer balances.
    QCOMPARE(amounts(fours, QStringLiteral("TOTAL GENERAL")).mid(8),
             (QStringList{"2,267.00", "2,567.00"}));
    QVERIFY(pdf(file, QStringLiteral("balanta.pdf")));
}

void TestShippedListings::generalLedger()
{
    const int id = definition(QStringLiteral("quorlix"), QStringLiteral("1002"));
    QVERIFY(id > 1);
    QuorlixMessageRecorder boxes;
    QQuorlixListari engine;
    // Prefix 4111 limits the ledger to that one account.
    QCOMPARE(engine.runListing(QStringLiteral("4111"), QStringLiteral("."), true, QString::number(id)), id);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    const QString html = ListingsFixture::readFile(QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(id)));
    // 4111: 605.00 before March, 1,452.00 in March, 2,057.00 debit at the end.
    QVERIFY2(html.contains(QStringLiteral("605.00")), qPrintable(html));
    // 2057 = 605 + 1452 with the cancelled 999 credit left out, so the credit side stays at 0.00.
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("sold final debit\\s+2,057.00 credit\\s+0.00"))));
    // Turnover of March alone: 1,452.00 debit, nothing credited.
    QCOMPARE(amounts(html, QStringLiteral("Total rulaj")), (QStringList{"1,452.00", "0.00"}));
}

void TestShippedListings::vatJournals()
{
    // Expected TOTAL row of each VAT journal: for 2001, from NIR-1, base 100 at 21 % with 21 VAT
    // and 200 at 9 % with 18, total 339; for 2002, from F-1, base 300 with 63, total 363.
    const struct {
        const char *code;
        QStringList total;
    } cases[] = {{"2001", {"339.00", "100.00", "21.00", "0.00", "0.00", "200.00", "18.00", "0.00", "0.00", "0.00",
                           "0.00", "0.00", "0.00", "0.00"}},
                 {"2002", {"363.00", "300.00", "63.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                           "0.00", "0.00", "0.00", "0.00"}}};
    for (const auto &c : cases) {
        const int id = definition(QStringLiteral("quorlix"), QString::fromLatin1(c.code));
        QVERIFY(id > 1);
        QuorlixMessageRecorder boxes;
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("."), QStringLiteral("."), true, QString::number(id)), id);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        const QString html =
            ListingsFixture::readFile(QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(id)));
        QCOMPARE(amounts(html, QStringLiteral(">TOTAL<")), c.total);
        // Consumption note BC-1 and cancelled invoice F-2 must appear in neither journal.
        QVERIFY(!html.contains(QStringLiteral("BC-1")) && !html.contains(QStringLiteral("F-2")));
        // Each journal names its own partner: supplier RO777 in the purchase journal, client RO888
        // in the sales journal.
        QVERIFY(html.contains(QString::fromLatin1(c.code == QByteArray("2001") ? "RO777" : "RO888")));
    }
}

void TestShippedListings::stockAndDocuments()
{
    QuorlixMessageRecorder boxes;
    const int stock = definition(QStringLiteral("gest"), QStringLiteral("0001"));
    {
        QGestListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("."), QStringLiteral("00"), 0, 2, stock), stock);
    }
    const QString stoc = ListingsFixture::readFile(QListingEngine::outputPath(QStringLiteral("gest"), QString::number(stock)));
    QCOMPARE(amounts(stoc, QStringLiteral("TOTAL GENERAL")), QStringList{"57.00"});
    // A single row labelled Total gestiune is expected, carrying store 1's 50.00.
    QCOMPARE(amounts(stoc, QStringLiteral("Total gestiune")), QStringList{"50.00"});

    // Receipt notes appended twice (the archive's way): two pages.
    const int nir = definition(QStringLiteral("gest"), QStringLiteral("1101"));
    const QString file = QListingEngine::outputPath(QStringLiteral("gest"), QString::number(nir));
    // The file is removed first because each run appends to it; without this, pages left from
    // earlier runs would be counted.
    QFile::remove(file);
    for (int i = 0; i < 2; ++i) {
        QGestListari engine;
        QCOMPARE(engine.runListing(QString(), QString(), m_receipt, 1, nir), nir);
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    const QString notes = ListingsFixture::readFile(file);
    // Each of the two runs adds one page break and the supplier's name once.
    QCOMPARE(notes.count(QStringLiteral("break-before:page")), 2);
    QCOMPARE(notes.count(QStringLiteral("Furnizor Alfa SRL")), 2);
    // Payable 339.00 = 100 + 21 + 200 + 18, summed over both rows of NIR-1.
    QVERIFY(notes.contains(QRegularExpression(QStringLiteral("Total de plata:\\s+339.00"))));
    // The note is expected to carry RO123 and the supplier's RO777.
    QVERIFY(notes.contains(QStringLiteral("RO123")) && notes.contains(QStringLiteral("RO777")));
    QVERIFY(pdf(file, QStringLiteral("nir.pdf")));

    const int invoice = definition(QStringLiteral("gest"), QStringLiteral("2101"));
    QGestListari engine;
    QCOMPARE(engine.runListing(QString(), QString(), m_sale, 2, invoice), invoice);
    const QString factura =
        ListingsFixture::readFile(QListingEngine::outputPath(QStringLiteral("gest"), QString::number(invoice)));
    // Payable 363.00 = 300 + 63 from F-1's single row.
    QVERIFY(factura.contains(QRegularExpression(QStringLiteral("Total de plata:\\s+363.00"))));
    QVERIFY(factura.contains(QStringLiteral("Client Beta SRL")));
}

void TestShippedListings::payrollStatementAndExport()
{
    // Popescu has only the first IBAN column filled, Ionescu only the second; the export takes
    // Ionescu's from the second.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                                "cod_numeric_personal, iban_bcr, iban_raiff) VALUES "
                                "(1, 'Popescu', 'Ion', '1800101123456', 'RO49RNCB0001', ''), "
                                "(2, 'Ionescu', 'Ana Maria', '2900202123456', '', 'RO11RZBR0002')")));
    // Record 3 also belongs to person 2 but lies outside the selection (1,2) of salary records;
    // the totals show it is left out: gross 4000 + 6000 = 10,000, not 10,001.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, functia, salar_brut, impozit_salar, "
                                "avans, rest_de_plata) VALUES (1, 1, 'Vanzator', 4000, 260, 1000, 1900.50), "
                                "(2, 2, 'Contabil', 6000, 390, 0, 3510), (3, 2, 'Extra', 1, 0, 0, 1)")));
    QuorlixMessageRecorder boxes;
    {
        QuorlixUiRecorder ui;
        // The listing opens a dialog with a list of listings; the handler selects Stat de plata in
        // it and accepts.
        ui.answerDialog([](QDialog *d) {
            auto *list = d->findChild<QListWidget *>();
            const auto items = list->findItems(QStringLiteral("Stat de plata"), Qt::MatchExactly);
            list->setCurrentItem(items.value(0));
            return int(QDialog::Accepted);
        });
        QSalarListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("(1,2)"), QStringLiteral("10")),
                 definition(QStringLiteral("salar"), QStringLiteral("1001")));
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    const QString stat = ListingsFixture::readFile(QListingEngine::outputPath(
        QStringLiteral("salar"), QString::number(definition(QStringLiteral("salar"), QStringLiteral("1001")))));
    // Tax 650 = 260 + 390, advance 1,000 from Popescu only, rest 5,410.50 = 1,900.50 + 3,510.
    QCOMPARE(amounts(stat, QStringLiteral(">TOTAL<")), (QStringList{"10,000.00", "650.00", "1,000.00", "5,410.50"}));
    QVERIFY(stat.contains(QStringLiteral("Stat de plată")));

    // The shipped export: two records read back through the DBF reader.
    const int files = QuorlixTest::scalar(QuorlixDb::company(),
                                          QStringLiteral("SELECT id_files FROM quorlix.salar_export_files WHERE code_files='0101'"))
                          .toInt();
    QVERIFY(files > 0);
    QSalarExport exporter;
    const QString path = exporter.exportFile(QStringLiteral("(1,2)"), files);
    // The export writes a fixed file name under the report path and returns that path.
    QCOMPARE(path, QuorlixData::reportPath(QStringLiteral("VIR0326.DBF")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    DbfFormat::Header header;
    QVERIFY(DbfFormat::parseHeader(bytes, &header));
    QCOMPARE(header.recordCount, 2u);
    QCOMPARE(header.fields.size(), 4);
    // 100 bytes = deletion flag 1 + name 40 + CNP 13 + IBAN 34 + amount 12, which is the layout
    // built in the comparison below.
    QCOMPARE(int(header.recordLength), 100);
    // Header, two records and one closing byte, the 0x1A checked at the end.
    QCOMPARE(bytes.size(), int(header.headerLength) + 2 * 100 + 1);
    const QByteArray first = bytes.mid(header.headerLength, 100);
    // The first record is Ionescu's, with her second-column IBAN; the rest of 3510 is
    // right-aligned with two decimals, so record 3's extra 1 is not added.
    QCOMPARE(first, QByteArray(" ") + QByteArray("Ionescu Ana Maria").leftJustified(40) + "2900202123456"
                        + QByteArray("RO11RZBR0002").leftJustified(34) + QByteArray("3510.00").rightJustified(12));
    QCOMPARE(bytes.back(), '\x1A');
}

QTEST_MAIN(TestShippedListings)
#include "tst_shipped_listings.moc"
