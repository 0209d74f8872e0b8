// The tabbed settings dialogs and their catalogue-defined pages: grid, the OK
// walk, remembered size and page, and the pages' loading and bound saving on
// a company made by the shipped scripts.
#include "qconfigtab.h"
#include "qquorlixlineedit.h"
#include "qsettingstabdialog.h"
#include "qstandardlineedits.h"
#include "quorlix_messages.h"
#include "settings_fixture.h"

#include <QLabel>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace {

// A page with one field that refuses an empty text (as tool tip, no box); its
// save is recorded in a shared log.
class StubPage : public QSettingsBaseTab
{
public:
    // addLineEdit registers the edit with the page, so the dialog's OK walk checks it.
    StubPage(int number, const QString &text, QStringList *log)
        : QSettingsBaseTab(QString()), m_number(number), m_log(log)
    {
        edit = new QNoEmptyLineEdit(false, text, this);
        addLineEdit(edit);
    }
    // Always succeeds and appends the page number, so the log lists pages in the order they were
    // saved.
    bool saveTab() override
    {
        m_log->append(QString::number(m_number));
        return true;
    }
    // Public so the tests can read the tool tip through which a refusal is reported.
    QNoEmptyLineEdit *edit;

private:
    int m_number;
    // Not owned; it points at a list in the test that must outlive the page.
    QStringList *m_log;
};

} // namespace

class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Opens a company database named "Firma Test SRL" and creates prefixed empty copies of the
    // catalogue tables. The copies hold a single dialog row, id 5, so tests can define their own
    // fields without touching the shipped catalogue.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void gridPlacement_data();
    void gridPlacement();
    void okWalk_data();
    void okWalk();
    void sizeAndPageRemembered();
    void storedPageOutsideTheTabs();

    void shippedPagesLoadAndSave();
    void companyDialogOnTheShippedCatalogue();
    void valuesAreStoredExactly();
    void unsafeOrForeignFieldsLeftOff();
    void emptiedCompanyTableReported();
    void valuesBeyondTheirColumnsRefused_data();
    void valuesBeyondTheirColumnsRefused();

private:
    QSettingsTabDialog::Spec stubSpec(const QStringList &texts, QStringList *log);
    void defineFields(const QList<QStringList> &fields);
    QCatalogueSettingsTab::Shape privateShape() const;

    QString m_company;
    // Unique name cut to at most 40 characters, used as the prefix of both private catalogue
    // tables.
    QString m_prefix;
};

void TestSettingsDialogs::initTestCase()
{
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    m_company = SettingsFixture::openCompany(QStringLiteral("setd"), QStringLiteral("Firma Test SRL"));
    QVERIFY(!m_company.isEmpty());
    m_prefix = QuorlixTest::uniqueName(QStringLiteral("tsd")).left(40);
    QString error;
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("settings_admin"));
    // CREATE TABLE ... LIKE copies only the structure, so the fields table starts empty and dialog
    // 5 is its only dialog.
    QVERIFY2(QuorlixTest::execAll(admin, {
        QStringLiteral("CREATE TABLE quorlix.%1_dialogs LIKE quorlix.qtquorlix_config_dialogs").arg(m_prefix),
        QStringLiteral("CREATE TABLE quorlix.%1_fields LIKE quorlix.qtquorlix_config_fields").arg(m_prefix),
        QStringLiteral("INSERT INTO quorlix.%1_dialogs (id_dialog, code_dialog, name_dialog_ro) VALUES (5, '5', 'Test')")
            .arg(m_prefix)}, &error), qPrintable(error));
}

// Drops both private tables and closes the company; the result of the drop is not checked.
void TestSettingsDialogs::cleanupTestCase()
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("settings_admin"));
    QuorlixTest::execAll(admin, {QStringLiteral("DROP TABLE IF EXISTS quorlix.%1_dialogs, quorlix.%1_fields").arg(m_prefix)});
    SettingsFixture::closeCompany(m_company);
}

