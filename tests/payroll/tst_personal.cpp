// The personnel records: the employee record's pages (what OK writes, and
// what an unknown letter, a foreign column, a vanished record or an empty
// page write), the dependants page, and the list's add and delete.
#include "qpayrolllineedits.h"
#include "qpersonaleditor.h"
#include "qpersonaltabdialog.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "qquorlixtableview.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QBuffer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// A record page over private copies of the employee pages' catalogue tables
// (the catalogue is shared by the tests running beside this one).
class TestPage : public QPersonalBaseTab
{
public:
    // Keeps the table prefix so that buildTab can name the private catalogue tables; the employee
    // id and dialog id go to the base unchanged, and the page has no parent widget.
    TestPage(const QString &prefix, const QString &idPersonal, const QString &idDialog)
        : QPersonalBaseTab(idPersonal, idDialog, nullptr), m_prefix(prefix)
    {
        // The call is qualified and made in this constructor, after m_prefix is set, so this
        // class's buildTab runs and finds the prefix needed for the table names.
        TestPage::buildTab();
    }
    // Points the page at the private `<prefix>_dialogs` and `<prefix>_fields` definitions but at
    // the shared salar_personal data, so the tests can rewrite field definitions without touching
    // what the other tests read.
    void buildTab() override
    {
        // The definition tables come from the private copies; the data table and its key are the
        // real employee table and id_personal.
        QRecordBaseTab::CataloguePage page;
        page.dialogsTable = m_prefix + QStringLiteral("_dialogs");
        page.fieldsTable = m_prefix + QStringLiteral("_fields");
        page.dataTable = QStringLiteral("salar_personal");
        page.keyColumn = QStringLiteral("id_personal");
        // Fields are made through QPersonalTab::personalField, so the test page gets the same edit
        // kinds as the employee record dialog.
        buildCataloguePage(page, QPersonalTab::personalField);
    }
    // Saving is the base's catalogue save; the tests expect true both for a page with no fields
    // and for a dialog id with no definition.
    bool saveTab() override { return saveCataloguePage(); }

private:
    // The test company's database name followed by "_pg", set once in initTestCase.
    QString m_prefix;
};
} // namespace

// Each test starts from empty employee, salary, dependant and photo tables (init) inside a private
// company database that initTestCase creates and cleanupTestCase drops.
class TestPersonal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void recordPagesWriteBound();
    // Supplies one field definition per row; oddDefinitions runs once for each.
    void oddDefinitions_data();
    void oddDefinitions();
    void missingRecordWritesNothing();
    void firstFailingPageBecomesCurrent();
    void dependantsAddedChangedDeleted();
    void dependantCountedOnce_data();
    void dependantCountedOnce();
    void employeeCnpHeldOnce_data();
    void employeeCnpHeldOnce();
    void twoDialogsKeepBothChanges();
    void addFormLeavesKeyToServer();
    void deleteKeepsEmployeesWithSalaries();
    void payrollSettingsFamilyOnlyCloses();
    void photoPaneFollowsCurrentRow();

private:
    // Inserts one employee, always with the CNP '1800101000000', and returns the server's new
    // id_personal, or an invalid QVariant if the insert fails.
    QVariant addEmployee(const QString &surname, const QString &firstName, int idSex);
    // Returns the single value a query yields on the company connection, e.g. a COUNT(*) or one
    // column of one row.
    QVariant value(const QString &sql, const QVariantList &values = {}) const
    {
        return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
    }
    // On failure QVERIFY2 records the server's error together with the statement and returns from
    // this helper only, so the calling test goes on to its next step.
    void exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QuorlixDb::company());
        QVERIFY2(QuorlixDb::exec(q, sql, values), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
    }

    // The company database created for this test run; every connection and table copy depends on
    // it.
    QString m_db;
    // Prefix of the private page-definition tables: dialogs and fields tables named
    // `<prefix>_dialogs` and `<prefix>_fields`.
    QString m_prefix;
};

// The order matters: the login and shared catalogue come first, then the company database, then
// the connection to it, and only then the private tables, which are created in the quorlix schema
// through that connection.
void TestPersonal::initTestCase()
{
    QuorlixTest::useTestLogin();
    // The catalogue's salar_personal_dialogs and salar_personal_fields must exist before they can
    // be copied with CREATE TABLE ... LIKE below.
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_db = QuorlixTestSchema::createCompany(QStringLiteral("pers"));
    QVERIFY(!m_db.isEmpty());
    // Later calls to QuorlixDb::company() run on this company database.
    QuorlixTest::connect(m_db, m_db);
    g_currentDatabase = m_db;
    // With a database name such as "abc", the tables become quorlix.abc_pg_dialogs and
    // quorlix.abc_pg_fields.
    m_prefix = m_db + QStringLiteral("_pg");
    QString error;
    // Dialog 1 ("Test") receives field definitions in oddDefinitions; dialog 2 ("Goala") never
    // gets any, giving the page without fields in missingRecordWritesNothing.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(),
                                  {QStringLiteral("CREATE TABLE quorlix.%1_dialogs LIKE quorlix.salar_personal_dialogs")
                                       .arg(m_prefix),
                                   QStringLiteral("CREATE TABLE quorlix.%1_fields LIKE quorlix.salar_personal_fields")
                                       .arg(m_prefix),
                                   QStringLiteral("INSERT INTO quorlix.%1_dialogs (id_dialog, code_dialog, name_dialog) "
                                                  "VALUES (1, '1', 'Test'), (2, '2', 'Goala')")
                                       .arg(m_prefix)},
                                  &error),
             qPrintable(error));
}

