/*
 * Connects tests to a private MariaDB server whose address and login come from environment
 * variables, and gives them scratch databases and fixture paths. host, port, user and password are
 * read anew on each call; useTestLogin copies them into the program's globals, and connect opens a
 * session with them through the program's own helper. createDatabase and dropDatabase share an
 * admin connection named quorlix_test_admin, which connect closes and reopens on each call.
 * startProgramTests sets the names behind the settings store, empties it, then sets the login.
 */
#include "quorlix_test.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace QuorlixTest {

QString host() { return qEnvironmentVariable("QUORLIX_TEST_DB_HOST", QStringLiteral("127.0.0.1")); }
int port()
{
    // The server writes the port it took (it moves on when its preferred one
    // is in use); the configured port stands when there is no such file.
    QFile file(qEnvironmentVariable("QUORLIX_TEST_DB_PORT_FILE"));
    // An unset variable gives an empty name, so no file is tried; a file holding zero, a negative
    // or a non-number falls through as well.
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int p = QString::fromLatin1(file.readAll()).trimmed().toInt(&ok);
        if (ok && p > 0)
            return p;
    }
    // Gives 0 when the variable is unset or not an integer.
    return qEnvironmentVariableIntValue("QUORLIX_TEST_DB_PORT");
}
QString user() { return qEnvironmentVariable("QUORLIX_TEST_DB_USER", QStringLiteral("root")); }
QString password() { return qEnvironmentVariable("QUORLIX_TEST_DB_PASSWORD"); }

void useTestLogin()
{
    g_host = host();
    g_port = port();
    g_userName = user();
    g_password = password();
}

QSqlDatabase connect(const QString &connection, const QString &database)
{
    // The old session under this name is closed before the name is handed to QuorlixDb::open
    // again.
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase old = QSqlDatabase::database(connection, false);
        old.close();
    }
    QString error;
    QSqlDatabase db = QuorlixDb::open(connection, database, host(), port(), user(), password(), &error);
    if (!db.isOpen())
        qWarning("test database connection %s failed: %s", qPrintable(connection), qPrintable(error));
    return db;
}

QString uniqueName(const QString &prefix)
{
    static int counter = 0;
    QString test = qEnvironmentVariable("QUORLIX_TEST_NAME", QCoreApplication::applicationName());
    test.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    // The counter survives the cut to 64 characters, or two names would be one.
    const QString suffix = QLatin1Char('_') + QString::number(++counter);
    // With counter 3 the suffix is "_3", so prefix and test name are cut to 62 characters and the
    // whole name stays within 64.
    return (prefix + QLatin1Char('_') + test).left(64 - suffix.size()) + suffix;
}

QString createDatabase(const QString &prefix)
{
    const QString name = uniqueName(prefix);
    QSqlDatabase admin = connect(QStringLiteral("quorlix_test_admin"));
    QSqlQuery q(admin);
    // The counter restarts with each process, so a name can recur across runs; this clears what an
    // earlier run left.
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name));
    if (!q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(name)))
        qWarning("CREATE DATABASE %s failed: %s", qPrintable(name), qPrintable(q.lastError().text()));
    return name;
}

void dropDatabase(const QString &name)
{
    const QString quoted = QuorlixDb::quoteIdentifier(name);
    // When quoteIdentifier returns an empty string, nothing is dropped.
    if (quoted.isEmpty())
        return;
    QSqlDatabase admin = connect(QStringLiteral("quorlix_test_admin"));
    QSqlQuery q(admin);
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted);
}

bool execAll(QSqlDatabase db, const QStringList &statements, QString *error)
{
    QSqlQuery q(db);
    for (const QString &s : statements) {
        // Stops at the first failure; statements already run stay applied, as no transaction is
        // opened.
        if (!q.exec(s)) {
            if (error)
                *error = s + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
    }
    return true;
}

QVariant scalar(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    if (!QuorlixDb::exec(q, sql, values)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return QVariant();
    }
    // A query that returns no row gives a null QVariant, as a failure does, though only a failure
    // logs a warning.
    return q.next() ? q.value(0) : QVariant();
}

QString fixture(const QString &relative)
{
    return qEnvironmentVariable("QUORLIX_TEST_FIXTURES") + QLatin1Char('/') + relative;
}

void clearSettings()
{
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    s.clear();
    s.sync();
}

void startProgramTests()
{
    // With these names set, a default-constructed QSettings in the program opens the same store
    // that clearSettings empties.
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
    clearSettings();
    useTestLogin();
}

} // namespace QuorlixTest
