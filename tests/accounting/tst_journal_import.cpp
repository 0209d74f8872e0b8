// The import of other programs' journal files through the real DBF loader and
// the shipped formula sections, on a company made by the shipped scripts.
#include "journal_fixture.h"
#include "qdbfeditor.h"
#include "qdbfsqlmodel.h"
#include "qquorlixdialog.h"
#include "qquorlixtableview.h"
#include "quorlix_journal_import.h"
#include "qprelucrari.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace JournalFixture;
using namespace QuorlixJournalImport;

namespace {

// One field descriptor: the name (only its first 10 bytes are written), the type letter, the width
// in bytes and the decimals.
struct Field {
    QByteArray name;
    char type;
    int length;
    int decimals;
};

// A dBase III file made byte by byte.
QByteArray dbf(const QList<Field> &fields, const QList<QStringList> &records)
{
    // One byte per record for the deletion flag, plus each field's width; for exportFields that is
    // 1 + 8 + 15 + 50 + 20 + 1 + 15 = 110.
    int recordLength = 1;
    for (const Field &f : fields)
        recordLength += f.length;
    // A 32-byte main header, 32 bytes per field and one terminator byte: 32 + 6 × 32 + 1 = 225 for
    // exportFields.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray out(32, '\0');
    out[0] = 0x03;
    out[1] = char(126);
    out[2] = 1;
    out[3] = 1;
    // Writers in little-endian byte order, the order in which the header stores its counts.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = char((v >> (8 * i)) & 0xff);
    };
    auto put16 = [&](int at, quint16 v) {
        out[at] = char(v & 0xff);
        out[at + 1] = char(v >> 8);
    };
    // The record count goes at byte 4, the header length at byte 8 and the record length at byte
    // 10.
    put32(4, quint32(records.size()));
    put16(8, quint16(headerLength));
    put16(10, quint16(recordLength));
    for (const Field &f : fields) {
        QByteArray d(32, '\0');
        // Byte 10 stays zero and ends the name.
        for (int i = 0; i < f.name.size() && i < 10; ++i)
            d[i] = f.name[i];
        // The type goes at byte 11, the width at byte 16 and the decimals at byte 17.
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        out += d;
    }
    // 0x0D closes the list of field descriptors.
    out += char(0x0D);
    for (const QStringList &r : records) {
        // A space marks the record as not deleted.
        out += ' ';
        for (int i = 0; i < fields.size(); ++i) {
            const Field &f = fields.at(i);
            // A missing column becomes an empty string and is written as blanks.
            QByteArray v = r.value(i).toLatin1();
            // Numbers are right-aligned and text left-aligned. The true argument cuts longer
            // values to the width, so every record is exactly recordLength bytes.
            if (f.type == 'N')
                v = v.rightJustified(f.length, ' ', true);
            else
                v = v.leftJustified(f.length, ' ', true);
            out += v;
        }
    }
    // 0x1A follows the last record.
    out += char(0x1A);
    return out;
}

// The single-file layout that the export options read: the date as eight digits, the document
// number, the explanation, the account, a one-letter side and the amount.
const QList<Field> exportFields = {{"DATA", 'D', 8, 0},  {"NRDOC", 'C', 15, 0}, {"EXPLIC", 'C', 50, 0},
                                   {"CONT", 'C', 20, 0}, {"DC", 'C', 1, 0},     {"SUMA", 'N', 15, 2}};

} // namespace

// Slots run in declaration order on one company and one folder, so the rows posted and the files
// written by one slot remain for the next unless that slot deletes them.
class TestJournalImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void fileNames_data();
    void fileNames();
    void tarvomTwiceLeavesOneSet();
    void unbalancedDocumentPostsNothing();
    void unreadableFileStopsBeforeProcessing();
    void tarvelArchiveMonth();
    void emptyMonthTwiceLeavesOneSet();
    void tarvelTwice_data();
    void tarvelTwice();
    void monthWithoutEntriesSaysSo();
    void viewerTablesNotPosted_data();
    void viewerTablesNotPosted();
    void mendedInTheEditorOthersStayRefused();

private:
    void write(const QString &name, const QByteArray &bytes);
    // The import dialog as a user fills it: the option, "Import dbf files"
    // ticked or not, then the import button.
    void runDialog(Option option, bool importDbf);
    int importedDocuments(int centraliser);

    // Made by setUp and removed by tearDown; it holds the user whose working date the imports use.
    Company m_company;
    QTemporaryDir m_dir;
    // The working date passed to every import, unless a slot switches month.
    const QString m_date = QStringLiteral("2026-03-10");
};

