/*
 * Browses stock in two panes: positions found by a search on the left, and the batches of the
 * current position on the right, each with a one-row totals view under it. Moving the left current
 * row updates stocArticoleId and emits stocArticoleIdChanged. That refetches the right pane from
 * gest_stoc_pret or gest_stoc_lfifo, chosen by the store's type, and every such refetch also
 * redoes both totals. The left totals are recomputed only after fillArticole has set
 * m_articleTotalsStale. A search kept in the settings is rebuilt from the search dialog's stored
 * values at each opening, and the actions enable or disable through the two ...ModelIsEmpty
 * signals.
 */
#include "qstoc.h"

#include "qfiltersearchform.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qstocarticolesearchdialog.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_search_common.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {

// With no search kept the pane is empty, but has the search's columns, so
// that their captions show from the first opening.
const char *const kEmptyList =
    "SELECT id_stoc, name_articol, um_articol, format(cantitate,3), format(pret_intrare,2), "
    "if(cantitate!=0,format(valoare_intrare,2),''), name_store, name_group "
    "FROM gest_stoc, gest_articole, gest_grupe, gest_magazii "
    "WHERE gest_stoc.id_articol=gest_articole.id_articol AND gest_stoc.id_store=gest_magazii.id_store "
    "AND gest_stoc.id_group=gest_grupe.id_group LIMIT 0";

// About two screenfuls of a list.
constexpr int ContentSizingRows = 50;

// A one-row totals model: "Total" and each sum, coloured and aligned as the
// lists' text and amount columns; written here, not asked of the server at
// every change of position.
QStandardItemModel *totalsModel(const QStringList &headers, QObject *parent)
{
    // One row with a column per header. Column 0 is left aligned for the label and the rest are
    // right aligned for amounts. The items can be selected but not edited.
    auto *model = new QStandardItemModel(1, int(headers.size()), parent);
    model->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c) {
        auto *item = new QStandardItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        model->setItem(0, c, item);
    }
    return model;
}

void setTotals(QStandardItemModel *model, const QList<QuorlixAmounts::Sum> &sums)
{
    // Writes "Total" in column 0 and sum i in column i + 1. With two headers after the label, two
    // sums fill columns 1 and 2.
    QStandardItem *label = model->item(0, 0);
    label->setText(QStringLiteral("Total"));
    label->setForeground(QQuorlixSqlModel::colorFromText(g_quorlixCharFieldColor));
    for (int i = 0; i < sums.size(); ++i) {
        QStandardItem *item = model->item(0, i + 1);
        item->setText(sums.at(i).groupedText());
        item->setForeground(QQuorlixSqlModel::colorFromText(g_quorlixNumericFieldColor));
    }
}

} // namespace

