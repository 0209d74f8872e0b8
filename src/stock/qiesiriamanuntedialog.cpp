/*
 * Runs the retail issue line form. A barcode and a store are looked up into one stock position,
 * and the newest batch of that position proposes both prices. The two prices and the VAT value are
 * recomputed as either price or the quantity changes. The lookups run as a chain: a change of
 * barcode or store calls refreshArticol, the article text it sets calls refreshGrupa, and the
 * group text it sets calls refreshTVA, followed by refreshValoareTVA. accept() checks the found
 * position against the store and article shown before the dialog closes.
 */
#include "qiesiriamanuntedialog.h"
#include "quorlix_amounts.h"

#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_stock_lines.h"
#include "quorlix_widget_util.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// Read as the fields read it: "12,5" is 12.5 while it is typed too.
double number(const QLineEdit *edit) { return QuorlixAmounts::typedNumber(edit->text()); }
QString amount(double value) { return QuorlixAmounts::roundedNumber(value); }

} // namespace

QIesiriAmanunteDialog::QIesiriAmanunteDialog(const QString &title, QWidget *parent)
    : QRetailFormDialog(title, parent)
{
    QuorlixAccounting::FieldBox fields(this, QCoreApplication::translate("Dialog", "Editare"));
    addLeadingFields(fields,
                     [](QWidget *box) -> QQuorlixLineEdit * { return new QIesiriArticoleLineEdit(QString(), box); });
    m_pretVanzare = addPrice(fields, "Pret van&zare fara TVA", "pretvanzare");
    addTrailingFields(fields);
    // The article comes only from the barcode lookup, so it can't be typed.
    m_articol->setReadOnly(true);

    fields.finish(tr("OK"), tr("Cancel"));

    connect(m_codBara, &QLineEdit::editingFinished, this, &QIesiriAmanunteDialog::refreshArticol);
    // The lookup runs on each keystroke and again when editing ends.
    connect(m_codBara, &QLineEdit::textChanged, this, &QIesiriAmanunteDialog::refreshArticol);
    // The position belongs to the store: another store, another lookup.
    connect(m_magazia, &QLineEdit::textChanged, this, &QIesiriAmanunteDialog::refreshArticol);
    connect(m_articol, &QLineEdit::textChanged, this, &QIesiriAmanunteDialog::refreshGrupa);
    connect(m_grupa, &QLineEdit::textChanged, this, &QIesiriAmanunteDialog::refreshTVA);
    connect(m_cantitate, &QLineEdit::textEdited, this, &QIesiriAmanunteDialog::refreshValoareTVA);
    connect(m_pretVanzare, &QLineEdit::textChanged, this, &QIesiriAmanunteDialog::refreshValoareTVA);
    // textEdited fires on typing only, so setting one price from the other does not call back into
    // the first. The textChanged connection above still recomputes the VAT value when a lookup
    // fills the price.
    connect(m_pretVanzare, &QLineEdit::textEdited, this, &QIesiriAmanunteDialog::pretVanzareChanged);
    connect(m_pretVanzare1, &QLineEdit::textEdited, this, &QIesiriAmanunteDialog::pretVanzare1Changed);
    m_codBara->setFocus();
}

void QIesiriAmanunteDialog::refreshArticol()
{
    // A position found for another code or store must not outlive it.
    m_idStoc.clear();
    m_articol->setText(QString());
    QString name;
    if (!QuorlixStockLines::articleOfBarcode(m_codBara->text(), &name, this) || name.isEmpty())
        return;
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT id_stoc FROM gest_stoc WHERE id_articol=(SELECT id_articol FROM "
                                        "gest_articole WHERE name_articol=?) AND id_store=(SELECT id_store FROM "
                                        "gest_magazii WHERE name_store=?)"),
                         {name, m_magazia->text()})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return;
    }
    // When the article has several positions in the store, the last row read is kept.
    while (query.next()) {
        m_idStoc = query.value(0).toString();
        m_articol->setText(name);
    }
    if (m_idStoc.isEmpty())
        return;
    // Only batches whose archived document is not marked 'A' count. The newest date wins, and on
    // the same date the higher lfifo id wins.
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT pret_vanzare, pret_vanzare_cu_tva, date_operation FROM gest_stoc_lfifo, "
                                        "gest_arhiva_doc WHERE gest_arhiva_doc.id_arhiva_doc=gest_stoc_lfifo.id_arhiva_doc "
                                        "AND gest_arhiva_doc.anulat<>'A' AND id_stoc=? "
                                        "ORDER BY date_operation DESC, gest_stoc_lfifo.id_stoc_lfifo DESC LIMIT 1"),
                         {m_idStoc})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return;
    }
    // When no batch is found, the price fields keep what they held.
    while (query.next()) {
        m_pretVanzare->setText(query.value(0).toString());
        m_pretVanzare1->setText(query.value(1).toString());
    }
}

void QIesiriAmanunteDialog::refreshGrupa()
{
    QString group = m_grupa->text();
    if (QuorlixStockLines::groupOfArticle(m_articol->text(), &group, &m_procentTVA, this))
        m_grupa->setText(group);
    refreshValoareTVA();
}

void QIesiriAmanunteDialog::refreshValoareTVA()
{
    // The VAT value is quantity times rate times price, in percent: 2 at 19 % of 10.00 gives 2 ×
    // 19 × 10 / 100 = 3.80.
    m_valoareTVA->setText(amount(number(m_cantitate) * m_procentTVA * number(m_pretVanzare) / 100));
}

void QIesiriAmanunteDialog::pretVanzareChanged()
{
    // For example, 10.00 at 19 % gives 10 × 119 / 100 = 11.90.
    m_pretVanzare1->setText(amount(number(m_pretVanzare) * (100 + m_procentTVA) / 100));
}

void QIesiriAmanunteDialog::pretVanzare1Changed()
{
    // A rate of -100 % leaves no price without VAT to find.
    if (m_procentTVA == -100)
        return;
    // This is the inverse: 11.90 at 19 % gives 11.9 × 100 / 119 = 10.00.
    m_pretVanzare->setText(amount(number(m_pretVanzare1) * 100 / (100 + m_procentTVA)));
}

bool QIesiriAmanunteDialog::stockMatches()
{
    // Without a lookup hit there is no match, and no query is run.
    if (m_idStoc.isEmpty())
        return false;
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT count(*) FROM gest_stoc WHERE id_stoc=? AND id_store=(SELECT id_store "
                                        "FROM gest_magazii WHERE name_store=? LIMIT 1) AND id_articol=(SELECT id_articol "
                                        "FROM gest_articole WHERE name_articol=? LIMIT 1)"),
                         {m_idStoc, m_magazia->text(), m_articol->text()})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return false;
    }
    // A failed query is reported and counts as no match. An id whose store or article no longer
    // matches the names shown gives a count of 0.
    return query.next() && query.value(0).toInt() > 0;
}

void QIesiriAmanunteDialog::accept()
{
    // On refusal, the dialog stays open with the focus on the barcode.
    if (!stockMatches()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Stoc inexistent pentru codul dat"));
        m_codBara->setFocus();
        return;
    }
    QQuorlixDialog::accept();
}
