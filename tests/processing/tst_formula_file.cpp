/*
 * Tests the formula-file code. Reader makes one pass over a file for a list of section codes and
 * hands each dialog code and statement to callbacks. expandLine replaces backslash escapes
 * according to the engine, and resolveFile finds a named file under the folder given in
 * QUORLIX_DATA_DIR. Each case builds its input (a fixture file, escape values or a temporary
 * folder), calls one function and compares what comes back. The work-table case also checks that
 * expandLine agrees with QGestPrelucrari's workTableName and escapeValue.
 */
#include "qgestprelucrari.h"
#include "quorlix_formula_file.h"
#include "quorlix_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using QuorlixFormula::Engine;
using QuorlixFormula::ReadResult;

// Registers Engine as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QuorlixFormula::Engine)

class TestFormulaFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reader_data();
    void reader();
    void readerStops();
    void escapes_data();
    void escapes();
    void userWorkTables();
    void fileLookup_data();
    void fileLookup();
};

// Each case reads one fixture for a list of formula codes and records what the
// engine would be handed: "D:" + dialog code, "S:" + statement (line feeds as "|").
void TestFormulaFile::reader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("missing");

    // The last statement of A runs into the "$$" line without a statement end: handed over all the same.
    const QStringList a = {QStringLiteral("S:|INSERT INTO t|VALUES (1)"), QStringLiteral("S:|INSERT INTO t VALUES (3)")};
    // In order.txt, B's section comes before A's, so asking for B then A follows the file and
    // finds both.
    QTest::newRow("file order B,A; run B then A") << "order.txt" << Engine::Accounting << QStringList{"B", "A"}
        << (QStringList{"S:|INSERT INTO t VALUES (2)"} + a) << QString();
    // The pass never goes back, so B, which lies behind A, is reported as SectionMissing with code
    // "B", while A's statements are still handed over.
    QTest::newRow("run A then B: B lies before A") << "order.txt" << Engine::Accounting << QStringList{"A", "B"}
        << a << "B";
    // The header that ends A is used up in closing A, so B is not found.
    QTest::newRow("back-to-back header is consumed") << "backtoback.txt" << Engine::Accounting
        << QStringList{"A", "B"} << QStringList{"S:|SELECT 1"} << "B";
    QTest::newRow("sections closed by their own line") << "closed.txt" << Engine::Stock << QStringList{"A", "B"}
        << QStringList{"S:|SELECT 1", "S:|SELECT 2"} << QString();
    // \a becomes the archive value "arhiva" for accounting and is dropped for payroll, which
    // leaves "_centr_row".
    QTest::newRow("\\a accounting") << "archive.txt" << Engine::Accounting << QStringList{"A"}
        << QStringList{"S:|SELECT count(*) FROM arhiva_centr_row"} << QString();
    QTest::newRow("\\a payroll removed") << "archive.txt" << Engine::Payroll << QStringList{"A"}
        << QStringList{"S:|SELECT count(*) FROM _centr_row"} << QString();
    // For accounting and payroll, a line of blanks also ends a statement. Stock ends statements
    // only at empty lines, so its second statement keeps the blank lines and both later SELECTs.
    QTest::newRow("blanks end statements, accounting") << "blanks.txt" << Engine::Accounting << QStringList{"A"}
        << QStringList{"S:|SELECT 1", "S:|SELECT 2|  ", "S:|SELECT 3"} << QString();
    QTest::newRow("blanks end statements, payroll") << "blanks.txt" << Engine::Payroll << QStringList{"A"}
        << QStringList{"S:|SELECT 1", "S:|SELECT 2|  ", "S:|SELECT 3"} << QString();
    QTest::newRow("stock ends only at empty lines") << "blanks.txt" << Engine::Stock << QStringList{"A"}
        << QStringList{"S:|SELECT 1", "S:|   |SELECT 2|  |SELECT 3"} << QString();
    // Dialog codes reach onDialog ahead of the statements, and a leading blank in the code (" P1")
    // is kept.
    QTest::newRow("header with trailing blank; dialog codes") << "dialogs.txt" << Engine::Accounting
        << QStringList{"A"} << QStringList{"D: P1", "D:P2", "S:|SELECT 2", "S:|SELECT 3"} << QString();
    QTest::newRow("CR LF lines; last statement at the end of the file") << "crlf.txt" << Engine::Stock
        << QStringList{"A"} << QStringList{"S:|SELECT 1", "S:|SELECT 2"} << QString();
    // A code absent from the file hands nothing over and comes back as SectionMissing with that
    // code.
    QTest::newRow("code not in the file") << "closed.txt" << Engine::Accounting << QStringList{"C"}
        << QStringList{} << "C";
}

