// Stock received for the issue tests: receipts posted by the shipped
// "validint.sql" as the receipts editor runs it, the supplier's dialog
// answered, for one user of the company connection.
#pragma once

#include "qdetailseditor.h"
#include "qgestprelucrari.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"
#include "qquorlixlineedit.h"

#include <QDate>
#include <QDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace StockReceipts {

// Ids of the rows that the fixture seeds, plus amounts kept as strings and bound as they are; an
// empty `sale` marks a line that is not retail.
struct ReceiptLine {
    int store = 0;
    int group = 0;
    int article = 0;
    int barcode = 0;
    QString quantity;
    QString price;
    QString sale;
    QString saleVat;
};

// On failure, the driver's error text and then the statement are written to `error`, when one is
// given.
inline bool run(const QString &sql, const QVariantList &values, QString *error = nullptr)
{
    QSqlQuery q(QuorlixDb::company());
    const bool ok = QuorlixDb::exec(q, sql, values);
    if (!ok && error)
        *error = q.lastError().text() + QLatin1Char(' ') + sql;
    return ok;
}

// The same working date goes into both user tables of the quorlix schema; REPLACE inserts or
// overwrites the user's row, and the second write runs only if the first succeeded.
inline bool setWorkingDate(const QString &user, const QDate &date)
{
    return run(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES (?, ?)"),
               {user, date.toString(Qt::ISODate)})
           && run(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, ?)"),
                  {user, date.toString(Qt::ISODate)});
}

