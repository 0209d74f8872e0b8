// The validating field, its standard kinds and the verifying dialogs: keys,
// completion history, lookups, and verification against a scratch company.
#include "qcalculatordialog.h"
#include "qquorlixdialog.h"
#include "qquorlixkeyboard.h"
#include "qquorlixlineedit.h"
#include "qstandardlineedits.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"

#include <QMenu>
#include <QPushButton>
#include <QCalendarWidget>
#include <QCompleter>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {
// A field that counts its lookups and answers verify() as told.
class ProbeEdit : public QQuorlixLineEdit
{
public:
    // log and id let the dialog tests record the order in which verify() is called; a null log
    // records nothing. The field starts empty with no parent.
    ProbeEdit(bool pass = true, QList<int> *log = nullptr, int id = 0)
        : QQuorlixLineEdit(QString(), nullptr), m_pass(pass), m_log(log), m_id(id) {}
    // The id is appended before answering, so repeated calls show up as repeated ids.
    bool verify() override
    {
        if (m_log)
            m_log->append(m_id);
        return m_pass;
    }
    // Counts lookups instead of opening a dialog; F9 and a double click reach it.
    void doSearch() override { ++searches; }
    int searches = 0;

private:
    bool m_pass;
    QList<int> *m_log;
    int m_id;
};

// For nozero, quantity and noempty the flag sends refusals to a box (true) or to the tool tip
// (false). For the date field, true makes an empty text refused. Unknown kinds such as "base" give
// the plain field. The caller owns the widget.
QQuorlixLineEdit *makeField(const QString &kind, bool flag, const QString &text)
{
    if (kind == QLatin1String("double"))
        return new QDoubleLineEdit(text);
    if (kind == QLatin1String("nozero"))
        return new QNoZeroDoubleLineEdit(flag, text);
    if (kind == QLatin1String("quantity"))
        return new QQuantityLineEdit(flag, text);
    if (kind == QLatin1String("date"))
        return new QDateLineEdit(flag, text);
    if (kind == QLatin1String("noempty"))
        return new QNoEmptyLineEdit(flag, text);
    if (kind == QLatin1String("account"))
        return new QAccountLineEdit(text);
    if (kind == QLatin1String("noverifyaccount"))
        return new QNoVerifyAccountLineEdit(text);
    if (kind == QLatin1String("journal"))
        return new QJurnalLineEdit(text);
    return new QQuorlixLineEdit(text, nullptr);
}
} // namespace

// Most cases work against m_db through g_currentDatabase. init resets settings, completion
// history, locale and the account picker before every case.
class TestLineEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void keys_data();
    void keys();
    void f9StaysWithTheField();
    void doubleClickSearches();
    void contextMenuEndsWithKeyboard();
    void completionHistory_data();
    void completionHistory();
    void completerIsACopyTakenAtConstruction();
    void keyboardLookup_data();
    void keyboardLookup();

    void verification_data();
    void verification();
    void amountTyping_data();
    void amountTyping();
    void typedIntoAColumn_data();
    void typedIntoAColumn();
    void programFiguresReadOnce();
    void twoReadingsAsked_data();
    void twoReadingsAsked();
    void chosenReadingStored_data();
    void chosenReadingStored();
    void databaseVerification_data();
    void databaseVerification();

    void calendarLookup();
    void journalChooser();
    void journalChooserOnEmptyTable();
    void accountLookupWithoutPicker();
    void keyboardKeepsTheFieldLength();
    void calculatorLookup_data();
    void calculatorLookup();

    void dialogWalk_data();
    void dialogWalk();
    void loginDialogOnlySignals();

private:
    QString m_db;      // chart and journals with rows
    QString m_emptyDb; // the same tables, no rows
    QString m_bareDb;  // no tables at all
};

void TestLineEdits::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
    QuorlixTest::useTestLogin();
    // One table list serves two databases. Account rows cover an accumulating account (type 0),
    // out-of-use (valid 2) and an unexpected validity (5). Journal codes are inserted out of
    // order, so ordering by code differs from insertion. typed_numbers has columns with 2 and 3
    // decimals and a whole-number column.
    const QStringList tables = {
        QStringLiteral("CREATE TABLE quorlix_plan_cont (id_account INT AUTO_INCREMENT PRIMARY KEY, "
                       "value_account VARCHAR(20) NOT NULL UNIQUE, name_account VARCHAR(255) NOT NULL DEFAULT '', "
                       "type_account TINYINT NOT NULL DEFAULT 1, valid_account TINYINT NOT NULL DEFAULT 0) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix_jurnale (id_jurnal INT AUTO_INCREMENT PRIMARY KEY, "
                       "name_jurnal VARCHAR(100) NOT NULL DEFAULT '', code_jurnal VARCHAR(10) NOT NULL DEFAULT '') "
                       "ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE typed_numbers (id INT AUTO_INCREMENT PRIMARY KEY, "
                       "amount DECIMAL(15,2) NOT NULL DEFAULT 0, quantity DECIMAL(15,3) NOT NULL DEFAULT 0, "
                       "whole INT NOT NULL DEFAULT 0) ENGINE=InnoDB"),
    };
    QString error;
    m_db = QuorlixTest::createDatabase(QStringLiteral("wle"));
    // QVERIFY2 stops the case with the driver's text that execAll put in error.
    QVERIFY2(QuorlixTest::execAll(QuorlixTest::connect(m_db, m_db), tables + QStringList{
        QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) VALUES "
                       "('401','Furnizori',0,1), ('401.01','Furnizor A',1,0), ('5311','Casa',1,0), "
                       "('6xx','Vechi',1,2), ('7xx','Ciudat',1,5)"),
        QStringLiteral("INSERT INTO quorlix_jurnale (name_jurnal, code_jurnal) VALUES "
                       "('Jurnal de banca','02'), ('Jurnal de casa','01'), ('Jurnal d''achizitii','03')"),
    }, &error), qPrintable(error));
    m_emptyDb = QuorlixTest::createDatabase(QStringLiteral("wlee"));
    QVERIFY2(QuorlixTest::execAll(QuorlixTest::connect(m_emptyDb, m_emptyDb), tables, &error), qPrintable(error));
    m_bareDb = QuorlixTest::createDatabase(QStringLiteral("wleb"));
    // Connected but left without tables, so every lookup there fails with a driver error.
    QuorlixTest::connect(m_bareDb, m_bareDb);
}

void TestLineEdits::cleanupTestCase()
{
    for (const QString &db : {m_db, m_emptyDb, m_bareDb})
        QuorlixTest::dropDatabase(db);
}

// The empty picker sends the account lookup to the on-screen keyboard, as
// accountLookupWithoutPicker relies on.
void TestLineEdits::init()
{
    QuorlixTest::clearSettings();
    g_completerList.clear();
    g_currentDatabase = m_db;
    g_locale = QStringLiteral("ro");
    QuorlixWidgetHooks::setAccountPicker({});
}

