/*
 * Imports journal files of other programs into the accounting. run() shows a dialog that picks the
 * folder and an Option. import() then loads that Option's DBF files into tables, or locks tables
 * loaded earlier, and verifies their number fields. checkTables() refuses bad dates, unknown
 * accounts and unbalanced documents in plain words, and only after that does the processing start
 * under processingCode() with condition(). Archive and Current read a lines file and an entries
 * file joined on NRINREG, while Tarvom and Tarvis read one file of operations. Settings keys hold
 * each file name and the dialog's last choices.
 */
#include "quorlix_journal_import.h"

#include "dbf_format.h"
#include "dbf_loader.h"
#include "qdbfeditor.h"
#include "quorlix_db.h"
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
#include <QDate>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <list>

namespace QuorlixJournalImport {

namespace {

// One file of an Option: the settings key that may hold its name, the name used when the key is
// unset, and the columns that are checked as numbers and read by the processing.
struct FileKey {
    const char *key;
    const char *defaultName;
    const char *fieldsRead; // by the processing and its checks, blank-separated
};

// Lists the Option's files in load order. For Archive and Current the lines file comes first and
// the entries file second, the order checkTables() relies on when it takes files.value(0) as the
// lines. An Option outside the switch gets an empty list, so nothing is loaded or checked.
QList<FileKey> files(Option option)
{
    const char *lines = "NRINREG CONTD CONTC SUMA";
    const char *entries = "NRINREG DATA NRDOC EXPLIC";
    const char *operations = "DATA NRDOC EXPLIC CONT DC SUMA";
    switch (option) {
    case FromArchive:
        return {{"jurnaleimport/dbfaarticol", "arhartic.dbf", lines}, {"jurnaleimport/dbfainreg", "arhinreg.dbf", entries}};
    case FromCurrent:
        return {{"jurnaleimport/dbfarticol", "carticol.dbf", lines}, {"jurnaleimport/dbfinreg", "cinreg.dbf", entries}};
    case FromTarvom:
        return {{"jurnaleimport/dbfexpmarfa", "EXPMARFA.DBF", operations}};
    case FromTarvis:
        return {{"jurnaleimport/dbfexpsalar", "EXPSALAR.DBF", operations}};
    }
    return {};
}

QString tr(const char *text) { return QCoreApplication::translate("QuorlixJournalImport", text); }

// Turns a stored ISO date into dd.MM.yyyy for a message. A text that does not parse as an ISO date
// is shown trimmed as it is, so a bad date still appears in the refusal.
QString shownDate(const QString &stored)
{
    const QDate d = QDate::fromString(stored.trimmed(), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : stored.trimmed();
}

// The first row of `sql`, or false when there is none or the query cannot run
// (a file of another layout: the processing then says what it misses).
bool firstRow(const QString &sql, const QVariantList &values, QSqlRecord *row)
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, sql, values) || !q.next())
        return false;
    *row = q.record();
    return true;
}

