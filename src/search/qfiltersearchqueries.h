// What the search dialogs without a period are made of: their fields, choices,
// settings keys and statements, kept apart from the widgets so that every
// statement can be built (and tested) from plain values.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace QFilterSearch {

// A filter field. `label` is translated in the context "Dialog" (or the
// dialog's own, where the dialog says so), `toolTip` in the dialog's own one.
// When the text is not empty the field adds `condition`, the text as a driver
// escaped literal (after `anchor`) and a blank.
struct Field
{
    const char *label;
    QString key;
    const char *toolTip;
    QString condition;
    QString anchor = QString();
};

// A radio button or check box: caption, key, default, and what it adds.
struct Choice
{
    const char *caption;
    QString key;
    bool byDefault;
    QString clause = QString();
};

inline QSize defaultSize() { return QSize(684, 360); }

// Text as an SQL literal escaped by the company connection's driver; for
// ordinary text the result is the text between single quotes.
QString quote(const QString &text);
// The conditions of the non-empty fields, in field order.
QString conditions(const QList<Field> &fields, const QStringList &texts);
// The clause of the first selected choice (radio buttons select at most one),
// or nothing.
QString selectedClause(const QList<Choice> &choices, const QList<bool> &flags);

// Articles (gest_articole).
namespace Articole {
QString sizeKey();
QList<Field> fields();
QList<Choice> sorts(); // shared with the barcodes search
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Barcodes with their articles.
namespace CodBare {
QString sizeKey();
QList<Field> fields();
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Chart of accounts: flags are valid, accumulator, not in use, analytic, synthetic.
namespace Account {
QString sizeKey();
QList<Field> fields();
QList<Choice> validity();
QList<Choice> types();
QList<Choice> sorts();
QString validityCondition(const QList<bool> &flags);
QString typeCondition(const QList<bool> &flags);
QString statement(const QStringList &texts, const QList<bool> &validityFlags, const QList<bool> &typeFlags,
                  const QList<bool> &sortFlags);
}

// Article groups.
namespace Grupe {
QString sizeKey();
QList<Field> fields();
QList<Choice> sorts();
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Stock-taking count rows; `userName` is the logged-in user.
namespace Inventory {
QString sizeKey();
QList<Field> fields();
QList<Choice> options();
QList<Choice> sorts();
QString statement(const QStringList &texts, const QList<bool> &optionFlags, const QList<bool> &sortFlags,
                  const QString &userName);
}

// Stores with their evaluation types.
namespace Magazii {
QString sizeKey();
QList<Field> fields();
QList<Choice> sorts();
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Partners.
namespace Parteneri {
QString sizeKey();
QList<Field> fields();
QList<Choice> sorts();
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Persons.
namespace Persoane {
QString sizeKey();
QList<Field> fields();
QList<Choice> sorts();
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Employees; the keys belong to company `database`.
namespace Personal {
QString sizeKey();
QList<Field> fields(const QString &database);
QList<Choice> sorts(const QString &database);
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// Salary groups with their types.
namespace SalarGrupa {
QString sizeKey();
QList<Field> fields();
QList<Choice> sorts();
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

// The cash-register import file and its grouping.
namespace SapelImport {
QString sizeKey();
QString fileNameKey();
QString currentDirKey();
QList<Choice> groupings();
}

// Stock rows; the keys belong to company `database`. Texts: store, group,
// article, barcode, quantity condition, right-pane quantity condition.
namespace Stoc {
enum Text { Store, Group, Article, Barcode, Quantity, RightPaneQuantity };
QString sizeKey();
QList<Field> fields(const QString &database);
QList<Choice> sorts(const QString &database);
Choice saveQuery(const QString &database);
QString statement(const QStringList &texts, const QList<bool> &sortFlags);
}

} // namespace QFilterSearch
