// Stock-taking: the counted lines of gest_inventory (by barcode) listed,
// searched, added, edited and deleted. Nothing posts or values them.
#pragma once

#include "qretailformdialog.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QVariant>
#include <QVariantList>

class QAction;
class QArticoleLineEdit;
class QGrupeLineEdit;
class QMagaziiLineEdit;
class QNoZeroDoubleLineEdit;
class QQuorlixLineEdit;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

// One count line: store, group, barcode, article (found from the barcode) and
// the counted quantity.
class QInventoryInputDialog : public QStockLineFormDialog
{
    Q_OBJECT
public:
    // The barcode field follows the store remembered from the last close.
    QInventoryInputDialog(const QString &title, QWidget *parent = nullptr);
    // The barcode field follows `store`: for "Magazin" it refuses a barcode
    // already counted there, other than `editedLine`'s own.
    QInventoryInputDialog(const QString &title, QWidget *parent, const QString &store,
                          const QVariant &editedLine = QVariant());

    // Whether the barcode field refuses codes counted already.
    bool countsBarcodes() const { return m_counting; }

public Q_SLOTS:
    void refreshArticol();
    void refreshGrupa();

private:
    void build(const QString &store, const QVariant &editedLine);

    bool m_counting = false;
};

class QInventoryEditor : public QDialog
{
    Q_OBJECT
public:
    QInventoryEditor(const QString &title, QWidget *parent = nullptr);
    ~QInventoryEditor() override;

    QQuorlixSqlModel *listModel() const { return m_model; }
    QQuorlixTableView *listView() const { return m_view; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();

private Q_SLOTS:
    void searchInventory();
    void editInventory();
    void insertInventory();
    void deleteInventory();

private:
    void readSettings();
    void writeSettings();
    bool runQuery();
    QString currentKey() const;
    void reselect(const QString &key);
    void rememberStoreGroup(const QInventoryInputDialog *dialog);

    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QSize m_edSize = QSize(-1, -1);
    QString m_sql;
    QVariantList m_values;
    QList<QQuorlixToolButton *> m_buttons;
};
