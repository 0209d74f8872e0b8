// The employee record: the employee's photo and name above the catalogue's
// pages of salar_personal, then the dependants page. OK verifies every page
// and then writes each; the photo and the dependants are written at once by
// their own commands.
#pragma once

#include "qrecordtabs.h"

class QAction;
class QSqlQueryModel;
class QTableView;

// A catalogue page of the employee record.
class QPersonalTab : public QPersonalBaseTab
{
    Q_OBJECT
public:
    QPersonalTab(const QString &idPersonal, const QString &idDialog, QWidget *parent = nullptr);

    void buildTab() override;
    // A changed CNP: 13 digits with its check digit, held by no other employee.
    bool checkPage() override;
    bool saveTab() override;
    void setLineEditsText() override {}

    // The employee pages' letters: those of every catalogue page, and X the
    // sex, read-only, chosen through its list.
    static QQuorlixLineEdit *personalField(QChar letter, const QString &value, QWidget *parent, bool *verified);
};

// The persons the employee supports (salar_intretinute), kept at once.
class QIntretinuteTab : public QPersonalBaseTab
{
    Q_OBJECT
public:
    QIntretinuteTab(const QString &idPersonal, const QString &idDialog, QWidget *parent = nullptr);

    void buildTab() override;
    bool saveTab() override { return true; }
    void setLineEditsText() override {}

    QTableView *view() const { return m_view; }
    QSqlQueryModel *model() const { return m_model; }
    QAction *editAction() const { return m_commands.edit; }
    QAction *insertAction() const { return m_commands.insert; }
    QAction *deleteAction() const { return m_commands.remove; }

    // The dependants form's letters: C, D, E, S (box), d; i, s, x and any
    // other letter a plain field that OK does not verify.
    static QQuorlixLineEdit *dependantField(const QCatalogueForm::Field &field, const QString &value,
                                            QWidget *parent, bool *verified);

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void intretinuteEdit();
    void intretinuteInsert();
    void intretinuteDelete();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fieldsDialog(bool insert);
    void reload(int row);
    // The employee's salary records the computation takes are marked changed.
    void markSalaries();

    QSqlQueryModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QuorlixRecordRows::Commands m_commands;
};

class QPersonalTabDialog : public QSettingsTabDialog
{
    Q_OBJECT
public:
    QPersonalTabDialog(const QString &idPersonal, QWidget *parent = nullptr);

    QString idPersonal() const { return m_idPersonal; }

public Q_SLOTS:
    // Replaces the employee's photo from a picture file (written at once).
    void changePicture();

private:
    QString m_idPersonal;
};
