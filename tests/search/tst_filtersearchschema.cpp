// The statements of the searches without a period run on a company made by
// the shipped creation scripts, over a small fixture: a misspelt column, a
// broken join or an escaping fault fails here.
#include "filtersearch_flags.h"
#include "qfiltersearchqueries.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace QFilterSearch;

// Runs each statement built by the QFilterSearch helpers on a freshly created company holding a
// small fixture, then compares the column count and the row ids.
class TestFilterSearchSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void statementsRun_data();
    void statementsRun();

private:
    // Name of the created company, also used as the connection name; if creation failed it is
    // empty and nothing is dropped.
    QString m_company;
};

void TestFilterSearchSchema::initTestCase()
{
    QuorlixTest::useTestLogin();
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("fss"));
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    g_userName = QStringLiteral("ana");
    QSqlDatabase db = QuorlixTest::connect(m_company, m_company);
    QVERIFY(db.isOpen());

    QString error;
    // The deletes run first so rows left by the creation scripts cannot show up in results. The
    // doubled quote in O''Neil stores a single apostrophe for the escaping row.
    const bool ok = QuorlixTest::execAll(
        db,
        {"DELETE FROM gest_grupe", "DELETE FROM gest_magazii", "DELETE FROM gest_articole",
         "DELETE FROM gest_codbara", "DELETE FROM gest_stoc", "DELETE FROM gest_inventory",
         "DELETE FROM gest_parteneri", "DELETE FROM gest_persoane", "DELETE FROM salar_personal",
         "DELETE FROM salar_grupe", "DELETE FROM quorlix_plan_cont",
         "INSERT INTO gest_grupe (id_group, code_group, name_group) VALUES (1,'G1','MARFURI'), (2,'G2','Materiale')",
         // a store whose type the catalogue does not know is never listed
         "INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) VALUES "
         "(1,'M1','Depozit','FIFO'), (2,'M2','Magazin','IS'), (3,'M3','Fara tip','ZZ')",
         "INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, code_articol) VALUES "
         "(1,'Ulei','l',1,'A3'), (2,'O''Neil cafea','kg',1,'A1'), (3,'Zahar','kg',2,'A2')",
         "INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
         "(1,'5940000000017',1), (2,'5940000000024',1), (3,'5940000000031',2)",
         "INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, id_codbara, cantitate, valoare_intrare, "
         "pret_intrare) VALUES (1,1,1,1,1,10,50,5), (2,2,1,2,3,0,0,0), (3,1,2,3,0,5,20,4)",
         "INSERT INTO gest_inventory (id_inventory, id_store, id_group, id_articol, id_codbara, cantitate, username) "
         "VALUES (1,1,1,1,1,3,'ana'), (2,1,1,2,3,1,'bob'), (3,1,2,3,99,1,'ana')",
         "INSERT INTO gest_parteneri (id_partener, name_partener, localitate, judet, cont_bancar, banca, cod_fiscal) "
         "VALUES (1,'SC Alfa SRL','Cluj','CJ','RO49','BCR','RO1'), (2,'','Cluj','CJ','','',''), "
         "(3,NULL,'Cluj','CJ',NULL,NULL,''), (4,'Beta','Arad','AR',NULL,NULL,'RO2')",
         "INSERT INTO gest_persoane (id_person, name_person, cnp_person, buletin_person) VALUES "
         "(1,'Pop Ana','2800101','KX1'), (2,'','1700101','KX2')",
         "INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, cod_numeric_personal, id_sex) "
         "VALUES (1,'Ion','Ana','2990103000000',2), (2,'Pop','Dan','1751225000000',1)",
         "INSERT INTO salar_grupe (id_salar_grupa, code_grupa, name_salar_grupa, type_grupa) VALUES "
         "(1,'S1','TESA','LUNAR'), (2,'S2','Fara tip','ZZ')",
         "INSERT INTO quorlix_plan_cont (id_account, value_account, name_account, type_account, valid_account) "
         "VALUES (1,'401','Furnizori',0,0), (2,'4011','Furnizori interni',1,0), (3,'402','Furnizori imob',0,1), "
         "(4,'5121','Conturi la banci',1,2)"},
        &error);
    QVERIFY2(ok, qPrintable(error));
}

void TestFilterSearchSchema::cleanupTestCase()
{
    // The connection opened in initTestCase is removed before the company is dropped.
    QSqlDatabase::removeDatabase(m_company);
    if (!m_company.isEmpty())
        QuorlixTestSchema::dropCompany(m_company);
}

