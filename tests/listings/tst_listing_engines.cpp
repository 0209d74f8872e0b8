/*
 * Runs the three listing engines end to end: QQuorlixListari for accounting, QGestListari for
 * stock and QSalarListari for payroll. Templates are written into a temporary data folder that
 * QUORLIX_DATA_DIR points to, and definitions go into each module's listare_dialogs table under
 * codes with a per-process prefix. Each test then reads the report file produced and the captured
 * message boxes. initTestCase must run first, since it sets the data folder, the company, the
 * journal template and one posting whose explanation every journal row shares. addDefinition
 * records each inserted row so cleanupTestCase can delete it, and answerChooser scripts the
 * chooser the engines open when given a code prefix instead of an id. Success returns the
 * definition id, and failures return QuorlixListing::Failed or Cancelled.
 */
#include "listings_fixture.h"
#include "qgestprelucrari.h"
#include "qlistari.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QListWidget>
#include <QtTest>

// The three engines on the test server: definitions in the catalogue under
// codes of this test, templates in a data folder of its own.
class TestListingEngines : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Sets the environment, company, template and posting every other test relies on.
    void initTestCase();
    void cleanupTestCase();
    void accountingGivenId();
    void literalParameterStaysLiteral();
    void chooserRemembersRowAndLocale();
    void chooserCancelAndEmptyChoice();
    void failuresHaveTheirOwnResult();
    void failingQueryNamesTemplateLine();
    void stockAppendsInModeOne();
    void printoutCodeEndsTheTemplate();
    void payrollWritesUtf8();
    void userTableNamedAsFormulasNameIt_data();
    void userTableNamedAsFormulasNameIt();
    void templateValuesAreBounded_data();
    void templateValuesAreBounded();

private:
    // Inserts a definition for module (quorlix, gest or salar) and returns its id, or 0 if the
    // insert fails.
    int addDefinition(const QString &module, const QString &code, const QString &name, const QString &format,
                      const QString &output);
    // The chooser answered with `row` current (-1: none), or cancelled.
    void answerChooser(QuorlixUiRecorder *ui, int row, bool accept = true, QStringList *items = nullptr);

    ListingsFixture::Company m_company;
    QTemporaryDir m_data;
    QString m_code;
    // Module and id of each inserted definition, so cleanup deletes from the right table.
    QList<QPair<QString, int>> m_definitions;
};

static const QByteArray s_journalTemplate =
    "$$PROCEED\n#\n$$PAGE\n0\n#\n"
    "$$HEADERTABLES\nquorlix_detalii\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\nf=nume_firma$C\n"
    "$$DETAILTABLES\n\\a_centr_row\n$$DETAILCONDITION\nWHERE explication LIKE '\\S%'\nORDER BY id_centr_row\n"
    "$$DETAILFIELDS\ne=explication$C\n"
    "$$FOOTERTABLES\n\\a_centr_row\n$$FOOTERCONDITION\nWHERE explication LIKE '\\S%'\n$$FOOTERFIELDS\nn=count(*)$N#5\n"
    "$$HEADER\nBAND {f             }\n$$DETAIL\n[{e        }]\n$$GROUPFOOTER\n\n$$FOOTER\nrows {n  }\n$$EOF\n";

void TestListingEngines::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Set before the fixture and any engine run, so every template and report path resolves inside
    // this temporary folder.
    qputenv("QUORLIX_DATA_DIR", m_data.path().toUtf8());
    QuorlixTest::clearSettings();
    g_locale.clear();
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("leng"), QStringLiteral("2026-03-05"), &error),
             qPrintable(error));
    // Every definition code starts with this prefix, so a chooser given m_code plus a letter lists
    // only this test's definitions.
    m_code = QStringLiteral("T%1").arg(QCoreApplication::applicationPid() % 100000);
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("quorlix/tj.txt"), s_journalTemplate));
    // One balanced posting on 2 March, in the month of the session date 5 March set by setUp.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-03-02"), 2, {{"4111", 100}, {"707.01", -100}}));
    QSqlQuery q(QuorlixDb::company());
    // Gives every journal row the same explanation, so the template's LIKE 'vanz%' keeps exactly
    // the one row.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix_centr_row SET explication='vanzare marfa'")));
}

