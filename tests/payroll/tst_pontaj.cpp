/*
 * Checks the timesheet helpers of QuorlixPontaj: which month a working date shows, where each day
 * sits in the calendar grid, how the fill marks the days, and the statements that store and read
 * the day columns. initTestCase makes a throwaway company and opens the connection the store test
 * writes through. cleanupTestCase closes that connection before dropping the database.
 */
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_pontaj.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// The timesheet of a salary record: its month, the calendar, the month's fill
// and the statements that read and store the day columns.
class TestPontaj : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void month_data();
    void month();
    void calendar_data();
    void calendar();
    void fill();
    void storeKeepsLaterDays();

private:
    // Name returned by createCompany; used to open the connection and, at the end, to drop the
    // database.
    QString m_database;
};

void TestPontaj::initTestCase()
{
    QuorlixTest::useTestLogin();
    m_database = QuorlixTestSchema::createCompany(QStringLiteral("pontaj"), QStringLiteral("Firma pontaj"));
    // An empty name means no company was made, so the case stops before the name becomes the
    // current database.
    QVERIFY(!m_database.isEmpty());
    g_currentDatabase = m_database;
    QString error;
    // A connection that does not open fails the case with the text that open left in error.
    QVERIFY2(QuorlixDb::open(m_database, m_database, QuorlixTest::host(), QuorlixTest::port(), QuorlixTest::user(),
                             QuorlixTest::password(), &error)
                 .isOpen(),
             qPrintable(error));
}

void TestPontaj::cleanupTestCase()
{
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_database);
}

void TestPontaj::month_data()
{
    QTest::addColumn<QDate>("working");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("days");
    // Each row expects the month before the working date, with the day cut to that month's length:
    // the 31st gives the 29th in a leap February and the 28th otherwise, while the 15th stays the
    // 15th.
    QTest::newRow("31 March of a leap year") << QDate(2024, 3, 31) << QDate(2024, 2, 29) << 29;
    QTest::newRow("31 March") << QDate(2026, 3, 31) << QDate(2026, 2, 28) << 28;
    QTest::newRow("January") << QDate(2026, 1, 15) << QDate(2025, 12, 15) << 31;
    QTest::newRow("31 May") << QDate(2026, 5, 31) << QDate(2026, 4, 30) << 30;
}

void TestPontaj::month()
{
    QFETCH(QDate, working);
    QFETCH(QDate, shown);
    QFETCH(int, days);
    const QDate date = QuorlixPontaj::payrollDate(working);
    QCOMPARE(date, shown);
    QCOMPARE(date.daysInMonth(), days);
    // With no holidays the fill still returns one entry per day, so its size is the month's
    // length.
    QCOMPARE(QuorlixPontaj::fill(date, {}, QStringLiteral("C"), QString()).size(), days);
}

void TestPontaj::calendar_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("numberColumn");
    // September 2025 begins on a Monday, June 2025 on a Sunday, February
    // 2024 on a Thursday.
    QTest::newRow("Monday 1st") << QDate(2025, 9, 1) << 1 << 1 << 0;
    QTest::newRow("Monday month, first Sunday") << QDate(2025, 9, 1) << 7 << 1 << 12;
    QTest::newRow("Monday month, 8th") << QDate(2025, 9, 1) << 8 << 2 << 0;
    // Day columns step by two per weekday, Monday at 0 and Sunday at 12, so the 30th, a Tuesday,
    // sits at column 2 of the fifth week row.
    QTest::newRow("Monday month, 30th") << QDate(2025, 9, 1) << 30 << 5 << 2;
    QTest::newRow("Sunday 1st alone on row 1") << QDate(2025, 6, 1) << 1 << 1 << 12;
    QTest::newRow("Sunday month, 2nd") << QDate(2025, 6, 1) << 2 << 2 << 0;
    // The 1st alone on row 1 pushes the 30th, a Monday, down to row 6.
    QTest::newRow("Sunday month, 30th") << QDate(2025, 6, 1) << 30 << 6 << 0;
    QTest::newRow("Thursday 1st") << QDate(2024, 2, 1) << 1 << 1 << 6;
    QTest::newRow("Thursday month, 29th") << QDate(2024, 2, 1) << 29 << 5 << 6;
}

