/*
 * Two settings pages that apply changes as the user makes them. QIconSizeTab keeps a spin box and
 * a slider in step for the tool bar size and for the tool button icon size. It passes each new
 * value to the hooks it was given and to a sample button, and on saveTab it stores the button
 * size. QCustomFieldColorsTab shows one colored label per entry of colorRows; a label's
 * changeColor signal opens a color chooser that writes straight into the matching global color
 * string.
 */
#include "qiconsizetab.h"

#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_globals.h"
#include "quorlix_widget_util.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// An invalid size falls back to the given side, and only the width is read.
int side(const QSize &size, int fallback) { return size.isValid() ? size.width() : fallback; }

struct ColorRow {
    // Each entry's index is its row in buildTab and must match the order of the handlers there and
    // the numbers passed to changeColor.
    const char *caption; // carries the closing tag the label text needs
    QString *global;
};

const ColorRow colorRows[] = {
    {QT_TRANSLATE_NOOP("QCustomFieldColorsTab", "Desktop</font>"), &g_deskTopColor},
    {QT_TRANSLATE_NOOP("QCustomFieldColorsTab", "Character</font>"), &g_quorlixCharFieldColor},
    {QT_TRANSLATE_NOOP("QCustomFieldColorsTab", "Numeric</font>"), &g_quorlixNumericFieldColor},
    {QT_TRANSLATE_NOOP("QCustomFieldColorsTab", "Date</font>"), &g_quorlixDateFieldColor},
    {QT_TRANSLATE_NOOP("QCustomFieldColorsTab", "Logical</font>"), &g_quorlixLogicalFieldColor},
};

// The spin box and slider share the range 10 to 100, so copying a value between them never clamps
// it.
QSpinBox *sizeSpin(int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(10, 100);
    spin->setValue(value);
    spin->setFont(QuorlixWidgets::fieldFont(spin->font()));
    return spin;
}

QSlider *sizeSlider(int value, QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(10, 100);
    slider->setValue(value);
    return slider;
}

} // namespace

QIconSizeTab::QIconSizeTab(const QString &dialogId, QWidget *parent, const QuorlixSettingsHooks &hooks)
    : QDetaliiBaseTab(dialogId, parent), m_hooks(hooks)
{
    buildTab();
}

void QIconSizeTab::buildTab()
{
    const int bar = side(g_toolIconSize, 48);
    const int button = side(g_toolButtonSize, 32);
    auto *barBox = new QGroupBox(tr("Tool bar size"), this);
    auto *barLayout = new QVBoxLayout(barBox);
    m_barSpin = sizeSpin(bar, barBox);
    m_barSlider = sizeSlider(bar, barBox);
    barLayout->addWidget(m_barSpin);
    barLayout->addWidget(m_barSlider);

    auto *buttonBox = new QGroupBox(tr("Tool button icon size"), this);
    auto *buttonLayout = new QVBoxLayout(buttonBox);
    m_buttonSpin = sizeSpin(button, buttonBox);
    m_buttonSlider = sizeSlider(button, buttonBox);
    m_sample = new QQuorlixToolButton(buttonBox);
    m_sample->setIcon(QIcon(g_iconEdit));
    buttonLayout->addWidget(m_buttonSpin);
    buttonLayout->addWidget(m_buttonSlider);
    buttonLayout->addWidget(m_sample);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(barBox);
    layout->addWidget(buttonBox);
    QPushButton *defaults = addDefaultButton(layout);

    // Connected only now, so that setting the start values fired nothing.
    connect(m_buttonSpin, qOverload<int>(&QSpinBox::valueChanged), m_sample, &QQuorlixToolButton::setIconSize1);
    // The hook is optional; with none set, only the sample button follows the value.
    connect(m_buttonSpin, qOverload<int>(&QSpinBox::valueChanged), this, [this](int n) {
        if (m_hooks.toolButtonIconSize)
            m_hooks.toolButtonIconSize(n);
    });
    // The spin box and slider feed each other, and setValue with the value already held emits no
    // valueChanged, so the exchange stops after one round.
    connect(m_barSpin, qOverload<int>(&QSpinBox::valueChanged), m_barSlider, &QSlider::setValue);
    connect(m_barSlider, &QSlider::valueChanged, m_barSpin, &QSpinBox::setValue);
    // The bar hook hangs on the slider, so it also fires when the spin box moves, by way of the
    // slider.
    connect(m_barSlider, &QSlider::valueChanged, this, &QIconSizeTab::setToolBarIconSize);
    connect(m_buttonSpin, qOverload<int>(&QSpinBox::valueChanged), m_buttonSlider, &QSlider::setValue);
    connect(m_buttonSlider, &QSlider::valueChanged, m_buttonSpin, &QSpinBox::setValue);
    connect(defaults, &QPushButton::clicked, this, &QIconSizeTab::backToDefault);
}

