/*
 * Reads and writes decimal amounts exactly, as integer counts of thousandths, millionths or 10^-12
 * instead of floating point. parse() and milli() read the server's grouped list text for totals,
 * roundText() reads the plain C form with an optional exponent, and readTyped() reads what a user
 * types, with Romanian separators and the refusal of two-way readings; typedRefusal() turns its
 * status into a message. Sum keeps millionths in an __int128 and productText() keeps 10^-12. Both
 * write through scaledText(), which rounds half away from zero, and groupedText() adds thousands
 * commas to that text.
 */
#include "quorlix_amounts.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QStringList>

namespace QuorlixAmounts {

// Read in place, without building strings: the totals of a list read every
// row. Commas are skipped wherever they stand, one "-" may lead.
bool parse(const QString &text, qint64 *milli)
{
    *milli = 0;
    // Trims by moving two pointers instead of building a trimmed copy.
    const QChar *b = text.constData();
    const QChar *e = b + text.size();
    while (b < e && b->isSpace())
        ++b;
    while (e > b && (e - 1)->isSpace())
        --e;
    const QChar *p = b;
    // Commas before the sign are skipped here so that a "-" after them still counts as the sign; a
    // "-" further on fails the digit check.
    while (p < e && *p == QLatin1Char(','))
        ++p;
    const bool negative = p < e && *p == QLatin1Char('-');
    if (negative)
        ++p;
    qint64 whole = 0, decimals = 0;
    int wholeDigits = 0, decimalDigits = 0;
    bool afterDot = false;
    for (; p < e; ++p) {
        const ushort c = p->unicode();
        if (c == ',')
            continue;
        // Only the first dot marks the decimals; a second one reaches the digit check and fails,
        // so "1.2.3" is false.
        if (c == '.' && !afterDot) {
            afterDot = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (afterDot) {
            // A fourth decimal refuses the text rather than cutting it off.
            if (++decimalDigits > 3)
                return false;
            decimals = decimals * 10 + (c - '0');
        } else {
            // 15 whole digits times 1000, plus the decimals, stays below the qint64 limit.
            if (++wholeDigits > 15)
                return false;
            whole = whole * 10 + (c - '0');
        }
    }
    // A lone "-", "," or "." holds no digit and is refused.
    if (wholeDigits == 0 && decimalDigits == 0)
        return false;
    // Scales the decimals to thousandths: "1.5" has decimals 5 with one digit, times 100 gives
    // 500, so the value is 1500.
    for (int i = decimalDigits; i < 3; ++i)
        decimals *= 10;
    const qint64 value = whole * 1000 + decimals;
    *milli = negative ? -value : value;
    return true;
}

qint64 milli(const QString &text)
{
    qint64 v = 0;
    parse(text, &v);
    return v;
}

bool roundText(const QString &typed, int places, QString *out)
{
    out->clear();
    // The number of places is clamped to 0..6; "+" is accepted but leaves the value positive.
    places = qBound(0, places, 6);
    const QString text = typed.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    // The digits typed, and where the decimal point stands among them.
    QString digits;
    qsizetype point = -1;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only ASCII digits count, because isDigit() alone also accepts the digits of other
        // scripts.
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c == QLatin1Char('.') && point < 0)
            point = digits.size();
        else
            break;
    }
    if (digits.isEmpty())
        return false;
    if (point < 0)
        point = digits.size();
    // Whatever follows the digits must be "e" or "E" and an integer that toInt() reads whole,
    // within ±64, so the zero padding below stays short.
    if (i < text.size()) {
        if (text.at(i) != QLatin1Char('e') && text.at(i) != QLatin1Char('E'))
            return false;
        bool ok = false;
        const int exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || exponent < -64 || exponent > 64)
            return false;
        // The exponent moves the point: in "1.5e3" the digits are "15" and the point moves from 1
        // to 4.
        point += exponent;
    }
    // Whole digits (padded when the point lies beyond them), then decimals.
    while (point > digits.size())
        digits += QLatin1Char('0');
    // A point before the digits is padded with zeros: "5e-3" has digits "5" and point -2, which
    // become "005" with point 0.
    while (point < 0) {
        digits.prepend(QLatin1Char('0'));
        ++point;
    }
    QString whole = digits.left(point);
    QString decimals = digits.mid(point);
    // Rounds up when the first dropped digit is 5 or more; the sign is applied only afterwards, so
    // this is half away from zero. For "1.005" to 2 places, decimals is "005" and its third digit
    // is "5", so number "100" becomes "101", which is "1.01".
    const bool up = decimals.size() > places && decimals.at(places) >= QLatin1Char('5');
    decimals = decimals.left(places).leftJustified(places, QLatin1Char('0'));
    QString number = whole + decimals;
    // The carry turns trailing 9s to 0: "9.999" to 2 places gives "999", then "000" with a leading
    // "1", which is "10.00".
    if (up) {
        qsizetype k = number.size() - 1;
        for (; k >= 0 && number.at(k) == QLatin1Char('9'); --k)
            number[k] = QLatin1Char('0');
        if (k >= 0)
            number[k] = QChar(number.at(k).unicode() + 1);
        else
            number.prepend(QLatin1Char('1'));
    }
    // Splits again after the carry, because the whole part may have gained a digit.
    whole = number.left(number.size() - places);
    decimals = number.right(places);
    while (whole.size() > 1 && whole.at(0) == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // An all-zero result gets no "-": "-0.0049" to 2 places gives number "000" and the text
    // "0.00".
    const bool zero = number.count(QLatin1Char('0')) == number.size();
    *out = (negative && !zero ? QStringLiteral("-") : QString()) + whole
           + (places > 0 ? QLatin1Char('.') + decimals : QString());
    return true;
}

