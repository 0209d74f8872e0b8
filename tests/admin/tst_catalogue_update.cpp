// The update of the catalogue "quorlix": the user tables, the completion
// history and the exchange rates survive it and the definitions are the
// script's; a failing one leaves every catalogue table as it was and asks for
// no restart. It rebuilds the catalogue the other tests share, so it runs alone.
#include "qdatabaseeditor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QAction>
#include <QFile>
#include <QScopeGuard>
#include <functional>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Exact text of the box raised after a successful catalogue update. Tests check that it is present
// or absent by full-text match, so any change to the message must be made here too.
const QString Restart = QStringLiteral("Quorlix updated. The application requires restart");
// The tables whose rows the update carries over.
const QStringList Kept = {QStringLiteral("companies"),   QStringLiteral("users"),
                          QStringLiteral("quorlix_users"), QStringLiteral("gest_users"),
                          QStringLiteral("completer"),   QStringLiteral("quorlix_curs_valutar")};

} // namespace

// Each test builds a QDatabaseEditor, triggers one of its commandActions() and reads the recorded
// message boxes and the catalogue's tables. Index 6 updates the catalogue alone; index 5 also
// reports the registered companies, as the assertions after each trigger show. The editor's update
// hook is static, so every test that sets it clears it again in a scope guard.
class TestCatalogueUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void updateKeepsRows();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void updateAllWithFailingCatalogue();
    void updateAllRestarts();
    void writeDuringUpdate_data();
    void writeDuringUpdate();
    void oldCatalogueGetsUpdateMark();
    void catalogueActionShowsOutcome_data();
    void catalogueActionShowsOutcome();

private:
    QString value(const QString &sql, const QVariantList &values = {});
    QMap<QString, QString> checksums(const QStringList &only = {});
    QStringList scratchDatabases();
    QString variant(const QString &name);
    // Only this test's company stays registered while `run` runs.
    void withOnlyOwnCompany(const std::function<void()> &run);

    // Directory name of the company created in initTestCase. It is the only row withOnlyOwnCompany
    // leaves in quorlix.companies.
    QString m_company;
    // A scratch database that only holds the saved copy of quorlix.companies between the two
    // halves of withOnlyOwnCompany.
    QString m_saveDb;
    // Unique user name cut to at most its last 40 characters. init writes both it and it plus "b".
    // cleanupTestCase deletes by the prefix pattern m_user%, which catches both.
    QString m_user;
    // Date of the exchange-rate row that init writes and cleanupTestCase deletes. Tests read it
    // back by this date.
    QString m_rateDate = QStringLiteral("1999-01-04");
    // Holds one subfolder per failing script variant. Each subfolder is pointed at through
    // QUORLIX_DATA_DIR.
    QTemporaryDir m_dir;
};

// Runs once before all tests. The catalogue must exist before createCompany registers a company in
// it. The company is made current and connected before anything queries it.
void TestCatalogueUpdate::initTestCase()
{
    QuorlixTest::useTestLogin();
    QuorlixTest::clearSettings();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    QVERIFY(m_dir.isValid());
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("cat"), QStringLiteral("Firma Catalog"));
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    // right(40) keeps only the last 40 characters. For a shorter name it returns the whole name.
    m_user = QuorlixTest::uniqueName(QStringLiteral("cu")).right(40);
    m_saveDb = QuorlixTest::createDatabase(QStringLiteral("catsave"));
    QVERIFY(!m_saveDb.isEmpty());
}

