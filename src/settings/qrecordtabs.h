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

    const QList<FieldDefinition> &fields() const { return m_fields; }
    const QList<QQuorlixLineEdit *> &editList() const { return m_editList; }
    const QStringList &values() const { return m_values; }
    // Whether the record's row was read (a page of a vanished record saves nothing).
    bool recordFound() const { return m_recordFound; }

    // The letters of the catalogue pages: C account, D required date, E
    // evaluation type, S non-empty text (tool tip), Y read-only bold amount,
    // d amount, g salary group, p employee (tool tip), w optional date; i, s,
    // x and unknown letters a plain field that OK does not verify.
    static QQuorlixLineEdit *standardField(QChar letter, const QString &value, QWidget *parent, bool *verified);

protected:
    // Builds the page: the definition of dialogId() in `page.dialogsTable`,
    // its fields (each name_field a column of the data table, quoted), the
    // record's values (bound key; missing record: empty fields), a grid of
    // labelled fields. Every field has exactly one edit in editList().
    void buildCataloguePage(const CataloguePage &page, const FieldFactory &factory);
    // One UPDATE of every field's text, values and key bound. A page without
    // fields, or whose record was not found, writes nothing. False after the
    // "Eroare" box (driver's text, a blank and the statement).
    bool saveCataloguePage();
    void reportFailure(const QSqlQuery &query, const QString &sql);

private:
    QString m_family;
    QString m_recordId;
    CataloguePage m_page;
    QList<FieldDefinition> m_fields;
    QList<QQuorlixLineEdit *> m_editList;
    QStringList m_values;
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
          const QStringList &heads, int row, QWidget *boxParent);
// The key of the current row; invalid when there is none.
QVariant currentId(const QTableView *view);
// After a row form: the row it wrote (`id`), else the row that was current.
void selectAfterForm(QTableView *view, const QVariant &id, bool written, int previousRow);
// Del and F3 (only with rows) and Ins run their command; false for other keys.
bool handleKey(const QKeyEvent *event, bool hasRows, const std::function<void()> &edit,
               const std::function<void()> &insert, const std::function<void()> &remove);

} // namespace QuorlixRecordRows
