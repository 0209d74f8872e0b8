/*
 * Configures the shared stock-lines editor for issues, with document type IES and validation
 * script validies.sql. It adds the issue commands: lines taken from the stock window, non-stock
 * lines booked to an income account, and retail lines entered by barcode. The list shows only the
 * lines stored under one username, with quantity, price and VAT formatted to two decimals. Retail
 * lines are written with tip_iesire 3, and editIesiri sends exactly those back to the retail form,
 * while every other kind goes to the catalogue line form.
 */
#include "qiesirieditor.h"

#include "qiesiriamanuntedialog.h"
#include "qstocktableviews.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_panes.h"
#include "quorlix_stock_lines.h"
#include "quorlix_stock_rules.h"
#include "quorlix_accounting_editor.h"

#include <QAction>
#include <QCoreApplication>
#include <QSqlQuery>

namespace {

QStockLinesEditor::Config issuesConfig()
{
    QStockLinesEditor::Config c;
    c.settingsPrefix = QStringLiteral("iesiri");
    c.lines = QuorlixStockRules::issueLines();
    // The single ? takes the username the list is filtered on.
    c.listSql = QStringLiteral("SELECT id_output, name_store, name_group, name_articol, format(cantitate,2), "
                               "format(pret_vanzare,2), format(valoare_tva,2) "
                               "FROM gest_iesiri, gest_articole, gest_magazii, gest_grupe "
                               "WHERE gest_iesiri.id_articol=gest_articole.id_articol "
                               "AND gest_iesiri.id_group=gest_grupe.id_group "
                               "AND gest_iesiri.id_store=gest_magazii.id_store AND username=?");
    c.headers = QStringList{QT_TRANSLATE_NOOP("QObject", "ID"),        QT_TRANSLATE_NOOP("QObject", "Magazia"),
                            QT_TRANSLATE_NOOP("QObject", "Grupa"),     QT_TRANSLATE_NOOP("QObject", "Articol"),
                            QT_TRANSLATE_NOOP("QObject", "Cantitate"), QT_TRANSLATE_NOOP("QObject", "Pret vanzare"),
                            QT_TRANSLATE_NOOP("QObject", "TVA")};
    c.valueHeader = QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Valoare fara TVA"));
    c.deleteTitle = QCoreApplication::translate("QIesiriEditor", "Stergere iesiri");
    c.documentType = QStringLiteral("IES");
    c.chooser = QuorlixStockRules::issueChooser();
    c.scriptFile = QStringLiteral("validies.sql");
    c.archiveKind = 3;
    c.icon = g_iconIesiri;
    return c;
}

} // namespace

QIesiriEditor::QIesiriEditor(const QString &title, QWidget *parent)
    : QStockLinesEditor(issuesConfig(), new QIesiriTableView, title, parent)
{
    // openStoc reaches the parent's stocFromIesiri() and refreshClientiSignal reaches its
    // refreshClienti().
    QuorlixAccounting::linkToParent(this, SIGNAL(openStoc()), parent, "stocFromIesiri()");
    QuorlixAccounting::linkToParent(this, SIGNAL(refreshClientiSignal()), parent, "refreshClienti()");
    Commands c;
    c.insertCaption = tr("Adaugare din stoc");
    c.edit = [this] { editIesiri(); };
    c.insert = [this] { insertIesiri(); };
    c.insert1 = [this] { insert1Iesiri(); };
    c.insert2 = [this] { insert2Iesiri(); };
    c.remove = [this] { deleteIesiri(); };
    c.validate = [this] { validateIesiri(); };
    buildCommands(c);
}

void QIesiriEditor::emitPartnersRefresh()
{
    Q_EMIT refreshClientiSignal();
}

void QIesiriEditor::insertIesiri()
{
    // Adding from stock goes through the parent: openStoc asks it for the stock window, and the
    // empty state is then emitted again for the list as it stands.
    Q_EMIT openStoc();
    emitModelIsEmpty();
}

void QIesiriEditor::deleteIesiri()
{
    deleteLines();
}

void QIesiriEditor::validateIesiri()
{
    validateLines();
}

void QIesiriEditor::insert1Iesiri()
{
    NonStockForm form;
    // Keys under iesiri/ and the group column cont_venit tie this form to income accounts.
    form.keyPrefix = QStringLiteral("iesiri/");
    form.accountKey = QStringLiteral("iesiri/contvenit");
    form.title = tr("Adaugare iesire nestocata");
    form.priceCaption = tr("&Pret vanzare");
    form.accountCaption = tr("&Cont venit");
    form.saveCaption = tr("Salvare iesiri");
    form.groupAccountColumn = QStringLiteral("cont_venit");
    form.groupNamePrefix = QStringLiteral("Venituri(");
    insertNonStockLine(form);
}

