/*
 * Runs the shipped accounting and stock listings and compares the figures they print with amounts
 * worked out by hand. init makes a fresh company before each test function and each data row, and
 * cleanup tears it down after. Seeding goes through exec, document, seedVatMonth and seedStock, or
 * through StockReceipts and StockRegister for receipts, sales, cancellations and the working date.
 * listing finds a definition by module and code, runs the matching engine and returns the output
 * file's text. When the engine returns another id or shows a box, it returns a text starting with
 * failed: instead.
 */
#include "../stock/stock_receipts.h"
#include "../stock/stock_register.h"
#include "listings_fixture.h"
#include "qgestprelucrari.h"
#include "qlistari.h"
#include "quorlix_messages.h"

#include <QRegularExpression>
#include <QtTest>

using ListingsFixture::amounts;
using ListingsFixture::definition;
using StockReceipts::rows;

// The shipped listings an accountant files, each on a company of its own made
// by the shipped scripts, with figures worked out by hand: the trial balance
// of books brought over with synthetic opening balances, the VAT journals with
// a rate that has no column of its own, the receipt note, the stock at the
// title's date, the general ledger of accounts without movement, and the
// archive's copy of articles.
class TestShippedBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void trialBalance_data();
    void trialBalance();
    void vatJournals_data();
    void vatJournals();
    void receiptNote();
    void stockAtTheTitlesDate_data();
    void stockAtTheTitlesDate();
    void stockAtADateToTheBan();
    void stockAtADateAroundASettledPosition_data();
    void stockAtADateAroundASettledPosition();
    void generalLedgerListsQuietAccounts();
    void copySkipsCancelledDocuments();

private:
    // Runs one statement through StockReceipts::run. On failure it logs the error with qWarning,
    // so a failed seed shows why.
    bool exec(const QString &sql, const QVariantList &values = {});
    // Runs listing `code` of `module` for the working date; returns its output.
    QString listing(const QString &module, const QString &code, const QString &paramS = QStringLiteral("."));
    // A document of type `type` dated in March, with lines of quantity, price and VAT rate.
    int document(int type, int partner, const QString &number, const QString &invoice, const QString &cancelled,
                 const QList<QStringList> &lines);
    void seedVatMonth();
    // Article 101 in the FIFO store 2, the partners and the user's dialog row.
    void seedStock();
    int cancel(const QString &section, int document);

    // Reset in cleanup after each teardown.
    ListingsFixture::Company m_company;
};

void TestShippedBooks::init()
{
    // Each test starts with no data directory override, with cleared settings and with the ro
    // locale.
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("lbk"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
}

void TestShippedBooks::cleanup()
{
    ListingsFixture::tearDown(m_company);
    // Cleared so the next init starts from an empty company value.
    m_company = {};
}

bool TestShippedBooks::exec(const QString &sql, const QVariantList &values)
{
    QString error;
    if (StockReceipts::run(sql, values, &error))
        return true;
    qWarning() << error;
    return false;
}

QString TestShippedBooks::listing(const QString &module, const QString &code, const QString &paramS)
{
    const int id = definition(module, code);
    // A definition id of 1 or less counts as missing; the text returned then fails whatever
    // comparison follows.
    if (id <= 1)
        return QStringLiteral("no definition ") + code;
    QuorlixMessageRecorder boxes;
    int result;
    if (module == QLatin1String("gest")) {
        QGestListari engine;
        result = engine.runListing(paramS, QStringLiteral("00"), 0, 2, id);
    } else {
        QQuorlixListari engine;
        result = engine.runListing(paramS, QStringLiteral("."), true, QString::number(id));
    }
    // Both engines return the definition's id on success; any other result, or any box, is
    // reported in the returned text.
    if (result != id || !boxes.isEmpty())
        return QStringLiteral("failed: ") + (boxes.isEmpty() ? QString::number(result) : boxes.last().text);
    // The output file is located from the module and the id.
    return ListingsFixture::readFile(QListingEngine::outputPath(module, QString::number(id)));
}

int TestShippedBooks::document(int type, int partner, const QString &number, const QString &invoice,
                               const QString &cancelled, const QList<QStringList> &lines)
{
    // The columns take no NULL.
    const auto notNull = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    QSqlQuery q(QuorlixDb::company());
    // Returns 0 on any failed insert, so a QVERIFY on the result fails.
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, "
                                           "doc_aux_number, date_operation, anulat) VALUES (?, ?, ?, ?, '2026-03-12', ?)"),
                         {type, partner, number, notNull(invoice), notNull(cancelled)}))
        return 0;
    const int id = q.lastInsertId().toInt();
    // Receipts carry the purchase price, issues the sale price; VAT of the line.
    const bool receipt = type == 1;
    // Each line is quantity, price and rate. A receipt stores the price as purchase price and 0 as
    // sale price. Any other type stores 1 as purchase price and the price as sale price. VAT is
    // quantity × price × rate / 100, rounded to bani: 2 at 50 at 21 % gives 21.00. Store and
    // article are fixed at 1.
    for (const QStringList &l : lines)
        if (!exec(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_articol, cantitate, "
                                 "pret_intrare, pret_vanzare, procent_tva, valoare_tva) VALUES (?, 1, 1, ?, ?, ?, ?, "
                                 "ROUND(?*?*?/100, 2))"),
                  {id, l[0], receipt ? l[1] : QStringLiteral("1"), receipt ? QStringLiteral("0") : l[1], l[2], l[0], l[1],
                   l[2]}))
            return 0;
    return id;
}

