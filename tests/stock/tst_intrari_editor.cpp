// The receipts editor on a company made from the shipped scripts: totals,
// delete, material and non-stock lines, the catalogue edit form, the retail
// dialogs and the validation through a small receipt script.
#include "qcatalogueform.h"
#include "qgestprelucrari.h"
#include "qintrariamanuntedialog.h"
#include "qintrarieditor.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qstocktableviews.h"
#include "quorlix_messages.h"
#include "quorlix_stock_lines.h"
#include "quorlix_ui.h"
#include "stock_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QTableView>
#include <QtTest>
#include <memory>

using StockFixture::exec;
using StockFixture::scalar;

using Texts = QMap<QString, QString>;

namespace {

// Sets the named fields of a form and presses its OK (the fields verify).
int fillAndOk(QDialog *dialog, const QMap<QString, QString> &texts)
{
    // Each key is a field's object name; a missing field is warned about and the form counts as
    // rejected, so a renamed field fails the test instead of being skipped.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        auto *edit = dialog->findChild<QLineEdit *>(it.key());
        if (!edit) {
            qWarning() << "no field" << it.key();
            return QDialog::Rejected;
        }
        edit->setText(it.value());
    }
    // A QQuorlixDialog runs its own field verification, which sets the result, so a value it
    // refuses leaves the form not Accepted. Any other dialog is accepted as it stands.
    if (auto *form = qobject_cast<QQuorlixDialog *>(dialog))
        form->verifyQuorlixInputLines();
    else
        dialog->accept();
    // The caller returns this result as the answer to the dialog request, so a refused
    // verification reaches the editor as a rejected form.
    return dialog->result();
}

// Reads a field's text by object name for assertions about what a form was opened with.
QString text(const QDialog *dialog, const char *name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

} // namespace

// Drives QIntrariEditor and its line dialogs against the company database. Dialogs are answered
// through QuorlixUiRecorder and message boxes through QuorlixMessageRecorder, so no test waits on
// a user.
class TestIntrariEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Builds the company and the test's own user, its working date, the two EUR rates, the group
    // rates, extra articles, accounts and the receipt documents that every test shares.
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test and returns the tables and globals that tests change to a known state.
    void init();

    void emptyEditor();
    void totals_data();
    void totals();
    void deleteSelectedRowsOnce();
    void deleteLeavesAnotherUsersLine();
    void materialLine();
    void lineTypedTheRomanianWay_data();
    void lineTypedTheRomanianWay();
    void nonStock_data();
    void nonStock();
    void nonStockRemembersInputs();
    void editRecomputation_data();
    void editRecomputation();
    void editFormRefusesKeyAndOwner();
    void editWithoutCurrentLine();
    void retailPrices();
    void retailZeroPriceAndTypedGroup();
    void retailInsertAndEdit();
    void retailPriceOfFourDecimals();
    void retailReadTwoWays_data();
    void retailReadTwoWays();
    void barcodeFromArticleKey();
    void withoutBarcodesTheNamedArticleDialog();
    void validation_data();
    void validation();
    void validationInClosedMonth();

private:
    // Inserts one receipt line in store 1, group 10, at 19 %, with no EUR price. An empty user
    // means this test's user.
    QString addLine(const QString &quantity, const QString &price, const QString &vat, const QString &user = QString(),
                    int article = 1);
    // A fresh editor over the current table; tests insert their rows first.
    std::unique_ptr<QIntrariEditor> editor();

    // Company database name returned by StockFixture::setUp; cleanupTestCase hands it back to
    // tearDown.
    QString m_company;
    // Unique per run (at most 60 characters) and written to g_userName, so the editor lists and
    // changes only this user's lines.
    QString m_user;
};

void TestIntrariEditor::initTestCase()
{
    QString error;
    m_company = StockFixture::setUp(QStringLiteral("intr"), &error);
    // An empty name means setUp failed, and its error text becomes the failure message.
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    // The validation tests depend on the files in the validint fixture, so the variable is set
    // before any editor is built.
    qputenv("QUORLIX_DATA_DIR", QuorlixTest::fixture(QStringLiteral("validint")).toLocal8Bit());
    // A user of its own: its working date and EUR rates are this test's alone.
    m_user = QuorlixTest::uniqueName(QStringLiteral("ie")).left(60);
    g_userName = m_user;
    // The working date 2094-05-10 is written to both user tables. It picks the EUR rate of
    // 2094-05-01 and is the date checked in the archive and against closed months.
    QVERIFY(exec(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, '2094-05-10')"),
                 {m_user}));
    QVERIFY(exec(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES (?, '2094-05-10')"),
                 {m_user}));
    // Any 2094 rates left over are removed first, so the rate in force on the working date is
    // exactly the one inserted next.
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta BETWEEN '2094-01-01' "
                                "AND '2094-12-31'")));
    // With the working date 05-10, the rate of 05-01 (5) applies and that of 05-20 (7) does not.
    // So 10.50 RON is 2.10 EUR, and 50 EUR is 250.00 RON.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix.quorlix_curs_valutar (data_curenta, curs_euro) VALUES "
                                "('2094-05-01', 5), ('2094-05-20', 7)")));
    // gest_detalii keeps this user's last store, group and article and the document chosen for
    // validation; the tests read both back.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_detalii (username) VALUES (?)"), {m_user}));
    // Groups 10 and 11 at 19 % and group 12 at 9 % are the rates behind every VAT figure expected
    // below (for example 2 x 10.50 x 19 % = 3.99).
    QVERIFY(exec(QStringLiteral("UPDATE gest_grupe SET procent_tva=19, procent_tva_colectat=19 WHERE id_group IN (10,11)")));
    QVERIFY(exec(QStringLiteral("UPDATE gest_grupe SET procent_tva=9, procent_tva_colectat=9 WHERE id_group=12")));
    // Group 13 is given a collected rate of -100; retailZeroPriceAndTypedGroup shows that typing a
    // price with VAT then changes nothing else.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva_colectat) "
                                "VALUES (13, '004', 'Fara pret', -100)")));
    // Article 42 in group 12 (9 %): barcodeFromArticleKey pads this key to 0000000000042, and the
    // barcode-less dialog tests name it.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) VALUES "
                                "(42, 'Faina', 'kg', 12)")));
    // Account 628 is the one the non-stock forms type; the group made for it is coded 628_19.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) "
                                "VALUES ('628','Alte cheltuieli',1,0), ('6022','Combustibil',1,0)")));
    // All documents are replaced so the validation chooser sees exactly the rows inserted next.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_documente")));
    // Centre 77 with journal 3 is what document 501 points to; a posted validation stores 3 and 77
    // in the settings.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_centr_doc (id_centr_doc, id_jurnal, name_centr_doc) "
                                "VALUES (77, 3, 'Receptii marfa')")));
    // Three INT documents are offered as 11, 12 and 13, in order_document order. Document 31 is
    // IES and never offered. 502 and 503 drive the failing and the parameter cases of validation.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO gest_documente (id_document, code_document, name_document, type_document, order_document, used, "
        "id_centr_1) VALUES (501,'11','Nota de receptie','INT',1,'U',77), (502,'12','Receptie rupta','INT',2,'U',0), "
        "(503,'13','Receptie cu parametri','INT',3,'U',0), (504,'31','Factura','IES',4,'U',0)")));
    // Each document is linked to this user, which the chooser needs before it offers it.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_users_documente VALUES (501,?), (502,?), (503,?), (504,?)"),
                 {m_user, m_user, m_user, m_user}));
}

void TestIntrariEditor::cleanupTestCase()
{
    // Removes the rates this test inserted, plus the two user rows, before the company itself
    // goes.
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta BETWEEN '2094-01-01' AND "
                        "'2094-12-31'"));
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {m_user});
    exec(QStringLiteral("DELETE FROM quorlix.gest_users WHERE username=?"), {m_user});
    StockFixture::tearDown(m_company);
}

