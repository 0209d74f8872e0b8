/*
 * Drives the payroll editor's commands, and the record dialog, dependants page and processing
 * engine behind them, on one fixture company whose salaries and employees init rebuilds before
 * each test. Import tests write the two DBF files into a temporary folder and let runImport answer
 * the editor's load dialog. Export tests select every listed record, answer the export dialog and
 * read the written file back with DbfLoader. Boxes are caught by QuorlixMessageRecorder, whose
 * queued answers stand for the user's; dialogs are caught by QuorlixUiRecorder handlers.
 * Dependants and settings values outlive init, so the tests that change them set or clear them
 * themselves.
 */
#include "../listings/listings_fixture.h"
#include "../listings/payroll_fixture.h"
#include "../processing/processing_fixture.h"
#include "dbf_loader.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qprelucrari.h"
#include "qsalareditor.h"
#include "qsalarexport.h"
#include "qpersonaltabdialog.h"
#include "qsalarpages.h"
#include "qpayrolllineedits.h"
#include "quorlix_cnp.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_run_report.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QSet>
#include <functional>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// The payroll editor's commands on a company made by the shipped scripts:
// adding a record through the catalogue's add form, the selection the
// delete, listings and exports take, the Tarvis import and the DBF export.
class TestSalarEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listAndTotals();
    void insertStatement();
    void insertThroughShippedForm();
    void duplicateNameRefused();
    void selectionWalk_data();
    void selectionWalk();
    void deleteTakesSelection_data();
    void deleteTakesSelection();
    void importTwiceAddsNothing();
    void importMissingFileRunsNothing();
    void importKeepsWhatTheFileLeavesEmpty();
    void exportReadBack();
    void changedSinceComputedIsNotPaid();
    void sameNameChosenByCnp();
    void doubledDependantCountsOnce();
    void importNamesSharedCnp();
    void importTakesOnePersonTwice_data();
    void importTakesOnePersonTwice();
    void importRefusesCnpsTheFormsRefuse_data();
    void importRefusesCnpsTheFormsRefuse();
    void importLoadLosesItsCommit();
    void computedMonthRecord_data();
    void computedMonthRecord();
    void earlierMonthExportGoesOn();
    void olderDoubledDependants_data();
    void olderDoubledDependants();

private:
    bool exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});
    bool writeTarvis(const QString &folder);
    // Marks the file's record `number` (from 1) deleted.
    bool markDeleted(const QString &path, int number);
    // Writes PERSONAL.DBF in `folder` with a code page in its header (Windows
    // 1252, which holds the fixture's letters alike), so that no code page is asked.
    bool writePersonal(const QString &folder, const QList<QStringList> &rows);
    // Presses the import command with its load dialog answered by `folder`, then checks that the
    // import asked exactly that one dialog, so any further question from the import fails the
    // case.
    void runImport(QSalarEditor *editor, const QString &folder, QuorlixMessageRecorder *boxes);
    // Presses OK on the record dialog of `idSalar` after `change`; whether it closed.
    bool editRecord(const QString &idSalar, const std::function<void(QSalarTabDialog &)> &change);
    // Selects every listed record and runs the export "01" into `folder`.
    void exportAll(QSalarEditor *editor, const QString &folder);

    // The fixture's company, made once for the whole run and removed in cleanupTestCase.
    ListingsFixture::Company m_company;
};

// Runs `sql` with `values` bound on the company connection. A failure logs the statement with the
// server's error and returns false, so the QVERIFY around the call fails with its cause in the
// log.
bool TestSalarEditor::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

// First column of the statement's first row, read through QuorlixTest::scalar.
QVariant TestSalarEditor::value(const QString &sql, const QVariantList &values)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

void TestSalarEditor::initTestCase()
{
    // The environment variable and stored settings are cleared, so no data folder or saved choice
    // from elsewhere reaches the editor.
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    g_toolButtonHide = false;
    QString error;
    // The working date given here makes the month before it the payroll month that the record
    // tests rely on.
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("sed"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
}

void TestSalarEditor::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

void TestSalarEditor::init()
{
    // Only salaries and employees are rebuilt. Dependants, settings values, holidays and the group
    // row survive from test to test.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_salarii")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_personal")));
    // Two employees with valid CNPs, numbers 1 and 2, which the import files and dependant tests
    // match by CNP.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                                "cod_numeric_personal) VALUES (1, 'Pop', 'Ion', '1800101000018'), "
                                "(2, 'Avram', 'Ana', '2800101000011')")));
    // The group survives init, so the upsert keeps its second insert from failing on the key.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_grupe (id_salar_grupa, name_salar_grupa, type_grupa) "
                                "VALUES (50, 'Muncitori', 'LUNAR') ON DUPLICATE KEY UPDATE name_salar_grupa='Muncitori'")));
}

void TestSalarEditor::listAndTotals()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                "impozit_salar, avans, rest_de_plata) VALUES (11, 1, 50, 'Sofer', 3000, 200, 100, 1500), "
                                "(12, 2, 50, 'Contabil', 5000, 300, 0, 2900)")));
    QSalarEditor editor(QStringLiteral("Salarii"));
    // Opened without a filter, the editor lists with its base statement.
    QCOMPARE(editor.listStatement(), QSalarEditor::baseStatement());
    QCOMPARE(editor.listModel()->rowCount(), 2);
    // The list runs by name, so employee 2, whose surname sorts first, is row 0; column 3 holds
    // surname and first name.
    QCOMPARE(editor.listModel()->index(0, 3).data().toString(), QStringLiteral("Avram Ana"));
    // Column 1 sums the gross, 3,000 + 5,000 = 8,000, and column 4 sums the rest to pay, 1,500 +
    // 2,900 = 4,400; totals show thousands separators and no decimals.
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("8,000"));
    QCOMPARE(editor.totalsModel()->index(0, 4).data().toString(), QStringLiteral("4,400"));
    // Command 3, the delete, is enabled with these two rows listed.
    QVERIFY(editor.commandActions().at(3)->isEnabled());
}

// The example of the add form in its order: the two keys from their names,
// every other field a column of its own, every value bound.
void TestSalarEditor::insertStatement()
{
    // The keys become sub-selects on the typed names and move to the front of the column list. The
    // other fields follow backquoted, in their given order, and de_recalculat is set to 1.
    const QSalarEditor::Insert insert = QSalarEditor::insertStatement(
        {"id_personal", "functia", "id_salar_grupa", "salar_brut"}, {"Pop Ion", "Sofer", "Muncitori", "2500"});
    QCOMPARE(insert.sql, QStringLiteral("INSERT INTO salar_salarii (id_personal, id_salar_grupa, `functia`, `salar_brut`, "
                                        "de_recalculat) VALUES ((SELECT id_personal FROM salar_personal WHERE "
                                        "CONCAT(nume_personal,' ',prenume_personal)=?),(SELECT id_salar_grupa FROM "
                                        "salar_grupe WHERE name_salar_grupa=?),?,?,1)"));
    // The values are reordered the same way: the employee's name and the group's name first, then
    // function and gross, so each ? meets its own column.
    QCOMPARE(insert.values, (QVariantList{"Pop Ion", "Muncitori", "Sofer", "2500"}));
    QVERIFY(exec(insert.sql, insert.values));
    // The sub-selects resolve to employee 1 and group 50, and the gross is stored with two
    // decimals.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', id_personal, id_salar_grupa, functia, salar_brut) FROM salar_salarii"))
                 .toString(),
             QStringLiteral("1|50|Sofer|2500.00"));
    // Any order of the fields, keys last included, is well formed.
    const QSalarEditor::Insert other =
        QSalarEditor::insertStatement({"salar_brut", "id_salar_grupa", "id_personal"}, {"100", "Muncitori", "Avram Ana"});
    // Keys given last and in another order still yield a statement the server runs, adding a gross
    // of 100 for employee 2.
    QVERIFY(exec(other.sql, other.values));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii WHERE id_personal=2 AND salar_brut=100")).toInt(), 1);
}

