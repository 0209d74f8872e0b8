/*
 * Lays out the salary search form and turns its values into the salary list's SELECT. The
 * constructor gives the base class the state that salarState builds for the current company. It
 * then places the name, group, group type and remaining-pay fields, the current-data option and
 * the sort choice. buildQuery calls pullState, builds the statement from m_state and passes it to
 * stored.
 */
#include "qsalarsearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

namespace {
// Marked outside the translate() call so that lupdate collects it.
const char *const kCurrentData = QT_TRANSLATE_NOOP("Dialog", "Afisare date actuale");
} // namespace

QSalarSearchDialog::QSalarSearchDialog(const QString &title, QWidget *parent)
    : QPeriodSearchDialog(title, parent, salarState(g_currentDatabase))
{
    m_form.addPeriodGroup(false);
    const QString nameTip = tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");
    // The key strings given to the form ("nume", "grupa", "tipgrupa", "plata", "actuale" and the
    // three sort keys) must match the names declared in salarState, because salarStatement reads
    // the values back by those names.
    m_form.place(new QNoVerifyPersonalLineEdit(true, QString()), 0, 1, QT_TRANSLATE_NOOP("Dialog", "&Nume sau prenume"),
                 QStringLiteral("nume"), nameTip);
    m_form.place(new QNoVerifySalarGrupaLineEdit(QString()), 1, 1, QT_TRANSLATE_NOOP("Dialog", "&Grupa"),
                 QStringLiteral("grupa"), nameTip);
    m_form.place(new QNoVerifyTipGrupaSalarLineEdit(QString()), 2, 1, QT_TRANSLATE_NOOP("Dialog", "&Tip grupa"),
                 QStringLiteral("tipgrupa"), tr("Cauta valori cu F9"));
    m_form.place(new QNumericFilterLineEdit(QString()), 3, 1, QT_TRANSLATE_NOOP("Dialog", "&Rest de plata"),
                 QStringLiteral("plata"), tr("Exemple:\n=0, between -10 and 10 >0 <100"));

    QGroupBox *options = m_form.group(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"));
    m_form.check(options, m_form.translate(kCurrentData),
                 QStringLiteral("actuale"));
    m_form.endGroup(options);
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Nume sau prenume"), QStringLiteral("sortnume")},
                       {QT_TRANSLATE_NOOP("Dialog", "Grupa"), QStringLiteral("sortgrupa")},
                       {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    m_form.addSearchButton();
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QSalarSearchDialog::~QSalarSearchDialog() = default;

QString QSalarSearchDialog::buildQuery()
{
    // Runs before the statement is built, and the statement reads m_state.
    pullState();
    return stored(salarStatement(QuorlixDb::company(), m_state));
}
