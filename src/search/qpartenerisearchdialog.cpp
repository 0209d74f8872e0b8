/*
 * Search dialog of the partners: its state is made from the Parteneri fields and sorts, restored,
 * laid out with the extra layout arguments, and read back into Parteneri::statement() on search.
 */
#include "qpartenerisearchdialog.h"

using namespace QFilterSearch;

QParteneriSearchDialog::QParteneriSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Parteneri::sizeKey(), Parteneri::fields(), {Parteneri::sorts()}))
{
    restore(m_state, this);
    buildForm(this, m_state, Parteneri::fields(), Parteneri::sorts(), "QParteneriSearchDialog", 1, 2, 3);
}

QString QParteneriSearchDialog::buildQuery()
{
    store(m_state, this);
    return Parteneri::statement(texts(m_state, Parteneri::fields()), flags(m_state, Parteneri::sorts()));
}
