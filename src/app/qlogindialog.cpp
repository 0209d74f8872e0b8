/*
 * Collects server credentials and a company choice, then checks that the chosen company database
 * can be used before the main window starts. The constructor loads the stored user, host, socket
 * and port, and the password from the keyring when saving is enabled. It builds the form and makes
 * one silent attempt through tryLogin(). Pressing OK leads, after the base class's input check, to
 * login(). login() copies the edits into the g_ globals with copyFields(), opens the catalogue
 * connection, fills or refreshes the company list, checks update marks and schema, and inserts the
 * user's rows before accepting. The g_ globals are the state all steps share, and every
 * openCatalogue() is paired with closeCatalogue() on each return path. The m_list trio records
 * which login the company list was built for.
 */
#include "qlogindialog.h"

#include "qgestprelucrari.h"
#include "qquorlixlineedit.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_settings_check.h"
#include "quorlix_globals.h"
#include "quorlix_keyring.h"
#include "quorlix_messages.h"
#include "quorlix_schema_check.h"
#include "quorlix_ui.h"
#include "quorlix_update_mark.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The catalogue connection is opened and closed many times by name. The companies connection
// exists only while fillCompanyListFromRights() runs.
const QString catalogueConnection = QStringLiteral("quorlix");
const QString companiesConnection = QStringLiteral("companies");
// Each combo item carries two values: the company id under Qt::UserRole, set by addItem(), and the
// company's database name under this role.
constexpr int directoryRole = Qt::UserRole + 1;

// The organisation and application are given explicitly, so the login keys live in their own
// store, apart from the one the main window's settings use.
QSettings loginSettings()
{
    return QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
}

