/*
 * Writes three built-in reports as HTML into a Report opened on the given file: the management
 * balance from quorlix_cont_gest, the cash count from monetar, and a month's timesheet from the
 * salary tables. Each report reads through one QSqlQuery on database(), which is the named
 * connection or else the company's. Every statement goes through run(), so a failed statement
 * shows its box while the report goes on without those rows. Amounts come from the server's
 * format(x,2), or from serverFormat for totals computed here. A report returns true only when its
 * file cannot be opened.
 */
#include "qquorlixprinting.h"

#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_id_list.h"
#include "quorlix_messages.h"
#include "quorlix_print.h"
#include "quorlix_printing_util.h"

#include <QDate>
#include <QSqlQuery>
#include <QTextStream>

using namespace QuorlixPrintingUtil;
using QuorlixPrint::htmlEscaped;

namespace {

// The context passed to exec, Report::open and companyName, so their messages share one context.
const char *const kContext = "QQuorlixPrinting";

// One value of the server's format(x,2) for an amount computed here: worked
// out here, the server asked only past the exact range.
QString serverFormat(QSqlQuery &q, double value, bool *ok = nullptr)
{
    // groupedNumber returns an empty string for a value it cannot show exactly. Only then is a
    // statement run.
    QString result = QuorlixAmounts::groupedNumber(value);
    if (!result.isEmpty()) {
        if (ok)
            *ok = true;
        return result;
    }
    // fixed(value) puts the amount into the statement text. If the statement fails, q.next()
    // yields no row, the result stays empty and ok reports false.
    const bool done = QuorlixPrintingUtil::exec(q, QStringLiteral("SELECT format(") + fixed(value) + QStringLiteral(",2)"),
                                                {}, kContext);
    while (q.next())
        result = q.value(0).toString();
    if (ok)
        *ok = done;
    return result;
}

} // namespace

// Returns exec's success. The error box is raised inside exec with this file's context.
bool QQuorlixPrinting::run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    return QuorlixPrintingUtil::exec(query, sql, values, kContext);
}

QQuorlixPrinting::QQuorlixPrinting()
    : QObject(nullptr)
{
}

QQuorlixPrinting::QQuorlixPrinting(const QString &connection)
    : QObject(nullptr)
    , m_connection(connection)
{
}

// An empty connection name selects the company database. Otherwise the named connection is looked
// up without opening it, since the second argument is false.
QSqlDatabase QQuorlixPrinting::database() const
{
    return m_connection.isEmpty() ? QuorlixDb::company() : QSqlDatabase::database(m_connection, false);
}

QQuorlixPrinting::~QQuorlixPrinting()
{
    delete m_stream;
}

