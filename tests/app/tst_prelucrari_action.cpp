/*
 * Drives the main window's "&Prelucrari..." action end to end on a company built by the fixture.
 * initTestCase creates the catalogue and the company and gives root the same working date in both
 * user tables. runsTheShippedClosing then posts one sale, triggers the action, answers its chooser
 * dialog and confirmation box, and reads back what centraliser 8 holds. The message recorder in
 * initTestCase expects no box at all during setup. m_company carries the company name from setup
 * into the test and into cleanupTestCase, which drops that database.
 */
#include "app_fixture.h"
#include "mainwindow.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <memory>

// "&Prelucrari..." of a fresh install: the catalogue and a company made by the
// shipped scripts, the program's own wiring, the shipped processing.
class TestPrelucrariAction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runsTheShippedClosing();

private:
    QString m_company;
};

void TestPrelucrariAction::initTestCase()
{
    QuorlixTest::useTestLogin();
    QuorlixMessageRecorder boxes;
    QVERIFY(AppFixture::createCatalogue());
    m_company = AppFixture::createCompany(QStringLiteral("prl"), QStringLiteral("Beta SRL"));
    QVERIFY(!m_company.isEmpty());
    // REPLACE makes the setup repeatable: root's row is overwritten, not duplicated. Both tables
    // get 2026-03-15, so the sale below, dated 2026-03-10, falls in the same month as the working
    // date in either table.
    QVERIFY(QuorlixTest::execAll(AppFixture::admin(), {
        QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('root', '2026-03-15')"),
        QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('root', '2026-03-15')")}));
    QCOMPARE(boxes.titles(), QStringList());
}

void TestPrelucrariAction::cleanupTestCase()
{
    MainWindow::clearRegistrations();
    QuorlixTest::dropDatabase(m_company);
}

void TestPrelucrariAction::runsTheShippedClosing()
{
    // The global current database must name the company before QuorlixDb::company() and the window
    // are used. Settings and editor registrations are reset so the window is built only from this
    // company and the program's own wiring.
    g_currentDatabase = m_company;
    QuorlixTest::clearSettings();
    MainWindow::clearRegistrations();
    registerQuorlixEditors();
    QuorlixMessageRecorder boxes;
    auto mw = std::make_unique<MainWindow>();

    // A sale of the working month: 707.01 is credited 500.00.
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation) VALUES (2, '2026-03-10')")));
    const QVariant doc = q.lastInsertId();
    // Each INSERT ... SELECT writes a row only when the account value exists in quorlix_plan_cont,
    // so a missing account leaves no row rather than an error. debit_credit 0 is read back below
    // as D and 1 as C: 4111 is debited and 707.01 credited with 500.00.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                                              "date_centr_cont) SELECT ?, id_account, ?, ?, '2026-03-10' FROM "
                                              "quorlix_plan_cont WHERE value_account=?"),
                            {doc, 0, QStringLiteral("500.00"), QStringLiteral("4111")}));
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                                              "date_centr_cont) SELECT ?, id_account, ?, ?, '2026-03-10' FROM "
                                              "quorlix_plan_cont WHERE value_account=?"),
                            {doc, 1, QStringLiteral("500.00"), QStringLiteral("707.01")}));

    QAction *action = nullptr;
    // The action is matched by its visible text including the & mnemonic; if several match, the
    // last one found is kept.
    for (QAction *a : mw->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Prelucrari..."))
            action = a;
    QVERIFY(action);
    QVERIFY(action->isEnabled());

    // Yes is queued in advance for the confirmation box the action raises, which is checked
    // afterwards by its title Prelucrari.
    boxes.queueAnswer(QMessageBox::Yes);
    QuorlixUiRecorder ui;
    QStringList listed;
    // The chooser dialog is answered in place: every offered row is recorded, and row 0, the only
    // shipped processing, is selected before accepting.
    ui.answerDialog([&](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        list->setCurrentRow(0);
        return int(QDialog::Accepted);
    });
    action->trigger();
    QCOMPARE(listed, QStringList{QStringLiteral("Inchiderea conturilor de venituri si cheltuieli")});
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Prelucrari")});

    // 707.01 = 121 with 500.00, in one balanced document of centraliser 8.
    QVERIFY(q.exec(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(p.value_account, IF(c.debit_credit=0, ' D ', ' C '), c.suma) "
                                  "ORDER BY p.value_account) FROM quorlix_centr_row r, quorlix_centr_cont c, "
                                  "quorlix_plan_cont p WHERE r.id_centr_doc=8 AND c.id_centr_row=r.id_centr_row AND "
                                  "c.id_account=p.id_account")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("121 C 500.00,707.01 D 500.00"));
}

QTEST_MAIN(TestPrelucrariAction)
#include "tst_prelucrari_action.moc"
