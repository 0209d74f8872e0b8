/*
 * Runs a list window over the fixed-asset table: a SQL model over mifix_mifix sorted by name,
 * shown in a table view, with commands to search, edit, add, delete and post the monthly
 * depreciation. Each command that changes rows first keeps the model's last query and the current
 * row, then runs that query again and reselects the row, so a search filter stays in force after
 * edits. The window size and the add form's size are read from QSettings when the window is built
 * and written back in the destructor. After each change, modelIsEmpty disables edit, delete and
 * calculate while the list has no rows.
 */
#include "qmifixeditor.h"
#include <QSqlQuery>

#include "qcatalogueform.h"
#include "qmifixsearchdialog.h"
#include "qmifixtabdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_mifix.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QIcon>
#include <QSettings>

using namespace QuorlixAccounting;

namespace {

// Columns are used by position: refresh() names seven headers in this order, the constructor types
// columns by index, and every command reads the asset id from column 0. The norm is formatted on
// the server with seven decimals.
const QString listStatement =
    QStringLiteral("SELECT id_mifix, denumire_mifix, cod_clasificare, valoare_intrare, "
                   "data_intrare, durata_normata, format(norma_amortizare,7) FROM mifix_mifix ORDER BY denumire_mifix");

} // namespace

QMifixEditor::QMifixEditor(const QString &title, QWidget *parent)
    : QDialog(parent), m_edSize(-1, -1)
{
    QSettings settings;
    // With no saved value the window opens at 511 by 758.
    resize(settings.value(QStringLiteral("mifix/Size"), QSize(511, 758)).toSize());
    // m_edSize is the size of the add form; it is updated after each completed add and saved in
    // the destructor.
    m_edSize = settings.value(QStringLiteral("mifix/edSize"), QSize(400, 217)).toSize();

    m_model = new QQuorlixSqlModel(this);
    setModelQuery(m_model, {listStatement, {}}, this);
    // The column types must match the SELECT positions: 0 to 2 are text, 3, 5 and 6 numbers, 4 a
    // date.
    for (int column : {0, 1, 2})
        m_model->addCharColumn(column);
    for (int column : {3, 5, 6})
        m_model->addNumericColumn(column);
    m_model->addDateColumn(4);

    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    // Sets the headers and selects the first row.
    refresh(0);

    QAction *searchAct = addCommand(this, g_iconSearch, tr("Cautare - F9"));
    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare - Enter"));
    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare - Ins"));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere - Del"));
    QAction *calcAct = addCommand(this, g_iconProceed, tr("Calcul"));
    QAction *listAct = addCommand(this, g_iconPrint, tr("Listari"));
    QAction *validAct = addCommand(this, g_iconMark, tr("Contabilizare amortizare lunara"));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    // All eight commands are kept, but only six reach the layout's buttons; calculate and list are
    // not given one here.
    m_actions = {searchAct, editAct, insertAct, deleteAct, calcAct, listAct, validAct, closeAct};
    connect(searchAct, &QAction::triggered, this, &QMifixEditor::searchMifix);
    connect(editAct, &QAction::triggered, this, &QMifixEditor::editMifix);
    connect(insertAct, &QAction::triggered, this, &QMifixEditor::insertMifix);
    connect(deleteAct, &QAction::triggered, this, &QMifixEditor::deleteMifix);
    connect(calcAct, &QAction::triggered, this, &QMifixEditor::calcMifix);
    connect(listAct, &QAction::triggered, this, &QMifixEditor::listMifix);
    connect(validAct, &QAction::triggered, this, &QMifixEditor::validMifix);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    editorLayout(this, m_view, {searchAct, editAct, insertAct, deleteAct, validAct, closeAct}, 5, &m_buttons,
                 QStringLiteral(":images/mifix.svg"));
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::f9Signal, this, &QMifixEditor::searchMifix);
    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QMifixEditor::editMifix);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QMifixEditor::editMifix);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QMifixEditor::insertMifix);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QMifixEditor::deleteMifix);
    connectToParent(this, parent, true);
    // modelIsEmpty(true) disables these three, and false enables them again.
    for (QAction *action : {editAct, deleteAct, calcAct})
        connect(this, &QMifixEditor::modelIsEmpty, action, &QAction::setDisabled);

    // Sets the commands' enabled state for the first load.
    emitEmpty();
    m_view->setFocus(Qt::OtherFocusReason);
}

QMifixEditor::~QMifixEditor()
{
    QSettings settings;
    settings.setValue(QStringLiteral("mifix/Size"), size());
    settings.setValue(QStringLiteral("mifix/edSize"), m_edSize);
}

void QMifixEditor::emitEmpty() { emit modelIsEmpty(m_model->rowCount() == 0); }

void QMifixEditor::refresh(int row)
{
    // Headers are set by position after every query, so a search query must keep the same column
    // order.
    const char *headers[7] = {QT_TRANSLATE_NOOP("QObject", "ID"),
                              QT_TRANSLATE_NOOP("QObject", "Denumire"),
                              QT_TRANSLATE_NOOP("QObject", "Cod clasificare"),
                              QT_TRANSLATE_NOOP("QObject", "Valoare intrare"),
                              QT_TRANSLATE_NOOP("QObject", "Data punerii in functiune"),
                              QT_TRANSLATE_NOOP("QObject", "Durata normata"),
                              QT_TRANSLATE_NOOP("QObject", "Norma de amortizare")};
    for (int i = 0; i < 7; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, QObject::tr(headers[i]));
    QuorlixWidgets::layList(m_view);
    selectRow(m_view, row);
}

void QMifixEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

void QMifixEditor::viewFocus() { m_view->setFocus(Qt::OtherFocusReason); }

void QMifixEditor::reload(const QString &sql, int row)
{
    setModelQuery(m_model, {sql, {}}, this);
    refresh(row);
}

QVariantList QMifixEditor::selectedIds() const
{
    return QuorlixRecordRows::selectedIds(m_view);
}

void QMifixEditor::searchMifix()
{
    // The search query replaces the list query, and later reloads reuse it through lastQuery().
    auto *dialog = new QMifixSearchDialog(tr("Cautare mijloc fix"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        reload(dialog->buildQuery(), 0);
    delete dialog;
    // Runs whether the search was accepted or cancelled.
    emitEmpty();
}

void QMifixEditor::editMifix()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    // Taken before the dialog so the reload repeats the same filtered query and returns to the
    // same row.
    const QString last = m_model->query().lastQuery();
    m_idMifix = m_model->index(row, 0).data().toString();
    auto *dialog = new QMifixTabDialog(m_idMifix, nullptr);
    dialog->setWindowIcon(QIcon(QStringLiteral(":images/mifix.svg")));
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        reload(last, row);
    delete dialog;
}

void QMifixEditor::insertMifix()
{
    const QString last = m_model->query().lastQuery();
    QCatalogueForm::Tables tables{QStringLiteral("mifix_mifix_dialogs"), QStringLiteral("mifix_mifix_fields"),
                                  QStringLiteral("qttype_field"),        QStringLiteral("mifix_mifix"),
                                  QStringLiteral("id_mifix"),            QString(),
                                  {QStringLiteral("id_mifix")}};
    QCatalogueForm form(tables, QRecordBaseTab::addFormFields(QMifixTab::mifixField), this);
    form.setDialogId(1);
    form.setLabelsAbove(true);
    // The write goes ahead only when fieldsRefusal() returns empty text; otherwise the reason is
    // shown and the form stays open.
    form.setWriteCheck([this](QCatalogueForm &f) {
        const QString refusal = QMifixTab::fieldsRefusal(f.lineEdit(QStringLiteral("valoare_intrare")),
                                                         f.lineEdit(QStringLiteral("durata_normata")));
        if (!refusal.isEmpty())
            QuorlixMessage::critical(&f, tr("Eroare"), refusal);
        return refusal.isEmpty();
    });
    QVariant id;
    // When the form cannot be built, nothing is shown and id stays invalid, so no recalculation
    // follows.
    if (form.build(true, tr("Adaugare mijloc fix"))) {
        QMifixTab::fitLimits(form.lineEdit(QStringLiteral("valoare_intrare")),
                             form.lineEdit(QStringLiteral("durata_normata")));
        form.resize(m_edSize);
        QSize size;
        // The new size is kept only when the form was completed; a record id is taken only when a
        // row was actually written.
        if (form.execAndWrite(&size)) {
            m_edSize = size;
            if (form.written())
                id = form.recordId();
            setModelQuery(m_model, {last, {}}, this);
            // The new asset is looked up by id in column 0; if the current query does not list it,
            // the first row is selected.
            const int row = id.isValid() ? findRow(m_model, 0, id.toString()) : -1;
            refresh(row >= 0 ? row : 0);
        }
    }
    emitEmpty();
    // Runs only after a written record.
    if (id.isValid()) {
        m_idMifix = id.toString();
        // The norm the schedule stores shows in the list.
        const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
        QuorlixMifix::reCalcAmort(m_idMifix, this);
        reload(m_model->query().lastQuery(), row);
    }
}

void QMifixEditor::reCalcAmort()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    m_idMifix = m_model->index(current.row(), 0).data().toString();
    const int row = current.row();
    const QString last = m_model->query().lastQuery();
    // Recalculates the selected asset's schedule, then reloads with the same query and row.
    QuorlixMifix::reCalcAmort(m_idMifix, this);
    reload(last, row);
}

void QMifixEditor::deleteMifix()
{
    const QString last = m_model->query().lastQuery();
    const QVariantList ids = selectedIds();
    const QuorlixRecordRows::Answer answer = QuorlixRecordRows::confirmSelected(
        this, ids,
        {tr("Stergere mijloace fixe"), tr("<h2>Sunteti siguri?</h2></center>"), tr("Selectati cel putin un rand")});
    // With no row selected the user has been told and nothing changes, not even the empty state.
    if (answer == QuorlixRecordRows::Answer::NoRows)
        return;
    if (answer == QuorlixRecordRows::Answer::Yes) {
        QuorlixMifix::deleteAssets(ids, this);
        // After deleting, the list returns to its first row, and the kept id becomes that row's
        // id, or empty when no rows remain.
        reload(last, 0);
        m_idMifix = m_model->rowCount() > 0 ? m_model->index(0, 0).data().toString() : QString();
    }
    emitEmpty();
}

// Posting works on the whole month, not on the selected asset.
void QMifixEditor::validMifix() { QuorlixMifix::postMonth(this); }

void QMifixEditor::calcMifix() {}

void QMifixEditor::listMifix() {}
