// Loading DBF files made byte by byte into the test MariaDB, writing them back,
// and the table model over a loaded table.
#include "dbf_fixture.h"
#include "dbf_loader.h"
#include "dbf_memo.h"
#include "dbf_testutil.h"
#include "dbf_writer.h"
#include "qdbfsqlmodel.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace DbfFixture;

// Builds DBF files byte by byte in a temporary folder, loads them with DbfLoader into a MariaDB
// database made for the run, and checks the data table d_<name> and structure table s_<name> that
// result. It also checks the refusals and reasons for damaged or unsafe files, that DbfWriter
// writes the same bytes back, code page handling, and how QDbfSqlModel shows a loaded table.
// initTestCase must run first: it opens m_db on a fresh database, which cleanupTestCase drops at
// the end. Every test shares that connection and the folder, so tables and files left by one test
// stay visible to later ones.
class TestDbfLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void loadFixtures_data();
    void loadFixtures();
    void failedLoadKeepsEarlierTables();
    void unsafeNamesRefused_data();
    void unsafeNamesRefused();
    void damagedFiles_data();
    void damagedFiles();
    void sessionAsItWas();
    void writeRoundTrip_data();
    void writeRoundTrip();
    void codePages_data();
    void codePages();
    void literalsEqualBoundValues_data();
    void literalsEqualBoundValues();
    void saveIntoUnwritableFolderFails();
    void modelShowsTypes();
    void howLoadedIsKept_data();
    void howLoadedIsKept();

private:
    // Every file a test writes lives under the temporary folder, which QTemporaryDir removes with
    // its contents when the test object is destroyed.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QStringList rows(const QString &sql) const;
    QTemporaryDir m_dir;
    // Name returned by createDatabase; it filters the information_schema queries to this run's
    // tables and is dropped in cleanupTestCase.
    QString m_dbName;
    // The one connection that every load, write and check query in the tests goes through, so
    // session settings changed by one test carry into the next.
    QSqlDatabase m_db;
};

// dBase III with memo: a value with an apostrophe and a backslash, a deleted
// record, blank number/date/memo.
static const QList<Field> Dbase3Fields = {{"COD", 'C', 6, 0},  {"DEN", 'C', 20, 0}, {"PRET", 'N', 10, 2},
                                          {"DATA", 'D', 8, 0}, {"ACTIV", 'L', 1, 0}, {"NOTE", 'M', 10, 0}};
// Lays out one 56-byte record for Dbase3Fields: flag 1, COD 6, DEN 20, PRET 10, DATA 8, ACTIV 1,
// memo block 10. Texts are padded on the right, the number and the memo block number on the left,
// and the widths must match the field list or every later field shifts.
static QByteArray dbase3Record(char flag, const QByteArray &cod, const QByteArray &den, const QByteArray &pret,
                               const QByteArray &date, char activ, const QByteArray &memo)
{
    return QByteArray(1, flag) + pad(cod, 6) + pad(den, 20) + padLeft(pret, 10) + pad(date, 8) + QByteArray(1, activ)
           + padLeft(memo, 10);
}
// Two live records, with a deleted one between them when withDeleted is set; writeRoundTrip relies
// on the list without it being what the writer leaves of the list with it.
static QList<QByteArray> dbase3Records(bool withDeleted)
{
    QList<QByteArray> r;
    // DEN holds an apostrophe, a backslash and two bytes above 0x7F that loadFixtures expects back
    // as é; memo "1" points at memo block 1.
    r << dbase3Record(' ', "A1", "O'Brien \\ \xE9t\xE9", "12.50", "20090531", 'T', "1");
    if (withDeleted)
        r << dbase3Record('*', "DEL", "deleted", "1.00", "20090101", 'F', "0");
    // Leading and inner spaces must survive the load, the date is eight blanks and comes back
    // empty, and the memo block number is 0.
    r << dbase3Record(' ', "A3", "  lead  in", "-0.75", "        ", 'F', "0");
    return r;
}

// Visual FoxPro: every byte-valued type.
static const QList<Field> FoxFields = {{"NAME", 'C', 10, 0}, {"SUMA", 'Y', 8, 4}, {"MOMENT", 'T', 8, 0},
                                       {"RATE", 'B', 8, 2},  {"CNT", 'I', 4, 0},  {"NOTE", 'M', 4, 0},
                                       {"OBJ", 'G', 4, 0}};
// One record of FoxFields: the flag, NAME padded to 10, then the six byte-valued fields as raw
// bytes of 8, 8, 8, 4, 4 and 4, 47 bytes in all. loadFixtures expects each as the uppercase hex of
// these bytes, and modelShowsTypes expects the model to turn those texts into the values it
// compares.
static QByteArray foxRecord()
{
    return QByteArray(" ") + pad("fox", 10) + QByteArray::fromHex("E457000000000000")
           + QByteArray::fromHex("C77525006A77F302") + QByteArray::fromHex("000000000000F83F")
           + QByteArray::fromHex("A0860100") + QByteArray::fromHex("08000000") + QByteArray::fromHex("01AB0000");
}

// Runs once before all tests; the checks stop the whole run if the folder or the connection is
// missing, since every later test writes there and queries m_db.
void TestDbfLoad::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QuorlixTest::useTestLogin();
    m_dbName = QuorlixTest::createDatabase(QStringLiteral("dbf"));
    m_db = QuorlixTest::connect(QStringLiteral("dbfload"), m_dbName);
    QVERIFY2(m_db.isOpen(), qPrintable(m_db.lastError().text()));
}

// Closes the shared connection before dropping the database, so no session of this test still
// holds its tables.
void TestDbfLoad::cleanupTestCase()
{
    m_db.close();
    QuorlixTest::dropDatabase(m_dbName);
}

