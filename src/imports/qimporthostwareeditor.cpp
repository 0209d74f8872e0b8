/*
 * Reads receipts and sales for a period from an external database into the staging tables
 * import_hostware_receptii and import_hostware_vanzari. It is built on QImportWindow with four
 * views: receipts, their totals, sales and their totals. Search first test-opens the connection,
 * asks for a period, reads it with QuorlixHostware::readPeriod and requeries all four views. Other
 * commands edit the connection data, map the current receipt and post the staging tables. Host,
 * database and user name live in the settings; the password lives in the keyring.
 */
#include "qimporthostwareeditor.h"

#include "qhostwaresearchdialog.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Keys for the connection values in the default settings store.
const QString kHostKey = QStringLiteral("importhostware/hostname");
const QString kDatabaseKey = QStringLiteral("importhostware/database");
const QString kUserKey = QStringLiteral("importhostware/username");
// Never written: the password lives in the keyring.
const QString kPasswordKey = QStringLiteral("importhostware/password");
} // namespace

QImportHostwareEditor::QImportHostwareEditor(const QString &title, QWidget *parent)
    : QImportWindow({QStringLiteral("importhostwareSize"), QStringLiteral("importhostwareedSize"),
                     QStringLiteral("importhostwarespsize"), QStringLiteral("importhostwarerecspsize"),
                     QStringLiteral("importhostwarevanzspsize")},
                    columns(), parent)
{
    // Loads the geometry and connection values before the window is built and any command can run.
    readSettings();
    build(title, false, true);
    connect(searchAction(), &QAction::triggered, this, &QImportHostwareEditor::searchHostware);
    connect(connectionAction(), &QAction::triggered, this, &QImportHostwareEditor::setHostwareConnection);
    connect(validateAction(), &QAction::triggered, this, &QImportHostwareEditor::validateHostware);
    connect(partnerAction(), &QAction::triggered, this, &QImportHostwareEditor::deleteHostware);
    // Double-clicking a receipt runs the same mapping as the partner command.
    connect(view(Receipts), &QTableView::doubleClicked, this, &QImportHostwareEditor::deleteHostware);
    announce();
    view(Receipts)->setFocus();
}

QImportHostwareEditor::~QImportHostwareEditor() { writeSettings(); }

QList<QImportWindow::Columns> QImportHostwareEditor::columns()
{
    // The four entries follow the View order from Receipts to SalesTotal that setQueries also
    // uses. Each caption list names its query's columns in order, with "-" over the blank column
    // of a totals row. In the receipts entry the third list holds column 5, data_operatie.
    return {{{0, 6, 7, 8, 9},
             {1, 2, 3, 4},
             {5},
             {QT_TR_NOOP("ID"), QT_TR_NOOP("Receptii"), QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("Total fara TVA"),
              QT_TR_NOOP("Total TVA"), QT_TR_NOOP("Data"), QT_TR_NOOP("Cod partener"), QT_TR_NOOP("Partener hostware"),
              QT_TR_NOOP("Partener quorlix"), QT_TR_NOOP("Numar Document")}},
            {{0, 1}, {2, 3}, {}, {QT_TR_NOOP("Receptii"), "-", QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("Total TVA")}},
            {{0},
             {2, 3, 4, 5},
             {1},
             {QT_TR_NOOP("ID"), QT_TR_NOOP("Vanzari"), QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("Total fara TVA"),
              QT_TR_NOOP("TVA"), QT_TR_NOOP("Consum")}},
            {{0, 1},
             {2, 3, 4},
             {},
             {QT_TR_NOOP("Vanzari"), "-", QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("TVA"), QT_TR_NOOP("Consum")}}};
}

QString QImportHostwareEditor::receiptsQuery()
{
    // format(...,2) turns the amounts into text with two decimals; the net amount is computed here
    // as total_cu_tva minus total_tva.
    return QStringLiteral("SELECT id_hostware_receptii, belyeg, format(total_cu_tva,2), "
                          "format(total_cu_tva-total_tva,2),format(total_tva,2), data_operatie, cod_partener, "
                          "partener_hostware, partener_quorlix, numar_document FROM import_hostware_receptii");
}

