// The evaluation-type and salary-group-type fields (check and chooser) and the
// folder field, against the catalogue made from the shipped script.
#include "qchooserlineedits.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QDialog>
#include <QTableView>
#include <QtTest>

namespace {
// Builds the field under test from a data-row kind. "evaluare" gives the evaluation-type field,
// and every other kind gives the salary-group-type field, so a mistyped kind tests the group
// field. The caller owns the new widget, and the tests hold it in a std::unique_ptr.
QQuorlixLineEdit *makeField(const QString &kind, const QString &text)
{
    if (kind == QLatin1String("evaluare"))
        return new QEvaluareLineEdit(text);
    return new QTipGrupaSalarLineEdit(text);
}

// Collects the display text of one column for each row of the dialog's QTableView named "list", in
// model order. It reads the model directly, so the result does not depend on which columns the
// view hides. The view is assumed to exist.
QStringList visibleRows(QDialog *chooser, int column)
{
    auto *view = chooser->findChild<QTableView *>(QStringLiteral("list"));
    QStringList rows;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        rows << view->model()->index(r, column).data().toString();
    return rows;
}
} // namespace

// The cases share one scratch database made from the catalogue. The fields look symbols up through
// the connection named in g_currentDatabase, which initTestCase points at that database.
class TestChooserLineEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void verify_data();
    void verify();
    void chooser_data();
    void chooser();
    void chooserCancelKeepsText();
    void failedLookupShowsErrorAndPasses();
    void savePath_data();
    void savePath();

private:
    // Name of the scratch database, passed as both arguments to QuorlixTest::connect and copied
    // into g_currentDatabase.
    QString m_db;
};

// Order matters: the test login is set before the catalogue and database are made, and
// g_currentDatabase is set only once the connection exists. A false from ensureCatalogue aborts
// the whole test case.
void TestChooserLineEdits::initTestCase()
{
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_db = QuorlixTest::createDatabase(QStringLiteral("wch"));
    QuorlixTest::connect(m_db, m_db);
    g_currentDatabase = m_db;
}

void TestChooserLineEdits::cleanupTestCase()
{
    QuorlixTest::dropDatabase(m_db);
}

// Each row gives the field's text, whether verify() passes and, on refusal, the one message
// expected. Texts with an apostrophe and a bare prefix ("FIF") are refused as undefined rather
// than raising a driver error, so the lookup matches the whole symbol.
void TestChooserLineEdits::verify_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("message");
    QTest::newRow("evaluare empty") << "evaluare" << "" << false << "Acest camp nu poate fi gol";
    QTest::newRow("evaluare unknown") << "evaluare" << "LIFO" << false << "Acest tip de evaluare nu este definit";
    QTest::newRow("evaluare known") << "evaluare" << "FIFO" << true << "";
    QTest::newRow("evaluare apostrophe") << "evaluare" << "F'IFO" << false << "Acest tip de evaluare nu este definit";
    QTest::newRow("evaluare prefix only") << "evaluare" << "FIF" << false << "Acest tip de evaluare nu este definit";
    QTest::newRow("grupa empty") << "grupa" << "" << false << "Acest camp nu poate fi gol";
    QTest::newRow("grupa unknown") << "grupa" << "ANUAL" << false << "Acest tip de grupa nu este definita";
    QTest::newRow("grupa known") << "grupa" << "ORAR" << true << "";
    QTest::newRow("grupa apostrophe") << "grupa" << "OR'' OR ''1" << false << "Acest tip de grupa nu este definita";
}

void TestChooserLineEdits::verify()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, pass);
    QFETCH(QString, message);
    // Records every message box raised while it lives. A pass must raise none, and a refusal
    // exactly one titled "Eroare" with the row's text.
    QuorlixMessageRecorder boxes;
    std::unique_ptr<QQuorlixLineEdit> field(makeField(kind, text));
    QCOMPARE(field->verify(), pass);
    if (pass) {
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, message);
    }
}

// listed is the expected column-0 text in model order, and pick is the row selected before
// accepting (-1 selects nothing). Example: the empty text lists FIFO, IS and NS, and pick 2 writes
// "NS"; "F" lists only FIFO.
void TestChooserLineEdits::chooser_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("result");
    QTest::newRow("evaluare all") << "evaluare" << "" << QStringList{"FIFO", "IS", "NS"} << 2 << "NS";
    QTest::newRow("evaluare starting with F") << "evaluare" << "F" << QStringList{"FIFO"} << 0 << "FIFO";
    // A chooser that finds nothing, accepted, keeps what was typed.
    QTest::newRow("evaluare not anchored at end") << "evaluare" << "S" << QStringList{} << -1 << "S";
    // A text such as "(" lists nothing and still raises no box, as chooser() checks with
    // boxes.isEmpty().
    QTest::newRow("evaluare bad pattern: empty list") << "evaluare" << "(" << QStringList{} << -1 << "(";
    QTest::newRow("grupa all") << "grupa" << "" << QStringList{"LUNAR", "ORAR"} << 1 << "ORAR";
    QTest::newRow("grupa starting with L") << "grupa" << "L" << QStringList{"LUNAR"} << 0 << "LUNAR";
}

