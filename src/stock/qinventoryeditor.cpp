/*
 * Runs the inventory count list: QInventoryEditor shows the user's gest_inventory lines and adds,
 * edits, searches and deletes them. Adding and editing use a QInventoryInputDialog, where a
 * scanned barcode fills the read-only article and the article fills the group. Store and group
 * names are remembered in QSettings after every add or edit, and the next add starts from them.
 * Writes turn the typed names into ids by subqueries, and each change ends in reselect, which
 * reruns the current list statement and reports through modelIsEmpty whether the list is empty.
 * After a search, that statement is the search's own, so later refreshes keep its filter.
 */
#include "qinventoryeditor.h"

#include "qinventorysearchdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_panes.h"
#include "quorlix_stock_lines.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
// These QSettings keys are shared by the dialog constructors and rememberStoreGroup; the size key
// is handed to the form base.
const char kStoreKey[] = "inventoryinput/magazia";
const char kGroupKey[] = "inventoryinput/grupa";
const char kSizeKey[] = "inventoryinput/Size";
} // namespace

QInventoryInputDialog::QInventoryInputDialog(const QString &title, QWidget *parent)
    : QStockLineFormDialog(title, parent, QLatin1String(kSizeKey))
{
    // A dialog built without a store starts from the remembered one, so counting mode follows the
    // last store used, and it edits no line.
    build(QSettings().value(QLatin1String(kStoreKey)).toString(), QVariant());
}

QInventoryInputDialog::QInventoryInputDialog(const QString &title, QWidget *parent, const QString &store,
                                             const QVariant &editedLine)
    : QStockLineFormDialog(title, parent, QLatin1String(kSizeKey))
{
    build(store, editedLine);
}

void QInventoryInputDialog::build(const QString &store, const QVariant &editedLine)
{
    QuorlixAccounting::FieldBox fields(this, QCoreApplication::translate("Dialog", "Editare"));
    // Counting mode is fixed here, and only when the store passed in is exactly "Magazin".
    // Changing the store field afterwards does not switch the barcode field.
    m_counting = store == QLatin1String("Magazin");
    const bool counting = m_counting;
    addLineFields(
        fields,
        [counting, &editedLine](QWidget *box) -> QQuorlixLineEdit * {
            if (!counting)
                return new QCodBaraLineEdit(QString(), box);
            // In counting mode the barcode field is told which line is being edited; the
            // constructor without a store gives it an empty QVariant.
            auto *code = new QInventoryCodBaraLineEdit(QString(), box);
            code->setEditedLine(editedLine);
            return code;
        },
        [](QWidget *box) -> QQuorlixLineEdit * { return new QArticoleLineEdit(QString(), box); });
    // The article is never typed: it comes from the barcode, and changing it drives the group.
    m_articol->setReadOnly(true);

    fields.finish(tr("OK"), tr("Cancel"));

    // The article lookup runs when barcode editing finishes, not on each keystroke.
    connect(m_codBara, &QLineEdit::editingFinished, this, &QInventoryInputDialog::refreshArticol);
    connect(m_articol, &QLineEdit::textChanged, this, &QInventoryInputDialog::refreshGrupa);
    m_codBara->setFocus();
}

void QInventoryInputDialog::refreshArticol()
{
    QString article = m_articol->text();
    // A false result from the lookup leaves the article as it was.
    if (QuorlixStockLines::articleOfBarcode(m_codBara->text(), &article, this))
        m_articol->setText(article);
}

void QInventoryInputDialog::refreshGrupa()
{
    QString group = m_grupa->text();
    // The rate the lookup fills is not used by this dialog.
    double rate = 0;
    if (QuorlixStockLines::groupOfArticle(m_articol->text(), &group, &rate, this))
        m_grupa->setText(group);
}

