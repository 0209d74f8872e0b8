// The program's own schemas on the test server, made from the shipped
// creation scripts through the script runner, for tests that need real tables.
#pragma once

#include <QString>

namespace QuorlixTestSchema {

// Makes sure the catalogue "quorlix" exists, created from "new_quorlix.sql".
// Test programs run in parallel: a server lock lets one create it while the
// others wait; an incomplete catalogue is dropped and made again.
bool ensureCatalogue();

// Creates a company database with a unique name from "new_company.sql"
// (sections 00.01 to 00.04), registered in quorlix.companies under
// `companyName` (the database name when empty). Returns the database name,
// or an empty string when a section failed.
QString createCompany(const QString &prefix, const QString &companyName = QString());

// Drops the database and its registration.
void dropCompany(const QString &database);

} // namespace QuorlixTestSchema
