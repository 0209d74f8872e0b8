// The writes of the journals editor against a company made by the shipped
// scripts: cash receipts, balancing, the operation tools and the predefined
// operation, each all-or-nothing.
#include "journal_fixture.h"
#include "quorlix_document_rules.h"
#include "quorlix_journal_postings.h"

#include <QtTest>

using namespace JournalFixture;
namespace P = QuorlixJournalPostings;

// Each slot posts through QuorlixJournalPostings against the company that setUp builds, then reads
// the stored lines back with lines(). Each entry reads account:side:amount, with side 0 for debit
// and 1 for credit, as documentBalance below confirms.
class TestJournalPostings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cashReceipt_data();
    void cashReceipt();
    void cashReceiptRefused_data();
    void cashReceiptRefused();
    void cashReceiptRollsBackWhole();
    void balancing();
    void failedBalancingAddsNoOperation();
    void difference();
    void vatLeavesOutCancelledLines();
    void switchSide();
    void predefinedOperation();
    void documentBalance();

private:
    // Filled by setUp and handed back to tearDown; its user is the creator given to every document
    // made here.
    Company m_company;
    // One day for every document and operation, so the queries that pick a day's lines see them
    // all.
    const QString m_date = QStringLiteral("2026-03-10");
};

void TestJournalPostings::initTestCase()
{
    QString error;
    // Builds the company under the "jpo" prefix; on failure the returned text is printed and no
    // slot runs.
    QVERIFY2(setUp(&m_company, QStringLiteral("jpo"), m_date, &error), qPrintable(error));
    // Adds a VAT row for 60 percent with its own collected-VAT account, so the "0.04 at 60"
    // receipt posts its VAT to 4427.06.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_tva (procent_tva, cont_tva_colectat) VALUES (60, '4427.06')")));
}

void TestJournalPostings::cleanupTestCase() { tearDown(m_company); }

void TestJournalPostings::init()
{
    // Drops the refusing trigger a previous slot may have left, so later writes are not refused by
    // it.
    QVERIFY(exec(QStringLiteral("DROP TRIGGER IF EXISTS test_fail")));
    // The cash receipt stores its percent in quorlix_config, as cashReceipt checks, so each slot
    // starts again from 19 percent and revenue account 707.01.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_config SET procent_tva=19, cont_venit='707.01'")));
}

void TestJournalPostings::cashReceipt_data()
{
    // The centraliser's side mark: "0" picks centraliser 5 and "1" picks centraliser 4 in
    // cashReceipt.
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QStringList>("expected");
    // VAT is taken out of the amount: 119 * 19 / 119 = 19.00 on the VAT account and 100.00 on
    // revenue, against 119.00 on 5311 on the other side.
    QTest::newRow("debit 119 at 19") << "0" << "119" << "19"
                                     << QStringList{"4427.01:1:19.00", "5311:0:119.00", "707.01:1:100.00"};
    // 100 * 19 / 119 = 15.966..., stored as 15.97; revenue takes the rest, 84.03, so the credits
    // add up to the 100.00 debit.
    QTest::newRow("100 at 19 balances") << "0" << "100.00" << "19"
                                        << QStringList{"4427.01:1:15.97", "5311:0:100.00", "707.01:1:84.03"};
    // 0.04 * 60 / 160 = 0.015, stored as 0.01; revenue gets the remaining 0.03, so the document
    // still balances at 0.04.
    QTest::newRow("0.04 at 60 balances") << "0" << "0.04" << "60"
                                         << QStringList{"4427.06:1:0.01", "5311:0:0.04", "707.01:1:0.03"};
    // On a credit centraliser every side is flipped: 5311 on credit, VAT and revenue on debit.
    QTest::newRow("credit centraliser") << "1" << "119" << "19"
                                        << QStringList{"4427.01:0:19.00", "5311:1:119.00", "707.01:0:100.00"};
}

void TestJournalPostings::cashReceipt()
{
    QFETCH(QString, side);
    QFETCH(QString, amount);
    QFETCH(QString, percent);
    QFETCH(QStringList, expected);
    // The document is made under the same centraliser that r names below.
    const QString doc = document(side == "0" ? 5 : 4, m_date, m_company.user);
    QVERIFY(!operation(doc, "4111", 0, "12.00").isEmpty()); // replaced by the receipt
    // Fields in order: document, centraliser, side, amount, percent, revenue account, date.
    P::CashReceipt r{doc, side == "0" ? "5" : "4", side, amount, percent, "707.01", m_date};
    P::Failure failure;
    // On refusal or database error, both texts of the failure are printed together.
    QVERIFY2(P::postCashReceipt(QuorlixDb::company(), r, &failure),
             qPrintable(failure.refusal + failure.error.text()));
    QCOMPARE(lines(doc), expected);
    QuorlixDocumentRules::Balance b;
    // Whatever the amounts, the three written lines must leave debit equal to credit.
    QVERIFY(QuorlixDocumentRules::documentBalance(QuorlixDb::company(), doc, &b));
    QVERIFY(b.balanced());
    // The percent used is written back to the configuration; the DECIMAL(5,0) cast drops the
    // decimals, so "19" compares with "19".
    QCOMPARE(scalar("SELECT CAST(procent_tva AS DECIMAL(5,0)) FROM quorlix_config").toString(),
             QString::number(percent.toInt()));
    // Exactly one of the receipt's lines carries cont_gest=1.
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_cont WHERE id_centr_row=? AND cont_gest=1",
                    {doc.toLongLong()}).toInt(), 1);
}

