/*
 * Tests QLoginDialog against the tests' own server. initTestCase builds the catalogue, two
 * companies (Beta first, then Alfa), and a user who may use only Alfa and may write root-style
 * rows into three catalogue user tables. init and cleanup reset settings, login globals, the
 * keyring backend and the box recorder around every test, rebuild the catalogue if a test dropped
 * it, and check that the dialog left no named connection behind. The usual flow is makeDialog, a
 * first login() that fills the company list and stays Rejected, a second that accepts, then
 * applyLogin(), which moves g_currentDatabase to the chosen company.
 */
#include "app_fixture.h"
#include "qlogindialog.h"
#include "qquorlixlineedit.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_keyring.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"
#include "quorlix_update_mark.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <memory>

class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStart();
    void createButtonOnlyForRoot_data();
    void createButtonOnlyForRoot();
    void wrongPassword();
    void missingCatalogue();
    void createCompany_data();
    void createCompany();
    void createCompanyOnEmptyServer_data();
    void createCompanyOnEmptyServer();
    void grantedUserSeesGrantedCompanies();
    void loginRefusedWithoutUserRows();
    void rowsCreatedOnce();
    void listRebuiltForAnotherUser();
    void applyLogin_data();
    void applyLogin();
    void savedPasswordGoesToKeyring();
    void noKeyringToldOnce();
    void unreadableSavedPasswordTold();
    void savedLoginFillsList();
    void companyBeingUpdatedRefused();
    void staleMarkClearedForRoot_data();
    void staleMarkClearedForRoot();

private:
    // Fills the four fields with the test server's address but does not log in; the list stays
    // empty until login() runs.
    std::unique_ptr<QLoginDialog> makeDialog(const QString &user, const QString &password);
    // Item texts in list order, so every comparison also checks order: Alfa SRL comes before Beta
    // SRL though Beta was created first.
    QStringList companies(QLoginDialog *dialog);
    void restoreCatalogue();
    static void answerCompanyForm(QuorlixUiRecorder &ui, const QString &database, const QString &company);
    bool catalogueExists();
    QSqlDatabase admin() { return AppFixture::admin(); }

    // Database names from uniqueName, fixed for the whole run; restoreCatalogue registers them
    // again under their company names.
    QString m_alfa;
    QString m_beta;
    // Unique per run and granted rights on m_alfa only, which is why this user's list shows just
    // Alfa SRL.
    QString m_user;
    // The quote is written doubled inside the CREATE USER in initTestCase; the two must change
    // together.
    const QString m_userPassword = QStringLiteral("Pw-1'x");
    // Made anew in init and reset in cleanup, so each test sees only its own boxes.
    std::unique_ptr<QuorlixMessageRecorder> m_boxes;
};

void TestLogin::initTestCase()
{
    QuorlixTest::useTestLogin();
    QuorlixMessageRecorder boxes;
    QVERIFY(AppFixture::createCatalogue());
    m_beta = AppFixture::createCompany(QStringLiteral("lgb"), QStringLiteral("Beta SRL"));
    m_alfa = AppFixture::createCompany(QStringLiteral("lga"), QStringLiteral("Alfa SRL"));
    QVERIFY(!m_alfa.isEmpty() && !m_beta.isEmpty());
    // A user granted one company and what the login needs of the catalogue.
    m_user = QuorlixTest::uniqueName(QStringLiteral("ana"));
    // ALL on Alfa's database, SELECT on the whole catalogue, and INSERT and UPDATE on the three
    // tables where the login writes the user's rows; rowsCreatedOnce shows those writes.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(m_user),
        QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY 'Pw-1''x'").arg(m_user),
        QStringLiteral("GRANT ALL ON `%1`.* TO '%2'@'%'").arg(m_alfa, m_user),
        QStringLiteral("GRANT SELECT ON quorlix.* TO '%1'@'%'").arg(m_user),
        QStringLiteral("GRANT INSERT, UPDATE ON quorlix.users TO '%1'@'%'").arg(m_user),
        QStringLiteral("GRANT INSERT, UPDATE ON quorlix.quorlix_users TO '%1'@'%'").arg(m_user),
        QStringLiteral("GRANT INSERT, UPDATE ON quorlix.gest_users TO '%1'@'%'").arg(m_user)}));
    QCOMPARE(boxes.titles(), QStringList());
}

