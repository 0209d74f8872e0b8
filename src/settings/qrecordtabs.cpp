/*
 * Implements the catalogue record page and the helpers of record list pages. buildCataloguePage
 * reads the page's definition, loads the record's row by its bound key and lays out one labelled
 * edit per field, keeping each field's first text in m_shown. verifyPage, changedColumns and
 * saveCataloguePage compare the edits with m_shown, so only changed fields are checked and written
 * in one UPDATE, after which m_shown is refreshed. The QuorlixRecordRows functions fill a list,
 * read the current row's key from column 0, run a row form and reselect, map Del, F3 and Ins, and
 * delete rows through a bound IN list.
 */
#include "qrecordtabs.h"

#include "qconfigtab.h"
#include "qquorlixlineedit.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_accounting_editor.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_record.h"
#include "quorlix_widget_util.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

QRecordBaseTab::QRecordBaseTab(const QString &family, const QString &recordId, const QString &dialogId,
                               QWidget *parent)
    : QSettingsBaseTab(dialogId, parent), m_family(family), m_recordId(recordId)
{
}

void QRecordBaseTab::setLineEditsText()
{
    // Only shows an information box titled by the translated family name; it fills no field.
    QuorlixMessage::information(this, tr(m_family.toUtf8().constData()), tr("setLineEditsText()"));
}

QQuorlixLineEdit *QRecordBaseTab::standardField(QChar letter, const QString &value, QWidget *parent, bool *verified)
{
    // Delegates to QCatalogueSettingsTab::createField, so record pages and catalogue settings
    // pages map letters to fields the same way.
    return QCatalogueSettingsTab::createField(letter, value, parent, verified);
}

QCatalogueForm::FieldFactory QRecordBaseTab::addFormFields(const FieldFactory &pageField)
{
    // pageField is captured by value, so the returned factory stays usable after the caller's copy
    // is gone; 'S' and 'w' are decided here and every other letter goes to the pages' factory.
    return [pageField](const QCatalogueForm::Field &field, const QString &value, QWidget *parent, bool *verified) {
        switch (field.letter().unicode()) {
        case 'S':
            *verified = true;
            // The cast makes the lambda's deduced return type QQuorlixLineEdit *, which the other
            // two returns must match.
            return static_cast<QQuorlixLineEdit *>(new QNoEmptyLineEdit(true, value, parent));
        case 'w':
            *verified = false;
            return new QQuorlixLineEdit(value, parent);
        default:
            return pageField(field.letter(), value, parent, verified);
        }
    };
}

void QRecordBaseTab::reportFailure(const QSqlQuery &query, const QString &sql)
{
    // The statement follows the driver's text after a space.
    QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
}

