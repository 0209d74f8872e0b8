/*
 * Drives the three formula engines (accounting through QPrelucrari, stock through
 * QGestPrelucrariListari, payroll through QPrelucrariSalarii) against a company database built by
 * ProcessingFixture, and checks the rows each run leaves in table t and the message boxes it
 * shows. Every test calls runEngine, with mode 1 and a section code or a processing id, or with
 * mode 0 and no code to open the chooser, while recorder objects capture boxes and answer dialogs
 * in place of the user. initTestCase creates the company tables and puts processings 900501–900505
 * and the TPR_BAD forms into the shared quorlix catalogue. cleanupTestCase removes them again, and
 * init empties t and the journal before each test so that every expected row list starts from
 * nothing. Formula files are read from the "engines" fixture folder named by QUORLIX_DATA_DIR, and
 * FormulaFile swaps in a temporary file for tests that need content of their own.
 */
#include "processing_fixture.h"
#include "qdetailseditor.h"
#include "qprelucrari.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The values 0, 1 and 2 pick runEngine's branch and also index the names list in
// transactionEnd_data, so their order must match that list.
enum Kind { Accounting, Stock, Payroll };

// The result of one run. A cancel is not a failure: a cancelled parameter dialog gives failed
// false and cancelled true.
struct Outcome {
    bool failed = false;
    bool cancelled = false;
};

// Each call builds a fresh engine, so a cancel from an earlier run never carries into the next
// one. The stock engine takes no condition, so for Stock the condition is dropped; this is why
// conditionIsALiteral expects a bare "40:" for stock.
Outcome runEngine(int kind, int mode, const QString &code, const QString &condition = QString())
{
    Outcome o;
    if (kind == Accounting) {
        QPrelucrari e;
        o.failed = e.runProcessing(mode, code, condition);
        o.cancelled = e.wasCancelled();
    } else if (kind == Stock) {
        QGestPrelucrariListari e;
        o.failed = e.runProcessing(mode, code);
        o.cancelled = e.wasCancelled();
    } else {
        QPrelucrariSalarii e;
        o.failed = e.runProcessing(mode, code, condition);
        o.cancelled = e.wasCancelled();
    }
    return o;
}

// The rows of t as "id:s", in id order.
QStringList rows()
{
    QStringList out;
    QSqlQuery q(QuorlixDb::company());
    q.exec(QStringLiteral("SELECT id, s FROM t ORDER BY id"));
    while (q.next())
        out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return out;
}

// The company's formula file "formule_test.txt" holding `content`, in a data
// folder of its own; the fixtures' folder and file come back when it goes.
struct FormulaFile {
    // The file is written first, then the data folder is switched, then the company row is pointed
    // at the file. Because of the short-circuit on ready, the UPDATE is skipped when the file
    // could not be written.
    explicit FormulaFile(const QByteArray &content)
    {
        QFile file(dir.filePath(QStringLiteral("formule_test.txt")));
        // ready stays false if the temporary folder is invalid, if the file does not open, or if
        // fewer bytes than content.size() were written.
        ready = dir.isValid() && file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        file.close();
        qputenv("QUORLIX_DATA_DIR", dir.path().toLocal8Bit());
        QSqlQuery q(QuorlixDb::company());
        ready = ready && q.exec(QStringLiteral("UPDATE quorlix_detalii SET formula_file_name='formule_test.txt'"));
    }
    // This runs on scope exit even when a QVERIFY returns early, so later tests always find the
    // fixture folder and engines.txt again.
    ~FormulaFile()
    {
        qputenv("QUORLIX_DATA_DIR", folder);
        QSqlQuery q(QuorlixDb::company());
        q.exec(QStringLiteral("UPDATE quorlix_detalii SET formula_file_name='engines.txt'"));
    }
    // Members are initialised before the constructor body runs, so this reads QUORLIX_DATA_DIR
    // before the constructor changes it and keeps the fixture folder for the destructor.
    QByteArray folder = qgetenv("QUORLIX_DATA_DIR");
    // This is destroyed after the destructor body has run, so the environment is restored before
    // the temporary folder and its file are removed.
    QTemporaryDir dir;
    bool ready = false;
};

} // namespace

