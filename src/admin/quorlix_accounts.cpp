/*
 * Manages the database server's accounts for the program. It creates accounts, changes passwords,
 * drops accounts, grants and revokes rights on a company database and on the `quorlix` catalogue,
 * adds and removes the user's catalogue rows, and ends a user's sessions. Accounts are read from
 * information_schema GRANTEE strings, parsed by splitGrantee and compared as the server compares
 * names: trailing blanks are ignored through serverName. Account statements go through
 * runAccountStatements, which holds NO_AUTO_CREATE_USER while running, stops at the first failure
 * and masks the password in error text. createAccount snapshots the account list before CREATE
 * USER and hands it to keptAsGiven, which undoes a creation the server stored under another name.
 */
#include "quorlix_accounts.h"

#include "quorlix_db.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace QuorlixAccounts {

namespace {

// Local tr so that message texts translate under the "QuorlixAccounts" context, since these are
// free functions with no QObject.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixAccounts", text); }

// Adds NO_AUTO_CREATE_USER to the session's sql_mode while alive.
class NoAutoCreateMode : public QuorlixDb::SqlModeFlag
{
public:
    explicit NoAutoCreateMode(const QSqlDatabase &db)
        : QuorlixDb::SqlModeFlag(db, QStringLiteral("NO_AUTO_CREATE_USER"))
    {
    }
};

// Runs account statements in order, stopping at the first failure; the
// statements are executed as text (never logged), errors masked.
bool runAccountStatements(const QSqlDatabase &db, const QStringList &statements, const QString &secret,
                          QString *error, const QStringList &ignoredCodes = {})
{
    // When the sql_mode flag cannot be set, no statement runs and the flag's own error is
    // returned.
    NoAutoCreateMode mode(db);
    if (!mode.ok()) {
        if (error)
            *error = mode.error();
        return false;
    }
    QSqlQuery q(db);
    for (const QString &sql : statements) {
        // A failing statement whose native error code is in ignoredCodes is skipped and the loop
        // goes on; revokeCompany uses this for "1141".
        if (q.exec(sql))
            continue;
        if (ignoredCodes.contains(q.lastError().nativeErrorCode()))
            continue;
        // The server may echo the statement, including a password literal, so the text goes
        // through maskSecret before reaching the caller.
        if (error)
            *error = maskSecret(q.lastError().text(), secret);
        return false;
    }
    return true;
}

bool checkAccountName(const QString &user, const QString &host, QString *error)
{
    if (user.isEmpty() || host.isEmpty()) {
        if (error)
            *error = tr("Numele utilizatorului si host-ul nu pot fi goale");
        return false;
    }
    return true;
}

// Returns true when it refuses, so callers write `|| refuseReserved(...)` to stop on a reserved
// name.
bool refuseReserved(const QString &user, QString *error)
{
    if (!isReservedName(user))
        return false;
    if (error)
        *error = reservedNameText();
    return true;
}

// Checks that both name parts are non-empty, then that the account exists. When the existence
// query itself failed, its error text is passed on instead of the "does not exist" message.
bool requireAccount(const QSqlDatabase &db, const QString &user, const QString &host, QString *error)
{
    if (!checkAccountName(user, host, error))
        return false;
    QString e;
    if (accountExists(db, user, host, &e))
        return true;
    if (error)
        *error = e.isEmpty() ? tr("Utilizatorul %1@%2 nu exista").arg(user, host) : e;
    return false;
}

// Builds one GRANT per Right and joins them with '\n'; callers split on '\n' again to run them one
// by one. An object of "*" stays bare so that it means every table, while any other object is
// quoted as an identifier.
QString privilegesTo(const QList<Right> &rights, const QString &database, const QString &account)
{
    QStringList out;
    for (const Right &r : rights)
        out << QStringLiteral("GRANT %1 ON %2.%3 TO %4")
                   .arg(r.privileges, database,
                        r.object == QLatin1String("*") ? r.object : QuorlixDb::quoteIdentifier(r.object), account);
    return out.join(QLatin1Char('\n'));
}

bool lessAccount(const Account &a, const Account &b)
{
    // Orders by host, then by user; granteesOf sorts with it.
    return a.host != b.host ? a.host < b.host : a.user < b.user;
}

// information_schema compares without regard to case or accents: a DISTINCT
// there would take 'ANA'@'%' for 'ana'@'%' and keep one of them.
const QLatin1String kByGrantee("GROUP BY CAST(GRANTEE AS BINARY)");

// Runs `sql` and parses column 0 as a GRANTEE. Rows that do not parse, and accounts already
// collected, are skipped; the result is then sorted. On a failed query the list is empty and
// *error holds the reason.
QList<Account> granteesOf(const QSqlDatabase &db, const QString &sql, const QVariantList &values, QString *error)
{
    QList<Account> out;
    QSqlQuery q(db);
    if (!QuorlixDb::exec(q, sql, values)) {
        if (error)
            *error = q.lastError().text();
        return out;
    }
    while (q.next()) {
        Account a;
        if (splitGrantee(q.value(0).toString(), &a) && !out.contains(a))
            out << a;
    }
    std::sort(out.begin(), out.end(), lessAccount);
    return out;
}

// The server compares user names with trailing blanks ignored.
QString serverName(QString user)
{
    // Only trailing spaces go: "ana  " becomes "ana", while " ana" keeps its leading blank.
    while (user.endsWith(QLatin1Char(' ')))
        user.chop(1);
    return user;
}

// The accounts of `accounts` with the user name `user` as the server compares it.
QList<Account> namedIn(const QList<Account> &accounts, const QString &user)
{
    // Every account whose user name matches `user` after trailing blanks are dropped on both
    // sides, whatever its host.
    QList<Account> out;
    const QString wanted = serverName(user);
    for (const Account &a : accounts)
        if (serverName(a.user) == wanted)
            out << a;
    return out;
}

} // namespace

