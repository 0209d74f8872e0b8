/*
 * Search dialog of the journal entry lines on the shared period form: the constructor places five
 * filter fields, a values-only check box and three radio groups, each keyed into a state made for
 * the current company. buildQuery() pulls that state and passes it, with the archive flag and the
 * journal and centralizer ids, to operatiiStatement(), then writes it. Every caption and label
 * here is translated in the QOperatiiSearchDialog context rather than "Dialog", which is why that
 * context is passed to the base.
 */
#include "qoperatiisearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_period_statements.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

namespace {
// Every text of this form is translated in the dialog's own context, the
// shared period and filter group texts included.
[[maybe_unused]] const char *const kOwnContextTexts[] = {
    QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Perioada"), QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "De &la"),
    QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "&Pana la"), QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Filtre")};
}

// The archive flag and the two ids are fixed here and reach only operatiiStatement() in
// buildQuery().
QOperatiiSearchDialog::QOperatiiSearchDialog(bool archive, const QString &journalId, const QString &centralizerId,
                                             const QString & /*currentDocumentId*/, const QString & /*currentLineId*/,
                                             const QString &title, QWidget *parent)
    : QPeriodSearchDialog(title, parent, operatiiState(g_currentDatabase), "QOperatiiSearchDialog"),
      m_archive(archive),
      m_journalId(journalId),
      m_centralizerId(centralizerId)
{
    m_form.addPeriodGroup(false);
    // One tip shared by the two numeric filters, Suma and C.gest.
    const QString numberTip = tr("Exemple:\n=100\nbetween 100 and 200\n<1000");
    // Created in the order of verification; placed in two columns.
    auto *account = m_form.place(new QNoVerifyAccountLineEdit(QString()), 0, 0,
                                 QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "&Cont"), QStringLiteral("cont"),
                                 tr("F9 - Cautare"));
    m_form.place(new QNumericFilterLineEdit(QString()), 1, 0, QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "&Suma"),
                 QStringLiteral("suma"), numberTip);
    // Text fields get pattern tips instead: ^ anchors the start, $ the end, plain text matches
    // anywhere.
    m_form.place(new QQuorlixLineEdit(QString()), 0, 2, QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "&Explicatii"),
                 QStringLiteral("explic"), tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B"));
    m_form.place(new QQuorlixLineEdit(QString()), 1, 2, QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "&Document"),
                 QStringLiteral("nrdoc"), tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC"));
    m_form.place(new QNumericFilterLineEdit(QString()), 2, 0, QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "&C.gest"),
                 QStringLiteral("contgest"), numberTip);
    // The check box is created on the grid's own parent widget and put in row 2, columns 2 to 3,
    // the cell beside C.gest.
    QGridLayout *grid = m_form.filterGrid();
    QCheckBox *valuesOnly = m_form.check(grid->parentWidget(), tr("Afisare numai conturi si valori"),
                                         QStringLiteral("numaivalori"));
    grid->addWidget(valuesOnly, 2, 2, 1, 2, Qt::AlignHCenter);

    // Each radio entry pairs a caption with its state key; this group chooses the journal scope.
    m_form.radioGroup(m_form.optionsColumn(), QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Optiuni"),
                      {{QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Numai in jurnalul curent"), QStringLiteral("jurn")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Numai in centralizatorul curent"),
                        QStringLiteral("centr")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Toate"), QStringLiteral("allop")}});
    // The debit/credit group shares the options column and has an empty caption, so it shows no
    // title.
    m_form.radioGroup(m_form.optionsColumn(), "",
                      {{QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Debit"), QStringLiteral("debit")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Credit"), QStringLiteral("credit")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Amandoua"), QStringLiteral("toate")}});
    // The sort group goes in the bottom row; Nesortat is a choice of its own with key nesortat.
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Cont"), QStringLiteral("sortcont")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Suma"), QStringLiteral("sortsuma")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Debit/Credit"), QStringLiteral("sortdebitcredit")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Explicatii"), QStringLiteral("sortexplic")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Numar document"), QStringLiteral("sortnumardoc")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Data operatie"), QStringLiteral("sortdataop")},
                       {QT_TRANSLATE_NOOP("QOperatiiSearchDialog", "Nesortat"), QStringLiteral("nesortat")}});
    // The search button comes last, so connectPeriod() below runs once the form is fully laid out,
    // as it requires.
    m_form.addSearchButton();
    // A failing statement behind a period button leaves the dates as they were, without a box.
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), QString());
    // Focus starts in the account field with its text selected, so typing replaces whatever is
    // there.
    account->setFocus();
    account->selectAll();
}

QOperatiiSearchDialog::~QOperatiiSearchDialog() = default;

QString QOperatiiSearchDialog::buildQuery()
{
    // The state must be pulled before the statement is built; the statement is evaluated as
    // stored()'s argument, so it exists before the values are written.
    pullState();
    return stored(operatiiStatement(QuorlixDb::company(), m_state, m_archive, m_journalId, m_centralizerId));
}
