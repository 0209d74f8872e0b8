// Statements of the search dialogs without a period, built from plain values:
// every option combination that changes the text, an apostrophe and a
// backslash in a pattern, and the quantity comparison that is refused.
#include "filtersearch_flags.h"
#include "qfiltersearchqueries.h"
#include "quorlix_globals.h"
#include "quorlix_test.h"

#include <QtTest>

using namespace QFilterSearch;

// Registers Flags with Qt's meta-type system, so QTest::addColumn<Flags> and QFETCH can carry it
// through the data table's QVariant cells.
Q_DECLARE_METATYPE(Flags)

namespace {
// Every expected statement is one of these base texts with the dialog's clauses appended. The
// "WHERE 1=1 " tail lets each filter start with " AND". A row with no filter and no sort therefore
// equals the base text exactly.
const QString articole = QStringLiteral("SELECT id_articol, name_articol, um_articol FROM gest_articole WHERE 1=1 ");
// The join condition already fills the WHERE, so filters again join with " AND". The rows below
// show the same filter and sort clauses as the article search.
const QString codbare = QStringLiteral("SELECT id_codbara, cod_bara, name_articol, um_articol FROM gest_codbara, "
                                       "gest_articole WHERE gest_codbara.id_articol=gest_articole.id_articol ");
// The two if() columns turn the stored codes into labels inside SQL. The account rows use the same
// codes in their IN lists: type 0 is synthetic and 1 analytic, and validity runs 0, 1, 2.
const QString accounts = QStringLiteral(
    "SELECT id_account, value_account, name_account, if(type_account=0,'Sintetic','Analitic'), "
    "if(valid_account=0,'Valid', if(valid_account=1,'Acumulator','Nefolosit')) FROM quorlix_plan_cont WHERE 1=1 ");
// Unlike the other bases this one has no WHERE. Its only filter must bring its own " WHERE", and a
// sort follows the table name directly.
const QString grupe = QStringLiteral("SELECT id_group, code_group, name_group FROM gest_grupe ");
// This five-table join gets the barcode filter, the article filter, an optional username clause
// and a sort, appended in that order.
const QString inventory = QStringLiteral(
    "SELECT id_inventory, cod_bara, name_articol, format(cantitate,3), name_store, name_group FROM gest_inventory, "
    "gest_articole, gest_magazii, gest_grupe, gest_codbara WHERE gest_inventory.id_articol=gest_articole.id_articol "
    "AND gest_inventory.id_group=gest_grupe.id_group AND gest_inventory.id_store=gest_magazii.id_store AND "
    "gest_inventory.id_codbara=gest_codbara.id_codbara ");
// Joins a table from the quorlix schema. The statements here are only compared as text and never
// run.
const QString magazii = QStringLiteral(
    "SELECT id_store, code_store, name_store, explic FROM gest_magazii, quorlix.gest_store_type WHERE "
    "gest_magazii.type_store=quorlix.gest_store_type.store_type ");
// REGEXP '.' keeps names with at least one character. It also gives the later filters a WHERE to
// join with AND.
const QString parteneri = QStringLiteral("SELECT id_partener, name_partener, localitate, cod_fiscal, judet, "
                                         "cont_bancar, banca FROM gest_parteneri WHERE name_partener REGEXP '.' ");
const QString persoane = QStringLiteral("SELECT id_person, name_person, cnp_person, buletin_person FROM "
                                        "gest_persoane WHERE name_person REGEXP '.' ");
// The "employees defaults" row expects this base unchanged, so this dialog's default sort adds no
// ORDER BY.
const QString personal = QStringLiteral("SELECT id_personal, nume_personal, prenume_personal, cod_numeric_personal, "
                                        "iban_bcr, iban_raiff FROM salar_personal WHERE 1=1 ");
const QString salarGrupa = QStringLiteral(
    "SELECT id_salar_grupa, code_grupa, name_salar_grupa, explic FROM salar_grupe, quorlix.salar_grupe_type WHERE "
    "salar_grupe.type_grupa=quorlix.salar_grupe_type.grupa_type ");
// stocHead stops before FROM and has no trailing space. This lets each of the two forms below add
// its own columns and table list.
const QString stocHead = QStringLiteral("SELECT id_stoc, name_articol, um_articol, format(cantitate,3), "
                                        "format(pret_intrare,2), if(cantitate!=0,format(valoare_intrare,2),''),"
                                        "name_store, name_group");
// Begins with "WHERE" and no leading space, so the FROM text it follows must end with a space.
const QString stocJoins = QStringLiteral("WHERE gest_stoc.id_articol=gest_articole.id_articol AND "
                                         "gest_stoc.id_store=gest_magazii.id_store AND "
                                         "gest_stoc.id_group=gest_grupe.id_group ");
// Plain stock form, expected whenever the barcode text is empty.
const QString stoc = stocHead + QStringLiteral(" FROM gest_stoc, gest_articole, gest_grupe, gest_magazii ") + stocJoins;
// Barcode form: it adds the cod_bara column, the gest_codbara table and that table's join. Rows
// with a non-empty barcode text expect it.
const QString stocBarcode = stocHead + QStringLiteral(", cod_bara FROM gest_stoc, gest_articole, gest_grupe, "
                                                      "gest_magazii, gest_codbara ")
    + stocJoins + QStringLiteral("AND gest_stoc.id_codbara=gest_codbara.id_codbara ");
} // namespace

