// Parameter dialogs defined in the catalogue: a dialogs row names the form, its
// fields rows give one labelled line edit each, chosen by a type letter. The
// values live in a company table where the statements after a dialog line read
// them: QDetailsEditor edits the single row of quorlix_detalii (accounting and
// payroll formulas), QGestDetailsEditor the user's row of gest_detalii
// (scripts and stock formulas).
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_db.h"

#include <QHash>
#include "qquorlixlineedit.h"

#include <QChar>
#include <QList>
#include <QSize>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <functional>

class QQuorlixLineEdit;

namespace QuorlixDetails {

// A field caption: "~" marks the accelerator (the text is split there and every
// "~" dropped); a blank at index 11 or later becomes a line feed.
struct Caption {
    QString before;
    QString after;
    QString label() const { return before + QLatin1Char('&') + after; }
    // The caption as a box names the field: one line, no accelerator.
    QString text() const { return QString(before + after).replace(QLatin1Char('\n'), QLatin1Char(' ')); }
};
Caption splitCaption(const QString &text);

// A failed write of a form's fields: a value its column refused is told
// naming the field by its caption (`captions`, by lower-case column), any
// other failure by the driver's text followed by `append`.
void reportWriteFailure(const QSqlError &error, QWidget *parent, const QString &title,
                        const QHash<QString, QString> &captions, const QString &append = QString());

// "_" + g_locale, the suffix of the caption column in the current language;
// empty when no language is set or its code is not a plain identifier.
QString localeSuffix();

// A column value as a form field shows it: NULL empty, dates yyyy-MM-dd.
QString valueText(const QVariant &value);

// Connects the script runner's dialog lines to QGestDetailsEditor.
void installScriptDialog();

} // namespace QuorlixDetails

class QCatalogueDetailsDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    ~QCatalogueDetailsDialog() override;

    // Builds the form of dialog `code` and loads the current values.
    void fieldsDialog(const QString &code);
    // Writes every field back with one UPDATE of the row it was read from;
    // false (after the "Eroare" box) when the statement failed.
    bool saveFields();

    // The callers' protocol for one dialog line: build the form for `code`, run
    // it modally, save when accepted, delete it. True when the values were saved.
    static bool ask(QCatalogueDetailsDialog *dialog, const QString &code);

    const QList<QQuorlixLineEdit *> &lineEdits() const { return m_edits; }
    QStringList columns() const;

public Q_SLOTS:
    // Closes only when every changed text would be stored as typed in its column.
    void accept() override;

protected:
    // True when every changed text would be stored as typed; else the first
    // that would not is refused naming its field.
    bool columnsFit();
    struct Tables {
        QString dialogs;    // quorlix.*_detalii_dialogs
        QString fields;     // quorlix.*_detalii_fields
        QString values;     // company table of the values
        bool perUser = false;
        QString sizeKey;
        QSize defaultSize;
    };
    QCatalogueDetailsDialog(const QString &title, QWidget *parent, const Tables &tables);

    // The line edit of `letter`; *verified tells whether OK verifies it.
    virtual QQuorlixLineEdit *createField(QChar letter, const QString &column, const QString &value, QWidget *parent,
                                          bool *verified) = 0;
    static bool isAccountLetter(QChar letter) { return letter >= QLatin1Char('1') && letter <= QLatin1Char('9'); }

private:
    struct Field {
        QString column;
        QuorlixDetails::Caption caption;
        QChar type;
    };
    QString valueWhere() const;
    // A user's account field (letters 1 to 9): written to three columns of its own.
    bool isAccountField(int index) const;
    // Whether the field's text differs from what it showed when built.
    bool changed(int index) const;

    Tables m_tables;
    QList<Field> m_fields;
    QList<QQuorlixLineEdit *> m_edits;
    QStringList m_shown;
    QHash<QString, QuorlixDb::ColumnType> m_columnTypes;
};

// Company-wide parameters of the accounting and payroll processings.
class QDetailsEditor : public QCatalogueDetailsDialog
{
    Q_OBJECT
public:
    QDetailsEditor(const QString &title, QWidget *parent = nullptr);

protected:
    QQuorlixLineEdit *createField(QChar letter, const QString &column, const QString &value, QWidget *parent,
                                  bool *verified) override;
};

// The user's stock parameters, asked for by scripts and stock formulas.
class QGestDetailsEditor : public QCatalogueDetailsDialog
{
    Q_OBJECT
public:
    QGestDetailsEditor(const QString &title, QWidget *parent = nullptr);

    const QStringList &letters() const { return m_letters; }

protected:
    QQuorlixLineEdit *createField(QChar letter, const QString &column, const QString &value, QWidget *parent,
                                  bool *verified) override;

private:
    QStringList m_letters;
};