// The private tables live in the quorlix schema, not in the company database, so they are dropped
// on their own before the company goes.
void TestPersonal::cleanupTestCase()
{
    QuorlixTest::execAll(QuorlixDb::company(),
                         {QStringLiteral("DROP TABLE IF EXISTS quorlix.%1_dialogs, quorlix.%1_fields").arg(m_prefix)});
    QuorlixTestSchema::dropCompany(m_db);
}

// Runs before each test function and data row, so every row starts without employees.
void TestPersonal::init()
{
    QuorlixTest::clearSettings();
    // The globals are reset each time because a test may change them; photoPaneFollowsCurrentRow,
    // for one, turns g_toolButtonHide on.
    g_currentDatabase = m_db;
    g_locale = QString();
    g_toolButtonHide = false;
    // Tables holding rows that name an id_personal are emptied before salar_personal itself.
    exec(QStringLiteral("DELETE FROM salar_salarii"));
    exec(QStringLiteral("DELETE FROM salar_intretinute"));
    exec(QStringLiteral("DELETE FROM salar_personal_photos"));
    exec(QStringLiteral("DELETE FROM salar_personal"));
}

// Used by every test to seed employees; the returned id is what the record dialogs and pages are
// opened on.
QVariant TestPersonal::addEmployee(const QString &surname, const QString &firstName, int idSex)
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO salar_personal (nume_personal, prenume_personal, id_sex, "
                                           "cod_numeric_personal) VALUES (?,?,?,'1800101000000')"),
                         {surname, firstName, idSex}))
        return QVariant();
    // lastInsertId is the server-assigned key; callers turn it into the string id the dialogs
    // take.
    return q.lastInsertId();
}

// OK writes every page with its values bound: a text that holds quotes is
// stored as typed, and the sex chosen by name sets id_sex.
void TestPersonal::recordPagesWriteBound()
{
    // id_sex 1 is shown by the sex field as "Barbat".
    const QString id = addEmployee(QStringLiteral("Pop"), QStringLiteral("Ion"), 1).toString();
    QPersonalTabDialog dialog(id);
    // Three pages: the two employee pages built from the catalogue plus the dependants page last.
    QCOMPARE(dialog.tabWidget()->count(), 3);
    QCOMPARE(dialog.tabWidget()->tabText(2), QStringLiteral("Persoane intretinute"));
    QVERIFY(dialog.headerLabel()->text().contains(QLatin1String("Pop Ion")));
    // No photo is stored for this employee, yet the photo label holds a 150 x 150 picture.
    QCOMPARE(dialog.photoLabel()->pixmap().size(), QSize(150, 150));

    // The first page holds surname, first name, CNP and sex, in that order, with one edit per
    // field.
    auto *page = qobject_cast<QPersonalTab *>(dialog.pages().at(0));
    QVERIFY(page);
    QCOMPARE(page->fields().size(), 4);
    QCOMPARE(page->editList().size(), 4);
    QCOMPARE(page->values().at(3), QStringLiteral("Barbat"));
    // The sex edit is read-only to the user, but setText still changes it, which is how the test
    // picks "Femeie".
    auto *sex = qobject_cast<QGenderLineEdit *>(page->editList().at(3));
    QVERIFY(sex && sex->isReadOnly());
    page->editList().at(0)->setText(QStringLiteral("O'Brien"));
    // A first name holding quotes and SQL-like text; it coming back unchanged shows the value was
    // bound, not pasted into the statement.
    page->editList().at(1)->setText(QStringLiteral("x' OR '1'='1"));
    page->editList().at(2)->setText(QStringLiteral("2960404000006"));
    sex->setText(QStringLiteral("Femeie"));
    auto *accounts = qobject_cast<QPersonalTab *>(dialog.pages().at(1));
    // The second page's first edit is iban_bcr, as the final check of that column confirms.
    accounts->editList().at(0)->setText(QStringLiteral("RO49AAAA1B31007593840000"));

    // Records every message box instead of showing it, so an unexpected refusal shows as a
    // non-empty recorder.
    QuorlixMessageRecorder boxes;
    // Runs what OK runs: each page is verified and then written, and the dialog is accepted only
    // if all of that succeeds.
    dialog.verifyQuorlixInputLines();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(value(QStringLiteral("SELECT nume_personal FROM salar_personal WHERE id_personal=?"), {id}).toString(),
             QStringLiteral("O'Brien"));
    QCOMPARE(value(QStringLiteral("SELECT prenume_personal FROM salar_personal WHERE id_personal=?"), {id})
                 .toString(),
             QStringLiteral("x' OR '1'='1"));
    QCOMPARE(value(QStringLiteral("SELECT cod_numeric_personal FROM salar_personal WHERE id_personal=?"), {id})
                 .toString(),
             QStringLiteral("2960404000006"));
    // Choosing "Femeie" by name stores id_sex 2.
    QCOMPARE(value(QStringLiteral("SELECT id_sex FROM salar_personal WHERE id_personal=?"), {id}).toInt(), 2);
    QCOMPARE(value(QStringLiteral("SELECT iban_bcr FROM salar_personal WHERE id_personal=?"), {id}).toString(),
             QStringLiteral("RO49AAAA1B31007593840000"));
    // Still one row: saving updates the existing employee and inserts nothing.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 1);
}

