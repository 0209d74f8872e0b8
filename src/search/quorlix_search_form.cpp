/*
 * Builds the common parts of the search dialogs' forms on a QQuorlixDialog and ties every field
 * and button to a SearchState value. The constructor installs the dialog's vertical layout. The
 * period group, the filter grid and the bottom row are then stacked in it in the order the dialog
 * first asks for them, and the grid and the row are created on first use. Every placed field gets
 * its retained text, is registered with the dialog for verification, and is bound so that pull()
 * can read it back. The period buttons fill the date fields from the working date through
 * fillPeriod.
 */
#include "quorlix_search_form.h"

#include "qquorlixdialog.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QVBoxLayout>

QNumericFilterLineEdit::QNumericFilterLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QNumericFilterLineEdit::verify()
{
    // The parse here is the same one numericCondition uses, so an accepted text never turns into
    // the always-false condition; an empty field means no filter at all.
    if (text().isEmpty() || QuorlixSearch::parseNumericFilter(text()))
        return true;
    refuse(tr("Eroare"), tr("Filtru numeric nepermis: \"%1\".\nScrieti o comparatie cu un numar, de exemplu:\n"
                            "=100\nbetween 100 and 200\n<1000\n>0")
                             .arg(text()));
    // Returning false stops the dialog's verification at this field.
    return false;
}

namespace {
// The form's own texts, marked for the search dialogs' common context. They
// stay outside the translate() calls so that lupdate collects them; a dialog
// that keeps its own context marks them there as well.
const char *const kPeriodTitle = QT_TRANSLATE_NOOP("Dialog", "Perioada");
const char *const kFromCaption = QT_TRANSLATE_NOOP("Dialog", "De &la");
const char *const kToCaption = QT_TRANSLATE_NOOP("Dialog", "&Pana la");
const char *const kFilterTitle = QT_TRANSLATE_NOOP("Dialog", "Filtre");
const char *const kPeriodButtons[4] = {QT_TRANSLATE_NOOP("Dialog", "Ziua"), QT_TRANSLATE_NOOP("Dialog", "Saptamana"),
                                       QT_TRANSLATE_NOOP("Dialog", "Luna"), QT_TRANSLATE_NOOP("Dialog", "Anul")};
} // namespace

