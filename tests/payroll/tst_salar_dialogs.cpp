// The salary record dialog (timesheet and the record's pages) and the payroll
// calculation settings, on a company made by the shipped scripts whose user
// works in March 2026, so the timesheet shows February (28 days).
#include "../listings/listings_fixture.h"
#include "qcatalogueform.h"
#include "qpayrolllineedits.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qsalareditor.h"
#include "qsalarpages.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSqlError>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

// Drives the salary record dialog, its timesheet page and the payroll settings dialog on one
// fixture company. Message boxes and dialogs are caught by recorders, and each test reads the
// outcome back with SQL through exec and value.
class TestSalarDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void recordDialogWritesBound();
    void timesheetFill();
    void missingRecordGivesEmptyFields();
    void photoOfTheRecordsEmployee();
    void editorOpensRecordAndSettings();
    void settingsWriteValues();
    void settingsWriteHolidays();
    void typedNumbersOnTheRecordPages_data();
    void typedNumbersOnTheRecordPages();
    void serverRefusalNamesTheCaption();

private:
    bool exec(const QString &sql, const QVariantList &values = {});
    QVariant value(const QString &sql, const QVariantList &values = {});

    // The fixture's company, made in initTestCase and removed in cleanupTestCase.
    ListingsFixture::Company m_company;
};

// Runs `sql` with `values` bound on the company connection. A failure logs the statement with the
// server's error and returns false, so the QVERIFY around the call fails with its cause in the
// log.
bool TestSalarDialogs::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

// First column of the statement's first row, read through QuorlixTest::scalar for checks that
// compare one stored value.
QVariant TestSalarDialogs::value(const QString &sql, const QVariantList &values)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

void TestSalarDialogs::initTestCase()
{
    // The environment variable and stored settings are cleared first, so no data folder or saved
    // choice from elsewhere reaches the dialogs.
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    g_toolButtonHide = false;
    QString error;
    // The working date given here makes the month before it the payroll month, and so the month
    // the timesheet shows.
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("sdl"), QStringLiteral("2026-03-31"), &error),
             qPrintable(error));
}

void TestSalarDialogs::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

void TestSalarDialogs::init()
{
    // Runs before each test: the record tables are emptied, then one employee, the group and
    // record 7 (gross 3000, norm 6) are made again, so every test starts from the same row.
    QuorlixTest::clearSettings();
    // Salary rows and photos are removed before the employees whose id_personal they hold.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_salarii")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_personal_photos")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_personal")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, id_sex, "
                                "cod_numeric_personal) VALUES (1, 'Pop', 'Ion', 1, '1800101000011')")));
    // salar_grupe is not emptied above, so the group row survives from the previous test; ON
    // DUPLICATE KEY UPDATE keeps this insert from failing on the key the second time.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_grupe (id_salar_grupa, name_salar_grupa, type_grupa) "
                                "VALUES (50, 'Muncitori', 'LUNAR') ON DUPLICATE KEY UPDATE name_salar_grupa='Muncitori'")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                "norma) VALUES (7, 1, 50, 'Sofer', 3000, 6)")));
}

