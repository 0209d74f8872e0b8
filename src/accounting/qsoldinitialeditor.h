// The opening balances of the accounts for the year of the working date, with
// their totals, and their import from another program's trial balance.
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QSoldInitialEditor : public QDialog
{
    Q_OBJECT
public:
    QSoldInitialEditor(const QString &title, QWidget *parent = nullptr);
    ~QSoldInitialEditor() override;

    QTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    QQuorlixSqlModel *totalsModel() const { return m_totals; }
    QString shownYear() const { return m_year; }
    // Edit, insert, delete, import, close.
    QList<QAction *> commandActions() const { return m_actions; }

    // Debit total, credit total and their difference of amounts shown with
    // "," thousands separators, as "." decimal texts with 2 places.
    static QStringList totals(const QList<QPair<QString, QString>> &amounts);

    // The loaded trial balance (d_balanta) may carry balances only on accounts
    // that take postings: otherwise a box names the accounts and the file, and
    // false is returned.
    static bool checkLoadedBalances(const QString &fileName, QWidget *parent);

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void setDate(QDate date);
    void refresh(int row);
    void setToolButtonIconSize(int size);

private Q_SLOTS:
    void editSoldInitial();
    void insertSoldInitial();
    void deleteSoldInitial();
    void importSoldInitial();

private:
    void soldInitialDialog(bool insert);
    void refreshTotal();
    void readYear();
    bool yearKnown();
    void setListYear();
    void emitEmpty();
    void readSettings();
    void writeSettings();

    QString m_year;
    QuorlixAccounting::ListQuery m_query;
    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixSqlModel *m_totals = nullptr;
    QTableView *m_view = nullptr;
    QTableView *m_totalsView = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QSize m_formSize;
    QList<int> m_splitterSizes;
};
