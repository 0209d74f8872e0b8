// The period of the Hostware import. buildQuery() builds no statement: it stores
// the two dates (yyyy-MM-dd) under hostwaresearch/dela and hostwaresearch/panala,
// where the import reads them.
#pragma once

#include "qperiodsearchdialog.h"

class QHostwareSearchDialog : public QPeriodSearchDialog
{
    Q_OBJECT
public:
    explicit QHostwareSearchDialog(const QString &title, QWidget *parent = nullptr);
    ~QHostwareSearchDialog() override;

    QString buildQuery();
};
