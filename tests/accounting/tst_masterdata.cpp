// Exchange rates, opening balances by hand, the cash count and the
// predefined operations, on a company made by the shipped scripts.
#include "accounting_fixture.h"
#include <QAbstractButton>
#include "qmonetareditor.h"
#include "qoperatiipredefiniteeditor.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qsoldinitialeditor.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "qvaluteeditor.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTableView>
#include <QtTest>

using AccountingFixture::submit;

// Qt Test runs each private slot as one test and feeds each _data slot's rows to the slot of the
// same name; every test works on the one company held in m_company, and most begin by emptying or
// resetting the tables they read, so they do not rely on the order in which earlier tests left the
// data.
class TestMasterData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void ratesAreRefused_data();
    void ratesAreRefused();
    void rateEditKeepsTheDateAndDeleteAsks();

    void balanceTotals_data();
    void balanceTotals();
    void balanceByHandAndSeveralDeleted();

    void cashCountValueAndTotal();
    void typedAmountsStoredOrRefused_data();
    void typedAmountsStoredOrRefused();
    void cashCountListing();

    void operationLinesAndSides();
    void operationWithLinesIsNotDeleted();
    void lineNeedsAnOperation();
    void formLeavesOutAnUnknownColumn();

private:
    bool storeRate(bool stored);
    bool operations(bool withLines);

    // Created once in initTestCase and dropped in cleanupTestCase; all tests run their SQL through
    // its exec and scalar.
    AccountingFixture::Company m_company;
    QString m_rateDate; // a date of this test's own in the shared catalogue
};

void TestMasterData::initTestCase()
{
    // The working date given here is what the rate form proposes as its default date and where the
    // balance editor's shown year 2026 comes from.
    QVERIFY(m_company.create(QStringLiteral("md"), QStringLiteral("2026-03-15")));
    // The catalogue is shared by the tests running beside this one.
    m_rateDate = QStringLiteral("2%1-01-01").arg(QCoreApplication::applicationPid() % 900 + 100, 3, 10, QLatin1Char('0'));
    // m_rateDate folds the process id into 100..999, so pid 12345 gives 12345 % 900 + 100 = 745
    // and the date 2745-01-01; a row left by an earlier run with the same pid is removed before
    // any test counts rows for that date.
    m_company.exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"), {m_rateDate});
}

void TestMasterData::cleanupTestCase()
{
    // The rate row lives in the catalogue that other tests also use, so it is deleted by its own
    // date before the company is dropped.
    m_company.exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"), {m_rateDate});
    // A QCOMPARE that fails inside cashCountListing returns before that test clears the hook,
    // which would leave installed a lambda that captures locals that no longer exist; clearing it
    // here covers that case.
    QuorlixAccountingHooks::setMonetarPrinter({});
    m_company.drop();
}

// ---------------------------------------------------------------- exchange rates

// This test's date with a rate (4.9750 euro, 4.5612 dollars) or without one.
bool TestMasterData::storeRate(bool stored)
{
    // The old row is deleted first so that an insert for the same date cannot collide with it;
    // when stored is false the || stops early and no insert runs, and a false result from either
    // statement makes the caller's QVERIFY fail.
    return m_company.exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"), {m_rateDate})
           && (!stored
               || m_company.exec(QStringLiteral("INSERT INTO quorlix.quorlix_curs_valutar (data_curenta, curs_euro, "
                                                "curs_usd) VALUES (?, 4.9750, 4.5612)"),
                                 {m_rateDate}));
}

void TestMasterData::ratesAreRefused_data()
{
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("usd");
    QTest::addColumn<QString>("refusal"); // title of the box, empty when stored
    QTest::addColumn<bool>("dateTaken");  // a rate already stored for the date
    // The first three rows hold input that the editor refuses with a single box titled Eroare; the
    // last row stores a rate for the date beforehand, so adding a second one for that date fails
    // and the box reports it.
    QTest::newRow("empty euro") << "" << "4.5" << "Eroare" << false;
    QTest::newRow("zero dollar") << "4.97" << "0" << "Eroare" << false;
    QTest::newRow("negative") << "-1" << "4.5" << "Eroare" << false;
    QTest::newRow("stored") << "4.9750" << "4.5612" << "" << false;
    QTest::newRow("same date again: the server refuses") << "5" << "5" << "Eroare" << true;
}

