// Creation of a new company database from "new_company.sql", all or nothing.
#pragma once

#include <QString>

class QWidget;

namespace QuorlixCompanyCreation {

// Checks the name (QuorlixCompanyNames), then runs sections 00.01 to 00.04
// one after another; a failing section stops the creation and what the
// earlier ones made (the database, its catalogue row) is dropped. Failures
// are reported in boxes. True when the company exists with all four run.
bool create(const QString &database, const QString &company, QWidget *parent,
            const QString &fileName = QStringLiteral("new_company.sql"));

} // namespace QuorlixCompanyCreation
