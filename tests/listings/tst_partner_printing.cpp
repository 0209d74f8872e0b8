/*
 * Tests the supplier and customer statements that QGestPrinting writes. initTestCase seeds
 * partners, the statement period and archived documents in the shared fixture. Each statement row
 * then sets the partner name in gest_detalii and refills the user's temporary statement table with
 * fillStatementTable. It prints and checks the head lines, the opening balance, the fixed columns
 * of every movement line and the totals line. goldenFiles compares whole reports with stored
 * files. withoutWorkTable checks that a user with no statement table gets one Eroare box and an
 * unchanged older report. The partner name and the table left by one slot stay in place for the
 * next.
 */
#include "printing_fixture.h"
#include "qgestprinting.h"
#include "quorlix_messages.h"

#include <QRegularExpression>

// The supplier and customer statements: the balance before the period from
// the archived stock documents, the movements from the user's statement table.
class TestPartnerPrinting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void statement_data();
    void statement();
    void goldenFiles();
    void withoutWorkTable_data();
    void withoutWorkTable();

private:
    void fillStatementTable(const QStringList &rows);
    PrintingFixture f;
};

void TestPartnerPrinting::initTestCase()
{
    // A failed QVERIFY in initTestCase stops the whole test case, so every later slot can rely on
    // the partners, the period and the documents inserted here.
    QVERIFY(f.setUp(QStringLiteral("prp")));
    // Partners 21 and 22 share one name, so a customer statement for that name takes in the
    // documents of both. Partner 23's name matches no statement printed here.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener) VALUES "
                                  "(20, 'Furnizor Test'), (21, 'Client Test'), (22, 'Client Test'), (23, 'Altul')")));
    // The period bound to f.user appears verbatim in the title line that statement() checks.
    QVERIFY(f.exec(QStringLiteral("INSERT INTO gest_detalii (username, data_inceput, data_sfarsit) "
                                  "VALUES (?, '2026-03-01', '2026-03-31')"), {f.user}));
    // Before the period, supplier: invoices 1,021.00 and 3,000.00 (cancelled),
    // a payment of 500.00; customers of one name: invoices 1,210.00 and
    // 121.00, a receipt of 1,000.00; documents on the first day belong to
    // the period, another partner's to nobody here.
    QVERIFY(f.document(1, 20, "2026-02-20", "NIR1", "", "", "cantitate, pret_intrare, valoare_tva", "10, 100, 21"));
    // Supplier opening: NIR1 is 10 × 100 + 21 = 1,021.00. NIR2, the only document with "A" in that
    // argument, is left out. OP1 subtracts 500.00, giving the 521.00 the supplier rows expect.
    // NIR3, dated on the period's first day, would have added 7,000.00.
    QVERIFY(f.document(1, 20, "2026-02-21", "NIR2", "", "A", "cantitate, pret_intrare, valoare_tva", "30, 100, 0"));
    QVERIFY(f.document(4, 20, "2026-02-25", "OP1", "", "", "valoare_document_incasare_plata", "500"));
    QVERIFY(f.document(1, 20, "2026-03-01", "NIR3", "", "", "cantitate, pret_intrare, valoare_tva", "1, 7000, 0"));
    // Customer opening: FV1 is 5 × 200 + 210 = 1,210.00 and FV2 is 1 × 100 + 21 = 121.00. CH1
    // subtracts 1,000.00, giving 331.00. FV3 of partner 23 would have added 999.00.
    QVERIFY(f.document(2, 21, "2026-01-15", "FV1", "", "", "cantitate, pret_vanzare, valoare_tva", "5, 200, 210"));
    QVERIFY(f.document(2, 22, "2026-02-15", "FV2", "", "", "cantitate, pret_vanzare, valoare_tva", "1, 100, 21"));
    QVERIFY(f.document(5, 21, "2026-02-16", "CH1", "", "", "valoare_document_incasare_plata", "1000"));
    QVERIFY(f.document(2, 23, "2026-02-16", "FV3", "", "", "cantitate, pret_vanzare, valoare_tva", "1, 999, 0"));
}

void TestPartnerPrinting::cleanupTestCase()
{
    f.tearDown();
}

