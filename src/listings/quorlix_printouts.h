// The built-in printout codes ("**01" to "**05") that a listing template's
// PROCEED section may name, one table for the three listing engines.
#pragma once

#include <QString>

namespace QuorlixPrintouts {

enum class Engine { Accounting, Stock, Payroll };

// True when line is exactly one of the codes this engine knows.
bool isCode(Engine engine, const QString &line);

// Writes the printout of code into outputPath (already resolved in the
// reports folder). paramS is the engine's condition text (the payroll
// timesheet's id list). True when the file was written.
bool run(Engine engine, const QString &code, const QString &outputPath, const QString &paramS);

} // namespace QuorlixPrintouts