void QIesiriEditor::editIesiri()
{
    int kind = 0;
    // When the kind of the current line can't be read, there is nothing to edit.
    if (!currentLineKind(QStringLiteral("tip_iesire"), &kind))
        return;
    // Kind 3 is what runRetail writes for a retail line, so such a line reopens in the retail
    // form.
    if (kind == 3)
        edit1Iesiri();
    else
        editCatalogueLine(QuorlixStockLines::issueLineForm(tr("Editare Iesiri")));
}

void QIesiriEditor::insert2Iesiri()
{
    runRetail(QString());
}

void QIesiriEditor::edit1Iesiri()
{
    // With no current line the key is empty and no form opens.
    const QString key = currentKey();
    if (!key.isEmpty())
        runRetail(key);
}

// An empty editKey inserts a new line; otherwise the line with that id_output is updated.
void QIesiriEditor::runRetail(const QString &editKey)
{
    auto *dialog = new QIesiriAmanunteDialog(tr("Iesiri"), this);
    RetailSteps steps;
    steps.prefix = QStringLiteral("iesiriamanunte");
    steps.columns = QStringLiteral("pret_vanzare, pret_vanzare_cu_tva, valoare_tva");
    // Columns 5 to 7 of the row read fill the price without VAT, the price with VAT and the VAT
    // value, in that order.
    steps.fill = [dialog](const QSqlQuery &query) {
        dialog->setPretVanzare(query.value(5).toString());
        dialog->setPretVanzare1(query.value(6).toString());
        dialog->setValoareTVA(query.value(7).toString());
    };
    steps.write = [dialog, &editKey](QSqlQuery &query) {
        const QString store = QStringLiteral("(SELECT id_store FROM gest_magazii WHERE name_store=?)");
        const QString group = QStringLiteral("(SELECT id_group FROM gest_grupe WHERE name_group=?)");
        const QString article = QStringLiteral("(SELECT id_articol FROM gest_articole WHERE name_articol=?)");
        const QString barcode = QStringLiteral("(SELECT id_codbara FROM gest_codbara WHERE cod_bara=?)");
        // Each bound list follows the ? order of its statement. The insert takes store, group and
        // article, then id_stoc, quantity, rate, VAT value, username, price, barcode and price
        // with VAT; it writes id_stoc_pret and pret_euro as 0 and tip_iesire as 3. The update puts
        // the barcode before the article and ends with id_output and username, so only the current
        // user's line changes.
        if (editKey.isEmpty())
            return QuorlixDb::exec(
                query,
                QStringLiteral("INSERT INTO gest_iesiri (id_store,id_group,id_articol,id_stoc,id_stoc_pret,cantitate,"
                               "pret_euro,procent_tva,valoare_tva,username,pret_vanzare,tip_iesire,id_codbara,"
                               "pret_vanzare_cu_tva) VALUES (")
                    + store + QLatin1Char(',') + group + QLatin1Char(',') + article
                    + QStringLiteral(",?,0,?,0,?,?,?,?,3,") + barcode + QStringLiteral(",?)"),
                {dialog->magazia(), dialog->grupa(), dialog->articol(), dialog->idStoc(),
                 numberText(dialog->cantitate()), dialog->procentTVA(), numberText(dialog->valoareTVA()), g_userName,
                 numberText(dialog->pretVanzare()), dialog->codBara(), numberText(dialog->pretVanzare1())});
        // The position follows the store and barcode the line now names.
        return QuorlixDb::exec(
            query,
            QStringLiteral("UPDATE gest_iesiri SET id_store=") + store + QStringLiteral(", id_group=") + group
                + QStringLiteral(", id_codbara=") + barcode + QStringLiteral(", id_articol=") + article
                + QStringLiteral(", id_stoc=?, cantitate=?, pret_vanzare=?, pret_vanzare_cu_tva=?, procent_tva=?, "
                                 "valoare_tva=? WHERE id_output=? AND username=?"),
            {dialog->magazia(), dialog->grupa(), dialog->codBara(), dialog->articol(), dialog->idStoc(),
             numberText(dialog->cantitate()), numberText(dialog->pretVanzare()), numberText(dialog->pretVanzare1()),
             dialog->procentTVA(), numberText(dialog->valoareTVA()), editKey, g_userName});
    };
    runRetailForm(dialog, editKey, steps);
}
