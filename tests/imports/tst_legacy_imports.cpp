// Files of older programs through the real imports: amounts that are no
// numbers refuse the file with nothing written, the journal import's
// refusals say what is wrong in plain words, a partner file without a code
// page imports the letters meant, and the cash register's files are 8-bit.
#include "../dbf/dbf_fixture.h"
#include "../dbf/dbf_testutil.h"
#include "../listings/listings_fixture.h"
#include "../listings/payroll_fixture.h"
#include "qdbfeditor.h"
#include "qdiverseeditor.h"
#include "qplanconteditor.h"
#include "qsalareditor.h"
#include "qsoldinitialeditor.h"
#include "quorlix_journal_import.h"
#include "quorlix_messages.h"
#include "quorlix_sapel.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using DbfFixture::pad;
using DbfFixture::padLeft;

namespace {

// Builds a balance file with an account text column and two amount columns of 15 characters with 2
// decimals. The first argument is passed to the fixture as is.
QByteArray balanta(const QList<QByteArray> &records)
{
    return DbfFixture::dbf(0x03, {{"CONT", 'C', 20, 0}, {"SOLD_D", 'N', 15, 2}, {"SOLD_C", 'N', 15, 2}}, records);
}

// Lays out one record of the balance file as a blank leading byte followed by each value filled
// out to its column width: 1 + 20 + 15 + 15 = 51 bytes. Amounts are aligned to the right edge of
// their column.
QByteArray balantaRecord(const QByteArray &cont, const QByteArray &debit, const QByteArray &credit)
{
    return ' ' + pad(cont, 20) + padLeft(debit, 15) + padLeft(credit, 15);
}

// These are the columns of the journal export file EXPMARFA.DBF, which several tests share. The
// widths add up to 109 bytes per record, not counting the leading byte.
const QList<DbfFixture::Field> ExportFields = {{"DATA", 'D', 8, 0},  {"NRDOC", 'C', 15, 0}, {"EXPLIC", 'C', 50, 0},
                                               {"CONT", 'C', 20, 0}, {"DC", 'C', 1, 0},     {"SUMA", 'N', 15, 2}};

// Every line gets the same explanation, "Marfa". `side` is written as a single byte, 'D' or 'C',
// into the DC column, and the amount is right-aligned in SUMA.
QByteArray exportRecord(const QByteArray &date, const QByteArray &doc, const QByteArray &account, char side,
                        const QByteArray &amount)
{
    return ' ' + pad(date, 8) + pad(doc, 15) + pad("Marfa", 50) + pad(account, 20) + side + padLeft(amount, 15);
}

// Turns Unicode text into the bytes of the named code page, so the files hold the bytes an older
// program would have written.
QByteArray cp(const char *codec, const QString &text) { return QTextCodec::codecForName(codec)->fromUnicode(text); }

// An import dialog answered with `folder`.
void answerFolder(QuorlixUiRecorder *ui, const QString &folder)
{
    // The lambda captures `folder` by value, so it still holds the path when the dialog opens
    // later, during the import. It fills the first line edit found in the dialog and accepts it.
    ui->answerDialog([folder](QDialog *d) {
        d->findChild<QLineEdit *>()->setText(folder);
        return int(QDialog::Accepted);
    });
}

} // namespace

// The test runs each private slot as one QtTest case, and each `_data` slot supplies rows for the
// case of the same name. The shared company database and temporary folder live as long as the test
// object.
class TestLegacyImports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all cases. Every query below goes to the company it creates.
    void initTestCase();
    void cleanupTestCase();
    // Runs before each case, so no case sees settings left over by an earlier one.
    void init();
    void amountsThatAreNoNumbers_data();
    void amountsThatAreNoNumbers();
    void unreadNumberColumns_data();
    void unreadNumberColumns();
    void journalRefusalsInPlainWords_data();
    void journalRefusalsInPlainWords();
    void tarvelRefusalsInPlainWords();
    void partnersWithoutCodePage();
    void registerFiles();