bool QQuorlixPrinting::printBalantaGestiune(const QString &file)
{
    Report report;
    // Opened as a new file (no append) in the system's encoding. A failure returns true, as the
    // header's contract says.
    if (!report.open(file, false, QStringConverter::System, kContext))
        return true;
    QTextStream &s = report.stream;
    QSqlQuery q(database());

    const QString company = companyName(q, kContext);
    QString year;
    QString month;
    // The year and month of the user's working date. The loop keeps the last row, and with no row
    // month.toInt() gives 0.
    run(q, QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta) "
                          "FROM quorlix.quorlix_users WHERE username=?"),
        {g_userName});
    while (q.next()) {
        year = q.value(0).toString();
        month = q.value(1).toString();
    }

    // Each line of the balance body fits these 76 columns.
    const QString separator(76, QLatin1Char('-'));
    // A line wider than the page (a long company name) wraps rather than
    // running off the paper; the 76 columns of the balance fit as they are.
    s << "<html><head><style>pre { white-space: pre-wrap; overflow-wrap: anywhere; }</style></head>"
         "<body><table border=0><thead><tr><td><pre>"
      << Qt::endl;
    s << htmlEscaped(company) << Qt::endl;
    // The blanks push the period toward the right side of the 76 columns. The title is indented
    // toward the middle.
    s << blanks(59) << year << ' ' << monthName(month.toInt()) << Qt::endl;
    s << blanks(29) << "BALANTA DE GESTIUNE" << Qt::endl;
    // The title goes in the table's head, the balance in its body, and the closing separator in
    // its foot.
    s << "</pre></td></tr></thead><tbody><tr><td><pre>" << Qt::endl;

    // The detail lines of a group, then its total line; returns sum(suma).
    auto group = [&](const QString &condition, const char *label) {
        // The condition is appended as written. Of the four columns selected, only the name (cut
        // to 40) and the server-formatted amount (right-aligned in 20) are written.
        run(q, QStringLiteral("SELECT value_account, name_account, format(suma,2), cont_gest FROM quorlix_cont_gest ")
                   + condition);
        while (q.next())
            s << "             - " << htmlEscaped(cut(q.value(1).toString(), 40)) << ' '
              << htmlEscaped(right(q.value(2).toString(), 20)) << Qt::endl;
        s << separator << Qt::endl;
        double sum = 0;
        run(q, QStringLiteral("SELECT format(sum(suma),2), sum(suma) FROM quorlix_cont_gest ") + condition);
        while (q.next()) {
            s << label << htmlEscaped(right(q.value(0).toString(), 30)) << Qt::endl;
            sum = q.value(1).toDouble();
        }
        s << separator << Qt::endl;
        return sum;
    };
    // Writes the line only when the formatting succeeded, so a failed format statement drops the
    // line instead of printing an empty amount.
    auto result = [&](const char *label, double value) {
        bool ok = false;
        const QString shown = serverFormat(q, value, &ok);
        if (ok)
            s << label << htmlEscaped(right(shown, 30)) << Qt::endl;
    };

    // An activity: its revenue and expenses, each with its total, then its result.
    auto activity = [&](const char *title, int code, const char *revenueLabel, const char *expensesLabel,
                        const char *resultLabel, double *revenue, double *expenses) {
        // %1 is the first digit of the account (7 for revenue, 6 for expenses) and %2 the
        // cont_gest code. For example, where.arg(7).arg(1) gives "WHERE value_account REGEXP '^7'
        // AND cont_gest=1".
        const QString where = QStringLiteral("WHERE value_account REGEXP '^%1' AND cont_gest=%2");
        s << title << Qt::endl;
        s << separator << Qt::endl;
        s << "  - Venituri" << Qt::endl;
        *revenue = group(where.arg(7).arg(code), revenueLabel);
        s << "  - Cheltuieli" << Qt::endl;
        *expenses = group(where.arg(6).arg(code), expensesLabel);
        // The activity's result is revenue minus expenses: 1000 and 750 print 250 through
        // serverFormat.
        result(resultLabel, *revenue - *expenses);
        s << separator << Qt::endl;
    };

    // Filled through the pointers passed to activity: v1 and c1 for the base activity, v2 and c2
    // for the auxiliary one.
    double v1 = 0;
    double c1 = 0;
    double v2 = 0;
    double c2 = 0;
    s << separator << Qt::endl;
    activity(" ACTIVITATEA DE BAZA", 1, " Total venituri activitatea de baza:          ",
             " Total cheltuieli activitatea de baza:        ", " REZULTATUL ACTIVITATII DE BAZA:              ", &v1,
             &c1);
    activity(" ACTIVITATEA AUXILIARA", 2, " Total venituri activitatea auxiliara:        ",
             " Total cheltuieli activitatea auxiliara:      ", " REZULTATUL ACTIVITATII AUXILIARE:            ", &v2,
             &c2);

    // Codes 3 and 4 have expense groups only. They are counted in the general profit but in
    // neither activity.
    s << "  - Cheltuieli de desfacere" << Qt::endl;
    const double c3 = group(QStringLiteral("WHERE value_account REGEXP '^6' AND cont_gest=3"),
                            " Total cheltuieli de desfacere:               ");
    s << "  - Cheltuieli administrative" << Qt::endl;
    const double c4 = group(QStringLiteral("WHERE value_account REGEXP '^6' AND cont_gest=4"),
                            " Total cheltuieli administrative:             ");
    // For example, v1=1000, v2=200, c1=600, c2=100, c3=50 and c4=150 give 1200 - 900 = 300.
    const double revenue = v1 + v2;
    const double expenses = c1 + c2 + c3 + c4;
    result(" PROFIT GENERAL BRUT:                         ", revenue - expenses);

    s << "</pre></td></tr></tbody><tfoot><tr><td><pre>" << Qt::endl;
    s << separator << Qt::endl;
    s << "</pre></td></tr></tfoot></table>" << Qt::endl;
    return false;
}

