// The catalogue record form: definitions read from a private dialogs/fields
// pair, values loaded and written bound, name_field checked against the table.
#include "processing_fixture.h"
#include "qcatalogueform.h"
#include "qchooserlineedits.h"
#include "qstandardlineedits.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Qt Test runs initTestCase once, then init before each test, and cleanupTestCase last. Each
// X_data slot fills a table that X reads row by row. Every test calls define first, because all of
// them share one private fields table and the articole table in the company database.
class TestCatalogueForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // For each *_data slot, QtTest runs the slot of the same name once per row it adds, and QFETCH
    // reads that row's values.
    void captions_data();
    void captions();
    void insertRoundTripsEveryValue();
    void editLoadsAndUpdatesOneRow();
    void unknownNameFieldIsRefused_data();
    void unknownNameFieldIsRefused();
    void lettersAndVerification_data();
    void lettersAndVerification();
    void columnRefusalNamesTheCaption_data();
    void columnRefusalNamesTheCaption();
    void cancelWritesNothing();
    void editOfAGoneRow();
    void rowGoneWhileOpen();
    void onlyChangedFieldsWritten();
    void onlyChangedFieldsHeldToColumns_data();
    void onlyChangedFieldsHeldToColumns();
    void ownTypeColumn();
    void plainLetters_data();
    void plainLetters();

private:
    // Replaces the form's definitions: (column, label, letter) triples.
    void define(const QList<QStringList> &fields);
    // Gives the form its private dialogs and fields tables, the letter column qttype_field, the
    // data table articole and its key id_articol. ownTypeColumn changes the letter column through
    // typeColumn.
    QCatalogueForm::Tables tables() const;

    // Filled by ProcessingFixture::setUp. tearDown does nothing while its database name is still
    // empty.
    ProcessingFixture::Company m_company;
    // A unique name cut to 40 characters. Adding "_dialogs" gives at most 48, which is within
    // MySQL's 64-character limit on names.
    QString m_prefix;
};

QCatalogueForm::Tables TestCatalogueForm::tables() const
{
    return {m_prefix + QStringLiteral("_dialogs"), m_prefix + QStringLiteral("_fields"), QStringLiteral("qttype_field"),
            QStringLiteral("articole"), QStringLiteral("id_articol")};
}

// Each triple becomes one field row on dialog 7, the later of the two dialog rows that
// initTestCase inserts. label_field gets "plain " plus the caption and label_field_ro gets the
// caption itself, so the captions test can tell which language was used.
void TestCatalogueForm::define(const QList<QStringList> &fields)
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    QSqlQuery q(admin);
    // The fields table is emptied first, so only the fields of the current test exist.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM quorlix.") + m_prefix + QStringLiteral("_fields")));
    int order = 0;
    // code_field comes from ++order padded to two digits: the first field is "01", the second
    // "02". qttype_fields takes an optional fourth entry and otherwise "s".
    for (const QStringList &f : fields)
        QVERIFY2(QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.") + m_prefix
                                        + QStringLiteral("_fields (id_dialog, code_field, name_field, label_field, "
                                                         "label_field_ro, qttype_field, qttype_fields) VALUES (7, ?, ?, ?, ?, ?, ?)"),
                                 {QStringLiteral("%1").arg(++order, 2, 10, QLatin1Char('0')), f.at(0),
                                  QStringLiteral("plain ") + f.at(1), f.at(1), f.at(2), f.value(3, QStringLiteral("s"))}),
                 qPrintable(q.lastError().text()));
}