void TestPersonal::oddDefinitions_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("fields");       // on the test page
    QTest::addColumn<bool>("refusedBox");  // "Campuri cu nume nepermis"
    QTest::addColumn<QString>("stored");   // iban_raiff after OK

    // An unrecognised type letter still gives a plain field, and it is written like any other.
    QTest::newRow("unknown letter: plain field, written") << "iban_raiff" << "Q" << 2 << false << "RO-NOU";
    // Only the first 11 characters of the type text are stored in the definition (see the insert
    // below).
    QTest::newRow("long type text") << "iban_raiff" << "sabcdefghijklmn" << 2 << false << "RO-NOU";
    // A name that is no column of salar_personal: the field is dropped, an error box names it, and
    // iban_raiff keeps its old value.
    QTest::newRow("no column of the table") << "nu_exista" << "s" << 1 << true << "RO-VECHI";
    // A name holding a backquote and a comma is refused like an unknown column, so nume_personal
    // must stay "Ilie".
    QTest::newRow("not a plain name") << "iban_raiff`=1, nume_personal" << "s" << 1 << true << "RO-VECHI";
}

// Every definition gets exactly one field; a name_field that is no column of
// salar_personal is left out (and named), never put into a statement.
void TestPersonal::oddDefinitions()
{
    QFETCH(QString, column);
    QFETCH(QString, type);
    QFETCH(int, fields);
    QFETCH(bool, refusedBox);
    QFETCH(QString, stored);

    const QString id = addEmployee(QStringLiteral("Ilie"), QStringLiteral("Dan"), 1).toString();
    // The old iban_raiff value makes it visible whether the page wrote the column or left it
    // alone.
    exec(QStringLiteral("UPDATE salar_personal SET iban_raiff='RO-VECHI', iban_bcr='B' WHERE id_personal=?"), {id});
    // Each row starts from an empty private field table, so only the two definitions below exist.
    exec(QStringLiteral("DELETE FROM quorlix.%1_fields").arg(m_prefix));
    // Dialog 1 gets iban_bcr as a required "S" field and the row's column and type as the second
    // field.
    exec(QStringLiteral("INSERT INTO quorlix.%1_fields (id_dialog, code_field, name_field, label_field, qttype_field) "
                        "VALUES (1, '1', 'iban_bcr', 'BCR', 'S'), (1, '2', ?, 'Alt', ?)")
             .arg(m_prefix),
         {column, type.left(11)});

    QuorlixMessageRecorder boxes;
    // Building the page is when a bad column name is found and reported.
    TestPage page(m_prefix, id, QStringLiteral("1"));
    QCOMPARE(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Campuri cu nume nepermis")), refusedBox);
    QCOMPARE(page.fields().size(), fields);
    QCOMPARE(page.editList().size(), fields);
    // Only when the odd definition was kept as a second field.
    if (fields == 2) {
        QQuorlixLineEdit *plain = page.editList().at(1);
        // The exact class name shows an unknown or long type gives the base line edit, not a
        // specialised one.
        QCOMPARE(plain->metaObject()->className(), "QQuorlixLineEdit");
        QCOMPARE(plain->text(), QStringLiteral("RO-VECHI"));
        // A plain field is not among the edits the page verifies.
        QVERIFY(!page.verificationList().contains(plain));
        plain->setText(QStringLiteral("RO-NOU"));
    }
    // Clears the build-time boxes so the check after saving sees only boxes from verifying and
    // saving.
    boxes.clear();
    QVERIFY(page.verifyPage());
    QVERIFY(page.saveTab());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(value(QStringLiteral("SELECT iban_raiff FROM salar_personal WHERE id_personal=?"), {id}).toString(),
             stored);
    QCOMPARE(value(QStringLiteral("SELECT nume_personal FROM salar_personal WHERE id_personal=?"), {id}).toString(),
             QStringLiteral("Ilie"));
}

// A record deleted meanwhile: empty fields; OK writes nothing, says so and
// keeps the dialog open with what was typed. A page without fields writes
// nothing and has nothing to tell.
void TestPersonal::missingRecordWritesNothing()
{
    const QString other = addEmployee(QStringLiteral("Alt"), QStringLiteral("Om"), 2).toString();
    // An id 1000 past the only employee, e.g. 5 gives 1005, so no record can match it.
    const QString gone = QString::number(other.toLongLong() + 1000);
    QuorlixMessageRecorder boxes;
    QPersonalTabDialog dialog(gone);
    int pages = 0;
    // Only QPersonalTab pages are counted; the dependants page is not one, which is why two of the
    // three pages count.
    for (QSettingsBaseTab *p : dialog.pages())
        if (auto *page = qobject_cast<QPersonalTab *>(p)) {
            ++pages;
            QVERIFY(!page->recordFound());
            QCOMPARE(page->editList().size(), page->fields().size());
            QVERIFY(!page->fields().isEmpty());
            for (QQuorlixLineEdit *edit : page->editList()) {
                QVERIFY(edit->text().isEmpty());
                // The CNP edit stays empty because an empty CNP is accepted; every other edit gets
                // "Femeie", a value the sex field also takes.
                if (edit != page->editFor(QStringLiteral("cod_numeric_personal")))
                    edit->setText(QStringLiteral("Femeie"));
            }
        }
    // Both employee pages were found, each with its fields and all of them empty.
    QCOMPARE(pages, 2);
    dialog.verifyQuorlixInputLines();
    // Writing to a record that is gone keeps the dialog open instead of accepting.
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("stearsa")), qPrintable(boxes.last().text));
    // What was typed is still in the first edit after the refusal.
    QCOMPARE(qobject_cast<QPersonalTab *>(dialog.pages().at(0))->editList().at(0)->text(), QStringLiteral("Femeie"));
    boxes.clear();
    // Nothing was inserted in place of the missing record; the only row is still "Alt".
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT nume_personal FROM salar_personal")).toString(), QStringLiteral("Alt"));

    // A page whose definition holds no field, or whose definition is gone.
    for (const QString &dialogId : {QStringLiteral("2"), QStringLiteral("77")}) {
        TestPage empty(m_prefix, other, dialogId);
        QVERIFY(empty.fields().isEmpty());
        // Saving an empty page succeeds, and no box is shown for either.
        QVERIFY(empty.saveTab());
    }
    QVERIFY(boxes.isEmpty());
}

