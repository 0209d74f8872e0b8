/*
 * Tests the shared search helpers against a scratch catalogue database. They cover the from/to
 * bounds of a day, week, month or year period, reading a user's working date from quorlix_users
 * with the name bound, and parsing numeric filters into a rebuilt comparison and a search
 * condition. They also cover quoting text and id literals, and a SearchState round trip through
 * QSettings. initTestCase creates the database and the table that the later tests query through
 * m_db, and cleanupTestCase drops it. workingDate repoints the catalogue schema with
 * setCatalogueSchema and sets it to "quorlix" again before it returns.
 */
#include "quorlix_period_statements.h"
#include "quorlix_search_common.h"
#include "quorlix_test.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

using namespace QuorlixSearch;

class TestSearchHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void periods_data();
    void periods();
    void workingDate();
    void numericFilters_data();
    void numericFilters();
    void literals_data();
    void literals();
    void stateRoundTrip();

private:
    // Name returned by createDatabase, kept so cleanupTestCase can drop the same database.
    QString m_catalogue;
    // The one connection, named "helpers", that every test here runs its SQL through.
    QSqlDatabase m_db;
};

void TestSearchHelpers::initTestCase()
{
    QuorlixTest::startProgramTests();
    m_catalogue = QuorlixTest::createDatabase(QStringLiteral("cat"));
    m_db = QuorlixTest::connect(QStringLiteral("helpers"), m_catalogue);
    QVERIFY(m_db.isOpen());
    QString err;
    // The doubled quote in 'o''hara' stores the name o'hara, and the NULL date of nodate gives a
    // row that exists but has no working date.
    QVERIFY2(QuorlixTest::execAll(m_db,
                                  {QStringLiteral("CREATE TABLE quorlix_users (username VARCHAR(80) PRIMARY KEY, "
                                                  "data_curenta DATE) ENGINE=InnoDB"),
                                   QStringLiteral("INSERT INTO quorlix_users VALUES ('ana','2026-12-16'), "
                                                  "('o''hara','2024-02-10'), ('nodate', NULL)")},
                                  &err),
             qPrintable(err));
}

void TestSearchHelpers::cleanupTestCase()
{
    m_db.close();
    QuorlixTest::dropDatabase(m_catalogue);
}

void TestSearchHelpers::periods_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The data columns are typed int, so each kind is cast here and periods casts it back to
    // PeriodKind.
    const int day = int(PeriodKind::Day), week = int(PeriodKind::Week), month = int(PeriodKind::Month),
              year = int(PeriodKind::Year);
    QTest::newRow("day") << day << QDate(2026, 12, 16) << "2026-12-16" << "2026-12-16";
    // Weeks run Monday to Sunday: Wednesday 2026-12-16 gives Monday the 14th to Sunday the 20th.
    QTest::newRow("week wednesday") << week << QDate(2026, 12, 16) << "2026-12-14" << "2026-12-20";
    QTest::newRow("week monday") << week << QDate(2026, 12, 14) << "2026-12-14" << "2026-12-20";
    QTest::newRow("week saturday") << week << QDate(2026, 12, 19) << "2026-12-14" << "2026-12-20";
    // A Sunday closes its own week instead of opening the next, so the 13th maps back to Monday
    // the 7th.
    QTest::newRow("week sunday ends its week") << week << QDate(2026, 12, 13) << "2026-12-07" << "2026-12-13";
    // A week can span two years: Friday 2027-01-01 starts its week on 2026-12-28.
    QTest::newRow("week across years") << week << QDate(2027, 1, 1) << "2026-12-28" << "2027-01-03";
    // February of the leap year 2024 ends on the 29th, against the 28th in 2023 on the next row.
    QTest::newRow("month february leap") << month << QDate(2024, 2, 10) << "2024-02-01" << "2024-02-29";
    QTest::newRow("month february") << month << QDate(2023, 2, 28) << "2023-02-01" << "2023-02-28";
    QTest::newRow("month october") << month << QDate(2026, 10, 5) << "2026-10-01" << "2026-10-31";
    QTest::newRow("month december end") << month << QDate(2026, 12, 31) << "2026-12-01" << "2026-12-31";
    QTest::newRow("month april") << month << QDate(2011, 4, 30) << "2011-04-01" << "2011-04-30";
    QTest::newRow("year") << year << QDate(2026, 12, 31) << "2026-01-01" << "2026-12-31";
}

void TestSearchHelpers::periods()
{
    QFETCH(int, kind);
    QFETCH(QDate, date);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Period carries its bounds as ISO text, so they are compared with strings and not QDates.
    const Period p = periodFor(PeriodKind(kind), date);
    QCOMPARE(p.from, from);
    QCOMPARE(p.to, to);
}

