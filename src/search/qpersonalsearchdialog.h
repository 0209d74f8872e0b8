// Filter-and-sort dialog of the employees; its values belong to the current company.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QPersonalSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QPersonalSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    const QString m_database; // the company whose keys were read
    QFilterSearch::SearchState m_state;
};
