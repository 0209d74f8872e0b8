// The script runner against the test server, with small script fixtures.
#include "quorlix_test_schema.h"
#include "processing_fixture.h"
#include "qgestprelucrari.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_run_report.h"
#include "quorlix_statement_check.h"
#include "quorlix_test.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QtTest>

// Exercises the script runner QGestPrelucrari: escape expansion, work table names, how a run ends,
// dialog lines, commit checks, company creation and server scripts. init and cleanup reset the
// user, table t and the parameter dialog hook around every test.
class TestGestPrelucrari : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void escapes_data();
    void escapes();
    void workTableNames();
    void runEnds_data();
    void runEnds();
    void runScript_data();
    void runScript();
    void dialogLines_data();
    void dialogLines();
    void commitCheck_data();
    void commitCheck();
    void fileOnlyUnderGest();
    void serverGoneDuringRun();
    void transactionEndRefused_data();
    void transactionEndRefused();
    void endedTransactionIsNotUndone_data();
    void endedTransactionIsNotUndone();
    void createCompanyAllOrNothing_data();
    void createCompanyAllOrNothing();
    void runServerScript();
    void serverFailures_data();
    void serverFailures();

private:
    // Returns column v in id order. A failed SELECT yields the single entry "<query failed>", so
    // it can never match an empty expected list.
    QStringList rows(const QString &table = QStringLiteral("t"));

    // The name of the database created for this run; it also becomes g_currentDatabase.
    QString m_company;
    // Carries an apostrophe and a backslash, so statements that insert the user name must quote
    // it.
    QString m_user;
    // Owned by the test; g_statusBar points at it so that the runner's status text can be read
    // back.
    QStatusBar *m_statusBar = nullptr;
};

void TestGestPrelucrari::initTestCase()
{
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    // An empty fixture name points the data folder at the fixture root; fileOnlyUnderGest relies
    // on scripts being found under its gest folder.
    qputenv("QUORLIX_DATA_DIR", QuorlixTest::fixture(QString()).toLocal8Bit());
    m_company = QuorlixTest::createDatabase(QStringLiteral("scr"));
    g_currentDatabase = m_company;
    QSqlDatabase db = QuorlixTest::connect(m_company, m_company);
    QVERIFY(db.isOpen());
    QString error;
    // commit_now() ends a transaction where no statement check can see it.
    QVERIFY2(QuorlixTest::execAll(db, {QStringLiteral("CREATE TABLE t (id INT AUTO_INCREMENT PRIMARY KEY, "
                                                      "v VARCHAR(255) NOT NULL) ENGINE=InnoDB"),
                                       QStringLiteral("CREATE PROCEDURE commit_now() COMMIT")},
                                  &error),
             qPrintable(error));
    // The working date is read for the logged-in user: a name that also
    // carries an apostrophe and a backslash into the statements.
    m_user = QStringLiteral("ap'o\\s_") + QuorlixTest::uniqueName(QStringLiteral("u")).right(20);
    QSqlQuery q(db);
    // The working date 2011-03-05 is what becomes y=2011, m=3 and d=5 in the script rows.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES (?, ?)"),
                            {m_user, QDate(2011, 3, 5)}));
    m_statusBar = new QStatusBar;
    g_statusBar = m_statusBar;
}

void TestGestPrelucrari::cleanupTestCase()
{
    QSqlDatabase db = QuorlixDb::company();
    QSqlQuery q(db);
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.gest_users WHERE username=?"), {m_user});
    // The global is cleared before the status bar is deleted, so it never points at freed memory.
    g_statusBar = nullptr;
    delete m_statusBar;
    QuorlixTest::dropDatabase(m_company);
}

void TestGestPrelucrari::init()
{
    // Logging in again restores g_password, which serverFailures changes in one of its rows.
    QuorlixTest::useTestLogin();
    g_userName = m_user;
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("DELETE FROM t")));
    // Starts every test with no dialog hook, which is the case that dialogLines reports as
    // missing.
    QGestPrelucrari::setParameterDialog({});
}

// dialogLines installs a lambda that captures a local list by reference, so the hook must be gone
// before that list goes out of scope.
void TestGestPrelucrari::cleanup() { QGestPrelucrari::setParameterDialog({}); }