void TestJournalImport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(setUp(&m_company, QStringLiteral("jim"), m_date, &error), qPrintable(error));
    // A document of the working month: the import posts into the current tables.
    QVERIFY(!document(8, m_date, m_company.user).isEmpty());
}

void TestJournalImport::cleanupTestCase() { tearDown(m_company); }

// Settings are cleared before each slot, so the dialog choices and stored names of one slot do not
// carry into the next.
void TestJournalImport::init() { QuorlixTest::clearSettings(); }

void TestJournalImport::write(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void TestJournalImport::runDialog(Option option, bool importDbf)
{
    // Indexed by the Option value, so this list must follow FromArchive, FromCurrent, FromTarvom
    // and FromTarvis in their numbered order.
    static const char *const options[] = {"From archive", "From current month", "From Tarvom", "From Tarvis"};
    // Makes the dialog open on the test folder.
    QSettings().setValue(QStringLiteral("jurnaleimport/loadpath"), m_dir.path());
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        for (QRadioButton *b : d->findChildren<QRadioButton *>())
            if (b->text() == QLatin1String(options[option]))
                b->click();
        // The box is clicked only when its state differs, so it ends up as importDbf asks.
        for (QCheckBox *c : d->findChildren<QCheckBox *>())
            if (c->text() == QLatin1String("Import dbf files") && c->isChecked() != importDbf)
                c->click();
        const QList<QPushButton *> buttons = d->findChildren<QPushButton *>();
        // Only a dialog with a single button is submitted; any other dialog's result is returned
        // unaccepted.
        if (buttons.size() == 1)
            buttons.first()->click();
        return d->result();
    });
    // Opens the import dialog with no parent, on the working date; exactly one dialog must be
    // requested.
    run(nullptr, m_date);
    QCOMPARE(ui.requests().size(), 1);
}

int TestJournalImport::importedDocuments(int centraliser)
{
    // Counts the documents posted by imports (generated class 40) into the given centraliser.
    return scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=40 AND id_centr_doc=?", {centraliser})
        .toInt();
}

void TestJournalImport::fileNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "EXPMARFA.DBF" << "EXPMARFA.DBF";
    // The stored name is found whatever its case.
    QTest::newRow("other case") << "expmarfa.dbf" << "EXPMARFA.DBF";
    // A stored name with a path part, or an absolute one, is refused and gives an empty path.
    QTest::newRow("path") << "../EXPMARFA.DBF" << "";
    QTest::newRow("absolute") << "/etc/passwd" << "";
    QTest::newRow("missing") << "nimic.dbf" << "";
}

void TestJournalImport::fileNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, found);
    write("EXPMARFA.DBF", dbf(exportFields, {}));
    const QString path = findFile(m_dir.path(), stored);
    // Only the bare name of the found path is compared, so the test holds wherever the folder is.
    QCOMPARE(path.isEmpty() ? QString() : QFileInfo(path).fileName(), found);
    // The month of m_date appears as 03 and the boolean as 1=1 or 1=0; FromTarvom gives only 1=0.
    QCOMPARE(condition(FromArchive, m_date, true), QStringLiteral("03 AND 1=1"));
    QCOMPARE(condition(FromCurrent, m_date, false), QStringLiteral("03 AND 1=0"));
    QCOMPARE(condition(FromTarvom, m_date, false), QStringLiteral("1=0"));
}

