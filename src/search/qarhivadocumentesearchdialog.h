// Search of the archived stock documents (the archive editor's document list).
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QArhivaDocumenteSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QArhivaDocumenteSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                 const QString &currentDocumentId, const QString &currentRowId, const QString &title,
                                 QWidget *parent = nullptr);
    ~QArhivaDocumenteSearchDialog() override;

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