// March: a rate without a column (24 %) beside 21 % and 11 %; a receipt
// against the supplier's invoice ANV-24518; an invoice and a cash-register
// sale; consumption notes of the shipped type and of a type added later
// (posted, like it, into the general journal) and a cancelled invoice, which
// the journals leave out.
void TestShippedBooks::seedVatMonth()
{
    // 24 % gets its own VAT accounts but no column in the journals, so its lines must land in the
    // other-rates pair.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_tva (procent_tva, cont_tva_colectat, cont_tva_deductibil) "
                                "VALUES (24, '4427.02', '4426.02')")));
    // Type 30, used by BC-2 below.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_documente (id_document, code_document, name_document, type_document, "
                                "order_document, used, id_centr_1) VALUES (30, '23', 'Bon de consum sectie', 'IES', 30, "
                                "'U', 3)")));
    // Fixed partner ids, so document() can name them.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener, cod_fiscal) VALUES "
                                "(50, 'Furnizor Alfa SRL', 'RO777'), (51, 'Client Beta SRL', 'RO888')")));
    // Receipt 101 has bases of 100, 200 and 100 at 21, 11 and 24 %. Its VAT is 21.00, 22.00 and
    // 24.00, a total of 467.00.
    QVERIFY(document(1, 50, QStringLiteral("101"), QStringLiteral("ANV-24518"), QString(),
                     {{"2", "50", "21"}, {"1", "200", "11"}, {"1", "100", "24"}}));
    // Invoice F-1 has bases of 300, 50 and 50, with VAT of 63.00, 5.50 and 12.00.
    QVERIFY(document(2, 51, QStringLiteral("F-1"), QString(), QString(),
                     {{"3", "100", "21"}, {"1", "50", "11"}, {"2", "25", "24"}}));
    // Z-1 adds a base of 10 at 24 % with VAT 2.40. With F-1's 24 % line, this puts 60.00 and 14.40
    // in the sales journal's other rates.
    QVERIFY(document(25, 51, QStringLiteral("Z-1"), QString(), QString(), {{"1", "10", "24"}}));
    // Consumption notes BC-1 and BC-2, which both journals must leave out.
    QVERIFY(document(3, 51, QStringLiteral("BC-1"), QString(), QString(), {{"1", "80", "21"}}));
    QVERIFY(document(30, 51, QStringLiteral("BC-2"), QString(), QString(), {{"1", "80", "24"}}));
    // F-2 is marked cancelled with A; had it been counted, its 1000 at 24 % would swell the other
    // rates.
    QVERIFY(document(2, 51, QStringLiteral("F-2"), QString(), QStringLiteral("A"), {{"1", "1000", "24"}}));
}

