/*
 * Builds settings pages from a catalogue. buildTab looks up the page's code and reads its field
 * rows, keeping only those that name a column of exactly one company table. It reads their current
 * values with one SELECT over both tables and lays out one label and line edit per field.
 * m_fields, m_edits and m_values stay parallel by index, and m_values holds the text as last read
 * or saved, which saveTab compares against. saveTab checks that both tables have a row and that
 * every text fits its column, then writes the changed fields with one UPDATE over both tables.
 */
#include "qconfigtab.h"

#include "qchooserlineedits.h"
#include "qpayrolllineedits.h"
#include "qquorlixlineedit.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

const QString detaliiTable = QStringLiteral("quorlix_detalii");
const QString configTable = QStringLiteral("quorlix_config");

// The columns of both tables the pages write, for the fields' limits.
QHash<QString, QuorlixDb::ColumnType> pageColumnTypes()
{
    // insert overwrites keys already present, so a column in both tables would keep the
    // quorlix_detalii entry; buildTab refuses such columns for page fields.
    QHash<QString, QuorlixDb::ColumnType> types = QuorlixDb::columnTypes(QuorlixDb::company(), configTable);
    types.insert(QuorlixDb::columnTypes(QuorlixDb::company(), detaliiTable));
    return types;
}

} // namespace

QCatalogueSettingsTab::QCatalogueSettingsTab(const Shape &shape, const QString &dialogId, QWidget *parent)
    : QSettingsBaseTab(dialogId, parent), m_shape(shape)
{
}

QPoint QCatalogueSettingsTab::gridCell(int index, int rows, int pairs)
{
    // Fills the first pairs-1 column pairs with rows fields each and puts everything after them in
    // the last pair, which grows as needed. With rows 6 and pairs 3, index 7 lands at x 2, y 1,
    // and index 15 at x 4, y 3. x counts grid columns, so each pair takes two, and buildTab uses y
    // as the row.
    const int lastPair = pairs - 1;
    if (index < lastPair * rows)
        return QPoint(2 * (index / rows), index % rows);
    return QPoint(2 * lastPair, index - lastPair * rows);
}

QQuorlixLineEdit *QCatalogueSettingsTab::createField(QChar letter, const QString &value, QWidget *parent,
                                                     bool *verified)
{
    *verified = true;
    // Each listed letter picks a validating field and leaves *verified true.
    switch (letter.unicode()) {
    case 'C': return new QAccountLineEdit(value, parent);
    case 'D': return new QDateLineEdit(true, value, parent);
    case 'E': return new QEvaluareLineEdit(value, parent);
    case 'S': return new QNoEmptyLineEdit(false, value, parent);
    // Read-only and bold, so the value is shown but cannot be typed over.
    case 'Y': {
        auto *edit = new QDoubleLineEdit(value, parent);
        edit->setReadOnly(true);
        QFont f = edit->font();
        f.setWeight(QFont::Bold);
        edit->setFont(f);
        return edit;
    }
    case 'd': return new QDoubleLineEdit(value, parent);
    case 'g': return new QSalarGrupaLineEdit(value, parent);
    case 'p': return new QPersonalLineEdit(false, value, parent);
    case 'w': return new QDateLineEdit(false, value, parent);
    default: break;
    }
    // Free text ("i", "s", "x") or an unknown letter: a plain field, so
    // fields and edits stay parallel.
    *verified = false;
    return new QQuorlixLineEdit(value, parent);
}

void QCatalogueSettingsTab::reportFailure(const QSqlQuery &query, const QString &sql)
{
    QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
}

bool QCatalogueSettingsTab::companyRowsPresent(QStringList *missing)
{
    // Both tables are always checked, so the message can name every empty one.
    missing->clear();
    for (const QString &table : {detaliiTable, configTable}) {
        QSqlQuery q(QuorlixDb::company());
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
        // A failed count is reported and the table is treated as missing, so a caller never goes
        // on with an unknown row count.
        if (!QuorlixDb::exec(q, sql) || !q.next()) {
            reportFailure(q, sql);
            missing->append(table);
        } else if (q.value(0).toLongLong() == 0) {
            missing->append(table);
        }
    }
    return missing->isEmpty();
}