void TestPartnerPrinting::fillStatementTable(const QStringList &rows)
{
    // The table is dropped first so that each call starts from exactly the given rows. Being
    // temporary, it lives only in this test's session.
    QVERIFY(f.exec(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS `%1_temp_situatie`").arg(f.user)));
    QVERIFY(f.exec(QStringLiteral("CREATE TEMPORARY TABLE `%1_temp_situatie` (date_operation DATE, doc_aux_number "
                                  "VARCHAR(50), doc_number VARCHAR(50), total_valoare_debit DECIMAL(15,2), "
                                  "total_valoare_credit DECIMAL(15,2))").arg(f.user)));
    for (const QString &row : rows) {
        // Each row needs five '|'-separated fields: date, auxiliary number, document number, debit
        // and credit. An empty field is bound as an empty string, and a row with fewer fields
        // would fail at at().
        const QStringList v = row.split('|');
        QVERIFY(f.exec(QStringLiteral("INSERT INTO `%1_temp_situatie` VALUES (?, ?, ?, ?, ?)").arg(f.user),
                       {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4)}));
    }
}

void TestPartnerPrinting::statement_data()
{
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("opening");
    // Per movement line: the first amount column, the second, the balance
    // with its suffix (columns 45 to 98).
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("totals");

    // Supplier trace: the table's credit of 121 goes to the first amount column and raises 521.00
    // to 642.00 C. The debit of 121 goes to the second column and brings the balance back to
    // 521.00 C.
    QTest::newRow("supplier: invoice and payment")
        << true << "Furnizor Test"
        << QStringList({"2026-03-05|F-77|||121", "2026-03-20|F-77|OP-1|121|0"})
        << "521.00"
        << QStringList({"121.00||642.00 C", "|121.00|521.00 C"})
        << "121.00 121.00";
    // 521.00 − 600.00 gives 79.00 D. The all-zero row leaves both amount cells blank. The credit
    // of 79 brings the balance to zero, and a zero balance leaves the whole balance cell blank.
    QTest::newRow("supplier: paid beyond the invoices, amounts 0 blank")
        << true << "Furnizor Test"
        << QStringList({"2026-03-02|F-78|OP-2|600|0", "2026-03-03|||0|0", "2026-03-04|F-79||0|79"})
        << "521.00"
        << QStringList({"|600.00|79.00 D", "||79.00 D", "79.00|| "})
        << "79.00 600.00";
    // For a customer the columns swap: the credit of 121 lands in the second column and raises
    // 331.00 to 452.00 D. The debit of 452 lands in the first column and clears the balance.
    QTest::newRow("customer: opening of both partners of the name, a debt paid in full")
        << false << "Client Test"
        << QStringList({"2026-03-03|FV-5||0|121", "2026-03-25|FV-5|CH-9|452|0"})
        << "331.00"
        << QStringList({"|121.00|452.00 D", "452.00|| "})
        << "452.00 121.00";
    // 331.00 − 1,000.00 gives 669.00 C. Adding 1,234,567.89 then gives 1,233,898.89 D, with
    // thousands grouped by commas in both amounts and balance.
    QTest::newRow("customer: receipt ahead of the invoice")
        << false << "Client Test"
        << QStringList({"2026-03-10||CH-10|1,000|0", "2026-03-11|FV-9||0|1234567.89"})
        << "331.00"
        << QStringList({"1,000.00||669.00 C", "|1,234,567.89|1,233,898.89 D"})
        << "1,000.00 1,234,567.89";
    // No partner has this name, so the opening is 0.00, no movement lines are written and both
    // totals are 0.00.
    QTest::newRow("nobody of that name: opening 0.00")
        << false << "Nimeni" << QStringList() << "0.00" << QStringList() << "0.00 0.00";
}

void TestPartnerPrinting::statement()
{
    QFETCH(bool, supplier);
    QFETCH(QString, partner);
    QFETCH(QStringList, rows);
    QFETCH(QString, opening);
    QFETCH(QStringList, lines);
    QFETCH(QString, totals);
    QVERIFY(f.exec(QStringLiteral("UPDATE gest_detalii SET nume_partener=? WHERE username=?"), {partner, f.user}));
    // "1,000" in a row stands for 1000: the table holds numbers.
    QStringList plain;
    for (QString r : rows)
        plain << r.replace(QStringLiteral("1,000"), QStringLiteral("1000"));
    fillStatementTable(plain);

    QuorlixMessageRecorder boxes;
    QGestPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("fisa_partener.lst"));
    // A print method returns false once the report is written; withoutWorkTable shows true when
    // nothing was written.
    QCOMPARE(supplier ? printing.printFisaFurnizor(path) : printing.printFisaClient(path), false);
    // Any message box fails the row, and its titles are shown in the failure text.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    const QStringList l = PrintingFixture::lines(path);
    QCOMPARE(l.at(0), QStringLiteral("Firma Test SRL"));
    QCOMPARE(l.at(1), (supplier ? QStringLiteral("            Fisa furnizor pentru perioada ")
                                : QStringLiteral("            Fisa client pentru perioada "))
                          + QStringLiteral("2026-03-01 - 2026-03-31"));
    QCOMPARE(l.at(2), QStringLiteral("pentru firma: ") + partner);
    // The 16-character label plus 80 right-justified characters puts the end of the opening amount
    // at column 96.
    QCOMPARE(l.at(6), QStringLiteral(" Sold initital  ") + opening.rightJustified(80));
    QCOMPARE(l.at(7), QString());
    // Eight head lines, one line per movement, then two more lines, the last of which is the
    // totals line.
    QCOMPARE(l.size(), 8 + lines.size() + 2);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = l.at(8 + i);
        const QStringList want = lines.at(i).split('|');
        QCOMPARE(line.size(), 98);
        // The date is compared with the unreplaced row: only amounts were rewritten, and only from
        // the eleventh character on.
        QCOMPARE(line.left(10), rows.at(i).left(10));
        // Columns 44–59 and 60–75 hold the two amounts, each right-justified in 16; columns 76–97
        // hold the balance with its C or D suffix.
        QCOMPARE(line.mid(44, 16), want.at(0).rightJustified(16));
        QCOMPARE(line.mid(60, 16), want.at(1).rightJustified(16));
        const QString balance = want.at(2).trimmed();
        QCOMPARE(line.mid(76), balance.isEmpty() ? QString(22, ' ') : balance.rightJustified(22));
    }
    const QStringList t = totals.split(' ');
    // "Total" is padded to 45 characters, then come two 15-wide totals with one blank between
    // them. The second total ends at column 76, like the second amount column.
    QCOMPARE(l.last(), QStringLiteral("Total") + QString(40, ' ') + t.at(0).rightJustified(15) + ' '
                           + t.at(1).rightJustified(15));
}

