// Layout files (".qly"): the window sizes, positions and current pages of one
// settings store as text lines key=@Type(payload), so that a layout can be
// saved, handed on and loaded. A loaded file is data from outside: only the
// geometry keys of one table are applied, each checked; a malformed line
// refuses the whole file.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QSettings;

namespace QuorlixLayoutFile {

enum class Kind { None, Size, Point, Int };

// The kind a key carries in a layout file; None for keys a layout never sets.
Kind keyKind(const QString &key);
// True when `value` is a well-typed, in-range value for `key`.
bool acceptable(const QString &key, const QVariant &value);

// Every layout entry of the store, one line each, in the store's order.
QString write(QSettings &settings);

struct Result {
    bool ok = true;
    int line = 0;         // 1-based line of the refusal
    QString reason;       // why the line was refused
    QList<QPair<QString, QVariant>> values; // what a load sets
    int leftOut = 0;      // well-formed lines of keys a layout does not set
};
Result read(const QString &text);

// Sets the values and writes the store out.
void apply(QSettings &settings, const Result &result);

} // namespace QuorlixLayoutFile
