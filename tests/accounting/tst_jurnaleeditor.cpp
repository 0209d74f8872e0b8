// The journals editor and the journal archive on a small company: the refresh
// chain, the totals, the guards of the deletes, the creator rule, the cash
// receipt through its dialog and the read-only archive.
#include "journal_fixture.h"
#include "qarhivajurnaleditor.h"
#include "qcatalogueform.h"
#include "qstandardlineedits.h"
#include "qjurnaleeditor.h"
#include "qquorlixcombobox.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace JournalFixture;

// Each slot opens QJurnaleEditor or QArhivaJurnalEditor on the journal and centraliser stored in
// QSettings, calls its slots as the user's actions would, and checks the models and tables.
// QuorlixMessageRecorder records the message boxes, and QuorlixUiRecorder answers the dialogs with
// the callbacks queued in answerDialog.
class TestJurnaleEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void lostJournalYieldsToFirst();
    void reloadShowsStoredCentraliser();
    void emptyDayClearsDocumentAndOperations();
    void totals_data();
    void totals();
    void totalsOfLongDocument();
    void deleteGuards();
    void creatorRule();
    void operationNeedsDocument();
    void operationFormBalancesMonolithic();
    void operationFormStoresWhatIsTyped_data();
    void operationFormStoresWhatIsTyped();
    void operationGoneWhileOpen();
    void cashReceiptThroughDialog();
    void cashBookDay();
    void journalListingPrintsEveryCentraliser();
    void archiveWritesNothing();

private:
    // Writes the two ids the editor reads to choose its journal and centraliser, under keys
    // prefixed with the current database name.
    void storeIds(const QString &journal, const QString &centraliser);
    // One model row as display strings, column by column; on the totals model this reads debit,
    // credit and difference.
    QStringList row(QAbstractItemModel *model, int r);

    Company m_company;
    const QString m_date = QStringLiteral("2026-03-10");
};

void TestJurnaleEditor::initTestCase()
{
    QString error;
    // Builds the company under the "jed" prefix; on failure the returned text is printed and no
    // slot runs.
    QVERIFY2(setUp(&m_company, QStringLiteral("jed"), m_date, &error), qPrintable(error));
}

void TestJurnaleEditor::cleanupTestCase() { tearDown(m_company); }

void TestJurnaleEditor::init()
{
    // Clears the settings an earlier slot left, so stored ids and form choices do not carry over.
    QuorlixTest::clearSettings();
    // Removes any printer hook an earlier slot installed.
    QuorlixAccountingHooks::setCentralizatorPrinter(nullptr);
    // The editor's creator checks compare against this user; creatorRule switches it to root, and
    // this puts it back.
    g_userName = m_company.user;
    // Operations go before the documents they belong to, so each slot starts on an empty day.
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix_centr_cont")));
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix_centr_row")));
}

void TestJurnaleEditor::storeIds(const QString &journal, const QString &centraliser)
{
    QSettings s;
    s.setValue(g_currentDatabase + "/idjurnale", journal);
    s.setValue(g_currentDatabase + "/idcentr", centraliser);
}

QStringList TestJurnaleEditor::row(QAbstractItemModel *model, int r)
{
    QStringList out;
    for (int c = 0; c < model->columnCount(); ++c)
        out << model->index(r, c).data().toString();
    return out;
}

void TestJurnaleEditor::lostJournalYieldsToFirst()
{
    // Ids that match no journal and no centraliser.
    storeIds("999", "999");
    QuorlixMessageRecorder boxes;
    QJurnaleEditor editor("Jurnale");
    // The missing journal falls back to the first one without a box, as the empty recorder
    // confirms below.
    QCOMPARE(editor.journalId(), QStringLiteral("1")); // first in code order
    QCOMPARE(editor.journalCombo()->currentIndex(), 0);
    QCOMPARE(editor.centraliserId(), QStringLiteral("1"));
    QVERIFY(boxes.isEmpty());
    // Closing stores the fallback in place of the lost 999.
    editor.close();
    QSettings s;
    QCOMPARE(s.value(g_currentDatabase + "/idjurnale").toString(), QStringLiteral("1"));
}