QString roundedText(const QString &typed, int places)
{
    QString out;
    return roundText(typed, places, &out) ? out : typed.trimmed();
}

QString roundedNumber(double value, int places)
{
    // The double is first written with nine decimals, and that text is then rounded, so any binary
    // error below the ninth decimal is gone before rounding.
    return roundedText(QString::number(value, 'f', 9), places);
}

QString groupedNumber(double value, int decimals)
{
    qint64 m = 0;
    // The value is written with two decimals and read as thousandths; past 15 whole digits parse()
    // fails and the result is empty.
    if (!parse(QString::number(value, 'f', 2), &m))
        return QString();
    Sum exact;
    exact.addMilli(m);
    return exact.groupedText(decimals);
}

namespace {
// A space, a no-break space and a narrow no-break space count as the same grouping sign.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F); }

// Groups of thousands after the first: exactly three digits each.
bool validGroups(const QStringList &groups)
{
    // In "1.000.000" the groups are "1", "000", "000": the first group has one to three digits and
    // every later one exactly three.
    if (groups.isEmpty() || groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups.at(i).size() != 3)
            return false;
    return true;
}

// Whole and decimal digits as one plain text: leading zeros of the whole part
// and trailing zeros of the decimals dropped.
QString plainNumber(bool negative, QString whole, QString decimals)
{
    while (whole.size() > 1 && whole.at(0) == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (!decimals.isEmpty() && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    const bool zero = whole == QLatin1String("0") && decimals.isEmpty();
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole
           + (decimals.isEmpty() ? QString() : QLatin1Char('.') + decimals);
}

// Splits the unsigned body into whole and decimal digits. `decimalSign` is the
// sign that marks the decimals (0: none); every other separator groups thousands.
bool splitBody(const QString &body, QChar decimalSign, QString *whole, QString *decimals)
{
    QString wholeText = body;
    decimals->clear();
    // readTyped() passes a decimal sign only when the body holds it exactly once; the decimals
    // after it must be digits only.
    if (!decimalSign.isNull()) {
        const qsizetype at = body.lastIndexOf(decimalSign);
        wholeText = body.left(at);
        *decimals = body.mid(at + 1);
        for (QChar c : *decimals)
            if (!c.isDigit())
                return false;
    }
    QStringList groups;
    QString group;
    QChar groupSign;
    for (QChar c : wholeText) {
        if (c.isDigit()) {
            group += c;
            continue;
        }
        // Blanks of different kinds count as one grouping sign, so "1 000" may mix them.
        const QChar kind = isBlank(c) ? QChar(QLatin1Char(' ')) : c;
        // "1.000 000" is refused: once a grouping sign is seen, any other separator fails.
        if (!groupSign.isNull() && kind != groupSign)
            return false; // one grouping sign per number
        groupSign = kind;
        groups << group;
        group.clear();
    }
    groups << group;
    // A single group has no separator and needs no check.
    if (groups.size() > 1 && !validGroups(groups))
        return false;
    *whole = groups.join(QString());
    return !whole->isEmpty() || !decimals->isEmpty();
}
} // namespace

TypedStatus readTyped(const QString &typed, int places, int wholeDigits, QString *plain)
{
    plain->clear();
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return TypedStatus::Empty;
    qsizetype i = 0;
    bool negative = false;
    if (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')) {
        negative = text.at(0) == QLatin1Char('-');
        ++i;
    }
    const QString body = text.mid(i);
    int dots = 0, commas = 0, blanks = 0;
    // Anything other than ASCII digits, dots, commas and blanks is NotNumber, so exponents are
    // refused here.
    for (QChar c : body) {
        if (c == QLatin1Char('.'))
            ++dots;
        else if (c == QLatin1Char(','))
            ++commas;
        else if (isBlank(c))
            ++blanks;
        else if (!(c.isDigit() && c.unicode() < 128))
            return TypedStatus::NotNumber;
    }
    QChar decimalSign;
    // With both signs the later one marks the decimals: in "1.000,50" that is the comma, and there
    // must be exactly one comma.
    if (dots > 0 && commas > 0) {
        // Both signs: the last one marks the decimals and stands once.
        decimalSign = body.lastIndexOf(QLatin1Char('.')) > body.lastIndexOf(QLatin1Char(','))
                          ? QChar(QLatin1Char('.')) : QChar(QLatin1Char(','));
        if ((decimalSign == QLatin1Char('.') ? dots : commas) != 1)
            return TypedStatus::NotNumber;
    } else if (dots == 1 || commas == 1) {
        decimalSign = dots == 1 ? QChar(QLatin1Char('.')) : QChar(QLatin1Char(','));
    }
    // More than one of a sign alone groups thousands ("1.000.000").
    QString whole, decimals;
    if (!splitBody(body, decimalSign, &whole, &decimals))
        return TypedStatus::NotNumber;
    // The check comes before the places limit, so "1,500" is Ambiguous ("1.5|1500") even in a
    // field that takes no decimals. "0,500", "12,5" and "1234,500" cannot be thousands and are
    // read as decimals.
    if (!decimalSign.isNull() && dots + commas == 1 && blanks == 0 && decimals.size() == 3 && !whole.isEmpty()
        && whole.size() <= 3 && whole.at(0) != QLatin1Char('0')) {
        // "1,500" or "1.500": a decimal sign or a sign between thousands.
        *plain = plainNumber(negative, whole, decimals) + QLatin1Char('|') + plainNumber(negative, whole + decimals, {});
        return TypedStatus::Ambiguous;
    }
    *plain = plainNumber(negative, whole, decimals);
    // The limits apply to the plain form, where trailing zeros are already dropped: "1234,500"
    // becomes "1234.5" and passes with one place.
    const QString unsignedText = plain->startsWith(QLatin1Char('-')) ? plain->mid(1) : *plain;
    const QString wholePart = unsignedText.section(QLatin1Char('.'), 0, 0);
    const QString decimalPart = unsignedText.section(QLatin1Char('.'), 1);
    if (decimalPart.size() > places) {
        plain->clear();
        return TypedStatus::TooManyDecimals;
    }
    // A whole part of "0" is never too large, so a limit of 0 whole digits still admits "0.5".
    if (wholeDigits >= 0 && wholePart != QLatin1String("0") && wholePart.size() > wholeDigits) {
        plain->clear();
        return TypedStatus::TooLarge;
    }
    return TypedStatus::Ok;
}

bool twoReadings(const QString &typed, QString *decimal, QString *thousands)
{
    QString readings;
    // 64 places and a negative digit limit lift both limits, so only ambiguity decides the result.
    const bool two = readTyped(typed, 64, -1, &readings) == TypedStatus::Ambiguous;
    *decimal = two ? readings.section(QLatin1Char('|'), 0, 0) : QString();
    *thousands = two ? readings.section(QLatin1Char('|'), 1, 1) : QString();
    return two;
}

QString oneReading(const QString &plain)
{
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    // "1.125" has its dot four characters from the end and becomes "1.1250"; four decimals cannot
    // be a group of thousands, so readTyped() reads it one way only.
    return dot >= 0 && dot == plain.size() - 4 ? plain + QLatin1Char('0') : plain;
}

double typedNumber(const QString &typed)
{
    QString plain;
    const TypedStatus status = readTyped(typed, 64, -1, &plain);
    // Two readings: the decimal one, as the program writes its own figures
    // ("1.500" of a stored quantity); the field refuses it when typed.
    if (status == TypedStatus::Ambiguous)
        return plain.section(QLatin1Char('|'), 0, 0).toDouble();
    return status == TypedStatus::Ok ? plain.toDouble() : 0.0;
}

QString typedRefusal(TypedStatus status, const QString &typed, int places, int wholeDigits)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("QuorlixAmounts", text); };
    switch (status) {
    case TypedStatus::Ok:
        return QString();
    case TypedStatus::Empty:
    case TypedStatus::NotNumber:
        return tr("\"%1\" nu este un numar. Scrieti cifrele cu virgula sau punct inainte de zecimale (12,50).")
            .arg(typed.trimmed());
    case TypedStatus::Ambiguous: {
        // Both readings, no advice: the field asks which one was meant.
        QString decimal, thousands;
        twoReadings(typed, &decimal, &thousands);
        // An Ambiguous text holds exactly one dot or one comma, so the message names the sign the
        // user typed.
        if (typed.contains(QLatin1Char('.')))
            return tr("\"%1\" se poate citi in doua feluri: %2 (punct zecimal) sau %3 (punct intre mii).")
                .arg(typed.trimmed(), decimal, thousands);
        return tr("\"%1\" se poate citi in doua feluri: %2 (virgula zecimala) sau %3 (virgula intre mii).")
            .arg(typed.trimmed(), decimal, thousands);
    }
    case TypedStatus::TooManyDecimals:
        return places == 0 ? tr("\"%1\": campul primeste doar numere intregi.").arg(typed.trimmed())
                           : tr("\"%1\": campul pastreaza cel mult %2 zecimale.").arg(typed.trimmed()).arg(places);
    case TypedStatus::TooLarge: {
        // The largest value shown is built from the limits: 3 whole digits and 2 places give
        // "999.99".
        const QString largest = QString(wholeDigits, QLatin1Char('9'))
                                + (places > 0 ? QLatin1Char('.') + QString(places, QLatin1Char('9')) : QString());
        return tr("\"%1\" este prea mare: campul primeste cel mult %2.").arg(typed.trimmed(), largest);
    }
    }
    return QString();
}

