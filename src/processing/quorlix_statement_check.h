// Statements that would end the transaction of a script or formula run.
//
// A processing runs as one transaction so that a failure undoes all of it.
// On MariaDB plain DDL, BEGIN/COMMIT/ROLLBACK, LOCK TABLES, SET autocommit and
// a few administrative statements commit implicitly: after one of them a
// "rollback" undoes nothing. The runner and the engines look at every
// statement of a section before running any and refuse the section when one
// would end the transaction. CREATE/DROP TEMPORARY TABLE do not commit and
// stay allowed.
#pragma once

#include <QList>
#include <QSqlError>
#include <QString>

class QSqlDatabase;
namespace QuorlixDb {
class Transaction;
}

namespace QuorlixStatementCheck {

struct Finding {
    qsizetype offset = -1; // where the statement starts in the text handed in
    QString statement;     // the statement as written, without the ";"
    bool found() const { return offset >= 0; }
};

// The first statement of `text` (one or several, separated by ";") that would
// end an open transaction. Comments, quotes and case are read as the server
// reads them, including the executable "/*! ... */" comments.
Finding findTransactionEnd(const QString &text);

// The file line of `offset` in a statement text made by joining its lines,
// each preceded by "\n"; `lines` holds the file line of each joined line.
int lineAt(const QString &text, qsizetype offset, const QList<int> &lines);

// The refusal box: nothing of the section has run.
void reportRefusal(const QString &fileName, const QString &section, int line, const QString &statement);

// Asked after a run's statements: false while its transaction is still open.
// Otherwise (a procedure that commits, ...) what ran before that point stayed
// written: the rest is rolled back, a box says the work could not be undone
// (or, when the server could not be asked, that the connection went away and
// the user should look whether the work was saved, or else the driver's
// error) and true is returned; the run is a failure, never a success or a
// rollback.
// `failure` is the error of the statement that stopped the run, if any: after
// a deadlock or a snapshot conflict the server has rolled the whole
// transaction back itself.
bool endedEarly(const QSqlDatabase &db, QuorlixDb::Transaction &transaction, const QSqlError &failure = QSqlError());

// A statement stopped because another session wrote the same rows at the
// same moment: a deadlock (1213), a row changed since the snapshot (1020,
// snapshot isolation) or a lock wait past the timeout (1205). The run is
// undone whole and may simply be run again.
bool isConcurrencyError(const QSqlError &error);

// What the user does again after such a failure: validate, or read the
// file again.
enum class Again { Validate, Read };

// The plain text told to the user for such a failure.
QString concurrencyText(Again again = Again::Validate);

} // namespace QuorlixStatementCheck
