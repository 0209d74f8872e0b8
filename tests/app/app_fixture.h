// The catalogue and company databases of the program tests, made by the
// shipped creation scripts on the tests' own server.
#pragma once

#include "qgestprelucrari.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace AppFixture {

inline QSqlDatabase admin() { return QuorlixTest::connect(QStringLiteral("app_fixture_admin")); }

// Runs a section as the test server's root, whatever login the globals hold.
inline bool runSection(const QString &file, const QString &section, const QString &i, const QString &j)
{
    const QString user = g_userName, password = g_password, host = g_host;
    const int port = g_port;
    QuorlixTest::useTestLogin();
    QGestPrelucrari runner;
    const bool ok = runner.runServerScript(false, section, file, i, j);
    g_userName = user;
    g_password = password;
    g_host = host;
    g_port = port;
    return ok;
}

inline bool dropCatalogue()
{
    return QuorlixTest::execAll(admin(), {QStringLiteral("DROP DATABASE IF EXISTS quorlix")});
}

inline bool createCatalogue()
{
    return dropCatalogue()
           && runSection(QStringLiteral("new_quorlix.sql"), QStringLiteral("00.01"), QStringLiteral("quorlix"),
                         QStringLiteral("quorlix"));
}

// A company database registered under `companyName`; returns its name, empty on failure.
inline QString createCompany(const QString &prefix, const QString &companyName)
{
    const QString name = QuorlixTest::uniqueName(prefix);
    QuorlixTest::dropDatabase(name);
    for (const char *section : {"00.01", "00.02", "00.03", "00.04"})
        if (!runSection(QStringLiteral("new_company.sql"), QLatin1String(section), name, companyName))
            return QString();
    return name;
}

} // namespace AppFixture