// What the processing would refuse with a bare server text (a constraint
// failed), found first and said in plain words: the file, the record, the
// document and the account or date. Empty when nothing is wrong.
QString checkTables(Option option, const QStringList &files, const QString &workingDate)
{
    // The SQL test of a valid date in column %1: trimmed text of shape yyyy-mm-dd that STR_TO_DATE
    // accepts and that is later than 1900-01-01. A NULL becomes '' and fails the shape.
    const QString validDate = QStringLiteral(
        "(TRIM(IFNULL(%1,'')) REGEXP '^[0-9]{4}-[0-9]{2}-[0-9]{2}$' AND STR_TO_DATE(%1, '%Y-%m-%d') IS NOT NULL "
        "AND %1>'1900-01-01')");
    // True when no chart account has the trimmed value with valid_account=0, so both an absent
    // account and one with another valid_account value are refused. The collation lets the DBF
    // text compare with the chart's column.
    const QString unknownAccount = QStringLiteral(
        "NOT EXISTS (SELECT 1 FROM quorlix_plan_cont p WHERE p.value_account=TRIM(%1) COLLATE utf8mb4_unicode_ci "
        "AND p.valid_account=0)");
    const QString accountText = tr("Fisierul %1, inregistrarea %2 (documentul %3 din %4): contul \"%5\" nu exista "
                                   "in planul de conturi sau nu primeste inregistrari.\nNu s-a importat nimic.");
    QSqlRecord r;
    // Tarvom and Tarvis: one operations file, checked for dates, accounts, the DC mark and
    // balance, in that order. The first failing check is the one reported, and ORDER BY the id key
    // with LIMIT 1 names the lowest record that fails it.
    if (option == FromTarvom || option == FromTarvis) {
        const QString file = files.value(0);
        const QString t = QuorlixDb::quoteIdentifier(DbfFormat::dataTableName(file));
        const QString key = QuorlixDb::quoteIdentifier(QStringLiteral("id_") + DbfFormat::dataTableName(file));
        // An empty quoted name ends these checks with no refusal.
        if (t.isEmpty() || key.isEmpty())
            return QString();
        if (firstRow(QStringLiteral("SELECT %1, TRIM(NRDOC), DATA FROM %2 WHERE NOT %3 ORDER BY %1 LIMIT 1")
                         .arg(key, t, validDate.arg(QStringLiteral("DATA"))),
                     {}, &r))
            return tr("Fisierul %1, inregistrarea %2 (documentul %3): data \"%4\" lipseste sau nu este o data "
                      "valida.\nNu s-a importat nimic.")
                .arg(file, r.value(0).toString(), r.value(1).toString(), r.value(2).toString().trimmed());
        if (firstRow(QStringLiteral("SELECT %1, TRIM(NRDOC), DATA, TRIM(CONT) FROM %2 WHERE %3 ORDER BY %1 LIMIT 1")
                         .arg(key, t, unknownAccount.arg(QStringLiteral("CONT"))),
                     {}, &r))
            return accountText.arg(file, r.value(0).toString(), r.value(1).toString(), shownDate(r.value(2).toString()),
                                   r.value(3).toString());
        // Any DC that is not D or C after trimming and upper-casing is refused, including an empty
        // or NULL one.
        if (firstRow(QStringLiteral("SELECT %1, TRIM(NRDOC), DATA, TRIM(DC) FROM %2 WHERE UPPER(TRIM(IFNULL(DC,''))) "
                                    "NOT IN ('D','C') ORDER BY %1 LIMIT 1")
                         .arg(key, t),
                     {}, &r))
            return tr("Fisierul %1, inregistrarea %2 (documentul %3 din %4): coloana DC are \"%5\" in loc de D "
                      "(debit) sau C (credit).\nNu s-a importat nimic.")
                .arg(file, r.value(0).toString(), r.value(1).toString(), shownDate(r.value(2).toString()),
                     r.value(3).toString());
        // A document is the group of rows with the same trimmed DATA and NRDOC. D rows add SUMA
        // and C rows subtract it, so debits of 100 and credits of 90 leave 10 and the document is
        // refused with difference 10. Documents are ordered by the lowest record id in each group.
        if (firstRow(QStringLiteral("SELECT TRIM(NRDOC), DATA, SUM(IF(UPPER(TRIM(DC))='D', SUMA, -SUMA)) FROM %1 "
                                    "GROUP BY TRIM(DATA), TRIM(NRDOC) HAVING SUM(IF(UPPER(TRIM(DC))='D', SUMA, -SUMA))<>0 "
                                    "ORDER BY MIN(%2) LIMIT 1")
                         .arg(t, key),
                     {}, &r))
            return tr("Fisierul %1: documentul %2 din %3 nu are debitele egale cu creditele (diferenta %4).\n"
                      "Nu s-a importat nimic.")
                .arg(file, r.value(0).toString(), shownDate(r.value(1).toString()), r.value(2).toString());
        return QString();
    }
    // Tarvel: the lines (first file) of the entries (second file) of the working month.
    const QString lines = files.value(0), entries = files.value(1);
    // Archive and Current: a is the lines table and i the entries table, joined below on NRINREG.
    // Each has its own id column, used as the record number in the message.
    const QString a = QuorlixDb::quoteIdentifier(DbfFormat::dataTableName(lines));
    const QString i = QuorlixDb::quoteIdentifier(DbfFormat::dataTableName(entries));
    const QString aKey = QuorlixDb::quoteIdentifier(QStringLiteral("id_") + DbfFormat::dataTableName(lines));
    const QString iKey = QuorlixDb::quoteIdentifier(QStringLiteral("id_") + DbfFormat::dataTableName(entries));
    if (a.isEmpty() || i.isEmpty() || aKey.isEmpty() || iKey.isEmpty())
        return QString();
    // An entry with lines but no valid date would belong to no month and never be imported.
    if (firstRow(QStringLiteral("SELECT i.%1, TRIM(i.NRDOC), i.DATA FROM %2 i WHERE NOT %3 AND EXISTS (SELECT 1 FROM "
                                "%4 a WHERE a.NRINREG=i.NRINREG AND a.SUMA<>0) ORDER BY i.%1 LIMIT 1")
                     .arg(iKey, i, validDate.arg(QStringLiteral("i.DATA")), a),
                 {}, &r))
        return tr("Fisierul %1, inregistrarea %2 (documentul %3): data \"%4\" lipseste sau nu este o data valida.\n"
                  "Nu s-a importat nimic.")
            .arg(entries, r.value(0).toString(), r.value(1).toString(), r.value(2).toString().trimmed());
    // The account check looks only at the working month: the month and year of the ISO workingDate
    // bind to the two placeholders, and lines with SUMA 0 are skipped.
    const QDate date = QDate::fromString(workingDate, Qt::ISODate);
    // Each line has a debit account CONTD and a credit account CONTC. Both are checked, debit
    // first, and the first unknown account found ends the checks.
    for (const char *column : {"CONTD", "CONTC"}) {
        const QString c = QStringLiteral("a.") + QLatin1String(column);
        if (firstRow(QStringLiteral("SELECT a.%1, TRIM(i.NRDOC), i.DATA, TRIM(%2) FROM %3 a, %4 i WHERE "
                                    "a.NRINREG=i.NRINREG AND a.SUMA<>0 AND MONTH(i.DATA)=? AND YEAR(i.DATA)=? AND %5 "
                                    "ORDER BY a.%1 LIMIT 1")
                         .arg(aKey, c, a, i, unknownAccount.arg(c)),
                     {date.month(), date.year()}, &r))
            return accountText.arg(lines, r.value(0).toString(), r.value(1).toString(), shownDate(r.value(2).toString()),
                                   r.value(3).toString());
    }
    // Empty means nothing was found, and import() goes on to the processing.
    return QString();
}

} // namespace

