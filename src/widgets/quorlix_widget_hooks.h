// Lookups that the widget kit offers but a higher layer implements (the chart of
// accounts lives with the accounting module). The higher layer, or the program at
// start-up, registers them here; the widgets fall back when nothing is registered.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace QuorlixWidgetHooks {

// The account picker: create() builds the picker dialog in pick mode on an
// account prefix (the caller runs it modally and deletes it); account() reads
// the chosen account of an accepted picker.
struct AccountPicker {
    std::function<QDialog *(const QString &prefix, const QString &title, QWidget *parent)> create;
    std::function<QString(QDialog *picker)> account;
    bool isValid() const { return create && account; }
};

void setAccountPicker(const AccountPicker &picker);
const AccountPicker &accountPicker();

// The stock pick lists: create() builds the nomenclature editor in pick mode for
// `kind` (1 stores, 2 groups, 3 articles, 4 partners, 5 persons, 7 salary
// groups) or, for BarcodePick, the barcode editor, on the filter `text`; the
// caller runs it modally and deletes it. id() reads the chosen record's id of
// an accepted picker.
inline constexpr int BarcodePick = 100;
struct NomenclaturePicker {
    std::function<QDialog *(int kind, const QString &text, const QString &title, QWidget *parent)> create;
    std::function<QString(QDialog *picker)> id;
    bool isValid() const { return create && id; }
};

void setNomenclaturePicker(const NomenclaturePicker &picker);
const NomenclaturePicker &nomenclaturePicker();

} // namespace QuorlixWidgetHooks
