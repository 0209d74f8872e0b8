/*
 * Checks the names for a new company. The company name is checked against the catalogue's length
 * limit. The database name is checked for identifier validity, scratch prefixes and length, and
 * against schemas the server already has. The two-argument database check opens a short-lived
 * connection with the login's account, runs the one-connection check on it and then removes it, so
 * callers with no open connection can use it.
 */
#include "quorlix_company_names.h"

#include "quorlix_db.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace QuorlixCompanyNames {

bool isScratchName(const QString &name)
{
    return name.startsWith(QLatin1String("backup_"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("update_"), Qt::CaseInsensitive);
}

bool checkCompanyName(const QString &name, QString *error)
{
    // Length counts UTF-16 code units: a name of 255 passes and one of 256 is refused. An empty
    // name passes here.
    if (name.size() <= MaxCompanyNameLength)
        return true;
    if (error)
        *error = QCoreApplication::translate("QuorlixCompanyNames",
                                             "Denumirea firmei are %1 caractere; se pastreaza cel mult %2. "
                                             "Scurtati denumirea.")
                     .arg(name.size())
                     .arg(MaxCompanyNameLength);
    return false;
}

bool checkNewDatabaseName(const QSqlDatabase &db, const QString &name, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const auto tr = [](const char *t) { return QCoreApplication::translate("QuorlixCompanyNames", t); };
    // Invalid and scratch names are refused before any query runs, so the lookup below only ever
    // binds a valid identifier.
    if (!QuorlixDb::isValidDatabaseName(name) || isScratchName(name))
        return fail(tr("Nume de baza de date nepermis: %1").arg(name));
    // 57 plus the seven characters of "backup_" or "update_" gives 64, the server's longest name,
    // so both scratch databases of the update can still be named.
    if (name.size() > MaxLength)
        return fail(tr("Numele bazei de date are cel mult %1 caractere").arg(MaxLength));
    QSqlQuery q(db);
    // Schema names may compare without regard to case on some servers: any
    // case counts as taken.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA "
                                           "WHERE LOWER(SCHEMA_NAME) = LOWER(?)"),
                         {name})
        || !q.next())
        return fail(q.lastError().text());
    // A failed query, or one that returns no row, reports the driver's error text instead.
    if (q.value(0).toInt() > 0)
        return fail(tr("Baza de date %1 exista deja").arg(name));
    return true;
}

bool checkNewDatabaseName(const QString &name, QString *error)
{
    const QString connection = QStringLiteral("quorlix_name_check");
    bool ok = false;
    {
        QString openError;
        QSqlDatabase db = QuorlixDb::openWithLogin(connection, QString(), &openError);
        if (!db.isOpen()) {
            if (error)
                *error = openError;
        } else {
            ok = checkNewDatabaseName(db, name, error);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace QuorlixCompanyNames
