// The text of the DBF editor's Fill goes into "SET col=(<text>)" unquoted, so
// that a user may write an expression over the record's columns. It must stay
// one expression: this checker reads it token by token the way the server
// would and accepts only values, operators, the table's own columns and a
// short list of string, number and date functions.
#pragma once

#include <QString>
#include <QStringList>

namespace DbfExpression {

// True when `text` is one expression over `columns` (compared ignoring letter
// case); otherwise false and `reason` says what was refused, for the user.
// A column is taken only where a value can stand, never before "(" nor as a
// keyword; `statement` gets the text to run, every column quoted.
bool check(const QString &text, const QStringList &columns, QString *reason = nullptr, QString *statement = nullptr);

// The function names the checker accepts (upper case).
const QStringList &functions();

} // namespace DbfExpression
