/*
 * Lists the stock document types with the names of their two summaries, their kind and whether
 * they are in use, and flips the in-use flag of the selected rows. The constructor reads the saved
 * list size, fills the model through runList and builds the view and its action column. It then
 * emits modelIsEmpty, so the use action starts disabled on an empty list. Each flip runs one
 * UPDATE, reads the whole list again and emits the signal again. The destructor writes the list
 * size back under the same key it was read from.
 */
#include "qgestdocumenteeditor.h"

#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {
// Each summary column shows the name from quorlix_centr_doc, or an empty text when its id is 0.
// The type codes INT, IES, INC and PLA become their labels, and used 'U' reads Utilizat while any
// other value reads Neutilizat.
const char kListSql[] =
    "SELECT id_document, name_document, "
    "IF(id_centr_1 !=0,(SELECT name_centr_doc FROM quorlix_centr_doc WHERE quorlix_centr_doc.id_centr_doc=id_centr_1),''),"
    "IF(id_centr_2 !=0,(SELECT name_centr_doc FROM quorlix_centr_doc WHERE quorlix_centr_doc.id_centr_doc=id_centr_2),''),"
    "CASE type_document WHEN 'INT' THEN 'Intrari' WHEN 'IES' THEN 'Iesiri' WHEN 'INC' THEN 'Incasari' "
    "WHEN 'PLA' THEN 'Plati' END, "
    "IF(used='U', 'Utilizat', 'Neutilizat') FROM gest_documente ORDER BY order_document";
} // namespace

QGestDocumenteEditor::QGestDocumenteEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    readSettings();
    m_model = new QQuorlixSqlModel(this);
    // Columns 0..4 are set as text and column 5 as the logical in-use column, all before runList
    // fills the model.
    for (int c = 0; c <= 4; ++c)
        m_model->addCharColumn(c);
    m_model->addLogicalColumn(5);
    runList();
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"),              QT_TRANSLATE_NOOP("QObject", "Denumire"),
        QT_TRANSLATE_NOOP("QObject", "Centralizator 1"), QT_TRANSLATE_NOOP("QObject", "Centralizator 2"),
        QT_TRANSLATE_NOOP("QObject", "Tip"),             QT_TRANSLATE_NOOP("QObject", "Utilizat")};
    QuorlixPanes::setHeaders(m_model, headers);
    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    refresh(0);

    m_useAct = new QAction(QIcon(g_iconDebitCredit), tr("Document utilizat"), this);
    auto *closeAct = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    connect(m_useAct, &QAction::triggered, this, &QGestDocumenteEditor::useDocumente);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);
    addAction(m_useAct);
    addAction(closeAct);

    auto *layout = new QHBoxLayout;
    layout->addWidget(m_view);
    if (!g_toolButtonHide) {
        auto *tools = new QVBoxLayout;
        auto *svg = new QSvgWidget(g_iconShowList, this);
        svg->setFixedSize(g_configButtonSize);
        tools->addWidget(svg);
        tools->addWidget(QuorlixAccounting::toolButton(this, m_useAct, &m_buttons));
        tools->addStretch(1);
        tools->addWidget(QuorlixAccounting::toolButton(this, closeAct, &m_buttons));
        layout->addLayout(tools);
    }
    setLayout(layout);
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QGestDocumenteEditor::useDocumente);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QGestDocumenteEditor::useDocumente);
    // An empty list disables the use action through this connection; the emit at the end of the
    // constructor gives the action its first state.
    connect(this, &QGestDocumenteEditor::modelIsEmpty, m_useAct, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, false);

    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
    m_view->setFocus(Qt::OtherFocusReason);
}

QGestDocumenteEditor::~QGestDocumenteEditor()
{
    writeSettings();
}

void QGestDocumenteEditor::readSettings()
{
    m_edSize = QuorlixPanes::restoreListSizes(this, QStringLiteral("gestdocumente"));
}

void QGestDocumenteEditor::writeSettings()
{
    QuorlixPanes::saveListSizes(this, QStringLiteral("gestdocumente"), m_edSize);
}

void QGestDocumenteEditor::runList()
{
    QuorlixPanes::fillList(m_model, QString::fromLatin1(kListSql), {}, false, this, tr("Eroare"));
}

void QGestDocumenteEditor::refresh(int row)
{
    QuorlixPanes::showList(m_view, row, false);
}

void QGestDocumenteEditor::setToolButtonIconSize(int size)
{
    QuorlixAccounting::setIconSize(m_buttons, size);
}

void QGestDocumenteEditor::viewFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

void QGestDocumenteEditor::useDocumente()
{
    // This is only the row to show again afterwards: the current one, or 0 when there is no
    // current index. The flip itself works on the selection, not on this row.
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    QList<int> rows;
    // Several selected cells in one row count that row once.
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows << index.row();
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a row"));
        return;
    }
    // Keys are integers from the list: one bound value each.
    QStringList marks;
    QVariantList ids;
    // Each row adds one ? and its column 0 read as a whole number, so three selected rows give IN
    // (?,?,?) with three bound ids.
    for (int r : std::as_const(rows)) {
        marks << QStringLiteral("?");
        ids << m_model->index(r, 0).data().toLongLong();
    }
    QSqlQuery query(QuorlixDb::company());
    // The flip turns 'N' into 'U' and any other value into 'N'. A failure is reported, and the
    // list is still read again below.
    if (!QuorlixDb::exec(query,
                         QStringLiteral("UPDATE gest_documente SET used = IF (used='N', 'U', 'N') WHERE id_document IN (")
                             + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                         ids))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    runList();
    refresh(row);
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}
