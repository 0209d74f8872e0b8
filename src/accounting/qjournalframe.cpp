/*
 * Drives a three-level accounting browser: a journal combo, a centraliser combo, a documents list,
 * and the current document's operations with their totals, all read from the company database into
 * SQL models. Picking an entry updates the matching id member and emits a signal through a
 * self-connection that reloads the next level. A change of journal therefore flows down to
 * centralisers, documents, operations and totals in one synchronous chain. Subclasses call
 * buildFrame, setDocumentHeaders, readWorkingDate, loadJournals, connectFrame and startFrame in
 * that order, as the archive editor does. Searches, printouts and import replace or reload the
 * lists outside that chain.
 */
#include "qjournalframe.h"

#include "quorlix_amounts.h"

#include "qdocumentsearchdialog.h"
#include "qoperatiisearchdialog.h"
#include "qquorlixcombobox.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_journal_import.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_accounting_editor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

using QuorlixDocumentRules::idValue;

namespace {

// About two screenfuls of a list.
constexpr int ContentSizingRows = 50;

// Raises each column from `from` to `to`, both ends included, to at least `minimum`; wider columns
// keep their width. With a minimum of 100, a column of 80 becomes 100 and one of 140 stays 140.
void widenColumns(QTableView *view, int from, int to, int minimum)
{
    for (int c = from; c <= to; ++c)
        if (view->columnWidth(c) < minimum)
            view->setColumnWidth(c, minimum);
}

} // namespace

// Any prefix other than "arhiva" is taken as "quorlix", so m_prefix only ever holds one of these
// two values.
QJournalFrame::QJournalFrame(const QString &tablePrefix, QWidget *parent)
    : QDialog(parent)
    , m_prefix(tablePrefix == QLatin1String("arhiva") ? QStringLiteral("arhiva") : QStringLiteral("quorlix"))
{
}

QJournalFrame::~QJournalFrame() = default;

QString QJournalFrame::settingsKey(const char *suffix) const
{
    return companyKey(suffix);
}

// Ids kept in the settings store are whole numbers; anything else is none.
QString QJournalFrame::storedId(const QVariant &value)
{
    // An id that is not above zero gives an empty string, so a stored "0" means no journal or
    // centraliser.
    const qlonglong id = idValue(value.toString());
    return id > 0 ? QString::number(id) : QString();
}

void QJournalFrame::buildFrame(const QSize &operationsSplit, const QSize &documentsSplit)
{
    m_jurnaleCombo = new QQuorlixComboBox(this);
    m_jurnaleCombo->setFocusPolicy(Qt::NoFocus);
    m_centrCombo = new QQuorlixComboBox(this);
    m_centrCombo->setFocusPolicy(Qt::NoFocus);

    m_docSplit = new QSplitter(Qt::Horizontal, this);
    m_docView = new QQuorlixTableView(m_docSplit);
    m_opSplit = new QSplitter(Qt::Vertical, m_docSplit);
    m_opView = new QQuorlixTableView(m_opSplit);
    m_totalView = new QTableView(m_opSplit);
    m_opSplit->setSizes({operationsSplit.width(), operationsSplit.height()});
    m_docSplit->setSizes({documentsSplit.width(), documentsSplit.height()});

    m_docModel = new QQuorlixSqlModel(this);
    m_docModel->addCharColumn(0);
    m_docModel->addCharColumn(1);
    m_docModel->addDateColumn(2);
    m_docModel->addCharColumn(4);
    m_opModel = new QQuorlixSqlModel(this);
    m_opModel->addCharColumn(0);
    m_opModel->addCharColumn(1);
    m_opModel->addNumericColumn(2);
    m_opModel->addNumericColumn(3);
    m_opModel->addDateColumn(4);
    m_opModel->addCharColumn(5);
    m_opModel->addCharColumn(6);
    m_totalModel = new QQuorlixSqlModel(this);
    m_totalModel->addCharColumn(0);
    m_totalModel->addNumericColumn(0);
    m_totalModel->addNumericColumn(1);
    m_totalModel->addNumericColumn(2);

    for (QQuorlixTableView *view : {m_docView, m_opView}) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setAlternatingRowColors(true);
        // Columns fit the contents of their first rows (those on screen
        // first), not of every row of a month-end document or a search.
        view->horizontalHeader()->setResizeContentsPrecision(ContentSizingRows);
    }
    m_docView->setModel(m_docModel);
    m_opView->setModel(m_opModel);
    m_opView->setFocusPolicy(Qt::NoFocus);
    m_totalView->setModel(m_totalModel);
    m_totalView->setFocusPolicy(Qt::NoFocus);
}