void QIconSizeTab::setToolBarIconSize(int n)
{
    if (m_hooks.apparenceConfig)
        m_hooks.apparenceConfig(n);
}

void QIconSizeTab::backToDefault()
{
    // Setting the spin boxes is enough: when a value differs, the connections carry it to the
    // sliders, the sample button and both hooks, which take effect at once.
    m_barSpin->setValue(41);
    m_buttonSpin->setValue(30);
}

bool QIconSizeTab::saveTab()
{
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    s.setValue(QStringLiteral("quorlixappconfigdialog/size"), size());
    // Only the button size becomes global here; the bar size goes only to its hook.
    const int n = m_buttonSpin->value();
    g_toolButtonSize = QSize(n, n);
    s.setValue(QStringLiteral("toolbuttonsize"), g_toolButtonSize);
    return true;
}

QCustomFieldColorsTab::QCustomFieldColorsTab(QWidget *parent, const QuorlixSettingsHooks &hooks)
    : QDetaliiBaseTab(QString(), parent), m_hooks(hooks)
{
    buildTab();
}

void QCustomFieldColorsTab::buildTab()
{
    auto *box = new QGroupBox(tr("Double click on the name to change color"), this);
    auto *boxLayout = new QVBoxLayout(box);
    // Indexed like colorRows, so row i is connected to the handler for color i.
    void (QCustomFieldColorsTab::*const handlers[])() = {
        &QCustomFieldColorsTab::deskTopColor, &QCustomFieldColorsTab::charFieldColor,
        &QCustomFieldColorsTab::numericFieldColor, &QCustomFieldColorsTab::dateFieldColor,
        &QCustomFieldColorsTab::logicalFieldColor};
    for (int row = 0; row < int(std::size(colorRows)); ++row) {
        auto *label = new QFieldColorLabel(box);
        m_labels << label;
        setLabelText(row);
        connect(label, &QFieldColorLabel::changeColor, this, handlers[row]);
        boxLayout->addWidget(label);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch(1);
}

void QCustomFieldColorsTab::setLabelText(int row)
{
    // The caption closes the font tag opened here, which is colored with the stored color string
    // after a #.
    m_labels.at(row)->setText(QLatin1String("<font color='#") + *colorRows[row].global + QLatin1String("'>")
                              + tr(colorRows[row].caption));
}

void QCustomFieldColorsTab::changeColor(int row)
{
    // chooseColor writes into the global, and the label is redrawn only when it returns true.
    if (QuorlixWidgets::chooseColor(colorRows[row].global, this))
        setLabelText(row);
}

void QCustomFieldColorsTab::deskTopColor()
{
    changeColor(0);
    // The hook runs whether or not a color was picked.
    if (m_hooks.setDeskColor)
        m_hooks.setDeskColor();
}

void QCustomFieldColorsTab::charFieldColor() { changeColor(1); }
void QCustomFieldColorsTab::numericFieldColor() { changeColor(2); }
void QCustomFieldColorsTab::dateFieldColor() { changeColor(3); }
void QCustomFieldColorsTab::logicalFieldColor() { changeColor(4); }
