// Several validations of one section at the same moment, each on a connection
// of its own in a thread: all of them wait for a further session that holds a
// lock and then go on together, so that they really meet inside the script.
#pragma once

#include "quorlix_db.h"
#include "quorlix_test.h"
#include "validint_statements.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <atomic>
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

// One validation posted on a connection of its own, in a thread that keeps its
// transaction (and so its locks) open for `holdMs` after the last statement,
// then commits: what the caller runs meanwhile meets a posting in flight.
class HeldValidation
{
public:
    HeldValidation(const QString &database, const QString &connection, const QStringList &statements, int holdMs)
        : m_state(std::make_shared<State>())
    {
        auto state = m_state;
        m_thread = QThread::create([=] {
            {
                QString error;
                QSqlDatabase db = QuorlixDb::open(connection, database, QuorlixTest::host(), QuorlixTest::port(),
                                                  QuorlixTest::user(), QuorlixTest::password(), &error);
                if (db.isOpen() && db.transaction()) {
                    QSqlQuery q(db);
                    for (const QString &s : statements)
                        if (error.isEmpty() && (!q.prepare(s) || !q.exec()))
                            error = q.lastError().text() + s;
                    q.finish();
                    state->posted = true;
                    QThread::msleep(holdMs);
                    if (!error.isEmpty())
                        db.rollback();
                    else if (!db.commit())
                        error = db.lastError().text();
                } else if (error.isEmpty()) {
                    error = db.lastError().text();
                }
                state->error = error;
                db.close();
            }
            QSqlDatabase::removeDatabase(connection);
        });
        m_thread->start();
    }
    ~HeldValidation() { finish(); }
    HeldValidation(const HeldValidation &) = delete;
    HeldValidation &operator=(const HeldValidation &) = delete;

    // True once every statement has run, the transaction still open.
    bool waitPosted(int ms = 20000)
    {
        return QTest::qWaitFor([this] { return m_state->posted.load() || m_thread->isFinished(); }, ms)
               && m_state->posted.load();
    }
    // Waits for the commit; the run's error text, empty when it committed.
    QString finish()
    {
        if (m_thread) {
            m_thread->wait(60000);
            delete m_thread;
            m_thread = nullptr;
        }
        return m_state->error;
    }

private:
    struct State {
        std::atomic<bool> posted{false};
        QString error;
    };
    std::shared_ptr<State> m_state;
    QThread *m_thread = nullptr;
};

} // namespace ConcurrentValidations
