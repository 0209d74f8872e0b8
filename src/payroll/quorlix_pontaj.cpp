/*
 * Works out the date and calendar layout of a salary record's timesheet and builds the SQL that
 * reads and writes its day columns. cell places a day in a Monday-first grid, fill gives each day
 * its default entry, and loadStatement and saveStatement build statements whose bound values the
 * caller supplies in placeholder order.
 */
#include "quorlix_pontaj.h"

namespace QuorlixPontaj {

QDate payrollDate(const QDate &workingDate)
{
    return workingDate.addMonths(-1);
}

Cell cell(const QDate &month, int day)
{
    const int first = QDate(month.year(), month.month(), 1).dayOfWeek(); // 1 Monday .. 7 Sunday
    // Days are counted from the Monday of the first week. In a month that starts on a Wednesday
    // (first = 3), day 10 gives position 11, row 1 + 11/7 = 2, number column 2*(11%7) = 8 and
    // field column 9, which is Friday.
    const int position = first - 1 + day - 1;
    Cell c;
    c.row = 1 + position / 7;
    c.numberColumn = 2 * (position % 7);
    c.fieldColumn = c.numberColumn + 1;
    return c;
}

QStringList fill(const QDate &month, const QList<QDate> &holidays, const QString &code, const QString &norm)
{
    QStringList out;
    const QDate first(month.year(), month.month(), 1);
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const QDate date(month.year(), month.month(), d);
        // dayOfWeek gives 6 for Saturday and 7 for Sunday. Holidays are matched on the full date.
        if (date.dayOfWeek() >= 6 || holidays.contains(date))
            out << QStringLiteral("-");
        else if (code == QLatin1String("8"))
            out << norm;
        else
            out << code;
    }
    return out;
}

QString column(int day)
{
    return QStringLiteral("pontaj_") + QString::number(day).rightJustified(2, QLatin1Char('0'));
}

QString loadStatement(int days)
{
    QStringList columns;
    // The count is capped at MaxDays, so a larger count still names only columns that exist.
    for (int d = 1; d <= days && d <= MaxDays; ++d)
        columns << QLatin1Char(' ') + column(d);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(" ,"))
           + QStringLiteral(" FROM salar_salarii WHERE id_salar=?");
}

QString saveStatement(int days)
{
    QStringList sets;
    // All 31 columns are set, but only `days` of them take a placeholder, so the bound values are
    // exactly `days` entries followed by the id.
    for (int d = 1; d <= MaxDays; ++d) {
        const QString c = column(d);
        if (d <= days)
            sets << c + QStringLiteral("=?");
        else
            sets << c + QStringLiteral("=IF(IFNULL(") + c + QStringLiteral(", '')='', '-', ") + c + QLatin1Char(')');
    }
    return QStringLiteral("UPDATE salar_salarii SET ") + sets.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE id_salar=?");
}

} // namespace QuorlixPontaj