// Makes the company, both private catalogue tables and articole with rows 1 and 2. Later tests use
// ids above these, such as 50, 51 and 60, so they don't collide with these rows.
void TestCatalogueForm::initTestCase()
{
    QuorlixTest::clearSettings();
    QString error;
    QVERIFY2(ProcessingFixture::setUp(&m_company, QStringLiteral("cform"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
    // The prefix is set only after setUp succeeds. If setUp fails, cleanupTestCase drops tables
    // whose names start with an empty prefix.
    m_prefix = QuorlixTest::uniqueName(QStringLiteral("tcf")).left(40);
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    // The dialogs and fields tables live in the shared quorlix schema, so they go through the
    // admin connection rather than the company one.
    QVERIFY2(QuorlixTest::execAll(admin, {
        QStringLiteral("CREATE TABLE quorlix.%1_dialogs (id_dialog INT NOT NULL PRIMARY KEY) ENGINE=InnoDB").arg(m_prefix),
        // Two rows: the last one returned decides.
        QStringLiteral("INSERT INTO quorlix.%1_dialogs VALUES (3), (7)").arg(m_prefix),
        QStringLiteral("CREATE TABLE quorlix.%1_fields (id_field INT AUTO_INCREMENT PRIMARY KEY, id_dialog INT NOT NULL, "
                       "code_field VARCHAR(10) NOT NULL DEFAULT '', name_field VARCHAR(64) NOT NULL, "
                       "label_field VARCHAR(100) NOT NULL DEFAULT '', label_field_ro VARCHAR(100) NOT NULL DEFAULT '', "
                       "qttype_field VARCHAR(11) NOT NULL DEFAULT 's', qttype_fields VARCHAR(11) NOT NULL DEFAULT 's') "
                       "ENGINE=InnoDB").arg(m_prefix)}, &error), qPrintable(error));
    // Row 2 leaves pret and data_intrare NULL, so editLoadsAndUpdatesOneRow can check that NULL
    // shows as an empty text.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {
        QStringLiteral("CREATE TABLE articole (id_articol INT AUTO_INCREMENT PRIMARY KEY, name_articol VARCHAR(100) NOT NULL DEFAULT '', "
                       "um_articol VARCHAR(10) NOT NULL DEFAULT '', pret DECIMAL(12,2) NULL, data_intrare DATE NULL, "
                       "id_group INT NOT NULL DEFAULT 0, cantitate DECIMAL(12,3) NULL) ENGINE=InnoDB"),
        QStringLiteral("INSERT INTO articole (id_articol, name_articol, um_articol, pret, data_intrare) VALUES "
                       "(1, 'Paine', 'buc', 2.50, '2026-01-31'), (2, 'Lapte', 'l', NULL, NULL)")}, &error), qPrintable(error));
}

// The private tables are dropped first. tearDown then closes the company connection and removes
// the database, the catalogue rows and the account.
void TestCatalogueForm::cleanupTestCase()
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("processing_admin"));
    QuorlixTest::execAll(admin, {QStringLiteral("DROP TABLE IF EXISTS quorlix.%1_dialogs, quorlix.%1_fields").arg(m_prefix)});
    ProcessingFixture::tearDown(m_company);
}

// captions sets its own locale, so each test starts again from "ro".
void TestCatalogueForm::init()
{
    g_locale = QStringLiteral("ro");
}

void TestCatalogueForm::captions_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    // A tilde marks the accelerator and becomes an ampersand.
    QTest::newRow("accelerator") << "ro" << "~Denumire" << "&Denumire";
    QTest::newRow("accelerator inside") << "ro" << "Cod ~fiscal" << "Cod &fiscal";
    // With no tilde, the expected label ends with a lone ampersand.
    QTest::newRow("no accelerator") << "ro" << "Pret" << "Pret&";
    // Only the first tilde turns into an ampersand, and the second one is dropped.
    QTest::newRow("two marks, first decides") << "ro" << "A~b~c" << "A&bc";
    // Blanks at indexes 5 and 14 give a single line break, at the second blank.
    QTest::newRow("blanks at 5 and 14: one break") << "ro" << "Abcde fghijklm nopq" << "Abcde fghijklm\nnopq&";
    // An empty locale takes label_field, which define filled with "plain " plus the caption.
    QTest::newRow("no language: plain column") << "" << "~Denumire" << "plain &Denumire";
}