void TestMasterData::ratesAreRefused()
{
    QFETCH(QString, euro);
    QFETCH(QString, usd);
    QFETCH(QString, refusal);
    QFETCH(bool, dateTaken);
    // A rate exists for the date before the form opens only in the row whose dateTaken is true.
    QVERIFY(storeRate(dateTaken));
    QValuteEditor editor(QStringLiteral("Curs valutar"));
    // The current euro/usd text for the date is kept, so that a refused row can prove afterwards
    // that nothing was changed.
    const QString before = m_company.scalar(QStringLiteral("SELECT CONCAT(curs_euro, '/', curs_usd) FROM "
                                                           "quorlix.quorlix_curs_valutar WHERE data_curenta=?"),
                                            {m_rateDate})
                               .toString();
    QuorlixUiRecorder ui;
    QString proposedDate;
    // The handler records the date the form offers and then replaces it with the test's own date,
    // so the new row lands on m_rateDate rather than on the company date.
    ui.answerDialog([&](QDialog *d) {
        auto *date = d->findChild<QDateLineEdit *>(QStringLiteral("date"));
        proposedDate = date->text();
        date->setText(m_rateDate);
        d->findChild<QLineEdit *>(QStringLiteral("euro"))->setText(euro);
        d->findChild<QLineEdit *>(QStringLiteral("usd"))->setText(usd);
        submit(d); // a refused field keeps the form open
        // The handler answers with the dialog's result after the submit attempt rather than with
        // submit's return value, because a refused field leaves the form open and not accepted.
        return d->result();
    });
    QuorlixMessageRecorder boxes;
    // Action 1 opens the add form; in this editor action 0 is the Return-key edit and action 2 is
    // the delete.
    editor.commandActions().at(1)->trigger();
    QCOMPARE(proposedDate, QStringLiteral("2026-03-15"));
    const QString after = m_company.scalar(QStringLiteral("SELECT CONCAT(curs_euro, '/', curs_usd) FROM "
                                                          "quorlix.quorlix_curs_valutar WHERE data_curenta=?"),
                                           {m_rateDate})
                              .toString();
    // On success no box appears, the row is stored with four decimals, and the view's current row
    // moves to the new rate, whose date the model holds in column 3.
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(after, QStringLiteral("4.9750/4.5612"));
        const QModelIndex current = editor.view()->currentIndex();
        QCOMPARE(editor.model()->index(current.row(), 3).data().toDate().toString(Qt::ISODate), m_rateDate);
    } else {
        // A refusal shows exactly one box, and the stored text must equal the snapshot: empty when
        // no rate existed, or 4.9750/4.5612 in the dateTaken row.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, refusal);
        QCOMPARE(after, before);
    }
}

