// Server accounts and their rights against the test server: what an ordinary
// account can and cannot do once created and granted.
#include "../dbf/dbf_fixture.h"
#include "dbf_loader.h"
#include "qgestprelucrari.h"
#include "quorlix_accounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorlixAccounts;

// Qt Test suite whose tests share one setup: initTestCase makes two companies and a lookalike
// database. Each test takes fresh user names from newUser, which records them in m_users.
// cleanupTestCase drops those names and the databases.
class TestAccounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Each _data slot fills a table of rows, and Qt Test runs the slot of the same name once per
    // row, reading the columns with QFETCH or QTEST.
    void grantDatabaseForms_data();
    void grantDatabaseForms();
    void splitGrantee_data();
    void splitGrantee();
    void maskSecret_data();
    void maskSecret();
    void refusals_data();
    void refusals();
    void undoDropsWhatTheServerMade();
    void hostKeptInLowerCase_data();
    void hostKeptInLowerCase();
    void lookalikeAccountsKeptApart_data();
    void lookalikeAccountsKeptApart();
    void grantedAccountWorksInItsCompanyOnly();
    void revokeKeepsAccount();
    void sessionsEndWithTheRight_data();
    void sessionsEndWithTheRight();
    void grantNeverCreatesAccount();
    void passwordChangeAndErrorsMasked();

private:
    // Connection through which every administrative call in these tests goes; tests that log in as
    // an account use other connection names so this one stays as it was.
    QSqlDatabase root() { return QuorlixDb::company(); }
    QSqlDatabase loginAs(const QString &connection, const QString &user, const QString &password,
                         const QString &database, QString *error = nullptr);
    QString newUser();

    // Company database made in initTestCase, required to hold an underscore so that m_lookalike
    // differs from it.
    QString m_company;
    // A second company, which an account granted on m_company must neither see nor read.
    QString m_other;
    // m_company with every '_' turned into 'X': an unescaped '_' in a grant pattern, which matches
    // any one character, would cover this database too.
    QString m_lookalike;
    // Every user name a test may have made, dropped by cleanupTestCase on host '%' together with
    // its catalogue row; a name listed twice only repeats an IF EXISTS drop.
    QStringList m_users;
};

void TestAccounts::initTestCase()
{
    // Switches the test helpers to their test login before any connection or schema work below.
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("acc"));
    QVERIFY(!m_company.isEmpty());
    // Without an underscore, replacing '_' by 'X' would leave the name unchanged, and m_lookalike
    // would be the company itself.
    QVERIFY(m_company.contains(QLatin1Char('_')));
    m_other = QuorlixTestSchema::createCompany(QStringLiteral("acco"));
    QVERIFY(!m_other.isEmpty());
    // Matches the company's name when "_" is taken as a wildcard.
    m_lookalike = m_company;
    // A name such as "acc_1" becomes "accX1", which the pattern `acc_1` also matches.
    m_lookalike.replace(QLatin1Char('_'), QLatin1Char('X'));
    g_currentDatabase = m_company;
    QSqlDatabase db = QuorlixTest::connect(m_company, m_company);
    QVERIFY(db.isOpen());
    QString error;
    // Drop before create so that a database left by a stopped run cannot make CREATE fail; the
    // table's one row, 7, lets later tests tell a refused read from an empty one.
    QVERIFY2(QuorlixTest::execAll(db,
                                  {QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_lookalike),
                                   QStringLiteral("CREATE DATABASE `%1`").arg(m_lookalike),
                                   QStringLiteral("CREATE TABLE `%1`.t (v INT)").arg(m_lookalike),
                                   QStringLiteral("INSERT INTO `%1`.t VALUES (7)").arg(m_lookalike)},
                                  &error),
             qPrintable(error));
    // QuorlixTest::fixture with an empty name gives the fixture folder, so code that reads
    // QUORLIX_DATA_DIR during these tests finds the fixture files there.
    qputenv("QUORLIX_DATA_DIR", QuorlixTest::fixture(QString()).toLocal8Bit());
}

void TestAccounts::cleanupTestCase()
{
    // For each recorded name, the server account on '%' and its row in the catalogue's users table
    // go; accounts on other hosts are removed by the tests that made them.
    QSqlQuery q(root());
    for (const QString &u : std::as_const(m_users)) {
        q.exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), u, QStringLiteral("%")));
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.users WHERE username = ?"), {u});
    }
    // Databases go after the accounts that held rights on them, and the companies last.
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_lookalike));
    QuorlixTestSchema::dropCompany(m_other);
    QuorlixTestSchema::dropCompany(m_company);
}

QString TestAccounts::newUser()
{
    // right(40) keeps the last 40 characters of the unique name, leaving room for the one
    // character some tests add before or after it.
    const QString u = QuorlixTest::uniqueName(QStringLiteral("u")).right(40);
    // Recorded before anything is created, so cleanup still finds the name if the test stops at a
    // failed check.
    m_users << u;
    // A run stopped half-way may have left its rows behind.
    QSqlQuery q(root());
    q.exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), u, QStringLiteral("%")));
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.users WHERE username = ?"), {u});
    return u;
}

