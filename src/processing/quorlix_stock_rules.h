// Rules every stock document editor applies the same way: the closed month,
// the document type chooser, the RON/EUR conversion of a prepared line and its
// VAT value. Who may change a finished document is QuorlixDocumentRules'.
//
//     // validation
//     if (!QuorlixStockRules::checkMonthClosed(this)) return;
//     bool ok = false;
//     const QString id = QuorlixStockRules::selectDocument(this, "INT", QuorlixStockRules::receiptChooser(), &ok);
//
//     // a new line, key from its INSERT
//     QuorlixStockRules::applyEuroRate(QuorlixStockRules::receiptLines(), key, date, this);
#pragma once

#include <QString>

class QWidget;

namespace QuorlixStockRules {

// The user exempt from the month and creator checks (compared exactly).
bool isRoot(const QString &user);

// Working-month form: true when the user may create documents in the month of
// his working date. A closed month ('D') refuses every user but "root" with
// "Luna inchisa nu mai puteti crea documente"; a check that cannot be made
// (a failing statement, no working date) refuses every user but "root" too.
bool checkMonthClosed(QWidget *parent = nullptr);
// Document-month form: the same for the month of archived document
// `archiveDocumentId`, with "Luna inchisa nu mai puteti face modificari".
// *creator (when given) receives the document's `username`, for the creator
// check that follows (QuorlixDocumentRules::canChangeDocument).
bool checkMonthClosed(const QString &archiveDocumentId, QWidget *parent, QString *creator = nullptr);

// The chooser's remembered row (per company: g_currentDatabase + rowKey) and
// size (sizeKey, the same for every company).
struct ChooserKeys {
    QString rowKey;
    QString sizeKey;
};
ChooserKeys receiptChooser();  // "intrari/current", "intrari/searchsize"
ChooserKeys issueChooser();    // "iesiri/current", "iesiri/searchsize"
ChooserKeys paymentChooser();  // "facturi/placurrent", "facturi/plasearchsize"
ChooserKeys cashingChooser();  // "facturi/inccurrent", "facturi/incsearchsize"

// The document type chooser: the types in use whose type_document matches
// `typeRegexp` ("INT", "IES", "PLA", "INC"), for users other than "root" only
// those granted in gest_users_documente. Returns the chosen id_document and
// sets *accepted; OK without a current row (an empty list) is a cancel. The
// dialog runs through QuorlixUi::execDialog; its OK/Cancel captions are
// translated in the owner's class context.
QString selectDocument(QWidget *owner, const QString &typeRegexp, const ChooserKeys &keys, bool *accepted);

// After a validation posted a document of type `idDocument`: the archive's
// kind (`archiveKind`, 0 "INC" .. 3 "IES") and type, and the journal and
// register of the type, stored per company for the archive and journals
// windows to read at their next reload.
void storeValidatedDocument(int archiveKind, const QString &idDocument, QWidget *parent = nullptr);

// A table of prepared lines: its key column and the price the EUR price
// stands beside. Lines are per user (`username`).
struct LineTable {
    QString table;
    QString keyColumn;
    QString priceColumn;
};
LineTable receiptLines(); // gest_intrari, id_input, pret_intrare
LineTable issueLines();   // gest_iesiri, id_output, pret_vanzare

// The working date of g_userName (ISO text), empty after the "Eroare" box
// when it cannot be read.
QString workingDate(QWidget *parent = nullptr);

// A line's values as the server returns them (compared as text by the edit form).
struct LineValues {
    bool found = false;
    QString quantity;
    QString price;
    QString euro;
    QString percent;
};
// False after the "Eroare" box when the statement failed; values->found tells
// whether the user's line exists.
bool readLineValues(const LineTable &lines, const QString &key, LineValues *values, QWidget *parent = nullptr);

// The rate of the newest date on or before `date` (text as stored), empty when
// there is none. False when the statement failed (box shown).
bool euroRate(const QString &date, QString *rate, QWidget *parent = nullptr);

// Insert form: after a new line was written, the missing one of its two prices
// is computed at the rate of the working date `date` (RON = EUR x rate,
// EUR = RON / rate, rounded to 2 places by the server), then its VAT value.
// Both prices given or both 0: nothing converted. No rate on or before the
// date: nothing converted and "Nu exista curs EUR la data " + date is shown.
// *stored (when given) receives the prices as read back after the insert.
// False when a statement failed (box shown).
bool applyEuroRate(const LineTable &lines, const QString &key, const QString &date, QWidget *parent = nullptr,
                   LineValues *stored = nullptr);
// Edit form: the one price that alone changed drives the other; the VAT value
// is recomputed whenever the quantity, a price or the VAT percent changed.
bool applyEuroRate(const LineTable &lines, const QString &key, const QString &date, const LineValues &before,
                   const LineValues &after, QWidget *parent = nullptr);

// valoare_tva = round(price x quantity x VAT percent / 100, 2) of the user's line.
bool updateValoareTVA(const LineTable &lines, const QString &key, QWidget *parent = nullptr);

} // namespace QuorlixStockRules