void TestFormulaFile::reader()
{
    QFETCH(QString, file);
    QFETCH(Engine, engine);
    QFETCH(QStringList, codes);
    QFETCH(QStringList, expected);
    QFETCH(QString, missing);

    QFile f(QuorlixTest::fixture(QStringLiteral("formula/") + file));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    // Only archive is set here; the other escape values keep their defaults.
    QuorlixFormula::EscapeValues values;
    values.archive = QStringLiteral("arhiva");
    QuorlixFormula::Reader reader(&f, engine, values);
    QStringList log;
    // Each callback returns true to keep the pass going. Line feeds become "|" so that each
    // statement fits in one log entry.
    reader.onDialog = [&](const QString &code) { log << QStringLiteral("D:") + code; return true; };
    reader.onStatement = [&](const QString &text) {
        log << QStringLiteral("S:") + QString(text).replace(QLatin1Char('\n'), QLatin1Char('|'));
        return true;
    };
    const ReadResult result = reader.run(codes);
    QCOMPARE(log, expected);
    // An empty missing column means the run is Completed; otherwise it is SectionMissing with that
    // code.
    QCOMPARE(result.status, missing.isEmpty() ? ReadResult::Completed : ReadResult::SectionMissing);
    QCOMPARE(result.code, missing);
}

