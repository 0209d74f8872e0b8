#include "qintrariamanuntedialog.h"
#include "quorlix_amounts.h"

#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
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

QRetailLineDialog::QRetailLineDialog(bool byBarcode, const QString &title, QWidget *parent)
    : QRetailFormDialog(title, parent)
{
    QuorlixAccounting::FieldBox fields(this, QCoreApplication::translate("Dialog", "Editare"));
    addLeadingFields(fields,
                     [](QWidget *box) -> QQuorlixLineEdit * { return new QArticoleLineEdit(QString(), box); });
    m_pretIntrare = addPrice(fields, "&Pret intrare fara TVA", "pretintrare");
    // A supplier's unit price may carry four decimals.
    m_pretIntrare->setColumn(13, 4);
    if (byBarcode) {
        m_adaos = addPrice(fields, "P&rocent adaos", "adaos");
        m_pretVanzare = addPrice(fields, "Pret van&zare fara TVA", "pretvanzare");
    } else {
        m_pretVanzare = addPrice(fields, "Pret van&zare fara TVA", "pretvanzare");
        m_adaos = addPrice(fields, "P&rocent adaos", "adaos");
    }
    addTrailingFields(fields);
    (byBarcode ? m_articol : m_codBara)->setReadOnly(true);

    fields.finish(tr("OK"), tr("Cancel"));

    connect(m_articol, &QLineEdit::textChanged, this, &QRetailLineDialog::refreshGrupa);
    connect(m_articol, &QLineEdit::textChanged, this, [this] {
        m_basis = Basis::Adaos;
        pretIntrareChanged();
    });
    // A group typed or set reloads the rate, and what follows from it.
    connect(m_grupa, &QLineEdit::textChanged, this, &QRetailLineDialog::refreshTVA);
    connect(m_grupa, &QLineEdit::textChanged, this, &QRetailLineDialog::rateChanged);
    connect(m_cantitate, &QLineEdit::textEdited, this, &QRetailLineDialog::refreshValoareTVA);
    connect(m_pretIntrare, &QLineEdit::textEdited, this, &QRetailLineDialog::pretIntrareEdited);
    connect(m_adaos, &QLineEdit::textEdited, this, &QRetailLineDialog::adaosEdited);
    connect(m_pretVanzare, &QLineEdit::textEdited, this, &QRetailLineDialog::pretVanzareEdited);
    connect(m_pretVanzare1, &QLineEdit::textEdited, this, &QRetailLineDialog::pretVanzare1Edited);
}

void QRetailLineDialog::pretIntrareEdited()
{
    refreshValoareTVA();
    // A reading chosen for a price typed earlier changes the figures that
    // followed it: a markup worked out from the other reading must not stay.
    if (QuorlixFields::readingBeingChosen(m_pretIntrare)) {
        followBasis();
        return;
    }
    // A markup worked out against a price that read two ways is no figure of
    // the user's: the sale price typed stays the basis, the markup follows,
    // until the user types a markup or a sale price against a plain one.
    if (m_markupOfTwoWays && m_basis != Basis::Adaos) {
        followBasis();
        return;
    }
    m_basis = Basis::Adaos;
    pretIntrareChanged();
}

void QRetailLineDialog::markupWorkedOut()
{
    QString decimal, thousands;
    m_markupOfTwoWays =
        QuorlixAmounts::twoReadings(QuorlixFields::programReading(m_pretIntrare), &decimal, &thousands);
}

void QRetailLineDialog::adaosEdited()
{
    m_basis = Basis::Adaos;
    m_markupOfTwoWays = false;
    adaosChanged();
}

void QRetailLineDialog::pretVanzareEdited()
{
    m_basis = Basis::PretVanzare;
    pretVanzareChanged();
    markupWorkedOut();
}

void QRetailLineDialog::pretVanzare1Edited()
{
    m_basis = Basis::PretVanzare1;
    pretVanzare1Changed();
    markupWorkedOut();
}

void QRetailLineDialog::followBasis()
{
    switch (m_basis) {
    case Basis::Adaos:
        pretIntrareChanged();
        break;
    case Basis::PretVanzare:
        pretVanzareChanged();
        break;
    case Basis::PretVanzare1:
        pretVanzare1Changed();
        break;
    }
}