private:
    // Returns the first column of the query's first row as text, which makes counts and amounts
    // easy to compare as strings.
    QString value(const QString &sql) const { return QuorlixTest::scalar(QuorlixDb::company(), sql).toString(); }
    bool exec(const QString &sql) const
    {
        QSqlQuery q(QuorlixDb::company());
        return q.exec(sql);
    }
    // Joins the checksums of the given tables into one string. If two calls return equal strings,
    // nothing was written to any of those tables in between.
    QString checksum(const QStringList &tables) const;

    // Created in initTestCase and removed in cleanupTestCase.
    ListingsFixture::Company m_company;
    // Holds the files that registerFiles writes and reads back.
    QTemporaryDir m_dir;
};

// The locale is set to "ro" before setup, so the messages the cases compare are the Romanian
// texts.
void TestLegacyImports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("legacy"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
}

void TestLegacyImports::cleanupTestCase() { ListingsFixture::tearDown(m_company); }

void TestLegacyImports::init() { QuorlixTest::clearSettings(); }

// CHECKSUM TABLE returns one row of table name and checksum, which is why column 1 is read. A
// table that yields no row shows as "?".
QString TestLegacyImports::checksum(const QStringList &tables) const
{
    QStringList sums;
    QSqlQuery q(QuorlixDb::company());
    for (const QString &t : tables) {
        q.exec(QStringLiteral("CHECKSUM TABLE ") + t);
        sums << (q.next() ? q.value(1).toString() : QStringLiteral("?"));
    }
    return sums.join(QLatin1Char(','));
}

// Three kinds times four malformed amounts gives 12 rows, named for example "journal three
// decimals" or "payroll starred".
void TestLegacyImports::amountsThatAreNoNumbers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("amount");
    for (const char *kind : {"balances", "journal", "payroll"}) {
        QTest::addRow("%s starred", kind) << QString::fromLatin1(kind) << QByteArray("************");
        QTest::addRow("%s spaced", kind) << QString::fromLatin1(kind) << QByteArray("1 234.56");
        QTest::addRow("%s comma", kind) << QString::fromLatin1(kind) << QByteArray("1,234.56");
        QTest::addRow("%s three decimals", kind) << QString::fromLatin1(kind) << QByteArray("12.345");
    }
}

// Each kind writes a file that carries the bad amount in one record and runs its real import. In
// the balance and journal files that record is the second one, and in the payroll file it is the
// only salary record. That is why the message may cite record 2 or record 1.
void TestLegacyImports::amountsThatAreNoNumbers()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, amount);
    QTemporaryDir folder;
    const QStringList tables = {QStringLiteral("quorlix_sold_initial"), QStringLiteral("quorlix_centr_row"),
                                QStringLiteral("quorlix_centr_cont"), QStringLiteral("salar_personal"),
                                QStringLiteral("salar_salarii")};
    // Taken before any import runs, so the final comparison shows that the refusal left all five
    // tables unchanged.
    const QString before = checksum(tables);
    // Created before the import so that it collects the message boxes the import shows.
    QuorlixMessageRecorder boxes;
    QString file, field;
    if (kind == QLatin1String("balances")) {
        file = QStringLiteral("balanta.dbf");
        field = QStringLiteral("SOLD_D");
        // The first and third records balance each other at 1200.00. Only account 5311 carries the
        // malformed debit.
        QVERIFY(DbfFixture::save(folder.filePath(file),
                                 balanta({balantaRecord("5121.01", "1200.00", "0.00"), balantaRecord("5311", amount, "0.00"),
                                          balantaRecord("1012", "0.00", "1200.00")})));
        QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
        QuorlixUiRecorder ui;
        answerFolder(&ui, folder.path());
        // The fourth command action starts the import. The dialog answered above gives it the
        // folder.
        editor.commandActions().at(3)->trigger();
    } else if (kind == QLatin1String("journal")) {
        file = QStringLiteral("EXPMARFA.DBF");
        field = QStringLiteral("SUMA");
        QVERIFY(DbfFixture::save(folder.filePath(file),
                                 DbfFixture::dbf(0x03, ExportFields,
                                                 {exportRecord("20260305", "F1", "4111", 'D', "10.00"),
                                                  exportRecord("20260305", "F1", "707.01", 'C', amount)})));
        // The import must return false, because the second line's SUMA holds the bad amount.
        QVERIFY(!QuorlixJournalImport::import(nullptr, QuorlixJournalImport::FromTarvom, folder.path(), true, true,
                                              QStringLiteral("2026-03-15")));
    } else {
        file = QStringLiteral("SALARII.DBF");
        field = QStringLiteral("SALAR_BRUT");
        // A person is written with the same code as the salary record, so the salary file has
        // someone to refer to. The amount goes into the gross salary column of record 1.
        QVERIFY(PayrollFixture::writePersonal(folder.filePath(QStringLiteral("PERSONAL.DBF")),
                                              {{"Pop", "Ion", "1800101000011", "M", ""}}));
        QVERIFY(PayrollFixture::writeSalarii(folder.filePath(file),
                                             {{"1800101000011", "Sofer", QString::fromLatin1(amount), "0.00", "8"}}));
        QSalarEditor editor(QStringLiteral("Salarii"));
        QuorlixUiRecorder ui;
        answerFolder(&ui, folder.path());
        // The import is called by name. invokeMethod returns false if no such invokable method
        // exists, so the verify proves the import actually ran.
        QVERIFY(QMetaObject::invokeMethod(&editor, "importSalar"));
    }
    // For example, the journal row "three decimals" must produce an Eroare box containing:
    // inregistrarea 2, campul SUMA: "12.345". If it doesn't, the failure shows the last box's
    // text.
    QVERIFY2(boxes.has(QStringLiteral("Eroare"),
                       QStringLiteral("inregistrarea 2, campul %1: \"%2\"").arg(field, QString::fromLatin1(amount)))
                 || boxes.has(QStringLiteral("Eroare"),
                              QStringLiteral("inregistrarea 1, campul %1: \"%2\"").arg(field, QString::fromLatin1(amount))),
             qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The message must also name the file it refuses.
    QVERIFY(boxes.last().text.contains(file));
    QCOMPARE(checksum(tables), before);
}