void TestIntrariEditor::init()
{
    // Settings such as the remembered store or faracod would otherwise carry from one test into
    // the next.
    QuorlixTest::clearSettings();
    g_userName = m_user;
    g_toolButtonHide = false;
    // validation's cancelled-parameters row installs a hook that refuses every parameter;
    // resetting it here keeps later tests from inheriting it.
    QGestPrelucrari::setParameterDialog(nullptr);
    // A closed month left by validationInClosedMonth would block the next validation, so those
    // rows are deleted together with every line.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_intrari")));
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix_years_months")));
    // Non-stock stores, groups and articles are flagged cheltuieli='1'; deleting them lets
    // nonStock count what a single insert creates.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_magazii WHERE cheltuieli='1'")));
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_grupe WHERE cheltuieli='1'")));
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_articole WHERE cheltuieli='1'")));
    // nonStock's "trigger" row leaves a trigger that refuses every new group; dropping it keeps
    // later inserts into gest_grupe working.
    QVERIFY(exec(QStringLiteral("DROP TRIGGER IF EXISTS no_new_groups")));
}

QString TestIntrariEditor::addLine(const QString &quantity, const QString &price, const QString &vat,
                                   const QString &user, int article)
{
    QSqlQuery q(QuorlixDb::company());
    // A failed insert returns an empty id, so callers that check isEmpty() fail at the insert, not
    // at a later comparison.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("INSERT INTO gest_intrari (id_store, id_group, id_articol, cantitate, pret_intrare, "
                                        "pret_euro, procent_tva, valoare_tva, username) VALUES (1, 10, ?, ?, ?, 0, 19, ?, ?)"),
                         {article, quantity, price, vat, user.isEmpty() ? m_user : user}))
        return QString();
    return q.lastInsertId().toString();
}

std::unique_ptr<QIntrariEditor> TestIntrariEditor::editor()
{
    // The editor reads its rows when built, so a row changed afterwards is not reflected until it
    // reloads.
    return std::make_unique<QIntrariEditor>(QStringLiteral("Intrari"));
}

void TestIntrariEditor::emptyEditor()
{
    auto e = editor();
    QCOMPARE(e->linesModel()->rowCount(), 0);
    // Eight columns in the list; column 3 shows the article name and column 4 the quantity.
    QCOMPARE(e->linesModel()->columnCount(), 8);
    QCOMPARE(e->totalsModel()->index(0, 0).data().toString(), QStringLiteral("Total"));
    // Totals columns 1 to 3 are value, VAT and value plus VAT; with no lines each reads 0.00.
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(e->totalsModel()->index(0, c).data().toString(), QStringLiteral("0.00"));
    // The commands that act on a chosen line start disabled while the list is empty; the
    // comparison is in the order the editor lists its actions.
    QStringList disabled;
    for (QAction *action : e->actions())
        if (!action->isEnabled())
            disabled << action->text();
    QCOMPARE(disabled, (QStringList{"Editare - Enter", "Stergere - Del", "Validare - V"}));
    // The default size of the line dialog when no size is remembered.
    QCOMPARE(e->lineDialogSize(), QSize(400, 217));
}

void TestIntrariEditor::totals_data()
{
    // Each line takes three strings in the order addLine takes them.
    QTest::addColumn<QStringList>("lines"); // quantity/price/vat triples
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("shown"); // the list's quantities, sorted
    // "grouped texts": 1234.5 x 1000 = 1,234,500.00 with thousands separators, while the quantity
    // shows as 1,234.500.
    QTest::newRow("none") << QStringList{} << QStringList{"0.00", "0.00", "0.00"} << QStringList{};
    QTest::newRow("grouped texts") << QStringList{"1234.5", "1000", "0"}
                                   << QStringList{"1,234,500.00", "0.00", "1,234,500.00"} << QStringList{"1,234.500"};
    // Each line's value as the validation posts it, from the quantity stored,
    // which the list shows with its three decimals.
    QTest::newRow("quantity as stored, line as posted") << QStringList{"1.255", "10", "2.38"}
                                                        << QStringList{"12.55", "2.38", "14.93"} << QStringList{"1.255"};
    // 1.125 x 40.00 = 45.00; with 9.45 VAT the total is 54.45.
    QTest::newRow("weighed quantity") << QStringList{"1.125", "40.00", "9.45"} << QStringList{"45.00", "9.45", "54.45"}
                                      << QStringList{"1.125"};
    // 1.15 x 0.50 = 0.575, which shows as 0.58: the half rounds up, away from zero.
    QTest::newRow("line rounded half away from zero") << QStringList{"1.15", "0.50", "0"}
                                                      << QStringList{"0.58", "0.00", "0.58"} << QStringList{"1.150"};
    // Rounded one by one: 0.333 x 19.99 = 6.65667 gives 6.66, and 2.75 x 18.45 = 50.7375 gives
    // 50.74, so the total is 57.40.
    QTest::newRow("lines rounded one by one") << QStringList{"0.333", "19.99", "0", "2.75", "18.45", "0"}
                                              << QStringList{"57.40", "0.00", "57.40"} << QStringList{"0.333", "2.750"};
    // 2 x 10.50 + 1 x 100 = 121.00; VAT 3.99 + 19 = 22.99; total 143.99.
    QTest::newRow("two lines") << QStringList{"2", "10.50", "3.99", "1", "100", "19"}
                               << QStringList{"121.00", "22.99", "143.99"} << QStringList{"1.000", "2.000"};
}

void TestIntrariEditor::totals()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, shown);
    // The i + 2 bound stops at the last whole triple, so the empty "none" row inserts nothing.
    for (int i = 0; i + 2 < lines.size(); i += 3)
        QVERIFY(!addLine(lines[i], lines[i + 1], lines[i + 2]).isEmpty());
    // Another user's line is added to every row; the row count and totals below must leave it out.
    QVERIFY(!addLine(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("maria")).isEmpty());
    auto e = editor();
    // Only this user's triples appear as rows, never the extra line.
    QCOMPARE(e->linesModel()->rowCount(), lines.size() / 3);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(e->totalsModel()->index(0, c + 1).data().toString(), totals[c]);
    QStringList quantities;
    for (int r = 0; r < e->linesModel()->rowCount(); ++r)
        quantities << e->linesModel()->index(r, 4).data().toString();
    // The rows are sorted before comparing, since the expected data does not fix their order.
    quantities.sort();
    QCOMPARE(quantities, shown);
}

