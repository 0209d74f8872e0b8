/*
 * Writes the operations of a journal document into quorlix_centr_cont: one row per account, side
 * (0 debit, 1 credit) and amount, keyed to the document row id_centr_row. Entry points check their
 * input and resolve account texts to id_account through the chart. Amount arithmetic is left to
 * the server in DECIMAL, so no cent is lost to floating point. postCashReceipt and saveOperation
 * write inside a transaction and report through a Failure that keeps a plain refusal apart from a
 * database error; the smaller helpers give a QSqlError. saveOperation calls balanceMonolithic
 * before its commit for monolithic documents.
 */
#include "quorlix_journal_postings.h"

#include "quorlix_db.h"
#include "quorlix_record.h"
#include "quorlix_document_rules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

using QuorlixDocumentRules::idValue;

namespace QuorlixJournalPostings {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("QuorlixJournalPostings", text); }

// Runs one bound statement. On failure it copies the query's error when the caller passed a place
// for it.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QSqlError *error)
{
    if (QuorlixDb::exec(query, sql, values))
        return true;
    if (error)
        *error = query.lastError();
    return false;
}

// The last row's first column, or `fallback` when there is no row.
bool lastValue(QSqlDatabase db, const QString &sql, const QVariantList &values, QVariant *value, QSqlError *error)
{
    QSqlQuery query(db);
    if (!run(query, sql, values, error))
        return false;
    *value = QVariant();
    while (query.next())
        *value = query.value(0);
    return true;
}

// The chart id of an account text, or null when no value_account matches.
bool accountId(QSqlDatabase db, const QString &account, QVariant *id, QSqlError *error)
{
    return lastValue(db, QStringLiteral("SELECT id_account FROM quorlix_plan_cont WHERE value_account=?"), {account},
                     id, error);
}

bool commit(QuorlixDb::Transaction &transaction, QSqlError *error)
{
    if (transaction.commit())
        return true;
    if (error)
        *error = transaction.lastError();
    return false;
}

} // namespace

// Accepts, after trimming, an optional minus, 1 to 13 digits and up to two decimals after a dot:
// -12.5 and 100 pass, while 1,5 and 12.345 do not. Such text fits DECIMAL(15,2).
bool isAmount(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{1,13}(\\.[0-9]{1,2})?$"));
    return re.match(text.trimmed()).hasMatch();
}

// The same shape without a sign and with at most three whole digits, so 19 and 5.5 pass but -5 and
// 1000 do not; values from 101 to 999 still pass.
bool isPercent(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,2})?$"));
    return re.match(text.trimmed()).hasMatch();
}

