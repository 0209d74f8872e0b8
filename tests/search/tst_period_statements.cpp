/*
 * Pins the exact SQL text produced by each dated search statement builder and runs it on a small
 * database created here, so a change to any clause, spacing or quoting shows up as a text
 * mismatch. Each group has a _data function listing field changes and the expected tail of the
 * statement. Its test function prepends the fixed SELECT and join part, builds the state with
 * apply, which first sets the December period, and calls check. The invoice and salary tests also
 * count returned rows, and filtersFindTheRows reads result values to show the filters select the
 * seeded rows.
 */
#include "quorlix_period_statements.h"
#include "quorlix_test.h"

#include <QSqlQuery>
#include <QtTest>

using namespace QuorlixSearch;

// Statement texts of the dated search dialogs, checked character for character
// and run against a small company database.
class TestPeriodStatements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void arhivaDetalii_data();
    void arhivaDetalii();
    void arhivaDocumente_data();
    void arhivaDocumente();
    void document_data();
    void document();
    void operatii_data();
    void operatii();
    void facturi_data();
    void facturi();
    void salar_data();
    void salar();
    void filtersFindTheRows();

private:
    // Compares the text first and executes only when it matches, since a failed QCOMPARE returns
    // from this helper. If the server rejects the statement, the error text and the statement are
    // printed.
    void check(const QString &sql, const QString &expected);
    QString m_name;
    // Connection to the database made in initTestCase; every check and query in this class uses
    // it.
    QSqlDatabase m_db;
};

namespace {
// Period bounds that apply puts into every state; PERIOD is the clause, with its trailing space,
// that builders are expected to emit for them.
const QString P1 = QStringLiteral("2026-12-01"), P2 = QStringLiteral("2026-12-31");
const QString PERIOD = QStringLiteral("date_operation BETWEEN '2026-12-01' AND '2026-12-31' ");

// Takes the state by value and sets the period bounds before the changes, so a row's changes can
// still override dela or panala.
SearchState apply(SearchState s, const QVariantMap &changes)
{
    s.set(QStringLiteral("dela"), P1);
    s.set(QStringLiteral("panala"), P2);
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        s.set(it.key(), it.value());
    return s;
}
// Choosing one radio of a group clears the others, as on the form.
QVariantMap pick(const QStringList &group, const QString &chosen, QVariantMap m = {})
{
    // Every name in the group is written, so an empty or unknown chosen name leaves all options
    // false. Entries are inserted over m, which lets pick calls nest.
    for (const QString &g : group)
        m.insert(g, g == chosen);
    return m;
}
// Option and sort radio groups of the archived rows search; the option group is also used by
// filtersFindTheRows.
const QStringList kArhDetOpt = {QStringLiteral("intrari"), QStringLiteral("iesiri"), QStringLiteral("tipdoc")};
const QStringList kArhDetSort = {QStringLiteral("sortarticol"), QStringLiteral("sortcantitate"),
                                 QStringLiteral("sortpretintrare"), QStringLiteral("sortpretvanzare"),
                                 QStringLiteral("sortdataop"), QStringLiteral("nesortat")};
} // namespace

