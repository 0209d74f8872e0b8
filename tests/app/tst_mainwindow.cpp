/*
 * Drives MainWindow through Qt Test against a seeded company database and checks its settings
 * store, menus, actions, workspace windows, working date and closing. Before each test, init
 * resets the settings, the static editor registrations, the message recorder and several database
 * rows; the test then builds a fresh window with makeWindow. Tests replace editors with FakeEditor
 * through MainWindow::registerEditor, so each call the window makes on an editor is appended to
 * m_log as "title:slot", and tests compare those lines in order. QuorlixMessageRecorder captures
 * message boxes, and QuorlixUiRecorder supplies answers to the file and dialog prompts that tests
 * trigger.
 */
#include "app_fixture.h"
#include "../listings/payroll_fixture.h"
#include "mainwindow.h"
#include "qcalculatordialog.h"
#include "qdialogwithpicture.h"
#include "qquorlixtextviewer.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"
#include "quorlix_working_date.h"
#include "qgestprelucrari.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

// Stands in for an editor of a later module: records what the main window asks of it.
class FakeEditor : public QWidget
{
    Q_OBJECT
public:
    // Keeps the log as a pointer it does not own, so the list must outlive the editor; the
    // fixture's m_log does, because each window is destroyed by the end of its test.
    FakeEditor(const QString &title, int mode, QStringList *log, QWidget *parent)
        : QWidget(parent), mode(mode), m_title(title), m_log(log)
    {
        setWindowTitle(title);
    }
    // Public so a test can read back the mode the window passed to the factory, for example 1 for
    // Clienti and 0 for Furnizori in oneInstancePerEditor.
    int mode;

public slots:
    // Each slot only records its own name, so the log shows which calls the window made on an
    // editor and in what order.
    void viewFocus() { record(QStringLiteral("viewFocus")); }
    void centralizatoareFocus() { record(QStringLiteral("centralizatoareFocus")); }
    void documenteFocus() { record(QStringLiteral("documenteFocus")); }
    void stocArticoleFocus() { record(QStringLiteral("stocArticoleFocus")); }
    void reload() { record(QStringLiteral("reload")); }
    void arhivaReload() { record(QStringLiteral("arhivaReload")); }
    void stocArticoleReload() { record(QStringLiteral("stocArticoleReload")); }
    // The day is logged in ISO form after "setDate ", so tests can compare the exact day each
    // editor was given.
    void setDate(const QDate &date) { record(QStringLiteral("setDate ") + date.toString(Qt::ISODate)); }

private:
    // Prefixing the window title lets one shared log tell editors apart, as in "Iesiri:reload"
    // next to "Stocuri:stocArticoleReload".
    void record(const QString &what) { m_log->append(m_title + QLatin1Char(':') + what); }
    QString m_title;
    QStringList *m_log;
};

// A window holding work it could not store: it refuses to close (and says
// why) while `refuse` holds.
class RefusingEditor : public QWidget
{
    Q_OBJECT
public:
    // Holds a pointer rather than a copy, so a test can flip the flag after the window is open and
    // the next close attempt sees the new value.
    RefusingEditor(const bool *refuse, QWidget *parent) : QWidget(parent), m_refuse(refuse) {}

protected:
    // While the flag is set, the editor shows the critical box and ignores the event, so the close
    // is refused and the widget stays open; otherwise it accepts.
    void closeEvent(QCloseEvent *event) override
    {
        if (*m_refuse) {
            QuorlixMessage::critical(this, QStringLiteral("Error"), QStringLiteral("Salvarea a esuat"));
            event->ignore();
            return;
        }
        event->accept();
    }

private:
    const bool *m_refuse;
};

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name without that suffix.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsFromEmptyStore();
    void settingsRoundTrip();
    void title_data();
    void title();
    void menus_data();
    void menus();
    void configMenuOnlyForRoot_data();
    void configMenuOnlyForRoot();
    void actions_data();
    void actions();
    void dateFieldFont_data();
    void dateFieldFont();
    void fullScreenKey();
    void completionHistory_data();
    void completionHistory();
    void completionHistorySaved();
    void oneInstancePerEditor();
    void sharedInstancesAndRefresh();
    void unwiredCommandsDisabled();
    void viewerAndCalculatorNewEachTime();
    void windowsOpenInView();
    void closedWindowLeavesNoFrame_data();
    void closedWindowLeavesNoFrame();
    void nomenclatureChooser_data();
    void nomenclatureChooser();
    void setDateStoresAndTells();
    void setDateFailureKeepsBoth();
    void dateDialogOffersWorkingMonth();
    void rateLabel_data();
    void rateLabel();
    void closeWaitsForEveryWindow();
    void destroyedWithWindowsOpen();
    void postingAsksWhenDateChangedElsewhere();

private:
    // Returns the window in a unique_ptr, so it is destroyed when the test returns or calls reset,
    // with whatever windows are still open in it.
    std::unique_ptr<MainWindow> makeWindow();
    void registerFakes();
    static QString writeReport();
    // Reads the root user's data_curenta from one of the two user tables named by the caller.
    QDate storedDate(const QString &table);
    // The fixture's administrative connection, used to seed and read tables directly, apart from
    // the window under test.
    QSqlDatabase admin() { return AppFixture::admin(); }

    // Directory of the company created once in initTestCase; init makes it the current database
    // again for every test, because title switches to another one.
    QString m_company;
    // Shared by every FakeEditor the registered factories create, and cleared in init.
    QStringList m_log;
    // Recreated in init and released in cleanup, so each test sees only the boxes it caused.
    std::unique_ptr<QuorlixMessageRecorder> m_boxes;
};

void TestMainWindow::initTestCase()
{
    // The names the main window gives the application: settings written
    // before the first window is made go to the store it reads.
    QuorlixTest::startProgramTests();
    // A local recorder catches any box raised while seeding; the last check requires that none was
    // raised.
    QuorlixMessageRecorder boxes;
    QVERIFY(AppFixture::createCatalogue());
    m_company = AppFixture::createCompany(QStringLiteral("mw"), QStringLiteral("Alfa SRL"));
    QVERIFY(!m_company.isEmpty());
    // INSERT IGNORE leaves an existing root user as it is, while REPLACE resets both working-date
    // rows, so a rerun against the same server starts from the same day.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("INSERT IGNORE INTO quorlix.users (username) VALUES ('root')"),
        QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('root', '2026-03-15')"),
        QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('root', '2026-03-15')")}));
    QCOMPARE(boxes.titles(), QStringList());
}

void TestMainWindow::init()
{
    QuorlixTest::useTestLogin();
    g_currentDatabase = m_company;
    g_completerList.clear();
    QuorlixTest::clearSettings();
    // Registrations are static on MainWindow, and the fake factories capture this test object, so
    // none may carry over from an earlier test.
    MainWindow::clearRegistrations();
    m_log.clear();
    m_boxes = std::make_unique<QuorlixMessageRecorder>();
    // Restores both working dates, empties the completion history and exchange-rate tables, and
    // drops the trigger that setDateFailureKeepsBoth creates, in case that test stopped before
    // dropping it.
    QuorlixTest::execAll(admin(), {QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta='2026-03-15'"),
                                   QStringLiteral("UPDATE quorlix.gest_users SET data_curenta='2026-03-15'"),
                                   QStringLiteral("DELETE FROM quorlix.completer"),
                                   QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar"),
                                   QStringLiteral("DROP TRIGGER IF EXISTS quorlix.gest_users_refuse")});
}

void TestMainWindow::cleanup()
{
    m_boxes.reset();
    // Cleared again on the way out, so no factory that captures this object survives past the test
    // that registered it.
    MainWindow::clearRegistrations();
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    return std::make_unique<MainWindow>();
}