// Text in a number column the processing never reads (a level "**" beside
// the account) does not stop the import.
void TestLegacyImports::unreadNumberColumns_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("chart of accounts") << QStringLiteral("chart");
    QTest::newRow("balances") << QStringLiteral("balances");
    QTest::newRow("journal") << QStringLiteral("journal");
}

// Each kind puts "**" in a NIVEL number column that the import does not use. The import must still
// store the other values and show no box.
void TestLegacyImports::unreadNumberColumns()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QuorlixMessageRecorder boxes;
    QString imported;
    if (kind == QLatin1String("chart")) {
        // Each record is 1 + 20 + 100 + 2 = 123 bytes. The first NIVEL is " 1" and the second is
        // "**".
        QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("PLANCONT.DBF")),
                                 DbfFixture::dbf(0x03, {{"CONT", 'C', 20, 0}, {"DENUMIRE", 'C', 100, 0}, {"NIVEL", 'N', 2, 0}},
                                                 {' ' + pad("4119", 20) + pad("Clienti diversi", 100) + " 1",
                                                  ' ' + pad("4119.77", 20) + pad("Client adus", 100) + "**"})));
        QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
        QuorlixUiRecorder ui;
        answerFolder(&ui, folder.path());
        // The sixth command action imports the chart of accounts.
        editor.commandActions().at(5)->trigger();
        imported = value("SELECT name_account FROM quorlix_plan_cont WHERE value_account='4119.77'");
        QCOMPARE(imported, QStringLiteral("Client adus"));
    } else if (kind == QLatin1String("balances")) {
        // NIVEL sits between the account and the amounts. Both records have "**" there, and their
        // balances match at 75.25.
        QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("balanta.dbf")),
                                 DbfFixture::dbf(0x03,
                                                 {{"CONT", 'C', 20, 0}, {"NIVEL", 'N', 2, 0}, {"SOLD_D", 'N', 15, 2},
                                                  {"SOLD_C", 'N', 15, 2}},
                                                 {' ' + pad("5311", 20) + "**" + padLeft("75.25", 15) + padLeft("0.00", 15),
                                                  ' ' + pad("1012", 20) + "**" + padLeft("0.00", 15) + padLeft("75.25", 15)})));
        QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
        QuorlixUiRecorder ui;
        answerFolder(&ui, folder.path());
        editor.commandActions().at(3)->trigger();
        // Reads back the debit balance stored for account 5311, joining through the chart of
        // accounts to find its id.
        imported = value("SELECT s.sold_debit FROM quorlix_sold_initial s JOIN quorlix_plan_cont p "
                         "ON p.id_account=s.id_account WHERE p.value_account='5311' AND s.current_year=2026");
        QCOMPARE(imported, QStringLiteral("75.25"));
    } else {
        // NIVEL is appended as the last column, so "**" is appended after each record's bytes.
        QList<DbfFixture::Field> fields = ExportFields;
        fields << DbfFixture::Field{"NIVEL", 'N', 2, 0};
        QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("EXPMARFA.DBF")),
                                 DbfFixture::dbf(0x03, fields,
                                                 {exportRecord("20260305", "N7", "4111", 'D', "19.99") + "**",
                                                  exportRecord("20260305", "N7", "707.01", 'C', "19.99") + "**"})));
        QVERIFY(QuorlixJournalImport::import(nullptr, QuorlixJournalImport::FromTarvom, folder.path(), true, true,
                                             QStringLiteral("2026-03-15")));
        // Both lines must have been stored with amount 19.99, which gives a count of 2.
        imported = value("SELECT COUNT(*) FROM quorlix_centr_cont WHERE suma=19.99");
        QCOMPARE(imported, QStringLiteral("2"));
    }
    // Not even a warning box is allowed.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
}