// Builds an insert form with one field. It checks the single label's text, that the label's buddy
// is the field's edit, and that the window title is the title passed to build.
void TestCatalogueForm::captions()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    define({{QStringLiteral("name_articol"), caption, QStringLiteral("s")}});
    g_locale = locale;
    QCatalogueForm form(tables(), {}, nullptr);
    QVERIFY(form.build(true, QStringLiteral("Adaugare")));
    const QList<QLabel *> labels = form.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.at(0)->text(), label);
    QCOMPARE(labels.at(0)->buddy(), form.lineEdits().at(0));
    QCOMPARE(form.windowTitle(), QStringLiteral("Adaugare"));
}

// The INSERT binds every text (apostrophes, a backslash, quotes) and the fixed
// columns, and reports the new id.
void TestCatalogueForm::insertRoundTripsEveryValue()
{
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")},
            {QStringLiteral("um_articol"), QStringLiteral("~UM"), QStringLiteral("s")}});
    // The message recorder collects message boxes instead of showing them. The ui recorder answers
    // each dialog in the order the answers were given; rowGoneWhileOpen relies on that order.
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        auto *form = static_cast<QCatalogueForm *>(d);
        // The text holds apostrophes, a backslash and double quotes. It can only come back
        // unchanged if every value is bound rather than pasted into the statement.
        form->lineEdit(QStringLiteral("name_articol"))->setText(QStringLiteral("Ceai d'O'Neil \\ \"verde\""));
        form->lineEdit(QStringLiteral("um_articol"))->setText(QStringLiteral("pl'c"));
        // After an accepted dialog, this size is what execAndWrite hands back through its size
        // argument.
        d->resize(333, 222);
        return int(QDialog::Accepted);
    });
    // The form is made on the heap and deleted once recordId has been read, before the row is
    // queried.
    auto *form = new QCatalogueForm(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(form->build(true, QStringLiteral("Adaugare")));
    // id_group is not a field of the form, yet it reaches the row (see the check below that it
    // equals 42).
    form->setInsertValues({{QStringLiteral("id_group"), 42}});
    QSize size(400, 217);
    QVERIFY(form->execAndWrite(&size));
    // On failure, the message shows the text of the last box.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY(form->written());
    QCOMPARE(size, QSize(333, 222));
    const QVariant id = form->recordId();
    delete form;
    // Rows 1 and 2 already exist, so an AUTO_INCREMENT id for the new row must be above 2.
    QVERIFY(id.toInt() > 2);
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT name_articol, um_articol, id_group FROM articole WHERE id_articol=?"), {id}));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("Ceai d'O'Neil \\ \"verde\""));
    QCOMPARE(q.value(1).toString(), QStringLiteral("pl'c"));
    QCOMPARE(q.value(2).toInt(), 42);
}

// Edit: values as the fields show them (decimal text, ISO date, NULL empty);
// the UPDATE touches the one row.
void TestCatalogueForm::editLoadsAndUpdatesOneRow()
{
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")},
            {QStringLiteral("pret"), QStringLiteral("~Pret"), QStringLiteral("d")},
            {QStringLiteral("data_intrare"), QStringLiteral("D~ata"), QStringLiteral("x")}});
    QuorlixMessageRecorder boxes;
    QCatalogueForm form(tables(), QCatalogueForm::standardField, nullptr);
    // Row 1 is given as an int here and row 2 as a string below; build accepts both.
    QVERIFY(form.build(false, QStringLiteral("Editare"), 1));
    // The DECIMAL 2.50 shows as "2.50" and the DATE in ISO form.
    QCOMPARE(form.texts(), (QStringList{QStringLiteral("Paine"), QStringLiteral("2.50"), QStringLiteral("2026-01-31")}));
    QCatalogueForm other(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(other.build(false, QStringLiteral("Editare"), QStringLiteral("2")));
    // The NULL pret and data_intrare show as empty texts.
    QCOMPARE(other.texts(), (QStringList{QStringLiteral("Lapte"), QString(), QString()}));

    form.lineEdits().at(0)->setText(QStringLiteral("Paine d'casa"));
    form.lineEdits().at(1)->setText(QStringLiteral("3.75"));
    // write saves without showing the dialog.
    QVERIFY(form.write());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(form.recordId().toInt(), 1);
    // GROUP_CONCAT over rows 1 and 2 shows that only row 1 changed. IFNULL prints '-' for row 2's
    // NULL price.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT GROUP_CONCAT(CONCAT(name_articol,'|',IFNULL(pret,'-')) "
                                                                      "ORDER BY id_articol) FROM articole WHERE id_articol<=2"))
                 .toString(),
             QStringLiteral("Paine d'casa|3.75,Lapte|-"));
}

