/*
 * Turns Backspace, Return/Enter, Insert, Delete and F3 into signals for the owner and consumes
 * those keys. Every other key keeps the combo box's own handling.
 */
#include "qquorlixcombobox.h"

#include <QKeyEvent>

QQuorlixComboBox::QQuorlixComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void QQuorlixComboBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        Q_EMIT backspaceSignal();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT enterSignal();
        break;
    case Qt::Key_Insert:
        Q_EMIT insertSignal();
        break;
    case Qt::Key_Delete:
        // Delete and F3 need at least one item. On an empty box they are still consumed but emit
        // nothing.
        if (count() != 0)
            Q_EMIT deleteSignal();
        break;
    case Qt::Key_F3:
        if (count() != 0)
            Q_EMIT f3Signal();
        break;
    default:
        QComboBox::keyPressEvent(event);
        // Returns early so the base handler decides about acceptance itself.
        return;
    }
    event->accept();
}
