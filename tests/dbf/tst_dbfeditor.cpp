// The DBF editor window over a real file and the test MariaDB: record
// commands, memo viewer, save and close, one window per base name, and the
// configuration dialog. Forms are answered through the dialog seam.
#include "dbf_fixture.h"
#include "dbf_testutil.h"
#include "qdbfeditor.h"
#include "qdbfsqlmodel.h"
#include "qdbftabdialog.h"
#include "qquorlixdialog.h"
#include "qquorlixtableview.h"
#include "qquorlixsqlmodel.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QToolButton>
#include <QAction>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace DbfFixture;

// Owns an editor that may also delete itself when its window closes.
class Editor
{
public:
    // Holds the editor in a QPointer, so if the editor deletes itself when its window closes, the
    // pointer turns null and nothing here deletes it a second time.
    explicit Editor(QDbfEditor *e = nullptr) : m_e(e) {}
    // Deleting through data() is harmless after the editor is gone: QPointer then yields nullptr
    // and deleting nullptr does nothing.
    ~Editor() { delete m_e.data(); }
    // Copying is barred because two owners would each delete the same editor.
    Editor(const Editor &) = delete;
    Editor &operator=(const Editor &) = delete;
    // Yields nullptr once the editor has been destroyed, so a test that closed a self-deleting
    // window must not call through it again.
    QDbfEditor *operator->() const { return m_e.data(); }
    QDbfEditor *get() const { return m_e.data(); }
    // Deletes the editor now; the QPointer clears itself, so the later destructor finds nothing
    // left to delete.
    void reset() { delete m_e.data(); }

private:
    // A guarded pointer that follows the QObject's destruction, which lets the same wrapper serve
    // editors built with and without delete-on-close.
    QPointer<QDbfEditor> m_e;
};

// Each test writes a DBF file into the temporary folder, opens it in an editor and then checks the
// editor, the table loaded into the shared test database, the boxes shown and the file written
// back. Table names are d_ followed by the lower-cased base name, and model column 0 is the hidden
// id, so a field at index i shows at column i + 1.
class TestDbfEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Creates one database for the whole run and points the program's global current database at
    // it, so every editor loads into it.
    void initTestCase();
    // Closes the checking connection before dropping the database it uses.
    void cleanupTestCase();
    // Runs before each test function, so a remembered fill text, memo size, folder or tab from one
    // test never reaches the next.
    void init();
    void windowShowsFile();
    void editCell_data();
    void editCell();
    void editFormOk_data();
    void editFormOk();
    void editDoubleField_data();
    void editDoubleField();
    void doubleShownExactly_data();
    void doubleShownExactly();
    void insertAndDelete();
    void fillCells();
    void fillTakesOneExpression_data();
    void fillTakesOneExpression();
    void columnsAreOnlyColumns_data();
    void columnsAreOnlyColumns();
    void failedLoadOpensNoWindow();
    void memoViewer();
    void saveAndClose();
    void failedSaveKeepsWindowOpen();
    void notWholeFileIsSavedElsewhere_data();
    void notWholeFileIsSavedElsewhere();
    void oneWindowPerBaseName();
    void workspaceWindow();
    void configurationDialog();
    void numberReadTwoWays_data();
    void numberReadTwoWays();
    void unreadNumbersKeepTheirBytes_data();
    void unreadNumbersKeepTheirBytes();

private:
    // Writes the bytes under the temporary folder and builds an editor over them; returns nullptr
    // if the file could not be written.
    QDbfEditor *open(const QString &name, const QByteArray &bytes);
    // The first value of the query on the checking connection, as text; the Y, I, T and B fields
    // come back as upper-case hex of their bytes.
    QString value(const QString &sql) const { return QuorlixTest::scalar(m_db, sql).toString(); }
    // Selects the given (row, column) cells of the model; the last pair becomes the current index.
    void select(QDbfEditor *e, const QList<QPair<int, int>> &cells);
    // Removed with all its files when the test object goes away.
    QTemporaryDir m_dir;
    QString m_dbName;
    QSqlDatabase m_db;
};

// Eight fields, one of each type the editor handles; a record is 1 + 10 + 8 + 8 + 1 + 8 + 4 + 8 +
// 10 = 58 bytes, the length that failedSaveKeepsWindowOpen expects one inserted record to add.
static const QList<Field> Fields = {{"COD", 'C', 10, 0}, {"PRET", 'N', 8, 2}, {"DATA", 'D', 8, 0},
                                    {"ACTIV", 'L', 1, 0}, {"SUMA", 'Y', 8, 4}, {"CNT", 'I', 4, 0},
                                    {"MOMENT", 'T', 8, 0}, {"NOTE", 'M', 10, 0}};
// One record laid out in field order: the deletion flag, COD padded on the right, PRET
// right-aligned as DBF numbers are, the date digits, a true logical, fixed bytes for the currency,
// integer and date-time fields, and memo block 1 right-aligned in ten characters.
static QByteArray record(const QByteArray &cod, const QByteArray &pret, const QByteArray &date)
{
    // Every argument is cut or padded to its field width, so any record built here keeps the
    // 58-byte length the header announces.
    return QByteArray(" ") + pad(cod, 10) + padLeft(pret, 8) + pad(date, 8) + "T"
           + QByteArray::fromHex("60E3160000000000") + QByteArray::fromHex("05000000")
           + QByteArray::fromHex("0000000000000000") + padLeft("1", 10);
}
// Six records; the first COD holds an apostrophe and a backslash to catch quoting faults in the
// SQL, and the second has a blank date.
static QByteArray sampleFile(quint8 version = 0x83)
{
    // The version byte is a parameter because memoViewer needs a header whose memo file is
    // missing.
    return dbf(version, Fields,
               {record("a'b\\c", "1.50", "20090531"), record("B", "20.00", "        "), record("C", "3.00", "20100101"),
                record("D", "4.00", "20100102"), record("E", "5.00", "20100103"), record("F", "6.00", "20100104")});
}

// Everything later depends on this connection being open; the folder check comes first since every
// file goes there.
void TestDbfEditor::initTestCase()
{
    // A temporary folder that could not be created would make every save() fail and every open()
    // return nullptr.
    QVERIFY(m_dir.isValid());
    QuorlixTest::useTestLogin();
    m_dbName = QuorlixTest::createDatabase(QStringLiteral("dbfed"));
    // Set before any editor exists, so each editor built afterwards loads into the test database.
    g_currentDatabase = m_dbName;
    m_db = QuorlixTest::connect(m_dbName, m_dbName);
    QVERIFY2(m_db.isOpen(), qPrintable(m_db.lastError().text()));
}

// Runs once after the last test, so every d_ table made during the run goes with the database.
void TestDbfEditor::cleanupTestCase()
{
    m_db.close();
    QuorlixTest::dropDatabase(m_dbName);
}

// Clearing the settings here keeps the first-time defaults, such as the configuration dialog's
// opening tab, the same for every test.
void TestDbfEditor::init() { QuorlixTest::clearSettings(); }

// Writes the file, then builds the editor directly rather than through openFile, so the
// one-window-per-base-name rule is not involved.
QDbfEditor *TestDbfEditor::open(const QString &name, const QByteArray &bytes)
{
    if (!save(m_dir.filePath(name), bytes))
        return nullptr;
    auto *e = new QDbfEditor(false, m_dir.filePath(name), QStringLiteral("Editor - ") + name);
    // With delete-on-close off, close() leaves the object alive so its state can still be checked;
    // the Editor wrapper deletes it at the end of the test.
    e->setAttribute(Qt::WA_DeleteOnClose, false);
    return e;
}

// Precondition: cells is not empty, since its last pair is read for the current index.
void TestDbfEditor::select(QDbfEditor *e, const QList<QPair<int, int>> &cells)
{
    QItemSelectionModel *sel = e->tableView()->selectionModel();
    // Starting from no selection means only the listed cells take part in the command.
    sel->clearSelection();
    for (const auto &c : cells)
        sel->select(e->dbfModel()->index(c.first, c.second), QItemSelectionModel::Select);
    // NoUpdate moves the current index without touching the selection just built, so a command
    // sees exactly these cells.
    sel->setCurrentIndex(e->dbfModel()->index(cells.last().first, cells.last().second), QItemSelectionModel::NoUpdate);
}