// The shipped add form (dialog 4): employee, job title, group, gross salary.
void TestSalarEditor::insertThroughShippedForm()
{
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QStringList order;
    ui.answerDialog([&](QDialog *d) {
        // The form's line edits in child order, compared below with the order of the shipped form.
        for (QLineEdit *e : d->findChildren<QLineEdit *>())
            order << e->objectName();
        d->findChild<QLineEdit *>(QStringLiteral("id_personal"))->setText(QStringLiteral("Pop Ion"));
        d->findChild<QLineEdit *>(QStringLiteral("functia"))->setText(QStringLiteral("Sofer"));
        d->findChild<QLineEdit *>(QStringLiteral("id_salar_grupa"))->setText(QStringLiteral("Muncitori"));
        d->findChild<QLineEdit *>(QStringLiteral("salar_brut"))->setText(QStringLiteral("2500"));
        // Called by name because the dialog is only known as a QDialog here. The form checks its
        // fields and accepts, and the handler returns that result to the editor.
        QMetaObject::invokeMethod(d, "verifyQuorlixInputLines");
        return d->result();
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "insertSalar"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(order, (QStringList{"id_personal", "functia", "id_salar_grupa", "salar_brut"}));
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', id_personal, id_salar_grupa, functia, salar_brut) FROM salar_salarii"))
                 .toString(),
             QStringLiteral("1|50|Sofer|2500.00"));
    QCOMPARE(editor.listModel()->rowCount(), 1);
    // The new record is the current row of the refreshed list.
    QCOMPARE(editor.listView()->currentIndex().row(), 0);
    // The editor keeps the group and function of the record just added.
    QCOMPARE(editor.grupaRecenta(), QStringLiteral("Muncitori"));
    QCOMPARE(editor.functiaRecenta(), QStringLiteral("Sofer"));
}

// Two employees of the same name: the server refuses the sub-select, the box
// names the statement and nothing is added.
void TestSalarEditor::duplicateNameRefused()
{
    // A third employee with the same surname and first name and no CNP, so the name sub-select
    // finds two rows.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal) "
                                "VALUES (3, 'Pop', 'Ion')")));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("id_personal"))->setText(QStringLiteral("Pop Ion"));
        d->findChild<QLineEdit *>(QStringLiteral("id_salar_grupa"))->setText(QStringLiteral("Muncitori"));
        d->findChild<QLineEdit *>(QStringLiteral("salar_brut"))->setText(QStringLiteral("2500"));
        // The employee field finds two rows of that name: the form is taken as the user accepts it.
        d->accept();
        return d->result();
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "insertSalar"));
    // The box is titled Eroare, and its text includes the statement's beginning.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("INSERT INTO salar_salarii")));
    // The refused insert left the table empty.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), 0);
}

void TestSalarEditor::selectionWalk_data()
{
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QString>("ids");
    // Rows of a list whose ids are 100 + the row.
    QTest::newRow("downward, then a row above") << QList<int>{4, 7, 2} << "(104,107)";
    QTest::newRow("one row, then a row above") << QList<int>{5, 2} << "(105)";
    QTest::newRow("downward") << QList<int>{2, 5} << "(102,105)";
    QTest::newRow("nothing") << QList<int>{} << "";
}

// Whole rows added one by one: the selection model returns their cells row
// by row (4,4,7,7,2,2), and the walk stops at the first row above.
void TestSalarEditor::selectionWalk()
{
    QFETCH(QList<int>, clicked);
    QFETCH(QString, ids);
    QStandardItemModel model(10, 2);
    for (int r = 0; r < 10; ++r)
        model.setItem(r, 0, new QStandardItem(QString::number(100 + r)));
    QTableView view;
    view.setModel(&model);
    for (int row : clicked)
        view.selectionModel()->select(model.index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Traced on another row: {5,2} gives 105, then row 2 lies above row 5 and ends the walk, so
    // the result is "(105)". With nothing selected the result is the empty text, not "()".
    QCOMPARE(QSalarEditor::selectionList(&view), ids);
}

void TestSalarEditor::deleteTakesSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("box");
    // The list runs by name: Avram (12), Mihai (13), Pop (11).
    QTest::newRow("one row") << QList<int>{1} << int(QMessageBox::Yes) << "11,12" << "Stergere salariati";
    QTest::newRow("two rows") << QList<int>{0, 2} << int(QMessageBox::Yes) << "13" << "Stergere salariati";
    QTest::newRow("answered No") << QList<int>{0, 1} << int(QMessageBox::No) << "11,12,13" << "Stergere salariati";
    QTest::newRow("nothing selected") << QList<int>{} << int(QMessageBox::Yes) << "11,12,13" << "Eroare";
}

// The delete removes exactly the selected records, after the question.
void TestSalarEditor::deleteTakesSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, answer);
    QFETCH(QString, left);
    QFETCH(QString, box);
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal) "
                                "VALUES (3, 'Mihai', 'Dan')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, salar_brut) "
                                "VALUES (11, 1, 50, 3000), (12, 2, 50, 5000), (13, 3, 50, 4000)")));
    QuorlixMessageRecorder boxes;
    // Queued before the editor exists, this answers the delete's question. With nothing selected
    // no question comes, so the one box is Eroare.
    boxes.queueAnswer(QMessageBox::StandardButton(answer));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QCOMPARE(editor.listModel()->rowCount(), 3);
    // Cleared so that only the data's rows are selected when the delete runs.
    editor.listView()->selectionModel()->clearSelection();
    for (int row : selected)
        editor.listView()->selectionModel()->select(editor.listModel()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Command 3 is the delete.
    editor.commandActions().at(3)->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, box);
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(id_salar ORDER BY id_salar) FROM salar_salarii")).toString(),
             left);
    // The rows left are counted from the ids: "11,12" has one comma, so two rows.
    QCOMPARE(editor.listModel()->rowCount(), left.count(QLatin1Char(',')) + 1);
}

// Tarvis's files, the employees' one named in lower case (found all the same).
bool TestSalarEditor::writeTarvis(const QString &folder)
{
    // Employee 1's CNP makes the first row a known employee. The second CNP is new to the store
    // and brings an account.
    return PayrollFixture::writePersonal(folder + QStringLiteral("/personal.dbf"),
                                         {{"Pop", "Ion", "1800101000018", "M", ""},
                                          {"Nou", "Angajat", "1900101000014", "F", "RO1"}})
        && PayrollFixture::writeSalarii(folder + QStringLiteral("/SALARII.DBF"),
                                        {{"1800101000018", "Sofer", "4000.00", "0.00", "8"},
                                         {"1900101000014", "Casier", "4100.00", "500.00", "6"}});
}

bool TestSalarEditor::markDeleted(const QString &path, int number)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The first 12 bytes of the DBF header: bytes 8 and 9 hold the header's length and bytes 10
    // and 11 each record's length, both little-endian.
    const QByteArray head = file.read(12);
    // Record `number` starts after the header and number - 1 whole records; record 2, for example,
    // starts at the header length plus one record length.
    const qint64 at = qFromLittleEndian<quint16>(head.constData() + 8)
                      + qint64(number - 1) * qFromLittleEndian<quint16>(head.constData() + 10);
    // A DBF record's first byte is its deletion flag, and "*" marks the record deleted.
    return file.seek(at) && file.write("*", 1) == 1;
}

