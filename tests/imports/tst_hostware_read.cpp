/*
 * Reads a period from a Firebird hostware file into the company tables import_hostware_receptii
 * and import_hostware_vanzari, maps hostware partner codes to company partners, and keeps
 * connection settings with the password held in a keyring. initTestCase builds one company
 * database and two fixture files once. init then resets settings, the in-memory keyring and the
 * three company tables before each test, so no test depends on another's leftovers. Editor tests
 * drive searchAction through search(), which answers the period dialog. The lower-level tests call
 * QuorlixHostware::readPeriod and linesWithoutHeader on files built for that test and compare rows
 * as pipe-joined strings.
 */
#include "hostware_fixture.h"
#include "qimporthostwareeditor.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_hostware.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace HostwareFixture;

// Reading a period of the Firebird stand-in into the staging tables, the
// partner mapping, and the connection settings with their keyring password.
class TestHostwareRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Runs before every test function, unlike initTestCase, so each test starts from the January
    // file, empty staging and an empty working keyring.
    void init();
    void cleanupTestCase();
    void readStagesThePeriod();
    void readingAgainKeepsOneCopy();
    void oldLineWithoutHeaderNamed();
    // Each `_data` slot fills the table that QTest runs its same-named test against, once per row.
    void lineWithoutHeaderNamedByItsMonth_data();
    void lineWithoutHeaderNamedByItsMonth();
    void monthsNameWhatTheWholeFileHolds_data();
    void monthsNameWhatTheWholeFileHolds();
    void searchBoundedWhateverStatistics_data();
    void searchBoundedWhateverStatistics();
    void tamperedPeriodReadsNothing_data();
    void tamperedPeriodReadsNothing();
    void missingFileAsksNothing();
    void failedHostwareStatementKeepsStaging();
    void mapNewCode();
    void mapKnownCodeToAnotherPartner();
    void mapWithoutCurrentRow();
    void mapEmptyCode();
    void passwordNeverInSettingsFile();
    void changedPasswordGoesToKeyring();
    void noKeyringTold();

private:
    // A fresh editor per call; the caller owns it, and tests that check what is saved let it go
    // out of scope first.
    std::unique_ptr<QImportHostwareEditor> editor();
    // Runs F9 answering the period dialog with the two texts.
    void search(QImportHostwareEditor *e, const QString &from, const QString &to, QuorlixUiRecorder *ui = nullptr);
    // Staging rows dated outside every period read, so a test can see whether a refused or failed
    // read left staging as it was.
    void markStaging();
    // Receipt rows then sales rows, as the fixture's pipe-joined strings, in a fixed order so
    // comparisons do not depend on insertion order.
    QStringList staging();
    // A Hostware file of the fixture and `more` (`beforeRows` before any row),
    // read a month at a time from `from` to `to`: what each month's read
    // names, keyed "yyyy-MM".
    QMap<QString, QStringList> namedByMonth(const QString &more, const QDate &from, const QDate &to,
                                            const QString &beforeRows = QString());

    // Connection name of the company database made for this test case; cleanupTestCase closes the
    // connection and drops the company by it.
    QString m_company;
    // Holds every fixture file built here; the files go away with the test object.
    QTemporaryDir m_dir;
    // The fixture with the January 2011 receipts and sales; init writes its path into the settings
    // before each test.
    QString m_hostware;
    // The same fixture with venszt dropped, so the receipts read and the sales read fails.
    QString m_noSales;
    // id_partener of the partner the tests map H01 to, looked up by name after the insert.
    QString m_obrien;
    // id_partener of the partner whose name equals H02's hostware name, looked up by fiscal code.
    QString m_tesatoria;
    // Installed once; init empties its entries and sets works back to true, which noKeyringTold
    // turns off.
    MemoryKeyring m_keyring;
};

