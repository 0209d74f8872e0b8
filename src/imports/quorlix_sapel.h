// The cash-register exchange without its windows: the register's sales file
// read into `import_sapel`, the check and first-in first-out discharge of the
// staged sales, their posting, and the PLU price file for the register.
// Every writing step is one transaction on the company connection.
#pragma once

#include "dbf_format.h"
#include "quorlix_hostware.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace QuorlixSapel {

using Failure = QuorlixHostware::Failure;
// Shown while a run goes on; called at most every 100 ms inside long loops.
using Progress = std::function<void(const QString &)>;

// ---- Sales file -----------------------------------------------------------------

// The register's own 8-bit code page, of the sales file it writes and of the
// PLU file it reads: the settings' "sapel/codepage" (a codec name), CP1250
// when unset or not a code page of one byte per character. Its field widths
// are bytes of it.
DbfFormat::CodePage registerCodePage();

// One sales line of the file: price and quantity as exact decimal texts
// ("12.50", "1.500"), the name's apostrophes turned into backquotes.
struct SaleRecord {
    int line = 0;
    QString registerNumber;
    QString barcode;
    QString price;
    QString quantity;
    QString name;
    QString vatCode;
};

struct Fault {
    int line = 0;
    QString reason;
    bool badBarcode = false;
    // "Linia <n>: <reason>"
    QString text() const;
};

struct ParsedSales {
    QList<SaleRecord> records;
    QList<Fault> faults;
};

// Cuts text handed over piece by piece into lines: a line feed, a carriage
// return and the pair CR LF each end one. A line longer than kMaxLine keeps
// its first kMaxLine + 1 characters (no record is that long), so a file
// without line ends never sits whole in memory.
class LineSplitter
{
public:
    static const int kMaxLine = 4096;
    using Sink = std::function<void(QStringView line, int number)>;
    void feed(QStringView text, const Sink &sink);
    // The last line when the text does not end with a line end.
    void finish(const Sink &sink);

private:
    QString m_pending;
    bool m_afterCr = false;
    int m_number = 0;
};

// One line of the file (empty lines are not records and not faults: false
// with an empty fault). True with *record filled, or false with *fault.
bool parseLine(QStringView line, int number, SaleRecord *record, Fault *fault);

// Parses the whole file text (LF, CR LF and CR alike; empty lines skipped).
ParsedSales parseSales(const QString &text);

// An integer of hundredths or thousandths as an exact decimal text.
QString scaledText(qint64 value, int places);
// An exact decimal text ("-1.5", "12.50") as an integer of 10^places units;
// false when it is no decimal number or has more places.
bool parseScaled(const QString &text, int places, qint64 *value);

// The faults a box shows; the rest are counted and written to the report file.
const int kShownFaults = 50;

struct FileOutcome {
    enum Kind { Staged, Faulty, NotOpened, Failed };
    Kind kind = Failed;
    qint64 records = 0;
    QList<Fault> faults; // the first kShownFaults
    qint64 faultCount = 0;
    bool badBarcode = false; // a fault of a bar code among them
    QString reportPath;      // every fault, one a line; empty when none was written
    Failure failure;
};

// The report file of a faulty sales file, in the reports folder.
QString faultReportPath();

// Reads, checks and stages the sales file at `path` as a stream, in batches,
// in one transaction: `import_sapel` then holds exactly the file's lines. A
// file with any faulty line stages nothing and leaves `import_sapel` empty;
// every fault goes to faultReportPath(). A lock wait or a deadlock is told
// in the shared words for a concurrent posting.
FileOutcome stageFile(QSqlDatabase db, const QString &path, const Progress &progress = {});

// Empties `import_sapel` and stages `records` with multi-row bound INSERTs, in
// one transaction; the register's VAT codes "1" and "3" become the rates of
// `gest_tva` with those codes, any other code NULL.
bool stage(QSqlDatabase db, const QList<SaleRecord> &records, Failure *failure, const Progress &progress = {});
// Empties `import_sapel` alone (a file with faults stages nothing).
bool clearStaging(QSqlDatabase db, Failure *failure);

// ---- First in, first out --------------------------------------------------------

// A batch of a stock position; quantities in thousandths.
struct Batch {
    int id = 0;
    qint64 quantity = 0;
    QDate date;
};

struct Piece {
    int batchId = 0;
    qint64 quantity = 0;
    bool operator==(const Piece &o) const { return batchId == o.batchId && quantity == o.quantity; }
};

// The pieces a sale of `sold` takes from the batches of one position: the
// batches below zero whole, then those above zero, oldest document date
// first, then batch id. `taken` holds what earlier sales of the run took from
// each batch and is updated; a batch emptied that way is skipped. When no
// batch holds anything, the newest takes the whole sale; the last batch
// walked takes whatever remains. A sale of 0 or less takes nothing.
// False when the position has no batch at all.
bool walkFifo(qint64 sold, QList<Batch> batches, QHash<int, qint64> *taken, QList<Piece> *pieces);

// ---- Check and posting ----------------------------------------------------------

struct Outcome {
    enum Kind { Posted, Refused, Failed };
    Kind kind = Failed;
    QString title; // of the refusal box ("Eroare")
    QString text;  // refusal text
    Failure failure;
    // Another user posted the staged lines meanwhile: the lists are stale.
    bool linesGone = false;
};

// Called right before COMMIT (tests end the connection there).
void setBeforeCommitHook(const std::function<void()> &hook);

// Checks, discharges and posts the staged sales of `user`'s working date as
// one sales document with its batches, customer debt and entries, and empties
// `import_sapel`; everything in one transaction, nothing written on a refusal
// or failure. A lock wait or a deadlock is told in the words every posting
// uses for a concurrent posting; lines another user posted meanwhile as
// posted, not to be read again; a connection lost at the commit in plain
// words.
Outcome validate(QSqlDatabase db, const QString &user, const Progress &progress = {});

// ---- PLU file -------------------------------------------------------------------

// One line of the PLU file (without its line end); "^", CR and LF inside a
// field become blanks.
QString pluLine(const QString &barcode, const QString &vatCode, const QString &price, const QString &name);

// Where a PLU file named `name` goes: a bare name into the reports folder.
QString pluPath(const QString &name);

enum class PluResult { Written, NotOpened, Failed };

// Writes `export_sapel` to `path` (CR LF lines, in registerCodePage(), a
// name cut to the register's 40 bytes and a letter the code page lacks as its
// base letter) and empties the table. A failed read or write removes the file and keeps the
// rows; `deleteFailure` reports a DELETE that failed after a complete file.
PluResult writePlu(QSqlDatabase db, const QString &path, Failure *failure, bool *deleteFailed = nullptr);

} // namespace QuorlixSapel
