// Speed and memory of the shipped issue validation on a company holding
// 1,000,000 FIFO batches over 100,000 positions: invoices of 1,000 FIFO lines
// (each taking the rest of one batch and part of the next) and of 1,000 "IS"
// lines, validated through the script runner (the "IESIRE" dialog answered by
// the test seams) and as the same statements run bare. See README.md.
#include "bench_company.h"
#include "bench_util.h"
#include "bench_validation.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Every line inserted, the expanded script statements and the final cleanup use this user name.
const QString kUser = QStringLiteral("bench_user");
// fill inserts only store 4; store 1 is used as it already exists in the company.
const int kFifoStore = 1;
const int kIsStore = 4;

// Prints the message on stderr and exits with status 1; main also installs it as the message
// handler.
[[noreturn]] void die(const QString &text)
{
    std::fprintf(stderr, "validies_bench: %s\n", qPrintable(text));
    std::exit(1);
}

// Runs one statement without bound values; any failure ends the bench with the statement's first
// 300 characters and the error.
void run(const QString &sql)
{
    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(sql))
        die(sql.left(300) + QStringLiteral(": ") + q.lastError().text());
}

// First column of the first row, as a 64-bit integer.
qlonglong scalar(const QString &sql) { return QuorlixTest::scalar(QuorlixDb::company(), sql).toLongLong(); }

// Positions 1..positions in the FIFO goods store, `batches` each over
// `receipts` receipts of 2025 and early 2026; 5,000 "IS" positions of four
// batches each.
void fill(int positions, int batches, int receipts)
{
    run(QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) "
                       "VALUES (4, '004', 'Magazie materiale', 'IS')"));
    run(QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, "
                       "cont_magazie, cont_venit, cheltuieli, cont_cheltuiala) "
                       "VALUES (13, '003', 'Materiale', 21, 21, '3021', '707.01', '0', '6021')"));
    // bench_digits crossed six times yields every number from 0 to 999,999 in bench_numbers, which
    // then serves as the number source for every fill statement below.
    run(QStringLiteral("CREATE TABLE bench_digits (d INT NOT NULL PRIMARY KEY)"));
    run(QStringLiteral("INSERT INTO bench_digits VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)"));
    run(QStringLiteral("CREATE TABLE bench_numbers (n INT NOT NULL PRIMARY KEY) SELECT a.d+10*b.d+100*c.d+1000*e.d"
                       "+10000*f.d+100000*g.d n FROM bench_digits a, bench_digits b, bench_digits c, bench_digits e, "
                       "bench_digits f, bench_digits g"));
    run(QStringLiteral("DELETE FROM gest_articole"));
    // Articles 1..positions are in group 10 and the 5,000 after them in group 13; the two groups
    // decide the store of each position below.
    run(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) "
                       "SELECT n, CONCAT('Articol ', n), 'buc', IF(n > %1, 13, 10), '0' FROM bench_numbers "
                       "WHERE n BETWEEN 1 AND %1 + 5000")
            .arg(positions));
    run(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Client Bench SRL', 'RO999')"));
    // Position ids are set equal to article ids, which lets addFifoLines use a position id as the
    // article id.
    run(QStringLiteral("INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, id_codbara) "
                       "SELECT id_articol, IF(id_group=13, %1, %2), id_group, id_articol, 0 FROM gest_articole")
            .arg(kIsStore)
            .arg(kFifoStore));
    // With the default 10,000 receipts, n % 420 spreads their dates over 420 days.
    run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, date_operation, "
                       "username, anulat) SELECT n, 1, 1, CONCAT('NIR ', n), '2025-01-01' + INTERVAL n % 420 DAY, "
                       "'bench', '' FROM bench_numbers WHERE n BETWEEN 1 AND %1")
            .arg(receipts));
    // Batch k of a position comes from a receipt that depends on both, so the
    // FIFO order is by date, not by id.
    run(QStringLiteral("INSERT INTO gest_stoc_lfifo (id_stoc, id_arhiva_doc, cantitate, pret_intrare) "
                       "SELECT s.n, 1 + (s.n * 7 + k.n * 131) % %1, 1 + (s.n + k.n) % 50, "
                       "1 + (s.n * 3 + k.n) % 997 / 100 FROM bench_numbers s JOIN bench_numbers k "
                       "ON k.n BETWEEN 1 AND %2 WHERE s.n BETWEEN 1 AND %3")
            .arg(receipts)
            .arg(batches)
            .arg(positions));
    // Four batches (k.d = 0..3) for each position in store 4, with quantities from 1 to 40.
    run(QStringLiteral("INSERT INTO gest_stoc_pret (id_stoc, cantitate, pret_intrare) "
                       "SELECT s.id_stoc, 1 + (s.id_stoc + k.d) % 40, 2 + (s.id_stoc + k.d) % 313 / 100 "
                       "FROM gest_stoc s JOIN bench_digits k ON k.d < 4 WHERE s.id_store=%1")
            .arg(kIsStore));
    // Sets each position's quantity, value and average price from its batches; a position has
    // batches in only one of the two tables. For example, batches of 10 at 2.00 and 20 at 3.00
    // give quantity 30, value 80.00 and price 2.67.
    for (const char *batchTable : {"gest_stoc_lfifo", "gest_stoc_pret"})
        run(QStringLiteral("UPDATE gest_stoc s JOIN (SELECT id_stoc, SUM(cantitate) q, "
                           "SUM(ROUND(cantitate * pret_intrare, 2)) v FROM %1 GROUP BY id_stoc) b ON b.id_stoc=s.id_stoc "
                           "SET s.cantitate=b.q, s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)")
                .arg(QLatin1String(batchTable)));
    run(QStringLiteral("ANALYZE TABLE gest_stoc, gest_stoc_lfifo, gest_stoc_pret, gest_arhiva_doc"));
}

