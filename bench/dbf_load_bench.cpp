// Speed and memory of loading a DBF file into MariaDB, three ways over the
// same rows: the program's loader (multi-row INSERTs of escaped literals in
// one transaction, the file read ahead on a thread), the server's own LOAD
// DATA LOCAL INFILE of the rows as CSV, three runs of each alternating, and
// one INSERT per record with inline values on the first records. See
// README.md for the command.
#include "bench_util.h"
#include "dbf_format.h"
#include "dbf_loader.h"
#include "quorlix_db.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <sys/resource.h>

namespace {

// One column of the generated DBF: its name, copied into the front of a 32-byte descriptor, the
// one-letter type, and the width and decimal places, each stored as a single byte, so both must
// fit in one byte.
struct FieldDef {
    const char *name;
    char type;
    int length;
    int decimals;
};

// Character, numeric, date and logical fields, as in a partner or journal
// export: C(30), N(12,2), D, L, 52 bytes a record. With --wide, a wider
// record of three character and two numeric fields.
const FieldDef Narrow[] = {{"DEN", 'C', 30, 0}, {"PRET", 'N', 12, 2}, {"DATA", 'D', 8, 0}, {"ACTIV", 'L', 1, 0}};
// 10 + 40 + 20 + 12 + 12 + 8 + 1 = 103 bytes of fields, plus the flag byte every record opens
// with, gives the 104 bytes the --wide help names.
const FieldDef Wide[] = {{"COD", 'C', 10, 0},  {"DEN", 'C', 40, 0},  {"CONT", 'C', 20, 0}, {"PRET", 'N', 12, 2},
                         {"CANT", 'N', 12, 3}, {"DATA", 'D', 8, 0}, {"ACTIV", 'L', 1, 0}};
// Set from --wide in main before buildFile runs; buildFile takes both its field list and the bytes
// it appends per record from it, and those two must stay in the same order and widths.
bool g_wide = false;

// Returns exactly `length` bytes. Longer text is cut from the end. Shorter text is padded with
// spaces, on the left when `right` (the numbers) and on the right otherwise. For example,
// fixed("8.75", 12, true) gives eight spaces then "8.75".
QByteArray fixed(const QByteArray &text, int length, bool right)
{
    if (text.size() >= length)
        return text.left(length);
    const QByteArray pad(length - text.size(), ' ');
    return right ? pad + text : text + pad;
}

// Writes the file record by record (a deleted record every 1000).
bool buildFile(const QString &path, quint32 records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QList<FieldDef> fields = g_wide ? QList<FieldDef>(std::begin(Wide), std::end(Wide))
                                          : QList<FieldDef>(std::begin(Narrow), std::end(Narrow));
    const int fieldCount = int(fields.size());
    // Starts at 1 for the flag byte that opens each record: the narrow fields add 51 for 52 bytes.
    int recordLength = 1;
    for (const FieldDef &d : fields)
        recordLength += d.length;
    // A 32-byte file header, one 32-byte descriptor per field and one closing byte: four narrow
    // fields give 32 + 128 + 1 = 161 bytes, seven wide ones 257.
    const int headerLength = 32 + 32 * fieldCount + 1;
    QByteArray h(32, '\0');
    // The first four bytes are fixed constants. After them come the record count at offset 4, the
    // header length at 8 and the record length at 10, all little-endian; the two lengths are
    // 16-bit.
    h[0] = 0x03;
    h[1] = char(126);
    h[2] = 12;
    h[3] = 13;
    qToLittleEndian<quint32>(records, h.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), h.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), h.data() + 10);
    for (const FieldDef &d : fields) {
        QByteArray desc(32, '\0');
        // Name from offset 0 of the zero-filled descriptor, type at 11, width at 16, decimals at
        // 17.
        desc.replace(0, int(qstrlen(d.name)), d.name);
        desc[11] = d.type;
        desc[16] = char(d.length);
        desc[17] = char(d.decimals);
        h += desc;
    }
    // This closing byte is the final one counted by the + 1 in headerLength.
    h += '\x0D';
    f.write(h);
    QByteArray chunk;
    for (quint32 i = 0; i < records; ++i) {
        // '*' marks the record deleted, for i = 999, 1999 and so on. A million records thus hold
        // 1000 deleted ones, which forEachRecord never passes on.
        QByteArray r(1, i % 1000 == 999 ? '*' : ' ');
        if (g_wide) {
            r += fixed("P" + QByteArray::number(i), 10, false);
            r += fixed("Partener " + QByteArray::number(i * 7919 % 100000) + " O'Brien \\ SRL", 40, false);
            r += fixed("4111." + QByteArray::number(i % 97), 20, false);
            // Price (i % 100000) * 1.25 with two decimals, e.g. i = 7 gives "8.75". Quantity (i %
            // 5000) / 8.0 with three decimals, e.g. i = 9 gives "1.125". Both are right-aligned in
            // 12 bytes.
            r += fixed(QByteArray::number((i % 100000) * 1.25, 'f', 2), 12, true);
            r += fixed(QByteArray::number((i % 5000) / 8.0, 'f', 3), 12, true);
        } else {
            r += fixed("Partener " + QByteArray::number(i * 7919 % 100000) + " O'Brien \\ SRL", 30, false);
            r += fixed(QByteArray::number((i % 100000) * 1.25, 'f', 2), 12, true);
        }
        // Every fiftieth record, the first included, has an all-blank date. The others step a day
        // at a time from 2020-01-01 and wrap every 2000 records, written as yyyyMMdd in 8 bytes.
        r += i % 50 == 0 ? QByteArray(8, ' ')
                         : QDate(2020, 1, 1).addDays(i % 2000).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        // Logical field: 'F' when i is a multiple of three, else 'T'.
        r += i % 3 ? 'T' : 'F';
        chunk += r;
        // Records are gathered and flushed once the buffer passes 1 MiB, so the build's memory
        // stays bounded whatever --records is.
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    // A closing 0x1A byte follows the last record. The result is true only when this last chunk is
    // written whole.
    chunk += '\x1A';
    return f.write(chunk) == chunk.size();
}

