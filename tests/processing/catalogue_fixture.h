// The catalogue schema "quorlix" on the test server, shared by the tests of
// this folder (the script runner reads the working date from it).
#pragma once

#include "quorlix_test.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace QuorlixCatalogueFixture {

inline bool ensureCatalogue()
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("catalogue_fixture"));
    return QuorlixTest::execAll(admin, {
        QStringLiteral("CREATE DATABASE IF NOT EXISTS quorlix CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix.gest_users (username VARCHAR(80) NOT NULL PRIMARY KEY, "
                       "data_curenta DATE NULL, calc_dialog_position INT NOT NULL DEFAULT 0, "
                       "gest_print_dialog_position INT NOT NULL DEFAULT 0) ENGINE=InnoDB")});
}

} // namespace QuorlixCatalogueFixture