// OK writes the timesheet and every page with bound values; the days after
// February keep an entry and turn empty or NULL ones into "-".
void TestSalarDialogs::recordDialogWritesBound()
{
    // Days 29 to 31 get '', NULL and 'X', so the save meets all three of its cases; day 5 gets a
    // value the dialog must show on load.
    QVERIFY(exec(QStringLiteral("UPDATE salar_salarii SET pontaj_29='', pontaj_30=NULL, pontaj_31='X', "
                                "pontaj_05='C' WHERE id_salar=7")));
    QuorlixMessageRecorder boxes;
    QSalarTabDialog dialog(QStringLiteral("7"));
    // A box raised while the dialog loads would appear here as the failure's text.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(dialog.tabWidget()->count(), 4);
    const QStringList captions = {QStringLiteral("Pontaj"), QStringLiteral("Salarii"), QStringLiteral("Configurare"),
                                  QStringLiteral("Diverse")};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(dialog.tabWidget()->tabText(i), captions.at(i));
    // The dialog opens on its second tab, the salary page, and not on the timesheet.
    QCOMPARE(dialog.tabWidget()->currentIndex(), 1);
    QVERIFY(dialog.headerLabel()->text().contains(QLatin1String("Pop Ion")));
    QVERIFY(dialog.headerLabel()->text().contains(QLatin1String("Sofer")));
    QVERIFY(dialog.headerLabel()->text().contains(QLatin1String("CNP 1800101000011")));
    // init removed every photo, yet the label still holds a 150 by 150 pixmap.
    QCOMPARE(dialog.photoLabel()->pixmap().size(), QSize(150, 150));

    auto *pontaj = qobject_cast<QPontajTab *>(dialog.pages().at(0));
    QVERIFY(pontaj);
    QCOMPARE(pontaj->shownMonth().month(), 2);
    QCOMPARE(pontaj->shownMonth().year(), 2026);
    QCOMPARE(pontaj->dayFields().size(), 28);
    // Field 4 is day 5, whose 'C' was read from the record.
    QCOMPARE(pontaj->dayFields().at(4)->text(), QStringLiteral("C"));
    pontaj->dayFields().at(0)->setText(QStringLiteral("8"));
    // The quote in "x'1", like the quote and backslash in the function below, would break a
    // statement that spliced the text in; the expected row shows these values went in bound.
    pontaj->dayFields().at(1)->setText(QStringLiteral("x'1"));

    auto *salarii = qobject_cast<QSalarTab *>(dialog.pages().at(1));
    auto *diverse = qobject_cast<QSalarTab *>(dialog.pages().at(3));
    QVERIFY(salarii && diverse);
    QCOMPARE(salarii->editList().size(), salarii->fields().size());
    QCOMPARE(salarii->fields().at(0).column, QStringLiteral("salar_brut"));
    QCOMPARE(salarii->editList().at(0)->text(), QStringLiteral("3000.00"));
    salarii->editList().at(0)->setText(QStringLiteral("4500"));
    QCOMPARE(diverse->fields().at(0).column, QStringLiteral("functia"));
    diverse->editList().at(0)->setText(QStringLiteral("O'Brien \\ sef"));

    // With nothing refused, the dialog's check saves every page and accepts, as the result check
    // after it shows.
    dialog.verifyQuorlixInputLines();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // CONCAT_WS drops NULLs, so the empty slot between C and - shows that day 28 was written as an
    // empty string. Days 29 and 30 became "-" and day 31 kept its X.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', functia, salar_brut, pontaj_01, pontaj_02, pontaj_05, "
                                  "pontaj_28, pontaj_29, pontaj_30, pontaj_31) FROM salar_salarii WHERE id_salar=7"))
                 .toString(),
             QStringLiteral("O'Brien \\ sef|4500.00|8|x'1|C||-|-|X"));
    // Still one row: OK updated record 7 and added nothing.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), 1);
}

// The fill buttons: the norm on working days, "-" on weekends and on the
// month's holidays; a holiday of another year changes nothing.
void TestSalarDialogs::timesheetFill()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_sarbatori (data, explicatie) VALUES ('2026-02-11', 'T1'), "
                                "('2025-02-12', 'T2')")));
    QuorlixMessageRecorder boxes;
    // The page is built alone, without the record dialog; the fill below writes 6, which is record
    // 7's norm.
    QPontajTab page(QStringLiteral("7"), QStringLiteral("4"));
    const QList<QAction *> actions = page.actions();
    QCOMPARE(actions.size(), 5);
    // The first action fills with the norm. The third, triggered further down, writes "B" over the
    // working days and leaves the "-" days as they are.
    actions.at(0)->trigger();
    const QList<QQuorlixLineEdit *> &days = page.dayFields();
    QCOMPARE(days.at(0)->text(), QStringLiteral("-"));  // Sunday 1 February 2026
    QCOMPARE(days.at(1)->text(), QStringLiteral("6"));  // Monday
    // Index 10 is the 11th, this year's listed holiday. Index 11 is the 12th, listed only for the
    // year before.
    QCOMPARE(days.at(10)->text(), QStringLiteral("-")); // the holiday
    QCOMPARE(days.at(11)->text(), QStringLiteral("6")); // a holiday of 2025
    QCOMPARE(days.at(26)->text(), QStringLiteral("6")); // Friday 27th
    QCOMPARE(days.at(27)->text(), QStringLiteral("-")); // Saturday 28th
    actions.at(2)->trigger();
    QCOMPARE(days.at(1)->text(), QStringLiteral("B"));
    // Index 6 is Saturday the 7th, still "-" after the "B" fill.
    QCOMPARE(days.at(6)->text(), QStringLiteral("-"));
    QVERIFY(page.verifyPage());
    QVERIFY(page.saveTab());
    // Day 29, which init never set, is stored as "-" by the page's save.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', pontaj_01, pontaj_02, pontaj_11, pontaj_29) FROM "
                                  "salar_salarii WHERE id_salar=7"))
                 .toString(),
             QStringLiteral("-|B|-|-"));
    QVERIFY(boxes.isEmpty());
    // init leaves salar_sarbatori alone, so the two holidays are removed here, before other tests
    // fill a timesheet.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_sarbatori WHERE explicatie IN ('T1', 'T2')")));
}