// Reopens a named connection with new credentials. error is filled when the login fails, and an
// empty database gives a session on no database.
QSqlDatabase TestAccounts::loginAs(const QString &connection, const QString &user, const QString &password,
                                   const QString &database, QString *error)
{
    // The lookup passes false so a connection left from an earlier login is closed without first
    // being reopened with its old credentials.
    if (QSqlDatabase::contains(connection))
        QSqlDatabase::database(connection, false).close();
    return QuorlixDb::open(connection, database, QuorlixTest::host(), QuorlixTest::port(), user, password, error);
}

void TestAccounts::grantDatabaseForms_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("grant");
    QTest::addColumn<QStringList>("forms");
    // "firma_1" becomes the grant pattern `firma\_1`, where the backslash stops '_' from matching
    // any character; schemaForms returns both spellings of such a name.
    QTest::newRow("underscores escaped") << "firma_1" << "`firma\\_1`" << QStringList{"firma_1", "firma\\_1"};
    QTest::newRow("plain name") << "firma1" << "`firma1`" << QStringList{"firma1"};
    // A backtick would end the quoted name and '%' is a wildcard, so grantDatabase gives an empty
    // string for these and for an empty name, while schemaForms returns the name unchanged.
    QTest::newRow("backtick refused") << "a`b" << "" << QStringList{"a`b"};
    QTest::newRow("wildcard refused") << "a%" << "" << QStringList{"a%"};
    QTest::newRow("empty refused") << "" << "" << QStringList{""};
}

void TestAccounts::grantDatabaseForms()
{
    QFETCH(QString, database);
    QFETCH(QString, grant);
    QFETCH(QStringList, forms);
    QCOMPARE(grantDatabase(database), grant);
    QCOMPARE(schemaForms(database), forms);
}

void TestAccounts::splitGrantee_data()
{
    QTest::addColumn<QString>("grantee");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("host");
    QTest::newRow("any host") << "'ana'@'%'" << true << "ana" << "%";
    // The split is made at the quoted parts, not at the first '@', so an '@' inside the quoted
    // user stays in the user.
    QTest::newRow("at in the user") << "'a@b'@'localhost'" << true << "a@b" << "localhost";
    QTest::newRow("anonymous") << "''@'localhost'" << true << "" << "localhost";
    // Unquoted or host-less text makes splitGrantee return false; user and host are then left
    // uncompared.
    QTest::newRow("unquoted") << "ana@%" << false << "" << "";
    QTest::newRow("no host") << "'ana'" << false << "" << "";
}

void TestAccounts::splitGrantee()
{
    QFETCH(QString, grantee);
    QFETCH(bool, ok);
    Account a;
    QCOMPARE(QuorlixAccounts::splitGrantee(grantee, &a), ok);
    // Only a successful split has fields worth comparing; QTEST checks each against the column of
    // the same name.
    if (ok) {
        QTEST(a.user, "user");
        QTEST(a.host, "host");
    }
}

void TestAccounts::maskSecret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("masked");
    // The secret is masked where it stands quoted in error text, whether plain, with its quote
    // written as \' or '', or with its backslash doubled; the quotes stay and *** takes the place
    // of what they enclosed.
    QTest::newRow("as typed") << "near 'Tain4' at line 1" << "Tain4" << "near '***' at line 1";
    QTest::newRow("escaped quote") << "near 'a\\'b' at" << "a'b" << "near '***' at";
    QTest::newRow("doubled quote") << "near 'a''b' at" << "a'b" << "near '***' at";
    QTest::newRow("escaped backslash") << "x 'p\\\\q' y" << "p\\q" << "x '***' y";
    // An empty secret leaves the text unchanged.
    QTest::newRow("no secret") << "plain" << "" << "plain";
}

void TestAccounts::maskSecret()
{
    QFETCH(QString, text);
    QFETCH(QString, secret);
    QFETCH(QString, masked);
    QCOMPARE(QuorlixAccounts::maskSecret(text, secret), masked);
}

// Each refused call leaves the server as it was: no account appears.
void TestAccounts::refusals_data()
{
    // Each row names one branch of refusals(). In the "blank-" names, "- " puts the blank before
    // the name and a trailing ' ' puts it after.
    QTest::addColumn<QString>("call");
    QTest::newRow("create with empty password") << "create-empty";
    QTest::newRow("create with empty user") << "create-nouser";
    QTest::newRow("grant on a system schema") << "grant-mysql";
    QTest::newRow("grant on a name with a backtick") << "grant-backtick";
    QTest::newRow("grant to a missing account") << "grant-missing";
    QTest::newRow("catalogue to a missing account") << "catalogue-missing";
    QTest::newRow("password of a missing account") << "password-missing";
    QTest::newRow("create root on another host") << "create-root";
    QTest::newRow("create ROOT on any host") << "create-ROOT";
    QTest::newRow("create a name longer than the catalogue keeps") << "create-long";
    QTest::newRow("create a name another program has on localhost") << "create-taken";
    QTest::newRow("create ANA beside ana") << "create-upper";
    QTest::newRow("create stefan beside \u015Ftefan") << "create-plain";
    QTest::newRow("create a name with a character beyond U+FFFF") << "create-emoji";
    QTest::newRow("create on a host with a character beyond U+FFFF") << "create-emojihost";
    // The server drops a trailing blank when it reloads its accounts.
    QTest::newRow("create \" ana\"") << "blank-user- ";
    QTest::newRow("create \"ana \"") << "blank-user ";
    QTest::newRow("create on \" localhost\"") << "blank-host- ";
    QTest::newRow("create on \"localhost \"") << "blank-host ";
}

