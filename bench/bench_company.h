// A company made from the shipped scripts for a benchmark, opened as the one
// company connection (the login comes from Bench::useServer()).
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

namespace Bench {

// The database name, or empty with *error set.
inline QString openCompany(const QString &prefix, QString *error)
{
    QuorlixTest::useTestLogin();
    const QString database = QuorlixTestSchema::createCompany(prefix, QStringLiteral("Bench SRL"));
    if (database.isEmpty()) {
        *error = QStringLiteral("the company could not be made");
        return QString();
    }
    g_currentDatabase = database;
    if (!QuorlixDb::open(database, database, QuorlixTest::host(), QuorlixTest::port(), QuorlixTest::user(),
                         QuorlixTest::password(), error)
             .isOpen())
        return QString();
    return database;
}

} // namespace Bench
