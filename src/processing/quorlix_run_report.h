// What a script or formula run tells the user when it cannot go on: the file
// it cannot find or read, where the failing statement stands, the shipped
// checks in words and a server that went away in the middle of the run.
#pragma once

#include <QByteArray>
#include <QSqlError>
#include <QString>

namespace QuorlixRunReport {

// The line (from 1) holding the first bytes that are not UTF-8; 0 when all
// of `bytes` is UTF-8.
int firstInvalidUtf8Line(const QByteArray &bytes);

// "Nu gasesc fisierul pentru formule" with the name looked for.
void reportMissingFile(const QString &fileName);

// The refusal of a file that is not UTF-8, before anything of it ran.
void reportNotUtf8(const QString &fileName, int line);

// Reads the file `path` whole into `bytes`. Refuses it (box naming `fileName`
// and the line) when it is not UTF-8; reports it missing when it cannot be
// read. True when `bytes` can be used.
bool readUtf8File(const QString &path, const QString &fileName, QByteArray *bytes);

// The words for a refusal by one of the checks of the shipped work tables (a
// rate missing from the payroll values, an account missing from the chart,
// an unbalanced document); empty for any other error.
QString checkText(const QSqlError &error);

// The box of a statement that failed: the shipped check in words when there
// is one, then the file, the section and the line where the statement starts,
// the driver's text and the statement. When the server went away during a
// run inside one transaction, one plain text: the transaction went with the
// connection, so nothing of the run was written.
void reportFailure(const QString &fileName, const QString &section, int line, const QSqlError &error,
                   const QString &statement, const QString &title, bool inTransaction);
// The text of that box.
QString failureText(const QString &fileName, const QString &section, int line, const QSqlError &error,
                    const QString &statement);

// The plain text for a run whose server went away.
QString connectionLostText();

} // namespace QuorlixRunReport