void TestSearchHelpers::workingDate()
{
    // readWorkingDate reads quorlix_users from the schema set here, so it must point at the
    // scratch database first.
    setCatalogueSchema(m_catalogue);
    QDate d;
    QCOMPARE(readWorkingDate(m_db, QStringLiteral("ana"), &d), WorkingDateStatus::Found);
    QCOMPARE(d, QDate(2026, 12, 16));
    // The user name is bound, never pasted.
    QCOMPARE(readWorkingDate(m_db, QStringLiteral("o'hara"), &d), WorkingDateStatus::Found);
    QCOMPARE(d, QDate(2024, 2, 10));
    // With the name bound, this text matches no user, so the result is Missing and no row is
    // found.
    QCOMPARE(readWorkingDate(m_db, QStringLiteral("nobody' OR '1'='1"), &d), WorkingDateStatus::Missing);
    // A NULL date is reported as Missing, the same as an absent user, not as Failed.
    QCOMPARE(readWorkingDate(m_db, QStringLiteral("nodate"), &d), WorkingDateStatus::Missing);
    QSqlError err;
    // A schema that does not exist makes the query itself fail, and the optional error
    // out-parameter receives the server's text.
    setCatalogueSchema(m_catalogue + QStringLiteral("_missing"));
    QCOMPARE(readWorkingDate(m_db, QStringLiteral("ana"), &d, &err), WorkingDateStatus::Failed);
    QVERIFY(!err.text().isEmpty());
    // A name with a blank is refused as Failed here without an error out-parameter, so that
    // argument may be left out.
    setCatalogueSchema(QStringLiteral("bad name"));
    QCOMPARE(readWorkingDate(m_db, QStringLiteral("ana"), &d), WorkingDateStatus::Failed);
    // Leaves the schema at "quorlix" so that no later test reads from the scratch database.
    setCatalogueSchema(QStringLiteral("quorlix"));
}

void TestSearchHelpers::numericFilters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("rebuilt");
    QTest::newRow("=100") << "=100" << true << "=100";
    QTest::newRow("between") << "between 100 and 200" << true << "between 100 and 200";
    // The rebuilt text is normalised: lower-case keyword, single blanks, and leading or trailing
    // blanks dropped.
    QTest::newRow("BETWEEN upper, blanks") << "  BETWEEN  -10 AND 10.5 " << true << "between -10 and 10.5";
    QTest::newRow("<1000") << "<1000" << true << "<1000";
    QTest::newRow(">0") << ">0" << true << ">0";
    QTest::newRow(">= spaced") << ">= 2.50" << true << ">=2.50";
    QTest::newRow("<=") << "<=-3" << true << "<=-3";
    QTest::newRow("!=") << "!=0" << true << "!=0";
    // A leading plus sign is dropped and no blank is kept after the operator: "<> +7" becomes
    // "<>7".
    QTest::newRow("<>") << "<> +7" << true << "<>7";
    // Bare point forms get a digit: ".5" becomes "0.5" and "5." becomes "5".
    QTest::newRow("point forms") << "between .5 and 5." << true << "between 0.5 and 5";
    // Only one operator followed by one number, or a complete between ... and ..., is accepted. A
    // bare number, trailing clauses, a comma decimal, an exponent or quotes are all refused.
    QTest::newRow("bare number") << "100" << false << "";
    QTest::newRow("blanks only") << "   " << false << "";
    QTest::newRow("injection") << "=1 OR 1=1" << false << "";
    QTest::newRow("statement") << "=1; DROP TABLE x" << false << "";
    QTest::newRow("comment") << "=1 -- x" << false << "";
    QTest::newRow("two comparisons") << ">0 <100" << false << "";
    QTest::newRow("between half") << "between 1 and" << false << "";
    QTest::newRow("word") << "=abc" << false << "";
    QTest::newRow("comma decimal") << "=1,5" << false << "";
    QTest::newRow("exponent") << "=1e5" << false << "";
    QTest::newRow("quote") << "='1'" << false << "";
}

void TestSearchHelpers::numericFilters()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, rebuilt);
    QString out;
    QCOMPARE(parseNumericFilter(text, &out), valid);
    if (valid) {
        QCOMPARE(out, rebuilt);
        // The rebuilt comparison is valid SQL after a column.
        QSqlQuery q(m_db);
        // Running "SELECT 5 " plus the rebuilt text, for example "SELECT 5 between 100 and 200",
        // proves the server parses it as a predicate.
        QVERIFY2(q.exec(QStringLiteral("SELECT 5 ") + out), qPrintable(q.lastError().text()));
        // numericCondition gives " AND ", the column, a blank, the rebuilt comparison and then the
        // third argument: x with "=100" and " " gives " AND x =100 ".
        QCOMPARE(numericCondition(QStringLiteral("x"), text, QStringLiteral(" ")),
                 QStringLiteral(" AND x ") + rebuilt + QLatin1Char(' '));
    } else {
        // Refused text yields " AND 1=0 ", so the search returns no rows instead of silently
        // dropping the filter.
        QCOMPARE(numericCondition(QStringLiteral("x"), text, QStringLiteral(" ")), QStringLiteral(" AND 1=0 "));
    }
}

