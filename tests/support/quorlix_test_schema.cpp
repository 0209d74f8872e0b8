/*
 * Builds the program's catalogue and company databases on the test server by running sections of
 * the shipped creation scripts through the script runner. ensureCatalogue takes a server-wide
 * named lock and compares the MD5 of new_quorlix.sql with the hash recorded in
 * quorlix_test_meta.made_from. It rebuilds the catalogue only when the hashes differ or the schema
 * is gone. createCompany calls ensureCatalogue first, clears whatever is left under the same
 * unique name, then runs four sections of new_company.sql in order. Every script run goes through
 * runSection, which switches the login globals to the test login for the run and puts the caller's
 * values back afterwards.
 */
#include "quorlix_test_schema.h"

#include "qgestprelucrari.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Runs one section as the test server's root; the login globals are restored.
bool runSection(const QString &file, const QString &section, const QString &i, const QString &j)
{
    // Saved before useTestLogin overwrites them, so the caller's login is back in place whether
    // the script succeeded or failed.
    const QString host = g_host, user = g_userName, password = g_password;
    const int port = g_port;
    QuorlixTest::useTestLogin();
    // Collects the messages the runner reports, so that on failure the last one's text, cut to 800
    // characters, can be written to the warning log.
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    const bool ok = runner.runServerScript(false, section, file, i, j);
    if (!ok && !boxes.isEmpty())
        qWarning("%s %s: %s", qPrintable(file), qPrintable(section), qPrintable(boxes.last().text.left(800)));
    // Restored unconditionally after the run, in the same four globals that were saved.
    g_host = host;
    g_port = port;
    g_userName = user;
    g_password = password;
    return ok;
}

} // namespace

namespace QuorlixTestSchema {

bool ensureCatalogue()
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("quorlix_test_schema"));
    QSqlQuery lock(admin);
    // GET_LOCK waits up to 300 seconds and yields 1 only when the lock was taken. A timeout gives
    // 0 and an error gives NULL, which toInt reads as 0. Either way the function returns before
    // touching the catalogue, with no lock to release.
    if (!lock.exec(QStringLiteral("SELECT GET_LOCK('quorlix_test_catalogue', 300)")) || !lock.next()
        || lock.value(0).toInt() != 1)
        return false;
    // The test server keeps its data between runs: the catalogue is made
    // again whenever the shipped script differs from the one that made it.
    QFile script(QuorlixData::path(QStringLiteral("new_quorlix.sql")));
    // An unreadable script leaves md5 empty, which makes ok false below, so nothing is dropped or
    // created.
    const QString md5 = script.open(QIODevice::ReadOnly)
                            ? QString::fromLatin1(QCryptographicHash::hash(script.readAll(), QCryptographicHash::Md5).toHex())
                            : QString();
    QSqlQuery q(admin);
    bool ok = !md5.isEmpty()
              && q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS quorlix_test_meta"))
              && q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS quorlix_test_meta.made_from "
                                       "(schema_name VARCHAR(64) PRIMARY KEY, md5 CHAR(32) NOT NULL) ENGINE=InnoDB"));
    // Both checks must hold: the recorded hash matches and the schema exists. A missing row reads
    // as an empty string, which never equals a 32-character hex hash.
    const bool current = ok
        && QuorlixTest::scalar(admin, QStringLiteral("SELECT md5 FROM quorlix_test_meta.made_from WHERE schema_name='quorlix'"))
                   .toString() == md5
        && QuorlixTest::scalar(admin, QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata "
                                                     "WHERE schema_name='quorlix'")).toInt() == 1;
    if (ok && !current) {
        // Forget the old mark first: a run stopped half-way through must not
        // leave a half-made catalogue that looks current.
        q.exec(QStringLiteral("DELETE FROM quorlix_test_meta.made_from WHERE schema_name='quorlix'"));
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS quorlix"));
        // Section 00.01 is run with "quorlix" for both substituted names. The hash is written only
        // after the section succeeds, so a failed run leaves no row and the next call rebuilds.
        ok = runSection(QStringLiteral("new_quorlix.sql"), QStringLiteral("00.01"), QStringLiteral("quorlix"),
                        QStringLiteral("quorlix"))
             && QuorlixDb::exec(q, QStringLiteral("REPLACE INTO quorlix_test_meta.made_from VALUES ('quorlix', ?)"), {md5});
    }
    // Reached on every path once the lock was held, including a failed rebuild, so the other test
    // programs waiting in GET_LOCK can go on.
    lock.exec(QStringLiteral("SELECT RELEASE_LOCK('quorlix_test_catalogue')"));
    return ok;
}

QString createCompany(const QString &prefix, const QString &companyName)
{
    // No catalogue means no company can be registered, so an empty name is returned at once.
    if (!ensureCatalogue())
        return QString();
    const QString name = QuorlixTest::uniqueName(prefix);
    // What an aborted run of the same test left behind, catalogue row included.
    dropCompany(name);
    // The sections run in this order, and the first one that fails stops the rest and yields an
    // empty name; the partly made database is not dropped here.
    for (const char *section : {"00.01", "00.02", "00.03", "00.04"}) {
        // The two substituted names are the database name and the registered company name, which
        // falls back to the database name when none is given.
        if (!runSection(QStringLiteral("new_company.sql"), QString::fromLatin1(section), name,
                        companyName.isEmpty() ? name : companyName))
            return QString();
    }
    return name;
}

void dropCompany(const QString &database)
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("quorlix_test_schema"));
    QSqlQuery q(admin);
    // The registration row goes first, then the database, so a company never stays listed for a
    // database that is gone.
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {database});
    // Ends the query before the database is dropped.
    q.finish();
    QuorlixTest::dropDatabase(database);
}

} // namespace QuorlixTestSchema
