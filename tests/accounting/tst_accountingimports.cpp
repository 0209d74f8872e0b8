// The imports of another program's chart of accounts and trial balance: DBF
// files made byte by byte, the real loader, the real processing engine and
// the shipped formula file.
#include "../dbf/dbf_fixture.h"
#include "accounting_fixture.h"
#include "qplanconteditor.h"
#include "qprelucrari.h"
#include "qquorlixtableview.h"
#include "qsoldinitialeditor.h"
#include "qquorlixsqlmodel.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using DbfFixture::pad;

namespace {

// Builds one chart record: the leading space is the dBase flag of a live record, then the symbol
// and the name. The widths given to pad must stay equal to the 20 and 100 that planFile declares
// for CONT and DENUMIRE, or every later field is read shifted.
QByteArray planRecord(const QByteArray &cont, const QByteArray &name)
{
    return ' ' + pad(cont, 20) + pad(name, 100);
}

QByteArray balantaRecord(const QByteArray &cont, const QByteArray &debit, const QByteArray &credit)
{
    // Amounts are right-aligned in their 15 bytes, so "1234.56" is written as eight spaces and
    // seven characters. rightJustified without its truncate argument does not cut, so a value
    // longer than 15 bytes would lengthen the record and shift every later record.
    return ' ' + pad(cont, 20) + debit.rightJustified(15) + credit.rightJustified(15);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate matters because slots rewrite the same file names: a shorter file must not keep the
    // tail of an earlier, longer one. The result is true only when the open succeeded and every
    // byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray planFile(const QList<QByteArray> &records)
{
    // With its two character fields, a record is 1 + 20 + 100 = 121 bytes, which is the length
    // planRecord must produce.
    return DbfFixture::dbf(0x03, {{"CONT", 'C', 20, 0}, {"DENUMIRE", 'C', 100, 0}}, records);
}

QByteArray balantaFile(const QList<QByteArray> &records)
{
    // Both amounts are numeric, 15 wide with 2 decimals, so a record is 1 + 20 + 15 + 15 = 51
    // bytes. This is the record size the truncation in partlyReadFileChangesNothing_data removes
    // twice.
    return DbfFixture::dbf(0x03, {{"CONT", 'C', 20, 0}, {"SOLD_D", 'N', 15, 2}, {"SOLD_C", 'N', 15, 2}}, records);
}

} // namespace

// QtTest runs these slots in declaration order against one company and one folder. Several slots
// leave state behind: the merged chart rows, the staging table of the last balance file and
// QSettings keys. Reordering or skipping slots can therefore change what later slots see.
class TestAccountingImports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void chartIsMerged();
    void cancelledDialogKeepsFolderAndRunsNothing();
    void balancesReplaceTheWorkingYear();
    void refusedBalancesImportNothing_data();
    void refusedBalancesImportNothing();
    void unreadableFileRunsNoProcessing();
    void partlyReadFileChangesNothing_data();
    void partlyReadFileChangesNothing();
    void fileNameMustBeBare();
    void unknownYearRefusesInsertAndImport();

private:
    // Answers the folder dialog with `folder` (accepted) and triggers `action`.
    void runImport(QAction *action, const QString &folder);
    // Snapshot of the whole chart as one string, used to show that a repeated import changes
    // nothing.
    QString chart() const;
    // Snapshot of every initial balance with its account symbol and year, compared before and
    // after runs that must leave the balances alone.
    QString balances() const;

    // Created once in initTestCase and dropped in cleanupTestCase; every slot reads and writes
    // this one company's tables, so each slot inserts the rows it depends on.
    AccountingFixture::Company m_company;
    // Holds the DBF files the slots write; a file stays for later slots unless a slot removes it.
    QTemporaryDir m_dir;
};

void TestAccountingImports::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The year of this working date is the one the balance import replaces; balances of other
    // years must survive, as balancesReplaceTheWorkingYear checks.
    QVERIFY(m_company.create(QStringLiteral("imp"), QStringLiteral("2026-03-15")));
}

