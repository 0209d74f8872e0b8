/*
 * Tests that QuorlixHostware reads a period from a Hostware Firebird file into the staging tables
 * and posts it with Hostware's own line sums, placing each line at the VAT rate its rounded VAT
 * fits. Each test builds a new file from hostware.sql plus its own inserts through read(), then
 * calls readPeriod() and post() directly. It compares entry lines, document rows or staged amounts
 * as text. Refusals are checked with CHECKSUM TABLE before and after, so no written or staging
 * table may change. Every test posts into one company database, so data rows use different months
 * and receipt ids to keep their documents apart.
 */
#include "hostware_fixture.h"
#include "quorlix_hostware.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <string>

using namespace HostwareFixture;

// Hostware rounds each line's VAT to the ban: a period of such lines is read,
// each line at its own rate, and posted with Hostware's own sums, every VAT
// amount on its rate's account.
class TestHostwareRates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void linesPostAtTheirRates_data();
    void linesPostAtTheirRates();
    void lineOffEveryRateRefused();
    void amountsAtAnyScale_data();
    void amountsAtAnyScale();
    void amountsUnderACommaLocale_data() { amountsAtAnyScale_data(); }
    void amountsUnderACommaLocale();
    void unreadableAmountRefused_data();
    void unreadableAmountRefused();
    void rowsLeftOutRefused_data();
    void rowsLeftOutRefused();
    void linesWithoutHeaderNamed_data();
    void linesWithoutHeaderNamed();
    void keyOfAnEarlierReceiptRefused();
    void overlappingPeriodPostsInPlace();

private:
    bool readMonth(const QString &inserts, const QDate &first, QuorlixHostware::Failure *failure);
    bool read(const QString &inserts, const QDate &first, const QDate &last, QuorlixHostware::Failure *failure,
              const QString &tables = QString(), QStringList *notices = nullptr);
    bool post(QuorlixHostware::Failure *failure);
    QStringList checksums();

    QString m_company;
    QTemporaryDir m_dir;
    // Numbers the Hostware files made by read(), so each read starts from its own file holding
    // only the fixture and that call's inserts.
    int m_file = 0;
};

namespace {

// Bani as the text Hostware and the books show.
QString amount(qint64 cents) { return QString::asprintf("%lld.%02lld", cents / 100, cents % 100); }

// VAT on a net, rounded half up to the ban, as Hostware stores each line.
qint64 vatOn(qint64 net, int rate) { return (net * rate + 50) / 100; }

QString receipt(int id, const QString &number, const QDate &date, const QString &partner = QStringLiteral("H01"))
{
    return QStringLiteral("INSERT INTO arufho VALUES (%1, '%2', '%3', '%4', 'F%1', 1, 'N', 1);\n")
        .arg(id)
        .arg(number, date.toString(Qt::ISODate), partner);
}

QString receiptLine(int id, const QString &gross, const QString &vat, int group = 1)
{
    return QStringLiteral("INSERT INTO arutho VALUES (%1, %2, %3, 'N', %4);\n").arg(id).arg(gross, vat).arg(group);
}

QString receiptLines(int id, const QString &gross, const QString &vat, int count)
{
    QString sql;
    for (int i = 0; i < count; ++i)
        sql += receiptLine(id, gross, vat);
    return sql;
}

QString invoice(int id, const QDate &date, const QString &code)
{
    return QStringLiteral("INSERT INTO venszl VALUES (%1, '%2', '%3');\n").arg(id).arg(date.toString(Qt::ISODate), code);
}

QString saleLine(int id, const QString &gross, const QString &vat)
{
    return QStringLiteral("INSERT INTO venszt VALUES (%1, %2, %3, 0, 'K');\n").arg(id).arg(gross, vat);
}

// The entry lines of the period's documents of one type: account, side, sum.
QString entryLines(int documentType, const QDate &first)
{
    return QStringLiteral("SELECT GROUP_CONCAT(CONCAT(p.value_account,':',c.debit_credit,':',c.suma) ORDER BY "
                          "p.value_account) FROM quorlix_centr_cont c JOIN quorlix_plan_cont p ON p.id_account=c.id_account "
                          "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row JOIN gest_arhiva_doc d ON "
                          "d.id_arhiva_doc=r.id_arhiva_doc WHERE d.id_document=%1 AND d.date_operation BETWEEN '%2' AND "
                          "LAST_DAY('%2')")
        .arg(documentType)
        .arg(first.toString(Qt::ISODate));
}

// The document rows the VAT journals read: rate and VAT of each.
QString documentRows(int documentType, const QDate &first)
{
    return QStringLiteral("SELECT GROUP_CONCAT(CONCAT(r.procent_tva,':',r.pret_intrare,':',r.valoare_tva) ORDER BY "
                          "r.procent_tva DESC) FROM gest_arhiva_row r JOIN gest_arhiva_doc d ON "
                          "d.id_arhiva_doc=r.id_arhiva_doc WHERE d.id_document=%1 AND d.date_operation BETWEEN '%2' AND "
                          "LAST_DAY('%2')")
        .arg(documentType)
        .arg(first.toString(Qt::ISODate));
}

} // namespace

