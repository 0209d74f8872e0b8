/*
 * Builds the article filter form from the Articole tables after restoring the retained values and
 * size. buildQuery() stores them and returns the article SELECT built from the current texts and
 * sort flags.
 */
#include "qarticolesearchdialog.h"

using namespace QFilterSearch;

QArticoleSearchDialog::QArticoleSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Articole::sizeKey(), Articole::fields(), {Articole::sorts()}))
{
    restore(m_state, this);
    // Each field is seeded with the retained text when it is created, so restore() has to run
    // before the form is built.
    buildForm(this, m_state, Articole::fields(), Articole::sorts(), "QArticoleSearchDialog");
}

QString QArticoleSearchDialog::buildQuery()
{
    store(m_state, this);
    return Articole::statement(texts(m_state, Articole::fields()), flags(m_state, Articole::sorts()));
}
