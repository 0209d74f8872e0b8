/*
 * Lists and maintains the records of one catalogue kind, chosen by an integer: 1 stores, 2 groups,
 * 3 articles, 4 partners, 5 persons, 7 salary groups. The tables in the anonymous namespace map
 * each kind to its data table, id column, form tables, icon, list columns, opening statement,
 * reference checks and deletion question; an unknown kind gets empty or null entries and its
 * commands do nothing. The constructor fills a SQL model from the opening statement and wires the
 * table view's signals and the actions to the commands: search, edit, insert, delete and a partner
 * import. runList remembers the last statement and values in m_listSql and m_listValues, and each
 * command ends by reloading the list and moving to a row. registerPicker installs the factory that
 * builds these editors, or the barcode editor, as pick lists for other widgets.
 */
#include "qdiverseeditor.h"

#include "qarticolesearchdialog.h"
#include "qcatalogueform.h"
#include "qchooserlineedits.h"
#include "qcodbareeditor.h"
#include "qdbfeditor.h"
#include "qgestprelucrari.h"
#include "qgrupesearchdialog.h"
#include "qmagaziisearchdialog.h"
#include "qpartenerisearchdialog.h"
#include "qpersoanesearchdialog.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qsalargrupasearchdialog.h"
#include "qstocktableviews.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of the per-kind lookup; the strings are table and column names used directly in SQL and
// in the catalogue form.
struct KindInfo {
    int kind;
    const char *dataTable;
    const char *idColumn;
    const char *dialogs;
    const char *fields;
};

// Kind 6 has no entry, so kindInfo returns null for it, as it does for any other unlisted kind.
const KindInfo kKinds[] = {
    {1, "gest_magazii", "id_store", "gest_store_dialogs", "gest_store_fields"},
    {2, "gest_grupe", "id_group", "gest_group_dialogs", "gest_group_fields"},
    {3, "gest_articole", "id_articol", "gest_articol_dialogs", "gest_articol_fields"},
    {4, "gest_parteneri", "id_partener", "gest_partener_dialogs", "gest_partener_fields"},
    {5, "gest_persoane", "id_person", "gest_persoane_dialogs", "gest_persoane_fields"},
    {7, "salar_grupe", "id_salar_grupa", "salar_grupe_dialogs", "salar_grupe_fields"},
};