bool postCashReceipt(QSqlDatabase db, const CashReceipt &r, Failure *failure)
{
    // Checks run in order and the first failure is returned; nothing is written until all three
    // accounts are found.
    failure->clear();
    const QString amount = r.amount.trimmed();
    const QString percent = r.percent.trimmed();
    if (!isAmount(amount)) {
        failure->refusal = tr("Suma nu este un numar valid: %1").arg(r.amount);
        return false;
    }
    if (!isPercent(percent)) {
        failure->refusal = tr("Procentul TVA nu este un numar valid: %1").arg(r.percent);
        return false;
    }
    if (idValue(r.documentId) == 0) {
        failure->refusal = tr("Selectati cel putin un rand");
        return false;
    }
    // The three accounts must be in the chart before anything is written.
    QVariant centraliserAccount, revenueAccount, vatAccount, vatValue;
    // The centraliser's account comes from its document header's cont. The VAT account text comes
    // from gest_tva for the percent and is looked up in the chart below.
    if (!lastValue(db,
                   QStringLiteral("SELECT id_account FROM quorlix_centr_doc, quorlix_plan_cont "
                                  "WHERE quorlix_centr_doc.id_centr_doc=? "
                                  "AND quorlix_plan_cont.value_account=quorlix_centr_doc.cont"),
                   {idValue(r.centraliserId)}, &centraliserAccount, &failure->error)
        || !accountId(db, r.revenueAccount, &revenueAccount, &failure->error)
        || !lastValue(db, QStringLiteral("SELECT cont_tva_colectat FROM gest_tva WHERE procent_tva=?"), {percent},
                      &vatValue, &failure->error))
        return false;
    if (centraliserAccount.isNull()) {
        failure->refusal = tr("Contul centralizatorului nu este definit in planul de conturi");
        return false;
    }
    if (revenueAccount.isNull()) {
        failure->refusal = tr("Contul de venit %1 nu este definit in planul de conturi").arg(r.revenueAccount);
        return false;
    }
    if (vatValue.isNull()) {
        failure->refusal = tr("Procentul TVA %1 nu este definit in tabela de TVA").arg(percent);
        return false;
    }
    if (!accountId(db, vatValue.toString(), &vatAccount, &failure->error))
        return false;
    if (vatAccount.isNull()) {
        failure->refusal = tr("Contul de TVA %1 nu este definit in planul de conturi").arg(vatValue.toString());
        return false;
    }

    // The server splits the amount exactly; the VAT is the rest.
    QSqlQuery query(db);
    // With amount 119 and percent 19, total is 119.00 and revenue is ROUND(119*100/119,2)=100.00.
    // The next query gives VAT 119.00-100.00=19.00, so revenue plus VAT equals the total after
    // rounding.
    if (!run(query,
             QStringLiteral("SELECT CAST(? AS DECIMAL(15,2)), "
                            "ROUND(CAST(? AS DECIMAL(15,2))*100/(100+CAST(? AS DECIMAL(7,2))),2)"),
             {amount, amount, percent}, &failure->error)
        || !query.next())
        return false;
    const QString total = query.value(0).toString();
    const QString revenue = query.value(1).toString();
    if (!run(query, QStringLiteral("SELECT CAST(? AS DECIMAL(15,2))-CAST(? AS DECIMAL(15,2))"), {total, revenue},
             &failure->error)
        || !query.next())
        return false;
    const QString vat = query.value(0).toString();

    // Side 1 only for the text 1; any other text posts the centraliser on side 0.
    const int side = r.side == QLatin1String("1") ? 1 : 0;
    const qlonglong document = idValue(r.documentId);
    // Every write from here on is in one transaction, and an early return leaves it uncommitted.
    QuorlixDb::Transaction transaction(db);
    // The percent and revenue account are stored in quorlix_config, where applyVat reads the
    // percent. The document's earlier operations are deleted, so the receipt replaces them.
    if (!run(query, QStringLiteral("UPDATE quorlix_config SET procent_tva=?, cont_venit=?"),
             {percent, r.revenueAccount}, &failure->error)
        || !run(query, QStringLiteral("DELETE FROM quorlix_centr_cont WHERE id_centr_row=?"), {document},
                &failure->error))
        return false;
    const QString insert = QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, "
                                          "suma, cont_gest, date_centr_cont) VALUES (?, ?, ?, ?, ?, ?)");
    // The total goes on the centraliser account on side, and revenue and VAT go on the other side,
    // so the three rows balance. Only the revenue row has cont_gest 1.
    if (!run(query, insert, {document, centraliserAccount, side, total, 0, r.date}, &failure->error)
        || !run(query, insert, {document, revenueAccount, 1 - side, revenue, 1, r.date}, &failure->error)
        || !run(query, insert, {document, vatAccount, 1 - side, vat, 0, r.date}, &failure->error))
        return false;
    return commit(transaction, &failure->error);
}