void TestHostwareRates::initTestCase()
{
    useLockFolder();
    QString error;
    m_company = makeCompany(QStringLiteral("hwrates"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    QVERIFY(m_dir.isValid());
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('O''Brien SRL','RO123')")));
    // O'Brien SRL is mapped to the Hostware code H01, the default partner of receipt().
    QVERIFY(exec(QStringLiteral("INSERT INTO parteneri_hostware (id_partener_quorlix, id_partener_hostware) "
                                "SELECT id_partener, 'H01' FROM gest_parteneri WHERE name_partener='O''Brien SRL'")));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Furnizor Unu','RO1'), "
                                "('Furnizor Doi','RO2')")));
    // The IF gives U1 to Furnizor Unu and D2 to the other matching partner, Furnizor Doi;
    // suppliers() later supplies the hotpar rows for both codes.
    QVERIFY(exec(QStringLiteral("INSERT INTO parteneri_hostware (id_partener_quorlix, id_partener_hostware) "
                                "SELECT id_partener, IF(name_partener='Furnizor Unu','U1','D2') FROM gest_parteneri "
                                "WHERE name_partener LIKE 'Furnizor %'")));
}

void TestHostwareRates::cleanupTestCase()
{
    QuorlixHostware::closeHostware();
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

// A Hostware file of the fixture and `inserts`, its month of `first` read
// into the staging tables.
bool TestHostwareRates::readMonth(const QString &inserts, const QDate &first, QuorlixHostware::Failure *failure)
{
    // Runs to the last day of first's month: 2011-03-01 gives 2011-03-31.
    return read(inserts, first, first.addMonths(1).addDays(-1), failure);
}

// The same for a period, `tables` run first (Hostware tables of another shape).
bool TestHostwareRates::read(const QString &inserts, const QDate &first, const QDate &last,
                             QuorlixHostware::Failure *failure, const QString &tables, QStringList *notices)
{
    // Pre-increment makes the first file hotdat1.fdb; `tables` comes before the inserts so that
    // the new table shapes exist when the inserts run, and COMMIT ends the script.
    const QString path = m_dir.filePath(QStringLiteral("hotdat%1.fdb").arg(++m_file));
    const QString error = makeDatabase(QStringLiteral("hostware.sql"), path,
                                       tables + inserts + QStringLiteral("COMMIT;\n"));
    if (!error.isEmpty()) {
        // A failure to build the file is reported through failure->error, the same way as a read
        // failure.
        failure->error = error;
        return false;
    }
    QuorlixHostware::ConnectionSettings settings{QString(), path, QStringLiteral("SYSDBA"), QStringLiteral("plumbfern")};
    QString openError;
    QSqlDatabase hostware = QuorlixHostware::openHostware(settings, &openError);
    if (!hostware.isOpen()) {
        failure->error = openError;
        return false;
    }
    const bool ok = QuorlixHostware::readPeriod(hostware, QuorlixDb::company(), first, last, failure, {}, notices);
    // Drops the local handle before closeHostware(), so no QSqlDatabase copy of the connection is
    // still alive when it is closed.
    hostware = QSqlDatabase();
    QuorlixHostware::closeHostware();
    return ok;
}

bool TestHostwareRates::post(QuorlixHostware::Failure *failure)
{
    QStringList unmapped;
    // Unmapped partner codes are turned into the failure text, so checks that print failure.text()
    // show them.
    const bool ok = QuorlixHostware::post(QuorlixDb::company(), &unmapped, failure);
    if (!unmapped.isEmpty())
        failure->error = QStringLiteral("unmapped: ") + unmapped.join(QLatin1Char(','));
    return ok;
}

QStringList TestHostwareRates::checksums()
{
    // One checksum per table; equal lists before and after mean none of these tables changed,
    // staging included.
    return rows(QStringLiteral("CHECKSUM TABLE gest_arhiva_doc, gest_arhiva_row, gest_furnizori, gest_clienti, "
                               "quorlix_centr_row, quorlix_centr_cont, import_hostware_receptii, import_hostware_vanzari"));
}

void TestHostwareRates::linesPostAtTheirRates_data()
{
    QTest::addColumn<QString>("inserts");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("documentRows");

    {
        // Net 258.56, VAT 54.28: 21 % of the net would be 54.2976.
        const QDate day(2011, 3, 14);
        QString sql = receipt(101, QStringLiteral("BV-K0101"), day);
        // The twelve VATs, each rounded on its own line, sum to 54.28, while 21 % of the summed
        // net rounds to 54.30; only line by line do they fit 21 %.
        const char *const lines[][2] = {{"10.16", "1.76"}, {"6.32", "1.10"},  {"30.03", "5.21"}, {"29.51", "5.12"},
                                        {"32.86", "5.70"}, {"10.51", "1.82"}, {"19.66", "3.41"}, {"6.04", "1.05"},
                                        {"28.35", "4.92"}, {"36.49", "6.33"}, {"4.32", "0.75"},  {"98.59", "17.11"}};
        for (const auto &line : lines)
            sql += receiptLine(101, QLatin1String(line[0]), QLatin1String(line[1]));
        // Debt 312.84 = 258.56 + 54.28 on 401.01, goods on 371.14, VAT on 4426.02, all in one row
        // at 21 %.
        QTest::newRow("a receipt of twelve lines at 21 %")
            << sql << QDate(2011, 3, 1) << 23 << "371.14:0:258.56,401.01:1:312.84,4426.02:0:54.28"
            << "21.00:258.56:54.28";
    }
    {
        // Sixty invoices of one line each, their VAT rounded one by one.
        const QDate day(2011, 4, 20);
        QString sql;
        qint64 net = 0, vat = 0;
        for (int i = 0; i < 60; ++i) {
            // Nets run from 100 to 20099 bani, and each VAT is rounded on its own with vatOn().
            const qint64 n = 100 + (i * 7919) % 20000;
            const qint64 v = vatOn(n, 21);
            net += n;
            vat += v;
            // Alternating C1 and C2 on one date still make one day document, so the expected
            // strings hold the whole sums.
            sql += invoice(200 + i, day, i % 2 ? QStringLiteral("C1") : QStringLiteral("C2"))
                + saleLine(200 + i, amount(n + v), amount(v));
        }
        // More than a ban from 21 % of the summed net: a sum taken as one line fits no rate.
        QVERIFY(qAbs(net * 21 - vat * 100) > 100);
        // net * 21 and vat * 100 are both in hundredths of a ban, so a difference above 100 means
        // more than one ban.
        QTest::newRow("a day of sixty invoices at 21 %")
            << sql << QDate(2011, 4, 1) << 24
            << QStringLiteral("4111:0:%1,4427.02:1:%2,707.3:1:%3").arg(amount(net + vat), amount(vat), amount(net))
            << QStringLiteral("21.00:%1:%2").arg(amount(net), amount(vat));
    }
    {
        const QDate day(2011, 5, 9);
        const QString sql = invoice(300, day, QStringLiteral("C1")) + saleLine(300, "121.00", "21.00")
            + invoice(301, day, QStringLiteral("C1")) + saleLine(301, "111.00", "11.00");
        QTest::newRow("a day mixing 21 % and 11 % under one partner code")
            << sql << QDate(2011, 5, 1) << 24 << "4111:0:232.00,4427.02:1:21.00,4427.04:1:11.00,707.3:1:200.00"
            << "21.00:100.00:21.00,11.00:100.00:11.00";
    }
    {
        // 0.04 on 0.20 is within the rounding of 19 % and of 21 % alike: the
        // receipt's other line is at 19 % alone.
        const QDate day(2011, 6, 3);
        // 19 % of 0.20 is 0.038 and 21 % is 0.042, and both round to 0.04; the totals are a net of
        // 100.00 + 5 × 0.20 = 101.00 and VAT of 19.00 + 0.20 = 19.20, all on 4426.01.
        const QString sql = receipt(401, QStringLiteral("BV-K0401"), day) + receiptLine(401, "119.00", "19.00")
            + receiptLines(401, "0.24", "0.04", 5);
        QTest::newRow("small lines of a 2011 receipt take its other line's rate")
            << sql << QDate(2011, 6, 1) << 23 << "371.14:0:101.00,401.01:1:120.20,4426.01:0:19.20"
            << "19.00:101.00:19.20";
    }
    {
        const QDate day(2011, 10, 3);
        // On its own, 0.04 on 0.20 is 20 %, one point from both 19 and 21; the expected result is
        // 21 %, with a net of 1.00 and VAT of 0.20 on 4426.02.
        const QString sql = receipt(402, QStringLiteral("BV-K0402"), day) + receiptLines(402, "0.24", "0.04", 5);
        QTest::newRow("equally near, no other line to follow: the register's rate")
            << sql << QDate(2011, 10, 1) << 23 << "371.14:0:1.00,401.01:1:1.20,4426.02:0:0.20" << "21.00:1.00:0.20";
    }
    {
        const QDate day(2025, 3, 14);
        // The same kind of tie in 2025 follows the 19 % line, giving a net of 100.20 and VAT of
        // 19.04.
        const QString sql = receipt(403, QStringLiteral("BV-K0403"), day) + receiptLine(403, "119.00", "19.00")
            + receiptLine(403, "0.24", "0.04");
        QTest::newRow("a 2025 receipt at 19 % with a line of 0.24")
            << sql << QDate(2025, 3, 1) << 23 << "371.14:0:100.20,401.01:1:119.24,4426.01:0:19.04"
            << "19.00:100.20:19.04";
    }
    {
        // Net 0.15, VAT 0.01: 5 % and 9 % fit; the other line is at 5 % alone.
        const QDate day(2025, 4, 8);
        // 5 % of 0.15 is 0.0075 and 9 % is 0.0135, and both round to 0.01; five such lines add
        // 0.75 and 0.05 to the 5 % line, giving 100.75 and 5.05 on 4426.05.
        const QString sql = receipt(404, QStringLiteral("BV-K0404"), day) + receiptLine(404, "105.00", "5.00")
            + receiptLines(404, "0.16", "0.01", 5);
        QTest::newRow("five lines of net 0.15 and VAT 0.01 beside a 5 % line")
            << sql << QDate(2025, 4, 1) << 23 << "371.14:0:100.75,401.01:1:105.80,4426.05:0:5.05" << "5.00:100.75:5.05";
    }
    {
        // A line of net 0.02 has no VAT at 21 % either.
        const QDate day(2025, 9, 10);
        // 21 % of 0.02 is 0.0042, which rounds to 0.00, so the line stays in the 21 % row: net
        // 100.02, VAT 21.00.
        const QString sql = receipt(405, QStringLiteral("BV-K0405"), day) + receiptLine(405, "121.00", "21.00")
            + receiptLine(405, "0.02", "0.00");
        QTest::newRow("a line without VAT in a 21 % receipt")
            << sql << QDate(2025, 9, 1) << 23 << "371.14:0:100.02,401.01:1:121.02,4426.02:0:21.00"
            << "21.00:100.02:21.00";
    }
    {
        const QDate day(2025, 5, 6);
        // Two codes on one day: the small line follows the 19 % one, and the VAT is collected on
        // 4427.01.
        const QString sql = invoice(406, day, QStringLiteral("C1")) + saleLine(406, "119.00", "19.00")
            + invoice(407, day, QStringLiteral("C2")) + saleLine(407, "0.24", "0.04");
        QTest::newRow("a sales day at 19 % with a line of 0.24")
            << sql << QDate(2025, 5, 1) << 24 << "4111:0:119.24,4427.01:1:19.04,707.3:1:100.20" << "19.00:100.20:19.04";
    }
    {
        const QDate day(2025, 10, 6);
        // On its own, 0.01 on 0.15 is about 6.7 %, nearer 5 % than 9 %, so the line posts at 5 %
        // on 4427.05.
        const QString sql = invoice(408, day, QStringLiteral("C1")) + saleLine(408, "0.16", "0.01");
        QTest::newRow("nothing else that day: the nearest rate")
            << sql << QDate(2025, 10, 1) << 24 << "4111:0:0.16,4427.05:1:0.01,707.3:1:0.15" << "5.00:0.15:0.01";
    }
    {
        const QDate day(2011, 7, 22);
        // The zero-VAT line gets its own 0 % row but no VAT entry line; the 12.10 line is a net of
        // 10.00 at 21 %.
        const QString sql = receipt(501, QStringLiteral("BV-K0501"), day) + receiptLine(501, "50.00", "0.00")
            + receiptLine(501, "12.10", "2.10");
        QTest::newRow("a line without VAT beside one with VAT: no VAT line at 0 %")
            << sql << QDate(2011, 7, 1) << 23 << "371.14:0:60.00,401.01:1:62.10,4426.02:0:2.10"
            << "21.00:10.00:2.10,0.00:50.00:0.00";
    }
}

void TestHostwareRates::linesPostAtTheirRates()
{
    QFETCH(QString, inserts);
    QFETCH(QDate, month);
    QFETCH(int, documentType);
    QFETCH(QString, lines);
    QFETCH(QString, documentRows);
    QuorlixHostware::Failure failure;
    // Each data row uses its own month, so entryLines() and documentRows() for that month see only
    // this row's documents, even though every row posts into the same company.
    QVERIFY2(readMonth(inserts, month, &failure), qPrintable(failure.text()));
    QStringList unmapped;
    QVERIFY2(QuorlixHostware::post(QuorlixDb::company(), &unmapped, &failure), qPrintable(failure.text()));
    QCOMPARE(value(entryLines(documentType, month)), lines);
    // Written as ::documentRows because the fetched local variable of the same name hides the
    // helper.
    QCOMPARE(value(::documentRows(documentType, month)), documentRows);
}

void TestHostwareRates::lineOffEveryRateRefused()
{
    const QDate day(2011, 8, 5);
    // 21.02 on a net of 100.00 is two bani off 21 %'s 21.00 and fits no other rate; the valid sale
    // on the same day shows that none of the period is posted.
    const QString sql = receipt(601, QStringLiteral("BV-K0601"), day) + receiptLine(601, "121.00", "21.00")
        + receiptLine(601, "121.02", "21.02") + invoice(600, day, QStringLiteral("C1")) + saleLine(600, "121.00", "21.00");
    QuorlixHostware::Failure failure;
    QVERIFY2(readMonth(sql, QDate(2011, 8, 1), &failure), qPrintable(failure.text()));
    const QStringList before = checksums();
    QStringList unmapped;
    // Refused for the rate, not for partners: unmapped stays empty.
    QVERIFY(!QuorlixHostware::post(QuorlixDb::company(), &unmapped, &failure));
    QVERIFY(unmapped.isEmpty());
    QVERIFY2(failure.text().startsWith(QStringLiteral("Receptia 2011K0601: TVA 21.02 la valoarea fara TVA 100.00 ")),
             qPrintable(failure.text()));
    QCOMPARE(checksums(), before);
    // No document is dated that day, so neither the receipt nor the sale was written.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE date_operation=?"), {day}),
             QStringLiteral("0"));
}

