/*
 * Lists supplier invoices (mode 0) or customer invoices (any other mode) that still have an unpaid
 * balance, and lets the user set how much of each to pay (the to_pay column), then validate those
 * amounts into one payment or cashing document. The invoice list drives the rest: a change of
 * current row sets facturiId and emits facturiIdChanged, which rereads the rows pane, the
 * invoice's stored total and both totals panes. Marks and edits are written to the database first,
 * and then only the touched rows' to_pay cells are read back. The list's column sums are cached in
 * m_listSums, cleared on every model reset and shifted by rereadRows. Validation compares the list
 * with the books twice: once before anything runs, and again under row locks just before the
 * script's commit.
 */
#include "qfacturifurnizori.h"

#include "qfacturisearchdialog.h"
#include "qgestprelucrari.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_id_list.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_run_report.h"
#include "quorlix_stock_rules.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// The default list for suppliers: invoices whose total minus payment is not zero, ordered by
// partner and date. Columns 0 to 8 are id, partner name, date, auxiliary number, total, paid,
// unpaid, to pay and document number. Later code reads column 1 as the partner, column 5 as paid
// and column 7 as to pay.
const char *const kDefaultSuppliers =
    "SELECT id_furnizor, name_partener, date_operation, doc_aux_number, format(total,2), format(payment,2), "
    "format(total-payment,2),format(to_pay,2), doc_number FROM gest_furnizori, gest_parteneri, gest_arhiva_doc "
    "WHERE gest_furnizori.id_partener = gest_parteneri.id_partener AND gest_furnizori.id_arhiva_doc = "
    "gest_arhiva_doc.id_arhiva_doc AND total-payment != 0 ORDER BY name_partener, date_operation";
// The same layout for customers, so every index used on the list means the same in both modes.
// Here column 3 shows the document number as well.
const char *const kDefaultCustomers =
    "SELECT id_client, name_partener, date_operation, doc_number, format(total,2), format(payment,2), "
    "format(total-payment,2),format(to_pay,2), doc_number FROM gest_clienti, gest_parteneri, gest_arhiva_doc "
    "WHERE gest_clienti.id_partener = gest_parteneri.id_partener AND gest_clienti.id_arhiva_doc = "
    "gest_arhiva_doc.id_arhiva_doc AND total-payment != 0 ORDER BY name_partener, date_operation";

// The rows pane's hidden column of each row's value.
constexpr int kLineValueColumn = 6;

} // namespace

