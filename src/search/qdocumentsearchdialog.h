// Search of the accounting documents of the journals, current or archived.
#pragma once

#include "qperiodsearchdialog.h"

// Document search dialog whose query depends on where it was opened: the archive flag and the
// journal and centralizer ids are fixed at construction.
class QDocumentSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    QDocumentSearchDialog(bool archive, const QString &journalId, const QString &centralizerId,
                          const QString &currentDocumentId, const QString &currentLineId, const QString &title,
                          QWidget *parent = nullptr);
    ~QDocumentSearchDialog() override;

    QString buildQuery();

private:
    // Picks the archived or current documents for every query this dialog builds.
    const bool m_archive;
    const QString m_journalId;
    const QString m_centralizerId;
};
