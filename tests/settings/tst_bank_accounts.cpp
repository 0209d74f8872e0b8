// The bank accounts page on a company made by the shipped scripts: the form
// adds and changes (values bound, the key left to the database), the delete
// takes the rows of the selection walk, and the keys the captions name.
#include "qbankaccounttab.h"
#include "qcatalogueform.h"
#include "qquorlixlineedit.h"
#include "qquorlixtableview.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "settings_fixture.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QSqlQueryModel>
#include <QtTest>

// Every test runs on the company opened in initTestCase. init empties quorlix_conturi_bancare
// before each one, so the accounts a test seeds are the only rows present.
class TestBankAccounts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void emptyCompany();
    void addAndChange();
    void cancelWritesNothing();
    void longIbanRefused_data();
    void longIbanRefused();
    void deleteWalk_data();
    void deleteWalk();
    void deleteAnsweredNo();
    void keysOfTheCaptions();

private:
    // Adds accounts RO1 to ROcount with matching bank and branch names in one INSERT, leaving the
    // key to the database.
    void seed(int count);
    // Account numbers in key order, which follows insertion order.
    QStringList accounts();
    // Company database name, empty if openCompany failed, in which case closeCompany does nothing.
    QString m_company;
};

void TestBankAccounts::initTestCase()
{
    QuorlixTest::clearSettings();
    // Captions, titles and messages are compared in Romanian, so the locale is set before any page
    // is built.
    g_locale = QStringLiteral("ro");
    m_company = SettingsFixture::openCompany(QStringLiteral("setb"), QStringLiteral("Banca Test SRL"));
    QVERIFY(!m_company.isEmpty());
}

void TestBankAccounts::cleanupTestCase()
{
    SettingsFixture::closeCompany(m_company);
}

void TestBankAccounts::init()
{
    // Settings are cleared as well, so a form size saved by one test cannot leak into the next
    // test's check.
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QuorlixTest::execAll(QuorlixDb::company(), {QStringLiteral("DELETE FROM quorlix_conturi_bancare")});
}

void TestBankAccounts::seed(int count)
{
    QStringList rows;
    // For example, seed(2) builds "('RO1', 'Banca 1', 'Filiala 1'), ('RO2', 'Banca 2', 'Filiala
    // 2')".
    for (int i = 1; i <= count; ++i)
        rows << QStringLiteral("('RO%1', 'Banca %1', 'Filiala %1')").arg(i);
    QString error;
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(),
                                  {QStringLiteral("INSERT INTO quorlix_conturi_bancare (numar_cont, banca, filiala) VALUES ")
                                   + rows.join(QStringLiteral(", "))},
                                  &error),
             qPrintable(error));
}

QStringList TestBankAccounts::accounts()
{
    QStringList list;
    QSqlQuery q(QuorlixDb::company());
    q.exec(QStringLiteral("SELECT numar_cont FROM quorlix_conturi_bancare ORDER BY id_banci"));
    while (q.next())
        list << q.value(0).toString();
    return list;
}