void TestJurnaleEditor::reloadShowsStoredCentraliser()
{
    // Two documents of centraliser 5 on m_date, made in this order.
    const QString first = document(5, m_date, m_company.user, "a");
    const QString last = document(5, m_date, m_company.user, "b");
    QVERIFY(!first.isEmpty() && !last.isEmpty());
    QJurnaleEditor editor("Jurnale");
    // Opened before the ids are stored, so the editor starts on journal 1.
    QCOMPARE(editor.journalId(), QStringLiteral("1"));
    // A posting elsewhere stored journal 3 (not the first) and its second centraliser.
    storeIds("3", "5");
    // reload rereads the stored ids instead of keeping what the editor showed.
    editor.reload();
    QCOMPARE(editor.journalId(), QStringLiteral("3"));
    QCOMPARE(editor.centraliserId(), QStringLiteral("5"));
    QCOMPARE(editor.centraliserKind(), 0);
    QCOMPARE(editor.centraliserSide(), QStringLiteral("0"));
    QCOMPARE(editor.documentsModel()->rowCount(), 2);
    // The cursor lands on the second document made, and column 3 of the documents model holds the
    // document id.
    QCOMPARE(editor.documentsView()->currentIndex().row(), 1);
    QCOMPARE(editor.documentId(), editor.documentsModel()->index(1, 3).data().toString());
}

void TestJurnaleEditor::emptyDayClearsDocumentAndOperations()
{
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "5311", 0, "10.00").isEmpty());
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    // With the stored ids, the editor opens on the day's only document and its one operation.
    QCOMPARE(editor.documentId(), doc);
    QCOMPARE(editor.operationsModel()->rowCount(), 1);
    // Watches the signal the frame emits when the documents model empties or fills.
    QSignalSpy empty(&editor, &QJournalFrame::documentModelIsEmpty);
    // No document exists on 11 March, so the document, its operations and the totals all clear.
    editor.setDate(QDate(2026, 3, 11));
    QCOMPARE(editor.documentsModel()->rowCount(), 0);
    QVERIFY(editor.documentId().isEmpty());
    QCOMPARE(editor.operationsModel()->rowCount(), 0);
    QCOMPARE(row(editor.totalsModel(), 0), (QStringList{"0.00", "0.00", "0.00"}));
    // The last emission must carry true.
    QVERIFY(!empty.isEmpty() && empty.last().at(0).toBool());
    // Adding an operation now has no document to go to.
    QuorlixMessageRecorder boxes;
    // The operation of 10 March stays the only one in the table.
    editor.operatiiInsert();
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_cont").toInt(), 1);
}

void TestJurnaleEditor::totals_data()
{
    QTest::addColumn<QStringList>("debits");
    QTest::addColumn<QStringList>("credits");
    QTest::addColumn<QStringList>("expected");
    // 1234.50 + 100.00 is shown with a thousands separator, as the credit is, and the difference
    // is 0.00.
    QTest::newRow("thousands") << QStringList{"1234.50", "100.00"} << QStringList{"1334.50"}
                               << QStringList{"1,334.50", "1,334.50", "0.00"};
    // The difference is debit minus credit: 90 - 100 = -10.00.
    QTest::newRow("negative difference") << QStringList{"90.00"} << QStringList{"100.00"}
                                         << QStringList{"90.00", "100.00", "-10.00"};
    // In binary floating point 0.10 + 0.20 is not exactly 0.30; the totals must still show 0.30
    // and a 0.00 difference.
    QTest::newRow("cents that floats lose") << QStringList{"0.10", "0.20"} << QStringList{"0.30"}
                                            << QStringList{"0.30", "0.30", "0.00"};
}

void TestJurnaleEditor::totals()
{
    QFETCH(QStringList, debits);
    QFETCH(QStringList, credits);
    QFETCH(QStringList, expected);
    const QString doc = document(8, m_date, m_company.user);
    for (const QString &a : debits)
        QVERIFY(!operation(doc, "4111", 0, a).isEmpty());
    for (const QString &a : credits)
        QVERIFY(!operation(doc, "707.01", 1, a).isEmpty());
    // Journal 5 and centraliser 8, the centraliser the document was made under.
    storeIds("5", "8");
    QJurnaleEditor editor("Jurnale");
    QCOMPARE(editor.documentId(), doc);
    QCOMPARE(row(editor.totalsModel(), 0), expected);
}

