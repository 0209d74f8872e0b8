// What a script or formula run tells the user when it cannot go on: the file
// it cannot find or read, where the failing statement stands, the shipped
// checks in words and a server that went away in the middle of the run.
#pragma once

#include "quorlix_lost_connection.h"

#include <QByteArray>
#include <functional>
#include <QSqlError>
#include <QString>

class QSqlDatabase;
namespace QuorlixDb {
class Transaction;
}

namespace QuorlixRunReport {

// The line (from 1) holding the first bytes that are not UTF-8; 0 when all
// of `bytes` is UTF-8.
int firstInvalidUtf8Line(const QByteArray &bytes);

// What a file read by a runner holds: a script (.sql) or formulas.
enum class FileKind { Script, Formulas };

// "Nu gasesc scriptul" / "Nu gasesc fisierul pentru formule" with the name
// looked for.
void reportMissingFile(const QString &fileName, FileKind kind);

// The refusal of a file that is not UTF-8, before anything of it ran.
void reportNotUtf8(const QString &fileName, int line);

// Reads the file `path` whole into `bytes`. Refuses it (box naming `fileName`
// and the line) when it is not UTF-8; reports it missing when it cannot be
// read. True when `bytes` can be used.
bool readUtf8File(const QString &path, const QString &fileName, FileKind kind, QByteArray *bytes);

// The words for a refusal by one of the checks of the shipped work tables (a
// rate missing from the payroll values, an account missing from the chart,
// an unbalanced document); empty for any other error.
QString checkText(const QSqlError &error);

// The words of a refusal that a script raises on purpose for the user
// (SIGNAL SQLSTATE '45000' ... SET MESSAGE_TEXT: the server's error 1644);
// empty for any other error and for a SIGNAL without words of its own.
QString scriptRefusalText(const QSqlError &error);

// The text of the box of a statement that failed: a script's own refusal as
// the script wrote it; otherwise the shipped check in words when there is
// one, then the file, the section and the line where the statement starts,
// the driver's text and the statement.
QString failureText(const QString &fileName, const QString &section, int line, const QSqlError &error,
                    const QString &statement);

// The statement that stopped a run, with where it stands.
struct Failure {
    QSqlError error; // none: the run did not fail
    QString fileName;
    QString section;
    int line = 0;
    QString statement;
    bool failed() const { return error.type() != QSqlError::NoError; }
};

enum class RunEnd { Committed, Cancelled, Failed };

// Ends the transaction of a script or formula run and tells the user how it
// ended, alike for every runner: the server gone (nothing written), the
// transaction ended early by a statement the check could not see (what ran
// stays), another user posting at the same moment (run again), a statement
// that failed (its box), a cancel (undone; nothing to tell), a commit the
// server refused or a connection lost at the commit (look whether it was
// saved). `beforeCommit`, when given, runs last inside the transaction; when
// it says no, the run is undone and it has told the user. It is asked as well
// when the script refused in words of its own, the locks the script took
// still held: a refusal that comes from another user's change since the run
// began is then told by it alone.
RunEnd finishRun(const QSqlDatabase &db, QuorlixDb::Transaction &transaction, const Failure &failure,
                 bool cancelled, const std::function<bool()> &beforeCommit = {});

// Where the connection went away and the plain text for it (shared with the
// layers below, whose loads lose their connection alike).
using QuorlixDb::LostAt;
using QuorlixDb::connectionLostText;

} // namespace QuorlixRunReport