void QRecordBaseTab::buildCataloguePage(const CataloguePage &page, const FieldFactory &factory)
{
    // The per-build state is reset first; m_recordFound stays false unless the record's SELECT
    // below returns a row.
    m_page = page;
    m_fields.clear();
    m_values.clear();
    m_shown.clear();
    m_recordFound = false;

    const QString dialogs = QCatalogueForm::catalogueTable(page.dialogsTable);
    // Table and column names are pasted into SQL text, so all three must pass these checks before
    // any query runs; a failure shows the box and leaves definition invalid, which leaves the page
    // without fields.
    const bool tablesOk = !dialogs.isEmpty() && QuorlixDb::isSafeIdentifier(page.dataTable)
                          && QuorlixDb::isSafeIdentifier(page.keyColumn);
    QVariant definition;
    if (!tablesOk) {
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Formular definit gresit: %1, %2").arg(page.dialogsTable, page.dataTable));
    } else {
        // The page's definition, when it still exists.
        QSqlQuery q(QuorlixDb::company());
        const QString sql = QStringLiteral("SELECT id_dialog FROM ") + dialogs + QStringLiteral(" WHERE id_dialog=?");
        // The page id is bound, not pasted into the statement.
        if (!QuorlixDb::exec(q, sql, {dialogId()}))
            reportFailure(q, sql);
        // Every row overwrites definition, so the last row wins; no row leaves it invalid and the
        // page empty.
        while (q.next())
            definition = q.value(0);
    }
    if (definition.isValid())
        m_fields = QCatalogueForm::readFields(page.fieldsTable, definition, page.dataTable, this);

    if (!m_fields.isEmpty()) {
        QStringList columns;
        // Each column takes a trailing comma and the key comes last, e.g. fields a and b with key
        // id give "SELECT a,b, id FROM t WHERE id=?" (quoting aside), so q.value(i) is field i for
        // every i below the field count.
        for (const FieldDefinition &f : std::as_const(m_fields))
            columns << QuorlixDb::quoteIdentifier(f.column) + QLatin1Char(',');
        const QString key = QuorlixDb::quoteIdentifier(page.keyColumn);
        const QString sql = QStringLiteral("SELECT ") + columns.join(QString()) + QLatin1Char(' ') + key
                            + QStringLiteral(" FROM ") + QuorlixDb::quoteIdentifier(page.dataTable)
                            + QStringLiteral(" WHERE ") + key + QStringLiteral("=?");
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, sql, {m_recordId})) {
            reportFailure(q, sql);
        } else if (q.next()) {
            m_recordFound = true;
            for (int i = 0; i < m_fields.size(); ++i)
                m_values << QuorlixDetails::valueText(q.value(i));
        }
    }
    // A record that is gone shows empty fields, one per definition.
    while (m_values.size() < m_fields.size())
        m_values << QString();
    // Every field is fitted to its column, as the catalogue forms are.
    m_columnTypes = m_fields.isEmpty() ? QHash<QString, QuorlixDb::ColumnType>()
                                       : QuorlixDb::columnTypes(QuorlixDb::company(), page.dataTable);

    auto *group = new QGroupBox(QString(), this);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < m_fields.size(); ++i) {
        const FieldDefinition &f = m_fields.at(i);
        auto *label = new QLabel(f.caption.label(), group);
        bool verified = false;
        // A missing factory or a null result both end in a plain edit that OK does not verify.
        QQuorlixLineEdit *edit = factory ? factory(f.letter(), m_values.at(i), group, &verified) : nullptr;
        if (!edit) {
            edit = new QQuorlixLineEdit(m_values.at(i), group);
            verified = false;
        }
        // The object name is the field's column, so the edit can be found by column.
        edit->setObjectName(f.column);
        const auto type = m_columnTypes.constFind(f.column.toLower());
        if (type != m_columnTypes.constEnd())
            QuorlixFields::fitToColumn(edit, *type);
        // Only verified edits are registered; verifyPage recognises them by their membership in
        // verificationList().
        if (verified)
            addLineEdit(edit);
        label->setBuddy(edit);
        m_editList << edit;
        // What the field shows before the user types is what a change is measured against.
        m_shown << edit->text();
        // gridCell turns the field index into a cell; the label takes that column and its edit the
        // next one.
        const QPoint cell = QCatalogueSettingsTab::gridCell(i, page.rows, page.pairs);
        grid->addWidget(label, cell.y(), cell.x());
        grid->addWidget(edit, cell.y(), cell.x() + 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

QString QRecordBaseTab::captionOf(int index) const
{
    // at() requires a valid index into m_fields.
    return m_fields.at(index).caption.text();
}

bool QRecordBaseTab::columnsFit(const QList<int> &indexes)
{
    // A field left as it was shown is not written, so its column has nothing to refuse.
    QStringList columns, captions;
    QList<QQuorlixLineEdit *> edits;
    // Unchanged fields are left out of the three parallel lists that checkColumns receives, so a
    // stored value the column would refuse is never objected to while it stays as it was.
    for (int i : indexes) {
        if (m_editList.at(i)->text() == m_shown.value(i))
            continue;
        columns << m_fields.at(i).column;
        captions << captionOf(i);
        edits << m_editList.at(i);
    }
    return QuorlixFields::checkColumns(m_columnTypes, columns, captions, edits, this);
}

bool QRecordBaseTab::verifyPage()
{
    const QList<QQuorlixLineEdit *> verified = verificationList();
    // Both bounds keep i valid for both lists. For each field the column check runs before the
    // field's own verify, and the first failure in field order stops the page.
    for (int i = 0; i < m_fields.size() && i < m_editList.size(); ++i) {
        if (!columnsFit({i}))
            return false;
        if (verified.contains(m_editList.at(i)) && !m_editList.at(i)->verify())
            return false;
    }
    // Fields of the page's own, beside the catalogue's.
    for (QQuorlixLineEdit *edit : verified)
        if (!m_editList.contains(edit) && !edit->verify())
            return false;
    return true;
}

void QRecordBaseTab::reportWriteFailure(const QSqlQuery &query, const QString &sql)
{
    QHash<QString, QString> captions;
    // Lower-case column to caption lets the reporter name the field whose column refused a value.
    for (int i = 0; i < m_fields.size(); ++i)
        captions.insert(m_fields.at(i).column.toLower(), captionOf(i));
    QuorlixDetails::reportWriteFailure(query.lastError(), this, tr("Eroare"), captions, QLatin1Char(' ') + sql);
}

QStringList QRecordBaseTab::changedColumns() const
{
    QStringList columns;
    for (int i = 0; i < m_fields.size() && i < m_editList.size(); ++i)
        if (m_editList.at(i)->text() != m_shown.value(i))
            columns << m_fields.at(i).column;
    return columns;
}

QQuorlixLineEdit *QRecordBaseTab::editFor(const QString &column) const
{
    // An index outside m_editList gives nullptr, so a column without a field yields null.
    return m_editList.value(QCatalogueForm::fieldIndex(m_fields, column), nullptr);
}

QString QRecordBaseTab::loadedText(const QString &column) const
{
    // Gives an empty string for a column without a field.
    return m_shown.value(QCatalogueForm::fieldIndex(m_fields, column));
}

bool QRecordBaseTab::saveCataloguePage(const QList<QPair<QString, QVariant>> &also)
{
    // A page without fields counts as saved without touching the database.
    if (m_fields.isEmpty())
        return true;
    if (!m_recordFound) {
        // Deleted before the dialog opened: nothing here can be saved.
        QuorlixMessage::critical(this, tr("Eroare"), QuorlixRecord::goneText());
        return false;
    }
    // All indexes are passed; columnsFit itself skips the unchanged ones.
    QList<int> all;
    for (int i = 0; i < m_fields.size(); ++i)
        all << i;
    if (!columnsFit(all))
        return false;
    // Only the fields the user changed: another user's change to another
    // field of the record stays.
    QStringList assignments;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString text = m_editList.at(i)->text();
        if (text == m_shown.value(i))
            continue;
        const QString column = QuorlixDb::quoteIdentifier(m_fields.at(i).column);
        // An empty optional date is no date, not the zero date.
        if (text.isEmpty() && m_fields.at(i).letter() == QLatin1Char('w')) {
            assignments << column + QStringLiteral("=?");
            values << QVariant();
            continue;
        }
        // A number as the column reads it; an emptied one takes the column's default.
        const auto type = m_columnTypes.constFind(m_fields.at(i).column.toLower());
        // Without a known column type the placeholder is "?" and the raw text is bound; with one,
        // valueMark decides the SQL text.
        const QString mark =
            type == m_columnTypes.constEnd() ? QStringLiteral("?") : QuorlixFields::valueMark(*type, text);
        assignments << column + QLatin1Char('=') + mark;
        // A value is bound only when the mark is a placeholder; any other mark goes into the SQL
        // as is, which keeps values aligned with the question marks.
        if (mark == QLatin1String("?"))
            values << (type == m_columnTypes.constEnd()
                           ? text
                           : QuorlixFields::storedText(*type, QuorlixFields::readableText(m_editList.at(i))));
    }
    const auto stillThere = [this]() {
        return QuorlixRecord::stillThere(QuorlixDb::company(), m_page.dataTable, m_page.keyColumn, m_recordId, this);
    };
    // With nothing changed no UPDATE runs and `also` is not applied, but a deleted record is still
    // reported through stillThere.
    if (assignments.isEmpty())
        return stillThere();
    for (const auto &extra : also) {
        const QString column = QuorlixDb::quoteIdentifier(extra.first);
        // A column that quotes to an empty string is skipped together with its value.
        if (column.isEmpty())
            continue;
        assignments << column + QStringLiteral("=?");
        values << extra.second;
    }
    // The key is bound last because its placeholder follows all SET placeholders, e.g. "UPDATE t
    // SET a=? ,b=? WHERE id=?" binds a, b, then the key.
    values << m_recordId;
    const QString key = QuorlixDb::quoteIdentifier(m_page.keyColumn);
    const QString sql = QStringLiteral("UPDATE ") + QuorlixDb::quoteIdentifier(m_page.dataTable)
                        + QStringLiteral(" SET ") + assignments.join(QStringLiteral(" ,")) + QStringLiteral(" WHERE ")
                        + key + QStringLiteral("=?");
    QSqlQuery q(QuorlixDb::company());
    // strict stays alive until the function returns, so it spans the exec below.
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    if (!QuorlixDb::exec(q, sql, values)) {
        reportWriteFailure(q, sql);
        return false;
    }
    // The server counts changed rows: none may mean the same values or no row.
    if (q.numRowsAffected() == 0 && !stillThere())
        return false;
    // What is stored now is what a later save compares with.
    for (int i = 0; i < m_fields.size(); ++i)
        m_shown[i] = m_editList.at(i)->text();
    return true;
}

namespace QuorlixRecordRows {

void show(QSqlQueryModel *model, QTableView *view, const QString &sql, const QVariantList &values,
          const QStringList &heads, int row, QWidget *boxParent, int headRole)
{
    QSqlError error;
    // A failed fill shows its box but the headers, layout and selection steps still run.
    if (!QuorlixWidgets::fillModel(model, sql, values, &error))
        QuorlixMessage::critical(boxParent, QObject::tr("Eroare"), error.text());
    // Heads past the model's column count are ignored, as are columns without a head.
    for (int i = 0; i < heads.size() && i < model->columnCount(); ++i)
        model->setHeaderData(i, Qt::Horizontal, heads.at(i), headRole);
    QuorlixWidgets::layList(view);
    // A row outside the model, including -1, selects nothing.
    if (row >= 0 && row < model->rowCount())
        view->selectRow(row);
}

QVariant currentId(const QTableView *view)
{
    const QModelIndex current = view->currentIndex();
    // The key is always read from column 0 of the current row.
    return current.isValid() ? view->model()->index(current.row(), 0).data() : QVariant();
}

void selectAfterForm(QTableView *view, const QVariant &id, bool written, int previousRow)
{
    const QAbstractItemModel *model = view->model();
    int select = 0;
    // The last row whose key matches is chosen; with no match select stays 0. E.g. id 7 found on
    // row 3 selects row 3.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString() == id.toString())
            select = r;
    // After an unwritten form the previous row is chosen regardless of any match.
    if (!written)
        select = previousRow;
    // Guards against a previous row past the end of the reloaded model.
    if (select < model->rowCount())
        view->selectRow(select);
}

bool handleKey(const QKeyEvent *event, bool hasRows, const std::function<void()> &edit,
               const std::function<void()> &insert, const std::function<void()> &remove)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        if (hasRows)
            remove();
        // Del and F3 report the key as handled even when there are no rows.
        return true;
    case Qt::Key_F3:
        if (hasRows)
            edit();
        return true;
    case Qt::Key_Insert:
        insert();
        return true;
    default:
        return false;
    }
}