void TestHostwareRead::initTestCase()
{
    useLockFolder();
    QString error;
    // makeCompany returns an empty name on failure and fills error, which QVERIFY2 then prints.
    m_company = makeCompany(QStringLiteral("hwread"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    QVERIFY(m_dir.isValid());
    m_hostware = m_dir.filePath(QStringLiteral("hotdat.fdb"));
    m_noSales = m_dir.filePath(QStringLiteral("nosales.fdb"));
    // makeDatabase returns an empty string on success, otherwise the error text.
    error = makeDatabase(QStringLiteral("hostware.sql"), m_hostware);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The extra script runs after the fixture and drops venszt, giving the file that
    // failedHostwareStatementKeepsStaging reads.
    error = makeDatabase(QStringLiteral("hostware.sql"), m_noSales, QStringLiteral("DROP TABLE venszt;\nCOMMIT;\n"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The doubled quote and the diacritics check that names pass through unchanged; 'Alt partener'
    // has an empty fiscal code and is the second target of mapKnownCodeToAnotherPartner.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES "
                                "('O''Brien SRL','RO123'), ('Ţesătoria Ână SRL','RO456'), ('Alt partener','')")));
    m_obrien = value(QStringLiteral("SELECT id_partener FROM gest_parteneri WHERE name_partener='O''Brien SRL'"));
    m_tesatoria = value(QStringLiteral("SELECT id_partener FROM gest_parteneri WHERE cod_fiscal='RO456'"));
    // Installed before any editor is made, so every editor reads and writes the password through
    // it.
    m_keyring.install();
}

void TestHostwareRead::init()
{
    // Settings are cleared and then refilled with an empty host name and the January file, the
    // connection every editor test starts from.
    QuorlixTest::clearSettings();
    m_keyring.entries.clear();
    m_keyring.works = true;
    QSettings s;
    s.setValue(QStringLiteral("importhostware/hostname"), QString());
    s.setValue(QStringLiteral("importhostware/database"), m_hostware);
    // Mapping and both staging tables are emptied, so row counts and ids start from what the test
    // itself inserts.
    QVERIFY(exec(QStringLiteral("DELETE FROM parteneri_hostware")));
    QVERIFY(exec(QStringLiteral("DELETE FROM import_hostware_receptii")));
    QVERIFY(exec(QStringLiteral("DELETE FROM import_hostware_vanzari")));
}

void TestHostwareRead::cleanupTestCase()
{
    // The hostware connection is closed first, then the company connection, and only then is the
    // company dropped.
    QuorlixHostware::closeHostware();
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

std::unique_ptr<QImportHostwareEditor> TestHostwareRead::editor()
{
    return std::make_unique<QImportHostwareEditor>(QStringLiteral("Import date din Hostware"));
}

void TestHostwareRead::search(QImportHostwareEditor *e, const QString &from, const QString &to, QuorlixUiRecorder *ui)
{
    // A recorder is made only when the caller gives none; it lives until the function returns,
    // after the trigger has run.
    std::unique_ptr<QuorlixUiRecorder> own;
    if (!ui) {
        own = std::make_unique<QuorlixUiRecorder>();
        ui = own.get();
    }
    // The dialog must hold exactly two QDateLineEdit children, from and to in that order; any
    // other layout is rejected, not filled wrongly.
    ui->answerDialog([from, to](QDialog *d) {
        const QList<QDateLineEdit *> dates = d->findChildren<QDateLineEdit *>();
        if (dates.size() != 2)
            return int(QDialog::Rejected);
        dates.at(0)->setText(from);
        dates.at(1)->setText(to);
        return int(QDialog::Accepted);
    });
    // The tests read staging right after this call, so the whole search, dialog included,
    // completes inside trigger().
    e->searchAction()->trigger();
}

void TestHostwareRead::markStaging()
{
    // One receipt and one sales row dated 2010-12-01 with the code H09, values no read in these
    // tests produces.
    QVERIFY(exec(QStringLiteral("INSERT INTO import_hostware_receptii (belyeg,total_cu_tva,total_tva,data_operatie,"
                                "cod_partener,partener_hostware,numar_document) VALUES ('2010OLD01',1.00,0.00,"
                                "'2010-12-01','H09','Vechi','V1')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO import_hostware_vanzari (data_operatie,total_cu_tva,total_tva,"
                                "total_consum) VALUES ('2010-12-01',2.00,0.00,1.00)")));
}

QStringList TestHostwareRead::staging()
{
    // Nine receipt columns ordered by belyeg then total_cu_tva, followed by four sales columns
    // ordered by date then total_cu_tva.
    return rows(QStringLiteral("SELECT belyeg,total_cu_tva,total_tva,data_operatie,cod_partener,partener_hostware,"
                               "partener_quorlix,numar_document,id_partener FROM import_hostware_receptii "
                               "ORDER BY belyeg,total_cu_tva"))
        + rows(QStringLiteral("SELECT data_operatie,total_cu_tva,total_tva,total_consum FROM import_hostware_vanzari "
                              "ORDER BY data_operatie,total_cu_tva"));
}

void TestHostwareRead::readStagesThePeriod()
{
    // H01 is mapped beforehand, so its rows arrive with partener_quorlix and id_partener filled,
    // while unmapped H02 arrives with an empty name and id 0.
    QVERIFY(exec(QStringLiteral("INSERT INTO parteneri_hostware (id_partener_quorlix,id_partener_hostware) "
                                "VALUES (?,'H01')"),
                 {m_obrien}));
    QuorlixMessageRecorder boxes;
    auto e = editor();
    // Nothing is staged yet, so validating is off until a read finds rows.
    QVERIFY(!e->validateAction()->isEnabled());
    // Counts modelIsEmpty emissions from the search on; one emission carrying false is expected
    // after a read that found rows.
    QSignalSpy empty(e.get(), &QImportHostwareEditor::modelIsEmpty);
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    // Any message box fails the test and shows the last box's text.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // One row per VAT group of a receipt; the key is the year and the
    // identifier's last five characters; names and numbers arrive unchanged.
    const QStringList expected = {
        "2011K0042|111.00|11.00|2011-01-31|H01|O'Brien SRL|O'Brien SRL|F12|" + m_obrien,
        "2011K0042|121.00|21.00|2011-01-31|H01|O'Brien SRL|O'Brien SRL|F12|" + m_obrien,
        QStringLiteral("2011Z12|1234.15|0.00|2011-01-15|H02|Ţesătoria Ână SRL||A\\7|0"),
        "2011-01-10|121.00|21.00|40.00", "2011-01-10|242.00|42.00|80.00", "2011-01-11|55.50|5.50|20.00"};
    // The receipt total 111.00 + 121.00 + 1234.15 gives the 1,466.15 checked below; the sales rows
    // are per date and VAT.
    QCOMPARE(staging(), expected);
    // Exactly one emission across the whole search.
    QCOMPARE(empty.size(), 1);
    QCOMPARE(empty.last().at(0).toBool(), false);
    QVERIFY(e->validateAction()->isEnabled());
    // Three receipt rows and three sales rows, the same six that staging() returned.
    QCOMPARE(e->model(QImportWindow::Receipts)->rowCount(), 3);
    QCOMPARE(e->model(QImportWindow::Sales)->rowCount(), 3);
    // The receipts total row formats the sum with a thousands separator: 111.00 + 121.00 + 1234.15
    // = 1,466.15.
    QCOMPARE(e->model(QImportWindow::ReceiptsTotal)->record(0).value(2).toString(), QStringLiteral("1,466.15"));
    // Column 3 of the receipts model carries the header "Total fara TVA".
    QCOMPARE(e->model(QImportWindow::Receipts)->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Total fara TVA"));
    // Column 0 of the receipts view is hidden.
    QVERIFY(e->view(QImportWindow::Receipts)->isColumnHidden(0));
    // After the search no QSqlDatabase connection named "hotdat", the fixture file's base name, is
    // registered.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("hotdat")));
}

void TestHostwareRead::readingAgainKeepsOneCopy()
{
    auto e = editor();
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    const QStringList first = staging();
    // Three receipt rows plus three sales rows.
    QCOMPARE(first.size(), 6);
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    // Reading the same period again replaces the staged rows, so the table does not double.
    QCOMPARE(staging(), first);
    // A period without data empties both tables.
    search(e.get(), QStringLiteral("2012-01-01"), QStringLiteral("2012-01-31"));
    QVERIFY(staging().isEmpty());
    // With nothing staged, validating is turned off again.
    QVERIFY(!e->validateAction()->isEnabled());
}

// An old receipt line whose header is gone: January, whose first receipt
// follows it, is read whole and the box names the line; February, among
// whose keys it is not, reads without a word.
void TestHostwareRead::oldLineWithoutHeaderNamed()
{
    const QString path = m_dir.filePath(QStringLiteral("orphan.fdb"));
    // The fixture plus one arutho line with key 0, for which no header exists in arufho.
    const QString error = makeDatabase(QStringLiteral("hostware.sql"), path,
                                       QStringLiteral("INSERT INTO arutho VALUES (0, 60.50, 10.50, 'N', 1);\nCOMMIT;\n"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The editor reads the file path from the settings when the search runs, so it must be set
    // before the editor is made.
    QSettings().setValue(QStringLiteral("importhostware/database"), path);
    auto e = editor();
    {
        QuorlixMessageRecorder boxes;
        search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
        // A single box, the information one, whose last line is receiptNamed(0): key 0, one line.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Informatie"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Perioada a fost citita. Hostware are linii fara antet sau cu antetul fara data, care "
                                "nu apartin niciunei receptii sau zile de vanzare si nu au fost citite:\n"
                                "- liniile de receptie cu fhonum 0 (1) nu au antet in tabela arufho"));
        // The orphan line does not stop January: the six rows are staged as usual.
        QCOMPARE(staging().size(), 6);
        QVERIFY(e->validateAction()->isEnabled());
    }
    QuorlixMessageRecorder boxes;
    // The same editor reads February, which replaces January's rows.
    search(e.get(), QStringLiteral("2011-02-01"), QStringLiteral("2011-02-28"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // February stages a single receipt and names nothing.
    QCOMPARE(rows(QStringLiteral("SELECT belyeg FROM import_hostware_receptii")), QStringList{"2011X0005"});
}

namespace {

// Receipt and sales rows of the fixture beyond February 2011; a line of
// 605.00 is the one without its header. A date of nullptr is NULL.
QString dateValue(const char *date)
{
    // Single-quotes the date for SQL, or writes NULL so headers and sales days without a date can
    // be built.
    return date ? QStringLiteral("'%1'").arg(QLatin1String(date)) : QStringLiteral("NULL");
}

QString receiptHeader(int key, const char *date, int movement = 1, const char *state = "N")
{
    // For example receiptHeader(101, "2011-03-10", 3) gives "INSERT INTO arufho VALUES (101,
    // 'BV-101', '2011-03-10', 'H01', 'F101', 3, 'N', 1);". The defaults, movement 1 and state 'N',
    // meet the moznum and stafej conditions that the whole-file scan counts.
    return QStringLiteral("INSERT INTO arufho VALUES (%1, 'BV-%1', %2, 'H01', 'F%1', %3, '%4', 1);\n")
        .arg(key)
        .arg(dateValue(date))
        .arg(movement)
        .arg(QLatin1String(state));
}

QString receiptLine(int key, const char *state = "N", const char *gross = "121.00", const char *vat = "21.00")
{
    // The one multi-argument arg() fills %2, %3 and %4 together after %1 is the key, so a value
    // holding a % sign is never substituted again.
    return QStringLiteral("INSERT INTO arutho VALUES (%1, %2, %3, '%4', 1);\n")
        .arg(key)
        .arg(QLatin1String(gross), QLatin1String(vat), QLatin1String(state));
}

QString saleDay(int key, const char *date)
{
    // A venszl day: the key, the date or NULL, and 'C1'.
    return QStringLiteral("INSERT INTO venszl VALUES (%1, %2, 'C1');\n").arg(key).arg(dateValue(date));
}

QString saleLine(int key, const char *type = "K", const char *gross = "121.00", const char *vat = "21.00")
{
    // A venszt line: key, gross, VAT, a fixed 10.00 and the type; type 'K' is what the whole-file
    // scan counts.
    return QStringLiteral("INSERT INTO venszt VALUES (%1, %2, %3, 10.00, '%4');\n")
        .arg(key)
        .arg(QLatin1String(gross), QLatin1String(vat), QLatin1String(type));
}

// Orphans carry 605.00 gross so namedByMonth can spot them if they ever reach staging.
QString receiptOrphan(int key) { return receiptLine(key, "N", "605.00", "105.00"); }
QString saleOrphan(int key) { return saleLine(key, "K", "605.00", "105.00"); }

// These four texts build the same lines the read's notices hold; receiptNamed(102, 2) reads
// "liniile de receptie cu fhonum 102 (2) nu au antet in tabela arufho".
QString receiptNamed(int key, int lines = 1)
{
    return QStringLiteral("liniile de receptie cu fhonum %1 (%2) nu au antet in tabela arufho").arg(key).arg(lines);
}

QString saleNamed(int key, int lines = 1)
{
    return QStringLiteral("liniile de vanzare cu szlnum %1 (%2) nu au zi in tabela venszl").arg(key).arg(lines);
}

QString receiptUndated(int key, int lines = 1)
{
    return QStringLiteral("liniile de receptie cu fhonum %1 (%2) au antetul fara data in tabela arufho").arg(key).arg(lines);
}

QString saleUndated(int key, int lines = 1)
{
    return QStringLiteral("liniile de vanzare cu szlnum %1 (%2) au ziua fara data in tabela venszl").arg(key).arg(lines);
}

// A receipt on 4 March and one on 6 May, a sales day on each of them.
QString marchAndMay()
{
    // Keys 100 for March and 120 for May bracket the keys 101 to 119 that the test rows use, and
    // no April key exists.
    return receiptHeader(100, "2011-03-04") + receiptLine(100) + receiptHeader(120, "2011-05-06") + receiptLine(120)
        + saleDay(100, "2011-03-04") + saleLine(100) + saleDay(120, "2011-05-06") + saleLine(120);
}

} // namespace

QMap<QString, QStringList> TestHostwareRead::namedByMonth(const QString &more, const QDate &from, const QDate &to,
                                                          const QString &beforeRows)
{
    QMap<QString, QStringList> named;
    // Every call rebuilds months.fdb with its own rows.
    const QString path = m_dir.filePath(QStringLiteral("months.fdb"));
    // The trailing COMMIT commits the added rows before anything reads them; beforeRows goes in
    // ahead of every row.
    const QString error =
        makeDatabase(QStringLiteral("hostware.sql"), path, more + QStringLiteral("COMMIT;\n"), beforeRows);
    // A build error comes back under the key "error", so the caller's comparison fails and shows
    // it.
    if (!error.isEmpty()) {
        named.insert(QStringLiteral("error"), {error});
        return named;
    }
    QString openError;
    // An empty host name, the user SYSDBA and the editor's default password.
    QSqlDatabase hostware = QuorlixHostware::openHostware({QString(), path, QStringLiteral("SYSDBA"),
                                                           QStringLiteral("plumbfern")},
                                                          &openError);
    // One read per calendar month: from 2011-02-01 the period is 2011-02-01 to
    // month.addMonths(1).addDays(-1) = 2011-02-28. `from` is taken to be a month's first day.
    for (QDate month = from; month <= to; month = month.addMonths(1)) {
        QuorlixHostware::Failure failure;
        QStringList notices;
        // If the read refuses, its notices are replaced by one "refused: " entry holding the
        // failure text and any open error, so a failed open also shows up.
        if (!QuorlixHostware::readPeriod(hostware, QuorlixDb::company(), month, month.addMonths(1).addDays(-1),
                                         &failure, {}, &notices))
            notices = {QStringLiteral("refused: ") + failure.text() + openError};
        // Never staged, so never posted.
        notices += rows(QStringLiteral("SELECT CONCAT('staged: ', total_cu_tva) FROM import_hostware_receptii WHERE "
                                       "total_cu_tva=605.00 UNION ALL SELECT CONCAT('staged: ', total_cu_tva) FROM "
                                       "import_hostware_vanzari WHERE total_cu_tva=605.00"));
        // Only months with something to report get a key, so an expected empty map means no month
        // reported anything.
        if (!notices.isEmpty())
            named.insert(month.toString(QStringLiteral("yyyy-MM")), notices);
    }
    // The handle is dropped before closeHostware, so no QSqlDatabase copy is left holding the
    // connection being closed.
    hostware = QSqlDatabase();
    QuorlixHostware::closeHostware();
    return named;
}

// A line whose header is gone, or whose header has no date, is named by the
// read of the month it lies in, whatever headers around it the read does not
// take; the month of the header with lines on its other side names it too.
// Nothing of it is staged. The same with the keys indexed before the rows,
// the indexes' statistics 0.
void TestHostwareRead::lineWithoutHeaderNamedByItsMonth_data()
{
    // The file's extra rows.
    QTest::addColumn<QString>("more");
    // The months expected to name the line.
    QTest::addColumn<QStringList>("months");
    // The single notice each of those months gives.
    QTest::addColumn<QString>("named");
    const QString base = marchAndMay();
    // Header 101 is movement 3, so orphan 102 sits beside a header the read does not take and is
    // named by March, where it lies, and by May, whose key 120 is next above it.
    QTest::newRow("receipt line after a movement of another kind")
        << base + receiptHeader(101, "2011-03-10", 3) + receiptLine(101) + receiptOrphan(102)
        << QStringList{"2011-03", "2011-05"} << receiptNamed(102);
    QTest::newRow("receipt line after a cancelled receipt")
        << base + receiptHeader(101, "2011-03-10", 1, "S") + receiptLine(101) + receiptOrphan(102)
        << QStringList{"2011-03", "2011-05"} << receiptNamed(102);
    QTest::newRow("receipt line after a receipt of lines of another state")
        << base + receiptHeader(101, "2011-03-10") + receiptLine(101, "S") + receiptOrphan(102)
        << QStringList{"2011-03", "2011-05"} << receiptNamed(102);
    // April's only receipt is cancelled, so orphan 111 is named by April and by May.
    QTest::newRow("receipt line in a month without receipts")
        << base + receiptHeader(110, "2011-04-08", 1, "S") + receiptLine(110) + receiptOrphan(111)
        << QStringList{"2011-04", "2011-05"} << receiptNamed(111);
    // Key 119 lies just below May's 120, so March and May both name it.
    QTest::newRow("receipt line just before a month's first receipt")
        << base + receiptOrphan(119) << QStringList{"2011-03", "2011-05"} << receiptNamed(119);
    QTest::newRow("sales line after a day of lines of another type")
        << base + saleDay(101, "2011-03-10") + saleLine(101, "X") + saleOrphan(102)
        << QStringList{"2011-03", "2011-05"} << saleNamed(102);
    QTest::newRow("sales line in a month without sales")
        << base + saleDay(110, "2011-04-08") + saleLine(110, "X") + saleOrphan(111)
        << QStringList{"2011-04", "2011-05"} << saleNamed(111);
    QTest::newRow("sales line just before a month's first day")
        << base + saleOrphan(119) << QStringList{"2011-03", "2011-05"} << saleNamed(119);
    // An undated header whose line is of state 'N' is reported as undated, not as missing.
    QTest::newRow("receipt without a date")
        << base + receiptHeader(110, nullptr) + receiptOrphan(110) << QStringList{"2011-03", "2011-05"}
        << receiptUndated(110);
    // Undated header with lines of state 'S': nothing is named, so the expected map stays empty.
    QTest::newRow("receipt without a date, of lines of another state")
        << base + receiptHeader(110, nullptr) + receiptLine(110, "S") << QStringList{} << QString();
    // Movement 3 is not counted even without a date.
    QTest::newRow("movement of another kind without a date")
        << base + receiptHeader(110, nullptr, 3) + receiptLine(110) << QStringList{} << QString();
    QTest::newRow("sales day without a date")
        << base + saleDay(110, nullptr) + saleOrphan(110) << QStringList{"2011-03", "2011-05"} << saleUndated(110);
    QTest::newRow("sales day without a date, of lines of another type")
        << base + saleDay(110, nullptr) + saleLine(110, "X") << QStringList{} << QString();
}

void TestHostwareRead::lineWithoutHeaderNamedByItsMonth()
{
    QFETCH(QString, more);
    QFETCH(QStringList, months);
    QFETCH(QString, named);
    // Every listed month maps to the one notice; months not listed must have no key at all.
    QMap<QString, QStringList> expected;
    for (const QString &month : months)
        expected.insert(month, {named});
    // Read from January to June with no index.
    QCOMPARE(namedByMonth(more, QDate(2011, 1, 1), QDate(2011, 6, 1)), expected);
    // The same read with keyIndexes() run before any row, so the indexes keep statistics 0.
    QCOMPARE(namedByMonth(more, QDate(2011, 1, 1), QDate(2011, 6, 1), keyIndexes()), expected);
}

// The months read one by one name every line without its header, or of a
// header without a date, that a scan of the whole file finds: before the
// first header, after the last, between months, beside headers the read does
// not take; whether the file has no index, or indexes made before its rows
// (statistics 0) or after them.
void TestHostwareRead::monthsNameWhatTheWholeFileHolds_data()
{
    QTest::addColumn<QString>("beforeRows");
    QTest::addColumn<QString>("afterRows");
    // Each row differs only in when keyIndexes() runs: never, before the rows, or after them
    // behind its own COMMIT.
    QTest::newRow("no index") << QString() << QString();
    QTest::newRow("indexes made before the rows") << keyIndexes() << QString();
    QTest::newRow("indexes made after the rows") << QString() << QStringLiteral("COMMIT;\n") + keyIndexes();
}

void TestHostwareRead::monthsNameWhatTheWholeFileHolds()
{
    QFETCH(QString, beforeRows);
    QFETCH(QString, afterRows);
    // Keys -5 and 900 lie outside all headers, 102 has two lines, and 150 lies between May's 120
    // and September's 200; 201 follows the last sales day.
    const QString more = receiptOrphan(-5) + saleOrphan(-5) + marchAndMay() + receiptHeader(101, "2011-03-10", 3)
        + receiptLine(101) + receiptOrphan(102) + receiptOrphan(102) + receiptHeader(105, "2011-04-01", 1, "S")
        + receiptLine(105) + receiptOrphan(106) + receiptHeader(107, "2011-04-20") + receiptLine(107, "S")
        + receiptOrphan(108) + receiptOrphan(119) + saleDay(101, "2011-03-10") + saleLine(101, "X") + saleOrphan(102)
        + saleDay(110, "2011-04-08") + saleLine(110, "X") + saleOrphan(111) + saleOrphan(119)
        + receiptHeader(200, "2011-09-01") + receiptLine(200) + receiptOrphan(150) + saleDay(200, "2011-09-01")
        + saleLine(200) + saleOrphan(201) + receiptOrphan(900) + saleOrphan(900)
        // A line of another state without header is not the read's.
        + receiptLine(300, "S")
        // Headers without a date: before the first, among months, after the
        // last; one of another movement and a day of another type are not
        // the read's.
        + receiptHeader(-10, nullptr) + receiptLine(-10) + receiptHeader(103, nullptr) + receiptLine(103)
        + receiptLine(103) + receiptHeader(104, nullptr, 3) + receiptLine(104) + receiptHeader(950, nullptr)
        + receiptLine(950) + saleDay(103, nullptr) + saleLine(103) + saleDay(950, nullptr) + saleLine(950, "X")
        + saleDay(960, nullptr) + saleLine(960) + afterRows;
    // Nine months from January to September 2011, covering every dated header in the file.
    const QMap<QString, QStringList> byMonth = namedByMonth(more, QDate(2011, 1, 1), QDate(2011, 9, 1), beforeRows);
    QVERIFY2(!byMonth.contains(QStringLiteral("error")), qPrintable(byMonth.value(QStringLiteral("error")).join(' ')));
    // Several months name the same line, so a set collapses the duplicates before comparing.
    QSet<QString> union_;
    for (const QStringList &named : byMonth)
        for (const QString &n : named)
            union_.insert(n);

    // The whole file, scanned line by line against the headers.
    const QString path = m_dir.filePath(QStringLiteral("months.fdb"));
    QString openError;
    QSqlDatabase hostware = QuorlixHostware::openHostware({QString(), path, QStringLiteral("SYSDBA"),
                                                           QStringLiteral("plumbfern")},
                                                          &openError);
    QVERIFY2(hostware.isOpen(), qPrintable(openError));
    QSet<QString> whole;
    {
        QSqlQuery q(hostware);
        // Receipt lines of state 'N' with no header at all, counted per key.
        QVERIFY(q.exec(QStringLiteral("SELECT fhonum, COUNT(*) FROM arutho l WHERE stakod='N' AND NOT EXISTS "
                                      "(SELECT 1 FROM arufho h WHERE h.fhonum=l.fhonum) GROUP BY fhonum")));
        while (q.next())
            whole.insert(receiptNamed(q.value(0).toInt(), q.value(1).toInt()));
        // Sales lines of type 'K' with no day.
        QVERIFY(q.exec(QStringLiteral("SELECT szlnum, COUNT(*) FROM venszt l WHERE tipusa='K' AND NOT EXISTS "
                                      "(SELECT 1 FROM venszl h WHERE h.szlnum=l.szlnum) GROUP BY szlnum")));
        while (q.next())
            whole.insert(saleNamed(q.value(0).toInt(), q.value(1).toInt()));
        // Undated headers of movement 1, 2, 6 or 88 and state 'N', counting only their lines of
        // state 'N'.
        QVERIFY(q.exec(QStringLiteral("SELECT h.fhonum, COUNT(*) FROM arufho h JOIN arutho l ON l.fhonum=h.fhonum "
                                      "WHERE h.mozdat IS NULL AND h.moznum IN (1,2,6,88) AND h.stafej='N' AND "
                                      "l.stakod='N' GROUP BY h.fhonum")));
        while (q.next())
            whole.insert(receiptUndated(q.value(0).toInt(), q.value(1).toInt()));
        // Undated days, counting only their lines of type 'K'.
        QVERIFY(q.exec(QStringLiteral("SELECT h.szlnum, COUNT(*) FROM venszl h JOIN venszt l ON l.szlnum=h.szlnum "
                                      "WHERE h.tarnap IS NULL AND l.tipusa='K' GROUP BY h.szlnum")));
        while (q.next())
            whole.insert(saleUndated(q.value(0).toInt(), q.value(1).toInt()));
    }
    hostware = QSqlDatabase();
    QuorlixHostware::closeHostware();
    QCOMPARE(whole.size(), 18);
    QVERIFY(whole.contains(receiptNamed(102, 2)));
    QVERIFY(whole.contains(receiptUndated(103, 2)));
    // The months together name exactly what the scan finds, with nothing missing and nothing
    // extra.
    QCOMPARE(union_, whole);
}

namespace {

// Records the engine has read for this connection so far, through an index or
// not, on the hostware side.
qint64 recordReads(QSqlDatabase hostware)
{
    QSqlQuery q(hostware);
    // Sums sequential and indexed record reads for this connection from the Firebird monitoring
    // tables; -1 if the query fails or returns no row.
    if (!q.exec(QStringLiteral("SELECT r.MON$RECORD_SEQ_READS + r.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS a JOIN "
                               "MON$RECORD_STATS r ON r.MON$STAT_ID = a.MON$STAT_ID WHERE "
                               "a.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
        || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

} // namespace

// A file filled by its application: its indexes made on the empty tables keep
// statistics 0 (or, as after a restore, made on the rows), and the keys jump
// by 100,000 just below the month read. The month's search for lines without
// their header reads about the records of the month's keys, not the file's,
// and still names what lies in the jump.
void TestHostwareRead::searchBoundedWhateverStatistics_data()
{
    // True runs keyIndexes() before the rows, false after them.
    QTest::addColumn<bool>("indexesFirst");
    QTest::newRow("indexes made before the rows, statistics 0") << true;
    QTest::newRow("indexes made after the rows") << false;
}

void TestHostwareRead::searchBoundedWhateverStatistics()
{
    QFETCH(bool, indexesFirst);
    // Three years from March 2011, forty receipts and forty sales invoices a
    // month, five lines each; from September 2012 on the keys are 100,000 higher.
    const QString rows = QStringLiteral(
        "SET TERM ^;\n"
        "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE j INTEGER; DECLARE k INTEGER; DECLARE d DATE; BEGIN\n"
        "  WHILE (i < 1440) DO BEGIN\n"
        "    k = 1000 + i + IIF(i >= 720, 100000, 0);\n"
        "    d = DATEADD(MOD(i, 40) / 2 DAY TO DATEADD(i / 40 MONTH TO DATE '2011-03-01'));\n"
        "    INSERT INTO arufho VALUES (:k, 'BV-' || :k, :d, 'H01', 'F' || :k, 1, 'N', 1);\n"
        "    INSERT INTO venszl VALUES (:k, :d, 'C1');\n"
        "    j = 0;\n"
        "    WHILE (j < 5) DO BEGIN\n"
        "      INSERT INTO arutho VALUES (:k, 121.00, 21.00, 'N', 1);\n"
        "      INSERT INTO venszt VALUES (:k, 121.00, 21.00, 10.00, 'K');\n"
        "      j = j + 1;\n"
        "    END\n"
        "    i = i + 1;\n"
        "  END\n"
        "END^\n"
        "SET TERM ;^\n"
        "COMMIT;\n");
    // Orphan 50000 and undated 60000 lie between the last low key 1719 and 101720, inside the
    // jump.
    const QString gap = receiptOrphan(50000) + saleOrphan(50000) + receiptHeader(60000, nullptr) + receiptLine(60000)
        + saleDay(60000, nullptr) + saleLine(60000) + QStringLiteral("COMMIT;\n");
    const QString path = m_dir.filePath(QStringLiteral("years.fdb"));
    // The rows come after the fixture; the indexes go either before them as beforeRows or after
    // them in the same script.
    const QString error = makeDatabase(QStringLiteral("hostware.sql"), path,
                                       rows + gap + (indexesFirst ? QString() : keyIndexes()),
                                       indexesFirst ? keyIndexes() : QString());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QString openError;
    QSqlDatabase hostware = QuorlixHostware::openHostware({QString(), path, QStringLiteral("SYSDBA"),
                                                           QStringLiteral("plumbfern")},
                                                          &openError);
    QVERIFY2(hostware.isOpen(), qPrintable(openError));
    const QDate first(2012, 9, 1);
    const QDate last(2012, 9, 30);
    QVariantList receiptKeys, saleKeys;
    qint64 monthRecords = 0;
    {
        QSqlQuery q(hostware);
        // The largest index statistic is zero only when the indexes were made on empty tables.
        QVERIFY(q.exec(QStringLiteral("SELECT MAX(RDB$STATISTICS) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                                      "('ARUFHO','ARUTHO','VENSZL','VENSZT')")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble() == 0, indexesFirst);
        // Each join gives the month's smallest and largest header key, its number of headers and
        // its joined lines; the key column is picked by the first letter.
        for (const char *table : {"arufho h JOIN arutho l ON l.fhonum = h.fhonum WHERE h.mozdat",
                                  "venszl h JOIN venszt l ON l.szlnum = h.szlnum WHERE h.tarnap"}) {
            const QString key = QLatin1String(table).left(1) == QLatin1String("a") ? QStringLiteral("fhonum")
                                                                                 : QStringLiteral("szlnum");
            QVERIFY(q.prepare(QStringLiteral("SELECT MIN(h.%1), MAX(h.%1), COUNT(DISTINCT h.%1), COUNT(*) FROM %2 "
                                             "BETWEEN ? AND ?")
                                  .arg(key, QLatin1String(table))));
            q.addBindValue(first);
            q.addBindValue(last);
            QVERIFY(q.exec() && q.next());
            (key == QStringLiteral("fhonum") ? receiptKeys : saleKeys) = {q.value(0), q.value(1)};
            // Per kind, 40 headers + 200 lines = 240 records, so both kinds give 480.
            monthRecords += q.value(2).toLongLong() + q.value(3).toLongLong();
        }
    }
    QCOMPARE(monthRecords, 480);
    // Searches kind 2 between the receipt keys and kind 3 between the sales keys; a refusal's text
    // goes into the list, so the comparison shows it.
    auto search = [&](QStringList *named) {
        QuorlixHostware::Failure failure;
        for (int kind : {2, 3}) {
            const QVariantList &keys = kind == 2 ? receiptKeys : saleKeys;
            if (!QuorlixHostware::linesWithoutHeader(hostware, kind, keys.value(0), keys.value(1), named, &failure))
                *named << failure.text();
        }
    };
    QStringList warm;
    search(&warm); // the engine's first look at the tables' structure aside
    // Reads are counted around the second search only.
    const qint64 before = recordReads(hostware);
    QVERIFY(before >= 0);
    QStringList named;
    search(&named);
    const qint64 reads = recordReads(hostware) - before;
    // The month's own records once more, the probes beside them; the file
    // holds 14,400 lines and 2,880 headers, 7,200 lines below the month.
    QVERIFY2(reads <= 2 * monthRecords + 300, qPrintable(QStringLiteral("%1 records read").arg(reads)));
    // Receipts first, each kind's missing header before its undated one, then sales.
    QCOMPARE(named, (QStringList{receiptNamed(50000), receiptUndated(60000), saleNamed(50000), saleUndated(60000)}));
    // The first search names the same four, so warming up changes only what is read, not what is
    // found.
    QCOMPARE(warm, named);
    hostware = QSqlDatabase();
    QuorlixHostware::closeHostware();
}

void TestHostwareRead::tamperedPeriodReadsNothing_data()
{
    QTest::addColumn<QString>("from");
    // Texts that are not dates, some carrying quotes, are given as the start of the period.
    QTest::newRow("no such month") << "2011-13-01";
    QTest::newRow("quote") << "x' OR '1'='1";
    QTest::newRow("date and more") << "2011-01-01' OR '1'='1";
}

void TestHostwareRead::tamperedPeriodReadsNothing()
{
    QFETCH(QString, from);
    markStaging();
    const QStringList before = staging();
    QuorlixMessageRecorder boxes;
    auto e = editor();
    search(e.get(), from, QStringLiteral("2011-01-31"));
    // Exactly one error box asking for a valid date, and staging is untouched.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Introduceti o data valida")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(staging(), before);
}

void TestHostwareRead::missingFileAsksNothing()
{
    markStaging();
    const QStringList before = staging();
    QSettings().setValue(QStringLiteral("importhostware/database"), m_dir.filePath(QStringLiteral("none.fdb")));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    auto e = editor();
    // Triggered without a recorded answer: the missing file is reported before any dialog is asked
    // for.
    e->searchAction()->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // Only the box's title is fixed; its text just has to be non-empty.
    QVERIFY(!boxes.last().text.isEmpty());
    // No dialog was requested at all.
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(staging(), before);
}

void TestHostwareRead::failedHostwareStatementKeepsStaging()
{
    markStaging();
    const QStringList before = staging();
    QSettings().setValue(QStringLiteral("importhostware/database"), m_noSales);
    QuorlixMessageRecorder boxes;
    auto e = editor();
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    QCOMPARE(boxes.count(), 1);
    // The error names the missing venszt table.
    QVERIFY2(boxes.last().text.contains(QStringLiteral("venszt"), Qt::CaseInsensitive), qPrintable(boxes.last().text));
    // The receipts were readable, yet nothing of the period is staged.
    QCOMPARE(staging(), before);
}

void TestHostwareRead::mapNewCode()
{
    auto e = editor();
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    QTableView *view = e->view(QImportWindow::Receipts);
    QQuorlixSqlModel *model = e->model(QImportWindow::Receipts);
    int row = -1;
    // Column 6 holds the hostware code; if several rows match, the last one is kept.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->record(r).value(6).toString() == QLatin1String("H02"))
            row = r;
    QVERIFY(row >= 0);
    // Mapping works on the view's current row, so one of H02's cells is made current.
    view->setCurrentIndex(model->index(row, 1));
    QuorlixUiRecorder ui;
    QString offered;
    // Records what the partner field offers, then runs the dialog's own check by name and returns
    // the result it leaves, so the dialog itself decides acceptance.
    ui.answerDialog([&offered](QDialog *d) {
        auto *partner = d->findChild<QParteneriLineEdit *>();
        if (!partner)
            return int(QDialog::Rejected);
        offered = partner->text();
        QMetaObject::invokeMethod(d, "verifyQuorlixInputLines");
        return d->result();
    });
    e->partnerAction()->trigger();
    // The field starts from the Hostware name, which is also the company's.
    QCOMPARE(offered, QStringLiteral("Ţesătoria Ână SRL"));
    // One mapping row links H02 to the company partner.
    QCOMPARE(rows(QStringLiteral("SELECT id_partener_quorlix, id_partener_hostware FROM parteneri_hostware")),
             QStringList{m_tesatoria + "|H02"});
    // The staged row gets the partner's id and name at once.
    QCOMPARE(rows(QStringLiteral("SELECT id_partener, partener_quorlix FROM import_hostware_receptii "
                                 "WHERE cod_partener='H02'")),
             QStringList{m_tesatoria + "|Ţesătoria Ână SRL"});
    // The model is refreshed: column 8 of the same row shows the partner.
    QCOMPARE(model->record(row).value(8).toString(), QStringLiteral("Ţesătoria Ână SRL"));
    // The current row stays on the mapped receipt after the refresh.
    QCOMPARE(view->currentIndex().row(), row);
}

void TestHostwareRead::mapKnownCodeToAnotherPartner()
{
    auto e = editor();
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    // The smaller of the two H01 receipt ids, the one a first read gives the lower id.
    const QString id = value(QStringLiteral("SELECT MIN(id_hostware_receptii) FROM import_hostware_receptii "
                                            "WHERE cod_partener='H01'"));
    QuorlixHostware::Failure failure;
    // Mapping the same code twice moves it: the second call leaves one mapping row, pointing at
    // 'Alt partener'.
    QVERIFY(QuorlixHostware::mapPartner(QuorlixDb::company(), id, QStringLiteral("O'Brien SRL"), &failure));
    QVERIFY(QuorlixHostware::mapPartner(QuorlixDb::company(), id, QStringLiteral("Alt partener"), &failure));
    QVERIFY2(failure.error.isEmpty(), qPrintable(failure.text()));
    const QString other = value(QStringLiteral("SELECT id_partener FROM gest_parteneri WHERE name_partener='Alt partener'"));
    QCOMPARE(rows(QStringLiteral("SELECT id_partener_quorlix FROM parteneri_hostware WHERE id_partener_hostware='H01'")),
             QStringList{other});
    // Only the current receipt changes; the next read applies the mapping to all.
    QCOMPARE(rows(QStringLiteral("SELECT partener_quorlix FROM import_hostware_receptii WHERE cod_partener='H01' "
                                 "ORDER BY id_hostware_receptii")),
             (QStringList{"Alt partener", ""}));
    // Reading again applies the new mapping to every H01 row.
    search(e.get(), QStringLiteral("2011-01-01"), QStringLiteral("2011-01-31"));
    QCOMPARE(rows(QStringLiteral("SELECT DISTINCT partener_quorlix FROM import_hostware_receptii WHERE cod_partener='H01'")),
             QStringList{"Alt partener"});
}

void TestHostwareRead::mapWithoutCurrentRow()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    auto e = editor();
    // No search has run, so no row is current.
    e->partnerAction()->trigger();
    // An error box, no dialog, and no mapping written.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Selectati cel putin un rand")));
    QVERIFY(ui.requests().isEmpty());
    QVERIFY(rows(QStringLiteral("SELECT * FROM parteneri_hostware")).isEmpty());
}

void TestHostwareRead::mapEmptyCode()
{
    // Two receipts with an empty cod_partener.
    QVERIFY(exec(QStringLiteral("INSERT INTO import_hostware_receptii (belyeg,total_cu_tva,total_tva,data_operatie,"
                                "cod_partener,partener_hostware,numar_document) VALUES ('2011E1',5.00,0.00,"
                                "'2011-01-05','','Fara cod','E1'), ('2011E2',6.00,0.00,'2011-01-05','','Fara cod','E2')")));
    const QString id = value(QStringLiteral("SELECT id_hostware_receptii FROM import_hostware_receptii WHERE belyeg='2011E1'"));
    QuorlixHostware::Failure failure;
    QVERIFY2(QuorlixHostware::mapPartner(QuorlixDb::company(), id, QStringLiteral("O'Brien SRL"), &failure),
             qPrintable(failure.text()));
    // Only the chosen row gets the partner; the other empty-code row keeps id 0 and an empty name.
    QCOMPARE(rows(QStringLiteral("SELECT belyeg, id_partener, partener_quorlix FROM import_hostware_receptii "
                                 "ORDER BY belyeg")),
             (QStringList{"2011E1|" + m_obrien + "|O'Brien SRL", "2011E2|0|"}));
    // An empty code writes no mapping row.
    QVERIFY(rows(QStringLiteral("SELECT * FROM parteneri_hostware")).isEmpty());
}

void TestHostwareRead::passwordNeverInSettingsFile()
{
    // A clear-text password left in the settings file beforehand.
    QSettings().setValue(QStringLiteral("importhostware/password"), QStringLiteral("left-in-clear"));
    {
        auto e = editor();
        // No keyring entry: the default.
        QCOMPARE(e->connectionSettings().password, QStringLiteral("plumbfern"));
        // With only the database set by init, the user defaults to SYSDBA and the host name to
        // empty.
        QCOMPARE(e->connectionSettings().userName, QStringLiteral("SYSDBA"));
        QCOMPARE(e->connectionSettings().hostName, QString());
    }
    QSettings s;
    // sync() writes out pending changes, so the file text checked below is current.
    s.sync();
    // The password key is gone once the editor has been destroyed.
    QVERIFY(!s.contains(QStringLiteral("importhostware/password")));
    QFile file(s.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("importhostware"));
    // Neither the default nor the old password appears anywhere in the file text.
    QVERIFY(!text.contains("plumbfern"));
    QVERIFY(!text.contains("left-in-clear"));
    // Reading the default wrote nothing to the keyring.
    QVERIFY(m_keyring.entries.isEmpty());
}

void TestHostwareRead::changedPasswordGoesToKeyring()
{
    {
        auto e = editor();
        QuorlixUiRecorder ui;
        ui.answerDialog([](QDialog *d) {
            // The dialog must have QLineEdit objects named "password" and "database", the first in
            // Password echo mode and starting with the current password; otherwise the answer is a
            // rejection and the comparisons below fail.
            auto *password = d->findChild<QLineEdit *>(QStringLiteral("password"));
            auto *database = d->findChild<QLineEdit *>(QStringLiteral("database"));
            if (!password || !database || password->echoMode() != QLineEdit::Password
                || password->text() != QLatin1String("plumbfern"))
                return int(QDialog::Rejected);
            // The new password holds a quote, which must survive storing and opening.
            password->setText(QStringLiteral("n3w'pw"));
            database->setText(QStringLiteral("C:\\hostware\\hotdat.fdb"));
            return int(QDialog::Accepted);
        });
        e->connectionAction()->trigger();
        QCOMPARE(e->connectionSettings().password, QStringLiteral("n3w'pw"));
        QCOMPARE(e->connectionSettings().databaseName, QStringLiteral("C:\\hostware\\hotdat.fdb"));
        // What the next search opens with.
        QString error;
        // Opening with the editor's settings shows what the next search would use: the password,
        // the user and Qt's QIBASE driver.
        const QSqlDatabase db = QuorlixHostware::openHostware(e->connectionSettings(), &error);
        QCOMPARE(db.password(), QStringLiteral("n3w'pw"));
        QCOMPARE(db.userName(), QStringLiteral("SYSDBA"));
        QCOMPARE(db.driverName(), QStringLiteral("QIBASE"));
    }
    // The editor has been destroyed by now; the connection opened above is closed before the
    // stored values are checked.
    QuorlixHostware::closeHostware();
    // The keyring holds the new password under the settings key, the settings file does not, and
    // the database path is in the settings.
    QCOMPARE(m_keyring.entries.value(QStringLiteral("importhostware/password")), QStringLiteral("n3w'pw"));
    QVERIFY(!QSettings().contains(QStringLiteral("importhostware/password")));
    QCOMPARE(QSettings().value(QStringLiteral("importhostware/database")).toString(),
             QStringLiteral("C:\\hostware\\hotdat.fdb"));
    // The next start takes it from the keyring.
    auto again = editor();
    // A new editor reads the password back from the keyring.
    QCOMPARE(again->connectionSettings().password, QStringLiteral("n3w'pw"));
    // Cancel changes nothing.
    QuorlixUiRecorder ui;
    // This recorder has no answer set for the dialog.
    again->connectionAction()->trigger();
    QCOMPARE(again->connectionSettings().password, QStringLiteral("n3w'pw"));
}

void TestHostwareRead::noKeyringTold()
{
    // Every keyring write now fails.
    m_keyring.works = false;
    QuorlixMessageRecorder boxes;
    auto e = editor();
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        // The dialog must hold a QLineEdit named "password"; the password is replaced and
        // accepted.
        d->findChild<QLineEdit *>(QStringLiteral("password"))->setText(QStringLiteral("session-only"));
        return int(QDialog::Accepted);
    });
    e->connectionAction()->trigger();
    // One box, which mentions the keyring and never shows the password itself.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains(QStringLiteral("keyring")));
    QVERIFY(!boxes.last().text.contains(QStringLiteral("session-only")));
    // It lasts the session.
    QCOMPARE(e->connectionSettings().password, QStringLiteral("session-only"));
    // Destroying the editor saves nothing: neither settings nor keyring hold the password.
    e.reset();
    QVERIFY(!QSettings().contains(QStringLiteral("importhostware/password")));
    QVERIFY(m_keyring.entries.isEmpty());
}

QTEST_MAIN(TestHostwareRead)
#include "tst_hostware_read.moc"