void TestPartnerPrinting::goldenFiles()
{
    QVERIFY(f.exec(QStringLiteral("UPDATE gest_detalii SET nume_partener='Furnizor Test' WHERE username=?"), {f.user}));
    // The first row's long auxiliary and document numbers go through the column widths in the
    // golden files. The amount 1234.5 must appear as 1,234.50.
    fillStatementTable({"2026-03-05|FACTURA-FURNIZOR-000077|OP-2026-0000000001|0|1234.5",
                        "2026-03-20|F-77|OP-1|1234.5|0"});
    QGestPrinting printing;
    const QString supplier = PrintingFixture::report(QStringLiteral("fisa_furnizor.lst"));
    const QString customer = PrintingFixture::report(QStringLiteral("fisa_client.lst"));
    // Both statements read the same table; only the partner name in gest_detalii changes between
    // the two printings.
    QCOMPARE(printing.printFisaFurnizor(supplier), false);
    QVERIFY(f.exec(QStringLiteral("UPDATE gest_detalii SET nume_partener='Client Test' WHERE username=?"), {f.user}));
    QCOMPARE(printing.printFisaClient(customer), false);
    QVERIFY(f.matchesGolden(supplier, QStringLiteral("fisa_furnizor.lst")));
    QVERIFY(f.matchesGolden(customer, QStringLiteral("fisa_client.lst")));
    // Invoices stand under "Factura", payments under "Plata".
    const QStringList l = PrintingFixture::lines(supplier);
    QCOMPARE(l.at(4).indexOf(QStringLiteral("Factura")), 52);
    // On the supplier statement, row one's credit stands in the first amount column and row two's
    // debit in the second.
    QCOMPARE(l.at(8).mid(44, 16).trimmed(), QStringLiteral("1,234.50"));
    QCOMPARE(l.at(9).mid(60, 16).trimmed(), QStringLiteral("1,234.50"));
}

// A user whose work table the preparing formula did not leave gets no
// statement: a box names the table, an older report stays as it was.
void TestPartnerPrinting::withoutWorkTable_data()
{
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<QString>("user");
    QTest::newRow("supplier") << true << "ion-pop";
    // Both names hold a character outside a to z, which the table name in the box must show
    // replaced.
    QTest::newRow("customer") << false << "o'neil";
}

void TestPartnerPrinting::withoutWorkTable()
{
    QFETCH(bool, supplier);
    QFETCH(QString, user);
    const QString saved = g_userName;
    // The printers read the user name from g_userName. It is restored right after printing and
    // before any check, because a failing QVERIFY returns at once and would otherwise leave later
    // slots on the wrong user.
    g_userName = user;
    QuorlixMessageRecorder boxes;
    QGestPrinting printing;
    const QString path = PrintingFixture::report(QStringLiteral("fisa_fara_tabela.lst"));
    {
        // An older report is written first, so the last check can prove the failed printing left
        // it untouched.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older statement\n");
    }
    // A true result means the statement was not written.
    const bool failed = supplier ? printing.printFisaFurnizor(path) : printing.printFisaClient(path);
    g_userName = saved;
    QVERIFY(failed);
    QCOMPARE(boxes.titles(), QStringList({"Eroare"}));
    // Every character outside a to z becomes '_': "ion-pop" gives "ion_pop_temp_situatie_" and
    // "o'neil" gives "o_neil_temp_situatie_". startsWith is used because the message goes on after
    // the name.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Nu pot citi tabela de lucru ")
                                          + QString(user).replace(QRegularExpression("[^a-z]"), "_")
                                          + QStringLiteral("_temp_situatie_")),
             qPrintable(boxes.last().text));
    QCOMPARE(PrintingFixture::read(path), QStringLiteral("an older statement\n"));
}

QTEST_MAIN(TestPartnerPrinting)
#include "tst_partner_printing.moc"
