// Search of the accounting entry lines of the journals, current or archived.
#pragma once

#include "qperiodsearchdialog.h"

class QOperatiiSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    QOperatiiSearchDialog(bool archive, const QString &journalId, const QString &centralizerId,
                          const QString &currentDocumentId, const QString &currentLineId, const QString &title,
                          QWidget *parent = nullptr);
    ~QOperatiiSearchDialog() override;

    QString buildQuery();

private:
    const bool m_archive;
    const QString m_journalId;
    const QString m_centralizerId;
};
