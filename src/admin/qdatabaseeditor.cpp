/*
 * Administers the company registry in quorlix.companies and the MySQL rights of users on each
 * company schema from one two-pane dialog. The left pane lists companies with the directory
 * repeated in a hidden column 2 used as the key. Changing its current row stores that key in
 * selectedDatabase and emits databaseIdChanged, which reloads the right pane with the grantees of
 * that schema. Company commands add, rename, create or unregister a company, and rights commands
 * grant, revoke, open a user's documents or flush privileges, each reloading its list and
 * reselecting a row afterwards. Form sizes and pane widths are kept in QSettings between runs.
 */
#include "qdatabaseeditor.h"

#include "qchooserlineedits.h"
#include "qgestuserdocumentseditor.h"
#include "qquorlixdialog.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_accounts.h"
#include "quorlix_company_creation.h"
#include "quorlix_company_names.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

namespace {

// A company name: not empty and no longer than quorlix.companies keeps it.
class CompanyNameLineEdit : public QNoEmptyLineEdit
{
public:
    CompanyNameLineEdit(const QString &text, QWidget *parent)
        : QNoEmptyLineEdit(true, text, parent)
    {
    }
    // The base non-empty check runs first; only a non-empty text reaches checkCompanyName, and its
    // reason text becomes the refusal shown to the user.
    bool verify() override
    {
        if (!QNoEmptyLineEdit::verify())
            return false;
        QString reason;
        if (QuorlixCompanyNames::checkCompanyName(text(), &reason))
            return true;
        refuse(QDatabaseEditor::tr("Eroare"), reason);
        return false;
    }
};

// Built once on first use and shared by every reload; column 2 repeats company_directory so the
// view can hide it and still read the key from the same row.
const QString &companyListSql()
{
    static const QString sql =
        QStringLiteral("SELECT company_directory, company_name, company_directory FROM quorlix.companies");
    return sql;
}

// The two-field form of the company and rights operations.
void twoFieldForm(QQuorlixDialog *form, const QString &group, const QString &label0, QQuorlixLineEdit *edit0,
                  const QString &label1, QQuorlixLineEdit *edit1)
{
    auto *layout = new QVBoxLayout(form);
    auto *box = new QGroupBox(group, form);
    auto *grid = new QGridLayout(box);
    // Each label is the buddy of its edit so the label's & shortcut focuses that edit, and each
    // edit is registered with the form through addLineEdit.
    const QList<QPair<QString, QQuorlixLineEdit *>> rows = {{label0, edit0}, {label1, edit1}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows.at(i).first, box);
        label->setBuddy(rows.at(i).second);
        grid->addWidget(label, i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
        form->addLineEdit(rows.at(i).second);
    }
    edit0->setObjectName(QStringLiteral("field0"));
    edit1->setObjectName(QStringLiteral("field1"));
    layout->addWidget(box);
    layout->addStretch(1);
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(form, QCoreApplication::translate("QDatabaseEditor", "OK"),
                                                  QCoreApplication::translate("QDatabaseEditor", "Cancel"), &ok,
                                                  nullptr, false));
    // OK is not wired to accept; its click only calls verifyQuorlixInputLines on the form.
    QObject::connect(ok, &QPushButton::clicked, form, &QQuorlixDialog::verifyQuorlixInputLines);
}

// Fills the model from the query and shows the driver error in a message box on failure; no caller
// in this file branches on the returned flag, so a failed load just leaves the pane as fillModel
// left it.
bool runList(QSqlQueryModel *model, const QString &sql, const QVariantList &values, QWidget *parent)
{
    QSqlError error;
    if (QuorlixWidgets::fillModel(model, sql, values, &error))
        return true;
    QuorlixDb::reportError(error, parent, QCoreApplication::translate("QDatabaseEditor", "Eroare"));
    return false;
}

} // namespace

