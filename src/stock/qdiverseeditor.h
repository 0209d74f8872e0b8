// The nomenclature editor: stores, groups, articles, partners, persons and
// salary groups listed, searched, added, edited, deleted and picked. One
// instance serves one kind; in edit mode it lives in the main window's
// workspace, in pick mode a lookup field runs it modally and reads getId().
#pragma once

#include <QDialog>
#include <QSize>
#include <QVariantList>

class QAction;
class QDiverseTableView;
class QQuorlixSqlModel;
class QQuorlixToolButton;

class QDiverseEditor : public QDialog
{
    Q_OBJECT
public:
    QDiverseEditor(const QString &text, bool pickMode, int kind, const QString &title, QWidget *parent = nullptr);
    ~QDiverseEditor() override;

    int kind() const { return m_kind; }
    bool pickMode() const { return m_pickMode; }
    QString dataTable() const { return m_dataTable; }
    QSize formSize() const { return m_formSize; }
    QQuorlixSqlModel *listModel() const { return m_model; }
    QDiverseTableView *listView() const { return m_view; }
    QAction *searchAction() const { return m_searchAct; }
    QAction *editAction() const { return m_editAct; }
    QAction *insertAction() const { return m_insertAct; }
    QAction *deleteAction() const { return m_deleteAct; }
    QAction *importAction() const { return m_importAct; }
    QAction *closeAction() const { return m_closeAct; }

    // Registers the pick lists of the stock lookup fields (nomenclature and
    // barcode editors) with the widget kit.
    static void registerPicker();

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    QString getId();
    void setToolButtonIconSize(int size);
    void viewFocus();

    // The commands, public so that tests drive them without keys.
    void searchDiverse();
    void editDiverse();
    void insertDiverse();
    void deleteDiverse();
    void importDiverse();

private:
    void fieldsDialog(bool insert);
    void setHeaders();
    void emitEmpty();
    // Runs the list statement (values bound) on the model; "Eroare" and an
    // empty list without columns when it fails.
    bool runList(const QString &sql, const QVariantList &values, bool wait = false);
    bool rerunList() { return runList(m_listSql, m_listValues); }
    int rowOfId(const QVariant &id);
    void runSearch(QDialog *dialog);
    bool referencesAllowDeletion(const QString &id);
    void readSettings();
    void writeSettings();

    int m_kind;
    bool m_pickMode;
    QString m_filter;
    QString m_dataTable;
    QString m_idColumn;
    QString m_dialogsTable;
    QString m_fieldsTable;
    QSize m_formSize;
    QString m_listSql;
    QVariantList m_listValues;
    QString m_deleteId;

    QQuorlixSqlModel *m_model = nullptr;
    QDiverseTableView *m_view = nullptr;
    QAction *m_searchAct = nullptr;
    QAction *m_editAct = nullptr;
    QAction *m_insertAct = nullptr;
    QAction *m_deleteAct = nullptr;
    QAction *m_importAct = nullptr;
    QAction *m_closeAct = nullptr;
    QList<QQuorlixToolButton *> m_buttons;
};