void TestAccounts::refusals()
{
    QFETCH(QString, call);
    // Each row gets a fresh name, so one row's leftovers cannot make another refuse for the wrong
    // reason.
    QString user = newUser();
    QString host = QStringLiteral("%");
    QString error;
    // Starts true so that only a false return from the call under test can pass the check at the
    // end.
    bool ok = true;
    if (call == QLatin1String("create-root") || call == QLatin1String("create-ROOT")) {
        user = call.mid(7);
        host = user == QLatin1String("root") ? QStringLiteral("10.0.0.5") : host;
        ok = createAccount(root(), user, host, QStringLiteral("Pw1x"), &error);
        QCOMPARE(error, reservedNameText());
    } else if (call == QLatin1String("create-empty"))
        ok = createAccount(root(), user, host, QString(), &error);
    else if (call == QLatin1String("create-nouser"))
        ok = createAccount(root(), QString(), host, QStringLiteral("Pw1"), &error);
    else if (call == QLatin1String("grant-mysql"))
        ok = grantCompany(root(), user, host, QStringLiteral("mysql"), &error);
    else if (call == QLatin1String("grant-backtick"))
        ok = grantCompany(root(), user, host, QStringLiteral("a`b"), &error);
    else if (call == QLatin1String("grant-missing"))
        ok = grantCompany(root(), user, host, m_company, &error);
    else if (call == QLatin1String("catalogue-missing"))
        ok = grantCatalogue(root(), user, host, &error);
    else if (call == QLatin1String("password-missing"))
        ok = setPassword(root(), user, host, QStringLiteral("Pw1"), &error);
    else if (call == QLatin1String("create-long")) {
        // Pads the name, at most 40 characters, with 'x' to 81 characters, one past the 80 that
        // the error must quote; the long name is recorded so cleanup drops it if it was made.
        user = user.leftJustified(81, QLatin1Char('x'));
        m_users << user;
        ok = createAccount(root(), user, host, QStringLiteral("Pw1x"), &error);
        QVERIFY2(error.contains(QStringLiteral("80")), qPrintable(error));
    } else if (call == QLatin1String("create-taken")) {
        // Made beside the program, as another program would.
        QSqlQuery q(root());
        // The account is made by a plain CREATE USER on localhost, outside createAccount.
        const QString local = accountLiteral(root(), user, QStringLiteral("localhost"));
        QVERIFY2(q.exec(QStringLiteral("CREATE USER ") + local + QStringLiteral(" IDENTIFIED BY 'Theirs1'")),
                 qPrintable(q.lastError().text()));
        // The guard drops the localhost account however the branch ends, including an early return
        // from a failed check.
        const auto drop = qScopeGuard([&] { QSqlQuery(root()).exec(QStringLiteral("DROP USER ") + local); });
        // Creating the same name on '%' must be refused with user@localhost in the error, and the
        // localhost account must still exist after it.
        ok = createAccount(root(), user, host, QStringLiteral("Pw1x"), &error);
        QVERIFY2(error.contains(user + QStringLiteral("@localhost")), qPrintable(error));
        QVERIFY(accountExists(root(), user, QStringLiteral("localhost")));
    } else if (call == QLatin1String("create-emoji") || call == QLatin1String("create-emojihost")) {
        // The server's account table would keep "?" for it: nothing is made.
        const QString plain = user;
        (call == QLatin1String("create-emoji") ? user : host) += QStringLiteral("\U0001F600");
        ok = createAccount(root(), user, host, QStringLiteral("Pw1x"), &error);
        QVERIFY2(error.contains(QStringLiteral("\U0001F600")), qPrintable(error));
        // LIKE with plain + '%' matches any account whose user starts with the name without the
        // emoji, on any host, so a substitute kept by the server would be counted; the count must
        // be 0.
        QCOMPARE(QuorlixTest::scalar(root(), QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv WHERE User LIKE ?"),
                                     {plain + QLatin1Char('%')})
                     .toInt(),
                 0);
    } else if (call.startsWith(QLatin1String("blank-"))) {
        // Rows whose name holds "- " put the blank in front; the others put it at the end.
        const bool before = call.contains(QLatin1String("- "));
        const auto blanked = [&](const QString &name) { return before ? QLatin1Char(' ') + name : name + QLatin1Char(' '); };
        const QString plainHost = QStringLiteral("localhost");
        // A run stopped half-way may have left the plain account behind.
        QSqlQuery(root()).exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), user, plainHost));
        // User rows pad the user and keep host '%'; host rows keep the plain user and pad
        // "localhost".
        if (call.startsWith(QLatin1String("blank-user")))
            user = blanked(user);
        else
            host = blanked(plainHost);
        ok = createAccount(root(), user, host, QStringLiteral("Pw1x"), &error);
        // unkeptNameText is built from the padded names, so the error must match it exactly and
        // also carry the word checked next.
        QCOMPARE(error, unkeptNameText(user, host));
        QVERIFY2(error.contains(QStringLiteral("spatiu")), qPrintable(error));
        // Nor under the name the server would have kept.
        QVERIFY(!accountExists(root(), user.trimmed(), host.trimmed()));
        // accountsNamed looks at every host, so nothing may exist under the trimmed user anywhere.
        QVERIFY(accountsNamed(root(), user.trimmed()).isEmpty());
    } else if (call == QLatin1String("create-upper") || call == QLatin1String("create-plain")) {
        // The server keeps the two apart; the catalogue's collation does not.
        const bool upper = call == QLatin1String("create-upper");
        // existing is made first: the plain name for create-upper, or that name after U+015F. user
        // becomes its uppercase or the name after 's', e.g. "u12" against "U12", or "şu12" against
        // "su12".
        const QString existing = upper ? user : QStringLiteral("\u015F") + user;
        user = upper ? user.toUpper() : QStringLiteral("s") + user;
        m_users << existing << user;
        QSqlQuery q(root());
        // Both names are dropped on the host first, in case a stopped run left them.
        for (const QString &u : {existing, user})
            q.exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), u, host));
        // The first name must be created; the second must then be refused, and the error must name
        // the first as the existing account.
        QVERIFY2(createAccount(root(), existing, host, QStringLiteral("Pw1x"), &error), qPrintable(error));
        ok = createAccount(root(), user, host, QStringLiteral("Pw1x"), &error);
        QVERIFY2(error.contains(QStringLiteral("drept numele existent ") + existing), qPrintable(error));
        QVERIFY(accountExists(root(), existing, host));
    }
    // Every branch meets here: the call returned false, gave a reason and left no account under
    // the user and host it was given.
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QVERIFY(!accountExists(root(), user, host));
}