QString QImportHostwareEditor::receiptsTotalQuery()
{
    // One row: the word Total, a blank second column, then the summed gross amount and VAT.
    return QStringLiteral("SELECT 'Total',' ', format(sum(total_cu_tva),2), format(sum(total_tva),2) "
                          "FROM import_hostware_receptii");
}

QString QImportHostwareEditor::salesQuery()
{
    return QStringLiteral("SELECT id_hostware_vanzari, data_operatie, format(total_cu_tva,2),"
                          "format(total_cu_tva-total_tva,2), format(total_tva,2), format(total_consum,2) "
                          "FROM import_hostware_vanzari");
}

QString QImportHostwareEditor::salesTotalQuery()
{
    // Same shape as the receipts total, plus the summed consumption as a fifth column.
    return QStringLiteral("SELECT 'Total',' ', format(sum(total_cu_tva),2), format(sum(total_tva),2), "
                          "format(sum(total_consum),2) FROM import_hostware_vanzari");
}

void QImportHostwareEditor::readSettings()
{
    readGeometry();
    QSettings settings;
    m_connection.hostName = settings.value(kHostKey, QStringLiteral("localhost")).toString();
    // Defaults apply when a key is absent; the password never comes from these settings.
    m_connection.databaseName = settings.value(kDatabaseKey, QStringLiteral("/home/orvend/hotdat.fdb")).toString();
    m_connection.userName = settings.value(kUserKey, QStringLiteral("SYSDBA")).toString();
    m_connection.password = QuorlixHostware::loadPassword();
}

void QImportHostwareEditor::writeSettings()
{
    writeGeometry();
    QSettings settings;
    settings.setValue(kHostKey, m_connection.hostName);
    settings.setValue(kDatabaseKey, m_connection.databaseName);
    settings.setValue(kUserKey, m_connection.userName);
    // A password an earlier version left in the clear goes.
    settings.remove(kPasswordKey);
}

void QImportHostwareEditor::setQueries()
{
    // Indexed by view value, so Receipts must be 0 and the views must run in the order of
    // columns().
    const QString queries[4] = {receiptsQuery(), receiptsTotalQuery(), salesQuery(), salesTotalQuery()};
    for (int v = Receipts; v <= SalesTotal; ++v) {
        QQuorlixSqlModel *m = model(View(v));
        m->setQuery(queries[v], QuorlixDb::company());
        // Each failing query is reported on its own; the remaining ones still run.
        if (m->lastError().isValid())
            QuorlixMessage::critical(this, tr("Eroare"), m->lastError().text());
    }
}

void QImportHostwareEditor::searchHostware()
{
    {
        QString error;
        const QSqlDatabase hostware = QuorlixHostware::openHostware(m_connection, &error);
        if (!error.isEmpty() || !hostware.isOpen()) {
            // An open failure with no text of its own falls back to the driver's last error.
            if (error.isEmpty())
                error = hostware.lastError().text();
            // A connection that cannot be opened: no period is asked, nothing changes.
            QuorlixMessage::critical(nullptr, QStringLiteral("Eroare"), error);
            return;
        }
    }
    showProgress(QString());
    bool accepted = false;
    {
        // The dialog lives only in this block; buildQuery runs while it still exists.
        QHostwareSearchDialog dialog(tr("Cautare date Hostware"), this);
        if (QuorlixUi::execDialog(&dialog) == QDialog::Accepted) {
            accepted = true;
            dialog.buildQuery();
        }
    }
    if (accepted) {
        QSettings settings;
        QDate first;
        QDate last;
        // The period comes from two settings values; an invalid pair reads nothing, but the views
        // are still requeried.
        if (!QuorlixHostware::parsePeriod(settings.value(QStringLiteral("hostwaresearch/dela")).toString(),
                                          settings.value(QStringLiteral("hostwaresearch/panala")).toString(), &first,
                                          &last)) {
            QuorlixMessage::critical(this, tr("Eroare"), tr("Introduceti o data valida"));
        } else {
            QuorlixHostware::Failure failure;
            QStringList orphans;
            bool read = false;
            {
                Wait wait;
                // Takes the connection by name without reopening it. Progress text goes to
                // showProgress, and orphans collects lines that belong to no receipt or sales day.
                read = QuorlixHostware::readPeriod(
                    QSqlDatabase::database(QString::fromLatin1(QuorlixHostware::kConnectionName), false),
                    QuorlixDb::company(), first, last, &failure, &QImportWindow::showProgress, &orphans);
            }
            // A failed read shows the failure and a read with orphans lists them; a clean read
            // shows nothing.
            if (!read)
                statementBox(failure);
            else if (!orphans.isEmpty())
                QuorlixMessage::information(this, tr("Informatie"), orphansText(orphans));
        }
        setQueries();
    }
    // Runs on every path after a successful open, including a cancelled period dialog.
    QuorlixHostware::closeHostware();
    showProgress(QString());
    setCaptions();
    refresh(0);
    announce();
}

