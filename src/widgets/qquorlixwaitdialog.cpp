/*
 * Builds the wait dialog's only content, a tool button with the wait icon, sized to the global
 * push-button icon size once that size is valid.
 */
#include "qquorlixwaitdialog.h"

#include "quorlix_globals.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

QQuorlixWaitDialog::QQuorlixWaitDialog(QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *button = new QToolButton(this);
    button->setIcon(QIcon(g_iconWait));
    if (g_pushButtonIconSize.isValid())
        button->setIconSize(g_pushButtonIconSize);
    layout->addWidget(button, 0);
}
