// The administration windows driven through their commands: server accounts,
// rights on a company, the user's document types, company creation.
#include "qdatabaseeditor.h"
#include "qgestuserdocumentseditor.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_accounts.h"
#include "quorlix_company_names.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "quserseditor.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

using namespace QuorlixAccounts;

namespace {

// Every text a password could have reached: boxes, the status bar, debug output.
struct Leaks {
    // Collects every text the installed handler receives, so the end of usersEditorLifecycle can
    // scan debug output for the passwords.
    QStringList messages;
    // Static because a QtMessageHandler is a plain function with no context argument; it must
    // point at a live Leaks before the handler is installed, or the handler dereferences null.
    static Leaks *current;
    // Ignores the message type and context and keeps only the text, so debug, warning and fatal
    // output are all scanned alike.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &text) { current->messages << text; }
};
Leaks *Leaks::current = nullptr;

// Finds each line edit by its object name and sets its text, in QMap key order (confirm, host,
// password, user). If any name is missing it answers Rejected, but the fields set before it keep
// their text. Otherwise it passes `result` on unchanged.
int fill(QDialog *d, const QMap<QString, QString> &fields, int result = QDialog::Accepted)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        QLineEdit *edit = d->findChild<QLineEdit *>(it.key());
        if (!edit)
            return QDialog::Rejected;
        edit->setText(it.value());
    }
    return result;
}

// Types `text` into the form's field `name` one character at a time, as a
// keyboard sends it: a character beyond U+FFFF comes as one key event.
bool type(QDialog *d, const QString &name, const QString &text)
{
    // A missing field gives false before any key is sent.
    QLineEdit *edit = d->findChild<QLineEdit *>(name);
    if (!edit)
        return false;
    // Focus, select-all and Delete empty the field first, so it ends holding exactly `text` and
    // not the form's default.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // toUcs4 gives one value per code point, so a surrogate pair goes out as a single event
    // carrying both UTF-16 units. For example, "emo" followed by an emoji sends four events, not
    // five.
    for (const char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    // True only if the widget kept every character; a validator or length limit that drops one
    // makes the whole typing fail.
    return edit->text() == text;
}

} // namespace

class TestAdminEditors : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests: test login and settings first, then the catalogue, then the
    // company every later test shares.
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test function and each data row.
    void init();
    void usersEditorLifecycle();
    void usersEditorRefusals_data();
    void usersEditorRefusals();
    void usersEditorRefusesNamesTheServerCannotKeep_data();
    void usersEditorRefusesNamesTheServerCannotKeep();
    void usersEditorHostInCapitals_data();
    void usersEditorHostInCapitals();
    void usersEditorKeepsRootName();
    void usersEditorWithoutCurrentRow();
    void usersEditorKeepsOwnAccount();
    void rightsOnCompany();
    void documentTypes();
    void createRefusesNames_data();
    void createRefusesNames();
    void createValidName();
    void companyNameOver255Refused_data();
    void companyNameOver255Refused();

private:
    // Names of the catalogue tables that hold at least one row for `user`, always in the order
    // users, quorlix_users, gest_users.
    QStringList catalogueRows(const QString &user);
    QString newUser();
    // First row whose cell in `column` equals `text` exactly (case-sensitive), or -1.
    int rowOf(QTableView *view, int column, const QString &text);
    // Row whose column 0 equals the host and column 1 the user, both exactly, or -1.
    static int accountRow(QUsersEditor &editor, const Account &account);

    // Schema name of the company made in initTestCase; dropped last in cleanupTestCase.
    QString m_company;
    // Every user name handed out; cleanupTestCase drops each under the "%" host and deletes its
    // catalogue rows, even when a test stopped before its own deletion.
    QStringList m_users;
    // Databases a test may have created; each is dropped in cleanupTestCase.
    QStringList m_databases;
};

void TestAdminEditors::initTestCase()
{
    QuorlixTest::useTestLogin();
    QuorlixTest::clearSettings();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("adm"), QStringLiteral("Firma Admin"));
    QVERIFY(!m_company.isEmpty());
    // The global current database is the test company from here on, for every editor built later.
    g_currentDatabase = m_company;
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
}

void TestAdminEditors::cleanupTestCase()
{
    QSqlQuery q(QuorlixDb::company());
    for (const QString &u : std::as_const(m_users)) {
        // Only the "%" host is dropped here; the tests that make accounts on other hosts drop them
        // through their own scope guards.
        q.exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(QuorlixDb::company(), u, QStringLiteral("%")));
        // Same three tables catalogueRows inspects, so a cleaned name leaves catalogueRows empty.
        for (const char *t : {"users", "quorlix_users", "gest_users"})
            QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.%1 WHERE username = ?").arg(QLatin1String(t)), {u});
    }
    for (const QString &d : std::as_const(m_databases))
        QuorlixTestSchema::dropCompany(d);
    // The shared company goes after the per-test databases.
    QuorlixTestSchema::dropCompany(m_company);
}

