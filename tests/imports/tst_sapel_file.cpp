// The register's sales file and price list: the line reader as a table, the
// first-in first-out walk as a table, the PLU lines as a table, and on the test
// server the staging of a file through the import window, the PLU file and the
// price-list script over receipts posted by the shipped receipts script.
#include "../stock/stock_receipts.h"
#include "qexportsapeleditor.h"
#include "qimportsapeleditor.h"
#include "qquorlixsqlmodel.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_statement_check.h"
#include "quorlix_ui.h"
#define SAPEL_TEST_USER "sapel_file_user"
#include "sapel_fixture.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SapelFixture;
using QuorlixSapel::Batch;
using QuorlixSapel::Piece;

// QTest::addColumn needs a registered meta type for each column type, and these two let walk_data
// carry lists of batches and pieces.
Q_DECLARE_METATYPE(QList<QuorlixSapel::Batch>)
Q_DECLARE_METATYPE(QList<QuorlixSapel::Piece>)

class TestSapelFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parseLine_data();
    void parseLine();
    void lineEndsAndEmptyLines();
    void walk_data();
    void walk();
    void sharedBatchAcrossCodes();
    void pluLine_data();
    void pluLine();

    // init and cleanup run around every test function, but init makes a company only for the
    // server tests it lists, so the table tests above run without a database.
    void init();
    void cleanup();
    void stagedValues();
    void faultyLineStagesNothing();
    void lockWaitDuringRead();
    void crLineEndsStageEverySale();
    void runTogetherLineRefused();
    void manyFaultsBoxAndReport();
    void pluFileAndFailures();
    void priceListAfterReceipts();

private:
    // Writes the bytes to a fixed file name in m_dir, truncating any earlier file, and points the
    // import window's setting at it; an empty return means the file could not be opened.
    QString stageFile(const QByteArray &content);

    // Connection name of the company made in init. It stays empty when the running test needed no
    // server, and that is how cleanup knows there is nothing to drop.
    QString m_company;
    // One temporary folder for the whole run, checked once in initTestCase; files in it keep fixed
    // names, so each test overwrites what the previous one wrote.
    QTemporaryDir m_dir;
    // Records the message boxes shown during a server test: made at the end of init, deleted in
    // cleanup, and null for the table tests.
    QuorlixMessageRecorder *m_boxes = nullptr;
};

void TestSapelFile::initTestCase() { QVERIFY(m_dir.isValid()); }

