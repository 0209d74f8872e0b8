// The application options, icon size and colour pages: what they read, what
// "Default" sets, what OK stores and what Cancel leaves alone.
#include "qconfigapptab.h"
#include "qiconsizetab.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_keyring.h"
#include "quorlix_messages.h"
#include "quorlix_settings_check.h"
#include "quorlix_ui.h"
#include "settings_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

// Each private slot is one Qt Test case; Qt Test runs init() before and cleanup() after every one
// of them, data-driven rows included.
class TestSettingsPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every case starts from an emptied store and company firma_a, locale "ro", user ana on
    // localhost:3306, so company keys read as "firma_a/..." and the keyring account is built from
    // these three values.
    void init();
    // Resets the keyring backend, whose lambdas may capture locals of a case that has already
    // ended.
    void cleanup();

    void freshStoreGivesDefaults();
    void defaultThenCancelChangesNothing();
    void defaultThenOkStores();
    void otherCompanyUntouched();
    void untickingForgetsTheSavedPassword();
    void iconSizesLiveAndStoredOnOk();
    void colours_data();
    void colours();
    void unwritableStoreToldOnce();
};

void TestSettingsPages::init()
{
    QuorlixTest::clearSettings();
    g_currentDatabase = QStringLiteral("firma_a");
    g_locale = QStringLiteral("ro");
    g_userName = QStringLiteral("ana");
    g_host = QStringLiteral("localhost");
    g_port = 3306;
}

void TestSettingsPages::cleanup()
{
    // An empty backend keeps a later case from calling a stub whose captured list no longer
    // exists.
    QuorlixKeyring::setBackend({});
}

void TestSettingsPages::freshStoreGivesDefaults()
{
    // These globals are set away from what the empty store gives (false, 5, "ro"), so the checks
    // below pass only if building the page overwrites them from the store.
    g_savePassword = true;
    g_editFontPlus = 2;
    g_locale = QStringLiteral("hu");
    QConfigAppTab page{QString()};
    // Opening the page reads the store into the globals.
    QCOMPARE(g_savePassword, false);
    QCOMPARE(g_editFontPlus, 5);
    QCOMPARE(g_locale, QStringLiteral("ro"));
    // On an empty store, all four check boxes start unticked.
    for (QCheckBox *box : {page.savePasswordBox(), page.textEditReadOnlyBox(), page.hideToolButtonsBox(), page.noBarcodeBox()})
        QVERIFY(!box->isChecked());
    QCOMPARE(page.inputOrderEdit()->text(), QStringLiteral("123"));
    QCOMPARE(page.outputOrderEdit()->text(), QStringLiteral("123"));
    QCOMPARE(page.fontPlusBox()->value(), 5);
    QCOMPARE(page.fontPlusBox()->maximum(), 10);
    QVERIFY(page.languageButton(0)->isChecked());
    QVERIFY(page.savePasswordBox()->toolTip().contains(QLatin1String("keyring")));
    // saveTab() returns true when the store was written.
    QVERIFY(page.saveTab());
    QSettings s = SettingsFixture::store();
    QCOMPARE(s.value(QStringLiteral("texteditreadonly")).toBool(), false);
    // value() already gives false for a missing key, so this checks that saving writes unchanged
    // defaults out as real keys.
    QVERIFY(s.contains(QStringLiteral("texteditreadonly")));
    // Company options are stored under the current database name, so "inputinsert" becomes
    // "firma_a/inputinsert".
    QCOMPARE(s.value(QStringLiteral("firma_a/inputinsert")).toString(), QStringLiteral("123"));
    QCOMPARE(s.value(QStringLiteral("firma_a/faracod")).toBool(), false);
    QCOMPARE(s.value(QStringLiteral("editfontplus")).toInt(), 5);
    QCOMPARE(s.value(QStringLiteral("quorlixlocal")).toString(), QStringLiteral("ro"));
}

