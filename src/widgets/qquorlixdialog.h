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

class QQuorlixDialog : public QDialog
{
    Q_OBJECT
public:
    QQuorlixDialog(const QString &title, QWidget *parent = nullptr);
    ~QQuorlixDialog() override;

    void addLineEdit(QQuorlixLineEdit *edit);

Q_SIGNALS:
    void endVerifyQuorlixInputLines();

public Q_SLOTS:
    void verifyQuorlixInputLines();

private:
    QList<QPointer<QQuorlixLineEdit>> m_lineEdits;
};

class QQuorlixLoginDialog : public QDialog
{
    Q_OBJECT
public:
    QQuorlixLoginDialog(const QString &title, QWidget *parent = nullptr);
    ~QQuorlixLoginDialog() override;

    void addLineEdit(QQuorlixLineEdit *edit);

Q_SIGNALS:
    void endVerifyQuorlixInputLines();

public Q_SLOTS:
    void verifyQuorlixInputLines();

private:
    QList<QPointer<QQuorlixLineEdit>> m_lineEdits;
};
