// Search of the accounting documents of the journals, current or archived.
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QDocumentSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QDocumentSearchDialog(bool archive, const QString &journalId, const QString &centralizerId,
                          const QString &currentDocumentId, const QString &currentLineId, const QString &title,
                          QWidget *parent = nullptr);
    ~QDocumentSearchDialog() override;

    QString buildQuery();

private Q_SLOTS:
    void setDay();
    void setWeek();
    void setMonth();
    void setYear();

private:
    const bool m_archive;
    const QString m_journalId;
    const QString m_centralizerId;
    const QString m_currentDocumentId;
    const QString m_currentLineId;
    QuorlixSearch::SearchState m_state;
    QuorlixSearch::SearchForm m_form;
};
