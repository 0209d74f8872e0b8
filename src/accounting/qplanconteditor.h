// The chart of accounts. As editor it lists every account; in pick mode it
// lists the usable accounts under a prefix and accepts itself on Enter or a
// double click. The account fields use the picker through the widget kit's
// hook (registerAccountPicker()).
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QPlanContEditor : public QDialog
{
    Q_OBJECT
public:
    QPlanContEditor(bool pickMode, const QString &accountPrefix, const QString &title, QWidget *parent = nullptr);
    ~QPlanContEditor() override;

    // value_account of the current row; read after the picker was accepted.
    QString getAccount() const;
    QQuorlixTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    QString accountPrefix() const { return m_prefix; }
    // The nine commands in the order of the table: search, edit, insert,
    // delete, list, import, close, type, validity.
    QList<QAction *> commandActions() const { return m_actions; }

    // Makes the account fields of the widget kit open this picker.
    static void registerAccountPicker();

Q_SIGNALS:
    void showList(const QString &fileName);
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void setToolButtonIconSize(int size);
    void viewFocus();

private Q_SLOTS:
    void searchCont();
    void insertCont();
    void editCont();
    void deleteCont();
    void changeType();
    void changeValid();
    void listCont();
    void importCont();
    void refresh(int row);

private:
    void contDialog(bool insert);
    // Sets `column` of the current account to its next value (0, 1, .. modulo-1, 0).
    void cycleColumn(const char *column, int modulo);
    QString accumulatorRefusal(const QString &id);
    void setHeaders();
    bool requery();
    QString currentId() const;
    void emitEmpty();
    void keepWidths();
    void readSettings();
    void writeSettings();

    const bool m_pickMode;
    QString m_prefix;
    QuorlixAccounting::ListQuery m_query;
    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    int m_widths[4] = {100, 300, 100, 100};
    QSize m_formSize;
    QList<QAction *> m_actions;
    QAction *m_listAct = nullptr;
    QList<QQuorlixToolButton *> m_buttons;
};
