// Depreciation schedules and the monthly posting on a company made by the
// shipped scripts: every schedule adds up to the asset's value to the cent,
// and a month's posting is one balanced document that replaces the month's
// earlier one, or nothing at all when it is refused or fails.
#include "qcatalogueform.h"
#include "qmifixeditor.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_mifix.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using QuorlixMifix::ScheduleRow;

// Tests the fixed-asset depreciation code against a real company database created for the run,
// through both the library calls and the editor widget. Each test rebuilds the data it needs,
// mostly through threeAssets, which wipes every asset, schedule and class-43 document, adds the
// car, computer and optional desk, and generates their schedules. postAs, posting and documents
// wrap postMonth and read back what it wrote. g_userName is shared global state: postAs and the
// refusal test change it and then set it back to mifix_u1 so that later slots post as that user.
// Working dates live in two user tables, and setWorkingDate upserts both.
class TestMifixSchedule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs these slots in declaration order against one shared database, so any slot that
    // needs a known state builds it itself instead of relying on the slot before it.
    void exactDecimals();
    void scheduleAddsUp_data();
    void scheduleAddsUp();
    void refusedWithoutDurationOrDate_data();
    void refusedWithoutDurationOrDate();
    void generatedTwiceGivesTheSameRows();
    void postingIsOneBalancedDocument();
    void failingLineUndoesEverything();
    void refusalsLeaveTheEarlierPosting_data();
    void refusalsLeaveTheEarlierPosting();
    void deletedAssetTakesItsRowsAlong();
    void usersPostTheirOwnMonths();
    void monthWithoutRowsRemovesThePosting();
    void editorAddsACarAndPostsIt();

private:
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        // Runs the query on the company connection and returns the first column of the first row.
        return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
    }
    bool exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QuorlixDb::company());
        // Logs the server's error together with the statement so that a failing setup step shows
        // which SQL broke; callers wrap the result in QVERIFY.
        const bool ok = QuorlixDb::exec(q, sql, values);
        if (!ok)
            qWarning() << q.lastError().text() << sql;
        return ok;
    }
    QString addAsset(const QString &name, const QString &value, int years, const QString &date,
                     const QString &account = QStringLiteral("2813"));
    void setWorkingDate(const QString &user, const QString &date);
    bool threeAssets(bool posted, bool withDesk = true);
    bool postAs(const QString &user, const QString &date);
    // The month's class-43 documents as "account D/C amount" lines, debit first.
    QString posting(int year, int month);
    int documents(int year, int month);

    // Name of the company database created in initTestCase and dropped in cleanupTestCase.
    QString m_company;
    // Ids of the assets last added by threeAssets; m_desk stays empty when it is called without
    // the desk.
    QString m_car;
    QString m_computer;
    QString m_desk;
};

void TestMifixSchedule::initTestCase()
{
    QuorlixTest::startProgramTests();
    // An empty name means the company could not be created, and every later slot would fail.
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("mifix"));
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    // The globals are set before connecting so that the program code called later reads this
    // company and locale.
    g_locale = QStringLiteral("ro");
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    // A user of this test's own, so that the shared root row stays untouched.
    g_userName = QStringLiteral("mifix_u1");
    setWorkingDate(g_userName, QStringLiteral("2026-06-10"));
}

void TestMifixSchedule::cleanupTestCase()
{
    // In the C++ literal, "\\_" reaches SQL as \_, which escapes the underscore wildcard, so only
    // names that really start with "mifix_u" are deleted.
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username LIKE 'mifix\\_u%'"));
    exec(QStringLiteral("DELETE FROM quorlix.gest_users WHERE username LIKE 'mifix\\_u%'"));
    // The connection is closed before the database it points at is dropped.
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_company);
}

QString TestMifixSchedule::addAsset(const QString &name, const QString &value, int years, const QString &date,
                                    const QString &account)
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q,
                         QStringLiteral("INSERT INTO mifix_mifix (denumire_mifix, valoare_intrare, durata_normata, "
                                        "data_intrare, cont_amortizare) VALUES (?,?,?,?,?)"),
                         {name, value, years, date.isEmpty() ? QVariant() : QVariant(date), account}))
        return QString();
    // The new auto-increment key, as text, so it can be bound back into later queries.
    return q.lastInsertId().toString();
}