void TestMainWindow::registerFakes()
{
    // Registers a FakeEditor factory for every Editor value from 0 to EditorCount - 1, so every
    // open request builds a logging editor with the title and mode the window chose.
    for (int kind = 0; kind < MainWindow::EditorCount; ++kind)
        MainWindow::registerEditor(MainWindow::Editor(kind), [this](const QString &title, int mode, MainWindow *mw) {
            return new FakeEditor(title, mode, &m_log, mw);
        });
}

QDate TestMainWindow::storedDate(const QString &table)
{
    // A missing row or a NULL value gives an invalid QDate, which fails any comparison with a real
    // day.
    return QuorlixTest::scalar(admin(), QStringLiteral("SELECT data_curenta FROM quorlix.%1 WHERE username='root'")
                                            .arg(table))
        .toDate();
}

// A small report in the reports folder; its path, empty when it could not be written.
QString TestMainWindow::writeReport()
{
    // The file goes into the program's reports folder, the same place the viewer tests open it
    // from.
    const QString report = QDir(QuorlixData::reportsFolder()).filePath(QStringLiteral("tst_mainwindow.txt"));
    QFile file(report);
    // Either failure returns an empty path, which callers check with QVERIFY; on success the file
    // is closed as QFile leaves scope, so the text is on disk before any viewer reads it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write("Balanta de verificare\n") < 0)
        return QString();
    return report;
}

void TestMainWindow::settingsFromEmptyStore()
{
    {
        // Scoped so the window is destroyed before the store is inspected below.
        auto mw = makeWindow();
        QCOMPARE(m_boxes->titles(), QStringList());
        // With nothing saved, every value falls back to a default; these checks pin those
        // defaults, including the global sizes, colours and icon paths the window sets while it is
        // built.
        QCOMPARE(mw->pos(), QPoint(200, 200));
        QCOMPARE(mw->size(), QSize(400, 400));
        QCOMPARE(mw->confSize(), QSize(590, 483));
        QCOMPARE(mw->detaliiSize(), QSize(590, 565));
        QCOMPARE(g_toolIconSize, QSize(48, 48));
        QCOMPARE(g_toolButtonSize, QSize(32, 32));
        QCOMPARE(g_configButtonSize, QSize(96, 96));
        QCOMPARE(g_pushButtonIconSize, QSize(128, 128));
        QCOMPARE(g_editFontPlus, 5);
        QCOMPARE(g_toolButtonHide, false);
        QCOMPARE(g_savePassword, false);
        QCOMPARE(g_historySize, QStringLiteral("1001"));
        QCOMPARE(g_locale, QStringLiteral("ro"));
        QCOMPARE(g_iconCalculator, QStringLiteral(":/images/calc.svg"));
        QCOMPARE(g_iconCancel, QStringLiteral(":images/cancel.svg"));
        QCOMPARE(g_iconDay, QStringLiteral(":images/day.svg"));
        QCOMPARE(g_iconDotmatrix, QStringLiteral(":images/dotmatrix.svg"));
        QCOMPARE(g_iconDatabaseAdd, QStringLiteral(":images/database_add.svg"));
        QCOMPARE(g_currencyFieldColor, QStringLiteral("007600"));
        QCOMPARE(g_memo4FieldColor, QStringLiteral("009696"));
        QCOMPARE(g_deskTopColor, QStringLiteral("000000"));
        QCOMPARE(g_quorlixLogicalFieldColor, QStringLiteral("550000"));
        QCOMPARE(QApplication::font().family(), QStringLiteral("Verdana"));
        QCOMPARE(QApplication::font().pointSize(), 10);
        QCOMPARE(QApplication::font().weight(), QFont::Normal);
        QVERIFY(!mw->isFullScreenMode());
        // Toolbars 0 to 10 all start shown.
        for (int i = 0; i < 11; ++i)
            QVERIFY(!mw->toolBar(i)->isHidden());
        mw->show();
        // Closing is what writes the settings, so the keys read below come from this close.
        mw->close();
    }
    // Every key of the main settings is stored after the first close, the dot-matrix icon excepted.
    QSettings s;
    const QStringList keys = s.allKeys();
    // Any key added to or removed from what the window stores changes this total of 114.
    QCOMPARE(keys.size(), 17 + 16 + 11 + 70);
    QVERIFY(!keys.contains(QStringLiteral("ifn/dotmatrix")));
    for (const char *key : {"iffullscreen", "confdsize", "ifn/database_add", "ifn/calculatorifn", "datetbhide",
                            "weight", "deskTopColor", "quorlixLogicalFieldColor", "quorlixlocal", "historysize"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    // The stored weight for the normal font is 50; settingsRoundTrip pairs a stored 75 with
    // QFont::Bold.
    QCOMPARE(s.value(QStringLiteral("weight")).toInt(), 50);
    QCOMPARE(s.value(QStringLiteral("ifn/calculatorifn")).toString(), QStringLiteral(":/images/calc.svg"));
    QCOMPARE(s.value(QStringLiteral("salariitbhide")).toBool(), false);
}

void TestMainWindow::settingsRoundTrip()
{
    {
        // Written in an inner scope so the QSettings object is destroyed, and its values synced,
        // before the window reads them.
        QSettings s;
        s.setValue(QStringLiteral("tooliconsize"), QSize(64, 64));
        s.setValue(QStringLiteral("ifn/okifn"), QStringLiteral(":images/validate.svg"));
        s.setValue(QStringLiteral("salariitbhide"), true);
        s.setValue(QStringLiteral("datetbhide"), true);
        s.setValue(QStringLiteral("deskTopColor"), QStringLiteral("123456"));
        s.setValue(QStringLiteral("weight"), 75);
        s.setValue(QStringLiteral("family"), QStringLiteral("Lucida console"));
        s.setValue(QStringLiteral("editfontplus"), 3);
        s.setValue(QStringLiteral("iffullscreen"), true);
        s.setValue(QStringLiteral("confdsize"), QSize(700, 500));
    }
    {
        auto mw = makeWindow();
        QCOMPARE(g_toolIconSize, QSize(64, 64));
        QCOMPARE(g_iconOk, QStringLiteral(":images/validate.svg"));
        QCOMPARE(g_deskTopColor, QStringLiteral("123456"));
        QCOMPARE(g_editFontPlus, 3);
        QCOMPARE(QApplication::font().weight(), QFont::Bold);
        // The stored colour is six hex digits without '#', and the workspace background is that
        // colour with '#' added.
        QCOMPARE(mw->workspaceArea()->background().color(), QColor(QStringLiteral("#123456")));
        QVERIFY(mw->isFullScreenMode());
        // Full-screen mode comes on from the stored flag, and in that mode the company menu's
        // title is " - " followed by the window title.
        QCOMPARE(mw->companyMenuWidget()->title(), QStringLiteral(" - ") + mw->windowTitle());
        QVERIFY(mw->toolBar(7)->isHidden());  // Salarii
        QVERIFY(mw->toolBar(10)->isHidden()); // the date and Exit
        QVERIFY(!mw->toolBar(4)->isHidden()); // the other "Diverse"
        QCOMPARE(mw->toolBar(0)->iconSize(), QSize(64, 64));
        // Changes made during the run persist.
        mw->toolBar(7)->show();
        mw->toolBar(1)->hide();
        g_toolButtonSize = QSize(24, 24);
        mw->close();
    }
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("tooliconsize")).toSize(), QSize(64, 64));
    QCOMPARE(s.value(QStringLiteral("toolbuttonsize")).toSize(), QSize(24, 24));
    QCOMPARE(s.value(QStringLiteral("ifn/okifn")).toString(), QStringLiteral(":images/validate.svg"));
    // salariitbhide goes from true to false and intiestbhide becomes true, following the show of
    // toolbar 7 and the hide of toolbar 1 above.
    QCOMPARE(s.value(QStringLiteral("salariitbhide")).toBool(), false);
    QCOMPARE(s.value(QStringLiteral("intiestbhide")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("datetbhide")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("iffullscreen")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("weight")).toInt(), 75);
    QCOMPARE(s.value(QStringLiteral("family")).toString(), QStringLiteral("Lucida console"));
    QCOMPARE(s.value(QStringLiteral("confdsize")).toSize(), QSize(700, 500));
    QCOMPARE(s.value(QStringLiteral("deskTopColor")).toString(), QStringLiteral("123456"));
}

