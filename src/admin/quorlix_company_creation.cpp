#include "quorlix_company_creation.h"

#include "qgestprelucrari.h"

namespace QuorlixCompanyCreation {

bool create(const QString &database, const QString &company, QWidget *, const QString &fileName)
{
    // The one all-or-nothing creation the login uses too: the name check,
    // then sections 00.01 to 00.04, undone when one fails.
    QGestPrelucrari runner;
    return runner.createCompany(database, company, fileName);
}

} // namespace QuorlixCompanyCreation
