/*
 * Checks the built-in printout definitions and runs their listings against a test company. Each
 * definition's catalogue row, template file and PROCEED section are compared with the data rows.
 * Each listing test then posts entries or documents through the fixture and calls runListing,
 * which feeds the template's PROCEED lines to the area's processing class until it reaches a
 * printout code, writes the report and returns its lines. Fixed column slices of those lines are
 * compared with worked figures. All slots share one fixture database, and QtTest runs them in
 * declaration order: later tests count earlier tests' entries and reuse stored report lines and
 * the per-user rows earlier tests left.
 */
#include "printing_fixture.h"
#include "qprelucrari.h"
#include "quorlix_messages.h"
#include "quorlix_printouts.h"
#include "quorlix_ui.h"

// The listings shipped for the built-in printouts, on a fresh company from
// the shipped scripts: each definition's template, its preparing formula
// from the shipped formula file, then the printout, with the figures an
// accountant expects.
class TestShippedPrintouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void definitions_data();
    void definitions();
    // Must stay before cashRegisterOfAnyUser, which needs the lines this slot stores in
    // m_cashLines.
    void cashRegister();
    void cashRegisterOfAnyUser_data();
    void cashRegisterOfAnyUser();
    void managementBalance();
    // Its expected totals include the 4111 entries posted by cashRegister and managementBalance,
    // so it must run after both.
    void accountStatement();
    void supplierStatement();
    // Must stay after supplierStatement, whose gest_detalii row it updates, and before
    // customerStatementOfAnyUser, which reads m_customerLines.
    void customerStatement();
    void customerStatementOfAnyUser_data();
    void customerStatementOfAnyUser();
    void timesheet();

private:
    // Runs the PROCEED lines of the shipped template as the listing engines
    // do: formulas through the engine of the area, the code to its printout.
    // Parameter dialogs are accepted with the values stored. Returns the
    // report's lines.
    QStringList runListing(QuorlixPrintouts::Engine engine, const QString &folder, const QString &templateName,
                           const QString &paramS, QuorlixMessageRecorder *boxes);
    // The figures the test's own user got, for every other user name.
    QStringList m_cashLines;
    // The report lines of customerStatement, compared whole by customerStatementOfAnyUser; empty
    // until customerStatement has run.
    QStringList m_customerLines;
    // Shared by every slot: set up once in initTestCase and torn down in cleanupTestCase, so data
    // posted by one test is still there for the next.
    PrintingFixture f;
};

namespace {
// User names the users editor takes, each of which once read another
// table than the formula had made; and the longest ones.
void userNameRows()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe") << "o'neil";
    QTest::newRow("backslash") << "x\\y";
    QTest::newRow("double quote") << "a\"b";
    QTest::newRow("diacritic") << "\u015Ftefan";
    // Exactly 60 characters, so once the test's own name and "_" are put in front, ownName has to
    // shorten it.
    QTest::newRow("too long for the table's suffix") << QString(60, QLatin1Char('r'));
    // After shortening, the apostrophe survives as the final character because ownName keeps the
    // last character of the combined name.
    QTest::newRow("too long, with an apostrophe") << QString(59, QLatin1Char('r')) + QLatin1Char('\'');
}

// The test's own user name, "_" and `name`, within 60 characters ending in
// the last one of `name`.
QString ownName(const QString &name, const QString &own)
{
    const QString full = own + QLatin1Char('_') + name;
    // Over 60 characters keeps the first 59 plus the last one. For example, own name "abc" with 60
    // 'r' gives 64 characters, and the result is "abc_", 55 'r' and a final 'r': 60 in all.
    return full.size() > 60 ? full.left(59) + full.back() : full;
}
} // namespace

void TestShippedPrintouts::initTestCase()
{
    // A failed QVERIFY in initTestCase stops the whole test case, so no slot runs without the
    // fixture's company.
    QVERIFY(f.setUp(QStringLiteral("shpp")));
}

void TestShippedPrintouts::cleanupTestCase()
{
    f.tearDown();
}

// Returns the lines after a line exactly "$$PROCEED" up to the first "$$PAGE", leaving out blank
// lines and lines starting with '#'. Returns an empty list when the file cannot be opened, which
// definitions then reports as a mismatch.
static QStringList proceedLines(const QString &path)
{
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    bool inside = false;
    while (!file.atEnd()) {
        // Text mode turns CRLF into LF, so chopping one character removes the line end readLine
        // keeps.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        // Markers must match the whole line. Lines before $$PROCEED are skipped, but a $$PAGE met
        // before it still ends the reading with nothing collected.
        if (line == QLatin1String("$$PROCEED"))
            inside = true;
        else if (line == QLatin1String("$$PAGE"))
            break;
        else if (inside && !line.isEmpty() && !line.startsWith('#'))
            lines << line;
    }
    return lines;
}

