/*
 * Search dialog over archived stock documents. It builds a period group, the partner, document and
 * auxiliary number fields, a check to show cancelled documents, a scope group and the partner and
 * document sorts, then connects the period buttons. buildQuery pulls the form into m_state and
 * hands it, with the kind index and the document type, to arhivaDocumenteStatement, whose result
 * goes through stored. Unlike the rows search, the kind index changes the statement here; the
 * current document and row are still ignored.
 */
#include "qarhivadocumentesearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

namespace QuorlixSearch {
// Returns the partner edit to the caller. The document and auxiliary number fields share numberTip
// and are plain edits without lookup.
QQuorlixLineEdit *addPartnerDocumentFields(SearchForm &form, const QString &partnerTip, const QString &numberTip)
{
    auto *partner = form.place(new QNoVerifyPartenerLineEdit(QString()), 0, 1,
                               QT_TRANSLATE_NOOP("Dialog", "&Partener"), QStringLiteral("partener"), partnerTip);
    form.place(new QQuorlixLineEdit(QString()), 0, 3, QT_TRANSLATE_NOOP("Dialog", "&Document"),
               QStringLiteral("nrdoc"), numberTip);
    form.place(new QQuorlixLineEdit(QString()), 1, 1, QT_TRANSLATE_NOOP("Dialog", "Doc.&aux"),
               QStringLiteral("nrdocaux"), numberTip);
    return partner;
}

void addPartnerDocumentSorts(SearchForm &form)
{
    form.radioGroup(form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                    {{QT_TRANSLATE_NOOP("Dialog", "Partener"), QStringLiteral("sortpartener")},
                     {QT_TRANSLATE_NOOP("Dialog", "Numar document"), QStringLiteral("sortnumardoc")},
                     {QT_TRANSLATE_NOOP("Dialog", "Numar doc.aux"), QStringLiteral("sortnumardocaux")},
                     {QT_TRANSLATE_NOOP("Dialog", "Data operatie"), QStringLiteral("sortdataop")},
                     {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
}
} // namespace QuorlixSearch

QArhivaDocumenteSearchDialog::QArhivaDocumenteSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                                           const QString & /*currentDocumentId*/,
                                                           const QString & /*currentRowId*/, const QString &title,
                                                           QWidget *parent)
    : QPeriodSearchDialog(title, parent, arhivaDocumenteState()),
      m_kindIndex(kindIndex),
      m_documentTypeId(documentTypeId)
{
    m_form.addPeriodGroup();
    const QString numberTip = tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");
    addPartnerDocumentFields(m_form, tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B"), numberTip);
    QGridLayout *grid = m_form.filterGrid();
    // The "Afisare anulate" check is stored under the "scadenta" key. It sits in row 1 of the
    // filter grid, spanning four columns from column 3, beside "Doc.aux" at column 1.
    QCheckBox *cancelled = m_form.check(grid->parentWidget(), tr("Afisare anulate"), QStringLiteral("scadenta"));
    grid->addWidget(cancelled, 1, 3, 1, 4, Qt::AlignHCenter);

    // The scope choices are kept as "tipdoc", "feldoc" or "alldoc"; the statement gets them
    // through m_state.
    m_form.radioGroup(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Numai tip document curent"), QStringLiteral("tipdoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numai fel document curent"), QStringLiteral("feldoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Toate"), QStringLiteral("alldoc")}});
    addPartnerDocumentSorts(m_form);
    m_form.addSearchButton();
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QArhivaDocumenteSearchDialog::~QArhivaDocumenteSearchDialog() = default;

QString QArhivaDocumenteSearchDialog::buildQuery()
{
    // The form's current values must be in m_state before the statement is built from it.
    pullState();
    return stored(arhivaDocumenteStatement(QuorlixDb::company(), m_state, m_kindIndex, m_documentTypeId));
}
