// The chart-of-accounts editor on a company made by the shipped scripts.
#include "accounting_fixture.h"
#include <QAbstractButton>
#include "qplanconteditor.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

using AccountingFixture::submit;

// Test slots run in declaration order against one company database held in m_company, so rows a
// test leaves behind stay visible to later tests; accounts 9901 to 9932 are each given to one
// test, except 9920, which duplicateSymbolNamed removes at its end so that typeAndValidityCycle
// can insert it again.
class TestPlanCont : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void deleteChecksReferences_data();
    void deleteChecksReferences();
    void addedAccountKeepsItsTextAndIsSelected();
    void duplicateSymbolNamed_data();
    void duplicateSymbolNamed();
    void editChangesNameTypeAndValidity();
    void typeAndValidityCycle();
    void accumulatorRefusedWhileItHoldsAnOpeningBalance_data();
    void accumulatorRefusedWhileItHoldsAnOpeningBalance();
    void listingThroughTheHook();
    void emptyListDisablesRowCommands();

private:
    // The editor with the row of `symbol` current.
    static bool selectSymbol(QPlanContEditor &editor, const QString &symbol);
    AccountingFixture::Company m_company;
};

// If the company cannot be created, Qt Test skips every test function and still calls
// cleanupTestCase.
void TestPlanCont::initTestCase() { QVERIFY(m_company.create(QStringLiteral("pc"), QStringLiteral("2026-03-15"))); }

void TestPlanCont::cleanupTestCase()
{
    // Clears the listing hook even when a test returned early on a failed check before its own
    // reset, so no callback outlives the locals it captured by reference.
    QuorlixAccountingHooks::setAccountingListing({});
    m_company.drop();
}

// Scans column 1, where the model holds the account symbol, and makes the first matching row
// current; returns false when no row matches, which the delete test uses to prove the view was
// reloaded.
bool TestPlanCont::selectSymbol(QPlanContEditor &editor, const QString &symbol)
{
    const QAbstractItemModel *model = editor.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == symbol) {
            editor.view()->setCurrentIndex(model->index(row, 1));
            return true;
        }
    return false;
}

void TestPlanCont::deleteChecksReferences_data()
{
    QTest::addColumn<QString>("symbol");
    // A row value of "accumulator" marks the account with valid_account 1 instead of adding a
    // referring row.
    QTest::addColumn<QStringList>("uses"); // referring tables, or "accumulator"
    QTest::addColumn<QString>("refusal");  // empty: the account is deleted
    // Each row uses its own symbol, because refused accounts stay in the shared database and would
    // collide with the next row's insert.
    QTest::newRow("posted in a journal") << "9901" << QStringList{"quorlix_centr_cont"}
                                         << "Cont existent in centralizatoare, nu se poate sterge";
    QTest::newRow("in a definition") << "9902" << QStringList{"quorlix_cont_gest"}
                                     << "Cont existent in definitii, nu se poate sterge";
    QTest::newRow("in a predefined operation") << "9903" << QStringList{"quorlix_predef_cont"}
                                               << "Cont existent in operatii predefinite, nu se poate sterge";
    QTest::newRow("has an opening balance") << "9904" << QStringList{"quorlix_sold_initial"}
                                            << "Cont existent in solduri initiale, nu se poate sterge";
    QTest::newRow("accumulator") << "9905" << QStringList{"accumulator"}
                                 << "Cont sintetic cu analitice, trebuie sa stergeti mai intai analiticele";
    // The journal message is expected although the opening balance is listed first, so the editor
    // checks journal references before opening balances whatever order the rows were inserted in.
    QTest::newRow("two reasons: the first check speaks")
        << "9906" << QStringList{"quorlix_sold_initial", "quorlix_centr_cont"}
        << "Cont existent in centralizatoare, nu se poate sterge";
    QTest::newRow("unused") << "9907" << QStringList{} << "";
}

void TestPlanCont::deleteChecksReferences()
{
    QFETCH(QString, symbol);
    QFETCH(QStringList, uses);
    QFETCH(QString, refusal);
    // valid_account is 1 only for the accumulator row; that account gets no analytics here, so the
    // refusal follows from its validity alone.
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, "
                                          "valid_account) VALUES (?, 'Test', 0, ?)"),
                           {symbol, uses.contains(QStringLiteral("accumulator")) ? 1 : 0}));
    const qlonglong id = m_company.accountId(symbol);
    // Each referring table receives a row carrying only id_account, so its other columns must
    // accept defaults.
    for (const QString &table : uses)
        if (table != QLatin1String("accumulator"))
            QVERIFY(m_company.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (id_account) VALUES (?)"), {id}));

    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QVERIFY(selectSymbol(editor, symbol));
    // The recorder must exist before the trigger; the queued Yes answers the confirmation, so any
    // further box can only be the refusal.
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    // Action 3 is the delete command; the confirmation always comes first, before any reference
    // check, as the next assertions show.
    editor.commandActions().at(3)->trigger();

    QCOMPARE(boxes.boxes().first().title, QStringLiteral("Stergere cont"));
    QCOMPARE(boxes.boxes().first().text, QStringLiteral("Sunteti siguri?"));
    const qlonglong left = m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix_plan_cont WHERE id_account=?"), {id})
                               .toLongLong();
    // Success shows only the confirmation, removes the row and reloads the model so the symbol can
    // no longer be selected; a refusal adds a second box titled Eroare and keeps the row.
    if (refusal.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(left, qlonglong(0));
        QVERIFY(!selectSymbol(editor, symbol));
    } else {
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, refusal);
        QCOMPARE(left, qlonglong(1));
    }
}