namespace {

// Hostware's amount columns of another type.
QString amountColumns(const QString &type)
{
    // Drops Hostware's two line tables and creates them again with every amount column of `type`,
    // in the column order that receiptLine() and saleLine() insert.
    return QStringLiteral("DROP TABLE arutho;\nDROP TABLE venszt;\nCOMMIT;\n"
                          "CREATE TABLE arutho (fhonum INTEGER NOT NULL, thobru %1, thoafa %1, stakod CHAR(1), "
                          "afanum INTEGER);\n"
                          "CREATE TABLE venszt (szlnum INTEGER NOT NULL, osszeg %1, oszafa %1, nyeert %1, "
                          "tipusa CHAR(1));\nCOMMIT;\n")
        .arg(type);
}

QString staged()
{
    // Receipts' gross|VAT and days' gross|VAT|consumption, each list ordered by staging id, the
    // two lists joined by ';'.
    return value(QStringLiteral("SELECT CONCAT_WS(';',(SELECT GROUP_CONCAT(CONCAT(total_cu_tva,'|',total_tva) ORDER BY "
                                "id_hostware_receptii) FROM import_hostware_receptii),(SELECT GROUP_CONCAT(CONCAT("
                                "total_cu_tva,'|',total_tva,'|',total_consum) ORDER BY id_hostware_vanzari) FROM "
                                "import_hostware_vanzari))"));
}

} // namespace