void TestLogin::init()
{
    // Cleared settings make every test a first start unless it writes settings itself.
    QuorlixTest::clearSettings();
    QuorlixTest::useTestLogin();
    // applyLogin tests compare against this value when the switch is refused.
    g_currentDatabase = QStringLiteral("quorlix");
    // An empty backend by default; keyring tests install their own fakes, and cleanup resets them.
    QuorlixKeyring::setBackend({});
    m_boxes = std::make_unique<QuorlixMessageRecorder>();
}

void TestLogin::cleanup()
{
    // Dropping the recorder first keeps boxes from the restore below out of any test's record.
    m_boxes.reset();
    // A test that dropped the catalogue and failed leaves it for the next.
    if (!catalogueExists())
        restoreCatalogue();
    QuorlixKeyring::setBackend({});
    // Every connection of the login is temporary.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("quorlix")));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("companies")));
}

std::unique_ptr<QLoginDialog> TestLogin::makeDialog(const QString &user, const QString &password)
{
    auto dialog = std::make_unique<QLoginDialog>(QStringLiteral("Login"));
    dialog->userField()->setText(user);
    dialog->passwordField()->setText(password);
    dialog->hostField()->setText(QuorlixTest::host());
    dialog->portField()->setText(QString::number(QuorlixTest::port()));
    return dialog;
}

QStringList TestLogin::companies(QLoginDialog *dialog)
{
    QStringList names;
    for (int i = 0; i < dialog->companyList()->count(); ++i)
        names << dialog->companyList()->itemText(i);
    return names;
}

// Back to the catalogue the other tests use.
void TestLogin::restoreCatalogue()
{
    // QVERIFY in a void helper returns only from the helper, so a failed restore is reported but
    // the calling test continues.
    QVERIFY(AppFixture::createCatalogue());
    // createCatalogue makes an empty catalogue, so both companies must be registered again for the
    // lists the other tests expect.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("INSERT INTO quorlix.companies (company_name, company_directory) VALUES ('Alfa SRL', '%1'), "
                       "('Beta SRL', '%2')").arg(m_alfa, m_beta)}));
}

// The new-company form filled with these names and confirmed.
void TestLogin::answerCompanyForm(QuorlixUiRecorder &ui, const QString &database, const QString &company)
{
    // Fields are found by object name, and the form's verifyQuorlixInputLines slot is invoked by
    // name; renaming either breaks the answer. The returned result reflects whatever that slot did
    // with the form.
    ui.answerDialog([database, company](QDialog *form) {
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("databaseName"))->setText(database);
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("companyName"))->setText(company);
        QMetaObject::invokeMethod(form, "verifyQuorlixInputLines");
        return form->result();
    });
}

bool TestLogin::catalogueExists()
{
    // Asks information_schema instead of opening the catalogue, so it works while the catalogue is
    // dropped.
    return QuorlixTest::scalar(admin(), QStringLiteral("SELECT count(*) FROM information_schema.schemata "
                                                       "WHERE schema_name='quorlix'")).toInt() > 0;
}

void TestLogin::firstStart()
{
    // With cleared settings, every field is empty except the port, which reads 0; the create tool
    // stays disabled because the user field is empty.
    QLoginDialog dialog(QStringLiteral("Login"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("qtQuorlix 2.2.0 - Login"));
    QCOMPARE(dialog.userField()->text(), QString());
    QCOMPARE(dialog.passwordField()->text(), QString());
    QCOMPARE(dialog.hostField()->text(), QString());
    QCOMPARE(dialog.portField()->text(), QStringLiteral("0"));
    QVERIFY(dialog.details()->isHidden());
    QVERIFY(!dialog.createDatabaseTool()->isEnabled());
    QCOMPARE(dialog.companyList()->count(), 0);
    // Constructing the dialog writes newlogin as true into the program's settings.
    QCOMPARE(QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).value(QStringLiteral("newlogin")),
             QVariant(true));
    QCOMPARE(m_boxes->titles(), QStringList());
    // The port field takes every real port and nothing beyond.
    int pos = 0;
    QString port = QStringLiteral("65535");
    QCOMPARE(dialog.portField()->validator()->validate(port, pos), QValidator::Acceptable);
    port = QStringLiteral("3307");
    QCOMPARE(dialog.portField()->validator()->validate(port, pos), QValidator::Acceptable);
    port = QStringLiteral("65536");
    QVERIFY(dialog.portField()->validator()->validate(port, pos) != QValidator::Acceptable);
}