void TestIntrariEditor::deleteSelectedRowsOnce()
{
    const QString a = addLine(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    const QString b = addLine(QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("0"));
    const QString c = addLine(QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"));
    auto e = editor();
    QTableView *view = e->linesView();
    const int rowB = e->rowOfKey(b);
    view->clearSelection();
    // Two cells of row b are selected with SelectItems, so the row appears twice in the selection.
    // Exactly row b must go, and a and c must stay.
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->selectionModel()->select(e->linesModel()->index(rowB, 1), QItemSelectionModel::Select);
    view->selectionModel()->select(e->linesModel()->index(rowB, 3), QItemSelectionModel::Select);
    QuorlixMessageRecorder recorder;
    recorder.queueAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(e.get(), "deleteIntrari"));
    // One question only, answered Yes from the queue.
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().title, QStringLiteral("Stergere intrari"));
    QCOMPARE(recorder.last().text, QStringLiteral("<h2>Sunteti siguri?</h2></center>"));
    QCOMPARE(scalar(QStringLiteral("SELECT group_concat(id_input ORDER BY id_input) FROM gest_intrari")).toString(),
             a + QLatin1Char(',') + c);
    QCOMPARE(e->linesModel()->rowCount(), 2);
    // After b is deleted, the values left are 1 x 1 + 3 x 3 = 10.00.
    QCOMPARE(e->totalsModel()->index(0, 1).data().toString(), QStringLiteral("10.00"));

    // Nothing selected: the English refusal, nothing asked.
    view->clearSelection();
    recorder.clear();
    // With nothing selected, the editor shows the refusal and asks nothing, so the recorder holds
    // a single box.
    QVERIFY(QMetaObject::invokeMethod(e.get(), "deleteIntrari"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().title, QStringLiteral("Eroare"));
    QCOMPARE(recorder.last().text, QStringLiteral("Select at least a row"));

    // Both remaining selected, answered Yes: the list is empty and the row commands off.
    view->selectAll();
    recorder.queueAnswer(QMessageBox::Yes);
    // The spy attaches just before the last delete, so its last emission is the one the emptied
    // list sends.
    QSignalSpy empty(e.get(), &QStockLinesEditor::modelIsEmpty);
    QVERIFY(QMetaObject::invokeMethod(e.get(), "deleteIntrari"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_intrari")).toInt(), 0);
    // true means the list is now empty.
    QCOMPARE(empty.last().at(0).toBool(), true);
}

void TestIntrariEditor::deleteLeavesAnotherUsersLine()
{
    // The list was read before the line changed hands: its id no longer
    // names one of the user's lines.
    const QString a = addLine(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    auto e = editor();
    // The owner changes after the list has been read, so row 0 still shows the line with its old
    // key.
    QVERIFY(exec(QStringLiteral("UPDATE gest_intrari SET username='maria' WHERE id_input=?"), {a}));
    e->linesView()->selectRow(0);
    QuorlixMessageRecorder recorder;
    recorder.queueAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(e.get(), "deleteIntrari"));
    // Answered Yes, the delete still leaves the line, since it is no longer this user's.
    QCOMPARE(scalar(QStringLiteral("SELECT username FROM gest_intrari WHERE id_input=?"), {a}).toString(),
             QStringLiteral("maria"));
}

void TestIntrariEditor::materialLine()
{
    auto e = editor();
    QuorlixUiRecorder ui;
    QString focus;
    // Records which field has focus when the form opens, then fills it and presses OK. An empty
    // preteuro leaves the EUR price to be worked out.
    ui.answerDialog([&](QDialog *dialog) {
        focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        return fillAndOk(dialog, {{"magazia", "Depozit"}, {"grupa", "Marfuri"}, {"articol", "Zahar"},
                                  {"cantitate", "2"}, {"pretintrare", "10.50"}, {"preteuro", ""}});
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertIntrari"));
    // Any box here is an error; its text becomes the failure message.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // An empty form opens on the store field.
    QCOMPARE(focus, QStringLiteral("magazia"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', id_store, id_group, id_articol, cantitate, pret_intrare, "
                                   "pret_euro, procent_tva, valoare_tva, tip_intrare) FROM gest_intrari WHERE username=?"),
                    {m_user})
                 .toString(),
             QStringLiteral("1/10/1/2.000/10.50/2.10/19.00/3.99/0"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', gest_store_id, gest_group_id, gest_articol_id) FROM gest_detalii "
                                   "WHERE username=?"),
                    {m_user})
                 .toString(),
             QStringLiteral("1/10/1"));
    QCOMPARE(e->linesModel()->rowCount(), 1);
    // The price members hold the prices as stored, before the conversion.
    QCOMPARE(e->lastPrice(), 10.5);
    QCOMPARE(e->lastEuro(), 0.0);

    // The next form starts with the store and group and asks for the article;
    // only the EUR price given: the RON price at the rate of 2094-05-01.
    QStringList preset;
    ui.answerDialog([&](QDialog *dialog) {
        focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        // Reads the preset values before typing anything.
        preset << text(dialog, "magazia") << text(dialog, "grupa") << text(dialog, "articol");
        return fillAndOk(dialog, {{"articol", "Malai"}, {"cantitate", "1"}, {"preteuro", "50"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertIntrari"));
    // Store and group come back from the first line; the article is left empty, and focus goes to
    // it.
    QCOMPARE(preset, (QStringList{"Depozit", "Marfuri", ""}));
    QCOMPARE(focus, QStringLiteral("articol"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', pret_intrare, pret_euro) FROM gest_intrari WHERE id_articol=3"))
                 .toString(),
             QStringLiteral("250.00/50.00"));
    QCOMPARE(e->linesModel()->rowCount(), 2);
    // The new line becomes current, so the list points at Malai.
    QCOMPARE(e->linesModel()->index(e->linesView()->currentIndex().row(), 3).data().toString(), QStringLiteral("Malai"));

    // Cancel: nothing written, modelIsEmpty still told.
    QSignalSpy empty(e.get(), &QStockLinesEditor::modelIsEmpty);
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertIntrari"));
    // The count stays at two after this third insert, and modelIsEmpty is still emitted exactly
    // once.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_intrari")).toInt(), 2);
    QCOMPARE(empty.count(), 1);
}

// Quantity and price as a Romanian user types them: the decimal comma is
// read; a comma that reads two ways or a fourth decimal is refused at OK.
void TestIntrariEditor::lineTypedTheRomanianWay_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stored"); // cantitate/pret_intrare, empty: no line
    // "12,5" and "10,50" read as decimal commas: 12.500 and 10.50.
    QTest::newRow("decimal commas") << "12,5" << "10,50" << "12.500/10.50";
    // Space and dot as thousands separators, comma as decimal: 1000.250 and 1234.50.
    QTest::newRow("thousands and comma") << "1 000,25" << "1.234,5" << "1000.250/1234.50";
    // "1,500" could be 1.5 or 1500, so it is refused; a fourth decimal in a quantity or a third in
    // a price is refused too.
    QTest::newRow("comma read two ways") << "1,500" << "10" << "";
    QTest::newRow("fourth decimal") << "0.0005" << "10" << "";
    QTest::newRow("third decimal of a price") << "2" << "10.505" << "";
}

void TestIntrariEditor::lineTypedTheRomanianWay()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, stored);
    auto e = editor();
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *dialog) {
        return fillAndOk(dialog, {{"magazia", "Depozit"}, {"grupa", "Marfuri"}, {"articol", "Zahar"},
                                  {"cantitate", quantity}, {"pretintrare", price}, {"preteuro", ""}});
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertIntrari"));
    // IFNULL over MAX turns "no row" into an empty string, which matches the empty stored value of
    // the refused rows.
    QCOMPARE(scalar(QStringLiteral("SELECT IFNULL(MAX(concat_ws('/', cantitate, pret_intrare)), '') FROM gest_intrari "
                                   "WHERE username=?"),
                    {m_user})
                 .toString(),
             stored);
    // Each refused row shows exactly one box, and an accepted one none.
    QCOMPARE(boxes.count(), stored.isEmpty() ? 1 : 0);
}

void TestIntrariEditor::nonStock_data()
{
    // What exists before the insert: nothing, a flagged group, a flagged article, or a trigger
    // that refuses every new group.
    QTest::addColumn<QString>("before");   // "", "group", "article", "trigger"
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("percent");
    // Counts of flagged stores, groups and articles, then of all lines; a count of 1 where a row
    // already existed means it was reused, not duplicated.
    QTest::addColumn<QStringList>("counts"); // stores, groups, articles, lines
    QTest::addColumn<QString>("line");       // price/euro/vat
    // Price 100 at rate 5 gives 20.00 EUR; VAT 2 x 100 x 19 % = 38.00.
    QTest::newRow("all made") << "" << "100" << "" << "19" << QStringList{"1", "1", "1", "1"} << "100.00/20.00/38.00";
    QTest::newRow("group found") << "group" << "100" << "" << "19" << QStringList{"1", "1", "1", "1"}
                                 << "100.00/20.00/38.00";
    // Only EUR 10 typed: 50.00 RON; VAT 2 x 50 x 9 % = 9.00, taken from the typed percent.
    QTest::newRow("article found, another group") << "article" << "" << "10" << "9" << QStringList{"1", "1", "1", "1"}
                                                  << "50.00/10.00/9.00";
    // When the group cannot be made, the counts show that no store, article or line is left
    // either.
    QTest::newRow("group cannot be made: nothing") << "trigger" << "100" << "" << "19"
                                                   << QStringList{"0", "0", "0", "0"} << "";
}

void TestIntrariEditor::nonStock()
{
    QFETCH(QString, before);
    QFETCH(QString, price);
    QFETCH(QString, euro);
    QFETCH(QString, percent);
    QFETCH(QStringList, counts);
    QFETCH(QString, line);
    if (before == QLatin1String("group"))
        QVERIFY(exec(QStringLiteral("INSERT INTO gest_grupe (name_group, procent_tva, cont_magazie, cheltuieli) "
                                    "VALUES ('Cheltuieli vechi', 19, '628', '1')")));
    if (before == QLatin1String("article"))
        QVERIFY(exec(QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, cheltuieli) "
                                    "VALUES ('Transport', 'km', '1')")));
    if (before == QLatin1String("trigger"))
        QVERIFY(exec(QStringLiteral("CREATE TRIGGER no_new_groups BEFORE INSERT ON gest_grupe FOR EACH ROW "
                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='no new groups'")));
    auto e = editor();
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *dialog) {
        return fillAndOk(dialog, {{"denumire", "Transport"}, {"unitatemasura", "km"}, {"cantitate", "2"},
                                  {"pret", price}, {"preteuro", euro}, {"proctva", percent}, {"cont", "628"}});
    });
    QuorlixMessageRecorder boxes;
    // insert1Intrari is the non-stock command, whose form has its own fields.
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert1Intrari"));
    QStringList found{scalar(QStringLiteral("SELECT count(*) FROM gest_magazii WHERE cheltuieli='1'")).toString(),
                      scalar(QStringLiteral("SELECT count(*) FROM gest_grupe WHERE cheltuieli='1'")).toString(),
                      scalar(QStringLiteral("SELECT count(*) FROM gest_articole WHERE cheltuieli='1'")).toString(),
                      scalar(QStringLiteral("SELECT count(*) FROM gest_intrari")).toString()};
    QCOMPARE(found, counts);
    if (line.isEmpty()) {
        // The trigger's message reaches the user in a box titled Eroare.
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("no new groups")));
        return;
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', pret_intrare, pret_euro, valoare_tva) FROM gest_intrari")).toString(),
             line);
    // The line is filed under the non-stock store, group and article.
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', type_store, name_group, cont_magazie, name_articol, um_articol) "
                                   "FROM gest_intrari JOIN gest_magazii USING (id_store) JOIN gest_grupe USING (id_group) "
                                   "JOIN gest_articole USING (id_articol)"))
                 .toString()
                 .section(QLatin1Char('/'), 0, 0),
             QStringLiteral("NS"));
    // A group made here is coded from account and percent (628_19), with both named in its text
    // and the percent as its collected rate.
    if (before.isEmpty())
        QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('|', code_group, name_group, procent_tva_colectat) FROM gest_grupe "
                                       "WHERE cheltuieli='1'"))
                     .toString(),
                 QStringLiteral("628_19|Cheltuieli(628, Procent TVA 19)|19.00"));
    QCOMPARE(e->linesModel()->rowCount(), 1);
    // The price members hold the typed values; an empty EUR text reads as 0.0.
    QCOMPARE(e->lastPrice(), price.toDouble());
    QCOMPARE(e->lastEuro(), euro.toDouble());
}

