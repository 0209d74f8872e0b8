// Query model of the DBF editor: shows each column by the DBF type of its
// field (alignment, colour from the DBF colour globals read at every draw,
// readable text for the byte-valued types).
#pragma once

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

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The shown texts, for the model and the edit form alike.
    static QString numericText(const QString &value);
    static QString dateText(const QString &value);
    static QString dateTimeText(const QString &hex);

private:
    enum Kind { Char, Currency, Numeric, Date, Time, Double, Int, Logical, Memo, Memo4, General, KindCount };
    QList<int> m_columns[KindCount];
};
