/*
 * Checks the shared foundation through QtTest: the start values of the globals, the MySQL session
 * the database layer sets up, strict writes, nested transactions, identifier quoting, decimal
 * text, data-folder lookup, the message and dialog recorders, icons, translations, and how the
 * company connection behaves when reopened. Most database tests create a scratch schema through
 * QuorlixTest, connect to it under a connection name of their own, and then close and drop it;
 * some use qScopeGuard so that a failed check still drops the schema. Tests that touch the company
 * connection save g_currentDatabase, point it at a fresh connection name and restore it at the
 * end, because QuorlixDb::company() is reached through the connection that global names.
 */
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_record.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// QtTest runs each private slot as one test function, in declaration order, and the recorders
// stand in for boxes and dialogs so that no test waits on a user.
class TestFoundation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest pairs each name_data slot with name and runs name once for each row the data slot
    // adds, with QFETCH reading that row's columns.
    void globalsStartValues_data();
    void globalsStartValues();
    void databaseSmoke();
    void sessionSettings();
    void strictWritesRefuseWhatDoesNotFit_data();
    void strictWritesRefuseWhatDoesNotFit();
    void transactionRollsBackUnlessCommitted();
    void nestedTransactionStaysInsideOuter_data();
    void nestedTransactionStaysInsideOuter();
    void nestedTransactionAfterImplicitCommit();
    void identifiers_data();
    void identifiers();
    void oneStatementPerText();
    void decimalText_data();
    void decimalText();
    void dataFolderLookup();
    void messageRecorder();
    void shownNames_data();
    void shownNames();
    void uiRecorder();
    void everyIconLoads();
    void translationsCompiled();
    void literalRoundTrip_data();
    void literalRoundTrip();
    void companyConnectionAfterItsSessionIsKilled_data();
    void companyConnectionAfterItsSessionIsKilled();
    void companyConnectionPingsAtMostEveryQuarterSecond();
    void reopenedCompanyConnectionGetsSession();
    void reusedConnectionForgetsPort();
    void uniqueNamesStayUniqueWhenCut();
};

// Each row takes a snapshot of a global when the row is built, before any test body runs. A later
// test that changes g_currentDatabase cannot affect these values.
void TestFoundation::globalsStartValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("g_currentDatabase") << QVariant(g_currentDatabase) << QVariant(QStringLiteral("quorlix"));
    QTest::newRow("g_historySize") << QVariant(g_historySize) << QVariant(QString());
    QTest::newRow("g_port") << QVariant(g_port) << QVariant(0);
    QTest::newRow("g_editFontPlus") << QVariant(g_editFontPlus) << QVariant(0);
    QTest::newRow("g_savePassword") << QVariant(g_savePassword) << QVariant(false);
    // A default-constructed QSize is (-1, -1), so each size global is expected to start out
    // invalid and unset.
    QTest::newRow("g_toolIconSize") << QVariant(g_toolIconSize) << QVariant(QSize(-1, -1));
    QTest::newRow("g_toolButtonSize") << QVariant(g_toolButtonSize) << QVariant(QSize(-1, -1));
    QTest::newRow("g_configButtonSize") << QVariant(g_configButtonSize) << QVariant(QSize(-1, -1));
    QTest::newRow("g_pushButtonIconSize") << QVariant(g_pushButtonIconSize) << QVariant(QSize(-1, -1));
    QTest::newRow("g_iconSearch") << QVariant(g_iconSearch) << QVariant(QString());
    QTest::newRow("g_iconDatabaseAdd") << QVariant(g_iconDatabaseAdd) << QVariant(QString());
    QTest::newRow("g_completerList") << QVariant(g_completerList) << QVariant(QStringList());
    // A pointer is stored here as the result of a null test, so the row compares two bools.
    QTest::newRow("g_mainWindow null") << QVariant(g_mainWindow == nullptr) << QVariant(true);
    QTest::newRow("g_statusBar null") << QVariant(g_statusBar == nullptr) << QVariant(true);
}

void TestFoundation::globalsStartValues()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QCOMPARE(value, expected);
}