void TestIntrariEditor::nonStockRemembersInputs()
{
    auto e = editor();
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *dialog) {
        // With saveinputs ticked, the form's values are kept for the next non-stock form.
        dialog->findChild<QCheckBox *>(QStringLiteral("saveinputs"))->setChecked(true);
        return fillAndOk(dialog, {{"denumire", "Chirie"}, {"unitatemasura", "luna"}, {"cantitate", "1"},
                                  {"pret", "500"}, {"proctva", "19"}, {"cont", "628"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert1Intrari"));
    QStringList second;
    QString focus;
    ui.answerDialog([&](QDialog *dialog) {
        second << text(dialog, "denumire") << text(dialog, "cantitate") << text(dialog, "pret") << text(dialog, "cont");
        focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        // The second form is only read, then closed.
        return int(QDialog::Rejected);
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert1Intrari"));
    // Name, quantity and account come back, but not the price, and focus waits on the empty price
    // field.
    QCOMPARE(second, (QStringList{"Chirie", "1", "", "628"}));
    QCOMPARE(focus, QStringLiteral("pret"));
    // Another company starts empty.
    const QString company = g_currentDatabase;
    // The kept values are stored under a key that starts with the company name, so switching
    // g_currentDatabase shows nothing kept. The real name is restored afterwards.
    g_currentDatabase = QStringLiteral("other_company");
    QCOMPARE(QSettings().value(g_currentDatabase + QStringLiteral("intrari/denumire")).toString(), QString());
    g_currentDatabase = company;
}

void TestIntrariEditor::editRecomputation_data()
{
    // Keys are column names, the edit form's field names; only the fields listed are retyped.
    QTest::addColumn<Texts>("typed");
    QTest::addColumn<QString>("after"); // cantitate/pret_intrare/pret_euro/valoare_tva
    // From the stored line (2 x 49.00, 10.00 EUR, 19 %, VAT 1.00), EUR 20 at rate 5 gives 100.00,
    // and VAT 2 x 100 x 19 % = 38.00.
    QTest::newRow("EUR drives the price") << Texts{{"pret_euro", "20"}} << "2.000/100.00/20.00/38.00";
    QTest::newRow("price drives EUR") << Texts{{"pret_intrare", "100"}} << "2.000/100.00/20.00/38.00";
    // When both prices are typed, neither is worked out from the other; the VAT still follows the
    // price.
    QTest::newRow("both typed stay") << Texts{{"pret_intrare", "100"}, {"pret_euro", "1"}}
                                     << "2.000/100.00/1.00/38.00";
    // Quantity 3 gives VAT 3 x 49 x 19 % = 27.93; percent 9 gives 2 x 49 x 9 % = 8.82.
    QTest::newRow("quantity") << Texts{{"cantitate", "3"}} << "3.000/49.00/10.00/27.93";
    QTest::newRow("percent") << Texts{{"procent_tva", "9"}} << "2.000/49.00/10.00/8.82";
    // "49" equals the stored 49.00, so nothing counts as changed and the stored VAT of 1.00 stays.
    QTest::newRow("same amount, other notation") << Texts{{"pret_intrare", "49"}}
                                                 << "2.000/49.00/10.00/1.00";
}

void TestIntrariEditor::editRecomputation()
{
    QFETCH(Texts, typed);
    QFETCH(QString, after);
    // Inserted directly so that the VAT (1) does not match the price and recomputation can be told
    // apart from a value kept.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_intrari (id_store, id_group, id_articol, cantitate, pret_intrare, "
                                "pret_euro, procent_tva, valoare_tva, username) VALUES (1, 10, 1, 2, 49, 10, 19, 1, ?)"),
                 {m_user}));
    auto e = editor();
    e->linesView()->selectRow(0);
    QuorlixUiRecorder ui;
    QStringList labels;
    ui.answerDialog([&](QDialog *dialog) {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            labels << label->text();
        return fillAndOk(dialog, typed);
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The form takes its labels from the field catalogue.
    QVERIFY(labels.contains(QStringLiteral("Pret &intrare")));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', cantitate, pret_intrare, pret_euro, valoare_tva) "
                                   "FROM gest_intrari")).toString(),
             after);
    // After the edit, the same row stays current.
    QCOMPARE(e->linesView()->currentIndex().row(), 0);
}

void TestIntrariEditor::editFormRefusesKeyAndOwner()
{
    // A catalogue of its own naming the key and the owner beside a real column.
    const QString dialogs = QuorlixTest::uniqueName(QStringLiteral("tid")).left(50);
    const QString fields = QuorlixTest::uniqueName(QStringLiteral("tif")).left(50);
    // A dialog table of its own with one row, id 1, so the field table below can name the key and
    // the owner.
    QVERIFY(exec(QStringLiteral("CREATE TABLE quorlix.%1 (id_dialog INT)").arg(dialogs)));
    QVERIFY(exec(QStringLiteral("CREATE TABLE quorlix.%1 LIKE quorlix.gest_input_fields").arg(fields)));
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix.%1 VALUES (1)").arg(dialogs)));
    // username and id_input sit beside cantitate; the form must not offer either for editing.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix.%1 (id_dialog, code_field, name_field, label_field, label_field_ro, "
                                "qttype_field) VALUES (1,'1','username','U','U','s'), (1,'2','id_input','K','K','d'), "
                                "(1,'3','cantitate','C','C','d')")
                     .arg(fields)));
    const QString key = addLine(QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("3.80"));
    QuorlixStockLines::LineForm form = QuorlixStockLines::receiptLineForm(QStringLiteral("Editare Intrari"));
    form.dialogs = dialogs;
    form.fields = fields;
    QStringList shown;
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *dialog) {
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            shown << edit->objectName();
        return fillAndOk(dialog, {{"cantitate", "3"}});
    });
    QuorlixMessageRecorder boxes;
    QSize size(300, 200);
    QWidget parent;
    QVERIFY(QuorlixStockLines::editLine(&parent, form, key, &size));
    // Of the three catalogue fields, only cantitate becomes an edit.
    QCOMPARE(shown, QStringList{"cantitate"});
    // The refused owner column is reported in a box that names it.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("username")));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', username=?, cantitate, valoare_tva) FROM gest_intrari "
                                   "WHERE id_input=?"),
                    {m_user, key})
                 .toString(),
             QStringLiteral("1/3.000/5.70"));
    // Another user's line gets no form.
    QVERIFY(exec(QStringLiteral("UPDATE gest_intrari SET username='maria' WHERE id_input=?"), {key}));
    const int asked = int(ui.requests().size());
    // For a line now owned by another user, editLine returns false without asking for a dialog;
    // the request count proves it.
    QVERIFY(!QuorlixStockLines::editLine(&parent, form, key, &size));
    QCOMPARE(int(ui.requests().size()), asked);
    exec(QStringLiteral("DROP TABLE quorlix.%1, quorlix.%2").arg(dialogs, fields));
}