void TestListingEngines::cleanupTestCase()
{
    QSqlQuery q(QuorlixDb::company());
    // The table name comes from the recorded module, so each id is deleted where it was inserted.
    for (const auto &d : std::as_const(m_definitions))
        QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.%1_listare_dialogs WHERE id_dialog=?").arg(d.first),
                        {d.second});
    ListingsFixture::tearDown(m_company);
}

int TestListingEngines::addDefinition(const QString &module, const QString &code, const QString &name,
                                      const QString &format, const QString &output)
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.%1_listare_dialogs (code_dialog, name_dialog, "
                                           "name_dialog_ro, format_filename, output_filename) VALUES (?, ?, ?, ?, ?)")
                                .arg(module),
                         {m_code + code, name, name + QStringLiteral(" (ro)"), format, output}))
        return 0;
    const int id = q.lastInsertId().toInt();
    // Recorded only after a successful insert, so cleanup never deletes an id that was not
    // created.
    m_definitions.append({module, id});
    return id;
}

void TestListingEngines::answerChooser(QuorlixUiRecorder *ui, int row, bool accept, QStringList *items)
{
    // The lambda copies row, accept and the items pointer, because it runs later, when the engine
    // opens its chooser. Without a list widget only the accept or reject result is given.
    ui->answerDialog([=](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        if (items)
            for (int i = 0; list && i < list->count(); ++i)
                items->append(list->item(i)->text());
        if (list)
            list->setCurrentRow(row);
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

void TestListingEngines::accountingGivenId()
{
    const int id = addDefinition(QStringLiteral("quorlix"), QStringLiteral("A"), QStringLiteral("Jurnal test"),
                                 QStringLiteral("tj.txt"), QStringLiteral("sub/dir/../tj.html"));
    // The id must be above 1, the value the comment in failuresHaveTheirOwnResult says no
    // definition takes.
    QVERIFY(id > 1);
    QuorlixMessageRecorder boxes;
    QQuorlixListari engine;
    // Given an id, the engine runs that definition directly and returns its id on success.
    QCOMPARE(engine.runListing(QStringLiteral("vanz"), QStringLiteral("."), true, QString::number(id)), id);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    // The stored name is reduced to its file name in the reports folder.
    const QString path = QuorlixData::reportPath(QStringLiteral("tj.html"));
    QCOMPARE(QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(id)), path);
    // Trace: 'Firma Test SRL' is padded to the 16-wide {f}, 'vanzare marfa' is cut to 11, and the
    // one row's count is right-aligned in 5.
    QCOMPARE(ListingsFixture::readFile(path), QStringLiteral("BAND Firma Test SRL  \n[vanzare mar]\nrows     1\n"));

    // A month without journal rows reads the archive tables.
    QSqlQuery q(QuorlixDb::company());
    // April has no journal rows, since the only posting is in March, so the run has to read the
    // archive tables.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta='2026-04-10' WHERE username=?"),
                            {g_userName}));
    QQuorlixListari archive;
    QCOMPARE(archive.runListing(QStringLiteral("vanz"), QStringLiteral("."), true, QString::number(id)), id);
    // The date is restored before the file is compared, so a failing compare does not leave later
    // tests in April.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta='2026-03-05' WHERE username=?"),
                            {g_userName}));
    // The detail band prints nothing and the footer counts 0 rows.
    QCOMPARE(ListingsFixture::readFile(path), QStringLiteral("BAND Firma Test SRL  \nrows     0\n"));
}

void TestListingEngines::literalParameterStaysLiteral()
{
    const int id = addDefinition(QStringLiteral("quorlix"), QStringLiteral("B"), QStringLiteral("Jurnal lit"),
                                 QStringLiteral("tj.txt"), QStringLiteral("tjl.html"));
    // Each value replaces \S inside LIKE '\S%'. The quote, the backslash and the comment marker
    // must be matched as text, so no explanation matches, the footer counts 0 and no box appears.
    const QStringList params{QStringLiteral("x' OR 1=1 OR '"), QStringLiteral("\\"), QStringLiteral("%' -- ")};
    for (const QString &p : params) {
        QuorlixMessageRecorder boxes;
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(p, QStringLiteral("."), true, QString::number(id)), id);
        QVERIFY2(boxes.isEmpty(), qPrintable(p));
        QVERIFY(ListingsFixture::readFile(QuorlixData::reportPath(QStringLiteral("tjl.html"))).endsWith("rows     0\n"));
    }
}