void TestSapelFile::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fault"); // part of the fault's text; empty: a record
    QTest::addColumn<bool>("badCode");
    QTest::addColumn<QStringList>("record"); // register, code, price, quantity, name, vat

    const QString code = QStringLiteral("5940000000011");
    // Price is read in hundredths and quantity in thousandths, so "1250" becomes 12.50 and "1500"
    // becomes 1.500; the name comes back padded with blanks to 40 characters.
    QTest::newRow("worked example") << saleLine("2", code, "1250", "1500", "Paine alba", "1") << QString() << false
                                    << QStringList{"2", code, "12.50", "1.500", QString("Paine alba").leftJustified(40), "1"};
    // Commas inside the name do not split it into fields, and each apostrophe comes back as a
    // backtick.
    QTest::newRow("commas and apostrophe in the name")
        << saleLine("1", code, "99", "1000", "Rom, O'Hara, 0,5 l", "3") << QString() << false
        << QStringList{"1", code, "0.99", "1.000", QString("Rom, O`Hara, 0,5 l").leftJustified(40), "3"};
    // A quantity of "1" is one thousandth, 0.001.
    QTest::newRow("vat code 2") << saleLine("1", code, "100", "1", "X", "2") << QString() << false
                                << QStringList{"1", code, "1.00", "0.001", QString("X").leftJustified(40), "2"};
    // The minus sign is kept: "-2000" reads as -2.000.
    QTest::newRow("negative quantity") << saleLine("3", code, "250", "-2000", "Retur", "1") << QString() << false
                                       << QStringList{"3", code, "2.50", "-2.000", QString("Retur").leftJustified(40), "1"};
    // A code of 12 characters is refused as a bad code, and the fault text quotes the code.
    QTest::newRow("12-character code") << saleLine("1", code.left(12), "100", "1000", "X", "1") << "594000000001"
                                       << true << QStringList();
    // A blank before the 13 digits makes 14 characters, which is also a bad code even though the
    // digits alone would pass.
    QTest::newRow("14-character code, leading blank") << saleLine("1", " " + code, "100", "1000", "X", "1") << code
                                                      << true << QStringList();
    // A letter in the price or a decimal point in the quantity is a fault that quotes the value,
    // but it is not a bad code.
    QTest::newRow("price 12a0") << saleLine("1", code, "12a0", "1000", "X", "1") << "12a0" << false << QStringList();
    QTest::newRow("quantity 1.5") << saleLine("1", code, "100", "1.5", "X", "1") << "1.5" << false << QStringList();
    // chopped(1) drops the last character of the line, so field 10 is missing entirely.
    QTest::newRow("missing field 10") << saleLine("1", code, "100", "1000", "X", "1").chopped(1) << "campul 10" << false
                                      << QStringList();
    // This line is built by hand rather than through saleLine: the name is unpadded and nothing
    // follows it, and the fault points at field 8.
    QTest::newRow("name cut short") << QStringLiteral("1,1,0,%1,100,0,1000,Scurt").arg(code) << "campul 8" << false
                                    << QStringList();
    // Two full records on one line are refused whole, and no record is kept from the first of
    // them.
    QTest::newRow("two records run together")
        << saleLine("1", code, "100", "1000", "X", "1") + saleLine("2", code, "200", "1000", "Y", "3")
        << "contine mai mult de o inregistrare" << false << QStringList();
    // A short code in the second record does not turn this into a bad-code fault; the run-together
    // check still names the line.
    QTest::newRow("a record with a short code run together")
        << saleLine("1", code, "100", "1000", "X", "1") + saleLine("2", code.left(12), "200", "1000", "Y", "3")
        << "contine mai mult de o inregistrare" << false << QStringList();
    // Text after the record that does not form a second record is ignored, and the record is kept.
    QTest::newRow("a trailing field after the record")
        << saleLine("1", code, "100", "1000", "X", "3") + "X," << QString() << false
        << QStringList{"1", code, "1.00", "1.000", QString("X").leftJustified(40), "3"};
    // Several trailing fields, commas and all, are ignored as well, as long as they do not make up
    // a record.
    QTest::newRow("trailing fields with commas after the record")
        << saleLine("1", code, "100", "1000", "X", "1") + "0,0,0,TOTAL 1.00,0" << QString() << false
        << QStringList{"1", code, "1.00", "1.000", QString("X").leftJustified(40), "1"};
    QTest::newRow("blanks after the record") << saleLine("1", code, "100", "1000", "X", "1") + "  " << QString() << false
                                             << QStringList{"1", code, "1.00", "1.000", QString("X").leftJustified(40), "1"};
}

void TestSapelFile::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QString, fault);
    QFETCH(bool, badCode);
    QFETCH(QStringList, record);
    const QuorlixSapel::ParsedSales parsed = QuorlixSapel::parseSales(line);
    if (fault.isEmpty()) {
        QVERIFY2(parsed.faults.isEmpty(), qPrintable(parsed.faults.value(0).text()));
        QCOMPARE(parsed.records.size(), 1);
        const QuorlixSapel::SaleRecord &r = parsed.records.first();
        QCOMPARE((QStringList{r.registerNumber, r.barcode, r.price, r.quantity, r.name, r.vatCode}), record);
        QCOMPARE(r.line, 1);
    } else {
        QVERIFY(parsed.records.isEmpty());
        QCOMPARE(parsed.faults.size(), 1);
        // Every fault text opens with the number of its line in the file.
        QVERIFY2(parsed.faults.first().text().startsWith(QStringLiteral("Linia 1: ")), qPrintable(parsed.faults.first().text()));
        QVERIFY2(parsed.faults.first().text().contains(fault), qPrintable(parsed.faults.first().text()));
        // In this table, badBarcode is set only for the 12- and 14-character code rows.
        QCOMPARE(parsed.faults.first().badBarcode, badCode);
    }
}

