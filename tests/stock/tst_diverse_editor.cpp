// The nomenclature editor on a company made from the shipped scripts: lists
// per kind and mode, the catalogue forms, deletion with its reference checks,
// the partner import of the shipped import.sql.
#include "qcatalogueform.h"
#include "qdiverseeditor.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qstocktableviews.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "stock_fixture.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

// The tests use the kind numbers 1 stores, 2 groups, 3 articles, 4 partners, 5 persons and 7
// salary groups. Each test removes the records it adds, keeping 3 partners, 2 persons and 4
// barcodes for the others.
class TestDiverseEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void lists_data();
    void lists();
    void badPatternGivesErrorAndEmptyList();
    void sizesSharedByBothModes();
    void searchReplacesTheList();
    void insertAndEditThroughTheCatalogueForm();
    void insertReselectsInAFilteredList();
    void deletion_data();
    void deletion();
    void deletionAnsweredNo();
    void failingCheckRefuses();
    void articleGoesWithItsBarcodes();
    void deletionMovesTheSelection();
    void importTwice();
    void importWithoutPartnerFileRunsNothing();
    void importOnlyForPartners();

private:
    // Company name from StockFixture::setUp; it is empty if the fixture could not be built.
    QString m_company;
};

void TestDiverseEditor::initTestCase()
{
    QString error;
    // An empty name fails initTestCase, and error carries the reason into the failure message.
    m_company = StockFixture::setUp(QStringLiteral("dve"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
}

void TestDiverseEditor::cleanupTestCase()
{
    StockFixture::tearDown(m_company);
}

void TestDiverseEditor::init()
{
    QuorlixTest::clearSettings();
    // Settings and the tool-button flag are reset before each test, so no test inherits a stored
    // size or a flag set by another.
    g_toolButtonHide = false;
}

void TestDiverseEditor::lists_data()
{
    // Each row gives the kind, the mode, the filter pattern, the expected names in list order and
    // the expected column headers.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pickMode");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names"); // column 2 for stores, groups and salary groups, else column 1
    QTest::addColumn<QStringList>("headers");
    // "." matches any name with at least one character.
    QTest::newRow("stores, every non-empty name") << 1 << false << "." << QStringList{"Depozit", "Magazin", "Magazia d'Arc"}
                                                  << QStringList{"ID", "Cod", "Denumire", "Tip"};
    QTest::newRow("groups containing ar") << 2 << true << "ar" << QStringList{"Marfuri"}
                                          << QStringList{"ID", "Cod", "Denumire"};
    // Articles in edit mode are listed in name order.
    QTest::newRow("articles, edit mode: all by name") << 3 << false << "." << QStringList{"Cafea O'Neil", "Malai", "Ulei", "Zahar"}
                                                      << QStringList{"ID", "Denumire", "U/M"};
    // Articles in pick mode with an empty filter yield an empty model with no columns at all,
    // hence no headers.
    QTest::newRow("articles, pick on an empty field: empty") << 3 << true << "" << QStringList{}
                                                             << QStringList{};
    QTest::newRow("articles, pick ^Z") << 3 << true << "^Z" << QStringList{"Zahar"} << QStringList{"ID", "Denumire", "U/M"};
    QTest::newRow("partners ending in SA") << 4 << false << "SA$" << QStringList{"Beta D'Arc SA"}
                                           << QStringList{"ID", "Denumire", "Localitate"};
    // The apostrophe in "O'H" must reach the query intact and still match "O'Hara Ion".
    QTest::newRow("persons, apostrophe pattern") << 5 << true << "O'H" << QStringList{"O'Hara Ion"}
                                                 << QStringList{"ID", "Nume", "CNP", "Buletin"};
    QTest::newRow("salary groups") << 7 << false << "." << QStringList{"Muncitori", "TESA"}
                                   << QStringList{"ID", "Cod", "Denumire", "Tip"};
}

void TestDiverseEditor::lists()
{
    QFETCH(int, kind);
    QFETCH(bool, pickMode);
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    QFETCH(QStringList, headers);
    QuorlixMessageRecorder boxes;
    // The arguments are filter, pick mode, kind and window title. The list is built during
    // construction.
    QDiverseEditor editor(filter, pickMode, kind, QStringLiteral("Titlu"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Titlu"));
    QVERIFY(boxes.isEmpty());
    // Stores, groups and salary groups carry a code in column 1, so their name sits in column 2;
    // the other kinds have the name in column 1.
    const int nameColumn = (kind == 1 || kind == 2 || kind == 7) ? 2 : 1;
    QStringList got;
    for (int r = 0; r < editor.listModel()->rowCount(); ++r)
        got << editor.listModel()->index(r, nameColumn).data().toString();
    QCOMPARE(got, names);
    QStringList gotHeaders;
    for (int c = 0; c < editor.listModel()->columnCount(); ++c)
        gotHeaders << editor.listModel()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(gotHeaders, headers);
    // The id column is hidden whenever there are columns; an empty model has none to hide.
    QVERIFY(editor.listView()->isColumnHidden(0) || headers.isEmpty());
    // Edit, delete and getId all depend only on whether a row exists, so an empty list disables
    // both actions and gives an empty id.
    QCOMPARE(editor.editAction()->isEnabled(), !names.isEmpty());
    QCOMPARE(editor.deleteAction()->isEnabled(), !names.isEmpty());
    QCOMPARE(editor.getId().isEmpty(), names.isEmpty());
    if (kind == 7)
        QCOMPARE(editor.listModel()->index(0, 3).data().toString(), QStringLiteral("Salariu pe ora lucrata"));
}

void TestDiverseEditor::badPatternGivesErrorAndEmptyList()
{
    QuorlixMessageRecorder boxes;
    // "(ab" has an unbalanced group. The editor must report one "Eroare" box and leave the list
    // empty, with delete disabled and no id.
    QDiverseEditor editor(QStringLiteral("(ab"), true, 2, QStringLiteral("Grupe"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(editor.listModel()->rowCount(), 0);
    QVERIFY(!editor.deleteAction()->isEnabled());
    QVERIFY(editor.getId().isEmpty());
}

void TestDiverseEditor::sizesSharedByBothModes()
{
    {
        // The block ends the editor's life before the stored sizes are read.
        QDiverseEditor editor(QStringLiteral("."), false, 1, QStringLiteral("Magazii"));
        QCOMPARE(editor.size(), QSize(511, 758));
        QCOMPARE(editor.formSize(), QSize(400, 217));
        QVERIFY(editor.closeAction());
        // The resize stands in for the user's own resize; it is what gets stored.
        editor.resize(600, 500);
    }
    QCOMPARE(QSettings().value(QStringLiteral("diversegest_magazii/Size")).toSize(), QSize(600, 500));
    // Both keys are stored under "diversegest_magazii": the window size as resized, and the form
    // size at its 400x217 default.
    QCOMPARE(QSettings().value(QStringLiteral("diversegest_magazii/edSize")).toSize(), QSize(400, 217));
    QDiverseEditor picker(QString(), true, 1, QStringLiteral("Magazii"));
    // The pick-mode editor with the same title opens at the stored 600x500, so the edit and pick
    // modes share one window size.
    QCOMPARE(picker.size(), QSize(600, 500));
}

// F9 runs the kind's search dialog; its statement replaces the list.
void TestDiverseEditor::searchReplacesTheList()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString searchClass;
    // Records which search dialog class was opened. Accepting it with no filters set selects every
    // partner.
    ui.answerDialog([&](QDialog *d) {
        searchClass = QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Accepted); // the stored filters: none
    });
    QDiverseEditor editor(QStringLiteral("Alfa"), false, 4, QStringLiteral("Parteneri"));
    // The "Alfa" filter first lists one partner.
    QCOMPARE(editor.listModel()->rowCount(), 1);
    QSignalSpy empty(&editor, &QDiverseEditor::modelIsEmpty);
    QTest::keyClick(editor.listView(), Qt::Key_F9);
    QCOMPARE(searchClass, QStringLiteral("QParteneriSearchDialog"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // After the search all 3 partners are listed, with 7 columns ending in "Banca". The list is
    // replaced rather than filtered further.
    QCOMPARE(editor.listModel()->rowCount(), 3);
    QCOMPARE(editor.listModel()->columnCount(), 7);
    QCOMPARE(editor.listModel()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Banca"));
    QCOMPARE(empty.count(), 1);
    // The single emission carries false, since the new list is not empty.
    QCOMPARE(empty.at(0).at(0).toBool(), false);
}

// The shipped store form: code, name (S) and type (E); values bound.
void TestDiverseEditor::insertAndEditThroughTheCatalogueForm()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QStringList classes;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        // Records the line-edit classes in form order. This shows the name field is a non-empty
        // edit and the type field an evaluation-type edit.
        for (QQuorlixLineEdit *e : form->lineEdits())
            classes << QString::fromLatin1(e->metaObject()->className());
        form->lineEdit(QStringLiteral("code_store"))->setText(QStringLiteral("009"));
        form->lineEdit(QStringLiteral("name_store"))->setText(QStringLiteral("Depozitul lui D'Artagnan"));
        form->lineEdit(QStringLiteral("type_store"))->setText(QStringLiteral("LIFO"));
        form->setResult(QDialog::Rejected);
        // With "LIFO" the verification refuses and leaves the result Rejected. This raises the one
        // box checked below.
        form->verifyQuorlixInputLines();
        // If the first verification had accepted, the expected box would never appear and the
        // count check below would fail.
        if (form->result() == QDialog::Accepted)
            return int(QDialog::Accepted);
        // An unknown evaluation type keeps the form open; a known one passes.
        form->lineEdit(QStringLiteral("type_store"))->setText(QStringLiteral("IS"));
        // "IS" passes, so this verification accepts the form, and the resize below becomes the
        // kept formSize.
        form->verifyQuorlixInputLines();
        d->resize(420, 230);
        return form->result();
    });
    QDiverseEditor editor(QStringLiteral("."), false, 1, QStringLiteral("Magazii"));
    QSignalSpy empty(&editor, &QDiverseEditor::modelIsEmpty);
    editor.insertDiverse();
    // The three classes are expected in the order the form holds its line edits.
    QCOMPARE(classes, (QStringList{"QQuorlixLineEdit", "QNoEmptyLineEdit", "QEvaluareLineEdit"}));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Acest tip de evaluare nu este definit"));
    // The insert emits modelIsEmpty once.
    QCOMPARE(empty.count(), 1);
    QCOMPARE(editor.formSize(), QSize(420, 230));
    // After the insert the new store is current, so getId gives its id for the checks and the
    // cleanup.
    const QString id = editor.getId();
    QCOMPARE(editor.listModel()->index(editor.listView()->currentIndex().row(), 2).data().toString(),
             QStringLiteral("Depozitul lui D'Artagnan"));
    // The type is read from the table by the new id, which is passed as a bound value.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT type_store FROM gest_magazii WHERE id_store=?"), {id}).toString(),
             QStringLiteral("IS"));

    // Edit: the form opens on the row's values; Enter in edit mode opens it.
    QStringList loaded;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        loaded = form->texts();
        form->lineEdit(QStringLiteral("name_store"))->setText(QStringLiteral("Depozit O'Neil"));
        return int(QDialog::Accepted);
    });
    // Return on the list opens the edit form in edit mode. The answer below replaces only the
    // name.
    QTest::keyClick(editor.listView(), Qt::Key_Return);
    // The form opens on the stored code, name and type of the current row.
    QCOMPARE(loaded, (QStringList{"009", "Depozitul lui D'Artagnan", "IS"}));
    QCOMPARE(empty.count(), 1); // an edit emits nothing
    // The edited row stays current.
    QCOMPARE(editor.getId(), id);
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT name_store FROM gest_magazii WHERE id_store=?"), {id}).toString(),
             QStringLiteral("Depozit O'Neil"));
    // The new store is deleted so later tests see the shipped stores only.
    StockFixture::exec(QStringLiteral("DELETE FROM gest_magazii WHERE id_store=?"), {id});
}

