// The calculator: a formula of numbers, + - * / and parentheses, re-evaluated
// at every change and shown with the chosen decimals and grouping.
#pragma once

#include "qquorlixdialog.h"

#include <QTextEdit>
#include <QToolButton>

class QCheckBox;
class QQuorlixLineEdit;
class QSpinBox;

namespace QuorlixCalc {
// A formula's exact result: a fraction, rounded only when shown.
struct Value {
    // Unreadable: a part of the text is no number and no operation, or a
    // number is missing; the formula is not read whole.
    enum State { Ok, DivisionByZero, TooLarge, Ambiguous, Unreadable, MissingNumber, TooLong, TooDeep };
    __int128 num = 0;
    __int128 den = 1;
    State state = Ok;
    QString part; // the number that reads two ways ("1,500"), the unread part, the text before a missing number, the length
};
// Evaluates the formula in exact decimal. Each number is read as the amount
// fields read it ("1,5", "1.234,56"), except that a lone dot is the decimal
// point ("2.675", as the keypad writes it); a lone comma before three digits
// ("1,500") reads two ways and makes the formula Ambiguous. A formula is read
// whole or not at all: an unread part ("e3" of "1e3"), a missing number
// ("2*"), a text past the calculator's length or parentheses nested past its
// depth give no value. A sign may stand before a number ("2*-3").
Value evaluateExact(const QString &formula);
// Why a formula is refused, in words naming the part; empty for Ok.
QString refusal(const Value &value);
// Rounded half away from zero on the exact value (2.675 to 2 places is 2.68),
// however wide its fraction; empty for a formula refused.
QString plainText(const Value &value, int decimals);
QString displayText(const Value &value, int decimals, bool grouping);

// Evaluates a formula the calculator's way: white space ignored, left to right
// within a level. Division by zero gives inf; any other refusal nan.
double evaluate(const QString &formula);
// The same for a formula already read.
double toDouble(const Value &value);
// The plain result text: fixed, `decimals` places, "." and no grouping.
QString plainText(double value, int decimals);
// The result as shown: German grouping ("1.200.000,50") or the plain text.
QString displayText(double value, int decimals, bool grouping);
} // namespace QuorlixCalc

class QCalculatorFormulaEdit : public QTextEdit
{
    Q_OBJECT
public:
    QCalculatorFormulaEdit(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void okSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class QCalculatorToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit QCalculatorToolButton(QWidget *parent = nullptr);
    QSize sizeHint() const override;

public Q_SLOTS:
    void setIconSize1(int n);
};

class QCalculatorDialog : public QQuorlixDialog
{
    Q_OBJECT
public:
    QCalculatorDialog(const QString &title, QWidget *parent = nullptr);
    ~QCalculatorDialog() override;

    QString resultText() const;
    void setFormulaText(const QString &text);
    double result() const { return m_result; }

    QCalculatorFormulaEdit *formulaEdit() const { return m_formula; }
    QQuorlixLineEdit *resultEdit() const { return m_resultEdit; }
    QSpinBox *decimalsSpinBox() const { return m_decimals; }
    QCheckBox *groupingCheckBox() const { return m_grouping; }

Q_SIGNALS:
    void setParentText(const QString &text);

public Q_SLOTS:
    void refreshResult();
    // A result that is no number (a division by zero) is never handed out.
    void accept() override;

private Q_SLOTS:
    void insertNum1() { insertText(QStringLiteral("1")); }
    void insertNum2() { insertText(QStringLiteral("2")); }
    void insertNum3() { insertText(QStringLiteral("3")); }
    void insertNum4() { insertText(QStringLiteral("4")); }
    void insertNum5() { insertText(QStringLiteral("5")); }
    void insertNum6() { insertText(QStringLiteral("6")); }
    void insertNum7() { insertText(QStringLiteral("7")); }
    void insertNum8() { insertText(QStringLiteral("8")); }
    void insertNum9() { insertText(QStringLiteral("9")); }
    void insertNum0() { insertText(QStringLiteral("0")); }
    void qtCalcDivide() { insertText(QStringLiteral("/")); }
    void qtCalcTimes() { insertText(QStringLiteral("*")); }
    void qtCalcPlus() { insertText(QStringLiteral("+")); }
    void qtCalcMinus() { insertText(QStringLiteral("-")); }
    void qtCalcComma() { insertText(QStringLiteral(".")); }
    void qtCalcBraceOpen() { insertText(QStringLiteral("(")); }
    void qtCalcBraceClose() { insertText(QStringLiteral(")")); }

private:
    void insertText(const QString &text);

    QCalculatorFormulaEdit *m_formula = nullptr;
    QQuorlixLineEdit *m_resultEdit = nullptr;
    QCheckBox *m_grouping = nullptr;
    QSpinBox *m_decimals = nullptr;
    bool m_storedGrouping = true;
    int m_storedDecimals = 2;
    double m_result = 0;
    QuorlixCalc::Value m_exact;
};
