// Speed of a large company's stock at a date and its invoices to pay: 20,000
// partners, 10,000 articles, 100,000 archived receipts of ten rows (1,000,000
// rows and as many FIFO batches), 10,000 sales invoices in the last month and
// 100,000 supplier invoices of which a third are unpaid. Each action is timed
// through the program's own classes and as the same statements run bare. See
// README.md for the command.
#include "bench_company.h"
#include "bench_util.h"
#include "qarhiva.h"
#include "qdetailseditor.h"
#include "qfacturifurnizori.h"
#include "qlistari.h"
#include "qquorlixcombobox.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "validint_statements.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Prints the message under the bench's name and ends the process with status 1. It is used for
// every failure, so a run that finishes has passed all its checks.
[[noreturn]] void die(const QString &text)
{
    std::fprintf(stderr, "stock_date_bench: %s\n", qPrintable(text));
    std::exit(1);
}

// Runs one statement on the company connection; on failure it dies with the first 300 characters
// of the statement and the server's error.
void run(const QString &sql)
{
    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(sql))
        die(sql.left(300) + QStringLiteral(": ") + q.lastError().text());
}

// First value of a one-value query on the company connection, as a 64-bit integer.
qlonglong scalar(const QString &sql)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql).toLongLong();
}

// Fills a fresh company. The @g, @p and @s session variables hold the first group, partner and
// position ids, and later statements offset from them. This assumes partners and positions got
// consecutive ids from those minimums. The statements must run in this order because each one
// reads tables the earlier ones filled.
void fill(int partners, int articles, int receipts, int rowsPerReceipt, int sales)
{
    run(QStringLiteral("INSERT INTO gest_grupe (code_group, name_group, procent_tva) VALUES ('B1','Marfuri bench',21)"));
    run(QStringLiteral("SET @g=(SELECT id_group FROM gest_grupe WHERE code_group='B1')"));
    run(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) SELECT CONCAT('Partener ', LPAD(seq, 6, '0')), "
                       "CONCAT('RO', 100000 + seq) FROM seq_1_to_%1").arg(partners));
    run(QStringLiteral("SET @p=(SELECT MIN(id_partener) FROM gest_parteneri WHERE name_partener LIKE 'Partener %')"));
    run(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) SELECT 100000 + seq, "
                       "CONCAT('Articol ', LPAD(seq, 6, '0')), 'buc', @g FROM seq_1_to_%1").arg(articles));
    // One position per article, in the two FIFO stores.
    run(QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol) SELECT 1 + seq % 2, @g, 100000 + seq "
                       "FROM seq_1_to_%1").arg(articles));
    // Positions are reached as @s + (d*13 + k*7) % articles. Receipt 1, row 1 gives @s + 20, so
    // rows spread over every position.
    run(QStringLiteral("SET @s=(SELECT MIN(id_stoc) FROM gest_stoc)"));
    // Receipts over 2025 and 2026, then the month's sales invoices.
    run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, doc_aux_number, "
                       "date_operation, date_expiration, username, anulat) SELECT seq, 1, @p + seq % %2, CONCAT('NIR ', seq), "
                       "CONCAT('F ', seq), '2025-01-01' + INTERVAL seq % 700 DAY, '2025-01-31' + INTERVAL seq % 700 DAY, "
                       "'bench', IF(seq % 97 = 0, 'A', '') FROM seq_1_to_%1").arg(receipts).arg(partners));
    // Quantities run 1..50. Prices are 1 + ((d*7 + k) mod 997) / 100, which is 1.00 to 10.96 under
    // decimal division. VAT is 21 % of quantity times price. Every row with (d + k) mod 5 = 0
    // keeps a NULL value.
    run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, cantitate, "
                       "pret_intrare, procent_tva, valoare_tva, valoare_intrare) SELECT d.seq, s.id_store, s.id_group, "
                       "s.id_articol, s.id_stoc, 1 + (d.seq + k.seq) % 50, 1 + (d.seq * 7 + k.seq) % 997 / 100, 21, "
                       "ROUND((1 + (d.seq + k.seq) % 50) * (1 + (d.seq * 7 + k.seq) % 997 / 100) * 0.21, 2), "
                       "IF((d.seq + k.seq) % 5 = 0, NULL, ROUND((1 + (d.seq + k.seq) % 50) * (1 + (d.seq * 7 + k.seq) % 997 / 100), 2)) "
                       "FROM seq_1_to_%1 d JOIN seq_1_to_%2 k JOIN gest_stoc s ON s.id_stoc = @s + (d.seq * 13 + k.seq * 7) % %3")
            .arg(receipts).arg(rowsPerReceipt).arg(articles));
    // Each receipt row becomes one FIFO batch carrying the row's id, position, document, quantity
    // and price. The sales below address batches by these ids.
    run(QStringLiteral("INSERT INTO gest_stoc_lfifo (id_stoc_lfifo, id_stoc, id_arhiva_doc, cantitate, pret_intrare) "
                       "SELECT r.id_arhiva_row, r.id_stoc, r.id_arhiva_doc, r.cantitate, r.pret_intrare FROM gest_arhiva_row r"));
    // Sales invoices take ids after the receipts (receipts + seq), so the later "id_arhiva_doc >
    // receipts" picks exactly them. They use document 2 and are spread over 30 days and over all
    // partners.
    run(QStringLiteral("INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, date_operation, "
                       "username, anulat) SELECT %1 + seq, 2, @p + seq % %3, CONCAT('FV ', seq), "
                       "'2026-11-01' + INTERVAL seq % 30 DAY, 'bench', '' FROM seq_1_to_%2")
            .arg(receipts).arg(sales).arg(partners));
    // Five rows per invoice, each from one batch; a third of the rows (old
    // documents) keep no value and are taken at the batch's price.
    run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, cantitate, "
                       "pret_intrare, pret_vanzare, procent_tva, valoare_intrare) SELECT %1 + d.seq, s.id_store, s.id_group, "
                       "s.id_articol, s.id_stoc, 1, f.pret_intrare, f.pret_intrare * 1.3, 21, IF(k.seq % 3 = 0, NULL, f.pret_intrare) "
                       "FROM seq_1_to_%2 d JOIN seq_1_to_5 k JOIN gest_stoc_lfifo f ON f.id_stoc_lfifo = 1 + (d.seq * 101 + k.seq * 7919) % %3 "
                       "JOIN gest_stoc s ON s.id_stoc=f.id_stoc")
            .arg(receipts).arg(sales).arg(receipts * rowsPerReceipt));
    // One piece of quantity 1 per sales row, on a batch computed from the document and row ids
    // within 1..receipts×rows. Every fourth row's piece keeps a NULL value.
    run(QStringLiteral("INSERT INTO gest_arhiva_desc (id_arhiva_doc, id_stoc_lfifo, cantitate, valoare) SELECT r.id_arhiva_doc, "
                       "1 + ((r.id_arhiva_doc - %1) * 101 + (r.id_arhiva_row % 5 + 1) * 7919) % %2, 1, "
                       "IF(r.id_arhiva_row % 4 = 0, NULL, r.pret_intrare) FROM gest_arhiva_row r WHERE r.id_arhiva_doc > %1")
            .arg(receipts).arg(receipts * rowsPerReceipt));
    // Takes the sold pieces off their batches, then the next UPDATE rebuilds each position's
    // quantity, value and unit price from its batches. A position whose batches sum to zero gets
    // price 0 instead of dividing by zero.
    run(QStringLiteral("UPDATE gest_stoc_lfifo f JOIN (SELECT id_stoc_lfifo, SUM(cantitate) q FROM gest_arhiva_desc GROUP BY "
                       "id_stoc_lfifo) x ON x.id_stoc_lfifo=f.id_stoc_lfifo SET f.cantitate=f.cantitate-x.q"));
    run(QStringLiteral("UPDATE gest_stoc s JOIN (SELECT id_stoc, SUM(cantitate) q, SUM(ROUND(cantitate*pret_intrare, 2)) v "
                       "FROM gest_stoc_lfifo GROUP BY id_stoc) b ON b.id_stoc=s.id_stoc SET s.cantitate=b.q, "
                       "s.valoare_intrare=b.v, s.pret_intrare=IF(b.q<>0, ROUND(b.v / b.q, 2), 0)"));
    // Supplier invoices: two in three paid.
    run(QStringLiteral("INSERT INTO gest_furnizori (id_arhiva_doc, id_partener, total, payment) SELECT d.id_arhiva_doc, "
                       "d.id_partener, 100 + d.id_arhiva_doc % 9000 / 7, IF(d.id_arhiva_doc % 3 = 0, 0, 100 + d.id_arhiva_doc % 9000 / 7) "
                       "FROM gest_arhiva_doc d WHERE d.id_document=1"));
    // Refreshes the statistics so the timed queries are planned on the filled tables.
    run(QStringLiteral("ANALYZE TABLE gest_stoc, gest_stoc_lfifo, gest_arhiva_doc, gest_arhiva_row, gest_arhiva_desc, "
                       "gest_furnizori, gest_parteneri"));
}