void TestMainWindow::title_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("expected");
    // The title is version, company name, user and a trailing " - ", to which the test appends
    // g_host; with no company row the name part is empty, which leaves two spaces between the
    // dashes.
    QTest::newRow("registered company") << true << QStringLiteral("qtQuorlix 2.2.0 - Alfa SRL - root - ");
    QTest::newRow("no company row") << false << QStringLiteral("qtQuorlix 2.2.0 -  - root - ");
}

void TestMainWindow::title()
{
    QFETCH(bool, registered);
    QFETCH(QString, expected);
    QString other;
    // For the unregistered row, a freshly created database is made current, one with no entry in
    // the company catalogue.
    if (!registered) {
        other = QuorlixTest::createDatabase(QStringLiteral("nocomp"));
        g_currentDatabase = other;
    }
    // Clearing id_company first lets the check below show that building the window writes it.
    QuorlixTest::execAll(admin(), {QStringLiteral("UPDATE quorlix.users SET id_company=NULL")});
    auto mw = makeWindow();
    QCOMPARE(mw->windowTitle(), expected + g_host);
    QCOMPARE(mw->titleText(), expected + g_host);
    QVERIFY(mw->companyConnectionOpen());
    QCOMPARE(m_boxes->titles(), QStringList());
    // The chosen company is what the login preselects next time.
    const QVariant id = QuorlixTest::scalar(admin(), QStringLiteral("SELECT id_company FROM quorlix.users WHERE username='root'"));
    const QVariant expectedId = QuorlixTest::scalar(admin(), QStringLiteral("SELECT id_company FROM quorlix.companies WHERE company_directory=?"), {m_company});
    // id_company is set only when the current database belongs to a registered company, and then
    // it equals that company's id.
    QCOMPARE(id.isNull(), !registered);
    if (registered)
        QCOMPARE(id.toInt(), expectedId.toInt());
    // The window is destroyed before the database it opened is dropped.
    mw.reset();
    if (!other.isEmpty())
        QuorlixTest::dropDatabase(other);
}

// Flattens a menu into one string, with separators as "-" and entries joined by '|', so a whole
// menu compares in one QCOMPARE; File gives "&Data...|&Calculator...|&Afisari...|-|E&xit".
static QString menuText(QMenu *menu)
{
    QStringList parts;
    for (QAction *a : menu->actions())
        parts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return parts.join(QLatin1Char('|'));
}

void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entries");
    QTest::newRow("file") << "&File" << "&Data...|&Calculator...|&Afisari...|-|E&xit";
    QTest::newRow("date") << "&Date"
                          << "&Detalii|&Editare configuratie|-|&Plan de conturi|&Sold initial|&Curs valutar|-|"
                             "&Jurnale|&Arhiva jurnale|&Operatii predefinite";
    QTest::newRow("gestiune") << "&Gestiune"
                              << "&Intrari|Iesi&ri|-|&Clienti|&Furnizori|-|&Arhiva|&Stocuri|-|&Diverse";
    QTest::newRow("prelucrari") << "&Prelucrari" << "&Prelucrari...|&Listari ...";
    QTest::newRow("diverse") << "Di&verse"
                             << "&Import Hostware|&Import Tarvom|&Import Vanzari Sapel|&Generare PLU|-|&Editare DBF|"
                                "&Inventar|&Monetar";
    QTest::newRow("salarii") << "&Salarii" << "&Personal|&Salarii|-|&Mijloace Fixe";
    // The eleven entries before the first separator match the eleven toolbars; "Diverse" appears
    // twice, as the comments on toolbars 4 and 10 in settingsRoundTrip also show.
    QTest::newRow("view") << "&View"
                          << "Contabilitate|Intrari-Iesiri|Clienti-Furnizori|Stoc-Arhiva|Diverse|Configuratie|"
                             "Prelucrari|Salarii|Mijloace Fixe|View|Diverse|-|&Full Screen|&Normal Screen|-|"
                             "&Application Font";
    QTest::newRow("config") << "C&onfig"
                            << "Manage databases|Manage users|Documente folosite|Fisiere pentru listare";
    QTest::newRow("help") << "A&jutor" << "&About|About &Qt";
}

void TestMainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, entries);
    auto mw = makeWindow();
    QMenu *found = nullptr;
    // Matches the exact caption, ampersand included; if two menus shared a caption, the last would
    // be taken.
    for (QAction *a : mw->menuBar()->actions())
        if (a->menu() && a->text() == menu)
            found = a->menu();
    QVERIFY(found);
    QCOMPARE(menuText(found), entries);
}

void TestMainWindow::configMenuOnlyForRoot_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("bar");
    const QString common = QStringLiteral("&File|&Date|&Gestiune|&Prelucrari|Di&verse|&Salarii|&View|");
    // The check is case-sensitive: "Root" is treated like any other user and gets no C&onfig menu;
    // "-" is the separator before A&jutor.
    QTest::newRow("root") << "root" << common + QStringLiteral("C&onfig|&Ferestre|-|A&jutor|");
    QTest::newRow("capital R") << "Root" << common + QStringLiteral("&Ferestre|-|A&jutor|");
    QTest::newRow("other user") << "ana" << common + QStringLiteral("&Ferestre|-|A&jutor|");
}

void TestMainWindow::configMenuOnlyForRoot()
{
    QFETCH(QString, user);
    QFETCH(QString, bar);
    g_userName = user; // a user the server refuses: the window is built all the same
    auto mw = makeWindow();
    QStringList parts;
    for (QAction *a : mw->menuBar()->actions())
        parts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(parts.join(QLatin1Char('|')), bar);
    // For the two users other than root, the first recorded box must be titled "Eroare"; the menu
    // bar is still complete apart from C&onfig.
    if (user != QLatin1String("root"))
        QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Eroare"));
    // Ferestre lists the same six entries however often it opens.
    QMenu *windows = mw->menuBar()->actions().at(parts.indexOf(QStringLiteral("&Ferestre")))->menu();
    for (int i = 0; i < 2; ++i) {
        // Emitting aboutToShow twice checks that the menu is rebuilt each time: entries appended
        // on every opening would make the second string longer.
        emit windows->aboutToShow();
        QCOMPARE(menuText(windows), QStringLiteral("Cl&ose|Close &All|-|Ne&xt|Pre&vious|-"));
    }
}

void TestMainWindow::actions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("data") << "&Data..." << "F8" << "Data Curenta" << true;
    QTest::newRow("calculator") << "&Calculator..." << "Q" << "Calculator" << true;
    QTest::newRow("afisari") << "&Afisari..." << "F7" << "Afisari" << true;
    QTest::newRow("exit") << "E&xit" << "Alt+X" << "Exit the application" << true;
    QTest::newRow("plan") << "&Plan de conturi" << "F2" << "Editare planul de conturi" << true;
    QTest::newRow("jurnale") << "&Jurnale" << "F4" << "Editare jurnale" << true;
    // An empty shortcut is compared with the text of an empty key sequence; hasIcon false requires
    // a null icon.
    QTest::newRow("sold") << "&Sold initial" << "" << "Editare solduri initiale" << false;
    QTest::newRow("sapel") << "&Import Vanzari Sapel" << "" << "Import date din vanari Sapel" << true;
    QTest::newRow("close") << "Cl&ose" << "Ctrl+F4" << "Close the active window" << false;
    QTest::newRow("next") << "Ne&xt" << "F6" << "Move the focus to the next window" << false;
    QTest::newRow("previous") << "Pre&vious" << "Shift+F6" << "Move the focus to the previous window" << false;
    QTest::newRow("databases") << "Manage databases" << "" << "Create a new database" << true;
    QTest::newRow("mifix") << "&Mijloace Fixe" << "" << "Mijloace Fixe" << true;
}

