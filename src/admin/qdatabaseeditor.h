// The companies of the catalogue and the accounts with rights on each company
// database: company rows, database creation and update, access rights.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QSplitter;
class QSqlQueryModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QDatabaseEditor : public QDialog
{
    Q_OBJECT
public:
    QDatabaseEditor(const QString &title, QWidget *parent = nullptr);
    ~QDatabaseEditor() override;

    QQuorlixTableView *databaseListView() const { return databaseView; }
    QQuorlixTableView *usersListView() const { return usersView; }
    QSqlQueryModel *databaseListModel() const { return databaseModel; }
    QSqlQueryModel *usersListModel() const { return usersModel; }
    QString currentDatabase() const { return selectedDatabase; }
    // In the order of the actions' table: edit company, add company, delete
    // company, create, update selected, update all, update catalogue,
    // documents, add right, delete right, confirm rights, close.
    QList<QAction *> commandActions() const { return m_actions; }

    // The update of one company database; the outcome line of the report.
    QString updateCompanyDatabase(const QString &databaseName);
    // Called during an update (tests): "copied <table>" once the rows of a
    // table are copied, "checked" when nobody wrote meanwhile, "swapped" right
    // after the swap. Empty: none.
    static void setUpdateHook(const std::function<void(const QString &event)> &hook);

Q_SIGNALS:
    void databaseIdChanged();
    void databaseModelIsEmpty(bool empty);
    void usersModelIsEmpty(bool empty);

public Q_SLOTS:
    void databaseRefresh(int row);
    void usersRefresh(int row);
    void usersReload();
    void setToolButtonIconSize(int size);
    void databaseFocus();

private Q_SLOTS:
    void refreshDatabaseId();
    void refreshDatabase();
    void refreshUsers();
    void usersFocus();
    void databaseCompanyEdit();
    void databaseInsert();
    void databaseCreate();
    void databaseDelete();
    void databaseUpdate();
    void quorlixUpdate();
    void updateAll();
    void usersDocuments();
    void usersInsert();
    void usersDelete();
    void usersValidate();

private:
    // Re-reads the company list with its query and selects `row`.
    void reloadDatabases(int row);
    bool readUsers();
    int findUserRow(const QString &user) const;
    // Catalogue update; true when it succeeded (the caller then closes all).
    bool updateCatalogue(QString *outcome);

    QSplitter *splitter = nullptr;
    QQuorlixTableView *usersView = nullptr;
    QQuorlixTableView *databaseView = nullptr;
    QSqlQueryModel *databaseModel = nullptr;
    QSqlQueryModel *usersModel = nullptr;
    QList<int> splitterSizes;
    QList<QQuorlixToolButton *> m_buttons;
    QList<QAction *> m_actions;
    QSize companyFormSize;
    QSize rightsFormSize;
    QString selectedDatabase;
    QString selectedUser;
    QString selectedHost;
};