void QJournalFrame::readWorkingDate()
{
    // The working date is the user's data_curenta, kept as ISO text for documentsOfDay to bind.
    // With several rows the last one wins; with none, or after a failed query, m_date keeps its
    // old value.
    QSqlQuery query(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?");
    if (!QuorlixDb::exec(query, sql, {g_userName})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), sql);
        return;
    }
    while (query.next())
        m_date = query.value(0).toDate().toString(Qt::ISODate);
}

// The journal combo in code order. The remembered journal is made current; a
// remembered id that names no journal yields to the first journal.
void QJournalFrame::loadJournals(bool connected)
{
    QSqlQuery query(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT name_jurnal, id_jurnal FROM quorlix_jurnale ORDER BY code_jurnal");
    const bool ok = QuorlixDb::exec(query, sql);
    // connected is false only on the first fill, where the error is reported without the statement
    // text.
    if (!ok)
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), connected ? sql : QString());
    {
        // Blocked so that clearing and refilling do not call refreshJurnaleId and start the
        // refresh chain while the combo is half built.
        const QSignalBlocker block(m_jurnaleCombo);
        m_jurnaleCombo->clear();
        int current = 0;
        while (ok && query.next()) {
            const int id = query.value(1).toInt();
            // Ids are compared as text, and storedId normalised m_jurnalId, so "7" matches journal
            // 7. count() taken before addItem is the index the new entry gets.
            if (QString::number(id) == m_jurnalId)
                current = m_jurnaleCombo->count();
            m_jurnaleCombo->addItem(query.value(0).toString(), id);
        }
        if (m_jurnaleCombo->count() > 0) {
            m_jurnaleCombo->setCurrentIndex(current);
            // Rewritten from the combo, so a stored id that names no journal is replaced by the
            // first journal's id.
            m_jurnalId = m_jurnaleCombo->itemData(current).toString();
        } else {
            m_jurnalId.clear();
        }
    }
    if (connected)
        emit jurnaleComboIsEmpty(m_jurnaleCombo->count() == 0);
}

void QJournalFrame::connectFrame()
{
    // Combo and row changes only update ids. The self-connections below turn each id change into a
    // reload of the next level: journal, then centralisers, then documents, then operations.
    connect(m_jurnaleCombo, &QComboBox::currentIndexChanged, this, &QJournalFrame::refreshJurnaleId);
    connect(m_centrCombo, &QComboBox::currentIndexChanged, this, &QJournalFrame::refreshCentralizatoareId);
    connect(m_docView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QJournalFrame::refreshDocumenteId);
    connect(m_opView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QJournalFrame::refreshOperatiiId);
    connect(this, &QJournalFrame::jurnaleIdChanged, this, &QJournalFrame::refreshCentralizatoare);
    connect(this, &QJournalFrame::centralizatoareIdChanged, this, &QJournalFrame::refreshDocumente);
    connect(this, &QJournalFrame::documenteIdChanged, this, &QJournalFrame::refreshOperatii);
    connect(this, &QJournalFrame::refreshTotalViewSignal, this, &QJournalFrame::refreshTotalView);
    connect(m_jurnaleCombo, &QQuorlixComboBox::enterSignal, this, &QJournalFrame::centralizatoareFocus);
    connect(m_centrCombo, &QQuorlixComboBox::enterSignal, this, &QJournalFrame::documenteFocus);
    connect(m_centrCombo, &QQuorlixComboBox::backspaceSignal, this, &QJournalFrame::jurnaleFocus);
    connect(m_docView, &QQuorlixTableView::f9Signal, this, &QJournalFrame::documenteSearch);
    connect(m_docView, &QQuorlixTableView::backspaceSignal, this, &QJournalFrame::centralizatoareFocus);
    connect(m_opView, &QQuorlixTableView::f9Signal, this, &QJournalFrame::operatiiSearch);
    connect(m_opView, &QQuorlixTableView::backspaceSignal, this, &QJournalFrame::documenteFocus);
    QuorlixAccounting::connectToParent(this, parentWidget(), true);
}

