// The update of a company database: the rows survive a successful update, and
// a failing one leaves every table exactly as it was.
#include "qdatabaseeditor.h"
#include "quorlix_accounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_update_mark.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Each test makes a fresh company with makeCompany and calls updateCompanyDatabase directly. It
// reads the single report line the call returns and the message boxes it raised. Failing script
// variants are written under m_dir and selected through QUORLIX_DATA_DIR for one call only.
class TestDatabaseUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void updateKeepsData();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void otherSessionSkips();
    void writeDuringUpdate_data();
    void writeDuringUpdate();
    void markLeftBehind_data();
    void markLeftBehind();
    void backupDropFails();
    void plantedTableName_data();
    void plantedTableName();

private:
    QString makeCompany();
    QMap<QString, QString> checksums(const QString &database);
    QStringList scratchDatabases(const QString &database);
    QString value(const QString &sql);
    QString mark(const QString &database);

    // Every company created, recorded before it is seeded so that cleanupTestCase drops it even
    // when a test fails.
    QStringList m_companies;
    // Holds a subfolder with a new_company.sql for each failing variant.
    QTemporaryDir m_dir;
};

// The catalogue must exist before createCompany can register a company.
void TestDatabaseUpdate::initTestCase()
{
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    QVERIFY(m_dir.isValid());
}

// The data folder is unset first so nothing that runs during cleanup reads a variant script.
void TestDatabaseUpdate::cleanupTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    for (const QString &c : std::as_const(m_companies))
        QuorlixTestSchema::dropCompany(c);
}

// Runs on the company connection. Unqualified table names resolve in the company that makeCompany
// last opened, which the tests' queries rely on.
QString TestDatabaseUpdate::value(const QString &sql) { return QuorlixTest::scalar(QuorlixDb::company(), sql).toString(); }

// A company holding documents, a closed month, a changed VAT account, a bank
// account, a renamed unused document type and a table of its own.
QString TestDatabaseUpdate::makeCompany()
{
    // Returns an empty string if the company could not be created or seeded.
    const QString db = QuorlixTestSchema::createCompany(QStringLiteral("upd"));
    if (db.isEmpty())
        return db;
    m_companies << db;
    // What an aborted run left beside it.
    for (const char *prefix : {"backup_", "update_"})
        QuorlixTest::dropDatabase(QLatin1String(prefix) + db);
    // Makes the new company current and opens its connection, so value() and the seeding below act
    // on it.
    g_currentDatabase = db;
    QuorlixTest::connect(db, db);
    QString error;
    // The two lines of document 501 carry dates that differ from the document's 2026-03-05, so
    // updateKeepsData can see them rewritten. ON DUPLICATE KEY covers a month row that may already
    // exist. The VAT update changes every row. The last document is renamed and marked unused.
    // old_only is a table the script does not know.
    const bool ok = QuorlixTest::execAll(
        QuorlixDb::company(),
        {QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_row, date_operation) VALUES (501, '2026-03-05')"),
         QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, suma, date_centr_cont) VALUES "
                        "(501, 1, 10.50, '2026-01-01'), (501, 2, 10.50, '2026-01-02')"),
         QStringLiteral("INSERT INTO quorlix_years_months (quorlix_year, quorlix_month, inchis) VALUES (2026, 2, '1') "
                        "ON DUPLICATE KEY UPDATE inchis='1'"),
         QStringLiteral("UPDATE gest_tva SET cont_tva_colectat='4427.99'"),
         QStringLiteral("INSERT INTO quorlix_conturi_bancare (numar_cont) VALUES ('RO49AAAA1B31007593840000')"),
         QStringLiteral("UPDATE gest_documente SET name_document='Redenumit', used='' ORDER BY id_document DESC "
                        "LIMIT 1"),
         QStringLiteral("CREATE TABLE old_only (v INT) ENGINE=InnoDB"),
         QStringLiteral("INSERT INTO old_only VALUES (42)")},
        &error);
    if (!ok)
        qWarning("%s", qPrintable(error));
    // The error is logged so a failed test shows which seeding statement broke.
    return ok ? db : QString();
}