// Resets settings and the "ro" locale before every test, because the checks expect Romanian
// captions and the dialog row fills only name_dialog_ro.
void TestSettingsDialogs::init()
{
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
}

// Points the page at the private tables; 6 and 3 are the same rows and pairs that the company rows
// of gridPlacement_data pass.
QCatalogueSettingsTab::Shape TestSettingsDialogs::privateShape() const
{
    return {m_prefix + QStringLiteral("_dialogs"), m_prefix + QStringLiteral("_fields"), 6, 3};
}

// Replaces every field of dialog 5. Each entry is column, label and type, and the codes are
// numbered "01", "02", … in list order.
void TestSettingsDialogs::defineFields(const QList<QStringList> &fields)
{
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("settings_admin"));
    QSqlQuery q(admin);
    // A failing QVERIFY here returns only from this helper; the calling test keeps running but is
    // already marked failed.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM quorlix.%1_fields").arg(m_prefix)));
    int order = 0;
    for (const QStringList &f : fields)
        QVERIFY2(QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.%1_fields (id_dialog, code_field, name_field, "
                                                   "label_field_ro, qttype_field) VALUES (5, ?, ?, ?, ?)").arg(m_prefix),
                                 {QStringLiteral("%1").arg(++order, 2, 10, QLatin1Char('0')), f.at(0), f.at(1), f.at(2)}),
                 qPrintable(q.lastError().text()));
}

// Expected placement: cells fill one label column of `rows` cells, then move two columns right.
// The last pair grows down without limit; with 6 rows and 3 pairs, index 12 opens the last pair at
// (4,0) and index 19 lands at (4,7). With 9 rows and 7 pairs, the last pair starts at index 54 in
// column 12, and index 100 reaches row 46.
void TestSettingsDialogs::gridPlacement_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("cell"); // (label column, row)
    QTest::newRow("company first") << 6 << 3 << 0 << QPoint(0, 0);
    QTest::newRow("company sixth") << 6 << 3 << 5 << QPoint(0, 5);
    QTest::newRow("company seventh: second pair") << 6 << 3 << 6 << QPoint(2, 0);
    QTest::newRow("company twelfth") << 6 << 3 << 11 << QPoint(2, 5);
    QTest::newRow("company 13th: last pair") << 6 << 3 << 12 << QPoint(4, 0);
    QTest::newRow("company 20th grows down") << 6 << 3 << 19 << QPoint(4, 7);
    QTest::newRow("application 9th") << 9 << 7 << 8 << QPoint(0, 8);
    QTest::newRow("application 10th") << 9 << 7 << 9 << QPoint(2, 0);
    QTest::newRow("application 54th") << 9 << 7 << 53 << QPoint(10, 8);
    QTest::newRow("application 55th: last pair") << 9 << 7 << 54 << QPoint(12, 0);
    QTest::newRow("application 60th") << 9 << 7 << 59 << QPoint(12, 5);
    QTest::newRow("application 101st") << 9 << 7 << 100 << QPoint(12, 46);
}

void TestSettingsDialogs::gridPlacement()
{
    QFETCH(int, rows);
    QFETCH(int, pairs);
    QFETCH(int, index);
    QFETCH(QPoint, cell);
    QCOMPARE(QCatalogueSettingsTab::gridCell(index, rows, pairs), cell);
}

// One fixed page per text: page i shows picture "p<i>.svg", starts with that text and logs i when
// saved. Each factory copies i and text and keeps the log pointer, which must outlive the dialog.
QSettingsTabDialog::Spec TestSettingsDialogs::stubSpec(const QStringList &texts, QStringList *log)
{
    QSettingsTabDialog::Spec spec;
    spec.title = QStringLiteral("Stub");
    spec.sizeKey = QStringLiteral("stub/Size");
    spec.pageKey = QStringLiteral("stub/currenttab");
    for (int i = 0; i < texts.size(); ++i) {
        const QString text = texts.at(i);
        spec.fixedPages.append({"Page", QStringLiteral("p%1.svg").arg(i), [i, text, log] {
                                    return new StubPage(i, text, log);
                                }});
    }
    return spec;
}

