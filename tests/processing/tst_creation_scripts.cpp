// The shipped creation scripts, run on the test server through the script
// runner as the login and the database update run them.
#include "quorlix_test_schema.h"
#include "qgestprelucrari.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// table -> columns the program relies on ("*" after a name: also _ro, _hu, _en).
using Schema = QMap<QString, QStringList>;

// Turns each line into a table entry: the first word is the table, the rest are its columns, and a
// word ending in '*' stands for four columns. For example, "salar_sex id_sex denumire*" gives
// salar_sex → id_sex, denumire, denumire_ro, denumire_hu, denumire_en.
Schema parse(const QStringList &lines)
{
    Schema schema;
    for (const QString &line : lines) {
        // SkipEmptyParts drops the empty words that doubled spaces between joined string literals
        // would otherwise turn into blank column names.
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString table = words.takeFirst();
        QStringList columns;
        for (const QString &w : std::as_const(words)) {
            if (w.endsWith(QLatin1Char('*'))) {
                // chopped(1) removes only the trailing '*', so the base name and its three
                // language suffixes are built from what remains.
                const QString base = w.chopped(1);
                columns << base << base + QStringLiteral("_ro") << base + QStringLiteral("_hu") << base + QStringLiteral("_en");
            } else {
                columns << w;
            }
        }
        // QMap::insert replaces an earlier entry, so if a table name appears twice, only its last
        // line counts.
        schema.insert(table, columns);
    }
    return schema;
}

// Lists the 23 form prefixes, each with a pair of <prefix>_dialogs and <prefix>_fields catalogue
// tables. catalogueSchema builds its expected tables from this list, catalogue() checks their
// rows, and formFieldsNameRealColumns ties its own form list to this count plus two. The static
// list is built on the first call and shared afterwards.
const QStringList &formPrefixes()
{
    static const QStringList prefixes = {
        QStringLiteral("quorlix_jurnale"), QStringLiteral("quorlix_centr_doc"), QStringLiteral("quorlix_centr_row"),
        QStringLiteral("quorlix_centr_cont"), QStringLiteral("quorlix_predef_row"), QStringLiteral("gest_store"),
        QStringLiteral("gest_group"), QStringLiteral("gest_articol"), QStringLiteral("gest_partener"),
        QStringLiteral("gest_persoane"), QStringLiteral("salar_grupe"), QStringLiteral("gest_input"),
        QStringLiteral("gest_output"), QStringLiteral("qtquorlix_config"), QStringLiteral("qtquorlix_detalii"),
        QStringLiteral("conturi_bancare"), QStringLiteral("salar_personal"), QStringLiteral("salar_intretinute"),
        QStringLiteral("salar_salarii"), QStringLiteral("salar_valori"), QStringLiteral("salar_sarbatori"),
        QStringLiteral("mifix_mifix"), QStringLiteral("mifix_amortizari")};
    return prefixes;
}

// Builds the expected catalogue layout: 28 tables written out by hand plus two per prefix (46),
// for 74 keys in all. catalogue() requires exactly 74 tables, and every key must exist, so these
// keys name the whole catalogue.
Schema catalogueSchema()
{
    Schema s = parse({
        "companies id_company company_name company_directory",
        "users username id_company",
        "quorlix_users username data_curenta calc_dialog_position salar_calc_dialog_position print_dialog_position "
        "gest_print_dialog_position salar_print_dialog_position salar_export_dialog_position",
        "gest_users username data_curenta calc_dialog_position gest_print_dialog_position",
        "completer completer_string username lineedit completer_date_time",
        "quorlix_curs_valutar data_curenta curs_euro curs_usd",
        "quorlix_version version",
        "gest_diverse_dialogs id_diverse_dialogs name_diverse_dialogs* code_diverse_dialogs",
        "gest_store_type id_store_type store_type explic",
        "salar_grupe_type id_grupa_type grupa_type explic",
        "salar_sex id_sex denumire*",
        "mifix_catalog id_catalog cod_clasificare durata_minima durata_maxima denumire",
        "quorlix_listare_dialogs id_dialog code_dialog name_dialog* format_filename output_filename default_format",
        "gest_listare_dialogs id_dialog code_dialog name_dialog* format_filename output_filename default_format",
        "salar_listare_dialogs id_dialog code_dialog name_dialog* format_filename output_filename default_format",
        "salar_export_dialogs id_dialog code_dialog name_dialog*",
        "salar_export_files id_files code_files format_filename structure_filename output_filename",
        "quorlix_formule_dialogs id_dialog code_dialog name_dialog* user confirm_dialog archive_no",
        "gest_formule_dialogs id_dialog code_dialog name_dialog* confirm_dialog",
        "salar_formule_dialogs id_dialog code_dialog name_dialog* confirm_dialog",
        "quorlix_formule id_formula code_formula name_formula",
        "salar_formule id_formula code_formula name_formula",
        "quorlix_formule_fields id_formula id_dialog code_field",
        "salar_formule_fields id_formula id_dialog code_field",
        "quorlix_detalii_dialogs id_dialog code_dialog name_dialog*",
        "gest_detalii_dialogs id_dialog code_dialog name_dialog*",
        "quorlix_detalii_fields id_field id_dialog code_field name_field label_field* qttype_field",
        "gest_detalii_fields id_field id_dialog code_field name_field label_field* qttype_field",
    });
    // Each prefix adds a dialogs table and a fields table; the dialogs table always has id_dialog,
    // and only some prefixes require more columns.
    for (const QString &prefix : formPrefixes()) {
        QStringList dialogs = {QStringLiteral("id_dialog")};
        // Only the two qtquorlix_ prefixes (config and detalii) must carry code_dialog,
        // picture_name and the captions; catalogue() later checks code_dialog against id_dialog
        // for these settings pages.
        if (prefix.startsWith(QLatin1String("qtquorlix_")))
            dialogs << QStringLiteral("code_dialog") << QStringLiteral("picture_name") << QStringLiteral("name_dialog")
                    << QStringLiteral("name_dialog_ro") << QStringLiteral("name_dialog_hu") << QStringLiteral("name_dialog_en");
        // salar_personal and mifix_mifix need just code_dialog and the Romanian caption on top of
        // id_dialog.
        if (prefix == QLatin1String("salar_personal") || prefix == QLatin1String("mifix_mifix"))
            dialogs << QStringLiteral("code_dialog") << QStringLiteral("name_dialog_ro");
        s.insert(prefix + QStringLiteral("_dialogs"), dialogs);
        // quorlix_predef_row is the one prefix whose fields table spells the type column
        // qttype_fields; every other prefix uses qttype_field.
        const QString type = prefix == QLatin1String("quorlix_predef_row") ? QStringLiteral("qttype_fields")
                                                                           : QStringLiteral("qttype_field");
        // Reuses parse for the '*' expansion by passing a throwaway table name "x" and taking its
        // list. The result is id_field, id_dialog, code_field, name_field, label_field with its
        // _ro/_hu/_en forms, and the type column.
        s.insert(prefix + QStringLiteral("_fields"),
                 parse({QStringLiteral("x id_field id_dialog code_field name_field label_field* ") + type}).value("x"));
    }
    return s;
}

