// Layout files: each line applied, left out or refusing the whole file; the
// writer's file loads back identically; the dialog's save and load buttons.
#include "qsettingstabdialog.h"
#include "quorlix_layout_file.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "settings_fixture.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestLayoutFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function, so settings written by one test and the g_currentDatabase
    // value never carry over into the next.
    void init();

    void lines_data();
    void lines();
    void refusedFileLeavesTheStore();
    void writtenFileLoadsBackIdentically();
    void fileNames_data();
    void fileNames();
    void loadThroughTheDialog();
    void unopenableFile();

private:
    // Writes content into the shared temporary directory and returns its full path, or an empty
    // string if the file cannot be opened; Truncate makes a rewrite of the same name replace the
    // old content.
    QString writeFile(const QString &name, const QByteArray &content);
    // Looks the button up by object name among all of the dialog's descendants; returning false
    // lets the caller's QVERIFY fail instead of dereferencing a null pointer.
    bool clickButton(QDialog *dialog, const char *name);
    // Created once with the test object and shared by every test function, so files written by
    // earlier tests stay in it until the object is destroyed.
    QTemporaryDir m_dir;
};

void TestLayoutFile::init()
{
    QuorlixTest::clearSettings();
    g_currentDatabase.clear();
}

QString TestLayoutFile::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(content);
    return path;
}

bool TestLayoutFile::clickButton(QDialog *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
    if (!button)
        return false;
    button->click();
    return true;
}

// Each row is one line placed second in a two-line file; value matters only for "applied" rows,
// and the others carry an invalid QVariant.
void TestLayoutFile::lines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("outcome"); // applied, left out, refused
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("window size") << QByteArray("personal/Size=@Size(511,758)") << "applied" << "personal/Size"
                                 << QVariant(QSize(511, 758));
    QTest::newRow("form size") << QByteArray("conturi_bancare/edSize=@Size(400,170)") << "applied"
                               << "conturi_bancare/edSize" << QVariant(QSize(400, 170));
    QTest::newRow("position") << QByteArray("pos=@Point(-200,300)") << "applied" << "pos" << QVariant(QPoint(-200, 300));
    QTest::newRow("current page") << QByteArray("quorlixdetalii/currenttab=@Int(3)") << "applied"
                                  << "quorlixdetalii/currenttab" << QVariant(3);
    // The trailing carriage return must be ignored, because the value still reads back as 800x600.
    QTest::newRow("crlf line end") << QByteArray("size=@Size(800,600)\r") << "applied" << "size" << QVariant(QSize(800, 600));
    QTest::newRow("large icon size") << QByteArray("pushbuttoniconsize=@Size(500,500)") << "applied"
                                     << "pushbuttoniconsize" << QVariant(QSize(500, 500));
    // String and Bool lines are read without error but counted as left out and never written;
    // "text with =" shows that an '=' inside the value does not break parsing.
    QTest::newRow("server") << QByteArray("host=@String('x')") << "left out" << "host" << QVariant();
    QTest::newRow("icon file") << QByteArray("ifn/editifn=@String(':images/x.svg')") << "left out" << "ifn/editifn"
                               << QVariant();
    QTest::newRow("option") << QByteArray("savepassword=@Bool(true)") << "left out" << "savepassword" << QVariant();
    QTest::newRow("text with =") << QByteArray("a=@String('x=y')") << "left out" << "a" << QVariant();
    // Any malformed or out-of-range line makes the whole read fail instead of skipping that line.
    QTest::newRow("one number") << QByteArray("personal/Size=@Size(511)") << "refused" << "personal/Size" << QVariant();
    QTest::newRow("not a number") << QByteArray("personal/Size=@Size(a,5)") << "refused" << "personal/Size" << QVariant();
    QTest::newRow("negative size") << QByteArray("personal/Size=@Size(-5,5)") << "refused" << "personal/Size" << QVariant();
    // Limits depend on the key: 500x500 is refused for tooliconsize and applied for
    // pushbuttoniconsize, and 10001 is refused for a window size.
    QTest::newRow("huge size") << QByteArray("personal/Size=@Size(10001,5)") << "refused" << "personal/Size" << QVariant();
    QTest::newRow("tool icons too big") << QByteArray("tooliconsize=@Size(500,500)") << "refused" << "tooliconsize"
                                        << QVariant();
    QTest::newRow("wrong type for key") << QByteArray("personal/Size=@Int(5)") << "refused" << "personal/Size" << QVariant();
    QTest::newRow("position as size") << QByteArray("pos=@Size(5,5)") << "refused" << "pos" << QVariant();
    QTest::newRow("page out of range") << QByteArray("quorlixdetalii/currenttab=@Int(101)") << "refused"
                                       << "quorlixdetalii/currenttab" << QVariant();
    QTest::newRow("unknown type") << QByteArray("x=@Bogus(1)") << "refused" << "x" << QVariant();
    // Type names and Bool values are matched exactly, so "True" is refused.
    QTest::newRow("bool not exact") << QByteArray("x=@Bool(True)") << "refused" << "x" << QVariant();
    QTest::newRow("no =") << QByteArray("personal/Size") << "refused" << "personal/Size" << QVariant();
    QTest::newRow("no @word(...)") << QByteArray("personal/Size=511,758") << "refused" << "personal/Size" << QVariant();
}

