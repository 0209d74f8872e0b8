/*
 * Writes a customer or supplier account statement as a fixed-width text file. It holds the company
 * name, the period and partner from gest_detalii, and an opening balance computed from archived
 * documents dated before the period. Then comes one line per row of the user's prepared table with
 * a running balance, followed by column totals. Both public entry points call printFisa and differ
 * only in the supplier flag, which swaps the document types, price column, header text and amount
 * column order. The result is true when no file was written and false after a full write.
 */
#include "qgestprinting.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_printing_util.h"

#include <QFile>
#include <QSqlQuery>
#include <QTextStream>

using namespace QuorlixPrintingUtil;

namespace {

const char *const kContext = "QGestPrinting";

// The statement lines the preparing formula leaves in the user's work table.
const char *const kLineColumns = "date_operation, doc_aux_number, doc_number, total_valoare_debit, total_valoare_credit";

// Every statement goes through the shared exec helper, tagged with this file's context name.
bool run(QSqlQuery &q, const QString &sql, const QVariantList &values = {})
{
    return QuorlixPrintingUtil::exec(q, sql, values, kContext);
}

// An amount column: blank when the amount is 0.
QString amountField(double value)
{
    // The width is 16 either way, so the columns line up; for example 0 gives sixteen blanks,
    // while 1234.5 gives its grouped text right-aligned in 16 characters.
    return value == 0 ? blanks(16) : right(grouped(value), 16);
}

} // namespace

QGestPrinting::QGestPrinting()
    : QObject(nullptr)
{
}

bool QGestPrinting::printFisaClient(const QString &file)
{
    return printFisa(file, false);
}

bool QGestPrinting::printFisaFurnizor(const QString &file)
{
    return printFisa(file, true);
}

bool QGestPrinting::printFisa(const QString &file, bool supplier)
{
    // The statement's lines come from the user's work table: without it no
    // statement is written.
    const QString table =
        readableUserTable(QuorlixDb::company(), QStringLiteral("_temp_situatie"), QLatin1String(kLineColumns), kContext);
    // Returns true, as for a file that cannot be opened, so the caller is told nothing was
    // written.
    if (table.isEmpty())
        return true;
    Report report;
    if (!report.open(file, false, QStringConverter::System, kContext))
        return true;
    QTextStream &s = report.stream;
    QSqlQuery q(QuorlixDb::company());

    const QString company = companyName(q, kContext);
    s << company << Qt::endl;

    run(q, QStringLiteral("SELECT data_inceput, data_sfarsit, nume_partener from gest_detalii where username=?"),
        {g_userName});
    // Each gest_detalii row of the user writes a title line and a partner line; with no row, both
    // lines are left out.
    while (q.next()) {
        s << (supplier ? "            Fisa furnizor pentru perioada " : "            Fisa client pentru perioada ")
          << text(q.value(0)) << " - " << text(q.value(1)) << Qt::endl;
        s << "pentru firma: " << q.value(2).toString() << Qt::endl;
    }

    const QString dashes(96, QLatin1Char('-'));
    s << dashes << Qt::endl;
    if (supplier)
        s << "Data       Nr.factura      Doc.de plata             Factura        Plata                    Sold" << Qt::endl;
    else
        s << "Data       Nr.factura      Doc.de plata             Incasari       Valoare factura          Sold" << Qt::endl;
    s << dashes << Qt::endl;

    // The partner's documents before the period: invoices less payments.
    const QString before = QStringLiteral(
        " FROM gest_arhiva_row,gest_arhiva_doc,gest_parteneri,gest_detalii,gest_documente "
        "WHERE gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc "
        "AND gest_parteneri.name_partener=gest_detalii.nume_partener "
        "AND gest_arhiva_doc.date_operation<gest_detalii.data_inceput "
        "AND gest_arhiva_doc.anulat<>'A' "
        "AND gest_parteneri.id_partener=gest_arhiva_doc.id_partener "
        "AND gest_detalii.username=? AND gest_arhiva_doc.id_document=gest_documente.id_document "
        "AND type_document=");
    // Both before-period sums share the same join; only the sum expression and the type_document
    // literal appended at the end differ, with INT and PLA for a supplier and IES and INC for a
    // customer.
    double invoices = 0;
    run(q,
        (supplier ? QStringLiteral("SELECT sum(cantitate*pret_intrare+valoare_tva)")
                  : QStringLiteral("SELECT sum(cantitate*pret_vanzare+valoare_tva)"))
            + before + (supplier ? QStringLiteral("'INT'") : QStringLiteral("'IES'")),
        {g_userName});
    // The sum yields one row; when there are no documents its NULL converts to 0.
    while (q.next())
        invoices = q.value(0).toDouble();
    double payments = 0;
    run(q,
        QStringLiteral("SELECT sum(valoare_document_incasare_plata)") + before
            + (supplier ? QStringLiteral("'PLA'") : QStringLiteral("'INC'")),
        {g_userName});
    while (q.next())
        payments = q.value(0).toDouble();

    // The opening balance is invoices less payments; for example invoices 1000 and payments 400
    // print 600.
    s << " Sold initital  " << right(grouped(invoices - payments), 80) << Qt::endl;
    s << Qt::endl;

    // A balance above zero (invoices exceed payments) is the partner's debt:
    // D for a customer, C for a supplier.
    const QString above = supplier ? QStringLiteral(" C") : QStringLiteral(" D");
    const QString below = supplier ? QStringLiteral(" D") : QStringLiteral(" C");
    // The running balance is creditSide - debitSide, so it starts at the opening balance; with an
    // opening of 600, debitSide starts at -600 and creditSide at 0.
    double debitSide = payments - invoices;
    double creditSide = 0;
    double sumDebit = 0;
    double sumCredit = 0;
    run(q, QStringLiteral("SELECT ") + QLatin1String(kLineColumns) + QStringLiteral(" FROM ") + table
               + QStringLiteral(" ORDER BY date_operation"));
    while (q.next()) {
        const double debit = q.value(3).toDouble();
        const double credit = q.value(4).toDouble();
        debitSide += debit;
        creditSide += credit;
        sumDebit += debit;
        sumCredit += credit;
        s << right(text(q.value(0)), 10) << ' ' << cut(q.value(1).toString(), 16) << ' ' << cut(q.value(2).toString(), 15)
          << ' ';
        // The supplier's header has "Factura" (invoices, the credit column)
        // before "Plata": its columns stand the other way round.
        if (supplier)
            s << amountField(credit) << amountField(debit);
        else
            s << amountField(debit) << amountField(credit);
        // Example for a customer with an opening of 600 and a row with debit 100: debitSide is
        // -500 and creditSide 0, so 500 is printed with the " D" suffix; equal sides print blanks
        // of the same width.
        if (debitSide > creditSide)
            s << right(grouped(debitSide - creditSide), 20) << below;
        else if (creditSide > debitSide)
            s << right(grouped(creditSide - debitSide), 20) << above;
        else
            s << blanks(22);
        s << Qt::endl;
    }

    s << dashes << Qt::endl;
    // The totals follow the same swap as the rows, so each total sits under its own heading.
    s << "Total                                        " << right(grouped(supplier ? sumCredit : sumDebit), 15) << ' '
      << right(grouped(supplier ? sumDebit : sumCredit), 15) << Qt::endl;
    // False tells the caller the statement was written.
    return false;
}
