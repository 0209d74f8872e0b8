#include "qquorlixdialog.h"

#include "qquorlixlineedit.h"

namespace QuorlixWidgets {
bool verifyFields(const QList<QPointer<QQuorlixLineEdit>> &fields)
{
    // A copy: a field added during the walk waits for the next one.
    const QList<QPointer<QQuorlixLineEdit>> snapshot = fields;
    for (const QPointer<QQuorlixLineEdit> &field : snapshot) {
        if (field && !field->verify())
            return false;
    }
    return true;
}
} // namespace QuorlixWidgets

QQuorlixDialog::QQuorlixDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    connect(this, &QQuorlixDialog::endVerifyQuorlixInputLines, this, &QDialog::accept);
}

QQuorlixDialog::~QQuorlixDialog() { m_lineEdits.clear(); }

void QQuorlixDialog::addLineEdit(QQuorlixLineEdit *edit) { m_lineEdits.append(edit); }

void QQuorlixDialog::verifyQuorlixInputLines()
{
    if (QuorlixWidgets::verifyFields(m_lineEdits))
        Q_EMIT endVerifyQuorlixInputLines();
}

QQuorlixLoginDialog::QQuorlixLoginDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

QQuorlixLoginDialog::~QQuorlixLoginDialog() { m_lineEdits.clear(); }

void QQuorlixLoginDialog::addLineEdit(QQuorlixLineEdit *edit) { m_lineEdits.append(edit); }

void QQuorlixLoginDialog::verifyQuorlixInputLines()
{
    if (QuorlixWidgets::verifyFields(m_lineEdits))
        Q_EMIT endVerifyQuorlixInputLines();
}
