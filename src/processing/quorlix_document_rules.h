// Rules of the documents every posting writes: who may change a document, what
// a centraliser's marks mean, and whether a document balances. The journals
// editor, the imports and the stock documents read them from here.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace QuorlixDocumentRules {

// A document may be changed by its creator and by "root" only. A document
// written without a creator (an import) is therefore root's alone.
bool canChangeDocument(const QString &creator, const QString &user);

// `username` of journal document `documentId` (empty when there is none).
// False when the statement failed (*error set); the creator is then empty.
bool documentCreator(QSqlDatabase db, const QString &documentId, QString *creator, QSqlError *error = nullptr);
// The creator of the document that holds operation `operationId`.
bool operationCreator(QSqlDatabase db, const QString &operationId, QString *creator, QSqlError *error = nullptr);

// A centraliser mark counts only when it holds exactly the capital letter X.
bool isMark(const QString &value);

// What a centraliser's marks make of the editor's kind and side. Kind: 0
// monolithic, 1 general, -1 not known yet; side: "0" debit, "1" credit, or
// empty. A pair with both marks set gives general and credit; a pair with no
// mark set keeps what the previous centraliser left.
struct CentraliserKind {
    int kind = -1;
    QString side;
};
void applyMarks(CentraliserKind *state, const QString &monolitic, const QString &general, const QString &debit,
                const QString &credit);

// The opposite of a side: "0" for "1", "1" for "0", empty for anything else.
QString otherSide(const QString &side);

// Exact totals of a document's operations as decimal text with two places
// (an empty side sums to 0.00). `table` is the operations table:
// "quorlix_centr_cont" or "arhiva_centr_cont".
struct Balance {
    QString debit = QStringLiteral("0.00");
    QString credit = QStringLiteral("0.00");
    QString difference = QStringLiteral("0.00"); // debit minus credit
    bool balanced() const { return difference == QLatin1String("0.00"); }
};
bool documentBalance(QSqlDatabase db, const QString &documentId, Balance *balance, QSqlError *error = nullptr,
                     const QString &table = QStringLiteral("quorlix_centr_cont"));

// An id held as text (from the settings, a list or a combo) as a number; 0
// when it is no positive whole number.
qlonglong idValue(const QString &text);

} // namespace QuorlixDocumentRules