// The faulty record is always the second one. The message includes the document's date, as
// dd.mm.yyyy, only when that record's date could be read. A blank date shows as "" followed by
// "lipseste", and an all-zero date shows as "0000-00-00".
void TestLegacyImports::journalRefusalsInPlainWords_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<QString>("said");
    QTest::newRow("blank date") << QByteArray("        ") << QByteArray("4111")
                                << QStringLiteral("EXPMARFA.DBF, inregistrarea 2 (documentul F1): data \"\" lipseste");
    QTest::newRow("zero date") << QByteArray("00000000") << QByteArray("4111")
                               << QStringLiteral("EXPMARFA.DBF, inregistrarea 2 (documentul F1): data \"0000-00-00\"");
    QTest::newRow("unknown account")
        << QByteArray("20260305") << QByteArray("05311")
        << QStringLiteral("EXPMARFA.DBF, inregistrarea 2 (documentul F1 din 05.03.2026): contul \"05311\" nu exista");
}

// The first record is valid and the second one is broken. The import must refuse the whole file
// with exactly one box.
void TestLegacyImports::journalRefusalsInPlainWords()
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, account);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("EXPMARFA.DBF")),
                             DbfFixture::dbf(0x03, ExportFields,
                                             {exportRecord("20260305", "F1", "707.01", 'C', "10.00"),
                                              exportRecord(date, "F1", account, 'D', "10.00")})));
    const QString before = checksum({QStringLiteral("quorlix_centr_row"), QStringLiteral("quorlix_centr_cont")});
    QuorlixMessageRecorder boxes;
    QVERIFY(!QuorlixJournalImport::import(nullptr, QuorlixJournalImport::FromTarvom, folder.path(), true, true,
                                          QStringLiteral("2026-03-15")));
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(said), qPrintable(boxes.last().text));
    // The box must not contain database constraint wording, only the plain explanation.
    QVERIFY(!boxes.last().text.contains(QStringLiteral("CONSTRAINT")));
    // The valid first record must not have been kept either.
    QCOMPARE(checksum({QStringLiteral("quorlix_centr_row"), QStringLiteral("quorlix_centr_cont")}), before);
}