// current is the tab expected to be selected after OK, and -1 when the dialog has no tabs; an
// empty text is the refused value.
void TestSettingsDialogs::okWalk_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<bool>("accepted");
    // The walk stops at the first refusing page (index 1) and saves nothing, even though page 0 is
    // valid, so every page is checked before any page is saved.
    QTest::newRow("bad on pages 2 and 3") << QStringList{"a", "", ""} << 1 << QStringList() << false;
    QTest::newRow("bad on page 3 only") << QStringList{"a", "b", ""} << 2 << QStringList() << false;
    QTest::newRow("all pass: saved in tab order") << QStringList{"a", "b", "c"} << 0 << QStringList{"0", "1", "2"} << true;
    QTest::newRow("no page at all") << QStringList() << -1 << QStringList() << true;
}

void TestSettingsDialogs::okWalk()
{
    QFETCH(QStringList, texts);
    QFETCH(int, current);
    QFETCH(QStringList, saved);
    QFETCH(bool, accepted);
    QStringList log;
    QuorlixTest::clearSettings();
    // Fixes the starting tab at 0, so current reflects where the walk moved.
    SettingsFixture::store().setValue(QStringLiteral("stub/currenttab"), 0);
    QuorlixMessageRecorder boxes;
    QSettingsTabDialog dialog(stubSpec(texts, &log));
    dialog.show();
    // Runs the OK path: if every page passes, the pages are saved in tab order and the dialog is
    // accepted; otherwise the first refusing page is selected.
    dialog.verifyQuorlixInputLines();
    QCOMPARE(log, saved);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.tabWidget()->currentIndex(), current);
    if (current == 1) {
        // Only the first refusing field reported, as its tool tip.
        auto *second = static_cast<StubPage *>(dialog.pages().at(1));
        auto *third = static_cast<StubPage *>(dialog.pages().at(2));
        QVERIFY(!second->edit->toolTip().isEmpty());
        QVERIFY(third->edit->toolTip().isEmpty());
    }
    // Refusals appear only as tool tips; no message box is raised.
    QVERIFY(boxes.isEmpty());
}

// With cleared settings this spec opens at 511x758 on page 1. Closing with reject still stores the
// size and the current page but saves no page, and a new dialog restores both along with that
// page's picture.
void TestSettingsDialogs::sizeAndPageRemembered()
{
    QStringList log;
    {
        QSettingsTabDialog dialog(stubSpec({"a", "b", "c"}, &log));
        QCOMPARE(dialog.size(), QSize(511, 758));
        QCOMPARE(dialog.tabWidget()->currentIndex(), 1);
        QCOMPARE(dialog.currentPicture(), QStringLiteral("p1.svg"));
        dialog.tabWidget()->setCurrentIndex(2);
        QCOMPARE(dialog.currentPicture(), QStringLiteral("p2.svg"));
        dialog.resize(600, 500);
        dialog.reject();
    }
    QVERIFY(log.isEmpty());
    QCOMPARE(SettingsFixture::store().value(QStringLiteral("stub/Size")).toSize(), QSize(600, 500));
    QCOMPARE(SettingsFixture::store().value(QStringLiteral("stub/currenttab")).toInt(), 2);
    QSettingsTabDialog again(stubSpec({"a", "b", "c"}, &log));
    QCOMPARE(again.tabWidget()->currentIndex(), 2);
    QCOMPARE(again.currentPicture(), QStringLiteral("p2.svg"));
    QCOMPARE(again.size(), QSize(600, 500));
}

// A stored page one past the last tab, negative or far out of range falls back to page 0 and its
// picture.
void TestSettingsDialogs::storedPageOutsideTheTabs()
{
    QStringList log;
    for (int stored : {3, -1, 99}) {
        SettingsFixture::store().setValue(QStringLiteral("stub/currenttab"), stored);
        QSettingsTabDialog dialog(stubSpec({"a", "b", "c"}, &log));
        QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
        QCOMPARE(dialog.currentPicture(), QStringLiteral("p0.svg"));
    }
}

