/*
 * Drives the shipped payroll processing on a company built by ListingsFixture: it adds employees
 * and salary records through SQL, runs the salary calculation through QPrelucrariSalarii with its
 * dialog and confirmation answered, and compares the stored figures with ones computed by hand.
 * init empties the payroll tables and resets SALMIN and the working date before each slot, so each
 * slot starts with no employees and a working date in March, which makes February the month
 * computed. figures and amounts turn a salary record or a listing's HTML table into strings that
 * the slots compare, and listing runs a named salary listing over a set of salary record ids.
 * tarvisImport loads two DBF files written by PayrollFixture and runs the import processing twice.
 */
#include "dbf_loader.h"
#include "listings_fixture.h"
#include "payroll_fixture.h"
#include "qlistari.h"
#include "qprelucrari.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The payroll shipped with a new install: the salary calculation and the
// Tarvis import of the company's formula file, the payslip and the
// contributions summary, on a company made by the shipped scripts.
class TestShippedPayroll : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void calculation();
    void deduction_data();
    void deduction();
    void missingParameterChangesNothing();
    void payslipAndContributions();
    void tarvisImport();

private:
    bool exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});
    void setWorkingDate(const QString &date);
    // "Prelucrari" -> "Calcul salarii", the question answered Yes; false when
    // the run failed or the processing was not offered.
    bool calculate(QuorlixMessageRecorder *boxes);
    // One employee with `dependants` dependants and one record not yet computed.
    int addEmployee(const QString &surname, const QString &cnp, int dependants, const QString &gross,
                    const QString &advance);
    // cas, cass, dependants, deduction, taxable, tax, net, rest, cam, date of a record.
    QString figures(int idSalar);
    int definition(const QString &code);
    QString listing(const QString &name, const QString &ids);
    static QStringList amounts(const QString &html, const QString &label);

    // Company from ListingsFixture::setUp; its user is the one whose working date setWorkingDate
    // changes.
    ListingsFixture::Company m_company;
};

// Runs one statement on the company connection and logs the SQL and the error text when it fails.
bool TestShippedPayroll::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

// Single value of a query on the company connection, used for lookups and state strings.
QVariant TestShippedPayroll::value(const QString &sql, const QVariantList &values)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

void TestShippedPayroll::initTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("pshp"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
}

void TestShippedPayroll::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

void TestShippedPayroll::init()
{
    // Records and dependants are deleted before the persons they refer to.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_salarii")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_personal")));
    // Minimum wage back to 4050, the base of every expected deduction in these slots.
    QVERIFY(exec(QStringLiteral("UPDATE salar_valori SET valoare=4050 WHERE cod_valoare='SALMIN'")));
    // A working date in March makes the calculation compute February, as the 2026-02-28 dates in
    // the expected figures show; calculation moves the date to April, so it is reset here.
    setWorkingDate(QStringLiteral("2026-03-15"));
}

void TestShippedPayroll::setWorkingDate(const QString &date)
{
    // The working date is kept per user in the quorlix schema.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"),
                 {date, m_company.user}));
}

bool TestShippedPayroll::calculate(QuorlixMessageRecorder *boxes)
{
    // Queues Yes for the Sunteti siguri? confirmation before the run starts.
    boxes->queueAnswer(QMessageBox::Yes);
    QuorlixUiRecorder ui;
    bool listed = false;
    ui.answerDialog([&](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        const auto items = list->findItems(QStringLiteral("Calcul salarii"), Qt::MatchExactly);
        // Counts as offered only when exactly one item matches, so a missing or doubled entry
        // fails the call.
        listed = items.size() == 1;
        list->setCurrentItem(items.value(0));
        return int(QDialog::Accepted);
    });
    QPrelucrariSalarii engine;
    // runProcessing returns true when the run failed.
    const bool failed = engine.runProcessing(0, QString(), QString());
    return listed && !failed;
}

