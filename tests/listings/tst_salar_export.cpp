/*
 * Checks the payroll DBF export against one fixture company and a temporary data directory.
 * initTestCase writes template and structure files under salar/. addExport registers an export row
 * that points at them and remembers its id. Each test then runs QSalarExport::exportFile and
 * inspects the returned path, the bytes written and the boxes a QuorlixMessageRecorder caught.
 * columns and fileNames call the static helpers columnBytes and expandFileName directly, with no
 * database. Export rows and the company live until cleanupTestCase, so every id collected in m_ids
 * is deleted only after all tests have run.
 */
#include "dbf_format.h"
#include "listings_fixture.h"
#include "qsalarexport.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"

#include <QDate>
#include <QtTest>

// The payroll DBF export: column bytes, file names, the record count in the
// header and the refusals, on export definitions of this test.
class TestSalarExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void columns_data();
    void columns();
    void fileNames_data();
    void fileNames();
    void threeHundredRecords();
    void refusals();
    void transferFile();

private:
    // Inserts an export definition naming the format template, the structure file and the output
    // file name, with code_files fixed to 'T'. Returns the new id, or 0 when the insert fails.
    int addExport(const QString &format, const QString &structure, const QString &output);

    // One company for the whole run, made in initTestCase and torn down in cleanupTestCase.
    ListingsFixture::Company m_company;
    // Directory the program is pointed at through QUORLIX_DATA_DIR; the salar/ files below are
    // written into it.
    QTemporaryDir m_data;
    // Every export row added, so cleanupTestCase can delete each one.
    QList<int> m_ids;
};

// Builds a minimal DBF structure in the standard dBASE layout: a 32-byte header, one 32-byte field
// descriptor for a numeric field of the given width, and a carriage-return terminator. For width 5
// the header length is 32 + 32 + 1 = 65 and the record length is 6, one deletion-flag byte plus
// the field.
static QByteArray structure(int width)
{
    QByteArray h(32, '\0');
    h[0] = 0x03;
    h[4] = 0x07; // a count the export must overwrite
    const int headerLength = 32 + 32 + 1;
    h[8] = char(headerLength);
    // The record length counts the leading deletion flag as well as the field.
    h[10] = char(1 + width);
    QByteArray d(32, '\0');
    // Field name at offset 0 and field type at offset 11, both N; the width goes at offset 16.
    d.replace(0, 1, "N");
    d[11] = 'N';
    d[16] = char(width);
    return h + d + '\r';
}

void TestSalarExport::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Set before the fixture and any export run, so the files written below are where the export
    // looks for its templates.
    qputenv("QUORLIX_DATA_DIR", m_data.path().toUtf8());
    QuorlixTest::clearSettings();
    QString error;
    // The working date set here gives the month and year that ~cm and ~cy expand to in
    // threeHundredRecords.
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("lexp"), QStringLiteral("2011-05-03"), &error),
             qPrintable(error));
    // A valid structure with one N field 5 wide, used by most exports here.
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("salar/n5.dbf"), structure(5)));
    // Three bytes, too short for a DBF header; refusals expects this to be rejected as an invalid
    // structure.
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("salar/short.dbf"), "\x03\x01\x02"));
    // Sections are marked by $$ lines. The detail tables are a recursive query yielding n from 1
    // to 300 in order. The detail condition lets rows through only when \S becomes a non-empty
    // value and \m becomes 5. The one detail field writes n as N, width 5, 0 decimals.
    QVERIFY(ListingsFixture::writeFile(
        m_data.path(), QStringLiteral("salar/seq.txt"),
        "# 300 rows\n$$PROCEED\n$$HEADERTABLES\n$$HEADERCONDITION\n$$HEADERFIELDS\n$$DETAILTABLES\n"
        "(WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM s WHERE n<300) SELECT n FROM s) t\n"
        "$$DETAILCONDITION\nWHERE '\\S'<>'' AND \\m=5\nORDER BY n\n$$DETAILFIELDS\nn $ N $ 5 $ 0\n"
        "$$FOOTERTABLES\n$$FOOTERCONDITION\n$$FOOTERFIELDS\n$$EOF\n"));
    // One detail field over DUAL whose decimals count, 2147483646, is more than the export
    // accepts; the refusal must name the template, the expression 1.5 and the count.
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("salar/wide.txt"),
                                       "$$PROCEED\n$$HEADERTABLES\n$$HEADERCONDITION\n$$HEADERFIELDS\n$$DETAILTABLES\n"
                                       "DUAL\n$$DETAILCONDITION\n$$DETAILFIELDS\n1.5 $ N $ 5 $ 2147483646\n"
                                       "$$FOOTERTABLES\n$$FOOTERCONDITION\n$$FOOTERFIELDS\n$$EOF\n"));
    // Header fields over DUAL and detail fields over a table named nu_exista, with no footer
    // sections. The export must end with an error box and no file.
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("salar/bad.txt"),
                                       "$$PROCEED\n$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n$$HEADERFIELDS\n1 $ N $ 5\n"
                                       "$$DETAILTABLES\nnu_exista\n$$DETAILCONDITION\n$$DETAILFIELDS\nx $ N $ 5\n$$EOF\n"));
}