// Runs sql on m_db and returns each row as its column texts joined by '|', e.g. a row (2, 'A3',
// NULL) gives "2|A3|" because a null value converts to the empty string. A failing statement gives
// a single "error: ..." entry instead of failing here, so the QCOMPARE that uses it prints the
// server's message.
QStringList TestDbfLoad::rows(const QString &sql) const
{
    QStringList out;
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Each row gives a file name, its bytes, the expected d_ rows, the expected s_ rows (number, name,
// type, length, decimals) and whether the loader must report the file as truncated.
void TestDbfLoad::loadFixtures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("structure");
    QTest::addColumn<bool>("truncated");

    // The deleted record is not loaded, so A3 becomes row 2; the date comes back as 2009-05-31 and
    // the blank date as empty text.
    QTest::newRow("dBase III with memo, deleted record, apostrophe and backslash")
        << "PARTENERI.DBF" << dbf(0x83, Dbase3Fields, dbase3Records(true))
        << QStringList{QStringLiteral("1|A1|O'Brien \\ \u00E9t\u00E9|12.50|2009-05-31|T|1"),
                       QStringLiteral("2|A3|  lead  in|-0.75||F|0")}
        << QStringList{"1|COD|C|6|0", "2|DEN|C|20|0", "3|PRET|N|10|2", "4|DATA|D|8|0", "5|ACTIV|L|1|0",
                       "6|NOTE|M|10|0"}
        << false;
    // Each byte-valued field is expected in the data table as the uppercase hex of the bytes
    // foxRecord gives it.
    QTest::newRow("Visual FoxPro byte-valued types")
        << "fox.dbf" << dbf(0x30, FoxFields, {foxRecord()})
        << QStringList{"1|fox|E457000000000000|C77525006A77F302|000000000000F83F|A0860100|08000000|01AB0000"}
        << QStringList{"1|NAME|C|10|0", "2|SUMA|Y|8|4", "3|MOMENT|T|8|0", "4|RATE|B|8|2", "5|CNT|I|4|0",
                       "6|NOTE|M|4|0", "7|OBJ|G|4|0"}
        << false;
    // A header with no records still fills the structure table, while the data table stays empty.
    QTest::newRow("zero records") << "empty.dbf" << dbf(0x03, {{"A", 'C', 3, 0}}, {}) << QStringList()
                                  << QStringList{"1|A|C|3|0"} << false;
    // The header counts 4 records; the file holds 2 and a half.
    QByteArray truncated = dbf(0x03, {{"A", 'C', 3, 0}}, {" one", " two"}, 4);
    truncated.chop(1);
    truncated += " th";
    QTest::newRow("truncated file stops at its end")
        << "cut.dbf" << truncated << QStringList{"1|one", "2|two"} << QStringList{"1|A|C|3|0"} << true;
}

// Saves the bytes, loads them, and checks the truncated flag, the table name d_ plus the
// lower-cased base name (PARTENERI.DBF gives d_parteneri), both tables' rows ordered by their
// first column, and the data table's engine and character set.
void TestDbfLoad::loadFixtures()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, data);
    QFETCH(QStringList, structure);
    QFETCH(bool, truncated);
    QVERIFY(save(path(fileName), bytes));
    const DbfLoadResult r = DbfLoader::load(path(fileName), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.truncated, truncated);
    const QString base = DbfFormat::baseName(fileName).toLower();
    QCOMPARE(r.dataTable, QStringLiteral("d_") + base);
    QCOMPARE(rows(QStringLiteral("SELECT * FROM d_%1 ORDER BY 1").arg(base)), data);
    QCOMPARE(rows(QStringLiteral("SELECT * FROM s_%1 ORDER BY 1").arg(base)), structure);
    // The concat gives the engine, a space and the collation, e.g. "InnoDB utf8mb4_..."; section
    // keeps the text before the first underscore, so any utf8mb4 collation passes but another
    // engine or character set fails.
    QCOMPARE(QuorlixTest::scalar(m_db, QStringLiteral("SELECT concat(engine, ' ', table_collation) FROM "
                                                      "information_schema.tables WHERE table_schema=? AND "
                                                      "table_name=?"),
                                 {m_dbName, r.dataTable})
                 .toString()
                 .section(QLatin1Char('_'), 0, 0),
             QStringLiteral("InnoDB utf8mb4"));
}

// Loads plancont.dbf, then several broken files; each must fail with its own reason while
// d_plancont and s_plancont keep what the first load put in them, and no table with '$' in its
// name may remain.
void TestDbfLoad::failedLoadKeepsEarlierTables()
{
    // The broken files go into a subfolder, so a name such as plancont.dbf can repeat without
    // overwriting the file loaded first.
    QDir().mkpath(path(QStringLiteral("other")));
    // The first byte of each record is the deletion flag, so CONT holds "401 " and "5121".
    QVERIFY(save(path(QStringLiteral("plancont.dbf")), dbf(0x03, {{"CONT", 'C', 4, 0}}, {" 401 ", " 5121"})));
    DbfLoadResult r = DbfLoader::load(path(QStringLiteral("plancont.dbf")), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    const QStringList before = rows(QStringLiteral("SELECT * FROM d_plancont"));
    QCOMPARE(before.size(), 2);

    struct Case {
        const char *name;
        QByteArray bytes;
        const char *errorPart;
    };
    // A backtick in a field name, the same field name twice in another case, and an N field 70
    // wide are each refused with the text given; empty bytes mean no file is written, so the open
    // fails.
    const QList<Case> cases = {
        {"PLANCONT.DBF", dbf(0x03, {{"A`B", 'C', 4, 0}}, {" xxxx"}), "cannot be a column name"},
        {"plancont.dbf", dbf(0x03, {{"CONT", 'C', 4, 0}, {"cont", 'C', 4, 0}}, {" xxxxyyyy"}), "Duplicate column"},
        {"plancont.x.dbf", dbf(0x03, {{"N", 'N', 70, 0}}, {QByteArray(" ") + QByteArray(70, '1')}), "precision"},
        {"missing.dbf", QByteArray(), "DBF open error"},
    };
    for (const Case &c : cases) {
        const QString file = path(QStringLiteral("other/") + QLatin1String(c.name));
        if (!c.bytes.isEmpty())
            QVERIFY(save(file, c.bytes));
        r = DbfLoader::load(file, m_db);
        QVERIFY2(!r.ok, c.name);
        QVERIFY2(r.error.contains(QLatin1String(c.errorPart)), qPrintable(r.error));
        // Checked after every case, so a failure names the case that disturbed the earlier tables.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM d_plancont")), before);
        QCOMPARE(rows(QStringLiteral("SELECT fieldName FROM s_plancont")), QStringList{"CONT"});
    }
    // Counts this database's tables whose name holds '$'; none may be left after the failed loads.
    QCOMPARE(QuorlixTest::scalar(m_db, QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                                      "table_schema=? AND table_name LIKE '%$%'"),
                                 {m_dbName})
                 .toInt(),
             0);
    // A file name that cannot name a table is refused before anything is touched.
    QVERIFY(save(path(QStringLiteral("plan cont.dbf")), dbf(0x03, {{"A", 'C', 1, 0}}, {" x"})));
    r = DbfLoader::load(path(QStringLiteral("plan cont.dbf")), m_db);
    QVERIFY(!r.ok);
}