void TestJurnaleEditor::totalsOfLongDocument()
{
    const QString doc = document(8, m_date, m_company.user);
    // 1500 debit lines of 0.01, one per row of MariaDB's seq_1_to_1500 sequence table, 15.00 in
    // all.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, suma, "
                                "date_centr_cont) SELECT ?, p.id_account, 0, 0.01, ? FROM seq_1_to_1500, "
                                "quorlix_plan_cont p WHERE p.value_account='4111'"),
                 {doc.toLongLong(), m_date}));
    QVERIFY(!operation(doc, "707.01", 1, "15.00").isEmpty());
    storeIds("5", "8");
    QJurnaleEditor editor("Jurnale");
    // 1500 * 0.01 = 15.00 against the 15.00 credit, so every one of the 1500 lines is counted.
    QCOMPARE(row(editor.totalsModel(), 0), (QStringList{"15.00", "15.00", "0.00"}));
    // The same over a statement that is not the document's own (a search).
    QString d, c, x;
    // The same sum over any statement whose third and fourth columns hold the formatted debit and
    // credit amounts, as a search would give.
    QVERIFY(QJournalFrame::sumAmountColumns(
        {QStringLiteral("SELECT id_centr_cont, '', if(debit_credit=0,format(suma,2),''), "
                        "if(debit_credit=1,format(suma,2),'') FROM quorlix_centr_cont WHERE id_centr_row=?"),
         {doc.toLongLong()}},
        &d, &c, &x));
    QCOMPARE(QStringList({d, c, x}), (QStringList{"15.00", "15.00", "0.00"}));
}

void TestJurnaleEditor::deleteGuards()
{
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "5311", 0, "1.00").isEmpty());
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    {
        QuorlixMessageRecorder boxes;
        // Yes to every confirmation, so only the guards stop the deletes.
        boxes.defaultAnswer = QMessageBox::Yes;
        // Each level refuses while the level below still has rows: the operation blocks the
        // document, the document blocks centraliser 5, and centraliser 5 blocks journal 3.
        editor.documenteDelete();
        QVERIFY(boxes.has("Stergere document", "In document exista operatii, nu se poate sterge"));
        editor.centralizatoareDelete();
        QVERIFY(boxes.has("Stergere centralizatoare", "In centralizator exista documente, nu se poate sterge"));
        editor.jurnaleDelete();
        QVERIFY(boxes.has("Stergere jurnale", "In jurnal exista centralizatoare, nu se poate sterge"));
    }
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE id_centr_row=?", {doc.toLongLong()}).toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_doc WHERE id_centr_doc=5").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_jurnale WHERE id_jurnal=3").toInt(), 1);

    // A journal without centralisers goes, and its entry leaves the combo.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_jurnale (id_jurnal, code_jurnal, name_jurnal) VALUES (60, '99', 'Gol')")));
    // An empty centraliser id, since the journal has none to store.
    storeIds("60", "");
    editor.reload();
    QCOMPARE(editor.journalId(), QStringLiteral("60"));
    QVERIFY(editor.centraliserId().isEmpty());
    const int count = editor.journalCombo()->count();
    QuorlixMessageRecorder boxes;
    boxes.defaultAnswer = QMessageBox::No;
    // No to the confirmation, so the row and its combo entry stay.
    editor.jurnaleDelete(); // No: nothing goes
    QCOMPARE(editor.journalCombo()->count(), count);
    boxes.defaultAnswer = QMessageBox::Yes;
    editor.jurnaleDelete();
    // Yes removes both the row and its combo entry.
    QCOMPARE(editor.journalCombo()->count(), count - 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_jurnale WHERE id_jurnal=60").toInt(), 0);
}

