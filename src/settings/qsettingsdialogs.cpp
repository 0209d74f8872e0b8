// The two settings dialogs: which pages each holds, and the application
// dialog's layout files.
#include "qbankaccounttab.h"
#include "qconfigapptab.h"
#include "qconfigtab.h"
#include "qiconsizetab.h"
#include "qsettingstabdialog.h"
#include "quorlix_globals.h"
#include "quorlix_settings_check.h"
#include "quorlix_layout_file.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QFile>
#include <QSettings>
#include <QTextStream>

namespace {

// Describes the company-details dialog: catalogue pages listed in qtquorlix_config_dialogs, each
// built as a QConfigTab, plus one fixed bank-accounts page, with size and current tab kept under
// quorlixconfig keys.
QSettingsTabDialog::Spec configSpec()
{
    QSettingsTabDialog::Spec spec;
    spec.title = QSettingsTabDialog::tr("Editare detalii firma");
    spec.icon = g_iconDetaliid;
    spec.sizeKey = QStringLiteral("quorlixconfig/Size");
    spec.pageKey = QStringLiteral("quorlixconfig/currenttab");
    spec.dialogsTable = QStringLiteral("qtquorlix_config_dialogs");
    spec.catalogueTab = [](const QString &id) { return new QConfigTab(id, nullptr); };
    // QT_TRANSLATE_NOOP only marks the title for translation in the QSettingsTabDialog context; it
    // is translated later.
    spec.fixedPages = {{QT_TRANSLATE_NOOP("QSettingsTabDialog", "Conturi bancare"), QStringLiteral("card.svg"),
                        [] { return new QBankAccountTab(QString(), nullptr); }}};
    return spec;
}

// Describes the application dialog; hooks is captured by value, so the icon and colour pages built
// later by their factories still receive it.
QSettingsTabDialog::Spec detaliiSpec(const QuorlixSettingsHooks &hooks)
{
    QSettingsTabDialog::Spec spec;
    spec.title = QSettingsTabDialog::tr("Editare detalii aplicatie");
    spec.icon = g_iconConfig;
    spec.sizeKey = QStringLiteral("quorlixdetalii/Size");
    spec.pageKey = QStringLiteral("quorlixdetalii/currenttab");
    spec.dialogsTable = QStringLiteral("qtquorlix_detalii_dialogs");
    spec.catalogueTab = [](const QString &id) { return new QDetaliiTab(id, nullptr); };
    spec.fixedPages = {
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Configurare aplicatie"), QStringLiteral("config.svg"),
         [] { return new QConfigAppTab(QString(), nullptr); }},
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Dimensiunea icoanelor"), QStringLiteral("tux.svg"),
         [hooks] { return new QIconSizeTab(QString(), nullptr, hooks); }},
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Culoarea tipurilor de campuri"), QStringLiteral("colors1.svg"),
         [hooks] { return new QCustomFieldColorsTab(nullptr, hooks); }},
    };
    // Only the application dialog asks for the layout buttons.
    spec.layoutButtons = true;
    return spec;
}

} // namespace

QConfigTabDialog::QConfigTabDialog(QWidget *parent)
    : QSettingsTabDialog(configSpec(), parent)
{
}

// The hooks are also kept here so loadConfiguration can call them.
QDetaliiTabDialog::QDetaliiTabDialog(const QuorlixSettingsHooks &hooks, QWidget *parent)
    : QSettingsTabDialog(detaliiSpec(hooks), parent), m_hooks(hooks)
{
}

void QDetaliiTabDialog::saveConfiguration()
{
    // An empty name means the user cancelled.
    QString name = QuorlixUi::getSaveFileName(this, tr("Save layout"), QStringLiteral("./"), QStringLiteral("*.qly"));
    if (name.isEmpty())
        return;
    // The extension is added when missing, e.g. "office" becomes "office.qly".
    if (!name.endsWith(QLatin1String(".qly")))
        name += QLatin1String(".qly");
    QFile file(name);
    // Truncate makes an existing file be overwritten rather than appended to.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QuorlixMessage::warning(this, tr("Eroare"), tr("Failed to open %1\n%2").arg(name, file.errorString()));
        return;
    }
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    QTextStream out(&file);
    out << QuorlixLayoutFile::write(s);
    out.flush();
    file.close();
}

void QDetaliiTabDialog::loadConfiguration()
{
    const QString name = QuorlixUi::getOpenFileName(this, tr("Load layout"), QStringLiteral("./"), QStringLiteral("*.qly"));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QuorlixMessage::warning(this, tr("Eroare"), tr("Failed to open %1\n%2").arg(name, file.errorString()));
        return;
    }
    QTextStream in(&file);
    // The whole file is parsed before anything is applied, so a bad line returns below with the
    // settings untouched.
    const QuorlixLayoutFile::Result result = QuorlixLayoutFile::read(in.readAll());
    file.close();
    if (!result.ok) {
        QuorlixMessage::warning(this, tr("Eroare"),
                                tr("Fisierul %1 nu a fost incarcat: linia %2 nu este valida (%3).\n"
                                   "Nicio setare nu a fost schimbata.")
                                    .arg(name)
                                    .arg(result.line)
                                    .arg(result.reason));
        return;
    }
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    QuorlixLayoutFile::apply(s, result);
    // Applied values are synced at once, before the hooks read settings again.
    QuorlixSettingsCheck::sync(s, this);
    // leftOut counts lines read but not applied.
    if (result.leftOut > 0)
        QuorlixMessage::information(this, tr("Load layout"),
                                    tr("%1 linii care nu privesc dimensiunile si pozitiile ferestrelor au fost "
                                       "ignorate.")
                                        .arg(result.leftOut));
    // Each hook is optional; apparenceConfig receives the stored tool icon width, 48 when none is
    // stored.
    if (m_hooks.apparenceConfig)
        m_hooks.apparenceConfig(s.value(QStringLiteral("tooliconsize"), QSize(48, 48)).toSize().width());
    if (m_hooks.readSettings)
        m_hooks.readSettings();
}
