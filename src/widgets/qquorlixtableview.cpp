/*
 * Maps editor keys to signals. Return/Enter, Insert and Ctrl+Insert always emit their plain signal
 * and then, only when the model has rows, their noempty twin; Delete and F3 fire only with rows;
 * Backspace and F9 fire always. Each handled key is accepted, and every other key goes to
 * QTableView's own handling, so navigation keeps working.
 */
#include "qquorlixtableview.h"

#include <QKeyEvent>

QQuorlixTableView::QQuorlixTableView(QWidget *parent)
    : QTableView(parent)
{
}

// False both without a model and with zero rows at the root.
bool QQuorlixTableView::hasRows() const { return model() && model()->rowCount(QModelIndex()) != 0; }

void QQuorlixTableView::keyPressEvent(QKeyEvent *event)
{
    // The row count is read after the first signal: its slot may fill or empty the model.
    switch (event->key()) {
    case Qt::Key_Backspace:
        Q_EMIT backspaceSignal();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT enterSignal();
        if (hasRows())
            Q_EMIT noemptyEnterSignal();
        break;
    case Qt::Key_Insert:
        if (event->modifiers() & Qt::ControlModifier) {
            Q_EMIT controlInsertSignal();
            if (hasRows())
                Q_EMIT noemptyControlInsertSignal();
        } else {
            Q_EMIT insertSignal();
            if (hasRows())
                Q_EMIT noemptyInsertSignal();
        }
        break;
    case Qt::Key_Delete:
        if (hasRows())
            Q_EMIT deleteSignal();
        break;
    case Qt::Key_F3:
        if (hasRows())
            Q_EMIT f3Signal();
        break;
    case Qt::Key_F9:
        Q_EMIT f9Signal();
        break;
    default:
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}