// Reads saved sizes, builds the splitters, models and actions, and wires the signals. It ends with
// an empty list: refreshFacturi clears m_query, so nothing is shown until a search, facturiReload
// or reload fills it.
QFacturiFurnizori::QFacturiFurnizori(const QString &title, int mode, QWidget *parent)
    : QDialog(parent)
    , mode(mode)
{
    QSettings settings;
    m_searchSize = settings.value(QStringLiteral("facturifc/searchsize"), QSize(400, 100)).toSize();
    // The totals size is read here and written back by the destructor.
    m_totalSize = settings.value(QStringLiteral("factfurcli/totalsize"), 100).toInt();

    arhSplitter = new QSplitter(Qt::Horizontal, this);
    docSplitter = new QSplitter(Qt::Vertical, arhSplitter);
    detSplitter = new QSplitter(Qt::Vertical, arhSplitter);
    facturiView = new QQuorlixTableView(docSplitter);
    totalFacturiView = new QTableView(docSplitter);
    detaliiView = new QQuorlixTableView(detSplitter);
    totalView = new QTableView(detSplitter);
    facturiView->setObjectName(QStringLiteral("facturiView"));
    detaliiView->setObjectName(QStringLiteral("detaliiView"));
    // Restores the three splitters under the "factfurcli" prefix, with QSize(100, 100) as the
    // fallback.
    QuorlixPanes::restoreSizes(this, QStringLiteral("factfurcli"), {arhSplitter, docSplitter, detSplitter},
                               QSize(100, 100));

    // Each column is declared as text, date or numeric. The numeric ones are the formatted amounts
    // that QuorlixAmounts later sums.
    facturiModel = new QQuorlixSqlModel(this);
    for (int c : {0, 1, 3, 8})
        facturiModel->addCharColumn(c);
    facturiModel->addDateColumn(2);
    for (int c : {4, 5, 6, 7})
        facturiModel->addNumericColumn(c);
    detaliiModel = new QQuorlixSqlModel(this);
    for (int c : {0, 1, 2})
        detaliiModel->addCharColumn(c);
    for (int c : {3, 4, 5, kLineValueColumn})
        detaliiModel->addNumericColumn(c);
    totalModel = new QQuorlixSqlModel(this);
    totalModel->addCharColumn(0);
    for (int c : {1, 2, 3})
        totalModel->addNumericColumn(c);
    totalFacturiModel = new QQuorlixSqlModel(this);
    totalFacturiModel->addCharColumn(0);
    for (int c : {1, 2, 3, 4})
        totalFacturiModel->addNumericColumn(c);

    // A reset means new rows, so the cached sums are dropped and refreshTotalFacturiView adds them
    // up again on its next run.
    connect(facturiModel, &QAbstractItemModel::modelReset, this, [this] { m_listSums.clear(); });
    facturiView->setModel(facturiModel);
    detaliiView->setModel(detaliiModel);
    totalView->setModel(totalModel);
    totalFacturiView->setModel(totalFacturiModel);
    // Both list panes select whole rows. This matters because selectedRows and the mark commands
    // collect rows from the selected cells.
    for (QTableView *view : {static_cast<QTableView *>(facturiView), static_cast<QTableView *>(detaliiView)}) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
    }
    // The rows pane and the totals panes never take focus, so keys stay with the invoice list,
    // whose signals carry the commands.
    detaliiView->setFocusPolicy(Qt::NoFocus);
    totalView->setFocusPolicy(Qt::NoFocus);
    totalFacturiView->setFocusPolicy(Qt::NoFocus);

    // Each action is added to the dialog, so a shortcut set on it works anywhere in the dialog.
    // m_actions keeps creation order, and buildLayout depends on that order by index.
    auto action = [this](const QString &icon, const QString &caption, void (QFacturiFurnizori::*slot)()) {
        auto *a = new QAction(QIcon(icon), caption, this);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        m_actions << a;
        return a;
    };
    QAction *search = action(g_iconSearch, tr("Cautare - F9"), &QFacturiFurnizori::facturiSearch);
    QAction *chitante = action(g_iconRefresh, tr("Chitante - C"), &QFacturiFurnizori::showChitante);
    QAction *mark = action(g_iconOk, tr("Mark - Ins"), &QFacturiFurnizori::facturiMark);
    QAction *unmark = action(g_iconNotok, tr("UnMark - Del"), &QFacturiFurnizori::facturiUnMark);
    QAction *edit = action(g_iconEdit, tr("Editare plata - Enter"), &QFacturiFurnizori::facturiEdit);
    QAction *validare = action(g_iconMark, tr("Validare - V"), &QFacturiFurnizori::facturiValidare);
    // V is the only shortcut set on an action. F9, Ins, Del and Enter arrive as signals from the
    // list view.
    validare->setShortcut(QKeySequence(Qt::Key_V));
    // Close is built by hand because its slot is QWidget::close, not a member of this class. It
    // must still be the seventh entry in m_actions, where buildLayout puts the stretch.
    auto *quit = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    m_actions << quit;
    // Listing is appended eighth, after the seven that buildLayout turns into buttons, so it has
    // no button and no shortcut here.
    QAction *list = action(g_iconPrint, tr("Listare - L"), &QFacturiFurnizori::facturiList);
    Q_UNUSED(search);
    buildLayout();

    // Each move of the current invoice row updates facturiId and, through facturiIdChanged,
    // rereads the rows pane.
    connect(facturiView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QFacturiFurnizori::refreshFacturiId);
    connect(detaliiView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QFacturiFurnizori::refreshDetaliiId);
    connect(this, &QFacturiFurnizori::facturiIdChanged, this, &QFacturiFurnizori::refreshDetalii);
    connect(facturiView, &QQuorlixTableView::f9Signal, this, &QFacturiFurnizori::facturiSearch);
    connect(facturiView, &QQuorlixTableView::noemptyInsertSignal, this, &QFacturiFurnizori::facturiMark);
    // Del unmarks only when the list has rows. facturiUnMark also refuses an empty selection.
    connect(facturiView, &QQuorlixTableView::deleteSignal, this, [this] {
        if (facturiModel->rowCount() > 0)
            facturiUnMark();
    });
    connect(facturiView, &QQuorlixTableView::noemptyEnterSignal, this, &QFacturiFurnizori::facturiEdit);
    connect(facturiView, &QAbstractItemView::doubleClicked, this, &QFacturiFurnizori::facturiMark);
    connect(this, &QFacturiFurnizori::refreshTotalViewSignal, this, &QFacturiFurnizori::refreshTotalView);
    connect(this, &QFacturiFurnizori::refreshTotalFacturiViewSignal, this,
            &QFacturiFurnizori::refreshTotalFacturiView);
    // With an empty list, every command that works on invoices is disabled. Search and Close stay
    // enabled.
    for (QAction *a : {chitante, list, mark, unmark, edit, validare})
        connect(this, &QFacturiFurnizori::facturiModelIsEmpty, a, &QAction::setDisabled);
    // The parent's refreshArhiva and refreshJurnale slots are reached by name and run after a
    // successful validation.
    QuorlixAccounting::linkToParent(this, SIGNAL(refreshArhivaSignal()), parent, "refreshArhiva()");
    QuorlixAccounting::linkToParent(this, SIGNAL(refreshJurnaleSignal()), parent, "refreshJurnale()");
    QuorlixAccounting::connectToParent(this, parent, false);

    // Starts disabled, before any data is read. The refresh calls below emit the real state.
    emit facturiModelIsEmpty(true);
    emit detaliiModelIsEmpty(true);
    refreshFacturi();
    // The rows pane is read with whatever facturiId holds at this point. detaliiReload skips the
    // total query when the id is empty.
    refreshDetalii();
    setWindowTitle(title);
    facturiFocus();
}

// Saves the splitters under the same prefix the constructor restored them from, plus the two
// sizes.
QFacturiFurnizori::~QFacturiFurnizori()
{
    QuorlixPanes::saveSizes(this, QStringLiteral("factfurcli"), {arhSplitter, docSplitter, detSplitter});
    QSettings settings;
    settings.setValue(QStringLiteral("facturifc/searchsize"), m_searchSize);
    settings.setValue(QStringLiteral("factfurcli/totalsize"), m_totalSize);
}

void QFacturiFurnizori::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    // With tool buttons hidden, the layout holds only the panes, and m_buttons stays empty.
    if (g_toolButtonHide) {
        layout->addWidget(arhSplitter);
        return;
    }
    auto *column = new QVBoxLayout;
    // Every command but "Listare - L", with a stretch before "Inchide - Esc".
    for (int n = 0; n < 7; ++n) {
        // The stretch puts Close at the bottom of the button column.
        if (n == 6)
            column->addStretch();
        // Each button is also collected into m_buttons, which setToolButtonIconSize resizes.
        column->addWidget(QuorlixAccounting::toolButton(this, m_actions.at(n), &m_buttons));
    }
    auto *row = new QHBoxLayout;
    row->addLayout(column);
    row->addWidget(arhSplitter);
    layout->addLayout(row);
}

