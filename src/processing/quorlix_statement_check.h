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
#include <QString>

class QSqlDatabase;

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

// 1 while the connection's transaction is open, 0 once it has ended, -1 when
// the server could not be asked (the driver's error is reported).
int transactionState(const QSqlDatabase &db);

// The box of a run whose transaction ended before its end: what ran before
// that point stayed written and could not be undone.
void reportNotUndone();

} // namespace QuorlixStatementCheck