// An apostrophe or backslash is refused with a box naming the character to use instead, even with
// Ctrl held. A double quote passes. F9 with any modifiers runs one lookup and leaves the text
// alone.
void TestLineEdits::keys_data()
{
    QTest::addColumn<QString>("typed");  // a character typed, or empty to use `key`
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("boxText"); // empty: no box
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("searches");
    const QString refusedQuote = QStringLiteral("Caracter nepermis folositi `");
    const QString refusedSlash = QStringLiteral("Caracter nepermis folositi /");
    QTest::newRow("apostrophe") << "'" << 0 << 0 << refusedQuote << "ab" << 0;
    QTest::newRow("ctrl+apostrophe") << "'" << 0 << int(Qt::ControlModifier) << refusedQuote << "ab" << 0;
    QTest::newRow("backslash") << "\\" << 0 << 0 << refusedSlash << "ab" << 0;
    QTest::newRow("double quote passes") << "\"" << 0 << 0 << "" << "a\"b" << 0;
    QTest::newRow("letter") << "x" << 0 << 0 << "" << "axb" << 0;
    QTest::newRow("F9") << "" << int(Qt::Key_F9) << 0 << "" << "ab" << 1;
    QTest::newRow("shift+F9") << "" << int(Qt::Key_F9) << int(Qt::ShiftModifier) << "" << "ab" << 1;
    QTest::newRow("ctrl+alt+F9") << "" << int(Qt::Key_F9) << int(Qt::ControlModifier | Qt::AltModifier) << "" << "ab"
                                 << 1;
}

void TestLineEdits::keys()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, boxText);
    QFETCH(QString, textAfter);
    QFETCH(int, searches);
    QuorlixMessageRecorder boxes;
    ProbeEdit edit;
    // With "ab" and the cursor at 1, a typed character lands in the middle: "x" gives "axb".
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    // typed is sent through toLatin1, so data rows may only use Latin-1 characters.
    if (!typed.isEmpty())
        QTest::keyClick(&edit, typed.at(0).toLatin1(), Qt::KeyboardModifiers(modifiers));
    else
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit.text(), textAfter);
    QCOMPARE(edit.searches, searches);
    if (boxText.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, QuorlixMessage::Critical);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, boxText);
        // A refusal's box is parented to the field, and the cursor stays where it was.
        QCOMPARE(boxes.last().parent, &edit);
        QCOMPARE(edit.cursorPosition(), 1);
    }
}

void TestLineEdits::f9StaysWithTheField()
{
    // The window's own F9 command does not take the key from a focused field.
    QDialog window;
    auto *windowSearch = new QAction(&window);
    windowSearch->setShortcut(Qt::Key_F9);
    window.addAction(windowSearch);
    QSignalSpy windowSearches(windowSearch, &QAction::triggered);
    auto *plain = new QLineEdit(&window);
    auto *edit = new ProbeEdit;
    edit->setParent(&window);
    // The window must be active for shortcuts and focus to work. A plain QLineEdit lets F9 reach
    // the window's action, while the Quorlix field keeps it and runs its own lookup.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_F9);
    QCOMPARE(windowSearches.count(), 1);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F9);
    QCOMPARE(edit->searches, 1);
    QCOMPARE(windowSearches.count(), 1);
}

void TestLineEdits::doubleClickSearches()
{
    ProbeEdit edit;
    edit.setText(QStringLiteral("two words"));
    // A double click would normally select a word. Here it runs one lookup and leaves no
    // selection.
    QTest::mouseDClick(&edit, Qt::LeftButton);
    QCOMPARE(edit.searches, 1);
    QVERIFY(!edit.hasSelectedText());
}

void TestLineEdits::contextMenuEndsWithKeyboard()
{
    // Also on a field whose own lookup is another dialog.
    QDateLineEdit edit(false, QString());
    // The caller owns the menu from createQuorlixContextMenu. Its last action, "Keyboard", opens a
    // QQuorlixKeyboard even on the date field, whose own lookup opens a calendar.
    std::unique_ptr<QMenu> menu(edit.createQuorlixContextMenu());
    QVERIFY(menu->actions().size() > 1);
    QAction *last = menu->actions().last();
    QCOMPARE(last->text(), QStringLiteral("Keyboard"));
    QuorlixUiRecorder ui;
    bool keyboard = false;
    ui.answerDialog([&](QDialog *d) {
        keyboard = qobject_cast<QQuorlixKeyboard *>(d);
        return int(QDialog::Rejected);
    });
    last->trigger();
    QCOMPARE(ui.requests().size(), 1);
    QVERIFY(keyboard);
}

// Each focus-out adds the field's text to g_completerList. An exact repeat is not added again, but
// "Alba" and "alba" are both kept, and the empty text is kept once. Password and no-echo fields
// add nothing.
void TestLineEdits::completionHistory_data()
{
    QTest::addColumn<int>("echo");
    QTest::addColumn<QStringList>("texts"); // left in turn, one focus-out each
    QTest::addColumn<QStringList>("history");
    QTest::newRow("normal") << int(QLineEdit::Normal) << QStringList{"Alba", "Alba", "alba"}
                            << QStringList{"Alba", "alba"};
    QTest::newRow("empty once") << int(QLineEdit::Normal) << QStringList{"", ""} << QStringList{""};
    QTest::newRow("password") << int(QLineEdit::Password) << QStringList{"secret"} << QStringList{};
    QTest::newRow("password on edit") << int(QLineEdit::PasswordEchoOnEdit) << QStringList{"secret"}
                                      << QStringList{};
    QTest::newRow("no echo") << int(QLineEdit::NoEcho) << QStringList{"secret"} << QStringList{};
}

void TestLineEdits::completionHistory()
{
    QFETCH(int, echo);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, history);
    QQuorlixLineEdit edit(QString(), nullptr);
    edit.setEchoMode(QLineEdit::EchoMode(echo));
    for (const QString &t : texts) {
        edit.setText(t);
        // The focus-out is sent directly, so the field need not be shown.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &out);
    }
    QCOMPARE(g_completerList, history);
}

void TestLineEdits::completerIsACopyTakenAtConstruction()
{
    // The early field keeps the two entries it saw, while the late one sees three. Completion
    // ignores case, so "CL" matches both Cluj and cluj.
    g_completerList = QStringList{QStringLiteral("Cluj"), QStringLiteral("cluj")};
    QQuorlixLineEdit early(QString(), nullptr);
    g_completerList.append(QStringLiteral("Brasov"));
    QQuorlixLineEdit late(QString(), nullptr);
    QCOMPARE(early.completer()->model()->rowCount(), 2);
    QCOMPARE(late.completer()->model()->rowCount(), 3);
    QCOMPARE(late.completer()->caseSensitivity(), Qt::CaseInsensitive);
    late.completer()->setCompletionPrefix(QStringLiteral("CL"));
    QCOMPARE(late.completer()->completionCount(), 2);
    // The numeric fields do not complete.
    QDoubleLineEdit amount{QString()};
    QVERIFY(!amount.completer());
}

