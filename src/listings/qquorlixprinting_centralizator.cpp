// The journal centraliser of the working month: one column per account.
#include "qquorlixprinting.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_printing_util.h"

#include <QSqlQuery>
#include <QTextStream>

using namespace QuorlixPrintingUtil;

namespace {

const char *const kContext = "QQuorlixPrinting";

// A column of `width` characters, its text right-aligned: a wider text is
// written whole, always after one blank, so that it never runs into the
// column before it.
QString cell(const QString &text, int width) { return QLatin1Char(' ') + right(text, width - 1); }

} // namespace

// Appends one column per distinct account with lines of the given side in document m_idCentrDoc
// during monthText and yearText, ordered by account value. That order is the left-to-right order
// of the header labels, the row cells and the totals. It never clears *columns, and the month and
// year must already be read.
void QQuorlixPrinting::readCentralizatorColumns(QSqlQuery &q, int debitCredit, QList<AccountColumn> *columns)
{
    const QString cont = m_archive ? QStringLiteral("arhiva_centr_cont") : QStringLiteral("quorlix_centr_cont");
    const QString row = m_archive ? QStringLiteral("arhiva_centr_row") : QStringLiteral("quorlix_centr_row");
    run(q,
        QStringLiteral("SELECT distinct %1.id_account, value_account FROM %1, %2, quorlix_plan_cont "
                       "WHERE %1.id_centr_row=%2.id_centr_row AND %2.id_centr_doc=? "
                       "AND %1.id_account=quorlix_plan_cont.id_account "
                       "AND MONTH(date_operation)=? AND YEAR(date_operation)=? AND debit_credit=%3 "
                       "ORDER BY value_account")
            .arg(cont, row, QString::number(debitCredit)),
        {m_idCentrDoc, monthText, yearText});
    while (q.next()) {
        AccountColumn column;
        column.idAccount = q.value(0).toInt();
        column.valueAccount = q.value(1).toString();
        columns->append(column);
    }
}