QInventoryEditor::QInventoryEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    readSettings();
    // The inner join with gest_codbara lists only lines whose id_codbara matches a barcode row. A
    // line written with an unknown barcode, which gets a NULL id, is stored but not shown.
    m_sql = QStringLiteral("SELECT id_inventory, cod_bara, name_articol, format(cantitate,3), name_store, name_group "
                           "FROM gest_inventory, gest_articole, gest_magazii, gest_grupe, gest_codbara "
                           "WHERE gest_inventory.id_articol=gest_articole.id_articol "
                           "AND gest_inventory.id_group=gest_grupe.id_group "
                           "AND gest_inventory.id_store=gest_magazii.id_store "
                           "AND gest_inventory.id_codbara=gest_codbara.id_codbara "
                           "AND username=? ORDER BY cod_bara");
    // This is the single placeholder value; a search clears the list, since its statement carries
    // its values inline.
    m_values = {g_userName};
    m_model = new QQuorlixSqlModel(this);
    // Column kinds follow the SELECT: id, article, store and group as text, barcode and quantity
    // as numbers.
    m_model->addCharColumn(0);
    m_model->addNumericColumn(1);
    m_model->addCharColumn(2);
    m_model->addNumericColumn(3);
    m_model->addCharColumn(4);
    m_model->addCharColumn(5);
    runQuery();
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"),      QT_TRANSLATE_NOOP("QObject", "Cod Bara"),
        QT_TRANSLATE_NOOP("QObject", "Articol"), QT_TRANSLATE_NOOP("QObject", "Cantitate"),
        QT_TRANSLATE_NOOP("QObject", "Magazia"), QT_TRANSLATE_NOOP("QObject", "Grupa")};
    QuorlixPanes::setHeaders(m_model, headers);
    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    refresh(0);

    auto *searchAct = new QAction(QIcon(g_iconSearch), tr("Cautare - F9"), this);
    auto *editAct = new QAction(QIcon(g_iconEdit), tr("Editare - Enter"), this);
    auto *insertAct = new QAction(QIcon(g_iconInsert), tr("Adaugare - Ins"), this);
    auto *deleteAct = new QAction(QIcon(g_iconDelete), tr("Stergere - Del"), this);
    auto *closeAct = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    connect(searchAct, &QAction::triggered, this, &QInventoryEditor::searchInventory);
    connect(editAct, &QAction::triggered, this, &QInventoryEditor::editInventory);
    connect(insertAct, &QAction::triggered, this, &QInventoryEditor::insertInventory);
    connect(deleteAct, &QAction::triggered, this, &QInventoryEditor::deleteInventory);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);
    const QList<QAction *> actions{searchAct, editAct, insertAct, deleteAct, closeAct};
    addActions(actions);

    auto *layout = new QHBoxLayout;
    layout->addWidget(m_view);
    if (!g_toolButtonHide) {
        auto *tools = new QVBoxLayout;
        // Every action gets a button kept in m_buttons for setToolButtonIconSize. A stretch before
        // the last one, close, pushes it to the bottom.
        for (int i = 0; i < actions.size(); ++i) {
            QQuorlixToolButton *button = QuorlixAccounting::toolButton(this, actions[i], &m_buttons);
            if (i == actions.size() - 1)
                tools->addStretch(1);
            tools->addWidget(button);
        }
        layout->addLayout(tools);
    }
    setLayout(layout);
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::f9Signal, this, &QInventoryEditor::searchInventory);
    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QInventoryEditor::editInventory);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QInventoryEditor::insertInventory);
    // Del is acted on only while the list has rows; the delete action is disabled through
    // modelIsEmpty instead.
    connect(m_view, &QQuorlixTableView::deleteSignal, this, [this] {
        if (m_model->rowCount() > 0)
            deleteInventory();
    });
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QInventoryEditor::editInventory);
    // modelIsEmpty(true) disables edit and delete, and the emit at the end of the constructor sets
    // the first state.
    connect(this, &QInventoryEditor::modelIsEmpty, editAct, &QAction::setDisabled);
    connect(this, &QInventoryEditor::modelIsEmpty, deleteAct, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, false);
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
    m_view->setFocus(Qt::OtherFocusReason);
}

QInventoryEditor::~QInventoryEditor()
{
    // The list sizes are saved with the m_edSize read at construction.
    writeSettings();
}

void QInventoryEditor::readSettings()
{
    m_edSize = QuorlixPanes::restoreListSizes(this, QStringLiteral("inventory"));
}

void QInventoryEditor::writeSettings()
{
    QuorlixPanes::saveListSizes(this, QStringLiteral("inventory"), m_edSize);
}

bool QInventoryEditor::runQuery()
{
    return QuorlixPanes::fillList(m_model, m_sql, m_values, false, this, tr("Eroare"));
}

void QInventoryEditor::refresh(int row)
{
    QuorlixPanes::showList(m_view, row);
}

void QInventoryEditor::setToolButtonIconSize(int size)
{
    QuorlixAccounting::setIconSize(m_buttons, size);
}

void QInventoryEditor::viewFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

QString QInventoryEditor::currentKey() const
{
    return QuorlixPanes::currentKey(m_view);
}