// Amounts of any scale are summed exactly and rounded half up to the ban once.
void TestHostwareRates::amountsAtAnyScale_data()
{
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QString>("inserts");
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QString>("staging");
    QTest::addColumn<QString>("receiptLines");
    QTest::addColumn<QString>("dayLines");
    {
        const QDate day(2026, 8, 12);
        // 121.0050 and 21.0010 in all: 121.01 and 21.00, where cutting or
        // rounding each line would give 121.00.
        const QString sql = receipt(801, QStringLiteral("BV-K0801"), day) + receiptLine(801, "60.5025", "10.5005")
            + receiptLine(801, "60.5025", "10.5005") + invoice(801, day, QStringLiteral("C1"))
            + saleLine(801, "121.0049", "21.0049");
        // The sale line's 121.0049 and 21.0049 round to 121.00 and 21.00, and its consumption of 0
        // to 0.00; the receipt's net is 121.01 − 21.00 = 100.01.
        QTest::newRow("NUMERIC(15,4)") << amountColumns(QStringLiteral("NUMERIC(15,4)")) << sql << QDate(2026, 8, 1)
                                       << "121.01|21.00;121.00|21.00|0.00"
                                       << "371.14:0:100.01,401.01:1:121.01,4426.02:0:21.00"
                                       << "4111:0:121.00,4427.02:1:21.00,707.3:1:100.00";
    }
    {
        const QDate day(2026, 9, 12);
        // The engine writes these as 121.0050000000000 and 9.999999999999999e-21.
        const QString sql = receipt(802, QStringLiteral("BV-K0802"), day) + receiptLine(802, "121.005", "21.005")
            + invoice(802, day, QStringLiteral("C1"))
            + QStringLiteral("INSERT INTO venszt VALUES (802, 242.0, 42.0, 1e-20, 'K');\n")
            + QStringLiteral("INSERT INTO venszt VALUES (802, 12.1, 2.1, 50.005, 'K');\n");
        // The day sums to a gross of 242.0 + 12.1 = 254.10 and VAT of 42.0 + 2.1 = 44.10, a net of
        // 210.00; its consumption, 1e-20 + 50.005, rounds up to 50.01.
        QTest::newRow("DOUBLE PRECISION") << amountColumns(QStringLiteral("DOUBLE PRECISION")) << sql
                                          << QDate(2026, 9, 1) << "121.01|21.01;254.10|44.10|50.01"
                                          << "371.14:0:100.00,401.01:1:121.01,4426.02:0:21.01"
                                          << "4111:0:254.10,4427.02:1:44.10,707.3:1:210.00";
    }
}

