/*
 * Evaluates a typed formula exactly and hosts the calculator dialog that shows the result.
 * evaluateExact strips white space and runs a recursive-descent Parser whose numbers become
 * reduced 128-bit fractions, and combine applies + - * / with overflow checks, so a result is
 * either an exact fraction or a state naming the first fault. plainText and displayText round that
 * fraction digit by digit, half away from zero, and refusal turns a failed state into the message
 * the dialog shows. The dialog re-evaluates on every change of formula, decimals or grouping,
 * keeps the last Value for accept and resultText, and saves its size, formula and options in
 * QSettings when it is destroyed.
 */
#include "qcalculatordialog.h"

#include "qquorlixlineedit.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_amounts.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_widget_util.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace QuorlixCalc {

namespace {
using Int = __int128;

// Past these the formula is refused in words: a pasted run of "(" must not
// end the program, nor a long text make every key slow.
constexpr int maxLength = 10000;
// Each "(" read adds one level; the 101st nested "(" stops the reading with TooDeep.
constexpr int maxDepth = 100;
// Parts of a formula named in a refusal are cut to this many characters.
constexpr int namedLength = 40;

// The most negative 128-bit value: the all-ones unsigned value shifted right once is the largest
// positive one, and its negation minus one is the lowest.
constexpr Int lowest() { return -Int(~(unsigned __int128)0 >> 1) - 1; }

// Euclid's algorithm on absolute values; gcd(0, b) is |b|, so zero over any denominator reduces to
// 0/1. make rules out the lowest value before calling, so the negations here cannot overflow.
Int gcd(Int a, Int b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// A Value that carries only a failure state; its numbers are never read, because every consumer
// checks the state first.
Value failed(Value::State state)
{
    Value v;
    v.state = state;
    return v;
}

// Exact fractions: a decimal typed is a fraction of a power of ten, and the
// four operations keep it a fraction; only the result is rounded. The lowest
// value has no opposite, so it counts as past the range.
Value make(Int num, Int den)
{
    // make(6, -4): the denominator's sign moves up to give -6/4, the gcd 2 reduces it to -3/2, so
    // a stored fraction always has a positive denominator.
    if (num == lowest() || den == lowest() || den == 0)
        return failed(Value::TooLarge);
    Value v;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int g = gcd(num, den);
    v.num = g > 1 ? num / g : num;
    v.den = g > 1 ? den / g : den;
    return v;
}

// The first failed operand, left before right, passes through unchanged, so a formula reports its
// first fault.
Value combine(const Value &a, const Value &b, char op)
{
    if (a.state != Value::Ok)
        return a;
    if (b.state != Value::Ok)
        return b;
    Int x = 0, y = 0, n = 0, d = 0;
    bool over = false;
    switch (op) {
    case '+':
    case '-':
        // a/b + c/d is (a·d + c·b)/(b·d): 1/2 + 1/3 gives 3 + 2 over 6, that is 5/6; any product
        // or sum past 128 bits is TooLarge.
        over = __builtin_mul_overflow(a.num, b.den, &x) || __builtin_mul_overflow(b.num, a.den, &y)
               || (op == '+' ? __builtin_add_overflow(x, y, &n) : __builtin_sub_overflow(x, y, &n))
               || __builtin_mul_overflow(a.den, b.den, &d);
        break;
    case '*':
        over = __builtin_mul_overflow(a.num, b.num, &n) || __builtin_mul_overflow(a.den, b.den, &d);
        break;
    // A divisor of 0 is caught before any product is formed; (1/2)/(-3) gives 1 over -6, and make
    // turns that into -1/6.
    default: // '/'
        if (b.num == 0)
            return failed(Value::DivisionByZero);
        over = __builtin_mul_overflow(a.num, b.den, &n) || __builtin_mul_overflow(a.den, b.num, &d);
        break;
    }
    return over ? failed(Value::TooLarge) : make(n, d);
}

// Keeps the first 40 characters and marks the cut with "...".
QString named(const QString &part) { return part.size() > namedLength ? part.left(namedLength) + QStringLiteral("...") : part; }

// Recursive descent over a text without white space, one level per "("
// (at most maxDepth); signs are read in a loop. The first fault (an unread
// part, a missing number, a number read two ways) stops the reading: the
// formula has no value.
class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    // Sums are read left to right, so "8-3-2" is (8-3)-2 = 3; after a fault the loop stops and the
    // partial value is discarded.
    Value expression()
    {
        Value r = term();
        while (!m_fault && (at(u'+') || at(u'-'))) {
            const char op = at(u'+') ? '+' : '-';
            ++m_pos;
            r = combine(r, term(), op);
        }
        return r;
    }

    // After the whole formula: what is left was not read.
    void finish()
    {
        // "2)" reads 2 and stops at the ")", which is then reported unread.
        if (!m_fault && m_pos < m_text.size())
            fault(Value::Unreadable, m_text.mid(m_pos));
    }

    Value::State fault() const { return m_fault; }
    QString faultPart() const { return m_faultPart; }

private:
    bool at(char16_t c) const { return m_pos < m_text.size() && m_text.at(m_pos) == QChar(c); }
    // Digits, dots and commas form one number text, even "1.2.3", which readTyped then judges as a
    // whole.
    bool atNumber() const
    {
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text.at(m_pos);
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
    }
    // Only the first fault and its part are kept; later calls change nothing.
    void fault(Value::State state, const QString &part)
    {
        if (m_fault)
            return;
        m_fault = state;
        m_faultPart = part;
    }

    // Products bind tighter than sums: in "2+3*4" this level returns 12 before the 2 is added.
    Value term()
    {
        Value r = factor();
        while (!m_fault && (at(u'*') || at(u'/'))) {
            const char op = at(u'*') ? '*' : '/';
            ++m_pos;
            r = combine(r, factor(), op);
        }
        return r;
    }

    // Each "-" flips the sign and each "+" leaves it: "--5" is 5 and "-+-5" is 5; a negated factor
    // is 0 minus it, so its overflow checks apply too.
    Value factor()
    {
        // "2*-3", "--5": any run of signs before a factor.
        bool minus = false;
        while (at(u'-') || at(u'+')) {
            minus = minus != at(u'-');
            ++m_pos;
        }
        const Value v = unsignedFactor();
        return minus ? combine(make(0, 1), v, '-') : v;
    }

    Value unsignedFactor()
    {
        if (at(u'(')) {
            // The returned Value is never used: the recorded fault replaces the whole result.
            if (m_depth >= maxDepth) {
                fault(Value::TooDeep, QString());
                return Value();
            }
            // Depth counts open "(" on the current path only, so "(1)+(2)" stays at one level.
            ++m_depth;
            ++m_pos;
            const Value r = expression();
            --m_depth;
            // A ")" missing at the very end is forgiven; anything else in its
            // place stays unread.
            if (at(u')'))
                ++m_pos;
            return r;
        }
        const qsizetype start = m_pos;
        while (atNumber())
            ++m_pos;
        // No number here: "2+a" is unreadable from "a", while "2+*3" and "2+" miss a number after
        // "2+", and "*3" misses one at the start (an empty part).
        if (start == m_pos) {
            if (m_pos < m_text.size() && !QStringLiteral("+-*/()").contains(m_text.at(m_pos)))
                fault(Value::Unreadable, m_text.mid(m_pos));
            else
                fault(Value::MissingNumber, m_text.left(m_pos));
            return Value();
        }
        // A number as the amount fields read it, except that a lone dot is
        // the decimal point, as the keypad writes it ("2.675"); a lone comma
        // before three digits reads two ways and is refused.
        const QString number = m_text.mid(start, m_pos - start);
        QString plain;
        const QuorlixAmounts::TypedStatus status = QuorlixAmounts::readTyped(number, 64, -1, &plain);
        // A comma reading two ways is refused; the ambiguity that is allowed is the one a lone dot
        // makes.
        if (status == QuorlixAmounts::TypedStatus::Ambiguous && number.contains(u',')) {
            fault(Value::Ambiguous, number);
            return Value();
        }
        if (status == QuorlixAmounts::TypedStatus::Ambiguous) {
            // For a lone dot, the first of the "|"-separated readings is kept.
            plain = plain.section(QLatin1Char('|'), 0, 0);
        } else if (status != QuorlixAmounts::TypedStatus::Ok) {
            fault(Value::Unreadable, number);
            return Value();
        }
        // Every digit is appended to the numerator and each digit after the dot multiplies the
        // denominator by 10: "2.675" gives 2675/1000, which make reduces to 107/40.
        Int num = 0, den = 1;
        bool over = false, decimals = false;
        for (const QChar c : std::as_const(plain)) {
            if (c == u'.') {
                decimals = true;
                continue;
            }
            over = over || __builtin_mul_overflow(num, Int(10), &num)
                   || __builtin_add_overflow(num, Int(c.unicode() - u'0'), &num)
                   || (decimals && __builtin_mul_overflow(den, Int(10), &den));
        }
        return over ? failed(Value::TooLarge) : make(num, den);
    }

    const QString m_text;
    // Index of the next character to read in m_text.
    qsizetype m_pos = 0;
    // How many "(" enclose the current position.
    int m_depth = 0;
    // The first fault met; Ok while the reading is sound.
    Value::State m_fault = Value::Ok;
    QString m_faultPart;
};

// |num/den| rounded half away from zero to `decimals` places, as digits with
// at least one before the decimals. Long division, one decimal at a time, so
// that no step leaves the 128 bits however wide the fraction.
QString roundedDigits(const Value &v, int decimals, bool *negative)
{
    // For 2/3 at two decimals: whole part "0", then digits 6 and 6 with rest 2; since 2 ≥ 3 - 2,
    // the last digit rounds up, giving "067".
    const Int den = v.den;
    const Int a = v.num < 0 ? -v.num : v.num;
    QString digits;
    Int whole = a / den;
    do {
        digits.prepend(QLatin1Char(char('0' + int(whole % 10))));
        whole /= 10;
    } while (whole > 0);
    Int rest = a % den;
    for (int i = 0; i < decimals; ++i) {
        // 10 × rest = digit × den + the new rest, adding rest ten times
        // modulo den: every sum stays below den.
        int digit = 0;
        Int sum = 0;
        for (int k = 0; k < 10; ++k) {
            // Comparing with den - rest, instead of adding first, means sum + rest is never formed
            // once it would reach den, so nothing overflows.
            if (sum >= den - rest) {
                sum -= den - rest;
                ++digit;
            } else {
                sum += rest;
            }
        }
        digits += QLatin1Char(char('0' + digit));
        rest = sum;
    }
    // The carry runs left over the 9s: 9.995 at two decimals gives "999" with a half left, becomes
    // "000", and a "1" is put in front: "1000", that is 10.00.
    if (rest >= den - rest) { // what is left is half a unit or more
        qsizetype k = digits.size() - 1;
        for (; k >= 0 && digits.at(k) == QLatin1Char('9'); --k)
            digits[k] = QLatin1Char('0');
        if (k >= 0)
            digits[k] = QChar(digits.at(k).unicode() + 1);
        else
            digits.prepend(QLatin1Char('1'));
    }
    *negative = v.num < 0 && digits.count(QLatin1Char('0')) != digits.size();
    // The sign is dropped when every digit is 0, so -1/1000 at two decimals becomes "0.00", not
    // "-0.00".
    return digits;
}
} // namespace