void TestSapelFile::lineEndsAndEmptyLines()
{
    const QStringList lines = {saleLine("1", kPaine, "250", "1000", "Paine", "3"),
                               saleLine("2", kCafea, "3630", "500", "Cafea", "1")};
    // The same two records with LF, CR LF and bare CR line ends must give equal records numbered 1
    // and 2. The CR text has no final line end and still yields both.
    const auto lf = QuorlixSapel::parseSales(lines.join("\n") + "\n");
    const auto crlf = QuorlixSapel::parseSales(lines.join("\r\n") + "\r\n");
    const auto cr = QuorlixSapel::parseSales(lines.join("\r"));
    QCOMPARE(lf.records.size(), 2);
    for (const auto *other : {&crlf, &cr}) {
        QVERIFY(other->faults.isEmpty());
        QCOMPARE(other->records.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(other->records.at(i).vatCode, lf.records.at(i).vatCode);
            QCOMPARE(other->records.at(i).name, lf.records.at(i).name);
            QCOMPARE(other->records.at(i).line, i + 1);
        }
    }
    // Handed over in pieces, a CR LF cut between two pieces is one line end
    // and a line cut between them one line.
    const QString text = lines.join("\r\n") + "\r\n\r" + lines.at(0) + "\n";
    // Cuts at every 7th position, so some cuts fall between a CR and its LF and others fall inside
    // a record.
    for (int cut = 1; cut < text.size(); cut += 7) {
        QStringList got;
        QuorlixSapel::LineSplitter splitter;
        auto sink = [&got](QStringView line, int number) { got << QString::number(number) + ':' + line.toString(); };
        splitter.feed(QStringView(text).left(cut), sink);
        splitter.feed(QStringView(text).mid(cut), sink);
        splitter.finish(sink);
        // The lone CR after the second CR LF ends an empty third line. The splitter reports it
        // with its number; only parseSales skips empty lines.
        QCOMPARE(got, (QStringList{"1:" + lines.at(0), "2:" + lines.at(1), "3:", "4:" + lines.at(0)}));
    }
    // A line without end is cut short, never held whole.
    QStringList got;
    QuorlixSapel::LineSplitter splitter;
    auto sink = [&got](QStringView line, int) { got << line.toString(); };
    // A hundred copies of a record with no line end between them.
    for (int i = 0; i < 100; ++i)
        splitter.feed(lines.at(0), sink);
    splitter.finish(sink);
    QCOMPARE(got.size(), 1);
    // The single line handed out holds one character more than kMaxLine, and the rest of the
    // unending text is dropped.
    QCOMPARE(got.first().size(), QuorlixSapel::LineSplitter::kMaxLine + 1);
    // An empty line is skipped; a fault still names its line in the file.
    const auto gaps = QuorlixSapel::parseSales(lines.at(0) + "\r\n\r\n" + saleLine("1", "123", "1", "1", "X", "1"));
    QCOMPARE(gaps.records.size(), 1);
    QCOMPARE(gaps.faults.size(), 1);
    QCOMPARE(gaps.faults.first().line, 3);
}

