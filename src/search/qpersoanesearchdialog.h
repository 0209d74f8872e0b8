// Filter-and-sort dialog of the persons.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QPersoaneSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QPersoaneSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