void TestJournalImport::tarvomTwiceLeavesOneSet()
{
    // Two documents: F1 with three lines, the last of which has a lower-case "c" side, and F2 with
    // two lines.
    write("EXPMARFA.DBF", dbf(exportFields, {{"20260305", "F1", "Vanzare", "4111", "D", "119.00"},
                                             {"20260305", "F1", "Vanzare", "707.01", "C", "100.00"},
                                             {"20260305", "F1", "Vanzare", "4427.01", "c", "19.00"},
                                             {"20260306", "F2", "Incasare", "5311", "D", "50.00"},
                                             {"20260306", "F2", "Incasare", "4111", "C", "50.00"}}));
    QuorlixMessageRecorder boxes;
    QVERIFY2(import(nullptr, FromTarvom, m_dir.path(), true, true, m_date),
             qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // Each imported document is counted in centraliser 40.
    QCOMPARE(importedDocuments(40), 2);
    // Run again with both flags true, the set is replaced and there are still two documents.
    QVERIFY(import(nullptr, FromTarvom, m_dir.path(), true, true, m_date));
    QCOMPARE(importedDocuments(40), 2);
    // Five posted lines, one for each of the five records.
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                    "AND r.generated_class=40").toInt(), 5);
    // Debits count as plus and credits as minus: 119 − 100 − 19 + 50 − 50 = 0.00, which holds only
    // if the lower-case "c" is read as a credit.
    QCOMPARE(scalar("SELECT SUM(IF(c.debit_credit=0,c.suma,-c.suma)) FROM quorlix_centr_cont c, quorlix_centr_row r "
                    "WHERE c.id_centr_row=r.id_centr_row AND r.generated_class=40").toString(), QStringLiteral("0.00"));
    // Without "Delete prev. gener." a second set is added.
    QVERIFY(import(nullptr, FromTarvom, m_dir.path(), false, false, m_date));
    QCOMPARE(importedDocuments(40), 4);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    // Lines are removed before their rows, through the join on id_centr_row.
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                 "AND r.generated_class=40"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40"));
}

void TestJournalImport::unbalancedDocumentPostsNothing()
{
    const int before = scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt();
    // S1 balances; S2 has a debit of 10.00 against a credit of 9.99.
    write("EXPSALAR.DBF", dbf(exportFields, {{"20260331", "S1", "Salarii", "4111", "D", "10.00"},
                                             {"20260331", "S1", "Salarii", "707.01", "C", "10.00"},
                                             {"20260331", "S2", "Retineri", "4111", "D", "10.00"},
                                             {"20260331", "S2", "Retineri", "707.01", "C", "9.99"}}));
    {
        QuorlixMessageRecorder boxes;
        // FromTarvis reads EXPSALAR.DBF; here the run fails.
        QVERIFY(!import(nullptr, FromTarvis, m_dir.path(), true, true, m_date));
        // Refused before the processing, in words naming the file and the document.
        QVERIFY2(boxes.last().text.contains("nu are debitele egale cu creditele")
                     && boxes.last().text.contains("EXPSALAR.DBF") && boxes.last().text.contains("S2"),
                 qPrintable(boxes.last().text));
    }
    // The refused run posted no row.
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt(), before);
    // An account missing from the chart fails the run the same way.
    write("EXPSALAR.DBF", dbf(exportFields, {{"20260331", "S1", "Salarii", "4111", "D", "10.00"},
                                             {"20260331", "S1", "Salarii", "999.99", "C", "10.00"}}));
    {
        QuorlixMessageRecorder boxes;
        QVERIFY(!import(nullptr, FromTarvis, m_dir.path(), true, true, m_date));
        QVERIFY2(boxes.last().text.contains("999.99") && boxes.last().text.contains("EXPSALAR.DBF"),
                 qPrintable(boxes.last().text));
    }
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt(), before);
}

