// The calculator: the evaluator's rules, the result's formats, the dialog's
// live recalculation and stored options.
#include "qcalculatordialog.h"
#include "qquorlixlineedit.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"

#include <QCheckBox>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

// Tests of the calculator's evaluator, both the double and the exact forms, its formatting and
// refusals, and the dialog's live result, keypad, keys and stored settings.
class TestCalculator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void evaluate_data();
    void evaluate();
    void format_data();
    void format();
    void exact_data();
    void exact();
    void readWhole_data();
    void readWhole();
    void dialogRecalculates();
    void keypadAndCtrlReturn();
    void keypadDecimalsAndPreview_data();
    void keypadDecimalsAndPreview();
    void storedOptions();
};

// The default QSettings store is selected by the organization and application names. Setting them
// here lets storedOptions read the same store the dialog writes.
void TestCalculator::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
}

// Run before every test, so settings one dialog saved never change another test's defaults, such
// as the 2 decimals and grouping that dialogRecalculates expects.
void TestCalculator::init() { QuorlixTest::clearSettings(); }

void TestCalculator::evaluate_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("expected");
    QTest::newRow("precedence") << "2 + 3 * 4" << 14.0;
    QTest::newRow("division") << "10 / 4" << 2.5;
    QTest::newRow("left to right division") << "8 / 4 / 2" << 1.0;
    QTest::newRow("left to right minus") << "10 - 2 - 3" << 5.0;
    QTest::newRow("mixed order") << "1 - 2 + 3" << 2.0;
    QTest::newRow("parentheses") << "( 1 + 2 ) * ( 3 + 4 )" << 21.0;
    // A missing closing parenthesis is closed at the end of the formula: ((2+3)*4 gives 20.
    QTest::newRow("missing close") << "( ( 2 + 3 ) * 4" << 20.0;
    QTest::newRow("unclosed at the end") << "( 2 + 3" << 5.0;
    QTest::newRow("sign after *") << "2 * - 3" << -6.0;
    // A sign may follow an operator, and two minus signs cancel: 2 - - 3 is 5.
    QTest::newRow("two signs") << "2 - - 3" << 5.0;
    QTest::newRow("leading minus") << "- 5 + 2" << -3.0;
    QTest::newRow("minus alone") << "- 5" << -5.0;
    QTest::newRow("decimal comma") << "1,5" << 1.5;
    QTest::newRow("decimal comma in a sum") << "1,5+2" << 3.5;
    // Dots group and the comma marks the decimals: 1.234,56 is 1234.56, plus 1 gives 1235.56.
    QTest::newRow("grouping and decimal comma") << "1.234,56+1" << 1235.56;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("twelve decimals") << "0.000000000001" << 1e-12;
    // An empty formula is 0, not an error.
    QTest::newRow("empty") << "" << 0.0;
    // Blanks, tabs and line breaks are dropped even inside a number, so " 1 2" reads as 12, and 12
    // + 3 = 15.
    QTest::newRow("white space and line breaks") << " 1 2\n+\t3 " << 15.0;
    QTest::newRow("large amount") << "1200000.5" << 1200000.5;
}

void TestCalculator::evaluate()
{
    QFETCH(QString, formula);
    QFETCH(double, expected);
    QCOMPARE(QuorlixCalc::evaluate(formula), expected);
}

void TestCalculator::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouping");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("plain");
    // With grouping on, the display uses dots between thousands and a decimal comma, while
    // plainText always has a point and no grouping. With grouping off, as in the next row, the
    // display has a point too.
    QTest::newRow("14 grouped") << 14.0 << 2 << true << "14,00" << "14.00";
    QTest::newRow("14 plain") << 14.0 << 2 << false << "14.00" << "14.00";
    QTest::newRow("2.5 grouped") << 2.5 << 2 << true << "2,50" << "2.50";
    QTest::newRow("million grouped") << 1200000.5 << 2 << true << "1.200.000,50" << "1200000.50";
    QTest::newRow("thousand, 3 decimals") << 1200.5 << 3 << true << "1.200,500" << "1200.500";
    QTest::newRow("negative grouped") << -1234.5 << 1 << true << "-1.234,5" << "-1234.5";
    // Zero decimals round the value to a whole number: 2.6 becomes 3, with no decimal sign.
    QTest::newRow("no decimals") << 2.6 << 0 << false << "3" << "3";
    QTest::newRow("seven decimals") << 1.0 / 3 << 7 << false << "0.3333333" << "0.3333333";
}

