// Search of the archived stock documents' rows (the archive editor's rows list).
#pragma once

#include "qperiodsearchdialog.h"

namespace QuorlixSearch {
// The form shared by the archived rows search and its variant; tool tips come
// translated by the dialog that owns the form.
void buildArhivaDetaliiForm(SearchForm &form, const QString &articleTip, const QString &numberTip);
}

class QArhivaDetaliiSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    QArhivaDetaliiSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                               const QString &currentDocumentId, const QString &currentRowId, const QString &title,
                               QWidget *parent = nullptr);
    ~QArhivaDetaliiSearchDialog() override;

    QString buildQuery();

private:
    const QString m_documentTypeId;
};
