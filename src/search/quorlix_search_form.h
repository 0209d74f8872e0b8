// Building blocks of the search dialogs' forms: the "Perioada" group with its
// period buttons, the "Filtre" grid, option and sort groups, the search button,
// and the field for user-typed numeric comparisons. Plain helpers: each dialog
// derives from QQuorlixDialog itself and owns one SearchForm.
#pragma once

#include "qquorlixlineedit.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_search_common.h"

#include <QAbstractButton>
#include <QPointer>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QQuorlixDialog;
class QRadioButton;
class QVBoxLayout;

// A numeric comparison typed after a column name ("=100", "between 100 and
// 200", "<1000", ">0"). verify() refuses anything else with a message; an
// empty field passes.
class QNumericFilterLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QNumericFilterLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
};

namespace QuorlixSearch {

// Fills `from` and `to` with the period of `kind` around the user's working
// date (g_userName on the company connection). A failing statement shows the
// driver's text in a box titled `errorTitle`, or nothing when that is empty;
// a missing user row changes nothing.
void fillPeriod(QWidget *dialog, PeriodKind kind, QLineEdit *from, QLineEdit *to, const QString &errorTitle);

class SearchForm
{
public:
    // Texts given to the form are translated in `context` (the search
    // dialogs' common "Dialog", unless a dialog keeps its own).
    SearchForm(QQuorlixDialog *dialog, SearchState *state, const char *context = "Dialog");

    // The group "Perioada": required From/To date fields bound to "dela" and
    // "panala", then the buttons "Ziua", "Saptamana", "Luna", "Anul" (showing
    // their captions unless `captions` is false). Tool tips through setPeriodTips().
    void addPeriodGroup(bool captions = true);
    void setPeriodTips(const QString &day, const QString &week, const QString &month, const QString &year);
    // Connects the four period buttons to the dialog's slots.
    template <class D>
    void connectPeriod(D *dialog, void (D::*day)(), void (D::*week)(), void (D::*month)(), void (D::*year)())
    {
        void (D::*handlers[4])() = {day, week, month, year};
        for (int i = 0; i < 4; ++i)
            if (m_periodButtons[i])
                QObject::connect(m_periodButtons[i], &QAbstractButton::clicked, dialog, handlers[i]);
    }
    // The period slots: fillPeriod() on the form's own date fields.
    void fillPeriod(PeriodKind kind, const QString &errorTitle);
    QDateLineEdit *from() const { return m_from; }
    QDateLineEdit *to() const { return m_to; }
    QQuorlixToolButton *periodButton(PeriodKind kind) const { return m_periodButtons[int(kind)]; }

    // The "Filtre" grid; `place` puts a caption label at (row, column) as the
    // buddy of `edit` at (row, column + 1), gives the field the retained text
    // of the value `name`, lists it for verification and binds it to the value.
    QGridLayout *filterGrid();
    template <class Edit>
    Edit *place(Edit *edit, int row, int column, const char *caption, const QString &name,
                const QString &tip = QString())
    {
        placeEdit(edit, row, column, caption, name, tip);
        return edit;
    }

    // The bottom row: the options column, further groups, the search button.
    QHBoxLayout *bottomRow();
    QVBoxLayout *optionsColumn();
    // A group box in `into` with a vertical layout; an empty title gives an untitled group.
    QGroupBox *group(QBoxLayout *into, const char *title);
    QRadioButton *radio(QGroupBox *group, const char *caption, const QString &name);
    // A check box in `parent`, appended to its layout when that is a box layout.
    QCheckBox *check(QWidget *parent, const QString &caption, const QString &name);
    void endGroup(QGroupBox *group);
    // A group of radio buttons (caption, value name), in order, then a stretch.
    QGroupBox *radioGroup(QBoxLayout *into, const char *title, const QList<QPair<const char *, QString>> &choices);
    // Stretch, the search button (default button, runs the verification), stretch.
    QPushButton *addSearchButton();

    QString translate(const char *text) const;

private:
    void placeEdit(QQuorlixLineEdit *edit, int row, int column, const char *caption, const QString &name,
                   const QString &tip);

    QQuorlixDialog *m_dialog;
    SearchState *m_state;
    const char *m_context;
    QVBoxLayout *m_layout = nullptr;
    QGridLayout *m_filterGrid = nullptr;
    QHBoxLayout *m_bottomRow = nullptr;
    QVBoxLayout *m_optionsColumn = nullptr;
    QDateLineEdit *m_from = nullptr;
    QDateLineEdit *m_to = nullptr;
    QQuorlixToolButton *m_periodButtons[4] = {};
};

} // namespace QuorlixSearch
