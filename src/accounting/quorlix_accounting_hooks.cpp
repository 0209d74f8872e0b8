/*
 * Keeps the three accounting hooks in one function-local static, created on first use, so every
 * setter and getter shares it. A getter returns a reference to the stored std::function, which
 * stays empty until its setter runs.
 */
#include "quorlix_accounting_hooks.h"

namespace QuorlixAccountingHooks {

namespace {
struct Hooks {
    AccountingListing listing;
    MonetarPrinter monetar;
    CentralizatorPrinter centralizator;
};
Hooks &hooks()
{
    static Hooks h;
    return h;
}
} // namespace

void setAccountingListing(const AccountingListing &hook) { hooks().listing = hook; }
const AccountingListing &accountingListing() { return hooks().listing; }
void setMonetarPrinter(const MonetarPrinter &hook) { hooks().monetar = hook; }
const MonetarPrinter &monetarPrinter() { return hooks().monetar; }
void setCentralizatorPrinter(const CentralizatorPrinter &hook) { hooks().centralizator = hook; }
const CentralizatorPrinter &centralizatorPrinter() { return hooks().centralizator; }

} // namespace QuorlixAccountingHooks