// A new record the filter does not match is not listed: row 0 is current.
void TestDiverseEditor::insertReselectsInAFilteredList()
{
    QuorlixUiRecorder ui;
    // Builds an answer that fills only the group name and accepts. The recorder consumes the two
    // answers in order, one per insert.
    auto fill = [](const QString &name) {
        return [name](QDialog *d) {
            auto *form = qobject_cast<QCatalogueForm *>(d);
            form->lineEdit(QStringLiteral("name_group"))->setText(name);
            return int(QDialog::Accepted);
        };
    };
    ui.answerDialog(fill(QStringLiteral("Marfuri 2")));
    ui.answerDialog(fill(QStringLiteral("Ambalaje")));
    QDiverseEditor editor(QStringLiteral("Mar"), true, 2, QStringLiteral("Grupe"));
    editor.insertDiverse();
    // "Marfuri 2" matches "Mar", so the list grows to 2 rows and the new group is current.
    QCOMPARE(editor.listModel()->rowCount(), 2);
    QCOMPARE(editor.listModel()->index(editor.listView()->currentIndex().row(), 2).data().toString(),
             QStringLiteral("Marfuri 2"));
    editor.insertDiverse();
    QCOMPARE(editor.listModel()->rowCount(), 2);
    // "Ambalaje" does not match "Mar", so the list stays at 2 rows and row 0 becomes current.
    QCOMPARE(editor.listView()->currentIndex().row(), 0);
    // Both added groups are removed by name.
    StockFixture::exec(QStringLiteral("DELETE FROM gest_grupe WHERE name_group IN ('Marfuri 2', 'Ambalaje')"));
}