void QJournalFrame::startFrame(const QString &title)
{
    // These first empty states reach actions the subclass connected before this call.
    // refreshCentralizatoare then runs the full chain once, so documents and operations are filled
    // before the window shows.
    emit jurnaleComboIsEmpty(m_jurnaleCombo->count() == 0);
    emit centralizatoareComboIsEmpty(m_centrCombo->count() == 0);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
    refreshCentralizatoare();
    setWindowTitle(title);
    m_docView->setFocus();
}

QAction *QJournalFrame::addFrameAction(const QString &iconFile, const QString &caption, const QKeySequence &key)
{
    auto *action = new QAction(iconFile.isEmpty() ? QIcon() : QIcon(iconFile), caption, this);
    if (!key.isEmpty())
        action->setShortcut(key);
    addAction(action);
    m_actions << action;
    return action;
}

void QJournalFrame::addFocusActions()
{
    addSlotAction(QString(), QString(), QKeySequence(Qt::Key_J), &QJournalFrame::jurnaleFocus);
    addSlotAction(QString(), QString(), QKeySequence(Qt::Key_C), &QJournalFrame::centralizatoareFocus);
    addSlotAction(QString(), QString(), QKeySequence(Qt::Key_D), &QJournalFrame::documenteFocus);
    addSlotAction(QString(), QString(), QKeySequence(Qt::Key_O), &QJournalFrame::operatiiFocus);
}

QQuorlixToolButton *QJournalFrame::addButton(QAction *action)
{
    auto *button = new QQuorlixToolButton(this);
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(g_toolIconSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_buttons << button;
    return button;
}

// A failed statement clears the model rather than leaving the old rows. report decides whether an
// error is shown, and reportWithStatement whether its SQL goes with it. Returns whether the model
// got the new rows.
bool QJournalFrame::setModelStatement(QQuorlixSqlModel *model, const Statement &statement, bool reportWithStatement,
                                      bool report)
{
    QSqlQuery query(QuorlixDb::company());
    const bool ok = QuorlixDb::exec(query, statement.sql, statement.values);
    if (!ok) {
        model->clear();
        if (report)
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"),
                                   reportWithStatement ? statement.sql : QString());
        return false;
    }
    model->setQuery(std::move(query));
    return true;
}

QJournalFrame::Statement QJournalFrame::documentsOfDay() const
{
    // Documents of the current centraliser on the working date. Column 3, the row id, is hidden in
    // the view and read by refreshDocumenteId.
    return {QStringLiteral("SELECT explication, doc_number, date_operation, id_centr_row FROM %1 "
                           "WHERE id_centr_doc=? AND date_operation=?")
                .arg(rowTable()),
            {idValue(m_centrId), m_date}};
}

QJournalFrame::Statement QJournalFrame::operationsOfDocument() const
{
    // debit_credit 0 or 1 puts the amount, formatted to two decimals, in column 2 or 3 and leaves
    // the other empty. Column 0 is the hidden operation id that refreshOperatiiId reads.
    return {QStringLiteral("SELECT id_centr_cont, value_account, if(debit_credit=0,format(suma,2),''),"
                           "if(debit_credit=1,format(suma,2),''), date_centr_cont FROM %1, quorlix_plan_cont "
                           "WHERE %1.id_account=quorlix_plan_cont.id_account and id_centr_row=?")
                .arg(contTable()),
            {idValue(m_docId)}};
}

// A model keeps its headers over new statements: each is set when it differs,
// so that the views are not told of a change that is none.
void QJournalFrame::setHeaders(QQuorlixSqlModel *model, const QStringList &headers)
{
    // Only as many columns as both the model and the list have. A null entry, such as the fourth
    // document header, leaves that column's header as the statement names it.
    const int columns = qMin(model->columnCount(), int(headers.size()));
    for (int i = 0; i < columns; ++i)
        if (!headers.at(i).isNull() && model->headerData(i, Qt::Horizontal).toString() != headers.at(i))
            model->setHeaderData(i, Qt::Horizontal, headers.at(i));
}

