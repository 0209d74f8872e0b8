// The partner statements of the stock area: one supplier's or customer's
// invoices and payments over the period of the user's gest_detalii row, from
// the user's statement table prepared ahead of the printout, with the balance
// before the period taken from the archived stock documents.
#pragma once

#include <QObject>
#include <QString>

class QGestPrinting : public QObject
{
    Q_OBJECT

public:
    QGestPrinting();

    // True when the file cannot be opened, false once written.
    bool printFisaClient(const QString &file);
    bool printFisaFurnizor(const QString &file);

private:
    bool printFisa(const QString &file, bool supplier);
};
