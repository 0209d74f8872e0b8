/*
 * Tests the details editors, which are forms built from a catalogue of dialog rows and field rows
 * and shown as labelled line edits. Their values are read from and saved to either the user's row
 * of gest_detalii or the single row of quorlix_detalii. initTestCase creates those value tables
 * for a fixture company. Each test then writes its form into the catalogue through defineForm,
 * builds a QGestDetailsEditor or QDetailsEditor, and calls fieldsDialog with the form's code. From
 * there a test calls saveFields, clicks okButton, or goes through QCatalogueDetailsDialog::ask
 * with queued QuorlixUiRecorder answers. g_locale chooses the caption columns, so any test that
 * changes it sets it back to "ro".
 */
#include "processing_fixture.h"
#include "qdetailseditor.h"
#include "qgestprelucrari.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

// QtTest runs these private slots in the order they are declared, and each *_data slot feeds its
// rows to the test of the same name.
class TestDetailsEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void caption_data();
    void caption();
    void gestFormSavesTheUsersRow();
    void detailsFormSavesTheCompanyRow();
    void noValuesRowIsTold();
    void okVerifiesByLetter_data();
    void okVerifiesByLetter();
    void scriptDialogLineOpensTheForm();
    void stockLettersBuildTheStockFields_data();
    void stockLettersBuildTheStockFields();
    void onlyChangedFieldsHeldToColumns_data();
    void onlyChangedFieldsHeldToColumns();

private:
    // One form: dialog row `code` in the catalogue pair `prefix`, fields as
    // (column, label, letter) triples.
    bool defineForm(const QString &prefix, const QString &code, const QString &title,
                    const QList<QStringList> &fields);
    // Filled by ProcessingFixture::setUp in initTestCase and handed back to tearDown in
    // cleanupTestCase; its user field names the row the stock form edits.
    ProcessingFixture::Company m_company;
};

// Deletes the field rows and the dialog row of any earlier form with the same code first. That
// lets data-driven tests redefine a code such as TDE_OK on every row. The three caption columns
// get different texts ("plain …", "ro …", bare title), so a test can tell from the window title
// which column the editor read for the current g_locale. Returns false at the first statement that
// fails.
bool TestDetailsEditor::defineForm(const QString &prefix, const QString &code, const QString &title,
                                   const QList<QStringList> &fields)
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    QSqlQuery q(admin);
    const QString dialogs = QStringLiteral("quorlix.") + prefix + QStringLiteral("_detalii_dialogs");
    const QString fieldTable = QStringLiteral("quorlix.") + prefix + QStringLiteral("_detalii_fields");
    if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM ") + fieldTable + QStringLiteral(" WHERE id_dialog IN (SELECT id_dialog FROM ")
                                + dialogs + QStringLiteral(" WHERE code_dialog=?)"), {code})
        || !QuorlixDb::exec(q, QStringLiteral("DELETE FROM ") + dialogs + QStringLiteral(" WHERE code_dialog=?"), {code})
        || !QuorlixDb::exec(q, QStringLiteral("INSERT INTO ") + dialogs
                                   + QStringLiteral(" (code_dialog, name_dialog, name_dialog_ro, name_dialog_hu) VALUES (?, ?, ?, ?)"),
                            {code, QStringLiteral("plain ") + title, QStringLiteral("ro ") + title, title}))
        return false;
    // q last ran the dialog INSERT, so this is the new dialog's id, which every field row below
    // points to.
    const QVariant id = q.lastInsertId();
    int order = 0;
    // Each triple becomes one field: f.at(0) is the value column, f.at(1) the Hungarian caption
    // and f.at(2) the letter, while label_field is always "plain".
    for (const QStringList &f : fields)
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO ") + fieldTable
                                    + QStringLiteral(" (id_dialog, code_field, name_field, label_field, label_field_hu, "
                                                     "qttype_field) VALUES (?, ?, ?, ?, ?, ?)"),
                             {id, QStringLiteral("%1").arg(++order, 2, 10, QLatin1Char('0')), f.at(0),
                              QStringLiteral("plain"), f.at(1), f.at(2)}))
            return false;
    return true;
}