void TestJournalImport::unreadableFileStopsBeforeProcessing()
{
    // A good earlier load stays in the tables; the bad file must not reuse it.
    write("EXPMARFA.DBF", dbf(exportFields, {{"20260307", "F9", "Vanzare", "4111", "D", "1.00"},
                                             {"20260307", "F9", "Vanzare", "707.01", "C", "1.00"}}));
    {
        QuorlixMessageRecorder boxes;
        // A good load first, whose posted documents are then deleted, so its rows remain only in
        // the loaded tables.
        QVERIFY(import(nullptr, FromTarvom, m_dir.path(), true, true, m_date));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    QCOMPARE(importedDocuments(40), 1);
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                 "AND r.generated_class=40"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40"));
    // Bytes with no dBase structure.
    write("EXPMARFA.DBF", QByteArray("this is no dbf file"));
    QuorlixMessageRecorder boxes;
    QVERIFY(!import(nullptr, FromTarvom, m_dir.path(), true, true, m_date));
    QVERIFY(!boxes.isEmpty());
    // Zero documents: the failed load did not fall back to the earlier tables.
    QCOMPARE(importedDocuments(40), 0);
    // A missing file is refused as well, with an error box naming it.
    QFile::remove(m_dir.filePath("EXPMARFA.DBF"));
    boxes.clear();
    QVERIFY(!import(nullptr, FromTarvom, m_dir.path(), true, true, m_date));
    QVERIFY(boxes.has("Eroare", "EXPMARFA.DBF"));
    QCOMPARE(importedDocuments(40), 0);
}

void TestJournalImport::tarvelArchiveMonth()
{
    // Entries and their lines come in two files, linked by NRINREG.
    const QList<Field> inreg = {{"NRINREG", 'N', 8, 0}, {"DATA", 'D', 8, 0}, {"NRDOC", 'C', 15, 0}, {"EXPLIC", 'C', 50, 0}};
    const QList<Field> artic = {{"NRINREG", 'N', 8, 0}, {"CONTD", 'C', 20, 0}, {"CONTC", 'C', 20, 0}, {"SUMA", 'N', 15, 2}};
    // Lower-case file names; entry 2 lies in April, while entry 1 lies in the working month.
    write("arhinreg.dbf", dbf(inreg, {{"1", "20260302", "N1", "Marfa"}, {"2", "20260415", "N2", "Aprilie"}}));
    write("arhartic.dbf", dbf(artic, {{"1", "371.01", "401.01", "100.00"}, {"1", "4426.01", "401.01", "19.00"},
                                      {"2", "371.01", "401.01", "5.00"}}));
    QuorlixMessageRecorder boxes;
    QVERIFY(import(nullptr, FromArchive, m_dir.path(), true, true, m_date));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    // Only entry 1 is posted, into centraliser 8.
    QCOMPARE(importedDocuments(8), 1); // March only
    const QString doc = scalar("SELECT id_centr_row FROM quorlix_centr_row WHERE generated_class=40 AND id_centr_doc=8")
                            .toString();
    // Each line of the file gives one debit and one credit posting, listed as account:side:amount
    // and sorted: 100.00 and 19.00 are debited to 371.01 and 4426.01, and both are credited to
    // 401.01.
    QCOMPARE(lines(doc), (QStringList{"371.01:0:100.00", "401.01:1:19.00", "401.01:1:100.00", "4426.01:0:19.00"}));
    // The posted date is the entry's DATA field.
    QCOMPARE(scalar("SELECT date_operation FROM quorlix_centr_row WHERE id_centr_row=?", {doc.toLongLong()})
                 .toDate(), QDate(2026, 3, 2));
}

// The first import of a month without documents, a hand document, the same
// file again: one set, in the journals "Jurnale" shows, counted once by the
// trial balance.
void TestJournalImport::emptyMonthTwiceLeavesOneSet()
{
    const QString may = QStringLiteral("2026-05-12");
    // Moves the user's working date to May, a month with no documents yet.
    QVERIFY(exec("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?", {may, m_company.user}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE MONTH(date_operation)=5").toInt(), 0);
    write("EXPSALAR.DBF", dbf(exportFields, {{"20260504", "P1", "Plata", "5311", "D", "50.00"},
                                             {"20260504", "P1", "Plata", "4111", "C", "50.00"}}));
    QuorlixMessageRecorder boxes;
    // FromTarvis posts into centraliser 41.
    QVERIFY(import(nullptr, FromTarvis, m_dir.path(), true, true, may));
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=40 AND id_centr_doc=41").toInt(), 1);
    // A document entered by hand in the same month, in centraliser 8, with no generated class.
    const QString hand = document(8, may, m_company.user, QStringLiteral("manual"));
    QVERIFY(!operation(hand, "4111", 0, "10.00", may).isEmpty());
    QVERIFY(!operation(hand, "707.01", 1, "10.00", may).isEmpty());
    QVERIFY(import(nullptr, FromTarvis, m_dir.path(), true, true, may));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    // Counts the set in both the current and the archive tables, so a copy left in either would
    // show.
    auto sets = [] {
        return scalar("SELECT (SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=40 AND id_centr_doc=41)"
                      "+(SELECT COUNT(*) FROM arhiva_centr_row WHERE generated_class=40 AND id_centr_doc=41)")
            .toInt();
    };
    QCOMPARE(sets(), 1);

    // A set an earlier run left in the archive tables is replaced too.
    QVERIFY(exec("INSERT INTO arhiva_centr_row SELECT * FROM quorlix_centr_row WHERE generated_class=40 "
                 "AND id_centr_doc=41"));
    QVERIFY(exec("INSERT INTO arhiva_centr_cont SELECT c.* FROM quorlix_centr_cont c JOIN quorlix_centr_row r "
                 "ON r.id_centr_row=c.id_centr_row WHERE r.generated_class=40 AND r.id_centr_doc=41"));
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row "
                 "WHERE r.generated_class=40 AND r.id_centr_doc=41"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40 AND id_centr_doc=41"));
    QVERIFY(import(nullptr, FromTarvis, m_dir.path(), true, true, may));
    QCOMPARE(sets(), 1);
    // The archived copy was removed, not left beside the new set.
    QCOMPARE(scalar("SELECT COUNT(*) FROM arhiva_centr_row").toInt(), 0);

    // The trial balance's turnover of the month.
    QPrelucrari engine;
    // Section 51.01 is run for the trial balance; it returns false here while raising no box.
    QVERIFY(!engine.runProcessing(1, QStringLiteral("51.01"), QString()));
    // 5311 shows 50.00 of debit once; the hand document touches only 4111 and 707.01.
    QCOMPARE(scalar("SELECT CONCAT(SUM(b.rl_debit), ' ', SUM(b.rl_credit)) FROM balanta_rulaje b JOIN quorlix_plan_cont p "
                    "ON p.id_account=b.id_account WHERE p.value_account='5311'")
                 .toString(),
             QStringLiteral("50.00 0.00"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));

    // Removes May's documents and puts the working date back.
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row "
                 "WHERE MONTH(r.date_operation)=5"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE MONTH(date_operation)=5"));
    QVERIFY(exec("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?", {m_date, m_company.user}));
}

void TestJournalImport::tarvelTwice_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("deleteFirst");
    QTest::addColumn<int>("sets");
    // The expected number of sets: 1 when the second run replaces the first, 2 when it adds to it.
    QTest::newRow("archive twice, replace") << int(FromArchive) << int(FromArchive) << true << 1;
    QTest::newRow("archive twice, add") << int(FromArchive) << int(FromArchive) << false << 2;
    QTest::newRow("current twice, replace") << int(FromCurrent) << int(FromCurrent) << true << 1;
    QTest::newRow("current twice, add") << int(FromCurrent) << int(FromCurrent) << false << 2;
    // The archive of Tarvel holds what its current month held: the same books.
    QTest::newRow("current, then archive, replace") << int(FromCurrent) << int(FromArchive) << true << 1;
}

// Two runs of a Tarvel month: with "Delete prev. gener." the second replaces
// the first, without it the user asked for a second set. Documents entered
// by hand and other months stay.
void TestJournalImport::tarvelTwice()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, deleteFirst);
    QFETCH(int, sets);
    const QList<Field> inreg = {{"NRINREG", 'N', 8, 0}, {"DATA", 'D', 8, 0}, {"NRDOC", 'C', 15, 0}, {"EXPLIC", 'C', 50, 0}};
    const QList<Field> artic = {{"NRINREG", 'N', 8, 0}, {"CONTD", 'C', 20, 0}, {"CONTC", 'C', 20, 0}, {"SUMA", 'N', 15, 2}};
    const QList<QStringList> entries = {{"1", "20260302", "N1", "Marfa"}, {"2", "20260304", "F7", "Vanzare"}};
    const QList<QStringList> entryLines = {{"1", "371.01", "401.01", "50.00"}, {"2", "4111", "707.01", "121.00"}};
    // The same entries are written under the archive and current-month file names, so either
    // option reads the same books.
    for (const char *name : {"arhinreg.dbf", "cinreg.dbf"})
        write(name, dbf(inreg, entries));
    for (const char *name : {"arhartic.dbf", "carticol.dbf"})
        write(name, dbf(artic, entryLines));
    // An import of February stays whatever March does.
    const QString february = document(8, QStringLiteral("2026-02-27"), m_company.user);
    QVERIFY(exec("UPDATE quorlix_centr_row SET generated_class=40 WHERE id_centr_row=?", {february.toLongLong()}));
    QVERIFY(!operation(february, "4111", 0, "7.00", QStringLiteral("2026-02-27")).isEmpty());
    QVERIFY(!operation(february, "707.01", 1, "7.00", QStringLiteral("2026-02-27")).isEmpty());
    // Documents entered by hand have no generated class.
    const int handMade = scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class IS NULL").toInt();

    QuorlixMessageRecorder boxes;
    // The first run always replaces; the second replaces only when deleteFirst is set.
    QVERIFY(import(nullptr, Option(first), m_dir.path(), true, true, m_date));
    QVERIFY(import(nullptr, Option(second), m_dir.path(), true, deleteFirst, m_date));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));

    // The net March amount of an account over imported documents, debits plus and credits minus;
    // 371.01, debited 50 per set, gives "50.00" for one set and "100.00" for two.
    auto march = [](const char *account) {
        return scalar("SELECT IFNULL(SUM(IF(c.debit_credit=0, c.suma, -c.suma)), 0) FROM quorlix_centr_cont c "
                      "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row JOIN quorlix_plan_cont p "
                      "ON p.id_account=c.id_account WHERE r.generated_class=40 AND MONTH(r.date_operation)=3 "
                      "AND p.value_account=?", {QString::fromLatin1(account)})
            .toString();
    };
    // Two documents per set.
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=40 AND id_centr_doc=8 "
                    "AND MONTH(date_operation)=3").toInt(), 2 * sets);
    QCOMPARE(march("371.01"), QStringLiteral("%1.00").arg(50 * sets));
    QCOMPARE(march("4111"), QStringLiteral("%1.00").arg(121 * sets));
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class IS NULL").toInt(), handMade);
    // February's lines are as they were made.
    QCOMPARE(lines(february), (QStringList{"4111:0:7.00", "707.01:1:7.00"}));

    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                 "AND r.generated_class=40"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40"));
}