void TestPontaj::calendar()
{
    QFETCH(QDate, month);
    QFETCH(int, day);
    QFETCH(int, row);
    QFETCH(int, numberColumn);
    const QuorlixPontaj::Cell c = QuorlixPontaj::cell(month, day);
    QCOMPARE(c.row, row);
    QCOMPARE(c.numberColumn, numberColumn);
    // Each day takes two neighbouring columns: its number first, then its field.
    QCOMPARE(c.fieldColumn, numberColumn + 1);
}

// December 2025: weekends and the month's own holidays get "-"; a holiday
// of another year on the same day does not count.
void TestPontaj::fill()
{
    const QDate december(2025, 12, 1);
    const QList<QDate> holidays = {QDate(2025, 12, 1), QDate(2024, 12, 25), QDate(2025, 11, 30)};
    // Asked "8", the working days get the fourth argument "6"; asked "C" further down, they get
    // "C" itself; weekends and the month's holidays get "-" both times.
    const QStringList worked = QuorlixPontaj::fill(december, holidays, QStringLiteral("8"), QStringLiteral("6"));
    QCOMPARE(worked.size(), 31);
    QCOMPARE(worked.at(0), QStringLiteral("-"));  // 1 December, national day
    QCOMPARE(worked.at(1), QStringLiteral("6"));  // Tuesday: the norm
    QCOMPARE(worked.at(5), QStringLiteral("-"));  // Saturday
    QCOMPARE(worked.at(6), QStringLiteral("-"));  // Sunday
    QCOMPARE(worked.at(24), QStringLiteral("6")); // 25 December 2025; only 2024's is listed
    // The month has 23 weekdays and the 1st is a listed holiday, leaving 22; neither the other
    // year's 25th nor the previous month's 30th removes one.
    QCOMPARE(worked.count(QStringLiteral("6")), 22);
    const QStringList leave = QuorlixPontaj::fill(december, holidays, QStringLiteral("C"), QStringLiteral("6"));
    QCOMPARE(leave.at(1), QStringLiteral("C"));
    QCOMPARE(leave.count(QStringLiteral("C")), 22);
}

// February stored into a record that holds entries for days 29 to 31: the
// shown days get the fields' texts, a later day keeps its entry, an empty or
// NULL one becomes "-"; the load reads the month's columns back.
void TestPontaj::storeKeepsLaterDays()
{
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_salarii (id_personal, pontaj_01, pontaj_29, pontaj_30, "
                                              "pontaj_31) VALUES (1, 'B', '', NULL, '8')")));
    // The new row's id, bound last to both the save and the load statements.
    const QVariant id = q.lastInsertId();
    QStringList entries = QuorlixPontaj::fill(QDate(2026, 2, 1), {}, QStringLiteral("8"), QStringLiteral("8"));
    entries[2] = QStringLiteral("CO");
    QVariantList values;
    for (const QString &e : std::as_const(entries))
        values << e;
    // The save binds the day texts first, in day order, and then the record id.
    values << id;
    const QString save = QuorlixPontaj::saveStatement(int(entries.size()));
    QVERIFY2(QuorlixDb::exec(q, save, values), qPrintable(q.lastError().text()));
    QCOMPARE(q.numRowsAffected(), 1);

    // Loaded with 31 columns, index n holds day n + 1, so indexes 28 to 30 are the days beyond the
    // 28 saved.
    QVERIFY(QuorlixDb::exec(q, QuorlixPontaj::loadStatement(31), {id}));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("-")); // 1 February 2026, a Sunday
    QCOMPARE(q.value(1).toString(), QStringLiteral("8"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("CO"));
    QCOMPARE(q.value(28).toString(), QStringLiteral("-"));
    QCOMPARE(q.value(29).toString(), QStringLiteral("-"));
    QCOMPARE(q.value(30).toString(), QStringLiteral("8"));

    QVERIFY(QuorlixDb::exec(q, QuorlixPontaj::loadStatement(28), {id}));
    QVERIFY(q.next());
    QCOMPARE(q.record().count(), 28);
    // The exact text: two-digit day columns, and the record id as the only bound value.
    QCOMPARE(QuorlixPontaj::loadStatement(2), QStringLiteral("SELECT  pontaj_01 , pontaj_02 FROM salar_salarii WHERE id_salar=?"));
}

QTEST_MAIN(TestPontaj)
#include "tst_pontaj.moc"