// Builds the expected company layout: 58 tables, the exact count that company(),
// updateRebuildsFromSections and the helper tests demand. Two column runs are generated in loops
// and not written out.
Schema companySchema()
{
    QStringList detalii = {"gest_detalii username id_document_validare gest_store_id gest_group_id gest_articol_id "
                           "partener_cautare_furnizor partener_cautare_client data_inceput data_sfarsit nume_partener"};
    // Appends 27 columns to the gest_detalii line, three per n from 1 to 9. For n = 4 they are
    // name_account_value_4, name_account_account_4 and name_account_name_4.
    for (int n = 1; n <= 9; ++n)
        detalii.first() += QStringLiteral(" name_account_value_%1 name_account_account_%1 name_account_name_%1").arg(n);
    QString pontaj;
    // Builds " pontaj_01" … " pontaj_31", padding each day to two digits with '0' (d = 7 gives
    // pontaj_07). The leading space keeps the first one apart from "norma" when the string is
    // added to the salar_salarii line.
    for (int d = 1; d <= 31; ++d)
        pontaj += QStringLiteral(" pontaj_%1").arg(d, 2, 10, QLatin1Char('0'));
    // gest_detalii comes first because the loop above extended it in place; after parse, line
    // order no longer matters.
    return parse(detalii + QStringList{
        "quorlix_detalii nume_firma cod_fiscal formula_file_name default_extension pictures_extension cont_casa "
        "numar_fila_casa cont_fisa fisa_cont_dela fisa_cont_panala nume_administrator prenume_administrator "
        "functia_administrator",
        "quorlix_config procent_tva cont_venit fisa_cont_sold_initial_debit fisa_cont_rulaj_debit "
        "fisa_cont_sold_initial_credit fisa_cont_rulaj_credit",
        "quorlix_conturi_bancare id_banci",
        "gest_config zile_scadenta cont_furnizor cont_client",
        "gest_tva procent_tva cont_tva_colectat cont_tva_deductibil cod_casa",
        "quorlix_version version",
        "quorlix_years_months quorlix_year quorlix_month inchis",
        "gest_documente id_document code_document name_document type_document order_document used free_all "
        "id_centr_1 id_centr_2",
        "gest_users_documente id_document username",
        "gest_prelucrare_dialogs id_dialog code_dialog name_dialog*",
        "gest_listare_dialogs id_dialog code_dialog name_dialog* format_filename output_filename default_format",
        "quorlix_plan_cont id_account value_account name_account type_account valid_account",
        "quorlix_sold_initial id_soldi id_account sold_debit sold_credit current_year",
        "quorlix_predef_row id_predef_row code_predef_row name_predef_row",
        "quorlix_predef_cont id_predef_cont id_predef_row id_account debit_credit",
        "quorlix_cont_gest id_account value_account name_account suma cont_gest",
        "quorlix_jurnale id_jurnal name_jurnal code_jurnal",
        "quorlix_centr_doc id_centr_doc id_jurnal name_centr_doc code_centr_doc monolitic general debit credit cont "
        "id_predef_row",
        "quorlix_centr_row id_centr_row id_centr_doc date_operation explication doc_number username id_arhiva_doc "
        "generated_class",
        "quorlix_centr_cont id_centr_cont id_centr_row id_account debit_credit suma suma_euro date_centr_cont cont_gest "
        "anulat",
        "arhiva_centr_row id_centr_row id_centr_doc date_operation explication doc_number username id_arhiva_doc "
        "generated_class",
        "arhiva_centr_cont id_centr_cont id_centr_row id_account debit_credit suma suma_euro date_centr_cont cont_gest "
        "anulat",
        "monetar id_monetar tip_moneda cantitate valoare",
        "gest_magazii id_store code_store name_store type_store cheltuieli",
        "gest_grupe id_group code_group name_group procent_tva procent_tva_colectat procent_tva_neexigibil "
        "cont_magazie cont_venit cheltuieli cont_cheltuiala",
        "gest_articole id_articol name_articol um_articol id_group code_articol cheltuieli",
        "gest_codbara id_codbara cod_bara id_articol",
        "gest_parteneri id_partener name_partener localitate judet cont_bancar banca cod_fiscal",
        "gest_persoane id_person name_person cnp_person buletin_person",
        "gest_intrari id_input id_store id_group id_articol id_stoc id_stoc_pret cantitate pret_intrare pret_euro "
        "procent_tva valoare_tva username adaos pret_vanzare tip_intrare tip_pret_vanzare id_codbara pret_vanzare_cu_tva",
        "gest_iesiri id_output username id_store id_group id_articol id_stoc id_stoc_pret id_codbara cantitate "
        "pret_intrare pret_vanzare pret_euro pret_vanzare_cu_tva procent_tva valoare_tva tip_iesire",
        "gest_inventory id_inventory id_store id_group id_articol id_codbara cantitate username",
        "gest_stoc id_stoc id_store id_group id_articol id_codbara cantitate valoare_intrare pret_intrare pret_euro",
        "gest_stoc_pret id_stoc_pret id_stoc cantitate pret_intrare pret_euro ajustare",
        "gest_stoc_lfifo id_stoc_lfifo id_stoc id_arhiva_doc id_codbara cantitate pret_intrare pret_vanzare "
        "pret_vanzare_cu_tva ajustare",
        "gest_arhiva_doc id_arhiva_doc id_document id_partener id_person id_intocmit doc_number doc_aux_number "
        "date_operation date_expiration username anulat masina accize id_store_to id_group_to",
        "gest_arhiva_row id_arhiva_row id_arhiva_doc id_store id_group id_articol id_stoc id_stoc_pret id_codbara "
        "cantitate pret_intrare pret_euro pret_vanzare pret_vanzare_cu_tva procent_tva valoare_tva adaos tip_intrare "
        "tip_pret_vanzare id_document_incasare_plata valoare_document_incasare_plata lot valoare_intrare",
        "gest_arhiva_desc id_arhiva_doc id_stoc_lfifo cantitate valoare",
        "gest_furnizori id_furnizor id_arhiva_doc id_partener total payment to_pay",
        "gest_clienti id_client id_arhiva_doc id_partener total payment to_pay",
        "salar_personal id_personal nume_personal prenume_personal cod_numeric_personal iban_bcr iban_raiff sex id_sex",
        "salar_personal_photos id_personal image",
        "salar_intretinute id_intretinut id_personal nume_intretinut prenume_intretinut cod_numeric_personal_intretinut",
        "salar_grupe id_salar_grupa code_grupa name_salar_grupa type_grupa",
        "salar_salarii id_salar id_personal id_salar_grupa data_validare functia salar_brut impozit_salar avans "
        "rest_de_plata norma" + pontaj,
        "salar_valori id_valoare",
        "salar_sarbatori id_sarbatoare data",
        "mifix_mifix id_mifix denumire_mifix cod_clasificare valoare_intrare data_intrare durata_normata "
        "norma_amortizare cont_amortizare",
        "mifix_amortizari id_amortizari id_mifix anul luna amortizare_lunara",
        "import_hostware_receptii id_hostware_receptii belyeg total_cu_tva total_tva data_operatie cod_partener "
        "partener_hostware partener_quorlix numar_document id_partener procent_tva numar_linii",
        "import_hostware_vanzari id_hostware_vanzari data_operatie total_cu_tva total_tva total_consum procent_tva "
        "numar_linii",
        "parteneri_hostware id_parteneri_hostware id_partener_quorlix id_partener_hostware",
        "import_sapel id_import_sapel numar_casa_2 cod_bara pret_vanzare cantitate denumire procent_tva",
        "import_sapel_total cod_bara pret_vanzare cantitate valoare_vanzare id_articol id_group id_store procent_tva "
        "id_codbara id_stoc_lfifo id_stoc",
        "import_sapel_descarcare id_stoc_lfifo cantitate pret_intrare",
        "sapel_error cod_bara",
        "export_sapel id_export_sapel id_codbara id_stoc_lfifo cod_bara cota_tva pret_vanzare denumire date_operation",
    });
}

