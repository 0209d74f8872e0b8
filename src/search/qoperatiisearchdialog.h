// Search of the accounting entry lines of the journals, current or archived.
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QOperatiiSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QOperatiiSearchDialog(bool archive, const QString &journalId, const QString &centralizerId,
                          const QString &currentDocumentId, const QString &currentLineId, const QString &title,
                          QWidget *parent = nullptr);
    ~QOperatiiSearchDialog() override;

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