void QInventoryEditor::reselect(const QString &key)
{
    runQuery();
    // The selected row is the last one whose id equals key. An empty key, or a key no longer
    // listed, selects row 0.
    int row = 0;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (!key.isEmpty() && m_model->index(r, 0).data().toString() == key)
            row = r;
    refresh(row);
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

void QInventoryEditor::rememberStoreGroup(const QInventoryInputDialog *dialog)
{
    QSettings settings;
    settings.setValue(QLatin1String(kStoreKey), dialog->magazia());
    settings.setValue(QLatin1String(kGroupKey), dialog->grupa());
}

void QInventoryEditor::searchInventory()
{
    auto *dialog = new QInventorySearchDialog(tr("Cautare"), this);
    // A cancelled search leaves both the statement and the list as they were.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        // The search hands back a complete statement, its values escaped by the driver.
        m_sql = dialog->buildQuery();
        m_values.clear();
        QuorlixPanes::fillList(m_model, m_sql, m_values, true, this, tr("Eroare"));
        refresh(0);
    }
    delete dialog;
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

void QInventoryEditor::insertInventory()
{
    // Starting from the current key means a cancelled or failed insert reselects the line that was
    // current.
    QString key = currentKey();
    QSettings settings;
    const QString store = settings.value(QLatin1String(kStoreKey)).toString();
    // The remembered store both presets the field and decides counting mode at construction.
    auto *dialog = new QInventoryInputDialog(tr("Intrari articole din inventar"), this, store);
    dialog->setMagazia(store);
    dialog->setGrupa(settings.value(QLatin1String(kGroupKey)).toString());
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        QSqlQuery query(QuorlixDb::company());
        // Each name becomes an id by subquery. A name with no row writes NULL, and a name with
        // several rows makes the statement fail and be reported.
        if (QuorlixDb::exec(query,
                            QStringLiteral("INSERT INTO gest_inventory (id_store,id_group,id_articol,cantitate,username,"
                                           "id_codbara) VALUES ((SELECT id_store FROM gest_magazii WHERE name_store=?),"
                                           "(SELECT id_group FROM gest_grupe WHERE name_group=?),"
                                           "(SELECT id_articol FROM gest_articole WHERE name_articol=?),?,?,"
                                           "(SELECT id_codbara FROM gest_codbara WHERE cod_bara=?))"),
                            {dialog->magazia(), dialog->grupa(), dialog->articol(), dialog->cantitate(), g_userName,
                             dialog->codBara()}))
            key = query.lastInsertId().toString();
        else
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    }
    // The store and group are remembered after a cancel too, so whatever the fields hold becomes
    // the next preset.
    rememberStoreGroup(dialog);
    delete dialog;
    reselect(key);
}

void QInventoryEditor::editInventory()
{
    const QString key = currentKey();
    if (key.isEmpty())
        return;
    QSqlQuery query(QuorlixDb::company());
    QStringList values;
    // A failed read is reported and the dialog still opens, empty and not in counting mode, since
    // its store is empty.
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT name_store, name_group, cod_bara, name_articol, cantitate "
                                        "FROM gest_inventory, gest_magazii, gest_grupe, gest_articole, gest_codbara "
                                        "WHERE gest_magazii.id_store=gest_inventory.id_store "
                                        "AND gest_grupe.id_group=gest_inventory.id_group "
                                        "AND gest_articole.id_articol=gest_inventory.id_articol "
                                        "AND gest_codbara.id_codbara=gest_inventory.id_codbara AND id_inventory=?"),
                         {key}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    // With several rows the last one wins. values holds store, group, barcode, article and
    // quantity in that order.
    while (query.next()) {
        values.clear();
        for (int c = 0; c < 5; ++c)
            values << query.value(c).toString();
    }
    // The barcode check follows the line's own store and leaves the line out.
    auto *dialog = new QInventoryInputDialog(tr("Intrari articole din inventar"), this,
                                             values.isEmpty() ? QString() : values[0], key.toLongLong());
    if (!values.isEmpty()) {
        dialog->setMagazia(values[0]);
        dialog->setGrupa(values[1]);
        dialog->setCodBara(values[2]);
        dialog->setArticol(values[3]);
        dialog->setCantitate(values[4]);
    }
    // The update runs only on OK. A failed update is reported, and the list is still refreshed on
    // the same key.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted
        && !QuorlixDb::exec(query,
                            QStringLiteral("UPDATE gest_inventory SET "
                                           "id_store=(SELECT id_store FROM gest_magazii WHERE name_store=?), "
                                           "id_group =(SELECT id_group FROM gest_grupe WHERE name_group=?), "
                                           "id_codbara =(SELECT id_codbara FROM gest_codbara WHERE cod_bara=?), "
                                           "id_articol =(SELECT id_articol FROM gest_articole WHERE name_articol=?), "
                                           "cantitate =? WHERE id_inventory=?"),
                            {dialog->magazia(), dialog->grupa(), dialog->codBara(), dialog->articol(),
                             dialog->cantitate(), key}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    rememberStoreGroup(dialog);
    delete dialog;
    reselect(key);
}

void QInventoryEditor::deleteInventory()
{
    // The row is taken before the question so it survives the delete; with no current index it is
    // 0.
    int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    const QString key = currentKey();
    if (QuorlixMessage::question(this, tr("Stergere intrari"), tr("<h2>Sunteti siguri?</h2></center>"))
        == QMessageBox::Yes) {
        QSqlQuery query(QuorlixDb::company());
        if (!QuorlixDb::exec(query, QStringLiteral("DELETE FROM gest_inventory WHERE id_inventory=?"), {key}))
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        runQuery();
        // While rows remain, the selection moves one row up from the deleted one.
        if (m_model->rowCount() > 0)
            row = row - 1;
        refresh(row);
    }
    // The empty-list state is sent whether or not the user confirmed.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}