bool TestSalarEditor::writePersonal(const QString &folder, const QList<QStringList> &rows)
{
    const QString path = QDir(folder).filePath(QStringLiteral("PERSONAL.DBF"));
    if (!PayrollFixture::writePersonal(path, rows))
        return false;
    QFile file(path);
    // Header byte 29 is overwritten after PayrollFixture has written the file; it carries the code
    // page named in the declaration's comment.
    return file.open(QIODevice::ReadWrite) && file.seek(29) && file.write("\x03", 1) == 1;
}

void TestSalarEditor::runImport(QSalarEditor *editor, const QString &folder, QuorlixMessageRecorder *boxes)
{
    Q_UNUSED(boxes);
    QuorlixUiRecorder ui;
    // The answer fills the load path and accepts, as a user choosing the folder would.
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("loadpath"))->setText(folder);
        d->accept();
        return d->result();
    });
    QVERIFY(QMetaObject::invokeMethod(editor, "importSalar"));
    // Exactly one request, the load dialog; a question from the import would be a second one.
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("Import din alte aplicatii"));
}

void TestSalarEditor::importTwiceAddsNothing()
{
    QTemporaryDir dir;
    QVERIFY(writeTarvis(dir.path()));
    QSalarEditor editor(QStringLiteral("Salarii"));
    // The join shows only employees with a salary record, ordered by surname. Employee 2 has none
    // and does not appear.
    const QString state = QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT_WS('|', p.nume_personal, s.functia, s.salar_brut, s.norma) ORDER BY p.nume_personal "
        "SEPARATOR ';') FROM salar_personal p JOIN salar_salarii s ON s.id_personal=p.id_personal");
    QuorlixMessageRecorder boxes;
    runImport(&editor, dir.path(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The known CNP gave employee 1 the file's salary, and the new CNP added a third employee with
    // its own record.
    QCOMPARE(value(state).toString(), QStringLiteral("Nou|Casier|4100.00|6;Pop|Sofer|4000.00|8"));
    QCOMPARE(editor.listModel()->rowCount(), 2);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 3);
    // The second run finds both by CNP: no employee and no record is added, and the values stay
    // the same.
    runImport(&editor, dir.path(), &boxes);
    QCOMPARE(value(state).toString(), QStringLiteral("Nou|Casier|4100.00|6;Pop|Sofer|4000.00|8"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 3);
    // The chosen folder is kept in the settings for the next import.
    QCOMPARE(QSettings().value(QStringLiteral("salarimport/loadpath")).toString(), dir.path());
}

// Only the employees' file in the folder: its load is not followed by the
// processing (which would read an earlier import's salaries).
void TestSalarEditor::importMissingFileRunsNothing()
{
    QTemporaryDir dir;
    QVERIFY(writeTarvis(dir.path()));
    // Only the salaries file is removed; the employees' file stays.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("SALARII.DBF"))));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    runImport(&editor, dir.path(), &boxes);
    QVERIFY(boxes.has(QStringLiteral("Eroare")));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), 0);
    // Still init's two employees: the new employee in the file was not added either.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 2);
}

// A known employee whose record in the file has empty fields keeps the stored
// name, sex and account; a field the file fills replaces the stored one.
void TestSalarEditor::importKeepsWhatTheFileLeavesEmpty()
{
    // Employee 2 holds a sex and an account before the import.
    QVERIFY(exec(QStringLiteral("UPDATE salar_personal SET id_sex=2, sex='Femeie', iban_bcr='RO49RNCB0002' "
                                "WHERE id_personal=2")));
    QTemporaryDir dir;
    // Employee 2's row gives only its CNP. Employee 1's row gives a new surname and leaves the
    // rest empty.
    QVERIFY(PayrollFixture::writePersonal(dir.filePath(QStringLiteral("PERSONAL.DBF")),
                                          {{"", "", "2800101000011", "", ""}, {"Popescu", "", "1800101000018", "", ""}}));
    // An empty salaries file, so the import writes no records.
    QVERIFY(PayrollFixture::writeSalarii(dir.filePath(QStringLiteral("SALARII.DBF")), {}));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    runImport(&editor, dir.path(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // CONCAT_WS drops NULLs, so the two empty fields after employee 1's 0 are empty strings. The
    // surname was replaced and the first name kept, and employee 2's row is unchanged.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', nume_personal, prenume_personal, id_sex, sex, "
                                  "iban_bcr) ORDER BY id_personal SEPARATOR ';') FROM salar_personal"))
                 .toString(),
             QStringLiteral("Popescu|Ion|0||;Avram|Ana|2|Femeie|RO49RNCB0002"));
}

// The shipped export "01" of two selected records, read back by the loader.
void TestSalarEditor::exportReadBack()
{
    QVERIFY(exec(QStringLiteral("UPDATE salar_personal SET iban_bcr='RO49RNCB0001' WHERE id_personal=1")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                "rest_de_plata) VALUES (21, 1, 50, 'Sofer', 3000, 1900.50), "
                                "(22, 2, 50, 'Contabil', 5000, 3510)")));
    QTemporaryDir dir;
    QSalarEditor editor(QStringLiteral("Salarii"));
    // Spies on showDbf, whose first argument is the written file's path.
    QSignalSpy opened(&editor, &QSalarEditor::showDbf);
    editor.listView()->selectAll();
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        // The dialog's first export is chosen, the folder set and its one checkbox ticked before
        // accepting.
        list->setCurrentRow(0);
        d->findChild<QLineEdit *>(QStringLiteral("savepath"))->setText(dir.path());
        d->findChild<QCheckBox *>()->setChecked(true);
        d->accept();
        return d->result();
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(&editor, "exportSalar"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(opened.count(), 1);
    const QString path = opened.first().first().toString();
    // The export itself names the file, inside the chosen folder.
    QCOMPARE(path, dir.path() + QStringLiteral("/VIR0326.DBF"));
    const DbfLoadResult loaded = DbfLoader::load(path, QuorlixDb::company());
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    // Both selected records come back as rows of the loaded table.
    QCOMPARE(loaded.rowsLoaded, 2u);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM `") + loaded.dataTable + QStringLiteral("`")).toInt(), 2);
    // The row chosen in the list, 0, is kept as the user's export dialog position.
    QCOMPARE(value(QStringLiteral("SELECT salar_export_dialog_position FROM quorlix.quorlix_users WHERE username=?"),
                   {m_company.user})
                 .toInt(),
             0);
}

