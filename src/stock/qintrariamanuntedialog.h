// The retail receipt line forms: store, group, barcode, article, quantity,
// purchase price, markup, sale prices without and with VAT and the line's
// deductible VAT value. Any one price typed recomputes the others at the
// group's collected VAT rate. QIntrariAmanunteDialog finds the article by its
// scanned barcode; QIntrariFaraCodBaraDialog takes a named article and makes
// its barcode from the article key. The stock archive uses the same interface.
#pragma once

#include "qretailformdialog.h"

class QRetailLineDialog : public QRetailFormDialog
{
    Q_OBJECT
public:
    QString pretIntrare() const;
    QString adaos() const;

    void setPretIntrare(const QString &text);
    void setAdaos(const QString &text);

public Q_SLOTS:
    // The group and rate of the article named.
    void refreshGrupa();
    void refreshValoareTVA();
    void pretIntrareChanged();
    void adaosChanged();
    void pretVanzareChanged();
    void pretVanzare1Changed();
    // A group typed or chosen: its rate gives the price with VAT and the VAT
    // value again.
    void rateChanged();

protected:
    // byBarcode: the barcode is scanned and the article read-only (rows in the
    // order markup, sale price); otherwise the article is typed, the barcode
    // read-only and the sale price comes before the markup.
    QRetailLineDialog(bool byBarcode, const QString &title, QWidget *parent);

    QNoZeroDoubleLineEdit *m_pretIntrare = nullptr;
    QNoZeroDoubleLineEdit *m_adaos = nullptr;

private:
    // The figure the other sale figures were last worked out from: the markup
    // (also after the purchase price or the article), or a sale price typed.
    enum class Basis { Adaos, PretVanzare, PretVanzare1 };
    // The user's edits, each recording the basis it leaves.
    void pretIntrareEdited();
    void adaosEdited();
    void pretVanzareEdited();
    void pretVanzare1Edited();
    // The sale figures worked out again from the basis, as if the purchase
    // price had read so when it was typed.
    void followBasis();
    // After a sale price typed: notes whether the markup worked out from it
    // rests on a purchase price that reads two ways.
    void markupWorkedOut();

    Basis m_basis = Basis::Adaos;
    bool m_markupOfTwoWays = false;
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
