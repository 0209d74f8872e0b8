// The cash count by denomination: counts typed per banknote or coin, their
// value computed by the server, the grand total, and the printed count.
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QMonetarEditor : public QDialog
{
    Q_OBJECT
public:
    QMonetarEditor(const QString &title, QWidget *parent = nullptr);
    ~QMonetarEditor() override;

    QQuorlixTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    QQuorlixSqlModel *totalsModel() const { return m_totals; }
    // Insert, edit, delete, clearing, listing, close.
    QList<QAction *> commandActions() const { return m_actions; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);
    void showList(const QString &fileName);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();

private Q_SLOTS:
    void insertMonetar();
    void editMonetar();
    void deleteMonetar();
    void clearAllMonetar();
    void listMonetar();
    void refreshModels();

private:
    void monetarDialog(bool insert);
    void emitEmpty();
    void readSettings();
    void writeSettings();

    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixSqlModel *m_totals = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QTableView *m_totalsView = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QSize m_formSize;
    QList<int> m_splitterSizes;
};