void TestMainWindow::actions()
{
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(QString, tip);
    QFETCH(bool, hasIcon);
    auto mw = makeWindow();
    QList<QAction *> found;
    // Only actions whose parent is the window itself count, so actions owned by menus or toolbars
    // with the same text are ignored; exactly one must match.
    for (QAction *a : mw->findChildren<QAction *>())
        if (a->text() == caption && a->parent() == mw.get())
            found << a;
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first()->shortcut().toString(), shortcut);
    QCOMPARE(found.first()->statusTip(), tip);
    QCOMPARE(!found.first()->icon().isNull(), hasIcon);
}

void TestMainWindow::dateFieldFont_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("extra");
    // extra is how many points the date field grows over the size that 32 and 38 keep; the rows
    // follow (size - 35) / 4 rounded down and never below zero, so 64 gives 29 / 4 = 7, 39 gives 1
    // and 38 gives 0.
    QTest::newRow("32") << 32 << 0;
    QTest::newRow("38") << 38 << 0;
    QTest::newRow("39") << 39 << 1;
    QTest::newRow("48") << 48 << 3;
    QTest::newRow("64") << 64 << 7;
    QTest::newRow("128") << 128 << 23;
}

void TestMainWindow::dateFieldFont()
{
    QFETCH(int, size);
    QFETCH(int, extra);
    auto mw = makeWindow();
    const int base = mw->dateField()->font().pointSize() - 3; // created with the default 48 x 48
    mw->apparenceConfig(size);
    // The font is set from base each time, not grown from the current font; otherwise the 48 row
    // would end up 6 points above base rather than 3.
    QCOMPARE(mw->dateField()->font().pointSize(), base + extra);
    QCOMPARE(g_toolIconSize, QSize(size, size));
    // apparenceConfig also sets the global icon size and the icon size of all 11 toolbars.
    for (int i = 0; i < 11; ++i)
        QCOMPARE(mw->toolBar(i)->iconSize(), QSize(size, size));
}

void TestMainWindow::fullScreenKey()
{
    auto mw = makeWindow();
    // Shown first, so the key presses reach a visible window.
    mw->show();
    // F12 toggles: the first press enters full screen and puts " - " and the title into the
    // company menu; the second press leaves full screen and empties that title.
    QTest::keyClick(mw.get(), Qt::Key_F12);
    QVERIFY(mw->isFullScreenMode());
    QCOMPARE(mw->companyMenuWidget()->title(), QStringLiteral(" - ") + mw->windowTitle());
    QTest::keyClick(mw.get(), Qt::Key_F12);
    QVERIFY(!mw->isFullScreenMode());
    QCOMPARE(mw->companyMenuWidget()->title(), QString());
}

void TestMainWindow::completionHistory_data()
{
    QTest::addColumn<QString>("historySize");
    QTest::addColumn<QStringList>("expected");
    const QString login = QStringLiteral("typed at login");
    // The list keeps what was typed at login first, then root's stored strings, newest first; two
    // strings with the same time come in text order, so "a-middle" precedes "b-middle".
    QTest::newRow("default") << "1001" << QStringList{login, "newest", "a-middle", "b-middle", "oldest"};
    // A size of 2 keeps only the two newest stored strings after the login entry.
    QTest::newRow("two") << "2" << QStringList{login, "newest", "a-middle"};
    // A value that is not a number behaves like the default: all four strings load, and the row
    // count checked later shows nothing was deleted.
    QTest::newRow("not a number") << "2; DELETE FROM quorlix.completer"
                                  << QStringList{login, "newest", "a-middle", "b-middle", "oldest"};
}

void TestMainWindow::completionHistory()
{
    QFETCH(QString, historySize);
    QFETCH(QStringList, expected);
    // Five rows: four for root across three times, and one for ana that must never appear in
    // root's list.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("INSERT INTO quorlix.completer (completer_string, username, lineedit, completer_date_time) VALUES ('oldest','root','s','2026-01-01 10:00:00'), "
                       "('b-middle','root','s','2026-01-02 10:00:00'), ('a-middle','root','s','2026-01-02 10:00:00'), "
                       "('newest','root','s','2026-01-03 10:00:00'), ('not mine','ana','s','2026-01-04 10:00:00')")}));
    QSettings().setValue(QStringLiteral("historysize"), historySize);
    // The login entry is placed in the list before the window is built, so the test can check it
    // stays first.
    g_completerList = QStringList{QStringLiteral("typed at login")};
    auto mw = makeWindow();
    QCOMPARE(g_completerList, expected);
    QCOMPARE(m_boxes->titles(), QStringList());
    // Loading only reads: all five rows remain whatever the history size.
    QCOMPARE(QuorlixTest::scalar(admin(), QStringLiteral("SELECT count(*) FROM quorlix.completer")).toInt(), 5);
}

void TestMainWindow::completionHistorySaved()
{
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("INSERT INTO quorlix.completer (completer_string, username, lineedit, completer_date_time) VALUES ('stored','root','s','2026-01-01 10:00:00')")}));
    auto mw = makeWindow();
    QCOMPARE(g_completerList, QStringList{QStringLiteral("stored")});
    // A quote, a backslash, a repeat of the stored entry and a plain name check how close writes
    // the list back.
    g_completerList << QStringLiteral("O'Brien") << QStringLiteral("back\\slash") << QStringLiteral("stored")
                    << QStringLiteral("Ion");
    mw->show();
    // Closing the window stores the in-memory list for the current user.
    mw->close();
    QCOMPARE(m_boxes->titles(), QStringList());
    QSqlQuery q(admin());
    QVERIFY(q.exec(QStringLiteral("SELECT completer_string FROM quorlix.completer WHERE username='root' "
                                  "ORDER BY completer_string")));
    QStringList stored;
    while (q.next())
        stored << q.value(0).toString();
    // Each string appears once and exactly as typed, quote and backslash included, so the
    // duplicate "stored" was not inserted a second time.
    QCOMPARE(stored, (QStringList{QStringLiteral("back\\slash"), QStringLiteral("Ion"), QStringLiteral("O'Brien"),
                                  QStringLiteral("stored")}));
    // The entry stored before keeps its time: it was skipped, not replaced.
    QCOMPARE(QuorlixTest::scalar(admin(), QStringLiteral("SELECT completer_date_time FROM quorlix.completer "
                                                         "WHERE completer_string='stored'")).toDateTime(),
             QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
}

