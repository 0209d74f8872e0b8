// The catalogue's mark on a company whose database is being rebuilt
// (quorlix.companies.update_session: the id of the updating session). While it
// stands the session helper opens no connection to that company.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace QuorlixDb {

// True when `database` carries the mark; `text` then says why the company
// cannot be used and how a mark left by a stopped update is cleared. A
// catalogue that cannot tell (none, an older one without the column) marks
// nothing.
bool companyBeingUpdated(const QSqlDatabase &db, const QString &database, QString *text = nullptr);
// Clears the mark on `database` when the session that set it is gone (the
// program stopped during the update; the swap is one statement, so the
// database is whole either way); `text` then says so. Only for an account
// that sees every session (root): to another, any update looks gone.
bool clearStaleUpdateMark(const QSqlDatabase &db, const QString &database, QString *text = nullptr);
// The statement that clears the mark by hand.
QString clearUpdateMarkStatement(const QString &database);

} // namespace QuorlixDb