QStringList TestGestPrelucrari::rows(const QString &table)
{
    QStringList out;
    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(QStringLiteral("SELECT v FROM ") + table + QStringLiteral(" ORDER BY id")))
        return {QStringLiteral("<query failed>")};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TestGestPrelucrari::escapes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("withJ");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    // The user o'k\m holds both characters that a quoted literal has to escape.
    const QString plain = QStringLiteral("o'k\\m");
    // The values are inserted exactly as given ("3", "5"), so no zero padding appears.
    QTest::newRow("date parts, no leading zero") << "\\y-\\m-\\d" << false << plain << "2011-3-5";
    QTest::newRow("j removed by runScript") << "a\\jb" << false << plain << "ab";
    // With withJ the value J\'s is inserted, its backslash and apostrophe each doubled, giving
    // J\\''s.
    QTest::newRow("j inserted by the server run") << "a\\jb" << true << plain << "aJ\\\\''sb";
    // Unknown escapes are dropped without their letter, so a\qb\Zc becomes abc.
    QTest::newRow("unknown escape removed") << "a\\qb\\Zc" << false << plain << "abc";
    QTest::newRow("trailing backslash removed") << "abc\\" << false << plain << "abc";
    // Inside quotes, o'k\m becomes o''k\\m and x\y becomes x\\y. The \m inside the inserted user
    // name is not expanded again as the month.
    QTest::newRow("values escaped, not rescanned") << "'\\u' '\\i'" << false << plain << "'o''k\\\\m' 'x\\\\y'";
    // A user name cannot end the work table name it is part of: the name
    // keeps only its plain characters, with a tail of its own.
    QTest::newRow("backtick inside a name") << "DROP TABLE `\\u_temp`" << false << "a`;DROP TABLE t;#"
                                            << "DROP TABLE `a__DROP_TABLE_t___temp_"
                                                   + QGestPrelucrari::workTableName("a`;DROP TABLE t;#_temp").right(8)
                                                   + "`";
    // For user a`b, the name a`b_t becomes a_b_t_ followed by the last 8 characters of
    // workTableName("a`b_t").
    QTest::newRow("name after a literal") << "'x' `\\u_t`" << false << "a`b"
                                          << "'x' `a_b_t_" + QGestPrelucrari::workTableName("a`b_t").right(8) + "`";
    QTest::newRow("quote in a name, not doubled") << "`\\u_t` '\\u'" << false << "o'neil"
                                                  << "`o_neil_t_" + QGestPrelucrari::workTableName("o'neil_t").right(8)
                                                         + "` 'o''neil'";
    // A backtick inside a literal opens no name, so the user name in the literal after it is only
    // quoted, and a`b stays as it is.
    QTest::newRow("backtick of a literal opens no name") << "'`' '\\u'" << false << "a`b" << "'`' 'a`b'";
}

void TestGestPrelucrari::escapes()
{
    QFETCH(QString, line);
    QFETCH(bool, withJ);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    // The arguments are year, month, day, user, the argument for \i, the value for \j, and whether
    // \j is inserted at all.
    QCOMPARE(QGestPrelucrari::expandEscapes(line, QStringLiteral("2011"), QStringLiteral("3"), QStringLiteral("5"),
                                            user, QStringLiteral("x\\y"), QStringLiteral("J\\'s"), withJ),
             expected);
}