// Text accepted on the keyboard is taken as it stands, even the apostrophe and backslash that
// typed keys refuse; an empty accepted text empties the field. A cancel keeps "start".
void TestLineEdits::keyboardLookup_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("accepted") << int(QDialog::Accepted) << "O'Neil\\x" << "O'Neil\\x";
    QTest::newRow("accepted empty") << int(QDialog::Accepted) << "" << "";
    QTest::newRow("cancelled") << int(QDialog::Rejected) << "other" << "start";
}

void TestLineEdits::keyboardLookup()
{
    QFETCH(int, result);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QQuorlixLineEdit edit(QStringLiteral("start"), nullptr);
    QuorlixUiRecorder ui;
    QString seen;
    // The keyboard opens on the field's text; the callback replaces it before answering.
    ui.answerDialog([&](QDialog *d) {
        auto *keyboard = qobject_cast<QQuorlixKeyboard *>(d);
        seen = keyboard->text();
        keyboard->inputLine()->setText(typed);
        return result;
    });
    QTest::mouseDClick(&edit, Qt::LeftButton); // the base lookup is the keyboard
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("Keyboard"));
    QCOMPARE(seen, QStringLiteral("start"));
    QCOMPARE(edit.text(), expected);
}

// A refusal goes to a box or to the tool tip, never both. Dates must be yyyy-MM-dd with leading
// zeros and a real calendar day. An optional date may be empty but not wrong. nozero passes
// negatives but refuses 0, 0.00 and empty. A quantity with four decimals is refused, not rounded.
void TestLineEdits::verification_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("boxText");  // refusal shown in a box
    QTest::addColumn<QString>("tipText");  // refusal shown as tool tip
    const QString nul = QStringLiteral("Acest camp nu poate fi nul.");
    const QString date = QStringLiteral("Introduceti o data valida");
    const QString gol = QStringLiteral("Acest camp nu poate fi gol.");
    QTest::newRow("base passes anything") << "base" << false << "x'y" << true << "" << "";
    QTest::newRow("double empty") << "double" << false << "" << true << "" << "";
    QTest::newRow("nozero 12.5") << "nozero" << true << "12.5" << true << "" << "";
    QTest::newRow("nozero -0.01") << "nozero" << true << "-0.01" << true << "" << "";
    QTest::newRow("nozero 0") << "nozero" << true << "0" << false << nul << "";
    QTest::newRow("nozero 0.00") << "nozero" << true << "0.00" << false << nul << "";
    QTest::newRow("nozero empty") << "nozero" << true << "" << false << nul << "";
    QTest::newRow("nozero not a number") << "nozero" << true << "abc" << false
                                         << "\"abc\" nu este un numar. Scrieti cifrele cu virgula sau punct inainte de "
                                            "zecimale (12,50)." << "";
    QTest::newRow("nozero silent") << "nozero" << false << "0" << false << "" << nul;
    const QString positive = QStringLiteral("Cantitatea trebuie sa fie mai mare decat 0.");
    QTest::newRow("quantity 0.001") << "quantity" << true << "0.001" << true << "" << "";
    // A fourth decimal is refused, never rounded into the stock.
    QTest::newRow("quantity 0.0005 not rounded up") << "quantity" << true << "0.0005" << false
                                                    << "\"0.0005\": campul pastreaza cel mult 3 zecimale." << "";
    QTest::newRow("quantity 0.0004 not rounded to 0") << "quantity" << true << "0.0004" << false
                                                      << "\"0.0004\": campul pastreaza cel mult 3 zecimale." << "";
    QTest::newRow("quantity -5") << "quantity" << true << "-5" << false << positive << "";
    QTest::newRow("quantity 0") << "quantity" << true << "0" << false << positive << "";
    QTest::newRow("quantity empty") << "quantity" << true << "" << false << positive << "";
    QTest::newRow("quantity silent") << "quantity" << false << "-1" << false << "" << positive;
    QTest::newRow("date leap day") << "date" << true << "2024-02-29" << true << "" << "";
    QTest::newRow("date 30 February") << "date" << true << "2024-02-30" << false << date << "";
    QTest::newRow("date dotted") << "date" << true << "29.02.2024" << false << date << "";
    QTest::newRow("date empty optional") << "date" << false << "" << true << "" << "";
    QTest::newRow("date empty required") << "date" << true << "" << false << date << "";
    QTest::newRow("date bad optional") << "date" << false << "2023-02-29" << false << date << "";
    QTest::newRow("date with a time") << "date" << true << "2026-12-01 12:00" << false << date << "";
    QTest::newRow("date with a letter after") << "date" << true << "2026-12-31x" << false << date << "";
    QTest::newRow("date with slashes") << "date" << true << "2026/12/01" << false << date << "";
    QTest::newRow("date without leading zeros") << "date" << false << "2026-1-5" << false << date << "";
    QTest::newRow("noempty blanks") << "noempty" << true << "  " << true << "" << "";
    QTest::newRow("noempty empty") << "noempty" << true << "" << false << gol << "";
    QTest::newRow("noempty silent") << "noempty" << false << "" << false << "" << gol;
    QTest::newRow("noverify account") << "noverifyaccount" << false << "no such" << true << "" << "";
}

void TestLineEdits::verification()
{
    QFETCH(QString, kind);
    QFETCH(bool, flag);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(QString, boxText);
    QFETCH(QString, tipText);
    QuorlixMessageRecorder boxes;
    // The field sits in a shown window with focus on another edit, so the focus check below tells
    // what verify() did.
    QWidget window;
    auto *other = new QLineEdit(&window);
    QQuorlixLineEdit *field = makeField(kind, flag, text);
    field->setParent(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QCOMPARE(field->verify(), passes);
    // verify() never alters the text, whatever its outcome.
    QCOMPARE(field->text(), text);
    if (boxText.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, boxText);
        QCOMPARE(boxes.last().kind, QuorlixMessage::Critical);
    }
    QCOMPARE(field->toolTip(), tipText);
    if (kind == QLatin1String("noempty"))
        QCOMPARE(field->statusTip(), tipText);
    // A refused field takes the focus; a passing one leaves it where it was.
    QCOMPARE(field->hasFocus(), !passes);
}

