/*
 * Search dialog of the stock-taking count rows: beside the fields it lays out an options column
 * and a bottom sort row, and buildQuery() passes their flags as two separate lists to
 * Inventory::statement().
 */
#include "qinventorysearchdialog.h"

#include <QBoxLayout>
#include "quorlix_globals.h"

using namespace QFilterSearch;

QInventorySearchDialog::QInventorySearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Inventory::sizeKey(), Inventory::fields(), {Inventory::options(), Inventory::sorts()}))
{
    restore(m_state, this);

    SearchForm form(this, &m_state);
    addFields(form, m_state, Inventory::fields(), "QInventorySearchDialog");
    addChoices(form, form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"), Inventory::options());
    addChoices(form, form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"), Inventory::sorts());
    form.addSearchButton();
}

QString QInventorySearchDialog::buildQuery()
{
    store(m_state, this);
    // g_userName is read at each call, so the statement uses whoever is logged in when the search
    // runs.
    return Inventory::statement(texts(m_state, Inventory::fields()), flags(m_state, Inventory::options()),
                                flags(m_state, Inventory::sorts()), g_userName);
}