const QList<Right> &companyRights()
{
    // Built once on first call. Each entry pairs the privileges with the object they cover ("*"
    // for all tables) and the reason they are needed.
    static const QList<Right> rights = {
        {QStringLiteral("SELECT, INSERT, UPDATE, DELETE"), QStringLiteral("*"),
         QStringLiteral("documents, postings and nomenclatures are read and written")},
        {QStringLiteral("CREATE TEMPORARY TABLES"), QStringLiteral("*"),
         QStringLiteral("processings and listings use temporary work tables")},
        {QStringLiteral("LOCK TABLES"), QStringLiteral("*"),
         QStringLiteral("numbering and exports lock the tables they read")},
        {QStringLiteral("CREATE, DROP, ALTER"), QStringLiteral("*"),
         QStringLiteral("the DBF loader builds its tables and swaps them in with RENAME TABLE")},
    };
    return rights;
}

const QList<Right> &catalogueRights()
{
    // Rights on the `quorlix` catalogue: read on everything, with writes limited to the named
    // per-user tables.
    static const QList<Right> rights = {
        {QStringLiteral("SELECT"), QStringLiteral("*"),
         QStringLiteral("companies, forms, listings and definitions are read at every start")},
        {QStringLiteral("INSERT, UPDATE"), QStringLiteral("users"), QStringLiteral("the user's own settings row")},
        {QStringLiteral("INSERT, UPDATE"), QStringLiteral("quorlix_users"),
         QStringLiteral("the user's working date")},
        {QStringLiteral("INSERT, UPDATE"), QStringLiteral("gest_users"),
         QStringLiteral("the user's stock working date")},
        {QStringLiteral("INSERT"), QStringLiteral("completer"), QStringLiteral("the completion history grows")},
        {QStringLiteral("INSERT, UPDATE, DELETE"), QStringLiteral("quorlix_curs_valutar"),
         QStringLiteral("exchange rates are kept by every user")},
    };
    return rights;
}

