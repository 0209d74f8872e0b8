// The cash register's day of sales on a shop of 5,000 articles: the sales file
// read into import_sapel, checked, discharged first in first out and posted,
// timed end to end beside the same discharge as bare set-based SQL.
#include "bench_company.h"
#include "bench_util.h"
#include "quorlix_sapel.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Runs one statement on the given connection. On failure it prints the server's error and the
// statement to stderr and returns false, so callers can stop at the first failing step.
bool run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "failed: %s\n%s\n", qPrintable(q.lastError().text()), qPrintable(sql));
        return false;
    }
    return true;
}

// Builds one comma-separated sales line ending in CRLF. The article name is padded to 40
// characters. The last field is 3 for every third article and 1 otherwise, which are the same
// articles the setup places in group 13.
QString line(int reg, const QString &code, int price, int quantity, int article)
{
    return QStringLiteral("1,%1,0,%2,%3,0,%4,%5,0,%6,\r\n")
        .arg(reg)
        .arg(code)
        .arg(price)
        .arg(quantity)
        .arg(QStringLiteral("Articol %1").arg(article).leftJustified(40))
        .arg(article % 3 == 0 ? 3 : 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    Bench::addServerOptions(p);
    p.addOption({QStringLiteral("lines"), QStringLiteral("Sales lines."), QStringLiteral("n"), QStringLiteral("100000")});
    p.addOption({QStringLiteral("articles"), QStringLiteral("Articles."), QStringLiteral("n"), QStringLiteral("5000")});
    p.addOption({QStringLiteral("receipts"), QStringLiteral("Receipts."), QStringLiteral("n"), QStringLiteral("300")});
    p.process(app);
    if (!Bench::useServer(p)) {
        std::fprintf(stderr, "cannot read the password file\n");
        return 1;
    }
    const int lines = p.value(QStringLiteral("lines")).toInt();
    const int articles = p.value(QStringLiteral("articles")).toInt();
    const int receipts = p.value(QStringLiteral("receipts")).toInt();

    QString error;
    const QString company = Bench::openCompany(QStringLiteral("sapelb"), &error);
    if (company.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QSqlDatabase db = QuorlixDb::company();
    const QString user = QStringLiteral("sapel_bench");
    // The global user name and the user passed to validate are the same name that the setup writes
    // into both user tables with their current date.
    g_userName = user;
    // The counts as text are spliced into the seq_1_to_N table names, so each INSERT ... SELECT
    // makes exactly that many rows.
    const QString n = QString::number(articles), r = QString::number(receipts);

    // Articles with bar codes at 21 % (shop group 12) and 11 % (group 13, every
    // third), their shop positions, receipts and four batches a position.
    QElapsedTimer fill;
    fill.start();
    // Order matters: group 13 must exist before the articles, and positions, bar codes and batches
    // share the 1000+seq ids. Batches point at receipt 100001 + (a*7 + k*13) mod r, always one of
    // 100001..100000+r. Article 1 gets four batches of 20 at 7, 8, 9 and 10, so the closing UPDATE
    // sets its quantity to 80, value to 680 and unit price to 8.50. ANALYZE refreshes the
    // statistics before anything is timed.
    const QStringList setup = {
        "INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, "
        "procent_tva_neexigibil, cont_magazie, cont_venit, cheltuieli, cont_cheltuiala) VALUES "
        "(13, '002_11', 'Alimente magazin', 11, 11, 0, '371.11', '707.4', '0', '607.4')",
        "INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) SELECT 1000+seq, "
        "CONCAT('Articol ', seq), 'buc', IF(seq MOD 3=0, 13, 12) FROM seq_1_to_" + n,
        "INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) SELECT 1000+seq, CONCAT('594', LPAD(seq, 10, '0')), "
        "1000+seq FROM seq_1_to_" + n,
        "INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, date_operation) "
        "SELECT 100000+seq, 1, 2, CONCAT('NIR', seq), '2026-01-01' + INTERVAL (seq MOD 60) DAY FROM seq_1_to_" + r,
        "INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, id_codbara) SELECT 1000+seq, 2, "
        "IF(seq MOD 3=0, 13, 12), 1000+seq, 1000+seq FROM seq_1_to_" + n,
        "INSERT INTO gest_stoc_lfifo (id_stoc, id_arhiva_doc, id_codbara, cantitate, pret_intrare, pret_vanzare_cu_tva) "
        "SELECT 1000+a.seq, 100001 + (a.seq*7 + k.seq*13) MOD " + r + ", 1000+a.seq, 20, 5 + (a.seq MOD 50) + k.seq, "
        "10 + (a.seq MOD 50) * 2 FROM seq_1_to_" + n + " a, seq_1_to_4 k",
        "UPDATE gest_stoc s JOIN (SELECT id_stoc, SUM(cantitate) q, SUM(cantitate*pret_intrare) v FROM gest_stoc_lfifo "
        "GROUP BY id_stoc) t ON t.id_stoc=s.id_stoc SET s.cantitate=t.q, s.valoare_intrare=t.v, "
        "s.pret_intrare=ROUND(t.v/t.q, 2)",
        "REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('sapel_bench', '2026-03-20')",
        "REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('sapel_bench', '2026-03-20')",
        "ANALYZE TABLE gest_stoc, gest_stoc_lfifo, gest_codbara, gest_arhiva_doc",
    };
    // Stops at the first failing setup statement; the statements before it stay in the company.
    for (const QString &sql : setup)
        if (!run(db, sql))
            return 1;
    std::printf("company %s filled in %.1f s: %d articles, %d receipts, %d batches\n", qPrintable(company),
                fill.elapsed() / 1000.0, articles, receipts, articles * 4);

    // The sales file: three registers, one line in 40 a return.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanzari.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // A fixed seed makes the same sales file on every run, so timings compare across runs.
        QRandomGenerator random(27);
        QByteArray text;
        for (int i = 0; i < lines; ++i) {
            // bounded(articles) yields 0..articles-1, so a runs over 1..articles, the ids the
            // setup created. The bar code below is built like the setup's gest_codbara: article 42
            // gives "594" followed by "0000000042".
            const int a = 1 + int(random.bounded(articles));
            const int quantity = i % 40 == 0 ? -1000 : 250 * (1 + int(random.bounded(8)));
            text += line(1 + i % 3, QStringLiteral("594") + QString::number(a).rightJustified(10, QLatin1Char('0')),
                         1000 + (a % 50) * 200, quantity, a)
                        .toLatin1();
            // Written as it grows: the file itself never sits in memory.
            if (text.size() > (1 << 20)) {
                f.write(text);
                text.clear();
            }
        }
        // Writes the tail below the 1 MB threshold. QFile closes at the end of the block, so the
        // file is complete before staging reads it.
        f.write(text);
    }

    // Read and stage.
    QElapsedTimer total;
    total.start();
    // A staging failure is only printed here; its time is still kept.
    double readMs = Bench::ms([&] {
        const QuorlixSapel::FileOutcome staged = QuorlixSapel::stageFile(db, path);
        if (staged.kind != QuorlixSapel::FileOutcome::Staged)
            std::fprintf(stderr, "staging failed: %s, %lld faults\n", qPrintable(staged.failure.text()),
                         staged.faultCount);
    });
    // Peak memory after staging, printed beside the peak at the end.
    const long stagedPeakKb = Bench::peakKb();
    const double stagedAt = total.nsecsElapsed() / 1e6;
    // The total timer stops here because the bare SQL runs next. End to end is stagedAt plus the
    // validation time only, so the bare run is not counted.
    total.invalidate();

    // The same discharge bare: totals by GROUP BY, FIFO pieces where the running
    // sum over the batches in date order meets the sold quantity, the batch
    // UPDATE; rolled back.
    const QStringList bare = {
        "START TRANSACTION",
        "DROP TEMPORARY TABLE IF EXISTS b_tot, b_lot, b_buc",
        "CREATE TEMPORARY TABLE b_tot (PRIMARY KEY (id_stoc)) SELECT s.id_stoc, SUM(i.cantitate) AS q "
        "FROM import_sapel i JOIN gest_codbara c ON c.cod_bara=i.cod_bara "
        "JOIN gest_stoc s ON s.id_articol=c.id_articol AND s.id_store=2 AND s.id_codbara<>0 GROUP BY s.id_stoc",
        "CREATE TEMPORARY TABLE b_lot (KEY (id_stoc)) SELECT f.id_stoc_lfifo, f.id_stoc, f.cantitate, "
        "SUM(f.cantitate) OVER (PARTITION BY f.id_stoc ORDER BY d.date_operation, f.id_stoc_lfifo) AS pana_la "
        "FROM gest_stoc_lfifo f JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc "
        "WHERE f.cantitate<>0 AND f.id_stoc IN (SELECT id_stoc FROM b_tot)",
        "CREATE TEMPORARY TABLE b_buc SELECT b.id_stoc_lfifo, LEAST(t.q, b.pana_la) - (b.pana_la-b.cantitate) AS luat "
        "FROM b_tot t JOIN b_lot b ON b.id_stoc=t.id_stoc WHERE t.q>0 AND b.pana_la-b.cantitate<t.q",
        "UPDATE gest_stoc_lfifo f JOIN (SELECT id_stoc_lfifo, SUM(luat) AS luat FROM b_buc GROUP BY id_stoc_lfifo) t "
        "ON t.id_stoc_lfifo=f.id_stoc_lfifo SET f.cantitate=f.cantitate-t.luat",
        "ROLLBACK",
        "DROP TEMPORARY TABLE IF EXISTS b_tot, b_lot, b_buc",
    };
    // With four batches of 20 and a sold total of 50, pana_la is 20, 40, 60 and 80. Batches whose
    // preceding sum (0, 20, 40) is under 50 are taken, with luat 20, 20 and 10. Positions whose
    // net total is not positive, such as net returns, take nothing. ROLLBACK restores the batches
    // for validate. The temporary tables outlive it, hence the second DROP. Failures are printed
    // by run but do not stop the loop.
    const double bareMs = Bench::ms([&] {
        for (const QString &sql : bare)
            run(db, sql);
    });

    QuorlixSapel::Outcome outcome;
    // validate checks and posts the staged lines for the bench user; any outcome other than Posted
    // ends the bench with its text and the database failure, so the figures below are only printed
    // for a posted day.
    const double validateMs = Bench::ms([&] { outcome = QuorlixSapel::validate(db, user); });
    if (outcome.kind != QuorlixSapel::Outcome::Posted) {
        std::fprintf(stderr, "not posted: %s %s\n", qPrintable(outcome.text), qPrintable(outcome.failure.text()));
        return 1;
    }
    const double endToEnd = stagedAt + validateMs;
    QSqlQuery q(db);
    // Counts archive rows and FIFO pieces in the whole company after posting.
    q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM gest_arhiva_row), (SELECT COUNT(*) FROM gest_arhiva_desc)"));
    q.next();
    std::printf("%d sales lines: rows %s, pieces %s\n", lines, qPrintable(q.value(0).toString()),
                qPrintable(q.value(1).toString()));
    std::printf("read and staged      %8.1f ms\n", readMs);
    std::printf("checked and posted   %8.1f ms\n", validateMs);
    std::printf("end to end           %8.1f ms (target under 10000 ms)\n", endToEnd);
    std::printf("bare set-based SQL   %8.1f ms (discharge only, rolled back)\n", bareMs);
    // A ratio above 1 means the program's path is slower than the bare discharge.
    std::printf("ratio program / bare %8.2f (check and posting %.2f)\n", endToEnd / bareMs, validateMs / bareMs);
    std::printf("peak resident memory %8ld kB (%ld kB after staging)\n", Bench::peakKb(), stagedPeakKb);

    db.close();
    // Drops the bench company's database after the connection is closed.
    QuorlixTest::dropDatabase(company);
    return 0;
}