void TestCalculator::format()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, grouping);
    QFETCH(QString, display);
    QFETCH(QString, plain);
    QCOMPARE(QuorlixCalc::displayText(value, decimals, grouping), display);
    QCOMPARE(QuorlixCalc::plainText(value, decimals), plain);
}

// Computed in decimal and rounded half away from zero on the exact value,
// not on the nearest binary double (2.675 is 2.67499... there).
void TestCalculator::exact_data()
{
    // state is a QuorlixCalc::Value state. For refused states both texts are expected to be empty.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("state");
    using V = QuorlixCalc::Value;
    // In decimal, 2.6750 rounds to 2.68, where the nearest double would round down.
    QTest::newRow("2.675") << "2.6750" << 2 << "2.68" << "2,68" << int(V::Ok);
    QTest::newRow("1.005") << "1.0050" << 2 << "1.01" << "1,01" << int(V::Ok);
    QTest::newRow("0.125") << "0.125" << 2 << "0.13" << "0,13" << int(V::Ok);
    QTest::newRow("negative half") << "-2.6750" << 2 << "-2.68" << "-2,68" << int(V::Ok);
    QTest::newRow("decimal comma") << "1,5+2" << 2 << "3.50" << "3,50" << int(V::Ok);
    QTest::newRow("a third") << "1/3" << 7 << "0.3333333" << "0,3333333" << int(V::Ok);
    // 0.1+0.2-0.3 is exactly zero in decimal, so it shows 0.00.
    QTest::newRow("sum of tenths") << "0.1+0.2-0.3" << 2 << "0.00" << "0,00" << int(V::Ok);
    QTest::newRow("millions") << "1200000.5" << 2 << "1200000.50" << "1.200.000,50" << int(V::Ok);
    // 1234.56 × 19 / 100 = 234.5664, which rounds to 234.57.
    QTest::newRow("amount times rate") << "1234.56*19/100" << 2 << "234.57" << "234,57" << int(V::Ok);
    // A comma before three digits reads two ways, so the formula has no value and both texts are
    // empty.
    QTest::newRow("comma read two ways") << "1,500+1" << 2 << "" << "" << int(V::Ambiguous);
    // A lone dot before three digits is the calculator's decimal point, not grouping, so it is not
    // ambiguous as the comma above is.
    QTest::newRow("lone dot, three decimals") << "2.675" << 3 << "2.675" << "2,675" << int(V::Ok);
    QTest::newRow("lone dot before 500") << "1.500*2" << 2 << "3.00" << "3,00" << int(V::Ok);
    // A fraction whose numerator takes 122 bits: rounded by long division.
    QTest::newRow("wide fraction") << "96789/63970.36/94035.14/27692.65/9179.65/67300+80573*91759" << 2
                                   << "7393297907.00" << "7.393.297.907,00" << int(V::Ok);
    // The whole part has 30 digits, yet the fraction still rounds to seven decimals of a third.
    QTest::newRow("wide fraction, seven decimals") << "1/3+170141183460469231731687303715" << 7
                                                   << "170141183460469231731687303715.3333333"
                                                   << "170.141.183.460.469.231.731.687.303.715,3333333" << int(V::Ok);
    // The formula's value is −2^127; the row expects it to be refused as TooLarge.
    QTest::newRow("lowest 128-bit value") << "-170141183460469231731687303715884105727-1" << 0 << "" << ""
                                          << int(V::TooLarge);
    // 5/0 is refused as DivisionByZero; no infinity is produced.
    QTest::newRow("division by zero") << "5/0" << 2 << "" << "" << int(V::DivisionByZero);
    // Three 20-digit factors give about 1e60, beyond the exact range.
    QTest::newRow("beyond the exact range") << "99999999999999999999*99999999999999999999*99999999999999999999" << 2
                                            << "" << "" << int(V::TooLarge);
}

void TestCalculator::exact()
{
    QFETCH(QString, formula);
    QFETCH(int, decimals);
    QFETCH(QString, plain);
    QFETCH(QString, display);
    QFETCH(int, state);
    // The state is checked first, then the same Value is written both plain and grouped.
    const QuorlixCalc::Value v = QuorlixCalc::evaluateExact(formula);
    QCOMPARE(int(v.state), state);
    QCOMPARE(QuorlixCalc::plainText(v, decimals), plain);
    QCOMPARE(QuorlixCalc::displayText(v, decimals, true), display);
}

