// The payroll fields (employee, sex, salary group, group type, their filter
// variants) against a company made by the shipped scripts, and the photo label.
#include "qpayrolllineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"

#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

namespace {
// Maps a kind string to a new field that the caller owns; verify() wraps it in a QScopedPointer.
// Any kind not listed, including "nvtip", falls through to QNoVerifyTipGrupaSalarLineEdit. Only
// the employee and sex fields take showMessage, so the group and type rows set it without effect
// on construction.
QQuorlixLineEdit *makeField(const QString &kind, bool showMessage, const QString &text)
{
    if (kind == QLatin1String("personal"))
        return new QPersonalLineEdit(showMessage, text);
    if (kind == QLatin1String("nvpersonal"))
        return new QNoVerifyPersonalLineEdit(showMessage, text);
    if (kind == QLatin1String("gender"))
        return new QGenderLineEdit(showMessage, text);
    if (kind == QLatin1String("grupa"))
        return new QSalarGrupaLineEdit(text);
    if (kind == QLatin1String("nvgrupa"))
        return new QNoVerifySalarGrupaLineEdit(text);
    if (kind == QLatin1String("tip"))
        return new QTipGrupaSalarLineEdit(text);
    return new QNoVerifyTipGrupaSalarLineEdit(text);
}
} // namespace

// initTestCase builds one company database for the whole run. init() runs before each test and
// resets the two globals that verify() changes per row, so no row inherits another's locale or
// broken connection.
class TestPayrollLineEdits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void verify_data();
    void verify();
    void employeeChooserWritesTheCheckedForm();
    void groupPickOpensSalaryGroups();
    void photoLabelAsksOncePerDoubleClick();

private:
    // Name of the company database made for this run; it is also what g_currentDatabase points at
    // whenever a field should query real data.
    QString m_db;
    // Id the database gave the seeded group; groupPickOpensSalaryGroups hands it back from its
    // picker so the field has to look up the group's name.
    qlonglong m_groupId = 0;
};

void TestPayrollLineEdits::initTestCase()
{
    // The test login is set before anything touches the catalogue or creates a company.
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    // An empty name means the company could not be made, which the next check turns into a
    // failure.
    m_db = QuorlixTestSchema::createCompany(QStringLiteral("wpay"));
    QVERIFY(!m_db.isEmpty());
    QSqlDatabase db = QuorlixTest::connect(m_db, m_db);
    // Points the fields at the new company; every field query in these tests goes through this
    // global.
    g_currentDatabase = m_db;
    QString error;
    // Seeds three employees, two of them with the surname Pop so a search on "Po" lists exactly
    // two, and one group whose name and type the group and type rows check.
    QVERIFY2(QuorlixTest::execAll(db,
                                  {QStringLiteral("INSERT INTO salar_personal (nume_personal, prenume_personal, id_sex) "
                                                  "VALUES ('Pop', 'Ana', 2), ('Pop', 'Ioan', 1), ('Zamfir', 'Dan', 1)"),
                                   QStringLiteral("INSERT INTO salar_grupe (code_grupa, name_salar_grupa, type_grupa) "
                                                  "VALUES ('G9', 'Paznici', 'ORAR')")},
                                  &error),
             qPrintable(error));
    // The group's id is read back because the database assigns it on insert.
    m_groupId = QuorlixTest::scalar(db, QStringLiteral("SELECT id_salar_grupa FROM salar_grupe "
                                                       "WHERE name_salar_grupa='Paznici'"))
                    .toLongLong();
}

void TestPayrollLineEdits::cleanupTestCase()
{
    // Clears the picker hook here as well, because a failing QCOMPARE returns from
    // groupPickOpensSalaryGroups before its own reset, which would leave a picker capturing that
    // test's dead locals.
    QuorlixWidgetHooks::setNomenclaturePicker({});
    QuorlixTestSchema::dropCompany(m_db);
}

void TestPayrollLineEdits::init()
{
    // verify() may switch the database and sets g_locale per row, so both are reset before every
    // test.
    g_currentDatabase = m_db;
    g_locale = QString();
}

