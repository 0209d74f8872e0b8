// An installation of the previous release under the new program: told plainly
// before the update, brought up to date by one "Update all databases", its
// old documents cancelled by exactly what they posted; and a server restart
// that the running program rides out.
#include "app_fixture.h"
#include "qdatabaseeditor.h"
#include "qlogindialog.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_hostware.h"
#include "quorlix_messages.h"
#include "quorlix_schema_check.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"
#include "../stock/stock_receipts.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString CompanyName = QStringLiteral("Firma Veche SRL");
// The exact text of the second "Update" box after a successful update of all databases; tests
// compare it whole or look for it by title and text.
const QString Restart = QStringLiteral("Quorlix updated. The application requires restart");

// Results come back as text, with columns joined by | and rows by ;, as the expected strings such
// as "8.500|55.14" and "39.44;11.11" show.
QString rows(const QString &sql, const QVariantList &values = {}) { return StockReceipts::rows(sql, values); }

bool exec(const QString &sql, const QVariantList &values = {}) { return StockReceipts::run(sql, values); }

// Each stock account appears as account|figure/figure. The tests expect the two figures to differ
// by 0.01 on the old books and to be equal once the books agree.
QString stockAccounts() { return StockReceipts::stockAccounts(); }

// Positions whose value is not the sum of their batches' values.
QString positionsOffTheirBatches()
{
    // A batch's value is ROUND(cantitate*pret_intrare, 2)+ajustare, summed over both batch tables
    // through UNION ALL. IFNULL makes a position with no batches sum to 0. An empty result
    // therefore means every position equals its batches.
    return rows(QStringLiteral(
        "SELECT s.id_stoc FROM gest_stoc s WHERE s.valoare_intrare <> (SELECT IFNULL(SUM(ROUND(cantitate*pret_intrare, 2)"
        "+ajustare), 0) FROM (SELECT id_stoc, cantitate, pret_intrare, ajustare FROM gest_stoc_lfifo UNION ALL "
        "SELECT id_stoc, cantitate, pret_intrare, ajustare FROM gest_stoc_pret) b WHERE b.id_stoc=s.id_stoc)"));
}

QString tablesState()
{
    // CHECKSUM TABLE over ten tables, joined by newlines. Two equal snapshots show none of those
    // tables changed, which is how the tests prove that a refused action wrote nothing.
    QStringList parts;
    for (const char *table : {"gest_arhiva_doc", "gest_arhiva_row", "gest_arhiva_desc", "gest_stoc", "gest_stoc_lfifo",
                              "gest_stoc_pret", "quorlix_centr_row", "quorlix_centr_cont", "gest_intrari", "gest_iesiri"})
        parts << rows(QStringLiteral("CHECKSUM TABLE %1").arg(QLatin1String(table)));
    return parts.join(QLatin1Char('\n'));
}

bool addIssueLine(int store, int group, int article, int stoc, int batch, const QString &quantity)
{
    // The issue line has sale price 10 and 21% VAT. The server computes the VAT as
    // ROUND(quantity*10*21/100, 2), so quantity is bound twice: 0.5 gives 1.05.
    return exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, "
                               "id_codbara, cantitate, pret_intrare, pret_vanzare, pret_euro, pret_vanzare_cu_tva, "
                               "procent_tva, valoare_tva, tip_iesire) VALUES (?, ?, ?, ?, ?, ?, 0, ?, 0, 10, 0, 0, 21, "
                               "ROUND(?*10*21/100, 2), 0)"),
                {g_userName, store, group, article, stoc, batch, quantity, quantity});
}

bool cancelIssue(int document, QString *error)
{
    // Runs script anulare.sql of module 02 with the document number as its argument. runScript
    // reports failure as true. Any box shown also counts as failure, and its text goes back
    // through error, so success needs no failure flag and no box.
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    const bool failed = runner.runScript(QStringLiteral("02"), QStringLiteral("anulare.sql"), QString::number(document));
    if (!boxes.isEmpty())
        *error = boxes.last().text;
    return !failed && boxes.isEmpty();
}

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toldPlainlyAtLogin_data();
    void toldPlainlyAtLogin();
    void toldPlainlyAtValidation_data();
    void toldPlainlyAtValidation();
    void toldPlainlyInOtherWindows();
    void currentCompanyKeepsTheServersText();
    void oneUpdateAllBringsEverythingUpToDate();
    void oldCatalogueFailingLeavesCompanies();
    void validationAfterServerRestart();

