// The first window: the server login, the company to work on, and the door to
// creating the catalogue and new company databases.
#pragma once

#include "qquorlixdialog.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QQuorlixLineEdit;
class QToolButton;
class QWidget;

class QLoginDialog : public QQuorlixLoginDialog
{
    Q_OBJECT

public:
    QLoginDialog(const QString &title, QWidget *parent = nullptr);
    ~QLoginDialog() override;

    // After an accepted login: globals, settings and the company database.
    // False (the user has been told) when the chosen company's database cannot
    // be resolved or opened; the caller then keeps the user at the login.
    bool applyLogin();

    // Operations of the creation at login.
    // True when the catalogue was created.
    bool createCatalogue();
    void flushPrivileges();

    QLineEdit *userField() const { return userEdit; }
    QLineEdit *passwordField() const { return passwordEdit; }
    QQuorlixLineEdit *hostField() const { return hostEdit; }
    QQuorlixLineEdit *portField() const { return portEdit; }
    QQuorlixLineEdit *socketField() const { return socketEdit; }
    QComboBox *companyList() const { return companyCombo; }
    QToolButton *createDatabaseTool() const { return createDatabaseButton; }
    QWidget *details() const { return detailsPanel; }

signals:
    void userNotRoot(bool notRoot);

public slots:
    void login();

private slots:
    void tryLogin();
    void createDatabase();
    void checkRoot(const QString &text);

private:
    void copyFields();
    bool openCatalogue(QString *errorNumber = nullptr, QString *errorText = nullptr);
    void closeCatalogue();
    bool catalogueFailed(const QString &number, const QString &text);
    void fillCompanyList();
    void fillCompanyListFromRights();
    void fillCompanyListByProbing();
    void ensureCompanyRows(const QString &connection, const QString &errorTitle);
    bool ensureUserRows();
    bool listBuiltForCurrentLogin() const;
    QWidget *showWait();

    QLineEdit *userEdit = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QQuorlixLineEdit *hostEdit = nullptr;
    QQuorlixLineEdit *portEdit = nullptr;
    QQuorlixLineEdit *socketEdit = nullptr;
    QComboBox *companyCombo = nullptr;
    QToolButton *createDatabaseButton = nullptr;
    QWidget *detailsPanel = nullptr;
    bool newLogin = true;

    QString m_userText;
    QString m_passwordText;
    QString m_hostText;
    QString m_portText;
    QString m_socketText;

    // The login the company list was built for.
    QString m_listUser;
    QString m_listHost;
    int m_listPort = -1;
};