void TestSapelFile::walk_data()
{
    // Quantities are in thousandths, as the row names show: 5000 is five units against batches of
    // 3000 and 4000.
    QTest::addColumn<qint64>("sold");
    // A batch is {id, quantity, date} and a piece is {batch id, quantity taken}.
    QTest::addColumn<QList<Batch>>("batches");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QList<Piece>>("pieces");
    const QDate d1(2026, 3, 1), d2(2026, 3, 5), d3(2026, 3, 9);

    // Given newest first: the walk orders by date, then id.
    QTest::newRow("5 against 3+4") << qint64(5000) << QList<Batch>{{2, 4000, d2}, {1, 3000, d1}} << true
                                   << QList<Piece>{{1, 3000}, {2, 2000}};
    // The last batch in order takes whatever is left, even beyond its stock: 10000 minus 3000
    // leaves 7000 for batch 2, which holds only 4000.
    QTest::newRow("10 against 3+4: the last takes the rest")
        << qint64(10000) << QList<Batch>{{1, 3000, d1}, {2, 4000, d2}} << true << QList<Piece>{{1, 3000}, {2, 7000}};
    // An exact fit ends the walk, so batch 2 gets no empty piece.
    QTest::newRow("equal to the first") << qint64(3000) << QList<Batch>{{1, 3000, d1}, {2, 4000, d2}} << true
                                        << QList<Piece>{{1, 3000}};
    // On the same date the lower id goes first: batch 4 gives its 3000 and batch 9 the remaining
    // 1000.
    QTest::newRow("same date: batch id decides") << qint64(4000) << QList<Batch>{{9, 3000, d1}, {4, 3000, d1}} << true
                                                 << QList<Piece>{{4, 3000}, {9, 1000}};
    // When no batch has stock, the whole sale goes to the batch with the newest date (batch 2 at
    // d3), not to the highest id.
    QTest::newRow("all batches empty: the newest") << qint64(2500) << QList<Batch>{{1, 0, d1}, {2, 0, d3}, {3, 0, d2}}
                                                   << true << QList<Piece>{{2, 2500}};
    // A walk with no batch at all is the only row here that reports not found.
    QTest::newRow("no batch") << qint64(1000) << QList<Batch>{} << false << QList<Piece>{};
    // A batch below zero is charged its negative amount, which raises what is left: 2000 plus 1000
    // leaves 3000 for batch 2.
    QTest::newRow("negative batch before the last")
        << qint64(2000) << QList<Batch>{{1, -1000, d1}, {2, 5000, d2}} << true << QList<Piece>{{1, -1000}, {2, 3000}};
    // Batches below zero come before the date order. Batch 2 at -1000 goes first even though batch
    // 1 is older, then batch 1 covers 3000 and batch 3 is not touched.
    QTest::newRow("a batch below zero after a back-dated one goes first")
        << qint64(2000) << QList<Batch>{{2, -1000, d2}, {1, 5000, d1}, {3, 4000, d3}} << true
        << QList<Piece>{{2, -1000}, {1, 3000}};
    // The -2000 on batch 2 and the 3000 on batch 1 add up to the 1000 sold and leave both batches
    // at zero.
    QTest::newRow("selling the position out empties every batch")
        << qint64(1000) << QList<Batch>{{1, 3000, d1}, {2, -2000, d2}} << true << QList<Piece>{{2, -2000}, {1, 3000}};
    // 0.7 and 0.3 cover the 1 sold exactly, so batch 3 gets no zero piece.
    QTest::newRow("0.7, 0.3, 5 for 1: exact, no empty piece")
        << qint64(1000) << QList<Batch>{{1, 700, d1}, {2, 300, d2}, {3, 5000, d3}} << true
        << QList<Piece>{{1, 700}, {2, 300}};
    // A zero or negative sale finds its batches but takes nothing from them.
    QTest::newRow("zero sale") << qint64(0) << QList<Batch>{{1, 3000, d1}} << true << QList<Piece>{};
    QTest::newRow("returns exceed sales") << qint64(-2000) << QList<Batch>{{1, 3000, d1}} << true << QList<Piece>{};
}

void TestSapelFile::walk()
{
    QFETCH(qint64, sold);
    QFETCH(QList<Batch>, batches);
    QFETCH(bool, found);
    QFETCH(QList<Piece>, pieces);
    // taken carries what earlier walks drew from each batch id; in this test each row starts with
    // it empty.
    QHash<int, qint64> taken;
    QList<Piece> got;
    QCOMPARE(QuorlixSapel::walkFifo(sold, batches, &taken, &got), found);
    QCOMPARE(got, pieces);
}

// Two codes of one article on one position: the second walks what the first left.
void TestSapelFile::sharedBatchAcrossCodes()
{
    // One taken map is shared by three walks over the same batches.
    const QList<Batch> batches = {{1, 3000, QDate(2026, 3, 1)}, {2, 4000, QDate(2026, 3, 5)}};
    QHash<int, qint64> taken;
    QList<Piece> first, second, third;
    QVERIFY(QuorlixSapel::walkFifo(2000, batches, &taken, &first));
    QVERIFY(QuorlixSapel::walkFifo(2000, batches, &taken, &second));
    // The first walk took 2000 of batch 1's 3000, so the second finds 1000 left there and takes
    // its other 1000 from batch 2.
    QCOMPARE(first, (QList<Piece>{{1, 2000}}));
    QCOMPARE(second, (QList<Piece>{{1, 1000}, {2, 1000}}));
    // Batch 1 is emptied by the run: skipped, not charged again.
    QVERIFY(QuorlixSapel::walkFifo(5000, batches, &taken, &third));
    QCOMPARE(third, (QList<Piece>{{2, 5000}}));
}

void TestSapelFile::pluLine_data()
{
    // The row columns are bar code, VAT code, price and name. The line has six caret-separated
    // fields, the fifth is 3 in every row here, and the name is in capitals.
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("line");
    QTest::newRow("code 1") << QStringList{"5940000000011", "1", "12.50", "PAINE"} << "5940000000011^1^1^12.50^3^PAINE";
    // The third field is not a copy of the VAT code: "A1" gives 1.
    QTest::newRow("code A1") << QStringList{"5940000000011", "A1", "0.99", "X"} << "5940000000011^A1^1^0.99^3^X";
    // An empty VAT code leaves both the second and the third fields empty.
    QTest::newRow("no code") << QStringList{"5940000000011", "", "3.00", "X"} << "5940000000011^^^3.00^3^X";
    // The caret, CR and LF each become a blank, so the CR LF pair turns into two blanks.
    QTest::newRow("caret and line breaks in the name")
        << QStringList{"5940000000011", "3", "1.00", "A^B\r\nC"} << "5940000000011^3^3^1.00^3^A B  C";
}