void TestJournalPostings::cashReceiptRefused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("account");
    QTest::newRow("empty amount") << "" << "19" << "707.01";
    QTest::newRow("text amount") << "abc" << "19" << "707.01";
    // "1,500" could be read with the comma as a decimal mark or as a thousands mark, and is
    // refused.
    QTest::newRow("grouped amount") << "1,500" << "19" << "707.01";
    // The percent must be a plain number; this text is refused and changes nothing.
    QTest::newRow("injected percent") << "100" << "19) OR (1=1" << "707.01";
    // There is no gest_tva row for 7 percent, so there is no VAT account to post to.
    QTest::newRow("percent without VAT row") << "100" << "7" << "707.01";
    // A revenue account the company does not know.
    QTest::newRow("unknown revenue account") << "100" << "19" << "799.99";
}

void TestJournalPostings::cashReceiptRefused()
{
    QFETCH(QString, amount);
    QFETCH(QString, percent);
    QFETCH(QString, account);
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "4111", 1, "12.00").isEmpty());
    P::CashReceipt r{doc, "5", "0", amount, percent, account, m_date};
    P::Failure failure;
    // Each row must be refused before anything is written: the 4111 credit line stays as it was,
    // and cont_venit keeps 707.01.
    QVERIFY(!P::postCashReceipt(QuorlixDb::company(), r, &failure));
    QVERIFY(!failure.refusal.isEmpty());
    QCOMPARE(lines(doc), QStringList{"4111:1:12.00"});
    QCOMPARE(scalar("SELECT cont_venit FROM quorlix_config").toString(), QStringLiteral("707.01"));
}

void TestJournalPostings::cashReceiptRollsBackWhole()
{
    const QString doc = document(5, m_date, m_company.user);
    QVERIFY(!operation(doc, "4111", 1, "12.00").isEmpty());
    // The third line (the VAT) is refused by the server.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER test_fail BEFORE INSERT ON quorlix_centr_cont FOR EACH ROW "
                                "IF NEW.id_account=(SELECT id_account FROM quorlix_plan_cont WHERE value_account='4427.01') "
                                "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='test refusal'; END IF")));
    // 707.02 is inserted after r is built; r holds only the text, so the account exists by the
    // time the receipt posts.
    P::CashReceipt r{doc, "5", "0", "119", "19", "707.02", m_date};
    // A new revenue account, so a cont_venit that still reads 707.01 afterwards shows the
    // configuration change was undone along with the lines.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) "
                                "VALUES ('707.02', 'Test', 1, 0)")));
    P::Failure failure;
    QVERIFY(!P::postCashReceipt(QuorlixDb::company(), r, &failure));
    // The server's message reaches failure.error, not the refusal text.
    QVERIFY(failure.error.text().contains(QStringLiteral("test refusal")));
    // The 4111 line that a receipt replaces is back, so the delete, the inserts and the
    // configuration update were undone together.
    QCOMPARE(lines(doc), QStringList{"4111:1:12.00"});
    QCOMPARE(scalar("SELECT cont_venit FROM quorlix_config").toString(), QStringLiteral("707.01"));
}

