// Configuration of the DBF editor: the structure of the open file and the
// colours of the DBF field types (in force at once in every DBF table).
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTabWidget>

class QFieldColorLabel;
class QSqlQueryModel;
class QSvgWidget;
class QTableView;

// Adds nothing to QTabWidget but a distinct type.
class QDbfTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit QDbfTabWidget(QWidget *parent = nullptr);
};

// The base constructor never calls buildTab, so each subclass calls it from its own constructor,
// where the override is reached.
class QDbfBaseTab : public QWidget
{
    Q_OBJECT
public:
    explicit QDbfBaseTab(QWidget *parent = nullptr);
    virtual void buildTab() {}
    // Called for every page from the dialog's destructor.
    virtual void saveTab() {}
};

class QDbfStructureTab : public QDbfBaseTab
{
    Q_OBJECT
public:
    QDbfStructureTab(const QString &structureTable, QWidget *parent = nullptr);
    void buildTab() override;
    // Null until buildTab has run.
    QTableView *tableView() const { return view; }

private:
    QString structureTable;
    QSqlQueryModel *model = nullptr;
    QTableView *view = nullptr;
};

class QDbfFieldColorsTab : public QDbfBaseTab
{
    Q_OBJECT
public:
    explicit QDbfFieldColorsTab(QWidget *parent = nullptr);
    void buildTab() override;
    // Returns a copy of the list, in colour-row order.
    QList<QFieldColorLabel *> colorLabels() const { return labels; }

public Q_SLOTS:
    void charFieldColor();
    void currencyFieldColor();
    void numericFieldColor();
    void dateFieldColor();
    void timeFieldColor();
    void doubleFieldColor();
    void intFieldColor();
    void logicalFieldColor();
    void memoFieldColor();
    void memo4FieldColor();
    void generalFieldColor();

private:
    void changeColor(int row);
    void setLabelText(int row);
    QList<QFieldColorLabel *> labels;
};

class QDbfTabDialog : public QDialog
{
    Q_OBJECT
public:
    QDbfTabDialog(const QString &structureTable, QWidget *parent = nullptr);
    ~QDbfTabDialog() override;

    QDbfTabWidget *tabWidget() const { return tabs; }
    QString pictureName() const { return currentPicture; }

public Q_SLOTS:
    void changePicture(int i);

private:
    QDbfTabWidget *tabs = nullptr;
    QSvgWidget *picture = nullptr;
    // Kept in tab order, alongside pictures.
    QList<QDbfBaseTab *> pages;
    QStringList pictures;
    QString currentPicture;
};
