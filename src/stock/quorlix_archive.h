// Archived stock documents (gest_arhiva_doc and its rows, the supplier and
// customer invoice balances): the kinds and the look-ups that the archive and
// the invoices windows share, written once.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace QuorlixArchive {

// The kind codes (gest_documente.type_document), compared exactly.
inline const QString kReceipt = QStringLiteral("INT");
inline const QString kIssue = QStringLiteral("IES");
inline const QString kCashing = QStringLiteral("INC");
inline const QString kPayment = QStringLiteral("PLA");
// gest_arhiva_doc.anulat of a cancelled document.
inline const QString kCancelled = QStringLiteral("A");

// The kind index of the archive's kind combo and its search dialogs, and of
// the "/tipdocid" key: 0 "INC", 1 "PLA", 2 "INT", 3 "IES".
QString kindCode(int index);        // empty outside 0..3
int kindIndex(const QString &code); // -1 for any other text
// The kind combo's captions in index order ("Incasari", "Plati", "Intrari", "Iesiri").
QStringList kindCaptions();

// The section of "anulare.sql" that cancels a document of `kind` ("01"
// receipt, "02" issue, "03" payment, "04" receipt of payment; empty otherwise).
QString cancelSection(const QString &kind);
// The invoice balance table of a kind: gest_furnizori for a receipt,
// gest_clienti for an issue, empty for the others.
QString invoiceTable(const QString &kind);

// The SQL condition of an open invoice (its balance is not 0; an overpaid one
// is open too), for a list over gest_furnizori or gest_clienti.
QString openInvoiceCondition();
// The four value columns of a document list grouped by id_arhiva_doc over
// the document, its type and its rows: receipt, issue, receipt of payment and
// payment value, each formatted with 2 decimals and empty for the other kinds.
QString valueColumns();

// The kind of archived document `id` (the last type row read), empty when
// there is none. A failing statement shows "Eroare" with the statement when
// `parent` is given, and sets *ok false.
QString documentKind(const QString &id, QWidget *parent = nullptr, bool *ok = nullptr);
// What an invoice document's balance row shows as paid (`payment` of the last
// row, exact text; "0" when the document has no row: it counts as unpaid).
QString invoicePayment(const QString &kind, const QString &id, QWidget *parent = nullptr, bool *ok = nullptr);
// The documents whose rows pay or collect invoice `id`, once per paying row,
// in the server's order; `activeOnly` leaves cancelled ones out.
QStringList payingDocuments(const QString &id, bool activeOnly, QWidget *parent = nullptr, bool *ok = nullptr);
// Document `id` as a refusal names it: its type, number (the auxiliary one
// when it has none) and date, "Plata furnizor OP 7 din 21.03.2026"; empty
// when there is no such document or the look-up fails.
QString documentCaption(const QString &id);
// The invoices the rows of payment document `id` pay, once per row. Rows
// whose link is empty, NULL or 0 are skipped: they name no document.
QStringList paidDocuments(const QString &id, QWidget *parent = nullptr, bool *ok = nullptr);

} // namespace QuorlixArchive