// Like the catalogue checksums, but for any schema. Both names go through quoteAnyIdentifier, so
// planted names containing backquotes are checked too. Names are collected first because q is
// reused.
QMap<QString, QString> TestDatabaseUpdate::checksums(const QString &database)
{
    QMap<QString, QString> out;
    QSqlQuery q(QuorlixDb::company());
    QStringList tables;
    QuorlixDb::exec(q, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA=?"),
                    {database});
    while (q.next())
        tables << q.value(0).toString();
    for (const QString &t : std::as_const(tables)) {
        q.exec(QStringLiteral("CHECKSUM TABLE %1.%2")
                   .arg(QuorlixDb::quoteAnyIdentifier(database), QuorlixDb::quoteAnyIdentifier(t)));
        if (q.next())
            out.insert(t, q.value(1).toString());
    }
    return out;
}

// The backup_ and update_ databases the update works with for this company. Either may exist, or
// neither.
QStringList TestDatabaseUpdate::scratchDatabases(const QString &database)
{
    QStringList out;
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::exec(q, QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME IN (?, ?)"),
                    {QStringLiteral("backup_") + database, QStringLiteral("update_") + database});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TestDatabaseUpdate::updateKeepsData()
{
    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    // The id is captured before the update, so the rename is checked on the same row afterwards.
    const QString renamed = value(QStringLiteral("SELECT id_document FROM gest_documente WHERE name_document='Redenumit'"));
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString outcome = editor.updateCompanyDatabase(db);
    // The report line names old_only, the table the script does not make, while still reporting
    // success.
    QVERIFY2(outcome.contains(QStringLiteral("actualizata")), qPrintable(outcome));
    QVERIFY2(outcome.contains(QStringLiteral("old_only")), qPrintable(outcome));
    // A successful company update raises no box; its outcome is only the returned line.
    QVERIFY(boxes.isEmpty());

    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_cont WHERE id_centr_row=501")), QStringLiteral("2"));
    // The lines take their document's date.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_cont WHERE id_centr_row=501 "
                                  "AND date_centr_cont='2026-03-05'")),
             QStringLiteral("2"));
    QCOMPARE(value(QStringLiteral("SELECT inchis FROM quorlix_years_months WHERE quorlix_year=2026 AND quorlix_month=2")),
             QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_tva WHERE cont_tva_colectat<>'4427.99'")), QStringLiteral("0"));
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM gest_tva")).toInt() > 0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix_conturi_bancare WHERE "
                                  "numar_cont='RO49AAAA1B31007593840000'")),
             QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("SELECT name_document FROM gest_documente WHERE id_document=") + renamed),
             QStringLiteral("Redenumit"));
    QCOMPARE(value(QStringLiteral("SELECT v FROM old_only")), QStringLiteral("42"));
    QCOMPARE(value(QStringLiteral("SELECT version FROM quorlix_version")), QStringLiteral("2.2.0 beta3"));
    QVERIFY(scratchDatabases(db).isEmpty());
}

// `step` is the error tag the report must contain for the chosen variant.
void TestDatabaseUpdate::failureChangesNothing_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("step");
    QTest::newRow("script fails in 00.02") << "fail02" << "Eroare 7";
    QTest::newRow("a copy fails") << "failcopy" << "Eroare c";
}