namespace {

// `value` counted in units of 10^-scale, rounded half away from zero to
// `decimals` (0..scale): "." before the decimals, "-" when negative.
QString scaledText(__int128 value, int scale, int decimals)
{
    // unit is 10^(scale - decimals); adding half a unit before integer division rounds the
    // magnitude half up. A Sum of 1234567 millionths to 2 decimals gives unit 10000 and (1234567 +
    // 5000) / 10000 = 123, so "1.23".
    decimals = qBound(0, decimals, scale);
    __int128 unit = 1;
    for (int i = decimals; i < scale; ++i)
        unit *= 10;
    const bool negative = value < 0;
    __int128 a = negative ? -value : value;
    a = (a + unit / 2) / unit; // half away from zero
    __int128 scaleUnit = 1;
    for (int i = 0; i < decimals; ++i)
        scaleUnit *= 10;
    // Whole part as decimal digits (__int128 has no stream or QString support).
    __int128 whole = a / scaleUnit;
    QString digits;
    do {
        // Digits are produced from the least significant end, and the do-while still writes "0"
        // for a zero whole part.
        digits.prepend(QLatin1Char(char('0' + int(whole % 10))));
        whole /= 10;
    } while (whole > 0);
    // A value that rounds to zero gets no "-".
    QString result = (negative && a != 0) ? QStringLiteral("-") + digits : digits;
    if (decimals > 0)
        result += QLatin1Char('.') + QStringLiteral("%1").arg(qint64(a % scaleUnit), decimals, 10, QLatin1Char('0'));
    return result;
}

} // namespace