void TestCatalogueForm::unknownNameFieldIsRefused_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("no such column") << "pret_vechi";
    // A text with a backtick and a second statement is no identifier.
    QTest::newRow("not an identifier") << "name_articol`=1; DROP TABLE articole; --";
    // A name that is not a column of articole.
    QTest::newRow("other table's column") << "id_codbara";
    QTest::newRow("empty") << "";
}

// A name_field that is no column of the data table is left out with a box;
// the other fields work and nothing runs with the bad name.
void TestCatalogueForm::unknownNameFieldIsRefused()
{
    QFETCH(QString, column);
    define({{column, QStringLiteral("~Rau"), QStringLiteral("s")},
            {QStringLiteral("um_articol"), QStringLiteral("~UM"), QStringLiteral("s")}});
    QuorlixMessageRecorder boxes;
    QCatalogueForm form(tables(), {}, nullptr);
    // Building still succeeds on row 2 with only the remaining field.
    QVERIFY(form.build(false, QStringLiteral("Editare"), 2));
    // One box, titled "Eroare", names the refused column.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.has(QStringLiteral("Eroare"), column));
    QCOMPARE(form.fields().size(), 1);
    QCOMPARE(form.fields().at(0).column, QStringLiteral("um_articol"));
    form.lineEdits().at(0)->setText(QStringLiteral("kg"));
    QVERIFY(form.write());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT um_articol FROM articole WHERE id_articol=2")).toString(),
             QStringLiteral("kg"));
    // articole still exists and holds at least its two first rows.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM articole")).toInt() >= 2, true);
}

void TestCatalogueForm::lettersAndVerification_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("S empty") << "S" << "QNoEmptyLineEdit" << "" << false;
    QTest::newRow("S filled") << "S" << "QNoEmptyLineEdit" << "x" << true;
    QTest::newRow("D invalid") << "D" << "QDateLineEdit" << "31.02.2026" << false;
    QTest::newRow("D valid") << "D" << "QDateLineEdit" << "2026-02-28" << true;
    QTest::newRow("E unknown") << "E" << "QEvaluareLineEdit" << "LIFO" << false;
    QTest::newRow("E known") << "E" << "QEvaluareLineEdit" << "FIFO" << true;
    // Only the first letter picks the edit class: "Tabcdefghijk" gives the T class.
    QTest::newRow("T unknown, long type text") << "Tabcdefghijk" << "QTipGrupaSalarLineEdit" << "ANUAL" << false;
    QTest::newRow("T known") << "T" << "QTipGrupaSalarLineEdit" << "ORAR" << true;
    // A 'd' field accepts an empty text.
    QTest::newRow("d") << "d" << "QDoubleLineEdit" << "" << true;
    // The letters i and x, and an unknown letter such as Z, get a plain edit that checks nothing.
    QTest::newRow("i not verified") << "i" << "QQuorlixLineEdit" << "" << true;
    QTest::newRow("x not verified") << "x" << "QQuorlixLineEdit" << "" << true;
    QTest::newRow("unknown letter") << "Z" << "QQuorlixLineEdit" << "" << true;
}