void TestLayoutFile::lines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, outcome);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    const QString text = QStringLiteral("first/Size=@Size(100,200)\n") + QString::fromUtf8(line) + QStringLiteral("\n");
    const QuorlixLayoutFile::Result r = QuorlixLayoutFile::read(text);
    if (outcome == QLatin1String("refused")) {
        QVERIFY(!r.ok);
        QCOMPARE(r.line, 2);
        // A refusal discards the lines already parsed; apply() never receives a partial result.
        QVERIFY(r.values.isEmpty());
        return;
    }
    QVERIFY2(r.ok, qPrintable(r.reason));
    // leftOut is 1 for a left-out row and 0 for an applied one, because the valid first line is
    // never counted.
    QCOMPARE(r.leftOut, outcome == QLatin1String("left out") ? 1 : 0);
    QSettings s = SettingsFixture::store();
    QuorlixLayoutFile::apply(s, r);
    QCOMPARE(s.value(QStringLiteral("first/Size")).toSize(), QSize(100, 200));
    if (outcome == QLatin1String("applied"))
        QCOMPARE(s.value(key), value);
    else
        QVERIFY(!s.contains(key));
}

// The third line (tooliconsize 500x500) is refused, so the two valid lines before it must not
// reach the store either.
void TestLayoutFile::refusedFileLeavesTheStore()
{
    {
        QSettings s = SettingsFixture::store();
        s.setValue(QStringLiteral("personal/Size"), QSize(300, 300));
        s.setValue(QStringLiteral("host"), QStringLiteral("server1"));
    }
    const QString path = writeFile(QStringLiteral("bad.qly"), "personal/Size=@Size(700,700)\n"
                                                              "pos=@Point(1,1)\n"
                                                              "tooliconsize=@Size(500,500)\n");
    int hookCalls = 0;
    QuorlixSettingsHooks hooks;
    // Counts readSettings calls; a refused file must leave this at 0.
    hooks.readSettings = [&hookCalls] { ++hookCalls; };
    QuorlixMessageRecorder boxes;
    QDetaliiTabDialog dialog(hooks);
    // Drops anything recorded while the dialog was being built, so the counts below cover only the
    // button click.
    boxes.clear();
    QuorlixUiRecorder ui;
    // Makes path the answer to the dialog's "openFile" prompt, so no real file chooser is shown.
    ui.answer(QStringLiteral("openFile"), path);
    QVERIFY(clickButton(&dialog, "loadConfigurationButton"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, QuorlixMessage::Warning);
    QVERIFY(boxes.last().text.contains(path));
    // The warning must name both the file and the failing line, which is 3.
    QVERIFY(boxes.last().text.contains(QLatin1String("3")));
    QSettings s = SettingsFixture::store();
    QCOMPARE(s.value(QStringLiteral("personal/Size")).toSize(), QSize(300, 300));
    QVERIFY(!s.contains(QStringLiteral("pos")));
    QCOMPARE(s.value(QStringLiteral("host")).toString(), QStringLiteral("server1"));
    QCOMPARE(hookCalls, 0);
}

// Stores layout keys alongside non-layout ones and saves a file. It then removes the layout keys
// and loads that file back, expecting every value to return and the non-layout values to be absent
// from the file.
void TestLayoutFile::writtenFileLoadsBackIdentically()
{
    const QList<QPair<QString, QVariant>> layout = {
        {QStringLiteral("personal/Size"), QSize(511, 758)}, {QStringLiteral("pos"), QPoint(-20, 40)},
        {QStringLiteral("size"), QSize(1024, 700)}, {QStringLiteral("tooliconsize"), QSize(41, 41)},
        {QStringLiteral("quorlixdetalii/currenttab"), 2}, {QStringLiteral("database/operedsize"), QSize(10, 20)}};
    {
        QSettings s = SettingsFixture::store();
        for (const auto &e : layout)
            s.setValue(e.first, e.second);
        // host, savepassword and deskTopColor are not layout values; they must stay out of the
        // file, and host must survive the load.
        s.setValue(QStringLiteral("host"), QStringLiteral("server1"));
        s.setValue(QStringLiteral("savepassword"), true);
        s.setValue(QStringLiteral("deskTopColor"), QStringLiteral("FF0000"));
    }
    QuorlixMessageRecorder boxes;
    QDetaliiTabDialog dialog;
    boxes.clear();
    // The answer has no extension; the file checked below is path plus ".qly".
    const QString path = m_dir.filePath(QStringLiteral("round"));
    {
        QuorlixUiRecorder ui;
        ui.answer(QStringLiteral("saveFile"), path);
        QVERIFY(clickButton(&dialog, "saveConfigurationButton"));
    }
    QFile file(path + QStringLiteral(".qly"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QLatin1String("personal/Size=@Size(511,758)")));
    QVERIFY(text.contains(QLatin1String("pos=@Point(-20,40)")));
    QVERIFY(!text.contains(QLatin1String("host")));
    QVERIFY(!text.contains(QLatin1String("FF0000")));
    {
        QSettings s = SettingsFixture::store();
        for (const auto &e : layout)
            s.remove(e.first);
        s.setValue(QStringLiteral("size"), QSize(5, 5));
    }
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), path + QStringLiteral(".qly"));
    QVERIFY(clickButton(&dialog, "loadConfigurationButton"));
    // A file with no line left out must raise no box at all.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QSettings s = SettingsFixture::store();
    for (const auto &e : layout) {
        const QVariant stored = s.value(e.first);
        // Settings values are converted back by the original type before comparing, which covers
        // QSize, QPoint and int entries.
        if (e.second.metaType().id() == QMetaType::QSize)
            QCOMPARE(stored.toSize(), e.second.toSize());
        else if (e.second.metaType().id() == QMetaType::QPoint)
            QCOMPARE(stored.toPoint(), e.second.toPoint());
        else
            QCOMPARE(stored.toInt(), e.second.toInt());
    }
    QCOMPARE(s.value(QStringLiteral("size")).toSize(), QSize(1024, 700));
    QCOMPARE(s.value(QStringLiteral("quorlixdetalii/currenttab")).toInt(), 2);
    QCOMPARE(s.value(QStringLiteral("host")).toString(), QStringLiteral("server1"));
}

