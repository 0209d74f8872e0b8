// Files as older DOS and Windows programs wrote them: amounts that are no
// numbers, texts without a code page in the header, the cedilla and comma
// letters, and two sessions working on files of one base name.
#include "dbf_fixture.h"
#include "dbf_loader.h"
#include "dbf_testutil.h"
#include "dbf_lock.h"
#include "qdbfeditor.h"
#include "qdbfsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using namespace DbfFixture;

namespace {

// The columns every file here shares: a record is 1 flag byte + 20 + 15 = 36 bytes.
const QList<Field> Fields = {{"NUME", 'C', 20, 0}, {"SUMA", 'N', 15, 2}};

// Builds one record for Fields: the flag (a blank, or '*' for a deleted record), the name padded
// to 20 bytes and the amount right-aligned in 15.
QByteArray rec(const QByteArray &name, const QByteArray &amount, char flag = ' ')
{
    return QByteArray(1, flag) + pad(name, 20) + padLeft(amount, 15);
}

// A file with the language driver byte `driver`.
QByteArray file(const QList<QByteArray> &records, quint8 driver = 0x57)
{
    // Version 0x03 with byte 29, the code page mark, set to driver; the default 0x57 reads as
    // windows-1250, and 0 makes a file without a code page.
    QByteArray b = dbf(0x03, Fields, records);
    b[29] = char(driver);
    return b;
}

QByteArray encoded(const char *codec, const QString &text)
{
    // The bytes an old program would have written for this text in the named codec.
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}

const QString Letters = QStringLiteral("ăâîşţ ĂÂÎŞŢ");       // as CP852 and CP1250 hold them
const QString CommaLetters = QStringLiteral("ăâîșț ĂÂÎȘȚ");  // as the forms type them

} // namespace

// The slots share one database made in initTestCase and one temporary directory, whose files each
// test writes again under its own names.
class TestDbfLegacy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void numberProblems_data();
    void numberProblems();
    void lettersACodePageLacks_data();
    void lettersACodePageLacks();
    void importRefusesAmountsThatAreNoNumbers_data();
    void importRefusesAmountsThatAreNoNumbers();
    void importHoldsTheFieldsItReads_data();
    void importHoldsTheFieldsItReads();
    void fileWithoutCodePage_data();
    void fileWithoutCodePage();
    void codePageQuestionFitsTheScreen();
    void ansiMarkIsCentralEuropean();
    void editorLetters_data();
    void editorLetters();
    void secondSessionIsRefused();
    void saveChecksItsTable();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString value(const QString &sql) const { return QuorlixTest::scalar(m_db, sql).toString(); }
    // A fingerprint of the whole table: each row as NUME|SUMA, joined with ';' and hashed with
    // MD5, so an unchanged value means unchanged rows.
    QString checksum(const QString &table) const
    {
        return value(QStringLiteral("SELECT MD5(GROUP_CONCAT(CONCAT_WS('|', NUME, SUMA) ORDER BY 1 SEPARATOR ';')) FROM ")
                     + table);
    }
    QTemporaryDir m_dir;
    QString m_dbName;
    QSqlDatabase m_db;
};

void TestDbfLegacy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A test login and a fresh database serve the whole run; g_currentDatabase names that database
    // before the connection is opened.
    QuorlixTest::useTestLogin();
    m_dbName = QuorlixTest::createDatabase(QStringLiteral("dbfleg"));
    g_currentDatabase = m_dbName;
    m_db = QuorlixTest::connect(m_dbName, m_dbName);
    QVERIFY2(m_db.isOpen(), qPrintable(m_db.lastError().text()));
}

void TestDbfLegacy::cleanupTestCase()
{
    m_db.close();
    // Closes the connection first, then drops the database created for the run.
    QuorlixTest::dropDatabase(m_dbName);
}

// Settings are cleared before each test, so a code page remembered by one test cannot preselect or
// answer another test's question.
void TestDbfLegacy::init() { QuorlixTest::clearSettings(); }

