#include "qfiltersearchform.h"

#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "quorlix_globals.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace QFilterSearch {

SearchState makeState(const QString &sizeKey, const QList<Field> &fields, const QList<QList<Choice>> &groups)
{
    QList<SearchState::Key> keys;
    for (const Field &f : fields)
        keys.append({f.key, f.key, QVariant(QString())});
    for (const QList<Choice> &group : groups)
        for (const Choice &c : group)
            keys.append({c.key, c.key, QVariant(c.byDefault)});
    return SearchState(sizeKey, defaultSize(), keys);
}

QStringList texts(const SearchState &state, const QList<Field> &fields)
{
    QStringList out;
    for (const Field &f : fields)
        out << state.text(f.key);
    return out;
}

QList<bool> flags(const SearchState &state, const QList<Choice> &choices)
{
    QList<bool> out;
    for (const Choice &c : choices)
        out << state.flag(c.key);
    return out;
}

QGroupBox *filterGroup(QQuorlixDialog *dialog, SearchState &state, const QString &title, const QList<Field> &fields,
                       const char *labelContext, const char *tipContext, int labelColumn, int pairsPerRow,
                       QList<QQuorlixLineEdit *> *edits, const FieldFactory &make)
{
    auto *group = new QGroupBox(title, dialog);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < fields.size(); ++i) {
        const Field &f = fields.at(i);
        const QString text = state.text(f.key);
        QQuorlixLineEdit *edit = make ? make(i, text, group) : nullptr;
        if (!edit)
            edit = new QQuorlixLineEdit(text, group);
        edit->setToolTip(QCoreApplication::translate(tipContext, f.toolTip));
        auto *label = new QLabel(QCoreApplication::translate(labelContext, f.label), group);
        label->setBuddy(edit);
        const int row = i / pairsPerRow;
        const int column = labelColumn + 2 * (i % pairsPerRow);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        dialog->addLineEdit(edit);
        state.bind(f.key, edit);
        if (edits)
            edits->append(edit);
    }
    return group;
}

QGroupBox *choiceGroup(SearchState &state, const QString &title, const QList<Choice> &choices, const char *context,
                       bool checkBoxes, int columns, QList<QAbstractButton *> *buttons)
{
    auto *group = new QGroupBox(title);
    QGridLayout *grid = columns > 0 ? new QGridLayout(group) : nullptr;
    QVBoxLayout *column = columns > 0 ? nullptr : new QVBoxLayout(group);
    for (int i = 0; i < choices.size(); ++i) {
        const Choice &c = choices.at(i);
        const QString caption = QCoreApplication::translate(context, c.caption);
        QAbstractButton *button = checkBoxes ? static_cast<QAbstractButton *>(new QCheckBox(caption, group))
                                             : static_cast<QAbstractButton *>(new QRadioButton(caption, group));
        button->setChecked(state.flag(c.key));
        if (grid)
            grid->addWidget(button, i / columns, i % columns);
        else
            column->addWidget(button);
        state.bind(c.key, button);
        if (buttons)
            buttons->append(button);
    }
    if (column)
        column->addStretch();
    return group;
}

QPushButton *searchButton(QQuorlixDialog *dialog)
{
    auto *button = new QPushButton(dialog);
    button->setIcon(QIcon(g_iconSearch));
    button->setIconSize(g_pushButtonIconSize);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    return button;
}

void addButtonRow(QBoxLayout *layout, QQuorlixDialog *dialog, const QList<QWidget *> &left)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : left)
        row->addWidget(w);
    row->addStretch();
    row->addWidget(searchButton(dialog));
    row->addStretch();
    layout->addLayout(row);
}

void buildForm(QQuorlixDialog *dialog, SearchState &state, const QList<Field> &fields, const QList<Choice> &sorts,
               const char *tipContext, int labelColumn, int pairsPerRow, int sortColumns)
{
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(filterGroup(dialog, state, QCoreApplication::translate("Dialog", "Filtre"), fields, "Dialog", tipContext, labelColumn, pairsPerRow));
    addButtonRow(layout, dialog,
                 {choiceGroup(state, QCoreApplication::translate("Dialog", "Sortare dupa"), sorts, "Dialog", false,
                              sortColumns)});
}

void store(SearchState &state, QWidget *dialog)
{
    state.pull();
    state.setSize(dialog->size());
    state.write();
}

} // namespace QFilterSearch
