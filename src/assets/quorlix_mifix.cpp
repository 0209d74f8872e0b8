/*
 * Holds the depreciation arithmetic and the database work of the fixed-asset register. Amounts are
 * held as integer cents and the monthly norm as integer units of one ten-millionth, so
 * normUnits(), monthlyCents() and schedule() compute without floating point. reCalcAmort() reads
 * one asset, rewrites its norm and replaces its mifix_amortizari rows with a fresh schedule in one
 * transaction. postMonth() checks the working month and the accounts, then in one transaction
 * replaces the month's generated accounting rows of class 43 with one debit line on account 6811
 * and one credit line per depreciation account. deleteAssets() removes assets together with their
 * rows.
 */
#include "quorlix_mifix.h"

#include "qquorlixwaitdialog.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_working_date.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_stock_rules.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QStringList>

namespace QuorlixMifix {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("QuorlixMifix", text); }

// n / d rounded half away from zero, d > 0.
qint64 roundDiv(qint64 n, qint64 d)
{
    // Halves round away from zero. For example, 7/2 gives (14+2)/4 = 4 and -7/2 gives -4. The
    // negative branch mirrors the positive one because C++ division truncates toward zero.
    return n >= 0 ? (2 * n + d) / (2 * d) : -((2 * -n + d) / (2 * d));
}

void fail(QWidget *parent, const QSqlQuery &q, const QString &sql)
{
    // The failed statement's text is appended to the report after a space.
    QuorlixDb::reportError(q.lastError(), parent, tr("Eroare"), QLatin1Char(' ') + sql);
}

void status(const QString &text)
{
    // Without a global status bar, the progress text is simply dropped.
    if (g_statusBar)
        g_statusBar->showMessage(text);
}

// Why the account cannot take postings, or empty when it can; *id its key.
QString accountProblem(const QString &account, QVariant *id, QWidget *parent, bool *ok)
{
    *ok = true;
    // *ok is false only when the query itself failed, and that failure has already been reported.
    // With *ok true, a non-empty return refuses the account. *id is set only when the account
    // exists.
    QSqlQuery q(QuorlixDb::company());
    const QString sql =
        QStringLiteral("SELECT id_account, valid_account FROM quorlix_plan_cont WHERE value_account=?");
    if (!QuorlixDb::exec(q, sql, {account})) {
        fail(parent, q, sql);
        *ok = false;
        return QString();
    }
    if (!q.next())
        return tr("Acest cont nu este definit.");
    *id = q.value(0);
    // valid_account values 1 and 2 refuse the account. Any other value, including a null read as
    // 0, accepts it.
    switch (q.value(1).toInt()) {
    case 1: return tr("Cont sintetic, folositi analiticele.");
    case 2: return tr("Contul este setat nefolosit.");
    default: return QString();
    }
}

} // namespace

qint64 normUnits(int years)
{
    // For example, 5 years gives roundDiv(10000000, 60) = 166667 units, a monthly share of
    // 0.0166667. Fewer than one year gives 0.
    return years < 1 ? 0 : roundDiv(10000000, 12 * qint64(years));
}

QString normText(int years)
{
    const qint64 units = normUnits(years);
    // The whole part comes first, then the remainder padded to seven digits. One year gives 833333
    // units and the text "0.0833333".
    return QString::number(units / 10000000) + QLatin1Char('.')
           + QStringLiteral("%1").arg(units % 10000000, 7, 10, QLatin1Char('0'));
}

qint64 monthlyCents(qint64 valueCents, int years)
{
    // Value times norm needs 128 bits: 9,999,999,999,999.99 lei is about 1e15
    // cents and a one-year norm 833,333 units.
    const __int128 n = __int128(valueCents) * normUnits(years);
    const __int128 d = 10000000;
    // Value times norm is divided by 10000000 and rounded half away from zero. For example,
    // 1000000 cents over 5 years gives 1000000*166667/1e7 = 16666.7, so 16667 cents a month.
    return qint64(n >= 0 ? (2 * n + d) / (2 * d) : -((2 * -n + d) / (2 * d)));
}