// Does nothing for a name that was never registered. The handle is released in its own block
// before removeDatabase(), because Qt warns when a connection is removed while a QSqlDatabase copy
// of it still exists.
void removeConnection(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

QLoginDialog::QLoginDialog(const QString &title, QWidget *parent)
    : QQuorlixLoginDialog(title, parent)
{
    {
        QSettings s = loginSettings();
        g_savePassword = s.value(QStringLiteral("savepassword"), false).toBool();
        // newlogin defaults to true and is written straight back, so the key exists in the store
        // after the first run and can be changed there. It selects how fillCompanyList() builds
        // the list.
        newLogin = s.value(QStringLiteral("newlogin"), true).toBool();
        s.setValue(QStringLiteral("newlogin"), newLogin);
        m_userText = s.value(QStringLiteral("username")).toString();
        m_hostText = s.value(QStringLiteral("host")).toString();
        m_socketText = s.value(QStringLiteral("socket")).toString();
        // The port is stored as text with 0 as its default.
        m_portText = s.value(QStringLiteral("port"), 0).toString();
    }
    g_editFontPlus = 2;
    // The round trip through toInt() normalises whatever was stored. A non-numeric value such as
    // "abc" becomes 0 and is shown as "0".
    g_port = m_portText.toInt();
    m_portText = QString::number(g_port);
    if (g_savePassword) {
        QString error;
        // The warning appears only when the read failed with an error message. A failed read
        // without a message shows no dialog and leaves the password field as it was.
        if (!QuorlixKeyring::readPassword(QuorlixKeyring::accountKey(m_userText, m_hostText, g_port), &m_passwordText,
                                          &error)
            && !error.isEmpty())
            QuorlixMessage::warning(this, tr("Parola"),
                                    tr("Parola salvata nu a putut fi citita din portofelul de parole: %1\n"
                                       "Introduceti parola; la conectare va fi salvata din nou.")
                                        .arg(error));
    }
    // The globals hold the stored values until copyFields() overwrites them from the edits.
    g_userName = m_userText;
    g_password = m_passwordText;
    g_host = m_hostText;
    g_socket = m_socketText;

    auto *createAction = new QAction(QIcon(QStringLiteral(":images/add.svg")), tr("Creare unei baze de date noi"), this);
    addAction(createAction);

    auto *loginGroup = new QGroupBox(tr("&Login"), this);
    QFont editFont = loginGroup->font();
    editFont.setPointSize(editFont.pointSize() + g_editFontPlus);
    auto *loginGrid = new QGridLayout(loginGroup);
    userEdit = new QLineEdit(m_userText, loginGroup);
    passwordEdit = new QLineEdit(m_passwordText, loginGroup);
    passwordEdit->setEchoMode(QLineEdit::Password);
    auto *userLabel = new QLabel(tr("&Utilizator"), loginGroup);
    userLabel->setBuddy(userEdit);
    auto *passwordLabel = new QLabel(tr("&Parola"), loginGroup);
    passwordLabel->setBuddy(passwordEdit);
    loginGrid->addWidget(userLabel, 0, 0);
    loginGrid->addWidget(userEdit, 0, 1);
    loginGrid->addWidget(passwordLabel, 1, 0);
    loginGrid->addWidget(passwordEdit, 1, 1);

    auto *companyGroup = new QGroupBox(tr("&Firma"), this);
    auto *companyGrid = new QGridLayout(companyGroup);
    companyCombo = new QComboBox(companyGroup);
    createDatabaseButton = new QToolButton(companyGroup);
    createDatabaseButton->setDefaultAction(createAction);
    createDatabaseButton->setFocusPolicy(Qt::NoFocus);
    companyGrid->addWidget(companyCombo, 0, 0);
    companyGrid->addWidget(createDatabaseButton, 0, 1);

    detailsPanel = new QWidget(this);
    auto *detailsGrid = new QGridLayout(detailsPanel);
    detailsGrid->setContentsMargins(0, 0, 0, 0);
    hostEdit = new QQuorlixLineEdit(m_hostText, detailsPanel);
    portEdit = new QQuorlixLineEdit(m_portText, detailsPanel);
    // Every real TCP port; 0 (the field's start value) means the client's default.
    portEdit->setValidator(new QIntValidator(1, 65535, portEdit));
    socketEdit = new QQuorlixLineEdit(m_socketText, detailsPanel);
    // QT_TR_NOOP only marks the texts for translation; tr(text) in the loop translates them when
    // the labels are built.
    const std::pair<const char *, QQuorlixLineEdit *> details[] = {
        {QT_TR_NOOP("&Host"), hostEdit}, {QT_TR_NOOP("P&ort"), portEdit}, {QT_TR_NOOP("&Socket"), socketEdit}};
    int row = 0;
    for (const auto &[text, edit] : details) {
        auto *label = new QLabel(tr(text), detailsPanel);
        label->setBuddy(edit);
        detailsGrid->addWidget(label, row, 0);
        detailsGrid->addWidget(edit, row, 1);
        addLineEdit(edit);
        ++row;
    }
    // The edit font is the group box font plus g_editFontPlus points, which the constructor has
    // set to 2.
    for (QWidget *w : std::initializer_list<QWidget *>{userEdit, passwordEdit, hostEdit, portEdit, socketEdit,
                                                       companyCombo})
        w->setFont(editFont);

    auto *detailsButton = new QPushButton(tr("&Detalii >>"), this);
    detailsButton->setCheckable(true);
    detailsButton->setAutoDefault(false);
    auto *detailsRow = new QHBoxLayout;
    detailsRow->addWidget(detailsButton);
    detailsRow->addStretch();

    auto *okButton = new QPushButton(QIcon(QStringLiteral(":images/ok.svg")), tr("OK"), this);
    auto *cancelButton = new QPushButton(QIcon(QStringLiteral(":images/cancel.svg")), tr("Cancel"), this);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);

    auto *picture = new QSvgWidget(QStringLiteral(":images/quorlix.svg"), this);
    picture->setFixedSize(96, 96);
    auto *left = new QVBoxLayout;
    left->addWidget(picture);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(loginGroup);
    right->addWidget(companyGroup);
    right->addLayout(detailsRow);
    right->addWidget(detailsPanel);
    right->addStretch();
    right->addLayout(buttonRow);
    auto *outer = new QHBoxLayout(this);
    // A fixed-size constraint makes the dialog follow its layout's size hint, so toggling the
    // details panel grows and shrinks the window.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(left);
    outer->addLayout(right);

    setWindowIcon(QIcon(QStringLiteral(":images/quorlix.png")));
    setWindowTitle(QStringLiteral("qtQuorlix 2.2.0 - Login"));

    // OK does not log in directly. login() runs only when the base class emits
    // endVerifyQuorlixInputLines.
    connect(okButton, &QPushButton::clicked, this, &QQuorlixLoginDialog::verifyQuorlixInputLines);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QQuorlixLoginDialog::endVerifyQuorlixInputLines, this, &QLoginDialog::login);
    connect(detailsButton, &QPushButton::toggled, detailsPanel, &QWidget::setVisible);
    connect(userEdit, &QLineEdit::textChanged, this, &QLoginDialog::checkRoot);
    // userNotRoot(true) disables the create button, so only the user named root can start creating
    // a database.
    connect(this, &QLoginDialog::userNotRoot, createDatabaseButton, &QWidget::setDisabled);
    connect(createAction, &QAction::triggered, this, &QLoginDialog::createDatabase);

    // At this point the combo is always empty, so a successful open only fills the company list.
    // The dialog does not accept from inside the constructor.
    tryLogin();
    detailsPanel->hide();

    // Focus goes to the first thing still missing: the user name, then the password, and otherwise
    // the company list when it has entries.
    if (userEdit->text().isEmpty())
        userEdit->setFocus();
    else if (passwordEdit->text().isEmpty())
        passwordEdit->setFocus();
    else if (companyCombo->count() > 0)
        companyCombo->setFocus();
    // setText in the constructor does not go through the textChanged connection made above, so the
    // button state is set explicitly for the initial text.
    checkRoot(userEdit->text());
}