// An empty surname on the first page stops OK there and writes nothing.
void TestPersonal::firstFailingPageBecomesCurrent()
{
    const QString id = addEmployee(QStringLiteral("Vlad"), QStringLiteral("Ana"), 2).toString();
    QPersonalTabDialog dialog(id);
    // Starting on the dependants page shows that a failing first page becomes the current tab
    // again.
    dialog.tabWidget()->setCurrentIndex(2);
    auto *page = qobject_cast<QPersonalTab *>(dialog.pages().at(0));
    page->editList().at(0)->clear();
    auto *accounts = qobject_cast<QPersonalTab *>(dialog.pages().at(1));
    // A value that would be written to iban_bcr if OK got past the first page.
    accounts->editList().at(0)->setText(QStringLiteral("NU"));
    QuorlixMessageRecorder boxes;
    dialog.verifyQuorlixInputLines();
    QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    // The required-field check reports through the tool tip, not through a message box.
    QVERIFY(boxes.isEmpty()); // "S" refuses through the tool tip
    QCOMPARE(page->editList().at(0)->toolTip(), QStringLiteral("Acest camp nu poate fi gol."));
    // iban_bcr is still empty: one failing page stops every page from being written.
    QCOMPARE(value(QStringLiteral("SELECT iban_bcr FROM salar_personal WHERE id_personal=?"), {id}).toString(),
             QString());
}

