// The stock list views' keys, the picture chooser, and the document types editor.
#include "qdialogwithpicture.h"
#include "qgestdocumenteeditor.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qstocktableviews.h"
#include "quorlix_messages.h"
#include "stock_fixture.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Which signals of a receipts or issues view one key press gave.
QStringList pressLines(QStockLinesTableView *view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList fired;
    // Each signal appends its own name. The lambdas capture fired by reference, so they are
    // disconnected before the function returns. A key that fires nothing gives an empty list;
    // several signals would be listed in the order they fired.
    QList<QMetaObject::Connection> connections = {
        QObject::connect(view, &QStockLinesTableView::editSignal, [&] { fired << QStringLiteral("edit"); }),
        QObject::connect(view, &QStockLinesTableView::insertSignal, [&] { fired << QStringLiteral("insert"); }),
        QObject::connect(view, &QStockLinesTableView::insert1Signal, [&] { fired << QStringLiteral("insert1"); }),
        QObject::connect(view, &QStockLinesTableView::insert2Signal, [&] { fired << QStringLiteral("insert2"); }),
        QObject::connect(view, &QStockLinesTableView::deleteSignal, [&] { fired << QStringLiteral("delete"); }),
        QObject::connect(view, &QStockLinesTableView::validateSignal, [&] { fired << QStringLiteral("validate"); })};
    // keyClick delivers press and release synchronously, so the direct connections have already
    // run when it returns.
    QTest::keyClick(view, key, modifiers);
    for (const auto &c : connections)
        QObject::disconnect(c);
    return fired;
}

// Same as pressLines, for the five signals of the nomenclature list view.
QStringList pressDiverse(QDiverseTableView *view, Qt::Key key)
{
    QStringList fired;
    QList<QMetaObject::Connection> connections = {
        QObject::connect(view, &QDiverseTableView::searchSignal, [&] { fired << QStringLiteral("search"); }),
        QObject::connect(view, &QDiverseTableView::editSignal, [&] { fired << QStringLiteral("edit"); }),
        QObject::connect(view, &QDiverseTableView::insertSignal, [&] { fired << QStringLiteral("insert"); }),
        QObject::connect(view, &QDiverseTableView::deleteSignal, [&] { fired << QStringLiteral("delete"); }),
        QObject::connect(view, &QDiverseTableView::quitSignal, [&] { fired << QStringLiteral("quit"); })};
    QTest::keyClick(view, key);
    for (const auto &c : connections)
        QObject::disconnect(c);
    return fired;
}
} // namespace

// Builds the views with no parent and feeds them keys. Insert orders are read from QSettings under
// the current database name.
class TestStockViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void insertOrders_data();
    void insertOrders();
    void otherKeys_data();
    void otherKeys();
    void ordersPerViewAndCompany();
    void diverseKeys_data();
    void diverseKeys();
    void diverseDoubleClick();
    void pictureFollowsTheRow();
    void documentTypesToggle();
    void documentTypesWithoutSelection();

private:
    QString m_company;
    // Two rows and two columns of empty cells, for the cases that need a non-empty list.
    QStandardItemModel m_rows{2, 2};
    // No rows, for the empty-list cases.
    QStandardItemModel m_none{0, 2};
};