void TestPlanCont::addedAccountKeepsItsTextAndIsSelected()
{
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    // The apostrophe and the backslash check that the name reaches the database unchanged, with no
    // quoting or escaping lost on the way.
    const QString name = QStringLiteral("Client d'Artagnan \\ Sud");
    QuorlixUiRecorder ui;
    // The callback fills the dialog as the user would; button 1 of the type group is expected to
    // store type_account 1.
    ui.answerDialog([&](QDialog *d) {
        // Pasted text does not pass the key filter of the fields.
        d->findChild<QNoEmptyLineEdit *>(QStringLiteral("symbol"))->setText(QStringLiteral("4111.77"));
        d->findChild<QNoEmptyLineEdit *>(QStringLiteral("name"))->setText(name);
        d->findChild<QButtonGroup *>(QStringLiteral("type"))->button(1)->setChecked(true);
        return submit(d);
    });
    QuorlixMessageRecorder boxes;
    // Action 2 opens the add dialog; afterwards the new account, symbol with a dot included, must
    // be the editor's current account.
    editor.commandActions().at(2)->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    QCOMPARE(ui.requests().first().title, QStringLiteral("Adaugare cont"));
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT name_account FROM quorlix_plan_cont WHERE value_account='4111.77'"))
                 .toString(),
             name);
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT type_account FROM quorlix_plan_cont WHERE value_account='4111.77'"))
                 .toInt(),
             1);
    QCOMPARE(editor.getAccount(), QStringLiteral("4111.77"));
}

void TestPlanCont::duplicateSymbolNamed_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("new account") << false;
    QTest::newRow("account renamed") << true;
}

// A symbol already in the chart is refused in plain words naming it, for a
// new account and for a rename alike; the chart stays as it was.
void TestPlanCont::duplicateSymbolNamed()
{
    QFETCH(bool, rename);
    // Clearing 9920 first keeps the insert from failing on a leftover row.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM quorlix_plan_cont WHERE value_account='9920'")));
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, "
                                          "valid_account) VALUES ('9920', 'De redenumit', 0, 0)")));
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    // The row count is taken before the attempt, so a refused insert that still added a row to the
    // view would show.
    const int rows = editor.view()->model()->rowCount();
    // A rename edits the selected 9920 through the Return key; a new account goes through action
    // 2; both try to take 4111.
    if (rename)
        QVERIFY(selectSymbol(editor, QStringLiteral("9920")));
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        // 4111 already exists in the chart made by the shipped scripts, named Clienti, as the
        // later check confirms.
        d->findChild<QNoEmptyLineEdit *>(QStringLiteral("symbol"))->setText(QStringLiteral("4111"));
        d->findChild<QNoEmptyLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Alt client"));
        return submit(d);
    });
    QuorlixMessageRecorder boxes;
    if (rename)
        QTest::keyClick(editor.view(), Qt::Key_Return);
    else
        editor.commandActions().at(2)->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // The message only has to start with the sentence naming the symbol; it must not carry the
    // database's own Duplicate text.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Contul 4111 exista deja in planul de conturi.")),
             qPrintable(boxes.last().text));
    QVERIFY(!boxes.last().text.contains(QStringLiteral("Duplicate")));
    QCOMPARE(editor.view()->model()->rowCount(), rows);
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT name_account FROM quorlix_plan_cont WHERE value_account='4111'")),
             QVariant(QStringLiteral("Clienti")));
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT name_account FROM quorlix_plan_cont WHERE value_account='9920'")),
             QVariant(QStringLiteral("De redenumit")));
    // Removing 9920 lets typeAndValidityCycle insert the same symbol later.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM quorlix_plan_cont WHERE value_account='9920'")));
}