void TestDbfLegacy::numberProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("refused");
    // numberProblem returns text naming the problem, or empty text when the bytes are a number the
    // field may hold; only the emptiness is checked here.
    QTest::newRow("plain") << QByteArray("   1234.56") << 2 << false;
    // Fewer decimals than declared and an all-blank field pass; stars, grouping blanks or commas,
    // a decimal comma, extra decimals and letters are refused.
    QTest::newRow("fewer decimals") << QByteArray("  -12.3") << 2 << false;
    QTest::newRow("blanks are an empty number") << QByteArray("     ") << 2 << false;
    QTest::newRow("overflow stars") << QByteArray("***************") << 2 << true;
    QTest::newRow("grouping blank") << QByteArray(" 1 234.56") << 2 << true;
    QTest::newRow("grouping comma") << QByteArray(" 1,234.56") << 2 << true;
    QTest::newRow("decimal comma") << QByteArray("   12,50") << 2 << true;
    QTest::newRow("more decimals than declared") << QByteArray("   12.345") << 2 << true;
    QTest::newRow("text") << QByteArray("  abc") << 0 << true;
}

void TestDbfLegacy::numberProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, decimals);
    QFETCH(bool, refused);
    QCOMPARE(!DbfFormat::numberProblem(bytes.constData(), int(bytes.size()), decimals).isEmpty(), refused);
}

// What a file or a register gets of the Romanian letters: the cedilla form
// where the code page has only that, else the base letter, never "?".
void TestDbfLegacy::lettersACodePageLacks_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("written");
    QTest::newRow("CP1250") << QByteArray("windows-1250") << QStringLiteral("ăâîșț ĂÂÎȘȚ");
    QTest::newRow("CP852") << QByteArray("IBM852") << QStringLiteral("ăâîșț ĂÂÎȘȚ");
    // CP437 and Latin-1 lack a-breve and the s and t with either mark, so those become base
    // letters; the capitals with circumflex survive only in Latin-1.
    QTest::newRow("CP437") << QByteArray("IBM437") << QStringLiteral("aâîst AAIST");
    QTest::newRow("Latin-1") << QByteArray("ISO-8859-1") << QStringLiteral("aâîst AÂÎST");
    // The row without a codec checks baseLetters, which strips every mark, the cedilla forms
    // included.
    QTest::newRow("plain letters") << QByteArray() << QStringLiteral("aaist AAIST");
}

void TestDbfLegacy::lettersACodePageLacks()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, written);
    const QString typed = QStringLiteral("ăâîșț ĂÂÎȘȚ");
    if (codec.isEmpty()) {
        QCOMPARE(DbfFormat::baseLetters(typed + QStringLiteral("şţŞŢ")), written + QStringLiteral("stST"));
        return;
    }
    const DbfFormat::CodePage page = DbfFormat::CodePage::named(codec);
    QVERIFY(page.isSet());
    // withBaseLetters replaces only letters the page cannot hold at all; for CP1250 and CP852 the
    // comma letters pass unchanged.
    QCOMPARE(page.withBaseLetters(typed), written);
    // Encoding into room for 100 bytes must write no ?, and decoding followed by commaBelow must
    // give the same text back, so cedilla bytes return as comma letters.
    const QByteArray bytes = page.encode(page.withBaseLetters(typed), 100);
    QVERIFY(!bytes.contains('?'));
    QCOMPARE(DbfFormat::commaBelow(page.decode(bytes.constData(), int(bytes.size()))), written);
}

void TestDbfLegacy::importRefusesAmountsThatAreNoNumbers_data()
{
    QTest::addColumn<QByteArray>("amount");
    QTest::newRow("overflow") << QByteArray("***************");
    QTest::newRow("spaced") << QByteArray("1 234.56");
    QTest::newRow("comma") << QByteArray("1,234.56");
    QTest::newRow("three decimals") << QByteArray("12.345");
}

