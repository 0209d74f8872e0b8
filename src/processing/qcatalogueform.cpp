/*
 * A dialog whose fields come from catalogue tables in the quorlix schema (a dialogs table and a
 * fields table) and which reads and writes one row of a company data table. build and
 * buildWithValues call readDefinitions, which checks every table and column name and loads the
 * field list through readFields. buildForm then makes one line edit per field through the factory
 * and records the texts shown at load. On OK, columnsFit checks the changed values against the
 * data table's column types before the edits' own checks. execAndWrite reopens the dialog until
 * the optional check and write succeed; write sends an INSERT of every field or an UPDATE of only
 * the changed ones, limited to the user's rows when a user column is set.
 */
#include "qcatalogueform.h"
#include "quorlix_widget_util.h"

#include "qchooserlineedits.h"
#include "qquorlixlineedit.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_record.h"
#include "quorlix_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
// Column names of a company table, lower case (the server compares them so).
QSet<QString> tableColumns(const QString &table)
{
    // A failed query gives an empty set, so readFields then refuses every field of a named data
    // table.
    QSet<QString> columns;
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, QStringLiteral("SELECT column_name FROM information_schema.columns "
                                          "WHERE table_schema=DATABASE() AND table_name=?"),
                        {table}))
        while (q.next())
            columns.insert(q.value(0).toString().toLower());
    return columns;
}
} // namespace

// A null factory falls back to standardField, so m_factory can always be called.
QCatalogueForm::QCatalogueForm(const Tables &tables, const FieldFactory &factory, QWidget *parent)
    : QQuorlixDialog(QString(), parent), m_tables(tables), m_factory(factory ? factory : FieldFactory(standardField))
{
    // An empty type column becomes "qttype_field", so readDefinitions and readFields always have a
    // column to check.
    if (m_tables.typeColumn.isEmpty())
        m_tables.typeColumn = QStringLiteral("qttype_field");
}

// Takes a name with or without the "quorlix." prefix: both "quorlix.dlg" and "dlg" give "quorlix."
// followed by the quoted dlg. A name that isSafeIdentifier rejects gives an empty string, which
// the callers treat as a badly defined form.
QString QCatalogueForm::catalogueTable(const QString &name)
{
    QString bare = name;
    if (bare.startsWith(QLatin1String("quorlix.")))
        bare = bare.mid(8);
    if (!QuorlixDb::isSafeIdentifier(bare))
        return QString();
    return QStringLiteral("quorlix.") + QuorlixDb::quoteIdentifier(bare);
}

void QCatalogueForm::reportFailure(const QSqlQuery &query, const QString &sql)
{
    QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
}

bool QCatalogueForm::readDefinitions()
{
    // The list is cleared first, so a form that fails here is left with no fields from an earlier
    // read.
    m_fields.clear();
    const QString dialogs = catalogueTable(m_tables.dialogs);
    const QString fields = catalogueTable(m_tables.fields);
    // The data table is optional. When it is set, its id column and any user column must pass the
    // same name check.
    const bool dataOk = m_tables.data.isEmpty()
                        || (QuorlixDb::isSafeIdentifier(m_tables.data) && QuorlixDb::isSafeIdentifier(m_tables.idColumn)
                            && (m_tables.userColumn.isEmpty() || QuorlixDb::isSafeIdentifier(m_tables.userColumn)));
    if (dialogs.isEmpty() || fields.isEmpty() || !QuorlixDb::isSafeIdentifier(m_tables.typeColumn) || !dataOk) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Formular definit gresit: %1, %2, %3")
                                                         .arg(m_tables.dialogs, m_tables.fields, m_tables.data));
        return false;
    }

    // A preset m_dialogId skips the lookup. Otherwise the dialogs table supplies it, and a failed
    // query leaves it invalid.
    QVariant dialogId = m_dialogId;
    if (!dialogId.isValid()) {
        QSqlQuery q(QuorlixDb::company());
        const QString sql = QStringLiteral("SELECT id_dialog FROM ") + dialogs;
        if (!QuorlixDb::exec(q, sql))
            reportFailure(q, sql);
        // A form's dialogs table holds one row; the last one decides.
        while (q.next())
            dialogId = q.value(0);
    }
    // With no dialog the form still builds, with no fields.
    if (!dialogId.isValid())
        return true;

    // The owner column is refused as a field, so it is never shown or written by the user. It is
    // only matched against g_userName.
    QStringList refused = m_tables.refusedColumns;
    if (!m_tables.userColumn.isEmpty())
        refused << m_tables.userColumn;
    m_fields = readFields(m_tables.fields, dialogId, m_tables.data, this, nullptr, m_tables.typeColumn, refused);
    return true;
}

