// The line lists of the receipts and issues editors and the list of the
// nomenclature and barcode editors: keys turned into the editors' commands.
#pragma once

#include <QTableView>

// Receipts and issues: V validates, Enter edits, Del deletes (on a list with
// rows); Ins, Ctrl+Ins and Shift+Ins give the three add commands in the
// company's order, kept under g_currentDatabase + settingsKey ("123" default).
class QStockLinesTableView : public QTableView
{
    Q_OBJECT
public:
    QStockLinesTableView(const QString &settingsKey, QWidget *parent = nullptr);

Q_SIGNALS:
    void editSignal();
    void insertSignal();
    void insert1Signal();
    void insert2Signal();
    void deleteSignal();
    void validateSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool hasRows() const;
    void emitInsert(int digit);

    QString m_settingsKey;
};

class QIntrariTableView : public QStockLinesTableView
{
    Q_OBJECT
public:
    explicit QIntrariTableView(QWidget *parent = nullptr);
};

class QIesiriTableView : public QStockLinesTableView
{
    Q_OBJECT
public:
    explicit QIesiriTableView(QWidget *parent = nullptr);
};

// The nomenclature list: in pick mode Enter and a double click choose
// (quitSignal), F3 edits; in edit mode they edit.
class QDiverseTableView : public QTableView
{
    Q_OBJECT
public:
    QDiverseTableView(bool pickMode, int kind, QWidget *parent = nullptr);
    bool pickMode() const { return m_pickMode; }
    int kind() const { return m_kind; }

Q_SIGNALS:
    void searchSignal();
    void editSignal();
    void insertSignal();
    void deleteSignal();
    void quitSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void editSlot();

private:
    bool hasRows() const;

    bool m_pickMode;
    int m_kind;
};
