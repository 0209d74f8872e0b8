/*
 * Edits predefined operations and the account lines that make them up. The left table lists
 * operations from quorlix_predef_row; the right one lists the lines of the current operation, from
 * quorlix_predef_cont joined to quorlix_plan_cont. Moving the current operation row stores its id
 * in m_operationId and emits operatiiIdChanged, which requeries the lines bound to that id.
 * Operations are written through a catalogue form, and lines through a small dialog with an
 * account field and a debit or credit choice. An operation is deleted only when it has no lines.
 * Sizes and the last side used are kept in settings.
 */
#include "qoperatiipredefiniteeditor.h"

#include "qcatalogueform.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

namespace {

// Column 2 carries the operation id. operatiiRefresh hides it, and the code reads it wherever an
// operation id is needed.
const char *const operatiiSql = "SELECT code_predef_row, name_predef_row, id_predef_row FROM quorlix_predef_row "
                                "ORDER BY code_predef_row";

} // namespace

QOperatiiPredefiniteEditor::QOperatiiPredefiniteEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    // readSettings only fills members and resizes, so it can run before the splitter exists. The
    // pane sizes are applied further down.
    readSettings();
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_operatiiView = new QQuorlixTableView(m_splitter);
    m_conturiView = new QQuorlixTableView(m_splitter);
    m_splitter->addWidget(m_operatiiView);
    m_splitter->addWidget(m_conturiView);
    m_splitter->setSizes({m_splitterSizes[0], m_splitterSizes[1]});
    m_operatiiModel = new QSqlQueryModel(this);
    m_conturiModel = new QSqlQueryModel(this);
    m_operatiiView->setModel(m_operatiiModel);
    m_conturiView->setModel(m_conturiModel);
    for (QQuorlixTableView *v : {m_operatiiView, m_conturiView}) {
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        v->setAlternatingRowColors(true);
    }

    QAction *opEdit = addCommand(this, g_iconEdit, tr("Editare operatii - F3"));
    QAction *opInsert = addCommand(this, g_iconInsert, tr("Adaugare operatie - Insert"));
    QAction *opDelete = addCommand(this, g_iconDelete, tr("Stergere operatie - Delete"));
    QAction *lineEdit = addCommand(this, g_iconEdit, tr("Editare conturi - Enter"));
    QAction *lineInsert = addCommand(this, g_iconInsert, tr("Adaugare conturi - Insert"));
    QAction *lineDelete = addCommand(this, g_iconDelete, tr("Stergere conturi - Delete"));
    QAction *lineSide = addCommand(this, g_iconDebitCredit, tr("Debit/Credit conturi - D"), QKeySequence(Qt::Key_D));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {opEdit, opInsert, opDelete, lineEdit, lineInsert, lineDelete, lineSide, closeAct};
    connect(opEdit, &QAction::triggered, this, &QOperatiiPredefiniteEditor::operatiiEdit);
    connect(opInsert, &QAction::triggered, this, &QOperatiiPredefiniteEditor::operatiiInsert);
    connect(opDelete, &QAction::triggered, this, &QOperatiiPredefiniteEditor::operatiiDelete);
    connect(lineEdit, &QAction::triggered, this, &QOperatiiPredefiniteEditor::conturiEdit);
    connect(lineInsert, &QAction::triggered, this, &QOperatiiPredefiniteEditor::conturiInsert);
    connect(lineDelete, &QAction::triggered, this, &QOperatiiPredefiniteEditor::conturiDelete);
    connect(lineSide, &QAction::triggered, this, &QOperatiiPredefiniteEditor::conturiDebitCredit);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    if (QBoxLayout *left = buttonColumn(this, {opEdit, opInsert, opDelete}, 3, &m_buttons))
        row->addLayout(left);
    row->addWidget(m_splitter);
    if (QBoxLayout *right = buttonColumn(this, {lineEdit, lineInsert, lineDelete, lineSide, closeAct}, 4, &m_buttons))
        row->addLayout(right);
    layout->addLayout(row);

    // Moving the current operation sets m_operationId in refreshOperatiiId. Its operatiiIdChanged
    // then reloads the line table through refreshConturi.
    connect(m_operatiiView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QOperatiiPredefiniteEditor::refreshOperatiiId);
    connect(this, &QOperatiiPredefiniteEditor::operatiiIdChanged, this, &QOperatiiPredefiniteEditor::refreshConturi);
    connect(m_operatiiView, &QQuorlixTableView::f3Signal, this, &QOperatiiPredefiniteEditor::operatiiEdit);
    connect(m_operatiiView, &QQuorlixTableView::insertSignal, this, &QOperatiiPredefiniteEditor::operatiiInsert);
    connect(m_operatiiView, &QQuorlixTableView::deleteSignal, this, &QOperatiiPredefiniteEditor::operatiiDelete);
    // Enter in the operations moves focus to the lines; Backspace in the lines moves it back.
    connect(m_operatiiView, &QQuorlixTableView::enterSignal, this, &QOperatiiPredefiniteEditor::conturiFocus);
    connect(m_operatiiView, &QAbstractItemView::doubleClicked, this, &QOperatiiPredefiniteEditor::operatiiEdit);
    connect(m_conturiView, &QQuorlixTableView::noemptyEnterSignal, this, &QOperatiiPredefiniteEditor::conturiEdit);
    connect(m_conturiView, &QQuorlixTableView::insertSignal, this, &QOperatiiPredefiniteEditor::conturiInsert);
    connect(m_conturiView, &QQuorlixTableView::deleteSignal, this, &QOperatiiPredefiniteEditor::conturiDelete);
    connect(m_conturiView, &QQuorlixTableView::backspaceSignal, this, &QOperatiiPredefiniteEditor::operatiiFocus);
    connect(m_conturiView, &QAbstractItemView::doubleClicked, this, &QOperatiiPredefiniteEditor::conturiEdit);
    connect(this, &QOperatiiPredefiniteEditor::operatiiModelIsEmpty, opEdit, &QAction::setDisabled);
    connect(this, &QOperatiiPredefiniteEditor::operatiiModelIsEmpty, opDelete, &QAction::setDisabled);
    for (QAction *a : {lineEdit, lineDelete, lineSide})
        connect(this, &QOperatiiPredefiniteEditor::conturiModelIsEmpty, a, &QAction::setDisabled);
    connectToParent(this, parent, false);

    // The model has no query yet, so this first disables operation edit and delete.
    // refreshOperatii then emits the state of the real rows.
    Q_EMIT operatiiModelIsEmpty(m_operatiiModel->rowCount() == 0);
    refreshOperatii();
    setWindowTitle(title);
    // operatiiFocus also emits operatiiIdChanged, so the lines are loaded for whatever operation
    // id is held at this point.
    operatiiFocus();
}