QStoc::QStoc(int mode, const QString &title, QWidget *parent)
    : QDialog(parent)
    , mode(mode)
{
    QSettings settings;
    // Sizes kept for the two search dialogs and the totals strip. The destructor writes them back
    // under the same keys.
    m_articoleSearchSize = settings.value(QStringLiteral("stocart/searchsize"), QSize(400, 100)).toSize();
    m_preturiSearchSize = settings.value(QStringLiteral("stocpret/searchsize"), QSize(400, 100)).toSize();
    m_totalSize = settings.value(QStringLiteral("stoc/totalsize"), 100).toInt();

    arhSplitter = new QSplitter(Qt::Horizontal, this);
    docSplitter = new QSplitter(Qt::Vertical, arhSplitter);
    detSplitter = new QSplitter(Qt::Vertical, arhSplitter);
    stocArticoleView = new QQuorlixTableView(docSplitter);
    totalArticoleView = new QTableView(docSplitter);
    stocPreturiView = new QQuorlixTableView(detSplitter);
    totalView = new QTableView(detSplitter);
    stocArticoleView->setObjectName(QStringLiteral("stocArticoleView"));
    stocPreturiView->setObjectName(QStringLiteral("stocPreturiView"));
    // Restored after the splitters hold their views, so each saved size applies to an existing
    // pane.
    QuorlixPanes::restoreSizes(this, QStringLiteral("stoc"), {arhSplitter, docSplitter, detSplitter});

    stocArticoleModel = new QQuorlixSqlModel(this);
    // Columns follow the left statement's order: ID, article, unit, store and group as text, and
    // quantity, price, value and barcode (column 8) as numbers.
    for (int c : {0, 1, 2, 6, 7})
        stocArticoleModel->addCharColumn(c);
    for (int c : {3, 4, 5, 8})
        stocArticoleModel->addNumericColumn(c);
    stocPreturiModel = new QQuorlixSqlModel(this);
    stocPreturiModel->addCharColumn(0);
    stocPreturiModel->addNumericColumn(1);
    stocPreturiModel->addNumericColumn(2);
    stocPreturiModel->addNumericColumn(3);
    stocPreturiModel->addDateColumn(4);
    stocPreturiModel->addCharColumn(5);
    // The left totals have a label column and two sums (quantity times price, and value), and the
    // right totals have the label and one value.
    totalArticoleModel = totalsModel({QString(), QObject::tr("Cant*Pret"), QObject::tr("Valoare")}, this);
    totalModel = totalsModel({QString(), QObject::tr("Valoare")}, this);

    stocArticoleView->setModel(stocArticoleModel);
    stocPreturiView->setModel(stocPreturiModel);
    totalArticoleView->setModel(totalArticoleModel);
    totalView->setModel(totalModel);
    // The braced list needs one element type, so both custom views are cast to their QTableView
    // base.
    for (QTableView *view : {static_cast<QTableView *>(stocArticoleView), static_cast<QTableView *>(stocPreturiView)}) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
    }
    // Columns fit the contents of their first rows (those on screen first),
    // not of every one of 100,000 positions.
    stocArticoleView->horizontalHeader()->setResizeContentsPrecision(ContentSizingRows);
    stocPreturiView->horizontalHeader()->setResizeContentsPrecision(ContentSizingRows);
    // The totals views take no focus, so the keyboard stays in the two lists.
    totalArticoleView->setFocusPolicy(Qt::NoFocus);
    totalView->setFocusPolicy(Qt::NoFocus);

    // Each action is made with its icon and caption, added to the dialog's actions and connected
    // to the given slot.
    auto action = [this](const QString &icon, const QString &caption, void (QStoc::*slot)()) {
        auto *a = new QAction(QIcon(icon), caption, this);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_search = action(g_iconSearch, tr("Cautare stoc - F9"), &QStoc::stocArticoleSearch);
    m_markArticole = action(g_iconOk, tr("Marcare pentru iesire - Ins"), &QStoc::stocArticoleMarcare);
    m_markPreturi = action(g_iconOk, tr("Marcare pentru iesire - Ins"), &QStoc::stocPreturiMarcare);
    m_quit = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    addAction(m_quit);
    connect(m_quit, &QAction::triggered, this, &QWidget::close);
    // Owned and disabled with the article marking, but reached by no control.
    m_list = action(g_iconPrint, tr("Listare stoc - L"), &QStoc::stocArticoleList);
    m_fisa = action(g_iconMoreWindows, tr("Fisa magazie pentru articolul curent - F"), &QStoc::stocArticoleFisaMagazie);
    buildLayout();

    QuorlixAccounting::linkToParent(this, SIGNAL(refreshIesiri()), parent, "refreshIesiri()");
    connect(stocArticoleView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QStoc::refreshStocArticoleId);
    connect(stocPreturiView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QStoc::refreshStocPreturiId);
    // Every change of position refetches the right pane for the new stocArticoleId.
    connect(this, &QStoc::stocArticoleIdChanged, this, &QStoc::refreshStocPreturi);
    // Insert on a non-empty list or a double-click marks a row, Enter on the left list moves to
    // the right one, and Backspace moves back.
    connect(stocPreturiView, &QQuorlixTableView::noemptyInsertSignal, this, &QStoc::stocPreturiMarcare);
    connect(stocPreturiView, &QQuorlixTableView::backspaceSignal, this, &QStoc::stocArticoleFocus);
    connect(stocPreturiView, &QAbstractItemView::doubleClicked, this, &QStoc::stocPreturiMarcare);
    connect(stocArticoleView, &QQuorlixTableView::f9Signal, this, &QStoc::stocArticoleSearch);
    connect(stocArticoleView, &QQuorlixTableView::noemptyInsertSignal, this, &QStoc::stocArticoleMarcare);
    connect(stocArticoleView, &QQuorlixTableView::enterSignal, this, &QStoc::stocPreturiFocus);
    connect(stocArticoleView, &QAbstractItemView::doubleClicked, this, &QStoc::stocArticoleMarcare);
    connect(this, &QStoc::refreshTotalArticoleViewSignal, this, &QStoc::refreshTotalArticoleView);
    // An empty left list disables article marking, listing and the stock card together.
    for (QAction *a : {m_markArticole, m_list, m_fisa})
        connect(this, &QStoc::stocArticoleModelIsEmpty, a, &QAction::setDisabled);
    connect(this, &QStoc::stocPreturiModelIsEmpty, m_markPreturi, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, false);

    // Both models are still empty here, so every marking action starts disabled until the fills
    // below report rows.
    emit stocArticoleModelIsEmpty(stocArticoleModel->rowCount() == 0);
    emit stocPreturiModelIsEmpty(stocPreturiModel->rowCount() == 0);
    refreshStocArticole();
    refreshStocPreturi();
    setWindowTitle(title);
    // stocArticoleFocus also emits stocArticoleIdChanged, so the right pane is fetched for
    // whatever position the first fill left current.
    stocArticoleFocus();
}

