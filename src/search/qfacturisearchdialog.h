// Search of the supplier (mode 0) or customer (mode 1) invoices.
#pragma once

#include "qperiodsearchdialog.h"

class QFacturiSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    QFacturiSearchDialog(const QString &currentInvoiceId, const QString &currentLineId, int mode, const QString &title,
                         QWidget *parent = nullptr);
    ~QFacturiSearchDialog() override;

    QString buildQuery();

private:
    const int m_mode;
};