bool QQuorlixPrinting::printMonetar(const QString &file)
{
    Report report;
    if (!report.open(file, false, QStringConverter::System, kContext))
        return true;
    QTextStream &s = report.stream;
    QSqlQuery q(database());

    const QString company = companyName(q, kContext);
    s << "<html><body><font face='arial' size=4> <p>" << htmlEscaped(company) << "</p>" << Qt::endl;
    s << " <h2 align='center'> M O N E T A R</h2><p>&nbsp;</p> "
      << "<p align='center'><table width='70%' border='1' cellpadding='4' cellspacing='0'>" << Qt::endl;
    s << "<tr><td align='center'><b>Moneda</b></td><td align='center'><b>Cantitate</b></td>"
         "<td align='center'><b>Valoare</b></td></tr>";
    // Only denominations with a non-zero count are listed, ordered by tip_moneda.
    run(q, QStringLiteral("SELECT tip_moneda, cantitate, format(valoare,2) "
                          "FROM monetar WHERE cantitate<>0 ORDER BY tip_moneda"));
    while (q.next())
        s << " <tr><td align='right'>" << htmlEscaped(q.value(0).toString()) << "</td><td align='right'>"
          << htmlEscaped(q.value(1).toString()) << "</td><td align='right'>" << htmlEscaped(q.value(2).toString())
          << "</td></tr>";
    // The total cell is opened before its statement, so a failed statement leaves an empty cell
    // and the table stays well formed.
    s << "<tr><td colspan='2' align='right'> Total valoare</td><td align='right'>";
    // Recomputed from the counts, not summed from the stored values.
    run(q, QStringLiteral("SELECT format(sum(cantitate*tip_moneda),2) FROM monetar"));
    while (q.next())
        s << "<b>" << htmlEscaped(q.value(0).toString()) << "</b>";
    s << "</td></tr></table></p></font></body></html>" << Qt::endl;
    return false;
}

