// What the benchmarks share: the process's peak memory, a timer, medians and
// the line that sets the program's time beside the bare statements'.
#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace Bench {

// Peak resident memory of the process in kB (VmHWM), -1 when unknown.
inline long peakKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Milliseconds that f takes.
inline double ms(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

inline double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Times of the program and of the same statements run bare.
struct Figures {
    QList<double> program;
    QList<double> bare;
};

inline void print(const char *name, const Figures &f, int nameWidth = 34)
{
    const double pm = median(f.program), bm = median(f.bare);
    const double pmax = f.program.isEmpty() ? 0 : *std::max_element(f.program.begin(), f.program.end());
    std::printf("%-*s program median %7.1f ms, slowest %7.1f ms | bare median %7.1f ms | ratio %5.2f\n", nameWidth,
                name, pm, pmax, bm, bm > 0 ? pm / bm : 0.0);
}

// The server options of the benchmarks that make their company through the
// test schema helpers: --host, --port, --user, --password-file.
inline void addServerOptions(QCommandLineParser &p)
{
    p.addOption({QStringLiteral("host"), QStringLiteral("Server host."), QStringLiteral("host"), QStringLiteral("127.0.0.1")});
    p.addOption({QStringLiteral("port"), QStringLiteral("Server port."), QStringLiteral("port"), QStringLiteral("3399")});
    p.addOption({QStringLiteral("user"), QStringLiteral("Server user."), QStringLiteral("user"), QStringLiteral("root")});
    p.addOption({QStringLiteral("password-file"), QStringLiteral("File holding the password."), QStringLiteral("file")});
}

// Hands the options to the test helpers (QuorlixTest reads them from the
// environment); false when the password file cannot be read.
inline bool useServer(const QCommandLineParser &p)
{
    QString password;
    if (p.isSet(QStringLiteral("password-file"))) {
        QFile pw(p.value(QStringLiteral("password-file")));
        if (!pw.open(QIODevice::ReadOnly))
            return false;
        password = QString::fromUtf8(pw.readAll()).trimmed();
    }
    qputenv("QUORLIX_TEST_DB_HOST", p.value(QStringLiteral("host")).toUtf8());
    qputenv("QUORLIX_TEST_DB_PORT", p.value(QStringLiteral("port")).toUtf8());
    qputenv("QUORLIX_TEST_DB_USER", p.value(QStringLiteral("user")).toUtf8());
    qputenv("QUORLIX_TEST_DB_PASSWORD", password.toUtf8());
    qputenv("QUORLIX_TEST_NAME", "bench");
    return true;
}

// Rows the server's handlers read for each of `statements`, run in one
// transaction on `db` and committed: the largest count, and the start of the
// statement that read them. False, with *error, when a statement fails.
inline bool mostRowsRead(QSqlDatabase db, const QStringList &statements, QPair<qlonglong, QString> *most,
                         QString *error)
{
    auto reads = [&db]() {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME IN "
                              "('HANDLER_READ_FIRST','HANDLER_READ_KEY','HANDLER_READ_LAST','HANDLER_READ_NEXT',"
                              "'HANDLER_READ_PREV','HANDLER_READ_RND','HANDLER_READ_RND_NEXT')"));
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    const qlonglong a = reads();
    const qlonglong overhead = reads() - a; // what the status read itself counts
    *most = {0, QString()};
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    for (const QString &s : statements) {
        const qlonglong before = reads();
        QSqlQuery q(db);
        if (!q.prepare(s) || !q.exec()) {
            *error = q.lastError().text() + s;
            q.finish();
            db.rollback();
            return false;
        }
        q.finish();
        const qlonglong rows = reads() - before - overhead;
        if (rows > most->first)
            *most = {rows, s.simplified().left(90)};
    }
    return db.commit();
}

} // namespace Bench
