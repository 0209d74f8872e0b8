// Database sessions, bound statements, identifiers and exact decimals.
// Every connection the program opens goes through setupSession() after open().
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QWidget;

namespace QuorlixDb {

// utf8mb4, the lenient sql_mode the scripts assume, exact DECIMAL text, and
// one statement per query text: the driver connects with multi-statements on,
// so a quoting slip could otherwise append a statement of its own. Every
// statement text the program runs (script sections included) is one statement.
bool setupSession(QSqlDatabase &db, QString *error = nullptr);

// Adds connection `connectionName` (driver QMYSQL) on `databaseName`, opens it
// and sets the session up. On failure the connection stays added but closed and
// `error` holds the driver's text.
QSqlDatabase open(const QString &connectionName, const QString &databaseName, const QString &host, int port,
                  const QString &user, const QString &password, QString *error = nullptr);
// The same with the login held in the application globals.
QSqlDatabase openWithLogin(const QString &connectionName, const QString &databaseName, QString *error = nullptr);

// The one company connection (named g_currentDatabase).
QSqlDatabase company();

// prepare + bind (positional "?" or named ":x" through a map) + exec.
bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
bool exec(QSqlQuery &query, const QString &sql, const QVariantMap &named);

// The codes of a connection the server no longer knows (a restart, a crash,
// a timeout, a killed session).
bool isConnectionLost(const QSqlError &error);

// Adds one flag to the session's sql_mode while alive and restores the mode
// it found. ok() false (error() the driver's text) when the mode could not be set.
class SqlModeFlag
{
public:
    SqlModeFlag(const QSqlDatabase &db, const QString &flag);
    ~SqlModeFlag();
    SqlModeFlag(const SqlModeFlag &) = delete;
    SqlModeFlag &operator=(const SqlModeFlag &) = delete;
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_old;
    bool m_ok = false;
    QString m_error;
};

// An editor's writes while alive: a value its column cannot hold as typed (too
// long, out of range, not a number) is refused by the server instead of cut
// or clamped. Scripts and imports keep the lenient session mode.
class StrictWrites : public SqlModeFlag
{
public:
    explicit StrictWrites(const QSqlDatabase &db) : SqlModeFlag(db, QStringLiteral("STRICT_ALL_TABLES")) {}
};

// A column as the schema declares it (information_schema.COLUMNS).
struct ColumnType {
    QString dataType;    // "varchar", "decimal", "int", "date", ... (lower case)
    qint64 length = -1;  // characters of a text column
    int precision = -1;  // digits of a number column
    int scale = -1;      // decimals of a number column
    bool nullable = true;
    bool isText() const { return dataType.contains(QLatin1String("char")) || dataType.contains(QLatin1String("text")); }
    bool isInteger() const { return dataType.endsWith(QLatin1String("int")); }
    bool isDecimal() const { return dataType == QLatin1String("decimal"); }
};
// The columns of `table` in the connection's database, by lower-case name;
// empty when the table is unknown or the statement fails.
QHash<QString, ColumnType> columnTypes(const QSqlDatabase &db, const QString &table);

// The "Eroare" box with the driver's text, optionally followed by more text;
// a value its column refused is told in plain words (QuorlixRecord::valueRefusal).
void reportError(const QSqlError &error, QWidget *parent = nullptr, const QString &title = QString(),
                 const QString &append = QString());
// exec() that reports a failure through reportError().
bool execReport(QSqlQuery &query, const QString &sql, const QVariantList &values = {}, QWidget *parent = nullptr,
                const QString &title = QString());

// Identifiers that come from data: letters, digits and underscore, 1..maxLength.
bool isSafeIdentifier(const QString &name, int maxLength = 64);
// A company database name: a safe identifier that is no system or catalogue schema.
bool isValidDatabaseName(const QString &name);
// The one way a name goes into a statement. quoteIdentifier: a safe identifier
// (above) backtick-quoted, or an empty string when the name is not safe.
// quoteAnyIdentifier: a name the server already holds or the program composes
// around a checked one (a table found in a database, a work table "d_x$load"),
// backtick-quoted with every backtick inside doubled, so that nothing in it
// can end the name; an empty string for a name no identifier can be (empty,
// over 64 characters, a NUL, a trailing blank).
QString quoteIdentifier(const QString &name, int maxLength = 64);
QString quoteAnyIdentifier(const QString &name);
// "_" + g_locale, the suffix of the catalogue's caption columns in the current
// language; empty when no language is set or its code is not a plain identifier.
QString localeSuffix();

// A value as an SQL literal escaped by the connection's driver, for the few
// places that must hand over a complete statement text.
QString literal(const QSqlDatabase &db, const QVariant &value);
// A bound statement as the user sees it in an error text: each "?" replaced by
// the next value as a literal.
QString shownStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &values);
// Escapes text for use inside a quoted SQL literal ('...'), MySQL rules.
QString escapeLiteralText(const QString &text);

// Exact decimal text for SQL (never exponent notation): 2 places for amounts, 3 for quantities.
QString decimalText(double value, int places);

// A transaction on one connection: rolled back on destruction unless committed.
// Opened while another is open on the same connection, it is a savepoint inside
// that one (MySQL would otherwise commit the outer work at the inner start).
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool isActive() const { return m_active; }
    bool commit();
    void rollback();
    QSqlError lastError() const { return m_error; }

private:
    bool finish(bool commit);

    QSqlDatabase m_db;
    bool m_active = false;
    int m_depth = 0; // 0: the real transaction; n > 0: savepoint n inside it
    QSqlError m_error;
};

} // namespace QuorlixDb
