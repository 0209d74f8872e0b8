/*
 * Keeps the two listing hooks in one function-local static, made on first use, so registration and
 * every look-up share it; a hook never set stays an empty std::function.
 */
#include "quorlix_stock_hooks.h"

namespace QuorlixStockHooks {

namespace {
struct Hooks {
    StockListing listing;
    StockListingOutput output;
};
Hooks &hooks()
{
    static Hooks h;
    return h;
}
} // namespace

void setStockListing(const StockListing &hook) { hooks().listing = hook; }
const StockListing &stockListing() { return hooks().listing; }
void setStockListingOutput(const StockListingOutput &hook) { hooks().output = hook; }
const StockListingOutput &stockListingOutput() { return hooks().output; }

} // namespace QuorlixStockHooks