class TestPrelucrari : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void failingStatementUndoesTheRun_data();
    void failingStatementUndoesTheRun();
    void transactionEnd_data();
    void transactionEnd();
    void parameterDialog_data();
    void parameterDialog();
    void failedSaveStopsTheRun_data();
    void failedSaveStopsTheRun();
    void missingSectionOrFile_data();
    void missingSectionOrFile();
    void fileContents_data();
    void fileContents();
    void serverGoneDuringRun();
    void conditionIsALiteral_data();
    void conditionIsALiteral();
    void monthCheckAndArchive();
    void chooserFiltersAndRuns();
    void chooserShape_data();
    void chooserShape();
    void confirmation();

private:
    // Filled by ProcessingFixture::setUp; its user field also appears in expected rows such as
    // "22:" plus the user name.
    ProcessingFixture::Company m_company;
};

void TestPrelucrari::initTestCase()
{
    // This must be set before any engine runs, because formula files are looked up in this folder.
    qputenv("QUORLIX_DATA_DIR", QuorlixTest::fixture(QStringLiteral("engines")).toLocal8Bit());
    // Expected texts such as "Eroare" and "Sunteti siguri?" are the Romanian messages, so the
    // locale is fixed to ro.
    g_locale = QStringLiteral("ro");
    QString error;
    QVERIFY2(ProcessingFixture::setUp(&m_company, QStringLiteral("prel"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
    // t takes what the formulas write. quorlix_detalii names the formula file in its single row,
    // and quorlix_centr_row holds the journal rows that the month check of 900501 reads.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {
        QStringLiteral("CREATE TABLE t (id INT NOT NULL PRIMARY KEY, s VARCHAR(80) NOT NULL DEFAULT '') ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE quorlix_detalii (formula_file_name VARCHAR(255) NOT NULL DEFAULT '') ENGINE=InnoDB"),
        QStringLiteral("INSERT INTO quorlix_detalii VALUES ('engines.txt')"),
        QStringLiteral("CREATE TABLE quorlix_centr_row (id_centr_row INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                       "id_centr_doc INT NOT NULL DEFAULT 0, date_operation DATE NOT NULL) ENGINE=InnoDB"),
        QStringLiteral("CREATE TABLE gest_detalii (username VARCHAR(80) NOT NULL PRIMARY KEY) ENGINE=InnoDB"),
        // Ends a transaction where no statement check can see it.
        QStringLiteral("CREATE PROCEDURE commit_now() COMMIT")}, &error),
        qPrintable(error));

    // Processings: 900501 checks the month (run in mode 1 by its id), 900502 and
    // 900503 run P1 then P2 (900503 asks first); the chooser must hide 900504
    // (another user) and 900505 (code beginning with "0").
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    // The current user goes into 900502's user column through %1, so the chooser lists it as this
    // user's own processing.
    const QString me = m_company.user;
    // Old rows are deleted first so that a run after an aborted one starts clean. Each
    // last_insert_id() refers to the formula inserted by the statement just before it, so every
    // formula INSERT must stay directly ahead of its field INSERT. The UNION gives one field row
    // for each of 900502 and 900503.
    QVERIFY2(QuorlixTest::execAll(admin, {
        QStringLiteral("DELETE FROM quorlix.quorlix_formule_dialogs WHERE id_dialog BETWEEN 900501 AND 900509"),
        QStringLiteral("DELETE FROM quorlix.quorlix_formule_fields WHERE id_dialog BETWEEN 900501 AND 900509"),
        QStringLiteral("INSERT INTO quorlix.quorlix_formule_dialogs (id_dialog, code_dialog, name_dialog_ro, user, "
                       "confirm_dialog, archive_no) VALUES "
                       "(900501, '0zz', 'Luna', 'all', 0, 1), (900502, 'zz10', 'Prelucrare A', '%1', 0, 0), "
                       "(900503, 'zz11', 'Prelucrare B', 'all', 1, 0), (900504, 'zz05', 'Alt utilizator', 'altul', 0, 0), "
                       "(900505, '0zz05', 'Ascunsa', 'all', 0, 0)").arg(me),
        QStringLiteral("INSERT INTO quorlix.quorlix_formule (code_formula, name_formula) VALUES ('P1', 'unu')"),
        QStringLiteral("INSERT INTO quorlix.quorlix_formule_fields (id_formula, id_dialog, code_field) "
                       "SELECT last_insert_id(), d, '01' FROM (SELECT 900502 AS d UNION SELECT 900503) x"),
        QStringLiteral("INSERT INTO quorlix.quorlix_formule (code_formula, name_formula) VALUES ('P2', 'doi')"),
        QStringLiteral("INSERT INTO quorlix.quorlix_formule_fields (id_formula, id_dialog, code_field) "
                       "SELECT last_insert_id(), d, '02' FROM (SELECT 900502 AS d UNION SELECT 900503) x")}, &error),
        qPrintable(error));

    // Forms whose field is a real company column that this test's company
    // lacks: reading and saving them fails.
    for (const QString &prefix : {QStringLiteral("quorlix.quorlix"), QStringLiteral("quorlix.gest")}) {
        // Accounting forms get nume_administrator and stock forms get doc_numar as their single
        // field.
        const QString column = prefix.endsWith(QLatin1String("gest")) ? QStringLiteral("doc_numar")
                                                                      : QStringLiteral("nume_administrator");
        // Field rows are deleted before their dialog rows because they are found through the
        // dialog ids. The last INSERT links its field to the dialog inserted just before it
        // through last_insert_id().
        QVERIFY2(QuorlixTest::execAll(admin, {
            QStringLiteral("DELETE FROM %1_detalii_fields WHERE id_dialog IN (SELECT id_dialog FROM %1_detalii_dialogs "
                           "WHERE code_dialog='TPR_BAD')").arg(prefix),
            QStringLiteral("DELETE FROM %1_detalii_dialogs WHERE code_dialog='TPR_BAD'").arg(prefix),
            QStringLiteral("INSERT INTO %1_detalii_dialogs (code_dialog) VALUES ('TPR_BAD')").arg(prefix),
            QStringLiteral("INSERT INTO %1_detalii_fields (id_dialog, code_field, name_field, qttype_field) "
                           "VALUES (last_insert_id(), '01', '%2', 'x')").arg(prefix, column)}, &error),
            qPrintable(error));
    }
}

