// Copies a DBF file into its data table d_<base> and structure table s_<base>.
// The file is read record by record (memory does not grow with its size) on a
// thread of its own, which turns the records into multi-row INSERTs of
// escaped literals while the server runs the previous one; all of them in one
// transaction. The tables are built under work names and swapped in only when
// everything succeeded, so a failed load leaves the earlier tables as they
// were and never a half-filled one.
#pragma once

#include "dbf_format.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>

// A number field of a valid record whose bytes are no number the file
// meant (DbfFormat::numberProblem): the data table holds 0 for it.
struct DbfUnreadNumber {
    quint32 row = 0;  // the row of the data table, from 1 in load order
    int field = 0;    // index into the header's fields
    QByteArray bytes; // the field's bytes as the file holds them
};

struct DbfLoadResult {
    bool ok = false;
    QString error;          // translated text for the user when !ok
    DbfFormat::Header header;
    QString dataTable;
    QString structureTable;
    quint32 recordsRead = 0; // records found in the file (deleted ones included)
    quint32 rowsLoaded = 0;  // valid records written to the data table
    bool truncated = false;  // the file ended before the header's record count
    quint32 recordsInFile = 0; // whole records the file holds after its header
    // Why the tables do not hold the whole file (for the user, with the
    // figures); empty when they do. Saving such a load over its file would
    // lose records or bytes.
    QStringList notWhole;
    bool whole() const { return notWhole.isEmpty(); }
    // Written into the data table's comment: a save checks that the table is
    // still the one this load made. A whole-file load adds the fields it held
    // to the number rule, which an importer reading the tables later checks.
    QString tableToken;
    // The file's numbers (from 1) of the deleted records it skipped, in order.
    QList<quint32> deletedRecords;
    // Loads that show what is found: every such number field, in row order.
    QList<DbfUnreadNumber> unreadNumbers;
};

// The texts of "C" fields that hold bytes above 0x7F, as raw bytes: what a
// file without a code page in its header would show differently in each.
struct DbfHighBytes {
    bool found = false;
    // The first few records' texts that hold such bytes (blanks trimmed,
    // the fields of a record joined by " / ").
    QList<QByteArray> samples;
};

namespace DbfLoader {

// Called every few thousand records with the records read so far.
using Progress = std::function<void(quint32 done, quint32 total)>;

// The DBF editor shows what a damaged file holds; the importers take a file
// whole or not at all.
enum class Accept { WhatIsFound, WholeFileOnly };

// A file that is not a DBF this reader knows is refused before any table is
// touched; with WholeFileOnly so is one that would not load whole, or one
// whose number field of a valid record holds anything but a number with at
// most its declared decimals. That rule holds the number fields of
// `fieldsRead`, the fields the importer's processing reads (all of them when
// it is empty): a column nobody reads may hold what it likes. WholeFileOnly
// also stores the cedilla letters ş ţ Ş Ţ as comma-below ones. `assumed` is
// the code page of a file whose header names none (not set: ISO 8859-1).
DbfLoadResult load(const QString &fileName, QSqlDatabase db, const Progress &progress = Progress(),
                   Accept accept = Accept::WhatIsFound, const DbfFormat::CodePage &assumed = DbfFormat::CodePage(),
                   const QStringList &fieldsRead = QStringList());

// The first `samples` texts with bytes above 0x7F of the valid records.
DbfHighBytes highBytes(const QString &fileName, const DbfFormat::Header &header, int samples = 5);

// The token the load wrote into `dataTable`'s comment; empty when the table
// is missing or bears none.
QString tableToken(QSqlDatabase db, const QString &dataTable);

// Whether `dataTable` holds a whole-file load that held every one of
// `fields` to the number rule. The DBF editor's own loads hold none (a number
// field that is no number is shown there as 0), nor does a table made or
// changed by other means.
bool numbersChecked(QSqlDatabase db, const QString &dataTable, const QStringList &fields);

// The file's number (from 1, deleted records counted as the loader's own
// refusals count them) of the `row`th row (from 1) of a data table whose load
// skipped `deleted`.
quint32 fileRecordNumber(const QList<quint32> &deleted, quint32 row);

// The refusal of a file whose field names cannot all be column names (only
// letters, digits and underscore make a name that goes into a statement),
// naming the file and the field; empty when every name can.
QString fieldNameRefusal(const QString &fileName, const QList<DbfField> &fields);

// The reasons of a load that is not whole, one line for the user.
QString notWholeText(const DbfLoadResult &result);

// Called right before the load's COMMIT (tests end the connection there).
void setBeforeCommitHook(const std::function<void()> &hook);

// Quoted names used by the loader, for the one-statement-per-record reference
// of the benchmark and for tests.
QString createDataTableSql(const QString &table, const QString &keyTable, const QList<DbfField> &fields,
                           const QString &token = QString());

} // namespace DbfLoader