void TestStockViews::initTestCase()
{
    QString error;
    m_company = StockFixture::setUp(QStringLiteral("svw"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
}

void TestStockViews::cleanupTestCase()
{
    StockFixture::tearDown(m_company);
}

void TestStockViews::init()
{
    // Cleared so that an insert order written by one test does not reach the next.
    // g_currentDatabase is set back because the views read their keys under that name, and
    // ordersPerViewAndCompany changes it.
    QuorlixTest::clearSettings();
    g_currentDatabase = m_company;
}

void TestStockViews::insertOrders_data()
{
    QTest::addColumn<QVariant>("order"); // invalid: never set
    QTest::addColumn<QStringList>("expected"); // Ins, Ctrl+Ins, Shift+Ins, Ctrl+Shift+Ins, Alt+Ins
    // Each digit maps to a signal: 1 to insert, 2 to insert1, 3 to insert2. Ins fires the first
    // digit's signal, Ctrl+Ins the second and Shift+Ins the third; Ctrl+Shift+Ins repeats Ctrl+Ins
    // and Alt+Ins repeats Ins. For example, "231" gives insert1, insert2, insert, insert2,
    // insert1. An unset order acts as "123".
    QTest::newRow("unset") << QVariant() << QStringList{"insert", "insert1", "insert2", "insert1", "insert"};
    QTest::newRow("123") << QVariant(QStringLiteral("123")) << QStringList{"insert", "insert1", "insert2", "insert1", "insert"};
    QTest::newRow("132") << QVariant(QStringLiteral("132")) << QStringList{"insert", "insert2", "insert1", "insert2", "insert"};
    QTest::newRow("213") << QVariant(QStringLiteral("213")) << QStringList{"insert1", "insert", "insert2", "insert", "insert1"};
    QTest::newRow("231") << QVariant(QStringLiteral("231")) << QStringList{"insert1", "insert2", "insert", "insert2", "insert1"};
    QTest::newRow("312") << QVariant(QStringLiteral("312")) << QStringList{"insert2", "insert", "insert1", "insert", "insert2"};
    QTest::newRow("321") << QVariant(QStringLiteral("321")) << QStringList{"insert2", "insert1", "insert", "insert1", "insert2"};
    // An order that is not a permutation of 1, 2 and 3, or that is not a number at all, makes Ins
    // fire nothing with any modifier.
    QTest::newRow("124") << QVariant(QStringLiteral("124")) << QStringList{"", "", "", "", ""};
    QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << QStringList{"", "", "", "", ""};
}

void TestStockViews::insertOrders()
{
    QFETCH(QVariant, order);
    QFETCH(QStringList, expected);
    // Both keys are written, so receipts and issues read the same order. Unset rows leave both
    // keys absent.
    if (order.isValid()) {
        QSettings().setValue(m_company + QStringLiteral("/inputinsert"), order);
        QSettings().setValue(m_company + QStringLiteral("/outputinsert"), order);
    }
    QIntrariTableView receipts;
    QIesiriTableView issues;
    for (QStockLinesTableView *view : {static_cast<QStockLinesTableView *>(&receipts), static_cast<QStockLinesTableView *>(&issues)}) {
        view->setModel(&m_none); // Ins works on an empty list
        const QList<Qt::KeyboardModifiers> mods = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
                                                   Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier};
        // Each modifier is pressed in turn, and the names fired are compared with that modifier's
        // expected entry.
        for (int i = 0; i < mods.size(); ++i)
            QCOMPARE(pressLines(view, Qt::Key_Insert, mods.at(i)).join(QLatin1Char(',')), expected.at(i));
    }
    // The first key press stores the order read ("abc" reads as 0).
    const int stored = QSettings().value(m_company + QStringLiteral("/inputinsert")).toInt();
    // With no stored value, the presses must leave 123 behind.
    QCOMPARE(stored, order.isValid() ? order.toString().toInt() : 123);
}

void TestStockViews::otherKeys_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("fired");
    // V and Ctrl+V validate, Enter and Return edit, and Del deletes, but only when the list has
    // rows. On an empty list, none of these keys fires anything.
    QTest::newRow("V") << true << int(Qt::Key_V) << int(Qt::NoModifier) << "validate";
    QTest::newRow("Ctrl+V") << true << int(Qt::Key_V) << int(Qt::ControlModifier) << "validate";
    QTest::newRow("Enter") << true << int(Qt::Key_Enter) << int(Qt::NoModifier) << "edit";
    QTest::newRow("Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier) << "edit";
    QTest::newRow("Del") << true << int(Qt::Key_Delete) << int(Qt::NoModifier) << "delete";
    QTest::newRow("V on an empty list") << false << int(Qt::Key_V) << int(Qt::NoModifier) << "";
    QTest::newRow("Enter on an empty list") << false << int(Qt::Key_Return) << int(Qt::NoModifier) << "";
    QTest::newRow("Del on an empty list") << false << int(Qt::Key_Delete) << int(Qt::NoModifier) << "";
}

void TestStockViews::otherKeys()
{
    QFETCH(bool, rows);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, fired);
    // Broken insert orders do not touch the other keys.
    QSettings().setValue(m_company + QStringLiteral("/inputinsert"), 124);
    QIntrariTableView view;
    view.setModel(rows ? &m_rows : &m_none);
    QCOMPARE(pressLines(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers)).join(QLatin1Char(',')), fired);
}