// stored is the text after verify(). An accepted text is rewritten with a point and no grouping:
// "1.234,5" becomes "1234.5" and "12,50" becomes "12.5". Refused texts stay as typed: "2.000" and
// "1,500" read two ways, "0,0" is zero and "12.345" has a third decimal.
void TestLineEdits::amountTyping_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("stored"); // the text after OK: what is written
    // The field reads what a Romanian user types, whatever the desktop's locale.
    QTest::newRow("hu: point") << "hu_HU" << "12.50" << "12.50" << true << "12.50";
    QTest::newRow("hu: decimal comma") << "hu_HU" << "12,50" << "12,50" << true << "12.5";
    QTest::newRow("ro: point") << "ro_RO" << "1234.5" << "1234.5" << true << "1234.5";
    QTest::newRow("ro: grouping and comma") << "ro_RO" << "1.234,5" << "1.234,5" << true << "1234.5";
    QTest::newRow("ro: blank grouping") << "ro_RO" << "1 000,50" << "1 000,50" << true << "1000.5";
    QTest::newRow("en: grouping and point") << "en_US" << "1,234.50" << "1,234.50" << true << "1234.5";
    QTest::newRow("en: negative") << "en_US" << "-0.01" << "-0.01" << true << "-0.01";
    // A key that makes no number stays, and OK refuses the text in words.
    QTest::newRow("letter kept") << "ro_RO" << "12a,5" << "12a,5" << false << "12a,5";
    QTest::newRow("exponent kept") << "en_US" << "1e3" << "1e3" << false << "1e3";
    QTest::newRow("slash kept") << "ro_RO" << "12/5" << "12/5" << false << "12/5";
    QTest::newRow("semicolon kept") << "ro_RO" << "12;5" << "12;5" << false << "12;5";
    QTest::newRow("en: ambiguous dot") << "en_US" << "2.000" << "2.000" << false << "2.000";
    QTest::newRow("hu: zero with a comma") << "hu_HU" << "0,0" << "0,0" << false << "0,0";
    QTest::newRow("ro: ambiguous comma") << "ro_RO" << "1,500" << "1,500" << false << "1,500";
    QTest::newRow("ro: third decimal") << "ro_RO" << "12.345" << "12.345" << false << "12.345";
    QTest::newRow("ro: 15-digit typo") << "ro_RO" << "123456789012345" << "123456789012345" << false
                                       << "123456789012345";
}

void TestLineEdits::amountTyping()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(QString, stored);
    // The locale applies only while the field is built, and it is restored before any check so a
    // failure cannot leave it set for later cases.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    QuorlixMessageRecorder boxes;
    QNoZeroDoubleLineEdit field(false, QString());
    QLocale::setDefault(before);
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.verify(), passes);
    QCOMPARE(field.text(), stored);
    // The silent field refuses in its tool tip; a text that reads two ways
    // is asked about in a box all the same (here cancelled).
    QString decimal, thousands;
    // twoReadings predicts whether a question box appears. With no answer queued, that question
    // ends as a cancel.
    const bool asked = QuorlixAmounts::twoReadings(typed, &decimal, &thousands);
    QCOMPARE(boxes.count(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(boxes.last().kind, QuorlixMessage::Question);
    // The tool tip is empty exactly when the text passes.
    QCOMPARE(field.toolTip().isEmpty(), passes);
}

// One table of typed texts for the three kinds of number column: typed key
// by key into a field fitted to the column, then written as the forms write
// it and read back from the server, or refused in words.
void TestLineEdits::typedIntoAColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // what the server keeps; empty when refused
    QTest::addColumn<QString>("refusal"); // part of the box's text
    const QString dotTwoWays = QStringLiteral("(punct zecimal) sau 1500 (punct intre mii)");
    const QString commaTwoWays = QStringLiteral("(virgula zecimala) sau 1500 (virgula intre mii)");
    const QString notNumber = QStringLiteral("nu este un numar");
    const QString whole = QStringLiteral("campul primeste doar numere intregi");
    struct Row {
        const char *typed, *amount, *quantity, *whole;
    };
    // A cell starting with "!" is a refusal, the rest a part of its text.
    const Row rows[] = {
        {"1.500", "!dot", "!dot", "!dot"},
        {"1,500", "!comma", "!comma", "!comma"},
        {"0.500", "0.50", "0.500", "!whole"},
        {"1.5", "1.50", "1.500", "!whole"},
        {"12,50", "12.50", "12.500", "!whole"},
        {"1.000.000", "1000000.00", "1000000.000", "1000000"},
        {"1.000,00", "1000.00", "1000.000", "1000"},
        {"1,234.56", "1234.56", "1234.560", "!whole"},
        {"1e3", "!number", "!number", "!number"},
        {"12/5", "!number", "!number", "!number"},
        {"-3,2", "-3.20", "-3.200", "!whole"},
        {"", "0.00", "0.000", "0"},
    };
    for (const Row &row : rows) {
        const char *cells[] = {row.amount, row.quantity, row.whole};
        const char *columns[] = {"amount", "quantity", "whole"};
        for (int c = 0; c < 3; ++c) {
            const QString cell = QString::fromLatin1(cells[c]);
            QString stored = cell, refusal;
            if (cell.startsWith(QLatin1Char('!'))) {
                stored.clear();
                // The refusal text is the part of the box message the row expects, picked by the
                // cell's mark.
                refusal = cell == QLatin1String("!dot")      ? dotTwoWays
                          : cell == QLatin1String("!comma") ? commaTwoWays
                          : cell == QLatin1String("!whole") ? whole
                                                             : notNumber;
            }
            QTest::addRow("%s: \"%s\"", columns[c], row.typed)
                << QString::fromLatin1(columns[c]) << QString::fromLatin1(row.typed) << stored << refusal;
        }
    }
}

void TestLineEdits::typedIntoAColumn()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    // The column types come from the server, so the field is fitted to the real column
    // definitions.
    const QHash<QString, QuorlixDb::ColumnType> types =
        QuorlixDb::columnTypes(QuorlixDb::company(), QStringLiteral("typed_numbers"));
    QVERIFY(types.contains(column));
    QuorlixMessageRecorder boxes;
    QDoubleLineEdit field{QString()};
    QuorlixFields::fitToColumn(&field, types.value(column));
    QTest::keyClicks(&field, typed);
    // Every key stays in the field, even ones that make no number.
    QCOMPARE(field.text(), typed); // no key dropped
    QCOMPARE(field.verify(), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(typed), qPrintable(boxes.last().text));
        QCOMPARE(field.text(), typed); // left as typed, to be corrected
        return;
    }
    QVERIFY(boxes.isEmpty());
    // Written as the catalogue forms write a field: the column's default when empty.
    const QuorlixDb::ColumnType type = types.value(column);
    QSqlQuery q(QuorlixDb::company());
    // valueMark gives the text for VALUES. A value is bound only when that text is "?"; otherwise
    // the mark itself goes into the statement, which is how an empty text ends up as the column's
    // default.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO typed_numbers (%1) VALUES (%2)")
                          .arg(column, QuorlixFields::valueMark(type, field.text()))));
    if (QuorlixFields::valueMark(type, field.text()) == QLatin1String("?"))
        q.addBindValue(QuorlixFields::storedText(type, field.text()));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    // Read back on the same connection, so LAST_INSERT_ID names the row just written.
    QVERIFY(q.exec(QStringLiteral("SELECT %1 FROM typed_numbers WHERE id=LAST_INSERT_ID()").arg(column)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), stored);
}