void TestListingEngines::chooserRemembersRowAndLocale()
{
    const int first = addDefinition(QStringLiteral("quorlix"), QStringLiteral("C1"), QStringLiteral("Prima"),
                                    QStringLiteral("tj.txt"), QStringLiteral("c1.html"));
    const int second = addDefinition(QStringLiteral("quorlix"), QStringLiteral("C2"), QStringLiteral("A doua"),
                                     QStringLiteral("tj.txt"), QStringLiteral("c2.html"));
    QVERIFY(first && second);
    QuorlixMessageRecorder boxes;
    // The ro locale makes the chooser list name_dialog_ro, which addDefinition fills as the name
    // plus " (ro)".
    g_locale = QStringLiteral("ro");
    QStringList items;
    {
        QuorlixUiRecorder ui;
        // Row 1 is the second listed item, C2, so the engine must return the second id.
        answerChooser(&ui, 1, true, &items);
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("vanz"), m_code + QStringLiteral("C"), false, QString()), second);
    }
    g_locale.clear();
    // Both C1 and C2 match the prefix, listed in code order.
    QCOMPARE(items, (QStringList{QStringLiteral("Prima (ro)"), QStringLiteral("A doua (ro)")}));
    // The accounting chooser saved the chosen row 1 in print_dialog_position.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT print_dialog_position FROM quorlix.quorlix_users WHERE username=?"),
                                 {g_userName}).toInt(), 1);
    // The payroll chooser keeps its own row.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT salar_print_dialog_position FROM quorlix.quorlix_users WHERE username=?"),
                                 {g_userName}).toInt(), 0);
}

void TestListingEngines::chooserCancelAndEmptyChoice()
{
    const int id = addDefinition(QStringLiteral("quorlix"), QStringLiteral("D"), QStringLiteral("Cancel"),
                                 QStringLiteral("tj.txt"), QStringLiteral("cancel.html"));
    QVERIFY(id);
    const QString path = QuorlixData::reportPath(QStringLiteral("cancel.html"));
    QuorlixMessageRecorder boxes;
    // A file already in place shows that neither way out of the chooser writes the report.
    QVERIFY(ListingsFixture::writeFile(QFileInfo(path).absolutePath(), QStringLiteral("cancel.html"), "old"));
    for (const bool accept : {false, true}) {
        QuorlixUiRecorder ui;
        // First pass: rejected with row 0 current. Second pass: accepted with no row current. Both
        // count as cancelled.
        answerChooser(&ui, accept ? -1 : 0, accept);
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QString(), m_code + QStringLiteral("D"), false, QString()),
                 QuorlixListing::Cancelled);
    }
    QCOMPARE(ListingsFixture::readFile(path), QStringLiteral("old"));
}

void TestListingEngines::failuresHaveTheirOwnResult()
{
    // Listing id 1 is never a definition: no id can be taken for a failure.
    const int missing = addDefinition(QStringLiteral("quorlix"), QStringLiteral("E1"), QStringLiteral("Lipsa"),
                                      QStringLiteral("nu_exista.txt"), QStringLiteral("e1.html"));
    {
        QuorlixMessageRecorder boxes;
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("."), QStringLiteral("."), true, QString::number(missing)),
                 QuorlixListing::Failed);
        // A definition whose template file is missing fails, and the box names the file as stored.
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu gasesc fisierul format pentru listare: nu_exista.txt")));
    }
    // A folder in the place of the output file: it cannot be written.
    const int blocked = addDefinition(QStringLiteral("quorlix"), QStringLiteral("E2"), QStringLiteral("Blocat"),
                                      QStringLiteral("tj.txt"), QStringLiteral("blocked.html"));
    // A directory created at the output file's path makes the report impossible to open for
    // writing.
    QDir().mkpath(QuorlixData::reportPath(QStringLiteral("blocked.html")));
    {
        QuorlixMessageRecorder boxes;
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("."), QStringLiteral("."), true, QString::number(blocked)),
                 QuorlixListing::Failed);
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu pot scrie fisierul pentru listare ")
                                                       + QuorlixData::reportPath(QStringLiteral("blocked.html"))));
    }
    // No such definition.
    QuorlixMessageRecorder boxes;
    QGestListari engine;
    // Definition id 999999 does not exist, so the stock engine fails; no box is checked here.
    QCOMPARE(engine.runListing(QStringLiteral("."), QString(), 0, 2, 999999), QuorlixListing::Failed);
}