// A closed shared connection fails each test at its start rather than midway.
void TestAdminEditors::init() { QVERIFY(QuorlixDb::company().isOpen()); }

QString TestAdminEditors::newUser()
{
    // Keeps at most the last 40 characters. The name is recorded for cleanup before any test uses
    // it.
    const QString u = QuorlixTest::uniqueName(QStringLiteral("e")).right(40);
    m_users << u;
    return u;
}

QStringList TestAdminEditors::catalogueRows(const QString &user)
{
    // An absent user gives an empty list; a fully catalogued one compares equal to the three-name
    // list the tests expect.
    QStringList found;
    for (const char *t : {"users", "quorlix_users", "gest_users"})
        if (QuorlixTest::scalar(QuorlixDb::company(),
                                QStringLiteral("SELECT COUNT(*) FROM quorlix.%1 WHERE username = ?").arg(QLatin1String(t)),
                                {user})
                .toInt()
            > 0)
            found << QLatin1String(t);
    return found;
}

int TestAdminEditors::rowOf(QTableView *view, int column, const QString &text)
{
    // Reads through the view's model, so it sees exactly the rows the view shows.
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (view->model()->index(r, column).data().toString() == text)
            return r;
    return -1;
}

int TestAdminEditors::accountRow(QUsersEditor &editor, const Account &account)
{
    // Both columns are compared exactly, so a host the server stored in lower case must be looked
    // up in lower case.
    for (int r = 0; r < editor.model()->rowCount(); ++r)
        if (editor.model()->index(r, 0).data().toString() == account.host
            && editor.model()->index(r, 1).data().toString() == account.user)
            return r;
    return -1;
}

