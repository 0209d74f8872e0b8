// Filter-and-sort dialog of the article groups.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QGrupeSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QGrupeSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
