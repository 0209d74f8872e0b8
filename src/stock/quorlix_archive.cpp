/*
 * Reads the stock archive for the archive views: the four document kind codes with their captions,
 * cancel sections and invoice tables, and queries keyed by one archive document id. Each query
 * binds that id as its only parameter and runs on the company connection. The anonymous-namespace
 * helpers share one error path: a failed statement shows the error only when a parent widget is
 * given and clears the caller's ok flag. Callers can therefore tell an empty answer from a
 * failure. Where a query may return several rows but one value is wanted, the last row's value is
 * used.
 */
#include "quorlix_archive.h"

#include "quorlix_db.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace QuorlixArchive {

namespace {

// Index order is cashing 0, payment 1, receipt 2, issue 3; kindCode, kindIndex and the captions of
// kindCaptions follow it.
const QStringList &codes()
{
    static const QStringList list{kCashing, kPayment, kReceipt, kIssue};
    return list;
}

// Runs `sql` with `id` bound; a failure shows "Eroare" with the statement
// (when there is a parent to show it over) and clears *ok.
bool run(QSqlQuery &q, const QString &sql, const QString &id, QWidget *parent, bool *ok)
{
    if (QuorlixDb::exec(q, sql, {id}))
        return true;
    if (parent)
        QuorlixDb::reportError(q.lastError(), parent, QString(), QLatin1Char(' ') + sql);
    if (ok)
        *ok = false;
    return false;
}

// ok is set true first, so only a failed statement turns it false. With skipEmptyLinks, values
// that are null, blank or don't convert to a nonzero integer are dropped: rows NULL, " ", "0" and
// "17" give just "17".
QStringList column(const QString &sql, const QString &id, QWidget *parent, bool *ok, bool skipEmptyLinks)
{
    if (ok)
        *ok = true;
    QStringList out;
    QSqlQuery q(QuorlixDb::company());
    if (!run(q, sql, id, parent, ok))
        return out;
    while (q.next()) {
        const QVariant v = q.value(0);
        if (skipEmptyLinks && (v.isNull() || v.toString().trimmed().isEmpty() || v.toLongLong() == 0))
            continue;
        out << v.toString();
    }
    return out;
}

} // namespace

QString kindCode(int index)
{
    // Negative or too large indexes give an empty code.
    return index >= 0 && index < codes().size() ? codes().at(index) : QString();
}

int kindIndex(const QString &code)
{
    // An unknown code gives -1, as from QStringList::indexOf.
    return int(codes().indexOf(code));
}

QStringList kindCaptions()
{
    return {QStringLiteral("Incasari"), QStringLiteral("Plati"), QStringLiteral("Intrari"), QStringLiteral("Iesiri")};
}

// Section numbers don't follow the kind order: receipt 01, issue 02, payment 03, cashing 04; any
// other kind gives an empty string.
QString cancelSection(const QString &kind)
{
    if (kind == kReceipt)
        return QStringLiteral("01");
    if (kind == kIssue)
        return QStringLiteral("02");
    if (kind == kPayment)
        return QStringLiteral("03");
    if (kind == kCashing)
        return QStringLiteral("04");
    return QString();
}

// Only receipts and issues have an invoice table; cashings and payments get an empty name.
QString invoiceTable(const QString &kind)
{
    if (kind == kReceipt)
        return QStringLiteral("gest_furnizori");
    if (kind == kIssue)
        return QStringLiteral("gest_clienti");
    return QString();
}

QString openInvoiceCondition()
{
    return QStringLiteral("total-payment != 0");
}

// Meant for a query grouped per document. Each column sums its own kind's value with two decimals
// when type_document matches and is an empty string otherwise, so a row shows its value under its
// own kind.
QString valueColumns()
{
    return QStringLiteral("if(type_document='INT',format(sum(cantitate*pret_intrare+valoare_tva),2),''),"
                          "if(type_document='IES',format(sum(cantitate*pret_vanzare+valoare_tva),2),''),"
                          "if(type_document='INC',format(sum(valoare_document_incasare_plata),2),''),"
                          "if(type_document='PLA',format(sum(valoare_document_incasare_plata),2),'')");
}

QString documentKind(const QString &id, QWidget *parent, bool *ok)
{
    // A failed read clears ok through column(); no matching archive document gives an empty kind.
    const QStringList kinds = column(
        QStringLiteral("SELECT type_document FROM gest_documente, gest_arhiva_doc WHERE "
                       "gest_arhiva_doc.id_document=gest_documente.id_document AND id_arhiva_doc=?"),
        id, parent, ok, false);
    return kinds.isEmpty() ? QString() : kinds.last();
}

QString invoicePayment(const QString &kind, const QString &id, QWidget *parent, bool *ok)
{
    // ok is set before the early return, so kinds without an invoice table report success with the
    // payment "0".
    if (ok)
        *ok = true;
    const QString table = invoiceTable(kind);
    if (table.isEmpty())
        return QStringLiteral("0");
    // A missing invoice row also gives "0", as for a kind with no table.
    const QStringList paid =
        column(QStringLiteral("SELECT payment FROM %1 WHERE id_arhiva_doc=?").arg(table), id, parent, ok, false);
    return paid.isEmpty() ? QStringLiteral("0") : paid.last();
}

QStringList payingDocuments(const QString &id, bool activeOnly, QWidget *parent, bool *ok)
{
    // activeOnly drops the paying rows whose archive document has anulat set to 'A'.
    const QString sql = activeOnly
                            ? QStringLiteral("SELECT r.id_arhiva_doc FROM gest_arhiva_row r, gest_arhiva_doc d WHERE "
                                             "d.id_arhiva_doc=r.id_arhiva_doc AND d.anulat<>'A' AND "
                                             "r.id_document_incasare_plata=?")
                            : QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_row WHERE id_document_incasare_plata=?");
    return column(sql, id, parent, ok, false);
}

QString documentCaption(const QString &id)
{
    QSqlQuery q(QuorlixDb::company());
    // Errors are silent here: a failed statement or a missing document gives an empty caption.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("SELECT t.name_document, d.doc_number, d.doc_aux_number, d.date_operation "
                                        "FROM gest_arhiva_doc d LEFT JOIN gest_documente t ON t.id_document=d.id_document "
                                        "WHERE d.id_arhiva_doc=?"),
                         {id})
        || !q.next())
        return QString();
    QStringList parts;
    const QString type = q.value(0).toString().trimmed();
    const QString number = q.value(1).toString().trimmed();
    const QString aux = q.value(2).toString().trimmed();
    const QDate date = q.value(3).toDate();
    if (!type.isEmpty())
        parts << type;
    // The document number wins, and the auxiliary number stands in only when the number is blank.
    // Type T, an empty number, aux 45 and a valid date give "T 45 din dd.MM.yyyy".
    if (!number.isEmpty() || !aux.isEmpty())
        parts << (number.isEmpty() ? aux : number);
    if (date.isValid())
        parts << QStringLiteral("din ") + date.toString(QStringLiteral("dd.MM.yyyy"));
    return parts.join(QLatin1Char(' '));
}

QStringList paidDocuments(const QString &id, QWidget *parent, bool *ok)
{
    // Links left empty or zero are skipped, so only set paying-document ids come back.
    return column(QStringLiteral("SELECT id_document_incasare_plata FROM gest_arhiva_row WHERE id_arhiva_doc=?"), id,
                  parent, ok, true);
}

} // namespace QuorlixArchive
