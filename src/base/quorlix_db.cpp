#include "quorlix_db.h"
#include "quorlix_update_mark.h"

#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>

#include <mysql.h>

namespace QuorlixDb {

namespace {
// Qt's MySQL driver opens with CLIENT_MULTI_STATEMENTS and has no option
// against it; the client library switches the session back. Another driver
// (the Firebird one) is left as it is; a MySQL connection whose handle cannot
// be reached is refused rather than left with them on.
bool multiStatementsOff(const QSqlDatabase &db, QString *error)
{
    if (db.driverName() != QLatin1String("QMYSQL"))
        return true;
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver declares the type as MYSQL*; the meta-type system keeps the
    // name of the structure behind the typedef.
    const bool known = handle.isValid()
                       && (qstrcmp(handle.typeName(), "st_mysql*") == 0 || qstrcmp(handle.typeName(), "MYSQL*") == 0);
    MYSQL *mysql = known ? *static_cast<MYSQL *const *>(handle.constData()) : nullptr;
    if (mysql && mysql_set_server_option(mysql, MYSQL_OPTION_MULTI_STATEMENTS_OFF) == 0)
        return true;
    if (error)
        *error = mysql ? QString::fromUtf8(mysql_error(mysql))
                       : QStringLiteral("The MySQL driver gives no connection handle (%1)")
                             .arg(QString::fromLatin1(handle.typeName()));
    return false;
}
} // namespace

bool setupSession(QSqlDatabase &db, QString *error)
{
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!multiStatementsOff(db, error))
        return false;
    QSqlQuery q(db);
    for (const char *sql : {"SET NAMES utf8mb4 COLLATE utf8mb4_unicode_ci",
                            "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'"}) {
        if (!q.exec(QString::fromLatin1(sql))) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

QSqlDatabase open(const QString &connectionName, const QString &databaseName, const QString &host, int port,
                  const QString &user, const QString &password, QString *error)
{
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
    db.setDatabaseName(databaseName);
    db.setHostName(host);
    // A reused connection must not keep the port of its last login.
    db.setPort(port > 0 ? port : -1);
    db.setUserName(user);
    db.setPassword(password);
    if (!db.open()) {
        if (error)
            *error = db.lastError().text();
        return db;
    }
    QString setupError;
    if (!setupSession(db, &setupError)) {
        db.close();
        if (error)
            *error = setupError;
        return db;
    }
    // Asked after the session exists: an update that marks the company next
    // sees this session among those using it.
    if (companyBeingUpdated(db, databaseName, &setupError)) {
        db.close();
        if (error)
            *error = setupError;
    }
    return db;
}

QSqlDatabase openWithLogin(const QString &connectionName, const QString &databaseName, QString *error)
{
    return open(connectionName, databaseName, g_host, g_port, g_userName, g_password, error);
}

namespace {
// Open transactions per connection name (the GUI thread only).
QHash<QString, int> &openTransactions()
{
    static QHash<QString, int> open;
    return open;
}
} // namespace

bool isConnectionLost(const QSqlError &error)
{
    // 1927: the server ended the session (KILL CONNECTION, a shutdown).
    static const QStringList codes = {QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                      QStringLiteral("1927")};
    return codes.contains(error.nativeErrorCode());
}

QSqlDatabase company()
{
    QSqlDatabase db = QSqlDatabase::database(g_currentDatabase, false);
    // After a server restart the connection is open on this side only: it is
    // opened again before the next statement. Not inside a transaction, whose
    // work went with the old connection and must fail as a whole. A server
    // restart takes far longer than a quarter of a second, so one check in
    // that time is enough: the many calls of one action cost one round trip.
    static QHash<QString, QElapsedTimer> lastCheck;
    QElapsedTimer &checked = lastCheck[db.connectionName()];
    if (db.isValid() && db.isOpen() && openTransactions().value(db.connectionName()) == 0
        && (!checked.isValid() || checked.hasExpired(250))) {
        checked.start();
        QSqlQuery ping(db);
        if (!ping.exec(QStringLiteral("DO 1")) && isConnectionLost(ping.lastError())) {
            ping.finish();
            db.close();
        }
    }
    // A closed connection is opened again here rather than by Qt, so that it
    // gets the session settings like every other open.
    if (db.isValid() && !db.isOpen() && db.open()
        && (!setupSession(db) || companyBeingUpdated(db, db.databaseName())))
        db.close();
    return db;
}

namespace {
// The session id that marks `database`; null when none (or no catalogue can tell).
QVariant updateMark(const QSqlDatabase &db, const QString &database)
{
    if (!isValidDatabaseName(database))
        return QVariant();
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("SELECT update_session FROM quorlix.companies WHERE company_directory = ? "
                                "AND update_session IS NOT NULL"),
              {database})
        || !q.next())
        return QVariant();
    return q.value(0);
}
} // namespace