// Tarvel's archive: a line of the month on an unknown account, and an entry
// without a date (it would belong to no month and be left out silently).
void TestLegacyImports::tarvelRefusalsInPlainWords()
{
    // NRINREG links each line in arhartic.dbf to its entry in arhinreg.dbf, which holds the date
    // and document number.
    const QList<DbfFixture::Field> inreg = {{"NRINREG", 'N', 8, 0}, {"DATA", 'D', 8, 0}, {"NRDOC", 'C', 15, 0},
                                            {"EXPLIC", 'C', 50, 0}};
    const QList<DbfFixture::Field> artic = {{"NRINREG", 'N', 8, 0}, {"CONTD", 'C', 20, 0}, {"CONTC", 'C', 20, 0},
                                            {"SUMA", 'N', 15, 2}};
    // An entry record is 1 + 8 + 8 + 15 + 50 = 82 bytes, and every entry has the explanation
    // "Nota".
    auto entry = [](const QByteArray &n, const QByteArray &date, const QByteArray &doc) {
        return ' ' + padLeft(n, 8) + pad(date, 8) + pad(doc, 15) + pad("Nota", 50);
    };
    // Every line posts 5.00, with the debit account first and the credit account second.
    auto line = [](const QByteArray &n, const QByteArray &debit, const QByteArray &credit) {
        return ' ' + padLeft(n, 8) + pad(debit, 20) + pad(credit, 20) + padLeft("5.00", 15);
    };
    QTemporaryDir folder;
    const QString before = checksum({QStringLiteral("quorlix_centr_row"), QStringLiteral("quorlix_centr_cont")});
    QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("arhinreg.dbf")),
                             DbfFixture::dbf(0x03, inreg, {entry("1", "20260302", "N1"), entry("2", "20260303", "N2")})));
    QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("arhartic.dbf")),
                             DbfFixture::dbf(0x03, artic, {line("1", "4111", "707.01"), line("2", "4111", "05311")})));
    {
        // Each run gets its own recorder in its own block, so each check sees only that run's
        // boxes.
        QuorlixMessageRecorder boxes;
        QVERIFY(!QuorlixJournalImport::import(nullptr, QuorlixJournalImport::FromArchive, folder.path(), true, true,
                                              QStringLiteral("2026-03-15")));
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("arhartic.dbf, inregistrarea 2 (documentul N2 din "
                                                                    "03.03.2026): contul \"05311\" nu exista")),
                 qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    // For the second run, both lines are valid and entry 2 gets an all-zero date. The refusal must
    // now cite arhinreg.dbf.
    QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("arhartic.dbf")),
                             DbfFixture::dbf(0x03, artic, {line("1", "4111", "707.01"), line("2", "4111", "707.01")})));
    QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("arhinreg.dbf")),
                             DbfFixture::dbf(0x03, inreg, {entry("1", "20260302", "N1"), entry("2", "00000000", "N2")})));
    {
        QuorlixMessageRecorder boxes;
        QVERIFY(!QuorlixJournalImport::import(nullptr, QuorlixJournalImport::FromArchive, folder.path(), true, true,
                                              QStringLiteral("2026-03-15")));
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("arhinreg.dbf, inregistrarea 2 (documentul N2): "
                                                                    "data \"0000-00-00\"")),
                 qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    // Neither refused run left any rows behind.
    QCOMPARE(checksum({QStringLiteral("quorlix_centr_row"), QStringLiteral("quorlix_centr_cont")}), before);
}

