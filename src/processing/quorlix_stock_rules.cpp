/*
 * Implements the stock-document rules against the company connection: the closed-month checks, the
 * document type chooser, the storing of a validated document's journal settings, and the RON/EUR
 * conversion and VAT value of a user's prepared line. Every statement runs through QuorlixDb::exec
 * with bound values, and a failing one shows an "Eroare" box before the function returns. Both
 * checkMonthClosed forms only read a year and a month, then let finishMonthCheck decide. Both
 * applyEuroRate forms read a line with readLineValues, convert through convertAtRate (which asks
 * euroRate first) and finish with updateValoareTVA.
 */
#include "quorlix_stock_rules.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace QuorlixStockRules {

namespace {

// Free functions have no QObject::tr, so texts are translated in the "QuorlixStockRules" context
// here.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixStockRules", text); }

// Used for rule refusals, which carry their own text; statement failures go through reportFailure
// or execLine instead.
void refuse(QWidget *parent, const QString &text)
{
    QuorlixMessage::critical(parent, tr("Eroare"), text);
}

// "Eroare" with the driver's text and, when given, the statement.
void reportFailure(const QSqlQuery &query, QWidget *parent)
{
    QuorlixDb::reportError(query.lastError(), parent, tr("Eroare"));
}

// Is month/year of `year`, `month` closed? False with *ok false when the
// statement failed.
bool monthIsClosed(const QString &year, const QString &month, QWidget *parent, bool *ok)
{
    // When several rows match, the last one read wins. No row leaves inchis empty, so the month
    // counts as open and the result is false with *ok true. Only the exact text "D" means closed:
    // "d" or "N" both read as open.
    QSqlQuery query(QuorlixDb::company());
    *ok = QuorlixDb::exec(query, QStringLiteral("SELECT inchis FROM quorlix_years_months "
                                                "WHERE quorlix_year=? AND quorlix_month=?"),
                          {year, month});
    if (!*ok) {
        reportFailure(query, parent);
        return false;
    }
    QString inchis;
    while (query.next())
        inchis = query.value(0).toString();
    return inchis == QLatin1String("D");
}

// Shared end of both checkMonthClosed forms; `checked` is whether the lookup statement succeeded.
// When it failed, its box was already shown, so no second refusal is shown. A missing year or
// month after a successful read shows "Luna de lucru nu poate fi verificata". Root passes every
// check that cannot be made and every closed month.
bool finishMonthCheck(bool checked, const QString &year, const QString &month, const QString &closedText,
                      QWidget *parent)
{
    const bool root = isRoot(g_userName);
    // Example: the lookup ran but found no row, so year is "". A non-root user gets the box and
    // false; root gets true with no box.
    if (!checked || year.isEmpty() || month.isEmpty()) {
        if (root)
            return true;
        if (checked)
            refuse(parent, tr("Luna de lucru nu poate fi verificata"));
        return false;
    }
    bool ok = false;
    const bool closed = monthIsClosed(year, month, parent, &ok);
    // The failing statement's box has already been shown: root goes on, anyone else stops without
    // a second box.
    if (!ok)
        return root;
    if (closed && !root) {
        refuse(parent, closedText);
        return false;
    }
    return true;
}

// Column names come from this file only, never from data; quoted all the same.
bool validTable(const LineTable &lines)
{
    // Table, key and price column are all put into SQL text rather than bound, so all three must
    // pass before any statement is built.
    return QuorlixDb::isSafeIdentifier(lines.table) && QuorlixDb::isSafeIdentifier(lines.keyColumn)
        && QuorlixDb::isSafeIdentifier(lines.priceColumn);
}

QString lineCondition(const LineTable &lines)
{
    // Limits every line statement to one key among the current user's own rows. Callers bind the
    // key and then g_userName, after any values the SET part needs: convert binds date, key, user.
    return QStringLiteral(" WHERE %1=? AND username=?").arg(QuorlixDb::quoteIdentifier(lines.keyColumn));
}

// On failure the statement text is appended after a space, so the box shows which SQL failed.
bool execLine(const QString &sql, const QVariantList &values, QWidget *parent)
{
    QSqlQuery query(QuorlixDb::company());
    if (QuorlixDb::exec(query, sql, values))
        return true;
    QuorlixDb::reportError(query.lastError(), parent, tr("Eroare"), QLatin1Char(' ') + sql);
    return false;
}

// Takes one bound value, the date, and yields the curs_euro of the latest data_curenta not after
// it. Example: with rates stored on the 1st and the 5th, a date of the 4th gives the rate of the
// 1st. With no rate on or before the date the result is NULL.
const char *const rateSubquery = "(SELECT curs_euro FROM quorlix.quorlix_curs_valutar WHERE data_curenta="
                                 "(SELECT max(data_curenta) FROM quorlix.quorlix_curs_valutar WHERE data_curenta<=?))";

// RON from EUR (priceFromEuro) or EUR from RON, at the rate of `date`; the
// caller has made sure such a rate exists.
bool convert(const LineTable &lines, const QString &key, const QString &date, bool priceFromEuro, QWidget *parent)
{
    // The rate subquery sits inside the SET expression, so its date placeholder comes before those
    // of lineCondition. Example at rate 4.97: pret_euro 10 gives price round(49.7,2) = 49.70;
    // price 100 gives pret_euro round(20.1207...,2) = 20.12.
    const QString price = QuorlixDb::quoteIdentifier(lines.priceColumn);
    const QString set = priceFromEuro
        ? QStringLiteral("%1=round(pret_euro*%2,2)").arg(price, QLatin1String(rateSubquery))
        : QStringLiteral("pret_euro=round(%1/%2,2)").arg(price, QLatin1String(rateSubquery));
    return execLine(QStringLiteral("UPDATE %1 SET ").arg(QuorlixDb::quoteIdentifier(lines.table)) + set
                        + lineCondition(lines),
                    {date, key, g_userName}, parent);
}

// Converts when a rate exists; without one says so and converts nothing.
bool convertAtRate(const LineTable &lines, const QString &key, const QString &date, bool priceFromEuro,
                   QWidget *parent)
{
    QString rate;
    // A failing rate lookup has shown its box already; false is passed on.
    if (!euroRate(date, &rate, parent))
        return false;
    // A missing rate is not a failure. The box is shown and true returned, so the callers still go
    // on to the VAT value.
    if (rate.isEmpty()) {
        refuse(parent, tr("Nu exista curs EUR la data ") + date);
        return true;
    }
    return convert(lines, key, date, priceFromEuro, parent);
}

bool isZero(const QString &amount) { return amount.trimmed().toDouble() == 0.0; }

} // namespace

