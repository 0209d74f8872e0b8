// The cash register: one page per day of the cash account's movement.
#include "qquorlixprinting.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_printing_util.h"

#include <QSqlQuery>
#include <QTextStream>

using namespace QuorlixPrintingUtil;

namespace {

// The context passed to exec, Report::open and readableUserTable in this file.
const char *const kContext = "QQuorlixPrinting";

// Lines of the cash account on one day.
const char *const kCashLines = "FROM quorlix_centr_cont, quorlix_centr_row, quorlix_plan_cont "
                               "WHERE quorlix_centr_cont.id_centr_row=quorlix_centr_row.id_centr_row "
                               "AND quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
                               "AND value_account=? AND date_operation=?";

// The balances the preparing formula leaves in the user's work table.
const char *const kBalanceColumns = "sold_initial_debit, rulaj_cumulat_debit, sold_initial_credit, rulaj_cumulat_credit";

// The user's balances table, or empty after a box when it cannot be read:
// no page is then written and no sheet numbered.
QString balancesTable(const QSqlDatabase &db)
{
    return QuorlixPrintingUtil::readableUserTable(db, QStringLiteral("_solduri_actuale"),
                                                  QStringLiteral("value_account, ") + QLatin1String(kBalanceColumns),
                                                  kContext);
}

} // namespace

bool QQuorlixPrinting::printRegistruCasa(const QString &file, const QString &date, bool append, int sheet)
{
    // Checked before the report is opened, so an unreadable table leaves the file neither created
    // nor emptied.
    if (balancesTable(database()).isEmpty())
        return true;
    Report report;
    // With append, earlier pages stay and this day's page goes after them, which is how the
    // monthly register builds its file.
    if (!report.open(file, append, QStringConverter::System, kContext))
        return true;
    QTextStream &s = report.stream;
    QSqlQuery q(database());

    // Reset so that balances from an earlier call do not carry into this day when
    // soldZiuaPrecedenta finds no row or no table.
    openingDebit = openingCredit = cumulatedDebit = cumulatedCredit = 0;
    monthDebitBefore = monthCreditBefore = 0;

    QString company;
    int sheetCounter = 0;
    // The last row wins. cashAccount is a member that soldZiuaPrecedenta reads afterwards.
    run(q, QStringLiteral("SELECT nume_firma, cont_casa, numar_fila_casa FROM quorlix_detalii"));
    while (q.next()) {
        company = q.value(0).toString();
        cashAccount = q.value(1).toString();
        sheetCounter = q.value(2).toInt();
    }
    run(q, QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta), data_curenta "
                          "FROM quorlix.quorlix_users WHERE username=?"),
        {g_userName});
    while (q.next()) {
        yearText = q.value(0).toString();
        monthText = q.value(1).toString();
        workDate = text(q.value(2));
    }
    // An appended page takes the given day instead. yearText and monthText still hold the working
    // date's values.
    if (append)
        workDate = date;

    // A day without a line on the cash account has no page and takes no sheet.
    run(q, QStringLiteral("SELECT id_centr_cont ") + QLatin1String(kCashLines), {cashAccount, workDate});
    // Nothing is written and no sheet is taken. q.size() is -1 where the driver cannot count rows,
    // and the page is then written.
    if (q.isActive() && q.size() == 0)
        return false;

    // Needs cashAccount and workDate set above. It sets previousBalance and previousBalanceText
    // for the page.
    soldZiuaPrecedenta();
    // The page will be written: only now does it take its sheet.
    const int pageSheet = takeCashSheet(q, append ? sheet : sheetCounter);

    const QString dashes(89, QLatin1Char('-'));
    // The company is padded or cut to 40 columns and the sheet number to 5.
    s << left(company, 40) << left(QString::number(pageSheet), 5)
      << "                              Data Cont Casa" << Qt::endl;
    s << blanks(70) << workDate << ' ' << cashAccount << Qt::endl;
    s << "                           R E G I S T R U   D E   C A S A" << Qt::endl;
    s << dashes << Qt::endl;
    s << "Nr.crt  Nr.doc.casa Explicatii                        Incasari                Plati " << Qt::endl;
    s << dashes << Qt::endl;
    s << left(QStringLiteral("Sold ziua precedenta"), 38) << right(previousBalanceText, 25) << Qt::endl;
    s << Qt::endl;

    // Receipts first, then payments, each in document order.
    double receipts = 0;
    double payments = 0;
    int number = 0;
    run(q, QStringLiteral("SELECT debit_credit, suma, doc_number, explication, format(suma,2) ")
               + QLatin1String(kCashLines) + QStringLiteral(" ORDER BY debit_credit, doc_number"),
        {cashAccount, workDate});
    while (q.next()) {
        // debit_credit 0 is a receipt, anything else a payment. The amount is right-aligned to
        // column 20 or 45, which puts the two kinds in two columns under the heading.
        const bool receipt = q.value(0).toInt() == 0;
        s << ' ' << right(QString::number(++number), 4) << ' ' << cut(q.value(2).toString(), 10) << ' '
          << cut(q.value(3).toString(), 25) << ' ' << right(q.value(4).toString(), receipt ? 20 : 45) << Qt::endl;
        (receipt ? receipts : payments) += q.value(1).toDouble();
    }

    // The previous balance counts into the receipts total. Previous 500, receipts 300 and payments
    // 200 give totals 800 and 200, and a day balance of 600.
    const double receiptsTotal = previousBalance + receipts;
    const double paymentsTotal = payments;
    const double dayBalance = receiptsTotal - paymentsTotal;
    QString receiptsText = fixed(receiptsTotal);
    QString paymentsText = fixed(paymentsTotal);
    QString balanceText = fixed(dayBalance);
    // If this statement fails, the fixed() texts stay unformatted on the page.
    run(q, QStringLiteral("SELECT format(") + receiptsText + QStringLiteral(",2), format(") + paymentsText
               + QStringLiteral(",2), format(") + balanceText + QStringLiteral(",2)"));
    while (q.next()) {
        receiptsText = q.value(0).toString();
        paymentsText = q.value(1).toString();
        balanceText = q.value(2).toString();
    }

    s << dashes << Qt::endl;
    s << left(QStringLiteral("Totalul zilei"), 38) << right(receiptsText, 25) << right(paymentsText, 25) << Qt::endl;
    s << left(QStringLiteral("Soldul zilei"), 38) << right(balanceText, 50) << Qt::endl;
    s << Qt::endl << dashes << Qt::endl << Qt::endl;
    s << "    Casier                                    Compartiment Financiar-Contabil" << Qt::endl;
    return false;
}