QList<QCatalogueForm::Field> QCatalogueForm::readFields(const QString &fieldsTable, const QVariant &dialogId,
                                                       const QString &dataTable, QWidget *parent, bool *ok,
                                                       const QString &typeColumn, const QStringList &refusedColumns)
{
    QList<Field> result;
    // *ok stays false on each early return and becomes true only once the fields query has run.
    if (ok)
        *ok = false;
    const QString fields = catalogueTable(fieldsTable);
    if (fields.isEmpty() || !QuorlixDb::isSafeIdentifier(typeColumn)
        || (!dataTable.isEmpty() && !QuorlixDb::isSafeIdentifier(dataTable))) {
        QuorlixMessage::critical(parent, tr("Eroare"),
                                 tr("Formular definit gresit: %1, %2").arg(fieldsTable, dataTable));
        return result;
    }
    // The label column is chosen by the locale suffix. The type column is quoted, and the rows
    // come in code_field order.
    const QString sql = QStringLiteral("SELECT id_field, name_field, label_field") + QuorlixDetails::localeSuffix()
                        + QStringLiteral(", ") + QuorlixDb::quoteIdentifier(typeColumn) + QStringLiteral(" FROM ")
                        + fields + QStringLiteral(" WHERE id_dialog=? ORDER BY code_field");
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, sql, {dialogId})) {
        QuorlixDb::reportError(q.lastError(), parent, tr("Eroare"), QLatin1Char(' ') + sql);
        return result;
    }
    // Column names come from the catalogue: only plain names of the data table are used.
    const QSet<QString> columns = dataTable.isEmpty() ? QSet<QString>() : tableColumns(dataTable);
    QStringList refused;
    while (q.next()) {
        Field f;
        f.column = q.value(1).toString();
        f.caption = QuorlixDetails::splitCaption(q.value(2).toString());
        f.type = q.value(3).toString().left(11);
        // A field is kept when it is not refused, its name is safe, and, when there is a data
        // table, it exists there in any case: "Nume" matches a column "nume".
        if (!refusedColumns.contains(f.column, Qt::CaseInsensitive) && QuorlixDb::isSafeIdentifier(f.column)
            && (dataTable.isEmpty() || columns.contains(f.column.toLower())))
            result << f;
        else
            refused << f.column;
    }
    // Refused names are reported together, but *ok still becomes true. A refused field is dropped,
    // which does not make the read fail.
    if (!refused.isEmpty())
        QuorlixMessage::critical(parent, tr("Eroare"),
                                 tr("Campuri cu nume nepermis: %1").arg(refused.join(QStringLiteral(", "))));
    if (ok)
        *ok = true;
    return result;
}

bool QCatalogueForm::build(bool insert, const QString &title, const QVariant &id)
{
    m_insert = insert;
    m_id = id;
    if (!readDefinitions())
        return false;
    QStringList values;
    // One empty value per field covers an insert and a form without a data table.
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        values << QString();
    if (!insert && !m_tables.data.isEmpty()) {
        QStringList quoted;
        // Each field column is followed by a comma, so the id column selected last closes the
        // list: fields a and b give "SELECT a,b, id FROM …". With no fields, the statement reads
        // just the id, which still tells whether the row exists.
        for (const Field &f : std::as_const(m_fields))
            quoted << QuorlixDb::quoteIdentifier(f.column) + QLatin1Char(',');
        const QString idColumn = QuorlixDb::quoteIdentifier(m_tables.idColumn);
        const QString sql = QStringLiteral("SELECT ") + quoted.join(QString()) + QLatin1Char(' ') + idColumn
                            + QStringLiteral(" FROM ") + QuorlixDb::quoteIdentifier(m_tables.data) + QStringLiteral(" WHERE ")
                            + idColumn + QStringLiteral("=?") + ownerCondition();
        // The bound values follow the placeholders: the id first, then the user name for the owner
        // condition.
        QVariantList keys{id};
        if (!m_tables.userColumn.isEmpty())
            keys << g_userName;
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, sql, keys)) {
            reportFailure(q, sql);
            return false;
        }
        if (!q.next()) {
            // Deleted meanwhile: there is nothing to edit.
            QuorlixMessage::critical(this, tr("Eroare"), tr("Inregistrarea nu mai exista"));
            return false;
        }
        // Values are read by position. The id column at index m_fields.size() is not read.
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            values[i] = QuorlixDetails::valueText(q.value(int(i)));
    }
    buildForm(title, values);
    return true;
}