void TestDiverseEditor::deletion_data()
{
    QTest::addColumn<int>("kind");
    // Each row's reference statement points a table at record 900. An empty refusal means deletion
    // must succeed.
    QTest::addColumn<QString>("reference"); // statement making the reference to id 900; empty: none
    QTest::addColumn<QString>("refusal");
    QTest::newRow("store: transfer note") << 1 << "INSERT INTO gest_arhiva_doc (id_store_to) VALUES (900)"
                                          << "Magazia exista in bonuri de transfer, nu se poate sterge";
    QTest::newRow("store: archive") << 1 << "INSERT INTO gest_arhiva_row (id_store) VALUES (900)"
                                    << "Magazia exista in arhiva, nu se poate sterge";
    QTest::newRow("store: issues") << 1 << "INSERT INTO gest_iesiri (id_store) VALUES (900)"
                                   << "Magazia exista in iesiri, nu se poate sterge";
    QTest::newRow("store: receipts") << 1 << "INSERT INTO gest_intrari (id_store) VALUES (900)"
                                     << "Magazia exista in intrari, nu se poate sterge";
    QTest::newRow("store: stock") << 1 << "INSERT INTO gest_stoc (id_store, id_group, id_articol) VALUES (900, 1, 1)"
                                  << "Magazia exista in stocuri, nu se poate sterge";
    // A record with no reference is deleted.
    QTest::newRow("store: free") << 1 << "" << "";
    QTest::newRow("group: transfer note") << 2 << "INSERT INTO gest_arhiva_doc (id_group_to) VALUES (900)"
                                          << "Grupa exista in bonuri de transfer, nu se poate sterge";
    QTest::newRow("group: stock") << 2 << "INSERT INTO gest_stoc (id_store, id_group, id_articol) VALUES (1, 900, 1)"
                                  << "Grupa exista in stocuri, nu se poate sterge";
    QTest::newRow("group: free") << 2 << "" << "";
    QTest::newRow("article: archive") << 3 << "INSERT INTO gest_arhiva_row (id_articol) VALUES (900)"
                                      << "Articolul exista in arhiva, nu se poate sterge";
    QTest::newRow("article: receipts") << 3 << "INSERT INTO gest_intrari (id_articol) VALUES (900)"
                                       << "Articolul exista in intrari, nu se poate sterge";
    QTest::newRow("article: free") << 3 << "" << "";
    // A stock-taking count line keeps what it counted.
    QTest::newRow("store: count line") << 1 << "INSERT INTO gest_inventory (id_store, id_group, id_articol) VALUES (900, 1, 1)"
                                       << "Magazia exista in inventar, nu se poate sterge";
    QTest::newRow("group: count line") << 2 << "INSERT INTO gest_inventory (id_store, id_group, id_articol) VALUES (1, 900, 1)"
                                       << "Grupa exista in inventar, nu se poate sterge";
    QTest::newRow("article: count line") << 3
                                         << "INSERT INTO gest_inventory (id_store, id_group, id_articol, cantitate) "
                                            "VALUES (1, 1, 900, 2.5)"
                                         << "Articolul exista in inventar, nu se poate sterge";
    QTest::newRow("partner: archive") << 4 << "INSERT INTO gest_arhiva_doc (id_partener) VALUES (900)"
                                      << "Partenerul exista in arhiva, nu se poate sterge";
    QTest::newRow("partner: customer invoice") << 4 << "INSERT INTO gest_clienti (id_partener) VALUES (900)"
                                               << "Partenerul exista in facturi clienti, nu se poate sterge";
    QTest::newRow("partner: supplier invoice") << 4 << "INSERT INTO gest_furnizori (id_partener) VALUES (900)"
                                               << "Partenerul exista in facturi furnizori, nu se poate sterge";
    QTest::newRow("partner: free") << 4 << "" << "";
    QTest::newRow("person: archive") << 5 << "INSERT INTO gest_arhiva_doc (id_person) VALUES (900)"
                                     << "Persoana exista in arhiva, nu se poate sterge";
    QTest::newRow("person: free") << 5 << "" << "";
    // Salary groups are checked against salar_salarii.
    QTest::newRow("salary group in use") << 7 << "INSERT INTO salar_salarii (id_salar_grupa) VALUES (900)"
                                         << "Grupa de salarii exista in salarii, nu se poate sterge";
    // The person with the group's id in the archive does not keep the group.
    QTest::newRow("salary group: a person's archive row") << 7 << "INSERT INTO gest_arhiva_doc (id_person) VALUES (900)"
                                                          << "";
}