// ".qly" is added unless the name already ends with it; the check is case-sensitive, so
// "office.QLY" becomes "office.QLY.qly".
void TestLayoutFile::fileNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("bare") << "office" << "office.qly";
    QTest::newRow("with extension") << "office.qly" << "office.qly";
    QTest::newRow("upper-case extension") << "office.QLY" << "office.QLY.qly";
}

void TestLayoutFile::fileNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    // A directory local to this row, so the entry count below sees only the file written here.
    QTemporaryDir dir;
    SettingsFixture::store().setValue(QStringLiteral("personal/Size"), QSize(1, 2));
    QuorlixMessageRecorder boxes;
    QDetaliiTabDialog dialog;
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("saveFile"), dir.filePath(answer));
    QVERIFY(clickButton(&dialog, "saveConfigurationButton"));
    QVERIFY(QFile::exists(dir.filePath(written)));
    // Exactly one file, so the writer does not also leave a copy under the bare name.
    QCOMPARE(int(QDir(dir.path()).entryList(QDir::Files).size()), 1);
}

void TestLayoutFile::loadThroughTheDialog()
{
    {
        QSettings s = SettingsFixture::store();
        s.setValue(QStringLiteral("host"), QStringLiteral("server1"));
        s.setValue(QStringLiteral("personal/Size"), QSize(300, 300));
    }
    // CRLF-ended file with two non-layout lines (host, password) that must be left out and two
    // layout lines that must be applied.
    const QString path = writeFile(QStringLiteral("handed.qly"), "host=@String('evil.example')\r\n"
                                                                 "password=@String('secret')\r\n"
                                                                 "personal/Size=@Size(640,480)\r\n"
                                                                 "tooliconsize=@Size(32,32)\r\n");
    QList<int> bars;
    int reads = 0;
    QuorlixSettingsHooks hooks;
    // apparenceConfig receives the number from the tool icon size line (32 here), and readSettings
    // must run exactly once after a successful load.
    hooks.apparenceConfig = [&bars](int n) { bars << n; };
    hooks.readSettings = [&reads] { ++reads; };
    QuorlixMessageRecorder boxes;
    QDetaliiTabDialog dialog(hooks);
    boxes.clear();
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), path);
    QVERIFY(clickButton(&dialog, "loadConfigurationButton"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, QuorlixMessage::Information);
    // The Information box reports the count of left-out lines, which is 2 (host and password).
    QVERIFY(boxes.last().text.contains(QLatin1String("2")));
    QSettings s = SettingsFixture::store();
    QCOMPARE(s.value(QStringLiteral("host")).toString(), QStringLiteral("server1"));
    QVERIFY(!s.contains(QStringLiteral("password")));
    QCOMPARE(s.value(QStringLiteral("personal/Size")).toSize(), QSize(640, 480));
    QCOMPARE(bars, QList<int>{32});
    QCOMPARE(reads, 1);
}

// A path that does not exist produces a single error box titled "Eroare" whose text starts with
// "Failed to open " and the path.
void TestLayoutFile::unopenableFile()
{
    QuorlixMessageRecorder boxes;
    QDetaliiTabDialog dialog;
    boxes.clear();
    QuorlixUiRecorder ui;
    ui.answer(QStringLiteral("openFile"), m_dir.filePath(QStringLiteral("missing.qly")));
    QVERIFY(clickButton(&dialog, "loadConfigurationButton"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Failed to open ") + m_dir.filePath(QStringLiteral("missing.qly"))));
}

QTEST_MAIN(TestLayoutFile)
#include "tst_layout_file.moc"