void TestMifixSchedule::setWorkingDate(const QString &user, const QString &date)
{
    // The working date is written to both user tables so that whichever one the program reads
    // holds the same date.
    for (const QString &table : {QStringLiteral("quorlix.quorlix_users"), QStringLiteral("quorlix.gest_users")})
        QVERIFY(exec(QStringLiteral("INSERT INTO ") + table
                         + QStringLiteral(" (username, data_curenta) VALUES (?,?) "
                                          "ON DUPLICATE KEY UPDATE data_curenta=VALUES(data_curenta)"),
                     {user, date}));
}

// The car, the computer and (on 2814) the desk with their schedules, and no
// other asset or depreciation posting; with `posted`, June 2026 posted by mifix_u1.
bool TestMifixSchedule::threeAssets(bool posted, bool withDesk)
{
    // Document lines are deleted before their rows because the join to a class-43 row is the only
    // way to find those lines; schedules go before their assets. The || chain stops at the first
    // failing statement.
    if (!exec(QStringLiteral("DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r "
                             "ON r.id_centr_row=c.id_centr_row WHERE r.generated_class=43"))
        || !exec(QStringLiteral("DELETE FROM quorlix_centr_row WHERE generated_class=43"))
        || !exec(QStringLiteral("DELETE FROM mifix_amortizari")) || !exec(QStringLiteral("DELETE FROM mifix_mifix")))
        return false;
    m_car = addAsset(QStringLiteral("Autoturism"), QStringLiteral("60000.00"), 5, QStringLiteral("2026-03-15"));
    m_computer = addAsset(QStringLiteral("Calculator"), QStringLiteral("3000.00"), 3, QStringLiteral("2025-05-10"));
    // The desk alone uses account 2814, so its amount appears as a separate credit line in the
    // posting.
    m_desk = withDesk ? addAsset(QStringLiteral("Birou"), QStringLiteral("1200.00"), 10, QStringLiteral("2024-01-20"),
                                 QStringLiteral("2814"))
                      : QString();
    // The empty desk id is skipped when withDesk is false; reCalcAmort gets a null parent widget.
    for (const QString &id : {m_car, m_computer, m_desk})
        if (!id.isEmpty() && !QuorlixMifix::reCalcAmort(id, nullptr))
            return false;
    // postAs already leaves g_userName at mifix_u1, so the caller keeps posting as that user.
    return !posted || postAs(QStringLiteral("mifix_u1"), QStringLiteral("2026-06-10"));
}

// The month of `date` posted by `user` working on that date.
bool TestMifixSchedule::postAs(const QString &user, const QString &date)
{
    // The working date is stored before switching users, so postMonth sees the right date for the
    // right user.
    setWorkingDate(user, date);
    g_userName = user;
    const bool posted = QuorlixMifix::postMonth(nullptr);
    // Restored whether or not the posting succeeded.
    g_userName = QStringLiteral("mifix_u1");
    return posted;
}

QString TestMifixSchedule::posting(int year, int month)
{
    QSqlQuery q(QuorlixDb::company());
    // A query error is not reported here; it yields an empty string, the same as a month with no
    // lines.
    QuorlixDb::exec(q,
                    QStringLiteral("SELECT p.value_account, IF(c.debit_credit=0,'D','C'), c.suma "
                                   "FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON c.id_centr_row=r.id_centr_row "
                                   "JOIN quorlix_plan_cont p ON p.id_account=c.id_account "
                                   "WHERE r.generated_class=43 AND year(r.date_operation)=? "
                                   "AND month(r.date_operation)=? ORDER BY c.debit_credit, p.value_account"),
                    {year, month});
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString() + QLatin1Char(' ')
                     + q.value(2).toString();
    // Yields an empty string when the month has no class-43 lines.
    return lines.join(QStringLiteral("; "));
}

