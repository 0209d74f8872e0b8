/*
 * Tells whether the catalogue or a company database lacks columns the shipped scripts use.
 * missing() asks information_schema once for all columns of the listed tables and reports each
 * needed column whose table exists without it. schemaNeedsUpdate() combines the company and
 * catalogue checks and can word a box naming the company. explainOutdated() swaps a server's
 * unknown-column text for that wording.
 */
#include "quorlix_schema_check.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

struct Needed {
    const char *table;
    const char *column;
};

// Columns of the company tables that the stock scripts, the imports and the
// payroll computation write and read.
const Needed companyColumns[] = {
    {"gest_stoc_lfifo", "ajustare"},
    {"gest_stoc_pret", "ajustare"},
    {"gest_intrari", "valoare_intrare"},
    {"gest_arhiva_row", "valoare_intrare"},
    {"gest_arhiva_desc", "valoare"},
    {"import_hostware_receptii", "procent_tva"},
    {"import_hostware_receptii", "numar_linii"},
    {"import_hostware_vanzari", "procent_tva"},
    {"import_hostware_vanzari", "numar_linii"},
    {"salar_salarii", "de_recalculat"},
};

// The catalogue's mark of a company being rebuilt.
const Needed catalogueColumns[] = {
    {"companies", "update_session"},
};

// N is taken from the array type, so adding an entry to a list needs no other change here.
template <std::size_t N>
QStringList missing(const QSqlDatabase &db, const QString &database, const Needed (&needed)[N])
{
    QStringList tables;
    // The schema name fills the first placeholder; each entry then adds one "?" to the IN list and
    // its table to the values, so a table listed twice is bound twice.
    QVariantList values{database};
    for (const Needed &n : needed) {
        tables << QStringLiteral("?");
        values << QString::fromLatin1(n.table);
    }
    QSqlQuery q(db);
    // A failed query returns an empty list, which callers read as nothing missing.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM information_schema.COLUMNS "
                                        "WHERE TABLE_SCHEMA = ? AND TABLE_NAME IN (%1)")
                             .arg(tables.join(QLatin1Char(','))),
                         values))
        return {};
    QStringList present;
    QStringList columns;
    while (q.next()) {
        present << q.value(0).toString();
        columns << q.value(0).toString() + QLatin1Char('.') + q.value(1).toString();
    }
    QStringList out;
    for (const Needed &n : needed) {
        const QString table = QString::fromLatin1(n.table);
        const QString column = table + QLatin1Char('.') + QString::fromLatin1(n.column);
        // A table absent from the schema is skipped, not reported; for example, gest_intrari
        // present without valoare_intrare yields "gest_intrari.valoare_intrare".
        if (present.contains(table) && !columns.contains(column))
            out << column;
    }
    return out;
}

} // namespace

namespace QuorlixDb {

QStringList missingCompanyColumns(const QSqlDatabase &db, const QString &database)
{
    // A database name refused by isValidDatabaseName is not queried and counts as up to date.
    return isValidDatabaseName(database) ? missing(db, database, companyColumns) : QStringList();
}

QStringList missingCatalogueColumns(const QSqlDatabase &db)
{
    return missing(db, QStringLiteral("quorlix"), catalogueColumns);
}

bool schemaNeedsUpdate(const QSqlDatabase &db, const QString &database, QString *text)
{
    const bool catalogue = !missingCatalogueColumns(db).isEmpty();
    const bool company = !missingCompanyColumns(db, database).isEmpty();
    if (!catalogue && !company)
        return false;
    if (text) {
        QString name;
        QSqlQuery q(db);
        if (exec(q, QStringLiteral("SELECT company_name FROM quorlix.companies WHERE company_directory = ?"), {database})
            && q.next())
            name = q.value(0).toString();
        // Example: the catalogue name "Alpha" for database "alpha_db" gives "Alpha (baza de date
        // alpha_db)"; no name, or a name equal to the database, gives the database alone.
        const QString who = name.isEmpty() || name == database
                                ? database
                                : QCoreApplication::translate("QuorlixDb", "%1 (baza de date %2)").arg(name, database);
        // A name that already says "Firma ..." is not called "firma" again.
        const bool namedFirma = who.startsWith(QLatin1String("firma "), Qt::CaseInsensitive);
        QString what;
        // There are four wordings: company or catalogue outdated, each with or without the word
        // firma before the name; when both are outdated, the company wording is used.
        if (company && namedFirma)
            what = QCoreApplication::translate("QuorlixDb",
                                               "%1 a fost facuta de o versiune mai veche a programului: tabelele ei "
                                               "trebuie actualizate inainte de a se lucra in ea.")
                       .arg(who);
        else if (company)
            what = QCoreApplication::translate("QuorlixDb",
                                               "Firma %1 a fost facuta de o versiune mai veche a programului: "
                                               "tabelele ei trebuie actualizate inainte de a se lucra in ea.")
                       .arg(who);
        else if (namedFirma)
            what = QCoreApplication::translate("QuorlixDb",
                                               "Catalogul quorlix a fost facut de o versiune mai veche a programului: "
                                               "trebuie actualizat inainte de a se lucra in %1.")
                       .arg(who);
        else
            what = QCoreApplication::translate("QuorlixDb",
                                               "Catalogul quorlix a fost facut de o versiune mai veche a "
                                               "programului: trebuie actualizat inainte de a se lucra in firma %1.")
                       .arg(who);
        *text = what + QStringLiteral("\n\n")
                + QCoreApplication::translate("QuorlixDb",
                                              "Actualizarea o face administratorul (root): in meniul Config > "
                                              "Manage databases, butonul \"Update all databases\", apoi porneste "
                                              "programul din nou.");
    }
    return true;
}

QString explainOutdated(const QString &text)
{
    // Any text other than an unknown-column one, or a missing connection registered under
    // g_currentDatabase, comes back unchanged.
    if (!text.contains(QLatin1String("Unknown column")) || g_currentDatabase.isEmpty()
        || !QSqlDatabase::contains(g_currentDatabase))
        return text;
    QString plain;
    // The same global also serves as the database name; when no update is needed, the server's own
    // text is kept.
    return schemaNeedsUpdate(company(), g_currentDatabase, &plain) ? plain : text;
}

} // namespace QuorlixDb