void TestAccountingImports::cleanupTestCase() { m_company.drop(); }

void TestAccountingImports::runImport(QAction *action, const QString &folder)
{
    // Intercepts the folder dialog so that the test answers it instead of a user.
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        // The dialog takes the folder from its loadpath line edit, and accepting it makes the
        // import read from that folder.
        d->findChild<QLineEdit *>(QStringLiteral("loadpath"))->setText(folder);
        d->accept();
        // Returning the dialog's own result hands Accepted back to the code that opened it.
        return d->result();
    });
    action->trigger();
    // Exactly one dialog, with this title, shows that the action opened the import dialog and that
    // no second dialog followed.
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("Import din alte aplicatii"));
}

QString TestAccountingImports::chart() const
{
    // Rows are joined by ';' and columns by '|' in id order, so any added, removed, renamed or
    // retyped account changes the string.
    return m_company
        .scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', id_account, value_account, name_account, type_account, "
                               "valid_account) ORDER BY id_account SEPARATOR ';') FROM quorlix_plan_cont"))
        .toString();
}

QString TestAccountingImports::balances() const
{
    // Ordered by year and then by symbol as text, so the earlier year comes first and "1012" sorts
    // before "401.01", which sorts before "5121.01", as the expected string in
    // balancesReplaceTheWorkingYear shows.
    return m_company
        .scalar(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', p.value_account, s.sold_debit, s.sold_credit, "
                               "s.current_year) ORDER BY s.current_year, p.value_account SEPARATOR ';') "
                               "FROM quorlix_sold_initial s JOIN quorlix_plan_cont p ON p.id_account=s.id_account"))
        .toString();
}

void TestAccountingImports::chartIsMerged()
{
    // The id before the import; comparing it afterwards shows that 4111 was updated in place
    // rather than deleted and inserted again.
    const qlonglong customers = m_company.accountId(QStringLiteral("4111"));
    const qlonglong rows = m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix_plan_cont")).toLongLong();
    // Lower-case on disk: the file is found whatever its case.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("plancont.dbf")),
                      planFile({planRecord("4111", "Clienti (din Tarvel)"), planRecord("4111.01", ""),
                                planRecord("4119", "Clienti diversi"), planRecord("4119.01", "Client diverse A"),
                                planRecord("7588", "Alte venituri din exploatare")})));

    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QuorlixMessageRecorder boxes;
    // Relies on action 5 of the chart editor being the import; the title check in runImport
    // catches a change in that order.
    runImport(editor.commandActions().at(5), m_dir.path());
    // On failure, the message lists every box title and the text of the last box.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',') + (boxes.isEmpty() ? QString() : boxes.last().text)));

    QCOMPARE(m_company.accountId(QStringLiteral("4111")), customers);
    // Reads one account as name|type_account|valid_account.
    auto row = [&](const QString &symbol) {
        return m_company
            .scalar(QStringLiteral("SELECT CONCAT_WS('|', name_account, type_account, valid_account) FROM quorlix_plan_cont "
                                   "WHERE value_account=?"),
                    {symbol})
            .toString();
    };
    // For a symbol that already exists, the name from the file replaces the stored name.
    QCOMPARE(row(QStringLiteral("4111")), QStringLiteral("Clienti (din Tarvel)|0|0")); // still usable
    // 4111.01 has an empty name in the file, so its stored name stays.
    QCOMPARE(row(QStringLiteral("4111.01")), QStringLiteral("Clienti interni|1|0"));  // no name: kept
    // 4119 arrives together with its analytic 4119.01 and is stored with type 0 and valid 1. By
    // contrast, 4111, which also has an analytic, keeps valid 0.
    QCOMPARE(row(QStringLiteral("4119")), QStringLiteral("Clienti diversi|0|1"));
    QCOMPARE(row(QStringLiteral("4119.01")), QStringLiteral("Client diverse A|1|0"));
    QCOMPARE(row(QStringLiteral("7588")), QStringLiteral("Alte venituri din exploatare|0|0"));
    // Two of the five symbols already existed, so the chart grows by three rows.
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT count(*) FROM quorlix_plan_cont")).toLongLong(), rows + 3);
    // The editor's view shows the new rows without being reopened, and its cursor is back on the
    // first row.
    QCOMPARE(editor.view()->model()->rowCount(), int(rows + 3));
    QCOMPARE(editor.view()->currentIndex().row(), 0);

    const QString after = chart();
    // Importing the same file a second time must leave the chart string identical: the merge can
    // be repeated safely.
    runImport(editor.commandActions().at(5), m_dir.path());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(chart(), after);
    // The accepted folder is stored under plancontimport/loadpath.
    QCOMPARE(QSettings().value(QStringLiteral("plancontimport/loadpath")).toString(), m_dir.path());
}