void TestPrelucrari::cleanupTestCase()
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    // Formulas are deleted first because their ids are only reachable through the field rows that
    // the next statement removes.
    QuorlixTest::execAll(admin, {
        QStringLiteral("DELETE FROM quorlix.quorlix_formule WHERE id_formula IN (SELECT id_formula FROM "
                       "quorlix.quorlix_formule_fields WHERE id_dialog BETWEEN 900501 AND 900509)"),
        QStringLiteral("DELETE FROM quorlix.quorlix_formule_fields WHERE id_dialog BETWEEN 900501 AND 900509"),
        QStringLiteral("DELETE FROM quorlix.quorlix_formule_dialogs WHERE id_dialog BETWEEN 900501 AND 900509")});
    for (const QString &prefix : {QStringLiteral("quorlix.quorlix"), QStringLiteral("quorlix.gest")})
        QuorlixTest::execAll(admin, {
            QStringLiteral("DELETE FROM %1_detalii_fields WHERE id_dialog IN (SELECT id_dialog FROM %1_detalii_dialogs "
                           "WHERE code_dialog='TPR_BAD')").arg(prefix),
            QStringLiteral("DELETE FROM %1_detalii_dialogs WHERE code_dialog='TPR_BAD'").arg(prefix)});
    // Runs after the catalogue rows are gone and ends the company made in initTestCase.
    ProcessingFixture::tearDown(m_company);
}