// A figure the program wrote (a stored quantity "1.500", the calculator's
// result with three decimals) has one reading; typed, the same text reads two.
void TestLineEdits::programFiguresReadOnce()
{
    QuorlixMessageRecorder boxes;
    // A text given at construction reads once: "1.500" passes unchanged. The same text typed key
    // by key is asked about as 1.5 or 1500.
    QQuantityLineEdit quantity(true, QStringLiteral("1.500"));
    QVERIFY(quantity.verify());
    QCOMPARE(quantity.text(), QStringLiteral("1.500"));
    quantity.clear();
    QTest::keyClicks(&quantity, QStringLiteral("1.500"));
    QVERIFY(!quantity.verify());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains(QStringLiteral("1.5 (punct zecimal) sau 1500")));
    // The program's figure with more decimals than the column keeps is no thousands.
    QDoubleLineEdit amount{QStringLiteral("1.505")};
    // Three decimals in a two-decimal column are refused as too many decimals, not read as
    // thousands.
    QVERIFY(!amount.verify());
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.last().text.contains(QStringLiteral("cel mult 2 zecimale")));
    // Cleared so the later counts start from zero.
    boxes.clear();
    // A figure of three characters without a point is a whole number.
    for (const QString &figure : {QStringLiteral("100"), QStringLiteral("-12"), QStringLiteral("1.5")}) {
        QDoubleLineEdit whole{figure};
        QCOMPARE(whole.readableText(), figure);
        QCOMPARE(QuorlixFields::readableText(&whole), figure);
    }

    // Typed on the on-screen keyboard is typed too.
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        auto *keyboard = qobject_cast<QQuorlixKeyboard *>(d);
        keyboard->inputLine()->setText(QStringLiteral("2.000"));
        return int(QDialog::Accepted);
    });
    // The keyboard's accepted "2.000" counts as typed and is asked about, raising the one box.
    quantity.keyboard();
    QCOMPARE(quantity.text(), QStringLiteral("2.000"));
    QVERIFY(!quantity.verify());
    QCOMPARE(boxes.count(), 1);

    // The calculator's own result, three decimals.
    QSettings().setValue(QStringLiteral("qtcalculator/numberofdecimals"), 3);
    ui.answerDialog([](QDialog *d) {
        auto *calculator = qobject_cast<QCalculatorDialog *>(d);
        calculator->setFormulaText(QStringLiteral("3/2"));
        calculator->accept();
        return d->result();
    });
    // With three decimals set, 3/2 comes back as "1.500" and passes without a box, so the count
    // stays at 1.
    quantity.doSearch();
    QCOMPARE(quantity.text(), QStringLiteral("1.500"));
    QVERIFY(quantity.verify());
    QCOMPARE(boxes.count(), 1);
}

// A text that reads two ways is asked about, never refused with advice the
// field refuses again: the reading chosen goes into the field as its own
// figure, the form stays open on it, and it is taken from the next OK on;
// Cancel guesses nothing. Only readings the field takes are offered; the
// others are named with the field's own reason.
void TestLineEdits::twoReadingsAsked_data()
{
    QTest::addColumn<QString>("kind"); // "quantity", "silent" (tool-tip quantity), "amount", "rate", "whole", "percent"
    QTest::addColumn<QString>("shown");     // the program's figure before typing ("" : none)
    QTest::addColumn<QString>("keys");      // typed at the end, after as many backspaces as "erase"
    QTest::addColumn<int>("erase");
    QTest::addColumn<int>("answer");        // the caption pressed; 0 is Cancel
    QTest::addColumn<QStringList>("offered"); // the captions after Cancel
    QTest::addColumn<QString>("after");     // the field's text after OK; "" : refused, left as typed
    QTest::addColumn<QStringList>("named"); // parts of the box's text beside the typed text
    // The captions offered for 1,125 or 1.125, in order. answer 1 presses the first and 2 the
    // second, since index 0 is Cancel. Example: "1.125 as 1125" presses 2 and leaves "1125".
    const QStringList n1125{"1.125 (cu zecimale)", "1125"};
    QTest::newRow("1,125 as 1.125") << "quantity" << "" << "1,125" << 0 << 1 << n1125 << "1.125" << QStringList();
    QTest::newRow("1.125 as 1.125") << "quantity" << "" << "1.125" << 0 << 1 << n1125 << "1.125" << QStringList();
    QTest::newRow("1.125 as 1125") << "quantity" << "" << "1.125" << 0 << 2 << n1125 << "1125" << QStringList();
    // Shown "2.000", then one backspace and "5", gives the typed "2.005", which is asked about
    // even though the shown figure read once.
    QTest::newRow("2.005 edited from 2.000") << "quantity" << "2.000" << "5" << 1 << 1
                                             << QStringList{"2.005 (cu zecimale)", "2005"} << "2.005" << QStringList();
    QTest::newRow("12.501 edited from 12.500") << "quantity" << "12.500" << "1" << 1 << 1
                                               << QStringList{"12.501 (cu zecimale)", "12501"} << "12.501" << QStringList();
    QTest::newRow("4,975 as a rate") << "rate" << "" << "4,975" << 0 << 1
                                     << QStringList{"4.975 (cu zecimale)", "4975"} << "4.975" << QStringList();
    QTest::newRow("2,345 in a silent field") << "silent" << "" << "2,345" << 0 << 1
                                             << QStringList{"2.345 (cu zecimale)", "2345"} << "2.345" << QStringList();
    QTest::newRow("1,500 as 1500") << "quantity" << "" << "1,500" << 0 << 2 << QStringList{"1.5 (cu zecimale)", "1500"}
                                   << "1500" << QStringList();
    QTest::newRow("1,500 cancelled") << "quantity" << "" << "1,500" << 0 << 0
                                     << QStringList{"1.5 (cu zecimale)", "1500"} << "" << QStringList();
    QTest::newRow("2.000 cancelled") << "silent" << "" << "2.000" << 0 << 0 << QStringList{"2", "2000"} << "" << QStringList();
    // Only the readings the field keeps are offered.
    QTest::newRow("1,125 in bani: only 1125") << "amount" << "" << "1,125" << 0 << 1 << QStringList{"1125"} << "1125" << QStringList();
    // No reading fits, so no question is asked: a Critical box, and answer -1 queues nothing.
    QTest::newRow("1,125 in a small whole number: none") << "whole" << "" << "1,125" << 0 << -1 << QStringList() << ""
                                                         << QStringList();
    // Nor a reading the field refuses afterwards: a quantity is above 0.
    const QStringList aboveZero{"\"-1.125\": Cantitatea trebuie sa fie mai mare decat 0.",
                                "\"-1125\": Cantitatea trebuie sa fie mai mare decat 0."};
    QTest::newRow("-1,125 in a quantity: none") << "quantity" << "" << "-1,125" << 0 << -1 << QStringList() << ""
                                                << aboveZero;
    QTest::newRow("-1,125 in a silent quantity: none") << "silent" << "" << "-1,125" << 0 << -1 << QStringList()
                                                       << "" << aboveZero;
    // A limit the form sets (a percent of at most 100) leaves its reading out.
    QTest::newRow("12,500 in a percent: only 12.5") << "percent" << "" << "12,500" << 0 << 1
                                                    << QStringList{"12.5 (cu zecimale)"} << "12.5"
                                                    << QStringList{"\"12500\": cel mult 100"};
}