void QJournalFrame::setDocumentHeaders()
{
    setHeaders(m_docModel, {QObject::tr("Explicatii"), QObject::tr("Nr. Document"), QObject::tr("Data Document"),
                            QString(), QObject::tr("Centralizator")});
}

void QJournalFrame::setOperationHeaders()
{
    // Plain strings so that tr can look each one up; entries beyond the model's column count are
    // ignored by setHeaders.
    const char *headers[] = {"ID", "Cont", "Debit", "Credit", "Data Document", "Explicatii", "Nr. Document"};
    QStringList texts;
    for (const char *h : headers)
        texts << QObject::tr(h);
    setHeaders(m_opModel, texts);
}

void QJournalFrame::selectRow(QQuorlixTableView *view, int row)
{
    QAbstractItemModel *model = view->model();
    const bool documents = view == m_docView;
    // calls records how often the id slot had run. If setting the current index changed the row,
    // currentRowChanged already ran the slot and the count moved. Example: row 0 is already
    // current and the count is 4, so no signal fires and the count stays 4; refreshDocumenteId is
    // then called below, and the levels underneath still reload.
    const int calls = documents ? m_docRowCalls : m_opRowCalls;
    // Out-of-range rows, including -1 from an empty list, clear the selection and current index
    // instead.
    if (row >= 0 && row < model->rowCount()) {
        view->setCurrentIndex(model->index(row, 0));
        view->selectRow(row);
    } else {
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
    }
    // The row did not change (or there is none): the slot runs all the same.
    if ((documents ? m_docRowCalls : m_opRowCalls) == calls) {
        if (documents)
            refreshDocumenteId();
        else
            refreshOperatiiId();
    }
}

// ---- the ids follow the current entries ----

void QJournalFrame::refreshJurnaleId(int index)
{
    // count() is checked rather than index: on an empty combo the index is -1 and there is no item
    // data to read.
    if (m_jurnaleCombo->count() > 0) {
        m_jurnalId = m_jurnaleCombo->itemData(index).toString();
        emit jurnaleComboIsEmpty(false);
    } else {
        m_jurnalId.clear();
        emit jurnaleComboIsEmpty(true);
    }
    emit jurnaleIdChanged();
}

void QJournalFrame::refreshCentralizatoareId(int index) { applyCentraliser(index, false); }

// The centraliser's marks and predefined operation: read with the list when it
// was just loaded (`loaded`), else read again, as the combo may be stale.
void QJournalFrame::applyCentraliser(int index, bool loaded)
{
    // An empty combo, reached with index -1 from refreshCentralizatoare: the id is cleared and the
    // chain still runs, so documents and operations empty out.
    if (m_centrCombo->count() == 0) {
        m_centrId.clear();
        emit centralizatoareComboIsEmpty(true);
        emit centralizatoareIdChanged();
        return;
    }
    m_centrId = m_centrCombo->itemData(index).toString();
    QString marks[4];
    // The stored row is only used straight after refreshCentralizatoare filled the combo. Fields 0
    // to 3 are monolitic, general, debit and credit; 4 is the predefined operation's name; 5 is
    // the joined-or-not flag.
    const QVariant listed = loaded ? m_centrCombo->itemData(index, CentraliserRole) : QVariant();
    if (listed.isValid()) {
        const QStringList row = listed.toStringList();
        for (int i = 0; i < 4; ++i)
            marks[i] = row.value(i);
        m_predefined = row.value(4);
        m_hasPredefined = row.value(5) == QLatin1String("1");
        m_predefinedRead = true;
    } else {
        // Otherwise the one centraliser is fetched again by id, with the same columns as the list:
        // marks at 2 to 5, name at 6, flag at 7. On failure m_predefinedRead is left as it was.
        QSqlQuery query(QuorlixDb::company());
        const QString sql = centraliserStatement(QStringLiteral("d.id_centr_doc=?"));
        if (!QuorlixDb::exec(query, sql, {idValue(m_centrId)})) {
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), sql);
        } else {
            m_predefined.clear();
            m_hasPredefined = false;
            m_predefinedRead = true;
        }
        while (query.next()) {
            for (int i = 0; i < 4; ++i)
                marks[i] = query.value(2 + i).toString();
            m_predefined = query.value(6).toString();
            m_hasPredefined = query.value(7).toInt() == 1;
        }
    }
    QuorlixDocumentRules::applyMarks(&m_marks, marks[0], marks[1], marks[2], marks[3]);
    emit centralizatoareComboIsEmpty(false);
    // Because of the direct self-connection, refreshDocumente runs inside this emit, while
    // m_predefinedRead is still true.
    emit centralizatoareIdChanged();
    // Good for the chain just run only.
    m_predefinedRead = false;
}