// Create, change the password, delete; no password ever shows.
void TestAdminEditors::usersEditorLifecycle()
{
    const QString user = newUser();
    // A quote and a backslash in the first password test that it reaches the server as typed.
    const QString first = QStringLiteral("Fi'rst\\Pw9");
    const QString second = QStringLiteral("Sec0ndPw9x");
    QStatusBar bar;
    // Status messages go to this local bar while the test runs; the pointer is cleared before the
    // scan at the end.
    g_statusBar = &bar;
    QStringList statusTexts;
    connect(&bar, &QStatusBar::messageChanged, this, [&](const QString &t) { statusTexts << t; });
    Leaks leaks;
    Leaks::current = &leaks;
    // The previous handler is kept so the test's own output is restored before the checks that
    // report leaks.
    const QtMessageHandler previous = qInstallMessageHandler(Leaks::handler);

    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    // The callback stands in for the next form the editor opens; its return value is taken as the
    // form's result.
    ui.answerDialog([&](QDialog *d) {
        return fill(d, {{"host", "%"}, {"user", user}, {"password", first}, {"confirm", first}});
    });
    // In this editor action 1 adds an account, 0 changes the password of the current row, and 2
    // deletes the current row.
    editor.commandActions().at(1)->trigger();
    // The ternary keeps last() from being called on an empty recorder.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY(accountExists(QuorlixDb::company(), user, QStringLiteral("%")));
    // One new account gives one row in each of the three catalogue tables.
    QCOMPARE(catalogueRows(user), (QStringList{"users", "quorlix_users", "gest_users"}));
    const int row = rowOf(editor.view(), 1, user);
    QVERIFY(row >= 0);
    // The new account becomes the current row of the list.
    QCOMPARE(editor.view()->currentIndex().row(), row);
    {
        QString error;
        // Logging in with the first password proves it was stored with its quote and backslash
        // intact.
        QSqlDatabase db = QuorlixDb::open(QStringLiteral("lifecycle"), QString(), QuorlixTest::host(),
                                          QuorlixTest::port(), user, first, &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        db.close();
    }

    // A second insert of the same account is refused and creates nothing more.
    ui.answerDialog([&](QDialog *d) {
        return fill(d, {{"host", "%"}, {"user", user}, {"password", "Other9x"}, {"confirm", "Other9x"}});
    });
    editor.commandActions().at(1)->trigger();
    // Still one box in all: the refusal, naming the user; the first insert showed none.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains(user));

    // New password on the current row.
    editor.view()->setCurrentIndex(editor.model()->index(rowOf(editor.view(), 1, user), 0));
    ui.answerDialog([&](QDialog *d) { return fill(d, {{"password", second}, {"confirm", second}}); });
    editor.commandActions().at(0)->trigger();
    // The password change adds no box.
    QCOMPARE(boxes.count(), 1);
    {
        // A login with the second password proves the change took.
        QSqlDatabase db = QuorlixDb::open(QStringLiteral("lifecycle"), QString(), QuorlixTest::host(),
                                          QuorlixTest::port(), user, second, nullptr);
        QVERIFY(db.isOpen());
        db.close();
    }

    // Delete: the account and its catalogue rows go, and so does the session
    // it has open (the administrator is told how many).
    QString error;
    // This session is opened before the delete so the delete has a session to end.
    QSqlDatabase session = QuorlixDb::open(QStringLiteral("lifecycle"), QString(), QuorlixTest::host(),
                                           QuorlixTest::port(), user, second, &error);
    QVERIFY2(session.isOpen(), qPrintable(error));
    editor.view()->setCurrentIndex(editor.model()->index(rowOf(editor.view(), 1, user), 0));
    // The queued Yes answers the delete confirmation.
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(2)->trigger();
    // The report ends with the number of sessions ended: this one.
    QVERIFY2(boxes.last().text.endsWith(QStringLiteral(": 1")), qPrintable(boxes.last().text));
    // The ended session can no longer run a query.
    QVERIFY(!QSqlQuery(session).exec(QStringLiteral("SELECT COUNT(*) FROM quorlix.users")));
    session.close();
    QVERIFY(!accountExists(QuorlixDb::company(), user, QStringLiteral("%")));
    QVERIFY(catalogueRows(user).isEmpty());
    QCOMPARE(rowOf(editor.view(), 1, user), -1);

    qInstallMessageHandler(previous);
    g_statusBar = nullptr;
    // Everything the user could see or a log could keep: debug output, status texts, completer
    // entries, and each box's title and text.
    QStringList everything = leaks.messages + statusTexts + g_completerList;
    for (const QuorlixMessage::Request &b : boxes.boxes())
        everything << b.title << b.text;
    for (const QString &t : std::as_const(everything)) {
        // Either part of the first password counts as a leak, each part keeping one of its special
        // characters.
        QVERIFY2(!t.contains(QStringLiteral("rst\\Pw9")) && !t.contains(QStringLiteral("Fi'rst")), qPrintable(t));
        QVERIFY2(!t.contains(second), qPrintable(t));
    }
}

void TestAdminEditors::usersEditorRefusals_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    // The exact box text expected; "unkept" is resolved in the test itself because it depends on
    // the generated name.
    QTest::addColumn<QString>("message");
    // An empty user means the test supplies a fresh name.
    QTest::newRow("passwords differ") << "%" << "" << "Abc123x" << "Abc123y" << "Parolele date sunt diferite";
    QTest::newRow("empty password") << "%" << "" << "" << "" << "Parola nu poate fi goala";
    // The program gives the administrator's powers by the name alone.
    QTest::newRow("root on another host") << "10.0.0.5" << "root" << "Abc123x" << "Abc123x"
                                          << QuorlixAccounts::reservedNameText();
    QTest::newRow("ROOT on any host") << "%" << "ROOT" << "Abc123x" << "Abc123x" << QuorlixAccounts::reservedNameText();
    // A blank at either end: the login would fail once the server reloads its
    // accounts without it.
    // ("%1": a name of the test's own; "unkept": the refusal of that name.)
    QTest::newRow("user \" ana\"") << "%" << " %1" << "Abc123x" << "Abc123x" << "unkept";
    QTest::newRow("user \"ana \"") << "%" << "%1 " << "Abc123x" << "Abc123x" << "unkept";
    QTest::newRow("host \" localhost\"") << " localhost" << "%1" << "Abc123x" << "Abc123x" << "unkept";
    QTest::newRow("host \"localhost \"") << "localhost " << "%1" << "Abc123x" << "Abc123x" << "unkept";
}

void TestAdminEditors::usersEditorRefusals()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    // Literal names such as "root" and "ROOT" are used as they stand and are not added to m_users.
    if (user.isEmpty())
        user = newUser();
    else if (user.contains(QLatin1String("%1")))
        user = user.arg(newUser());
    if (message == QLatin1String("unkept"))
        message = QuorlixAccounts::unkeptNameText(user, host);
    // Taken before the attempt because a literal name such as "root" may already have catalogue
    // rows; the attempt must leave them as they were.
    const QStringList rowsBefore = catalogueRows(user);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    ui.answerDialog([&](QDialog *d) {
        return fill(d, {{"host", host}, {"user", user}, {"password", password}, {"confirm", confirm}});
    });
    editor.commandActions().at(1)->trigger();
    // Exactly one box: the refusal, before any account is made.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, message);
    QVERIFY(!accountExists(QuorlixDb::company(), user, host));
    QCOMPARE(catalogueRows(user), rowsBefore);
    // Nor under the name without its blanks.
    if (user.trimmed() != user || host.trimmed() != host) {
        QVERIFY(accountsNamed(QuorlixDb::company(), user.trimmed()).isEmpty());
        QVERIFY(catalogueRows(user.trimmed()).isEmpty());
    }
}

// A host typed in capitals, as it was typed before: the account is made, the
// server keeps the host in lower case, and the list shows it selected.
void TestAdminEditors::usersEditorHostInCapitals_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("CONTABIL-PC") << "CONTABIL-PC";
    QTest::newRow("LOCALHOST") << "LOCALHOST";
}

