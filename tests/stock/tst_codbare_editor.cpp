// The barcode editor: its list and filter, the add form (a new article named
// with its id at the 40th character), the guarded deletion, and the picks of
// the barcode fields.
#include "qcodbareeditor.h"
#include "qdiverseeditor.h"
#include "qquorlixlineedit.h"
#include "qstocklineedits.h"
#include "qstocktableviews.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"
#include "stock_fixture.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QtTest>

namespace {
// Answers the add form with these texts; OK verifies like the user's click.
std::function<int(QDialog *)> addForm(const QString &code, const QString &article, const QString &unit,
                                      const QString &group, QSize size = QSize())
{
    // The lambda captures the texts and the size by value, so they remain valid when the recorder
    // calls it later. It fills the four named fields of the add form, which must exist under these
    // object names.
    return [=](QDialog *d) {
        d->findChild<QQuorlixLineEdit *>(QStringLiteral("code"))->setText(code);
        d->findChild<QQuorlixLineEdit *>(QStringLiteral("article"))->setText(article);
        d->findChild<QQuorlixLineEdit *>(QStringLiteral("unit"))->setText(unit);
        d->findChild<QQuorlixLineEdit *>(QStringLiteral("group"))->setText(group);
        // A default QSize is invalid, so the form keeps its size. A valid size acts like the user
        // resizing the form, and newArticleWithSuffix reads that size back through formSize().
        if (size.isValid())
            d->resize(size);
        // The result is set to Rejected first, so the value returned only changes if
        // verifyQuorlixInputLines itself accepts the form. A refused verification therefore
        // answers the dialog as cancelled.
        d->setResult(QDialog::Rejected);
        // The static_cast requires the answered dialog to be a QQuorlixDialog; nothing is checked
        // at run time.
        static_cast<QQuorlixDialog *>(d)->verifyQuorlixInputLines();
        return d->result();
    };
}

// Collects column 1 of every listed row, in list order. The tests compare these texts against the
// barcode strings.
QStringList codes(QCodBareEditor &editor)
{
    QStringList list;
    for (int r = 0; r < editor.listModel()->rowCount(); ++r)
        list << editor.listModel()->index(r, 1).data().toString();
    return list;
}
} // namespace

// Each test opens its own editor on the one company that initTestCase builds. Tests that add rows
// also delete them, so the counts and lists expected in later tests still hold.
class TestCodBareEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void list_data();
    void list();
    void newArticleWithSuffix();
    void existingArticle();
    void duplicateCodeCreatesNothing();
    void cancelKeepsFormSize();
    void guardedDeletion();
    void barcodeFieldPicks();

private:
    // Company name returned by StockFixture::setUp and handed back to tearDown; it is empty when
    // setup failed.
    QString m_company;
};