QString QRetailLineDialog::pretIntrare() const { return m_pretIntrare->text(); }
QString QRetailLineDialog::adaos() const { return m_adaos->text(); }
void QRetailLineDialog::setPretIntrare(const QString &text) { m_pretIntrare->setText(text); }
void QRetailLineDialog::setAdaos(const QString &text) { m_adaos->setText(text); }

void QRetailLineDialog::refreshGrupa()
{
    QString group = m_grupa->text();
    if (QuorlixStockLines::groupOfArticle(m_articol->text(), &group, &m_procentTVA, this))
        m_grupa->setText(group);
    refreshValoareTVA();
}

void QRetailLineDialog::refreshValoareTVA()
{
    m_valoareTVA->setText(amount(number(m_cantitate) * m_procentTVA * number(m_pretIntrare) / 100));
}

void QRetailLineDialog::rateChanged()
{
    refreshValoareTVA();
    if (!m_pretVanzare->text().isEmpty()) {
        m_pretVanzare1->setText(amount(number(m_pretVanzare) * (100 + m_procentTVA) / 100));
        // The price with VAT now follows the one without.
        if (m_basis == Basis::PretVanzare1)
            m_basis = Basis::PretVanzare;
    }
}

void QRetailLineDialog::pretIntrareChanged()
{
    const double p = number(m_pretIntrare);
    const double m = number(m_adaos);
    m_pretVanzare->setText(amount(p * (100 + m) / 100));
    m_pretVanzare1->setText(amount(p * (100 + m) * (100 + m_procentTVA) / 10000));
}

void QRetailLineDialog::adaosChanged()
{
    pretIntrareChanged();
}

void QRetailLineDialog::pretVanzareChanged()
{
    const double p = number(m_pretIntrare);
    const double s = number(m_pretVanzare);
    m_pretVanzare1->setText(amount(s * (100 + m_procentTVA) / 100));
    // Without a purchase price there is no markup to show: it stays.
    if (p != 0)
        m_adaos->setText(amount(s * 100 / p - 100));
}

void QRetailLineDialog::pretVanzare1Changed()
{
    // A rate of -100 % leaves no price without VAT to find: both stay.
    if (m_procentTVA == -100)
        return;
    const double p = number(m_pretIntrare);
    const double s = number(m_pretVanzare1) * 100 / (100 + m_procentTVA);
    m_pretVanzare->setText(amount(s));
    if (p != 0)
        m_adaos->setText(amount(s * 100 / p - 100));
}

QIntrariAmanunteDialog::QIntrariAmanunteDialog(const QString &title, QWidget *parent)
    : QRetailLineDialog(true, title, parent)
{
    connect(m_codBara, &QLineEdit::editingFinished, this, &QIntrariAmanunteDialog::refreshArticol);
    m_codBara->setFocus();
}

void QIntrariAmanunteDialog::refreshArticol()
{
    QString article = m_articol->text();
    if (QuorlixStockLines::articleOfBarcode(m_codBara->text(), &article, this))
        m_articol->setText(article);
}

QIntrariFaraCodBaraDialog::QIntrariFaraCodBaraDialog(const QString &title, QWidget *parent)
    : QRetailLineDialog(false, title, parent)
{
    connect(m_articol, &QLineEdit::editingFinished, this, &QIntrariFaraCodBaraDialog::refreshCodBara);
    m_articol->setFocus();
}

void QIntrariFaraCodBaraDialog::refreshCodBara()
{
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT id_articol FROM gest_articole WHERE name_articol=?"),
                         {m_articol->text()})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return;
    }
    QString key;
    while (query.next())
        key = query.value(0).toString();
    const QString code = QuorlixStockLines::barcodeFromKey(key);
    // No article: no barcode row of thirteen zeros for nothing.
    if (!code.isEmpty()
        && !QuorlixDb::exec(query, QStringLiteral("INSERT IGNORE INTO gest_codbara (id_articol,cod_bara) VALUES (?,?)"),
                            {key, code}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    m_codBara->setText(code);
}
