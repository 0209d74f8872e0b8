// Search of the archived stock documents' rows (the archive editor's rows list).
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

namespace QuorlixSearch {
// The form shared by the archived rows search and its variant; tool tips come
// translated by the dialog that owns the form.
void buildArhivaDetaliiForm(SearchForm &form, const QString &articleTip, const QString &numberTip);
}

class QArhivaDetaliiSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QArhivaDetaliiSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                               const QString &currentDocumentId, const QString &currentRowId, const QString &title,
                               QWidget *parent = nullptr);
    ~QArhivaDetaliiSearchDialog() override;

    QString buildQuery();

private Q_SLOTS:
    void setDay();
    void setWeek();
    void setMonth();
    void setYear();

private:
    const QString m_kindIndex;
    const QString m_documentTypeId;
    const QString m_currentDocumentId;
    const QString m_currentRowId;
    QuorlixSearch::SearchState m_state;
    QuorlixSearch::SearchForm m_form;
};
