/*
 * Tests QuorlixIdList in both directions. fromValues turns a list of values into a parenthesised,
 * comma-separated list of whole numbers and reports through its bool pointer whether every value
 * converted. isIdList accepts only that exact shape. An empty input gives an empty string with
 * success, while text, negative, decimal or null values give an empty string with failure. Each
 * non-empty result of fromValues is fed back to isIdList, so the two functions must agree on the
 * format.
 */
#include "quorlix_id_list.h"

#include <QtTest>

// The id list the payroll selection hands to listings, exports and the
// timesheet: whole numbers only, so that it can stand inside a statement.
class TestIdList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromValues_data();
    void fromValues();
    void isIdList_data();
    void isIdList();
};

void TestIdList::fromValues_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("ok");
    QTest::newRow("numbers") << QVariantList({3, qlonglong(12), QStringLiteral("7")}) << "(3,12,7)" << true;
    QTest::newRow("one") << QVariantList({42}) << "(42)" << true;
    QTest::newRow("none") << QVariantList() << "" << true;
    QTest::newRow("text") << QVariantList({1, QStringLiteral("2) OR (1=1")}) << "" << false;
    QTest::newRow("negative") << QVariantList({QStringLiteral("-1")}) << "" << false;
    QTest::newRow("decimal") << QVariantList({QStringLiteral("1.5")}) << "" << false;
    QTest::newRow("empty value") << QVariantList({QVariant()}) << "" << false;
}

void TestIdList::fromValues()
{
    QFETCH(QVariantList, values);
    QFETCH(QString, list);
    QFETCH(bool, ok);
    // converted starts as the opposite of the expected flag, so the check fails if fromValues
    // leaves it untouched.
    bool converted = !ok;
    QCOMPARE(QuorlixIdList::fromValues(values, &converted), list);
    QCOMPARE(converted, ok);
    if (!list.isEmpty())
        QVERIFY(QuorlixIdList::isIdList(list));
}

void TestIdList::isIdList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("list") << "(1,2,3)" << true;
    QTest::newRow("one") << "(10)" << true;
    // Blanks, a trailing line end, non-ASCII digits and empty parentheses all fall outside the
    // accepted form.
    QTest::newRow("empty parentheses") << "()" << false;
    QTest::newRow("injection") << "(1) OR 1=1" << false;
    QTest::newRow("blank") << "(1, 2)" << false;
    QTest::newRow("trailing line end") << "(1)\n" << false;
    QTest::newRow("other digits") << QString::fromUtf8("(\u0661)") << false;
    QTest::newRow("nothing") << "" << false;
}

void TestIdList::isIdList()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(QuorlixIdList::isIdList(text), accepted);
}

QTEST_MAIN(TestIdList)
#include "tst_id_list.moc"