void TestIntrariEditor::editWithoutCurrentLine()
{
    addLine(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"));
    auto e = editor();
    // With no current index, the edit command opens nothing.
    e->linesView()->setCurrentIndex(QModelIndex());
    QuorlixUiRecorder ui;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    QVERIFY(ui.requests().isEmpty());
}

void TestIntrariEditor::retailPrices()
{
    QIntrariAmanunteDialog dialog(QStringLiteral("Intrari receptii cu amanunt"));
    dialog.setGrupa(QStringLiteral("Marfuri"));
    // With group Marfuri set, refreshTVA brings its rate of 19 %.
    dialog.refreshTVA();
    QCOMPARE(dialog.procentTVA(), QStringLiteral("19.00"));
    // Clears a field and types into it key by key, so the dialog reacts as if the user typed.
    auto type = [&](const char *name, const QString &value) {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
        edit->clear();
        QTest::keyClicks(edit, value);
    };
    type("pretintrare", QStringLiteral("10"));
    type("adaos", QStringLiteral("30"));
    // 10 with a 30 % markup gives 13.00; with 19 % VAT, 15.47.
    QCOMPARE(dialog.pretVanzare(), QStringLiteral("13.00"));
    QCOMPARE(dialog.pretVanzare1(), QStringLiteral("15.47"));
    type("cantitate", QStringLiteral("3"));
    // VAT is on the purchase value: 3 x 10 x 19 % = 5.70.
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("5.70"));
    type("pretvanzare1", QStringLiteral("15.47"));
    // Typing the price with VAT works backward: 15.47 / 1.19 = 13.00, which is a 30 % markup on
    // 10.
    QCOMPARE(dialog.pretVanzare(), QStringLiteral("13.00"));
    QCOMPARE(dialog.adaos(), QStringLiteral("30.00"));
    type("pretvanzare1", QStringLiteral("17.85"));
    // 17.85 / 1.19 = 15.00, a 50 % markup. The VAT on the purchase stays 5.70.
    QCOMPARE(dialog.pretVanzare(), QStringLiteral("15.00"));
    QCOMPARE(dialog.adaos(), QStringLiteral("50.00"));
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("5.70"));
    type("pretvanzare", QStringLiteral("20"));
    // A sale price of 20 gives 23.80 with VAT, and a markup of 100 %.
    QCOMPARE(dialog.pretVanzare1(), QStringLiteral("23.80"));
    QCOMPARE(dialog.adaos(), QStringLiteral("100.00"));

    // A scanned barcode brings its article, the article's group and rate.
    type("codbara", QStringLiteral("0000000000123"));
    // The lookup runs on editingFinished, which typing alone does not emit.
    Q_EMIT dialog.findChild<QLineEdit *>(QStringLiteral("codbara"))->editingFinished();
    QCOMPARE(dialog.articol(), QStringLiteral("Malai"));
    QCOMPARE(dialog.grupa(), QStringLiteral("Materiale"));
    QCOMPARE(dialog.procentTVA(), QStringLiteral("9.00"));
    // The new group's 9 % gives VAT 3 x 10 x 9 % = 2.70 and 20 x 1.09 = 21.80.
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("2.70"));
    QCOMPARE(dialog.pretVanzare(), QStringLiteral("20.00"));
    QCOMPARE(dialog.pretVanzare1(), QStringLiteral("21.80"));

    // A VAT of exactly half a ban rounds up, as the receipt posts it
    // (0.285 is 0.28499... in binary).
    // A group typed by hand: its rate gives the price with VAT and the VAT again.
    type("grupa", QStringLiteral("Marfuri"));
    QCOMPARE(dialog.procentTVA(), QStringLiteral("19.00"));
    // Back at 19 %: 20 x 1.19 = 23.80, and VAT 3 x 10 x 19 % = 5.70.
    QCOMPARE(dialog.pretVanzare1(), QStringLiteral("23.80"));
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("5.70"));
    type("cantitate", QStringLiteral("1"));
    type("pretintrare", QStringLiteral("1.50"));
    QCOMPARE(dialog.procentTVA(), QStringLiteral("19.00"));
    // 1 x 1.50 x 19 % = 0.285, shown as 0.29.
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("0.29"));
}

void TestIntrariEditor::retailZeroPriceAndTypedGroup()
{
    QIntrariAmanunteDialog dialog(QStringLiteral("Intrari receptii cu amanunt"));
    auto *group = dialog.findChild<QLineEdit *>(QStringLiteral("grupa"));
    QTest::keyClicks(group, QStringLiteral("Materiale"));
    // A group typed key by key brings its rate without a separate refresh call.
    QCOMPARE(dialog.procentTVA(), QStringLiteral("9.00"));
    // No purchase price: the markup stays as it was.
    dialog.setAdaos(QStringLiteral("25.00"));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("pretvanzare")), QStringLiteral("100"));
    // 100 x 1.09 = 109.00; with no purchase price the markup cannot be worked out, so it stays
    // 25.00.
    QCOMPARE(dialog.pretVanzare1(), QStringLiteral("109.00"));
    QCOMPARE(dialog.adaos(), QStringLiteral("25.00"));
    // A rate of -100 %: the price with VAT leaves the others as they were.
    group->clear();
    QTest::keyClicks(group, QStringLiteral("Fara pret"));
    QCOMPARE(dialog.procentTVA(), QStringLiteral("-100.00"));
    QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("pretvanzare1")), QStringLiteral("5"));
    // At -100 % the price without VAT stays as typed ("100", not reformatted), and so does the
    // markup.
    QCOMPARE(dialog.pretVanzare(), QStringLiteral("100"));
    QCOMPARE(dialog.adaos(), QStringLiteral("25.00"));
}