void TestLegacyImports::partnersWithoutCodePage()
{
    // The partner already exists with a comma-below Ș. The file spells the same name with a
    // cedilla Ş.
    QVERIFY(exec("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Ștefănescu Trans SRL', '')"));
    QTemporaryDir folder;
    // Fills the other columns with blanks: 13 + 4 × 10 = 53 bytes after the 40-byte name.
    const QByteArray rest = pad("", 13 + 4 * 10);
    QByteArray bytes = DbfFixture::dbf(0x03,
                                       {{"DENUMIRE", 'C', 40, 0}, {"CODFISCAL", 'C', 13, 0}, {"LOCALIT", 'C', 10, 0},
                                        {"JUDET", 'C', 10, 0}, {"CONT", 'C', 10, 0}, {"BANCA", 'C', 10, 0}},
                                       {' ' + pad(cp("IBM852", QStringLiteral("Ştefănescu Trans SRL")), 40) + rest,
                                        ' ' + pad(cp("IBM852", QStringLiteral("Ţărănescu Ana")), 40) + rest});
    bytes[29] = 0; // no code page named
    QVERIFY(DbfFixture::save(folder.filePath(QStringLiteral("FIRME.DBF")), bytes));
    QDiverseEditor editor(QString(), false, 4, QStringLiteral("Parteneri"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    answerFolder(&ui, folder.path());
    // With no code page in the header, the import has to ask. The answer CP852 matches the bytes
    // written above.
    DbfTestUtil::answerCodePage(&ui, QStringLiteral("CP852"));
    editor.importDiverse();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The partner kept is found again (no garbled duplicate), the new one has comma-below letters.
    QCOMPARE(value("SELECT COUNT(*) FROM gest_parteneri WHERE name_partener LIKE '%Trans SRL'"), QStringLiteral("1"));
    // The new partner must be stored with comma-below Ț. REGEXP anchors the whole name, so any
    // extra bytes would fail the match.
    QCOMPARE(value("SELECT COUNT(*) FROM gest_parteneri WHERE name_partener REGEXP '^Țărănescu Ana$'"),
             QStringLiteral("1"));
}

void TestLegacyImports::registerFiles()
{
    // A 40-letter name of diacritics: 40 bytes of CP1250, letters it lacks as base letters.
    const QString name = QStringLiteral("ȘTEFĂNESCU ȚĂRANU IOANĂ MĂDĂLINA ÎȘ ÂȚ Ő€");
    QCOMPARE(name.size(), 41);
    // Emptying the table leaves only the row inserted below to be written.
    QVERIFY(exec("DELETE FROM export_sapel"));
    QSqlQuery q(QuorlixDb::company());
    // The name is bound as a parameter, so its diacritics reach the table unchanged.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO export_sapel (cod_bara, cota_tva, pret_vanzare, denumire) "
                                              "VALUES ('5940000000011', '1', 3.50, ?)"),
                            {name}));
    const QString plu = m_dir.filePath(QStringLiteral("plu.txt"));
    QuorlixSapel::Failure failure;
    QCOMPARE(QuorlixSapel::writePlu(QuorlixDb::company(), plu, &failure), QuorlixSapel::PluResult::Written);
    const QByteArray written = DbfFixture::load(plu);
    // The expected line replaces comma-below Ș and Ț with cedilla Ş and Ţ, and stops after the
    // 40th character, so the 41st, €, is cut.
    const QByteArray expected =
        "5940000000011^1^1^3.50^3^" + cp("windows-1250", QStringLiteral("ŞTEFĂNESCU ŢĂRANU IOANĂ MĂDĂLINA ÎŞ ÂŢ Ő")) + "\r\n";
    QCOMPARE(written, expected);
    // The fixed prefix "5940000000011^1^1^3.50^3^" is 25 bytes and the line ends with 2 bytes of
    // CR LF. What remains in between, the name, must be exactly 40 bytes.
    QCOMPARE(written.mid(25, written.size() - 27).size(), 40);

    // The register's sales file in its code page: the name read back as meant.
    // CP1250 holds the cedilla letters; the import stores the comma-below ones.
    const QByteArray line =
        "1,2,0,5940000000011,350,0,1000," + pad(cp("windows-1250", QStringLiteral("Pâine ţărănească")), 40) + ",0,1,\r\n";
    const QString sales = m_dir.filePath(QStringLiteral("vanzari.txt"));
    QVERIFY(DbfFixture::save(sales, line));
    // Staging reads the file and puts its rows into import_sapel.
    const QuorlixSapel::FileOutcome out = QuorlixSapel::stageFile(QuorlixDb::company(), sales);
    QCOMPARE(out.kind, QuorlixSapel::FileOutcome::Staged);
    // TRIM drops the padding. The name must come back with comma-below ț letters.
    QCOMPARE(value("SELECT TRIM(denumire) FROM import_sapel"), QStringLiteral("Pâine țărănească"));
    // Clears the staged row so the table starts empty for later runs.
    QVERIFY(exec("DELETE FROM import_sapel"));
}

QTEST_MAIN(TestLegacyImports)
#include "tst_legacy_imports.moc"
