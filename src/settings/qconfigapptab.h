// The application's options: password keeping, the report viewer's read-only
// mode, the tool-button column, input font enlargement, language, and three
// choices per company database. Nothing reaches the store before the dialog's OK.
#pragma once

#include "qsettingstabdialog.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;

class QConfigAppTab : public QDetaliiBaseTab
{
    Q_OBJECT
public:
    QConfigAppTab(const QString &dialogId, QWidget *parent = nullptr);

    void buildTab() override;
    bool saveTab() override;

    QCheckBox *savePasswordBox() const { return m_savePassword; }
    QCheckBox *textEditReadOnlyBox() const { return m_textEditReadOnly; }
    QCheckBox *hideToolButtonsBox() const { return m_hideToolButtons; }
    QCheckBox *noBarcodeBox() const { return m_noBarcode; }
    QQuorlixLineEdit *inputOrderEdit() const { return m_inputOrder; }
    QQuorlixLineEdit *outputOrderEdit() const { return m_outputOrder; }
    QSpinBox *fontPlusBox() const { return m_fontPlus; }
    QRadioButton *languageButton(int index) const { return m_languages[index]; }

public Q_SLOTS:
    void backToDefault();

private:
    bool m_textEditReadOnly0 = false;
    bool m_noBarcode0 = false;
    bool m_savedPasswordBefore = false;
    QString m_inputInsert;
    QString m_outputInsert;

    QCheckBox *m_savePassword = nullptr;
    QCheckBox *m_textEditReadOnly = nullptr;
    QCheckBox *m_hideToolButtons = nullptr;
    QCheckBox *m_noBarcode = nullptr;
    QQuorlixLineEdit *m_inputOrder = nullptr;
    QQuorlixLineEdit *m_outputOrder = nullptr;
    QSpinBox *m_fontPlus = nullptr;
    QRadioButton *m_languages[3] = {nullptr, nullptr, nullptr};
};