void TestBankAccounts::emptyCompany()
{
    QuorlixMessageRecorder boxes;
    QBankAccountTab page{QString()};
    QCOMPARE(page.model()->rowCount(), 0);
    QVERIFY(!page.editAction()->isEnabled());
    QVERIFY(!page.deleteAction()->isEnabled());
    QVERIFY(page.insertAction()->isEnabled());
    // Column 0 is the hidden key, and column 1 carries the caption "Cont".
    QVERIFY(page.view()->isColumnHidden(0));
    QCOMPARE(page.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cont"));
    // Deleting with no selection shows a single error box and touches no rows.
    page.deleteBanca();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Selectati cel putin un rand")));
}

void TestBankAccounts::addAndChange()
{
    QuorlixMessageRecorder boxes;
    QBankAccountTab page{QString()};
    QuorlixUiRecorder ui;
    QString title;
    // The recorder runs this callback in place of the dialog, and its return value becomes the
    // dialog's result.
    ui.answerDialog([&title](QDialog *d) {
        auto *form = static_cast<QCatalogueForm *>(d);
        title = form->windowTitle();
        form->lineEdit(QStringLiteral("numar_cont"))->setText(QStringLiteral("RO49AAAA1B31007593840000"));
        // The apostrophe and backslash are stored exactly as typed, because the values are bound.
        form->lineEdit(QStringLiteral("banca"))->setText(QStringLiteral("Banca d'Economii \\ Sud"));
        form->lineEdit(QStringLiteral("filiala"))->setText(QStringLiteral("Cluj"));
        form->resize(450, 200);
        return int(QDialog::Accepted);
    });
    page.insertBanca();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(title, QStringLiteral("Adaugare Banca"));
    QCOMPARE(page.model()->rowCount(), 1);
    QVERIFY(page.editAction()->isEnabled());
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT banca FROM quorlix_conturi_bancare")).toString(),
             QStringLiteral("Banca d'Economii \\ Sud"));
    // Accepting saves the form's size under conturi_bancare/edSize.
    QCOMPARE(SettingsFixture::store().value(QStringLiteral("conturi_bancare/edSize")).toSize(), QSize(450, 200));

    // The seeds come after the first insert, so their keys follow it.
    seed(2);
    ui.answerDialog([](QDialog *d) {
        auto *form = static_cast<QCatalogueForm *>(d);
        form->lineEdit(QStringLiteral("numar_cont"))->setText(QStringLiteral("RO99"));
        return int(QDialog::Accepted);
    });
    page.insertBanca();
    QCOMPARE(page.model()->rowCount(), 4);
    // After an insert the new row becomes current: row 3 of 4.
    QCOMPARE(page.view()->currentIndex().row(), 3); // the new, last row

    // Row 1 holds RO1, because row 0 is the first insert. The callback rejects any other row, so
    // editing the wrong record would leave Cluj in place and fail the check below.
    page.view()->selectRow(1);
    ui.answerDialog([&title](QDialog *d) {
        auto *form = static_cast<QCatalogueForm *>(d);
        title = form->windowTitle();
        if (form->lineEdit(QStringLiteral("numar_cont"))->text() != QLatin1String("RO1"))
            return int(QDialog::Rejected);
        form->lineEdit(QStringLiteral("filiala"))->setText(QStringLiteral("Iasi"));
        return int(QDialog::Accepted);
    });
    page.changeBanca();
    QCOMPARE(title, QStringLiteral("Editare Banca"));
    QCOMPARE(page.view()->currentIndex().row(), 1);
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT filiala FROM quorlix_conturi_bancare WHERE numar_cont='RO1'"))
                 .toString(),
             QStringLiteral("Iasi"));
    // In key order: the first insert, the two seeds, then RO99.
    QCOMPARE(accounts(), (QStringList{"RO49AAAA1B31007593840000", "RO1", "RO2", "RO99"}));
    QVERIFY(boxes.isEmpty());
}

void TestBankAccounts::cancelWritesNothing()
{
    seed(1);
    QBankAccountTab page{QString()};
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *d) {
        static_cast<QCatalogueForm *>(d)->lineEdit(QStringLiteral("banca"))->setText(QStringLiteral("Alta"));
        // The form is rejected after a change and a resize, so neither the row nor the form size
        // may be written.
        d->resize(900, 900);
        return int(QDialog::Rejected);
    });
    page.changeBanca();
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT banca FROM quorlix_conturi_bancare")).toString(),
             QStringLiteral("Banca 1"));
    QVERIFY(!SettingsFixture::store().contains(QStringLiteral("conturi_bancare/edSize")));
}

// An account number longer than the column is refused, never cut: at OK
// with the field's caption, and by the server should a form be accepted
// without its check.
void TestBankAccounts::longIbanRefused_data()
{
    QTest::addColumn<bool>("throughOk");
    QTest::addColumn<QString>("refusal");
    // The IBAN below has 42 characters and the column allows 34. verifyQuorlixInputLines runs the
    // form's own checks, and result() returns whatever result those checks left on the form.
    QTest::newRow("at OK") << true << "cel mult 34 caractere; textul are 42";
    // When the check is skipped, the server's refusal must still name the field by its caption
    // "Cont".
    QTest::newRow("by the server") << false << "campului \"Cont\"";
}

void TestBankAccounts::longIbanRefused()
{
    QFETCH(bool, throughOk);
    QFETCH(QString, refusal);
    seed(1);
    QuorlixMessageRecorder boxes;
    QBankAccountTab page{QString()};
    QuorlixUiRecorder ui;
    const QString iban = QStringLiteral("RO49AAAA1B31007593840000RO49AAAA1B31007593");
    QCOMPARE(iban.size(), 42);
    ui.answerDialog([&](QDialog *d) {
        auto *form = static_cast<QCatalogueForm *>(d);
        form->lineEdit(QStringLiteral("numar_cont"))->setText(iban);
        if (!throughOk)
            return int(QDialog::Accepted);
        form->verifyQuorlixInputLines();
        return form->result();
    });
    page.changeBanca();
    // In both cases the only row keeps its old number: the long text is neither stored nor cut.
    QCOMPARE(accounts(), QStringList{QStringLiteral("RO1")});
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    // The user knows the field by its caption, not by its column.
    QVERIFY2(!boxes.last().text.contains(QLatin1String("numar_cont")), qPrintable(boxes.last().text));
    if (!throughOk)
        QVERIFY2(boxes.last().text.contains(QLatin1String("34 caractere")), qPrintable(boxes.last().text));
}

