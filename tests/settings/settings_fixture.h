// A company made by the shipped creation scripts, opened as the one company
// connection, for the settings tests.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QSettings>
#include <QSqlDatabase>

namespace SettingsFixture {

inline QString openCompany(const QString &prefix, const QString &companyName)
{
    QuorlixTest::useTestLogin();
    const QString database = QuorlixTestSchema::createCompany(prefix, companyName);
    if (database.isEmpty())
        return QString();
    g_currentDatabase = database;
    QSqlDatabase db = QuorlixTest::connect(database, database);
    return db.isOpen() ? database : QString();
}

inline void closeCompany(const QString &database)
{
    if (database.isEmpty())
        return;
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(database);
}

inline QSettings store() { return QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")); }

} // namespace SettingsFixture
