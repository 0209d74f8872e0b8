/*
 * Tests the accounting and payroll printouts of QQuorlixPrinting and the code dispatch of
 * QuorlixPrintouts. All slots share one PrintingFixture, so company details, the sheet counter,
 * the working date and posted entries set by one slot carry into the next. That is why slots reset
 * numar_fila_casa to 7 or restore the working date to 2026-03-16 right after printing. Most tests
 * compare the report with a golden file and then read the columns that carry the figures. pdfWords
 * and wordOffThePage render a report to PDF through the viewer and pdftotext to check that it fits
 * the page. The print methods return false when they wrote the report and true when they did not.
 */
#include "printing_fixture.h"
#include "qquorlixprinting.h"
#include "quorlix_messages.h"
#include "quorlix_printouts.h"
#include "qquorlixtextviewer.h"

#include "qgestprelucrari.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <atomic>

// The accounting and payroll printouts on a company from the shipped scripts
// with a few entries of its own; each report against its golden file, the
// columns that carry the figures checked on their own.
class TestPrinting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cashRegisterDay();
    void cashRegisterDayWithoutMovement();
    void cashRegisterMonth();
    void cashRegisterSheetsOfTwoUsersAtOnce_data();
    void cashRegisterSheetsOfTwoUsersAtOnce();
    void cashRegisterWithoutWorkTable_data();
    void cashRegisterWithoutWorkTable();
    void accountStatement();
    void narrowStatementBalanceNotFormatted();
    void managementBalanceOfEmptyTable();
    void managementBalanceFitsThePage();
    void timesheet();
    void timesheetRefusesOtherText();
    void timesheetFitsThePage_data();
    void timesheetFitsThePage();
    void htmlPrintoutsShowNamesAsTyped();
    void cashCount();
    void centraliser_data();
    void centraliser();
    void centraliserAmountsKeepTheirBlank();
    void unwritableFile();
    void droppedTable();
    void dispatchTable();

private:
    void cashRegisterData();
    PrintingFixture f;
};

namespace {
// One word as pdftotext -bbox lists it: its text and its bounding box in PDF points.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;
};
// The report saved as the viewer's PDF export saves it, read back as words
// with their boxes, the page size and the page count (pdftotext -bbox of
// poppler-utils); empty when no PDF was written or read.
QList<PdfWord> pdfWords(const QString &report, QSizeF *page, int *pages)
{
    *pages = 0;
    // The viewer is built on the report file itself. Its PDF is written beside the report with
    // ".pdf" appended, so each test's PDF has its own name.
    QQuorlixTextViewer viewer(QStringLiteral("report"), nullptr, report);
    const QString pdf = report + QStringLiteral(".pdf");
    if (!viewer.writePdf(pdf))
        return {};
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A pdftotext that is missing or runs past 30 seconds yields an empty list, which the callers
    // report as "no PDF or no words".
    if (!p.waitForFinished(30000))
        return {};
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Every <page> tag counts one page, while page keeps the size of the last one read. The
    // patterns are static so they are compiled once across calls.
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    // The '-' in the number classes admits negative coordinates, which is how a word left of or
    // above the page shows. The text is taken as it stands in the XML, so entities are not
    // decoded.
    static const QRegularExpression wordTag(QStringLiteral("<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" "
                                                           "xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    for (auto it = pageTag.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        *page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
        ++*pages;
    }
    QList<PdfWord> words;
    for (auto it = wordTag.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Captures 1 to 4 are xMin, yMin, xMax and yMax in that order; capture 5 is the word.
        words << PdfWord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()};
    }
    return words;
}

// The first word not wholly inside the page, as text; empty when none.
QString wordOffThePage(const QList<PdfWord> &words, const QSizeF &page)
{
    // Any edge below zero or past the page width or height puts the word off the page. The
    // returned text names the word and its box for the failure message.
    for (const PdfWord &w : words)
        if (w.xMin < 0 || w.yMin < 0 || w.xMax > page.width() || w.yMax > page.height())
            return QStringLiteral("%1 at %2..%3 x %4..%5").arg(w.text).arg(w.xMin).arg(w.xMax).arg(w.yMin).arg(w.yMax);
    return QString();
}
} // namespace

void TestPrinting::initTestCase()
{
    QVERIFY(f.setUp(QStringLiteral("prt")));
    // Sets the sheet counter to 7 and the company and administrator names. These appear in the
    // register heads, in the timesheet signature "Popescu Ion<br>Administrator" and in every
    // golden file.
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7, nume_firma='Firma Test SRL', "
                                  "nume_administrator='Popescu', prenume_administrator='Ion', "
                                  "functia_administrator='Administrator'")));
    // The balances table is temporary, so it must be made on the same session that the printings
    // use.
    cashRegisterData();
}

void TestPrinting::cleanupTestCase()
{
    f.tearDown();
}