// Record 900 of the kind, referred to or not: a reference refuses with its
// text and keeps the record; none deletes it.
void TestDiverseEditor::deletion()
{
    QFETCH(int, kind);
    QFETCH(QString, reference);
    QFETCH(QString, refusal);
    // The statement list is indexed by kind. Index 0 and index 6 are empty because no test data
    // uses them. The same index picks the table and the id column below.
    const QStringList inserts = {
        {}, "INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) VALUES (900,'900','Zzz','FIFO')",
        "INSERT INTO gest_grupe (id_group, code_group, name_group) VALUES (900,'900','Zzz')",
        "INSERT INTO gest_articole (id_articol, name_articol) VALUES (900,'Zzz')",
        "INSERT INTO gest_parteneri (id_partener, name_partener) VALUES (900,'Zzz')",
        "INSERT INTO gest_persoane (id_person, name_person) VALUES (900,'Zzz')", {},
        "INSERT INTO salar_grupe (id_salar_grupa, code_grupa, name_salar_grupa, type_grupa) VALUES (900,'900','Zzz','LUNAR')"};
    const QStringList tables = {{}, "gest_magazii", "gest_grupe", "gest_articole", "gest_parteneri", "gest_persoane", {},
                                "salar_grupe"};
    const QStringList ids = {{}, "id_store", "id_group", "id_articol", "id_partener", "id_person", {}, "id_salar_grupa"};
    // The record is inserted first, so its reference has something to point at.
    QVERIFY(StockFixture::exec(inserts.at(kind)));
    if (!reference.isEmpty())
        QVERIFY(StockFixture::exec(reference));

    QuorlixMessageRecorder boxes;
    // One queued Yes answers the deletion confirmation. A refusal box that follows gets no queued
    // answer.
    boxes.queueAnswer(QMessageBox::Yes);
    QDiverseEditor editor(QStringLiteral("Zzz"), false, kind, QStringLiteral("Lista"));
    // Articles in edit mode list every article: the row is chosen by its id.
    for (int r = 0; r < editor.listModel()->rowCount(); ++r)
        if (editor.listModel()->index(r, 0).data().toInt() == 900)
            editor.refresh(r);
    // The check confirms that record 900, not another row, is the one about to be deleted.
    QCOMPARE(editor.getId(), QStringLiteral("900"));
    QSignalSpy empty(&editor, &QDiverseEditor::modelIsEmpty);
    // The Delete key on the list starts the same deletion path as deleteDiverse.
    QTest::keyClick(editor.listView(), Qt::Key_Delete);
    // The first box is always the question titled "Stergere", whether or not the deletion is then
    // refused.
    QCOMPARE(boxes.boxes().first().kind, QuorlixMessage::Question);
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Stergere"));
    if (kind == 7)
        QVERIFY(boxes.boxes().first().text.contains(QLatin1String("grupa de salarii curenta")));
    // The remaining count is read straight from the kind's table by id 900.
    const int left = StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tables.at(kind) + QStringLiteral(" WHERE ")
                                          + ids.at(kind) + QStringLiteral("=900")).toInt();
    if (refusal.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(left, 0);
        QCOMPARE(empty.count(), 1);
        // Articles in edit mode still list the other articles, so only the other kinds must end
        // with an empty list and delete disabled.
        if (kind != 3) {
            QCOMPARE(editor.listModel()->rowCount(), 0);
            QVERIFY(!editor.deleteAction()->isEnabled());
        }
    } else {
        // A refusal adds a second box with the kind's text, keeps the record and emits nothing.
        // The record is then removed by hand.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().text, refusal);
        QCOMPARE(left, 1);
        QCOMPARE(empty.count(), 0);
        StockFixture::exec(QStringLiteral("DELETE FROM ") + tables.at(kind) + QStringLiteral(" WHERE ") + ids.at(kind)
                           + QStringLiteral("=900"));
    }
    // Every reference table is emptied, so the next data row starts with no references.
    for (const char *t : {"gest_arhiva_doc", "gest_arhiva_row", "gest_iesiri", "gest_intrari", "gest_stoc", "gest_clienti",
                          "gest_furnizori", "salar_salarii", "gest_inventory"})
        StockFixture::exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
}

