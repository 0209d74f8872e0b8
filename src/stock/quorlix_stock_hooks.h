// Listings that the stock editors start, but that live in src/listings above
// this folder. The listings module registers them at start (from
// registerQuorlixEditors()); a command whose hook is not registered is
// disabled by its editor.
#pragma once

#include <QString>
#include <functional>

namespace QuorlixStockHooks {

// The stock listing engine (mode 0: its chooser under codePrefix; 1: idDialog
// appended to its output; 2: idDialog, output emptied). Returns the listing id
// when the output is ready, else 0 (cancelled), -1 (a processing cancelled)
// or -2 (failed): only a positive result may be shown.
using StockListing = std::function<int(const QString &paramS, const QString &codePrefix, int paramI, int mode,
                                       int idDialog)>;
// The report file of a stock listing definition (empty when there is none):
// the archive empties it before appending its documents, and shows it after.
using StockListingOutput = std::function<QString(int idDialog)>;

void setStockListing(const StockListing &hook);
const StockListing &stockListing();
void setStockListingOutput(const StockListingOutput &hook);
const StockListingOutput &stockListingOutput();

} // namespace QuorlixStockHooks