// A clean load shows no box, names its table after the lower-cased base name and heads each column
// with the field's name, type, length and decimals.
void TestDbfEditor::windowShowsFile()
{
    QuorlixMessageRecorder boxes;
    Editor e(open(QStringLiteral("PARTENERI.DBF"), sampleFile()));
    QVERIFY(e->isLoaded());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(e->dataTableName(), QStringLiteral("d_parteneri"));
    QCOMPARE(e->windowTitle(), QStringLiteral("Editor - PARTENERI.DBF"));
    QDbfSqlModel *m = e->dbfModel();
    QCOMPARE(m->rowCount(), 6);
    QVERIFY(e->tableView()->isColumnHidden(0));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("COD (C10)"));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("PRET (N8,2)"));
    QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("a'b\\c"));
    QCOMPARE(m->data(m->index(0, 3)).toString(), QStringLiteral("31.05.2009"));
    // The currency field shows with four decimals; editCell checks that the edit form shows the
    // same text.
    QCOMPARE(m->data(m->index(0, 5)).toString(), QStringLiteral("150.0000")); // 1500000 / 10000
    QCOMPARE(m->data(m->index(0, 6)).toInt(), 5);
    const QList<QAction *> actions = e->commandActions();
    QStringList captions;
    for (QAction *a : actions)
        captions << a->text();
    // Later checks use these positions: 0 Fill, 1 Edit, 2 Add, 3 Delete.
    QCOMPARE(captions, QStringList({"Fill - F", "Edit - Enter", "Add - Ins", "Delete - Del", "Save", "Configure",
                                    "Close - Esc"}));
    QVERIFY(actions.at(1)->isEnabled());
    // The size reaches every tool button of the window, not only the first.
    e->setToolButtonIconSize(40);
    for (QToolButton *b : e->findChildren<QToolButton *>())
        QCOMPARE(b->iconSize(), QSize(40, 40));

    // An empty table disables Edit, Delete and Fill but not Add.
    Editor empty(open(QStringLiteral("empty.dbf"), dbf(0x03, Fields, {})));
    // A file with no records still loads and gives a table with no rows.
    QCOMPARE(empty->dbfModel()->rowCount(), 0);
    QVERIFY(!empty->commandActions().at(0)->isEnabled());
    QVERIFY(!empty->commandActions().at(1)->isEnabled());
    QVERIFY(!empty->commandActions().at(3)->isEnabled());
    QVERIFY(empty->commandActions().at(2)->isEnabled());
    // Insert on the view adds a record as the Add command does, and a non-empty table enables Edit
    // again.
    QTest::keyClick(empty->tableView(), Qt::Key_Insert);
    QCOMPARE(empty->dbfModel()->rowCount(), 1);
    QVERIFY(empty->commandActions().at(1)->isEnabled());
    // A new record takes each type's empty value: C empty, N zero with its two decimals, the date
    // empty, the logical F and the currency all zero bytes.
    QCOMPARE(value(QStringLiteral("SELECT concat(COD,'|',PRET,'|',DATA,'|',ACTIV,'|',SUMA) FROM d_empty")),
             QStringLiteral("|0.00||F|0000000000000000"));
    QVERIFY(empty->isModified());
}

// Columns are model columns, one more than the field's index.
void TestDbfEditor::editCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("modified");
    // Typing back the same text counts as no change, and the apostrophe and backslash reach the
    // table unescaped.
    QTest::newRow("C unchanged, apostrophe and backslash kept") << 1 << "a'b\\c" << "a'b\\c" << false;
    QTest::newRow("C changed") << 1 << "nou" << "nou" << true;
    // The N(8,2) field stores two decimals: 3.5 is kept as 3.50.
    QTest::newRow("N gets its decimals") << 2 << "3.5" << "3.50" << true;
    QTest::newRow("N unchanged") << 2 << "1.50" << "1.50" << false;
    QTest::newRow("D") << 3 << "2011-02-03" << "2011-02-03" << true;
    // The stored hex is the field's binary form, which editCell compares with the table's value.
    QTest::newRow("Y 2.25") << 5 << "2.25" << "E457000000000000" << true;
    QTest::newRow("I 100000") << 6 << "100000" << "A0860100" << true;
    QTest::newRow("T") << 7 << "2009-05-31T13:45:10.250" << "C77525006A77F302" << true;
}

// The default locale becomes Romanian, whose decimal separator is a comma, and the scope guard
// puts the user's locale back even when a check fails and returns early.
void TestDbfEditor::editCell()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, modified);
    // A user locale with a decimal comma must not change what a number field takes.
    const QLocale userLocale;
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(userLocale); });
    Editor e(open(QStringLiteral("edit.dbf"), sampleFile()));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString shown;
    bool typedAccepted = true;
    // Fills whichever editor the form shows: a date-time edit whose format has hours gets the full
    // value, a date-only edit gets the date, otherwise the line edit gets the text.
    ui.answerDialog([&](QDialog *form) {
        if (auto *dt = form->findChild<QDateTimeEdit *>()) {
            if (dt->displayFormat().contains(QLatin1String("hh")))
                dt->setDateTime(QDateTime::fromString(typed, Qt::ISODateWithMs));
            else
                dt->setDate(QDate::fromString(typed, Qt::ISODate));
        } else if (auto *line = form->findChild<QLineEdit *>()) {
            // Kept so the currency case can check that the form opens with the same four-decimal
            // text as the table.
            shown = line->text();
            line->setText(typed);
            // Only a double validator is checked, so text fields and unvalidated lines never fail
            // typedAccepted.
            if (qobject_cast<const QDoubleValidator *>(line->validator()))
                typedAccepted = line->hasAcceptableInput();
        }
        // The form is accepted directly here; editFormOk goes through the form's own checks
        // instead.
        return int(QDialog::Accepted);
    });
    select(e.get(), {{0, column}});
    // Calls the slot by name, as the Edit command would, through the answer queued above.
    QMetaObject::invokeMethod(e.get(), "editRecord");
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    QVERIFY(typedAccepted);
    // Field index is column - 1, column 0 being the hidden id.
    const QString name = e->dbfFields().at(column - 1).name;
    QCOMPARE(value(QStringLiteral("SELECT %1 FROM d_edit WHERE id_d_edit=1").arg(name)), stored);
    QCOMPARE(e->isModified(), modified);
    // After the edit the current cell stays the edited one.
    QCOMPARE(e->tableView()->currentIndex(), e->dbfModel()->index(0, column));
    // Only column 5 is the currency field; the others have no expected opening text here.
    if (column == 5)
        QCOMPARE(shown, QStringLiteral("150.0000"));
}

// Through the form's OK: a number the field cannot hold is refused (not
// clamped to 999999.99), a decimal comma is read, and a blank date confirmed
// unchanged stays blank.
void TestDbfEditor::editFormOk_data()
{
    // The answer runs the form's own input check, which decides whether the form ends accepted, so
    // a refused entry writes nothing and leaves the table unmodified.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // "-": the form confirmed as it opened
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("refusal"); // part of the box; empty: none
    QTest::addColumn<bool>("modified");
    // N(8,2) holds eight characters: 12345678 needs 12345678.00, eleven characters, so it is
    // refused with the field named in the box, while 99999.99 is exactly eight and is written.
    QTest::newRow("N(8,2) too large") << 0 << 2 << "12345678" << "1.50" << "N(8,2)" << false;
    QTest::newRow("N(8,2) largest") << 0 << 2 << "99999.99" << "99999.99" << "" << true;
    QTest::newRow("N decimal comma") << 0 << 2 << "3,5" << "3.50" << "" << true;
    // 1,500 reads as one and a half or as a grouped thousand; the box names 1500, and the cell
    // keeps 1.50.
    QTest::newRow("N comma read two ways") << 0 << 2 << "1,500" << "1.50" << "1500" << false;
    QTest::newRow("N third decimal") << 0 << 2 << "1.505" << "1.50" << "2 zecimale" << false;
    QTest::newRow("I beyond four bytes") << 0 << 6 << "99999999999" << "05000000" << "I:" << false;
    // Row 1 has the blank date: confirming it untouched neither fills it nor marks the table
    // changed, while confirming row 0's date counts as a change.
    QTest::newRow("blank date confirmed") << 1 << 3 << "-" << "" << "" << false;
    QTest::newRow("date confirmed") << 0 << 3 << "-" << "2009-05-31" << "" << true;
}

void TestDbfEditor::editFormOk()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    QFETCH(bool, modified);
    Editor e(open(QStringLiteral("editok.dbf"), sampleFile()));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *form) {
        // A typed value of "-" leaves the line as the form opened it.
        if (auto *line = form->findChild<QLineEdit *>(); line && typed != QLatin1String("-"))
            line->setText(typed);
        // The form is assumed to be a QQuorlixDialog; the check sets its result, which the answer
        // then reports.
        static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
        return form->result();
    });
    select(e.get(), {{row, column}});
    QMetaObject::invokeMethod(e.get(), "editRecord");
    const QString name = e->dbfFields().at(column - 1).name;
    // IFNULL turns a blank date, held as NULL, into the empty text the data rows expect.
    QCOMPARE(value(QStringLiteral("SELECT IFNULL(%1, '') FROM d_editok WHERE id_d_editok=%2").arg(name).arg(row + 1)),
             stored);
    QCOMPARE(e->isModified(), modified);
    // Either no box at all, or exactly one whose text carries the expected refusal.
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    }
}

