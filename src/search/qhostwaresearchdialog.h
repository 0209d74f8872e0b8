// The period of the Hostware import. buildQuery() builds no statement: it stores
// the two dates (yyyy-MM-dd) under hostwaresearch/dela and hostwaresearch/panala,
// where the import reads them.
#pragma once

#include "qquorlixdialog.h"
#include "quorlix_search_form.h"

class QHostwareSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    explicit QHostwareSearchDialog(const QString &title, QWidget *parent = nullptr);
    ~QHostwareSearchDialog() override;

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