// An account the server made under another name than the one it was given
// (as "CREATE USER" makes "x?" of "x" and an emoji) is found and dropped,
// not looked for under the name given and left with its password.
void TestAccounts::undoDropsWhatTheServerMade()
{
    const QString own = newUser();
    // The name given carries an emoji that the server does not keep as typed; own, without it, is
    // the prefix searched for.
    const QString given = own + QStringLiteral("\U0001F600");
    // Counts server accounts on any host whose user begins with own.
    const auto madeLike = [&]() {
        return QuorlixTest::scalar(root(), QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv WHERE User LIKE ?"),
                                   {own + QLatin1Char('%')})
            .toInt();
    };
    QString error;
    // Snapshot of the accounts before anything is made; keptAsGiven compares against it to find
    // the account this call produced.
    const QList<Account> before = serverAccounts(root(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSqlQuery q(root());
    // Plain CREATE USER, so the server, not createAccount, decides what name to keep.
    QVERIFY2(q.exec(QStringLiteral("CREATE USER ") + accountLiteral(root(), given, QStringLiteral("%"))
                    + QStringLiteral(" IDENTIFIED BY 'Pw1x'")),
             qPrintable(q.lastError().text()));
    // One account starts with own, yet none exists under the name given: the server kept another
    // name.
    QCOMPARE(madeLike(), 1);
    QVERIFY(!accountExists(root(), given, QStringLiteral("%")));
    // Another administrator's account, made between the snapshot and the check.
    const QString theirs = newUser();
    QVERIFY2(q.exec(QStringLiteral("CREATE USER ") + accountLiteral(root(), theirs, QStringLiteral("%"))
                    + QStringLiteral(" IDENTIFIED BY 'Th1rs'")),
             qPrintable(q.lastError().text()));
    // keptAsGiven returns false, drops the account the server made and reports both the name given
    // and own + "?" on '%', while leaving theirs unnamed and in place.
    QVERIFY(!keptAsGiven(root(), given, QStringLiteral("%"), before, &error));
    QVERIFY2(error.contains(given) && error.contains(own + QStringLiteral("?@%")), qPrintable(error));
    QVERIFY2(!error.contains(theirs), qPrintable(error));
    QCOMPARE(madeLike(), 0);
    QVERIFY(accountExists(root(), theirs, QStringLiteral("%")));

    // An account kept as given is left alone.
    const QString plain = newUser();
    QVERIFY(q.exec(QStringLiteral("CREATE USER ") + accountLiteral(root(), plain, QStringLiteral("%"))
                   + QStringLiteral(" IDENTIFIED BY 'Pw1x'")));
    // plain is also missing from the snapshot, but it exists exactly as given, so true is returned
    // and the account stays.
    QVERIFY(keptAsGiven(root(), plain, QStringLiteral("%"), before, &error));
    QVERIFY(accountExists(root(), plain, QStringLiteral("%")));
}

// The server keeps every host in lower case: an account made on a host typed
// in capitals is the account asked for, kept, given its rights and listed
// (the user name still compared as typed).
void TestAccounts::hostKeptInLowerCase_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("CONTABIL-PC") << "CONTABIL-PC";
    QTest::newRow("LOCALHOST") << "LOCALHOST";
    QTest::newRow("Contabil-PC.firma.local") << "Contabil-PC.firma.local";
    QTest::newRow("localhost, as before") << "localhost";
}

void TestAccounts::hostKeptInLowerCase()
{
    QFETCH(QString, host);
    const QString user = newUser();
    // The lowercase form checked below; "CONTABIL-PC" gives "contabil-pc", and "localhost" stays
    // as it is.
    const QString kept = host.toLower();
    QSqlQuery(root()).exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), user, kept));
    // The guard drops the account under the lowercase host even when a failed check returns early.
    const auto drop = qScopeGuard(
        [&] { QSqlQuery(root()).exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), user, kept)); });
    QString error;
    QVERIFY2(createAccount(root(), user, host, QStringLiteral("Pw1x"), &error), qPrintable(error));
    // accountExists finds it under the host as typed and in lower case, but compares the user
    // exactly, so the uppercased user is not found.
    QVERIFY(accountExists(root(), user, host));
    QVERIFY(accountExists(root(), user, kept));
    QVERIFY(!accountExists(root(), user.toUpper(), host));
    // Account is built host first, then user; the listings must show the lowercase host.
    QVERIFY(serverAccounts(root()).contains(Account{kept, user}));
    QVERIFY2(grantCatalogue(root(), user, host, &error), qPrintable(error));
    QVERIFY2(grantCompany(root(), user, host, m_company, &error), qPrintable(error));
    QVERIFY(allGrantees(root()).contains(Account{kept, user}));
    QVERIFY(companyGrantees(root(), m_company).contains(Account{kept, user}));
    QStringList listed;
    QSqlQuery q(root());
    // Rows of granteeListSql carry the host in column 0 and the user in column 1; this user must
    // appear once, with the lowercase host.
    QVERIFY(q.exec(granteeListSql(false)));
    while (q.next())
        if (q.value(1).toString() == user)
            listed << q.value(0).toString();
    QCOMPARE(listed, QStringList{kept});
    // Made once: the same host in other letters is the same account.
    QVERIFY(!createAccount(root(), user, kept.toUpper(), QStringLiteral("Pw2x"), &error));
    QCOMPARE(error, QStringLiteral("Utilizatorul %1@%2 exista deja").arg(user, kept.toUpper()));
    // Password change, revoke and drop all take the host as typed and must reach the account
    // stored in lower case.
    QVERIFY2(setPassword(root(), user, host, QStringLiteral("Pw3x"), &error), qPrintable(error));
    QVERIFY2(revokeCompany(root(), user, host, m_company, &error), qPrintable(error));
    QVERIFY2(dropAccount(root(), user, host, &error), qPrintable(error));
    QVERIFY(!accountExists(root(), user, kept));
}