// The six tables an update fills from section 00.04 instead of copying them back.
const QStringList kNotCopiedBack = {QStringLiteral("quorlix_years_months"), QStringLiteral("gest_documente"),
                                    QStringLiteral("gest_listare_dialogs"), QStringLiteral("gest_prelucrare_dialogs"),
                                    QStringLiteral("quorlix_version"), QStringLiteral("gest_tva")};

} // namespace

// Runs the shipped creation scripts on the test server and checks the resulting databases. QtTest
// runs these private slots in declaration order. initTestCase builds one catalogue and one company
// that most later slots only read; company() and updateRebuildsFromSections also write to that
// company. Every database named in m_dropLater is removed in cleanupTestCase.
class TestCreationScripts : public QObject
{
    Q_OBJECT

private slots:
    // Creates the catalogue from new_quorlix.sql and the company from all four sections of
    // new_company.sql; a failed section stops the whole run.
    void initTestCase();
    // Drops every database queued in m_dropLater, along with its registry row.
    void cleanupTestCase();
    // Checks the catalogue's layout and seeded rows, and that its keys reject duplicates.
    void catalogue();
    // Compares the fixed-asset catalogue row by row with the data file in the source tree.
    void classificationCatalogueIsTheFile();
    // Checks the company's layout, the defaults of its columns, and the join with the catalogue.
    void company();
    // One row per seed query, each with its exact expected text.
    void companySeeds_data();
    // Runs each seed query against the company built in initTestCase.
    void companySeeds();
    // Every field a form names must be a real column of the table it edits.
    void formFieldsNameRealColumns();
    // Rebuilds a company as an update does and copies the old rows into it.
    void updateRebuildsFromSections();
    // Section 00.01 must fail on a database that already exists.
    void existingDatabaseStopsCreation();
    // Database names the server cannot read bare.
    void namesThatNeedQuoting_data();
    // Creates, opens and drops a company under such a name.
    void namesThatNeedQuoting();
    // Checks the helper other tests use to create and drop a company.
    void testSchemaHelperMakesACompany();

private:
    // Runs one section of a script file through the program's own runner and returns whether it
    // succeeded. i and j are passed on unchanged: initTestCase gives the database name and company
    // name, and the update test gives the database name twice.
    bool run(const QString &section, const QString &file, const QString &i, const QString &j);
    // Checks engine, collations, table count and required columns of one database against a
    // Schema.
    void verifySchema(const QString &database, const Schema &expected, int tableCount);
    // Returns the first value of a query on the admin connection, with the values bound to its '?'
    // markers.
    QVariant value(const QString &sql, const QVariantList &values = {});

    // The connection named "creation_admin" used for every direct check and insert in these tests.
    QSqlDatabase m_admin;
    // Unique name of the catalogue database that initTestCase builds from new_quorlix.sql.
    QString m_catalogue;
    // Unique name of the company database, built by sections 00.01 to 00.04.
    QString m_company;
    // Company name with an apostrophe and an ampersand, so the scripts must quote it; the unique
    // database name is appended to keep it distinct.
    QString m_companyName;
    // Databases to drop in cleanupTestCase: the catalogue, the company and the update copy.
    QStringList m_dropLater;
};

void TestCreationScripts::initTestCase()
{
    // The test login must be in place before the catalogue helper and the first connection.
    QuorlixTest::useTestLogin();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_admin = QuorlixTest::connect(QStringLiteral("creation_admin"));
    QVERIFY(m_admin.isOpen());
    m_catalogue = QuorlixTest::uniqueName(QStringLiteral("cat"));
    // For the catalogue, the same unique name goes in as both script arguments.
    QVERIFY(run(QStringLiteral("00.01"), QStringLiteral("new_quorlix.sql"), m_catalogue, m_catalogue));
    // Queued only after its script succeeds, because QVERIFY returns from the slot on failure.
    m_dropLater << m_catalogue;
    m_company = QuorlixTest::uniqueName(QStringLiteral("co"));
    m_companyName = QStringLiteral("Firma O'Brien & Fiii SRL ") + m_company;
    // Queued before its sections run, so a company left half built by a failing section is still
    // dropped at cleanup.
    m_dropLater << m_company;
    // The sections must run in this order; each const char* converts to a QString, and the section
    // name labels the failure.
    for (const QString section : {"00.01", "00.02", "00.03", "00.04"})
        QVERIFY2(run(section, QStringLiteral("new_company.sql"), m_company, m_companyName), qPrintable(section));
}

void TestCreationScripts::cleanupTestCase()
{
    // For each queued database, the registry row is deleted first and then the schema is dropped.
    // Databases that never had a registry row, like the update copy, simply match no row.
    QSqlQuery q(m_admin);
    for (const QString &db : std::as_const(m_dropLater)) {
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {db});
        QuorlixTest::dropDatabase(db);
    }
}

// The login is restored before every run because other slots change the login globals. The message
// recorder is created before the runner so it catches every box the runner shows.
bool TestCreationScripts::run(const QString &section, const QString &file, const QString &i, const QString &j)
{
    QuorlixTest::useTestLogin();
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    const bool ok = runner.runServerScript(false, section, file, i, j);
    // On failure, a box explains why; only its first 600 characters are logged next to the file
    // and section.
    if (!boxes.isEmpty())
        qWarning("%s %s: %s", qPrintable(file), qPrintable(section), qPrintable(boxes.last().text.left(600)));
    return ok;
}

// Every scalar check in this class goes through the one admin connection.
QVariant TestCreationScripts::value(const QString &sql, const QVariantList &values)
{
    return QuorlixTest::scalar(m_admin, sql, values);
}