bool isReservedName(const QString &user)
{
    // Trimmed and case-insensitive, so " Root " and "ROOT" are both reserved.
    return user.trimmed().compare(QLatin1String("root"), Qt::CaseInsensitive) == 0;
}

QString reservedNameText()
{
    return tr("Numele \"root\" este rezervat administratorului: un cont cu acest nume (scris oricum, pe orice "
              "host) nu se creeaza si nu se modifica din program");
}

QString grantDatabase(const QString &database)
{
    // An unsafe name yields an empty string, which grantCompany treats as refused.
    if (!QuorlixDb::isSafeIdentifier(database))
        return QString();
    QString escaped = database;
    // In a GRANT database name '_' matches any character, so it is escaped to be taken literally:
    // "firma_1" becomes "firma\_1" before quoting.
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QuorlixDb::quoteAnyIdentifier(escaped);
}

QStringList schemaForms(const QString &database)
{
    // A grant may be stored under the plain or the escaped name. "firma_1" gives {"firma_1",
    // "firma\_1"}, while "abc" gives just {"abc"}, so first() and last() are then the same name.
    QString escaped = database;
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return escaped == database ? QStringList{database} : QStringList{database, escaped};
}

QString accountLiteral(const QSqlDatabase &db, const QString &user, const QString &host)
{
    // Both parts are quoted as string literals by the connection, joined by '@' as account clauses
    // expect.
    return QuorlixDb::literal(db, user) + QLatin1Char('@') + QuorlixDb::literal(db, host);
}

bool splitGrantee(const QString &grantee, Account *account)
{
    // 'user'@'host': the host holds no quote, so the last "'@'" splits.
    if (grantee.size() < 5 || !grantee.startsWith(QLatin1Char('\'')) || !grantee.endsWith(QLatin1Char('\'')))
        return false;
    // Example: "'ana'@'%'" (9 chars) has its last "'@'" at 4, giving user mid(1, 3) = "ana" and
    // host mid(7, 9 - 4 - 4) = "%". An "at" of 0 would leave no opening user quote, so it is
    // refused.
    const int at = grantee.lastIndexOf(QLatin1String("'@'"));
    if (at < 1)
        return false;
    account->user = grantee.mid(1, at - 1);
    account->host = grantee.mid(at + 3, grantee.size() - at - 4);
    return true;
}

bool accountExists(const QSqlDatabase &db, const QString &user, const QString &host, QString *error)
{
    // On a failed query *error gets the text and false is returned, so callers tell "absent" from
    // "unknown" by whether the error is empty.
    QSqlQuery q(db);
    // The user name compared byte for byte (the view's columns take "ANA" for
    // "ana"); the host as the server keeps every host, in lower case (folded
    // as its own account names are).
    if (!QuorlixDb::exec(q,
                         QStringLiteral("SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES "
                                        "WHERE CAST(GRANTEE AS BINARY) = CAST(CONCAT('''', ?, '''@''', "
                                        "LOWER(CONVERT(? USING utf8mb4) COLLATE utf8mb4_general_ci), '''') AS BINARY)"),
                         {user, host})
        || !q.next()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return q.value(0).toInt() > 0;
}

QList<Account> companyGrantees(const QSqlDatabase &db, const QString &database, QString *error)
{
    // Both spellings of the schema are bound, so grants made under either name are found.
    const QStringList forms = schemaForms(database);
    return granteesOf(db,
                      QStringLiteral("SELECT GRANTEE FROM information_schema.SCHEMA_PRIVILEGES "
                                     "WHERE TABLE_SCHEMA = ? OR TABLE_SCHEMA = ? ")
                          + kByGrantee,
                      {forms.first(), forms.last()}, error);
}

QList<Account> allGrantees(const QSqlDatabase &db, QString *error)
{
    // Every account holding any schema-level grant, on any database.
    return granteesOf(db, QStringLiteral("SELECT GRANTEE FROM information_schema.SCHEMA_PRIVILEGES ") + kByGrantee,
                      {}, error);
}

Account currentAccount(const QSqlDatabase &db)
{
    // The result stays empty when the query fails.
    Account a;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT CURRENT_USER()")) && q.next()) {
        const QString s = q.value(0).toString();
        // CURRENT_USER() gives user@host unquoted; splitting at the last '@' keeps an '@' inside
        // the user name with the user.
        const int at = s.lastIndexOf(QLatin1Char('@'));
        a.user = s.left(at);
        a.host = s.mid(at + 1);
    }
    return a;
}

