// Speed and memory of the shipped receipt validation on a company holding
// 100,000 archived receipts with their rows, batches, supplier invoices and
// entries: receipts of 100 and 1,000 lines into a FIFO, an "IS" and a non-stock
// store, validated through the script runner (the "INTRARE" dialog answered
// by the test seams) and as the same statements run bare. See README.md.
#include "bench_validation.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "bench_util.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// The user under which lines are inserted, the script is expanded and the company is dropped at
// the end.
const QString kUser = QStringLiteral("bench_user");

// Prints the message on stderr and exits with status 1; main also installs it as the message
// handler.
[[noreturn]] void die(const QString &text)
{
    std::fprintf(stderr, "validint_bench: %s\n", qPrintable(text));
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

qlonglong scalar(const QString &sql)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql).toLongLong();
}

// Articles 1..articles: a third each in the FIFO goods group (store 1), the
// "IS" materials group (store 4) and the expense group (store 3, non-stock).
void fill(int receipts, int articles)
{
    run(QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) "
                       "VALUES (4, '004', 'Magazie materiale', 'IS')"));
    run(QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, "
                       "cont_magazie, cheltuieli) VALUES (13, '003', 'Materiale', 21, 21, '3021', '0'), "
                       "(14, '604_21', 'Cheltuieli(604, Procent TVA 21)', 21, 21, '604', '1')"));
    run(QStringLiteral("CREATE TABLE bench_digits (d INT NOT NULL PRIMARY KEY)"));
    run(QStringLiteral("INSERT INTO bench_digits VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)"));
    run(QStringLiteral("CREATE TABLE bench_numbers (n INT NOT NULL PRIMARY KEY) SELECT a.d+10*b.d+100*c.d+1000*e.d"
                       "+10000*f.d+100000*g.d n FROM bench_digits a, bench_digits b, bench_digits c, bench_digits e, "
                       "bench_digits f, bench_digits g"));
    run(QStringLiteral("DELETE FROM gest_articole"));
    // n % 3 picks the group: 0 gives group 10, 1 gives group 13, 2 gives group 14, and only group
    // 14 is marked as expense ('1'). Article 5 goes to group 14 and article 7 to group 13.
    run(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) "
                       "SELECT n, CONCAT('Articol ', n), 'buc', ELT(n % 3 + 1, 10, 13, 14), IF(n % 3 = 2, '1', '0') "
                       "FROM bench_numbers WHERE n BETWEEN 1 AND %1")
            .arg(articles));
    // Helper table mapping each article to its store by the same n % 3 rule (group 10 to store 1,
    // 13 to 4, 14 to 3); addLines picks its lines from it.
    run(QStringLiteral("CREATE TABLE bench_articles (id_articol INT NOT NULL PRIMARY KEY, id_group INT NOT NULL, "
                       "id_store INT NOT NULL, KEY g (id_group, id_articol)) "
                       "SELECT id_articol, id_group, ELT(id_articol % 3 + 1, 1, 4, 3) id_store FROM gest_articole"));
    run(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) SELECT CONCAT('Furnizor ', n), "
                       "CONCAT('RO', 1000 + n) FROM bench_numbers WHERE n BETWEEN 1 AND 500"));
    // Only stores 1 and 4 get positions; store 3 holds no stock.
    run(QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol, id_codbara) "
                       "SELECT id_store, id_group, id_articol, 0 FROM bench_articles WHERE id_store<>3"));
    // Receipts over 2025 and early 2026, three rows each.
    run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, doc_aux_number, "
                       "date_operation, date_expiration, username, anulat) SELECT n, 1, "
                       "(SELECT MIN(id_partener) FROM gest_parteneri) + n % 500, CONCAT('NIR ', n), CONCAT('F ', n), "
                       "'2025-01-01' + INTERVAL n % 430 DAY, '2025-01-31' + INTERVAL n % 430 DAY, 'bench', '' "
                       "FROM bench_numbers WHERE n BETWEEN 1 AND %1")
            .arg(receipts));
    // Three rows per receipt, for articles 1 + (3d + k) % articles; with 30,000 articles, receipt
    // 10 takes articles 31, 32 and 33. The LEFT JOIN gives 0 as the position of store-3 rows,
    // which have none.
    run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, cantitate, "
                       "pret_intrare, procent_tva, valoare_tva) "
                       "SELECT d.id_arhiva_doc, a.id_store, a.id_group, a.id_articol, IFNULL(s.id_stoc, 0), "
                       "1 + (d.id_arhiva_doc + k.d) % 50, 1 + (d.id_arhiva_doc * 7 + k.d) % 97 / 10, 21, "
                       "ROUND((1 + (d.id_arhiva_doc + k.d) % 50) * (1 + (d.id_arhiva_doc * 7 + k.d) % 97 / 10) * 0.21, 2) "
                       "FROM gest_arhiva_doc d JOIN bench_digits k ON k.d < 3 "
                       "JOIN bench_articles a ON a.id_articol = 1 + (d.id_arhiva_doc * 3 + k.d) % %1 "
                       "LEFT JOIN gest_stoc s ON s.id_store=a.id_store AND s.id_group=a.id_group "
                       "AND s.id_articol=a.id_articol AND s.id_codbara=0")
            .arg(articles));
    // Each store-4 row gets its own row id as batch id, and the batch insert below reuses those
    // ids, so row and batch share one id.
    run(QStringLiteral("UPDATE gest_arhiva_row SET id_stoc_pret=id_arhiva_row WHERE id_store=4"));
    run(QStringLiteral("INSERT INTO gest_stoc_pret (id_stoc_pret, id_stoc, cantitate, pret_intrare) "
                       "SELECT id_arhiva_row, id_stoc, cantitate, pret_intrare FROM gest_arhiva_row WHERE id_store=4"));
    run(QStringLiteral("INSERT INTO gest_stoc_lfifo (id_stoc, id_arhiva_doc, cantitate, pret_intrare) "
                       "SELECT id_stoc, id_arhiva_doc, cantitate, pret_intrare FROM gest_arhiva_row WHERE id_store=1"));
    // Rows with position 0 (store 3) are left out, so only stock positions get totals.
    run(QStringLiteral("UPDATE gest_stoc s JOIN (SELECT id_stoc, SUM(cantitate) q, ROUND(SUM(cantitate * pret_intrare), 2) v "
                       "FROM gest_arhiva_row WHERE id_stoc<>0 GROUP BY id_stoc) b ON b.id_stoc=s.id_stoc "
                       "SET s.cantitate=b.q, s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)"));
    // One supplier invoice per receipt, totalling the rounded line values plus VAT.
    run(QStringLiteral("INSERT INTO gest_furnizori (id_arhiva_doc, id_partener, total) SELECT d.id_arhiva_doc, d.id_partener, "
                       "SUM(ROUND(r.cantitate * r.pret_intrare, 2) + r.valoare_tva) FROM gest_arhiva_doc d, gest_arhiva_row r "
                       "WHERE r.id_arhiva_doc=d.id_arhiva_doc GROUP BY d.id_arhiva_doc"));
    // Each entry header takes the id of its receipt, which lets the entry lines below use
    // id_arhiva_doc as id_centr_row.
    run(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_row, id_centr_doc, date_operation, explication, doc_number, "
                       "username, id_arhiva_doc) SELECT id_arhiva_doc, 1, date_operation, 'Furnizor', doc_number, 'bench', "
                       "id_arhiva_doc FROM gest_arhiva_doc"));
    // One side-0 line per receipt and stock account, found through the group's cont_magazie; the
    // inner join drops groups whose account is not in the plan.
    run(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont) "
                       "SELECT r.id_arhiva_doc, p.id_account, 0, SUM(ROUND(r.cantitate * r.pret_intrare, 2)), d.date_operation "
                       "FROM gest_arhiva_row r, gest_arhiva_doc d, gest_grupe g, quorlix_plan_cont p "
                       "WHERE d.id_arhiva_doc=r.id_arhiva_doc AND g.id_group=r.id_group AND p.value_account=g.cont_magazie "
                       "GROUP BY r.id_arhiva_doc, p.id_account"));
    run(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont) "
                       "SELECT r.id_arhiva_doc, (SELECT id_account FROM quorlix_plan_cont WHERE value_account='4426.02'), 0, "
                       "SUM(r.valoare_tva), d.date_operation FROM gest_arhiva_row r, gest_arhiva_doc d "
                       "WHERE d.id_arhiva_doc=r.id_arhiva_doc GROUP BY r.id_arhiva_doc"));
    // The opposite side (1) carries the full invoice total on the supplier account.
    run(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont) "
                       "SELECT f.id_arhiva_doc, (SELECT id_account FROM quorlix_plan_cont WHERE value_account='401.01'), 1, "
                       "f.total, d.date_operation FROM gest_furnizori f, gest_arhiva_doc d "
                       "WHERE d.id_arhiva_doc=f.id_arhiva_doc"));
}