int TestShippedPayroll::addEmployee(const QString &surname, const QString &cnp, int dependants, const QString &gross,
                                    const QString &advance)
{
    QSqlQuery q(QuorlixDb::company());
    // Each step returns 0 on failure, which is why callers check for an id above 0.
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_personal (nume_personal, prenume_personal, "
                                           "cod_numeric_personal) VALUES (?, 'Test', ?)"),
                         {surname, cnp}))
        return 0;
    const int person = q.lastInsertId().toInt();
    // Dependants are named Copil 0 up to Copil n-1.
    for (int i = 0; i < dependants; ++i)
        if (!exec(QStringLiteral("INSERT INTO salar_intretinute (id_personal, nume_intretinut) VALUES (?, ?)"),
                  {person, QStringLiteral("Copil %1").arg(i)}))
            return 0;
    // The record joins the Salariati group with no validation date, which is the not yet computed
    // state.
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_salarii (id_personal, id_salar_grupa, functia, salar_brut, "
                                           "avans) SELECT ?, id_salar_grupa, 'Functionar', ?, ? FROM salar_grupe "
                                           "WHERE name_salar_grupa='Salariati'"),
                         {person, gross, advance}))
        return 0;
    // Returns the salary record's id and not the person's; slots pass it to figures and use it in
    // listing selections.
    return q.lastInsertId().toInt();
}

QString TestShippedPayroll::figures(int idSalar)
{
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::exec(q, QStringLiteral("SELECT cas_salariat, cass_salariat, persoane_intretinere, deducere_personala, "
                                      "venit_impozabil, impozit_salar, salar_net, rest_de_plata, cam, data_validare "
                                      "FROM salar_salarii WHERE id_salar=?"),
                    {idSalar});
    if (!q.next())
        return QStringLiteral("<none>");
    QStringList out;
    // Nine numbers, the dependants without decimals; a null date gives an empty last field, hence
    // the trailing space of a new record: "0.00 0.00 0 ... 0.00 ".
    for (int i = 0; i < 9; ++i)
        out << QString::number(q.value(i).toDouble(), 'f', i == 2 ? 0 : 2);
    out << q.value(9).toDate().toString(Qt::ISODate);
    return out.join(QLatin1Char(' '));
}

