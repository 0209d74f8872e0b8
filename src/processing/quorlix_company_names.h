// The name a new company database may take: a safe identifier, no system or
// catalogue schema, not one of the update's scratch names, short enough for
// its scratch names to fit, and not an existing database.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace QuorlixCompanyNames {

// Scratch databases of the update: "backup_" / "update_" + the name.
constexpr int MaxLength = 57;

// True when `name` may be created on the server of `db`; else `error` says why.
bool checkNewDatabaseName(const QSqlDatabase &db, const QString &name, QString *error);
// The same on a short connection of its own with the login's account.
bool checkNewDatabaseName(const QString &name, QString *error);
// The company's name as quorlix.companies keeps it (VARCHAR(255)): a longer
// one is refused, never cut; `error` says so.
constexpr int MaxCompanyNameLength = 255;
bool checkCompanyName(const QString &name, QString *error);

// True for "backup_..." and "update_..." (any case).
bool isScratchName(const QString &name);

} // namespace QuorlixCompanyNames