class TestFilterSearchStatements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void statements_data();
    void statements();
    void accountTruthTable_data();
    void accountTruthTable();

private:
    // Name of the temporary database. It also serves as the connection name and as
    // g_currentDatabase, so the builders reach the connection whose driver quotes the patterns.
    QString m_database;
};

// Must leave an open connection before statements() runs, because the apostrophe and backslash
// rows depend on driver quoting.
void TestFilterSearchStatements::initTestCase()
{
    // Patterns are quoted by the company connection's driver.
    QuorlixTest::useTestLogin();
    m_database = QuorlixTest::createDatabase(QStringLiteral("fs"));
    g_currentDatabase = m_database;
    QVERIFY(QuorlixTest::connect(m_database, m_database).isOpen());
}

void TestFilterSearchStatements::cleanupTestCase()
{
    // Unregisters the connection named after the database before the database itself is dropped.
    QSqlDatabase::removeDatabase(m_database);
    QuorlixTest::dropDatabase(m_database);
}

void TestFilterSearchStatements::statements_data()
{
    // Each row has: a dialog key that picks the builder in statements(), the filter texts in the
    // dialog's field order, the flags, and the full expected statement.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<QString>("expected");

    // flags: the sort radios (for the inventory: the two options, then the sorts)
    QTest::newRow("articles defaults") << "articole" << QStringList{"", ""} << F("0001")
                                       << articole + " ORDER BY gest_articole.id_articol";
    // In the article rows, the first flag sorts by code (with a trailing space), the second by
    // name, the third by unit and the fourth by id. All clear gives no ORDER BY. Filter clauses
    // come name first, then unit, each followed by two spaces.
    QTest::newRow("articles both filters, by name")
        << "articole" << QStringList{"^B", "kg"} << F("0100")
        << articole + " AND name_articol REGEXP '^B'  AND um_articol REGEXP 'kg'  ORDER BY name_articol";
    // A text of two spaces is not trimmed away and still becomes a REGEXP clause. Only an empty
    // text adds none.
    QTest::newRow("articles blanks, by code") << "articole" << QStringList{"  ", ""} << F("1000")
                                              << articole + " AND name_articol REGEXP '  '  ORDER BY code_articol ";
    QTest::newRow("articles unit only, no sort")
        << "articole" << QStringList{"", "buc"} << F("0000") << articole + " AND um_articol REGEXP 'buc' ";
    QTest::newRow("articles by unit") << "articole" << QStringList{"", ""} << F("0010")
                                      << articole + " ORDER BY um_articol";
    // The apostrophe is doubled, so 'O''Neil' stays one SQL string literal.
    QTest::newRow("articles apostrophe") << "articole" << QStringList{"O'Neil", ""} << F("0000")
                                         << articole + " AND name_articol REGEXP 'O''Neil' ";
    // The C++ literal "a\\" holds a and one backslash. The expected 'a\\\\' holds two backslashes
    // in the SQL, so the backslash is doubled as well.
    QTest::newRow("articles backslash") << "articole" << QStringList{"a\\", ""} << F("0000")
                                        << articole + " AND name_articol REGEXP 'a\\\\' ";

    // Same flag positions and clause texts as the article search, including the sort by article
    // id.
    QTest::newRow("barcodes defaults") << "codbare" << QStringList{"", ""} << F("0001")
                                       << codbare + " ORDER BY gest_articole.id_articol";
    QTest::newRow("barcodes both, by code")
        << "codbare" << QStringList{"^A", "l$"} << F("1000")
        << codbare + " AND name_articol REGEXP '^A'  AND um_articol REGEXP 'l$'  ORDER BY code_articol ";

    // Groups use three flags: code, name, id. The code sort keeps a trailing space.
    QTest::newRow("groups defaults") << "grupe" << QStringList{""} << F("001")
                                     << grupe + " ORDER BY gest_grupe.id_group";
    QTest::newRow("groups filter, by name") << "grupe" << QStringList{"^M"} << F("010")
                                            << grupe + " WHERE name_group REGEXP '^M'  ORDER BY name_group";
    QTest::newRow("groups by code") << "grupe" << QStringList{""} << F("100") << grupe + " ORDER BY code_group ";
    // With every flag clear, the base comes back untouched.
    QTest::newRow("groups nothing") << "grupe" << QStringList{""} << F("000") << grupe;

    // statements() splits the five flags: the first two are options and the last three sorts.
    // Option "10" appends username='ana', the user passed there; "01" and "00" append nothing.
    // Sort "001" adds no ORDER BY, "010" sorts by article and "100" by barcode.
    QTest::newRow("inventory defaults") << "inventory" << QStringList{"", ""} << F("10001")
                                        << inventory + " AND username='ana' ";
    QTest::newRow("inventory all users") << "inventory" << QStringList{"", ""} << F("01001") << inventory;
    // Clause order is barcode filter, then article filter, then user, then sort.
    QTest::newRow("inventory both, user, by article")
        << "inventory" << QStringList{"^594", "ulei"} << F("10010")
        << inventory
            + " AND cod_bara REGEXP '^594'  AND name_articol REGEXP 'ulei'  AND username='ana'  ORDER BY name_articol";
    QTest::newRow("inventory no option, by barcode") << "inventory" << QStringList{"", ""} << F("00100")
                                                     << inventory + " ORDER BY cod_bara";

    // For stores, the first flag sorts by code, the third by type and the fourth by id. The only
    // text filters name_store.
    QTest::newRow("stores defaults") << "magazii" << QStringList{""} << F("0001")
                                     << magazii + " ORDER BY gest_magazii.id_store";
    QTest::newRow("stores filter, by type")
        << "magazii" << QStringList{"^D"} << F("0010")
        << magazii + " AND name_store REGEXP '^D'  ORDER BY gest_magazii.type_store";
    QTest::newRow("stores by code") << "magazii" << QStringList{""} << F("1000")
                                    << magazii + " ORDER BY code_store ";
    QTest::newRow("stores nothing") << "magazii" << QStringList{""} << F("0000") << magazii;

    // Partner texts are name, fiscal code, locality, county, account and bank, and the clauses
    // follow that order. The seventh flag sorts by id, the sixth by bank and the fourth by county.
    QTest::newRow("partners defaults") << "parteneri" << QStringList{"", "", "", "", "", ""}
                                       << F("0000001")
                                       << parteneri + " ORDER BY gest_parteneri.id_partener";
    QTest::newRow("partners all six, by bank")
        << "parteneri" << QStringList{"^SC", "RO1", "Cluj", "CJ", "RO49", "BCR"} << F("0000010")
        << parteneri
            + " AND name_partener REGEXP '^SC'  AND cod_fiscal REGEXP 'RO1'  AND localitate REGEXP 'Cluj'  AND "
              "judet REGEXP 'CJ'  AND cont_bancar REGEXP 'RO49'  AND banca REGEXP 'BCR'  ORDER BY banca";
    QTest::newRow("partners by county") << "parteneri" << QStringList{"", "", "", "", "", ""}
                                        << F("0001000") << parteneri + " ORDER BY judet";

    // Person texts are name, personal code and card. The fourth flag sorts by id and the third by
    // card.
    QTest::newRow("persons defaults") << "persoane" << QStringList{"", "", ""} << F("0001")
                                      << persoane + " ORDER BY gest_persoane.id_person";
    QTest::newRow("persons three, by card")
        << "persoane" << QStringList{"Pop", "^1", "KX"} << F("0010")
        << persoane
            + " AND name_person REGEXP 'Pop'  AND cnp_person REGEXP '^1'  AND buletin_person REGEXP 'KX'  ORDER BY "
              "buletin_person";

    // The sixth flag adds no ORDER BY. The first sorts by surname then first name, the fourth by
    // id_sex, and the fifth by four characters of cod_numeric_personal starting at position 4.
    QTest::newRow("employees defaults") << "personal" << QStringList{"", "", ""} << F("000001")
                                        << personal;
    QTest::newRow("employees surname, by name")
        << "personal" << QStringList{"^Ion", "", ""} << F("100000")
        << personal + " AND nume_personal REGEXP '^Ion'  ORDER BY nume_personal, prenume_personal";
    QTest::newRow("employees by birthday") << "personal" << QStringList{"", "Ana", "2"} << F("000010")
                                           << personal
            + " AND prenume_personal REGEXP 'Ana'  AND cod_numeric_personal REGEXP '2'  ORDER BY "
              "substr(cod_numeric_personal,4,4)";
    QTest::newRow("employees by sex") << "personal" << QStringList{"", "", ""} << F("000100")
                                      << personal + " ORDER BY id_sex";

    // The first flag sorts by code, the third by group type and the fourth by id.
    QTest::newRow("salary groups defaults") << "salargrupa" << QStringList{""} << F("0001")
                                            << salarGrupa + " ORDER BY salar_grupe.id_salar_grupa";
    QTest::newRow("salary groups filter, by code")
        << "salargrupa" << QStringList{"TESA"} << F("1000")
        << salarGrupa + " AND name_salar_grupa REGEXP 'TESA'  ORDER BY code_grupa ";
    QTest::newRow("salary groups by type") << "salargrupa" << QStringList{""} << F("0010")
                                           << salarGrupa + " ORDER BY salar_grupe.type_grupa";

    // Stock texts are store, group, article, barcode, quantity and a sixth one. Flag 1 sorts by
    // store, group and article; flag 2 by group and article; flag 4 by barcode; flag 5 by
    // quantity; flag 6 by id. The article pattern "." still yields a clause.
    QTest::newRow("stock article only") << "stoc" << QStringList{"", "", ".", "", "", ""} << F("000001")
                                        << stoc + " AND name_articol REGEXP '.'  ORDER BY gest_stoc.id_stoc";
    QTest::newRow("stock barcode form, by barcode")
        << "stoc" << QStringList{"", "", ".", "^594", "", ""} << F("000100")
        << stocBarcode + " AND name_articol REGEXP '.'  AND cod_bara REGEXP '^594'  ORDER BY cod_bara";
    // A barcode sort with an empty barcode text keeps the plain form and drops ORDER BY entirely.
    QTest::newRow("stock by barcode without barcode") << "stoc" << QStringList{"", "", "ulei", "", "", ""}
                                                      << F("000100")
                                                      << stoc + " AND name_articol REGEXP 'ulei' ";
    // The quantity text is appended after "AND cantitate" as a comparison. Only one space follows
    // it before ORDER BY, unlike the REGEXP clauses.
    QTest::newRow("stock every filter, by store")
        << "stoc" << QStringList{"^D", "MARF", "a", "1", "between -10 and 10", ">0"} << F("100000")
        << stocBarcode
            + " AND name_store REGEXP '^D'  AND name_group REGEXP 'MARF'  AND name_articol REGEXP 'a'  AND cod_bara "
              "REGEXP '1'  AND cantitate between -10 and 10 ORDER BY name_store, name_group, name_articol";
    // " >=  0.5 " is rebuilt as ">=0.5", with both the outer and the inner spaces removed.
    QTest::newRow("stock quantity rebuilt, by group")
        << "stoc" << QStringList{"", "", "a", "", " >=  0.5 ", ""} << F("010000")
        << stoc + " AND name_articol REGEXP 'a'  AND cantitate >=0.5 ORDER BY name_group, name_articol";
    QTest::newRow("stock by quantity") << "stoc" << QStringList{"", "", "a", "", "=0", ""} << F("000010")
                                       << stoc + " AND name_articol REGEXP 'a'  AND cantitate =0 ORDER BY cantitate";
    // A quantity text that is more than one comparison becomes " AND 1=0 ". The statement then
    // returns no rows instead of carrying the extra text.
    QTest::newRow("stock quantity refused: matches nothing")
        << "stoc" << QStringList{"", "", "a", "", ">0 or 1=1", ""} << F("000001")
        << stoc + " AND name_articol REGEXP 'a'  AND 1=0  ORDER BY gest_stoc.id_stoc";
}

