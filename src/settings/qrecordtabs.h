// The record families of the tabbed dialogs (employee, salary record) and
// the payroll settings family, on the one tabbed-dialog implementation
// (QSettingsTabDialog). A record page knows the record's key beside its
// catalogue id; a catalogue record page builds one labelled field per row of
// a fields table and writes them back with one bound UPDATE of the record.
//
//     class QSalarTab : public QSalarBaseTab {
//         QSalarTab(const QString &idSalar, const QString &dialogId, QWidget *parent = nullptr)
//             : QSalarBaseTab(idSalar, dialogId, parent) { QSalarTab::buildTab(); }
//         void buildTab() override { buildCataloguePage(salarShape(), QRecordBaseTab::standardField); }
//         bool saveTab() override { return saveCataloguePage(); }
//     };
#pragma once

#include "qcatalogueform.h"
#include "qsettingstabdialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <functional>

using FieldDefinition = QCatalogueForm::Field;

class QRecordBaseTab : public QSettingsBaseTab
{
    Q_OBJECT
public:
    // Where a catalogue record page comes from and how it is laid out.
    struct CataloguePage {
        QString dialogsTable; // catalogue table of the pages, e.g. salar_personal_dialogs
        QString fieldsTable;  // catalogue table of the fields, e.g. salar_personal_fields
        QString dataTable;    // company table of the record, e.g. salar_personal
        QString keyColumn;    // its key, e.g. id_personal
        int rows = 6;         // fields per column pair
        int pairs = 2;        // column pairs; the last one grows downwards
    };
    // The field of a type letter; *verified tells whether OK verifies it.
    // A null result gets a plain, unverified field.
    using FieldFactory = std::function<QQuorlixLineEdit *(QChar letter, const QString &value, QWidget *parent,
                                                          bool *verified)>;

    // `family` is the title of setLineEditsText()'s box ("PersonalBaseTab").
    QRecordBaseTab(const QString &family, const QString &recordId, const QString &dialogId, QWidget *parent = nullptr);

    QString recordId() const { return m_recordId; }
    void setLineEditsText() override;
    // Field by field: a changed text its column would not keep as typed is
    // refused naming the field's caption, then the field's own check.
    bool verifyPage() override;

    const QList<FieldDefinition> &fields() const { return m_fields; }
    const QList<QQuorlixLineEdit *> &editList() const { return m_editList; }
    const QStringList &values() const { return m_values; }
    // Whether the record's row was read (a page of a vanished record saves nothing).
    bool recordFound() const { return m_recordFound; }
    // The columns whose field differs from what it showed when built (or last saved).
    QStringList changedColumns() const;
    // The field of a column, null when the page has none.
    QQuorlixLineEdit *editFor(const QString &column) const;
    // The text a column's field showed when built (or last saved).
    QString loadedText(const QString &column) const;

    // The letters of the catalogue pages: C account, D required date, E
    // evaluation type, S non-empty text (tool tip), Y read-only bold amount,
    // d amount, g salary group, p employee (tool tip), w optional date; i, s,
    // x and unknown letters a plain field that OK does not verify.
    static QQuorlixLineEdit *standardField(QChar letter, const QString &value, QWidget *parent, bool *verified);
    // The add form's letters of a record whose pages take `pageField`: S
    // refuses with a box, w is free text, the others are the pages'.
    static QCatalogueForm::FieldFactory addFormFields(const FieldFactory &pageField);

protected:
    // Builds the page: the definition of dialogId() in `page.dialogsTable`,
    // its fields (each name_field a column of the data table, quoted), the
    // record's values (bound key; missing record: empty fields), a grid of
    // labelled fields. Every field has exactly one edit in editList().
    void buildCataloguePage(const CataloguePage &page, const FieldFactory &factory);
    // One UPDATE of the fields the user changed (values and key bound), with
    // `also` (column, value) added when anything changed. A page without
    // fields writes nothing. False after the "Eroare" box: the driver's text
    // and the statement, or the record gone (deleted meanwhile).
    bool saveCataloguePage(const QList<QPair<QString, QVariant>> &also = {});
    void reportFailure(const QSqlQuery &query, const QString &sql);

private:
    // The caption a field is known by in a message (no accelerator, one line).
    QString captionOf(int index) const;
    // The changed fields among `indexes` whose text their column would not
    // keep as typed: the first is refused (its caption named) and takes the
    // focus; true when every one fits.
    bool columnsFit(const QList<int> &indexes);
    // The refusal of the page's UPDATE: a value its column refused names the
    // field's caption; anything else the driver's text and the statement.
    void reportWriteFailure(const QSqlQuery &query, const QString &sql);

    QString m_family;
    QString m_recordId;
    CataloguePage m_page;
    QList<FieldDefinition> m_fields;
    QList<QQuorlixLineEdit *> m_editList;
    QStringList m_values;
    QStringList m_shown;
    QHash<QString, QuorlixDb::ColumnType> m_columnTypes; // of the data table, by lower-case column
    bool m_recordFound = false;
};

// The employee record's pages.
class QPersonalBaseTab : public QRecordBaseTab
{
    Q_OBJECT
public:
    QPersonalBaseTab(const QString &recordId, const QString &dialogId, QWidget *parent = nullptr)
        : QRecordBaseTab(QStringLiteral("PersonalBaseTab"), recordId, dialogId, parent)
    {
    }
};

// The salary record's pages.
class QSalarBaseTab : public QRecordBaseTab
{
    Q_OBJECT
public:
    QSalarBaseTab(const QString &recordId, const QString &dialogId, QWidget *parent = nullptr)
        : QRecordBaseTab(QStringLiteral("SalarBaseTab"), recordId, dialogId, parent)
    {
    }
};

