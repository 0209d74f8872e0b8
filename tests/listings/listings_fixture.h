// A company made by the shipped creation scripts, a server account of this
// test process with its catalogue rows, and a data folder of its own searched
// before the shipped one (for the tests' own templates).
#pragma once

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace ListingsFixture {

struct Company {
    QString database;
    QString user;
    QString password;
};

// Order matters here: the company is made first, then a server account with full rights and its
// catalogue rows, and only then is the connection opened as that account. It returns false with
// `error` set when the company cannot be made or a statement fails; `error` is passed on to
// execAll and to QuorlixDb::open.
inline bool setUp(Company *c, const QString &prefix, const QString &date, QString *error)
{
    QuorlixTest::useTestLogin();
    c->database = QuorlixTestSchema::createCompany(prefix, QStringLiteral("Firma Test SRL"));
    if (c->database.isEmpty()) {
        *error = QStringLiteral("the company could not be made");
        return false;
    }
    c->user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
    // The password comes from the user name, so tearDown needs only the name.
    c->password = QStringLiteral("pw_") + c->user;
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("listings_admin"));
    // DROP USER IF EXISTS runs first so that CREATE USER does not fail on an account of the same
    // name left by an earlier run. Both catalogue tables get `date` as the account's current date.
    if (!QuorlixTest::execAll(admin, {
            QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c->user),
            QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(c->user, c->password),
            QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'%'").arg(c->user),
            QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '%2')").arg(c->user, date),
            QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('%1', '%2')").arg(c->user, date),
            QStringLiteral("UPDATE `%1`.quorlix_detalii SET cod_fiscal='RO123'").arg(c->database)},
            error))
        return false;
    // The globals are set before the connection is opened, so they name this account even when
    // opening fails.
    g_userName = c->user;
    g_password = c->password;
    g_currentDatabase = c->database;
    return QuorlixDb::open(c->database, c->database, QuorlixTest::host(), QuorlixTest::port(), c->user, c->password,
                           error)
        .isOpen();
}

// An empty database name means setUp never made a company, and then nothing is removed. Failures
// while removing are ignored.
inline void tearDown(const Company &c)
{
    if (c.database.isEmpty())
        return;
    // The connection setUp opened is closed before its database is dropped.
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(c.database);
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("listings_admin"));
    QuorlixTest::execAll(admin, {QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='%1'").arg(c.user),
                                 QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='%1'").arg(c.user),
                                 QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(c.user)});
}

// Writes `text` as data file `relative` under `folder` (made on demand).
inline bool writeFile(const QString &folder, const QString &relative, const QByteArray &text)
{
    const QString path = folder + QLatin1Char('/') + relative;
    // mkpath makes any missing parent folders of a nested `relative` such as "a/b/c.html".
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Truncate replaces earlier contents. A short write counts as failure, just as a failed open
    // does.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

inline QString readFile(const QString &path)
{
    QFile f(path);
    // An unreadable file gives an empty string, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One document; amounts in bani, positive for debit, negative for credit.
inline bool post(const QString &date, int centraliser, const QList<QPair<QString, qlonglong>> &lines,
                 const QString &table = QStringLiteral("quorlix"))
{
    QSqlQuery q(QuorlixDb::company());
    // `table` is a prefix: the default writes quorlix_centr_row and quorlix_centr_cont. The two
    // fixed texts fill the explication and the document number.
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO %1_centr_row (id_centr_doc, date_operation, explication, doc_number) "
                                           "VALUES (?, ?, 'test', 'D1')").arg(table),
                         {centraliser, date}))
        return false;
    // The id is read before `q` is reused for the lines.
    const QVariant id = q.lastInsertId();
    for (const auto &l : lines)
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO %1_centr_cont (id_centr_row, id_account, debit_credit, "
                                               "suma, date_centr_cont) SELECT ?, id_account, ?, ?, ? FROM quorlix_plan_cont "
                                               "WHERE value_account=?").arg(table),
                             {id, l.second < 0 ? 1 : 0, QuorlixDb::decimalText(qAbs(l.second) / 100.0, 2), date, l.first})
            || q.numRowsAffected() != 1)
            return false;
    return true;
}

// The id of the shipped listing definition `code` of `module` ("gest",
// "quorlix", "salar"), named in every language.
inline int definition(const QString &module, const QString &code)
{
    // Only definitions with all four names non-empty match. A null result becomes 0 through toInt.
    return QuorlixTest::scalar(QuorlixDb::company(),
                               QStringLiteral("SELECT id_dialog FROM quorlix.%1_listare_dialogs WHERE code_dialog=? "
                                              "AND name_dialog<>'' AND name_dialog_ro<>'' AND name_dialog_hu<>'' "
                                              "AND name_dialog_en<>''").arg(module),
                               {code})
        .toInt();
}

// The right-aligned amounts of the first table row of `html` that holds `label`.
inline QStringList amounts(const QString &html, const QString &label)
{
    // Splitting on "<tr" gives one piece per row, plus a leading piece for the text before the
    // first row. `label` is tested on the simplified piece, so line breaks and runs of spaces in
    // the HTML count as one space.
    for (const QString &row : html.split(QStringLiteral("<tr"))) {
        if (!row.simplified().contains(label))
            continue;
        QStringList out;
        // Only cells whose first attribute is class="s" count. A cell whose text holds a tag does
        // not match. Surrounding whitespace is left out of the capture.
        static const QRegularExpression cell(QStringLiteral("<td class=\"s\"[^>]*>\\s*([^<]*?)\\s*</td>"));
        for (auto it = cell.globalMatch(row); it.hasNext();)
            out << it.next().captured(1);
        return out;
    }
    return {};
}

} // namespace ListingsFixture