void TestPayrollLineEdits::verify_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("showMessage");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // When true the check runs against a connection name that does not exist, so its query cannot
    // run.
    QTest::addColumn<bool>("brokenConnection");
    // Expected return of verify().
    QTest::addColumn<bool>("pass");
    // Empty: no refusal; else the refusal's text, in a box or the tool tip.
    QTest::addColumn<QString>("message");
    // Whether the refusal is expected as a message box rather than as the field's tool tip.
    QTest::addColumn<bool>("asBox");

    // Refusal texts the fields must give, compared whole against the box or tool tip.
    const QString empty = QStringLiteral("Acest camp nu poate fi gol");
    const QString noPerson = QStringLiteral("Persoana cautata nu exista");
    const QString noGroup = QStringLiteral("Aceasta grupa nu este definita");
    // Only the "surname first-name" form with one blank passes: the two-blank and surname-only
    // rows below are refused as unknown persons.
    QTest::newRow("employee known") << "personal" << true << "" << "Pop Ana" << false << true << "" << false;
    QTest::newRow("employee two blanks") << "personal" << true << "" << "Pop  Ana" << false << false << noPerson << true;
    QTest::newRow("employee surname only") << "personal" << true << "" << "Pop" << false << false << noPerson << true;
    QTest::newRow("employee empty") << "personal" << true << "" << "" << false << false << empty << true;
    // With showMessage false an ordinary refusal goes to the tool tip and no box is raised.
    QTest::newRow("employee unknown, tool tip") << "personal" << false << "" << "Ion Ion" << false << false << noPerson
                                                << false;
    // Text with quotes must come back as an ordinary unknown person, with the usual refusal text
    // rather than a query error.
    QTest::newRow("employee apostrophe") << "personal" << true << "" << "Pop' OR '1" << false << false << noPerson
                                         << true;
    // showMessage is false yet asBox is true: a query that cannot run always raises a box, and its
    // text is left empty because the driver's wording is not compared.
    QTest::newRow("employee failed query") << "personal" << false << "" << "Pop Ana" << true << false << "" << true;
    // The filter variants accept any text, a pattern or empty, without a refusal.
    QTest::newRow("employee filter: anything") << "nvpersonal" << true << "" << "Po.*" << false << true << "" << false;
    QTest::newRow("employee filter: empty") << "nvpersonal" << true << "" << "" << false << true << "" << false;
    QTest::newRow("sex known") << "gender" << true << "" << "Barbat" << false << true << "" << false;
    // The sex names follow g_locale: under "hu" the Hungarian name passes and the Romanian one is
    // refused.
    QTest::newRow("sex hu") << "gender" << true << "hu" << "Férfi" << false << true << "" << false;
    QTest::newRow("sex ro name under hu") << "gender" << true << "hu" << "Barbat" << false << false << noPerson << true;
    QTest::newRow("sex unknown") << "gender" << true << "" << "Altul" << false << false << noPerson << true;
    QTest::newRow("sex failed query") << "gender" << true << "" << "Barbat" << true << false << "" << true;
    QTest::newRow("group known") << "grupa" << true << "" << "Paznici" << false << true << "" << false;
    QTest::newRow("group unknown") << "grupa" << true << "" << "Soferi" << false << false << noGroup << true;
    QTest::newRow("group empty") << "grupa" << true << "" << "" << false << false << empty << true;
    QTest::newRow("group failed query") << "grupa" << true << "" << "Paznici" << true << false << "" << true;
    QTest::newRow("group filter: empty") << "nvgrupa" << true << "" << "" << false << true << "" << false;
    QTest::newRow("type known") << "tip" << true << "" << "ORAR" << false << true << "" << false;
    QTest::newRow("type failed query") << "tip" << true << "" << "ORAR" << true << false << "" << true;
    // "nvtip" reaches the fallback branch of makeField.
    QTest::newRow("type filter: unknown") << "nvtip" << true << "" << "XYZ" << false << true << "" << false;
}

