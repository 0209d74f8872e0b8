// From a fresh company made by the shipped scripts: a material, a non-stock
// and a goods line entered through the receipts editor and validated as
// "Nota de receptie" by the shipped "validint.sql".
#include "qgestprelucrari.h"
#include "qintrariamanuntedialog.h"
#include "qintrarieditor.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

// Sets each listed QLineEdit, found by object name, to its text, runs the dialog's input check and
// returns the result code the dialog then holds, so an answer callback reports acceptance only as
// that check decided it; every key must name a QLineEdit child, and the dialog must be a
// QQuorlixDialog.
int fillAndOk(QDialog *dialog, const QMap<QString, QString> &texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        dialog->findChild<QLineEdit *>(it.key())->setText(it.value());
    static_cast<QQuorlixDialog *>(dialog)->verifyQuorlixInputLines();
    return dialog->result();
}

// Gives the text of the newest recorded message box, or an empty string when none was recorded; it
// serves as the failure message of the QVERIFY2 checks, so a refused step shows the box that
// stopped it.
QString lastBoxText(const QuorlixMessageRecorder &boxes)
{
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

} // namespace

// Drives one receipt from entry to posting: three lines staged in the editor, one validation, then
// checks of the archive, supplier balance, batches, ledger and settings it leaves behind.
class TestReceiptPosting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void threeLinesBecomeOneDocument();

private:
    // Single value of a query on the company connection; the posting checks read every table
    // through it.
    QVariant scalar(const QString &sql) { return QuorlixTest::scalar(QuorlixDb::company(), sql); }

    // Name of the throwaway company database; initTestCase creates it and cleanupTestCase drops
    // it.
    QString m_company;
};

void TestReceiptPosting::initTestCase()
{
    QuorlixTest::startProgramTests();
    qunsetenv("QUORLIX_DATA_DIR");
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("rpost"));
    QVERIFY(!m_company.isEmpty());
    // The settings keys read at the end of the test are prefixed with this name.
    g_currentDatabase = m_company;
    g_locale = QStringLiteral("ro");
    QSqlDatabase db = QuorlixTest::connect(m_company, m_company);
    QVERIFY(db.isOpen());
    QString error;
    // Seeds what the lines and the chooser need: a detail row for user root, which the archived
    // document is expected to carry; account 628.01 for the non-stock line; the supplier that the
    // parameter hook names; and a bar code for article 1 for the shop line.
    QVERIFY2(QuorlixTest::execAll(db, {"INSERT IGNORE INTO gest_detalii (username) VALUES ('root')",
                                       "INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, "
                                       "valid_account) VALUES ('628.01', 'Transport', 1, 0)",
                                       "INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES "
                                       "('Furnizor Alfa SRL', 'RO123')",
                                       "INSERT INTO gest_codbara (cod_bara, id_articol) VALUES ('5940000000017', 1)"},
                                  &error),
             qPrintable(error));
}

void TestReceiptPosting::cleanupTestCase()
{
    // Removes the parameter hook that the test installs, before the connection is closed and the
    // database dropped.
    QGestPrelucrari::setParameterDialog(nullptr);
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_company);
}