QDatabaseEditor::QDatabaseEditor(const QString &title, QWidget *parent)
    : QDialog(parent), companyFormSize(-1, -1), rightsFormSize(-1, -1)
{
    QSettings settings;
    resize(settings.value(QStringLiteral("database/Size"), QSize(617, 400)).toSize());
    // The two pane widths are stored as one QSize, width for the company pane and height for the
    // users pane, so the default (250, 250) gives each pane 250 pixels.
    const QSize panes = settings.value(QStringLiteral("database/ospsize"), QSize(250, 250)).toSize();
    splitterSizes = {panes.width(), panes.height()};
    companyFormSize = settings.value(QStringLiteral("database/operedsize"), QSize(400, 170)).toSize();
    rightsFormSize = settings.value(QStringLiteral("database/contedsize"), QSize(400, 170)).toSize();

    auto *mainLayout = new QVBoxLayout(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    databaseView = new QQuorlixTableView(splitter);
    usersView = new QQuorlixTableView(splitter);
    splitter->addWidget(databaseView);
    splitter->addWidget(usersView);
    splitter->setSizes(splitterSizes);
    databaseModel = new QSqlQueryModel(this);
    usersModel = new QSqlQueryModel(this);
    // Both views get their models here, before the selection-model connection further down,
    // because setModel replaces a view's selection model.
    for (QQuorlixTableView *view : {databaseView, usersView}) {
        view->setModel(view == databaseView ? databaseModel : usersModel);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
    }

    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare denumire firma - F3"));
    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare firma in quorlix.companies - Insert"));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere firma din quorlix.companies - Delete"));
    QAction *createAct = addCommand(this, g_iconDatabaseAdd, tr("Creare firma noua"));
    QAction *updateAct = addCommand(this, g_iconDatabaseUpdate, tr("Update the selected database"));
    QAction *updateAllAct = addCommand(this, g_iconAllDatabasesUpdate, tr("Update all databases"));
    QAction *quorlixAct = addCommand(this, g_iconQuorlixUpdate, tr("Update the quorlix database"));
    QAction *documentsAct = addCommand(this, g_iconShowList, tr("Documente folosite de utilizator - Enter"));
    QAction *rightAct = addCommand(this, g_iconInsert, tr("Adaugare drept utilizator - Insert"));
    QAction *revokeAct = addCommand(this, g_iconDelete, tr("Stergere drept utilizator - Delete"));
    // Created but placed nowhere: rights given by GRANT take effect at once.
    QAction *validateAct = addCommand(this, g_iconMark, tr("Confirmare schimbari drepturi utilizatori"));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {editAct,      insertAct, deleteAct, createAct, updateAct, updateAllAct,
                 quorlixAct,   documentsAct, rightAct, revokeAct, validateAct, closeAct};
    connect(editAct, &QAction::triggered, this, &QDatabaseEditor::databaseCompanyEdit);
    connect(insertAct, &QAction::triggered, this, &QDatabaseEditor::databaseInsert);
    connect(deleteAct, &QAction::triggered, this, &QDatabaseEditor::databaseDelete);
    connect(createAct, &QAction::triggered, this, &QDatabaseEditor::databaseCreate);
    connect(updateAct, &QAction::triggered, this, &QDatabaseEditor::databaseUpdate);
    connect(updateAllAct, &QAction::triggered, this, &QDatabaseEditor::updateAll);
    connect(quorlixAct, &QAction::triggered, this, &QDatabaseEditor::quorlixUpdate);
    connect(documentsAct, &QAction::triggered, this, &QDatabaseEditor::usersDocuments);
    connect(rightAct, &QAction::triggered, this, &QDatabaseEditor::usersInsert);
    connect(revokeAct, &QAction::triggered, this, &QDatabaseEditor::usersDelete);
    connect(validateAct, &QAction::triggered, this, &QDatabaseEditor::usersValidate);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    // With tool buttons hidden only the splitter is laid out; otherwise the company commands form
    // a column on the left, and the user commands with the picture and close form one on the
    // right.
    if (g_toolButtonHide) {
        mainLayout->addWidget(splitter);
    } else {
        const auto button = [this](QAction *action) {
            auto *b = new QQuorlixToolButton(this);
            b->setDefaultAction(action);
            // Buttons never take focus, so keyboard focus stays in the two views whose key signals
            // drive the same slots.
            b->setFocusPolicy(Qt::NoFocus);
            m_buttons << b;
            return b;
        };
        auto *left = new QVBoxLayout;
        left->addWidget(button(editAct));
        left->addWidget(button(insertAct));
        left->addWidget(button(deleteAct));
        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        left->addWidget(line);
        left->addWidget(button(createAct));
        left->addWidget(button(updateAct));
        left->addWidget(button(updateAllAct));
        left->addWidget(button(quorlixAct));
        left->addStretch(1);
        auto *right = new QVBoxLayout;
        auto *picture = new QSvgWidget(g_iconDatauser, this);
        picture->setFixedSize(g_configButtonSize);
        right->addWidget(picture);
        right->addWidget(button(documentsAct));
        right->addWidget(button(rightAct));
        right->addWidget(button(revokeAct));
        right->addStretch(1);
        right->addWidget(button(closeAct));
        auto *row = new QHBoxLayout;
        row->addLayout(left);
        row->addWidget(splitter);
        row->addLayout(right);
        mainLayout->addLayout(row);
    }

    // currentRowChanged starts the chain refreshDatabaseId, databaseIdChanged, refreshUsers, which
    // keeps the users pane on the selected company.
    connect(databaseView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QDatabaseEditor::refreshDatabaseId);
    connect(databaseView, &QQuorlixTableView::f3Signal, this, &QDatabaseEditor::databaseCompanyEdit);
    connect(databaseView, &QQuorlixTableView::insertSignal, this, &QDatabaseEditor::databaseInsert);
    connect(databaseView, &QQuorlixTableView::deleteSignal, this, &QDatabaseEditor::databaseDelete);
    // Enter in the company pane moves focus to the users pane and Backspace there moves it back;
    // moving back also reloads the users, because databaseFocus emits databaseIdChanged.
    connect(databaseView, &QQuorlixTableView::enterSignal, this, &QDatabaseEditor::usersFocus);
    connect(databaseView, &QAbstractItemView::doubleClicked, this, &QDatabaseEditor::databaseCompanyEdit);
    connect(usersView, &QQuorlixTableView::noemptyEnterSignal, this, &QDatabaseEditor::usersDocuments);
    connect(usersView, &QQuorlixTableView::insertSignal, this, &QDatabaseEditor::usersInsert);
    connect(usersView, &QQuorlixTableView::deleteSignal, this, &QDatabaseEditor::usersDelete);
    connect(usersView, &QQuorlixTableView::backspaceSignal, this, &QDatabaseEditor::databaseFocus);
    connect(usersView, &QAbstractItemView::doubleClicked, this, &QDatabaseEditor::usersDocuments);
    connect(this, &QDatabaseEditor::databaseIdChanged, this, &QDatabaseEditor::refreshUsers);
    connect(this, &QDatabaseEditor::databaseModelIsEmpty, editAct, &QAction::setDisabled);
    connect(this, &QDatabaseEditor::databaseModelIsEmpty, deleteAct, &QAction::setDisabled);
    connect(this, &QDatabaseEditor::usersModelIsEmpty, documentsAct, &QAction::setDisabled);
    connect(this, &QDatabaseEditor::usersModelIsEmpty, revokeAct, &QAction::setDisabled);
    connect(this, &QDatabaseEditor::usersModelIsEmpty, validateAct, &QAction::setDisabled);
    connectToParent(this, parent, false);

    // Emitted before the list is loaded, while the model has no rows, so edit and delete start
    // disabled; refreshDatabase emits again with the real count.
    Q_EMIT databaseModelIsEmpty(databaseModel->rowCount() == 0);
    refreshDatabase();
    setWindowTitle(title);
    // databaseFocus emits databaseIdChanged, so the users pane is loaded for whatever
    // selectedDatabase holds at this point.
    databaseFocus();
}

