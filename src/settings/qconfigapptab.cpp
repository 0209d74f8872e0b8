/*
 * Builds the application options page from the user's settings store and writes it back in
 * saveTab. buildTab loads the stored values into shared globals and member copies, then creates
 * check boxes, two text fields, a font spin box and one radio button per language, each seeded
 * from those values. saveTab copies the widgets back into the same globals and members and writes
 * every key. When password saving has just been switched off, it also removes the kept password
 * from the keyring. Three keys go through companyKey and the rest are stored once for the user.
 */
#include "qconfigapptab.h"

#include "qquorlixlineedit.h"
#include "quorlix_globals.h"
#include "quorlix_settings_check.h"
#include "quorlix_keyring.h"
#include "quorlix_messages.h"
#include "quorlix_widget_util.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Indexed in step with the names and flag images in buildTab and with m_languages, so the radio
// button at index i stands for code i.
const char *const languageCodes[3] = {"ro", "hu", "en"};
} // namespace

QConfigAppTab::QConfigAppTab(const QString &dialogId, QWidget *parent)
    : QDetaliiBaseTab(dialogId, parent)
{
    buildTab();
}

void QConfigAppTab::buildTab()
{
    // The values go into the globals at once, so the rest of the program sees them before any
    // save; the defaults given here apply to keys never written.
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    g_savePassword = s.value(QStringLiteral("savepassword"), false).toBool();
    m_textEditReadOnly0 = s.value(QStringLiteral("texteditreadonly"), false).toBool();
    g_toolButtonHide = s.value(QStringLiteral("toolbuttonhide"), false).toBool();
    g_editFontPlus = s.value(QStringLiteral("editfontplus"), 5).toInt();
    g_locale = s.value(QStringLiteral("quorlixlocal"), QStringLiteral("ro")).toString();
    // These three keys go through companyKey, so each company database keeps its own value.
    m_inputInsert = s.value(companyKey("/inputinsert"), QStringLiteral("123")).toString();
    m_outputInsert = s.value(companyKey("/outputinsert"), QStringLiteral("123")).toString();
    m_noBarcode0 = s.value(companyKey("/faracod"), false).toBool();
    // A snapshot of the stored choice; saveTab compares against it to tell whether the box was
    // unticked since the last save.
    m_savedPasswordBefore = g_savePassword;

    auto *options = new QGroupBox(tr("Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    m_savePassword = new QCheckBox(tr("Save password"), options);
    m_savePassword->setChecked(g_savePassword);
    // The password goes to the desktop keyring, never to the settings file.
    m_savePassword->setToolTip(tr("Save password in the system keyring"));
    m_textEditReadOnly = new QCheckBox(tr("Text edit read only"), options);
    m_textEditReadOnly->setChecked(m_textEditReadOnly0);
    m_textEditReadOnly->setToolTip(tr("Text editor read only"));
    m_hideToolButtons = new QCheckBox(tr("Hide tool buttons"), options);
    m_hideToolButtons->setChecked(g_toolButtonHide);
    m_hideToolButtons->setToolTip(tr("Dialogs without tool buttons"));
    m_noBarcode = new QCheckBox(tr("Fara cod bara"), options);
    m_noBarcode->setChecked(m_noBarcode0);
    m_noBarcode->setToolTip(tr("Cod bara asignat automat"));
    for (QCheckBox *box : {m_savePassword, m_textEditReadOnly, m_hideToolButtons, m_noBarcode})
        optionsLayout->addWidget(box);
    optionsLayout->addStretch(1);

    auto *values = new QGroupBox(tr("Values"), this);
    auto *valuesLayout = new QVBoxLayout(values);
    auto *grid = new QGridLayout;
    m_inputOrder = new QQuorlixLineEdit(m_inputInsert, values);
    m_inputOrder->setToolTip(tr("Intrari sorrend"));
    m_outputOrder = new QQuorlixLineEdit(m_outputInsert, values);
    m_outputOrder->setToolTip(tr("Iesiri sorrend"));
    m_fontPlus = new QSpinBox(values);
    m_fontPlus->setRange(0, 10);
    m_fontPlus->setValue(g_editFontPlus);
    m_fontPlus->setToolTip(tr("Edit fonts bigger than"));
    m_fontPlus->setFont(QuorlixWidgets::fieldFont(m_fontPlus->font()));
    auto *inputLabel = new QLabel(tr("Intrari"), values);
    auto *outputLabel = new QLabel(tr("Iesiri"), values);
    auto *fontLabel = new QLabel(tr("Edit font plus"), values);
    fontLabel->setWordWrap(true);
    inputLabel->setBuddy(m_inputOrder);
    outputLabel->setBuddy(m_outputOrder);
    fontLabel->setBuddy(m_fontPlus);
    grid->addWidget(inputLabel, 0, 0);
    grid->addWidget(m_inputOrder, 0, 1);
    grid->addWidget(outputLabel, 1, 0);
    grid->addWidget(m_outputOrder, 1, 1);
    grid->addWidget(fontLabel, 2, 0);
    grid->addWidget(m_fontPlus, 2, 1);
    valuesLayout->addLayout(grid);
    valuesLayout->addStretch(1);

    auto *language = new QGroupBox(tr("Limbajul aplicatiei"), this);
    auto *languageGrid = new QGridLayout(language);
    const QString names[3] = {tr("Romana"), tr("Magyar"), tr("English")};
    const char *const flags[3] = {":images/romana.png", ":images/magyar.png", ":images/english.png"};
    for (int i = 0; i < 3; ++i) {
        m_languages[i] = new QRadioButton(names[i], language);
        // A stored locale that matches none of the three codes leaves every button unticked, and
        // saveTab then keeps g_locale as it was.
        m_languages[i]->setChecked(g_locale == QLatin1String(languageCodes[i]));
        auto *flag = new QLabel(language);
        flag->setPixmap(QPixmap(QLatin1String(flags[i])));
        languageGrid->addWidget(m_languages[i], i, 0);
        languageGrid->addWidget(flag, i, 1);
    }
    auto *note = new QLabel(tr("Pentru schimbarea limbajului<br>trebuie sa reporniti aplicatia"), language);
    note->setTextFormat(Qt::RichText);
    // Row 3 stays empty as a gap below the three language rows, and the note spans both columns.
    languageGrid->addWidget(note, 4, 0, 1, 2);

    auto *pageGrid = new QGridLayout;
    pageGrid->addWidget(options, 0, 0);
    pageGrid->addWidget(values, 1, 0);
    pageGrid->addWidget(language, 0, 1, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pageGrid);
    QPushButton *defaults = addDefaultButton(layout);
    connect(defaults, &QPushButton::clicked, this, &QConfigAppTab::backToDefault);
}

bool QConfigAppTab::saveTab()
{
    // The widgets are copied into the globals before writing, so the running program uses the new
    // values straight away.
    g_savePassword = m_savePassword->isChecked();
    m_textEditReadOnly0 = m_textEditReadOnly->isChecked();
    g_toolButtonHide = m_hideToolButtons->isChecked();
    m_noBarcode0 = m_noBarcode->isChecked();
    m_inputInsert = m_inputOrder->text();
    m_outputInsert = m_outputOrder->text();
    g_editFontPlus = m_fontPlus->value();

    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    s.setValue(QStringLiteral("savepassword"), g_savePassword);
    s.setValue(QStringLiteral("texteditreadonly"), m_textEditReadOnly0);
    s.setValue(QStringLiteral("toolbuttonhide"), g_toolButtonHide);
    s.setValue(companyKey("/faracod"), m_noBarcode0);
    s.setValue(companyKey("/inputinsert"), m_inputInsert);
    s.setValue(companyKey("/outputinsert"), m_outputInsert);
    s.setValue(QStringLiteral("editfontplus"), g_editFontPlus);
    // When no button is ticked, g_locale keeps its old value and that value is written back
    // unchanged.
    for (int i = 0; i < 3; ++i)
        if (m_languages[i]->isChecked())
            g_locale = QLatin1String(languageCodes[i]);
    s.setValue(QStringLiteral("quorlixlocal"), g_locale);
    QuorlixSettingsCheck::sync(s, this);

    // Unticked: the password kept for this login goes from the keyring too.
    bool ok = true;
    // Removes the password only on a change from ticked to unticked, and only when a user name is
    // known; the key is built from user, host and port, so it names this login's entry.
    if (m_savedPasswordBefore && !g_savePassword && !g_userName.isEmpty()) {
        QString error;
        if (!QuorlixKeyring::removePassword(QuorlixKeyring::accountKey(g_userName, g_host, g_port), &error)) {
            QuorlixMessage::warning(this, tr("Eroare"), tr("Parola salvata nu a putut fi stearsa: %1").arg(error));
            // The settings above are already written, so false only tells the dialog that the
            // keyring removal failed.
            ok = false;
        }
    }
    // Updated even after a failed removal, so a later save does not retry unless the box is ticked
    // and unticked again.
    m_savedPasswordBefore = g_savePassword;
    return ok;
}

void QConfigAppTab::backToDefault()
{
    // Only the widgets change here; nothing is stored until saveTab, and the language buttons are
    // left as they are.
    m_savePassword->setChecked(false);
    m_textEditReadOnly->setChecked(true);
    m_hideToolButtons->setChecked(false);
    m_noBarcode->setChecked(false);
    m_inputOrder->setText(QStringLiteral("123"));
    m_outputOrder->setText(QStringLiteral("123"));
    m_fontPlus->setValue(5);
}
