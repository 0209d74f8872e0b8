// Marking stock for issue: the current position or batch becomes one pending
// issue line of the user in gest_iesiri.
#include "qstoc.h"

#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_stock_rules.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

QString typedNumber(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString currentId(QQuorlixTableView *view, QQuorlixSqlModel *model)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? model->index(current.row(), 0).data().toString() : QString();
}

} // namespace

void QStoc::stocArticoleMarcare() { markPosition(currentId(stocArticoleView, stocArticoleModel)); }

// A batch of a specific-identification store is marked as such; a FIFO batch
// marks its position as the left pane does (the issue takes the oldest
// batches first whichever one is current).
void QStoc::stocPreturiMarcare()
{
    if (m_preturiType == QLatin1String("FIFO"))
        markPosition(stocArticoleId);
    else if (m_preturiType == QLatin1String("IS"))
        markBatch(currentId(stocPreturiView, stocPreturiModel));
}

void QStoc::markPosition(const QString &idStoc)
{
    const QString date = QuorlixStockRules::workingDate(this);
    if (storeType(idStoc, false) == QLatin1String("IS")) {
        QuorlixMessage::information(this, tr("Stocuri"),
                                    tr("Pentru magaziile cu identificare specifica trebuie sa alageti stocul din "
                                       "panoul din dreapta"));
        return;
    }
    QString cantitate, pretVanzare, pretEuro;
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, QStringLiteral("SELECT pret_intrare, pret_euro FROM gest_stoc WHERE id_stoc=?"), {idStoc})) {
        while (q.next()) {
            pretVanzare = q.value(0).toString();
            pretEuro = q.value(1).toString();
        }
    } else {
        QuorlixDb::reportError(q.lastError(), this);
    }

    // The sale price with VAT of the newest batch of a receipt that stands,
    // looked up in a scratch table of this session only. Found, it is the
    // shelf price asked for: the line keeps the price without VAT derived
    // from it, so that the quantity sells at the shelf price.
    bool shelfPrice = false;
    const QStringList lookup = {
        QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS stoc_marcare_pret (id_stoc_lfifo INT NOT NULL, "
                       "id_codbara INT NOT NULL DEFAULT 0, date_operation DATE NULL, pret_vanzare DECIMAL(15,2) NULL)"),
        QStringLiteral("DELETE FROM stoc_marcare_pret"),
        QStringLiteral("INSERT INTO stoc_marcare_pret (id_stoc_lfifo, id_codbara, date_operation, pret_vanzare) "
                       "SELECT gest_stoc_lfifo.id_stoc_lfifo, gest_stoc_lfifo.id_codbara, "
                       "gest_arhiva_doc.date_operation, gest_stoc_lfifo.pret_vanzare_cu_tva "
                       "FROM gest_stoc_lfifo, gest_arhiva_doc WHERE gest_arhiva_doc.id_arhiva_doc=gest_stoc_lfifo.id_arhiva_doc "
                       "AND gest_arhiva_doc.anulat<>'A' AND gest_stoc_lfifo.id_stoc=?"),
        QStringLiteral("SELECT pret_vanzare FROM stoc_marcare_pret ORDER BY date_operation DESC, id_stoc_lfifo DESC "
                       "LIMIT 1")};
    for (const QString &sql : lookup) {
        QSqlQuery s(QuorlixDb::company());
        if (!QuorlixDb::exec(s, sql, sql.contains(QLatin1Char('?')) ? QVariantList{idStoc} : QVariantList())) {
            QuorlixDb::reportError(s.lastError(), this);
            break;
        }
        if (s.isSelect() && s.next()) {
            // A batch without a shelf price opens an empty field, for a price
            // without VAT as when there is no batch.
            pretVanzare = s.isNull(0) ? QString() : s.value(0).toString();
            shelfPrice = !s.isNull(0);
        }
    }
    QSqlQuery drop(QuorlixDb::company());
    drop.exec(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS stoc_marcare_pret"));

    if (!markDialog(&cantitate, &pretVanzare, &pretEuro, shelfPrice))
        return;
    const QString price = typedNumber(pretVanzare);
    if (shelfPrice)
        writeLine(QStringLiteral("INSERT INTO gest_iesiri (id_store, id_group, id_articol, id_stoc, cantitate, pret_intrare, "
                                 "pret_vanzare, pret_vanzare_cu_tva, pret_euro, procent_tva, username) SELECT "
                                 "gest_stoc.id_store, gest_stoc.id_group, gest_stoc.id_articol, gest_stoc.id_stoc, ?, "
                                 "gest_stoc.pret_intrare, IFNULL(ROUND(?*100/NULLIF(100+gest_grupe.procent_tva, 0), 2), 0), "
                                 "?, ?, gest_grupe.procent_tva, ? FROM gest_stoc, gest_grupe "
                                 "WHERE gest_grupe.id_group=gest_stoc.id_group AND gest_stoc.id_stoc=?"),
                  {typedNumber(cantitate), price, price, typedNumber(pretEuro), g_userName, idStoc}, date);
    else
        writeLine(QStringLiteral("INSERT INTO gest_iesiri (id_store, id_group, id_articol, id_stoc, cantitate, pret_intrare, "
                                 "pret_vanzare, pret_euro, procent_tva, username) SELECT gest_stoc.id_store, "
                                 "gest_stoc.id_group, gest_stoc.id_articol, gest_stoc.id_stoc, ?, gest_stoc.pret_intrare, ?, "
                                 "?, gest_grupe.procent_tva, ? FROM gest_stoc, gest_grupe "
                                 "WHERE gest_grupe.id_group=gest_stoc.id_group AND gest_stoc.id_stoc=?"),
                  {typedNumber(cantitate), price, typedNumber(pretEuro), g_userName, idStoc}, date);
}