void TestAdminEditors::usersEditorHostInCapitals()
{
    QFETCH(QString, host);
    const QString user = newUser();
    // The host as the server keeps it, for example "CONTABIL-PC" becomes "contabil-pc".
    const QString kept = host.toLower();
    const QString password = QStringLiteral("Cap1tals");
    // cleanupTestCase drops only "%" accounts, so this guard drops the lower-case host account on
    // every exit path.
    const auto drop = qScopeGuard([&] {
        QSqlQuery(QuorlixDb::company())
            .exec(QStringLiteral("DROP USER IF EXISTS ") + accountLiteral(QuorlixDb::company(), user, kept));
    });
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    ui.answerDialog([&](QDialog *d) {
        return fill(d, {{"host", host}, {"user", user}, {"password", password}, {"confirm", password}});
    });
    editor.commandActions().at(1)->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY(accountExists(QuorlixDb::company(), user, kept));
    QCOMPARE(catalogueRows(user), (QStringList{"users", "quorlix_users", "gest_users"}));
    // Looked up with the lower-case host, as the list shows it.
    const int row = accountRow(editor, Account{kept, user});
    QVERIFY(row >= 0);
    QCOMPARE(editor.view()->currentIndex().row(), row);

    // The same account typed again in capitals is refused as existing.
    ui.answerDialog([&](QDialog *d) {
        return fill(d, {{"host", host}, {"user", user}, {"password", password}, {"confirm", password}});
    });
    editor.commandActions().at(1)->trigger();
    QCOMPARE(boxes.count(), 1);
    // The refusal names the host as typed (capitals), while the deletion report below names the
    // kept lower-case host.
    QCOMPARE(boxes.last().text, QStringLiteral("Utilizatorul %1@%2 exista deja").arg(user, host));

    // Its password changes and it is deleted from the list as any other.
    editor.view()->setCurrentIndex(editor.model()->index(accountRow(editor, Account{kept, user}), 0));
    ui.answerDialog([&](QDialog *d) { return fill(d, {{"password", "N3wpass"}, {"confirm", "N3wpass"}}); });
    editor.commandActions().at(0)->trigger();
    QCOMPARE(boxes.count(), 1);
    editor.view()->setCurrentIndex(editor.model()->index(accountRow(editor, Account{kept, user}), 0));
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(2)->trigger();
    // startsWith leaves any count after the name unchecked.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Utilizatorul %1@%2 a fost sters").arg(user, kept)),
             qPrintable(boxes.last().text));
    QVERIFY(!accountExists(QuorlixDb::company(), user, kept));
    QVERIFY(catalogueRows(user).isEmpty());
}

// The server's account table keeps no character beyond U+FFFF ("emo" and an
// emoji would become "emo?"): such a name is refused before any account is
// made, and the name the refusal advises is taken in the same field.
void TestAdminEditors::usersEditorRefusesNamesTheServerCannotKeep_data()
{
    // Appended to a fresh name; "advised" is what remains of the tail once its characters beyond
    // U+FFFF are removed.
    QTest::addColumn<QString>("tail"); // typed after a name of the test's own
    QTest::addColumn<QString>("advised");
    QTest::newRow("emoji last") << QStringLiteral("emo\U0001F600") << QStringLiteral("emo");
    // Both characters here lie beyond U+FFFF, so only "a" and "b" remain.
    QTest::newRow("emoji inside") << QStringLiteral("a\U0001F600b\U0001D11E") << QStringLiteral("ab");
}

void TestAdminEditors::usersEditorRefusesNamesTheServerCannotKeep()
{
    QFETCH(QString, tail);
    QFETCH(QString, advised);
    const QString own = newUser();
    const QString typed = own + tail;
    const QString password = QStringLiteral("Emo9pass");
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    // "Adaugare", the name typed into the user field; whether all was typed.
    const auto insert = [&](const QString &user) {
        bool typedAll = false;
        ui.answerDialog([&](QDialog *d) {
            typedAll = type(d, "user", user) && type(d, "password", password) && type(d, "confirm", password);
            return int(QDialog::Accepted);
        });
        editor.commandActions().at(1)->trigger();
        // typedAll is set when the dialog callback runs inside trigger(), so it is read only after
        // trigger returns.
        return typedAll;
    };
    QVERIFY(insert(typed));
    QCOMPARE(boxes.count(), 1);
    const QString text = boxes.last().text;
    QVERIFY2(text.contains(typed), qPrintable(text));
    // Nothing of it on the server, under any name it could have made of it.
    const auto accountsLike = [&]() {
        // LIKE on the fresh prefix catches any account the server could have made from the typed
        // name, such as one with a replacement character.
        return QuorlixTest::scalar(QuorlixDb::company(),
                                   QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv WHERE User LIKE ?"),
                                   {own + QLatin1Char('%')})
            .toInt();
    };
    QCOMPARE(accountsLike(), 0);
    QVERIFY(catalogueRows(typed).isEmpty());
    QCOMPARE(accountRow(editor, Account{QStringLiteral("%"), typed}), -1);

    // The advice, followed: the name it gives is typed into the user field.
    const QString example = QStringLiteral("de exemplu ");
    QVERIFY2(text.contains(example), qPrintable(text));
    // Everything after the "de exemplu " marker, without its last character.
    const QString advice = text.mid(text.indexOf(example) + example.size()).chopped(1);
    QCOMPARE(advice, own + advised);
    // Recorded for cleanup before the insert, so it is dropped even if the test stops here.
    m_users << advice;
    QVERIFY(insert(advice));
    // Still one box: the advised name is taken without a new message.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(accountExists(QuorlixDb::company(), advice, QStringLiteral("%")));
    // Exactly one account with the prefix: the advised one.
    QCOMPARE(accountsLike(), 1);
    QCOMPARE(catalogueRows(advice), (QStringList{"users", "quorlix_users", "gest_users"}));
    QVERIFY(accountRow(editor, Account{QStringLiteral("%"), advice}) >= 0);
}