void TestDetailsEditor::initTestCase()
{
    // Set before settings are cleared and the fixture is built, so everything started afterwards
    // sees the engines fixture directory.
    qputenv("QUORLIX_DATA_DIR", QuorlixTest::fixture(QStringLiteral("engines")).toLocal8Bit());
    QuorlixTest::clearSettings();
    QString error;
    QVERIFY2(ProcessingFixture::setUp(&m_company, QStringLiteral("details"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
    QString accounts;
    // Adds nine triples of account columns, name_account_value_n, name_account_account_n and
    // name_account_name_n for n = 1…9, matching the digit letters 1 to 9 used by the stock-letter
    // test.
    for (int n = 1; n <= 9; ++n)
        accounts += QStringLiteral(", name_account_value_%1 VARCHAR(20) NULL, name_account_account_%1 VARCHAR(20) NULL, "
                                   "name_account_name_%1 VARCHAR(255) NULL").arg(n);
    // The fixture user's row has account 1 set to '401', '401.01', 'Furnizor vechi' and the date
    // 2026-01-01. The 'altul' row belongs to another user and must stay untouched by every save.
    // The single '?' is replaced by the quoted user name because these statements run without
    // bound values. quorlix_detalii gets exactly one row, and t is the target of the script test.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {
        QStringLiteral("CREATE TABLE gest_detalii (username VARCHAR(80) NOT NULL PRIMARY KEY, data_inceput DATE NULL, "
                       "doc_numar VARCHAR(50) NULL, cantitate DECIMAL(12,3) NULL") + accounts + QStringLiteral(") ENGINE=InnoDB"),
        QStringLiteral("INSERT INTO gest_detalii (username, data_inceput, name_account_value_1, name_account_account_1, "
                       "name_account_name_1) VALUES (?, '2026-01-01', '401', '401.01', 'Furnizor vechi'), "
                       "('altul', '2025-05-05', '4', '4111', 'Client')").replace(QStringLiteral("?"),
                                                                                  QLatin1Char('\'') + m_company.user + QLatin1Char('\'')),
        QStringLiteral("CREATE TABLE quorlix_detalii (formula_file_name VARCHAR(255) NOT NULL DEFAULT '', "
                       "nume_firma VARCHAR(255) NOT NULL DEFAULT '', fisa_cont_dela DATE NULL, "
                       "nume_administrator VARCHAR(100) NOT NULL DEFAULT '', cota DECIMAL(12,3) NULL) "
                       "ENGINE=InnoDB"),
        QStringLiteral("INSERT INTO quorlix_detalii VALUES ('engines.txt', 'Firma', '2026-02-01', 'n', 2.000)"),
        QStringLiteral("CREATE TABLE t (id INT NOT NULL PRIMARY KEY, s VARCHAR(80) NOT NULL DEFAULT '') ENGINE=InnoDB")},
        &error), qPrintable(error));
}

void TestDetailsEditor::cleanupTestCase()
{
    // The forms of this test leave the shared catalogue.
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    // The SQL pattern 'TDE\_%' (the backslash is doubled in C++) escapes the underscore, so only
    // codes that really start with "TDE_" are removed from both catalogue pairs.
    for (const QString &prefix : {QStringLiteral("quorlix.gest"), QStringLiteral("quorlix.quorlix")})
        QuorlixTest::execAll(admin, {
            QStringLiteral("DELETE FROM ") + prefix + QStringLiteral("_detalii_fields WHERE id_dialog IN (SELECT id_dialog FROM ") + prefix
                + QStringLiteral("_detalii_dialogs WHERE code_dialog LIKE 'TDE\\_%')"),
            QStringLiteral("DELETE FROM ") + prefix + QStringLiteral("_detalii_dialogs WHERE code_dialog LIKE 'TDE\\_%'")});
    // Runs after the catalogue cleanup because that cleanup uses its own admin connection, not the
    // company's.
    ProcessingFixture::tearDown(m_company);
}

// Rows pin down splitCaption: the first '~' splits the text into before and after, every '~' is
// dropped, and a blank at index 11 or later of the text without tildes becomes a line break. E.g.
// "Abcdefghijk l" has its blank at index 11 and wraps; "Abcdefghij k" has it at 10 and does not.
void TestDetailsEditor::caption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Without the tilde the text is "Data inceput perioada". Its blank at index 4 stays, and the
    // one at index 12 falls in the after part and turns into "\n".
    QTest::newRow("accelerator and wrap") << "Data ~inceput perioada" << "Data " << "inceput\nperioada";
    QTest::newRow("wraps only from index 11") << "Cont furnizori marfa" << "Cont furnizori\nmarfa" << "";
    QTest::newRow("eleven characters") << "Abcde fghij" << "Abcde fghij" << "";
    QTest::newRow("blank at index 10 stays") << "Abcdefghij k" << "Abcdefghij k" << "";
    QTest::newRow("blank at index 11 wraps") << "Abcdefghijk l" << "Abcdefghijk\nl" << "";
    QTest::newRow("accelerator first") << "~Cont" << "" << "Cont";
    QTest::newRow("every ~ dropped") << "A~b~c" << "A" << "bc";
    // An empty text gives two empty parts, so the label is the single character "&".
    QTest::newRow("empty") << "" << "" << "";
}