// Shipped dialog 1 loads four fields from the company row. The field type picks the editor class:
// index 0 gets a QNoEmptyLineEdit and index 2 a QAccountLineEdit. Saving writes the edits to
// quorlix_detalii, with index 1 going to cod_fiscal.
void TestSettingsDialogs::shippedPagesLoadAndSave()
{
    QuorlixMessageRecorder boxes;
    QConfigTab page(QStringLiteral("1"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(int(page.fields().size()), 4);
    QCOMPARE(int(page.editWidgets().size()), 4);
    QCOMPARE(page.editWidgets().at(0)->text(), QStringLiteral("Firma Test SRL"));
    QCOMPARE(page.editWidgets().at(2)->text(), QStringLiteral("5311"));
    QVERIFY(qobject_cast<QNoEmptyLineEdit *>(page.editWidgets().at(0)));
    QVERIFY(qobject_cast<QAccountLineEdit *>(page.editWidgets().at(2)));
    QCOMPARE(int(page.verificationList().size()), 3); // S, C, d; "s" is free text
    const QList<QLabel *> labels = page.findChildren<QLabel *>();
    QCOMPARE(labels.at(0)->text(), QStringLiteral("&Denumire firma"));
    page.editWidgets().at(0)->setText(QStringLiteral("Firma Noua SRL"));
    page.editWidgets().at(1)->setText(QStringLiteral("RO123"));
    QVERIFY(page.saveTab());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString(),
             QStringLiteral("Firma Noua SRL"));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT cod_fiscal FROM quorlix_detalii")).toString(),
             QStringLiteral("RO123"));

    // Shipped dialog 2 has three fields, and the first is stored in nume_administrator.
    QDetaliiTab second(QStringLiteral("2"));
    QCOMPARE(int(second.fields().size()), 3);
    second.editWidgets().at(0)->setText(QStringLiteral("Popescu"));
    QVERIFY(second.saveTab());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_administrator FROM quorlix_detalii"))
                 .toString(),
             QStringLiteral("Popescu"));
    QVERIFY(boxes.isEmpty());
}

// Builds one tab per shipped catalogue dialog with Romanian titles. OK with valid input accepts
// the dialog and saves the edited company name.
void TestSettingsDialogs::companyDialogOnTheShippedCatalogue()
{
    QuorlixMessageRecorder boxes;
    QConfigTabDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editare detalii firma"));
    QCOMPARE(dialog.tabWidget()->count(), 3);
    QCOMPARE(dialog.tabWidget()->tabText(0), QStringLiteral("Firma"));
    QCOMPARE(dialog.tabWidget()->tabText(1), QStringLiteral("Contabilitate"));
    QCOMPARE(dialog.tabWidget()->tabText(2), QStringLiteral("Conturi bancare"));
    QCOMPARE(dialog.currentPicture(), QStringLiteral("config.svg"));
    auto *company = qobject_cast<QConfigTab *>(dialog.pages().at(0));
    QVERIFY(company);
    company->editWidgets().at(0)->setText(QStringLiteral("Firma Dialog SRL"));
    dialog.verifyQuorlixInputLines();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString(),
             QStringLiteral("Firma Dialog SRL"));
}

// Quotes, backslashes and an SQL-like fragment must be stored exactly as typed, in both
// quorlix_detalii and quorlix_config. The row count stays 1, so saving updates the existing row
// instead of adding one.
void TestSettingsDialogs::valuesAreStoredExactly()
{
    defineFields({{QStringLiteral("nume_firma"), QStringLiteral("~Denumire"), QStringLiteral("S")},
                  {QStringLiteral("cont_venit"), QStringLiteral("Cont ~venit"), QStringLiteral("s")}});
    QuorlixMessageRecorder boxes;
    QCatalogueSettingsTab page(privateShape(), QStringLiteral("5"));
    page.buildTab();
    QCOMPARE(int(page.fields().size()), 2);
    const QString tricky = QStringLiteral("O'Neil \\ \"Co\"' OR '1'='1");
    page.editWidgets().at(0)->setText(tricky);
    page.editWidgets().at(1)->setText(QStringLiteral("a\\'b"));
    QVERIFY(page.saveTab());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString(),
             tricky);
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT cont_venit FROM quorlix_config")).toString(),
             QStringLiteral("a\\'b"));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT COUNT(*) FROM quorlix_detalii")).toInt(), 1);
    QVERIFY(boxes.isEmpty());
}