void TestHostwareRates::amountsAtAnyScale()
{
    QFETCH(QString, tables);
    QFETCH(QString, inserts);
    QFETCH(QDate, month);
    QFETCH(QString, staging);
    QFETCH(QString, receiptLines);
    QFETCH(QString, dayLines);
    QuorlixHostware::Failure failure;
    // `tables` replaces the line tables with the row's column type before the inserts run.
    QVERIFY2(read(inserts, month, month.addMonths(1).addDays(-1), &failure, tables), qPrintable(failure.text()));
    QCOMPARE(staged(), staging);
    QVERIFY2(post(&failure), qPrintable(failure.text()));
    QCOMPARE(value(entryLines(23, month)), receiptLines);
    QCOMPARE(value(entryLines(24, month)), dayLines);
}

namespace {

// Compares the decimal point the C library uses for the current LC_NUMERIC with a comma.
bool writesComma() { return std::localeconv()->decimal_point == std::string(","); }

// Puts LC_NUMERIC on a locale that writes a decimal comma: one the machine
// has, or else ro_RO made from the C library's locale sources (Debian's
// `locales` package) into `folder`, which LOCPATH then names. Empty on
// success, else why none could be had.
QString useCommaLocale(const QString &folder)
{
    // setlocale() can accept a locale that still writes a point, so each candidate is checked
    // after it is set.
    for (const char *name : {"ro_RO.UTF-8", "ro_RO.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && writesComma())
            return QString();
    // Made once for every row.
    const QString made = QDir(folder).filePath(QStringLiteral("ro_RO.UTF-8"));
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    // localedef is skipped when the LC_NUMERIC file already exists, so later data rows reuse the
    // locale built in m_dir for the first one.
    if (!QFileInfo::exists(made + QStringLiteral("/LC_NUMERIC"))) {
        QDir().mkpath(folder);
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("ro_RO"), QStringLiteral("-f"), QStringLiteral("UTF-8"), made});
        // Waits at most 300000 ms, five minutes.
        if (!localedef.waitForFinished(300000))
            return QStringLiteral("localedef did not run: ") + localedef.errorString();
    }
    // LOCPATH makes the C library look for the locale in `folder` rather than in the system's
    // locale folder.
    qputenv("LOCPATH", QFile::encodeName(folder));
    if (std::setlocale(LC_NUMERIC, "ro_RO.UTF-8") && writesComma())
        return QString();
    // On failure LOCPATH is removed again and localedef's merged output gives the reason; that
    // output is empty when the locale file already existed and localedef did not run.
    qunsetenv("LOCPATH");
    return QStringLiteral("localedef made no ro_RO locale: ") + QString::fromLocal8Bit(localedef.readAll());
}

} // namespace