void TestPeriodStatements::initTestCase()
{
    // The test login must be in place before createDatabase and connect are called.
    QuorlixTest::useTestLogin();
    m_name = QuorlixTest::createDatabase(QStringLiteral("stmt"));
    m_db = QuorlixTest::connect(QStringLiteral("stmt"), m_name);
    QVERIFY(m_db.isOpen());
    // Column suffix shared by the money columns of several tables, spliced between the string
    // pieces below.
    const QString money = QStringLiteral(" DECIMAL(15,2) NOT NULL DEFAULT 0");
    QString err;
    // Tables carry only the columns the statements name, and the seed rows fix the counts checked
    // later. For instance, supplier 1 on document 10 has total 100 and payment 40, leaving 60.
    // Document 12 is dated in November, so the period excludes it.
    QVERIFY2(QuorlixTest::execAll(m_db, {
        QStringLiteral("CREATE TABLE gest_articole (id_articol INT PRIMARY KEY, name_articol VARCHAR(80), um_articol VARCHAR(10))"),
        QStringLiteral("CREATE TABLE gest_parteneri (id_partener INT PRIMARY KEY, name_partener VARCHAR(80))"),
        QStringLiteral("CREATE TABLE gest_documente (id_document INT PRIMARY KEY, name_document VARCHAR(80), type_document CHAR(3))"),
        QStringLiteral("CREATE TABLE gest_arhiva_doc (id_arhiva_doc INT PRIMARY KEY, id_document INT, id_partener INT, "
                       "doc_number VARCHAR(20), doc_aux_number VARCHAR(20), date_operation DATE, date_expiration DATE, "
                       "anulat CHAR(1) NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE TABLE gest_arhiva_row (id_arhiva_row INT PRIMARY KEY, id_arhiva_doc INT, id_articol INT, "
                       "cantitate DECIMAL(15,3), pret_intrare") + money + QStringLiteral(", pret_vanzare") + money
            + QStringLiteral(", valoare_tva") + money + QStringLiteral(", valoare_document_incasare_plata") + money + QStringLiteral(")"),
        QStringLiteral("CREATE TABLE gest_furnizori (id_furnizor INT PRIMARY KEY, id_partener INT, id_arhiva_doc INT, total")
            + money + QStringLiteral(", payment") + money + QStringLiteral(", to_pay") + money + QStringLiteral(")"),
        QStringLiteral("CREATE TABLE gest_clienti (id_client INT PRIMARY KEY, id_partener INT, id_arhiva_doc INT, total")
            + money + QStringLiteral(", payment") + money + QStringLiteral(", to_pay") + money + QStringLiteral(")"),
        QStringLiteral("CREATE TABLE quorlix_centr_doc (id_centr_doc INT PRIMARY KEY, id_jurnal INT, name_centr_doc VARCHAR(80))"),
        QStringLiteral("CREATE TABLE quorlix_centr_row (id_centr_row INT PRIMARY KEY, id_centr_doc INT, explication VARCHAR(80), "
                       "doc_number VARCHAR(20), date_operation DATE)"),
        QStringLiteral("CREATE TABLE arhiva_centr_row LIKE quorlix_centr_row"),
        QStringLiteral("CREATE TABLE quorlix_plan_cont (id_account INT PRIMARY KEY, value_account VARCHAR(20))"),
        QStringLiteral("CREATE TABLE quorlix_centr_cont (id_centr_cont INT PRIMARY KEY, id_centr_row INT, id_account INT, "
                       "debit_credit TINYINT, suma") + money + QStringLiteral(", date_centr_cont DATE, cont_gest INT NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE TABLE arhiva_centr_cont LIKE quorlix_centr_cont"),
        QStringLiteral("CREATE TABLE salar_personal (id_personal INT PRIMARY KEY, nume_personal VARCHAR(40), prenume_personal VARCHAR(40))"),
        QStringLiteral("CREATE TABLE salar_grupe (id_salar_grupa INT PRIMARY KEY, name_salar_grupa VARCHAR(40), type_grupa VARCHAR(10))"),
        QStringLiteral("CREATE TABLE salar_salarii (id_salar INT PRIMARY KEY, id_personal INT, id_salar_grupa INT, "
                       "data_validare DATE, functia VARCHAR(40), salar_brut") + money + QStringLiteral(", impozit_salar")
            + money + QStringLiteral(", avans") + money + QStringLiteral(", rest_de_plata") + money + QStringLiteral(")"),
        QStringLiteral("INSERT INTO gest_parteneri VALUES (1,'O''Brien SRL'),(2,'ALFA SA'),(3,'')"),
        QStringLiteral("INSERT INTO gest_documente VALUES (1,'NIR','INT'),(2,'Factura','IES')"),
        QStringLiteral("INSERT INTO gest_arhiva_doc VALUES (10,1,1,'F1','A1','2026-12-05','2026-12-20',''),"
                       "(11,2,2,'F2','A2','2026-12-06','2026-12-21',''),(12,1,3,'F3','A3','2026-11-06','2026-12-21','')"),
        QStringLiteral("INSERT INTO gest_articole VALUES (1,'Faina','kg')"),
        QStringLiteral("INSERT INTO gest_arhiva_row VALUES (100,10,1,150,2,3,0,0),(101,11,1,50,2,3,0,0)"),
        QStringLiteral("INSERT INTO gest_furnizori VALUES (1,1,10,100,40,0),(2,3,12,10,10,0)"),
        QStringLiteral("INSERT INTO gest_clienti VALUES (1,2,11,200,0,0)"),
        QStringLiteral("INSERT INTO salar_personal VALUES (1,'Pop','Ion'),(2,'Ion','Pop'),(3,'Popescu','Ana')"),
        QStringLiteral("INSERT INTO salar_grupe VALUES (1,'Birou','S')"),
        QStringLiteral("INSERT INTO salar_salarii VALUES (1,1,1,'2026-12-01','contabil',3000,300,0,2700),"
                       "(2,2,1,'2026-11-01','sofer',2500,250,0,2250),(3,3,1,'2026-12-01','casier',2000,200,0,1800)"),
    }, &err), qPrintable(err));
}

void TestPeriodStatements::cleanupTestCase()
{
    m_db.close();
    QuorlixTest::dropDatabase(m_name);
}

void TestPeriodStatements::check(const QString &sql, const QString &expected)
{
    QCOMPARE(sql, expected);
    QSqlQuery q(m_db);
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
}

// ---- Archived document rows ------------------------------------------------------

