// The on-screen keyboard: keys by language, caps lock, editing, stored state.
#include "qquorlixkeyboard.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QPushButton>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

// Each case builds a keyboard from g_locale and QSettings. init clears the settings, so a stored
// caps lock or size from one case does not reach the next.
class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void keysByLanguage_data();
    void keysByLanguage();
    void capsLockAndStoredState();
    void keysEditTheLine_data();
    void keysEditTheLine();
};

namespace {
// Labels of keyboard.keys() in the order the keyboard returns them; every index check below relies
// on that order.
QStringList labels(const QQuorlixKeyboard &keyboard)
{
    QStringList out;
    for (QToolButton *key : keyboard.keys())
        out << key->text();
    return out;
}

// Returns the first key whose label matches exactly, or null. keysEditTheLine verifies the pointer
// before clicking.
QToolButton *keyLabelled(const QQuorlixKeyboard &keyboard, const QString &label)
{
    for (QToolButton *key : keyboard.keys())
        if (key->text() == label)
            return key;
    return nullptr;
}
} // namespace

void TestKeyboard::initTestCase()
{
    // These names make the default QSettings() open the same store the keyboard writes to.
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
}

void TestKeyboard::init() { QuorlixTest::clearSettings(); }

// The count is 10 digits, 30 layout keys, the accent keys and the space. For "ro" and "hu" that is
// 10 + 30 + 14 + 1 = 55, and for "en" it is 41. "RO" gets no accents, so the locale match is
// case-sensitive.
void TestKeyboard::keysByLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("accents"); // keys 40.. before the space, lower case
    const QString both = QString::fromUtf8("ăâîşţáéíóöőúüű");
    QTest::newRow("ro") << "ro" << 55 << both;
    QTest::newRow("hu") << "hu" << 55 << both;
    QTest::newRow("en") << "en" << 41 << "";
    QTest::newRow("RO is not ro") << "RO" << 41 << "";
}

void TestKeyboard::keysByLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(QString, accents);
    g_locale = locale;
    QQuorlixKeyboard keyboard(QString(), QStringLiteral("Keyboard"));
    const QStringList l = labels(keyboard);
    QCOMPARE(l.size(), count);
    // Indices 0 to 9 are the digits, 10 to 39 the layout keys, and the accents run from 40 up to
    // the space, which is last.
    QCOMPARE(l.mid(0, 10).join(QString()), QStringLiteral("0123456789"));
    QCOMPARE(l.mid(10, 30).join(QString()), QStringLiteral("qwertyuiopasdfghjkl*`zxcvbnm,."));
    QCOMPARE(l.mid(40, count - 41).join(QString()), accents);
    QCOMPARE(l.last(), QStringLiteral(" "));
    // The default size, since init cleared any stored one.
    QCOMPARE(keyboard.size(), QSize(684, 360));
}

void TestKeyboard::capsLockAndStoredState()
{
    g_locale = QStringLiteral("hu");
    {
        QQuorlixKeyboard keyboard(QString(), QStringLiteral("Keyboard"));
        QVERIFY(!keyboard.capsLock());
        // Caps lock turns letters, accents included, into upper case: index 10 becomes "Q", and
        // indices 40 and 53 take the upper-case code points of the first and last accent keys.
        keyboard.findChild<QToolButton *>(QStringLiteral("capsLock"))->click();
        const QStringList l = labels(keyboard);
        QCOMPARE(l.at(10), QStringLiteral("Q"));
        QCOMPARE(l.at(40), QString(QChar(0x0102)));
        QCOMPARE(l.at(53), QString(QChar(0x0170)));
        // Both sides come from the same upper-case labels, so this passes only if those keys equal
        // their own lower case, that is, if caps lock did not change them.
        for (int i : {0, 29, 30, 38, 39, 54}) // digits, "*", "`", ",", ".", space keep their form
            QCOMPARE(l.at(i), labels(keyboard).at(i).toLower());
        // The size is changed before Cancel; Cancel still stores it and the caps lock state under
        // "quorlixkeyboard/".
        keyboard.resize(700, 400);
        keyboard.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("quorlixkeyboard/Size")).toSize(), QSize(700, 400));
    QCOMPARE(settings.value(QStringLiteral("quorlixkeyboard/capslock")).toBool(), true);
    // A new keyboard starts with the stored caps lock on. Clicking caps lock again brings back the
    // lower-case accents.
    QQuorlixKeyboard again(QString(), QStringLiteral("Keyboard"));
    QVERIFY(again.capsLock());
    QCOMPARE(labels(again).at(40), QString(QChar(0x0102)));
    again.findChild<QToolButton *>(QStringLiteral("capsLock"))->click();
    QCOMPARE(labels(again).at(40), QString(QChar(0x0103)));
    QCOMPARE(labels(again).at(53), QString(QChar(0x0171)));
}

// The keyboard starts with start as its text. A selection is replaced by the key, and backspace
// removes only the selection when there is one: "abcd" with 0..3 selected leaves "d".
void TestKeyboard::keysEditTheLine_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectFrom"); // -1: cursor at the end, no selection
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("key"); // a key label, or "<-"
    QTest::addColumn<QString>("expected");
    QTest::newRow("insert at the end") << "ab" << -1 << 0 << "q" << "abq";
    QTest::newRow("replace a selection") << "abcd" << 1 << 2 << "7" << "a7d";
    QTest::newRow("space") << "ab" << -1 << 0 << " " << "ab ";
    QTest::newRow("backspace") << "abc" << -1 << 0 << "<-" << "ab";
    QTest::newRow("backspace removes a selection") << "abcd" << 0 << 3 << "<-" << "d";
}

void TestKeyboard::keysEditTheLine()
{
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Only the base keys exist under "en", so each label matches a single key.
    g_locale = QStringLiteral("en");
    QQuorlixKeyboard keyboard(start, QStringLiteral("Keyboard"));
    if (selectFrom >= 0)
        keyboard.inputLine()->setSelection(selectFrom, selectLength);
    QToolButton *button = key == QLatin1String("<-")
        ? keyboard.findChild<QToolButton *>(QStringLiteral("backspace"))
        : keyLabelled(keyboard, key);
    QVERIFY(button);
    button->click();
    QCOMPARE(keyboard.text(), expected);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
