// The writes of the journals editor that change amounts or add operations,
// kept apart from the window so they can be driven and checked directly. Each
// runs on the company connection; those that write more than one statement
// run in one transaction and leave nothing behind when a statement fails.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace QuorlixJournalPostings {

// A failure: a refusal text for the user (input that cannot be posted) or the
// driver's error of the statement that failed.
struct Failure {
    QString refusal;
    QSqlError error;
    void clear() { refusal.clear(); error = QSqlError(); }
};

// Amount and percent texts as the program reads them: C locale, point before
// the decimals, no grouping; an amount has at most two decimals.
bool isAmount(const QString &text);
bool isPercent(const QString &text);

// The cash receipt of a monolithic document: amount S on the centraliser's own
// account on its side, S without VAT on the revenue account and the VAT on the
// collected-VAT account of the percent, both on the other side. The revenue is
// round(S*100/(100+P), 2) and the VAT is S minus it, so the lines balance. The
// company's percent and revenue account are updated to the ones given.
struct CashReceipt {
    QString documentId;
    QString centraliserId;
    QString side; // the centraliser's side, "0" or "1" (anything else counts as "0")
    QString amount;
    QString percent;
    QString revenueAccount;
    QString date;
};
bool postCashReceipt(QSqlDatabase db, const CashReceipt &receipt, Failure *failure);

// Every operation of the document on the centraliser's own account and side
// takes the total of the other side (0 when that side is empty).
bool balanceMonolithic(QSqlDatabase db, const QString &documentId, const QString &centraliserSide, QSqlError *error);

// An operation written by the operation form: its account, side and date, and
// the catalogue-defined columns with their texts. Insert when operationId is
// empty; the new id is returned in *newId. In a monolithic centraliser
// (balanceSide "0" or "1") the document is balanced in the same transaction.
struct OperationWrite {
    QString operationId;
    QString documentId;
    QString account; // value_account
    int side = 0;
    QString date;
    QStringList columns; // checked, unquoted names
    QStringList values;
    bool monolithic = false;
    QString centraliserSide;
};
bool saveOperation(QSqlDatabase db, const OperationWrite &write, QString *newId, Failure *failure);

// The difference tool: the operation absorbs debits minus credits of its document.
bool applyDifference(QSqlDatabase db, const QString &operationId, QSqlError *error);
// The VAT tool: the operation takes total*p/(100+p) of the other side's total
// (operations in force only), p being the company's VAT percent.
bool applyVat(QSqlDatabase db, const QString &operationId, Failure *failure);
// Moves the operation to the other side; *newSide is that side.
bool switchSide(QSqlDatabase db, const QString &operationId, int *newSide, QSqlError *error);
// The management-accounting mark.
bool markContGest(QSqlDatabase db, const QString &operationId, QSqlError *error);

// Fills a document without operations: the centraliser's predefined operation
// (general kind 1) or its own account on its side (monolithic kind 0), dated
// `date`. *inserted counts the operations added (0 when it had some already).
bool applyPredefined(QSqlDatabase db, const QString &documentId, const QString &centraliserId, int kind,
                     const QString &centraliserSide, const QString &date, int *inserted, Failure *failure);

} // namespace QuorlixJournalPostings