// Keeps the trimmed name only when it is a bare file name. Empty text, any slash or backslash, and
// the names . and .. give an empty result, so a settings value cannot reach outside the chosen
// folder.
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
    // An empty folder is looked up at the file-system root.
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // No exact match, so every file in the folder is compared without regard to case. For a stored
    // arhartic.dbf, a single ARHARTIC.DBF is taken, but ARHARTIC.DBF next to Arhartic.dbf yields
    // empty.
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
    // The Option's value indexes this array, so its order must follow the enum: FromArchive gives
    // 40.03 and FromTarvis gives 40.06. A new Option needs its code added here.
    static const char *codes[] = {"40.03", "40.04", "40.05", "40.06"};
    return QString::fromLatin1(codes[option]);
}

QString condition(Option option, const QString &workingDate, bool deleteFirst)
{
    // For Archive and Current the month is characters 5 and 6 of the yyyy-MM-dd workingDate,
    // placed before the flag; Tarvom and Tarvis get the flag alone.
    const QString deleting = deleteFirst ? QStringLiteral("1=1") : QStringLiteral("1=0");
    // The Tarvel sections compare the month with "\S" and delete an earlier
    // import only where the flag after it holds.
    if (option == FromArchive || option == FromCurrent)
        return workingDate.mid(5, 2) + QStringLiteral(" AND ") + deleting;
    return deleting;
}