// Undoes what init and the tests leave in the shared catalogue. Rows are deleted by user name or
// by date, so rows belonging to others stay.
void TestCatalogueUpdate::cleanupTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    QSqlQuery q(QuorlixDb::company());
    // The LIKE pattern matches both m_user and m_user + "b" in each of the three user tables.
    for (const char *t : {"users", "quorlix_users", "gest_users"})
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.%1 WHERE username LIKE ?").arg(QLatin1String(t)),
                        {m_user + QLatin1Char('%')});
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.completer WHERE username=?"), {m_user});
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"), {m_rateDate});
    // Drops the extra table init created, then resets the version text to '2.2.0 beta3'. That is
    // the value a successful update leaves, as updateKeepsRows checks, so other tests find the
    // catalogue as after an update.
    q.exec(QStringLiteral("DROP TABLE IF EXISTS quorlix.cat_old_only"));
    q.exec(QStringLiteral("DELETE FROM quorlix.quorlix_version"));
    q.exec(QStringLiteral("INSERT INTO quorlix.quorlix_version (version) VALUES ('2.2.0 beta3')"));
    // The company is dropped before the scratch database. The scratch database is dropped only if
    // initTestCase managed to create it.
    QuorlixTestSchema::dropCompany(m_company);
    if (!m_saveDb.isEmpty())
        QuorlixTest::dropDatabase(m_saveDb);
}

// A catalogue holding rows of every kept table, an old version text and a
// table of its own that the script does not know.
void TestCatalogueUpdate::init()
{
    // Without this, a folder set by an earlier test could make the update read a failing script
    // instead of the shipped one.
    qunsetenv("QUORLIX_DATA_DIR");
    QString error;
    // A second user sharing the working date '2026-02-03' with m_user in quorlix_users. The "copy"
    // variant's unique key on data_curenta fails on exactly this pair.
    const QString second = m_user + QStringLiteral("b");
    // REPLACE rather than INSERT lets init run before every test. A row kept by an earlier update
    // is overwritten instead of raising a duplicate-key error. The table cat_old_only is created
    // if missing, then emptied and refilled, so it always holds the single value 42.
    QVERIFY2(QuorlixTest::execAll(
                 QuorlixDb::company(),
                 {QStringLiteral("REPLACE INTO quorlix.users (username) VALUES ('%1'), ('%2')").arg(m_user, second),
                  QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta, calc_dialog_position) "
                                 "VALUES ('%1', '2026-02-03', 7), ('%2', '2026-02-03', 8)")
                      .arg(m_user, second),
                  QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('%1', '2026-02-04')")
                      .arg(m_user),
                  QStringLiteral("REPLACE INTO quorlix.completer (completer_string, username, lineedit) "
                                 "VALUES ('Text catalog', '%1', 's')")
                      .arg(m_user),
                  QStringLiteral("REPLACE INTO quorlix.quorlix_curs_valutar (data_curenta, curs_euro, curs_usd) "
                                 "VALUES ('%1', 4.9750, 4.5125)")
                      .arg(m_rateDate),
                  QStringLiteral("UPDATE quorlix.quorlix_version SET version='1.0 vechi'"),
                  QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.cat_old_only (v INT) ENGINE=InnoDB"),
                  QStringLiteral("DELETE FROM quorlix.cat_old_only"),
                  QStringLiteral("INSERT INTO quorlix.cat_old_only VALUES (42)")},
                 &error),
             qPrintable(error));
}

// Runs after every test, including one that returned early between its qputenv and qunsetenv.
void TestCatalogueUpdate::cleanup() { qunsetenv("QUORLIX_DATA_DIR"); }

// Runs one statement with positional bound values on the company connection and returns its first
// value as text.
QString TestCatalogueUpdate::value(const QString &sql, const QVariantList &values)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values).toString();
}

