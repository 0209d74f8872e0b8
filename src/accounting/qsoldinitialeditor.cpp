/*
 * Lists and edits the opening balances of one year, with a second one-row table below the splitter
 * holding the debit, credit and difference totals. The year comes from the working date through
 * readYear(), or through setDate(). m_query binds that year, and every change re-runs a copy of
 * the query, then refresh() and refreshTotal(), which sums the rows currently in the list. An
 * empty year blocks inserts and imports. Imports go through runDbfImport with
 * checkLoadedBalances() as their check.
 */
#include "qsoldinitialeditor.h"

#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

QSoldInitialEditor::QSoldInitialEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    // The list view and the totals view are both created as children of this vertical splitter.
    m_splitter = new QSplitter(Qt::Vertical, this);
    readSettings();
    // Must come before setListYear(), which binds m_year into the list query.
    readYear();

    m_model = new QQuorlixSqlModel(this);
    m_model->addCharColumn(0);
    m_model->addNumericColumn(1);
    m_model->addNumericColumn(2);
    m_model->addNumericColumn(3);
    setListYear();

    m_view = new QTableView(m_splitter);
    m_view->setModel(m_model);
    m_splitter->addWidget(m_view);
    m_totals = new QQuorlixSqlModel(this);
    m_totals->addCharColumn(0);
    m_totals->addNumericColumn(1);
    m_totals->addNumericColumn(2);
    m_totals->addNumericColumn(3);
    // Runs after the list query so the totals sum rows that are already loaded.
    refreshTotal();
    m_totalsView = new QTableView(m_splitter);
    m_totalsView->setModel(m_totals);
    m_totalsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_totalsView->setAlternatingRowColors(true);
    m_splitter->addWidget(m_totalsView);
    // The two stored numbers are the heights of the top and bottom panes.
    m_splitter->setSizes(m_splitterSizes);
    refresh(0);

    // The shortcuts are bound on the dialog, so they work whichever table has focus.
    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare - Enter"), QKeySequence(Qt::Key_Return));
    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare - Ins"), QKeySequence(Qt::Key_Insert));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere - Del"), QKeySequence(Qt::Key_Delete));
    QAction *importAct = addCommand(this, g_iconIntrari, tr("Import din Tarvel"));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {editAct, insertAct, deleteAct, importAct, closeAct};
    connect(editAct, &QAction::triggered, this, &QSoldInitialEditor::editSoldInitial);
    connect(insertAct, &QAction::triggered, this, &QSoldInitialEditor::insertSoldInitial);
    connect(deleteAct, &QAction::triggered, this, &QSoldInitialEditor::deleteSoldInitial);
    connect(importAct, &QAction::triggered, this, &QSoldInitialEditor::importSoldInitial);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    editorLayout(this, m_splitter, m_actions, 4, &m_buttons);
    setWindowTitle(title);

    connect(this, &QSoldInitialEditor::modelIsEmpty, editAct, &QAction::setDisabled);
    connect(this, &QSoldInitialEditor::modelIsEmpty, deleteAct, &QAction::setDisabled);
    connectToParent(this, parent, false);
    // Only the list table edits on double click. The totals table has no such connection.
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QSoldInitialEditor::editSoldInitial);

    emitEmpty();
    m_view->setFocus();
}

QSoldInitialEditor::~QSoldInitialEditor() { writeSettings(); }

void QSoldInitialEditor::readSettings()
{
    QSettings settings;
    resize(settings.value(QStringLiteral("soldi/Size"), QSize(511, 758)).toSize());
    m_formSize = settings.value(QStringLiteral("soldi/edSize"), QSize(400, 217)).toSize();
    // The two pane sizes are stored as one QSize: width holds the list pane and height the totals
    // pane.
    const QSize panes = settings.value(QStringLiteral("soldi/spsize"), QSize(200, 100)).toSize();
    m_splitterSizes = {panes.width(), panes.height()};
}