void QFacturiFurnizori::setToolButtonIconSize(int n)
{
    QuorlixAccounting::setIconSize(m_buttons, n);
}

QString QFacturiFurnizori::table() const
{
    // Mode 0 selects the supplier table and any other mode the customer table. The name is spliced
    // into statement text by several methods.
    return mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti");
}

QString QFacturiFurnizori::idColumn() const
{
    return mode == 0 ? QStringLiteral("id_furnizor") : QStringLiteral("id_client");
}

// ---- the invoices list -----------------------------------------------------

// The list's statements carry no outside value (the search's literals are
// escaped by the driver): they run as they are, every row kept.
bool QFacturiFurnizori::fillFacturi(const QString &sql, bool report, const QString &append)
{
    // An empty statement clears the model and counts as success without running anything.
    // refreshFacturi relies on this to empty the list.
    if (sql.isEmpty()) {
        facturiModel->clear();
        return true;
    }
    // Errors are shown only when report is set. The return value reports success either way.
    return QuorlixPanes::runStatement(facturiModel, sql, [&](const QSqlError &error) {
        if (report)
            QuorlixDb::reportError(error, this, tr("Eroare"), append);
    });
}

void QFacturiFurnizori::setFacturiHeaders()
{
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Furnizor"),
        QT_TRANSLATE_NOOP("QObject", "Data doc."), QT_TRANSLATE_NOOP("QObject", "Document"),
        QT_TRANSLATE_NOOP("QObject", "Total factura"), QT_TRANSLATE_NOOP("QObject", "Achitat"),
        QT_TRANSLATE_NOOP("QObject", "Neachitat"), QT_TRANSLATE_NOOP("QObject", "De achitat"),
        QT_TRANSLATE_NOOP("QObject", "Doc.aux")};
    QuorlixPanes::setHeaders(facturiModel, headers);
    // Mode 1 renames the partner column to "Client". The column count guard skips a list left
    // without columns by a failed statement.
    if (mode == 1 && facturiModel->columnCount() > 1)
        facturiModel->setHeaderData(1, Qt::Horizontal, QObject::tr("Client"));
}

void QFacturiFurnizori::refreshFacturi()
{
    // Clearing m_query also makes a later rereadList show an empty list until a search or reload
    // sets it again.
    m_query.clear();
    fillFacturi(m_query, true);
    facturiView->hideColumn(0);
    facturiView->resizeColumnsToContents();
    QuorlixPanes::selectRow(facturiView, 0);
    emit facturiModelIsEmpty(facturiModel->rowCount() == 0);
}

void QFacturiFurnizori::facturiReload()
{
    // Loads the mode's default statement without reporting errors, so a failure just leaves the
    // list as the model has it.
    m_query = QString::fromLatin1(mode == 0 ? kDefaultSuppliers : kDefaultCustomers);
    fillFacturi(m_query, false);
    facturiRefresh(0);
    // The reset has cleared m_listSums, so this emit sums the new list afresh.
    emit refreshTotalFacturiViewSignal();
    const QModelIndex current = facturiView->currentIndex();
    // facturiId follows the current row here, since the reload may have moved the current row
    // without a row change that refreshFacturiId would see.
    if (current.isValid())
        facturiId = facturiModel->index(current.row(), 0).data().toString();
    emit facturiModelIsEmpty(facturiModel->rowCount() == 0);
}

void QFacturiFurnizori::reload()
{
    facturiReload();
    // Selects the last row. An empty list passes -1.
    facturiRefresh(facturiModel->rowCount() - 1);
}

void QFacturiFurnizori::facturiRefresh(int row)
{
    setFacturiHeaders();
    QuorlixWidgets::layList(facturiView);
    QuorlixPanes::selectRow(facturiView, row);
    emit facturiModelIsEmpty(facturiModel->rowCount() == 0);
}

void QFacturiFurnizori::facturiFocus()
{
    facturiView->setFocus(Qt::OtherFocusReason);
    // Always emits facturiIdChanged, so the rows pane is read again even when the id did not
    // change.
    emit facturiIdChanged();
    emit facturiModelIsEmpty(facturiModel->rowCount() == 0);
}

void QFacturiFurnizori::refreshFacturiId()
{
    // facturiId is replaced only when the list has rows. On an empty list it keeps its last value.
    if (facturiModel->rowCount() > 0) {
        facturiId = QuorlixPanes::currentKey(facturiView);
        emit facturiModelIsEmpty(false);
    } else {
        emit facturiModelIsEmpty(true);
    }
    emit facturiIdChanged();
}

// ---- the rows of the current invoice ----------------------------------------