// Every test compares whole row lists, and monthCheckAndArchive needs a journal with no rows at
// its start, so both tables are emptied before each test.
void TestPrelucrari::init()
{
    QString error;
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("DELETE FROM t"),
                                                         QStringLiteral("DELETE FROM quorlix_centr_row")}, &error),
             qPrintable(error));
}

void TestPrelucrari::failingStatementUndoesTheRun_data()
{
    // One row per engine; failedSaveStopsTheRun_data reuses the same rows.
    QTest::addColumn<int>("kind");
    QTest::newRow("accounting") << int(Accounting);
    QTest::newRow("stock") << int(Stock);
    QTest::newRow("payroll") << int(Payroll);
}

// Three statements, the second failing: the first is undone, the third never
// runs, the failure is reported once and the run says it failed.
void TestPrelucrari::failingStatementUndoesTheRun()
{
    QFETCH(int, kind);
    QuorlixMessageRecorder boxes;
    const Outcome o = runEngine(kind, 1, QStringLiteral("FAIL"));
    QVERIFY(o.failed);
    // An empty t shows that the first statement's insert was rolled back along with the failure.
    QCOMPARE(rows(), QStringList());
    QCOMPARE(boxes.count(), 1);
    // The box carries the server's error, which names the missing table.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("no_such_table")));
}

void TestPrelucrari::transactionEnd_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("boxText"); // empty: no box
    // The list is indexed by kind, so its order follows the Kind enum.
    const QStringList names = {QStringLiteral("accounting"), QStringLiteral("stock"), QStringLiteral("payroll")};
    for (int kind : {int(Accounting), int(Stock), int(Payroll)}) {
        const QByteArray name = names.at(kind).toLatin1();
        // Refused before its first statement; the box names file, section, line and statement.
        QTest::newRow(name + ", plain table between inserts")
            << kind << "DDL" << true << QStringList() << "engines.txt|DDL|44|Create Table t_plain (a INT) ENGINE=InnoDB";
        // Section TEMP keeps its row 62 and shows no box, because a temporary work table does not
        // end the transaction.
        QTest::newRow(name + ", temporary table") << kind << "TEMP" << false << QStringList{QStringLiteral("62:")}
                                                 << QString();
        // Ended by a procedure: the rows stay and the run says so.
        QTest::newRow(name + ", ended early") << kind << "ENDS" << true
                                             << QStringList{QStringLiteral("70:"), QStringLiteral("71:")}
                                             << "nu a putut fi anulat";
    }
}

// Statements that would end the run's transaction are refused before anything
// runs; temporary work tables are fine; a transaction ended all the same is
// a failure whose work is reported as not undone.
void TestPrelucrari::transactionEnd()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    QFETCH(bool, failed);
    QFETCH(QStringList, expected);
    QFETCH(QString, boxText);
    QuorlixMessageRecorder boxes;
    const Outcome o = runEngine(kind, 1, code);
    QCOMPARE(o.failed, failed);
    QCOMPARE(rows(), expected);
    // An empty boxText means the run must show no box at all; on failure the titles listed in the
    // message help the diagnosis.
    if (boxText.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(QLatin1Char(','))));
    } else {
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Eroare")});
        for (const QString &part : boxText.split(QLatin1Char('|')))
            QVERIFY2(boxes.last().text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + boxes.last().text));
    }
    // No row may leave t_plain behind: DDL is refused before it runs, and the other sections never
    // create it.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                                                      "WHERE table_schema=DATABASE() AND table_name='t_plain'"))
                 .toInt(),
             0);
}

void TestPrelucrari::parameterDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("expected");
    // Both rows of section ASK, 10 before the dialog line and 11 after it, appear once the dialog
    // is accepted.
    const QStringList both = {QStringLiteral("10:"), QStringLiteral("11:")};
    QTest::newRow("accounting, cancelled") << int(Accounting) << false << QStringList();
    QTest::newRow("stock, cancelled") << int(Stock) << false << QStringList();
    QTest::newRow("payroll, cancelled") << int(Payroll) << false << QStringList();
    QTest::newRow("accounting, accepted") << int(Accounting) << true << both;
    QTest::newRow("stock, accepted") << int(Stock) << true << both;
    QTest::newRow("payroll, accepted") << int(Payroll) << true << both;
}