void TestFoundation::databaseSmoke()
{
    // Stops early if Qt's MySQL driver plugin is missing, since every database test after this one
    // needs it.
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")));
    const QString name = QuorlixTest::createDatabase(QStringLiteral("smoke"));
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("smoke"), name);
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INT PRIMARY KEY, s VARCHAR(100), v DECIMAL(15,2)) ENGINE=InnoDB")));
    // Mixes a quote, lone backslashes, a backslash-quote pair, a comment marker and non-ASCII
    // letters, so the bound parameter has to carry each of them through unchanged.
    const QString tricky = QStringLiteral("O'Brien \\ ă ş \\' --");
    // QuorlixDb::exec binds the list in order to the three placeholders. The amount goes in as the
    // exact text "10000000.00" from decimalText, not as a double, and the DECIMAL column must
    // return that same text.
    QVERIFY2(QuorlixDb::exec(q, QStringLiteral("INSERT INTO t VALUES (?, ?, ?)"),
                             {1, tricky, QuorlixDb::decimalText(10000000.0, 2)}),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("SELECT s, v FROM t WHERE id = 1")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), tricky);
    QCOMPARE(q.value(1).toString(), QStringLiteral("10000000.00"));
    db.close();
    QuorlixTest::dropDatabase(name);
}

// An editor's write refuses what its column would clamp or cut, with a text
// naming the column and what it holds; the session keeps its lenient mode
// outside, and the row is unchanged.
void TestFoundation::strictWritesRefuseWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal"); // part of the plain text; empty: written
    // DECIMAL(15,2) keeps 13 digits before the point, so its largest value is 9999999999999.99 and
    // this 15-digit value cannot fit. This row and the next share the value: one looks for the
    // column name in the refusal, the other for the largest value.
    QTest::newRow("15-digit amount") << "suma" << "123456789012345" << "suma";
    QTest::newRow("amount limit named") << "suma" << "123456789012345" << "9999999999999.99";
    // DECIMAL(5,2) tops out at 999.99, so 1234.5 would otherwise be clamped.
    QTest::newRow("VAT rate") << "procent" << "1234.5" << "999.99";
    // "RO" plus 23 digits makes 25 characters against VARCHAR(20). The refusal must contain the
    // quoted phrase.
    QTest::newRow("fiscal code of 25") << "cod" << "RO12345678901234567890123" << "cel mult 20 caractere";
    // A comma is not a decimal point to MySQL, so this text cannot be read fully as a number.
    QTest::newRow("not a number") << "suma" << "12,5" << "suma";
    // Exactly the column's maximum, so the write goes through and reads back as the same text.
    QTest::newRow("fitting amount") << "suma" << "9999999999999.99" << "";
}

void TestFoundation::strictWritesRefuseWhatDoesNotFit()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    const QString name = QuorlixTest::createDatabase(QStringLiteral("strict"));
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("strict"), name);
    QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
    // Closes the connection and drops the schema on every return, including the early returns a
    // failed QVERIFY or QCOMPARE makes.
    auto drop = qScopeGuard([&] {
        db.close();
        QuorlixTest::dropDatabase(name);
    });
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INT PRIMARY KEY, suma DECIMAL(15,2) NOT NULL DEFAULT 0, "
                                  "procent DECIMAL(5,2) NOT NULL DEFAULT 0, cod VARCHAR(20) NOT NULL DEFAULT '')")));
    // Leaves one row holding all defaults, so a refused update can be checked against
    // "0.00|0.00|".
    QVERIFY(q.exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")));
    bool written = false;
    QSqlError error;
    {
        QuorlixDb::StrictWrites strict(db);
        QVERIFY2(strict.ok(), qPrintable(strict.error()));
        // The column name comes from the data row and is pasted into the text; only the value is
        // bound.
        written = QuorlixDb::exec(q, QStringLiteral("UPDATE t SET %1=? WHERE id=1").arg(column), {value});
        // The driver error is captured right after the write, while strict mode is still in force.
        error = q.lastError();
    }
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
             QStringLiteral("NO_ENGINE_SUBSTITUTION"));
    // The write must succeed exactly when the row expects no refusal.
    QCOMPARE(written, refusal.isEmpty());
    if (written) {
        // In the fitting case the column is read back as text, so the DECIMAL must keep all its
        // digits, for example "9999999999999.99".
        QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT %1 FROM t").arg(column)).toString(), value);
        return;
    }
    // One CONCAT reads all three columns at once. Any partial change left by the refused write
    // would show up here.
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT CONCAT(suma, '|', procent, '|', cod) FROM t")).toString(),
             QStringLiteral("0.00|0.00|"));
    // Builds the user-facing text from the driver error and the connection. It must name the
    // column and contain the expected part.
    const QString plain = QuorlixRecord::valueRefusal(error, db);
    QVERIFY2(plain.contains(column), qPrintable(plain));
    QVERIFY2(plain.contains(refusal), qPrintable(plain));
    // The same text reaches the user through the one error box.
    QuorlixMessageRecorder boxes;
    QuorlixDb::reportError(error, nullptr, QStringLiteral("Eroare"));
    QCOMPARE(boxes.count(), 1);
}