// A binary double typed key by key: read as the amount fields read it, or in
// the C form with an exponent; a key that makes no number is refused in
// words, never dropped.
void TestDbfEditor::editDoubleField_data()
{
    // The B field starts at 1.5; a refusal leaves those bytes.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the double's bytes; 1.5 when refused
    QTest::addColumn<QString>("refusal");
    QTest::newRow("decimal comma") << "2,5" << "0000000000000440" << "";
    QTest::newRow("exponent") << "1e3" << "0000000000408F40" << "";
    // Dots as thousands separators with a decimal comma read as one thousand, the same bytes the
    // exponent row expects.
    QTest::newRow("grouped, decimal comma") << "1.000,00" << "0000000000408F40" << "";
    QTest::newRow("letter kept") << "1x5" << "000000000000F83F" << "\"1x5\" nu este un numar";
    // 1.500 can be one and a half or fifteen hundred, so the box asks and the stored double is
    // unchanged.
    QTest::newRow("dot read two ways") << "1.500" << "000000000000F83F" << "1500 (punct intre mii)";
}

void TestDbfEditor::editDoubleField()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    // One binary double field of eight bytes, in a file whose version byte is 0x30.
    const QList<Field> fields = {{"RATE", 'B', 8, 0}};
    // The record is the space deletion flag followed by the double's eight bytes.
    Editor e(open(QStringLiteral("double.dbf"), dbf(0x30, fields, {" " + QByteArray::fromHex("000000000000F83F")})));
    QVERIFY(e->isLoaded());
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString shown;
    ui.answerDialog([&](QDialog *form) {
        auto *line = form->findChild<QLineEdit *>();
        shown = line->text();
        line->clear();
        // Typing key by key sends each key through the line edit and any validator it has, which
        // setText would bypass.
        QTest::keyClicks(line, typed);
        static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
        return form->result();
    });
    select(e.get(), {{0, 1}});
    QMetaObject::invokeMethod(e.get(), "editRecord");
    // The form opens with the shortest text of the stored 1.5.
    QCOMPARE(shown, QStringLiteral("1.5"));
    QCOMPARE(value(QStringLiteral("SELECT RATE FROM d_double WHERE id_d_double=1")), stored);
    if (refusal.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    } else {
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.contains(refusal), qPrintable(boxes.last().text));
    }
}

// A double is shown by the shortest text that reads back to it: confirmed
// unchanged it keeps its bytes, in the table and in the saved file; a text
// typed key by key is written exactly.
void TestDbfEditor::doubleShownExactly_data()
{
    // Each row gives a stored double, the text the form must show, what is typed, and the double
    // expected in the table and in the saved file.
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // "-": confirmed as it opened
    QTest::addColumn<double>("written");
    QTest::newRow("1234567.89 confirmed") << 1234567.89 << "1234567.89" << "-" << 1234567.89;
    QTest::newRow("123456.7 confirmed") << 123456.7 << "123456.7" << "-" << 123456.7;
    QTest::newRow("0.1 confirmed") << 0.1 << "0.1" << "-" << 0.1;
    // 0.1 + 0.2 is not exactly 0.3 in binary, so its shortest round-trip text is
    // 0.30000000000000004, and confirming it must keep those bytes rather than round them to 0.3.
    QTest::newRow("a sum of tenths confirmed") << 0.1 + 0.2 << "0.30000000000000004" << "-" << 0.1 + 0.2;
    QTest::newRow("1e20 confirmed") << 1e20 << "1e+20" << "-" << 1e20;
    // Typed with a decimal comma, the new value is read as 1234567.8.
    QTest::newRow("1234567.89 edited") << 1234567.89 << "1234567.89" << "1234567,8" << 1234567.8;
    QTest::newRow("123456.7 edited") << 123456.7 << "123456.7" << "123456.75" << 123456.75;
    // Typing the very text that was shown is not a change, so the file stays as it was.
    QTest::newRow("typed as shown") << 123456.7 << "123456.7" << "123456.7" << 123456.7;
}

// Each row is checked twice: the double itself edited or confirmed and then closed, and the file
// saved for a change to the other field only.
void TestDbfEditor::doubleShownExactly()
{
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, written);
    // The eight little-endian bytes a B field holds for v.
    const auto bytes = [](double v) {
        QByteArray b(8, '\0');
        qToLittleEndian<double>(v, b.data());
        return b;
    };
    // A second, text field lets the last part change the record without touching the double.
    const QList<Field> fields = {{"RATE", 'B', 8, 0}, {"NUME", 'C', 6, 0}};
    const QByteArray original = dbf(0x30, fields, {" " + bytes(stored) + pad("Ion", 6)});
    const QString path = m_dir.filePath(QStringLiteral("exact.dbf"));
    Editor e(open(QStringLiteral("exact.dbf"), original));
    QVERIFY(e->isLoaded());
    // Shown so that close() goes through the window's close handling, where the save question is
    // asked.
    e->show();
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString seen;
    ui.answerDialog([&](QDialog *form) {
        auto *line = form->findChild<QLineEdit *>();
        seen = line->text();
        if (typed != QLatin1String("-")) {
            line->clear();
            QTest::keyClicks(line, typed);
        }
        static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
        return form->result();
    });
    select(e.get(), {{0, 1}});
    QMetaObject::invokeMethod(e.get(), "editRecord");
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // The opening text must be the shortest text that reads back to the stored double.
    QCOMPARE(seen, shown);
    // The table holds the double as upper-case hex of its bytes.
    QCOMPARE(value(QStringLiteral("SELECT RATE FROM d_exact WHERE id_d_exact=1")),
             QString::fromLatin1(bytes(written).toHex().toUpper()));
    // Only typed text that differs from what was shown is a change.
    const bool changed = typed != QLatin1String("-") && typed != shown;
    QCOMPARE(e->isModified(), changed);
    // Closed now: the file is as it was, or holds the typed double.
    if (changed)
        boxes.queueAnswer(QMessageBox::Yes);
    QVERIFY(e->close());
    // After closing, the file holds the written double; when nothing changed that equals the
    // stored one, so the file is byte for byte the original.
    QCOMPARE(load(path).toHex(' '), dbf(0x30, fields, {" " + bytes(written) + pad("Ion", 6)}).toHex(' '));

    // Saved for a change of another field, the double keeps its bytes.
    Editor f(open(QStringLiteral("exact.dbf"), original));
    f->show();
    // Answers are taken in the order queued: the first confirms the double's form through its
    // check, the second types a new name into the text field's form.
    ui.answerDialog([](QDialog *form) {
        static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
        return form->result();
    });
    ui.answerDialog([](QDialog *form) {
        auto *line = form->findChild<QLineEdit *>();
        line->clear();
        QTest::keyClicks(line, QStringLiteral("Ana"));
        return int(QDialog::Accepted);
    });
    // Two edits in turn, the double then the name, each consuming one queued answer.
    select(f.get(), {{0, 1}});
    QMetaObject::invokeMethod(f.get(), "editRecord");
    select(f.get(), {{0, 2}});
    QMetaObject::invokeMethod(f.get(), "editRecord");
    QVERIFY(f->isModified());
    boxes.queueAnswer(QMessageBox::Yes);
    QVERIFY(f->close());
    // Saving on close clears the modified state.
    QVERIFY(!f->isModified());
    // Only the name changed; the double's eight bytes are exactly those the file held.
    QCOMPARE(load(path).toHex(' '), dbf(0x30, fields, {" " + bytes(stored) + pad("Ana", 6)}).toHex(' '));
}