// A work table named after a user whose name leaves no room for the suffix
// is cut to the server's limit, apart from another long name that starts
// alike, and named alike by the printouts; a plain name that fits stays as it is.
void TestGestPrelucrari::workTableNames()
{
    const auto expand = [](const QString &user) {
        return QGestPrelucrari::expandEscapes(QStringLiteral("DROP TEMPORARY TABLE `\\u_solduri_actuale`"),
                                              QString(), QString(), QString(), user, QString(), QString(), false);
    };
    // 48 characters plus the 16 of "_solduri_actuale" make exactly 64, so the name is kept as it
    // is.
    const QString fits = QString(48, QLatin1Char('f'));
    QCOMPARE(expand(fits), QStringLiteral("DROP TEMPORARY TABLE `%1_solduri_actuale`").arg(fits));
    // 53 characters plus 16 make 69, which is over 64, so the name is cut; one and two differ only
    // in their last three characters.
    const QString one = QString(50, QLatin1Char('x')) + QStringLiteral("one");
    const QString two = QString(50, QLatin1Char('x')) + QStringLiteral("two");
    const QString first = expand(one).section(QLatin1Char('`'), 1, 1);
    const QString second = expand(two).section(QLatin1Char('`'), 1, 1);
    QCOMPARE(first.size(), 64);
    QCOMPARE(second.size(), 64);
    QVERIFY(first != second);
    QVERIFY(first.startsWith(QString(50, QLatin1Char('x'))));
    QCOMPARE(first, QGestPrelucrari::workTableName(one + QStringLiteral("_solduri_actuale")));
    // A backtick of a long name goes like any other character not plain.
    const QString quoted = expand(QStringLiteral("a`") + one).section(QLatin1Char(' '), 3);
    QVERIFY2(quoted.startsWith(QStringLiteral("`a_x")) && quoted.size() == 66, qPrintable(quoted));
}

// How a run inside one transaction ends, told alike by the script runner and
// the formula engines.
void TestGestPrelucrari::runEnds_data()
{
    // Empty means no failure. A positive number becomes the native code of a made-up server error.
    // "CALL" commits through the procedure, "KILL" ends the session, and any other text is a
    // statement that is expected to fail.
    QTest::addColumn<QString>("failing"); // a statement, or a server error code
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("end");
    // A leading "=" asks for the whole box text; otherwise the box only has to contain the text.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("kept");
    using End = QuorlixRunReport::RunEnd;
    const QStringList written{QStringLiteral("written")};
    QTest::newRow("committed") << QString() << false << int(End::Committed) << QString() << written;
    QTest::newRow("cancelled") << QString() << true << int(End::Cancelled) << QString() << QStringList();
    QTest::newRow("statement failed") << "INSERT INTO no_such_table VALUES (1)" << false << int(End::Failed)
                                      << "Fisierul f.sql, sectiunea 21, linia 7:" << QStringList();
    // A SIGNAL with a message is shown with its own words alone, with no file location.
    QTest::newRow("refusal of the script")
        << "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='Stoc insuficient pentru \"Cafea\": cerut 6.000, existent 5.000'"
        << false << int(End::Failed) << "=Stoc insuficient pentru \"Cafea\": cerut 6.000, existent 5.000"
        << QStringList();
    QTest::newRow("SIGNAL without words") << "SIGNAL SQLSTATE '45000'" << false << int(End::Failed)
                                          << "Fisierul f.sql, sectiunea 21, linia 7:" << QStringList();
    QTest::newRow("another user posting") << "1205" << false << int(End::Failed)
                                          << "=" + QuorlixStatementCheck::concurrencyText() << QStringList();
    QTest::newRow("connection lost") << "2013" << false << int(End::Failed)
                                     << "=" + QuorlixRunReport::connectionLostText() << QStringList();
    QTest::newRow("transaction ended early") << "CALL commit_now()" << false << int(End::Failed)
                                             << "nu a putut fi anulat" << written;
    QTest::newRow("connection lost after the last statement")
        << "KILL" << false << int(End::Failed)
        << "=" + QuorlixRunReport::connectionLostText(QuorlixRunReport::LostAt::Commit) << QStringList();
}