// The advance goes from 500 to 1,500 in the record dialog: until the salary is
// computed again neither the bank transfer nor the listings take the old net
// unasked; after the computation the transfer pays the new rest. By hand
// (February 2026, minimum wage 4,050): gross 4,500 with two dependants nets
// 2,736, so 2,236 before the change and 1,236 after it.
void TestSalarEditor::changedSinceComputedIsNotPaid()
{
    // The minimum wage that the hand computation above takes.
    QVERIFY(exec(QStringLiteral("UPDATE salar_valori SET valoare=4050 WHERE cod_valoare='SALMIN'")));
    QVERIFY(exec(QStringLiteral("UPDATE salar_personal SET iban_bcr='RO49RNCB0001' WHERE id_personal=1")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
    // Two dependants with different CNPs, so both count.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_intretinute (id_personal, nume_intretinut, "
                                "cod_numeric_personal_intretinut) VALUES (1, 'Copil', '5100101000010'), "
                                "(1, 'Copil', '6100101000012')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                "avans) VALUES (31, 1, 50, 'Sofer', 4500, 500)")));
    // True when runProcessing returns false and raises no box; the recorder is its own, so any box
    // from the run makes compute fail.
    const auto compute = [] {
        QuorlixMessageRecorder boxes;
        QPrelucrariSalarii engine;
        return !engine.runProcessing(1, QStringLiteral("21.01"), QString()) && boxes.isEmpty();
    };
    QVERIFY(compute());
    const QString rest = QStringLiteral("SELECT CONCAT(rest_de_plata, '/', de_recalculat) FROM salar_salarii "
                                        "WHERE id_salar=31");
    // The 2,736 net less the 500 advance; the 0 means computed.
    QCOMPARE(value(rest).toString(), QStringLiteral("2236.00/0"));

    {
        QuorlixMessageRecorder boxes;
        QSalarTabDialog dialog(QStringLiteral("31"));
        QSalarTab *salarii = nullptr;
        // The salary page is found by its avans field, not by its index.
        for (QSettingsBaseTab *p : dialog.pages())
            if (auto *page = qobject_cast<QSalarTab *>(p); page && page->editFor(QStringLiteral("avans")))
                salarii = page;
        QVERIFY(salarii);
        salarii->editFor(QStringLiteral("avans"))->setText(QStringLiteral("1500"));
        dialog.verifyQuorlixInputLines();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // OK kept the old rest but marked the record to be computed again.
    QCOMPARE(value(rest).toString(), QStringLiteral("2236.00/1"));

    QTemporaryDir dir;
    QSalarEditor editor(QStringLiteral("Salarii"));
    QSignalSpy opened(&editor, &QSalarEditor::showDbf);
    editor.listView()->selectAll();
    // Unlike the member exportAll, the recorder here is the caller's, so its requests can be
    // counted after the command.
    const auto exportAll = [&](QuorlixUiRecorder *ui) {
        ui->answerDialog([&](QDialog *d) {
            d->findChild<QListWidget *>()->setCurrentRow(0);
            d->findChild<QLineEdit *>(QStringLiteral("savepath"))->setText(dir.path());
            d->findChild<QCheckBox *>()->setChecked(true);
            d->accept();
            return d->result();
        });
        QVERIFY(QMetaObject::invokeMethod(&editor, "exportSalar"));
    };
    {
        // Refused before anything is asked or written, naming the employee.
        QuorlixMessageRecorder boxes;
        QuorlixUiRecorder ui;
        exportAll(&ui);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("Pop Ion (CNP 1800101000018)")));
        // Refused before the export dialog: no request was made and no file was written.
        QVERIFY(ui.requests().isEmpty());
        QCOMPARE(opened.count(), 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());

        // The writer itself refuses the same records.
        boxes.clear();
        QSalarExport writer;
        // The export file whose code is 0101, found by its id in the quorlix schema.
        const int file = value(QStringLiteral("SELECT id_files FROM quorlix.salar_export_files WHERE code_files='0101'"))
                             .toInt();
        // Given record 31 alone, the writer returns no path.
        QVERIFY(writer.exportFile(QStringLiteral("(31)"), file).isEmpty());
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QStringLiteral("Pop Ion")));

        // The listings ask; No lists nothing.
        boxes.clear();
        // No to the question stops the listing, so showList never fires.
        boxes.queueAnswer(QMessageBox::No);
        QSignalSpy listed(&editor, &QSalarEditor::showList);
        QVERIFY(QMetaObject::invokeMethod(&editor, "listSalar"));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, QuorlixMessage::Question);
        QVERIFY(boxes.last().text.contains(QStringLiteral("Pop Ion")));
        QCOMPARE(listed.count(), 0);
    }

    QVERIFY(compute());
    // After computing again: 2,736 less the 1,500 advance, and the mark is cleared.
    QCOMPARE(value(rest).toString(), QStringLiteral("1236.00/0"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    exportAll(&ui);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(opened.count(), 1);
    const DbfLoadResult loaded = DbfLoader::load(opened.first().first().toString(), QuorlixDb::company());
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    // The transfer pays the new rest.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(FORMAT(suma, 2)) FROM `") + loaded.dataTable + QStringLiteral("`"))
                 .toString(),
             QStringLiteral("1,236.00"));
    // Dependants outlive init, so they are removed here.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
}

// Two employees named Pop Ion: the add form takes neither by name alone, and
// names the two by CNP; the one chosen from the list gets the record.
void TestSalarEditor::sameNameChosenByCnp()
{
    // A second employee of the same name, number 3, with its own CNP.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                                "cod_numeric_personal) VALUES (3, 'Pop', 'Ion', '1800101000026')")));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("id_personal"))->setText(QStringLiteral("Pop Ion"));
        d->findChild<QLineEdit *>(QStringLiteral("id_salar_grupa"))->setText(QStringLiteral("Muncitori"));
        d->findChild<QLineEdit *>(QStringLiteral("salar_brut"))->setText(QStringLiteral("2500"));
        // The first check refuses the name alone, since it fits two employees.
        QMetaObject::invokeMethod(d, "verifyQuorlixInputLines");
        // Refused: the user picks the second one from the list.
        const bool refused = d->result() != QDialog::Accepted;
        QuorlixUiRecorder chooser;
        // The search dialog is answered by selecting the row whose first column is 3 and
        // accepting.
        chooser.answerDialog([](QDialog *list) {
            auto *view = list->findChild<QTableView *>();
            for (int r = 0; view && r < view->model()->rowCount(); ++r)
                if (view->model()->index(r, 0).data().toInt() == 3)
                    view->selectRow(r);
            return int(QDialog::Accepted);
        });
        // Searches from the employee field, as the user would after the refusal.
        d->findChild<QPersonalLineEdit *>(QStringLiteral("id_personal"))->doSearch();
        QMetaObject::invokeMethod(d, "verifyQuorlixInputLines");
        // Returns the form's result only when the name alone was refused. A form that took the
        // name at once would add no record and fail the check below.
        return refused ? d->result() : int(QDialog::Rejected);
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "insertSalar"));
    QVERIFY(boxes.count() >= 1);
    // The first box, the refusal, names both employees by CNP and number.
    QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("CNP 1800101000018 (marca 1)")));
    QVERIFY(boxes.boxes().first().text.contains(QStringLiteral("CNP 1800101000026 (marca 3)")));
    // The record went to employee 3, marked to be computed like every record the add form inserts.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id_personal, '/', de_recalculat)) FROM salar_salarii"))
                 .toString(),
             QStringLiteral("3/1"));
}

// The same dependant entered twice is refused, so the computation counts two
// persons: gross 3,000 below the minimum wage of 4,050, two dependants give
// 30 % of it, 1,215, and a tax of 74 (three would wrongly give 1,417 and 53).
// Each dependant added marks the record not yet computed again.
void TestSalarEditor::doubledDependantCountsOnce()
{
    QVERIFY(exec(QStringLiteral("UPDATE salar_valori SET valoare=4050 WHERE cod_valoare='SALMIN'")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
    // Employee 1 has two records, told apart by data_validare: one of the payroll month and one of
    // the month before.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, salar_brut, "
                                "data_validare) VALUES (41, 1, 50, 3000, '2026-02-28'), "
                                "(42, 1, 50, 3000, '2026-01-31')")));
    // The dependants page of employee 1, built alone.
    QIntretinuteTab tab(QStringLiteral("1"), QString());
    QuorlixMessageRecorder boxes;
    // The third CNP repeats the first, and "12" has two digits.
    for (const QString &cnp : {QStringLiteral("5100101000010"), QStringLiteral("6100101000012"),
                              QStringLiteral("5100101000010"), QStringLiteral("12")}) {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *form) {
            form->findChild<QLineEdit *>(QStringLiteral("nume_intretinut"))->setText(QStringLiteral("Pop"));
            form->findChild<QLineEdit *>(QStringLiteral("prenume_intretinut"))->setText(QStringLiteral("Copil"));
            form->findChild<QLineEdit *>(QStringLiteral("cod_numeric_personal_intretinut"))->setText(cnp);
            // Accepted as given, so only the page's own checks decide.
            return int(QDialog::Accepted);
        });
        tab.intretinuteInsert();
    }
    // Two boxes: one naming the repeated dependant, one for the short CNP.
    QCOMPARE(boxes.count(), 2);
    QVERIFY(boxes.boxes().at(0).text.contains(QStringLiteral("Pop Copil")));
    QVERIFY(boxes.boxes().at(1).text.contains(QStringLiteral("13 cifre")));
    // Only the first two dependants were stored.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_intretinute WHERE id_personal=1")).toInt(), 2);
    // February's record (the payroll month) is marked, January's stays as computed.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(de_recalculat ORDER BY id_salar) FROM salar_salarii")).toString(),
             QStringLiteral("1,0"));

    QPrelucrariSalarii engine;
    // A false return is what these tests take as a run that went through.
    QVERIFY(!engine.runProcessing(1, QStringLiteral("21.01"), QString()));
    // 30 % of 4,050 is 1,215; the record is computed, so its mark is cleared.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', persoane_intretinere, deducere_personala, impozit_salar, "
                                  "de_recalculat) FROM salar_salarii WHERE id_salar=41"))
                 .toString(),
             QStringLiteral("2|1215.00|74.00|0"));
    // Dependants outlive init, so they are removed here.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
}

