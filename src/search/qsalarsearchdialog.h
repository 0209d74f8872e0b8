// Search of the salary records (the payroll editor's list).
#pragma once

#include "qperiodsearchdialog.h"

class QSalarSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    explicit QSalarSearchDialog(const QString &title, QWidget *parent = nullptr);
    ~QSalarSearchDialog() override;

    QString buildQuery();
};
