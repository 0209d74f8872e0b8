/*
 * Implements the posting rules shared by the journal code: who may change a document, lookup of a
 * document's or an operation's creator, how centraliser marks become a kind and a side, and a
 * document's debit and credit totals summed on the server. Each lookup takes a textual id,
 * converts it through idValue so that a malformed id becomes 0, and binds it as a parameter.
 */
#include "quorlix_document_rules.h"

#include "quorlix_db.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace QuorlixDocumentRules {

bool canChangeDocument(const QString &creator, const QString &user)
{
    // root may change anything, even a document with no creator. An empty user matches nothing, so
    // an empty creator never admits an empty user.
    if (user == QLatin1String("root"))
        return true;
    return !user.isEmpty() && creator == user;
}

namespace {

bool lastValue(QSqlDatabase db, const QString &sql, const QVariantList &values, QString *value, QSqlError *error)
{
    value->clear();
    QSqlQuery query(db);
    if (!QuorlixDb::exec(query, sql, values)) {
        if (error)
            *error = query.lastError();
        return false;
    }
    // When several rows come back, the last one wins. With none, the value stays empty and the
    // call still succeeds.
    while (query.next())
        *value = query.value(0).toString();
    return true;
}

} // namespace

bool documentCreator(QSqlDatabase db, const QString &documentId, QString *creator, QSqlError *error)
{
    return lastValue(db, QStringLiteral("SELECT username FROM quorlix_centr_row WHERE id_centr_row=?"),
                     {idValue(documentId)}, creator, error);
}

bool operationCreator(QSqlDatabase db, const QString &operationId, QString *creator, QSqlError *error)
{
    return lastValue(db,
                     QStringLiteral("SELECT username FROM quorlix_centr_row, quorlix_centr_cont "
                                    "WHERE quorlix_centr_row.id_centr_row=quorlix_centr_cont.id_centr_row "
                                    "AND id_centr_cont=?"),
                     {idValue(operationId)}, creator, error);
}

bool isMark(const QString &value) { return value == QLatin1String("X"); }

void applyMarks(CentraliserKind *state, const QString &monolitic, const QString &general, const QString &debit,
                const QString &credit)
{
    // The order of the checks carries the rule: general is tested after monolithic and credit
    // after debit, so the later assignment wins.
    if (isMark(monolitic))
        state->kind = 0;
    if (isMark(general))
        state->kind = 1;
    if (isMark(debit))
        state->side = QStringLiteral("0");
    if (isMark(credit))
        state->side = QStringLiteral("1");
}

QString otherSide(const QString &side)
{
    if (side == QLatin1String("0"))
        return QStringLiteral("1");
    if (side == QLatin1String("1"))
        return QStringLiteral("0");
    return QString();
}

bool documentBalance(QSqlDatabase db, const QString &documentId, Balance *balance, QSqlError *error,
                     const QString &table)
{
    *balance = Balance();
    // Only these two table names may be spliced into the statement. Any other name returns false
    // with the balance zeroed and error left untouched.
    if (table != QLatin1String("quorlix_centr_cont") && table != QLatin1String("arhiva_centr_cont"))
        return false;
    QSqlQuery query(db);
    // Summing and casting to DECIMAL on the server keeps the totals exact, and IFNULL turns a
    // document with no operations into 0.00 on every side. Example: a debit of 100.50 and a credit
    // of 40.25 give "100.50", "40.25" and "60.25".
    const QString sql = QStringLiteral("SELECT CAST(IFNULL(SUM(IF(debit_credit=0,suma,0)),0) AS DECIMAL(20,2)), "
                                       "CAST(IFNULL(SUM(IF(debit_credit=1,suma,0)),0) AS DECIMAL(20,2)), "
                                       "CAST(IFNULL(SUM(IF(debit_credit=0,suma,0))-SUM(IF(debit_credit=1,suma,0)),0) "
                                       "AS DECIMAL(20,2)) FROM %1 WHERE id_centr_row=?")
                            .arg(table);
    if (!QuorlixDb::exec(query, sql, {idValue(documentId)}) || !query.next()) {
        if (error)
            *error = query.lastError();
        return false;
    }
    balance->debit = query.value(0).toString();
    balance->credit = query.value(1).toString();
    balance->difference = query.value(2).toString();
    return true;
}

qlonglong idValue(const QString &text)
{
    // At most 18 digits keeps the value below 2^63, so toLongLong cannot overflow. Surrounding
    // spaces are allowed, but signs and decimals are not: " 42 " gives 42, while "-3" and "4.0"
    // give 0.
    static const QRegularExpression digits(QStringLiteral("^\\s*[0-9]{1,18}\\s*$"));
    if (!digits.match(text).hasMatch())
        return 0;
    return text.trimmed().toLongLong();
}

} // namespace QuorlixDocumentRules