// Sets the centraliser line on centraliserSide to the sum of the opposite side: credits of 50 and
// 70 set the debit centraliser line to 120.00. Only rows whose account is the one named in the
// header's cont are updated, and IFNULL gives 0.00 when the opposite side is empty.
bool balanceMonolithic(QSqlDatabase db, const QString &documentId, const QString &centraliserSide, QSqlError *error)
{
    const QString other = QuorlixDocumentRules::otherSide(centraliserSide);
    if (other.isEmpty())
        return true; // a centraliser without its side mark has no own operation to balance
    const qlonglong document = idValue(documentId);
    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral("SELECT CAST(IFNULL(SUM(suma),0) AS DECIMAL(15,2)) FROM quorlix_centr_cont "
                            "WHERE id_centr_row=? AND debit_credit=?"),
             {document, other.toInt()}, error)
        || !query.next())
        return false;
    const QString total = query.value(0).toString();
    return run(query,
               QStringLiteral("UPDATE quorlix_centr_cont, quorlix_centr_row, quorlix_centr_doc, quorlix_plan_cont "
                              "SET quorlix_centr_cont.suma=? WHERE quorlix_centr_cont.id_centr_row=? "
                              "AND quorlix_centr_cont.id_centr_row=quorlix_centr_row.id_centr_row "
                              "AND quorlix_centr_row.id_centr_doc=quorlix_centr_doc.id_centr_doc "
                              "AND quorlix_centr_doc.cont=quorlix_plan_cont.value_account "
                              "AND quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
                              "AND quorlix_centr_cont.debit_credit=?"),
               {total, document, centraliserSide.toInt()}, error);
}

bool saveOperation(QSqlDatabase db, const OperationWrite &w, QString *newId, Failure *failure)
{
    failure->clear();
    // An empty operationId means a new row; otherwise the row with that id is updated.
    const bool insert = w.operationId.isEmpty();
    if (insert && idValue(w.documentId) == 0) {
        failure->refusal = tr("Selectati cel putin un rand");
        return false;
    }
    if (w.side != 0 && w.side != 1) {
        failure->refusal = tr("Partea operatiei trebuie sa fie debit (0) sau credit (1)");
        return false;
    }
    // Each column name must pass quoteIdentifier, and one unknown name refuses the whole write
    // before any query runs.
    QStringList quoted;
    for (const QString &column : w.columns) {
        const QString q = QuorlixDb::quoteIdentifier(column);
        if (q.isEmpty()) {
            failure->refusal = tr("Camp necunoscut: %1").arg(column);
            return false;
        }
        quoted << q;
    }
    QVariant account;
    if (!accountId(db, w.account, &account, &failure->error))
        return false;
    if (account.isNull()) {
        failure->refusal = tr("Acest cont nu este definit.");
        return false;
    }
    QuorlixDb::Transaction transaction(db);
    QSqlQuery query(db);
    QVariantList values;
    QString sql;
    if (insert) {
        // The new row gets account, document, side and date, then the given columns. Values bind
        // by position, and a column with no value at its index binds a null QVariant.
        sql = QStringLiteral("INSERT INTO quorlix_centr_cont (id_account, id_centr_row, debit_credit, date_centr_cont");
        for (const QString &q : quoted)
            sql += QStringLiteral(", ") + q;
        sql += QStringLiteral(") VALUES (?, ?, ?, ?");
        values << account << idValue(w.documentId) << w.side << w.date;
        for (int i = 0; i < quoted.size(); ++i) {
            sql += QStringLiteral(", ?");
            values << w.values.value(i);
        }
        sql += QLatin1Char(')');
    } else {
        // An update changes the account and the given columns only; side and date keep their
        // stored values.
        sql = QStringLiteral("UPDATE quorlix_centr_cont SET id_account=?");
        values << account;
        for (int i = 0; i < quoted.size(); ++i) {
            sql += QStringLiteral(", ") + quoted.at(i) + QStringLiteral("=?");
            values << w.values.value(i);
        }
        sql += QStringLiteral(" WHERE id_centr_cont=?");
        values << idValue(w.operationId);
    }
    {
        // What was typed is stored as typed or refused, never clamped or cut.
        QuorlixDb::StrictWrites strict(db);
        // strict is scoped to this block, so it covers only this write.
        if (!run(query, sql, values, &failure->error))
            return false;
    }
    // No changed row: the same values, or the operation is gone.
    if (!insert && query.numRowsAffected() == 0) {
        // An existing row means the values were unchanged, and the save goes on. A missing row
        // gives goneText as the refusal, and a failed lookup keeps its error.
        QSqlError error;
        if (!QuorlixRecord::exists(db, QStringLiteral("quorlix_centr_cont"), QStringLiteral("id_centr_cont"),
                                   idValue(w.operationId), &error)) {
            failure->error = error;
            if (!error.isValid())
                failure->refusal = QuorlixRecord::goneText();
            return false;
        }
    }
    QString id = w.operationId;
    if (insert)
        id = query.lastInsertId().toString();
    // Balancing runs inside the same transaction, so a failure there leaves the saved operation
    // uncommitted too.
    if (w.monolithic && !balanceMonolithic(db, w.documentId, w.centraliserSide, &failure->error))
        return false;
    if (!commit(transaction, &failure->error))
        return false;
    // The id reaches the caller only after the commit succeeded.
    if (newId)
        *newId = id;
    return true;
}