void TestFoundation::sessionSettings()
{
    // The one-argument connect opens a session without a scratch schema; only session variables
    // are read.
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("session"));
    QVERIFY(db.isOpen());
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
             QStringLiteral("NO_ENGINE_SUBSTITUTION"));
    // A utf8mb4 connection character set lets four-byte characters pass through unchanged.
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT @@character_set_connection")).toString(),
             QStringLiteral("utf8mb4"));
    // DECIMAL arrives as exact text, not through double.
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT CAST('12345678901234.57' AS DECIMAL(16,2))")).toString(),
             QStringLiteral("12345678901234.57"));
}

void TestFoundation::transactionRollsBackUnlessCommitted()
{
    const QString name = QuorlixTest::createDatabase(QStringLiteral("tx"));
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("tx"), name);
    QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("CREATE TABLE t (id INT) ENGINE=InnoDB")}));
    {
        // A Transaction that goes out of scope without commit() undoes its work. The first block
        // therefore leaves 0 rows and the committed second block leaves 1.
        QuorlixDb::Transaction tx(db);
        QVERIFY(tx.isActive());
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (1)")}));
    }
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    {
        QuorlixDb::Transaction tx(db);
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (2)")}));
        QVERIFY(tx.commit());
    }
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
    db.close();
    QuorlixTest::dropDatabase(name);
}

void TestFoundation::nestedTransactionStaysInsideOuter_data()
{
    QTest::addColumn<bool>("innerCommits");
    QTest::addColumn<bool>("outerCommits");
    QTest::addColumn<QString>("rows");
    // Trace: row 1 is written by the outer transaction, row 2 is undone when the inner one ends,
    // and row 3 comes after it. The outer commit keeps "1,3".
    QTest::newRow("inner undone, outer kept") << false << true << "1,3";
    // The inner commit must not make row 2 permanent. The outer rollback still removes rows 1, 2
    // and 3.
    QTest::newRow("inner kept, outer undone") << true << false << "";
    QTest::newRow("both undone") << false << false << "";
    QTest::newRow("both kept") << true << true << "1,2,3";
}

// A processing that runs a script section inside its own transaction: the
// inner start must not commit the outer work, nor the inner end undo it.
void TestFoundation::nestedTransactionStaysInsideOuter()
{
    QFETCH(bool, innerCommits);
    QFETCH(bool, outerCommits);
    QFETCH(QString, rows);
    const QString name = QuorlixTest::createDatabase(QStringLiteral("nest"));
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("nest"), name);
    QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("CREATE TABLE t (id INT) ENGINE=InnoDB")}));
    {
        QuorlixDb::Transaction outer(db);
        QVERIFY(outer.isActive());
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (1)")}));
        {
            QuorlixDb::Transaction inner(db);
            QVERIFY(inner.isActive());
            QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (2)")}));
            if (innerCommits)
                QVERIFY(inner.commit());
        }
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (3)")}));
        if (outerCommits)
            QVERIFY(outer.commit());
    }
    // A transaction after both is a real one again.
    {
        // "after" never commits, so row 9 must never appear. If this were not a real transaction,
        // the insert would run in autocommit and row 9 would remain in every row's result.
        QuorlixDb::Transaction after(db);
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (9)")}));
    }
    // GROUP_CONCAT over no rows gives NULL; IFNULL turns that into "" so the empty cases compare
    // as text.
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT IFNULL(GROUP_CONCAT(id ORDER BY id), '') FROM t")).toString(),
             rows);
    db.close();
    QuorlixTest::dropDatabase(name);
}

// DDL ends the outer transaction; the inner one must still undo its own work.
void TestFoundation::nestedTransactionAfterImplicitCommit()
{
    const QString name = QuorlixTest::createDatabase(QStringLiteral("nestddl"));
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("nestddl"), name);
    QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("CREATE TABLE t (id INT) ENGINE=InnoDB")}));
    {
        QuorlixDb::Transaction outer(db);
        // In MySQL a CREATE TABLE commits implicitly, so row 1 is already permanent before the
        // inner transaction starts.
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (1)"),
                                          QStringLiteral("CREATE TABLE u (id INT) ENGINE=InnoDB")}));
        QuorlixDb::Transaction inner(db);
        QVERIFY(inner.isActive());
        QVERIFY(QuorlixTest::execAll(db, {QStringLiteral("INSERT INTO t VALUES (2)")}));
        // Only row 2 may be undone here. An empty error text shows that the rollback itself did
        // not fail even though the outer transaction had already ended.
        inner.rollback();
        QVERIFY(inner.lastError().text().trimmed().isEmpty());
    }
    // The result is always "1": row 1 survived the implicit commit and row 2 was undone, so no
    // IFNULL is needed.
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM t")).toString(),
             QStringLiteral("1"));
    db.close();
    QuorlixTest::dropDatabase(name);
}

