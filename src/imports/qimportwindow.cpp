/*
 * A base dialog for import windows. It holds four SQL views: the receipts list over its total in
 * one vertical splitter, and the sales list over its total in another, side by side. Their
 * geometry is saved under keys the subclass supplies. A subclass constructs it, calls readGeometry
 * and then build, connects the actions, and calls writeGeometry from its destructor.
 * mapCurrentReceipt and postStaging act on the staging tables through QuorlixHostware, then re-run
 * the queries, refresh and announce. Wait and showProgress keep the screen painted during long
 * calls without accepting user input.
 */
#include "qimportwindow.h"

#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"
#include "qstocklineedits.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QSize kDefaultSize(511, 758);
const QSize kDefaultDialogSize(400, 217);
const QSize kDefaultSplitter(200, 100);

// A QSize is used as a pair of splitter pane sizes: width first, height second.
QList<int> sizesOf(const QSize &size) { return {size.width(), size.height()}; }

QSize sizeOf(const QSplitter *splitter)
{
    const QList<int> sizes = splitter->sizes();
    return QSize(sizes.value(0), sizes.value(1));
}

} // namespace

// Only the keys and columns are stored here; no models, views or actions exist until build runs.
QImportWindow::QImportWindow(const Keys &keys, const QList<Columns> &columns, QWidget *parent)
    : QDialog(parent), m_keys(keys), m_columns(columns)
{
}

QImportWindow::~QImportWindow() = default;

void QImportWindow::readGeometry()
{
    QSettings settings;
    resize(settings.value(m_keys.size, kDefaultSize).toSize());
    m_dialogSize = settings.value(m_keys.dialogSize, kDefaultDialogSize).toSize();
    m_mainSizes = sizesOf(settings.value(m_keys.mainSplitter, kDefaultSplitter).toSize());
    m_receiptsSizes = sizesOf(settings.value(m_keys.receiptsSplitter, kDefaultSplitter).toSize());
    m_salesSizes = sizesOf(settings.value(m_keys.salesSplitter, kDefaultSplitter).toSize());
}

// This reads the splitters, so it is valid only after build.
void QImportWindow::writeGeometry() const
{
    QSettings settings;
    settings.setValue(m_keys.size, size());
    settings.setValue(m_keys.dialogSize, m_dialogSize);
    settings.setValue(m_keys.mainSplitter, sizeOf(m_mainSplitter));
    settings.setValue(m_keys.receiptsSplitter, sizeOf(m_receiptsSplitter));
    settings.setValue(m_keys.salesSplitter, sizeOf(m_salesSplitter));
}

