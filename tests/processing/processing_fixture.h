// A company of its own for the processing tests: a server account made for
// this test process (so its rows in the shared catalogue are its own), the
// catalogue made from the shipped script, and an empty company database
// opened as the one company connection.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <thread>

namespace ProcessingFixture {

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
    if (!QuorlixTestSchema::ensureCatalogue()) {
        *error = QStringLiteral("the catalogue could not be made");
        return false;
    }
    QStringList statements;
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

// Ends the session `connectionId` from a session of its own after `ms`
// milliseconds, while the caller's statement is still running; the caller
// joins the thread.
inline std::thread killSessionAfter(const QString &connectionId, int ms)
{
    return std::thread([connectionId, ms] {
        QThread::msleep(ms);
        const QString name = QStringLiteral("processing_killer");
        {
            QSqlDatabase admin = QuorlixTest::connect(name);
            QSqlQuery kill(admin);
            kill.exec(QStringLiteral("KILL CONNECTION ") + connectionId);
        }
        QSqlDatabase::removeDatabase(name);
    });
}

// Ends the session of `db` now, from a root session of its own, and waits
// until the server has let it go; the company connection is looked at again
// by QuorlixDb::company() only after a quarter of a second, so that much is
// waited as well.
inline bool killSessionNow(const QSqlDatabase &db)
{
    QSqlQuery own(db);
    if (!own.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !own.next())
        return false;
    const QString id = own.value(0).toString();
    own.finish();
    const QString name = QStringLiteral("processing_killer_now");
    bool gone = false;
    {
        QSqlDatabase admin = QuorlixTest::connect(name);
        QSqlQuery q(admin);
        if (q.exec(QStringLiteral("KILL CONNECTION ") + id)) {
            for (int i = 0; i < 100 && !gone; ++i) {
                gone = q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID=")
                              + id)
                    && q.next() && q.value(0).toInt() == 0;
                if (!gone)
                    QThread::msleep(20);
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    QThread::msleep(300);
    return gone;
}

} // namespace ProcessingFixture
