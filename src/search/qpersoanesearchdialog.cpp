/*
 * Search dialog of the persons: its state is made from the Persoane fields and sorts, restored,
 * laid out by buildForm(), and turned into Persoane::statement() by buildQuery().
 */
#include "qpersoanesearchdialog.h"

using namespace QFilterSearch;

QPersoaneSearchDialog::QPersoaneSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Persoane::sizeKey(), Persoane::fields(), {Persoane::sorts()}))
{
    restore(m_state, this);
    buildForm(this, m_state, Persoane::fields(), Persoane::sorts(), "QPersoaneSearchDialog", 0);
}

QString QPersoaneSearchDialog::buildQuery()
{
    store(m_state, this);
    return Persoane::statement(texts(m_state, Persoane::fields()), flags(m_state, Persoane::sorts()));
}
