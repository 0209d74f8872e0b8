// The stock-taking editor and its count line dialog on a company made from
// the shipped scripts.
#include "qinventoryeditor.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "stock_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>
#include <memory>

using StockFixture::exec;
using StockFixture::scalar;

class TestInventoryEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listsOwnLines();
    void insertRemembersStoreAndGroup();
    void barcodeFieldFollowsTheOpeningStore_data();
    void barcodeFieldFollowsTheOpeningStore();
    void editKeepsItsOwnBarcode();
    void editWithoutCurrentRow();
    void deleteMovesUp();

private:
    // Copies the article of barcode row `codbara` into a new count line with group fixed at 10. It
    // returns the new id as text, or an empty string when the insert fails.
    QString addLine(int store, int codbara, const QString &quantity, const QString &user = QStringLiteral("root"));
    // Each call builds a fresh editor on "Inventar", so a test sees only rows added before this
    // call or after a refresh.
    std::unique_ptr<QInventoryEditor> editor() { return std::make_unique<QInventoryEditor>(QStringLiteral("Inventar")); }

    // Set by initTestCase; an empty value means the fixture failed, and the same value is handed
    // to tearDown.
    QString m_company;
};

namespace {
// Types each text into the line edit whose object name is the key, then runs the dialog's own
// validation and returns its result. The answer callback thus reports whatever that validation
// accepted or rejected. Every key must name a line edit the dialog has.
int fillAndOk(QDialog *dialog, const QMap<QString, QString> &texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        dialog->findChild<QLineEdit *>(it.key())->setText(it.value());
    static_cast<QQuorlixDialog *>(dialog)->verifyQuorlixInputLines();
    return dialog->result();
}
} // namespace

void TestInventoryEditor::initTestCase()
{
    QString error;
    m_company = StockFixture::setUp(QStringLiteral("inv"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    // Rows written through the editor take this user, which matches addLine's default, so the
    // "maria" line counts as someone else's.
    g_userName = QStringLiteral("root");
}

void TestInventoryEditor::cleanupTestCase()
{
    StockFixture::tearDown(m_company);
}

// Each test starts with cleared settings, shown tool buttons and an empty gest_inventory, so
// remembered stores and row counts never carry over between tests.
void TestInventoryEditor::init()
{
    QuorlixTest::clearSettings();
    g_toolButtonHide = false;
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_inventory")));
}

QString TestInventoryEditor::addLine(int store, int codbara, const QString &quantity, const QString &user)
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q,
                         QStringLiteral("INSERT INTO gest_inventory (id_store, id_group, id_articol, id_codbara, cantitate, "
                                        "username) SELECT ?, 10, id_articol, id_codbara, ?, ? FROM gest_codbara "
                                        "WHERE id_codbara=?"),
                         {store, quantity, user, codbara}))
        return QString();
    return q.lastInsertId().toString();
}

void TestInventoryEditor::listsOwnLines()
{
    addLine(1, 3, QStringLiteral("1234.5"));
    addLine(1, 1, QStringLiteral("2"));
    // Written by another user; only the two "root" lines are expected in the list.
    addLine(1, 2, QStringLiteral("7"), QStringLiteral("maria"));
    auto e = editor();
    QCOMPARE(e->listModel()->rowCount(), 2);
    QCOMPARE(e->listModel()->index(0, 1).data().toString(), QStringLiteral("5940000000017"));
    // The stored "1234.5" comes back with a thousands separator and three decimals.
    QCOMPARE(e->listModel()->index(1, 3).data().toString(), QStringLiteral("1,234.500"));
    QVERIFY(e->listView()->isColumnHidden(0));
}

void TestInventoryEditor::insertRemembersStoreAndGroup()
{
    QSettings().setValue(QStringLiteral("inventoryinput/magazia"), QStringLiteral("Depozit"));
    QSettings().setValue(QStringLiteral("inventoryinput/grupa"), QStringLiteral("Marfuri"));
    auto e = editor();
    QuorlixUiRecorder ui;
    QStringList preset;
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QInventoryInputDialog *>(d);
        preset << dialog->magazia() << dialog->grupa();
        dialog->setCodBara(QStringLiteral("0000000000123"));
        dialog->refreshArticol();
        return fillAndOk(d, {{"cantitate", "4.5"}});
    });
    QuorlixMessageRecorder boxes;
    // Slots are called by name through the meta-object. This returns false only if no such
    // invokable method exists.
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertInventory"));
    // On failure, the last message box text is shown as the reason.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(preset, (QStringList{"Depozit", "Marfuri"}));
    // The barcode brought the article and the article its group.
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', id_store, id_group, id_articol, id_codbara, cantitate, username) "
                                   "FROM gest_inventory"))
                 .toString(),
             QStringLiteral("1/12/3/4/4.500/root"));
    QCOMPARE(e->listModel()->rowCount(), 1);
    // The remembered group is now the one the article brought, replacing the preset "Marfuri".
    QCOMPARE(QSettings().value(QStringLiteral("inventoryinput/grupa")).toString(), QStringLiteral("Materiale"));

    // Cancelled, the typed store is still remembered.
    ui.answerDialog([&](QDialog *d) {
        static_cast<QInventoryInputDialog *>(d)->setMagazia(QStringLiteral("Magazin"));
        return int(QDialog::Rejected);
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertInventory"));
    QCOMPARE(QSettings().value(QStringLiteral("inventoryinput/magazia")).toString(), QStringLiteral("Magazin"));
    // The rejected dialog added no row.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_inventory")).toInt(), 1);
}

void TestInventoryEditor::barcodeFieldFollowsTheOpeningStore_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("lineStore"); // 0: a new line
    // Whether the opened dialog is expected to count barcodes.
    QTest::addColumn<bool>("counting");
    QTest::newRow("new line in Magazin") << "Magazin" << 0 << true;
    QTest::newRow("new line in Depozit") << "Depozit" << 0 << false;
    // An edited line follows its own store (2, Magazin), not the remembered one. Row 141 is the
    // mirror case with store 1.
    QTest::newRow("edited Magazin line after a Depozit close") << "Depozit" << 2 << true;
    QTest::newRow("edited Depozit line after a Magazin close") << "Magazin" << 1 << false;
}

