// Key-signalling table view and combo box, button sizes, the typed query
// model (against the test server) and the colour label.
#include "qquorlixcombobox.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

// Each private slot is run by QtTest in declaration order. initTestCase runs before all of them
// and cleanupTestCase after all of them. A `_data` slot feeds one run of its namesake per row.
class TestViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void tableViewKeys_data();
    void tableViewKeys();
    void secondSignalFollowsTheModelAfterTheFirst();
    void tableViewWithoutModel();
    void comboBoxKeys_data();
    void comboBoxKeys();
    void buttonHints_data();
    void buttonHints();
    void toolButtonSizes();
    void waitDialog();
    void modelRoles_data();
    void modelRoles();
    void colorLabel();

private:
    // Name of the database made in initTestCase; it is used for the connection and dropped again
    // in cleanupTestCase.
    QString m_db;
};

namespace {
// Connects each named signal of `object` to a lambda appending its name to `log`.
template <typename T>
void record(T *object, QStringList *log, const QList<QPair<const char *, void (T::*)()>> &signalList)
{
    // The name is converted once per entry and captured by value, so each emission appends its own
    // name and the log keeps the order in which the signals fired.
    for (const auto &entry : signalList) {
        const QString name = QString::fromLatin1(entry.first);
        // `object` doubles as the context object, so each connection is dropped when the watched
        // widget is destroyed.
        QObject::connect(object, entry.second, object, [log, name] { log->append(name); });
    }
}

// Registers all ten table-view signals, so a test sees every one of them that fires. Any signal
// left out here would be invisible to the expected lists.
void recordTableView(QQuorlixTableView *view, QStringList *log)
{
    using V = QQuorlixTableView;
    record<V>(view, log, {{"enterSignal", &V::enterSignal}, {"noemptyEnterSignal", &V::noemptyEnterSignal},
                          {"insertSignal", &V::insertSignal}, {"noemptyInsertSignal", &V::noemptyInsertSignal},
                          {"controlInsertSignal", &V::controlInsertSignal},
                          {"noemptyControlInsertSignal", &V::noemptyControlInsertSignal},
                          {"deleteSignal", &V::deleteSignal}, {"backspaceSignal", &V::backspaceSignal},
                          {"f3Signal", &V::f3Signal}, {"f9Signal", &V::f9Signal}});
}
} // namespace

// The test login must be in place before the database is created and connected. g_currentDatabase
// is then pointed at it so code reading that global uses the test database.
void TestViews::initTestCase()
{
    QuorlixTest::useTestLogin();
    m_db = QuorlixTest::createDatabase(QStringLiteral("wvw"));
    QuorlixTest::connect(m_db, m_db);
    g_currentDatabase = m_db;
}

// Removes the database made in initTestCase so repeated runs start clean.
void TestViews::cleanupTestCase() { QuorlixTest::dropDatabase(m_db); }

// Each row gives the key, its modifiers as an int, the model's row count and the exact ordered
// list of recorded signals. For example, Return with 3 rows expects enterSignal then
// noemptyEnterSignal, while Return with 0 rows expects enterSignal alone.
void TestViews::tableViewKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("emitted");
    const int none = 0, ctrl = int(Qt::ControlModifier), shift = int(Qt::ShiftModifier), alt = int(Qt::AltModifier);
    using L = QStringList;
    QTest::newRow("Return, rows") << int(Qt::Key_Return) << none << 3 << L{"enterSignal", "noemptyEnterSignal"};
    QTest::newRow("Return, empty") << int(Qt::Key_Return) << none << 0 << L{"enterSignal"};
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << ctrl << 3 << L{"enterSignal", "noemptyEnterSignal"};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3
                                  << L{"enterSignal", "noemptyEnterSignal"};
    QTest::newRow("Insert, rows") << int(Qt::Key_Insert) << none << 3 << L{"insertSignal", "noemptyInsertSignal"};
    QTest::newRow("Insert, empty") << int(Qt::Key_Insert) << none << 0 << L{"insertSignal"};
    QTest::newRow("Alt+Insert") << int(Qt::Key_Insert) << alt << 0 << L{"insertSignal"};
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << 3 << L{"insertSignal", "noemptyInsertSignal"};
    QTest::newRow("Ctrl+Insert, rows") << int(Qt::Key_Insert) << ctrl << 3
                                       << L{"controlInsertSignal", "noemptyControlInsertSignal"};
    // With an empty model, Ctrl+Shift+Insert still takes the Ctrl branch and only drops the
    // non-empty variant.
    QTest::newRow("Ctrl+Shift+Insert, empty") << int(Qt::Key_Insert) << (ctrl | shift) << 0
                                              << L{"controlInsertSignal"};
    // Delete emits deleteSignal whatever the modifier, but only when the model has rows.
    QTest::newRow("Delete, rows") << int(Qt::Key_Delete) << none << 3 << L{"deleteSignal"};
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << 3 << L{"deleteSignal"};
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << 3 << L{"deleteSignal"};
    QTest::newRow("Delete, empty") << int(Qt::Key_Delete) << none << 0 << L{};
    QTest::newRow("F3, rows") << int(Qt::Key_F3) << none << 3 << L{"f3Signal"};
    QTest::newRow("F3, empty") << int(Qt::Key_F3) << none << 0 << L{};
    // Backspace and F9 fire even on an empty model, unlike Delete and F3.
    QTest::newRow("Backspace, empty") << int(Qt::Key_Backspace) << none << 0 << L{"backspaceSignal"};
    QTest::newRow("F9, empty") << int(Qt::Key_F9) << none << 0 << L{"f9Signal"};
    // Navigation keys emit nothing recorded; the test instead checks that the current row moved
    // past 0.
    QTest::newRow("Down moves") << int(Qt::Key_Down) << none << 3 << L{};
    QTest::newRow("PageDown moves") << int(Qt::Key_PageDown) << none << 3 << L{};
}

