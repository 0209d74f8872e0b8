// Search of the supplier (mode 0) or customer (mode 1) invoices.
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QFacturiSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QFacturiSearchDialog(const QString &currentInvoiceId, const QString &currentLineId, int mode, const QString &title,
                         QWidget *parent = nullptr);
    ~QFacturiSearchDialog() override;

    QString buildQuery();

private Q_SLOTS:
    void setDay();
    void setWeek();
    void setMonth();
    void setYear();

private:
    const QString m_currentInvoiceId;
    const QString m_currentLineId;
    const int m_mode;
    QuorlixSearch::SearchState m_state;
    QuorlixSearch::SearchForm m_form;
};