QOperatiiPredefiniteEditor::~QOperatiiPredefiniteEditor() { writeSettings(); }

void QOperatiiPredefiniteEditor::readSettings()
{
    QSettings settings;
    resize(settings.value(QStringLiteral("oppredef/Size"), QSize(617, 400)).toSize());
    m_splitterSizes[0] = settings.value(QStringLiteral("oppredef/ospsize1"), 250).toInt();
    m_splitterSizes[1] = settings.value(QStringLiteral("oppredef/ospsize2"), 250).toInt();
    m_operationFormSize = settings.value(QStringLiteral("oppredef/operedsize"), QSize(400, 170)).toSize();
    m_lineFormSize = settings.value(QStringLiteral("oppredef/contedsize"), QSize(400, 170)).toSize();
    // The last side used, 0 for debit or 1 for credit, written back on close. takeLine replaces it
    // before any line dialog opens.
    m_side = settings.value(QStringLiteral("oppredef/dc"), 0).toInt();
}

void QOperatiiPredefiniteEditor::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("oppredef/Size"), size());
    const QList<int> sizes = m_splitter->sizes();
    settings.setValue(QStringLiteral("oppredef/ospsize1"), sizes.value(0));
    settings.setValue(QStringLiteral("oppredef/ospsize2"), sizes.value(1));
    settings.setValue(QStringLiteral("oppredef/contedsize"), m_lineFormSize);
    settings.setValue(QStringLiteral("oppredef/operedsize"), m_operationFormSize);
    settings.setValue(QStringLiteral("oppredef/dc"), m_side);
}

void QOperatiiPredefiniteEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

void QOperatiiPredefiniteEditor::operatiiRefresh(int row)
{
    m_operatiiView->hideColumn(2);
    m_operatiiView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_operatiiView->setAlternatingRowColors(true);
    m_operatiiView->resizeColumnsToContents();
    selectRow(m_operatiiView, row);
}

// Column 2 is the line id. Column 3 is the stored debit_credit value, and it exists only after a
// query made with the side.
void QOperatiiPredefiniteEditor::conturiRefresh(int row)
{
    m_conturiView->hideColumn(2);
    m_conturiView->hideColumn(3);
    selectRow(m_conturiView, row);
}

// Headers are set again after each requery, and the first row is selected.
void QOperatiiPredefiniteEditor::refreshOperatii()
{
    setModelQuery(m_operatiiModel, ListQuery{QString::fromLatin1(operatiiSql), {}}, this);
    m_operatiiModel->setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("QObject", "Cod"));
    m_operatiiModel->setHeaderData(1, Qt::Horizontal, QCoreApplication::translate("QObject", "Explicatii"));
    operatiiRefresh(0);
    Q_EMIT operatiiModelIsEmpty(m_operatiiModel->rowCount() == 0);
}

// With rows present, a current row of -1 clears m_operationId. With no rows, the id is left as it
// was. Either way the line table is reloaded.
void QOperatiiPredefiniteEditor::refreshOperatiiId()
{
    if (m_operatiiModel->rowCount() > 0) {
        const int row = m_operatiiView->currentIndex().row();
        m_operationId = row >= 0 ? m_operatiiModel->index(row, 2).data().toString() : QString();
        Q_EMIT operatiiModelIsEmpty(false);
    } else {
        Q_EMIT operatiiModelIsEmpty(true);
    }
    Q_EMIT operatiiIdChanged();
}

bool QOperatiiPredefiniteEditor::setConturiQuery(bool withSide)
{
    m_conturiWithSide = withSide;
    // Each line shows its account in only one of the two columns: debit_credit 0 fills Debit and 1
    // fills Credit, the other column being empty. Any other value leaves both empty.
    QString sql = QStringLiteral("SELECT if(debit_credit=0,value_account,''), if(debit_credit=1, value_account,''), "
                                 "id_predef_cont");
    // The extra column lets takeLine read the side from the model. m_conturiWithSide remembers the
    // choice so later requeries use the same shape.
    if (withSide)
        sql += QStringLiteral(", debit_credit");
    sql += QStringLiteral(" FROM quorlix_predef_cont, quorlix_plan_cont "
                          "WHERE quorlix_predef_cont.id_account=quorlix_plan_cont.id_account and id_predef_row=?");
    // Returns whether the query ran; the headers are set either way.
    const bool ok = setModelQuery(m_conturiModel, ListQuery{sql, {m_operationId}}, this);
    m_conturiModel->setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("QObject", "Debit"));
    m_conturiModel->setHeaderData(1, Qt::Horizontal, QCoreApplication::translate("QObject", "Credit"));
    return ok;
}

void QOperatiiPredefiniteEditor::refreshConturi()
{
    // Selecting another operation drops the side column; conturiReload brings it back.
    setConturiQuery(false);
    m_conturiView->hideColumn(2);
    selectRow(m_conturiView, 0);
    Q_EMIT conturiModelIsEmpty(m_conturiModel->rowCount() == 0);
}

void QOperatiiPredefiniteEditor::conturiReload()
{
    setConturiQuery(true);
    conturiRefresh(0);
    Q_EMIT conturiModelIsEmpty(m_conturiModel->rowCount() == 0);
}

void QOperatiiPredefiniteEditor::operatiiFocus()
{
    m_operatiiView->setFocus();
    Q_EMIT operatiiIdChanged();
}