// The keys only, in the order files() gives them.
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
    // holds is a std::list so that each lock returned by emplace_back stays at its address while
    // later files add theirs. The list lives until import returns.
    QSettings settings;
    // The loaded tables stay this session's until the processing has read them.
    std::list<DbfTableLock> holds;
    // With importDbf set, each file is found in folder and loaded whole into its tables, with only
    // the fieldsRead columns passed for checking. A missing or failing file returns false before
    // any table is verified or processed.
    if (importDbf) {
        for (const FileKey &f : files(option)) {
            const QString stored =
                settings.value(QString::fromLatin1(f.key), QString::fromLatin1(f.defaultName)).toString();
            const QString path = findFile(folder, stored);
            // findFile gives empty both for an absent file and for a name that is not bare or
            // matches two files by case.
            if (path.isEmpty()) {
                QuorlixMessage::critical(parent, QCoreApplication::translate("QJurnaleEditor", "Eroare"),
                                         QCoreApplication::translate("QJurnaleEditor",
                                                                     "Fisierul %1 nu exista in %2, importul se opreste")
                                             .arg(stored, folder));
                return false;
            }
            // A file that did not load whole stops the import: the processing
            // would post whatever an earlier load left in the tables.
            if (!QDbfEditor::loadTables(path, parent, nullptr, &holds.emplace_back(),
                                        QString::fromLatin1(f.fieldsRead).split(QLatin1Char(' '))))
                return false;
        }
    }
    QStringList names;
    // A second pass over the same keys and defaults as the load, whether or not the files were
    // loaded, so the table names here match what was loaded. names collects the stored names for
    // checkTables in load order.
    for (const FileKey &f : files(option)) {
        const QString name = settings.value(QString::fromLatin1(f.key), QString::fromLatin1(f.defaultName)).toString();
        names << name;
        const QString table = DbfFormat::dataTableName(name);
        QString error;
        // Tables of an earlier load: no one may load them anew until the processing has read them.
        if (!importDbf && !holds.emplace_back().acquire(QuorlixDb::company(), table, &error)) {
            QuorlixMessage::critical(parent, QCoreApplication::translate("QJurnaleEditor", "Eroare"), error);
            return false;
        }
        // The DBF editor's tables hold 0 for a number field that is no number
        // (an overflow of stars): posted from them, such an amount would be 0.
        if (!DbfLoader::numbersChecked(QuorlixDb::company(), table,
                                       QString::fromLatin1(f.fieldsRead).split(QLatin1Char(' ')))) {
            // The refusal asks for a new import with the Import dbf files box checked, the only
            // path that reads the file again and checks each amount.
            QuorlixMessage::critical(
                parent, QCoreApplication::translate("QJurnaleEditor", "Eroare"),
                QCoreApplication::translate("QuorlixJournalImport",
                                            "Tabelul %1 nu a fost incarcat din %2 de un import: lipseste sau l-a "
                                            "incarcat editorul DBF, care nu verifica sumele (o suma ilizibila, de "
                                            "pilda cu stelute, are 0 in tabelul lui).\nNu s-a importat nimic. Importati "
                                            "cu \"%3\" bifat: fisierul se citeste din nou si fiecare suma se verifica.")
                    .arg(table, name, tr("Import dbf files")));
            return false;
        }
    }
    // The checks run only after every table is held and verified, so a refusal comes before the
    // processing starts.
    const QString refused = checkTables(option, names, workingDate);
    if (!refused.isEmpty()) {
        QuorlixMessage::critical(parent, QCoreApplication::translate("QJurnaleEditor", "Eroare"), refused);
        return false;
    }
    QPrelucrari engine;
    // runProcessing's result is negated: a false from it is taken as success, and import() then
    // returns true.
    return !engine.runProcessing(1, processingCode(option), condition(option, workingDate, deleteFirst));
}

void run(QWidget *editor, const QString &workingDate)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("QuorlixJournalImport", text); };
    QSettings settings;
    // The dialog has editor as its parent, but it is deleted at the end of run(), after its size
    // and choices have been written back to the settings.
    auto *dialog = new QQuorlixDialog(tr("Import din alte aplicatii"), editor);
    // The last stored size is reused, 400 by 345 the first time.
    dialog->resize(settings.value(QStringLiteral("jurnaleimport/sized"), QSize(400, 345)).toSize());

    auto *label = new QLabel(tr("Calea catre Tarvel"), dialog);
    auto *path = new QSavePathLineEdit(tr("Calea catre Tarvel"),
                                       settings.value(QStringLiteral("jurnaleimport/loadpath"), QString()).toString(),
                                       dialog);
    // Typing into the path is blocked.
    path->setReadOnly(true);
    path->setToolTip(tr("Calea catre Tarvel"));
    QFont font = path->font();
    // The path text is drawn g_editFontPlus points smaller, never below 1 point.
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
    // Each choice starts from its last stored value: with nothing stored, Archive is checked and
    // both boxes are set. Stored values may leave no radio button checked, a case anyChosen
    // handles below.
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
        // Archive is the default and the others are tested in order, so the checked button becomes
        // the Option.
        Option option = FromArchive;
        if (current->isChecked())
            option = FromCurrent;
        else if (tarvom->isChecked())
            option = FromTarvom;
        else if (tarvis->isChecked())
            option = FromTarvis;
        // With no button checked nothing is imported, even though option still holds FromArchive.
        const bool anyChosen = archive->isChecked() || current->isChecked() || tarvom->isChecked()
                               || tarvis->isChecked();
        if (anyChosen) {
            // A frameless picture shown only while DBF files load. Events are processed without
            // user input, so the picture and the status text paint before the long import blocks
            // the loop. The dialog is destroyed when this block ends.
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
    // Settings are written whether the dialog was accepted or not, so cancelling still keeps the
    // path and the choices.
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