int TestMifixSchedule::documents(int year, int month)
{
    // Counts the class-43 document rows dated in that month; a month that was posted more than
    // once must still give 1.
    return scalar(QStringLiteral("SELECT count(*) FROM quorlix_centr_row WHERE generated_class=43 "
                                 "AND year(date_operation)=? AND month(date_operation)=?"),
                  {year, month})
        .toInt();
}

void TestMifixSchedule::exactDecimals()
{
    qint64 cents = 0;
    // The column's largest value, 9999999999999.99, becomes 999999999999999 cents without loss.
    QVERIFY(QuorlixMifix::parseCents(QStringLiteral("9999999999999.99"), &cents));
    QCOMPARE(cents, Q_INT64_C(999999999999999));
    QVERIFY(QuorlixMifix::parseCents(QStringLiteral("-0.5"), &cents));
    QCOMPARE(cents, Q_INT64_C(-50));
    // A trailing zero past the cents is accepted, but a nonzero third decimal such as 27.785 is
    // refused instead of being rounded, and exponent notation is refused too.
    QVERIFY(QuorlixMifix::parseCents(QStringLiteral("27.780"), &cents));
    QCOMPARE(cents, Q_INT64_C(2778));
    QVERIFY(!QuorlixMifix::parseCents(QStringLiteral("27.785"), &cents));
    QVERIFY(!QuorlixMifix::parseCents(QStringLiteral("1e7"), &cents));
    QCOMPARE(QuorlixMifix::centsText(-52), QStringLiteral("-0.52"));
    QCOMPARE(QuorlixMifix::centsText(1000000000), QStringLiteral("10000000.00"));
    // The monthly norm is 1/(12·years) rounded to seven decimals: 1/36 = 0.02777… gives 0.0277778,
    // and 1/360 = 0.002777… gives 0.0027778.
    QCOMPARE(QuorlixMifix::normText(3), QStringLiteral("0.0277778"));
    QCOMPARE(QuorlixMifix::normText(30), QStringLiteral("0.0027778"));
}

void TestMifixSchedule::scheduleAddsUp_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("first");   // "year-month"
    QTest::addColumn<QString>("monthly"); // every row but the last
    QTest::addColumn<QString>("last");    // "year-month amount"
    QTest::addColumn<QString>("perYear"); // rows per calendar year

    // Monthly amount = value × norm, rounded to cents: 1000 × 0.0277778 = 27.7778 gives 27.78. The
    // first row is the month after entry, and the last row takes the rest: 1000.00 − 35 × 27.78 =
    // 27.70 in 2014-5.
    QTest::newRow("worked example") << "1000.00" << 3 << "2011-05-15" << "2011-6" << "27.78" << "2014-5 27.70"
                                    << "2011:7 2012:12 2013:12 2014:5";
    // December entry rolls into January of the next year: 500 × 0.0416667 gives 20.83, and 500.00
    // − 23 × 20.83 = 20.91 in 2022-12.
    QTest::newRow("entry in December") << "500.00" << 2 << "2020-12-10" << "2021-1" << "20.83" << "2022-12 20.91"
                                       << "2021:12 2022:12";
    QTest::newRow("entry in January") << "360.00" << 3 << "2022-01-31" << "2022-2" << "10.00" << "2025-1 10.00"
                                      << "2022:11 2023:12 2024:12 2025:1";
    QTest::newRow("one year") << "1000.00" << 1 << "2023-07-01" << "2023-8" << "83.33" << "2024-7 83.37"
                              << "2023:5 2024:7";
    // With 360 rows of 0.28 (100 × 0.0027778 = 0.27778), the first 359 rows already reach 100.52,
    // so the last row is −0.52. perYear is empty, so that check is skipped.
    QTest::newRow("tiny value, negative last row") << "100.00" << 30 << "2010-03-03" << "2010-4" << "0.28"
                                                   << "2040-3 -0.52" << "";
    // The rounded norm, not an exact division, sets the amount: 9999999999.99 × 0.0119048 gives
    // 119048000.00, not value/84 = 119047619.05.
    QTest::newRow("largest value") << "9999999999.99" << 7 << "2019-09-09" << "2019-10" << "119048000.00"
                                   << "2026-9 119015999.99" << "";
    // Value times norm passes 64 bits: no row may come out negative.
    QTest::newRow("200 billion over one year") << "200000000000.00" << 1 << "2024-12-31" << "2025-1"
                                               << "16666660000.00" << "2025-12 16666740000.00" << "2025:12";
    QTest::newRow("the column's largest value over one year")
        << "9999999999999.99" << 1 << "2024-06-30" << "2024-7" << "833333000000.00" << "2025-6 833336999999.99"
        << "2024:6 2025:6";
}