// A CNP two stored employees hold (left by older data): the import would
// not know whose it is, so it refuses the files before writing anything,
// naming the record and both employees.
void TestSalarEditor::importNamesSharedCnp()
{
    // A third employee holding employee 1's CNP.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                                "cod_numeric_personal) VALUES (3, 'Popa', 'Ionel', '1800101000018')")));
    QTemporaryDir dir;
    QVERIFY(writeTarvis(dir.path()));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    runImport(&editor, dir.path(), &boxes);
    // One box covers both files.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // The files named as the loader names them: their paths.
    QVERIFY2(boxes.last().text.contains(QStringLiteral("Fisierul %1, inregistrarea 1 (Pop Ion): CNP-ul "
                                                       "1800101000018 il au mai multi salariati (Pop Ion (marca 1), "
                                                       "Popa Ionel (marca 3))")
                                            .arg(dir.filePath(QStringLiteral("personal.dbf")))),
             qPrintable(boxes.last().text));
    QVERIFY(boxes.last().text.contains(QStringLiteral("Fisierul %1, inregistrarea 1: CNP-ul 1800101000018 "
                                                      "il au mai multi salariati")
                                           .arg(dir.filePath(QStringLiteral("SALARII.DBF")))));
    // No salary was written.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), 0);
    // Still the same three employees.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 3);
    // Neither name was overwritten by the file's.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(nume_personal ORDER BY id_personal) FROM salar_personal "
                                  "WHERE id_personal IN (1, 3)"))
                 .toString(),
             QStringLiteral("Pop,Popa"));
}

// One person's record twice in PERSONAL.DBF, as Tarvis may leave it: one
// employee, with one salary record, when the two agree in every field the
// import takes as it takes them.
void TestSalarEditor::importTakesOnePersonTwice_data()
{
    QTest::addColumn<QStringList>("again");
    // The repeated row is the new employee's; the next rows add blanks around fields and a small
    // sex letter, which the import treats as the same record.
    QTest::newRow("the same record") << QStringList{"Nou", "Angajat", "1900101000014", "F", "RO1"};
    QTest::newRow("blanks around the fields") << QStringList{"  Nou ", " Angajat", "1900101000014", "F", "  RO1   "};
    QTest::newRow("the sex in a small letter") << QStringList{"Nou", "Angajat", "1900101000014", "f", "RO1"};
}

void TestSalarEditor::importTakesOnePersonTwice()
{
    QFETCH(QStringList, again);
    QTemporaryDir dir;
    const QStringList nou{"Nou", "Angajat", "1900101000014", "F", "RO1"};
    // The repeat comes after another employee's row, not next to its twin.
    QVERIFY(PayrollFixture::writePersonal(dir.filePath(QStringLiteral("PERSONAL.DBF")),
                                          {nou, {"Pop", "Ion", "1800101000018", "M", ""}, again}));
    QVERIFY(PayrollFixture::writeSalarii(dir.filePath(QStringLiteral("SALARII.DBF")),
                                         {{"1900101000014", "Casier", "4100.00", "500.00", "6"}}));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    runImport(&editor, dir.path(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The sex letter is stored as its word, and one joined row means one employee with one salary.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', p.nume_personal, p.prenume_personal, p.sex, "
                                  "p.iban_bcr, s.functia, s.salar_brut) SEPARATOR ';') FROM salar_personal p "
                                  "JOIN salar_salarii s ON s.id_personal=p.id_personal "
                                  "WHERE p.cod_numeric_personal='1900101000014'"))
                 .toString(),
             QStringLiteral("Nou|Angajat|Femeie|RO1|Casier|4100.00"));
    // init's two employees plus the new one.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 3);
}