// Checks the database's default collation, then each table's engine and collation, then the exact
// table count. It then checks that each expected table has at least the listed columns; extra
// columns are allowed. Last, it checks that no text column uses another collation.
void TestCreationScripts::verifySchema(const QString &database, const Schema &expected, int tableCount)
{
    QCOMPARE(value(QStringLiteral("SELECT default_collation_name FROM information_schema.schemata WHERE schema_name=?"),
                   {database})
                 .toString(),
             QStringLiteral("utf8mb4_unicode_ci"));
    QSqlQuery q(m_admin);
    // Lists every table of the schema once; the loop below checks each table's engine and
    // collation as it collects the names.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT table_name, engine, table_collation FROM information_schema.tables "
                                              "WHERE table_schema=?"), {database}));
    QStringList tables;
    while (q.next()) {
        tables << q.value(0).toString();
        // The failure message names the table, so one wrongly built table can be found among the
        // 58 or 74.
        QVERIFY2(q.value(1).toString() == QLatin1String("InnoDB"), qPrintable(q.value(0).toString()));
        QVERIFY2(q.value(2).toString() == QLatin1String("utf8mb4_unicode_ci"), qPrintable(q.value(0).toString()));
    }
    // An exact count: together with the containment checks below, any missing or unexpected table
    // fails here.
    QCOMPARE(tables.size(), tableCount);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(tables.contains(it.key()), qPrintable(QStringLiteral("missing table ") + it.key()));
        // q is reused for the columns of each expected table; the table loop above has already
        // finished with it.
        QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                  "WHERE table_schema=? AND table_name=?"), {database, it.key()}));
        QStringList columns;
        while (q.next())
            columns << q.value(0).toString();
        // Only the listed columns are required, so the scripts may add more without breaking this
        // check.
        for (const QString &c : it.value())
            QVERIFY2(columns.contains(c), qPrintable(QStringLiteral("missing column ") + it.key() + QLatin1Char('.') + c));
    }
    // Every text column carries the one collation (joins across schemas need it).
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema=? "
                                  "AND collation_name IS NOT NULL AND collation_name<>'utf8mb4_unicode_ci'"), {database})
                 .toInt(),
             0);
}

// Checks the catalogue built in initTestCase: its 74 tables, the root user in three tables, and
// the seeded lookup lists. It also checks that every form has dialogs with fully captioned fields
// and that two keys reject duplicate rows.
void TestCreationScripts::catalogue()
{
    verifySchema(m_catalogue, catalogueSchema(), 74);
    // c is the schema prefix, so every table can be named as <catalogue>.<table> on the admin
    // connection.
    const QString c = m_catalogue + QLatin1Char('.');
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(version) FROM ") + c + QStringLiteral("quorlix_version")).toString(),
             QStringLiteral("2.2.0 beta3"));
    // Exactly one row for user 'root' in each of the three user tables; a missing or doubled row
    // fails.
    for (const QString t : {"users", "quorlix_users", "gest_users"})
        QVERIFY2(value(QStringLiteral("SELECT COUNT(*) FROM ") + c + t + QStringLiteral(" WHERE username='root'")).toInt() == 1,
                 qPrintable(t));
    // The comparison yields 1 only when gest_users holds today's date.
    QCOMPARE(value(QStringLiteral("SELECT data_curenta=CURRENT_DATE() FROM ") + c + QStringLiteral("gest_users")).toInt(), 1);
    // The nomenclature chooser: six rows in the order of its pictures, captions in every language.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(id_diverse_dialogs ORDER BY code_diverse_dialogs) FROM ") + c
                   + QStringLiteral("gest_diverse_dialogs WHERE id_diverse_dialogs!=6 AND name_diverse_dialogs_ro<>'' "
                                    "AND name_diverse_dialogs_hu<>'' AND name_diverse_dialogs_en<>''"))
                 .toString(),
             QStringLiteral("1,2,3,4,5,7"));
    // Ordered by name, the three store types must be exactly FIFO, IS and NS.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(store_type ORDER BY store_type) FROM ") + c
                   + QStringLiteral("gest_store_type")).toString(),
             QStringLiteral("FIFO,IS,NS"));
    // At least one group type, without fixing their number.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM ") + c + QStringLiteral("salar_grupe_type")).toInt() >= 1);
    // The sex lookup has a Romanian caption for id 1.
    QCOMPARE(value(QStringLiteral("SELECT denumire_ro FROM ") + c + QStringLiteral("salar_sex WHERE id_sex=1")).toString(),
             QStringLiteral("Barbat"));
    // No classification row may have a zero duration bound.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + c
                   + QStringLiteral("mifix_catalog WHERE durata_minima=0 OR durata_maxima=0")).toInt(), 0);
    // The classification catalogue must not be empty; classificationCatalogueIsTheFile checks its
    // exact content.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM ") + c + QStringLiteral("mifix_catalog")).toInt() > 0);
    // Every form has its dialog rows, and every dialog its captioned fields.
    for (const QString &prefix : formPrefixes()) {
        // Table names follow the same prefix rule as catalogueSchema.
        const QString dialogs = c + prefix + QStringLiteral("_dialogs");
        const QString fields = c + prefix + QStringLiteral("_fields");
        // Each form needs at least one dialog row.
        QVERIFY2(value(QStringLiteral("SELECT COUNT(*) FROM ") + dialogs).toInt() >= 1, qPrintable(prefix));
        // Counts dialogs with no field row; any such dialog fails the check.
        QVERIFY2(value(QStringLiteral("SELECT COUNT(*) FROM ") + dialogs + QStringLiteral(" d WHERE NOT EXISTS "
                       "(SELECT 1 FROM ") + fields + QStringLiteral(" f WHERE f.id_dialog=d.id_dialog)")).toInt() == 0,
                 qPrintable(prefix));
        // Any field missing one of the three language captions fails the form.
        QVERIFY2(value(QStringLiteral("SELECT COUNT(*) FROM ") + fields + QStringLiteral(" WHERE label_field_ro='' "
                       "OR label_field_hu='' OR label_field_en=''")).toInt() == 0, qPrintable(prefix));
    }
    // Settings pages are looked up by code_dialog = id_dialog.
    for (const QString t : {"qtquorlix_config_dialogs", "qtquorlix_detalii_dialogs"})
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + c + t + QStringLiteral(" WHERE code_dialog<>id_dialog "
                       "OR picture_name=''")).toInt(), 0);
    // The salary form's dialogs must be exactly ids 1 to 4.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(id_dialog ORDER BY id_dialog) FROM ") + c
                   + QStringLiteral("salar_salarii_dialogs")).toString(), QStringLiteral("1,2,3,4"));
    // mifix_mifix needs a dialog beyond the first.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM ") + c + QStringLiteral("mifix_mifix_dialogs WHERE id_dialog>1")).toInt() >= 1);
    // The journal row form needs at least two fields.
    QVERIFY(value(QStringLiteral("SELECT COUNT(*) FROM ") + c + QStringLiteral("quorlix_centr_row_fields")).toInt() >= 2);
    // The catalogue keeps its keys: a second completion entry is ignored, a second rate date refused.
    QSqlQuery q(m_admin);
    // The two rows are identical. INSERT IGNORE reports one affected row only if a unique key on
    // these columns rejects the second one.
    QVERIFY(q.exec(QStringLiteral("INSERT IGNORE INTO ") + c + QStringLiteral("completer (completer_string, username, lineedit) "
                   "VALUES ('x','root','s'),('x','root','s')")));
    QCOMPARE(q.numRowsAffected(), 1);
    // The first rate row for a date goes in.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ") + c + QStringLiteral("quorlix_curs_valutar VALUES ('2025-08-01','5.0712','4.3821')")));
    // A second row for the same date must fail, so that date is a key. These rows stay in the test
    // catalogue, which is dropped at cleanup.
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO ") + c + QStringLiteral("quorlix_curs_valutar VALUES ('2025-08-01','5.1','4.4')")));
}

