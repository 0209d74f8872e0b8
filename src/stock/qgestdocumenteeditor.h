// The stock document types: listed, and each put into or out of use.
#pragma once

#include <QDialog>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QGestDocumenteEditor : public QDialog
{
    Q_OBJECT
public:
    QGestDocumenteEditor(const QString &title, QWidget *parent = nullptr);
    ~QGestDocumenteEditor() override;

    QQuorlixSqlModel *listModel() const { return m_model; }
    QQuorlixTableView *listView() const { return m_view; }
    QAction *useAction() const { return m_useAct; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();
    // Flips "in use" of every selected type.
    void useDocumente();

private:
    void runList();
    void readSettings();
    void writeSettings();

    QSize m_edSize = QSize(-1, -1);
    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QAction *m_useAct = nullptr;
    QList<QQuorlixToolButton *> m_buttons;
};