// Each row gives the catalogue table, the area's folder, the dialog code, the expected name, the
// output file name and the expected non-comment PROCEED lines of the template.
void TestShippedPrintouts::definitions_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("proceed");
    QTest::newRow("3001") << "quorlix_listare_dialogs" << "quorlix" << "3001" << "Balanta de gestiune"
                          << "balanta_gestiune.html" << QStringList({"52.01", "**01"});
    QTest::newRow("3002") << "quorlix_listare_dialogs" << "quorlix" << "3002" << "Fisa cont" << "fisa_cont.lst"
                          << QStringList({"52.02", "**02"});
    QTest::newRow("3003") << "quorlix_listare_dialogs" << "quorlix" << "3003" << "Registru de casa"
                          << "registru_casa.lst" << QStringList({"52.03", "**03"});
    // Shares its first PROCEED line with 3003; only the second line differs.
    QTest::newRow("3004") << "quorlix_listare_dialogs" << "quorlix" << "3004" << "Registru de casa lunar"
                          << "registru_casa_lunar.lst" << QStringList({"52.03", "**04"});
    // Shares its first PROCEED line with 3002.
    QTest::newRow("3005") << "quorlix_listare_dialogs" << "quorlix" << "3005" << "Fisa cont (ingusta)"
                          << "fisa_cont_ingusta.lst" << QStringList({"52.02", "**05"});
    QTest::newRow("0002") << "gest_listare_dialogs" << "gest" << "0002" << "Fisa furnizor" << "fisa_furnizor.lst"
                          << QStringList({"62.01", "**01"});
    QTest::newRow("0003") << "gest_listare_dialogs" << "gest" << "0003" << "Fisa client" << "fisa_client.lst"
                          << QStringList({"62.02", "**02"});
    // The only row whose template has a single PROCEED line.
    QTest::newRow("1002") << "salar_listare_dialogs" << "salar" << "1002" << "Pontaj" << "pontaj.html"
                          << QStringList({"**01"});
}

// Each definition is in the catalogue with every name column filled, and its
// template, named like its output, lies in the area's folder.
void TestShippedPrintouts::definitions()
{
    QFETCH(QString, table);
    QFETCH(QString, folder);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, output);
    QFETCH(QStringList, proceed);
    QSqlQuery q(QuorlixDb::company());
    // The code is bound as a parameter, while the table name is spliced in with arg, because SQL
    // cannot bind identifiers.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT name_dialog, name_dialog_ro, name_dialog_hu, name_dialog_en, "
                                              "format_filename, output_filename FROM quorlix.%1 WHERE code_dialog=?")
                                   .arg(table),
                            {code}));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), name);
    // Both the default name column and the _ro column must hold the expected name; the other two
    // language columns need only be non-empty.
    QCOMPARE(q.value(1).toString(), name);
    QVERIFY(!q.value(2).toString().isEmpty() && !q.value(3).toString().isEmpty());
    QCOMPARE(q.value(5).toString(), output);
    const QString templateName = q.value(4).toString();
    // completeBaseName drops only the last suffix, so output fisa_cont.lst requires a template
    // called fisa_cont with any single extension.
    QCOMPARE(QFileInfo(templateName).completeBaseName(), QFileInfo(output).completeBaseName());
    // The dialog code must appear in exactly one row of the table.
    QVERIFY(!q.next());
    const QString path = QuorlixData::find(templateName, {folder});
    // An empty path means the template was not found in the area's folder; the failure message
    // names it.
    QVERIFY2(!path.isEmpty(), qPrintable(templateName));
    QCOMPARE(proceedLines(path), proceed);
    // The template must end with a "$$EOF" line that is itself closed by a newline.
    QVERIFY(PrintingFixture::read(path).endsWith(QStringLiteral("$$EOF\n")));
}