// Cash account 5311 in March 2026: 100.00 before the 16th (90.00 opening and
// turnover before March, a receipt of 10.00 on the 5th), two receipts and a
// payment on the 16th, a receipt on the 20th.
void TestPrinting::cashRegisterData()
{
    // The user-prefixed table stands in the place the register reads its balances from;
    // cashRegisterWithoutWorkTable renames it away to show that.
    QVERIFY(f.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1_solduri_actuale` (value_account VARCHAR(20), "
                                  "sold_initial_debit DECIMAL(15,2), rulaj_cumulat_debit DECIMAL(15,2), "
                                  "sold_initial_credit DECIMAL(15,2), rulaj_cumulat_credit DECIMAL(15,2))")
                       .arg(f.user)));
    // 5311's opening is 80 + 40 − 0 − 30 = 90.00. The 4111 row does not enter the cash register's
    // figures.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO `%1_solduri_actuale` VALUES ('5311', 80, 40, 0, 30), "
                                  "('4111', 999, 0, 0, 0)").arg(f.user)));
    // Amounts are in hundredths: 77700 is 777.00. This February entry does not reach the 100.00
    // before the 16th, so the register takes the time before March from the balances table alone.
    QVERIFY(f.post("2026-02-27", 5, "0000", "Februarie", {{"5311", 77700}, {"4111", -77700}}));
    QVERIFY(f.post("2026-03-05", 5, "0001", "Incasare client", {{"5311", 1000}, {"4111", -1000}}));
    QVERIFY(f.post("2026-03-16", 4, "0001", "Plata furnizor pentru marfa livrata", {{"401.01", 3000}, {"5311", -3000}}));
    QVERIFY(f.post("2026-03-16", 5, "00000000000003", "Incasare factura 12", {{"5311", 2000}, {"4111", -2000}}));
    QVERIFY(f.post("2026-03-16", 5, "0002", "Incasare factura 11", {{"5311", 3000}, {"4111", -3000}}));
    // Has no 5311 line, so it appears on no register page.
    QVERIFY(f.post("2026-03-16", 8, "NC1", "Nota fara casa", {{"628", 500}, {"401.01", -500}}));
    QVERIFY(f.post("2026-03-20", 5, "0005", "Incasare", {{"5311", 1234567}, {"4111", -1234567}}));
    // Falls in April, so the March month printout leaves it out.
    QVERIFY(f.post("2026-04-01", 5, "0006", "Aprilie", {{"5311", 100}, {"4111", -100}}));
}

void TestPrinting::cashRegisterDay()
{
    // Printing a page advances the counter, so each register slot starts again from 7. The result
    // is not checked.
    f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7"));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("registru_casa.lst"));
    // The date is ignored when the page replaces the file.
    QCOMPARE(printing.printRegistruCasa(path, QStringLiteral("2026-03-20"), false, 99), false);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    QVERIFY(f.matchesGolden(path, QStringLiteral("registru_casa.lst")));

    const QStringList l = PrintingFixture::lines(path);
    // Columns 40–44 of the first head line hold the sheet number.
    QCOMPARE(l.at(0).mid(40, 5), QStringLiteral("7    "));
    QCOMPARE(l.at(1).mid(70), QStringLiteral("2026-03-16 5311"));
    // 90.00 + 10.00 = 100.00, ending at column 63, where the receipt amounts also end.
    QCOMPARE(l.at(6).left(63), QStringLiteral("Sold ziua precedenta") + QString(37, ' ') + QStringLiteral("100.00"));
    // Receipts first in document order, then the payment numbered 3.
    QCOMPARE(l.at(8), QStringLiteral("    1 0000000000 Incasare factura 12") + QString(22, ' ') + QStringLiteral("20.00"));
    QCOMPARE(l.at(9), QStringLiteral("    2 0002       Incasare factura 11") + QString(22, ' ') + QStringLiteral("30.00"));
    // The description is cut to 25 characters. Payments end at column 88, the width of the closing
    // line.
    QCOMPARE(l.at(10), QStringLiteral("    3 0001       Plata furnizor pentru mar") + QString(41, ' ')
                           + QStringLiteral("30.00"));
    // Receipts total 100.00 + 20.00 + 30.00 = 150.00, carrying the previous balance; payments
    // total 30.00.
    QCOMPARE(l.at(12).mid(38), QString(19, ' ') + QStringLiteral("150.00") + QString(20, ' ') + QStringLiteral("30.00"));
    // The closing balance is 150.00 − 30.00 = 120.00.
    QCOMPARE(l.at(13).mid(38).trimmed(), QStringLiteral("120.00"));
    QCOMPARE(l.at(13).size(), 88);
    // One page took sheet 7 and left the counter at 8.
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), 8);
}

void TestPrinting::cashRegisterDayWithoutMovement()
{
    f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7"));
    // 5311 has no movement on the 17th. The working date is restored right after printing, before
    // any check can return early.
    f.setWorkingDate(QStringLiteral("2026-03-17"));
    const QString path = PrintingFixture::report(QStringLiteral("registru_gol.lst"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older page\n");
    }
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    QCOMPARE(printing.printRegistruCasa(path, QString(), false, 0), false);
    f.setWorkingDate(QStringLiteral("2026-03-16"));
    QVERIFY(boxes.isEmpty());
    // The older page is emptied rather than kept, no box appears and no sheet is taken.
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), 7);
}

void TestPrinting::cashRegisterMonth()
{
    f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7"));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("registru_casa_lunar.lst"));
    QCOMPARE(printing.printRegistruCasaLuna(path), false);
    QVERIFY(boxes.isEmpty());
    QVERIFY(f.matchesGolden(path, QStringLiteral("registru_casa_lunar.lst")));
    QStringList heads;
    QStringList days;
    const QStringList l = PrintingFixture::lines(path);
    for (int i = 0; i < l.size(); ++i)
        if (l.at(i).startsWith(QStringLiteral("Firma Test SRL"))) {
            heads << l.at(i).mid(40, 5).trimmed();
            days << l.at(i + 1).mid(70, 10);
        }
    // One page per day with cash movement, on 5, 16 and 20 March, takes sheets 7, 8 and 9 and
    // leaves the counter at 10.
    QCOMPARE(heads, QStringList({"7", "8", "9"}));
    QCOMPARE(days, QStringList({"2026-03-05", "2026-03-16", "2026-03-20"}));
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), 10);

    // A month without movement leaves an emptied file.
    f.setWorkingDate(QStringLiteral("2026-05-10"));
    QCOMPARE(printing.printRegistruCasaLuna(path), false);
    f.setWorkingDate(QStringLiteral("2026-03-16"));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), 10);
}

// Two users print the cash register at the same moment, each on a session of
// its own: each page takes a sheet of its own, the sheets follow one another
// with none left out and the counter ends past them. Many rounds, as the two
// meet at different points.
void TestPrinting::cashRegisterSheetsOfTwoUsersAtOnce_data()
{
    QTest::addColumn<QStringList>("printouts"); // "day" or "month", one per user
    QTest::newRow("two day pages") << QStringList{"day", "day"};
    QTest::newRow("the month and a day page") << QStringList{"month", "day"};
}

void TestPrinting::cashRegisterSheetsOfTwoUsersAtOnce()
{
    QFETCH(QStringList, printouts);
    // The other sessions read the balances from a table of the company; this
    // session keeps reading its temporary one of the same name.
    const QString name = QGestPrelucrari::workTableName(f.user + QStringLiteral("_solduri_actuale"));
    const QString table = QStringLiteral("`%1`.%2").arg(f.database, QuorlixDb::quoteIdentifier(name));
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("printing_admin"));
    QString error;
    QVERIFY2(QuorlixTest::execAll(admin,
                                  {QStringLiteral("CREATE TABLE %1 (value_account VARCHAR(20), sold_initial_debit "
                                                  "DECIMAL(15,2), rulaj_cumulat_debit DECIMAL(15,2), sold_initial_credit "
                                                  "DECIMAL(15,2), rulaj_cumulat_credit DECIMAL(15,2))")
                                       .arg(table),
                                   QStringLiteral("INSERT INTO %1 VALUES ('5311', 80, 40, 0, 30)").arg(table)},
                                  &error),
             qPrintable(error));
    // The guard drops the table on every exit, a failed QVERIFY included. It opens the admin
    // connection again by name.
    const auto dropTable = qScopeGuard([&] {
        QuorlixTest::execAll(QuorlixTest::connect(QStringLiteral("printing_admin")),
                             {QStringLiteral("DROP TABLE IF EXISTS %1").arg(table)});
    });
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7")));
    QuorlixMessageRecorder boxes;
    const QString database = f.database;
    const QString user = f.user;
    // Each thread opens its own connection with the test user's credentials, read here on the main
    // thread.
    const QString password = g_password;
    // next is the sheet the lowest page of the coming round must carry; it starts at the counter's
    // 7.
    int next = 7;
    for (int round = 0; round < 25; ++round) {
        // ready acts as a barrier: each thread counts itself in after opening its session, then
        // spins until both have.
        std::atomic<int> ready{0};
        QString paths[2];
        QString errors[2];
        QThread *threads[2];
        for (int n = 0; n < 2; ++n) {
            paths[n] = PrintingFixture::report(QStringLiteral("registru_casa_%1.lst").arg(n));
            QFile::remove(paths[n]);
            // The lambda captures paths, errors, ready and printouts by reference and n by value.
            // All of them outlive the threads, which are waited for before the round ends.
            threads[n] = QThread::create([&, n] {
                const QString connection = QStringLiteral("cash_user_%1").arg(n);
                {
                    // A QSqlDatabase connection is used only in the thread that made it, hence one
                    // connection name per thread.
                    QSqlDatabase db = QuorlixDb::open(connection, database, QuorlixTest::host(), QuorlixTest::port(),
                                                      user, password, &errors[n]);
                    ++ready;
                    // Both sessions open before either prints.
                    while (ready.load() < 2)
                        QThread::yieldCurrentThread();
                    if (db.isOpen()) {
                        QQuorlixPrinting printing(connection);
                        // A true result from either printout is recorded as "not written" and
                        // fails the round at the errors check.
                        if (printouts.at(n) == QLatin1String("month") ? printing.printRegistruCasaLuna(paths[n])
                                                                      : printing.printRegistruCasa(paths[n], QString(),
                                                                                                   false, 0))
                            errors[n] = QStringLiteral("not written");
                    }
                    db.close();
                }
                // removeDatabase comes after the scope that held db ends, so no handle to the
                // connection is still alive.
                QSqlDatabase::removeDatabase(connection);
            });
            threads[n]->start();
        }
        for (QThread *t : threads) {
            // A thread still running after 60 seconds fails the test instead of hanging it.
            QVERIFY(t->wait(60000));
            delete t;
        }
        QVERIFY2(errors[0].isEmpty() && errors[1].isEmpty(), qPrintable(errors[0] + errors[1]));
        // The sheet of every page head, in both files.
        QList<int> sheets;
        for (int n = 0; n < 2; ++n) {
            const QStringList l = PrintingFixture::lines(paths[n]);
            int pages = 0;
            for (int i = 0; i < l.size(); ++i)
                if (l.at(i).startsWith(QStringLiteral("Firma Test SRL"))) {
                    sheets << l.at(i).mid(40, 5).toInt();
                    ++pages;
                }
            // The month gives three pages (5, 16 and 20 March) and the day page gives one, for the
            // 16th.
            QCOMPARE(pages, printouts.at(n) == QLatin1String("month") ? 3 : 1);
        }
        // Sorted sheets must run without gaps from next. A month and a day page starting at 7 must
        // give 7, 8, 9 and 10, and next becomes 11.
        std::sort(sheets.begin(), sheets.end());
        QList<int> expected;
        for (int k = 0; k < sheets.size(); ++k)
            expected << next + k;
        QCOMPARE(sheets, expected);
        next += sheets.size();
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // After all rounds the counter must stand just past the last sheet used, so no sheet was
    // skipped or given twice.
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), next);
}

// Without the balances the preparing formula leaves (it did not run, or left
// a table the register cannot read), no page is written and no sheet taken:
// an older report stays as it was.
void TestPrinting::cashRegisterWithoutWorkTable_data()
{
    QTest::addColumn<bool>("month");
    QTest::addColumn<QString>("change"); // done to the work table before, undone after
    QTest::addColumn<QString>("undo");
    // f.user is known here because initTestCase runs before any data function.
    const QString table = QStringLiteral("`%1_solduri_actuale`").arg(f.user);
    const QString renamed = QStringLiteral("`%1_solduri_x`").arg(f.user);
    const QString rename = QStringLiteral("ALTER TABLE %1 RENAME TO %2");
    QTest::newRow("day, no table") << false << rename.arg(table, renamed) << rename.arg(renamed, table);
    QTest::newRow("month, no table") << true << rename.arg(table, renamed) << rename.arg(renamed, table);
    QTest::newRow("day, a column missing")
        << false << QStringLiteral("ALTER TABLE %1 RENAME COLUMN rulaj_cumulat_credit TO rulaj_x").arg(table)
        << QStringLiteral("ALTER TABLE %1 RENAME COLUMN rulaj_x TO rulaj_cumulat_credit").arg(table);
}

void TestPrinting::cashRegisterWithoutWorkTable()
{
    QFETCH(bool, month);
    QFETCH(QString, change);
    QFETCH(QString, undo);
    f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7"));
    const QString path = PrintingFixture::report(QStringLiteral("registru_fara_solduri.lst"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older page\n");
    }
    QVERIFY(f.exec(change));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const bool failed = month ? printing.printRegistruCasaLuna(path) : printing.printRegistruCasa(path, QString(), false, 0);
    // The change is undone before any check, so a failure here still leaves later slots their
    // table.
    QVERIFY(f.exec(undo));
    QVERIFY(failed);
    QCOMPARE(boxes.titles(), QStringList({"Eroare"}));
    QCOMPARE(boxes.last().text, QStringLiteral("Nu pot citi tabela de lucru %1_solduri_actuale, pe care o pregateste "
                                               "prelucrarea listarii. Listarea nu a fost scrisa.")
                                    .arg(f.user));
    QCOMPARE(PrintingFixture::read(path), QStringLiteral("an older page\n"));
    // No page was written, so no sheet was taken.
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), 7);
}

// Account 462 over March: opening 1000.00 debit and 400.00 credit, a credit
// of 700.00 on the first day, a debit making 1,234,567.89 D and a credit
// that evens both sides on the last day; movements outside are left out.
void TestPrinting::accountStatement()
{
    // Account 462 over March is what the title line and the rows below must show.
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET cont_fisa='462', fisa_cont_dela='2026-03-01', "
                                  "fisa_cont_panala='2026-03-31'")));
    // Opening debit is 600 + 400 = 1,000.00 and opening credit is 0 + 400 = 400.00, so the opening
    // balance is 600.00 D.
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_config SET fisa_cont_sold_initial_debit=600, fisa_cont_rulaj_debit=400, "
                                  "fisa_cont_sold_initial_credit=0, fisa_cont_rulaj_credit=400")));
    // Dated before the period, so it must not show as a row.
    QVERIFY(f.post("2026-02-28", 8, "X0", "Inainte", {{"462", 5000}, {"628", -5000}}));
    QVERIFY(f.post("2026-03-01", 8, "NC-2026-000000000000000001", "Plata creditor divers pentru servicii de curatenie",
                   {{"628", 70000}, {"462", -70000}}));
    // A debit of 1,234,667.89 turns 100.00 C into 1,234,567.89 D.
    QVERIFY(f.post("2026-03-31", 8, "NC9", "Regularizare", {{"462", 123466789}, {"628", -123466789}}));
    // A credit of 1,234,567.89 brings the balance to 0.00.
    QVERIFY(f.post("2026-03-31", 8, "NC10", "Compensare", {{"628", 123456789}, {"462", -123456789}}));
    QVERIFY(f.post("2026-04-01", 8, "X1", "Dupa", {{"462", 5000}, {"628", -5000}}));

    QuorlixMessageRecorder boxes;
    const QString wide = PrintingFixture::report(QStringLiteral("fisa_cont.lst"));
    const QString narrow = PrintingFixture::report(QStringLiteral("fisa_cont_ingusta.lst"));
    {
        QQuorlixPrinting printing;
        QCOMPARE(printing.printFisaCont(wide), false);
    }
    {
        QQuorlixPrinting printing;
        QCOMPARE(printing.printFisaContNarrow(narrow), false);
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    QVERIFY(f.matchesGolden(wide, QStringLiteral("fisa_cont.lst")));
    QVERIFY(f.matchesGolden(narrow, QStringLiteral("fisa_cont_ingusta.lst")));

    const QStringList w = PrintingFixture::lines(wide);
    QCOMPARE(w.at(1), QStringLiteral("  FISA CONTULUI 462 de la:2026-03-01 pana la:2026-03-31"));
    // Debit total ending under "Debit", credit total under "Credit", balance.
    QCOMPARE(w.at(6).mid(74), QStringLiteral("1,000.00").rightJustified(16) + ' ' + QStringLiteral("400.00").rightJustified(17)
                                  + QStringLiteral("600.00").rightJustified(20) + QStringLiteral(" D"));
    QCOMPARE(w.size(), 13);
    // Date, the description cut to 40 characters, then the number cut to 21 characters, each
    // followed by a blank, fill columns 0–73.
    QCOMPARE(w.at(8).left(74), QStringLiteral("2026-03-01 Plata creditor divers pentru servicii de NC-2026-0000000000000 "));
    // The credit ends at column 108 and the balance at 130, which is the width of every row.
    QCOMPARE(w.at(8).mid(74), QString(28, ' ') + QStringLiteral("700.00") + QString(14, ' ') + QStringLiteral("100.00 C"));
    QCOMPARE(w.at(9).mid(74), QString(4, ' ') + QStringLiteral("1,234,667.89") + QString(18, ' ') + QString(8, ' ')
                                  + QStringLiteral("1,234,567.89 D"));
    QCOMPARE(w.at(10).right(22), QStringLiteral("                0.00 C"));
    for (int i = 8; i <= 10; ++i)
        QCOMPARE(w.at(i).size(), 130);
    // The totals cover only the period's movements: debits are 1,234,667.89 and credits are 700.00
    // + 1,234,567.89 = 1,235,267.89. The opening is not included.
    QCOMPARE(w.at(12), QString(69, ' ') + QStringLiteral("Total    1,234,667.89      1,235,267.89"));

    const QStringList n = PrintingFixture::lines(narrow);
    QCOMPARE(n.at(6), QStringLiteral(" Sold initial") + QString(41, ' ') + QStringLiteral("1,000.00") + QString(9, ' ')
                          + QString(10, ' ') + QStringLiteral("400.00"));
    // A credit and the balance after it keep a blank between them.
    QCOMPARE(n.at(8).mid(53), QString(27, ' ') + QStringLiteral("700.00 100.00") + QString(14, ' ')
                                  + QStringLiteral(" C"));
    QCOMPARE(n.at(10).mid(53), QString(21, ' ') + QStringLiteral("1,234,567.89 0.00") + QString(16, ' ')
                                   + QStringLiteral(" C"));
    // From column 87 the balance stands left-aligned and padded, so its D or C still ends the
    // line.
    QCOMPARE(n.at(9).mid(87), QStringLiteral("1,234,567.89         D"));
    QCOMPARE(n.at(10).mid(87), QStringLiteral("0.00                 C"));
    QCOMPARE(n.size(), 12);
}

// A row's balance is formatted here, the server never asked once a row; one
// beyond the exact range (beyond what a double holds, here) is written plain
// and still ends its line.
void TestPrinting::narrowStatementBalanceNotFormatted()
{
    // DOUBLE columns let the opening take values that DECIMAL(15,2) cannot hold.
    QVERIFY(f.exec(QStringLiteral("ALTER TABLE quorlix_config MODIFY fisa_cont_sold_initial_debit DOUBLE NOT NULL, "
                                  "MODIFY fisa_cont_sold_initial_credit DOUBLE NOT NULL")));
    // From openings of 1.7e308 and −1.7e308 the balance overflows a double and prints as "inf".
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_config SET fisa_cont_sold_initial_debit=1.7e308, fisa_cont_rulaj_debit=0, "
                                  "fisa_cont_sold_initial_credit=-1.7e308, fisa_cont_rulaj_credit=0")));
    QuorlixMessageRecorder boxes;
    const QString narrow = PrintingFixture::report(QStringLiteral("fisa_cont_fara_format.lst"));
    {
        QQuorlixPrinting printing;
        QCOMPARE(printing.printFisaContNarrow(narrow), false);
    }
    // The columns are put back without checking the result, before the checks, so later slots find
    // DECIMAL(15,2) again.
    f.exec(QStringLiteral("UPDATE quorlix_config SET fisa_cont_sold_initial_debit=0, fisa_cont_sold_initial_credit=0"));
    f.exec(QStringLiteral("ALTER TABLE quorlix_config MODIFY fisa_cont_sold_initial_debit DECIMAL(15,2) NOT NULL DEFAULT 0, "
                          "MODIFY fisa_cont_sold_initial_credit DECIMAL(15,2) NOT NULL DEFAULT 0"));
    QCOMPARE(boxes.titles(), QStringList());
    const QStringList n = PrintingFixture::lines(narrow);
    QCOMPARE(n.size(), 12);
    for (int i = 8; i <= 10; ++i) {
        QVERIFY2(n.at(i).startsWith(QStringLiteral("2026-03-")), qPrintable(n.at(i)));
        // Even with an "inf" balance every row still starts with its date and ends with " D".
        QVERIFY2(n.at(i).mid(87).startsWith(QStringLiteral("inf")) && n.at(i).endsWith(QStringLiteral(" D")),
                 qPrintable(n.at(i)));
    }
    // The closing rule is 109 dashes, the narrow statement's width.
    QCOMPARE(n.at(11), QString(109, '-'));
}

void TestPrinting::managementBalanceOfEmptyTable()
{
    // This removes every row, so the balance shows only its fixed labels. A working date of 31
    // January puts "2026 Ianuarie" in the head.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM quorlix_cont_gest")));
    f.setWorkingDate(QStringLiteral("2026-01-31"));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("balanta_gestiune.html"));
    QCOMPARE(printing.printBalantaGestiune(path), false);
    f.setWorkingDate(QStringLiteral("2026-03-16"));
    QVERIFY(boxes.isEmpty());
    QVERIFY(f.matchesGolden(path, QStringLiteral("balanta_gestiune_goala.html")));
    const QString text = PrintingFixture::read(path);
    QVERIFY(text.contains(QString(59, ' ') + QStringLiteral("2026 Ianuarie\n")));
    // An empty total leaves its 30-character amount field blank rather than writing 0.00.
    QVERIFY(text.contains(QStringLiteral(" Total venituri activitatea de baza:          ") + QString(30, ' ') + '\n'));
    // Exactly three lines end in a 0.00 right-justified to the same column.
    QCOMPARE(text.count(QString(26, ' ') + QStringLiteral("0.00\n")), 3);
    QVERIFY(text.contains(QStringLiteral(" PROFIT GENERAL BRUT:                         ") + QString(26, ' ')
                          + QStringLiteral("0.00\n")));
    QVERIFY(text.endsWith(QStringLiteral("</pre></td></tr></tfoot></table>\n")));
}

// A company line wider than the page wraps on it; the balance's own lines
// keep their columns, the amounts on the page.
void TestPrinting::managementBalanceFitsThePage()
{
    const QString company = QStringLiteral("Societatea Comerciala de Productie Distributie Import Export si Servicii "
                                           "Generale pentru Constructii Instalatii si Transport Rutier de Marfuri "
                                           "Vasilescu Popescu si Asociatii SRL");
    // The name must be at least 160 characters, so it cannot fit one line of the page.
    QVERIFY(company.size() >= 160);
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma=?"), {company}));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_cont_gest (value_account, name_account, suma, cont_gest) "
                                  "VALUES ('704', 'Venituri din lucrari executate si servicii prestate', 1234567.89, 1)")));
    QuorlixMessageRecorder boxes;
    const QString path = PrintingFixture::report(QStringLiteral("balanta_lata.html"));
    {
        QQuorlixPrinting printing;
        QCOMPARE(printing.printBalantaGestiune(path), false);
    }
    // Name and row are restored right after printing, before the checks.
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma='Firma Test SRL'")));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM quorlix_cont_gest WHERE value_account='704'")));
    QVERIFY(boxes.isEmpty());

    QSizeF page;
    int pages = 0;
    const QList<PdfWord> words = pdfWords(path, &page, &pages);
    QVERIFY2(!words.isEmpty(), "no PDF, or pdftotext (poppler-utils) gave no words");
    // Wider than high means the balance is laid out on a portrait page.
    QVERIFY(page.width() < page.height()); // its portrait page
    const QString off = wordOffThePage(words, page);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QStringList shown;
    for (const PdfWord &w : words)
        shown << w.text;
    // Joining the words with blanks rebuilds the name even when it wraps across lines.
    QVERIFY2(shown.join(QLatin1Char(' ')).contains(company), qPrintable(shown.join(QLatin1Char(' '))));
    QVERIFY(shown.contains(QStringLiteral("1,234,567.89")));
    QVERIFY(shown.contains(QStringLiteral("BRUT:")));
}

void TestPrinting::timesheet()
{
    QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal) VALUES "
                                  "(1, 'Ionescu', 'Maria'), (2, 'Pop', 'Ana'), (3, 'Nealeasa', 'Ioana')")));
    // Person 3's row is not in the list printed below, so "Nealeasa" must not appear.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, pontaj_01, pontaj_02, pontaj_10, "
                                  "pontaj_11, pontaj_30, pontaj_31) VALUES (11, 1, '8', 'CO', '8', '4', '8', '6'), "
                                  "(12, 2, 'BO', NULL, '', '2', NULL, '8'), (13, 3, '8', '8', '8', '8', '8', '8')")));
    // A working date in January: the timesheet of December of the year before.
    f.setWorkingDate(QStringLiteral("2026-01-10"));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("pontaj.html"));
    QCOMPARE(printing.printPontaj(path, QStringLiteral("(11,12)")), false);
    f.setWorkingDate(QStringLiteral("2026-03-16"));
    QVERIFY(boxes.isEmpty());
    QVERIFY(f.matchesGolden(path, QStringLiteral("pontaj.html")));
    const QString text = PrintingFixture::read(path);
    QVERIFY(text.contains(QStringLiteral("luna Decembrie 2025</p>\n")));
    // The 31 days share what the name and the total leave of the width.
    QVERIFY(text.contains(QStringLiteral("<td align='center' width='2.387%'><b>&nbsp;9</b></td>\n"
                                         "<td align='center' width='2.387%'><b>10</b></td>\n")));
    QVERIFY(text.contains(QStringLiteral("<td align='center' width='2.387%'><b>31</b></td>\n</tr></thead>")));
    // 8 + 8 + 4 + 8 + 6 = 34: "CO" is not counted.
    QVERIFY(text.contains(QStringLiteral("<td align='left'>Ionescu Maria</td>\n<td align='center'>34</td>\n")));
    // "BO", NULL and "" add nothing, so 2 + 8 = 10.
    QVERIFY(text.contains(QStringLiteral("<td align='left'>Pop Ana</td>\n<td align='center'>10</td>\n")));
    QVERIFY(!text.contains(QStringLiteral("Nealeasa")));
    // Cells of days 1 to 10 carry the blank, from 11 on not.
    QVERIFY(text.contains(QStringLiteral("<td align='center'>&nbsp;8</td> \n<td align='center'>4</td> \n")));
    QVERIFY(text.contains(QStringLiteral("<td align='center'>Popescu Ion<br>Administrator</td>")));
}

void TestPrinting::timesheetRefusesOtherText()
{
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("pontaj_refuzat.html"));
    // Anything beyond a bracketed list of ids is refused: an Eroare box quotes the text, yet the
    // method returns false.
    QCOMPARE(printing.printPontaj(path, QStringLiteral("(11) OR 1=1")), false);
    QCOMPARE(boxes.titles(), QStringList({"Eroare"}));
    QVERIFY(boxes.last().text.contains(QStringLiteral("(11) OR 1=1")));
    const QString text = PrintingFixture::read(path);
    QVERIFY(!text.contains(QStringLiteral("<td align='left'>")));
    // The file is still written, with an empty table body and the closing html.
    QVERIFY(text.contains(QStringLiteral("</tr></thead><tbody>\n</tbody></table>")));
    QVERIFY(text.endsWith(QStringLiteral("</html>\n")));
}


// The timesheet on an A4 page as the viewer saves it: every day column
// whole, every word inside the page, long names wrapped in their cell, and
// no page left empty.
void TestPrinting::timesheetFitsThePage_data()
{
    QTest::addColumn<QString>("workingDate");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("days");
    // A working date of 16 March gives February's 28 days; 10 February gives January's 31, the
    // month before the working date as in timesheet.
    QTest::newRow("February, names of 21 to 38 characters")
        << "2026-03-16"
        << QStringList{"Ionescu|Maria Alexandra", "Constantinescu-Voda|Ana Maria Elena Ilinca", "Pop|Ana Ioana Cristina"}
        << 28;
    QTest::newRow("31 days, a name of 73 characters")
        << "2026-02-10"
        << QStringList{"Constantinescu-Dobrogeanu Vasilescu|Maria Magdalena Alexandra Ecaterina", "Pop|Ana"} << 31;
    const QString family = QStringLiteral("Constantinescu Dobrogeanu Vasilescu Popescu Ionescu Georgescu Marinescu Anton");
    const QString given = QStringLiteral("Maria Magdalena Alexandra Ecaterina Ilinca Smaranda Cristina Teodora Ana Ioana");
    QTest::newRow("31 days, names of 170 characters")
        << "2026-02-10"
        << QStringList{family + QStringLiteral(" Unu|") + given + QStringLiteral(" Elena Ruxandra Flavia"),
                       family + QStringLiteral(" Doi|") + given + QStringLiteral(" Elena Ruxandra Flavia")}
        << 31;
}

void TestPrinting::timesheetFitsThePage()
{
    QFETCH(QString, workingDate);
    QFETCH(QStringList, names);
    QFETCH(int, days);
    // Rows of earlier data rows are removed first, so the same ids can be inserted again.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM salar_salarii WHERE id_salar>=40")));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM salar_personal WHERE id_personal>=30")));
    QStringList ids;
    for (int i = 0; i < names.size(); ++i) {
        const QStringList parts = names.at(i).split(QLatin1Char('|'));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal) "
                                      "VALUES (?, ?, ?)"),
                       {30 + i, parts.at(0), parts.at(1)}));
        QString columns = QStringLiteral("id_salar, id_personal");
        QString values = QStringLiteral("%1, %2").arg(40 + i).arg(30 + i);
        for (int d = 1; d <= 31; ++d) {
            columns += QStringLiteral(", pontaj_%1").arg(d, 2, 10, QLatin1Char('0'));
            // Each day holds '8', and every seventh day holds 'CO'.
            values += d % 7 == 0 ? QStringLiteral(", 'CO'") : QStringLiteral(", '8'");
        }
        QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_salarii (%1) VALUES (%2)").arg(columns, values)));
        ids << QString::number(40 + i);
    }
    f.setWorkingDate(workingDate);
    QuorlixMessageRecorder boxes;
    const QString path = PrintingFixture::report(QStringLiteral("pontaj_pagina.html"));
    {
        QQuorlixPrinting printing;
        // The ids are written as "(40,41)" or the like, the only form printPontaj accepts.
        QCOMPARE(printing.printPontaj(path, QLatin1Char('(') + ids.join(QLatin1Char(',')) + QLatin1Char(')')), false);
    }
    f.setWorkingDate(QStringLiteral("2026-03-16"));
    QVERIFY(boxes.isEmpty());

    QSizeF page;
    int pages = 0;
    const QList<PdfWord> words = pdfWords(path, &page, &pages);
    QVERIFY2(!words.isEmpty(), "no PDF, or pdftotext (poppler-utils) gave no words");
    QCOMPARE(pages, 1);
    // Landscape A4 is about 842 points wide.
    QVERIFY(page.width() > page.height()); // landscape A4
    QVERIFY(qAbs(page.width() - 842) < 2);
    const QString off = wordOffThePage(words, page);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QSet<QString> shown;
    for (const PdfWord &w : words)
        shown.insert(w.text);
    for (int d = 1; d <= days; ++d)
        QVERIFY2(shown.contains(QString::number(d)), qPrintable(QStringLiteral("day %1 missing").arg(d)));
    // One day more than the month must not appear; for February that means no 29.
    QVERIFY(!shown.contains(QString::number(days + 1)));
    // Every word of every name, wrapped or not.
    for (const QString &name : std::as_const(names))
        for (const QString &word : QString(name).replace(QLatin1Char('|'), QLatin1Char(' ')).split(QLatin1Char(' ')))
            QVERIFY2(shown.contains(word), qPrintable(word));
}

// Names holding "&", quotes and "<...>" in the HTML printouts: written as
// HTML text, so a browser shows them as typed.
void TestPrinting::htmlPrintoutsShowNamesAsTyped()
{
    // "<!--" would open an HTML comment if it were written raw.
    const QString company = QStringLiteral("Popescu & Fiul <Grup> \"Unu\" SRL <!--");
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma=?, nume_administrator='Pop <Ion>'"), {company}));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM salar_personal WHERE id_personal=50")));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal) "
                                  "VALUES (50, 'Beta <!-- Ana', '& \"Ioana\"')")));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, pontaj_01) VALUES (50, 50, '<8>')")));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_cont_gest (value_account, name_account, suma, cont_gest) "
                                  "VALUES ('701', 'Venituri <din> & \"vanzari\"', 10, 1)")));
    const QString escapedCompany = QStringLiteral("Popescu &amp; Fiul &lt;Grup&gt; &quot;Unu&quot; SRL &lt;!--");
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString balance = PrintingFixture::report(QStringLiteral("balanta_nume.html"));
    const QString timesheet = PrintingFixture::report(QStringLiteral("pontaj_nume.html"));
    const QString count = PrintingFixture::report(QStringLiteral("monetar_nume.html"));
    QCOMPARE(printing.printBalantaGestiune(balance), false);
    QCOMPARE(printing.printPontaj(timesheet, QStringLiteral("(50)")), false);
    QCOMPARE(printing.printMonetar(count), false);
    // Names are restored right after printing, before the checks.
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma='Firma Test SRL', nume_administrator='Popescu'")));
    QVERIFY(f.exec(QStringLiteral("DELETE FROM quorlix_cont_gest WHERE value_account='701'")));
    QVERIFY(boxes.isEmpty());
    for (const QString &path : {balance, timesheet, count}) {
        const QString text = PrintingFixture::read(path);
        QVERIFY2(text.contains(escapedCompany), qPrintable(path));
        QVERIFY2(!text.contains(QStringLiteral("<!--")) && !text.contains(QStringLiteral("<Grup>")), qPrintable(path));
    }
    // Cut to its 40 characters first, then escaped.
    QVERIFY(PrintingFixture::read(balance).contains(
        QStringLiteral("             - Venituri &lt;din&gt; &amp; &quot;vanzari&quot;") + QString(13, QLatin1Char(' '))));
    const QString sheet = PrintingFixture::read(timesheet);
    QVERIFY(sheet.contains(QStringLiteral("<td align='left'>Beta &lt;!-- Ana &amp; &quot;Ioana&quot;</td>")));
    // Day 1's cell keeps its leading &nbsp; before the escaped "<8>".
    QVERIFY(sheet.contains(QStringLiteral("&nbsp;&lt;8&gt;</td>")));
    QVERIFY(sheet.contains(QStringLiteral("<td align='center'>Pop &lt;Ion&gt; Ion<br>Administrator</td>")));
}

void TestPrinting::cashCount()
{
    // The stored value of a line is not what the total adds up.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO monetar (tip_moneda, cantitate, valoare) VALUES (100, 12, 999), "
                                  "(0.5, 3, 1.50), (50, 0, 0), (5, 1, 5)")));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("monetar.html"));
    QCOMPARE(printing.printMonetar(path), false);
    QVERIFY(boxes.isEmpty());
    QVERIFY(f.matchesGolden(path, QStringLiteral("monetar.html")));
    const QString text = PrintingFixture::read(path);
    // Four rows are stored, but only three line rows are written.
    QCOMPARE(text.count(QStringLiteral(" <tr><td align='right'>")), 3);
    QVERIFY(text.contains(QStringLiteral("<td align='right'>999.00</td>")));
    QVERIFY(text.contains(QStringLiteral("Total valoare</td><td align='right'><b>1,206.50</b></td>")));
}

void TestPrinting::centraliser_data()
{
    QTest::addColumn<bool>("archive");
    QTest::addColumn<int>("centraliser");
    QTest::addColumn<QString>("golden");
    QTest::newRow("credit columns only") << false << 6 << QStringLiteral("centr_credit.lst");
    QTest::newRow("debit and credit columns") << false << 8 << QStringLiteral("centr_note.lst");
    QTest::newRow("archive") << true << 8 << QStringLiteral("centr_arhiva.lst");
}

// Every cell of a column adds up to the column's total, which stands on the
// first totals line for even positions and on the second for odd ones,
// ending under its own column.
static void checkColumnTotals(const QStringList &l)
{
    const QString accounts = l.at(6);
    const int bar = int(accounts.indexOf('|'));
    QList<int> ends;
    // With code 6's header of 43 blanks, '|' at 43 and two credit accounts, there are no debit
    // ends, and the credit ends are 56 and 68.
    for (int end = 43 + 12; end <= bar; end += 12)
        ends << end;
    for (int end = bar + 1 + 12; end <= accounts.size(); end += 12)
        ends << end;
    const QString first = l.at(l.size() - 2);
    const QString second = l.at(l.size() - 1);
    for (int k = 0; k < ends.size(); ++k) {
        double sum = 0;
        for (int i = 8; i < l.size() - 3; ++i)
            sum += l.at(i).mid(ends.at(k) - 12, 12).toDouble();
        const QString &totals = k % 2 == 0 ? first : second;
        // Each total is right-justified in 24 characters ending at its column. In centraliser 6,
        // 4111's 20.00 ends at 56 on the first line and 5121.01's 15.00 at 68 on the second.
        QCOMPARE(totals.mid(ends.at(k) - 24, 24).trimmed(), QString::number(sum, 'f', 2));
        QVERIFY(totals.size() >= ends.at(k));
    }
    QVERIFY(first.startsWith(QStringLiteral("Total") + QString(26, ' ')));
    QVERIFY(second.startsWith(QString(43, ' ')));
}

void TestPrinting::centraliser()
{
    QFETCH(bool, archive);
    QFETCH(int, centraliser);
    QFETCH(QString, golden);
    if (centraliser == 6) {
        // Code 6 entries carry only credit lines.
        QVERIFY(f.post("2026-03-18", 6, "PB1", "Comision bancar", {{"5121.01", -1500}}));
        QVERIFY(f.post("2026-03-19", 6, "PB2", "Retur", {{"4111", -2000}}));
    } else if (!archive) {
        // Two lines of one row on one account, a line on no account of the
        // chart and one on neither side.
        const int id = f.post("2026-03-18", 8, "NC20", "Servicii de paza si curatenie",
                              {{"628", 10000}, {"628", 2550}, {"4426.02", 2636}, {"401.01", -15186}});
        QVERIFY(id);
        // Neither the line on account 99999 nor the line with debit_credit 2 may change the cells
        // checked below.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma) "
                                      "VALUES (?, 99999, 0, 5), (?, 1, 2, 7)"), {id, id}));
    } else {
        // The archive flag is set only here; the archived printout lists AR1 alone, with one debit
        // and one credit column.
        QVERIFY(f.post("2026-03-02", 8, "AR1", "Arhivat", {{"6022", 4200}, {"401.01", -4200}}, true));
    }
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("centr%1.lst").arg(centraliser));
    QCOMPARE(printing.printCentralizator(archive, path, centraliser), false);
    QVERIFY(boxes.isEmpty());
    QVERIFY(f.matchesGolden(path, golden));
    const QStringList l = PrintingFixture::lines(path);
    QCOMPARE(l.at(0), QStringLiteral("Firma Test SRL              Martie 2026"));
    checkColumnTotals(l);
    if (centraliser == 6) {
        // No debit column: the titles' bar stands at 55, the rows' at 44.
        QCOMPARE(l.at(3).indexOf('|'), 54);
        QCOMPARE(l.at(4).indexOf('|'), 54);
        QCOMPARE(l.at(6), QString(43, ' ') + QStringLiteral("|        4111     5121.01"));
        QCOMPARE(l.at(8), QStringLiteral("2026-03-18 Comision bancar      PB1        |        0.00       15.00"));
        // 4111's total sits on the first totals line; the 20 blanks bring it to column 56.
        QCOMPARE(l.at(11), QStringLiteral("Total") + QString(26, ' ') + QString(1 + 19, ' ') + QStringLiteral("20.00"));
        QCOMPARE(l.at(12), QString(43 + 1 + 19, ' ') + QStringLiteral("15.00"));
    } else if (!archive) {
        const QStringList rows = l.filter(QStringLiteral("2026-03-18 Servicii de paza si  NC20       "));
        QCOMPARE(rows.size(), 1);
        const QString row = rows.first();
        const QString accounts = l.at(6);
        auto cell = [&](const QString &account, bool credit) {
            const int bar = int(accounts.indexOf('|'));
            // A debit account is searched left of the bar and a credit account right of it, each
            // right-justified in 12 as in the header.
            const int at = int(credit ? accounts.indexOf(account.rightJustified(12), bar)
                                      : accounts.left(bar).indexOf(account.rightJustified(12)));
            // A missing column yields "<no column>", so the failure shows which account had none.
            return at < 0 ? QStringLiteral("<no column>") : row.mid(at, 12).trimmed();
        };
        QCOMPARE(cell(QStringLiteral("628"), false), QStringLiteral("125.50"));
        QCOMPARE(cell(QStringLiteral("4426.02"), false), QStringLiteral("26.36"));
        QCOMPARE(cell(QStringLiteral("401.01"), true), QStringLiteral("151.86"));
    } else {
        QCOMPARE(l.at(6), QString(43, ' ') + QStringLiteral("        6022|      401.01"));
        QCOMPARE(l.size(), 12);
    }
}

// Amounts of twelve characters (a hundred million and up) stand after a
// blank like every other: never glued to the column before them.
void TestPrinting::centraliserAmountsKeepTheirBlank()
{
    // In hundredths: 123,456,789.01 on each debit line and their sum, 246,913,578.02, on the
    // credit.
    QVERIFY(f.post("2026-03-21", 7, "MARE1", "Suma mare",
                   {{"5311", 12345678901}, {"5121.01", 12345678901}, {"4111", -24691357802}}));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("centr7.lst"));
    QCOMPARE(printing.printCentralizator(false, path, 7), false);
    QVERIFY(boxes.isEmpty());
    const QStringList l = PrintingFixture::lines(path);
    const QStringList rows = l.filter(QStringLiteral("MARE1"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().mid(43), QStringLiteral(" 123456789.01 123456789.01| 246913578.02"));
    // No amount runs into another anywhere, totals included.
    static const QRegularExpression glued(QStringLiteral("\\.\\d\\d\\d"));
    for (const QString &line : l)
        QVERIFY2(!glued.match(line).hasMatch(), qPrintable(line));
    // The first totals line carries the even positions and ends with the credit total; the second
    // carries the odd position.
    QVERIFY(l.at(l.size() - 2).trimmed().endsWith(QStringLiteral(" 246913578.02")));
    QCOMPARE(l.at(l.size() - 1).trimmed(), QStringLiteral("123456789.01"));
}

void TestPrinting::unwritableFile()
{
    f.exec(QStringLiteral("UPDATE quorlix_detalii SET numar_fila_casa=7"));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = QStringLiteral("/nonexistent-folder/registru.lst");
    // A file in a folder that does not exist cannot be opened, so the method returns true and
    // names the path in its box.
    QCOMPARE(printing.printRegistruCasa(path, QString(), false, 0), true);
    QCOMPARE(boxes.titles(), QStringList({"Eroare"}));
    QCOMPARE(boxes.last().text, QStringLiteral("Nu pot scrie fisierul pentru listare ") + path);
    // Nothing ran: the sheet counter stands where it was.
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), 7);
    // QuorlixPrintouts::run returns true when it wrote the report, the opposite of the print
    // methods.
    QVERIFY(!QuorlixPrintouts::run(QuorlixPrintouts::Engine::Accounting, QStringLiteral("**01"), path, QString()));
}

void TestPrinting::droppedTable()
{
    QVERIFY(f.exec(QStringLiteral("RENAME TABLE salar_personal TO salar_personal_x")));
    QuorlixMessageRecorder boxes;
    QQuorlixPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("pontaj_fara_tabel.html"));
    // Despite the Eroare box the method returns false, having written what it could.
    QCOMPARE(printing.printPontaj(path, QStringLiteral("(11,12)")), false);
    QVERIFY(f.exec(QStringLiteral("RENAME TABLE salar_personal_x TO salar_personal")));
    QCOMPARE(boxes.titles(), QStringList({"Eroare"}));
    QVERIFY(boxes.last().text.contains(QStringLiteral("salar_personal")));
    const QString text = PrintingFixture::read(path);
    // Without the staff table the signature and closing tags are still written.
    QVERIFY(text.contains(QStringLiteral("Popescu Ion<br>Administrator")));
    QVERIFY(text.endsWith(QStringLiteral("</body>\n</html>\n")));
}

// The codes each engine knows, and what they write.
void TestPrinting::dispatchTable()
{
    using QuorlixPrintouts::Engine;
    QuorlixMessageRecorder boxes;
    const QString path = PrintingFixture::report(QStringLiteral("cod.lst"));
    struct Case {
        Engine engine;
        const char *code;
        const char *begins;
    };
    // The account statement codes rely on cont_fisa 462 left by accountStatement.
    const Case cases[] = {
        {Engine::Accounting, "**01", "<html><head><style>pre { white-space: pre-wrap; overflow-wrap: anywhere; }</style>"
                                     "</head><body><table border=0>"},
        {Engine::Accounting, "**02", "Firma Test SRL\n  FISA CONTULUI 462"},
        {Engine::Payroll, "**02", "Firma Test SRL\n  FISA CONTULUI 462"},
        {Engine::Accounting, "**05", "Firma Test SRL\n  FISA CONTULUI 462"},
        {Engine::Payroll, "**01", "<html>\n<meta http-equiv="},
        {Engine::Stock, "**01", "Firma Test SRL\n"},
        {Engine::Stock, "**02", "Firma Test SRL\n"},
    };
    // The partner statements read the work table their formula leaves.
    QVERIFY(f.exec(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS `%1_temp_situatie` (date_operation DATE, "
                                  "doc_aux_number VARCHAR(50), doc_number VARCHAR(50), "
                                  "total_valoare_debit DECIMAL(15,2), total_valoare_credit DECIMAL(15,2))")
                       .arg(f.user)));
    for (const Case &c : cases) {
        QFile::remove(path);
        // A false result from run fails the test and names the code.
        QVERIFY2(QuorlixPrintouts::run(c.engine, QString::fromLatin1(c.code), path, QStringLiteral("(11)")), c.code);
        QVERIFY2(PrintingFixture::read(path).startsWith(QString::fromLatin1(c.begins)), c.code);
    }
    // The file left after the loop is the one from Stock **02, the last case.
    QVERIFY(PrintingFixture::read(path).contains(QStringLiteral("Incasari       Valoare factura")));
    // Only the exact codes, and the stock engine knows two of them.
    for (const char *line : {"**03", "**04", "**05", "**06", "**1", "*01", "**01 ", "**01\n"}) {
        QFile::remove(path);
        QVERIFY(!QuorlixPrintouts::run(Engine::Stock, QString::fromLatin1(line), path, QString()));
        // An unknown code returns false and leaves no file behind.
        QVERIFY(!QFile::exists(path));
    }
    QVERIFY(!QuorlixPrintouts::isCode(Engine::Accounting, QStringLiteral("**06")));
    QVERIFY(QuorlixPrintouts::isCode(Engine::Payroll, QStringLiteral("**05")));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
