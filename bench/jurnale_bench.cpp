// Speed of the journals editor on a busy company: opening it, moving from
// document to document (normal and month-end), and the document search over a
// month and over a year, each against the same statements run bare through
// QSqlQuery with every row read. See README.md for the command.
#include "bench_util.h"
#include "qdocumentsearchdialog.h"
#include "qgestprelucrari.h"
#include "qjurnaleeditor.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace Bench;

// Company is refilled unless --keep finds it already filled; Empty is recreated on every run.
// BusyDay is both root's working date and the day that gets 100 documents in centraliser 8.
const QString Company = QStringLiteral("quorlix_bench_jurnale");
const QString Empty = QStringLiteral("quorlix_bench_jurnale_gol");
const QString BusyDay = QStringLiteral("2026-06-15");

// Runs one statement on the company connection. On failure it prints the first 300 characters and
// the server error and returns false, so the && chain in fill stops at the first broken step.
bool sql(const QString &text, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, text, values))
        return true;
    std::fprintf(stderr, "failed: %s\n%s\n", qPrintable(text.left(300)), qPrintable(q.lastError().text()));
    return false;
}

// Builds a company from scratch: the database and its registry row go first, then the four
// sections of new_company.sql run in order. The recorder keeps any message box raised meanwhile,
// so a failure can print the last one's text.
bool makeCompany(const QString &name)
{
    QSqlQuery q(QuorlixDb::company());
    q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name));
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {name});
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    for (const char *section : {"00.01", "00.02", "00.03", "00.04"})
        if (!runner.runServerScript(false, QString::fromLatin1(section), QStringLiteral("new_company.sql"), name, name)) {
            std::fprintf(stderr, "new_company.sql %s failed: %s\n", section,
                         boxes.isEmpty() ? "" : qPrintable(boxes.last().text.left(400)));
            return false;
        }
    return true;
}

// g_currentDatabase is set before the open, so it is already changed even if the open fails; the
// database name is passed both as connection name and as database.
bool open(const QString &database)
{
    QString error;
    g_currentDatabase = database;
    if (!QuorlixDb::open(database, database, g_host, g_port, g_userName, g_password, &error).isOpen()) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(database), qPrintable(error));
        return false;
    }
    return true;
}