void QImportWindow::build(const QString &title, bool captionsFirst, bool partner)
{
    m_mainSplitter = new QSplitter(Qt::Horizontal, this);
    m_receiptsSplitter = new QSplitter(Qt::Vertical, this);
    m_salesSplitter = new QSplitter(Qt::Vertical, this);
    // The loop relies on the view enumeration running from Receipts to SalesTotal with
    // ReceiptsTotal between them. Views up to ReceiptsTotal go into the receipts splitter, the
    // rest into the sales one, and m_columns needs an entry for each.
    for (int v = Receipts; v <= SalesTotal; ++v) {
        auto *model = new QQuorlixSqlModel(this);
        const Columns &c = m_columns.at(v);
        for (int column : c.chars)
            model->addCharColumn(column);
        for (int column : c.numbers)
            model->addNumericColumn(column);
        for (int column : c.dates)
            model->addDateColumn(column);
        m_models[v] = model;
        QSplitter *splitter = v <= ReceiptsTotal ? m_receiptsSplitter : m_salesSplitter;
        auto *view = new QTableView(splitter);
        view->setModel(model);
        splitter->addWidget(view);
        m_views[v] = view;
    }
    if (captionsFirst)
        setCaptions();
    m_receiptsSplitter->setSizes(m_receiptsSizes);
    m_salesSplitter->setSizes(m_salesSizes);
    m_mainSplitter->addWidget(m_receiptsSplitter);
    m_mainSplitter->addWidget(m_salesSplitter);
    m_mainSplitter->setSizes(m_mainSizes);

    refresh(0);

    // The captions are only marked with QT_TR_NOOP at each call and are translated inside the
    // lambda.
    auto action = [this](const QString &icon, const char *caption, const QKeySequence &key) {
        return QuorlixAccounting::addCommand(this, icon, tr(caption), key);
    };
    m_searchAction = action(g_iconSearch, QT_TR_NOOP("Cautare - F9"), QKeySequence(Qt::Key_F9));
    m_connectionAction = action(g_iconNet, QT_TR_NOOP("Conectare - C"), QKeySequence());
    m_validateAction = action(g_iconMark, QT_TR_NOOP("Validare - V"), QKeySequence(Qt::Key_V));
    // The partner action is not among the actions given to editorLayout below, so it gets no
    // button in that row.
    if (partner)
        m_partnerAction = action(g_iconMark, QT_TR_NOOP("Partener"), QKeySequence(Qt::Key_P));
    m_closeAction = action(g_iconQuit, QT_TR_NOOP("Inchide - Esc"), QKeySequence());
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);

    QList<QQuorlixToolButton *> buttons;
    QuorlixAccounting::editorLayout(this, m_mainSplitter,
                                    {m_searchAction, m_connectionAction, m_validateAction, m_closeAction}, 3, &buttons,
                                    QString(), Qt::ToolButtonIconOnly);
    // The connection button keeps the size it was made with.
    if (!buttons.isEmpty())
        m_sizedButtons = {buttons.at(0), buttons.at(2), buttons.at(3)};
    setWindowTitle(title);

    // Subclasses call announce after build so this connection sets the validate action's initial
    // state.
    connect(this, &QImportWindow::modelIsEmpty, m_validateAction, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parentWidget(), false);
}

void QImportWindow::setCaptions()
{
    for (int v = Receipts; v <= SalesTotal; ++v) {
        // Caption i labels column i, so a list longer than the query's columns leaves the extra
        // captions unused.
        const QList<const char *> &captions = m_columns.at(v).captions;
        for (int i = 0; i < captions.size(); ++i)
            m_models[v]->setHeaderData(i, Qt::Horizontal, QObject::tr(captions.at(i)), Qt::EditRole);
    }
}

// Each model re-runs its own last statement. A model never given one has an empty lastQuery and
// stays empty. An error is reported for that model and the loop goes on to the next.
void QImportWindow::requery()
{
    for (QQuorlixSqlModel *model : m_models) {
        const QString sql = model->query().lastQuery();
        if (sql.isEmpty())
            continue;
        model->setQuery(sql, QuorlixDb::company());
        if (model->lastError().isValid())
            QuorlixDb::reportError(model->lastError(), this, tr("Eroare"));
    }
}

// Only the receipts list counts: with sales rows but no receipts, validation is still disabled.
void QImportWindow::announce() { emit modelIsEmpty(m_models[Receipts]->rowCount() == 0); }

void QImportWindow::refresh(int row)
{
    for (int v = Receipts; v <= SalesTotal; ++v) {
        QTableView *view = m_views[v];
        const bool list = v == Receipts || v == Sales;
        if (list)
            view->hideColumn(0);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
        view->resizeColumnsToContents();
        // Only the two lists get a selection. The current index goes to column 1 because column 0
        // is hidden.
        if (list && row >= 0 && row < view->model()->rowCount()) {
            view->selectRow(row);
            view->setCurrentIndex(view->model()->index(row, 1));
        }
    }
}

void QImportWindow::setToolButtonIconSize(int size) { QuorlixAccounting::setIconSize(m_sizedButtons, size); }