void QStoc::markBatch(const QString &idStocPret)
{
    const QString date = QuorlixStockRules::workingDate(this);
    QString cantitate, pretVanzare, pretEuro;
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, QStringLiteral("SELECT id_stoc, pret_intrare, pret_euro FROM gest_stoc_pret "
                                          "WHERE id_stoc_pret=?"),
                        {idStocPret})) {
        while (q.next()) {
            stocArticoleId = q.value(0).toString();
            pretVanzare = q.value(1).toString();
            pretEuro = q.value(2).toString();
        }
    } else {
        QuorlixDb::reportError(q.lastError(), this);
    }
    if (!markDialog(&cantitate, &pretVanzare, &pretEuro))
        return;
    writeLine(QStringLiteral("INSERT INTO gest_iesiri (id_store, id_group, id_articol, id_stoc, id_stoc_pret, cantitate, "
                             "pret_intrare, pret_vanzare, pret_euro, procent_tva, username) SELECT gest_stoc.id_store, "
                             "gest_stoc.id_group, gest_stoc.id_articol, gest_stoc.id_stoc, gest_stoc_pret.id_stoc_pret, ?, "
                             "gest_stoc_pret.pret_intrare, ?, ?, gest_grupe.procent_tva, ? "
                             "FROM gest_stoc, gest_stoc_pret, gest_grupe WHERE gest_stoc.id_stoc=gest_stoc_pret.id_stoc "
                             "AND gest_grupe.id_group=gest_stoc.id_group AND gest_stoc_pret.id_stoc_pret=?"),
              {typedNumber(cantitate), typedNumber(pretVanzare), typedNumber(pretEuro), g_userName, idStocPret}, date);
}

// "Adaugare iesire": quantity, sale price and EUR price; no field is required.
bool QStoc::markDialog(QString *cantitate, QString *pretVanzare, QString *pretEuro, bool withVat)
{
    QQuorlixDialog dialog(tr("Adaugare iesire"), this);
    auto *group = new QGroupBox(tr("&Valori"), &dialog);
    auto *grid = new QGridLayout(group);
    auto *quantity = new QDoubleLineEdit(QString(), group);
    auto *price = new QDoubleLineEdit(*pretVanzare, group);
    auto *euro = new QDoubleLineEdit(*pretEuro, group);
    quantity->setColumn(12, 3); // quantities keep three decimals
    quantity->setObjectName(QStringLiteral("cantitate"));
    price->setObjectName(QStringLiteral("pretVanzare"));
    euro->setObjectName(QStringLiteral("pretEuro"));
    const QList<QPair<QString, QDoubleLineEdit *>> rows = {
        {tr("&Cantitate"), quantity},
        {withVat ? tr("&Pret vanzare cu TVA") : tr("&Pret vanzare"), price},
        {tr("&Pret EUR"), euro}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows.at(i).first, group);
        label->setBuddy(rows.at(i).second);
        grid->addWidget(label, i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
        dialog.addLineEdit(rows.at(i).second);
    }
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addStretch();
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(&dialog, tr("OK"), tr("Cancel"), &ok, nullptr, false));
    connect(ok, &QPushButton::clicked, &dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    quantity->setFocus();
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return false;
    *cantitate = quantity->text();
    *pretVanzare = price->text();
    *pretEuro = euro->text();
    return true;
}

// The insert and the updates that complete it form one transaction, all on
// the row the insert made; nothing made, nothing updated and no signal.
void QStoc::writeLine(const QString &insert, const QVariantList &values, const QString &date)
{
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction transaction(db);
    QSqlQuery q(db);
    if (!QuorlixDb::exec(q, insert, values)) {
        // Undone before the box: nothing waits on this run's locks meanwhile.
        const QSqlError error = q.lastError();
        transaction.rollback();
        QuorlixDb::reportError(error, this);
        return;
    }
    if (q.numRowsAffected() < 1)
        return;
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        return;
    // The missing price at the working date's EUR rate, then the VAT value.
    if (!QuorlixStockRules::applyEuroRate(QuorlixStockRules::issueLines(), id.toString(), date, this))
        return;
    if (!transaction.commit()) {
        QuorlixDb::reportError(transaction.lastError(), this);
        return;
    }
    emit refreshIesiri();
}