void TestGestPrelucrari::runEnds()
{
    QFETCH(QString, failing);
    QFETCH(bool, cancelled);
    QFETCH(int, end);
    QFETCH(QString, box);
    QFETCH(QStringList, kept);
    QSqlDatabase db = QuorlixDb::company();
    QuorlixMessageRecorder boxes;
    // The fields are the error, file, section, line and statement; "Fisierul f.sql, sectiunea 21,
    // linia 7:" is built from the middle three.
    QuorlixRunReport::Failure failure{QSqlError(), QStringLiteral("f.sql"), QStringLiteral("21"), 7, failing};
    {
        QuorlixDb::Transaction transaction(db);
        QVERIFY(transaction.isActive());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t (v) VALUES ('written')")));
        if (failing.toInt() > 0)
            failure.error = QSqlError(QStringLiteral("driver"), QStringLiteral("server"), QSqlError::StatementError,
                                      failing);
        else if (failing.startsWith(QLatin1String("CALL")))
            QVERIFY(q.exec(failing));
        else if (failing == QLatin1String("KILL"))
            QVERIFY(ProcessingFixture::killSessionNow(db));
        else if (!failing.isEmpty()) {
            // The statement must fail, and its own error is what finishRun gets to report.
            QVERIFY(!q.exec(failing));
            failure.error = q.lastError();
        }
        QCOMPARE(int(QuorlixRunReport::finishRun(db, transaction, failure, cancelled)), end);
    }
    QCOMPARE(rows(), kept);
    if (box.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Eroare")});
        if (box.startsWith(QLatin1Char('=')))
            QCOMPARE(boxes.last().text, box.mid(1));
        else
            QVERIFY2(boxes.last().text.contains(box), qPrintable(boxes.last().text));
    }
    QSqlQuery q(db);
    // Every row, the killed session included, ends with no transaction open on the company
    // connection.
    QVERIFY(q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestGestPrelucrari::runScript_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("boxText");

    // The argument tries to close the literal and delete rows; the expected row shows it arriving
    // intact inside the quotes.
    const QString hostile = QStringLiteral("'); DELETE FROM t; -- \\");
    const QString script = QStringLiteral("script.sql");
    QTest::newRow("statements from lines, escapes, apostrophes")
        << script << "01" << hostile << false
        << QStringList{QStringLiteral("joined"), QStringLiteral("m=3 y=2011 d=5"), QStringLiteral("u=") + m_user,
                       QStringLiteral("i=") + hostile + QStringLiteral(" j= q= x"), QStringLiteral("a  b"),
                       QStringLiteral("closed by the next header")}
        << QString() << QString();
    QTest::newRow("last statement at the end of the file runs")
        << script << "07" << QString() << false << QStringList{QStringLiteral("closed by the end of the file")}
        << QString() << QString();
    QTest::newRow("failing third statement applies nothing")
        << script << "03" << QString() << true << QStringList() << "Eroare" << "\nINSERT INTO no_such_table (v) VALUES ('third')";
    // Same section as the row before it: one row checks the statement text in the box, the other
    // checks the file, section and line.
    QTest::newRow("failing statement located")
        << script << "03" << QString() << true << QStringList() << "Eroare"
        << "Fisierul script.sql, sectiunea 03, linia 26:";
    // Section 04's header has a trailing blank, so the section is not found and the box names 04.
    QTest::newRow("header with a trailing blank is no header")
        << script << "04" << QString() << true << QStringList() << "Eroare" << "04";
    QTest::newRow("lines of blanks after an empty line run nothing")
        << script << "05" << QString() << false
        << QStringList{QStringLiteral("five"), QStringLiteral("after blank lines")} << QString() << QString();
    QTest::newRow("missing section fails") << script << "99" << QString() << true << QStringList() << "Eroare"
                                            << "script.sql";
    QTest::newRow("missing file fails") << "no_such_script.sql" << "01" << QString() << true << QStringList()
                                         << "Eroare" << "Nu gasesc scriptul: no_such_script.sql";
    QTest::newRow("file not in UTF-8 refused whole") << "latin2.sql" << "01" << QString() << true << QStringList()
                                                     << "Eroare" << "latin2.sql nu este scris in UTF-8: linia 4";
    QTest::newRow("temporary work table inside the transaction")
        << script << "11" << QString() << false
        << QStringList{QStringLiteral("first"), QStringLiteral("from a temporary table")} << QString() << QString();
    QTest::newRow("lines ending in CR LF") << "crlf.sql" << "01" << QString() << false
                                            << QStringList{QStringLiteral("crlf lines")} << QString() << QString();
}

void TestGestPrelucrari::runScript()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, argument);
    QFETCH(bool, failed);
    QFETCH(QStringList, expected);
    QFETCH(QString, boxTitle);
    QFETCH(QString, boxText);

    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // runScript returns true on failure and false when the section ran.
    QCOMPARE(runner.runScript(section, file, argument), failed);
    QCOMPARE(rows(), expected);
    if (boxTitle.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        // A successful run also leaves no text on the status bar.
        QVERIFY(m_statusBar->currentMessage().isEmpty());
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.has(boxTitle, boxText), qPrintable(boxes.last().title + QLatin1Char('|') + boxes.last().text));
    }
    if (section == QLatin1String("03")) // the failed statement stays on the status bar
        QCOMPARE(m_statusBar->currentMessage(), QStringLiteral("\nINSERT INTO no_such_table (v) VALUES ('third')"));
    // The company connection is left usable, outside any transaction.
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestGestPrelucrari::dialogLines_data()
{
    // Mode 1 saves a row for each dialog, mode 2 returns false from every dialog, and mode 0
    // installs no hook at all.
    QTest::addColumn<int>("hook"); // 0 none, 1 accepts, 2 cancels
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("boxCount");
    QTest::newRow("accepted: the dialog's writes join the section")
        << 1
        << QStringList{QStringLiteral("before"), QStringLiteral("saved PARAM1"), QStringLiteral("between"),
                       QStringLiteral("saved PARAM2"), QStringLiteral("after")}
        << QStringList{QStringLiteral("PARAM1"), QStringLiteral("PARAM2")} << 0;
    QTest::newRow("cancelled: nothing posted, later dialogs still shown")
        << 2 << QStringList() << QStringList{QStringLiteral("PARAM1"), QStringLiteral("PARAM2")} << 0;
    QTest::newRow("no dialog module: reported, counts as a cancel")
        << 0 << QStringList() << QStringList() << 2;
}