// The OK button is clicked directly, and the dialog's result shows whether the field's check let
// it close.
void TestCatalogueForm::lettersAndVerification()
{
    QFETCH(QString, type);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    define({{QStringLiteral("um_articol"), QStringLiteral("~UM"), type}});
    QuorlixMessageRecorder boxes;
    QCatalogueForm form(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(form.build(true, QStringLiteral("Adaugare")));
    QCOMPARE(QString::fromLatin1(form.lineEdits().at(0)->metaObject()->className()), className);
    form.lineEdits().at(0)->setText(text);
    // The result is reset to Rejected before the click. Only OK's own handler can then make it
    // Accepted, whatever an earlier result was.
    form.setResult(QDialog::Rejected);
    form.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    QCOMPARE(form.result() == QDialog::Accepted, accepted);
    // A refusal always shows a box, and an accepted text shows none.
    QCOMPARE(boxes.isEmpty(), accepted);
}

// A number the column would not keep is refused naming the field, whatever
// the field's own check would say of it.
void TestCatalogueForm::columnRefusalNamesTheCaption_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // 8,5 has decimals, so the INT column id_group refuses it with a box about whole numbers.
    QTest::newRow("decimals in an integer") << "id_group" << "8,5" << "numere intregi";
    // The DECIMAL(12,2) column keeps two decimals, so 1,505 is refused with a box naming the
    // caption "Pretul".
    QTest::newRow("three decimals in an amount") << "pret" << "1,505" << "Pretul";
    // 1.500 can read as 1.5 or as 1500, and the box names 1500.
    QTest::newRow("two readings") << "pret" << "1.500" << "1500";
    QTest::newRow("whole number") << "id_group" << "8" << "";
}

void TestCatalogueForm::columnRefusalNamesTheCaption()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    define({{column, QStringLiteral("~Pretul"), QStringLiteral("d")}});
    QuorlixMessageRecorder boxes;
    QCatalogueForm form(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(form.build(true, QStringLiteral("Adaugare")));
    // keyClicks types key by key, as a user would, rather than setting the text in one step.
    QTest::keyClicks(form.lineEdits().at(0), typed);
    form.setResult(QDialog::Rejected);
    form.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    // Accepted only where no refusal is expected. Any refusal must name the caption without its
    // tilde.
    QCOMPARE(form.result() == QDialog::Accepted, refusal.isEmpty());
    QCOMPARE(boxes.count(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty()) {
        QVERIFY2(boxes.last().text.contains(QStringLiteral("Pretul")), qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    }
}

// Cancel: nothing written, the size kept.
void TestCatalogueForm::cancelWritesNothing()
{
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")}});
    // The row count before the dialog; the same count after a cancel shows that nothing was
    // inserted.
    const int before = QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM articole")).toInt();
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        static_cast<QCatalogueForm *>(d)->lineEdits().at(0)->setText(QStringLiteral("Nu"));
        d->resize(500, 500);
        return int(QDialog::Rejected);
    });
    QCatalogueForm form(tables(), {}, nullptr);
    QVERIFY(form.build(true, QStringLiteral("Adaugare")));
    QSize size(400, 217);
    // A rejected dialog makes execAndWrite return false. The size stays 400x217 even though the
    // dialog was resized to 500x500.
    QVERIFY(!form.execAndWrite(&size));
    QVERIFY(!form.written());
    QCOMPARE(size, QSize(400, 217));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM articole")).toInt(), before);
}

// A row deleted meanwhile opens no form.
void TestCatalogueForm::editOfAGoneRow()
{
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")}});
    QuorlixMessageRecorder boxes;
    QCatalogueForm form(tables(), {}, nullptr);
    // There is no row 999, so build fails and shows one box.
    QVERIFY(!form.build(false, QStringLiteral("Editare"), 999));
    QCOMPARE(boxes.count(), 1);
}