QString QJournalFrame::centraliserStatement(const QString &condition)
{
    // Columns are 0 name, 1 id, 2 to 5 the four marks, 6 the predefined operation's name, and 7
    // whether one exists. The LEFT JOIN keeps centralisers that have none. condition follows
    // WHERE, so it may end in an ORDER BY.
    return QStringLiteral("SELECT d.name_centr_doc, d.id_centr_doc, d.monolitic, d.general, d.debit, d.credit, "
                          "p.name_predef_row, p.id_predef_row IS NOT NULL FROM quorlix_centr_doc d "
                          "LEFT JOIN quorlix_predef_row p ON p.id_predef_row=d.id_predef_row WHERE ")
           + condition;
}

bool QJournalFrame::takePredefined(QString *name, bool *found)
{
    // One reading per chain: returns false unless applyCentraliser has just set the values, and
    // clears the flag so that a second call in the same chain also gets false.
    if (!m_predefinedRead)
        return false;
    *name = m_predefined;
    *found = m_hasPredefined;
    m_predefinedRead = false;
    return true;
}

void QJournalFrame::refreshDocumenteId()
{
    // Counted for selectRow, which compares the count to learn whether this slot already ran.
    ++m_docRowCalls;
    if (m_docModel->rowCount() > 0) {
        const QModelIndex current = m_docView->currentIndex();
        // Column 3 is the hidden id_centr_row. When there are rows but no current index, the id is
        // left empty.
        m_docId = current.isValid() ? m_docModel->index(current.row(), 3).data().toString() : QString();
        emit documentModelIsEmpty(false);
    } else {
        // No document: nothing below may keep pointing at the one shown before.
        m_docId.clear();
        emit documentModelIsEmpty(true);
    }
    // Emitted in both cases, so the operations reload, or empty out when there is no document.
    emit documenteIdChanged();
}

void QJournalFrame::refreshOperatiiId()
{
    // This is the end of the chain: only m_opId and the empty state change, and nothing reloads.
    ++m_opRowCalls;
    if (m_opModel->rowCount() > 0) {
        const QModelIndex current = m_opView->currentIndex();
        m_opId = current.isValid() ? m_opModel->index(current.row(), 0).data().toString() : QString();
        emit operatiiModelIsEmpty(false);
    } else {
        m_opId.clear();
        emit operatiiModelIsEmpty(true);
    }
}

// ---- the refresh chain ----

void QJournalFrame::refreshCentralizatoare()
{
    // Read before the combo is rebuilt, because applyCentraliser below overwrites m_centrId. A
    // target that names no centraliser of this journal leaves current at 0, the first entry.
    const qlonglong target = idValue(m_centrId);
    QSqlQuery query(QuorlixDb::company());
    const QString sql = centraliserStatement(QStringLiteral("d.id_jurnal=? ORDER BY d.code_centr_doc"));
    const bool ok = QuorlixDb::exec(query, sql, {idValue(m_jurnalId)});
    if (!ok)
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), sql);
    int current = 0;
    {
        const QSignalBlocker block(m_centrCombo);
        m_centrCombo->clear();
        while (ok && query.next()) {
            const int id = query.value(1).toInt();
            if (id == target)
                current = m_centrCombo->count();
            m_centrCombo->addItem(query.value(0).toString(), id);
            QStringList row;
            for (int i = 2; i <= 7; ++i)
                row << query.value(i).toString();
            // The marks and predefined columns are stored on each entry, so applyCentraliser needs
            // no second query for the entry made current here.
            m_centrCombo->setItemData(m_centrCombo->count() - 1, row, CentraliserRole);
        }
        if (m_centrCombo->count() > 0)
            m_centrCombo->setCurrentIndex(current);
    }
    // One pass of the chain for the entry that ends up current.
    applyCentraliser(m_centrCombo->count() > 0 ? current : -1, true);
    emit centralizatoareComboIsEmpty(m_centrCombo->count() == 0);
}

