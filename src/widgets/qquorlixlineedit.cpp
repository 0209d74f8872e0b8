/*
 * Base input field for the program's forms. The constructor sets the field font and a
 * case-insensitive completer over g_completerList. verify() passes everything and doSearch() opens
 * the on-screen keyboard; subclasses override both. F9, double click and search() all lead to
 * doSearch(). Leaving the field adds its text to the shared history. refuse() and execCheck() give
 * subclasses one way to report a refusal and to run a check statement.
 */
#include "qquorlixlineedit.h"

#include "qquorlixkeyboard.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QCompleter>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

QQuorlixLineEdit::QQuorlixLineEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setFont(QuorlixWidgets::fieldFont(font()));
    auto *completer = new QCompleter(g_completerList, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
}

bool QQuorlixLineEdit::verify() { return true; }

void QQuorlixLineEdit::doSearch() { keyboard(); }

void QQuorlixLineEdit::search() { doSearch(); }

void QQuorlixLineEdit::appendText(const QString &s) { setText(text() + s); }

void QQuorlixLineEdit::keyboard()
{
    // Built on the stack with this field as parent; it is destroyed when this method returns.
    QQuorlixKeyboard keyboard(text(), tr("Keyboard"), this);
    // QLineEdit's own limit (32767) is no field length.
    if (maxLength() < 32767 && text().size() <= maxLength())
        keyboard.setMaxLength(maxLength());
    // Opens just under the field's bottom edge.
    keyboard.move(mapToGlobal(QPoint(0, height() - 2)));
    if (QuorlixUi::execDialog(&keyboard) == QDialog::Accepted) {
        setText(keyboard.text());
        // setText() clears the modified flag, so it is set again.
        setModified(true); // typed by the user, key by key
    }
}

bool QQuorlixLineEdit::event(QEvent *event)
{
    // F9 is the field's lookup even where the window has an F9 shortcut.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F9) {
        // Accepting the override keeps a window shortcut from taking F9, so the key reaches
        // keyPressEvent() below.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void QQuorlixLineEdit::mouseDoubleClickEvent(QMouseEvent *) { doSearch(); }

void QQuorlixLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Field texts travel into statements between single quotes; the key code
    // alone decides, so Ctrl+' is refused too.
    switch (event->key()) {
    case Qt::Key_Apostrophe:
        // Returning without the base handler drops the character: nothing is inserted.
        QuorlixMessage::critical(this, tr("Eroare"), tr("Caracter nepermis folositi `"));
        return;
    case Qt::Key_Backslash:
        QuorlixMessage::critical(this, tr("Eroare"), tr("Caracter nepermis folositi /"));
        return;
    case Qt::Key_F9:
        doSearch();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void QQuorlixLineEdit::focusOutEvent(QFocusEvent *event)
{
    // A password never enters the history.
    if (echoMode() == QLineEdit::Normal && !g_completerList.contains(text()))
        g_completerList.append(text());
    // Passed on after the history step, so QLineEdit still does its own focus-out handling.
    QLineEdit::focusOutEvent(event);
}

QMenu *QQuorlixLineEdit::createQuorlixContextMenu()
{
    // The action is parented to the menu, so deleting the menu deletes it too.
    QMenu *menu = createStandardContextMenu();
    auto *action = new QAction(tr("Keyboard"), menu);
    connect(action, &QAction::triggered, this, &QQuorlixLineEdit::keyboard);
    menu->addAction(action);
    return menu;
}

void QQuorlixLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createQuorlixContextMenu();
    menu->exec(event->globalPos());
    // exec() blocks until the menu closes, so the menu can be deleted right after.
    delete menu;
}

void QQuorlixLineEdit::refuse(const QString &title, const QString &text, bool showMessage, bool statusTipToo)
{
    if (showMessage) {
        // With showMessage true only the box is shown and the tips stay untouched.
        QuorlixMessage::critical(this, title, text);
    } else {
        setToolTip(text);
        if (statusTipToo)
            setStatusTip(text);
    }
    setFocus(Qt::OtherFocusReason);
}

bool QQuorlixLineEdit::execCheck(QSqlQuery &query, const QString &sql, const QString &title)
{
    // The caller's query is replaced by a fresh one on the company connection. On true its rows
    // can be read by the caller.
    query = QSqlQuery(QuorlixDb::company());
    if (QuorlixDb::exec(query, sql, {text()}))
        return true;
    QuorlixDb::reportError(query.lastError(), this, title);
    setFocus(Qt::OtherFocusReason);
    return false;
}