// An account named "root" made elsewhere is listed, but its password is not
// changed here: no form opens.
void TestAdminEditors::usersEditorKeepsRootName()
{
    QSqlDatabase db = QuorlixDb::company();
    const QString scratch = QuorlixTest::createDatabase(QStringLiteral("rootname"));
    QVERIFY(!scratch.isEmpty());
    // Mixed case and another host, so the reserved check is tested apart from exact spelling and
    // from the "%" host.
    const QString account = accountLiteral(db, QStringLiteral("Root"), QStringLiteral("10.0.0.7"));
    const auto undo = qScopeGuard([&] {
        QuorlixTest::execAll(db, {QStringLiteral("DROP USER IF EXISTS ") + account});
        QuorlixTest::dropDatabase(scratch);
    });
    QString error;
    // The leading DROP lets CREATE succeed if an earlier run left the account; the grant on a
    // scratch database gives it a database-level right, so the editor lists it.
    QVERIFY2(QuorlixTest::execAll(db,
                                  {QStringLiteral("DROP USER IF EXISTS ") + account,
                                   QStringLiteral("CREATE USER %1 IDENTIFIED BY 'Old1pw'").arg(account),
                                   QStringLiteral("GRANT SELECT ON `%1`.* TO %2").arg(scratch, account)},
                                  &error),
             qPrintable(error));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    const int row = accountRow(editor, Account{QStringLiteral("10.0.0.7"), QStringLiteral("Root")});
    QVERIFY(row >= 0);
    editor.view()->setCurrentIndex(editor.model()->index(row, 0));
    ui.answerDialog([&](QDialog *d) { return fill(d, {{"password", "New1pw"}, {"confirm", "New1pw"}}); });
    editor.commandActions().at(0)->trigger();
    // No form was requested: the refusal comes before the form.
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QuorlixAccounts::reservedNameText());
    // The accounts function refuses with the same text, so the rule does not rest on the editor
    // alone.
    QVERIFY(!setPassword(db, QStringLiteral("Root"), QStringLiteral("10.0.0.7"), QStringLiteral("New1pw"), &error));
    QCOMPARE(error, QuorlixAccounts::reservedNameText());
}

// No current row: nothing is edited or deleted (never the anonymous account),
// and the logged-in account cannot delete itself.
void TestAdminEditors::usersEditorWithoutCurrentRow()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    const int before = editor.model()->rowCount();
    // Clears the current index so that no row is current.
    editor.view()->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    // A Yes is queued so a delete would not be stopped by an unanswered question; the check below
    // shows no box appears at all.
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(2)->trigger();
    editor.commandActions().at(0)->trigger();
    QVERIFY(boxes.isEmpty());
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(editor.model()->rowCount(), before);

    // The login's own account is listed only if it holds a database-level right; otherwise the
    // rest is skipped.
    const Account me = currentAccount(QuorlixDb::company());
    const int mine = accountRow(editor, me);
    if (mine < 0)
        QSKIP("the test login holds no database-level right");
    editor.view()->setCurrentIndex(editor.model()->index(mine, 0));
    boxes.queueAnswer(QMessageBox::Yes);
    // Deleting the current login's own row must leave the account on the server.
    editor.commandActions().at(2)->trigger();
    QVERIFY(accountExists(QuorlixDb::company(), me.user, me.host));
}