bool companyBeingUpdated(const QSqlDatabase &db, const QString &database, QString *text)
{
    if (updateMark(db, database).isNull())
        return false;
    if (text)
        *text = QCoreApplication::translate("QuorlixDb",
                                            "Firma %1 este in curs de actualizare de catre administrator: nu se "
                                            "poate lucra in ea pana la sfarsitul actualizarii.\n\n"
                                            "Daca nu mai ruleaza nicio actualizare (programul s-a oprit in timpul "
                                            "ei), semnul ramas se sterge cand administratorul (root) intra in "
                                            "firma; apoi el porneste din nou \"Update the selected database\" din "
                                            "Config > Manage databases. Se poate sterge si pe server:\n%2")
                    .arg(database, clearUpdateMarkStatement(database));
    return true;
}

bool clearStaleUpdateMark(const QSqlDatabase &db, const QString &database, QString *text)
{
    const QVariant mark = updateMark(db, database);
    if (mark.isNull())
        return false;
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"), {mark})
        || !q.next() || q.value(0).toInt() != 0)
        return false;
    if (!exec(q, QStringLiteral("UPDATE quorlix.companies SET update_session = NULL "
                                "WHERE company_directory = ? AND update_session = ?"),
              {database, mark})
        || q.numRowsAffected() != 1)
        return false;
    if (text)
        *text = QCoreApplication::translate("QuorlixDb",
                                            "Firma %1 purta semnul unei actualizari care nu mai ruleaza (programul "
                                            "s-a oprit in timpul ei). Semnul a fost sters; baza de date este cea "
                                            "de dinaintea actualizarii sau cea actualizata, intreaga. Porniti din "
                                            "nou actualizarea din Config > Manage databases.")
                    .arg(database);
    return true;
}

QString clearUpdateMarkStatement(const QString &database)
{
    return QStringLiteral("UPDATE quorlix.companies SET update_session = NULL WHERE company_directory = '%1';")
        .arg(database);
}

bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant &v : values)
        query.addBindValue(v);
    return query.exec();
}

bool exec(QSqlQuery &query, const QString &sql, const QVariantMap &named)
{
    if (!query.prepare(sql))
        return false;
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        query.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    return query.exec();
}

SqlModeFlag::SqlModeFlag(const QSqlDatabase &db, const QString &flag)
    : m_db(db)
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) || !q.next()) {
        m_error = q.lastError().text();
        return;
    }
    m_old = q.value(0).toString();
    m_ok = exec(q, QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), ?)"), {flag});
    if (!m_ok)
        m_error = q.lastError().text();
}

SqlModeFlag::~SqlModeFlag()
{
    if (!m_ok)
        return;
    QSqlQuery q(m_db);
    exec(q, QStringLiteral("SET SESSION sql_mode = ?"), {m_old});
}

QHash<QString, ColumnType> columnTypes(const QSqlDatabase &db, const QString &table)
{
    QHash<QString, ColumnType> types;
    // "quorlix.table" names a catalogue table, a bare name one of the company
    // (an empty text, bound as text: a null QString would be bound as NULL).
    const QString schema =
        table.contains(QLatin1Char('.')) ? table.section(QLatin1Char('.'), 0, 0) : QStringLiteral("");
    const QString name = table.section(QLatin1Char('.'), -1);
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, "
                                "NUMERIC_SCALE, IS_NULLABLE FROM information_schema.COLUMNS "
                                "WHERE TABLE_SCHEMA=IF(?='', DATABASE(), ?) AND TABLE_NAME=?"),
              {schema, schema, name}))
        return types;
    while (q.next()) {
        ColumnType t;
        t.dataType = q.value(1).toString().toLower();
        t.length = q.value(2).isNull() ? -1 : q.value(2).toLongLong();
        t.precision = q.value(3).isNull() ? -1 : q.value(3).toInt();
        t.scale = q.value(4).isNull() ? -1 : q.value(4).toInt();
        t.nullable = q.value(5).toString() == QLatin1String("YES");
        types.insert(q.value(0).toString().toLower(), t);
    }
    return types;
}

void reportError(const QSqlError &error, QWidget *parent, const QString &title, const QString &append)
{
    const QString t = title.isEmpty() ? QCoreApplication::translate("QuorlixDb", "Eroare") : title;
    const QString plain = QuorlixRecord::valueRefusal(error, company());
    QuorlixMessage::critical(parent, t, plain.isEmpty() ? error.text() + append : plain);
}