void TestShippedBooks::trialBalance_data()
{
    QTest::addColumn<QStringList>("openings"); // account, debit, credit
    QTest::addColumn<QStringList>("total");
    // Per row, the ten amounts of the TOTAL GENERAL row and of the Total clasa 4 row. In the first
    // row, 401 and its analytic 401.01 each hold a 1000 credit, and 371.01 holds a 1000 debit. The
    // totals show 1,000.00, not 2,000.00, so the synthetic 401 is not added on top of its
    // analytic.
    QTest::addColumn<QStringList>("class4");

    // Brought over from an older program: 401 beside its analytic 401.01.
    QTest::newRow("synthetic beside analytic")
        << QStringList{"401", "0", "1000", "401.01", "0", "1000", "371.01", "1000", "0"}
        << QStringList{"1,000.00", "1,000.00", "0.00", "0.00", "0.00", "0.00", "1,000.00", "1,000.00", "1,000.00",
                       "1,000.00"}
        << QStringList{"0.00", "1,000.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1,000.00", "0.00", "1,000.00"};
    // With no openings, all ten totals are 0.00 and no class total row appears, so the class4 list
    // is empty.
    QTest::newRow("empty company") << QStringList() << QStringList(10, QStringLiteral("0.00")) << QStringList();
}

void TestShippedBooks::trialBalance()
{
    QFETCH(QStringList, openings);
    QFETCH(QStringList, total);
    QFETCH(QStringList, class4);
    // Openings come in triples of account, debit and credit, and the account is looked up by its
    // value in the chart. A leftover of fewer than three items is skipped.
    for (int i = 0; i + 2 < openings.size(); i += 3)
        QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                    "SELECT id_account, ?, ?, 2026 FROM quorlix_plan_cont WHERE value_account=?"),
                     {openings[i + 1], openings[i + 2], openings[i]}));
    const QString html = listing(QStringLiteral("quorlix"), QStringLiteral("1001"));
    QVERIFY2(html.contains(QStringLiteral("TOTAL GENERAL")), qPrintable(html));
    QCOMPARE(amounts(html, QStringLiteral("TOTAL GENERAL")), total);
    QCOMPARE(amounts(html, QStringLiteral("Total clasa 4")), class4);
    // The accumulator is no line of its own; an empty company has no class.
    QVERIFY(!html.contains(QStringLiteral(">401 ")));
    // A class total row appears exactly when openings were given.
    QCOMPARE(html.contains(QStringLiteral("Total clasa")), !openings.isEmpty());
}

void TestShippedBooks::vatJournals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("total");
    // Per row: the journal's code, a document that must appear, the fourteen TOTAL amounts, and
    // numbers that must not appear. Purchases: 100 + 21 + 200 + 22 + 100 + 24 = 467.00, with the
    // 24 % line under other rates.
    QTest::addColumn<QStringList>("left");

    // Total; 21 %, 11 %, 9 %, 5 %, 19 % (base, VAT); other rates (base, VAT); 0 %.
    QTest::newRow("purchases") << QStringLiteral("2001") << QStringLiteral("101 / ANV-24518")
                               << QStringList{"467.00", "100.00", "21.00", "200.00", "22.00", "0.00", "0.00", "0.00",
                                              "0.00", "0.00", "0.00", "100.00", "24.00", "0.00"}
                               << QStringList{"F-1", "Z-1"};
    // Sales: F-1's 300 + 63 + 50 + 5.50, plus other rates of 50 + 10 base and 12.00 + 2.40 VAT,
    // gives 492.90. Consumption notes, the cancelled F-2 and receipt 101 stay out.
    QTest::newRow("sales") << QStringLiteral("2002") << QStringLiteral("Z-1")
                           << QStringList{"492.90", "300.00", "63.00", "50.00", "5.50", "0.00", "0.00", "0.00", "0.00",
                                          "0.00", "0.00", "60.00", "14.40", "0.00"}
                           << QStringList{"BC-1", "BC-2", "F-2", "101"};
}

