// The import of other programs' journal files, shared by both journal windows:
// the dialog of folder and options, the loading of the chosen DBF files into
// their d_/s_ tables and the accounting processing of the option's code.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace QuorlixJournalImport {

enum Option { FromArchive, FromCurrent, FromTarvom, FromTarvis };

// The settings key's file name as a bare name ("" when it names a folder).
QString bareFileName(const QString &stored);
// The file of that name in `folder`: the exact name, else the one name that
// matches without regard to case; empty when there is none.
QString findFile(const QString &folder, const QString &bareName);

// The processing code of an option and its condition for the working date:
// "1=1" (replace an earlier import) or "1=0" (add), after the month for the
// Tarvel options ("03 AND 1=1").
QString processingCode(Option option);
QString condition(Option option, const QString &workingDate, bool deleteFirst);
// The settings keys of the option's files, in load order.
QStringList fileKeys(Option option);

// Loads the option's files (when importDbf) and runs its processing. A file
// that cannot be found or loaded stops the import before the processing.
// True when the processing ran and succeeded.
bool import(QWidget *parent, Option option, const QString &folder, bool importDbf, bool deleteFirst,
            const QString &workingDate);

// The dialog, then import() when it is accepted.
void run(QWidget *editor, const QString &workingDate);

} // namespace QuorlixJournalImport