// A record gone meanwhile: every page shows empty fields, one per definition;
// saving writes nothing and says so, and OK keeps the dialog open.
void TestSalarDialogs::missingRecordGivesEmptyFields()
{
    QuorlixMessageRecorder boxes;
    // No record 999 exists, so each page loads with nothing found.
    QSalarTabDialog dialog(QStringLiteral("999"));
    QCOMPARE(dialog.tabWidget()->count(), 4);
    for (QSettingsBaseTab *p : dialog.pages()) {
        if (auto *pontaj = qobject_cast<QPontajTab *>(p)) {
            for (QQuorlixLineEdit *day : pontaj->dayFields())
                QVERIFY(day->text().isEmpty());
        } else if (auto *page = qobject_cast<QSalarTab *>(p)) {
            QVERIFY(!page->recordFound());
            QVERIFY(!page->fields().isEmpty());
            QCOMPARE(page->editList().size(), page->fields().size());
            for (QQuorlixLineEdit *edit : page->editList())
                QVERIFY(edit->text().isEmpty());
        }
        // Cleared for each page, so the count below is the one box of that page's save.
        boxes.clear();
        QVERIFY(!p->saveTab());
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("stearsa")), qPrintable(boxes.last().text));
    }
    boxes.clear();
    // OK runs the same page checks and, with the record gone, leaves the dialog unaccepted with
    // one box.
    dialog.verifyQuorlixInputLines();
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(boxes.count(), 1);
    // Record 7 is untouched: no row was added for 999, and the one record kept its function.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_salarii")).toInt(), 1);
    QCOMPARE(value(QStringLiteral("SELECT functia FROM salar_salarii WHERE id_salar=7")).toString(),
             QStringLiteral("Sofer"));
}

// The photo belongs to the record's employee: a picture chosen in the salary
// record is stored for that employee, 150 pixels wide, and shown at once.
void TestSalarDialogs::photoOfTheRecordsEmployee()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("poza.jpg"));
    // A 600 by 300 picture scaled to 150 pixels wide keeps its 2:1 shape, which gives the 150 by
    // 75 checked on the label and in the stored image.
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(file, "JPG"));

    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QSalarTabDialog dialog(QStringLiteral("7"));
    // The open-file request from changePicture is answered with this file, without any real file
    // dialog.
    ui.answer(QStringLiteral("openFile"), file);
    dialog.changePicture();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(dialog.photoLabel()->pixmap().size(), QSize(150, 75));
    const QByteArray stored =
        value(QStringLiteral("SELECT image FROM salar_personal_photos WHERE id_personal=1")).toByteArray();
    QImage back;
    // Reading the bytes as PNG succeeds, so the chosen JPEG is stored as a PNG at the scaled size.
    QVERIFY(back.loadFromData(stored, "PNG"));
    QCOMPARE(back.size(), QSize(150, 75));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_personal_photos")).toInt(), 1);

    // A second dialog on the same record reads the photo back from the table.
    QSalarTabDialog again(QStringLiteral("7"));
    QCOMPARE(again.photoLabel()->pixmap().size(), QSize(150, 75));
}