void TestPeriodStatements::arhivaDetalii_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QString>("typeId");
    QTest::addColumn<QString>("tail");
    // Default state with type id 5: the period, a match on that document id, then ordering by
    // archive document id.
    QTest::newRow("defaults") << QVariantMap() << "5"
        << "AND " + PERIOD + " AND gest_arhiva_doc.id_document ='5'  ORDER BY gest_arhiva_doc.id_arhiva_doc";
    // An empty type id still yields the id clause, compared with an empty string.
    QTest::newRow("empty type id") << QVariantMap() << ""
        << "AND " + PERIOD + " AND gest_arhiva_doc.id_document =''  ORDER BY gest_arhiva_doc.id_arhiva_doc";
    // A type id holding quotes and OR is replaced by an empty string in the id clause instead of
    // being placed in the statement.
    QTest::newRow("forged type id") << QVariantMap() << "1' OR '1'='1"
        << "AND " + PERIOD + " AND gest_arhiva_doc.id_document =''  ORDER BY gest_arhiva_doc.id_arhiva_doc";
    // Article, quantity and price filters each add a clause. The article becomes a REGEXP, while
    // the comparisons keep their operator text with spacing normalised ("> 0" becomes ">0").
    // Choosing intrari replaces the id match with type_document = 'INT'.
    QTest::newRow("filters, intrari, articol")
        << pick(kArhDetSort, QStringLiteral("sortarticol"),
                pick(kArhDetOpt, QStringLiteral("intrari"),
                     {{QStringLiteral("articol"), QStringLiteral("^Fa")},
                      {QStringLiteral("cantitate"), QStringLiteral("between 100 and 200")},
                      {QStringLiteral("pretintrare"), QStringLiteral("<1000")},
                      {QStringLiteral("pretvanzare"), QStringLiteral("> 0")}}))
        << "5"
        << "AND " + PERIOD + " AND name_articol REGEXP '^Fa'  AND cantitate between 100 and 200  AND pret_intrare <1000 "
           " AND pret_vanzare >0  AND type_document = 'INT'  ORDER BY name_articol";
    // iesiri gives the IES type clause, whose spacing around the equals sign differs from the
    // intrari form.
    QTest::newRow("iesiri, cantitate") << pick(kArhDetSort, QStringLiteral("sortcantitate"), pick(kArhDetOpt, QStringLiteral("iesiri")))
        << "5" << "AND " + PERIOD + " AND type_document ='IES'  ORDER BY cantitate";
    // With no option chosen, neither a type clause nor the document id match is emitted.
    QTest::newRow("pret intrare") << pick(kArhDetSort, QStringLiteral("sortpretintrare"), pick(kArhDetOpt, QString()))
        << "5" << "AND " + PERIOD + " ORDER BY pret_intrare";
    QTest::newRow("pret vanzare") << pick(kArhDetSort, QStringLiteral("sortpretvanzare")) << "5"
        << "AND " + PERIOD + " AND gest_arhiva_doc.id_document ='5'  ORDER BY pret_vanzare";
    QTest::newRow("data operatie") << pick(kArhDetSort, QStringLiteral("sortdataop")) << "5"
        << "AND " + PERIOD + " AND gest_arhiva_doc.id_document ='5'  ORDER BY date_operation";
    // The apostrophe in the article is doubled inside the literal, and with no sort option there
    // is no ORDER BY.
    QTest::newRow("no sort, article apostrophe") << pick(kArhDetSort, QString(), {{QStringLiteral("articol"), QStringLiteral("D'or")}})
        << "5" << "AND " + PERIOD + " AND name_articol REGEXP 'D''or'  AND gest_arhiva_doc.id_document ='5' ";
    // A quantity with no comparison operator becomes 1=0, so the statement still runs but returns
    // no rows.
    QTest::newRow("refused comparison matches nothing") << QVariantMap{{QStringLiteral("cantitate"), QStringLiteral("100")}}
        << "5" << "AND " + PERIOD + " AND 1=0  AND gest_arhiva_doc.id_document ='5'  ORDER BY gest_arhiva_doc.id_arhiva_doc";
}

void TestPeriodStatements::arhivaDetalii()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QString, typeId);
    QFETCH(QString, tail);
    const QString base = QStringLiteral(
        "SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,2), format(pret_intrare,2), format(pret_vanzare,2), "
        "doc_number, doc_aux_number, '', name_partener FROM gest_arhiva_row, gest_articole, gest_arhiva_doc, gest_documente, "
        "gest_parteneri WHERE gest_arhiva_row.id_articol=gest_articole.id_articol AND "
        "gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc AND gest_arhiva_doc.id_document=gest_documente.id_document "
        "AND gest_arhiva_doc.id_partener=gest_parteneri.id_partener ");
    // Both prefixes must produce the same text, so the prefix changes nothing in the SQL.
    for (const QString &prefix : {QStringLiteral("arhdetsearch"), QStringLiteral("arhdetaliisearch")})
        check(arhivaDetaliiStatement(m_db, apply(arhivaDetaliiState(prefix), changes), typeId), base + tail);
}

// ---- Archived documents ------------------------------------------------------------

