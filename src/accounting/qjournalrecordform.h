// The record forms of the journals editor (journal, centraliser, document,
// operation), laid out from their catalogue definitions at every opening: one
// labelled field per definition, chosen by its type letter, verified on OK.
// Column names come from the catalogue and are used only when they are
// columns of the edited table; every value is bound.
#pragma once

#include "qquorlixdialog.h"

#include <QList>
#include <QSize>
#include <QSqlError>
#include <QStringList>
#include <QVariantList>

class QGridLayout;
class QGroupBox;
class QQuorlixLineEdit;

class QJournalRecordForm : public QQuorlixDialog
{
    Q_OBJECT
public:
    struct Spec {
        QString dialogsTable; // catalogue table, without "quorlix."
        QString fieldsTable;
        QString dataTable;    // company table
        QString idColumn;
    };
    QJournalRecordForm(const QString &title, const Spec &spec, QWidget *parent = nullptr);

    // A field of the caller's own placed before the catalogue's (the operation
    // form's account); verified first when `verified`.
    void addFixedField(const QString &label, QQuorlixLineEdit *edit, bool verified = true);

    // Reads the definitions, loads record `id` (edit; empty for an insert) and
    // lays the form out. False when the record to edit was not found.
    bool prepare(const QString &id);

    QStringList columns() const;
    QStringList values() const;
    const QList<QQuorlixLineEdit *> &fields() const { return m_edits; }

    // One INSERT of the fixed columns and the fields; *newId the new key.
    bool insertRecord(const QStringList &fixedColumns, const QVariantList &fixedValues, QString *newId);
    // One UPDATE of the fields of record `id`.
    bool updateRecord(const QString &id);
    // The type letter's field: *verified tells whether OK checks it.
    static QQuorlixLineEdit *createField(QChar letter, const QString &text, QWidget *parent, bool *verified);

private:
    struct Field {
        QString column;
        QString label;
        QChar letter;
    };
    bool readDefinitions();
    void report(const QSqlError &error, const QString &statement);

    Spec m_spec;
    QList<Field> m_defs;
    QList<QQuorlixLineEdit *> m_edits;
    QGroupBox *m_box = nullptr;
    QGridLayout *m_grid = nullptr;
    int m_fixedRows = 0;
};