void TestFoundation::identifiers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<bool>("database");
    // isSafeIdentifier, isValidDatabaseName and quoteAnyIdentifier are checked against columns two
    // to four; an empty value in the last column means quoteAnyIdentifier refuses the name.
    QTest::addColumn<QString>("any"); // quoteAnyIdentifier
    QTest::newRow("plain") << "firma_2026" << true << true << "`firma_2026`";
    QTest::newRow("empty") << "" << false << false << "";
    // A backtick inside the name is doubled within the surrounding pair.
    QTest::newRow("backtick") << "a`b" << false << false << "`a``b`";
    QTest::newRow("quote") << "a'b" << false << false << "`a'b`";
    QTest::newRow("space") << "a b" << false << false << "`a b`";
    QTest::newRow("dot") << "mysql.user" << false << false << "`mysql.user`";
    // MySQL identifiers are limited to 64 characters, so 65 fails every check while the next row's
    // 64 passes all of them.
    QTest::newRow("65 chars") << QString(65, QLatin1Char('a')) << false << false << "";
    QTest::newRow("64 chars") << QString(64, QLatin1Char('a')) << true << true
                              << QLatin1Char('`') + QString(64, QLatin1Char('a')) + QLatin1Char('`');
    QTest::newRow("catalogue") << "quorlix" << true << false << "`quorlix`";
    QTest::newRow("system") << "MySQL" << true << false << "`MySQL`";
    QTest::newRow("information_schema") << "information_schema" << true << false << "`information_schema`";
    // A name that would run a statement of its own behind a bare backtick pair.
    QTest::newRow("planted statement") << "x`;CREATE TABLE pwned (i INT);#" << false << false
                                       << "`x``;CREATE TABLE pwned (i INT);#`";
    // Each of the two backticks doubles to two, and the enclosing pair adds two more, giving six.
    QTest::newRow("backticks only") << "``" << false << false << "``````";
    QTest::newRow("backslash and quotes") << "a\\'\"b" << false << false << "`a\\'\"b`";
    // The "$" fails the strict check, but quoteAnyIdentifier still quotes the name.
    QTest::newRow("work table") << "d_plan$load" << false << false << "`d_plan$load`";
    // Non-ASCII letters fail the strict check while quoteAnyIdentifier accepts them.
    QTest::newRow("letters") << QString::fromUtf8("situaţie_ă") << false << false
                             << QString::fromUtf8("`situaţie_ă`");
    // A trailing blank and an embedded NUL make even quoteAnyIdentifier return empty.
    QTest::newRow("trailing blank") << "ab " << false << false << "";
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false << false << "";
}

// Each name the quoting passes names exactly that table on the server, and
// nothing else runs.
void TestFoundation::identifiers()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QFETCH(bool, database);
    QFETCH(QString, any);
    QCOMPARE(QuorlixDb::isSafeIdentifier(name), safe);
    QCOMPARE(QuorlixDb::isValidDatabaseName(name), database);
    // quoteIdentifier either wraps the name in a bare backtick pair, when isSafeIdentifier passes,
    // or returns empty; it never escapes anything.
    QCOMPARE(QuorlixDb::quoteIdentifier(name), safe ? QLatin1Char('`') + name + QLatin1Char('`') : QString());
    QCOMPARE(QuorlixDb::quoteAnyIdentifier(name), any);
    // A refused name has nothing to create, so the server part is skipped.
    if (any.isEmpty())
        return;
    const QString scratch = QuorlixTest::createDatabase(QStringLiteral("names"));
    const auto drop = qScopeGuard([&] { QuorlixTest::dropDatabase(scratch); });
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("names"), scratch);
    QSqlQuery q(db);
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE ") + any + QStringLiteral(" (v INT)")), qPrintable(q.lastError().text()));
    // The INSERT qualifies the table with the quoted scratch schema, so two quoted names have to
    // join correctly with a dot.
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO ") + QuorlixDb::quoteAnyIdentifier(scratch) + QLatin1Char('.') + any
                    + QStringLiteral(" VALUES (1)")),
             qPrintable(q.lastError().text()));
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"),
                            {scratch}));
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    // Exactly one table must exist and it must carry the whole name. For the planted row this
    // means the text after the backtick became part of the name rather than a second statement.
    QCOMPARE(tables, QStringList{name});
    db.close();
}