void TestReceiptPosting::threeLinesBecomeOneDocument()
{
    QIntrariEditor editor(QStringLiteral("Intrari"));
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;

    // Goods line: 2 at 10.00 is a 20.00 entry value, and its 21 % VAT of 4.20 shows up in the
    // supplier total.
    ui.answerDialog([](QDialog *d) {
        return fillAndOk(d, {{"magazia", "Depozit"}, {"grupa", "Marfuri"}, {"articol", "Marfa diversa"},
                             {"cantitate", "2"}, {"pretintrare", "10"}, {"preteuro", "2"}});
    });
    // The editor's slots are reached by name through the meta-object system; invokeMethod returns
    // false if no such invokable exists.
    QVERIFY(QMetaObject::invokeMethod(&editor, "insertIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBoxText(boxes)));

    // Non-stock line: 1 x 100.00 plus 21 % VAT gives 121.00, booked to the account seeded above.
    ui.answerDialog([](QDialog *d) {
        return fillAndOk(d, {{"denumire", "Transport marfa"}, {"unitatemasura", "cursa"}, {"cantitate", "1"},
                             {"pret", "100"}, {"preteuro", "20"}, {"proctva", "21"}, {"cont", "628.01"}});
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "insert1Intrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBoxText(boxes)));

    // Shop line: store and bar code are set first, and refreshArticol looks the article up from
    // them before quantity and prices are filled. A 30 % markup on 10.00 gives 13.00, and adding
    // 21 % VAT gives 15.73; 3 x 10.00 = 30.00 carries 6.30 VAT.
    ui.answerDialog([](QDialog *d) {
        auto *dialog = static_cast<QIntrariAmanunteDialog *>(d);
        dialog->setMagazia(QStringLiteral("Magazin"));
        dialog->setCodBara(QStringLiteral("5940000000017"));
        dialog->refreshArticol();
        return fillAndOk(d, {{"cantitate", "3"}, {"pretintrare", "10"}, {"adaos", "30"}, {"pretvanzare", "13.00"},
                             {"pretvanzare1", "15.73"}, {"valoaretva", "6.30"}});
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "insert2IntrariSelect"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBoxText(boxes)));
    // All three lines wait in the editor before validation.
    QCOMPARE(editor.linesModel()->rowCount(), 3);

    // The chooser offers the receipt types in use; "INTRARE" names the
    // supplier and the numbers.
    QStringList offered;
    // Answers the document-type chooser: records column 0 of each row its table offers, then
    // accepts the first row.
    ui.answerDialog([&](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        for (int r = 0; r < view->model()->rowCount(); ++r)
            offered << view->model()->index(r, 0).data().toString();
        view->selectRow(0);
        return int(QDialog::Accepted);
    });
    // Answers only the "INTRARE" parameter request, by writing the supplier and both document
    // numbers into the current user's gest_detalii row; any other code gets false.
    QGestPrelucrari::setParameterDialog([](const QString &code) {
        QSqlQuery q(QuorlixDb::company());
        return code == QLatin1String("INTRARE")
               && QuorlixDb::exec(q, QStringLiteral("UPDATE gest_detalii SET doc_partener='Furnizor Alfa SRL', "
                                                    "doc_numar='NIR 1', doc_numar_aux='FA 77' WHERE username=?"),
                                  {g_userName});
    });
    QVERIFY(QMetaObject::invokeMethod(&editor, "validateIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBoxText(boxes)));
    QCOMPARE(offered, QStringList{"Nota de receptie"});

    // A posted receipt leaves neither editor lines nor gest_intrari rows, and the archive holds
    // document 1 with both numbers and the user.
    QCOMPARE(editor.linesModel()->rowCount(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_intrari")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', id_document, doc_number, doc_aux_number, username) "
                                   "FROM gest_arhiva_doc")).toString(),
             QStringLiteral("1/NIR 1/FA 77/root"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_arhiva_row")).toInt(), 3);
    // 20.00 + 4.20, 100.00 + 21.00, 30.00 + 6.30
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', total, payment, to_pay) FROM gest_furnizori")).toString(),
             QStringLiteral("181.50/0.00/0.00"));
    // There are two FIFO batches because the non-stock line adds none; the batch with a bar code
    // keeps the 15.73 shelf price.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_stoc_lfifo")).toInt(), 2);
    QCOMPARE(scalar(QStringLiteral("SELECT pret_vanzare_cu_tva FROM gest_stoc_lfifo WHERE id_codbara<>0")).toString(),
             QStringLiteral("15.73"));
    // Debits and credits each sum to the 181.50 supplier total.
    QCOMPARE(scalar(QStringLiteral("SELECT concat_ws('/', sum(IF(debit_credit=0, suma, 0)), "
                                   "sum(IF(debit_credit=1, suma, 0))) FROM quorlix_centr_cont")).toString(),
             QStringLiteral("181.50/181.50"));
    QCOMPARE(scalar(QStringLiteral("SELECT id_centr_doc FROM quorlix_centr_row")).toInt(), 1);

    QSettings settings;
    // The validation leaves the ids it chose under the company prefix.
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/tipdocid")).toInt(), 2);
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/feldocid")).toInt(), 1);
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/idcentr")).toString(), QStringLiteral("1"));
}

QTEST_MAIN(TestReceiptPosting)
#include "tst_receipt_posting.moc"
