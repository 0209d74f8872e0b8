// Speed and memory of the shipped trial balance on a company with 1,000,000
// journal lines (about 300 accounts, twelve months, working date in December):
// the accounting listing engine until its HTML file is complete, against the
// same statements (the processing and the three SELECTs as built) run bare
// through QSqlQuery to the last row. See README.md for the command.
#include "bench_company.h"
#include "bench_util.h"
#include "qlistari.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

// Ends the process with status 1; it is also the message handler below, so any message box ends
// the run.
[[noreturn]] void die(const QString &text)
{
    std::fprintf(stderr, "listing_bench: %s\n", qPrintable(text));
    std::exit(1);
}

// Any failing statement ends the run, showing its first 200 characters and the server error.
void run(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql))
        die(sql.left(200) + QStringLiteral(": ") + q.lastError().text());
}

// The statements of formula section `code`, with the working year and month.
QStringList formulaStatements(const QString &code, const QString &year, const QString &month)
{
    // A section starts at the line "$$code" and ends at the next line beginning "$$". Lines
    // starting with # are skipped and blank lines separate statements; \y and \m become the year
    // and month. Lines "UPDATE t", "SET y=\y", blank give one statement "UPDATE t\nSET y=2026".
    QFile f(QuorlixData::path(QStringLiteral("formule.txt")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        die(QStringLiteral("formule.txt not found"));
    QTextStream in(&f);
    QStringList statements;
    QString pending;
    bool inside = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line == QLatin1String("$$") + code) {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        if (line.startsWith(QLatin1String("$$")))
            break;
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!pending.isEmpty())
                statements << pending;
            pending.clear();
            continue;
        }
        QString l = line;
        l.replace(QLatin1String("\\y"), year).replace(QLatin1String("\\m"), month);
        pending += (pending.isEmpty() ? QString() : QStringLiteral("\n")) + l;
    }
    // A last statement not followed by a blank line is kept too.
    if (!pending.isEmpty())
        statements << pending;
    return statements;
}

} // namespace