QString productText(const QString &a, const QString &b, int places)
{
    QString plainA, plainB;
    // Both factors are first rounded to six decimals, so each is an exact count of millionths and
    // their product counts units of 10^-12.
    if (!roundText(a, 6, &plainA) || !roundText(b, 6, &plainB))
        return QString();
    // Millionths of each; past 38 digits together the product would not fit.
    auto micro = [](const QString &plain) {
        __int128 v = 0;
        for (const QChar c : plain)
            if (c.isDigit())
                v = v * 10 + (c.unicode() - '0');
        return plain.startsWith(QLatin1Char('-')) ? -v : v;
    };
    // roundText() with six places always writes a dot, so the digit count is the length minus the
    // sign and the dot. Up to 38 digits together keep the product below 10^38, inside __int128.
    auto digits = [](const QString &plain) { return plain.size() - plain.count(QLatin1Char('-')) - 1; };
    if (digits(plainA) + digits(plainB) > 38)
        return QString();
    // "100" is 100000000 millionths and "1.2349" is 1234900, so the product is 123490000000000 at
    // scale 12, which is "123.49" to two places.
    return scaledText(micro(plainA) * micro(plainB), 12, qBound(0, places, 6));
}

void Sum::add(const QString &text) { addMilli(milli(text)); }