void TestMasterData::rateEditKeepsTheDateAndDeleteAsks()
{
    QVERIFY(storeRate(true));
    QValuteEditor editor(QStringLiteral("Curs valutar"));
    QDate rateDate = QDate::fromString(m_rateDate, Qt::ISODate);
    // setDate makes the row for that date the view's current row, and the edit command acts on
    // that row.
    editor.setDate(rateDate);
    QCOMPARE(editor.model()->index(editor.view()->currentIndex().row(), 3).data().toDate(), rateDate);

    QuorlixUiRecorder ui;
    bool dateReadOnly = false;
    // The handler checks that the edit form shows the date as read-only and changes only the euro
    // field.
    ui.answerDialog([&](QDialog *d) {
        dateReadOnly = d->findChild<QDateLineEdit *>(QStringLiteral("date"))->isReadOnly();
        d->findChild<QLineEdit *>(QStringLiteral("euro"))->setText(QStringLiteral("5.0101"));
        return submit(d);
    });
    QuorlixMessageRecorder boxes;
    QCOMPARE(editor.commandActions().at(0)->shortcut(), QKeySequence(Qt::Key_Return));
    editor.commandActions().at(0)->trigger();
    QVERIFY(dateReadOnly);
    // Only the euro rate changes; the usd rate keeps the 4.5612 stored by storeRate.
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT CONCAT(curs_euro, '/', curs_usd) FROM quorlix.quorlix_curs_valutar "
                                             "WHERE data_curenta=?"),
                              {m_rateDate}),
             QVariant(QStringLiteral("5.0101/4.5612")));

    // The first delete is answered No, so the row must survive it; the second is answered Yes and
    // must remove it.
    boxes.queueAnswer(QMessageBox::No);
    editor.commandActions().at(2)->trigger();
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere curs valutar"));
    QVERIFY(m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"),
                             {m_rateDate})
                .toInt()
            == 1);
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(2)->trigger();
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"),
                              {m_rateDate})
                 .toInt(),
             0);
    // Two boxes means each delete asked its question once and no error box followed either one.
    QCOMPARE(boxes.count(), 2);
}

// ---------------------------------------------------------------- opening balances

void TestMasterData::balanceTotals_data()
{
    QTest::addColumn<QStringList>("amounts"); // debit,credit pairs as the list shows them
    QTest::addColumn<QStringList>("totals");
    // Totals are the debit sum, the credit sum and the debit minus credit, with the separators
    // dropped: 1234.56 − 1000.00 = 234.56, and in the next row 10.05 − 20.10 = −10.05.
    QTest::newRow("thousands separators") << QStringList{"1,234.56", "0.00", "0.00", "1,000.00"}
                                          << QStringList{"1234.56", "1000.00", "234.56"};
    QTest::newRow("negative difference") << QStringList{"10.05", "0.00", "0.00", "20.10"}
                                         << QStringList{"10.05", "20.10", "-10.05"};
    QTest::newRow("empty list") << QStringList{} << QStringList{"0.00", "0.00", "0.00"};
    // Debits 0.10 + 0.20 + 1000000.01 = 1000000.31 and credit 0.30 give 1000000.01, which must
    // come out to the exact cent.
    QTest::newRow("many cents stay exact") << QStringList{"0.10", "0.00", "0.20", "0.00", "1,000,000.01", "0.30"}
                                           << QStringList{"1000000.31", "0.30", "1000000.01"};
}

void TestMasterData::balanceTotals()
{
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, totals);
    QList<QPair<QString, QString>> pairs;
    // Entries are paired two at a time, so an odd entry at the end would be dropped by the i + 1 <
    // size test.
    for (int i = 0; i + 1 < amounts.size(); i += 2)
        pairs.append({amounts.at(i), amounts.at(i + 1)});
    // totals is called without an editor or a database, on the strings exactly as the list shows
    // them.
    QCOMPARE(QSoldInitialEditor::totals(pairs), totals);
}

