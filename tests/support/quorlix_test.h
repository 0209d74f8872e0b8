// Helpers for tests: the private test MariaDB, scratch databases, fixtures.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace QuorlixTest {

QString host();
int port();
QString user();
QString password();

// Copies the test server's root login into the application globals.
void useTestLogin();

// Opens (or reopens) connection `connection` on `database` (may be empty) as
// the test root, through the program's session helper.
QSqlDatabase connect(const QString &connection, const QString &database = QString());

// A name unique to this test process: prefix + "_" + test name + counter.
QString uniqueName(const QString &prefix);
// Creates an empty database with a unique name (utf8mb4) and returns the name.
QString createDatabase(const QString &prefix);
void dropDatabase(const QString &name);

// Runs statements in order on `db`; on failure `error` names the statement.
bool execAll(QSqlDatabase db, const QStringList &statements, QString *error = nullptr);
// One value of the first row of a query (bound values positional).
QVariant scalar(QSqlDatabase db, const QString &sql, const QVariantList &values = {});

// Path of a fixture file under tests/<module>/fixtures.
QString fixture(const QString &relative);

// Empties the settings store of organisation "Dorvanek", application "qtQuorlix-2".
void clearSettings();

// The program's organisation and application names with an empty settings
// store, and the test server's login in the globals: how a test of the
// program's windows and scripts starts.
void startProgramTests();

} // namespace QuorlixTest
