// A catalogue and a company database on the program tests' own server.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace AppFixture {

inline QSqlDatabase admin() { return QuorlixTest::connect(QStringLiteral("app_fixture_admin")); }

// The catalogue tables the login and the main window use.
inline bool createCatalogue(QString *error = nullptr)
{
    return QuorlixTest::execAll(admin(), {
        QStringLiteral("DROP DATABASE IF EXISTS quorlix"),
        QStringLiteral("CREATE DATABASE quorlix CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"),
        QStringLiteral("CREATE TABLE quorlix.companies (id_company INT AUTO_INCREMENT PRIMARY KEY, "
                       "company_name VARCHAR(255) NOT NULL, company_directory VARCHAR(64) NOT NULL UNIQUE) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix.users (username VARCHAR(80) NOT NULL PRIMARY KEY, "
                       "id_company INT NULL) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix.quorlix_users (username VARCHAR(80) NOT NULL PRIMARY KEY, "
                       "data_curenta DATE NULL) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix.gest_users (username VARCHAR(80) NOT NULL PRIMARY KEY, "
                       "data_curenta DATE NULL) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix.completer (completer_string VARCHAR(255) NOT NULL, "
                       "username VARCHAR(80) NOT NULL, lineedit CHAR(1) NOT NULL, "
                       "completer_date_time DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP, "
                       "UNIQUE KEY (completer_string, username, lineedit)) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix.quorlix_curs_valutar (data_curenta DATE NOT NULL PRIMARY KEY, "
                       "curs_euro DECIMAL(12,4) NOT NULL DEFAULT 0, curs_usd DECIMAL(12,4) NOT NULL DEFAULT 0) "
                       "ENGINE=InnoDB"),
    }, error);
}

// A company database registered under `companyName`; returns its name.
inline QString createCompany(const QString &prefix, const QString &companyName)
{
    const QString name = QuorlixTest::createDatabase(prefix);
    QuorlixTest::execAll(admin(), {
        QStringLiteral("CREATE TABLE `%1`.gest_detalii (username VARCHAR(80) NOT NULL PRIMARY KEY) ENGINE=InnoDB").arg(name),
        QStringLiteral("CREATE TABLE `%1`.quorlix_detalii (default_extension VARCHAR(40) NULL) ENGINE=InnoDB").arg(name),
    });
    QSqlQuery q(admin());
    QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.companies (company_name, company_directory) VALUES (?, ?)"),
                    {companyName, name});
    return name;
}

} // namespace AppFixture