void QCatalogueSettingsTab::buildTab()
{
    QSqlQuery q(QuorlixDb::company());
    // If several catalogue rows match, the last one read wins; with none, pageCode stays empty and
    // the fields query runs with an empty code.
    QString sql = QStringLiteral("SELECT code_dialog FROM quorlix.") + m_shape.dialogsTable
                  + QStringLiteral(" WHERE code_dialog=?");
    QString pageCode;
    if (!QuorlixDb::exec(q, sql, {dialogId()}))
        reportFailure(q, sql);
    while (q.next())
        pageCode = q.value(0).toString();

    // Columns of the two company tables, read once: a field must name a
    // column of exactly one of them, since the statements name no table.
    QHash<QString, int> columnCount;
    sql = QStringLiteral("SELECT column_name FROM information_schema.columns "
                         "WHERE table_schema=DATABASE() AND table_name IN (?, ?)");
    if (!QuorlixDb::exec(q, sql, {detaliiTable, configTable}))
        reportFailure(q, sql);
    while (q.next())
        ++columnCount[q.value(0).toString().toLower()];

    sql = QStringLiteral("SELECT id_field, name_field, label_field") + QuorlixDb::localeSuffix()
          + QStringLiteral(", qttype_field FROM quorlix.") + m_shape.fieldsTable
          + QStringLiteral(" WHERE id_dialog=? ORDER BY code_field");
    QStringList refused;
    if (!QuorlixDb::exec(q, sql, {pageCode}))
        reportFailure(q, sql);
    while (q.next()) {
        Field f;
        f.column = q.value(1).toString();
        f.caption = QuorlixDetails::splitCaption(q.value(2).toString());
        // The type text is cut to 11 characters, and only its first letter chooses the widget.
        f.type = q.value(3).toString().left(11);
        // A name that fails isSafeIdentifier, or that is in neither or both tables, is collected
        // and reported instead of shown, because page column names are spliced into the SQL text.
        if (QuorlixDb::isSafeIdentifier(f.column) && columnCount.value(f.column.toLower()) == 1)
            m_fields << f;
        else
            refused << f.column;
    }
    if (!refused.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Campuri cu nume nepermis: %1").arg(refused.join(QStringLiteral(", "))));

    m_values.clear();
    if (!m_fields.isEmpty()) {
        QStringList quoted;
        for (const Field &f : std::as_const(m_fields))
            quoted << QuorlixDb::quoteIdentifier(f.column);
        // Joining two single-row tables without a condition gives one row holding every page
        // column; if either table is empty, the join has no row at all.
        sql = QStringLiteral("SELECT ") + quoted.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + detaliiTable
              + QStringLiteral(", ") + configTable;
        if (!QuorlixDb::exec(q, sql)) {
            reportFailure(q, sql);
        } else if (q.next()) {
            for (int i = 0; i < m_fields.size(); ++i)
                m_values << QuorlixDetails::valueText(q.value(i));
        } else {
            QStringList missing;
            // Called here only to name the empty tables; its result is not needed because no row
            // came back.
            companyRowsPresent(&missing);
            QuorlixMessage::critical(this, tr("Eroare"),
                                     tr("Tabela %1 nu are niciun rand: datele paginii nu pot fi citite si nu vor fi "
                                        "salvate.")
                                         .arg(missing.join(QStringLiteral(", "))));
        }
    }
    // Padding keeps m_values as long as m_fields after any failure, so the widgets below and
    // saveTab can index both alike.
    while (m_values.size() < m_fields.size())
        m_values << QString();

    const QHash<QString, QuorlixDb::ColumnType> types = pageColumnTypes();
    auto *group = new QGroupBox(QString(), this);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        auto *label = new QLabel(f.caption.label(), group);
        bool verified = false;
        // A field with no type gets a null letter and therefore the plain, unverified field.
        QQuorlixLineEdit *edit = createField(f.type.isEmpty() ? QChar() : f.type.at(0), m_values.at(i), group, &verified);
        const auto type = types.constFind(f.column.toLower());
        if (type != types.constEnd())
            QuorlixFields::fitToColumn(edit, *type);
        edit->setObjectName(f.column);
        // Only validating fields go to addLineEdit; plain text fields are not verified on OK.
        if (verified)
            addLineEdit(edit);
        label->setBuddy(edit);
        m_edits << edit;
        const QPoint cell = gridCell(i, m_shape.rows, m_shape.pairs);
        grid->addWidget(label, cell.y(), cell.x());
        grid->addWidget(edit, cell.y(), cell.x() + 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

bool QCatalogueSettingsTab::saveTab()
{
    // A page with no fields has nothing to write and counts as saved.
    if (m_fields.isEmpty())
        return true;
    // With a table empty the joined UPDATE would change nothing and look saved.
    QStringList missing;
    if (!companyRowsPresent(&missing)) {
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Tabela %1 nu are niciun rand: datele paginii nu au fost salvate.")
                                     .arg(missing.join(QStringLiteral(", "))));
        return false;
    }
    // A text its column would not keep as typed is refused before anything is written.
    const QHash<QString, QuorlixDb::ColumnType> types = pageColumnTypes();
    QStringList columns, labels;
    for (const Field &f : std::as_const(m_fields)) {
        columns << f.column;
        labels << f.caption.label();
    }
    if (!QuorlixFields::checkColumns(types, columns, labels, m_edits, this))
        return false;
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Only what the user changed: another user's change to another field stays.
        if (m_edits.at(i)->text() == m_values.value(i))
            continue;
        const auto type = types.constFind(m_fields.at(i).column.toLower());
        // valueMark may return the value's SQL text itself. Only a plain ? takes a bound value, so
        // values gains an entry only for those and stays in step with the placeholders.
        const QString mark =
            type == types.constEnd() ? QStringLiteral("?") : QuorlixFields::valueMark(*type, m_edits.at(i)->text());
        assignments << QuorlixDb::quoteIdentifier(m_fields.at(i).column) + QLatin1Char('=') + mark;
        if (mark != QLatin1String("?"))
            continue;
        // For a column of known type, the field's readable text is turned into the form the column
        // stores; otherwise the raw text is bound.
        const QString text = type == types.constEnd() ? m_edits.at(i)->text()
                                                      : QuorlixFields::storedText(*type, QuorlixFields::readableText(m_edits.at(i)));
        // An empty optional date is no date, not the zero date.
        const bool noDate = text.isEmpty() && m_fields.at(i).type.startsWith(QLatin1Char('w'));
        values << (noDate ? QVariant() : QVariant(text));
    }
    if (assignments.isEmpty())
        return true;
    const QString sql = QStringLiteral("UPDATE ") + detaliiTable + QStringLiteral(", ") + configTable
                        + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "));
    QSqlQuery q(QuorlixDb::company());
    // Held until the function returns, so it covers the UPDATE.
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    if (!QuorlixDb::exec(q, sql, values)) {
        reportFailure(q, sql);
        return false;
    }
    // After a successful write the new texts become the baseline, so the next save sends only
    // later changes.
    for (int i = 0; i < m_fields.size() && i < m_values.size(); ++i)
        m_values[i] = m_edits.at(i)->text();
    return true;
}

// Six rows per pair over three pairs: fields 0 to 11 fill two pairs and the rest go into the
// third.
QConfigTab::QConfigTab(const QString &dialogId, QWidget *parent)
    : QCatalogueSettingsTab({QStringLiteral("qtquorlix_config_dialogs"), QStringLiteral("qtquorlix_config_fields"), 6, 3},
                            dialogId, parent)
{
    buildTab();
}

// Nine rows per pair over seven pairs: the first 54 fields fill six pairs and the rest go into the
// seventh.
QDetaliiTab::QDetaliiTab(const QString &dialogId, QWidget *parent)
    : QCatalogueSettingsTab({QStringLiteral("qtquorlix_detalii_dialogs"), QStringLiteral("qtquorlix_detalii_fields"), 9, 7},
                            dialogId, parent)
{
    buildTab();
}