void TestJournalPostings::balancing()
{
    const QString doc = document(5, m_date, m_company.user);
    // The centraliser's own line at 0.00 is the line that balancing adjusts.
    const QString own = operation(doc, "5311", 0, "0.00");
    QVERIFY(!own.isEmpty());
    // With no line on the other side there is nothing to balance against, and the call still
    // succeeds.
    QVERIFY(P::balanceMonolithic(QuorlixDb::company(), doc, "0", nullptr));
    QCOMPARE(lines(doc), QStringList{"5311:0:0.00"}); // nothing on the other side
    // Saves one credit 4111 line with monolithic set and side mark "0", which also rebalances the
    // 5311 line; the lambda returns true only if an id came back.
    auto add = [&](const QString &amount) {
        P::OperationWrite w;
        w.documentId = doc;
        w.account = "4111";
        w.side = 1;
        w.date = m_date;
        w.columns = QStringList{"suma"};
        w.values = QStringList{amount};
        w.monolithic = true;
        w.centraliserSide = "0";
        QString id;
        P::Failure f;
        return P::saveOperation(QuorlixDb::company(), w, &id, &f) && !id.isEmpty();
    };
    QVERIFY(add("100"));
    QVERIFY(add("19"));
    // 100 + 19 = 119 on the 5311 debit line.
    QCOMPARE(lines(doc), (QStringList{"4111:1:19.00", "4111:1:100.00", "5311:0:119.00"}));
    QVERIFY(add("50"));
    // 119 + 50 = 169: each save rebalances from the whole credit side.
    QCOMPARE(lines(doc).last(), QStringLiteral("5311:0:169.00"));
}

void TestJournalPostings::failedBalancingAddsNoOperation()
{
    const QString doc = document(5, m_date, m_company.user);
    // The document starts balanced at 10.00 on each side.
    QVERIFY(!operation(doc, "5311", 0, "10.00").isEmpty());
    QVERIFY(!operation(doc, "4111", 1, "10.00").isEmpty());
    // Refuses every update of an operation, so the rebalance of the 5311 line cannot be written.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER test_fail BEFORE UPDATE ON quorlix_centr_cont FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='test refusal'")));
    P::OperationWrite w;
    w.documentId = doc;
    w.account = "4111";
    w.side = 1;
    w.date = m_date;
    w.columns = QStringList{"suma"};
    w.values = QStringList{"5"};
    w.monolithic = true;
    w.centraliserSide = "0";
    P::Failure f;
    // A null id pointer is accepted here.
    QVERIFY(!P::saveOperation(QuorlixDb::company(), w, nullptr, &f));
    // The new 5.00 credit line went with the failed rebalance, leaving only the two 10.00 lines.
    QCOMPARE(lines(doc), (QStringList{"4111:1:10.00", "5311:0:10.00"}));
}

void TestJournalPostings::difference()
{
    const QString doc = document(8, m_date, m_company.user);
    const QString debit = operation(doc, "4111", 0, "90.00");
    QVERIFY(!operation(doc, "707.01", 1, "100.00").isEmpty());
    // The debit line takes the difference: 100.00 in credits, with no other debit, puts 100.00 in
    // place of 90.00.
    QVERIFY(P::applyDifference(QuorlixDb::company(), debit, nullptr));
    QCOMPARE(lines(doc), (QStringList{"4111:0:100.00", "707.01:1:100.00"}));
    // A credit operation takes the difference the other way.
    const QString doc2 = document(8, m_date, m_company.user);
    // Debit 119, VAT credit 19 and a zero credit; the difference, 119 - 19 = 100, goes to the zero
    // line.
    QVERIFY(!operation(doc2, "4111", 0, "119.00").isEmpty());
    QVERIFY(!operation(doc2, "4427.01", 1, "19.00").isEmpty());
    const QString zero = operation(doc2, "707.01", 1, "0.00");
    QVERIFY(P::applyDifference(QuorlixDb::company(), zero, nullptr));
    QCOMPARE(lines(doc2), (QStringList{"4111:0:119.00", "4427.01:1:19.00", "707.01:1:100.00"}));
}

void TestJournalPostings::vatLeavesOutCancelledLines()
{
    const QString doc = document(8, m_date, m_company.user);
    QVERIFY(!operation(doc, "4111", 0, "119.00").isEmpty());
    // The last argument marks this 50.00 line as cancelled.
    QVERIFY(!operation(doc, "4111", 0, "50.00", m_date, 1).isEmpty()); // cancelled
    const QString vat = operation(doc, "4427.01", 1, "0.00");
    P::Failure f;
    // VAT is worked from the 119.00 left without the cancelled line: 119 * 19 / 119 = 19.00;
    // counting it, 169 * 19 / 119 would give 26.98.
    QVERIFY(P::applyVat(QuorlixDb::company(), vat, &f));
    QCOMPARE(scalar("SELECT suma FROM quorlix_centr_cont WHERE id_centr_cont=?", {vat.toLongLong()}).toString(),
             QStringLiteral("19.00"));
    // A large total keeps its cents: 1,000,000 * 19 / 119.
    const QString doc2 = document(8, m_date, m_company.user);
    // The exact quotient is 159663.865..., so .87 shows the result was not cut to fewer digits
    // along the way.
    QVERIFY(!operation(doc2, "4111", 0, "1000000.00").isEmpty());
    const QString vat2 = operation(doc2, "4427.01", 1, "0.00");
    QVERIFY(P::applyVat(QuorlixDb::company(), vat2, &f));
    QCOMPARE(scalar("SELECT suma FROM quorlix_centr_cont WHERE id_centr_cont=?", {vat2.toLongLong()}).toString(),
             QStringLiteral("159663.87"));
}