void TestLineEdits::twoReadingsAsked()
{
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, keys);
    QFETCH(int, erase);
    QFETCH(int, answer);
    QFETCH(QStringList, offered);
    QFETCH(QString, after);
    QFETCH(QStringList, named);
    QuorlixMessageRecorder boxes;
    QDoubleLineEdit *field = nullptr;
    // amount, rate and whole use the non-zero field with a box, and setColumn narrows rate and
    // whole below. The percent field adds a value check.
    if (kind == QLatin1String("quantity"))
        field = new QQuantityLineEdit(true, shown);
    else if (kind == QLatin1String("silent"))
        field = new QQuantityLineEdit(false, shown);
    else if (kind == QLatin1String("percent"))
        field = new QDoubleLineEdit(shown);
    else
        field = new QNoZeroDoubleLineEdit(true, shown);
    QScopedPointer<QDoubleLineEdit> owner(field);
    if (kind == QLatin1String("rate"))
        field->setColumn(8, 4);
    if (kind == QLatin1String("whole"))
        field->setColumn(3, 0);
    if (kind == QLatin1String("percent"))
        field->setValueCheck([](const QString &plain) { 
            return plain.toDouble() <= 100 ? QString() : QStringLiteral("cel mult 100");
        });
    // The spy is cleared after typing, so it counts only the text change the choice makes.
    QSignalSpy edited(field, &QLineEdit::textEdited);
    // The cursor goes to the end without a selection, so the backspaces erase the tail of the
    // shown figure.
    field->end(false);
    for (int i = 0; i < erase; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, keys);
    const QString typed = field->text();
    edited.clear();
    if (answer >= 0)
        boxes.queueCustomAnswer(answer);
    // Whatever the answer, this OK takes nothing: a reading chosen shows first.
    QVERIFY(!field->verify());
    QCOMPARE(boxes.count(), 1);
    const QuorlixMessage::Request &box = boxes.last();
    QVERIFY2(box.text.contains(typed), qPrintable(box.text));
    for (const QString &part : std::as_const(named))
        QVERIFY2(box.text.contains(part), qPrintable(box.text));
    if (offered.isEmpty()) {
        QCOMPARE(box.kind, QuorlixMessage::Critical);
    } else {
        QCOMPARE(box.kind, QuorlixMessage::Question);
        // The buttons are Cancel followed by the offered readings, in that order.
        QCOMPARE(box.customButtons, QStringList{"Cancel"} + offered);
        // Cancel is Enter's and Escape's, in the real box too.
        QCOMPARE(box.defaultIndex, 0);
        // The real box is built from the recorded request to check that Escape presses the button
        // at index 0.
        std::unique_ptr<QMessageBox> real(QuorlixMessage::build(box));
        real->show();
        QTest::keyClick(real.get(), Qt::Key_Escape);
        QVERIFY(real->clickedButton());
        QCOMPARE(real->clickedButton()->property("quorlixIndex").toInt(), 0);
        QCOMPARE(real->clickedButton()->text(), QStringLiteral("Cancel"));
    }
    if (after.isEmpty()) {
        // Without a choice the text is untouched and no textEdited is emitted. The silent field
        // names the typed text in its tool tip.
        QCOMPARE(field->text(), typed); // nothing guessed
        QVERIFY(edited.isEmpty());
        if (kind == QLatin1String("silent"))
            QVERIFY(field->toolTip().contains(typed));
        return;
    }
    QCOMPARE(field->text(), after);
    // Figures worked out from the field follow the choice.
    QCOMPARE(edited.count(), 1);
    // textEdited carries the chosen reading, so anything tied to that signal sees the new figure.
    QCOMPARE(edited.first().first().toString(), after);
    // Taken at the next OK, without a second question.
    boxes.clear();
    QVERIFY(field->verify());
    QCOMPARE(field->text(), after);
    QVERIFY(boxes.isEmpty());
}

// Chosen in the box of a form's column check, the reading is what the
// column keeps, also through a text field fitted to a number column.
void TestLineEdits::chosenReadingStored_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("amountField"); // a number field, else a text field on the column
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");    // replaces the shown text, key by key
    QTest::addColumn<QString>("stored");
    QTest::newRow("1,125 by a number field") << "quantity" << true << "" << "1,125" << "1.125";
    QTest::newRow("1,125 by a text field") << "quantity" << false << "" << "1,125" << "1.125";
    QTest::newRow("2.005 over 2.000, text field") << "quantity" << false << "2.000" << "2.005" << "2.005";
    QTest::newRow("4,975 by a text field") << "quantity" << false << "" << "4,975" << "4.975";
    QTest::newRow("1.500 in an amount, text field") << "amount" << false << "" << "1.500" << "1.50";
}

void TestLineEdits::chosenReadingStored()
{
    QFETCH(QString, column);
    QFETCH(bool, amountField);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QHash<QString, QuorlixDb::ColumnType> types =
        QuorlixDb::columnTypes(QuorlixDb::company(), QStringLiteral("typed_numbers"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QQuorlixLineEdit> field(amountField ? new QDoubleLineEdit(shown)
                                                       : new QQuorlixLineEdit(shown, nullptr));
    QuorlixFields::fitToColumn(field.get(), types.value(column));
    // Selecting all first makes the typed text replace the shown one.
    field->selectAll();
    QTest::keyClicks(field.get(), typed);
    QCOMPARE(field->text(), typed);
    boxes.queueCustomAnswer(1); // the decimal reading
    // The form stays open on the reading chosen, which has the focus.
    QVERIFY(!QuorlixFields::checkColumns(types, {column}, {QStringLiteral("&Cantitate")}, {field.get()}, nullptr));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Campul \"Cantitate\"")), qPrintable(boxes.last().text));
    QCOMPARE(boxes.last().escapeIndex, 0);
    QVERIFY(field->verify());
    // The next check asks nothing and takes it.
    QVERIFY(QuorlixFields::checkColumns(types, {column}, {QStringLiteral("&Cantitate")}, {field.get()}, nullptr));
    QCOMPARE(boxes.count(), 1);
    const QuorlixDb::ColumnType type = types.value(column);
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO typed_numbers (%1) VALUES (?)").arg(column)));
    // storedText works on readableText, so the chosen reading, not the typed text, is written.
    q.addBindValue(QuorlixFields::storedText(type, QuorlixFields::readableText(field.get())));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("SELECT %1 FROM typed_numbers WHERE id=LAST_INSERT_ID()").arg(column)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), stored);
}