Commands commandColumn(QWidget *page, QWidget *content, const QStringList &texts)
{
    Commands commands;
    // texts.value gives an empty text for any missing entry.
    commands.edit = new QAction(QIcon(g_iconEdit), texts.value(0), page);
    commands.insert = new QAction(QIcon(g_iconInsert), texts.value(1), page);
    commands.remove = new QAction(QIcon(g_iconDelete), texts.value(2), page);
    auto *buttons = new QVBoxLayout;
    for (QAction *action : {commands.edit, commands.insert, commands.remove}) {
        // Each action is added to the page as well as getting a tool button.
        page->addAction(action);
        buttons->addWidget(QuorlixAccounting::toolButton(page, action, nullptr));
    }
    buttons->addStretch(1);
    // Passing page installs the horizontal layout on the page itself.
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(content);
    layout->addLayout(buttons);
    return commands;
}

FormResult runForm(QWidget *parent, const RowForm &shape, bool insert, const QString &title, const QVariant &id)
{
    FormResult result;
    // Every early return leaves the default result, with accepted false.
    QCatalogueForm form(shape.tables, shape.factory, parent);
    if (!form.build(insert, title, id))
        return result;
    if (shape.accept && !shape.accept(form))
        return result;
    if (!shape.insertValues.isEmpty())
        form.setInsertValues(shape.insertValues);
    if (shape.check)
        form.setWriteCheck(shape.check);
    // namedSettings picks the organisation-named store; otherwise the default QSettings of the
    // application.
    QSettings settings = shape.namedSettings ? QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"))
                                             : QSettings();
    // defaultSize is used while the key has no stored value.
    QSize size = settings.value(shape.sizeKey, shape.defaultSize).toSize();
    form.resize(size);
    // The size the form was left at is stored only when execAndWrite succeeds.
    if (!form.execAndWrite(&size))
        return result;
    settings.setValue(shape.sizeKey, size);
    result.accepted = true;
    result.written = form.written();
    result.id = form.recordId();
    return result;
}