Value evaluateExact(const QString &formula)
{
    // Line breaks and every space are removed: "2 + 3\n*4" is read as "2+3*4".
    QString text = formula.simplified();
    text.remove(QLatin1Char(' '));
    // An empty formula is not parsed and returns a default Value.
    if (text.isEmpty())
        return Value();
    if (text.size() > maxLength) {
        Value v = failed(Value::TooLong);
        // For TooLong, the part carries the length as text, which refusal then shows.
        v.part = QString::number(text.size());
        return v;
    }
    Parser parser(text);
    Value v = parser.expression();
    parser.finish();
    // Any fault wins over the value read so far, since that value came from a partial reading.
    if (parser.fault() != Value::Ok) {
        v = failed(parser.fault());
        v.part = parser.faultPart();
    }
    return v;
}

QString refusal(const Value &value)
{
    // An Ok value yields an empty text, which accept takes to mean the formula is accepted.
    switch (value.state) {
    case Value::Ok:
        break;
    case Value::DivisionByZero:
        return QCoreApplication::translate("QCalculatorDialog",
                                           "Rezultatul nu este un numar (impartire la zero). Corectati formula.");
    case Value::TooLarge:
        return QCoreApplication::translate("QCalculatorDialog",
                                           "Numerele formulei sunt prea mari pentru calculator. Corectati formula.");
    case Value::Ambiguous: {
        // In the calculator a lone dot is the decimal point: both readings
        // can be written so.
        QString decimal, thousands;
        // Both the decimal and the thousands reading are offered, each written with the
        // calculator's lone-dot decimal point.
        QuorlixAmounts::twoReadings(value.part, &decimal, &thousands);
        return QuorlixAmounts::typedRefusal(QuorlixAmounts::TypedStatus::Ambiguous, value.part, 64, -1)
               + QLatin1Char(' ')
               + QCoreApplication::translate("QCalculatorDialog", "In calculator scrieti %1 sau %2.")
                     .arg(decimal, thousands);
    }
    case Value::Unreadable:
        return QCoreApplication::translate("QCalculatorDialog",
                                           "Formula nu se poate citi de la \"%1\": calculatorul primeste numere "
                                           "(12,50), + - * / si paranteze. Corectati formula.")
            .arg(named(value.part));
    case Value::MissingNumber:
        if (value.part.isEmpty())
            return QCoreApplication::translate("QCalculatorDialog", "Formula incepe fara un numar. Corectati formula.");
        // Here the part is what comes before the gap, so its last 40 characters are kept, behind
        // "...".
        return QCoreApplication::translate("QCalculatorDialog", "Lipseste un numar dupa \"%1\". Corectati formula.")
            .arg(value.part.size() > namedLength ? QStringLiteral("...") + value.part.right(namedLength)
                                                 : value.part);
    case Value::TooLong:
        return QCoreApplication::translate("QCalculatorDialog",
                                           "Formula are %1 caractere; calculatorul citeste cel mult %2. "
                                           "Scurtati formula.")
            .arg(value.part)
            .arg(maxLength);
    case Value::TooDeep:
        return QCoreApplication::translate("QCalculatorDialog",
                                           "Formula are mai mult de %1 paranteze deschise una in alta. "
                                           "Simplificati formula.")
            .arg(maxDepth);
    }
    return QString();
}