void TestMainWindow::oneInstancePerEditor()
{
    registerFakes();
    auto mw = makeWindow();
    QAction *jurnaleAction = nullptr;
    for (QAction *a : mw->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Jurnale"))
            jurnaleAction = a;
    // registerFakes wires every editor, so the action is enabled; unwiredCommandsDisabled shows
    // the opposite case.
    QVERIFY(jurnaleAction && jurnaleAction->isEnabled());
    jurnaleAction->trigger();
    // Two triggers reuse one editor: a single subwindow, while the focus pair is logged once per
    // request.
    jurnaleAction->trigger();
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 1);
    QWidget *editor = mw->editor(MainWindow::Jurnale);
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Jurnale"));
    QVERIFY(!editor->windowIcon().isNull());
    // Each request logs centralizatoareFocus and then documenteFocus, so two requests give four
    // lines.
    QCOMPARE(m_log, (QStringList{"Jurnale:centralizatoareFocus", "Jurnale:documenteFocus",
                                 "Jurnale:centralizatoareFocus", "Jurnale:documenteFocus"}));
    // Closing only hides it; the next request shows the same instance again.
    QMdiSubWindow *sub = mw->workspaceArea()->subWindowList().first();
    QPointer<QWidget> guard(editor);
    // The QPointer would become null if closing the frame deleted the editor.
    sub->close();
    QVERIFY(guard);
    QVERIFY(sub->isHidden());
    mw->jurnale();
    QCOMPARE(mw->editor(MainWindow::Jurnale), editor);
    QVERIFY(!sub->isHidden());
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 1);
    // Customer and supplier invoices are two windows of their own.
    mw->clienti();
    mw->furnizori();
    // The two invoice editors differ only in the mode given to the factory; with Jurnale they make
    // three subwindows.
    QCOMPARE(qobject_cast<FakeEditor *>(mw->editor(MainWindow::Clienti))->mode, 1);
    QCOMPARE(qobject_cast<FakeEditor *>(mw->editor(MainWindow::Furnizori))->mode, 0);
    QCOMPARE(mw->editor(MainWindow::Clienti)->windowTitle(), QStringLiteral("Facturi clienti"));
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 3);
}

void TestMainWindow::sharedInstancesAndRefresh()
{
    registerFakes();
    auto mw = makeWindow();
    // Editors never opened are not re-read.
    mw->refreshArhiva();
    mw->refreshJurnale();
    mw->refreshStoc();
    QCOMPARE(m_log, QStringList());
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 0);
    // The stock view keeps the mode of whichever request created it.
    mw->stocFromIesiri();
    mw->stoc();
    QCOMPARE(qobject_cast<FakeEditor *>(mw->editor(MainWindow::Stoc))->mode, 1);
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 1);
    m_log.clear();
    // The issues editor is created by the refresh, re-read, shown and focused.
    mw->refreshIesiri();
    // reload is logged before viewFocus, so the editor is re-read before it takes focus.
    QCOMPARE(m_log, (QStringList{"Iesiri:reload", "Iesiri:viewFocus"}));
    QVERIFY(!mw->editor(MainWindow::Iesiri)->isHidden());
    mw->iesiri();
    // iesiri finds the instance the refresh created: two subwindows, stock and issues.
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 2);
    m_log.clear();
    // refreshStoc re-reads the open stock view through stocArticoleReload; refreshClienti logs
    // nothing because the Clienti editor was never opened.
    mw->refreshStoc();
    mw->refreshClienti();
    QCOMPARE(m_log, QStringList{"Stocuri:stocArticoleReload"});
}

void TestMainWindow::unwiredCommandsDisabled()
{
    // Only Jurnale gets a factory; every other editor command has none.
    MainWindow::registerEditor(MainWindow::Jurnale, [this](const QString &t, int m, MainWindow *p) {
        return new FakeEditor(t, m, &m_log, p);
    });
    auto mw = makeWindow();
    QHash<QString, bool> enabled;
    for (QAction *a : mw->findChildren<QAction *>())
        if (a->parent() == mw.get())
            enabled.insert(a->text(), a->isEnabled());
    QVERIFY(enabled.value(QStringLiteral("&Jurnale")));
    // The default of true makes a missing caption fail as well, so each check needs the action to
    // exist and be disabled.
    QVERIFY(!enabled.value(QStringLiteral("&Plan de conturi"), true));
    QVERIFY(!enabled.value(QStringLiteral("&Listari ..."), true));
    QVERIFY(!enabled.value(QStringLiteral("&Editare DBF"), true));
    QVERIFY(!enabled.value(QStringLiteral("&Diverse"), true));
    // Commands that open no editor, such as Data and Exit, stay enabled.
    QVERIFY(enabled.value(QStringLiteral("&Data...")));
    QVERIFY(enabled.value(QStringLiteral("E&xit")));
    // An unwired slot reached some other way opens nothing.
    mw->planCont();
    mw->refreshIesiri();
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 0);
}

