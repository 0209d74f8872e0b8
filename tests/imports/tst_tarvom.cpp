/*
 * Drives the Tarvom import window and its period search dialog against a company plus a separate
 * catalogue database that supplies user ana's working date. The period buttons derive their
 * from/to range from that date. The dialog writes its choices and size to QSettings only when
 * accepted, and a new dialog reads them back. The editor opens its dialog on search but loads
 * nothing, keeps posting disabled, and leaves rows staged by a Hostware import untouched. init
 * clears the settings before each test, so every key check starts from an empty store.
 */
#include "hostware_fixture.h"
#include "qimporttarvomeditor.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "qtarvomsearchdialog.h"
#include "quorlix_messages.h"
#include "quorlix_search_common.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace HostwareFixture;

// The Tarvom window and its period dialog: the dialog keeps its seven values,
// the window reads nothing and never enables its posting.
class TestTarvom : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void periodButtons_data();
    void periodButtons();
    void firstUseRefusesEmptyDates();
    void choicesRoundTrip();
    void rejectedStoresNothing();
    void editorStaysEmpty();
    void editorGeometryKeys();

private:
    // Changes ana's date in the test catalogue, which the period buttons read, not in the company.
    void setWorkingDate(const QDate &date);
    QString m_company;
    QString m_catalogue;
    QSqlDatabase m_catalogueDb;
};

namespace {
// Returns the first button whose text matches, or whose tooltip matches when it has no text;
// nullptr if none.
QAbstractButton *button(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->text() == text || (b->text().isEmpty() && b->toolTip() == text))
            return b;
    return nullptr;
}

// Matches the label's exact caption, mnemonic "&" included, and returns its buddy only when that
// buddy is a QLineEdit.
QLineEdit *field(QWidget *dialog, const QString &caption)
{
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->text() == caption)
            return qobject_cast<QLineEdit *>(label->buddy());
    return nullptr;
}

// The first push button with no text is taken as the dialog's search button, which validates and
// accepts.
QPushButton *searchButton(QWidget *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text().isEmpty())
            return b;
    return nullptr;
}
} // namespace