void QSoldInitialEditor::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("soldi/Size"), size());
    settings.setValue(QStringLiteral("soldi/edSize"), m_formSize);
    const QList<int> sizes = m_splitter->sizes();
    // A missing pane reads as 0.
    settings.setValue(QStringLiteral("soldi/spsize"), QSize(sizes.value(0), sizes.value(1)));
}

void QSoldInitialEditor::readYear()
{
    const QDate date = workingDate(this);
    // An invalid working date leaves the year empty, which yearKnown() then refuses.
    m_year = date.isValid() ? QString::number(date.year()) : QString();
}

bool QSoldInitialEditor::yearKnown()
{
    if (!m_year.isEmpty())
        return true;
    // A balance of no year would open no year at all.
    QuorlixMessage::critical(this, tr("Eroare"), tr("Data de lucru nu este stabilita, anul soldurilor nu este cunoscut."));
    return false;
}

void QSoldInitialEditor::setListYear()
{
    // Column 3 shows the year, and the hidden column 4 carries id_soldi, which edit and delete
    // read.
    m_query.sql = QStringLiteral("SELECT value_account, format(sold_debit,2), format(sold_credit,2), current_year, id_soldi "
                                 "FROM quorlix_sold_initial, quorlix_plan_cont "
                                 "WHERE quorlix_plan_cont.id_account=quorlix_sold_initial.id_account AND current_year=? "
                                 "ORDER BY value_account");
    m_query.values = {m_year};
    setModelQuery(m_model, m_query, this);
}

void QSoldInitialEditor::emitEmpty() { Q_EMIT modelIsEmpty(m_model->rowCount() == 0); }

void QSoldInitialEditor::refresh(int row)
{
    const char *headers[4] = {QT_TR_NOOP("Cont"), QT_TR_NOOP("Debit"), QT_TR_NOOP("Credit"), QT_TR_NOOP("An")};
    for (int i = 0; i < 4; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, tr(headers[i]));
    m_view->hideColumn(4);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    selectRow(m_view, row);
}

void QSoldInitialEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

// Returns the debit sum, the credit sum and debit minus credit, in that order. For example, rows
// (100, 0) and (0, 40.50) give 100, 40.50 and 59.50.
QStringList QSoldInitialEditor::totals(const QList<QPair<QString, QString>> &amounts)
{
    QuorlixAmounts::Sum debit, credit;
    for (const auto &a : amounts) {
        debit.add(a.first);
        credit.add(a.second);
    }
    return {debit.text(), credit.text(), (debit - credit).text()};
}

void QSoldInitialEditor::refreshTotal()
{
    QList<QPair<QString, QString>> amounts;
    for (int row = 0; row < m_model->rowCount(); ++row)
        amounts.append({m_model->index(row, 1).data().toString(), m_model->index(row, 2).data().toString()});
    const QStringList t = totals(amounts);
    // The totals are bound as text and formatted by the server, so they read like the list's
    // format(…,2) columns.
    setModelQuery(m_totals,
                  ListQuery{QStringLiteral("SELECT 'Total', format(CAST(? AS DECIMAL(20,2)),2), "
                                           "format(CAST(? AS DECIMAL(20,2)),2), format(CAST(? AS DECIMAL(20,2)),2)"),
                            {t.at(0), t.at(1), t.at(2)}},
                  this);
    const char *headers[4] = {"", QT_TR_NOOP("Debit"), QT_TR_NOOP("Credit"), QT_TR_NOOP("Diferenta")};
    m_totals->setHeaderData(0, Qt::Horizontal, QString());
    for (int i = 1; i < 4; ++i)
        m_totals->setHeaderData(i, Qt::Horizontal, tr(headers[i]));
}

