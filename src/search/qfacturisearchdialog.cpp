/*
 * Lays out the invoice search: the period group, the shared partner and document fields, and an
 * amount filter. It adds an unpaid or all choice, switches that apply the period and the partner,
 * and the shared sort group. buildQuery() pulls the form into m_state and passes it with m_mode to
 * facturiStatement(). The partner field gets the focus with its text selected, so typing replaces
 * the retained partner.
 */
#include "qfacturisearchdialog.h"

#include "qarhivadocumentesearchdialog.h"
#include "quorlix_db.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

// The current invoice and line ids are ignored.
QFacturiSearchDialog::QFacturiSearchDialog(const QString & /*currentInvoiceId*/, const QString & /*currentLineId*/,
                                           int mode, const QString &title, QWidget *parent)
    : QPeriodSearchDialog(title, parent, facturiState()),
      m_mode(mode)
{
    m_form.addPeriodGroup();
    const QString numberTip = tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");
    // The number tip goes in as an argument because the shared helper takes both tips already
    // translated in this dialog's context.
    QQuorlixLineEdit *partner =
        addPartnerDocumentFields(m_form, tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B"), numberTip);
    // Goes at row 1, column 3, beside the fields added by addPartnerDocumentFields, and uses the
    // numeric edit because its text is a comparison, not a pattern.
    m_form.place(new QNumericFilterLineEdit(QString()), 1, 3, QT_TRANSLATE_NOOP("Dialog", "&Suma"),
                 QStringLiteral("suma"), tr("Exemple:\n=100\nbetween 100 and 200\n<1000"));

    m_form.radioGroup(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Numai facturile neachitate"), QStringLiteral("neachitate")},
                       {QT_TRANSLATE_NOOP("Dialog", "Toate"), QStringLiteral("alldoc")}});
    // These check boxes are independent of each other, unlike the radio group above them.
    QGroupBox *switches = m_form.group(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni2"));
    m_form.check(switches, tr("Numai in perioada aleasa"), QStringLiteral("useperiod"));
    m_form.check(switches, tr("Numai partenerul ales"), QStringLiteral("usepartener"));
    m_form.endGroup(switches);
    addPartnerDocumentSorts(m_form);
    m_form.addSearchButton();
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
    partner->setFocus();
    partner->selectAll();
}

QFacturiSearchDialog::~QFacturiSearchDialog() = default;

QString QFacturiSearchDialog::buildQuery()
{
    pullState();
    // m_mode selects supplier or customer invoices in the statement.
    return stored(facturiStatement(QuorlixDb::company(), m_state, m_mode));
}
