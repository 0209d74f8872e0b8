/*
 * Sizes the editors' buttons: the tool button takes the global icon size once that size is valid,
 * and its hint grows 5 pixels in height.
 */
#include "qquorlixtoolbutton.h"

#include "quorlix_globals.h"

namespace QuorlixWidgets {
QSize grownHint(const QSize &hint, int margin)
{
    // Example: hint (30, 24) with margin 5 gives (30, 29); hint (20, 24) gives (29, 29).
    const int h = hint.height() + margin;
    return QSize(qMax(hint.width(), h), h);
}
} // namespace QuorlixWidgets

QQuorlixToolButton::QQuorlixToolButton(QWidget *parent)
    : QToolButton(parent)
{
    // Before the settings are read the size is invalid: keep Qt's own then.
    if (g_toolButtonSize.isValid())
        setIconSize(g_toolButtonSize);
}

QSize QQuorlixToolButton::sizeHint() const { return QuorlixWidgets::grownHint(QToolButton::sizeHint(), 5); }

void QQuorlixToolButton::setIconSize1(int n) { setIconSize(QSize(n, n)); }

QQuorlixPushButton::QQuorlixPushButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
}

// The hint is just the icon size; the text adds no room.
QSize QQuorlixPushButton::sizeHint() const { return iconSize(); }