QStoc::~QStoc()
{
    QuorlixPanes::saveSizes(this, QStringLiteral("stoc"), {arhSplitter, docSplitter, detSplitter});
    QSettings settings;
    settings.setValue(QStringLiteral("stocart/searchsize"), m_articoleSearchSize);
    settings.setValue(QStringLiteral("stocpret/searchsize"), m_preturiSearchSize);
    settings.setValue(QStringLiteral("stoc/totalsize"), m_totalSize);
}

void QStoc::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    // With tool buttons hidden, only the splitter is laid out and no buttons are made, so
    // setToolButtonIconSize has no buttons to resize.
    if (g_toolButtonHide) {
        layout->addWidget(arhSplitter);
        return;
    }
    // Each button is made for its action with m_buttons passed along, the same list
    // setToolButtonIconSize later resizes.
    auto button = [this](QAction *a) { return QuorlixAccounting::toolButton(this, a, &m_buttons); };
    auto *row = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(button(m_search));
    left->addWidget(button(m_markArticole));
    left->addStretch();
    auto *right = new QVBoxLayout;
    auto *picture = new QSvgWidget(g_iconStoc, this);
    picture->setFixedSize(g_configButtonSize);
    right->addWidget(picture);
    right->addWidget(button(m_markPreturi));
    right->addStretch();
    right->addWidget(button(m_quit));
    row->addLayout(left);
    row->addWidget(arhSplitter);
    row->addLayout(right);
    layout->addLayout(row);
}

void QStoc::setToolButtonIconSize(int n)
{
    QuorlixAccounting::setIconSize(m_buttons, n);
}

// ---- left pane -------------------------------------------------------------

QString QStoc::storedSearchStatement(const QString &database, QString *unusable)
{
    using namespace QFilterSearch;
    // Rebuilds the search from its stored state: the fields, sorts and saved values read under the
    // search's size key.
    const QList<Field> fields = Stoc::fields(database);
    const QList<Choice> sorts = Stoc::sorts(database);
    SearchState state = makeState(Stoc::sizeKey(), fields, {sorts, {Stoc::saveQuery(database)}});
    state.read();
    QStringList values = texts(state, fields);
    const QString quantity = values.value(Stoc::Quantity).trimmed();
    // Cleared first, so a caller's old text is never taken for this call's rejected condition.
    if (unusable)
        unusable->clear();
    // A quantity condition that does not parse as a numeric comparison is dropped. Given "abc",
    // unusable becomes "abc" and the statement is built without it, while ">0" is kept.
    if (!quantity.isEmpty() && !QuorlixSearch::parseNumericFilter(quantity)) {
        if (unusable)
            *unusable = quantity;
        values[Stoc::Quantity].clear();
    }
    return Stoc::statement(values, flags(state, sorts));
}

QString QStoc::storedStatementTold()
{
    QString unusable;
    const QString sql = storedSearchStatement(g_currentDatabase, &unusable);
    // Warns only when a stored condition was dropped. The list is still filled from the statement
    // without it.
    if (!unusable.isEmpty())
        QuorlixMessage::warning(this, tr("Cautare stoc"),
                                tr("Conditia de cantitate pastrata de cautare, \"%1\", nu este o comparatie pe care "
                                   "programul o poate folosi (exemple: =0, >0, <100, between -10 and 10). Lista arata "
                                   "stocul fara aceasta conditie; corectati-o in cautare (F9).")
                                    .arg(unusable));
    return sql;
}

