/*
 * Lays out the journal document search: the period group, the explanation and document-number
 * filters, a scope choice and a sort choice. buildQuery() pulls the widgets into the shared period
 * state and hands that state to documentStatement(). The statement also gets the company
 * connection, the archive flag and the journal and centralizer ids.
 */
#include "qdocumentsearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_period_statements.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

// The current document and line ids are accepted for the callers' sake but not used.
QDocumentSearchDialog::QDocumentSearchDialog(bool archive, const QString &journalId, const QString &centralizerId,
                                             const QString & /*currentDocumentId*/, const QString & /*currentLineId*/,
                                             const QString &title, QWidget *parent)
    : QPeriodSearchDialog(title, parent, documentState(g_currentDatabase)),
      m_archive(archive),
      m_journalId(journalId),
      m_centralizerId(centralizerId)
{
    m_form.addPeriodGroup();
    // Both text fields share row 0 of the filter grid, with labels in columns 0 and 2 beside them,
    // and their keys are the ones documentStatement reads.
    m_form.place(new QQuorlixLineEdit(QString()), 0, 1, QT_TRANSLATE_NOOP("Dialog", "&Explicatii"),
                 QStringLiteral("explic"), tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B"));
    m_form.place(new QQuorlixLineEdit(QString()), 0, 3, QT_TRANSLATE_NOOP("Dialog", "&Document"),
                 QStringLiteral("nrdoc"), tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC"));
    // The keys "jurn", "centr" and "allop" limit the search to m_journalId, to m_centralizerId, or
    // to neither.
    m_form.radioGroup(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Numai in jurnalul curent"), QStringLiteral("jurn")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numai in centralizatorul curent"), QStringLiteral("centr")},
                       {QT_TRANSLATE_NOOP("Dialog", "Toate"), QStringLiteral("allop")}});
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Explicatii"), QStringLiteral("sortexplic")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numar document"), QStringLiteral("sortnumardoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Data operatie"), QStringLiteral("sortdataop")},
                       {QT_TRANSLATE_NOOP("Dialog", "Centralizator"), QStringLiteral("sortcentr")},
                       {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    m_form.addSearchButton();
    // The captions come translated in this dialog's context and label the period shortcuts and the
    // error message.
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QDocumentSearchDialog::~QDocumentSearchDialog() = default;

QString QDocumentSearchDialog::buildQuery()
{
    // The widgets are copied into m_state first, so the statement sees what is on screen and not
    // the values from the last search.
    pullState();
    return stored(documentStatement(QuorlixDb::company(), m_state, m_archive, m_journalId, m_centralizerId));
}
