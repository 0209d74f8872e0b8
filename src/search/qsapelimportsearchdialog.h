// The file and grouping of the cash-register sales import. It builds no SQL:
// the import reads the stored choices back from the settings store.
#pragma once

#include "qfiltersearchform.h"
#include "qquorlixdialog.h"

class QNoEmptyLineEdit;

class QSapelImportSearchDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QSapelImportSearchDialog(const QString &title, QWidget *parent = nullptr);
    // Stores the file name and grouping; returns an empty text.
    QString buildQuery();

public Q_SLOTS:
    // Lets the user choose the sales file, starting in the last folder used.
    void setFileName();

private:
    QFilterSearch::SearchState m_state;
    QNoEmptyLineEdit *m_fileName = nullptr;
};
