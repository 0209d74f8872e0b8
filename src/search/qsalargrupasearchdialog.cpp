#include "qsalargrupasearchdialog.h"

using namespace QFilterSearch;

// Search dialog of the salary groups: its state is made from the SalarGrupa fields and sorts,
// restored, laid out by buildForm(), and turned into SalarGrupa::statement() by buildQuery().
QSalarGrupaSearchDialog::QSalarGrupaSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(SalarGrupa::sizeKey(), SalarGrupa::fields(), {SalarGrupa::sorts()}))
{
    restore(m_state, this);
    buildForm(this, m_state, SalarGrupa::fields(), SalarGrupa::sorts(), "QSalarGrupaSearchDialog", 0);
}

QString QSalarGrupaSearchDialog::buildQuery()
{
    store(m_state, this);
    return SalarGrupa::statement(texts(m_state, SalarGrupa::fields()), flags(m_state, SalarGrupa::sorts()));
}