void TestDiverseEditor::deletionAnsweredNo()
{
    QuorlixMessageRecorder boxes;
    // The queued No declines the confirmation.
    boxes.queueAnswer(QMessageBox::No);
    QDiverseEditor editor(QStringLiteral("."), false, 5, QStringLiteral("Persoane"));
    QSignalSpy empty(&editor, &QDiverseEditor::modelIsEmpty);
    editor.deleteDiverse();
    QCOMPARE(boxes.count(), 1);
    // Declining still emits modelIsEmpty once, but no person is deleted: the count stays at the
    // fixture's 2.
    QCOMPARE(empty.count(), 1);
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_persoane")).toInt(), 2);
}

// A reference check that cannot run keeps the record.
void TestDiverseEditor::failingCheckRefuses()
{
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener) VALUES (901,'Yyy')")));
    // With the supplier-invoice table renamed, the partner's reference check cannot run.
    QVERIFY(StockFixture::exec(QStringLiteral("RENAME TABLE gest_furnizori TO gest_furnizori_aside")));
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    {
        // The block destroys the editor before the table is renamed back.
        QDiverseEditor editor(QStringLiteral("Yyy"), false, 4, QStringLiteral("Parteneri"));
        editor.deleteDiverse();
    }
    // The rename is undone before any check, so a failing QCOMPARE, which returns early, does not
    // leave the table renamed.
    QVERIFY(StockFixture::exec(QStringLiteral("RENAME TABLE gest_furnizori_aside TO gest_furnizori")));
    // Two boxes are expected: the confirmation, then an "Eroare" box. Partner 901 is still there
    // afterwards.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_parteneri WHERE id_partener=901")).toInt(), 1);
    StockFixture::exec(QStringLiteral("DELETE FROM gest_parteneri WHERE id_partener=901"));
}