// Maps each table of schema quorlix to the checksum column of CHECKSUM TABLE. An empty `only`
// takes every table. A name in `only` that does not exist is simply absent from the map, which is
// why updateKeepsRows compares sizes first. Two equal maps mean the same set of tables with the
// same contents.
QMap<QString, QString> TestCatalogueUpdate::checksums(const QStringList &only)
{
    QMap<QString, QString> out;
    QSqlQuery q(QuorlixDb::company());
    QStringList tables;
    QuorlixDb::exec(q, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA='quorlix'"));
    while (q.next())
        if (only.isEmpty() || only.contains(q.value(0).toString()))
            tables << q.value(0).toString();
    // All names are collected before the loop because the same query object q is reused here.
    // Executing CHECKSUM on it discards the listing.
    for (const QString &t : std::as_const(tables)) {
        q.exec(QStringLiteral("CHECKSUM TABLE quorlix.`%1`").arg(t));
        if (q.next())
            out.insert(t, q.value(1).toString());
    }
    return out;
}

// The update's two working databases. An empty result means the update removed both, whether it
// succeeded or failed.
QStringList TestCatalogueUpdate::scratchDatabases()
{
    QStringList out;
    QSqlQuery q(QuorlixDb::company());
    q.exec(QStringLiteral("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA "
                          "WHERE SCHEMA_NAME IN ('update_quorlix', 'backup_quorlix')"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// A folder holding a "new_quorlix.sql" that fails: in the middle of its
// section ("script"), or when the rows are copied ("copy": two users share a
// working date that the new table wants unique).
QString TestCatalogueUpdate::variant(const QString &name)
{
    // Returns an empty string if the shipped script is missing or any step fails. Callers treat
    // empty as a test failure.
    QFile shipped(qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/data/new_quorlix.sql"));
    if (!shipped.open(QIODevice::ReadOnly))
        return QString();
    QString script = QString::fromUtf8(shipped.readAll());
    if (name == QLatin1String("script")) {
        // Finds the newline before the "# Value lists" heading. Inserting at at + 1 puts a
        // statement on a missing table just before that section, so the script fails partway
        // through. Returns empty if the heading is absent.
        const int at = script.indexOf(QStringLiteral("\n# Value lists"));
        if (at < 0)
            return QString();
        script.insert(at + 1, QStringLiteral("INSERT INTO `\\i`.no_such_table VALUES (1)\n\n"));
    } else {
        // Matched as a whole line. A trailing comma is added to it and a unique key on
        // data_curenta follows. With init's two users sharing '2026-02-03', copying their rows
        // into the new table fails.
        const QString column = QStringLiteral("  salar_export_dialog_position INT NOT NULL DEFAULT 0\n");
        if (!script.contains(column))
            return QString();
        script.replace(column, QStringLiteral("  salar_export_dialog_position INT NOT NULL DEFAULT 0,\n"
                                              "  UNIQUE KEY one_date (data_curenta)\n"));
    }
    // The file must be named new_quorlix.sql in this folder, because the update looks for it under
    // QUORLIX_DATA_DIR. The mkpath result is not checked; a failed open returns empty.
    const QString folder = m_dir.filePath(name);
    QDir().mkpath(folder);
    QFile out(folder + QStringLiteral("/new_quorlix.sql"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    out.write(script.toUtf8());
    return folder;
}

// Copies quorlix.companies into m_saveDb, deletes every other company, runs `run`, then puts the
// rows back. INSERT IGNORE skips rows whose keys are still in the table, such as this company's
// own. A failing QVERIFY inside `run` leaves only the lambda, so the restore still runs. A failure
// in the first step returns before `run`.
void TestCatalogueUpdate::withOnlyOwnCompany(const std::function<void()> &run)
{
    QString error;
    const QString saved = m_saveDb + QStringLiteral(".cat_saved_companies");
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(),
                                  {QStringLiteral("DROP TABLE IF EXISTS ") + saved,
                                   QStringLiteral("CREATE TABLE %1 AS SELECT * FROM quorlix.companies").arg(saved),
                                   QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory<>'%1'")
                                       .arg(m_company)},
                                  &error),
             qPrintable(error));
    run();
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(),
                                  {QStringLiteral("INSERT IGNORE INTO quorlix.companies SELECT * FROM ") + saved,
                                   QStringLiteral("DROP TABLE ") + saved},
                                  &error),
             qPrintable(error));
}

// Runs the catalogue action with the shipped script. It then checks that the kept tables are
// identical, column for column, and that the definitions and mifix_catalog come from the script.
void TestCatalogueUpdate::updateKeepsRows()
{
    // An installation made before the whole classification catalogue shipped:
    // a few starter rows in a narrower name column.
    QString error;
    // Leaves mifix_catalog with two rows and a 255-character name column. After the update it must
    // hold 501 rows, none coded '2.1.16.', names longer than 1000 characters, and '3.2.1.' at 4-6
    // instead of 3-5. This shows the table is rebuilt, not carried over.
    QVERIFY2(QuorlixTest::execAll(
                 QuorlixDb::company(),
                 {QStringLiteral("DELETE FROM quorlix.mifix_catalog"),
                  QStringLiteral("ALTER TABLE quorlix.mifix_catalog MODIFY denumire VARCHAR(255) NOT NULL DEFAULT ''"),
                  QStringLiteral("INSERT INTO quorlix.mifix_catalog (cod_clasificare, durata_minima, durata_maxima, "
                                 "denumire) VALUES ('2.1.16.', 8, 12, 'Masini si utilaje'), "
                                 "('3.2.1.', 3, 5, 'Aparatura birotica')")},
                 &error),
             qPrintable(error));
    // The size check proves all six kept tables exist. A missing one would otherwise drop out of
    // both maps and still compare equal.
    const QMap<QString, QString> kept = checksums(Kept);
    QCOMPARE(kept.size(), Kept.size());
    // A shown window stands in for the application. A successful update hides it, as checked
    // below, while a failing one leaves it visible.
    QWidget window;
    window.show();
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    // The trigger runs the whole update before returning, since the checks read its results
    // directly afterwards.
    editor.commandActions().at(6)->trigger();

    // A plain success raises exactly one box, the restart notice, and no separate report.
    QVERIFY2(boxes.count() == 1, qPrintable(boxes.titles().join(QLatin1Char('|'))));
    QCOMPARE(boxes.last().title, QStringLiteral("Update"));
    QCOMPARE(boxes.last().text, Restart);
    QVERIFY(!window.isVisible());
    // Every row of the kept tables, column for column.
    QCOMPARE(checksums(Kept), kept);
    QCOMPARE(value(QStringLiteral("SELECT calc_dialog_position FROM quorlix.quorlix_users WHERE username=?"), {m_user}),
             QStringLiteral("7"));
    QCOMPARE(value(QStringLiteral("SELECT curs_usd FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"),
                   {m_rateDate}),
             QStringLiteral("4.5125"));
    // The definitions are the script's; a table it does not make is left alone.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(version) FROM quorlix.quorlix_version")),
             QStringLiteral("2.2.0 beta3"));
    QCOMPARE(value(QStringLiteral("SELECT v FROM quorlix.cat_old_only")), QStringLiteral("42"));
    // The classification catalogue is the script's, whole names included.
    QCOMPARE(value(QStringLiteral("SELECT concat(COUNT(*),' ',SUM(cod_clasificare='2.1.16.'),' ',"
                                  "MAX(CHAR_LENGTH(denumire))>1000) FROM quorlix.mifix_catalog")),
             QStringLiteral("501 0 1"));
    QCOMPARE(value(QStringLiteral("SELECT concat(durata_minima,'-',durata_maxima) FROM quorlix.mifix_catalog "
                                  "WHERE cod_clasificare='3.2.1.'")),
             QStringLiteral("4-6"));
    // Checks that update_quorlix and backup_quorlix are both gone after the swap.
    QVERIFY(scratchDatabases().isEmpty());
    // The program goes on working on the rebuilt catalogue.
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
}

// Each row names the variant() folder whose script fails.
void TestCatalogueUpdate::failureChangesNothing_data()
{
    QTest::addColumn<QString>("variant");
    QTest::newRow("script fails midway") << "script";
    QTest::newRow("a copy fails") << "copy";
}

void TestCatalogueUpdate::failureChangesNothing()
{
    QFETCH(QString, variant);
    // this-> is needed because QFETCH declared a local QString named variant, which hides the
    // member function.
    const QString folder = this->variant(variant);
    QVERIFY(!folder.isEmpty());
    const QMap<QString, QString> before = checksums();
    // Guards against a failed or empty listing, which would make the later equality check trivial.
    QVERIFY(before.size() > 40);
    QWidget window;
    window.show();
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    // The variant folder is set only around the trigger, so checksums and later tests use the
    // normal setup.
    qputenv("QUORLIX_DATA_DIR", folder.toLocal8Bit());
    editor.commandActions().at(6)->trigger();
    qunsetenv("QUORLIX_DATA_DIR");

    QVERIFY(!boxes.isEmpty());
    QVERIFY2(!boxes.has(QStringLiteral("Update"), Restart), qPrintable(boxes.titles().join(QLatin1Char('|'))));
    // The failure is reported in a box with the line "quorlix: neschimbata", and no restart is
    // asked for.
    QVERIFY(boxes.has(QStringLiteral("Update"), QStringLiteral("quorlix: neschimbata")));
    QVERIFY(window.isVisible());
    // Every catalogue table, not only the kept ones, is byte for byte as before, including tables
    // the script would have replaced.
    QCOMPARE(checksums(), before);
    QCOMPARE(value(QStringLiteral("SELECT version FROM quorlix.quorlix_version")), QStringLiteral("1.0 vechi"));
    QVERIFY(scratchDatabases().isEmpty());
}

// The companies are updated, the catalogue's failure changes it not at all, and
// without its success no restart is asked for.
void TestCatalogueUpdate::updateAllWithFailingCatalogue()
{
    // The script fails in its middle section, so the catalogue half of "update all" fails.
    const QString folder = variant(QStringLiteral("script"));
    QVERIFY(!folder.isEmpty());
    QVERIFY(QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("UPDATE quorlix_version SET version='1.0'")}));
    withOnlyOwnCompany([&] {
        // Taken inside the lambda because withOnlyOwnCompany has already cut quorlix.companies. A
        // checksum taken outside would differ for that table alone.
        const QMap<QString, QString> before = checksums();
        QWidget window;
        window.show();
        QuorlixMessageRecorder boxes;
        QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
        qputenv("QUORLIX_DATA_DIR", folder.toLocal8Bit());
        editor.commandActions().at(5)->trigger();
        qunsetenv("QUORLIX_DATA_DIR");
        QVERIFY(!boxes.has(QStringLiteral("Update"), Restart));
        // The company line reads "actualizata" even though the catalogue line in another box reads
        // "neschimbata". The two outcomes are independent.
        QVERIFY(boxes.has(QStringLiteral("Update"), m_company + QStringLiteral(": actualizata")));
        QVERIFY(boxes.has(QStringLiteral("Update"), QStringLiteral("quorlix: neschimbata")));
        QVERIFY(window.isVisible());
        QCOMPARE(checksums(), before);
        QVERIFY(scratchDatabases().isEmpty());
    });
    QCOMPARE(value(QStringLiteral("SELECT version FROM %1.quorlix_version").arg(m_company)),
             QStringLiteral("2.2.0 beta3"));
}