// The payroll settings' pages: each stores its own data; the dialog (with
// Spec::closeOnly) only closes.
class QSalarValoriBaseTab : public QSettingsBaseTab
{
    Q_OBJECT
public:
    explicit QSalarValoriBaseTab(QWidget *parent = nullptr)
        : QSettingsBaseTab(QString(), parent)
    {
    }
};

using QPersonalTabWidget = QTabWidget;
using QSalarTabWidget = QTabWidget;
using QSalarValoriTabWidget = QTabWidget;

class QKeyEvent;
class QSqlQueryModel;
class QTableView;

// The rows page of a record (an employee's dependants, an asset's
// depreciation rows): a list keyed by its hidden column 0 beside the edit,
// add and delete commands.
namespace QuorlixRecordRows {

// Fills `model` with the rows of `sql`, names its columns, lays the list out
// and selects `row` when there is one. A failed statement shows its box.
void show(QSqlQueryModel *model, QTableView *view, const QString &sql, const QVariantList &values,
          const QStringList &heads, int row, QWidget *boxParent, int headRole = Qt::DisplayRole);
// The key of the current row; invalid when there is none.
QVariant currentId(const QTableView *view);
// After a row form: the row it wrote (`id`), else the row that was current.
void selectAfterForm(QTableView *view, const QVariant &id, bool written, int previousRow);
// Del and F3 (only with rows) and Ins run their command; false for other keys.
bool handleKey(const QKeyEvent *event, bool hasRows, const std::function<void()> &edit,
               const std::function<void()> &insert, const std::function<void()> &remove);

// The edit, add and delete commands of a rows page.
struct Commands {
    QAction *edit = nullptr;
    QAction *insert = nullptr;
    QAction *remove = nullptr;
};
// Lays `content` out on `page` beside a column of buttons for the three
// commands, whose texts (edit, add, delete) the page translates; the actions
// are the page's own.
Commands commandColumn(QWidget *page, QWidget *content, const QStringList &texts);
// The same, wired: the commands and a double click on `view` run the page's
// slots, and edit and delete are off while the page's modelIsEmpty(true) holds.
template <class Page>
Commands commandColumn(Page *page, QWidget *content, QAbstractItemView *view, const QStringList &texts,
                       void (Page::*edit)(), void (Page::*insert)(), void (Page::*remove)())
{
    const Commands commands = commandColumn(page, content, texts);
    QObject::connect(commands.edit, &QAction::triggered, page, edit);
    QObject::connect(commands.insert, &QAction::triggered, page, insert);
    QObject::connect(commands.remove, &QAction::triggered, page, remove);
    QObject::connect(page, &Page::modelIsEmpty, commands.edit, &QAction::setDisabled);
    QObject::connect(page, &Page::modelIsEmpty, commands.remove, &QAction::setDisabled);
    QObject::connect(view, &QAbstractItemView::doubleClicked, page, edit);
    return commands;
}

// The row form of a rows page and where its size is kept.
struct RowForm {
    QCatalogueForm::Tables tables;
    QCatalogueForm::FieldFactory factory;
    QString sizeKey;                              // e.g. personalconfig/edSize
    QSize defaultSize;
    bool namedSettings = false;                   // QSettings("Dorvanek", "qtQuorlix-2"), else the application's
    QList<QPair<QString, QVariant>> insertValues; // what an added row carries (the owner's key)
    // Looks at the built form; false stops before it shows (after its box).
    std::function<bool(const QCatalogueForm &form)> accept = nullptr;
    // Looks at what was typed after OK; false keeps the form open (after its box).
    std::function<bool(QCatalogueForm &form)> check = nullptr;
};
struct FormResult {
    bool accepted = false; // built, accepted and written (or its write's box shown)
    bool written = false;
    QVariant id;           // the added row's key
};
// Builds the form of `shape` titled `title` (for the row `id` unless adding),
// runs it at its kept size and stores the size it was left at.
FormResult runForm(QWidget *parent, const RowForm &shape, bool insert, const QString &title, const QVariant &id);
// A record's row form on its rows page: the current row or a new one; then
// `reload(-1)` and the written row current, else the one that was.
FormResult editRow(QWidget *page, QTableView *view, const RowForm &shape, bool insert, const QString &title,
                   const std::function<void(int)> &reload);

// The first of the form's fields on one of `columns` (no case), empty when
// none is.
QString refusedColumn(const QList<QCatalogueForm::Field> &fields, const QStringList &columns);

// The texts of a delete, each translated by its page.
struct DeleteTexts {
    QString title;
    QString question;
    QString noRows = QString(); // the box when nothing is selected
};
// Asks `texts` over nothing and deletes the view's current row from `table`
// by `key` (bound); a failed DELETE shows its box over `page`. The row that
// was current, -1 when there was none or the answer was No.
int deleteCurrent(QWidget *page, const QTableView *view, const QString &table, const QString &key,
                  const DeleteTexts &texts);

// The keys (column 0) of the view's selected rows, by the selection walk.
QVariantList selectedIds(const QTableView *view);
enum class Answer { NoRows, No, Yes };
// No ids: `texts.noRows` in an "Eroare" box over `page`, NoRows. Else the
// question over `page`.
Answer confirmSelected(QWidget *page, const QVariantList &ids, const DeleteTexts &texts);
// "(?,?,...)" for `count` bound values.
QString placeholders(qsizetype count);
// DELETE of the rows of `ids` (none: nothing) from `table` by `key`, bound;
// false after the box with the driver's text.
bool deleteRows(QWidget *page, const QString &table, const QString &key, const QVariantList &ids);

} // namespace QuorlixRecordRows