// The article's codes go with it; other articles' codes stay.
void TestDiverseEditor::articleGoesWithItsBarcodes()
{
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol) VALUES (902,'Www')")));
    // Two codes are attached to article 902 and to no other article.
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_codbara (cod_bara, id_articol) VALUES "
                                              "('2000000000011', 902), ('2000000000028', 902)")));
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    QDiverseEditor editor(QStringLiteral("."), false, 3, QStringLiteral("Articole"));
    // Edit mode lists every article, so the row is chosen by matching the id in column 0.
    for (int r = 0; r < editor.listModel()->rowCount(); ++r)
        if (editor.listModel()->index(r, 0).data().toInt() == 902)
            editor.refresh(r);
    QCOMPARE(editor.getId(), QStringLiteral("902"));
    editor.deleteDiverse();
    // Only the confirmation box appears; no refusal follows.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_codbara WHERE id_articol=902")).toInt(), 0);
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_articole WHERE id_articol=902")).toInt(), 0);
    // The 4 codes left are the fixture's own, so only article 902's codes were removed.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_codbara")).toInt(), 4);
}

// Row 3 deleted selects row 2; row 0 deleted leaves no row selected.
void TestDiverseEditor::deletionMovesTheSelection()
{
    // Four persons starting with X give a list of exactly these 4 rows under "^X".
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_persoane (id_person, name_person) VALUES "
                                              "(910,'Xa'), (911,'Xb'), (912,'Xc'), (913,'Xd')")));
    QuorlixMessageRecorder boxes;
    // The default Yes answers both confirmations.
    boxes.defaultAnswer = QMessageBox::Yes;
    QDiverseEditor editor(QStringLiteral("^X"), false, 5, QStringLiteral("Persoane"));
    editor.refresh(3);
    editor.deleteDiverse();
    QCOMPARE(editor.listModel()->rowCount(), 3);
    // Deleting row 3, the last row, makes row 2 current.
    QCOMPARE(editor.listView()->currentIndex().row(), 2);
    editor.refresh(0);
    editor.deleteDiverse();
    QCOMPARE(editor.listModel()->rowCount(), 2);
    // Deleting row 0 leaves 2 rows and no row selected.
    QVERIFY(editor.listView()->selectionModel()->selectedRows().isEmpty());
    StockFixture::exec(QStringLiteral("DELETE FROM gest_persoane WHERE id_person>=910"));
}

