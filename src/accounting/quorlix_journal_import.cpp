#include "quorlix_journal_import.h"

#include "qdbfeditor.h"
#include "qprelucrari.h"
#include "qquorlixdialog.h"
#include "qchooserlineedits.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace QuorlixJournalImport {

namespace {

struct FileKey {
    const char *key;
    const char *defaultName;
};

QList<FileKey> files(Option option)
{
    switch (option) {
    case FromArchive:
        return {{"jurnaleimport/dbfaarticol", "arhartic.dbf"}, {"jurnaleimport/dbfainreg", "arhinreg.dbf"}};
    case FromCurrent:
        return {{"jurnaleimport/dbfarticol", "carticol.dbf"}, {"jurnaleimport/dbfinreg", "cinreg.dbf"}};
    case FromTarvom:
        return {{"jurnaleimport/dbfexpmarfa", "EXPMARFA.DBF"}};
    case FromTarvis:
        return {{"jurnaleimport/dbfexpsalar", "EXPSALAR.DBF"}};
    }
    return {};
}

} // namespace

QString bareFileName(const QString &stored)
{
    const QString name = stored.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString findFile(const QString &folder, const QString &bareName)
{
    const QString name = bareFileName(bareName);
    if (name.isEmpty())
        return QString();
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    QString found;
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return QString(); // two files differ only in case: neither is taken
        found = dir.filePath(entry);
    }
    return found;
}

QString processingCode(Option option)
{
    static const char *codes[] = {"40.03", "40.04", "40.05", "40.06"};
    return QString::fromLatin1(codes[option]);
}

QString condition(Option option, const QString &workingDate, bool deleteFirst)
{
    const QString deleting = deleteFirst ? QStringLiteral("1=1") : QStringLiteral("1=0");
    // The Tarvel sections compare the month with "\S" and delete an earlier
    // import only where the flag after it holds.
    if (option == FromArchive || option == FromCurrent)
        return workingDate.mid(5, 2) + QStringLiteral(" AND ") + deleting;
    return deleting;
}

QStringList fileKeys(Option option)
{
    QStringList out;
    for (const FileKey &f : files(option))
        out << QString::fromLatin1(f.key);
    return out;
}

bool import(QWidget *parent, Option option, const QString &folder, bool importDbf, bool deleteFirst,
            const QString &workingDate)
{
    QSettings settings;
    if (importDbf) {
        for (const FileKey &f : files(option)) {
            const QString stored =
                settings.value(QString::fromLatin1(f.key), QString::fromLatin1(f.defaultName)).toString();
            const QString path = findFile(folder, stored);
            if (path.isEmpty()) {
                QuorlixMessage::critical(parent, QCoreApplication::translate("QJurnaleEditor", "Eroare"),
                                         QCoreApplication::translate("QJurnaleEditor",
                                                                     "Fisierul %1 nu exista in %2, importul se opreste")
                                             .arg(stored, folder));
                return false;
            }
            // A file that did not load whole stops the import: the processing
            // would post whatever an earlier load left in the tables.
            if (!QDbfEditor::loadTables(path, parent))
                return false;
        }
    }
    QPrelucrari engine;
    return !engine.runProcessing(1, processingCode(option), condition(option, workingDate, deleteFirst));
}