void TestGestPrelucrari::dialogLines()
{
    QFETCH(int, hook);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, codes);
    QFETCH(int, boxCount);
    QStringList shown;
    if (hook != 0) {
        // The hook gets the dialog code. Returning false cancels, and an accepted dialog writes
        // through the company connection, so its row lands in the section's transaction between
        // the section's own rows.
        QGestPrelucrari::setParameterDialog([&shown, hook](const QString &code) {
            shown << code;
            if (hook == 2)
                return false;
            QSqlQuery q(QuorlixDb::company());
            return QuorlixDb::exec(q, QStringLiteral("INSERT INTO t (v) VALUES (?)"), {QStringLiteral("saved ") + code});
        });
    }
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // A cancel still counts as processed, not failed, so runScript returns false.
    QCOMPARE(runner.runScript(QStringLiteral("06"), QStringLiteral("script.sql"), QString()), false); // processed
    QCOMPARE(runner.isCancelled(), hook != 1);
    QCOMPARE(shown, codes);
    QCOMPARE(rows(), expected);
    QCOMPARE(boxes.count(), boxCount);
    if (boxCount)
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("PARAM1")));
    // A cancelled runner skips every statement of its later runs.
    if (hook != 1) {
        // Section 02 would write rows, but the cancelled runner executes none of them.
        QCOMPARE(runner.runScript(QStringLiteral("02"), QStringLiteral("script.sql"), QString()), false);
        QCOMPARE(rows(), QStringList());
    }
}

void TestGestPrelucrari::commitCheck_data()
{
    QTest::addColumn<QString>("section");
    // Mode 2 kills the session inside the check and then lets it pass, so the connection is lost
    // at the commit.
    QTest::addColumn<int>("check"); // 0 holds, 1 refuses, 2 ends the session and holds
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("box"); // the one box, or none
    const QStringList five{QStringLiteral("five"), QStringLiteral("after blank lines")};
    const QStringList refused{QStringLiteral("before the refusal")};
    QTest::newRow("the check holds: committed") << "05" << 0 << five << five << QString();
    QTest::newRow("the check refuses: nothing written, no box of the runner's")
        << "05" << 1 << five << QStringList() << QString();
    QTest::newRow("the script refuses, the check holds: the script's words")
        << "16" << 0 << refused << QStringList() << "Valoarea de plata este zero";
    QTest::newRow("the script refuses, the check finds a change: its word alone")
        << "16" << 1 << refused << QStringList() << QString();
    // The cut at the commit gets its own text from connectionLostText with LostAt::Commit.
    QTest::newRow("the connection cut at the commit: plain words")
        << "05" << 2 << five << QStringList()
        << QuorlixRunReport::connectionLostText(QuorlixRunReport::LostAt::Commit);
}

