/*
 * Verifies registered fields in the order they were added. verifyQuorlixInputLines() emits
 * endVerifyQuorlixInputLines() only when every field passes. QQuorlixDialog connects that signal
 * to accept() in its constructor. QQuorlixLoginDialog leaves the signal to its owner.
 */
#include "qquorlixdialog.h"

#include "qquorlixlineedit.h"

namespace QuorlixWidgets {
bool verifyFields(const QList<QPointer<QQuorlixLineEdit>> &fields)
{
    // A copy: a field added during the walk waits for the next one.
    const QList<QPointer<QQuorlixLineEdit>> snapshot = fields;
    // A field already deleted leaves a null QPointer and is skipped, not counted as a refusal.
    for (const QPointer<QQuorlixLineEdit> &field : snapshot) {
        if (field && !field->verify())
            return false;
    }
    return true;
}
} // namespace QuorlixWidgets

QQuorlixVerifyingDialog::QQuorlixVerifyingDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
}

QQuorlixVerifyingDialog::~QQuorlixVerifyingDialog() { m_lineEdits.clear(); }

// The order of addLineEdit() calls is the order of verification, so the first refusing field is
// the one that reports and takes the focus.
void QQuorlixVerifyingDialog::addLineEdit(QQuorlixLineEdit *edit) { m_lineEdits.append(edit); }

void QQuorlixVerifyingDialog::verifyQuorlixInputLines()
{
    if (QuorlixWidgets::verifyFields(m_lineEdits))
        Q_EMIT endVerifyQuorlixInputLines();
}

QQuorlixDialog::QQuorlixDialog(const QString &title, QWidget *parent)
    : QQuorlixVerifyingDialog(title, parent)
{
    // Accepting happens only through this signal, so the dialog closes only after every field
    // passed.
    connect(this, &QQuorlixDialog::endVerifyQuorlixInputLines, this, &QDialog::accept);
}

QQuorlixLoginDialog::QQuorlixLoginDialog(const QString &title, QWidget *parent)
    : QQuorlixVerifyingDialog(title, parent)
{
}
