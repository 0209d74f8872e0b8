/*
 * Validates the Fill text of the DBF editor by scanning it once, left to right, the way the server
 * tokenizes, and rebuilds it into `statement` as it goes. Two pieces of state steer the scan:
 * afterValue refuses a value straight after another value, and depth counts open parentheses,
 * which must end at zero and must be above zero for any comma. Words are sorted into functions
 * (only before "("), grammar keywords, known columns (quoted in the output) or refused; quoted
 * text, backtick names and numbers are copied as written.
 */
#include "dbf_expression.h"

#include "quorlix_db.h"

#include <QCoreApplication>
#include <QSet>

namespace DbfExpression {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("DbfExpression", text); }

// Built from functions() on first call, so the list and the lookup set cannot disagree.
const QSet<QString> &functionSet()
{
    static const QSet<QString> set = [] {
        const QStringList &f = functions();
        return QSet<QString>(f.begin(), f.end());
    }();
    return set;
}

// Words of the expression grammar itself (operators, literals, CASE, INTERVAL
// units). None of them can start a second statement or reach another table.
const QSet<QString> &keywords()
{
    static const QSet<QString> set = {
        QStringLiteral("NULL"),    QStringLiteral("TRUE"),     QStringLiteral("FALSE"),  QStringLiteral("AND"),
        QStringLiteral("OR"),      QStringLiteral("XOR"),      QStringLiteral("NOT"),    QStringLiteral("IS"),
        QStringLiteral("DIV"),     QStringLiteral("MOD"),      QStringLiteral("LIKE"),   QStringLiteral("BETWEEN"),
        QStringLiteral("IN"),      QStringLiteral("CASE"),     QStringLiteral("WHEN"),   QStringLiteral("THEN"),
        QStringLiteral("ELSE"),    QStringLiteral("END"),      QStringLiteral("INTERVAL"), QStringLiteral("DAY"),
        QStringLiteral("WEEK"),    QStringLiteral("MONTH"),    QStringLiteral("QUARTER"), QStringLiteral("YEAR"),
        QStringLiteral("CURRENT_DATE")};
    return set;
}

// ASCII letters, digits, underscore and dollar only; any other character ends a word and then has
// to pass the operator switch in check().
bool isIdentifierChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Always returns false, so a caller can write `return refuse(...)`; `reason` may be null.
bool refuse(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// Length of the number starting at `i` (digits, one point, an exponent, or a
// 0x / 0b literal); 0 when there is none.
int numberLength(const QString &t, int i)
{
    const int n = int(t.size());
    auto hexDigit = [](QChar c) {
        const ushort u = c.toLower().unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f');
    };
    // Hex literal: "0x1F" gives 4; "0x" with no hex digit after it gives 0, and check() then reads
    // it as a word.
    if (t.at(i) == QLatin1Char('0') && i + 1 < n
        && (t.at(i + 1) == QLatin1Char('x') || t.at(i + 1) == QLatin1Char('X'))) {
        int j = i + 2;
        while (j < n && hexDigit(t.at(j)))
            ++j;
        return j > i + 2 ? j - i : 0;
    }
    int j = i;
    while (j < n && isDigit(t.at(j)))
        ++j;
    if (j < n && t.at(j) == QLatin1Char('.')) {
        ++j;
        while (j < n && isDigit(t.at(j)))
            ++j;
    }
    // No digit at all, or only a lone point: "." gives 0, while ".5" gives 2.
    if (j == i || (j == i + 1 && t.at(i) == QLatin1Char('.')))
        return 0;
    // An exponent counts only with at least one digit after it: "1e5" gives 3, but "1e" gives 1
    // and leaves the "e" to the caller.
    if (j < n && (t.at(j) == QLatin1Char('e') || t.at(j) == QLatin1Char('E'))) {
        int k = j + 1;
        if (k < n && (t.at(k) == QLatin1Char('+') || t.at(k) == QLatin1Char('-')))
            ++k;
        if (k < n && isDigit(t.at(k))) {
            while (k < n && isDigit(t.at(k)))
                ++k;
            j = k;
        }
    }
    return j - i;
}

} // namespace

