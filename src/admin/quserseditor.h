// The server accounts with which the program's users log in: listed from the
// rights the server reports, created with their catalogue rights and rows,
// given a new password, dropped.
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QUsersEditor : public QDialog
{
    Q_OBJECT
public:
    QUsersEditor(const QString &title, QWidget *parent = nullptr);
    ~QUsersEditor() override;

    QQuorlixTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    // Edit, add, delete, close.
    QList<QAction *> commandActions() const { return m_actions; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();

private Q_SLOTS:
    void editUser();
    void insertUser();
    void deleteUser();

private:
    void readSettings();
    void writeSettings();
    // Runs the list again and selects the last row of `user` (row 0 when none).
    void reload(const QString &user);
    bool currentAccount(QString *host, QString *user) const;
    void reportError(const QString &text);

    QuorlixAccounting::ListQuery m_query;
    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QSize m_edSize;
};
