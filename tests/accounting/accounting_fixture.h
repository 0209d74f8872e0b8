// A company made by the shipped creation scripts, a user of its own with a
// working date, and the company connection the editors use.
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QMetaObject>
#include <QSqlQuery>

namespace AccountingFixture {

struct Company {
    QString database;
    QString user;

    bool create(const QString &prefix, const QString &workingDate)
    {
        g_locale = QStringLiteral("ro");
        QuorlixTest::useTestLogin();
        QuorlixTest::clearSettings();
        database = QuorlixTestSchema::createCompany(prefix, QStringLiteral("Firma test SRL"));
        if (database.isEmpty())
            return false;
        user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
        g_userName = user;
        g_currentDatabase = database;
        QuorlixTest::connect(database, database);
        return setWorkingDate(workingDate);
    }

    // An empty date removes the user's row: no working date at all.
    bool setWorkingDate(const QString &date)
    {
        QSqlQuery q(QuorlixDb::company());
        if (date.isEmpty())
            return QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {user});
        return QuorlixDb::exec(q, QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, ?)"),
                               {user, date});
    }

    void drop()
    {
        setWorkingDate(QString());
        QuorlixDb::company().close();
        QuorlixTestSchema::dropCompany(database);
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {}) const
    {
        return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
    }

    bool exec(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery q(QuorlixDb::company());
        return QuorlixDb::exec(q, sql, values);
    }

    qlonglong accountId(const QString &symbol) const
    {
        return scalar(QStringLiteral("SELECT id_account FROM quorlix_plan_cont WHERE value_account=?"), {symbol})
            .toLongLong();
    }
};

// Presses OK of a verifying form the way its button does; the form's result.
inline int submit(QDialog *dialog)
{
    QMetaObject::invokeMethod(dialog, "verifyQuorlixInputLines", Qt::DirectConnection);
    return dialog->result();
}

} // namespace AccountingFixture