void TestSalarExport::cleanupTestCase()
{
    // Deletes every export row this run added, then the company itself.
    QSqlQuery q(QuorlixDb::company());
    for (const int id : std::as_const(m_ids))
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.salar_export_files WHERE id_files=?"), {id});
    ListingsFixture::tearDown(m_company);
}

int TestSalarExport::addExport(const QString &format, const QString &structureFile, const QString &output)
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.salar_export_files (code_files, format_filename, "
                                           "structure_filename, output_filename) VALUES ('T', ?, ?, ?)"),
                         {format, structureFile, output}))
        return 0;
    // Recorded before returning, so cleanupTestCase deletes the row even when the test fails
    // later.
    m_ids << q.lastInsertId().toInt();
    return m_ids.last();
}

// Each row gives a field's type, width and decimals as text, a value, and the exact bytes
// columnBytes must return.
void TestSalarExport::columns_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("expected");
    // C pads on the right with blanks up to the width.
    QTest::newRow("C short") << "C" << "5" << "" << QVariant("AB") << QByteArray("AB   ");
    // Text longer than the width is cut, not refused.
    QTest::newRow("C cut") << "C" << "5" << "" << QVariant("ABCDEFG") << QByteArray("ABCDE");
    QTest::newRow("C null") << "C" << "5" << "" << QVariant() << QByteArray("     ");
    // Ω has no Latin-1 byte, so it becomes ?; the rest is padded to 5.
    QTest::newRow("C outside Latin-1") << "C" << "5" << "" << QVariant(QStringLiteral("Ωx")) << QByteArray("?x   ");
    // The NUL ends the text: ab is kept, then blanks to the width of 4.
    QTest::newRow("C nul ends") << "C" << "4" << "" << QVariant(QStringLiteral("ab") + QChar(0) + "cd")
                                << QByteArray("ab  ");
    // Lowercase c first drops the blanks, giving RO12345, then cuts it to 6.
    QTest::newRow("c blanks removed") << "c" << "6" << "" << QVariant("RO 123 45") << QByteArray("RO1234");
    // 1234.567 rounds to 1234.57, seven characters right-aligned in eight.
    QTest::newRow("N rounded") << "N" << "8" << "2" << QVariant("1234.567") << QByteArray(" 1234.57");
    QTest::newRow("N negative") << "N" << "8" << "2" << QVariant(-5) << QByteArray("   -5.00");
    // A null number is written as zero with its decimals.
    QTest::newRow("N null") << "N" << "8" << "2" << QVariant() << QByteArray("    0.00");
    // 123456 with two decimals needs nine characters, more than the width of 5, so the whole field
    // is stars.
    QTest::newRow("N too wide is starred") << "N" << "5" << "2" << QVariant(123456) << QByteArray("*****");
    // D ignores the empty width and writes 8 bytes as yyyyMMdd.
    QTest::newRow("D date") << "D" << "" << "" << QVariant(QDate(2011, 3, 5)) << QByteArray("20110305");
    QTest::newRow("D null") << "D" << "" << "" << QVariant() << QByteArray("        ");
    // An L field gives no bytes, and neither does a C field whose width is empty.
    QTest::newRow("L nothing") << "L" << "1" << "" << QVariant("T") << QByteArray();
    QTest::newRow("C without width") << "C" << "" << "" << QVariant("AB") << QByteArray();
}

void TestSalarExport::columns()
{
    QFETCH(QString, type);
    QFETCH(QString, width);
    QFETCH(QString, decimals);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, expected);
    // Only type, width and decimals vary between rows; the other members are fixed.
    QSalarExport::Field f{QString(), QStringLiteral("x"), type, width, decimals};
    QCOMPARE(QSalarExport::columnBytes(f, value), expected);
}