const QStringList &functions()
{
    static const QStringList list = {
        // text
        QStringLiteral("CONCAT"), QStringLiteral("CONCAT_WS"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("SUBSTRING"), QStringLiteral("SUBSTR"), QStringLiteral("MID"), QStringLiteral("SUBSTRING_INDEX"),
        QStringLiteral("TRIM"), QStringLiteral("LTRIM"), QStringLiteral("RTRIM"), QStringLiteral("UPPER"),
        QStringLiteral("LOWER"), QStringLiteral("UCASE"), QStringLiteral("LCASE"), QStringLiteral("REPLACE"),
        QStringLiteral("LPAD"), QStringLiteral("RPAD"), QStringLiteral("LENGTH"), QStringLiteral("CHAR_LENGTH"),
        QStringLiteral("REPEAT"), QStringLiteral("REVERSE"), QStringLiteral("INSTR"), QStringLiteral("LOCATE"),
        QStringLiteral("SPACE"), QStringLiteral("FORMAT"),
        // numbers
        QStringLiteral("ABS"), QStringLiteral("ROUND"), QStringLiteral("TRUNCATE"), QStringLiteral("FLOOR"),
        QStringLiteral("CEIL"), QStringLiteral("CEILING"), QStringLiteral("MOD"), QStringLiteral("POW"),
        QStringLiteral("POWER"), QStringLiteral("SQRT"), QStringLiteral("EXP"), QStringLiteral("LN"),
        QStringLiteral("LOG"), QStringLiteral("LOG10"), QStringLiteral("SIGN"), QStringLiteral("GREATEST"),
        QStringLiteral("LEAST"),
        // dates
        QStringLiteral("CURDATE"), QStringLiteral("NOW"), QStringLiteral("DATE"), QStringLiteral("DATE_FORMAT"),
        QStringLiteral("STR_TO_DATE"), QStringLiteral("DATE_ADD"), QStringLiteral("DATE_SUB"),
        QStringLiteral("ADDDATE"), QStringLiteral("SUBDATE"), QStringLiteral("DATEDIFF"), QStringLiteral("LAST_DAY"),
        QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"), QStringLiteral("DAYOFMONTH"),
        // choice between values
        QStringLiteral("IF"), QStringLiteral("IFNULL"), QStringLiteral("NULLIF"), QStringLiteral("COALESCE")};
    return list;
}

bool check(const QString &text, const QStringList &columns, QString *reason, QString *statement)
{
    // Column names are compared in upper case, matching `upper` below.
    QSet<QString> known;
    for (const QString &c : columns)
        known.insert(c.toUpper());
    static const QSet<QString> values = {QStringLiteral("NULL"), QStringLiteral("TRUE"), QStringLiteral("FALSE"),
                                         QStringLiteral("CURRENT_DATE")};
    // Words that end a value: "CASE ... END", "INTERVAL 1 DAY".
    static const QSet<QString> closing = {QStringLiteral("END"),   QStringLiteral("DAY"),
                                          QStringLiteral("WEEK"),  QStringLiteral("MONTH"),
                                          QStringLiteral("QUARTER"), QStringLiteral("YEAR")};
    QString out;
    out.reserve(text.size() + 16);
    // True after a value (a literal, a column, ")"): another value cannot
    // follow before an operator, so words can never line up into a clause.
    bool afterValue = false;
    // adjacent always returns false with a message naming the token; value marks a value and
    // returns true, or returns adjacent's false when a value is already there.
    const auto adjacent = [&](const QString &token) {
        return refuse(reason, tr("\"%1\" urmeaza unei valori fara un operator intre ele.").arg(token));
    };
    const auto value = [&](const QString &token) {
        if (afterValue)
            return adjacent(token);
        afterValue = true;
        return true;
    };
    const int n = int(text.size());
    int depth = 0;
    for (int i = 0; i < n;) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\n' || u == '\r') {
            out += c;
            ++i;
            continue;
        }
        // Quoted text: the server's rules (backslash escapes, a doubled quote).
        if (u == '\'' || u == '"') {
            // Scans to the matching quote: a backslash skips the next character and a doubled
            // quote stays inside, so 'it''s' is one value. A backslash as the last character steps
            // past the end and leaves the text unclosed.
            int j = i + 1;
            bool closed = false;
            while (j < n) {
                if (text.at(j) == QLatin1Char('\\')) {
                    j += 2;
                } else if (text.at(j) == c) {
                    if (j + 1 < n && text.at(j + 1) == c) {
                        j += 2;
                    } else {
                        closed = true;
                        ++j;
                        break;
                    }
                } else {
                    ++j;
                }
            }
            if (!closed)
                return refuse(reason, tr("A text in quotes is not closed."));
            if (!value(text.mid(i, j - i)))
                return false;
            out += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (u == '`') {
            // The name ends at the next backtick, with no escape for a backtick inside, and must
            // be a column; it is copied with its backticks as written.
            const int end = text.indexOf(QLatin1Char('`'), i + 1);
            if (end < 0)
                return refuse(reason, tr("A name in backticks is not closed."));
            const QString name = text.mid(i + 1, end - i - 1);
            if (!known.contains(name.toUpper()))
                return refuse(reason, tr("\"%1\" is not a column of this file.").arg(name));
            if (!value(name))
                return false;
            out += text.mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        // A point starts a number only when a digit follows it; a lone "." falls to the switch and
        // is refused.
        if (isDigit(c) || (u == '.' && i + 1 < n && isDigit(text.at(i + 1)))) {
            const int len = numberLength(text, i);
            // A number is taken only when no identifier character follows, so "2abc" or "1e" go on
            // to the word branch below.
            if (len > 0 && (i + len >= n || !isIdentifierChar(text.at(i + len)))) {
                if (!value(text.mid(i, len)))
                    return false;
                out += text.mid(i, len);
                i += len;
                continue;
            }
            // Digits followed by letters make a name on the server: checked as one.
        }
        if (isIdentifierChar(c)) {
            int j = i;
            while (j < n && isIdentifierChar(text.at(j)))
                ++j;
            const QString word = text.mid(i, j - i);
            const QString upper = word.toUpper();
            int next = j;
            // Spaces between a name and "(" still make a call, as in "ROUND (x, 2)".
            while (next < n && text.at(next).isSpace())
                ++next;
            const bool call = next < n && text.at(next) == QLatin1Char('(');
            // CURRENT_DATE counts as a function only when "(" follows; otherwise it is one of the
            // value keywords below.
            const bool function = functionSet().contains(upper) || upper == QLatin1String("CURRENT_DATE");
            // After a value MOD is the operator ("PRET MOD (2)").
            if (call && function && !(afterValue && keywords().contains(upper))) {
                // A function: its "(" follows.
                if (afterValue)
                    return adjacent(word);
                // afterValue stays false, so the "(" that follows is accepted.
                out += word;
            } else if (keywords().contains(upper)) {
                // NULL, TRUE, FALSE and CURRENT_DATE stand as values; any other keyword is an
                // operator or opener and clears afterValue, except the closing words, which end a
                // value: after "CASE ... END" or "INTERVAL 1 DAY" only an operator may come.
                if (values.contains(upper)) {
                    if (!value(word))
                        return false;
                } else {
                    afterValue = closing.contains(upper);
                }
                out += word;
            } else if (call) {
                // Before "(" only listed functions pass: a column of the file followed by "(" is
                // refused here, before the column test.
                return refuse(reason, tr("%1() is not one of the functions a fill may use.").arg(word));
            } else if (known.contains(upper)) {
                // A column, and only a column: quoted, the server cannot read
                // it as a keyword or a function whatever the file named it.
                if (!value(word))
                    return false;
                // Example: a column named ORDER goes out as a quoted name, never as the bare word.
                out += QuorlixDb::quoteIdentifier(word);
            } else {
                return refuse(reason, tr("\"%1\" is neither a column of this file nor a function a fill may use.")
                                          .arg(word));
            }
            i = j;
            continue;
        }
        // Characters outside words and literals: comment starters, ";" and a top-level comma are
        // refused, and the listed operators clear afterValue and are copied one at a time.
        switch (u) {
        case '#':
            return refuse(reason, tr("Comments (#) are not allowed."));
        case ';':
            return refuse(reason, tr("Only one expression: \";\" is not allowed."));
        case '-':
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('-'))
                return refuse(reason, tr("Comments (--) are not allowed."));
            afterValue = false;
            break;
        case '/':
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('*'))
                return refuse(reason, tr("Comments (/* */) are not allowed."));
            afterValue = false;
            break;
        case '(':
            // A "(" after a value, as in "(1) (2)", is refused like any other pair of adjacent
            // values.
            if (afterValue)
                return adjacent(QString(c));
            ++depth;
            break;
        case ')':
            // Closing more than was opened fails at once, so "a)" stops here; the group just
            // closed counts as a value.
            if (--depth < 0)
                return refuse(reason, tr("The parentheses are not balanced."));
            afterValue = true;
            break;
        case ',':
            // A comma only separates arguments: at depth 0, as in "a, b", it is refused.
            if (depth == 0)
                return refuse(reason, tr("Only one expression: a comma belongs inside a function's parentheses."));
            afterValue = false;
            break;
        case '+': case '*': case '%': case '=': case '<': case '>': case '!': case '&': case '|': case '^': case '~':
            afterValue = false;
            break;
        default:
            // Anything else is refused, so a qualified name such as t.col stops at its point.
            return refuse(reason, tr("The character %1 is not allowed.").arg(c));
        }
        out += c;
        ++i;
    }
    // Unclosed parentheses, as in "ROUND(x", are refused only here, after the scan.
    if (depth != 0)
        return refuse(reason, tr("The parentheses are not balanced."));
    // `statement` is written only on success, so a refused text leaves it unchanged.
    if (statement)
        *statement = out;
    return true;
}

} // namespace DbfExpression