QLoginDialog::~QLoginDialog() = default;

// An empty or non-numeric port field becomes port 0.
void QLoginDialog::copyFields()
{
    g_userName = userEdit->text();
    g_password = passwordEdit->text();
    g_host = hostEdit->text();
    g_port = portEdit->text().toInt();
    g_socket = socketEdit->text();
}

// Opens the catalogue under the shared connection name and leaves it open on success; the caller
// closes it. A message from openWithLogin() takes precedence, and the driver's error text only
// fills an empty one. The native code, such as "1049", is what catalogueFailed() tests.
bool QLoginDialog::openCatalogue(QString *errorNumber, QString *errorText)
{
    QSqlDatabase db = QuorlixDb::openWithLogin(catalogueConnection, QStringLiteral("quorlix"), errorText);
    if (db.isOpen())
        return true;
    if (errorNumber)
        *errorNumber = db.lastError().nativeErrorCode();
    if (errorText && errorText->isEmpty())
        *errorText = db.lastError().text();
    return false;
}

void QLoginDialog::closeCatalogue() { removeConnection(catalogueConnection); }

// The match is exact and case-sensitive, so "Root" counts as not root.
void QLoginDialog::checkRoot(const QString &text) { emit userNotRoot(text != QLatin1String("root")); }

// A change of user, host or port after the list was built makes login() rebuild the list instead
// of accepting.
bool QLoginDialog::listBuiltForCurrentLogin() const
{
    return m_listUser == g_userName && m_listHost == g_host && m_listPort == g_port;
}

void QLoginDialog::fillCompanyList()
{
    if (newLogin)
        fillCompanyListFromRights();
    else
        fillCompanyListByProbing();
}

// The catalogue is closed on every path. The accepting branch closes it before accept().
void QLoginDialog::tryLogin()
{
    copyFields();
    if (openCatalogue()) {
        if (companyCombo->count() == 0) {
            fillCompanyList();
            companyCombo->setFocus();
        } else {
            closeCatalogue();
            accept();
            return;
        }
    }
    closeCatalogue();
}