// Employees, then salaries: the files of the import with every CNP held to
// the forms' rule. Whatever a record breaks, nothing is written and the one
// box names each record with its CNP.
void TestSalarEditor::importRefusesCnpsTheFormsRefuse_data()
{
    QTest::addColumn<QList<QStringList>>("personal");
    QTest::addColumn<QList<QStringList>>("salarii");
    QTest::addColumn<int>("personalDeleted"); // a record of the file marked deleted (0: none)
    QTest::addColumn<int>("salariiDeleted");
    QTest::addColumn<QStringList>("named");   // %1: the folder
    const QStringList pop{"Pop", "Ion", "1800101000018", "M", ""};
    const QStringList popSalary{"1800101000018", "Sofer", "4000.00", "0.00", "8"};
    // Rows 2 and 3 break the CNP's own rules and rows 4 and 5 share one CNP; the one box lists all
    // three faults.
    QTest::newRow("too short, wrong check digit, one code for two records")
        << QList<QStringList>{pop,
                              {"Scurt", "Cod", "12345", "F", ""},
                              {"Gresit", "Control", "1234567890123", "M", ""},
                              {"Nou", "Angajat", "1900101000014", "F", ""},
                              {"Alt", "Angajat", "1900101000014", "M", ""}}
        << QList<QStringList>{popSalary, {"1900101000014", "Casier", "4100.00", "0.00", "8"}} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarea 2 (Scurt Cod): CNP-ul \"12345\" nu este valid: are 5 "
                       "caractere",
                       "Fisierul %1/PERSONAL.DBF, inregistrarea 3 (Gresit Control): CNP-ul \"1234567890123\" nu este "
                       "valid: cifra de control",
                       "Fisierul %1/PERSONAL.DBF, inregistrarile 4, 5: acelasi CNP 1900101000014 (Nou Angajat, Alt "
                       "Angajat)"};
    // Two records of one name are one employee, but not with a third name.
    QTest::newRow("one code, a name twice and another")
        << QList<QStringList>{pop,
                              {"Nou", "Angajat", "1900101000014", "F", ""},
                              {"Nou", "Angajat", "1900101000014", "F", ""},
                              {"Nou", "Angajata", "1900101000014", "F", ""}}
        << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 2, 3, 4: acelasi CNP 1900101000014 (Nou Angajat, "
                       "Nou Angajat, Nou Angajata)"};
    // Alike when joined, but the import would take the surname of one and the first name of the other.
    QTest::newRow("one code, the name split otherwise")
        << QList<QStringList>{{"Pop Ion", "", "1800101000018", "M", ""}, pop} << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 1, 2: acelasi CNP 1800101000018 (Pop Ion, Pop Ion); "
                       "un CNP apartine unui singur salariat. Difera impartirea numelui intre NUME si PRENUME: NUME "
                       "\"Pop Ion\", PRENUME \"\" (inregistrarea 1) / NUME \"Pop\", PRENUME \"Ion\" "
                       "(inregistrarea 2)."};
    // One employee twice whose records differ in a field the import takes:
    // the stored one would get the value that sorts last, and the bank file
    // would pay into that account. Refused whichever record comes first.
    const QStringList oldAccount{"Pop", "Ion", "1800101000018", "M", "RO49RNCB0082004526790001"};
    const QStringList newAccount{"Pop", "Ion", "1800101000018", "M", "RO66BACX0000001234567890"};
    // Two records of one person that differ only in the account.
    QTest::newRow("one employee twice, the new account last")
        << QList<QStringList>{oldAccount, newAccount} << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 1, 2: acelasi CNP 1800101000018 (Pop Ion), dar "
                       "difera contul (IBAN): \"RO49RNCB0082004526790001\" (inregistrarea 1) / "
                       "\"RO66BACX0000001234567890\" (inregistrarea 2). Importul nu alege intre ele"};
    QTest::newRow("one employee twice, the new account first")
        << QList<QStringList>{newAccount, oldAccount} << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 1, 2: acelasi CNP 1800101000018 (Pop Ion), dar "
                       "difera contul (IBAN): \"RO66BACX0000001234567890\" (inregistrarea 1) / "
                       "\"RO49RNCB0082004526790001\" (inregistrarea 2). Importul nu alege intre ele"};
    // An empty account differs from a filled one; records 1 and 3 are grouped under the value they
    // share.
    QTest::newRow("one employee twice, an account left empty once")
        << QList<QStringList>{pop, oldAccount, pop} << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 1, 2, 3: acelasi CNP 1800101000018 (Pop Ion), dar "
                       "difera contul (IBAN): \"\" (inregistrarile 1, 3) / \"RO49RNCB0082004526790001\" "
                       "(inregistrarea 2)"};
    QTest::newRow("one employee twice, the sex otherwise")
        << QList<QStringList>{pop, {"Pop", "Ion", "1800101000018", "F", ""}} << QList<QStringList>{popSalary} << 0
        << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 1, 2: acelasi CNP 1800101000018 (Pop Ion), dar "
                       "difera sexul (SEX): \"M\" (inregistrarea 1) / \"F\" (inregistrarea 2)."};
    // Names alike but for one part: the box says which part and how.
    QTest::newRow("the first name in capitals")
        << QList<QStringList>{pop, {"Pop", "ION", "1800101000018", "M", ""}} << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarile 1, 2: acelasi CNP 1800101000018 (Pop Ion, Pop ION); "
                       "un CNP apartine unui singur salariat. Difera prenumele (PRENUME): \"Ion\" (inregistrarea 1) / "
                       "\"ION\" (inregistrarea 2), doar prin literele mari si mici."};
    // The same surname except for the diacritic, and the box says only that.
    QTest::newRow("the surname without its diacritic")
        << QList<QStringList>{{"D\u00E2mbu", "Ion", "1800101000018", "M", ""}, {"Dambu", "Ion", "1800101000018", "M", ""}}
        << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Difera numele de familie (NUME): \"D\u00E2mbu\" (inregistrarea 1) / \"Dambu\" "
                       "(inregistrarea 2), doar prin diacritice."};
    // Case and diacritic differ together, plus a second field, all named in one sentence.
    QTest::newRow("the surname in capitals without its diacritic, the sex otherwise")
        << QList<QStringList>{{"D\u00E2mbu", "Ion", "1800101000018", "M", ""}, {"DAMBU", "Ion", "1800101000018", "F", ""}}
        << QList<QStringList>{popSalary} << 0 << 0
        << QStringList{"Difera numele de familie (NUME): \"D\u00E2mbu\" (inregistrarea 1) / \"DAMBU\" "
                       "(inregistrarea 2), doar prin literele mari si mici si prin diacritice; sexul (SEX): \"M\" "
                       "(inregistrarea 1) / \"F\" (inregistrarea 2)."};
    // Numbered as the loader numbers: the deleted record counts.
    QTest::newRow("a deleted record before a wrong code")
        << QList<QStringList>{pop, {"Sters", "Demult", "1", "M", ""}, {"Scurt", "Cod", "12345", "F", ""}}
        << QList<QStringList>{{"1", "Sters", "0.00", "0.00", "8"}, popSalary,
                              {"1800101000011", "Sofer", "100.00", "0.00", "8"}}
        << 2 << 1
        << QStringList{"Fisierul %1/PERSONAL.DBF, inregistrarea 3 (Scurt Cod): CNP-ul \"12345\" nu este valid",
                       "Fisierul %1/SALARII.DBF, inregistrarea 3: CNP-ul \"1800101000011\" nu este valid"};
    // Right in length, wrong in its check digit.
    QTest::newRow("a salary of a wrong code")
        << QList<QStringList>{pop} << QList<QStringList>{popSalary, {"1800101000011", "Sofer", "100.00", "0.00", "8"}}
        << 0 << 0
        << QStringList{"Fisierul %1/SALARII.DBF, inregistrarea 2: CNP-ul \"1800101000011\" nu este valid: cifra de "
                       "control"};
    // A valid CNP found neither in the employees' file nor among the stored employees.
    QTest::newRow("a salary of nobody")
        << QList<QStringList>{pop} << QList<QStringList>{popSalary, {"1900101000014", "Casier", "4100.00", "0.00", "8"}}
        << 0 << 0
        << QStringList{"Fisierul %1/SALARII.DBF, inregistrarea 2: CNP-ul 1900101000014 nu este al niciunui salariat, "
                       "nici din %1/PERSONAL.DBF, nici din lista salariatilor."};
}