bool QCatalogueForm::buildWithValues(const QString &title, const QStringList &values, const QVariant &id)
{
    // The given values count as loaded, so only fields that differ from them are written, and as
    // an UPDATE of `id`.
    m_insert = false;
    m_id = id;
    if (!readDefinitions())
        return false;
    QStringList texts = values;
    // Missing trailing values are padded with empty text. Extra values are ignored, because
    // buildForm reads one value per field.
    while (texts.size() < m_fields.size())
        texts << QString();
    buildForm(title, texts);
    return true;
}

void QCatalogueForm::buildForm(const QString &title, const QStringList &values)
{
    setWindowTitle(title);
    // Without a data table there are no column types, so no edit is fitted and no column check
    // refuses anything.
    if (!m_tables.data.isEmpty())
        m_columnTypes = QuorlixDb::columnTypes(QuorlixDb::company(), m_tables.data);
    auto *group = new QGroupBox(this);
    auto *grid = new QGridLayout(group);
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        auto *label = new QLabel(f.caption.label(), group);
        bool verified = false;
        QQuorlixLineEdit *edit = m_factory(f, values.at(i), group, &verified);
        // A null edit from the factory is replaced by a plain edit, and that edit is never marked
        // verified.
        if (!edit) {
            // A letter the caller has no field for: free text, not verified.
            edit = new QQuorlixLineEdit(values.at(i), group);
            verified = false;
        }
        // The object name is the column, so a field's widget can be found by its column.
        edit->setObjectName(f.column);
        // Column types are looked up by the lower-case column name.
        const auto type = m_columnTypes.constFind(f.column.toLower());
        if (type != m_columnTypes.constEnd())
            QuorlixFields::fitToColumn(edit, *type);
        if (verified)
            addLineEdit(edit);
        label->setBuddy(edit);
        m_edits << edit;
        // With labels above, each field takes two grid rows (label at 2i, edit at 2i+1). Otherwise
        // it takes one row with two columns.
        if (m_labelsAbove) {
            label->setWordWrap(false);
            grid->addWidget(label, int(2 * i), 0);
            grid->addWidget(edit, int(2 * i + 1), 0);
        } else {
            grid->addWidget(label, int(i), 0);
            grid->addWidget(edit, int(i), 1);
        }
    }
    // What the fields show before the user types: a field that shows a value
    // in its own way is not taken for a change.
    m_loaded = texts();
    QPushButton *ok = nullptr;
    QHBoxLayout *buttons = QuorlixWidgets::okCancelRow(this, tr("OK"), tr("Cancel"), &ok, nullptr, false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The column speaks first: its refusal names the field.
    connect(ok, &QPushButton::clicked, this, [this]() {
        if (columnsFit())
            verifyQuorlixInputLines();
    });
}

bool QCatalogueForm::columnsFit()
{
    // A field left as it was read is not written, so its column has nothing to refuse.
    QStringList columns, captions;
    QList<QQuorlixLineEdit *> edits;
    // Both sizes bound the loop, so a form built with fewer edits than fields is not read past its
    // end.
    for (qsizetype i = 0; i < m_fields.size() && i < m_edits.size(); ++i) {
        if (!changed(int(i)))
            continue;
        columns << m_fields.at(i).column;
        captions << m_fields.at(i).caption.text();
        edits << m_edits.at(i);
    }
    // Only changed fields are checked. In an insert every field counts as changed, so every field
    // is checked.
    return QuorlixFields::checkColumns(m_columnTypes, columns, captions, edits, this);
}