void TestLogin::createButtonOnlyForRoot_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("enabled");
    // Only the exact text root enables the tool: a capital letter or a trailing blank does not
    // match.
    QTest::newRow("root") << "root" << true;
    QTest::newRow("Root") << "Root" << false;
    QTest::newRow("trailing blank") << "root " << false;
    QTest::newRow("other") << "ana" << false;
}

void TestLogin::createButtonOnlyForRoot()
{
    QFETCH(QString, user);
    QFETCH(bool, enabled);
    QLoginDialog dialog(QStringLiteral("Login"));
    dialog.userField()->setText(user);
    QCOMPARE(dialog.createDatabaseTool()->isEnabled(), enabled);
}

void TestLogin::wrongPassword()
{
    // The first login fills the list; the wrong password then gives one box whose text carries the
    // server's Access denied, and the list from before stays.
    auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
    dialog->login();
    QCOMPARE(companies(dialog.get()), (QStringList{"Alfa SRL", "Beta SRL"}));
    dialog->passwordField()->setText(QStringLiteral("wrong"));
    dialog->login();
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare 3")});
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("Access denied")));
    QCOMPARE(companies(dialog.get()), (QStringList{"Alfa SRL", "Beta SRL"}));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestLogin::missingCatalogue()
{
    // The first No leaves the server without a catalogue; Yes creates it and reports, yet the
    // dialog still stays Rejected; the third login finds an empty catalogue and tells so with a
    // Firma box.
    QVERIFY(AppFixture::dropCatalogue());
    auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
    m_boxes->queueAnswer(QMessageBox::No);
    dialog->login();
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Quorlix lipseste")});
    QVERIFY(!catalogueExists());
    m_boxes->clear();
    m_boxes->queueAnswer(QMessageBox::Yes);
    dialog->login();
    QCOMPARE(m_boxes->titles(), (QStringList{QStringLiteral("Quorlix lipseste"), QStringLiteral("Information")}));
    QCOMPARE(m_boxes->last().text, QStringLiteral("Quorlix created"));
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // The next OK finds the new catalogue; no company is registered in it yet.
    m_boxes->clear();
    dialog->login();
    QCOMPARE(dialog->companyList()->count(), 0);
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Firma")});
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // If a check above fails first, cleanup rebuilds the catalogue instead.
    restoreCatalogue();
}

void TestLogin::createCompany_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<bool>("created");
    QTest::newRow("valid name") << QuorlixTest::uniqueName(QStringLiteral("lgnew")) << true;
    // Read as a number unless the scripts quote it.
    QTest::newRow("all digits") << QStringLiteral("9%1").arg(QCoreApplication::applicationPid()) << true;
    // A name that is not an identifier must be refused with one Eroare box, and the catalogue must
    // still exist afterward (checked below).
    QTest::newRow("not an identifier") << "x`; DROP DATABASE quorlix; --" << false;
    QTest::newRow("catalogue name") << "quorlix" << false;
}