// Rebuilds the list for the year of the given date. An invalid date empties the year, and the list
// is then queried with an empty bound value.
void QSoldInitialEditor::setDate(QDate date)
{
    m_year = date.isValid() ? QString::number(date.year()) : QString();
    setListYear();
    refresh(0);
    refreshTotal();
    emitEmpty();
}

void QSoldInitialEditor::insertSoldInitial()
{
    soldInitialDialog(true);
    emitEmpty();
}

void QSoldInitialEditor::editSoldInitial() { soldInitialDialog(false); }

void QSoldInitialEditor::soldInitialDialog(bool insert)
{
    // Re-reads the working date on every call. An insert uses that year even if the list still
    // shows the year of the last setListYear().
    readYear();
    if (insert && !yearKnown())
        return;
    const int row = m_view->currentIndex().row();
    // The reload below uses this copy, so the list keeps the query, and bound year, that were in
    // force before the dialog opened.
    const ListQuery noted = m_query;
    // The id is taken from hidden column 4. With no current row it is empty, and an edit then does
    // nothing.
    const QString id = row >= 0 ? m_model->index(row, 4).data().toString() : QString();
    if (!insert && id.isEmpty())
        return;
    QString account;
    QString debit;
    QString credit;
    if (!insert) {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT value_account, sold_debit, sold_credit FROM quorlix_sold_initial, "
                                                    "quorlix_plan_cont WHERE quorlix_sold_initial.id_account="
                                                    "quorlix_plan_cont.id_account AND id_soldi=?"),
                                  {id}, this, tr("Eroare")))
            while (q.next()) {
                account = q.value(0).toString();
                debit = q.value(1).toString();
                credit = q.value(2).toString();
            }
    }

    QQuorlixDialog form(insert ? tr("Adaugare sold initial") : tr("Editare sold initial"), this);
    auto *accountEdit = new QAccountLineEdit(account, &form);
    auto *debitEdit = new QDoubleLineEdit(debit, &form);
    auto *creditEdit = new QDoubleLineEdit(credit, &form);
    valuesForm(&form, {tr("&Cont"), tr("Sold &Debitor"), tr("Sold C&reditor")}, {accountEdit, debitEdit, creditEdit},
               {QStringLiteral("account"), QStringLiteral("debit"), QStringLiteral("credit")});
    form.resize(m_formSize);

    if (QuorlixUi::execDialog(&form) != QDialog::Accepted)
        return;
    m_formSize = form.size();
    // The typed symbol is mapped to its account id. If several accounts match, the last one read
    // is kept.
    QString accountId;
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT id_account FROM quorlix_plan_cont WHERE value_account=?"),
                              {accountEdit->text()}, this, tr("Eroare")))
        while (q.next())
            accountId = q.value(0).toString();
    const QString debitText = amountText(debitEdit->text(), 2);
    const QString creditText = amountText(creditEdit->text(), 2);
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    if (insert)
        QuorlixDb::execReport(q, QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, "
                                                "current_year) VALUES (?, ?, ?, ?)"),
                              {accountId, debitText, creditText, m_year}, this, tr("Eroare"));
    else
        QuorlixDb::execReport(q, QStringLiteral("UPDATE quorlix_sold_initial SET id_account=?, sold_debit=?, sold_credit=? "
                                                "WHERE id_soldi=?"),
                              {accountId, debitText, creditText, id}, this, tr("Eroare"));
    setModelQuery(m_model, noted, this);
    // Selects the same row position again.
    refresh(row);
    refreshTotal();
}

