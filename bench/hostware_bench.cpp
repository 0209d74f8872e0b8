// A month of Hostware data read into the staging tables and posted: receipt
// lines and sales lines in a Firebird file made with the embedded engine,
// timed through the import's own read and posting.
#include "bench_company.h"
#include "bench_util.h"
#include "quorlix_hostware.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// `lines` receipt lines, ten to a receipt, and `sales` sales lines, three to
// an invoice, over January 2011. Every line's VAT is worked out on its own
// net and rounded to the ban, as Hostware stores it; with `exact` every net is
// a whole number of lei, so the VAT needs no rounding. Receipts alternate
// 21 % and 11 % by line; an invoice is of one rate under a partner code of
// that rate, so a day and code never mix rates. `keys` as the command line
// gives it; from the day `jumpDay` (counted from 1 January 2011) on, every
// header's key is raised by `jump`.
enum class Keys { None, After, Before };

// Builds the isql input that creates the Firebird file at path, its five tables, and all rows
// through one EXECUTE BLOCK. The chained arg calls fill %1 path, %2 lines and %3 sales, then %4 to
// %10 in order: net, receiptDay, saleDay, after, before, receiptKey, saleKey.
QString script(const QString &path, int lines, int sales, bool exact, int months, Keys keys, qint64 jumpDay,
               int jump)
{
    // Headers dated in the order of their numbers, as Hostware numbers them,
    // spread evenly over the months from January 2011.
    const QDate start(2011, 1, 1);
    // The span of `months` months from 1 January 2011: 31 days for one month, 59 for two.
    const qint64 days = start.daysTo(start.addMonths(months));
    // A receipt's day offset is its number scaled over the span, and all ten of its lines compute
    // the same value. With 10000 lines there are 1000 receipts over 31 days, so receipt 500 gets
    // 500 * 31 / 1000 = 15, i.e. 16 January. qMax keeps the divisor at least 1 for fewer than ten
    // lines.
    const QString receiptDay = QStringLiteral("CAST(:i / 10 AS BIGINT) * %1 / %2").arg(days).arg(qMax(1, lines / 10));
    // The same for invoices of three lines. 50000 lines give 16666 invoices, and the last, 16665,
    // gets 16665 * 31 / 16666 = 30, i.e. 31 January.
    const QString saleDay = QStringLiteral("CAST(:i / 3 AS BIGINT) * %1 / %2").arg(days).arg(qMax(1, sales / 3));
    // Primary keys on both header tables and indexes on the lines' key columns, committed by the
    // closing COMMIT before the statements that follow.
    const QString keyStatements = QStringLiteral("ALTER TABLE arufho ADD PRIMARY KEY (fhonum);\n"
                                                 "CREATE INDEX arutho_fhonum ON arutho (fhonum);\n"
                                                 "ALTER TABLE venszl ADD PRIMARY KEY (szlnum);\n"
                                                 "CREATE INDEX venszt_szlnum ON venszt (szlnum);\n"
                                                 "COMMIT;\n");
    // Made on the empty tables, the indexes keep the statistics 0 that the
    // engine computed then, as in a file its application filled for years.
    const QString before = keys == Keys::Before ? keyStatements : QString();
    // At most one of the two gets the statements. With Keys::None the tables have neither keys nor
    // indexes.
    const QString after = keys == Keys::After ? keyStatements : QString();
    // A header's key is its receipt number, plus jump once its day offset reaches jumpDay; all ten
    // lines share it, so lines keep pointing at their header. With --months 2, --read-month 1 and
    // --key-jump 1000000, receipts from 1 February on get keys from 1000000 up.
    const QString receiptKey = QStringLiteral("k = :i / 10 + IIF(%1 >= %2, %3, 0);").arg(receiptDay).arg(jumpDay).arg(jump);
    // The same rule for invoices, on i / 3 and their own day.
    const QString saleKey = QStringLiteral("k = :i / 3 + IIF(%1 >= %2, %3, 0);").arg(saleDay).arg(jumpDay).arg(jump);
    // Whole nets of 1 to 500 lei with `exact`. Otherwise nets run from 1.01 to 501.00: i = 1 gives
    // (101 + 7919) / 100.0 = 80.20.
    const QString net = exact ? QStringLiteral("CAST(1 + MOD(i * 37, 500) AS NUMERIC(15,2))")
                              : QStringLiteral("CAST((101 + MOD(i * 7919, 50000)) / 100.0 AS NUMERIC(15,2))");
    // Partners H0 to H19 are inserted first. A header row is written on a receipt's first line and
    // on an invoice's first line, ahead of the lines. v is cast to NUMERIC(15,2), so 80.20 at 21 %
    // gives 16.842 stored as 16.84, and the gross n + v is stored beside it. Invoice lines also
    // hold n / 2, and every fourth invoice is at 11 % under code C2.
    return QStringLiteral(
               "SET SQL DIALECT 3;\n"
               "CREATE DATABASE '%1' USER 'SYSDBA' PASSWORD 'plumbfern' DEFAULT CHARACTER SET UTF8;\n"
               "CREATE TABLE hotpar (parkod VARCHAR(10) NOT NULL, parnev VARCHAR(80));\n"
               "CREATE TABLE arufho (fhonum INTEGER NOT NULL, belyeg VARCHAR(20), mozdat DATE, parkod VARCHAR(10), "
               "bizsza VARCHAR(20), moznum INTEGER, stafej CHAR(1), uzekod INTEGER);\n"
               "CREATE TABLE arutho (fhonum INTEGER NOT NULL, thobru NUMERIC(15,2), thoafa NUMERIC(15,2), "
               "stakod CHAR(1), afanum INTEGER);\n"
               "CREATE TABLE venszl (szlnum INTEGER NOT NULL, tarnap DATE, parkod VARCHAR(10));\n"
               "CREATE TABLE venszt (szlnum INTEGER NOT NULL, osszeg NUMERIC(15,2), oszafa NUMERIC(15,2), "
               "nyeert NUMERIC(15,2), tipusa CHAR(1));\n"
               "COMMIT;\n%8"
               "SET TERM ^;\n"
               "EXECUTE BLOCK AS DECLARE i INTEGER = 0; DECLARE n NUMERIC(15,2); DECLARE v NUMERIC(15,2); "
               "DECLARE r INTEGER; DECLARE k INTEGER; BEGIN\n"
               "  WHILE (i < 20) DO BEGIN INSERT INTO hotpar VALUES ('H' || :i, 'Furnizor ' || :i); i = i + 1; END\n"
               "  i = 0;\n"
               "  WHILE (i < %2) DO BEGIN\n"
               "    %9\n"
               "    IF (MOD(i, 10) = 0) THEN INSERT INTO arufho VALUES (:k, 'BV-' || (100000 + (:i / 10)), "
               "DATEADD(%5 DAY TO DATE '2011-01-01'), 'H' || MOD(:i / 10, 20), 'F' || (:i / 10), 1, 'N', 1);\n"
               "    r = IIF(MOD(i, 2) = 0, 21, 11); n = %4; v = CAST(n * r / 100.0 AS NUMERIC(15,2));\n"
               "    INSERT INTO arutho VALUES (:k, :n + :v, :v, 'N', IIF(:r = 21, 1, 2));\n"
               "    i = i + 1;\n"
               "  END\n"
               "  i = 0;\n"
               "  WHILE (i < %3) DO BEGIN\n"
               "    r = IIF(MOD(i / 3, 4) = 0, 11, 21); %10\n"
               "    IF (MOD(i, 3) = 0) THEN INSERT INTO venszl VALUES (:k, "
               "DATEADD(%6 DAY TO DATE '2011-01-01'), IIF(:r = 21, 'C1', 'C2'));\n"
               "    n = %4; v = CAST(n * r / 100.0 AS NUMERIC(15,2));\n"
               "    INSERT INTO venszt VALUES (:k, :n + :v, :v, :n / 2, 'K');\n"
               "    i = i + 1;\n"
               "  END\n"
               "END^\n"
               "SET TERM ;^\n"
               "COMMIT;\n%7")
        .arg(path)
        .arg(lines)
        .arg(sales)
        .arg(net, receiptDay, saleDay, after, before, receiptKey, saleKey);
}

