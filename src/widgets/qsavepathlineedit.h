// A folder field: its lookup (F9, a double click) chooses a directory, also
// when the field is read-only.
#pragma once

#include "qquorlixlineedit.h"

class QSavePathLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QSavePathLineEdit(const QString &caption, const QString &text, QWidget *parent = nullptr);
    void doSearch() override;
    QString caption() const { return m_caption; }

private:
    QString m_caption;
};