// A formula is read whole, each number as the amount fields read it, or it
// is refused in words that name the part; OK then writes nothing.
void TestCalculator::readWhole_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("plain");  // the result, two decimals; empty when refused
    QTest::addColumn<QString>("named");  // part of the refusal text
    // The two decimal signs give the same result, whichever marks the decimals and whichever
    // groups.
    QTest::newRow("grouping and decimal comma") << "1.234,56+1" << "1235.56" << "";
    QTest::newRow("grouping and decimal point") << "1,234.56+1" << "1235.56" << "";
    QTest::newRow("decimal comma") << "1,5+2" << "3.50" << "";
    QTest::newRow("dots between thousands") << "1.000.000/4" << "250000.00" << "";
    QTest::newRow("zero before the dot") << "0.500*2" << "1.00" << "";
    QTest::newRow("division, not a gluing") << "12/5" << "2.40" << "";
    QTest::newRow("negative comma") << "-3,2" << "-3.20" << "";
    QTest::newRow("sign after an operation") << "10*-1,5" << "-15.00" << "";
    QTest::newRow("missing close at the end") << "(2+3" << "5.00" << "";
    // An empty formula is accepted as 0.00 with no refusal.
    QTest::newRow("empty") << "" << "0.00" << "";
    // The refusal quotes the part it could not read, here "e3".
    QTest::newRow("exponent") << "1e3" << "" << "\"e3\"";
    // A lone dot is the calculator's decimal point, as its keypad writes it;
    // a lone comma before three digits reads two ways, and the advice is
    // written in the calculator's own way.
    QTest::newRow("lone dot before three digits") << "1.500+1" << "2.50" << "";
    QTest::newRow("keypad decimals") << "2.675" << "2.68" << "";
    // The advice names the thousands reading of the comma.
    QTest::newRow("comma read two ways") << "2*1,500" << "" << "1500 (virgula intre mii)";
    QTest::newRow("comma read two ways, advice") << "1,125" << "" << "In calculator scrieti 1.125 sau 1125.";
    // However long or deep, a formula is refused in words, never the end of the program.
    QTest::newRow("100,000 (") << QString(100000, QLatin1Char('(')) << "" << "cel mult 10000";
    QTest::newRow("100,000 -") << QString(100000, QLatin1Char('-')) << "" << "cel mult 10000";
    // 5000 opening parentheses are refused for depth, while 100 nested pairs in the next row still
    // give 1.00.
    QTest::newRow("5,000 ( nested") << QString(5000, QLatin1Char('(')) + QStringLiteral("1") << ""
                                   << "mai mult de 100 paranteze";
    QTest::newRow("100 ( nested") << QString(100, QLatin1Char('(')) + QStringLiteral("1") + QString(100, QLatin1Char(')'))
                                 << "1.00" << "";
    // 9999 minus signs are within the length limit, and since the count is odd they give −1.
    QTest::newRow("9,999 signs") << QString(9999, QLatin1Char('-')) + QStringLiteral("1") << "-1.00" << "";
    // A long unread part is quoted cut short and ended with "...".
    QTest::newRow("long unread part named short") << QStringLiteral("1+") + QString(5000, QLatin1Char('x')) << ""
                                                   << "de la \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\"";
    QTest::newRow("second comma") << "1,2,3" << "" << "de la \"1,2,3\"";
    QTest::newRow("second point") << "1.2.3" << "" << "de la \"1.2.3\"";
    QTest::newRow("letter") << "12a+3" << "" << "\"a+3\"";
    QTest::newRow("percent") << "50%+1" << "" << "\"%+1\"";
    QTest::newRow("surplus close") << "2)+1" << "" << "\")+1\"";
    // A number or closing parenthesis followed by "(" is refused; there is no implied
    // multiplication.
    QTest::newRow("juxtaposition") << "2(3)" << "" << "\"(3)\"";
    QTest::newRow("juxtaposition 2") << "(2)(3)" << "" << "\"(3)\"";
    QTest::newRow("operation at the end") << "2*" << "" << "dupa \"2*\"";
    // Empty parentheses leave an operand missing, and the refusal points after the "(".
    QTest::newRow("empty parentheses") << "()+1" << "" << "dupa \"(\"";
    QTest::newRow("operation first") << "*2" << "" << "incepe fara un numar";
}

