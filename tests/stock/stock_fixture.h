// A company made from the shipped creation script for the stock tests, opened
// as the one company connection, its seed rows replaced by the tests' own.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace StockFixture {

// Builds a company from the prefix and makes it the current database, in locale "ro", opened on a
// connection named after the company; it empties eight tables and fills them with the test rows.
// Returns the company name, or an empty string with `error` set when a step fails.
inline QString setUp(const QString &prefix, QString *error)
{
    QuorlixTest::startProgramTests();
    const QString company = QuorlixTestSchema::createCompany(prefix);
    // When the company could not be made, the error is set and an empty name is returned before
    // any global changes.
    if (company.isEmpty()) {
        *error = QStringLiteral("the company could not be made");
        return QString();
    }
    g_currentDatabase = company;
    g_locale = QStringLiteral("ro");
    QSqlDatabase db = QuorlixTest::connect(company, company);
    if (!db.isOpen()) {
        *error = QStringLiteral("the company could not be opened");
        return QString();
    }
    // The deletes run before the inserts, and the inserts use fixed ids, so the seed rows cannot
    // clash with them. The rows include doubled quotes, an empty store name (store 4), store type
    // 'NS' and accounts with valid_account 0, 1 and 2.
    const bool ok = QuorlixTest::execAll(db, {
        "DELETE FROM gest_magazii", "DELETE FROM gest_grupe", "DELETE FROM gest_articole", "DELETE FROM gest_codbara",
        "DELETE FROM gest_parteneri", "DELETE FROM gest_persoane", "DELETE FROM salar_grupe",
        "DELETE FROM quorlix_plan_cont",
        "INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) VALUES "
        "(1,'001','Depozit','FIFO'), (2,'002','Magazin','FIFO'), (3,'003','Magazia d''Arc','NS'), (4,'004','','FIFO')",
        "INSERT INTO gest_grupe (id_group, code_group, name_group) VALUES (10,'001','Marfuri'), "
        "(11,'002','Grupa d''Or'), (12,'003','Materiale')",
        "INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) VALUES "
        "(1,'Zahar','kg',10), (2,'Cafea O''Neil','kg',10), (3,'Malai','kg',12), (56,'Ulei','l',10)",
        "INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
        "(1,'5940000000017',1), (2,'5940000000024',1), (3,'5940000000031',2), (4,'0000000000123',3)",
        "INSERT INTO gest_parteneri (id_partener, name_partener, localitate, judet, cont_bancar, banca, cod_fiscal) "
        "VALUES (1,'Alfa SRL','Cluj','Cluj','RO49','BCR','RO1234567'), (2,'Beta D''Arc SA','Arad','Arad','','',''), "
        "(3,'Gama fara cod','Deva','Hunedoara','','','')",
        "INSERT INTO gest_persoane (id_person, name_person, cnp_person, buletin_person) VALUES "
        "(1,'Pop Ana','2800101','KX1'), (2,'O''Hara Ion','1700101','KX2')",
        "INSERT INTO salar_grupe (id_salar_grupa, code_grupa, name_salar_grupa, type_grupa) VALUES "
        "(1,'S1','TESA','LUNAR'), (2,'S2','Muncitori','ORAR')",
        "INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) VALUES "
        "('401','Furnizori',0,1), ('401.01','Furnizor A',1,0), ('401.02','Furnizor vechi',1,2), ('5311','Casa',1,0)"},
        error);
    return ok ? company : QString();
}

// An empty name, as a failed setUp returns, drops nothing; the connection is closed before the
// company is dropped.
inline void tearDown(const QString &company)
{
    if (company.isEmpty())
        return;
    QSqlDatabase::database(company).close();
    QuorlixTestSchema::dropCompany(company);
}

// Runs on the company connection, with `values` bound to the placeholders.
inline QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

// True when the statement ran on the company connection.
inline bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    return QuorlixDb::exec(q, sql, values);
}

} // namespace StockFixture