// A desktop whose locale writes decimals with a comma (Qt hands its locale
// to the C library) reads the same amounts: the embedded engine formats its
// casts with the C library. A machine without such a locale gets one made for
// the test; CI must have it, a developer's machine without the locale sources
// skips.
void TestHostwareRates::amountsUnderACommaLocale()
{
    const QString failed = useCommaLocale(m_dir.filePath(QStringLiteral("locales")));
    if (!failed.isEmpty()) {
        // Resets to C before failing or skipping, since the guard below is not yet in place and no
        // later test may run under a comma locale.
        std::setlocale(LC_NUMERIC, "C");
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable(failed));
        QSKIP(qPrintable(failed));
    }
    // Restores the C locale and removes LOCPATH when the function returns, including an early
    // return from a failed check inside amountsAtAnyScale().
    const auto restore = qScopeGuard([] {
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
    });
    // Runs on the rows of amountsAtAnyScale_data(), through the _data slot declared inline.
    amountsAtAnyScale();
}

// A comma or a letter in an amount refuses the read, naming the receipt or the
// day and the figure; the statement is no part of the text.
void TestHostwareRates::unreadableAmountRefused_data()
{
    QTest::addColumn<QString>("inserts");
    QTest::addColumn<QString>("named");
    const QDate day(2026, 4, 10);
    // The quotes make these amounts text in the VARCHAR columns; a receipt is named by its key and
    // its Hostware number, a day by its date.
    QTest::newRow("a comma in a receipt's amount")
        << receipt(901, QStringLiteral("BV-K0901"), day) + receiptLine(901, "'121,00'", "'21.00'")
        << "Receptia 2026K0901 (BV-K0901 in Hostware): suma '121,00' din Hostware nu este un numar.";
    QTest::newRow("a letter in a day's VAT")
        << invoice(902, day, QStringLiteral("C1")) + saleLine(902, "'121.00'", "'21.0O'")
        << "Vanzarile din 2026-04-10: suma '21.0O' din Hostware nu este un numar.";
    QTest::newRow("two points")
        << invoice(903, day, QStringLiteral("C1")) + saleLine(903, "'1.121.00'", "'21.00'")
        << "Vanzarile din 2026-04-10: suma '1.121.00' din Hostware nu este un numar.";
}

void TestHostwareRates::unreadableAmountRefused()
{
    QFETCH(QString, inserts);
    QFETCH(QString, named);
    const QStringList before = checksums();
    QuorlixHostware::Failure failure;
    // Refused at the read itself, before anything is staged; the checksums include the staging
    // tables.
    QVERIFY(!read(inserts, QDate(2026, 4, 1), QDate(2026, 4, 30), &failure,
                  amountColumns(QStringLiteral("VARCHAR(20)"))));
    QVERIFY2(failure.text().startsWith(named), qPrintable(failure.text()));
    // The message must not carry the SQL statement.
    QVERIFY2(!failure.text().contains(QStringLiteral("SELECT")), qPrintable(failure.text()));
    QCOMPARE(checksums(), before);
}

