/*
 * Keeps the registered account and nomenclature pickers in function-local statics made on first
 * use. The setters overwrite them; the getters return references, which stay empty until a setter
 * runs.
 */
#include "quorlix_widget_hooks.h"

namespace QuorlixWidgetHooks {

namespace {
AccountPicker &picker()
{
    static AccountPicker p;
    return p;
}
NomenclaturePicker &stockPicker()
{
    static NomenclaturePicker p;
    return p;
}
} // namespace

void setAccountPicker(const AccountPicker &p) { picker() = p; }
const AccountPicker &accountPicker() { return picker(); }

void setNomenclaturePicker(const NomenclaturePicker &p) { stockPicker() = p; }
const NomenclaturePicker &nomenclaturePicker() { return stockPicker(); }

} // namespace QuorlixWidgetHooks