void TestShippedBooks::vatJournals()
{
    QFETCH(QString, code);
    QFETCH(QString, document);
    QFETCH(QStringList, total);
    QFETCH(QStringList, left);
    // Seeded inside the test, after init made a fresh company for this row.
    seedVatMonth();
    const QString html = listing(QStringLiteral("quorlix"), code);
    QCOMPARE(amounts(html, QStringLiteral(">TOTAL<")), total);
    QVERIFY2(html.contains(QStringLiteral(">") + document), qPrintable(html));
    // A number followed by a blank at the start of a cell would mean that document is listed.
    for (const QString &number : left)
        QVERIFY2(!html.contains(QStringLiteral(">") + number + QLatin1Char(' ')), qPrintable(number));
    // Every line lands in a column: on each row the total is the columns' sum.
    int lines = 0;
    // Splitting on <tr gives one piece per row. A row is sum-checked only when it has as many
    // amounts as the TOTAL row.
    for (const QString &row : html.split(QStringLiteral("<tr"))) {
        const QStringList cells = amounts(QStringLiteral("<tr") + row, QStringLiteral("<td"));
        if (cells.size() != total.size())
            continue;
        // Summed in bani as integers. Commas are thousands separators and are dropped before
        // parsing, and each amount is rounded to whole bani, so floating-point error cannot break
        // the equality.
        qlonglong sum = 0;
        for (const QString &c : cells.mid(1))
            sum += qRound64(QString(c).remove(QLatin1Char(',')).toDouble() * 100);
        QCOMPARE(sum, qRound64(QString(cells.first()).remove(QLatin1Char(',')).toDouble() * 100));
        ++lines;
    }
    // Two such rows in purchases and three in sales; a miscounted row would mean a document
    // vanished or a line's amounts spread differently.
    QCOMPARE(lines, code == QLatin1String("2001") ? 2 : 3);
}

void TestShippedBooks::receiptNote()
{
    seedVatMonth();
    // The receipt's archive id, found by its number 101.
    const int id = QuorlixTest::scalar(QuorlixDb::company(),
                                       QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='101'"))
                       .toInt();
    const int nir = definition(QStringLiteral("gest"), QStringLiteral("1101"));
    QuorlixMessageRecorder boxes;
    {
        QGestListari engine;
        // Runs the gest listing 1101 for that one document; success returns the definition id.
        QCOMPARE(engine.runListing(QString(), QString(), id, 2, nir), nir);
    }
    QVERIFY(boxes.isEmpty());
    const QString html = ListingsFixture::readFile(QListingEngine::outputPath(QStringLiteral("gest"), QString::number(nir)));
    // The supplier's invoice number, stored as doc_aux_number, is printed on the note.
    QVERIFY2(html.contains(QStringLiteral("Factura furnizor nr. ANV-24518")), qPrintable(html));
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("nr. 101\\s+din 12.03.2026"))));
    // 467.00 is the receipt's bases plus VAT, the same total as in the purchase journal.
    QVERIFY(html.contains(QRegularExpression(QStringLiteral("Total de plata:\\s+467.00"))));
}

void TestShippedBooks::seedStock()
{
    // A gest_detalii row for the current user, with an empty partner and number.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_detalii (username, doc_partener, doc_numar) VALUES (?, '', '')"),
                 {g_userName}));
    // Article 101 in group 12, with barcode 201; the receipts and sales below use these ids.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) "
                                "VALUES (101, 'Cafea', 'kg', 12, '0')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
                                "(201, '5940000001011', 101)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES "
                                "('Client Alfa SRL', 'RO777'), ('Furnizor Beta SRL', 'RO888')")));
}

// Runs the section's anulare.sql on the document. A non-zero result or any box gives 0; otherwise
// the document id comes back, so a QVERIFY on it passes. A document of 0 also gives 0, because the
// test in cancel() then fails the QVERIFY.
int TestShippedBooks::cancel(const QString &section, int document)
{
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    if (runner.runScript(section, QStringLiteral("anulare.sql"), QString::number(document)) || !boxes.isEmpty())
        return 0;
    return document;
}

void TestShippedBooks::stockAtTheTitlesDate_data()
{
    QTest::addColumn<QDate>("date");
    // A position row of quantity, price and value; an empty list means no row for the article.
    QTest::addColumn<QStringList>("position"); // quantity, price, value
    QTest::addColumn<QString>("total");

    // 05.12: 3 at 3.10 and 7 at 2.45 (26.45); 06.12: 5 at 4.00, cancelled;
    // 10.12: 4 sold, FIFO 3 at 3.10 and 1 at 2.45 (11.75, a unit cost of
    // 2.94 on the invoice row); 6 at 2.45 left (14.70).
    QTest::newRow("before the first receipt") << QDate(2026, 12, 4) << QStringList() << QStringLiteral("0.00");
    // 26.45 over 10 units is 2.645, shown rounded as 2.65.
    QTest::newRow("after the receipt") << QDate(2026, 12, 7) << QStringList{"10.000", "2.65", "26.45"}
                                       << QStringLiteral("26.45");
    // On the sale's day the sale already counts.
    QTest::newRow("the sale's day") << QDate(2026, 12, 10) << QStringList{"6.000", "2.45", "14.70"}
                                    << QStringLiteral("14.70");
    QTest::newRow("month end") << QDate(2026, 12, 31) << QStringList{"6.000", "2.45", "14.70"} << QStringLiteral("14.70");
}

