// The Hostware import without its window: the Firebird connection, the read of
// a period into the staging tables, the partner mapping and the posting of the
// staged receipts and sales days. Each writing step is one transaction on the
// company connection: it takes effect whole or not at all.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace QuorlixHostware {

// Why a step failed: the driver's text and, for the error box, the statement
// with its bound values filled in; or, for data at fault, a text naming the
// receipt or day and the figure, without a statement.
struct Failure {
    QString error;
    QString statement;
    QString code; // the server's error number when a statement failed
    // The driver's text, one blank and the statement.
    QString text() const;
};

// Shown while a run goes on (the statement just run).
using Progress = std::function<void(const QString &)>;

// The Firebird database of Hostware. An empty host opens the file with the
// embedded engine.
struct ConnectionSettings {
    QString hostName;
    QString databaseName;
    QString userName;
    QString password;
};

extern const char *const kConnectionName; // "hotdat"

// Adds and opens the "hotdat" connection (driver "QIBASE", amounts as exact
// text). On failure the connection is closed and *error holds the driver's text.
QSqlDatabase openHostware(const ConnectionSettings &settings, QString *error);
// Removes the "hotdat" connection; no handle to it may be alive.
void closeHostware();

// The Hostware statements: receipt and sales lines, the period bound as two
// dates each, their header's key and whether the read takes the line last;
// the partners. For the receipt lines (kind 2, arufho/arutho) or the sales
// lines (kind 3, venszl/venszt), a header "with lines" is a dated one having
// any line: how many of the two tables have an index on the key usable for
// the probes (2 when both); the first header with lines from a key on and
// below a key (bound in that order, as the flags ask); the keys of the
// headers with lines next to a period's first and last key, in a window below
// and one above (bound: the first and the last key, then the lower window's
// edges and the upper's, lower first), or, without a window, the one below
// or above a key (bound); whether there is any header with lines; and the
// lines without their header, which the joins of the first two would leave
// out, and those of a header without a date, with their key, count and
// whether the header is there (1), strictly between the keys bound as "above"
// and "below", each bound twice in that order.
QString receiptsStatement();
QString salesStatement();
QString partnersStatement();
QString keyIndexesStatement(int kind);
QString nextHeaderStatement(int kind, bool from, bool before);
QString neighbourHeaderStatement(int kind, bool below, bool window);
QString anyHeaderWithLinesStatement(int kind, bool indexed);
QString linesWithoutHeaderStatement(int kind, bool above, bool below);

// Names in `named` the lines without their header (kind 2 or 3 as above),
// and those of a header without a date, that a period answers for, given the
// first and last key of its headers with lines (both null when it has none):
// those strictly between the headers with lines next to these keys. Each
// such line lies between two headers with lines and is named by the period
// of either, so the periods together name every one. With the keys indexed
// the neighbours cost a bounded number of index probes.
bool linesWithoutHeader(QSqlDatabase hostware, int kind, const QVariant &first, const QVariant &last,
                        QStringList *named, Failure *failure);

// The staged receipt's key: the year of the date followed by the last five
// characters of Hostware's receipt identifier.
QString receiptKey(const QString &identifier, const QString &isoDate);

// `head` and the first twenty items, each on a line of its own after "- ",
// then how many more there are.
QString listed(const QString &head, const QStringList &items);

// Both period texts must be ISO dates (yyyy-MM-dd).
bool parsePeriod(const QString &from, const QString &to, QDate *first, QDate *last);

// Reads the period's receipts and sales from Hostware and replaces both staging
// tables with them, the stored partner mappings applied. Each line takes the
// rate of `gest_tva` its own VAT shows (Hostware rounds each line's VAT); a
// line that fits several takes the rate its receipt's or day's other lines
// fit alone, else the nearest. A staging row sums the lines of one group at
// one rate exactly and rounds the sums to the ban once; a line that fits no
// rate is a row of its own without one. Refused, nothing written: receipts
// whose partner code has no `hotpar` row or several, and amounts that are no
// plain numbers (the failure names the receipt or day and the figure).
// Lines without their receipt or day, or whose receipt or day has no date,
// belong to no period: the read goes on and `notices` names those the period
// answers for (see linesWithoutHeader()). Nothing is written
// unless the Hostware statements were read whole; a failed write leaves the
// staging tables as they were.
bool readPeriod(QSqlDatabase hostware, QSqlDatabase company, const QDate &first, const QDate &last, Failure *failure,
                const Progress &progress = {}, QStringList *notices = nullptr);

// The Hostware partner name of a staged receipt (empty when there is none).
bool stagedPartnerName(QSqlDatabase company, const QString &stagingId, QString *name, Failure *failure);

// Gives the staged receipt the company partner of that name and remembers it
// for the receipt's Hostware code (not for an empty code). `allRows` then sets
// every staged receipt with a code from the stored mappings.
bool mapPartner(QSqlDatabase company, const QString &stagingId, const QString &partnerName, Failure *failure,
                bool allRows = false);

// Hostware names of the staged receipts without a company partner.
bool unmappedPartners(QSqlDatabase company, QStringList *names, Failure *failure);

// Posts the staged receipts and sales days and empties both staging tables, in
// one transaction: each staged row at the rate it was read at (within the
// rounding of its lines), one document row and one VAT line per rate of a
// receipt or a day. A receipt is posted over the document that holds its key
// only when that document has the same supplier and date (the receipt read
// again). Refuses (false, `unmapped` filled, nothing written) while a staged
// receipt has no company partner; refuses too (false, the failure's text
// naming the receipt or day and the figures) a row whose VAT fits no rate,
// rows of one receipt key that differ in partner, date or number, and a key
// held by a document of another supplier or date.
bool post(QSqlDatabase company, QStringList *unmapped, Failure *failure, const Progress &progress = {});

// The Firebird password lives in the keyring under an entry of its own; the
// default when there is none.
QString passwordAccount();
QString defaultPassword();
QString loadPassword();
bool savePassword(const QString &password, QString *error);

} // namespace QuorlixHostware