void TestMasterData::balanceByHandAndSeveralDeleted()
{
    // The table is emptied so the editor opens with no rows and zero totals.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM quorlix_sold_initial")));
    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    QCOMPARE(editor.shownYear(), QStringLiteral("2026"));
    // With no rows the edit action (0) is disabled and the difference column shows 0.00.
    QVERIFY(!editor.commandActions().at(0)->isEnabled());
    QCOMPARE(editor.totalsModel()->index(0, 3).data().toString(), QStringLiteral("0.00"));

    QuorlixMessageRecorder boxes;
    // The three lines are a debit-only line, a credit-only line and an analytic account 401.01
    // with a credit of 0.5; an empty field is left blank.
    for (const auto &line : QList<QStringList>{{"5311", "1234.5", ""}, {"1012", "", "2000"}, {"401.01", "", "0.5"}}) {
        // A fresh recorder in each pass means each add form is answered by the handler for that
        // pass's line.
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QAccountLineEdit *>(QStringLiteral("account"))->setText(line.at(0));
            d->findChild<QLineEdit *>(QStringLiteral("debit"))->setText(line.at(1));
            d->findChild<QLineEdit *>(QStringLiteral("credit"))->setText(line.at(2));
            return submit(d);
        });
        editor.commandActions().at(1)->trigger();
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(editor.model()->rowCount(), 3);
    QVERIFY(editor.commandActions().at(0)->isEnabled());
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("1,234.50"));
    // The debit total is shown with a thousands separator, and the difference is 1234.50 − (2000 +
    // 0.5) = −766.00.
    QCOMPARE(editor.totalsModel()->index(0, 3).data().toString(), QStringLiteral("-766.00"));
    // Each of the three rows is stored with the year of the working date.
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT GROUP_CONCAT(current_year) FROM quorlix_sold_initial")),
             QVariant(QStringLiteral("2026,2026,2026")));

    // An accumulator is refused by the account field; the form stays open.
    {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QAccountLineEdit *>(QStringLiteral("account"))->setText(QStringLiteral("401"));
            return submit(d);
        });
        editor.commandActions().at(1)->trigger();
        // The synthetic account 401 is refused by the field's own message, and the row count stays
        // at 3.
        QCOMPARE(boxes.last().text, QStringLiteral("Cont sintetic, folositi analiticele."));
        QCOMPARE(editor.model()->rowCount(), 3);
    }

    // Rows 0 and 2 (1012 and 5311) in one statement after one question.
    boxes.clear();
    QItemSelectionModel *selection = editor.view()->selectionModel();
    selection->clearSelection();
    selection->select(editor.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(editor.model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Only one Yes is queued, and only one box is seen, so both selected rows are removed after a
    // single question; the remaining 401.01 row leaves a difference of −0.50.
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(2)->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere sold initial"));
    QCOMPARE(editor.model()->rowCount(), 1);
    QCOMPARE(editor.model()->index(0, 0).data().toString(), QStringLiteral("401.01"));
    QCOMPARE(editor.totalsModel()->index(0, 3).data().toString(), QStringLiteral("-0.50"));

    selection->clearSelection();
    boxes.clear();
    // Deleting with nothing selected shows one Eroare box and asks no question.
    editor.commandActions().at(2)->trigger();
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Eroare")});

    // Moving the date into 2025 lists only that year's rows, and there are none, so delete is
    // disabled.
    editor.setDate(QDate(2025, 12, 31));
    QCOMPARE(editor.model()->rowCount(), 0);
    QVERIFY(!editor.commandActions().at(2)->isEnabled());
}

// ---------------------------------------------------------------- cash count

void TestMasterData::cashCountValueAndTotal()
{
    // With monetar emptied, action 1 starts disabled and becomes enabled once the first row
    // exists.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM monetar")));
    QMonetarEditor editor(QStringLiteral("Monetar"));
    QVERIFY(!editor.commandActions().at(1)->isEnabled());
    QuorlixMessageRecorder boxes;
    // Each call builds its own recorder, fills denomination and count, and triggers action 0,
    // which adds a row.
    auto add = [&](const QString &denomination, const QString &count) {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("denomination"))->setText(denomination);
            d->findChild<QLineEdit *>(QStringLiteral("count"))->setText(count);
            return submit(d);
        });
        editor.commandActions().at(0)->trigger();
    };
    add(QStringLiteral("50"), QStringLiteral("3"));
    QVERIFY(boxes.isEmpty());
    // The stored value is denomination × count: 50 × 3 = 150.00.
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT valoare FROM monetar")), QVariant(QStringLiteral("150.00")));
    // The totals model has one row holding a label and the sum of all values.
    QCOMPARE(editor.totalsModel()->index(0, 0).data().toString(), QStringLiteral("Total valoare"));
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("150.00"));
    QVERIFY(editor.commandActions().at(1)->isEnabled());

    // 0.5 × 7 = 3.50 is added, so the total becomes 150.00 + 3.50 = 153.50.
    add(QStringLiteral("0.5"), QStringLiteral("7"));
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("153.50"));

    // Editing the row of 50: count 4 gives 200, the other row stays.
    editor.view()->setCurrentIndex(editor.model()->index(1, 1));
    {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("count"))->setText(QStringLiteral("4"));
            return submit(d);
        });
        // Return on the view opens the edit form for the current row; row 1 is the 50 row because
        // 0.5 sorts first, and a count of 4 gives 4 × 50 = 200.00.
        QTest::keyClick(editor.view(), Qt::Key_Return);
    }
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT GROUP_CONCAT(valoare ORDER BY tip_moneda) FROM monetar")),
             QVariant(QStringLiteral("3.50,200.00")));

    // After a Yes, action 3 sets the count and the value to zero in every row but keeps the rows,
    // so two 0.000/0.00 entries remain and the total is 0.00.
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(3)->trigger();
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(cantitate, '/', valoare) ORDER BY tip_moneda) "
                                             "FROM monetar")),
             QVariant(QStringLiteral("0.000/0.00,0.000/0.00")));
    QCOMPARE(editor.totalsModel()->index(0, 1).data().toString(), QStringLiteral("0.00"));
}