void QOperatiiPredefiniteEditor::conturiFocus() { m_conturiView->setFocus(); }

void QOperatiiPredefiniteEditor::operatiiEdit() { fieldsDialog(false); }

void QOperatiiPredefiniteEditor::operatiiInsert()
{
    fieldsDialog(true);
    Q_EMIT operatiiModelIsEmpty(m_operatiiModel->rowCount() == 0);
}

// An edit needs the id of the current operation. An insert opens the form with no current record.
void QOperatiiPredefiniteEditor::fieldsDialog(bool insert)
{
    const int row = m_operatiiView->currentIndex().row();
    const QString id = row >= 0 ? m_operatiiModel->index(row, 2).data().toString() : QString();
    if (!insert && id.isEmpty())
        return;
    // This form's own tables and type column; the plain letters.
    const QCatalogueForm::Tables tables{QStringLiteral("quorlix_predef_row_dialogs"),
                                        QStringLiteral("quorlix_predef_row_fields"), QStringLiteral("qttype_fields"),
                                        QStringLiteral("quorlix_predef_row"), QStringLiteral("id_predef_row")};
    QCatalogueForm form(tables, QCatalogueForm::plainField, this);
    if (!form.build(insert, insert ? tr("Adaugare operatie") : tr("Editare operatie"), id)) {
        // Nothing to edit (deleted meanwhile): show what is stored now.
        if (!insert)
            refreshOperatii();
        return;
    }
    form.resize(m_operationFormSize);
    // A false result ends here without requerying the list.
    if (!form.execAndWrite(&m_operationFormSize))
        return;
    // A new operation becomes current only if the form reports a written record. An edit keeps the
    // edited id.
    if (insert && form.written())
        m_operationId = form.recordId().toString();
    else if (!insert)
        m_operationId = id;
    setModelQuery(m_operatiiModel, ListQuery{QString::fromLatin1(operatiiSql), {}}, this);
    // After an insert the last row is selected; otherwise the row that was edited is selected.
    operatiiRefresh(insert ? m_operatiiModel->rowCount() - 1 : row);
}

