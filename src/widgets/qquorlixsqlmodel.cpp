/*
 * A read-only SQL query model with two extra sources of text. setCellText() overrides single
 * cells, and setRow() replaces the query result with one row of strings until queryChange() or
 * clear(). data() takes the text from an override first, then the query, then the single row.
 * Columns registered with the add*Column methods then get alignment and a foreground colour from
 * global colour strings, and date columns are shown as dd.MM.yyyy. Every model reset drops the
 * overrides.
 */
#include "qquorlixsqlmodel.h"

#include "quorlix_globals.h"

#include <QColor>
#include <QDate>

QQuorlixSqlModel::QQuorlixSqlModel(QObject *parent)
    : QSqlQueryModel(parent)
{
    // Changed cells belong to the rows they were set on: a new list drops them.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_cells.clear(); });
}

void QQuorlixSqlModel::addCharColumn(int column) { m_charColumns.append(column); }
void QQuorlixSqlModel::addNumericColumn(int column) { m_numericColumns.append(column); }
void QQuorlixSqlModel::addDateColumn(int column) { m_dateColumns.append(column); }
void QQuorlixSqlModel::addLogicalColumn(int column) { m_logicalColumns.append(column); }

QColor QQuorlixSqlModel::colorFromText(const QString &rrggbb)
{
    // Each hex pair gives one byte: "ff8000" gives 255, 128, 0. Missing bytes count as 0, so "ff"
    // gives 255, 0, 0. Alpha is always 255.
    const QByteArray bytes = QByteArray::fromHex(rrggbb.toLatin1());
    auto component = [&bytes](int i) { return i < bytes.size() ? int(quint8(bytes.at(i))) : 0; };
    return QColor(component(0), component(1), component(2), 255);
}

int QQuorlixSqlModel::rowCount(const QModelIndex &parent) const
{
    if (m_row.isEmpty())
        return QSqlQueryModel::rowCount(parent);
    // Single-row mode: exactly one top-level row and no children.
    return parent.isValid() ? 0 : 1;
}

int QQuorlixSqlModel::columnCount(const QModelIndex &parent) const
{
    if (m_row.isEmpty())
        return QSqlQueryModel::columnCount(parent);
    return parent.isValid() ? 0 : int(m_row.size());
}

void QQuorlixSqlModel::clear()
{
    m_row.clear();
    QSqlQueryModel::clear();
}

void QQuorlixSqlModel::setRow(const QStringList &cells)
{
    // Clearing the query resets the model, which also drops the overrides. The reset around m_row
    // then makes views read the new row.
    QSqlQueryModel::clear();
    beginResetModel();
    m_row = cells;
    endResetModel();
}

void QQuorlixSqlModel::setCellText(int row, int column, const QString &text)
{
    const QModelIndex cell = index(row, column);
    // An index outside the model is ignored. In single-row mode any row but 0 is refused this way.
    if (!cell.isValid())
        return;
    // A second text for the same cell replaces the first.
    m_cells.insert({row, column}, text);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void QQuorlixSqlModel::queryChange()
{
    // Leaves single-row mode. The reset also clears the overrides, through the constructor's
    // lambda.
    if (m_row.isEmpty())
        return;
    beginResetModel();
    m_row.clear();
    endResetModel();
}

QVariant QQuorlixSqlModel::data(const QModelIndex &item, int role) const
{
    QVariant v;
    const bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    // An override wins for display and edit in both modes.
    if (text && !m_cells.isEmpty() && m_cells.contains({item.row(), item.column()}))
        v = m_cells.value({item.row(), item.column()});
    else if (m_row.isEmpty())
        v = QSqlQueryModel::data(item, role);
    else if (text && item.isValid() && item.row() == 0 && item.column() < m_row.size())
        v = m_row.at(item.column());
    // Members are references, so the column lists and colour strings are not copied on each call.
    struct Kind {
        const QList<int> &columns;
        int alignment;
        const QString &color;
    };
    // Later kinds win for alignment and colour: character, numeric, date, logical.
    const Kind kinds[] = {
        {m_charColumns, int(Qt::AlignLeft | Qt::AlignVCenter), g_quorlixCharFieldColor},
        {m_numericColumns, int(Qt::AlignRight | Qt::AlignVCenter), g_quorlixNumericFieldColor},
        {m_dateColumns, int(Qt::AlignRight | Qt::AlignVCenter), g_quorlixDateFieldColor},
        {m_logicalColumns, int(Qt::AlignLeft | Qt::AlignVCenter), g_quorlixLogicalFieldColor},
    };
    const int column = item.column();
    // A column registered under several kinds ends with the values of the last one that lists it.
    for (const Kind &kind : kinds) {
        for (int c : kind.columns) {
            if (c != column)
                continue;
            if (role == Qt::TextAlignmentRole)
                v = kind.alignment;
            else if (role == Qt::ForegroundRole)
                v = colorFromText(kind.color);
        }
    }
    // Applies to overrides and single-row text as well. A value that does not convert to a date
    // becomes an invalid date, which formats as an empty string.
    if (role == Qt::DisplayRole && m_dateColumns.contains(column))
        v = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return v;
}

QFieldColorLabel::QFieldColorLabel(QWidget *parent)
    : QLabel(parent)
{
    // The label font is two points larger than the inherited one and bold.
    QFont f(font());
    f.setPointSize(f.pointSize() + 2);
    f.setWeight(QFont::Bold);
    setFont(f);
}

// The owner picks the colour; the label only signals the double click.
void QFieldColorLabel::mouseDoubleClickEvent(QMouseEvent *) { Q_EMIT changeColor(); }