void TestDetailsEditor::caption()
{
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QuorlixDetails::Caption c = QuorlixDetails::splitCaption(text);
    QCOMPARE(c.before, before);
    QCOMPARE(c.after, after);
    // label() always puts '&' between the parts, even when there was no '~'. That is why the
    // company form's "plain" caption shows as "plain&".
    QCOMPARE(c.label(), before + QLatin1Char('&') + after);
}

// An account field of letter 1 and a date field: the form shows the Hungarian
// captions and the user's values; saving writes the three account columns and
// the date into the user's row only, values kept exactly (an apostrophe too).
void TestDetailsEditor::gestFormSavesTheUsersRow()
{
    // With "hu" the editor reads the _hu caption columns, which defineForm filled with the bare
    // title and captions.
    g_locale = QStringLiteral("hu");
    QVERIFY(defineForm(QStringLiteral("gest"), QStringLiteral("TDE_GEST"), QStringLiteral("Perioada"),
                       {{QStringLiteral("name_account_name_1"), QStringLiteral("Cont ~furnizor marfa"), QStringLiteral("1")},
                        {QStringLiteral("data_inceput"), QStringLiteral("Data ~inceput perioada"), QStringLiteral("D")}}));
    // Collects every message box raised while it lives; this test expects none.
    QuorlixMessageRecorder boxes;
    auto d = std::make_unique<QGestDetailsEditor>(QString(), nullptr);
    // Builds the labels, line edits and letters from the catalogue rows of this code and fills the
    // edits from the user's row.
    d->fieldsDialog(QStringLiteral("TDE_GEST"));
    QCOMPARE(d->windowTitle(), QStringLiteral("Perioada"));
    QStringList labels;
    for (QLabel *l : d->findChildren<QLabel *>())
        labels << l->text();
    // Labels come out in field-code order, with '~' turned into '&' and the blank at index 13 of
    // "Cont furnizor marfa" wrapped.
    QCOMPARE(labels, (QStringList{QStringLiteral("Cont &furnizor\nmarfa"), QStringLiteral("Data &inceput\nperioada")}));
    QCOMPARE(d->letters(), (QStringList{QStringLiteral("1"), QStringLiteral("D")}));
    QCOMPARE(d->lineEdits().size(), 2);
    // The account field of letter 1 shows name_account_name_1 of the user's row, not the value or
    // account column.
    QCOMPARE(d->lineEdits().at(0)->text(), QStringLiteral("Furnizor vechi"));
    // The DATE column is shown as an ISO yyyy-MM-dd text.
    QCOMPARE(d->lineEdits().at(1)->text(), QStringLiteral("2026-01-01"));

    // The apostrophe checks that the saved text reaches the column unchanged.
    d->lineEdits().at(0)->setText(QStringLiteral("Furnizor O'Brien"));
    d->lineEdits().at(1)->setText(QStringLiteral("2026-03-31"));
    QVERIFY(d->saveFields());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(QLatin1Char(','))));

    QSqlQuery q(QuorlixDb::company());
    // ORDER BY username='altul' sorts false (0) before true (1), so the fixture user's row comes
    // first.
    QVERIFY(q.exec(QStringLiteral("SELECT username, name_account_account_1, name_account_name_1, name_account_value_1, "
                                  "data_inceput FROM gest_detalii ORDER BY username='altul'")));
    QStringList got;
    while (q.next())
        got << QStringList{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toDate().toString(Qt::ISODate)}.join(QLatin1Char('|'));
    // The user's account and value columns keep 401.01 and 401, and the other user's row keeps all
    // its old values.
    QCOMPARE(got, (QStringList{QStringLiteral("401.01|Furnizor O'Brien|401|2026-03-31"),
                               QStringLiteral("4111|Client|4|2025-05-05")}));
    // Sets back the locale the other tests expect; it is reached only if every check above passed.
    g_locale = QStringLiteral("ro");
}

