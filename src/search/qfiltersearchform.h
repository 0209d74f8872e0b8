// The forms of the search dialogs without a period, laid out from the tables
// of qfiltersearchqueries.h with the family's form building blocks.
#pragma once

#include "qfiltersearchqueries.h"
#include "quorlix_search_common.h"
#include "quorlix_search_form.h"

#include <QList>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QGroupBox;
class QQuorlixDialog;
class QQuorlixLineEdit;
class QWidget;

namespace QFilterSearch {

using QuorlixSearch::SearchForm;
using QuorlixSearch::SearchState;

// The retained values of these fields and choice groups, named by their keys.
SearchState makeState(const QString &sizeKey, const QList<Field> &fields, const QList<QList<Choice>> &groups = {});
QStringList texts(const SearchState &state, const QList<Field> &fields);
QList<bool> flags(const SearchState &state, const QList<Choice> &choices);

// Makes the field of row `row`; the default (nullptr) is a plain QQuorlixLineEdit.
using FieldFactory = std::function<QQuorlixLineEdit *(int row, const QString &text)>;

// The fields in the form's "Filtre" grid: `pairsPerRow` label and field pairs
// a row, the first label in column `labelColumn`; tool tips translated in
// `tipContext`.
QList<QQuorlixLineEdit *> addFields(SearchForm &form, SearchState &state, const QList<Field> &fields,
                                    const char *tipContext, int labelColumn = 1, int pairsPerRow = 1,
                                    const FieldFactory &make = FieldFactory());

// A group of radio buttons (or check boxes) in `into`, each set from its
// retained flag as it is made; stacked above a stretch, or with `columns` in a
// grid filled row by row.
QGroupBox *addChoices(SearchForm &form, QBoxLayout *into, const char *title, const QList<Choice> &choices,
                      bool checkBoxes = false, int columns = 0);

// The common form: "Filtre" above a row of the "Sortare dupa" group and the
// search button.
void buildForm(QQuorlixDialog *dialog, SearchState &state, const QList<Field> &fields, const QList<Choice> &sorts,
               const char *tipContext, int labelColumn = 1, int pairsPerRow = 1, int sortColumns = 0);

// Reads the retained values and gives the dialog its stored size.
void restore(SearchState &state, QWidget *dialog);

// Pulls the form's values and stores them with the dialog's size.
void store(SearchState &state, QWidget *dialog);

} // namespace QFilterSearch