void TestDbfLegacy::importRefusesAmountsThatAreNoNumbers()
{
    QFETCH(QByteArray, amount);
    // A first good file fills d_balanta; the refused second load must leave its checksum
    // untouched.
    QVERIFY(save(path("BALANTA.DBF"), file({rec("5311", "100.00"), rec("5121.01", "200.00")})));
    QuorlixMessageRecorder boxes;
    QVERIFY(QDbfEditor::loadTables(path("BALANTA.DBF"), nullptr));
    const QString before = checksum(QStringLiteral("d_balanta"));

    // Record 3 counts the deleted record 2 as the file does.
    QVERIFY(save(path("BALANTA.DBF"),
                 file({rec("5311", "10.00"), rec("401", "1.00", '*'), rec("1012", amount), rec("4111", "5.00")})));
    // One bad amount refuses the whole file.
    QVERIFY(!QDbfEditor::loadTables(path("BALANTA.DBF"), nullptr));
    // The error box names the record, the field and the raw bytes in quotes, and the message
    // carries the file's path.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("inregistrarea 3, campul SUMA: \"") + amount + '"'));
    QVERIFY(boxes.last().text.contains(path("BALANTA.DBF")));
    QCOMPARE(checksum(QStringLiteral("d_balanta")), before);

    // The viewer still shows what it can (the field as 0).
    DbfLoadResult shown = DbfLoader::load(path("BALANTA.DBF"), m_db);
    QVERIFY2(shown.ok, qPrintable(shown.error));
    QCOMPARE(value("SELECT COUNT(*) FROM d_balanta"), QStringLiteral("3"));
}

// An import holds to the number rule the fields its processing reads; a
// number column it never reads may hold anything.
void TestDbfLegacy::importHoldsTheFieldsItReads_data()
{
    // Each row sets NIVEL and SUMA of record 2, and lists the field names passed as the fields the
    // processing reads.
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QString>("refused"); // the field named, empty when the file loads
    const QStringList chart{QStringLiteral("CONT"), QStringLiteral("DENUMIRE")};
    const QStringList balance{QStringLiteral("CONT"), QStringLiteral("SUMA")};
    QTest::newRow("unread level stars") << QByteArray("**") << QByteArray("1.00") << chart << QString();
    QTest::newRow("unread level and amount") << QByteArray("**") << QByteArray("1 234.56") << chart << QString();
    QTest::newRow("unread level, read amount") << QByteArray("**") << QByteArray("12.50") << balance << QString();
    QTest::newRow("read amount stars") << QByteArray("1") << QByteArray("**") << balance << QStringLiteral("SUMA");
    // Field names are matched whatever their case.
    QTest::newRow("read amount named in lower case")
        << QByteArray("**") << QByteArray("12.345") << QStringList{QStringLiteral("cont"), QStringLiteral("suma")}
        << QStringLiteral("SUMA");
    // An empty list means every field is read, so the bad NIVEL is the field refused.
    QTest::newRow("no field named: all read") << QByteArray("**") << QByteArray("1.00") << QStringList()
                                              << QStringLiteral("NIVEL");
}

