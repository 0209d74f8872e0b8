/*
 * Builds the receipts editor on QStockLinesEditor: receiptsConfig supplies the list query, the
 * line-value expression, the document type and the validation script, and the constructor hands
 * over each command as a lambda. Material lines go through a dialog that turns the typed names
 * into ids, remembers them in gest_detalii and inserts the line, all inside one transaction
 * together with the euro-rate step. Non-stock lines go through insertNonStockLine. Retail lines
 * (tip_intrare 3) use one of two dialogs, chosen by the per-company "/faracod" setting, and both
 * insert and edit write through runRetail. The material and non-stock inserts copy the stored
 * price and euro figure into m_pretIntrare and m_pretEuro only after a line was written.
 */
#include "qintrarieditor.h"
#include <QCoreApplication>

#include "qintrariamanuntedialog.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "qstocktableviews.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_panes.h"
#include "quorlix_messages.h"
#include "quorlix_stock_lines.h"
#include "quorlix_stock_rules.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

QStockLinesEditor::Config receiptsConfig()
{
    QStockLinesEditor::Config c;
    c.settingsPrefix = QStringLiteral("intrari");
    c.lines = QuorlixStockRules::receiptLines();
    // Only the signed-in user's lines are listed, and the inner joins leave out any line whose
    // store, group or article id matches no row.
    c.listSql = QStringLiteral("SELECT id_input, name_store, name_group, name_articol, format(cantitate,3), "
                               "format(pret_intrare,2), format(valoare_tva,2), format(pret_vanzare_cu_tva,2) "
                               "FROM gest_intrari, gest_articole, gest_magazii, gest_grupe "
                               "WHERE gest_intrari.id_articol=gest_articole.id_articol "
                               "AND gest_intrari.id_group=gest_grupe.id_group "
                               "AND gest_intrari.id_store=gest_magazii.id_store AND username=?");
    c.headers = QStringList{QT_TRANSLATE_NOOP("QObject", "ID"),        QT_TRANSLATE_NOOP("QObject", "Magazia"),
                            QT_TRANSLATE_NOOP("QObject", "Grupa"),     QT_TRANSLATE_NOOP("QObject", "Articol"),
                            QT_TRANSLATE_NOOP("QObject", "Cantitate"), QT_TRANSLATE_NOOP("QObject", "Pret intrare"),
                            QT_TRANSLATE_NOOP("QObject", "TVA"),       QT_TRANSLATE_NOOP("QObject", "Pret vanzare cu TVA")};
    c.valueHeader = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Valoare intrare fara TVA"));
    // A retail line's value keeps the four decimals of its typed price.
    c.lineValue = QStringLiteral("IFNULL(gest_intrari.valoare_intrare, ROUND(cantitate*pret_intrare,2))");
    c.deleteTitle = QCoreApplication::translate("QIntrariEditor", "Stergere intrari");
    c.documentType = QStringLiteral("INT");
    c.chooser = QuorlixStockRules::receiptChooser();
    c.scriptFile = QStringLiteral("validint.sql");
    c.archiveKind = 2;
    c.icon = g_iconIntrari;
    return c;
}

} // namespace

QIntrariEditor::QIntrariEditor(const QString &title, QWidget *parent)
    : QStockLinesEditor(receiptsConfig(), new QIntrariTableView, title, parent)
{
    // The signal is wired by name to the parent's refreshFurnizori() slot, and emitPartnersRefresh
    // is what raises it.
    QuorlixAccounting::linkToParent(this, SIGNAL(refreshFurnizoriSignal()), parent, "refreshFurnizori()");
    // Each command is a lambda calling a slot of this editor; insert2 goes through the choice
    // between the barcode and no-barcode dialogs.
    Commands c;
    c.insertCaption = tr("Adaugare materiale");
    c.edit = [this] { editIntrari(); };
    c.insert = [this] { insertIntrari(); };
    c.insert1 = [this] { insert1Intrari(); };
    c.insert2 = [this] { insert2IntrariSelect(); };
    c.remove = [this] { deleteIntrari(); };
    c.validate = [this] { validateIntrari(); };
    buildCommands(c);
}

void QIntrariEditor::emitPartnersRefresh()
{
    Q_EMIT refreshFurnizoriSignal();
}

void QIntrariEditor::deleteIntrari()
{
    deleteLines();
}

void QIntrariEditor::validateIntrari()
{
    validateLines();
}