// The account logged in (here the test login, listed once it holds a right on
// a database) is refused before any question and keeps working.
void TestAdminEditors::usersEditorKeepsOwnAccount()
{
    QSqlDatabase db = QuorlixDb::company();
    const Account me = currentAccount(db);
    QVERIFY(!me.user.isEmpty());
    // The scratch database receives a grant so the test login is listed; the guard revokes it and
    // drops the database on every exit.
    const QString scratch = QuorlixTest::createDatabase(QStringLiteral("self"));
    QVERIFY(!scratch.isEmpty());
    const auto undo = qScopeGuard([&] {
        QuorlixTest::execAll(db, {QStringLiteral("REVOKE ALL PRIVILEGES ON `%1`.* FROM %2")
                                      .arg(scratch, accountLiteral(db, me.user, me.host))});
        QuorlixTest::dropDatabase(scratch);
    });
    QString error;
    QVERIFY2(QuorlixTest::execAll(db,
                                  {QStringLiteral("GRANT SELECT ON `%1`.* TO %2")
                                       .arg(scratch, accountLiteral(db, me.user, me.host))},
                                  &error),
             qPrintable(error));
    QuorlixMessageRecorder boxes;
    QUsersEditor editor(QStringLiteral("Manage mysql users"), nullptr);
    const int mine = accountRow(editor, me);
    QVERIFY(mine >= 0);
    const int rows = editor.model()->rowCount();
    editor.view()->setCurrentIndex(editor.model()->index(mine, 0));
    // Were the question asked, "No" keeps the server's login whatever the outcome.
    boxes.queueAnswer(QMessageBox::No);
    editor.commandActions().at(2)->trigger();
    QCOMPARE(boxes.count(), 1);
    // The refusal is the only box, so the queued No is never consumed.
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(boxes.last().text, QStringLiteral("Nu puteti sterge utilizatorul cu care sunteti conectat"));
    QVERIFY(accountExists(db, me.user, me.host));
    QCOMPARE(editor.model()->rowCount(), rows);
    // The grant on the scratch database survives, so nothing of the account's rights was removed.
    QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMA_PRIVILEGES "
                                                    "WHERE TABLE_SCHEMA = ?"),
                                 {scratch})
                 .toInt(),
             1);
    {
        // A fresh login with the test credentials proves the account still works.
        QSqlDatabase again = QuorlixDb::open(QStringLiteral("self_again"), QString(), QuorlixTest::host(),
                                             QuorlixTest::port(), QuorlixTest::user(), QuorlixTest::password(), &error);
        QVERIFY2(again.isOpen(), qPrintable(error));
        again.close();
    }
}

void TestAdminEditors::rightsOnCompany()
{
    const QString user = newUser();
    QString error;
    // Made directly through the accounts module, so only the rights commands go through the
    // editor.
    QVERIFY2(createAccount(QuorlixDb::company(), user, QStringLiteral("%"), QStringLiteral("Rights9x"), &error),
             qPrintable(error));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    // The database name is matched in column 2 of the list.
    const int companyRow = rowOf(editor.databaseListView(), 2, m_company);
    QVERIFY(companyRow >= 0);
    editor.databaseListView()->setCurrentIndex(editor.databaseListModel()->index(companyRow, 0));
    // Making the row current makes it the editor's current database, the one the rights commands
    // act on.
    QCOMPARE(editor.currentDatabase(), m_company);

    // A right for a missing account creates none.
    const QString missing = newUser();
    // field0 is the host and field1 the user; action 8 grants a right on the current database.
    ui.answerDialog([&](QDialog *d) { return fill(d, {{"field0", "%"}, {"field1", missing}}); });
    editor.commandActions().at(8)->trigger();
    // The missing account is refused with one box and is not created.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!accountExists(QuorlixDb::company(), missing, QStringLiteral("%")));

    ui.answerDialog([&](QDialog *d) { return fill(d, {{"field0", "%"}, {"field1", user}}); });
    editor.commandActions().at(8)->trigger();
    // The grant for an existing account adds no box.
    QCOMPARE(boxes.count(), 1);
    const int row = rowOf(editor.usersListView(), 1, user);
    QVERIFY(row >= 0);
    QCOMPARE(editor.usersListView()->currentIndex().row(), row);
    // Document types in use, marked 'U'; the grant gives the user one gest_users_documente row for
    // each of them.
    const int inUse = QuorlixTest::scalar(QuorlixDb::company(),
                                          QStringLiteral("SELECT COUNT(*) FROM `%1`.gest_documente WHERE used='U'")
                                              .arg(m_company))
                          .toInt();
    QVERIFY(inUse > 0);
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM `%1`.gest_users_documente WHERE username=?")
                                     .arg(m_company),
                                 {user})
                 .toInt(),
             inUse);

    // Revoke: the right goes, the account stays, and the session it had open
    // in the company ends (the administrator is told how many).
    QSqlDatabase session = QuorlixDb::open(QStringLiteral("rights_session"), m_company, QuorlixTest::host(),
                                           QuorlixTest::port(), user, QStringLiteral("Rights9x"), &error);
    QVERIFY2(session.isOpen(), qPrintable(error));
    QSqlQuery write(session);
    // "AND 1 = 0" deletes nothing but proves the session may write the table before the revoke.
    QVERIFY2(QuorlixDb::exec(write, QStringLiteral("DELETE FROM gest_users_documente WHERE username = ? AND 1 = 0"),
                             {user}),
             qPrintable(write.lastError().text()));
    boxes.queueAnswer(QMessageBox::Yes);
    // Action 9 revokes the right; two boxes are added, the last naming the company and ending with
    // the number of sessions ended.
    editor.commandActions().at(9)->trigger();
    QCOMPARE(boxes.count(), 3);
    QVERIFY(boxes.last().text.contains(m_company));
    QVERIFY2(boxes.last().text.endsWith(QStringLiteral(": 1")), qPrintable(boxes.last().text));
    // The same statement now fails on the session that was ended.
    QVERIFY(!QuorlixDb::exec(write, QStringLiteral("DELETE FROM gest_users_documente WHERE username = ?"), {user}));
    session.close();
    QCOMPARE(rowOf(editor.usersListView(), 1, user), -1);
    QVERIFY(accountExists(QuorlixDb::company(), user, QStringLiteral("%")));
    QVERIFY(!companyGrantees(QuorlixDb::company(), m_company).contains(Account{QStringLiteral("%"), user}));
}