// Reads the records the way the loader does and hands each valid one over.
template <typename Fn>
bool forEachRecord(const QString &path, const DbfFormat::Header &header, Fn fn)
{
    QFile file(path);
    // Seeking to headerLength skips the header and descriptors, so the first read starts at record
    // 0.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(header.headerLength))
        return false;
    const int len = header.recordLength;
    QStringList values;
    for (quint32 r = 0; r < header.recordCount;) {
        // Blocks of at most 4096 records: 4096 * 52 = 212,992 bytes for narrow records. The last
        // block asks only for the records left.
        const QByteArray buf = file.read(qint64(qMin<quint32>(header.recordCount - r, 4096)) * len);
        const int n = int(buf.size() / len);
        // A file shorter than recordCount promises ends the loop here, still returning true; a
        // trailing partial record is dropped by the integer division above.
        if (n == 0)
            break;
        for (int k = 0; k < n; ++k, ++r) {
            const char *rec = buf.constData() + qint64(k) * len;
            // A deleted record still advances r through the loop's ++r, but fn never sees it.
            if (rec[0] == '*')
                continue;
            // One list is reused for every record, so what fn receives holds only until fn
            // returns.
            values.clear();
            for (const DbfField &f : header.fields)
                values << DbfFormat::loadText(f, rec + f.offset, f.length);
            fn(values);
        }
    }
    return true;
}