void QFacturiFurnizori::detaliiReload()
{
    // The quantity with the three decimals it is kept with; the hidden last
    // column is the row's value as the validation added it into the invoice
    // (a receipt row's recorded value, a sale row's quantity times price to
    // the ban), so that the totals are the invoice's.
    const QString sql = mode == 0
        ? QStringLiteral("SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,3), format(pret_intrare,2),"
                         "valoare_tva, IFNULL(valoare_intrare, ROUND(cantitate*pret_intrare,2)) "
                         "FROM gest_arhiva_row, gest_articole, gest_furnizori WHERE "
                         "gest_arhiva_row.id_articol=gest_articole.id_articol AND "
                         "gest_arhiva_row.id_arhiva_doc=gest_furnizori.id_arhiva_doc AND id_furnizor=?")
        : QStringLiteral("SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,3), format(pret_vanzare,2),"
                         "valoare_tva, ROUND(cantitate*pret_vanzare,2) "
                         "FROM gest_arhiva_row, gest_articole, gest_clienti WHERE "
                         "gest_arhiva_row.id_articol=gest_articole.id_articol AND "
                         "gest_arhiva_row.id_arhiva_doc=gest_clienti.id_arhiva_doc AND id_client=?");
    // The rows are bound to the current invoice id.
    QuorlixPanes::fillList(detaliiModel, sql, {facturiId}, false, this, tr("Eroare"));
    // The invoice's own total is what the list shows and what is paid: the
    // pane ends on it even where the rows' prices do not add back to it to
    // the ban (a cash register's sales).
    m_invoiceTotal.clear();
    // m_invoiceTotal stays empty when there is no id, the statement fails or no row comes back.
    // refreshTotalView then falls back to the rows' own sum.
    QSqlQuery q(QuorlixDb::company());
    if (!facturiId.isEmpty()
        && QuorlixDb::exec(q,
                           mode == 0 ? QStringLiteral("SELECT total FROM gest_furnizori WHERE id_furnizor=?")
                                     : QStringLiteral("SELECT total FROM gest_clienti WHERE id_client=?"),
                           {facturiId})
        && q.next())
        m_invoiceTotal = q.value(0).toString();
    // Only six headers: column 6 is the hidden row value and needs none.
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Articol"),
        QT_TRANSLATE_NOOP("QObject", "U/M"), QT_TRANSLATE_NOOP("QObject", "Cantitate"),
        QT_TRANSLATE_NOOP("QObject", "Pret intrare"), QT_TRANSLATE_NOOP("QObject", "TVA")};
    QuorlixPanes::setHeaders(detaliiModel, headers);
}

void QFacturiFurnizori::refreshDetalii()
{
    // The reload must come first, because refreshTotalView reads both the new rows and the
    // m_invoiceTotal it has just set.
    detaliiReload();
    refreshTotalView();
    // The list totals also refresh here. They come from the cache, so no full sum is taken unless
    // the list was reset.
    refreshTotalFacturiView();
    detaliiView->hideColumn(0);
    // The row value stays in the model for the totals but is hidden from the user.
    detaliiView->hideColumn(kLineValueColumn);
    detaliiView->resizeColumnsToContents();
    QuorlixPanes::selectRow(detaliiView, 0);
    emit detaliiModelIsEmpty(detaliiModel->rowCount() == 0);
}

void QFacturiFurnizori::detaliiRefresh(int row)
{
    detaliiView->hideColumn(0);
    detaliiView->hideColumn(kLineValueColumn);
    detaliiView->resizeColumnsToContents();
    QuorlixPanes::selectRow(detaliiView, row);
    emit detaliiModelIsEmpty(detaliiModel->rowCount() == 0);
}

void QFacturiFurnizori::detaliiFocus()
{
    detaliiView->setFocus(Qt::OtherFocusReason);
    emit detaliiModelIsEmpty(detaliiModel->rowCount() == 0);
}

void QFacturiFurnizori::refreshDetaliiId()
{
    // detaliiId changes only while the rows pane has rows. It is handed to the search dialog.
    if (detaliiModel->rowCount() == 0) {
        emit detaliiModelIsEmpty(true);
        return;
    }
    detaliiId = QuorlixPanes::currentKey(detaliiView);
    emit detaliiModelIsEmpty(false);
}

// ---- totals -----------------------------------------------------------------

void QFacturiFurnizori::refreshTotalFacturiView()
{
    // The list's sums are added once per reading of the list; a changed row
    // moves them by its difference (rereadRows).
    if (m_listSums.isEmpty())
        for (int c : {4, 5, 6, 7})
            m_listSums << QuorlixAmounts::columnSum(facturiModel, c);
    QuorlixPanes::setTotalsRow(totalFacturiModel, m_listSums);
    static const char *const headers[] = {"", QT_TRANSLATE_NOOP("QObject", "Val.factura"),
                                          QT_TRANSLATE_NOOP("QObject", "Achitat"),
                                          QT_TRANSLATE_NOOP("QObject", "Neachitat"),
                                          QT_TRANSLATE_NOOP("QObject", "De achitat")};
    QuorlixPanes::setHeaders(totalFacturiModel, headers);
    // The first column is a blank label column, fixed at 40 pixels.
    if (totalFacturiModel->columnCount() > 0)
        totalFacturiModel->setHeaderData(0, Qt::Horizontal, QString());
    totalFacturiView->resizeColumnsToContents();
    totalFacturiView->setColumnWidth(0, 40);
}

// The rows' VAT as stored and the invoice's total as stored; without VAT is
// their difference, which is the rows' values wherever they make the total.
void QFacturiFurnizori::refreshTotalView()
{
    // Without a stored total, the pane shows the rows' values, their VAT, and the two added
    // together.
    QuorlixAmounts::Sum untaxed = QuorlixAmounts::columnSum(detaliiModel, kLineValueColumn);
    const QuorlixAmounts::Sum vat = QuorlixAmounts::columnSum(detaliiModel, 5);
    QuorlixAmounts::Sum withVat = untaxed;
    withVat.add(vat);
    // With a stored total and at least one row, the total wins and "without VAT" becomes the total
    // minus the rows' VAT. Example: rows worth 100.00 and 50.00 with VAT 28.50 and a stored total
    // of 178.49 show 149.99, 28.50 and 178.49. With no rows, all three stay zero.
    if (!m_invoiceTotal.isEmpty() && detaliiModel->rowCount() > 0) {
        withVat = QuorlixAmounts::Sum();
        withVat.add(m_invoiceTotal);
        untaxed = withVat - vat;
    }
    QuorlixPanes::setTotalsRow(totalModel, {untaxed, vat, withVat});
    static const char *const headers[] = {"", QT_TRANSLATE_NOOP("QObject", "Fara TVA"), QT_TRANSLATE_NOOP("QObject", "TVA"),
                                          QT_TRANSLATE_NOOP("QObject", "Cu TVA")};
    QuorlixPanes::setHeaders(totalModel, headers);
    if (totalModel->columnCount() > 0)
        totalModel->setHeaderData(0, Qt::Horizontal, QString());
    totalView->resizeColumnsToContents();
    totalView->setColumnWidth(0, 40);
}