// The company form reads and writes the single quorlix_detalii row.
void TestDetailsEditor::detailsFormSavesTheCompanyRow()
{
    // An empty locale makes the editor read the unsuffixed columns, name_dialog "plain Firma" and
    // label_field "plain".
    g_locale.clear(); // the unsuffixed caption columns
    QVERIFY(defineForm(QStringLiteral("quorlix"), QStringLiteral("TDE_FIRMA"), QStringLiteral("Firma"),
                       {{QStringLiteral("nume_firma"), QStringLiteral(""), QStringLiteral("S")},
                        {QStringLiteral("fisa_cont_dela"), QStringLiteral(""), QStringLiteral("D")},
                        {QStringLiteral("nume_administrator"), QStringLiteral(""), QStringLiteral("x")}}));
    QuorlixMessageRecorder boxes;
    auto d = std::make_unique<QDetailsEditor>(QString(), nullptr);
    d->fieldsDialog(QStringLiteral("TDE_FIRMA"));
    // Captions are read inside fieldsDialog, so the locale can be set back right after it.
    g_locale = QStringLiteral("ro");
    QCOMPARE(d->windowTitle(), QStringLiteral("plain Firma"));
    QCOMPARE(d->findChildren<QLabel *>().value(0)->text(), QStringLiteral("plain&"));
    QCOMPARE(d->lineEdits().at(0)->text(), QStringLiteral("Firma"));
    QCOMPARE(d->lineEdits().at(1)->text(), QStringLiteral("2026-02-01"));
    d->lineEdits().at(0)->setText(QStringLiteral("Firma \"Nouă\" O'Neil"));
    d->lineEdits().at(1)->setText(QStringLiteral("2026-03-01"));
    // The cleared field must be stored as an empty string in the NOT NULL nume_administrator
    // column.
    d->lineEdits().at(2)->clear();
    QVERIFY(d->saveFields());
    QVERIFY(boxes.isEmpty());
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("SELECT nume_firma, fisa_cont_dela, nume_administrator, count(*) FROM quorlix_detalii")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Firma \"Nouă\" O'Neil"));
    QCOMPARE(q.value(1).toDate(), QDate(2026, 3, 1));
    QCOMPARE(q.value(2).toString(), QString());
    // A count of 1 shows the save updated the single company row instead of adding one.
    QCOMPARE(q.value(3).toInt(), 1);
}

// A user without a row of values: OK says nothing was saved and the form
// comes back with what was typed.
void TestDetailsEditor::noValuesRowIsTold()
{
    QVERIFY(defineForm(QStringLiteral("gest"), QStringLiteral("TDE_GEST"), QStringLiteral("Perioada"),
                       {{QStringLiteral("data_inceput"), QStringLiteral("Data ~inceput"), QStringLiteral("D")}}));
    // Switches to a user with no gest_detalii row and restores the real name right after ask
    // returns.
    const QString user = g_userName;
    g_userName = QStringLiteral("fara_rand");
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString shownAgain;
    // Answers are used in the order they are queued. The first answer types a date and presses OK.
    // The second answer is for the form shown again after the message; it records what the edit
    // still holds and rejects.
    ui.answerDialog([](QDialog *d) {
        static_cast<QGestDetailsEditor *>(d)->lineEdits().at(0)->setText(QStringLiteral("2026-03-31"));
        return int(QDialog::Accepted);
    });
    ui.answerDialog([&shownAgain](QDialog *d) {
        shownAgain = static_cast<QGestDetailsEditor *>(d)->lineEdits().at(0)->text();
        return int(QDialog::Rejected);
    });
    // ask returns false here because the only OK led to the message and the form shown again was
    // rejected.
    const bool saved = QCatalogueDetailsDialog::ask(new QGestDetailsEditor(QString(), nullptr), QStringLiteral("TDE_GEST"));
    g_userName = user;
    QVERIFY(!saved);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("nu are niciun rand pentru utilizatorul fara_rand")),
             qPrintable(boxes.last().text));
    QCOMPARE(shownAgain, QStringLiteral("2026-03-31"));
    // No row is created for the user who had none.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM gest_detalii WHERE username='fara_rand'"))
                 .toInt(),
             0);
}