// Type 0 ("401") is accumulating, valid 2 is out of use, and valid 5 is refused with no box. A
// prefix or an inserted quote is unknown. A journal name with a stored apostrophe passes, and a
// text carrying OR '1'='1 is refused as unknown. "bare" makes the statement fail with the driver's
// error.
void TestLineEdits::databaseVerification_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("database"); // "full" or "bare" (no tables)
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("boxText"); // empty: no box; "*" : the driver's error
    QTest::newRow("usable account") << "account" << "full" << "401.01" << true << "";
    QTest::newRow("accumulating account") << "account" << "full" << "401" << false
                                          << "Cont sintetic, folositi analiticele.";
    QTest::newRow("account out of use") << "account" << "full" << "6xx" << false << "Contul este setat nefolosit.";
    QTest::newRow("unknown account") << "account" << "full" << "999" << false << "Acest cont nu este definit.";
    QTest::newRow("account prefix only") << "account" << "full" << "401.0" << false << "Acest cont nu este definit.";
    QTest::newRow("account odd validity") << "account" << "full" << "7xx" << false << "";
    QTest::newRow("account with quote") << "account" << "full" << "40'1" << false << "Acest cont nu este definit.";
    QTest::newRow("account, database error") << "account" << "bare" << "401.01" << false << "*";
    QTest::newRow("no-verify account, no tables") << "noverifyaccount" << "bare" << "x" << true << "";
    QTest::newRow("journal") << "journal" << "full" << "Jurnal de casa" << true << "";
    QTest::newRow("journal with quote") << "journal" << "full" << "Jurnal d'achizitii" << true << "";
    QTest::newRow("unknown journal") << "journal" << "full" << "Jurnal' OR '1'='1" << false
                                     << "Acest jurnal nu este definit.";
    QTest::newRow("journal, database error") << "journal" << "bare" << "Jurnal de casa" << false << "*";
}

void TestLineEdits::databaseVerification()
{
    QFETCH(QString, kind);
    QFETCH(QString, database);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    QFETCH(QString, boxText);
    // Only the database changes per row; "bare" has no tables.
    g_currentDatabase = database == QLatin1String("bare") ? m_bareDb : m_db;
    QuorlixMessageRecorder boxes;
    std::unique_ptr<QQuorlixLineEdit> field(makeField(kind, false, text));
    QCOMPARE(field->verify(), passes);
    if (boxText.isEmpty()) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.count(), 1); // a failed statement gives no second message
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        if (boxText == QLatin1String("*"))
            QVERIFY2(boxes.last().text.contains(QLatin1String("doesn't exist")), qPrintable(boxes.last().text));
        else
            QCOMPARE(boxes.last().text, boxText);
    }
}

void TestLineEdits::calendarLookup()
{
    // The calendar is the dialog's child named "calendar". It opens on the field's date, and an
    // accepted day is written as yyyy-MM-dd.
    QDateLineEdit edit(true, QStringLiteral("2024-03-15"));
    QuorlixUiRecorder ui;
    QDate shown;
    ui.answerDialog([&](QDialog *d) {
        auto *calendar = d->findChild<QCalendarWidget *>(QStringLiteral("calendar"));
        shown = calendar->selectedDate();
        calendar->setSelectedDate(QDate(2025, 1, 7));
        return int(QDialog::Accepted);
    });
    edit.doSearch();
    QCOMPARE(ui.requests().first().title, QStringLiteral("Data"));
    QCOMPARE(shown, QDate(2024, 3, 15));
    QCOMPARE(edit.text(), QStringLiteral("2025-01-07"));

    // An empty field opens on today; a cancel keeps the text.
    edit.clear();
    ui.answerDialog([&](QDialog *d) {
        auto *calendar = d->findChild<QCalendarWidget *>(QStringLiteral("calendar"));
        shown = calendar->selectedDate();
        // QCOMPARE returns from the function it is in, so it is wrapped in a void lambda. The
        // callback can then still return its int, and a failure still fails the case.
        [&] { QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday); }();
        return int(QDialog::Rejected);
    });
    edit.doSearch();
    QCOMPARE(shown, QDate::currentDate());
    QCOMPARE(edit.text(), QString());
}

void TestLineEdits::journalChooser()
{
    // The chooser's view is named "journals". Column 0 is hidden, and the row of the field's
    // journal is current: banca, at row 1 once ordered by code.
    QJurnalLineEdit edit(QStringLiteral("Jurnal de banca"));
    QuorlixUiRecorder ui;
    // Ordered by code: casa (01), banca (02), achizitii (03); the field's journal preselected.
    ui.answerDialog([](QDialog *d) {
        auto *view = d->findChild<QTableView *>(QStringLiteral("journals"));
        [&] {
            QCOMPARE(view->model()->rowCount(), 3);
            QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("Jurnal de casa"));
            QCOMPARE(view->currentIndex().row(), 1);
            QVERIFY(view->isColumnHidden(0));
            QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Denumire Jurnal"));
        }();
        // The size set before Cancel is stored under "jurnaledit/size", and the next chooser opens
        // with it.
        d->resize(510, 333);
        return int(QDialog::Rejected);
    });
    edit.doSearch();
    QCOMPARE(edit.text(), QStringLiteral("Jurnal de banca"));
    QCOMPARE(QSettings().value(QStringLiteral("jurnaledit/size")).toSize(), QSize(510, 333));

    // Unknown text: row 0; a double click on a row accepts it.
    edit.setText(QStringLiteral("nimic"));
    // Unknown text makes row 0 current. The double click accepts the dialog, so its result is
    // returned.
    ui.answerDialog([](QDialog *d) {
        auto *view = d->findChild<QTableView *>(QStringLiteral("journals"));
        [&] {
            QCOMPARE(d->size(), QSize(510, 333));
            QCOMPARE(view->currentIndex().row(), 0);
        }();
        const QModelIndex third = view->model()->index(2, 1);
        view->setCurrentIndex(third);
        Q_EMIT view->doubleClicked(third);
        return d->result();
    });
    edit.doSearch();
    QCOMPARE(edit.text(), QStringLiteral("Jurnal d'achizitii"));
}

void TestLineEdits::journalChooserOnEmptyTable()
{
    g_currentDatabase = m_emptyDb;
    QJurnalLineEdit edit(QStringLiteral("Jurnal de casa"));
    QuorlixUiRecorder ui;
    // OK is pressed on an empty list; with no row to take, the field keeps its text.
    ui.answerDialog([](QDialog *d) {
        d->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        return d->result();
    });
    edit.doSearch();
    // Nothing to choose: what was typed stays.
    QCOMPARE(edit.text(), QStringLiteral("Jurnal de casa"));
}