// A template whose detail query the server refuses: the box names the
// template and the line of the section, and the listing is not done: no
// file of a new listing, an appended one as it was.
void TestListingEngines::failingQueryNamesTemplateLine()
{
    QByteArray broken = s_journalTemplate;
    // Only the detail condition is followed by ORDER BY, so just that LIKE becomes invalid and the
    // footer query is left intact.
    broken.replace("WHERE explication LIKE '\\S%'\nORDER BY", "WHERE explication LIKEE '\\S%'\nORDER BY");
    // Proves the replacement matched, so the test does run a broken template.
    QVERIFY(broken != s_journalTemplate);
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("quorlix/tbad.txt"), broken));
    const int id = addDefinition(QStringLiteral("quorlix"), QStringLiteral("H"), QStringLiteral("Gresit"),
                                 QStringLiteral("tbad.txt"), QStringLiteral("tbad.html"));
    const QString path = QuorlixData::reportPath(QStringLiteral("tbad.html"));
    // Even this earlier file must be gone after the failed new listing.
    QVERIFY(ListingsFixture::writeFile(QFileInfo(path).absolutePath(), QStringLiteral("tbad.html"), "old"));
    {
        QuorlixMessageRecorder boxes;
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("vanz"), QStringLiteral("."), true, QString::number(id)),
                 QuorlixListing::Failed);
        QCOMPARE(boxes.count(), 1);
        for (const QString &part : {QStringLiteral("tbad.txt"), QStringLiteral("$$DETAILTABLES"),
                                    QStringLiteral("linia 12"), QStringLiteral("LIKEE")})
            QVERIFY2(boxes.last().text.contains(part), qPrintable(boxes.last().text));
        QVERIFY(!QFile::exists(path));
    }

    // The stock engine appends a document in mode 1: a failing one leaves the file as it was.
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("gest/docbad.txt"),
                                       "$$PROCEED\n#\n$$PAGE\n0\n0\n#\n$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n"
                                       "$$HEADERFIELDS\nd=\\i$C\n$$DETAILTABLES\nDUAL\n$$DETAILCONDITION\nWHERE nonsense(\n"
                                       "$$DETAILFIELDS\nx=1$C\n$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\n#\n"
                                       "$$FOOTERFIELDS\nx=1$X\n$$HEADER\ndoc {d }\n$$DETAIL\n#\n$$GROUPFOOTER\n\n"
                                       "$$FOOTER\n#\n$$EOF\n"));
    const int stock = addDefinition(QStringLiteral("gest"), QStringLiteral("H2"), QStringLiteral("Doc gresit"),
                                    QStringLiteral("docbad.txt"), QStringLiteral("docbad.html"));
    const QString stockPath = QuorlixData::reportPath(QStringLiteral("docbad.html"));
    // Stands for a document already appended before, which the failed append must leave as it is.
    QVERIFY(ListingsFixture::writeFile(QFileInfo(stockPath).absolutePath(), QStringLiteral("docbad.html"), "doc 12\n"));
    QuorlixMessageRecorder boxes;
    QGestListari engine;
    QCOMPARE(engine.runListing(QString(), QString(), 13, 1, stock), QuorlixListing::Failed);
    QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Sablonul docbad.txt, sectiunile $$DETAILTABLES")),
             qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY(boxes.last().text.contains(QStringLiteral("linia 13")));
    QCOMPARE(ListingsFixture::readFile(stockPath), QStringLiteral("doc 12\n"));
}