// ---- search and listing -----------------------------------------------------

void QFacturiFurnizori::facturiSearch()
{
    const QString title = mode == 0 ? tr("Cautare facturi furnizori") : tr("Cautare facturi clienti");
    // The dialog receives the current invoice and row ids and the mode, and builds the statement
    // itself.
    auto *dialog = new QFacturiSearchDialog(facturiId, detaliiId, mode, title, this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        const QString sql = dialog->buildQuery();
        // The parentless wait window is painted by processing events while user input is held
        // back, so it shows during a long query without taking clicks.
        QQuorlixWaitDialog wait(nullptr);
        wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        wait.show();
        wait.activateWindow();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The search becomes m_query, so rereadList after a validation repeats this search rather
        // than the default list.
        m_query = sql;
        fillFacturi(m_query, true);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        facturiRefresh(0);
        emit refreshTotalFacturiViewSignal();
        wait.close();
    }
    // The dialog is deleted whether it was accepted or not, and focus returns to the list.
    delete dialog;
    facturiFocus();
    emit facturiModelIsEmpty(facturiModel->rowCount() == 0);
}

void QFacturiFurnizori::facturiList()
{
    // Shows only the ids of the selected rows, in the order selectedRowsWalk gives them. Nothing
    // is written.
    const QList<int> rows = QuorlixWidgets::selectedRowsWalk(facturiView->selectionModel()->selectedIndexes());
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    QString text;
    for (int row : rows)
        text += facturiModel->index(row, 0).data().toString() + QLatin1Char('\n');
    QuorlixMessage::information(this, tr("Selectie"), text);
}

// ---- marking ----------------------------------------------------------------

QList<int> QFacturiFurnizori::selectedRows() const
{
    // Collects each selected row once, in the order its first cell appears in the selection.
    QList<int> rows;
    for (const QModelIndex &index : facturiView->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    return rows;
}

QString QFacturiFurnizori::idList(const QList<int> &rows) const
{
    // Ids come from hidden column 0. When QuorlixIdList::fromValues reports failure, an empty
    // string is returned, and every caller treats that as nothing to do.
    QVariantList ids;
    for (int row : rows)
        ids << facturiModel->index(row, 0).data();
    bool ok = false;
    const QString list = QuorlixIdList::fromValues(ids, &ok);
    return ok ? list : QString();
}

void QFacturiFurnizori::rereadRows(int row, const QList<int> &rows)
{
    // Only the changed invoices are read again: the list may hold tens of
    // thousands, and a mark changes nothing else in it.
    const QString ids = idList(rows);
    if (!ids.isEmpty()) {
        QSqlQuery q(QuorlixDb::company());
        // Reads back only to_pay for the touched ids. The table, the column and the already-built
        // id list are spliced into the text.
        const QString sql =
            QStringLiteral("SELECT %1, format(to_pay,2) FROM %2 WHERE %1 IN %3").arg(idColumn(), table(), ids);
        if (!q.exec(sql)) {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        } else {
            QHash<QString, QString> toPay;
            while (q.next())
                toPay.insert(q.value(0).toString(), q.value(1).toString());
            // Rows whose id did not come back are left as they are.
            for (int r : rows) {
                const QString id = facturiModel->index(r, 0).data().toString();
                if (!toPay.contains(id))
                    continue;
                // While the cache holds its four sums, only the to-pay sum moves, by the new value
                // minus the shown one. Example: 500.00 in total, with a cell going from 120.00 to
                // 0 on unmark, becomes 380.00. An emptied cache is instead summed again from the
                // cells, which are already updated.
                if (m_listSums.size() == 4) {
                    QuorlixAmounts::Sum before, after;
                    before.add(facturiModel->index(r, 7).data().toString());
                    after.add(toPay.value(id));
                    m_listSums[3] = m_listSums.at(3) - before;
                    m_listSums[3].add(after);
                }
                // Only the to-pay cell changes. Paid and unpaid keep the values from when the list
                // was read.
                facturiModel->setCellText(r, 7, toPay.value(id));
            }
        }
    }
    // Puts the selection back on the given row and redraws the list totals.
    QuorlixPanes::selectRow(facturiView, row);
    emit refreshTotalFacturiViewSignal();
}

void QFacturiFurnizori::setMarks(const QString &value, const QList<int> &rows)
{
    // The ids are whole numbers read from the list: the list stands in the statement.
    const QString ids = idList(rows);
    if (ids.isEmpty())
        return;
    // The value is spliced in as SQL text. Callers pass only "total-payment", which sets each
    // invoice to its open balance, or "0", which clears the mark.
    const QString sql = QStringLiteral("UPDATE %1 SET to_pay=%2 WHERE %3 IN %4").arg(table(), value, idColumn(), ids);
    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(sql))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
}

