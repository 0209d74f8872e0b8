// Pieces shared by the accounting master-data editors: the list query that
// the commands re-run (with its bound values), the button column, row
// selection, the user's working date and the import of another program's
// DBF file through a processing of the formula file.
#pragma once

#include <QDate>
#include <QKeySequence>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariantList>
#include <functional>

class QTableView;
class QAction;
class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QObject;
class QSqlQueryModel;
class QQuorlixDialog;
class QQuorlixLineEdit;
class QQuorlixToolButton;
class QWidget;

namespace QuorlixAccounting {

// A list statement with its bound values: what the commands re-run after a
// change so that the list keeps its filter.
struct ListQuery {
    QString sql;
    QVariantList values;
};

// Runs `query` on the company connection into `model` and fetches every row.
// A failure shows the "Eroare" box on `parent` and leaves the model empty.
bool setModelQuery(QSqlQueryModel *model, const ListQuery &query, QWidget *parent);

// An action with icon, caption and optional key, added to `owner`.
QAction *addCommand(QWidget *owner, const QString &icon, const QString &text,
                    const QKeySequence &key = QKeySequence());

// A button showing `action`, kept in *buttons when given (those the main
// window's icon size reaches, setIconSize) and, with `noFocus`, out of the
// focus chain.
QQuorlixToolButton *toolButton(QWidget *owner, QAction *action, QList<QQuorlixToolButton *> *buttons,
                               bool noFocus = true);

// The editors' column of tool buttons: one per action, a stretch before
// action `stretchAt` (after the last one when it is actions.size()), each
// button in `style` and without keyboard focus. Nothing is built while
// g_toolButtonHide is set.
QBoxLayout *buttonColumn(QWidget *owner, const QList<QAction *> &actions, int stretchAt,
                         QList<QQuorlixToolButton *> *buttons, const QString &picture = QString(),
                         Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon);
void setIconSize(const QList<QQuorlixToolButton *> &buttons, int size);
// The editor's layout: `main` (its list) with the button column to its right.
void editorLayout(QWidget *owner, QWidget *main, const QList<QAction *> &actions, int stretchAt,
                  QList<QQuorlixToolButton *> *buttons, const QString &picture = QString(),
                  Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon);

// The parent's setToolButtonIconSize(int) reaches the editor's slot of that
// name; with `showList`, the editor's showList(QString) reaches the parent's
// showListFile(QString). Connections the parent cannot take are skipped.
void connectToParent(QWidget *editor, QWidget *parent, bool showList);
// `window`'s `signal` (SIGNAL()) reaching `parent`'s `slot` (its plain
// signature, "refreshArhiva()"), when the parent has that slot.
void linkToParent(QObject *window, const char *signal, QObject *parent, const char *slot);

// The box of a form's fields, one row each: the caption, buddy of the
// field, and the field (named `name`), which the form's OK verifies.
class FieldBox
{
public:
    FieldBox(QQuorlixDialog *dialog, const QString &title);

    QGroupBox *box() const { return m_box; }
    // `caption` as it is given.
    QQuorlixLineEdit *add(const QString &caption, QQuorlixLineEdit *edit, const QString &name);
    // `caption` translated in the "Dialog" context.
    QQuorlixLineEdit *add(const char *caption, QQuorlixLineEdit *edit, const QString &name);
    // Any other widget on the next row's first cell.
    void addRow(QWidget *widget);
    // The dialog's layout: the box, with `stretch` a stretch, then the
    // OK/Cancel row whose OK verifies the fields before it accepts.
    void finish(const QString &okText, const QString &cancelText, bool stretch = false);

private:
    QQuorlixDialog *m_dialog;
    QGroupBox *m_box;
    QGridLayout *m_grid;
    int m_row = 0;
};

// The entry form of a few values: the group "&Valori" with one labelled row
// per field (each verified on OK, in order), a stretch and the OK/Cancel row.
// The fields are named by `names` (for tests and for finding them).
void valuesForm(QQuorlixDialog *form, const QStringList &labels, const QList<QQuorlixLineEdit *> &edits,
                const QStringList &names);

// Selects row `row` and makes it current; a row outside the list selects nothing.
void selectRow(QTableView *view, int row);
// The row of `model` whose `column` text is `value` (the last match), or -1.
int findRow(const QSqlQueryModel *model, int column, const QString &value);

// The user's working date (quorlix.quorlix_users.data_curenta of g_userName);
// invalid when the user has no row. A failed read shows the "Eroare" box.
QDate workingDate(QWidget *parent);

// The import of another program's DBF file: a dialog asks for the folder,
// the file (a bare name from the settings) is loaded into its staging tables
// and the accounting processing `code` runs over them. Returns true when the
// processing ran.
struct DbfImport {
    QString settingsPrefix; // "plancontimport": "/sized", "/loadpath"
    QString fileKey;        // settings key of the file name
    QString defaultFile;    // "PLANCONT.DBF"
    QString code;           // "40.01"
    QStringList fieldsRead; // the file's fields the processing reads
    // Run after the load, before the processing; false stops the import
    // (it has said why).
    std::function<bool(QWidget *parent)> check = {};
};
bool runDbfImport(QWidget *parent, const DbfImport &import);
// The file `name` in `folder`: the exact name when it exists, else the one
// whose name matches it case-insensitively, else the exact name.
QString findFileInFolder(const QString &folder, const QString &name);
// A typed amount as exact decimal text with `places` decimals: an empty field
// is 0; a text that is no number is passed on as typed (the server refuses it).
QString amountText(const QString &typed, int places);

// A file name that names nothing outside its folder.
bool isBareFileName(const QString &name);

} // namespace QuorlixAccounting