void TestDbfLegacy::importHoldsTheFieldsItReads()
{
    QFETCH(QByteArray, level);
    QFETCH(QByteArray, amount);
    QFETCH(QStringList, read);
    QFETCH(QString, refused);
    // Record length is 1 + 20 + 30 + 2 + 15 = 68; NIVEL is only two bytes wide.
    const QList<Field> fields = {{"CONT", 'C', 20, 0}, {"DENUMIRE", 'C', 30, 0}, {"NIVEL", 'N', 2, 0}, {"SUMA", 'N', 15, 2}};
    auto record = [](const QByteArray &account, const QByteArray &lvl, const QByteArray &sum) {
        return ' ' + pad(account, 20) + pad("Cont " + account, 30) + padLeft(lvl, 2) + padLeft(sum, 15);
    };
    // Record 1 is always valid; record 2 carries the row's values.
    QVERIFY(save(path("PLANCONT.DBF"), dbf(0x03, fields, {record("401", "1", "0.00"), record("4111", level, amount)})));
    QuorlixMessageRecorder boxes;
    // The fifth argument is the list of fields read; the three arguments between are passed as
    // null.
    const bool loaded = QDbfEditor::loadTables(path("PLANCONT.DBF"), nullptr, nullptr, nullptr, read);
    // Accepted: no box at all, and both accounts appear in file order.
    if (refused.isEmpty()) {
        QVERIFY2(loaded, qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QVERIFY(boxes.isEmpty());
        QCOMPARE(value("SELECT GROUP_CONCAT(TRIM(CONT) ORDER BY id_d_plancont) FROM d_plancont"),
                 QStringLiteral("401,4111"));
        return;
    }
    QVERIFY(!loaded);
    // Refused: the message quotes record 2's raw bytes of the named field, the level for NIVEL and
    // the amount otherwise.
    QVERIFY2(boxes.has(QStringLiteral("Eroare"),
                       QStringLiteral("inregistrarea 2, campul %1: \"%2\"")
                           .arg(refused, QString::fromLatin1(refused == QLatin1String("NIVEL") ? level : amount))),
             qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY(boxes.last().text.contains(path("PLANCONT.DBF")));
}

void TestDbfLegacy::fileWithoutCodePage_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("choice");
    QTest::newRow("CP852") << QByteArray("IBM852") << QStringLiteral("CP852");
    QTest::newRow("CP1250") << QByteArray("windows-1250") << QStringLiteral("CP1250");
}

void TestDbfLegacy::fileWithoutCodePage()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, choice);
    const QString name = QStringLiteral("Ştefănescu Trans");
    // Mark 0: record 1 is plain ASCII, record 2 holds the name and record 3 the letters, both in
    // the row's codec.
    QVERIFY(save(path("firme.dbf"), file({rec("ASCII SRL", "1.00"), rec(encoded(codec, name), "2.00"),
                                          rec(encoded(codec, Letters), "3.00")},
                                         0)));
    QVERIFY(save(path("keep.dbf"), file({rec("vechi", "1.00")}, 0)));
    // keep.dbf holds only ASCII; it is loaded now and again at the end, where it must ask nothing.
    QVERIFY(QDbfEditor::loadTables(path("keep.dbf"), nullptr));

    // Declined: nothing is guessed, nothing changes.
    const QString tables = DbfLoader::tableToken(m_db, QStringLiteral("d_firme"));
    {
        QuorlixMessageRecorder boxes;
        QuorlixUiRecorder ui;
        QString shown;
        // An empty answer declines the question; the callback reads the label named after the
        // choice, which lists the names as that code page decodes them.
        DbfTestUtil::answerCodePage(&ui, QString(), [&](QDialog *d) {
            if (auto *names = d->findChild<QLabel *>(choice))
                shown = names->text();
        });
        QVERIFY(!QDbfEditor::loadTables(path("firme.dbf"), nullptr));
        // Exactly one question is asked, and it is a dialog.
        QCOMPARE(ui.requests().size(), 1);
        QCOMPARE(ui.requests().first().kind, QStringLiteral("dialog"));
        // Each choice shows the names as it would read them.
        QCOMPARE(shown.split(QLatin1Char('\n')), QStringList({name, Letters}));
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("cod de pagina")));
        // The token of d_firme taken before the load is unchanged.
        QCOMPARE(DbfLoader::tableToken(m_db, QStringLiteral("d_firme")), tables);
    }
    // Chosen: the letters as meant, the cedilla ones as comma-below; remembered.
    {
        QuorlixMessageRecorder boxes;
        QuorlixUiRecorder ui;
        // Answering with the choice lets the load succeed without a message box.
        DbfTestUtil::answerCodePage(&ui, choice);
        QVERIFY(QDbfEditor::loadTables(path("firme.dbf"), nullptr));
        QVERIFY(boxes.isEmpty());
        // The cedilla S from the file is stored in its comma-below form.
        QCOMPARE(value("SELECT TRIM(NUME) FROM d_firme WHERE id_d_firme=2"), QStringLiteral("Ștefănescu Trans"));
        QCOMPARE(value("SELECT TRIM(NUME) FROM d_firme WHERE id_d_firme=3"), CommaLetters);
        // The choice is stored in the settings under the key codePageKey gives for this path.
        QCOMPARE(QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).value(QDbfEditor::codePageKey(path("firme.dbf"))).toString(), choice);
    }
    {
        QuorlixUiRecorder ui;
        QString offered;
        // The next load asks again, with the remembered choice preselected in the codePage combo
        // box.
        DbfTestUtil::answerCodePage(&ui, choice, [&](QDialog *d) {
            offered = d->findChild<QComboBox *>(QStringLiteral("codePage"))->currentText();
        });
        QVERIFY(QDbfEditor::loadTables(path("firme.dbf"), nullptr));
        QCOMPARE(offered, choice);
    }
    // A file of plain ASCII asks nothing.
    {
        QuorlixUiRecorder ui;
        // Even with no code page mark, an all-ASCII file loads without any question.
        QVERIFY(QDbfEditor::loadTables(path("keep.dbf"), nullptr));
        QVERIFY(ui.requests().isEmpty());
    }
}