private:
    // The previous release's catalogue and company, with its documents.
    void makePreviousRelease();
    // The editor is built first and the recorder is cleared afterwards, so only boxes raised by
    // the updateAll slot, called through the meta-object system, are kept.
    void updateAll(QuorlixMessageRecorder &boxes);
    QSqlDatabase admin() { return AppFixture::admin(); }

    QString m_company;
    QString m_user;
};

void TestUpgrade::initTestCase()
{
    QuorlixTest::startProgramTests();
    // Keeps the last 30 characters of a unique name for the plain database user created by the
    // login test.
    m_user = QuorlixTest::uniqueName(QStringLiteral("vanz")).right(30);
}

void TestUpgrade::init()
{
    // Each test function starts from a freshly made previous-release company, so the tests that
    // update it do not affect the others.
    QuorlixTest::useTestLogin();
    makePreviousRelease();
}

void TestUpgrade::cleanup()
{
    // The company's named connection is fetched without being opened and closed before its
    // database is dropped. The plain user is dropped whether or not the login row created it.
    if (QSqlDatabase::contains(m_company))
        QSqlDatabase::database(m_company, false).close();
    QuorlixTest::execAll(admin(), {QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(m_user)});
    QuorlixTest::dropDatabase(m_company);
    // The catalogue the other program tests make for themselves.
    QVERIFY(AppFixture::createCatalogue());
}

void TestUpgrade::makePreviousRelease()
{
    QVERIFY(AppFixture::createCatalogue());
    m_company = AppFixture::createCompany(QStringLiteral("upg"), CompanyName);
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    g_userName = QuorlixTest::user();
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    // The fixture is split into statements by hand. Lines starting with -- are skipped, and lines
    // accumulate until one ends in ;. That statement is then trimmed and its final ; dropped. A ;
    // in the middle of a line does not end a statement.
    QFile file(qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/tests/admin/fixtures/previous_release.sql"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QStringList statements;
    QString statement;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            statements << statement.trimmed().chopped(1);
            statement.clear();
        }
    }
    QString error;
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), statements, &error), qPrintable(error));
    // INSERT IGNORE leaves an existing gest_detalii row for the user as it is.
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO gest_detalii (username) VALUES (?)"), {g_userName}));
    // Ten company columns and one catalogue column missing confirm that the fixture really is the
    // previous release before any test relies on it.
    QCOMPARE(QuorlixDb::missingCompanyColumns(QuorlixDb::company(), m_company).size(), 10);
    QCOMPARE(QuorlixDb::missingCatalogueColumns(QuorlixDb::company()),
             QStringList{QStringLiteral("companies.update_session")});
}

void TestUpgrade::updateAll(QuorlixMessageRecorder &boxes)
{
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    boxes.clear();
    QMetaObject::invokeMethod(&editor, "updateAll");
}

void TestUpgrade::toldPlainlyAtLogin_data()
{
    QTest::addColumn<bool>("root");
    QTest::newRow("a user is kept out") << false;
    QTest::newRow("the administrator comes in to update") << true;
}

void TestUpgrade::toldPlainlyAtLogin()
{
    QFETCH(bool, root);
    // The plain user gets every right on the company, read access to the catalogue, and write
    // access only to the three user tables.
    const QString user = root ? QuorlixTest::user() : m_user;
    const QString password = root ? QuorlixTest::password() : QStringLiteral("Pw-upg-1");
    if (!root)
        QVERIFY(QuorlixTest::execAll(admin(), {
            QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(m_user),
            QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(m_user, password),
            QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'%'").arg(m_company, m_user),
            QStringLiteral("GRANT SELECT ON quorlix.* TO '%1'@'%'").arg(m_user),
            QStringLiteral("GRANT INSERT, UPDATE ON quorlix.users TO '%1'@'%'").arg(m_user),
            QStringLiteral("GRANT INSERT, UPDATE ON quorlix.quorlix_users TO '%1'@'%'").arg(m_user),
            QStringLiteral("GRANT INSERT, UPDATE ON quorlix.gest_users TO '%1'@'%'").arg(m_user)}));
    QuorlixTest::clearSettings();
    QuorlixMessageRecorder boxes;
    QLoginDialog dialog(QStringLiteral("Login"));
    dialog.userField()->setText(user);
    dialog.passwordField()->setText(password);
    dialog.hostField()->setText(QuorlixTest::host());
    dialog.portField()->setText(QString::number(QuorlixTest::port()));
    // The first call fills the company list, which must hold just the one company. Its boxes are
    // cleared, so only the second call's boxes are checked.
    dialog.login();
    QCOMPARE(dialog.companyList()->count(), 1);
    boxes.clear();
    dialog.login();
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Actualizare necesara")});
    const QString text = boxes.last().text;
    // The company is named once, though its name begins with "Firma".
    QVERIFY2(text.contains(CompanyName) && text.contains(m_company) && text.contains(QStringLiteral("Update all databases"))
                 && text.contains(QStringLiteral("root")) && !text.contains(QStringLiteral("Unknown column"))
                 && !text.contains(QStringLiteral("Firma Firma")),
             qPrintable(text));
    // A plain user gets a critical box and a rejected dialog. root gets a box of another kind and
    // the dialog is accepted, so the update can still be run.
    QCOMPARE(boxes.last().kind == QuorlixMessage::Critical, !root);
    QCOMPARE(dialog.result(), int(root ? QDialog::Accepted : QDialog::Rejected));
}