// A name that is not a plain identifier never reaches a statement: the file
// is refused naming itself and the field, and the server's general log shows
// that the load ran nothing at all. The writer refuses such a header too.
void TestDbfLoad::unsafeNamesRefused_data()
{
    // Rows with a bad field use the plain file name names.dbf, rows with a bad file name use the
    // plain field COD, and unsafeNamesRefused uses COD to skip the field and writer checks.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("field with a backtick") << "names.dbf" << QByteArray("A`B");
    QTest::newRow("field with a quote") << "names.dbf" << QByteArray("A'B");
    QTest::newRow("field with a semicolon") << "names.dbf" << QByteArray("A;B");
    QTest::newRow("field planting a statement") << "names.dbf" << QByteArray("X`);DROP#");
    QTest::newRow("file with a backtick") << "x`y.dbf" << QByteArray("COD");
    QTest::newRow("file with a quote") << "o'k.dbf" << QByteArray("COD");
    QTest::newRow("file with a semicolon") << "a;b.dbf" << QByteArray("COD");
}

// Writes a file with the row's name, turns the server's general log on for the load alone, and
// checks that the load failed naming the file and the field, sent no statement on m_db's session
// and left the table list unchanged. Then it checks that the writer refuses the same header
// without creating the output file.
void TestDbfLoad::unsafeNamesRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, field);
    const QString file = path(QStringLiteral("unsafe/") + fileName);
    QVERIFY(QDir().mkpath(path(QStringLiteral("unsafe"))));
    const QByteArray bytes = dbf(0x03, {{field.constData(), 'C', 4, 0}}, {" xxxx"});
    QVERIFY(save(file, bytes));
    // Taken before the load for the comparison at the end.
    const QStringList tablesBefore = rows(QStringLiteral("SHOW TABLES"));

    // Any statement the load sends is logged under m_db's connection id, so that id keys the count
    // below.
    const QVariant session = QuorlixTest::scalar(m_db, QStringLiteral("SELECT CONNECTION_ID()"));
    // A second connection changes the global settings and reads the log, so its own statements are
    // logged under another thread id and are not counted.
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("dbf_general_log"));
    QSqlQuery log(admin);
    // The log table outlives the server's restarts and thread ids come back:
    // only this load's rows count.
    QVERIFY(log.exec(QStringLiteral("SELECT @@GLOBAL.general_log, @@GLOBAL.log_output, NOW(6)")) && log.next());
    // The global settings as found, put back right after the load so the server is left as it was.
    const QVariantList saved = {log.value(0), log.value(1)};
    // NOW(6) carries microseconds, so rows from earlier runs under a reused thread id fall before
    // it.
    const QVariant since = log.value(2);
    // log_output must be TABLE for mysql.general_log to receive rows.
    QVERIFY2(log.exec(QStringLiteral("SET GLOBAL log_output = 'TABLE'"))
                 && log.exec(QStringLiteral("SET GLOBAL general_log = 1")),
             qPrintable(log.lastError().text()));
    const DbfLoadResult r = DbfLoader::load(file, m_db);
    // Restored before any QVERIFY, because a failing check returns at once and would leave the
    // general log on.
    QuorlixDb::exec(log, QStringLiteral("SET GLOBAL general_log = ?"), {saved.at(0)});
    QuorlixDb::exec(log, QStringLiteral("SET GLOBAL log_output = ?"), {saved.at(1)});

    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(DbfFormat::baseName(fileName)), qPrintable(r.error));
    // For a bad file name the field is COD, and only the base name is looked for in the error.
    if (field != "COD")
        QVERIFY2(r.error.contains(QString::fromLatin1(field)), qPrintable(r.error));
    // Rows for m_db's thread since the load began; zero means the refusal came before any
    // statement reached the server.
    QVERIFY(QuorlixDb::exec(log, QStringLiteral("SELECT COUNT(*) FROM mysql.general_log WHERE thread_id = ? "
                                                "AND event_time >= ?"),
                            {session, since})
            && log.next());
    QCOMPARE(log.value(0).toInt(), 0);
    QCOMPARE(rows(QStringLiteral("SHOW TABLES")), tablesBefore);

    // The writer check needs an unsafe field name, so rows with a bad file name end here.
    if (field == "COD")
        return;
    // The header parsed from the refused bytes is handed to the writer, which must refuse it,
    // naming the field and the output path, before it creates the file.
    DbfFormat::Header header;
    QVERIFY(DbfFormat::parseHeader(bytes, &header));
    const QString out = path(QStringLiteral("unsafe/written.dbf"));
    const DbfWriteResult w = DbfWriter::write(out, header, QStringLiteral("d_names"), m_db);
    QVERIFY(!w.ok);
    QVERIFY2(w.error.contains(QString::fromLatin1(field)) && w.error.contains(out), qPrintable(w.error));
    QVERIFY(!QFile::exists(out));
}