// The report file is named after the template with ".out". It is removed first so that a listing
// which writes nothing cannot pass on an earlier run's file. The recorder passed in is not read
// here; callers inspect it themselves.
QStringList TestShippedPrintouts::runListing(QuorlixPrintouts::Engine engine, const QString &folder,
                                             const QString &templateName, const QString &paramS,
                                             QuorlixMessageRecorder *boxes)
{
    Q_UNUSED(boxes);
    const QString path = QuorlixData::find(templateName, {folder});
    // For example, "registru_casa.txt" gives "registru_casa.out" at the fixture's report location.
    const QString output = PrintingFixture::report(QFileInfo(templateName).completeBaseName() + QStringLiteral(".out"));
    QFile::remove(output);
    QuorlixUiRecorder ui;
    // Queues three answers, each accepting its dialog; only that many dialogs shown during the
    // listing get one.
    for (int i = 0; i < 3; ++i)
        ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    // Lines run in template order. The first line the engine recognises as a printout code is run
    // into the report and ends the loop, so any lines after it are never processed.
    for (const QString &line : proceedLines(path)) {
        if (QuorlixPrintouts::isCode(engine, line)) {
            // A failed printout returns a one-line marker instead of the report, so every later
            // line comparison fails with that marker visible.
            if (!QuorlixPrintouts::run(engine, line, output, paramS))
                return {QStringLiteral("<not written>")};
            break;
        }
        // The stock area's processing gets no parameter string; paramS reaches only the other
        // engines' processing and the printout itself.
        if (engine == QuorlixPrintouts::Engine::Stock) {
            QGestPrelucrariListari processing;
            processing.runProcessing(1, line);
            // A cancelled formula ends the listing with a marker line rather than reading a
            // half-made report.
            if (processing.wasCancelled())
                return {QStringLiteral("<cancelled>")};
        } else {
            QPrelucrari processing;
            processing.runProcessing(1, line, paramS);
            if (processing.wasCancelled())
                return {QStringLiteral("<cancelled>")};
        }
    }
    // Also reached when no PROCEED line was a printout code, in which case the report file was
    // removed above and never written again.
    return PrintingFixture::lines(output);
}

// Cash account 5311: opening 500.00 for 2026, a receipt of 200.00 in
// February and one of 25.00 in the February archive, a payment of 100.00 on
// 10 March; last year's movement counts nowhere. On 16 March: 50.00 in.
void TestShippedPrintouts::cashRegister()
{
    // Only this 2026 opening may count. The 9,000.00 row for 2025 below, and last year's entry,
    // must not reach any figure.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                  "SELECT id_account, 500, 0, 2026 FROM quorlix_plan_cont WHERE value_account='5311'")));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                  "SELECT id_account, 9000, 0, 2025 FROM quorlix_plan_cont WHERE value_account='5311'")));
    // Amounts are in hundredths, so 700000 is 7,000.00. Each entry balances, with debit positive
    // and credit negative.
    QVERIFY(f.post("2025-12-30", 5, "C0", "Anul trecut", {{"5311", 700000}, {"4111", -700000}}));
    QVERIFY(f.post("2026-02-10", 5, "C1", "Incasare februarie", {{"5311", 20000}, {"4111", -20000}}));
    // The trailing true files this receipt in the archive; it must still count toward the balance
    // before the printed day.
    QVERIFY(f.post("2026-02-11", 5, "C2", "Incasare arhivata", {{"5311", 2500}, {"4111", -2500}}, true));
    QVERIFY(f.post("2026-03-10", 4, "P1", "Plata", {{"401.01", 10000}, {"5311", -10000}}));
    // Only this entry is on the printed day; all the earlier 2026 entries make up the previous
    // balance.
    QVERIFY(f.post("2026-03-16", 5, "C3", "Incasare martie", {{"5311", 5000}, {"4111", -5000}}));
    // The sheet counter is read before printing, because each register printout advances it.
    const int sheet = f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt();

    QuorlixMessageRecorder boxes;
    const QStringList l = runListing(QuorlixPrintouts::Engine::Accounting, QStringLiteral("quorlix"),
                                     QStringLiteral("registru_casa.txt"), QStringLiteral("."), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',') + (boxes.isEmpty() ? QString() : boxes.last().text)));
    QVERIFY2(l.size() > 12, qPrintable(l.join('\n')));
    // The sheet number sits in the five characters from column 40 of the first line.
    QCOMPARE(l.at(0).mid(40, 5).trimmed(), QString::number(sheet));
    QCOMPARE(l.at(1).mid(70), QStringLiteral("2026-03-16 5311"));
    // 625.00 = 500.00 opening + 200.00 + 25.00 archived − 100.00 paid on 10 March.
    QCOMPARE(l.at(6).mid(38).trimmed(), QStringLiteral("625.00"));
    QCOMPARE(l.at(8).mid(43).trimmed(), QStringLiteral("50.00"));
    // Two 25-wide right-justified amounts starting at column 38: 675.00 and 0.00.
    QCOMPARE(l.at(10).mid(38), QStringLiteral("675.00").rightJustified(25) + QStringLiteral("0.00").rightJustified(25));
    // 675.00 = 625.00 previous balance + 50.00 received on 16 March.
    QCOMPARE(l.at(11).mid(38).trimmed(), QStringLiteral("675.00"));
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), sheet + 1);

    // The monthly register: 10 and 16 March.
    const QStringList month = runListing(QuorlixPrintouts::Engine::Accounting, QStringLiteral("quorlix"),
                                         QStringLiteral("registru_casa_lunar.txt"), QStringLiteral("."), &boxes);
    QVERIFY(boxes.isEmpty());
    // Two sections, one for each March day with cash movement: the 10th and the 16th.
    QCOMPARE(month.filter(QStringLiteral("Sold ziua precedenta")).size(), 2);
    // The first day's previous balance is 725.00 = 500.00 + 200.00 + 25.00, before the 100.00
    // payment of 10 March.
    QCOMPARE(month.filter(QStringLiteral("Sold ziua precedenta")).first().mid(38).trimmed(), QStringLiteral("725.00"));
    // Three sheets in all: one for the daily register above, then two for the monthly register's
    // two days.
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), sheet + 3);
    // The per-user table is temporary: nothing of it is left for others.
    QCOMPARE(QuorlixTest::scalar(QuorlixTest::connect(QStringLiteral("printing_admin")),
                                 QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_name LIKE ?"),
                                 {QStringLiteral("%solduri_actuale")})
                 .toInt(),
             0);

    // Kept for cashRegisterOfAnyUser, which runs the same register under other user names.
    m_cashLines = l;
}

