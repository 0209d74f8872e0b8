/*
 * Search dialog of the stores: state is made from the Magazii fields and sorts, restored, laid out
 * by buildForm(), and read back into Magazii::statement() on search.
 */
#include "qmagaziisearchdialog.h"

using namespace QFilterSearch;

QMagaziiSearchDialog::QMagaziiSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Magazii::sizeKey(), Magazii::fields(), {Magazii::sorts()}))
{
    restore(m_state, this);
    buildForm(this, m_state, Magazii::fields(), Magazii::sorts(), "QMagaziiSearchDialog");
}

QString QMagaziiSearchDialog::buildQuery()
{
    store(m_state, this);
    return Magazii::statement(texts(m_state, Magazii::fields()), flags(m_state, Magazii::sorts()));
}