// A dialog line between two statements: Cancel undoes the statement before it
// and runs nothing after; OK lets the run finish. The stock engine asks through
// the user's stock parameters, the others through the company's.
void TestPrelucrari::parameterDialog()
{
    QFETCH(int, kind);
    QFETCH(bool, accept);
    QFETCH(QStringList, expected);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString dialogClass;
    // The hook stands in for the dialog's exec(). It records which editor class was shown and
    // returns Accepted or Rejected according to the row.
    ui.answerDialog([&](QDialog *d) {
        dialogClass = QString::fromLatin1(d->metaObject()->className());
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    const Outcome o = runEngine(kind, 1, QStringLiteral("ASK"));
    // Cancelling the dialog is not a failure, so failed stays false in both cases and only
    // cancelled differs.
    QVERIFY(!o.failed);
    QCOMPARE(o.cancelled, !accept);
    QCOMPARE(rows(), expected);
    // The stock engine opens QGestDetailsEditor; the other two engines open QDetailsEditor.
    QCOMPARE(dialogClass, kind == Stock ? QStringLiteral("QGestDetailsEditor") : QStringLiteral("QDetailsEditor"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(QLatin1Char(','))));
}

void TestPrelucrari::failedSaveStopsTheRun_data()
{
    failingStatementUndoesTheRun_data();
}

// An accepted dialog whose values cannot be saved stops the run as a cancel:
// the statements would otherwise run on stale parameters.
void TestPrelucrari::failedSaveStopsTheRun()
{
    QFETCH(int, kind);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Every dialog is accepted; section ASKBAD opens a TPR_BAD form, whose field column is missing
    // from this company.
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    const Outcome o = runEngine(kind, 1, QStringLiteral("ASKBAD"));
    // The failed save counts as a cancel, not a failure, and its error is still shown in an
    // "Eroare" box.
    QVERIFY(!o.failed);
    QVERIFY(o.cancelled);
    QCOMPARE(rows(), QStringList());
    QVERIFY(boxes.has(QStringLiteral("Eroare")));
}

void TestPrelucrari::missingSectionOrFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A section missing from the file fails, and its box names the section code.
    QTest::newRow("section missing, accounting") << int(Accounting) << "engines.txt" << "NOPE" << "Eroare" << "NOPE";
    QTest::newRow("section missing, stock") << int(Stock) << "engines.txt" << "NOPE" << "Eroare" << "NOPE";
    QTest::newRow("file missing") << int(Payroll) << "absent.txt" << "P1" << "Eroare"
                                  << "Nu gasesc fisierul pentru formule: absent.txt";
    // A name with a path part is refused, even though it leads to the fixture file itself, and the
    // box repeats the name.
    QTest::newRow("path refused") << int(Accounting) << "../engines/engines.txt" << "P1" << "Eroare"
                                  << "../engines/engines.txt";
}

// A formula that cannot be read is a failure, never a silent success.
void TestPrelucrari::missingSectionOrFile()
{
    QFETCH(int, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QSqlQuery q(QuorlixDb::company());
    // Points the company at the row's file name for this run only.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix_detalii SET formula_file_name=?"), {fileName}));
    QuorlixMessageRecorder boxes;
    const Outcome o = runEngine(kind, 1, code);
    // The name is restored before any check, so a failing QVERIFY below cannot leave a wrong file
    // name for later tests.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix_detalii SET formula_file_name='engines.txt'")));
    QVERIFY(o.failed);
    QCOMPARE(rows(), QStringList());
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.has(title, text), qPrintable(boxes.last().title + QLatin1Char('/') + boxes.last().text));
}

void TestPrelucrari::fileContents_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("boxText"); // parts separated by "|"; empty: no box

    // A blank line closes the first statement, and the "$$" line closes the second one.
    QTest::newRow("last statement before the \"$$\" line runs")
        << QByteArray("$$A\nINSERT INTO t (id) VALUES (80)\n\nINSERT INTO t (id) VALUES (81)\n$$\n") << "A" << false
        << QStringList{QStringLiteral("80:"), QStringLiteral("81:")} << QString();
    // With no blank line and no "$$" at the end, the two lines still form one statement, ended by
    // the end of the file.
    QTest::newRow("last statement at the end of the file runs")
        << QByteArray("$$A\nINSERT INTO t (id)\nVALUES (82)") << "A" << false << QStringList{QStringLiteral("82:")}
        << QString();
    // "Braşov" written in ISO 8859-2: refused whole, the statement before it included.
    QTest::newRow("file in Latin-2 refused")
        << QByteArray("$$A\nINSERT INTO t (id) VALUES (83)\n\nINSERT INTO t (id, s) VALUES (84, 'Bra\xbaov')\n\n$$\n")
        << "A" << true << QStringList() << "formule_test.txt|linia 4|UTF-8";
    QByteArray big = "$$BIG\nINSERT INTO t (id) VALUES (85)\n\n";
    for (int line = 4; line < 1000; ++line)
        big += line % 2 ? "\n" : "# filler\n";
    big += "INSERT INTO no_such_table\nVALUES (86)\n\n$$\n";
    QTest::newRow("failing statement in line 1000 named")
        << big << "BIG" << true << QStringList()
        << "Fisierul formule_test.txt, sectiunea BIG, linia 1000:|no_such_table";
}