void TestSapelFile::pluLine()
{
    QFETCH(QStringList, row);
    QFETCH(QString, line);
    QCOMPARE(QuorlixSapel::pluLine(row.at(0), row.at(1), row.at(2), row.at(3)), line);
}

// ---- On the test server ---------------------------------------------------------

void TestSapelFile::init()
{
    static const QList<QByteArray> onServer = {"stagedValues",           "faultyLineStagesNothing",
                                                "lockWaitDuringRead",     "crLineEndsStageEverySale",
                                                "runTogetherLineRefused", "manyFaultsBoxAndReport",
                                                "pluFileAndFailures",     "priceListAfterReceipts"};
    // The table tests return here, before any company is made or any box recorder is set up.
    if (!onServer.contains(QByteArray(QTest::currentTestFunction())))
        return;
    // Drops companies left under the "sapf" prefix, so each server test starts from a newly made
    // company.
    forgetCompanies(QStringLiteral("sapf"));
    QString error;
    m_company = HostwareFixture::makeCompany(QStringLiteral("sapf"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    g_userName = kUser;
    QVERIFY2(makeShop(&error), qPrintable(error));
    // The working date is 2026-03-20; priceListAfterReceipts moves it after its April receipts.
    QVERIFY(setWorkingDate(kUser, QDate(2026, 3, 20)));
    // Made last, so if a QVERIFY above fails, m_boxes stays null.
    m_boxes = new QuorlixMessageRecorder;
}

void TestSapelFile::cleanup()
{
    // delete on a null pointer does nothing, which covers the table tests and any init that
    // stopped early.
    delete m_boxes;
    m_boxes = nullptr;
    if (!m_company.isEmpty()) {
        // Closes this test's connection to the company before the company is dropped.
        QSqlDatabase::database(m_company).close();
        QuorlixTestSchema::dropCompany(m_company);
        m_company.clear();
    }
}

// Reads `content` as a sales file through the import window's F9.
QString TestSapelFile::stageFile(const QByteArray &content)
{
    // The same name every time, opened with Truncate, so a second call replaces the first file.
    const QString path = m_dir.filePath(QStringLiteral("vanzari.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    f.close();
    // The import window reads the file name from this setting, so the search finds the file
    // without a file dialog.
    QSettings().setValue(QStringLiteral("sapelimportsearch/filename"), path);
    return path;
}

void TestSapelFile::stagedValues()
{
    // The records are joined with CR LF, with no line end after the last one, and written as
    // Latin-1.
    stageFile((QStringList{saleLine("2", kPaine, "1250", "1500", "Paine", "3"),
                           saleLine("1", kCafea, "3630", "2000", "Cafea O'Neil", "1"),
                           saleLine("1", kCiment, "4840", "1000", "Ciment", "2")}
                   .join("\r\n"))
                  .toLatin1());
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    // Nothing is staged yet, so validation stays off until a search succeeds.
    QVERIFY(!editor.validateAction()->isEnabled());
    QuorlixUiRecorder ui;
    // Every dialog the search opens is accepted at once.
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    QVERIFY2(m_boxes->isEmpty(), qPrintable(m_boxes->titles().join(',')));
    // VAT code 3 stages 11.00, code 1 stages 21.00, and code 2 stages no percentage at all.
    QCOMPARE(rows("SELECT numar_casa_2, cod_bara, pret_vanzare, cantitate, TRIM(denumire), "
                  "IFNULL(procent_tva, 'NULL') FROM import_sapel ORDER BY id_import_sapel"),
             (QStringList{"2|5940000000011|12.50|1.500|Paine|11.00", "1|5940000000028|36.30|2.000|Cafea O`Neil|21.00",
                          "1|5940000000042|48.40|1.000|Ciment|NULL"}));
    QVERIFY(editor.windowTitle().startsWith(QStringLiteral("Import vanzari Sapel - ")));
    QCOMPARE(editor.listModel()->rowCount(), 3);
    // The total is price times quantity, summed: 12.50 × 1.5 + 36.30 × 2 + 48.40 = 18.75 + 72.60 +
    // 48.40 = 139.75.
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("139.75"));
    QVERIFY(editor.validateAction()->isEnabled());
}

void TestSapelFile::faultyLineStagesNothing()
{
    // A row left from before. A faulty file still empties the table, so the count below is 0, not
    // 1.
    QVERIFY(exec("INSERT INTO import_sapel (cod_bara, cantitate, pret_vanzare) VALUES ('5940000000011', 1, 1)"));
    stageFile((QStringList{saleLine("1", kPaine, "250", "1000", "Paine", "3"),
                           saleLine("1", kCafea, "3630", "1000", "Cafea", "1"),
                           saleLine("1", kCafea.left(12), "3630", "1000", "Cafea", "1")}
                   .join("\n"))
                  .toLatin1());
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    QVERIFY(m_boxes->has(QStringLiteral("Cod eronat"), QStringLiteral("Linia 3: ")));
    QVERIFY(!m_boxes->has(QStringLiteral("Cod eronat"), QStringLiteral("Linia 1")));
    QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("0"));
    QCOMPARE(editor.listModel()->rowCount(), 0);
    QVERIFY(!editor.validateAction()->isEnabled());

    // A missing file leaves the table as it was.
    QVERIFY(exec("INSERT INTO import_sapel (cod_bara, cantitate, pret_vanzare) VALUES ('5940000000011', 1, 1)"));
    // A file name that does not exist in m_dir.
    QSettings().setValue(QStringLiteral("sapelimportsearch/filename"), m_dir.filePath(QStringLiteral("lipsa.txt")));
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    QVERIFY(m_boxes->has(QStringLiteral("Eroare"), QStringLiteral("Nu gasesc fisierul pentru import")));
    // The row inserted just above survives, unlike the one a faulty file removed.
    QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("1"));
}

// Another user's posting holds the staged lines past the lock wait while
// this one reads a file: the shared words for a concurrent posting, the
// lines as they were; read again once the other is done, the file is taken.
void TestSapelFile::lockWaitDuringRead()
{
    QVERIFY(exec("INSERT INTO import_sapel (cod_bara, cantitate, pret_vanzare) VALUES ('5940000000011', 1, 1)"));
    stageFile(saleLine("1", kCafea, "3630", "2000", "Cafea", "1").toLatin1());
    // This session gives up on a lock after one second, so the blocked read fails quickly.
    QVERIFY(exec("SET SESSION innodb_lock_wait_timeout=1"));
    // A second connection to the same company plays the other user.
    QSqlDatabase other = QuorlixTest::connect(QStringLiteral("sapel_file_other"), m_company);
    QVERIFY(other.isOpen());
    QVERIFY(other.transaction());
    QSqlQuery held(other);
    // FOR UPDATE inside the open transaction holds every staged row until the rollback.
    QVERIFY2(held.exec("SELECT id_import_sapel FROM import_sapel FOR UPDATE"), qPrintable(held.lastError().text()));
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    // There is one box only, carrying the concurrency text for a read, and the staged kPaine row
    // is untouched.
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().title, QStringLiteral("Eroare"));
    QCOMPARE(m_boxes->last().text,
             QuorlixStatementCheck::concurrencyText(QuorlixStatementCheck::Again::Read));
    held.finish();
    QVERIFY(other.rollback());
    QCOMPARE(rows("SELECT cod_bara FROM import_sapel"), QStringList{kPaine});

    // The same editor and file, after the lock is released: the coffee record replaces the old row
    // and no new box appears, so the count stays at 1.
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(rows("SELECT cod_bara FROM import_sapel"), QStringList{kCafea});
    QCOMPARE(editor.listModel()->rowCount(), 1);
    other.close();
}

