// Filter-and-sort dialog of the chart of accounts; the editor also reads the
// typed account prefix back.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QAccountSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QAccountSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the form's values and returns the list's SELECT.
    QString buildQuery();
    // The text of the "Contul incepe cu" field as it stands.
    QString getAccount() const;

private:
    QFilterSearch::SearchState m_state;
    QList<QQuorlixLineEdit *> m_edits;
};
