// The payroll's fields (employee, sex, salary group and the filter variants of
// the salary search) and the photo label of the personnel and payroll
// dialogs. A checking field refuses an empty text, a text its table does not
// hold and a check that could not run.
#pragma once

#include <QVariant>

#include "qchooserlineedits.h"
#include "qquorlixlineedit.h"

#include <QLabel>

namespace QuorlixPayrollCheck {

// The check of the payroll fields: an empty text is refused, else the text is
// bound into `sql`, whose lack of a row refuses with `notFound`. A statement
// that fails refuses too (its box shows the driver's text): a name nobody
// could look up is no known name. showMessage false: refusals go to the tool
// tip instead of a box (the driver's error is always a box).
bool verify(QQuorlixLineEdit *field, const QString &sql, const QString &notFound, bool showMessage);

} // namespace QuorlixPayrollCheck

// An employee, typed as surname, one blank and first name.
class QPersonalLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QPersonalLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    // Refuses a name that no employee has, and one that several have unless
    // the employee was chosen from the list.
    bool verify() override;
    void doSearch() override;
    bool showMessage() const { return m_showMessage; }
    // The employee meant: the one chosen from the list, else the only one of
    // the name; invalid when none or several have it.
    QVariant employeeId() const;

private:
    const bool m_showMessage;
    QVariant m_chosenId;
};

// The employee filter of the salary search: any text passes.
class QNoVerifyPersonalLineEdit : public QPersonalLineEdit
{
    Q_OBJECT
public:
    QNoVerifyPersonalLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

// A person's sex by its name in the current language (quorlix.salar_sex).
class QGenderLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QGenderLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;

private:
    const bool m_showMessage;
};

// A salary group by name; its lookup is the salary-group nomenclature.
class QSalarGrupaLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QSalarGrupaLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

class QNoVerifySalarGrupaLineEdit : public QSalarGrupaLineEdit
{
    Q_OBJECT
public:
    QNoVerifySalarGrupaLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

class QNoVerifyTipGrupaSalarLineEdit : public QTipGrupaSalarLineEdit
{
    Q_OBJECT
public:
    QNoVerifyTipGrupaSalarLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

// Shows a person's photo at its own size; a double click asks for another.
class QPhotoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit QPhotoLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void changePicture();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