// "Editare" opens the record under the cursor, "Configurare calcul salarii"
// the settings; both are enabled.
void TestSalarDialogs::editorOpensRecordAndSettings()
{
    QSalarEditor editor(QStringLiteral("Salarii"));
    // Command 1 is Editare and command 9 the settings, by their place in commandActions.
    QAction *edit = editor.commandActions().at(1);
    QAction *config = editor.commandActions().at(9);
    QVERIFY(edit->isEnabled());
    QVERIFY(config->isEnabled());
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QStringList opened;
    // The handlers are taken in order: the first answers the record dialog that Editare opens, the
    // second the settings dialog.
    ui.answerDialog([&](QDialog *d) {
        opened << QString::fromLatin1(d->metaObject()->className());
        if (auto *record = qobject_cast<QSalarTabDialog *>(d)) {
            opened << record->idSalar();
            auto *salarii = qobject_cast<QSalarTab *>(record->pages().at(1));
            salarii->editList().at(0)->setText(QStringLiteral("5000"));
            // The gross is changed, then the dialog is accepted through its own checks, so the
            // value returned is the dialog's real result.
            record->verifyQuorlixInputLines();
        }
        return d->result();
    });
    ui.answerDialog([&](QDialog *d) {
        opened << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Accepted);
    });
    edit->trigger();
    config->trigger();
    QCOMPARE(opened, (QStringList{"QSalarTabDialog", "7", "QSalarValoriTabDialog"}));
    QCOMPARE(value(QStringLiteral("SELECT salar_brut FROM salar_salarii WHERE id_salar=7")).toString(),
             QStringLiteral("5000.00"));
    // The totals row is refreshed after the edit: 5000 shows as "5,000".
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("5,000"));
    QVERIFY(boxes.isEmpty());
}

// The values page adds, edits and deletes rows of salar_valori, values bound
// and the key left to the server.
void TestSalarDialogs::settingsWriteValues()
{
    // salar_valori is not reset by init, so a TEST row left by an earlier run is removed first.
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_valori WHERE cod_valoare='TEST'")));
    QSalarValoriTabDialog dialog;
    QCOMPARE(dialog.tabWidget()->count(), 2);
    QCOMPARE(dialog.tabWidget()->tabText(0), QStringLiteral("Procente si valori"));
    QCOMPARE(dialog.tabWidget()->tabText(1), QStringLiteral("Sarbatori legale"));
    // Two pages, and the dialog opens on the second one, the holidays.
    QCOMPARE(dialog.tabWidget()->currentIndex(), 1);
    auto *page = qobject_cast<QSalarValoriTab *>(dialog.pages().at(0));
    QVERIFY(page);
    const int before = value(QStringLiteral("SELECT COUNT(*) FROM salar_valori")).toInt();
    QCOMPARE(page->model()->rowCount(), before);

    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        form->lineEdit(QStringLiteral("cod_valoare"))->setText(QStringLiteral("TEST"));
        form->lineEdit(QStringLiteral("tip_valoare"))->setText(QStringLiteral("P"));
        // The quote and backslash show the form's values are bound; valoare comes back with four
        // decimals, so 12.5 reads 12.5000.
        form->lineEdit(QStringLiteral("explicatie"))->setText(QStringLiteral("O'Reilly \\ proba"));
        form->lineEdit(QStringLiteral("valoare"))->setText(QStringLiteral("12.5"));
        form->verifyQuorlixInputLines();
        return form->result();
    });
    page->insertItem();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(page->model()->rowCount(), before + 1);
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', tip_valoare, explicatie, valoare) FROM salar_valori "
                                  "WHERE cod_valoare='TEST'"))
                 .toString(),
             QStringLiteral("P|O'Reilly \\ proba|12.5000"));
    // After the insert the new row is current, at index `before`, past the rows counted at the
    // start.
    const int last = page->view()->currentIndex().row();
    QCOMPARE(last, before);

    QString shownCode;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        // The change form opens with the stored code already in its field.
        shownCode = form->lineEdit(QStringLiteral("cod_valoare"))->text();
        form->lineEdit(QStringLiteral("valoare"))->setText(QStringLiteral("13"));
        form->verifyQuorlixInputLines();
        return form->result();
    });
    page->changeItem();
    QCOMPARE(shownCode, QStringLiteral("TEST"));
    QCOMPARE(value(QStringLiteral("SELECT valoare FROM salar_valori WHERE cod_valoare='TEST'")).toString(),
             QStringLiteral("13.0000"));
    // The change rewrote the row rather than adding one: the count is still one above the start.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_valori")).toInt(), before + 1);

    page->view()->selectRow(last);
    // The delete asks first, and Yes is queued for that question.
    boxes.queueAnswer(QMessageBox::Yes);
    page->removeItem();
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_valori WHERE cod_valoare='TEST'")).toInt(), 0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_valori")).toInt(), before);
    QCOMPARE(page->model()->rowCount(), before);
}