// The left pane's statement carries no outside value (the search's values are
// literals escaped by the driver): it runs as it is, every row kept.
bool QStoc::fillArticole(const QString &sql)
{
    // Set before the fill, so the next refreshTotalArticoleView sums the rows this read brings.
    m_articleTotalsStale = true;
    return QuorlixPanes::runStatement(stocArticoleModel, sql,
                                      [this](const QSqlError &error) { QuorlixDb::reportError(error, this); });
}

void QStoc::setArticoleHeaders()
{
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Articol"),
        QT_TRANSLATE_NOOP("QObject", "U/M"), QT_TRANSLATE_NOOP("QObject", "Cantitate"),
        QT_TRANSLATE_NOOP("QObject", "Pret intrare (CMP)"), QT_TRANSLATE_NOOP("QObject", "Valoare intrare"),
        QT_TRANSLATE_NOOP("QObject", "Magazia"), QT_TRANSLATE_NOOP("QObject", "Grupa"),
        QT_TRANSLATE_NOOP("QObject", "Cod Bara")};
    QuorlixPanes::setHeaders(stocArticoleModel, headers);
}

void QStoc::setPreturiHeaders()
{
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Cantitate"),
        QT_TRANSLATE_NOOP("QObject", "Pret intrare"), QT_TRANSLATE_NOOP("QObject", "Valoare"),
        QT_TRANSLATE_NOOP("QObject", "Data intrare"), QT_TRANSLATE_NOOP("QObject", "Numar document")};
    QuorlixPanes::setHeaders(stocPreturiModel, headers);
}

// First fill. The stored statement only says that a search was kept: what
// runs is rebuilt from the search's own stored values.
void QStoc::refreshStocArticole()
{
    QSettings settings;
    const QString key = companyKey("stoc/query");
    QString stored = settings.value(key).toString();
    // The save flag defaults to true. When it is off, the kept statement is wiped and the pane
    // opens empty.
    if (!settings.value(companyKey("stoc/savestocquery"), true).toBool()) {
        settings.setValue(key, QString());
        stored.clear();
    }
    // With no search kept, kEmptyList's LIMIT 0 gives no rows but the search's columns.
    stocQuery = stored.isEmpty() ? QString::fromLatin1(kEmptyList) : storedStatementTold();
    fillArticole(stocQuery);
    setArticoleHeaders();
    // The ID column stays in the model for currentKey but is not shown.
    stocArticoleView->hideColumn(0);
    stocArticoleView->resizeColumnsToContents();
    QuorlixPanes::selectRow(stocArticoleView, 0);
    emit stocArticoleModelIsEmpty(stocArticoleModel->rowCount() == 0);
}

void QStoc::stocArticoleReload()
{
    const QString stored = QSettings().value(companyKey("stoc/query")).toString();
    stocQuery = stored.isEmpty() ? QString::fromLatin1(kEmptyList) : storedStatementTold();
    fillArticole(stocQuery);
    // The statement may bring columns the pane had not had (a bar code).
    setArticoleHeaders();
    // The id from before the reload is kept to tell whether the old position has gone.
    const QString before = stocArticoleId;
    stocArticoleRefresh(0);
    emit refreshTotalArticoleViewSignal();
    const QModelIndex current = stocArticoleView->currentIndex();
    stocArticoleId = QuorlixPanes::currentKey(stocArticoleView);
    // With no row left the batches of the old position must go as well.
    if (!current.isValid() && stocArticoleId != before)
        emit stocArticoleIdChanged();
    emit stocArticoleModelIsEmpty(stocArticoleModel->rowCount() == 0);
}

void QStoc::stocArticoleRefresh(int row)
{
    QuorlixWidgets::layList(stocArticoleView);
    QuorlixPanes::selectRow(stocArticoleView, row);
    emit stocArticoleModelIsEmpty(stocArticoleModel->rowCount() == 0);
}

void QStoc::stocArticoleFocus()
{
    stocArticoleView->setFocus(Qt::OtherFocusReason);
    emit stocArticoleIdChanged();
    emit stocArticoleModelIsEmpty(stocArticoleModel->rowCount() == 0);
}

void QStoc::stocPreturiFocus()
{
    stocPreturiView->setFocus(Qt::OtherFocusReason);
    emit stocPreturiModelIsEmpty(stocPreturiModel->rowCount() == 0);
}

