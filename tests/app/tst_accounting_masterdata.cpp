/*
 * Runs the accounting menus of a fresh install against a real server. initTestCase builds the
 * catalogue and one company, gives root a fixed working date in both user tables, points
 * g_currentDatabase at the company and registers the program's editors. Each test then makes its
 * own MainWindow and opens editors through the same slots the menus call. A QuorlixMessageRecorder
 * in each test collects message boxes, so any unexpected box fails the test instead of waiting for
 * a click. cleanupTestCase drops only the company; the catalogue stays for the next test binary.
 */
#include "../dbf/dbf_fixture.h"
#include "app_fixture.h"
#include "mainwindow.h"
#include "qplanconteditor.h"
#include "qquorlixtableview.h"
#include "qsoldinitialeditor.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The accounting master data of a fresh install, reached through the main
// window: every editor opens; an account is picked through the full picker;
// a trial balance is imported into the working year's opening balances; an
// account with a balance cannot be deleted.
class TestAccountingMasterData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editorsOpenFromTheMainWindow();
    void otherEditorsOpenFromTheMainWindow();
    void pickImportAndRefusedDelete();

private:
    // Unique database name of the company made in initTestCase; cleanupTestCase drops it.
    QString m_company;
};

void TestAccountingMasterData::initTestCase()
{
    QuorlixTest::useTestLogin();
    // Any box raised while the catalogue and company are built lands here, and the check after the
    // inserts fails on the first one.
    QuorlixMessageRecorder boxes;
    QVERIFY(AppFixture::createCatalogue());
    m_company = AppFixture::createCompany(QStringLiteral("amd"), QStringLiteral("Gamma SRL"));
    QVERIFY(!m_company.isEmpty());
    // REPLACE makes this work whether or not root already has rows, and pins the working date that
    // the opening-balance import later uses as its year.
    QVERIFY(QuorlixTest::execAll(AppFixture::admin(), {
        QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('root', '2026-03-15')"),
        QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('root', '2026-03-15')")}));
    QCOMPARE(boxes.titles(), QStringList());
    // The company is selected through the global before any MainWindow is made, so every window
    // below opens on it.
    g_currentDatabase = m_company;
    QuorlixTest::clearSettings();
    // Registrations are cleared first so registerQuorlixEditors starts from an empty table;
    // cleanupTestCase clears them again so nothing leaks to other tests.
    MainWindow::clearRegistrations();
    registerQuorlixEditors();
}

void TestAccountingMasterData::cleanupTestCase()
{
    MainWindow::clearRegistrations();
    QuorlixTest::dropDatabase(m_company);
}

void TestAccountingMasterData::editorsOpenFromTheMainWindow()
{
    QuorlixMessageRecorder boxes;
    auto mw = std::make_unique<MainWindow>();
    // Each row pairs an editor kind with the slot that opens it, the most-derived class expected
    // and the window title it must carry.
    const struct {
        MainWindow::Editor kind;
        void (MainWindow::*open)();
        const char *className;
        const char *title;
    } editors[] = {
        {MainWindow::PlanCont, &MainWindow::planCont, "QPlanContEditor", "Planul de conturi"},
        {MainWindow::Valute, &MainWindow::valute, "QValuteEditor", "Curs valutar"},
        {MainWindow::OperatiiPredefinite, &MainWindow::operatiiPredefinite, "QOperatiiPredefiniteEditor",
         "Operatii predefinite"},
        {MainWindow::SoldInitial, &MainWindow::soldInitial, "QSoldInitialEditor", "Solduri initiale"},
        {MainWindow::Monetar, &MainWindow::monetar, "QMonetarEditor", "Monetar"},
    };
    for (const auto &e : editors) {
        // Registration is checked before opening, so a missing registration fails here instead of
        // as a null editor below.
        QVERIFY(MainWindow::hasEditor(e.kind));
        (mw.get()->*e.open)();
        QWidget *editor = mw->editor(e.kind);
        QVERIFY2(editor, e.className);
        // metaObject()->className() gives the most-derived class, so a registered widget of
        // another class fails even if its title matched.
        QCOMPARE(editor->metaObject()->className(), e.className);
        QCOMPARE(editor->windowTitle(), QString::fromLatin1(e.title));
    }
    // The text of the last box is built only when a box came, and then becomes the failure
    // message.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
}

// The stock, payroll and import windows open from the menus of a fresh
// install through the program's own registrations, without a box.
void TestAccountingMasterData::otherEditorsOpenFromTheMainWindow()
{
    QuorlixMessageRecorder boxes;
    auto mw = std::make_unique<MainWindow>();
    const struct {
        MainWindow::Editor kind;
        void (MainWindow::*open)();
        const char *className;
    } editors[] = {
        {MainWindow::Intrari, &MainWindow::intrari, "QIntrariEditor"},
        {MainWindow::Iesiri, &MainWindow::iesiri, "QIesiriEditor"},
        {MainWindow::Stoc, &MainWindow::stoc, "QStoc"},
        {MainWindow::Inventory, &MainWindow::inventory, "QInventoryEditor"},
        {MainWindow::Personal, &MainWindow::personal, "QPersonalEditor"},
        {MainWindow::Salar, &MainWindow::salar, "QSalarEditor"},
        {MainWindow::ImportHostware, &MainWindow::importHostware, "QImportHostwareEditor"},
        {MainWindow::ImportTarvom, &MainWindow::importTarvom, "QImportTarvomEditor"},
        {MainWindow::ImportSapel, &MainWindow::importSapel, "QImportSapelEditor"},
        {MainWindow::ExportSapel, &MainWindow::exportSapel, "QExportSapelEditor"},
    };
    for (const auto &e : editors) {
        // The class name as message tells which of the ten kinds is unregistered.
        QVERIFY2(MainWindow::hasEditor(e.kind), e.className);
        (mw.get()->*e.open)();
        QWidget *editor = mw->editor(e.kind);
        QVERIFY2(editor, e.className);
        QCOMPARE(editor->metaObject()->className(), e.className);
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
}

void TestAccountingMasterData::pickImportAndRefusedDelete()
{
    QuorlixMessageRecorder boxes;
    auto mw = std::make_unique<MainWindow>();

    // The account field picks through the picker: prefix 5121, Enter.
    {
        // The field starts with the prefix 5121; F9 opens the picker, which must narrow the chart
        // to a single row for the answer to press Return on it.
        QAccountLineEdit field(QStringLiteral("5121"));
        QuorlixUiRecorder ui;
        ui.answerDialog([](QDialog *d) {
            auto *picker = qobject_cast<QPlanContEditor *>(d);
            // Any other dialog, or a list that is not exactly one row, gets -1 instead of a dialog
            // result, and the text check below then fails.
            if (!picker || picker->view()->model()->rowCount() != 1)
                return -1;
            QTest::keyClick(picker->view(), Qt::Key_Return);
            return d->result();
        });
        QTest::keyClick(&field, Qt::Key_F9);
        // The picked account replaces the prefix with the full code 5121.01, which verify() then
        // accepts as an account of the chart.
        QCOMPARE(field.text(), QStringLiteral("5121.01"));
        QVERIFY(field.verify());
    }

    // The trial balance of the working year.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    using DbfFixture::pad;
    // Each record starts with a blank deletion-flag byte, then CONT padded to 20 and the two
    // balances right-justified to 15, matching the field widths declared below.
    auto line = [](const QByteArray &cont, const QByteArray &d, const QByteArray &c) {
        return ' ' + pad(cont, 20) + d.rightJustified(15) + c.rightJustified(15);
    };
    QFile file(dir.filePath(QStringLiteral("balanta.dbf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The debits are 2500.00 + 120.40 = 2620.40, equal to the single credit of 1012, so the
    // balance is even.
    file.write(DbfFixture::dbf(0x03, {{"CONT", 'C', 20, 0}, {"SOLD_D", 'N', 15, 2}, {"SOLD_C", 'N', 15, 2}},
                               {line("5121.01", "2500.00", "0.00"), line("5311", "120.40", "0.00"),
                                line("1012", "0.00", "2620.40")}));
    file.close();

    mw->soldInitial();
    auto *balances = qobject_cast<QSoldInitialEditor *>(mw->editor(MainWindow::SoldInitial));
    QVERIFY(balances);
    {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            // The dialog takes a folder, not a file; the trial balance sits in it as balanta.dbf.
            d->findChild<QLineEdit *>(QStringLiteral("loadpath"))->setText(dir.path());
            d->accept();
            return d->result();
        });
        // The import is found by position: the fourth command action. Reordering the editor's
        // actions breaks this line.
        balances->commandActions().at(3)->trigger();
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // One row per record: 5121.01, 5311 and 1012.
    QCOMPARE(balances->model()->rowCount(), 3);
    // With the balanced import traced above, column 1 of the totals shows 2,620.40 and column 3
    // shows 0.00.
    QCOMPARE(balances->totalsModel()->index(0, 1).data().toString(), QStringLiteral("2,620.40"));
    QCOMPARE(balances->totalsModel()->index(0, 3).data().toString(), QStringLiteral("0.00"));

    // 5311 has a balance now: the chart refuses to delete it.
    mw->planCont();
    auto *chart = qobject_cast<QPlanContEditor *>(mw->editor(MainWindow::PlanCont));
    QVERIFY(chart);
    const QAbstractItemModel *model = chart->view()->model();
    // Selects the row whose column 1 reads 5311; if none matches, nothing is selected and the
    // getAccount check fails.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == QLatin1String("5311"))
            chart->view()->setCurrentIndex(model->index(row, 1));
    QCOMPARE(chart->getAccount(), QStringLiteral("5311"));
    // Yes answers the confirmation box, so the refusal that follows comes from the balance check
    // and not from a No.
    boxes.queueAnswer(QMessageBox::Yes);
    QTest::keyClick(chart->view(), Qt::Key_Delete);
    QCOMPARE(boxes.titles(), (QStringList{"Stergere cont", "Eroare"}));
    QCOMPARE(boxes.last().text, QStringLiteral("Cont existent in solduri initiale, nu se poate sterge"));
    QSqlQuery q(QuorlixDb::company());
    // The account row is still in the chart after the refused delete.
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM quorlix_plan_cont WHERE value_account='5311'")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

QTEST_MAIN(TestAccountingMasterData)
#include "tst_accounting_masterdata.moc"
