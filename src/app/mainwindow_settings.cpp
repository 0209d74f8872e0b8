// The main settings keys: names, types, defaults and the order they move in.
#include "mainwindow.h"

#include "quorlix_globals.h"
#include "quorlix_settings_check.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QSize>
#include <QToolBar>

namespace {

// One icon setting: the stored key, the global string that receives the value, and the resource
// path used when the key is absent. readSettings() and writeSettings() both walk iconKeys through
// these three fields. A new entry is therefore read and written without further code, apart from
// the dotmatrix exception in writeSettings().
struct IconKey {
    const char *key;
    QString *global;
    const char *defaultValue;
};

// In the order readSettings() reads them; the first 39 come before the option keys.
const IconKey iconKeys[] = {
    {"ifn/searchifn", &g_iconSearch, ":images/search.svg"},
    {"ifn/moreWindowsifn", &g_iconMoreWindows, ":images/morewin.svg"},
    {"ifn/editifn", &g_iconEdit, ":images/edit.svg"},
    {"ifn/insertifn", &g_iconInsert, ":images/add.svg"},
    {"ifn/deleteifn", &g_iconDelete, ":images/delete.svg"},
    {"ifn/backifn", &g_iconBack, ":images/back.svg"},
    {"ifn/debitCreditifn", &g_iconDebitCredit, ":images/debit-credit.svg"},
    {"ifn/quitifn", &g_iconQuit, ":images/quit.svg"},
    {"ifn/jurnaleifn", &g_iconJurnale, ":images/journal.svg"},
    {"ifn/plancontifn", &g_iconPlancont, ":images/account.svg"},
    {"ifn/calculatorifn", &g_iconCalculator, ":/images/calc.svg"},
    {"ifn/configifn", &g_iconConfig, ":images/config.svg"},
    {"ifn/detaliidifn", &g_iconDetaliid, ":images/detalii.svg"},
    {"ifn/proceedifn", &g_iconProceed, ":images/gear.svg"},
    {"ifn/printifn", &g_iconPrint, ":images/printer.svg"},
    {"ifn/showListifn", &g_iconShowList, ":images/list.svg"},
    {"ifn/exitifn", &g_iconExit, ":images/exit.svg"},
    {"ifn/dateifn", &g_iconDate, ":images/date.svg"},
    {"ifn/detaliiifn", &g_iconDetalii, ":images/home.svg"},
    {"ifn/sediuifn", &g_iconSediu, ":images/address.svg"},
    {"ifn/accesifn", &g_iconAcces, ":images/people.svg"},
    {"ifn/people1", &g_iconPeople1, ":images/people1.svg"},
    {"ifn/people2", &g_iconPeople2, ":images/people2.svg"},
    {"ifn/formuleifn", &g_iconFormule, ":images/formule.svg"},
    {"ifn/conturiifn", &g_iconConturi, ":images/card.svg"},
    {"ifn/procenteifn", &g_iconProcente, ":images/procent.svg"},
    {"ifn/diferentaifn", &g_iconDiferenta, ":images/diferenta.svg"},
    {"ifn/refreshifn", &g_iconRefresh, ":images/refresh.svg"},
    {"ifn/fullscreenifn", &g_iconFullscreen, ":images/view-fullscreen.svg"},
    {"ifn/normalscreenifn", &g_iconNormalscreen, ":images/view-restore.svg"},
    {"ifn/wizardifn", &g_iconWizard, ":images/wizard.svg"},
    {"ifn/printPreviewifn", &g_iconPrintPreview, ":images/print-preview.svg"},
    {"ifn/printPdfifn", &g_iconPrintPdf, ":images/pdf.svg"},
    {"ifn/fontifn", &g_iconFont, ":images/font.svg"},
    {"ifn/inccasaifn", &g_iconInccasa, ":images/add1.svg"},
    {"ifn/insertaltifn", &g_iconInsertalt, ":images/add2.svg"},
    {"ifn/okifn", &g_iconOk, ":images/ok.svg"},
    {"ifn/notokifn", &g_iconNotok, ":images/notok.svg"},
    {"ifn/cancelifn", &g_iconCancel, ":images/cancel.svg"},
    {"ifn/dayifn", &g_iconDay, ":images/day.svg"},
    {"ifn/weekifn", &g_iconWeek, ":images/week.svg"},
    {"ifn/monthifn", &g_iconMonth, ":images/month.svg"},
    {"ifn/yearifn", &g_iconYear, ":images/year.svg"},
    {"ifn/month2ifn", &g_iconMonth2, ":images/month2.svg"},
    {"ifn/internet", &g_iconInternet, ":images/internet.svg"},
    {"ifn/intrari", &g_iconIntrari, ":images/intrari.svg"},
    {"ifn/iesiri", &g_iconIesiri, ":images/iesiri.svg"},
    {"ifn/clienti", &g_iconClienti, ":images/clienti.svg"},
    {"ifn/furnizori", &g_iconFurnizori, ":images/furnizori.svg"},
    {"ifn/stoc", &g_iconStoc, ":images/stoc.svg"},
    {"ifn/arhiva", &g_iconArhiva, ":images/arhiva.svg"},
    {"ifn/diverse", &g_iconDiverse, ":images/diverse.svg"},
    {"ifn/mark", &g_iconMark, ":images/validate.svg"},
    {"ifn/dotmatrix", &g_iconDotmatrix, ":images/dotmatrix.svg"},
    {"ifn/save", &g_iconSave, ":images/save.svg"},
    {"ifn/waitifn", &g_iconWait, ":images/wait.svg"},
    {"ifn/net", &g_iconNet, ":images/net.svg"},
    {"ifn/load", &g_iconLoad, ":images/load.svg"},
    {"ifn/database", &g_iconDatabase, ":images/database.svg"},
    {"ifn/key", &g_iconKey, ":images/key.svg"},
    {"ifn/database_update", &g_iconDatabaseUpdate, ":images/database_update.svg"},
    {"ifn/datauser", &g_iconDatauser, ":images/datauser.svg"},
    {"ifn/magazii", &g_iconMagazii, ":images/magazii.svg"},
    {"ifn/grupe", &g_iconGrupe, ":images/grupe.svg"},
    {"ifn/articole", &g_iconArticole, ":images/articole.svg"},
    {"ifn/parteneri", &g_iconParteneri, ":images/parteneri.svg"},
    {"ifn/girls", &g_iconGirls, ":images/girls.svg"},
    {"ifn/qtQuorlix", &g_iconQtQuorlix, ":images/quorlix.svg"},
    {"ifn/allDatabasesUpdate", &g_iconAllDatabasesUpdate, ":images/all_databases_update.svg"},
    {"ifn/quorlixUpdate", &g_iconQuorlixUpdate, ":images/quorlix_update.svg"},
    {"ifn/database_add", &g_iconDatabaseAdd, ":images/database_add.svg"},
};
// Splits iconKeys between the two loops in readSettings(). It must stay no larger than the array's
// size, or the first loop reads past the end of the table.
constexpr int firstIconsBeforeOptions = 39;

// Same layout as IconKey, for colours. The defaults show the stored form: six hex digits with no
// leading sign, kept as a plain string in the global.
struct ColourKey {
    const char *key;
    QString *global;
    const char *defaultValue;
};

// "deskTopColor" is written first, the others in this order.
const ColourKey colourKeys[] = {
    {"charFieldColor", &g_charFieldColor, "000000"},
    {"currencyFieldColor", &g_currencyFieldColor, "007600"},
    {"numericFieldColor", &g_numericFieldColor, "007600"},
    {"dateFieldColor", &g_dateFieldColor, "AA0000"},
    {"timeFieldColor", &g_timeFieldColor, "AA0000"},
    {"doubleFieldColor", &g_doubleFieldColor, "007600"},
    {"intFieldColor", &g_intFieldColor, "007600"},
    {"logicalFieldColor", &g_logicalFieldColor, "550000"},
    {"memoFieldColor", &g_memoFieldColor, "009696"},
    {"memo4FieldColor", &g_memo4FieldColor, "009696"},
    {"generalFieldColor", &g_generalFieldColor, "000000"},
    {"deskTopColor", &g_deskTopColor, "000000"},
    {"quorlixCharFieldColor", &g_quorlixCharFieldColor, "000000"},
    {"quorlixNumericFieldColor", &g_quorlixNumericFieldColor, "007600"},
    {"quorlixDateFieldColor", &g_quorlixDateFieldColor, "AA0000"},
    {"quorlixLogicalFieldColor", &g_quorlixLogicalFieldColor, "550000"},
};

// The store keeps Qt's old 0..99 weight scale (50 normal, 75 bold).
const int legacyWeights[][2] = {{0, QFont::Thin}, {12, QFont::ExtraLight}, {25, QFont::Light}, {50, QFont::Normal},
                                {57, QFont::Medium}, {63, QFont::DemiBold}, {75, QFont::Bold},
                                {81, QFont::ExtraBold}, {87, QFont::Black}};

// Picks the table row whose legacy number lies nearest to the stored value. Because the comparison
// is strict, a tie keeps the earlier, lighter row. Example: 60 is 3 away from both 57 and 63, so
// Medium wins over DemiBold. Any out-of-range value still lands on an end row: -5 gives Thin and
// 120 gives Black.
QFont::Weight weightFromLegacy(int legacy)
{
    int best = 0;
    // The search starts at row 1 because best already holds row 0.
    for (int i = 1; i < int(std::size(legacyWeights)); ++i)
        if (qAbs(legacyWeights[i][0] - legacy) < qAbs(legacyWeights[best][0] - legacy))
            best = i;
    return QFont::Weight(legacyWeights[best][1]);
}

// The reverse lookup, used when saving. A weight that is not one of the listed enum values is
// stored as the legacy number of the nearest row, with ties again going to the earlier row. Bold
// is written as 75, and a round trip through weightFromLegacy() gives Bold back.
int legacyFromWeight(int weight)
{
    int best = 0;
    for (int i = 1; i < int(std::size(legacyWeights)); ++i)
        if (qAbs(legacyWeights[i][1] - weight) < qAbs(legacyWeights[best][1] - weight))
            best = i;
    return legacyWeights[best][0];
}

// An absent key yields the resource path from the table. A stored value replaces the global
// wholesale, even an empty string.
void readIcon(QSettings &s, const IconKey &k)
{
    *k.global = s.value(QLatin1String(k.key), QString::fromLatin1(k.defaultValue)).toString();
}

} // namespace