QDatabaseEditor::~QDatabaseEditor()
{
    QSettings settings;
    settings.setValue(QStringLiteral("database/Size"), size());
    const QList<int> sizes = splitter->sizes();
    // The two widths go back into one QSize in the order they were read; value keeps the read
    // within range.
    settings.setValue(QStringLiteral("database/ospsize"), QSize(sizes.value(0), sizes.value(1)));
    settings.setValue(QStringLiteral("database/contedsize"), rightsFormSize);
    settings.setValue(QStringLiteral("database/operedsize"), companyFormSize);
}

void QDatabaseEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

// Reapplies the hidden key column, row selection and column widths after the company list is
// re-queried, then selects the given row.
void QDatabaseEditor::databaseRefresh(int row)
{
    databaseView->hideColumn(2);
    databaseView->setSelectionBehavior(QAbstractItemView::SelectRows);
    databaseView->setAlternatingRowColors(true);
    databaseView->resizeColumnsToContents();
    selectRow(databaseView, row);
}

void QDatabaseEditor::usersRefresh(int row) { selectRow(usersView, row); }

void QDatabaseEditor::databaseFocus()
{
    databaseView->setFocus(Qt::OtherFocusReason);
    Q_EMIT databaseIdChanged();
}

void QDatabaseEditor::usersFocus() { usersView->setFocus(Qt::OtherFocusReason); }

