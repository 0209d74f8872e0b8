/*
 * Search dialog of the article groups: its state is made from the Grupe fields and sorts,
 * restored, then laid out; buildQuery() turns the same state back into Grupe::statement().
 */
#include "qgrupesearchdialog.h"

using namespace QFilterSearch;

QGrupeSearchDialog::QGrupeSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Grupe::sizeKey(), Grupe::fields(), {Grupe::sorts()}))
{
    restore(m_state, this);
    buildForm(this, m_state, Grupe::fields(), Grupe::sorts(), "QGrupeSearchDialog");
}

QString QGrupeSearchDialog::buildQuery()
{
    store(m_state, this);
    return Grupe::statement(texts(m_state, Grupe::fields()), flags(m_state, Grupe::sorts()));
}