// Receipts the read would lose or count twice refuse it, named.
void TestHostwareRates::rowsLeftOutRefused_data()
{
    QTest::addColumn<QString>("inserts");
    QTest::addColumn<QStringList>("named");
    const QDate day(2026, 5, 5);
    const QString good = receipt(1001, QStringLiteral("BV-K1001"), day) + receiptLine(1001, "121.00", "21.00");
    // Receipt 1002's code H99 is expected to be reported as missing from hotpar, with the
    // receipt's key, Hostware number and date.
    const QString unknownCode = receipt(1002, QStringLiteral("BV-K1002"), day, QStringLiteral("H99"))
        + receiptLine(1002, "242.00", "42.00") + receiptLine(1002, "10.00", "1.00");
    const QString noPartner = QStringLiteral("receptia 2026K1002 (BV-K1002 in Hostware, din 2026-05-05): codul de "
                                             "partener 'H99' lipseste din tabela hotpar");
    const QString orphans = receiptLine(1099, "10.00", "1.00") + receiptLine(1099, "20.00", "2.00");
    QTest::newRow("a partner code without its hotpar row") << good + unknownCode << QStringList{noPartner};
    // The orphan lines add no item here: the refusal lists only the partner problem.
    QTest::newRow("and lines without their header") << good + unknownCode + orphans << QStringList{noPartner};
    // A second hotpar row for H01 would count receipt 1001 twice, so the read names it.
    QTest::newRow("a partner code twice in hotpar")
        << good + QStringLiteral("INSERT INTO hotpar VALUES ('H01', 'O''Brien SRL (2)');\n")
        << QStringList{"receptia 2026K1001 (BV-K1001 in Hostware, din 2026-05-05): codul de partener 'H01' apare "
                       "de mai multe ori in tabela hotpar"};
}

void TestHostwareRates::rowsLeftOutRefused()
{
    QFETCH(QString, inserts);
    QFETCH(QStringList, named);
    const QStringList before = checksums();
    QuorlixHostware::Failure failure;
    QVERIFY(!read(inserts, QDate(2026, 5, 1), QDate(2026, 5, 31), &failure));
    // Each named once, in one message.
    const QStringList items = failure.text().split(QStringLiteral("\n- ")).mid(1);
    // Splitting on "\n- " and dropping the part before the first item leaves one entry per named
    // item, so a duplicate or a missing item breaks the comparison.
    QCOMPARE(items, named);
    QVERIFY2(!failure.text().contains(QStringLiteral("SELECT")), qPrintable(failure.text()));
    QCOMPARE(checksums(), before);
}

// Lines without their header or day belong to no period: the read goes on,
// names those among the period's keys, and stages the period as it is.
void TestHostwareRates::linesWithoutHeaderNamed_data()
{
    QTest::addColumn<QString>("inserts");
    QTest::addColumn<QStringList>("named");
    const QDate day(2026, 5, 5);
    const QString good = receipt(1001, QStringLiteral("BV-K1001"), day) + receiptLine(1001, "121.00", "21.00");
    const QString orphans = receiptLine(1099, "10.00", "1.00") + receiptLine(1099, "20.00", "2.00");
    // (2) and (1) are the counts of lines with no header or no day.
    const QString noHeader = QStringLiteral("liniile de receptie cu fhonum 1099 (2) nu au antet in tabela arufho");
    const QString noDay = QStringLiteral("liniile de vanzare cu szlnum 1098 (1) nu au zi in tabela venszl");
    const QString sale = invoice(1097, day, QStringLiteral("C1")) + saleLine(1097, "121.00", "21.00");
    QTest::newRow("receipt lines after the period's last receipt") << good + orphans << QStringList{noHeader};
    // Key 1099 lies between 1001 and 1200, still among the period's keys, so its lines are named.
    QTest::newRow("between two of its receipts")
        << good + orphans + receipt(1200, QStringLiteral("BV-K1200"), day) + receiptLine(1200, "121.00", "21.00")
        << QStringList{noHeader};
    QTest::newRow("a sales line without its day") << good + sale + saleLine(1098, "121.00", "21.00")
                                                  << QStringList{noDay};
    QTest::newRow("both") << good + orphans + sale + saleLine(1098, "121.00", "21.00") << QStringList{noHeader, noDay};
    // Beyond the receipt that follows the period: another period's keys.
    QTest::newRow("among a later month's receipts")
        << good + receipt(1050, QStringLiteral("BV-K1050"), QDate(2026, 6, 2)) + receiptLine(1050, "121.00", "21.00")
            + orphans
        << QStringList{};
}

void TestHostwareRates::linesWithoutHeaderNamed()
{
    QFETCH(QString, inserts);
    QFETCH(QStringList, named);
    QuorlixHostware::Failure failure;
    QStringList notices;
    QVERIFY2(read(inserts, QDate(2026, 5, 1), QDate(2026, 5, 31), &failure, QString(), &notices),
             qPrintable(failure.text()));
    // The read succeeds with notices, and the good receipt is staged at its 121.00.
    QCOMPARE(notices, named);
    QCOMPARE(value(QStringLiteral("SELECT total_cu_tva FROM import_hostware_receptii WHERE belyeg='2026K1001'")),
             QStringLiteral("121.00"));
}