void TestUpgrade::toldPlainlyAtValidation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("receipt") << "receipt";
    QTest::newRow("FIFO issue") << "issue";
    QTest::newRow("cancel of an issue") << "cancel";
}

void TestUpgrade::toldPlainlyAtValidation()
{
    QFETCH(QString, kind);
    // A receipt line and a 0.5 issue line are pending on working date 2026-03-20. Whichever script
    // runs must refuse before writing any of them.
    QVERIFY(StockReceipts::setWorkingDate(g_userName, QDate(2026, 3, 20)));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_intrari (username, id_store, id_group, id_articol, cantitate, "
                                "pret_intrare, procent_tva) VALUES (?, 2, 12, 101, 1, 5, 21)"),
                 {g_userName}));
    QVERIFY(addIssueLine(2, 12, 101, 1, 0, QStringLiteral("0.5")));
    const QString before = tablesState();
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    QGestPrelucrari runner;
    bool failed = false;
    // The receipt and issue scripts get "." as their argument, and the cancel script gets document
    // 3.
    if (kind == QLatin1String("receipt"))
        failed = runner.runScript(QStringLiteral("11"), QStringLiteral("validint.sql"), QStringLiteral("."));
    else if (kind == QLatin1String("issue"))
        failed = runner.runScript(QStringLiteral("21"), QStringLiteral("validies.sql"), QStringLiteral("."));
    else
        failed = runner.runScript(QStringLiteral("02"), QStringLiteral("anulare.sql"), QStringLiteral("3"));
    QVERIFY(failed);
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Actualizare necesara")});
    const QString text = boxes.last().text;
    QVERIFY2(text.contains(CompanyName) && text.contains(QStringLiteral("Update all databases"))
                 && !text.contains(QStringLiteral("Unknown column")),
             qPrintable(text));
    // Equal checksums show the refusal left all ten tables as they were.
    QCOMPARE(tablesState(), before);
}

// The Hostware posting, and any window whose query meets a column the old
// tables lack, tell the same plain text and write nothing.
void TestUpgrade::toldPlainlyInOtherWindows()
{
    auto plain = [](const QString &text) {
        return text.contains(CompanyName) && text.contains(QStringLiteral("Update all databases"))
               && !text.contains(QStringLiteral("Unknown column"));
    };
    const QString before = tablesState();
    QStringList unmapped;
    QuorlixHostware::Failure failure;
    // Posting fails, and its failure text carries the plain update message rather than the
    // server's error.
    QVERIFY(!QuorlixHostware::post(QuorlixDb::company(), &unmapped, &failure));
    QVERIFY2(plain(failure.text()), qPrintable(failure.text()));

    QuorlixMessageRecorder boxes;
    QSqlQuery q(QuorlixDb::company());
    // On the old tables this query fails with exactly one box carrying the plain text, and the
    // checksums stay unchanged.
    QVERIFY(!QuorlixDb::execReport(q, QStringLiteral("SELECT id_stoc_pret, ROUND(cantitate*pret_intrare,2)+ajustare "
                                                     "FROM gest_stoc_pret")));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(plain(boxes.last().text), qPrintable(boxes.last().text));
    QCOMPARE(tablesState(), before);
}

// Once up to date, a column a script or query misspells is the fault it is:
// the server's own text, not the update text.
void TestUpgrade::currentCompanyKeepsTheServersText()
{
    QuorlixMessageRecorder boxes;
    updateAll(boxes);
    // After the update, schemaNeedsUpdate is false, so a failing query must show the server's own
    // error instead of the update text.
    QVERIFY(!QuorlixDb::schemaNeedsUpdate(QuorlixDb::company(), m_company));
    boxes.clear();
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(!QuorlixDb::execReport(q, QStringLiteral("SELECT cantitatea FROM gest_stoc")));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("Unknown column 'cantitatea'"))
                 && !boxes.last().text.contains(QStringLiteral("Update all databases")),
             qPrintable(boxes.last().text));
}