// The driver connects with multi-statements on; every session the program
// opens turns them off, so no text can carry a second statement.
void TestFoundation::oneStatementPerText()
{
    const QString scratch = QuorlixTest::createDatabase(QStringLiteral("multi"));
    const auto drop = qScopeGuard([&] { QuorlixTest::dropDatabase(scratch); });
    // Counts the tables in the scratch schema over a separate connection, so the count does not
    // depend on the session under test.
    const auto tables = [&]() {
        return QuorlixTest::scalar(QuorlixTest::connect(QStringLiteral("multi_check")),
                                   QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                                  "WHERE TABLE_SCHEMA = ?"),
                                   {scratch})
            .toInt();
    };
    QString error;
    // QuorlixDb::open is the program's own opening path, so this session carries the settings it
    // applies.
    QSqlDatabase opened = QuorlixDb::open(QStringLiteral("multi_open"), scratch, QuorlixTest::host(),
                                          QuorlixTest::port(), QuorlixTest::user(), QuorlixTest::password(), &error);
    QVERIFY2(opened.isOpen(), qPrintable(error));
    QSqlQuery q(opened);
    // The two-statement text must fail as a whole, and the count of 0 confirms nothing was
    // created.
    QVERIFY(!q.exec(QStringLiteral("DO 1; CREATE TABLE second_statement (i INT)")));
    QCOMPARE(tables(), 0);
    // A single statement still works on the same session, raising the count to 1.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE one_statement (i INT)")));
    QCOMPARE(tables(), 1);
    opened.close();

    // The company connection, opened again by company(), gets the same session.
    const QString before = g_currentDatabase;
    // Registers the connection under the name company() looks up, so company() must reopen this
    // very connection after the close below.
    g_currentDatabase = QStringLiteral("multi_company");
    QSqlDatabase company = QuorlixDb::open(g_currentDatabase, scratch, QuorlixTest::host(), QuorlixTest::port(),
                                           QuorlixTest::user(), QuorlixTest::password(), &error);
    QVERIFY2(company.isOpen(), qPrintable(error));
    company.close();
    QSqlQuery again(QuorlixDb::company());
    QVERIFY(QuorlixDb::company().isOpen());
    // The reopened session must refuse the two-statement text too; the count stays at 1.
    QVERIFY(!again.exec(QStringLiteral("DO 1; CREATE TABLE second_statement (i INT)")));
    QCOMPARE(tables(), 1);
    QuorlixDb::company().close();
    g_currentDatabase = before;
}

void TestFoundation::decimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    // 1e7 must come out in plain digits, never in exponent form.
    QTest::newRow("ten million") << 1e7 << 2 << "10000000.00";
    QTest::newRow("large") << 123456789012.5 << 2 << "123456789012.50";
    // -0.001 rounds to zero at two places and is written without a minus sign.
    QTest::newRow("negative zero") << -0.001 << 2 << "0.00";
    QTest::newRow("negative") << -12.5 << 2 << "-12.50";
    // Three places pads 1.5 to "1.500".
    QTest::newRow("quantity") << 1.5 << 3 << "1.500";
}

void TestFoundation::decimalText()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(QString, text);
    QCOMPARE(QuorlixDb::decimalText(value, places), text);
}

