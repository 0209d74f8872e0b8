// Query model of the DBF editor: shows each column by the DBF type of its
// field (alignment, colour from the DBF colour globals read at every draw,
// readable text for the byte-valued types).
#pragma once

#include "dbf_format.h"

#include <QList>
#include <QSqlQueryModel>

class QDbfSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit QDbfSqlModel(QObject *parent = nullptr);
    ~QDbfSqlModel() override;

    void addCharColumn(int column);
    void addCurrencyColumn(int column);
    void addNumericColumn(int column);
    void addDateColumn(int column);
    void addTimeColumn(int column);
    void addDoubleColumn(int column);
    void addIntColumn(int column);
    void addLogicalColumn(int column);
    void addMemoColumn(int column);
    void addMemo4Column(int column);
    void addGeneralColumn(int column);

    // Number fields the file holds as no number (the table holds 0 for them):
    // shown as the file holds them and marked. The editor owns the map.
    void setKeptBytes(const DbfFormat::KeptBytes *kept) { m_kept = kept; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The shown texts, for the model and the edit form alike.
    static QString numericText(const QString &value);
    static QString dateText(const QString &value);
    static QString dateTimeText(const QString &hex);

private:
    // The file's bytes of a kept field at `index`; null when it is none.
    QByteArray keptBytes(const QModelIndex &index) const;

    enum Kind { Char, Currency, Numeric, Date, Time, Double, Int, Logical, Memo, Memo4, General, KindCount };
    QList<int> m_columns[KindCount];
    const DbfFormat::KeptBytes *m_kept = nullptr;
};