void TestSettingsDialogs::unsafeOrForeignFieldsLeftOff()
{
    QString error;
    // A column both tables have is ambiguous in the joined statements.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(),
                                  {QStringLiteral("ALTER TABLE quorlix_config ADD functia_administrator VARCHAR(10) NULL")},
                                  &error), qPrintable(error));
    // Of six fields, only nume_firma and procent_tva survive. An unknown column, a name with a
    // backtick, a comma list and a column both tables share are all dropped and named together in
    // one error box.
    defineFields({{QStringLiteral("nume_firma"), QStringLiteral("~Denumire"), QStringLiteral("S")},
                  {QStringLiteral("unknown_col"), QStringLiteral("X"), QStringLiteral("s")},
                  {QStringLiteral("nume_firma`"), QStringLiteral("Y"), QStringLiteral("s")},
                  {QStringLiteral("cod_fiscal, nume_firma"), QStringLiteral("Z"), QStringLiteral("s")},
                  {QStringLiteral("functia_administrator"), QStringLiteral("W"), QStringLiteral("s")},
                  {QStringLiteral("procent_tva"), QStringLiteral("~TVA"), QStringLiteral("d")}});
    QuorlixMessageRecorder boxes;
    QCatalogueSettingsTab page(privateShape(), QStringLiteral("5"));
    page.buildTab();
    // Removes the added column again right after the build, so later tests see the usual schema;
    // the page has already excluded that field.
    QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("ALTER TABLE quorlix_config DROP functia_administrator")});
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    for (const char *name : {"unknown_col", "nume_firma`", "cod_fiscal, nume_firma", "functia_administrator"})
        QVERIFY2(boxes.last().text.contains(QLatin1String(name)), name);
    QCOMPARE(int(page.fields().size()), 2);
    QCOMPARE(int(page.editWidgets().size()), 2);
    QCOMPARE(page.fields().at(1).column, QStringLiteral("procent_tva"));
    page.editWidgets().at(0)->setText(QStringLiteral("Sigur SRL"));
    page.editWidgets().at(1)->setText(QStringLiteral("19.00"));
    // Cleared so that the save below must raise no box of its own.
    boxes.clear();
    QVERIFY(page.saveTab());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString(),
             QStringLiteral("Sigur SRL"));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT procent_tva FROM quorlix_config")).toString(),
             QStringLiteral("19.00"));
}

void TestSettingsDialogs::emptiedCompanyTableReported()
{
    defineFields({{QStringLiteral("nume_firma"), QStringLiteral("~Denumire"), QStringLiteral("S")},
                  {QStringLiteral("procent_tva"), QStringLiteral("~TVA"), QStringLiteral("d")}});
    QString error;
    // Keeps a copy of quorlix_config and then empties it. A temporary table exists only on the
    // connection that created it, so the restore uses the same QuorlixDb::company() connection.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("CREATE TEMPORARY TABLE keep_config AS SELECT * FROM quorlix_config"),
                                                         QStringLiteral("DELETE FROM quorlix_config")}, &error),
             qPrintable(error));
    QuorlixMessageRecorder boxes;
    {
        QCatalogueSettingsTab page(privateShape(), QStringLiteral("5"));
        page.buildTab();
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.last().text.contains(QLatin1String("quorlix_config")));
        QCOMPARE(int(page.editWidgets().size()), 2);
        QVERIFY(page.editWidgets().at(0)->text().isEmpty());
        page.editWidgets().at(0)->setText(QStringLiteral("Nu se salveaza"));
        boxes.clear();
        QVERIFY(!page.saveTab());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QVERIFY(boxes.last().text.contains(QLatin1String("quorlix_config")));
    }
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("INSERT INTO quorlix_config SELECT * FROM keep_config"),
                                                         QStringLiteral("DROP TEMPORARY TABLE keep_config")}, &error),
             qPrintable(error));
    QVERIFY(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString()
            != QStringLiteral("Nu se salveaza"));
}