// `count` lines of the store's articles, starting at a rotating article.
void addLines(int store, int count, int offset)
{
    // Orders the store's articles by (id + offset) % 1009, so a new offset starts the lines at
    // other articles, while equal offsets give both sides the same lines. With 30,000 articles
    // each store has 10,000, enough for 1,000 lines.
    run(QStringLiteral("INSERT INTO gest_intrari (id_store, id_group, id_articol, cantitate, pret_intrare, pret_euro, "
                       "procent_tva, valoare_tva, username) "
                       "SELECT id_store, id_group, id_articol, 1 + id_articol % 20, 2.50 + id_articol % 7, 0, 21, "
                       "ROUND((1 + id_articol % 20) * (2.50 + id_articol % 7) * 0.21, 2), '%1' "
                       "FROM (SELECT * FROM bench_articles WHERE id_store=%2 ORDER BY MOD(id_articol + %3, 1009) LIMIT %4) a")
            .arg(kUser)
            .arg(store)
            .arg(offset)
            .arg(count));
}

// Adds the lines, times the script runner and checks that validation left gest_intrari empty; the
// answers are a supplier made by fill and the receipt and invoice numbers.
double runner(int store, int count, int offset)
{
    addLines(store, count, offset);
    const double ms =
        Bench::timedScript(QStringLiteral("11"), QStringLiteral("validint.sql"),
                           {QStringLiteral("Furnizor 7"), QStringLiteral("NIR bench"), QStringLiteral("F bench")}, die);
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM gest_intrari")) != 0)
        die(QStringLiteral("the runner left lines"));
    return ms;
}