void QFacturiFurnizori::facturiMark()
{
    // Taken before anything else so the selection can return to the last selected cell's row. The
    // empty check on rows also keeps last() off an empty list.
    const QModelIndexList cells = facturiView->selectionModel()->selectedIndexes();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a row"));
        return;
    }
    setMarks(QStringLiteral("total-payment"), rows);
    rereadRows(cells.last().row(), rows);
}

void QFacturiFurnizori::facturiUnMark()
{
    // The row to select afterwards: the current row, or 0 when there is none.
    const int current = facturiView->currentIndex().isValid() ? facturiView->currentIndex().row() : 0;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    setMarks(QStringLiteral("0"), rows);
    rereadRows(current, rows);
}

void QFacturiFurnizori::facturiEdit()
{
    const int current = facturiView->currentIndex().isValid() ? facturiView->currentIndex().row() : 0;
    QSqlQuery q(QuorlixDb::company());
    // Reads the invoice's stored to_pay as the text offered in the input box. If several rows came
    // back, the last one would win. It stays empty when there are none.
    const QString select = QStringLiteral("SELECT to_pay FROM %1 WHERE %2=?").arg(table(), idColumn());
    QString proposal;
    if (QuorlixDb::exec(q, select, {facturiId}))
        while (q.next())
            proposal = q.value(0).toString();
    bool ok = false;
    const QString text =
        QuorlixUi::getText(this, tr("Incasari/Plati"), tr("De plata:"), QLineEdit::Normal, proposal, &ok);
    QString statement = select;
    if (ok) {
        // The amount as the user means it ("40,33", "1 250,50", "1250.50"),
        // stored as typed in the column's two places or refused.
        QString amount;
        QuorlixAmounts::TypedStatus status = QuorlixAmounts::readTyped(text, 2, 13, &amount);
        // A text that reads two ways asks which reading is meant.
        if (status == QuorlixAmounts::TypedStatus::Ambiguous
            && QuorlixFields::chooseReading(this, text, 2, 13, tr("Eroare"), QString(), &amount))
            status = QuorlixAmounts::TypedStatus::Ok;
        if (status != QuorlixAmounts::TypedStatus::Ok) {
            // An ambiguous text that the user did not resolve ends with no message, because the
            // chooser already asked.
            if (status != QuorlixAmounts::TypedStatus::Ambiguous)
                QuorlixMessage::critical(this, tr("Eroare"), QuorlixAmounts::typedRefusal(status, text, 2, 13));
        } else {
            statement = QStringLiteral("UPDATE %1 SET to_pay=? WHERE %2=?").arg(table(), idColumn());
            // StrictWrites is held for the scope of this update.
            QuorlixDb::StrictWrites strict(QuorlixDb::company());
            if (!QuorlixDb::exec(q, statement, {amount, facturiId}))
                QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        }
    }
    // The current row is read back even when the input was cancelled or refused, so the cell shows
    // what is stored.
    rereadRows(current, {current});
}

// ---- validation -------------------------------------------------------------

QString QFacturiFurnizori::selectDocument(const QString &typeRegexp, bool *accepted)
{
    // "PLA" opens the payment document chooser. Any other type opens the cashing chooser.
    const QuorlixStockRules::ChooserKeys keys = typeRegexp == QLatin1String("PLA")
        ? QuorlixStockRules::paymentChooser()
        : QuorlixStockRules::cashingChooser();
    return QuorlixStockRules::selectDocument(this, typeRegexp, keys, accepted);
}

bool QFacturiFurnizori::listMatchesBooks(const QHash<QString, qint64> &paid, bool locked, QSqlError *error) const
{
    // Maps each listed id to its shown to-pay and paid amounts, converted to thousandths by
    // QuorlixAmounts::milli, so they compare exactly.
    QHash<QString, std::pair<qint64, qint64>> shown; // to pay, paid
    QList<int> all;
    for (int row = 0; row < facturiModel->rowCount(); ++row) {
        all << row;
        shown.insert(facturiModel->index(row, 0).data().toString(),
                     {QuorlixAmounts::milli(facturiModel->index(row, 7).data().toString()),
                      QuorlixAmounts::milli(facturiModel->index(row, 5).data().toString())});
    }
    // A payment posted to an invoice that is not in the list fails the check at once.
    for (auto it = paid.cbegin(); it != paid.cend(); ++it)
        if (!shown.contains(it.key()))
            return false;
    // No list to hand the script: nothing can be posted.
    const QString ids = idList(all);
    if (ids.isEmpty())
        return true;
    QSqlQuery q(QuorlixDb::company());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1, to_pay, payment FROM %2 WHERE %1 IN %3")
                            .arg(idColumn(), table(), ids)
        + (locked ? QStringLiteral(" FOR UPDATE") : QString());
    if (!q.exec(sql)) {
        *error = q.lastError();
        return false;
    }
    qsizetype found = 0;
    while (q.next()) {
        const QString id = q.value(0).toString();
        const qint64 byDocument = paid.value(id);
        const auto it = shown.constFind(id);
        // The books must equal the shown amounts after this document's own posting is taken out.
        // Example: shown to pay 100.00, paid 20.00, document pays 100.00: the books must read to
        // pay 0 and paid 120.00. Before the run, paid is empty, so the books must match the list
        // exactly.
        if (it == shown.cend() || QuorlixAmounts::milli(q.value(1).toString()) + byDocument != it->first
            || QuorlixAmounts::milli(q.value(2).toString()) - byDocument != it->second)
            return false;
        ++found;
    }
    // An invoice gone from the books is a change as well.
    return found == shown.size();
}