// Full load of the company list: unlike reloadDatabases it also sets the two visible headers,
// always selects the first row and reports whether the list is empty.
void QDatabaseEditor::refreshDatabase()
{
    runList(databaseModel, companyListSql(), {}, this);
    databaseModel->setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("QObject", "Database"));
    databaseModel->setHeaderData(1, Qt::Horizontal, QCoreApplication::translate("QObject", "Denumire"));
    databaseView->hideColumn(2);
    databaseView->resizeColumnsToContents();
    selectRow(databaseView, 0);
    Q_EMIT databaseModelIsEmpty(databaseModel->rowCount() == 0);
}

// With rows present selectedDatabase takes the hidden key of the current row, or empty when none
// is current; with no rows it keeps its old value. databaseIdChanged is emitted in both cases, so
// the users pane is reloaded either way.
void QDatabaseEditor::refreshDatabaseId()
{
    if (databaseModel->rowCount() > 0) {
        const QModelIndex current = databaseView->currentIndex();
        selectedDatabase = current.isValid() ? databaseModel->index(current.row(), 2).data().toString() : QString();
        Q_EMIT databaseModelIsEmpty(false);
    } else {
        Q_EMIT databaseModelIsEmpty(true);
    }
    Q_EMIT databaseIdChanged();
}

bool QDatabaseEditor::readUsers()
{
    // The grantee query takes two parameters, bound to the first and last of the forms schemaForms
    // returns for selectedDatabase; with a single form both get the same text.
    const QStringList forms = QuorlixAccounts::schemaForms(selectedDatabase);
    return runList(usersModel, QuorlixAccounts::granteeListSql(true), {forms.first(), forms.last()}, this);
}

// Used whenever the selected company changes: besides rereading the grantees it sets the Host and
// User Name headers, sizes the columns and selects the first row.
void QDatabaseEditor::refreshUsers()
{
    readUsers();
    usersModel->setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("QObject", "Host"));
    usersModel->setHeaderData(1, Qt::Horizontal, QCoreApplication::translate("QObject", "User Name"));
    usersView->resizeColumnsToContents();
    selectRow(usersView, 0);
    Q_EMIT usersModelIsEmpty(usersModel->rowCount() == 0);
}