// A register that ends its lines with a bare CR: both sales are staged.
void TestSapelFile::crLineEndsStageEverySale()
{
    // Each record ends with a lone CR, the last one included.
    stageFile((saleLine("2", kPaine, "1250", "1500", "Paine", "3") + "\r" + saleLine("1", kCafea, "3630", "2000", "Cafea", "1")
               + "\r")
                  .toLatin1());
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    QVERIFY2(m_boxes->isEmpty(), qPrintable(m_boxes->isEmpty() ? QString() : m_boxes->last().text));
    QCOMPARE(rows("SELECT CONCAT(numar_casa_2, '|', cod_bara, '|', pret_vanzare, '|', cantitate) FROM import_sapel "
                  "ORDER BY id_import_sapel"),
             (QStringList{"2|5940000000011|12.50|1.500", "1|5940000000028|36.30|2.000"}));
    QVERIFY(editor.validateAction()->isEnabled());
}

// Two records on one line (a lost line end): the file is refused, the line named.
void TestSapelFile::runTogetherLineRefused()
{
    stageFile((saleLine("1", kPaine, "250", "1000", "Paine", "3") + "\n" + saleLine("1", kCafea, "3630", "1000", "Cafea", "1")
               + saleLine("2", kPaine, "250", "2000", "Paine", "3") + "\n")
                  .toLatin1());
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY2(m_boxes->has(QStringLiteral("Eroare"), QStringLiteral("Linia 2: contine mai mult de o inregistrare")),
             qPrintable(m_boxes->last().text));
    QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("0"));
    QVERIFY(!editor.validateAction()->isEnabled());
}