void TestAdminEditors::documentTypes()
{
    const QString user = newUser();
    const QString other = newUser();
    QSqlDatabase db = QuorlixDb::company();
    QStringList ids;
    QSqlQuery q(db);
    // Ordered by code_document, the order the editor's chooser is expected to list.
    QVERIFY(q.exec(QStringLiteral("SELECT id_document FROM `%1`.gest_documente WHERE used='U' ORDER BY code_document")
                       .arg(m_company)));
    while (q.next())
        ids << q.value(0).toString();
    // At least three types are needed for the picks below.
    QVERIFY(ids.size() >= 3);
    // The other user holds the same types: a delete must leave them.
    for (const QString &id : std::as_const(ids))
        QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO `%1`.gest_users_documente (id_document, username) "
                                                  "VALUES (?, ?)")
                                       .arg(m_company),
                                {id, other}));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The editor works on `user` alone, who starts with no types while `other` holds them all.
    QGestUserDocumentsEditor editor(m_company, user, QStringLiteral("Documente"), nullptr);
    QCOMPARE(editor.model()->rowCount(), 0);

    // Three types at once, the first twice in the selection.
    const auto pick = [&](const QList<int> &rows) {
        // `rows` is captured by value because the callback runs later, inside trigger(), after
        // pick has returned.
        ui.answerDialog([rows](QDialog *d) {
            auto *list = d->findChild<QListWidget *>(QStringLiteral("documents"));
            if (!list)
                return int(QDialog::Rejected);
            // The chooser's own selection is cleared so only the given rows are picked.
            list->clearSelection();
            for (int r : rows)
                list->item(r)->setSelected(true);
            return int(QDialog::Accepted);
        });
    };
    pick({0, 1, 2});
    editor.commandActions().at(0)->trigger();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(editor.model()->rowCount(), 3);
    // The first three ids, joined with commas in code_document order.
    QCOMPARE(editor.documentIds(), ids.mid(0, 3).join(QLatin1Char(',')));
    // Again, overlapping: no duplicate, no error.
    pick({1, 2});
    editor.commandActions().at(0)->trigger();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(editor.model()->rowCount(), 3);

    // Delete two selected rows, cells of the same row reported several times.
    editor.view()->clearSelection();
    // Whole rows 2 and 0 are selected, so the selection reports one index per cell and each row
    // several times; the delete must count each row once, leaving 1.
    editor.view()->selectionModel()->select(editor.model()->index(2, 1),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    editor.view()->selectionModel()->select(editor.model()->index(0, 1),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    editor.commandActions().at(1)->trigger();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(editor.model()->rowCount(), 1);
    // The other user's rows all remain, so the delete is limited to the editor's user.
    QCOMPARE(QuorlixTest::scalar(db,
                                 QStringLiteral("SELECT COUNT(*) FROM `%1`.gest_users_documente WHERE username=?")
                                     .arg(m_company),
                                 {other})
                 .toInt(),
             int(ids.size()));

    // Nothing selected: the refusal, nothing deleted.
    editor.view()->clearSelection();
    editor.commandActions().at(1)->trigger();
    QCOMPARE(boxes.count(), 1);
    // An empty selection gives this refusal and deletes nothing.
    QCOMPARE(boxes.last().text, QStringLiteral("Select at least a row"));
    QCOMPARE(editor.model()->rowCount(), 1);
}

void TestAdminEditors::createRefusesNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("system schema") << "mysql";
    QTest::newRow("catalogue in another case") << "Quorlix";
    QTest::newRow("backup prefix") << "backup_x";
    QTest::newRow("update prefix") << "update_x";
    QTest::newRow("backtick") << "a`b";
    // 58 characters, a length the create command refuses.
    QTest::newRow("58 characters") << QString(58, QLatin1Char('a'));
    // Replaced by m_company in the test, since that name is known only at run time.
    QTest::newRow("existing database") << "EXISTING";
}