void TestDatabaseUpdate::failureChangesNothing()
{
    QFETCH(QString, variant);
    QFETCH(QString, step);
    QFile shipped(qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/data/new_company.sql"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString script = QString::fromUtf8(shipped.readAll());
    if (variant == QLatin1String("fail02")) {
        // "$$00.03" opens the next section. Inserting just after the preceding newline makes the
        // last statement of 00.02 fail. The position must be positive for the edit to land in the
        // script.
        const int at = script.indexOf(QStringLiteral("\n$$00.03"));
        QVERIFY(at > 0);
        script.insert(at + 1, QStringLiteral("INSERT INTO \\i.no_such_table VALUES (1)\n\n"));
    } else {
        // Two accounts of the seeded chart share a name: a unique name fails the copy.
        const QString key = QStringLiteral("UNIQUE KEY value_account (value_account)");
        QVERIFY(script.contains(key));
        // The new key sits beside the existing one on value_account, so the new table accepts the
        // rows up to the duplicate name.
        script.replace(key, key + QStringLiteral(",\n  UNIQUE KEY name_account (name_account)"));
    }
    const QString folder = m_dir.filePath(variant);
    QVERIFY(QDir().mkpath(folder));
    QFile out(folder + QStringLiteral("/new_company.sql"));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(script.toUtf8());
    // Closing flushes the file before the update reads it.
    out.close();

    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    const QMap<QString, QString> before = checksums(db);
    // Guards against an empty listing that would make the final comparison trivial.
    QVERIFY(before.size() > 40);
    qputenv("QUORLIX_DATA_DIR", folder.toLocal8Bit());
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString outcome = editor.updateCompanyDatabase(db);
    qunsetenv("QUORLIX_DATA_DIR");
    QVERIFY2(outcome.contains(QStringLiteral("neschimbata")) && outcome.contains(step), qPrintable(outcome));
    // Unlike success, a failed update raises at least one box.
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(checksums(db), before);
    QVERIFY(scratchDatabases(db).isEmpty());
}

void TestDatabaseUpdate::otherSessionSkips()
{
    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    // An open session with the company as its default database. The update reports "neschimbata"
    // and changes nothing while it exists.
    QSqlDatabase other = QuorlixTest::connect(QStringLiteral("other_session"), db);
    QVERIFY(other.isOpen());
    const QMap<QString, QString> before = checksums(db);
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString outcome = editor.updateCompanyDatabase(db);
    QVERIFY2(outcome.contains(QStringLiteral("neschimbata")), qPrintable(outcome));
    QCOMPARE(checksums(db), before);
    other.close();
}

// The update_session column of the company's catalogue row holds the connection id of the session
// marking the update. 'none' stands for NULL, meaning no update holds the company.
QString TestDatabaseUpdate::mark(const QString &database)
{
    return QuorlixTest::scalar(QuorlixDb::company(),
                               QStringLiteral("SELECT IFNULL(update_session, 'none') FROM quorlix.companies "
                                              "WHERE company_directory = ?"),
                               {database})
        .toString();
}

// Another session writes a partner while the update runs: it stays on the
// company (seen there before the swap), it came and went writing through
// qualified names (its table changed), or it writes in the instant between
// the last check and the swap (the backup that holds the row is kept). The
// partner is never lost and the report never says "actualizata" alone.
void TestDatabaseUpdate::writeDuringUpdate_data()
{
    // `event` is the hook event to act on. `staysOnCompany` decides whether the writer issues USE
    // on the company. `reportedUnchanged` selects which branch of checks applies. `outcome` is the
    // expected report text, with %1 for the company.
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("staysOnCompany");
    QTest::addColumn<bool>("reportedUnchanged");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("session stays on the company") << "copied gest_parteneri" << true << true
                                                  << "a fost folosita de alte sesiuni in timpul actualizarii";
    QTest::newRow("session came and went") << "copied gest_parteneri" << false << true
                                           << "alta sesiune a scris in %1 in timpul actualizarii (tabele: "
                                              "gest_parteneri)";
    QTest::newRow("write just before the swap") << "checked" << false << false
                                                << "ATENTIE: alta sesiune a scris in %1 chiar inaintea schimbului";
}

void TestDatabaseUpdate::writeDuringUpdate()
{
    QFETCH(QString, event);
    QFETCH(bool, staysOnCompany);
    QFETCH(bool, reportedUnchanged);
    QFETCH(QString, outcome);
    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    // Makes the company's version old, so an unchanged result shows as '1.0' below.
    QVERIFY(QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("UPDATE quorlix_version SET version='1.0'")}));
    // Opened before the update, elsewhere than on the company.
    QSqlDatabase writer = QuorlixTest::connect(QStringLiteral("writer"), QStringLiteral("quorlix"));
    QVERIFY(writer.isOpen());
    QString refusal;
    bool written = false;
    // First tries a new login to the marked company; its refusal text is checked later. The writer
    // then inserts a partner through a qualified name. In the "checked" row this happens after the
    // update's last check, so the row lands in the database that becomes the backup.
    QDatabaseEditor::setUpdateHook([&](const QString &e) {
        if (e != event || written)
            return;
        QString error;
        QuorlixDb::open(QStringLiteral("late_login"), db, QuorlixTest::host(), QuorlixTest::port(), QuorlixTest::user(),
                        QuorlixTest::password(), &refusal);
        QStringList statements;
        if (staysOnCompany)
            statements << QStringLiteral("USE `%1`").arg(db);
        statements << QStringLiteral("INSERT INTO `%1`.gest_parteneri (name_partener, cod_fiscal) "
                                     "VALUES ('Partener scris in timpul actualizarii', 'RO777')")
                          .arg(db);
        written = QuorlixTest::execAll(writer, statements, &error);
        QVERIFY2(written, qPrintable(error));
        if (!staysOnCompany)
            writer.close();
    });
    // Clears the static hook on every exit.
    const auto noHook = qScopeGuard([] { QDatabaseEditor::setUpdateHook({}); });
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString line = editor.updateCompanyDatabase(db);
    QVERIFY(written);
    // A login during the update is refused, and the refusal carries the statement that clears the
    // mark.
    QVERIFY2(refusal.contains(QStringLiteral("in curs de actualizare"))
                 && refusal.contains(QuorlixDb::clearUpdateMarkStatement(db)),
             qPrintable(refusal));
    QVERIFY2(line.contains(outcome.arg(db)), qPrintable(line));
    // The mark is cleared whatever the outcome.
    QCOMPARE(mark(db), QStringLiteral("none"));
    const QString partner = QStringLiteral("SELECT COUNT(*) FROM %1.gest_parteneri WHERE cod_fiscal='RO777'");
    if (reportedUnchanged) {
        // "Eroare 6" keeps the old database in place, with the partner and the old version in it.
        // Both working databases are removed.
        QVERIFY2(line.startsWith(db + QStringLiteral(": neschimbata (Eroare 6: ")), qPrintable(line));
        // The old database as it was, the partner in it.
        QCOMPARE(value(partner.arg(QStringLiteral("`%1`").arg(db))), QStringLiteral("1"));
        QCOMPARE(value(QStringLiteral("SELECT version FROM `%1`.quorlix_version").arg(db)), QStringLiteral("1.0"));
        QVERIFY(scratchDatabases(db).isEmpty());
    } else {
        // Updated; the partner waits in the kept backup, which the report names.
        const QString backup = QStringLiteral("backup_") + db;
        // The update went through, but the report names the backup. The backup holds the partner
        // and is the only working database left.
        QVERIFY2(line.startsWith(db + QStringLiteral(": actualizata")) && line.contains(backup), qPrintable(line));
        QCOMPARE(value(partner.arg(backup)), QStringLiteral("1"));
        QCOMPARE(scratchDatabases(db), QStringList{backup});
        // Until it is dealt with, the next update leaves the company alone.
        const QString again = editor.updateCompanyDatabase(db);
        // While that backup exists the next update refuses with "Eroare 4". The test drops the
        // backup itself afterwards.
        QVERIFY2(again.contains(QStringLiteral("neschimbata (Eroare 4")), qPrintable(again));
        QuorlixTest::dropDatabase(backup);
    }
    writer.close();
    // With the mark gone the company opens again.
    QVERIFY(QuorlixTest::connect(QStringLiteral("late_login"), db).isOpen());
    QSqlDatabase::database(QStringLiteral("late_login"), false).close();
}