void TestMifixSchedule::scheduleAddsUp()
{
    QFETCH(QString, value);
    QFETCH(int, years);
    QFETCH(QString, entry);
    QFETCH(QString, first);
    QFETCH(QString, monthly);
    QFETCH(QString, last);
    QFETCH(QString, perYear);

    // Records every message box raised from here to the end of the slot, so the test can check
    // that generation showed none.
    QuorlixMessageRecorder boxes;
    const QString id = addAsset(QStringLiteral("Schedule"), value, years, entry);
    QVERIFY(!id.isEmpty());
    QVERIFY(QuorlixMifix::reCalcAmort(id, nullptr));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.last().text));

    // The server sums the stored rows: exactly the value.
    QCOMPARE(scalar(QStringLiteral("SELECT sum(amortizare_lunara)=(SELECT valoare_intrare FROM mifix_mifix "
                                   "WHERE id_mifix=?) FROM mifix_amortizari WHERE id_mifix=?"),
                    {id, id})
                 .toInt(),
             1);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_amortizari WHERE id_mifix=?"), {id}).toInt(),
             12 * years);
    QCOMPARE(scalar(QStringLiteral("SELECT concat(anul,'-',luna) FROM mifix_amortizari WHERE id_mifix=? "
                                   "ORDER BY anul, luna LIMIT 1"),
                    {id})
                 .toString(),
             first);
    QCOMPARE(scalar(QStringLiteral("SELECT concat(anul,'-',luna,' ',amortizare_lunara) FROM mifix_amortizari "
                                   "WHERE id_mifix=? ORDER BY anul DESC, luna DESC LIMIT 1"),
                    {id})
                 .toString(),
             last);
    // All rows before the last share one amount, so the count of distinct amounts is 1 and their
    // minimum is that amount.
    QCOMPARE(scalar(QStringLiteral("SELECT count(DISTINCT amortizare_lunara) FROM mifix_amortizari WHERE id_mifix=? "
                                   "AND anul*100+luna<(SELECT max(anul*100+luna) FROM mifix_amortizari WHERE id_mifix=?)"),
                    {id, id})
                 .toInt(),
             1);
    QCOMPARE(scalar(QStringLiteral("SELECT min(amortizare_lunara) FROM mifix_amortizari WHERE id_mifix=? "
                                   "AND anul*100+luna<(SELECT max(anul*100+luna) FROM mifix_amortizari WHERE id_mifix=?)"),
                    {id, id})
                 .toString(),
             monthly);
    // The stored norm must match the text normText gives for the same duration.
    QCOMPARE(scalar(QStringLiteral("SELECT norma_amortizare FROM mifix_mifix WHERE id_mifix=?"), {id}).toString(),
             QuorlixMifix::normText(years));
    if (!perYear.isEmpty())
        QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(y SEPARATOR ' ') FROM (SELECT concat(anul,':',count(*)) y, "
                                       "anul FROM mifix_amortizari WHERE id_mifix=? GROUP BY anul ORDER BY anul) t"),
                        {id})
                     .toString(),
                 perYear);

    // The pure schedule is the one stored.
    qint64 cents = 0;
    QVERIFY(QuorlixMifix::parseCents(value, &cents));
    // Recomputes the schedule in memory from the parsed cents and the entry date and compares it
    // with what reCalcAmort stored.
    const QList<ScheduleRow> rows = QuorlixMifix::schedule(cents, years, QDate::fromString(entry, Qt::ISODate));
    qint64 sum = 0;
    for (const ScheduleRow &row : rows) {
        sum += row.cents;
        // Only a row that the expected last row shows as negative may be below zero.
        QVERIFY(row.cents >= 0 || last.contains(QLatin1Char('-')));
    }
    QCOMPARE(sum, cents);
    QCOMPARE(QString::number(rows.last().year) + QLatin1Char('-') + QString::number(rows.last().month)
                 + QLatin1Char(' ') + QuorlixMifix::centsText(rows.last().cents),
             last);
    // Removes the schedule before the asset so that the next data row starts with neither.
    QVERIFY(exec(QStringLiteral("DELETE FROM mifix_amortizari WHERE id_mifix=?"), {id}));
    QVERIFY(exec(QStringLiteral("DELETE FROM mifix_mifix WHERE id_mifix=?"), {id}));
}