// Files without an entry of the working month (a wrong folder, say): the run
// succeeds, replaces nothing and says that it posted nothing.
void TestJournalImport::monthWithoutEntriesSaysSo()
{
    const QList<Field> inreg = {{"NRINREG", 'N', 8, 0}, {"DATA", 'D', 8, 0}, {"NRDOC", 'C', 15, 0}, {"EXPLIC", 'C', 50, 0}};
    const QList<Field> artic = {{"NRINREG", 'N', 8, 0}, {"CONTD", 'C', 20, 0}, {"CONTC", 'C', 20, 0}, {"SUMA", 'N', 15, 2}};
    // A single March entry.
    write("cinreg.dbf", dbf(inreg, {{"1", "20260302", "N1", "Martie"}}));
    write("carticol.dbf", dbf(artic, {{"1", "371.01", "401.01", "5.00"}}));
    QuorlixMessageRecorder boxes;
    // The first run posts it without any box.
    QVERIFY(import(nullptr, FromCurrent, m_dir.path(), true, true, m_date));
    QVERIFY(boxes.isEmpty());
    const int before = scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt();

    // The files now hold only an April entry.
    write("cinreg.dbf", dbf(inreg, {{"2", "20260415", "N2", "Aprilie"}}));
    write("carticol.dbf", dbf(artic, {{"2", "371.01", "401.01", "5.00"}}));
    QVERIFY(import(nullptr, FromCurrent, m_dir.path(), true, true, m_date));
    // Nothing removed and nothing added: the March document posted before is still there.
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt(), before);
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=40 AND explication='Martie'").toInt(), 1);
    // One box, titled Prelucrari, saying there is nothing to post.
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.has(QStringLiteral("Prelucrari"), QStringLiteral("nimic de inregistrat")), qPrintable(boxes.last().text));
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                 "AND r.generated_class=40"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40"));
}

