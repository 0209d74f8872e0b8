// Filter-and-sort dialog of the stores.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QMagaziiSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QMagaziiSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
