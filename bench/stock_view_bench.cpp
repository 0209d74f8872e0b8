// Speed and memory of the stock view on a large company: 100,000 articles and
// positions, 1,000,000 FIFO batches over 10,000 receipts (some cancelled) and
// some positions in a specific-identification store. Times opening the window
// offscreen on a stored search of every position, its reload and a change of
// the current position, each against the same statements run bare through
// QSqlQuery with every row read. See README.md for the command.
#include "bench_company.h"
#include "bench_util.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qstoc.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace Bench;

[[noreturn]] void die(const QString &text)
{
    std::fprintf(stderr, "stock_view_bench: %s\n", qPrintable(text));
    std::exit(1);
}

// Runs one statement on the company connection without bound values and discards any result; on
// failure it exits with the first 300 characters of the statement and the server's error text.
void run(const QString &sql)
{
    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(sql))
        die(sql.left(300) + QStringLiteral(": ") + q.lastError().text());
}

// A statement run bare, every value of every row read.
qint64 bare(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(QuorlixDb::company());
    // With a forward-only query the Qt driver need not keep rows already passed, which suits a
    // single pass over a large result.
    q.setForwardOnly(true);
    // With no values the statement is executed as it stands; otherwise QuorlixDb::exec is given
    // the statement and the values for its placeholders.
    if (!(values.isEmpty() ? q.exec(sql) : QuorlixDb::exec(q, sql, values)))
        die(sql.left(300) + QStringLiteral(": ") + q.lastError().text());
    qint64 rows = 0;
    // The column count is taken once from the result's record, so the inner loop below does not
    // ask for it on every row.
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            q.value(c);
        ++rows;
    }
    return rows;
}

// Store type of one position, found by joining the position to its store; the single placeholder
// takes the position id.
const QString TypeOf = QStringLiteral("SELECT type_store FROM gest_stoc, gest_magazii WHERE "
                                      "gest_magazii.id_store=gest_stoc.id_store AND gest_stoc.id_stoc=?");
// Batches of a FIFO position with formatted quantity and price, leaving out batches whose receipt
// is cancelled (anulat 'A', as fill marks one receipt in fifty), in date order and then id order
// for batches of the same day.
const QString FifoOf = QStringLiteral("SELECT id_stoc_lfifo, format(cantitate,3), format(pret_vanzare_cu_tva,2), "
                                      "date_operation, doc_aux_number FROM gest_stoc_lfifo, gest_arhiva_doc "
                                      "WHERE gest_stoc_lfifo.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc "
                                      "AND gest_stoc_lfifo.id_stoc=? AND gest_arhiva_doc.anulat<>'A'  "
                                      "ORDER BY date_operation, id_stoc_lfifo");
// Batches of a specific-identification position, in id order.
const QString IsOf = QStringLiteral("SELECT id_stoc_pret, format(cantitate,3), format(pret_intrare,2) FROM "
                                    "gest_stoc_pret WHERE id_stoc=? ORDER BY id_stoc_pret");

// The batches of one position bare: its store type, then its batches.
void bareBatches(const QString &id)
{
    QSqlQuery q(QuorlixDb::company());
    // The result of this call is not checked: if the position has no row, the type stays empty and
    // neither batch statement runs.
    QuorlixDb::exec(q, TypeOf, {id});
    const QString type = q.next() ? q.value(0).toString() : QString();
    // Only "FIFO" and "IS" have a batch statement; for any other type only the type lookup is
    // timed.
    if (type == QLatin1String("FIFO"))
        bare(FifoOf, {id});
    else if (type == QLatin1String("IS"))
        bare(IsOf, {id});
}