void TestMainWindow::viewerAndCalculatorNewEachTime()
{
    auto mw = makeWindow();
    const QString report = writeReport();
    QVERIFY(!report.isEmpty());
    // One viewer opened directly and one through Afisari below make two; every request gives a new
    // viewer.
    mw->showListFile(report);
    // Afisari picks the file through the file dialog.
    QuorlixUiRecorder ui;
    // The recorder returns the report path to the openFile prompt that Afisari raises.
    ui.answer(QStringLiteral("openFile"), report);
    QAction *afisari = nullptr;
    for (QAction *a : mw->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Afisari..."))
            afisari = a;
    QVERIFY(afisari && afisari->isEnabled());
    afisari->trigger();
    const QList<QQuorlixTextViewer *> viewers = mw->findChildren<QQuorlixTextViewer *>();
    QCOMPARE(viewers.size(), 2);
    // The first viewer is titled with the file path and shows the file's text.
    QCOMPARE(viewers.first()->windowTitle(), report);
    QVERIFY(viewers.first()->textView()->toPlainText().contains(QStringLiteral("Balanta de verificare")));
    // Q opens another calculator every time.
    mw->show();
    QVERIFY(QTest::qWaitForWindowExposed(mw.get()));
    // The Q shortcut and a direct call each add a calculator: two calculators and two viewers give
    // four subwindows.
    QTest::keyClick(mw.get(), Qt::Key_Q);
    mw->calculatorWindow();
    const QList<QCalculatorDialog *> calculators = mw->findChildren<QCalculatorDialog *>();
    QCOMPARE(calculators.size(), 2);
    QCOMPARE(calculators.first()->windowTitle(), QStringLiteral("Calculator"));
    QCOMPARE(mw->workspaceArea()->subWindowList().size(), 4);
    // A calculator ended by its own buttons takes its window along.
    QPointer<QMdiSubWindow> sub = mw->workspaceArea()->subWindowList().at(2);
    calculators.first()->reject();
    // QTRY_VERIFY waits until the frame is either deleted, which leaves the QPointer null, or
    // hidden.
    QTRY_VERIFY(!sub || sub->isHidden());
    QCOMPARE(m_boxes->titles(), QStringList());
}

// Every window opens inside the part of the workspace the user sees.
void TestMainWindow::windowsOpenInView()
{
    // Saved on a larger screen, far from this one.
    {
        QSettings s;
        // A position and sizes far beyond a normal screen, for the main window and for the text
        // viewer.
        s.setValue(QStringLiteral("pos"), QPoint(5000, 4000));
        s.setValue(QStringLiteral("size"), QSize(3000, 2000));
        s.setValue(QStringLiteral("textv/Size"), QSize(3000, 2000));
    }
    registerFakes();
    // Builds a factory whose editor resizes itself, so placement is tested for one oversized
    // editor and two small ones.
    const auto sized = [this](const QSize &size) {
        return [this, size](const QString &title, int mode, MainWindow *mw) {
            auto *editor = new FakeEditor(title, mode, &m_log, mw);
            editor->resize(size); // as an editor sizes itself from the settings
            return editor;
        };
    };
    MainWindow::registerEditor(MainWindow::Jurnale, sized(QSize(3000, 2000)));
    MainWindow::registerEditor(MainWindow::PlanCont, sized(QSize(200, 100)));
    MainWindow::registerEditor(MainWindow::Valute, sized(QSize(200, 100)));
    auto mw = makeWindow();
    // The restored geometry is pulled into the primary screen's available area instead of the
    // saved off-screen place.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(mw->pos(), mw->size())));
    mw->show();
    QVERIFY(QTest::qWaitForWindowExposed(mw.get()));
    QMdiArea *area = mw->workspaceArea();
    const auto windowOf = [area](QWidget *widget) -> QMdiSubWindow * {
        for (QMdiSubWindow *sub : area->subWindowList())
            if (sub->widget() == widget)
                return sub;
        return nullptr;
    };
    // A subwindow counts as in view when it is visible and lies wholly inside the viewport.
    const auto inView = [area](QMdiSubWindow *sub) {
        return sub && sub->isVisible() && area->viewport()->rect().contains(sub->geometry());
    };

    mw->jurnale();
    // Even at 3000 by 2000, the Jurnale frame must fit inside the viewport.
    QVERIFY(inView(windowOf(mw->editor(MainWindow::Jurnale))));
    // Windows with no place of their own step down from the corner.
    mw->planCont();
    mw->valute();
    QMdiSubWindow *plan = windowOf(mw->editor(MainWindow::PlanCont));
    QMdiSubWindow *rates = windowOf(mw->editor(MainWindow::Valute));
    QVERIFY(inView(plan));
    QVERIFY(inView(rates));
    QCOMPARE(plan->size(), rates->size());
    // Both small frames get the same size, and the later one sits lower and further right than the
    // earlier one.
    QVERIFY(rates->x() > plan->x() && rates->y() > plan->y());
    // Left far beyond the edges, or half out: back in view when opened again.
    plan->move(5000, 4000);
    // One frame is sent far off, the other half past the right edge and half above the top, before
    // both are closed and reopened.
    rates->move(area->viewport()->width() - rates->width() / 2, -rates->height() / 2);
    plan->close();
    rates->close();
    mw->planCont();
    mw->valute();
    QVERIFY(inView(plan));
    QVERIFY(inView(rates));
    QCOMPARE(plan->size(), rates->size());

    const QString report = writeReport();
    QVERIFY(!report.isEmpty());
    mw->showListFile(report);
    // The viewer, sized from the stored 3000 by 2000, is brought into view as well.
    QVERIFY(inView(area->subWindowList().last()));
    QCOMPARE(m_boxes->titles(), QStringList());
}

// A window closed by its own "Inchide - Esc" (the button or Escape) or by its
// frame takes its whole workspace window along, over whatever was open
// beneath; asked for again, it comes back whole.
void TestMainWindow::closedWindowLeavesNoFrame_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how"); // "button", "escape" or "frame"
    // Personal is checked with all three ways of closing; the other windows with one or two.
    for (const char *how : {"button", "escape", "frame"})
        QTest::newRow(qPrintable(QStringLiteral("Personal, ") + QLatin1String(how))) << "Personal" << how;
    QTest::newRow("Stocuri over Iesiri, button") << "Stocuri" << "button";
    QTest::newRow("Stocuri over Iesiri, escape") << "Stocuri" << "escape";
    QTest::newRow("Salarii, button") << "Salarii" << "button";
    QTest::newRow("Jurnale, escape") << "Jurnale" << "escape";
    QTest::newRow("calculator, escape") << "Calculator" << "escape";
    QTest::newRow("report viewer, button") << "Viewer" << "button";
    QTest::newRow("report viewer, escape") << "Viewer" << "escape";
    QTest::newRow("DBF editor, button") << "DBF" << "button";
    QTest::newRow("DBF editor, escape") << "DBF" << "escape";
}

void TestMainWindow::closedWindowLeavesNoFrame()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    // FakeEditor would not do here: the close button searched for below has to exist in the
    // editor.
    registerQuorlixEditors();
    const QString report = writeReport();
    const QString dbfFile = QDir(QuorlixData::reportsFolder()).filePath(QStringLiteral("tst_mainwindow.dbf"));
    QVERIFY(!report.isEmpty());
    // A DBF with one field and one record gives the DBF editor something to open.
    QVERIFY(PayrollFixture::writeDbf(dbfFile, {PayrollFixture::field("NUME", 'C', 20)}, {{"Pop Ion"}}));
    auto mw = makeWindow();
    mw->show();
    QVERIFY(QTest::qWaitForWindowExposed(mw.get()));
    QMdiArea *area = mw->workspaceArea();
    const auto visibleWindows = [area] {
        QList<QMdiSubWindow *> shown;
        for (QMdiSubWindow *sub : area->subWindowList())
            if (sub->isVisible())
                shown << sub;
        return shown;
    };
    // Opens the window and gives back its widget.
    const auto open = [&]() -> QWidget * {
        // Counts frames first: a new frame means this request made a window; otherwise it reused a
        // kept editor, which is then in the active subwindow.
        const int before = int(area->subWindowList().size());
        if (window == QLatin1String("Personal"))
            mw->personal();
        else if (window == QLatin1String("Stocuri"))
            mw->stocFromIesiri();
        else if (window == QLatin1String("Salarii"))
            mw->salar();
        else if (window == QLatin1String("Jurnale"))
            mw->jurnale();
        else if (window == QLatin1String("Calculator"))
            mw->calculatorWindow();
        else if (window == QLatin1String("Viewer"))
            mw->showListFile(report);
        else if (window == QLatin1String("DBF"))
            mw->dbf(dbfFile);
        const QList<QMdiSubWindow *> subs = area->subWindowList();
        if (subs.size() > before)
            return subs.last()->widget();
        return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr;
    };
    if (window == QLatin1String("Stocuri"))
        mw->iesiri(); // the stock view is opened over the issues
    // Windows already visible, one for the Stocuri rows and none otherwise; every later count is
    // relative to this.
    const int beneath = int(visibleWindows().size());

    QPointer<QWidget> widget = open();
    QVERIFY(widget);
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(widget->parentWidget());
    QVERIFY(sub && sub->isVisible() && widget->isVisible());
    // Recorded so a kept editor can be checked to come back at the same size.
    const QSize size = sub->size();
    QCOMPARE(int(visibleWindows().size()), beneath + 1);

    if (how == QLatin1String("frame")) {
        sub->close();
    } else if (how == QLatin1String("escape")) {
        area->setActiveSubWindow(sub);
        // Escape goes to the focused child if there is one, since that is where a user's key press
        // lands.
        QWidget *focus = widget->focusWidget() ? widget->focusWidget() : widget.data();
        QTest::keyClick(focus, Qt::Key_Escape);
    } else {
        QToolButton *quit = nullptr;
        // Matches the button by its default action's text, either "Inchide - Esc" or "Close -
        // Esc".
        for (QToolButton *b : widget->findChildren<QToolButton *>())
            if (b->defaultAction()
                && (b->defaultAction()->text() == QLatin1String("Inchide - Esc")
                    || b->defaultAction()->text() == QLatin1String("Close - Esc")))
                quit = b;
        QVERIFY(quit && quit->isVisible());
        QTest::mouseClick(quit, Qt::LeftButton);
    }
    // Nothing of it is left on the workspace, not even an empty frame; a
    // window opened for one request goes away with its frame.
    const bool kept = window != QLatin1String("Calculator") && window != QLatin1String("Viewer")
                      && window != QLatin1String("DBF");
    if (kept)
        QVERIFY(sub && !sub->isVisible() && widget && !widget->isVisible());
    else
        QTRY_VERIFY(!sub && !widget);
    // Any window beneath is unaffected and stays visible.
    QCOMPARE(int(visibleWindows().size()), beneath);

    // Asked for again: a whole window, the editor in its frame.
    QPointer<QWidget> again = open();
    QVERIFY(again);
    auto *againSub = qobject_cast<QMdiSubWindow *>(again->parentWidget());
    QVERIFY(againSub && againSub->isVisible() && again->isVisible());
    QCOMPARE(int(visibleWindows().size()), beneath + 1);
    if (kept) {
        // A kept editor: the same one, in the same window, of the same size.
        QCOMPARE(again.data(), widget.data());
        QCOMPARE(againSub, sub.data());
        QCOMPARE(sub->size(), size);
    }
    // The editor, mapped into frame coordinates, lies wholly inside its frame's rectangle, so no
    // part of it is clipped or offset.
    QVERIFY(QRect(QPoint(0, 0), againSub->size()).contains(QRect(again->mapTo(againSub, QPoint(0, 0)), again->size())));
    QCOMPARE(m_boxes->titles(), QStringList());
}

