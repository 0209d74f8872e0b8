/*
 * Searches archived document rows through the period dialog, keeping its own keys under
 * "arhdetaliisearch" while the period keys are those of the archived documents search. buildQuery
 * builds the rows statement for the given document type, except when the kind is 0 or 1.
 */
#include "qstocpreturisearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"

using namespace QuorlixSearch;

// The current document and row ids are accepted but not used.
QStocPreturiSearchDialog::QStocPreturiSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                                   const QString & /*currentDocumentId*/,
                                                   const QString & /*currentRowId*/, const QString &title,
                                                   QWidget *parent)
    : QPeriodSearchDialog(title, parent, arhivaDetaliiState(QStringLiteral("arhdetaliisearch"))),
      m_kindIndex(kindIndex),
      m_documentTypeId(documentTypeId)
{
    buildArhivaDetaliiForm(m_form, tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC"),
                           tr("Exemple:\n=100\nbetween 100 and 200\n<1000"));
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QStocPreturiSearchDialog::~QStocPreturiSearchDialog() = default;

QString QStocPreturiSearchDialog::buildQuery()
{
    pullState();
    // Receipts and payments have no stock rows: nothing to list, nothing stored.
    const int kind = m_kindIndex.toInt();
    // A kindIndex that is not a number also converts to 0, so it returns the empty text too.
    if (kind == 0 || kind == 1)
        return QString();
    return stored(arhivaDetaliiStatement(QuorlixDb::company(), m_state, m_documentTypeId));
}