void TestJournalPostings::switchSide()
{
    const QString doc = document(8, m_date, m_company.user);
    const QString op = operation(doc, "4111", 1, "5.00");
    // Starts at -1, so a call that left side unset would fail the comparison.
    int side = -1;
    // The new side comes back through the pointer; the failure pointer may be null.
    QVERIFY(P::switchSide(QuorlixDb::company(), op, &side, nullptr));
    QCOMPARE(side, 0);
    QCOMPARE(lines(doc), QStringList{"4111:0:5.00"});
    // A second switch returns the operation to credit.
    QVERIFY(P::switchSide(QuorlixDb::company(), op, &side, nullptr));
    QCOMPARE(side, 1);
}

void TestJournalPostings::predefinedOperation()
{
    // Predefined row 77: 4111 on debit and 707.01 on credit, per the IF in the next insert.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_predef_row (id_predef_row, code_predef_row, name_predef_row) "
                                "VALUES (77, '77', 'Vanzare')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_predef_cont (id_predef_row, id_account, debit_credit) "
                                "SELECT 77, id_account, IF(value_account='4111', 0, 1) FROM quorlix_plan_cont "
                                "WHERE value_account IN ('4111', '707.01')")));
    // Binds centraliser 8 to row 77, so predefined operations for its documents come from that
    // row.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_centr_doc SET id_predef_row=77 WHERE id_centr_doc=8")));
    // The document's own date differs from m_date; the count below shows that operations take the
    // date passed in.
    const QString doc = document(8, "2026-02-01", m_company.user);
    int inserted = 0;
    P::Failure f;
    // One zero line for each account of row 77.
    QVERIFY(P::applyPredefined(QuorlixDb::company(), doc, "8", 1, QString(), m_date, &inserted, &f));
    QCOMPARE(inserted, 2);
    QCOMPARE(lines(doc), (QStringList{"4111:0:0.00", "707.01:1:0.00"}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_cont WHERE id_centr_row=? AND date_centr_cont=?",
                    {doc.toLongLong(), m_date}).toInt(), 2);
    // Applying it again to the same document inserts nothing.
    QVERIFY(P::applyPredefined(QuorlixDb::company(), doc, "8", 1, QString(), m_date, &inserted, &f));
    QCOMPARE(inserted, 0);
    // Monolithic: the centraliser's own account on its side.
    const QString cash = document(5, m_date, m_company.user);
    // With 0 and side mark "0", only the centraliser's own account is written, 5311 on debit.
    QVERIFY(P::applyPredefined(QuorlixDb::company(), cash, "5", 0, "0", m_date, &inserted, &f));
    QCOMPARE(inserted, 1);
    QCOMPARE(lines(cash), QStringList{"5311:0:0.00"});
    // A monolithic centraliser without its side mark posts nothing.
    const QString other = document(5, m_date, m_company.user);
    // An empty side mark makes the call fail with nothing written.
    QVERIFY(!P::applyPredefined(QuorlixDb::company(), other, "5", 0, QString(), m_date, &inserted, &f));
    QVERIFY(lines(other).isEmpty());
}

void TestJournalPostings::documentBalance()
{
    const QString doc = document(8, m_date, m_company.user);
    // Debits 1234.50 + 100.00 = 1334.50 against one credit of 1344.50.
    QVERIFY(!operation(doc, "4111", 0, "1234.50").isEmpty());
    QVERIFY(!operation(doc, "4111", 0, "100.00").isEmpty());
    QVERIFY(!operation(doc, "707.01", 1, "1344.50").isEmpty());
    QuorlixDocumentRules::Balance b;
    QVERIFY(QuorlixDocumentRules::documentBalance(QuorlixDb::company(), doc, &b));
    QCOMPARE(b.debit, QStringLiteral("1334.50"));
    QCOMPARE(b.credit, QStringLiteral("1344.50"));
    // The difference is debit minus credit: 1334.50 - 1344.50 = -10.00.
    QCOMPARE(b.difference, QStringLiteral("-10.00"));
    QVERIFY(!b.balanced());
    // An id with no document still succeeds, reading zero totals that count as balanced.
    QVERIFY(QuorlixDocumentRules::documentBalance(QuorlixDb::company(), QStringLiteral("999999"), &b));
    QCOMPARE(b.debit, QStringLiteral("0.00"));
    QVERIFY(b.balanced());
}

QTEST_MAIN(TestJournalPostings)
#include "tst_journal_postings.moc"
