// The catalogue schema "quorlix" on the test server, created once from the
// shipped script and shared by the tests of this folder (the script runner
// reads the working date from it; a new company registers in it).
#pragma once

#include "qgestprelucrari.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace QuorlixCatalogueFixture {

inline bool ensureCatalogue()
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("catalogue_fixture"));
    QSqlQuery lock(admin);
    // Test programs run in parallel: one creates, the others wait.
    if (!lock.exec(QStringLiteral("SELECT GET_LOCK('quorlix_test_catalogue', 300)")) || !lock.next()
        || lock.value(0).toInt() != 1)
        return false;
    bool ok = QuorlixTest::scalar(admin, QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                                        "WHERE table_schema='quorlix' AND table_name='companies'"))
                  .toInt() == 1;
    if (!ok) {
        QSqlQuery drop(admin);
        drop.exec(QStringLiteral("DROP DATABASE IF EXISTS quorlix")); // an incomplete one from elsewhere
        const QString user = g_userName, password = g_password;
        QuorlixTest::useTestLogin();
        QGestPrelucrari runner;
        ok = runner.runServerScript(false, QStringLiteral("00.01"), QStringLiteral("new_quorlix.sql"),
                                    QStringLiteral("quorlix"), QStringLiteral("quorlix"));
        g_userName = user;
        g_password = password;
    }
    lock.exec(QStringLiteral("SELECT RELEASE_LOCK('quorlix_test_catalogue')"));
    return ok;
}

} // namespace QuorlixCatalogueFixture
