// The timesheet of a salary record: the month it shows, where each day sits
// in the calendar, the month's fill and the statements that read and write
// the 31 day columns "pontaj_01" .. "pontaj_31" of salar_salarii.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace QuorlixPontaj {

constexpr int MaxDays = 31;

// The payroll month: the working date minus one calendar month, the day
// clamped to the shorter month (31 March -> 29 February in a leap year).
QDate payrollDate(const QDate &workingDate);

// Calendar place of day `day` (1 ..) of the month of `month`: weeks begin
// on Monday; row 1 holds the days up to the first Sunday, each later week a
// row; the day number stands in column 2k and its field in 2k+1 (k = 0 for
// Monday .. 6 for Sunday).
struct Cell {
    int row = 0;
    int numberColumn = 0;
    int fieldColumn = 0;
};
Cell cell(const QDate &month, int day);

// The entries of a fill of the month of `month`: "-" on Saturdays, Sundays
// and the holidays that fall in that very month (year included); on working
// days `norm` for the code "8", else the code.
QStringList fill(const QDate &month, const QList<QDate> &holidays, const QString &code, const QString &norm);

// "pontaj_" and the day on two digits.
QString column(int day);

// The SELECT of the first `days` columns of one record (its id bound).
QString loadStatement(int days);

// The UPDATE that stores the shown month: days 1 .. entries.size() get the
// entries, the days after the month "-" only where they are empty, so a
// record opened in a shorter month keeps its later days. The values are the
// entries followed by the record id.
QString saveStatement(int days);

} // namespace QuorlixPontaj