bool QFacturiFurnizori::postedPayments(QHash<QString, qint64> *paid, QSqlError *error) const
{
    // The validation scripts leave @pi_doc naming the document they post.
    QSqlQuery q(QuorlixDb::company());
    q.setForwardOnly(true);
    // Sums what each invoice receives from the rows of the document being posted. Several rows for
    // one invoice add up through +=.
    const QString sql = QStringLiteral("SELECT t.%1, r.valoare_document_incasare_plata FROM gest_arhiva_row r "
                                       "LEFT JOIN %2 t ON t.id_arhiva_doc=r.id_document_incasare_plata "
                                       "WHERE r.id_arhiva_doc=@pi_doc")
                            .arg(idColumn(), table());
    if (!q.exec(sql)) {
        *error = q.lastError();
        return false;
    }
    while (q.next())
        (*paid)[q.value(0).toString()] += QuorlixAmounts::milli(q.value(1).toString());
    return true;
}

void QFacturiFurnizori::rereadList()
{
    // Runs the last search or the default list again, reporting errors, and redraws the totals.
    fillFacturi(m_query, true);
    facturiRefresh(0);
    emit refreshTotalFacturiViewSignal();
}

void QFacturiFurnizori::reportChangedMeanwhile()
{
    QuorlixMessage::critical(
        this, tr("Eroare"),
        mode == 0 ? tr("Intre timp alt utilizator a schimbat sumele de achitat sau a platit facturi din lista: "
                       "nu s-a platit nimic. Lista arata acum ce este in baza de date: verificati sumele de achitat "
                       "si validati din nou.")
                  : tr("Intre timp alt utilizator a schimbat sumele de incasat sau a incasat facturi din lista: "
                       "nu s-a incasat nimic. Lista arata acum ce este in baza de date: verificati sumele de incasat "
                       "si validati din nou."));
}