// Dispatches on the dialog key. The inventory builder alone takes its flags split in two plus a
// user name. An unmatched key leaves sql empty, so the comparison fails.
void TestFilterSearchStatements::statements()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, texts);
    QFETCH(Flags, flags);
    QFETCH(QString, expected);

    QString sql;
    if (dialog == "articole")
        sql = Articole::statement(texts, flags);
    else if (dialog == "codbare")
        sql = CodBare::statement(texts, flags);
    else if (dialog == "grupe")
        sql = Grupe::statement(texts, flags);
    else if (dialog == "inventory")
        sql = Inventory::statement(texts, flags.mid(0, 2), flags.mid(2), QStringLiteral("ana"));
    else if (dialog == "magazii")
        sql = Magazii::statement(texts, flags);
    else if (dialog == "parteneri")
        sql = Parteneri::statement(texts, flags);
    else if (dialog == "persoane")
        sql = Persoane::statement(texts, flags);
    else if (dialog == "personal")
        sql = Personal::statement(texts, flags);
    else if (dialog == "salargrupa")
        sql = SalarGrupa::statement(texts, flags);
    else if (dialog == "stoc")
        sql = Stoc::statement(texts, flags);
    QCOMPARE(sql, expected);
}

// The account builder takes the texts and three separate flag sets instead of one.
void TestFilterSearchStatements::accountTruthTable_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Flags>("validity"); // valid, accumulator, not in use
    QTest::addColumn<Flags>("types");    // analytic, synthetic
    QTest::addColumn<Flags>("sorts");
    QTest::addColumn<QString>("expected");

    const QStringList none{"", "", ""};
    // The third sort flag, which sorts by id_account, is the tail shared by the truth-table rows.
    const Flags unsorted{0, 0, 1};
    const QString tail = " ORDER BY id_account";
    // Each set validity flag adds its index to the IN list in ascending order: 001 gives (2) and
    // 111 gives (0,1,2). With all clear the clause is omitted.
    QTest::newRow("defaults") << none << F("001") << F("00") << unsorted
                              << accounts + " AND valid_account IN (2) " + tail;
    // The first type flag (analytic) contributes 1 and the second (synthetic) 0, listed ascending,
    // so 11 gives (0,1). "00" omits the clause. Row names label only the validity flags.
    QTest::newRow("v a n") << none << F("111") << F("11") << unsorted
                           << accounts + " AND valid_account IN (0,1,2)  AND type_account IN (0,1) " + tail;
    QTest::newRow("v a -") << none << F("110") << F("10") << unsorted
                           << accounts + " AND valid_account IN (0,1)  AND type_account IN (1) " + tail;
    QTest::newRow("v - n") << none << F("101") << F("01") << unsorted
                           << accounts + " AND valid_account IN (0,2)  AND type_account IN (0) " + tail;
    QTest::newRow("v - -") << none << F("100") << F("00") << unsorted
                           << accounts + " AND valid_account IN (0) " + tail;
    QTest::newRow("- a n") << none << F("011") << F("00") << unsorted
                           << accounts + " AND valid_account IN (1,2) " + tail;
    QTest::newRow("- a -") << none << F("010") << F("00") << unsorted
                           << accounts + " AND valid_account IN (1) " + tail;
    QTest::newRow("- - -") << none << F("000") << F("00") << unsorted << accounts + tail;
    // The first text is an account prefix, so "401" becomes '^401'. Sort 100 orders by
    // value_account.
    QTest::newRow("prefix 401, valid, analytic, by account")
        << QStringList{"401", "", ""} << F("100") << F("10") << F("100")
        << accounts
            + " AND value_account REGEXP '^401'  AND valid_account IN (0)  AND type_account IN (1)  ORDER BY "
              "value_account";
    // The second text applies as given to value_account and the third to name_account. The prefix
    // text still gets its caret even when it holds a bracket class.
    QTest::newRow("prefix and expression, by name")
        << QStringList{"40[12]", "1$", "^Fur"} << F("000") << F("00") << F("010")
        << accounts
            + " AND value_account REGEXP '^40[12]'  AND value_account REGEXP '1$'  AND name_account REGEXP '^Fur'  "
              "ORDER BY name_account";
    // With everything clear, including the sort, the base comes back unchanged.
    QTest::newRow("no sort") << none << F("000") << F("00") << F("000") << accounts;
}

void TestFilterSearchStatements::accountTruthTable()
{
    QFETCH(QStringList, texts);
    QFETCH(Flags, validity);
    QFETCH(Flags, types);
    QFETCH(Flags, sorts);
    QFETCH(QString, expected);
    // Validity, types and sorts are passed as separate arguments, in that order.
    QCOMPARE(Account::statement(texts, validity, types, sorts), expected);
}

QTEST_MAIN(TestFilterSearchStatements)
#include "tst_filtersearchstatements.moc"