int main(int argc, char **argv)
{
    // An offscreen platform is forced only when the caller chose none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2-bench"));
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("operations"), QStringLiteral("Journal lines."), QStringLiteral("n"), QStringLiteral("1000000")});
    Bench::addServerOptions(p);
    p.process(app);
    if (!Bench::useServer(p))
        die(QStringLiteral("cannot read the password file"));
    // The reports go to a temporary directory that QTemporaryDir removes when main returns
    // normally.
    QTemporaryDir reports;
    qputenv("QUORLIX_REPORTS_DIR", reports.path().toUtf8());
    // Every message ends the run, so a listing that would ask or warn cannot pass unnoticed; the
    // return is never reached.
    QuorlixMessage::setHandler([](const QuorlixMessage::Request &r) {
        die(r.title + QStringLiteral(": ") + r.text);
        return 0;
    });

    const int operations = p.value(QStringLiteral("operations")).toInt();
    QString error;
    const QString database = Bench::openCompany(QStringLiteral("bench_listing"), &error);
    if (database.isEmpty())
        die(error);
    QSqlDatabase db = QuorlixDb::company();

    // About 300 accounts: the chart's usable ones and analytics added to them.
    QElapsedTimer fill;
    fill.start();
    QSqlQuery q(db);
    // Adds 628.nnn analytics only up to 300 usable accounts: with 120 already usable, n runs
    // 1..180; with 300 or more, none are added.
    run(q, QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) "
                          "SELECT CONCAT('628.', LPAD(n, 3, '0')), CONCAT('Servicii ', n), 1, 0 FROM "
                          "(WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM s WHERE n<300) SELECT n FROM s) t "
                          "WHERE n <= 300 - (SELECT COUNT(*) FROM quorlix_plan_cont WHERE valid_account=0)"));
    // idx numbers the usable accounts 1..accounts in id order, for the modulo joins below.
    run(q, QStringLiteral("CREATE TABLE bench_accounts (idx INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id_account INT NOT NULL) "
                          "SELECT NULL idx, id_account FROM quorlix_plan_cont WHERE valid_account=0 ORDER BY id_account"));
    const int accounts = QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM bench_accounts")).toInt();
    run(q, QStringLiteral("CREATE TABLE bench_digits (d INT NOT NULL PRIMARY KEY)"));
    run(q, QStringLiteral("INSERT INTO bench_digits VALUES (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)"));
    // Six crossed copies of the ten digits give every n from 0 to 999,999, one row each.
    run(q, QStringLiteral("CREATE TABLE bench_numbers (n INT NOT NULL PRIMARY KEY) SELECT a.d+10*b.d+100*c.d+1000*e.d"
                          "+10000*f.d+100000*g.d n FROM bench_digits a, bench_digits b, bench_digits c, bench_digits e, "
                          "bench_digits f, bench_digits g"));
    // 1,000,000 lines give 250,000 documents.
    const int documents = operations / 4;
    run(q, QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_row, id_centr_doc, date_operation, explication, doc_number) "
                          "SELECT n+1, 8, MAKEDATE(2026, 1) + INTERVAL (n MOD 365) DAY, 'bench', n FROM bench_numbers "
                          "WHERE n < %1").arg(documents));
    // Four balanced lines per document: two debits and the two credits that match them.
    for (int k = 0; k < 4; ++k)
        run(q, QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, date_centr_cont) "
                              "SELECT n+1, a.id_account, %1, ((n * %2) MOD 100000) / 100 + 1, MAKEDATE(2026, 1) + INTERVAL (n MOD 365) DAY "
                              "FROM bench_numbers JOIN bench_accounts a ON a.idx = 1 + ((n * %3 + %4) MOD %5) WHERE n < %6")
                   .arg(k % 2).arg(k < 2 ? 7 : 13).arg(k + 3).arg(k * 17).arg(accounts).arg(documents));
    // Working date in December, for the user given to the server options.
    run(q, QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '2026-12-15')")
               .arg(g_userName));
    run(q, QStringLiteral("ANALYZE TABLE quorlix_centr_row, quorlix_centr_cont"));
    std::printf("company %s: %d journal lines on %d accounts made in %.1f s\n", qPrintable(database),
                QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_cont")).toInt(), accounts,
                fill.elapsed() / 1000.0);

    // The trial balance is the listing dialog with code 1001.
    const int id = QuorlixTest::scalar(db, QStringLiteral("SELECT id_dialog FROM quorlix.quorlix_listare_dialogs "
                                                          "WHERE code_dialog='1001'")).toInt();
    QElapsedTimer t;
    t.start();
    QQuorlixListari engine;
    // Success is a result equal to the dialog id; the peak memory is read before anything else
    // runs.
    const int result = engine.runListing(QStringLiteral("."), QStringLiteral("."), true, QString::number(id));
    const qint64 listing = t.elapsed();
    const long peakListing = Bench::peakKb();
    if (result != id)
        die(QStringLiteral("the listing failed: %1").arg(result));
    const QString file = QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(id));

    // The same statements bare: the processing, then the three SELECTs as built.
    const QListingTemplate &tp = engine.parsed();
    const QStringList selects{QListingEngine::buildQuery(tp.headerFields, tp.headerTables, tp.headerConditions),
                              QListingEngine::buildQuery(tp.detailFields, tp.detailTables, tp.detailConditions),
                              QListingEngine::buildQuery(tp.footerFields, tp.footerTables, tp.footerConditions)};
    // The bare timing covers the 51.01 processing for December 2026 and the three SELECTs read to
    // the end.
    t.restart();
    QSqlQuery bare(db);
    bare.setForwardOnly(true);
    for (const QString &s : formulaStatements(QStringLiteral("51.01"), QStringLiteral("2026"), QStringLiteral("12")))
        run(bare, s);
    qint64 rows = 0;
    for (const QString &s : selects) {
        run(bare, s);
        while (bare.next())
            ++rows;
    }
    const qint64 statements = t.elapsed();

    std::printf("trial balance listing: %.3f s (%lld bytes of HTML)\n", listing / 1000.0,
                static_cast<long long>(QFileInfo(file).size()));
    std::printf("bare statements:       %.3f s (%lld rows read)\n", statements / 1000.0, static_cast<long long>(rows));
    // Printed as 0 when the bare time rounds to zero milliseconds.
    std::printf("ratio listing / bare:  %.2f\n", statements > 0 ? double(listing) / double(statements) : 0.0);
    std::printf("peak memory (VmHWM):   %ld kB after the listing, %ld kB at the end\n", peakListing, Bench::peakKb());

    // The connection is closed before the company database is dropped.
    db.close();
    QuorlixTestSchema::dropCompany(database);
    return 0;
}