void TestMifixSchedule::refusedWithoutDurationOrDate_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("date");
    // Duration 0 and a missing entry date are each refused with one error box and no schedule
    // rows.
    QTest::newRow("duration 0 (land)") << 0 << "2024-01-10";
    QTest::newRow("no entry date") << 5 << "";
}

void TestMifixSchedule::refusedWithoutDurationOrDate()
{
    QFETCH(int, years);
    QFETCH(QString, date);
    QuorlixMessageRecorder boxes;
    const QString id = addAsset(QStringLiteral("Teren"), QStringLiteral("50000.00"), years, date);
    QVERIFY(!id.isEmpty());
    QVERIFY(!QuorlixMifix::reCalcAmort(id, nullptr));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_amortizari WHERE id_mifix=?"), {id}).toInt(), 0);
    QVERIFY(exec(QStringLiteral("DELETE FROM mifix_mifix WHERE id_mifix=?"), {id}));
    // An asset that is gone is refused the same way.
    QVERIFY(!QuorlixMifix::reCalcAmort(id, nullptr));
    QCOMPARE(boxes.count(), 2);
}

void TestMifixSchedule::generatedTwiceGivesTheSameRows()
{
    const QString id = addAsset(QStringLiteral("Strung"), QStringLiteral("1500.00"), 4, QStringLiteral("2024-08-20"));
    const QString rows = QStringLiteral("SELECT GROUP_CONCAT(concat(anul,'/',luna,'=',amortizare_lunara) "
                                        "ORDER BY anul, luna) FROM mifix_amortizari WHERE id_mifix=?");
    // The second run must replace the first run's rows, not add to them: 4 years stays 48 rows
    // with identical months and amounts.
    QVERIFY(QuorlixMifix::reCalcAmort(id, nullptr));
    const QString once = scalar(rows, {id}).toString();
    QVERIFY(QuorlixMifix::reCalcAmort(id, nullptr));
    QCOMPARE(scalar(rows, {id}).toString(), once);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_amortizari WHERE id_mifix=?"), {id}).toInt(), 48);
    // Cleans up through the program's own delete call.
    QVERIFY(QuorlixMifix::deleteAssets({id}, nullptr));
}

void TestMifixSchedule::postingIsOneBalancedDocument()
{
    QVERIFY(threeAssets(false));
    setWorkingDate(g_userName, QStringLiteral("2026-06-10"));
    // The computer's last row takes the remainder: 3000.00 − 35 × 83.33 = 83.45 in 2028-5.
    QCOMPARE(scalar(QStringLiteral("SELECT concat(anul,'-',luna,' ',amortizare_lunara) FROM mifix_amortizari "
                                   "WHERE id_mifix=? ORDER BY anul DESC, luna DESC LIMIT 1"),
                    {m_computer})
                 .toString(),
             QStringLiteral("2028-5 83.45"));

    QuorlixMessageRecorder boxes;
    // June 2026 holds car 60000 × 0.0166667 = 1000.00 plus computer 83.33 on 2813, and desk 1200 ×
    // 0.0083333 = 10.00 on 2814; the single debit is their sum, 1093.33.
    const QString expected = QStringLiteral("6811 D 1093.33; 2813 C 1083.33; 2814 C 10.00");
    QVERIFY(QuorlixMifix::postMonth(nullptr));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.last().text));
    QCOMPARE(documents(2026, 6), 1);
    QCOMPARE(posting(2026, 6), expected);
    // The document carries the working date and the posting user; all three of its lines carry the
    // same date.
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('|', id_centr_doc, date_operation, explication, username) "
                                   "FROM quorlix_centr_row WHERE generated_class=43"))
                 .toString(),
             QStringLiteral("18|2026-06-10|Amortizare|mifix_u1"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM quorlix_centr_cont c JOIN quorlix_centr_row r "
                                   "ON r.id_centr_row=c.id_centr_row WHERE r.generated_class=43 "
                                   "AND c.date_centr_cont='2026-06-10'"))
                 .toInt(),
             3);

    // Again: the month still holds one document, the same lines.
    QVERIFY(QuorlixMifix::postMonth(nullptr));
    QCOMPARE(documents(2026, 6), 1);
    QCOMPARE(posting(2026, 6), expected);
    // No line may be left pointing at a removed row, so replacing the document also removed its
    // earlier lines.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM quorlix_centr_cont WHERE id_centr_row NOT IN "
                                   "(SELECT id_centr_row FROM quorlix_centr_row)"))
                 .toInt(),
             0);
}

