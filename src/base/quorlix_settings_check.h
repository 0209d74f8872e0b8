// A write of the settings store that does not reach its file (read-only file
// or folder, full disk) would come back unchanged at the next start without a
// word. The writers that matter sync through here: the first failure of a
// run is told, naming the file; later ones are not repeated.
#pragma once

class QSettings;
class QWidget;

namespace QuorlixSettingsCheck {

// Writes `settings` to its file now; false when it could not (told once per run).
bool sync(QSettings &settings, QWidget *parent = nullptr);

// Forgets that a failure was told (tests).
void resetTold();

} // namespace QuorlixSettingsCheck