void TestJurnaleEditor::creatorRule()
{
    // A document made by a user other than the one logged in.
    const QString doc = document(8, m_date, QStringLiteral("altul"));
    const QString op = operation(doc, "4111", 0, "1.00");
    storeIds("5", "8");
    QJurnaleEditor editor("Jurnale");
    QCOMPARE(editor.documentId(), doc);
    {
        QuorlixMessageRecorder boxes;
        boxes.defaultAnswer = QMessageBox::Yes;
        // Each change to another user's document is refused with its own box, and its line stays.
        editor.documenteDelete();
        QVERIFY(boxes.has("Eroare", "Document inchis nu se poate sterge"));
        editor.operatiiDelete();
        QVERIFY(boxes.has("Eroare", "Document inchis nu puteti sterge"));
        editor.operatiiDiferenta();
        QVERIFY(boxes.has("Eroare", "Document inchis nu se poate recalcula diferenta"));
        editor.operatiiDebitCredit();
        QVERIFY(boxes.has("Eroare", "Document inchis nu puteti schimba debit/credit"));
    }
    QCOMPARE(lines(doc), QStringList{"4111:0:1.00"});
    // root may change any document.
    g_userName = QStringLiteral("root");
    QuorlixMessageRecorder boxes;
    boxes.defaultAnswer = QMessageBox::Yes;
    // As root, the operation and then the emptied document go.
    editor.operatiiDelete();
    QVERIFY(lines(doc).isEmpty());
    editor.documenteDelete();
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE id_centr_row=?", {doc.toLongLong()}).toInt(), 0);
}

void TestJurnaleEditor::operationNeedsDocument()
{
    storeIds("5", "8");
    QJurnaleEditor editor("Jurnale");
    // Centraliser 8 has no document on the day.
    QCOMPARE(editor.documentsModel()->rowCount(), 0);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui; // a form that opened would be cancelled
    // With no document selected, the box appears and no form is requested.
    editor.operatiiInsert();
    QVERIFY(boxes.has("Adaugare Operatie", "Selectati cel putin un rand"));
    QVERIFY(ui.requests().isEmpty());
}

// Through the catalogue-defined form: a credit operation in a monolithic
// debit centraliser makes the centraliser's operation balance the document.
void TestJurnaleEditor::operationFormBalancesMonolithic()
{
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "5311", 0, "0.00").isEmpty());
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    QCOMPARE(editor.documentId(), doc);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Two answers used in order, one for each operatiiInsert below; a form of another shape is
    // rejected, so it writes nothing.
    for (const QString &amount : {QStringLiteral("100"), QStringLiteral("19")})
        ui.answerDialog([amount](QDialog *d) {
            auto *form = qobject_cast<QCatalogueForm *>(d);
            if (!form || !form->findChild<QAccountLineEdit *>() || form->lineEdits().size() != 1)
                return int(QDialog::Rejected);
            form->findChild<QAccountLineEdit *>()->setText(QStringLiteral("4111"));
            form->lineEdits().first()->setText(amount);
            return int(QDialog::Accepted);
        });
    editor.operatiiInsert();
    editor.operatiiInsert();
    // 100 + 19 = 119 on the 5311 line, balancing the two credits.
    QCOMPARE(lines(doc), (QStringList{"4111:1:19.00", "4111:1:100.00", "5311:0:119.00"}));
    // The editor now offers credit for the next operation.
    QCOMPARE(editor.newOperationSide(), 1);
    QCOMPARE(row(editor.totalsModel(), 0), (QStringList{"119.00", "119.00", "0.00"}));
    // Any box shown fails the test, with its titles listed.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

// The amount is stored as typed (the decimal comma read) or refused at OK
// with its reason, the document left as it was.
void TestJurnaleEditor::operationFormStoresWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("refusal"); // part of the box's text; empty: no box
    const QStringList untouched{"5311:0:0.00"};
    // The comma is read as the decimal mark: 1,5 is 1.50, and the 5311 line follows it.
    QTest::newRow("decimal comma") << "1,5" << QStringList{"4111:1:1.50", "5311:0:1.50"} << "";
    QTest::newRow("decimal comma, bani") << "40,33" << QStringList{"4111:1:40.33", "5311:0:40.33"} << "";
    // Fifteen digits, refused as too large.
    QTest::newRow("15-digit typo") << "123456789012345" << untouched << "prea mare";
    // Three decimals, refused.
    QTest::newRow("third decimal") << "12.345" << untouched << "cel mult 2 zecimale";
    // 1,500 could mean 1.5 or 1500; it is refused, and the box names 1500.
    QTest::newRow("comma read two ways") << "1,500" << untouched << "1500";
    QTest::newRow("empty amount") << "" << untouched << "nu poate fi gol";
}