// Each rejection returns with the dialog still open, so the user can correct the fields and press
// OK again.
void QLoginDialog::login()
{
    copyFields();
    QString number;
    QString text;
    if (!openCatalogue(&number, &text)) {
        closeCatalogue();
        catalogueFailed(number, text);
        return;
    }
    // After a rebuild the user must confirm the possibly different selection, so login() returns
    // without accepting even when companies were found.
    if (companyCombo->count() == 0 || !listBuiltForCurrentLogin()) {
        fillCompanyList();
        companyCombo->setFocus();
        closeCatalogue();
        if (companyCombo->count() == 0)
            QuorlixMessage::information(this, tr("Firma"),
                                        g_userName == QLatin1String("root")
                                            ? tr("Nu exista nicio firma inregistrata. Creati una cu butonul "
                                                 "de langa lista firmelor.")
                                            : tr("Nu exista nicio firma la care utilizatorul sa aiba acces."));
        return;
    }
    // Passing false fetches the still-open connection without reopening it.
    const QSqlDatabase catalogue = QSqlDatabase::database(catalogueConnection, false);
    const QString directory = companyCombo->currentData(directoryRole).toString();
    const bool root = g_userName == QLatin1String("root");
    // A mark left by an update that no longer runs would lock out the one
    // who can run it again: the administrator's login clears it.
    QString cleared;
    if (root && QuorlixDb::clearStaleUpdateMark(catalogue, directory, &cleared))
        QuorlixMessage::information(this, tr("Firma in curs de actualizare"), cleared);
    // A company being rebuilt takes no one in, nor the rows below.
    QString updating;
    if (QuorlixDb::companyBeingUpdated(catalogue, directory, &updating)) {
        closeCatalogue();
        QuorlixMessage::critical(this, tr("Firma in curs de actualizare"), updating);
        return;
    }
    // Tables of an older release: the administrator comes in to update them,
    // anyone else is told why not.
    QString outdated;
    if (QuorlixDb::schemaNeedsUpdate(catalogue, directory, &outdated)) {
        if (!root) {
            closeCatalogue();
            QuorlixMessage::critical(this, tr("Actualizare necesara"), outdated);
            return;
        }
        QuorlixMessage::information(this, tr("Actualizare necesara"), outdated);
    }
    // The rows are inserted while the catalogue is still open. A failure keeps the dialog open,
    // after the errors have been reported.
    const bool rowsEnsured = ensureUserRows();
    closeCatalogue();
    if (rowsEnsured)
        accept();
}

// A catalogue that would not open: a missing one is offered for creation,
// anything else is explained. True when the catalogue has just been created.
bool QLoginDialog::catalogueFailed(const QString &number, const QString &text)
{
    // The && short-circuits: createCatalogue() runs only when the user answers Yes, and the result
    // is true only if creation succeeded.
    if (number == QLatin1String("1049"))
        return QuorlixMessage::question(this, tr("Quorlix lipseste"),
                                        tr("<h2>Baza de date quorlix lipseste de pe server. Doriti crearea?</h2>"))
                   == QMessageBox::Yes
               && createCatalogue();
    if (number == QLatin1String("1045"))
        QuorlixMessage::critical(this, tr("Eroare 3"), text);
    else
        // Server not reachable and the like: the user must learn why nothing happens.
        QuorlixMessage::critical(this, tr("Eroare"), text);
    return false;
}

// The rows the rest of the program expects for this user; the login does not
// finish without the working-date rows and the company's detail row.
bool QLoginDialog::ensureUserRows()
{
    QSqlQuery q(QSqlDatabase::database(catalogueConnection, false));
    // INSERT IGNORE leaves an existing row untouched, so repeated logins add nothing. A failure on
    // this table is reported but does not stop the login.
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT IGNORE INTO quorlix.users (username) VALUES (?)"), {g_userName}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare 4"));
    bool ok = true;
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT IGNORE INTO quorlix.quorlix_users (username, data_curenta) "
                                           "VALUES (?, current_date())"),
                         {g_userName})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare 5"));
        ok = false;
    }
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT IGNORE INTO quorlix.gest_users (username, data_curenta) "
                                           "VALUES (?, current_date())"),
                         {g_userName})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare 6"));
        ok = false;
    }
    // With no company selected, currentData() is invalid and the directory is empty. An empty
    // quoted name is treated as a failure, and no statement is sent.
    const QString table = QuorlixDb::quoteIdentifier(companyCombo->currentData(directoryRole).toString());
    if (table.isEmpty()
        || !QuorlixDb::exec(q, QStringLiteral("INSERT IGNORE INTO %1.gest_detalii (username) VALUES (?)").arg(table),
                            {g_userName})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare f"));
        ok = false;
    }
    return ok;
}

