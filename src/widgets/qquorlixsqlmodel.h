// The read-only query model of the editors: per column one of four kinds
// (character, numeric, date, logical) decides alignment, colour and date text.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPair>
#include <QList>
#include <QSqlQueryModel>

class QQuorlixSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit QQuorlixSqlModel(QObject *parent = nullptr);

    void addCharColumn(int column);
    void addNumericColumn(int column);
    void addDateColumn(int column);
    void addLogicalColumn(int column);

    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    void clear() override;

    // One row made here instead of read from the server (a totals line): its
    // cells shown as given until the next query or clear().
    void setRow(const QStringList &cells);
    // A cell whose value changed since the list was read: shown as given until
    // the next query, so that one changed row costs no reading of the list.
    void setCellText(int row, int column, const QString &text);

    // A colour setting RRGGBB as a colour; missing components count as 0.
    static QColor colorFromText(const QString &rrggbb);

protected:
    void queryChange() override;

private:
    QStringList m_row;
    QHash<QPair<int, int>, QString> m_cells;
    QList<int> m_charColumns;
    QList<int> m_numericColumns;
    QList<int> m_dateColumns;
    QList<int> m_logicalColumns;
};

// A colour sample that asks for a new colour on a double click.
class QFieldColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit QFieldColorLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void changeColor();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