void QJournalFrame::refreshDocumente()
{
    showPredefined();
    m_docStatement = documentsOfDay();
    setModelStatement(m_docModel, m_docStatement, false, true);
    setDocumentHeaders();
    m_docView->hideColumn(3);
    m_docView->resizeColumnsToContents();
    // selectRow always ends in refreshDocumenteId, so the operations reload even when row 0 was
    // already current.
    selectRow(m_docView, 0);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJournalFrame::refreshOperatii()
{
    m_opStatement = operationsOfDocument();
    setModelStatement(m_opModel, m_opStatement);
    refreshTotalView();
    // Marked after the read, so that a documenteFocus later in the same event-loop turn does not
    // read the operations again.
    markOperationsRead();
    m_opView->hideColumn(0);
    m_opView->resizeColumnsToContents();
    widenColumns(m_opView, 1, 3, m_minWidth);
    selectRow(m_opView, 0);
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
    setOperationHeaders();
}

// Sums columns 2 and 3, the formatted debit and credit of an operations statement, with
// QuorlixAmounts::Sum. The query is forward-only because each row is read once. On failure the
// outputs are left as given.
bool QJournalFrame::sumAmountColumns(const Statement &statement, QString *debit, QString *credit, QString *difference)
{
    QSqlQuery query(QuorlixDb::company());
    query.setForwardOnly(true);
    if (!QuorlixDb::exec(query, statement.sql, statement.values))
        return false;
    QuorlixAmounts::Sum d, c;
    while (query.next()) {
        d.add(query.value(2).toString());
        c.add(query.value(3).toString());
    }
    *debit = d.text();
    *credit = c.text();
    *difference = (d - c).text();
    return true;
}

// The totals of every operation the list's statement returns, exact: the
// document's own operations are summed by the server, a search result row by row.
void QJournalFrame::refreshTotalView()
{
    const Statement own = operationsOfDocument();
    // Own only while the list shows exactly the current document's statement, with the same text
    // and bound values; after a search it is not.
    const bool isOwn = m_opStatement.sql == own.sql && m_opStatement.values == own.values;
    bool shown = false;
    if (isOwn) {
        // Summed and formatted in one statement.
        shown = setModelStatement(
            m_totalModel,
            {QStringLiteral("SELECT format(IFNULL(SUM(IF(debit_credit=0,suma,0)),0),2), "
                            "format(IFNULL(SUM(IF(debit_credit=1,suma,0)),0),2), "
                            "format(IFNULL(SUM(IF(debit_credit=0,suma,0))-SUM(IF(debit_credit=1,suma,0)),0),2) "
                            "FROM %1 WHERE id_centr_row=?")
                 .arg(contTable()),
             own.values},
            false, false);
    }
    // Reached for search results, for an empty statement, or when the server sum failed. The last
    // two show 0.00 in all three columns.
    if (!shown) {
        QString debit = QStringLiteral("0.00"), credit = debit, difference = debit;
        if (!isOwn && !m_opStatement.sql.isEmpty())
            sumAmountColumns(m_opStatement, &debit, &credit, &difference);
        // Passed through one more statement, so the totals model has the same three-column shape
        // and number format in every case.
        setModelStatement(m_totalModel, {QStringLiteral("select format(?,2), format(?,2), format(?,2)"),
                                         {debit, credit, difference}});
    }
    // The headers first: the statement's own column names would size the columns.
    setTotalHeaders();
    m_totalView->resizeColumnsToContents();
    widenColumns(m_totalView, 0, 2, m_minWidth);
}

void QJournalFrame::setTotalHeaders()
{
    setHeaders(m_totalModel, {tr("Total Debit"), tr("Total Credit"), tr("Diferenta")});
}

// ---- focus ----

void QJournalFrame::jurnaleFocus()
{
    m_jurnaleCombo->setFocus(Qt::OtherFocusReason);
    // The journal does not change, but emitting reloads the centralisers and everything below
    // them.
    emit jurnaleIdChanged();
}

void QJournalFrame::centralizatoareFocus()
{
    m_centrCombo->setFocus(Qt::OtherFocusReason);
    // Reloads the documents and operations of the current centraliser.
    emit centralizatoareIdChanged();
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}

void QJournalFrame::documenteFocus()
{
    m_docView->setFocus(Qt::OtherFocusReason);
    if (operationsJustRead()) {
        // Read a moment ago by the same call chain (the main window opening the
        // window, a search): shown again as read, not read twice.
        selectRow(m_opView, 0);
        emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
    } else {
        // Otherwise the operations of the current document are read again through the chain.
        emit documenteIdChanged();
    }
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

// The operations of the current document count as just read until the event
// loop next runs: no user action and no other window came in between.
void QJournalFrame::markOperationsRead()
{
    // m_opReadFor is taken on every call, while the pending flag keeps a single queued reset at a
    // time.
    m_opReadFor = m_opStatement;
    if (m_opReadPending)
        return;
    m_opReadPending = true;
    // Queued: the lambda runs once control returns to the event loop, after the current chain, so
    // the mark lasts exactly that turn.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_opReadPending = false;
            m_opReadFor = Statement();
        },
        Qt::QueuedConnection);
}

