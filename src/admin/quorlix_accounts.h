// Server accounts and their rights, through the server's own account
// statements only (CREATE USER / ALTER USER / GRANT / REVOKE / DROP USER);
// nothing here reads or writes the mysql schema's tables.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace QuorlixAccounts {

// One right an account receives, with the reason it needs it.
struct Right {
    QString privileges; // e.g. "SELECT, INSERT"
    QString object;     // table inside the database, or "*"
    QString reason;
};

// What an ordinary account gets on each company database it may use.
const QList<Right> &companyRights();
// What every ordinary account gets on the catalogue `quorlix`.
const QList<Right> &catalogueRights();

struct Account {
    QString host;
    QString user;
    bool operator==(const Account &o) const { return host == o.host && user == o.user; }
};

// A database name as GRANT/REVOKE must see it: "_" written "\_" (bare it is a
// wildcard) and backtick-quoted. Empty for a name that is not a safe identifier.
QString grantDatabase(const QString &database);
// The two forms a database can take in information_schema.SCHEMA_PRIVILEGES.
QStringList schemaForms(const QString &database);

// 'user'@'host' with both parts as driver-escaped literals.
QString accountLiteral(const QSqlDatabase &db, const QString &user, const QString &host);
// "'user'@'host'" as information_schema writes GRANTEE, split back.
bool splitGrantee(const QString &grantee, Account *account);

// True when the account exists (information_schema.USER_PRIVILEGES): the
// user name as given, the host as the server keeps it (in lower case).
bool accountExists(const QSqlDatabase &db, const QString &user, const QString &host, QString *error = nullptr);
// Accounts holding some right on `database` (either written form), by host, user.
QList<Account> companyGrantees(const QSqlDatabase &db, const QString &database, QString *error = nullptr);
// Every account of the server, by host, user.
QList<Account> serverAccounts(const QSqlDatabase &db, QString *error = nullptr);
// Distinct accounts holding some database-level right, by host, user.
QList<Account> allGrantees(const QSqlDatabase &db, QString *error = nullptr);
// The account this connection is logged in as (CURRENT_USER()).
Account currentAccount(const QSqlDatabase &db);

// `text` with every form of `secret` (as typed, as escaped into a literal)
// replaced by "***".
QString maskSecret(const QString &text, const QString &secret);

// "root" in any letter case (blanks around it ignored, as the server ignores
// trailing ones): the program gives the administrator's powers by that name,
// so no account of it is made or changed here, on any host.
bool isReservedName(const QString &user);
QString reservedNameText();

// Empty when the server's account table keeps `user` and `host` as given;
// otherwise the refusal in words, with the advice: that table keeps no
// character beyond U+FFFF (it would make "emo?" of "emo\U0001F600") and no
// blank at the end of a name (nor is one at its start ever meant).
QString unkeptNameText(const QString &user, const QString &host);

// The statements below run with NO_AUTO_CREATE_USER added to the session's
// sql_mode (restored afterwards), so that a GRANT never creates an account.
// On failure `error` receives the driver's text with any password masked.

// A new account; refused for an empty user, host or password, for a reserved
// name, for a name longer than the catalogue keeps, for a name some
// account already has on any host (the server would log the user in as the
// most specific of them, whatever the new password) and for a name the
// catalogue takes for another account's (catalogueLookalikes), and for a
// name the server cannot keep (unkeptNameText); an account made under
// another name than the one given goes again (keptAsGiven).
bool createAccount(const QSqlDatabase &db, const QString &user, const QString &host, const QString &password,
                   QString *error);
// After CREATE USER of user@host: true when the server holds the account
// under that name (the host in lower case, as the server keeps hosts).
// Otherwise what that statement made, and only that, is dropped, and false;
// `before` (serverAccounts() taken before it) names it in the refusal.
bool keptAsGiven(const QSqlDatabase &db, const QString &user, const QString &host, const QList<Account> &before,
                 QString *error);
// Refused for a reserved name.
bool setPassword(const QSqlDatabase &db, const QString &user, const QString &host, const QString &password,
                 QString *error);
bool dropAccount(const QSqlDatabase &db, const QString &user, const QString &host, QString *error);

// companyRights() on `database`; refused for a missing account or an invalid name.
bool grantCompany(const QSqlDatabase &db, const QString &user, const QString &host, const QString &database,
                  QString *error);
// Every right and the grant option on `database` (either may be absent).
bool revokeCompany(const QSqlDatabase &db, const QString &user, const QString &host, const QString &database,
                   QString *error);
// catalogueRights(); refused for a missing account.
bool grantCatalogue(const QSqlDatabase &db, const QString &user, const QString &host, QString *error);

// The per-user rows of the catalogue (users, quorlix_users, gest_users);
// existing rows stay as they are.
bool addCatalogueRows(const QSqlDatabase &db, const QString &user, QString *error);
// Removes that exact name's rows (never those of a name the tables' collation
// takes for it), but only when no account of that user name remains on any host.
bool removeCatalogueRows(const QSqlDatabase &db, const QString &user, QString *error);
// True when some account of that user name exists on any host.
bool userNameInUse(const QSqlDatabase &db, const QString &user, QString *error = nullptr);
// The accounts of that user name on every host, compared as the server
// compares names (exact case, trailing blanks ignored), by host.
QList<Account> accountsNamed(const QSqlDatabase &db, const QString &user, QString *error = nullptr);
// The names of the server's accounts that the catalogue's collation takes
// for `user` though the server keeps them apart ("ANA" for "ana", "stefan"
// for "ştefan"). Such a name would share the other's rows of every table keyed by
// user name (catalogue and companies alike).
QStringList catalogueLookalikes(const QSqlDatabase &db, const QString &user, QString *error = nullptr);
// The longest user name the catalogue's per-user rows keep; 0 when the
// catalogue cannot tell.
int catalogueUserNameLength(const QSqlDatabase &db);

// A right taken away stays with a session that is already open (the server
// keeps a session's rights on its current database until it changes
// database), and a deleted account's session goes on working: the sessions
// of that user name (on `database` only, when one is given) are ended, this
// one excepted, never those of the reserved name. Returns how many were
// ended, -1 on failure.
int endSessions(const QSqlDatabase &db, const QString &user, const QString &database, QString *error = nullptr);

// A list statement (columns Host, User) of the distinct grantees of
// information_schema.SCHEMA_PRIVILEGES by host, user; with `forDatabase`, of
// those on one database, bound twice (schemaForms(): first, last).
QString granteeListSql(bool forDatabase);

} // namespace QuorlixAccounts
