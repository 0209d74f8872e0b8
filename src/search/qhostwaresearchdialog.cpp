/*
 * Period-only dialog of the Hostware import: the constructor adds the period group and search
 * button, then wires the period buttons with their tips and error title.
 */
#include "qhostwaresearchdialog.h"

#include "quorlix_period_statements.h"

using namespace QuorlixSearch;

QHostwareSearchDialog::QHostwareSearchDialog(const QString &title, QWidget *parent)
    : QPeriodSearchDialog(title, parent, hostwareState())
{
    m_form.addPeriodGroup();
    m_form.addSearchButton();
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QHostwareSearchDialog::~QHostwareSearchDialog() = default;

QString QHostwareSearchDialog::buildQuery()
{
    pullState();
    // No statement is built; stored() writes the dates and hands back an empty string.
    return stored(QString());
}