// A mark whose session is gone was left by a stopped update: the next update
// takes it over and clears it. A live one belongs to an update under way.
void TestDatabaseUpdate::markLeftBehind_data()
{
    // `holderAlive` decides whether the session that wrote the mark is still connected when the
    // update runs.
    QTest::addColumn<bool>("holderAlive");
    QTest::newRow("stopped update") << false;
    QTest::newRow("update under way") << true;
}

void TestDatabaseUpdate::markLeftBehind()
{
    QFETCH(bool, holderAlive);
    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    QSqlDatabase holder = QuorlixTest::connect(QStringLiteral("holder"), QStringLiteral("quorlix"));
    QVERIFY(holder.isOpen());
    // The mark holds the id of a real connection, so the update can tell a live holder from a dead
    // one.
    const QString id = QuorlixTest::scalar(holder, QStringLiteral("SELECT CONNECTION_ID()")).toString();
    QVERIFY(QuorlixTest::execAll(holder, {QStringLiteral("UPDATE quorlix.companies SET update_session = %1 "
                                                         "WHERE company_directory = '%2'")
                                              .arg(id, db)}));
    if (!holderAlive) {
        holder.close();
        // Closing the client does not end the server thread at once. QTRY_COMPARE polls until the
        // id leaves PROCESSLIST, so the mark is truly orphaned.
        QTRY_COMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                         QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                        "WHERE ID = ?"),
                                         {id})
                         .toInt(),
                     0);
    }
    QString refusal;
    // In both rows a marked company refuses logins, and the refusal points to the update action.
    QVERIFY(!QuorlixDb::open(QStringLiteral("late_login"), db, QuorlixTest::host(), QuorlixTest::port(),
                             QuorlixTest::user(), QuorlixTest::password(), &refusal)
                 .isOpen());
    QVERIFY2(refusal.contains(QStringLiteral("Update the selected database")), qPrintable(refusal));

    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString line = editor.updateCompanyDatabase(db);
    // A live holder makes the update back off with "deja in curs" and keep its mark, which the
    // test then clears itself. A dead holder's mark is taken over, and the report mentions "semnul
    // ramas".
    if (holderAlive) {
        QVERIFY2(line.contains(QStringLiteral("neschimbata")) && line.contains(QStringLiteral("deja in curs")),
                 qPrintable(line));
        QCOMPARE(mark(db), id);
        QVERIFY(QuorlixTest::execAll(QuorlixDb::company(), {QuorlixDb::clearUpdateMarkStatement(db)}));
    } else {
        QVERIFY2(line.contains(QStringLiteral("actualizata")) && line.contains(QStringLiteral("semnul ramas")),
                 qPrintable(line));
    }
    QCOMPARE(mark(db), QStringLiteral("none"));
    holder.close();
}