void QIntrariEditor::insertIntrari()
{
    // The working date is read before the dialog opens and is used later by applyEuroRate on the
    // new line.
    const QString date = QuorlixStockRules::workingDate(this);
    QString store, group;
    QSqlQuery query(QuorlixDb::company());
    // The user's remembered store and group names come from gest_detalii. A failed read is
    // reported, but the dialog still opens with empty fields. If there are several rows, the last
    // one wins.
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT gest_store_id, gest_group_id, gest_articol_id, name_store, name_group, "
                                        "name_articol FROM gest_detalii, gest_magazii, gest_grupe, gest_articole "
                                        "WHERE gest_store_id=gest_magazii.id_store AND gest_group_id=gest_grupe.id_group "
                                        "AND gest_articol_id=gest_articole.id_articol AND username=?"),
                         {g_userName}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    while (query.next()) {
        store = query.value(3).toString();
        group = query.value(4).toString();
    }

    auto *dialog = new QQuorlixDialog(tr("Adaugare intrare"), this);
    QuorlixAccounting::FieldBox fields(dialog, tr("&Valori"));
    QGroupBox *box = fields.box();
    QQuorlixLineEdit *storeEdit = fields.add(tr("&Magazia"), new QMagaziiLineEdit(store, box), "magazia");
    QQuorlixLineEdit *groupEdit = fields.add(tr("&Grupa"), new QGrupeLineEdit(group, box), "grupa");
    QQuorlixLineEdit *articleEdit = fields.add(tr("&Articol"), new QArticoleLineEdit(QString(), box), "articol");
    QQuorlixLineEdit *quantity = fields.add(tr("&Cantitate"), new QQuantityLineEdit(true, QString(), box), "cantitate");
    QQuorlixLineEdit *price = fields.add(tr("&Pret intrare"), new QDoubleLineEdit(QString(), box), "pretintrare");
    QQuorlixLineEdit *euro = fields.add(tr("&Pret EUR"), new QDoubleLineEdit(QString(), box), "preteuro");
    fields.finish(tr("OK"), tr("Cancel"), true);
    // The dialog opens at the size saved by the last accepted run, which setLineDialogSize records
    // below.
    dialog->resize(lineDialogSize());
    (store.isEmpty() ? storeEdit : group.isEmpty() ? groupEdit : articleEdit)->setFocus();

    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        setLineDialogSize(dialog->size());
        QString key;
        // Everything written below, from remembering the ids to the euro step, commits together or
        // not at all. Any path that leaves the transaction active is rolled back before
        // reselecting.
        QuorlixDb::Transaction transaction(QuorlixDb::company());
        // The ids of the names the fields verified; a lookup that fails or
        // finds nothing stops the command.
        auto lookup = [&](const char *sql, const QString &name, QVariant *id) {
            if (!QuorlixDb::exec(query, QLatin1String(sql), {name})) {
                QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
                return false;
            }
            // With duplicate names, the id of the last row is kept. No row leaves the QVariant
            // invalid, and that counts as not found.
            while (query.next())
                *id = query.value(0);
            if (!id->isValid())
                QuorlixMessage::critical(this, tr("Eroare"), tr("Nu exista: ") + name);
            return id->isValid();
        };
        QVariant storeId, groupId, articleId;
        // The && chain stops at the first name not found, so the later lookups and all writes are
        // skipped and the message names only that one.
        if (lookup("SELECT id_store FROM gest_magazii WHERE name_store=?", storeEdit->text(), &storeId)
            && lookup("SELECT id_group FROM gest_grupe WHERE name_group=?", groupEdit->text(), &groupId)
            && lookup("SELECT id_articol FROM gest_articole WHERE name_articol=?", articleEdit->text(), &articleId)) {
            // The ids go back into gest_detalii, so the next insert presets these store and group
            // names.
            const bool remembered =
                QuorlixDb::exec(query,
                                QStringLiteral("UPDATE gest_detalii SET gest_store_id=?, gest_group_id=?, "
                                               "gest_articol_id=? WHERE username=?"),
                                {storeId, groupId, articleId, g_userName});
            // The line is inserted only once remembering succeeds. Its procent_tva is read from
            // the chosen group by a subquery at insert time, so later changes to the group's rate
            // do not reach the line.
            if (!remembered)
                QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
            else if (!QuorlixDb::exec(query,
                                      QStringLiteral("INSERT INTO gest_intrari (id_store, id_group, id_articol, cantitate, "
                                                     "pret_intrare, pret_euro, procent_tva, username) VALUES (?,?,?,?,?,?,"
                                                     "(SELECT procent_tva FROM gest_grupe WHERE id_group=?),?)"),
                                      {storeId, groupId, articleId, numberText(quantity->text()),
                                       numberText(price->text()), numberText(euro->text()), groupId, g_userName}))
                QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
            else {
                const QString newKey = query.lastInsertId().toString();
                QuorlixStockRules::LineValues stored;
                // applyEuroRate works on the new line by its key and the working date and fills
                // `stored`. A false result leaves the transaction uncommitted.
                if (QuorlixStockRules::applyEuroRate(QuorlixStockRules::receiptLines(), newKey, date, this, &stored)) {
                    if (transaction.commit()) {
                        // The key is set only after a successful commit, so reselect looks for the
                        // new line only when it was really written.
                        key = newKey;
                        m_pretIntrare = stored.price.toDouble();
                        m_pretEuro = stored.euro.toDouble();
                    } else {
                        QuorlixDb::reportError(transaction.lastError(), this, tr("Eroare"));
                    }
                }
            }
        }
        // The transaction is still active here after a failed lookup, a failed write or a false
        // euro step, and all of that work is undone.
        if (transaction.isActive())
            transaction.rollback();
        // An empty key still refreshes the list; reselect decides where the selection falls.
        reselect(key);
    }
    delete dialog;
    // This reports whether the list is empty even after a cancelled dialog.
    emitModelIsEmpty();
}

