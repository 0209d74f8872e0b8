// The predefined accounting operations: templates of entries whose account
// lines (account and side) the journals copy. Operations on the left, the
// lines of the current operation on the right.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QSqlQueryModel;

class QOperatiiPredefiniteEditor : public QDialog
{
    Q_OBJECT
public:
    QOperatiiPredefiniteEditor(const QString &title, QWidget *parent = nullptr);
    ~QOperatiiPredefiniteEditor() override;

    QQuorlixTableView *operatiiView() const { return m_operatiiView; }
    QQuorlixTableView *conturiView() const { return m_conturiView; }
    QSqlQueryModel *operatiiModel() const { return m_operatiiModel; }
    QSqlQueryModel *conturiModel() const { return m_conturiModel; }
    QString currentOperationId() const { return m_operationId; }
    // Operation edit, add, delete; line edit, add, delete, debit/credit; close.
    QList<QAction *> commandActions() const { return m_actions; }

Q_SIGNALS:
    void operatiiIdChanged();
    void operatiiModelIsEmpty(bool empty);
    void conturiModelIsEmpty(bool empty);

public Q_SLOTS:
    void operatiiRefresh(int row);
    void conturiRefresh(int row);
    void conturiReload();
    void setToolButtonIconSize(int size);

private Q_SLOTS:
    void refreshOperatiiId();
    void refreshOperatii();
    void refreshConturi();
    void operatiiFocus();
    void conturiFocus();
    void operatiiEdit();
    void operatiiInsert();
    void operatiiDelete();
    void conturiEdit();
    void conturiInsert();
    void conturiDelete();
    void conturiDebitCredit();

private:
    void fieldsDialog(bool insert);
    void conturiDialog(bool insert);
    bool setConturiQuery(bool withSide);
    // The line id and remembered side of accounts row `row`.
    void takeLine(int row);
    void readSettings();
    void writeSettings();

    QQuorlixTableView *m_operatiiView = nullptr;
    QQuorlixTableView *m_conturiView = nullptr;
    QSqlQueryModel *m_operatiiModel = nullptr;
    QSqlQueryModel *m_conturiModel = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QString m_operationId;
    QString m_lineId;
    bool m_conturiWithSide = false;
    int m_side = 0;
    QSize m_operationFormSize;
    QSize m_lineFormSize;
    int m_splitterSizes[2] = {250, 250};
};
