// The standard fields for amounts, dates, accounts, journals and mandatory texts.
#pragma once

#include "qquorlixlineedit.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"

#include <functional>

class QDialog;

// An amount, price or rate. verify() reads what was typed the way the user
// meant it ("12,5", "1 000,50"), refuses what the column would not keep as
// typed, and leaves the text in the plain form that is stored ("12.5").
class QDoubleLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDoubleLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override; // the calculator

    // What the column keeps: digits before the point (negative: no limit) and
    // decimals. Default DECIMAL(15,2): 13 and 2.
    void setColumn(int wholeDigits, int places);
    int places() const { return m_places; }
    int wholeDigits() const { return m_wholeDigits; }
    // An empty text is refused too.
    void setRequired(bool required) { m_required = required; }
    // The text as readTyped() is to read it: what was typed, or the program's
    // own figure in its one reading ("1.500" of a stored quantity).
    QString readableText() const;
    // Why the field refuses the plain figure `plain` beyond its digits (zero,
    // a sign, a range), without naming the figure; empty when it takes it.
    // verify() refuses by it, and the reading box offers no reading it refuses.
    virtual QString valueRefusal(const QString &plain) const;
    // A limit the form knows (a duration of 1 to 1000 years), as valueRefusal().
    void setValueCheck(const std::function<QString(const QString &plain)> &check) { m_check = check; }

protected:
    // Reads the text into *plain. A text that reads two ways is asked about
    // in a box (chooseReading()) and stays Ambiguous whatever the answer: the
    // form stays open on the reading chosen and on what followed from it, and
    // the next OK reads it. Any other status but Ok and Empty is refused here
    // (box or tool tip); Empty is the caller's to judge. The caller that
    // passes the field sets the plain text (a refusal leaves the text as typed).
    QuorlixAmounts::TypedStatus readTyped(bool showMessage, QString *plain);
    // Shows the plain text that is stored; true.
    bool pass(const QString &plain);
    // verify() of a field that refuses an empty text as it refuses 0: the
    // figure read, else valueRefusal()'s reason in a box titled `title` (a
    // tool tip unless `showMessage`).
    bool verifyAsZeroWhenEmpty(bool showMessage, const QString &title);

private:
    int m_wholeDigits = 13;
    int m_places = 2;
    bool m_required = false;
    std::function<QString(const QString &)> m_check;
};

class QNoZeroDoubleLineEdit : public QDoubleLineEdit
{
    Q_OBJECT
public:
    QNoZeroDoubleLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    QString valueRefusal(const QString &plain) const override;

private:
    const bool m_showMessage;
};

// A quantity that goes into stock: refused unless it is above 0 once rounded
// to the three decimals it is kept with.
class QQuantityLineEdit : public QDoubleLineEdit
{
    Q_OBJECT
public:
    QQuantityLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    QString valueRefusal(const QString &plain) const override;

private:
    const bool m_showMessage;
};

class QDateLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDateLineEdit(bool required, const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override; // the calendar "Data"

    // The calendar dialog on `date` (an invalid date leaves today); the
    // calendar is the child named "calendar".
    static QDialog *createCalendarDialog(const QDate &date, QWidget *parent);

private:
    const bool m_required;
};

class QAccountLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QAccountLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override; // the account picker (keyboard when none is registered)
};

class QNoVerifyAccountLineEdit : public QAccountLineEdit
{
    Q_OBJECT
public:
    QNoVerifyAccountLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
};

class QJurnalLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QJurnalLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override; // the journal chooser

    // The journal chooser preselecting `current`; its table is the child named
    // "journals", column 1 the journal name.
    static QDialog *createChooser(const QString &current, QWidget *parent);
    // The name of the chooser's current row (empty when it has no rows).
    static QString chosenJournal(QDialog *chooser);
};

class QNoEmptyLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QNoEmptyLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    bool verify() override;

private:
    const bool m_showMessage;
};

namespace QuorlixFields {
// Fits a field to the column it is written to: an amount field takes the
// column's digits and decimals. Texts are checked by columnRefusal() when the
// form is confirmed.
void fitToColumn(QQuorlixLineEdit *edit, const QuorlixDb::ColumnType &column);
// The plain refusal when `text`, typed in the field captioned `label`, would
// not be stored as typed (too long, not a whole number, beyond the column);
// empty when it fits.
QString columnRefusal(const QuorlixDb::ColumnType &column, const QString &label, const QString &text);
// The text of `edit` for columnRefusal() and storedText(): a number field's
// readableText() (also a text field fitted to a number column), any other
// field's text.
QString readableText(const QQuorlixLineEdit *edit);
// The text of `edit` as the number reader is to read it: what was typed, or
// a figure the program wrote ("1.125" of a stored quantity, a reading the
// user chose) in its one reading.
QString programReading(const QLineEdit *edit);
// `typed` reads two ways ("1,125": 1.125 or 1125): asks in a box with
// `parent` which reading was meant, offering those a field of `places`
// decimals and `wholeDigits` digits keeps and `refusal` (the field's
// valueRefusal(), may be empty) does not refuse; the others are named with
// their reason. Cancel is first, the default and the Escape button.
// `caption` names the field (empty: none). True with *chosen the plain
// reading picked; false when cancelled, when no reading fits (then refused
// in a box), or when the text does not read two ways.
bool chooseReading(QWidget *parent, const QString &typed, int places, int wholeDigits, const QString &title,
                   const QString &caption, QString *chosen,
                   const std::function<QString(const QString &plain)> &refusal = {});
// The readings of `typed` (see chooseReading()) a field of `places` decimals
// and `wholeDigits` digits refuses, each on a line of its own (starting with
// a line break) with the reason; empty when it takes both or when the text
// does not read two ways.
QString refusedReadings(const QString &typed, int places, int wholeDigits,
                        const std::function<QString(const QString &plain)> &refusal = {});
// The same for the text of `edit` (an amount field adds its valueRefusal()):
// the reading chosen is written into the field as the program's own figure
// and raises textEdited, as typing does, so that what follows from it is
// worked out again. Either way the field takes the focus. True when a
// reading was chosen: the caller keeps its form open, so that the user sees
// the figure chosen and every figure that followed before the next OK
// stores them.
bool chooseReading(QLineEdit *edit, int places, int wholeDigits, const QString &title,
                   const QString &caption = QString());
// True while the textEdited that a choice in the reading box raises on
// `edit` is delivered: a form that works figures out from the order they
// were typed in tells the choice from typing by it.
bool readingBeingChosen(const QLineEdit *edit);
// The text written to the column: a number typed the Romanian way ("12,5")
// in its plain form ("12.5"); any other text as it is.
QString storedText(const QuorlixDb::ColumnType &column, const QString &text);
// The statement's place for the text: "DEFAULT" for a number or date column
// left empty (its default, never an empty text the server must guess at),
// else "?".
QString valueMark(const QuorlixDb::ColumnType &column, const QString &text);
// The first field of `edits` (written to the columns `columns`, captioned
// `labels`) whose text would not be stored as typed is refused in a box with
// `parent`, and takes the focus. True when every text fits.
bool checkColumns(const QHash<QString, QuorlixDb::ColumnType> &types, const QStringList &columns,
                  const QStringList &labels, const QList<QQuorlixLineEdit *> &edits, QWidget *parent);
} // namespace QuorlixFields