bool QQuorlixPrinting::printPontaj(const QString &file, const QString &idSalarList)
{
    // Index 0 stays empty, so an invalid working date prints no month name. The others go through
    // tr().
    QString months[13];
    months[0] = QString();
    months[1] = tr("Ianuarie");
    months[2] = tr("Februarie");
    months[3] = tr("Martie");
    months[4] = tr("Aprilie");
    months[5] = tr("Mai");
    months[6] = tr("Iunie");
    months[7] = tr("Iulie");
    months[8] = tr("August");
    months[9] = tr("Septembrie");
    months[10] = tr("Octombrie");
    months[11] = tr("Noiembrie");
    months[12] = tr("Decembrie");

    Report report;
    // UTF-8, matching the charset the meta line declares below.
    if (!report.open(file, false, QStringConverter::Utf8, kContext))
        return true;
    QTextStream &s = report.stream;
    QSqlQuery q(database());

    QDate working;
    run(q, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"), {g_userName});
    while (q.next())
        working = q.value(0).toDate();
    // The month before the working date's month.
    const QDate first = working.isValid() ? QDate(working.year(), working.month(), 1).addMonths(-1) : QDate();
    // No working date gives 0 days: no day columns and no query of rows. A working date in January
    // gives December 1 of the year before and 31 days.
    const int days = first.isValid() ? first.daysInMonth() : 0;

    const QString company = companyName(q, kContext);

    s << "<html>" << Qt::endl;
    s << "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>" << Qt::endl;
    // A month of day columns needs the page's width: landscape, a small size,
    // fixed columns that share the width, so that no day runs off the page,
    // and names that wrap inside their cell.
    s << "<style>@page { size: landscape; } table.pontaj { table-layout: fixed; border-collapse: collapse; "
         "font-size: 8pt; } td { overflow-wrap: anywhere; }</style>"
      << Qt::endl;
    s << "<body>" << Qt::endl;
    s << "<font face='Arial' size=4> <p>" << htmlEscaped(company) << "</p>" << Qt::endl;
    s << " <p align='center'><b>P O N T A J</b><br>" << Qt::endl;
    s << "luna " << months[first.isValid() ? first.month() : 0] << ' '
      << (first.isValid() ? QString::number(first.year()) : QString()) << "</p>" << Qt::endl;
    s << "<p>&nbsp;</p> " << Qt::endl;
    // Shares of the table's width: the name, the total, then the days.
    const int nameShare = 20;
    const int totalShare = 6;
    // Each day column gets an equal share of what the name and total leave. For 31 days, 74/31 is
    // written as 2.387.
    const QString dayShare = days > 0 ? QString::number(double(100 - nameShare - totalShare) / days, 'f', 3)
                                      : QString();
    s << "<p align='center'><table class='pontaj' width='100%' border='1' cellpadding='2' cellspacing='0'><thead>"
      << Qt::endl;
    s << "<tr>" << Qt::endl;
    s << "<td width='" << nameShare << "%'><b>Nume si prenume</b></td>" << Qt::endl;
    s << "<td width='" << totalShare << "%'><b>Total ore<br>lucrate</b></td>" << Qt::endl;
    // One-digit day numbers are padded with a non-breaking space so that the header cells line up.
    for (int d = 1; d <= days; ++d)
        s << "<td align='center' width='" << dayShare << "%'><b>" << (d <= 9 ? "&nbsp;" : "") << d << "</b></td>"
          << Qt::endl;
    s << "</tr></thead><tbody>" << Qt::endl;

    // The list is put into the statement: only "(1,2,3)" is taken.
    if (!QuorlixIdList::isIdList(idSalarList)) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Lista de salarii nu este valida: ") + idSalarList);
    } else if (days > 0) {
        // The columns are pontaj_01 up to pontaj_NN, with a comma between and a space after the
        // last. Column d of the result is therefore day d, and column 0 is the name; for 3 days:
        // "pontaj_01, pontaj_02, pontaj_03 ".
        QString sql = QStringLiteral("SELECT concat(nume_personal,' ',prenume_personal),");
        for (int d = 1; d <= days; ++d)
            sql += QStringLiteral(" pontaj_") + QString::number(d).rightJustified(2, QLatin1Char('0'))
                + (d < days ? QStringLiteral(",") : QStringLiteral(" "));
        sql += QStringLiteral(" FROM salar_salarii, salar_personal WHERE salar_personal.id_personal=salar_salarii.id_personal "
                              "AND id_salar IN ")
            + idSalarList;
        // idSalarList goes into the statement text as written, so the isIdList check above must
        // pass first.
        run(q, sql);
        while (q.next()) {
            int total = 0;
            // Only cells that read as whole numbers count toward the total. Cells "8", "x" and "4"
            // give 12, while an empty or non-numeric cell is skipped but still shown below.
            for (int d = 1; d <= days; ++d) {
                bool whole = false;
                const int hours = q.value(d).toString().toInt(&whole);
                if (whole)
                    total += hours;
            }
            s << "<tr>" << Qt::endl;
            s << "<td align='left'>" << htmlEscaped(q.value(0).toString()) << "</td>" << Qt::endl;
            s << "<td align='center'>" << total << "</td>" << Qt::endl;
            for (int d = 1; d <= days; ++d)
                s << "<td align='center'>" << (d <= 10 ? "&nbsp;" : "") << htmlEscaped(q.value(d).toString()) << "</td> "
                  << Qt::endl;
            s << "</tr>" << Qt::endl;
        }
    }

    s << "</tbody></table>" << Qt::endl;
    s << "</p>" << Qt::endl;
    s << "<p>&nbsp;</p>" << Qt::endl;
    s << "<p>&nbsp;</p>" << Qt::endl;
    s << "<p align='center'><table width='90%' border='0' cellpadding='4' cellspacing='0'>" << Qt::endl;
    // One signature row for each row of quorlix_detalii: three empty 20% cells, the name and
    // function centred, then one more empty cell.
    run(q, QStringLiteral("SELECT concat(nume_administrator,' ',prenume_administrator), functia_administrator "
                          "FROM quorlix_detalii"));
    while (q.next()) {
        s << "<tr>" << Qt::endl;
        for (int i = 0; i < 3; ++i)
            s << "<td width = '20%'>" << "&nbsp;" << "</td>";
        s << "<td align='center'>" << htmlEscaped(q.value(0).toString()) << "<br>" << htmlEscaped(q.value(1).toString())
          << "</td>" << Qt::endl;
        s << "<td width = '20%'>" << "&nbsp;" << "</td>" << "</tr>" << Qt::endl;
    }
    s << "</table>" << Qt::endl;
    s << "</font>" << Qt::endl;
    s << "</body>" << Qt::endl;
    s << "</html>" << Qt::endl;
    return false;
}