// Uses the shipped script. With only this company registered, the report has exactly two lines.
void TestCatalogueUpdate::updateAllRestarts()
{
    withOnlyOwnCompany([&] {
        const QMap<QString, QString> kept = checksums(Kept);
        QWidget window;
        window.show();
        QuorlixMessageRecorder boxes;
        QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
        editor.commandActions().at(5)->trigger();
        QVERIFY2(boxes.count() == 2, qPrintable(boxes.titles().join(QLatin1Char('|'))));
        // The report first, each outcome on its line; then the restart notice.
        QCOMPARE(boxes.boxes().at(0).text.split(QLatin1Char('\n')),
                 (QStringList{m_company + QStringLiteral(": actualizata"), QStringLiteral("quorlix: actualizata")}));
        QCOMPARE(boxes.last().text, Restart);
        QVERIFY(!window.isVisible());
        QCOMPARE(checksums(Kept), kept);
        QCOMPARE(value(QStringLiteral("SELECT version FROM quorlix.quorlix_version")), QStringLiteral("2.2.0 beta3"));
    });
}

// An exchange rate written while the catalogue is rebuilt, by a session that
// stays on the catalogue or by one that came and went: the catalogue is left
// as it was, the rate in it, and no restart is asked for.
void TestCatalogueUpdate::writeDuringUpdate_data()
{
    // `stays` decides whether the writing session keeps quorlix as its default database and
    // remains open. `cause` is the text the report must contain.
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("cause");
    QTest::newRow("session stays") << true << "a fost folosita de alte sesiuni in timpul actualizarii";
    QTest::newRow("session came and went") << false << "tabele: quorlix_curs_valutar";
}

