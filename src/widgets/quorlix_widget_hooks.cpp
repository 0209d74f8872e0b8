#include "quorlix_widget_hooks.h"

namespace QuorlixWidgetHooks {

namespace {
AccountPicker &picker()
{
    static AccountPicker p;
    return p;
}
} // namespace

void setAccountPicker(const AccountPicker &p) { picker() = p; }
const AccountPicker &accountPicker() { return picker(); }

} // namespace QuorlixWidgetHooks