// The opening balance and the cash count store what was typed (the decimal
// comma read) or refuse it with a box; nothing is clamped into the books.
void TestMasterData::typedAmountsStoredOrRefused_data()
{
    QTest::addColumn<bool>("cashCount");
    QTest::addColumn<QString>("first");  // debit, or the denomination
    QTest::addColumn<QString>("second"); // credit, or the count
    QTest::addColumn<QString>("stored"); // the row as written, empty: none
    QTest::addColumn<QString>("refusal");
    // "1,5" is read as 1.5, and the empty credit is stored as 0.00.
    QTest::newRow("balance, decimal comma") << false << "1,5" << "" << "1.50/0.00" << "";
    // A 15-digit amount is refused, and the box text must contain the phrase given in the row.
    QTest::newRow("balance, 15-digit typo") << false << "123456789012345" << "" << "" << "prea mare";
    // A third decimal in the credit is refused rather than rounded.
    QTest::newRow("balance, third decimal") << false << "" << "12.345" << "" << "2 zecimale";
    // The values are read as 0.5 × 2.5 = 1.25; the count keeps three decimals and the value keeps
    // two.
    QTest::newRow("cash count, decimal comma") << true << "0,5" << "2,5" << "0.50/2.500/1.25" << "";
    // Each figure fits; their product does not fit the value column.
    QTest::newRow("cash count, value beyond its column") << true << "500" << "99999999999" << ""
                                                        << "valoare";
}

void TestMasterData::typedAmountsStoredOrRefused()
{
    QFETCH(bool, cashCount);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    // Both tables are emptied, so the MAX below can only find the row written by this test.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM quorlix_sold_initial")));
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM monetar")));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // One handler serves both forms: only the balance form gets the account 5311, and the two
    // amount fields are found by the object names of the form in use.
    ui.answerDialog([&](QDialog *d) {
        if (!cashCount)
            d->findChild<QAccountLineEdit *>(QStringLiteral("account"))->setText(QStringLiteral("5311"));
        d->findChild<QLineEdit *>(QString::fromLatin1(cashCount ? "denomination" : "debit"))->setText(first);
        d->findChild<QLineEdit *>(QString::fromLatin1(cashCount ? "count" : "credit"))->setText(second);
        return submit(d);
    });
    // For the cash count action 0 adds a row, while for the balance action 1 does.
    if (cashCount) {
        QMonetarEditor editor(QStringLiteral("Monetar"));
        editor.commandActions().at(0)->trigger();
    } else {
        QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
        editor.commandActions().at(1)->trigger();
    }
    // IFNULL turns "no row" into an empty string, so an empty stored column means nothing was
    // written.
    const QString row = m_company
                            .scalar(cashCount ? QStringLiteral("SELECT IFNULL(MAX(CONCAT_WS('/', tip_moneda, cantitate, "
                                                               "valoare)), '') FROM monetar")
                                              : QStringLiteral("SELECT IFNULL(MAX(CONCAT_WS('/', sold_debit, "
                                                               "sold_credit)), '') FROM quorlix_sold_initial"))
                            .toString();
    QCOMPARE(row, stored);
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    }
}