// The same day's register as any other user (a name of the row plus the
// test's own, so that tests running at once keep apart): the same figures,
// one sheet taken.
void TestShippedPrintouts::cashRegisterOfAnyUser_data() { userNameRows(); }

void TestShippedPrintouts::cashRegisterOfAnyUser()
{
    QFETCH(QString, name);
    // Fails at once if cashRegister did not run first or produced a short report.
    QVERIFY(m_cashLines.size() > 12);
    const QString own = g_userName;
    // For example, own name "t1" with row "o'neil" gives "t1_o'neil".
    name = ownName(name, own);
    // REPLACE makes a row left by an interrupted run harmless. The current date of 16 March makes
    // the register cover the same day as cashRegister.
    QVERIFY(f.exec(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, '2026-03-16')"),
                   {name}));
    const int sheet = f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt();
    QuorlixMessageRecorder boxes;
    // The global user name is swapped only around the listing and restored before any check can
    // return early, so a failure leaves later rows running as the test's own user.
    g_userName = name;
    const QStringList again = runListing(QuorlixPrintouts::Engine::Accounting, QStringLiteral("quorlix"),
                                         QStringLiteral("registru_casa.txt"), QStringLiteral("."), &boxes);
    g_userName = own;
    // A binary collation deletes only the exact name, not rows equal to it under a case- or
    // accent-insensitive comparison.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username COLLATE utf8mb4_bin = ?"), {name}));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY2(again.size() > 12, qPrintable(again.join('\n')));
    QCOMPARE(again.at(6).mid(38).trimmed(), QStringLiteral("625.00"));
    for (const int line : {6, 8, 10, 11})
        QCOMPARE(again.at(line), m_cashLines.at(line));
    QCOMPARE(f.value(QStringLiteral("SELECT numar_fila_casa FROM quorlix_detalii")).toInt(), sheet + 1);
}