void QDatabaseEditor::usersReload()
{
    readUsers();
    usersRefresh(0);
    Q_EMIT usersModelIsEmpty(usersModel->rowCount() == 0);
}

// Matches on the user name column only; the host is not compared.
int QDatabaseEditor::findUserRow(const QString &user) const { return findRow(usersModel, 1, user); }

// Re-queries the companies and reselects the given row, keeping the selection on the same position
// after a rename.
void QDatabaseEditor::reloadDatabases(int row)
{
    runList(databaseModel, companyListSql(), {}, this);
    databaseRefresh(row);
}

// ---------------------------------------------------------------- companies

void QDatabaseEditor::databaseInsert()
{
    {
        // The form lives in its own block so it is destroyed before the list reloads; the reload
        // and the selection of the last row run even when the form is cancelled.
        QQuorlixDialog form(tr("Add a company to quorlix.companies"), this);
        auto *database = new QDatabaseLineEdit(QString(), &form);
        database->setReadOnly(true);
        auto *name = new CompanyNameLineEdit(QString(), &form);
        twoFieldForm(&form, tr("&Edit"), tr("&Database name"), database, tr("&Denumire firma"), name);
        form.resize(companyFormSize);
        database->setFocus();
        if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
            companyFormSize = form.size();
            // Only the registry row is added; no schema is created here, unlike databaseCreate.
            QSqlQuery q(QuorlixDb::company());
            QuorlixDb::execReport(q, QStringLiteral("INSERT INTO quorlix.companies (company_directory, company_name) "
                                                    "VALUES (?, ?)"),
                                  {database->text(), name->text()}, this, tr("Eroare"));
        }
    }
    runList(databaseModel, companyListSql(), {}, this);
    databaseRefresh(databaseModel->rowCount() - 1);
}

void QDatabaseEditor::databaseCompanyEdit()
{
    const QModelIndex current = databaseView->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    // The key comes from hidden column 2, and the stored name is reread from quorlix.companies
    // rather than taken from the list, keeping the last row returned if several match.
    const QString database = databaseModel->index(row, 2).data().toString();
    QString companyName;
    {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT company_name FROM quorlix.companies "
                                                    "WHERE company_directory = ?"),
                                  {database}, this, tr("Eroare")))
            while (q.next())
                companyName = q.value(0).toString();
    }
    {
        QQuorlixDialog form(tr("Change company name"), this);
        // The directory is shown read-only because it is the WHERE key of the update below; only
        // the name can change.
        auto *databaseEdit = new QNoEmptyLineEdit(true, database, &form);
        databaseEdit->setReadOnly(true);
        auto *name = new CompanyNameLineEdit(companyName, &form);
        twoFieldForm(&form, tr("&Edit"), tr("&Database name"), databaseEdit, tr("&Denumire firma"), name);
        form.resize(companyFormSize);
        name->setFocus();
        if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
            companyFormSize = form.size();
            QSqlQuery q(QuorlixDb::company());
            QuorlixDb::execReport(q, QStringLiteral("UPDATE quorlix.companies SET company_name = ? "
                                                    "WHERE company_directory = ?"),
                                  {name->text(), database}, this, tr("Eroare"));
        }
    }
    reloadDatabases(row);
}

void QDatabaseEditor::databaseCreate()
{
    {
        QQuorlixDialog form(tr("Create new database"), this);
        auto *database = new QNoEmptyLineEdit(true, QString(), &form);
        auto *name = new CompanyNameLineEdit(QString(), &form);
        twoFieldForm(&form, tr("&Create new database"), tr("&Database name"), database, tr("&Denumire firma"), name);
        form.resize(companyFormSize);
        database->setFocus();
        if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
            companyFormSize = form.size();
            // The success message appears only when create returns true; the list reload below
            // runs either way and selects its last row.
            if (QuorlixCompanyCreation::create(database->text(), name->text(), this))
                QuorlixMessage::information(this, tr("Informatie"), tr("New database created"));
        }
    }
    runList(databaseModel, companyListSql(), {}, this);
    databaseRefresh(databaseModel->rowCount() - 1);
}

