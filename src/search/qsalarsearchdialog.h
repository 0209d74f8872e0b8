// Search of the salary records (the payroll editor's list).
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QSalarSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    explicit QSalarSearchDialog(const QString &title, QWidget *parent = nullptr);
    ~QSalarSearchDialog() override;

    QString buildQuery();

private Q_SLOTS:
    void setDay();
    void setWeek();
    void setMonth();
    void setYear();

private:
    QuorlixSearch::SearchState m_state;
    QuorlixSearch::SearchForm m_form;
};