void TestUpgrade::oneUpdateAllBringsEverythingUpToDate()
{
    // Before: the previous release's books, a ban off on each stock account.
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|19.89/19.90;371.11|74.59/74.60"));
    QuorlixMessageRecorder boxes;
    updateAll(boxes);
    // Two boxes, both titled Update: the report first, then the restart notice.
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Update"), QStringLiteral("Update")}));
    const QString report = boxes.boxes().at(0).text;
    QVERIFY2(report.contains(QStringLiteral("quorlix: actualizata")), qPrintable(report));
    QVERIFY2(report.contains(m_company + QStringLiteral(": actualizata")), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("neschimbata")), qPrintable(report));
    // The positions the previous release kept off their batches are told.
    QVERIFY2(report.contains(QStringLiteral("2 pozitii de stoc")) && report.contains(QStringLiteral("0.02")),
             qPrintable(report));
    QCOMPARE(boxes.boxes().at(1).text, Restart);
    QCOMPARE(QuorlixDb::missingCatalogueColumns(QuorlixDb::company()), QStringList());
    QCOMPARE(QuorlixDb::missingCompanyColumns(QuorlixDb::company(), m_company), QStringList());
    QVERIFY(!QuorlixDb::schemaNeedsUpdate(QuorlixDb::company(), m_company));
    // update_session is NULL after the update; IFNULL turns it into 'none' so the text comparison
    // can see it.
    QCOMPARE(rows(QStringLiteral("SELECT company_name, IFNULL(update_session, 'none') FROM quorlix.companies")),
             CompanyName + QStringLiteral("|none"));

    // Each position is its batches; each stock account its ledger.
    QCOMPARE(positionsOffTheirBatches(), QString());
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|19.90/19.90;371.11|74.60/74.60"));
    // The old pieces and rows carry what their entries posted.
    QCOMPARE(rows(QStringLiteral("SELECT SUM(valoare) FROM gest_arhiva_desc WHERE id_arhiva_doc=3")),
             QStringLiteral("39.44"));
    QCOMPARE(rows(QStringLiteral("SELECT valoare_intrare FROM gest_arhiva_row WHERE id_arhiva_doc IN (3, 5) "
                                 "ORDER BY id_arhiva_row")),
             QStringLiteral("39.44;11.11"));
    // Emptied batches keep no value.
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo WHERE cantitate=0 AND ajustare<>0")),
             QStringLiteral("0"));

    // The newest "IS" batch id was given before (then cancelled): never again.
    QString error;
    // A receipt of 2 at 4.00 adds 8.00 to 371.01, so 19.90 becomes 27.90 in both figures. The new
    // batch takes id 4, skipping 3.
    QVERIFY2(StockReceipts::receive(g_userName, QDate(2026, 3, 20),
                                    {{4, 10, 102, 0, QStringLiteral("2"), QStringLiteral("4.00"), QString(), QString()}},
                                    &error),
             qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT GROUP_CONCAT(id_stoc_pret ORDER BY id_stoc_pret) FROM gest_stoc_pret")),
             QStringLiteral("1,2,4"));
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|27.90/27.90;371.11|74.60/74.60"));

    // The old issues cancel by exactly what their entries posted.
    QVERIFY2(cancelIssue(3, &error), qPrintable(error));
    QCOMPARE(rows(QStringLiteral("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=1")),
             QStringLiteral("8.500|55.14"));
    QVERIFY2(cancelIssue(5, &error), qPrintable(error));
    // Cancelling documents 3 and 5 returns exactly the archive values checked above: 371.11 grows
    // by 39.44, from 74.60 to 114.04, and 371.01 by 11.11, from 27.90 to 39.01.
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|39.01/39.01;371.11|114.04/114.04"));
    QCOMPARE(positionsOffTheirBatches(), QString());

    // Everything sold: no value stays without stock, in stock or in the books.
    QVERIFY(addIssueLine(2, 12, 101, 1, 0, QStringLiteral("8.5")));
    QVERIFY(addIssueLine(2, 12, 103, 2, 0, QStringLiteral("3")));
    QVERIFY(StockReceipts::issueInvoice(g_userName, QStringLiteral("Client Alfa SRL"), QStringLiteral("F-2")) > 0);
    QCOMPARE(rows(QStringLiteral("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc IN (1, 2)")),
             QStringLiteral("0.000|0.00;0.000|0.00"));
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|39.01/39.01;371.11|0.00/0.00"));

    // Updated again, a company of this release keeps every figure as it is.
    const QString state = tablesState();
    boxes.clear();
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    // Updating a company that is already current reports it as updated, reports no stock
    // positions, and leaves every checksum as it was.
    const QString line = editor.updateCompanyDatabase(m_company);
    QVERIFY2(line.startsWith(m_company + QStringLiteral(": actualizata"))
                 && !line.contains(QStringLiteral("pozitii de stoc")),
             qPrintable(line));
    QCOMPARE(tablesState(), state);
}

