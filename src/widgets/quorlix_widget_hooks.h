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

} // namespace QuorlixWidgetHooks