void TestCatalogueUpdate::writeDuringUpdate()
{
    QFETCH(bool, stays);
    QFETCH(QString, cause);
    // A date no other row uses, so the inserted rate can be found and deleted by it alone.
    const QString date = QStringLiteral("1999-01-05");
    bool written = false;
    // Fires once, right after the update has copied quorlix_curs_valutar. A rate inserted then is
    // missing from the copy, so the update must notice it and keep the old catalogue. The
    // `written` flag stops a second insert if the event repeats.
    QDatabaseEditor::setUpdateHook([&](const QString &event) {
        if (event != QLatin1String("copied quorlix_curs_valutar") || written)
            return;
        QSqlDatabase writer = QuorlixTest::connect(QStringLiteral("rate_writer"),
                                                   stays ? QStringLiteral("quorlix") : QString());
        QString error;
        written = QuorlixTest::execAll(writer,
                                       {QStringLiteral("INSERT INTO quorlix.quorlix_curs_valutar (data_curenta, "
                                                       "curs_euro, curs_usd) VALUES ('%1', 4.9800, 4.5200)")
                                            .arg(date)},
                                       &error);
        QVERIFY2(written, qPrintable(error));
        // Closing the session leaves no open session to detect, only the changed table. This is
        // the row whose cause names "tabele: quorlix_curs_valutar".
        if (!stays)
            writer.close();
    });
    // Runs on every exit, including a failed QVERIFY. It clears the static hook so later tests run
    // without it, closes the writer and deletes the inserted rate.
    const auto cleanup = qScopeGuard([&] {
        QDatabaseEditor::setUpdateHook({});
        QSqlDatabase::database(QStringLiteral("rate_writer"), false).close();
        QuorlixTest::execAll(QuorlixDb::company(),
                             {QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta='%1'")
                                  .arg(date)});
    });
    const QMap<QString, QString> before = checksums(Kept);
    QWidget window;
    window.show();
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    editor.commandActions().at(6)->trigger();
    QVERIFY(written);
    QVERIFY2(!boxes.has(QStringLiteral("Update"), Restart), qPrintable(boxes.titles().join(QLatin1Char('|'))));
    QCOMPARE(boxes.last().title, QStringLiteral("Update"));
    // The last box must both start with the catalogue's "neschimbata" line and name the cause of
    // the chosen row.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("quorlix: neschimbata"))
                 && boxes.last().text.contains(cause),
             qPrintable(boxes.last().text));
    QVERIFY(window.isVisible());
    // The inserted rate is in the live catalogue, which proves no swap took place and the write
    // was not lost.
    QCOMPARE(value(QStringLiteral("SELECT curs_euro FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"), {date}),
             QStringLiteral("4.9800"));
    QCOMPARE(value(QStringLiteral("SELECT version FROM quorlix.quorlix_version")), QStringLiteral("1.0 vechi"));
    // Every other kept row as it was.
    QMap<QString, QString> after = checksums(Kept);
    after.remove(QStringLiteral("quorlix_curs_valutar"));
    QMap<QString, QString> expected = before;
    expected.remove(QStringLiteral("quorlix_curs_valutar"));
    QCOMPARE(after, expected);
    QVERIFY(scratchDatabases().isEmpty());
}