// Every listed company database gets the user's detail row.
void QLoginDialog::ensureCompanyRows(const QString &connection, const QString &errorTitle)
{
    QSqlQuery q(QSqlDatabase::database(connection, false));
    for (int i = 0; i < companyCombo->count(); ++i) {
        const QString table = QuorlixDb::quoteIdentifier(companyCombo->itemData(i, directoryRole).toString());
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT IGNORE INTO %1.gest_detalii (username) VALUES (?)").arg(table),
                             {g_userName}))
            QuorlixDb::reportError(q.lastError(), this, errorTitle);
    }
}

// Builds the list on a separate connection. The query lives in an inner block, so it is destroyed
// before removeConnection() drops that connection.
void QLoginDialog::fillCompanyListFromRights()
{
    QuorlixDb::openWithLogin(companiesConnection, QStringLiteral("quorlix"));
    {
        QSqlQuery q(QSqlDatabase::database(companiesConnection, false));
        QString lastCompany;
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_company FROM quorlix.users WHERE username=?"), {g_userName}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare b"));
        // If several rows match, the last one read decides the preselected company.
        while (q.next())
            lastCompany = q.value(0).toString();

        // root sees every registered company; anybody else the databases the
        // server shows them (whatever form their grants take).
        const bool root = g_userName == QLatin1String("root");
        QSet<QString> visible;
        // A non-root user's list is limited to directories that SHOW DATABASES returns for them.
        if (!root) {
            if (!q.exec(QStringLiteral("SHOW DATABASES")))
                QuorlixDb::reportError(q.lastError(), this, tr("Eroare c"));
            while (q.next())
                visible.insert(q.value(0).toString());
        }

        companyCombo->clear();
        int current = 0;
        if (!q.exec(QStringLiteral("SELECT company_name, id_company, company_directory FROM quorlix.companies "
                                   "ORDER BY company_name")))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare d"));
        while (q.next()) {
            const QString directory = q.value(2).toString();
            // Directories that fail isSafeIdentifier() are never listed, because they are later
            // pasted into SQL as identifiers.
            if ((!root && !visible.contains(directory)) || !QuorlixDb::isSafeIdentifier(directory))
                continue;
            // current is taken before addItem(), so count() equals the index the new item
            // receives. Example: when the third listed company is the last one used, current
            // becomes 2.
            if (q.value(1).toString() == lastCompany)
                current = companyCombo->count();
            companyCombo->addItem(q.value(0).toString(), q.value(1).toInt());
            companyCombo->setItemData(companyCombo->count() - 1, directory, directoryRole);
        }
        ensureCompanyRows(companiesConnection, tr("Eroare f"));
        // An empty list gets index -1, so no stale text stays selected.
        companyCombo->setCurrentIndex(companyCombo->count() > 0 ? current : -1);
    }
    removeConnection(companiesConnection);
    // Recording the login the list was built for lets listBuiltForCurrentLogin() detect later
    // edits.
    m_listUser = g_userName;
    m_listHost = g_host;
    m_listPort = g_port;
}

// Uses the already open catalogue connection, so it may only be called between openCatalogue() and
// closeCatalogue(). A company is listed only if its database opens with the current credentials.
// Each probe uses a temporary connection named after the directory and removes it immediately.
// Rows keep the order the server returns them in, with no sorting.
void QLoginDialog::fillCompanyListByProbing()
{
    QSqlQuery q(QSqlDatabase::database(catalogueConnection, false));
    QString lastCompany;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_company FROM quorlix.users WHERE username=?"), {g_userName}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare 7"));
    while (q.next())
        lastCompany = q.value(0).toString();
    if (!q.exec(QStringLiteral("SELECT company_name, id_company, company_directory FROM quorlix.companies")))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare 8"));
    companyCombo->clear();
    int current = 0;
    while (q.next()) {
        const QString directory = q.value(2).toString();
        if (!QuorlixDb::isSafeIdentifier(directory))
            continue;
        const QString probe = QStringLiteral("probe:") + directory;
        const bool opened = QuorlixDb::openWithLogin(probe, directory).isOpen();
        removeConnection(probe);
        if (!opened)
            continue;
        if (q.value(1).toString() == lastCompany)
            current = companyCombo->count();
        companyCombo->addItem(q.value(0).toString(), q.value(1).toInt());
        companyCombo->setItemData(companyCombo->count() - 1, directory, directoryRole);
    }
    ensureCompanyRows(catalogueConnection, tr("Eroare a"));
    companyCombo->setCurrentIndex(companyCombo->count() > 0 ? current : -1);
    m_listUser = g_userName;
    m_listHost = g_host;
    m_listPort = g_port;
}

