// The icon sizes (tool bars and the editors' tool buttons, both previewed
// live) and the colours of the desktop and of the lists' column kinds.
#pragma once

#include "qsettingstabdialog.h"

class QFieldColorLabel;
class QQuorlixToolButton;
class QSlider;
class QSpinBox;

// Each icon size has a spin box and a slider, and the accessors hand out the very widgets the tab
// holds; they return null while these members are still unset.
class QIconSizeTab : public QDetaliiBaseTab
{
    Q_OBJECT
public:
    QIconSizeTab(const QString &dialogId, QWidget *parent = nullptr,
                 const QuorlixSettingsHooks &hooks = QuorlixSettingsHooks());

    void buildTab() override;
    bool saveTab() override;

    QSpinBox *toolBarSpin() const { return m_barSpin; }
    QSlider *toolBarSlider() const { return m_barSlider; }
    QSpinBox *toolButtonSpin() const { return m_buttonSpin; }
    QSlider *toolButtonSlider() const { return m_buttonSlider; }
    QQuorlixToolButton *sampleButton() const { return m_sample; }

public Q_SLOTS:
    void backToDefault();

private Q_SLOTS:
    void setToolBarIconSize(int n);

private:
    // A copy of the hooks given at construction, default-constructed when the caller passes none.
    QuorlixSettingsHooks m_hooks;
    QSpinBox *m_barSpin = nullptr;
    QSlider *m_barSlider = nullptr;
    QSpinBox *m_buttonSpin = nullptr;
    QSlider *m_buttonSlider = nullptr;
    QQuorlixToolButton *m_sample = nullptr;
};

// Keeps one colour label per row in m_labels; label() reads through QList::value, so a row outside
// the list gives nullptr rather than asserting.
class QCustomFieldColorsTab : public QDetaliiBaseTab
{
    Q_OBJECT
public:
    explicit QCustomFieldColorsTab(QWidget *parent = nullptr,
                                   const QuorlixSettingsHooks &hooks = QuorlixSettingsHooks());

    void buildTab() override;
    QFieldColorLabel *label(int row) const { return m_labels.value(row); }

public Q_SLOTS:
    void deskTopColor();
    void charFieldColor();
    void numericFieldColor();
    void dateFieldColor();
    void logicalFieldColor();

private:
    // The five public colour slots are the entry points; changeColor and setLabelText work on a
    // row of m_labels.
    void changeColor(int row);
    void setLabelText(int row);

    QuorlixSettingsHooks m_hooks;
    QList<QFieldColorLabel *> m_labels;
};