void TestPeriodStatements::arhivaDocumente_data()
{
    const QStringList opt = {QStringLiteral("tipdoc"), QStringLiteral("feldoc"), QStringLiteral("alldoc")};
    const QStringList sort = {QStringLiteral("sortpartener"), QStringLiteral("sortnumardoc"), QStringLiteral("sortnumardocaux"),
                              QStringLiteral("sortdataop"), QStringLiteral("nesortat")};
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tail");
    const QString group = QStringLiteral("GROUP BY gest_arhiva_doc.id_arhiva_doc");
    // By default, documents with anulat = 'A' are left out, and with kind 2 no type clause is
    // added.
    QTest::newRow("defaults") << QVariantMap() << "2"
        << PERIOD + " AND anulat != 'A'" + group + " ORDER BY gest_arhiva_doc.id_arhiva_doc";
    // Setting scadenta true drops the anulat clause, and with no sort chosen the statement ends at
    // the GROUP BY.
    QTest::newRow("anulate shown, no sort") << pick(sort, QString(), {{QStringLiteral("scadenta"), true}}) << "2"
        << PERIOD + group;
    // tipdoc with kind 2 maps to type INT. Partner and number filters become REGEXP clauses, with
    // the apostrophe doubled.
    QTest::newRow("filters, kind, partener")
        << pick(sort, QStringLiteral("sortpartener"),
                pick(opt, QStringLiteral("tipdoc"),
                     {{QStringLiteral("partener"), QStringLiteral("O'Brien")}, {QStringLiteral("nrdoc"), QStringLiteral("^F")},
                      {QStringLiteral("nrdocaux"), QStringLiteral("1$")}}))
        << "2"
        << PERIOD + " AND name_partener REGEXP 'O''Brien'  AND doc_number REGEXP '^F'  AND doc_aux_number REGEXP '1$' "
           " AND anulat != 'A' AND gest_documente.type_document='INT' " + group + " ORDER BY name_partener";
    // tipdoc with kind 7 compares type_document with an empty string.
    QTest::newRow("kind outside 0-3") << pick(opt, QStringLiteral("tipdoc"), pick(sort, QStringLiteral("sortnumardoc"))) << "7"
        << PERIOD + " AND anulat != 'A' AND gest_documente.type_document='' " + group + " ORDER BY doc_number";
    // A kind that is not a number maps to INC.
    QTest::newRow("kind not a number") << pick(opt, QStringLiteral("tipdoc"), pick(sort, QStringLiteral("sortnumardocaux"))) << "x"
        << PERIOD + " AND anulat != 'A' AND gest_documente.type_document='INC' " + group + " ORDER BY doc_aux_number";
    // feldoc matches the document id passed as the fourth argument (4) instead of a type; kind 3
    // plays no part in that clause.
    QTest::newRow("fel document, data") << pick(opt, QStringLiteral("feldoc"), pick(sort, QStringLiteral("sortdataop"))) << "3"
        << PERIOD + " AND anulat != 'A' AND gest_arhiva_doc.id_document ='4' " + group + " ORDER BY date_operation";
}

void TestPeriodStatements::arhivaDocumente()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QString, kind);
    QFETCH(QString, tail);
    const QString base = QStringLiteral(
        "SELECT name_document, doc_number, doc_aux_number, date_operation, date_expiration, name_partener, "
        "gest_arhiva_doc.id_arhiva_doc, anulat, if(type_document='INT',format(sum(cantitate*pret_intrare+valoare_tva),2),''),"
        "if(type_document='IES',format(sum(cantitate*pret_vanzare+valoare_tva),2),''),"
        "if(type_document='INC',format(sum(valoare_document_incasare_plata),2),''),"
        "if(type_document='PLA',format(sum(valoare_document_incasare_plata),2),'') "
        "FROM gest_arhiva_doc, gest_documente, gest_parteneri, gest_arhiva_row "
        "WHERE gest_arhiva_doc.id_document=gest_documente.id_document "
        "AND gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc "
        "AND gest_arhiva_doc.id_partener=gest_parteneri.id_partener AND ");
    // The id argument is fixed at 4 for every row, which is where the feldoc clause takes its
    // value.
    check(arhivaDocumenteStatement(m_db, apply(arhivaDocumenteState(), changes), kind, QStringLiteral("4")), base + tail);
}

// ---- Journal documents -------------------------------------------------------------

