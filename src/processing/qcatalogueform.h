// Record forms defined in the catalogue: a dialogs table names the form, its
// fields table gives one labelled field per row (column, caption, type letter),
// and the form edits one row of a company table, or inserts one. Each caller
// passes its own tables, title and letter table; the letters' meaning is the
// caller's.
//
//     QCatalogueForm::Tables t{QStringLiteral("gest_store_dialogs"), QStringLiteral("gest_store_fields"),
//                              QStringLiteral("qttype_field"), QStringLiteral("gest_magazii"),
//                              QStringLiteral("id_store")};
//     auto *form = new QCatalogueForm(t, QCatalogueForm::standardField, editor);
//     if (form->build(insert, tr("Adaugare"), id)) {
//         form->resize(formSize);
//         if (form->execAndWrite(&formSize)) ... form->recordId() ...
//     }
//     delete form;
#pragma once

#include "qdetailseditor.h"
#include "qquorlixdialog.h"

#include "quorlix_db.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QQuorlixLineEdit;

class QCatalogueForm : public QQuorlixDialog
{
    Q_OBJECT
public:
    struct Tables {
        QString dialogs;     // catalogue table ("quorlix." optional), e.g. gest_store_dialogs
        QString fields;      // catalogue table, e.g. gest_store_fields
        QString typeColumn;  // the letter column of the fields table (qttype_field, qttype_fields)
        QString data;        // company table the form edits; empty: the caller loads and saves
        QString idColumn;    // its key
        // Rows owned per user: when set, only the row whose column holds
        // g_userName is read and written (the scratch tables of stock lines).
        QString userColumn = QString();
        // Columns the catalogue may not name (the key, the owner).
        QStringList refusedColumns = QStringList();
    };

    struct Field {
        QString column;
        QuorlixDetails::Caption caption;
        QString type;        // as stored; only its first character counts
        QChar letter() const { return type.isEmpty() ? QChar() : type.at(0); }
    };

    // The field for one definition: built with `value` and `parent`; *verified
    // tells whether OK verifies it (QQuorlixDialog::addLineEdit).
    using FieldFactory =
        std::function<QQuorlixLineEdit *(const Field &field, const QString &value, QWidget *parent, bool *verified)>;

    QCatalogueForm(const Tables &tables, const FieldFactory &factory, QWidget *parent = nullptr);

    // Reads the definitions and, for an edit, the row whose id column equals
    // `id`, and builds the form titled `title`. False (after the "Eroare" box)
    // when the tables are not usable or the row to edit is gone.
    bool build(bool insert, const QString &title, const QVariant &id = QVariant());
    // The same for a caller that loads its own values (one text per definition,
    // missing ones empty); write() is then the caller's, or an UPDATE of `id`.
    bool buildWithValues(const QString &title, const QStringList &values, const QVariant &id = QVariant());

    // The form's dialog id, in place of the last row of the dialogs table
    // (a fields table that several forms share).
    void setDialogId(const QVariant &dialogId) { m_dialogId = dialogId; }

    // Each label above its field instead of beside it (call before build()).
    void setLabelsAbove(bool above) { m_labelsAbove = above; }

    // Columns and values an INSERT carries before the defined ones (a parent
    // record's id, the working date, the user).
    void setInsertValues(const QList<QPair<QString, QVariant>> &values) { m_insertValues = values; }

    // Runs the form modally; when accepted stores its size in *size (when given)
    // and writes. A write that fails (its box shown) or a check that refuses
    // shows the form again with what was typed. Returns whether it was
    // accepted and written; false when the user cancelled.
    bool execAndWrite(QSize *size = nullptr);
    // The same loop around the caller's own write.
    bool execUntil(const std::function<bool()> &write, QSize *size = nullptr);
    // Looked at after OK, before the write; false keeps the form open (the
    // check shows its own box).
    void setWriteCheck(const std::function<bool(QCatalogueForm &form)> &check) { m_check = check; }
    // An INSERT of the fields' texts, or an UPDATE of the fields the user
    // changed since the row was read (other users' changes to other fields
    // stay); every value bound. False after the "Eroare" box, also when the
    // row to update is gone. After an insert recordId() is the new id.
    bool write();
    // Whether the field's text differs from what was read.
    bool changed(int index) const;
    // The position of `column` (no case) among `fields`, -1 when none.
    static int fieldIndex(const QList<Field> &fields, const QString &column);

    bool isInsert() const { return m_insert; }
    bool written() const { return m_written; }
    QVariant recordId() const { return m_id; }
    const QList<Field> &fields() const { return m_fields; }
    const QList<QQuorlixLineEdit *> &lineEdits() const { return m_edits; }
    QQuorlixLineEdit *lineEdit(const QString &column) const;
    QStringList texts() const;

    // The nomenclature editor's letters: C account, D required date, E evaluation
    // type, S non-empty text (box), T salary-group type, d amount; i, s, x and
    // unknown letters a plain field that OK does not verify.
    static QQuorlixLineEdit *standardField(const Field &field, const QString &value, QWidget *parent, bool *verified);
    // The letters of the journal, predefined operation and stock line forms:
    // C account, D required date, S non-empty text, d amount (all verified);
    // any other letter a plain field that OK does not verify.
    static QQuorlixLineEdit *plainField(const Field &field, const QString &value, QWidget *parent, bool *verified);

    // The catalogue table as it is addressed ("quorlix." + name), empty when the
    // name is not a plain identifier.
    static QString catalogueTable(const QString &name);

    // The field definitions of dialog `dialogId` in the catalogue table
    // `fieldsTable`, in code_field order. Every name_field must be a plain
    // identifier and, when `dataTable` is given, a column of that company
    // table; the others are left out and named in one "Eroare" box. A failed
    // statement shows its box (the driver's text, a blank and the statement)
    // and gives *ok false. Boxes have `parent`. Columns named in `refused`
    // (a form's key or owner column) are left out the same way.
    static QList<Field> readFields(const QString &fieldsTable, const QVariant &dialogId, const QString &dataTable,
                                   QWidget *parent, bool *ok = nullptr,
                                   const QString &typeColumn = QStringLiteral("qttype_field"),
                                   const QStringList &refused = QStringList());

public Q_SLOTS:
    // Closes only when every changed text would be stored as typed in its column.
    void accept() override;

private:
    // True when every changed text would be stored as typed; else the first
    // that would not is refused naming its field.
    bool columnsFit();
    bool readDefinitions();
    void buildForm(const QString &title, const QStringList &values);
    void reportFailure(const QSqlQuery &query, const QString &sql);
    QString ownerCondition() const;

    Tables m_tables;
    FieldFactory m_factory;
    QList<Field> m_fields;
    QList<QQuorlixLineEdit *> m_edits;
    QList<QPair<QString, QVariant>> m_insertValues;
    QStringList m_loaded;
    std::function<bool(QCatalogueForm &)> m_check;
    QVariant m_id;
    QVariant m_dialogId;
    bool m_insert = true;
    bool m_written = false;
    bool m_labelsAbove = false;
    QHash<QString, QuorlixDb::ColumnType> m_columnTypes;
};
