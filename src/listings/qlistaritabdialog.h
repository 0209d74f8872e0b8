// The listing chooser of the main window's "&Listari ...": the accounting and
// stock listing definitions on two tabs; the row picked last is remembered
// per user and tab.
#pragma once

#include <QDialog>
#include <QMap>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QSvgWidget;
class QTabWidget;

class QListariTab : public QWidget
{
    Q_OBJECT
public:
    QListariTab(const QString &modulePrefix, QWidget *parent = nullptr);
    virtual void buildTab();
    // The id of the current row as text (empty when no row is current); stores the row.
    QString getId();
    QListWidget *list() const { return m_list; }

Q_SIGNALS:
    void idSelected();

public Q_SLOTS:
    void listFocus();

private:
    QString m_prefix;
    int m_chosenId = 0;
    QListWidget *m_list = nullptr;
    QMap<int, int> m_rows;
};

class QListariTabDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QListariTabDialog(QWidget *parent = nullptr);
    ~QListariTabDialog() override;
    int currentTab() const;
    QString getId();
    QTabWidget *tabWidget() const { return m_tabs; }
    QListariTab *tab(int index) const { return m_tabList.value(index); }

public Q_SLOTS:
    void changePicture(int index);

private:
    QTabWidget *m_tabs = nullptr;
    QSvgWidget *m_picture = nullptr;
    QList<QListariTab *> m_tabList;
    QStringList m_pictures;
};

// What the main window's "&Listari ..." does: the chooser, then the chosen
// listing; returns the report file to show, or empty when there is none.
namespace QuorlixListari {
QString runChosenListing();
}