void TestSearchHelpers::literals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("condition");
    QTest::newRow("ordinary") << "^B" << " AND c REGEXP '^B' ";
    QTest::newRow("diacritics") << "Ştefan$" << " AND c REGEXP 'Ştefan$' ";
    // An apostrophe is doubled inside the quoted literal.
    QTest::newRow("apostrophe") << "O'Brien" << " AND c REGEXP 'O''Brien' ";
    // The C++ text is x\' OR 1=1 -- . The backslash is doubled and the quote is doubled, so
    // everything stays inside one literal.
    QTest::newRow("backslash quote") << "x\\' OR 1=1 -- " << " AND c REGEXP 'x\\\\'' OR 1=1 -- ' ";
    // Blanks are kept as typed, unlike idLiteral, which trims.
    QTest::newRow("blanks kept") << "  " << " AND c REGEXP '  ' ";
}

void TestSearchHelpers::literals()
{
    QFETCH(QString, text);
    QFETCH(QString, condition);
    QCOMPARE(regexpCondition(m_db, QStringLiteral("c"), text), condition);
    // The server reads the literal back as the very text typed.
    QCOMPARE(QuorlixTest::scalar(m_db, QStringLiteral("SELECT ") + textLiteral(m_db, text)).toString(), text);
    // idLiteral trims and quotes digits: " 7 " gives '7'.
    QCOMPARE(idLiteral(QStringLiteral("42")), QStringLiteral("'42'"));
    QCOMPARE(idLiteral(QStringLiteral(" 7 ")), QStringLiteral("'7'"));
    // Both an empty id and quote-bearing text give the empty literal '' instead of a quoted copy.
    QCOMPARE(idLiteral(QString()), QStringLiteral("''"));
    QCOMPARE(idLiteral(QStringLiteral("1' OR '1'='1")), QStringLiteral("''"));
}

void TestSearchHelpers::stateRoundTrip()
{
    // Empty settings make read() fall back to the defaults passed to the constructor.
    QuorlixTest::clearSettings();
    // The arguments are the size key, the default size, and entries of name, settings key and
    // default value. The default's type decides whether an entry is read with text() or flag().
    SearchState s(QStringLiteral("t/Size"), QSize(684, 360),
                  {{QStringLiteral("a"), QStringLiteral("t/a"), QVariant(QString())},
                   {QStringLiteral("f"), QStringLiteral("t/f"), QVariant(true)},
                   {QStringLiteral("g"), QStringLiteral("t/g"), QVariant(false)}});
    s.read();
    QCOMPARE(s.size(), QSize(684, 360));
    QCOMPARE(s.text(QStringLiteral("a")), QString());
    QVERIFY(s.flag(QStringLiteral("f")));
    QLineEdit edit(QStringLiteral("^x'"));
    QCheckBox box;
    QRadioButton radio;
    radio.setChecked(true);
    // bind ties each entry to a widget by name, and pull() then copies the widget values in: the
    // edit's text, the unchecked box (false, overriding the default true) and the checked radio
    // button.
    s.bind(QStringLiteral("a"), &edit);
    s.bind(QStringLiteral("f"), &box);
    s.bind(QStringLiteral("g"), &radio);
    s.pull();
    s.setSize(QSize(700, 400));
    // write stores the size and each entry under its own key, as the QSettings reads below
    // confirm.
    s.write();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("t/Size")).toSize(), QSize(700, 400));
    QCOMPARE(settings.value(QStringLiteral("t/a")).toString(), QStringLiteral("^x'"));
    QCOMPARE(settings.value(QStringLiteral("t/f")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("t/g")).toBool(), true);
    // A fresh instance with the same keys reads the written values back, which closes the round
    // trip.
    SearchState again(QStringLiteral("t/Size"), QSize(684, 360),
                      {{QStringLiteral("a"), QStringLiteral("t/a"), QVariant(QString())},
                       {QStringLiteral("f"), QStringLiteral("t/f"), QVariant(true)},
                       {QStringLiteral("g"), QStringLiteral("t/g"), QVariant(false)}});
    again.read();
    QCOMPARE(again.size(), QSize(700, 400));
    QCOMPARE(again.text(QStringLiteral("a")), QStringLiteral("^x'"));
    QVERIFY(!again.flag(QStringLiteral("f")));
    QVERIFY(again.flag(QStringLiteral("g")));
}

QTEST_MAIN(TestSearchHelpers)
#include "tst_search_helpers.moc"