QList<ScheduleRow> schedule(qint64 valueCents, int years, const QDate &entry)
{
    QList<ScheduleRow> rows;
    // Zero or negative years, or an invalid entry date, give an empty schedule.
    if (years < 1 || !entry.isValid())
        return rows;
    const qint64 amount = monthlyCents(valueCents, years);
    const int total = 12 * years;
    qint64 sum = 0;
    int year = entry.year();
    int month = entry.month();
    for (int i = 0; i < total; ++i) {
        // The month is advanced before its first use, so the schedule starts in the month after
        // entry; an asset entered in December starts in January of the next year.
        if (++month > 12) {
            month = 1;
            ++year;
        }
        // The last month takes whatever is left, so the rows add up exactly to the value. With
        // 16667 cents over 60 months, 59 rows make 983353 cents and the last row gets 16647.
        const qint64 cents = i + 1 < total ? amount : valueCents - sum;
        rows.append({year, month, cents});
        sum += cents;
    }
    return rows;
}

bool parseCents(const QString &text, qint64 *cents)
{
    qint64 milli = 0;
    // parse() gives an amount ten times finer than a cent, as centsText() mirrors. An amount whose
    // last digit is not zero is refused rather than rounded.
    if (!QuorlixAmounts::parse(text, &milli) || milli % 10 != 0)
        return false;
    *cents = milli / 10;
    return true;
}

QString centsText(qint64 cents)
{
    QuorlixAmounts::Sum sum;
    // Cents go back to the same finer unit and are written with two decimals.
    sum.addMilli(cents * 10);
    return sum.text(2);
}

bool reCalcAmort(const QString &idMifix, QWidget *parent)
{
    QSqlDatabase db = QuorlixDb::company();
    QSqlQuery q(db);
    QString sql = QStringLiteral("SELECT valoare_intrare, durata_normata, data_intrare FROM mifix_mifix "
                                 "WHERE id_mifix=?");
    if (!QuorlixDb::exec(q, sql, {idMifix})) {
        fail(parent, q, sql);
        return false;
    }
    if (!q.next()) {
        QuorlixMessage::critical(parent, tr("Eroare"), tr("Mijlocul fix nu mai exista"));
        return false;
    }
    qint64 value = 0;
    const bool valueOk = parseCents(q.value(0).toString(), &value);
    const int years = q.value(1).toInt();
    const QDate entry = q.value(2).toDate();
    // A value that does not come to whole cents is refused with the same message as a missing date
    // or a duration under one year.
    if (!valueOk || years < 1 || !entry.isValid()) {
        QuorlixMessage::critical(parent, tr("Eroare"),
                                 tr("Mijlocul fix nu are data punerii in functiune sau durata normata de cel putin "
                                    "un an: nu se calculeaza amortizarea"));
        return false;
    }

    // The norm update, the delete and the inserts share one transaction; every early return below
    // leaves it uncommitted.
    QuorlixDb::Transaction tx(db);
    if (!tx.isActive()) {
        QuorlixDb::reportError(tx.lastError(), parent, tr("Eroare"));
        return false;
    }
    sql = QStringLiteral("UPDATE mifix_mifix SET norma_amortizare=? WHERE id_mifix=?");
    if (!QuorlixDb::exec(q, sql, {normText(years), idMifix})) {
        fail(parent, q, sql);
        return false;
    }
    // The old rows are removed first, so the asset ends up with exactly the new schedule and no
    // leftover months.
    sql = QStringLiteral("DELETE FROM mifix_amortizari WHERE id_mifix=?");
    if (!QuorlixDb::exec(q, sql, {idMifix})) {
        fail(parent, q, sql);
        return false;
    }
    // One statement per calendar year of the schedule.
    const QList<ScheduleRow> rows = schedule(value, years, entry);
    // from..to spans the rows of one year. A five-year schedule entered in month 6 runs from month
    // 7 and takes six statements: 6, 12, 12, 12, 12 and 6 rows.
    for (qsizetype from = 0; from < rows.size();) {
        qsizetype to = from;
        while (to < rows.size() && rows.at(to).year == rows.at(from).year)
            ++to;
        QStringList marks;
        QVariantList values;
        for (qsizetype i = from; i < to; ++i) {
            marks << QStringLiteral("(?,?,?,?)");
            // The values follow the column list (id, amount, year, month), four to each
            // "(?,?,?,?)" mark.
            values << idMifix << centsText(rows.at(i).cents) << rows.at(i).year << rows.at(i).month;
        }
        sql = QStringLiteral("INSERT INTO mifix_amortizari (id_mifix, amortizare_lunara, anul, luna) VALUES ")
              + marks.join(QLatin1Char(','));
        if (!QuorlixDb::exec(q, sql, values)) {
            fail(parent, q, sql);
            return false;
        }
        from = to;
    }
    if (!tx.commit()) {
        QuorlixDb::reportError(tx.lastError(), parent, tr("Eroare"));
        return false;
    }
    return true;
}