void TestStockViews::ordersPerViewAndCompany()
{
    // Receipts read inputinsert and issues read outputinsert, both prefixed with the current
    // database name. So 213 makes Ins fire insert1 for receipts, and 321 makes it fire insert2 for
    // issues. The "alta" key is only read once g_currentDatabase is switched, where 312 gives
    // insert2.
    QSettings().setValue(m_company + QStringLiteral("/inputinsert"), 213);
    QSettings().setValue(m_company + QStringLiteral("/outputinsert"), 321);
    QSettings().setValue(QStringLiteral("alta/inputinsert"), 312);
    QIntrariTableView receipts;
    QIesiriTableView issues;
    QCOMPARE(pressLines(&receipts, Qt::Key_Insert), QStringList{"insert1"});
    QCOMPARE(pressLines(&issues, Qt::Key_Insert), QStringList{"insert2"});
    g_currentDatabase = QStringLiteral("alta");
    QCOMPARE(pressLines(&receipts, Qt::Key_Insert), QStringList{"insert2"});
    g_currentDatabase = m_company;
}

void TestStockViews::diverseKeys_data()
{
    QTest::addColumn<bool>("pickMode");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("fired");
    for (bool pick : {false, true}) {
        const char *mode = pick ? "pick" : "edit";
        // F9 searches in both modes, even on an empty list.
        QTest::addRow("%s F9", mode) << pick << true << int(Qt::Key_F9) << "search";
        QTest::addRow("%s F9 empty", mode) << pick << false << int(Qt::Key_F9) << "search";
        // In pick mode, Enter and Return quit; in edit mode they edit. On an empty list they fire
        // nothing.
        QTest::addRow("%s Enter", mode) << pick << true << int(Qt::Key_Enter) << (pick ? "quit" : "edit");
        QTest::addRow("%s Return", mode) << pick << true << int(Qt::Key_Return) << (pick ? "quit" : "edit");
        QTest::addRow("%s Enter empty", mode) << pick << false << int(Qt::Key_Return) << "";
        // Ins fires insert even on an empty list. Del needs rows.
        QTest::addRow("%s Ins empty", mode) << pick << false << int(Qt::Key_Insert) << "insert";
        QTest::addRow("%s Del", mode) << pick << true << int(Qt::Key_Delete) << "delete";
        QTest::addRow("%s Del empty", mode) << pick << false << int(Qt::Key_Delete) << "";
        // F3 edits only in pick mode, and only when there are rows.
        QTest::addRow("%s F3", mode) << pick << true << int(Qt::Key_F3) << (pick ? "edit" : "");
        QTest::addRow("%s F3 empty", mode) << pick << false << int(Qt::Key_F3) << "";
    }
}

void TestStockViews::diverseKeys()
{
    QFETCH(bool, pickMode);
    QFETCH(bool, rows);
    QFETCH(int, key);
    QFETCH(QString, fired);
    // The second argument is kept as given and returned by kind().
    QDiverseTableView view(pickMode, 4);
    view.setModel(rows ? &m_rows : &m_none);
    QCOMPARE(view.kind(), 4);
    QCOMPARE(pressDiverse(&view, Qt::Key(key)).join(QLatin1Char(',')), fired);
}

void TestStockViews::diverseDoubleClick()
{
    for (bool pick : {false, true}) {
        QDiverseTableView view(pick, 1);
        view.setModel(&m_rows);
        QSignalSpy quit(&view, &QDiverseTableView::quitSignal);
        QSignalSpy edit(&view, &QDiverseTableView::editSignal);
        // Emitting doubleClicked directly: pick mode must give only quitSignal, and edit mode only
        // editSignal.
        Q_EMIT view.doubleClicked(m_rows.index(0, 0));
        QCOMPARE(quit.count(), pick ? 1 : 0);
        QCOMPARE(edit.count(), pick ? 0 : 1);
    }
}