void TestLogin::createCompany()
{
    QFETCH(QString, database);
    QFETCH(bool, created);
    auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
    dialog->login();
    // After the first login the first item, Alfa SRL, is current.
    QCOMPARE(dialog->companyList()->currentText(), QStringLiteral("Alfa SRL"));
    QuorlixUiRecorder ui;
    answerCompanyForm(ui, database, QStringLiteral("Gama SRL"));
    dialog->createDatabaseTool()->defaultAction()->trigger();
    // The form is asked for exactly once per trigger.
    QCOMPARE(ui.requests().size(), 1);
    const int registered = QuorlixTest::scalar(admin(), QStringLiteral("SELECT count(*) FROM quorlix.companies "
                                                                       "WHERE company_name='Gama SRL'")).toInt();
    if (created) {
        QCOMPARE(m_boxes->titles(), QStringList());
        QCOMPARE(registered, 1);
        // The new company goes to the end of the list and becomes current.
        QCOMPARE(companies(dialog.get()), (QStringList{"Alfa SRL", "Beta SRL", "Gama SRL"}));
        QCOMPARE(dialog->companyList()->currentText(), QStringLiteral("Gama SRL"));
        // Removing both the registration and the database keeps later lists to Alfa SRL and Beta
        // SRL.
        QSqlQuery q(admin());
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {database});
        QuorlixTest::dropDatabase(database);
    } else {
        QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare")});
        QCOMPARE(registered, 0);
        QCOMPARE(companies(dialog.get()), (QStringList{"Alfa SRL", "Beta SRL"}));
        QVERIFY(QuorlixTest::scalar(admin(), QStringLiteral("SELECT count(*) FROM information_schema.schemata "
                                                            "WHERE schema_name='quorlix'")).toInt());
    }
}

void TestLogin::createCompanyOnEmptyServer_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("titles");
    // With Yes the catalogue is created first and then the form opens; with No only the question
    // comes; with a wrong password the connection fails before any question, with Eroare 3.
    QTest::newRow("yes") << true << int(QMessageBox::Yes)
                         << QStringList{QStringLiteral("Quorlix lipseste"), QStringLiteral("Information")};
    QTest::newRow("no") << true << int(QMessageBox::No) << QStringList{QStringLiteral("Quorlix lipseste")};
    QTest::newRow("wrong password") << false << int(QMessageBox::Yes) << QStringList{QStringLiteral("Eroare 3")};
}

// "+" pressed before any OK, on a server without the catalogue.
void TestLogin::createCompanyOnEmptyServer()
{
    QFETCH(bool, rightPassword);
    QFETCH(int, answer);
    QFETCH(QStringList, titles);
    QVERIFY(AppFixture::dropCatalogue());
    const QString database = QuorlixTest::uniqueName(QStringLiteral("lgfirst"));
    auto dialog = makeDialog(QStringLiteral("root"), rightPassword ? QuorlixTest::password() : QStringLiteral("wrong"));
    QCOMPARE(dialog->companyList()->count(), 0);
    QVERIFY(dialog->createDatabaseTool()->isEnabled());
    m_boxes->queueAnswer(QMessageBox::StandardButton(answer));
    QuorlixUiRecorder ui;
    answerCompanyForm(ui, database, QStringLiteral("Prima SRL"));
    dialog->createDatabaseTool()->defaultAction()->trigger();
    QCOMPARE(m_boxes->titles(), titles);
    // Only the Yes row raises two boxes, so the title count tells which row ran.
    const bool created = titles.size() == 2;
    // The company form comes only once the catalogue is there.
    QCOMPARE(ui.requests().size(), created ? 1 : 0);
    QCOMPARE(catalogueExists(), created);
    QCOMPARE(QuorlixTest::scalar(admin(), QStringLiteral("SELECT count(*) FROM information_schema.schemata "
                                                         "WHERE schema_name=?"), {database}).toInt(),
             created ? 1 : 0);
    if (created) {
        QCOMPARE(QuorlixTest::scalar(admin(), QStringLiteral("SELECT company_name FROM quorlix.companies "
                                                             "WHERE company_directory=?"), {database}).toString(),
                 QStringLiteral("Prima SRL"));
        QCOMPARE(companies(dialog.get()), QStringList{QStringLiteral("Prima SRL")});
        QCOMPARE(dialog->companyList()->currentText(), QStringLiteral("Prima SRL"));
        // OK now logs in to it.
        m_boxes->clear();
        // The list is already filled by the creation, so a single login accepts without the usual
        // first call.
        dialog->login();
        QCOMPARE(m_boxes->titles(), QStringList());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(dialog->applyLogin());
        QCOMPARE(g_currentDatabase, database);
        QuorlixTest::dropDatabase(database);
    } else {
        QCOMPARE(companies(dialog.get()), QStringList());
    }
    // Runs for every row: it drops the catalogue holding Prima SRL and registers Alfa and Beta
    // again.
    restoreCatalogue();
}