void TestBankAccounts::deleteWalk_data()
{
    // Each block is the first and last row index, selected across every column as one range.
    QTest::addColumn<QList<QList<int>>>("blocks"); // selections made one after the other
    QTest::addColumn<QStringList>("left");
    // Rows 1 to 3 hold RO2 to RO4, so those three go.
    QTest::newRow("rows 2 to 4") << QList<QList<int>>{{1, 3}} << QStringList{"RO1", "RO5", "RO6"};
    QTest::newRow("row 5 then row 2") << QList<QList<int>>{{4, 4}, {1, 1}}
                                      << QStringList{"RO1", "RO2", "RO3", "RO4", "RO6"};
    // Selecting row 2 and then row 5 removes RO2 and RO5.
    QTest::newRow("row 2 then row 5") << QList<QList<int>>{{1, 1}, {4, 4}} << QStringList{"RO1", "RO3", "RO4", "RO6"};
    QTest::newRow("one row") << QList<QList<int>>{{0, 0}} << QStringList{"RO2", "RO3", "RO4", "RO5", "RO6"};
}

void TestBankAccounts::deleteWalk()
{
    QFETCH(QList<QList<int>>, blocks);
    QFETCH(QStringList, left);
    seed(6);
    QBankAccountTab page{QString()};
    QItemSelectionModel *selection = page.view()->selectionModel();
    selection->clearSelection();
    for (const QList<int> &block : blocks)
        selection->select(QItemSelection(page.model()->index(block.at(0), 0),
                                         page.model()->index(block.at(1), page.model()->columnCount() - 1)),
                          QItemSelectionModel::Select);
    QuorlixMessageRecorder boxes;
    // The queued Yes answers the confirmation, which is the only box that appears.
    boxes.queueAnswer(QMessageBox::Yes);
    QSignalSpy empty(&page, &QBankAccountTab::modelIsEmpty);
    page.deleteBanca();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere banca"));
    QCOMPARE(accounts(), left);
    QCOMPARE(page.model()->rowCount(), int(left.size()));
    // modelIsEmpty fires once per delete, and afterwards the current row goes back to 0.
    QCOMPARE(empty.count(), 1);
    QCOMPARE(page.view()->currentIndex().row(), 0);
}

void TestBankAccounts::deleteAnsweredNo()
{
    seed(2);
    QBankAccountTab page{QString()};
    page.view()->selectRow(1);
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::No);
    QSignalSpy empty(&page, &QBankAccountTab::modelIsEmpty);
    page.deleteBanca();
    QCOMPARE(accounts(), (QStringList{"RO1", "RO2"}));
    // A No still emits modelIsEmpty once, carrying false because rows remain.
    QCOMPARE(empty.count(), 1);
    QCOMPARE(empty.first().first().toBool(), false);
}

void TestBankAccounts::keysOfTheCaptions()
{
    seed(2);
    QBankAccountTab page{QString()};
    page.view()->selectRow(0);
    QuorlixUiRecorder ui;
    QStringList titles;
    // Two answers are queued and used in order, one for each dialog the keys open.
    for (int i = 0; i < 2; ++i)
        ui.answerDialog([&titles](QDialog *d) {
            titles << d->windowTitle();
            return int(QDialog::Rejected);
        });
    // Return opens the edit form and Insert opens the add form. Delete, confirmed with Yes,
    // removes the selected row 0, RO1.
    QTest::keyClick(page.view(), Qt::Key_Return);
    QTest::keyClick(page.view(), Qt::Key_Insert);
    QCOMPARE(titles, (QStringList{"Editare Banca", "Adaugare Banca"}));
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    QTest::keyClick(page.view(), Qt::Key_Delete);
    QCOMPARE(accounts(), QStringList{"RO2"});
}

QTEST_MAIN(TestBankAccounts)
#include "tst_bank_accounts.moc"
