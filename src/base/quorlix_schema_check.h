// Whether a company database or the catalogue was made by an older release
// of the program: the columns the shipped scripts need are looked for in the
// tables that hold them. Extend the lists with every column a script starts
// to use, so that an old database is told apart before a statement fails on it.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace QuorlixDb {

// "table.column" of every needed column whose table is there without it. A
// database without the tables is not judged (empty list).
QStringList missingCompanyColumns(const QSqlDatabase &db, const QString &database);
QStringList missingCatalogueColumns(const QSqlDatabase &db);

// True when the catalogue or `database` needs the update; `text` then names
// the company (by its catalogue name when it has one) and tells who runs the
// update and where.
bool schemaNeedsUpdate(const QSqlDatabase &db, const QString &database, QString *text = nullptr);

// A server's "Unknown column" text met on the current company while it (or
// the catalogue) still needs the update becomes the plain text above; any
// other text comes back as it is.
QString explainOutdated(const QString &text);

} // namespace QuorlixDb