void TestCodBareEditor::initTestCase()
{
    QString error;
    // setUp writes its reason into error on failure. An empty name fails initTestCase, so no test
    // runs on a half-built company.
    m_company = StockFixture::setUp(QStringLiteral("cbe"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
}

void TestCodBareEditor::cleanupTestCase()
{
    // barcodeFieldPicks installs a nomenclature picker through QDiverseEditor::registerPicker. The
    // hook is reset to an empty function before the company is dropped.
    QuorlixWidgetHooks::setNomenclaturePicker({});
    StockFixture::tearDown(m_company);
}

void TestCodBareEditor::init()
{
    // Stored window and form sizes would otherwise carry over between tests. cancelKeepsFormSize
    // depends on the default 400x217.
    QuorlixTest::clearSettings();
}

void TestCodBareEditor::list_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("boxes");
    // An empty filter lists no codes. An unbalanced "(" is a broken pattern: it lists nothing and
    // raises exactly one message box.
    QTest::newRow("empty filter: codes with a dash") << "" << QStringList{} << 0;
    // An unanchored pattern matches anywhere in the code, so "00017" finds only 5940000000017.
    // "^0" matches only codes that start with 0.
    QTest::newRow("anywhere") << "00017" << QStringList{"5940000000017"} << 0;
    QTest::newRow("anchored") << "^0" << QStringList{"0000000000123"} << 0;
    QTest::newRow("bad pattern") << "(" << QStringList{} << 1;
}

void TestCodBareEditor::list()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    QFETCH(int, boxes);
    QuorlixMessageRecorder recorder;
    // The constructor runs the query, so any error box is already recorded before the checks
    // below.
    QCodBareEditor editor(filter, QStringLiteral("Cod Bare"));
    QCOMPARE(codes(editor), listed);
    QCOMPARE(recorder.count(), boxes);
    // Delete is enabled exactly when at least one row is listed.
    QCOMPARE(editor.deleteAction()->isEnabled(), !listed.isEmpty());
    // With settings cleared, the editor opens at its default 511x758.
    QCOMPARE(editor.size(), QSize(511, 758));
    if (!listed.isEmpty()) {
        QCOMPARE(editor.listModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Denumire"));
        // Column 0, the id, stays hidden. Column 2 carries the "Denumire" header, and the list
        // reports pick mode.
        QVERIFY(editor.listView()->isColumnHidden(0));
        QVERIFY(editor.listView()->pickMode());
    }
}

// "Paine" is new: stored as Paine, 34 blanks and the next id (57), the code on it.
void TestCodBareEditor::newArticleWithSuffix()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog(addForm(QStringLiteral("2000000000057"), QStringLiteral("Paine"), QStringLiteral("buc"),
                            QStringLiteral("Grupa d'Or"), QSize(410, 230)));
    QCodBareEditor editor(QStringLiteral("^2"), QStringLiteral("Cod Bare"));
    // The spy is attached before the insert, so it counts only the emission caused by adding the
    // code.
    QSignalSpy empty(&editor, &QCodBareEditor::modelIsEmpty);
    // The Insert key on the list starts the same add path that insertCodBara runs directly.
    QTest::keyClick(editor.listView(), Qt::Key_Insert);
    // The last box's text is printed only when a box exists, so a failure message never reads an
    // empty recorder.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // "Paine" is 5 characters and 34 blanks follow it, so the id "57" starts at character 40.
    const QString stored = QStringLiteral("Paine") + QString(34, QLatin1Char(' ')) + QStringLiteral("57");
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT name_articol FROM gest_articole WHERE id_articol=57")).toString(), stored);
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT id_group FROM gest_articole WHERE id_articol=57")).toInt(), 11);
    // The new code is linked to the newly created article 57.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT id_articol FROM gest_codbara WHERE cod_bara='2000000000057'")).toInt(), 57);
    QCOMPARE(codes(editor), QStringList{"2000000000057"});
    // getId returns the id_codbara of the current row, which shows the new code was selected after
    // the insert.
    QCOMPARE(editor.getId(), StockFixture::scalar(QStringLiteral("SELECT id_codbara FROM gest_codbara WHERE cod_bara='2000000000057'")).toString());
    QCOMPARE(empty.count(), 1);
    // formSize keeps the size the accepted form had, here 410x230 as set by the answer.
    QCOMPARE(editor.formSize(), QSize(410, 230));
}

void TestCodBareEditor::existingArticle()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog(addForm(QStringLiteral("2000000000064"), QStringLiteral("Cafea O'Neil"), QStringLiteral("kg"),
                            QStringLiteral("Marfuri")));
    // The article count is taken before the editor exists, so any article created by the insert
    // would raise it.
    const int articles = StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_articole")).toInt();
    QCodBareEditor editor(QStringLiteral("^2"), QStringLiteral("Cod Bare"));
    editor.insertCodBara();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_articole")).toInt(), articles);
    // An existing article name adds no article. The code is linked to article 2, the existing
    // "Cafea O'Neil".
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT id_articol FROM gest_codbara WHERE cod_bara='2000000000064'")).toInt(), 2);
}

// A code already kept: nothing is created, not even the new article.
void TestCodBareEditor::duplicateCodeCreatesNothing()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog(addForm(QStringLiteral("5940000000017"), QStringLiteral("Articol nou"), QStringLiteral("buc"),
                            QStringLiteral("Marfuri")));
    // Both counts are taken before the attempt. Equal counts afterwards prove that neither the
    // article nor the code was written.
    const int articles = StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_articole")).toInt();
    const int barcodes = StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_codbara")).toInt();
    QCodBareEditor editor(QStringLiteral("^5"), QStringLiteral("Cod Bare"));
    editor.insertCodBara();
    // The one box is the "Eroare" report about the duplicate code.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_articole")).toInt(), articles);
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_codbara")).toInt(), barcodes);
}