bool QJournalFrame::operationsJustRead() const
{
    const Statement own = operationsOfDocument();
    // True only while the mark is pending and both the marked statement and the list's current
    // statement are the current document's own. A search or another document in between makes it
    // false.
    return m_opReadPending && !m_opReadFor.sql.isEmpty() && m_opReadFor.sql == own.sql
           && m_opReadFor.values == own.values && m_opStatement.sql == own.sql && m_opStatement.values == own.values;
}

void QJournalFrame::operatiiFocus()
{
    m_opView->setFocus(Qt::OtherFocusReason);
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}

void QJournalFrame::setDate(const QDate &date)
{
    // ISO text is the form documentsOfDay binds. Only documents and the levels below reload; the
    // combos stay as they are.
    m_date = date.toString(Qt::ISODate);
    refreshDocumente();
}

// After another window posted: the journal and centraliser it stored, the
// last document of the list selected.
void QJournalFrame::reload()
{
    QSettings settings;
    m_jurnalId = storedId(settings.value(settingsKey("/idjurnale")));
    m_centrId = storedId(settings.value(settingsKey("/idcentr")));
    const QString storedCentraliser = m_centrId;
    loadJournals(true);
    // The journal combo was rebuilt silently, so the stored centraliser is
    // still the target here.
    m_centrId = storedCentraliser;
    refreshCentralizatoare();
    // Selects the last row of the new list. With none, -1 clears the selection, and
    // refreshDocumenteId empties the operations.
    documenteRefresh(m_docModel->rowCount() - 1);
}

void QJournalFrame::setToolButtonIconSize(int size)
{
    if (g_toolButtonHide)
        return;
    // m_buttons holds each button made by addButton.
    for (QQuorlixToolButton *button : std::as_const(m_buttons))
        button->setIconSize(QSize(size, size));
}

// ---- documents ----