void TestListingEngines::stockAppendsInModeOne()
{
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("gest/doc.txt"),
                                       "$$PROCEED\n#\n$$PAGE\n0\n0\n#\n$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n"
                                       "$$HEADERFIELDS\nd=\\i$C\n$$DETAILTABLES\nDUAL\n$$DETAILCONDITION\n#\n"
                                       "$$DETAILFIELDS\nx=1$X\n$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\n#\n"
                                       "$$FOOTERFIELDS\nx=1$X\n$$HEADER\ndoc {d }\n$$DETAIL\n#\n$$GROUPFOOTER\n\n"
                                       "$$FOOTER\n#\n$$EOF\n"));
    const int id = addDefinition(QStringLiteral("gest"), QStringLiteral("F"), QStringLiteral("Doc"),
                                 QStringLiteral("doc.txt"), QStringLiteral("doc.html"));
    const QString path = QuorlixData::reportPath(QStringLiteral("doc.html"));
    QuorlixMessageRecorder boxes;
    {
        QGestListari engine;
        // Mode 2 starts a new file with document 12; {d } is 4 wide, so it prints 'doc 12  '.
        QCOMPARE(engine.runListing(QString(), QString(), 12, 2, id), id);
    }
    for (const int doc : {13, 14}) {
        QGestListari engine;
        // Mode 1 appends documents 13 and 14 after it.
        QCOMPARE(engine.runListing(QString(), QString(), doc, 1, id), id);
    }
    QVERIFY(boxes.isEmpty());
    QCOMPARE(ListingsFixture::readFile(path), QStringLiteral("doc 12  \ndoc 13  \ndoc 14  \n"));

    // The stock engine's own chooser keeps its row in quorlix.gest_users.
    QuorlixUiRecorder ui;
    // Mode 0 with a code prefix opens the chooser, answered with the first row.
    answerChooser(&ui, 0);
    QGestListari chosen;
    QCOMPARE(chosen.runListing(QString(), m_code + QStringLiteral("F"), 15, 0, 0), id);
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT gest_print_dialog_position FROM quorlix.gest_users WHERE username=?"),
                                 {g_userName}).toInt(), 0);
    // The mode 0 run replaced the file instead of appending to it.
    QCOMPARE(ListingsFixture::readFile(path), QStringLiteral("doc 15  \n"));
}

void TestListingEngines::printoutCodeEndsTheTemplate()
{
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("gest/fisa.txt"),
                                       "$$PROCEED\n**02\n99.99\n$$PAGE\n0\n0\n#\n$$HEADERTABLES\nDUAL\n"
                                       "$$HEADERCONDITION\n#\n$$HEADERFIELDS\nx=1$C\n$$DETAILTABLES\nDUAL\n"
                                       "$$DETAILCONDITION\n#\n$$DETAILFIELDS\nx=1$C\n$$FOOTERTABLES\nDUAL\n"
                                       "$$FOOTERCONDITION\n#\n$$FOOTERFIELDS\nx=1$C\n$$HEADER\nBAND\n$$DETAIL\nBAND\n"
                                       "$$GROUPFOOTER\nBAND\n$$FOOTER\nBAND\n$$EOF\n"));
    const int id = addDefinition(QStringLiteral("gest"), QStringLiteral("G"), QStringLiteral("Fisa"),
                                 QStringLiteral("fisa.txt"), QStringLiteral("fisa.html"));
    QuorlixMessageRecorder boxes;
    QGestListari engine;
    const QString output = QuorlixData::reportPath(QStringLiteral("fisa.html"));
    // Removed first, so the check that no file exists means this run wrote none.
    QFile::remove(output);
    const int result = engine.runListing(QString(), QString(), 0, 2, id);
    // No processing made the statement's work table: the printout stops, and
    // the run leaves no file; the template writes nothing and the processing
    // after the code never runs (it would report its missing section).
    QCOMPARE(result, int(QuorlixListing::Failed));
    QVERIFY(!QFile::exists(output));
    // Exactly one box, titled Eroare, is raised.
    QCOMPARE(boxes.titles(), QStringList({"Eroare"}));
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Nu pot citi tabela de lucru ")), qPrintable(boxes.last().text));
}