void QOperatiiPredefiniteEditor::operatiiDelete()
{
    const int row = m_operatiiView->currentIndex().row();
    const QString id = row >= 0 ? m_operatiiModel->index(row, 2).data().toString() : QString();
    if (!id.isEmpty()
        && QuorlixMessage::question(nullptr, tr("Stergere operatii predefinite"),
                                    tr("<h1><font color='red'>Sunteti siguri?</font></h1>"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        QSqlQuery q(QuorlixDb::company());
        // Any row found means the operation still has lines.
        const bool ran = QuorlixDb::execReport(q, QStringLiteral("SELECT id_predef_row FROM quorlix_predef_cont "
                                                                 "WHERE id_predef_row=?"),
                                               {id}, this, tr("Eroare"));
        // Lines are deleted first; a check that could not run refuses as well.
        if (!ran || q.next()) {
            QuorlixMessage::information(this, tr("Stergere operatie predefinita"),
                                        tr("In operatie exista conturi, nu se poate sterge"));
        } else {
            QuorlixDb::execReport(q, QStringLiteral("DELETE FROM quorlix_predef_row WHERE id_predef_row=?"), {id}, this,
                                  tr("Eroare"));
            setModelQuery(m_operatiiModel, ListQuery{QString::fromLatin1(operatiiSql), {}}, this);
            // The row above the deleted one becomes current: deleting row 4 selects row 3.
            // Deleting row 0 gives -1, which empties m_operationId before the lines are reloaded.
            const int select = m_operatiiModel->rowCount() > 0 ? row - 1 : row;
            operatiiRefresh(select);
            m_operationId = select >= 0 && select < m_operatiiModel->rowCount()
                                ? m_operatiiModel->index(select, 2).data().toString()
                                : QString();
            Q_EMIT operatiiIdChanged();
        }
    }
    // Runs on every path, including a declined question or a refusal.
    Q_EMIT operatiiModelIsEmpty(m_operatiiModel->rowCount() == 0);
}

void QOperatiiPredefiniteEditor::takeLine(int row)
{
    // An out-of-range row, such as -1 with no current index, clears the line id and sets the side
    // to 0. The side comes from column 3 only when the query included it. Otherwise it is 0, so an
    // edit rereads it from the table.
    const bool valid = row >= 0 && row < m_conturiModel->rowCount();
    m_lineId = valid ? m_conturiModel->index(row, 2).data().toString() : QString();
    m_side = valid && m_conturiModel->columnCount() > 3 ? m_conturiModel->index(row, 3).data().toInt() : 0;
}

void QOperatiiPredefiniteEditor::conturiEdit() { conturiDialog(false); }

void QOperatiiPredefiniteEditor::conturiInsert()
{
    // A line must belong to an operation.
    if (m_operationId.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"), tr("Alegeti mai intai o operatie predefinita."));
    else
        conturiDialog(true);
    Q_EMIT conturiModelIsEmpty(m_conturiModel->rowCount() == 0);
}

void QOperatiiPredefiniteEditor::conturiDialog(bool insert)
{
    // For an insert, the radio preset is the current line's side when the side column is shown,
    // and debit otherwise.
    const int row = m_conturiView->currentIndex().row();
    takeLine(row);
    if (!insert && m_lineId.isEmpty())
        return;
    QString account;
    QSqlQuery q(QuorlixDb::company());
    // For an edit, the stored account text and side replace what takeLine found. A failed read
    // leaves the account field empty.
    if (!insert
        && QuorlixDb::execReport(q, QStringLiteral("SELECT value_account, debit_credit FROM quorlix_predef_cont, "
                                                   "quorlix_plan_cont WHERE quorlix_predef_cont.id_account="
                                                   "quorlix_plan_cont.id_account AND id_predef_cont=?"),
                                 {m_lineId}, this, tr("Eroare")))
        while (q.next()) {
            account = q.value(0).toString();
            m_side = q.value(1).toInt();
        }

    QQuorlixDialog form(insert ? tr("Adaugare conturi operatia predefinita") : tr("Editare conturi operatia predefinita"),
                        this);
    auto *layout = new QVBoxLayout(&form);
    auto *values = new QGroupBox(tr("&Valori"), &form);
    auto *grid = new QGridLayout(values);
    auto *accountEdit = new QAccountLineEdit(account, values);
    accountEdit->setObjectName(QStringLiteral("account"));
    auto *accountLabel = new QLabel(tr("&Cont"), values);
    accountLabel->setBuddy(accountEdit);
    grid->addWidget(accountLabel, 0, 0);
    grid->addWidget(accountEdit, 0, 1);
    form.addLineEdit(accountEdit);
    layout->addWidget(values);
    auto *sideBox = new QGroupBox(QString(), &form);
    auto *sideRow = new QHBoxLayout(sideBox);
    auto *sides = new QButtonGroup(&form);
    sides->setObjectName(QStringLiteral("side"));
    const QStringList sideTexts = {tr("Debit"), tr("Credit")};
    // Button ids 0 and 1 are the debit_credit values themselves. A side other than 0 or 1 leaves
    // both radios unchecked.
    for (int i = 0; i < 2; ++i) {
        auto *radio = new QRadioButton(sideTexts.at(i), sideBox);
        sides->addButton(radio, i);
        sideRow->addWidget(radio);
        radio->setChecked(m_side == i);
    }
    sideRow->addStretch(1);
    layout->addWidget(sideBox);
    layout->addStretch(1);
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(&form, tr("OK"), tr("Cancel"), &ok, nullptr, false));
    // OK is wired to the form's input-line check rather than directly to accept.
    connect(ok, &QPushButton::clicked, &form, &QQuorlixDialog::verifyQuorlixInputLines);
    form.resize(m_lineFormSize);

    // Cancel keeps the line and the stored form size unchanged.
    if (QuorlixUi::execDialog(&form) != QDialog::Accepted)
        return;
    m_lineFormSize = form.size();
    QString accountId;
    // The typed account text is turned back into its id. With no match, accountId stays empty;
    // with several, the last one wins.
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT id_account FROM quorlix_plan_cont WHERE value_account=?"),
                              {accountEdit->text()}, this, tr("Eroare")))
        while (q.next())
            accountId = q.value(0).toString();
    // checkedId is -1 when no radio is checked, so only a chosen side replaces m_side.
    const int side = sides->checkedId();
    if (side >= 0)
        m_side = side;
    QSqlQuery write(QuorlixDb::company());
    if (insert) {
        // An insert with no checked radio stores debit, 0.
        if (!QuorlixDb::exec(write, QStringLiteral("INSERT INTO quorlix_predef_cont (id_predef_row, id_account, debit_credit) "
                                                   "VALUES (?, ?, ?)"),
                             {m_operationId, accountId, qMax(0, side)}))
            QuorlixDb::reportError(write.lastError(), this, tr("Eroare"));
        else if (write.numRowsAffected() > 0)
            m_lineId = write.lastInsertId().toString();
    } else {
        // A side the editor does not know is kept unless the user chose one.
        const bool ran = side >= 0 ? QuorlixDb::exec(write, QStringLiteral("UPDATE quorlix_predef_cont SET id_account=?, "
                                                                           "debit_credit=? WHERE id_predef_cont=?"),
                                                     {accountId, side, m_lineId})
                                   : QuorlixDb::exec(write, QStringLiteral("UPDATE quorlix_predef_cont SET id_account=? "
                                                                           "WHERE id_predef_cont=?"),
                                                     {accountId, m_lineId});
        if (!ran)
            QuorlixDb::reportError(write.lastError(), this, tr("Eroare"));
    }
    // Requeried in the same shape as before. For a line that is not found, findRow's -1 falls back
    // to row 0.
    setConturiQuery(m_conturiWithSide);
    conturiRefresh(qMax(0, findRow(m_conturiModel, 2, m_lineId)));
}

