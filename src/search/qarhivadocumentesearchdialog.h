// Search of the archived stock documents (the archive editor's document list).
#pragma once

#include "qperiodsearchdialog.h"

class QQuorlixLineEdit;

namespace QuorlixSearch {
// The archived documents' and the invoices' filters: partner, document and
// auxiliary document in the "Filtre" grid, and their "Sortare dupa" group; tool
// tips come translated by the dialog. Returns the partner field.
QQuorlixLineEdit *addPartnerDocumentFields(SearchForm &form, const QString &partnerTip, const QString &numberTip);
void addPartnerDocumentSorts(SearchForm &form);
} // namespace QuorlixSearch

class QArhivaDocumenteSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    QArhivaDocumenteSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                 const QString &currentDocumentId, const QString &currentRowId, const QString &title,
                                 QWidget *parent = nullptr);
    ~QArhivaDocumenteSearchDialog() override;

    QString buildQuery();

private:
    const QString m_kindIndex;
    const QString m_documentTypeId;
};
