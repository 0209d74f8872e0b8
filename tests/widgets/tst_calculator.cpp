// The calculator: the evaluator's rules, the result's formats, the dialog's
// live recalculation and stored options.
#include "qcalculatordialog.h"
#include "qquorlixlineedit.h"
#include "quorlix_test.h"

#include <QCheckBox>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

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
    void dialogRecalculates();
    void keypadAndCtrlReturn();
    void storedOptions();
};

void TestCalculator::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
}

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
    QTest::newRow("missing close") << "( ( 2 + 3 ) * 4" << 20.0;
    QTest::newRow("unclosed at the end") << "( 2 + 3" << 5.0;
    QTest::newRow("empty factor after *") << "2 * - 3" << -3.0;
    QTest::newRow("leading minus") << "- 5 + 2" << -3.0;
    QTest::newRow("minus alone") << "- 5" << -5.0;
    QTest::newRow("surplus close ends") << "2 ) + 1" << 2.0;
    QTest::newRow("no juxtaposition") << "2 ( 3 )" << 2.0;
    QTest::newRow("no juxtaposition 2") << "( 2 ) ( 3 )" << 2.0;
    QTest::newRow("decimal comma") << "1,5" << 1.5;
    QTest::newRow("decimal comma in a sum") << "1,5+2" << 3.5;
    QTest::newRow("second comma ends") << "1,2,3" << 1.2;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("twelve decimals") << "0.000000000001" << 1e-12;
    QTest::newRow("letter ends") << "12a+3" << 12.0;
    QTest::newRow("percent ends") << "50%+1" << 50.0;
    QTest::newRow("empty") << "" << 0.0;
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
    QTest::newRow("14 grouped") << 14.0 << 2 << true << "14,00" << "14.00";
    QTest::newRow("14 plain") << 14.0 << 2 << false << "14.00" << "14.00";
    QTest::newRow("2.5 grouped") << 2.5 << 2 << true << "2,50" << "2.50";
    QTest::newRow("million grouped") << 1200000.5 << 2 << true << "1.200.000,50" << "1200000.50";
    QTest::newRow("thousand, 3 decimals") << 1200.5 << 3 << true << "1.200,500" << "1200.500";
    QTest::newRow("negative grouped") << -1234.5 << 1 << true << "-1.234,5" << "-1234.5";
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
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("state");
    using V = QuorlixCalc::Value;
    QTest::newRow("2.675") << "2.675" << 2 << "2.68" << "2,68" << int(V::Ok);
    QTest::newRow("1.005") << "1.005" << 2 << "1.01" << "1,01" << int(V::Ok);
    QTest::newRow("0.125") << "0.125" << 2 << "0.13" << "0,13" << int(V::Ok);
    QTest::newRow("negative half") << "-2.675" << 2 << "-2.68" << "-2,68" << int(V::Ok);
    QTest::newRow("decimal comma") << "1,5+2" << 2 << "3.50" << "3,50" << int(V::Ok);
    QTest::newRow("a third") << "1/3" << 7 << "0.3333333" << "0,3333333" << int(V::Ok);
    QTest::newRow("sum of tenths") << "0.1+0.2-0.3" << 2 << "0.00" << "0,00" << int(V::Ok);
    QTest::newRow("millions") << "1200000.5" << 2 << "1200000.50" << "1.200.000,50" << int(V::Ok);
    QTest::newRow("amount times rate") << "1234.56*19/100" << 2 << "234.57" << "234,57" << int(V::Ok);
    QTest::newRow("comma read two ways") << "1,500+1" << 2 << "2.50" << "2,50" << int(V::Ambiguous);
    QTest::newRow("division by zero") << "5/0" << 2 << "" << "" << int(V::DivisionByZero);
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
    const QuorlixCalc::Value v = QuorlixCalc::evaluateExact(formula);
    QCOMPARE(int(v.state), state);
    QCOMPARE(QuorlixCalc::plainText(v, decimals), plain);
    QCOMPARE(QuorlixCalc::displayText(v, decimals, true), display);
}

void TestCalculator::dialogRecalculates()
{
    QCalculatorDialog calculator(QStringLiteral("Calculator"));
    QCOMPARE(calculator.decimalsSpinBox()->value(), 2);
    QVERIFY(calculator.groupingCheckBox()->isChecked());
    QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("0,00"));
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
    auto press = [&calculator](const QString &text) {
        for (QAction *a : calculator.actions())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        QFAIL(qPrintable(text));
    };
    for (const char *k : {"(", "1", "+", "2", ")", "*", "3", ".", "5"})
        press(QString::fromLatin1(k));
    QCOMPARE(calculator.formulaEdit()->toPlainText(), QStringLiteral("(1+2)*3.5"));
    QCOMPARE(calculator.result(), 10.5);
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
    QTest::keyClick(calculator.formulaEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(calculator.QDialog::result(), int(QDialog::Accepted));
}

void TestCalculator::storedOptions()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("qtcalculator/numberofdecimals"), 9);
        settings.setValue(QStringLiteral("qtcalculator/thousandseparator"), false);
        settings.setValue(QStringLiteral("qtcalculator/formula"), QStringLiteral("1+1"));
    }
    {
        QCalculatorDialog calculator(QStringLiteral("Calculator"));
        QCOMPARE(calculator.decimalsSpinBox()->value(), 7);
        QVERIFY(!calculator.groupingCheckBox()->isChecked());
        QCOMPARE(calculator.resultEdit()->text(), QStringLiteral("2.0000000"));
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

QTEST_MAIN(TestCalculator)
#include "tst_calculator.moc"
