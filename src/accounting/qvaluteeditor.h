// The exchange rates per date (catalogue table quorlix.quorlix_curs_valutar,
// shared by every company): the euro and dollar rates typed by hand.
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixToolButton;
class QTableView;

class QValuteEditor : public QDialog
{
    Q_OBJECT
public:
    QValuteEditor(const QString &title, QWidget *parent = nullptr);
    ~QValuteEditor() override;

    QTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    // Edit, add, delete, close.
    QList<QAction *> commandActions() const { return m_actions; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void setDate(QDate date);
    void refresh(int row);
    void setToolButtonIconSize(int size);

private Q_SLOTS:
    void editValute();
    void insertValute();
    void deleteValute();

private:
    void valuteDialog(bool insert);
    QString selectedDate() const;
    void emitEmpty();

    QuorlixAccounting::ListQuery m_query;
    QQuorlixSqlModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QSize m_formSize;
    QString m_workingDate;
};