void TestPeriodStatements::document_data()
{
    const QStringList opt = {QStringLiteral("jurn"), QStringLiteral("centr"), QStringLiteral("allop")};
    const QStringList sort = {QStringLiteral("sortexplic"), QStringLiteral("sortnumardoc"), QStringLiteral("sortdataop"),
                              QStringLiteral("sortcentr"), QStringLiteral("nesortat")};
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("tail");
    // The defaults give the same tail for both tables; only the row table name differs, and
    // document() fills it in.
    QTest::newRow("defaults") << QVariantMap() << false << " AND " + PERIOD + " ORDER BY R.id_centr_row";
    QTest::newRow("defaults archive") << QVariantMap() << true << " AND " + PERIOD + " ORDER BY R.id_centr_row";
    // jurn matches the journal id passed as 3, placed after the explanation and number REGEXP
    // clauses.
    QTest::newRow("filters, journal, explic")
        << pick(opt, QStringLiteral("jurn"), pick(sort, QStringLiteral("sortexplic"),
                {{QStringLiteral("explic"), QStringLiteral("^B")}, {QStringLiteral("nrdoc"), QStringLiteral("FC$")}}))
        << true
        << " AND " + PERIOD + " AND explication REGEXP '^B'  AND doc_number REGEXP 'FC$'  AND quorlix_centr_doc.id_jurnal='3'  ORDER BY explication";
    // centr matches the centraliser id passed as 8, and sortcentr orders by the row table's
    // id_centr_doc.
    QTest::newRow("centraliser, centr sort") << pick(opt, QStringLiteral("centr"), pick(sort, QStringLiteral("sortcentr"))) << false
        << " AND " + PERIOD + " AND quorlix_centr_doc.id_centr_doc ='8'  ORDER BY R.id_centr_doc";
    QTest::newRow("number sort") << pick(sort, QStringLiteral("sortnumardoc")) << false << " AND " + PERIOD + " ORDER BY doc_number";
    // Blank text is not trimmed away: two spaces still form a REGEXP clause.
    QTest::newRow("date sort, blanks") << pick(sort, QStringLiteral("sortdataop"), {{QStringLiteral("explic"), QStringLiteral("  ")}})
        << true << " AND " + PERIOD + " AND explication REGEXP '  '  ORDER BY date_operation";
    // With no sort option, the period is the last clause.
    QTest::newRow("no sort") << pick(sort, QString()) << false << " AND " + PERIOD;
}

void TestPeriodStatements::document()
{
    QFETCH(QVariantMap, changes);
    QFETCH(bool, archive);
    QFETCH(QString, tail);
    // archive chooses the archived row table, which both the FROM list and the join then name.
    const QString rows = archive ? QStringLiteral("arhiva_centr_row") : QStringLiteral("quorlix_centr_row");
    const QString base = QStringLiteral("SELECT explication, doc_number, date_operation, id_centr_row, name_centr_doc  FROM ")
                         + rows + QStringLiteral(" , quorlix_centr_doc  WHERE quorlix_centr_doc.id_centr_doc=") + rows
                         + QStringLiteral(".id_centr_doc ");
    QString expected = base + tail;
    // R.id_ in the tails stands for the row table and is swapped in here, so one tail serves both
    // tables.
    expected.replace(QStringLiteral("R.id_"), rows + QStringLiteral(".id_"));
    // Journal id 3 and centraliser id 8 are the values the tails expect.
    check(documentStatement(m_db, apply(documentState(QStringLiteral("acme")), changes), archive, QStringLiteral("3"),
                            QStringLiteral("8")),
          expected);
}

// ---- Accounting entry lines ----------------------------------------------------------

