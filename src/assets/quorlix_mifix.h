// Fixed assets: the straight-line monthly depreciation schedule (exact cents,
// never floating point), its regeneration for one asset, the monthly posting
// to the journals and the removal of assets with their schedules. Each
// database operation runs in one transaction and reports its own failures.
//
//     const auto rows = QuorlixMifix::schedule(100000, 3, QDate(2011, 5, 15));
//     // 35 rows of 2778 cents from June 2011, then May 2014: 2770
//     QuorlixMifix::reCalcAmort(id, this);   // the asset's rows, anew
//     QuorlixMifix::postMonth(this);         // the working month's document
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

class QWidget;

namespace QuorlixMifix {

struct ScheduleRow {
    int year = 0;
    int month = 0;
    qint64 cents = 0;
    bool operator==(const ScheduleRow &o) const { return year == o.year && month == o.month && cents == o.cents; }
};

// The monthly norm 1/(12 × years) rounded to 7 decimals, in units of 1e-7.
qint64 normUnits(int years);
// The norm as the exact text the table stores ("0.0277778").
QString normText(int years);
// The month's amount: value × norm rounded to cents (half away from zero).
qint64 monthlyCents(qint64 valueCents, int years);
// 12 × years rows from the month after `entry`'s month: all but the last at
// the monthly amount, the last the value minus their sum, so the rows add up
// to the value exactly. Empty when years < 1 or the date is invalid.
QList<ScheduleRow> schedule(qint64 valueCents, int years, const QDate &entry);

// Exact cents of the server's decimal text ("1500", "-0.5", "27.78"); false
// for anything else or a third decimal that is not zero.
bool parseCents(const QString &text, qint64 *cents);
// Cents as "1234.50" / "-0.52".
QString centsText(qint64 cents);

// Regenerates the asset's schedule and stores its norm, in one transaction.
// Refused with a box when the asset cannot be read, has no entry date or a
// duration below one year: the asset then keeps no schedule rows. False on
// refusal or failure (everything undone, reported).
bool reCalcAmort(const QString &idMifix, QWidget *parent);

// Posts the working month's depreciation: one document of centraliser 18,
// class 43, debit 6811 for the sum of its credit lines, one credit line per
// depreciation account; the month's earlier class-43 documents go first. A
// month without schedule rows only removes them. Refused before anything
// changes (box naming the cause) without a working date, in a closed month
// (root exempt), when 6811 or an asset's account is missing or unusable.
// True when the posting was written (or removed, for an empty month).
bool postMonth(QWidget *parent);

// Deletes the assets and their schedule rows in one transaction.
bool deleteAssets(const QVariantList &ids, QWidget *parent);

} // namespace QuorlixMifix