QString QImportHostwareEditor::orphansText(const QStringList &orphans)
{
    return QuorlixHostware::listed(tr("Perioada a fost citita. Hostware are linii fara antet sau cu antetul fara "
                                      "data, care nu apartin niciunei receptii sau zile de vanzare si nu au fost "
                                      "citite:"),
                                   orphans);
}

void QImportHostwareEditor::setHostwareConnection()
{
    QQuorlixDialog dialog(tr("Editare date de conectare Hostware"), this);
    auto *layout = new QVBoxLayout(&dialog);
    auto *group = new QGroupBox(tr("&Valori"), &dialog);
    auto *grid = new QGridLayout(group);
    auto *host = new QQuorlixLineEdit(m_connection.hostName, group);
    // A plain field: a Windows path with backslashes is a valid database name.
    auto *database = new QLineEdit(m_connection.databaseName, group);
    database->setFont(QuorlixWidgets::fieldFont(database->font()));
    auto *user = new QQuorlixLineEdit(m_connection.userName, group);
    auto *password = new QQuorlixLineEdit(m_connection.password, group);
    password->setEchoMode(QLineEdit::Password);
    host->setObjectName(QStringLiteral("host"));
    database->setObjectName(QStringLiteral("database"));
    user->setObjectName(QStringLiteral("username"));
    password->setObjectName(QStringLiteral("password"));
    const char *captions[4] = {QT_TR_NOOP("&Host"), QT_TR_NOOP("&Database"), QT_TR_NOOP("&Username"),
                               QT_TR_NOOP("&Password")};
    QLineEdit *fields[4] = {host, database, user, password};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(tr(captions[i]), group);
        label->setBuddy(fields[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(fields[i], i, 1);
    }
    // The database field, a plain QLineEdit, is not handed to addLineEdit.
    dialog.addLineEdit(host);
    dialog.addLineEdit(user);
    dialog.addLineEdit(password);
    layout->addWidget(group);
    layout->addStretch();
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(&dialog, tr("OK"), tr("Cancel"), &ok, nullptr, false));
    // OK runs the dialog's input check instead of accepting directly.
    connect(ok, &QPushButton::clicked, &dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    dialog.resize(dialogSize());
    // Cancelling leaves every connection value as it was.
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return;
    m_connection.hostName = host->text();
    m_connection.databaseName = database->text();
    m_connection.userName = user->text();
    // The keyring is written only when the password changed; if saving fails, the new password
    // still stays in m_connection for this session.
    if (password->text() != m_connection.password) {
        m_connection.password = password->text();
        QString error;
        if (!QuorlixHostware::savePassword(m_connection.password, &error))
            QuorlixMessage::information(this, tr("Parola"),
                                        tr("Parola nu a fost salvata: nu exista un portofel de parole (keyring) "
                                           "disponibil. Ramane valabila pana la inchiderea programului.")
                                            + (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
    }
}

// Both the partner command and a double-click on a receipt arrive here.
void QImportHostwareEditor::deleteHostware() { mapCurrentReceipt(true, false); }

void QImportHostwareEditor::validateHostware() { postStaging(); }