void TestCalculator::readWhole()
{
    QFETCH(QString, formula);
    QFETCH(QString, plain);
    QFETCH(QString, named);
    const QuorlixCalc::Value v = QuorlixCalc::evaluateExact(formula);
    QCOMPARE(QuorlixCalc::plainText(v, 2), plain);
    const QString refusal = QuorlixCalc::refusal(v);
    // A refusal is expected exactly for the rows that name one. contains("") is true, so accepted
    // rows pass the next check.
    QCOMPARE(refusal.isEmpty(), named.isEmpty());
    QVERIFY2(refusal.contains(named), qPrintable(refusal));
    // Every refused row without a result also makes the double evaluator return NaN.
    if (!named.isEmpty() && plain.isEmpty())
        QVERIFY(std::isnan(QuorlixCalc::evaluate(formula)));

    // The dialog shows no figure for a formula it cannot read, and OK keeps it open.
    QuorlixMessageRecorder boxes;
    QCalculatorDialog calculator(QStringLiteral("Calculator"));
    calculator.groupingCheckBox()->setChecked(false);
    calculator.setFormulaText(formula);
    calculator.show();
    QCOMPARE(calculator.resultText(), plain);
    // On a refused formula OK keeps the dialog open and shows one message equal to refusal(). An
    // accepted one closes it with no message.
    calculator.accept();
    QCOMPARE(calculator.isVisible(), !named.isEmpty());
    QCOMPARE(boxes.count(), named.isEmpty() ? 0 : 1);
    if (!named.isEmpty())
        QCOMPARE(boxes.last().text, refusal);
}

void TestCalculator::dialogRecalculates()
{
    QCalculatorDialog calculator(QStringLiteral("Calculator"));
    // Defaults, with settings cleared by init: 2 decimals, grouping on, and an empty formula shown
    // as 0,00.
    QCOMPARE(calculator.decimalsSpinBox()->value(), 2);
    QVERIFY(calculator.groupingCheckBox()->isChecked());
    QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("0,00"));
    // Records every result the dialog hands out through setParentText. The last one is the plain
    // form 2.500, not the grouped display.
    QSignalSpy parentText(&calculator, &QCalculatorDialog::setParentText);
    calculator.setFormulaText(QStringLiteral("10 / 4"));
    QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("2,50"));
    calculator.groupingCheckBox()->setChecked(false);
    QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("2.50"));
    calculator.decimalsSpinBox()->setValue(3);
    QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("2.500"));
    QCOMPARE(calculator.resultText(), QStringLiteral("2.500"));
    QCOMPARE(parentText.last().first().toString(), QStringLiteral("2.500"));
    // Typing into the result field changes nothing handed out.
    calculator.resultEdit()->setText(QStringLiteral("99"));
    QCOMPARE(calculator.resultText(), QStringLiteral("2.500"));
}