// Saves the connection fields and optionally the password, then confirms the selected company is
// still registered and opens. g_currentDatabase changes only when every step succeeds.
bool QLoginDialog::applyLogin()
{
    copyFields();
    m_userText = g_userName;
    m_passwordText = g_password;
    m_hostText = g_host;
    m_socketText = g_socket;
    m_portText = QString::number(g_port);
    {
        QSettings s = loginSettings();
        s.setValue(QStringLiteral("username"), m_userText);
        // The password never stays in the settings file, whatever an older version put there.
        s.remove(QStringLiteral("password"));
        s.setValue(QStringLiteral("host"), m_hostText);
        s.setValue(QStringLiteral("socket"), m_socketText);
        s.setValue(QStringLiteral("port"), m_portText);
        // The nokeyringtold flag limits the notice to once. A later successful keyring write
        // clears the flag, so a future failure is reported again.
        if (g_savePassword) {
            QString error;
            if (QuorlixKeyring::writePassword(QuorlixKeyring::accountKey(g_userName, g_host, g_port), g_password,
                                              &error)) {
                s.remove(QStringLiteral("nokeyringtold"));
            } else if (!s.value(QStringLiteral("nokeyringtold"), false).toBool()) {
                s.setValue(QStringLiteral("nokeyringtold"), true);
                QuorlixMessage::information(this, tr("Parola"),
                                            tr("Parola nu a fost salvata, deci va fi ceruta din nou la urmatoarea "
                                               "pornire.")
                                                + (error.isEmpty() ? QString() : QStringLiteral("\n") + error)
                                                + QStringLiteral("\n")
                                                + tr("Pentru a o pastra, porniti un portofel de parole (GNOME "
                                                     "Keyring, KWallet) si conectati-va din nou."));
            }
        }
        QuorlixSettingsCheck::sync(s, this);
    }

    // currentData() reads Qt::UserRole, which holds the company id rather than its directory.
    const QString id = companyCombo->currentData().toString();
    QString text;
    if (!openCatalogue(nullptr, &text)) {
        closeCatalogue();
        QuorlixMessage::critical(nullptr, QStringLiteral("Eroare 1"), text);
        return false;
    }
    QString directory;
    {
        QSqlQuery q(QSqlDatabase::database(catalogueConnection, false));
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT company_directory FROM quorlix.companies WHERE id_company=?"),
                             {id}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare 2"));
        // If several rows match, the last directory read is used; with no rows it stays empty and
        // the method fails below.
        while (q.next())
            directory = q.value(0).toString();
    }
    closeCatalogue();
    if (directory.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare 2"), tr("Firma aleasa nu mai este inregistrata in catalog."));
        return false;
    }
    // The main window must work on the company, never on the catalogue in its place.
    const QString check = QStringLiteral("check:") + directory;
    QString error;
    // The company database is opened once under a temporary name purely as a test, then dropped.
    const bool opened = QuorlixDb::openWithLogin(check, directory, &error).isOpen();
    removeConnection(check);
    if (!opened) {
        QuorlixMessage::critical(this, tr("Eroare 2"), error);
        return false;
    }
    g_currentDatabase = directory;
    return true;
}

// Shows a frameless, non-modal dialog with a large wait icon. The caller deletes it when the work
// is done; until then it is owned by this dialog as its parent.
QWidget *QLoginDialog::showWait()
{
    auto *wait = new QDialog(this, Qt::Dialog | Qt::FramelessWindowHint);
    auto *layout = new QHBoxLayout(wait);
    auto *button = new QToolButton(wait);
    button->setIcon(QIcon(QStringLiteral(":images/wait.svg")));
    button->setIconSize(QSize(128, 128));
    layout->addWidget(button);
    wait->show();
    return wait;
}