void TestSettingsPages::defaultThenCancelChangesNothing()
{
    {
        // The QSettings is scoped so it is destroyed, and its values synced, before the page reads
        // them.
        QSettings s = SettingsFixture::store();
        s.setValue(QStringLiteral("savepassword"), true);
        s.setValue(QStringLiteral("editfontplus"), 8);
        s.setValue(QStringLiteral("firma_a/inputinsert"), QStringLiteral("321"));
    }
    QConfigAppTab page{QString()};
    // The Default button changes only the widgets; nothing reaches the store or the globals until
    // saveTab().
    page.findChild<QPushButton *>(QStringLiteral("defaultButton"))->click();
    QVERIFY(!page.savePasswordBox()->isChecked());
    // Default ticks the read-only box although an empty store leaves it unticked, so "default" and
    // "missing key" give different widgets.
    QVERIFY(page.textEditReadOnlyBox()->isChecked());
    QCOMPARE(page.inputOrderEdit()->text(), QStringLiteral("123"));
    QCOMPARE(page.fontPlusBox()->value(), 5);
    // Cancel: saveTab() never runs.
    QSettings s = SettingsFixture::store();
    QCOMPARE(s.value(QStringLiteral("savepassword")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("editfontplus")).toInt(), 8);
    QCOMPARE(s.value(QStringLiteral("firma_a/inputinsert")).toString(), QStringLiteral("321"));
    // The key never written stays absent, which shows that Default saved nothing.
    QVERIFY(!s.contains(QStringLiteral("texteditreadonly")));
    QCOMPARE(g_savePassword, true);
    QCOMPARE(g_editFontPlus, 8);
}

void TestSettingsPages::defaultThenOkStores()
{
    // A language code that matches none of the three buttons leaves all of them unchecked.
    SettingsFixture::store().setValue(QStringLiteral("quorlixlocal"), QStringLiteral("xx"));
    QConfigAppTab page{QString()};
    for (int i = 0; i < 3; ++i)
        QVERIFY(!page.languageButton(i)->isChecked());
    // backToDefault() is called directly here, where the previous case clicked the button.
    page.backToDefault();
    // The order text is stored exactly as typed ("9 a"), with nothing checked or rejected.
    page.outputOrderEdit()->setText(QStringLiteral("9 a"));
    QVERIFY(page.saveTab());
    QSettings s = SettingsFixture::store();
    QCOMPARE(s.value(QStringLiteral("texteditreadonly")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("firma_a/outputinsert")).toString(), QStringLiteral("9 a"));
    // No language chosen: the stored code goes back unchanged.
    QCOMPARE(s.value(QStringLiteral("quorlixlocal")).toString(), QStringLiteral("xx"));
    QCOMPARE(g_locale, QStringLiteral("xx"));
}

// Only the current company's keys are read and written; firma_b's stay as stored, and keys it
// never had are not created.
void TestSettingsPages::otherCompanyUntouched()
{
    {
        QSettings s = SettingsFixture::store();
        s.setValue(QStringLiteral("firma_b/inputinsert"), QStringLiteral("213"));
        s.setValue(QStringLiteral("firma_b/faracod"), true);
        s.setValue(QStringLiteral("firma_a/inputinsert"), QStringLiteral("312"));
    }
    QConfigAppTab page{QString()};
    QCOMPARE(page.inputOrderEdit()->text(), QStringLiteral("312"));
    QVERIFY(!page.noBarcodeBox()->isChecked());
    page.inputOrderEdit()->setText(QStringLiteral("132"));
    page.noBarcodeBox()->setChecked(true);
    // Language button 1 stores "hu", as the last check shows.
    page.languageButton(1)->setChecked(true);
    QVERIFY(page.saveTab());
    QSettings s = SettingsFixture::store();
    QCOMPARE(s.value(QStringLiteral("firma_a/inputinsert")).toString(), QStringLiteral("132"));
    QCOMPARE(s.value(QStringLiteral("firma_a/faracod")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("firma_b/inputinsert")).toString(), QStringLiteral("213"));
    QCOMPARE(s.value(QStringLiteral("firma_b/faracod")).toBool(), true);
    QVERIFY(!s.contains(QStringLiteral("firma_b/outputinsert")));
    QCOMPARE(g_locale, QStringLiteral("hu"));
}