// MD5 of the whole file as hex, used to prove two runs of a listing wrote the same bytes.
QString digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        die(QStringLiteral("cannot read ") + path);
    return QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex());
}

// Runs a select as the program would see it, but bare. Forward-only avoids caching rows, and high
// precision keeps decimals as text rather than doubles. The first column of each row is read so
// every row is really fetched. Returns the row count.
qint64 bareRows(const QString &sql)
{
    QSqlQuery q(QuorlixDb::company());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.exec(sql))
        die(sql.left(300) + QStringLiteral(": ") + q.lastError().text());
    qint64 n = 0;
    while (q.next()) {
        q.value(0);
        ++n;
    }
    return n;
}

// Sets the user's current date, then finds the listing dialog by its code. It counts the archived
// rows dated after that date, which the printout shows beside the result. Each run uses a fresh
// engine whose result must be the dialog id. The output must match the previous run byte for byte.
// The three selects built from the parsed template are then timed bare. After the loop, the last
// output's final "TOTAL GENERAL" cell and about 120 bytes after it are printed with tags
// flattened.
void stockAtDate(const QString &date, int runs)
{
    run(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '%2')")
            .arg(g_userName, date));
    const int id = int(scalar(QStringLiteral("SELECT id_dialog FROM quorlix.gest_listare_dialogs WHERE code_dialog='0001'")));
    const qlonglong after = scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_row r JOIN gest_arhiva_doc d "
                                                  "ON d.id_arhiva_doc=r.id_arhiva_doc WHERE d.date_operation>'%1'").arg(date));
    Bench::Figures f;
    QString file, sum;
    QStringList selects;
    for (int r = 0; r < runs; ++r) {
        QGestListari engine;
        int result = 0;
        f.program << Bench::ms([&] { result = engine.runListing(QString(), QString(), 0, 2, id); });
        if (result != id)
            die(QStringLiteral("the stock listing failed: %1").arg(result));
        file = QListingEngine::outputPath(QStringLiteral("gest"), QString::number(id));
        const QString d = digest(file);
        if (!sum.isEmpty() && d != sum)
            die(QStringLiteral("two runs of the stock listing differ"));
        sum = d;
        const QListingTemplate &tp = engine.parsed();
        selects = {QListingEngine::buildQuery(tp.headerFields, tp.headerTables, tp.headerConditions),
                   QListingEngine::buildQuery(tp.detailFields, tp.detailTables, tp.detailConditions),
                   QListingEngine::buildQuery(tp.footerFields, tp.footerTables, tp.footerConditions)};
        f.bare << Bench::ms([&] {
            for (const QString &s : selects)
                bareRows(s);
        });
    }
    QFile out(file);
    out.open(QIODevice::ReadOnly);
    const QByteArray html = out.readAll();
    const qsizetype total = html.lastIndexOf("TOTAL GENERAL");
    std::printf("stock at %s (%lld archived rows after it): listing md5 %s, %s\n", qPrintable(date), after,
                qPrintable(sum), total < 0 ? "no total" : html.mid(total, 120).simplified().replace("</td>", " ").constData());
    Bench::print("  stock listing at a date", f);
}

