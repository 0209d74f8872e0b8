// The account statement in its wide and narrow layouts.
#include "qquorlixprinting.h"

#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_printing_util.h"

#include <QSqlQuery>
#include <QTextStream>

using namespace QuorlixPrintingUtil;

namespace {

const char *const kContext = "QQuorlixPrinting";

// Debit side greater: a debit balance; otherwise (equal included) a credit one.
double balanceOf(double debit, double credit, QString *suffix)
{
    // Example: balanceOf(100, 40) gives 60 with " D"; balanceOf(40, 40) gives 0 with " C".
    if (debit > credit) {
        *suffix = QStringLiteral(" D");
        return debit - credit;
    }
    *suffix = QStringLiteral(" C");
    return credit - debit;
}

} // namespace

// Wide layout, which also adds the movements into totalDebit and totalCredit and prints them.
bool QQuorlixPrinting::printFisaCont(const QString &file)
{
    return printFisa(file, false);
}

// Narrow layout, with no totals line.
bool QQuorlixPrinting::printFisaContNarrow(const QString &file)
{
    return printFisa(file, true);
}

// Returns true only when the file can't be opened. The account and period come from
// quorlix_detalii and the opening sides from quorlix_config. Each movement line shows the balance
// running on from those sides.
bool QQuorlixPrinting::printFisa(const QString &file, bool narrow)
{
    Report report;
    if (!report.open(file, false, QStringConverter::System, kContext))
        return true;
    QTextStream &s = report.stream;
    QSqlQuery q(database());
    // The totals are members reset only here; the narrow layout neither resets nor adds to them.
    if (!narrow)
        totalDebit = totalCredit = 0;

    const QString company = companyName(q, kContext);
    s << company << Qt::endl;

    // The account and the period, bound into the movement query below.
    QVariant account;
    QVariant from;
    QVariant until;
    // If several rows come back, a heading is printed for each and the last values are the ones
    // bound below.
    run(q, QStringLiteral("SELECT cont_fisa, fisa_cont_dela, fisa_cont_panala FROM quorlix_detalii"));
    while (q.next()) {
        account = q.value(0);
        from = q.value(1);
        until = q.value(2);
        s << "  FISA CONTULUI " << text(account) << " de la:" << text(from) << " pana la:" << text(until) << Qt::endl;
    }

    // Narrow statements are ruled at 109 characters, wide ones at 130.
    const QString dashes(narrow ? 109 : 130, QLatin1Char('-'));
    s << dashes << Qt::endl;
    if (narrow) {
        s << " Data      Explicatii                     Nr.document                    Rulaj                           Sold"
          << Qt::endl;
        s << blanks(65) << "Debit" << blanks(11) << "Credit" << Qt::endl;
    } else {
        s << "Data      Explicatii                                         Nr.document                      Rulaj"
             "                         Sold"
          << Qt::endl;
        s << blanks(85) << "Debit" << blanks(12) << "Credit" << Qt::endl;
    }
    s << dashes << Qt::endl;

    double debitSide = 0;
    double creditSide = 0;
    // Columns 0 and 1 are the two sides formatted by the server for display; columns 2 and 3 hold
    // the same sums as numbers and seed the running balance.
    run(q, QStringLiteral("SELECT format(fisa_cont_sold_initial_debit+fisa_cont_rulaj_debit,2), "
                          "format(fisa_cont_sold_initial_credit+fisa_cont_rulaj_credit,2),"
                          "fisa_cont_sold_initial_debit+fisa_cont_rulaj_debit, "
                          "fisa_cont_sold_initial_credit+fisa_cont_rulaj_credit "
                          "FROM quorlix_config"));
    while (q.next()) {
        debitSide = q.value(2).toDouble();
        creditSide = q.value(3).toDouble();
        // The narrow layout prints the two sides only; the wide one adds their net balance from
        // balanceOf.
        if (narrow) {
            s << left(QStringLiteral(" Sold initial"), 54) << left(q.value(0).toString(), 16) << ' '
              << right(q.value(1).toString(), 16) << Qt::endl;
        } else {
            QString suffix;
            const double opening = balanceOf(debitSide, creditSide, &suffix);
            s << left(QStringLiteral(" Sold initial"), 74) << right(q.value(0).toString(), 16) << ' '
              << right(q.value(1).toString(), 17) << right(fixed(opening), 20) << suffix << Qt::endl;
        }
    }
    s << Qt::endl;

    // Reads the live tables only. BETWEEN includes both ends of the period, and lines of the same
    // date, journal and document come in debit_credit order.
    run(q, QStringLiteral("SELECT value_account, name_centr_doc, date_operation,"
                          "format(suma,2), debit_credit, doc_number, explication, suma "
                          "FROM quorlix_centr_cont, quorlix_centr_row, "
                          "quorlix_centr_doc, quorlix_plan_cont "
                          "WHERE quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
                          "AND quorlix_centr_cont.id_centr_row=quorlix_centr_row.id_centr_row "
                          "AND quorlix_centr_row.id_centr_doc=quorlix_centr_doc.id_centr_doc "
                          "AND value_account=? "
                          "AND date_operation BETWEEN ? AND ? "
                          "ORDER BY date_operation, id_jurnal, quorlix_centr_doc.id_centr_doc, debit_credit"),
        {account, from, until});
    bool utf8 = false;
    while (q.next()) {
        // The heading and opening lines use the system encoding chosen at open, and the flush
        // writes them out so the switch reaches only the movement lines. A narrow statement with
        // no movements stays entirely in the system encoding.
        if (narrow && !utf8) {
            // The movement lines are written in UTF-8.
            s.flush();
            s.setEncoding(QStringConverter::Utf8);
            utf8 = true;
        }
        // Only "0" counts as debit; any other value goes to the credit side.
        const bool debit = q.value(4).toString() == QLatin1String("0");
        // The raw amount feeds the sums, while column 3 is used only for display.
        const double amount = q.value(7).toDouble();
        if (debit) {
            debitSide += amount;
            if (!narrow)
                totalDebit += amount;
        } else {
            creditSide += amount;
            if (!narrow)
                totalCredit += amount;
        }
        const QString formatted = q.value(3).toString();
        // The narrow balance starts right after the amount column: a credit
        // keeps a blank before it, so the two figures never run together.
        const QString amountField = debit ? right(formatted, 16) + blanks(18)
                                          : narrow ? right(formatted, 33) + QLatin1Char(' ') : right(formatted, 34);
        QString suffix;
        // This is the opening sides plus every movement so far, so the last line shows the closing
        // balance.
        const double balance = balanceOf(debitSide, creditSide, &suffix);
        s << left(text(q.value(2)), 10) << ' ';
        if (narrow) {
            s << cut(q.value(6).toString(), 30) << ' ' << cut(q.value(5).toString(), 10) << ' ' << amountField;
            // Formatted here: a statement of thousands of lines would otherwise
            // ask the server once a line. Past the exact range the balance
            // still ends its own line.
            QString shown = QuorlixAmounts::groupedNumber(balance);
            if (shown.isEmpty())
                shown = fixed(balance);
            s << left(shown, 20) << suffix << Qt::endl;
        } else {
            s << cut(q.value(6).toString(), 40) << ' ' << cut(q.value(5).toString(), 21) << ' ' << amountField
              << right(grouped(balance), 20) << suffix << Qt::endl;
        }
    }

    s << dashes << Qt::endl;
    // These totals cover this statement's movements only, not the opening sides.
    if (!narrow)
        s << blanks(69) << "Total " << right(grouped(totalDebit), 15) << "   " << right(grouped(totalCredit), 15)
          << Qt::endl;
    return false;
}
