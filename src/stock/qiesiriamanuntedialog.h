// The retail issue line form: goods found by their barcode in the stock of
// one store, with quantity, sale prices without and with VAT and the line's
// VAT value, kept in step at the group's collected VAT rate. The lookup
// proposes the prices of the newest batch of a receipt still in force.
#pragma once

#include "qquorlixdialog.h"

class QCodBaraLineEdit;
class QDoubleLineEdit;
class QGrupeLineEdit;
class QIesiriArticoleLineEdit;
class QMagaziiLineEdit;
class QNoZeroDoubleLineEdit;

class QIesiriAmanunteDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QIesiriAmanunteDialog(const QString &title, QWidget *parent = nullptr);
    ~QIesiriAmanunteDialog() override;

    QString magazia() const;
    QString grupa() const;
    QString codBara() const;
    QString articol() const;
    QString cantitate() const;
    QString pretVanzare() const;
    QString pretVanzare1() const;
    QString valoareTVA() const;
    // The VAT rate with two decimals.
    QString procentTVA() const;
    // The stock position the last lookup found; empty when it found none.
    QString idStoc() const { return m_idStoc; }

    void setMagazia(const QString &text);
    void setGrupa(const QString &text);
    void setCodBara(const QString &text);
    void setArticol(const QString &text);
    void setCantitate(const QString &text);
    void setPretVanzare(const QString &text);
    void setPretVanzare1(const QString &text);
    void setValoareTVA(const QString &text);

    // Whether the position found is the one of the store and article shown.
    bool stockMatches();

public Q_SLOTS:
    // The article of the barcode when it has stock in the store, and the
    // prices of that stock's newest batch.
    void refreshArticol();
    void refreshGrupa();
    void refreshTVA();
    void refreshValoareTVA();
    void pretVanzareChanged();
    void pretVanzare1Changed();
    // OK after the fields verified: refused unless the goods are in stock.
    void accept() override;

private:
    QMagaziiLineEdit *m_magazia = nullptr;
    QGrupeLineEdit *m_grupa = nullptr;
    QCodBaraLineEdit *m_codBara = nullptr;
    QIesiriArticoleLineEdit *m_articol = nullptr;
    QNoZeroDoubleLineEdit *m_cantitate = nullptr;
    QNoZeroDoubleLineEdit *m_pretVanzare = nullptr;
    QNoZeroDoubleLineEdit *m_pretVanzare1 = nullptr;
    QDoubleLineEdit *m_valoareTVA = nullptr;
    double m_procentTVA = 0;
    QString m_idStoc;
};