void TestIntrariEditor::retailInsertAndEdit()
{
    // Store and group kept from an earlier retail form; the form starts from these.
    QSettings().setValue(QStringLiteral("intrariamanunte/magazia"), QStringLiteral("Magazin"));
    QSettings().setValue(QStringLiteral("intrariamanunte/grupa"), QStringLiteral("Marfuri"));
    auto e = editor();
    QuorlixUiRecorder ui;
    QString rate;
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QIntrariAmanunteDialog *>(d);
        rate = dialog->procentTVA();
        // Sets the barcode and looks up its article before filling the figures.
        dialog->setCodBara(QStringLiteral("5940000000031"));
        dialog->refreshArticol();
        // The VAT field is emptied after the figures are typed.
        return fillAndOk(d, {{"cantitate", "3"}, {"pretintrare", "10"}, {"adaos", "30"}, {"pretvanzare", "13.00"},
                             {"pretvanzare1", "15.47"}, {"valoaretva", ""}});
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2IntrariSelect"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(rate, QStringLiteral("19.00"));
    // An emptied VAT value is stored as 0, like any empty number.
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', id_store, id_group, id_articol, cantitate, pret_intrare, "
                                   "pret_euro, procent_tva, valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, "
                                   "tip_intrare, tip_pret_vanzare, id_codbara, username=?) FROM gest_intrari"),
                    {m_user})
                 .toString(),
             QStringLiteral("2/10/2/3.000/10.00/0.00/19.00/0.00/30.00/13.00/15.47/3/1/3/1"));
    QCOMPARE(e->linesModel()->rowCount(), 1);
    // The insert writes the company's faracod setting.
    QVERIFY(QSettings().value(g_currentDatabase + QStringLiteral("/faracod")).isValid());

    // Editing a kind-3 line opens the retail dialog with the stored values.
    e->linesView()->selectRow(0);
    QStringList loaded;
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QIntrariAmanunteDialog *>(d);
        // What the edit form shows for the stored line, before anything is changed.
        loaded << dialog->magazia() << dialog->grupa() << dialog->codBara() << dialog->articol() << dialog->cantitate()
               << dialog->pretVanzare1();
        dialog->setMagazia(QStringLiteral("Depozit"));
        // The store is switched to Depozit through the setter, and quantity and VAT are typed.
        return fillAndOk(d, {{"cantitate", "4"}, {"valoaretva", "7.60"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    QCOMPARE(loaded, (QStringList{"Magazin", "Marfuri", "5940000000031", "Cafea O'Neil", "3.000", "15.47"}));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', id_store, cantitate, valoare_tva, tip_intrare) FROM gest_intrari"))
                 .toString(),
             QStringLiteral("1/4.000/7.60/3"));
    // The store chosen on edit becomes the kept store for the next form.
    QCOMPARE(QSettings().value(QStringLiteral("intrariamanunte/magazia")).toString(), QStringLiteral("Depozit"));
}

void TestIntrariEditor::retailPriceOfFourDecimals()
{
    QSettings().setValue(QStringLiteral("intrariamanunte/magazia"), QStringLiteral("Magazin"));
    QSettings().setValue(QStringLiteral("intrariamanunte/grupa"), QStringLiteral("Marfuri"));
    auto e = editor();
    QuorlixUiRecorder ui;
    QString vat;
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QIntrariAmanunteDialog *>(d);
        dialog->setCodBara(QStringLiteral("5940000000031"));
        dialog->refreshArticol();
        auto *quantity = dialog->findChild<QLineEdit *>(QStringLiteral("cantitate"));
        auto *price = dialog->findChild<QLineEdit *>(QStringLiteral("pretintrare"));
        quantity->clear();
        QTest::keyClicks(quantity, QStringLiteral("100"));
        price->clear();
        // "1,2349" is typed with a decimal comma and four decimals.
        QTest::keyClicks(price, QStringLiteral("1,2349"));
        // Read before OK: 100 x 1.2349 x 19 % = 23.4631, shown as 23.46.
        vat = dialog->valoareTVA();
        return fillAndOk(d, {{"adaos", "20"}, {"pretvanzare", "1.48"}, {"pretvanzare1", "1.76"}});
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2IntrariSelect"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The column keeps two decimals, the line the value of the four typed:
    // 100 x 1.2349 at 19 %.
    QCOMPARE(vat, QStringLiteral("23.46"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', cantitate, pret_intrare, valoare_intrare, valoare_tva) "
                                   "FROM gest_intrari WHERE username=?"),
                    {m_user})
                 .toString(),
             QStringLiteral("100.000/1.23/123.49/23.46"));
    // The totals use the line's value, 123.49, not 100 x 1.23; with VAT, 123.49 + 23.46 = 146.95.
    QCOMPARE(e->totalsModel()->index(0, 1).data().toString(), QStringLiteral("123.49"));
    QCOMPARE(e->totalsModel()->index(0, 3).data().toString(), QStringLiteral("146.95"));

    // Editing shows the price as typed; a new quantity gets its own value
    // (3 x 1.2349 = 3.7047, where 3 x 1.23 would be 3.69).
    e->linesView()->selectRow(0);
    QString shown;
    ui.answerDialog([&](QDialog *d) {
        // The purchase price as the form shows it on edit.
        shown = static_cast<QIntrariAmanunteDialog *>(d)->pretIntrare();
        return fillAndOk(d, {{"cantitate", "3"}, {"valoaretva", "0.70"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(shown, QStringLiteral("1.2349"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', cantitate, pret_intrare, valoare_intrare) FROM gest_intrari "
                                   "WHERE username=?"),
                    {m_user})
                 .toString(),
             QStringLiteral("3.000/1.23/3.70"));
    QCOMPARE(e->totalsModel()->index(0, 1).data().toString(), QStringLiteral("3.70"));

    // A price of two decimals comes back as stored.
    ui.answerDialog([&](QDialog *d) { return fillAndOk(d, {{"pretintrare", "1.25"}}); });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    ui.answerDialog([&](QDialog *d) {
        shown = static_cast<QIntrariAmanunteDialog *>(d)->pretIntrare();
        return int(QDialog::Rejected);
    });
    // This edit only reads the form and then cancels, so nothing changes.
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    QCOMPARE(shown, QStringLiteral("1.25"));
    // 3 x 1.25 = 3.75.
    QCOMPARE(scalar(QStringLiteral("SELECT valoare_intrare FROM gest_intrari WHERE username=?"), {m_user}).toString(),
             QStringLiteral("3.75"));
}

// A figure typed in the retail receipt dialogs that reads two ways (a
// weighed quantity, a purchase price) is asked about in a box (the field
// alone would only set its tool tip). The OK that asks stores nothing: the
// form stays open on the reading chosen and on every figure worked out
// again from it, as if it had been typed so, and the next OK stores what it
// shows. A markup worked out from the other reading does not stay.
void TestIntrariEditor::retailReadTwoWays_data()
{
    // "edit" stores a line first and then edits it; "no barcode" turns faracod on, which opens the
    // dialog that names the article.
    QTest::addColumn<QString>("mode");    // "insert", "edit" (a line stored before), "no barcode"
    QTest::addColumn<QStringList>("keys"); // "field=text", each field emptied and typed key by key, in order
    // The answer index is queued as the box's reply; -1 queues nothing and expects no box.
    QTest::addColumn<int>("answer");      // -1 no box, 0 Cancel, 1 the decimal reading, 2 the thousands
    QTest::addColumn<QString>("shown");   // after the OK that asked: purchase/markup/sale/sale with VAT/VAT value
    QTest::addColumn<QString>("stored");  // quantity/purchase/markup/sale/sale with VAT/VAT; empty: no line
    // The quantity rows differ only in the typed quantity; every other figure gives 13.00 and
    // 15.47 at 19 %.
    const auto quantity = [](const QString &typed) {
        return QStringList{"cantitate=" + typed, "pretintrare=10", "adaos=30", "pretvanzare=13.00",
                           "pretvanzare1=15.47"};
    };
    // VAT 2.345 x 10 x 19 % = 4.4555, shown as 4.46.
    QTest::newRow("2,345 kg") << "insert" << quantity("2,345") << 1 << "10/30.00/13.00/15.47/4.46"
                              << "2.345/10.00/30.00/13.00/15.47/4.46";
    QTest::newRow("2.345 kg") << "insert" << quantity("2.345") << 1 << "10/30.00/13.00/15.47/4.46"
                              << "2.345/10.00/30.00/13.00/15.47/4.46";
    // 7.125 x 10 x 19 % = 13.5375, shown as 13.54.
    QTest::newRow("7.125 books") << "insert" << quantity("7.125") << 1 << "10/30.00/13.00/15.47/13.54"
                                 << "7.125/10.00/30.00/13.00/15.47/13.54";
    // Read as thousands, the quantity is 2345: VAT 2345 x 10 x 19 % = 4455.50.
    QTest::newRow("2.345 meant as thousands") << "insert" << quantity("2.345") << 2 << "10/30.00/13.00/15.47/4455.50"
                                              << "2345.000/10.00/30.00/13.00/15.47/4455.50";
    // Cancelled: the figures stay as they were and no line is stored.
    QTest::newRow("2,345 cancelled") << "insert" << quantity("2,345") << 0 << "10/30.00/13.00/15.47/4.46" << "";

    // The sale price typed after a purchase price of "1.500": its markup was
    // worked out from 1.5 (126,566.67) while the text read two ways.
    const QStringList sale{"cantitate=2", "pretintrare=1.500", "adaos=30", "pretvanzare=1900"};
    const QStringList withVat{"cantitate=2", "pretintrare=1.500", "adaos=30", "pretvanzare1=2261"};
    // With purchase 1500 and sale 1900: markup (1900 / 1500 - 1) x 100 = 26.67; 1900 x 1.19 =
    // 2261.00; VAT 2 x 1500 x 19 % = 570.00.
    const QString sale1500 = "2.000/1500.00/26.67/1900.00/2261.00/570.00";
    QTest::newRow("sale price, 1500 chosen") << "insert" << sale << 2 << "1500/26.67/1900/2261.00/570.00" << sale1500;
    QTest::newRow("price with VAT, 1500 chosen") << "insert" << withVat << 2 << "1500/26.67/1900.00/2261/570.00"
                                                 << sale1500;
    // Read as 1.5: markup (1900 / 1.5 - 1) x 100 = 126566.67, and VAT 2 x 1.5 x 19 % = 0.57.
    QTest::newRow("sale price, 1.5 chosen") << "insert" << sale << 1 << "1.5/126566.67/1900/2261.00/0.57"
                                            << "2.000/1.50/126566.67/1900.00/2261.00/0.57";
    // Here the markup is the user's last figure, so it stays at 30: 1500 x 1.30 = 1950.00, and
    // 1950 x 1.19 = 2320.50.
    QTest::newRow("markup typed last, 1500 chosen")
        << "insert" << QStringList{"cantitate=2", "pretintrare=1.500", "pretvanzare=1900", "adaos=30"} << 2
        << "1500/30/1950.00/2320.50/570.00" << "2.000/1500.00/30.00/1950.00/2320.50/570.00";
    // The purchase price typed again, again two ways: the markup worked out
    // against the first text is no figure of the user's, the sale price is.
    QTest::newRow("price typed again, 1200 chosen")
        << "insert" << (sale + QStringList{"pretintrare=1.200"}) << 2 << "1200/58.33/1900/2261.00/456.00"
        << "2.000/1200.00/58.33/1900.00/2261.00/456.00";
    QTest::newRow("sale price, cancelled") << "insert" << sale << 0 << "1.500/126566.67/1900/2261.00/0.57" << "";
    // "1500" reads one way only, so the first OK stores the line without a box.
    QTest::newRow("1500 typed: one OK") << "insert" << QStringList{"cantitate=2", "pretintrare=1500", "adaos=30",
                                                                   "pretvanzare=1900"}
                                        << -1 << "" << sale1500;
    QTest::newRow("edit: sale price, 1500 chosen") << "edit" << sale << 2 << "1500/26.67/1900/2261.00/570.00"
                                                   << sale1500;
    QTest::newRow("edit: price with VAT, 1500 chosen") << "edit" << withVat << 2 << "1500/26.67/1900.00/2261/570.00"
                                                       << sale1500;
    // The article named, its group's rate 9 %.
    QTest::newRow("no barcode: sale price, 1500 chosen") << "no barcode" << sale << 2
                                                         << "1500/26.67/1900/2071.00/270.00"
                                                         << "2.000/1500.00/26.67/1900.00/2071.00/270.00";
}

void TestIntrariEditor::retailReadTwoWays()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, keys);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QSettings().setValue(QStringLiteral("intrariamanunte/magazia"), QStringLiteral("Magazin"));
    QSettings().setValue(QStringLiteral("intrariamanunte/grupa"), QStringLiteral("Marfuri"));
    const bool barcode = mode != QLatin1String("no barcode");
    // faracod decides which dialog the insert opens: the barcode dialog or the one that names the
    // article.
    QSettings().setValue(g_currentDatabase + QStringLiteral("/faracod"), !barcode);
    auto e = editor();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // Fills in the article the way each dialog expects: by barcode and lookup, or by name and a
    // refresh of its barcode.
    const auto article = [&](QDialog *d) {
        auto *dialog = static_cast<QRetailLineDialog *>(d);
        if (barcode) {
            dialog->setCodBara(QStringLiteral("5940000000031"));
            static_cast<QIntrariAmanunteDialog *>(d)->refreshArticol();
        } else {
            dialog->setArticol(QStringLiteral("Faina"));
            static_cast<QIntrariFaraCodBaraDialog *>(d)->refreshCodBara();
        }
    };
    // The edit rows need a stored line first; it is inserted with one OK and then made current.
    if (mode == QLatin1String("edit")) {
        ui.answerDialog([&](QDialog *d) {
            article(d);
            return fillAndOk(d, {{"cantitate", "1"}, {"pretintrare", "10"}, {"adaos", "30"}, {"pretvanzare", "13.00"},
                                 {"pretvanzare1", "15.47"}});
        });
        QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2IntrariSelect"));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        e->linesView()->selectRow(0);
    }
    const auto figures = [](QDialog *d) {
        return QStringList{text(d, "pretintrare"), text(d, "adaos"), text(d, "pretvanzare"), text(d, "pretvanzare1"),
                           text(d, "valoaretva")}
            .join(QLatin1Char('/'));
    };
    const auto line = [this] {
        return scalar(QStringLiteral("SELECT IFNULL(MAX(concat_ws('/', cantitate, pret_intrare, adaos, pret_vanzare, "
                                     "pret_vanzare_cu_tva, valoare_tva)), '') FROM gest_intrari WHERE username=?"),
                      {m_user})
            .toString();
    };
    // The line before the run. Rows that store nothing must leave it as it is.
    const QString before = line();
    if (answer >= 0)
        boxes.queueCustomAnswer(answer);
    QString afterFirst, storedAtFirst;
    int firstResult = -1;
    ui.answerDialog([&](QDialog *d) {
        // On edit, the stored line already brings its article.
        if (mode != QLatin1String("edit"))
            article(d);
        for (const QString &key : std::as_const(keys)) {
            auto *edit = d->findChild<QLineEdit *>(key.section(QLatin1Char('='), 0, 0));
            edit->clear();
            QTest::keyClicks(edit, key.section(QLatin1Char('='), 1));
        }
        auto *form = static_cast<QQuorlixDialog *>(d);
        // The first OK: a figure that reads two ways makes it ask, and the form is not accepted.
        form->verifyQuorlixInputLines();
        firstResult = form->result();
        afterFirst = figures(d);
        // Read right after the first OK, to prove that the asking OK stored nothing.
        storedAtFirst = line();
        // Cancelled in the box, the user then closes the form; after a
        // choice, OK again.
        if (firstResult == QDialog::Accepted || answer == 0)
            return firstResult == QDialog::Accepted ? firstResult : int(QDialog::Rejected);
        // The second OK, after a choice, stores what the form now shows.
        form->verifyQuorlixInputLines();
        return form->result();
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), mode == QLatin1String("edit") ? "editIntrari" : "insert2IntrariSelect"));
    if (answer < 0) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(firstResult, int(QDialog::Accepted));
    } else {
        // One question, asked once: the OK that asked stored nothing.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, QuorlixMessage::Question);
        // Both the default and the Escape button are index 0, the Cancel answer.
        QCOMPARE(boxes.last().defaultIndex, 0);
        QCOMPARE(boxes.last().escapeIndex, 0);
        QVERIFY(firstResult != QDialog::Accepted);
        QCOMPARE(storedAtFirst, before);
        // The fields show the chosen reading ("1500", "1.5") or, after Cancel, the text as typed
        // ("1.500").
        QCOMPARE(afterFirst, shown);
    }
    QCOMPARE(line(), stored.isEmpty() ? before : stored);
}