bool execReport(QSqlQuery &query, const QString &sql, const QVariantList &values, QWidget *parent,
                const QString &title)
{
    if (exec(query, sql, values))
        return true;
    reportError(query.lastError(), parent, title);
    return false;
}

bool isSafeIdentifier(const QString &name, int maxLength)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]+$"));
    return !name.isEmpty() && name.size() <= maxLength && re.match(name).hasMatch();
}

bool isValidDatabaseName(const QString &name)
{
    static const QStringList reserved = {QStringLiteral("mysql"), QStringLiteral("information_schema"),
                                         QStringLiteral("performance_schema"), QStringLiteral("sys"),
                                         QStringLiteral("quorlix"), QStringLiteral("test")};
    return isSafeIdentifier(name, 64) && !reserved.contains(name.toLower());
}

QString localeSuffix()
{
    if (g_locale.isEmpty() || !isSafeIdentifier(g_locale, 10))
        return QString();
    return QLatin1Char('_') + g_locale;
}

QString quoteAnyIdentifier(const QString &name)
{
    if (name.isEmpty() || name.size() > 64 || name.contains(QChar(0)) || name.endsWith(QLatin1Char(' ')))
        return QString();
    QString doubled = name;
    doubled.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + doubled + QLatin1Char('`');
}

QString quoteIdentifier(const QString &name, int maxLength)
{
    if (!isSafeIdentifier(name, maxLength))
        return QString();
    return quoteAnyIdentifier(name);
}

QString shownStatement(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QString out;
    int next = 0;
    for (const QChar c : sql) {
        if (c == QLatin1Char('?') && next < values.size())
            out += literal(db, values.at(next++));
        else
            out += c;
    }
    return out;
}

QString literal(const QSqlDatabase &db, const QVariant &value)
{
    QSqlField field(QStringLiteral("v"), value.metaType());
    field.setValue(value);
    // An invalid connection's stand-in driver only doubles quotes and leaves
    // backslashes as they are, which MySQL reads as escapes.
    if (db.isValid() && db.driver())
        return db.driver()->formatValue(field);
    if (value.isNull())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + escapeLiteralText(value.toString()) + QLatin1Char('\'');
}

QString escapeLiteralText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\0': out += QLatin1String("\\0"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case 26: out += QLatin1String("\\Z"); break;
        default: out += c;
        }
    }
    return out;
}

QString decimalText(double value, int places)
{
    QString s = QString::number(value, 'f', places);
    if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) == s.size() - (places > 0 ? 2 : 1))
        s.remove(0, 1); // "-0.00" -> "0.00"
    return s;
}

namespace {
QString savepointName(int depth) { return QStringLiteral("quorlix_sp%1").arg(depth); }
} // namespace

Transaction::Transaction(QSqlDatabase db)
    : m_db(db)
{
    int &open = openTransactions()[m_db.connectionName()];
    m_depth = open;
    if (m_depth > 0) {
        // A statement that commits implicitly (DDL) has ended the outer
        // transaction: this one is then a real transaction of its own.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SELECT @@in_transaction")) || !q.next() || q.value(0).toInt() != 1)
            m_depth = 0;
    }
    if (m_depth == 0) {
        m_active = m_db.transaction();
        if (!m_active)
            m_error = m_db.lastError();
    } else {
        QSqlQuery q(m_db);
        m_active = q.exec(QStringLiteral("SAVEPOINT ") + savepointName(m_depth));
        if (!m_active)
            m_error = q.lastError();
    }
    if (m_active)
        open = m_depth + 1;
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

bool Transaction::finish(bool commit)
{
    if (!m_active)
        return false;
    m_active = false;
    // The end of the real transaction ends every savepoint inside it as well.
    int &open = openTransactions()[m_db.connectionName()];
    open = m_depth == 0 ? 0 : qMax(0, open - 1);
    if (m_depth > 0) {
        QSqlQuery q(m_db);
        const QString sp = savepointName(m_depth);
        if (q.exec((commit ? QStringLiteral("RELEASE SAVEPOINT ") : QStringLiteral("ROLLBACK TO SAVEPOINT ")) + sp))
            return true;
        m_error = q.lastError();
        return false;
    }
    if (!commit)
        return m_db.rollback();
    if (!m_db.commit()) {
        m_error = m_db.lastError();
        m_db.rollback();
        return false;
    }
    return true;
}

bool Transaction::commit() { return finish(true); }

void Transaction::rollback() { finish(false); }

} // namespace QuorlixDb