void TestMifixSchedule::failingLineUndoesEverything()
{
    QVERIFY(threeAssets(true));
    const QString before = posting(2026, 6);
    const QString id =
        scalar(QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE generated_class=43")).toString();
    // The server refuses the new desk's credit line of 10.00, after the
    // earlier document was removed and the new one's first lines written.
    const QString last = scalar(QStringLiteral("SELECT max(id_centr_row) FROM quorlix_centr_row")).toString();
    // The check accepts every row that already exists (id up to last) and refuses the value 10.00
    // only on newer rows, so only the new desk line fails.
    QVERIFY(exec(QStringLiteral("ALTER TABLE quorlix_centr_cont ADD CONSTRAINT mifix_no_ten CHECK (id_centr_row<=")
                 + last + QStringLiteral(" OR suma<>10.00)")));
    QuorlixMessageRecorder boxes;
    QVERIFY(!QuorlixMifix::postMonth(nullptr));
    // Dropped right after the call so that postings in later slots are not refused by it.
    QVERIFY(exec(QStringLiteral("ALTER TABLE quorlix_centr_cont DROP CONSTRAINT mifix_no_ten")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(documents(2026, 6), 1);
    QCOMPARE(posting(2026, 6), before);
    // The same row id shows that the earlier document itself survived the failed replacement,
    // rather than being written again.
    QCOMPARE(scalar(QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE generated_class=43")).toString(),
             id);
}

void TestMifixSchedule::refusalsLeaveTheEarlierPosting_data()
{
    QTest::addColumn<QStringList>("breakIt");
    QTest::addColumn<QStringList>("mendIt");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("text");

    // Each data row breaks one input that postMonth checks, names the user to post as, and gives
    // text the error box must contain.
    QTest::newRow("unknown account") << QStringList{"UPDATE mifix_mifix SET cont_amortizare='2819' "
                                                    "WHERE denumire_mifix='Calculator'"}
                                     << QStringList{"UPDATE mifix_mifix SET cont_amortizare='2813' "
                                                    "WHERE denumire_mifix='Calculator'"}
                                     << "mifix_u1" << "Acest cont nu este definit.";
    QTest::newRow("account of totals") << QStringList{"UPDATE mifix_mifix SET cont_amortizare='281' "
                                                      "WHERE denumire_mifix='Birou'"}
                                       << QStringList{"UPDATE mifix_mifix SET cont_amortizare='2814' "
                                                      "WHERE denumire_mifix='Birou'"}
                                       << "mifix_u1" << "Cont sintetic, folositi analiticele.";
    QTest::newRow("no account") << QStringList{"UPDATE mifix_mifix SET cont_amortizare='' "
                                               "WHERE denumire_mifix='Birou'"}
                                << QStringList{"UPDATE mifix_mifix SET cont_amortizare='2814' "
                                               "WHERE denumire_mifix='Birou'"}
                                << "mifix_u1" << "Birou";
    QTest::newRow("6811 renamed") << QStringList{"UPDATE quorlix_plan_cont SET value_account='6811.x' "
                                                 "WHERE value_account='6811'"}
                                  << QStringList{"UPDATE quorlix_plan_cont SET value_account='6811' "
                                                 "WHERE value_account='6811.x'"}
                                  << "mifix_u1" << "6811";
    // The mend deletes every row of the months table, leaving no month closed.
    QTest::newRow("closed month") << QStringList{"INSERT INTO quorlix_years_months (quorlix_year, quorlix_month, "
                                                 "inchis) VALUES (2026, 6, 'D')"}
                                  << QStringList{"DELETE FROM quorlix_years_months"} << "mifix_u1"
                                  << "Luna inchisa";
    // mifix_u0 is never given a working date, so postMonth has no month to post. The empty text
    // matches any message, so only the box itself is checked.
    QTest::newRow("no working date") << QStringList{} << QStringList{} << "mifix_u0" << "";
}

void TestMifixSchedule::refusalsLeaveTheEarlierPosting()
{
    QFETCH(QStringList, breakIt);
    QFETCH(QStringList, mendIt);
    QFETCH(QString, user);
    QFETCH(QString, text);

    QVERIFY(threeAssets(true));
    const QString before = posting(2026, 6);
    QVERIFY(!before.isEmpty());
    for (const QString &sql : std::as_const(breakIt))
        QVERIFY(exec(sql));
    QuorlixMessageRecorder boxes;
    g_userName = user;
    const bool posted = QuorlixMifix::postMonth(nullptr);
    g_userName = QStringLiteral("mifix_u1");
    // The data is mended before the checks run, so a failing check cannot leave the break in place
    // for the next data row.
    for (const QString &sql : std::as_const(mendIt))
        QVERIFY(exec(sql));
    QVERIFY(!posted);
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.last().text.contains(text), qPrintable(boxes.last().text));
    QCOMPARE(documents(2026, 6), 1);
    QCOMPARE(posting(2026, 6), before);
}

void TestMifixSchedule::deletedAssetTakesItsRowsAlong()
{
    QVERIFY(threeAssets(true));
    QMifixEditor editor(QStringLiteral("Mijloace fixe"));
    // Finds the desk's row in column 0 of the editor model; selecting only that row makes it the
    // single asset deleteMifix removes.
    const int row = QuorlixAccounting::findRow(editor.model(), 0, m_desk);
    QVERIFY(row >= 0);
    editor.view()->selectionModel()->clearSelection();
    editor.view()->selectRow(row);
    QuorlixMessageRecorder boxes;
    // Answers the confirmation box with Yes; it must be the only box raised.
    boxes.queueAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(&editor, "deleteMifix"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere mijloace fixe"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_mifix WHERE id_mifix=?"), {m_desk}).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_amortizari WHERE id_mifix=?"), {m_desk}).toInt(), 0);
    QCOMPARE(editor.model()->rowCount(), 2);

    QVERIFY(QuorlixMifix::postMonth(nullptr));
    // After the desk is gone its 2814 line drops out and the debit shrinks to 1083.33.
    QCOMPARE(posting(2026, 6), QStringLiteral("6811 D 1083.33; 2813 C 1083.33"));
    QCOMPARE(documents(2026, 6), 1);
}

void TestMifixSchedule::usersPostTheirOwnMonths()
{
    QVERIFY(threeAssets(true, false));
    const QString june = posting(2026, 6);
    // Posting May as a second user must neither touch June's document nor take over its user.
    QVERIFY(postAs(QStringLiteral("mifix_u2"), QStringLiteral("2026-05-31")));
    // The car's schedule starts in April; the computer is in its second year.
    QCOMPARE(posting(2026, 5), QStringLiteral("6811 D 1083.33; 2813 C 1083.33"));
    QCOMPARE(posting(2026, 6), june);
    QCOMPARE(scalar(QStringLiteral("SELECT username FROM quorlix_centr_row WHERE generated_class=43 "
                                   "AND month(date_operation)=5"))
                 .toString(),
             QStringLiteral("mifix_u2"));
}

void TestMifixSchedule::monthWithoutRowsRemovesThePosting()
{
    QVERIFY(threeAssets(true, false));
    // June is posted by mifix_u1 and May by mifix_u2; removing June's schedule rows makes June a
    // month with nothing to post.
    QVERIFY(postAs(QStringLiteral("mifix_u2"), QStringLiteral("2026-05-31")));
    QVERIFY(exec(QStringLiteral("DELETE FROM mifix_amortizari WHERE anul=2026 AND luna=6")));
    QuorlixMessageRecorder boxes;
    // Posts June again as mifix_u1 with the working date 2026-06-10. This succeeds without a box
    // and deletes June's document, while May's stays.
    QVERIFY(QuorlixMifix::postMonth(nullptr));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(documents(2026, 6), 0);
    QCOMPARE(posting(2026, 6), QString());
    QCOMPARE(documents(2026, 5), 1);
}

void TestMifixSchedule::editorAddsACarAndPostsIt()
{
    QVERIFY(exec(QStringLiteral("DELETE FROM mifix_amortizari")));
    QVERIFY(exec(QStringLiteral("DELETE FROM mifix_mifix")));
    setWorkingDate(g_userName, QStringLiteral("2026-04-15"));

    QMifixEditor editor(QStringLiteral("Mijloace fixe"));
    QCOMPARE(editor.model()->rowCount(), 0);
    // The second command action starts disabled while the editor is empty and must become enabled
    // once an asset exists.
    QVERIFY(!editor.commandActions().at(1)->isEnabled());
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // Fills the insert dialog's line edits by object name and returns the dialog's result after
    // its own validation. A missing field rejects the dialog, so the insert fails visibly.
    ui.answerDialog([](QDialog *dialog) {
        const QMap<QString, QString> texts = {{"denumire_mifix", "Autoturism Dacia"},
                                              {"cod_clasificare", "2.3.2.1.1."},
                                              {"valoare_intrare", "60000"},
                                              {"data_intrare", "2026-03-15"},
                                              {"durata_normata", "5"},
                                              {"cont_amortizare", "2813"}};
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            auto *edit = dialog->findChild<QLineEdit *>(it.key());
            if (!edit)
                return int(QDialog::Rejected);
            edit->setText(it.value());
        }
        static_cast<QQuorlixDialog *>(dialog)->verifyQuorlixInputLines();
        return dialog->result();
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "insertMifix"));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.last().text));
    QCOMPARE(editor.model()->rowCount(), 1);
    QVERIFY(editor.commandActions().at(1)->isEnabled());
    // The new asset becomes the current row, and column 1 shows its name.
    QCOMPARE(editor.model()->index(editor.view()->currentIndex().row(), 1).data().toString(),
             QStringLiteral("Autoturism Dacia"));
    const QString id = editor.currentId();
    // 60000 over 5 years gives 60 equal rows of 1000.00 from April 2026, the month after the March
    // entry, to March 2031; the remainder is 60000 − 59 × 1000 = 1000.00.
    QCOMPARE(scalar(QStringLiteral("SELECT concat(count(*),' ',min(amortizare_lunara),' ',max(amortizare_lunara),' ',"
                                   "min(anul*100+luna),' ',max(anul*100+luna)) FROM mifix_amortizari WHERE id_mifix=?"),
                    {id})
                 .toString(),
             QStringLiteral("60 1000.00 1000.00 202604 203103"));
    QCOMPARE(editor.model()->index(0, 6).data().toString(), QStringLiteral("0.0166667"));

    // validMifix is run twice with the working date in April 2026, and April must still hold one
    // document with one debit and one credit.
    QVERIFY(QMetaObject::invokeMethod(&editor, "validMifix"));
    QVERIFY(QMetaObject::invokeMethod(&editor, "validMifix"));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.last().text));
    QCOMPARE(documents(2026, 4), 1);
    QCOMPARE(posting(2026, 4), QStringLiteral("6811 D 1000.00; 2813 C 1000.00"));
}

QTEST_MAIN(TestMifixSchedule)
#include "tst_mifix_schedule.moc"
