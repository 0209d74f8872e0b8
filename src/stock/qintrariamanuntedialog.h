// The retail receipt line forms: store, group, barcode, article, quantity,
// purchase price, markup, sale prices without and with VAT and the line's
// deductible VAT value. Any one price typed recomputes the others at the
// group's collected VAT rate. QIntrariAmanunteDialog finds the article by its
// scanned barcode; QIntrariFaraCodBaraDialog takes a named article and makes
// its barcode from the article key. The stock archive uses the same interface.
#pragma once

#include "qquorlixdialog.h"

class QArticoleLineEdit;
class QCodBaraLineEdit;
class QDoubleLineEdit;
class QGrupeLineEdit;
class QMagaziiLineEdit;
class QNoZeroDoubleLineEdit;
class QQuorlixLineEdit;

class QRetailLineDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    ~QRetailLineDialog() override;

    QString magazia() const;
    QString grupa() const;
    QString codBara() const;
    QString articol() const;
    QString cantitate() const;
    QString pretIntrare() const;
    QString adaos() const;
    QString pretVanzare() const;
    QString pretVanzare1() const;
    QString valoareTVA() const;
    // The VAT rate with two decimals.
    QString procentTVA() const;

    void setMagazia(const QString &text);
    void setGrupa(const QString &text);
    void setCodBara(const QString &text);
    void setArticol(const QString &text);
    void setCantitate(const QString &text);
    void setPretIntrare(const QString &text);
    void setAdaos(const QString &text);
    void setPretVanzare(const QString &text);
    void setPretVanzare1(const QString &text);
    void setValoareTVA(const QString &text);

public Q_SLOTS:
    // The group and rate of the article named.
    void refreshGrupa();
    // The rate of the group named (no recomputation).
    void refreshTVA();
    void refreshValoareTVA();
    void pretIntrareChanged();
    void adaosChanged();
    void pretVanzareChanged();
    void pretVanzare1Changed();

protected:
    // byBarcode: the barcode is scanned and the article read-only (rows in the
    // order markup, sale price); otherwise the article is typed, the barcode
    // read-only and the sale price comes before the markup.
    QRetailLineDialog(bool byBarcode, const QString &title, QWidget *parent);

    QMagaziiLineEdit *m_magazia = nullptr;
    QGrupeLineEdit *m_grupa = nullptr;
    QCodBaraLineEdit *m_codBara = nullptr;
    QArticoleLineEdit *m_articol = nullptr;
    QNoZeroDoubleLineEdit *m_cantitate = nullptr;
    QNoZeroDoubleLineEdit *m_pretIntrare = nullptr;
    QNoZeroDoubleLineEdit *m_adaos = nullptr;
    QNoZeroDoubleLineEdit *m_pretVanzare = nullptr;
    QNoZeroDoubleLineEdit *m_pretVanzare1 = nullptr;
    QDoubleLineEdit *m_valoareTVA = nullptr;
    double m_procentTVA = 0;
};

class QIntrariAmanunteDialog : public QRetailLineDialog
{
    Q_OBJECT
public:
    QIntrariAmanunteDialog(const QString &title, QWidget *parent = nullptr);

public Q_SLOTS:
    // The article of the barcode typed (the last row found; none: unchanged).
    void refreshArticol();
};

class QIntrariFaraCodBaraDialog : public QRetailLineDialog
{
    Q_OBJECT
public:
    QIntrariFaraCodBaraDialog(const QString &title, QWidget *parent = nullptr);

public Q_SLOTS:
    // The barcode of the article named: its key padded to 13 characters,
    // stored in gest_codbara when missing. No article, no barcode row.
    void refreshCodBara();
};