// Two accounts made before the program refused such names: each is listed
// and deleted on its own, and a delete leaves the other's catalogue rows.
void TestAccounts::lookalikeAccountsKeptApart_data()
{
    QTest::addColumn<bool>("upper");
    QTest::newRow("ana and ANA") << true;
    QTest::newRow("\u015Ftefan and stefan") << false;
}

void TestAccounts::lookalikeAccountsKeptApart()
{
    QFETCH(bool, upper);
    const QString base = newUser();
    // Same pairs as in refusals: the plain name against its uppercase, or the name after U+015F
    // against it after 's'.
    const QString first = upper ? base : QStringLiteral("\u015F") + base;
    const QString second = upper ? base.toUpper() : QStringLiteral("s") + base;
    const QString host = QStringLiteral("%");
    m_users << first << second;
    // Sums the matching rows in the three catalogue tables. Each match needs both the column's own
    // collation and a byte-for-byte utf8mb4_bin comparison, so a lookalike row never counts for
    // the other name. 3 means one row in each table.
    const auto rowsOf = [&](const QString &u) {
        return QuorlixTest::scalar(root(),
                                   QStringLiteral("SELECT (SELECT COUNT(*) FROM quorlix.users WHERE username = ? "
                                                  "AND username COLLATE utf8mb4_bin = ?) + (SELECT COUNT(*) FROM "
                                                  "quorlix.quorlix_users WHERE username = ? AND username COLLATE "
                                                  "utf8mb4_bin = ?) + (SELECT COUNT(*) FROM quorlix.gest_users WHERE "
                                                  "username = ? AND username COLLATE utf8mb4_bin = ?)"),
                                   {u, u, u, u, u, u})
            .toInt();
    };
    QString error;
    QSqlQuery q(root());
    // Both accounts are made by plain CREATE USER, bypassing createAccount, which would refuse the
    // second name.
    for (const QString &u : {first, second}) {
        q.exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(root(), u, host));
        QVERIFY2(q.exec(QStringLiteral("CREATE USER ") + accountLiteral(root(), u, host)
                        + QStringLiteral(" IDENTIFIED BY 'Old1x'")),
                 qPrintable(q.lastError().text()));
        QVERIFY2(grantCatalogue(root(), u, host, &error), qPrintable(error));
        QVERIFY2(addCatalogueRows(root(), u, &error), qPrintable(error)); // the second's are skipped
    }
    // Only the first name got catalogue rows: 3 for it and 0 for the second.
    QCOMPARE(rowsOf(first), 3);
    QCOMPARE(rowsOf(second), 0);
    // accountsNamed matches the name exactly, so the second name yields only its own account on
    // '%'.
    const QList<Account> named = accountsNamed(root(), second);
    QCOMPARE(named.size(), 1);
    QVERIFY(named.first() == (Account{host, second}));
    QVERIFY(allGrantees(root()).contains(Account{host, first}));
    QVERIFY(allGrantees(root()).contains(Account{host, second}));
    // The editor's list shows both.
    QStringList listed;
    // Column 1 of granteeListSql holds the user; both lookalikes must be listed.
    QVERIFY(q.exec(granteeListSql(false)));
    while (q.next())
        listed << q.value(1).toString();
    QVERIFY(listed.contains(first));
    QVERIFY(listed.contains(second));

    // Dropping the second and removing its rows must leave the first's three rows and its account
    // untouched.
    QVERIFY2(dropAccount(root(), second, host, &error), qPrintable(error));
    QVERIFY2(removeCatalogueRows(root(), second, &error), qPrintable(error));
    QVERIFY(!accountExists(root(), second, host));
    QVERIFY(accountExists(root(), first, host));
    QCOMPARE(rowsOf(first), 3);
    QVERIFY2(dropAccount(root(), first, host, &error), qPrintable(error));
    QVERIFY2(removeCatalogueRows(root(), first, &error), qPrintable(error));
    QCOMPARE(rowsOf(first), 0);
}