void TestAdminEditors::createRefusesNames()
{
    QFETCH(QString, name);
    // The existing company serves as the name that already exists.
    if (name == QLatin1String("EXISTING"))
        name = m_company;
    QStatusBar bar;
    g_statusBar = &bar;
    QStringList statements;
    // Empty texts come from the status bar clearing and are ignored; any other text means a
    // statement was shown before the refusal.
    connect(&bar, &QStatusBar::messageChanged, this, [&](const QString &t) {
        if (!t.isEmpty())
            statements << t;
    });
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    // Other tests add and drop companies on the same server meanwhile: count
    // only the rows of this name.
    const auto rowsNamed = [&] {
        QAbstractItemModel *list = editor.databaseListModel();
        int n = 0;
        for (int r = 0; r < list->rowCount(); ++r)
            n += list->index(r, 0).data().toString() == name ? 1 : 0;
        return n;
    };
    const int named = rowsNamed();
    ui.answerDialog([&](QDialog *d) { return fill(d, {{"field0", name}, {"field1", "Firma noua"}}); });
    // Action 3 creates a database from field0 (its name) and field1 (the company name).
    editor.commandActions().at(3)->trigger();
    // Cleared before the checks, so a failing check does not leave the global pointing at this
    // local bar.
    g_statusBar = nullptr;
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY(statements.isEmpty());
    QCOMPARE(rowsNamed(), named);
    // "Informatie" is the title of the creation report, so its absence confirms nothing was
    // created.
    QVERIFY(!boxes.has(QStringLiteral("Informatie")));
}

void TestAdminEditors::createValidName()
{
    // Keeps at most the last 50 characters and records the name for cleanup before the create.
    const QString name = QuorlixTest::uniqueName(QStringLiteral("new")).right(50);
    m_databases << name;
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    ui.answerDialog([&](QDialog *d) { return fill(d, {{"field0", name}, {"field1", "Firma Noua SRL"}}); });
    editor.commandActions().at(3)->trigger();
    QVERIFY2(boxes.has(QStringLiteral("Informatie"), QStringLiteral("New database created")),
             qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT company_name FROM quorlix.companies WHERE company_directory=?"),
                                 {name})
                 .toString(),
             QStringLiteral("Firma Noua SRL"));
    // More than 40 tables shows the full company schema was built, not only the catalogue row.
    QVERIFY(QuorlixTest::scalar(QuorlixDb::company(),
                                QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=?"),
                                {name})
                .toInt()
            > 40);
}

void TestAdminEditors::companyNameOver255Refused_data()
{
    // The action index used: 0 renames the current company, 3 creates one.
    QTest::addColumn<int>("command"); // 0 rename, 3 create
    QTest::newRow("rename") << 0;
    QTest::newRow("create") << 3;
}

// A company name longer than quorlix.companies keeps is refused, never cut.
void TestAdminEditors::companyNameOver255Refused()
{
    QFETCH(int, command);
    const QString database = QuorlixTest::uniqueName(QStringLiteral("long")).right(50);
    // 256 characters, one more than the name column keeps.
    const QString longName = QString(256, QLatin1Char('F'));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QDatabaseEditor editor(QStringLiteral("Manage the databases and user rights"), nullptr);
    QAbstractItemModel *list = editor.databaseListModel();
    QString before;
    // Rename works on the test company: its row is found by column 2 and its current name is read
    // from column 1 so it can be compared afterwards.
    if (command == 0) {
        int row = -1;
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->index(r, 2).data().toString() == m_company)
                row = r;
        QVERIFY(row >= 0);
        editor.databaseListView()->selectRow(row);
        before = list->index(row, 1).data().toString();
    } else {
        // Recorded for cleanup in case the create goes through.
        m_databases << database;
    }
    ui.answerDialog([&](QDialog *d) {
        // OK: the fields verify.
        if (command == 0)
            fill(d, {{"field1", longName}});
        else
            fill(d, {{"field0", database}, {"field1", longName}});
        // The dialog's own check decides its result; the callback passes that result on rather
        // than forcing Accepted.
        static_cast<QQuorlixDialog *>(d)->verifyQuorlixInputLines();
        return d->result();
    });
    editor.commandActions().at(command)->trigger();
    QCOMPARE(boxes.count(), 1);
    // The refusal states the typed length.
    QVERIFY2(boxes.last().text.contains(QLatin1String("256 caractere")), qPrintable(boxes.last().text));
    // No stored name starts with the long name's letters, so it was not cut to fit.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM quorlix.companies WHERE company_name LIKE 'FFFF%'"))
                 .toInt(),
             0);
    // The create made no schema.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME=?"),
                                 {database})
                 .toInt(),
             0);
    // Rename leaves the company's old name in place.
    if (command == 0)
        QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                     QStringLiteral("SELECT company_name FROM quorlix.companies WHERE company_directory=?"),
                                     {m_company})
                     .toString(),
                 before);
}

// Generates main() for the test class; the .moc include is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_MAIN(TestAdminEditors)
#include "tst_admin_editors.moc"
