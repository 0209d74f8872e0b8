/*
 * Assembles the period-less search forms from the query tables and moves their values to and from
 * a SearchState. makeState() registers every field and choice key with its default. restore()
 * reads the retained values and size, and buildForm() then creates the widgets seeded from them.
 * store() pulls the widgets back and writes them out, and texts() and flags() give the statements
 * values in table order.
 */
#include "qfiltersearchform.h"

#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>

namespace QFilterSearch {

// Titles the family's form gives in the context "Dialog", listed here for the
// translation files.
[[maybe_unused]] const char *const kFormTitles[] = {QT_TRANSLATE_NOOP("Dialog", "Filtre")};

SearchState makeState(const QString &sizeKey, const QList<Field> &fields, const QList<QList<Choice>> &groups)
{
    // Every field starts as an empty text and every choice as its byDefault flag, so a fresh
    // installation opens with, for example, Nesortat ticked; the key fills both of the entry's
    // name slots.
    QList<SearchState::Key> keys;
    for (const Field &f : fields)
        keys.append({f.key, f.key, QVariant(QString())});
    for (const QList<Choice> &group : groups)
        for (const Choice &c : group)
            keys.append({c.key, c.key, QVariant(c.byDefault)});
    // The size is retained under sizeKey, with defaultSize() used until one has been stored.
    return SearchState(sizeKey, defaultSize(), keys);
}

QStringList texts(const SearchState &state, const QList<Field> &fields)
{
    QStringList out;
    // The output follows the order of fields, so text i belongs to field i when conditions() pairs
    // them.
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

QList<QQuorlixLineEdit *> addFields(SearchForm &form, SearchState &state, const QList<Field> &fields,
                                    const char *tipContext, int labelColumn, int pairsPerRow,
                                    const FieldFactory &make)
{
    QList<QQuorlixLineEdit *> edits;
    // With pairsPerRow 2 and labelColumn 1, field 0 goes at row 0 column 1, field 1 at row 0
    // column 3 and field 2 at row 1 column 1.
    for (int i = 0; i < fields.size(); ++i) {
        const Field &f = fields.at(i);
        const QString text = state.text(f.key);
        // An empty factory, or one returning nullptr for this row, falls back to a plain line edit
        // holding the retained text.
        QQuorlixLineEdit *edit = make ? make(i, text) : nullptr;
        if (!edit)
            edit = new QQuorlixLineEdit(text);
        edits << form.place(edit, i / pairsPerRow, labelColumn + 2 * (i % pairsPerRow), f.label, f.key,
                            QCoreApplication::translate(tipContext, f.toolTip));
    }
    return edits;
}

QGroupBox *addChoices(SearchForm &form, QBoxLayout *into, const char *title, const QList<Choice> &choices,
                      bool checkBoxes, int columns)
{
    QGroupBox *group = nullptr;
    // With columns set, the group gets its own grid that fills rows first: for columns 2, buttons
    // 0 and 1 share the first row.
    if (columns > 0) {
        group = new QGroupBox(form.translate(title));
        auto *grid = new QGridLayout(group);
        grid->setDefaultPositioning(columns, Qt::Horizontal);
        into->addWidget(group);
    } else {
        group = form.group(into, title);
    }
    for (const Choice &c : choices) {
        // Check boxes receive the caption translated by the form here, while radio buttons are
        // handed the untranslated caption.
        if (checkBoxes)
            form.check(group, form.translate(c.caption), c.key);
        else
            form.radio(group, c.caption, c.key);
    }
    // Only the stacked group is closed by endGroup(); the grid group is complete as built.
    if (columns == 0)
        form.endGroup(group);
    return group;
}

void buildForm(QQuorlixDialog *dialog, SearchState &state, const QList<Field> &fields, const QList<Choice> &sorts,
               const char *tipContext, int labelColumn, int pairsPerRow, int sortColumns)
{
    // The form object lives only while the widgets are built.
    SearchForm form(dialog, &state);
    addFields(form, state, fields, tipContext, labelColumn, pairsPerRow);
    addChoices(form, form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"), sorts, false, sortColumns);
    form.addSearchButton();
}

void restore(SearchState &state, QWidget *dialog)
{
    state.read();
    dialog->resize(state.size());
}

void store(SearchState &state, QWidget *dialog)
{
    // The values are pulled from the widgets before write(), or the stored values would be the old
    // ones.
    state.pull();
    state.setSize(dialog->size());
    state.write();
}

} // namespace QFilterSearch