void TestPeriodStatements::operatii_data()
{
    const QStringList opt = {QStringLiteral("jurn"), QStringLiteral("centr"), QStringLiteral("allop")};
    const QStringList side = {QStringLiteral("debit"), QStringLiteral("credit"), QStringLiteral("toate")};
    const QStringList sort = {QStringLiteral("sortcont"), QStringLiteral("sortsuma"), QStringLiteral("sortdebitcredit"),
                              QStringLiteral("sortexplic"), QStringLiteral("sortnumardoc"), QStringLiteral("sortdataop"),
                              QStringLiteral("nesortat")};
    // Values-only form: joins entries to the chart of accounts and filters date_centr_cont, with
    // no row table; operatii() replaces C with the entry table.
    const QString valuesBase = QStringLiteral(
        "SELECT id_centr_cont, value_account, if(debit_credit=0,format(suma,2),''),if(debit_credit=1,format(suma,2),''), "
        "date_centr_cont, cont_gest FROM C, quorlix_plan_cont WHERE quorlix_plan_cont.id_account=C.id_account "
        "AND date_centr_cont BETWEEN '2026-12-01' AND '2026-12-31' ");
    // Documents form, used when numaivalori is false: adds the row table R and selects its date,
    // explanation and document number.
    const QString docsHead = QStringLiteral(
        "SELECT id_centr_cont, value_account, if(debit_credit=0,format(suma,2),''),if(debit_credit=1,format(suma,2),''),"
        "date_operation, explication, doc_number FROM C, quorlix_plan_cont, R ");
    const QString docsWhere = QStringLiteral("WHERE C.id_account=quorlix_plan_cont.id_account AND C.id_centr_row=R.id_centr_row  AND ")
                              + PERIOD;
    // Merged into the rows that need the documents form; the defaults rows show that the
    // values-only form is the default.
    const QVariantMap off{{QStringLiteral("numaivalori"), false}};
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults") << QVariantMap() << false << valuesBase + " ORDER BY id_centr_cont";
    QTest::newRow("defaults archive") << QVariantMap() << true << valuesBase + " ORDER BY id_centr_cont";
    // In the values-only form, the journal option and the explanation and number filters are all
    // dropped, and sortexplic yields no ORDER BY.
    QTest::newRow("values only ignores document filters")
        << pick(opt, QStringLiteral("jurn"), pick(sort, QStringLiteral("sortexplic"),
                {{QStringLiteral("explic"), QStringLiteral("x")}, {QStringLiteral("nrdoc"), QStringLiteral("y")}}))
        << false << valuesBase;
    // The account filter gets a caret prepended, while the amount and contgest comparisons keep
    // their operator text. Debit becomes debit_credit=0, and sortdataop orders by date_centr_cont
    // in this form.
    QTest::newRow("values only, date sort, amounts, debit")
        << pick(side, QStringLiteral("debit"), pick(sort, QStringLiteral("sortdataop"),
                {{QStringLiteral("cont"), QStringLiteral("401|411")}, {QStringLiteral("suma"), QStringLiteral(">=100")},
                 {QStringLiteral("contgest"), QStringLiteral("=0")}}))
        << false
        << valuesBase + " AND value_account REGEXP '^401|411'  AND suma >=100   AND cont_gest =0   AND debit_credit=0  ORDER BY date_centr_cont";
    // Credit maps to debit_credit=1. The journal option adds quorlix_centr_doc to FROM and joins
    // it to R before matching journal 3.
    QVariantMap m = pick(opt, QStringLiteral("jurn"), pick(side, QStringLiteral("credit"), pick(sort, QStringLiteral("sortdataop"), off)));
    m.insert(QStringLiteral("cont"), QStringLiteral("5311"));
    QTest::newRow("documents, journal, credit") << m << false
        << docsHead + ", quorlix_centr_doc " + docsWhere
               + " AND value_account REGEXP '^5311'  AND debit_credit=1  AND quorlix_centr_doc.id_centr_doc = R.id_centr_doc "
                 "AND quorlix_centr_doc.id_jurnal='3'  ORDER BY date_operation";
    // Archived tables with the journal option: the same joins as above, but with no account filter
    // and no side clause.
    m = pick(opt, QStringLiteral("jurn"), pick(sort, QStringLiteral("sortnumardoc"), off));
    QTest::newRow("documents archive journal") << m << true
        << docsHead + ", quorlix_centr_doc " + docsWhere
               + " AND quorlix_centr_doc.id_centr_doc = R.id_centr_doc AND quorlix_centr_doc.id_jurnal='3'  ORDER BY doc_number";
    // In the documents form, centr matches id_centr_doc with no table prefix and leaves
    // quorlix_centr_doc out of FROM.
    m = pick(opt, QStringLiteral("centr"), pick(sort, QStringLiteral("sortexplic"), off));
    m.insert(QStringLiteral("explic"), QStringLiteral("^B"));
    m.insert(QStringLiteral("nrdoc"), QStringLiteral("FC"));
    QTest::newRow("documents, centraliser, filters") << m << false
        << docsHead + docsWhere + " AND explication REGEXP '^B'  AND doc_number REGEXP 'FC'  AND id_centr_doc ='8'  ORDER BY explication";
    QTest::newRow("sums sorts") << pick(sort, QStringLiteral("sortsuma")) << false << valuesBase + " ORDER BY suma";
    QTest::newRow("side sort") << pick(sort, QStringLiteral("sortdebitcredit")) << false << valuesBase + " ORDER BY debit_credit";
    QTest::newRow("account sort") << pick(sort, QStringLiteral("sortcont")) << true << valuesBase + " ORDER BY value_account";
}

void TestPeriodStatements::operatii()
{
    QFETCH(QVariantMap, changes);
    QFETCH(bool, archive);
    QFETCH(QString, expected);
    // Swaps the placeholders C and R for the live or archived table names. The replacements are
    // case-sensitive, so lowercase table names already in the text stay untouched.
    expected.replace(QStringLiteral("FROM C,"), archive ? QStringLiteral("FROM arhiva_centr_cont,") : QStringLiteral("FROM quorlix_centr_cont,"));
    expected.replace(QStringLiteral("C.id_"), archive ? QStringLiteral("arhiva_centr_cont.id_") : QStringLiteral("quorlix_centr_cont.id_"));
    expected.replace(QStringLiteral("quorlix_plan_cont, R "), archive ? QStringLiteral("quorlix_plan_cont, arhiva_centr_row ")
                                                                     : QStringLiteral("quorlix_plan_cont, quorlix_centr_row "));
    expected.replace(QStringLiteral("R.id_"), archive ? QStringLiteral("arhiva_centr_row.id_") : QStringLiteral("quorlix_centr_row.id_"));
    check(operatiiStatement(m_db, apply(operatiiState(QStringLiteral("acme")), changes), archive, QStringLiteral("3"),
                            QStringLiteral("8")),
          expected);
}

// ---- Invoices ------------------------------------------------------------------------