// About 50,000 balanced documents over 2026 (100 on the busy day in
// centraliser 8), 1-60 operations each, and a month-end document of 10,000
// operations in every month.
bool fill(int documents)
{
    QElapsedTimer t;
    t.start();
    // Each step is an sql() call joined by &&, so the first failing statement stops the rest (its
    // text and error already printed), and the time is printed either way. bench_conturi numbers
    // the usable accounts 1..@conturi by account value, so each join on c.n = 1 + x % @conturi
    // finds exactly one account. Generated documents take centraliser ELT(1 + seq % 6, 1, 2, 3, 5,
    // 7, 8): seq 1 goes to 2, seq 6 to 1. Dates cycle over 365 days from 2026-01-01, and each
    // month's last day gets one 'Inchidere luna' document.
    const bool ok =
        sql(QStringLiteral("CREATE TEMPORARY TABLE bench_conturi (n INT AUTO_INCREMENT PRIMARY KEY, id_account INT)"))
        && sql(QStringLiteral("INSERT INTO bench_conturi (id_account) SELECT id_account FROM quorlix_plan_cont "
                              "WHERE valid_account=0 ORDER BY value_account"))
        && sql(QStringLiteral("SET @conturi=(SELECT COUNT(*) FROM bench_conturi)"))
        && sql(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, "
                              "username) SELECT ELT(1 + seq % 6, 1, 2, 3, 5, 7, 8), '2026-01-01' + INTERVAL "
                              "(seq % 365) DAY, CONCAT(ELT(1 + seq % 4, 'Factura ', 'Chitanta ', 'Nota ', "
                              "'Incasare '), seq), CONCAT('D', seq), 'root' FROM seq_1_to_%1")
                   .arg(documents))
        && sql(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, "
                              "username) SELECT 8, ?, CONCAT('Zi aglomerata ', seq), CONCAT('Z', seq), 'root' "
                              "FROM seq_1_to_100"),
               {BusyDay})
        && sql(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication, doc_number, "
                              "username) SELECT 8, LAST_DAY('2026-01-01' + INTERVAL (seq - 1) MONTH), "
                              "'Inchidere luna', CONCAT('L', seq), 'root' FROM seq_1_to_12"))
        // Lines 1..n-1 of each document are debits; line n the credit that balances them.
        && sql(QStringLiteral("CREATE TEMPORARY TABLE bench_linii (id_centr_row INT PRIMARY KEY, n INT)"))
        && sql(QStringLiteral("INSERT INTO bench_linii SELECT id_centr_row, IF(explication='Inchidere luna', 10000, "
                              "1 + ((id_centr_row * 7919) % 60) * ((id_centr_row * 104729) % 60) DIV 60) "
                              "FROM quorlix_centr_row"))
        && sql(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                              "date_centr_cont) SELECT r.id_centr_row, c.id_account, 0, "
                              "ROUND(1 + ((r.id_centr_row * 31 + s.seq * 17) % 100000) / 100, 2), r.date_operation "
                              "FROM quorlix_centr_row r JOIN bench_linii l ON l.id_centr_row=r.id_centr_row "
                              "JOIN seq_1_to_10000 s ON s.seq < l.n "
                              "JOIN bench_conturi c ON c.n = 1 + (r.id_centr_row + s.seq) % @conturi"))
        && sql(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                              "date_centr_cont) SELECT r.id_centr_row, c.id_account, 1, IFNULL((SELECT SUM(suma) "
                              "FROM quorlix_centr_cont o WHERE o.id_centr_row=r.id_centr_row), 0), r.date_operation "
                              "FROM quorlix_centr_row r JOIN bench_conturi c ON c.n = 1 + r.id_centr_row % @conturi"))
        // A company filled over a year has current statistics; one filled at a stroke does not yet.
        && sql(QStringLiteral("ANALYZE TABLE quorlix_centr_row, quorlix_centr_cont"));
    std::printf("fill: %.1f s\n", t.elapsed() / 1000.0);
    // ok is false if any step failed; the temporary tables stay on the connection until it closes.
    return ok;
}

// Returns -1 when the statement fails or yields no row, e.g. for a missing database. The argument
// can carry a WHERE clause after the table name.
qlonglong count(const QString &table)
{
    QSqlQuery q(QuorlixDb::company());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next() ? q.value(0).toLongLong() : -1;
}

// Runs statements bare, every row read.
void bare(const QList<QPair<QString, QVariantList>> &statements)
{
    // Each statement gets its own forward-only query, so rows are not kept for scrolling back; the
    // values read are discarded.
    for (const auto &s : statements) {
        QSqlQuery q(QuorlixDb::company());
        q.setForwardOnly(true);
        QuorlixDb::exec(q, s.first, s.second);
        // The record is built once: per row it would cost more than reading the row.
        const int columns = q.record().count();
        // Every column of every row is fetched, so the bare side pays for reading and converting
        // the data and not only for executing.
        while (q.next())
            for (int c = 0; c < columns; ++c)
                q.value(c);
    }
}