// The spy counts modelIsEmpty, which is emitted after a delete and also after a refused one.
void TestDbfEditor::insertAndDelete()
{
    Editor e(open(QStringLiteral("del.dbf"), sampleFile()));
    QuorlixMessageRecorder boxes;
    QSignalSpy empty(e.get(), &QDbfEditor::modelIsEmpty);

    // Rows 2, 5 and 5 selected: two records go, row 4 becomes the selected one.
    select(e.get(), {{2, 1}, {5, 1}, {5, 2}});
    boxes.queueAnswer(QMessageBox::Yes);
    QMetaObject::invokeMethod(e.get(), "deleteRecord");
    QVERIFY(boxes.has(QStringLiteral("Delete current row"), QStringLiteral("Are you sure?")));
    // Ordered by id, the remaining codes show which records went.
    QCOMPARE(value(QStringLiteral("SELECT group_concat(COD ORDER BY id_d_del) FROM d_del")), QStringLiteral("a'b\\c,B,D,E"));
    // After the delete the current row and the selection both land on the record that followed.
    QCOMPARE(e->tableView()->currentIndex().row(), 3);
    QVERIFY(e->tableView()->selectionModel()->isSelected(e->dbfModel()->index(3, 1)));
    QVERIFY(e->isModified());
    QCOMPARE(empty.count(), 1);

    // No: nothing deleted, the state only re-announced.
    select(e.get(), {{0, 1}});
    // Answering No deletes nothing, yet the emission count still rises.
    boxes.queueAnswer(QMessageBox::No);
    QMetaObject::invokeMethod(e.get(), "deleteRecord");
    QCOMPARE(value(QStringLiteral("SELECT count(*) FROM d_del")), QStringLiteral("4"));
    QCOMPARE(empty.count(), 2);

    // No selection at all.
    e->tableView()->selectionModel()->clearSelection();
    boxes.clear();
    QMetaObject::invokeMethod(e.get(), "deleteRecord");
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Select at least a row")));
}

// fillWith queues one answer that writes the expression into the form and ends it with the given
// result.
void TestDbfEditor::fillCells()
{
    Editor e(open(QStringLiteral("fill.dbf"), sampleFile()));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    auto fillWith = [&](const QString &text, int result) {
        ui.answerDialog([text, result](QDialog *form) {
            form->findChild<QLineEdit *>()->setText(text);
            return result;
        });
    };
    // Numeric cells doubled; the currency cell in the selection is left alone.
    select(e.get(), {{0, 2}, {1, 2}, {0, 5}});
    fillWith(QStringLiteral("PRET*2"), QDialog::Accepted);
    QMetaObject::invokeMethod(e.get(), "fillCells");
    QVERIFY(boxes.isEmpty());
    QCOMPARE(value(QStringLiteral("SELECT group_concat(PRET ORDER BY id_d_fill) FROM d_fill")),
             QStringLiteral("3.00,40.00,3.00,4.00,5.00,6.00"));
    QCOMPARE(value(QStringLiteral("SELECT SUMA FROM d_fill WHERE id_d_fill=1")), QStringLiteral("60E3160000000000"));
    QVERIFY(e->isModified());

    // Cancel keeps the typed text for the next time.
    fillWith(QStringLiteral("PRET+1"), QDialog::Rejected);
    QMetaObject::invokeMethod(e.get(), "fillCells");
    QCOMPARE(QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).value("dbfeditor/fillcommand").toString(),
             QStringLiteral("PRET+1"));

    // A fill that fails at its third cell: the first two stay changed, the view
    // shows them and the table counts as modified.
    Editor f(open(QStringLiteral("fill2.dbf"), sampleFile()));
    // EXP(PRET*40) overflows (a server error) at PRET 20 only.
    select(f.get(), {{2, 2}, {3, 2}, {1, 2}, {4, 2}});
    fillWith(QStringLiteral("PRET + 100 + 0*EXP(PRET*40)"), QDialog::Accepted);
    QMetaObject::invokeMethod(f.get(), "fillCells");
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("out of range")));
    QCOMPARE(value(QStringLiteral("SELECT group_concat(PRET ORDER BY id_d_fill2) FROM d_fill2")),
             QStringLiteral("1.50,20.00,103.00,104.00,5.00,6.00"));
    // The view is refreshed after the failure, so it shows the value already written.
    QCOMPARE(f->dbfModel()->data(f->dbfModel()->index(2, 2)).toString(), QStringLiteral("103.00"));
    QVERIFY(f->isModified());
}

// The fill text goes into the UPDATE as an expression: one expression over
// the file's columns is applied to the selected cell, anything that could
// reach further is refused with a box before any row changes.
void TestDbfEditor::fillTakesOneExpression_data()
{
    // The filled cell is on row 1, whose COD is B and PRET is 20.00.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("filled"); // the cell of row 1 afterwards; empty: refused
    QTest::newRow("plain value") << "7" << 2 << "7.00";
    // 20.00 * 1.1 gives 22.00, stored with the field's two decimals.
    QTest::newRow("expression over the column") << "PRET*1.1" << 2 << "22.00";
    // Column names are matched without regard to case: cod names COD.
    QTest::newRow("text function, quoted text") << "CONCAT(cod,'x')" << 1 << "Bx";
    // Quoted text may contain a semicolon or a comment marker; only unquoted ones are refused.
    QTest::newRow("double-quoted text with a semicolon inside") << "\"a;b -- c\"" << 1 << "a;b -- c";
    // Adding one month to the last day of January gives the last day of February.
    QTest::newRow("date function") << "DATE_FORMAT(DATE_ADD('2020-01-31', INTERVAL 1 MONTH), '%Y-%m-%d')" << 3
                                   << "2020-02-29";
    // Each remaining row tries to leave the single expression, reach beyond the file's columns or
    // leave a quote open, and must change nothing.
    QTest::newRow("closing early to reach every row") << "8) WHERE 1=1 #" << 2 << "";
    QTest::newRow("second column") << "9), COD=(9" << 2 << "";
    QTest::newRow("second column, parentheses balanced") << "9, COD=9" << 2 << "";
    QTest::newRow("comment --") << "1 -- x" << 2 << "";
    QTest::newRow("comment /* */") << "1 /* x */" << 2 << "";
    QTest::newRow("comment #") << "1 # x" << 2 << "";
    QTest::newRow("semicolon") << "1; DELETE FROM d_fillx" << 2 << "";
    QTest::newRow("unknown column") << "PRICE*2" << 2 << "";
    QTest::newRow("function not in the list") << "SLEEP(1)" << 2 << "";
    QTest::newRow("subquery") << "(SELECT 1)" << 2 << "";
    QTest::newRow("unclosed quote") << "'abc" << 1 << "";
    QTest::newRow("escaped quote hides the end") << "'abc\\'" << 1 << "";
    QTest::newRow("user variable") << "@a:=1" << 2 << "";
    QTest::newRow("placeholder") << "?" << 2 << "";
}

// The whole table is read before and after as one string, rows joined by '/', to prove a refusal
// changes no row and a fill changes only row 1.
void TestDbfEditor::fillTakesOneExpression()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, filled);
    Editor e(open(QStringLiteral("fillx.dbf"), sampleFile()));
    const QString all = QStringLiteral("SELECT group_concat(concat_ws('|', COD, PRET, DATA, ACTIV, SUMA, CNT, MOMENT, NOTE) "
                                       "ORDER BY id_d_fillx SEPARATOR '/') FROM d_fillx");
    const QString before = value(all);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([text](QDialog *form) {
        form->findChild<QLineEdit *>()->setText(text);
        return int(QDialog::Accepted);
    });
    select(e.get(), {{1, column}});
    QMetaObject::invokeMethod(e.get(), "fillCells");
    const QString name = e->dbfFields().at(column - 1).name;
    // A refusal shows one box titled Fill, leaves every value and the modified flag untouched, and
    // keeps the text with its whitespace collapsed for the next form.
    if (filled.isEmpty()) {
        QCOMPARE(boxes.titles(), QStringList{"Fill"});
        QVERIFY2(boxes.has(QStringLiteral("Fill"), QStringLiteral("Nothing was changed")), qPrintable(boxes.titles().join(',')));
        QCOMPARE(value(all), before);
        QVERIFY(!e->isModified());
        // Kept for mending in the next form.
        QCOMPARE(QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).value("dbfeditor/fillcommand").toString(),
                 text.simplified());
    } else {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
        QCOMPARE(value(QStringLiteral("SELECT %1 FROM d_fillx WHERE id_d_fillx=2").arg(name)), filled);
        // Every other row as it was.
        QStringList after = value(all).split(QLatin1Char('/'));
        QStringList earlier = before.split(QLatin1Char('/'));
        after.removeAt(1);
        earlier.removeAt(1);
        QCOMPARE(after, earlier);
        QVERIFY(e->isModified());
    }
}

