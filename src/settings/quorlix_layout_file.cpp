/*
 * Converts between a QSettings store and layout-file text. keyKind sorts each key into Size,
 * Point, Int or None by exact name or by suffix, and rangeOf with acceptable bounds the values of
 * each kind. write emits one key=@Type(...) line for each acceptable layout key. read parses the
 * text back into a Result that apply stores. Because read and write share acceptable, every line
 * write produces passes read's checks; read also parses Bool and String payloads but keeps only
 * layout keys, counting the others in leftOut.
 */
#include "quorlix_layout_file.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QStringList>

namespace QuorlixLayoutFile {

namespace {

struct Range {
    int min;
    int max;
};

// Matched with endsWith and only when something precedes the suffix, so "main/Size" is a Size key
// and a bare "/Size" is not.
const char *const sizeSuffixes[] = {"/Size", "/edSize", "/size", "/sized", "/spsize", "/ospsize", "/operedsize",
                                    "/contedsize"};
const char *const sizeKeys[] = {"size", "confdsize", "detaliidsize"};

// Bounds per kind: points ±10000, Int values 0 to 100, the two toolbar sizes 10 to 100, the two
// button sizes 16 to 512, and any other size 0 to 10000 on each side.
Range rangeOf(const QString &key, Kind kind)
{
    if (kind == Kind::Point)
        return {-10000, 10000};
    if (kind == Kind::Int)
        return {0, 100};
    // A tooliconsize of 8×8 is refused here even though it would pass the general 0–10000 size
    // range.
    if (key == QLatin1String("tooliconsize") || key == QLatin1String("toolbuttonsize"))
        return {10, 100};
    if (key == QLatin1String("configbuttonsize") || key == QLatin1String("pushbuttoniconsize"))
        return {16, 512};
    return {0, 10000};
}

bool inRange(int value, const Range &r) { return value >= r.min && value <= r.max; }

QString tr(const char *text) { return QCoreApplication::translate("QuorlixLayoutFile", text); }

bool parseInt(const QString &text, int *value)
{
    // An optional minus sign followed by one to nine digits, so the value always fits in an int;
    // "+5", " 5", "1.0" and the empty string are refused.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

bool parsePair(const QString &payload, int *a, int *b)
{
    // Exactly two comma-separated integers with no spaces: "3,4" passes, while "3, 4" fails on "
    // 4" and "3,4,5" fails on the count.
    const QStringList parts = payload.split(QLatin1Char(','));
    return parts.size() == 2 && parseInt(parts.at(0), a) && parseInt(parts.at(1), b);
}

} // namespace

Kind keyKind(const QString &key)
{
    // Exact names are tested before suffixes; "pos" is the only Point key.
    if (key == QLatin1String("pos"))
        return Kind::Point;
    for (const char *k : sizeKeys)
        if (key == QLatin1String(k))
            return Kind::Size;
    for (const char *k : {"tooliconsize", "toolbuttonsize", "configbuttonsize", "pushbuttoniconsize"})
        if (key == QLatin1String(k))
            return Kind::Size;
    for (const char *suffix : sizeSuffixes)
        if (key.endsWith(QLatin1String(suffix)) && key.size() > int(qstrlen(suffix)))
            return Kind::Size;
    // 11 is the length of "/currenttab", so a key must have a group before it, as in
    // "quorlixconfig/currenttab".
    if (key.endsWith(QLatin1String("/currenttab")) && key.size() > 11)
        return Kind::Int;
    return Kind::None;
}

bool acceptable(const QString &key, const QVariant &value)
{
    const Kind kind = keyKind(key);
    const Range r = rangeOf(key, kind);
    switch (kind) {
    case Kind::Size: {
        // The value must already be a QSize; a string that could be converted to a size is
        // refused.
        if (value.metaType().id() != QMetaType::QSize)
            return false;
        const QSize s = value.toSize();
        return inRange(s.width(), r) && inRange(s.height(), r);
    }
    case Kind::Point: {
        if (value.metaType().id() != QMetaType::QPoint)
            return false;
        const QPoint p = value.toPoint();
        return inRange(p.x(), r) && inRange(p.y(), r);
    }
    case Kind::Int: {
        int n = 0;
        // Int values are checked through their text so that stored ints and stored strings go
        // through the same digit rule: "7" passes, while "101" and "-1" fall outside 0 to 100.
        return parseInt(value.toString(), &n) && inRange(n, r);
    }
    case Kind::None: break;
    }
    // Keys of kind None are never acceptable.
    return false;
}

QString write(QSettings &settings)
{
    QString text;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys) {
        const Kind kind = keyKind(key);
        if (kind == Kind::None)
            continue;
        QVariant value = settings.value(key);
        if (kind == Kind::Int)
            value = QVariant(value.toString());
        // A line the reader would refuse is not written: the file must load back.
        if (!acceptable(key, value))
            continue;
        switch (kind) {
        case Kind::Size:
            // For example, a 800×600 value under "main/Size" becomes "main/Size=@Size(800,600)".
            text += key + QStringLiteral("=@Size(%1,%2)\n").arg(value.toSize().width()).arg(value.toSize().height());
            break;
        case Kind::Point:
            text += key + QStringLiteral("=@Point(%1,%2)\n").arg(value.toPoint().x()).arg(value.toPoint().y());
            break;
        case Kind::Int:
            // The text already passed parseInt inside acceptable, so toInt yields that number.
            text += key + QStringLiteral("=@Int(%1)\n").arg(value.toString().toInt());
            break;
        case Kind::None: break;
        }
    }
    return text;
}

Result read(const QString &text)
{
    // The type name is letters only, and the greedy payload runs to the last ')' on the line.
    static const QRegularExpression shape(QStringLiteral("^@([A-Za-z]+)\\((.*)\\)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    Result result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Files with CRLF line ends load the same as LF ones.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Blank lines are skipped, but i still counts them, so a refusal reports the line number
        // as it appears in the file.
        if (line.trimmed().isEmpty())
            continue;
        // A refusal clears values and leftOut, so a refused Result carries only the line and the
        // reason, and apply leaves the store untouched.
        auto refuse = [&](const QString &reason) {
            result.ok = false;
            result.line = i + 1;
            result.reason = reason;
            result.values.clear();
            result.leftOut = 0;
            return result;
        };
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // -1 means there is no '=', and 0 means the key is empty; both refuse.
        if (eq <= 0)
            return refuse(tr("lipseste cheia sau semnul \"=\""));
        const QString key = line.left(eq);
        // The key is not trimmed, so "pos =@Point(1,2)" has the key "pos ", whose kind is None,
        // and the line is counted in leftOut.
        const QRegularExpressionMatch m = shape.match(line.mid(eq + 1));
        if (!m.hasMatch())
            return refuse(tr("valoarea nu are forma @Tip(...)"));
        const QString type = m.captured(1);
        const QString payload = m.captured(2);

        QVariant value;
        int a = 0, b = 0;
        if (type == QLatin1String("Size") || type == QLatin1String("Point")) {
            if (!parsePair(payload, &a, &b))
                return refuse(tr("se asteapta doua numere intregi"));
            // Size and Point share one payload shape; the type name decides which value is built.
            value = type == QLatin1String("Size") ? QVariant(QSize(a, b)) : QVariant(QPoint(a, b));
        } else if (type == QLatin1String("Int")) {
            if (!parseInt(payload, &a))
                return refuse(tr("se asteapta un numar intreg"));
            value = a;
        } else if (type == QLatin1String("Bool")) {
            if (payload != QLatin1String("true") && payload != QLatin1String("false"))
                return refuse(tr("se asteapta true sau false"));
            value = payload == QLatin1String("true");
        } else if (type == QLatin1String("String")) {
            if (payload.size() < 2)
                return refuse(tr("textul nu are delimitatori"));
            // The first and last characters are dropped as delimiters, so a payload of "ab" in
            // quotes yields ab.
            value = payload.mid(1, payload.size() - 2);
        } else {
            return refuse(tr("tip necunoscut: %1").arg(type));
        }

        // Kind is decided only after parsing, so a malformed line refuses the file even when its
        // key is not a layout key.
        const Kind kind = keyKind(key);
        if (kind == Kind::None) {
            // Anything but the layout itself (the server, passwords, icons,
            // options) is not taken from a handed-on file.
            ++result.leftOut;
            continue;
        }
        // The declared type must match the key's kind: "pos=@Size(1,2)" is refused even though its
        // payload parses.
        const bool typeFits = (kind == Kind::Size && type == QLatin1String("Size"))
                              || (kind == Kind::Point && type == QLatin1String("Point"))
                              || (kind == Kind::Int && type == QLatin1String("Int"));
        if (!typeFits)
            return refuse(tr("tip gresit pentru cheia %1").arg(key));
        // Int values are rechecked as text, the same form write checks, so both directions apply
        // one rule.
        if (!acceptable(key, kind == Kind::Int ? QVariant(QString::number(a)) : value))
            return refuse(tr("valoare in afara limitelor pentru cheia %1").arg(key));
        // Values keep file order; a key that appears twice is kept twice, and apply writes both in
        // order, so the later line wins.
        result.values.append({key, value});
    }
    return result;
}

void apply(QSettings &settings, const Result &result)
{
    if (!result.ok)
        return;
    for (const auto &entry : result.values)
        settings.setValue(entry.first, entry.second);
    // Writes the store out at once rather than waiting for QSettings to flush it later.
    settings.sync();
}

} // namespace QuorlixLayoutFile
