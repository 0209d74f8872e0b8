// Filter-and-sort dialog of the barcode list; its sort choice is the articles search's.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QCodBareSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QCodBareSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