void QCatalogueForm::accept()
{
    // accept is gated as well, so a path that accepts without the OK button still goes through the
    // column check.
    if (columnsFit())
        QQuorlixDialog::accept();
}

bool QCatalogueForm::execAndWrite(QSize *size)
{
    // Without a data table the caller writes.
    const bool writes = !m_tables.data.isEmpty();
    // m_check runs first. A refusal from it or from write brings the dialog back through
    // execUntil. Without a data table, only the check decides.
    return execUntil([this, writes] { return (!m_check || m_check(*this)) && (!writes || write()); }, size);
}

bool QCatalogueForm::execUntil(const std::function<bool()> &write, QSize *size)
{
    // A refused or failed write leaves what was typed on the form, shown again.
    for (;;) {
        if (QuorlixUi::execDialog(this) != QDialog::Accepted)
            return false;
        // The size is taken on each accept, so the caller gets the size from the last accepted
        // round.
        if (size)
            *size = this->size();
        if (write())
            return true;
    }
}

bool QCatalogueForm::changed(int index) const
{
    if (index < 0 || index >= m_edits.size())
        return false;
    // In an insert every field counts as changed. An edit compares the current text with the text
    // shown at load, and an index past m_loaded compares with empty text.
    return m_insert || m_edits.at(index)->text() != m_loaded.value(index);
}

int QCatalogueForm::fieldIndex(const QList<Field> &fields, const QString &column)
{
    // Matching ignores case and returns the first field found. -1 means no field has that column.
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).column.compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool QCatalogueForm::write()
{
    // The flag is reset first, so a failed or refused write never leaves it true.
    m_written = false;
    if (m_tables.data.isEmpty())
        return false;
    const QString table = QuorlixDb::quoteIdentifier(m_tables.data);
    const QString idColumn = QuorlixDb::quoteIdentifier(m_tables.idColumn);
    QStringList columns;
    QStringList marks; // "?" or DEFAULT, per column
    QVariantList values;
    if (m_insert) {
        for (const auto &fixed : std::as_const(m_insertValues)) {
            // A fixed insert value whose column name is unsafe is skipped, and its value is not
            // bound.
            if (!QuorlixDb::isSafeIdentifier(fixed.first))
                continue;
            columns << QuorlixDb::quoteIdentifier(fixed.first);
            marks << QStringLiteral("?");
            values << fixed.second;
        }
    }
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        // An edit writes only what the user changed: another user's change
        // to another field of the row stays.
        if (!m_insert && !changed(int(i)))
            continue;
        columns << QuorlixDb::quoteIdentifier(m_fields.at(i).column);
        const QString text = m_edits.at(i)->text();
        const auto type = m_columnTypes.constFind(m_fields.at(i).column.toLower());
        // A column without a known type binds the raw text.
        if (type == m_columnTypes.constEnd()) {
            marks << QStringLiteral("?");
            values << text;
            continue;
        }
        marks << QuorlixFields::valueMark(*type, text);
        // A mark other than "?" carries no bound value, so `values` stays in step with the
        // placeholders.
        if (marks.last() == QLatin1String("?"))
            values << QuorlixFields::storedText(*type, QuorlixFields::readableText(m_edits.at(i)));
    }
    // This check comes after the loops but before any statement runs: a form with nothing to write
    // is refused here.
    if (m_fields.isEmpty() && m_insertValues.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Formularul nu are campuri definite"));
        return false;
    }
    const QString owner = m_tables.userColumn.isEmpty() ? QString() : QuorlixDb::quoteIdentifier(m_tables.userColumn) + QStringLiteral("=?");
    const QVariantList ownerValues = m_tables.userColumn.isEmpty() ? QVariantList() : QVariantList{g_userName};
    const auto stillThere = [&]() {
        return QuorlixRecord::stillThere(QuorlixDb::company(), m_tables.data, m_tables.idColumn, m_id, this, owner,
                                         ownerValues);
    };
    // An edit where nothing changed writes nothing. It still succeeds only if the row still
    // exists.
    if (!m_insert && columns.isEmpty()) {
        // Nothing changed: nothing to write, but a vanished row is still told.
        if (!stillThere())
            return false;
        m_written = true;
        return true;
    }
    QString sql;
    if (m_insert) {
        sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QLatin1Char(','))
              + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        QStringList assignments;
        for (qsizetype i = 0; i < columns.size(); ++i)
            assignments << columns.at(i) + QLatin1Char('=') + marks.at(i);
        // Fields a and b changed with a user column give "UPDATE t SET a=?, b=? WHERE id=? AND
        // user=?", and the values a, b, the id and the user name in that order.
        sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
              + QStringLiteral(" WHERE ") + idColumn + QStringLiteral("=?") + ownerCondition();
        values << m_id;
        if (!m_tables.userColumn.isEmpty())
            values << g_userName;
    }
    QSqlQuery q(QuorlixDb::company());
    bool ran = false;
    {
        // StrictWrites is held only around the write statement. It has ended before the error
        // report and the last_insert_id read.
        QuorlixDb::StrictWrites strict(QuorlixDb::company());
        ran = QuorlixDb::exec(q, sql, values);
    }
    if (!ran) {
        // A value its column refused is told by the field's caption.
        QHash<QString, QString> captions;
        for (const Field &f : std::as_const(m_fields))
            captions.insert(f.column.toLower(), f.caption.text());
        QuorlixDetails::reportWriteFailure(q.lastError(), this, tr("Eroare"), captions, QLatin1Char(' ') + sql);
        return false;
    }
    // The server counts changed rows: none may mean the same values or no row.
    if (!m_insert && q.numRowsAffected() == 0 && !stillThere())
        return false;
    // The new id is read on the same connection right after the insert and kept in m_id for the
    // caller. A failed read is reported, but the write still counts as done.
    if (m_insert && q.numRowsAffected() != 0) {
        const QString lid = QStringLiteral("SELECT last_insert_id() AS lid");
        QSqlQuery last(QuorlixDb::company());
        if (!QuorlixDb::exec(last, lid))
            reportFailure(last, lid);
        else if (last.next())
            m_id = last.value(0);
    }
    m_written = true;
    return true;
}