double evaluate(const QString &formula) { return toDouble(evaluateExact(formula)); }

// Division by zero gives +infinity whatever the numerator's sign; every other failure gives NaN,
// and an exact fraction may lose digits in the double.
double toDouble(const Value &v)
{
    if (v.state == Value::DivisionByZero)
        return std::numeric_limits<double>::infinity();
    if (v.state != Value::Ok)
        return std::numeric_limits<double>::quiet_NaN();
    return double(v.num) / double(v.den);
}

QString plainText(const Value &value, int decimals)
{
    if (value.state != Value::Ok)
        return QString();
    // A negative number of decimals counts as 0.
    decimals = qMax(0, decimals);
    bool negative = false;
    const QString digits = roundedDigits(value, decimals, &negative);
    // The last `decimals` digits are the fraction; the rest, at least one digit, is the whole
    // part.
    const QString whole = digits.left(digits.size() - decimals);
    return (negative ? QStringLiteral("-") : QString()) + whole
           + (decimals > 0 ? QLatin1Char('.') + digits.right(decimals) : QString());
}

QString displayText(const Value &value, int decimals, bool grouping)
{
    const QString plain = plainText(value, decimals);
    if (!grouping || plain.isEmpty())
        return plain;
    // German grouping: "." between thousands, "," before the decimals.
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const QString body = negative ? plain.mid(1) : plain;
    // "1234567.5" splits into "1234567" and "5" and comes out as "1.234.567,5": a dot goes before
    // each position whose distance from the end is a multiple of three.
    const QString whole = body.section(QLatin1Char('.'), 0, 0);
    const QString decimalsText = body.section(QLatin1Char('.'), 1);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole.at(i);
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped
           + (decimalsText.isEmpty() ? QString() : QLatin1Char(',') + decimalsText);
}

