// The listing-definition editor ("Fisiere pentru listare"): the definitions of
// the three modules on three tabs; code, template file and output file are
// edited in a one-field form, the default flag is toggled in place.
#pragma once

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSvgWidget;
class QTabWidget;

class QListDialogsTab : public QWidget
{
    Q_OBJECT
public:
    QListDialogsTab(const QString &modulePrefix, QWidget *parent = nullptr);
    ~QListDialogsTab() override;
    virtual void buildTab();
    QQuorlixTableView *table() const { return m_table; }
    QQuorlixSqlModel *model() const { return m_model; }
    QAction *editAction() const { return m_editAction; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void editRecord();
    void refresh(int row);
    void tableFocus();

private:
    bool reread(const QString &title);

    QString m_prefix;
    QQuorlixToolButton *m_editButton = nullptr;
    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_table = nullptr;
    QAction *m_editAction = nullptr;
    QSize m_formSize;
    QString m_statement;
};

class QListDialogsTabDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QListDialogsTabDialog(QWidget *parent = nullptr);
    ~QListDialogsTabDialog() override;
    QTabWidget *tabWidget() const { return m_tabs; }
    QListDialogsTab *tab(int index) const { return m_tabList.value(index); }

public Q_SLOTS:
    void changePicture(int index);

private:
    QTabWidget *m_tabs = nullptr;
    QSvgWidget *m_picture = nullptr;
    QList<QListDialogsTab *> m_tabList;
    QStringList m_pictures;
};