void TestStockViews::pictureFollowsTheRow()
{
    QDialogWithPicture dialog;
    dialog.changePicture(0); // no widget yet: nothing
    auto *svg = new QSvgWidget(&dialog);
    // The public pictureWidget is set directly, and changePicture draws into it.
    dialog.pictureWidget = svg;
    QTemporaryDir tmp;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QString name = tmp.filePath(QStringLiteral("p%1.svg").arg(i));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The files differ only in width (10, 20 and 30), so defaultSize shows which one is
        // loaded.
        f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='10'/>").arg(10 * (i + 1)).toUtf8());
        f.close();
        dialog.addPicture(name);
    }
    QCOMPARE(dialog.pictureFiles.size(), 3);
    // Index 2 is the third file, 30 wide.
    dialog.changePicture(2);
    QCOMPARE(svg->renderer()->defaultSize(), QSize(30, 10));
    dialog.changePicture(7); // no such picture: the one shown stays
    QCOMPARE(svg->renderer()->defaultSize(), QSize(30, 10));
    dialog.changePicture(0);
    QCOMPARE(svg->renderer()->defaultSize(), QSize(10, 10));
}

// A type in use and one not in use selected together: each flips.
void TestStockViews::documentTypesToggle()
{
    QuorlixMessageRecorder boxes;
    QGestDocumenteEditor editor(QStringLiteral("Tipuri de documente"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Tipuri de documente"));
    QAbstractItemModel *model = editor.listModel();
    int inUse = -1;
    int hostware = -1;
    for (int r = 0; r < model->rowCount(); ++r) {
        // Column 1 holds the type name, column 4 the direction and column 5 the use state.
        if (model->index(r, 1).data().toString() == QLatin1String("Factura"))
            inUse = r;
        if (model->index(r, 1).data().toString() == QLatin1String("Receptii cantina (Hostware)"))
            hostware = r;
    }
    QVERIFY(inUse >= 0 && hostware >= 0);
    QCOMPARE(model->index(hostware, 5).data().toString(), QStringLiteral("Neutilizat"));
    QCOMPARE(model->index(hostware, 4).data().toString(), QStringLiteral("Intrari"));
    QItemSelectionModel *selection = editor.listView()->selectionModel();
    selection->clearSelection();
    // Both rows are selected. The current index is moved to the unused type, and the in-use row is
    // selected again, so both rows are still selected when Return is pressed.
    selection->select(model->index(inUse, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model->index(hostware, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    editor.listView()->setCurrentIndex(model->index(hostware, 1));
    selection->select(model->index(inUse, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Return flips every selected row: the in-use type goes to 'N', and the unused receipt type,
    // checked by id 23, goes to 'U'.
    QTest::keyClick(editor.listView(), Qt::Key_Return);
    QVERIFY(boxes.isEmpty());
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT used FROM gest_documente WHERE name_document='Factura'")).toString(),
             QStringLiteral("N"));
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT used FROM gest_documente WHERE id_document=23")).toString(),
             QStringLiteral("U"));
    QCOMPARE(editor.listModel()->index(hostware, 5).data().toString(), QStringLiteral("Utilizat"));
    // After the flip, the model shows the new state and the current row stays on the same type.
    QCOMPARE(editor.listView()->currentIndex().row(), hostware);
    // Puts the in-use type back to 'U' so later tests see the fixture's state.
    StockFixture::exec(QStringLiteral("UPDATE gest_documente SET used='U' WHERE name_document='Factura'"));
}

void TestStockViews::documentTypesWithoutSelection()
{
    QuorlixMessageRecorder boxes;
    QGestDocumenteEditor editor(QStringLiteral("Tipuri de documente"));
    // With nothing selected, useDocumente must show exactly one error box, and the use action must
    // stay enabled.
    editor.listView()->selectionModel()->clearSelection();
    editor.useDocumente();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(boxes.last().text, QStringLiteral("Select at least a row"));
    QVERIFY(editor.useAction()->isEnabled());
}

QTEST_MAIN(TestStockViews)
#include "tst_stock_views.moc"