// March 2026: revenue 1,200.00 (base), 10.00 interest (auxiliary), the goods
// sold 800.00, advertising 50.00 (selling), services 150.50
// (administrative); February and the closing document of March count nowhere.
void TestShippedPrintouts::managementBalance()
{
    // February revenue of 999.00 lies outside March and must not appear in the balance.
    QVERIFY(f.post("2026-02-10", 2, "F0", "Februarie", {{"4111", 99900}, {"707.01", -99900}}));
    // Of the 1,452.00 debit on 4111, only 707.01's 1,200.00 is counted as base revenue.
    QVERIFY(f.post("2026-03-10", 2, "F1", "Vanzare", {{"4111", 145200}, {"707.01", -120000}, {"4427.02", -25200}}));
    QVERIFY(f.post("2026-03-10", 3, "B1", "Descarcare", {{"607.01", 80000}, {"371.01", -80000}}));
    QVERIFY(f.post("2026-03-11", 8, "N1", "Reclama", {{"623", 5000}, {"401.01", -5000}}));
    QVERIFY(f.post("2026-03-12", 8, "N2", "Servicii", {{"628", 15050}, {"401.01", -15050}}));
    // Archived (true), yet its 10.00 on 766 still appears as auxiliary revenue.
    QVERIFY(f.post("2026-03-13", 8, "N3", "Dobanda", {{"5121.01", 1000}, {"766", -1000}}, true));
    // If this document were counted, its 1,200.00 debit on 707.01 would cancel March's revenue.
    QVERIFY(f.post("2026-03-31", 8, "INCH-2026-3", "Inchiderea conturilor de venituri si cheltuieli",
                   {{"707.01", 120000}, {"121", -120000}}));

    QuorlixMessageRecorder boxes;
    const QStringList l = runListing(QuorlixPrintouts::Engine::Accounting, QStringLiteral("quorlix"),
                                     QStringLiteral("balanta_gestiune.txt"), QStringLiteral("."), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',') + (boxes.isEmpty() ? QString() : boxes.last().text)));
    const QString text = l.join('\n');
    auto total = [&](const QString &label) {
        for (const QString &line : l)
            if (line.startsWith(label))
                return line.mid(46).trimmed();
        return QStringLiteral("<none>");
    };
    // The heading's year and month begin at column 59 of the third line.
    QCOMPARE(l.at(2), QString(59, ' ') + QStringLiteral("2026 Martie"));
    QCOMPARE(total(" Total venituri activitatea de baza:"), QStringLiteral("1,200.00"));
    QCOMPARE(total(" Total cheltuieli activitatea de baza:"), QStringLiteral("800.00"));
    // 400.00 = 1,200.00 revenue − 800.00 cost of goods sold.
    QCOMPARE(total(" REZULTATUL ACTIVITATII DE BAZA:"), QStringLiteral("400.00"));
    QCOMPARE(total(" Total venituri activitatea auxiliara:"), QStringLiteral("10.00"));
    QCOMPARE(total(" Total cheltuieli activitatea auxiliara:"), QStringLiteral("0.00"));
    QCOMPARE(total(" REZULTATUL ACTIVITATII AUXILIARE:"), QStringLiteral("10.00"));
    QCOMPARE(total(" Total cheltuieli de desfacere:"), QStringLiteral("50.00"));
    QCOMPARE(total(" Total cheltuieli administrative:"), QStringLiteral("150.50"));
    // 209.50 = 400.00 base result + 10.00 auxiliary result − 50.00 selling − 150.50
    // administrative.
    QCOMPARE(total(" PROFIT GENERAL BRUT:"), QStringLiteral("209.50"));
    // The detail line for 707.01 carries its amount right-justified in a 20-character column.
    QVERIFY(text.contains(QStringLiteral("             - Venituri din vanzarea marfurilor din dep ")
                          + QStringLiteral("1,200.00").rightJustified(20)));
    // Every postable class 6 and 7 account is defined, and only those.
    QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM quorlix_cont_gest g, quorlix_plan_cont p WHERE "
                                    "g.id_account=p.id_account AND p.valid_account=0")).toInt(),
             f.value(QStringLiteral("SELECT count(*) FROM quorlix_cont_gest")).toInt());
    // Counts are compared, not the sets of accounts themselves.
    QCOMPARE(f.value(QStringLiteral("SELECT count(*) FROM quorlix_plan_cont WHERE valid_account=0 AND "
                                    "(value_account LIKE '6%' OR value_account LIKE '7%')")).toInt(),
             f.value(QStringLiteral("SELECT count(*) FROM quorlix_cont_gest")).toInt());
}