// "Plata furnizor" of one marked invoice out of the whole list: the list
// checked against the books, the chooser and the number answered, the
// script run on every listed id, its check before the commit, the list read
// again. Bare: the script's statements on the same ids.
void validateOne(int runs)
{
    // The current date is written into both user tables. The INSERT IGNOREs make sure the user has
    // a details row and document 4, and they change nothing on a second call.
    for (const char *table : {"quorlix.gest_users", "quorlix.quorlix_users"})
        run(QStringLiteral("REPLACE INTO %1 (username, data_curenta) VALUES ('%2', '2026-11-15')")
                .arg(QLatin1String(table), g_userName));
    run(QStringLiteral("INSERT IGNORE INTO gest_detalii (username) VALUES ('%1')").arg(g_userName));
    run(QStringLiteral("INSERT IGNORE INTO gest_users_documente (id_document, username) VALUES (4, '%1')").arg(g_userName));
    Bench::Figures validate;
    // Invoices already paid before the runs. Each run must add exactly two more: one paid through
    // the window, one through the bare statements.
    const qint64 paidBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM gest_furnizori WHERE total=payment"));
    for (int r = 0; r < runs; ++r) {
        // Clears every earlier mark so only this run's invoice is marked for payment.
        run(QStringLiteral("UPDATE gest_furnizori SET to_pay=0 WHERE to_pay<>0"));
        QFacturiFurnizori window(QStringLiteral("Facturi furnizori"), 0);
        window.facturiReload();
        QQuorlixSqlModel *m = window.invoicesModel();
        // Row rowCount/3 + r, so each run marks a different invoice.
        const QModelIndex cell = m->index(m->rowCount() / 3 + r, 1);
        window.invoicesView()->setCurrentIndex(cell);
        window.invoicesView()->selectionModel()->select(cell,
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        window.commandActions().at(2)->trigger(); // Mark - Ins
        // The answers are queued before Validare is triggered because both dialogs open inside
        // that trigger. The first picks the row whose third column is 4, the same document id
        // granted above. The second must be the details editor and gets the number.
        QuorlixUiRecorder ui;
        ui.answerDialog([](QDialog *d) {
            auto *view = d->findChild<QTableView *>();
            for (int row = 0; row < view->model()->rowCount(); ++row)
                if (view->model()->index(row, 2).data().toInt() == 4)
                    view->selectRow(row);
            return int(QDialog::Accepted);
        });
        ui.answerDialog([](QDialog *d) {
            auto *form = qobject_cast<QGestDetailsEditor *>(d);
            if (!form)
                die(QStringLiteral("no number dialog"));
            form->lineEdits().at(0)->setText(QStringLiteral("OP 1"));
            return int(QDialog::Accepted);
        });
        validate.program << Bench::ms([&] { window.commandActions().at(5)->trigger(); }); // Validare - V

        // Bare: the same statements for the next invoice of the list.
        QStringList ids;
        // The ids are read from the model after validation, as the window reloads the list.
        for (int row = 0; row < m->rowCount(); ++row)
            ids << m->index(row, 0).data().toString();
        // Bare marks the invoice in the middle of the list. The script section is built with the
        // date parts and the listed ids as "(a,b,c)" and run on its own connection call.
        run(QStringLiteral("UPDATE gest_furnizori SET to_pay=total-payment WHERE id_furnizor=%1").arg(ids.at(ids.size() / 2)));
        const QStringList statements = ValidintStatements::section(
            QStringLiteral("validpla.sql"), QStringLiteral("31"), g_userName, QStringLiteral("2026"), QStringLiteral("11"),
            QStringLiteral("15"), QLatin1Char('(') + ids.join(QLatin1Char(',')) + QLatin1Char(')'));
        validate.bare << Bench::ms([&] {
            QString error;
            if (!ValidintStatements::run(QuorlixDb::company(), statements, &error))
                die(error.left(300));
        });
    }
    // Fails unless each run paid exactly two invoices, so a validation that silently paid nothing
    // or too much stops the bench.
    const qint64 paid = scalar(QStringLiteral("SELECT COUNT(*) FROM gest_furnizori WHERE total=payment")) - paidBefore;
    if (paid != 2 * runs)
        die(QStringLiteral("%1 invoices paid, not %2").arg(paid).arg(2 * runs));
    Bench::print("  validate one marked invoice", validate);
}

// Times opening the unpaid list and marking one invoice, both through the window and bare, then
// runs validateOne.
void invoices(int runs)
{
    // The bare list query, used only when the window reports no query of its own.
    const QString list = QStringLiteral(
        "SELECT id_furnizor, name_partener, date_operation, doc_aux_number, format(total,2), format(payment,2), "
        "format(total-payment,2),format(to_pay,2), doc_number FROM gest_furnizori, gest_parteneri, gest_arhiva_doc "
        "WHERE gest_furnizori.id_partener = gest_parteneri.id_partener AND gest_furnizori.id_arhiva_doc = "
        "gest_arhiva_doc.id_arhiva_doc AND total-payment != 0 ORDER BY name_partener, date_operation");
    Bench::Figures open, mark;
    qint64 rows = 0;
    for (int r = 0; r < runs; ++r) {
        QFacturiFurnizori window(QStringLiteral("Facturi furnizori"), 0);
        // The model fetches lazily, so the timing loops fetchMore until all rows are in; rowCount
        // then gives the full number listed.
        open.program << Bench::ms([&] {
            window.facturiReload();
            QQuorlixSqlModel *m = window.invoicesModel();
            while (m->canFetchMore())
                m->fetchMore();
            rows = m->rowCount();
        });
        open.bare << Bench::ms([&] { bareRows(window.listQuery().isEmpty() ? list : window.listQuery()); });
        QQuorlixTableView *view = window.invoicesView();
        // Row rows/2 + r, so each run marks a different invoice near the middle.
        const QModelIndex cell = window.invoicesModel()->index(int(rows / 2) + r, 1);
        view->setCurrentIndex(cell);
        view->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QAction *markAction = nullptr;
        // The mark action is found by its text. When several match, the last one wins; none ends
        // the bench.
        for (QAction *a : window.commandActions())
            if (a->text().startsWith(QStringLiteral("Mark")))
                markAction = a;
        if (!markAction)
            die(QStringLiteral("no mark action"));
        mark.program << Bench::ms([&] { markAction->trigger(); });
        // The bare mark updates the same invoice id that the program just marked.
        const QString id = window.invoicesModel()->index(cell.row(), 0).data().toString();
        mark.bare << Bench::ms([&] {
            run(QStringLiteral("UPDATE gest_furnizori SET to_pay=total-payment WHERE id_furnizor IN (%1)").arg(id));
        });
    }
    std::printf("invoices to pay: %lld rows listed\n", rows);
    Bench::print("  list the unpaid invoices", open);
    Bench::print("  mark one for payment", mark);
    validateOne(runs);
}

// The session's Questions counter, the number of statements this connection has sent; 0 if the
// server returns no row.
qlonglong statementsSent()
{
    QSqlQuery q(QuorlixDb::company());
    q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'"));
    return q.next() ? q.value(1).toLongLong() : 0;
}

// The archive on a day of about 140 receipts, the first of 1,000 rows.
void archive(int runs)
{
    // Makes the day's receipts hold exactly the generated rows. Their old rows are deleted and any
    // annulment cleared. @first is the day's lowest receipt id.
    run(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '2026-11-15')").arg(g_userName));
    run(QStringLiteral("DELETE r FROM gest_arhiva_row r JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc "
                       "WHERE d.date_operation='2026-11-15' AND d.id_document=1"));
    run(QStringLiteral("UPDATE gest_arhiva_doc SET anulat='' WHERE date_operation='2026-11-15' AND id_document=1"));
    run(QStringLiteral("SET @first=(SELECT MIN(id_arhiva_doc) FROM gest_arhiva_doc WHERE date_operation='2026-11-15' "
                       "AND id_document=1)"));
    // seq 1..1000 all go to @first. seq 1001..1020 go to each other receipt of the day, so those
    // receipts get 20 rows apiece. Positions are the minimum position id plus seq, each row on a
    // different position.
    run(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, id_stoc, cantitate, "
                       "pret_intrare, procent_tva, valoare_tva) SELECT IF(k.seq <= 1000, @first, d.id_arhiva_doc), "
                       "s.id_store, s.id_group, s.id_articol, s.id_stoc, 1 + k.seq % 7, 1.25 + k.seq % 13, 21, "
                       "ROUND((1 + k.seq % 7) * (1.25 + k.seq % 13) * 0.21, 2) FROM seq_1_to_1020 k "
                       "JOIN gest_arhiva_doc d ON d.date_operation='2026-11-15' AND d.id_document=1 "
                       "AND (k.seq <= 1000 AND d.id_arhiva_doc=@first OR k.seq > 1000 AND d.id_arhiva_doc<>@first) "
                       "JOIN gest_stoc s ON s.id_stoc=(SELECT MIN(id_stoc) FROM gest_stoc) + k.seq"));
    Bench::Figures open, document;
    qlonglong openStatements = 0, documentStatements = 0;
    QString totals;
    for (int r = 0; r < runs; ++r) {
        QScopedPointer<QArhiva> window;
        qlonglong before = statementsSent();
        open.program << Bench::ms([&] { window.reset(new QArhiva(QStringLiteral("Arhiva"))); });
        // The minus one leaves out the SHOW of this second reading, which the counter already
        // includes. What remains is what opening the window sent.
        openStatements = statementsSent() - before - 1;
        // Combo index 2 is chosen before the documents and totals are read.
        window->kindCombo()->setCurrentIndex(2);
        QQuorlixSqlModel *docs = window->documentsModel();
        totals.clear();
        // The first row of the totals model, columns 0 to 4, joined with "|" for the printout.
        for (int c = 0; c <= 4; ++c)
            totals += window->documentsTotalsModel()->index(0, c).data().toString() + QLatin1Char('|');
        // From the last document of the day to the first, of 1,000 rows.
        QuorlixPanes::selectRow(window->documentsView(), docs->rowCount() - 1);
        before = statementsSent();
        document.program << Bench::ms([&] { QuorlixPanes::selectRow(window->documentsView(), 0); });
        // Same count for switching from the last document to the 1,000-row one.
        documentStatements = statementsSent() - before - 1;
        open.bare << Bench::ms([&] {
            bareRows(QStringLiteral("SELECT name_document, id_document FROM gest_documente WHERE type_document='INT'"));
            bareRows(QStringLiteral("SELECT name_document, doc_number, doc_aux_number, date_operation, date_expiration, "
                                    "name_partener, id_arhiva_doc, anulat FROM gest_arhiva_doc, gest_documente, gest_parteneri "
                                    "WHERE gest_arhiva_doc.id_document=gest_documente.id_document AND "
                                    "gest_arhiva_doc.id_partener=gest_parteneri.id_partener AND date_operation='2026-11-15' "
                                    "AND gest_documente.id_document=1"));
        });
        document.bare << Bench::ms([&] {
            bareRows(QStringLiteral("SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,3), "
                                    "format(pret_intrare,2), format(pret_vanzare,2),'','',0,'',format(valoare_tva,2) "
                                    "FROM gest_arhiva_row, gest_articole WHERE gest_arhiva_row.id_articol="
                                    "gest_articole.id_articol AND id_arhiva_doc=(SELECT @first)"));
        });
    }
    std::printf("archive: documents totals %s\n", qPrintable(totals));
    Bench::print("  open the archive", open);
    std::printf("    %lld statements\n", openStatements);
    Bench::print("  open a 1,000-row receipt", document);
    std::printf("    %lld statements\n", documentStatements);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the widgets run offscreen, unless the platform is already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2-bench"));
    QCommandLineParser p;
    p.addHelpOption();
    p.addOption({QStringLiteral("receipts"), QStringLiteral("Archived receipts."), QStringLiteral("n"), QStringLiteral("100000")});
    p.addOption({QStringLiteral("rows"), QStringLiteral("Rows per receipt."), QStringLiteral("n"), QStringLiteral("10")});
    p.addOption({QStringLiteral("articles"), QStringLiteral("Articles."), QStringLiteral("n"), QStringLiteral("10000")});
    p.addOption({QStringLiteral("partners"), QStringLiteral("Partners."), QStringLiteral("n"), QStringLiteral("20000")});
    p.addOption({QStringLiteral("sales"), QStringLiteral("Sales invoices in the last month."), QStringLiteral("n"), QStringLiteral("10000")});
    p.addOption({QStringLiteral("runs"), QStringLiteral("Runs of each action."), QStringLiteral("n"), QStringLiteral("3")});
    p.addOption({QStringLiteral("keep"), QStringLiteral("Keep the company at the end.")});
    Bench::addServerOptions(p);
    p.process(app);
    if (!Bench::useServer(p))
        die(QStringLiteral("cannot read the password file"));
    // Reports and settings go to a temporary directory that is removed at exit.
    QTemporaryDir home;
    qputenv("QUORLIX_REPORTS_DIR", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    // Any message box the program would show ends the bench with its title and text instead of
    // waiting for an answer, so the return is never reached.
    QuorlixMessage::setHandler([](const QuorlixMessage::Request &r) {
        die(r.title + QStringLiteral(": ") + r.text);
        return 0;
    });
    // At least one run, even if the option is zero or not a number.
    const int runs = std::max(1, p.value(QStringLiteral("runs")).toInt());

    QString error;
    const QString database = Bench::openCompany(QStringLiteral("bench_stockdate"), &error);
    if (database.isEmpty())
        die(error);
    QElapsedTimer t;
    t.start();
    fill(p.value(QStringLiteral("partners")).toInt(), p.value(QStringLiteral("articles")).toInt(),
         p.value(QStringLiteral("receipts")).toInt(), p.value(QStringLiteral("rows")).toInt(),
         p.value(QStringLiteral("sales")).toInt());
    std::printf("company %s: %lld partners, %lld positions, %lld archived documents with %lld rows, %lld FIFO batches, "
                "%lld unpaid supplier invoices (filled in %.1f s)\n",
                qPrintable(database), scalar(QStringLiteral("SELECT COUNT(*) FROM gest_parteneri")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_row")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo")),
                scalar(QStringLiteral("SELECT COUNT(*) FROM gest_furnizori WHERE total<>payment")), t.elapsed() / 1000.0);

    // The stock listing at four dates. The last is before the first receipt, so every archived row
    // lies after it.
    for (const char *date : {"2026-12-31", "2026-10-31", "2026-01-31", "2024-12-31"})
        stockAtDate(QString::fromLatin1(date), runs);
    invoices(runs);
    archive(runs);
    std::printf("peak resident memory (VmHWM): %ld kB\n", Bench::peakKb());
    // The filled company is dropped unless --keep is given.
    if (!p.isSet(QStringLiteral("keep")))
        QuorlixTestSchema::dropCompany(database);
    return 0;
}
