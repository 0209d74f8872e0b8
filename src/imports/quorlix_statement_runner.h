// The statements of an import on one connection: values bound, numbers read at
// full precision, the first failure kept for the error box.
#pragma once

#include "quorlix_hostware.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace QuorlixImport {

using Failure = QuorlixHostware::Failure;
using Progress = QuorlixHostware::Progress;

class StatementRunner
{
public:
    // Where a statement run with `show` reaches the progress: before it runs,
    // as written, or once it has succeeded, with its bound values filled in.
    enum class ShowStep { BeforeAsWritten, AfterWithValues };
    // When a failure already there is kept: once it holds a driver text, or
    // once it holds a driver text or a statement.
    enum class Keep { Error, ErrorOrStatement };

    StatementRunner(QSqlDatabase db, Failure *failure, const Progress &progress, ShowStep step, Keep keep);

    QSqlQuery &query() { return m_query; }

    // Runs `sql` with `values` bound on the runner's query; a failure is kept
    // with the statement as the error box shows it.
    bool run(const QString &sql, const QVariantList &values = {}, bool show = false);

    void fail(const QString &error, const QString &statement = QString(), const QString &code = QString());

    // After the rows of `sql` were read: true unless the read stopped on an
    // error, which is then kept with the statement.
    bool readWhole(const QString &sql);

protected:
    QSqlDatabase m_db;
    QSqlQuery m_query;

private:
    Failure *m_failure;
    Progress m_progress;
    ShowStep m_step;
    Keep m_keep;
};

} // namespace QuorlixImport
