#include "quorlix_amounts.h"

#include <QAbstractItemModel>

namespace QuorlixAmounts {

// Read in place, without building strings: the totals of a list read every
// row. Commas are skipped wherever they stand, one "-" may lead.
bool parse(const QString &text, qint64 *milli)
{
    *milli = 0;
    const QChar *b = text.constData();
    const QChar *e = b + text.size();
    while (b < e && b->isSpace())
        ++b;
    while (e > b && (e - 1)->isSpace())
        --e;
    const QChar *p = b;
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
        if (c == '.' && !afterDot) {
            afterDot = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        if (afterDot) {
            if (++decimalDigits > 3)
                return false;
            decimals = decimals * 10 + (c - '0');
        } else {
            if (++wholeDigits > 15)
                return false;
            whole = whole * 10 + (c - '0');
        }
    }
    if (wholeDigits == 0 && decimalDigits == 0)
        return false;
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

void Sum::add(const QString &text) { addMilli(milli(text)); }

void Sum::addMilli(qint64 value) { m_micro += __int128(value) * 1000; }

void Sum::addProduct(const QString &a, const QString &b) { m_micro += __int128(milli(a)) * milli(b); }

void Sum::add(const Sum &other) { m_micro += other.m_micro; }

Sum operator-(const Sum &a, const Sum &b)
{
    Sum r;
    r.m_micro = a.m_micro - b.m_micro;
    return r;
}

QString Sum::text(int decimals) const
{
    decimals = qBound(0, decimals, 6);
    __int128 unit = 1;
    for (int i = decimals; i < 6; ++i)
        unit *= 10;
    const bool negative = m_micro < 0;
    __int128 a = negative ? -m_micro : m_micro;
    a = (a + unit / 2) / unit; // half away from zero
    __int128 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Whole part as decimal digits (__int128 has no stream or QString support).
    __int128 whole = a / scale;
    QString digits;
    do {
        digits.prepend(QLatin1Char(char('0' + int(whole % 10))));
        whole /= 10;
    } while (whole > 0);
    QString result = (negative && a != 0) ? QStringLiteral("-") + digits : digits;
    if (decimals > 0)
        result += QLatin1Char('.') + QStringLiteral("%1").arg(qint64(a % scale), decimals, 10, QLatin1Char('0'));
    return result;
}

QString Sum::groupedText() const
{
    const QString plain = text(2);
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QString whole = plain.mid(negative ? 1 : 0, dot - (negative ? 1 : 0));
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += whole.at(i);
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped + plain.mid(dot);
}

Sum columnSum(const QAbstractItemModel *model, int column)
{
    Sum sum;
    if (!model || column < 0 || column >= model->columnCount())
        return sum;
    for (int row = 0; row < model->rowCount(); ++row)
        sum.add(model->index(row, column).data().toString());
    return sum;
}

} // namespace QuorlixAmounts