void QSoldInitialEditor::deleteSoldInitial()
{
    const ListQuery noted = m_query;
    const QModelIndexList selected = m_view->selectionModel() ? m_view->selectionModel()->selectedIndexes()
                                                              : QModelIndexList();
    if (selected.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a row"));
        return;
    }
    // selectedIndexes() returns one index per selected cell, so rows are deduplicated. Selecting
    // rows 2 and 5 gives rows [2, 5] and the clause IN (?,?).
    QList<int> rows;
    for (const QModelIndex &index : selected)
        if (!rows.contains(index.row()))
            rows.append(index.row());
    // After the delete, the row of the last selected cell is selected.
    const int lastRow = selected.last().row();
    QVariantList ids;
    QStringList marks;
    for (int row : std::as_const(rows)) {
        ids << m_model->index(row, 4).data();
        marks << QStringLiteral("?");
    }
    if (QuorlixMessage::question(this, tr("Stergere sold initial"),
                                 tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti "
                                    "operatia curenta</h2><h2>Sunteti siguri?</h2></center>"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes) {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::execReport(q, QStringLiteral("DELETE FROM quorlix_sold_initial WHERE id_soldi IN (")
                                     + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                              ids, this, tr("Eroare"));
        setModelQuery(m_model, noted, this);
        refreshTotal();
        refresh(lastRow);
    }
    // Runs whether or not the user confirmed.
    refreshTotal();
    emitEmpty();
}

void QSoldInitialEditor::importSoldInitial()
{
    const ListQuery noted = m_query;
    readYear();
    if (yearKnown()) {
        // Read from the same settings key the import uses, so the check's message can name the
        // file.
        const QString fileName =
            QSettings().value(QStringLiteral("soldinitialimport/dbfbalanta"), QStringLiteral("balanta.dbf")).toString();
        const DbfImport import{QStringLiteral("soldinitialimport"), QStringLiteral("soldinitialimport/dbfbalanta"),
                               QStringLiteral("balanta.dbf"), QStringLiteral("40.02"),
                               {QStringLiteral("CONT"), QStringLiteral("SOLD_D"), QStringLiteral("SOLD_C")},
                               [fileName](QWidget *parent) { return checkLoadedBalances(fileName, parent); }};
        if (runDbfImport(this, import)) {
            setModelQuery(m_model, noted, this);
            refresh(0);
            refreshTotal();
        }
    }
    emitEmpty();
}

// Looks for rows in the d_balanta table that carry an account and a non-zero debit or credit. Of
// those, an account absent from the chart (read as -1) counts as missing, and any validity other
// than 0 counts as closed. Returns true only when no row falls into either group; a failed query
// returns false.
bool QSoldInitialEditor::checkLoadedBalances(const QString &fileName, QWidget *parent)
{
    // A balance on an accumulator beside its analytics would count twice; one
    // on an unused or unknown account could never be closed.
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::execReport(
            q,
            QStringLiteral("SELECT DISTINCT TRIM(b.cont), IFNULL(p.valid_account, -1) FROM d_balanta b "
                           "LEFT JOIN quorlix_plan_cont p ON p.value_account=TRIM(b.cont) COLLATE utf8mb4_unicode_ci "
                           "WHERE TRIM(IFNULL(b.cont, ''))<>'' AND (IFNULL(b.sold_d, 0)<>0 OR IFNULL(b.sold_c, 0)<>0) "
                           "AND IFNULL(p.valid_account, -1)<>0 ORDER BY 1"),
            {}, parent, tr("Eroare")))
        return false;
    QStringList missing;
    QStringList closed;
    while (q.next())
        (q.value(1).toInt() < 0 ? missing : closed) << q.value(0).toString();
    if (missing.isEmpty() && closed.isEmpty())
        return true;
    QStringList why;
    if (!closed.isEmpty())
        why << tr("conturi care nu primesc solduri (sintetice cu analitice sau nefolosite): %1")
                   .arg(closed.join(QStringLiteral(", ")));
    if (!missing.isEmpty())
        why << tr("conturi care lipsesc din planul de conturi: %1").arg(missing.join(QStringLiteral(", ")));
    QuorlixMessage::critical(parent, tr("Eroare"),
                             tr("Soldurile initiale nu au fost importate. Fisierul %1 are solduri pe %2.")
                                 .arg(fileName, why.join(tr("; si pe "))));
    return false;
}
