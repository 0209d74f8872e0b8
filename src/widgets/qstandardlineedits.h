// The standard fields for amounts, dates, accounts, journals and mandatory texts.
#pragma once

#include "qquorlixlineedit.h"

class QDialog;

class QDoubleLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDoubleLineEdit(const QString &text, QWidget *parent = nullptr);
    void doSearch() override; // the calculator
};

class QNoZeroDoubleLineEdit : public QDoubleLineEdit
{
    Q_OBJECT
public:
    QNoZeroDoubleLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    bool verify() override;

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