void TestPersonal::dependantsAddedChangedDeleted()
{
    const QString id = addEmployee(QStringLiteral("Matei"), QStringLiteral("Ion"), 1).toString();
    // With no dependants yet, the edit and delete actions start disabled.
    QIntretinuteTab tab(id, QString());
    QVERIFY(!tab.editAction()->isEnabled());
    QVERIFY(!tab.deleteAction()->isEnabled());

    QuorlixUiRecorder ui;
    // Makes a dialog answer that fills the add or edit form's three fields and accepts it.
    auto fill = [](const QString &surname, const QString &cnp) {
        return [surname, cnp](QDialog *form) {
            form->findChild<QQuorlixLineEdit *>(QStringLiteral("nume_intretinut"))->setText(surname);
            form->findChild<QQuorlixLineEdit *>(QStringLiteral("prenume_intretinut"))->setText(QStringLiteral("Mic"));
            form->findChild<QQuorlixLineEdit *>(QStringLiteral("cod_numeric_personal_intretinut"))->setText(cnp);
            return int(QDialog::Accepted);
        };
    };
    // Each queued answer serves the next dialog shown, so one answer is queued before each insert
    // or edit.
    ui.answerDialog(fill(QStringLiteral("Matei"), QStringLiteral("5100101000010")));
    tab.intretinuteInsert();
    // A surname holding a quote, stored as typed.
    ui.answerDialog(fill(QStringLiteral("D'Ana"), QStringLiteral("6100101000012")));
    tab.intretinuteInsert();
    QCOMPARE(tab.model()->rowCount(), 2);
    // Editing becomes possible once there are rows.
    QVERIFY(tab.editAction()->isEnabled());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_intretinute WHERE id_personal=?"), {id}).toInt(), 2);
    // The new one is current.
    QCOMPARE(tab.model()->index(tab.view()->currentIndex().row(), 1).data().toString(), QStringLiteral("D'Ana"));

    // The edit keeps the dependant's own CNP, which must not count as a repeat of itself.
    ui.answerDialog(fill(QStringLiteral("Schimbat"), QStringLiteral("6100101000012")));
    tab.intretinuteEdit();
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_intretinute WHERE nume_intretinut='Schimbat'")).toInt(), 1);
    // The old name is gone: the edit replaced the row instead of adding one.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_intretinute WHERE nume_intretinut='D''Ana'")).toInt(), 0);

    QuorlixMessageRecorder boxes;
    // One Yes answers each delete's confirmation question.
    boxes.queueAnswer(QMessageBox::Yes);
    // Row 0 is selected before each delete because the rows shift after the first one goes.
    tab.view()->selectRow(0);
    tab.intretinuteDelete();
    boxes.queueAnswer(QMessageBox::Yes);
    tab.view()->selectRow(0);
    tab.intretinuteDelete();
    QCOMPARE(tab.model()->rowCount(), 0);
    // With the last row gone, delete is disabled again.
    QVERIFY(!tab.deleteAction()->isEnabled());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_intretinute")).toInt(), 0);
}

void TestPersonal::dependantCountedOnce_data()
{
    QTest::addColumn<QString>("cnp");
    QTest::addColumn<QString>("refusal"); // part of the box; empty: added
    // The employee already has a dependant with this CNP; the refusal names "Matei Mic".
    QTest::newRow("the same person again") << "5100101000010" << "Matei Mic";
    QTest::newRow("two characters") << "12" << "are 2 caractere";
    QTest::newRow("letters") << "abc" << "13 cifre";
    QTest::newRow("check digit wrong") << "5100101000011" << "cifra de control";
    QTest::newRow("none") << "" << "Completati CNP-ul";
    // This CNP belongs to another employee's dependant, so it is accepted here.
    QTest::newRow("another person") << "6100101000012" << "";
}

// A dependant counts once: the form refuses a code the employee's dependants
// already hold, or one that is no CNP, and stays open with what was typed.
void TestPersonal::dependantCountedOnce()
{
    QFETCH(QString, cnp);
    QFETCH(QString, refusal);
    const QString id = addEmployee(QStringLiteral("Matei"), QStringLiteral("Ion"), 1).toString();
    // Another employee's child of the same code does not count here.
    const QString other = addEmployee(QStringLiteral("Alt"), QStringLiteral("Om"), 1).toString();
    // Seeds one dependant for this employee and one, with the "another person" code, for the other
    // employee.
    exec(QStringLiteral("INSERT INTO salar_intretinute (id_personal, nume_intretinut, prenume_intretinut, "
                        "cod_numeric_personal_intretinut) VALUES (?, 'Matei', 'Mic', '5100101000010'), "
                        "(?, 'Strain', 'X', '6100101000012')"),
         {id, other});
    QIntretinuteTab tab(id, QString());
    QuorlixUiRecorder ui;
    QString shownAgain;
    // The first answer fills the add form with the row's CNP and accepts it.
    ui.answerDialog([&](QDialog *form) {
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("nume_intretinut"))->setText(QStringLiteral("Nou"));
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("prenume_intretinut"))->setText(QStringLiteral("Mic"));
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("cod_numeric_personal_intretinut"))->setText(cnp);
        return int(QDialog::Accepted);
    });
    // Shown again after a refusal: what was typed is still there; then Cancel.
    ui.answerDialog([&](QDialog *form) {
        shownAgain = form->findChild<QQuorlixLineEdit *>(QStringLiteral("cod_numeric_personal_intretinut"))->text();
        return int(QDialog::Rejected);
    });
    QuorlixMessageRecorder boxes;
    tab.intretinuteInsert();
    // 1 means only the seeded dependant, 2 means the new one was added.
    const int rows = value(QStringLiteral("SELECT COUNT(*) FROM salar_intretinute WHERE id_personal=?"), {id}).toInt();
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(rows, 2);
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
        QCOMPARE(rows, 1);
        // The form came back holding exactly the CNP that was typed.
        QCOMPARE(shownAgain, cnp);
    }
}