// The caller's check runs once, after the section's statements and before
// their commit, or after the script's own refusal: it sees what they wrote,
// inside the transaction.
void TestGestPrelucrari::commitCheck()
{
    QFETCH(QString, section);
    QFETCH(int, check);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, kept);
    QFETCH(QString, box);
    QStringList seenByCheck;
    int inTransaction = -1;
    int calls = 0;
    bool killed = false;
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // Counts its calls and records what t holds and whether a transaction is open at that moment.
    // It returns false only in mode 1.
    runner.setCommitCheck([&] {
        ++calls;
        seenByCheck = rows();
        QSqlQuery q(QuorlixDb::company());
        if (q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next())
            inTransaction = q.value(0).toInt();
        // Releases the query's result before the session may be killed below.
        q.finish();
        if (check == 2)
            killed = ProcessingFixture::killSessionNow(QuorlixDb::company());
        return check != 1;
    });
    // runScript reports failure exactly when nothing is left in t.
    QCOMPARE(runner.runScript(section, QStringLiteral("script.sql"), QString()), kept.isEmpty());
    QCOMPARE(killed, check == 2);
    QCOMPARE(calls, 1);
    QCOMPARE(seenByCheck, seen);
    QCOMPARE(inTransaction, 1);
    QCOMPARE(rows(), kept);
    if (box.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, box);
    }
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// The connection dies in the middle of a section: one plain text says that
// nothing was written, and nothing was.
void TestGestPrelucrari::serverGoneDuringRun()
{
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next());
    // The killer thread starts before the run and targets the company session. It is joined below
    // before any check, since a joinable std::thread destroyed on an early return calls
    // std::terminate.
    std::thread killer = ProcessingFixture::killSessionAfter(q.value(0).toString(), 700);
    q.finish();
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    const bool failed = runner.runScript(QStringLiteral("15"), QStringLiteral("script.sql"), QString());
    killer.join();
    QVERIFY(failed);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("nimic din aceasta prelucrare nu a fost scris")),
             qPrintable(boxes.last().text));
    QCOMPARE(rows(), QStringList());
}

void TestGestPrelucrari::fileOnlyUnderGest()
{
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // The bare name is found under the data folder's gest folder; false means the section ran.
    QCOMPARE(runner.runScript(QStringLiteral("01"), QStringLiteral("only_gest.sql"), QString()), false);
    QCOMPARE(rows(), QStringList{QStringLiteral("found under gest")});
    QVERIFY(boxes.isEmpty());
    // Names that climb out of the data folder are never opened.
    QCOMPARE(runner.runScript(QStringLiteral("01"), QStringLiteral("../fixtures/gest/only_gest.sql"), QString()), true);
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu gasesc scriptul: ../fixtures/gest/only_gest.sql")));
}

// A section holding a statement that would commit on its own is refused
// before its first statement: nothing is applied and the box names the file,
// the section, the line and the statement.
void TestGestPrelucrari::transactionEndRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("statement");
    QTest::newRow("plain table between two inserts") << "10" << 53 << "CREATE TABLE t_plain (v VARCHAR(20)) ENGINE=InnoDB";
    // The mixed case, the comment before it and its place as the second statement of a text must
    // all still be recognised.
    QTest::newRow("autocommit after a comment, second statement of a text")
        << "12" << 72 << "set @@AutoCommit = 1";
}

void TestGestPrelucrari::transactionEndRefused()
{
    QFETCH(QString, section);
    QFETCH(int, line);
    QFETCH(QString, statement);
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    QCOMPARE(runner.runScript(section, QStringLiteral("script.sql"), QString()), true);
    QCOMPARE(rows(), QStringList());
    QCOMPARE(boxes.count(), 1);
    const QString text = boxes.last().text;
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // The box must name the file, the section, the line number and the refused statement itself.
    for (const QString &part : {QStringLiteral("script.sql"), section, QString::number(line), statement})
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                                                      "WHERE table_schema=DATABASE() AND table_name='t_plain'"))
                 .toInt(),
             0);
    QSqlQuery q(QuorlixDb::company());
    // After the refusal, the connection is outside any transaction and autocommit is 1.
    QVERIFY(q.exec(QStringLiteral("SELECT @@in_transaction, @@autocommit")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(q.value(1).toInt(), 1);
}

// A transaction ended by something the check cannot see (a procedure that
// commits): what ran stays, and the run is a failure that says it could not be
// undone, never a success and never a rollback.
void TestGestPrelucrari::endedTransactionIsNotUndone_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("every statement ran") << "13" << QStringList{QStringLiteral("before"), QStringLiteral("after")}
                                         << QStringList{QStringLiteral("Eroare")};
    // The later failure gives its own box, and the box saying the work could not be undone follows
    // it, so there are two boxes.
    QTest::newRow("a later statement failed") << "14" << QStringList{QStringLiteral("before")}
                                              << QStringList{QStringLiteral("Eroare"), QStringLiteral("Eroare")};
}