void TestSalarExport::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // With the date below, ~cm and ~cy give month 01 and two-digit year 11, and ~cf gives the code
    // R123; text outside the codes is kept.
    QTest::newRow("current and code") << "S~cm~cy~cf.DBF" << "S0111R123.DBF";
    // ~pm and ~py step back one month from January into the previous year: 12 and 10.
    QTest::newRow("previous month") << "~pm~py" << "1210";
    // ~zz is no known code and vanishes with all three characters. ~c at the end is too short to
    // be a code and vanishes too.
    QTest::newRow("unknown and cut codes vanish") << "A~zzB~c" << "AB";
}

void TestSalarExport::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Every row uses the same date and code.
    QCOMPARE(QSalarExport::expandFileName(name, QDate(2011, 1, 20), QStringLiteral("R123")), expected);
}

void TestSalarExport::threeHundredRecords()
{
    // The name's period is the logged-in user's (May 2011), and a path in it
    // is reduced to its file name in the export folder.
    const int id = addExport(QStringLiteral("seq.txt"), QStringLiteral("n5.dbf"), QStringLiteral("../x/S~cm~cy.DBF"));
    // The export writes into the folder stored under the current database's salarexport/savepath
    // key.
    QTemporaryDir out;
    QSettings().setValue(g_currentDatabase + QStringLiteral("salarexport/savepath"), out.path());
    QuorlixMessageRecorder boxes;
    QSalarExport exporter;
    const QString path = exporter.exportFile(QStringLiteral("(1,2)"), id);
    // The key is removed right after the run, so the refusals that follow fall back to their
    // default folder.
    QSettings().remove(g_currentDatabase + QStringLiteral("salarexport/savepath"));
    // No box of any kind may appear; on failure the last box's text is printed.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The ../x/ part is dropped, and the working month 05 and year 11 fill the codes, giving
    // S0511.DBF in the save folder.
    QCOMPARE(path, QDir(out.path()).filePath(QStringLiteral("S0511.DBF")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Bytes 4 to 7 hold the record count, little-endian. 300 is 0x012C, and it replaces the 7 that
    // n5.dbf held.
    QCOMPARE(bytes.mid(4, 4), QByteArray("\x2C\x01\x00\x00", 4));
    // 65 header bytes copied from n5.dbf, 300 records of 6 bytes (a deletion flag and the 5-wide
    // field), and one 0x1A end-of-file byte.
    QCOMPARE(bytes.size(), 65 + 300 * 6 + 1);
    QCOMPARE(bytes.back(), '\x1A');
    // The first two records: each is a blank deletion flag followed by n right-aligned in 5, in
    // the query's n order.
    QCOMPARE(bytes.mid(65, 12), QByteArray("     1     2"));
    DbfFormat::Header header;
    // The written header must also parse with the shared DBF reader.
    QVERIFY(DbfFormat::parseHeader(bytes, &header));
    QCOMPARE(header.recordCount, 300u);
}

void TestSalarExport::refusals()
{
    // All four refusals name the same output file. It is removed first, so the final check shows
    // that none of them wrote it.
    const QString target = QuorlixData::reportPath(QStringLiteral("REFUSED.DBF"));
    QFile::remove(target);
    {
        // The structure file too short for a header must be refused with the invalid-structure
        // message.
        const int id = addExport(QStringLiteral("seq.txt"), QStringLiteral("short.dbf"), QStringLiteral("REFUSED.DBF"));
        QuorlixMessageRecorder boxes;
        QSalarExport exporter;
        QVERIFY(exporter.exportFile(QStringLiteral("(1)"), id).isEmpty());
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Fisierul de structura pentru export este invalid")));
    }
    {
        // The failing query only has to end in an error box, whatever its text.
        const int id = addExport(QStringLiteral("bad.txt"), QStringLiteral("n5.dbf"), QStringLiteral("REFUSED.DBF"));
        QuorlixMessageRecorder boxes;
        QSalarExport exporter;
        QVERIFY(exporter.exportFile(QStringLiteral("(1)"), id).isEmpty());
        QVERIFY(boxes.has(QStringLiteral("Eroare")));
    }
    {
        // More decimals than a report can use: refused, naming the template, field and value.
        const int id = addExport(QStringLiteral("wide.txt"), QStringLiteral("n5.dbf"), QStringLiteral("REFUSED.DBF"));
        QuorlixMessageRecorder boxes;
        QSalarExport exporter;
        QVERIFY(exporter.exportFile(QStringLiteral("(1)"), id).isEmpty());
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Sablonul wide.txt: campul 1.5 are 2147483646 zecimale")),
                 qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    {
        // lipsa.txt was never written, so the format file is not found.
        const int id = addExport(QStringLiteral("lipsa.txt"), QStringLiteral("n5.dbf"), QStringLiteral("REFUSED.DBF"));
        QuorlixMessageRecorder boxes;
        QSalarExport exporter;
        QVERIFY(exporter.exportFile(QStringLiteral("(1)"), id).isEmpty());
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu gasesc fisierul format pentru export")));
    }
    QVERIFY(!QFile::exists(target));
}

// The shipped bank transfer file: Romanian letters as base letters (its
// structure names no code page, the bank reads plain letters), and a rest to
// pay wider than SUMA N(12,2) refuses the file, naming the employee.
void TestSalarExport::transferFile()
{
    // The shipped definitions are read from the source tree named by QUORLIX_SOURCE_DIR and copied
    // into the test data directory.
    const QString shipped = qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/data/salar/");
    for (const char *name : {"virament.dbf", "virament.txt"}) {
        QFile f(shipped + QLatin1String(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("salar/") + QLatin1String(name), f.readAll()));
    }
    QSqlQuery q(QuorlixDb::company());
    // The employee's name carries both comma-below and cedilla forms of the Romanian letters, in
    // upper and lower case.
    QVERIFY2(QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_personal (nume_personal, prenume_personal, "
                                               "cod_numeric_personal, iban_bcr) VALUES (?, ?, '2800101000011', "
                                               "'RO49AAAA1B31007593840000')"),
                             {QStringLiteral("Ştefănescu Țăranu"), QStringLiteral("Ioană-Mădălina ÂÎĂȘȚŞŢâîășțşţ")}),
             qPrintable(q.lastError().text()));
    const QVariant person = q.lastInsertId();
    // A rest to pay of 1234.5, which the export writes with two decimals.
    QVERIFY2(QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_salarii (id_personal, rest_de_plata) VALUES (?, 1234.5)"),
                             {person}),
             qPrintable(q.lastError().text()));
    const QVariant salary = q.lastInsertId();
    const int id = addExport(QStringLiteral("virament.txt"), QStringLiteral("virament.dbf"), QStringLiteral("VIR.DBF"));
    QTemporaryDir out;
    QSettings().setValue(g_currentDatabase + QStringLiteral("salarexport/savepath"), out.path());
    // The export's condition is a parenthesised list holding the one salary id.
    const QString condition = QStringLiteral("(%1)").arg(salary.toString());
    {
        QuorlixMessageRecorder boxes;
        QSalarExport exporter;
        const QString path = exporter.exportFile(condition, id);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        DbfFormat::Header header;
        QVERIFY(DbfFormat::parseHeader(bytes, &header));
        const QByteArray record = bytes.mid(header.headerLength, header.recordLength);
        // The 40-byte name field: surname, then first names, each letter folded to its base
        // letter. ÂÎĂȘȚŞŢ gives AIASTST, and the lowercase run falls past the 40th byte: 18 + 15 +
        // 7 = 40.
        QCOMPARE(record.mid(1, 40), QByteArray("Stefanescu Taranu Ioana-Madalina AIASTST"));
        // SUMA starts 1 + 40 + 13 + 34 bytes into the record, after the deletion flag and three
        // fields, and holds 1234.50 right-aligned in 12.
        QCOMPARE(record.mid(1 + 40 + 13 + 34, 12), QByteArray("     1234.50"));
    }
    // Wider than its field: refused, the employee named, no file.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE salar_salarii SET rest_de_plata=1000000000 WHERE id_salar=?"),
                            {salary}));
    // The first run's file is removed, so the check below shows that the refused run wrote none.
    QFile::remove(QDir(out.path()).filePath(QStringLiteral("VIR.DBF")));
    {
        QuorlixMessageRecorder boxes;
        QSalarExport exporter;
        QVERIFY(exporter.exportFile(condition, id).isEmpty());
        // 1000000000.00 is 13 characters, one more than SUMA's 12. The error box must name SUMA,
        // and its text must hold the employee's name with its original letters.
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("SUMA")) && boxes.last().text.contains(QStringLiteral("Ştefănescu Țăranu")),
                 qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QVERIFY(!QFile::exists(QDir(out.path()).filePath(QStringLiteral("VIR.DBF"))));
    }
    // The company is shared by every test in this run, so the setting and the rows added here are
    // removed.
    QSettings().remove(g_currentDatabase + QStringLiteral("salarexport/savepath"));
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("DELETE FROM salar_salarii WHERE id_salar=?"), {salary}));
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("DELETE FROM salar_personal WHERE id_personal=?"), {person}));
}

QTEST_MAIN(TestSalarExport)
#include "tst_salar_export.moc"