void QFacturiFurnizori::facturiValidare()
{
    // Does nothing more when QuorlixStockRules::checkMonthClosed refuses.
    if (!QuorlixStockRules::checkMonthClosed(this))
        return;
    // Marks are shared and a mark reads back only its own rows: what another
    // user marked or paid since the list was read is read now, before the
    // checks below judge the amounts.
    QSqlError readError;
    // This first check takes no locks and posts nothing. A read error stops here, while a
    // difference rereads the list and tells the user.
    if (!listMatchesBooks({}, false, &readError)) {
        if (readError.isValid()) {
            QuorlixDb::reportError(readError, this, tr("Eroare"));
            return;
        }
        rereadList();
        reportChangedMeanwhile();
        return;
    }
    const int rows = facturiModel->rowCount();
    // A list with nothing to pay is refused before any document is chosen.
    if (QuorlixAmounts::columnSum(facturiModel, 7).isZero()) {
        QuorlixMessage::critical(this, tr("Eroare"),
                                 mode == 0 ? tr("Valoarea de plata este zero") : tr("Valoarea de incasat este zero"));
        return;
    }
    // One partner among the rows with an amount, by the names the list shows;
    // the script checks again by the partners' ids.
    QString partner;
    bool first = true;
    // Rows with nothing to pay are skipped, so invoices from other partners may stay in the list
    // as long as only one partner has amounts.
    for (int row = 0; row < rows; ++row) {
        if (QuorlixAmounts::milli(facturiModel->index(row, 7).data().toString()) == 0)
            continue;
        const QString name = facturiModel->index(row, 1).data().toString();
        if (first) {
            partner = name;
            first = false;
        } else if (name != partner) {
            QuorlixMessage::critical(
                this, tr("Eroare"),
                mode == 0 ? tr("Nu puteti plati pentru mai multi furnizori cu un singur document de plata")
                          : tr("Nu puteti incasa de la mai multi clienti cu un singur document de incasare"));
            return;
        }
    }

    QSqlQuery q(QuorlixDb::company());
    const QString partnerColumn =
        mode == 0 ? QStringLiteral("partener_cautare_furnizor") : QStringLiteral("partener_cautare_client");
    // The partner name is stored in the user's gest_detalii row. A failure is reported, but
    // validation goes on.
    if (!QuorlixDb::exec(q, QStringLiteral("UPDATE gest_detalii SET %1=? WHERE username=?").arg(partnerColumn),
                         {partner, g_userName}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));

    bool accepted = false;
    bool changed = false;
    QSqlError checkError;
    const QString id = selectDocument(mode == 0 ? QStringLiteral("PLA") : QStringLiteral("INC"), &accepted);
    if (accepted && !id.isEmpty()) {
        // The chosen document id is stored for the user the same way before the script runs.
        if (!QuorlixDb::exec(q, QStringLiteral("UPDATE gest_detalii SET id_document_validare=? WHERE username=?"),
                             {id, g_userName}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        QString section;
        // The document's code names the script section. If several rows came back, the last one
        // would win.
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT code_document FROM gest_documente WHERE id_document=?"), {id}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        else
            while (q.next())
                section = q.value(0).toString();
        QList<int> all;
        for (int row = 0; row < rows; ++row)
            all << row;
        // Every listed invoice goes to the script, including ones with nothing to pay.
        const QString argument = idList(all);

        // No section or no list: nothing to run, nothing posted.
        bool failed = section.isEmpty() || argument.isEmpty();
        if (!failed) {
            QGestPrelucrari runner;
            // The dialogs of the run leave time for other users: under the
            // script's locks, before the commit, the document must pay what
            // the list showed, or nothing is posted. A refusal of the
            // script's own (nothing to pay, two partners) is looked at the
            // same way: one that comes from such a change is told as that.
            runner.setCommitCheck([&] {
                QHash<QString, qint64> paid;
                changed = !postedPayments(&paid, &checkError) || !listMatchesBooks(paid, true, &checkError);
                return !changed;
            });
            // runScript() is true when the file, the section or a statement failed.
            failed = runner.runScript(section, mode == 0 ? QStringLiteral("validpla.sql") : QStringLiteral("validinc.sql"),
                                      argument)
                || runner.isCancelled();
        }
        if (!failed) {
            // The archive's kind index: 1 payments, 0 receipts of payment.
            QuorlixStockRules::storeValidatedDocument(mode == 0 ? 1 : 0, id, this);
            // Only a posted document refreshes the parent's archive and journals.
            emit refreshArhivaSignal();
            emit refreshJurnaleSignal();
        }
    }
    // Validated invoices leave the list: it is read again whole.
    rereadList();
    // The check runs before the commit: a connection lost there took the
    // whole run with it.
    if (QuorlixDb::isConnectionLost(checkError))
        QuorlixMessage::critical(this, tr("Eroare"), QuorlixRunReport::connectionLostText());
    else if (checkError.isValid())
        QuorlixDb::reportError(checkError, this, tr("Eroare"));
    else if (changed)
        reportChangedMeanwhile();
}

// ---- payment documents of the current invoice ----------------------------

void QFacturiFurnizori::showChitante()
{
    // The invoice comes from the current list row, not from facturiId.
    const QString id = QuorlixPanes::currentKey(facturiView);
    QSettings settings;
    // The dialog has no parent and is deleted at the end of this method.
    auto *dialog = new QQuorlixDialog(QString(), nullptr);
    dialog->resize(settings.value(QStringLiteral("factfurcli/ChitSize"), QSize(800, 200)).toSize());
    dialog->setWindowTitle(mode == 0 ? tr("Documente de plata") : tr("Documente de incasare"));
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QTableView(dialog);
    view->setObjectName(QStringLiteral("chitanteView"));
    layout->addWidget(view);
    auto *model = new QQuorlixSqlModel(dialog);
    for (int c : {0, 3, 4, 5})
        model->addCharColumn(c);
    model->addDateColumn(1);
    model->addNumericColumn(2);

    // The partner and the archived document of the invoice. A partner that
    // cannot be read takes the form with a partner.
    QSqlQuery q(QuorlixDb::company());
    // Reads the invoice's partner. If the read fails or returns no row, the query that joins the
    // partner is used.
    const QString partnerSql = QStringLiteral("SELECT id_partener FROM %1 WHERE %2=?").arg(table(), idColumn());
    bool partnerRead = false;
    qlonglong partner = 0;
    if (!QuorlixDb::exec(q, partnerSql, {id}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QStringLiteral(" ") + partnerSql);
    else
        while (q.next()) {
            partner = q.value(0).toLongLong();
            partnerRead = true;
        }
    // The invoice's archived document, which the payment rows point to through
    // id_document_incasare_plata.
    const QString docSql = QStringLiteral("SELECT id_arhiva_doc FROM %1 WHERE %2=?").arg(table(), idColumn());
    QString document;
    if (!QuorlixDb::exec(q, docSql, {id}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QStringLiteral(" ") + docSql);
    else
        while (q.next())
            document = q.value(0).toString();

    // Only a partner read as 0 uses the second query, which also joins the accounting tables and
    // adds the account name before the document name.
    const bool withPartner = !partnerRead || partner != 0;
    const QString sql = withPartner
        ? QStringLiteral("SELECT id_arhiva_row, date_operation, format(valoare_document_incasare_plata,2), doc_number, "
                         "name_document FROM gest_arhiva_row, gest_arhiva_doc, gest_documente WHERE "
                         "gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc AND "
                         "gest_arhiva_doc.id_document=gest_documente.id_document AND id_document_incasare_plata=? "
                         "AND anulat<>'A' ")
        : QStringLiteral("SELECT id_arhiva_row, gest_arhiva_doc.date_operation, format(valoare_document_incasare_plata,2), "
                         "gest_arhiva_doc.doc_number, name_account, name_document FROM gest_arhiva_row, gest_arhiva_doc, "
                         "quorlix_plan_cont, quorlix_centr_doc, quorlix_centr_row, gest_documente WHERE "
                         "gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc AND "
                         "quorlix_centr_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc AND "
                         "quorlix_centr_doc.id_centr_doc=quorlix_centr_row.id_centr_doc AND "
                         "quorlix_plan_cont.value_account=quorlix_centr_doc.cont AND "
                         "gest_documente.id_document=gest_arhiva_doc.id_document AND id_document_incasare_plata=? "
                         "AND anulat<>'A'");
    // Rows of cancelled documents are left out by the anulat<>'A' condition in both queries.
    QuorlixPanes::fillList(model, sql, {document}, false, this, tr("Eroare"));
    static const char *const headers[] = {QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Data"),
                                          QT_TRANSLATE_NOOP("QObject", "Suma"),
                                          QT_TRANSLATE_NOOP("QObject", "Document"), "", ""};
    QuorlixPanes::setHeaders(model, headers);
    // From column 4 on, the columns hold a document or account name and get blank headers,
    // whichever query ran.
    for (int c = 4; c < model->columnCount(); ++c)
        model->setHeaderData(c, Qt::Horizontal, QString());
    view->setModel(model);
    view->hideColumn(0);
    view->resizeColumnsToContents();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    QuorlixPanes::selectRow(view, 0);

    QuorlixUi::execDialog(dialog);
    // The size is saved after the dialog closes, so the next opening reuses it.
    settings.setValue(QStringLiteral("factfurcli/ChitSize"), dialog->size());
    dialog->close();
    delete dialog;
    // Focus goes back to the invoice list, which also rereads the rows pane.
    facturiFocus();
}