namespace {

QString suppliers()
{
    // hotpar rows for the two supplier codes that initTestCase() maps.
    return QStringLiteral("INSERT INTO hotpar VALUES ('U1', 'Furnizor Unu');\n"
                          "INSERT INTO hotpar VALUES ('D2', 'Furnizor Doi');\n");
}

} // namespace

// January's AA00042 and March's BB00042 share the key 202600042: March's is
// refused until January's document is cancelled.
void TestHostwareRates::keyOfAnEarlierReceiptRefused()
{
    QuorlixHostware::Failure failure;
    const QString january = suppliers()
        + receipt(1101, QStringLiteral("AA00042"), QDate(2026, 1, 15), QStringLiteral("U1"))
        + receiptLine(1101, "121.00", "21.00");
    // The January period starts on the 13th, so read() is used rather than readMonth().
    QVERIFY2(read(january, QDate(2026, 1, 13), QDate(2026, 1, 31), &failure), qPrintable(failure.text()));
    QVERIFY2(post(&failure), qPrintable(failure.text()));
    const QString march = suppliers()
        + receipt(1102, QStringLiteral("BB00042"), QDate(2026, 3, 10), QStringLiteral("D2"))
        + receiptLine(1102, "111.00", "11.00");
    QVERIFY2(read(march, QDate(2026, 3, 1), QDate(2026, 3, 31), &failure), qPrintable(failure.text()));
    const QStringList before = checksums();
    // Refused with the earlier document's number, date and supplier; the checksums cover staging
    // too, so the March receipt stays staged and posts after the cancellation without another
    // read.
    QVERIFY(!post(&failure));
    QCOMPARE(failure.text(),
             QStringLiteral("Receptia 202600042 (furnizor Furnizor Doi, din 2026-03-10) are cheia documentului "
                            "F1101/202600042 din 2026-01-15, furnizor Furnizor Unu, inregistrat la un import anterior. "
                            "Nu s-a inregistrat nimic. Pentru a inregistra receptia noua, anulati intai documentul "
                            "anterior."));
    QCOMPARE(checksums(), before);
    // Cancelling January's document frees the key for March's receipt.
    QVERIFY(exec(QStringLiteral("UPDATE gest_arhiva_doc SET anulat='A' WHERE doc_number='202600042'")));
    QVERIFY2(post(&failure), qPrintable(failure.text()));
    // January's document stays cancelled, and March's is a new document under the same number.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(d.date_operation,':',p.name_partener,':',d.anulat) ORDER "
                                  "BY d.id_arhiva_doc) FROM gest_arhiva_doc d JOIN gest_parteneri p ON "
                                  "p.id_partener=d.id_partener WHERE d.doc_number='202600042'")),
             QStringLiteral("2026-01-15:Furnizor Unu:A,2026-03-10:Furnizor Doi:"));
    // A gross of 111.00 with VAT of 11.00 is a net of 100.00 at 11 %, posted on 4426.04.
    QCOMPARE(value(entryLines(23, QDate(2026, 3, 1))),
             QStringLiteral("371.14:0:100.00,401.01:1:111.00,4426.04:0:11.00"));
}

// The same receipt read again with a period that overlaps the first posts
// over its own document.
void TestHostwareRates::overlappingPeriodPostsInPlace()
{
    QuorlixHostware::Failure failure;
    const QString june = suppliers()
        + receipt(1201, QStringLiteral("CC00077"), QDate(2026, 6, 20), QStringLiteral("U1"))
        + receiptLine(1201, "121.00", "21.00");
    QVERIFY2(read(june, QDate(2026, 6, 1), QDate(2026, 6, 30), &failure), qPrintable(failure.text()));
    QVERIFY2(post(&failure), qPrintable(failure.text()));
    const QString document =
        value(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='202600077'"));
    QVERIFY(!document.isEmpty());
    // July adds no hotpar rows of its own: it is read together with june, whose inserts carry
    // them.
    const QString july = receipt(1202, QStringLiteral("CC00078"), QDate(2026, 7, 2), QStringLiteral("U1"))
        + receiptLine(1202, "52.50", "2.50");
    // 15 June to 15 July takes in CC00077 again (20 June) and CC00078 (2 July).
    QVERIFY2(read(june + july, QDate(2026, 6, 15), QDate(2026, 7, 15), &failure), qPrintable(failure.text()));
    QVERIFY2(post(&failure), qPrintable(failure.text()));
    // Still exactly one document with June's key, and under the same id.
    QCOMPARE(rows(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='202600077'")),
             QStringList{document});
    QCOMPARE(value(entryLines(23, QDate(2026, 6, 1))),
             QStringLiteral("371.14:0:100.00,401.01:1:121.00,4426.02:0:21.00"));
    // A gross of 52.50 with VAT of 2.50 is a net of 50.00 at 5 %, posted on 4426.05, while June's
    // lines are not doubled.
    QCOMPARE(value(entryLines(23, QDate(2026, 7, 1))), QStringLiteral("371.14:0:50.00,401.01:1:52.50,4426.05:0:2.50"));
}

QTEST_MAIN(TestHostwareRates)
#include "tst_hostware_rates.moc"