double bare(const QStringList &statements, int store, int count, int offset)
{
    addLines(store, count, offset);
    const double ms = Bench::timedBare(statements, die);
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM gest_intrari")) != 0)
        die(QStringLiteral("the bare run left lines"));
    return ms;
}

// Rows the server's handlers read for each statement of one bare run: the
// largest, and the statement that read them.
QPair<qlonglong, QString> mostRowsRead(const QStringList &statements, int store, int count)
{
    // The fixed offset gives every store's row-count run the same starting point.
    addLines(store, count, 17);
    QPair<qlonglong, QString> most;
    QString error;
    if (!Bench::mostRowsRead(QuorlixDb::company(), statements, &most, &error))
        die(error);
    return most;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2-bench"));
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("receipts"), QStringLiteral("Archived receipts."), QStringLiteral("n"), QStringLiteral("100000")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each measurement."), QStringLiteral("n"), QStringLiteral("3")});
    Bench::addServerOptions(p);
    p.process(app);
    if (!Bench::useServer(p))
        die(QStringLiteral("cannot read the password file"));
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QuorlixMessage::setHandler([](const QuorlixMessage::Request &r) {
        die(r.title + QStringLiteral(": ") + r.text);
        return 0;
    });
    const int receipts = p.value(QStringLiteral("receipts")).toInt();
    const int runs = std::max(1, p.value(QStringLiteral("runs")).toInt());

    // The company is created and opened with the test login; g_currentDatabase and g_userName are
    // set before any script runs.
    QuorlixTest::useTestLogin();
    const QString database = QuorlixTestSchema::createCompany(QStringLiteral("bench_validint"), QStringLiteral("Bench SRL"));
    if (database.isEmpty())
        die(QStringLiteral("the company could not be made"));
    g_currentDatabase = database;
    g_userName = kUser;
    QString error;
    if (!QuorlixDb::open(database, database, QuorlixTest::host(), QuorlixTest::port(), QuorlixTest::user(),
                         QuorlixTest::password(), &error)
             .isOpen())
        die(error);

    QElapsedTimer fillTime;
    fillTime.start();
    // 30,000 articles give each of the three stores 10,000.
    fill(receipts, 30000);
    run(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('%1', '2026-03-15')").arg(kUser));
    run(QStringLiteral("REPLACE INTO gest_detalii (username, id_document_validare) VALUES ('%1', 1)").arg(kUser));
    std::printf("company %s: %lld receipts, %lld rows, %lld FIFO and %lld IS batches, %lld positions, %lld entry lines "
                "(filled in %.1f s)\n",
                qPrintable(database), scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_row")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_pret")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_cont")), fillTime.elapsed() / 1000.0);

    const QStringList statements = Bench::statementsOf(QStringLiteral("validint.sql"), QStringLiteral("11"), kUser, die);
    struct Store {
        int id;
        const char *type;
    };
    const Store stores[] = {{1, "FIFO"}, {4, "IS"}, {3, "NS"}};
    std::printf("\n%-5s %6s %12s %12s %7s\n", "store", "lines", "runner ms", "bare ms", "ratio");
    // The offset grows by 37 on each run, so every run starts at other articles, and both sides of
    // one run receive the same lines.
    int offset = 0;
    for (const Store &s : stores) {
        for (int count : {100, 1000}) {
            QList<double> viaRunner, viaBare;
            for (int r = 0; r < runs; ++r) {
                offset += 37;
                // The same lines for both, in alternating order.
                if (r % 2 == 0) {
                    viaRunner << runner(s.id, count, offset);
                    viaBare << bare(statements, s.id, count, offset);
                } else {
                    viaBare << bare(statements, s.id, count, offset);
                    viaRunner << runner(s.id, count, offset);
                }
            }
            const double a = Bench::median(viaRunner);
            const double b = Bench::median(viaBare);
            // The ratio is runner over bare and is printed as 0 when the bare median is 0.
            std::printf("%-5s %6d %12.1f %12.1f %7.2f\n", s.type, count, a, b, b > 0 ? a / b : 0.0);
        }
    }
    std::printf("\n(medians of %d runs each)\n", runs);
    for (const Store &s : stores) {
        const auto most = mostRowsRead(statements, s.id, 1000);
        std::printf("most rows read by one statement, 1,000 %s lines: %lld (%s)\n", s.type, most.first,
                    qPrintable(most.second));
    }
    // Counted after all the timed and row-count runs.
    std::printf("archived receipts now: %lld\n", scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc")));
    std::printf("peak resident memory (VmHWM): %ld kB\n", Bench::peakKb());

    // Drops the company database and the bench user.
    Bench::dropCompany(database, kUser);
    return 0;
}
