#include "qintrariamanuntedialog.h"

#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_db.h"
#include "quorlix_stock_lines.h"
#include "quorlix_widget_util.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

const char kSizeKey[] = "intrariamanunte/Size";

double number(const QLineEdit *edit) { return edit->text().toDouble(); }
QString amount(double value) { return QString::number(value, 'f', 2); }

} // namespace

QRetailLineDialog::QRetailLineDialog(bool byBarcode, const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
{
    auto *group = new QGroupBox(QCoreApplication::translate("Dialog", "Editare"), this);
    auto *grid = new QGridLayout(group);
    int row = 0;
    auto add = [&](const char *caption, QQuorlixLineEdit *edit, const char *name) {
        QuorlixStockLines::addFormField(this, grid, row++, QCoreApplication::translate("Dialog", caption), edit,
                                        QLatin1String(name));
    };
    add("&Magazia", m_magazia = new QMagaziiLineEdit(QString(), group), "magazia");
    add("&Grupa", m_grupa = new QGrupeLineEdit(QString(), group), "grupa");
    add("Cod &Bara", m_codBara = new QCodBaraLineEdit(QString(), group), "codbara");
    add("&Articol", m_articol = new QArticoleLineEdit(QString(), group), "articol");
    add("&Cantitate", m_cantitate = new QNoZeroDoubleLineEdit(false, QString(), group), "cantitate");
    add("&Pret intrare fara TVA", m_pretIntrare = new QNoZeroDoubleLineEdit(false, QString(), group), "pretintrare");
    if (byBarcode) {
        add("P&rocent adaos", m_adaos = new QNoZeroDoubleLineEdit(false, QString(), group), "adaos");
        add("Pret van&zare fara TVA", m_pretVanzare = new QNoZeroDoubleLineEdit(false, QString(), group), "pretvanzare");
    } else {
        add("Pret van&zare fara TVA", m_pretVanzare = new QNoZeroDoubleLineEdit(false, QString(), group), "pretvanzare");
        add("P&rocent adaos", m_adaos = new QNoZeroDoubleLineEdit(false, QString(), group), "adaos");
    }
    add("Pre&t vanzare cu TVA", m_pretVanzare1 = new QNoZeroDoubleLineEdit(false, QString(), group), "pretvanzare1");
    add("&Valoare TVA ded.", m_valoareTVA = new QDoubleLineEdit(QString(), group), "valoaretva");
    (byBarcode ? static_cast<QLineEdit *>(m_articol) : m_codBara)->setReadOnly(true);

    QPushButton *ok = nullptr;
    QHBoxLayout *buttons = QuorlixWidgets::okCancelRow(this, tr("OK"), tr("Cancel"), &ok, nullptr, false);
    connect(ok, &QPushButton::clicked, this, &QQuorlixDialog::verifyQuorlixInputLines);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(QSettings().value(QLatin1String(kSizeKey), QSize(684, 360)).toSize());

    connect(m_articol, &QLineEdit::textChanged, this, &QRetailLineDialog::refreshGrupa);
    connect(m_articol, &QLineEdit::textChanged, this, &QRetailLineDialog::pretIntrareChanged);
    // A group typed or set reloads the rate.
    connect(m_grupa, &QLineEdit::textChanged, this, &QRetailLineDialog::refreshTVA);
    connect(m_cantitate, &QLineEdit::textEdited, this, &QRetailLineDialog::refreshValoareTVA);
    connect(m_pretIntrare, &QLineEdit::textEdited, this, &QRetailLineDialog::refreshValoareTVA);
    connect(m_pretIntrare, &QLineEdit::textEdited, this, &QRetailLineDialog::pretIntrareChanged);
    connect(m_adaos, &QLineEdit::textEdited, this, &QRetailLineDialog::adaosChanged);
    connect(m_pretVanzare, &QLineEdit::textEdited, this, &QRetailLineDialog::pretVanzareChanged);
    connect(m_pretVanzare1, &QLineEdit::textEdited, this, &QRetailLineDialog::pretVanzare1Changed);
}

QRetailLineDialog::~QRetailLineDialog()
{
    QSettings().setValue(QLatin1String(kSizeKey), size());
}

QString QRetailLineDialog::magazia() const { return m_magazia->text(); }
QString QRetailLineDialog::grupa() const { return m_grupa->text(); }
QString QRetailLineDialog::codBara() const { return m_codBara->text(); }
QString QRetailLineDialog::articol() const { return m_articol->text(); }
QString QRetailLineDialog::cantitate() const { return m_cantitate->text(); }
QString QRetailLineDialog::pretIntrare() const { return m_pretIntrare->text(); }
QString QRetailLineDialog::adaos() const { return m_adaos->text(); }
QString QRetailLineDialog::pretVanzare() const { return m_pretVanzare->text(); }
QString QRetailLineDialog::pretVanzare1() const { return m_pretVanzare1->text(); }
QString QRetailLineDialog::valoareTVA() const { return m_valoareTVA->text(); }
QString QRetailLineDialog::procentTVA() const { return amount(m_procentTVA); }

void QRetailLineDialog::setMagazia(const QString &text) { m_magazia->setText(text); }
void QRetailLineDialog::setGrupa(const QString &text) { m_grupa->setText(text); }
void QRetailLineDialog::setCodBara(const QString &text) { m_codBara->setText(text); }
void QRetailLineDialog::setArticol(const QString &text) { m_articol->setText(text); }
void QRetailLineDialog::setCantitate(const QString &text) { m_cantitate->setText(text); }
void QRetailLineDialog::setPretIntrare(const QString &text) { m_pretIntrare->setText(text); }
void QRetailLineDialog::setAdaos(const QString &text) { m_adaos->setText(text); }
void QRetailLineDialog::setPretVanzare(const QString &text) { m_pretVanzare->setText(text); }
void QRetailLineDialog::setPretVanzare1(const QString &text) { m_pretVanzare1->setText(text); }
void QRetailLineDialog::setValoareTVA(const QString &text) { m_valoareTVA->setText(text); }

void QRetailLineDialog::refreshGrupa()
{
    QString group = m_grupa->text();
    if (QuorlixStockLines::groupOfArticle(m_articol->text(), &group, &m_procentTVA, this))
        m_grupa->setText(group);
    refreshValoareTVA();
}

void QRetailLineDialog::refreshTVA()
{
    QuorlixStockLines::rateOfGroup(m_grupa->text(), &m_procentTVA, this);
}

void QRetailLineDialog::refreshValoareTVA()
{
    m_valoareTVA->setText(amount(number(m_cantitate) * m_procentTVA * number(m_pretIntrare) / 100));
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