// Damaged files: what is not a DBF is refused before anything is loaded;
// what would not load whole is loaded with its reasons for the editor and
// refused, tables untouched, for the importers.
void TestDbfLoad::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");    // loaded for the editor; empty: refused
    QTest::addColumn<QString>("problem");     // in the reasons or the refusal; empty: whole
    const QList<Field> one = {{"A", 'C', 3, 0}};

    // Five records written, the header's count forced to 2: the editor's load keeps the two
    // counted records and gives the reason.
    QTest::newRow("count too low") << dbf(0x03, one, {" one", " two", " thr", " fou", " fiv"}, 2)
                                   << QStringList{"1|one", "2|two"}
                                   << "fisierul contine 5 inregistrari, antetul numara doar 2";
    // Count 4, two records, and the last byte chopped; the editor's load keeps the two records
    // that are there.
    QByteArray cut = dbf(0x03, one, {" one", " two"}, 4);
    cut.chop(1);
    QTest::newRow("count too high") << cut << QStringList{"1|one", "2|two"}
                                    << "fisierul se termina dupa 2 din 4 inregistrari";
    // One C(8) field in a 12-byte record: "XYZ" lies beyond the field.
    QByteArray wide = dbf(0x03, {{"A", 'C', 8, 0}}, {" ABCDEFGHXYZ "});
    // Bytes 10–11 of the header hold the record length, set to 13: the flag, eight bytes of A and
    // four more. The fields cover only 9, so the rest is not read and A reads ABCDEFGH.
    DbfFixture::putLe16(wide, 10, 13);
    QTest::newRow("long record") << wide << QStringList{"1|ABCDEFGH"}
                                 << "inregistrarile au 13 octeti, campurile ocupa doar 9";
    // A D field of 10 bytes: its first 8 are read as the date, and B still starts after all 10, as
    // the expected row shows.
    QTest::newRow("D(10) field") << dbf(0x03, {{"D", 'D', 10, 0}, {"B", 'C', 2, 0}}, {" 20090531xxBB"})
                                 << QStringList{"1|2009-05-31|BB"} << "campul data D are 10 octeti in loc de 8";
    // Text with no DBF header is refused by both loads; an empty rows column stands for a refusal.
    QTest::newRow("plain text") << QByteArray("three lines\nof plain text\nand nothing more\n") << QStringList()
                                << "nu este un fisier DBF: lungimea antetului";
    // dBase 7: a 68-byte file header and 48-byte field descriptors.
    QByteArray dbase7(68, '\0');
    // The version byte the loader must name as dBase 7 in its refusal.
    dbase7[0] = char(0x8C);
    // Record count 1, header length 68 plus one 48-byte descriptor plus the 0x0D terminator,
    // record length 4.
    DbfFixture::putLe32(dbase7, 4, 1);
    DbfFixture::putLe16(dbase7, 8, 68 + 48 + 1);
    DbfFixture::putLe16(dbase7, 10, 4);
    QByteArray descriptor(48, '\0');
    descriptor.replace(0, 1, "A");
    // Type at byte 32 and length at byte 33 of the 48-byte descriptor.
    descriptor[32] = 'C';
    descriptor[33] = char(3);
    dbase7 += descriptor + '\x0D' + QByteArray(" one") + '\x1A';
    QTest::newRow("dBase 7") << dbase7 << QStringList() << "octetul de versiune 0x8c este al unui tabel dBase 7";
    // The last argument false builds the header without the descriptor terminator; both loads
    // refuse it.
    QTest::newRow("no terminator") << dbf(0x03, one, {" one", " two"}, -1, false) << QStringList()
                                   << "descrierea campurilor nu se incheie";
    QByteArray narrow = dbf(0x03, {{"A", 'C', 3, 0}, {"B", 'C', 3, 0}}, {" onetwo"});
    // Record length forced to 5 while the two C(3) fields need 7 with the flag, so no record can
    // hold them and both loads refuse.
    DbfFixture::putLe16(narrow, 10, 5);
    QTest::newRow("fields beyond the record") << narrow << QStringList()
                                              << "campurile ocupa 7 octeti, mai mult decat inregistrarea de 5";
    QByteArray longHeader = dbf(0x03, one, {});
    // Header length 4000, far past the end of a file that holds only the header.
    DbfFixture::putLe16(longHeader, 8, 4000);
    QTest::newRow("header beyond the file") << longHeader << QStringList() << "lungimea antetului (4000 octeti)";
    QByteArray shortHeader = dbf(0x03, one, {" one"});
    // Header length 11, shorter than the 32-byte file header that comes before the field
    // descriptors.
    DbfFixture::putLe16(shortHeader, 8, 11);
    QTest::newRow("header of 11 bytes") << shortHeader << QStringList() << "lungimea antetului (11 octeti)";
    // The end-of-file mark after the counted records: what follows is no record.
    QTest::newRow("bytes after the end mark") << dbf(0x03, one, {" one"}) + QByteArray(" two thr")
                                              << QStringList{"1|one"} << QString();
}

// Loads a good damaged.dbf first so d_damaged holds the one row "old", then overwrites the file
// with the row's bytes and loads it twice: once refusing anything not whole, once as the editor
// does. After every refusal d_damaged must still hold "old".
void TestDbfLoad::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(QString, problem);
    const QString file = path(QStringLiteral("damaged.dbf"));
    QVERIFY(save(file, QByteArray(dbf(0x03, {{"A", 'C', 3, 0}}, {" old"}))));
    QVERIFY(DbfLoader::load(file, m_db).ok);
    QVERIFY(save(file, bytes));

    // The importers' way: whole or nothing, the earlier tables untouched.
    DbfLoadResult r = DbfLoader::load(file, m_db, {}, DbfLoader::Accept::WholeFileOnly);
    // WholeFileOnly succeeds only for the row that expects no problem; its error must name the
    // file path and the reason.
    QCOMPARE(r.ok, problem.isEmpty());
    if (!r.ok) {
        QVERIFY2(r.error.contains(file) && r.error.contains(problem), qPrintable(r.error));
        // this-> is needed because the fetched QStringList rows hides the member function.
        QCOMPARE(this->rows(QStringLiteral("SELECT * FROM d_damaged")), QStringList{"1|old"});
    }

    // The editor's way: the records found, with the reasons.
    r = DbfLoader::load(file, m_db);
    // Default acceptance: a refusal is expected only where the rows column is empty.
    QCOMPARE(r.ok, !rows.isEmpty());
    if (!r.ok) {
        QVERIFY2(r.error.contains(problem), qPrintable(r.error));
        QCOMPARE(this->rows(QStringLiteral("SELECT * FROM d_damaged")), QStringList{"1|old"});
        return;
    }
    // whole() is false exactly where a reason is expected; for the row with no problem, contains
    // of the empty text is true, so the next check passes too.
    QCOMPARE(r.whole(), problem.isEmpty());
    QVERIFY2(DbfLoader::notWholeText(r).contains(problem), qPrintable(DbfLoader::notWholeText(r)));
    QCOMPARE(this->rows(QStringLiteral("SELECT * FROM d_damaged ORDER BY 1")), rows);
}