void TestDbfLegacy::codePageQuestionFitsTheScreen()
{
    // A firm of a 250-letter name and eight of 60: side by side on one line
    // they made the question wider than the screen.
    QList<QByteArray> records;
    QStringList names;
    // Nine names in a 250-byte field: the first 250 characters long, the others cut to 60, all
    // encoded in IBM852 and so holding cedilla letters.
    for (int i = 0; i < 9; ++i) {
        const QString name = (QStringLiteral("Ştefănescu Ţărănescu Construcţii %1 ").arg(i) + QString(250, QLatin1Char('x')))
                                 .left(i == 0 ? 250 : 60);
        names << name;
        records << QByteArray(1, ' ') + pad(encoded("IBM852", name), 250);
    }
    QVERIFY(save(path("parteneri.dbf"), dbf(0x03, {{"NUME", 'C', 250, 0}}, records)));

    QuorlixUiRecorder ui;
    QSize size;
    QStringList shown;
    QList<QRect> buttons;
    DbfTestUtil::answerCodePage(&ui, QStringLiteral("CP852"), [&](QDialog *d) {
        // The dialog is shown so that frameGeometry reports its real size.
        d->show();
        size = d->frameGeometry().size();
        shown = d->findChild<QLabel *>(QStringLiteral("CP852"))->text().split(QLatin1Char('\n'));
        // Each visible button's rectangle is taken in the dialog's coordinates, to check that it
        // lies inside the dialog.
        for (const char *name : {"okButton", "cancelButton"}) {
            const QPushButton *b = d->findChild<QPushButton *>(QLatin1String(name));
            if (b && b->isVisible())
                buttons << QRect(b->mapTo(d, QPoint(0, 0)), b->size());
        }
    });
    QVERIFY(QDbfEditor::loadTables(path("parteneri.dbf"), nullptr));
    // The whole dialog must fit within 1600 by 900.
    QVERIFY2(size.width() <= 1600, qPrintable(QString::number(size.width())));
    QVERIFY2(size.height() <= 900, qPrintable(QString::number(size.height())));
    QCOMPARE(buttons.size(), 2);
    for (const QRect &b : std::as_const(buttons))
        QVERIFY(QRect(QPoint(0, 0), size).contains(b));
    // The first names as CP852 reads them, each whole or cut with an ellipsis.
    QCOMPARE(shown.size(), 5);
    QVERIFY(shown.first().endsWith(QChar(0x2026)));
    // Every line is either its name whole or the start of that name followed by the ellipsis.
    for (int i = 0; i < shown.size(); ++i) {
        const QString &line = shown.at(i);
        QVERIFY2(line == names.at(i) || (line.endsWith(QChar(0x2026)) && names.at(i).startsWith(line.chopped(1))),
                 qPrintable(line));
    }
    // The whole name is imported.
    QCOMPARE(value("SELECT TRIM(NUME) FROM d_parteneri WHERE id_d_parteneri=1"),
             QString(names.first()).replace(QStringLiteral("Ş"), QStringLiteral("Ș")).replace(QStringLiteral("Ţ"), QStringLiteral("Ț"))
                 .replace(QStringLiteral("ţ"), QStringLiteral("ț")));
}

