// A company of its own for the processing tests: a server account made for
// this test process (so its rows in the shared catalogue are its own), the
// catalogue tables the engines and parameter dialogs read, and a company
// database opened as the one company connection.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace ProcessingFixture {

inline QStringList catalogueTables()
{
    const QString loc = QStringLiteral("name_dialog VARCHAR(100) NOT NULL DEFAULT '', name_dialog_ro VARCHAR(100) "
                                       "NOT NULL DEFAULT '', name_dialog_hu VARCHAR(100) NOT NULL DEFAULT '', "
                                       "name_dialog_en VARCHAR(100) NOT NULL DEFAULT ''");
    const QString fields = QStringLiteral(
        " (id_field INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_dialog INT NOT NULL, code_field VARCHAR(10) NOT NULL, "
        "name_field VARCHAR(64) NOT NULL, label_field VARCHAR(100) NOT NULL DEFAULT '', label_field_ro VARCHAR(100) "
        "NOT NULL DEFAULT '', label_field_hu VARCHAR(100) NOT NULL DEFAULT '', label_field_en VARCHAR(100) NOT NULL "
        "DEFAULT '', qttype_field VARCHAR(11) NOT NULL) ENGINE=InnoDB");
    const QString engine = QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
    return {
        QStringLiteral("CREATE DATABASE IF NOT EXISTS quorlix CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.quorlix_users (username VARCHAR(80) NOT NULL PRIMARY KEY, "
                       "data_curenta DATE NULL, calc_dialog_position INT NOT NULL DEFAULT 0, "
                       "salar_calc_dialog_position INT NOT NULL DEFAULT 0, print_dialog_position INT NOT NULL DEFAULT 0, "
                       "gest_print_dialog_position INT NOT NULL DEFAULT 0, salar_print_dialog_position INT NOT NULL "
                       "DEFAULT 0, salar_export_dialog_position INT NOT NULL DEFAULT 0)") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.gest_users (username VARCHAR(80) NOT NULL PRIMARY KEY, "
                       "data_curenta DATE NULL, calc_dialog_position INT NOT NULL DEFAULT 0, "
                       "gest_print_dialog_position INT NOT NULL DEFAULT 0)") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.quorlix_formule_dialogs (id_dialog INT NOT NULL PRIMARY KEY, "
                       "code_dialog VARCHAR(20) NOT NULL, ") + loc
            + QStringLiteral(", user VARCHAR(80) NOT NULL DEFAULT 'all', confirm_dialog TINYINT NOT NULL DEFAULT 0, "
                             "archive_no TINYINT NOT NULL DEFAULT 0)") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.gest_formule_dialogs (id_dialog INT NOT NULL PRIMARY KEY, "
                       "code_dialog VARCHAR(20) NOT NULL, ") + loc
            + QStringLiteral(", confirm_dialog TINYINT NOT NULL DEFAULT 0)") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.salar_formule_dialogs (id_dialog INT NOT NULL PRIMARY KEY, "
                       "code_dialog VARCHAR(20) NOT NULL, ") + loc
            + QStringLiteral(", confirm_dialog TINYINT NOT NULL DEFAULT 0)") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.quorlix_formule (id_formula INT NOT NULL AUTO_INCREMENT "
                       "PRIMARY KEY, code_formula VARCHAR(20) NOT NULL, name_formula VARCHAR(100) NOT NULL DEFAULT '')")
            + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.salar_formule (id_formula INT NOT NULL AUTO_INCREMENT "
                       "PRIMARY KEY, code_formula VARCHAR(20) NOT NULL, name_formula VARCHAR(100) NOT NULL DEFAULT '')")
            + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.quorlix_formule_fields (id_formula INT NOT NULL, "
                       "id_dialog INT NOT NULL, code_field VARCHAR(10) NOT NULL, PRIMARY KEY (id_dialog, code_field))")
            + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.salar_formule_fields (id_formula INT NOT NULL, "
                       "id_dialog INT NOT NULL, code_field VARCHAR(10) NOT NULL, PRIMARY KEY (id_dialog, code_field))")
            + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.quorlix_detalii_dialogs (id_dialog INT NOT NULL "
                       "AUTO_INCREMENT PRIMARY KEY, code_dialog VARCHAR(20) NOT NULL UNIQUE, ") + loc
            + QStringLiteral(")") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.gest_detalii_dialogs (id_dialog INT NOT NULL "
                       "AUTO_INCREMENT PRIMARY KEY, code_dialog VARCHAR(20) NOT NULL UNIQUE, ") + loc
            + QStringLiteral(")") + engine,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.quorlix_detalii_fields") + fields,
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.gest_detalii_fields") + fields,
    };
}

struct Company {
    QString database;
    QString user;
    QString password;
};

// Makes the account, the catalogue tables, the user's catalogue rows (working
// date `date`) and an empty company database, and opens it as g_currentDatabase.
inline bool setUp(Company *c, const QString &prefix, const QString &date, QString *error)
{
    QuorlixTest::useTestLogin();
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    c->database = QuorlixTest::createDatabase(prefix);
    c->user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
    c->password = QStringLiteral("pw_") + c->user;
    QStringList statements = catalogueTables();
    statements << QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c->user)
               << QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(c->user, c->password)
               << QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'%'").arg(c->user)
               << QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '%2')")
                      .arg(c->user, date)
               << QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('%1', '%2')")
                      .arg(c->user, date);
    if (!QuorlixTest::execAll(admin, statements, error))
        return false;
    g_userName = c->user;
    g_password = c->password;
    g_currentDatabase = c->database;
    QSqlDatabase db = QuorlixDb::open(c->database, c->database, QuorlixTest::host(), QuorlixTest::port(), c->user,
                                      c->password, error);
    return db.isOpen();
}

inline void tearDown(const Company &c)
{
    if (c.database.isEmpty())
        return;
    QuorlixDb::company().close();
    QuorlixTest::dropDatabase(c.database);
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    QuorlixTest::execAll(admin, {QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='%1'").arg(c.user),
                                 QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='%1'").arg(c.user),
                                 QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c.user)});
}

} // namespace ProcessingFixture
