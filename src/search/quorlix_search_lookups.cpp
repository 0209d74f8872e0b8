/*
 * Keeps a table from each lookup kind to a function registered by setLookup. It also defines the
 * lookup fields that call the registered function when a search is asked for, falling back to the
 * base field's search when none is set. These fields' verify() always passes.
 */
#include "quorlix_search_lookups.h"

#include <QHash>

namespace QuorlixSearchHooks {

namespace {
QHash<int, LookupFunction> &registry()
{
    // The table is built on first use and shared by every caller. Registering a kind again
    // replaces the earlier function.
    static QHash<int, LookupFunction> r;
    return r;
}
} // namespace

void setLookup(Lookup kind, const LookupFunction &function) { registry().insert(int(kind), function); }

// A kind never registered gives a default-constructed function, which doSearch treats as absent.
LookupFunction lookup(Lookup kind) { return registry().value(int(kind)); }

} // namespace QuorlixSearchHooks

QSearchLookupLineEdit::QSearchLookupLineEdit(QuorlixSearchHooks::Lookup kind, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent), m_kind(kind)
{
}

bool QSearchLookupLineEdit::verify() { return true; }

void QSearchLookupLineEdit::doSearch()
{
    if (const QuorlixSearchHooks::LookupFunction f = QuorlixSearchHooks::lookup(m_kind))
        f(this);
    else
        QQuorlixLineEdit::doSearch();
}

// The bool argument is ignored.
QNoVerifyPersonalLineEdit::QNoVerifyPersonalLineEdit(bool, const QString &text, QWidget *parent)
    : QSearchLookupLineEdit(QuorlixSearchHooks::Lookup::Employee, text, parent)
{
}

QNoVerifySalarGrupaLineEdit::QNoVerifySalarGrupaLineEdit(const QString &text, QWidget *parent)
    : QSearchLookupLineEdit(QuorlixSearchHooks::Lookup::SalaryGroup, text, parent)
{
}

QNoVerifyTipGrupaSalarLineEdit::QNoVerifyTipGrupaSalarLineEdit(const QString &text, QWidget *parent)
    : QSearchLookupLineEdit(QuorlixSearchHooks::Lookup::SalaryGroupType, text, parent)
{
}
