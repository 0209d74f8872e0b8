/*
 * Builds a record form from catalogue rows at run time and writes it back to one company table.
 * prepare runs readDefinitions, which keeps only the definitions that name a real, non-key column.
 * It then loads the record when an id is given and places one labelled field per definition below
 * any fixed fields. columns(), values(), m_defs and m_edits stay parallel by index, and
 * insertRecord and updateRecord bind the texts in that same order.
 */
#include "qjournalrecordform.h"

#include "qdetailseditor.h"
#include "qquorlixlineedit.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QVBoxLayout>

// OK runs the base dialog's check of the fields registered with addLineEdit. The grid starts empty
// and is filled later by addFixedField and prepare.
QJournalRecordForm::QJournalRecordForm(const QString &title, const Spec &spec, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_spec(spec)
{
    m_box = new QGroupBox(this);
    m_grid = new QGridLayout(m_box);
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), this);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &QQuorlixDialog::verifyQuorlixInputLines);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_box);
    layout->addStretch();
    layout->addLayout(buttons);
}

void QJournalRecordForm::report(const QSqlError &error, const QString &statement)
{
    QuorlixDb::reportError(error, this, tr("Eroare"), statement);
}

// Only the first character of the type counts, and case matters: 'd' gives a number field while
// 'D' gives a date field. Only these four letters are checked on OK.
QQuorlixLineEdit *QJournalRecordForm::createField(QChar letter, const QString &text, QWidget *parent, bool *verified)
{
    *verified = true;
    switch (letter.unicode()) {
    case 'C':
        return new QAccountLineEdit(text, parent);
    case 'D':
        return new QDateLineEdit(true, text, parent);
    case 'S':
        return new QNoEmptyLineEdit(true, text, parent);
    case 'd':
        return new QDoubleLineEdit(text, parent);
    default:
        // "i", "s", "x" and letters this form does not know: a plain field.
        *verified = false;
        return new QQuorlixLineEdit(text, parent);
    }
}

// Fixed fields take grid rows from 0, and prepare places the catalogue fields from m_fixedRows
// down. They must therefore be added before prepare, or they share a row with the first catalogue
// field. Registering them first is also what makes them checked first.
void QJournalRecordForm::addFixedField(const QString &label, QQuorlixLineEdit *edit, bool verified)
{
    edit->setParent(m_box);
    auto *l = new QLabel(label, m_box);
    l->setBuddy(edit);
    m_grid->addWidget(l, m_fixedRows, 0);
    m_grid->addWidget(edit, m_fixedRows, 1);
    ++m_fixedRows;
    if (verified)
        addLineEdit(edit);
}

bool QJournalRecordForm::readDefinitions()
{
    m_defs.clear();
    QSqlDatabase db = QuorlixDb::company();
    QSqlQuery query(db);
    const QString dialogs = QuorlixDb::quoteIdentifier(m_spec.dialogsTable);
    const QString fields = QuorlixDb::quoteIdentifier(m_spec.fieldsTable);
    QString sql = QStringLiteral("SELECT id_dialog FROM quorlix.%1").arg(dialogs);
    QString dialogId;
    // A failed lookup is reported but is not fatal: the field query below then runs with an empty
    // dialogId. When there are several dialog rows, the last one read wins.
    if (!QuorlixDb::exec(query, sql))
        report(query.lastError(), sql);
    while (query.next())
        dialogId = query.value(0).toString();

    // The columns the form may write: those of the edited table.
    QSet<QString> known;
    // A failed query leaves this set empty, and every catalogue field is then refused below.
    sql = QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() "
                         "AND TABLE_NAME=?");
    if (!QuorlixDb::exec(query, sql, {m_spec.dataTable}))
        report(query.lastError(), sql);
    while (query.next())
        known.insert(query.value(0).toString().toLower());

    // The locale is spliced into a column name rather than bound, so it is used only when it
    // passes the identifier check; otherwise label_field is read.
    const bool localised = !g_locale.isEmpty() && QuorlixDb::isSafeIdentifier(g_locale, 10);
    const QString label = localised ? QStringLiteral("label_field_") + g_locale : QStringLiteral("label_field");
    sql = QStringLiteral("SELECT id_field, name_field, %1, qttype_field FROM quorlix.%2 WHERE id_dialog=? "
                         "ORDER BY code_field")
              .arg(label, fields);
    if (!QuorlixDb::exec(query, sql, {dialogId})) {
        report(query.lastError(), sql);
        return false;
    }
    QStringList refused;
    while (query.next()) {
        Field f;
        f.column = query.value(1).toString().trimmed();
        f.label = QuorlixDetails::splitCaption(query.value(2).toString()).label();
        const QString type = query.value(3).toString();
        f.letter = type.isEmpty() ? QChar() : type.at(0);
        // A definition is kept only when it is a safe identifier, a column of the data table
        // (compared case-insensitively) and not the key. So the key is never offered for editing,
        // and no unknown name reaches the INSERT or UPDATE text.
        if (QuorlixDb::isSafeIdentifier(f.column) && known.contains(f.column.toLower())
            && f.column.compare(m_spec.idColumn, Qt::CaseInsensitive) != 0)
            m_defs << f;
        else
            refused << f.column;
    }
    // Refused names are reported together in one box, but the read still succeeds. False comes
    // only from a failed field query.
    if (!refused.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Campuri necunoscute in definitia formularului: %1")
                                     .arg(refused.join(QStringLiteral(", "))));
    return true;
}

