// Filter-and-sort dialog of the article list of the nomenclature editor.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QArticoleSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QArticoleSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
