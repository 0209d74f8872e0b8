// Filter-and-sort dialog of the stock-taking count rows.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QInventorySearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QInventorySearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