void TestPeriodStatements::facturi_data()
{
    const QStringList sort = {QStringLiteral("sortpartener"), QStringLiteral("sortnumardoc"), QStringLiteral("sortnumardocaux"),
                              QStringLiteral("sortdataop"), QStringLiteral("nesortat")};
    const QStringList opt = {QStringLiteral("neachitate"), QStringLiteral("alldoc")};
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("rows");
    // Mode 0 reads suppliers. With the December period only supplier 1 on document 10 qualifies;
    // supplier 2, whose partner has an empty name, is on a November document.
    QTest::newRow("defaults, empty partner lists every partner") << QVariantMap() << 0
        << "AND " + PERIOD + " ORDER BY gest_arhiva_doc.id_arhiva_doc" << 1;
    // Mode 1 reads customers, and the single customer row falls in December.
    QTest::newRow("customers defaults") << QVariantMap() << 1 << "AND " + PERIOD + " ORDER BY gest_arhiva_doc.id_arhiva_doc" << 1;
    QTest::newRow("partner with apostrophe")
        << pick(sort, QStringLiteral("sortpartener"), {{QStringLiteral("partener"), QStringLiteral("^O'Brien")}}) << 0
        << "AND " + PERIOD + " AND name_partener REGEXP '^O''Brien'  ORDER BY name_partener, date_operation" << 1;
    // Setting usepartener and useperiod false removes both clauses even though a partner text is
    // set, so both supplier rows return.
    QTest::newRow("partner switched off") << QVariantMap{{QStringLiteral("partener"), QStringLiteral("ZZZ")},
                                                         {QStringLiteral("usepartener"), false},
                                                         {QStringLiteral("useperiod"), false}}
        << 0 << " ORDER BY gest_arhiva_doc.id_arhiva_doc" << 2;
    // neachitate adds total-payment != 0 after the amount filter. Customer 1 has 200 - 0 = 200,
    // which passes both.
    QTest::newRow("all filters, unpaid, mode 1")
        << pick(opt, QStringLiteral("neachitate"), pick(sort, QStringLiteral("sortdataop"),
                {{QStringLiteral("partener"), QStringLiteral("^ALFA")}, {QStringLiteral("nrdoc"), QStringLiteral("F")},
                 {QStringLiteral("nrdocaux"), QStringLiteral("A")}, {QStringLiteral("suma"), QStringLiteral(">0")}}))
        << 1
        << "AND " + PERIOD + " AND name_partener REGEXP '^ALFA'  AND doc_number REGEXP 'F'  AND doc_aux_number REGEXP 'A' "
           " AND total-payment >0 AND total-payment != 0  ORDER BY date_operation" << 1;
    // Supplier 1 has 100 - 40 = 60, inside 50 to 70, so one row is returned.
    QTest::newRow("amount between, number sorts") << pick(sort, QStringLiteral("sortnumardoc"), {{QStringLiteral("suma"), QStringLiteral("between 50 and 70")}})
        << 0 << "AND " + PERIOD + " AND total-payment between 50 and 70 ORDER BY doc_number" << 1;
    // Without the period both suppliers match, ordered by the auxiliary number.
    QTest::newRow("aux sort, no period") << pick(sort, QStringLiteral("sortnumardocaux"), {{QStringLiteral("useperiod"), false}}) << 0
        << " ORDER BY doc_aux_number" << 2;
    QTest::newRow("no sort") << pick(sort, QString()) << 0 << "AND " + PERIOD << 1;
}

void TestPeriodStatements::facturi()
{
    QFETCH(QVariantMap, changes);
    QFETCH(int, mode);
    QFETCH(QString, tail);
    QFETCH(int, rows);
    // The supplier and customer statements differ in key column, column order and spacing of the
    // format calls, so each mode has its own prefix.
    const QString base = mode == 0
        ? QStringLiteral("SELECT id_furnizor, name_partener, date_operation, doc_aux_number, format(total,2), format(payment,2), "
                         "format(total-payment,2),format(to_pay,2), doc_number FROM gest_furnizori, gest_parteneri, gest_arhiva_doc "
                         "WHERE gest_furnizori.id_partener = gest_parteneri.id_partener "
                         "AND gest_furnizori.id_arhiva_doc = gest_arhiva_doc.id_arhiva_doc ")
        : QStringLiteral("SELECT id_client, name_partener, date_operation, doc_number, format(total,2), format(payment,2), "
                         "format(total-payment,2), format(to_pay,2) FROM gest_clienti, gest_parteneri, gest_arhiva_doc "
                         "WHERE gest_clienti.id_partener = gest_parteneri.id_partener "
                         "AND gest_clienti.id_arhiva_doc = gest_arhiva_doc.id_arhiva_doc ");
    // The same text is run a second time below to count rows, after check has compared and
    // executed it.
    const QString sql = facturiStatement(m_db, apply(facturiState(), changes), mode);
    check(sql, base + tail);
    QSqlQuery q(m_db);
    QVERIFY(q.exec(sql));
    // q.size() relies on the driver reporting the row count of a SELECT result.
    QCOMPARE(q.size(), rows);
}

// ---- Salary records ------------------------------------------------------------------