void QIntrariEditor::insert1Intrari()
{
    NonStockForm form;
    form.keyPrefix = QStringLiteral("intrari/");
    form.accountKey = QStringLiteral("intrari/contchelt");
    form.title = tr("Adaugare intrare nestocata");
    form.priceCaption = tr("&Pret intrare");
    form.accountCaption = tr("&Cont cheltuieli");
    form.saveCaption = tr("Salvare intrari");
    form.groupAccountColumn = QStringLiteral("cont_magazie");
    form.groupNamePrefix = QStringLiteral("Cheltuieli(");
    form.receipt = true;
    // A non-empty key means a line was written, and only then are the price members taken from
    // lastInserted().
    if (!insertNonStockLine(form).isEmpty()) {
        m_pretIntrare = lastInserted().price.toDouble();
        m_pretEuro = lastInserted().euro.toDouble();
    }
}

void QIntrariEditor::insert2IntrariSelect()
{
    QSettings settings;
    const QString key = companyKey("/faracod");
    // The choice is kept per company; when it was never set, the barcode dialog is used.
    const bool faraCod = settings.value(key, false).toBool();
    if (faraCod)
        insert3Intrari();
    else
        insert2Intrari();
    // Writing back the value just read creates the key, holding false, the first time this runs.
    settings.setValue(key, faraCod);
}

void QIntrariEditor::editIntrari()
{
    int kind = 0;
    // A false result from currentLineKind stops the command before any dialog opens.
    if (!currentLineKind(QStringLiteral("tip_intrare"), &kind))
        return;
    // Kind 3 is the tip_intrare that runRetail writes on insert. Such lines open in the retail
    // dialog picked by the same "/faracod" setting as insert; any other kind opens in the
    // catalogue form.
    if (kind == 3) {
        if (QSettings().value(companyKey("/faracod"), false).toBool())
            edit3Intrari();
        else
            edit1Intrari();
        return;
    }
    editCatalogueLine(QuorlixStockLines::receiptLineForm(tr("Editare Intrari")));
}

void QIntrariEditor::insert2Intrari()
{
    // An empty key makes runRetail insert. limitOne stays off, so the store, group and article
    // subqueries carry no LIMIT.
    runRetail(new QIntrariAmanunteDialog(tr("Intrari receptii cu amanunt"), this), QString(), false);
}

void QIntrariEditor::insert3Intrari()
{
    // Only this insert passes limitOne. A name shared by several rows then still resolves to one
    // id, instead of the scalar subquery returning more than one row.
    runRetail(new QIntrariFaraCodBaraDialog(tr("Intrari receptii cu amanunt 3"), this), QString(), true);
}

void QIntrariEditor::edit1Intrari()
{
    // Here and in edit3Intrari, no current line means no dialog is created. Both edits pass
    // limitOne as false.
    const QString key = currentKey();
    if (!key.isEmpty())
        runRetail(new QIntrariAmanunteDialog(tr("Intrari receptii cu amanunt"), this), key, false);
}

void QIntrariEditor::edit3Intrari()
{
    const QString key = currentKey();
    if (!key.isEmpty())
        runRetail(new QIntrariFaraCodBaraDialog(tr("Intrari receptii cu amanunt 3"), this), key, false);
}