void TestFoundation::dataFolderLookup()
{
    // One folder stands in for the data folder and the other becomes the working directory. The
    // working directory holds a file that exists only there.
    QTemporaryDir data;
    QTemporaryDir cwd;
    QVERIFY(QDir().mkpath(data.path() + QStringLiteral("/gest")));
    QFile f(data.path() + QStringLiteral("/gest/validint.sql"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QFile stray(cwd.path() + QStringLiteral("/only_here.sql"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    // Points the lookup at the temporary data folder; it is unset again before the last check.
    qputenv("QUORLIX_DATA_DIR", data.path().toLocal8Bit());
    const QString before = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    QCOMPARE(QuorlixData::path(QStringLiteral("gest/validint.sql")), QFileInfo(f).absoluteFilePath());
    // find locates the bare file name inside the listed subfolder and returns the same absolute
    // path.
    QCOMPARE(QuorlixData::find(QStringLiteral("validint.sql"), {QStringLiteral("gest")}), QFileInfo(f).absoluteFilePath());
    QVERIFY(QuorlixData::path(QStringLiteral("only_here.sql")).isEmpty()); // working directory never searched
    // A parent reference is refused. So is a ".." that would resolve back into the data folder,
    // and so is an absolute path.
    QVERIFY(QuorlixData::path(QStringLiteral("../etc/passwd")).isEmpty());
    QVERIFY(QuorlixData::path(QStringLiteral("gest/../gest/validint.sql")).isEmpty());
    QVERIFY(QuorlixData::path(QStringLiteral("/etc/passwd")).isEmpty());
    // Restores the working directory and the environment first, so the check that follows uses the
    // default data folder.
    QDir::setCurrent(before);
    qunsetenv("QUORLIX_DATA_DIR");
    // The build copies the data folder next to the binaries.
    QVERIFY(!QuorlixData::path(QStringLiteral("lang/qtQuorlix_hu.qm")).isEmpty());
}

void TestFoundation::messageRecorder()
{
    // While rec exists, every box is recorded instead of shown.
    QuorlixMessageRecorder rec;
    QuorlixMessage::critical(nullptr, QStringLiteral("Eroare"), QStringLiteral("driver text"));
    // The queued answer is used by the next question only.
    rec.queueAnswer(QMessageBox::No);
    QCOMPARE(QuorlixMessage::question(nullptr, QStringLiteral("Q"), QStringLiteral("Sunteti siguri?")), QMessageBox::No);
    // With no answer queued, the question returns its own default button, Yes.
    QCOMPARE(QuorlixMessage::question(nullptr, QStringLiteral("Q"), QStringLiteral("again"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
             QMessageBox::Yes);
    // Three boxes were recorded: the critical one and the two questions.
    QCOMPARE(rec.count(), 3);
    // has matches the title and a part of the text.
    QVERIFY(rec.has(QStringLiteral("Eroare"), QStringLiteral("driver")));
    QCOMPARE(rec.boxes().first().kind, QuorlixMessage::Critical);

    // The database error box goes through the same seam with the driver's text.
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("errbox"));
    QSqlQuery q(db);
    // execReport both fails and shows the error box, which becomes the recorder's last entry and
    // carries the driver's text naming the schema.
    QVERIFY(!QuorlixDb::execReport(q, QStringLiteral("SELECT * FROM no_such_schema.no_table")));
    QCOMPARE(rec.last().title, QStringLiteral("Eroare"));
    QVERIFY(rec.last().text.contains(QStringLiteral("no_such_schema")));
}

// A name in a box never breaks the box's lines: every control character,
// and the Unicode line and paragraph separators, is shown as a space.
void TestFoundation::shownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain, with letters") << QStringLiteral("Ștefănescu Ana") << QStringLiteral("Ștefănescu Ana");
    // Each character maps one for one: CR, LF, CR, LF become four spaces and the final LF one
    // more, so both texts are 11 characters long.
    QTest::newRow("line breaks") << QStringLiteral("Pop\r\n\r\nIon\n") << QStringLiteral("Pop    Ion ");
    // Only the escape character becomes a space; the "[2J" that follows it is kept as ordinary
    // text.
    QTest::newRow("tab, escape, DEL") << QStringLiteral("a\tb\x1b[2Jc\x7f") << QStringLiteral("a b [2Jc ");
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << QStringLiteral("a b c");
}

void TestFoundation::shownNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // Runs of spaces are not collapsed; each replaced character keeps its place.
    QCOMPARE(QuorlixMessage::shownName(name), shown);
    // A list keeps its own line breaks, one item a line.
    QCOMPARE(QuorlixMessage::shownLines({name, name}).split(QLatin1Char('\n')), QStringList({shown, shown}));
}

void TestFoundation::uiRecorder()
{
    QuorlixUiRecorder rec;
    // The answer is keyed by kind, and getSaveFileName returns it without showing a dialog.
    rec.answer(QStringLiteral("saveFile"), QStringLiteral("/tmp/x.pdf"));
    QCOMPARE(QuorlixUi::getSaveFileName(nullptr, QStringLiteral("Save")), QStringLiteral("/tmp/x.pdf"));
    bool ok = true;
    // ok starts as true so that the recorder setting it to false can be seen.
    QuorlixUi::getText(nullptr, QStringLiteral("t"), QStringLiteral("l"), QLineEdit::Normal, QString(), &ok);
    QVERIFY(!ok); // unanswered: cancelled
    QDialog dialog;
    // The callback runs in place of the dialog's own exec. It can fill in the dialog, and its
    // return value becomes the result of execDialog.
    rec.answerDialog([](QDialog *d) { d->setWindowTitle(QStringLiteral("filled")); return int(QDialog::Accepted); });
    QCOMPARE(QuorlixUi::execDialog(&dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("filled"));
    // The result is also stored on the dialog itself, as a real exec would have left it.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestFoundation::everyIconLoads()
{
    // The icon list is read from the source tree named by the environment variable.
    QFile list(qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/images/icons.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    int count = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        // Blank lines and lines starting with "#" are skipped; the first space-separated field is
        // the resource name.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        const QImage image(QStringLiteral(":images/") + name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        ++count;
    }
    // Requires at least 84 entries, so a truncated list fails even when every icon it does list
    // loads.
    QVERIFY(count >= 84);
    // One default names the same resource with a slash.
    QVERIFY(!QImage(QStringLiteral(":/images/calc.svg")).isNull());
}

void TestFoundation::translationsCompiled()
{
    for (const char *lang : {"hu", "en"}) {
        const QString qm = QuorlixData::path(QStringLiteral("lang/qtQuorlix_%1.qm").arg(QLatin1String(lang)));
        QVERIFY2(!qm.isEmpty(), lang);
        QTranslator t;
        // load fails on a missing or unreadable file, so this confirms each language's compiled
        // file is usable.
        QVERIFY(t.load(qm));
    }
}

void TestFoundation::literalRoundTrip_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("text");
    const QStringList texts = {QStringLiteral("O'Brien"), QStringLiteral("a\\' OR 1=1 -- "),
                               QStringLiteral("line\nnext \"q\" ă ş"), QStringLiteral("\\")};
    // Each of the four texts is tried twice, with and without a driver, giving rows named like
    // "driver 0" and "no connection 3".
    for (const bool connected : {true, false})
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s %d", connected ? "driver" : "no connection", i) << connected << texts.at(i);
}

// A statement text built with literal() reads back the value unchanged, also
// when the connection it is given is not (yet) there.
void TestFoundation::literalRoundTrip()
{
    QFETCH(bool, connected);
    QFETCH(QString, text);
    QSqlDatabase db = QuorlixTest::connect(QStringLiteral("literal"));
    QVERIFY(db.isOpen());
    // A default QSqlDatabase is invalid, so in those rows literal() has to quote the text without
    // the driver's help.
    const QString lit = QuorlixDb::literal(connected ? db : QSqlDatabase(), text);
    QVERIFY(!lit.isEmpty());
    QSqlQuery q(db);
    // next() is needed to reach the single row before reading its value.
    QVERIFY2(q.exec(QStringLiteral("SELECT ") + lit) && q.next(), qPrintable(q.lastError().text()));
    QCOMPARE(q.value(0).toString(), text);
}

// Qt would open a closed connection again by itself, without the session settings.
void TestFoundation::reopenedCompanyConnectionGetsSession()
{
    const QString before = g_currentDatabase;
    // A fresh connection name keeps this test clear of connections other tests have registered.
    g_currentDatabase = QuorlixTest::uniqueName(QStringLiteral("company"));
    QSqlDatabase db = QuorlixTest::connect(g_currentDatabase);
    QVERIFY(db.isOpen());
    // Closing the connection leaves company() to open it again, which must restore the session's
    // sql_mode.
    db.close();
    QSqlDatabase again = QuorlixDb::company();
    QVERIFY(again.isOpen());
    QCOMPARE(QuorlixTest::scalar(again, QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
             QStringLiteral("NO_ENGINE_SUBSTITUTION"));
    again.close();
    // The connection name is removed before the global is restored, so no stale registration
    // remains.
    QSqlDatabase::removeDatabase(g_currentDatabase);
    g_currentDatabase = before;
}

void TestFoundation::companyConnectionAfterItsSessionIsKilled_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("between statements: opened again with the session settings") << false;
    QTest::newRow("inside a transaction: the rest fails, nothing is kept, the next call reopens") << true;
}

// The server drops the program's session (a restart, a timeout, KILL).
void TestFoundation::companyConnectionAfterItsSessionIsKilled()
{
    QFETCH(bool, inTransaction);
    const QString before = g_currentDatabase;
    // The schema and the connection share this unique name.
    g_currentDatabase = QuorlixTest::uniqueName(QStringLiteral("killed"));
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("killer"));
    QVERIFY(QuorlixTest::execAll(admin, {QStringLiteral("CREATE DATABASE `%1`").arg(g_currentDatabase),
                                         QStringLiteral("CREATE TABLE `%1`.t (n INT NOT NULL) ENGINE=InnoDB")
                                             .arg(g_currentDatabase)}));
    // Registers the company connection with the schema selected; the kill lambda later ends that
    // very session.
    QVERIFY(QuorlixTest::connect(g_currentDatabase, g_currentDatabase).isOpen());
    // Reads the company session's id through company() and ends that session from the separate
    // admin connection.
    const auto kill = [&] {
        const QVariant id = QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT CONNECTION_ID()"));
        return QuorlixTest::execAll(admin, {QStringLiteral("KILL %1").arg(id.toLongLong())});
    };
    if (inTransaction) {
        QSqlDatabase db = QuorlixDb::company();
        QuorlixDb::Transaction transaction(db);
        QVERIFY(transaction.isActive());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        QVERIFY(kill());
        // Gives the server time to finish the kill before the next statement runs.
        QTest::qWait(300);
        // Not opened again behind the transaction's back: its second half fails.
        QSqlQuery rest(QuorlixDb::company());
        // The connection is not reopened behind the transaction, so this statement fails instead
        // of running in a new session.
        QVERIFY(!rest.exec(QStringLiteral("INSERT INTO t VALUES (2)")));
        // Both queries are finished before the rollback, and the rollback is the only way out of
        // the broken transaction.
        rest.finish();
        q.finish();
        transaction.rollback();
    } else {
        QVERIFY(kill());
    }
    QTest::qWait(300);
    {
        QSqlDatabase again = QuorlixDb::company();
        QVERIFY(again.isOpen());
        // The reopened session must have the lenient mode and the schema selected again.
        QCOMPARE(
            QuorlixTest::scalar(again, QStringLiteral("SELECT CONCAT(@@SESSION.sql_mode, '|', DATABASE())")).toString(),
            QStringLiteral("NO_ENGINE_SUBSTITUTION|") + g_currentDatabase);
        again.close();
    }
    // Zero rows either way: in the transaction case, row 1 was lost along with the killed session.
    QCOMPARE(QuorlixTest::scalar(admin, QStringLiteral("SELECT COUNT(*) FROM `%1`.t").arg(g_currentDatabase)).toInt(), 0);
    // The connection is removed before the schema is dropped.
    QSqlDatabase::removeDatabase(g_currentDatabase);
    QVERIFY(QuorlixTest::execAll(admin, {QStringLiteral("DROP DATABASE `%1`").arg(g_currentDatabase)}));
    g_currentDatabase = before;
}

// The check for a dropped session costs one round trip a quarter second,
// however often an action asks for the connection.
void TestFoundation::companyConnectionPingsAtMostEveryQuarterSecond()
{
    const QString before = g_currentDatabase;
    g_currentDatabase = QuorlixTest::uniqueName(QStringLiteral("pings"));
    QVERIFY(QuorlixTest::connect(g_currentDatabase).isOpen());
    // Reads the session's Com_do counter, which is where the liveness check shows up.
    // database(name, false) reaches the connection without opening it, and the SHOW statement
    // itself does not add to the count.
    const auto pings = [] {
        QSqlQuery q(QSqlDatabase::database(g_currentDatabase, false));
        return q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Com_do'")) && q.next() ? q.value(1).toLongLong() : -1;
    };
    const qint64 first = pings();
    QVERIFY(first >= 0);
    QElapsedTimer timer;
    timer.start();
    qint64 calls = 0;
    // Calls company() in batches of 1000 until about 600 ms have passed.
    while (timer.elapsed() < 600)
        for (int n = 0; n < 1000; ++n, ++calls)
            QuorlixDb::company();
    const qint64 elapsed = timer.elapsed();
    const qint64 made = pings() - first;
    // With 600 ms elapsed, the limit is 600 / 250 + 1 = 3 checks, and at least one must have
    // happened.
    QVERIFY2(made >= 1 && made <= elapsed / 250 + 1,
             qPrintable(QStringLiteral("%1 pings over %2 calls in %3 ms").arg(made).arg(calls).arg(elapsed)));
    QSqlDatabase::database(g_currentDatabase, false).close();
    QSqlDatabase::removeDatabase(g_currentDatabase);
    g_currentDatabase = before;
}

// A login without a port means the default port, not the port of the last login.
void TestFoundation::reusedConnectionForgetsPort()
{
    QString error;
    QSqlDatabase db = QuorlixDb::open(QStringLiteral("reuse"), QString(), QuorlixTest::host(), QuorlixTest::port(),
                                      QuorlixTest::user(), QuorlixTest::password(), &error);
    QVERIFY2(db.isOpen(), qPrintable(error));
    QCOMPARE(db.port(), QuorlixTest::port());
    // Reopening the same connection name with port 0 must clear the earlier port; Qt reports an
    // unset port as -1.
    db = QuorlixDb::open(QStringLiteral("reuse"), QString(), QuorlixTest::host(), 0, QuorlixTest::user(),
                         QuorlixTest::password(), &error);
    QCOMPARE(db.port(), -1);
    db.close();
}

void TestFoundation::uniqueNamesStayUniqueWhenCut()
{
    // 70 characters is over the 64-character identifier limit, so uniqueName has to cut the name
    // and still keep the two results different.
    const QString prefix(70, QLatin1Char('p'));
    const QString a = QuorlixTest::uniqueName(prefix);
    const QString b = QuorlixTest::uniqueName(prefix);
    QVERIFY(a != b);
    QVERIFY(a.size() <= 64 && b.size() <= 64);
    QVERIFY(QuorlixDb::isSafeIdentifier(a));
}

// Supplies main(), creates the application object the image and dialog tests need, and runs the
// slots.
QTEST_MAIN(TestFoundation)
#include "tst_foundation.moc"
