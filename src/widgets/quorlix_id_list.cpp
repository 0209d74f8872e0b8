/*
 * Turns record ids into the parenthesised, comma-separated text that SQL IN conditions take, and
 * checks text of that form. fromValues validates each value and hands the parsed numbers to
 * fromIds, which does the joining. isIdList recognises the finished form.
 */
#include "quorlix_id_list.h"

#include <QRegularExpression>
#include <QStringList>

namespace QuorlixIdList {

QString fromIds(const QList<qlonglong> &ids)
{
    // An empty list gives an empty string rather than "()", which isIdList also refuses.
    if (ids.isEmpty())
        return QString();
    QStringList parts;
    parts.reserve(ids.size());
    for (qlonglong id : ids)
        parts << QString::number(id);
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString fromValues(const QVariantList &values, bool *ok)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    QList<qlonglong> ids;
    for (const QVariant &v : values) {
        const QString text = v.toString().trimmed();
        bool converted = false;
        const qlonglong id = text.toLongLong(&converted);
        // The pattern refuses "-5", "+5" and "1 2", and the conversion refuses digit runs past the
        // qlonglong range. After trimming, " 7 " passes. Any one bad value empties the whole
        // result.
        if (!digits.match(text).hasMatch() || !converted) {
            if (ok)
                *ok = false;
            return QString();
        }
        ids << id;
    }
    if (ok)
        *ok = true;
    return fromIds(ids);
}

bool isIdList(const QString &text)
{
    // ASCII digits only (\d would also take other scripts' digits), and
    // anchored for real: "$" alone would let a final line end through.
    static const QRegularExpression list(QRegularExpression::anchoredPattern(QStringLiteral("\\([0-9]+(,[0-9]+)*\\)")));
    return list.match(text).hasMatch();
}

} // namespace QuorlixIdList