// 1,000 FIFO lines on positions not yet issued from, each asking the first
// batch in FIFO order and half a unit more, so that it takes two pieces.
void addFifoLines(int count, int *next)
{
    // ROW_NUMBER by receipt date and then batch id picks each position's first batch in FIFO
    // order. Asking its quantity plus 0.5 empties that batch and takes 0.5 from the next one,
    // which always holds at least 1. Positions next..next+count-1 are used and next then moves
    // past them, so every call takes untouched positions. That needs positions of at least (2 *
    // runs + 1) * lines; with the defaults that is 7 × 1,000.
    run(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, cantitate, pret_vanzare, "
                       "procent_tva, valoare_tva) SELECT '%1', %2, 10, b.id_stoc, b.id_stoc, b.cantitate + 0.5, 9.90, 21, "
                       "ROUND((b.cantitate + 0.5) * 9.90 * 0.21, 2) FROM (SELECT f.id_stoc, f.cantitate, ROW_NUMBER() OVER "
                       "(PARTITION BY f.id_stoc ORDER BY d.date_operation, f.id_stoc_lfifo) k FROM gest_stoc_lfifo f "
                       "JOIN gest_arhiva_doc d ON d.id_arhiva_doc=f.id_arhiva_doc WHERE f.id_stoc BETWEEN %3 AND %4) b "
                       "WHERE b.k=1")
            .arg(kUser)
            .arg(kFifoStore)
            .arg(*next)
            .arg(*next + count - 1));
    *next += count;
}

// 1,000 "IS" lines, each taking half of a batch that still holds stock.
void addIsLines(int count, int *next)
{
    // Takes the first count batches holding stock, from id next upward in id order, and issues
    // half of each one.
    run(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, cantitate, "
                       "pret_vanzare, procent_tva, valoare_tva) SELECT '%1', %2, 13, s.id_articol, s.id_stoc, "
                       "p.id_stoc_pret, p.cantitate / 2, 9.90, 21, ROUND(p.cantitate / 2 * 9.90 * 0.21, 2) "
                       "FROM gest_stoc_pret p JOIN gest_stoc s ON s.id_stoc=p.id_stoc WHERE p.cantitate > 0 "
                       "AND p.id_stoc_pret >= %3 ORDER BY p.id_stoc_pret LIMIT %4")
            .arg(kUser)
            .arg(kIsStore)
            .arg(*next)
            .arg(count));
    *next = int(scalar(QStringLiteral("SELECT MAX(id_stoc_pret) FROM gest_iesiri WHERE username='%1'").arg(kUser))) + 1;
}

void checkPosted()
{
    // A successful validation must leave gest_iesiri empty; otherwise the next call would add its
    // lines on top of these.
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM gest_iesiri")) != 0)
        die(QStringLiteral("the lines were not posted"));
}

double viaRunner()
{
    // The two answers are the partner name and document number that main writes into gest_detalii
    // for this user.
    const double ms = Bench::timedScript(QStringLiteral("21"), QStringLiteral("validies.sql"),
                                         {QStringLiteral("Client Bench SRL"), QStringLiteral("F bench")}, die);
    checkPosted();
    return ms;
}

