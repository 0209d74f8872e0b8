/*
 * Keeps a cash count by denomination in the monetar table: one row per banknote or coin, holding
 * its count and a value that the server computes as denomination times count. The rows show in an
 * upper table and a one-row grand total in a lower one. refreshModels requeries both, and refresh
 * then lays them out again. Insert and edit go through monetarDialog, while delete and clearing
 * write directly. Each of these ends with emitEmpty, so that modelIsEmpty can disable the commands
 * that need a row. Window, form and splitter sizes are read at construction and written back by
 * the destructor.
 */
#include "qmonetareditor.h"

#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

namespace {
// Column 0 is the hidden row id. The server formats the value column to two decimals, so the view
// shows it as text.
const ListQuery listQuery{QStringLiteral("SELECT id_monetar, tip_moneda, cantitate, format(valoare,2) FROM monetar "
                                         "ORDER BY tip_moneda"),
                          {}};
// Computes the total from denomination times count rather than from the stored values. It yields
// one labelled row: counts of 3 × 50 and 4 × 10 give 190.00.
const ListQuery totalQuery{QStringLiteral("SELECT 'Total valoare', format(sum(tip_moneda*cantitate),2) FROM monetar "),
                           {}};
} // namespace

QMonetarEditor::QMonetarEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    m_splitter = new QSplitter(Qt::Vertical, this);
    readSettings();

    m_model = new QQuorlixSqlModel(this);
    m_model->addCharColumn(0);
    m_model->addNumericColumn(1);
    m_model->addNumericColumn(2);
    m_model->addNumericColumn(3);
    m_view = new QQuorlixTableView(m_splitter);
    m_view->setModel(m_model);
    m_totals = new QQuorlixSqlModel(this);
    m_totals->addCharColumn(0);
    m_totals->addNumericColumn(1);
    m_totalsView = new QTableView(m_splitter);
    m_totalsView->setModel(m_totals);
    m_totalsView->setFocusPolicy(Qt::NoFocus);
    m_splitter->addWidget(m_view);
    m_splitter->addWidget(m_totalsView);
    // Applies the pane heights from readSettings. The list was added first, so it gets the first
    // size.
    m_splitter->setSizes(m_splitterSizes);
    // Both models need their query before refresh sets headers and selects the first row.
    refreshModels();
    refresh(0);

    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare - Insert"));
    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare - Enter"));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere - Del"));
    QAction *clearAct = addCommand(this, g_iconCancel, tr("Anulare cantitati"), QKeySequence(Qt::Key_A));
    QAction *listAct = addCommand(this, g_iconPrint, tr("Listare monetar - L"), QKeySequence(Qt::Key_L));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {insertAct, editAct, deleteAct, clearAct, listAct, closeAct};
    connect(insertAct, &QAction::triggered, this, &QMonetarEditor::insertMonetar);
    connect(editAct, &QAction::triggered, this, &QMonetarEditor::editMonetar);
    connect(deleteAct, &QAction::triggered, this, &QMonetarEditor::deleteMonetar);
    connect(clearAct, &QAction::triggered, this, &QMonetarEditor::clearAllMonetar);
    connect(listAct, &QAction::triggered, this, &QMonetarEditor::listMonetar);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);
    // The printout lives above this module: without its hook there is nothing to run.
    listAct->setEnabled(bool(QuorlixAccountingHooks::monetarPrinter()));

    editorLayout(this, m_splitter, m_actions, 5, &m_buttons);
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QMonetarEditor::editMonetar);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QMonetarEditor::insertMonetar);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QMonetarEditor::deleteMonetar);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QMonetarEditor::editMonetar);
    // Edit, delete and clearing need at least one row, so an empty table disables them; insert
    // stays enabled.
    for (QAction *a : {deleteAct, editAct, clearAct})
        connect(this, &QMonetarEditor::modelIsEmpty, a, &QAction::setDisabled);
    connectToParent(this, parent, true);

    // Emitted only after the connections above, so an empty table starts with those commands
    // disabled.
    emitEmpty();
    m_view->setFocus();
}