void TestLogin::grantedUserSeesGrantedCompanies()
{
    // Granting here keeps this test independent of loginRefusedWithoutUserRows, which revokes this
    // right.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("GRANT INSERT, UPDATE ON quorlix.gest_users TO '%1'@'%'").arg(m_user)}));
    auto dialog = makeDialog(m_user, m_userPassword);
    dialog->login();
    // The catalogue lists both companies, but only the one the user holds rights on is shown.
    QCOMPARE(companies(dialog.get()), QStringList{QStringLiteral("Alfa SRL")});
    QCOMPARE(m_boxes->titles(), QStringList());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    dialog->login();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(dialog->applyLogin());
    QCOMPARE(g_currentDatabase, m_alfa);
}

void TestLogin::loginRefusedWithoutUserRows()
{
    // Without its row and without the right to write it, the user cannot get in: across the two
    // calls exactly one box, Eroare 6, comes.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("REVOKE INSERT, UPDATE ON quorlix.gest_users FROM '%1'@'%'").arg(m_user),
        QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='%1'").arg(m_user)}));
    auto dialog = makeDialog(m_user, m_userPassword);
    dialog->login();
    dialog->login();
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare 6")});
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Once the right is back, the same dialog accepts on the next login, so the refusal was the
    // missing row and not the dialog's state.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("GRANT INSERT, UPDATE ON quorlix.gest_users TO '%1'@'%'").arg(m_user)}));
    m_boxes->clear();
    dialog->login();
    QCOMPARE(m_boxes->titles(), QStringList());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestLogin::rowsCreatedOnce()
{
    const QString user = QStringLiteral("root");
    // root's rows are deleted from the three catalogue tables and from Beta's gest_detalii, so the
    // first run must create them again.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("DELETE FROM quorlix.users WHERE username='root'"),
        QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='root'"),
        QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='root'"),
        QStringLiteral("DELETE FROM `%1`.gest_detalii WHERE username='root'").arg(m_beta)}));
    for (int run = 0; run < 2; ++run) {
        auto dialog = makeDialog(user, QuorlixTest::password());
        dialog->login();
        // Index 1 is Beta SRL, since the list reads Alfa SRL, Beta SRL.
        dialog->companyList()->setCurrentIndex(1);
        dialog->login();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // A working date set between the runs lets the second login prove it updates nothing it
        // finds already present.
        if (run == 0)
            QVERIFY(QuorlixTest::execAll(admin(), {
                QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta='2020-01-31' WHERE username='root'"),
                QStringLiteral("UPDATE quorlix.gest_users SET data_curenta='2020-01-31' WHERE username='root'")}));
    }
    QCOMPARE(m_boxes->titles(), QStringList());
    // Exactly one row per table shows neither run made a duplicate; Alfa's gest_detalii row comes
    // from earlier logins.
    for (const QString &table : {QStringLiteral("quorlix.users"), QStringLiteral("quorlix.quorlix_users"),
                                 QStringLiteral("quorlix.gest_users"), QStringLiteral("`%1`.gest_detalii").arg(m_alfa),
                                 QStringLiteral("`%1`.gest_detalii").arg(m_beta)})
        QCOMPARE(QuorlixTest::scalar(admin(), QStringLiteral("SELECT count(*) FROM %1 WHERE username='root'").arg(table))
                     .toInt(),
                 1);
    // The second login kept the working date.
    QCOMPARE(QuorlixTest::scalar(admin(), QStringLiteral("SELECT data_curenta FROM quorlix.gest_users "
                                                         "WHERE username='root'")).toDate(),
             QDate(2020, 1, 31));
}