// Account 4111 from 10 to 31 March: opening 1,000.00 for 2026 (and another
// year's that counts nowhere), 500.00 in January, 300.00 credit in the
// February archive, 100.00 on 5 March; in the period a credit of 700.00.
void TestShippedPrintouts::accountStatement()
{
    QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                  "SELECT id_account, 1000, 0, 2026 FROM quorlix_plan_cont WHERE value_account='4111'")));
    QVERIFY(f.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                  "SELECT id_account, 0, 4000, 2025 FROM quorlix_plan_cont WHERE value_account='4111'")));
    // Sets the account and period the statement dialog keeps, so the accepted dialog runs with
    // them.
    QVERIFY(f.exec(QStringLiteral("UPDATE quorlix_detalii SET cont_fisa='4111', fisa_cont_dela='2026-03-10', "
                                  "fisa_cont_panala='2026-03-31'")));
    QVERIFY(f.post("2026-01-20", 2, "S1", "Ianuarie", {{"4111", 50000}, {"707.01", -50000}}));
    QVERIFY(f.post("2026-02-20", 7, "S2", "Arhiva", {{"5121.01", 30000}, {"4111", -30000}}, true));
    // Before the period, 5 March counts in the opening even though it falls in the same month.
    QVERIFY(f.post("2026-03-05", 2, "S3", "Inainte de perioada", {{"4111", 10000}, {"707.01", -10000}}));
    QVERIFY(f.post("2026-03-31", 7, "S4", "Incasare in perioada", {{"5121.01", 70000}, {"4111", -70000}}));
    // With the entries of the tests before on 4111: before the period 999.00
    // and 500.00 and 100.00 debit, 200.00, 25.00 (archive) and 300.00 credit;
    // in it 1,452.00 debit on the 10th, 50.00 and 700.00 credit.

    QuorlixMessageRecorder boxes;
    const QStringList l = runListing(QuorlixPrintouts::Engine::Accounting, QStringLiteral("quorlix"),
                                     QStringLiteral("fisa_cont.txt"), QStringLiteral("."), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',') + (boxes.isEmpty() ? QString() : boxes.last().text)));
    QCOMPARE(l.size(), 13);
    QCOMPARE(l.at(1), QStringLiteral("  FISA CONTULUI 4111 de la:2026-03-10 pana la:2026-03-31"));
    // Debit 2,599.00 = 1,000.00 opening + 999.00 + 500.00 + 100.00; credit 525.00 = 200.00 + 25.00
    // + 300.00; the balance is 2,074.00 debit.
    QCOMPARE(l.at(6).mid(74).simplified(), QStringLiteral("2,599.00 525.00 2074.00 D"));
    QCOMPARE(l.at(8).left(10), QStringLiteral("2026-03-10"));
    // 3,526.00 = 2,074.00 + 1,452.00 debited on 10 March.
    QCOMPARE(l.at(8).right(22).trimmed(), QStringLiteral("3,526.00 D"));
    QCOMPARE(l.at(10).left(10), QStringLiteral("2026-03-31"));
    // 2,776.00 = 3,526.00 − 50.00 on 16 March − 700.00 on 31 March.
    QCOMPARE(l.at(10).right(22).trimmed(), QStringLiteral("2,776.00 D"));
    // The period totals exclude the opening: 1,452.00 debit and 750.00 = 50.00 + 700.00 credit.
    QCOMPARE(l.last().simplified(), QStringLiteral("Total 1,452.00 750.00"));
    // The parameters are the ones the dialog kept.
    QCOMPARE(f.value(QStringLiteral("SELECT fisa_cont_rulaj_debit FROM quorlix_config")).toString(),
             QStringLiteral("1599.00"));

    const QStringList narrow = runListing(QuorlixPrintouts::Engine::Accounting, QStringLiteral("quorlix"),
                                          QStringLiteral("fisa_cont_ingusta.txt"), QStringLiteral("."), &boxes);
    QVERIFY(boxes.isEmpty());
    // The narrow layout produces one line fewer than the 13 of the wide one.
    QCOMPARE(narrow.size(), 12);
    // The narrow opening line shows only the two sides, 2,599.00 and 525.00, with no balance.
    QCOMPARE(narrow.at(6).simplified(), QStringLiteral("Sold initial 2,599.00 525.00"));
    QCOMPARE(narrow.at(10).mid(87).simplified(), QStringLiteral("2,776.00 D"));
}