bool isRoot(const QString &user) { return user == QLatin1String("root"); }

// Reads the year and month of the user's working date. No user row leaves both empty, which
// finishMonthCheck treats as a check that cannot be made.
bool checkMonthClosed(QWidget *parent)
{
    QSqlQuery query(QuorlixDb::company());
    const bool ok = QuorlixDb::exec(query, QStringLiteral("SELECT year(data_curenta), month(data_curenta) "
                                                          "FROM quorlix.quorlix_users WHERE username=?"),
                                    {g_userName});
    QString year, month;
    if (!ok) {
        reportFailure(query, parent);
    } else {
        while (query.next()) {
            year = query.value(0).toString();
            month = query.value(1).toString();
        }
    }
    return finishMonthCheck(ok, year, month, tr("Luna inchisa nu mai puteti crea documente"), parent);
}

// *creator is cleared first, so a failed or empty lookup never leaves an earlier name in it. When
// several rows match, creator, month and year all come from the last row.
bool checkMonthClosed(const QString &archiveDocumentId, QWidget *parent, QString *creator)
{
    if (creator)
        creator->clear();
    QSqlQuery query(QuorlixDb::company());
    const bool ok = QuorlixDb::exec(query, QStringLiteral("SELECT username, month(date_operation), "
                                                          "year(date_operation) FROM gest_arhiva_doc "
                                                          "WHERE id_arhiva_doc=?"),
                                    {archiveDocumentId});
    QString year, month;
    if (!ok) {
        reportFailure(query, parent);
    } else {
        while (query.next()) {
            if (creator)
                *creator = query.value(0).toString();
            month = query.value(1).toString();
            year = query.value(2).toString();
        }
    }
    return finishMonthCheck(ok, year, month, tr("Luna inchisa nu mai puteti face modificari"), parent);
}

// The row key is always prefixed with g_currentDatabase by selectDocument; the size key is used as
// it stands.
ChooserKeys receiptChooser() { return {QStringLiteral("intrari/current"), QStringLiteral("intrari/searchsize")}; }
ChooserKeys issueChooser() { return {QStringLiteral("iesiri/current"), QStringLiteral("iesiri/searchsize")}; }
ChooserKeys paymentChooser()
{
    return {QStringLiteral("facturi/placurrent"), QStringLiteral("facturi/plasearchsize")};
}
ChooserKeys cashingChooser()
{
    return {QStringLiteral("facturi/inccurrent"), QStringLiteral("facturi/incsearchsize")};
}