// Tool-bar visibility keys, in tool-bar order (used by createToolBars() too).
extern const char *const toolBarHideKeys[11];
// The extern declaration gives this const array external linkage. Without it, a namespace-scope
// const would be internal to this file, and createToolBars() could not see it. Its 11 entries must
// match the loop bound in writeSettings().
const char *const toolBarHideKeys[11] = {"contabtbhide", "intiestbhide", "clifurtbhide", "stocarhtbhide",
                                         "divtbhide", "configtbhide", "prelucraritbhide", "salariitbhide",
                                         "mifixtbhide", "viewtbhide", "datetbhide"};

// Loads window geometry, sizes, icon paths, colours, the application font and a few options from
// the default QSettings store. Each value falls back to a built-in default when its key is
// missing. The tool-bar visibility keys are written by writeSettings() but not read here.
void MainWindow::readSettings()
{
    QSettings s;
    // Only the flag is restored here; nothing in this method switches the window to full screen.
    fullScreenMode = s.value(QStringLiteral("iffullscreen"), false).toBool();
    const QPoint pos = s.value(QStringLiteral("pos"), QPoint(200, 200)).toPoint();
    const QSize size = s.value(QStringLiteral("size"), QSize(400, 400)).toSize();
    confDialogSize = s.value(QStringLiteral("confdsize"), QSize(590, 483)).toSize();
    detaliiDialogSize = s.value(QStringLiteral("detaliidsize"), QSize(590, 565)).toSize();
    g_toolIconSize = s.value(QStringLiteral("tooliconsize"), QSize(48, 48)).toSize();
    g_toolButtonSize = s.value(QStringLiteral("toolbuttonsize"), QSize(32, 32)).toSize();
    // These three sizes go into globals, so they take effect only in widgets created after this
    // call.
    g_configButtonSize = s.value(QStringLiteral("configbuttonsize"), QSize(96, 96)).toSize();

    // Saved on a screen that is gone, or a larger one: the window opens within
    // the screen that shows its corner, else the main screen.
    const QScreen *screen = QGuiApplication::screenAt(pos);
    // screenAt() returns null when no screen contains the saved corner, for example after a
    // monitor was unplugged.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // primaryScreen() can itself be null when there is no screen at all; the empty rectangle then
    // marks that case.
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // With no usable screen area the saved values are applied unchanged.
    if (available.isEmpty()) {
        move(pos);
        resize(size);
    } else {
        // boundedTo() shrinks each dimension independently. Example: a saved size of 2000x900 on
        // an available area of 1920x1040 becomes 1920x900, and that rectangle is then placed
        // inside the area before the resize.
        const QSize fitted = size.boundedTo(available.size());
        move(movedInside(QRect(pos, fitted), available));
        resize(fitted);
    }

    // The first 39 icons are read, then the three option keys, then the remaining icons. The two
    // loops together cover every entry of iconKeys exactly once.
    for (int i = 0; i < firstIconsBeforeOptions; ++i)
        readIcon(s, iconKeys[i]);
    g_editFontPlus = s.value(QStringLiteral("editfontplus"), 5).toInt();
    g_toolButtonHide = s.value(QStringLiteral("toolbuttonhide"), false).toBool();
    g_savePassword = s.value(QStringLiteral("savepassword"), false).toBool();
    for (int i = firstIconsBeforeOptions; i < int(std::size(iconKeys)); ++i)
        readIcon(s, iconKeys[i]);

    // Every colour, deskTopColor included, is read in table order. Only writeSettings() treats
    // deskTopColor separately.
    for (const ColourKey &k : colourKeys)
        *k.global = s.value(QLatin1String(k.key), QString::fromLatin1(k.defaultValue)).toString();
    g_pushButtonIconSize = s.value(QStringLiteral("pushbuttoniconsize"), QSize(128, 128)).toSize();

    // With nothing stored, this builds a 10-point Verdana font. A stored weight of 50 becomes
    // QFont::Normal via weightFromLegacy().
    QFont font(s.value(QStringLiteral("family"), QStringLiteral("Verdana")).toString(),
               s.value(QStringLiteral("pointsize"), 10).toInt());
    font.setWeight(weightFromLegacy(s.value(QStringLiteral("weight"), 50).toInt()));
    // Setting the application-wide font affects widgets that have not set their own font.
    QApplication::setFont(font);

    // The history size is kept as a string in both directions; the default is the text "1001", not
    // a number.
    g_historySize = s.value(QStringLiteral("historysize"), QStringLiteral("1001")).toString();
    g_locale = s.value(QStringLiteral("quorlixlocal"), QStringLiteral("ro")).toString();
}