// A check passes only a name its table holds; a check that cannot run refuses
// with the driver's text in a box, whatever the field's message setting.
void TestPayrollLineEdits::verify()
{
    QFETCH(QString, kind);
    QFETCH(bool, showMessage);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, brokenConnection);
    QFETCH(bool, pass);
    QFETCH(QString, message);
    QFETCH(bool, asBox);

    // The locale is set before the field is made and checked, and init() clears it for the next
    // test.
    g_locale = locale;
    QScopedPointer<QQuorlixLineEdit> field(makeField(kind, showMessage, text));
    // The recorder is created before verify() so it captures every box the check raises.
    QuorlixMessageRecorder boxes;
    if (brokenConnection)
        g_currentDatabase = QStringLiteral("wpay_no_such_connection");
    const bool passed = field->verify();
    g_currentDatabase = m_db;
    QCOMPARE(passed, pass);
    if (pass) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    // For a failed query only the count and the title are compared, since the text comes from the
    // driver.
    if (brokenConnection) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        return;
    }
    if (asBox) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, message);
    } else {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(field->toolTip(), message);
    }
}

// The employee list chosen from writes "surname first-name", which then passes.
void TestPayrollLineEdits::employeeChooserWritesTheCheckedForm()
{
    // "Po" serves as the search text; showMessage is false, so the later verify() raises no box.
    QPersonalLineEdit field(false, QStringLiteral("Po"));
    QuorlixUiRecorder ui;
    QStringList listed;
    // The recorder stands in for running the chooser dialog: the lambda reads column 2 of every
    // row, selects row 1, and accepts, so the field receives the second listed employee.
    ui.answerDialog([&listed](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>(QStringLiteral("list"));
        for (int r = 0; r < view->model()->rowCount(); ++r)
            listed << view->model()->index(r, 2).data().toString();
        view->setCurrentIndex(view->model()->index(1, 1));
        return int(QDialog::Accepted);
    });
    field.search();
    // Only the two Pop rows match "Po", listed Ana before Ioan, so row 1 is Pop Ioan.
    QCOMPARE(listed, (QStringList{QStringLiteral("Ana"), QStringLiteral("Ioan")}));
    QCOMPARE(field.text(), QStringLiteral("Pop Ioan"));
    // The chooser's written form must pass the check, which ties the chooser's format to the rule
    // the verify rows test.
    QVERIFY(field.verify());
}

// The group pick opens the nomenclature's salary groups (kind 7) on the
// field's text and writes the picked group's name.
void TestPayrollLineEdits::groupPickOpensSalaryGroups()
{
    int askedKind = 0;
    QString askedText;
    QString askedTitle;
    QuorlixWidgetHooks::NomenclaturePicker picker;
    // Records what the field asks for and returns a plain dialog; the recorder's answer decides
    // its result.
    picker.create = [&](int kind, const QString &text, const QString &title, QWidget *parent) -> QDialog * {
        askedKind = kind;
        askedText = text;
        askedTitle = title;
        return new QDialog(parent);
    };
    const QString id = QString::number(m_groupId);
    // The picker reports the seeded group's id, so the field has to turn it into the group's name.
    picker.id = [id](QDialog *) { return id; };
    QuorlixWidgetHooks::setNomenclaturePicker(picker);
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    // "Paz" is only the search text handed to the picker; the name written afterwards comes from
    // the id.
    QSalarGrupaLineEdit field(QStringLiteral("Paz"));
    field.search();
    QCOMPARE(askedKind, 7);
    QCOMPARE(askedText, QStringLiteral("Paz"));
    QCOMPARE(askedTitle, QStringLiteral("Grupe"));
    QCOMPARE(field.text(), QStringLiteral("Paznici"));

    // A cancelled pick changes nothing.
    ui.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    // The filter variant uses the same picker hook, which is still installed at this point.
    QNoVerifySalarGrupaLineEdit filter(QStringLiteral("x"));
    filter.search();
    QCOMPARE(filter.text(), QStringLiteral("x"));
    // Removes the hook so later tests and cleanupTestCase start without a picker.
    QuorlixWidgetHooks::setNomenclaturePicker({});
}

void TestPayrollLineEdits::photoLabelAsksOncePerDoubleClick()
{
    QPhotoLabel label;
    // Counts changePicture emissions; a double-click on the label must emit it exactly once.
    QSignalSpy spy(&label, &QPhotoLabel::changePicture);
    QTest::mouseDClick(&label, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

// Supplies main(), creating the application object the widgets need.
QTEST_MAIN(TestPayrollLineEdits)
#include "tst_payroll_lineedits.moc"