void QOperatiiPredefiniteEditor::conturiDebitCredit()
{
    const int row = m_conturiView->currentIndex().row();
    takeLine(row);
    if (m_lineId.isEmpty())
        return;
    QSqlQuery q(QuorlixDb::company());
    // The side is read from the table rather than the model before flipping: 0 becomes 1, and 1 or
    // any other value becomes 0.
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT debit_credit FROM quorlix_predef_cont where id_predef_cont=?"),
                              {m_lineId}, this, tr("Eroare")))
        while (q.next())
            m_side = q.value(0).toInt();
    const int side = m_side == 0 ? 1 : 0;
    // m_side follows only if the update ran.
    if (QuorlixDb::execReport(q, QStringLiteral("UPDATE quorlix_predef_cont SET debit_credit=? WHERE id_predef_cont=?"),
                              {side, m_lineId}, this, tr("Eroare")))
        m_side = side;
    setConturiQuery(m_conturiWithSide);
    // The same row stays current after the requery.
    conturiRefresh(row);
}

void QOperatiiPredefiniteEditor::conturiDelete()
{
    const int row = m_conturiView->currentIndex().row();
    takeLine(row);
    if (!m_lineId.isEmpty()
        && QuorlixMessage::question(nullptr, tr("Stergere operatie"),
                                    tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti "
                                       "operatia curenta</h2><h2>Sunteti siguri?</h2></center>"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::execReport(q, QStringLiteral("DELETE FROM quorlix_predef_cont WHERE id_predef_cont=?"), {m_lineId}, this,
                              tr("Eroare"));
        setConturiQuery(m_conturiWithSide);
        // With rows left, the row above is selected. Deleting row 0 gives -1, and takeLine then
        // clears m_lineId and sets the side to 0.
        const int select = m_conturiModel->rowCount() > 0 ? row - 1 : row;
        conturiRefresh(select);
        takeLine(select);
    }
    // Runs after a declined question too, so the line commands keep following the table.
    Q_EMIT conturiModelIsEmpty(m_conturiModel->rowCount() == 0);
}