// Employees A and B as a payroll clerk computes them by hand for February
// 2026 (working date in March): CAS 25 %, CASS 10 %, tax 10 %, CAM 2.25 %.
void TestShippedPayroll::calculation()
{
    const int a = addEmployee(QStringLiteral("Albu"), QStringLiteral("1800101000001"), 0, QStringLiteral("8000"),
                              QStringLiteral("1000"));
    const int b = addEmployee(QStringLiteral("Barbu"), QStringLiteral("2850202000002"), 2, QStringLiteral("4500"),
                              QStringLiteral("0"));
    // January's record, already computed, and one of March: neither is touched.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, salar_brut, impozit_salar, "
                                "rest_de_plata, data_validare) SELECT 900, id_personal, 5000, 1, 2, '2026-01-31' "
                                "FROM salar_salarii WHERE id_salar=?"),
                 {a}));
    // Record 901 is dated in March; it stays untouched now and is the one computed once the
    // working date moves to April.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, salar_brut, impozit_salar, "
                                "rest_de_plata, data_validare) SELECT 901, id_personal, 5000, 1, 2, '2026-03-31' "
                                "FROM salar_salarii WHERE id_salar=?"),
                 {a}));
    QVERIFY(a > 0 && b > 0);
    // A: CAS 2000 and CASS 800 of 8000; no deduction, since 8000 is more than 2000 above 4050;
    // taxable 8000 - 2800 = 5200, tax 520, net 4680, less the advance of 1000 leaves 3680; CAM
    // 2.25 % gives 180.
    const QString expectedA = QStringLiteral("2000.00 800.00 0 0.00 5200.00 520.00 4680.00 3680.00 180.00 2026-02-28");
    // B: 450 above the minimum is 9 started steps of 0.5 % each; with 2 dependants 25.5 % of 4050
    // = 1032.75 remains, rounded to 1033; taxable 4500 - 1575 - 1033 = 1892, tax 189, net 2736;
    // CAM 101.25, rounded to 101.
    const QString expectedB = QStringLiteral("1125.00 450.00 2 1033.00 1892.00 189.00 2736.00 2736.00 101.00 2026-02-28");

    QuorlixMessageRecorder boxes;
    QVERIFY(calculate(&boxes));
    // Exactly one box, the confirmation; any error box would make the count larger.
    QVERIFY2(boxes.count() == 1 && boxes.has(QStringLiteral("Prelucrari"), QStringLiteral("Sunteti siguri?")),
             qPrintable(boxes.titles().join(QLatin1Char(','))));
    QCOMPARE(figures(a), expectedA);
    QCOMPARE(figures(b), expectedB);
    const QString untouched = QStringLiteral("SELECT CONCAT(impozit_salar, '/', rest_de_plata, '/', data_validare) "
                                             "FROM salar_salarii WHERE id_salar=?");
    // Records already dated in January and in March keep their seeded values.
    QCOMPARE(value(untouched, {900}).toString(), QStringLiteral("1.00/2.00/2026-01-31"));
    QCOMPARE(value(untouched, {901}).toString(), QStringLiteral("1.00/2.00/2026-03-31"));

    // A second run of the same month gives the same figures.
    QuorlixMessageRecorder again;
    // The second run of the same month gives the same figures.
    QVERIFY(calculate(&again));
    QCOMPARE(figures(a), expectedA);
    QCOMPARE(figures(b), expectedB);

    // A change of the gross salary before the month is closed is taken up:
    // 1950 lei above the minimum leave 0.5 % of it.
    QVERIFY(exec(QStringLiteral("UPDATE salar_salarii SET salar_brut=6000 WHERE id_salar=?"), {a}));
    QuorlixMessageRecorder changed;
    QVERIFY(calculate(&changed));
    // Gross 6000: 1950 above is 39 steps, 20 - 19.5 = 0.5 % of 4050 = 20.25, rounded to 20; CAS
    // 1500, CASS 600, taxable 3880, tax 388, net 3512, rest 2512.
    QCOMPARE(figures(a), QStringLiteral("1500.00 600.00 0 20.00 3880.00 388.00 3512.00 2512.00 135.00 2026-02-28"));
    // Back to 8000, so that A matches expectedA again in the checks after the month changes.
    QVERIFY(exec(QStringLiteral("UPDATE salar_salarii SET salar_brut=8000 WHERE id_salar=?"), {a}));
    QuorlixMessageRecorder back;
    QVERIFY(calculate(&back));

    // A month later (payroll month March) February's records stay, while
    // March's record is computed (950 above the minimum: 10.5 %, 425).
    QVERIFY(exec(QStringLiteral("UPDATE salar_salarii SET salar_brut=1 WHERE id_salar IN (?, ?)"), {a, b}));
    setWorkingDate(QStringLiteral("2026-04-30"));
    QuorlixMessageRecorder next;
    QVERIFY(calculate(&next));
    QCOMPARE(figures(a), expectedA);
    QCOMPARE(figures(b), expectedB);
    // Record 901 (5000, no dependants): 950 above is 19 steps, 10.5 % of 4050 = 425.25, rounded to
    // 425; CAS 1250, CASS 500, taxable 2825, tax 282.50 expected as 283, net 2967.
    QCOMPARE(value(untouched, {901}).toString(), QStringLiteral("283.00/2967.00/2026-03-31"));
    QCOMPARE(value(untouched, {900}).toString(), QStringLiteral("1.00/2.00/2026-01-31"));
}