void QIntrariEditor::runRetail(QRetailLineDialog *dialog, const QString &editKey, bool limitOne)
{
    RetailSteps steps;
    // Example for the price column: cantitate 4, pret_intrare 1.23 and valoare_intrare 4.94 give
    // ROUND(4*1.23,2) = 4.92, which differs from 4.94, so the dialog gets ROUND(4.94/4,4) = 1.235.
    // With cantitate 0, NULLIF gives NULL and the stored pret_intrare is shown instead.
    steps.prefix = QStringLiteral("intrariamanunte");
    // The price as typed comes back from the line's value when the two
    // decimals of pret_intrare do not give that value.
    steps.columns = QStringLiteral(
        "IF(gest_intrari.valoare_intrare IS NULL OR gest_intrari.valoare_intrare=ROUND(cantitate*pret_intrare,2), "
        "CAST(pret_intrare AS CHAR), "
        "CAST(IFNULL(ROUND(gest_intrari.valoare_intrare/NULLIF(cantitate,0),4), pret_intrare) AS CHAR)), "
        "adaos, pret_vanzare, pret_vanzare_cu_tva, valoare_tva");
    // Indexes 5 to 9 are the five expressions of steps.columns, in the order written.
    steps.fill = [dialog](const QSqlQuery &query) {
        dialog->setPretIntrare(query.value(5).toString());
        dialog->setAdaos(query.value(6).toString());
        dialog->setPretVanzare(query.value(7).toString());
        dialog->setPretVanzare1(query.value(8).toString());
        dialog->setValoareTVA(query.value(9).toString());
    };
    // editKey is captured by reference, so write may only be called before runRetail returns.
    steps.write = [dialog, &editKey, limitOne](QSqlQuery &query) {
        // limitOne adds LIMIT 1 to the store, group and article lookups only; the barcode lookup
        // never gets it.
        const QString limit = limitOne ? QStringLiteral(" limit 1") : QString();
        const QString store = QStringLiteral("(SELECT id_store FROM gest_magazii WHERE name_store=?%1)").arg(limit);
        const QString group = QStringLiteral("(SELECT id_group FROM gest_grupe WHERE name_group=?%1)").arg(limit);
        const QString article = QStringLiteral("(SELECT id_articol FROM gest_articole WHERE name_articol=?%1)").arg(limit);
        const QString barcode = QStringLiteral("(SELECT id_codbara FROM gest_codbara WHERE cod_bara=?)");
        // The price column keeps two decimals; the line's value keeps the
        // four typed, so the receipt posts what the supplier invoices.
        const QString quantity = numberText(dialog->cantitate());
        const QString typedPrice = numberText(dialog->pretIntrare());
        const QString price = QuorlixAmounts::roundedText(typedPrice, 2);
        const QString product = QuorlixAmounts::productText(quantity, typedPrice, 2);
        // An empty product is stored as NULL in valoare_intrare. lineValue and steps.columns then
        // fall back to ROUND(cantitate*pret_intrare,2) and the stored price.
        const QVariant value = product.isEmpty() ? QVariant() : QVariant(product);
        // On insert, id_stoc, id_stoc_pret and pret_euro are 0, tip_intrare 3 routes the line to
        // the retail edit path, and tip_pret_vanzare is 1. Placeholders bind in column order, with
        // the three name subqueries first.
        if (editKey.isEmpty())
            return QuorlixDb::exec(
                query,
                QStringLiteral("INSERT INTO gest_intrari (id_store,id_group,id_articol,id_stoc,id_stoc_pret,cantitate,"
                               "pret_intrare,pret_euro,procent_tva,valoare_tva,username,adaos,pret_vanzare,tip_intrare,"
                               "tip_pret_vanzare,id_codbara,pret_vanzare_cu_tva,valoare_intrare) VALUES (")
                    + store + QLatin1Char(',') + group + QLatin1Char(',') + article
                    + QStringLiteral(",0,0,?,?,0,?,?,?,?,?,3,1,") + barcode + QStringLiteral(",?,?)"),
                {dialog->magazia(), dialog->grupa(), dialog->articol(), quantity, price, dialog->procentTVA(),
                 numberText(dialog->valoareTVA()), g_userName, numberText(dialog->adaos()),
                 numberText(dialog->pretVanzare()), dialog->codBara(), numberText(dialog->pretVanzare1()), value});
        // On edit, only this user's line with id editKey is updated, and procent_tva takes the
        // dialog's rate rather than the group's current one.
        return QuorlixDb::exec(
            query,
            QStringLiteral("UPDATE gest_intrari SET id_store=") + store + QStringLiteral(", id_group =") + group
                + QStringLiteral(", id_codbara =") + barcode + QStringLiteral(", id_articol =") + article
                + QStringLiteral(", cantitate=?, pret_intrare=?, adaos=?, pret_vanzare=?, pret_vanzare_cu_tva=?, "
                                 "procent_tva=?, valoare_tva=?, valoare_intrare=? WHERE id_input=? AND username=?"),
            {dialog->magazia(), dialog->grupa(), dialog->codBara(), dialog->articol(), quantity, price,
             numberText(dialog->adaos()), numberText(dialog->pretVanzare()), numberText(dialog->pretVanzare1()),
             dialog->procentTVA(), numberText(dialog->valoareTVA()), value, editKey, g_userName});
    };
    runRetailForm(dialog, editKey, steps);
}