void TestAccountingImports::cancelledDialogKeepsFolderAndRunsNothing()
{
    // Uses an upper-case name here, after the lower-case one in chartIsMerged; 7589 must not
    // appear in the chart if nothing runs.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("PLANCONT.DBF")), planFile({planRecord("7589", "Nu se importa")})));
    QPlanContEditor editor(false, QString(), QStringLiteral("Planul de conturi"));
    QuorlixUiRecorder ui;
    // The answer sets a folder and a size but returns Rejected without accepting the dialog.
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("loadpath"))->setText(QStringLiteral("/nowhere/chosen"));
        d->resize(410, 350);
        return int(QDialog::Rejected);
    });
    editor.commandActions().at(5)->trigger();
    // accountId gives 0 for a symbol absent from the chart, which shows that the rejected dialog
    // imported nothing.
    QCOMPARE(m_company.accountId(QStringLiteral("7589")), qlonglong(0));
    QSettings settings;
    // The typed folder and the dialog size are stored even when the dialog is rejected.
    QCOMPARE(settings.value(QStringLiteral("plancontimport/loadpath")).toString(), QStringLiteral("/nowhere/chosen"));
    QCOMPARE(settings.value(QStringLiteral("plancontimport/sized")).toSize(), QSize(410, 350));
    // Removed so that later slots find no chart file in the shared folder.
    QFile::remove(m_dir.filePath(QStringLiteral("PLANCONT.DBF")));
}

void TestAccountingImports::balancesReplaceTheWorkingYear()
{
    // Starts from no balances, then adds one balance of 5311 in the working year and one in the
    // year before.
    QVERIFY(m_company.exec(QStringLiteral("DELETE FROM quorlix_sold_initial")));
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, "
                                          "current_year) SELECT id_account, 10, 0, 2026 FROM quorlix_plan_cont "
                                          "WHERE value_account='5311'")));
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, "
                                          "current_year) SELECT id_account, 20, 0, 2025 FROM quorlix_plan_cont "
                                          "WHERE value_account='5311'")));
    // Four records; 4111 has zero on both sides.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("BALANTA.DBF")),
                      balantaFile({balantaRecord("5121.01", "1234.56", "0.00"), balantaRecord("1012", "0.00", "1000.00"),
                                   balantaRecord("401.01", "0.00", "234.56"), balantaRecord("4111", "0.00", "0.00")})));

    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    QuorlixMessageRecorder boxes;
    runImport(editor.commandActions().at(3), m_dir.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The earlier year's 5311 row stays, while the working year's 5311 of 10 is gone. 4111, with
    // zero on both sides, gets no row. That leaves three rows in the working year.
    QCOMPARE(balances(), QStringLiteral("5311|20.00|0.00|2025;1012|0.00|1000.00|2026;401.01|0.00|234.56|2026;"
                                        "5121.01|1234.56|0.00|2026"));
    // The editor shows only the working year: three rows.
    QCOMPARE(editor.model()->rowCount(), 3);
    // The third row's column 1 holds the debit of 5121.01, shown with a thousands separator.
    QCOMPARE(editor.model()->index(2, 1).data().toString(), QStringLiteral("1,234.56"));
    const QAbstractItemModel *totals = editor.totalsModel();
    QCOMPARE(totals->index(0, 0).data().toString(), QStringLiteral("Total"));
    // The debit total is 1234.56 and the credit total is 1000.00 + 234.56 = 1234.56; the fourth
    // column reads 0.00, the two sums being equal.
    QCOMPARE(totals->index(0, 1).data().toString(), QStringLiteral("1,234.56"));
    QCOMPARE(totals->index(0, 2).data().toString(), QStringLiteral("1,234.56"));
    QCOMPARE(totals->index(0, 3).data().toString(), QStringLiteral("0.00"));
}