// Builds the whole data set with set-based INSERT ... SELECT statements over the server's
// seq_1_to_N sequence tables, then prints how long that took. The steps must keep this order,
// because each one reads ids or counts written by the steps before it.
void fill(int articles, int receipts, int batches)
{
    QElapsedTimer t;
    t.start();
    run(QStringLiteral("INSERT INTO gest_magazii (code_store, name_store, type_store) VALUES "
                       "('B1','Depozit bench','FIFO'), ('B2','Magazia IS bench','IS')"));
    run(QStringLiteral("INSERT INTO gest_grupe (code_group, name_group, procent_tva) VALUES ('B1','Marfuri bench',19)"));
    // These session variables hold the ids of the two stores and the group; the statements below
    // read them, so every step must run on the same connection.
    run(QStringLiteral("SET @fifo=(SELECT id_store FROM gest_magazii WHERE code_store='B1'), "
                       "@is=(SELECT id_store FROM gest_magazii WHERE code_store='B2'), "
                       "@g=(SELECT id_group FROM gest_grupe WHERE code_group='B1')"));
    // Names are padded to six digits behind a common prefix, so the position insert can pick
    // exactly these articles with LIKE 'Articol %'.
    run(QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, id_group) SELECT "
                       "CONCAT('Articol ', LPAD(seq, 6, '0')), 'buc', @g FROM seq_1_to_%1").arg(articles));
    // One position per article; one in twenty in the specific-identification store.
    run(QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol, cantitate, valoare_intrare, pret_intrare, "
                       "pret_euro) SELECT IF(id_articol % 20 = 0, @is, @fifo), @g, id_articol, 1 + id_articol % 97, "
                       "(1 + id_articol % 97) * (1 + id_articol % 311) / 4, (1 + id_articol % 311) / 4, 0 "
                       "FROM gest_articole WHERE name_articol LIKE 'Articol %'"));
    // Receipts over 2026; one in fifty cancelled.
    run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, date_operation, doc_number, doc_aux_number, anulat) "
                       "SELECT 1, '2026-01-01' + INTERVAL (seq % 365) DAY, CONCAT('R', seq), CONCAT('NIR ', seq), "
                       "IF(seq % 50 = 0, 'A', '') FROM seq_1_to_%1").arg(receipts));
    run(QStringLiteral("SET @doc=(SELECT MIN(id_arhiva_doc) FROM gest_arhiva_doc)"));
    run(QStringLiteral("SET @fifos=(SELECT COUNT(*) FROM gest_stoc WHERE id_store=@fifo)"));
    // Gives each FIFO position q batches and roughly r positions one more, where q and r are the
    // quotient and remainder of batches over the estimated FIFO count (articles * 19 / 20). With
    // the defaults, 1,000,000 / 95,000 gives q = 10 and r = 50,000, so the total comes to about
    // 1,000,000. The receipt offset mixes position and sequence number, which spreads batches over
    // all receipts. Quantities (id + seq) % 13 can be zero. qMax(1, ...) keeps the divisor at
    // least 1 when articles is below 2.
    run(QStringLiteral("INSERT INTO gest_stoc_lfifo (id_stoc, id_arhiva_doc, cantitate, pret_intrare, pret_vanzare, "
                       "pret_vanzare_cu_tva) SELECT s.id_stoc, @doc + (s.id_stoc * 7 + n.seq * 131) % %1, "
                       "(s.id_stoc + n.seq) % 13, 1 + (s.id_stoc + n.seq) % 311 / 4, 2 + (s.id_stoc + n.seq) % 311 / 3, "
                       "ROUND((2 + (s.id_stoc + n.seq) % 311 / 3) * 1.19, 2) FROM gest_stoc s "
                       "JOIN seq_1_to_%2 n WHERE s.id_store=@fifo AND (n.seq <= %3 OR s.id_stoc % @fifos < %4)")
            .arg(receipts)
            .arg(batches / qMax(1, articles * 19 / 20) + 1)
            .arg(batches / qMax(1, articles * 19 / 20))
            .arg(batches % qMax(1, articles * 19 / 20)));
    // Three batches per specific-identification position, with quantities 1, 2 and 3 at the
    // position's entry price.
    run(QStringLiteral("INSERT INTO gest_stoc_pret (id_stoc, cantitate, pret_intrare, pret_euro) SELECT s.id_stoc, "
                       "n.seq, s.pret_intrare, 0 FROM gest_stoc s JOIN seq_1_to_3 n WHERE s.id_store=@is"));
    // Refreshes the table statistics so the planner sees the new row counts before anything is
    // timed.
    run(QStringLiteral("ANALYZE TABLE gest_stoc, gest_stoc_lfifo, gest_stoc_pret, gest_arhiva_doc"));
    std::printf("fill: %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads QT_QPA_PLATFORM when QApplication is built, so it must be set first; the offscreen
    // platform lets the window be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    Bench::addServerOptions(p);
    p.addOption({QStringLiteral("articles"), QStringLiteral("Articles and positions."), QStringLiteral("n"), QStringLiteral("100000")});
    p.addOption({QStringLiteral("batches"), QStringLiteral("FIFO batches."), QStringLiteral("n"), QStringLiteral("1000000")});
    p.addOption({QStringLiteral("receipts"), QStringLiteral("Receipts."), QStringLiteral("n"), QStringLiteral("10000")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("Runs of opening and reload."), QStringLiteral("n"), QStringLiteral("7")});
    p.addOption({QStringLiteral("moves"), QStringLiteral("Changes of position."), QStringLiteral("n"), QStringLiteral("100")});
    p.process(app);
    if (!Bench::useServer(p))
        die(QStringLiteral("cannot read the password file"));
    // Test mode moves the standard locations to test ones, so the clear() below wipes the bench's
    // own settings and leaves the user's settings alone.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2-bench"));
    QSettings().clear();
    // Any message the program would show to the user ends the bench with its title and text; the
    // return is never reached but is required by the handler's signature.
    QuorlixMessage::setHandler([](const QuorlixMessage::Request &r) {
        die(r.title + QStringLiteral(": ") + r.text);
        return 0;
    });

    // These globals are set before any QStoc is built, because the window reads them.
    g_iconStoc = QStringLiteral(":images/stoc.svg");
    g_configButtonSize = QSize(96, 96);
    QString error;
    const QString database = Bench::openCompany(QStringLiteral("bench_stoc"), &error);
    if (database.isEmpty())
        die(error);
    QSqlDatabase db = QuorlixDb::company();
    // The option values go through toInt(), so a value that is not a number becomes 0.
    fill(p.value(QStringLiteral("articles")).toInt(), p.value(QStringLiteral("receipts")).toInt(),
         p.value(QStringLiteral("batches")).toInt());
    std::printf("company %s: %s positions, %s FIFO batches, %s IS batches, %s receipts (%s cancelled)\n",
                qPrintable(database),
                qPrintable(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM gest_stoc")).toString()),
                qPrintable(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo")).toString()),
                qPrintable(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM gest_stoc_pret")).toString()),
                qPrintable(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc")).toString()),
                qPrintable(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE anulat='A'")).toString()));

    // A stored search of every position.
    QSettings().setValue(database + QStringLiteral("stoc/query"), QStringLiteral("stored"));
    // The left-pane statement for the stored search set just above; the bare side runs it for
    // opening and for reload alike.
    const QString left = QStoc::storedSearchStatement(database);
    // At least one run is made, so stoc points to a window after the loop and the calls below can
    // use it.
    const int runs = qMax(1, p.value(QStringLiteral("runs")).toInt());

    // Each action is timed until the models are filled and the views laid
    // out. Painting is timed on neither side: the bare statements draw
    // nothing, and what the window paints depends on the screen, not on the
    // rows read; it is timed apart, right after the action.
    Figures open, reload, move;
    QList<double> openPaint, reloadPaint, movePaint;
    // Times one processEvents() pass, which delivers the paint events still pending after the
    // action just timed.
    auto timePaint = [](QList<double> *times) { *times << ms([] { QApplication::processEvents(); }); };
    QStoc *stoc = nullptr;
    for (int i = 0; i < runs; ++i) {
        // The previous window is deleted and pending deferred deletions are flushed, so its
        // objects are gone before the next opening is timed; on the first pass deleting nullptr
        // does nothing.
        delete stoc;
        stoc = nullptr;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        // Only construction and show() are timed here; painting is timed separately by timePaint.
        open.program << ms([&] {
            stoc = new QStoc(0, QStringLiteral("Stocuri"));
            stoc->show();
        });
        timePaint(&openPaint);
        // The position the window opened on; the bare side reads the left pane and then that
        // position's batches.
        const QString first = stoc->articoleId();
        open.bare << ms([&] {
            bare(left);
            bareBatches(first);
        });
    }
    // Peak memory is read here as well as at the end, so the cost of opening can be told apart
    // from the cost of the later actions.
    const long peakOpen = peakKb();
    std::printf("left pane: %d rows, %d columns; first position %s: %d batches\n", stoc->articoleModel()->rowCount(),
                stoc->articoleModel()->columnCount(), qPrintable(stoc->articoleId()), stoc->preturiModel()->rowCount());
    for (int i = 0; i < runs; ++i) {
        reload.program << ms([&] { stoc->stocArticoleReload(); });
        timePaint(&reloadPaint);
        const QString first = stoc->articoleId();
        reload.bare << ms([&] {
            bare(left);
            bareBatches(first);
        });
    }
    // The row count serves as the modulus for choosing rows below, so the left pane must hold at
    // least one row.
    const int rows = stoc->articoleModel()->rowCount();
    const int moves = qMax(1, p.value(QStringLiteral("moves")).toInt());
    // The totals counter is read before the moves; the difference printed after them shows how
    // many times the left totals were summed during the changes of position.
    const int totalsBefore = stoc->articleTotalsRuns();
    for (int i = 0; i < moves; ++i) {
        // The product is computed in 64 bits so that it cannot overflow int. With 100,000 rows, i
        // = 0, 1, 2 give rows 13, 7932 and 15851.
        const int row = int((qint64(i) * 7919 + 13) % rows);
        // Column 1 of the chosen row becomes the current index, and the time runs until
        // setCurrentIndex returns.
        move.program << ms([&] { stoc->articoleView()->setCurrentIndex(stoc->articoleModel()->index(row, 1)); });
        timePaint(&movePaint);
        // The position the change landed on; the bare side reads only its batches.
        const QString id = stoc->articoleId();
        move.bare << ms([&] { bareBatches(id); });
    }
    std::printf("left totals summed %d times over %d position changes\n", stoc->articleTotalsRuns() - totalsBefore, moves);
    // Where a change of position goes: the batches pane and its total read
    // again (no painting), then the painting of the window alone.
    Figures batchesOnly, paint;
    // A different step picks other rows. Each change is made untimed and settled with
    // processEvents(), so the batches reload and the full repaint can then be timed on their own.
    for (int i = 0; i < moves; ++i) {
        const int row = int((qint64(i) * 104729 + 7) % rows);
        stoc->articoleView()->setCurrentIndex(stoc->articoleModel()->index(row, 1));
        QApplication::processEvents();
        const QString id = stoc->articoleId();
        batchesOnly.program << ms([&] { stoc->stocPreturiReload(); });
        batchesOnly.bare << ms([&] { bareBatches(id); });
        paint.program << ms([&] {
            // repaint() paints the window at once instead of scheduling a paint; processEvents()
            // then handles whatever that leaves pending.
            stoc->repaint();
            QApplication::processEvents();
        });
    }

    std::printf("\n");
    print("open the window", open, 24);
    print("stocArticoleReload()", reload, 24);
    print("change of position", move, 24);
    print("  batches pane alone", batchesOnly, 24);
    std::printf("  painting the whole window: median %.1f ms\n", median(paint.program));
    std::printf("painting after the action (median): opening %.1f ms, reload %.1f ms, change of position %.1f ms\n",
                median(openPaint), median(reloadPaint), median(movePaint));
    std::printf("peak memory (VmHWM): %ld kB after opening, %ld kB at the end\n", peakOpen, peakKb());
    // The window is deleted before the connection is closed and the company database is dropped.
    delete stoc;
    db.close();
    QuorlixTestSchema::dropCompany(database);
    return 0;
}