// A catalogue made before companies carried the update mark: a company is not
// rebuilt until the catalogue update brings the column, companies kept.
void TestCatalogueUpdate::oldCatalogueGetsUpdateMark()
{
    // Directory and name concatenated per company in id order, to compare the registered companies
    // before and after.
    const QString companies = QStringLiteral("SELECT GROUP_CONCAT(company_directory, company_name "
                                             "ORDER BY id_company) FROM quorlix.companies");
    // Removes the column the update mark lives in, as in a catalogue predating it.
    QVERIFY(QuorlixTest::execAll(QuorlixDb::company(),
                                 {QStringLiteral("ALTER TABLE quorlix.companies DROP COLUMN update_session")}));
    const QString registered = value(companies);
    QWidget window;
    window.show();
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    // Without the column, the company update refuses with "Eroare 1" and points to the catalogue
    // update action.
    const QString line = editor.updateCompanyDatabase(m_company);
    QVERIFY2(line.startsWith(m_company + QStringLiteral(": neschimbata (Eroare 1: "))
                 && line.contains(QStringLiteral("Update the quorlix database")),
             qPrintable(line));
    // The catalogue update brings back update_session while keeping every companies row, then asks
    // for the restart.
    editor.commandActions().at(6)->trigger();
    QCOMPARE(boxes.last().text, Restart);
    QCOMPARE(value(companies), registered);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA='quorlix' "
                                  "AND TABLE_NAME='companies' AND COLUMN_NAME='update_session'")),
             QStringLiteral("1"));
    // With the column back, the same company update now succeeds.
    const QString again = editor.updateCompanyDatabase(m_company);
    QVERIFY2(again.startsWith(m_company + QStringLiteral(": actualizata")), qPrintable(again));
}