// The fixed-asset catalogue the script ships is data/mifix_catalog.tsv, row for
// row and in its order; a name cut short by the column would show here too.
void TestCreationScripts::classificationCatalogueIsTheFile()
{
    // The path is built from the QUORLIX_SOURCE_DIR environment variable; the failure message
    // shows the path that was tried.
    QFile file(qEnvironmentVariable("QUORLIX_SOURCE_DIR") + QStringLiteral("/data/mifix_catalog.tsv"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    // SkipEmptyParts drops the empty piece after a trailing newline and any blank lines.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header fixes the column order, which the loop below relies on.
    QCOMPARE(lines.takeFirst(), QStringLiteral("cod\tdenumire\tdurata_min\tdurata_max\tgrupa"));
    QStringList expected;
    QMap<QString, int> perGroup;
    for (const QString &line : std::as_const(lines)) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Each data line needs exactly five tab-separated fields.
        QVERIFY2(f.size() == 5, qPrintable(line));
        // Reorders the file fields to match the SELECT below: code, minimum, maximum, name. A line
        // "c\tn\t2\t4\tg" becomes "c|2|4|n".
        expected << QStringList{f[0], f[2], f[3], f[1]}.join(QLatin1Char('|'));
        // Counts rows per value of the fifth field, the group.
        ++perGroup[f[4]];
    }
    // 501 rows in all, which is 143 + 340 + 18 from the three groups below.
    QCOMPARE(expected.size(), 501);
    QCOMPARE(perGroup, (QMap<QString, int>{{"1", 143}, {"2", 340}, {"3", 18}}));

    const QString table = m_catalogue + QStringLiteral(".mifix_catalog");
    QSqlQuery q(m_admin);
    // Ordered by id_catalog, so the comparison also checks that rows were inserted in file order.
    QVERIFY(q.exec(QStringLiteral("SELECT cod_clasificare, durata_minima, durata_maxima, denumire FROM ") + table
                   + QStringLiteral(" ORDER BY id_catalog")));
    QStringList shipped;
    while (q.next())
        shipped << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}.join(QLatin1Char('|'));
    QCOMPARE(shipped.size(), expected.size());
    // Compares row by row, so a failure points at the first row that differs, not only at a count.
    for (int i = 0; i < shipped.size(); ++i)
        QCOMPARE(shipped.at(i), expected.at(i));

    // Groups codes by the part before the first dot ("2.1.16." gives "2"). Ordered by that part,
    // the counts must match the file's per-group counts.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(n ORDER BY g) FROM (SELECT substring_index(cod_clasificare,'.',1) g, "
                                  "COUNT(*) n FROM ") + table + QStringLiteral(" GROUP BY g) t")).toString(),
             QStringLiteral("143,340,18"));
    // Every one of the 501 codes is distinct.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(DISTINCT cod_clasificare) FROM ") + table).toInt(), 501);
    // Each row needs a positive minimum no larger than its maximum.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + table
                   + QStringLiteral(" WHERE NOT (durata_minima>0 AND durata_minima<=durata_maxima)")).toInt(), 0);
    // At least one name is longer than 1000 characters, so a column too short to hold it would cut
    // it and fail the row comparison above.
    QVERIFY(value(QStringLiteral("SELECT MAX(CHAR_LENGTH(denumire)) FROM ") + table).toInt() > 1000);
    // Rows the fixed-asset forms and postings lean on, as the annex gives them; a heading has no row.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(concat(cod_clasificare,durata_minima,'-',durata_maxima) "
                                  "ORDER BY id_catalog) FROM ") + table
                   + QStringLiteral(" WHERE cod_clasificare IN ('1.1.1.','2.1.16.','2.3.2.1.1.','3.1.1.','3.2.1.')"))
                 .toString(),
             QStringLiteral("1.1.1.40-60,2.3.2.1.1.4-6,3.1.1.9-15,3.2.1.4-6"));
}

// Checks the company built in initTestCase: its 58 tables, its registry row, a cross-schema join,
// and the defaults that short INSERTs rely on. The rows added here are deleted at the end.
void TestCreationScripts::company()
{
    // 58 is also the number of keys in companySchema, so no table goes unlisted.
    verifySchema(m_company, companySchema(), 58);
    // The stored name must equal the one given, apostrophe and ampersand included.
    QCOMPARE(value(QStringLiteral("SELECT company_name FROM quorlix.companies WHERE company_directory=?"), {m_company}).toString(),
             m_companyName);
    // The store list joins a company table with the catalogue: no collation mix.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(id_store ORDER BY code_store) FROM ") + m_company
                   + QStringLiteral(".gest_magazii, quorlix.gest_store_type WHERE type_store=store_type")).toString(),
             QStringLiteral("1,2,3"));
    // Defaults the program's INSERTs rely on.
    QSqlQuery q(m_admin);
    // d is the schema prefix used to reach the company's tables from the admin connection.
    const QString d = m_company + QLatin1Char('.');
    // Supplies only username; the insert succeeds only if every other gest_detalii column has a
    // default or accepts NULL.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ") + d + QStringLiteral("gest_detalii (username) VALUES ('anyone')")));
    // Supplies only id_document, so the rest of the archive row comes from defaults.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ") + d + QStringLiteral("gest_arhiva_doc (id_document) VALUES (1)")));
    // The default of anulat is not 'A', so a new document does not start out cancelled.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + d + QStringLiteral("gest_arhiva_doc WHERE anulat<>'A'")).toInt(), 1);
    // A stock entry row can be inserted with only username set.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ") + d + QStringLiteral("gest_intrari (username) VALUES ('anyone')")));
    // tip_intrare defaults to 0.
    QCOMPARE(value(QStringLiteral("SELECT tip_intrare FROM ") + d + QStringLiteral("gest_intrari")).toInt(), 0);
    // An entry line with only its row and account.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO ") + d + QStringLiteral("quorlix_centr_cont (id_centr_row, id_account) VALUES (1, 1)")));
    // The defaults read back as 0.00 for suma and 0 for anulat.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(suma, '/', anulat) FROM ") + d + QStringLiteral("quorlix_centr_cont")).toString(),
             QStringLiteral("0.00/0"));
    // An entry line whose account is not found is refused, not stored without account.
    QVERIFY(!q.exec(QStringLiteral("INSERT INTO ") + d + QStringLiteral("quorlix_centr_cont (id_centr_row, id_account) VALUES (1, "
                    "(SELECT id_account FROM ") + d + QStringLiteral("quorlix_plan_cont WHERE value_account='no such')) ")));
    // Empties these four tables completely, removing the test rows and any rows the scripts put
    // there; later slots read and copy this company's tables.
    for (const QString t : {"gest_detalii", "gest_arhiva_doc", "gest_intrari", "quorlix_centr_cont"})
        QVERIFY(q.exec(QStringLiteral("DELETE FROM ") + d + t));
}

