// The verifying dialogs: OK walks the listed fields in order and stops at the
// first that refuses. QQuorlixDialog then accepts itself; QQuorlixLoginDialog
// only signals, so the login can try its connection first.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QQuorlixLineEdit;

namespace QuorlixWidgets {
// Calls verify() on each field in order; false at the first refusal.
bool verifyFields(const QList<QPointer<QQuorlixLineEdit>> &fields);
}

// The fields listed for verification and the walk over them; the signal tells
// that every field passed.
class QQuorlixVerifyingDialog : public QDialog
{
    Q_OBJECT
public:
    ~QQuorlixVerifyingDialog() override;

    void addLineEdit(QQuorlixLineEdit *edit);

Q_SIGNALS:
    void endVerifyQuorlixInputLines();

public Q_SLOTS:
    void verifyQuorlixInputLines();

protected:
    QQuorlixVerifyingDialog(const QString &title, QWidget *parent);

private:
    QList<QPointer<QQuorlixLineEdit>> m_lineEdits;
};

class QQuorlixDialog : public QQuorlixVerifyingDialog
{
    Q_OBJECT
public:
    QQuorlixDialog(const QString &title, QWidget *parent = nullptr);
};

class QQuorlixLoginDialog : public QQuorlixVerifyingDialog
{
    Q_OBJECT
public:
    QQuorlixLoginDialog(const QString &title, QWidget *parent = nullptr);
};