void TestJournalImport::viewerTablesNotPosted_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("viewed");        // the file the DBF editor opens
    QTest::addColumn<QByteArray>("starred");    // with its overflowed amounts
    QTest::addColumn<QByteArray>("mended");     // and as the other program writes it again
    QTest::addColumn<QString>("other");         // the option's other file, loaded by an import
    QTest::addColumn<QByteArray>("otherBytes");
    QTest::addColumn<QString>("loaderNames");   // the loader's refusal of the starred file
    // Fifteen stars fill the SUMA width, as a field too narrow for its amount is written.
    const QByteArray stars(15, '*');
    const QList<Field> inreg = {{"NRINREG", 'N', 8, 0}, {"DATA", 'D', 8, 0}, {"NRDOC", 'C', 15, 0}, {"EXPLIC", 'C', 50, 0}};
    const QList<Field> artic = {{"NRINREG", 'N', 8, 0}, {"CONTD", 'C', 20, 0}, {"CONTC", 'C', 20, 0}, {"SUMA", 'N', 15, 2}};
    // The export file as written again, with both sides at 10.00.
    const QByteArray mended = dbf(exportFields, {{"20260308", "F5", "Vanzare", "4111", "D", "10.00"},
                                                 {"20260308", "F5", "Vanzare", "707.01", "C", "10.00"}});
    // Shown as 0.00 / 0.00 by the editor: once posted as a document of 0.00.
    QTest::newRow("both sides starred")
        << int(FromTarvom) << "EXPMARFA.DBF"
        << dbf(exportFields, {{"20260308", "F5", "Vanzare", "4111", "D", stars},
                              {"20260308", "F5", "Vanzare", "707.01", "C", stars}})
        << mended << QString() << QByteArray() << "inregistrarea 1, campul SUMA";
    // Once refused as unbalanced, which it is not.
    QTest::newRow("one side starred")
        << int(FromTarvom) << "EXPMARFA.DBF"
        << dbf(exportFields, {{"20260308", "F5", "Vanzare", "4111", "D", "10.00"},
                              {"20260308", "F5", "Vanzare", "707.01", "C", stars}})
        << mended << QString() << QByteArray() << "inregistrarea 2, campul SUMA";
    // Only the lines file is viewed; its entries file is loaded beforehand as the other file.
    QTest::newRow("Tarvel lines starred")
        << int(FromArchive) << "arhartic.dbf" << dbf(artic, {{"1", "371.01", "401.01", stars}})
        << dbf(artic, {{"1", "371.01", "401.01", "10.00"}}) << "arhinreg.dbf"
        << dbf(inreg, {{"1", "20260308", "N5", "Marfa"}}) << "inregistrarea 1, campul SUMA";
}