void TestMasterData::cashCountListing()
{
    // An editor built while no printer hook is installed shows the listing action (4) disabled.
    QuorlixAccountingHooks::setMonetarPrinter({});
    {
        QMonetarEditor editor(QStringLiteral("Monetar"));
        QVERIFY(!editor.commandActions().at(4)->isEnabled());
    }
    bool written = false;
    QString asked;
    // The fake printer records the file it was given and returns written, which is false at first
    // to act as a failed printout.
    QuorlixAccountingHooks::setMonetarPrinter([&](const QString &file) {
        asked = file;
        return written;
    });
    QMonetarEditor editor(QStringLiteral("Monetar"));
    QAction *list = editor.commandActions().at(4);
    QVERIFY(list->isEnabled());
    QCOMPARE(list->shortcut(), QKeySequence(Qt::Key_L));
    QSignalSpy shown(&editor, &QMonetarEditor::showList);
    QuorlixMessageRecorder boxes;
    list->trigger();
    // A failed printout emits no showList, and the editor itself shows no box.
    QCOMPARE(shown.count(), 0);
    // The printout reports its own failure: the editor adds no second box.
    QVERIFY(boxes.titles().isEmpty());
    QCOMPARE(asked, QuorlixData::reportPath(QStringLiteral("monetar.html")));
    written = true;
    list->trigger();
    // Once the printer reports success, showList is emitted once with the same file path.
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toString(), asked);
    // The lambda captures written and asked, which are locals, so it is removed before they go out
    // of scope.
    QuorlixAccountingHooks::setMonetarPrinter({});
}

// ---------------------------------------------------------------- predefined operations

namespace {
// Fills the code and name in the add form (action 1) and returns how many dialogs were requested,
// so the caller can check that exactly one form opened.
int addOperation(QOperatiiPredefiniteEditor &editor, const QString &code, const QString &name)
{
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("code_predef_row"))->setText(code);
        d->findChild<QLineEdit *>(QStringLiteral("name_predef_row"))->setText(name);
        return submit(d);
    });
    editor.commandActions().at(1)->trigger();
    return int(ui.requests().size());
}

// side is the button id in the "side" group: 0 puts the account on the debit side and 1 on the
// credit side; action 4 adds a line to the current operation.
void addLine(QOperatiiPredefiniteEditor &editor, const QString &account, int side)
{
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QAccountLineEdit *>(QStringLiteral("account"))->setText(account);
        d->findChild<QButtonGroup *>(QStringLiteral("side"))->button(side)->setChecked(true);
        return submit(d);
    });
    editor.commandActions().at(4)->trigger();
}

// Lists each line as column 0 + "/" + column 1; a debit line reads "5311/" and a credit line reads
// "/4111".
QStringList lines(const QOperatiiPredefiniteEditor &editor)
{
    QStringList out;
    const QSqlQueryModel *m = editor.conturiModel();
    for (int row = 0; row < m->rowCount(); ++row)
        out << m->index(row, 0).data().toString() + QLatin1Char('/') + m->index(row, 1).data().toString();
    return out;
}
} // namespace

// No predefined operations, or "01" Plata furnizor without lines and "02"
// Incasare client with 5311 on the debit and 4111 on the credit side.
bool TestMasterData::operations(bool withLines)
{
    // The lines are deleted before the operations they refer to by id_predef_row.
    if (!m_company.exec(QStringLiteral("DELETE FROM quorlix_predef_cont"))
        || !m_company.exec(QStringLiteral("DELETE FROM quorlix_predef_row")))
        return false;
    if (!withLines)
        return true;
    // Operation 02 is joined with accounts 5311 and 4111; the IF gives 5311 the value 0 and 4111
    // the value 1, and the descending order inserts 5311 first.
    return m_company.exec(QStringLiteral("INSERT INTO quorlix_predef_row (code_predef_row, name_predef_row) VALUES "
                                         "('01', 'Plata furnizor'), ('02', 'Incasare client')"))
           && m_company.exec(QStringLiteral("INSERT INTO quorlix_predef_cont (id_predef_row, id_account, debit_credit) "
                                            "SELECT r.id_predef_row, c.id_account, IF(c.value_account='5311', 0, 1) "
                                            "FROM quorlix_predef_row r, quorlix_plan_cont c WHERE r.code_predef_row='02' "
                                            "AND c.value_account IN ('5311', '4111') ORDER BY c.value_account DESC"));
}