double viaBare(const QStringList &statements)
{
    const double ms = Bench::timedBare(statements, die);
    checkPosted();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used only when the caller has not chosen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2-bench"));
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("positions"), QStringLiteral("FIFO positions."), QStringLiteral("n"), QStringLiteral("100000")});
    p.addOption({QStringLiteral("batches"), QStringLiteral("FIFO batches per position."), QStringLiteral("n"),
                 QStringLiteral("10")});
    p.addOption({QStringLiteral("lines"), QStringLiteral("Lines of each issue."), QStringLiteral("n"), QStringLiteral("1000")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each measurement."), QStringLiteral("n"), QStringLiteral("3")});
    Bench::addServerOptions(p);
    p.process(app);
    if (!Bench::useServer(p))
        die(QStringLiteral("cannot read the password file"));
    // Pointing XDG_CONFIG_HOME at a temporary directory keeps the settings written during the
    // bench out of the user's configuration; the directory is removed when main returns.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QuorlixMessage::setHandler([](const QuorlixMessage::Request &r) {
        die(r.title + QStringLiteral(": ") + r.text);
        return 0;
    });
    const int positions = p.value(QStringLiteral("positions")).toInt();
    const int lines = p.value(QStringLiteral("lines")).toInt();
    const int runs = std::max(1, p.value(QStringLiteral("runs")).toInt());

    QString error;
    const QString database = Bench::openCompany(QStringLiteral("bench_validies"), &error);
    if (database.isEmpty())
        die(error);
    g_userName = kUser;
    QElapsedTimer fillTime;
    fillTime.start();
    fill(positions, p.value(QStringLiteral("batches")).toInt(), 10000);
    // REPLACE overwrites any row left for this user, so the current date and the validation
    // details are the same on every start.
    run(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('%1', '2026-03-15')").arg(kUser));
    run(QStringLiteral("REPLACE INTO gest_detalii (username, doc_partener, doc_numar, id_document_validare) "
                       "VALUES ('%1', 'Client Bench SRL', 'F bench', 2)")
            .arg(kUser));
    std::printf("company %s: %lld positions, %lld FIFO and %lld IS batches, %lld receipts (filled in %.1f s)\n",
                qPrintable(database), scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_pret")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc")), fillTime.elapsed() / 1000.0);

    // The validation script is expanded once for this user, and every bare run reuses the
    // resulting statements.
    const QStringList statements = Bench::statementsOf(QStringLiteral("validies.sql"), QStringLiteral("21"), kUser, die);
    int nextFifo = 1;
    int nextIs = 1;
    struct Kind {
        const char *name;
        std::function<void()> add;
    };
    // The lambdas capture lines and the two next counters by reference, so each call continues
    // where the previous call of its kind stopped.
    const Kind kinds[] = {{"FIFO", [&] { addFifoLines(lines, &nextFifo); }},
                          {"IS", [&] { addIsLines(lines, &nextIs); }}};
    std::printf("\n%-5s %6s %12s %12s %7s\n", "lines", "count", "runner ms", "bare ms", "ratio");
    for (const Kind &k : kinds) {
        QList<double> runner, bare;
        for (int r = 0; r < runs; ++r) {
            // Fresh lines of the same shape for each, in alternating order.
            for (int side = 0; side < 2; ++side) {
                // Validation consumes the lines, so each side gets fresh lines of the same shape.
                // (side + r) % 2 puts the runner first on even runs and the bare statements first
                // on odd ones.
                k.add();
                if ((side + r) % 2 == 0)
                    runner << viaRunner();
                else
                    bare << viaBare(statements);
            }
        }
        const double a = Bench::median(runner);
        const double b = Bench::median(bare);
        // The ratio is runner over bare and is printed as 0 when the bare median is 0.
        std::printf("%-5s %6d %12.1f %12.1f %7.2f\n", k.name, lines, a, b, b > 0 ? a / b : 0.0);
    }
    std::printf("\n(medians of %d runs each)\n", runs);
    for (const Kind &k : kinds) {
        // Counting the archive's piece rows before and after the row-count run shows how many of
        // them one batch of lines wrote.
        k.add();
        const qlonglong pieces = scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_desc"));
        QPair<qlonglong, QString> most;
        if (!Bench::mostRowsRead(QuorlixDb::company(), statements, &most, &error))
            die(error);
        checkPosted();
        std::printf("most rows read by one statement, %d %s lines: %lld (%s); FIFO pieces written: %lld\n", lines, k.name,
                    most.first, qPrintable(most.second),
                    scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_desc")) - pieces);
    }
    std::printf("peak resident memory (VmHWM): %ld kB\n", Bench::peakKb());

    Bench::dropCompany(database, kUser);
    return 0;
}
