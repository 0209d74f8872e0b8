// Filter-and-sort dialog of the salary groups.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QSalarGrupaSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QSalarGrupaSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