int QQuorlixPrinting::takeCashSheet(QSqlQuery &q, int fallback)
{
    // One statement reads and raises the counter: a second user printing at
    // the same moment waits for it and takes the number after. LAST_INSERT_ID
    // keeps, for this session alone, the value its own UPDATE wrote.
    if (!run(q, QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=LAST_INSERT_ID(numar_fila_casa+1)"))
        || q.numRowsAffected() < 1)
        return fallback;
    if (!run(q, QStringLiteral("SELECT LAST_INSERT_ID()")) || !q.next())
        return fallback;
    // LAST_INSERT_ID holds the raised value, so the page takes the value before the raise: a
    // counter of 41 is written as 42 and the page gets 41.
    return q.value(0).toInt() - 1;
}

void QQuorlixPrinting::soldZiuaPrecedenta()
{
    QSqlQuery q(database());
    const QString table = balancesTable(database());
    // Without a readable table, the opening and cumulated values keep what the caller reset them
    // to.
    if (!table.isEmpty()) {
        run(q, QStringLiteral("SELECT ") + QLatin1String(kBalanceColumns) + QStringLiteral(" FROM ") + table
                   + QStringLiteral(" WHERE value_account=?"),
            {cashAccount});
        while (q.next()) {
            openingDebit = q.value(0).toDouble();
            cumulatedDebit = q.value(1).toDouble();
            openingCredit = q.value(2).toDouble();
            cumulatedCredit = q.value(3).toDouble();
        }
    }

    // The month's movements before the day.
    const QString before = QStringLiteral(
        "SELECT sum(suma) FROM quorlix_centr_cont, quorlix_centr_row, quorlix_plan_cont "
        "WHERE quorlix_centr_cont.id_centr_row=quorlix_centr_row.id_centr_row "
        "AND quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
        "AND value_account=? AND date_operation<? AND YEAR(date_operation) = YEAR(?) "
        "AND MONTH(date_operation) = MONTH(?) AND debit_credit=");
    const QVariantList values = {cashAccount, workDate, workDate, workDate};
    run(q, before + QLatin1Char('0'), values);
    while (q.next())
        monthDebitBefore = q.value(0).toDouble();
    run(q, before + QLatin1Char('1'), values);
    while (q.next())
        monthCreditBefore = q.value(0).toDouble();

    // Opening debit 1000, cumulated debit 400 and month debit 100, against credits 300, 200 and
    // 50, give 1500 - 550 = 950.
    previousBalance = (openingDebit + cumulatedDebit + monthDebitBefore)
        - (openingCredit + cumulatedCredit + monthCreditBefore);
    previousBalanceText = fixed(previousBalance);
    run(q, QStringLiteral("SELECT FORMAT(") + previousBalanceText + QStringLiteral(",2)"));
    while (q.next())
        previousBalanceText = q.value(0).toString();
}

bool QQuorlixPrinting::printRegistruCasaLuna(const QString &file)
{
    if (balancesTable(database()).isEmpty())
        return true;
    {
        // Opened without append so that the file is emptied once. It closes at the end of this
        // block, and every day's page is then appended.
        QFile out;
        if (!openReport(&out, file, false, kContext))
            return true;
    }
    registerDays.clear();
    QSqlQuery q(database());
    QString account;
    int firstSheet = 0;
    // The details row is joined with the user row picked by username. The last row wins.
    run(q, QStringLiteral("SELECT cont_casa, numar_fila_casa, data_curenta "
                          "FROM quorlix_detalii, quorlix.quorlix_users WHERE username=?"),
        {g_userName});
    while (q.next()) {
        account = q.value(0).toString();
        firstSheet = q.value(1).toInt();
        workDate = text(q.value(2));
    }
    // Each day of the working month with a line on the cash account, in ascending order.
    run(q, QStringLiteral("SELECT DISTINCT date_operation FROM quorlix_centr_cont, quorlix_centr_row, quorlix_plan_cont "
                          "WHERE quorlix_centr_cont.id_centr_row = quorlix_centr_row.id_centr_row "
                          "AND quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
                          "AND value_account=? AND YEAR(date_operation)=YEAR(?) AND MONTH(date_operation)=MONTH(?) "
                          "ORDER BY date_operation"),
        {account, workDate, workDate});
    while (q.next())
        registerDays << text(q.value(0));
    // firstSheet + i is only the fallback number, since each page takes the counter itself. The
    // loop stops at the first day whose file cannot be opened or whose balances table cannot be
    // read.
    for (int i = 0; i < registerDays.size(); ++i)
        if (printRegistruCasa(file, registerDays.at(i), true, firstSheet + i))
            return true;
    return false;
}
