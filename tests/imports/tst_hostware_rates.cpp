#include "hostware_fixture.h"
#include "quorlix_hostware.h"

#include <QTemporaryDir>
#include <QtTest>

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

private:
    bool readMonth(const QString &inserts, const QDate &first, QuorlixHostware::Failure *failure);
    QStringList checksums();

    QString m_company;
    QTemporaryDir m_dir;
    int m_file = 0;
};

namespace {

// Bani as the text Hostware and the books show.
QString amount(qint64 cents) { return QString::asprintf("%lld.%02lld", cents / 100, cents % 100); }

// VAT on a net, rounded half up to the ban, as Hostware stores each line.
qint64 vatOn(qint64 net, int rate) { return (net * rate + 50) / 100; }

QString receipt(int id, const QString &number, const QDate &date)
{
    return QStringLiteral("INSERT INTO arufho VALUES (%1, '%2', '%3', 'H01', 'F%1', 1, 'N', 1);\n")
        .arg(id)
        .arg(number, date.toString(Qt::ISODate));
}

QString receiptLine(int id, const QString &gross, const QString &vat, int group = 1)
{
    return QStringLiteral("INSERT INTO arutho VALUES (%1, %2, %3, 'N', %4);\n").arg(id).arg(gross, vat).arg(group);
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
    QVERIFY(exec(QStringLiteral("INSERT INTO parteneri_hostware (id_partener_quorlix, id_partener_hostware) "
                                "SELECT id_partener, 'H01' FROM gest_parteneri WHERE name_partener='O''Brien SRL'")));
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
    const QString path = m_dir.filePath(QStringLiteral("hotdat%1.fdb").arg(++m_file));
    const QString error = makeDatabase(QStringLiteral("hostware.sql"), path, inserts + QStringLiteral("COMMIT;\n"));
    if (!error.isEmpty()) {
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
    const bool ok = QuorlixHostware::readPeriod(hostware, QuorlixDb::company(), first,
                                                first.addMonths(1).addDays(-1), failure);
    hostware = QSqlDatabase();
    QuorlixHostware::closeHostware();
    return ok;
}

QStringList TestHostwareRates::checksums()
{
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
        const char *const lines[][2] = {{"10.16", "1.76"}, {"6.32", "1.10"},  {"30.03", "5.21"}, {"29.51", "5.12"},
                                        {"32.86", "5.70"}, {"10.51", "1.82"}, {"19.66", "3.41"}, {"6.04", "1.05"},
                                        {"28.35", "4.92"}, {"36.49", "6.33"}, {"4.32", "0.75"},  {"98.59", "17.11"}};
        for (const auto &line : lines)
            sql += receiptLine(101, QLatin1String(line[0]), QLatin1String(line[1]));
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
            const qint64 n = 100 + (i * 7919) % 20000;
            const qint64 v = vatOn(n, 21);
            net += n;
            vat += v;
            sql += invoice(200 + i, day, i % 2 ? QStringLiteral("C1") : QStringLiteral("C2"))
                + saleLine(200 + i, amount(n + v), amount(v));
        }
        // More than a ban from 21 % of the summed net: a sum taken as one line fits no rate.
        QVERIFY(qAbs(net * 21 - vat * 100) > 100);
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
        // 0.04 is within the rounding of 19 % and of 21 % alike: the rate in force.
        const QDate day(2011, 6, 3);
        QString sql = receipt(401, QStringLiteral("BV-K0401"), day);
        for (int i = 0; i < 5; ++i)
            sql += receiptLine(401, QStringLiteral("0.24"), QStringLiteral("0.04"));
        QTest::newRow("a tie goes to the rate in force")
            << sql << QDate(2011, 6, 1) << 23 << "371.14:0:1.00,401.01:1:1.20,4426.02:0:0.20" << "21.00:1.00:0.20";
    }
    {
        const QDate day(2011, 7, 22);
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
    QVERIFY2(readMonth(inserts, month, &failure), qPrintable(failure.text()));
    QStringList unmapped;
    QVERIFY2(QuorlixHostware::post(QuorlixDb::company(), &unmapped, &failure), qPrintable(failure.text()));
    QCOMPARE(value(entryLines(documentType, month)), lines);
    QCOMPARE(value(::documentRows(documentType, month)), documentRows);
}

void TestHostwareRates::lineOffEveryRateRefused()
{
    const QDate day(2011, 8, 5);
    const QString sql = receipt(601, QStringLiteral("BV-K0601"), day) + receiptLine(601, "121.00", "21.00")
        + receiptLine(601, "121.02", "21.02") + invoice(600, day, QStringLiteral("C1")) + saleLine(600, "121.00", "21.00");
    QuorlixHostware::Failure failure;
    QVERIFY2(readMonth(sql, QDate(2011, 8, 1), &failure), qPrintable(failure.text()));
    const QStringList before = checksums();
    QStringList unmapped;
    QVERIFY(!QuorlixHostware::post(QuorlixDb::company(), &unmapped, &failure));
    QVERIFY(unmapped.isEmpty());
    QVERIFY2(failure.text().startsWith(QStringLiteral("Receptia 2011K0601: TVA 21.02 la valoarea fara TVA 100.00 ")),
             qPrintable(failure.text()));
    QCOMPARE(checksums(), before);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE date_operation=?"), {day}),
             QStringLiteral("0"));
}

QTEST_MAIN(TestHostwareRates)
#include "tst_hostware_rates.moc"