void TestSettingsPages::untickingForgetsTheSavedPassword()
{
    // The stub keyring cannot read, always writes, and records each account passed to remove, so
    // the case can see which password was forgotten.
    QStringList removed;
    QuorlixKeyring::Backend backend;
    backend.read = [](const QString &, QString *) { return false; };
    backend.write = [](const QString &, const QString &, QString *) { return true; };
    backend.remove = [&removed](const QString &account, QString *) {
        removed << account;
        return true;
    };
    QuorlixKeyring::setBackend(backend);
    SettingsFixture::store().setValue(QStringLiteral("savepassword"), true);
    {
        QConfigAppTab page{QString()};
        // While the box is still ticked, saving leaves the keyring alone.
        QVERIFY(page.saveTab()); // still ticked: nothing forgotten
        QVERIFY(removed.isEmpty());
        page.savePasswordBox()->setChecked(false);
        QVERIFY(page.saveTab());
    }
    // The account removed is the one built from the user, host and port that init() set.
    QCOMPARE(removed, QStringList{QuorlixKeyring::accountKey(QStringLiteral("ana"), QStringLiteral("localhost"), 3306)});
    QCOMPARE(SettingsFixture::store().value(QStringLiteral("savepassword")).toBool(), false);

    // A keyring that refuses is reported, not passed over.
    backend.remove = [](const QString &, QString *error) {
        *error = QStringLiteral("locked");
        return false;
    };
    QuorlixKeyring::setBackend(backend);
    SettingsFixture::store().setValue(QStringLiteral("savepassword"), true);
    // Message boxes are gathered by the recorder, and has() looks one up by title and text.
    QuorlixMessageRecorder boxes;
    QConfigAppTab page{QString()};
    page.savePasswordBox()->setChecked(false);
    // A keyring that refuses the removal makes saveTab() return false and show an "Eroare" box
    // holding the keyring's own error text.
    QVERIFY(!page.saveTab());
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("locked")));
}

void TestSettingsPages::iconSizesLiveAndStoredOnOk()
{
    // Tool bar 48 and tool button 32 should show up as the widgets' starting values.
    g_toolIconSize = QSize(48, 48);
    g_toolButtonSize = QSize(32, 32);
    QList<int> bars, buttons;
    QuorlixSettingsHooks hooks;
    // apparenceConfig receives each live tool-bar size and toolButtonIconSize each live
    // tool-button size, and both lists record the calls.
    hooks.apparenceConfig = [&bars](int n) { bars << n; };
    hooks.toolButtonIconSize = [&buttons](int n) { buttons << n; };
    {
        QIconSizeTab page(QString(), nullptr, hooks);
        QCOMPARE(page.toolBarSpin()->value(), 48);
        QCOMPARE(page.toolBarSlider()->value(), 48);
        QCOMPARE(page.toolButtonSlider()->value(), 32);
        QCOMPARE(page.toolBarSpin()->minimum(), 10);
        QCOMPARE(page.toolButtonSpin()->maximum(), 100);
        QVERIFY(bars.isEmpty() && buttons.isEmpty()); // building fires nothing
        // The spin box and the slider stay in step, and each change calls the hook once, so 39
        // gives bars == {39}.
        page.toolBarSpin()->setValue(39);
        QCOMPARE(page.toolBarSlider()->value(), 39);
        QCOMPARE(bars, QList<int>{39});
        // Default applies 41 to the tool bar and 30 to the tool button at once, the sample button
        // included, but leaves the stored size and the global until saveTab().
        page.findChild<QPushButton *>(QStringLiteral("defaultButton"))->click();
        QCOMPARE(bars.last(), 41);
        QCOMPARE(buttons.last(), 30);
        QCOMPARE(page.sampleButton()->iconSize(), QSize(30, 30));
        QCOMPARE(page.toolButtonSlider()->value(), 30);
        // Cancel: the stored size and the global stay.
        QCOMPARE(g_toolButtonSize, QSize(32, 32));
        QVERIFY(!SettingsFixture::store().contains(QStringLiteral("toolbuttonsize")));
        QVERIFY(page.saveTab());
    }
    // After saveTab(), the page has gone and the global and the store both hold 30×30.
    QCOMPARE(g_toolButtonSize, QSize(30, 30));
    QCOMPARE(SettingsFixture::store().value(QStringLiteral("toolbuttonsize")).toSize(), QSize(30, 30));
}

