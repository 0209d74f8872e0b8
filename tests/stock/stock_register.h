// Sales at the cash register for the stock script tests: one sale staged and
// posted by the register's own posting, as its import does, for one user of
// the company connection on the user's working date.
#pragma once

#include "quorlix_db.h"
#include "quorlix_sapel.h"

namespace StockRegister {

// Sells `quantity` of `barcode` at 30.00; `error` receives why it did not post.
inline bool sell(const QString &user, const QString &barcode, const QString &name, const QString &quantity,
                 QString *error)
{
    QuorlixSapel::SaleRecord sale;
    sale.line = 1;
    sale.registerNumber = QStringLiteral("1");
    sale.barcode = barcode;
    sale.price = QStringLiteral("30.00");
    sale.quantity = quantity;
    sale.name = name;
    sale.vatCode = QStringLiteral("1");
    QuorlixSapel::Failure failure;
    if (!QuorlixSapel::stage(QuorlixDb::company(), {sale}, &failure)) {
        *error = failure.text();
        return false;
    }
    const QuorlixSapel::Outcome outcome = QuorlixSapel::validate(QuorlixDb::company(), user);
    *error = outcome.text + outcome.failure.text();
    return outcome.kind == QuorlixSapel::Outcome::Posted;
}

} // namespace StockRegister
