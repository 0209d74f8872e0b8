/*
 * Runs an import's statements on one query tied to one connection. Each statement can be reported
 * to the progress callback, either before it runs or after it succeeds, as the ShowStep says.
 * Failures are recorded in the caller's Failure under the Keep rule. run() and readWhole() both
 * pass their errors through fail(), so the earliest error of an import is the one left for the
 * error box.
 */
#include "quorlix_statement_runner.h"

#include "quorlix_db.h"

#include <QSqlError>

namespace QuorlixImport {

StatementRunner::StatementRunner(QSqlDatabase db, Failure *failure, const Progress &progress, ShowStep step,
                                 Keep keep)
    : m_db(db), m_query(db), m_failure(failure), m_progress(progress), m_step(step), m_keep(keep)
{
    // With high precision, numeric columns read through query() come back without being rounded
    // through double.
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

bool StatementRunner::run(const QString &sql, const QVariantList &values, bool show)
{
    if (show && m_progress && m_step == ShowStep::BeforeAsWritten)
        m_progress(sql);
    if (!QuorlixDb::exec(m_query, sql, values)) {
        fail(m_query.lastError().text(), QuorlixDb::shownStatement(m_db, sql, values), m_query.lastError().nativeErrorCode());
        return false;
    }
    if (show && m_progress && m_step == ShowStep::AfterWithValues)
        m_progress(QuorlixDb::shownStatement(m_db, sql, values));
    return true;
}

void StatementRunner::fail(const QString &error, const QString &statement, const QString &code)
{
    // A null failure records nothing, and once driver text is set every later failure is dropped,
    // so the first driver error wins.
    if (!m_failure || !m_failure->error.isEmpty())
        return;
    // Under ErrorOrStatement, a failure that so far holds only a statement (fail called with empty
    // error text) also blocks later ones.
    if (m_keep == Keep::ErrorOrStatement && !m_failure->statement.isEmpty())
        return;
    m_failure->error = error;
    m_failure->statement = statement;
    m_failure->code = code;
}

bool StatementRunner::readWhole(const QString &sql)
{
    // Checks the query's error after the read loop ended: with no valid error, the loop stopped at
    // the last row.
    if (!m_query.lastError().isValid())
        return true;
    fail(m_query.lastError().text(), sql);
    return false;
}

} // namespace QuorlixImport