// The holidays page: a date the form refuses keeps it open and writes
// nothing; a good one is added and then deleted.
void TestSalarDialogs::settingsWriteHolidays()
{
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_sarbatori WHERE explicatie='Proba'")));
    QSalarValoriTabDialog dialog;
    auto *page = qobject_cast<QSalarSarbatoriTab *>(dialog.pages().at(1));
    QVERIFY(page);
    const int before = page->model()->rowCount();
    QCOMPARE(before, value(QStringLiteral("SELECT COUNT(*) FROM salar_sarbatori")).toInt());

    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    int refused = -1;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        // Both tries run on the same form within this handler. Its result is read between them, so
        // Rejected here means the dotted date was refused and the form stayed usable.
        form->lineEdit(QStringLiteral("data"))->setText(QStringLiteral("31.12.2026"));
        form->lineEdit(QStringLiteral("explicatie"))->setText(QStringLiteral("Proba"));
        form->verifyQuorlixInputLines();
        refused = form->result();
        form->lineEdit(QStringLiteral("data"))->setText(QStringLiteral("2026-12-31"));
        form->verifyQuorlixInputLines();
        return form->result();
    });
    page->insertItem();
    QCOMPARE(refused, int(QDialog::Rejected));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_sarbatori WHERE data='2026-12-31' AND "
                                  "explicatie='Proba'"))
                 .toInt(),
             1);
    QCOMPARE(page->model()->rowCount(), before + 1);
    // The added holiday is made current, after the `before` rows that were listed.
    QCOMPARE(page->view()->currentIndex().row(), before);

    boxes.clear();
    page->view()->selectRow(before);
    boxes.queueAnswer(QMessageBox::Yes);
    page->removeItem();
    // The question is checked by its title; the queued Yes lets the row go.
    QVERIFY(boxes.has(QStringLiteral("Stergere sarbatoare")));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM salar_sarbatori WHERE explicatie='Proba'")).toInt(), 0);
    QCOMPARE(page->model()->rowCount(), before);
}

void TestSalarDialogs::typedNumbersOnTheRecordPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");       // the column after OK (refused: as before)
    QTest::addColumn<QStringList>("refusal"); // parts of the one box; empty: saved
    // These are tab indexes of the record dialog, since the test compares the current tab with
    // them.
    const int salarii = 1, configurare = 2;
    // "norma" is a whole number of hours (INT, default 8; the record holds 6).
    QTest::newRow("norm 8,5: no decimals") << configurare << "norma" << "8,5" << "6" << QStringList{"Norma", "8,5"};
    // 1,500 reads as 1.5 with a decimal comma or as 1500 with a thousands comma. The box names
    // both readings, and nothing is stored.
    QTest::newRow("norm 1,500: two readings")
        << configurare << "norma" << "1,500" << "6" << QStringList{"Norma", "1.5", "1500"};
    QTest::newRow("norm 7") << configurare << "norma" << "7" << "7" << QStringList();
    QTest::newRow("norm emptied: its default") << configurare << "norma" << "" << "8" << QStringList();
    // "avans" keeps two decimals (default 0; the record holds 250).
    QTest::newRow("advance emptied: 0.00") << salarii << "avans" << "" << "0.00" << QStringList();
    QTest::newRow("advance 12,50") << salarii << "avans" << "12,50" << "12.50" << QStringList();
    QTest::newRow("advance -3,2") << salarii << "avans" << "-3,2" << "-3.20" << QStringList();
    // Dot thousands with a decimal comma, and on the next row the other way round; each text
    // allows only one reading.
    QTest::newRow("advance 1.000,00") << salarii << "avans" << "1.000,00" << "1000.00" << QStringList();
    QTest::newRow("advance 1,234.56") << salarii << "avans" << "1,234.56" << "1234.56" << QStringList();
    QTest::newRow("advance 1,500: two readings")
        << salarii << "avans" << "1,500" << "250.00" << QStringList{"Avans", "1.5", "1500"};
    // An exponent, a fraction and a third decimal are each refused, so the advance keeps its
    // 250.00.
    QTest::newRow("advance 1e3") << salarii << "avans" << "1e3" << "250.00" << QStringList{"Avans", "1e3"};
    QTest::newRow("advance 12/5") << salarii << "avans" << "12/5" << "250.00" << QStringList{"Avans", "12/5"};
    QTest::newRow("advance 0.001") << salarii << "avans" << "0.001" << "250.00" << QStringList{"Avans", "0.001"};
}

