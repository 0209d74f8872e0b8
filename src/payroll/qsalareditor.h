// The payroll: the salary records of the company with a row of totals, and
// every payroll command (search, edit, add, delete, listings, DBF exports,
// processings, the import from Tarvis and the calculation settings).
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QSalarEditor : public QDialog
{
    Q_OBJECT
public:
    QSalarEditor(const QString &title, QWidget *parent = nullptr);
    ~QSalarEditor() override;

    QQuorlixSqlModel *listModel() const { return m_model; }
    QQuorlixTableView *listView() const { return m_view; }
    QQuorlixSqlModel *totalsModel() const { return m_totalModel; }
    // The twelve actions in the order of their commands.
    QList<QAction *> commandActions() const { return m_actions; }
    // The statement the list shows (re-run after every change).
    QString listStatement() const { return m_statement; }
    QString grupaRecenta() const { return m_grupaRecenta; }
    QString functiaRecenta() const { return m_functiaRecenta; }

    // The payroll list without a filter: every record by surname and first name.
    static QString baseStatement();
    // The selected rows' ids as "(12,15)", walked as the delete, listing and
    // export take them; empty when nothing is selected.
    static QString selectionList(QTableView *view);

    // The INSERT of the add form: the employee and the group are named in
    // the first two values and found by sub-selects; every other field is a
    // column of its own, in form order. `columns` and `texts` run parallel.
    struct Insert {
        QString sql;
        QVariantList values;
    };
    // `employeeId`, when valid, names the employee by key instead of by name.
    static Insert insertStatement(const QStringList &columns, const QStringList &texts,
                                  const QVariant &employeeId = QVariant());

Q_SIGNALS:
    void modelIsEmpty(bool empty);
    void showList(const QString &fileName);
    void showDbf(QString fileName);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();

private Q_SLOTS:
    void searchSalar();
    void editSalar();
    void insertSalar();
    void deleteSalar();
    void listSalar();
    void prelucrariSalar();
    void exportSalar();
    void validateSalar();
    void importSalar();
    void configSalar();
    void arhivareSalar();

private:
    bool setStatement(const QString &sql, bool waiting = false);
    // Whether a selected record changed since its computation stops the
    // command: refused, or asked (`ask`) naming the employees.
    bool changedSinceComputed(const QString &ids, bool ask);
    // After a calculation: the employees whose dependants an older release
    // stored twice.
    void tellDoubledDependants();
    void refreshTotal();
    void emitEmpty();
    int rowOf(const QString &id) const;
    QString currentId() const;
    void readSettings();
    void writeSettings();

    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QQuorlixSqlModel *m_totalModel = nullptr;
    QTableView *m_totalView = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<int> m_splitterSizes;
    QSize m_edSize;
    QString m_grupaRecenta;
    QString m_functiaRecenta;
    QString m_statement;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
};