bool postMonth(QWidget *parent)
{
    // The month shown is the month posted: changed by another run, the user chooses.
    if (!QuorlixWorkingDate::confirm(parent))
        return false;
    const QDate date = QuorlixAccounting::workingDate(parent);
    if (!date.isValid()) {
        QuorlixMessage::critical(parent, tr("Eroare"), tr("Nu este stabilita data de lucru"));
        return false;
    }
    if (!QuorlixStockRules::checkMonthClosed(parent))
        return false;

    QSqlDatabase db = QuorlixDb::company();
    QSqlQuery q(db);
    bool ok = true;
    QVariant debitAccount;
    // The debit account is checked first; if it is missing or unusable, the posting stops before
    // any asset is read.
    QString problem = accountProblem(QStringLiteral("6811"), &debitAccount, parent, &ok);
    if (!ok)
        return false;
    if (!problem.isEmpty()) {
        QuorlixMessage::critical(parent, tr("Eroare"), tr("Contul %1: %2").arg(QStringLiteral("6811"), problem));
        return false;
    }

    // Every asset of the month must name a usable account.
    const QVariantList month = {date.year(), date.month()};
    // Groups the month's rows by each asset's depreciation account, with their sum and the asset
    // names for messages. An empty or unusable account stops the posting and names those assets.
    QString sql = QStringLiteral("SELECT m.cont_amortizare, sum(a.amortizare_lunara), "
                                 "GROUP_CONCAT(DISTINCT m.denumire_mifix ORDER BY m.denumire_mifix SEPARATOR ', ') "
                                 "FROM mifix_amortizari a JOIN mifix_mifix m ON a.id_mifix=m.id_mifix "
                                 "WHERE a.anul=? AND a.luna=? GROUP BY m.cont_amortizare ORDER BY m.cont_amortizare");
    if (!QuorlixDb::exec(q, sql, month)) {
        fail(parent, q, sql);
        return false;
    }
    struct Credit {
        QVariant account;
        QString sum;
    };
    QList<Credit> credits;
    while (q.next()) {
        const QString account = q.value(0).toString();
        const QString assets = q.value(2).toString();
        if (account.trimmed().isEmpty()) {
            QuorlixMessage::critical(parent, tr("Eroare"),
                                     tr("Mijloace fixe fara cont de amortizare: %1").arg(assets));
            return false;
        }
        QVariant id;
        problem = accountProblem(account, &id, parent, &ok);
        if (!ok)
            return false;
        if (!problem.isEmpty()) {
            QuorlixMessage::critical(parent, tr("Eroare"),
                                     tr("Contul %1 (%2): %3").arg(account, assets, problem));
            return false;
        }
        // The credit keeps the account's id and the sum as the database returned it.
        credits.append({id, q.value(1).toString()});
    }

    // The wait dialog is shown only when there is a parent. processEvents() lets it paint while
    // excluding user input.
    QQuorlixWaitDialog wait(parent);
    wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (parent) {
        wait.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    QuorlixDb::Transaction tx(db);
    if (!tx.isActive()) {
        QuorlixDb::reportError(tx.lastError(), parent, tr("Eroare"));
        return false;
    }
    // Earlier postings of this month and class are removed first, their lines before their rows,
    // so posting again replaces the month's entries instead of adding to them.
    const QString earlier = QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE generated_class=43 "
                                           "AND year(date_operation)=? AND month(date_operation)=?");
    sql = QStringLiteral("DELETE FROM quorlix_centr_cont WHERE id_centr_row IN (") + earlier + QLatin1Char(')');
    status(sql);
    if (!QuorlixDb::exec(q, sql, month)) {
        fail(parent, q, sql);
        return false;
    }
    sql = QStringLiteral("DELETE FROM quorlix_centr_row WHERE generated_class=43 "
                         "AND year(date_operation)=? AND month(date_operation)=?");
    status(sql);
    if (!QuorlixDb::exec(q, sql, month)) {
        fail(parent, q, sql);
        return false;
    }
    // With no rows in the month, only the deletions happen, so a month with no depreciation loses
    // its old posting.
    if (!credits.isEmpty()) {
        sql = QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, "
                             "generated_class, username) VALUES (18, ?, 'Amortizare', 43, ?)");
        status(sql);
        if (!QuorlixDb::exec(q, sql, {date, g_userName})) {
            fail(parent, q, sql);
            return false;
        }
        // The new row's id is what every line below refers to; without a positive id, no lines are
        // written.
        const QVariant row = q.lastInsertId();
        if (!row.isValid() || row.toLongLong() <= 0) {
            QuorlixMessage::critical(parent, tr("Eroare"), tr("Nu s-a putut citi documentul contabil nou"));
            return false;
        }
        // The debit over the very rows the credit lines count.
        sql = QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                             "date_centr_cont) SELECT ?, ?, 0, sum(a.amortizare_lunara), ? FROM mifix_amortizari a "
                             "JOIN mifix_mifix m ON a.id_mifix=m.id_mifix WHERE a.anul=? AND a.luna=?");
        status(sql);
        if (!QuorlixDb::exec(q, sql, {row, debitAccount, date, date.year(), date.month()})) {
            fail(parent, q, sql);
            return false;
        }
        sql = QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                             "date_centr_cont) VALUES (?, ?, 1, ?, ?)");
        // One credit line (debit_credit 1) per account group, in the account order the query
        // returned.
        for (const Credit &credit : std::as_const(credits)) {
            status(sql);
            if (!QuorlixDb::exec(q, sql, {row, credit.account, credit.sum, date})) {
                fail(parent, q, sql);
                return false;
            }
        }
    }
    if (!tx.commit()) {
        QuorlixDb::reportError(tx.lastError(), parent, tr("Eroare"));
        return false;
    }
    // The status bar, which shows the last statement run, is cleared only after a successful
    // commit.
    if (g_statusBar)
        g_statusBar->clearMessage();
    return true;
}

bool deleteAssets(const QVariantList &ids, QWidget *parent)
{
    // An empty list succeeds with nothing to do and never builds an empty IN list.
    if (ids.isEmpty())
        return true;
    QStringList marks;
    for (qsizetype i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    // One placeholder per id; for example, three ids give "(?,?,?)". The same list and ids bind
    // both deletes.
    const QString list = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction tx(db);
    if (!tx.isActive()) {
        QuorlixDb::reportError(tx.lastError(), parent, tr("Eroare"));
        return false;
    }
    QSqlQuery q(db);
    // The depreciation rows are deleted before the assets, inside one transaction; any failure
    // returns before the commit.
    for (const QString &table : {QStringLiteral("mifix_amortizari"), QStringLiteral("mifix_mifix")}) {
        const QString sql = QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id_mifix IN ") + list;
        if (!QuorlixDb::exec(q, sql, ids)) {
            QuorlixDb::reportError(q.lastError(), parent, tr("Eroare"));
            return false;
        }
    }
    if (!tx.commit()) {
        QuorlixDb::reportError(tx.lastError(), parent, tr("Eroare"));
        return false;
    }
    return true;
}

} // namespace QuorlixMifix