// The loader's literals are escaped with backslashes: a session that reads
// them otherwise is switched for the load, and every setting the load changes
// is as it was afterwards.
void TestDbfLoad::sessionAsItWas()
{
    QSqlQuery q(m_db);
    // With NO_BACKSLASH_ESCAPES the server reads a backslash in a literal as itself, so the
    // loader's escaped literals would change the texts unless the mode is switched; unique_checks
    // and foreign_key_checks are set to 1 so any change the load leaves behind shows.
    QVERIFY(q.exec(QStringLiteral("SET sql_mode='NO_BACKSLASH_ESCAPES,NO_ENGINE_SUBSTITUTION', unique_checks=1, "
                                  "foreign_key_checks=1")));
    QVERIFY(save(path(QStringLiteral("escapes.dbf")), dbf(0x83, Dbase3Fields, dbase3Records(true))));
    const DbfLoadResult r = DbfLoader::load(path(QStringLiteral("escapes.dbf")), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Ordered by DEN, so the text with leading spaces comes first; the apostrophe and the
    // backslash must come back unchanged.
    QCOMPARE(rows(QStringLiteral("SELECT DEN FROM d_escapes ORDER BY 1")),
             QStringList({QStringLiteral("  lead  in"), QStringLiteral("O'Brien \\ \u00E9t\u00E9")}));
    // All three settings must be as set above, and the load must leave no transaction open.
    QCOMPARE(rows(QStringLiteral("SELECT @@sql_mode, @@unique_checks, @@foreign_key_checks, @@in_transaction")),
             QStringList{"NO_BACKSLASH_ESCAPES,NO_ENGINE_SUBSTITUTION|1|1|0"});
    // Drops NO_BACKSLASH_ESCAPES again, so later tests on m_db read backslash escapes as usual.
    QVERIFY(q.exec(QStringLiteral("SET sql_mode='NO_ENGINE_SUBSTITUTION'")));
}

void TestDbfLoad::writeRoundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("expected");
    // Without deleted records the writer must give the same bytes back.
    QTest::newRow("dBase III unchanged") << "rt3.dbf" << dbf(0x83, Dbase3Fields, dbase3Records(false))
                                         << dbf(0x83, Dbase3Fields, dbase3Records(false));
    // The expected file is the one built from the two live records only: the writer drops the
    // deleted record and the header's count goes from 3 to 2.
    QTest::newRow("deleted record dropped, count reduced")
        << "rtdel.dbf" << dbf(0x83, Dbase3Fields, dbase3Records(true)) << dbf(0x83, Dbase3Fields, dbase3Records(false));
    const QList<Field> numbers = {{"F", 'F', 8, 2}, {"N0", 'N', 5, 0}};
    // Right-aligned numbers with a negative and a zero value; the flag plus F(8) and N(5) make
    // each record 14 bytes.
    QTest::newRow("F and N fields") << "rtnum.dbf" << dbf(0x03, numbers, {"     1.50  -12", "    -3.25    0"})
                                    << dbf(0x03, numbers, {"     1.50  -12", "    -3.25    0"});
    QTest::newRow("Visual FoxPro byte-valued types") << "rtfox.dbf" << dbf(0x30, FoxFields, {foxRecord(), foxRecord()})
                                                     << dbf(0x30, FoxFields, {foxRecord(), foxRecord()});
    // Version bytes other tools write on tables of the dBase III/IV layout.
    for (const quint8 version : {quint8(0x07), quint8(0x87), quint8(0x8E)}) {
        const QByteArray bytes = dbf(version, Dbase3Fields, dbase3Records(false));
        // The file name carries the version in hex, e.g. 0x07 gives rtv07.dbf, so each row loads
        // into its own table.
        QTest::addRow("version byte 0x%02x", version) << QStringLiteral("rtv%1.dbf").arg(version, 2, 16, QLatin1Char('0'))
                                                   << bytes << bytes;
    }
}

// Loads the original, checks the row count, writes the table back over the same path with the
// loaded header, and compares first the bytes after the header and then the whole file, so a
// difference in the records shows before one in the header.
void TestDbfLoad::writeRoundTrip()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, expected);
    QVERIFY(save(path(fileName), original));
    DbfLoadResult r = DbfLoader::load(path(fileName), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY2(r.whole(), qPrintable(DbfLoader::notWholeText(r)));
    // Bytes 4–7 of a DBF header hold the little-endian record count; for the deleted-record row
    // that is 2, the rows actually loaded.
    QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM %1").arg(r.dataTable)),
             QStringList{QString::number(qFromLittleEndian<quint32>(expected.constData() + 4))});
    const DbfWriteResult w = DbfWriter::write(path(fileName), r.header, r.dataTable, m_db);
    QVERIFY2(w.ok, qPrintable(w.error));
    QCOMPARE(load(path(fileName)).mid(r.header.headerLength), expected.mid(r.header.headerLength));
    QCOMPARE(load(path(fileName)).toHex(' '), expected.toHex(' '));
    // The loaded header's record count must equal the number of records the writer reports.
    QCOMPARE(r.header.recordCount, w.records);
}

// Files whose header byte 29 names a code page: "C" fields and memos are read
// in it and written back in it; byte 0 keeps ISO 8859-1 fields and IBM 850
// dBase III memos. The bytes are written here by hand, not by a codec.
void TestDbfLoad::codePages_data()
{
    // Each row gives the version byte, the value for header byte 29, the bytes of the two DEN
    // fields and of the memo, and the texts they must read as.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("languageDriver");
    QTest::addColumn<QByteArray>("field1");
    QTest::addColumn<QByteArray>("field2");
    QTest::addColumn<QByteArray>("memo");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("memoText");
    QTest::addColumn<QByteArray>("edited"); // "Ţ€ș" written back; empty: a letter is missing, the save refused

    QTest::newRow("cp1252, dBase III memo")
        << 0x83 << 0x03 << QByteArray("\xE2\xEE\xC2\xCE \x80") << QByteArray("\xE1\xE9")
        << QByteArray("\x84\xC2\x6E \xEEn\xE2\x94 \xE1\xE9") << QStringLiteral("âîÂÎ €") << QStringLiteral("áé")
        << QStringLiteral("„Ân înâ” áé") << QByteArray();
    QTest::newRow("cp850, dBase III memo")
        << 0x83 << 0x02 << QByteArray("\x83\x8C\xB6\xD7") << QByteArray("\xA0\x82")
        << QByteArray("\xB6n \x8Cn\x83 \xA0\x82") << QStringLiteral("âîÂÎ") << QStringLiteral("áé")
        << QStringLiteral("Ân înâ áé") << QByteArray();
    // Version 0xF5 takes an .fpt memo of 64-byte blocks; bytes 4 and 5 of its header are filled in
    // codePages.
    QTest::newRow("cp852, FoxPro memo with bytes 4-5 set")
        << 0xF5 << 0x64 << QByteArray("\xC7\x83\x8C\xAD\xEE\xC6\xB6\xD7\xB8\xDD")
        << QByteArray("\x8B\xFB\x8A\xEB\xA0\x82") << QByteArray("\xDD\xC7r\xC7 \x8B\xFB\x8A\xEB \xAD\xEE")
        << QStringLiteral("ăâîşţĂÂÎŞŢ") << QStringLiteral("őűŐŰáé") << QStringLiteral("Ţără őűŐŰ şţ")
        << QByteArray();
    QTest::newRow("cp1250, dBase IV memo")
        << 0x8B << 0xC8 << QByteArray("\xE3\xE2\xEE\xBA\xFE\xC3\xC2\xCE\xAA\xDE")
        << QByteArray("\xF5\xFB\xD5\xDB\xE1\xE9") << QByteArray("\xDE\xE3r\xE3 \xF5\xFB\xD5\xDB")
        << QStringLiteral("ăâîşţĂÂÎŞŢ") << QStringLiteral("őűŐŰáé") << QStringLiteral("Ţără őűŐŰ")
        << QByteArray("\xDE\x80\xBA");
    // Byte 29 zero: no code page is set, so codePage.isSet() must be false.
    QTest::newRow("no code page: ISO 8859-1 fields, IBM 850 dBase III memo")
        << 0x83 << 0x00 << QByteArray("\xE2\xEE") << QByteArray("\xE9") << QByteArray("\x83\x8C \x82")
        << QStringLiteral("âî") << QStringLiteral("é") << QStringLiteral("âî é") << QByteArray();
}

