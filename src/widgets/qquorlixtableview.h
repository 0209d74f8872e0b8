// A table view that turns the editor keys into signals, some only when the
// model has rows, so editors connect slots instead of handling keys.
#pragma once

#include <QTableView>

class QQuorlixTableView : public QTableView
{
    Q_OBJECT
public:
    explicit QQuorlixTableView(QWidget *parent = nullptr);

Q_SIGNALS:
    void enterSignal();
    void noemptyEnterSignal();
    void insertSignal();
    void noemptyInsertSignal();
    void controlInsertSignal();
    void noemptyControlInsertSignal();
    void deleteSignal();
    void backspaceSignal();
    void f3Signal();
    void f9Signal();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool hasRows() const;
};
