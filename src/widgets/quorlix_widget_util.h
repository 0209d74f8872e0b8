// Small pieces shared by the widget kit's dialogs.
#pragma once

#include <QFont>
#include <QString>
#include <QVariantList>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QSqlError;
class QSqlQueryModel;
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

} // namespace QuorlixWidgets