void TestCodBareEditor::cancelKeepsFormSize()
{
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        // The form is resized and then cancelled, so the resize must not be kept.
        d->resize(700, 700);
        return int(QDialog::Rejected);
    });
    {
        // The inner block ends the editor's life before QSettings is read below.
        QCodBareEditor editor(QString(), QStringLiteral("Cod Bare"));
        QSignalSpy empty(&editor, &QCodBareEditor::modelIsEmpty);
        editor.insertCodBara();
        // A cancelled form leaves formSize at the 400x217 default, not at 700x700.
        QCOMPARE(editor.formSize(), QSize(400, 217));
        // modelIsEmpty is emitted once even though the form was cancelled.
        QCOMPARE(empty.count(), 1);
    }
    // After the editor is destroyed, "codbare/edSize" holds the unchanged form size.
    QCOMPARE(QSettings().value(QStringLiteral("codbare/edSize")).toSize(), QSize(400, 217));
}

// A code whose article is in the stock stays; a free one goes, its article kept.
void TestCodBareEditor::guardedDeletion()
{
    // A stock row for article 1 makes its codes undeletable; article 2 has no stock row.
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol) VALUES (1, 10, 1)")));
    QuorlixMessageRecorder boxes;
    // The default answer says Yes to every confirmation, including the second one on the fresh
    // editor below.
    boxes.defaultAnswer = QMessageBox::Yes;
    QCodBareEditor editor(QStringLiteral("^59"), QStringLiteral("Cod Bare"));
    QCOMPARE(codes(editor), (QStringList{"5940000000017", "5940000000024", "5940000000031"}));
    editor.refresh(1); // the second code of article 1
    editor.deleteCodBara();
    // Two boxes are expected: the confirmation titled "Stergere cod bare", then the refusal.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Stergere cod bare"));
    QCOMPARE(boxes.last().text, QStringLiteral("Articolul exista in stocuri, nu se poate sterge"));
    QCOMPARE(codes(editor).size(), 3);
    boxes.clear();
    // Row 2 is 5940000000031, whose article 2 has no stock, so the deletion goes through.
    editor.refresh(2);
    editor.deleteCodBara();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(codes(editor), (QStringList{"5940000000017", "5940000000024"}));
    // After the last row is removed, the current row moves to the new last row, row 1.
    QCOMPARE(editor.listView()->currentIndex().row(), 1);
    // Only the barcode is removed; article 2 remains.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_articole WHERE id_articol=2")).toInt(), 1);
    StockFixture::exec(QStringLiteral("DELETE FROM gest_stoc"));
    // Clears the stock row and puts back code 3 with its id, so the inventory case below works on
    // the same three codes.
    StockFixture::exec(QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES (3,'5940000000031',2)"));

    // A stock-taking count line on the code keeps it.
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_inventory (id_store, id_group, id_articol, id_codbara, "
                                              "cantitate) VALUES (1, 10, 2, 3, 4)")));
    boxes.clear();
    // A fresh editor re-reads the list, so it includes the code that was just re-inserted.
    QCodBareEditor again(QStringLiteral("^59"), QStringLiteral("Cod Bare"));
    again.refresh(2);
    again.deleteCodBara();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("Codul de bare exista in inventar, nu se poate sterge"));
    QCOMPARE(codes(again).size(), 3);
    // Removes the count line so no later test sees it.
    StockFixture::exec(QStringLiteral("DELETE FROM gest_inventory"));
}

// The barcode fields pick through the registered barcode editor.
void TestCodBareEditor::barcodeFieldPicks()
{
    // Registers QDiverseEditor's picker, which the barcode fields use to open their pick dialog.
    QDiverseEditor::registerPicker();
    QuorlixUiRecorder ui;
    QString title;
    // First answer: the pick dialog must be a QCodBareEditor. Selecting row 1 and accepting puts
    // that code into the field.
    ui.answerDialog([&](QDialog *d) {
        title = d->windowTitle();
        auto *editor = qobject_cast<QCodBareEditor *>(d);
        editor->refresh(1);
        return int(QDialog::Accepted);
    });
    // Second answer: cancels the counted field's pick. The field then keeps the text it was built
    // with.
    ui.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    QCodBaraLineEdit field(QStringLiteral("^59"));
    field.search();
    QCOMPARE(title, QStringLiteral("Cod Bare"));
    // Row 1 of the "^59" list is 5940000000024, so the accepted pick writes that code into the
    // field.
    QCOMPARE(field.text(), QStringLiteral("5940000000024"));
    QInventoryCodBaraLineEdit counted(QStringLiteral("0000000000123"));
    counted.search();
    QCOMPARE(counted.text(), QStringLiteral("0000000000123"));
}

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestCodBareEditor)
#include "tst_codbare_editor.moc"