// The single field is doc_numar VARCHAR(50) on the stock form and nume_administrator VARCHAR(100)
// on the company form, which sets the length limits of the last three rows. Upper-case S must not
// be empty, D must be a valid date and w must not be zero. Lower-case letters and an unknown
// letter accept empty text.
void TestDetailsEditor::okVerifiesByLetter_data()
{
    QTest::addColumn<bool>("gest");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("boxes");
    QTest::newRow("company S empty: box") << false << "S" << "" << false << 1;
    // The stock form reports an empty S field with a tool tip on the edit and raises no box,
    // unlike the company form.
    QTest::newRow("stock S empty: tool tip") << true << "S" << "" << false << 0;
    QTest::newRow("stock S filled") << true << "S" << "x" << true << 0;
    QTest::newRow("company x empty") << false << "x" << "" << true << 0;
    QTest::newRow("stock i empty") << true << "i" << "" << true << 0;
    QTest::newRow("stock s empty") << true << "s" << "" << true << 0;
    QTest::newRow("company D invalid") << false << "D" << "31.02.2026" << false << 1;
    QTest::newRow("stock w zero") << true << "w" << "0" << false << 1;
    QTest::newRow("stock unknown letter") << true << "Z" << "" << true << 0;
    // A text longer than its column is refused at OK, never cut on the way in.
    QTest::newRow("company x longer than its column") << false << "x" << QString(101, QLatin1Char('a')) << false << 1;
    // Exactly 100 characters fit the VARCHAR(100) column and pass; 101 raise one box.
    QTest::newRow("company x as long as its column") << false << "x" << QString(100, QLatin1Char('a')) << true << 0;
    QTest::newRow("stock s longer than its column") << true << "s" << QString(51, QLatin1Char('7')) << false << 1;
}

// OK verifies the verified letters in order and accepts only when all pass.
void TestDetailsEditor::okVerifiesByLetter()
{
    QFETCH(bool, gest);
    QFETCH(QString, letter);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, boxes);
    const QString code = QStringLiteral("TDE_OK");
    QVERIFY(defineForm(gest ? QStringLiteral("gest") : QStringLiteral("quorlix"), code, QStringLiteral("Ok"),
                       {{gest ? QStringLiteral("doc_numar") : QStringLiteral("nume_administrator"), QStringLiteral("Nota"), letter}}));
    QuorlixMessageRecorder recorder;
    std::unique_ptr<QCatalogueDetailsDialog> d(gest ? static_cast<QCatalogueDetailsDialog *>(new QGestDetailsEditor(QString()))
                                                    : new QDetailsEditor(QString()));
    d->fieldsDialog(code);
    QCOMPARE(d->lineEdits().size(), 1);
    d->lineEdits().at(0)->setText(text);
    // Forcing Rejected first means a result of Accepted can only come from the OK handler.
    d->setResult(QDialog::Rejected);
    d->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QCOMPARE(d->result() == QDialog::Accepted, accepted);
    QCOMPARE(recorder.count(), boxes);
    // Only the refused stock S row is expected to leave a tool tip on the edit.
    if (gest && letter == QLatin1String("S") && !accepted)
        QVERIFY(!d->lineEdits().at(0)->toolTip().isEmpty());
}

// A script's dialog line opens the stock form; the statement after it reads
// the value just saved.
void TestDetailsEditor::scriptDialogLineOpensTheForm()
{
    g_locale = QStringLiteral("ro");
    QVERIFY(defineForm(QStringLiteral("gest"), QStringLiteral("TDE_SCRIPT"), QStringLiteral("Script"),
                       {{QStringLiteral("doc_numar"), QStringLiteral("Numar"), QStringLiteral("x")}}));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString dialogClass;
    // Records which dialog class the script's dialog line opened and types the value this answer
    // supplies.
    ui.answerDialog([&](QDialog *d) {
        dialogClass = QString::fromLatin1(d->metaObject()->className());
        static_cast<QGestDetailsEditor *>(d)->lineEdits().at(0)->setText(QStringLiteral("din dialog"));
        return int(QDialog::Accepted);
    });
    QGestPrelucrari runner;
    // The test expects false from runScript while no box appears and the typed value is saved.
    QVERIFY(!runner.runScript(QStringLiteral("01"), QStringLiteral("dialogscript.sql"), QString()));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(dialogClass, QStringLiteral("QGestDetailsEditor"));
    // The statement after the dialog line is expected to have copied the saved value into row 1 of
    // t.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT s FROM t WHERE id=1")).toString(),
             QStringLiteral("din dialog"));
}

