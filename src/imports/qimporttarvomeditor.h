// The Tarvom import window: the Hostware import's shape over the same staging
// tables. It reads nothing, so its views stay empty and its posting action
// disabled.
#pragma once

#include "qimportwindow.h"

class QImportTarvomEditor : public QImportWindow
{
    Q_OBJECT
public:
    QImportTarvomEditor(const QString &title, QWidget *parent = nullptr);
    ~QImportTarvomEditor() override;

    static QList<Columns> columns();

private Q_SLOTS:
    void searchTarvom();
    void setTarvomConnection();
    void validateTarvom();
    // Nothing runs it.
    void deleteTarvom();
};