// The old catalogue goes first; when it cannot be updated the companies are
// left as they are (they could not be marked) and no restart is asked for.
void TestUpgrade::oldCatalogueFailingLeavesCompanies()
{
    // A copy of the shipped catalogue script gets a statement on a table that does not exist,
    // inserted just before the line starting "# Value lists". QUORLIX_DATA_DIR then points the
    // update at the folder holding the copy.
    QFile shipped(qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/data/new_quorlix.sql"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QString script = QString::fromUtf8(shipped.readAll());
    const int at = script.indexOf(QStringLiteral("\n# Value lists"));
    QVERIFY(at > 0);
    script.insert(at + 1, QStringLiteral("INSERT INTO `\\i`.no_such_table VALUES (1)\n\n"));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile broken(folder.filePath(QStringLiteral("new_quorlix.sql")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(script.toUtf8());
    broken.close();
    const QString before = tablesState();
    QuorlixMessageRecorder boxes;
    qputenv("QUORLIX_DATA_DIR", folder.path().toLocal8Bit());
    updateAll(boxes);
    // The variable is removed right after the update, so later code reads the shipped data again.
    qunsetenv("QUORLIX_DATA_DIR");
    QVERIFY2(!boxes.has(QStringLiteral("Update"), Restart), qPrintable(boxes.titles().join(QLatin1Char('|'))));
    QVERIFY(boxes.has(QStringLiteral("Update"), QStringLiteral("quorlix: neschimbata")));
    QVERIFY(boxes.has(QStringLiteral("Update"), m_company + QStringLiteral(": neschimbata (catalogul quorlix")));
    QCOMPARE(tablesState(), before);
    // The company still lacks its ten columns: it was not touched once the catalogue failed.
    QCOMPARE(QuorlixDb::missingCompanyColumns(QuorlixDb::company(), m_company).size(), 10);
}

// The server goes down and comes back (a crash, a reboot): the next
// validation opens the company connection again, with the same login.
void TestUpgrade::validationAfterServerRestart()
{
    QuorlixMessageRecorder boxes;
    updateAll(boxes);
    QCOMPARE(boxes.boxes().at(1).text, Restart);

    const QString script = qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/scripts/quorlix-db.sh");
    const QString dir = QFileInfo(qEnvironmentVariable("QUORLIX_TEST_DB_PORT_FILE")).absolutePath();
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    // The password reaches the script through a file readable only by its owner, written into a
    // temporary folder that is removed when temp goes out of scope.
    QFile pw(temp.filePath(QStringLiteral("pw")));
    QVERIFY(pw.open(QIODevice::WriteOnly));
    pw.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    pw.write(QuorlixTest::password().toUtf8());
    pw.close();
    const QString port = QString::number(QuorlixTest::port());
    // Runs the database script under bash with merged output and waits up to 120 seconds. Success
    // means a normal exit with code 0; otherwise the output is logged as a warning.
    const auto server = [&](const QStringList &arguments) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("bash"), QStringList{script} + arguments);
        const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning("%s", p.readAll().constData());
        return ok;
    };
    QVERIFY(server({QStringLiteral("stop"), dir}));
    QVERIFY(server({QStringLiteral("start"), dir, port, pw.fileName()}));
    // The server must come back on the same port the program's connection uses.
    QCOMPARE(QString::number(QuorlixTest::port()), port);

    QString error;
    boxes.clear();
    // A receipt of 1 at 5.00 after the restart must pass without any box; it adds 5.00 to 371.11,
    // from 74.60 to 79.60.
    QVERIFY2(StockReceipts::receive(g_userName, QDate(2026, 3, 21),
                                    {{2, 12, 101, 0, QStringLiteral("1"), QStringLiteral("5.00"), QString(), QString()}},
                                    &error),
             qPrintable(error));
    QCOMPARE(boxes.titles(), QStringList());
    // The session is the program's again: its settings and its company.
    QCOMPARE(rows(QStringLiteral("SELECT @@SESSION.sql_mode, DATABASE()")),
             QStringLiteral("NO_ENGINE_SUBSTITUTION|") + m_company);
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|19.90/19.90;371.11|79.60/79.60"));
}

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