// The difference is debits minus credits of the whole document, this row included. With debits 100
// and credits 90 it is 10, so a debit row is lowered by 10 or a credit row raised by 10, and the
// document balances.
bool applyDifference(QSqlDatabase db, const QString &operationId, QSqlError *error)
{
    const qlonglong operation = idValue(operationId);
    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral("SELECT c.debit_credit, CAST(IFNULL((SELECT SUM(IF(o.debit_credit=0,o.suma,-o.suma)) "
                            "FROM quorlix_centr_cont o WHERE o.id_centr_row=c.id_centr_row),0) AS DECIMAL(15,2)) "
                            "FROM quorlix_centr_cont c WHERE c.id_centr_cont=?"),
             {operation}, error))
        return false;
    if (!query.next())
        return true; // the operation is gone: nothing to absorb
    const int side = query.value(0).toInt();
    const QString difference = query.value(1).toString();
    const QString sql = side == 0 ? QStringLiteral("UPDATE quorlix_centr_cont SET suma=suma-? WHERE id_centr_cont=?")
                                  : QStringLiteral("UPDATE quorlix_centr_cont SET suma=suma+? WHERE id_centr_cont=?");
    return run(query, sql, {difference, operation}, error);
}

// The row's amount becomes the VAT contained in the opposite side's total of rows with anulat=0,
// at the percent in quorlix_config: a total of 119 at 19 gives 119*19/(100+19)=19.00.
bool applyVat(QSqlDatabase db, const QString &operationId, Failure *failure)
{
    failure->clear();
    const qlonglong operation = idValue(operationId);
    QVariant percent;
    if (!lastValue(db, QStringLiteral("SELECT procent_tva FROM quorlix_config"), {}, &percent, &failure->error))
        return false;
    // A percent that is missing or not of isPercent's shape refuses the write before the server
    // computes anything.
    if (percent.isNull() || !isPercent(percent.toString())) {
        failure->refusal = tr("Procentul TVA nu este setat in configurare");
        return false;
    }
    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral("SELECT c.debit_credit, CAST(IFNULL((SELECT SUM(o.suma) FROM quorlix_centr_cont o "
                            "WHERE o.id_centr_row=c.id_centr_row AND o.debit_credit=1-c.debit_credit "
                            "AND o.anulat=0),0) AS DECIMAL(15,2)) FROM quorlix_centr_cont c WHERE c.id_centr_cont=?"),
             {operation}, &failure->error))
        return false;
    // No such operation, so nothing changes and true is returned.
    if (!query.next())
        return true;
    const QString total = query.value(1).toString();
    // Product before quotient keeps every cent of large totals.
    return run(query,
               QStringLiteral("UPDATE quorlix_centr_cont SET suma=ROUND(CAST(? AS DECIMAL(15,2))*"
                              "CAST(? AS DECIMAL(7,2))/(100+CAST(? AS DECIMAL(7,2))),2) WHERE id_centr_cont=?"),
               {total, percent.toString(), percent.toString(), operation}, &failure->error);
}