void TestGestPrelucrari::endedTransactionIsNotUndone()
{
    QFETCH(QString, section);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, titles);
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    QCOMPARE(runner.runScript(section, QStringLiteral("script.sql"), QString()), true);
    QCOMPARE(rows(), kept);
    QCOMPARE(boxes.titles(), titles);
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("nu a putut fi anulat")));
}

// Company creation from a fixture script whose 00.02 or 00.04 fails for one
// company name: the database made by 00.01 and the catalogue row of 00.03 are
// removed, and the same database name then creates the company. A database
// that was there before (00.01 fails) is left alone.
void TestGestPrelucrari::createCompanyAllOrNothing_data()
{
    QTest::addColumn<QString>("failingName");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("title");
    QTest::newRow("fails in 00.02") << "fail in 00.02" << false << "Eroare 00.02";
    QTest::newRow("fails in 00.04, after the catalogue row") << "fail in 00.04" << false << "Eroare 00.04";
    QTest::newRow("database already there: refused before any statement") << "any" << true << "Eroare";
}

void TestGestPrelucrari::createCompanyAllOrNothing()
{
    QFETCH(QString, failingName);
    QFETCH(bool, existing);
    QFETCH(QString, title);
    QuorlixTest::useTestLogin();
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("company_admin"));
    const QString db = QuorlixTest::uniqueName(QStringLiteral("cco"));
    // Removes any database left with this name by an aborted run.
    QuorlixTest::dropDatabase(db);
    const QString file = QStringLiteral("company.sql");
    auto schemata = [&]() {
        return QuorlixTest::scalar(admin, QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE "
                                                         "schema_name=?"), {db}).toInt();
    };
    auto registered = [&]() {
        return QuorlixTest::scalar(admin, QStringLiteral("SELECT GROUP_CONCAT(company_name) FROM quorlix.companies "
                                                         "WHERE company_directory=?"), {db}).toString();
    };
    // A database that already exists, holding a table with the value 7, must survive the refused
    // creation untouched.
    if (existing)
        QVERIFY(QuorlixTest::execAll(admin, {QStringLiteral("CREATE DATABASE `%1`").arg(db),
                                             QStringLiteral("CREATE TABLE `%1`.kept (v INT) ENGINE=InnoDB").arg(db),
                                             QStringLiteral("INSERT INTO `%1`.kept VALUES (7)").arg(db)}));

    QuorlixMessageRecorder boxes;
    {
        QGestPrelucrari runner;
        QVERIFY(!runner.createCompany(db, failingName, file));
    }
    if (existing) {
        QCOMPARE(boxes.titles(), QStringList{title});
        QVERIFY(boxes.last().text.contains(db));
    } else {
        // The failing statement shows "Eroare uu" first; the box titled after the failing step
        // then starts "Nu se poate crea baza de date".
        QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Eroare uu"), title}));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Nu se poate crea baza de date")));
    }
    QCOMPARE(registered(), QString());
    if (existing) {
        QCOMPARE(QuorlixTest::scalar(admin, QStringLiteral("SELECT v FROM `%1`.kept").arg(db)).toInt(), 7);
        // Dropped so that the second half creates the company from scratch, exactly as in the
        // other rows.
        QuorlixTest::dropDatabase(db);
    } else {
        QCOMPARE(schemata(), 0);
    }

    // The same name again, with a company name the script takes.
    boxes.clear();
    {
        QGestPrelucrari runner;
        // Succeeding under the same database name shows that the failed attempt left neither a
        // database nor a catalogue row behind.
        QVERIFY(runner.createCompany(db, QStringLiteral("Firma buna"), file));
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(QLatin1Char(','))));
    QCOMPARE(schemata(), 1);
    QCOMPARE(registered(), QStringLiteral("Firma buna"));
    // The company name given to createCompany ends up in t4.v of the new database.
    QCOMPARE(QuorlixTest::scalar(admin, QStringLiteral("SELECT v FROM `%1`.t4").arg(db)).toString(),
             QStringLiteral("Firma buna"));
    QSqlQuery q(admin);
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {db}));
    QuorlixTest::dropDatabase(db);
}