QString QCatalogueForm::ownerCondition() const
{
    if (m_tables.userColumn.isEmpty())
        return QString();
    // The leading " AND " lets this condition follow the id condition. Its placeholder is bound
    // after the id.
    return QStringLiteral(" AND ") + QuorlixDb::quoteIdentifier(m_tables.userColumn) + QStringLiteral("=?");
}

QQuorlixLineEdit *QCatalogueForm::lineEdit(const QString &column) const
{
    // An unknown column gives index -1, and value() turns that into nullptr.
    return m_edits.value(fieldIndex(m_fields, column), nullptr);
}

QStringList QCatalogueForm::texts() const
{
    QStringList list;
    // One text per edit, in field order, which is the order that changed() compares against.
    for (QQuorlixLineEdit *edit : m_edits)
        list << edit->text();
    return list;
}

QQuorlixLineEdit *QCatalogueForm::standardField(const Field &field, const QString &value, QWidget *parent,
                                                bool *verified)
{
    // 'E' and 'T' get their own verified edits. Every other letter is left to plainField.
    switch (field.letter().unicode()) {
    case 'E': *verified = true; return new QEvaluareLineEdit(value, parent);
    case 'T': *verified = true; return new QTipGrupaSalarLineEdit(value, parent);
    default: return plainField(field, value, parent, verified);
    }
}

QQuorlixLineEdit *QCatalogueForm::plainField(const Field &field, const QString &value, QWidget *parent,
                                             bool *verified)
{
    *verified = true;
    // Letters are case-sensitive: 'D' gives a date edit and 'd' gives a number edit. Any other
    // letter gives a plain edit that is not verified.
    switch (field.letter().unicode()) {
    case 'C': return new QAccountLineEdit(value, parent);
    case 'D': return new QDateLineEdit(true, value, parent);
    case 'S': return new QNoEmptyLineEdit(true, value, parent);
    case 'd': return new QDoubleLineEdit(value, parent);
    default: break;
    }
    *verified = false;
    return new QQuorlixLineEdit(value, parent);
}
