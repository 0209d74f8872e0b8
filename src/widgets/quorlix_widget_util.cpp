/*
 * Helpers shared by dialogs: input-field fonts, the OK/Cancel row, filling an SQL query model from
 * the company connection (optionally behind a wait window), a colour step on hex text, reading
 * selected rows and laying out a list. fillModelWaiting wraps fillModel; the other helpers stand
 * alone. They keep no state beyond the globals they read.
 */
#include "quorlix_widget_util.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "qquorlixwaitdialog.h"
#include "quorlix_ui.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

namespace QuorlixWidgets {

QFont fieldFont(const QFont &font)
{
    QFont f(font);
    // A font sized in pixels reports no point size, so it goes back unchanged.
    if (f.pointSize() > 0)
        f.setPointSize(f.pointSize() + g_editFontPlus);
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + g_editFontPlus);
    return f;
}

QHBoxLayout *okCancelRow(QDialog *dialog, const QString &okText, const QString &cancelText, QPushButton **okButton,
                         QPushButton **cancelButton, bool connectOk)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    // The buttons get the dialog as parent, but the row does not: the caller must insert the
    // returned layout into the dialog's layout for it to be owned.
    auto *ok = new QPushButton(QIcon(g_iconOk), okText, dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), cancelText, dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    row->addWidget(ok);
    row->addWidget(cancel);
    // With connectOk false, the caller connects OK itself, for example to validate before
    // accepting, and reaches the button through okButton.
    if (connectOk)
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (okButton)
        *okButton = ok;
    if (cancelButton)
        *cancelButton = cancel;
    return row;
}

bool fillModel(QSqlQueryModel *model, const QString &sql, const QVariantList &values, QSqlError *error)
{
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, sql, values)) {
        *error = query.lastError();
        model->clear();
        return false;
    }
    model->setQuery(std::move(query));
    // A fetch that brings no row ends the loop: the server may report an error
    // only once the rows are read.
    while (model->canFetchMore()) {
        // A row count that stays the same after fetchMore ends the loop, even if canFetchMore
        // keeps answering true.
        const int before = model->rowCount();
        model->fetchMore();
        if (model->rowCount() == before)
            break;
    }
    // The model's error is checked first, then the query's own, since a failure while rows are
    // read may be recorded on either.
    QSqlError failure = model->lastError();
    if (!failure.isValid())
        failure = model->query().lastError();
    if (failure.isValid()) {
        *error = failure;
        model->clear();
        return false;
    }
    return true;
}

bool chooseColor(QString *rrggbb, QWidget *parent)
{
    const QByteArray bytes = QByteArray::fromHex(rrggbb->toLatin1());
    // Both six characters and three decoded bytes are required. "FF00" starts from black, while
    // "FF00FF" starts from (255,0,255).
    const bool valid = rrggbb->size() == 6 && bytes.size() == 3;
    const QColor start = valid ? QColor(uchar(bytes[0]), uchar(bytes[1]), uchar(bytes[2])) : QColor(Qt::black);
    const QColor chosen = QuorlixUi::getColor(start, parent);
    // An invalid colour means the dialog was cancelled, and *rrggbb is left as it was. Otherwise
    // each channel is padded to two hex digits, so red 10 becomes "0A".
    if (!chosen.isValid())
        return false;
    *rrggbb = QStringLiteral("%1%2%3")
                  .arg(chosen.red(), 2, 16, QLatin1Char('0'))
                  .arg(chosen.green(), 2, 16, QLatin1Char('0'))
                  .arg(chosen.blue(), 2, 16, QLatin1Char('0'))
                  .toUpper();
    return true;
}

QList<int> selectedRowsWalk(const QModelIndexList &indexes)
{
    QList<int> rows;
    int previous = -1;
    for (const QModelIndex &index : indexes) {
        const int row = index.row();
        // The first cell is always taken. After it, e.g. rows 2,2,5,5,3 give [2,5]: a repeated 2
        // or 5 is skipped, and 3 is lower than 5, so the walk stops.
        if (!rows.isEmpty()) {
            if (row == previous)
                continue;
            if (row < previous)
                break;
        }
        rows << row;
        previous = row;
    }
    return rows;
}

bool fillModelWaiting(QSqlQueryModel *model, const QString &sql, const QVariantList &values, QSqlError *error)
{
    // The parentless stack dialog is closed explicitly and destroyed on return.
    QQuorlixWaitDialog wait(nullptr);
    wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    wait.show();
    wait.activateWindow();
    // Events are handled before and after the blocking fill so the dialog paints. User input is
    // excluded, so nothing can be clicked while the fill runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool ok = fillModel(model, sql, values, error);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    wait.close();
    return ok;
}

void layList(QTableView *view, bool hideKey)
{
    if (hideKey)
        view->hideColumn(0);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    // This runs after the fill, so the widths follow the fetched rows.
    view->resizeColumnsToContents();
}

} // namespace QuorlixWidgets