// A symbol the chart lacks, or 401 beside its analytic 401.01 (the suppliers
// counted twice): refused, naming the account, before anything changes; the
// shipped section refuses such a table on its own too.
void TestAccountingImports::refusedBalancesImportNothing_data()
{
    // The records of the balance file and a fragment that the error box must contain.
    QTest::addColumn<QList<QByteArray>>("records");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown symbol") << QList<QByteArray>{balantaRecord("5311", "50.00", "0.00"),
                                                        balantaRecord("9999.99", "0.00", "50.00")}
                                    << "lipsesc din planul de conturi: 9999.99.";
    QTest::newRow("accumulator beside its analytic")
        << QList<QByteArray>{balantaRecord("5311", "2000.00", "0.00"), balantaRecord("401", "0.00", "1000.00"),
                             balantaRecord("401.01", "0.00", "1000.00")}
        << "nefolosite): 401.";
}

void TestAccountingImports::refusedBalancesImportNothing()
{
    QFETCH(QList<QByteArray>, records);
    QFETCH(QString, named);
    // A balance of 401.01 in the working year, so a run that replaced the year's balances would
    // show in the snapshot.
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, "
                                          "current_year) SELECT id_account, 0, 3, 2026 FROM quorlix_plan_cont "
                                          "WHERE value_account='401.01'")));
    const QString before = balances();
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("BALANTA.DBF")), balantaFile(records)));
    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    QuorlixMessageRecorder boxes;
    runImport(editor.commandActions().at(3), m_dir.path());
    // Exactly one box, an error, naming the account and the file in lower case, although the file
    // on disk is upper case.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY2(boxes.last().text.contains(named), qPrintable(boxes.last().text));
    QVERIFY2(boxes.last().text.contains(QStringLiteral("balanta.dbf")), qPrintable(boxes.last().text));
    // The refusal came before anything changed.
    QCOMPARE(balances(), before);

    boxes.clear();
    // The engine then runs section 40.02 directly over the staging table the refused import left.
    // It returns true, yet it raises one box and changes no balance.
    QPrelucrari engine;
    QVERIFY(engine.runProcessing(1, QStringLiteral("40.02"), QString()));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(balances(), before);
}

void TestAccountingImports::unreadableFileRunsNoProcessing()
{
    // The staging table still holds the earlier file; a run on it would
    // replace the hand-made balance below.
    QVERIFY(m_company.exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, "
                                          "current_year) SELECT id_account, 7, 0, 2026 FROM quorlix_plan_cont "
                                          "WHERE value_account='5311'")));
    const QString before = balances();
    // Bytes with no dBase header at all.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("BALANTA.DBF")), QByteArray("not a table")));
    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    QuorlixMessageRecorder boxes;
    runImport(editor.commandActions().at(3), m_dir.path());
    QCOMPARE(boxes.count(), 1); // the loader's own report
    // The 7 on 5311 is still there, so no processing ran on the staged rows of the earlier file.
    QCOMPARE(balances(), before);
}