void TestPersonal::employeeCnpHeldOnce_data()
{
    QTest::addColumn<QString>("cnp");
    QTest::addColumn<QString>("refusal"); // part of the box; empty: stored
    // Albu's CNP; the refusal names him with his employee number.
    QTest::newRow("another employee's") << "1800101000018" << "Albu Ion (marca";
    QTest::newRow("letters") << "abc" << "13 cifre";
    QTest::newRow("check digit wrong") << "1800101000019" << "cifra de control";
    QTest::newRow("free and valid") << "1850202000007" << "";
    // An empty CNP is accepted both in the dialog and in the add form.
    QTest::newRow("not known yet") << "" << "";
}

// The employee's CNP: refused in the record dialog (kept open) and in the add
// form (shown again) when it is no CNP or another employee holds it.
void TestPersonal::employeeCnpHeldOnce()
{
    QFETCH(QString, cnp);
    QFETCH(QString, refusal);
    const QVariant albu = addEmployee(QStringLiteral("Albu"), QStringLiteral("Ion"), 1);
    // Albu gets a code of his own, since addEmployee gives every employee the same CNP.
    exec(QStringLiteral("UPDATE salar_personal SET cod_numeric_personal='1800101000018' WHERE id_personal=?"), {albu});
    const QString id = addEmployee(QStringLiteral("Pop"), QStringLiteral("Ion"), 1).toString();
    // Pop starts with no CNP, so a refusal leaves "Ion/" as the stored value.
    exec(QStringLiteral("UPDATE salar_personal SET cod_numeric_personal='' WHERE id_personal=?"), {id});
    {
        QPersonalTabDialog dialog(id);
        auto *page = qobject_cast<QPersonalTab *>(dialog.pages().at(0));
        page->editFor(QStringLiteral("cod_numeric_personal"))->setText(cnp);
        page->editFor(QStringLiteral("prenume_personal"))->setText(QStringLiteral("Vasile"));
        QuorlixMessageRecorder boxes;
        // OK on the record dialog: either both edits are written or neither is.
        dialog.verifyQuorlixInputLines();
        const QString stored =
            value(QStringLiteral("SELECT CONCAT(prenume_personal, '/', cod_numeric_personal) FROM salar_personal "
                                 "WHERE id_personal=?"),
                  {id})
                .toString();
        if (refusal.isEmpty()) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(stored, QStringLiteral("Vasile/") + cnp);
        } else {
            QVERIFY(dialog.result() != int(QDialog::Accepted));
            QCOMPARE(boxes.count(), 1);
            QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
            // A refusal writes neither the first name nor the CNP.
            QCOMPARE(stored, QStringLiteral("Ion/"));
        }
    }
    // After an accepted row Pop holds the tested CNP, which would make the add form below refuse
    // it as another employee's.
    exec(QStringLiteral("DELETE FROM salar_personal WHERE id_personal=?"), {id});

    QPersonalEditor editor(QStringLiteral("Personal"));
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *form) {
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("nume_personal"))->setText(QStringLiteral("Nou"));
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("prenume_personal"))->setText(QStringLiteral("Om"));
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("cod_numeric_personal"))->setText(cnp);
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("sex"))->setText(QStringLiteral("Barbat"));
        return int(QDialog::Accepted);
    });
    QuorlixMessageRecorder boxes;
    // The third command action is the add form.
    editor.commandActions().at(2)->trigger();
    // 0 when the add form refused the CNP, 1 when it inserted the employee.
    const int added = value(QStringLiteral("SELECT COUNT(*) FROM salar_personal WHERE nume_personal='Nou'")).toInt();
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(added, 1);
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
        QCOMPARE(added, 0);
    }
}

