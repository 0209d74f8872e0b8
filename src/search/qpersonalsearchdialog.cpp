/*
 * Search dialog of the employees whose fields and sort keys belong to the company current at
 * construction.
 */
#include "qpersonalsearchdialog.h"
#include "quorlix_globals.h"

using namespace QFilterSearch;

QPersonalSearchDialog::QPersonalSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_database(g_currentDatabase)
    , m_state(makeState(Personal::sizeKey(), Personal::fields(m_database), {Personal::sorts(m_database)}))
{
    restore(m_state, this);
    buildForm(this, m_state, Personal::fields(m_database), Personal::sorts(m_database), "QPersonalSearchDialog", 0);
}

QString QPersonalSearchDialog::buildQuery()
{
    store(m_state, this);
    return Personal::statement(texts(m_state, Personal::fields(m_database)), flags(m_state, Personal::sorts(m_database)));
}