void TestViews::tableViewKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, rows);
    QFETCH(QStringList, emitted);
    QDialog dialog; // Return must not reach the dialog's default button
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    // Counted so the test can show that the view swallowed Return/Enter; a nonzero count means the
    // key reached the dialog.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    auto *view = new QQuorlixTableView(&dialog);
    QStandardItemModel model(rows, 2);
    view->setModel(&model);
    QStringList log;
    recordTableView(view, &log);
    // The dialog is shown with its default button so that a key the view lets through would
    // trigger accept.
    dialog.show();
    // A current index is set only when rows exist, since index(0, 0) of an empty model is invalid.
    // Starting at row 0 is what makes the `row() > 0` check meaningful for Down and PageDown.
    if (rows)
        view->setCurrentIndex(model.index(0, 0));
    QTest::keyClick(view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(log, emitted);
    QCOMPARE(accepted.count(), 0);
    if (key == Qt::Key_Down || key == Qt::Key_PageDown)
        QVERIFY(view->currentIndex().row() > 0);
}

// The non-empty variant is decided after the first signal's slots have run. Insert on 0 rows: the
// slot appends a row, so noemptyInsertSignal follows. Return on that 1 row: the slot removes it,
// so no noemptyEnterSignal follows.
void TestViews::secondSignalFollowsTheModelAfterTheFirst()
{
    // A slot on the first signal that fills an empty model brings the second.
    QQuorlixTableView view;
    QStandardItemModel model(0, 1);
    view.setModel(&model);
    QStringList log;
    recordTableView(&view, &log);
    connect(&view, &QQuorlixTableView::insertSignal, &view, [&model] { model.appendRow(new QStandardItem); });
    connect(&view, &QQuorlixTableView::enterSignal, &view, [&model] { model.removeRows(0, model.rowCount()); });
    QTest::keyClick(&view, Qt::Key_Insert);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(log, (QStringList{"insertSignal", "noemptyInsertSignal", "enterSignal"}));
}

// With no model set, Return and Insert still emit their plain signals. Delete, F3 and every
// non-empty variant stay silent.
void TestViews::tableViewWithoutModel()
{
    QQuorlixTableView view;
    QStringList log;
    recordTableView(&view, &log);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_F3})
        QTest::keyClick(&view, key);
    QCOMPARE(log, (QStringList{"enterSignal", "insertSignal"}));
}

// The combo box has no non-empty or Ctrl variants. Ctrl+Insert gives plain insertSignal, and Enter
// gives enterSignal even with items present.
void TestViews::comboBoxKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("items");
    QTest::addColumn<QStringList>("emitted");
    using L = QStringList;
    QTest::newRow("Return, empty") << int(Qt::Key_Return) << 0 << 0 << L{"enterSignal"};
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 0 << 2 << L{"enterSignal"};
    QTest::newRow("Insert, empty") << int(Qt::Key_Insert) << 0 << 0 << L{"insertSignal"};
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << 2 << L{"insertSignal"};
    QTest::newRow("Delete, items") << int(Qt::Key_Delete) << 0 << 2 << L{"deleteSignal"};
    QTest::newRow("Delete, empty") << int(Qt::Key_Delete) << 0 << 0 << L{};
    QTest::newRow("F3, items") << int(Qt::Key_F3) << 0 << 2 << L{"f3Signal"};
    QTest::newRow("F3, empty") << int(Qt::Key_F3) << 0 << 0 << L{};
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 0 << L{"backspaceSignal"};
    // Only the five signals recorded in comboBoxKeys can appear, so these rows check that F9 and
    // Down add none of them.
    QTest::newRow("F9 is the combo's") << int(Qt::Key_F9) << 0 << 2 << L{};
    QTest::newRow("Down selects") << int(Qt::Key_Down) << 0 << 2 << L{};
}