// Each row pairs a query, in which '@' stands for the company schema, with the exact text it must
// return. Many queries join several columns or rows into one string with CONCAT or GROUP_CONCAT,
// so one comparison checks them all.
void TestCreationScripts::companySeeds_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // Count, company name and numar_fila_casa run together: "1", the name, "1".
    QTest::newRow("one company row") << "SELECT CONCAT(COUNT(*), nume_firma, numar_fila_casa) FROM @.quorlix_detalii"
                                     << "1" + m_companyName + "1";
    // One config row with a VAT rate of 21.00.
    QTest::newRow("one config row") << "SELECT CONCAT(COUNT(*), ':', procent_tva) FROM @.quorlix_config" << "1:21.00";
    // One stock config row with zile_scadenta 30.
    QTest::newRow("one stock config row") << "SELECT CONCAT(COUNT(*), ':', zile_scadenta) FROM @.gest_config" << "1:30";
    // CAST to SIGNED drops the decimals, so the six rates read 21,19,11,9,5,0 in descending order.
    QTest::newRow("vat rates") << "SELECT GROUP_CONCAT(CAST(procent_tva AS SIGNED) ORDER BY procent_tva DESC) FROM @.gest_tva"
                               << "21,19,11,9,5,0";
    // CONCAT returns NULL if any argument is NULL, and GROUP_CONCAT skips NULLs. The trailing "0:"
    // therefore shows that the 0 % rate's account is an empty string, not NULL.
    QTest::newRow("deductible vat: an account per rate, none for 0 %")
        << "SELECT GROUP_CONCAT(CONCAT(CAST(procent_tva AS SIGNED), ':', cont_tva_deductibil) ORDER BY procent_tva DESC) "
           "FROM @.gest_tva"
        << "21:4426.02,19:4426.01,11:4426.04,9:4426.03,5:4426.05,0:";
    // The company's version table gets the same text as the catalogue's.
    QTest::newRow("version") << "SELECT GROUP_CONCAT(version) FROM @.quorlix_version" << "2.2.0 beta3";
    // Each entry runs id_document, type_document and used together with no separator, in id order;
    // the ids jump from 7 to 23.
    QTest::newRow("document types") << "SELECT GROUP_CONCAT(CONCAT(id_document, type_document, used) ORDER BY id_document) "
                                       "FROM @.gest_documente"
                                    << "1INTU,2IESU,3IESU,4PLAU,5INCU,6PLAU,7INCU,23INTN,24IESN,25IESN";
    // Only the 21 % and 11 % rates have a cash register code, 1 and 3.
    QTest::newRow("cash register codes of the standard and reduced rates")
        << "SELECT GROUP_CONCAT(CONCAT(CAST(procent_tva AS SIGNED), ':', cod_casa) ORDER BY cod_casa) FROM @.gest_tva "
           "WHERE cod_casa IS NOT NULL"
        << "21:1,11:3";
    // A code fails if it is not exactly two digits or if it starts with 00.
    QTest::newRow("document codes: two digits, never 00") << "SELECT COUNT(*) FROM @.gest_documente WHERE "
                                                            "code_document NOT REGEXP '^[0-9][0-9]$' OR code_document LIKE '00%'"
                                                         << "0";
    // id_centr_1 of each document must be an existing centraliser id.
    QTest::newRow("every document posts into an existing centraliser")
        << "SELECT COUNT(*) FROM @.gest_documente WHERE id_centr_1 NOT IN (SELECT id_centr_doc FROM @.quorlix_centr_doc)"
        << "0";
    // Centralisers 16, 18 and 22 must all exist and point at existing journals.
    QTest::newRow("centralisers named by postings") << "SELECT COUNT(*) FROM @.quorlix_centr_doc WHERE id_centr_doc IN (16,18,22) "
                                                       "AND id_jurnal IN (SELECT id_jurnal FROM @.quorlix_jurnale)"
                                                    << "3";
    // The count must equal the 13 listed values, each with valid_account = 0.
    QTest::newRow("fixed accounts, usable, once each")
        << "SELECT COUNT(*) FROM @.quorlix_plan_cont WHERE valid_account=0 AND value_account IN "
           "('371.14','4426.01','4426.03','707.3','4427.01','4111','707.4','607.4','371.11','6811','5311','4423','4424')"
        << "13";
    // Accounts whose base is one of eight synthetics followed by a dot; there must be exactly 25.
    QTest::newRow("usual analytics") << "SELECT COUNT(*) FROM @.quorlix_plan_cont WHERE value_account REGEXP "
                                        "'^(401|4111|4426|4427|5121|371|707|607)[.]'"
                                     << "25";
    // Collects every account value the settings, VAT rates, centralisers and groups name; empty
    // centraliser accounts and the 0 % deductible account are left out. Each value must match
    // exactly one plan row with valid_account = 0.
    QTest::newRow("every account the settings name exists once")
        << "SELECT COUNT(*) FROM (SELECT cont_furnizor a FROM @.gest_config UNION ALL SELECT cont_client FROM @.gest_config "
           "UNION ALL SELECT cont_venit FROM @.quorlix_config UNION ALL SELECT cont_casa FROM @.quorlix_detalii "
           "UNION ALL SELECT cont_tva_colectat FROM @.gest_tva "
           "UNION ALL SELECT cont_tva_deductibil FROM @.gest_tva WHERE procent_tva<>0 "
           "UNION ALL SELECT cont FROM @.quorlix_centr_doc WHERE cont<>'' "
           "UNION ALL SELECT cont_magazie FROM @.gest_grupe UNION ALL SELECT cont_venit FROM @.gest_grupe "
           "UNION ALL SELECT cont_cheltuiala FROM @.gest_grupe) x "
           "WHERE (SELECT COUNT(*) FROM @.quorlix_plan_cont p WHERE p.value_account=x.a AND p.valid_account=0)<>1"
        << "0";
    // For an analytic like "4426.01", the part before the first dot, "4426", must be a plan row
    // with valid_account = 1. Account 4111 is allowed whatever its flag.
    QTest::newRow("every analytic account has its accumulator")
        << "SELECT COUNT(*) FROM @.quorlix_plan_cont a WHERE value_account LIKE '%.%' AND NOT EXISTS (SELECT 1 FROM "
           "@.quorlix_plan_cont s WHERE s.value_account=SUBSTRING_INDEX(a.value_account, '.', 1) "
           "AND (s.valid_account=1 OR s.value_account='4111'))"
        << "0";
    // The first digits of all account values must cover 1 to 7 and nothing else.
    QTest::newRow("chart covers classes 1 to 7") << "SELECT GROUP_CONCAT(DISTINCT LEFT(value_account, 1) ORDER BY 1) "
                                                    "FROM @.quorlix_plan_cont"
                                                 << "1,2,3,4,5,6,7";
    // Id, code, name and store type run together for stores 1 and 2.
    QTest::newRow("stores") << "SELECT GROUP_CONCAT(CONCAT(id_store, code_store, name_store, type_store) ORDER BY id_store) "
                               "FROM @.gest_magazii WHERE id_store IN (1,2)"
                            << "1001DepozitFIFO,2002MagazinFIFO";
    // Group 10 has code 001, and a group coded 707.3_19 exists; they are listed in id order.
    QTest::newRow("groups") << "SELECT GROUP_CONCAT(code_group ORDER BY id_group) FROM @.gest_grupe WHERE id_group=10 "
                               "OR code_group='707.3_19'"
                            << "001,707.3_19";
    // Each group with cheltuieli '0' pairs its stock account with a 607 analytic; there are three
    // of them.
    QTest::newRow("goods sold at cost to a 607 analytic of their group")
        << "SELECT GROUP_CONCAT(CONCAT(cont_magazie, '>', cont_cheltuiala) ORDER BY id_group) FROM @.gest_grupe "
           "WHERE cheltuieli='0'"
        << "371.01>607.01,371.14>607.3,371.11>607.4";
    // Two counts joined: "11" can only be 1 followed by 1, because a count of 11 would need an
    // empty second count.
    QTest::newRow("article of group 10 and the canteen article")
        << "SELECT CONCAT((SELECT COUNT(*) FROM @.gest_articole WHERE id_group=10), "
           "(SELECT COUNT(*) FROM @.gest_articole WHERE name_articol='Vanzari cantina'))"
        << "11";
    // Both sales partners must exist with an empty fiscal code.
    QTest::newRow("partners") << "SELECT COUNT(*) FROM @.gest_parteneri WHERE name_partener IN "
                                 "('Vanzari cantina','Vanzari magazin') AND cod_fiscal=''"
                              << "2";
    // Persons 1 and 5 exist, and the name condition adds no row beyond them.
    QTest::newRow("persons") << "SELECT GROUP_CONCAT(id_person ORDER BY id_person) FROM @.gest_persoane "
                                "WHERE id_person IN (1,5) OR name_person='Ulra'"
                             << "1,5";
}

