/*
 * Builds the pieces the search dialogs paste into their SELECT texts, and keeps their retained
 * values. periodFor turns a working date into ISO from/to strings, and readWorkingDate fetches
 * that date from the schema held in a file-level variable that setCatalogueSchema replaces.
 * User-typed numeric filters go through parseNumericFilter, which rebuilds them from the matched
 * parts, so only an operator and a number reach numericCondition; text and dates go through the
 * driver's literal escaping. SearchState keeps one value per Key in a list parallel to the keys.
 * read() loads the values from QSettings, bind() and pull() copy widget states into them, and
 * write() stores them back.
 */
#include "quorlix_search_common.h"

#include "quorlix_db.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>

namespace QuorlixSearch {

namespace {
// This is the default schema. readWorkingDate quotes whatever value is current at each call, so
// setCatalogueSchema takes effect on the next read.
QString s_catalogueSchema = QStringLiteral("quorlix");

// This gives the yyyy-MM-dd form that Period carries and that betweenClause compares as text.
QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

// Number as typed, without a leading '+' and with digits on both sides of a point.
QString rebuildNumber(QString n)
{
    // The input has already matched the number pattern, so only the sign and a leading or trailing
    // point need normalising. For example, "+.5" loses its '+' and gets a '0' in front, giving
    // "0.5"; "-3." loses its sign, then its point, and gets the sign back as "-3".
    if (n.startsWith(QLatin1Char('+')))
        n.remove(0, 1);
    // The sign comes off before the point checks, so they see the digits: "-.5" becomes ".5", then
    // "0.5", then "-0.5".
    const bool negative = n.startsWith(QLatin1Char('-'));
    if (negative)
        n.remove(0, 1);
    if (n.startsWith(QLatin1Char('.')))
        n.prepend(QLatin1Char('0'));
    if (n.endsWith(QLatin1Char('.')))
        n.chop(1);
    return negative ? QLatin1Char('-') + n : n;
}
} // namespace

Period periodFor(PeriodKind kind, const QDate &d)
{
    switch (kind) {
    case PeriodKind::Day:
        return {iso(d), iso(d)};
    case PeriodKind::Week: {
        // Since dayOfWeek runs from 1 to 7, the offset is 0 for a Monday, -2 for a Wednesday and
        // -6 for a Sunday, so a Sunday ends its own week.
        const QDate monday = d.addDays(1 - d.dayOfWeek()); // Qt: Monday 1 .. Sunday 7
        return {iso(monday), iso(monday.addDays(6))};
    }
    case PeriodKind::Month: {
        const QDate first(d.year(), d.month(), 1);
        // Adding daysInMonth minus one to the first day gives the last day; in a 30-day month that
        // is first plus 29.
        return {iso(first), iso(first.addDays(d.daysInMonth() - 1))};
    }
    case PeriodKind::Year:
        return {iso(QDate(d.year(), 1, 1)), iso(QDate(d.year(), 12, 31))};
    }
    // This is reached only for a value outside the four enumerators, and gives two empty strings.
    return {};
}

// Returns Failed when the quoted schema is empty or the statement fails; then the query's error is
// copied into error if one was given. Returns Missing when no row comes back or the value is not a
// valid date. Only Found writes date. Both pointers may be null.
WorkingDateStatus readWorkingDate(const QSqlDatabase &db, const QString &userName, QDate *date, QSqlError *error)
{
    const QString schema = QuorlixDb::quoteIdentifier(s_catalogueSchema);
    QSqlQuery q(db);
    if (schema.isEmpty()
        || !QuorlixDb::exec(q, QStringLiteral("SELECT data_curenta FROM %1.quorlix_users WHERE username=?").arg(schema),
                            {userName})) {
        if (error)
            *error = q.lastError();
        return WorkingDateStatus::Failed;
    }
    // Only the first returned row is read.
    if (!q.next())
        return WorkingDateStatus::Missing;
    const QDate d = q.value(0).toDate();
    if (!d.isValid())
        return WorkingDateStatus::Missing;
    if (date)
        *date = d;
    return WorkingDateStatus::Found;
}

QString catalogueSchema() { return s_catalogueSchema; }
void setCatalogueSchema(const QString &schema) { s_catalogueSchema = schema; }

bool parseNumericFilter(const QString &text, QString *rebuilt)
{
    // The number pattern is an optional sign, then digits with an optional fraction, or a point
    // followed by digits. It has no exponent, so "1e3" is refused.
    static const QString num = QStringLiteral("([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))");
    static const QRegularExpression comparison(QStringLiteral("^\\s*(<=|>=|<>|!=|=|<|>)\\s*") + num
                                               + QStringLiteral("\\s*$"));
    static const QRegularExpression between(QStringLiteral("^\\s*between\\s+") + num + QStringLiteral("\\s+and\\s+")
                                                + num + QStringLiteral("\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out;
    // The whole text must match, with spaces allowed around the parts. The rebuilt form drops the
    // inner spaces, so " >= +.5 " becomes ">=0.5".
    QRegularExpressionMatch m = comparison.match(text);
    if (m.hasMatch()) {
        out = m.captured(1) + rebuildNumber(m.captured(2));
    } else {
        // "between" and "and" match in any case, but the output always uses lowercase: "BETWEEN 1
        // AND 2." becomes "between 1 and 2".
        m = between.match(text);
        if (!m.hasMatch())
            return false;
        out = QStringLiteral("between %1 and %2").arg(rebuildNumber(m.captured(1)), rebuildNumber(m.captured(2)));
    }
    if (rebuilt)
        *rebuilt = out;
    return true;
}

QString textLiteral(const QSqlDatabase &db, const QString &text)
{
    // A null string is passed to the driver as an empty one, so null and empty text give the same
    // literal.
    return QuorlixDb::literal(db, QVariant(text.isNull() ? QString(QLatin1String("")) : text));
}

QString regexpCondition(const QSqlDatabase &db, const QString &column, const QString &text)
{
    // The leading " AND " lets the condition follow an existing WHERE, and the trailing space
    // keeps the next appended piece apart. The column name is pasted as given, so it has to come
    // from the code and not from typed text.
    return QStringLiteral(" AND ") + column + QStringLiteral(" REGEXP ") + textLiteral(db, text)
           + QLatin1Char(' ');
}

QString betweenClause(const QSqlDatabase &db, const QString &column, const QString &from, const QString &to)
{
    // This has no leading AND, so it can open a WHERE clause; the caller chains further conditions
    // after it.
    return column + QStringLiteral(" BETWEEN ") + textLiteral(db, from) + QStringLiteral(" AND ")
           + textLiteral(db, to) + QLatin1Char(' ');
}

QString numericCondition(const QString &column, const QString &text, const QString &suffix)
{
    QString comparison;
    if (!parseNumericFilter(text, &comparison))
        return QStringLiteral(" AND 1=0 ");
    // For example, column "suma", text "between 1 and 2" and suffix ")" give " AND suma between 1
    // and 2)".
    return QStringLiteral(" AND ") + column + QLatin1Char(' ') + comparison + suffix;
}

QString idLiteral(const QString &id)
{
    // With at most 18 digits the value always fits in a qlonglong, so toLongLong cannot overflow.
    static const QRegularExpression integer(QStringLiteral("^-?\\d{1,18}$"));
    const QString t = id.trimmed();
    if (!integer.match(t).hasMatch())
        return QStringLiteral("''");
    // The number is printed again, so leading zeros disappear: " 007 " gives '7' and "-0" gives
    // '0'. Empty or non-integer text gets '' from the branch above.
    return QLatin1Char('\'') + QString::number(t.toLongLong()) + QLatin1Char('\'');
}

// ---- SearchState ------------------------------------------------------------

SearchState::SearchState(const QString &sizeKey, const QSize &defaultSize, const QList<Key> &keys)
    : m_sizeKey(sizeKey), m_size(defaultSize), m_keys(keys)
{
    // The values start at the defaults in key order, and each value shares its index with its Key.
    for (const Key &k : keys)
        m_values.append(k.defaultValue);
}

void SearchState::read()
{
    QSettings settings;
    m_size = settings.value(m_sizeKey, m_size).toSize();
    for (int i = 0; i < m_keys.size(); ++i) {
        const QVariant v = settings.value(m_keys.at(i).key, m_keys.at(i).defaultValue);
        // A stored value is coerced to the type of its default: bool for bool defaults and string
        // for everything else. For example, a stored "true" under a bool key reads as true.
        m_values[i] = m_keys.at(i).defaultValue.typeId() == QMetaType::Bool ? QVariant(v.toBool())
                                                                            : QVariant(v.toString());
    }
}

// This does not call pull(), so text typed into bound widgets reaches the store only if pull() ran
// first.
void SearchState::write() const
{
    QSettings settings;
    settings.setValue(m_sizeKey, m_size);
    for (int i = 0; i < m_keys.size(); ++i)
        settings.setValue(m_keys.at(i).key, m_values.at(i));
}

int SearchState::indexOf(const QString &name) const
{
    // The scan is linear, and the first key with the name wins. Callers treat -1 as an empty
    // string, false, or no effect.
    for (int i = 0; i < m_keys.size(); ++i)
        if (m_keys.at(i).name == name)
            return i;
    qWarning("SearchState: no value named %s", qPrintable(name));
    return -1;
}

QString SearchState::text(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? QString() : m_values.at(i).toString();
}

bool SearchState::flag(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 && m_values.at(i).toBool();
}

void SearchState::set(const QString &name, const QVariant &value)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_values[i] = m_keys.at(i).defaultValue.typeId() == QMetaType::Bool ? QVariant(value.toBool())
                                                                            : QVariant(value.toString());
}

QString SearchState::key(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? QString() : m_keys.at(i).key;
}

void SearchState::bind(const QString &name, QLineEdit *edit)
{
    const int i = indexOf(name);
    // An unknown name binds nothing. One value may be bound more than once; pull() then applies
    // the bindings in bind order, and the last one wins.
    if (i >= 0)
        m_edits.append({i, edit});
}

void SearchState::bind(const QString &name, QAbstractButton *button)
{
    const int i = indexOf(name);
    if (i >= 0)
        m_buttons.append({i, button});
}

void SearchState::pull()
{
    // Widgets already destroyed are skipped because their QPointer is null. Fields are copied
    // before buttons.
    for (const auto &e : std::as_const(m_edits))
        if (e.second)
            m_values[e.first] = e.second->text();
    for (const auto &b : std::as_const(m_buttons))
        if (b.second)
            m_values[b.first] = b.second->isChecked();
}

QString selectedClause(const SearchState &state, const QList<QPair<QString, QString>> &choices)
{
    // When several flags are set, the order of the list decides which clause is returned.
    for (const auto &c : choices)
        if (state.flag(c.first))
            return c.second;
    return QString();
}

} // namespace QuorlixSearch