namespace QuorlixSearch {

void fillPeriod(QWidget *dialog, PeriodKind kind, QLineEdit *from, QLineEdit *to, const QString &errorTitle)
{
    QDate date;
    QSqlError error;
    // The database is looked up by the connection name in g_currentDatabase, and the user by
    // g_userName.
    switch (readWorkingDate(QSqlDatabase::database(g_currentDatabase), g_userName, &date, &error)) {
    case WorkingDateStatus::Found: {
        const Period p = periodFor(kind, date);
        from->setText(p.from);
        to->setText(p.to);
        break;
    }
    case WorkingDateStatus::Failed:
        // Without a title the failure passes silently, and the fields keep their current text, as
        // they do for Missing.
        if (!errorTitle.isEmpty())
            QuorlixMessage::critical(dialog, errorTitle, error.text());
        break;
    case WorkingDateStatus::Missing:
        break;
    }
}

SearchForm::SearchForm(QQuorlixDialog *dialog, SearchState *state, const char *context)
    : m_dialog(dialog), m_state(state), m_context(context)
{
    // The layout gets the dialog as its parent and so becomes the dialog's layout; every later
    // group is appended to it in call order.
    m_layout = new QVBoxLayout(dialog);
}

void SearchForm::fillPeriod(PeriodKind kind, const QString &errorTitle)
{
    QuorlixSearch::fillPeriod(m_dialog, kind, m_from, m_to, errorTitle);
}

QString SearchForm::translate(const char *text) const { return QCoreApplication::translate(m_context, text); }

void SearchForm::addPeriodGroup(bool captions)
{
    auto *box = new QGroupBox(translate(kPeriodTitle), m_dialog);
    auto *grid = new QGridLayout(box);
    // The date fields start from the retained "dela" and "panala" values and are registered and
    // bound like the fields placed through placeEdit.
    m_from = new QDateLineEdit(true, m_state->text(QStringLiteral("dela")), box);
    m_to = new QDateLineEdit(true, m_state->text(QStringLiteral("panala")), box);
    auto *fromLabel = new QLabel(translate(kFromCaption), box);
    auto *toLabel = new QLabel(translate(kToCaption), box);
    fromLabel->setBuddy(m_from);
    toLabel->setBuddy(m_to);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(m_to, 0, 3);
    m_dialog->addLineEdit(m_from);
    m_dialog->addLineEdit(m_to);
    m_state->bind(QStringLiteral("dela"), m_from);
    m_state->bind(QStringLiteral("panala"), m_to);
    // The four entries follow the order Day, Week, Month, Year of PeriodKind, which periodButton()
    // and connectPeriod() index by.
    const QString icons[4] = {g_iconDay, g_iconWeek, g_iconMonth, g_iconYear};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QQuorlixToolButton(box);
        // With NoFocus, tabbing moves between the date fields and skips the buttons.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(icons[i]));
        // The global size is applied only when it is valid; otherwise the style's default size
        // stays.
        if (g_toolIconSize.isValid())
            button->setIconSize(g_toolIconSize);
        if (captions) {
            button->setText(translate(kPeriodButtons[i]));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        grid->addWidget(button, 0, 4 + i);
        m_periodButtons[i] = button;
    }
    m_layout->addWidget(box);
}

void SearchForm::setPeriodTips(const QString &day, const QString &week, const QString &month, const QString &year)
{
    const QString tips[4] = {day, week, month, year};
    // Before addPeriodGroup the buttons are still null and nothing is set.
    for (int i = 0; i < 4; ++i)
        if (m_periodButtons[i])
            m_periodButtons[i]->setToolTip(tips[i]);
}

QGridLayout *SearchForm::filterGrid()
{
    // The "Filtre" box is created on the first call, so its place in the dialog depends on when a
    // field is first placed.
    if (!m_filterGrid) {
        auto *box = new QGroupBox(translate(kFilterTitle), m_dialog);
        m_filterGrid = new QGridLayout(box);
        m_layout->addWidget(box);
    }
    return m_filterGrid;
}

void SearchForm::placeEdit(QQuorlixLineEdit *edit, int row, int column, const char *caption, const QString &name,
                           const QString &tip)
{
    QGridLayout *grid = filterGrid();
    QWidget *box = grid->parentWidget();
    // Reparenting into the group box gives the box ownership of an edit made without a parent. The
    // retained text then replaces whatever text the edit was constructed with.
    edit->setParent(box);
    edit->setText(m_state->text(name));
    auto *label = new QLabel(translate(caption), box);
    label->setBuddy(edit);
    if (!tip.isEmpty())
        edit->setToolTip(tip);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    m_dialog->addLineEdit(edit);
    m_state->bind(name, edit);
}

QHBoxLayout *SearchForm::bottomRow()
{
    if (!m_bottomRow) {
        m_bottomRow = new QHBoxLayout;
        m_layout->addLayout(m_bottomRow);
    }
    return m_bottomRow;
}

QVBoxLayout *SearchForm::optionsColumn()
{
    if (!m_optionsColumn) {
        m_optionsColumn = new QVBoxLayout;
        // The options column is created inside the bottom row on first use, so it sits left of
        // whatever is added to the row later.
        bottomRow()->addLayout(m_optionsColumn);
    }
    return m_optionsColumn;
}

QGroupBox *SearchForm::group(QBoxLayout *into, const char *title)
{
    // A null or empty title gives an untitled box.
    auto *box = new QGroupBox(title && *title ? translate(title) : QString(), m_dialog);
    // The layout becomes the box's own layout, which radio() reaches through group->layout().
    new QVBoxLayout(box);
    into->addWidget(box);
    return box;
}

QRadioButton *SearchForm::radio(QGroupBox *group, const char *caption, const QString &name)
{
    auto *button = new QRadioButton(translate(caption), group);
    // In creation order: of several stored choices the last one stays.
    button->setChecked(m_state->flag(name));
    group->layout()->addWidget(button);
    // Each button in a group is bound to its own value, so pull() stores the checked state of
    // every one.
    m_state->bind(name, button);
    return button;
}

QCheckBox *SearchForm::check(QWidget *parent, const QString &caption, const QString &name)
{
    // Unlike radio(), the caption is used as given and not translated.
    auto *box = new QCheckBox(caption, parent);
    box->setChecked(m_state->flag(name));
    // Under a parent whose layout is not a box layout, the check box is created but placed in no
    // layout.
    if (auto *l = qobject_cast<QBoxLayout *>(parent->layout()))
        l->addWidget(box);
    m_state->bind(name, box);
    return box;
}

void SearchForm::endGroup(QGroupBox *group)
{
    // The stretch keeps the buttons packed at the top of the group.
    if (auto *l = qobject_cast<QBoxLayout *>(group->layout()))
        l->addStretch();
}

QGroupBox *SearchForm::radioGroup(QBoxLayout *into, const char *title,
                                  const QList<QPair<const char *, QString>> &choices)
{
    QGroupBox *box = group(into, title);
    for (const auto &c : choices)
        radio(box, c.first, c.second);
    endGroup(box);
    return box;
}

QPushButton *SearchForm::addSearchButton()
{
    QHBoxLayout *row = bottomRow();
    // The stretches on both sides centre the button in the space after the groups already in the
    // row; groups added later land to its right.
    row->addStretch();
    auto *button = new QPushButton(m_dialog);
    button->setIcon(QIcon(g_iconSearch));
    if (g_pushButtonIconSize.isValid())
        button->setIconSize(g_pushButtonIconSize);
    button->setDefault(true);
    row->addWidget(button);
    row->addStretch();
    // Clicking runs the dialog's verification slot, and as the default button it also answers
    // Enter.
    QObject::connect(button, &QPushButton::clicked, m_dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    return button;
}

} // namespace QuorlixSearch
