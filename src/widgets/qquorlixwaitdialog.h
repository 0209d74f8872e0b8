// The wait indicator of long operations: the caller makes it a frameless dialog,
// shows it and keeps it painted with processEvents(ExcludeUserInputEvents).
#pragma once

#include <QDialog>

class QQuorlixWaitDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QQuorlixWaitDialog(QWidget *parent = nullptr);
};