// 2,000 faulty lines: the box lists 50 and counts the rest; the report file
// it names holds all 2,000.
void TestSapelFile::manyFaultsBoxAndReport()
{
    QTemporaryDir reports;
    // Points report files at a folder made for this test.
    qputenv("QUORLIX_REPORTS_DIR", reports.path().toLocal8Bit());
    QByteArray content = (saleLine("1", kPaine, "250", "1000", "Paine", "3") + "\r\n").toLatin1();
    for (int i = 0; i < 2000; ++i)
        content += (saleLine("1", kCafea, "36x0", "1000", "Cafea", "1") + "\r\n").toLatin1();
    stageFile(content);
    QImportSapelEditor editor(QStringLiteral("Import vanzari Sapel"));
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    editor.searchAction()->trigger();
    // Removed straight after the search, so the setting does not carry into later tests.
    qunsetenv("QUORLIX_REPORTS_DIR");
    QCOMPARE(m_boxes->count(), 1);
    const QStringList box = m_boxes->last().text.split(QLatin1Char('\n'));
    QCOMPARE(box.filter(QRegularExpression(QStringLiteral("^Linia \\d+: pret eronat"))).size(), 50);
    QVERIFY(box.contains(QStringLiteral("Linia 51: pret eronat \"36x0\"")));
    // 2000 faults minus the 50 shown leaves 1950.
    QVERIFY(box.contains(QStringLiteral("... si inca 1950")));
    const QString reportPath = reports.filePath(QStringLiteral("erori_vanzari_sapel.txt"));
    QVERIFY2(box.last().endsWith(reportPath), qPrintable(box.last()));
    QFile report(reportPath);
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> listed = report.readAll().split('\n');
    QCOMPARE(listed.size(), 2001); // and the empty text after the last line end
    QCOMPARE(listed.at(1999), QByteArray("Linia 2001: pret eronat \"36x0\""));
    // One good line among faulty ones is not staged either.
    QCOMPARE(value("SELECT COUNT(*) FROM import_sapel"), QStringLiteral("0"));
}

