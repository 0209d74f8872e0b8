// Tool buttons of the editors' button columns and a push button as large as its icon.
#pragma once

#include <QPushButton>
#include <QToolButton>

namespace QuorlixWidgets {
// A hint (w, h) grown by `margin` in height and never narrower than high.
QSize grownHint(const QSize &hint, int margin);
}

class QQuorlixToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit QQuorlixToolButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

public Q_SLOTS:
    void setIconSize1(int n);
};

class QQuorlixPushButton : public QPushButton
{
    Q_OBJECT
public:
    QQuorlixPushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    QSize sizeHint() const override;
};