// Builds a DBF and its memo file by hand in the layout of the version byte, loads them, checks the
// DEN texts and the memo text read through the reader for that layout, then writes the table back
// unchanged and again with one DEN edited.
void TestDbfLoad::codePages()
{
    QFETCH(int, version);
    QFETCH(int, languageDriver);
    QFETCH(QByteArray, field1);
    QFETCH(QByteArray, field2);
    QFETCH(QByteArray, memo);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, memoText);
    QFETCH(QByteArray, edited);

    const QList<Field> fields = {{"DEN", 'C', 12, 0}, {"PRET", 'N', 6, 2}, {"NOTE", 'M', 10, 0}};
    // FoxPro blocks of 64 bytes: the memo of block 8 follows the 512-byte header.
    const QByteArray block = version == 0xF5 ? "8" : "1";
    // Record 1 points at the memo block, record 2 has memo 0; DEN is padded to 12 bytes, PRET is
    // 6.
    QByteArray bytes = dbf(quint8(version), fields,
                           {" " + pad(field1, 12) + "  1.50" + padLeft(block, 10),
                            " " + pad(field2, 12) + " 12.00" + padLeft("0", 10)});
    // Byte 29 is set after dbf builds the header, so only the code page byte differs from a plain
    // file.
    bytes[29] = char(languageDriver);
    // The first 512 bytes are the memo file's header block; each layout puts the memo text right
    // after it.
    QByteArray memoFile(512, '\0');
    QString memoName;
    switch (version) {
    case 0x83:
        // dBase III memo: the text ends with two 0x1A bytes and the block is padded to 512.
        memoFile += pad(memo + "\x1A\x1A", 512, '\0');
        memoName = QStringLiteral("cp.dbt");
        break;
    case 0x8B: {
        // dBase IV memo block: four fixed bytes, then at offset 4 a length that counts the
        // eight-byte head as well as the text.
        QByteArray head("\xFF\xFF\x08\x00", 4);
        head += QByteArray(4, '\0');
        putLe32(head, 4, quint32(memo.size() + 8));
        memoFile += pad(head + memo, 512, '\0');
        memoName = QStringLiteral("cp.dbt");
        break;
    }
    default: {
        memoFile[4] = char(0x5A); // unused, whatever an earlier program left there
        memoFile[5] = char(0xA5);
        // Bytes 6–7 of the .fpt header hold the block size, big-endian, here 64, so block 8 starts
        // at byte 512.
        qToBigEndian<quint16>(64, memoFile.data() + 6);
        // Each FoxPro memo starts with a big-endian word set to 1 and the big-endian text length,
        // then the text.
        QByteArray head(8, '\0');
        qToBigEndian<quint32>(1, head.data());
        qToBigEndian<quint32>(quint32(memo.size()), head.data() + 4);
        memoFile += pad(head + memo, 64, '\0');
        memoName = QStringLiteral("cp.fpt");
        break;
    }
    }
    QVERIFY(save(path(QStringLiteral("cp.dbf")), bytes));
    QVERIFY(save(path(memoName), memoFile));

    DbfLoadResult r = DbfLoader::load(path(QStringLiteral("cp.dbf")), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    // isSet follows byte 29: zero leaves the code page unset.
    QCOMPARE(r.header.codePage.isSet(), languageDriver != 0);
    // Ordered by the id column, so field1's text comes first.
    QCOMPARE(rows(QStringLiteral("SELECT DEN FROM d_cp ORDER BY id_d_cp")), QStringList({text1, text2}));

    QString text;
    // Must give the .dbt or .fpt path for the version, matching the memoName written above.
    const QString memoPath = DbfFormat::memoFileName(path(QStringLiteral("cp.dbf")), quint8(version));
    DbfMemo::Status status = DbfMemo::NoMemo;
    switch (version) {
    // Block 1 for the dBase files and block 8 for FoxPro, the numbers written into record 1.
    case 0x83: status = DbfMemo::readDbase3(memoPath, 1, &text, r.header.codePage); break;
    case 0x8B: status = DbfMemo::readDbase4(memoPath, 1, &text, r.header.codePage); break;
    default: status = DbfMemo::readFpt(memoPath, 8, &text, r.header.codePage); break;
    }
    QCOMPARE(status, DbfMemo::Ok);
    QCOMPARE(text, memoText);

    // Saved unchanged: the same bytes.
    DbfWriteResult w = DbfWriter::write(path(QStringLiteral("cp.dbf")), r.header, r.dataTable, m_db);
    QVERIFY2(w.ok, qPrintable(w.error));
    QCOMPARE(load(path(QStringLiteral("cp.dbf"))).toHex(' '), bytes.toHex(' '));

    // A changed text goes back in the file's code page, a comma-below letter as
    // the cedilla one where only that is there; a letter the code page lacks
    // refuses the save (never a "?"), the file unchanged.
    QSqlQuery q(m_db);
    QVERIFY(q.prepare(QStringLiteral("UPDATE d_cp SET DEN=? WHERE id_d_cp=2")));
    q.addBindValue(QStringLiteral("\u0162\u20AC\u0219"));
    QVERIFY(q.exec());
    w = DbfWriter::write(path(QStringLiteral("cp.dbf")), r.header, r.dataTable, m_db);
    if (edited.isEmpty()) {
        QVERIFY(!w.ok);
        QVERIFY2(w.error.contains(QStringLiteral("DEN")), qPrintable(w.error));
        QCOMPARE(load(path(QStringLiteral("cp.dbf"))).toHex(' '), bytes.toHex(' '));
        return;
    }
    QVERIFY2(w.ok, qPrintable(w.error));
    // Start of record 2's DEN: the header, one whole record, and record 2's deletion flag.
    const int second = r.header.headerLength + r.header.recordLength + 1;
    QCOMPARE(load(path(QStringLiteral("cp.dbf"))).mid(second, 12).toHex(' '), pad(edited, 12).toHex(' '));
}

// The loader writes every field's text into its INSERT as an escaped literal
// built from the record's bytes. Random records (every byte value, numbers in
// every form) must give the very rows that the same texts give bound.
void TestDbfLoad::literalsEqualBoundValues_data()
{
    QTest::addColumn<int>("languageDriver");
    QTest::newRow("no code page") << 0x00;
    QTest::newRow("cp852") << 0x64;
    QTest::newRow("Shift_JIS, two-byte characters") << 0x7B;
}