// Runs one seed query against the company from initTestCase and compares the text of its first
// value.
void TestCreationScripts::companySeeds()
{
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    // Replaces every '@' with the company name, so a seed query can't contain a literal '@'.
    sql.replace(QLatin1Char('@'), m_company);
    QCOMPARE(value(sql).toString(), expected);
}

// Pairs each form's fields table with the company tables it edits: the 23 prefixes plus
// gest_detalii and quorlix_detalii. The fields are read from the quorlix catalogue, and each
// name_field is looked up among the columns of those tables in the test company.
void TestCreationScripts::formFieldsNameRealColumns()
{
    // Every field a form or parameter dialog names is a column of the table it edits.
    const QList<QPair<QString, QStringList>> forms = {
        {"quorlix_jurnale", {"quorlix_jurnale"}}, {"quorlix_centr_doc", {"quorlix_centr_doc"}},
        {"quorlix_centr_row", {"quorlix_centr_row"}}, {"quorlix_centr_cont", {"quorlix_centr_cont"}},
        {"quorlix_predef_row", {"quorlix_predef_row"}}, {"gest_store", {"gest_magazii"}}, {"gest_group", {"gest_grupe"}},
        {"gest_articol", {"gest_articole"}}, {"gest_partener", {"gest_parteneri"}}, {"gest_persoane", {"gest_persoane"}},
        {"salar_grupe", {"salar_grupe"}}, {"gest_input", {"gest_intrari"}}, {"gest_output", {"gest_iesiri"}},
        {"qtquorlix_config", {"quorlix_detalii", "quorlix_config"}},
        {"qtquorlix_detalii", {"quorlix_detalii", "quorlix_config"}},
        {"conturi_bancare", {"quorlix_conturi_bancare"}}, {"salar_personal", {"salar_personal"}},
        {"salar_intretinute", {"salar_intretinute"}}, {"salar_salarii", {"salar_salarii"}},
        {"salar_valori", {"salar_valori"}}, {"salar_sarbatori", {"salar_sarbatori"}}, {"mifix_mifix", {"mifix_mifix"}},
        {"mifix_amortizari", {"mifix_amortizari"}}, {"gest_detalii", {"gest_detalii"}},
        {"quorlix_detalii", {"quorlix_detalii"}}};
    // Keeps this list in step with formPrefixes: 23 prefixes plus the two detalii forms gives 25.
    QCOMPARE(forms.size(), formPrefixes().size() + 2);
    for (const auto &form : forms) {
        QSqlQuery q(m_admin);
        // Reads from the quorlix schema, the catalogue made ready in initTestCase, not from
        // m_catalogue.
        QVERIFY(q.exec(QStringLiteral("SELECT name_field FROM quorlix.") + form.first + QStringLiteral("_fields")));
        int count = 0;
        while (q.next()) {
            ++count;
            const QString column = q.value(0).toString();
            QStringList in;
            for (const QString &t : form.second)
                in << QStringLiteral("'") + t + QStringLiteral("'");
            // Counts the tables of the list that have the column; with two tables, a column found
            // in both would count 2 and fail.
            const int found = value(QStringLiteral("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema=? "
                                                   "AND column_name=? AND table_name IN (%1)").arg(in.join(',')),
                                    {m_company, column}).toInt();
            // The message names the form and the field, so the bad row can be found.
            QVERIFY2(found == 1, qPrintable(form.first + QLatin1Char(':') + column));
        }
        // A form with no field rows fails as well.
        QVERIFY2(count > 0, qPrintable(form.first));
    }
}