// Each lookup letter of the stock form maps to its own line edit class; every digit from 1 to 9
// gives the account-name edit.
void TestDetailsEditor::stockLettersBuildTheStockFields_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("className");
    QTest::newRow("A") << "A" << "QArticoleLineEdit";
    QTest::newRow("G") << "G" << "QGrupeLineEdit";
    QTest::newRow("M") << "M" << "QMagaziiLineEdit";
    QTest::newRow("P") << "P" << "QParteneriLineEdit";
    QTest::newRow("Q") << "Q" << "QDocumentIntrareLineEdit";
    QTest::newRow("R") << "R" << "QDocumentIesireLineEdit";
    QTest::newRow("n") << "n" << "QPersoaneLineEdit";
    QTest::newRow("1") << "1" << "QAccountNameLineEdit";
    QTest::newRow("9") << "9" << "QAccountNameLineEdit";
}

// The stock form's lookup letters are the stock fields themselves.
void TestDetailsEditor::stockLettersBuildTheStockFields()
{
    QFETCH(QString, letter);
    QFETCH(QString, className);
    // Digit letters need an account column that exists, e.g. "9" uses name_account_name_9. Other
    // letters use doc_numar.
    const QString column = letter.at(0).isDigit() ? QStringLiteral("name_account_name_") + letter : QStringLiteral("doc_numar");
    QVERIFY(defineForm(QStringLiteral("gest"), QStringLiteral("TDE_LETTERS"), QStringLiteral("Litere"),
                       {{column, QStringLiteral("Camp"), letter}}));
    QuorlixMessageRecorder boxes;
    auto d = std::make_unique<QGestDetailsEditor>(QString(), nullptr);
    d->fieldsDialog(QStringLiteral("TDE_LETTERS"));
    QCOMPARE(d->lineEdits().size(), 1);
    QCOMPARE(QString::fromLatin1(d->lineEdits().at(0)->metaObject()->className()), className);
    QVERIFY(boxes.isEmpty());
}

// Only a field the user changed is held to its column: an untouched "2.000"
// in a text field of a 3-decimal column does not stop the save of a changed
// name, and stays as stored. A changed text the column or the server refuses
// is told by the field's caption, and what the box asks for, typed in the
// same field, is taken.
void TestDetailsEditor::onlyChangedFieldsHeldToColumns_data()
{
    // The quantity columns are DECIMAL(12,3), so an untouched value shows as "2.000" in a text
    // field. Field 0 has letter S and the other two letter x, so the date is checked only by the
    // server. "2,0005" has four decimals and is refused by a box before the write. "31.02.2026" is
    // sent and refused by the server, so the form is shown again. The advice is then typed over
    // the rejected text, e.g. "12,25" is stored as 12.250.
    QTest::addColumn<bool>("gest");
    QTest::addColumn<int>("field"); // 0 name, 1 quantity, 2 date
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // part of the box; empty: none
    QTest::addColumn<bool>("byServer");   // the box comes after the write
    QTest::addColumn<QString>("advice");  // typed after the box
    QTest::addColumn<QString>("stored");
    QTest::newRow("company: name changed, quantity untouched")
        << false << 0 << " SRL" << "" << false << "" << "Firma SRL|2.000|2026-02-01";
    QTest::newRow("stock: name changed, quantity untouched")
        << true << 0 << " 7" << "" << false << "" << "NIR 7|2.000|2026-01-01";
    QTest::newRow("company: quantity beyond its decimals")
        << false << 1 << "2,0005" << "cel mult 3 zecimale" << false << "2,5" << "Firma|2.500|2026-02-01";
    QTest::newRow("stock: quantity beyond its decimals")
        << true << 1 << "2,0005" << "cel mult 3 zecimale" << false << "12,25" << "NIR|12.250|2026-01-01";
    QTest::newRow("company: date the server refuses")
        << false << 2 << "31.02.2026" << "o data de forma an-luna-zi" << true << "2026-02-28"
        << "Firma|2.000|2026-02-28";
    QTest::newRow("stock: date the server refuses")
        << true << 2 << "31.02.2026" << "o data de forma an-luna-zi" << true << "2026-02-28" << "NIR|2.000|2026-02-28";
}