void run(QWidget *editor, const QString &workingDate)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("QuorlixJournalImport", text); };
    QSettings settings;
    auto *dialog = new QQuorlixDialog(tr("Import din alte aplicatii"), editor);
    dialog->resize(settings.value(QStringLiteral("jurnaleimport/sized"), QSize(400, 345)).toSize());

    auto *label = new QLabel(tr("Calea catre Tarvel"), dialog);
    auto *path = new QSavePathLineEdit(tr("Calea catre Tarvel"),
                                       settings.value(QStringLiteral("jurnaleimport/loadpath"), QString()).toString(),
                                       dialog);
    path->setReadOnly(true);
    path->setToolTip(tr("Calea catre Tarvel"));
    QFont font = path->font();
    font.setPointSize(qMax(1, font.pointSize() - g_editFontPlus));
    path->setFont(font);
    label->setBuddy(path);

    auto *box = new QGroupBox(dialog);
    auto *archive = new QRadioButton(tr("From archive"), box);
    auto *current = new QRadioButton(tr("From current month"), box);
    auto *tarvom = new QRadioButton(tr("From Tarvom"), box);
    auto *tarvis = new QRadioButton(tr("From Tarvis"), box);
    auto *importDbf = new QCheckBox(tr("Import dbf files"), box);
    auto *deleteFirst = new QCheckBox(tr("Delete prev. gener."), box);
    archive->setChecked(settings.value(QStringLiteral("jurnaleimport/fromarhiva"), true).toBool());
    current->setChecked(settings.value(QStringLiteral("jurnaleimport/fromcurrent"), false).toBool());
    tarvom->setChecked(settings.value(QStringLiteral("jurnaleimport/frommarfa"), false).toBool());
    tarvis->setChecked(settings.value(QStringLiteral("jurnaleimport/fromsalar"), false).toBool());
    importDbf->setChecked(settings.value(QStringLiteral("jurnaleimport/importdbf"), true).toBool());
    deleteFirst->setChecked(settings.value(QStringLiteral("jurnaleimport/deletefirst"), true).toBool());
    auto *boxLayout = new QVBoxLayout(box);
    for (QWidget *w : {static_cast<QWidget *>(archive), static_cast<QWidget *>(current),
                       static_cast<QWidget *>(tarvom), static_cast<QWidget *>(tarvis),
                       static_cast<QWidget *>(importDbf), static_cast<QWidget *>(deleteFirst)})
        boxLayout->addWidget(w);
    boxLayout->addStretch();

    auto *go = new QPushButton(QIcon(g_iconIntrari), QString(), dialog);
    go->setIconSize(g_pushButtonIconSize);
    QObject::connect(go, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(box);
    bottom->addStretch();
    bottom->addWidget(go);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(label);
    layout->addWidget(path);
    layout->addStretch();
    layout->addLayout(bottom);

    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        Option option = FromArchive;
        if (current->isChecked())
            option = FromCurrent;
        else if (tarvom->isChecked())
            option = FromTarvom;
        else if (tarvis->isChecked())
            option = FromTarvis;
        const bool anyChosen = archive->isChecked() || current->isChecked() || tarvom->isChecked()
                               || tarvis->isChecked();
        if (anyChosen) {
            QDialog wait(editor, Qt::Dialog | Qt::FramelessWindowHint);
            auto *picture = new QToolButton(&wait);
            picture->setIcon(QIcon(QStringLiteral(":images/wait.svg")));
            picture->setIconSize(QSize(128, 128));
            if (importDbf->isChecked()) {
                wait.show();
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                if (g_statusBar)
                    g_statusBar->showMessage(tr("Importing dbf files"));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            import(editor, option, path->text(), importDbf->isChecked(), deleteFirst->isChecked(), workingDate);
            if (g_statusBar)
                g_statusBar->clearMessage();
        }
    }
    settings.setValue(QStringLiteral("jurnaleimport/sized"), dialog->size());
    settings.setValue(QStringLiteral("jurnaleimport/loadpath"), path->text());
    settings.setValue(QStringLiteral("jurnaleimport/fromarhiva"), archive->isChecked());
    settings.setValue(QStringLiteral("jurnaleimport/fromcurrent"), current->isChecked());
    settings.setValue(QStringLiteral("jurnaleimport/frommarfa"), tarvom->isChecked());
    settings.setValue(QStringLiteral("jurnaleimport/fromsalar"), tarvis->isChecked());
    settings.setValue(QStringLiteral("jurnaleimport/importdbf"), importDbf->isChecked());
    settings.setValue(QStringLiteral("jurnaleimport/deletefirst"), deleteFirst->isChecked());
    delete dialog;
}

} // namespace QuorlixJournalImport