// Opens a modal list of the document types, preselects the row remembered for this company and, on
// OK, returns the hidden third column, id_document. The row and dialog size are written back only
// after an accepted choice with a valid current row. A cancel or an empty list returns an empty
// string with *accepted false.
QString selectDocument(QWidget *owner, const QString &typeRegexp, const ChooserKeys &keys, bool *accepted)
{
    QString result;
    if (accepted)
        *accepted = false;
    QSettings settings;
    const QString rowKey = g_currentDatabase + keys.rowKey;
    const int lastRow = settings.value(rowKey, 0).toInt();
    const QSize size = settings.value(keys.sizeKey, QSize(300, 300)).toSize();
    // OK/Cancel are translated in the owner's class context, or in this namespace's context when
    // there is no owner.
    const char *context = owner ? owner->metaObject()->className() : "QuorlixStockRules";

    auto *dialog = new QDialog(owner);
    dialog->resize(size);
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QTableView(dialog);
    layout->addWidget(view);
    layout->addLayout(QuorlixWidgets::okCancelRow(dialog, QCoreApplication::translate(context, "OK"),
                                                  QCoreApplication::translate(context, "Cancel")));

    auto *model = new QSqlQueryModel(dialog);
    QString sql;
    QVariantList values{typeRegexp};
    // Root sees every type in use. Other users see only the types granted to them, which adds the
    // username placeholder after the regexp.
    if (isRoot(g_userName)) {
        sql = QStringLiteral("SELECT name_document, code_document, id_document FROM gest_documente "
                             "WHERE type_document REGEXP ? AND used='U' ORDER BY order_document");
    } else {
        sql = QStringLiteral("SELECT name_document, code_document, gest_documente.id_document "
                             "FROM gest_documente, gest_users_documente WHERE type_document REGEXP ? AND used='U' "
                             "AND gest_documente.id_document=gest_users_documente.id_document AND username=? "
                             "ORDER BY order_document");
        values << g_userName;
    }
    QSqlError error;
    QuorlixWidgets::fillModel(model, sql, values, &error); // a failing list stays empty, unreported
    model->setHeaderData(0, Qt::Horizontal, QCoreApplication::translate("QObject", "Document"));
    model->setHeaderData(1, Qt::Horizontal, QCoreApplication::translate("QObject", "Cod"));
    view->setModel(model);
    view->hideColumn(2);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->resizeColumnsToContents();
    // A remembered row past the end of a list that has since shrunk is ignored, leaving no row
    // selected.
    if (lastRow >= 0 && lastRow < model->rowCount())
        view->selectRow(lastRow);
    // A double click accepts the dialog just like OK.
    QObject::connect(view, &QTableView::doubleClicked, dialog, &QDialog::accept);

    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        const QModelIndex current = view->currentIndex();
        if (current.isValid() && current.row() < model->rowCount()) {
            result = model->index(current.row(), 2).data().toString();
            if (accepted)
                *accepted = true;
            settings.setValue(rowKey, current.row());
            settings.setValue(keys.sizeKey, dialog->size());
        }
    }
    // The dialog is deleted only after its size and the chosen cell were read; the view and model
    // are its children and go with it.
    delete dialog;
    return result;
}

// Looks up the type's journal and first register through quorlix_centr_doc. A failed or empty
// lookup still writes all four settings, with jurnal and centr empty. idDocument is stored as an
// int, so text that is not a number is stored as 0.
void storeValidatedDocument(int archiveKind, const QString &idDocument, QWidget *parent)
{
    QString jurnal, centr;
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT id_jurnal, id_centr_1 FROM gest_documente, quorlix_centr_doc "
                                        "WHERE quorlix_centr_doc.id_centr_doc=gest_documente.id_centr_1 "
                                        "AND gest_documente.id_document=?"),
                         {idDocument}))
        reportFailure(query, parent);
    else
        while (query.next()) {
            jurnal = query.value(0).toString();
            centr = query.value(1).toString();
        }
    QSettings settings;
    settings.setValue(companyKey("/tipdocid"), archiveKind);
    settings.setValue(companyKey("/feldocid"), idDocument.toInt());
    settings.setValue(companyKey("/idjurnale"), jurnal);
    settings.setValue(companyKey("/idcentr"), centr);
}

LineTable receiptLines()
{
    return {QStringLiteral("gest_intrari"), QStringLiteral("id_input"), QStringLiteral("pret_intrare")};
}