// The catalogue action tells what is more than a plain success before it
// asks for the restart: a row written in the instant of the swap kept in the
// backup, or a backup that would not go, with the statement that drops it.
void TestCatalogueUpdate::catalogueActionShowsOutcome_data()
{
    // `writes` chooses between writing a row into the backup after the swap and holding a read
    // transaction on it. `told` is the text the first box must contain.
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("told");
    QTest::newRow("row kept in the backup") << true << "pastrate in backup_quorlix";
    QTest::newRow("drop of the backup fails") << false << "stergeti-o cu: DROP DATABASE `backup_quorlix`;";
}

void TestCatalogueUpdate::catalogueActionShowsOutcome()
{
    QFETCH(bool, writes);
    QFETCH(QString, told);
    const QString date = QStringLiteral("1999-01-06");
    // A second session whose actions are run from the hook.
    QSqlDatabase other = QuorlixTest::connect(QStringLiteral("backup_user"));
    QVERIFY(other.isOpen());
    // The drop waits on a reader of the backup no longer than a second.
    QVERIFY(QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("SET SESSION lock_wait_timeout = 1")}));
    bool done = false;
    // Fires at "swapped", when backup_quorlix holds the old catalogue. Inserting a rate there
    // leaves a row only the backup has. The open transaction that reads backup_quorlix.users holds
    // a metadata lock until ROLLBACK, so the update's DROP DATABASE times out.
    QDatabaseEditor::setUpdateHook([&](const QString &event) {
        if (event != QLatin1String("swapped") || done)
            return;
        QString error;
        done = writes ? QuorlixTest::execAll(other,
                                             {QStringLiteral("INSERT INTO backup_quorlix.quorlix_curs_valutar "
                                                             "(data_curenta, curs_euro, curs_usd) VALUES ('%1', 4.99, 4.53)")
                                                  .arg(date)},
                                             &error)
                      : QuorlixTest::execAll(other,
                                             {QStringLiteral("START TRANSACTION"),
                                              QStringLiteral("SELECT COUNT(*) FROM backup_quorlix.users")},
                                             &error);
        QVERIFY2(done, qPrintable(error));
    });
    // ROLLBACK releases the lock, the timeout is restored, and whatever backup_quorlix the update
    // kept is dropped.
    const auto cleanup = qScopeGuard([&] {
        QDatabaseEditor::setUpdateHook({});
        QuorlixTest::execAll(other, {QStringLiteral("ROLLBACK")});
        other.close();
        QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("SET SESSION lock_wait_timeout = DEFAULT"),
                                                    QStringLiteral("DROP DATABASE IF EXISTS backup_quorlix")});
    });
    QWidget window;
    window.show();
    QuorlixMessageRecorder boxes;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    editor.commandActions().at(6)->trigger();
    QVERIFY(done);
    // Two boxes: first the report, which starts "quorlix: actualizata; " and adds the outcome,
    // then the restart notice.
    QVERIFY2(boxes.count() == 2, qPrintable(boxes.titles().join(QLatin1Char('|'))));
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Update"));
    QVERIFY2(boxes.boxes().at(0).text.startsWith(QStringLiteral("quorlix: actualizata; "))
                 && boxes.boxes().at(0).text.contains(told),
             qPrintable(boxes.boxes().at(0).text));
    QCOMPARE(boxes.last().text, Restart);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestCatalogueUpdate)
#include "tst_catalogue_update.moc"