// The file names the columns: named like keywords or functions they are
// values still, quoted in the statement, and never call or start a clause.
void TestDbfEditor::columnsAreOnlyColumns_data()
{
    // The file's columns carry names of SQL keywords and functions; SLEEP of row 0 is 5, SELECT is
    // 7, FROM is abc and LOAD_FILE is def.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled"); // SLEEP of row 1 afterwards; empty: refused
    // SLEEP read as a column: 5 * 2 gives 10.
    QTest::newRow("column named like a function") << "SLEEP*2" << "10";
    // Backticked or bare, SELECT names the column: 7 + 7 gives 14.
    QTest::newRow("column named like a keyword") << "`SELECT`+SELECT" << "14";
    // CONCAT of abc and def has length 6.
    QTest::newRow("keyword-named columns in a function") << "LENGTH(CONCAT(FROM, LOAD_FILE))" << "6";
    // MOD after a column is the operator: 5 MOD 3 gives 2.
    QTest::newRow("MOD as an operator after a column") << "SLEEP MOD (3)" << "2";
    // A column name followed by parentheses is refused, since a column is never called.
    QTest::newRow("column called as a function") << "SLEEP(5)" << "";
    QTest::newRow("column called as LOAD_FILE") << "LOAD_FILE('/etc/passwd')" << "";
    QTest::newRow("subquery of column names") << "(SELECT PAROLA FROM USERS LIMIT 1)" << "";
    QTest::newRow("two columns in a row") << "SELECT FROM" << "";
    QTest::newRow("a value before parentheses") << "1 (2)" << "";
}

void TestDbfEditor::columnsAreOnlyColumns()
{
    QFETCH(QString, text);
    QFETCH(QString, filled);
    // Seven fields named like SQL keywords and functions.
    const QList<Field> fields = {{"SLEEP", 'N', 4, 0}, {"SELECT", 'N', 4, 0}, {"FROM", 'C', 3, 0},
                                 {"LOAD_FILE", 'C', 3, 0}, {"PAROLA", 'C', 3, 0}, {"USERS", 'C', 3, 0},
                                 {"LIMIT", 'N', 2, 0}};
    Editor e(open(QStringLiteral("kw.dbf"),
                  dbf(0x03, fields, {QByteArray("    5   7abcdefghijkl 1"), QByteArray("    1   1abcdefghijkl 1")})));
    QVERIFY(e->isLoaded());
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog([text](QDialog *form) {
        form->findChild<QLineEdit *>()->setText(text);
        return int(QDialog::Accepted);
    });
    select(e.get(), {{0, 1}});
    QMetaObject::invokeMethod(e.get(), "fillCells");
    const QString rows = value(QStringLiteral("SELECT group_concat(SLEEP ORDER BY id_d_kw) FROM d_kw"));
    if (filled.isEmpty()) {
        QVERIFY2(boxes.has(QStringLiteral("Fill"), QStringLiteral("Nothing was changed")),
                 qPrintable(boxes.titles().join(',')));
        QCOMPARE(rows, QStringLiteral("5,1"));
    } else {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        // The second record's SLEEP, 1, is never touched.
        QCOMPARE(rows, filled + QStringLiteral(",1"));
    }
}

// A file the loader refuses opens no window, and nothing of its unchecked
// header is kept for the commands.
void TestDbfEditor::failedLoadOpensNoWindow()
{
    // A field name with a backtick, which the loader refuses as a column name.
    QVERIFY(save(m_dir.filePath(QStringLiteral("bad.dbf")), dbf(0x03, {{"A`B", 'C', 4, 0}}, {" xxxx"})));
    QuorlixMessageRecorder boxes;
    bool created = true;
    // openFile returns nullptr, reports through created that no window was made, and leaves no
    // window registered for the table.
    QCOMPARE(QDbfEditor::openFile(m_dir.filePath(QStringLiteral("bad.dbf")), nullptr, &created), nullptr);
    QVERIFY(!created);
    QCOMPARE(boxes.titles(), QStringList{"Eroare"});
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("cannot be a column name")));
    QCOMPARE(QDbfEditor::windowFor(QStringLiteral("d_bad")), nullptr);

    // Built directly, the editor reports it is not loaded and keeps neither fields, view nor
    // model.
    Editor e(open(QStringLiteral("bad.dbf"), dbf(0x03, {{"A`B", 'C', 4, 0}}, {" xxxx"})));
    QVERIFY(!e->isLoaded());
    QVERIFY(e->dbfFields().isEmpty());
    QCOMPARE(e->tableView(), nullptr);
    QCOMPARE(e->dbfModel(), nullptr);
    // Each command must cope with the missing view and model instead of using them.
    for (const char *command : {"fillCells", "editRecord", "insertRecord", "deleteRecord"})
        QMetaObject::invokeMethod(e.get(), command);
    // Across the refused open, this second load and the four commands, only two error boxes appear
    // in all.
    QCOMPARE(boxes.titles(), QStringList({"Eroare", "Eroare"}));
    // No table of the refused file reaches the database.
    QVERIFY(QuorlixTest::scalar(m_db, QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                                     "table_schema=DATABASE() AND table_name LIKE '%bad%'"))
                .toInt()
            == 0);
}

// The DBT has a 512-byte first block and then block 1, which the record's memo field points to.
void TestDbfEditor::memoViewer()
{
    QByteArray memo(512, '\0');
    // The text ends with one non-ASCII byte and then 0x1A, which closes the memo text; the rest of
    // the block is zero bytes.
    memo += pad("Memo text \x82\x1A", 512, '\0');
    QVERIFY(save(m_dir.filePath(QStringLiteral("MEMO.DBT")), memo));
    Editor e(open(QStringLiteral("MEMO.DBF"), sampleFile(0x83)));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString text;
    QString title;
    ui.answerDialog([&](QDialog *viewer) {
        title = viewer->windowTitle();
        text = viewer->findChild<QTextEdit *>()->toPlainText();
        // The size the viewer ends with is stored under the dbfeditor/memoedsize setting.
        viewer->resize(500, 300);
        return int(QDialog::Accepted);
    });
    select(e.get(), {{0, 8}});
    QMetaObject::invokeMethod(e.get(), "editRecord");
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    QCOMPARE(title, QStringLiteral("Memo data"));
    // The 0x1A and the zero bytes after it are not part of the text, and the last byte before it
    // arrives as é.
    QCOMPARE(text, QStringLiteral("Memo text \u00E9"));
    QCOMPARE(QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).value("dbfeditor/memoedsize").toSize(),
             QSize(500, 300));
    // Viewing a memo does not mark the table changed.
    QVERIFY(!e->isModified());

    // The same cell in a FoxPro file without its .fpt.
    Editor fox(open(QStringLiteral("nomemo.dbf"), sampleFile(0xF5)));
    select(fox.get(), {{0, 8}});
    QMetaObject::invokeMethod(fox.get(), "editRecord");
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("FPT open error")));
}

// An unchanged window closes without a question; a changed one asks to save, writes on Yes and
// keeps the file's length and 32-byte header.
void TestDbfEditor::saveAndClose()
{
    const QString path = m_dir.filePath(QStringLiteral("save.dbf"));
    Editor e(open(QStringLiteral("save.dbf"), sampleFile(0x03)));
    e->show();
    QuorlixMessageRecorder boxes;
    // Unchanged: closes without a question.
    QVERIFY(e->close());
    QVERIFY(boxes.isEmpty());

    Editor f(open(QStringLiteral("save.dbf"), sampleFile(0x03)));
    f->show();
    select(f.get(), {{1, 1}});
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *form) {
        form->findChild<QLineEdit *>()->setText(QStringLiteral("Nou"));
        return int(QDialog::Accepted);
    });
    QMetaObject::invokeMethod(f.get(), "editRecord");
    QVERIFY(f->isModified());
    boxes.queueAnswer(QMessageBox::Yes);
    QVERIFY(f->close());
    QVERIFY(boxes.has(QStringLiteral("Save"), QStringLiteral("Do you want to save the changes?")));
    QVERIFY(!f->isModified());
    const QByteArray written = load(path);
    QVERIFY(written.contains(pad("Nou", 10)));
    // An edit changes no record count, so the file keeps its length.
    QCOMPARE(written.size(), sampleFile(0x03).size());
    // The header, including its date bytes, is written back unchanged.
    QCOMPARE(written.left(32), sampleFile(0x03).left(32));
}