void TestLogin::listRebuiltForAnotherUser()
{
    auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
    dialog->login();
    QCOMPARE(companies(dialog.get()), (QStringList{"Alfa SRL", "Beta SRL"}));
    // Selecting a company before the user changes must not carry an accept over to the new user.
    dialog->companyList()->setCurrentIndex(1);
    dialog->userField()->setText(m_user);
    dialog->passwordField()->setText(m_userPassword);
    dialog->login();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // The next login after a user change rebuilds the list and stays Rejected, so a second OK is
    // needed.
    QCOMPARE(companies(dialog.get()), QStringList{QStringLiteral("Alfa SRL")});
}

void TestLogin::applyLogin_data()
{
    QTest::addColumn<QString>("breakWith");
    QTest::addColumn<bool>("applied");
    QTest::newRow("company found") << QString() << true;
    // %1 is filled with the new company's database, breaking either the registration or the
    // database after the login was accepted.
    QTest::newRow("company unregistered") << "DELETE FROM quorlix.companies WHERE company_directory='%1'" << false;
    QTest::newRow("database gone") << "DROP DATABASE `%1`" << false;
}

void TestLogin::applyLogin()
{
    QFETCH(QString, breakWith);
    QFETCH(bool, applied);
    // Made here for every row because the last row drops it.
    const QString company = AppFixture::createCompany(QStringLiteral("lgapply"), QStringLiteral("Aaa SRL"));
    QVERIFY(!company.isEmpty());
    auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
    dialog->login();
    // Aaa SRL is the current item after the first login, so index 0 keeps it selected.
    QCOMPARE(dialog->companyList()->currentText(), QStringLiteral("Aaa SRL"));
    dialog->companyList()->setCurrentIndex(0);
    dialog->login();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    if (!breakWith.isEmpty())
        QVERIFY(QuorlixTest::execAll(admin(), {breakWith.arg(company)}));
    // applyLogin checks again after the accept and fails with exactly one box, leaving
    // g_currentDatabase at the value init set.
    QCOMPARE(dialog->applyLogin(), applied);
    QCOMPARE(g_currentDatabase, applied ? company : QStringLiteral("quorlix"));
    QCOMPARE(m_boxes->count(), applied ? 0 : 1);
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    QCOMPARE(s.value(QStringLiteral("username")).toString(), QStringLiteral("root"));
    QCOMPARE(s.value(QStringLiteral("host")).toString(), QuorlixTest::host());
    QCOMPARE(s.value(QStringLiteral("port")).toString(), QString::number(QuorlixTest::port()));
    // User, host and port are stored whatever the outcome, but the password never goes into
    // settings.
    QVERIFY(!s.contains(QStringLiteral("password")));
    QSqlQuery q(admin());
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {company});
    QuorlixTest::dropDatabase(company);
}

void TestLogin::savedPasswordGoesToKeyring()
{
    QMap<QString, QString> keyring;
    // Fake keyring in a map: read fails for an unknown account, write always succeeds; the third
    // member is left empty.
    QuorlixKeyring::setBackend({[&](const QString &account, QString *password) {
                                    if (!keyring.contains(account))
                                        return false;
                                    *password = keyring.value(account);
                                    return true;
                                },
                                [&](const QString &account, const QString &password, QString *) {
                                    keyring.insert(account, password);
                                    return true;
                                }, {}});
    {
        QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
        s.setValue(QStringLiteral("savepassword"), true);
        // A password already in settings must be moved out by the next applyLogin.
        s.setValue(QStringLiteral("password"), QStringLiteral("left by an old version"));
    }
    {
        auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
        dialog->login();
        dialog->login();
        QVERIFY(dialog->applyLogin());
    }
    // The key combines user, host and port, so a different host or port looks up a different
    // entry.
    const QString account = QuorlixKeyring::accountKey(QStringLiteral("root"), QuorlixTest::host(), QuorlixTest::port());
    QCOMPARE(keyring.value(account), QuorlixTest::password());
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    QVERIFY(!s.contains(QStringLiteral("password")));
    // The next start reads it back and logs straight in: the list is filled.
    QLoginDialog next(QStringLiteral("Login"));
    QCOMPARE(next.passwordField()->text(), QuorlixTest::password());
    QCOMPARE(companies(&next), (QStringList{"Alfa SRL", "Beta SRL"}));
    QCOMPARE(m_boxes->titles(), QStringList());
}