void TestDbfLegacy::ansiMarkIsCentralEuropean()
{
    // The mark 0x57 of Windows programs: the Romanian ANSI code page. The
    // viewer keeps the file's own letters (it writes them back); imports
    // take comma-below ones.
    QVERIFY(save(path("ansi.dbf"), file({rec(encoded("windows-1250", Letters), "1.00")}, 0x57)));
    QuorlixUiRecorder ui;
    // The import asks nothing and stores the comma-below letters.
    QVERIFY(QDbfEditor::loadTables(path("ansi.dbf"), nullptr));
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(value("SELECT TRIM(NUME) FROM d_ansi"), CommaLetters);
    // DbfLoader::load fills the same table again, this time with the cedilla letters as the file
    // holds them.
    DbfLoadResult shown = DbfLoader::load(path("ansi.dbf"), m_db);
    QVERIFY(shown.ok);
    QCOMPARE(value("SELECT TRIM(NUME) FROM d_ansi"), Letters);
}

void TestDbfLegacy::editorLetters_data()
{
    QTest::addColumn<quint8>("driver");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written"); // empty: refused
    QTest::addColumn<QString>("named");
    // In the editor the comma letters are written as the page's cedilla bytes, while a letter the
    // page lacks is refused and named in quotes, unlike the substitution withBaseLetters makes.
    QTest::newRow("CP852 comma letters as cedilla")
        << quint8(0x64) << QStringLiteral("Ștefan Țară") << encoded("IBM852", QStringLiteral("Ştefan Ţară"))
        << QString();
    QTest::newRow("CP1250 comma letters as cedilla")
        << quint8(0xC8) << QStringLiteral("Ș ț") << encoded("windows-1250", QStringLiteral("Ş ţ")) << QString();
    QTest::newRow("Latin-1 lacks a-breve") << quint8(0) << QStringLiteral("Bacău") << QByteArray()
                                           << QStringLiteral("ă");
    QTest::newRow("CP852 lacks the euro") << quint8(0x64) << QStringLiteral("10 €") << QByteArray()
                                          << QStringLiteral("€");
}

void TestDbfLegacy::editorLetters()
{
    QFETCH(quint8, driver);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    QFETCH(QString, named);
    // A one-record file with the row's code page mark; its bytes are kept to prove that a refusal
    // writes nothing.
    QVERIFY(save(path("litere.dbf"), file({rec("vechi", "1.00")}, driver)));
    const QByteArray before = load(path("litere.dbf"));
    QuorlixMessageRecorder boxes;
    auto *e = new QDbfEditor(false, path("litere.dbf"), QStringLiteral("Editor"));
    QVERIFY(e->isLoaded());
    // Column 1 of the first row is made current and selected before editRecord runs.
    e->tableView()->setCurrentIndex(e->dbfModel()->index(0, 1));
    e->tableView()->selectionModel()->select(e->dbfModel()->index(0, 1), QItemSelectionModel::Select);
    {
        QuorlixUiRecorder ui;
        // The edit dialog gets the typed text in its first line edit and is accepted.
        ui.answerDialog([&](QDialog *d) {
            d->findChild<QLineEdit *>()->setText(typed);
            return int(QDialog::Accepted);
        });
        // editRecord and saveDbfFile are called by name through the meta-object system.
        QMetaObject::invokeMethod(e, "editRecord");
    }
    QMetaObject::invokeMethod(e, "saveDbfFile");
    const QByteArray after = load(path("litere.dbf"));
    if (written.isEmpty()) {
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("\"%1\"").arg(named)));
        QCOMPARE(after, before);
    } else {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        // Reads the 20 bytes starting 36 before the end, where NUME of the single 36-byte record
        // sits if one byte follows the record; they must hold the written bytes padded to 20.
        QCOMPARE(after.mid(after.size() - 36, 20), pad(written, 20));
    }
    e->setAttribute(Qt::WA_DeleteOnClose, false);
    delete e;
}

