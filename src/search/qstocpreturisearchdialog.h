// The archived rows search under settings keys of its own; it lists rows of
// receipts ("Intrari") and issues ("Iesiri") only. No editor opens it yet.
#pragma once

#include "qarhivadetaliisearchdialog.h"

class QStocPreturiSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    QStocPreturiSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                             const QString &currentDocumentId, const QString &currentRowId, const QString &title,
                             QWidget *parent = nullptr);
    ~QStocPreturiSearchDialog() override;

    QString buildQuery();

private:
    const QString m_kindIndex;
    const QString m_documentTypeId;
};