void TestDbfLoad::literalsEqualBoundValues()
{
    QFETCH(int, languageDriver);
    // Nine fields of each kind the loader turns into text; each record is 1+12+1+10+9+4+8+10+8+4 =
    // 67 bytes.
    const QList<Field> fields = {{"C1", 'C', 12, 0}, {"L1", 'L', 1, 0},  {"N1", 'N', 10, 2}, {"F1", 'F', 9, 3},
                                 {"N0", 'N', 4, 0},  {"D1", 'D', 8, 0},  {"M1", 'M', 10, 0}, {"Y1", 'Y', 8, 4},
                                 {"M4", 'M', 4, 0}};
    // The seed is fixed per language driver, so a failure repeats with the same records.
    QRandomGenerator random(20240531u + quint32(languageDriver));
    // Number texts valid and not: signs, leading zeros, an exponent, a comma, stars, a lone sign,
    // two dots.
    const QList<QByteArray> numbers = {"12.5", "-0.00", "007.250", "1.005", "-9.999", "*****", "1E3", " - ",
                                       ".5", "5.", "+3", "-", "1,5", "99999999.99", "1.2.3"};
    auto randomBytes = [&](int n) {
        QByteArray b(n, '\0');
        for (int i = 0; i < n; ++i)
            b[i] = char(random.bounded(256));
        return b;
    };
    QList<QByteArray> records;
    for (int r = 0; r < 400; ++r) {
        QByteArray rec(" ");
        // Every third record, from record 0, starts C1 with an apostrophe, a backslash, a double
        // quote, a newline, a carriage return and 0x1A; the others get random bytes.
        rec += r % 3 ? randomBytes(12) : pad("O'B\\\"\n\r\x1A" + randomBytes(3), 12);
        rec += randomBytes(1);
        // Odd records take number texts from the list, even records random bytes; N1 and F1 index
        // the list differently, so their forms combine in many ways.
        rec += r % 2 ? padLeft(numbers.at(r % numbers.size()), 10) : randomBytes(10);
        rec += r % 2 ? padLeft(numbers.at((r / 2) % numbers.size()), 9) : randomBytes(9);
        rec += r % 2 ? padLeft(QByteArray::number(r % 10000), 4) : randomBytes(4);
        // D1 is blank when r%4 is 0, a fixed valid date when it is 1, and random bytes otherwise.
        rec += r % 4 == 0 ? QByteArray(8, ' ') : r % 4 == 1 ? QByteArray("20240531") : randomBytes(8);
        rec += r % 2 ? padLeft(QByteArray::number(r), 10) : randomBytes(10);
        // Y1 and M4 get random bytes in every record.
        rec += randomBytes(8) + randomBytes(4);
        records << rec;
    }
    QByteArray bytes = dbf(0x30, fields, records);
    bytes[29] = char(languageDriver);
    QVERIFY(save(path(QStringLiteral("literals.dbf")), bytes));
    const DbfLoadResult r = DbfLoader::load(path(QStringLiteral("literals.dbf")), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Every record must load: each starts with a space, so none is deleted.
    QCOMPARE(r.rowsLoaded, quint32(records.size()));

    QSqlQuery q(m_db);
    // bound is built from the loaded header by the same createDataTableSql, so both tables have
    // the same columns and types.
    QVERIFY(q.exec(QStringLiteral("DROP TABLE IF EXISTS bound")));
    QVERIFY2(q.exec(DbfLoader::createDataTableSql(QStringLiteral("bound"), QStringLiteral("bound"), r.header.fields)),
             qPrintable(q.lastError().text()));
    QStringList names, marks;
    for (const DbfField &f : r.header.fields) {
        names << f.name;
        marks << QStringLiteral("?");
    }
    // One placeholder per field in header order, bound by index below.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO bound (%1) VALUES (%2)").arg(names.join(','), marks.join(','))));
    for (const QByteArray &rec : records) {
        for (int i = 0; i < r.header.fields.size(); ++i) {
            const DbfField &f = r.header.fields.at(i);
            // A blank date is the empty text, not NULL.
            const QString text = DbfFormat::loadText(f, rec.constData() + f.offset, f.length, r.header.codePage);
            q.bindValue(i, text.isNull() ? QStringLiteral("") : text);
        }
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // The columns are concatenated with '|' between them and hexed, so the bytes compare exactly;
    // ordering by the hex makes both lists independent of insertion order.
    const QString columns = names.join(QStringLiteral(",'|',"));
    const QStringList loaded = rows(QStringLiteral("SELECT hex(concat(%1)) FROM d_literals ORDER BY 1").arg(columns));
    QCOMPARE(loaded.size(), records.size());
    QCOMPARE(loaded, rows(QStringLiteral("SELECT hex(concat(%1)) FROM bound ORDER BY 1").arg(columns)));

}

// Loads keep.dbf, changes V in the table, and writes while the folder cannot be written: the write
// must fail with a message and leave the file, the loaded header bytes, the table's edit and the
// folder listing unchanged. A value too wide for N(6,2) must then be refused with the value in the
// message.
void TestDbfLoad::saveIntoUnwritableFolderFails()
{
    const QString folder = path(QStringLiteral("ro"));
    QDir().mkpath(folder);
    const QByteArray original = dbf(0x03, {{"A", 'C', 3, 0}, {"V", 'N', 6, 2}}, {" abc  1.00", " xyz  2.00"});
    QVERIFY(save(folder + QStringLiteral("/keep.dbf"), original));
    DbfLoadResult r = DbfLoader::load(folder + QStringLiteral("/keep.dbf"), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("UPDATE d_keep SET V = 9")));
    const QByteArray headerBefore = r.header.bytes;
    {
        // The UnwritableFolder object lasts only for this block, so the checks after it run with
        // it gone.
        DbfTestUtil::UnwritableFolder lock(folder);
        const DbfWriteResult w = DbfWriter::write(folder + QStringLiteral("/keep.dbf"), r.header, r.dataTable, m_db);
        QVERIFY(!w.ok);
        QVERIFY(!w.error.isEmpty());
    }
    QCOMPARE(load(folder + QStringLiteral("/keep.dbf")), original);
    QCOMPARE(r.header.bytes, headerBefore);
    QCOMPARE(rows(QStringLiteral("SELECT V FROM d_keep")), QStringList({"9.00", "9.00"}));
    // Only keep.dbf may be in the folder: the failed write must leave no other file behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"keep.dbf"});

    // A number that no longer fits its field is refused, not cut.
    QVERIFY(q.exec(QStringLiteral("UPDATE d_keep SET V = 1234.5")));
    const DbfWriteResult w = DbfWriter::write(folder + QStringLiteral("/keep.dbf"), r.header, r.dataTable, m_db);
    QVERIFY(!w.ok);
    // 1234.5 with two decimals is 1234.50, seven characters for a six-byte field.
    QVERIFY2(w.error.contains(QLatin1String("1234.50")), qPrintable(w.error));
    QCOMPARE(load(folder + QStringLiteral("/keep.dbf")), original);
}

// Loads one FoxPro record and checks how QDbfSqlModel shows the columns it is given a kind for.
// The add*Column calls take the index in the query's result, where column 0 is the row number, so
// NAME is 1 and OBJ at 7 is given no kind.
void TestDbfLoad::modelShowsTypes()
{
    QVERIFY(save(path(QStringLiteral("model.dbf")), dbf(0x30, FoxFields, {foxRecord()})));
    const DbfLoadResult r = DbfLoader::load(path(QStringLiteral("model.dbf")), m_db);
    QVERIFY2(r.ok, qPrintable(r.error));
    QDbfSqlModel model;
    model.addCharColumn(1);
    model.addCurrencyColumn(2);
    model.addTimeColumn(3);
    model.addDoubleColumn(4);
    model.addIntColumn(5);
    model.addMemo4Column(6);
    model.setQuery(QStringLiteral("SELECT * FROM d_model"), m_db);
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("2.2500"));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("31.05.2009 13:45:10.250"));
    QCOMPARE(model.data(model.index(0, 4)).toDouble(), 1.5);
    QCOMPARE(model.data(model.index(0, 5)).toInt(), 100000);
    QCOMPARE(model.data(model.index(0, 6)).toUInt(), 8u);
    QCOMPARE(model.data(model.index(0, 7)).toString(), QStringLiteral("01AB0000")); // general: in no list
    // Text columns align left and number columns right; a column in no list gets no alignment
    // value.
    QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!model.data(model.index(0, 7), Qt::TextAlignmentRole).isValid());
    // g_currencyFieldColor is a global the model reads for currency columns; "ABCDEF" gives red
    // 171, green 205, blue 239.
    g_currencyFieldColor = QStringLiteral("ABCDEF");
    QCOMPARE(model.data(model.index(0, 2), Qt::ForegroundRole).value<QColor>(), QColor(171, 205, 239));
    g_currencyFieldColor = QStringLiteral("12"); // damaged setting: the view's own colour
    QVERIFY(!model.data(model.index(0, 2), Qt::ForegroundRole).isValid());

    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("UPDATE d_model SET SUMA='00E40B5402000000'"))); // 10^10 -> 1,000,000
    // setQuery again so the model reads the changed value.
    model.setQuery(QStringLiteral("SELECT * FROM d_model"), m_db);
    // Large currency values are shown with thousands separators and four decimals.
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("1,000,000.0000"));
}