void QDatabaseEditor::databaseDelete()
{
    const QModelIndex current = databaseView->currentIndex();
    if (current.isValid()) {
        const int row = current.row();
        const QString database = databaseModel->index(row, 2).data().toString();
        const QString company = databaseModel->index(row, 1).data().toString();
        // The directory and name are HTML-escaped because they are inserted into a rich-text
        // message.
        if (QuorlixMessage::question(nullptr, tr("Stergere database"),
                                     tr("<h1>Din motive de siguranta nu se sterge baza de date, numai inregistrarea din "
                                        "quorlix.companies. Baza de date se poate sterge din mysql administrator</h1>"
                                        "<h2>%1 (%2)</h2><h1><font color='red'>Doriti stergerea?</font></h1>")
                                         .arg(database.toHtmlEscaped(), company.toHtmlEscaped()),
                                     QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            // Only the registry row is deleted; the schema itself stays, as the message tells the
            // user.
            QSqlQuery q(QuorlixDb::company());
            QuorlixDb::execReport(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory = ?"),
                                  {database}, this, tr("Eroare"));
            runList(databaseModel, companyListSql(), {}, this);
            // While rows remain the row above becomes current, so deleting row 3 selects row 2 and
            // deleting row 0 gives -1; with no rows left next keeps the old row number, which is
            // then out of range.
            const int next = databaseModel->rowCount() > 0 ? row - 1 : row;
            databaseRefresh(next);
            selectedDatabase = next >= 0 && next < databaseModel->rowCount()
                                   ? databaseModel->index(next, 2).data().toString()
                                   : QString();
            // databaseIdChanged is emitted here only when next is out of range, so the users pane
            // follows the empty selectedDatabase; an in-range next has its key set just above.
            if (next < 0 || next >= databaseModel->rowCount())
                Q_EMIT databaseIdChanged();
        }
    }
    Q_EMIT databaseModelIsEmpty(databaseModel->rowCount() == 0);
}

// ---------------------------------------------------------------- rights

void QDatabaseEditor::usersInsert()
{
    {
        QQuorlixDialog form(QStringLiteral("Insert user privileges"), this);
        // The host starts as %, the MySQL wildcard for any host.
        auto *host = new QNoEmptyLineEdit(true, QStringLiteral("%"), &form);
        auto *user = new QNoEmptyLineEdit(true, QString(), &form);
        twoFieldForm(&form, tr("&Valori"), tr("&Host"), host, tr("&User"), user);
        form.resize(rightsFormSize);
        user->setFocus();
        if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
            rightsFormSize = form.size();
            QSqlDatabase db = QuorlixDb::company();
            QString error;
            // grantCompany reports failure through error, which is shown as is; the document
            // rights are added only after a successful grant.
            if (!QuorlixAccounts::grantCompany(db, user->text(), host->text(), selectedDatabase, &error)) {
                QuorlixMessage::critical(this, tr("Eroare"), error);
            } else {
                // Every document type in use in that company.
                QSqlQuery q(db);
                // A schema name cannot be bound as a query parameter, so it is quoted with
                // quoteIdentifier and placed into the text, while the user name is bound.
                const QString quoted = QuorlixDb::quoteIdentifier(selectedDatabase);
                // INSERT IGNORE skips rows that would duplicate a key, so granting again to a user
                // who already has some of these documents does not fail.
                QuorlixDb::execReport(q, QStringLiteral("INSERT IGNORE INTO %1.gest_users_documente (id_document, "
                                                        "username) SELECT id_document, ? FROM %1.gest_documente "
                                                        "WHERE used = 'U'")
                                             .arg(quoted),
                                      {user->text()}, this, tr("Eroare"));
            }
            // selectedUser is set even when the grant failed, so the reload below tries to select
            // that user's row and falls back to row 0 through qMax.
            selectedUser = user->text();
        }
    }
    readUsers();
    usersRefresh(qMax(0, findUserRow(selectedUser)));
    Q_EMIT usersModelIsEmpty(usersModel->rowCount() == 0);
}