// The backup that cannot be dropped: the update is done and the report says
// which statement removes it.
void TestDatabaseUpdate::backupDropFails()
{
    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    const QString backup = QStringLiteral("backup_") + db;
    // The server's data folder plus the backup's name is where backup_<db> keeps its files.
    const QString folder = value(QStringLiteral("SELECT @@datadir")) + backup;
    // A file the server does not know keeps the database's folder.
    QDatabaseEditor::setUpdateHook([&](const QString &e) {
        if (e == QLatin1String("swapped")) {
            QFile stray(folder + QStringLiteral("/stray.txt"));
            QVERIFY(stray.open(QIODevice::WriteOnly));
        }
    });
    const auto noHook = qScopeGuard([] { QDatabaseEditor::setUpdateHook({}); });
    // The check comes after the hook is set, but the scope guard still clears it on skip.
    if (!QFileInfo(value(QStringLiteral("SELECT @@datadir"))).isWritable())
        QSKIP("the test server's data folder is not writable here");
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString line = editor.updateCompanyDatabase(db);
    // Removing the stray file lets the dropDatabase call below succeed.
    QFile::remove(folder + QStringLiteral("/stray.txt"));
    QVERIFY2(line.startsWith(db + QStringLiteral(": actualizata")), qPrintable(line));
    // The report carries the exact statement to remove the backup, with a backquoted name.
    QVERIFY2(line.contains(QStringLiteral("DROP DATABASE `%1`;").arg(backup)), qPrintable(line));
    QCOMPARE(value(QStringLiteral("SELECT version FROM `%1`.quorlix_version").arg(db)), QStringLiteral("2.2.0 beta3"));
    QCOMPARE(mark(db), QStringLiteral("none"));
    QuorlixTest::dropDatabase(backup);
    QVERIFY(scratchDatabases(db).isEmpty());
}

