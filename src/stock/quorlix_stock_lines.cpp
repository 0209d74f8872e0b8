/*
 * Helps the receipts and issues editors write lines: the catalogue form that edits one line, the
 * non-stock store, group and article behind a typed line, and the barcode, group and VAT-rate
 * look-ups. Every statement runs on the company connection through run, which shows the "Eroare"
 * box when it fails. findOrCreate chains a look-up with an insert that runs only when the look-up
 * returns no row. editLine reads the line before and after the form and passes both readings to
 * QuorlixStockRules::applyEuroRate.
 */
#include "quorlix_stock_lines.h"

#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace QuorlixStockLines {

namespace {

// Translations of this file's own messages, in the "QuorlixStockLines" context.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixStockLines", text); }

// Runs one statement with its values bound; on failure it shows the driver's error under "Eroare"
// and returns false, so callers only pass the result on.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QWidget *parent)
{
    if (QuorlixDb::exec(query, sql, values))
        return true;
    QuorlixDb::reportError(query.lastError(), parent, tr("Eroare"));
    return false;
}

// The last id a lookup returns, or the id of the row `insertSql` creates
// when the lookup returns none. A failed statement stops: nothing is created
// on a lookup that could not be made.
bool findOrCreate(const QString &lookupSql, const QVariantList &lookupValues, const QString &insertSql,
                  const QVariantList &insertValues, QVariant *id, QWidget *parent)
{
    *id = QVariant();
    QSqlQuery query(QuorlixDb::company());
    if (!run(query, lookupSql, lookupValues, parent))
        return false;
    // With several matching rows, the id of the last one read is kept.
    while (query.next())
        *id = query.value(0);
    if (id->isValid())
        return true;
    // The same query object is reused for the insert; lastInsertId then reads the id of that
    // insert.
    if (!run(query, insertSql, insertValues, parent))
        return false;
    *id = query.lastInsertId();
    // An insert that succeeds but gives the driver no id still returns false, and no box is shown
    // for it.
    return id->isValid();
}

} // namespace

LineForm receiptLineForm(const QString &title)
{
    // A received quantity must be above 0, whatever letter the catalogue gives it.
    const QCatalogueForm::FieldFactory factory = [](const QCatalogueForm::Field &field, const QString &value,
                                                    QWidget *parent, bool *verified) -> QQuorlixLineEdit * {
        // Every other column keeps the catalogue's own field kind.
        if (field.column != QLatin1String("cantitate"))
            return QCatalogueForm::plainField(field, value, parent, verified);
        *verified = true;
        return new QQuantityLineEdit(true, value, parent);
    };
    return {QStringLiteral("gest_input_dialogs"), QStringLiteral("gest_input_fields"),
            QuorlixStockRules::receiptLines(), title, factory};
}

// Issue lines have no column of their own kind: each field is the catalogue's plain field.
LineForm issueLineForm(const QString &title)
{
    return {QStringLiteral("gest_output_dialogs"), QStringLiteral("gest_output_fields"),
            QuorlixStockRules::issueLines(), title, QCatalogueForm::plainField};
}

bool editLine(QWidget *editor, const LineForm &form, const QString &key, QSize *size)
{
    if (key.isEmpty())
        return false;
    // The working date is read before the form opens, so the EUR conversion uses the date the edit
    // started under.
    const QString date = QuorlixStockRules::workingDate(editor);
    QuorlixStockRules::LineValues before;
    // A read that fails, or a key whose line is gone, opens no form and counts as not written.
    if (!QuorlixStockRules::readLineValues(form.lines, key, &before, editor) || !before.found)
        return false;

    QCatalogueForm::Tables tables{form.dialogs, form.fields, QStringLiteral("qttype_field"), form.lines.table,
                                  form.lines.keyColumn};
    tables.userColumn = QStringLiteral("username");
    // The key column may never be written by the form, whatever the catalogue lists.
    tables.refusedColumns = QStringList{form.lines.keyColumn};
    auto *dialog = new QCatalogueForm(tables, form.factory, editor);
    bool written = false;
    // A form that does not build is not shown and the line counts as not written.
    if (dialog->build(false, form.title, key)) {
        if (size && size->isValid())
            dialog->resize(*size);
        dialog->execAndWrite(size);
        written = dialog->written();
    }
    // The dialog is deleted here, once written() has been read, rather than left to live on under
    // `editor`.
    delete dialog;
    if (!written)
        return false;

    QuorlixStockRules::LineValues after;
    // If the second read fails, the rate step is skipped, but the line was written, so the result
    // is still true.
    if (QuorlixStockRules::readLineValues(form.lines, key, &after, editor))
        QuorlixStockRules::applyEuroRate(form.lines, key, date, before, after, editor);
    return true;
}

