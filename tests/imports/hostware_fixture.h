// The import tests' company and their Hostware stand-in: a Firebird database
// file made by isql-fb with the embedded engine from tests/imports/fixtures.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_keyring.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

namespace HostwareFixture {

// Firebird's default lock folder under /tmp, once made by root, refuses an
// ordinary user: every test keeps its locks under the build tree.
inline QString lockFolder()
{
    const QString run = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = (run.isEmpty() ? QDir::tempPath() : run + QStringLiteral("/..")) + QStringLiteral("/firebird-lock");
    QDir().mkpath(folder);
    return QDir(folder).canonicalPath();
}

inline void useLockFolder() { qputenv("FIREBIRD_LOCK", lockFolder().toLocal8Bit()); }

// The primary keys of the Hostware stand-in's headers and the indexes of its
// lines on their header's key, as a Firebird application declares them.
inline QString keyIndexes()
{
    return QStringLiteral("ALTER TABLE arufho ADD PRIMARY KEY (fhonum);\nCREATE INDEX arutho_fhonum ON arutho (fhonum);\n"
                          "ALTER TABLE venszl ADD PRIMARY KEY (szlnum);\nCREATE INDEX venszt_szlnum ON venszt (szlnum);\n"
                          "COMMIT;\n");
}

// Makes `path` from the fixture script `script` (its "@DATABASE@" replaced),
// followed by `more` statements; `beforeRows` goes after the script's tables,
// before any row (after its first COMMIT). Empty on success, else the reason.
inline QString makeDatabase(const QString &script, const QString &path, const QString &more = QString(),
                            const QString &beforeRows = QString())
{
    QFile in(QuorlixTest::fixture(script));
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("no fixture ") + in.fileName();
    QString text = QString::fromUtf8(in.readAll()).replace(QStringLiteral("@DATABASE@"), path);
    const QString tablesEnd = QStringLiteral("COMMIT;\n");
    if (!beforeRows.isEmpty()) {
        const qsizetype at = text.indexOf(tablesEnd);
        if (at < 0)
            return QStringLiteral("no COMMIT after the tables of ") + script;
        text.insert(at + tablesEnd.size(), beforeRows);
    }
    text += more;
    QFile::remove(path);
    const QString scriptPath = path + QStringLiteral(".sql");
    QFile out(scriptPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write ") + scriptPath;
    out.write(text.toUtf8());
    out.close();
    QProcess isql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), lockFolder());
    isql.setProcessEnvironment(env);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                           QStringLiteral("UTF8"), QStringLiteral("-i"), scriptPath});
    if (!isql.waitForFinished(120000) || isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        return QStringLiteral("isql-fb failed: ") + isql.errorString() + QLatin1Char(' ')
            + QString::fromLocal8Bit(isql.readAllStandardError() + isql.readAllStandardOutput());
    QFile::remove(scriptPath);
    return QFile::exists(path) ? QString() : QStringLiteral("isql-fb made no database");
}

// A keyring kept in memory; `works` false makes it refuse to store.
struct MemoryKeyring {
    QMap<QString, QString> entries;
    bool works = true;

    void install()
    {
        QuorlixKeyring::setBackend(
            {[this](const QString &account, QString *password) {
                 if (!entries.contains(account))
                     return false;
                 *password = entries.value(account);
                 return true;
             },
             [this](const QString &account, const QString &password, QString *error) {
                 if (!works) {
                     if (error)
                         *error = QStringLiteral("no keyring");
                     return false;
                 }
                 entries.insert(account, password);
                 return true;
             },
             [this](const QString &account, QString *) {
                 entries.remove(account);
                 return true;
             }});
    }
    ~MemoryKeyring() { QuorlixKeyring::setBackend({}); }
};

// A company from the shipped creation script as the one company connection.
inline QString makeCompany(const QString &prefix, QString *error)
{
    QuorlixTest::startProgramTests();
    if (!QuorlixTestSchema::ensureCatalogue()) {
        *error = QStringLiteral("no catalogue");
        return QString();
    }
    const QString company = QuorlixTestSchema::createCompany(prefix);
    if (company.isEmpty()) {
        *error = QStringLiteral("the company could not be made");
        return QString();
    }
    g_currentDatabase = company;
    if (!QuorlixTest::connect(company, company).isOpen()) {
        *error = QStringLiteral("the company could not be opened");
        return QString();
    }
    return company;
}

// The rows of a query, each as its columns' texts joined by "|".
inline QStringList rows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    QStringList out;
    if (!QuorlixDb::exec(q, sql, values))
        return {QStringLiteral("ERROR ") + q.lastError().text()};
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

inline QString value(const QString &sql, const QVariantList &values = {})
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values).toString();
}

inline bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    return QuorlixDb::exec(q, sql, values);
}

} // namespace HostwareFixture