// The wait dialog has no parent and lives exactly as long as this object. Events are processed,
// without user input, so that it is painted before the caller's blocking work starts.
QImportWindow::Wait::Wait() : m_dialog(new QQuorlixWaitDialog(nullptr))
{
    m_dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QImportWindow::Wait::~Wait()
{
    m_dialog->close();
    delete m_dialog;
}

// This is static so it can be passed as a progress callback. Empty text clears the status bar, and
// a timeout of 0 keeps a message until the next call.
void QImportWindow::showProgress(const QString &text)
{
    if (g_statusBar) {
        if (text.isEmpty())
            g_statusBar->clearMessage();
        else
            g_statusBar->showMessage(text, 0);
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QImportWindow::statementBox(const QuorlixHostware::Failure &failure)
{
    QuorlixMessage::critical(this, tr("Eroare"), failure.text());
}

// The staging id is column 0 of the current receipt row, which is the hidden column. If reading
// the staged name fails, the box is shown and the partner field simply starts empty.
void QImportWindow::mapCurrentReceipt(bool readName, bool allRows)
{
    QTableView *receipts = m_views[Receipts];
    const QModelIndex current = receipts->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    if (row < 0) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    const QString stagingId = m_models[Receipts]->record(row).value(0).toString();
    QuorlixHostware::Failure failure;
    QString name;
    if (readName && !QuorlixHostware::stagedPartnerName(QuorlixDb::company(), stagingId, &name, &failure))
        statementBox(failure);

    QQuorlixDialog dialog(tr("Cautare partener"), this);
    auto *layout = new QVBoxLayout(&dialog);
    auto *group = new QGroupBox(&dialog);
    auto *grid = new QGridLayout(group);
    auto *label = new QLabel(QStringLiteral("&Partener"), group);
    auto *partner = new QParteneriLineEdit(name, group);
    label->setBuddy(partner);
    grid->addWidget(label, 0, 0);
    grid->addWidget(partner, 0, 1);
    dialog.addLineEdit(partner);
    layout->addWidget(group);
    layout->addStretch();
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(&dialog, tr("OK"), tr("Cancel"), &ok, nullptr, false));
    // OK runs the dialog's input-line check instead of being connected to accept directly.
    connect(ok, &QPushButton::clicked, &dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    dialog.resize(m_dialogSize);
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return;

    // The failure is reset so that text left from the name read cannot reappear.
    failure = QuorlixHostware::Failure();
    if (!QuorlixHostware::mapPartner(QuorlixDb::company(), stagingId, partner->text(), &failure, allRows))
        statementBox(failure);
    // Only the receipts list is re-queried; its total and the sales views keep their earlier rows.
    QQuorlixSqlModel *model = m_models[Receipts];
    const QString sql = model->query().lastQuery();
    if (!sql.isEmpty())
        model->setQuery(sql, QuorlixDb::company());
    refresh(row);
    announce();
}

// It posts only after the unmapped check passes. If post itself returns unmapped names, those
// names are shown instead of the failure text. The queries are re-run whether or not anything was
// posted. For example, unmapped suppliers A and B give "Partener Quorlix lipsa la A B ".
void QImportWindow::postStaging()
{
    const QSqlDatabase company = QuorlixDb::company();
    QuorlixHostware::Failure failure;
    QStringList unmapped;
    auto refuse = [this, &unmapped] {
        QString names;
        for (const QString &name : std::as_const(unmapped))
            names += name + QLatin1Char(' ');
        QuorlixMessage::critical(this, tr("Eroare"), tr("Partener Quorlix lipsa la ") + names);
    };
    // Nothing is posted, not even the sales, while a supplier is unmapped.
    if (!QuorlixHostware::unmappedPartners(company, &unmapped, &failure)) {
        statementBox(failure);
        return;
    }
    if (!unmapped.isEmpty()) {
        refuse();
        return;
    }
    showProgress(QString());
    bool posted = false;
    {
        Wait wait;
        posted = QuorlixHostware::post(company, &unmapped, &failure, &QImportWindow::showProgress);
    }
    showProgress(QString());
    if (!posted) {
        if (!unmapped.isEmpty())
            refuse();
        else
            statementBox(failure);
    }
    requery();
    refresh(0);
    announce();
}