QTEST_MAIN(TestSettingsDialogs)
// A value its column cannot keep as typed is refused with the field's caption
// and its limit before anything is written; the company row stays as it was.
void TestSettingsDialogs::valuesBeyondTheirColumnsRefused_data()
{
    // field indexes the four fields defined below: 0 name, 1 fiscal code, 2 VAT rate and 3
    // cash-book sheet.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // part of the box; empty: saved
    QTest::addColumn<QString>("stored");  // column = value after the save
    // 1234.5 is refused and procent_tva keeps 19.00, while a decimal comma is accepted and 12,5 is
    // stored as 12.50.
    QTest::newRow("VAT rate 1234.5") << 2 << "1234.5" << "TVA" << "procent_tva=19.00";
    QTest::newRow("VAT rate with a comma") << 2 << "12,5" << "" << "procent_tva=12.50";
    // 25 characters exceed the 20-character limit and are refused, so the reset value RO1 remains;
    // exactly 20 characters are saved.
    QTest::newRow("fiscal code of 25") << 1 << "RO12345678901234567890123" << "cel mult 20 caractere"
                                       << "cod_fiscal=RO1";
    QTest::newRow("fiscal code of 20") << 1 << "RO123456789012345678" << "" << "cod_fiscal=RO123456789012345678";
    // 3.7 is refused as a non-integer and the sheet stays 2, while 4 is saved.
    QTest::newRow("cash-book sheet 3.7") << 3 << "3.7" << "numere intregi" << "numar_fila_casa=2";
    QTest::newRow("cash-book sheet 4") << 3 << "4" << "" << "numar_fila_casa=4";
}

void TestSettingsDialogs::valuesBeyondTheirColumnsRefused()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    QString error;
    // Resets both rows before each row so that a refused save leaves these known values: Firma,
    // RO1, sheet 2 and VAT 19.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(),
                                  {QStringLiteral("UPDATE quorlix_detalii SET nume_firma='Firma', cod_fiscal='RO1', "
                                                  "numar_fila_casa=2"),
                                   QStringLiteral("UPDATE quorlix_config SET procent_tva=19")},
                                  &error), qPrintable(error));
    defineFields({{QStringLiteral("nume_firma"), QStringLiteral("~Denumire"), QStringLiteral("S")},
                  {QStringLiteral("cod_fiscal"), QStringLiteral("Cod ~fiscal"), QStringLiteral("s")},
                  {QStringLiteral("procent_tva"), QStringLiteral("~TVA"), QStringLiteral("d")},
                  {QStringLiteral("numar_fila_casa"), QStringLiteral("Fila ~casa"), QStringLiteral("i")}});
    QuorlixMessageRecorder boxes;
    QCatalogueSettingsTab page(privateShape(), QStringLiteral("5"));
    page.buildTab();
    QCOMPARE(int(page.editWidgets().size()), 4);
    page.editWidgets().at(0)->setText(QStringLiteral("Firma Noua"));
    // The name is edited too, so a refusal can be shown to block the whole save and leave
    // nume_firma as "Firma".
    page.editWidgets().at(field)->setText(typed);
    QCOMPARE(page.saveTab(), refusal.isEmpty());
    // Splits stored at its first '=' into the column name and the expected text.
    const QString column = stored.section(QLatin1Char('='), 0, 0);
    // Reads the column from whichever table holds it; with one row in each table, the cross join
    // yields a single row.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT %1 FROM quorlix_detalii, quorlix_config").arg(column))
                 .toString(),
             stored.section(QLatin1Char('='), 1));
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString(),
             refusal.isEmpty() ? QStringLiteral("Firma Noua") : QStringLiteral("Firma"));
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    }
}

#include "tst_settings_dialogs.moc"