// Runs once, so the company and catalogue are shared by every test; per-test state is reset in
// init.
void TestTarvom::initTestCase()
{
    QString error;
    m_company = makeCompany(QStringLiteral("tarvom"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    // The working date from a catalogue of the test's own.
    m_catalogue = QuorlixTest::createDatabase(QStringLiteral("cat"));
    m_catalogueDb = QuorlixTest::connect(QStringLiteral("catalogue"), m_catalogue);
    // Ana's date 2011-03-16, a Wednesday, is the one the "day" and "week of a Wednesday" rows
    // expect.
    QVERIFY(QuorlixTest::execAll(m_catalogueDb,
                                 {QStringLiteral("CREATE TABLE quorlix_users (username VARCHAR(80) PRIMARY KEY, "
                                                 "data_curenta DATE)"),
                                  QStringLiteral("INSERT INTO quorlix_users VALUES ('ana','2011-03-16')")}));
    g_userName = QStringLiteral("ana");
}

void TestTarvom::init()
{
    // Each test starts with no stored settings; periodButtons and rejectedStoresNothing check for
    // an empty store.
    QuorlixTest::clearSettings();
    QuorlixSearch::setCatalogueSchema(m_catalogue);
}

void TestTarvom::cleanupTestCase()
{
    m_catalogueDb.close();
    QuorlixTest::dropDatabase(m_catalogue);
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

void TestTarvom::setWorkingDate(const QDate &date)
{
    QSqlQuery q(m_catalogueDb);
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix_users SET data_curenta=? WHERE username='ana'"), {date}));
}

void TestTarvom::periodButtons_data()
{
    QTest::addColumn<QDate>("working");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("day") << QDate(2011, 3, 16) << "Ziua" << "2011-03-16" << "2011-03-16";
    // Weeks run Monday to Sunday. Wednesday 16 March 2011 gives 14 to 20.
    QTest::newRow("week of a Wednesday") << QDate(2011, 3, 16) << "Saptamana" << "2011-03-14" << "2011-03-20";
    // Sunday the 20th falls in the week that started on the 14th, not the next one.
    QTest::newRow("a Sunday closes its week") << QDate(2011, 3, 20) << "Saptamana" << "2011-03-14" << "2011-03-20";
    // 2012 is a leap year, so the month ends on the 29th.
    QTest::newRow("February 2012") << QDate(2012, 2, 10) << "Luna" << "2012-02-01" << "2012-02-29";
    QTest::newRow("November 2011") << QDate(2011, 11, 30) << "Luna" << "2011-11-01" << "2011-11-30";
    QTest::newRow("year") << QDate(2011, 7, 4) << "Anul" << "2011-01-01" << "2011-12-31";
}

void TestTarvom::periodButtons()
{
    QFETCH(QDate, working);
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    setWorkingDate(working);
    QTarvomSearchDialog dialog(QStringLiteral("Cautare date Tarvom pentru import"));
    QAbstractButton *b = ::button(&dialog, button);
    QVERIFY(b);
    b->click();
    QCOMPARE(field(&dialog, QStringLiteral("De &la"))->text(), from);
    QCOMPARE(field(&dialog, QStringLiteral("&Pana la"))->text(), to);
    // The settings change only when the dialog is accepted.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestTarvom::firstUseRefusesEmptyDates()
{
    QuorlixMessageRecorder boxes;
    QTarvomSearchDialog dialog(QStringLiteral("Cautare date Tarvom pentru import"));
    // Without a stored size, the dialog opens at 684 × 360 with empty dates, the checkbox checked
    // and "Nesortat" selected.
    QCOMPARE(dialog.size(), QSize(684, 360));
    QVERIFY(dialog.fromEdit()->text().isEmpty());
    QVERIFY(dialog.toEdit()->text().isEmpty());
    QVERIFY(dialog.findChild<QCheckBox *>()->isChecked());
    QVERIFY(qobject_cast<QRadioButton *>(button(&dialog, QStringLiteral("Nesortat")))->isChecked());
    QVERIFY(!qobject_cast<QRadioButton *>(button(&dialog, QStringLiteral("Data")))->isChecked());
    // Searching with empty dates shows the box and leaves the dialog rejected.
    searchButton(&dialog)->click();
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Introduceti o data valida")));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestTarvom::choicesRoundTrip()
{
    {
        // The block closes the dialog before the settings are read back below.
        QTarvomSearchDialog dialog(QStringLiteral("t"));
        dialog.fromEdit()->setText(QStringLiteral("2011-03-01"));
        dialog.toEdit()->setText(QStringLiteral("2011-03-31"));
        dialog.findChild<QCheckBox *>()->setChecked(false);
        qobject_cast<QRadioButton *>(button(&dialog, QStringLiteral("Data")))->setChecked(true);
        dialog.resize(700, 400);
        searchButton(&dialog)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Even after it is accepted, the dialog builds an empty query.
        QCOMPARE(dialog.buildQuery(), QString());
    }
    QSettings s;
    QStringList keys = s.allKeys();
    keys.sort();
    // Seven keys, the size included, are written under "tarvomsearch".
    QCOMPARE(keys, (QStringList{"tarvomsearch/Size", "tarvomsearch/actuale", "tarvomsearch/dela", "tarvomsearch/nesortat",
                                "tarvomsearch/panala", "tarvomsearch/sortdata", "tarvomsearch/sortnume"}));
    QCOMPARE(s.value(QStringLiteral("tarvomsearch/Size")).toSize(), QSize(700, 400));
    QCOMPARE(s.value(QStringLiteral("tarvomsearch/dela")).toString(), QStringLiteral("2011-03-01"));
    QCOMPARE(s.value(QStringLiteral("tarvomsearch/sortdata")).toBool(), true);
    QCOMPARE(s.value(QStringLiteral("tarvomsearch/nesortat")).toBool(), false);
    // A new dialog restores the size, both dates, the unchecked box and the "Data" order.
    QTarvomSearchDialog again(QStringLiteral("t"));
    QCOMPARE(again.size(), QSize(700, 400));
    QCOMPARE(again.fromEdit()->text(), QStringLiteral("2011-03-01"));
    QCOMPARE(again.toEdit()->text(), QStringLiteral("2011-03-31"));
    QVERIFY(!again.findChild<QCheckBox *>()->isChecked());
    QVERIFY(qobject_cast<QRadioButton *>(button(&again, QStringLiteral("Data")))->isChecked());
    QVERIFY(!qobject_cast<QRadioButton *>(button(&again, QStringLiteral("Partener")))->isChecked());
}

void TestTarvom::rejectedStoresNothing()
{
    {
        QTarvomSearchDialog dialog(QStringLiteral("t"));
        button(&dialog, QStringLiteral("Luna"))->click();
        // The dates "Luna" filled are discarded with the rejection.
        dialog.reject();
    }
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestTarvom::editorStaysEmpty()
{
    // Rows a Hostware read left behind are neither shown nor posted here.
    QVERIFY(exec(QStringLiteral("INSERT INTO import_hostware_receptii (belyeg,total_cu_tva,total_tva,data_operatie,"
                                "cod_partener,partener_hostware,numar_document,id_partener) VALUES ('2011A1',5.00,0.00,"
                                "'2011-01-05','H1','Furnizor','A1',1)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO import_hostware_vanzari (data_operatie,total_cu_tva,total_tva,total_consum) "
                                "VALUES ('2011-01-05',10.00,1.00,2.00)")));
    QuorlixMessageRecorder boxes;
    QImportTarvomEditor editor(QStringLiteral("Import date din Tarvom"));
    // The editor has no partner action, and its posting starts disabled.
    QVERIFY(!editor.partnerAction());
    QVERIFY(!editor.validateAction()->isEnabled());
    QCOMPARE(editor.validateAction()->shortcut(), QKeySequence(Qt::Key_V));
    QCOMPARE(editor.searchAction()->shortcut(), QKeySequence(Qt::Key_F9));
    QuorlixUiRecorder ui;
    QString title;
    // Intercepts modal dialogs: records the title and, for the Tarvom dialog, enters January 2011
    // and accepts; any other dialog is rejected.
    ui.answerDialog([&title](QDialog *d) {
        title = d->windowTitle();
        auto *dialog = qobject_cast<QTarvomSearchDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->fromEdit()->setText(QStringLiteral("2011-01-01"));
        dialog->toEdit()->setText(QStringLiteral("2011-01-31"));
        return int(QDialog::Accepted);
    });
    QSignalSpy empty(&editor, &QImportTarvomEditor::modelIsEmpty);
    editor.searchAction()->trigger();
    QCOMPARE(title, QStringLiteral("Cautare date Tarvom pentru import"));
    QCOMPARE(QSettings().value(QStringLiteral("tarvomsearch/dela")).toString(), QStringLiteral("2011-01-01"));
    // The search emits modelIsEmpty once with true, and posting stays disabled.
    QCOMPARE(empty.size(), 1);
    QVERIFY(empty.last().at(0).toBool());
    QVERIFY(!editor.validateAction()->isEnabled());
    // Triggering the connection action loads nothing either.
    editor.connectionAction()->trigger();
    // Every view from Receipts to SalesTotal has a model with no rows and no columns.
    for (int v = QImportWindow::Receipts; v <= QImportWindow::SalesTotal; ++v) {
        QQuorlixSqlModel *m = editor.model(QImportWindow::View(v));
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(m->columnCount(), 0);
        // The captions given before any query are not kept.
        QVERIFY(m->headerData(1, Qt::Horizontal).toString() != QLatin1String("Receptii"));
    }
    QVERIFY(boxes.isEmpty());
    // The staged Hostware receipt is still there, and no document was posted.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM import_hostware_receptii")), QStringLiteral("1"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc")), QStringLiteral("0"));
}

void TestTarvom::editorGeometryKeys()
{
    {
        QImportTarvomEditor editor(QStringLiteral("Import date din Tarvom"));
        // Default sizes when nothing is stored: the window is 511 × 758 and its dialog 400 × 217.
        QCOMPARE(editor.size(), QSize(511, 758));
        QCOMPARE(editor.dialogSize(), QSize(400, 217));
        editor.resize(600, 700);
    }
    QSettings s;
    QStringList keys = s.allKeys();
    keys.sort();
    // Closing the editor stores five size keys under "importtarvom".
    QCOMPARE(keys, (QStringList{"importtarvom/Size", "importtarvom/cspsize", "importtarvom/edSize",
                                "importtarvom/spsize", "importtarvom/vanzspsize"}));
    QCOMPARE(s.value(QStringLiteral("importtarvom/Size")).toSize(), QSize(600, 700));
    // A reopened editor takes the stored 600 × 700.
    QImportTarvomEditor again(QStringLiteral("Import date din Tarvom"));
    QCOMPARE(again.size(), QSize(600, 700));
}

QTEST_MAIN(TestTarvom)
#include "tst_tarvom.moc"
