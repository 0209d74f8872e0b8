// The statements of one section of a shipped script as the script runner
// would send them, escapes expanded: for running a validation bare (on a
// connection of its own, in a thread, or timed against the runner).
#pragma once

#include "qgestprelucrari.h"
#include "quorlix_data.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

namespace ValidintStatements {

// Dialog lines ("$code") are left out: their values must already be saved.
// \i stands for `argument`.
inline QStringList section(const QString &fileName, const QString &section, const QString &user, const QString &year,
                           const QString &month, const QString &day, const QString &argument = QStringLiteral("."))
{
    QFile file(QuorlixData::find(fileName, {QStringLiteral("gest")}));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QStringList statements;
    QString pending;
    bool inside = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!inside) {
            inside = line == QStringLiteral("$$") + section;
            continue;
        }
        if (line.startsWith(QLatin1String("$$")))
            break;
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('$')))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!pending.trimmed().isEmpty())
                statements << pending;
            pending.clear();
            continue;
        }
        pending += QLatin1Char('\n')
                   + QGestPrelucrari::expandEscapes(line, year, month, day, user, argument, QString(), false);
    }
    return statements;
}

// Runs `statements` in one transaction on `db`: committed when all ran,
// rolled back at the first failure, whose text goes to `error`.
inline bool run(QSqlDatabase db, const QStringList &statements, QString *error)
{
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    for (const QString &s : statements) {
        if (!q.prepare(s) || !q.exec()) {
            *error = q.lastError().text() + s;
            q.finish();
            db.rollback();
            return false;
        }
    }
    q.finish();
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace ValidintStatements