QString maskSecret(const QString &text, const QString &secret)
{
    // With no secret there is nothing to hide, and the text comes back unchanged.
    if (secret.isEmpty())
        return text;
    QString out = text;
    // Three spellings of the secret: raw, escaped as a literal by escapeLiteralText, and with
    // quotes doubled. Each one that appears in the text becomes "***".
    QStringList forms = {secret, QuorlixDb::escapeLiteralText(secret)};
    QString doubled = secret;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    forms << doubled;
    // Longest first, so a form containing another is masked whole.
    std::sort(forms.begin(), forms.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &f : forms)
        out.replace(f, QLatin1String("***"));
    return out;
}

// Returns an empty string when the name can be kept, otherwise the first problem found: a blank at
// either end of the user, then of the host, then characters the server cannot store in the user,
// then in the host.
QString unkeptNameText(const QString &user, const QString &host)
{
    // The server's account table drops a trailing blank when it reloads its
    // accounts, and a blank at either end is never typed on purpose at login.
    const auto blankEnd = [](const QString &name) {
        return name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '));
    };
    if (blankEnd(user))
        return tr("Numele utilizatorului \"%1\" incepe sau se termina cu un spatiu: serverul nu pastreaza numele "
                  "asa si conectarea cu el ar esua. Scrieti numele fara spatii la inceput si la sfarsit.")
            .arg(user);
    if (blankEnd(host))
        return tr("Host-ul \"%1\" incepe sau se termina cu un spatiu: serverul nu pastreaza host-ul asa si "
                  "conectarea de pe el ar esua. Scrieti host-ul fara spatii la inceput si la sfarsit.")
            .arg(host);
    const auto beyond = [](const QString &name) {
        QString found;
        QString rest;
        // toUcs4 yields whole code points, so a surrogate pair counts as one character above
        // U+FFFF and lands in `found` intact.
        for (const char32_t c : name.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            (c > 0xFFFF ? found : rest) += one;
        }
        return std::pair<QString, QString>(found, rest);
    };
    const auto [userChars, userRest] = beyond(user);
    // For example, "ana" followed by one character above U+FFFF reports that character and
    // suggests "ana". When the rest is only blanks, general advice is given instead.
    if (!userChars.isEmpty())
        return userRest.trimmed().isEmpty()
            ? tr("Numele utilizatorului %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2): "
                 "contul s-ar face sub alt nume. Scrieti numele doar cu litere, cifre si semne obisnuite.")
                  .arg(user, userChars)
            : tr("Numele utilizatorului %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2): "
                 "contul s-ar face sub alt nume. Scrieti numele fara ele, de exemplu %3.")
                  .arg(user, userChars, userRest);
    const auto [hostChars, hostRest] = beyond(host);
    if (!hostChars.isEmpty())
        return tr("Host-ul %1 are caractere pe care serverul nu le poate pastra in conturile sale (%2). Scrieti "
                  "host-ul fara ele.")
            .arg(host, hostChars);
    return QString();
}