// A typed number goes through the salary record's pages as through every
// number field: stored as the user reads it, refused in one box naming the
// field's caption (the dialog stays open on that page, nothing of it
// written), or, emptied, the column's default.
void TestSalarDialogs::typedNumbersOnTheRecordPages()
{
    QFETCH(int, page);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, refusal);
    // init made record 7 with the default advance. Setting 250 here makes a refused save, which
    // keeps 250.00, differ from an emptied field, which stores 0.00.
    QVERIFY(exec(QStringLiteral("UPDATE salar_salarii SET avans=250 WHERE id_salar=7")));
    QuorlixMessageRecorder boxes;
    QSalarTabDialog dialog(QStringLiteral("7"));
    auto *record = qobject_cast<QSalarTab *>(dialog.pages().at(page));
    QVERIFY(record);
    // editFor finds the field by its column name, on the page that shows that column.
    QQuorlixLineEdit *field = record->editFor(column);
    QVERIFY(field);
    field->setText(typed);
    dialog.verifyQuorlixInputLines();
    // A refused OK writes nothing, so the column keeps its old value, 6 or 250.00, which the
    // refused rows give as stored.
    QCOMPARE(value(QStringLiteral("SELECT %1 FROM salar_salarii WHERE id_salar=7").arg(column)).toString(), stored);
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        return;
    }
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(dialog.tabWidget()->currentIndex(), page);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    for (const QString &part : std::as_const(refusal))
        QVERIFY2(boxes.last().text.contains(part), qPrintable(boxes.last().text));
    QCOMPARE(field->text(), typed);
    // The text stays to be mended: a whole number then goes through.
    field->setText(QStringLiteral("9"));
    dialog.verifyQuorlixInputLines();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Compared as a number, since 9 is stored as 9 in norma and as 9.00 in avans.
    QCOMPARE(value(QStringLiteral("SELECT %1 FROM salar_salarii WHERE id_salar=7").arg(column)).toDouble(), 9.0);
}

// A value the server refuses although the page let it through (a column
// made unsigned) is told by the field's caption, not by its column.
void TestSalarDialogs::serverRefusalNamesTheCaption()
{
    // UNSIGNED makes the server refuse -2, which the page's own whole-number check lets through.
    QVERIFY(exec(QStringLiteral("ALTER TABLE salar_salarii MODIFY norma INT UNSIGNED NOT NULL DEFAULT 8")));
    // The guard restores the column when the function returns, including an early return after a
    // failed check, so later tests find norma signed again.
    const auto restore = qScopeGuard(
        [this] { exec(QStringLiteral("ALTER TABLE salar_salarii MODIFY norma INT NOT NULL DEFAULT 8")); });
    QuorlixMessageRecorder boxes;
    QSalarTabDialog dialog(QStringLiteral("7"));
    auto *configurare = qobject_cast<QSalarTab *>(dialog.pages().at(2));
    QVERIFY(configurare && configurare->editFor(QStringLiteral("norma")));
    configurare->editFor(QStringLiteral("norma"))->setText(QStringLiteral("-2"));
    dialog.verifyQuorlixInputLines();
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(dialog.tabWidget()->currentIndex(), 2);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY2(boxes.last().text.contains(QLatin1String("\"Norma zilnica\"")), qPrintable(boxes.last().text));
    // contains is case-sensitive here, so the caption's capital N passes, while the lower-case
    // column name would be caught.
    QVERIFY2(!boxes.last().text.contains(QLatin1String("norma")), qPrintable(boxes.last().text));
    // The norm is still 6, so the refused update was not written.
    QCOMPARE(value(QStringLiteral("SELECT norma FROM salar_salarii WHERE id_salar=7")).toInt(), 6);
}

QTEST_MAIN(TestSalarDialogs)
#include "tst_salar_dialogs.moc"
