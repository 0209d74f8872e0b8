/*
 * Turns key presses and double clicks on the stock line lists into the editors' command signals.
 * The receipts and issues lists share one base class. At each key it reads the company's
 * three-digit add order from QSettings and maps Ins, Ctrl+Ins and Shift+Ins to the first, second
 * and third digit. The two subclasses differ only in the settings key. The nomenclature list
 * either edits or, in pick mode, chooses a row. Keys the views don't handle fall through to
 * QTableView, so navigation keeps working.
 */
#include "qstocktableviews.h"

#include "quorlix_globals.h"

#include <QKeyEvent>
#include <QSettings>

QStockLinesTableView::QStockLinesTableView(const QString &settingsKey, QWidget *parent)
    : QTableView(parent)
    , m_settingsKey(settingsKey)
{
    // A double click goes straight to editSignal, without the row check Enter makes.
    connect(this, &QTableView::doubleClicked, this, &QStockLinesTableView::editSignal);
}

bool QStockLinesTableView::hasRows() const
{
    // False with no model as well as with an empty one, so the row commands do nothing before a
    // model is set.
    return model() && model()->rowCount() > 0;
}

void QStockLinesTableView::emitInsert(int digit)
{
    // Digit 1 is the first add command, 2 the second and 3 the third; any other digit emits
    // nothing.
    switch (digit) {
    case 1: Q_EMIT insertSignal(); break;
    case 2: Q_EMIT insert1Signal(); break;
    case 3: Q_EMIT insert2Signal(); break;
    default: break;
    }
}

void QStockLinesTableView::keyPressEvent(QKeyEvent *event)
{
    // Read at every key (the settings dialog may have changed it) and stored
    // back, so a company that never chose has its "123" written.
    QSettings settings;
    const QString key = g_currentDatabase + m_settingsKey;
    const int order = settings.value(key, 123).toInt();
    settings.setValue(key, order);
    // Only the six orders of 1, 2 and 3 mean something; any other value gives no add command.
    const QString digits = QString::number(order);
    // The order is stored as an int, so 312 passes, while 1123 (four digits), 122 (no 3) or a
    // stored 012 (read back as 12) fail.
    const bool validOrder = digits.size() == 3 && digits.contains(QLatin1Char('1')) && digits.contains(QLatin1Char('2'))
                            && digits.contains(QLatin1Char('3'));

    switch (event->key()) {
    case Qt::Key_V:
        if (hasRows())
            Q_EMIT validateSignal();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (hasRows())
            Q_EMIT editSignal();
        return;
    case Qt::Key_Delete:
        if (hasRows())
            Q_EMIT deleteSignal();
        return;
    case Qt::Key_Insert: {
        if (!validOrder)
            return;
        // With the order 231, Ins reads digit 2 and emits insert1Signal, Ctrl+Ins reads 3
        // (insert2Signal) and Shift+Ins reads 1 (insertSignal); Ctrl wins when both modifiers are
        // held.
        int position = 0;
        if (event->modifiers() & Qt::ControlModifier)
            position = 1;
        else if (event->modifiers() & Qt::ShiftModifier)
            position = 2;
        emitInsert(digits.at(position).digitValue());
        return;
    }
    default:
        QTableView::keyPressEvent(event);
    }
}

QIntrariTableView::QIntrariTableView(QWidget *parent)
    : QStockLinesTableView(QStringLiteral("/inputinsert"), parent)
{
}

QIesiriTableView::QIesiriTableView(QWidget *parent)
    : QStockLinesTableView(QStringLiteral("/outputinsert"), parent)
{
}

QDiverseTableView::QDiverseTableView(bool pickMode, int kind, QWidget *parent)
    : QTableView(parent)
    , m_pickMode(pickMode)
    , m_kind(kind)
{
    connect(this, &QTableView::doubleClicked, this, &QDiverseTableView::editSlot);
}

bool QDiverseTableView::hasRows() const
{
    return model() && model()->rowCount() > 0;
}

// Enter and a double click both end here: an empty list ignores them, pick mode chooses the row
// and edit mode edits it.
void QDiverseTableView::editSlot()
{
    if (!hasRows())
        return;
    if (m_pickMode)
        Q_EMIT quitSignal();
    else
        Q_EMIT editSignal();
}

void QDiverseTableView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Search and insert don't check for rows, so both work on an empty list.
    case Qt::Key_F9:
        Q_EMIT searchSignal();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editSlot();
        return;
    case Qt::Key_Insert:
        Q_EMIT insertSignal();
        return;
    case Qt::Key_Delete:
        if (hasRows())
            Q_EMIT deleteSignal();
        return;
    case Qt::Key_F3:
        // F3 edits only in pick mode, where Enter is taken by the choice.
        if (hasRows() && m_pickMode)
            Q_EMIT editSignal();
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}