void TestMainWindow::nomenclatureChooser_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<QString>("opened");
    // row is the entry picked, firstItem depends on the locale, and opened is the expected log
    // line, empty when the dialog is cancelled.
    QTest::newRow("hu, articles") << "hu" << 2 << true << "Raktárak" << "Articole:viewFocus";
    QTest::newRow("ro, salary groups") << "ro" << 5 << true << "Magazii" << "Grupe salariati:viewFocus";
    QTest::newRow("cancel") << "ro" << 3 << false << "Magazii" << QString();
}

void TestMainWindow::nomenclatureChooser()
{
    QFETCH(QString, locale);
    QFETCH(int, row);
    QFETCH(bool, accept);
    QFETCH(QString, firstItem);
    QFETCH(QString, opened);
    registerFakes();
    QSettings().setValue(QStringLiteral("quorlixlocal"), locale);
    // The chooser must start on row 1, read from this stored position.
    QSettings().setValue(QStringLiteral("diverse/dialogpos"), 1);
    auto mw = makeWindow();
    QuorlixUiRecorder ui;
    int startRow = -1;
    QStringList items;
    bool withPicture = false;
    // Answers the chooser dialog: records its state, selects row and returns Accepted or Rejected
    // as the row asks.
    ui.answerDialog([&](QDialog *dialog) {
        auto *chooser = qobject_cast<QDialogWithPicture *>(dialog);
        // The dialog must be a QDialogWithPicture with a picture widget and six picture files,
        // matching the six list entries checked below.
        withPicture = chooser && chooser->pictureWidget && chooser->pictureFiles.size() == 6;
        auto *list = dialog->findChild<QListWidget *>();
        startRow = list->currentRow();
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        list->setCurrentRow(row);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    mw->diverse();
    QCOMPARE(m_boxes->titles(), QStringList());
    QVERIFY(withPicture);
    QCOMPARE(startRow, 1);
    QCOMPARE(items.size(), 6);
    QCOMPARE(items.first(), firstItem);
    QCOMPARE(m_log, opened.isEmpty() ? QStringList() : QStringList{opened});
    // The chooser reopens on the row chosen last, also after a Cancel.
    QCOMPARE(QSettings().value(QStringLiteral("diverse/dialogpos")).toInt(), row);
}

void TestMainWindow::setDateStoresAndTells()
{
    registerFakes();
    auto mw = makeWindow();
    QCOMPARE(mw->dateField()->date(), QDate(2026, 3, 15)); // shown at start, nothing stored
    // Opens five editors through member pointers; of them, planCont receives no setDate below.
    for (auto open : {&MainWindow::arhiva, &MainWindow::valute, &MainWindow::jurnale, &MainWindow::planCont,
                      &MainWindow::arhivaJurnal})
        (mw.get()->*open)();
    mw->workspaceArea()->closeAllSubWindows(); // hidden editors are told too
    m_log.clear();
    mw->dateField()->setDate(QDate(2026, 4, 2));
    QCOMPARE(m_boxes->titles(), QStringList());
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 4, 2));
    QCOMPARE(storedDate(QStringLiteral("gest_users")), QDate(2026, 4, 2));
    // The four date-dependent editors are told in this fixed order, and the order is part of what
    // is checked.
    QCOMPARE(m_log, (QStringList{"Jurnale:setDate 2026-04-02", "Arhiva jurnale:setDate 2026-04-02",
                                 "Curs valutar:setDate 2026-04-02", "Arhiva:setDate 2026-04-02"}));
    // Setting the date it already shows runs nothing.
    m_log.clear();
    mw->dateField()->setDate(QDate(2026, 4, 2));
    QCOMPARE(m_log, QStringList());
}

void TestMainWindow::setDateFailureKeepsBoth()
{
    registerFakes();
    // The trigger makes every update of gest_users fail with SQLSTATE 45000, and its message must
    // appear in the error box.
    QVERIFY(QuorlixTest::execAll(admin(), {
        QStringLiteral("CREATE TRIGGER quorlix.gest_users_refuse BEFORE UPDATE ON quorlix.gest_users FOR EACH ROW "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='gest_users refused'")}));
    auto mw = makeWindow();
    mw->jurnale();
    m_log.clear();
    mw->dateField()->setDate(QDate(2026, 5, 20));
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare")});
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("gest_users refused")));
    // Neither table moves, although only gest_users refused; the field returns to the old day and
    // no editor is told.
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 3, 15));
    QCOMPARE(storedDate(QStringLiteral("gest_users")), QDate(2026, 3, 15));
    QCOMPARE(mw->dateField()->date(), QDate(2026, 3, 15));
    QCOMPARE(m_log, QStringList());
    QVERIFY(QuorlixTest::execAll(admin(), {QStringLiteral("DROP TRIGGER quorlix.gest_users_refuse")}));
    // The next change goes through.
    mw->dateField()->setDate(QDate(2026, 5, 21));
    QCOMPARE(storedDate(QStringLiteral("gest_users")), QDate(2026, 5, 21));
    QCOMPARE(m_log, QStringList{"Jurnale:setDate 2026-05-21"});
}

void TestMainWindow::dateDialogOffersWorkingMonth()
{
    auto mw = makeWindow();
    QuorlixUiRecorder ui;
    QDate minimum, maximum, selected;
    // Records the calendar's limits and selection, then picks the month's last day and accepts.
    ui.answerDialog([&](QDialog *dialog) {
        auto *calendar = dialog->findChild<QCalendarWidget *>();
        minimum = calendar->minimumDate();
        maximum = calendar->maximumDate();
        selected = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2026, 3, 31));
        return int(QDialog::Accepted);
    });
    mw->dateAction()->trigger();
    // The calendar spans exactly the working date's month, first day to last, and starts on the
    // current working day.
    QCOMPARE(minimum, QDate(2026, 3, 1));
    QCOMPARE(maximum, QDate(2026, 3, 31));
    QCOMPARE(selected, QDate(2026, 3, 15));
    // Accepting updates the field and stores the new day.
    QCOMPARE(mw->dateField()->date(), QDate(2026, 3, 31));
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 3, 31));
    // Cancel changes nothing.
    ui.answerDialog([](QDialog *dialog) {
        dialog->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2026, 3, 2));
        return int(QDialog::Rejected);
    });
    mw->dateDialog();
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 3, 31));
}

void TestMainWindow::rateLabel_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    const QString usd = QStringLiteral("<font color=blue>USD </font> ");
    const QString eur = QStringLiteral("<font color=blue> EUR </font> ");
    // Each row is (data_curenta, curs_euro, curs_usd); the label shows USD first, taken from the
    // third value, then EUR.
    const QStringList rows = {QStringLiteral("('2026-03-01', 4.9712, 4.5501)"),
                              QStringLiteral("('2026-03-10', 4.9800, 4.6000)"),
                              QStringLiteral("('2026-03-20', 4.9900, 1234.5)")};
    // Before the first row no rate applies, and the label is a single space.
    QTest::newRow("before every rate") << rows << QDate(2026, 2, 28) << QStringLiteral(" ");
    QTest::newRow("on a rate day") << rows << QDate(2026, 3, 10) << " " + usd + "4.6000" + eur + "4.9800";
    // Between rows, the latest row not after the date applies: the second row's 4.6000 and 4.9800.
    QTest::newRow("between rate days") << rows << QDate(2026, 3, 19) << " " + usd + "4.6000" + eur + "4.9800";
    // 1234.5 is printed with a thousands separator and four decimals, as 1,234.5000.
    QTest::newRow("thousands") << rows << QDate(2026, 4, 1) << " " + usd + "1,234.5000" + eur + "4.9900";
}

