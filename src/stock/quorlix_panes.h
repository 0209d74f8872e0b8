// The windows of the stock side: a splitter's two pane sizes kept as one size
// value, the sizes of the two-pane windows (stock view, invoices, archive) and
// of the list windows, and the steps of their lists (fill, show, current key
// and row, captions).
#pragma once

#include "qquorlixsqlmodel.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_widget_util.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QList>
#include <QSettings>
#include <QSize>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QString>
#include <QTableView>

#include <cstddef>
#include <functional>

namespace QuorlixPanes {

// The first pane as the width, the second as the height.
inline void setSplitterSizes(QSplitter *splitter, const QSize &size)
{
    splitter->setSizes({size.width(), size.height()});
}

inline QSize splitterSizes(const QSplitter *splitter)
{
    const QList<int> sizes = splitter->sizes();
    return QSize(sizes.value(0), sizes.value(1));
}

// A window of two panes side by side (`outer`), each a list over its totals
// line (`left`, `right`): the window's size under "<prefix>/Size", the left
// pane's under "<prefix>/docspsize", the right one's under
// "<prefix>/detspsize" and the outer splitter's under "<prefix>/arhspsize".
struct PaneSplitters {
    QSplitter *outer = nullptr;
    QSplitter *left = nullptr;
    QSplitter *right = nullptr;
};

// Sets the sizes kept, once the panes hold their views.
inline void restoreSizes(QWidget *window, const QString &prefix, const PaneSplitters &panes,
                         const QSize &rightDefault = QSize(350, 170))
{
    QSettings settings;
    window->resize(settings.value(prefix + QLatin1String("/Size"), QSize(1200, 770)).toSize());
    setSplitterSizes(panes.left, settings.value(prefix + QLatin1String("/docspsize"), QSize(350, 170)).toSize());
    setSplitterSizes(panes.right, settings.value(prefix + QLatin1String("/detspsize"), rightDefault).toSize());
    setSplitterSizes(panes.outer, settings.value(prefix + QLatin1String("/arhspsize"), QSize(520, 520)).toSize());
}

inline void saveSizes(const QWidget *window, const QString &prefix, const PaneSplitters &panes)
{
    QSettings settings;
    settings.setValue(prefix + QLatin1String("/Size"), window->size());
    settings.setValue(prefix + QLatin1String("/docspsize"), splitterSizes(panes.left));
    settings.setValue(prefix + QLatin1String("/detspsize"), splitterSizes(panes.right));
    settings.setValue(prefix + QLatin1String("/arhspsize"), splitterSizes(panes.outer));
}

// Runs a complete statement (no outside value: a search's literals are
// escaped by the driver) on the list model, every row fetched. A failure, at
// once or while the rows come, goes to `report` and leaves the list empty.
inline bool runStatement(QSqlQueryModel *model, const QString &sql,
                         const std::function<void(const QSqlError &)> &report)
{
    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(sql)) {
        model->clear();
        report(q.lastError());
        return false;
    }
    model->setQuery(std::move(q));
    while (model->canFetchMore())
        model->fetchMore();
    if (!model->lastError().isValid())
        return true;
    report(model->lastError());
    model->clear();
    return false;
}

// A totals line: "Total" and each exact sum as the server's format(x, 2)
// writes it, made here rather than asked of the server.
inline void setTotalsRow(QQuorlixSqlModel *model, const QList<QuorlixAmounts::Sum> &sums)
{
    QStringList cells{QStringLiteral("Total")};
    for (const QuorlixAmounts::Sum &sum : sums)
        cells << sum.groupedText();
    model->setRow(cells);
}

// A list window's own size under "<prefix>/Size" and the size of its record
// form under "<prefix>/edSize", which the caller keeps while it lives.
inline QSize restoreListSizes(QWidget *window, const QString &prefix)
{
    QSettings settings;
    window->resize(settings.value(prefix + QLatin1String("/Size"), QSize(511, 758)).toSize());
    return settings.value(prefix + QLatin1String("/edSize"), QSize(400, 217)).toSize();
}

inline void saveListSizes(const QWidget *window, const QString &prefix, const QSize &formSize)
{
    QSettings settings;
    settings.setValue(prefix + QLatin1String("/Size"), window->size());
    settings.setValue(prefix + QLatin1String("/edSize"), formSize);
}

// Makes `row` current on its first shown column and selects it; nothing when
// the row is outside the list.
inline void selectRow(QTableView *view, int row)
{
    QAbstractItemModel *model = view->model();
    if (row < 0 || row >= model->rowCount())
        return;
    int column = 0;
    while (column < model->columnCount() && view->isColumnHidden(column))
        ++column;
    view->setCurrentIndex(model->index(row, qMin(column, model->columnCount() - 1)));
    view->selectRow(row);
}

// The key (column 0) of the list's current row; empty without one.
inline QString currentKey(const QTableView *view)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? view->model()->index(current.row(), 0).data().toString() : QString();
}

// A list laid out after its fill (QuorlixWidgets::layList), then `row`
// selected (the current index stays where it was).
inline void showList(QTableView *view, int row, bool hideKey = true)
{
    QuorlixWidgets::layList(view, hideKey);
    view->selectRow(row);
}

// The list model filled by `sql` (values bound), behind the wait indicator
// with `wait`; a failure shows `errorTitle` with the driver's text and leaves
// the list empty.
inline bool fillList(QSqlQueryModel *model, const QString &sql, const QVariantList &values, bool wait,
                     QWidget *parent, const QString &errorTitle)
{
    QSqlError error;
    const bool ok = wait ? QuorlixWidgets::fillModelWaiting(model, sql, values, &error)
                         : QuorlixWidgets::fillModel(model, sql, values, &error);
    if (!ok)
        QuorlixDb::reportError(error, parent, errorTitle);
    return ok;
}

// The captions of a list's columns, translated in the QObject context, as
// far as the model has columns.
template <std::size_t N>
inline void setHeaders(QAbstractItemModel *model, const char *const (&headers)[N])
{
    const int columns = qMin(model->columnCount(), int(N));
    for (int c = 0; c < columns; ++c)
        model->setHeaderData(c, Qt::Horizontal, QObject::tr(headers[c]));
}


} // namespace QuorlixPanes