void TestSalarEditor::importRefusesCnpsTheFormsRefuse()
{
    QFETCH(QList<QStringList>, personal);
    QFETCH(QList<QStringList>, salarii);
    QFETCH(int, personalDeleted);
    QFETCH(int, salariiDeleted);
    QFETCH(QStringList, named);
    QTemporaryDir dir;
    // The employees' file gets the code page mark; the salaries file is written plain.
    QVERIFY(writePersonal(dir.path(), personal));
    QVERIFY(PayrollFixture::writeSalarii(dir.filePath(QStringLiteral("SALARII.DBF")), salarii));
    // A zero means no record is marked.
    QVERIFY(!personalDeleted || markDeleted(dir.filePath(QStringLiteral("PERSONAL.DBF")), personalDeleted));
    QVERIFY(!salariiDeleted || markDeleted(dir.filePath(QStringLiteral("SALARII.DBF")), salariiDeleted));
    // A snapshot of every employee field and the salary count, compared after the refused import.
    const QString state = QStringLiteral(
        "SELECT CONCAT((SELECT GROUP_CONCAT(CONCAT_WS('|', id_personal, nume_personal, prenume_personal, "
        "cod_numeric_personal, id_sex, sex, iban_bcr) ORDER BY id_personal) FROM salar_personal), '/', "
        "(SELECT COUNT(*) FROM salar_salarii))");
    const QString before = value(state).toString();
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    runImport(&editor, dir.path(), &boxes);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    for (const QString &record : std::as_const(named))
        QVERIFY2(boxes.last().text.contains(record.arg(dir.path())), qPrintable(boxes.last().text));
    // The box ends by saying nothing changed, which the unchanged snapshot bears out.
    QVERIFY(boxes.last().text.contains(QStringLiteral("nimic nu s-a schimbat")));
    QCOMPARE(value(state).toString(), before);

    // Mended in the files, the same import goes through.
    QList<QStringList> mended;
    QSet<QString> seen;
    // Mending keeps the first row of each valid CNP, dropping invalid and repeated ones.
    for (const QStringList &row : std::as_const(personal))
        if (QuorlixCnp::isValid(row.at(2)) && !seen.contains(row.at(2))) {
            mended << row;
            seen.insert(row.at(2));
        }
    QList<QStringList> paid;
    // Only the salaries of kept CNPs stay. In the first data row, employee 1 and the new employee
    // remain, each with a salary.
    for (const QStringList &row : std::as_const(salarii))
        if (seen.contains(row.at(0)))
            paid << row;
    QVERIFY(writePersonal(dir.path(), mended));
    QVERIFY(PayrollFixture::writeSalarii(dir.filePath(QStringLiteral("SALARII.DBF")), paid));
    boxes.clear();
    runImport(&editor, dir.path(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // One salary record per kept salary row.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), paid.size());
}

// The connection cut at the commit of the employees' load: the box says it in
// the plain words of every commit cut so, not in the driver's, nothing of the
// files is taken, and the next import goes through.
void TestSalarEditor::importLoadLosesItsCommit()
{
    QTemporaryDir dir;
    QVERIFY(writeTarvis(dir.path()));
    const QString state = QStringLiteral(
        "SELECT CONCAT((SELECT GROUP_CONCAT(CONCAT_WS('|', id_personal, nume_personal, prenume_personal, "
        "cod_numeric_personal) ORDER BY id_personal) FROM salar_personal), '/', (SELECT COUNT(*) FROM salar_salarii))");
    const QString before = value(state).toString();
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    int cut = 0;
    // The guard clears the hook when the function returns, early failures included, so no later
    // test has its commits cut.
    const auto restore = qScopeGuard([] { DbfLoader::setBeforeCommitHook({}); });
    // Runs before the loader's commit, ends the session, and counts each cut.
    DbfLoader::setBeforeCommitHook([&cut] {
        if (ProcessingFixture::killSessionNow(QuorlixDb::company()))
            ++cut;
    });
    runImport(&editor, dir.path(), &boxes);
    QCOMPARE(cut, 1); // the salaries' file is not loaded after a failed first load
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Eroare"));
    // The exact text QuorlixRunReport gives for a connection lost at commit.
    QCOMPARE(boxes.boxes().first().text, QuorlixRunReport::connectionLostText(QuorlixRunReport::LostAt::Commit));
    // Neither the employees nor the salaries changed.
    QCOMPARE(value(state).toString(), before);

    // Cleared for the second run, which must go through untouched.
    DbfLoader::setBeforeCommitHook({});
    boxes.clear();
    runImport(&editor, dir.path(), &boxes);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // Both records from the files.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), 2);
}

bool TestSalarEditor::editRecord(const QString &idSalar, const std::function<void(QSalarTabDialog &)> &change)
{
    // Built on the stack, so the dialog is gone when the function returns; the result is read
    // before that.
    QSalarTabDialog dialog(idSalar);
    change(dialog);
    dialog.verifyQuorlixInputLines();
    return dialog.result() == QDialog::Accepted;
}

void TestSalarEditor::exportAll(QSalarEditor *editor, const QString &folder)
{
    // Every listed record is selected, since the export takes the selection.
    editor->listView()->selectAll();
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QListWidget *>()->setCurrentRow(0);
        d->findChild<QLineEdit *>(QStringLiteral("savepath"))->setText(folder);
        d->findChild<QCheckBox *>()->setChecked(true);
        d->accept();
        return d->result();
    });
    QVERIFY(QMetaObject::invokeMethod(editor, "exportSalar"));
}

// The payroll month is February 2026 (working date in March). A record the
// calculation takes is marked when its gross or advance changes; one of a
// computed month it no longer takes is saved only when the user keeps that
// month's figures, and then carries no mark that nothing would clear.
void TestSalarEditor::computedMonthRecord_data()
{
    QTest::addColumn<QString>("date");      // stored data_validare, empty: not computed
    QTest::addColumn<int>("marked");        // stored de_recalculat
    QTest::addColumn<QString>("column");    // field changed
    QTest::addColumn<QString>("text");      // its new text
    QTest::addColumn<QString>("newDate");   // "-": the date field left as it is
    QTest::addColumn<int>("answer");        // to the question, when asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("stored");    // avans/salar_brut/de_recalculat afterwards
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    // Payroll month: changing the advance marks the record without asking.
    QTest::newRow("payroll month, advance") << "2026-02-28" << 0 << "avans" << "1500" << "-" << yes << false
                                            << "1500.00/4500.00/1";
    QTest::newRow("not computed, gross") << "" << 0 << "salar_brut" << "4600" << "-" << yes << false
                                         << "500.00/4600.00/1";
    // An earlier computed month: changing the advance asks, and Yes saves without a mark.
    QTest::newRow("earlier month, advance, kept") << "2026-01-31" << 0 << "avans" << "1500" << "-" << yes << true
                                                  << "1500.00/4500.00/0";
    // No returns to the form: nothing is saved and the dialog stays open.
    QTest::newRow("earlier month, advance, back to the form") << "2026-01-31" << 0 << "avans" << "1500" << "-" << no
                                                              << true << "500.00/4500.00/0";
    // An earlier mark with nothing changed still asks, and Yes clears the mark.
    QTest::newRow("earlier month marked before, nothing changed, kept")
        << "2026-01-31" << 1 << "" << "" << "-" << yes << true << "500.00/4500.00/0";
    // Changing only the function touches nothing the calculation takes: no question and no mark.
    QTest::newRow("earlier month, only the function") << "2026-01-31" << 0 << "functia" << "Sef" << "-" << yes
                                                      << false << "500.00/4500.00/0";
    // Emptying the date makes the record not computed, so the gross change marks it without
    // asking.
    QTest::newRow("earlier month moved to not computed, gross")
        << "2026-01-31" << 0 << "salar_brut" << "4600" << "" << yes << false << "500.00/4600.00/1";
    // Moving the date to an earlier month asks, as for any record of that month.
    QTest::newRow("payroll month moved to an earlier one, gross")
        << "2026-02-28" << 0 << "salar_brut" << "4600" << "2025-12-31" << yes << true << "500.00/4600.00/0";
}

void TestSalarEditor::computedMonthRecord()
{
    QFETCH(QString, date);
    QFETCH(int, marked);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, newDate);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, stored);
    // An empty date is bound as NULL, so "" means not computed.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                "avans, salar_net, rest_de_plata, data_validare, de_recalculat) VALUES (51, 1, 50, "
                                "'Sofer', 4500, 500, 2736, 2236, ?, ?)"),
                 {date.isEmpty() ? QVariant() : QVariant(date), marked}));
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::StandardButton(answer));
    const bool closed = editRecord(QStringLiteral("51"), [&](QSalarTabDialog &dialog) {
        for (QSettingsBaseTab *p : dialog.pages())
            if (auto *page = qobject_cast<QSalarTab *>(p)) {
                // With an empty column the check skips editFor's field, for the row that changes
                // nothing.
                if (QQuorlixLineEdit *edit = page->editFor(column); edit && !column.isEmpty())
                    edit->setText(text);
                // "-" leaves the date field as it was loaded.
                if (QQuorlixLineEdit *edit = page->editFor(QStringLiteral("data_validare")); edit && newDate != "-")
                    edit->setText(newDate);
            }
    });
    QCOMPARE(boxes.count(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(boxes.last().kind, QuorlixMessage::Question);
        // The month in the box is the new date, or else the stored one, as MM.YYYY: "2026-01-31"
        // gives "01.2026".
        const QString month = (newDate == "-" ? date : newDate).mid(5, 2) + QLatin1Char('.')
                              + (newDate == "-" ? date : newDate).left(4);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Salariul din luna %1 este calculat").arg(month)),
                 qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(QStringLiteral("ia doar luna 02.2026")));
        QVERIFY(boxes.last().text.contains(QStringLiteral("rest de plata 2236.00")));
    }
    // Closed unless the question was answered No.
    QCOMPARE(closed, !asked || answer == QMessageBox::Yes);
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('/', avans, salar_brut, de_recalculat) FROM salar_salarii "
                                  "WHERE id_salar=51"))
                 .toString(),
             stored);
    // The computed figures stay as they were.
    QCOMPARE(value(QStringLiteral("SELECT rest_de_plata FROM salar_salarii WHERE id_salar=51")).toString(),
             QStringLiteral("2236.00"));
}