bool QJournalRecordForm::prepare(const QString &id)
{
    // The result is not checked: after a failed read m_defs is empty and only the fixed fields
    // show.
    readDefinitions();
    QStringList texts;
    for (int i = 0; i < m_defs.size(); ++i)
        texts << QString();
    // Only a null id skips the load; an empty but non-null string is looked up as a key.
    if (!id.isNull()) {
        QStringList cols;
        for (const Field &f : m_defs)
            cols << QuorlixDb::quoteIdentifier(f.column);
        // The key column is selected last and never read back, so values 0 to n-1 match m_defs by
        // position.
        cols << QuorlixDb::quoteIdentifier(m_spec.idColumn);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                                .arg(cols.join(QStringLiteral(", ")), QuorlixDb::quoteIdentifier(m_spec.dataTable),
                                     QuorlixDb::quoteIdentifier(m_spec.idColumn));
        QSqlQuery query(QuorlixDb::company());
        if (!QuorlixDb::exec(query, sql, {id})) {
            report(query.lastError(), sql);
            return false;
        }
        if (!query.next())
            return false; // the record is gone: nothing to edit
        for (int i = 0; i < m_defs.size(); ++i)
            texts[i] = query.value(i).toString();
    }
    // Field i goes to grid row m_fixedRows + i: with one fixed field, the third definition lands
    // on row 3.
    for (int i = 0; i < m_defs.size(); ++i) {
        bool verified = false;
        QQuorlixLineEdit *edit = createField(m_defs.at(i).letter, texts.at(i), m_box, &verified);
        auto *l = new QLabel(m_defs.at(i).label, m_box);
        l->setBuddy(edit);
        m_grid->addWidget(l, m_fixedRows + i, 0);
        m_grid->addWidget(edit, m_fixedRows + i, 1);
        m_edits << edit;
        if (verified)
            addLineEdit(edit);
    }
    return true;
}

// Catalogue fields only, in definition order; fixed fields appear in neither columns() nor
// values().
QStringList QJournalRecordForm::columns() const
{
    QStringList out;
    for (const Field &f : m_defs)
        out << f.column;
    return out;
}

QStringList QJournalRecordForm::values() const
{
    QStringList out;
    for (QQuorlixLineEdit *e : m_edits)
        out << e->text();
    return out;
}

// Fixed columns come first and are paired with fixedValues by position. For example, one fixed
// column plus two fields gives three columns and three ? marks. Zero affected rows counts as
// failure, and newId may be null.
bool QJournalRecordForm::insertRecord(const QStringList &fixedColumns, const QVariantList &fixedValues, QString *newId)
{
    QStringList cols;
    QStringList marks;
    QVariantList values = fixedValues;
    for (const QString &c : fixedColumns) {
        cols << QuorlixDb::quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    for (int i = 0; i < m_defs.size(); ++i) {
        cols << QuorlixDb::quoteIdentifier(m_defs.at(i).column);
        marks << QStringLiteral("?");
        values << m_edits.at(i)->text();
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QuorlixDb::quoteIdentifier(m_spec.dataTable), cols.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, sql, values)) {
        report(query.lastError(), sql);
        return false;
    }
    if (query.numRowsAffected() == 0)
        return false;
    if (newId)
        *newId = query.lastInsertId().toString();
    return true;
}

bool QJournalRecordForm::updateRecord(const QString &id)
{
    // With no fields there would be no SET list, so it fails before building one. The id is bound
    // last, for the WHERE placeholder; true means the statement ran, whatever number of rows it
    // changed.
    if (m_defs.isEmpty())
        return false;
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < m_defs.size(); ++i) {
        sets << QuorlixDb::quoteIdentifier(m_defs.at(i).column) + QStringLiteral("=?");
        values << m_edits.at(i)->text();
    }
    values << id;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3=?")
                            .arg(QuorlixDb::quoteIdentifier(m_spec.dataTable), sets.join(QStringLiteral(", ")),
                                 QuorlixDb::quoteIdentifier(m_spec.idColumn));
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, sql, values)) {
        report(query.lastError(), sql);
        return false;
    }
    return true;
}