void TestInventoryEditor::barcodeFieldFollowsTheOpeningStore()
{
    QFETCH(QString, remembered);
    QFETCH(int, lineStore);
    QFETCH(bool, counting);
    if (lineStore)
        addLine(lineStore, 1, QStringLiteral("1"));
    QSettings().setValue(QStringLiteral("inventoryinput/magazia"), remembered);
    auto e = editor();
    // Selects row 0 so editInventory has a line to open. When no line was added, the list is
    // empty.
    e->refresh(0);
    QuorlixUiRecorder ui;
    // Starts opposite to the expected value, so the compare fails if the dialog never opens.
    bool seen = !counting;
    ui.answerDialog([&](QDialog *d) {
        seen = static_cast<QInventoryInputDialog *>(d)->countsBarcodes();
        return int(QDialog::Rejected);
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), lineStore ? "editInventory" : "insertInventory"));
    // Exactly one dialog must be requested, whether inserting or editing.
    QCOMPARE(int(ui.requests().size()), 1);
    QCOMPARE(seen, counting);
}

void TestInventoryEditor::editKeepsItsOwnBarcode()
{
    const QString own = addLine(2, 1, QStringLiteral("1"));
    auto e = editor();
    e->refresh(0);
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) { return fillAndOk(d, {{"cantitate", "6"}}); });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editInventory"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // Editing a line with its own barcode raises no duplicate error. The quantity "6" is stored as
    // "6.000".
    QCOMPARE(scalar(QStringLiteral("SELECT cantitate FROM gest_inventory WHERE id_inventory=?"), {own}).toString(),
             QStringLiteral("6.000"));

    // A new count of the same code in Magazin is refused.
    QSettings().setValue(QStringLiteral("inventoryinput/magazia"), QStringLiteral("Magazin"));
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QInventoryInputDialog *>(d);
        // Barcode row 1, which is already counted in store 2.
        dialog->setCodBara(QStringLiteral("5940000000017"));
        dialog->refreshArticol();
        return fillAndOk(d, {{"cantitate", "2"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertInventory"));
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("a fost deja introdus")));
    // The refused insert left only the edited line.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_inventory")).toInt(), 1);
}

void TestInventoryEditor::editWithoutCurrentRow()
{
    addLine(1, 1, QStringLiteral("1"));
    auto e = editor();
    e->listView()->setCurrentIndex(QModelIndex());
    QuorlixUiRecorder ui;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editInventory"));
    QVERIFY(ui.requests().isEmpty());
}

void TestInventoryEditor::deleteMovesUp()
{
    addLine(1, 1, QStringLiteral("1"));
    const QString second = addLine(1, 2, QStringLiteral("2"));
    addLine(1, 3, QStringLiteral("3"));
    auto e = editor();
    // Makes the middle line (`second`) current before deleting.
    e->refresh(1);
    QuorlixMessageRecorder boxes;
    // Confirms the delete question that the editor asks.
    boxes.queueAnswer(QMessageBox::Yes);
    QSignalSpy empty(e.get(), &QInventoryEditor::modelIsEmpty);
    QVERIFY(QMetaObject::invokeMethod(e.get(), "deleteInventory"));
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere intrari"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_inventory WHERE id_inventory=?"), {second}).toInt(), 0);
    // After removing row 1 of three, the selection moves up to row 0.
    QCOMPARE(e->listView()->currentIndex().row(), 0);
    // Two rows remain, so the last emission reports not empty. This line needs the editor to emit
    // modelIsEmpty at least once during the delete.
    QCOMPARE(empty.last().at(0).toBool(), false);
}

QTEST_MAIN(TestInventoryEditor)
#include "tst_inventory_editor.moc"