void TestJurnaleEditor::operationFormStoresWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QFETCH(QString, refusal);
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "5311", 0, "0.00").isEmpty());
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    QCOMPARE(editor.documentId(), doc);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([typed](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        if (!form || form->lineEdits().size() != 1)
            return int(QDialog::Rejected);
        form->findChild<QAccountLineEdit *>()->setText(QStringLiteral("4111"));
        form->lineEdits().first()->setText(typed);
        // Runs the OK check; result() then tells the editor whether the form was accepted, so a
        // refused amount writes nothing.
        form->verifyQuorlixInputLines(); // OK
        return form->result();
    });
    editor.operatiiInsert();
    QCOMPARE(lines(doc), expected);
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    } else {
        // Exactly one box: the refusal.
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    }
}

// Another session deletes the operation while its form is open: OK says so,
// writes nothing and shows the form again with the amount typed.
void TestJurnaleEditor::operationGoneWhileOpen()
{
    const QString doc = document(5, m_date, m_company.user);
    const QString op = operation(doc, "5311", 0, "10.00");
    QVERIFY(!op.isEmpty());
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    QCOMPARE(editor.documentId(), doc);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString shownAgain;
    ui.answerDialog([op](QDialog *d) {
        // First showing: type 77.50, then delete the operation through a separate query, as
        // another session would, and accept.
        qobject_cast<QCatalogueForm *>(d)->lineEdits().first()->setText(QStringLiteral("77.50"));
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix_centr_cont WHERE id_centr_cont=?"), {op});
        return int(QDialog::Accepted);
    });
    // Second showing: record what the form holds, then cancel.
    ui.answerDialog([&shownAgain](QDialog *d) {
        shownAgain = qobject_cast<QCatalogueForm *>(d)->lineEdits().first()->text();
        return int(QDialog::Rejected);
    });
    editor.operatiiEdit();
    // One box, saying the operation was deleted ("stearsa").
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QStringLiteral("stearsa")), qPrintable(boxes.last().text));
    QCOMPARE(shownAgain, QStringLiteral("77.50"));
    // The deleted operation is not written back, so the document is left empty.
    QCOMPARE(lines(doc), QStringList());
}

void TestJurnaleEditor::cashReceiptThroughDialog()
{
    // The dialog fills its percent and revenue account from these values.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_config SET procent_tva=19, cont_venit='707.01'")));
    const QString doc = document(5, m_date, m_company.user);
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Three edits: the amount, then the percent and the revenue account filled from the
    // configuration; only the amount is typed.
    ui.answerDialog([](QDialog *d) {
        const auto edits = d->findChildren<QQuorlixLineEdit *>();
        if (edits.size() != 3 || edits.at(1)->text() != QLatin1String("19") || edits.at(2)->text() != "707.01")
            return int(QDialog::Rejected);
        edits.first()->setText(QStringLiteral("119"));
        return int(QDialog::Accepted);
    });
    editor.documenteIncCasa();
    // 119 splits into 19.00 VAT and 100.00 revenue, against 119.00 on 5311.
    QCOMPARE(lines(doc), (QStringList{"4427.01:1:19.00", "5311:0:119.00", "707.01:1:100.00"}));
    // The operations view is refreshed to show the three new lines.
    QCOMPARE(editor.operationsModel()->rowCount(), 3);
    QVERIFY(boxes.isEmpty());
    // A general centraliser refuses it, even to the creator.
    const QString general = document(8, m_date, m_company.user);
    storeIds("5", "8");
    editor.reload();
    QCOMPARE(editor.documentId(), general);
    editor.documenteIncCasa();
    // Centraliser 8 is not monolithic, so the receipt is refused and nothing is written.
    QVERIFY(boxes.has("Nepermis", "Optiune valabila numai la centralizatoarele monolitice"));
    QVERIFY(lines(general).isEmpty());
}

