// The period, option and sort order of the Tarvom import. buildQuery() builds
// no statement: it stores the values under the "tarvomsearch/" keys.
#pragma once

#include "qperiodsearchdialog.h"

class QTarvomSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    explicit QTarvomSearchDialog(const QString &title, QWidget *parent = nullptr);
    ~QTarvomSearchDialog() override;

    QString buildQuery();

    // The period fields, for the period slots' callers.
    QDateLineEdit *fromEdit() const { return m_form.from(); }
    QDateLineEdit *toEdit() const { return m_form.to(); }
};