// Linear search over kKinds; null when the kind is not listed, which leaves the editor's table
// names empty.
const KindInfo *kindInfo(int kind)
{
    for (const KindInfo &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The toolbar picture for a kind; an unlisted kind gives an empty path for the QSvgWidget.
QString picture(int kind)
{
    switch (kind) {
    case 1: return g_iconMagazii;
    case 2: return g_iconGrupe;
    case 3: return g_iconArticole;
    case 4: return g_iconParteneri;
    case 5: return g_iconPeople2;
    case 7: return g_iconGirls;
    default: return QString();
    }
}

// A list column: its header and whether it is a logical (L) or character column.
struct Column {
    // Untranslated source text; setHeaders passes it through QObject::tr when it applies the
    // header.
    const char *header;
    bool logical;
};

// Column formats and headers by position: entry c applies to column c of whatever statement fills
// the model.
QList<Column> columns(int kind)
{
    switch (kind) {
    case 1: return {{QT_TRANSLATE_NOOP("QObject", "ID"), true}, {QT_TRANSLATE_NOOP("QObject", "Cod"), true},
                    {QT_TRANSLATE_NOOP("QObject", "Denumire"), false}, {QT_TRANSLATE_NOOP("QObject", "Tip"), false}};
    case 2: return {{"ID", true}, {"Cod", true}, {"Denumire", false}};
    case 3: return {{"ID", true}, {"Denumire", false}, {QT_TRANSLATE_NOOP("QObject", "U/M"), false}};
    case 4: return {{"ID", true}, {"Denumire", false}, {QT_TRANSLATE_NOOP("QObject", "Localitate"), false},
                    {QT_TRANSLATE_NOOP("QObject", "Cod fiscal"), false}, {QT_TRANSLATE_NOOP("QObject", "Judet"), false},
                    {QT_TRANSLATE_NOOP("QObject", "Cont bancar"), false}, {QT_TRANSLATE_NOOP("QObject", "Banca"), false}};
    case 5: return {{"ID", true}, {QT_TRANSLATE_NOOP("QObject", "Nume"), false}, {QT_TRANSLATE_NOOP("QObject", "CNP"), false},
                    {QT_TRANSLATE_NOOP("QObject", "Buletin"), false}};
    case 7: return {{"ID", true}, {"Cod", true}, {"Denumire", false}, {"Tip", false}};
    default: return {};
    }
}

// The statement of the list a kind opens with; empty for none.
QString listStatement(int kind, bool pickMode, const QString &filter, QVariantList *values)
{
    // Only the picker for articles may start without a statement; every other listed kind filters
    // its name column with REGEXP, bound to the single value. The default filter "." matches any
    // name with at least one character.
    switch (kind) {
    case 1:
        *values = {filter};
        return QStringLiteral("SELECT id_store, code_store, name_store, explic FROM gest_magazii, quorlix.gest_store_type "
                              "WHERE gest_magazii.type_store=quorlix.gest_store_type.store_type AND name_store REGEXP ? "
                              "ORDER BY code_store");
    case 2:
        *values = {filter};
        return QStringLiteral("SELECT id_group, code_group, name_group FROM gest_grupe WHERE name_group REGEXP ? "
                              "ORDER BY code_group");
    case 3:
        // The full article list, outside pick mode, binds no value and ignores the filter.
        if (!pickMode)
            return QStringLiteral("SELECT id_articol, name_articol, um_articol FROM gest_articole ORDER BY name_articol");
        // A picker opened on an empty field starts empty: the user searches.
        if (filter == QLatin1String("."))
            return QString();
        *values = {filter};
        return QStringLiteral("SELECT id_articol, name_articol, um_articol FROM gest_articole WHERE name_articol REGEXP ? "
                              "ORDER BY name_articol");
    case 4:
        *values = {filter};
        return QStringLiteral("SELECT id_partener, name_partener, localitate FROM gest_parteneri "
                              "WHERE name_partener REGEXP ? ORDER BY name_partener");
    case 5:
        *values = {filter};
        return QStringLiteral("SELECT id_person, name_person, cnp_person, buletin_person FROM gest_persoane "
                              "WHERE name_person REGEXP ? ORDER BY name_person");
    case 7:
        *values = {filter};
        return QStringLiteral("SELECT id_salar_grupa, code_grupa, name_salar_grupa, explic FROM salar_grupe, "
                              "quorlix.salar_grupe_type WHERE salar_grupe.type_grupa=quorlix.salar_grupe_type.grupa_type "
                              " AND name_salar_grupa REGEXP ? ORDER BY name_salar_grupa");
    default:
        return QString();
    }
}

// The references that keep a record; the first one found refuses the deletion.
struct Check {
    // table and column are pasted into the check statement; only the record id is bound.
    const char *table;
    const char *column;
    const char *refusal;
};

// The order of each list is the order of checking, so it decides which refusal the user sees when
// a record is referenced in several places.
QList<Check> checks(int kind)
{
    switch (kind) {
    case 1: return {
        {"gest_arhiva_doc", "id_store_to", QT_TRANSLATE_NOOP("QDiverseEditor", "Magazia exista in bonuri de transfer, nu se poate sterge")},
        {"gest_arhiva_row", "id_store", QT_TRANSLATE_NOOP("QDiverseEditor", "Magazia exista in arhiva, nu se poate sterge")},
        {"gest_iesiri", "id_store", QT_TRANSLATE_NOOP("QDiverseEditor", "Magazia exista in iesiri, nu se poate sterge")},
        {"gest_intrari", "id_store", QT_TRANSLATE_NOOP("QDiverseEditor", "Magazia exista in intrari, nu se poate sterge")},
        {"gest_stoc", "id_store", QT_TRANSLATE_NOOP("QDiverseEditor", "Magazia exista in stocuri, nu se poate sterge")},
        {"gest_inventory", "id_store", QT_TRANSLATE_NOOP("QDiverseEditor", "Magazia exista in inventar, nu se poate sterge")}};
    case 2: return {
        {"gest_arhiva_doc", "id_group_to", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa exista in bonuri de transfer, nu se poate sterge")},
        {"gest_arhiva_row", "id_group", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa exista in arhiva, nu se poate sterge")},
        {"gest_iesiri", "id_group", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa exista in iesiri, nu se poate sterge")},
        {"gest_intrari", "id_group", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa exista in intrari, nu se poate sterge")},
        {"gest_stoc", "id_group", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa exista in stocuri, nu se poate sterge")},
        {"gest_inventory", "id_group", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa exista in inventar, nu se poate sterge")}};
    case 3: return {
        {"gest_arhiva_row", "id_articol", QT_TRANSLATE_NOOP("QDiverseEditor", "Articolul exista in arhiva, nu se poate sterge")},
        {"gest_iesiri", "id_articol", QT_TRANSLATE_NOOP("QDiverseEditor", "Articolul exista in iesiri, nu se poate sterge")},
        {"gest_intrari", "id_articol", QT_TRANSLATE_NOOP("QDiverseEditor", "Articolul exista in intrari, nu se poate sterge")},
        {"gest_stoc", "id_articol", QT_TRANSLATE_NOOP("QDiverseEditor", "Articolul exista in stocuri, nu se poate sterge")},
        {"gest_inventory", "id_articol", QT_TRANSLATE_NOOP("QDiverseEditor", "Articolul exista in inventar, nu se poate sterge")}};
    case 4: return {
        {"gest_arhiva_doc", "id_partener", QT_TRANSLATE_NOOP("QDiverseEditor", "Partenerul exista in arhiva, nu se poate sterge")},
        {"gest_clienti", "id_partener", QT_TRANSLATE_NOOP("QDiverseEditor", "Partenerul exista in facturi clienti, nu se poate sterge")},
        {"gest_furnizori", "id_partener", QT_TRANSLATE_NOOP("QDiverseEditor", "Partenerul exista in facturi furnizori, nu se poate sterge")}};
    case 5: return {
        {"gest_arhiva_doc", "id_person", QT_TRANSLATE_NOOP("QDiverseEditor", "Persoana exista in arhiva, nu se poate sterge")}};
    case 7: return {
        {"salar_salarii", "id_salar_grupa", QT_TRANSLATE_NOOP("QDiverseEditor", "Grupa de salarii exista in salarii, nu se poate sterge")}};
    default: return {};
    }
}

// An HTML confirmation per kind; null for an unlisted kind, which makes deleteDiverse return at
// once.
const char *question(int kind)
{
    switch (kind) {
    case 1: return QT_TRANSLATE_NOOP("QDiverseEditor", "<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti magazia curenta</h2><h2>Sunteti siguri?</h2></center>");
    case 2: return QT_TRANSLATE_NOOP("QDiverseEditor", "<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti grupa curenta</h2><h2>Sunteti siguri?</h2></center>");
    case 3: return QT_TRANSLATE_NOOP("QDiverseEditor", "<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti articolul curent</h2><h2>Sunteti siguri?</h2></center>");
    case 4: return QT_TRANSLATE_NOOP("QDiverseEditor", "<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti partenerul curent</h2><h2>Sunteti siguri?</h2></center>");
    case 5: return QT_TRANSLATE_NOOP("QDiverseEditor", "<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti persoana curenta</h2><h2>Sunteti siguri?</h2></center>");
    case 7: return QT_TRANSLATE_NOOP("QDiverseEditor", "<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti grupa de salarii curenta</h2><h2>Sunteti siguri?</h2></center>");
    default: return nullptr;
    }
}

} // namespace

// An empty text becomes ".", so a picker opened with no text lists every named record, except for
// articles, which start empty.
QDiverseEditor::QDiverseEditor(const QString &text, bool pickMode, int kind, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_pickMode(pickMode)
    , m_filter(text.isEmpty() ? QStringLiteral(".") : text)
{
    // Only a listed kind sets the four table names; otherwise they stay empty and fieldsDialog
    // does nothing.
    if (const KindInfo *info = kindInfo(kind)) {
        m_dataTable = QString::fromLatin1(info->dataTable);
        m_idColumn = QString::fromLatin1(info->idColumn);
        m_dialogsTable = QString::fromLatin1(info->dialogs);
        m_fieldsTable = QString::fromLatin1(info->fields);
    }
    auto *listLayout = new QVBoxLayout;
    // Reads the saved form size under a key built from m_dataTable, which is why the table names
    // must be set first.
    readSettings();

    m_model = new QQuorlixSqlModel(this);
    QVariantList values;
    // values gets the bound filter; for the unfiltered article list it stays empty.
    const QString sql = listStatement(kind, pickMode, m_filter, &values);
    m_listSql = sql;
    m_listValues = values;
    // An empty statement leaves the new model empty instead of running a query.
    if (!sql.isEmpty())
        runList(sql, values);
    // Formats are added after the query by column index, so their order must match the SELECT
    // column order.
    const QList<Column> cols = columns(kind);
    for (int c = 0; c < cols.size(); ++c) {
        if (cols.at(c).logical)
            m_model->addLogicalColumn(c);
        else
            m_model->addCharColumn(c);
    }
    setHeaders();

    // The view receives pickMode and kind as well, so it can behave differently in a picker and
    // per kind.
    m_view = new QDiverseTableView(pickMode, kind, this);
    m_view->setModel(m_model);
    listLayout->addWidget(m_view);
    refresh(0);

    // Each action is owned by the dialog, added to it with addAction, and calls one member slot
    // when triggered.
    auto makeAction = [this](const QString &icon, const QString &caption, void (QDiverseEditor::*slot)()) {
        auto *action = new QAction(QIcon(icon), caption, this);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_searchAct = makeAction(g_iconSearch, tr("Cautare - F9"), &QDiverseEditor::searchDiverse);
    m_editAct = makeAction(g_iconEdit, tr("Editare - Enter"), &QDiverseEditor::editDiverse);
    m_insertAct = makeAction(g_iconInsert, tr("Adaugare - Ins"), &QDiverseEditor::insertDiverse);
    m_deleteAct = makeAction(g_iconDelete, tr("Stergere - Del"), &QDiverseEditor::deleteDiverse);
    m_importAct = makeAction(g_iconIntrari, tr("Import din alte aplicatii"), &QDiverseEditor::importDiverse);
    m_closeAct = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    connect(m_closeAct, &QAction::triggered, this, &QWidget::close);
    addAction(m_closeAct);

    auto *mainLayout = new QHBoxLayout;
    mainLayout->addLayout(listLayout);
    // The actions exist either way; only the side column of buttons and the picture depends on the
    // global flag. The import button is built with false for noFocus, unlike the others.
    if (!g_toolButtonHide) {
        auto makeButton = [this](QAction *action, bool noFocus) {
            return QuorlixAccounting::toolButton(this, action, &m_buttons, noFocus);
        };
        auto *tools = new QVBoxLayout;
        auto *svg = new QSvgWidget(picture(kind), this);
        svg->setFixedSize(g_configButtonSize);
        tools->addWidget(svg);
        tools->addWidget(makeButton(m_searchAct, true));
        tools->addWidget(makeButton(m_editAct, true));
        tools->addWidget(makeButton(m_insertAct, true));
        tools->addWidget(makeButton(m_deleteAct, true));
        tools->addWidget(makeButton(m_importAct, false));
        tools->addStretch(1);
        // A picker gets no close button; it is closed through the view's quit signal, which
        // accepts the dialog.
        if (!pickMode)
            tools->addWidget(makeButton(m_closeAct, true));
        mainLayout->addLayout(tools);
    }
    setLayout(mainLayout);
    setWindowTitle(title);

    connect(m_view, &QDiverseTableView::searchSignal, this, &QDiverseEditor::searchDiverse);
    connect(m_view, &QDiverseTableView::editSignal, this, &QDiverseEditor::editDiverse);
    connect(m_view, &QDiverseTableView::insertSignal, this, &QDiverseEditor::insertDiverse);
    connect(m_view, &QDiverseTableView::deleteSignal, this, &QDiverseEditor::deleteDiverse);
    connect(m_view, &QDiverseTableView::quitSignal, this, &QDialog::accept);
    // An empty list disables edit and delete; setDisabled(true) is driven directly by the bool of
    // modelIsEmpty.
    connect(this, &QDiverseEditor::modelIsEmpty, m_editAct, &QAction::setDisabled);
    connect(this, &QDiverseEditor::modelIsEmpty, m_deleteAct, &QAction::setDisabled);
    // The main window's icon-size broadcast reaches the editors it holds.
    if (!pickMode)
        QuorlixAccounting::connectToParent(this, parent, false);

    // Emitted only after the connections above exist, so the initial enabled state of edit and
    // delete matches the first list.
    emitEmpty();
    m_view->setFocus(Qt::OtherFocusReason);
}

QDiverseEditor::~QDiverseEditor()
{
    // Saves m_formSize, which the record form updates, so the next editor of the same table
    // reopens it at that size.
    writeSettings();
}

void QDiverseEditor::readSettings()
{
    // The key is "diverse" followed by the data table, so each kind keeps its own sizes; an
    // unlisted kind uses the bare prefix.
    m_formSize = QuorlixPanes::restoreListSizes(this, QStringLiteral("diverse") + m_dataTable);
}

void QDiverseEditor::writeSettings()
{
    QuorlixPanes::saveListSizes(this, QStringLiteral("diverse") + m_dataTable, m_formSize);
}

void QDiverseEditor::setHeaders()
{
    // Headers are set again after every search, whatever statement the dialog returned, as long as
    // it keeps the positional layout.
    const QList<Column> cols = columns(m_kind);
    for (int c = 0; c < cols.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QObject::tr(cols.at(c).header));
}

void QDiverseEditor::emitEmpty()
{
    // True when the model holds no rows, for example after a search that matched nothing or a
    // statement that failed.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

bool QDiverseEditor::runList(const QString &sql, const QVariantList &values, bool wait)
{
    // Stored before the empty check, so even a cleared list is what the editor last showed.
    m_listSql = sql;
    m_listValues = values;
    // An empty statement counts as success and just empties the model.
    if (sql.isEmpty()) {
        m_model->clear();
        return true;
    }
    // A bad pattern or a broken statement: the box, then an empty list.
    return QuorlixPanes::fillList(m_model, sql, values, wait, this, tr("Eroare"));
}

void QDiverseEditor::refresh(int row)
{
    // row is passed as is; callers use 0 for the first row or a computed row.
    QuorlixPanes::showList(m_view, row);
}

QString QDiverseEditor::getId()
{
    // The key of the view's current row, as text; callers treat an empty string as no selection.
    return QuorlixPanes::currentKey(m_view);
}

void QDiverseEditor::setToolButtonIconSize(int size)
{
    // Applies to the tool buttons collected in m_buttons, which stays empty when the button column
    // is hidden.
    QuorlixAccounting::setIconSize(m_buttons, size);
}

void QDiverseEditor::viewFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

int QDiverseEditor::rowOfId(const QVariant &id)
{
    // Falls back to row 0 when no row matches; with duplicates the last matching row wins.
    int found = 0;
    const QString wanted = id.toString();
    // Compares against column 0, which every shown list statement fills with the record id.
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->index(r, 0).data().toString() == wanted)
            found = r;
    return found;
}

// ---------------------------------------------------------------- searches

void QDiverseEditor::runSearch(QDialog *dialog)
{
    // Cancelling the dialog leaves the list as it was.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        QString sql;
        // sql stays empty for a dialog type not tested here, and runList then clears the list.
        if (auto *d = qobject_cast<QMagaziiSearchDialog *>(dialog))
            sql = d->buildQuery();
        else if (auto *d = qobject_cast<QGrupeSearchDialog *>(dialog))
            sql = d->buildQuery();
        else if (auto *d = qobject_cast<QArticoleSearchDialog *>(dialog))
            sql = d->buildQuery();
        else if (auto *d = qobject_cast<QParteneriSearchDialog *>(dialog))
            sql = d->buildQuery();
        else if (auto *d = qobject_cast<QPersoaneSearchDialog *>(dialog))
            sql = d->buildQuery();
        else if (auto *d = qobject_cast<QSalarGrupaSearchDialog *>(dialog))
            sql = d->buildQuery();
        // The search dialogs hand over complete statements, their literals escaped.
        runList(sql, {}, true);
        refresh(0);
    }
    // The dialog is deleted whether it was accepted or not; runSearch owns it from the moment it
    // is passed in.
    delete dialog;
}

void QDiverseEditor::searchDiverse()
{
    switch (m_kind) {
    case 1: runSearch(new QMagaziiSearchDialog(tr("Cautare magazii"), this)); break;
    case 2: runSearch(new QGrupeSearchDialog(tr("Cautare grupe"), this)); break;
    case 3: runSearch(new QArticoleSearchDialog(tr("Cautare articole"), this)); break;
    case 4: runSearch(new QParteneriSearchDialog(tr("Cautare partener"), this)); break;
    case 5: runSearch(new QPersoaneSearchDialog(tr("Cautare persoana"), this)); break;
    case 7: runSearch(new QSalarGrupaSearchDialog(tr("Cautare grupe salariati"), this)); break;
    default: break;
    }
    // Run after every search call, even for an unlisted kind where no dialog opened.
    setHeaders();
    emitEmpty();
}

// ---------------------------------------------------------------- record form

void QDiverseEditor::fieldsDialog(bool insert)
{
    // An unlisted kind has no tables and so no form.
    if (m_dataTable.isEmpty())
        return;
    const QString currentId = getId();
    // Editing needs a current row; insertion does not, but still passes the current id to the
    // form.
    if (!insert && currentId.isEmpty())
        return;
    const QCatalogueForm::Tables tables{m_dialogsTable, m_fieldsTable, QStringLiteral("qttype_field"), m_dataTable,
                                        m_idColumn};
    // The five table names tell the form which dialog layout, field list, field types, data table
    // and key column to use.
    auto *form = new QCatalogueForm(tables, QCatalogueForm::standardField, this);
    // An insertion that adds no row keeps the row that was current.
    if (form->build(insert, insert ? tr("Adaugare") : tr("Editare"), currentId)) {
        form->resize(m_formSize);
        // execAndWrite also stores the form's final size in m_formSize, which writeSettings later
        // saves.
        if (form->execAndWrite(&m_formSize)) {
            const QVariant id = form->recordId();
            // After a write, the list is reloaded and the cursor moves to the saved record: for a
            // record whose id matches row 4, refresh(4).
            rerunList();
            refresh(rowOfId(id));
        }
    }
    delete form;
}

void QDiverseEditor::insertDiverse()
{
    // An insertion can turn an empty list into a non-empty one, so the edit and delete state is
    // refreshed; editing cannot change the row count.
    fieldsDialog(true);
    emitEmpty();
}

void QDiverseEditor::editDiverse()
{
    fieldsDialog(false);
}

// ---------------------------------------------------------------- deletion

bool QDiverseEditor::referencesAllowDeletion(const QString &id)
{
    // Each check runs one SELECT with LIMIT 1; the first query that fails or finds a row ends the
    // loop with false.
    for (const Check &check : checks(m_kind)) {
        const QString column = QString::fromLatin1(check.column);
        QSqlQuery query(QuorlixDb::company());
        // For kind 2 and the first check this gives: SELECT id_group_to FROM gest_arhiva_doc WHERE
        // id_group_to=? LIMIT 1.
        const QString sql = QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + QString::fromLatin1(check.table)
                            + QStringLiteral(" WHERE ") + column + QStringLiteral("=? LIMIT 1");
        if (!QuorlixDb::exec(query, sql, {id})) {
            // A reference that cannot be checked keeps the record.
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
            return false;
        }
        // Any single row is enough to refuse; its value is not read.
        if (query.next()) {
            QuorlixMessage::critical(this, tr("Eroare"), tr(check.refusal));
            return false;
        }
    }
    return true;
}

void QDiverseEditor::deleteDiverse()
{
    // null for an unlisted kind, which ends the command before any query.
    const char *text = question(m_kind);
    if (!text)
        return;
    // Remembered before the list is reloaded; -1 when the view has no current index.
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
    m_deleteId = getId();
    // No current record: nothing to delete, only the button state is refreshed.
    if (m_deleteId.isEmpty()) {
        emitEmpty();
        return;
    }
    // Anything but Yes, including closing the box, cancels the deletion.
    if (QuorlixMessage::question(this, tr("Stergere"), tr(text), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes) {
        emitEmpty();
        return;
    }
    // A refusal has already shown its message; the list is not reloaded.
    if (!referencesAllowDeletion(m_deleteId))
        return;

    // Both deletes run in one transaction on the company database, so an article and its barcodes
    // go together or not at all.
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction transaction(db);
    QSqlQuery query(db);
    bool ok = true;
    // An article's barcodes go with it: an orphan code could never be added again.
    if (m_kind == 3)
        ok = QuorlixDb::exec(query, QStringLiteral("DELETE FROM gest_codbara WHERE id_articol=?"), {m_deleteId});
    // Table and column names are quoted as identifiers; the id is bound.
    if (ok)
        ok = QuorlixDb::exec(query,
                             QStringLiteral("DELETE FROM ") + QuorlixDb::quoteIdentifier(m_dataTable) + QStringLiteral(" WHERE ")
                                 + QuorlixDb::quoteIdentifier(m_idColumn) + QStringLiteral("=?"),
                             {m_deleteId});
    if (ok)
        ok = transaction.commit();
    // ok is false after a failed delete or a failed commit; either way the transaction is rolled
    // back before the error box.
    if (!ok) {
        // A query error is preferred; when the query has none, the failure came from the commit,
        // so the transaction's error is shown.
        const QSqlError error = query.lastError().isValid() ? query.lastError() : transaction.lastError();
        transaction.rollback();
        QuorlixDb::reportError(error, this, tr("Eroare"));
    }
    // The list is reloaded even after a failure, so the view always matches the database.
    rerunList();
    // Moves one row up when rows remain: deleting row 3 of 5 lands on row 2. With no rows left the
    // remembered row is passed unchanged.
    refresh(m_model->rowCount() > 0 ? row - 1 : row);
    emitEmpty();
}

// ---------------------------------------------------------------- partner import

void QDiverseEditor::importDiverse()
{
    // Only partners have an import; for other kinds the command just refreshes the button state.
    if (m_kind == 4) {
        QSettings settings;
        auto *dialog = new QQuorlixDialog(tr("Import din alte aplicatii"), this);
        // The dialog size and folder path persist in QSettings under parteneriimport, with 400 by
        // 345 as the first-time size.
        dialog->resize(settings.value(QStringLiteral("parteneriimport/sized"), QSize(400, 345)).toSize());
        auto *layout = new QVBoxLayout(dialog);
        auto *label = new QLabel(tr("Calea catre Tarvom"), dialog);
        auto *folder = new QSavePathLineEdit(tr("Calea catre Tarvom"),
                                             settings.value(QStringLiteral("parteneriimport/loadpath")).toString(), dialog);
        folder->setObjectName(QStringLiteral("folder"));
        folder->setReadOnly(true);
        folder->setToolTip(tr("Calea catre Tarvom"));
        QFont font = folder->font();
        // The folder field's font is made smaller than the dialog's by g_editFontPlus points.
        font.setPointSize(font.pointSize() - g_editFontPlus);
        folder->setFont(font);
        label->setBuddy(folder);
        layout->addWidget(label);
        layout->addWidget(folder);
        layout->addStretch(1);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        auto *start = new QPushButton(QIcon(g_iconIntrari), QString(), dialog);
        start->setObjectName(QStringLiteral("importButton"));
        start->setIconSize(g_pushButtonIconSize);
        row->addWidget(start);
        layout->addLayout(row);
        connect(start, &QPushButton::clicked, dialog, &QDialog::accept);

        // The start button accepts the dialog; closing it in any other way skips the import.
        if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
            QString name;
            const QDir dir(folder->text());
            // Only regular files, symbolic links excluded; the match on firme.dbf ignores case,
            // and if several names match the last one listed wins.
            const QStringList entries =
                dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
            for (const QString &entry : entries)
                if (entry.toLower() == QLatin1String("firme.dbf"))
                    name = entry;
            // With no matching file name is empty and path is just the folder followed by a slash.
            const QString path = folder->text() + QLatin1Char('/') + name;

            // A frameless window with a wait icon is shown while the tables load, then deleted.
            auto *waitWindow = new QDialog(this, Qt::Dialog | Qt::FramelessWindowHint);
            auto *waitLayout = new QVBoxLayout(waitWindow);
            auto *waitButton = new QToolButton(waitWindow);
            waitButton->setIcon(QIcon(QStringLiteral(":images/wait.svg")));
            waitButton->setIconSize(QSize(128, 128));
            waitLayout->addWidget(waitButton);
            waitWindow->show();
            // Lets the wait window and status message paint without handing input to the user
            // during the load.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (g_statusBar)
                g_statusBar->showMessage(tr("Importing dbf files"));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            DbfTableLock hold; // until the script has read the table
            // Reads the file at path, asking for the six named fields; hold is passed in so the
            // loaded table stays locked while the script reads it.
            const bool loaded = QDbfEditor::loadTables(
                path, this, nullptr, &hold,
                {QStringLiteral("DENUMIRE"), QStringLiteral("CODFISCAL"), QStringLiteral("LOCALIT"),
                 QStringLiteral("JUDET"), QStringLiteral("CONT"), QStringLiteral("BANCA")});
            // The status message and wait window are cleared whether or not the load succeeded.
            if (g_statusBar)
                g_statusBar->clearMessage();
            delete waitWindow;
            // Stale tables of an earlier load are never imported again.
            if (loaded) {
                QGestPrelucrari runner;
                runner.runScript(QStringLiteral("01"), QStringLiteral("import.sql"), QStringLiteral("01"));
            }
        }
        // Size and path are saved even when the dialog was cancelled.
        settings.setValue(QStringLiteral("parteneriimport/sized"), dialog->size());
        settings.setValue(QStringLiteral("parteneriimport/loadpath"), folder->text());
        delete dialog;

        // The partner list is reloaded and shown from row 0 after every import attempt.
        rerunList();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        refresh(0);
    }
    emitEmpty();
}

// ---------------------------------------------------------------- pick lists

void QDiverseEditor::registerPicker()
{
    // Installs the global factory that other widgets call to open a pick list and read back the
    // chosen key.
    QuorlixWidgetHooks::NomenclaturePicker picker;
    // The barcode kind opens the barcode editor; every other kind opens this editor in pick mode.
    picker.create = [](int kind, const QString &text, const QString &title, QWidget *parent) -> QDialog * {
        if (kind == QuorlixWidgetHooks::BarcodePick)
            return new QCodBareEditor(text, title, parent);
        return new QDiverseEditor(text, true, kind, title, parent);
    };
    // Returns the current key of either editor type; any other dialog yields an empty string.
    picker.id = [](QDialog *dialog) -> QString {
        if (auto *editor = qobject_cast<QDiverseEditor *>(dialog))
            return editor->getId();
        if (auto *editor = qobject_cast<QCodBareEditor *>(dialog))
            return editor->getId();
        return QString();
    };
    QuorlixWidgetHooks::setNomenclaturePicker(picker);
}
