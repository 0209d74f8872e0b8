#include "quorlix_company_creation.h"

#include "qgestprelucrari.h"
#include "quorlix_company_names.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace QuorlixCompanyCreation {

namespace {
QString tr(const char *t) { return QCoreApplication::translate("QuorlixCompanyCreation", t); }
} // namespace

bool create(const QString &database, const QString &company, QWidget *parent, const QString &fileName)
{
    QSqlDatabase db = QuorlixDb::company();
    QString error;
    if (!QuorlixCompanyNames::checkNewDatabaseName(db, database, &error)) {
        QuorlixMessage::critical(parent, tr("Eroare"), error);
        return false;
    }
    QGestPrelucrari runner;
    for (const char *section : {"00.01", "00.02", "00.03", "00.04"})
        if (!runner.runServerScript(true, QLatin1String(section), fileName, database, company)) {
            // The runner has shown the failing statement; undo what ran.
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + QuorlixDb::quoteIdentifier(database)))
                QuorlixDb::reportError(q.lastError(), parent, tr("Eroare"));
            if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory = ?"),
                                 {database}))
                QuorlixDb::reportError(q.lastError(), parent, tr("Eroare"));
            return false;
        }
    return true;
}

} // namespace QuorlixCompanyCreation