void TestPlanCont::editChangesNameTypeAndValidity()
{
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, "
                                          "valid_account) VALUES ('9910', 'Vechi', 0, 0)")));
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QVERIFY(selectSymbol(editor, QStringLiteral("9910")));
    QuorlixUiRecorder ui;
    QString shownName;
    // The edit dialog must open filled with the current name; only the name and the validity
    // change, so type stays 0 and concat yields Nou02.
    ui.answerDialog([&](QDialog *d) {
        auto *name = d->findChild<QNoEmptyLineEdit *>(QStringLiteral("name"));
        shownName = name->text();
        name->setText(QStringLiteral("Nou"));
        d->findChild<QButtonGroup *>(QStringLiteral("valid"))->button(2)->setChecked(true);
        return submit(d);
    });
    QuorlixMessageRecorder boxes;
    // Return on the view opens the edit dialog for the current row, exactly once.
    QTest::keyClick(editor.view(), Qt::Key_Return);
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("Editare cont"));
    QCOMPARE(shownName, QStringLiteral("Vechi"));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT concat(name_account, type_account, valid_account) FROM "
                                             "quorlix_plan_cont WHERE value_account='9910'")),
             QVariant(QStringLiteral("Nou02")));
    QCOMPARE(editor.getAccount(), QStringLiteral("9910"));
}

void TestPlanCont::typeAndValidityCycle()
{
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, "
                                          "valid_account) VALUES ('9920', 'Ciclu', 0, 0)")));
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QVERIFY(selectSymbol(editor, QStringLiteral("9920")));
    // Action 7, shortcut A, toggles type_account between 0 and 1; action 8, shortcut V, steps
    // valid_account 0, 1, 2 and back to 0.
    QAction *type = editor.commandActions().at(7);
    QAction *valid = editor.commandActions().at(8);
    QCOMPARE(type->shortcut(), QKeySequence(Qt::Key_A));
    QCOMPARE(valid->shortcut(), QKeySequence(Qt::Key_V));
    // Reads type then validity as one string, so "10" is type 1 with validity 0.
    auto state = [&] {
        return m_company.scalar(QStringLiteral("SELECT concat(type_account, valid_account) FROM quorlix_plan_cont "
                                               "WHERE value_account='9920'"))
            .toString();
    };
    QStringList seen;
    // From 00: type gives 10, type again 00, then validity gives 01, 02 and wraps to 00, with 9920
    // kept current after every step.
    for (QAction *a : {type, type, valid, valid, valid}) {
        a->trigger();
        seen << state();
        QCOMPARE(editor.getAccount(), QStringLiteral("9920"));
    }
    QCOMPARE(seen, (QStringList{"10", "00", "01", "02", "00"}));
    const QAbstractItemModel *model = editor.view()->model();
    // Column 4 shows the validity as text; validity 0 reads Valid.
    QCOMPARE(model->index(editor.view()->currentIndex().row(), 4).data().toString(), QStringLiteral("Valid"));
}

void TestPlanCont::accumulatorRefusedWhileItHoldsAnOpeningBalance_data()
{
    // Both paths try to set valid_account 1, which marks an accumulator; each row uses its own
    // symbol.
    QTest::addColumn<bool>("form"); // the edit form, or the V key's cycle
    QTest::newRow("edit form") << true;
    QTest::newRow("validity cycle") << false;
}