void TestIntrariEditor::barcodeFromArticleKey()
{
    // A key is padded with zeros to thirteen digits; an empty key, or one already thirteen digits
    // long, gives no barcode.
    QCOMPARE(QuorlixStockLines::barcodeFromKey(QStringLiteral("42")), QStringLiteral("0000000000042"));
    QVERIFY(QuorlixStockLines::barcodeFromKey(QString()).isEmpty());
    QVERIFY(QuorlixStockLines::barcodeFromKey(QStringLiteral("1234567890123")).isEmpty());
    // Removes the barcode row so the loop can show it is made exactly once.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_codbara WHERE cod_bara='0000000000042'")));
    QIntrariFaraCodBaraDialog dialog(QStringLiteral("Intrari receptii cu amanunt 3"));
    auto *article = dialog.findChild<QLineEdit *>(QStringLiteral("articol"));
    QuorlixMessageRecorder boxes;
    // Two passes: the barcode is found both times and shows no box, and the second pass does not
    // add a row.
    for (int pass = 0; pass < 2; ++pass) {
        article->clear();
        QTest::keyClicks(article, QStringLiteral("Faina"));
        Q_EMIT article->editingFinished();
        QCOMPARE(dialog.codBara(), QStringLiteral("0000000000042"));
    }
    QVERIFY(boxes.isEmpty());
    QCOMPARE(dialog.grupa(), QStringLiteral("Materiale"));
    QCOMPARE(dialog.procentTVA(), QStringLiteral("9.00"));
    // Exactly one barcode row links 0000000000042 to article 42.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_codbara WHERE cod_bara='0000000000042' AND id_articol=42"))
                 .toInt(),
             1);
    // No article of that name: no barcode row of thirteen zeros.
    article->clear();
    // "Fain" names no article: the barcode stays empty and no all-zero barcode row is written.
    QTest::keyClicks(article, QStringLiteral("Fain"));
    Q_EMIT article->editingFinished();
    QVERIFY(dialog.codBara().isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_codbara WHERE cod_bara='0000000000000'")).toInt(), 0);
}