bool createAccount(const QSqlDatabase &db, const QString &user, const QString &host, const QString &password,
                   QString *error)
{
    // The checks run cheapest first; the server is queried only after the name and password pass.
    if (!checkAccountName(user, host, error) || refuseReserved(user, error))
        return false;
    const QString unkept = unkeptNameText(user, host);
    if (!unkept.isEmpty()) {
        if (error)
            *error = unkept;
        return false;
    }
    if (password.isEmpty()) {
        if (error)
            *error = tr("Parola nu poate fi goala");
        return false;
    }
    // The shortest username column among the catalogue tables. A result of 0 (query failed or
    // column absent) skips the length check.
    const int longest = catalogueUserNameLength(db);
    if (longest > 0 && user.size() > longest) {
        if (error)
            *error = tr("Numele utilizatorului poate avea cel mult %1 caractere (cat pastreaza catalogul)")
                         .arg(longest);
        return false;
    }
    QString e;
    // `before` is kept for keptAsGiven to tell which account the CREATE USER added.
    const QList<Account> before = serverAccounts(db, &e);
    const QList<Account> named = namedIn(before, user);
    if (!e.isEmpty()) {
        if (error)
            *error = e;
        return false;
    }
    // The same user and host already exists. A different host with the same name is refused
    // further down with its own message.
    if (!named.isEmpty() && accountExists(db, user, host, &e)) {
        if (error)
            *error = tr("Utilizatorul %1@%2 exista deja").arg(user, host);
        return false;
    }
    // The catalogue's collation may take another server name for this one (case or accents), which
    // would share that user's catalogue rows.
    const QStringList alike = catalogueLookalikes(db, user, &e);
    if (!e.isEmpty() || !alike.isEmpty()) {
        if (error)
            *error = !e.isEmpty()
                ? e
                : tr("Numele %1 nu se poate folosi: programul il ia drept numele existent %2 (nu deosebeste "
                     "literele mari de cele mici, nici literele cu diacritice de cele fara). Un cont nou cu acest "
                     "nume ar lucra pe datele lui %2. Alegeti un nume care difera si prin alte litere.")
                      .arg(user, alike.join(QStringLiteral(", ")));
        return false;
    }
    // Any other account whose name matches after trailing blanks are dropped blocks creation: only
    // one account per name is allowed.
    if (!named.isEmpty()) {
        QStringList accounts;
        for (const Account &a : named)
            accounts << a.user + QLatin1Char('@') + a.host;
        if (error)
            *error = tr("Numele %1 este deja folosit pe server de: %2. Un al doilea cont cu acelasi nume nu se "
                        "creeaza: serverul ar alege la conectare unul dintre ele, oricare ar fi parola.")
                         .arg(user, accounts.join(QStringLiteral(", ")));
        return false;
    }
    if (!runAccountStatements(db,
                              {QStringLiteral("CREATE USER ") + accountLiteral(db, user, host)
                               + QStringLiteral(" IDENTIFIED BY ") + QuorlixDb::literal(db, password)},
                              password, error))
        return false;
    // CREATE USER succeeded; now confirm the server stored exactly this name.
    return keptAsGiven(db, user, host, before, error);
}

bool keptAsGiven(const QSqlDatabase &db, const QString &user, const QString &host, const QList<Account> &before,
                 QString *error)
{
    // When the check itself fails, the steps after it find the account.
    QString e;
    // True when the exact account is found, or when the lookup failed, which leaves the account
    // alone.
    if (accountExists(db, user, host, &e) || !e.isEmpty())
        return true;
    // The server reads the name given to DROP USER as it read it for CREATE
    // USER, so this drops what that statement made and nothing else: an
    // account someone else made meanwhile has another name. The accounts
    // that are gone afterwards name it.
    const QList<Account> appeared = serverAccounts(db, &e);
    QString dropError;
    // The drop error is kept apart so it can be reported, and the masked-secret path is not needed
    // since no password appears.
    const bool dropped = runAccountStatements(db, {QStringLiteral("DROP USER ") + accountLiteral(db, user, host)},
                                              QString(), &dropError);
    const QList<Account> after = serverAccounts(db, &e);
    QStringList made;
    // An account present after creation, absent before it and gone after the drop is the one that
    // was made; it is named in the message.
    for (const Account &a : appeared)
        if (!before.contains(a) && !after.contains(a))
            made << a.user + QLatin1Char('@') + a.host;
    if (error)
        *error = dropped
            ? tr("Serverul nu a pastrat numele %1@%2 asa cum a fost scris; contul facut de el (%3) a fost sters.")
                  .arg(user, host, made.join(QStringLiteral(", ")))
            : tr("Serverul nu a pastrat numele %1@%2 asa cum a fost scris, iar contul facut de el nu a putut fi "
                 "sters: %3")
                  .arg(user, host, dropError);
    return false;
}

