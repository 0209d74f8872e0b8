/*
 * Shows the server's accounts as a Host / User table and lets the administrator add an account,
 * change its password or delete it, all through QuorlixAccounts on the company connection. The
 * list is the distinct grantees of database-level rights, so an account with no such right does
 * not appear. Each command re-runs that list query and selects a row again: insertUser and
 * editUser through reload, which looks the row up by user name, and deleteUser by the deleted
 * row's position. The modelIsEmpty signal keeps Edit and Delete disabled while the list has no
 * rows. Dialog and form sizes persist in QSettings under "users/".
 */
#include "quserseditor.h"

#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_accounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>

using namespace QuorlixAccounting;

// The saved sizes are read first, so m_edSize is set before any form opens; the model is built and
// loaded before the view selects row 0.
QUsersEditor::QUsersEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    readSettings();

    m_model = new QQuorlixSqlModel(this);
    // False gives the list of grantees on every database rather than on one, so no value is bound
    // to the query.
    m_query.sql = QuorlixAccounts::granteeListSql(false);
    setModelQuery(m_model, m_query, this);
    m_model->addCharColumn(0);
    m_model->addCharColumn(1);
    m_model->setHeaderData(0, Qt::Horizontal, tr("Host"));
    m_model->setHeaderData(1, Qt::Horizontal, tr("User Name"));

    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    refresh(0);

    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare - Enter"));
    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare - Ins"));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere - Del"));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {editAct, insertAct, deleteAct, closeAct};
    connect(editAct, &QAction::triggered, this, &QUsersEditor::editUser);
    connect(insertAct, &QAction::triggered, this, &QUsersEditor::insertUser);
    connect(deleteAct, &QAction::triggered, this, &QUsersEditor::deleteUser);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    editorLayout(this, m_view, m_actions, 3, &m_buttons, g_iconAcces);
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QUsersEditor::editUser);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QUsersEditor::editUser);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QUsersEditor::insertUser);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QUsersEditor::deleteUser);
    // The signal carries "is empty", which becomes the actions' disabled state: true turns Edit
    // and Delete off.
    connect(this, &QUsersEditor::modelIsEmpty, editAct, &QAction::setDisabled);
    connect(this, &QUsersEditor::modelIsEmpty, deleteAct, &QAction::setDisabled);
    connectToParent(this, parent, false);

    // The first emit covers the initial load, before any command has run.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
    viewFocus();
}

QUsersEditor::~QUsersEditor() { writeSettings(); }

void QUsersEditor::readSettings()
{
    QSettings settings;
    // The defaults apply only when no size has been saved yet.
    resize(settings.value(QStringLiteral("users/Size"), QSize(511, 758)).toSize());
    m_edSize = settings.value(QStringLiteral("users/edSize"), QSize(400, 217)).toSize();
}

void QUsersEditor::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("users/Size"), size());
    settings.setValue(QStringLiteral("users/edSize"), m_edSize);
}

// Row is a model row; column widths follow the rows loaded at that moment.
void QUsersEditor::refresh(int row)
{
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->resizeColumnsToContents();
    selectRow(m_view, row);
}

void QUsersEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

void QUsersEditor::viewFocus() { m_view->setFocus(Qt::OtherFocusReason); }

// False when the view has no valid current index; otherwise column 0 gives the host and column 1
// the user, matching the list statement's column order.
bool QUsersEditor::currentAccount(QString *host, QString *user) const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return false;
    *host = m_model->index(current.row(), 0).data().toString();
    *user = m_model->index(current.row(), 1).data().toString();
    return true;
}

void QUsersEditor::reportError(const QString &text) { QuorlixMessage::critical(this, tr("Eroare"), text); }