// Writes every value readSettings() loads, plus the visibility of the 11 tool bars. The QSettings
// object lives in its own block, so it is destroyed, and its pending changes written, before
// saveCompleter() runs.
void MainWindow::writeSettings()
{
    {
        QSettings s;
        s.setValue(QStringLiteral("iffullscreen"), fullScreenMode);
        s.setValue(QStringLiteral("pos"), pos());
        s.setValue(QStringLiteral("size"), size());
        s.setValue(QStringLiteral("confdsize"), confDialogSize);
        s.setValue(QStringLiteral("detaliidsize"), detaliiDialogSize);
        s.setValue(QStringLiteral("tooliconsize"), g_toolIconSize);
        s.setValue(QStringLiteral("toolbuttonsize"), g_toolButtonSize);
        s.setValue(QStringLiteral("configbuttonsize"), g_configButtonSize);

        // Every icon key except ifn/dotmatrix is written back; that one is only ever read, so its
        // stored value is not overwritten here.
        for (const IconKey &k : iconKeys)
            if (qstrcmp(k.key, "ifn/dotmatrix") != 0)
                s.setValue(QLatin1String(k.key), *k.global);
        s.setValue(QStringLiteral("editfontplus"), g_editFontPlus);

        // A tool bar that toolBar(i) does not return is recorded as not hidden.
        for (int i = 0; i < 11; ++i)
            s.setValue(QLatin1String(toolBarHideKeys[i]), toolBar(i) ? toolBar(i)->isHidden() : false);

        s.setValue(QStringLiteral("toolbuttonhide"), g_toolButtonHide);
        s.setValue(QStringLiteral("savepassword"), g_savePassword);
        s.setValue(QStringLiteral("pushbuttoniconsize"), g_pushButtonIconSize);
        const QFont font = QApplication::font();
        s.setValue(QStringLiteral("family"), font.family());
        s.setValue(QStringLiteral("pointsize"), font.pointSize());
        // The font weight is converted back to the 0..99 scale, so readSettings() can read it
        // through weightFromLegacy().
        s.setValue(QStringLiteral("weight"), legacyFromWeight(font.weight()));
        s.setValue(QStringLiteral("historysize"), g_historySize);
        s.setValue(QStringLiteral("quorlixlocal"), g_locale);

        // deskTopColor is written ahead of the other colours, and the loop below skips it by
        // comparing global pointers, so the key is set only once.
        s.setValue(QStringLiteral("deskTopColor"), g_deskTopColor);
        for (const ColourKey &k : colourKeys)
            if (k.global != &g_deskTopColor)
                s.setValue(QLatin1String(k.key), *k.global);
        // Runs on the same QSettings object while it is still open, after all values have been
        // set.
        QuorlixSettingsCheck::sync(s, this);
    }
    // Called outside the settings block, so the main settings have already been flushed when it
    // runs.
    saveCompleter();
}