void TestMasterData::operationLinesAndSides()
{
    QVERIFY(operations(false));
    QOperatiiPredefiniteEditor editor(QStringLiteral("Operatii predefinite"));
    const QList<QAction *> a = editor.commandActions();
    // With no operations, actions 0, 2, 3, 5 and 6 are disabled; the failure message carries the
    // index of the action that was not.
    for (int i : {0, 2, 3, 5, 6})
        QVERIFY2(!a.at(i)->isEnabled(), qPrintable(QString::number(i)));
    QCOMPARE(a.at(6)->shortcut(), QKeySequence(Qt::Key_D));

    QuorlixMessageRecorder boxes;
    // 02 is added before 01, so the current row afterwards shows where the editor places a new
    // row, not the order in which rows were added.
    QCOMPARE(addOperation(editor, QStringLiteral("02"), QStringLiteral("Incasare client")), 1);
    QCOMPARE(addOperation(editor, QStringLiteral("01"), QStringLiteral("Plata furnizor")), 1);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(editor.operatiiModel()->rowCount(), 2);
    // The last row becomes current: "02" sorts last.
    QCOMPARE(editor.operatiiModel()->index(editor.operatiiView()->currentIndex().row(), 0).data().toString(),
             QStringLiteral("02"));
    // The id of 02 is kept so the SQL check below reads that operation's lines.
    const QString incasare = editor.currentOperationId();

    addLine(editor, QStringLiteral("5311"), 0);
    addLine(editor, QStringLiteral("4111"), 1);
    QVERIFY(boxes.isEmpty());
    QCOMPARE(lines(editor), (QStringList{"5311/", "/4111"}));
    // The line just added becomes the current line, so action 6 acts on 4111.
    QCOMPARE(editor.conturiModel()->index(editor.conturiView()->currentIndex().row(), 1).data().toString(),
             QStringLiteral("4111"));

    // D on the credit line moves it to the debit side and back.
    a.at(6)->trigger();
    QCOMPARE(lines(editor), (QStringList{"5311/", "4111/"}));
    // After the toggle both lines store 0 in debit_credit.
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT GROUP_CONCAT(debit_credit ORDER BY id_predef_cont) FROM "
                                             "quorlix_predef_cont WHERE id_predef_row=?"),
                              {incasare}),
             QVariant(QStringLiteral("0,0")));
    // A second D moves the line back to the credit side.
    a.at(6)->trigger();
    QCOMPARE(lines(editor), (QStringList{"5311/", "/4111"}));

    // An accumulator is refused by the line's account field.
    {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QAccountLineEdit *>(QStringLiteral("account"))->setText(QStringLiteral("411"));
            return submit(d);
        });
        a.at(4)->trigger();
        // The synthetic account 411 is refused, and the operation keeps its two lines.
        QCOMPARE(boxes.last().text, QStringLiteral("Cont sintetic, folositi analiticele."));
        QCOMPARE(lines(editor).size(), 2);
    }

    // The other operation has no lines; moving to it re-reads the list.
    editor.operatiiView()->setCurrentIndex(editor.operatiiModel()->index(0, 0));
    // Operation 01 at row 0 has no lines, so the list is empty and action 6 is disabled.
    QVERIFY(lines(editor).isEmpty());
    QVERIFY(!a.at(6)->isEnabled());
}

