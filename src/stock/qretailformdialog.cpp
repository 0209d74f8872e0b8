/*
 * Builds the stock-line forms' shared fields and their remembered window size. The base class
 * reads its size from the settings key given at construction and writes it back in the destructor.
 * It exposes the five line fields as text getters and setters, which reach widgets made by
 * addLineFields, so that call must come first. addLineFields adds store, group, barcode, article
 * and quantity rows, with the barcode and article widgets made by caller factories, and addPrice
 * adds one non-zero amount row. QRetailFormDialog passes one fixed key, so every retail form
 * shares a single remembered size, and it supplies a scanned-barcode field, two trailing price
 * rows and the group's VAT rate.
 */
#include "qretailformdialog.h"

#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_stock_lines.h"

#include <QGroupBox>
#include <QSettings>

QStockLineFormDialog::QStockLineFormDialog(const QString &title, QWidget *parent, const QString &sizeKey)
    : QQuorlixDialog(title, parent)
    , m_sizeKey(sizeKey)
{
    // With nothing stored under the key yet, the form opens at 684 by 360.
    resize(QSettings().value(m_sizeKey, QSize(684, 360)).toSize());
}

QStockLineFormDialog::~QStockLineFormDialog()
{
    // Written on destruction, so the next form built with the same key opens at the size this one
    // was closed at.
    QSettings().setValue(m_sizeKey, size());
}

QString QStockLineFormDialog::magazia() const { return m_magazia->text(); }
QString QStockLineFormDialog::grupa() const { return m_grupa->text(); }
QString QStockLineFormDialog::codBara() const { return m_codBara->text(); }
QString QStockLineFormDialog::articol() const { return m_articol->text(); }
QString QStockLineFormDialog::cantitate() const { return m_cantitate->text(); }

void QStockLineFormDialog::setMagazia(const QString &text) { m_magazia->setText(text); }
void QStockLineFormDialog::setGrupa(const QString &text) { m_grupa->setText(text); }
void QStockLineFormDialog::setCodBara(const QString &text) { m_codBara->setText(text); }
void QStockLineFormDialog::setArticol(const QString &text) { m_articol->setText(text); }
void QStockLineFormDialog::setCantitate(const QString &text) { m_cantitate->setText(text); }

void QStockLineFormDialog::addLineFields(QuorlixAccounting::FieldBox &fields, const FieldFactory &barcode,
                                         const FieldFactory &article)
{
    QGroupBox *box = fields.box();
    // Each widget is made with the form's box as parent, and the assignment inside the call keeps
    // the member pointer that the getters and setters use.
    fields.add("&Magazia", m_magazia = new QMagaziiLineEdit(QString(), box), "magazia");
    fields.add("&Grupa", m_grupa = new QGrupeLineEdit(QString(), box), "grupa");
    // The barcode factory runs before the article factory, so the two rows come in that order.
    fields.add("Cod &Bara", m_codBara = barcode(box), "codbara");
    fields.add("&Articol", m_articol = article(box), "articol");
    m_cantitate = new QQuantityLineEdit(false, QString(), box);
    fields.add("&Cantitate", m_cantitate, "cantitate");
}

QNoZeroDoubleLineEdit *QStockLineFormDialog::addPrice(QuorlixAccounting::FieldBox &fields, const char *caption,
                                                      const char *name)
{
    auto *edit = new QNoZeroDoubleLineEdit(false, QString(), fields.box());
    fields.add(caption, edit, name);
    return edit;
}

QRetailFormDialog::QRetailFormDialog(const QString &title, QWidget *parent)
    : QStockLineFormDialog(title, parent, QStringLiteral("intrariamanunte/Size"))
{
}

QString QRetailFormDialog::pretVanzare() const { return m_pretVanzare->text(); }
QString QRetailFormDialog::pretVanzare1() const { return m_pretVanzare1->text(); }
QString QRetailFormDialog::valoareTVA() const { return m_valoareTVA->text(); }
// The stored rate is formatted with two decimals: a rate of 19 gives "19.00".
QString QRetailFormDialog::procentTVA() const { return QString::number(m_procentTVA, 'f', 2); }

void QRetailFormDialog::setPretVanzare(const QString &text) { m_pretVanzare->setText(text); }
void QRetailFormDialog::setPretVanzare1(const QString &text) { m_pretVanzare1->setText(text); }
void QRetailFormDialog::setValoareTVA(const QString &text) { m_valoareTVA->setText(text); }

void QRetailFormDialog::addLeadingFields(QuorlixAccounting::FieldBox &fields, const FieldFactory &article)
{
    // The factory makes a QCodBaraLineEdit in the given box. The caller's article factory runs
    // after it, as addLineFields orders.
    addLineFields(
        fields, [](QWidget *box) -> QQuorlixLineEdit * { return new QCodBaraLineEdit(QString(), box); }, article);
}

void QRetailFormDialog::addTrailingFields(QuorlixAccounting::FieldBox &fields)
{
    // The sale price with VAT is kept in m_pretVanzare1. The VAT value field that follows accepts
    // zero, unlike the price row.
    m_pretVanzare1 = addPrice(fields, "Pre&t vanzare cu TVA", "pretvanzare1");
    fields.add("&Valoare TVA ded.", m_valoareTVA = new QDoubleLineEdit(QString(), fields.box()), "valoaretva");
}

void QRetailFormDialog::refreshTVA()
{
    // Only m_procentTVA changes. No price or VAT field is recomputed from the new rate.
    QuorlixStockLines::rateOfGroup(m_grupa->text(), &m_procentTVA, this);
}
