// Plain helpers shared by every search dialog: the period from the working
// date, user-typed numeric filters, driver-escaped literals for the returned
// statement texts, and the retained values with their settings keys.
#pragma once

#include <QDate>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QLineEdit;

namespace QuorlixSearch {

// ---- Period --------------------------------------------------------------

enum class PeriodKind { Day, Week, Month, Year };

struct Period {
    QString from; // yyyy-MM-dd
    QString to;
};

// Day: the date itself; week: Monday to Sunday of the week holding the date
// (a Sunday closes its own week); month and year: first to last day.
Period periodFor(PeriodKind kind, const QDate &workingDate);

enum class WorkingDateStatus { Found, Missing, Failed };

// The user's working date (data_curenta of his row in the catalogue's
// quorlix_users), read with the user name bound.
WorkingDateStatus readWorkingDate(const QSqlDatabase &db, const QString &userName, QDate *date,
                                  QSqlError *error = nullptr);

// Schema that holds quorlix_users ("quorlix"); tests point it at a scratch one.
QString catalogueSchema();
void setCatalogueSchema(const QString &schema);

// ---- Values pasted into statement texts ------------------------------------

// A numeric comparison as the user types it after the column name: one of
// = != <> < <= > >= followed by a number, or "between N and M". Returns false
// for anything else; `rebuilt` gets the comparison rebuilt from its parts
// ("=100", "between 100 and 200", "<1000", ">=-2.5").
bool parseNumericFilter(const QString &text, QString *rebuilt = nullptr);

// Text as an SQL string literal escaped by the connection's driver ('B' for
// ordinary text).
QString textLiteral(const QSqlDatabase &db, const QString &text);

// " AND <column> REGEXP '<text>' " with the text escaped by the driver.
QString regexpCondition(const QSqlDatabase &db, const QString &column, const QString &text);

// "<column> BETWEEN '<from>' AND '<to>' " with both dates escaped by the driver.
QString betweenClause(const QSqlDatabase &db, const QString &column, const QString &from, const QString &to);

// " AND <column> <comparison><suffix>" with the comparison rebuilt by
// parseNumericFilter(); text that is no comparison matches nothing (the
// dialogs refuse it before they get here).
QString numericCondition(const QString &column, const QString &text, const QString &suffix);

// An id handed over by an editor, as a quoted literal: '<n>' when it is an
// integer, '' otherwise (compares with nothing, as an empty id always did).
QString idLiteral(const QString &id);

// ---- Retained values and their settings keys --------------------------------

// The values a search dialog retains: one per field, radio button and check
// box, each under its own settings key, plus the window size. Read once by the
// constructor, refreshed from the bound widgets and written by buildQuery().
class SearchState
{
public:
    struct Key {
        QString name;     // how the dialog's code refers to it
        QString key;      // full settings key
        QVariant defaultValue; // QString or bool
    };

    SearchState(const QString &sizeKey, const QSize &defaultSize, const QList<Key> &keys);

    // Reads the size and every key from the application's settings store.
    void read();
    // Writes the size and every key (in the order given) to the store.
    void write() const;

    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    QString sizeKey() const { return m_sizeKey; }

    QString text(const QString &name) const;
    bool flag(const QString &name) const;
    void set(const QString &name, const QVariant &value);
    QString key(const QString &name) const;
    const QList<Key> &keys() const { return m_keys; }

    // Binds a field or a radio button/check box to a value; pull() copies the
    // bound widgets' texts and states into the values.
    void bind(const QString &name, QLineEdit *edit);
    void bind(const QString &name, QAbstractButton *button);
    void pull();

private:
    int indexOf(const QString &name) const;

    QString m_sizeKey;
    QSize m_size;
    QList<Key> m_keys;
    QList<QVariant> m_values;
    QList<QPair<int, QPointer<QLineEdit>>> m_edits;
    QList<QPair<int, QPointer<QAbstractButton>>> m_buttons;
};

// The clause of the first selected choice among (value name, clause) pairs,
// in order; empty when none is selected.
QString selectedClause(const SearchState &state, const QList<QPair<QString, QString>> &choices);

} // namespace QuorlixSearch