// A day of the cash book on a fresh company: a receipt entered by hand, begun
// with Enter, with two credit operations that 5311 balances, another converted by the cash
// receipt, and the document search finding both.
void TestJurnaleEditor::cashBookDay()
{
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_config SET procent_tva=19, cont_venit='707.01'")));
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    // The day starts with no document in centraliser 5.
    QCOMPARE(editor.documentId(), QString());
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Builds an answer for the document form: the explanation in the first edit, the number in the
    // second.
    auto documentForm = [](const QString &explanation, const QString &number) {
        return [explanation, number](QDialog *d) {
            auto *form = qobject_cast<QCatalogueForm *>(d);
            if (!form || form->lineEdits().size() != 2)
                return int(QDialog::Rejected);
            form->lineEdits().at(0)->setText(explanation);
            form->lineEdits().at(1)->setText(number);
            return int(QDialog::Accepted);
        };
    };
    ui.answerDialog(documentForm(QStringLiteral("Incasare chitanta 1"), QStringLiteral("1")));
    editor.documenteInsert();
    const QString first = editor.documentId();
    QVERIFY(!first.isEmpty());
    // Enter on the empty document starts it with the centraliser's own operation.
    QVERIFY(QMetaObject::invokeMethod(&editor, "operatiiPredefinite"));
    QCOMPARE(editor.operationsModel()->rowCount(), 1);
    for (const QString &amount : {QStringLiteral("100"), QStringLiteral("19")})
        ui.answerDialog([amount](QDialog *d) {
            auto *form = qobject_cast<QCatalogueForm *>(d);
            if (!form || !form->findChild<QAccountLineEdit *>() || form->lineEdits().size() != 1)
                return int(QDialog::Rejected);
            form->findChild<QAccountLineEdit *>()->setText(QStringLiteral("4111"));
            form->lineEdits().first()->setText(amount);
            return int(QDialog::Accepted);
        });
    editor.operatiiInsert();
    editor.operatiiInsert();
    // The two credits of 100 and 19, balanced by 119.00 on 5311.
    QCOMPARE(lines(first), (QStringList{"4111:1:19.00", "4111:1:100.00", "5311:0:119.00"}));
    QCOMPARE(row(editor.totalsModel(), 0), (QStringList{"119.00", "119.00", "0.00"}));

    ui.answerDialog(documentForm(QStringLiteral("Incasare chitanta 2"), QStringLiteral("2")));
    editor.documenteInsert();
    const QString second = editor.documentId();
    QVERIFY(!second.isEmpty() && second != first);
    // The cash receipt dialog: only the amount, 238, is typed.
    ui.answerDialog([](QDialog *d) {
        const auto edits = d->findChildren<QQuorlixLineEdit *>();
        if (edits.size() != 3)
            return int(QDialog::Rejected);
        edits.first()->setText(QStringLiteral("238"));
        return int(QDialog::Accepted);
    });
    editor.documenteIncCasa();
    // 238 * 19 / 119 = 38.00 VAT and 200.00 revenue, against 238.00 on 5311.
    QCOMPARE(lines(second), (QStringList{"4427.01:1:38.00", "5311:0:238.00", "707.01:1:200.00"}));
    QCOMPARE(row(editor.totalsModel(), 0), (QStringList{"238.00", "238.00", "0.00"}));

    // The search over the day with the explanation's pattern lists both.
    ui.answerDialog([this](QDialog *d) {
        const auto dates = d->findChildren<QDateLineEdit *>();
        if (dates.size() < 2)
            return int(QDialog::Rejected);
        dates.at(0)->setText(m_date);
        dates.at(1)->setText(m_date);
        for (QQuorlixLineEdit *e : d->findChildren<QQuorlixLineEdit *>())
            if (!qobject_cast<QDateLineEdit *>(e)) {
                e->setText(QStringLiteral("^Incasare chitanta"));
                break;
            }
        return int(QDialog::Accepted);
    });
    editor.documenteSearch();
    QStringList found;
    for (int r = 0; r < editor.documentsModel()->rowCount(); ++r)
        found << editor.documentsModel()->index(r, 3).data().toString();
    // Both lists are sorted, so the order of the results does not matter.
    found.sort();
    QStringList both{first, second};
    both.sort();
    QCOMPARE(found, both);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestJurnaleEditor::journalListingPrintsEveryCentraliser()
{
    QList<int> printed;
    // Records each centraliser id and writes one line to the given file; archive printouts are
    // refused.
    QuorlixAccountingHooks::setCentralizatorPrinter([&printed](bool archive, const QString &file, int id) {
        if (archive)
            return false;
        printed << id;
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(QByteArray("centralizator ") + QByteArray::number(id) + '\n');
        return true;
    });
    storeIds("3", "5");
    QJurnaleEditor editor("Jurnale");
    QSignalSpy shown(&editor, &QJournalFrame::showList);
    // Listing journal 3 prints its centralisers 4 and 5 and shows a single file.
    editor.jurnaleList();
    QCOMPARE(printed, (QList<int>{4, 5}));
    QCOMPARE(shown.count(), 1);
    // The signal's first argument is the path of the shown file.
    QFile f(shown.first().at(0).toString());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Each centraliser on a page of its own.
    QCOMPARE(f.readAll(), QByteArray("centralizator 4\n\fcentralizator 5\n"));
    // A failed printout shows nothing and leaves no file.
    QuorlixAccountingHooks::setCentralizatorPrinter([](bool, const QString &, int) { return false; });
    editor.centralizatoareList();
    // No second file is shown.
    QCOMPARE(shown.count(), 1);
    QVERIFY(!QFile::exists(QuorlixData::reportPath("centr5.lst")));
}

void TestJurnaleEditor::archiveWritesNothing()
{
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "5311", 0, "7.00").isEmpty());
    // Moves the document and its operation into the archive tables and empties the live ones.
    QVERIFY(exec(QStringLiteral("INSERT INTO arhiva_centr_row SELECT * FROM quorlix_centr_row")));
    QVERIFY(exec(QStringLiteral("INSERT INTO arhiva_centr_cont SELECT * FROM quorlix_centr_cont")));
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix_centr_cont")));
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix_centr_row")));
    // Accepts every printout without writing a file.
    QuorlixAccountingHooks::setCentralizatorPrinter([](bool, const QString &, int) { return true; });
    storeIds("3", "5");
    {
        QSettings s;
        // Values the archive editor must not overwrite.
        s.setValue("doc/query", "kept");
        s.setValue("oper/dc", 1);
    }
    const QString tables = QStringLiteral("quorlix_jurnale, quorlix_centr_doc, quorlix_centr_row, quorlix_centr_cont, "
                                          "arhiva_centr_row, arhiva_centr_cont, quorlix_config, quorlix_plan_cont");
    // CHECKSUM TABLE returns one row per table, with the checksum in the second column; equal
    // lists before and after mean no table changed.
    auto checksum = [&]() {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::exec(q, QStringLiteral("CHECKSUM TABLE ") + tables);
        QStringList out;
        while (q.next())
            out << q.value(1).toString();
        return out;
    };
    const QStringList before = checksum();
    {
        QuorlixMessageRecorder boxes;
        boxes.defaultAnswer = QMessageBox::Yes;
        QuorlixUiRecorder ui; // every dialog cancelled
        QArhivaJurnalEditor editor("Arhiva jurnale");
        QCOMPARE(editor.documentsModel()->rowCount(), 1);
        QCOMPARE(editor.operationsModel()->rowCount(), 1);
        // Totals: 7.00 debit, no credit, 7.00 difference.
        QCOMPARE(row(editor.totalsModel(), 0), (QStringList{"7.00", "0.00", "7.00"}));
        {
            QSettings s; // the journals editor writes these meanwhile
            s.setValue("doc/query", "newer");
            s.setValue("oper/dc", 0);
        }
        // Fires every frame action except the closing one.
        for (QAction *a : editor.frameActions())
            if (a->text() != QLatin1String("Inchide - Esc"))
                a->trigger();
        // Then the editing keys on both views, none of which may write anything.
        for (QQuorlixTableView *view : {editor.documentsView(), editor.operationsView()}) {
            view->setFocus();
            for (int key : {int(Qt::Key_Insert), int(Qt::Key_Delete), int(Qt::Key_F3), int(Qt::Key_Return)})
                QTest::keyClick(view, Qt::Key(key));
            QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
        }
        editor.reload();
        editor.documenteReloadFromOperatii();
        QCOMPARE(editor.documentsModel()->rowCount(), 1);
    }
    // No table changed.
    QCOMPARE(checksum(), before);
    QSettings s;
    // The settings written while the archive editor was open survive its closing.
    QCOMPARE(s.value("doc/query").toString(), QStringLiteral("newer"));
    QCOMPARE(s.value("oper/dc").toInt(), 0);
}

QTEST_MAIN(TestJurnaleEditor)
#include "tst_jurnaleeditor.moc"
