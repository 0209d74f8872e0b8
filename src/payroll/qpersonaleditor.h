// The personnel records: the company's employees, the current one's photo
// beside the list, and the commands search, edit (the employee record), add
// (the catalogue's form), delete, delete photo and close.
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QVariantList>

class QAction;
class QPhotoLabel;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QPersonalEditor : public QDialog
{
    Q_OBJECT
public:
    QPersonalEditor(const QString &title, QWidget *parent = nullptr);
    ~QPersonalEditor() override;

    QQuorlixTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    QPhotoLabel *photoLabel() const { return m_photo; }
    // Search, edit, add, delete, delete photo, close.
    QList<QAction *> commandActions() const { return m_actions; }
    QString currentEmployeeId() const { return m_idPersonal; }

    // The ids a delete takes from the view's selection (the selection walk).
    QVariantList selectedIds() const;

Q_SIGNALS:
    void modelIsEmpty(bool empty);
    void showList(const QString &fileName);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();
    void refreshPicture();
    void changePicture();

private Q_SLOTS:
    void searchPersonal();
    void editPersonal();
    void insertPersonal();
    void deletePersonal();
    void deletePersonalImage();

private:
    void takeCurrentId();
    void reload(const QString &sql, int row);
    void emitEmpty();

    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QPhotoLabel *m_photo = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
    QSize m_formSize;
    QString m_idPersonal;
};