// A callback that refuses stops the pass at once: nothing after it is handed over.
void TestFormulaFile::readerStops()
{
    QFile f(QuorlixTest::fixture(QStringLiteral("formula/order.txt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QuorlixFormula::Reader reader(&f, Engine::Accounting, {});
    int statements = 0;
    // The callback accepts B's statement and refuses the first statement of A. That gives Stopped
    // after exactly two calls, and the count shows that no call came after the refusal.
    reader.onStatement = [&](const QString &) { return ++statements < 2; };
    const ReadResult result = reader.run({QStringLiteral("B"), QStringLiteral("A")});
    QCOMPARE(result.status, ReadResult::Stopped);
    QCOMPARE(statements, 2);
}

void TestFormulaFile::escapes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("expected");

    // Year, month and day are put in as given, with no padding, so month "3" stays "3".
    QTest::newRow("date parts") << "'\\y-\\m-\\d'" << Engine::Accounting << "'2011-3-7'";
    QTest::newRow("date parts, stock") << "\\y\\m\\d" << Engine::Stock << "201137";
    QTest::newRow("unknown, doubled, trailing") << "a\\xb\\\\c\\" << Engine::Accounting << "abc";
    // Escape letters are case-sensitive: \s, \Y, \M, \i and \j are unknown and are removed.
    QTest::newRow("case-sensitive letters") << "\\s\\Y\\M\\i\\j." << Engine::Payroll << ".";
    QTest::newRow("user escaped") << "username='\\u'" << Engine::Stock << "username='o''neil'";
    // \S puts in the condition with quotes and backslashes doubled for accounting and payroll; for
    // stock it is removed.
    QTest::newRow("condition accounting") << "WHERE \\S" << Engine::Accounting << "WHERE 1=1 OR x=''a\\\\y''";
    QTest::newRow("condition payroll") << "\\S" << Engine::Payroll << "1=1 OR x=''a\\\\y''";
    QTest::newRow("condition stock removed") << "<\\S>" << Engine::Stock << "<>";
    // \a expands only for accounting; for stock it is dropped.
    QTest::newRow("archive only accounting") << "\\a|" << Engine::Accounting << "quorlix|";
    QTest::newRow("archive stock removed") << "\\a|" << Engine::Stock << "|";
}

void TestFormulaFile::escapes()
{
    QFETCH(QString, line);
    QFETCH(Engine, engine);
    QFETCH(QString, expected);
    QuorlixFormula::EscapeValues v;
    v.year = QStringLiteral("2011");
    v.month = QStringLiteral("3");
    v.day = QStringLiteral("7");
    v.user = QStringLiteral("o'neil");
    v.condition = QStringLiteral("1=1 OR x='a\\y'"); // inserted values are not scanned again
    v.archive = QStringLiteral("quorlix");
    QCOMPARE(QuorlixFormula::expandLine(line, engine, v), expected);
}

// A work table named after the user, whatever the name: a plain identifier,
// the one the printouts read (named from the user name as it is), apart
// from every other user's; in a string literal the name stays a value.
void TestFormulaFile::userWorkTables()
{
    // longName plus "_solduri_actuale" is 60 + 16 = 76 characters, which is more than the 64 the
    // pattern allows. The list also mixes quotes, backslashes, backquotes, non-Latin letters and
    // an emoji, and some names differ only by quoting.
    const QString longName = QString(60, QLatin1Char('l'));
    const QStringList users = {QStringLiteral("ana"), QStringLiteral("o'neil"), QStringLiteral("o''neil"),
                               QStringLiteral("o_neil"), QStringLiteral("x\\y"), QStringLiteral("x\\\\y"),
                               QStringLiteral("a\"b"), QStringLiteral("a`b"), QStringLiteral("\u015Ftefan"),
                               QStringLiteral("emo\U0001F600"), longName, longName + QStringLiteral("'"),
                               longName + QStringLiteral("x")};
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    QStringList names;
    for (const QString &user : users) {
        QuorlixFormula::EscapeValues v;
        v.user = user;
        const QString line = QuorlixFormula::expandLine(
            QStringLiteral("INSERT INTO `\\u_solduri_actuale` SELECT '\\u'"), Engine::Accounting, v);
        // The table name is the text between the first two backquotes.
        const QString name = line.section(QLatin1Char('`'), 1, 1);
        QVERIFY2(plain.match(name).hasMatch(), qPrintable(line));
        QCOMPARE(name, QGestPrelucrari::workTableName(user + QStringLiteral("_solduri_actuale")));
        // Everything after the second backquote must be the raw user name passed through
        // escapeValue, inside single quotes.
        QCOMPARE(line.section(QLatin1Char('`'), 2), QStringLiteral(" SELECT '") + QGestPrelucrari::escapeValue(user)
                                                        + QLatin1Char('\''));
        // Every name must be new, so for example "o'neil", "o''neil" and "o_neil" must not
        // collapse into one table.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
    // A name that is already plain passes through unchanged.
    QCOMPARE(names.first(), QStringLiteral("ana_solduri_actuale"));
}

// Payroll finds salar/ files, accounting finds quorlix/ files, and stock finds a file in the data
// folder itself. A name with a folder part, a parent step, an absolute path, a backslash, "..", or
// an empty name is not found.
void TestFormulaFile::fileLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Engine>("engine");
    QTest::addColumn<QString>("expected"); // relative to the data folder, empty: not found

    QTest::newRow("only in salar/, payroll") << "onlysalar.txt" << Engine::Payroll << "salar/onlysalar.txt";
    QTest::newRow("only in salar/, accounting") << "onlysalar.txt" << Engine::Accounting << QString();
    QTest::newRow("in quorlix/, accounting") << "acc.txt" << Engine::Accounting << "quorlix/acc.txt";
    QTest::newRow("in quorlix/, stock") << "acc.txt" << Engine::Stock << QString();
    QTest::newRow("in the data folder, stock") << "common.txt" << Engine::Stock << "common.txt";
    QTest::newRow("folder in the name") << "quorlix/acc.txt" << Engine::Accounting << QString();
    QTest::newRow("parent folder") << "../acc.txt" << Engine::Accounting << QString();
    QTest::newRow("absolute") << "/etc/passwd" << Engine::Accounting << QString();
    QTest::newRow("backslash") << "quorlix\\acc.txt" << Engine::Accounting << QString();
    QTest::newRow("dot dot") << ".." << Engine::Accounting << QString();
    QTest::newRow("empty") << "" << Engine::Accounting << QString();
}

void TestFormulaFile::fileLookup()
{
    QFETCH(QString, name);
    QFETCH(Engine, engine);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &rel : {QStringLiteral("salar/onlysalar.txt"), QStringLiteral("quorlix/acc.txt"),
                               QStringLiteral("common.txt")}) {
        // Creates each file's parent folder; for common.txt that is the temporary folder itself,
        // which already exists.
        QDir(dir.path()).mkpath(QFileInfo(rel).path());
        QFile f(dir.filePath(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The variable is cleared before QCOMPARE, because a failed compare returns early and would
    // otherwise leave it set for later rows.
    qputenv("QUORLIX_DATA_DIR", dir.path().toLocal8Bit());
    const QString found = QuorlixFormula::resolveFile(name, engine);
    qunsetenv("QUORLIX_DATA_DIR");
    // An empty expected value means a null result; otherwise it is the absolute path under the
    // temporary folder.
    QCOMPARE(found, expected.isEmpty() ? QString() : QFileInfo(dir.filePath(expected)).absoluteFilePath());
}

QTEST_MAIN(TestFormulaFile)
#include "tst_formula_file.moc"
