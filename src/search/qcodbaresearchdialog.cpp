/*
 * Builds the barcode filter form from the CodBare fields, but with the Articole sort choices.
 * buildQuery() stores the values and returns the barcode SELECT.
 */
#include "qcodbaresearchdialog.h"

using namespace QFilterSearch;

QCodBareSearchDialog::QCodBareSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(CodBare::sizeKey(), CodBare::fields(), {Articole::sorts()}))
{
    restore(m_state, this);
    buildForm(this, m_state, CodBare::fields(), Articole::sorts(), "QCodBareSearchDialog");
}

QString QCodBareSearchDialog::buildQuery()
{
    store(m_state, this);
    // The flags are read against Articole::sorts(), which is the same list CodBare::statement()
    // uses to pick its ORDER BY, so each index lines up.
    return CodBare::statement(texts(m_state, CodBare::fields()), flags(m_state, Articole::sorts()));
}