// Prints to stderr and exits with status 1, so callers never see it return. The work database and
// files stay as they are at that moment.
void die(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

DbfFormat::Header readHeader(const QString &path)
{
    DbfFormat::Header header;
    QFile f(path);
    // Two parses: the first 16 bytes must yield headerLength, because that many bytes are then
    // read back from offset 0, descriptors included.
    if (!f.open(QIODevice::ReadOnly) || !DbfFormat::parseHeader(f.read(16), &header) || !f.seek(0)
        || !DbfFormat::parseHeader(f.read(header.headerLength), &header))
        die(QStringLiteral("cannot read ") + path);
    return header;
}

// CPU time of the whole process (every thread), user and system, in seconds.
double cpuTime()
{
    // RUSAGE_SELF counts every thread of the process. Seconds and microseconds are added
    // separately: 1 s 500000 us user plus 250000 us system gives 1.75.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("DBF loading benchmark"));
    p.addHelpOption();
    p.addOption({QStringLiteral("records"), QStringLiteral("Records in the DBF file."), QStringLiteral("n"), QStringLiteral("1000000")});
    p.addOption({QStringLiteral("per-record"), QStringLiteral("Records for the one-INSERT-per-record way (0: not run)."), QStringLiteral("n"), QStringLiteral("20000")});
    p.addOption({QStringLiteral("host"), QStringLiteral("Server host."), QStringLiteral("host"), QStringLiteral("127.0.0.1")});
    p.addOption({QStringLiteral("port"), QStringLiteral("Server port."), QStringLiteral("port"), QStringLiteral("3399")});
    p.addOption({QStringLiteral("user"), QStringLiteral("Server user."), QStringLiteral("user"), QStringLiteral("root")});
    p.addOption({QStringLiteral("password-file"), QStringLiteral("File holding the password."), QStringLiteral("file")});
    p.addOption({QStringLiteral("dir"), QStringLiteral("Work folder for the DBF and CSV files."), QStringLiteral("dir"), QDir::tempPath()});
    p.addOption({QStringLiteral("only-loader"), QStringLiteral("Run the program's loader alone (memory runs).")});
    p.addOption({QStringLiteral("wide"), QStringLiteral("Records of seven fields (104 bytes) in place of four (52 bytes).")});
    p.process(app);
    g_wide = p.isSet(QStringLiteral("wide"));

    // toUInt gives 0 for a non-number, so a bad --records builds a file of header only.
    const quint32 records = p.value(QStringLiteral("records")).toUInt();
    QString password;
    if (p.isSet(QStringLiteral("password-file"))) {
        QFile pw(p.value(QStringLiteral("password-file")));
        if (!pw.open(QIODevice::ReadOnly))
            die(QStringLiteral("cannot read the password file"));
        password = QString::fromUtf8(pw.readAll()).trimmed();
    }
    const QString dir = p.value(QStringLiteral("dir"));
    QDir().mkpath(dir);
    const QString dbfPath = QDir(dir).filePath(QStringLiteral("benchpart.dbf"));
    const QString csvPath = QDir(dir).filePath(QStringLiteral("benchpart.csv"));

    QElapsedTimer t;
    t.start();
    if (!buildFile(dbfPath, records))
        die(QStringLiteral("cannot write ") + dbfPath);
    std::printf("DBF file: %u records, %lld bytes, built in %.1f s\n", records, QFile(dbfPath).size(),
                t.elapsed() / 1000.0);

    QString error;
    // Opened with no database name. The work database is created and then selected with USE on
    // this same connection, so every later statement through q runs in it.
    QSqlDatabase server = QuorlixDb::open(QStringLiteral("bench"), QString(), p.value(QStringLiteral("host")),
                                          p.value(QStringLiteral("port")).toInt(), p.value(QStringLiteral("user")),
                                          password, &error);
    if (!server.isOpen())
        die(QStringLiteral("cannot connect: ") + error);
    QSqlQuery q(server);
    // Dropped first, so that a database left by an interrupted run does not make the CREATE below
    // fail.
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS quorlix_dbf_bench"));
    if (!q.exec(QStringLiteral("CREATE DATABASE quorlix_dbf_bench CHARACTER SET utf8mb4")) ||
        !q.exec(QStringLiteral("USE quorlix_dbf_bench")))
        die(q.lastError().text());

    const DbfFormat::Header header = readHeader(dbfPath);
    // The loader's table definition for these fields under the name d_perrecord. runLoadData
    // reuses it by replacing that name in the text.
    const QString create = DbfLoader::createDataTableSql(QStringLiteral("d_perrecord"), QStringLiteral("d_perrecord"),
                                                         header.fields);

    // The program's loader: wall time and the process's own CPU time (user +
    // system, both threads of the loader), from getrusage.
    DbfLoadResult result;
    // Each call overwrites result, so after the three runs it holds the third run's counts, which
    // the summary and perRecordLimit use.
    auto runLoader = [&](double *seconds, double *cpuSeconds) {
        const double cpuBefore = cpuTime();
        t.restart();
        result = DbfLoader::load(dbfPath, server);
        *seconds = t.elapsed() / 1000.0;
        *cpuSeconds = cpuTime() - cpuBefore;
        if (!result.ok)
            die(QStringLiteral("loader failed: ") + result.error);
    };
    // One loader run alone, with no CSV and no other way. peakKb is the process's high-water mark,
    // so it also covers building the DBF.
    if (p.isSet(QStringLiteral("only-loader"))) {
        double seconds = 0, cpu = 0;
        runLoader(&seconds, &cpu);
        std::printf("loader: %u rows in %.2f s = %.0f records/s, CPU %.2f s; peak memory %ld kB\n", result.rowsLoaded,
                    seconds, result.recordsRead / seconds, cpu, Bench::peakKb());
        q.exec(QStringLiteral("DROP DATABASE quorlix_dbf_bench"));
        QFile::remove(dbfPath);
        return 0;
    }

    // LOAD DATA LOCAL INFILE of the same rows as CSV, written once.
    QStringList names;
    {
        // The header's field names, in file order, become the column list of LOAD DATA and of the
        // per-record INSERTs.
        for (const DbfField &f : header.fields)
            names << f.name;
        QFile csv(csvPath);
        if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate))
            die(QStringLiteral("cannot write ") + csvPath);
        QByteArray chunk;
        forEachRecord(dbfPath, header, [&](const QStringList &values) {
            for (int i = 0; i < values.size(); ++i) {
                if (i)
                    chunk += ',';
                chunk += '"' + values.at(i).toUtf8().replace('\\', "\\\\").replace('"', "\\\"") + '"';
            }
            chunk += '\n';
            if (chunk.size() > (1 << 20)) {
                csv.write(chunk);
                chunk.clear();
            }
        });
        // Writes the last part, under 1 MiB.
        csv.write(chunk);
    }
    auto runLoadData = [&]() {
        // The table is dropped and recreated outside the timing, so every LOAD DATA starts from an
        // empty table.
        if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS d_loaddata")) ||
            !q.exec(QString(create).replace(QStringLiteral("d_perrecord"), QStringLiteral("d_loaddata"))))
            die(q.lastError().text());
        t.restart();
        // The CSV path is escaped as a literal inside the quotes. Only the LOAD DATA statement
        // itself is timed.
        if (!q.exec(QStringLiteral("LOAD DATA LOCAL INFILE '") + QuorlixDb::escapeLiteralText(csvPath)
                    + QStringLiteral("' INTO TABLE d_loaddata CHARACTER SET utf8mb4 FIELDS TERMINATED BY ',' "
                                     "ENCLOSED BY '\"' ESCAPED BY '\\\\' LINES TERMINATED BY '\\n' (")
                    + names.join(QLatin1Char(',')) + QLatin1Char(')')))
            die(QStringLiteral("LOAD DATA failed: ") + q.lastError().text());
        return t.elapsed() / 1000.0;
    };

    // Three runs, loader and LOAD DATA alternating, so that both meet the
    // same state of the machine and of the server.
    QList<double> loaderTimes, loaderCpu, loadDataTimes, ratios;
    for (int run = 1; run <= 3; ++run) {
        double seconds = 0, cpu = 0;
        runLoader(&seconds, &cpu);
        const double loadData = runLoadData();
        loaderTimes << seconds;
        loaderCpu << cpu;
        loadDataTimes << loadData;
        // LOAD DATA time over loader time, so above 1 means the loader was faster: loader 4 s
        // against LOAD DATA 2.4 s gives 0.60, the printed target.
        ratios << loadData / seconds;
        std::printf("run %d: loader %u rows in %.2f s (%.0f records/s), loader CPU %.2f s = %.2f s per million "
                    "records; LOAD DATA %.2f s (%.0f records/s); ratio loader / LOAD DATA %.2f\n",
                    run, result.rowsLoaded, seconds, result.recordsRead / seconds, cpu,
                    cpu * 1e6 / qMax<quint32>(1, result.recordsRead), loadData, result.recordsRead / loadData,
                    loadData / seconds);
    }
    // qMax with 1 keeps the factor finite when no record was read.
    const double perMillion = 1e6 / qMax<quint32>(1, result.recordsRead);
    // The two ratios can differ. Runs of (loader, LOAD DATA) 4/2, 5/4 and 8/3 give medians 5 and
    // 3, a ratio of 0.60, while the runs' own ratios 0.50, 0.80 and 0.375 have the median 0.50.
    std::printf("median: loader %.2f s, LOAD DATA %.2f s, ratio loader / LOAD DATA %.2f (of the medians; median "
                "of the runs' ratios %.2f; target >= 0.6)\n",
                Bench::median(loaderTimes), Bench::median(loadDataTimes), Bench::median(loadDataTimes) / Bench::median(loaderTimes),
                Bench::median(ratios));
    // at(0) to at(2) take the three runs of the loop above.
    std::printf("loader CPU: runs %.2f, %.2f, %.2f s; median %.2f s = %.2f s per million records (target < 1)\n",
                loaderCpu.at(0), loaderCpu.at(1), loaderCpu.at(2), Bench::median(loaderCpu), Bench::median(loaderCpu) * perMillion);
    std::printf("peak memory after the loader runs: %ld kB\n", Bench::peakKb());

    // One INSERT per record with inline values, each committed on its own
    // (the way the loader used to work), on the first records only.
    const quint32 perRecordLimit = qMin(p.value(QStringLiteral("per-record")).toUInt(), result.header.recordCount);
    if (perRecordLimit > 0) {
        if (!q.exec(create))
            die(q.lastError().text());
        quint32 done = 0;
        t.restart();
        const QString head = QStringLiteral("INSERT INTO d_perrecord (") + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (");
        bool failed = false;
        // Only the count is lowered. forEachRecord then stops after that many records, deleted
        // ones included, so done can be below the limit: 20000 records hold 20 deleted, giving
        // done = 19980.
        DbfFormat::Header limited = result.header;
        limited.recordCount = perRecordLimit;
        forEachRecord(dbfPath, limited, [&](const QStringList &values) {
            // forEachRecord cannot be stopped early, so records after a failed INSERT are skipped
            // here, and q keeps the failing statement's error for the die below.
            if (failed)
                return;
            QString sql = head;
            for (int i = 0; i < values.size(); ++i) {
                if (i)
                    sql += QLatin1Char(',');
                // Every value, numbers and dates too, goes as an escaped quoted literal built into
                // the statement text.
                sql += QLatin1Char('\'') + QuorlixDb::escapeLiteralText(values.at(i)) + QLatin1Char('\'');
            }
            sql += QLatin1Char(')');
            if (!q.exec(sql))
                failed = true;
            ++done;
        });
        if (failed)
            die(QStringLiteral("per-record INSERT failed: ") + q.lastError().text());
        const double perRecordSeconds = t.elapsed() / 1000.0;
        // The last ratio compares the loader's records per second at its median time with this
        // rate. For example, 1,000,000 records in 5 s is 200,000/s; against 2,000/s that prints
        // 100.0.
        const double perRecordRate = limited.recordCount / perRecordSeconds;
        std::printf("one INSERT per record (inline values, autocommit): %u rows in %.2f s = %.0f records/s; "
                    "loader / one INSERT per record %.1f\n",
                    done, perRecordSeconds, perRecordRate, result.recordsRead / Bench::median(loaderTimes) / perRecordRate);
    }
    std::printf("peak memory of the process: %ld kB\n", Bench::peakKb());
    // The work database, the CSV and the DBF all go before a normal exit.
    q.exec(QStringLiteral("DROP DATABASE quorlix_dbf_bench"));
    QFile::remove(csvPath);
    QFile::remove(dbfPath);
    return 0;
}