void TestListingEngines::payrollWritesUtf8()
{
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("salar/s.txt"),
                                       "$$PROCEED\n#\n$$PAGE\n0\n#\n$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n"
                                       "$$HEADERFIELDS\nx=1$C\n$$DETAILTABLES\n(SELECT 1 a UNION ALL SELECT 2 UNION ALL "
                                       "SELECT 3) t\n$$DETAILCONDITION\nWHERE a IN \\S\n$$DETAILFIELDS\na=a$N\n"
                                       "$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\n#\n$$FOOTERFIELDS\nx=1$C\n"
                                       "$$HEADER\nStat de plată \\M\n$$DETAIL\n{a}\n$$GROUPFOOTER\nΣ {a}\n$$FOOTER\n#\n$$EOF\n"));
    const int id = addDefinition(QStringLiteral("salar"), QStringLiteral("H"), QStringLiteral("Stat"),
                                 QStringLiteral("s.txt"), QStringLiteral("s.html"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    answerChooser(&ui, 0);
    QSalarListari engine;
    // "(1,3)" replaces \S in WHERE a IN \S, keeping 1 and 3 of the three rows. {a} is 3 wide, and
    // the group footer prints their sum, 4.
    QCOMPARE(engine.runListing(QStringLiteral("(1,3)"), m_code + QStringLiteral("H")), id);
    QVERIFY(boxes.isEmpty());
    // The non-ASCII letters of the header and the Σ read back unchanged, which shows they were
    // written as UTF-8.
    QCOMPARE(ListingsFixture::readFile(QuorlixData::reportPath(QStringLiteral("s.html"))),
             QStringLiteral("Stat de plată \n  1\n  3\nΣ   4\n"));
}

// A template reading a user's work table reads the table a formula made for
// that user, whatever the name holds; the same name in a text stays a value.
void TestListingEngines::userTableNamedAsFormulasNameIt_data()
{
    QTest::addColumn<QString>("user");
    // The names cover quoting characters and a long name, each of which must still reach the
    // formula's table.
    QTest::newRow("plain") << QStringLiteral("ana");
    QTest::newRow("apostrophe") << QStringLiteral("o'neil");
    QTest::newRow("backslash") << QStringLiteral("x\\y");
    QTest::newRow("double quote") << QStringLiteral("a\"b");
    QTest::newRow("long") << QString(70, QLatin1Char('l'));
}

void TestListingEngines::userTableNamedAsFormulasNameIt()
{
    QFETCH(QString, user);
    const QString savedUser = g_userName;
    g_userName = user;
    // The table is named the same way the processing code names a user's work table, then quoted
    // for SQL.
    const QString table = QuorlixDb::quoteIdentifier(QGestPrelucrari::workTableName(user + QStringLiteral("_lwt")));
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("CREATE TABLE %1 (v VARCHAR(80))").arg(table)));
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO %1 VALUES (?)").arg(table), {user}));
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("quorlix/tu.txt"),
                                       "$$PROCEED\n#\n$$PAGE\n0\n#\n$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n"
                                       "$$HEADERFIELDS\nx=1$C\n$$DETAILTABLES\n`\\u_lwt`\n"
                                       "$$DETAILCONDITION\nWHERE v='\\u'\n$$DETAILFIELDS\nn=count(*)$N\n"
                                       "$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\n#\n$$FOOTERFIELDS\nx=1$C\n"
                                       "$$HEADER\n#\n$$DETAIL\nrows {n}\n$$GROUPFOOTER\n#\n$$FOOTER\n#\n$$EOF\n"));
    const int id = addDefinition(QStringLiteral("quorlix"), QStringLiteral("U"), QStringLiteral("Lucru"),
                                 QStringLiteral("tu.txt"), QStringLiteral("tu.html"));
    QuorlixMessageRecorder boxes;
    QQuorlixListari engine;
    const int result = engine.runListing(QString(), QStringLiteral("."), true, QString::number(id));
    // User and table are restored before any compare, so a failing row does not leak into the next
    // one.
    g_userName = savedUser;
    QuorlixDb::exec(q, QStringLiteral("DROP TABLE %1").arg(table));
    QCOMPARE(result, id);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    const QString printed = ListingsFixture::readFile(QuorlixData::reportPath(QStringLiteral("tu.html")));
    // One row matched; the count is right-aligned in the 3-wide {n}.
    QCOMPARE(printed, QStringLiteral("rows   1\n"));
}