// Two record dialogs on one employee, each changing another field: the
// second OK keeps the first one's change.
void TestPersonal::twoDialogsKeepBothChanges()
{
    const QString id = addEmployee(QStringLiteral("Pop"), QStringLiteral("Ion"), 1).toString();
    // Both dialogs load the record before either one is saved.
    QPersonalTabDialog first(id);
    QPersonalTabDialog second(id);
    // The second dialog changes iban_bcr on the accounts page and is saved first.
    qobject_cast<QPersonalTab *>(second.pages().at(1))
        ->editFor(QStringLiteral("iban_bcr"))
        ->setText(QStringLiteral("RO49AAAA1B31007593840000"));
    QuorlixMessageRecorder boxes;
    second.verifyQuorlixInputLines();
    QCOMPARE(second.result(), int(QDialog::Accepted));
    // The first dialog, still holding the empty iban_bcr it loaded, changes only the surname.
    qobject_cast<QPersonalTab *>(first.pages().at(0))
        ->editFor(QStringLiteral("nume_personal"))
        ->setText(QStringLiteral("Popescu"));
    first.verifyQuorlixInputLines();
    QCOMPARE(first.result(), int(QDialog::Accepted));
    QVERIFY(boxes.isEmpty());
    // Both changes survive: the first dialog's OK did not write back the iban_bcr it had loaded.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(nume_personal, '/', iban_bcr) FROM salar_personal WHERE id_personal=?"),
                   {id})
                 .toString(),
             QStringLiteral("Popescu/RO49AAAA1B31007593840000"));

    // Deleted while a third dialog was open: its OK says so and stays open.
    QPersonalTabDialog third(id);
    // The record disappears while the third dialog is open.
    exec(QStringLiteral("DELETE FROM salar_personal WHERE id_personal=?"), {id});
    qobject_cast<QPersonalTab *>(third.pages().at(0))
        ->editFor(QStringLiteral("nume_personal"))
        ->setText(QStringLiteral("Ionescu"));
    third.verifyQuorlixInputLines();
    QVERIFY(third.result() != int(QDialog::Accepted));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.contains(QStringLiteral("stearsa")));
    // The third OK did not insert the record again.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 0);
}

// The add form inserts the typed values and lets the server number the
// employee; id_sex follows the sex chosen by name.
void TestPersonal::addFormLeavesKeyToServer()
{
    // An existing employee, so the count below goes from 1 to 2.
    addEmployee(QStringLiteral("Albu"), QStringLiteral("Ion"), 1);
    QPersonalEditor editor(QStringLiteral("Personal"));
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *form) {
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("nume_personal"))->setText(QStringLiteral("Zaharia"));
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("prenume_personal"))->setText(QStringLiteral("Maria"));
        // No CNP is typed; the add form takes the new employee without one.
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("sex"))->setText(QStringLiteral("Femeie"));
        return int(QDialog::Accepted);
    });
    QuorlixMessageRecorder boxes;
    editor.commandActions().at(2)->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal")).toInt(), 2);
    QCOMPARE(value(QStringLiteral("SELECT id_sex FROM salar_personal WHERE nume_personal='Zaharia'")).toInt(), 2);
    // The key was filled in by the server.
    QVERIFY(value(QStringLiteral("SELECT id_personal FROM salar_personal WHERE nume_personal='Zaharia'")).toInt() > 0);
    // The new employee is the current row.
    QCOMPARE(editor.model()->index(editor.view()->currentIndex().row(), 1).data().toString(),
             QStringLiteral("Zaharia"));
}

// A delete takes the selection's rows; an employee with salary records stays
// and a box names them, the others go.
void TestPersonal::deleteKeepsEmployeesWithSalaries()
{
    const QVariant a = addEmployee(QStringLiteral("Avram"), QStringLiteral("Ion"), 1);
    const QVariant b = addEmployee(QStringLiteral("Barbu"), QStringLiteral("Ana"), 2);
    addEmployee(QStringLiteral("Cozma"), QStringLiteral("Dan"), 1);
    // A salary row makes Avram an employee that the delete must keep.
    exec(QStringLiteral("INSERT INTO salar_salarii (id_personal, functia) VALUES (?, 'Contabil')"), {a});
    // A photo for Barbu, whom the delete removes.
    exec(QStringLiteral("INSERT INTO salar_personal_photos (id_personal, image) VALUES (?, 'x')"), {b});

    QPersonalEditor editor(QStringLiteral("Personal"));
    QCOMPARE(editor.model()->rowCount(), 3);
    QItemSelectionModel *selection = editor.view()->selectionModel();
    selection->clearSelection();
    // Selects rows 0 and 1, which the checks below show to be Avram and Barbu; Cozma is left out.
    for (int row : {0, 1})
        selection->select(editor.model()->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QuorlixMessageRecorder boxes;
    // One Yes for the confirmation; the error box that follows needs no answer.
    boxes.queueAnswer(QMessageBox::Yes);
    // The fourth command action deletes the selected rows.
    editor.commandActions().at(3)->trigger();
    // The question first, then an error box naming only the employees kept.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).kind, QuorlixMessage::Question);
    QCOMPARE(boxes.boxes().at(1).title, QStringLiteral("Eroare"));
    QVERIFY(boxes.boxes().at(1).text.contains(QLatin1String("Avram Ion")));
    QVERIFY(!boxes.boxes().at(1).text.contains(QLatin1String("Barbu")));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal WHERE id_personal=?"), {a}).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal WHERE id_personal=?"), {b}).toInt(), 0);
    // The list is reloaded and shows the two employees left.
    QCOMPARE(editor.model()->rowCount(), 2);
    // The deleted employee's photo is not deleted with the employee.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal_photos")).toInt(), 1);
}

