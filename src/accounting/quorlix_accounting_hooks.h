// Listings and printouts that the accounting editors start, but that live in
// src/listings above this folder. The listings module registers them at start
// (from registerQuorlixEditors()); a command whose hook is not registered is
// disabled by its editor.
#pragma once

#include <QString>
#include <functional>

namespace QuorlixAccountingHooks {

// The accounting listing engine: runs the listing chosen under codePrefix (or
// idGiven when not 0) and returns the report file to show, or an empty text
// when the run failed or was cancelled (nothing is shown then).
using AccountingListing = std::function<QString(const QString &paramS, const QString &codePrefix,
                                                int idGiven, int idDialog)>;
// The cash count printout into file; true when the file was written (on a
// failure the printout has told the user). A bare
// name ("monetar.html") is written at QuorlixData::reportPath(file), the file
// to show.
using MonetarPrinter = std::function<bool(const QString &file)>;
// The journal centraliser printout into file ("centr"/"jurnal" + id + ".lst",
// written at QuorlixData::reportPath(file)); true when the file was written.
using CentralizatorPrinter = std::function<bool(bool archive, const QString &file, int idCentrDoc)>;

void setAccountingListing(const AccountingListing &hook);
const AccountingListing &accountingListing();
void setMonetarPrinter(const MonetarPrinter &hook);
const MonetarPrinter &monetarPrinter();
void setCentralizatorPrinter(const CentralizatorPrinter &hook);
const CentralizatorPrinter &centralizatorPrinter();

} // namespace QuorlixAccountingHooks