void TestCreationScripts::updateRebuildsFromSections()
{
    // As the update does: a new database with the server's defaults, then
    // 00.02 and 00.04 with the database name as both arguments, then the old
    // rows copied back into every table but six.
    const QString copy = QuorlixTest::uniqueName(QStringLiteral("upd"));
    // Queued at once, so the copy is dropped even if a check below fails.
    m_dropLater << copy;
    QSqlQuery q(m_admin);
    // Created with latin1 on purpose; verifySchema later requires utf8mb4_unicode_ci as the
    // database default, so 00.02 and 00.04 must set that collation themselves.
    QVERIFY(q.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + copy + QStringLiteral(" CHARACTER SET latin1")));
    // Sections 00.02 and 00.04 only, with the database name as both arguments.
    for (const QString section : {"00.02", "00.04"})
        QVERIFY2(run(section, QStringLiteral("new_company.sql"), copy, copy), qPrintable(section));
    // The rebuilt database must match the full company layout, the same 58 tables.
    verifySchema(copy, companySchema(), 58);
    // These two sections add no registry row for the copy.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix.companies WHERE company_directory=?"), {copy}).toInt(), 0);
    // Six VAT rates and ten document types, the same seeds companySeeds checks.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + copy + QStringLiteral(".gest_tva")).toInt(), 6);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + copy + QStringLiteral(".gest_documente")).toInt(), 10);

    // The source company's table list drives the copy, one table at a time.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema=?"),
                            {m_company}));
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    QCOMPARE(tables.size(), 58);
    for (const QString &t : std::as_const(tables)) {
        const QString target = copy + QLatin1Char('.') + t;
        const QString source = m_company + QLatin1Char('.') + t;
        // The six tables in kNotCopiedBack keep the rows seeded by 00.04, so they are not copied.
        if (kNotCopiedBack.contains(t))
            continue;
        // Every other table must be empty before the copy, so no seed row can end up there twice.
        QVERIFY2(value(QStringLiteral("SELECT COUNT(*) FROM ") + target).toInt() == 0, qPrintable(t + " seeded by 00.02/00.04"));
        // INSERT … SELECT * depends on both databases having the same columns in the same order;
        // the error text is shown on failure.
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO ") + target + QStringLiteral(" SELECT * FROM ") + source),
                 qPrintable(t + QStringLiteral(": ") + q.lastError().text()));
        // Row counts must match after each copy.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM ") + target), value(QStringLiteral("SELECT COUNT(*) FROM ") + source));
    }
    // Twice the same sections on the rebuilt database would double nothing silently: 00.04 refuses.
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // A second run of 00.04 on the filled copy must fail. The recorder must show a box with that
    // title whose text contains "Duplicate".
    QVERIFY(!runner.runServerScript(false, QStringLiteral("00.04"), QStringLiteral("new_company.sql"), copy, copy));
    QVERIFY(boxes.has(QStringLiteral("Eroare uu"), QStringLiteral("Duplicate")));
}

void TestCreationScripts::existingDatabaseStopsCreation()
{
    // The recorder is created before the runner so it catches the error box.
    QuorlixMessageRecorder boxes;
    QuorlixTest::useTestLogin();
    QGestPrelucrari runner;
    // 00.01 is run on the name of the company that already exists, with a different company name.
    QVERIFY(!runner.runServerScript(false, QStringLiteral("00.01"), QStringLiteral("new_company.sql"), m_company,
                                    QStringLiteral("again")));
    // The box must mention CREATE DATABASE, the statement that failed.
    QVERIFY(boxes.has(QStringLiteral("Eroare uu"), QStringLiteral("CREATE DATABASE")));
    // Still exactly one registry row, so the failed run registered nothing under the new name.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix.companies WHERE company_directory=?"), {m_company}).toInt(), 1);
}

// Names the check accepts but the server reads as a number or a keyword
// unless quoted: the shipped scripts quote them, so such companies work.
void TestCreationScripts::namesThatNeedQuoting_data()
{
    // The database name is fixed, not unique, so the test removes any leftover first.
    QTest::addColumn<QString>("database");
    // A name made only of digits.
    QTest::newRow("all digits") << "123";
    // A reserved word used as a name.
    QTest::newRow("reserved word") << "order";
}

void TestCreationScripts::namesThatNeedQuoting()
{
    QFETCH(QString, database);
    // The name checker must accept these names; the scripts then have to cope with them.
    QVERIFY(QuorlixDb::isValidDatabaseName(database));
    QSqlQuery q(m_admin);
    // Clears a registry row and a database left by an earlier run under the same fixed name.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {database}));
    QuorlixTest::dropDatabase(database);
    const QString companyName = QStringLiteral("Firma ") + database;
    QuorlixTest::useTestLogin();
    QuorlixMessageRecorder boxes;
    {
        QGestPrelucrari runner;
        // createCompany builds the company under the awkward name and registers it.
        QVERIFY(runner.createCompany(database, companyName));
    }
    // No box may have been shown; on failure, the last box's text is printed.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(value(QStringLiteral("SELECT company_name FROM quorlix.companies WHERE company_directory=?"), {database})
                 .toString(),
             companyName);
    // The full 58 tables exist under the quoted name.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=?"), {database})
                 .toInt(),
             58);
    // The program's own session opens it and reads the seeds.
    const QString connection = QStringLiteral("quoted_company");
    {
        QString error;
        // Opens the database the same way the program does, with the test server's host, port and
        // credentials.
        QSqlDatabase db = QuorlixDb::open(connection, database, QuorlixTest::host(), QuorlixTest::port(),
                                          QuorlixTest::user(), QuorlixTest::password(), &error);
        QVERIFY2(db.isOpen(), qPrintable(error));
        // Unqualified table names work because the session's default database is the awkward name.
        QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT nume_firma FROM quorlix_detalii")).toString(), companyName);
        QCOMPARE(QuorlixTest::scalar(db, QStringLiteral("SELECT COUNT(*) FROM gest_tva")).toInt(), 6);
        db.close();
    }
    // Removes the named connection so a second data row can open it again.
    QSqlDatabase::removeDatabase(connection);
    // These databases are not in m_dropLater, so they are removed here.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"), {database}));
    QuorlixTest::dropDatabase(database);
}

// Creates and drops a company through QuorlixTestSchema, checking the registry and schema at each
// step. g_userName is set to another value first to show the helper puts the login globals back.
void TestCreationScripts::testSchemaHelperMakesACompany()
{
    // What other tests use to get a real company database.
    g_userName = QStringLiteral("someone else");
    // Passes a name prefix and a company name; an empty result means the helper failed.
    const QString db = QuorlixTestSchema::createCompany(QStringLiteral("hlp"), QStringLiteral("Helper SRL"));
    QVERIFY(!db.isEmpty());
    QCOMPARE(g_userName, QStringLiteral("someone else")); // the login globals are left as they were
    // The helper registers the company under the given name.
    QCOMPARE(value(QStringLiteral("SELECT company_name FROM quorlix.companies WHERE company_directory=?"), {db}).toString(),
             QStringLiteral("Helper SRL"));
    // The helper's company has the same 58 tables as one built from the scripts.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema=?"), {db}).toInt(), 58);
    // Dropping must remove both the registry row and the schema, as the next two checks show.
    QuorlixTestSchema::dropCompany(db);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM quorlix.companies WHERE company_directory=?"), {db}).toInt(), 0);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name=?"), {db}).toInt(), 0);
    // Restores the test login after g_userName was changed for this test.
    QuorlixTest::useTestLogin();
}

// Builds main() for this test class: it creates the application object and runs every slot in
// declaration order.
QTEST_MAIN(TestCreationScripts)
#include "tst_creation_scripts.moc"