void TestSapelFile::pluFileAndFailures()
{
    // The caret in 'cafea^boabe' is the field separator, so the name is written with a blank in
    // its place.
    QVERIFY(exec("INSERT INTO export_sapel (cod_bara, cota_tva, pret_vanzare, denumire) VALUES "
                 "('5940000000028', '1', 36.3, 'cafea^boabe'), ('5940000000011', '3', 3.33, 'paine')"));
    const QString path = m_dir.filePath(QStringLiteral("plu.txt"));
    QuorlixSapel::Failure failure;
    QCOMPARE(QuorlixSapel::writePlu(QuorlixDb::company(), path, &failure), QuorlixSapel::PluResult::Written);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Lines are ordered by bar code and end in CR LF. Prices carry two decimals (36.3 becomes
    // 36.30) and names are in capitals.
    QCOMPARE(f.readAll(), QByteArray("5940000000011^3^3^3.33^3^PAINE\r\n5940000000028^1^1^36.30^3^CAFEA BOABE\r\n"));
    f.close();
    // Writing the file empties export_sapel.
    QCOMPARE(value("SELECT COUNT(*) FROM export_sapel"), QStringLiteral("0"));

    // A file that cannot be opened: the rows stay, the editor says so and
    // opens no viewer.
    QVERIFY(exec("INSERT INTO export_sapel (cod_bara, cota_tva, pret_vanzare, denumire) VALUES ('5940000000011', '3', 1, 'x')"));
    // The path lies in a folder that does not exist, so the file cannot be opened.
    const QString blocked = m_dir.filePath(QStringLiteral("lipsa/plu.txt"));
    QSettings().setValue(QStringLiteral("exportsapel/plufilename"), blocked);
    QExportSapelEditor editor(QStringLiteral("Generare PLU"));
    QVERIFY(editor.validateAction()->isEnabled());
    // showList is the signal that would open the viewer, and here it must not fire.
    QSignalSpy shown(&editor, &QExportSapelEditor::showList);
    editor.validateAction()->trigger();
    QVERIFY(m_boxes->has(QStringLiteral("Eroare"), QStringLiteral("Nu pot scrie fisierul ") + blocked));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(value("SELECT COUNT(*) FROM export_sapel"), QStringLiteral("1"));

    // A failed SELECT: the box, the rows kept, no file left behind.
    QVERIFY(exec("ALTER TABLE export_sapel CHANGE denumire denumire_x VARCHAR(40)"));
    failure = QuorlixSapel::Failure();
    QCOMPARE(QuorlixSapel::writePlu(QuorlixDb::company(), path, &failure), QuorlixSapel::PluResult::Failed);
    QVERIFY(!failure.error.isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(value("SELECT COUNT(*) FROM export_sapel"), QStringLiteral("1"));

    // A bare name goes to the reports folder.
    QCOMPARE(QuorlixSapel::pluPath(QStringLiteral("data_inx.txt")), QuorlixData::reportPath(QStringLiteral("data_inx.txt")));
}

// Receipts posted by the shipped receipts script, then "Generare - G" and
// "Validare - V": the shop's bar codes at their newest batch's gross price.
void TestSapelFile::priceListAfterReceipts()
{
    QuorlixDetails::installScriptDialog();
    QString error;
    // Gives kUser a details row, with empty partner and document number, before any receipt is
    // posted.
    QVERIFY2(StockReceipts::run("INSERT INTO gest_detalii (username, doc_partener, doc_numar) VALUES (?, '', '')", {kUser},
                                &error),
             qPrintable(error));
    // The supplier for the receipts below.
    QVERIFY2(StockReceipts::run("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Furnizor Beta SRL', 'RO8')",
                                {}, &error),
             qPrintable(error));
    QVERIFY2(StockReceipts::receive(kUser, QDate(2026, 4, 1),
                                    {{2, 12, 102, 202, "5", "20.00", "30.00", "36.30"},
                                     {1, 10, 103, 204, "5", "30.00", "40.00", "48.40"}},
                                    &error),
             qPrintable(error));
    // A day later, this receipt repeats the first line's first four values at 37.51, and the price
    // list takes this newer batch for the coffee.
    QVERIFY2(StockReceipts::receive(kUser, QDate(2026, 4, 2), {{2, 12, 102, 202, "5", "21.00", "31.00", "37.51"}}, &error),
             qPrintable(error));
    // The working date moves past both receipts before the list is generated.
    QVERIFY(setWorkingDate(kUser, QDate(2026, 4, 3)));
    const QString path = m_dir.filePath(QStringLiteral("pret.txt"));
    QSettings().setValue(QStringLiteral("exportsapel/plufilename"), path);
    QExportSapelEditor editor(QStringLiteral("Generare PLU"));
    editor.generateAction()->trigger();
    QVERIFY2(m_boxes->isEmpty(), qPrintable(m_boxes->isEmpty() ? QString() : m_boxes->last().text));
    // The shop's positions at their newest batch (the coffee's is the second
    // receipt); the cement received into the warehouse and the article without
    // stock stay out.
    QCOMPARE(rows("SELECT cod_bara, cota_tva, pret_vanzare, denumire, date_operation FROM export_sapel ORDER BY cod_bara"),
             (QStringList{"5940000000011|3|3.33|Paine|2026-03-05", "5940000000028|1|37.51|Cafea|2026-04-02",
                          "5940000000042|1|48.40|Ciment|2026-03-01"}));
    // Validate writes the file and emits showList once, with the file's path.
    QSignalSpy shown(&editor, &QExportSapelEditor::showList);
    editor.validateAction()->trigger();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toString(), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The same form as writePlu's output; the date column is not written.
    QCOMPARE(f.readAll(), QByteArray("5940000000011^3^3^3.33^3^PAINE\r\n5940000000028^1^1^37.51^3^CAFEA\r\n"
                                    "5940000000042^1^1^48.40^3^CIMENT\r\n"));
    // With the list written, validation is off again.
    QVERIFY(!editor.validateAction()->isEnabled());
}

// Supplies main and the application object that the editors and QSettings calls run under.
QTEST_MAIN(TestSapelFile)
#include "tst_sapel_file.moc"
