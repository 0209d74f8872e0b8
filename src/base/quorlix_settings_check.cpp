/*
 * Syncs a settings store at once and, when the write fails, warns a single time per run through
 * QuorlixMessage, so tests can record the box; s_told is the shared flag, and resetTold() clears
 * it.
 */
#include "quorlix_settings_check.h"

#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace {
bool s_told = false;
}

namespace QuorlixSettingsCheck {

bool sync(QSettings &settings, QWidget *parent)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // Later failures return false without a box; callers still see every failure in the result.
    if (!s_told) {
        s_told = true;
        QuorlixMessage::warning(
            parent, QCoreApplication::translate("QuorlixSettingsCheck", "Setari"),
            QCoreApplication::translate("QuorlixSettingsCheck",
                                        "Setarile nu au putut fi scrise in fisierul %1 (fisier sau dosar protejat la "
                                        "scriere, ori disc plin).\nCe ati schimbat in setari in aceasta sesiune nu "
                                        "va fi regasit la pornirea urmatoare. Verificati drepturile asupra "
                                        "fisierului.")
                .arg(QDir::toNativeSeparators(settings.fileName())));
    }
    return false;
}

void resetTold() { s_told = false; }

} // namespace QuorlixSettingsCheck