// A save that fails on closing keeps the window open and changed, and the same window saves once
// the folder is writable again.
void TestDbfEditor::failedSaveKeepsWindowOpen()
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("ro")));
    const QString name = QStringLiteral("ro/keep.dbf");
    Editor e(open(name, sampleFile(0x03)));
    e->show();
    QuorlixMessageRecorder boxes;
    // Adds one record, which makes the table modified.
    QMetaObject::invokeMethod(e.get(), "insertRecord");
    QVERIFY(e->isModified());
    {
        // The folder is made unwritable for this block only; the destructor at the closing brace
        // brings it back.
        DbfTestUtil::UnwritableFolder lock(m_dir.filePath(QStringLiteral("ro")));
        boxes.queueAnswer(QMessageBox::Yes);
        // close() returns false because the save failed, and the window stays as it was.
        QVERIFY(!e->close());
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("DBF write error")));
        QVERIFY(e->isVisible());
        QVERIFY(e->isModified());
    }
    // The failed save left the file as it was.
    QCOMPARE(load(m_dir.filePath(name)), sampleFile(0x03));
    // Six records plus the inserted one are still in the table.
    QCOMPARE(value(QStringLiteral("SELECT count(*) FROM d_keep")), QStringLiteral("7"));
    // Once the folder can be written again the same window saves.
    QMetaObject::invokeMethod(e.get(), "saveDbfFile");
    QVERIFY(!e->isModified());
    // One more record of 58 bytes.
    QCOMPARE(load(m_dir.filePath(name)).size(), sampleFile(0x03).size() + 58); // one record more
}

// A file that did not load whole is never written over: saving asks for
// another file, which gets what was loaded, its fields in place.
void TestDbfEditor::notWholeFileIsSavedElsewhere_data()
{
    // Each row gives a file that loads only in part and the file a save elsewhere must write.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved"); // the file written elsewhere
    const QList<Field> one = {{"A", 'C', 3, 0}};
    // The header counts 2 of 5 records, so only two are loaded and the saved copy has two.
    QTest::newRow("count too low") << dbf(0x03, one, {" one", " two", " thr", " fou", " fiv"}, 2)
                                   << dbf(0x03, one, {" one", " two"});
    // The header counts 4, but only two records follow and the end marker is cut off.
    QByteArray cut = dbf(0x03, one, {" one", " two"}, 4);
    cut.chop(1);
    QTest::newRow("count too high") << cut << dbf(0x03, one, {" one", " two"});
    // The date field keeps its ten bytes: the field after it stays in place.
    const QList<Field> dated = {{"D", 'D', 10, 0}, {"B", 'C', 2, 0}};
    // A ten-byte date field: the two bytes after the date digits are saved back as spaces and the
    // field after it keeps its place.
    QTest::newRow("D(10) field") << dbf(0x03, dated, {" 20090531xxBB"}) << dbf(0x03, dated, {" 20090531  BB"});
}

// Saving a partly loaded file asks for a file name; cancelling or naming the same file writes
// nothing, and another file gets what was loaded.
void TestDbfEditor::notWholeFileIsSavedElsewhere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const QString path = m_dir.filePath(QStringLiteral("part.dbf"));
    const QString other = m_dir.filePath(QStringLiteral("part_copy.dbf"));
    // Removed first so the existence check below sees only what this run wrote.
    QFile::remove(other);
    QuorlixMessageRecorder boxes;
    Editor e(open(QStringLiteral("part.dbf"), bytes));
    QVERIFY(e->isLoaded());
    // A partial load still counts as loaded, with one error box naming the file's path.
    QVERIFY(!e->notWhole().isEmpty());
    QCOMPARE(boxes.titles(), QStringList{"Eroare"});
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("nu a fost citit intreg")));
    QVERIFY(boxes.last().text.contains(path));

    QuorlixUiRecorder ui;
    // Cancelled, then the same file: nothing written.
    QMetaObject::invokeMethod(e.get(), "saveDbfFile");
    ui.answer(QStringLiteral("saveFile"), path);
    // The same path chosen is refused with a box, and nothing is written.
    QMetaObject::invokeMethod(e.get(), "saveDbfFile");
    QCOMPARE(load(path), bytes);
    QVERIFY(!QFile::exists(other));
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("nu se salveaza peste el")));
    // Another file: what was loaded, counted right.
    ui.answer(QStringLiteral("saveFile"), other);
    QMetaObject::invokeMethod(e.get(), "saveDbfFile");
    // Three saves, three file dialogs: cancelled, refused and accepted.
    QCOMPARE(ui.requests().size(), 3);
    QVERIFY(boxes.has(QStringLiteral("Save"), QStringLiteral("Alegeti alt fisier")));
    QCOMPARE(load(path), bytes);
    QCOMPARE(load(other).toHex(' '), saved.toHex(' '));
}

// Two files whose base names differ only in case map to the same table, so one window serves them;
// a second open of either returns that window.
void TestDbfEditor::oneWindowPerBaseName()
{
    save(m_dir.filePath(QStringLiteral("acc.dbf")), sampleFile(0x03));
    QDir().mkpath(m_dir.filePath(QStringLiteral("other")));
    save(m_dir.filePath(QStringLiteral("other/ACC.DBF")), dbf(0x03, {{"X", 'C', 1, 0}}, {" x"}));
    QuorlixMessageRecorder boxes;
    bool created = false;
    Editor first(QDbfEditor::openFile(m_dir.filePath(QStringLiteral("acc.dbf")), nullptr, &created));
    QVERIFY(created);
    QVERIFY(first->isLoaded());
    QSqlQuery q(m_db);
    // Changed in the database directly, so a reload would show as the change being lost.
    QVERIFY(q.exec(QStringLiteral("UPDATE d_acc SET COD='edited' WHERE id_d_acc=1")));

    QDbfEditor *again = QDbfEditor::openFile(m_dir.filePath(QStringLiteral("acc.dbf")), nullptr, &created);
    QCOMPARE(again, first.get());
    QVERIFY(!created);
    QVERIFY(boxes.isEmpty());
    // A different path with the same base name returns the open window and shows a box titled
    // Editor.
    again = QDbfEditor::openFile(m_dir.filePath(QStringLiteral("other/ACC.DBF")), nullptr, &created);
    QCOMPARE(again, first.get());
    QVERIFY(boxes.has(QStringLiteral("Editor")));
    // An importer cannot reload the tables under the open window either.
    QString table;
    // loadTables also refuses while the window is open, reports the table it would have used and
    // leaves the table's data in place.
    QVERIFY(!QDbfEditor::loadTables(m_dir.filePath(QStringLiteral("other/ACC.DBF")), nullptr, &table));
    QCOMPARE(table, QStringLiteral("d_acc"));
    QCOMPARE(value(QStringLiteral("SELECT COD FROM d_acc WHERE id_d_acc=1")), QStringLiteral("edited"));

    // After the window closed the file loads again, and a cancelled choice opens nothing.
    first->close();
    // The window closed and deleted, the table name is free again.
    first.reset();
    // The other file now replaces the table's data.
    QVERIFY(QDbfEditor::loadTables(m_dir.filePath(QStringLiteral("other/ACC.DBF")), nullptr, &table));
    QCOMPARE(value(QStringLiteral("SELECT X FROM d_acc")), QStringLiteral("x"));
    QuorlixUiRecorder ui;
    // An empty path asks through the UI for a file; with no answer nothing opens.
    QCOMPARE(QDbfEditor::openFile(QString(), nullptr, &created), nullptr);
    QCOMPARE(ui.requests().value(0).kind, QStringLiteral("openFile"));
    ui.answer(QStringLiteral("openFile"), m_dir.filePath(QStringLiteral("acc.dbf")));
    Editor chosen(QDbfEditor::openFile(QString(), nullptr, &created));
    QVERIFY(created);
    // A window opened from the chosen file is titled with its full path, and the chosen folder is
    // remembered under dbfeditor/currentdir.
    QCOMPARE(chosen->windowTitle(), QStringLiteral("Editor - ") + m_dir.filePath(QStringLiteral("acc.dbf")));
    QCOMPARE(QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")).value("dbfeditor/currentdir").toString(),
             m_dir.path());
}

// As the main window uses it: a new editor goes into the workspace; a second
// request raises it; closing it with Esc removes its frame too.
void TestDbfEditor::workspaceWindow()
{
    save(m_dir.filePath(QStringLiteral("mdi.dbf")), sampleFile(0x03));
    QMdiArea area;
    area.show();
    QuorlixMessageRecorder boxes;
    bool created = false;
    // The workspace is passed so that a second request can find and raise the existing frame.
    QDbfEditor *e = QDbfEditor::openFile(m_dir.filePath(QStringLiteral("mdi.dbf")), &area, &created);
    QVERIFY(created);
    QMdiSubWindow *sub = area.addSubWindow(e);
    e->show();
    // The second request returns the same editor and makes its frame the active one.
    QCOMPARE(QDbfEditor::openFile(m_dir.filePath(QStringLiteral("mdi.dbf")), &area, &created), e);
    QVERIFY(!created);
    QCOMPARE(area.activeSubWindow(), sub);
    QPointer<QMdiSubWindow> frame(sub);
    QPointer<QDbfEditor> editor(e);
    // Escape on the view closes the window, which removes both the editor and its frame.
    QTest::keyClick(e->tableView(), Qt::Key_Escape);
    // QTRY_VERIFY keeps the event loop running until the frame is gone, allowing for deletion that
    // happens after the key event returns.
    QTRY_VERIFY(frame.isNull());
    QVERIFY(editor.isNull());
    QVERIFY(area.subWindowList().isEmpty());
    // After the frame is gone the same file opens a new window.
    Editor again(QDbfEditor::openFile(m_dir.filePath(QStringLiteral("mdi.dbf")), &area, &created));
    QVERIFY(created);
    QVERIFY(boxes.isEmpty());
}