// Deleted by another session while the form was open: OK says so, writes
// nothing (no row comes back) and shows the form again with what was typed.
void TestCatalogueForm::rowGoneWhileOpen()
{
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")}});
    // Row 50 is made for this test alone.
    QVERIFY(QuorlixDb::company().exec(QStringLiteral("INSERT INTO articole (id_articol, name_articol) VALUES (50, 'Sare')"))
                .lastError().type() == QSqlError::NoError);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString shownAgain;
    // The first answer types a new name, deletes row 50 and then accepts, so the write that
    // follows finds no row.
    ui.answerDialog([](QDialog *d) {
        static_cast<QCatalogueForm *>(d)->lineEdit(QStringLiteral("name_articol"))->setText(QStringLiteral("Sare iodata"));
        QuorlixDb::company().exec(QStringLiteral("DELETE FROM articole WHERE id_articol=50"));
        return int(QDialog::Accepted);
    });
    // The second answer stands for the form shown again. It records what that form's field holds
    // and cancels.
    ui.answerDialog([&shownAgain](QDialog *d) {
        shownAgain = static_cast<QCatalogueForm *>(d)->lineEdit(QStringLiteral("name_articol"))->text();
        return int(QDialog::Rejected);
    });
    QCatalogueForm form(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(form.build(false, QStringLiteral("Editare"), 50));
    // Cancelling the form shown again makes execAndWrite false. The box about the deleted row
    // contains "stearsa", and row 50 is not made again.
    QVERIFY(!form.execAndWrite());
    QVERIFY(!form.written());
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("stearsa")), qPrintable(boxes.last().text));
    QCOMPARE(shownAgain, QStringLiteral("Sare iodata"));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM articole WHERE id_articol=50"))
                 .toInt(),
             0);
}

// Two forms on one row, each changing another field: the second write keeps
// the first one's change.
void TestCatalogueForm::onlyChangedFieldsWritten()
{
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")},
            {QStringLiteral("um_articol"), QStringLiteral("~UM"), QStringLiteral("s")}});
    QVERIFY(QuorlixDb::company().exec(QStringLiteral("INSERT INTO articole (id_articol, name_articol, um_articol) "
                                                     "VALUES (51, 'Zahar', 'kg')"))
                .lastError().type() == QSqlError::NoError);
    QuorlixMessageRecorder boxes;
    // Both forms load row 51 before either one writes.
    QCatalogueForm first(tables(), QCatalogueForm::standardField, nullptr);
    QCatalogueForm second(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(first.build(false, QStringLiteral("Editare"), 51));
    QVERIFY(second.build(false, QStringLiteral("Editare"), 51));
    second.lineEdit(QStringLiteral("um_articol"))->setText(QStringLiteral("sac"));
    // The second form changes only um_articol to "sac".
    QVERIFY(second.write());
    first.lineEdit(QStringLiteral("name_articol"))->setText(QStringLiteral("Zahar brun"));
    // The first form still shows "kg" for the unit. "Zahar brun|sac" is stored only if it writes
    // nothing but the name it changed.
    QVERIFY(first.write());
    // Nothing changed: nothing written, the row is still there.
    QCatalogueForm third(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(third.build(false, QStringLiteral("Editare"), 51));
    QVERIFY(third.write());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT CONCAT(name_articol, '|', um_articol) FROM articole WHERE id_articol=51"))
                 .toString(),
             QStringLiteral("Zahar brun|sac"));
}

// Only a field the user changed is held to its column: an untouched "2.000"
// in a text field of a 3-decimal column does not stop the save of a changed
// name. A changed text the column or the server refuses is told by the
// field's caption, and what the box asks for, typed in the same field, is
// taken.
void TestCatalogueForm::onlyChangedFieldsHeldToColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");   // part of the box; empty: none
    QTest::addColumn<bool>("byServer");     // the box comes after the write
    QTest::addColumn<QString>("advice");    // typed after the box
    QTest::addColumn<QString>("stored");
    // " alba" is added to the end of "Faina". The untouched "2.000" of cantitate is not checked,
    // so the save goes through.
    QTest::newRow("name changed, quantity untouched")
        << "name_articol" << " alba" << "" << false << "" << "Faina alba|2.000|2026-01-31";
    // 2,0005 has four decimals but cantitate is DECIMAL(12,3), so it is refused before the write.
    // The 2,25 typed afterwards is stored as 2.250.
    QTest::newRow("quantity beyond its decimals")
        << "cantitate" << "2,0005" << "cel mult 3 zecimale" << false << "2,25" << "Faina|2.250|2026-01-31";
    // The x field checks nothing, so 31.02.2026 reaches the server. Its refusal comes after the
    // write, with the form shown again.
    QTest::newRow("date the server refuses")
        << "data_intrare" << "31.02.2026" << "o data de forma an-luna-zi" << true << "2026-02-28"
        << "Faina|2.000|2026-02-28";
}