FormResult editRow(QWidget *page, QTableView *view, const RowForm &shape, bool insert, const QString &title,
                   const std::function<void(int)> &reload)
{
    // Row 0 is the fallback when nothing is current.
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    QVariant id = currentId(view);
    const FormResult result = runForm(page, shape, insert, title, id);
    if (!result.accepted)
        return result;
    // After a written insert the new row's key is selected; otherwise the key that was current.
    if (insert && result.written)
        id = result.id;
    // Reload first, so selectAfterForm searches the fresh rows.
    reload(-1);
    selectAfterForm(view, id, result.written, row);
    return result;
}

QString refusedColumn(const QList<QCatalogueForm::Field> &fields, const QStringList &columns)
{
    // Fields are tried in their own order, and the field's own spelling of the column is returned.
    for (const QCatalogueForm::Field &f : fields)
        for (const QString &column : columns)
            if (f.column.compare(column, Qt::CaseInsensitive) == 0)
                return f.column;
    return QString();
}

int deleteCurrent(QWidget *page, const QTableView *view, const QString &table, const QString &key,
                  const DeleteTexts &texts)
{
    const QModelIndex current = view->currentIndex();
    // No current row or any answer but Yes returns -1 without deleting.
    if (!current.isValid()
        || QuorlixMessage::question(nullptr, texts.title, texts.question, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return -1;
    // The row that was current is returned whatever deleteRows reports.
    deleteRows(page, table, key, {currentId(view)});
    return current.row();
}

QVariantList selectedIds(const QTableView *view)
{
    QVariantList ids;
    // Each selected row gives its key from column 0, in the order selectedRowsWalk returns.
    for (int row : QuorlixWidgets::selectedRowsWalk(view->selectionModel()->selectedIndexes()))
        ids << view->model()->index(row, 0).data();
    return ids;
}

Answer confirmSelected(QWidget *page, const QVariantList &ids, const DeleteTexts &texts)
{
    // An empty selection shows the error box and returns NoRows without asking.
    if (ids.isEmpty()) {
        QuorlixMessage::critical(page, QObject::tr("Eroare"), texts.noRows);
        return Answer::NoRows;
    }
    return QuorlixMessage::question(page, texts.title, texts.question, QMessageBox::Yes | QMessageBox::No)
                   == QMessageBox::Yes
               ? Answer::Yes
               : Answer::No;
}

// placeholders(3) gives "(?,?,?)"; 0 gives "()".
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool deleteRows(QWidget *page, const QString &table, const QString &key, const QVariantList &ids)
{
    // An empty id list returns true before building SQL, so no "IN ()" statement is ever run.
    if (ids.isEmpty())
        return true;
    QSqlQuery q(QuorlixDb::company());
    const QString sql = QStringLiteral("DELETE FROM ") + QuorlixDb::quoteIdentifier(table) + QStringLiteral(" WHERE ")
                        + QuorlixDb::quoteIdentifier(key) + QStringLiteral(" IN ") + placeholders(ids.size());
    // The ids are bound in order to the placeholders built from their count.
    if (QuorlixDb::exec(q, sql, ids))
        return true;
    QuorlixMessage::critical(page, QObject::tr("Eroare"), q.lastError().text());
    return false;
}

} // namespace QuorlixRecordRows