// The chooser lists the symbols that start with the text (all for an empty
// field), hides the id and writes the picked symbol; an empty list leaves the
// typed text as it was.
void TestChooserLineEdits::chooser()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(int, pick);
    QFETCH(QString, result);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QStringList seen;
    bool idHidden = false;
    QSize size;
    // The callback gets the chooser dialog, and its return value is taken as the dialog's result.
    // It records the rows, the id column's state and the size before accepting.
    ui.answerDialog([&](QDialog *d) {
        seen = visibleRows(d, 0);
        auto *view = d->findChild<QTableView *>(QStringLiteral("list"));
        idHidden = view->isColumnHidden(2);
        size = d->size();
        // With pick -1 nothing is selected, so the accepted chooser writes nothing and the typed
        // text stays.
        if (pick >= 0)
            view->selectRow(pick);
        return int(QDialog::Accepted);
    });
    std::unique_ptr<QQuorlixLineEdit> field(makeField(kind, text));
    field->search();
    QCOMPARE(seen, listed);
    // The hidden id column is checked only when the chooser listed rows.
    if (!listed.isEmpty())
        QVERIFY(idHidden);
    // The chooser is 400 by 300 even when it lists nothing.
    QCOMPARE(size, QSize(400, 300));
    QCOMPARE(field->text(), result);
    QVERIFY(boxes.isEmpty());
}

void TestChooserLineEdits::chooserCancelKeepsText()
{
    QuorlixUiRecorder ui;
    // Rejected leaves "F" in place, although the chooser would list FIFO for it.
    ui.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    QEvaluareLineEdit field(QStringLiteral("F"));
    field.search();
    QCOMPARE(field.text(), QStringLiteral("F"));
}

// A lookup that cannot run shows the driver's text and lets the field pass
// (the evaluation type; the payroll fields refuse instead, see their tests).
void TestChooserLineEdits::failedLookupShowsErrorAndPasses()
{
    // The global is saved so that later cases get their database back.
    const QString saved = g_currentDatabase;
    // No connection exists under this name, so the evaluation-type lookup cannot run.
    g_currentDatabase = QStringLiteral("wch_no_such_connection");
    QuorlixMessageRecorder boxes;
    QEvaluareLineEdit field(QStringLiteral("FIFO"));
    QVERIFY(field.verify());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    g_currentDatabase = saved;
}

// answer is queued for the "directory" request, and an invalid QVariant queues nothing. The field
// treats that as a cancel and keeps "/home/vechi". A read-only field still takes the chosen
// folder.
void TestChooserLineEdits::savePath_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QString>("result");
    QTest::newRow("chosen") << false << QVariant(QStringLiteral("/tmp/tarvom")) << "/tmp/tarvom";
    QTest::newRow("chosen into a read-only field") << true << QVariant(QStringLiteral("/srv/date")) << "/srv/date";
    QTest::newRow("cancelled") << false << QVariant() << "/home/vechi";
}

// The directory chooser opens with the caption and the field's folder.
void TestChooserLineEdits::savePath()
{
    QFETCH(bool, readOnly);
    QFETCH(QVariant, answer);
    QFETCH(QString, result);
    QuorlixUiRecorder ui;
    // Only a valid answer is queued; the request is recorded either way.
    if (answer.isValid())
        ui.answer(QStringLiteral("directory"), answer);
    QSavePathLineEdit field(QStringLiteral("Calea catre Tarvom"), QStringLiteral("/home/vechi"));
    field.setReadOnly(readOnly);
    field.search();
    QCOMPARE(field.text(), result);
    // Exactly one directory request is expected, carrying the field's caption as its title and its
    // current folder under "dir".
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().at(0).kind, QStringLiteral("directory"));
    QCOMPARE(ui.requests().at(0).title, QStringLiteral("Calea catre Tarvom"));
    QCOMPARE(ui.requests().at(0).args.value(QStringLiteral("dir")).toString(), QStringLiteral("/home/vechi"));
    // Every row, the cancelled one included, leaves a field that verifies.
    QVERIFY(field.verify());
}

QTEST_MAIN(TestChooserLineEdits)
#include "tst_chooser_lineedits.moc"