void TestShippedBooks::stockAtTheTitlesDate()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, position);
    QFETCH(QString, total);
    seedStock();
    QString error;
    // Two batches on the 5th, in store 2, group 12, for article 101 with barcode 201.
    QVERIFY2(StockReceipts::receive(g_userName, QDate(2026, 12, 5),
                                    {{2, 12, 101, 201, "3", "3.10", "", ""}, {2, 12, 101, 201, "7", "2.45", "", ""}}, &error),
             qPrintable(error));
    // A third receipt, cancelled next, so its 5 units must not show on any of the dates listed.
    const int cancelled = StockReceipts::receive(g_userName, QDate(2026, 12, 6), {{2, 12, 101, 201, "5", "4.00", "", ""}},
                                                 &error);
    QVERIFY2(cancel(QStringLiteral("01"), cancelled), "the receipt was not cancelled");
    // The sale is dated by the user's working date when the invoice is issued.
    QVERIFY(StockReceipts::setWorkingDate(g_userName, QDate(2026, 12, 10)));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_codbara, "
                                "cantitate, pret_vanzare, procent_tva, valoare_tva) SELECT ?, 2, 12, 101, id_stoc, 201, 4, "
                                "5.00, 21, 4.20 FROM gest_stoc WHERE id_articol=101"),
                 {g_userName}));
    QVERIFY(StockReceipts::issueInvoice(g_userName, QStringLiteral("Client Alfa SRL"), QStringLiteral("F-1")));
    // 11.75 / 4 = 2.9375, stored as 2.94 on the invoice row.
    QCOMPARE(rows(QStringLiteral("SELECT pret_intrare FROM gest_arhiva_row WHERE cantitate=4")), QStringLiteral("2.94"));
    // What is left is 6 at 2.45, worth 14.70.
    QCOMPARE(rows(QStringLiteral("SELECT cantitate, pret_intrare, valoare_intrare FROM gest_stoc")),
             QStringLiteral("6.000|2.45|14.70"));

    // The listing takes its date from the working date.
    QVERIFY(StockReceipts::setWorkingDate(g_userName, date));
    const QString html = listing(QStringLiteral("gest"), QStringLiteral("0001"));
    // The title writes the date without leading zeros.
    QVERIFY2(html.contains(QStringLiteral("Stoc la data de ") + date.toString(QStringLiteral("d.M.yyyy"))),
             qPrintable(html));
    QCOMPARE(amounts(html, QStringLiteral("Cafea")), position);
    QCOMPARE(amounts(html, QStringLiteral("TOTAL GENERAL")), QStringList{total});
    // A store total row appears only when a position does.
    QCOMPARE(html.contains(QStringLiteral("Total gestiune")), !position.isEmpty());
}

// Receipt lines whose values are not whole bani (0.333 at 19.99 is 6.66,
// 2.750 at 18.45 is 50.74) and a FIFO sale of 1 that empties the first batch
// (6.66) and takes 0.667 of the second (12.31): before the sale the listing
// shows the 57.40 the receipt posted, not 57.39 of the bare products.
void TestShippedBooks::stockAtADateToTheBan()
{
    seedStock();
    QString error;
    QVERIFY2(StockReceipts::receive(g_userName, QDate(2026, 12, 5),
                                    {{2, 12, 101, 201, "0.333", "19.99", "", ""}, {2, 12, 101, 201, "2.750", "18.45", "", ""}},
                                    &error),
             qPrintable(error));
    QVERIFY(StockReceipts::setWorkingDate(g_userName, QDate(2026, 12, 10)));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_codbara, "
                                "cantitate, pret_vanzare, procent_tva, valoare_tva) SELECT ?, 2, 12, 101, id_stoc, 201, 1, "
                                "30.00, 21, 6.30 FROM gest_stoc WHERE id_articol=101"),
                 {g_userName}));
    QVERIFY(StockReceipts::issueInvoice(g_userName, QStringLiteral("Client Alfa SRL"), QStringLiteral("F-1")));
    // 3.083 − 1 = 2.083 units are left, worth 50.74 − 12.31 = 38.43.
    QCOMPARE(rows(QStringLiteral("SELECT cantitate, valoare_intrare FROM gest_stoc")), QStringLiteral("2.083|38.43"));

    // Before the sale the total is 6.66 + 50.74 = 57.40; at month end it is what the sale left.
    const QList<QPair<QDate, QString>> dates = {{QDate(2026, 12, 7), QStringLiteral("57.40")},
                                                {QDate(2026, 12, 31), QStringLiteral("38.43")}};
    for (const auto &[date, total] : dates) {
        QVERIFY(StockReceipts::setWorkingDate(g_userName, date));
        const QString html = listing(QStringLiteral("gest"), QStringLiteral("0001"));
        QCOMPARE(amounts(html, QStringLiteral("TOTAL GENERAL")), QStringList{total});
    }
}