void TestShippedPayroll::deduction_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<int>("dependants");
    QTest::addColumn<QString>("deduction");
    QTest::addColumn<QString>("tax");

    // At the minimum wage: 20 % of it.
    QTest::newRow("minimum wage, none") << "4050" << 0 << "810.00" << "182.00";
    // One leu above: one started step, 19.5 % = 789.75, fraction above .50 up.
    QTest::newRow("one leu above") << "4051" << 0 << "790.00" << "184.00";
    // 2000 above, four and more alike: 45 - 40 x 0.5 = 25 % = 1012.50, .50 dropped.
    QTest::newRow("five dependants, top of range") << "6050" << 5 << "1012.00" << "292.00";
    // More than 2000 above the minimum: no deduction whatever the number of dependants; tax is 10
    // % of 6051 x 0.65 = 393.315, rounded to 393.
    QTest::newRow("above minimum + 2000") << "6051" << 2 << "0.00" << "393.00";
    // Below the minimum no step applies: 35 % of 4050 = 1417.50, the .50 dropped; tax 10 % of 3000
    // - 1050 - 1417 = 533, which gives 53.
    QTest::newRow("below minimum, three") << "3000" << 3 << "1417.00" << "53.00";
    // The deduction never exceeds gross - CAS - CASS.
    QTest::newRow("small gross, capped") << "1000" << 4 << "650.00" << "0.00";
}

void TestShippedPayroll::deduction()
{
    QFETCH(QString, gross);
    QFETCH(int, dependants);
    QFETCH(QString, deduction);
    QFETCH(QString, tax);
    const int id = addEmployee(QStringLiteral("Deducere"), QStringLiteral("1900101000003"), dependants, gross,
                               QStringLiteral("0"));
    QVERIFY(id > 0);
    QuorlixMessageRecorder boxes;
    // init has cleared earlier rows, so this data row's employee is the only one computed.
    QVERIFY(calculate(&boxes));
    const QStringList f = figures(id).split(QLatin1Char(' '));
    // Fields are split on spaces: index 2 holds the dependants, 3 the deduction and 5 the tax.
    QCOMPARE(f.value(2).toInt(), dependants);
    QCOMPARE(f.value(3), deduction);
    QCOMPARE(f.value(5), tax);
}

// Each parameter of the calculation, missing in turn: the run fails naming
// the missing value, and no record changes.
void TestShippedPayroll::missingParameterChangesNothing()
{
    const int id = addEmployee(QStringLiteral("Lipsa"), QStringLiteral("1900101000004"), 1, QStringLiteral("5000"),
                               QStringLiteral("100"));
    QVERIFY(id > 0);
    const QString before = figures(id);
    // All zeros with an empty date: the record has never been computed.
    QCOMPARE(before, QStringLiteral("0.00 0.00 0 0.00 0.00 0.00 0.00 0.00 0.00 "));
    const QStringList codes = {"CAS", "CASS", "IMPOZIT", "CAM", "SALMIN", "DEDPRAG", "DEDTREAPTA", "DEDSCADERE",
                               "DED0", "DED1", "DED2", "DED3", "DED4"};
    for (const QString &code : codes) {
        // Renaming keeps the row and its value, so the statement after the checks can restore it;
        // only one code is missing at a time.
        QVERIFY(exec(QStringLiteral("UPDATE salar_valori SET cod_valoare=CONCAT('X', cod_valoare) WHERE cod_valoare=?"),
                     {code}));
        QuorlixMessageRecorder boxes;
        QVERIFY2(!calculate(&boxes), qPrintable(code));
        // The box says in words which value is missing.
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Valoarea %1 (").arg(code)),
                 qPrintable(code + QLatin1Char(':') + (boxes.isEmpty() ? QString() : boxes.last().text)));
        // A failed run leaves the record exactly as it was, with no partial figures.
        QCOMPARE(figures(id), before);
        QVERIFY(exec(QStringLiteral("UPDATE salar_valori SET cod_valoare=? WHERE cod_valoare=?"),
                     {code, QStringLiteral("X") + code}));
    }
    QuorlixMessageRecorder boxes;
    QVERIFY(calculate(&boxes));
    // 5000 with 1 dependant: 15.5 % of 4050 = 627.75, rounded to 628; taxable 5000 - 1750 - 628 =
    // 2622, tax 262, net 2988, less the advance of 100 leaves 2888; CAM 112.50, rounded to 113.
    QCOMPARE(figures(id), QStringLiteral("1250.00 500.00 1 628.00 2622.00 262.00 2988.00 2888.00 113.00 2026-02-28"));
}