void TestViews::comboBoxKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, items);
    QFETCH(QStringList, emitted);
    QQuorlixComboBox combo;
    for (int i = 0; i < items; ++i)
        combo.addItem(QString::number(i));
    QStringList log;
    using C = QQuorlixComboBox;
    record<C>(&combo, &log, {{"enterSignal", &C::enterSignal}, {"insertSignal", &C::insertSignal},
                             {"deleteSignal", &C::deleteSignal}, {"f3Signal", &C::f3Signal},
                             {"backspaceSignal", &C::backspaceSignal}});
    QTest::keyClick(&combo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(log, emitted);
    // Adding the first item makes index 0 current, so one Down press must land on 1.
    if (key == Qt::Key_Down)
        QCOMPARE(combo.currentIndex(), 1);
}

// The rows expect the height to grow by the margin and the width to be at least that new height.
// For example, (20,24) with margin 5 gives height 29, and width 20 is raised to 29. With (40,24)
// the width stays 40.
void TestViews::buttonHints_data()
{
    QTest::addColumn<QSize>("qtHint");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide tool button") << QSize(40, 24) << 5 << QSize(40, 29);
    QTest::newRow("narrow tool button") << QSize(20, 24) << 5 << QSize(29, 29);
    QTest::newRow("keyboard key") << QSize(20, 24) << 2 << QSize(26, 26);
    QTest::newRow("calculator key") << QSize(40, 24) << 10 << QSize(40, 34);
}

void TestViews::buttonHints()
{
    QFETCH(QSize, qtHint);
    QFETCH(int, margin);
    QFETCH(QSize, expected);
    QCOMPARE(QuorlixWidgets::grownHint(qtHint, margin), expected);
}

// The button's icon size is expected to match the square it finds in g_toolButtonSize at
// construction. Its size hint must equal a plain QToolButton's hint with the same icon, grown with
// margin 5.
void TestViews::toolButtonSizes()
{
    g_toolButtonSize = QSize(32, 32);
    QQuorlixToolButton button;
    QCOMPARE(button.iconSize(), QSize(32, 32));
    QToolButton plain;
    plain.setIconSize(QSize(32, 32));
    QCOMPARE(button.sizeHint(), QuorlixWidgets::grownHint(plain.sizeHint(), 5));
    const int before = button.sizeHint().height();
    // setIconSize1 takes one edge and yields a square icon, here 48x48, and the hint must grow
    // with it.
    button.setIconSize1(48);
    QCOMPARE(button.iconSize(), QSize(48, 48));
    QVERIFY(button.sizeHint().height() > before);

    // Even with the text "OK" and no icon, the push button's hint is expected to be exactly the
    // icon size set.
    QQuorlixPushButton push(QIcon(), QStringLiteral("OK"));
    push.setIconSize(QSize(64, 40));
    QCOMPARE(push.sizeHint(), QSize(64, 40));
}

void TestViews::waitDialog()
{
    // Both globals are set before construction because the dialog's tool button is checked for
    // this icon size and a non-null icon. The icon is loaded from a Qt resource path.
    g_pushButtonIconSize = QSize(128, 128);
    g_iconWait = QStringLiteral(":images/wait.svg");
    QQuorlixWaitDialog wait;
    wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    wait.show();
    // Processes the show-related events while excluding user input, so the child button exists
    // with its final settings before the checks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto *button = wait.findChild<QToolButton *>();
    QVERIFY(button);
    QCOMPARE(button->iconSize(), QSize(128, 128));
    QVERIFY(!button->icon().isNull());
    QVERIFY(wait.isVisible());
    wait.close();
}