void TestLogin::noKeyringToldOnce()
{
    // Reads always fail and writes fail with a reason, as on a system with no keyring.
    QuorlixKeyring::setBackend({[](const QString &, QString *) { return false; },
                                [](const QString &, const QString &, QString *error) {
                                    *error = QStringLiteral("No keyring");
                                    return false;
                                }, {}});
    QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).setValue(QStringLiteral("savepassword"), true);
    for (int run = 0; run < 2; ++run) {
        auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
        dialog->login();
        dialog->login();
        QVERIFY(dialog->applyLogin());
    }
    // Two saves failed, but the box came only once.
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Parola")});
    // What happened and what comes next, with the keyring's reason.
    QVERIFY2(m_boxes->last().text.contains(QLatin1String("va fi ceruta din nou")), qPrintable(m_boxes->last().text));
    QVERIFY2(m_boxes->last().text.contains(QLatin1String("No keyring")), qPrintable(m_boxes->last().text));
    // A failed keyring write does not fall back to storing the password in settings.
    QVERIFY(!QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).contains(QStringLiteral("password")));
}

// A saved password the keyring cannot give back is told, with what to do,
// rather than an empty password field without a word.
void TestLogin::unreadableSavedPasswordTold()
{
    // The read fails and readError supplies the reason the box must show.
    QuorlixKeyring::Backend backend{[](const QString &, QString *) { return false; },
                                    [](const QString &, const QString &, QString *) { return true; }, {}};
    backend.readError = [](const QString &) { return QStringLiteral("Portofelul este blocat."); };
    QuorlixKeyring::setBackend(backend);
    QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).setValue(QStringLiteral("savepassword"), true);
    // The box comes from the constructor itself, because savepassword is set and the read fails.
    QLoginDialog dialog(QStringLiteral("Login"));
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Parola")});
    QVERIFY2(m_boxes->last().text.contains(QLatin1String("Portofelul este blocat.")), qPrintable(m_boxes->last().text));
    QVERIFY2(m_boxes->last().text.contains(QLatin1String("Introduceti parola")), qPrintable(m_boxes->last().text));
    QVERIFY(dialog.passwordField()->text().isEmpty());
}

void TestLogin::savedLoginFillsList()
{
    {
        // The settings a previous login of m_user would leave behind, without the password.
        QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
        s.setValue(QStringLiteral("username"), m_user);
        s.setValue(QStringLiteral("host"), QuorlixTest::host());
        s.setValue(QStringLiteral("port"), QuorlixTest::port());
        s.setValue(QStringLiteral("newlogin"), false); // the list by probing each company database
    }
    // The keyring gives m_userPassword for any account; the write and error members are left
    // empty.
    QuorlixKeyring::setBackend({[this](const QString &, QString *password) {
                                    *password = m_userPassword;
                                    return true;
                                },
                                {}, {}});
    QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).setValue(QStringLiteral("savepassword"), true);
    QLoginDialog dialog(QStringLiteral("Login"));
    QCOMPARE(dialog.userField()->text(), m_user);
    // The constructor logs in with the saved values and the list shows only the company this user
    // holds rights on.
    QCOMPARE(companies(&dialog), QStringList{QStringLiteral("Alfa SRL")});
    QCOMPARE(m_boxes->titles(), QStringList());
}