void TestAccounts::grantedAccountWorksInItsCompanyOnly()
{
    const QString user = newUser();
    // The quote and the backslash in the password must survive createAccount, or the login below
    // fails.
    const QString password = QStringLiteral("Pa'ss\\w0rd");
    QString error;
    QVERIFY2(createAccount(root(), user, QStringLiteral("%"), password, &error), qPrintable(error));
    QVERIFY(!createAccount(root(), user, QStringLiteral("%"), QStringLiteral("Other1"), &error)); // exists
    QVERIFY2(grantCatalogue(root(), user, QStringLiteral("%"), &error), qPrintable(error));
    QVERIFY2(grantCompany(root(), user, QStringLiteral("%"), m_company, &error), qPrintable(error));

    // Listed for its company in the escaped form the GRANT wrote.
    QVERIFY(companyGrantees(root(), m_company).contains(Account{QStringLiteral("%"), user}));
    // The lookalike matches the company only if '_' is read as a wildcard, so the user must not be
    // listed for it, nor for the other company.
    QVERIFY(!companyGrantees(root(), m_lookalike).contains(Account{QStringLiteral("%"), user}));
    QVERIFY(!companyGrantees(root(), m_other).contains(Account{QStringLiteral("%"), user}));
    QVERIFY(allGrantees(root()).contains(Account{QStringLiteral("%"), user}));

    const QString connection = QStringLiteral("account_company");
    QSqlDatabase db = loginAs(connection, user, password, m_company, &error);
    QVERIFY2(db.isOpen(), qPrintable(error));
    // The session reports the account it logged in as: user on host '%'.
    QVERIFY(currentAccount(db) == (Account{QStringLiteral("%"), user}));

    // What it may see.
    QStringList seen;
    QSqlQuery q(db);
    // The list holds only the company and the catalogue; the other company, the lookalike and the
    // system schema must be absent.
    QVERIFY(q.exec(QStringLiteral("SHOW DATABASES")));
    while (q.next())
        seen << q.value(0).toString();
    QVERIFY(seen.contains(m_company));
    QVERIFY(seen.contains(QStringLiteral("quorlix")));
    QVERIFY(!seen.contains(m_other));
    QVERIFY(!seen.contains(m_lookalike));
    QVERIFY(!seen.contains(QStringLiteral("mysql")));
    // Reading the lookalike's table, the other company or the system accounts must fail, and so
    // must giving rights to root or creating a user.
    QVERIFY(!q.exec(QStringLiteral("SELECT v FROM `%1`.t").arg(m_lookalike)));
    QVERIFY(!q.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`.quorlix_version").arg(m_other)));
    QVERIFY(!q.exec(QStringLiteral("SELECT User FROM mysql.user")));
    QVERIFY(!q.exec(QStringLiteral("GRANT SELECT ON `%1`.* TO ").arg(m_company)
                    + accountLiteral(db, QStringLiteral("root"), QStringLiteral("%"))));
    QVERIFY(!q.exec(QStringLiteral("CREATE USER ") + accountLiteral(db, user + QStringLiteral("x"), QStringLiteral("%"))));

    // The catalogue: read everywhere, write only the user's rows and the rates.
    QVERIFY2(q.exec(QStringLiteral("SELECT COUNT(*) FROM quorlix.companies")), qPrintable(q.lastError().text()));
    QVERIFY(!q.exec(QStringLiteral("DELETE FROM quorlix.companies")));
    // The account may add its own row to the users table but not delete it.
    QVERIFY2(QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.users (username) VALUES (?)"), {user}),
             qPrintable(q.lastError().text()));
    QVERIFY(!QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.users WHERE username = ?"), {user}));

    // A script section and a DBF load in its company.
    QSqlDatabase company = loginAs(m_company, user, password, m_company, &error);
    QVERIFY2(company.isOpen(), qPrintable(error));
    {
        // The recorder collects the message boxes shown while it lives; none may appear, and the
        // text of the last is printed if one does.
        QuorlixMessageRecorder boxes;
        QGestPrelucrari runner;
        // Runs script section "01" of account.sql as the account, expecting false with no message
        // box shown.
        QCOMPARE(runner.runScript(QStringLiteral("01"), QStringLiteral("account.sql"), QString()), false);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("acc.dbf"));
    // A table with one 4-character field COD and two records, each a blank byte followed by the
    // padded code.
    QVERIFY(DbfFixture::save(file, DbfFixture::dbf(0x03, {{"COD", 'C', 4, 0}},
                                                  {QByteArray(" ") + DbfFixture::pad("A1", 4),
                                                   QByteArray(" ") + DbfFixture::pad("B2", 4)})));
    for (int i = 0; i < 2; ++i) { // the second load swaps its tables in
        const DbfLoadResult r = DbfLoader::load(file, company);
        QVERIFY2(r.ok, qPrintable(r.error));
        // Each of the two loads must report both records.
        QCOMPARE(r.rowsLoaded, quint32(2));
    }

    // Back to root for the rest of the tests.
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    // Closes the account's own connection, opened at the start of the test under this name.
    QSqlDatabase::database(connection, false).close();
}

void TestAccounts::revokeKeepsAccount()
{
    const QString user = newUser();
    QString error;
    QVERIFY2(createAccount(root(), user, QStringLiteral("%"), QStringLiteral("Rv1x"), &error), qPrintable(error));
    QVERIFY2(grantCompany(root(), user, QStringLiteral("%"), m_company, &error), qPrintable(error));
    // A right given by hand with the grant option and the bare name.
    QSqlQuery q(root());
    // The right is given after grantCompany, so revokeCompany has two grants to remove on the same
    // schema.
    QVERIFY2(q.exec(QStringLiteral("GRANT SELECT ON `%1`.* TO ").arg(m_company)
                    + accountLiteral(root(), user, QStringLiteral("%")) + QStringLiteral(" WITH GRANT OPTION")),
             qPrintable(q.lastError().text()));
    // After the revoke the user is no longer listed for the company, even with the hand-given
    // right with grant option, yet the account still exists.
    QVERIFY2(revokeCompany(root(), user, QStringLiteral("%"), m_company, &error), qPrintable(error));
    QVERIFY(!companyGrantees(root(), m_company).contains(Account{QStringLiteral("%"), user}));
    QVERIFY(accountExists(root(), user, QStringLiteral("%")));
    // Nothing left to revoke is no failure.
    QVERIFY2(revokeCompany(root(), user, QStringLiteral("%"), m_company, &error), qPrintable(error));
    // The account is dropped here; its name in m_users only repeats the drop in cleanup.
    QVERIFY2(dropAccount(root(), user, QStringLiteral("%"), &error), qPrintable(error));
    QVERIFY(!accountExists(root(), user, QStringLiteral("%")));
}

// Taking a right away or deleting the account ends the sessions that would
// otherwise keep using it; another user's session in the company goes on.
void TestAccounts::sessionsEndWithTheRight_data()
{
    QTest::addColumn<bool>("drop");
    QTest::newRow("right revoked") << false;
    QTest::newRow("account deleted") << true;
}

void TestAccounts::sessionsEndWithTheRight()
{
    QFETCH(bool, drop);
    QString error;
    // IF NOT EXISTS lets both rows of this test share the table.
    QVERIFY2(QuorlixTest::execAll(root(), {QStringLiteral("CREATE TABLE IF NOT EXISTS `%1`.session_probe (v INT)")
                                               .arg(m_company)},
                                  &error),
             qPrintable(error));
    const QString user = newUser();
    // A second account with the same rights, whose session must survive what happens to the first.
    const QString other = newUser();
    for (const QString &u : {user, other}) {
        QVERIFY2(createAccount(root(), u, QStringLiteral("%"), QStringLiteral("Sess1on"), &error), qPrintable(error));
        QVERIFY2(grantCompany(root(), u, QStringLiteral("%"), m_company, &error), qPrintable(error));
    }
    QSqlDatabase mine = loginAs(QStringLiteral("account_session"), user, QStringLiteral("Sess1on"), m_company, &error);
    QVERIFY2(mine.isOpen(), qPrintable(error));
    QSqlDatabase theirs = loginAs(QStringLiteral("account_other"), other, QStringLiteral("Sess1on"), m_company, &error);
    QVERIFY2(theirs.isOpen(), qPrintable(error));
    // A session on no database reaches the company by qualified names: the
    // server checks those rights at every statement, so it need not end.
    QSqlDatabase elsewhere = loginAs(QStringLiteral("account_elsewhere"), user, QStringLiteral("Sess1on"), QString(),
                                     &error);
    QVERIFY2(elsewhere.isOpen(), qPrintable(error));
    const QString qualified = QStringLiteral("INSERT INTO `%1`.session_probe VALUES (5)").arg(m_company);
    QSqlQuery write(mine);
    // The unqualified insert goes through the session's default database; the qualified one works
    // from a session on no database.
    QVERIFY2(write.exec(QStringLiteral("INSERT INTO session_probe VALUES (1)")), qPrintable(write.lastError().text()));
    QVERIFY2(QSqlQuery(elsewhere).exec(qualified), qPrintable(elsewhere.lastError().text()));
    // Row count after the two allowed writes; the refused writes later must leave it unchanged.
    const int rows = QuorlixTest::scalar(root(), QStringLiteral("SELECT COUNT(*) FROM `%1`.session_probe").arg(m_company))
                         .toInt();

    if (drop) {
        QVERIFY2(dropAccount(root(), user, QStringLiteral("%"), &error), qPrintable(error));
        // An empty database ends the user's sessions on any database: mine and elsewhere, so 2.
        QCOMPARE(endSessions(root(), user, QString(), &error), 2); // on any database
    } else {
        QVERIFY2(revokeCompany(root(), user, QStringLiteral("%"), m_company, &error), qPrintable(error));
        // With the company given, only mine is ended, so 1; elsewhere runs on no database and
        // stays connected.
        QCOMPARE(endSessions(root(), user, m_company, &error), 1);
    }
    // Both writes must now fail: mine's session was ended, and elsewhere's statement is checked
    // against the rights that were taken away.
    QVERIFY(!write.exec(QStringLiteral("INSERT INTO session_probe VALUES (2)")));
    QVERIFY(!QSqlQuery(elsewhere).exec(qualified));
    elsewhere.close();
    QCOMPARE(QuorlixTest::scalar(root(), QStringLiteral("SELECT COUNT(*) FROM `%1`.session_probe").arg(m_company))
                 .toInt(),
             rows);
    // Logging in again gives no way in either.
    QSqlDatabase again = loginAs(QStringLiteral("account_session"), user, QStringLiteral("Sess1on"), m_company);
    // Either the login itself fails or the insert it tries is refused.
    QVERIFY(!again.isOpen() || !QSqlQuery(again).exec(QStringLiteral("INSERT INTO session_probe VALUES (3)")));
    QSqlQuery stays(theirs);
    // The other account's session in the same company still writes.
    QVERIFY2(stays.exec(QStringLiteral("INSERT INTO session_probe VALUES (4)")), qPrintable(stays.lastError().text()));
    again.close();
    theirs.close();
}

void TestAccounts::grantNeverCreatesAccount()
{
    const QString user = newUser();
    // Even a GRANT written by hand on a session using the account layer's
    // statements must not create the account: the mode is restored after.
    QString error;
    // A grant to an account that does not exist is refused and creates nothing.
    QVERIFY(!grantCompany(root(), user, QStringLiteral("%"), m_company, &error));
    QVERIFY(!accountExists(root(), user, QStringLiteral("%")));
    QSqlQuery q(root());
    // The session's sql_mode must read NO_ENGINE_SUBSTITUTION after the grant.
    QVERIFY(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("NO_ENGINE_SUBSTITUTION"));
}

void TestAccounts::passwordChangeAndErrorsMasked()
{
    const QString user = newUser();
    QString error;
    QVERIFY2(createAccount(root(), user, QStringLiteral("%"), QStringLiteral("First1"), &error), qPrintable(error));
    QVERIFY2(setPassword(root(), user, QStringLiteral("%"), QStringLiteral("Second2"), &error), qPrintable(error));
    // After the change only the new password logs in; both tries use the same connection name,
    // which loginAs closes before reopening.
    QVERIFY(!loginAs(QStringLiteral("account_pw"), user, QStringLiteral("First1"), QString()).isOpen());
    QVERIFY(loginAs(QStringLiteral("account_pw"), user, QStringLiteral("Second2"), QString()).isOpen());
    QSqlDatabase::database(QStringLiteral("account_pw"), false).close();

    // An account lacking the right to create accounts: its error text carries
    // no password.
    QSqlDatabase weak = loginAs(QStringLiteral("account_weak"), user, QStringLiteral("Second2"), QString());
    QVERIFY(weak.isOpen());
    const QString secret = QStringLiteral("Zq'9secret");
    // The account has no right to create users, so the call fails with a server error.
    QVERIFY(!createAccount(weak, user + QStringLiteral("y"), QStringLiteral("%"), secret, &error));
    QVERIFY(!error.isEmpty());
    // Checks the part after the quote, so any escaped or doubled form of the quote would still be
    // caught if the password leaked.
    QVERIFY2(!error.contains(QStringLiteral("9secret")), qPrintable(error));
    weak.close();
}

// Builds a main() that runs every private slot of TestAccounts in declaration order.
QTEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
