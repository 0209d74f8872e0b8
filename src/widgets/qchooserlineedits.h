// Fields whose lookup is a small list chooser of their own (evaluation types,
// salary-group types) and the folder field of the import and export dialogs.
#pragma once

#include "qquorlixlineedit.h"

#include <QSize>
#include <QStringList>
#include <QVariantList>

class QDialog;

namespace QuorlixChooser {

// A list chooser: a table over `sql` (values bound) on the company connection,
// OK and Cancel under it. Its table is the child named "list"; the first row is
// current. A failing statement shows an empty list and no box.
struct Spec {
    QSize size = QSize(400, 300);
    QString sql;
    QVariantList values;
    QStringList headers;      // by column number, translated by the caller
    QList<int> hiddenColumns;
    bool doubleClickAccepts = true;
    QString okText = QStringLiteral("OK");
    QString cancelText = QStringLiteral("Cancel");
};
QDialog *create(const Spec &spec, QWidget *parent);
// Column `column` of the chooser's current row (empty when it has no rows).
QString chosen(QDialog *chooser, int column);

// A lookup statement of a verify(): empty text refused, the text bound; a failed
// statement shows the driver's text and lets the field pass; no row refuses with
// `notFound`. Returns whether the field passes.
bool verifyExists(QQuorlixLineEdit *field, const QString &sql, const QString &emptyText, const QString &notFound,
                  const QString &title);

// A refusal of verify(): the critical box (parent the field), then the focus.
void refuse(QQuorlixLineEdit *field, const QString &title, const QString &text);

// The "^text" pattern of an anchored chooser filter ("^." for an empty field).
QString startsWithPattern(const QString &text);

} // namespace QuorlixChooser

// A store's evaluation type (quorlix.gest_store_type).
class QEvaluareLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QEvaluareLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// A salary group's calculation type (quorlix.salar_grupe_type).
class QTipGrupaSalarLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QTipGrupaSalarLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// A folder; its lookup is the directory chooser titled with the kept caption.
class QSavePathLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QSavePathLineEdit(const QString &caption, const QString &text, QWidget *parent = nullptr);
    void doSearch() override;
    QString caption() const { return m_caption; }

public Q_SLOTS:
    void search() { doSearch(); }

private:
    QString m_caption;
};

// A receipt ("INT") document type of gest_documente, in use or not.
class QDocumentIntrareLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDocumentIntrareLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// An issue ("IES") document type of gest_documente, in use or not.
class QDocumentIesireLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDocumentIesireLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// Any document type in use.
class QDocumentLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDocumentLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// A company database to register: no server or catalogue schema, and one
// that holds the journals' table quorlix_centr_cont.
class QDatabaseLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QDatabaseLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
};

// An analytic account shown by its name; the account number and the prefix
// that limits the chooser are kept beside it.
class QAccountNameLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QAccountNameLineEdit(const QString &value, const QString &account, const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;
    QString getAccount() const { return m_account; }
    QString getValue() const { return m_value; }

private:
    QString m_value;
    QString m_account;
};