void TestShippedBooks::stockAtADateAroundASettledPosition_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("position"); // quantity, price, value
    QTest::addColumn<QString>("total");

    // 01.12: 1 at 10.00; 05.12: 1.5 sold at the register, -0.500 at 10.00
    // left; 06.12: 0.5 at 5.00 received, which settles the position at 0.00.
    QTest::newRow("before the register sale") << QDate(2026, 12, 4) << QStringList{"1.000", "10.00", "10.00"}
                                              << QStringLiteral("10.00");
    QTest::newRow("after the register's oversale") << QDate(2026, 12, 5) << QStringList{"-0.500", "10.00", "-5.00"}
                                                   << QStringLiteral("-5.00");
    // At the settling receipt's date the position is 0.000 and 0.00, so no Cafea row is listed.
    QTest::newRow("after the receipt that settles it") << QDate(2026, 12, 6) << QStringList() << QStringLiteral("0.00");
}

// The stock at a date before a receipt that brought a position back to
// 0.000 from below zero, and settled it at 0.00, is the stock that stood then.
void TestShippedBooks::stockAtADateAroundASettledPosition()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, position);
    QFETCH(QString, total);
    seedStock();
    QString error;
    QVERIFY2(StockReceipts::receive(g_userName, QDate(2026, 12, 1), {{2, 12, 101, 201, "1", "10.00", "", ""}}, &error),
             qPrintable(error));
    QVERIFY(StockReceipts::setWorkingDate(g_userName, QDate(2026, 12, 5)));
    // A register sale of 1.5 against 1 in stock, which leaves −0.5 at 10.00.
    QVERIFY2(StockRegister::sell(g_userName, QStringLiteral("5940000001011"), QStringLiteral("Cafea"),
                                 QStringLiteral("1.500"), &error),
             qPrintable(error));
    QVERIFY2(StockReceipts::receive(g_userName, QDate(2026, 12, 6), {{2, 12, 101, 201, "0.5", "5.00", "", ""}}, &error),
             qPrintable(error));
    // The 0.5 received at 5.00 brings the position to 0.000 and 0.00. The earlier dates must still
    // show the positions that stood then.
    QCOMPARE(rows(QStringLiteral("SELECT cantitate, valoare_intrare FROM gest_stoc")), QStringLiteral("0.000|0.00"));

    QVERIFY(StockReceipts::setWorkingDate(g_userName, date));
    const QString html = listing(QStringLiteral("gest"), QStringLiteral("0001"));
    QCOMPARE(amounts(html, QStringLiteral("Cafea")), position);
    QCOMPARE(amounts(html, QStringLiteral("TOTAL GENERAL")), QStringList{total});
}