void TestMasterData::operationWithLinesIsNotDeleted()
{
    // Row 1 is 02 because the operations are ordered by code.
    QVERIFY(operations(true));
    QOperatiiPredefiniteEditor editor(QStringLiteral("Operatii predefinite"));
    const int row = 1; // "02", which has two lines
    editor.operatiiView()->setCurrentIndex(editor.operatiiModel()->index(row, 0));
    const QString id = editor.currentOperationId();
    QCOMPARE(lines(editor).size(), 2);
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    // Deleting an operation that has lines gives two boxes, the question and then the refusal, and
    // the operation stays.
    editor.commandActions().at(2)->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere operatie predefinita"));
    QCOMPARE(boxes.last().text, QStringLiteral("In operatie exista conturi, nu se poate sterge"));
    QCOMPARE(editor.operatiiModel()->rowCount(), 2);

    // Its lines deleted first, the operation goes.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is taken on each pass because every delete shortens the list; each line delete
        // asks, and each question is answered Yes.
        editor.conturiView()->setCurrentIndex(editor.conturiModel()->index(0, 0));
        boxes.queueAnswer(QMessageBox::Yes);
        editor.commandActions().at(5)->trigger();
    }
    QVERIFY(lines(editor).isEmpty());
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix_predef_cont WHERE id_predef_row=?"), {id})
                 .toInt(),
             0);
    // Operation 02 is selected again before it is deleted.
    editor.operatiiView()->setCurrentIndex(editor.operatiiModel()->index(row, 0));
    boxes.clear();
    boxes.queueAnswer(QMessageBox::Yes);
    editor.commandActions().at(2)->trigger();
    // This time only the question appears, and 01 becomes the current row.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(editor.operatiiModel()->rowCount(), 1);
    QCOMPARE(editor.operatiiModel()->index(editor.operatiiView()->currentIndex().row(), 0).data().toString(),
             QStringLiteral("01"));
}

void TestMasterData::lineNeedsAnOperation()
{
    QVERIFY(operations(false));
    QOperatiiPredefiniteEditor editor(QStringLiteral("Operatii predefinite"));
    QVERIFY(editor.currentOperationId().isEmpty());
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // With no current operation, adding a line asks for no form, shows one Eroare box and stores
    // no line.
    editor.commandActions().at(4)->trigger();
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Eroare")});
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix_predef_cont")).toInt(), 0);
}

void TestMasterData::formLeavesOutAnUnknownColumn()
{
    // The extra field is written into the shared catalogue for id_dialog 1 with a name_field that
    // the table does not have.
    QVERIFY(operations(false));
    // The catalogue's form names a column the table lacks.
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix.quorlix_predef_row_fields (id_dialog, code_field, "
                                          "name_field, label_field, label_field_ro, label_field_hu, label_field_en, "
                                          "qttype_fields) VALUES (1, '99', 'nu_exista', 'X', 'X', 'X', 'X', 's')")));
    QOperatiiPredefiniteEditor editor(QStringLiteral("Operatii predefinite"));
    QuorlixUiRecorder ui;
    QStringList shown;
    // The handler collects the names of the form's line edits and then rejects the form, so
    // nothing is saved.
    ui.answerDialog([&](QDialog *d) {
        for (QLineEdit *e : d->findChildren<QLineEdit *>())
            shown << e->objectName();
        return int(QDialog::Rejected);
    });
    QuorlixMessageRecorder boxes;
    editor.commandActions().at(1)->trigger();
    // The catalogue row is removed straight after the trigger and before any check, so a failing
    // QCOMPARE cannot leave it behind for other tests.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM quorlix.quorlix_predef_row_fields WHERE name_field='nu_exista'")));
    // The unknown column gives one Eroare box naming it, and the form still opens with just the
    // two known fields.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("nu_exista")));
    shown.sort();
    QCOMPARE(shown, (QStringList{"code_predef_row", "name_predef_row"}));
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix_predef_row")).toInt(), 0);
}

// QTEST_MAIN supplies main(); the moc include is needed because this Q_OBJECT class is declared in
// the .cpp file.
QTEST_MAIN(TestMasterData)
#include "tst_masterdata.moc"
