// The retail issue line form: goods found by their barcode in the stock of
// one store, with quantity, sale prices without and with VAT and the line's
// VAT value, kept in step at the group's collected VAT rate. The lookup
// proposes the prices of the newest batch of a receipt still in force.
#pragma once

#include "qretailformdialog.h"

class QIesiriAmanunteDialog : public QRetailFormDialog
{
    Q_OBJECT
public:
    QIesiriAmanunteDialog(const QString &title, QWidget *parent = nullptr);

    // The stock position the last lookup found; empty when it found none.
    QString idStoc() const { return m_idStoc; }

    // Whether the position found is the one of the store and article shown.
    bool stockMatches();

public Q_SLOTS:
    // The article of the barcode when it has stock in the store, and the
    // prices of that stock's newest batch.
    void refreshArticol();
    void refreshGrupa();
    void refreshValoareTVA();
    void pretVanzareChanged();
    void pretVanzare1Changed();
    // OK after the fields verified: refused unless the goods are in stock.
    void accept() override;

private:
    QString m_idStoc;
};