// 5311 and 401.01 hold opening balances and 707.01 January's turnover, none
// moves in March; 4111 moves in both months.
void TestShippedBooks::generalLedgerListsQuietAccounts()
{
    // IF picks the side: 5311 gets a 1000 debit, 401.01 a 1000 credit, and 6028 a row of zeros.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                "SELECT id_account, IF(value_account='5311', 1000, 0), IF(value_account='401.01', 1000, 0), "
                                "2026 FROM quorlix_plan_cont WHERE value_account IN ('5311', '401.01', '6028')")));
    // Amounts are in bani, positive for debit and negative for credit: 605.00 to 4111 against
    // credits of 500.00 and 105.00.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-01-20"), 2, {{"4111", 60500}, {"707.01", -50000}, {"4427.01", -10500}},
                                  QStringLiteral("arhiva")));
    // In March, 121.00 goes from 5121.01 to 4111.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-03-10"), 5, {{"4111", 12100}, {"5121.01", -12100}}));
    const QString html = listing(QStringLiteral("quorlix"), QStringLiteral("1002"));
    const QStringList trs = html.split(QStringLiteral("<tr"));
    // The account's rows: its lines, then its footer with the closing balance.
    const auto account = [&trs](const QString &value) {
        QStringList out;
        // The first row holding a cell that starts with the account followed by a blank. From it,
        // rows are taken up to and including the Total rulaj footer; the result is empty when the
        // account is absent.
        for (qsizetype i = 0; i < trs.size(); ++i)
            if (trs.at(i).contains(QStringLiteral(">") + value + QLatin1Char(' '))) {
                for (qsizetype j = i; j < trs.size(); ++j) {
                    out << trs.at(j).simplified();
                    if (trs.at(j).contains(QStringLiteral("Total rulaj")))
                        break;
                }
                break;
            }
        return out;
    };
    // Per account: the rows before the footer, the opening text its first row holds, the closing
    // balance text, and the footer's two turnover amounts.
    const struct {
        const char *account;
        int lines;
        const char *opening;
        const char *closing;
        QStringList turnover;
    } cases[] = {{"5311", 1, "1,000.00", "sold final debit 1,000.00 credit 0.00", {"0.00", "0.00"}},
                 {"401.01", 1, "-1,000.00", "sold final debit 0.00 credit 1,000.00", {"0.00", "0.00"}},
                 {"707.01", 1, "-500.00", "sold final debit 0.00 credit 500.00", {"0.00", "0.00"}},
                 {"4111", 1, "605.00", "sold final debit 726.00 credit 0.00", {"121.00", "0.00"}},
                 {"5121.01", 1, "0.00", "sold final debit 0.00 credit 121.00", {"0.00", "121.00"}}};
    // 4111 opens March at 605.00 from January and closes at 605.00 + 121.00 = 726.00. 707.01
    // carries January's 500.00 credit as −500.00, and 5121.01 moves only in March.
    for (const auto &c : cases) {
        const QStringList r = account(QString::fromLatin1(c.account));
        // lines + 1 counts the account's rows plus its footer.
        QVERIFY2(r.size() == c.lines + 1, c.account);
        QVERIFY2(r.first().contains(QLatin1String(c.opening)), qPrintable(r.first()));
        QVERIFY2(r.last().contains(QLatin1String(c.closing)), qPrintable(r.last()));
        QCOMPARE(amounts(QStringLiteral("<tr") + r.last(), QStringLiteral("Total rulaj")), c.turnover);
    }
    // A quiet account shows no line: no date, no amounts.
    QVERIFY(!account(QStringLiteral("5311")).first().contains(QStringLiteral("0.00</td></tr>")));
    // An opening row of zeros is no balance.
    QVERIFY(!html.contains(QStringLiteral(">6028 ")));
}

// The archive's "Copiere articole in iesiri" of two receipts, one of them
// cancelled: only the other's rows become issue lines.
void TestShippedBooks::copySkipsCancelledDocuments()
{
    seedStock();
    QString error;
    // The kept receipt, with lines of 2 and 1.
    const int kept = StockReceipts::receive(g_userName, QDate(2026, 3, 10),
                                            {{2, 12, 101, 201, "2", "3.00", "", ""}, {2, 12, 101, 201, "1", "4.00", "", ""}},
                                            &error);
    QVERIFY2(kept, qPrintable(error));
    const int cancelled = StockReceipts::receive(g_userName, QDate(2026, 3, 11), {{2, 12, 101, 201, "5", "5.00", "", ""}},
                                                 &error);
    QVERIFY2(cancel(QStringLiteral("01"), cancelled), "the receipt was not cancelled");
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // prelucrari.sql gets both ids, the cancelled one first; a zero result means the script ran.
    QVERIFY(!runner.runScript(QStringLiteral("01"), QStringLiteral("prelucrari.sql"),
                              QStringLiteral("(%1,%2)").arg(cancelled).arg(kept)));
    QVERIFY(boxes.isEmpty());
    // Columns are joined with | and rows with ;, so only the kept receipt's two lines appear, in
    // id_output order.
    QCOMPARE(rows(QStringLiteral("SELECT id_articol, cantitate FROM gest_iesiri WHERE username=? ORDER BY id_output"),
                  {g_userName}),
             QStringLiteral("101|2.000;101|1.000"));
}

QTEST_MAIN(TestShippedBooks)
#include "tst_shipped_books.moc"