void TestCalculator::keypadAndCtrlReturn()
{
    QCalculatorDialog calculator(QStringLiteral("Calculator"));
    calculator.setFormulaText(QString());
    // Triggers the dialog's action whose text is the key, and fails the test when no action
    // carries that text.
    auto press = [&calculator](const QString &text) {
        for (QAction *a : calculator.actions())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        QFAIL(qPrintable(text));
    };
    // The keypad's "." writes a point: (1+2)*3.5 = 10.5.
    for (const char *k : {"(", "1", "+", "2", ")", "*", "3", ".", "5"})
        press(QString::fromLatin1(k));
    QCOMPARE(calculator.formulaEdit()->toPlainText(), QStringLiteral("(1+2)*3.5"));
    QCOMPARE(calculator.result(), 10.5);
    // C empties the formula and brings the result back to 0.
    press(QStringLiteral("C"));
    QCOMPARE(calculator.formulaEdit()->toPlainText(), QString());
    QCOMPARE(calculator.result(), 0.0);

    calculator.show();
    calculator.setFormulaText(QStringLiteral("7"));
    calculator.formulaEdit()->moveCursor(QTextCursor::End);
    QTest::keyClick(calculator.formulaEdit(), Qt::Key_Return);
    QVERIFY(calculator.isVisible()); // a plain Return is a line break
    QCOMPARE(calculator.formulaEdit()->toPlainText(), QStringLiteral("7\n"));
    QCOMPARE(calculator.result(), 7.0);
    // Ctrl+Return accepts the dialog. QDialog::result is named in full because the dialog's own
    // result() is the computed value.
    QTest::keyClick(calculator.formulaEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(calculator.QDialog::result(), int(QDialog::Accepted));
}

// What the preview shows is what OK hands out: the keypad's own decimal
// point, a formula typed key by key, a fraction too wide for a plain
// rounding; a formula OK refuses shows nothing.
void TestCalculator::keypadDecimalsAndPreview_data()
{
    QTest::addColumn<QString>("keys");    // "k:" clicked on the keypad, else typed
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("preview"); // grouping on
    QTest::addColumn<QString>("handed");  // resultText() after OK; empty: refused
    QTest::newRow("keypad 2.675") << "k:2.675" << 3 << "2,675" << "2.675";
    QTest::newRow("keypad 2.675, two decimals") << "k:2.675" << 2 << "2,68" << "2.68";
    QTest::newRow("typed 1.500*2") << "1.500*2" << 2 << "3,00" << "3.00";
    // The ambiguous comma shows no preview, and OK refuses it with one message.
    QTest::newRow("typed 1,500*2") << "1,500*2" << 2 << "" << "";
    QTest::newRow("typed wide fraction") << "96789/63970.36/94035.14/27692.65/9179.65/67300+80573*91759" << 2
                                         << "7.393.297.907,00" << "7393297907.00";
}

void TestCalculator::keypadDecimalsAndPreview()
{
    QFETCH(QString, keys);
    QFETCH(int, decimals);
    QFETCH(QString, preview);
    QFETCH(QString, handed);
    QuorlixMessageRecorder boxes;
    QCalculatorDialog calculator(QStringLiteral("Calculator"));
    calculator.setFormulaText(QString());
    calculator.decimalsSpinBox()->setValue(decimals);
    calculator.show();
    // The window must be exposed before mouse clicks reach its buttons.
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    if (keys.startsWith(QLatin1String("k:"))) {
        for (const QChar key : keys.mid(2)) {
            QCalculatorToolButton *button = nullptr;
            // Picks the tool button whose default action has the key as its text; if several
            // match, the last one found is used.
            for (auto *b : calculator.findChildren<QCalculatorToolButton *>())
                if (b->defaultAction() && b->defaultAction()->text() == QString(key))
                    button = b;
            QVERIFY2(button, qPrintable(QString(key)));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(calculator.formulaEdit()->toPlainText(), keys.mid(2));
    } else {
        // Typed key by key, so the preview is recalculated after each character.
        QTest::keyClicks(calculator.formulaEdit(), keys);
        QCOMPARE(calculator.formulaEdit()->toPlainText(), keys);
    }
    QCOMPARE(calculator.resultEdit()->text(), preview);
    calculator.accept();
    // A refused formula leaves the dialog visible with exactly one non-empty message.
    if (handed.isEmpty()) {
        QVERIFY(calculator.isVisible());
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!boxes.last().text.isEmpty());
        return;
    }
    QCOMPARE(calculator.QDialog::result(), int(QDialog::Accepted));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(calculator.resultText(), handed);
}

void TestCalculator::storedOptions()
{
    {
        // The QSettings object goes out of scope at the brace, which writes the values before the
        // dialog reads them.
        QSettings settings;
        settings.setValue(QStringLiteral("qtcalculator/numberofdecimals"), 9);
        settings.setValue(QStringLiteral("qtcalculator/thousandseparator"), false);
        settings.setValue(QStringLiteral("qtcalculator/formula"), QStringLiteral("1+1"));
    }
    {
        QCalculatorDialog calculator(QStringLiteral("Calculator"));
        // 9 decimals were stored, but the dialog comes up with 7, so a stored count above that is
        // brought down to it.
        QCOMPARE(calculator.decimalsSpinBox()->value(), 7);
        QVERIFY(!calculator.groupingCheckBox()->isChecked());
        // The stored formula 1+1 is evaluated at once, with 7 decimals and no grouping.
        QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("2.0000000"));
        // On reject the formula is stored with line breaks and surrounding blanks collapsed, "  3
        // *\n  4  " becoming "3 * 4", and the size is stored under "Size".
        calculator.setFormulaText(QStringLiteral("  3 *\n  4  "));
        calculator.resize(500, 300);
        calculator.reject();
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("qtcalculator/numberofdecimals")).toInt(), 7);
    QCOMPARE(settings.value(QStringLiteral("qtcalculator/formula")).toString(), QStringLiteral("3 * 4"));
    QCOMPARE(settings.value(QStringLiteral("qtcalculator/thousandseparator")).toBool(), false);
    QCOMPARE(settings.value(QStringLiteral("qtcalculator/Size")).toSize(), QSize(500, 300));
}

// QTEST_MAIN makes a full QApplication, which the dialogs that are shown and clicked need.
QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