// Sizes are saved from the destructor.
QMonetarEditor::~QMonetarEditor() { writeSettings(); }

void QMonetarEditor::readSettings()
{
    QSettings settings;
    resize(settings.value(QStringLiteral("monetarSize"), QSize(511, 758)).toSize());
    m_formSize = settings.value(QStringLiteral("monetaredSize"), QSize(400, 217)).toSize();
    // The two pane heights are packed into a QSize, width for the list and height for the totals.
    // With no setting, the list gets 200 and the totals 100.
    const QSize panes = settings.value(QStringLiteral("monetarspsize"), QSize(200, 100)).toSize();
    m_splitterSizes = {panes.width(), panes.height()};
}

void QMonetarEditor::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("monetarSize"), size());
    settings.setValue(QStringLiteral("monetaredSize"), m_formSize);
    const QList<int> sizes = m_splitter->sizes();
    // sizes.value gives 0 for a pane the splitter does not report.
    settings.setValue(QStringLiteral("monetarspsize"), QSize(sizes.value(0), sizes.value(1)));
}

void QMonetarEditor::emitEmpty() { Q_EMIT modelIsEmpty(m_model->rowCount() == 0); }

void QMonetarEditor::refreshModels()
{
    setModelQuery(m_model, listQuery, this);
    setModelQuery(m_totals, totalQuery, this);
}

void QMonetarEditor::refresh(int row)
{
    // Headers and column layout are reapplied on every call, after the models were requeried.
    // Column 0, the id, stays hidden.
    const char *headers[4] = {QT_TR_NOOP("ID"), QT_TR_NOOP("Moneda"), QT_TR_NOOP("Cantitate"), QT_TR_NOOP("Valoare")};
    for (int i = 0; i < 4; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, tr(headers[i]));
    m_view->hideColumn(0);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    for (int i = 1; i < 4; ++i)
        m_view->setColumnWidth(i, 100);
    selectRow(m_view, row);
    m_totals->setHeaderData(0, Qt::Horizontal, QString());
    m_totals->setHeaderData(1, Qt::Horizontal, QString());
    m_totalsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_totalsView->setAlternatingRowColors(true);
    m_totalsView->setColumnWidth(0, 200);
    m_totalsView->setColumnWidth(1, 100);
}

void QMonetarEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

void QMonetarEditor::viewFocus() { m_view->setFocus(); }

void QMonetarEditor::insertMonetar()
{
    monetarDialog(true);
    emitEmpty();
}

void QMonetarEditor::editMonetar()
{
    monetarDialog(false);
    emitEmpty();
}

