#include "qcalculatordialog.h"

#include "qquorlixlineedit.h"
#include "qquorlixtoolbutton.h"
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

namespace QuorlixCalc {

namespace {
// Recursive descent over a text without white space.
class Parser
{
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    double expression()
    {
        double r = term();
        for (;;) {
            if (at(u'+')) {
                ++m_pos;
                r += term();
            }
            if (at(u'-')) {
                ++m_pos;
                r -= term();
            } else if (!at(u'+')) {
                return r;
            }
        }
    }

private:
    bool at(char16_t c) const { return m_pos < m_text.size() && m_text.at(m_pos) == QChar(c); }
    bool atDigit() const { return m_pos < m_text.size() && m_text.at(m_pos) >= u'0' && m_text.at(m_pos) <= u'9'; }

    double term()
    {
        double r = factor();
        for (;;) {
            if (at(u'*')) {
                ++m_pos;
                r *= factor();
            }
            if (at(u'/')) {
                ++m_pos;
                r /= factor();
            } else if (!at(u'*')) {
                return r;
            }
        }
    }

    double factor()
    {
        if (at(u'(')) {
            ++m_pos;
            const double r = expression();
            // Skips the ")" of a well-formed formula, or whatever stands there.
            if (m_pos < m_text.size())
                ++m_pos;
            return r;
        }
        double i = 0;
        while (atDigit())
            i = i * 10 + (m_text.at(m_pos++).unicode() - u'0');
        if (at(u'.')) {
            ++m_pos;
            double f = 0;
            int n = 0;
            while (atDigit()) {
                f = f * 10 + (m_text.at(m_pos++).unicode() - u'0');
                ++n;
            }
            if (n > 0)
                return i + f / std::pow(10.0, n);
        }
        return i;
    }

    const QString m_text;
    int m_pos = 0;
};
} // namespace

double evaluate(const QString &formula)
{
    QString text = formula.simplified();
    text.remove(QLatin1Char(' '));
    return Parser(text).expression();
}

QString plainText(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString displayText(double value, int decimals, bool grouping)
{
    if (!grouping)
        return plainText(value, decimals);
    return QLocale(QLocale::German).toString(value, 'f', decimals);
}

} // namespace QuorlixCalc

QCalculatorFormulaEdit::QCalculatorFormulaEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
}

void QCalculatorFormulaEdit::keyPressEvent(QKeyEvent *event)
{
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
    QFont f(font());
    f.setWeight(QFont::Bold);
    f.setPointSize(f.pointSize() + 2);
    setFont(f);
}

QSize QCalculatorToolButton::sizeHint() const { return QuorlixWidgets::grownHint(QToolButton::sizeHint(), 10); }

void QCalculatorToolButton::setIconSize1(int n) { setIconSize(QSize(n, n)); }

QCalculatorDialog::QCalculatorDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
{
    setWindowIcon(QIcon(g_iconCalculator));
    QSettings settings;
    resize(settings.value(QStringLiteral("qtcalculator/Size"), QSize(684, 360)).toSize());
    const QString formula = settings.value(QStringLiteral("qtcalculator/formula")).toString();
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
        if (key.slot)
            connect(action, &QAction::triggered, this, key.slot);
        else
            connect(action, &QAction::triggered, m_formula, &QTextEdit::clear);
        auto *button = new QCalculatorToolButton(keypadBox);
        button->setDefaultAction(action);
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
    connect(ok, &QPushButton::clicked, this, &QQuorlixDialog::verifyQuorlixInputLines);
    layout->addLayout(right);

    connect(m_formula, &QTextEdit::textChanged, this, &QCalculatorDialog::refreshResult);
    connect(m_grouping, &QCheckBox::stateChanged, this, &QCalculatorDialog::refreshResult);
    connect(m_decimals, qOverload<int>(&QSpinBox::valueChanged), this, &QCalculatorDialog::refreshResult);
    connect(m_formula, &QCalculatorFormulaEdit::okSignal, this, &QCalculatorDialog::accept);

    refreshResult();
    m_formula->setFocus();
}

QCalculatorDialog::~QCalculatorDialog()
{
    QSettings settings;
    settings.setValue(QStringLiteral("qtcalculator/Size"), size());
    settings.setValue(QStringLiteral("qtcalculator/formula"), m_formula->toPlainText().simplified());
    settings.setValue(QStringLiteral("qtcalculator/numberofdecimals"), m_decimals->value());
    settings.setValue(QStringLiteral("qtcalculator/thousandseparator"), m_grouping->isChecked());
}

QString QCalculatorDialog::resultText() const { return QuorlixCalc::plainText(m_result, m_decimals->value()); }

void QCalculatorDialog::setFormulaText(const QString &text) { m_formula->setText(text); }

void QCalculatorDialog::insertText(const QString &text) { m_formula->insertPlainText(text); }

void QCalculatorDialog::refreshResult()
{
    m_result = QuorlixCalc::evaluate(m_formula->toPlainText());
    const int d = m_decimals->value();
    m_resultEdit->setText(QuorlixCalc::displayText(m_result, d, m_grouping->isChecked()));
    Q_EMIT setParentText(QuorlixCalc::plainText(m_result, d));
}

void QCalculatorDialog::accept()
{
    if (!std::isfinite(m_result)) {
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Rezultatul nu este un numar (impartire la zero). Corectati formula."));
        m_formula->setFocus();
        return;
    }
    QQuorlixDialog::accept();
}