// What a formula file holds decides what runs: every statement, a file that
// is no UTF-8 not at all, a failure located in the file.
void TestPrelucrari::fileContents()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    QFETCH(bool, failed);
    QFETCH(QStringList, expected);
    QFETCH(QString, boxText);
    // One file serves all three engines; it is removed and the settings are restored when the test
    // ends.
    const FormulaFile file(content);
    QVERIFY(file.ready);
    QSqlQuery q(QuorlixDb::company());
    QuorlixMessageRecorder boxes;
    for (int kind : {int(Accounting), int(Stock), int(Payroll)}) {
        // t and the recorded boxes are cleared between engines, because each engine must produce
        // exactly the expected rows and boxes on its own.
        QVERIFY(QuorlixDb::exec(q, QStringLiteral("DELETE FROM t")));
        boxes.clear();
        QCOMPARE(runEngine(kind, 1, code).failed, failed);
        QCOMPARE(rows(), expected);
        if (boxText.isEmpty()) {
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
            continue;
        }
        QCOMPARE(boxes.count(), 1);
        for (const QString &part : boxText.split(QLatin1Char('|')))
            QVERIFY2(boxes.last().text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + boxes.last().text));
    }
}

// The connection dies in the middle of a run: one plain text says that
// nothing of the processing was written, and nothing was.
void TestPrelucrari::serverGoneDuringRun()
{
    // SLEEP(30) keeps the run inside its transaction after row 95 has been written, so the kill
    // lands between the two inserts.
    const FormulaFile file("$$LOST\nINSERT INTO t (id) VALUES (95)\n\nSELECT SLEEP(30)\n\n"
                           "INSERT INTO t (id) VALUES (96)\n\n$$\n");
    QVERIFY(file.ready);
    QSqlQuery q(QuorlixDb::company());
    // The session that gets killed is the company connection's own session.
    QVERIFY(q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next());
    const QString id = q.value(0).toString();
    // Releases the result of this query before the engine uses the same connection.
    q.finish();

    // Another session ends this one while the run sleeps.
    std::thread killer = ProcessingFixture::killSessionAfter(id, 700);
    QuorlixMessageRecorder boxes;
    const Outcome o = runEngine(Accounting, 1, QStringLiteral("LOST"));
    // The thread is joined before any check, because a joinable std::thread destroyed by an early
    // QVERIFY return would call std::terminate.
    killer.join();
    QVERIFY(o.failed);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("nimic din aceasta prelucrare nu a fost scris")),
             qPrintable(boxes.last().text));
    // Row 95 was written before the kill but is not there, so nothing of the run was kept.
    QCOMPARE(rows(), QStringList());
}