// Edit needs a current row with an id. With no current index the row is -1, the id stays empty and
// nothing opens. An insert starts from a denomination and count of 0.
void QMonetarEditor::monetarDialog(bool insert)
{
    const int row = m_view->currentIndex().row();
    const QString id = row >= 0 ? m_model->index(row, 0).data().toString() : QString();
    if (!insert && id.isEmpty())
        return;
    QString denomination = QStringLiteral("0");
    QString count = QStringLiteral("0");
    if (!insert) {
        QSqlQuery q(QuorlixDb::company());
        // Reads the stored denomination and count. If the query fails or finds no row, the form
        // keeps the zeros.
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT tip_moneda, cantitate FROM monetar WHERE id_monetar=?"), {id},
                                  this, tr("Eroare")))
            while (q.next()) {
                denomination = q.value(0).toString();
                count = q.value(1).toString();
            }
    }

    QQuorlixDialog form(insert ? tr("Adaugare moneda") : tr("Editare monetar"), this);
    form.resize(m_formSize);
    auto *denominationEdit = new QDoubleLineEdit(denomination, &form);
    auto *countEdit = new QDoubleLineEdit(count, &form);
    // Ten integer digits plus two decimals match DECIMAL(12,2); twelve plus three match
    // DECIMAL(15,3).
    denominationEdit->setColumn(10, 2); // DECIMAL(12,2)
    countEdit->setColumn(12, 3);        // DECIMAL(15,3)
    valuesForm(&form, {tr("&Moneda"), tr("&Cantitate")}, {denominationEdit, countEdit},
               {QStringLiteral("denomination"), QStringLiteral("count")});
    (insert ? denominationEdit : countEdit)->setFocus();

    // A cancelled form changes nothing, not even the stored form size.
    if (QuorlixUi::execDialog(&form) != QDialog::Accepted)
        return;
    m_formSize = form.size();
    const QString d = amountText(denominationEdit->text(), 2);
    const QString c = amountText(countEdit->text(), 3);
    // The server computes the value from the same bound denomination and count.
    const QString value = QStringLiteral("CAST(? AS DECIMAL(12,2))*CAST(? AS DECIMAL(15,3))");
    QSqlQuery q(QuorlixDb::company());
    // The guard lives until the function returns, so it covers whichever write runs below.
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    // Both branches bind d and c twice: first for the columns, then for the value expression. For
    // example, 50.00 and 3.000 store a value of 150.00. The update binds the id last, for its
    // WHERE.
    if (insert)
        QuorlixDb::execReport(q, QStringLiteral("INSERT INTO monetar (tip_moneda, cantitate, valoare) VALUES (?, ?, ")
                                     + value + QLatin1Char(')'),
                              {d, c, d, c}, this, tr("Eroare"));
    else
        QuorlixDb::execReport(q, QStringLiteral("UPDATE monetar SET tip_moneda=?, cantitate=?, valoare=") + value
                                     + QStringLiteral(" WHERE id_monetar=?"),
                              {d, c, d, c, id}, this, tr("Eroare"));
    // Requeried whatever the write's outcome; the row that was current is then selected again.
    refreshModels();
    refresh(row);
}

void QMonetarEditor::deleteMonetar()
{
    const int row = m_view->currentIndex().row();
    const QString id = row >= 0 ? m_model->index(row, 0).data().toString() : QString();
    if (!id.isEmpty()
        && QuorlixMessage::question(this, tr("Stergere moneda curenta"),
                                    tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti "
                                       "moneda curenta</h2><h2>Sunteti siguri?</h2></center>"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::execReport(q, QStringLiteral("DELETE FROM monetar WHERE id_monetar=?"), {id}, this, tr("Eroare"));
        refreshModels();
        // With rows left, the row above the deleted one is selected: deleting row 3 selects row 2.
        refresh(m_model->rowCount() > 0 ? row - 1 : row);
    }
    // Runs after a declined question as well, so the command states keep following the table.
    emitEmpty();
}

void QMonetarEditor::clearAllMonetar()
{
    if (QuorlixMessage::question(this, tr("Anulare cantitati"), tr("<h1><font color='red'>Sunteti siguri?</font></h1>"),
                                 QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Zeros every count and stored value but keeps the denominations, so the same list is ready
    // for the next count.
    const QString sql = QStringLiteral("UPDATE monetar SET cantitate=0, valoare=0");
    QSqlQuery q(QuorlixDb::company());
    // This path reports the error itself with the statement text appended, and it leaves the views
    // unrequeried.
    if (!QuorlixDb::exec(q, sql)) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
        return;
    }
    refreshModels();
    refresh(0);
    emitEmpty();
}

void QMonetarEditor::listMonetar()
{
    const QuorlixAccountingHooks::MonetarPrinter &printer = QuorlixAccountingHooks::monetarPrinter();
    // With no printer hook there is nothing to run. listAct is already disabled in that case, and
    // this returns as well.
    if (!printer)
        return;
    const QString file = QuorlixData::reportPath(QStringLiteral("monetar.html"));
    // A file that was not written would show the previous count; the
    // printout has told the user why.
    if (!printer(file))
        return;
    // Only a file the printer reported as written is passed on through showList.
    Q_EMIT showList(file);
}
