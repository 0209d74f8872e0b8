// The journal archive: archived documents and their operations, shown the way
// the journals editor shows the current ones, searched and printed, never written.
#pragma once

#include "qjournalframe.h"

class QArhivaJurnalEditor : public QJournalFrame
{
    Q_OBJECT
public:
    QArhivaJurnalEditor(const QString &title, QWidget *parent = nullptr);
    ~QArhivaJurnalEditor() override;

    // Writes what this window owns of the shared settings (as its end does).
    void saveSettings();

private:
    void buildActions();
};