// Tables the DBF editor loaded show an amount that is no number as 0: the
// import, told not to read the files again, posts nothing from them and says
// why; read again, the file is refused by the loader, and once mended it is
// imported, also later from the tables that import left.
void TestJournalImport::viewerTablesNotPosted()
{
    QFETCH(int, option);
    QFETCH(QString, viewed);
    QFETCH(QByteArray, starred);
    QFETCH(QByteArray, mended);
    QFETCH(QString, other);
    QFETCH(QByteArray, otherBytes);
    QFETCH(QString, loaderNames);
    // The table the loader fills for a file is "d_" plus the lower-case base name, so EXPMARFA.DBF
    // gives d_expmarfa.
    const QString table = QStringLiteral("d_") + QFileInfo(viewed).baseName().toLower();
    if (!other.isEmpty()) {
        write(other, otherBytes);
        // Loads the other file into its table, so both tables of the option are present.
        QVERIFY(QDbfEditor::loadTables(m_dir.filePath(other), nullptr));
    }
    write(viewed, starred);
    {
        QuorlixMessageRecorder boxes;
        // Opening the starred file in the editor loads its table without a box.
        QDbfEditor viewer(false, m_dir.filePath(viewed), QStringLiteral("Editor"));
        QVERIFY(viewer.isLoaded());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    // The stars were loaded as 0.
    QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SUMA=0").arg(table)).toInt() > 0);
    // The counts of posted rows and lines, as one string.
    const QString posted = QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM quorlix_centr_row), '/', "
                                          "(SELECT COUNT(*) FROM quorlix_centr_cont))");
    const QString before = scalar(posted).toString();
    QuorlixMessageRecorder boxes;
    // An import that does not read the files again.
    runDialog(Option(option), false);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    // The box names the table, the file and the DBF editor, advises ticking "Import dbf files" and
    // says that nothing was imported.
    for (const QString &part : {table, viewed, QStringLiteral("editorul DBF"), QStringLiteral("\"Import dbf files\" bifat"),
                                QStringLiteral("Nu s-a importat nimic")})
        QVERIFY2(boxes.last().text.contains(part), qPrintable(boxes.last().text));
    QCOMPARE(scalar(posted).toString(), before);

    // As the box advises: the file read again is refused by the loader, naming the amount.
    boxes.clear();
    // Read again, the file is refused by the loader, which names the path, the record and the
    // field.
    runDialog(Option(option), true);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(m_dir.filePath(viewed) + QStringLiteral(", ") + loaderNames),
             qPrintable(boxes.last().text));
    QCOMPARE(scalar(posted).toString(), before);

    // Mended, it is imported; and again from the tables that import left.
    write(viewed, mended);
    boxes.clear();
    // An import that reads the mended file, then another from the tables it left; together the two
    // runs leave one document, not two.
    runDialog(Option(option), true);
    runDialog(Option(option), false);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row WHERE generated_class=40").toInt(), 1);
    // Debit and credit of 10.00 each.
    QCOMPARE(scalar("SELECT GROUP_CONCAT(c.suma ORDER BY c.debit_credit) FROM quorlix_centr_cont c, quorlix_centr_row r "
                    "WHERE c.id_centr_row=r.id_centr_row AND r.generated_class=40")
                 .toString(),
             QStringLiteral("10.00,10.00"));
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                 "AND r.generated_class=40"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40"));
}