// A record of January that an earlier release marked stops the bank
// transfer; the box names the step that lets it go on, and that step works.
// February's, computed by hand: gross 5,000, CAS 1,250, CASS 500, deduction
// 10.5 % of 4,050 = 425, tax 283, net and rest 2,967.
void TestSalarEditor::earlierMonthExportGoesOn()
{
    // Each employee gets an account built from its own id.
    QVERIFY(exec(QStringLiteral("UPDATE salar_personal SET iban_bcr=CONCAT('RO49RNCB000', id_personal)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                "avans, salar_net, rest_de_plata, data_validare, de_recalculat) VALUES "
                                "(61, 1, 50, 'Sofer', 4500, 1500, 2736, 2236, '2026-01-31', 1), "
                                "(62, 2, 50, 'Contabil', 5000, 0, 3510, 3510, '2026-02-28', 1)")));
    QTemporaryDir dir;
    QSalarEditor editor(QStringLiteral("Salarii"));
    QSignalSpy opened(&editor, &QSalarEditor::showDbf);
    {
        QuorlixMessageRecorder boxes;
        // The first export is refused, with one box naming both records.
        exportAll(&editor, dir.path());
        QCOMPARE(boxes.count(), 1);
        const QString said = boxes.last().text;
        // Each record with its own way on: the calculation for February's, the
        // record's OK for January's, which the calculation no longer takes.
        QVERIFY2(said.contains(QStringLiteral("Avram Ana (CNP 2800101000011)\n\nRulati intai calculul salariilor")),
                 qPrintable(said));
        QVERIFY(said.contains(QStringLiteral("Pop Ion (CNP 1800101000018), luna 01.2026\n\nDeschideti fiecare salariu "
                                             "(Editare) si apasati OK")));
        QCOMPARE(opened.count(), 0);
    }
    {
        QuorlixMessageRecorder boxes;
        QPrelucrariSalarii engine;
        // The run computes February's record; January's, which it no longer takes, stays as it
        // was.
        QVERIFY(!engine.runProcessing(1, QStringLiteral("21.01"), QString()));
    }
    {
        QuorlixMessageRecorder boxes;
        boxes.queueAnswer(QMessageBox::Yes);
        // OK on January's record with nothing changed asks once, and Yes clears its mark.
        QVERIFY(editRecord(QStringLiteral("61"), [](QSalarTabDialog &) {}));
        QCOMPARE(boxes.count(), 1);
    }
    // Record 62 was computed, giving 2,967 and no mark. Record 61 kept its figures and its date
    // and lost its mark.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id_salar, ':', rest_de_plata, '/', de_recalculat, '/', "
                                  "data_validare) ORDER BY id_salar) FROM salar_salarii"))
                 .toString(),
             QStringLiteral("61:2236.00/0/2026-01-31,62:2967.00/0/2026-02-28"));
    QuorlixMessageRecorder boxes;
    exportAll(&editor, dir.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(opened.count(), 1);
    const DbfLoadResult loaded = DbfLoader::load(opened.first().first().toString(), QuorlixDb::company());
    QVERIFY2(loaded.ok, qPrintable(loaded.error));
    // FORMAT writes thousands commas that mix with GROUP_CONCAT's, so the order by amount keeps
    // the joined text fixed.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(FORMAT(suma, 2) ORDER BY suma) FROM `") + loaded.dataTable
                   + QStringLiteral("`"))
                 .toString(),
             QStringLiteral("2,236.00,2,967.00"));
}

// Dependant rows an older release stored twice with one CNP: the calculation
// run from the editor counts the person once and names the employee; rows
// without a CNP still count one each. Gross 3,000 below the minimum wage of
// 4,050: one person 25 % (1,012, tax 94), two 30 % (1,215, tax 74), three
// 35 % (1,417, tax 53).
void TestSalarEditor::olderDoubledDependants_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("computed"); // persons|deduction|tax
    QTest::addColumn<QString>("named");    // empty: no box
    // A child's CNP on two rows counts as one person: 25 % of 4,050 is 1,012.5, stored as 1,012.
    QTest::newRow("one child twice") << QStringList{"5100101000010", "5100101000010"} << "1|1012.00|94.00"
                                     << "Pop Ion (marca 1): Pop Copil, CNP 5100101000010, 2 randuri";
    // Rows with an empty code are not grouped, so they count two persons.
    QTest::newRow("two rows without a code") << QStringList{"", ""} << "2|1215.00|74.00" << "";
    // Two distinct codes plus one empty: three persons, and 35 % of 4,050 is 1,417.5, stored as
    // 1,417.
    QTest::newRow("a child twice, another, one without a code")
        << QStringList{"5100101000010", "6100101000012", "5100101000010", ""} << "3|1417.00|53.00"
        << "Pop Ion (marca 1): Pop Copil, CNP 5100101000010, 2 randuri";
}

void TestSalarEditor::olderDoubledDependants()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, computed);
    QFETCH(QString, named);
    QVERIFY(exec(QStringLiteral("UPDATE salar_valori SET valoare=4050 WHERE cod_valoare='SALMIN'")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
    // Each code is bound as given, so an empty one is stored as an empty string, not NULL.
    for (const QString &code : std::as_const(codes))
        QVERIFY(exec(QStringLiteral("INSERT INTO salar_intretinute (id_personal, nume_intretinut, prenume_intretinut, "
                                    "cod_numeric_personal_intretinut) VALUES (1, 'Pop', 'Copil', ?)"),
                     {code}));
    // Avram Ana's child, once, is nobody's business here.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_intretinute (id_personal, nume_intretinut, prenume_intretinut, "
                                "cod_numeric_personal_intretinut) VALUES (2, 'Avram', 'Copil', '5100101000010')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, salar_brut) VALUES "
                                "(71, 1, 50, 3000), (72, 2, 50, 3000)")));
    QSalarEditor editor(QStringLiteral("Salarii"));
    QuorlixMessageRecorder boxes;
    // Yes answers the question the processing asks first.
    boxes.queueAnswer(QMessageBox::Yes);
    QuorlixUiRecorder ui;
    // The processing choice is answered with the list's first row.
    ui.answerDialog([](QDialog *d) {
        d->findChild<QListWidget *>()->setCurrentRow(0);
        return int(QDialog::Accepted);
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "prelucrariSalar"));
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', persoane_intretinere, deducere_personala, impozit_salar) "
                                  "FROM salar_salarii WHERE id_salar=71"))
                 .toString(),
             computed);
    // The question comes first, and the box naming the dependants follows only when a CNP repeats.
    QCOMPARE(boxes.count(), named.isEmpty() ? 1 : 2); // the question, then the names
    if (!named.isEmpty()) {
        QCOMPARE(boxes.last().title, QStringLiteral("Persoane intretinute"));
        // The newline after the entry shows that it ends at the row count.
        QVERIFY2(boxes.last().text.contains(named + QLatin1Char('\n')), qPrintable(boxes.last().text));
        // Employee 2's child shares a CNP with employee 1's but is not named, since the repeat is
        // counted per employee.
        QVERIFY(!boxes.last().text.contains(QStringLiteral("Avram")));
    }
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_intretinute")));
}

QTEST_MAIN(TestSalarEditor)
#include "tst_salar_editor.moc"