// Supplier: 521.00 owed before March; in March an invoice F-77 of 121.00, a
// cancelled one, and its payment OP-1.
void TestShippedPrintouts::supplierStatement()
{
    // Partner 30 is named in gest_detalii below, and the listing chooses the partner by that name.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener) VALUES (30, 'Furnizor Test')")));
    // Sets this user's period and partner; customerStatement later only renames the partner in
    // this same row.
    QVERIFY(f.exec(QStringLiteral("REPLACE INTO gest_detalii (username, data_inceput, data_sfarsit, nume_partener) "
                                  "VALUES (?, '2026-03-01', '2026-03-31', 'Furnizor Test')"), {f.user}));
    // Opening figures: 10 × 100 + 21 = 1,021.00, less OP0's 500.00 below, gives the 521.00 owed
    // before March.
    QVERIFY(f.document(1, 30, "2026-02-20", "NIR1", "F-70", "", "cantitate, pret_intrare, valoare_tva", "10, 100, 21"));
    QVERIFY(f.document(4, 30, "2026-02-25", "OP0", "", "", "valoare_document_incasare_plata", "500"));
    // document returns the new id, and zero fails the check below; the payment then links to this
    // id.
    const int invoice = f.document(1, 30, "2026-03-05", "NIR2", "F-77", "", "cantitate, pret_intrare, valoare_tva",
                                 "2, 50, 21");
    QVERIFY(invoice);
    // The "A" mark makes this the cancelled invoice: its 900.00 must appear in neither the lines
    // nor the balances.
    QVERIFY(f.document(1, 30, "2026-03-06", "NIR3", "F-78", "A", "cantitate, pret_intrare, valoare_tva", "9, 100, 0"));
    QVERIFY(f.document(4, 30, "2026-03-20", "OP-1", "", "", "valoare_document_incasare_plata, id_document_incasare_plata",
                     QStringLiteral("121, %1").arg(invoice)));

    QuorlixMessageRecorder boxes;
    const QStringList l = runListing(QuorlixPrintouts::Engine::Stock, QStringLiteral("gest"),
                                     QStringLiteral("fisa_furnizor.txt"), QString(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',') + (boxes.isEmpty() ? QString() : boxes.last().text)));
    QCOMPARE(l.at(2), QStringLiteral("pentru firma: Furnizor Test"));
    QCOMPARE(l.at(6), QStringLiteral(" Sold initital  ") + QStringLiteral("521.00").rightJustified(80));
    QCOMPARE(l.size(), 12);
    // The invoice row: 2 × 50 + 21 = 121.00 in the second amount column, and the balance is 642.00
    // = 521.00 + 121.00, credit.
    QCOMPARE(l.at(8), QStringLiteral("2026-03-05 ") + QStringLiteral("F-77").leftJustified(17) + QString(16, ' ')
                          + QStringLiteral("121.00").rightJustified(16)
                          + QString(16, ' ') + QStringLiteral("642.00").rightJustified(20) + QStringLiteral(" C"));
    // The payment's 121.00 goes in the first amount column and brings the balance back to 521.00
    // credit.
    QCOMPARE(l.at(9), QStringLiteral("2026-03-20 ") + QStringLiteral("F-77").leftJustified(17)
                          + QStringLiteral("OP-1").leftJustified(16) + QString(16, ' ')
                          + QStringLiteral("121.00").rightJustified(16) + QStringLiteral("521.00").rightJustified(20)
                          + QStringLiteral(" C"));
}

