// A company made by the shipped creation scripts, a user of its own with a
// working date, and the company connection the printouts use; helpers to post
// journal entries and read reports back.
#pragma once

#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

// setUp fills `database` and `user`; tearDown, setWorkingDate and matchesGolden then read them.
// Every query goes through the company connection that setUp opens.
class PrintingFixture
{
public:
    bool setUp(const QString &prefix)
    {
        // The data folder override and the locale are reset before the company is made, so a test
        // run before this one does not leak its settings into it.
        qunsetenv("QUORLIX_DATA_DIR");
        g_locale = QStringLiteral("ro");
        QuorlixTest::useTestLogin();
        database = QuorlixTestSchema::createCompany(prefix, QStringLiteral("Firma Test SRL"));
        if (database.isEmpty())
            return false;
        // The name is cut to at most 40 characters, and the password is built from it.
        user = QuorlixTest::uniqueName(QStringLiteral("u")).left(40);
        const QString password = QStringLiteral("pw_") + user;
        QString error;
        QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("printing_admin"));
        // The quorlix_users row gets a fixed working date that setWorkingDate can change later.
        // The gest_users row gets only the user name.
        if (!QuorlixTest::execAll(admin, {
                QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(user),
                QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(user, password),
                QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'%'").arg(user),
                QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '2026-03-16')")
                    .arg(user),
                QStringLiteral("REPLACE INTO quorlix.gest_users (username) VALUES ('%1')").arg(user)},
                &error)) {
            // A company already made here stays in place until tearDown drops it.
            qWarning() << error;
            return false;
        }
        g_userName = user;
        g_password = password;
        g_currentDatabase = database;
        return QuorlixDb::open(database, database, QuorlixTest::host(), QuorlixTest::port(), user, password, &error)
            .isOpen();
    }

    // It runs even when setUp failed part way through. Failures are ignored.
    void tearDown()
    {
        QuorlixDb::company().close();
        QuorlixTestSchema::dropCompany(database);
        QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("printing_admin"));
        QuorlixTest::execAll(admin, {QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='%1'").arg(user),
                                     QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='%1'").arg(user),
                                     QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(user)});
    }

    // On failure the SQL and the driver's error text are logged, so the test shows which statement
    // broke.
    bool exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::exec(q, sql, values))
            return true;
        qWarning() << sql << q.lastError().text();
        return false;
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QuorlixDb::company());
        // Returns the first column of the first row. It gives an invalid QVariant when the query
        // fails or returns no rows.
        if (QuorlixDb::exec(q, sql, values) && q.next())
            return q.value(0);
        return QVariant();
    }

    void setWorkingDate(const QString &date)
    {
        // This goes through the company connection, which reaches the catalogue schema because the
        // account was granted all privileges. The result is not checked.
        exec(QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"), {date, user});
    }

    // One journal document with its lines: account and amount in bani,
    // positive for debit, negative for credit. Returns the row id or 0.
    int post(const QString &date, int centraliser, const QString &docNumber, const QString &explication,
             const QList<QPair<QString, qlonglong>> &lines, bool archive = false)
    {
        // With `archive` true, both the document and its lines go to the arhiva_ tables instead of
        // the quorlix_ ones.
        const QString row = archive ? QStringLiteral("arhiva_centr_row") : QStringLiteral("quorlix_centr_row");
        const QString cont = archive ? QStringLiteral("arhiva_centr_cont") : QStringLiteral("quorlix_centr_cont");
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO %1 (id_centr_doc, date_operation, doc_number, explication) "
                                               "VALUES (?, ?, ?, ?)").arg(row),
                             {centraliser, date, docNumber, explication}))
            return 0;
        const int id = q.lastInsertId().toInt();
        for (const auto &l : lines)
            if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO %1 (id_centr_row, id_account, debit_credit, suma, "
                                                   "date_centr_cont) SELECT ?, id_account, ?, ?, ? FROM quorlix_plan_cont "
                                                   "WHERE value_account=?").arg(cont),
                                 {id, l.second < 0 ? 1 : 0, QuorlixDb::decimalText(qAbs(l.second) / 100.0, 2), date,
                                  l.first})
                || q.numRowsAffected() != 1)
                return 0;
        return id;
    }

    // An archived stock document of one row: type (id_document), partner,
    // date, number, supplier's number, 'A' when cancelled, and the row's
    // columns with their values as SQL text. Returns its id or 0.
    int document(int type, int partner, const QString &date, const QString &number, const QString &aux,
                 const QString &cancelled, const QString &rowColumns, const QString &rowValues)
    {
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, date_operation, "
                                               "doc_number, doc_aux_number, anulat) VALUES (?, ?, ?, ?, ?, ?)"),
                             {type, partner, date, number, aux, cancelled}))
            return 0;
        const int id = q.lastInsertId().toInt();
        // `rowColumns` and `rowValues` go into the SQL text as given; only the new id is bound.
        // For example, "id_store, cantitate" and "1, 2" give "INSERT INTO gest_arhiva_row
        // (id_arhiva_doc, id_store, cantitate) VALUES (?, 1, 2)".
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, %1) VALUES (?, %2)")
                                    .arg(rowColumns, rowValues),
                             {id}))
            return 0;
        return id;
    }

    // A report in the reports folder under a name of this test.
    static QString report(const QString &name) { return QuorlixData::reportPath(name); }

    static QString read(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<missing %1>").arg(path);
        return QString::fromUtf8(f.readAll());
    }

    static QStringList lines(const QString &path)
    {
        QStringList l = read(path).split(QLatin1Char('\n'));
        // Only one trailing empty piece is dropped, so "a\nb\n" gives ["a", "b"], while "a\n\n"
        // gives ["a", ""].
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    // The report equals the golden file tests/listings/fixtures/<golden>, with
    // the test's own user, company and dates put where the file holds
    // "{user}". QUORLIX_WRITE_GOLDEN=1 writes the file instead.
    bool matchesGolden(const QString &path, const QString &golden)
    {
        QString actual = read(path);
        // Every occurrence of the unique user name is replaced, so the golden file does not depend
        // on the name a run generated.
        actual.replace(user, QStringLiteral("{user}"));
        const QString goldenPath = QuorlixTest::fixture(golden);
        // In write mode the file goes under QUORLIX_SOURCE_DIR, and true is returned without any
        // comparison.
        if (qEnvironmentVariableIntValue("QUORLIX_WRITE_GOLDEN") == 1) {
            QFile f(QStringLiteral("%1/tests/listings/fixtures/%2").arg(qEnvironmentVariable("QUORLIX_SOURCE_DIR"), golden));
            f.open(QIODevice::WriteOnly);
            f.write(actual.toUtf8());
            return true;
        }
        const QString expected = read(goldenPath);
        // The comparison is exact, including whitespace and line endings.
        if (actual == expected)
            return true;
        // noquote prints the actual report with its real line breaks, so it can be compared with
        // the golden file by eye.
        qWarning().noquote() << "report" << path << "differs from" << goldenPath << "\n--- actual:\n" << actual;
        return false;
    }

    QString database;
    QString user;
};