void TestPrelucrari::conditionIsALiteral_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // The condition x'y\z comes back unchanged, apostrophe and backslash included.
    QTest::newRow("accounting") << int(Accounting) << "40:x'y\\z";
    QTest::newRow("payroll") << int(Payroll) << "40:x'y\\z";
    QTest::newRow("stock has no condition") << int(Stock) << "40:";
}

// "\S" and "\u" put their values inside quoted literals as they are.
void TestPrelucrari::conditionIsALiteral()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    QuorlixMessageRecorder boxes;
    // S1 writes the condition into row 40. P2 then writes the user name into row 22, which lists
    // first because rows come back in id order.
    QVERIFY(!runEngine(kind, 1, QStringLiteral("S1"), QStringLiteral("x'y\\z")).failed);
    QVERIFY(!runEngine(kind, 1, QStringLiteral("P2")).failed);
    QCOMPARE(rows(), (QStringList{QStringLiteral("22:") + m_company.user, expected}));
}

// A processing marked archive_no refuses a working month without journal rows;
// with one row it runs and "\a" names the current tables.
void TestPrelucrari::monthCheckAndArchive()
{
    QuorlixMessageRecorder boxes;
    // The refusal is a box and not a failure, so runEngine still reports failed as false.
    QVERIFY(!runEngine(Accounting, 1, QStringLiteral("900501")).failed);
    QCOMPARE(rows(), QStringList());
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu exista date in luna curenta sau datele au fost arhivate")));
    // With an empty journal, P1 writes "arhiva" into row 21.
    QVERIFY(!runEngine(Accounting, 1, QStringLiteral("P1")).failed);
    QCOMPARE(rows(), QStringList{QStringLiteral("21:arhiva")});

    QSqlQuery q(QuorlixDb::company());
    // Clears P1's first row, so that only the rows of the runs below remain to compare.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM t")));
    // One row is in the same month of another year and one is in the next month. The check still
    // refuses, so it compares the year as well as the month of the working date.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO quorlix_centr_row (date_operation) VALUES ('2025-03-02'), ('2026-04-01')")));
    boxes.clear();
    QVERIFY(!runEngine(Accounting, 1, QStringLiteral("900501")).failed); // rows of other months only
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(rows(), QStringList());
    // The last day of the working month is enough for the check to pass.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO quorlix_centr_row (date_operation) VALUES ('2026-03-31')")));
    QVERIFY(!runEngine(Accounting, 1, QStringLiteral("900501")).failed);
    QVERIFY(!runEngine(Accounting, 1, QStringLiteral("P1")).failed);
    // Row 30 comes from 900501, which now runs, and row 21 from P1, which now writes "quorlix"
    // instead of "arhiva".
    QCOMPARE(rows(), (QStringList{QStringLiteral("21:quorlix"), QStringLiteral("30:quorlix")}));
}

