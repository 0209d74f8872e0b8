// A fixed asset's classification code: a code of quorlix.mifix_catalog that
// carries a useful-life range (headings without one are refused and hidden);
// its lookup lists the catalogue rows whose name or code matches the text.
#pragma once

#include "qquorlixlineedit.h"

class QMifixCodClasificareLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QMifixCodClasificareLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);

    // Refuses an empty text, a code without a range and a check that could
    // not be made (box or, without messages, tool tip; focus back).
    bool verify() override;
    void doSearch() override;

    bool showMessage() const { return m_showMessage; }

private:
    bool m_showMessage;
};

// The same field without the check.
class QNoVerifyMifixCodClasificareLineEdit : public QMifixCodClasificareLineEdit
{
    Q_OBJECT
public:
    QNoVerifyMifixCodClasificareLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);

    bool verify() override { return true; }
};