// FIRME.DBF in capitals; a second import adds nothing.
void TestDiverseEditor::importTwice()
{
    // The "tarvom" fixture folder holds the partner file to import.
    const QString folder = QuorlixTest::fixture(QStringLiteral("tarvom"));
    QuorlixMessageRecorder boxes;
    QDiverseEditor editor(QStringLiteral("."), false, 4, QStringLiteral("Parteneri"));
    for (int round = 0; round < 2; ++round) {
        // Each round gets a new UI recorder, so each import dialog is answered afresh.
        QuorlixUiRecorder ui;
        QString title;
        ui.answerDialog([&](QDialog *d) {
            title = d->windowTitle();
            // The import dialog takes its folder from the line edit named "folder".
            d->findChild<QQuorlixLineEdit *>(QStringLiteral("folder"))->setText(folder);
            return int(QDialog::Accepted);
        });
        QSignalSpy empty(&editor, &QDiverseEditor::modelIsEmpty);
        editor.importDiverse();
        QCOMPARE(title, QStringLiteral("Import din alte aplicatii"));
        // Each import finishes without any box.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(empty.count(), 1);
        // The list holds 6 partners after both rounds, so the second import added no rows.
        QCOMPARE(editor.listModel()->rowCount(), 6);
    }
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("SELECT name_partener, cod_fiscal, localitate, judet, cont_bancar, banca "
                                  "FROM gest_parteneri ORDER BY id_partener")));
    QStringList rows;
    while (q.next()) {
        QStringList r;
        for (int c = 0; c < 6; ++c) {
            // Columns 1 to 5 must hold empty text rather than NULL, both in the fixture rows and
            // in the imported rows.
            QVERIFY(!q.value(c).isNull() || c == 0);
            r << q.value(c).toString();
        }
        rows << r.join(QLatin1Char('|'));
    }
    // The first three rows are the fixture's partners, followed by the three rows the import
    // added.
    QCOMPARE(rows, (QStringList{"Alfa SRL|RO1234567|Cluj|Cluj|RO49|BCR", "Beta D'Arc SA||Arad|Arad||", "Gama fara cod||Deva|Hunedoara||",
                                "Beta D'Arc SA|RO7654321|Oradea|Bihor||BRD", "Vanzari magazin|||||",
                                "Furnizor existent nou nume|RO5555555|Arad|Arad||"}));
    // The chosen folder is stored as the next load path.
    QCOMPARE(QSettings().value(QStringLiteral("parteneriimport/loadpath")).toString(), folder);
    // Only the imported partners are removed, keeping the fixture's 3.
    StockFixture::exec(QStringLiteral("DELETE FROM gest_parteneri WHERE id_partener>3"));
}

