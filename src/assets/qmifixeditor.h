// The fixed-asset register: the company's assets with the commands search,
// edit (the asset's record), add (with its depreciation schedule), delete
// (with its schedule) and the posting of the working month's depreciation.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QVariantList>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QMifixEditor : public QDialog
{
    Q_OBJECT
public:
    QMifixEditor(const QString &title, QWidget *parent = nullptr);
    ~QMifixEditor() override;

    QQuorlixTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    // The eight commands in order: search, edit, add, delete, calculation,
    // listings, posting, close.
    QList<QAction *> commandActions() const { return m_actions; }
    QList<QQuorlixToolButton *> toolButtons() const { return m_buttons; }
    QSize formSize() const { return m_edSize; }
    QString currentId() const { return m_idMifix; }

    // The ids a delete takes from the view's selection (the selection walk).
    QVariantList selectedIds() const;

Q_SIGNALS:
    void showList(const QString &fileName);
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();

private Q_SLOTS:
    void searchMifix();
    void editMifix();
    void insertMifix();
    void deleteMifix();
    void calcMifix();
    void reCalcAmort();
    void validMifix();
    void listMifix();

private:
    void reload(const QString &sql, int row);
    void emitEmpty();

    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QSize m_edSize;
    QString m_idMifix;
};