void TestPeriodStatements::salar_data()
{
    const QStringList sort = {QStringLiteral("sortnume"), QStringLiteral("sortgrupa"), QStringLiteral("nesortat")};
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("rows");
    // The default search returns all three records with no period clause; the period applies only
    // when actuale is false, as a later row shows.
    QTest::newRow("defaults") << QVariantMap() << " ORDER BY salar_salarii.id_salar" << 3;
    // The name is matched against surname, first name and their join. Record 1 joins to Pop Ion
    // and matches; record 2 joins to Ion Pop and does not, so one row.
    QTest::newRow("name from the lookup") << QVariantMap{{QStringLiteral("nume"), QStringLiteral("Pop Ion")}}
        << " AND (nume_personal REGEXP 'Pop Ion' OR prenume_personal REGEXP 'Pop Ion' OR "
           "concat(nume_personal, ' ', prenume_personal) REGEXP 'Pop Ion')  ORDER BY salar_salarii.id_salar" << 1;
    // ^Pop matches surname Pop (record 1), first name Pop (record 2) and surname Popescu (record
    // 3). rest_de_plata >2000 then keeps 2700 and 2250 and drops 1800, leaving two rows.
    QTest::newRow("all filters, name sort")
        << pick(sort, QStringLiteral("sortnume"), {{QStringLiteral("nume"), QStringLiteral("^Pop")}, {QStringLiteral("grupa"), QStringLiteral("Bir")},
                                                 {QStringLiteral("tipgrupa"), QStringLiteral("^S")}, {QStringLiteral("plata"), QStringLiteral(">2000")}})
        << " AND (nume_personal REGEXP '^Pop' OR prenume_personal REGEXP '^Pop' OR concat(nume_personal, ' ', prenume_personal) "
           "REGEXP '^Pop')  AND name_salar_grupa REGEXP 'Bir'  AND salar_grupe.type_grupa REGEXP '^S'  AND rest_de_plata >2000  "
           "ORDER BY nume_personal, prenume_personal" << 2;
    // With actuale false, the period applies to data_validare and keeps the two December records.
    QTest::newRow("period when not current, group sort") << pick(sort, QStringLiteral("sortgrupa"), {{QStringLiteral("actuale"), false}})
        << "AND data_validare BETWEEN '2026-12-01' AND '2026-12-31'  ORDER BY name_salar_grupa" << 2;
    // The apostrophe is doubled in all three literals; no seeded name contains one, so no rows.
    QTest::newRow("no sort, apostrophe") << pick(sort, QString(), {{QStringLiteral("nume"), QStringLiteral("O'")}})
        << " AND (nume_personal REGEXP 'O''' OR prenume_personal REGEXP 'O''' OR concat(nume_personal, ' ', prenume_personal) "
           "REGEXP 'O''') " << 0;
}

void TestPeriodStatements::salar()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QString, tail);
    QFETCH(int, rows);
    const QString base = QStringLiteral(
        "SELECT DISTINCT id_salar,salar_salarii.id_personal, data_validare, concat(nume_personal, ' ', prenume_personal), "
        "functia, name_salar_grupa, format(salar_brut, 0), format(impozit_salar,0), format(avans,0), format(rest_de_plata,0) "
        "FROM salar_personal, salar_salarii, salar_grupe WHERE salar_personal.id_personal=salar_salarii.id_personal "
        "AND salar_grupe.id_salar_grupa=salar_salarii.id_salar_grupa ");
    const QString sql = salarStatement(m_db, apply(salarState(QStringLiteral("acme")), changes));
    check(sql, base + tail);
    QSqlQuery q(m_db);
    QVERIFY(q.exec(sql));
    QCOMPARE(q.size(), rows);
}

void TestPeriodStatements::filtersFindTheRows()
{
    // Archived rows: the quantity comparison applies to the stored quantity.
    QSqlQuery q(m_db);
    // Quantities are 150 on row 100 and 50 on row 101, so only row 100 falls between 100 and 200.
    // No option is chosen and the type id is empty, so no type or id clause is added.
    SearchState s = apply(arhivaDetaliiState(QStringLiteral("arhdetsearch")),
                          pick(kArhDetOpt, QString(), {{QStringLiteral("cantitate"), QStringLiteral("between 100 and 200")}}));
    QVERIFY(q.exec(arhivaDetaliiStatement(m_db, s, QString())));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 100);
    QVERIFY(!q.next());
    // Archived documents of one partner, with their receipt total.
    SearchState d = apply(arhivaDocumenteState(), {{QStringLiteral("partener"), QStringLiteral("O'Brien")}});
    // Only document 10 belongs to partner 1 in December. With the default options, kind 2 and the
    // empty id add no clause.
    QVERIFY(q.exec(arhivaDocumenteStatement(m_db, d, QStringLiteral("2"), QString())));
    QVERIFY(q.next());
    QCOMPARE(q.value(6).toInt(), 10);
    // Column 8 is the INT total. Document 10 is an NIR of type INT with one row, so 150 × 2 + 0
    // tax = 300.00.
    QCOMPARE(q.value(8).toString(), QStringLiteral("300.00"));
    QVERIFY(!q.next());
}

QTEST_MAIN(TestPeriodStatements)
#include "tst_period_statements.moc"