// Writes the script to path plus ".sql", left beside the database, and runs isql-fb on it. The
// file at path must not exist yet, or the script's CREATE DATABASE would fail.
bool makeHostware(const QString &path, int lines, int sales, bool exact, int months, Keys keys, qint64 jumpDay,
                  int jump, QString *error)
{
    const QString scriptPath = path + QStringLiteral(".sql");
    QFile out(scriptPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write ") + scriptPath;
        return false;
    }
    out.write(script(path, lines, sales, exact, months, keys, jumpDay, jump).toUtf8());
    out.close();
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("-ch"),
                                           QStringLiteral("UTF8"), QStringLiteral("-i"), scriptPath});
    // Waits up to ten minutes. A timeout, a non-zero exit, or an isql-fb that cannot start all
    // return stderr followed by stdout as the error.
    if (!isql.waitForFinished(600000) || isql.exitCode() != 0) {
        *error = QString::fromLocal8Bit(isql.readAllStandardError() + isql.readAllStandardOutput());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    // --host, --port, --user and --password-file, shared with the other company benchmarks.
    Bench::addServerOptions(p);
    p.addOption({QStringLiteral("receipt-lines"), QStringLiteral("Receipt lines."), QStringLiteral("n"),
                 QStringLiteral("10000")});
    p.addOption({QStringLiteral("sales-lines"), QStringLiteral("Sales lines."), QStringLiteral("n"),
                 QStringLiteral("50000")});
    p.addOption({QStringLiteral("exact"), QStringLiteral("Whole-lei nets: no line's VAT needs rounding.")});
    p.addOption({QStringLiteral("months"), QStringLiteral("Months the lines spread over from January 2011."),
                 QStringLiteral("n"), QStringLiteral("1")});
    p.addOption({QStringLiteral("keys"), QStringLiteral("Primary keys on the headers, indexes on the lines' keys.")});
    p.addOption({QStringLiteral("keys-first"),
                 QStringLiteral("As --keys, the indexes made before the rows (their statistics 0).")});
    p.addOption({QStringLiteral("key-jump"),
                 QStringLiteral("Headers from the month read on have their keys raised by n."), QStringLiteral("n"),
                 QStringLiteral("0")});
    p.addOption({QStringLiteral("file"), QStringLiteral("A Hostware file made before by this program (kept)."),
                 QStringLiteral("path")});
    p.addOption({QStringLiteral("no-whole"), QStringLiteral("Leaves out the whole-file pass.")});
    p.addOption({QStringLiteral("read-month"), QStringLiteral("The month read, counted from January 2011 (0)."),
                 QStringLiteral("n"), QStringLiteral("0")});
    p.process(app);
    // Must precede openCompany: the test helpers take the server from the environment this sets.
    if (!Bench::useServer(p)) {
        std::fprintf(stderr, "cannot read the password file\n");
        return 1;
    }
    const int lines = p.value(QStringLiteral("receipt-lines")).toInt();
    const int sales = p.value(QStringLiteral("sales-lines")).toInt();
    const bool exact = p.isSet(QStringLiteral("exact"));
    const int months = qMax(1, p.value(QStringLiteral("months")).toInt());
    // --keys-first wins when both flags are given.
    const Keys keys = p.isSet(QStringLiteral("keys-first")) ? Keys::Before
        : p.isSet(QStringLiteral("keys"))                   ? Keys::After
                                                            : Keys::None;
    const int jump = p.value(QStringLiteral("key-jump")).toInt();
    // The month read and its last day: --read-month 1 gives 1 to 28 February 2011.
    const QDate first = QDate(2011, 1, 1).addMonths(p.value(QStringLiteral("read-month")).toInt());
    const QDate last = first.addMonths(1).addDays(-1);

    // Removed with its contents when main returns, the generated file included; a --file outside
    // it stays.
    QTemporaryDir dir;
    const QString lockFolder = dir.filePath(QStringLiteral("firebird-lock"));
    QDir().mkpath(lockFolder);
    // Set before any Firebird file is opened, so that the embedded engine keeps its lock files in
    // this private folder.
    qputenv("FIREBIRD_LOCK", lockFolder.toLocal8Bit());
    const QString given = p.value(QStringLiteral("file"));
    const QString path = given.isEmpty() ? dir.filePath(QStringLiteral("hotdat.fdb")) : given;
    QString error;
    QElapsedTimer fill;
    fill.start();
    // An existing --file is reused as it is, and the generation options then do not apply to it.
    // jumpDay is the offset of the month read, so keys jump from that month on.
    if (given.isEmpty() || !QFile::exists(given)) {
        if (!makeHostware(path, lines, sales, exact, months, keys, QDate(2011, 1, 1).daysTo(first), jump, &error)) {
            std::fprintf(stderr, "isql-fb: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("Hostware file of %d receipt lines and %d sales lines over %d months (%s%s%s) made in %.1f s\n",
                    lines, sales, months, exact ? "whole-lei nets" : "VAT rounded per line",
                    keys == Keys::After ? ", keys indexed after the rows"
                        : keys == Keys::Before ? ", keys indexed before the rows" : "",
                    jump ? qPrintable(QStringLiteral(", keys raised by %1 from the month read").arg(jump)) : "",
                    fill.nsecsElapsed() / 1e9);
    }

    // A fresh company database prefixed hwbench, opened as QuorlixDb::company(); an empty name
    // means error holds the reason.
    const QString company = Bench::openCompany(QStringLiteral("hwbench"), &error);
    if (company.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QSqlDatabase db = QuorlixDb::company();
    // Twenty suppliers, each mapped to its Hostware code.
    for (const QString &sql : {QStringLiteral("INSERT INTO gest_parteneri (name_partener) SELECT CONCAT('Furnizor ', seq) "
                                              "FROM seq_0_to_19"),
                               QStringLiteral("INSERT INTO parteneri_hostware (id_partener_quorlix, id_partener_hostware) "
                                              "SELECT id_partener, CONCAT('H', SUBSTRING(name_partener, 10)) FROM "
                                              "gest_parteneri WHERE name_partener LIKE 'Furnizor %'")}) {
        // Twenty suppliers, 'Furnizor 0' to 'Furnizor 19'. SUBSTRING from 10 drops the nine
        // characters of 'Furnizor ', so 'Furnizor 7' maps to 'H7', a partner code the script
        // wrote.
        QSqlQuery setup(db);
        if (!setup.exec(sql)) {
            std::fprintf(stderr, "failed: %s\n%s\n", qPrintable(setup.lastError().text()), qPrintable(sql));
            return 1;
        }
    }
    // The same user and password the script's CREATE DATABASE set.
    QuorlixHostware::ConnectionSettings settings{QString(), path, QStringLiteral("SYSDBA"), QStringLiteral("plumbfern")};
    QSqlDatabase hostware = QuorlixHostware::openHostware(settings, &error);
    if (!hostware.isOpen()) {
        std::fprintf(stderr, "Firebird: %s\n", qPrintable(error));
        return 1;
    }
    QuorlixHostware::Failure failure;
    bool ok = false;
    QStringList orphans;
    QList<double> readRuns;
    // Up to three reads, stopping after a failed one; readRuns then holds at least the failing
    // run's time.
    for (int run = 0; run < 3 && (run == 0 || ok); ++run)
        readRuns << Bench::ms([&] { ok = QuorlixHostware::readPeriod(hostware, db, first, last, &failure, {}, &orphans); });
    std::sort(readRuns.begin(), readRuns.end());
    // The middle of three sorted runs, or the single run when the first failed.
    const double readMs = readRuns.at(readRuns.size() / 2);
    // The search for lines without their header alone: among the month's
    // keys as the read does it, and over the whole file as it once did.
    QVariantList receiptKeys, saleKeys;
    {
        // The lowest and highest header keys dated in the month, jumped keys included; they bound
        // the timed check below.
        QSqlQuery fb(hostware);
        fb.prepare(QStringLiteral("SELECT MIN(fhonum), MAX(fhonum) FROM arufho WHERE mozdat BETWEEN ? AND ?"));
        fb.addBindValue(first);
        fb.addBindValue(last);
        fb.exec();
        fb.next();
        receiptKeys = {fb.value(0), fb.value(1)};
        fb.prepare(QStringLiteral("SELECT MIN(szlnum), MAX(szlnum) FROM venszl WHERE tarnap BETWEEN ? AND ?"));
        fb.addBindValue(first);
        fb.addBindValue(last);
        fb.exec();
        fb.next();
        saleKeys = {fb.value(0), fb.value(1)};
    }
    // Timed several times: the shared machine's load scatters a single run.
    QList<double> checkRuns;
    // Seven runs; after sorting, index 3 is the median.
    for (int run = 0; run < 7; ++run)
        checkRuns << Bench::ms([&] {
        QStringList named;
        QuorlixHostware::Failure checkFailure;
        // Kind 2 checks receipts and kind 3 sales, the same codes the whole-file query puts in its
        // first column; the names found are dropped, since only the time counts.
        for (int kind : {2, 3}) {
            const QVariantList &keys = kind == 2 ? receiptKeys : saleKeys;
            QuorlixHostware::linesWithoutHeader(hostware, kind, keys.value(0), keys.value(1), &named, &checkFailure);
        }
    });
    std::sort(checkRuns.begin(), checkRuns.end());
    // Each key gets h = 1 from its header and 0 from each line. HAVING MAX(h) = 0 keeps keys with
    // no header, and SUM(1 - h) counts their lines: a header with ten lines is left out, and three
    // headerless lines give 3. The rows are drained so that the fetch is timed too.
    const double wholeMs = p.isSet(QStringLiteral("no-whole")) ? 0 : Bench::ms([&] {
        QSqlQuery fb(hostware);
        fb.setForwardOnly(true);
        fb.exec(QStringLiteral(
            "SELECT 2, CAST(x.fhonum AS VARCHAR(20)), SUM(1 - x.h) FROM (SELECT fhonum, 1 AS h FROM arufho UNION ALL "
            "SELECT fhonum, 0 FROM arutho WHERE stakod='N') x GROUP BY x.fhonum HAVING MAX(x.h)=0 "
            "UNION ALL SELECT 3, CAST(y.szlnum AS VARCHAR(20)), SUM(1 - y.h) FROM (SELECT szlnum, 1 AS h FROM venszl "
            "UNION ALL SELECT szlnum, 0 FROM venszt WHERE tipusa='K') y GROUP BY y.szlnum HAVING MAX(y.h)=0"));
        while (fb.next()) {
        }
    });
    // Checked only after the timings above, which use the Hostware file alone.
    if (!ok) {
        std::fprintf(stderr, "read failed: %s\n", qPrintable(failure.text()));
        return 1;
    }
    QSqlQuery q(db);
    // Staged rows left by the last read.
    q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM import_hostware_receptii), "
                          "(SELECT COUNT(*) FROM import_hostware_vanzari)"));
    q.next();
    const QString staged = q.value(0).toString() + QStringLiteral(" receipt rows, ") + q.value(1).toString()
        + QStringLiteral(" sales rows");
    QStringList unmapped;
    // Timed once. A refusal fills unmapped, or failure when nothing is unmapped.
    const double postMs = Bench::ms([&] { ok = QuorlixHostware::post(db, &unmapped, &failure); });
    std::printf("read and staged      %8.1f ms median, %.1f ms fastest of %lld (%s)\n", readMs, readRuns.constFirst(),
                static_cast<long long>(readRuns.size()), qPrintable(staged));
    std::printf("check alone          %8.1f ms median, %.1f ms fastest of %lld (%lld lines without header named)\n",
                checkRuns.at(checkRuns.size() / 2), checkRuns.constFirst(), static_cast<long long>(checkRuns.size()),
                static_cast<long long>(orphans.size()));
    // For example, a 12 ms check against a 300 ms read prints 4.0 %.
    std::printf("check / read         %8.1f %%\n", 100.0 * checkRuns.at(checkRuns.size() / 2) / readMs);
    std::printf("whole-file check     %8.1f ms (as the read once ran it)\n", wholeMs);
    if (!ok)
        std::printf("posting refused      %8.1f ms: %s\n", postMs,
                    qPrintable(unmapped.isEmpty() ? failure.text() : unmapped.join(QLatin1Char(','))));
    else
        std::printf("posted               %8.1f ms\n", postMs);
    // Lines of the entries with generated class 8, debits added and credits subtracted, so 0 means
    // the entries balance.
    q.exec(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(IF(c.debit_credit=0,c.suma,-c.suma)),0) FROM quorlix_centr_cont c "
                          "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row WHERE r.generated_class=8"));
    q.next();
    std::printf("entry lines %s, debit minus credit %s\n", qPrintable(q.value(0).toString()),
                qPrintable(q.value(1).toString()));
    std::printf("end to end           %8.1f ms\n", readMs + postMs);
    std::printf("peak resident memory %8ld kB\n", Bench::peakKb());
    // This handle is dropped first, so that it no longer refers to the Firebird connection when
    // closeHostware runs.
    hostware = QSqlDatabase();
    QuorlixHostware::closeHostware();
    // The read's failure exited above, so status 2 means the posting alone was refused.
    QSqlDatabase::database(company).close();
    QuorlixTestSchema::dropCompany(company);
    return ok ? 0 : 2;
}