// What an importer finds later in the tables: whether a whole-file load held
// the fields it reads to the number rule (the editor's load holds none), and
// the file's number of each row, deleted records counted.
void TestDbfLoad::howLoadedIsKept_data()
{
    // whole picks WholeFileOnly or WhatIsFound, fieldsRead is handed to the load, asked is the
    // list numbersChecked is queried with, and checked is its expected answer.
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QStringList>("fieldsRead");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("checked");
    QTest::newRow("the editor's load") << false << QStringList() << QStringList{"PRET"} << false;
    // An empty fieldsRead holds every field to the rule, so any asked field is checked.
    QTest::newRow("whole file, every field") << true << QStringList() << QStringList{"PRET", "COD"} << true;
    // Names in fieldsRead match regardless of case: pret covers PRET.
    QTest::newRow("whole file, the field asked") << true << QStringList{"pret", "DEN"} << QStringList{"PRET"} << true;
    QTest::newRow("whole file, other fields") << true << QStringList{"DEN"} << QStringList{"PRET"} << false;
    // One asked field that was not read makes the answer false even though the other was read.
    QTest::newRow("whole file, one of two") << true << QStringList{"PRET"} << QStringList{"PRET", "COD"} << false;
}

// Builds a file whose records 1 and 3 are deleted, loads it in the row's way, and checks
// numbersChecked and the mapping from loaded rows to file record numbers. fileRecordNumber skips
// the deleted numbers: row 1 passes deleted record 1 and is record 2, and row 2 passes deleted
// record 3 and is record 4.
void TestDbfLoad::howLoadedIsKept()
{
    QFETCH(bool, whole);
    QFETCH(QStringList, fieldsRead);
    QFETCH(QStringList, asked);
    QFETCH(bool, checked);
    QList<QByteArray> records = dbase3Records(true);
    records.insert(0, dbase3Record('*', "DEL0", "deleted", "2.00", "20090101", 'F', "0"));
    QVERIFY(save(path(QStringLiteral("how.dbf")), dbf(0x83, Dbase3Fields, records)));
    // fieldsRead is passed as the last argument, after the acceptance and the code page.
    const DbfLoadResult r = DbfLoader::load(path(QStringLiteral("how.dbf")), m_db, {},
                                            whole ? DbfLoader::Accept::WholeFileOnly : DbfLoader::Accept::WhatIsFound,
                                            DbfFormat::CodePage(), fieldsRead);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The answer depends on how the table was loaded, not on the row's data.
    QCOMPARE(DbfLoader::numbersChecked(m_db, QStringLiteral("d_how"), asked), checked);
    // A1 and A3 are the file's records 2 and 4.
    QCOMPARE(r.deletedRecords, (QList<quint32>{1, 3}));
    QCOMPARE(rows(QStringLiteral("SELECT TRIM(COD) FROM d_how ORDER BY id_d_how")), (QStringList{"A1", "A3"}));
    QCOMPARE(DbfLoader::fileRecordNumber(r.deletedRecords, 1), 2u);
    QCOMPARE(DbfLoader::fileRecordNumber(r.deletedRecords, 2), 4u);
    // A table of that name made otherwise holds nothing checked.
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("DROP TABLE d_how")));
    // A hand-made table with the same name and a PRET column must not count as checked, so
    // numbersChecked does not go by the columns alone.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE d_how (PRET numeric(10,2))")));
    QVERIFY(!DbfLoader::numbersChecked(m_db, QStringLiteral("d_how"), asked));
    // Dropped so no later test finds the hand-made table.
    QVERIFY(q.exec(QStringLiteral("DROP TABLE d_how")));
}

// Creates the application object Qt Test needs and runs the private slots in declaration order,
// each _data slot feeding the test of the same name.
QTEST_MAIN(TestDbfLoad)
#include "tst_dbfload.moc"