namespace {
// A payroll settings page that stores nothing through the dialog and holds a
// field that would refuse.
class ValoriPage : public QSalarValoriBaseTab
{
public:
    ValoriPage() : QSalarValoriBaseTab(nullptr)
    {
        // An empty field that refuses to stay empty, so verification would fail if the dialog ran
        // it.
        auto *field = new QNoEmptyLineEdit(true, QString(), this);
        addLineEdit(field);
    }
    bool saveTab() override
    {
        // Counts calls, so the test can see that Close never saves.
        ++saves;
        return true;
    }
    int saves = 0;
};
} // namespace

// The payroll settings family: one "Close" button that accepts, without
// verifying or saving; the record bases name their family in the box of
// setLineEditsText().
void TestPersonal::payrollSettingsFamilyOnlyCloses()
{
    ValoriPage *page = nullptr;
    QSettingsTabDialog::Spec spec;
    spec.title = QStringLiteral("Configurare");
    spec.sizeKey = QStringLiteral("salarvalori/Size");
    spec.pageKey = QStringLiteral("salarvalori/currenttab");
    spec.beside = QSettingsTabDialog::Spec::Beside::Nothing;
    spec.closeOnly = true;
    // The page factory also stores the page in `page`, so the test can read its save count after
    // the dialog builds it.
    spec.fixedPages = {{"Procente", QString(), [&page] { return page = new ValoriPage; }}};
    QSettingsTabDialog dialog(spec);
    // A close-only dialog has a single "Close" button and no Cancel.
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("Close"));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("cancelButton")));
    QVERIFY(!dialog.photoLabel());
    QuorlixMessageRecorder boxes;
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(boxes.isEmpty());
    // Close accepted without saving and without the empty field's refusal.
    QCOMPARE(page->saves, 0);

    // A salary base page opened on record 7 with dialog 1.
    QSalarBaseTab salar(QStringLiteral("7"), QStringLiteral("1"));
    // The base version of setLineEditsText only shows a box naming its family and the method.
    salar.setLineEditsText();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("SalarBaseTab"));
    QCOMPARE(boxes.last().text, QStringLiteral("setLineEditsText()"));
    // The record id passed in is kept as the page's record id.
    QCOMPARE(salar.recordId(), QStringLiteral("7"));
}

// The pane shows the current employee's photo or the sex's default; with the
// tool buttons hidden there is no pane and moving through the list is quiet.
void TestPersonal::photoPaneFollowsCurrentRow()
{
    // Ana, id_sex 2 and without a photo, is the first row, so the pane starts on the woman
    // picture.
    addEmployee(QStringLiteral("Ana"), QStringLiteral("Maria"), 2);
    const QVariant b = addEmployee(QStringLiteral("Bucur"), QStringLiteral("Ion"), 1);
    // A 30 x 60 PNG stored for Bucur; its size shows the photo was read back, not the default.
    QImage photo(30, 60, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    exec(QStringLiteral("INSERT INTO salar_personal_photos (id_personal, image) VALUES (?, ?)"), {b, png});

    {
        QPersonalEditor editor(QStringLiteral("Personal"));
        QVERIFY(editor.photoLabel());
        // Comparing images checks the pixels, not just the size.
        QCOMPARE(editor.photoLabel()->pixmap().toImage(), QPixmap(QStringLiteral(":images/woman.png")).toImage());
        editor.view()->selectRow(1);
        QCOMPARE(editor.currentEmployeeId(), b.toString());
        // The stored photo is shown at its own size.
        QCOMPARE(editor.photoLabel()->pixmap().size(), QSize(30, 60));

        // Removing the photo brings the default picture back.
        QuorlixMessageRecorder boxes;
        // Yes answers the question asked before the photo is removed.
        boxes.queueAnswer(QMessageBox::Yes);
        // The fifth command action removes the current employee's photo.
        editor.commandActions().at(4)->trigger();
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal_photos")).toInt(), 0);
        // Bucur has id_sex 1, so the default picture is the man one.
        QCOMPARE(editor.photoLabel()->pixmap().toImage(), QPixmap(QStringLiteral(":images/man.png")).toImage());
    }
    // With the tool buttons hidden the editor makes no photo pane.
    g_toolButtonHide = true;
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QPersonalEditor hidden(QStringLiteral("Personal"));
    QVERIFY(!hidden.photoLabel());
    hidden.view()->selectRow(1);
    // With no pane, changing the picture shows no box and opens no dialog.
    hidden.changePicture();
    QVERIFY(boxes.isEmpty());
    QVERIFY(ui.requests().isEmpty());
    // Restored at once; init() also resets it before the next test.
    g_toolButtonHide = false;
}

// Generates main(), which creates the application object and runs every slot of TestPersonal in
// order.
QTEST_MAIN(TestPersonal)
#include "tst_personal.moc"