void TestMainWindow::rateLabel()
{
    QFETCH(QStringList, rows);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    // The rows from the data go into one multi-row INSERT.
    QVERIFY(QuorlixTest::execAll(admin(), {QStringLiteral("INSERT INTO quorlix.quorlix_curs_valutar "
                                                          "(data_curenta, curs_euro, curs_usd) VALUES ")
                                           + rows.join(QLatin1Char(','))}));
    auto mw = makeWindow();
    // Changing the field's date is what refreshes the label.
    mw->dateField()->setDate(date);
    QCOMPARE(mw->rateLabel()->text(), expected);
}

// A window that refuses to close (its save failed) keeps the program open,
// by the window's close and by Exit alike; once it agrees, the program closes.
// The main window goes with dialogs open in its workspace: a dialog hides
// itself as it is destroyed, and nothing may then read its half-destroyed
// workspace window (the sanitizer build aborts on such a call).
void TestMainWindow::destroyedWithWindowsOpen()
{
    registerFakes();
    // Jurnale's factory returns a QDialog instead of a FakeEditor, so a dialog sits in the
    // workspace when the window is destroyed.
    MainWindow::registerEditor(MainWindow::Jurnale, [](const QString &title, int, MainWindow *mw) -> QWidget * {
        auto *editor = new QDialog(mw);
        editor->setWindowTitle(title);
        return editor;
    });
    const QString report = writeReport();
    QVERIFY(!report.isEmpty());
    auto mw = makeWindow();
    mw->show();
    QVERIFY(QTest::qWaitForWindowExposed(mw.get()));
    mw->jurnale();
    mw->calculatorWindow();
    mw->calculatorWindow();
    mw->showListFile(report);
    mw->planCont();
    mw->valute();
    mw->editor(MainWindow::Valute)->close(); // a kept editor hidden beside them
    // In creation order, index 2 is the second calculator's frame, which is left minimized.
    mw->workspaceArea()->subWindowList().at(2)->showMinimized();
    QList<QPointer<QWidget>> windows;
    for (QMdiSubWindow *sub : mw->workspaceArea()->subWindowList())
        windows << QPointer<QWidget>(sub) << QPointer<QWidget>(sub->widget());
    // Six frames and their six widgets are tracked: Jurnale, two calculators, the viewer, PlanCont
    // and Valute.
    QCOMPARE(windows.size(), 12);
    QVERIFY(mw->editor(MainWindow::Jurnale)->isVisible());
    QCOMPARE(mw->findChildren<QCalculatorDialog *>().size(), 2);
    mw.reset();
    // Each pointer must be null: destroying the window deletes every frame and widget, whether
    // visible, hidden or minimized.
    for (const QPointer<QWidget> &w : std::as_const(windows))
        QVERIFY(!w);
    QCOMPARE(m_boxes->titles(), QStringList());
}

void TestMainWindow::closeWaitsForEveryWindow()
{
    bool refuse = true;
    // The DBF editor factory receives the file path and a title; its editor refuses to close while
    // refuse is true.
    MainWindow::registerDbfEditor([&refuse](const QString &, const QString &title, MainWindow *parent) -> QWidget * {
        auto *editor = new RefusingEditor(&refuse, parent);
        editor->setWindowTitle(title);
        return editor;
    });
    auto mw = makeWindow();
    mw->show();
    mw->dbf(QStringLiteral("/tmp/salarii.dbf"));
    // close returns false because the editor refused.
    QVERIFY(!mw->close());
    QVERIFY(mw->isVisible());
    // Two boxes: the editor's own, then one from the window that names the editor's title.
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->boxes().at(0).text, QStringLiteral("Salvarea a esuat"));
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("Editor - /tmp/salarii.dbf")));
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("ramane deschis")));
    // closeAllWindows is refused in the same way.
    QApplication::closeAllWindows();
    QVERIFY(mw->isVisible());

    refuse = false;
    m_boxes->clear();
    // With the flag cleared, the editor accepts, the window closes, and no box is raised.
    QVERIFY(mw->close());
    QVERIFY(!mw->isVisible());
    QCOMPARE(m_boxes->count(), 0);
}

// Another run moved the stored working date: a posting asks which day to
// use. The day shown is stored back; the new day is shown from then on;
// Cancel posts nothing.
void TestMainWindow::postingAsksWhenDateChangedElsewhere()
{
    auto mw = makeWindow();
    // shown is the day the field displays, the seeded working date.
    QCOMPARE(QuorlixWorkingDate::shown(), QDate(2026, 3, 15));
    const auto elsewhere = [this](const QString &date) {
        QVERIFY(QuorlixTest::execAll(admin(), {QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta='%1'").arg(date),
                                               QStringLiteral("UPDATE quorlix.gest_users SET data_curenta='%1'").arg(date)}));
    };
    // Unchanged: nothing is asked.
    QVERIFY(QuorlixWorkingDate::confirm(mw.get()));
    QCOMPARE(m_boxes->count(), 0);

    elsewhere(QStringLiteral("2026-04-20"));
    // Answer 0 keeps the shown day and writes it back over the day changed elsewhere, in both
    // tables.
    m_boxes->queueCustomAnswer(0);
    QVERIFY(QuorlixWorkingDate::confirm(mw.get()));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().title, QStringLiteral("Data de lucru"));
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("15.03.2026")));
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("20.04.2026")));
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 3, 15));
    QCOMPARE(storedDate(QStringLiteral("gest_users")), QDate(2026, 3, 15));
    QCOMPARE(mw->dateField()->date(), QDate(2026, 3, 15));

    elsewhere(QStringLiteral("2026-04-20"));
    // Answer 1 adopts the day stored elsewhere: the field and shown both move to it, and it stays
    // stored.
    m_boxes->queueCustomAnswer(1);
    QVERIFY(QuorlixWorkingDate::confirm(mw.get()));
    QCOMPARE(mw->dateField()->date(), QDate(2026, 4, 20));
    QCOMPARE(QuorlixWorkingDate::shown(), QDate(2026, 4, 20));
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 4, 20));

    // Cancelled: a script posting runs none of its statements.
    elsewhere(QStringLiteral("2026-05-02"));
    m_boxes->clear();
    // Answer 2 cancels; after clear, that box is the only one raised.
    m_boxes->queueCustomAnswer(2);
    QGestPrelucrari runner;
    // runScript still returns true when cancelled; isCancelled is what separates the two outcomes.
    QVERIFY(runner.runScript(QStringLiteral("01"), QStringLiteral("validint.sql"), QStringLiteral(".")));
    QVERIFY(runner.isCancelled());
    QCOMPARE(m_boxes->count(), 1);
    // The day changed elsewhere stays stored, and the field keeps the last day it adopted.
    QCOMPARE(storedDate(QStringLiteral("quorlix_users")), QDate(2026, 5, 2));
    QCOMPARE(mw->dateField()->date(), QDate(2026, 4, 20));
}

// QTEST_MAIN creates the application and runs every private slot of TestMainWindow, with init and
// cleanup around each test; the moc include is needed because this file defines Q_OBJECT classes.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