int TestShippedPayroll::definition(const QString &code)
{
    // Id of a salary listing definition by code; a missing code gives an invalid value and so 0.
    return value(QStringLiteral("SELECT id_dialog FROM quorlix.salar_listare_dialogs WHERE code_dialog=?"), {code})
        .toInt();
}

QString TestShippedPayroll::listing(const QString &name, const QString &ids)
{
    QuorlixUiRecorder ui;
    // Selects the item with exactly the given name in the dialog's list and accepts it.
    ui.answerDialog([&](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        const auto items = list->findItems(name, Qt::MatchExactly);
        list->setCurrentItem(items.value(0));
        return int(QDialog::Accepted);
    });
    QSalarListari engine;
    const int id = engine.runListing(ids, QStringLiteral("10"));
    // Only ids above 1 count as a run listing; otherwise an empty string, which the callers check.
    if (id <= 1)
        return QString();
    return ListingsFixture::readFile(QListingEngine::outputPath(QStringLiteral("salar"), QString::number(id)));
}

QStringList TestShippedPayroll::amounts(const QString &html, const QString &label)
{
    QStringList out;
    // Splitting on <tr gives one piece per table row, and each matching row adds its cells in
    // order, so the payslip yields two values per label, one per employee.
    for (const QString &row : html.split(QStringLiteral("<tr"))) {
        // simplified collapses whitespace, so a label still matches across line breaks; labels may
        // hold tag characters, e.g. CAS< matches a cell ending in CAS but not CASS.
        if (!row.simplified().contains(label))
            continue;
        // Only cells of class s count, with their text trimmed; static, so it is compiled once.
        static const QRegularExpression cell(QStringLiteral("<td class=\"s\"[^>]*>\\s*([^<]*?)\\s*</td>"));
        for (auto it = cell.globalMatch(row); it.hasNext();)
            out << it.next().captured(1);
    }
    return out;
}