void QDatabaseEditor::usersDelete()
{
    const QModelIndex current = usersView->currentIndex();
    if (current.isValid()) {
        const int row = current.row();
        // Host and user are both read from the row because the confirmation and the revoke name
        // the account as user@host.
        selectedHost = usersModel->index(row, 0).data().toString();
        selectedUser = usersModel->index(row, 1).data().toString();
        if (QuorlixMessage::question(this, tr("Stergere operatie"),
                                     tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti "
                                        "drepturile utilizatorului %1@%2 <font color=red> </font> pentru baza de date "
                                        "%3 <font color=blue></font></h2><h2>Sunteti siguri?</h2></center>")
                                         .arg(selectedUser.toHtmlEscaped(), selectedHost.toHtmlEscaped(),
                                              selectedDatabase.toHtmlEscaped()),
                                     QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes) {
            QString error;
            if (!QuorlixAccounts::revokeCompany(QuorlixDb::company(), selectedUser, selectedHost, selectedDatabase,
                                                &error)) {
                QuorlixMessage::critical(this, tr("Eroare"), error);
            } else {
                // The sessions already open in the company keep the right
                // until they end.
                const int ended = QuorlixAccounts::endSessions(QuorlixDb::company(), selectedUser, selectedDatabase,
                                                               &error);
                if (ended < 0)
                    QuorlixMessage::critical(this, tr("Eroare"),
                                             tr("Drepturile au fost retrase, dar sesiunile deschise ale lui %1 in %2 "
                                                "nu au putut fi inchise: %3")
                                                 .arg(selectedUser, selectedDatabase, error));
                else
                    QuorlixMessage::information(this, tr("Informatie"),
                                                tr("Drepturile lui %1@%2 pentru %3 au fost retrase. Sesiuni deschise "
                                                   "ale lui %1 in %3 inchise: %4")
                                                    .arg(selectedUser, selectedHost, selectedDatabase,
                                                         QString::number(ended)));
            }
            readUsers();
            // Same selection rule as after a company delete: the row above while rows remain, else
            // the old row number; selectedUser follows that row or becomes empty.
            const int next = usersModel->rowCount() > 0 ? row - 1 : row;
            usersRefresh(next);
            selectedUser = next >= 0 && next < usersModel->rowCount() ? usersModel->index(next, 1).data().toString()
                                                                      : QString();
        }
    }
    // Emitted on every path so documents, revoke and the confirm action follow the final row
    // count.
    Q_EMIT usersModelIsEmpty(usersModel->rowCount() == 0);
}

void QDatabaseEditor::usersDocuments()
{
    const QModelIndex current = usersView->currentIndex();
    // With no current row the editor is opened for an empty user name.
    selectedUser = current.isValid() ? usersModel->index(current.row(), 1).data().toString() : QString();
    QGestUserDocumentsEditor editor(selectedDatabase, selectedUser, tr("Documente pentru %1").arg(selectedUser), this);
    editor.setWindowIcon(QIcon(g_iconAcces));
    QuorlixUi::execDialog(&editor);
}

// Opens a separate connection named mysql through a login, runs FLUSH PRIVILEGES on it and closes
// it.
void QDatabaseEditor::usersValidate()
{
    const QString name = QStringLiteral("mysql");
    {
        QString error;
        QSqlDatabase db = QuorlixDb::openWithLogin(name, QStringLiteral("mysql"), &error);
        if (!db.isOpen()) {
            QuorlixMessage::critical(this, QStringLiteral("Eroare"), error);
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("FLUSH PRIVILEGES")))
                QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}