LineTable issueLines()
{
    return {QStringLiteral("gest_iesiri"), QStringLiteral("id_output"), QStringLiteral("pret_vanzare")};
}

// The date is rewritten as ISO text (yyyy-MM-dd). With no user row the result is empty too, but no
// box is shown.
QString workingDate(QWidget *parent)
{
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName})) {
        reportFailure(query, parent);
        return QString();
    }
    QString date;
    while (query.next())
        date = query.value(0).toDate().toString(Qt::ISODate);
    return date;
}

// *values is reset first, so a refused table or a failing statement leaves found false. A table
// whose names fail validTable returns false without any box. The four columns are read by position
// in the order selected.
bool readLineValues(const LineTable &lines, const QString &key, LineValues *values, QWidget *parent)
{
    *values = LineValues();
    if (!validTable(lines))
        return false;
    QSqlQuery query(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT cantitate, %1, pret_euro, procent_tva FROM %2")
                            .arg(QuorlixDb::quoteIdentifier(lines.priceColumn),
                                 QuorlixDb::quoteIdentifier(lines.table))
        + lineCondition(lines);
    if (!QuorlixDb::exec(query, sql, {key, g_userName})) {
        QuorlixDb::reportError(query.lastError(), parent, tr("Eroare"), QLatin1Char(' ') + sql);
        return false;
    }
    while (query.next()) {
        values->found = true;
        values->quantity = query.value(0).toString();
        values->price = query.value(1).toString();
        values->euro = query.value(2).toString();
        values->percent = query.value(3).toString();
    }
    return true;
}

bool euroRate(const QString &date, QString *rate, QWidget *parent)
{
    // Cleared first, so a failed lookup never leaves an earlier rate behind.
    rate->clear();
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT ") + QLatin1String(rateSubquery), {date})) {
        reportFailure(query, parent);
        return false;
    }
    // A rate of 0 converts nothing either: it cannot divide.
    if (query.next() && !query.value(0).isNull() && !isZero(query.value(0).toString()))
        *rate = query.value(0).toString();
    return true;
}

// Insert form. Exactly one zero price triggers a conversion, and priceFromEuro is noPrice.
// Example: price 0 and euro 10 give noPrice true, so the RON price is computed from the EUR one.
// Two prices, or none, mean nothing is converted. A missing line returns true with nothing done.
bool applyEuroRate(const LineTable &lines, const QString &key, const QString &date, QWidget *parent,
                   LineValues *stored)
{
    LineValues values;
    if (!readLineValues(lines, key, &values, parent))
        return false;
    if (stored)
        *stored = values;
    if (!values.found)
        return true;
    const bool noPrice = isZero(values.price);
    const bool noEuro = isZero(values.euro);
    bool ok = true;
    if (noPrice != noEuro)
        ok = convertAtRate(lines, key, date, noPrice, parent);
    // The VAT value is recomputed even after a failed conversion; the result is false if either
    // step failed.
    return updateValoareTVA(lines, key, parent) && ok;
}

// Edit form. The old and new values are compared as text, so "10" against "10.00" counts as a
// change. Only a change to exactly one price converts, with priceFromEuro = euroChanged. Example:
// euro goes from 10 to 12 and the price stays the same, so the price is recomputed from euro. When
// both prices changed, the user set both and neither is converted.
bool applyEuroRate(const LineTable &lines, const QString &key, const QString &date, const LineValues &before,
                   const LineValues &after, QWidget *parent)
{
    // A line missing on either side is skipped, which counts as success.
    if (!before.found || !after.found)
        return true;
    const bool priceChanged = before.price != after.price;
    const bool euroChanged = before.euro != after.euro;
    bool ok = true;
    if (priceChanged != euroChanged)
        ok = convertAtRate(lines, key, date, euroChanged, parent);
    if (priceChanged || euroChanged || before.quantity != after.quantity || before.percent != after.percent)
        ok = updateValoareTVA(lines, key, parent) && ok;
    return ok;
}

// Uses the price as stored, so it must run after any conversion has written it. Example: price
// 100, quantity 3 and procent_tva 19 give round(57,2) = 57.00.
bool updateValoareTVA(const LineTable &lines, const QString &key, QWidget *parent)
{
    if (!validTable(lines))
        return false;
    return execLine(QStringLiteral("UPDATE %1 SET valoare_tva=round(%2*cantitate*procent_tva/100,2)")
                            .arg(QuorlixDb::quoteIdentifier(lines.table), QuorlixDb::quoteIdentifier(lines.priceColumn))
                        + lineCondition(lines),
                    {key, g_userName}, parent);
}

} // namespace QuorlixStockRules
