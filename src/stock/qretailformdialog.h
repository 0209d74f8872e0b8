// The stock line forms. QStockLineFormDialog: the fields every one starts
// with (store, group, barcode, article, quantity), at the size kept under its
// key. QRetailFormDialog: the issue and receipt retail forms, which add the
// sale prices without and with VAT and the line's VAT value at the group's
// collected VAT rate, in their own order, and open at the size any of them
// had last.
#pragma once

#include "qquorlixdialog.h"

#include <functional>

class QDoubleLineEdit;
class QGrupeLineEdit;
class QMagaziiLineEdit;
class QNoZeroDoubleLineEdit;
class QQuantityLineEdit;
class QQuorlixLineEdit;

namespace QuorlixAccounting {
class FieldBox;
}

class QStockLineFormDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    ~QStockLineFormDialog() override;

    QString magazia() const;
    QString grupa() const;
    QString codBara() const;
    QString articol() const;
    QString cantitate() const;

    void setMagazia(const QString &text);
    void setGrupa(const QString &text);
    void setCodBara(const QString &text);
    void setArticol(const QString &text);
    void setCantitate(const QString &text);

protected:
    QStockLineFormDialog(const QString &title, QWidget *parent, const QString &sizeKey);

    // A field made in the form's box.
    using FieldFactory = std::function<QQuorlixLineEdit *(QWidget *box)>;
    // The rows every form starts with: store, group, the barcode and the
    // article (each made by its factory in its turn: the focus goes in row
    // order) and quantity.
    void addLineFields(QuorlixAccounting::FieldBox &fields, const FieldFactory &barcode, const FieldFactory &article);
    // A non-zero amount row (caption in the "Dialog" context).
    QNoZeroDoubleLineEdit *addPrice(QuorlixAccounting::FieldBox &fields, const char *caption, const char *name);

    QMagaziiLineEdit *m_magazia = nullptr;
    QGrupeLineEdit *m_grupa = nullptr;
    QQuorlixLineEdit *m_codBara = nullptr;
    QQuorlixLineEdit *m_articol = nullptr;
    QQuantityLineEdit *m_cantitate = nullptr;

private:
    QString m_sizeKey;
};

class QRetailFormDialog : public QStockLineFormDialog
{
    Q_OBJECT
public:
    QString pretVanzare() const;
    QString pretVanzare1() const;
    QString valoareTVA() const;
    // The VAT rate with two decimals.
    QString procentTVA() const;

    void setPretVanzare(const QString &text);
    void setPretVanzare1(const QString &text);
    void setValoareTVA(const QString &text);

public Q_SLOTS:
    // The rate of the group named (no recomputation).
    void refreshTVA();

protected:
    QRetailFormDialog(const QString &title, QWidget *parent);

    // The line rows with a scanned barcode field and `article`.
    void addLeadingFields(QuorlixAccounting::FieldBox &fields, const FieldFactory &article);
    // The rows every retail form ends with: the sale price with VAT and the
    // VAT value (a rate of 0 gives a value of 0: the field takes it).
    void addTrailingFields(QuorlixAccounting::FieldBox &fields);

    QNoZeroDoubleLineEdit *m_pretVanzare = nullptr;
    QNoZeroDoubleLineEdit *m_pretVanzare1 = nullptr;
    QDoubleLineEdit *m_valoareTVA = nullptr;
    double m_procentTVA = 0;
};
