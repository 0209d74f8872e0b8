// Where the program finds the data files shipped beside it (scripts, formula
// files, listing templates, translations) and where it writes its reports.
// The working directory is never searched.
#pragma once

#include <QString>
#include <QStringList>

namespace QuorlixData {

// Folders searched, in order: $QUORLIX_DATA_DIR when set, the program's own
// folder, the installed share folder, and the build tree's copy.
QStringList searchFolders();

// True for a relative name without "." or ".." components and without a
// drive or backslash: what may be looked up in the data folder.
bool isSafeRelativeName(const QString &name);

// The absolute path of data file `name` ("new_company.sql", "gest/validint.sql",
// "lang/qtQuorlix_hu.qm"), or an empty string when it is found nowhere or the
// name is not a safe relative name.
QString path(const QString &name);

// Looks `name` up as given, then under each of `subfolders` ("gest/", ...).
QString find(const QString &name, const QStringList &subfolders);

// The first existing search folder (where lang/ lives), or empty.
QString folder();

// Per-user folder for report files that are named bare; created on demand.
QString reportsFolder();
// reportsFolder() + "/" + the file name part of `bareName`.
QString reportPath(const QString &bareName);

} // namespace QuorlixData