// A precision or a minimum of lines no report can use would abort the
// program or fill the disk: the listing is refused and writes nothing.
void TestListingEngines::templateValuesAreBounded_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal"); // empty: the listing runs
    // head ends with the first $$PAGE value. Accounting rows then add '#'. Stock rows add the
    // minimum-of-lines value before it, the second value of the stock $$PAGE section.
    const QByteArray head = "$$PROCEED\n#\n$$PAGE\n0\n";
    const QByteArray rest = "$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\nx=1$C\n"
                            "$$DETAILTABLES\nDUAL\n$$DETAILCONDITION\n#\n$$DETAILFIELDS\n";
    const QByteArray tail = "$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\n#\n$$FOOTERFIELDS\nx=1$C\n"
                            "$$HEADER\n#\n$$DETAIL\n{n    }\n$$GROUPFOOTER\n\n$$FOOTER\n#\n$$EOF\n";
    // A precision is refused at 16 and above, even as $F, while 15 is accepted; the box quotes the
    // field and the value.
    QTest::newRow("precision 2147483646") << "quorlix" << head + "#\n" + rest + "n=1.5$N#2147483646\n" + tail
                                         << "campul n are precizia 2147483646";
    QTest::newRow("precision 16") << "quorlix" << head + "#\n" + rest + "n=1.5$F#16\n" + tail
                                  << "campul n are precizia 16";
    QTest::newRow("precision 15") << "quorlix" << head + "#\n" + rest + "n=1.5$N#15\n" + tail << QString();
    // Two billion minimum lines are refused and 10,000 are accepted.
    QTest::newRow("minimum of 2,000,000,000 lines") << "gest" << head + "2000000000\n#\n" + rest + "n=1$N\n" + tail
                                                    << "numarul minim de linii este 2000000000";
    QTest::newRow("minimum of 10,000 lines") << "gest" << head + "10000\n#\n" + rest + "n=1$N\n" + tail << QString();
}

void TestListingEngines::templateValuesAreBounded()
{
    QFETCH(QString, module);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    QVERIFY(ListingsFixture::writeFile(m_data.path(), module + QStringLiteral("/bound.txt"), text));
    // Each data row gets its own report file, named from its tag with spaces turned into
    // underscores: "precision 16" gives bound_precision_16.html.
    const QString output = QStringLiteral("bound_%1.html").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    QFile::remove(QuorlixData::reportPath(output));
    // The counter keeps going across data rows, giving codes B1 to B5, so no two rows insert the
    // same code.
    static int row = 0;
    const int id = addDefinition(module, QStringLiteral("B%1").arg(++row), QStringLiteral("Limite"),
                                 QStringLiteral("bound.txt"), output);
    QVERIFY(id > 0);
    QuorlixMessageRecorder boxes;
    int result;
    if (module == QLatin1String("gest")) {
        QGestListari engine;
        result = engine.runListing(QString(), QString(), 0, 2, id);
    } else {
        QQuorlixListari engine;
        result = engine.runListing(QStringLiteral("."), QStringLiteral("."), true, QString::number(id));
    }
    // An empty refusal means the listing must run and write its file.
    if (refusal.isEmpty()) {
        QCOMPARE(result, id);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QVERIFY(QFile::exists(QuorlixData::reportPath(output)));
        return;
    }
    // A refused template gives one box naming the file and no report at all.
    QCOMPARE(result, QuorlixListing::Failed);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Sablonul bound.txt: ") + refusal),
             qPrintable(boxes.last().text));
    QVERIFY(!QFile::exists(QuorlixData::reportPath(output)));
}

QTEST_MAIN(TestListingEngines)
#include "tst_listing_engines.moc"
