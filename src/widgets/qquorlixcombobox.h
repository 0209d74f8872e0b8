// A combo box that turns the editor keys into signals (a keyboard-driven selector).
#pragma once

#include <QComboBox>

class QQuorlixComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit QQuorlixComboBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void enterSignal();
    void insertSignal();
    void deleteSignal();
    void f3Signal();
    void backspaceSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