// Customer: 210.00 owed before March; an invoice FV-5 of 121.00 in March
// and the receipt CH-9 of 331.00 that settles everything.
void TestShippedPrintouts::customerStatement()
{
    QVERIFY(f.exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener) VALUES (31, 'Client Test')")));
    // Reuses the gest_detalii row supplierStatement made, so the March period stays and only the
    // partner changes.
    QVERIFY(f.exec(QStringLiteral("UPDATE gest_detalii SET nume_partener='Client Test' WHERE username=?"), {f.user}));
    // Opening: 5 × 200 + 210 = 1,210.00, less CH-1's 1,000.00, leaves 210.00 owed before March.
    QVERIFY(f.document(2, 31, "2026-02-10", "FV-1", "", "", "cantitate, pret_vanzare, valoare_tva", "5, 200, 210"));
    QVERIFY(f.document(5, 31, "2026-02-11", "CH-1", "", "", "valoare_document_incasare_plata", "1000"));
    const int invoice = f.document(2, 31, "2026-03-03", "FV-5", "", "", "cantitate, pret_vanzare, valoare_tva",
                                 "1, 100, 21");
    QVERIFY(invoice);
    QVERIFY(f.document(5, 31, "2026-03-25", "CH-9", "", "", "valoare_document_incasare_plata, id_document_incasare_plata",
                     QStringLiteral("331, %1").arg(invoice)));

    QuorlixMessageRecorder boxes;
    const QStringList l = runListing(QuorlixPrintouts::Engine::Stock, QStringLiteral("gest"),
                                     QStringLiteral("fisa_client.txt"), QString(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',') + (boxes.isEmpty() ? QString() : boxes.last().text)));
    QCOMPARE(l.at(6), QStringLiteral(" Sold initital  ") + QStringLiteral("210.00").rightJustified(80));
    QCOMPARE(l.size(), 12);
    // Column 44 = 11 for the date and space + 17 + 16 for the two document columns; 331.00 =
    // 210.00 + 121.00 (1 × 100 + 21), debit.
    QCOMPARE(l.at(8).mid(44), QString(16, ' ') + QStringLiteral("121.00").rightJustified(16)
                                  + QStringLiteral("331.00").rightJustified(20) + QStringLiteral(" D"));
    QCOMPARE(l.at(9).mid(11, 33), QStringLiteral("FV-5").leftJustified(17) + QStringLiteral("CH-9").leftJustified(16));
    // The receipt settles the balance to zero, which prints as blanks: 16 for the empty amount
    // column and 22 for the balance and its side.
    QCOMPARE(l.at(9).mid(44), QStringLiteral("331.00").rightJustified(16) + QString(16 + 22, ' '));
    QCOMPARE(l.at(11).simplified(), QStringLiteral("Total 331.00 121.00"));
    // Kept for customerStatementOfAnyUser, which expects every line to match exactly.
    m_customerLines = l;
}

// The same customer's statement as any other user: the same lines.
void TestShippedPrintouts::customerStatementOfAnyUser_data() { userNameRows(); }

void TestShippedPrintouts::customerStatementOfAnyUser()
{
    QFETCH(QString, name);
    // Requires customerStatement to have run first and produced its full 12-line report.
    QVERIFY(m_customerLines.size() == 12);
    const QString own = g_userName;
    name = ownName(name, own);
    // gest_detalii holds one row per user name, so each name needs its own period and partner row.
    QVERIFY(f.exec(QStringLiteral("REPLACE INTO gest_detalii (username, data_inceput, data_sfarsit, nume_partener) "
                                  "VALUES (?, '2026-03-01', '2026-03-31', 'Client Test')"),
                   {name}));
    QuorlixMessageRecorder boxes;
    g_userName = name;
    const QStringList l = runListing(QuorlixPrintouts::Engine::Stock, QStringLiteral("gest"),
                                     QStringLiteral("fisa_client.txt"), QString(), &boxes);
    g_userName = own;
    // The binary collation removes only this row, leaving the test's own row for later rows.
    QVERIFY(f.exec(QStringLiteral("DELETE FROM gest_detalii WHERE username COLLATE utf8mb4_bin = ?"), {name}));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The whole report must match, so nothing in it may depend on the user name.
    QCOMPARE(l, m_customerLines);
}

void TestShippedPrintouts::timesheet()
{
    QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal) VALUES "
                                  "(1, 'Ionescu', 'Maria')")));
    // Hours of 8 on the 2nd and 8 on the 27th, plus a "CO" day on the 28th.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, pontaj_02, pontaj_27, pontaj_28) "
                                  "VALUES (5, 1, '8', '8', 'CO')")));
    QuorlixMessageRecorder boxes;
    // The "(5)" parameter matches the id_salar inserted above.
    const QStringList l = runListing(QuorlixPrintouts::Engine::Payroll, QStringLiteral("salar"),
                                     QStringLiteral("pontaj.txt"), QStringLiteral("(5)"), &boxes);
    QVERIFY(boxes.isEmpty());
    QVERIFY(l.contains(QStringLiteral("luna Februarie 2026</p>")));
    // February's 28 days share what the name and the total leave of the width.
    QCOMPARE(l.filter(QStringLiteral("<td align='center' width='2.643%'>")).size(), 28);
    const int row = int(l.indexOf(QStringLiteral("<td align='left'>Ionescu Maria</td>")));
    QVERIFY(row > 0);
    // The cell after the name is the total, 16 = 8 + 8; the "CO" day adds no hours.
    QCOMPARE(l.at(row + 1), QStringLiteral("<td align='center'>16</td>"));
}

// Q_OBJECT in a .cpp needs the moc output included below, and QTEST_MAIN supplies main() for this
// test class.
QTEST_MAIN(TestShippedPrintouts)
#include "tst_shipped_printouts.moc"