// Returns true when the report file can't be opened and false once the report is written. The
// columns are read before the header because its widths and labels come from them. m_stream must
// exist before either printer runs.
bool QQuorlixPrinting::printCentralizator(bool archive, const QString &file, int idCentrDoc)
{
    m_archive = archive;
    m_idCentrDoc = idCentrDoc;
    m_idCentrDocText = QString::number(idCentrDoc);
    // readCentralizatorColumns only appends, so without this a previous report's columns and
    // totals would carry over.
    m_debitAccounts.clear();
    m_creditAccounts.clear();

    if (!openReport(&m_reportFile, file, false, kContext))
        return true;
    m_stream = new QTextStream(&m_reportFile);
    m_stream->setEncoding(QStringConverter::Utf8);
    QTextStream &s = *m_stream;
    QSqlQuery q(database());

    run(q, QStringLiteral("SELECT name_centr_doc FROM quorlix_centr_doc WHERE id_centr_doc=?"), {m_idCentrDoc});
    // With no matching document the previous name stays; with several, the last one is printed.
    while (q.next())
        m_centrName = q.value(0).toString();
    m_companyName = companyName(q, kContext);
    // The logged-in user's working date picks the month for every query below; with no user row
    // the previous month and year stay.
    run(q, QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta) FROM quorlix.quorlix_users WHERE username=?"),
        {g_userName});
    while (q.next()) {
        yearText = q.value(0).toString();
        monthText = q.value(1).toString();
    }
    m_monthName = monthName(monthText.toInt());

    readCentralizatorColumns(q, 0, &m_debitAccounts);
    readCentralizatorColumns(q, 1, &m_creditAccounts);
    // Example: three debit and two credit accounts give 19 and 24. The rules are then 62+19+24 =
    // 105 dashes, and the header bar falls at 60+19 = 79, right after the 43-character row prefix
    // and three 12-character cells.
    printCentralizatorHeader(12 * int(m_debitAccounts.size()) - 17, 12 * int(m_creditAccounts.size()));

    const QString cont = m_archive ? QStringLiteral("arhiva_centr_cont") : QStringLiteral("quorlix_centr_cont");
    const QString row = m_archive ? QStringLiteral("arhiva_centr_row") : QStringLiteral("quorlix_centr_row");
    run(q,
        QStringLiteral("SELECT id_centr_row, date_operation, explication, doc_number FROM %1 "
                       "WHERE id_centr_doc=? AND MONTH(date_operation)=? AND YEAR(date_operation)=? "
                       "ORDER BY date_operation, doc_number")
            .arg(row),
        {m_idCentrDoc, monthText, yearText});
    // A second query is needed, since reusing q would discard the rows still being walked.
    QSqlQuery lines(database());
    while (q.next()) {
        // Date, explanation and document number take 10+1+20+1+10+1 = 43 characters, the width the
        // header's blanks(43) leaves before the account labels.
        s << left(text(q.value(1)), 10) << ' ' << cut(q.value(2).toString(), 20) << ' ' << cut(q.value(3).toString(), 10)
          << ' ';
        // Per-row amounts restart at zero; total keeps adding across every row.
        for (AccountColumn &c : m_debitAccounts)
            c.rowAmount = 0;
        for (AccountColumn &c : m_creditAccounts)
            c.rowAmount = 0;
        run(lines, QStringLiteral("SELECT id_account, suma, debit_credit FROM %1 WHERE id_centr_row=?").arg(cont),
            {q.value(0)});
        while (lines.next()) {
            const int side = lines.value(2).toInt();
            // Lines whose side is neither 0 nor 1 appear in no column and no total.
            if (side != 0 && side != 1)
                continue;
            QList<AccountColumn> &columns = side == 0 ? m_debitAccounts : m_creditAccounts;
            const int account = lines.value(0).toInt();
            // Several lines of one account on one row add into the same cell; an account with no
            // column is left out of the row and the totals.
            for (AccountColumn &c : columns)
                if (c.idAccount == account) {
                    const double amount = lines.value(1).toDouble();
                    c.rowAmount += amount;
                    c.total += amount;
                    break;
                }
        }
        for (const AccountColumn &c : std::as_const(m_debitAccounts))
            s << cell(fixed(c.rowAmount), 12);
        s << '|';
        for (const AccountColumn &c : std::as_const(m_creditAccounts))
            s << cell(fixed(c.rowAmount), 12);
        s << Qt::endl;
    }

    // Totals on two lines, alternate columns, each ending under its own column.
    const int width = 45 + 12 * int(m_debitAccounts.size() + m_creditAccounts.size());
    s << QString(width, QLatin1Char('-')) << Qt::endl;
    // A total is 24 characters wide, twice a column, so neighbouring totals alternate between the
    // two lines. Example with debit A, B, C and credit D, E: positions run 0 to 4, so the first
    // line holds A, C and E and the second holds B and D.
    for (int parity = 0; parity < 2; ++parity) {
        s << (parity == 0 ? QStringLiteral("Total                          ") : blanks(43));
        int position = 0;
        for (const AccountColumn &c : std::as_const(m_debitAccounts))
            if (position++ % 2 == parity)
                s << cell(fixed(c.total), 24);
        // One blank in place of the rows' bar keeps the credit totals under their columns, since
        // position carries on from the debit side.
        s << ' ';
        for (const AccountColumn &c : std::as_const(m_creditAccounts))
            if (position++ % 2 == parity)
                s << cell(fixed(c.total), 24);
        s << Qt::endl;
    }

    // Deleting the stream flushes it before the file closes, and the member is left null rather
    // than dangling.
    delete m_stream;
    m_stream = nullptr;
    m_reportFile.close();
    return false;
}

// Writes company, month and year, then the title and the column headings between dashed rules. It
// ends with each account's value right-aligned in the same 12-character cells the rows use.
void QQuorlixPrinting::printCentralizatorHeader(int debitWidth, int creditWidth)
{
    QTextStream &s = *m_stream;
    // debitWidth is 12 per debit column less 17, creditWidth 12 per credit column.
    const int dashWidth = 62 + debitWidth + creditWidth;
    // With no debit columns, qMax still puts the bar at 54 rather than 43.
    const int barColumn = qMax(60 + debitWidth, 54);
    const QString dashes(dashWidth, QLatin1Char('-'));
    s << m_companyName << blanks(14) << m_monthName << ' ' << yearText << Qt::endl;
    s << "        Centralizator " << m_centrName << Qt::endl;
    s << dashes << Qt::endl;
    s << left(QStringLiteral("Nr  Data    Explicatii        Nr si fel Doc  Conturi"), barColumn) << "|  Conturi" << Qt::endl;
    s << left(blanks(44) + QStringLiteral("debitoare"), barColumn) << "|   creditoare" << Qt::endl;
    s << dashes << Qt::endl;
    s << blanks(43);
    for (const AccountColumn &c : std::as_const(m_debitAccounts))
        s << cell(c.valueAccount, 12);
    s << '|';
    for (const AccountColumn &c : std::as_const(m_creditAccounts))
        s << cell(c.valueAccount, 12);
    s << Qt::endl;
    s << dashes << Qt::endl;
}