void TestSettingsPages::colours_data()
{
    // Each row gives the label index, the colour the picker answers (an invalid colour means
    // cancel), the hex text expected and the number of desktop repaints.
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("deskRepaints");
    QTest::newRow("desktop red") << 0 << QColor(255, 0, 0) << "FF0000" << 1;
    // Row 0 (desktop) repaints even when the picker is cancelled, while rows 1 to 4 never repaint.
    QTest::newRow("desktop cancelled still repaints") << 0 << QColor() << "123456" << 1;
    QTest::newRow("character") << 1 << QColor(0x0a, 0xbc, 0xde) << "0ABCDE" << 0;
    QTest::newRow("numeric cancelled") << 2 << QColor() << "123456" << 0;
    QTest::newRow("date") << 3 << QColor(1, 2, 3) << "010203" << 0;
    QTest::newRow("logical") << 4 << QColor(255, 255, 255) << "FFFFFF" << 0;
}

void TestSettingsPages::colours()
{
    QFETCH(int, row);
    QFETCH(QColor, answer);
    QFETCH(QString, expected);
    QFETCH(int, deskRepaints);
    // The order of this array matches label rows 0 to 4.
    QString *globals[] = {&g_deskTopColor, &g_quorlixCharFieldColor, &g_quorlixNumericFieldColor,
                          &g_quorlixDateFieldColor, &g_quorlixLogicalFieldColor};
    // Every colour starts at 123456, so both the colour the picker is offered and the value a
    // cancel keeps are known.
    for (QString *g : globals)
        *g = QStringLiteral("123456");
    int repaints = 0;
    QuorlixSettingsHooks hooks;
    hooks.setDeskColor = [&repaints] { ++repaints; };
    QCustomFieldColorsTab page(nullptr, hooks);
    QVERIFY(page.label(row)->text().startsWith(QLatin1String("<font color='#123456'>")));
    QuorlixUiRecorder ui;
    // No answer is registered for an invalid colour, which the page sees as a cancelled picker.
    if (answer.isValid())
        ui.answer(QStringLiteral("color"), answer);
    // A double-click opens exactly one picker request, offered the current colour 0x123456.
    QTest::mouseDClick(page.label(row), Qt::LeftButton);
    QCOMPARE(int(ui.requests().size()), 1);
    QCOMPARE(ui.requests().first().args.value(QStringLiteral("color")).value<QColor>(), QColor(0x12, 0x34, 0x56));
    // The colour is stored as six upper-case hex digits with no '#', so QColor(0x0a, 0xbc, 0xde)
    // gives "0ABCDE".
    QCOMPARE(*globals[row], expected);
    QVERIFY(page.label(row)->text().startsWith(QStringLiteral("<font color='#%1'>").arg(expected)));
    QCOMPARE(repaints, deskRepaints);
}

// The settings file cannot be written (a folder stands where it should be,
// which stops even an administrator): the page tells it once, naming the
// file, and a second save says nothing more.
void TestSettingsPages::unwritableStoreToldOnce()
{
    // This is the path that QSettings uses for that organisation and application; any file there
    // is removed and a folder is made in its place.
    const QString file = QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).fileName();
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    // Clears the once-only flag before the case and again at its end, so the cases around it start
    // fresh.
    QuorlixSettingsCheck::resetTold();
    QuorlixMessageRecorder boxes;
    {
        QConfigAppTab page{QString()};
        page.savePasswordBox()->setChecked(true);
        // The return values are ignored here; only the number of boxes shown is checked.
        page.saveTab();
        page.saveTab();
    }
    // The folder is removed before any check, because a failing QCOMPARE returns at once and would
    // leave it in place.
    QVERIFY(QDir(file).removeRecursively());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Setari"));
    // On failure, the box text is printed so the path it actually named can be seen.
    QVERIFY2(boxes.last().text.contains(QDir::toNativeSeparators(file)), qPrintable(boxes.last().text));
    QuorlixSettingsCheck::resetTold();
}

QTEST_MAIN(TestSettingsPages)
#include "tst_settings_pages.moc"