// A balance file that would not load whole runs no processing: the box names
// the file and what is missing, the balances and the staging table stay.
void TestAccountingImports::partlyReadFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Three records of 51 bytes each.
    const QList<QByteArray> three = {balantaRecord("5121.01", "100.00", "0.00"),
                                     balantaRecord("1012", "0.00", "2500.00"), balantaRecord("401.01", "2400.00", "0.00")};
    QByteArray cut = balantaFile(three);
    // Removes one byte (the end mark) and two records, 1 + 2 × 51 = 103 bytes, which leaves the
    // header and the first record.
    cut.truncate(cut.size() - 1 - 2 * three.first().size()); // after the first record, end mark gone
    QTest::newRow("cut after 1 of 3 records") << cut << "1 din 3 inregistrari";
    QByteArray low = balantaFile(three);
    // Byte 4 holds the header's 32-bit little-endian record count, set here to 1 while three
    // records follow.
    DbfFixture::putLe32(low, 4, 1);
    QTest::newRow("header counts 1 of 3 records") << low << "contine 3 inregistrari, antetul numara doar 1";
}

void TestAccountingImports::partlyReadFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // An earlier file in the staging table, and balances of the year.
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("BALANTA.DBF")),
                      balantaFile({balantaRecord("5121.01", "10.00", "0.00"), balantaRecord("1012", "0.00", "10.00")})));
    {
        // The scope destroys this editor and recorder before the bad run, which opens its own.
        QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
        QuorlixMessageRecorder boxes;
        runImport(editor.commandActions().at(3), m_dir.path());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    // Row count plus the sum of each row's CRC32: any changed, added or removed balance row alters
    // the result, whatever the row order.
    const QString checksum = QStringLiteral("SELECT CONCAT(count(*), '/', SUM(CRC32(CONCAT_WS('|', id_account, "
                                            "sold_debit, sold_credit, current_year)))) FROM quorlix_sold_initial");
    const QString before = m_company.scalar(checksum).toString();
    const QString staged = m_company.scalar(QStringLiteral("SELECT GROUP_CONCAT(CONT, SOLD_D, SOLD_C) FROM d_balanta"))
                               .toString();
    // Confirms that the staging table holds the good file before the bad one is tried.
    QVERIFY(staged.contains(QLatin1String("5121.01")));

    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("BALANTA.DBF")), bytes));
    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    QuorlixMessageRecorder boxes;
    runImport(editor.commandActions().at(3), m_dir.path());
    // One box, naming the file as written in upper case and stating the reason.
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QLatin1String("BALANTA.DBF")) && boxes.last().text.contains(reason),
             qPrintable(boxes.last().text));
    QCOMPARE(m_company.scalar(checksum).toString(), before);
    // The staging table still holds the earlier file, not a partial load of the bad one.
    QCOMPARE(m_company.scalar(QStringLiteral("SELECT GROUP_CONCAT(CONT, SOLD_D, SOLD_C) FROM d_balanta")).toString(),
             staged);
}

void TestAccountingImports::fileNameMustBeBare()
{
    const QString before = balances();
    // A configured balance file name that contains a path part.
    QSettings().setValue(QStringLiteral("soldinitialimport/dbfbalanta"), QStringLiteral("../balanta.dbf"));
    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    QuorlixMessageRecorder boxes;
    runImport(editor.commandActions().at(3), m_dir.path());
    // Removed right after the run, before the checks, so a failing QCOMPARE cannot leave the
    // setting behind for later slots.
    QSettings().remove(QStringLiteral("soldinitialimport/dbfbalanta"));
    // The name is refused with an error box, and no balance changes.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(balances(), before);
}

void TestAccountingImports::unknownYearRefusesInsertAndImport()
{
    // An empty working date leaves no working year.
    QVERIFY(m_company.setWorkingDate(QString()));
    QSoldInitialEditor editor(QStringLiteral("Solduri initiale"));
    // Without a year, the editor shows no rows.
    QCOMPARE(editor.model()->rowCount(), 0);
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // Action 1 is insert and action 3 is import; each refuses with its own error box before asking
    // anything, so no dialog is requested.
    editor.commandActions().at(1)->trigger(); // insert
    editor.commandActions().at(3)->trigger(); // import
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.titles(), (QStringList{"Eroare", "Eroare"}));
    // Restores the working date the company was created with.
    QVERIFY(m_company.setWorkingDate(QStringLiteral("2026-03-15")));
}

QTEST_MAIN(TestAccountingImports)
#include "tst_accountingimports.moc"
