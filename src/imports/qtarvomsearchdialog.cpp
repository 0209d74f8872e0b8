/*
 * Lays out the Tarvom search form as a period group, an options group with one check, a sort-order
 * radio group and a search button, then wires the period controls. buildQuery() pulls the form's
 * state and returns what stored() gives for an empty statement.
 */
#include "qtarvomsearchdialog.h"

#include "quorlix_period_statements.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

namespace {
// Marked outside the translate() call so that lupdate collects it.
const char *const kCurrentData = QT_TRANSLATE_NOOP("QTarvomSearchDialog", "Afisare date actuale");
} // namespace

QTarvomSearchDialog::QTarvomSearchDialog(const QString &title, QWidget *parent)
    : QPeriodSearchDialog(title, parent, tarvomState())
{
    m_form.addPeriodGroup();
    QGroupBox *options = m_form.group(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"));
    m_form.check(options, tr(kCurrentData), QStringLiteral("actuale"));
    m_form.endGroup(options);
    // The radio group holds three choices, each with its own key: "sortnume", "sortdata" or
    // "nesortat".
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Partener"), QStringLiteral("sortnume")},
                       {QT_TRANSLATE_NOOP("Dialog", "Data"), QStringLiteral("sortdata")},
                       {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    m_form.addSearchButton();
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QTarvomSearchDialog::~QTarvomSearchDialog() = default;

QString QTarvomSearchDialog::buildQuery()
{
    // The state is pulled from the form before stored() is called.
    pullState();
    return stored(QString());
}
