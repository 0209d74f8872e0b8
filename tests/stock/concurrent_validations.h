// Several validations of one section at the same moment, each on a connection
// of its own in a thread: all of them wait for a further session that holds a
// lock and then go on together, so that they really meet inside the script.
#pragma once

#include "quorlix_db.h"
#include "quorlix_test.h"
#include "validint_statements.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace ConcurrentValidations {

struct Run {
    QString database;      // the company the validations post into
    QString lockStatement; // taken (SELECT ... FOR UPDATE) before the threads start
    QString fileName;      // the shipped script, e.g. "validint.sql"
    QString section;       // its section code
    QStringList users;     // one validation each (a user may come twice: two logins)
    QString year;
    QString month;
    QString day;
    QString prefix;        // of the connection names, unique per test
};

struct Outcome {
    bool held = false;     // the holding session took its lock
    bool finished = false; // every thread ended within the time allowed
    bool released = false; // the holding session committed
    QStringList errors;    // each run's error text, in the order of `users`; empty: posted
};

inline Outcome runTogether(const Run &run)
{
    Outcome out;
    const QString holderName = run.prefix + QStringLiteral("_holder");
    // A thread that outlives a failed wait still has somewhere to write.
    auto errors = std::make_shared<std::vector<QString>>(run.users.size());
    std::vector<QThread *> threads;
    {
        QSqlDatabase holder = QuorlixTest::connect(holderName, run.database);
        QSqlQuery hold(holder);
        out.held = holder.transaction() && hold.exec(run.lockStatement);
        if (out.held) {
            for (int n = 0; n < run.users.size(); ++n) {
                const QString connection = QStringLiteral("%1_thread_%2").arg(run.prefix).arg(n);
                const QStringList statements = ValidintStatements::section(run.fileName, run.section, run.users.at(n),
                                                                           run.year, run.month, run.day);
                const QString database = run.database;
                QThread *thread = QThread::create([=] {
                    QString error;
                    {
                        QSqlDatabase db = QuorlixDb::open(connection, database, QuorlixTest::host(), QuorlixTest::port(),
                                                          QuorlixTest::user(), QuorlixTest::password(), &error);
                        if (db.isOpen())
                            ValidintStatements::run(db, statements, &error);
                        db.close();
                    }
                    QSqlDatabase::removeDatabase(connection);
                    (*errors)[n] = error;
                });
                threads.push_back(thread);
                thread->start();
            }
            QTest::qWait(700);
            hold.finish();
            out.released = holder.commit();
            out.finished = true;
            for (QThread *t : threads) {
                if (!t->wait(60000)) {
                    out.finished = false;
                    continue;
                }
                delete t;
            }
        }
    }
    QSqlDatabase::removeDatabase(holderName);
    if (out.finished)
        out.errors = QStringList(errors->begin(), errors->end());
    return out;
}

} // namespace ConcurrentValidations