void TestIntrariEditor::withoutBarcodesTheNamedArticleDialog()
{
    // faracod on: the retail insert opens QIntrariFaraCodBaraDialog.
    QSettings().setValue(g_currentDatabase + QStringLiteral("/faracod"), true);
    // A store name held twice: the new line takes one of them all the same.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) "
                                "VALUES (9, '009', 'Magazin', 'FIFO')")));
    auto e = editor();
    QuorlixUiRecorder ui;
    QString kind, title;
    ui.answerDialog([&](QDialog *d) {
        kind = QLatin1String(d->metaObject()->className());
        title = d->windowTitle();
        auto *dialog = static_cast<QRetailLineDialog *>(d);
        dialog->setMagazia(QStringLiteral("Magazin"));
        dialog->setArticol(QStringLiteral("Faina"));
        static_cast<QIntrariFaraCodBaraDialog *>(d)->refreshCodBara();
        return fillAndOk(d, {{"cantitate", "1"}, {"pretintrare", "2"}, {"adaos", "50"}, {"pretvanzare", "3"},
                             {"pretvanzare1", "3.27"}, {"valoaretva", "0.18"}});
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2IntrariSelect"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(kind, QStringLiteral("QIntrariFaraCodBaraDialog"));
    QCOMPARE(title, QStringLiteral("Intrari receptii cu amanunt 3"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', gest_intrari.id_articol, id_group, cod_bara, procent_tva, valoare_tva, "
                                   "tip_intrare) FROM gest_intrari JOIN gest_codbara USING (id_codbara)"))
                 .toString(),
             QStringLiteral("42/12/0000000000042/9.00/0.18/3"));
    // The setting is still on after the insert.
    QVERIFY(QSettings().value(g_currentDatabase + QStringLiteral("/faracod")).toBool());

    // Its lines are edited in the same dialog.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_magazii WHERE id_store=9")));
    e->linesView()->selectRow(0);
    ui.answerDialog([&](QDialog *d) {
        kind = QLatin1String(d->metaObject()->className());
        return fillAndOk(d, {{"cantitate", "5"}});
    });
    // Cleared so a stale class name from the insert cannot satisfy the check.
    kind.clear();
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIntrari"));
    QCOMPARE(kind, QStringLiteral("QIntrariFaraCodBaraDialog"));
    QCOMPARE(scalar(QStringLiteral("SELECT cantitate FROM gest_intrari")).toString(), QStringLiteral("5.000"));
}

void TestIntrariEditor::validation_data()
{
    // Row of the chooser to pick: 0, 1 or 2 chooses document 501, 502 or 503.
    QTest::addColumn<int>("pick");        // chooser row; -1 cancel
    QTest::addColumn<bool>("cancelParameters");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("box");     // part of a box the run shows
    QTest::newRow("posted") << 0 << false << true << "";
    // Document 502's run fails on a statement, and its box mentions no_such_table.
    QTest::newRow("failing statement") << 1 << false << false << "no_such_table";
    QTest::newRow("cancelled parameters") << 2 << true << false << "";
    QTest::newRow("chooser cancelled") << -1 << false << false << "";
}

void TestIntrariEditor::validation()
{
    QFETCH(int, pick);
    QFETCH(bool, cancelParameters);
    QFETCH(bool, posted);
    QFETCH(QString, box);
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_arhiva_doc")));
    // Two lines of this user at 19 %, plus one of another user that validation must never touch.
    addLine(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1.90"));
    addLine(QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("3.80"));
    const QString other = addLine(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("maria"));
    if (cancelParameters)
        QGestPrelucrari::setParameterDialog([](const QString &) { return false; });
    auto e = editor();
    QStringList signalsSeen;
    // Records the refresh signals in the order they are emitted.
    connect(e.get(), &QStockLinesEditor::refreshArhivaSignal, this, [&] { signalsSeen << "arhiva"; });
    connect(e.get(), &QStockLinesEditor::refreshJurnaleSignal, this, [&] { signalsSeen << "jurnale"; });
    connect(e.get(), &QStockLinesEditor::refreshStocSignal, this, [&] { signalsSeen << "stoc"; });
    connect(e.get(), &QIntrariEditor::refreshFurnizoriSignal, this, [&] { signalsSeen << "furnizori"; });
    QSignalSpy empty(e.get(), &QStockLinesEditor::modelIsEmpty);
    QuorlixUiRecorder ui;
    QStringList offered;
    ui.answerDialog([&](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        // Column 1 of the chooser holds the document codes.
        for (int r = 0; r < view->model()->rowCount(); ++r)
            offered << view->model()->index(r, 1).data().toString();
        if (pick < 0)
            return int(QDialog::Rejected);
        view->selectRow(pick);
        return int(QDialog::Accepted);
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "validateIntrari"));
    // Only this user's INT documents are offered: 11, 12 and 13.
    QCOMPARE(offered, (QStringList{"11", "12", "13"}));
    QSettings settings;
    // modelIsEmpty is emitted exactly once in every row, whether the run posts or not.
    QCOMPARE(empty.count(), 1);
    // The other user's line survives a run, whether or not it posts.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_intrari WHERE id_input=?"), {other}).toInt(), 1);
    if (posted) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(signalsSeen, (QStringList{"arhiva", "jurnale", "stoc", "furnizori"}));
        // A posted run stores the document's choice in the company's settings; 501 links to
        // journal 3 and centre 77.
        QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/tipdocid")).toInt(), 2);
        QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/feldocid")).toInt(), 501);
        QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/idjurnale")).toString(), QStringLiteral("3"));
        QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/idcentr")).toString(), QStringLiteral("77"));
        QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', id_document, username=?, date_operation) FROM gest_arhiva_doc"),
                        {m_user})
                     .toString(),
                 QStringLiteral("501/1/2094-05-10"));
        // A posted run leaves no lines, so the grand total is 0.00 and the list is empty.
        QCOMPARE(e->linesModel()->rowCount(), 0);
        QCOMPARE(e->totalsModel()->index(0, 3).data().toString(), QStringLiteral("0.00"));
        QCOMPARE(empty.last().at(0).toBool(), true);
    } else {
        QVERIFY(signalsSeen.isEmpty());
        // No choice is stored unless the run posts; init cleared the settings, so any key found
        // would come from this run.
        for (const char *key : {"/tipdocid", "/feldocid", "/idjurnale", "/idcentr"})
            QVERIFY(!settings.contains(g_currentDatabase + QLatin1String(key)));
        // Nothing is posted: both of this user's lines stay, and nothing is archived.
        QCOMPARE(e->linesModel()->rowCount(), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_arhiva_doc")).toInt(), 0);
        if (!box.isEmpty()) {
            bool shown = false;
            // Every box is searched, since the one with the failure may not be the last.
            for (const QuorlixMessage::Request &request : boxes.boxes())
                shown = shown || request.text.contains(box);
            QVERIFY(shown);
        }
    }
    // Whenever a document was picked, its id (501 + row) is kept per user, even when the run fails
    // or is cancelled.
    if (pick >= 0)
        QCOMPARE(scalar(QStringLiteral("SELECT id_document_validare FROM gest_detalii WHERE username=?"), {m_user}).toInt(),
                 501 + pick);
}

void TestIntrariEditor::validationInClosedMonth()
{
    addLine(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1.90"));
    // Marks May 2094, the month of the working date, as closed for the validation that follows.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_years_months VALUES (2094, 5, 'D')")));
    auto e = editor();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(e.get(), "validateIntrari"));
    // The refusal comes before the chooser, so no dialog is asked for and the line stays.
    QVERIFY(ui.requests().isEmpty());
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Luna inchisa nu mai puteti crea documente")));
    QCOMPARE(e->linesModel()->rowCount(), 1);
}

// QTEST_MAIN creates the application object that the widgets and QSettings in these tests need,
// then runs every slot.
QTEST_MAIN(TestIntrariEditor)
#include "tst_intrari_editor.moc"
