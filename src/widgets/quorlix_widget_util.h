// Small pieces shared by the widget kit's dialogs.
#pragma once

#include <QFont>
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QVariantList>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QSqlError;
class QSqlQueryModel;
class QTableView;
class QWidget;

namespace QuorlixWidgets {

// The font of an input field: `font` enlarged by g_editFontPlus points.
QFont fieldFont(const QFont &font);

// The OK/Cancel row of a dialog: a stretch, "OK" with g_iconOk and "Cancel"
// with g_iconCancel (texts already translated by the caller). OK is connected
// to accept() unless connectOk is false; Cancel always to reject().
QHBoxLayout *okCancelRow(QDialog *dialog, const QString &okText, const QString &cancelText,
                         QPushButton **okButton = nullptr, QPushButton **cancelButton = nullptr,
                         bool connectOk = true);

// Runs `sql` (values bound) on the company connection into the model and
// fetches every row. A statement that fails, at once or while its rows come
// (a bad REGEXP pattern), leaves the model empty, fills *error and gives false.
bool fillModel(QSqlQueryModel *model, const QString &sql, const QVariantList &values, QSqlError *error);
// The same behind the wait indicator of long searches (a frameless
// QQuorlixWaitDialog kept painted while user input waits).
bool fillModelWaiting(QSqlQueryModel *model, const QString &sql, const QVariantList &values, QSqlError *error);

// The colour step of the colour pages: opens the colour dialog on *rrggbb
// (six hexadecimal digits; anything else starts from black) and, when a colour
// is chosen, writes it back as six upper-case digits. False when cancelled.
bool chooseColor(QString *rrggbb, QWidget *parent);

// The rows a delete takes from a selection, walked in the order the
// selection model reports its cells: the first cell's row, then each new row;
// a cell on the row before adds nothing, the walk stops at the first cell on
// a lower row.
QList<int> selectedRowsWalk(const QModelIndexList &indexes);

// A list after its fill: with `hideKey` the key column 0 hidden, whole rows
// selected in alternate colours, columns fitted to their contents.
void layList(QTableView *view, bool hideKey = true);

} // namespace QuorlixWidgets
