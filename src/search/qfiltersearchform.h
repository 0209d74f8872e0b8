// The widgets of the search dialogs without a period, built from the tables
// of qfiltersearchqueries.h, and their retained values.
#pragma once

#include "qfiltersearchqueries.h"
#include "quorlix_search_common.h"

#include <QList>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QBoxLayout;
class QGroupBox;
class QPushButton;
class QQuorlixDialog;
class QQuorlixLineEdit;
class QWidget;

namespace QFilterSearch {

using QuorlixSearch::SearchState;

// The retained values of these fields and choice groups, named by their keys.
SearchState makeState(const QString &sizeKey, const QList<Field> &fields, const QList<QList<Choice>> &groups = {});
QStringList texts(const SearchState &state, const QList<Field> &fields);
QList<bool> flags(const SearchState &state, const QList<Choice> &choices);

// Makes the field of row `row`; the default is a plain QQuorlixLineEdit.
using FieldFactory = std::function<QQuorlixLineEdit *(int row, const QString &text, QWidget *parent)>;

// The "Filtre" group: `pairsPerRow` label and field pairs a row, the first
// label in column `labelColumn`; labels are their fields' buddies and fields
// join the dialog's verification list in order. Labels are translated in
// `labelContext`, tool tips in `tipContext`.
QGroupBox *filterGroup(QQuorlixDialog *dialog, SearchState &state, const QString &title, const QList<Field> &fields,
                       const char *labelContext, const char *tipContext, int labelColumn = 1, int pairsPerRow = 1,
                       QList<QQuorlixLineEdit *> *edits = nullptr, const FieldFactory &make = FieldFactory());

// A group of radio buttons (exclusive) or check boxes, each set from its
// retained flag as it is made (so of several stored radios the last wins).
// `columns` 0 stacks them above a stretch; otherwise a grid, row by row.
QGroupBox *choiceGroup(SearchState &state, const QString &title, const QList<Choice> &choices, const char *context,
                       bool checkBoxes = false, int columns = 0, QList<QAbstractButton *> *buttons = nullptr);

// The search button: g_iconSearch at g_pushButtonIconSize, default button,
// verifying the fields.
QPushButton *searchButton(QQuorlixDialog *dialog);

// Adds the row `left`..., stretch, search button, stretch to `layout`.
void addButtonRow(QBoxLayout *layout, QQuorlixDialog *dialog, const QList<QWidget *> &left);

// The common form: "Filtre" above a row of the "Sortare dupa" group and the
// search button.
void buildForm(QQuorlixDialog *dialog, SearchState &state, const QList<Field> &fields, const QList<Choice> &sorts,
               const char *tipContext, int labelColumn = 1, int pairsPerRow = 1, int sortColumns = 0);

// Pulls the form's values, stores them with the dialog's size.
void store(SearchState &state, QWidget *dialog);

} // namespace QFilterSearch