void TestLineEdits::accountLookupWithoutPicker()
{
    QNoVerifyAccountLineEdit edit(QStringLiteral("401"));
    QuorlixUiRecorder ui;
    bool keyboard = false;
    ui.answerDialog([&](QDialog *d) {
        keyboard = qobject_cast<QQuorlixKeyboard *>(d);
        return int(QDialog::Rejected);
    });
    // No picker is set (see init), so F9 opens the on-screen keyboard, and the cancel keeps "401".
    QTest::keyClick(&edit, Qt::Key_F9);
    QCOMPARE(ui.requests().size(), 1);
    QVERIFY(keyboard);
    QCOMPARE(edit.text(), QStringLiteral("401"));
}

// The keyboard refuses a key past the field's length instead of the field
// cutting the text afterwards: it says the limit once and takes no more keys
// until backspace makes room.
void TestLineEdits::keyboardKeepsTheFieldLength()
{
    // Trace: "12345678" with a limit of 10. The first two "9" keys fill it to "1234567899", and
    // the third raises the one box and disables the keys. Backspace gives "123456789" and enables
    // them, one "1" makes "1234567891", and the last click is refused silently.
    QQuorlixLineEdit edit(QStringLiteral("12345678"), nullptr);
    edit.setMaxLength(10);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    bool keysOutAtTheLimit = false;
    bool keysBackWithRoom = false;
    ui.answerDialog([&](QDialog *d) {
        auto *keyboard = qobject_cast<QQuorlixKeyboard *>(d);
        keyboard->inputLine()->end(false);
        for (int i = 0; i < 10; ++i)
            keyboard->keys().at(9)->click(); // "9", eight times past the limit
        keysOutAtTheLimit = !keyboard->keys().at(1)->isEnabled();
        keyboard->findChild<QToolButton *>(QStringLiteral("backspace"))->click();
        keysBackWithRoom = keyboard->keys().at(1)->isEnabled();
        keyboard->keys().at(1)->click(); // "1"
        keyboard->keys().at(1)->click(); // past the limit again: no second box
        return int(QDialog::Accepted);
    });
    edit.keyboard();
    QCOMPARE(edit.text(), QStringLiteral("1234567891"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Campul primeste cel mult 10 caractere."));
    QVERIFY(keysOutAtTheLimit);
    QVERIFY(keysBackWithRoom);
}

// Results have two decimals because init cleared the decimals setting. A refused formula keeps the
// dialog open, leaves "7" and raises one box. 2.6750 rounds up to 2.68. "1,500" reads two ways and
// is refused, while "1.500" is read as 1.5.
void TestLineEdits::calculatorLookup_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<bool>("refused");
    QTest::newRow("result taken") << "2 + 3 * 4" << "14.00" << false;
    QTest::newRow("grouping not in the field") << "1200000.5" << "1200000.50" << false;
    QTest::newRow("division by zero") << "1 / 0" << "7" << true;
    QTest::newRow("zero by zero") << "0/0" << "7" << true;
    QTest::newRow("decimal comma") << "1,5+2" << "3.50" << false;
    QTest::newRow("half a ban, exactly") << "2.6750" << "2.68" << false;
    QTest::newRow("comma read two ways") << "1,500+2" << "7" << true;
    // In the calculator a lone dot is the decimal point.
    QTest::newRow("lone dot before three digits") << "1.500+2" << "3.50" << false;
    QTest::newRow("wide fraction") << "96789/63970.36/94035.14/27692.65/9179.65/67300+80573*91759"
                                   << "7393297907.00" << false;
    QTest::newRow("grouping and decimal comma") << "1.234,56+1" << "1235.56" << false;
    QTest::newRow("exponent not read") << "1e3" << "7" << true;
    QTest::newRow("missing number") << "2*" << "7" << true;
}

void TestLineEdits::calculatorLookup()
{
    QFETCH(QString, formula);
    QFETCH(QString, textAfter);
    QFETCH(bool, refused);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QNoZeroDoubleLineEdit edit(true, QStringLiteral("7"));
    bool stillOpen = false;
    ui.answerDialog([&](QDialog *d) {
        auto *calculator = qobject_cast<QCalculatorDialog *>(d);
        // The dialog is shown before OK is pressed, so isVisible() tells whether OK closed it.
        calculator->setFormulaText(formula);
        calculator->show();
        d->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        stillOpen = d->isVisible();
        return d->result();
    });
    edit.doSearch();
    QCOMPARE(ui.requests().first().title, QStringLiteral("Calculator"));
    QCOMPARE(edit.text(), textAfter);
    QCOMPARE(stillOpen, refused);
    QCOMPARE(boxes.count(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
}

// Fields are verified in the order added and the walk stops at the first refusal. With no fields
// the dialog accepts.
void TestLineEdits::dialogWalk_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<int>>("visited");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no fields") << QList<bool>{} << QList<int>{} << true;
    QTest::newRow("all pass") << QList<bool>{true, true, true} << QList<int>{0, 1, 2} << true;
    QTest::newRow("second refuses") << QList<bool>{true, false, false} << QList<int>{0, 1} << false;
    QTest::newRow("first refuses") << QList<bool>{false, true} << QList<int>{0} << false;
}

void TestLineEdits::dialogWalk()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QList<int>, visited);
    QFETCH(bool, accepted);
    QList<int> log;
    QQuorlixDialog dialog(QStringLiteral("Form"));
    for (int i = 0; i < answers.size(); ++i) {
        auto *field = new ProbeEdit(answers.at(i), &log, i);
        field->setParent(&dialog);
        // The first field is hidden yet still verified and logged.
        field->setHidden(i == 0); // hidden fields are verified all the same
        dialog.addLineEdit(field);
    }
    QSignalSpy done(&dialog, &QQuorlixDialog::endVerifyQuorlixInputLines);
    dialog.show();
    dialog.verifyQuorlixInputLines();
    QCOMPARE(log, visited);
    // The signal is emitted once and only on success. Success also accepts and hides the dialog,
    // while a refusal leaves it visible with result Rejected.
    QCOMPARE(done.count(), accepted ? 1 : 0);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.isVisible(), !accepted);
}

void TestLineEdits::loginDialogOnlySignals()
{
    QList<int> log;
    // The login dialog verifies and signals like the plain dialog but stays visible.
    QQuorlixLoginDialog dialog(QStringLiteral("Login"));
    auto *field = new ProbeEdit(true, &log, 7);
    field->setParent(&dialog);
    dialog.addLineEdit(field);
    // The same field added twice is verified twice; duplicates are not merged.
    dialog.addLineEdit(field); // listed twice: verified twice
    QSignalSpy done(&dialog, &QQuorlixLoginDialog::endVerifyQuorlixInputLines);
    dialog.show();
    dialog.verifyQuorlixInputLines();
    QCOMPARE(log, (QList<int>{7, 7}));
    QCOMPARE(done.count(), 1);
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestLineEdits)
#include "tst_lineedits.moc"