void QStoc::stocArticoleSearch()
{
    // The dialog is given the current position and batch ids.
    auto *dialog = new QStocArticoleSearchDialog(stocArticoleId, stocPreturiId, tr("Cautare stoc articole"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        stocQuery = dialog->buildQuery();
        // A frameless wait dialog with no parent. Events are processed without user input, so it
        // paints while the fill runs and no clicks reach the lists.
        QQuorlixWaitDialog wait(nullptr);
        wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        wait.show();
        wait.activateWindow();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        fillArticole(stocQuery);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        stocArticoleRefresh(0);
        emit refreshTotalArticoleViewSignal();
        wait.close();
        // Kept as the mark of a stored search; the next openings rebuild the
        // statement from the dialog's stored values.
        QSettings().setValue(companyKey("stoc/query"), stocQuery);
    }
    // Deleted here whether the search was accepted or not.
    delete dialog;
    stocArticoleFocus();
    // Headers are set again after every search, since the new statement may bring other columns.
    setArticoleHeaders();
    emit stocArticoleModelIsEmpty(stocArticoleModel->rowCount() == 0);
}

void QStoc::stocArticoleList()
{
    // The names of the selected rows are shown. With no row selected, only an error is shown.
    const QList<int> rows = QuorlixWidgets::selectedRowsWalk(stocArticoleView->selectionModel()->selectedIndexes());
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    QStringList names;
    for (int row : rows)
        names << stocArticoleModel->index(row, 1).data().toString();
    QuorlixMessage::information(this, tr("Selectie"), names.join(QLatin1Char('\n')));
}

void QStoc::stocArticoleFisaMagazie()
{
    // Shows the current position's id.
    QuorlixMessage::information(this, QStringLiteral("stocArticoleId"), stocArticoleId);
}

void QStoc::refreshStocArticoleId()
{
    // With no rows the id keeps its old value. stocArticoleIdChanged is still emitted, so the
    // right pane is refetched for it.
    if (stocArticoleModel->rowCount() > 0) {
        stocArticoleId = QuorlixPanes::currentKey(stocArticoleView);
        emit stocArticoleModelIsEmpty(false);
    } else {
        emit stocArticoleModelIsEmpty(true);
    }
    emit stocArticoleIdChanged();
}

void QStoc::refreshStocPreturiId()
{
    if (stocPreturiModel->rowCount() == 0) {
        emit stocPreturiModelIsEmpty(true);
        return;
    }
    stocPreturiId = QuorlixPanes::currentKey(stocPreturiView);
    emit stocPreturiModelIsEmpty(false);
}

// ---- right pane ------------------------------------------------------------

QString QStoc::storeType(const QString &idStoc, bool withStatement)
{
    // The store's type for one stock position, with the id bound as a parameter.
    const QString sql = QStringLiteral("SELECT type_store FROM gest_stoc, gest_magazii WHERE "
                                       "gest_magazii.id_store=gest_stoc.id_store AND gest_stoc.id_stoc=?");
    QSqlQuery q(QuorlixDb::company());
    QString type;
    if (!QuorlixDb::exec(q, sql, {idStoc})) {
        // The statement is added to the error report only when withStatement is set. On failure
        // the empty type is returned.
        QuorlixDb::reportError(q.lastError(), this, QString(), withStatement ? QStringLiteral(" ") + sql : QString());
        return type;
    }
    // If several rows come back the last one's type is kept. With none the type stays empty.
    while (q.next())
        type = q.value(0).toString();
    return type;
}

void QStoc::refreshStocPreturi()
{
    const QString limit = QSettings().value(companyKey("stocs/limit")).toString();
    // The type decides which batch table the right pane reads.
    m_preturiType = storeType(stocArticoleId, true);
    QString sql;
    // Each batch's money value as the position sums it, so that the
    // batches' total is the position's entry value.
    if (m_preturiType == QLatin1String("IS")) {
        // The value column is ROUND(quantity*price,2)+ajustare. A quantity of 3 at 1.333 rounds
        // 3.999 to 4.00, and an adjustment of -0.01 gives 3.99.
        sql = QStringLiteral("SELECT id_stoc_pret, format(cantitate,3), format(pret_intrare,2), "
                             "format(ROUND(cantitate*pret_intrare,2)+ajustare,2) FROM gest_stoc_pret "
                             "WHERE id_stoc=? ORDER BY id_stoc_pret");
    } else if (m_preturiType == QLatin1String("FIFO")) {
        // FIFO batches show the sale price with VAT in column 2, but value them at the entry
        // price. Documents marked 'A' are left out, and batches come oldest first by operation
        // date, then by id.
        sql = QStringLiteral("SELECT id_stoc_lfifo, format(cantitate,3), format(pret_vanzare_cu_tva,2), "
                             "format(ROUND(gest_stoc_lfifo.cantitate*gest_stoc_lfifo.pret_intrare,2)"
                             "+gest_stoc_lfifo.ajustare,2), "
                             "date_operation, doc_aux_number FROM gest_stoc_lfifo, gest_arhiva_doc "
                             "WHERE gest_stoc_lfifo.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc "
                             "AND gest_stoc_lfifo.id_stoc=? AND gest_arhiva_doc.anulat<>'A' ");
        // The limit is typed by the user and kept in the settings: only a
        // comparison that parses is rebuilt into the statement.
        if (!limit.trimmed().isEmpty() && QuorlixSearch::parseNumericFilter(limit.trimmed()))
            sql += QuorlixSearch::numericCondition(QStringLiteral("gest_stoc_lfifo.cantitate"), limit.trimmed(),
                                                   QString());
        sql += QStringLiteral(" ORDER BY date_operation, id_stoc_lfifo");
    }
    // An empty statement means a type other than IS or FIFO.
    if (sql.isEmpty()) {
        // Stores of other types keep no batches.
        stocPreturiModel->clear();
    } else {
        // The current position's id is bound to the statement's single placeholder.
        QuorlixPanes::fillList(stocPreturiModel, sql, {stocArticoleId}, false, this, QString());
    }
    // Both totals are redone, but the left one returns at once unless the left pane was read
    // again.
    refreshTotalView();
    refreshTotalArticoleView();
    setPreturiHeaders();
    stocPreturiView->hideColumn(0);
    stocPreturiView->resizeColumnsToContents();
    QuorlixPanes::selectRow(stocPreturiView, 0);
    // Cleared so no id of a batch from the previous position outlives an empty list.
    if (stocPreturiModel->rowCount() == 0)
        stocPreturiId.clear();
    emit stocPreturiModelIsEmpty(stocPreturiModel->rowCount() == 0);
}

void QStoc::stocPreturiRefresh(int row)
{
    stocPreturiView->hideColumn(0);
    stocPreturiView->resizeColumnsToContents();
    QuorlixPanes::selectRow(stocPreturiView, row);
    emit stocPreturiModelIsEmpty(stocPreturiModel->rowCount() == 0);
}

void QStoc::stocPreturiReload() { refreshStocPreturi(); }

// ---- totals ----------------------------------------------------------------

void QStoc::refreshTotalView()
{
    QuorlixAmounts::Sum valoare;
    // Sums column 3, the batch value, over every row the right pane holds.
    for (int row = 0; row < stocPreturiModel->rowCount(); ++row)
        valoare.add(stocPreturiModel->index(row, 3).data().toString());
    setTotals(totalModel, {valoare});
    totalView->resizeColumnsToContents();
    // Column 0 is fixed at 40 after fitting, so the amount columns keep their fitted widths.
    totalView->setColumnWidth(0, 40);
}

// The left totals depend on the left rows alone: summed once per read of the
// left pane, not again at every change of the current position.
void QStoc::refreshTotalArticoleView()
{
    // Returns at once unless fillArticole has run since the last sum.
    if (!m_articleTotalsStale)
        return;
    m_articleTotalsStale = false;
    // Counts the recomputations actually done.
    ++m_articleTotalsRuns;
    QuorlixAmounts::Sum cantPret;
    QuorlixAmounts::Sum valoare;
    // One pass over the rows the model holds (its result is shared, not read again).
    QSqlQuery rows = stocArticoleModel->query();
    // Column 5 is read, so a statement with fewer columns or no rows is not summed. seek(0) starts
    // from the first row of the model's own query.
    if (stocArticoleModel->columnCount() > 5 && stocArticoleModel->rowCount() > 0 && rows.seek(0)) {
        do {
            // Adds column 4 (entry price) times column 3 (quantity) to the first sum, and column 5
            // (entry value) to the second.
            cantPret.addProduct(rows.value(4).toString(), rows.value(3).toString());
            valoare.add(rows.value(5).toString());
        } while (rows.next());
    }
    setTotals(totalArticoleModel, {cantPret, valoare});
    // Columns fit the new totals before the label column is fixed at 40.
    totalArticoleView->resizeColumnsToContents();
    totalArticoleView->setColumnWidth(0, 40);
}