void QJournalFrame::documenteRefresh(int row)
{
    // Only dresses and reselects the rows the model already holds, without reading them again. The
    // selection setup repeats buildFrame's.
    setDocumentHeaders();
    m_docView->hideColumn(3);
    m_docView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_docView->setAlternatingRowColors(true);
    m_docView->resizeColumnsToContents();
    selectRow(m_docView, row);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJournalFrame::documenteReload()
{
    readWorkingDate();
    m_docStatement = documentsOfDay();
    // Errors are shown for the current journals and kept silent in the archive.
    setModelStatement(m_docModel, m_docStatement, false, !isArchive());
    documenteRefresh(0);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJournalFrame::documenteReloadFromOperatii()
{
    const QModelIndex current = m_opView->currentIndex();
    m_opId = current.isValid() ? m_opModel->index(current.row(), 0).data().toString() : QString();
    QSqlQuery query(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT id_centr_row FROM %1 WHERE id_centr_cont=?").arg(contTable());
    if (!QuorlixDb::exec(query, sql, {idValue(m_opId)}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), sql);
    while (query.next())
        m_docId = query.value(0).toString();
    m_docStatement = {QStringLiteral("SELECT explication, doc_number, date_operation, id_centr_row FROM %1 "
                                     "WHERE id_centr_row=?")
                          .arg(rowTable()),
                      {idValue(m_docId)}};
    // A one-document list for the id found, with errors kept silent. documenteRefresh(0) selects
    // that document and so reloads its operations.
    setModelStatement(m_docModel, m_docStatement, false, false);
    documenteRefresh(0);
    m_docView->setFocus(Qt::OtherFocusReason);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJournalFrame::documenteFocusFromOperatii()
{
    if (m_opModel->rowCount() == 0) {
        documenteFocus();
        return;
    }
    showPredefined();
    // Documents that hold operation m_opId. The join keeps the same four columns, so column 3 is
    // still the row id.
    m_docStatement = {QStringLiteral("SELECT explication, doc_number, date_operation, %1.id_centr_row FROM %1, %2 "
                                     "WHERE %1.id_centr_row=%2.id_centr_row AND id_centr_cont=?")
                          .arg(rowTable(), contTable()),
                      {idValue(m_opId)}};
    setModelStatement(m_docModel, m_docStatement);
    m_docView->hideColumn(3);
    m_docView->resizeColumnsToContents();
    selectRow(m_docView, 0);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
    // documenteFocus finds the operations just read by this chain and shows them without reading
    // them again.
    documenteFocus();
}

void QJournalFrame::runSearch(QQuorlixSqlModel *model, const QString &sql, Statement *statement)
{
    QQuorlixWaitDialog wait;
    wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Shown without taking the focus: the window under it stays active and is
    // not drawn again in its inactive colours, then again on return.
    wait.setAttribute(Qt::WA_ShowWithoutActivating);
    wait.show();
    wait.raise();
    // Lets the wait dialog paint before a query that may be long. User input is held back, so
    // nothing acts on the lists meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    *statement = {sql, {}};
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, sql)) {
        model->clear();
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    } else {
        model->setQuery(std::move(query));
    }
    // No painting here: the list is drawn once, after its columns are fitted.
    if (model == m_docModel) {
        documenteRefresh(0);
    } else {
        operatiiRefresh(0);
        // The totals are summed row by row, since the statement is no longer the document's own.
        emit refreshTotalViewSignal();
    }
}

void QJournalFrame::documenteSearch()
{
    auto *dialog = new QDocumentSearchDialog(isArchive(), m_jurnalId, m_centrId, m_docId, m_opId,
                                             tr("Cautare document"), this);
    // The statement comes from the dialog's buildQuery only when the dialog is accepted; the
    // dialog is deleted here either way.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        runSearch(m_docModel, dialog->buildQuery(), &m_docStatement);
    delete dialog;
    // After a search the chain has just run, so the operations count as read; after a cancel they
    // are read again.
    documenteFocus();
    setDocumentHeaders();
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJournalFrame::operatiiSearch()
{
    auto *dialog = new QOperatiiSearchDialog(isArchive(), m_jurnalId, m_centrId, m_docId, m_opId,
                                             tr("Cautare operatii"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        runSearch(m_opModel, dialog->buildQuery(), &m_opStatement);
    delete dialog;
    setOperationHeaders();
    operatiiFocus();
}

void QJournalFrame::operatiiRefresh(int row)
{
    m_opView->hideColumn(0);
    m_opView->resizeColumnsToContents();
    widenColumns(m_opView, 1, 3, m_minWidth);
    selectRow(m_opView, row);
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}

// ---- printouts and import ----

// The printout lands in the reports folder; a failed one leaves no file behind.
QString QJournalFrame::printCentraliser(qlonglong id, const QString &bareName)
{
    const auto &printer = QuorlixAccountingHooks::centralizatorPrinter();
    if (!printer || id <= 0)
        return QString();
    const QString file = QuorlixData::reportPath(bareName);
    // Removed first, so that an older printout under the same name is never shown in place of this
    // one.
    QFile::remove(file);
    if (!printer(isArchive(), file, int(id))) {
        QFile::remove(file);
        return QString();
    }
    return file;
}

void QJournalFrame::centralizatoareList()
{
    if (m_centrCombo->count() == 0)
        return;
    const qlonglong id = idValue(m_centrId);
    // The file is named by id: centraliser 42 prints to centr42.lst.
    const QString file = printCentraliser(id, QStringLiteral("centr%1.lst").arg(id));
    if (!file.isEmpty())
        emit showList(file);
}

void QJournalFrame::documenteImport()
{
    QuorlixJournalImport::run(this, m_date);
    // After the import the documents list is read again, with the working date read anew.
    documenteReload();
}