bool findOrCreateNonStock(const NonStock &line, NonStockIds *ids, QWidget *parent)
{
    *ids = NonStockIds();
    // The column name goes into the statement's text, not a bound value, so one that is not a
    // plain identifier stops everything before any statement runs, with no box.
    if (!QuorlixDb::isSafeIdentifier(line.groupAccountColumn))
        return false;
    // A typed name or unit longer than its column is refused, not cut.
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    // The three look-ups run in order (store, group, article), and the first failure stops the
    // rest.
    if (!findOrCreate(QStringLiteral("SELECT id_store FROM gest_magazii WHERE type_store='NS' AND cheltuieli='1'"), {},
                      QStringLiteral("INSERT INTO gest_magazii (code_store, name_store, type_store, cheltuieli) "
                                     "VALUES ('c_c','Magazie cheltuieli','NS','1')"),
                      {}, &ids->store, parent))
        return false;
    const QString account = QuorlixDb::quoteIdentifier(line.groupAccountColumn);
    // For account "628" and percent "19" the new group gets code "628_19" and, with prefix
    // "Cheltuieli(", name "Cheltuieli(628, Procent TVA 19)"; the percent fills all three VAT
    // columns.
    if (!findOrCreate(QStringLiteral("SELECT id_group FROM gest_grupe WHERE procent_tva=? AND cheltuieli='1' AND %1=?")
                          .arg(account),
                      {line.percent, line.account},
                      QStringLiteral("INSERT INTO gest_grupe (code_group, name_group, procent_tva, procent_tva_colectat, "
                                     "procent_tva_neexigibil, %1, cheltuieli) VALUES (?,?,?,?,?,?,'1')")
                          .arg(account),
                      {line.account + QLatin1Char('_') + line.percent,
                       line.groupNamePrefix + line.account + QStringLiteral(", Procent TVA ") + line.percent
                           + QLatin1Char(')'),
                       line.percent, line.percent, line.percent, line.account},
                      &ids->group, parent))
        return false;
    return findOrCreate(QStringLiteral("SELECT id_articol FROM gest_articole WHERE name_articol=? AND um_articol=? "
                                       "AND cheltuieli='1'"),
                        {line.name, line.unit},
                        QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, cheltuieli) "
                                       "VALUES (?,?,'1')"),
                        {line.name, line.unit}, &ids->article, parent);
}

QString barcodeFromKey(const QString &key)
{
    // A 12-character key gets one leading zero; a key already 13 long is refused rather than
    // passed through.
    if (key.isEmpty() || key.size() >= 13)
        return QString();
    return key.rightJustified(13, QLatin1Char('0'));
}

bool articleOfBarcode(const QString &code, QString *article, QWidget *parent)
{
    QSqlQuery query(QuorlixDb::company());
    if (!run(query,
             QStringLiteral("SELECT name_articol FROM gest_codbara, gest_articole "
                            "WHERE gest_codbara.id_articol=gest_articole.id_articol AND cod_bara=?"),
             {code}, parent))
        return false;
    // With several matches, the last row read wins; with none, *article keeps its value and the
    // result is still true.
    while (query.next())
        *article = query.value(0).toString();
    return true;
}

bool groupOfArticle(const QString &article, QString *group, double *rate, QWidget *parent)
{
    QSqlQuery query(QuorlixDb::company());
    if (!run(query,
             QStringLiteral("SELECT name_group, procent_tva_colectat FROM gest_grupe, gest_articole "
                            "WHERE gest_grupe.id_group= gest_articole.id_group AND name_articol=?"),
             {article}, parent))
        return false;
    // Both outputs come from the same last row, so group and rate always belong together.
    while (query.next()) {
        *group = query.value(0).toString();
        *rate = query.value(1).toDouble();
    }
    return true;
}

bool rateOfGroup(const QString &group, double *rate, QWidget *parent)
{
    QSqlQuery query(QuorlixDb::company());
    if (!run(query, QStringLiteral("SELECT procent_tva_colectat FROM gest_grupe WHERE name_group=?"), {group}, parent))
        return false;
    // A group name that matches nothing leaves *rate unchanged and still returns true.
    while (query.next())
        *rate = query.value(0).toDouble();
    return true;
}

} // namespace QuorlixStockLines