bool setPassword(const QSqlDatabase &db, const QString &user, const QString &host, const QString &password,
                 QString *error)
{
    // An empty password is refused first, and the reserved name and existence checks follow.
    if (password.isEmpty()) {
        if (error)
            *error = tr("Parola nu poate fi goala");
        return false;
    }
    if (refuseReserved(user, error) || !requireAccount(db, user, host, error))
        return false;
    return runAccountStatements(db,
                                {QStringLiteral("ALTER USER ") + accountLiteral(db, user, host)
                                 + QStringLiteral(" IDENTIFIED BY ") + QuorlixDb::literal(db, password)},
                                password, error);
}

bool dropAccount(const QSqlDatabase &db, const QString &user, const QString &host, QString *error)
{
    // The account must exist under this exact name; the DROP USER carries no password, so nothing
    // is masked.
    if (!requireAccount(db, user, host, error))
        return false;
    return runAccountStatements(db, {QStringLiteral("DROP USER ") + accountLiteral(db, user, host)}, QString(),
                                error);
}

bool grantCompany(const QSqlDatabase &db, const QString &user, const QString &host, const QString &database,
                  QString *error)
{
    const QString target = grantDatabase(database);
    // Needs both a safe identifier (checked inside grantDatabase) and a valid database name.
    if (target.isEmpty() || !QuorlixDb::isValidDatabaseName(database)) {
        if (error)
            *error = tr("Nume de baza de date nepermis: %1").arg(database);
        return false;
    }
    if (!requireAccount(db, user, host, error))
        return false;
    // Each GRANT runs as its own statement. A failure stops the run, and the grants already given
    // stay in place.
    return runAccountStatements(
        db, privilegesTo(companyRights(), target, accountLiteral(db, user, host)).split(QLatin1Char('\n')),
        QString(), error);
}

bool revokeCompany(const QSqlDatabase &db, const QString &user, const QString &host, const QString &database,
                   QString *error)
{
    if (!QuorlixDb::isSafeIdentifier(database)) {
        if (error)
            *error = tr("Nume de baza de date nepermis: %1").arg(database);
        return false;
    }
    if (!requireAccount(db, user, host, error))
        return false;
    const QString account = accountLiteral(db, user, host);
    QStringList statements;
    // A right may have been given in either form of the name.
    for (const QString &form : schemaForms(database))
        statements << QStringLiteral("REVOKE ALL PRIVILEGES ON %1.* FROM %2")
                          .arg(QuorlixDb::quoteAnyIdentifier(form), account)
                   << QStringLiteral("REVOKE GRANT OPTION ON %1.* FROM %2")
                          .arg(QuorlixDb::quoteAnyIdentifier(form), account);
    // 1141: there is no such grant.
    return runAccountStatements(db, statements, QString(), error, {QStringLiteral("1141")});
}

bool grantCatalogue(const QSqlDatabase &db, const QString &user, const QString &host, QString *error)
{
    if (!requireAccount(db, user, host, error))
        return false;
    // Rights go on `quorlix` with each Right's object.
    return runAccountStatements(
        db,
        privilegesTo(catalogueRights(), QStringLiteral("`quorlix`"), accountLiteral(db, user, host))
            .split(QLatin1Char('\n')),
        QString(), error);
}