// The double form uses QString::number, so it rounds as the double does, not as the exact fraction
// would.
QString plainText(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString displayText(double value, int decimals, bool grouping)
{
    if (!grouping)
        return plainText(value, decimals);
    // German locale grouping gives the same "." and "," layout as the exact form.
    return QLocale(QLocale::German).toString(value, 'f', decimals);
}

} // namespace QuorlixCalc

QCalculatorFormulaEdit::QCalculatorFormulaEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
}

void QCalculatorFormulaEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl with Return or Enter accepts the dialog; without Ctrl, the key goes to the text edit as
    // a new line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ControlModifier)) {
        Q_EMIT okSignal();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QCalculatorToolButton::QCalculatorToolButton(QWidget *parent)
    : QToolButton(parent)
{
    // Keypad buttons use a bold face two points larger than the widget's font.
    QFont f(font());
    f.setWeight(QFont::Bold);
    f.setPointSize(f.pointSize() + 2);
    setFont(f);
}

QSize QCalculatorToolButton::sizeHint() const { return QuorlixWidgets::grownHint(QToolButton::sizeHint(), 10); }

// Square icons of n by n.
void QCalculatorToolButton::setIconSize1(int n) { setIconSize(QSize(n, n)); }

QCalculatorDialog::QCalculatorDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
{
    setWindowIcon(QIcon(g_iconCalculator));
    QSettings settings;
    resize(settings.value(QStringLiteral("qtcalculator/Size"), QSize(684, 360)).toSize());
    const QString formula = settings.value(QStringLiteral("qtcalculator/formula")).toString();
    // The decimals default to 2 and grouping to on when nothing is stored.
    m_storedDecimals = settings.value(QStringLiteral("qtcalculator/numberofdecimals"), 2).toInt();
    m_storedGrouping = settings.value(QStringLiteral("qtcalculator/thousandseparator"), true).toBool();

    auto *layout = new QHBoxLayout(this);

    // Keypad
    auto *left = new QVBoxLayout;
    auto *keypadBox = new QGroupBox(this);
    auto *keypad = new QGridLayout(keypadBox);
    struct Key {
        const char *text;
        void (QCalculatorDialog::*slot)();
    };
    // The keys fill the keypad three per row, in this order: 7 8 9, 4 5 6, 1 2 3, 0 . +, - * /, (
    // ) C.
    const Key keys[] = {
        {QT_TR_NOOP("7"), &QCalculatorDialog::insertNum7}, {QT_TR_NOOP("8"), &QCalculatorDialog::insertNum8},
        {QT_TR_NOOP("9"), &QCalculatorDialog::insertNum9}, {QT_TR_NOOP("4"), &QCalculatorDialog::insertNum4},
        {QT_TR_NOOP("5"), &QCalculatorDialog::insertNum5}, {QT_TR_NOOP("6"), &QCalculatorDialog::insertNum6},
        {QT_TR_NOOP("1"), &QCalculatorDialog::insertNum1}, {QT_TR_NOOP("2"), &QCalculatorDialog::insertNum2},
        {QT_TR_NOOP("3"), &QCalculatorDialog::insertNum3}, {QT_TR_NOOP("0"), &QCalculatorDialog::insertNum0},
        {QT_TR_NOOP("."), &QCalculatorDialog::qtCalcComma}, {QT_TR_NOOP("+"), &QCalculatorDialog::qtCalcPlus},
        {QT_TR_NOOP("-"), &QCalculatorDialog::qtCalcMinus}, {QT_TR_NOOP("*"), &QCalculatorDialog::qtCalcTimes},
        {QT_TR_NOOP("/"), &QCalculatorDialog::qtCalcDivide}, {QT_TR_NOOP("("), &QCalculatorDialog::qtCalcBraceOpen},
        {QT_TR_NOOP(")"), &QCalculatorDialog::qtCalcBraceClose}, {QT_TR_NOOP("C"), nullptr},
    };

    // Formula and result
    m_formula = new QCalculatorFormulaEdit(formula, this);
    m_formula->setFont(QuorlixWidgets::fieldFont(m_formula->font()));
    m_resultEdit = new QQuorlixLineEdit(QString(), this);
    addLineEdit(m_resultEdit);

    int index = 0;
    for (const Key &key : keys) {
        auto *action = new QAction(tr(key.text), this);
        addAction(action);
        // "C" has no slot of its own and clears the formula.
        if (key.slot)
            connect(action, &QAction::triggered, this, key.slot);
        else
            connect(action, &QAction::triggered, m_formula, &QTextEdit::clear);
        auto *button = new QCalculatorToolButton(keypadBox);
        button->setDefaultAction(action);
        // Row index/3, column index%3.
        keypad->addWidget(button, index / 3, index % 3);
        ++index;
    }
    left->addWidget(keypadBox);
    left->addStretch(1);
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *formBox = new QGroupBox(QCoreApplication::translate("Dialog", "Suporta operatiile elementare si paranteze"), this);
    auto *form = new QGridLayout(formBox);
    auto *formulaLabel = new QLabel(QCoreApplication::translate("Dialog", "&Formula"), formBox);
    formulaLabel->setAlignment(Qt::AlignTop);
    formulaLabel->setBuddy(m_formula);
    auto *resultLabel = new QLabel(QCoreApplication::translate("Dialog", "&Rezultat"), formBox);
    resultLabel->setBuddy(m_resultEdit);
    form->addWidget(formulaLabel, 0, 0);
    form->addWidget(m_formula, 0, 1);
    form->addWidget(resultLabel, 1, 0);
    form->addWidget(m_resultEdit, 1, 1);
    right->addWidget(formBox);

    auto *optionsBox = new QGroupBox(QCoreApplication::translate("Dialog", "Optiuni"), this);
    auto *options = new QHBoxLayout(optionsBox);
    auto *decimalsLabel = new QLabel(QCoreApplication::translate("Dialog", "&Numar zecimale"), optionsBox);
    m_decimals = new QSpinBox(optionsBox);
    // A stored count outside 0..7 is clamped by the spin box.
    m_decimals->setRange(0, 7);
    m_decimals->setValue(m_storedDecimals);
    decimalsLabel->setBuddy(m_decimals);
    m_grouping = new QCheckBox(tr("Separator mii"), optionsBox);
    m_grouping->setChecked(m_storedGrouping);
    options->addWidget(decimalsLabel);
    options->addWidget(m_decimals);
    options->addWidget(m_grouping);
    options->addStretch(1);
    right->addWidget(optionsBox);

    QPushButton *ok = nullptr;
    right->addLayout(QuorlixWidgets::okCancelRow(this, tr("OK"), tr("Cancel"), &ok, nullptr, false));
    // OK goes through QQuorlixDialog's verifyQuorlixInputLines, while Ctrl+Enter in the formula
    // calls accept directly.
    connect(ok, &QPushButton::clicked, this, &QQuorlixDialog::verifyQuorlixInputLines);
    layout->addLayout(right);

    // Any change of formula, grouping or decimals evaluates the formula again and redraws the
    // result.
    connect(m_formula, &QTextEdit::textChanged, this, &QCalculatorDialog::refreshResult);
    connect(m_grouping, &QCheckBox::stateChanged, this, &QCalculatorDialog::refreshResult);
    connect(m_decimals, qOverload<int>(&QSpinBox::valueChanged), this, &QCalculatorDialog::refreshResult);
    connect(m_formula, &QCalculatorFormulaEdit::okSignal, this, &QCalculatorDialog::accept);

    // Evaluates the stored formula so that its result shows as soon as the dialog opens.
    refreshResult();
    m_formula->setFocus();
}