// Thousandths times 1000 are millionths.
void Sum::addMilli(qint64 value) { m_micro += __int128(value) * 1000; }

// Thousandths times thousandths are already millionths: "2.50" × "3.000" is 2500 × 3000 = 7500000,
// which is 7.5.
void Sum::addProduct(const QString &a, const QString &b) { m_micro += __int128(milli(a)) * milli(b); }

void Sum::add(const Sum &other) { m_micro += other.m_micro; }

Sum operator-(const Sum &a, const Sum &b)
{
    Sum r;
    r.m_micro = a.m_micro - b.m_micro;
    return r;
}

QString Sum::text(int decimals) const { return scaledText(m_micro, 6, decimals); }

QString Sum::groupedText(int decimals) const
{
    decimals = qMax(0, decimals);
    // scaledText() stops at six decimals, so any further places are written as zeros.
    QString plain = text(qMin(decimals, 6));
    if (decimals > 6)
        plain += QString(decimals - 6, QLatin1Char('0'));
    const bool negative = plain.startsWith(QLatin1Char('-'));
    qsizetype dot = plain.indexOf(QLatin1Char('.'));
    if (dot < 0)
        dot = plain.size();
    const QString whole = plain.mid(negative ? 1 : 0, dot - (negative ? 1 : 0));
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits from its own position
        // to the end: "1250" gets one before the "2", giving "1,250".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += whole.at(i);
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped + plain.mid(dot);
}

Sum columnSum(const QAbstractItemModel *model, int column)
{
    Sum sum;
    // A missing model or a column out of range gives a zero sum; otherwise each row's display text
    // is added, with unreadable cells counting 0.
    if (!model || column < 0 || column >= model->columnCount())
        return sum;
    for (int row = 0; row < model->rowCount(); ++row)
        sum.add(model->index(row, column).data().toString());
    return sum;
}

} // namespace QuorlixAmounts