// Before each timed action: the painting and deleting left over from the
// previous one, done outside the timing. Painting is timed on neither side:
// the bare statements draw nothing, and what a window paints depends on the
// screen, not on the rows read.
void settle()
{
    // processEvents does not run deleteLater requests, so the deferred deletes are sent explicitly
    // first.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Prints one table:key pair per EXPLAIN row, with NO INDEX where the key column comes back empty.
void explain(const QString &name, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::exec(q, QStringLiteral("EXPLAIN ") + statement, values);
    QStringList keys;
    while (q.next())
        keys << q.value(QStringLiteral("table")).toString() + QLatin1Char(':')
                    + (q.value(QStringLiteral("key")).toString().isEmpty() ? QStringLiteral("NO INDEX")
                                                                           : q.value(QStringLiteral("key")).toString());
    std::printf("  EXPLAIN %-28s %s\n", qPrintable(name), qPrintable(keys.join(QStringLiteral(", "))));
}

// Bound as (centraliser id, date).
const QString docsOfDay = QStringLiteral("SELECT explication, doc_number, date_operation, id_centr_row FROM "
                                         "quorlix_centr_row WHERE id_centr_doc=? AND date_operation=?");
// Puts the formatted amount in the debit column for debit_credit 0 and in the credit column for 1,
// the other left blank; bound with the document id.
const QString opsOfDoc = QStringLiteral("SELECT id_centr_cont, value_account, if(debit_credit=0,format(suma,2),''),"
                                        "if(debit_credit=1,format(suma,2),''), date_centr_cont FROM quorlix_centr_cont, "
                                        "quorlix_plan_cont WHERE quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
                                        "and id_centr_row=?");
// Debit total, credit total and their difference, each as DECIMAL(20,2); IFNULL makes a document
// without lines give zeros.
const QString totalsOfDoc = QStringLiteral("SELECT CAST(IFNULL(SUM(IF(debit_credit=0,suma,0)),0) AS DECIMAL(20,2)), "
                                           "CAST(IFNULL(SUM(IF(debit_credit=1,suma,0)),0) AS DECIMAL(20,2)), "
                                           "CAST(IFNULL(SUM(IF(debit_credit=0,suma,0))-SUM(IF(debit_credit=1,suma,0)),0) "
                                           "AS DECIMAL(20,2)) FROM quorlix_centr_cont WHERE id_centr_row=?");

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, since the platform is chosen at its construction; it lets
    // widgets be made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"host", "server host", "host", "127.0.0.1"});
    parser.addOption({"port", "server port", "port", "3306"});
    parser.addOption({"password-file", "root password file", "file"});
    parser.addOption({"documents", "documents to make", "n", "50000"});
    parser.addOption({"runs", "runs of each action", "n", "7"});
    parser.addOption({"keep", "reuse a company filled by an earlier run"});
    parser.process(app);
    // Test mode moves the standard locations to test folders; the settings are then cleared so
    // only the values written below are present.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();

    // The option has no default, so without --password-file the open fails and the run stops.
    QFile pw(parser.value("password-file"));
    if (!pw.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no password file\n");
        return 1;
    }
    g_host = parser.value("host");
    g_port = parser.value("port").toInt();
    g_userName = QStringLiteral("root");
    g_password = QString::fromUtf8(pw.readAll()).trimmed();
    // At least one run, so a zero or unreadable --runs still fills the lists passed to median and
    // max_element.
    const int runs = qMax(1, parser.value("runs").toInt());

    // The first connection goes to the mysql system database, because the quorlix schema and the
    // companies may not exist yet.
    if (!open(QStringLiteral("mysql")))
        return 1;
    {
        QSqlQuery q(QuorlixDb::company());
        // The shared quorlix schema is created only when information_schema does not list it.
        if (q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name='quorlix'"))
            && q.next() && q.value(0).toInt() == 0) {
            QuorlixMessageRecorder boxes;
            QGestPrelucrari runner;
            if (!runner.runServerScript(false, QStringLiteral("00.01"), QStringLiteral("new_quorlix.sql"),
                                        QStringLiteral("quorlix"), QStringLiteral("quorlix"))) {
                std::fprintf(stderr, "new_quorlix.sql failed\n");
                return 1;
            }
        }
        // REPLACE overwrites root's earlier working date, if any.
        sql(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('root', ?)"), {BusyDay});
    }

    // The window on an empty company.
    if (!makeCompany(Empty) || !open(Empty))
        return 1;
    {
        // The editor lives inside the timed lambda, so each figure covers both building and
        // destroying it.
        QList<double> build;
        for (int i = 0; i < runs; ++i)
            build << ms([] { QJurnaleEditor editor(QStringLiteral("Jurnale")); });
        std::printf("window on an empty company: median %.1f ms, slowest %.1f ms\n", median(build),
                    *std::max_element(build.begin(), build.end()));
    }

    // count returns -1 for a missing database, so --keep still fills when the company is absent or
    // has no documents.
    if (!parser.isSet("keep") || count(Company + QStringLiteral(".quorlix_centr_row")) <= 0) {
        // makeCompany works through the current connection, so it runs from mysql and not from the
        // empty company.
        if (!open(QStringLiteral("mysql")) || !makeCompany(Company) || !open(Company)
            || !fill(parser.value("documents").toInt()))
            return 1;
    } else if (!open(Company)) {
        return 1;
    }
    std::printf("company: %lld documents, %lld operations\n", count(QStringLiteral("quorlix_centr_row")),
                count(QStringLiteral("quorlix_centr_cont")));

    QSettings settings;
    // The bare statements below bind journal 5 and centraliser 8, the values stored here under the
    // company's keys.
    settings.setValue(Company + QStringLiteral("/idjurnale"), QStringLiteral("5"));
    settings.setValue(Company + QStringLiteral("/idcentr"), QStringLiteral("8"));
    // Records every message box raised from here on; their titles are listed at the end.
    QuorlixMessageRecorder boxes;

    // Opening: the first construction, then a later opening as the main window does it.
    Figures first, later;
    QJurnaleEditor *editor = nullptr;
    // The previous editor is deleted and its deletion settled before the next timing starts;
    // delete on the first pass is a no-op on nullptr. The last editor stays alive for the steps
    // that follow.
    for (int i = 0; i < runs; ++i) {
        delete editor;
        settle();
        first.program << ms([&] { editor = new QJurnaleEditor(QStringLiteral("Jurnale")); });
        // Read outside the timing, so the bare side loads the same document the editor shows.
        const QString doc = editor->documentId();
        first.bare << ms([&] {
            bare({{QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"), {g_userName}},
                  {QStringLiteral("SELECT name_jurnal, id_jurnal FROM quorlix_jurnale ORDER BY code_jurnal"), {}},
                  {QStringLiteral("SELECT name_centr_doc, id_centr_doc FROM quorlix_centr_doc WHERE id_jurnal=? "
                                  "ORDER BY code_centr_doc"), {5}},
                  {docsOfDay, {8, BusyDay}},
                  {opsOfDoc, {doc.toLongLong()}},
                  {totalsOfDoc, {doc.toLongLong()}}});
        });
    }
    // Shown once outside the timing, so every timed show below is a re-show.
    editor->show();
    for (int i = 0; i < runs; ++i) {
        settle();
        later.program << ms([&] {
            editor->show();
            editor->centralizatoareFocus();
            editor->documenteFocus();
        });
        const QString doc = editor->documentId();
        later.bare << ms([&] {
            bare({{docsOfDay, {8, BusyDay}}, {opsOfDoc, {doc.toLongLong()}}, {totalsOfDoc, {doc.toLongLong()}}});
        });
    }
    std::printf("documents shown: %d, operations of the first: %d\n", editor->documentsModel()->rowCount(),
                editor->operationsModel()->rowCount());

    // Moving from document to document.
    auto move = [&](Figures *f, int row) {
        QQuorlixTableView *view = editor->documentsView();
        settle();
        f->program << ms([&] { view->setCurrentIndex(editor->documentsModel()->index(row, 0)); });
        const QString doc = editor->documentId();
        f->bare << ms([&] { bare({{opsOfDoc, {doc.toLongLong()}}, {totalsOfDoc, {doc.toLongLong()}}}); });
    };
    Figures normal;
    for (int i = 0; i < runs; ++i)
        move(&normal, 1 + (i * 13) % (editor->documentsModel()->rowCount() - 1));
    // June 30 is the LAST_DAY of June, so that day's list holds the 'Inchidere luna' document
    // among the generated ones.
    editor->setDate(QDate(2026, 6, 30));
    Figures monthEnd;
    int endRow = -1;
    // The last matching row wins; endRow stays -1 when none matches.
    for (int r = 0; r < editor->documentsModel()->rowCount(); ++r)
        if (editor->documentsModel()->index(r, 0).data().toString() == QLatin1String("Inchidere luna"))
            endRow = r;
    for (int i = 0; i < runs; ++i) {
        // Another row is made current first, so each timed move to endRow is a real change of the
        // current row and not a repeat of it.
        editor->documentsView()->setCurrentIndex(editor->documentsModel()->index(endRow == 0 ? 1 : 0, 0));
        move(&monthEnd, endRow);
    }
    // Compares the operations the model holds with the rows the table has for the document now
    // current.
    std::printf("month-end document: %d operations shown of %lld\n", editor->operationsModel()->rowCount(),
                count(QStringLiteral("quorlix_centr_cont WHERE id_centr_row=") + editor->documentId()));
    // Back to the busy day.
    editor->setDate(QDate::fromString(BusyDay, Qt::ISODate));

    // The document search, answered through the dialog seam.
    auto search = [&](Figures *f, const QString &from, const QString &to, const QString &pattern) {
        QString statement;
        {
            QuorlixUiRecorder ui;
            ui.answerDialog([&](QDialog *d) {
                const auto dates = d->findChildren<QDateLineEdit *>();
                dates.at(0)->setText(from);
                dates.at(1)->setText(to);
                for (QQuorlixLineEdit *e : d->findChildren<QQuorlixLineEdit *>())
                    if (!qobject_cast<QDateLineEdit *>(e)) {
                        e->setText(pattern);
                        break;
                    }
                return int(QDialog::Accepted);
            });
            settle();
            f->program << ms([&] { editor->documenteSearch(); });
        }
        // The statement the dialog built, run bare.
        QDocumentSearchDialog probe(false, editor->journalId(), editor->centraliserId(), QString(), QString(),
                                    QString());
        const auto dates = probe.findChildren<QDateLineEdit *>();
        dates.at(0)->setText(from);
        dates.at(1)->setText(to);
        for (QQuorlixLineEdit *e : probe.findChildren<QQuorlixLineEdit *>())
            if (!qobject_cast<QDateLineEdit *>(e)) {
                e->setText(pattern);
                break;
            }
        statement = probe.buildQuery();
        const QString doc = editor->documentId();
        // The bare side runs the search, then loads the document the editor shows after it.
        f->bare << ms([&] { bare({{statement, {}}, {opsOfDoc, {doc.toLongLong()}}, {totalsOfDoc, {doc.toLongLong()}}}); });
        return statement;
    };
    Figures month, year;
    QString monthStatement, yearStatement;
    // The month search has no pattern; the year search uses a pattern aimed at the 'Incasare '
    // documents made by fill.
    for (int i = 0; i < runs; ++i) {
        monthStatement = search(&month, QStringLiteral("2026-06-01"), QStringLiteral("2026-06-30"), QString());
        yearStatement = search(&year, QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), QStringLiteral("^Incasare 1"));
    }

    std::printf("\n");
    print("open the editor (first)", first);
    print("open the editor (later)", later);
    print("next document", normal);
    print("month-end document", monthEnd);
    print("search, one month", month);
    print("search, year with pattern", year);
    std::printf("\nindexes:\n");
    // Sample values: centraliser 8 on the busy day and document 1, which fill always makes.
    explain("documents of the day", docsOfDay, {8, BusyDay});
    explain("operations of a document", opsOfDoc, {1});
    explain("totals of a document", totalsOfDoc, {1});
    explain("search, one month", monthStatement);
    explain("search, year with pattern", yearStatement);
    if (!boxes.isEmpty())
        std::printf("\nboxes shown: %s\n", qPrintable(boxes.titles().join(QStringLiteral(", "))));
    // The last editor is deleted here.
    delete editor;
    return 0;
}
