// The two-pane windows of the stock side (stock view, invoices): a splitter's
// two pane sizes kept as one size value, and making a list row current.
#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QSize>
#include <QSplitter>
#include <QTableView>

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

} // namespace QuorlixPanes