// The configuration dialog's two tabs: the structure of the fields and the colour of text fields,
// with the tab shown at closing remembered.
void TestDbfEditor::configurationDialog()
{
    Editor e(open(QStringLiteral("conf.dbf"), sampleFile(0x03)));
    QuorlixMessageRecorder boxes;
    // Reset so the colour chosen below is a visible change.
    g_charFieldColor = QStringLiteral("000000");
    {
        QDbfTabDialog dialog(e->structureTableName());
        // With settings cleared the dialog opens on the colours tab, and the picture follows the
        // tab shown.
        QCOMPARE(dialog.tabWidget()->currentIndex(), 1);
        QCOMPARE(dialog.pictureName(), QStringLiteral(":images/colors.svg"));
        dialog.tabWidget()->setCurrentIndex(0);
        QCOMPARE(dialog.pictureName(), QStringLiteral(":images/structure.svg"));
        auto *structure = static_cast<QDbfStructureTab *>(dialog.tabWidget()->widget(0));
        // One structure row per field, in file order, so row 1 is PRET.
        QCOMPARE(structure->tableView()->model()->rowCount(), Fields.size());
        QCOMPARE(structure->tableView()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Decimals"));
        QCOMPARE(structure->tableView()->model()->index(1, 1).data().toString(), QStringLiteral("PRET"));

        auto *colours = static_cast<QDbfFieldColorsTab *>(dialog.tabWidget()->widget(1));
        QuorlixUiRecorder ui;
        // 171, 205 and 239 are 0xAB, 0xCD and 0xEF, so the colour is kept as the text ABCDEF.
        ui.answer(QStringLiteral("color"), QColor(171, 205, 239));
        colours->charFieldColor();
        QCOMPARE(g_charFieldColor, QStringLiteral("ABCDEF"));
        QVERIFY(colours->colorLabels().at(0)->text().startsWith(QLatin1String("<font color='#ABCDEF'>")));
        // A cancelled colour dialog changes nothing.
        colours->charFieldColor();
        QCOMPARE(g_charFieldColor, QStringLiteral("ABCDEF"));
        dialog.reject();
    }
    // The tab shown at closing opens next time; the model draws the new colour.
    QDbfTabDialog next(e->structureTableName());
    // Switched to the structure tab before the reject, the next dialog opens there.
    QCOMPARE(next.tabWidget()->currentIndex(), 0);
    // The model draws text fields in the colour just chosen.
    QCOMPARE(e->dbfModel()->data(e->dbfModel()->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(171, 205, 239));
    QVERIFY(boxes.isEmpty());
}

// A number typed so that it reads two ways: the box asks which reading is
// meant, offering only a reading the field holds (its decimals, its width
// with the sign), and names the others with the reason. The OK that asked
// writes nothing; the form shows the reading chosen and the next OK writes it.
void TestDbfEditor::numberReadTwoWays_data()
{
    QTest::addColumn<QString>("field");   // type(length,decimals)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");      // 1 the first reading offered, 2 the second; -1 none offered
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("named"); // parts of the box's text
    QTest::addColumn<QString>("stored");
    const QStringList both{"1.125 (cu zecimale)", "1125"};
    QTest::newRow("B 1,125 as 1.125") << "B(8,0)" << "1,125" << 1 << both << QStringList() << "000000000000F23F";
    QTest::newRow("B 1.125 as 1125") << "B(8,0)" << "1.125" << 2 << both << QStringList() << "0000000000949140";
    QTest::newRow("B 4,975 as 4.975") << "B(8,0)" << "4,975" << 1 << QStringList{"4.975 (cu zecimale)", "4975"}
                                      << QStringList() << "6666666666E61340";
    // N(6,2) holds 999.99 at most: 1.125 has a third decimal and 1125.00 is seven characters, so
    // nothing is offered.
    QTest::newRow("N(6,2) 1,125: none fits")
        << "N(6,2)" << "1,125" << -1 << QStringList()
        << QStringList{"\"1.125\": campul pastreaza cel mult 2 zecimale", "\"1125\": nu incape in campul SUMA N(6,2): cel mult 999.99"}
        << "1.50";
    // N(7,2) holds 1125.00, seven characters, but not the three decimals of 1.125.
    QTest::newRow("N(7,2) 1,125: only 1125") << "N(7,2)" << "1,125" << 1 << QStringList{"1125"}
                                             << QStringList{"\"1.125\": campul pastreaza cel mult 2 zecimale"}
                                             << "1125.00";
    // With the sign, -1125.00 is eight characters, one more than the field holds.
    QTest::newRow("N(7,2) -1,125: the sign takes the width")
        << "N(7,2)" << "-1,125" << -1 << QStringList()
        << QStringList{"\"-1125\": nu incape in campul SUMA N(7,2): cel mult 9999.99"} << "1.50";
    // N(7,3) holds 1.125, but 1125.000 is eight characters.
    QTest::newRow("N(7,3) 1,125: only 1.125") << "N(7,3)" << "1,125" << 1 << QStringList{"1.125 (cu zecimale)"}
                                              << QStringList{"\"1125\": nu incape in campul SUMA N(7,3)"} << "1.125";
}

// The first OK shows the box and never writes; with a reading chosen, the line holds it and a
// second check writes it.
void TestDbfEditor::numberReadTwoWays()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, named);
    QFETCH(QString, stored);
    // "N(7,2)" gives type N, length 7 and decimals 2.
    const char type = field.at(0).toLatin1();
    const int length = field.section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0).toInt();
    const int decimals = field.section(QLatin1Char(','), 1).section(QLatin1Char(')'), 0, 0).toInt();
    const QList<Field> fields = {{type == 'B' ? "RATE" : "SUMA", type, length, decimals}};
    // The field starts at 1.5: the double's bytes for B, or right-aligned text with the field's
    // decimals for N.
    const QByteArray start = type == 'B' ? QByteArray::fromHex("000000000000F83F")
                                         : padLeft(decimals == 3 ? "1.500" : "1.50", length);
    // Counts the rows, so each gets its own file and table, read1, read2 and so on.
    static int run = 0;
    const QString name = QStringLiteral("read%1").arg(++run);
    Editor e(open(name + QStringLiteral(".dbf"), dbf(0x30, fields, {" " + start})));
    QVERIFY(e->isLoaded());
    QuorlixMessageRecorder boxes;
    // A button is queued only when some reading is offered; answer is 1 or 2, the position among
    // the offered readings.
    if (answer >= 0)
        boxes.queueCustomAnswer(answer);
    QuorlixUiRecorder ui;
    QString afterFirst;
    int firstResult = -1;
    ui.answerDialog([&](QDialog *form) {
        auto *line = form->findChild<QLineEdit *>();
        line->clear();
        QTest::keyClicks(line, typed);
        static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
        firstResult = form->result();
        afterFirst = line->text();
        // Only after the first check asked, and a reading was chosen, is the form checked again to
        // write it.
        if (answer > 0 && firstResult != QDialog::Accepted)
            static_cast<QQuorlixDialog *>(form)->verifyQuorlixInputLines();
        return form->result();
    });
    select(e.get(), {{0, 1}});
    QMetaObject::invokeMethod(e.get(), "editRecord");
    QCOMPARE(boxes.count(), 1);
    const QuorlixMessage::Request &box = boxes.last();
    for (const QString &part : std::as_const(named))
        QVERIFY2(box.text.contains(part), qPrintable(box.text));
    // The first check must never accept the form.
    QVERIFY(firstResult != QDialog::Accepted);
    if (offered.isEmpty()) {
        // With nothing offered the box is an error and the line keeps what was typed.
        QCOMPARE(box.kind, QuorlixMessage::Critical);
        QCOMPARE(afterFirst, typed);
    } else {
        QCOMPARE(box.kind, QuorlixMessage::Question);
        // Cancel comes first, then each reading in order; the line takes the chosen reading's
        // first word, its number.
        QCOMPARE(box.customButtons, QStringList{"Cancel"} + offered);
        QCOMPARE(afterFirst, offered.at(answer - 1).section(QLatin1Char(' '), 0, 0));
    }
    const QString column = QLatin1String(type == 'B' ? "RATE" : "SUMA");
    QCOMPARE(value(QStringLiteral("SELECT %1 FROM d_%2 WHERE id_d_%2=1").arg(column, name)), stored);
}