// The hand figures of A and B on the payslip and in the contributions summary.
void TestShippedPayroll::payslipAndContributions()
{
    const int a = addEmployee(QStringLiteral("Albu"), QStringLiteral("1800101000001"), 0, QStringLiteral("8000"),
                              QStringLiteral("1000"));
    const int b = addEmployee(QStringLiteral("Barbu"), QStringLiteral("2850202000002"), 2, QStringLiteral("4500"),
                              QStringLiteral("0"));
    const int other = addEmployee(QStringLiteral("Cretu"), QStringLiteral("1700101000005"), 0, QStringLiteral("9999"),
                                  QStringLiteral("0"));
    const int dinu = addEmployee(QStringLiteral("Dinu"), QStringLiteral("1800101000006"), 0, QStringLiteral("2000.50"),
                                 QStringLiteral("0"));
    const int enache = addEmployee(QStringLiteral("Enache"), QStringLiteral("1800101000007"), 0,
                                   QStringLiteral("2000.50"), QStringLiteral("0"));
    QuorlixMessageRecorder boxes;
    // All five employees are computed; the listings then select subsets of them.
    QVERIFY(calculate(&boxes));
    // Only A and B are selected, so Cretu, computed as well, must be absent from both listings.
    const QString ids = QStringLiteral("(%1,%2)").arg(a).arg(b);
    QVERIFY(definition(QStringLiteral("1003")) > 1 && definition(QStringLiteral("1004")) > 1);

    const QString slip = listing(QStringLiteral("Fluturas de salariu"), ids);
    QVERIFY(!slip.isEmpty());
    QVERIFY(slip.contains(QStringLiteral("Fluturaș de salariu - luna 02.2026")));
    QVERIFY(!slip.contains(QStringLiteral("Cretu")));
    // Gross, CAS, CASS, dependants, deduction, taxable income, tax, net, advance, rest.
    const QStringList rows = {"Salariu brut", "CAS<", "CASS", "Persoane", "Deducere", "Venit impozabil", "Impozit",
                              "Salariu net", "Avans", "Rest de plat"};
    QStringList albu, barbu;
    for (const QString &r : rows) {
        const QStringList both = amounts(slip, r);
        QCOMPARE(both.size(), 2);
        albu << both.at(0);
        barbu << both.at(1);
    }
    QCOMPARE(albu, (QStringList{"8,000.00", "2,000.00", "800.00", "0", "0.00", "5,200.00", "520.00", "4,680.00",
                                "1,000.00", "3,680.00"}));
    QCOMPARE(barbu, (QStringList{"4,500.00", "1,125.00", "450.00", "2", "1,033.00", "1,892.00", "189.00", "2,736.00",
                                 "0.00", "2,736.00"}));

    const QString summary = listing(QStringLiteral("Centralizator contributii"), ids);
    QVERIFY(summary.contains(QStringLiteral("Centralizator contribuții")));
    QVERIFY(!summary.contains(QStringLiteral("Cretu")));
    QCOMPARE(amounts(summary, QStringLiteral("Albu Test")),
             (QStringList{"8,000.00", "2,000.00", "800.00", "520.00", "180.00", "4,680.00"}));
    QCOMPARE(amounts(summary, QStringLiteral("Barbu Test")),
             (QStringList{"4,500.00", "1,125.00", "450.00", "189.00", "101.00", "2,736.00"}));
    // Gross 12500 = 8000 + 4500, tax 709 = 520 + 189, CAM 281 = 180 + 101, net 7416 = 4680 + 2736.
    QCOMPARE(amounts(summary, QStringLiteral(">TOTAL<")),
             (QStringList{"12,500.00", "3,125.00", "1,250.00", "709.00", "281.00", "7,416.00"}));
    Q_UNUSED(other);

    // Amounts with bani: the payslip pays them, and the summary's totals are
    // the sums of the stored figures, not of figures rounded to lei.
    const QString cents = QStringLiteral("(%1,%2)").arg(dinu).arg(enache);
    const auto stored = [&](const QString &sum) {
        // Sums of the stored columns, formatted with two decimals and grouping as the listing
        // shows them.
        return value(QStringLiteral("SELECT FORMAT(%1, 2) FROM salar_salarii WHERE id_salar IN %2").arg(sum, cents))
            .toString();
    };
    const QString dinuSlip = listing(QStringLiteral("Fluturas de salariu"), QStringLiteral("(%1)").arg(dinu));
    QCOMPARE(amounts(dinuSlip, QStringLiteral("Salariu brut")), QStringList{"2,000.50"});
    QCOMPARE(amounts(dinuSlip, QStringLiteral("Salariu net")),
             QStringList{value(QStringLiteral("SELECT FORMAT(salar_net, 2) FROM salar_salarii WHERE id_salar=?"), {dinu})
                             .toString()});
    // The net keeps its bani and is not rounded to whole lei.
    QVERIFY(!amounts(dinuSlip, QStringLiteral("Salariu net")).first().endsWith(QLatin1String(".00")));
    const QString centsSummary = listing(QStringLiteral("Centralizator contributii"), cents);
    QCOMPARE(amounts(centsSummary, QStringLiteral(">TOTAL<")),
             (QStringList{stored("SUM(salar_brut)"), stored("SUM(cas_salariat)"), stored("SUM(cass_salariat)"),
                          stored("SUM(impozit_salar)"), stored("SUM(cam)"), stored("SUM(salar_net)")}));
    // 2000.50 + 2000.50 = 4,001.00.
    QCOMPARE(amounts(centsSummary, QStringLiteral(">TOTAL<")).first(), QStringLiteral("4,001.00"));
}

