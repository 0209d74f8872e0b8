#include "quorlix_amounts.h"

#include <QStandardItemModel>
#include <QTest>

// Each *_data slot fills a table whose rows the slot of the same name fetches by column name.
// Output arguments are preset to a sentinel, so rows that expect failure also check the value the
// function wrote.
class TestAmounts : public QObject
{
    Q_OBJECT

private slots:
    // milli is the amount in thousandths: "1,250.500" gives 1250500 and "7" gives 7000. Commas are
    // accepted only as grouping, and at most three decimals are read.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("milli");
        QTest::newRow("format, 3 decimals") << "1,250.500" << true << qint64(1250500);
        QTest::newRow("format, 2 decimals") << "1,244.50" << true << qint64(1244500);
        QTest::newRow("millions") << "12,345,678.91" << true << qint64(12345678910);
        QTest::newRow("negative") << "-20.00" << true << qint64(-20000);
        QTest::newRow("no decimals") << "7" << true << qint64(7000);
        QTest::newRow("blanks around") << "  3.1 " << true << qint64(3100);
        QTest::newRow("leading point") << ".5" << true << qint64(500);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("letters") << "abc" << false << qint64(0);
        QTest::newRow("two points") << "1.2.3" << false << qint64(0);
        // Unlike roundText, parse refuses an exponent.
        QTest::newRow("exponent") << "1e5" << false << qint64(0);
        QTest::newRow("four decimals") << "1.2345" << false << qint64(0);
        // A comma after the decimal point is not accepted as a locale's decimal sign here, so the
        // whole text is refused.
        QTest::newRow("decimal comma of a locale") << "1.234,50" << false << qint64(0);
        QTest::newRow("lone minus") << "-" << false << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, milli);
        // v starts at -1, so the comparison with milli proves that parse wrote 0 on failure rather
        // than leaving v alone.
        qint64 v = -1;
        QCOMPARE(QuorlixAmounts::parse(text, &v), ok);
        QCOMPARE(v, milli);
    }

    void roundText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("rounded");
        // The third decimal 5 on the text "1.005" rounds up to 1.01, and -1.005 goes away from
        // zero to -1.01.
        QTest::newRow("half a ban up") << "1.005" << 2 << true << "1.01";
        QTest::newRow("half a ban, negative") << "-1.005" << 2 << true << "-1.01";
        QTest::newRow("below half") << "2.6749" << 2 << true << "2.67";
        // The carry runs through every nine and adds a whole digit: 9.995 becomes 10.00.
        QTest::newRow("carry through nines") << "9.995" << 2 << true << "10.00";
        // A negative value that rounds to nothing is written without a sign.
        QTest::newRow("negative to zero") << "-0.0049" << 2 << true << "0.00";
        QTest::newRow("quantity") << "0.3335" << 3 << true << "0.334";
        QTest::newRow("fewer decimals padded") << " 7.5 " << 3 << true << "7.500";
        QTest::newRow("plus sign, leading zeros") << "+007" << 2 << true << "7.00";
        QTest::newRow("leading point") << ".125" << 2 << true << "0.13";
        // An exponent is accepted here: 1.0005e1 is 10.005, which rounds half up to 10.01.
        // Likewise 5e-3 is 0.005, which becomes 0.01.
        QTest::newRow("exponent") << "1.0005e1" << 2 << true << "10.01";
        QTest::newRow("negative exponent") << "5e-3" << 2 << true << "0.01";
        // With zero places there is no decimal point in the result, and 2.5 goes up to 3.
        QTest::newRow("whole units") << "2.5" << 0 << true << "3";
        QTest::newRow("rate with four places") << "4.97655" << 4 << true << "4.9766";
        QTest::newRow("empty") << "" << 2 << false << "";
        QTest::newRow("letters") << "1.2x" << 2 << false << "";
        // Grouping commas, which parse accepts, are refused by roundText.
        QTest::newRow("grouping") << "1,000.00" << 2 << false << "";
        QTest::newRow("two points") << "1.2.3" << 2 << false << "";
    }
    // On the decimal text, never through double (1.005 is 1.00499... there).
    void roundText()
    {
        QFETCH(QString, typed);
        QFETCH(int, places);
        QFETCH(bool, ok);
        QFETCH(QString, rounded);
        // out starts as "x", so the failing rows check that roundText cleared it to an empty
        // string.
        QString out = QStringLiteral("x");
        QCOMPARE(QuorlixAmounts::roundText(typed, places, &out), ok);
        QCOMPARE(out, rounded);
        // roundedText returns the rounded text on success and, on failure, the trimmed input
        // unchanged: "1.2x" comes back as "1.2x".
        QCOMPARE(QuorlixAmounts::roundedText(typed, places), ok ? rounded : typed.trimmed());
    }

    // A quantity times a price typed with four decimals, rounded once on the
    // exact product (floating point gives 2.675 x 1 as 2.67).
    void productText_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("product");
        // 100 × 1.2349 is exactly 123.49, so nothing is lost to rounding.
        QTest::newRow("price of four decimals") << "100" << "1.2349" << 2 << "123.49";
        QTest::newRow("half a ban up") << "1" << "2.675" << 2 << "2.68";
        // 3.335 × 1.2349 = 4.1183915, which rounds to 4.12.
        QTest::newRow("three decimals of quantity") << "3.335" << "1.2349" << 2 << "4.12";
        QTest::newRow("negative, half away from zero") << "-1" << "0.005" << 2 << "-0.01";
        QTest::newRow("to zero") << "-0.001" << "0.0049" << 2 << "0.00";
        // Both operands fill the widest columns: (1e12 − 0.001) × (1e13 − 0.0001) =
        // 9999999999999989900000000.0000001, which rounds to the expected text.
        QTest::newRow("whole column range") << "999999999999.999" << "9999999999999.9999" << 2
                                            << "9999999999999989900000000.00";
        // An operand that cannot be read, such as a decimal comma, gives an empty product rather
        // than a number.
        QTest::newRow("unreadable") << "1,5" << "2" << 2 << "";
        QTest::newRow("empty") << "" << "2" << 2 << "";
        // 1e30 × 1e30 is 1e60, beyond what the exact product holds, so the result is empty.
        QTest::newRow("past the exact range") << "1e30" << "1e30" << 2 << "";
    }
    void productText()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, places);
        QFETCH(QString, product);
        QCOMPARE(QuorlixAmounts::productText(a, b, places), product);
    }

    // What a Romanian user types: the decimal comma is read, grouping is
    // taken when the other sign marks the decimals, a comma that reads two
    // ways is refused, and nothing is rounded or clamped into the column.
    void readTyped_data()
    {
        using S = QuorlixAmounts::TypedStatus;
        // plain is the normalized reading, without trailing zeros or grouping. For Ambiguous rows
        // it holds both readings joined by '|', the decimal one first.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("places");
        // wholeDigits limits the digits before the point. With places 2 and 13 whole digits the
        // limit is DECIMAL(15,2), as the row names say.
        QTest::addColumn<int>("wholeDigits");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("plain");
        QTest::newRow("decimal comma") << "1,5" << 2 << 13 << int(S::Ok) << "1.5";
        QTest::newRow("decimal comma, two places") << "40,33" << 2 << 13 << int(S::Ok) << "40.33";
        QTest::newRow("point") << "12.50" << 2 << 13 << int(S::Ok) << "12.5";
        QTest::newRow("blank between thousands") << "1 000,50" << 2 << 13 << int(S::Ok) << "1000.5";
        QTest::newRow("dots between thousands") << "1.234.567,5" << 2 << 13 << int(S::Ok) << "1234567.5";
        QTest::newRow("commas between thousands") << "1,250.50" << 2 << 13 << int(S::Ok) << "1250.5";
        QTest::newRow("commas only, grouping") << "1,000,000" << 2 << 13 << int(S::Ok) << "1000000";
        // Four whole digits before the comma rule out grouping, so "1234,567" is read as a
        // decimal.
        QTest::newRow("four whole digits, comma") << "1234,567" << 3 << 12 << int(S::Ok) << "1234.567";
        // A zero before the comma cannot start a thousands group, so 0,500 is read as a decimal.
        QTest::newRow("zero before the comma") << "0,500" << 3 << 12 << int(S::Ok) << "0.5";
        QTest::newRow("negative comma") << "-0,01" << 2 << 13 << int(S::Ok) << "-0.01";
        QTest::newRow("trailing zeros are no decimals") << "12.3450" << 3 << 12 << int(S::Ok) << "12.345";
        QTest::newRow("largest of DECIMAL(15,2)") << "9999999999999.99" << 2 << 13 << int(S::Ok) << "9999999999999.99";
        // One to three whole digits, then one comma or dot, then exactly three digits, reads two
        // ways. Both "1.5" and "1500" are returned and neither is chosen.
        QTest::newRow("ambiguous comma") << "1,500" << 2 << 13 << int(S::Ambiguous) << "1.5|1500";
        QTest::newRow("ambiguous dot") << "1.500" << 2 << 13 << int(S::Ambiguous) << "1.5|1500";
        QTest::newRow("ambiguous dot, whole thousands") << "2.000" << 3 << 12 << int(S::Ambiguous) << "2|2000";
        QTest::newRow("ambiguous dot, three whole digits") << "-125.250" << 3 << 12 << int(S::Ambiguous)
                                                           << "-125.25|-125250";
        QTest::newRow("zero before the dot") << "0.500" << 3 << 12 << int(S::Ok) << "0.5";
        QTest::newRow("one decimal after a dot") << "1.5" << 2 << 13 << int(S::Ok) << "1.5";
        QTest::newRow("four whole digits, dot") << "1234.567" << 3 << 12 << int(S::Ok) << "1234.567";
        QTest::newRow("dots between thousands only") << "1.000.000" << 2 << 13 << int(S::Ok) << "1000000";
        // When both signs appear, the last one marks the decimals and the other one groups:
        // 1.000,00 is 1000.
        QTest::newRow("dot between thousands, decimal comma") << "1.000,00" << 2 << 13 << int(S::Ok) << "1000";
        QTest::newRow("comma between thousands, decimal dot") << "1,234.56" << 2 << 13 << int(S::Ok) << "1234.56";
        QTest::newRow("blank between thousands, three digits") << "1 500" << 2 << 13 << int(S::Ok) << "1500";
        QTest::newRow("ambiguous, negative") << "-12,345" << 3 << 12 << int(S::Ambiguous) << "-12.345|-12345";
        QTest::newRow("ambiguous comma, weighed") << "1,125" << 3 << 12 << int(S::Ambiguous) << "1.125|1125";
        QTest::newRow("ambiguous dot, weighed") << "1.125" << 3 << 12 << int(S::Ambiguous) << "1.125|1125";
        QTest::newRow("ambiguous dot, one digit edited") << "2.005" << 3 << 12 << int(S::Ambiguous) << "2.005|2005";
        QTest::newRow("ambiguous comma, a rate") << "4,975" << 4 << 8 << int(S::Ambiguous) << "4.975|4975";
        // Three decimals against two places are refused, not rounded. The same text with three
        // places is accepted as Ok in the "four whole digits, dot" row.
        QTest::newRow("more decimals than kept") << "1234.567" << 2 << 13 << int(S::TooManyDecimals) << "";
        QTest::newRow("a thousandth into bani") << "0.001" << 2 << 13 << int(S::TooManyDecimals) << "";
        QTest::newRow("fraction into a whole number") << "3.7" << 0 << 10 << int(S::TooManyDecimals) << "";
        // Fifteen whole digits are over the limit of 13, so the status is TooLarge, not a rounded
        // or clamped value.
        QTest::newRow("15-digit typo") << "123456789012345" << 2 << 13 << int(S::TooLarge) << "";
        // 1234.5 has four whole digits against a limit of three.
        QTest::newRow("VAT rate beyond DECIMAL(5,2)") << "1234.5" << 2 << 3 << int(S::TooLarge) << "";
        QTest::newRow("twenty digits") << "99999999999999999999" << 2 << 13 << int(S::TooLarge) << "";
        // Unlike roundText, readTyped does not accept an exponent.
        QTest::newRow("exponent") << "1e300" << 2 << 13 << int(S::NotNumber) << "";
        QTest::newRow("letters") << "abc" << 2 << 13 << int(S::NotNumber) << "";
        QTest::newRow("badly grouped") << "1.23.4" << 2 << 13 << int(S::NotNumber) << "";
        QTest::newRow("two decimal commas") << "1.000,5,0" << 2 << 13 << int(S::NotNumber) << "";
        // Text made only of blanks is Empty, not NotNumber.
        QTest::newRow("empty") << "  " << 2 << 13 << int(S::Empty) << "";
    }
    void readTyped()
    {
        QFETCH(QString, typed);
        QFETCH(int, places);
        QFETCH(int, wholeDigits);
        QFETCH(int, status);
        QFETCH(QString, plain);
        // out starts as "x", so refused rows check that readTyped cleared it.
        QString out = QStringLiteral("x");
        const int p = places;
        QCOMPARE(int(QuorlixAmounts::readTyped(typed, p, wholeDigits, &out)), status);
        QCOMPARE(out, plain);
        // typedRefusal is empty exactly when the status is Ok, and for the other statuses it is
        // the message shown to the user.
        const QString refusal = QuorlixAmounts::typedRefusal(QuorlixAmounts::TypedStatus(status), typed, p, wholeDigits);
        QCOMPARE(refusal.isEmpty(), status == int(QuorlixAmounts::TypedStatus::Ok));
        if (status == int(QuorlixAmounts::TypedStatus::Ambiguous)) {
            // Both readings are shown, neither is guessed.
            QVERIFY(refusal.contains(plain.section(QLatin1Char('|'), 0, 0)));
            QVERIFY(refusal.contains(plain.section(QLatin1Char('|'), 1, 1)));
            // The dot is named as the dot, the comma as the comma.
            QVERIFY(refusal.contains(typed.contains(QLatin1Char('.')) ? QStringLiteral("punct zecimal")
                                                                      : QStringLiteral("virgula zecimala")));
            // Figures worked out while typing take the decimal reading.
            QCOMPARE(QuorlixAmounts::typedNumber(typed), plain.section(QLatin1Char('|'), 0, 0).toDouble());
            // Either reading, written as the program writes its figures,
            // reads back to itself and nothing else.
            QString decimal, thousands;
            // twoReadings must agree with readTyped on both readings, in the same order.
            QVERIFY(QuorlixAmounts::twoReadings(typed, &decimal, &thousands));
            QCOMPARE(decimal + QLatin1Char('|') + thousands, plain);
            for (const QString &reading : {decimal, thousands}) {
                QString back;
                // oneReading writes a reading in the program's own form. Reading it back with 64
                // places and a wholeDigits of -1 must give Ok and the very same text.
                QCOMPARE(int(QuorlixAmounts::readTyped(QuorlixAmounts::oneReading(reading), 64, -1, &back)),
                         int(QuorlixAmounts::TypedStatus::Ok));
                QCOMPARE(back, reading);
            }
        }
    }

    // Sums of values that floating point gets wrong stay exact, round half
    // away from zero, and products of price and quantity are not rounded
    // before the sum.
    void sums()
    {
        QuorlixAmounts::Sum s;
        // Ten additions of 0.10 are exactly 1.00, where a sum of doubles gives 0.9999999999999999.
        for (int i = 0; i < 10; ++i)
            s.add(QStringLiteral("0.10"));
        QCOMPARE(s.text(), QStringLiteral("1.00"));

        QuorlixAmounts::Sum half;
        half.add(QStringLiteral("0.005"));
        QCOMPARE(half.text(), QStringLiteral("0.01"));
        QuorlixAmounts::Sum minusHalf;
        minusHalf.add(QStringLiteral("-0.005"));
        QCOMPARE(minusHalf.text(), QStringLiteral("-0.01"));
        QuorlixAmounts::Sum tiny;
        tiny.add(QStringLiteral("-0.004"));
        // -0.004 rounds to zero and is written without a minus sign.
        QCOMPARE(tiny.text(), QStringLiteral("0.00"));

        // 3 × 0.335 + 3 × 0.335: each product 1.005, the sum 2.01; rounding
        // each product first would give 2.02.
        QuorlixAmounts::Sum p;
        // A product is kept exact inside the sum and rounded only when text() is called.
        p.addProduct(QStringLiteral("0.335"), QStringLiteral("3"));
        p.addProduct(QStringLiteral("3.000"), QStringLiteral("0.335"));
        QCOMPARE(p.text(), QStringLiteral("2.01"));
        // text takes a number of places, which defaults to two: the same sum is written as 2.010
        // with three places.
        QCOMPARE(p.text(3), QStringLiteral("2.010"));

        QuorlixAmounts::Sum big;
        // Grouped operands are accepted: 999999999999.99 × 1000 = 999999999999990.
        big.addProduct(QStringLiteral("999,999,999,999.99"), QStringLiteral("1,000.000"));
        QCOMPARE(big.text(), QStringLiteral("999999999999990.00"));

        // Subtraction gives a Sum, and zero minus p flips its sign.
        QuorlixAmounts::Sum d = QuorlixAmounts::Sum() - p;
        QCOMPARE(d.text(), QStringLiteral("-2.01"));

        // The grouped form is the server's format(x, 2).
        QCOMPARE(big.groupedText(), QStringLiteral("999,999,999,999,990.00"));
        QCOMPARE(d.groupedText(), QStringLiteral("-2.01"));
        QuorlixAmounts::Sum thousand;
        thousand.add(QStringLiteral("-1,250.505"));
        // -1250.505 rounds away from zero to -1,250.51 before grouping.
        QCOMPARE(thousand.groupedText(), QStringLiteral("-1,250.51"));
        QCOMPARE(QuorlixAmounts::Sum().groupedText(), QStringLiteral("0.00"));
    }

    void columnSum()
    {
        QStandardItemModel model(4, 2);
        // 1250.5 + (−0.5) = 1250.00, so the empty cell and "abc" each count as nothing.
        const QStringList cells{QStringLiteral("1,250.500"), QString(), QStringLiteral("abc"), QStringLiteral("-0.50")};
        for (int r = 0; r < cells.size(); ++r)
            model.setData(model.index(r, 1), cells.at(r));
        QCOMPARE(QuorlixAmounts::columnSum(&model, 1).text(), QStringLiteral("1250.00"));
        // A column outside the model and a null model both give a zero sum rather than failing.
        QCOMPARE(QuorlixAmounts::columnSum(&model, 5).text(), QStringLiteral("0.00"));
        QCOMPARE(QuorlixAmounts::columnSum(nullptr, 0).text(), QStringLiteral("0.00"));
    }
};

// No widget is shown, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestAmounts)
#include "tst_amounts.moc"