// An accumulator's opening balance is left out of the trial balance: the
// account keeps its validity, the box names the balance, and once the balance
// is on an analytic the account may become an accumulator.
void TestPlanCont::accumulatorRefusedWhileItHoldsAnOpeningBalance()
{
    QFETCH(bool, form);
    const QString symbol = form ? QStringLiteral("9931") : QStringLiteral("9932");
    // Creates the account S, a second account S9 and the analytic S.01 with type 1; S9 holds a
    // debit of 77.00 and S a credit of 77.00 for 2026, so both sides sum to 77.00 while none is an
    // accumulator.
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, "
                                          "valid_account) VALUES (?, 'Furnizori test', 0, 0), (?, 'Casa test', 0, 0), "
                                          "(CONCAT(?, '.01'), 'Furnizor A', 1, 0)"),
                           {symbol, symbol + QStringLiteral("9"), symbol}));
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, "
                                          "current_year) VALUES (?, 77.00, 0, '2026'), (?, 0, 77.00, '2026')"),
                           {m_company.accountId(symbol + QStringLiteral("9")), m_company.accountId(symbol)}));
    // Opening balances as the trial balance reads them: accumulators left out.
    auto balance = [&] {
        return m_company
            .scalar(QStringLiteral("SELECT CONCAT(SUM(s.sold_debit), '/', SUM(s.sold_credit)) FROM quorlix_sold_initial s "
                                   "JOIN quorlix_plan_cont p ON p.id_account=s.id_account "
                                   "WHERE p.value_account IN (?, ?, CONCAT(?, '.01')) AND p.valid_account<>1"),
                    {symbol, symbol + QStringLiteral("9"), symbol})
            .toString();
    };
    auto validity = [&] {
        return m_company.scalar(QStringLiteral("SELECT valid_account FROM quorlix_plan_cont WHERE value_account=?"), {symbol})
            .toInt();
    };
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QuorlixUiRecorder ui;
    // Two answers are queued, one for each trigger when the edit form is used; each picks validity
    // button 1.
    for (int i = 0; i < 2; ++i)
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QButtonGroup *>(QStringLiteral("valid"))->button(1)->setChecked(true);
            return submit(d);
        });
    // Action 1 is the edit form; action 8 is the validity cycle, whose first step from 0 lands on
    // 1.
    QAction *command = form ? editor.commandActions().at(1) : editor.commandActions().at(8);

    QuorlixMessageRecorder boxes;
    QVERIFY(selectSymbol(editor, symbol));
    command->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // The message names S's own balance, debit 0.00 and credit 77.00, for the company year 2026.
    QCOMPARE(boxes.last().text, QStringLiteral("Contul %1 are sold initial in 2026: debitor 0.00, creditor 77.00. Mutati "
                                               "soldul pe un cont analitic inainte de a face contul acumulator")
                                    .arg(symbol));
    // The refused account keeps validity 0, so the trial balance still sums to 77.00/77.00.
    QCOMPARE(validity(), 0);
    QCOMPARE(balance(), QStringLiteral("77.00/77.00"));

    // The balance moved to the analytic: now the account may gather it.
    QVERIFY(m_company.exec(QStringLiteral("UPDATE quorlix_sold_initial SET id_account=? WHERE id_account=?"),
                           {m_company.accountId(symbol + QStringLiteral(".01")), m_company.accountId(symbol)}));
    boxes.clear();
    QVERIFY(selectSymbol(editor, symbol));
    command->trigger();
    // The failure message prints the last box text, if any.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(validity(), 1);
    QCOMPARE(balance(), QStringLiteral("77.00/77.00"));
}

void TestPlanCont::listingThroughTheHook()
{
    // With no listing hook, the list command (action 4) starts disabled; the block destroys that
    // editor before the hook is set.
    QuorlixAccountingHooks::setAccountingListing({});
    {
        QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
        QVERIFY(!editor.commandActions().at(4)->isEnabled());
    }
    QStringList calls;
    QString answer;
    // The callback records its arguments and returns whatever answer holds at call time; it
    // captures locals by reference, so the next test replaces it first thing.
    QuorlixAccountingHooks::setAccountingListing(
        [&](const QString &paramS, const QString &codePrefix, int idGiven, int idDialog) {
            calls << paramS + QLatin1Char('|') + codePrefix + QLatin1Char('|') + QString::number(idGiven)
                         + QString::number(idDialog);
            return answer;
        });
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QAction *list = editor.commandActions().at(4);
    QVERIFY(list->isEnabled());
    QCOMPARE(list->shortcut(), QKeySequence(Qt::Key_L));
    QSignalSpy shown(&editor, &QPlanContEditor::showList);
    // An empty answer stands for a failed or cancelled run, and showList is not emitted.
    list->trigger(); // failed or cancelled run: nothing is shown
    QCOMPARE(shown.count(), 0);
    answer = QStringLiteral("/tmp/reports/plan.html");
    // A non-empty answer is emitted through showList as the path to show.
    list->trigger();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toString(), answer);
    // Each call records an empty paramS, prefix 10 and idGiven 0 followed by idDialog 0, hence
    // "|10|00" twice.
    QCOMPARE(calls, (QStringList{"|10|00", "|10|00"}));
}

void TestPlanCont::emptyListDisablesRowCommands()
{
    // A hook is set so that action 4 could be enabled; its being disabled below must then come
    // from the empty list.
    QuorlixAccountingHooks::setAccountingListing([](const QString &, const QString &, int, int) { return QString(); });
    // This editor, opened with true and the symbol 8888, shows no rows.
    QPlanContEditor picker(true, QStringLiteral("8888"), QStringLiteral("Cautare cont"));
    QCOMPARE(picker.view()->model()->rowCount(), 0);
    const QList<QAction *> a = picker.commandActions();
    // Edit, delete, list and the two cycles (1, 3, 4, 7 and 8) need a current row; actions 0, 2
    // and 6 stay usable on an empty list.
    for (int i : {1, 3, 4, 7, 8})
        QVERIFY2(!a.at(i)->isEnabled(), qPrintable(QString::number(i)));
    for (int i : {0, 2, 6})
        QVERIFY2(a.at(i)->isEnabled(), qPrintable(QString::number(i)));
    QuorlixMessageRecorder boxes;
    // Delete on the empty view opens no box at all, not even the confirmation.
    QTest::keyClick(picker.view(), Qt::Key_Delete);
    QVERIFY(boxes.isEmpty());
    QuorlixAccountingHooks::setAccountingListing({});
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPlanCont)
#include "tst_plancont.moc"