// Each row gives a column, a row, a role and the expected value. Alignment is left for char and
// logical and right for numeric and date. Column 5 is registered both ways and expects the numeric
// alignment and colour. Column 6 is unregistered and yields an invalid QVariant.
void TestViews::modelRoles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    const QVariant right = int(Qt::AlignRight | Qt::AlignVCenter);
    const QVariant left = int(Qt::AlignLeft | Qt::AlignVCenter);
    const int display = Qt::DisplayRole, align = Qt::TextAlignmentRole, color = Qt::ForegroundRole;
    // columns: 0 char, 1 numeric, 2 date, 3 datetime as date, 4 logical, 5 char+numeric, 6 none
    QTest::newRow("char display") << 0 << 0 << display << QVariant(QStringLiteral("Alba"));
    QTest::newRow("char align") << 0 << 0 << align << left;
    QTest::newRow("char colour") << 0 << 0 << color << QVariant(QColor(0x11, 0x22, 0x33));
    QTest::newRow("numeric align") << 1 << 0 << align << right;
    QTest::newRow("numeric colour") << 1 << 0 << color << QVariant(QColor(0, 118, 0));
    QTest::newRow("numeric exact text") << 1 << 0 << display << QVariant(QStringLiteral("1234567.89"));
    // Dates display as day.month.year, so 2010-03-05 shows as "05.03.2010", while EditRole returns
    // the QDate itself.
    QTest::newRow("date display") << 2 << 0 << display << QVariant(QStringLiteral("05.03.2010"));
    QTest::newRow("date edit role") << 2 << 0 << int(Qt::EditRole) << QVariant(QDate(2010, 3, 5));
    QTest::newRow("date align") << 2 << 0 << align << right;
    QTest::newRow("date colour") << 2 << 0 << color << QVariant(QColor(0xAA, 0, 0));
    // Row 1 holds NULL in the date columns, which must display as an empty string rather than a
    // formatted date.
    QTest::newRow("date NULL") << 2 << 1 << display << QVariant(QString());
    QTest::newRow("datetime date part") << 3 << 0 << display << QVariant(QStringLiteral("31.12.2024"));
    QTest::newRow("logical align") << 4 << 0 << align << left;
    QTest::newRow("logical short colour") << 4 << 0 << color << QVariant(QColor(0x55, 0, 0));
    QTest::newRow("char+numeric align") << 5 << 0 << align << right;
    QTest::newRow("char+numeric colour") << 5 << 0 << color << QVariant(QColor(0, 118, 0));
    QTest::newRow("unregistered align") << 6 << 0 << align << QVariant();
    QTest::newRow("unregistered colour") << 6 << 0 << color << QVariant();
}

void TestViews::modelRoles()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    // The colour globals are hex strings read as RGB pairs: "007600" becomes (0, 118, 0). They are
    // set before the model is built so it can pick them up.
    g_quorlixCharFieldColor = QStringLiteral("112233");
    g_quorlixNumericFieldColor = QStringLiteral("007600");
    g_quorlixDateFieldColor = QStringLiteral("AA0000");
    g_quorlixLogicalFieldColor = QStringLiteral("55"); // missing components count as 0
    QQuorlixSqlModel model;
    model.addCharColumn(0);
    model.addNumericColumn(1);
    model.addDateColumn(2);
    model.addDateColumn(3);
    model.addLogicalColumn(4);
    model.addCharColumn(5);
    model.addNumericColumn(5);
    // UNION ALL gives two rows: row 0 has real values, and row 1 has NULL dates, an empty logical
    // value and other numbers.
    model.setQuery(QStringLiteral("SELECT 'Alba', CAST(1234567.89 AS DECIMAL(12,2)), DATE('2010-03-05'), "
                                  "TIMESTAMP('2024-12-31 23:59:58'), 'X', 7, 'plain' "
                                  "UNION ALL SELECT 'B', 0, NULL, NULL, '', 8, 'p'"),
                   QuorlixDb::company());
    // On failure the driver's error text is printed as the message.
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    const QVariant v = model.data(model.index(row, column), role);
    // For the numeric display only the text is compared, so the variant's type is not pinned down,
    // but "1234567.89" must come back exactly.
    if (role == Qt::DisplayRole && column == 1)
        QCOMPARE(v.toString(), expected.toString());
    else
        QCOMPARE(v, expected);
}

void TestViews::colorLabel()
{
    QFieldColorLabel label;
    label.setText(QStringLiteral("007600"));
    QLabel plain;
    // The label is expected to be two points larger than a default QLabel and bold.
    QCOMPARE(label.font().pointSize(), plain.font().pointSize() + 2);
    QCOMPARE(label.font().weight(), QFont::Bold);
    QSignalSpy changed(&label, &QFieldColorLabel::changeColor);
    // Each double-click emits changeColor once, so two clicks give a count of 2. The selection
    // stays empty, so the clicks do not select the label's text.
    QTest::mouseDClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QVERIFY(label.selectedText().isEmpty());
}

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