void TestCatalogueForm::onlyChangedFieldsHeldToColumns()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(bool, byServer);
    QFETCH(QString, advice);
    QFETCH(QString, stored);
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("S")},
            {QStringLiteral("cantitate"), QStringLiteral("Cantitate ~neta livrata"), QStringLiteral("s")},
            {QStringLiteral("data_intrare"), QStringLiteral("Data ~intrare"), QStringLiteral("x")}});
    QSqlQuery q(QuorlixDb::company());
    // All three data rows insert row 60, so any earlier copy is removed first.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM articole WHERE id_articol=60")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO articole (id_articol, name_articol, cantitate, data_intrare) "
                                  "VALUES (60, 'Faina', 2.000, '2026-01-31')")));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The expected caption is the defined one without its tilde. The name row expects no box, so
    // the caption is not used for it.
    const QString caption = column == QLatin1String("cantitate") ? QStringLiteral("Cantitate neta livrata")
                                                                 : QStringLiteral("Data intrare");
    // Typed key by key, then OK as the user presses it.
    const auto typeAndConfirm = [&column](QDialog *d, const QString &text) {
        auto *form = static_cast<QCatalogueForm *>(d);
        QQuorlixLineEdit *edit = form->lineEdit(column);
        if (column == QLatin1String("name_articol"))
            QTest::keyClick(edit, Qt::Key_End);
        else
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        // As in lettersAndVerification, the result is reset to Rejected so that only OK's handler
        // can accept.
        form->setResult(QDialog::Rejected);
        form->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        return form->result();
    };
    // The box must contain the caption and the expected words, and must not contain the raw column
    // name.
    const auto toldByCaption = [&]() {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(caption), qPrintable(boxes.last().text));
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
        QVERIFY2(!boxes.last().text.contains(column), qPrintable(boxes.last().text));
    };
    // The first answer goes back as typed when no refusal is expected, or when the refusal comes
    // from the server. A refusal expected before the write that did not happen returns Rejected,
    // which makes execAndWrite fail. Otherwise the box is checked and the advised text is typed
    // and confirmed.
    ui.answerDialog([&](QDialog *d) {
        const int result = typeAndConfirm(d, typed);
        if (refusal.isEmpty() || byServer)
            return result;
        if (result == QDialog::Accepted)
            return int(QDialog::Rejected);
        toldByCaption();
        return typeAndConfirm(d, advice);
    });
    // A server refusal shows the form again, and this second answer checks the box and types the
    // advised text.
    if (byServer)
        ui.answerDialog([&](QDialog *d) {
            toldByCaption();
            return typeAndConfirm(d, advice);
        });
    QCatalogueForm form(tables(), QCatalogueForm::standardField, nullptr);
    QVERIFY(form.build(false, QStringLiteral("Editare"), 60));
    // However the refusal went, the row ends up written, with exactly one box when a refusal was
    // expected.
    QVERIFY(form.execAndWrite());
    QVERIFY(form.written());
    QCOMPARE(boxes.count(), refusal.isEmpty() ? 0 : 1);
    // CONCAT_WS shows the name, the quantity with three decimals and the date together, so one
    // comparison checks all three.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT CONCAT_WS('|', name_articol, cantitate, data_intrare) FROM articole "
                                                "WHERE id_articol=60"))
                 .toString(),
             stored);
}