void TestGestPrelucrari::runServerScript()
{
    QuorlixTest::useTestLogin();
    const QString db = QuorlixTest::createDatabase(QStringLiteral("srv"));
    // An apostrophe, a backslash and an ampersand, all of which must reach t exactly as written.
    const QString company = QStringLiteral("O'Brien \\ & Co");
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    QVERIFY(runner.runServerScript(false, QStringLiteral("00.01"), QStringLiteral("server.sql"), db, company));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // After a successful run, the "quorlix" connection is removed.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("quorlix")));
    QSqlDatabase check = QuorlixTest::connect(QStringLiteral("srvcheck"), db);
    QStringList values;
    QSqlQuery q(check);
    QVERIFY(q.exec(QStringLiteral("SELECT v FROM t ORDER BY id")));
    while (q.next())
        values << q.value(0).toString();
    // On this run the date escapes expand to nothing, and the user comes out as root.
    QCOMPARE(values, (QStringList{QStringLiteral("a b"), company, QStringLiteral("y= m= d= u=root")}));
    q.finish();
    QuorlixTest::dropDatabase(db);
}

void TestGestPrelucrari::serverFailures_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("badPassword");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("failing statement") << "00.02" << "server.sql" << false << "Eroare uu"
                                       << "\nINSERT INTO" << QStringList{QStringLiteral("kept: no transaction on the server")};
    QTest::newRow("missing section") << "00.09" << "server.sql" << false << "Eroare" << "00.09" << QStringList();
    QTest::newRow("missing file") << "00.01" << "nothing.sql" << false << "Eroare"
                                  << "Nu gasesc scriptul: nothing.sql" << QStringList();
    QTest::newRow("no connection") << "00.01" << "server.sql" << true << "Eroare 1" << QString() << QStringList();
}

void TestGestPrelucrari::serverFailures()
{
    QFETCH(QString, section);
    QFETCH(QString, file);
    QFETCH(bool, badPassword);
    QFETCH(QString, boxTitle);
    QFETCH(QString, boxText);
    QFETCH(QStringList, kept);
    QuorlixTest::useTestLogin();
    const QString db = QuorlixTest::createDatabase(QStringLiteral("srf"));
    QSqlDatabase check = QuorlixTest::connect(QStringLiteral("srfcheck"), db);
    QSqlQuery q(check);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (id INT AUTO_INCREMENT PRIMARY KEY, v VARCHAR(255)) ENGINE=InnoDB")));
    // A wrong password makes the runner's connection fail, which gives the "Eroare 1" box.
    if (badPassword)
        g_password += QStringLiteral("-wrong");
    QuorlixMessageRecorder boxes;
    {
        QGestPrelucrari runner;
        QVERIFY(!runner.runServerScript(false, section, file, db, QStringLiteral("x")));
    }
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.has(boxTitle, boxText), qPrintable(boxes.last().title + QLatin1Char('|') + boxes.last().text));
    QVERIFY(QSqlDatabase::contains(QStringLiteral("quorlix"))); // left for the next run to replace
    QStringList values;
    QVERIFY(q.exec(QStringLiteral("SELECT v FROM t ORDER BY id")));
    while (q.next())
        values << q.value(0).toString();
    QCOMPARE(values, kept);
    // The next run replaces the connection left behind and removes it at its end.
    QuorlixTest::useTestLogin();
    // The second run executes 00.01 on this database; runServerScript shows it filling t on a
    // database that has no t yet, so the table is dropped first.
    QVERIFY(q.exec(QStringLiteral("DROP TABLE t")));
    QGestPrelucrari again;
    QVERIFY(again.runServerScript(false, QStringLiteral("00.01"), QStringLiteral("server.sql"), db, QString()));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("quorlix")));
    q.finish();
    QuorlixTest::dropDatabase(db);
}

QTEST_MAIN(TestGestPrelucrari)
#include "tst_qgestprelucrari.moc"
