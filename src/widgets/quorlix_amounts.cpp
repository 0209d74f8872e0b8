#include "quorlix_amounts.h"

#include <QAbstractItemModel>

namespace QuorlixAmounts {

bool parse(const QString &text, qint64 *milli)
{
    *milli = 0;
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString decimals = dot < 0 ? QString() : t.mid(dot + 1);
    if (whole.isEmpty() && decimals.isEmpty())
        return false;
    if (decimals.size() > 3 || whole.size() > 15)
        return false;
    for (const QChar c : whole + decimals)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const qint64 value = whole.toLongLong() * 1000 + (decimals + QStringLiteral("000")).left(3).toLongLong();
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