void TestDbfLegacy::secondSessionIsRefused()
{
    // FIRME.DBF and firme.dbf in two folders both map to the table d_firme, because dataTableName
    // lower-cases the base name.
    QDir().mkpath(path("a"));
    QDir().mkpath(path("b"));
    QVERIFY(save(path("a/FIRME.DBF"), file({rec("A1", "1.00"), rec("A2", "2.00"), rec("A3", "3.00")})));
    QVERIFY(save(path("b/firme.dbf"), file({rec("B1", "1.00"), rec("B2", "2.00")})));
    // A second connection to the same database plays the second session.
    QSqlDatabase other = QuorlixTest::connect(QStringLiteral("other_session"), m_dbName);
    QVERIFY2(other.isOpen(), qPrintable(other.lastError().text()));

    // Run A opens its file and deletes record 1.
    QuorlixMessageRecorder boxes;
    auto *a = new QDbfEditor(false, path("a/FIRME.DBF"), QStringLiteral("Editor"));
    a->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(a->isLoaded());
    // Record 1 is deleted straight from A's table, so A's save must drop A1.
    QSqlQuery q(m_db);
    QVERIFY(q.exec("DELETE FROM d_firme WHERE id_d_firme=1"));

    // Run B wants the same tables: refused, naming who holds them.
    DbfTableLock bLock;
    QString why;
    // While A's editor is open the lock is refused, and the reason names the table and the user
    // holding it.
    QVERIFY(!bLock.acquire(other, QStringLiteral("d_firme"), &why));
    QVERIFY2(why.contains(QStringLiteral("d_firme")) && why.contains(QuorlixTest::user()), qPrintable(why));

    // A saves its own rows.
    QMetaObject::invokeMethod(a, "saveDbfFile");
    QVERIFY(boxes.isEmpty());
    const QByteArray saved = load(path("a/FIRME.DBF"));
    // A's file keeps A2 and A3, loses A1 and never gets B's rows.
    QVERIFY(saved.contains("A2") && saved.contains("A3") && !saved.contains("A1") && !saved.contains("B1"));
    a->close();
    delete a;

    // Once A closed, B loads; and while B holds the tables, A's next window is refused.
    QVERIFY(bLock.acquire(other, QStringLiteral("d_firme"), &why));
    auto *again = new QDbfEditor(false, path("a/FIRME.DBF"), QStringLiteral("Editor"));
    // A new editor on A's file then fails to load, and the error mentions "conexiunea".
    QVERIFY(!again->isLoaded());
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("conexiunea")));
    delete again;
    // loadTables is refused too until B releases the lock.
    QVERIFY(!QDbfEditor::loadTables(path("b/firme.dbf"), nullptr));
    bLock.release();
    QVERIFY(QDbfEditor::loadTables(path("b/firme.dbf"), nullptr));

    // An importer keeps the tables while its processing runs.
    DbfTableLock hold;
    // With a DbfTableLock passed, loadTables returns with the lock still held, and the other
    // session is refused until it is released.
    QVERIFY(QDbfEditor::loadTables(path("b/firme.dbf"), nullptr, nullptr, &hold));
    QVERIFY(hold.isHeld());
    QVERIFY(!bLock.acquire(other, QStringLiteral("d_firme"), &why));
    hold.release();
    QVERIFY(bLock.acquire(other, QStringLiteral("d_firme"), &why));
    bLock.release();
    other.close();
}

void TestDbfLegacy::saveChecksItsTable()
{
    // x/PLAN.DBF and PLAN.DBF both map to d_plan.
    QDir().mkpath(path("x"));
    QVERIFY(save(path("x/PLAN.DBF"), file({rec("X1", "1.00"), rec("X2", "2.00")})));
    QVERIFY(save(path("PLAN.DBF"), file({rec("Y1", "1.00")})));
    const QByteArray before = load(path("x/PLAN.DBF"));
    QuorlixMessageRecorder boxes;
    auto *x = new QDbfEditor(false, path("x/PLAN.DBF"), QStringLiteral("Editor"));
    x->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(x->isLoaded());
    // A program that does not know the lock rebuilds the table from another file.
    QSqlDatabase other = QuorlixTest::connect(QStringLiteral("bypass_session"), m_dbName);
    DbfLoadResult r = DbfLoader::load(path("PLAN.DBF"), other);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The save notices that the table is no longer the one it loaded, reports this, and leaves
    // x/PLAN.DBF byte for byte as it was.
    QMetaObject::invokeMethod(x, "saveDbfFile");
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("nu mai este cel incarcat")));
    QCOMPARE(load(path("x/PLAN.DBF")), before);
    delete x;
    other.close();
}

QTEST_MAIN(TestDbfLegacy)
#include "tst_dbflegacy.moc"