// The accounting operations keep their letters in qttype_fields.
void TestCatalogueForm::ownTypeColumn()
{
    // qttype_field holds 's' and qttype_fields holds 'S'; which one counts depends on typeColumn.
    define({{QStringLiteral("name_articol"), QStringLiteral("~Denumire"), QStringLiteral("s"), QStringLiteral("S")}});
    QCatalogueForm::Tables t = tables();
    QCatalogueForm plain(t, {}, nullptr);
    QVERIFY(plain.build(true, QString()));
    // With the default column, the letter comes from qttype_field.
    QCOMPARE(plain.fields().at(0).letter(), QLatin1Char('s'));
    t.typeColumn = QStringLiteral("qttype_fields");
    QCatalogueForm own(t, {}, nullptr);
    QVERIFY(own.build(true, QString()));
    // Once typeColumn names qttype_fields, the letter is 'S' and the field becomes a
    // QNoEmptyLineEdit.
    QCOMPARE(own.fields().at(0).letter(), QLatin1Char('S'));
    QCOMPARE(QString::fromLatin1(own.lineEdits().at(0)->metaObject()->className()), QStringLiteral("QNoEmptyLineEdit"));
    // A caller's own letter table.
    QString seen;
    // A caller's factory receives the Field, which carries the type text and the column. It sets
    // the verified flag and returns the edit that the form uses.
    QCatalogueForm custom(t, [&seen](const QCatalogueForm::Field &f, const QString &value, QWidget *parent, bool *verified) {
        seen = f.type + QLatin1Char('|') + f.column;
        *verified = false;
        return new QNoVerifyAccountLineEdit(value, parent);
    }, nullptr);
    QVERIFY(custom.build(true, QString()));
    QCOMPARE(seen, QStringLiteral("S|name_articol"));
    QVERIFY(qobject_cast<QNoVerifyAccountLineEdit *>(custom.lineEdits().at(0)));
    // A type column that is no identifier is refused before any statement.
    t.typeColumn = QStringLiteral("qttype_field, (SELECT 1)");
    QuorlixMessageRecorder boxes;
    QCatalogueForm bad(t, {}, nullptr);
    QVERIFY(!bad.build(true, QString()));
    QCOMPARE(boxes.count(), 1);
}

// The journal, predefined operation and stock line forms know four letters;
// the nomenclature's own (E, T) are plain text there, and nothing but those
// four is verified.
void TestCatalogueForm::plainLetters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("verified");
    // These four letters are the only ones plainField verifies.
    QTest::newRow("C account") << "C" << "QAccountLineEdit" << true;
    QTest::newRow("D date") << "D" << "QDateLineEdit" << true;
    // Only the first letter counts, so "Sxyz" acts as S.
    QTest::newRow("S text, long type") << "Sxyz" << "QNoEmptyLineEdit" << true;
    QTest::newRow("d amount") << "d" << "QDoubleLineEdit" << true;
    QTest::newRow("E plain") << "E" << "QQuorlixLineEdit" << false;
    QTest::newRow("T plain") << "T" << "QQuorlixLineEdit" << false;
    // A lower-case s is plain text here.
    QTest::newRow("s lower case") << "s" << "QQuorlixLineEdit" << false;
    // An empty type gives a plain edit.
    QTest::newRow("no type") << "" << "QQuorlixLineEdit" << false;
}

void TestCatalogueForm::plainLetters()
{
    QFETCH(QString, type);
    QFETCH(QString, className);
    QFETCH(bool, verified);
    QWidget parent;
    QCatalogueForm::Field field;
    field.column = QStringLiteral("cont");
    field.type = type;
    // The flag starts as the opposite of the expected value, so the comparison proves that
    // plainField writes it.
    bool isVerified = !verified;
    // plainField is static. It makes the edit with the given value, under the given parent.
    QQuorlixLineEdit *edit = QCatalogueForm::plainField(field, QStringLiteral("4111"), &parent, &isVerified);
    QCOMPARE(QString::fromLatin1(edit->metaObject()->className()), className);
    QCOMPARE(edit->parentWidget(), &parent);
    QCOMPARE(edit->text(), QStringLiteral("4111"));
    QCOMPARE(isVerified, verified);
}

QTEST_MAIN(TestCatalogueForm)
#include "tst_catalogue_form.moc"