void QUsersEditor::reload(const QString &user)
{
    setModelQuery(m_model, m_query, this);
    // Reselects by user name (column 1); a negative findRow result is clamped to the first row.
    // Two accounts with the same user name on different hosts match the same name.
    refresh(qMax(0, findRow(m_model, 1, user)));
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

namespace {

// The dialog's four line edits; the form parents them all, so the struct owns none of them.
struct AccountForm {
    QQuorlixDialog *form;
    QNoEmptyLineEdit *host;
    QNoEmptyLineEdit *user;
    QQuorlixLineEdit *password;
    QQuorlixLineEdit *confirm;
};

// Insert mode offers "%" as the host and editable name fields; change mode locks host and user so
// that only the password can be entered.
AccountForm accountForm(QQuorlixDialog *form, bool insert, const QString &host, const QString &user)
{
    AccountForm f{form, new QNoEmptyLineEdit(true, host, form), new QNoEmptyLineEdit(true, user, form),
                  new QQuorlixLineEdit(QString(), form), new QQuorlixLineEdit(QString(), form)};
    // Password fields neither offer nor feed the completion history.
    for (QQuorlixLineEdit *edit : {f.password, f.confirm}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setCompleter(nullptr);
    }
    static const char *const insertCaptions[] = {
        QT_TRANSLATE_NOOP("QUsersEditor", "&Host"), QT_TRANSLATE_NOOP("QUsersEditor", "&User"),
        QT_TRANSLATE_NOOP("QUsersEditor", "&Password"), QT_TRANSLATE_NOOP("QUsersEditor", "&Confirm password")};
    static const char *const changeCaptions[] = {
        QT_TRANSLATE_NOOP("QUsersEditor", "&Host"), QT_TRANSLATE_NOOP("QUsersEditor", "&User"),
        QT_TRANSLATE_NOOP("QUsersEditor", "&New Password"), QT_TRANSLATE_NOOP("QUsersEditor", "&Confirm new password")};
    QStringList captions;
    for (const char *caption : insert ? insertCaptions : changeCaptions)
        captions << QCoreApplication::translate("QUsersEditor", caption);
    valuesForm(form, captions,
               {f.host, f.user, f.password, f.confirm},
               {QStringLiteral("host"), QStringLiteral("user"), QStringLiteral("password"),
                QStringLiteral("confirm")});
    if (!insert) {
        f.host->setReadOnly(true);
        f.user->setReadOnly(true);
    }
    return f;
}

} // namespace

// The checks run from cheapest to costliest, and the first failure ends the attempt with one error
// box.
void QUsersEditor::insertUser()
{
    QString keptHost;
    QString kept;
    // Remembers the current row's user, so a cancel or a failure comes back to the row that was
    // selected.
    currentAccount(&keptHost, &kept);

    QQuorlixDialog form(QStringLiteral("Insert user"), this);
    const AccountForm f = accountForm(&form, true, QStringLiteral("%"), QString());
    form.resize(m_edSize);
    f.user->setFocus();
    if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
        m_edSize = form.size();
        const QString host = f.host->text();
        const QString user = f.user->text();
        const QString password = f.password->text();
        QSqlDatabase db = QuorlixDb::company();
        QString error;
        // The reserved name is checked before the passwords, so it is refused even when the
        // passwords match.
        if (QuorlixAccounts::isReservedName(user)) {
            reportError(QuorlixAccounts::reservedNameText());
        } else if (password != f.confirm->text()) {
            reportError(tr("Parolele date sunt diferite"));
        } else if (password.isEmpty()) {
            reportError(tr("Parola nu poate fi goala"));
        } else if (QuorlixAccounts::accountExists(db, user, host, &error)) {
            reportError(tr("Utilizatorul %1@%2 exista deja").arg(user, host));
        } else if (!error.isEmpty()) {
            reportError(error);
        } else if (!QuorlixAccounts::createAccount(db, user, host, password, &error)) {
            reportError(error);
        } else if (!QuorlixAccounts::grantCatalogue(db, user, host, &error)
                   || !QuorlixAccounts::addCatalogueRows(db, user, &error)) {
            // Half an account is none: the one just made goes again.
            QString undo;
            // The cleanup writes its errors into its own string, so the box shows the error that
            // caused the rollback; removeCatalogueRows keeps the rows while another host still has
            // an account of that name.
            QuorlixAccounts::dropAccount(db, user, host, &undo);
            QuorlixAccounts::removeCatalogueRows(db, user, &undo);
            reportError(error);
        } else {
            // Only a fully created account becomes the row selected after the reload.
            kept = user;
        }
    }
    reload(kept);
}

void QUsersEditor::editUser()
{
    QString host;
    QString user;
    // Without a current row there is no account to edit (not the anonymous one).
    if (!currentAccount(&host, &user))
        return;
    // Returns before the form opens: setPassword refuses this name anyway.
    if (QuorlixAccounts::isReservedName(user)) {
        reportError(QuorlixAccounts::reservedNameText());
        return;
    }
    QQuorlixDialog form(QStringLiteral("Edit user"), this);
    const AccountForm f = accountForm(&form, false, host, user);
    form.resize(m_edSize);
    f.password->setFocus();
    if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
        m_edSize = form.size();
        QString error;
        if (f.password->text() != f.confirm->text())
            reportError(tr("Parolele date sunt diferite"));
        else if (f.password->text().isEmpty())
            reportError(tr("Parola nu poate fi goala"));
        else if (!QuorlixAccounts::setPassword(QuorlixDb::company(), user, host, f.password->text(), &error))
            reportError(error);
    }
    // Reloads even after a cancel or a failure, so the list always shows the server's current
    // state.
    reload(user);
}

void QUsersEditor::deleteUser()
{
    QString host;
    QString user;
    if (!currentAccount(&host, &user))
        return;
    // Saved before the model is re-queried, which resets the current index.
    const int row = m_view->currentIndex().row();
    QSqlDatabase db = QuorlixDb::company();
    // Host and user are compared exactly as the list and CURRENT_USER() give them.
    if (QuorlixAccounts::currentAccount(db) == QuorlixAccounts::Account{host, user}) {
        reportError(tr("Nu puteti sterge utilizatorul cu care sunteti conectat"));
        return;
    }
    if (QuorlixMessage::question(this, tr("Stergere utilizator"),
                                 tr("<center><h2>Atentie!</h2></center><p>Ati ales sa stergeti utilizatorul ales. "
                                    "Sunteti siguri?"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes) {
        QString error;
        if (!QuorlixAccounts::dropAccount(db, user, host, &error)) {
            reportError(error);
        } else {
            // A deleted account's open sessions would go on working.
            const int ended = QuorlixAccounts::endSessions(db, user, QString(), &error);
            // The account is already gone at this point, so a failure here is reported alongside
            // the deletion rather than undoing it.
            if (ended < 0)
                reportError(tr("Utilizatorul %1@%2 a fost sters, dar sesiunile lui deschise nu au putut fi "
                               "inchise: %3")
                                .arg(user, host, error));
            else
                QuorlixMessage::information(this, tr("Informatie"),
                                            tr("Utilizatorul %1@%2 a fost sters. Sesiuni deschise ale lui %1 "
                                               "inchise: %3")
                                                .arg(user, host, QString::number(ended)));
            // Runs after the session count so that message comes first; the catalogue rows stay
            // while the same user name still has an account on another host.
            if (!QuorlixAccounts::removeCatalogueRows(db, user, &error))
                reportError(error);
        }
        setModelQuery(m_model, m_query, this);
        // Moves the selection up one: deleting row 3 selects row 2. When no rows remain, the saved
        // row is passed unchanged.
        refresh(m_model->rowCount() > 0 ? row - 1 : row);
    }
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}