bool addCatalogueRows(const QSqlDatabase &db, const QString &user, QString *error)
{
    QSqlQuery q(db);
    // INSERT IGNORE keeps rows already present; the two dated tables start the working date at
    // today.
    const QStringList statements = {
        QStringLiteral("INSERT IGNORE INTO quorlix.users (username) VALUES (?)"),
        QStringLiteral("INSERT IGNORE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, CURRENT_DATE())"),
        QStringLiteral("INSERT IGNORE INTO quorlix.gest_users (username, data_curenta) VALUES (?, CURRENT_DATE())")};
    // Stops at the first failing insert, and earlier rows stay.
    for (const QString &sql : statements)
        if (!QuorlixDb::exec(q, sql, {user})) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    return true;
}

QList<Account> serverAccounts(const QSqlDatabase &db, QString *error)
{
    // Every account has at least one row in USER_PRIVILEGES.
    return granteesOf(db, QStringLiteral("SELECT GRANTEE FROM information_schema.USER_PRIVILEGES ") + kByGrantee, {},
                      error);
}

QList<Account> accountsNamed(const QSqlDatabase &db, const QString &user, QString *error)
{
    // Server accounts whose user name matches `user` as the server compares names. When listing
    // fails, the list is empty and *error is set.
    return namedIn(serverAccounts(db, error), user);
}

bool userNameInUse(const QSqlDatabase &db, const QString &user, QString *error)
{
    QString e;
    const bool named = !accountsNamed(db, user, &e).isEmpty();
    if (!e.isEmpty()) {
        if (error)
            *error = e;
        // When the lookup fails, true is returned with the error, so removeCatalogueRows deletes
        // nothing.
        return true; // unknown: keep the rows
    }
    return named;
}

QStringList catalogueLookalikes(const QSqlDatabase &db, const QString &user, QString *error)
{
    QStringList names;
    const auto fail = [&](const QSqlQuery &q) {
        if (error)
            *error = q.lastError().text();
        return QStringList();
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT CHARACTER_SET_NAME, COLLATION_NAME FROM information_schema.COLUMNS "
                               "WHERE TABLE_SCHEMA = 'quorlix' AND TABLE_NAME = 'users' AND COLUMN_NAME = 'username'")))
        return fail(q);
    // No such column, or a charset or collation name that fails the identifier check, gives an
    // empty list with no error, and createAccount then goes ahead.
    if (!q.next() || !QuorlixDb::isSafeIdentifier(q.value(0).toString())
        || !QuorlixDb::isSafeIdentifier(q.value(1).toString()))
        return names;
    // Both values are converted to the column's charset and the left side takes its collation, so
    // the result is 1 when the catalogue would treat them as one name, for example "ANA" and "ana"
    // under a case-insensitive collation.
    const QString compare = QStringLiteral("SELECT CONVERT(? USING %1) COLLATE %2 = CONVERT(? USING %1)")
                                .arg(q.value(0).toString(), q.value(1).toString());
    // Each account of the server, compared in the catalogue's collation; a
    // catalogue row left by an account deleted long ago is nobody's and
    // refuses nothing.
    QString e;
    const QList<Account> accounts = serverAccounts(db, &e);
    if (!e.isEmpty()) {
        if (error)
            *error = e;
        return QStringList();
    }
    for (const Account &a : accounts) {
        // Same-name accounts are left to createAccount's own check, and names already found are
        // not asked again.
        if (serverName(a.user) == serverName(user) || names.contains(a.user))
            continue;
        // Any failed comparison aborts the whole check with its error.
        if (!QuorlixDb::exec(q, compare, {a.user, user}) || !q.next())
            return fail(q);
        if (q.value(0).toInt() == 1)
            names << a.user;
    }
    return names;
}