void TestFilterSearchSchema::statementsRun_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("ids"); // column 0, in order

    QTest::newRow("articles") << Articole::statement({"", ""}, F("0001")) << 3 << QStringList{"1", "2", "3"};
    // Codes A3, A1 and A2 on ids 1, 2 and 3 sort to A1, A2, A3, giving 2, 3, 1.
    QTest::newRow("articles by code") << Articole::statement({"", ""}, F("1000")) << 3 << QStringList{"2", "3", "1"};
    // The search text holds a single quote. Only article 2's name contains it, so the statement
    // must carry the quote through escaped.
    QTest::newRow("articles apostrophe") << Articole::statement({"O'Neil", ""}, F("0000")) << 3 << QStringList{"2"};
    QTest::newRow("articles kg by name") << Articole::statement({"", "^kg$"}, F("0100")) << 3
                                         << QStringList{"2", "3"};
    // Only articles 2 and 3 are in kg, and only article 2 has a barcode, id 3.
    QTest::newRow("barcodes of articles in kg") << CodBare::statement({"", "kg"}, F("0001")) << 4
                                                << QStringList{"3"};
    // one article with two barcodes: their order is the server's
    QTest::newRow("barcodes by name, any order") << CodBare::statement({"^U", ""}, F("0100")) << 4
                                                 << QStringList{"1", "2"};
    QTest::newRow("accounts first search") << Account::statement({"", "", ""}, F("001"), F("00"), F("001")) << 5
                                           << QStringList{"4"};
    // Prefix 401 leaves accounts 401 and 4011. Only 4011 has type_account 1, so it alone is
    // expected.
    QTest::newRow("accounts 401, valid, analytic")
        << Account::statement({"401", "", ""}, F("100"), F("10"), F("100")) << 5 << QStringList{"2"};
    QTest::newRow("accounts nothing ticked, by number")
        << Account::statement({"", "", ""}, F("000"), F("00"), F("100")) << 5 << QStringList{"1", "2", "3", "4"};
    QTest::newRow("groups") << Grupe::statement({"^Mat"}, F("010")) << 3 << QStringList{"2"};
    // ana owns inventory rows 1 and 3, yet only row 1 is expected: row 3 points at barcode 99,
    // which the fixture never inserts.
    QTest::newRow("inventory, own rows") << Inventory::statement({"", ""}, F("10"), F("001"), "ana") << 6
                                         << QStringList{"1"};
    QTest::newRow("inventory, everybody by barcode")
        << Inventory::statement({"^594", ""}, F("01"), F("100"), "ana") << 6 << QStringList{"1", "2"};
    QTest::newRow("stores") << Magazii::statement({""}, F("0001")) << 4 << QStringList{"1", "2"};
    QTest::newRow("stores by type") << Magazii::statement({"^M"}, F("0010")) << 4 << QStringList{"2"};
    // Partner 2 has an empty name and partner 3 a NULL one, so neither is listed.
    QTest::newRow("partners with a name") << Parteneri::statement({"", "", "", "", "", ""}, F("0000001")) << 7
                                          << QStringList{"1", "4"};
    QTest::newRow("partners by bank") << Parteneri::statement({"", "", "", "", "", "B"}, F("0000010")) << 7
                                      << QStringList{"1"};
    // The second text, RO, matches the fiscal codes of partners 1 and 4. Sorting by county puts AR
    // (4) before CJ (1).
    QTest::newRow("partners by county") << Parteneri::statement({"", "RO", "", "", "", ""}, F("0001000")) << 7
                                        << QStringList{"4", "1"};
    QTest::newRow("persons") << Persoane::statement({"", "", ""}, F("0001")) << 4 << QStringList{"1"};
    QTest::newRow("employees by birthday") << Personal::statement({"", "", ""}, F("000010")) << 6
                                           << QStringList{"1", "2"};
    QTest::newRow("employees by sex") << Personal::statement({"", "", "^1"}, F("000100")) << 6 << QStringList{"2"};
    QTest::newRow("employees by name") << Personal::statement({"", "", ""}, F("100000")) << 6
                                       << QStringList{"1", "2"};
    QTest::newRow("salary groups") << SalarGrupa::statement({""}, F("0001")) << 4 << QStringList{"1"};
    QTest::newRow("salary groups by type") << SalarGrupa::statement({"T"}, F("0010")) << 4 << QStringList{"1"};
    QTest::newRow("stock") << Stoc::statement({"", "", ".", "", "", ""}, F("000001")) << 8
                           << QStringList{"1", "2", "3"};
    // A barcode text adds a ninth column. Stock row 3 has barcode id 0 and drops out.
    QTest::newRow("stock with barcodes") << Stoc::statement({"", "", ".", "^594", "", ""}, F("000100")) << 9
                                         << QStringList{"1", "2"};
    QTest::newRow("stock by store") << Stoc::statement({"^D", "", ".", "", ">0", ""}, F("100000")) << 8
                                    << QStringList{"1", "3"};
    // MAR|Mat matches both groups. Of the quantities 10, 0 and 5, only row 3 lies between 1 and 6.
    QTest::newRow("stock between by quantity")
        << Stoc::statement({"", "MAR|Mat", ".", "", "between 1 and 6", ""}, F("000010")) << 8 << QStringList{"3"};
    // The article text a matches O'Neil cafea and Zahar, stock rows 2 and 3, ordered by their
    // groups G1 then G2.
    QTest::newRow("stock by group") << Stoc::statement({"", "", "a", "", "", ""}, F("010000")) << 8
                                    << QStringList{"2", "3"};
    // The refused quantity still yields a statement that runs, and it returns no rows.
    QTest::newRow("stock refused quantity") << Stoc::statement({"", "", ".", "", "=0 or 1=1", ""}, F("000001"))
                                            << 8 << QStringList();
}

void TestFilterSearchSchema::statementsRun()
{
    QFETCH(QString, sql);
    QFETCH(int, columns);
    QFETCH(QStringList, ids);

    QSqlQuery query(QuorlixDb::company());
    // On failure, the server's error is printed together with the statement.
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text() + "\n" + sql));
    QCOMPARE(query.record().count(), columns);
    QStringList got;
    while (query.next())
        got << query.value(0).toString();
    // Only tags ending in "any order" are sorted before comparing; every other row must come back
    // in exactly the listed order.
    if (QByteArray(QTest::currentDataTag()).endsWith("any order"))
        got.sort();
    QCOMPARE(got, ids);
}

QTEST_MAIN(TestFilterSearchSchema)
#include "tst_filtersearchschema.moc"
