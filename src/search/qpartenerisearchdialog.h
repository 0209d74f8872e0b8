// Filter-and-sort dialog of the partners: two fields a row, the sorts in three columns.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QParteneriSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QParteneriSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    QFilterSearch::SearchState m_state;
};