int catalogueUserNameLength(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    // MIN over the three tables gives the tightest limit; NULL or a failed query yields 0.
    if (!q.exec(QStringLiteral("SELECT MIN(CHARACTER_MAXIMUM_LENGTH) FROM information_schema.COLUMNS "
                               "WHERE TABLE_SCHEMA = 'quorlix' AND COLUMN_NAME = 'username' "
                               "AND TABLE_NAME IN ('users', 'quorlix_users', 'gest_users')"))
        || !q.next())
        return 0;
    return q.value(0).toInt();
}

int endSessions(const QSqlDatabase &db, const QString &user, const QString &database, QString *error)
{
    // The reserved name returns 0 without ending anything.
    if (isReservedName(user))
        return 0;
    QSqlQuery q(db);
    // The own connection and server daemons are left out; rows are matched in C++ below.
    if (!q.exec(QStringLiteral("SELECT ID, USER, DB FROM information_schema.PROCESSLIST "
                               "WHERE ID <> CONNECTION_ID() AND COMMAND <> 'Daemon' ORDER BY ID"))) {
        if (error)
            *error = q.lastError().text();
        return -1;
    }
    // Compared here: the view's columns compare without regard to case.
    QList<qulonglong> ids;
    const QString wanted = serverName(user);
    while (q.next())
        if (serverName(q.value(1).toString()) == wanted
            && (database.isEmpty() || q.value(2).toString() == database))
            ids << q.value(0).toULongLong();
    int ended = 0;
    for (const qulonglong id : std::as_const(ids)) {
        // Each successful KILL is counted. Error 1094 means the session ended meanwhile: it is
        // neither counted nor a failure. Any other error returns -1, and earlier kills stay done.
        if (q.exec(QStringLiteral("KILL CONNECTION %1").arg(id)))
            ++ended;
        else if (q.lastError().nativeErrorCode() != QLatin1String("1094")) { // 1094: ended meanwhile
            if (error)
                *error = q.lastError().text();
            return -1;
        }
    }
    return ended;
}

bool removeCatalogueRows(const QSqlDatabase &db, const QString &user, QString *error)
{
    QString e;
    // Rows stay while any account still uses the name: true with no error when it is in use, false
    // with the lookup's error when the check failed.
    if (userNameInUse(db, user, &e)) {
        if (error)
            *error = e;
        return e.isEmpty();
    }
    QSqlQuery q(db);
    // The tables' collation takes "stefan" for "ştefan": only this name's
    // rows go, compared as the server compares names.
    for (const char *table : {"users", "quorlix_users", "gest_users"})
        if (!QuorlixDb::exec(q,
                             QStringLiteral("DELETE FROM quorlix.%1 WHERE username = ? "
                                            "AND username COLLATE utf8mb4_bin = ?")
                                 .arg(QLatin1String(table)),
                             {user, user})) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    return true;
}

// The SQL yields Host and User columns per grantee. With forDatabase it expects two bound schema
// names, as from schemaForms.
QString granteeListSql(bool forDatabase)
{
    // GRANTEE is 'user'@'host' and a host holds no quote: the host is what
    // follows the last "'@'", the user what stands between.
    return QStringLiteral(
               "SELECT TRIM(TRAILING '\\'' FROM SUBSTRING_INDEX(GRANTEE, '\\'@\\'', -1)) AS Host, "
               "SUBSTRING(GRANTEE, 2, CHAR_LENGTH(GRANTEE) - CHAR_LENGTH(SUBSTRING_INDEX(GRANTEE, '\\'@\\'', -1)) "
               "- 4) AS User FROM information_schema.SCHEMA_PRIVILEGES ")
           + (forDatabase ? QStringLiteral("WHERE TABLE_SCHEMA = ? OR TABLE_SCHEMA = ? ") : QString()) + kByGrantee
           + QStringLiteral(" ORDER BY Host, User");
}

} // namespace QuorlixAccounts