// Flips debit_credit between 0 and 1. A missing operation returns true and leaves newSide unset.
bool switchSide(QSqlDatabase db, const QString &operationId, int *newSide, QSqlError *error)
{
    const qlonglong operation = idValue(operationId);
    QVariant side;
    if (!lastValue(db, QStringLiteral("SELECT debit_credit FROM quorlix_centr_cont WHERE id_centr_cont=?"),
                   {operation}, &side, error))
        return false;
    if (side.isNull())
        return true;
    const int to = side.toInt() == 0 ? 1 : 0;
    QSqlQuery query(db);
    if (!run(query, QStringLiteral("UPDATE quorlix_centr_cont SET debit_credit=? WHERE id_centr_cont=?"),
             {to, operation}, error))
        return false;
    if (newSide)
        *newSide = to;
    return true;
}

// Sets only the cont_gest flag; a missing id changes no row and still returns true.
bool markContGest(QSqlDatabase db, const QString &operationId, QSqlError *error)
{
    QSqlQuery query(db);
    return run(query, QStringLiteral("UPDATE quorlix_centr_cont SET cont_gest=1 WHERE id_centr_cont=?"),
               {idValue(operationId)}, error);
}

// Adds starting operations to a document that has none. Kind 1 copies the accounts and sides of
// the header's predefined set in id_predef_cont order. Kind 0 adds the centraliser's account on
// its side, and other kinds add nothing. inserted counts the rows added.
bool applyPredefined(QSqlDatabase db, const QString &documentId, const QString &centraliserId, int kind,
                     const QString &centraliserSide, const QString &date, int *inserted, Failure *failure)
{
    failure->clear();
    *inserted = 0;
    const qlonglong document = idValue(documentId);
    // No document selected: nothing to add, and not an error.
    if (document == 0)
        return true;
    QSqlQuery query(db);
    if (!run(query, QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_cont WHERE id_centr_row=?"), {document},
             &failure->error)
        || !query.next())
        return false;
    if (query.value(0).toLongLong() != 0)
        return true; // never added to a document that has operations
    if (kind == 1) {
        if (!run(query,
                 QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, "
                                "date_centr_cont) SELECT ?, quorlix_predef_cont.id_account, "
                                "quorlix_predef_cont.debit_credit, ? FROM quorlix_predef_cont, quorlix_predef_row, "
                                "quorlix_centr_row, quorlix_centr_doc "
                                "WHERE quorlix_centr_doc.id_centr_doc=quorlix_centr_row.id_centr_doc "
                                "AND quorlix_centr_row.id_centr_row=? "
                                "AND quorlix_predef_row.id_predef_row=quorlix_centr_doc.id_predef_row "
                                "AND quorlix_predef_cont.id_predef_row=quorlix_predef_row.id_predef_row "
                                "ORDER BY quorlix_predef_cont.id_predef_cont"),
                 {document, date, document}, &failure->error))
            return false;
        *inserted = query.numRowsAffected();
        return true;
    }
    if (kind != 0)
        return true;
    // Kind 0 needs a side of exactly 0 or 1, because that side is written as the new row's
    // debit_credit.
    if (centraliserSide != QLatin1String("0") && centraliserSide != QLatin1String("1")) {
        failure->refusal = tr("Centralizatorul nu are marcata partea debit sau credit");
        return false;
    }
    QVariant account;
    if (!lastValue(db,
                   QStringLiteral("SELECT id_account FROM quorlix_plan_cont, quorlix_centr_doc "
                                  "WHERE quorlix_centr_doc.cont=quorlix_plan_cont.value_account "
                                  "AND quorlix_centr_doc.id_centr_doc=?"),
                   {idValue(centraliserId)}, &account, &failure->error))
        return false;
    if (account.isNull()) {
        failure->refusal = tr("Contul centralizatorului nu este definit in planul de conturi");
        return false;
    }
    if (!run(query,
             QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, date_centr_cont) "
                            "VALUES (?, ?, ?, ?)"),
             {document, account, centraliserSide.toInt(), date}, &failure->error))
        return false;
    *inserted = 1;
    return true;
}

} // namespace QuorlixJournalPostings
