// Filter-and-sort dialog of the stock view's article list; its values belong
// to the current company.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QStocArticoleSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    // The owner's query and condition are kept but not used.
    QStocArticoleSearchDialog(const QString &ownerQuery, const QString &ownerCondition, const QString &title,
                              QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();

private:
    const QString m_ownerQuery;
    const QString m_ownerCondition;
    const QString m_database;
    QFilterSearch::SearchState m_state;
};
