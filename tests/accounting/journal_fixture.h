// A company made by the shipped creation scripts, worked on by a server
// account of this test process (not root, so the creator rule means
// something), opened as the one company connection.
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QSqlQuery>
#include <QVariant>

namespace JournalFixture {

// setUp fills this and tearDown reads it. database stays empty until the company exists, and
// tearDown does nothing while it is empty.
struct Company {
    QString database;
    QString user;
};

// On failure it returns false, with error filled by the step that failed. The globals are set only
// after the account exists, just before the company connection is opened as that account.
inline bool setUp(Company *c, const QString &prefix, const QString &date, QString *error)
{
    g_locale = QStringLiteral("ro");
    QuorlixTest::useTestLogin();
    // A run that was stopped leaves its registration behind; the prefix is this test's own.
    if (QuorlixTestSchema::ensureCatalogue())
        QuorlixTest::execAll(QuorlixTest::connect(QStringLiteral("journal_admin")),
                             {QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory LIKE '%1\\_%'")
                                  .arg(prefix)});
    c->database = QuorlixTestSchema::createCompany(prefix);
    if (c->database.isEmpty()) {
        *error = QStringLiteral("the company could not be made");
        return false;
    }
    // uniqueName gives a fresh account name per run. The password is derived from the name, so
    // tearDown needs only the name.
    c->user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
    const QString password = QStringLiteral("pw_") + c->user;
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("journal_admin"));
    // DROP USER first makes an account left by an interrupted run harmless. REPLACE gives the user
    // its working date. The name, password and date are spliced into the text, so none of them may
    // contain a quote.
    if (!QuorlixTest::execAll(admin,
                              {QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c->user),
                               QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(c->user, password),
                               QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'%'").arg(c->user),
                               QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) "
                                              "VALUES ('%1', '%2')")
                                   .arg(c->user, date)},
                              error))
        return false;
    g_userName = c->user;
    g_password = password;
    g_currentDatabase = c->database;
    // Success is judged only by whether the returned connection is open.
    return QuorlixDb::open(c->database, c->database, QuorlixTest::host(), QuorlixTest::port(), c->user, password,
                           error)
        .isOpen();
}

inline void tearDown(const Company &c)
{
    // When setUp stopped before making the company, nothing is dropped.
    if (c.database.isEmpty())
        return;
    // The company connection is closed before the drop so this process no longer holds the
    // database open.
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(c.database);
    // The account is removed through the admin connection, and errors are ignored.
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("journal_admin"));
    QuorlixTest::execAll(admin, {QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='%1'").arg(c.user),
                                 QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c.user)});
}

// This and exec run on the company connection, that is, as the test account, with values bound in
// order.
inline QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

inline bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    return QuorlixDb::exec(q, sql, values);
}

// A document of centraliser `centraliser` on `date` by `user`; its id.
inline QString document(int centraliser, const QString &date, const QString &user, const QString &explanation = "doc")
{
    QSqlQuery q(QuorlixDb::company());
    // doc_number is always '1'. A failed insert returns an empty id.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, "
                                        "doc_number, username) VALUES (?, ?, ?, '1', ?)"),
                         {centraliser, date, explanation, user}))
        return QString();
    // The new row's key as the driver reports it, in text form.
    return q.lastInsertId().toString();
}

// An operation on account `account` (value_account); its id.
inline QString operation(const QString &document, const QString &account, int side, const QString &amount,
                         const QString &date = QStringLiteral("2026-03-10"), int anulat = 0)
{
    QSqlQuery q(QuorlixDb::company());
    // INSERT … SELECT turns the account symbol into its id. An unknown symbol inserts no row, and
    // the row-count check turns that into an empty result.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                                        "date_centr_cont, anulat) SELECT ?, id_account, ?, ?, ?, ? "
                                        "FROM quorlix_plan_cont WHERE value_account=?"),
                         {document.toLongLong(), side, amount, date, anulat, account})
        || q.numRowsAffected() != 1)
        return QString();
    return q.lastInsertId().toString();
}

// "account:side:amount" of a document's operations, in account order.
inline QStringList lines(const QString &document)
{
    // Ordering by account, side and amount makes the list independent of insert order. An
    // operation on 5311 with side 1 starts "5311:1:".
    QSqlQuery q(QuorlixDb::company());
    QStringList out;
    // A failed query leaves the list empty, the same as a document with no operations.
    QuorlixDb::exec(q,
                    QStringLiteral("SELECT p.value_account, c.debit_credit, c.suma FROM quorlix_centr_cont c, "
                                   "quorlix_plan_cont p WHERE c.id_account=p.id_account AND c.id_centr_row=? "
                                   "ORDER BY p.value_account, c.debit_credit, c.suma"),
                    {document.toLongLong()});
    while (q.next())
        out << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    return out;
}

} // namespace JournalFixture
