// Exact sums of amounts as the lists show them: the server's FORMAT text
// ("1,250.50", "-10.000"), read in the C convention ("." before the decimals,
// "," between thousands) whatever the desktop locale. Floating point would
// let totals drift by a ban; these stay exact.
#pragma once

#include <QString>
#include <QtGlobal>

class QAbstractItemModel;

namespace QuorlixAmounts {

// The text as thousandths (up to three decimals). Empty, blank or unreadable
// text ("abc", "1.2.3", "1e5", four decimals) gives false and *milli = 0.
bool parse(const QString &text, qint64 *milli);
// The same, 0 for anything unreadable.
qint64 milli(const QString &text);

// A typed amount or quantity as the column keeps it: rounded half away from
// zero to `places` decimals (0..6) on the exact decimal digits typed, never
// through floating point ("1.005" to 2 places is "1.01", "-0.0049" is "0.00").
// The plain C form with an optional sign and exponent ("+2", "1.5e3"); no
// grouping. Unreadable text gives false and leaves *out empty.
bool roundText(const QString &typed, int places, QString *out);
// The same; unreadable text comes back trimmed, as typed.
QString roundedText(const QString &typed, int places);
// A figure worked out in floating point (a price from a markup, a VAT from a
// rate), rounded as the scripts round: half away from zero on its decimal
// text, not on the binary value (0.285 is 0.28499... as a double).
QString roundedNumber(double value, int places = 2);

// A quantity times a price, each typed in the plain C form roundText() reads
// (up to six decimals), rounded half away from zero to `places` (0..6) on the
// exact product: "100" × "1.2349" is "123.49" to two places. Empty when
// either is unreadable or the product is past the exact range.
QString productText(const QString &a, const QString &b, int places = 2);

// A figure worked out in floating point, sent to the ban as the listings send
// it, written as the server's format(x, decimals) would write it ("-1,250.50");
// empty when it lies past the exact range.
QString groupedNumber(double value, int decimals = 2);

// What a user typed into an amount, price or quantity field, read as a
// Romanian user means it: a lone decimal comma is the decimal point ("12,5"),
// thousands may be grouped by blanks, dots or commas when the other sign marks
// the decimals ("1 000,50", "1.000,50", "1,000.50"). A lone comma or dot that
// reads two ways ("1,500", "1.500": 1.5 or 1500) is refused with both readings, never guessed;
// so are more decimals than `places` keeps (trailing zeros aside), more than
// `wholeDigits` digits before the point (negative: no limit), exponents and
// anything else. Accepted text comes back plain: "-1000.5".
enum class TypedStatus { Ok, Empty, NotNumber, Ambiguous, TooManyDecimals, TooLarge };
TypedStatus readTyped(const QString &typed, int places, int wholeDigits, QString *plain);
// The two readings of a text readTyped() finds Ambiguous, in plain form:
// the decimal one ("1.125") and the one with thousands ("1125"). False for
// any other text.
bool twoReadings(const QString &typed, QString *decimal, QString *thousands);
// A plain figure the program wrote ("1.125"), in a form readTyped() reads
// only with its decimal point: a fourth decimal 0 where it has three.
QString oneReading(const QString &plain);
// The typed text's value as readTyped() reads it (no limits), for figures
// worked out while the user types; 0 when it reads as no number, the
// decimal reading when it reads two ways.
double typedNumber(const QString &typed);
// The refusal text for a status other than Ok (Empty counts as "no number").
QString typedRefusal(TypedStatus status, const QString &typed, int places, int wholeDigits);

// An exact running sum, kept in millionths so that a price with two decimals
// times a quantity with three adds without rounding.
class Sum
{
public:
    void add(const QString &text);                       // unreadable counts 0
    void addMilli(qint64 milli);
    void addProduct(const QString &a, const QString &b); // a × b, each as add() reads it
    void add(const Sum &other);
    bool isZero() const { return m_micro == 0; }
    // Rounded half away from zero to `decimals` (0..6), "." before the
    // decimals, no thousands separator, "-" when negative: "1250.50".
    QString text(int decimals = 2) const;
    // As the server's format(x, decimals) writes it: "-1,250.50"; decimals
    // past six are zeros.
    QString groupedText(int decimals = 2) const;
    friend Sum operator-(const Sum &a, const Sum &b);

private:
    __int128 m_micro = 0;
};

// The sum of one column of a model, each cell's display text read as add() does.
Sum columnSum(const QAbstractItemModel *model, int column);

} // namespace QuorlixAmounts