QCalculatorDialog::~QCalculatorDialog()
{
    QSettings settings;
    settings.setValue(QStringLiteral("qtcalculator/Size"), size());
    // The formula is kept simplified: line breaks and runs of spaces become single spaces.
    settings.setValue(QStringLiteral("qtcalculator/formula"), m_formula->toPlainText().simplified());
    settings.setValue(QStringLiteral("qtcalculator/numberofdecimals"), m_decimals->value());
    settings.setValue(QStringLiteral("qtcalculator/thousandseparator"), m_grouping->isChecked());
}

// The exact result at the current number of decimals, with a dot and no grouping; empty when the
// formula has no value.
QString QCalculatorDialog::resultText() const { return QuorlixCalc::plainText(m_exact, m_decimals->value()); }

// Replacing the text emits textChanged, so the result is evaluated again.
void QCalculatorDialog::setFormulaText(const QString &text) { m_formula->setText(text); }

void QCalculatorDialog::insertText(const QString &text) { m_formula->insertPlainText(text); }

// m_exact is kept for accept and resultText; the parent gets the plain text, which is empty when
// the formula has no value.
void QCalculatorDialog::refreshResult()
{
    m_exact = QuorlixCalc::evaluateExact(m_formula->toPlainText());
    m_result = QuorlixCalc::toDouble(m_exact);
    const int d = m_decimals->value();
    m_resultEdit->setText(QuorlixCalc::displayText(m_exact, d, m_grouping->isChecked()));
    Q_EMIT setParentText(QuorlixCalc::plainText(m_exact, d));
}

void QCalculatorDialog::accept()
{
    const QString refusal = QuorlixCalc::refusal(m_exact);
    // A refused formula leaves the dialog open with the formula focused, so it can be corrected.
    if (!refusal.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), refusal);
        m_formula->setFocus();
        return;
    }
    QQuorlixDialog::accept();
}