bool QLoginDialog::createCatalogue()
{
    copyFields();
    QWidget *wait = showWait();
    auto *runner = new QGestPrelucrari;
    const bool ok = runner->runServerScript(false, QStringLiteral("00.01"), QStringLiteral("new_quorlix.sql"),
                                            QStringLiteral("quorlix"), QStringLiteral("quorlix"));
    // The wait dialog is deleted only after the script has finished, so it stays visible for the
    // whole run.
    delete runner;
    delete wait;
    if (ok)
        QuorlixMessage::information(this, tr("Information"), tr("Quorlix created"));
    else
        QuorlixMessage::critical(this, tr("Eroare"), tr("Eroare la crearea bazei de date quorlix"));
    return ok;
}

// Makes sure the catalogue exists, offering to create it when it is missing, then asks for a
// database name and a company name. It creates the company, rebuilds the list and selects the new
// entry by its display name.
void QLoginDialog::createDatabase()
{
    copyFields();
    // The company is registered in the catalogue: on an empty server that comes first.
    {
        QString number;
        QString text;
        const bool opened = openCatalogue(&number, &text);
        closeCatalogue();
        // Going on needs either an open catalogue or one that catalogueFailed() has just created.
        if (!opened && !catalogueFailed(number, text))
            return;
    }
    auto *form = new QQuorlixDialog(tr("Create new database"), this);
    form->resize(400, 100);
    auto *group = new QGroupBox(tr("&Create new database"), form);
    auto *grid = new QGridLayout(group);
    auto *databaseEdit = new QNoEmptyLineEdit(true, QString(), group);
    auto *companyEdit = new QNoEmptyLineEdit(true, QString(), group);
    databaseEdit->setObjectName(QStringLiteral("databaseName"));
    companyEdit->setObjectName(QStringLiteral("companyName"));
    QFont font = group->font();
    font.setPointSize(font.pointSize() + g_editFontPlus);
    databaseEdit->setFont(font);
    companyEdit->setFont(font);
    auto *databaseLabel = new QLabel(tr("&Database name"), group);
    databaseLabel->setBuddy(databaseEdit);
    auto *companyLabel = new QLabel(tr("&Denumire firma"), group);
    companyLabel->setBuddy(companyEdit);
    grid->addWidget(databaseLabel, 0, 0);
    grid->addWidget(databaseEdit, 0, 1);
    grid->addWidget(companyLabel, 1, 0);
    grid->addWidget(companyEdit, 1, 1);
    form->addLineEdit(databaseEdit);
    form->addLineEdit(companyEdit);
    auto *ok = new QPushButton(QIcon(QStringLiteral(":images/ok.svg")), tr("OK"), form);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":images/cancel.svg")), tr("Cancel"), form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(form);
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, form, &QQuorlixDialog::verifyQuorlixInputLines);
    connect(cancel, &QPushButton::clicked, form, &QDialog::reject);

    // Both the execution result and the dialog's own result must signal acceptance.
    const bool accepted = QuorlixUi::execDialog(form) != 0 && form->result() == QDialog::Accepted;
    // The names are read before the form is deleted, because deleting it also destroys the edits.
    const QString databaseName = databaseEdit->text();
    const QString companyName = companyEdit->text();
    delete form;
    if (!accepted)
        return;
    // The name is checked, and a failed creation undone, by the runner.
    QWidget *wait = showWait();
    auto *runner = new QGestPrelucrari;
    const bool created = runner->createCompany(databaseName, companyName);
    delete runner;
    delete wait;
    if (!created)
        return;
    // The list is rebuilt from rights, whatever newLogin says. When several companies share the
    // name, the last match stays selected.
    fillCompanyListFromRights();
    for (int i = 0; i < companyCombo->count(); ++i)
        if (companyCombo->itemText(i) == companyName)
            companyCombo->setCurrentIndex(i);
}

// Opens a separate connection to the mysql database, runs FLUSH PRIVILEGES, and removes the
// connection once the handle's block has ended. An open failure is shown without a parent window.
void QLoginDialog::flushPrivileges()
{
    const QString name = QStringLiteral("mysql");
    QString error;
    {
        QSqlDatabase db = QuorlixDb::openWithLogin(name, QStringLiteral("mysql"), &error);
        if (!db.isOpen()) {
            QuorlixMessage::critical(nullptr, QStringLiteral("Eroare g"), error);
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("FLUSH PRIVILEGES")))
                QuorlixDb::reportError(q.lastError(), this, tr("Eroare h"));
        }
    }
    removeConnection(name);
}