// The Tarvis files of the documented layout, loaded as the import loads them:
// a known employee (same CNP) is updated, a new one added, each gets one
// record of the payroll month; a second import adds nothing.
void TestShippedPayroll::tarvisImport()
{
    // Same CNP as Albu in the file, so the import matches this person rather than adding one.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                                "cod_numeric_personal) VALUES (70, 'Vechi', 'Nume', '1800101000001')")));
    // January's record of the known employee does not stop February's.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_personal, salar_brut, data_validare) "
                                "VALUES (70, 3000, '2026-01-31')")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString personal = dir.filePath(QStringLiteral("PERSONAL.DBF"));
    const QString salarii = dir.filePath(QStringLiteral("SALARII.DBF"));
    // Fara Cnp has no CNP, and neither that person nor the salary row without a CNP appears in the
    // state after import.
    QVERIFY(PayrollFixture::writePersonal(personal, {{"Albu", "Ana", "1800101000001", "F", "RO49RNCB0000000000000001"},
                                                     {"Barbu", "Ion", "2850202000002", "M", ""},
                                                     {"Fara", "Cnp", "", "M", ""}}));
    QVERIFY(PayrollFixture::writeSalarii(salarii, {{"1800101000001", "Contabil", "8000.00", "1000.00", "8"},
                                                   {"2850202000002", "Sofer", "4500.00", "0.00", "0"},
                                                   {"", "Nimeni", "100.00", "0.00", "8"}}));
    const auto import = [&]() {
        QVERIFY(DbfLoader::load(personal, QuorlixDb::company()).ok);
        QVERIFY(DbfLoader::load(salarii, QuorlixDb::company()).ok);
        QuorlixMessageRecorder boxes;
        QPrelucrariSalarii engine;
        QVERIFY(!engine.runProcessing(1, QStringLiteral("20.01"), QString()));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    };
    // One string for the whole payroll: persons ordered by surname, each with its records by id;
    // missing joins show "-" and a null date "null".
    const QString state = QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT_WS('|', p.id_personal, p.nume_personal, p.prenume_personal, p.id_sex, p.iban_bcr, "
        "IFNULL(s.functia, '-'), IFNULL(s.salar_brut, '-'), IFNULL(s.avans, '-'), IFNULL(s.norma, '-'), "
        "IFNULL(g.name_salar_grupa, '-'), IFNULL(s.data_validare, 'null')) ORDER BY p.nume_personal, s.id_salar SEPARATOR ';') "
        "FROM salar_personal p LEFT JOIN salar_salarii s ON s.id_personal=p.id_personal "
        "LEFT JOIN salar_grupe g ON g.id_salar_grupa=s.id_salar_grupa");
    import();
    const QString first = value(state).toString();
    const int barbu = value(QStringLiteral("SELECT id_personal FROM salar_personal WHERE cod_numeric_personal='2850202000002'"))
                          .toInt();
    // Person 70 now bears Albu Ana; F is stored as 2 and M as 1; January's record is kept, and
    // February's arrives with a null date in the Salariati group.
    QCOMPARE(first, QStringLiteral("70|Albu|Ana|2|RO49RNCB0000000000000001||3000.00|0.00|8|-|2026-01-31;"
                                   "70|Albu|Ana|2|RO49RNCB0000000000000001|Contabil|8000.00|1000.00|8|Salariati|null;"
                                   "%1|Barbu|Ion|1||Sofer|4500.00|0.00|8|Salariati|null")
                        .arg(barbu));
    import();
    // The second import leaves the state identical: no record is added and nothing changes.
    QCOMPARE(value(state).toString(), first);

    // Computed, the imported records give the hand figures.
    QuorlixMessageRecorder boxes;
    // Two dependants make Barbu the same case as B in calculation, with a rest of 2736.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_intretinute (id_personal, nume_intretinut) VALUES (?, 'A'), (?, 'B')"),
                 {barbu, barbu}));
    QVERIFY(calculate(&boxes));
    // Only February's records count here; Albu's, under id 70, comes first.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(rest_de_plata ORDER BY id_personal) FROM salar_salarii "
                                  "WHERE data_validare='2026-02-28'"))
                 .toString(),
             QStringLiteral("3680.00,2736.00"));
}

QTEST_MAIN(TestShippedPayroll)
#include "tst_shipped_payroll.moc"