void TestDiverseEditor::importWithoutPartnerFileRunsNothing()
{
    // Stale tables of an earlier load would be imported again if the script ran.
    QVERIFY(StockFixture::exec(QStringLiteral("DROP TABLE IF EXISTS d_firme")));
    // A d_firme table is created with one row, "Vechi", left over as if from an earlier load.
    QVERIFY(StockFixture::exec(QStringLiteral("CREATE TABLE d_firme (id_d_firme INT AUTO_INCREMENT PRIMARY KEY, "
                                              "DENUMIRE VARCHAR(60), CODFISCAL VARCHAR(20), LOCALIT VARCHAR(40), "
                                              "JUDET VARCHAR(30), CONT VARCHAR(34), BANCA VARCHAR(60))")));
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO d_firme (DENUMIRE, CODFISCAL) VALUES ('Vechi', 'RO42')")));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        // The "nopartners" fixture folder holds no partner file.
        d->findChild<QQuorlixLineEdit *>(QStringLiteral("folder"))->setText(QuorlixTest::fixture(QStringLiteral("nopartners")));
        return int(QDialog::Accepted);
    });
    QDiverseEditor editor(QStringLiteral("."), false, 4, QStringLiteral("Parteneri"));
    editor.importDiverse();
    // The single box is the loader's report.
    QCOMPARE(boxes.count(), 1); // the loader's report
    // The partner count stays at 3, so the "Vechi" row from the leftover table was not imported.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT COUNT(*) FROM gest_parteneri")).toInt(), 3);
    // The leftover table is dropped so later tests do not see it.
    StockFixture::exec(QStringLiteral("DROP TABLE IF EXISTS d_firme"));
}

void TestDiverseEditor::importOnlyForPartners()
{
    QuorlixUiRecorder ui;
    QDiverseEditor editor(QStringLiteral("."), false, 2, QStringLiteral("Grupe"));
    QSignalSpy empty(&editor, &QDiverseEditor::modelIsEmpty);
    // An import on groups opens no dialog but still emits modelIsEmpty once.
    editor.importDiverse();
    QCOMPARE(ui.requests().size(), 0);
    QCOMPARE(empty.count(), 1);
}

QTEST_MAIN(TestDiverseEditor)
#include "tst_diverse_editor.moc"