void TestDetailsEditor::onlyChangedFieldsHeldToColumns()
{
    QFETCH(bool, gest);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(bool, byServer);
    QFETCH(QString, advice);
    QFETCH(QString, stored);
    const QStringList columns = gest ? QStringList{QStringLiteral("doc_numar"), QStringLiteral("cantitate"),
                                                   QStringLiteral("data_inceput")}
                                     : QStringList{QStringLiteral("nume_firma"), QStringLiteral("cota"),
                                                   QStringLiteral("fisa_cont_dela")};
    const QStringList captions{QStringLiteral("Denumire"), QStringLiteral("Cantitate neta livrata"),
                               QStringLiteral("Data inceput")};
    g_locale = QStringLiteral("hu");
    auto restoreLocale = qScopeGuard([] { g_locale = QStringLiteral("ro"); });
    const QString code = QStringLiteral("TDE_CHANGED");
    QVERIFY(defineForm(gest ? QStringLiteral("gest") : QStringLiteral("quorlix"), code, QStringLiteral("Valori"),
                       {{columns.at(0), QStringLiteral("~Denumire"), QStringLiteral("S")},
                        {columns.at(1), QStringLiteral("Cantitate ~neta livrata"), QStringLiteral("x")},
                        {columns.at(2), QStringLiteral("Data ~inceput"), QStringLiteral("x")}}));
    QSqlQuery q(QuorlixDb::company());
    // Each row first resets the three values, because earlier rows saved other values into the
    // same row.
    QVERIFY(gest ? QuorlixDb::exec(q, QStringLiteral("UPDATE gest_detalii SET doc_numar='NIR', cantitate=2.000, "
                                                     "data_inceput='2026-01-01' WHERE username=?"),
                                   {g_userName})
                 : q.exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma='Firma', cota=2.000, "
                                         "fisa_cont_dela='2026-02-01'")));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Typed key by key, then OK as the user presses it.
    const auto typeAndConfirm = [field](QDialog *d, const QString &text) {
        QQuorlixLineEdit *edit = static_cast<QCatalogueDetailsDialog *>(d)->lineEdits().at(field);
        if (field == 0)
            QTest::keyClick(edit, Qt::Key_End);
        else
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        d->setResult(QDialog::Rejected);
        d->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        return d->result();
    };
    // The box must name the Hungarian caption without tilde or line break and must never name the
    // column. For example, "Cantitate neta livrata" has to appear with a plain blank even though
    // its label wraps at index 14.
    const auto toldByCaption = [&]() {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(captions.at(field)), qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
        QVERIFY2(!boxes.last().text.contains(columns.at(field)), qPrintable(boxes.last().text));
    };
    // With no refusal, or a refusal that only the server gives, this answer returns OK's own
    // result. For a refusal before the write, an accepted OK is turned into Rejected so ask fails
    // the test. Otherwise the box is checked and the advice is typed into the same edit, whose OK
    // result is returned.
    ui.answerDialog([&](QDialog *d) {
        const int result = typeAndConfirm(d, typed);
        if (refusal.isEmpty() || byServer)
            return result;
        if (result == QDialog::Accepted)
            return int(QDialog::Rejected);
        toldByCaption();
        return typeAndConfirm(d, advice);
    });
    // A server refusal shows the form again after the failed write, so a second answer is needed
    // to check the box and type the advice.
    if (byServer)
        ui.answerDialog([&](QDialog *d) {
            toldByCaption();
            return typeAndConfirm(d, advice);
        });
    QCatalogueDetailsDialog *dialog = gest ? static_cast<QCatalogueDetailsDialog *>(new QGestDetailsEditor(QString()))
                                           : new QDetailsEditor(QString());
    QVERIFY(QCatalogueDetailsDialog::ask(dialog, code));
    // Exactly one box in refusal rows, whether it came from the field check or from the server.
    QCOMPARE(boxes.count(), refusal.isEmpty() ? 0 : 1);
    // %1 is filled with the three column names now and %2 with the table below. CONCAT_WS with '|'
    // gives e.g. "NIR|2.000|2026-01-01", with the decimal written by the server with three places.
    const QString sql = QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2").arg(columns.join(QLatin1Char(',')));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 gest ? sql.arg(QStringLiteral("gest_detalii WHERE username='%1'").arg(g_userName))
                                      : sql.arg(QStringLiteral("quorlix_detalii")))
                 .toString(),
             stored);
}

// Creates the application object Qt Test needs and runs the slots; the .moc include is required
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDetailsEditor)
#include "tst_details_editor.moc"
