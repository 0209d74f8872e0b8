// The on-screen keyboard: a verifying dialog with its own input line and keys;
// it remembers its size and caps-lock state.
#pragma once

#include "qquorlixdialog.h"

#include <QList>
#include <QToolButton>

class QLineEdit;

class QQuorlixKeyboardToolButton : public QToolButton
{
    Q_OBJECT
public:
    QQuorlixKeyboardToolButton(const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};

class QQuorlixKeyboard : public QQuorlixDialog
{
    Q_OBJECT
public:
    QQuorlixKeyboard(const QString &text, const QString &title, QWidget *parent = nullptr);
    ~QQuorlixKeyboard() override;

    QString text() const;
    QLineEdit *inputLine() const { return m_input; }
    const QList<QQuorlixKeyboardToolButton *> &keys() const { return m_keys; }
    bool capsLock() const { return m_capsLock; }
    // The length of the field the keyboard types for: the first key past it
    // says the limit in a box, once; the keys then take no clicks until
    // backspace makes room. Nothing typed is cut afterwards.
    void setMaxLength(int length);

Q_SIGNALS:
    void buttonPressedSignal(const QString &text);

private Q_SLOTS:
    void buttonPressed();
    void capsLockClicked();
    void backspaceClicked();
    void updateKeys();

private:
    QLineEdit *m_input = nullptr;
    QList<QQuorlixKeyboardToolButton *> m_keys;
    bool m_capsLock = false;
    bool hasRoom() const;

    int m_maxLength = -1;
    bool m_full = false;      // the keys are out: the line is at its limit
    bool m_limitSaid = false; // the limit was said in a box
};