// While an update holds its mark on a company, neither the login nor the
// program's connection lets anyone in, and the box says how a mark left by a
// stopped update is cleared.
void TestLogin::companyBeingUpdatedRefused()
{
    // The mark of an update that runs: a live session's.
    QSqlDatabase updater = QuorlixTest::connect(QStringLiteral("login_updater"));
    // CONNECTION_ID() of an open connection, so the mark names a session that is alive.
    const QString session = QuorlixTest::scalar(updater, QStringLiteral("SELECT CONNECTION_ID()")).toString();
    QVERIFY(!session.isEmpty());
    const QString markIt = QStringLiteral("UPDATE quorlix.companies SET update_session = %1 "
                                          "WHERE company_directory = '%2'")
                               .arg(session, m_alfa);
    // Clears the mark even when a check below fails first, so other tests can still enter Alfa.
    const auto unmark = qScopeGuard([&] {
        QuorlixTest::execAll(admin(), {QuorlixDb::clearUpdateMarkStatement(m_alfa)});
    });
    QVERIFY(QuorlixTest::execAll(admin(), {markIt}));
    auto dialog = makeDialog(QStringLiteral("root"), QuorlixTest::password());
    dialog->login();
    // findText locates Alfa SRL wherever it sits; the index check fails fast if it is missing.
    dialog->companyList()->setCurrentIndex(dialog->companyList()->findText(QStringLiteral("Alfa SRL")));
    QVERIFY(dialog->companyList()->currentIndex() >= 0);
    dialog->login();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Firma in curs de actualizare")});
    // The box quotes the exact statement that clears the mark.
    QVERIFY2(m_boxes->last().text.contains(QuorlixDb::clearUpdateMarkStatement(m_alfa)),
             qPrintable(m_boxes->last().text));

    QVERIFY(QuorlixTest::execAll(admin(), {QuorlixDb::clearUpdateMarkStatement(m_alfa)}));
    m_boxes->clear();
    dialog->login();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Marked between the login and the opening of the company.
    QVERIFY(QuorlixTest::execAll(admin(), {markIt}));
    QVERIFY(!dialog->applyLogin());
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare 2")});
    QVERIFY2(m_boxes->last().text.contains(QStringLiteral("in curs de actualizare")), qPrintable(m_boxes->last().text));
    // The refused switch leaves the global on the catalogue.
    QCOMPARE(g_currentDatabase, QStringLiteral("quorlix"));
}

// A mark whose update stopped with the program (its session is gone) does not
// keep out the administrator, who alone can run the update again: his login
// clears it. Anyone else cannot tell a stopped update from a running one.
void TestLogin::staleMarkClearedForRoot_data()
{
    QTest::addColumn<bool>("root");
    QTest::newRow("root") << true;
    QTest::newRow("a user") << false;
}

void TestLogin::staleMarkClearedForRoot()
{
    QFETCH(bool, root);
    // The user row leaves the mark in place, so the guard clears it for the tests that follow.
    const auto unmark = qScopeGuard([&] {
        QuorlixTest::execAll(admin(), {QuorlixDb::clearUpdateMarkStatement(m_alfa)});
    });
    // Unlike markIt in companyBeingUpdatedRefused, this session number is not taken from a live
    // connection.
    QVERIFY(QuorlixTest::execAll(admin(), {QStringLiteral("UPDATE quorlix.companies SET update_session = 4242424 "
                                                          "WHERE company_directory = '%1'")
                                               .arg(m_alfa)}));
    auto dialog = makeDialog(root ? QStringLiteral("root") : m_user, root ? QuorlixTest::password() : m_userPassword);
    dialog->login();
    dialog->companyList()->setCurrentIndex(dialog->companyList()->findText(QStringLiteral("Alfa SRL")));
    QVERIFY(dialog->companyList()->currentIndex() >= 0);
    m_boxes->clear();
    dialog->login();
    // Both cases raise the same title; only the kind of the box differs.
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Firma in curs de actualizare")});
    // IFNULL turns a cleared mark into the string none, so both outcomes compare as text.
    const QString mark = QuorlixTest::scalar(admin(), QStringLiteral("SELECT IFNULL(update_session, 'none') FROM "
                                                                     "quorlix.companies WHERE company_directory=?"),
                                             {m_alfa})
                             .toString();
    if (root) {
        // For root the box only informs: the mark is cleared, the login accepts and the company
        // opens.
        QCOMPARE(m_boxes->last().kind, QuorlixMessage::Information);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(mark, QStringLiteral("none"));
        QVERIFY(dialog->applyLogin());
        QCOMPARE(g_currentDatabase, m_alfa);
    } else {
        // For anyone else the box is critical, the dialog stays Rejected and the mark stays.
        QCOMPARE(m_boxes->last().kind, QuorlixMessage::Critical);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(mark, QStringLiteral("4242424"));
    }
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
