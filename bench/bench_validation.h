// What the receipt and issue validation benchmarks share: a section of a
// shipped script timed through the script runner, its dialog answered, and
// the same statements timed bare.
#pragma once

#include "qdetailseditor.h"
#include "qgestprelucrari.h"
#include "qquorlixlineedit.h"
#include "quorlix_db.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "validint_statements.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>

namespace Bench {

using Failure = std::function<void(const QString &)>; // does not return

// Milliseconds of QGestPrelucrari::runScript(section, fileName, ".") with the
// section's parameter dialog filled with `answers`, in field order.
inline double timedScript(const QString &section, const QString &fileName, const QStringList &answers,
                          const Failure &fail)
{
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form || form->lineEdits().size() < answers.size())
            fail(QStringLiteral("the parameter dialog is not the seeded one"));
        for (int i = 0; i < answers.size(); ++i)
            form->lineEdits().at(i)->setText(answers.at(i));
        return int(QDialog::Accepted);
    });
    QElapsedTimer t;
    t.start();
    QGestPrelucrari prelucrari;
    if (prelucrari.runScript(section, fileName, QStringLiteral(".")))
        fail(QStringLiteral("the runner failed"));
    return t.nsecsElapsed() / 1e6;
}

// Milliseconds of `statements` run bare in one transaction on the company.
inline double timedBare(const QStringList &statements, const Failure &fail)
{
    QElapsedTimer t;
    t.start();
    QString error;
    if (!ValidintStatements::run(QuorlixDb::company(), statements, &error))
        fail(error);
    return t.nsecsElapsed() / 1e6;
}

// The section's statements as the runner sends them, for `user` on the
// working date 15 March 2026.
inline QStringList statementsOf(const QString &fileName, const QString &section, const QString &user,
                                const Failure &fail)
{
    const QStringList statements = ValidintStatements::section(fileName, section, user, QStringLiteral("2026"),
                                                               QStringLiteral("3"), QStringLiteral("15"));
    if (statements.isEmpty())
        fail(fileName + QStringLiteral(" section ") + section + QStringLiteral(" not found"));
    return statements;
}

// The company and the user's working date go.
inline void dropCompany(const QString &database, const QString &user)
{
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(database);
    QuorlixTest::execAll(QuorlixTest::connect(QStringLiteral("bench_cleanup")),
                         {QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='%1'").arg(user)});
}

} // namespace Bench