// A user with the rights of a company (tables may be created there) names a
// table so that it reads as a statement. The administrator's update names it
// in its report, leaves it where it is and runs nothing of it.
void TestDatabaseUpdate::plantedTableName_data()
{
    // Each name closes the backquote early, appends a statement and comments out the rest with #.
    // The third row doubles the backquote instead.
    QTest::addColumn<QString>("table"); // %1: the planting account
    QTest::newRow("grant on everything") << "x`;GRANT ALL ON *.* TO %1 WITH GRANT OPTION;#";
    QTest::newRow("drop a company table") << "y`; DROP TABLE gest_tva;#";
    QTest::newRow("doubled backtick") << "z``;DROP TABLE gest_tva;#";
}

void TestDatabaseUpdate::plantedTableName()
{
    QFETCH(QString, table);
    qunsetenv("QUORLIX_DATA_DIR");
    const QString db = makeCompany();
    QVERIFY(!db.isEmpty());
    QSqlDatabase root = QuorlixDb::company();
    const QString user = QStringLiteral("qpl");
    const QString password = QStringLiteral("Pl4nted");
    // Account literal for user qpl from any host, reused by DROP USER and SHOW GRANTS.
    const QString account = QuorlixAccounts::accountLiteral(root, user, QStringLiteral("%"));
    QSqlQuery(root).exec(QStringLiteral("DROP USER IF EXISTS ") + account);
    // The account is dropped on every exit, as it was before the test.
    const auto dropUser = qScopeGuard(
        [&] { QSqlQuery(QuorlixDb::company()).exec(QStringLiteral("DROP USER IF EXISTS ") + account); });
    QString error;
    QVERIFY2(QuorlixAccounts::createAccount(root, user, QStringLiteral("%"), password, &error), qPrintable(error));
    QVERIFY2(QuorlixAccounts::grantCompany(root, user, QStringLiteral("%"), db, &error), qPrintable(error));
    // The grant lines of the account. Equal lists before and after show the planted GRANT never
    // ran.
    const auto grants = [&]() {
        QStringList out;
        QSqlQuery q(QuorlixDb::company());
        if (q.exec(QStringLiteral("SHOW GRANTS FOR ") + account))
            while (q.next())
                out << q.value(0).toString();
        return out;
    };
    const QStringList before = grants();
    QVERIFY(!before.isEmpty());

    // Only the first row has %1, replaced by the account. QuorlixDb::quoteAnyIdentifier must quote
    // every name, and an empty result fails the test.
    table = table.arg(account);
    const QString quoted = QuorlixDb::quoteAnyIdentifier(table);
    QVERIFY(!quoted.isEmpty());
    {
        // The table is created by the planting account itself, using its company rights and its
        // own connection.
        QSqlDatabase planter = QuorlixDb::open(QStringLiteral("planter"), db, QuorlixTest::host(), QuorlixTest::port(),
                                               user, password, &error);
        QVERIFY2(planter.isOpen(), qPrintable(error));
        QSqlQuery q(planter);
        QVERIFY2(q.exec(QStringLiteral("CREATE TABLE ") + quoted + QStringLiteral(" (v INT)")),
                 qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ") + quoted + QStringLiteral(" VALUES (7)")));
        planter.close();
    }
    // The connection is removed only after its QSqlDatabase and QSqlQuery have gone out of scope
    // with the block, as Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("planter"));

    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    const QString outcome = editor.updateCompanyDatabase(db);
    // The update succeeds and names the planted table in db.quoted form in its report.
    QVERIFY2(outcome.startsWith(db + QStringLiteral(": actualizata")), qPrintable(outcome));
    QVERIFY2(outcome.contains(db + QLatin1Char('.') + quoted), qPrintable(outcome));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(grants(), before);
    // gest_tva still has rows, so neither planted DROP TABLE ran.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM gest_tva")).toInt() > 0);
    // The planted table is carried over with its row 7, like old_only.
    QCOMPARE(value(QStringLiteral("SELECT v FROM ") + quoted), QStringLiteral("7"));
    QCOMPARE(value(QStringLiteral("SELECT v FROM old_only")), QStringLiteral("42"));
    QVERIFY(scratchDatabases(db).isEmpty());
}

QTEST_MAIN(TestDatabaseUpdate)
#include "tst_database_update.moc"