// The chooser lists the processings of every user and of this user, not those
// whose code begins with "0", in code order; the chosen one runs its formulas
// in order and its row is remembered.
void TestPrelucrari::chooserFiltersAndRuns()
{
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QStringList listed;
    // Collects every entry the chooser lists and selects "Prelucrare A". An absent entry gives
    // indexOf -1, and with it no selected row.
    ui.answerDialog([&](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        for (int i = 0; list && i < list->count(); ++i)
            listed << list->item(i)->text();
        if (list)
            list->setCurrentRow(int(listed.indexOf(QStringLiteral("Prelucrare A"))));
        return int(QDialog::Accepted);
    });
    // Mode 0 with no code opens the chooser instead of running a section.
    const Outcome o = runEngine(Accounting, 0, QString());
    QVERIFY(!o.failed);
    QVERIFY(listed.contains(QStringLiteral("Prelucrare A")));
    QVERIFY(listed.indexOf(QStringLiteral("Prelucrare A")) < listed.indexOf(QStringLiteral("Prelucrare B")));
    QVERIFY(!listed.contains(QStringLiteral("Alt utilizator")));
    QVERIFY(!listed.contains(QStringLiteral("Ascunsa")));
    // "Luna" is 900501, whose code "0zz" begins with "0", so it stays hidden as well.
    QVERIFY(!listed.contains(QStringLiteral("Luna")));
    // Prelucrare A runs P1 and then P2: P1 finds no journal rows and writes "arhiva", and P2
    // writes the user name.
    QCOMPARE(rows(), (QStringList{QStringLiteral("21:arhiva"), QStringLiteral("22:") + m_company.user}));
    // The list row that was chosen is stored for the user as calc_dialog_position.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT calc_dialog_position FROM quorlix.quorlix_users WHERE username=?"),
                                 {m_company.user}).toInt(),
             int(listed.indexOf(QStringLiteral("Prelucrare A"))));

    // Declined: nothing runs, nothing is asked.
    QuorlixUiRecorder declined;
    declined.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    QVERIFY(!runEngine(Accounting, 0, QString()).failed);
    // init does not run between the two halves, so the two rows of the first run remain and no new
    // row joins them.
    QCOMPARE(rows().size(), 2);
    QVERIFY(boxes.isEmpty());
}

// Only the accounting chooser's window carries the processing icon; the
// stock chooser has no picture column.
void TestPrelucrari::chooserShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("windowIcon");
    QTest::addColumn<bool>("picture");
    QTest::newRow("accounting") << int(Accounting) << true << true;
    QTest::newRow("stock") << int(Stock) << false << false;
    QTest::newRow("payroll") << int(Payroll) << false << true;
}

void TestPrelucrari::chooserShape()
{
    QFETCH(int, kind);
    QFETCH(bool, windowIcon);
    QFETCH(bool, picture);
    // The icon path is replaced for this test, so that the chooser has an icon to show, and the
    // old value is put back after the run.
    const QString savedIcon = g_iconProceed;
    g_iconProceed = QStringLiteral(":images/gear.svg");
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    bool hasIcon = false;
    bool hasPicture = false;
    ui.answerDialog([&](QDialog *d) {
        hasIcon = !d->windowIcon().isNull();
        for (const QWidget *w : d->findChildren<QWidget *>())
            hasPicture = hasPicture || w->inherits("QSvgWidget");
        // Rejecting the chooser means nothing runs, so t stays empty for every kind.
        return int(QDialog::Rejected);
    });
    const Outcome o = runEngine(kind, 0, QString());
    // Restored before any check, so a failing QVERIFY below leaves the global unchanged for later
    // tests.
    g_iconProceed = savedIcon;
    QVERIFY(!o.failed);
    QCOMPARE(hasIcon, windowIcon);
    QCOMPARE(hasPicture, picture);
    QVERIFY(rows().isEmpty());
}

// A processing that asks first: No runs nothing, Yes runs it.
void TestPrelucrari::confirmation()
{
    // No is answered first and Yes second, each with fresh recorders. The No pass writes nothing,
    // so t is still empty when the Yes pass starts.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QuorlixMessageRecorder boxes;
        boxes.queueAnswer(answer);
        QuorlixUiRecorder ui;
        ui.answerDialog([](QDialog *d) {
            auto *list = d->findChild<QListWidget *>();
            // found.value(0) is a null item when "Prelucrare B" is not listed.
            const auto found = list->findItems(QStringLiteral("Prelucrare B"), Qt::MatchExactly);
            list->setCurrentItem(found.value(0));
            return int(QDialog::Accepted);
        });
        QVERIFY(!runEngine(Accounting, 0, QString()).failed);
        QVERIFY(boxes.has(QStringLiteral("Prelucrari"), QStringLiteral("Sunteti siguri?")));
        // With Yes, 900503 runs P1 and P2 and leaves two rows; with No it leaves none.
        QCOMPARE(rows().size(), answer == QMessageBox::Yes ? 2 : 0);
    }
}

QTEST_MAIN(TestPrelucrari)
#include "tst_prelucrari.moc"