// One receipt of `lines` dated `date`. A line with a sale price is a retail
// line. Returns the receipt's id (0 when it was not posted).
inline int receive(const QString &user, const QDate &date, const QList<ReceiptLine> &lines, QString *error)
{
    if (!setWorkingDate(user, date))
        return 0;
    for (const ReceiptLine &l : lines) {
        const bool retail = !l.sale.isEmpty();
        // VAT is fixed at 21%, and valoare_tva is ROUND(quantity*price*21/100, 2), so quantity 10
        // at price 5 gives 10.50. Retail lines get tip_intrare 3 and tip_pret_vanzare 1; other
        // lines get 0 and zero sale prices.
        if (!run(QStringLiteral("INSERT INTO gest_intrari (username, id_store, id_group, id_articol, id_codbara, cantitate, "
                                "pret_intrare, procent_tva, valoare_tva, pret_vanzare, pret_vanzare_cu_tva, tip_intrare, "
                                "tip_pret_vanzare) VALUES (?, ?, ?, ?, ?, ?, ?, 21, ROUND(?*?*21/100, 2), ?, ?, ?, ?)"),
                 {user, l.store, l.group, l.article, l.barcode, l.quantity, l.price, l.quantity, l.price,
                  retail ? l.sale : QStringLiteral("0"), retail ? l.saleVat : QStringLiteral("0"), retail ? 3 : 0,
                  retail ? 1 : 0},
                 error))
            return 0;
    }
    // Marks all of the user's pending lines with validation document 1.
    if (!run(QStringLiteral("UPDATE gest_detalii SET id_document_validare=1 WHERE username=?"), {user}, error))
        return 0;
    // The number is "NIR-" followed by month and day, so month 3 and day 7 give "NIR-0307".
    const QString number = QStringLiteral("NIR-") + date.toString(QStringLiteral("MMdd"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The supplier's dialog is answered with the supplier name, the receipt number and the invoice
    // number "FF-" plus that number, then accepted.
    ui.answerDialog([number](QDialog *d) {
        auto *form = static_cast<QGestDetailsEditor *>(d);
        form->lineEdits().at(0)->setText(QStringLiteral("Furnizor Beta SRL"));
        form->lineEdits().at(1)->setText(number);
        form->lineEdits().at(2)->setText(QStringLiteral("FF-") + number);
        return int(QDialog::Accepted);
    });
    QGestPrelucrari runner;
    // A true result from runScript, or any message box shown while it ran, counts as a failure,
    // and the last box's text goes into `error`.
    if (runner.runScript(QStringLiteral("11"), QStringLiteral("validint.sql"), QStringLiteral(".")) || !boxes.isEmpty()) {
        *error = QStringLiteral("the receipt was not posted: ") + (boxes.isEmpty() ? QString() : boxes.last().text);
        return 0;
    }
    // The receipt is found by its number, and MAX picks the latest when receipts share one.
    return QuorlixTest::scalar(QuorlixDb::company(),
                               QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE doc_number=?"), {number})
        .toInt();
}

// Every row of a query, columns joined by "|", rows by ";".
inline QString rows(const QString &sql, const QVariantList &values = {})
{
    // A failed query returns "error: " and the driver text, so a string comparison in the caller
    // shows the error.
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, sql, values))
        return QStringLiteral("error: ") + q.lastError().text();
    QStringList out;
    // Two rows of two columns give "a|b;c|d"; an empty result gives an empty string.
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.record().count(); ++c)
            cells << q.value(c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

// Per stock account of the groups: "account|positions/ledger", accounts by
// their code, rows joined by ";".
inline QString stockAccounts()
{
    // For each non-empty stock account of the groups, the result pairs the summed stock value with
    // the ledger balance (debit_credit 0 adds, any other value subtracts). A missing side reads
    // "0.00", and an account missing from both is dropped, giving rows such as
    // "371|150.00/150.00".
    return rows(QStringLiteral(
        "SELECT a.cont, CONCAT(IFNULL(p.v, '0.00'), '/', IFNULL(l.v, '0.00')) FROM "
        "(SELECT DISTINCT cont_magazie AS cont FROM gest_grupe WHERE cont_magazie<>'') a "
        "LEFT JOIN (SELECT g.cont_magazie AS cont, SUM(s.valoare_intrare) AS v FROM gest_stoc s "
        "  JOIN gest_grupe g ON g.id_group=s.id_group GROUP BY g.cont_magazie) p ON p.cont=a.cont "
        "LEFT JOIN (SELECT pc.value_account AS cont, SUM(IF(c.debit_credit=0, c.suma, -c.suma)) AS v "
        "  FROM quorlix_centr_cont c JOIN quorlix_plan_cont pc ON pc.id_account=c.id_account "
        "  GROUP BY pc.value_account) l ON l.cont=a.cont "
        "WHERE p.v IS NOT NULL OR l.v IS NOT NULL ORDER BY a.cont"));
}

// The stock account `account` as "positions/ledger" (empty when neither has it).
inline QString stockAccount(const QString &account)
{
    // Each row is matched on the text before its first '|', and everything after that '|' is
    // returned.
    for (const QString &row : stockAccounts().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (row.section(QLatin1Char('|'), 0, 0) == account)
            return row.section(QLatin1Char('|'), 1);
    return QString();
}

// The user's pending issue lines posted by the shipped "validies.sql" as an
// invoice ("21") to `partner`. Returns the document's id (0 when it was not
// posted).
inline int issueInvoice(const QString &user, const QString &partner, const QString &number)
{
    // Marks all of the user's pending lines with validation document 2.
    if (!run(QStringLiteral("UPDATE gest_detalii SET id_document_validare=2 WHERE username=?"), {user}))
        return 0;
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The dialog is answered with the partner and the document number, then accepted.
    ui.answerDialog([partner, number](QDialog *d) {
        auto *form = static_cast<QGestDetailsEditor *>(d);
        form->lineEdits().at(0)->setText(partner);
        form->lineEdits().at(1)->setText(number);
        return int(QDialog::Accepted);
    });
    QGestPrelucrari runner;
    // As with receipts, a true result or any box means failure, which is logged with qWarning
    // because there is no error argument.
    if (runner.runScript(QStringLiteral("21"), QStringLiteral("validies.sql"), QStringLiteral(".")) || !boxes.isEmpty()) {
        qWarning("issue not posted: %s", qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        return 0;
    }
    // The id is looked up by `number`, and MAX gives the latest document with it.
    return QuorlixTest::scalar(QuorlixDb::company(),
                               QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE doc_number=?"), {number})
        .toInt();
}

} // namespace StockReceipts