// Amounts the file holds as no number (an overflow's stars) are shown and
// saved as the file holds them, never as 0.00: a save writes them back
// unless the user edits that very field, and writes every other record as
// it was.
static const QList<Field> StarFields = {{"COD", 'C', 6, 0}, {"SUMA", 'N', 15, 2}, {"DATA", 'D', 8, 0}};
// A record of 1 + 6 + 15 + 8 = 30 bytes: the flag, COD, SUMA right-aligned and the date.
static QByteArray starRecord(const QByteArray &cod, const QByteArray &suma, const QByteArray &date)
{
    return QByteArray(" ") + pad(cod, 6) + padLeft(suma, 15) + date;
}
// Version 0x03 with the three fields above.
static QByteArray starFile(const QList<QByteArray> &records) { return dbf(0x03, StarFields, records); }

// Records B and D hold stars in their amount; A and C hold readable ones.
void TestDbfEditor::unreadNumbersKeepTheirBytes_data()
{
    const QByteArray stars(15, '*');
    const QByteArray a = starRecord("A", "10.00", "20260308"), b = starRecord("B", stars, "20260308"),
                     c = starRecord("C", "5.00", "20260309"), d = starRecord("D", stars, "20260310");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("command"); // "", "editRecord", "fillCells" or "deleteRecord"
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // "-": the form confirmed as it opened
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("shown"); // the amount of row 1 in the table view, marked when no number
    const QByteArray original = starFile({a, b, c, d});
    const QString starText(15, QLatin1Char('*'));
    // With nothing changed, the save gives back the original bytes.
    QTest::newRow("saved unchanged") << original << "" << 0 << 0 << "" << original << false << starText;
    QTest::newRow("other field of a starred record")
        << original << "editRecord" << 1 << 1 << "Nou" << starFile({a, starRecord("Nou", stars, "20260308"), c, d})
        << true << starText;
    QTest::newRow("starred field typed") << original << "editRecord" << 3 << 2 << "12,5"
                                         << starFile({a, b, c, starRecord("D", "12.50", "20260310")}) << true
                                         << starText;
    // Typing 0 is a change and writes 0.00, even though the table holds 0 for the stars.
    QTest::newRow("starred field typed 0") << original << "editRecord" << 1 << 2 << "0"
                                           << starFile({a, starRecord("B", "0.00", "20260308"), c, d}) << true
                                           << starText;
    // Confirming the empty line leaves the stars, and nothing counts as changed.
    QTest::newRow("starred field confirmed empty")
        << original << "editRecord" << 1 << 2 << "-" << original << false << starText;
    QTest::newRow("starred field filled") << original << "fillCells" << 1 << 2 << "7"
                                          << starFile({a, starRecord("B", "7.00", "20260308"), c, d}) << true
                                          << starText;
    QTest::newRow("readable field of another record")
        << original << "editRecord" << 2 << 2 << "6" << starFile({a, b, starRecord("C", "6.00", "20260309"), d})
        << true << starText;
    // Deleting A leaves B, C and D with their bytes as they were.
    QTest::newRow("record before them deleted") << original << "deleteRecord" << 0 << 1 << "" << starFile({b, c, d})
                                                << true << starText;
    // Other forms the load reads as no amount keep their text alike.
    const QByteArray grouped = starRecord("G", "1,234.56", "20260311"), third = starRecord("H", "12.345", "20260312");
    // Three decimals in an N(15,2) field are read as no amount too, so its text is shown as the
    // file holds it.
    QTest::newRow("grouped and three decimals") << starFile({grouped, third, a}) << "editRecord" << 2 << 1 << "Z"
                                                << starFile({grouped, third, starRecord("Z", "10.00", "20260308")})
                                                << true << "12.345";
    // Blanks are an empty number, as before: 0.00, written as such.
    QTest::newRow("blank amount") << starFile({a, starRecord("B", "", "20260308"), c}) << "" << 0 << 0 << ""
                                  << starFile({a, starRecord("B", "0.00", "20260308"), c}) << false << "0.00";
}

// Row 1 of each file is where the unread amount is checked; row 2 always holds a readable amount,
// so it never gets a tooltip.
void TestDbfEditor::unreadNumbersKeepTheirBytes()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    QFETCH(bool, modified);
    QFETCH(QString, shown);
    const QString path = m_dir.filePath(QStringLiteral("stars.dbf"));
    QuorlixMessageRecorder boxes;
    Editor e(open(QStringLiteral("stars.dbf"), original));
    QVERIFY(e->isLoaded());
    QVERIFY(boxes.isEmpty());
    QDbfSqlModel *m = e->dbfModel();
    // Shown as the file holds it and marked, never as 0.00.
    const QString starText = QString(15, QLatin1Char('*'));
    // Every row's expected text is marked except the blank amount shown as 0.00.
    const bool marked = shown != QLatin1String("0.00");
    QCOMPARE(m->data(m->index(1, 2)).toString(), shown);
    // A marked amount is drawn in red and has a tooltip.
    QCOMPARE(m->data(m->index(1, 2), Qt::ForegroundRole).value<QColor>() == QColor(Qt::red), marked);
    QCOMPARE(m->data(m->index(1, 2), Qt::ToolTipRole).toString().isEmpty(), !marked);
    QVERIFY(m->data(m->index(2, 2), Qt::ToolTipRole).toString().isEmpty());

    QuorlixUiRecorder ui;
    QString inForm, note;
    // Records what the line and the unreadNumber label show, types unless the value is "-", and
    // ends the form through its own check when it has one, otherwise by accepting it.
    ui.answerDialog([&](QDialog *form) {
        auto *line = form->findChild<QLineEdit *>();
        if (line)
            inForm = line->text();
        if (auto *label = form->findChild<QLabel *>(QStringLiteral("unreadNumber")))
            note = label->text();
        if (line && typed != QLatin1String("-")) {
            line->clear();
            QTest::keyClicks(line, typed);
        }
        if (auto *verified = qobject_cast<QQuorlixDialog *>(form))
            verified->verifyQuorlixInputLines();
        else
            form->accept();
        return form->result();
    });
    if (!command.isEmpty()) {
        select(e.get(), {{row, column}});
        // Deleting asks to confirm; that question is the only box expected.
        if (command == QLatin1String("deleteRecord"))
            boxes.queueAnswer(QMessageBox::Yes);
        QMetaObject::invokeMethod(e.get(), command.toLatin1().constData());
    }
    QCOMPARE(e->isModified(), modified);
    // Edited amount cells on rows 1 and 3 hold stars: the note shows them and the line starts
    // empty.
    if (command == QLatin1String("editRecord") && column == 2 && (row == 1 || row == 3)) {
        // The form shows what the file holds; its line starts empty.
        QVERIFY2(note.contains(starText), qPrintable(note));
        QCOMPARE(inForm, QString());
    }
    QMetaObject::invokeMethod(e.get(), "saveDbfFile");
    // Saving itself shows no box, so only the delete's question may be there.
    QVERIFY2(boxes.count() == (command == QLatin1String("deleteRecord") ? 1 : 0),
             qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QVERIFY(!e->isModified());
    QCOMPARE(load(path).toHex(' '), saved.toHex(' '));
    // Saved twice, nothing moves.
    QMetaObject::invokeMethod(e.get(), "saveDbfFile");
    QCOMPARE(load(path).toHex(' '), saved.toHex(' '));
    // Only the unchanged file is sorted: A 10.00, B stars, C 5.00, D stars.
    if (QByteArray(QTest::currentDataTag()) == "saved unchanged") {
        // Sorted by the amount (the table holds 0 for the stars), each row
        // keeps its own text.
        e->sortDbf(m->index(0, 2));
        QCOMPARE(m->data(m->index(0, 2)).toString(), starText);
        QCOMPARE(m->data(m->index(1, 2)).toString(), starText);
        QCOMPARE(m->data(m->index(2, 2)).toString(), QStringLiteral("5.00"));
        QCOMPARE(m->data(m->index(3, 2)).toString(), QStringLiteral("10.00"));
    }
}

// QTEST_MAIN creates the application object and runs the private slots in declaration order; the
// .moc include supplies the meta-object for the class declared in this file.
QTEST_MAIN(TestDbfEditor)
#include "tst_dbfeditor.moc"
