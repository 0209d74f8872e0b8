// The salary record dialog (timesheet, then the catalogue's pages of the
// record) and the payroll calculation settings (values and public holidays).
#pragma once

#include "qrecordtabs.h"

#include <QDate>
#include <QStringList>

class QAction;
class QKeyEvent;
class QLabel;
class QQuorlixSqlModel;
class QTableView;

// The month's timesheet of one salary record: one field per day, filled in
// one click by the five fill buttons, stored into the day columns on OK.
class QPontajTab : public QSalarBaseTab
{
    Q_OBJECT
public:
    QPontajTab(const QString &recordId, const QString &dialogId, QWidget *parent = nullptr);

    void buildTab() override;
    bool saveTab() override;
    void setLineEditsText() override;

    QDate shownMonth() const { return m_month; }
    const QList<QQuorlixLineEdit *> &dayFields() const { return m_days; }

private Q_SLOTS:
    void lucrat();
    void concediu();
    void boala();
    void invoit();
    void nemotivat();

private:
    void fillWith(const QString &code);
    QDate readMonth();

    QDate m_month;
    QString m_code;
    QList<QQuorlixLineEdit *> m_days;
};

// A catalogue page of the salary record (dialogs 1 to 3).
class QSalarTab : public QSalarBaseTab
{
    Q_OBJECT
public:
    QSalarTab(const QString &recordId, const QString &dialogId, QWidget *parent = nullptr);

    void buildTab() override;
    bool checkPage() override;
    bool saveTab() override;
    void setLineEditsText() override {}
};

class QSalarTabDialog : public QSettingsTabDialog
{
    Q_OBJECT
public:
    QSalarTabDialog(const QString &idSalar, QWidget *parent = nullptr);

    QString idSalar() const { return m_idSalar; }

    // At OK, asked by the first catalogue page: a record of a computed month
    // that the calculation no longer takes, its gross or advance changed (or
    // marked by an earlier release), is saved only when the user keeps that
    // month's figures; it is then left unmarked. False keeps the dialog open.
    bool confirmComputedMonth(const QSalarTab *page);
    // Whether this OK keeps the computed figures of such a month.
    bool keepsComputedFigures() const { return m_keepFigures; }
    bool isFirstRecordPage(const QSalarTab *page) const;

public Q_SLOTS:
    // Replaces the employee's photo from a picture file (written at once).
    void changePicture();

private:
    QString m_idSalar;
    QVariant m_idPersonal;
    bool m_keepFigures = false;
};

// One table of the calculation settings: the list and its edit, add and
// delete commands, each written at once.
class QSalarValoriListTab : public QSalarValoriBaseTab
{
    Q_OBJECT
public:
    struct Shape {
        QString table;         // salar_valori
        QString key;           // id_valoare
        QString dialogs;       // salar_valori_dialogs
        QString fields;        // salar_valori_fields
        QStringList headers;   // from column 0
        bool dates = false;    // column 1 a date (the holidays)
        QString insertTitle;
        QString editTitle;
        QString sizeKey;
        QString deleteTitle;
    };
    QSalarValoriListTab(const Shape &shape, QWidget *parent = nullptr);

    void buildTab() override;
    QTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void changeItem();
    void insertItem();
    void removeItem();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fieldsDialog(bool insert);
    void reload(int row);

    Shape m_shape;
    QString m_statement;
    QQuorlixSqlModel *m_model = nullptr;
    QTableView *m_view = nullptr;
};

class QSalarValoriTab : public QSalarValoriListTab
{
    Q_OBJECT
public:
    explicit QSalarValoriTab(QWidget *parent = nullptr);
};

class QSalarSarbatoriTab : public QSalarValoriListTab
{
    Q_OBJECT
public:
    explicit QSalarSarbatoriTab(QWidget *parent = nullptr);
};

class QSalarValoriTabDialog : public QSettingsTabDialog
{
    Q_OBJECT
public:
    explicit QSalarValoriTabDialog(QWidget *parent = nullptr);
};