// The loader's refusal names one record with stars; the user mends that one
// in the DBF editor and saves: the stars of the other records stay stars, so
// the next import names the next one instead of posting 0.00 / 0.00.
void TestJournalImport::mendedInTheEditorOthersStayRefused()
{
    const QByteArray stars(15, '*');
    const QString path = m_dir.filePath(QStringLiteral("EXPMARFA.DBF"));
    // Stars in records 0, 2 and 3, counted from 0; record 1 holds 10.00.
    write("EXPMARFA.DBF", dbf(exportFields, {{"20260308", "F5", "Vanzare", "4111", "D", stars},
                                             {"20260308", "F5", "Vanzare", "707.01", "C", "10.00"},
                                             {"20260309", "F6", "Vanzare", "4111", "D", stars},
                                             {"20260309", "F6", "Vanzare", "707.01", "C", stars}}));
    const QString posted = QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM quorlix_centr_row), '/', "
                                          "(SELECT COUNT(*) FROM quorlix_centr_cont))");
    const QString before = scalar(posted).toString();
    // The amounts of the records (from 0) typed into the editor, then saved.
    auto mend = [&](const QList<int> &records, const QString &typed) {
        QuorlixMessageRecorder boxes;
        QDbfEditor editor(false, path, QStringLiteral("Editor"));
        QVERIFY(editor.isLoaded());
        QuorlixUiRecorder ui;
        for (const int record : records) {
            // Answers the edit form: types the amount into its line edit, runs the form's input
            // check and returns the form's result.
            ui.answerDialog([&](QDialog *form) {
                auto *line = form->findChild<QLineEdit *>();
                line->clear();
                QTest::keyClicks(line, typed);
                static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
                return form->result();
            });
            // Makes the cell at column 6 of the record current, so that editRecord opens on that
            // record.
            const QModelIndex cell = editor.dbfModel()->index(record, 6);
            editor.tableView()->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
            // editRecord and saveDbfFile are called by name through the meta-object system.
            QMetaObject::invokeMethod(&editor, "editRecord");
        }
        QMetaObject::invokeMethod(&editor, "saveDbfFile");
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        // After the save, no change is left unsaved.
        QVERIFY(!editor.isModified());
    };
    // Runs the import with the files read again and expects one box naming the path, the record
    // counted from 1, SUMA and the stars, with nothing posted.
    auto refusedNaming = [&](const QString &record) {
        QuorlixMessageRecorder boxes;
        runDialog(FromTarvom, true);
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(path + QStringLiteral(", inregistrarea ") + record
                                            + QStringLiteral(", campul SUMA: \"") + QString::fromLatin1(stars)),
                 qPrintable(boxes.last().text));
        QCOMPARE(scalar(posted).toString(), before);
    };

    // Record 0 is reported as record 1.
    refusedNaming(QStringLiteral("1"));
    mend({0}, QStringLiteral("10"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // After the save, two runs of fifteen stars remain: those of records 2 and 3.
    QCOMPARE(saved.readAll().count(stars), 2);
    saved.close();
    // Record 2 is now the first starred record, reported as 3.
    refusedNaming(QStringLiteral("3"));

    mend({2, 3}, QStringLiteral("20"));
    QuorlixMessageRecorder boxes;
    runDialog(FromTarvom, true);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // F5 at 10.00 on both sides and F6 at 20.00 on both sides, ordered by document and then by
    // side.
    QCOMPARE(scalar("SELECT GROUP_CONCAT(c.suma ORDER BY r.id_centr_row, c.debit_credit) FROM quorlix_centr_cont c, "
                    "quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row AND r.generated_class=40")
                 .toString(),
             QStringLiteral("10.00,10.00,20.00,20.00"));
    QVERIFY(exec("DELETE c FROM quorlix_centr_cont c, quorlix_centr_row r WHERE c.id_centr_row=r.id_centr_row "
                 "AND r.generated_class=40"));
    QVERIFY(exec("DELETE FROM quorlix_centr_row WHERE generated_class=40"));
}

QTEST_MAIN(TestJournalImport)
#include "tst_journal_import.moc"
