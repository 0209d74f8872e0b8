// The report viewer and its output: view by ending, settings per base name,
// page setup mapping, real PDF files from text and HTML reports, print and
// preview through the dialog seam, the raw copy to the port stand-in, and a web
// engine without its sandbox kept to local files.
#include "qquorlixtextviewer.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_messages.h"
#include "quorlix_print.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

// init() clears the stored settings before every test, so fonts, page setup, read-only state and
// port names never carry over from one test to the next.
class TestTextViewer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void viewKind_data();
    void viewKind();
    void baseName_data();
    void baseName();
    void pdfName_data();
    void pdfName();
    void textViews_data();
    void textViews();
    void readOnlySetting();
    void fontKey_data();
    void fontKey();
    void relativeImage();
    void settingsSharedByBaseName();
    void unreadableReport();
    void pageSetupMapping_data();
    void pageSetupMapping();
    void pdfFromReports_data();
    void pdfFromReports();
    void pdfFailureIsReported();
    void listingFitsThePage_data();
    void listingFitsThePage();
    void printAndPreviewKeepPageSetup();
    void fittedOrientationIsPerPrint_data();
    void fittedOrientationIsPerPrint();
    void formFeedPartsFitOnTheirOwn();
    void webReportRunsNoScript();
    void webSandboxRule_data();
    void webSandboxRule();
    void typedAddressWithoutSandbox_data();
    void typedAddressWithoutSandbox();
    void reportGoesNowhereWithoutSandbox();
    void typedAddressWithSandbox();
    void rawCopy_data();
    void rawCopy();
    void rawCopyFailures();
    void iconSizeAndEsc();

private:
    // Holds every copied fixture and written file for the run; each test uses its own subfolder so
    // file names do not collide between tests.
    QTemporaryDir m_dir;
};

namespace {
// Returns the viewer action whose text matches exactly, or nullptr. Callers call trigger() on the
// result directly, so the text must match the viewer's action text character for character.
QAction *actionNamed(QQuorlixTextViewer &viewer, const QString &text)
{
    for (QAction *a : viewer.viewerActions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// A copy of a fixture under `dir` named `name`.
QString copyFixture(const QTemporaryDir &dir, const QString &fixture, const QString &name)
{
    // The subfolder is created first because QFile::copy does not create folders.
    const QString target = dir.filePath(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(target);
    QFile::copy(QuorlixTest::fixture(fixture), target);
    return target;
}

// Whether the font's glyphs share one advance, narrow, wide, digit and
// accented alike, as a listing's columns need; what Qt calls fixed pitch is
// not asked (it says no for some families whose glyphs all have one width).
bool sharesOneAdvance(const QFont &font)
{
    // Every test glyph is compared with the advance of "i" within a 1% tolerance; for an advance
    // of 6.0 any glyph wider or narrower than that by more than 0.06 fails.
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QStringLiteral("i"));
    for (const QString &glyph : {QStringLiteral("W"), QStringLiteral("0"), QStringLiteral("ș"), QStringLiteral(" ")})
        if (qAbs(metrics.horizontalAdvance(glyph) - advance) > 0.01 * advance)
            return false;
    // A zero advance fails as well, so a font without usable metrics never counts as sharing one
    // width.
    return advance > 0;
}

// A listing of lines as the printouts write them, under the test folder.
QString writeListing(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    // Returns an empty string when the file cannot be opened, which callers check; the text is
    // written as UTF-8, form feeds included.
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text.toUtf8());
    return path;
}

// A line of `columns` characters of figures, "9,110.45 D" last.
QString wideLine(int columns)
{
    // For 80 columns: the ten-character first field grows in ten-wide number fields to 60
    // characters, is padded to 68, and gets the 12-wide right-justified total, 80 in all. Below 22
    // columns the result is longer than asked, because leftJustified never truncates.
    QString line = QStringLiteral("2026-03-11");
    while (line.size() + 10 <= columns - 12)
        line += QStringLiteral("%1").arg(line.size(), 10);
    return line.leftJustified(columns - 12) + QStringLiteral("9,110.45 D").rightJustified(12);
}

// Waits for the viewer's report to finish loading; false when it failed.
bool waitForReport(QQuorlixTextViewer &viewer)
{
    // Waits up to 60 seconds; the first argument of loadFinished is the load's success flag, so a
    // timeout and a failed load both return false.
    QSignalSpy loaded(viewer.webPage(), &QWebEnginePage::loadFinished);
    return loaded.wait(60000) && loaded.first().first().toBool();
}

// Sets or removes an environment variable for the life of the object.
class EnvironmentChange
{
public:
    // A null value unsets the variable and a non-null one sets it, empty included; the earlier
    // state is kept so it can be restored.
    EnvironmentChange(const char *name, const QByteArray *value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Restores the value seen at construction, or unsets the variable if it was not set, so an
    // empty variable and a missing one stay distinct.
    ~EnvironmentChange()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Kept as a pointer only, so the name must outlive the object; the tests pass string literals.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// True for a PDF file with at least one page.
bool isPdfWithPages(const QString &fileName, QString *why)
{
    // why is written on every failure path, so callers must pass a valid pointer.
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("missing ") + fileName;
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("%PDF-")) {
        *why = QStringLiteral("no PDF header");
        return false;
    }
    // "[^s]" stops the match at a page object, so the page-tree entry "/Type /Pages" alone does
    // not count as a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Reading the bytes as Latin-1 keeps every byte as one character, so the regular expression
    // runs over binary content without decoding errors.
    if (!page.match(QString::fromLatin1(bytes)).hasMatch()) {
        *why = QStringLiteral("no page");
        return false;
    }
    return true;
}
} // namespace

void TestTextViewer::initTestCase()
{
    // Both names are set before any QSettings is made, so the tests and the viewer read and write
    // the same store.
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
    QVERIFY(m_dir.isValid());
}

// Starts every test from no stored settings, which is what the default checks below depend on.
void TestTextViewer::init() { QuorlixTest::clearSettings(); }

void TestTextViewer::viewKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    using V = QQuorlixTextViewer;
    // The kind comes from the exact lower-case last suffix: ".HTML", ".TXT" and ".bak" give
    // UnknownKind, ".htm" is shown as text while ".html" uses the web view, and ".lsh" and ".txt"
    // share TextWithListFont.
    QTest::newRow("html") << "/r/a.html" << int(V::WebView);
    QTest::newRow("HTML") << "/r/a.HTML" << int(V::UnknownKind);
    QTest::newRow("htm") << "/r/a.htm" << int(V::HtmlText);
    QTest::newRow("lsh") << "a.lsh" << int(V::TextWithListFont);
    QTest::newRow("txt") << "a.txt" << int(V::TextWithListFont);
    QTest::newRow("TXT") << "a.TXT" << int(V::UnknownKind);
    QTest::newRow("lst") << "a.b.lst" << int(V::ListingText);
    QTest::newRow("html.bak") << "a.html.bak" << int(V::UnknownKind);
}

void TestTextViewer::viewKind()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(QQuorlixTextViewer::viewKind(name)), kind);
}

void TestTextViewer::baseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    // The settings base drops the folder and keeps the part before the first point, so "a.b.lst"
    // and "a.txt" share the base "a".
    QTest::newRow("two points") << "/x/y/a.b.lst" << "a";
    QTest::newRow("other folder") << "/z/a.txt" << "a";
    QTest::newRow("listing") << "fisa.cont.lst" << "fisa";
    QTest::newRow("no ending") << "/x/balanta" << "balanta";
}

void TestTextViewer::baseName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QCOMPARE(QQuorlixTextViewer::settingsBaseName(name), base);
}

void TestTextViewer::pdfName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("used");
    // ".pdf" is added only to a file name with no suffix; any existing suffix is kept in its own
    // case, and a point in a folder name does not count as one.
    QTest::newRow("bare") << "/o/report" << "/o/report.pdf";
    QTest::newRow("upper case kept") << "/o/report.PDF" << "/o/report.PDF";
    QTest::newRow("other suffix kept") << "/o/report.txt" << "/o/report.txt";
    QTest::newRow("point in the folder only") << "/o.d/report" << "/o.d/report.pdf";
}

void TestTextViewer::pdfName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, used);
    QCOMPARE(QQuorlixTextViewer::pdfFileName(chosen), used);
}

void TestTextViewer::textViews_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("listFont");
    QTest::addColumn<bool>("html");
    // Every row's file is named fisa.*, so each viewer reads the font stored under "fisa" below;
    // only the .htm row keeps its own fonts.
    QTest::newRow("txt") << "report.txt" << "fisa.txt" << true << true << false;
    QTest::newRow("lst") << "report.txt" << "fisa.x.lst" << false << true << false;
    QTest::newRow("lsh") << "report.htm" << "fisa.lsh" << true << true << true;
    QTest::newRow("htm keeps its fonts") << "report.htm" << "fisa.htm" << true << false << true;
    // An unknown kind such as ".TXT" is still shown as wrapped text in the list font.
    QTest::newRow("TXT shown as text") << "report.txt" << "fisa.TXT" << true << true << false;
}

void TestTextViewer::textViews()
{
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(bool, wraps);
    QFETCH(bool, listFont);
    QFETCH(bool, html);
    // The stored family and size are what listFont checks for; both keys are needed to tell the
    // stored font apart from the default one.
    QSettings().setValue(QStringLiteral("fisa/family"), QStringLiteral("DejaVu Sans Mono"));
    QSettings().setValue(QStringLiteral("fisa/pointsize"), 13);
    QuorlixMessageRecorder boxes;
    // The copy carries the row's file name, so its kind and base name come out the same as the
    // row's.
    QQuorlixTextViewer viewer(name, nullptr, copyFixture(m_dir, fixture, QStringLiteral("views/") + name));
    QVERIFY(boxes.isEmpty());
    QVERIFY(!viewer.isWebMode());
    QQuorlixTextEdit *edit = viewer.textView();
    QVERIFY(edit);
    // Only the listing row (.lst) turns wrapping off; every other row wraps.
    QCOMPARE(edit->lineWrapMode() != QTextEdit::NoWrap, wraps);
    QVERIFY(edit->toPlainText().contains(html ? QStringLiteral("Jurnal de casa") : QStringLiteral("FISA CONT")));
    // Markup is rendered, not shown: no "<p" may appear in the plain text of either text or HTML
    // rows.
    QCOMPARE(edit->toPlainText().contains(QLatin1String("<p")), false);
    QTextCursor cursor(edit->document());
    // charFormat() gives the format of the character before the cursor, so the cursor is moved
    // past the first character to read that character's font.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QFont font = cursor.charFormat().font();
    QCOMPARE(font.family() == QLatin1String("DejaVu Sans Mono") && font.pointSize() == 13, listFont);
    // Buttons: print, preview, PDF, font, dot matrix, close.
    QCOMPARE(viewer.toolButtons().size(), 6);
    // The view opens with no text selected.
    QVERIFY(!edit->textCursor().hasSelection());
}

void TestTextViewer::readOnlySetting()
{
    const QString file = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("ro/r.txt"));
    {
        // With no stored setting the view opens read-only; the viewer is destroyed at the end of
        // the block before the setting is read.
        QQuorlixTextViewer viewer(file, nullptr, file);
        QVERIFY(viewer.textView()->isReadOnly());
    }
    // By the time the first viewer is gone, the read-only default is stored back as true.
    QCOMPARE(QSettings().value(QStringLiteral("texteditreadonly")), QVariant(true));
    QSettings().setValue(QStringLiteral("texteditreadonly"), false);
    QQuorlixTextViewer editable(file, nullptr, file);
    QVERIFY(!editable.textView()->isReadOnly());
}

void TestTextViewer::fontKey_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("fontRequests");
    // In a read-only view F asks for the font dialog once; in an editable view F is typed into the
    // text and asks nothing.
    QTest::newRow("read-only view: F chooses the font") << true << 1;
    QTest::newRow("editable view: F is typed") << false << 0;
}

void TestTextViewer::fontKey()
{
    QFETCH(bool, readOnly);
    QFETCH(int, fontRequests);
    QSettings().setValue(QStringLiteral("texteditreadonly"), readOnly);
    const QString file = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("key/r.txt"));
    QQuorlixTextViewer viewer(file, nullptr, file);
    // The viewer is shown and must become active so the key press reaches the focused edit.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    viewer.textView()->setFocus();
    // The recorder is created after construction, so it counts only requests caused by the key
    // press.
    QuorlixUiRecorder ui;
    const QString before = viewer.textView()->toPlainText();
    QTest::keyClick(viewer.textView(), Qt::Key_F, Qt::NoModifier);
    QCOMPARE(int(ui.requests().size()), fontRequests);
    QCOMPARE(viewer.textView()->toPlainText() != before, !readOnly);
}

void TestTextViewer::relativeImage()
{
    // The image sits beside the report under the same folder, so a relative name in the HTML
    // resolves against the report's folder.
    const QString file = copyFixture(m_dir, QStringLiteral("report.htm"), QStringLiteral("img/jurnal.htm"));
    copyFixture(m_dir, QStringLiteral("sigla.png"), QStringLiteral("img/sigla.png"));
    QQuorlixTextViewer viewer(file, nullptr, file);
    QFile png(QuorlixTest::fixture(QStringLiteral("sigla.png")));
    QVERIFY(png.open(QIODevice::ReadOnly));
    // loadResource must return the image file's raw bytes for the relative URL, compared with the
    // fixture itself.
    QCOMPARE(viewer.textView()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("sigla.png"))),
             QVariant(png.readAll()));
}

void TestTextViewer::settingsSharedByBaseName()
{
    // Two files in different folders with the same base "a" must share one settings group.
    const QString first = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("one/a.b.lst"));
    const QString second = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("two/a.txt"));
    {
        QQuorlixTextViewer viewer(first, nullptr, first);
        // With no stored settings the list font defaults to "Lucida console" at 10 points.
        QCOMPARE(viewer.listFont().family(), QStringLiteral("Lucida console"));
        QCOMPARE(viewer.listFont().pointSize(), 10);
        QFont chosen(QStringLiteral("DejaVu Serif"), 14);
        chosen.setWeight(QFont::Bold);
        QuorlixUiRecorder ui;
        // The recorder answers the font dialog with a bold 14-point serif, which the action
        // applies to the document.
        ui.answer(QStringLiteral("font"), chosen);
        actionNamed(viewer, QStringLiteral("Schimbare font pentru document"))->trigger();
        QCOMPARE(viewer.listFont().family(), QStringLiteral("DejaVu Serif"));
        // The viewer is closed and destroyed before the settings are read.
        viewer.close();
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("a/family")).toString(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(settings.value(QStringLiteral("a/pointsize")).toInt(), 14);
    // The page setup is stored next to the font: paper size 0 (A4 in the stored numbering) and a
    // left margin of 10.
    QCOMPARE(settings.value(QStringLiteral("a/weight")).toInt(), 75);
    QCOMPARE(settings.value(QStringLiteral("a/papersize")).toInt(), 0);
    QCOMPARE(settings.value(QStringLiteral("a/left")).toDouble(), 10.0);
    // A second viewer on a different file with the same base reads the stored family and weight
    // back.
    QQuorlixTextViewer other(second, nullptr, second);
    QCOMPARE(other.listFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(other.listFont().weight(), QFont::Bold);
}

void TestTextViewer::unreadableReport()
{
    // Both a text report and a web report that cannot be read raise exactly one error box, and the
    // viewer is still built.
    for (const QString &name : {QStringLiteral("missing.txt"), QStringLiteral("missing.html")}) {
        QuorlixMessageRecorder boxes;
        QQuorlixTextViewer viewer(name, nullptr, m_dir.filePath(name));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu pot deschide fisierul")));
        viewer.close(); // still usable and closable
    }
}

void TestTextViewer::pageSetupMapping_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    // Applying a value that is not listed leaves the printer's own setting in place.
    QTest::addColumn<int>("expectedPaper"); // -1: the printer's own
    QTest::addColumn<int>("expectedOrientation"); // -1: the printer's own
    QTest::newRow("A4 portrait") << 0 << 0 << 0 << 0;
    QTest::newRow("B5 landscape") << 1 << 1 << 1 << 1;
    QTest::newRow("Letter") << 2 << 0 << 2 << 0;
    QTest::newRow("Legal") << 3 << 0 << 3 << 0;
    QTest::newRow("Executive") << 4 << 0 << 4 << 0;
    QTest::newRow("A0") << 5 << 0 << 5 << 0;
    QTest::newRow("A1") << 6 << 0 << 6 << 0;
    QTest::newRow("A2") << 7 << 0 << 7 << 0;
    QTest::newRow("A3") << 8 << 1 << 8 << 1;
    QTest::newRow("A5") << 9 << 0 << 9 << 0;
    // Paper 10 is past the last mapped size (A5 is 9), so it is not applied, like a negative
    // number; an orientation of 7 is likewise ignored.
    QTest::newRow("A6 not applied") << 10 << 0 << -1 << 0;
    QTest::newRow("negative not applied") << -1 << 0 << -1 << 0;
    QTest::newRow("odd orientation not applied") << 0 << 7 << 0 << -1;
}

void TestTextViewer::pageSetupMapping()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(int, expectedPaper);
    QFETCH(int, expectedOrientation);
    QPrinter printer(QPrinter::HighResolution);
    // The printer starts in Tabloid landscape so a value that is not applied shows up as the
    // printer's own instead of matching a default.
    printer.setPageSize(QPageSize(QPageSize::Tabloid));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QuorlixPrint::PageSetup own = QuorlixPrint::pageSetupOf(&printer);
    QCOMPARE(own.paperSize, 29); // the printer's size is taken back in the stored numbering
    QuorlixPrint::PageSetup setup;
    setup.paperSize = paper;
    setup.orientation = orientation;
    // The margins are different from one another and one has a half, so a swap of sides or a
    // rounding on the way through would show.
    setup.left = 12.5;
    setup.top = 7;
    setup.right = 15;
    setup.bottom = 20;
    QuorlixPrint::applyPageSetup(setup, &printer);
    const QuorlixPrint::PageSetup back = QuorlixPrint::pageSetupOf(&printer);
    QCOMPARE(back.paperSize, expectedPaper < 0 ? own.paperSize : expectedPaper);
    QCOMPARE(back.orientation, expectedOrientation < 0 ? own.orientation : expectedOrientation);
    // The left margin is compared in tenths so that 12.5 must come back exactly.
    QCOMPARE(qRound(back.left * 10), 125);
    QCOMPARE(qRound(back.top), 7);
    QCOMPARE(qRound(back.right), 15);
    QCOMPARE(qRound(back.bottom), 20);
}

void TestTextViewer::pdfFromReports_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // The text report's bare name gets ".pdf" added; the HTML report's upper-case ".PDF" is kept
    // as chosen.
    QTest::newRow("text report") << "report.txt" << "text-out" << "text-out.pdf";
    QTest::newRow("html report") << "report.html" << "html-out.PDF" << "html-out.PDF";
}

void TestTextViewer::pdfFromReports()
{
    QFETCH(QString, fixture);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // Landscape is stored under the fixture's base name before the viewer opens, so the export
    // starts from a landscape setup.
    QSettings().setValue(QFileInfo(fixture).baseName() + QStringLiteral("/orientation"), 1);
    const QString report = copyFixture(m_dir, fixture, QStringLiteral("pdf/") + fixture);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The recorder's answer stands in for the file chosen in the save dialog.
    ui.answer(QStringLiteral("saveFile"), m_dir.filePath(QStringLiteral("pdf/") + chosen));
    QQuorlixTextViewer viewer(report, nullptr, report);
    actionNamed(viewer, QStringLiteral("Export in fisier PDF - F11"))->trigger();
    // The first UI request must be the save dialog, with that title and a filter of "*.pdf".
    QCOMPARE(ui.requests().first().title, QStringLiteral("Export PDF"));
    QCOMPARE(ui.requests().first().args.value(QStringLiteral("filter")).toString(), QStringLiteral("*.pdf"));
    // On failure the message shows the text of the last box.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QString why;
    QVERIFY2(isPdfWithPages(m_dir.filePath(QStringLiteral("pdf/") + written), &why), qPrintable(why));
    QCOMPARE(viewer.pageSetup().orientation, 1); // the export does not take the setup back
}

// A listing (.lst) in the default list font ("Lucida console", or the
// fixed-pitch family that stands in for it where it is not installed): shown
// and printed with one advance for every glyph, and every line whole on an A4
// page, at its size in portrait when it fits, else smaller or in landscape.
void TestTextViewer::listingFitsThePage_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("smaller");
    // At the default 10 points: 80 columns fit portrait as they are, 109 need a smaller size, 130
    // turn the page to landscape, and 220 need both.
    QTest::newRow("80 columns: as it is") << 80 << false << false;
    QTest::newRow("109 columns: smaller") << 109 << false << true;
    QTest::newRow("130 columns: landscape") << 130 << true << false;
    QTest::newRow("220 columns: landscape and smaller") << 220 << true << true;
}

void TestTextViewer::listingFitsThePage()
{
    QFETCH(int, columns);
    QFETCH(bool, landscape);
    QFETCH(bool, smaller);
    const QString name = QStringLiteral("fit/wide%1.lst").arg(columns);
    QDir().mkpath(m_dir.filePath(QStringLiteral("fit")));
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Columns of figures, the last one ending the line.
    QString line = QStringLiteral("2026-03-11");
    while (line.size() + 10 <= columns - 12)
        line += QStringLiteral("%1").arg(line.size(), 10);
    line = line.leftJustified(columns - 12) + QStringLiteral("9,110.45 D").rightJustified(12);
    QCOMPARE(line.size(), columns);
    file.write((QStringLiteral("FISA CONTULUI\n") + line + QLatin1Char('\n')).toUtf8());
    file.close();

    QQuorlixTextViewer viewer(name, nullptr, file.fileName());
    // The requested family keeps its name even where another installed fixed-pitch family stands
    // in for it.
    QCOMPARE(viewer.listFont().family(), QStringLiteral("Lucida console"));
    // Checked both on the viewer's font and on the view's current font; failure messages give the
    // family actually resolved.
    QVERIFY2(sharesOneAdvance(viewer.listFont()), qPrintable(QFontInfo(viewer.listFont()).family()));
    QVERIFY2(sharesOneAdvance(viewer.textView()->currentFont()),
             qPrintable(QFontInfo(viewer.textView()->currentFont()).family()));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer takes the viewer's page setup, A4 portrait by default, before fitting, so the
    // fit starts from the user's page.
    QuorlixPrint::applyPageSetup(viewer.pageSetup(), &printer);
    const QuorlixPrint::TextFit fit = QuorlixPrint::fitText({line}, viewer.listFont(), &printer);
    QCOMPARE(fit.orientation == QPageLayout::Landscape, landscape);
    // "Smaller" means below the 10-point default size.
    QCOMPARE(fit.pointSize < 10, smaller);
    // The fitting never goes below 7 points in portrait or 5 in landscape.
    QVERIFY(fit.pointSize >= (landscape ? 5 : 7));

    const QString pdf = m_dir.filePath(QStringLiteral("fit/wide%1.pdf").arg(columns));
    // Writing a landscape-fitted PDF leaves the stored orientation at portrait.
    QVERIFY(viewer.writePdf(pdf));
    QCOMPARE(viewer.pageSetup().orientation, 0);
    // Runs a poppler tool on the PDF; pdftotext gets "-" to write to standard output, and a tool
    // that does not finish within 30 seconds yields an empty string.
    const auto poppler = [&pdf](const QString &tool, const QStringList &args) {
        QProcess p;
        p.start(tool, args + QStringList{pdf} + (tool == QLatin1String("pdftotext") ? QStringList{"-"} : QStringList()));
        return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    };
    // pdfinfo gives the page size in points with the A4 label; a width larger than the height
    // means landscape.
    static const QRegularExpression a4(QStringLiteral("Page size: +(\\d+)[.\\d]* x (\\d+)[.\\d]* pts \\(A4\\)"));
    const QRegularExpressionMatch size = a4.match(poppler(QStringLiteral("pdfinfo"), {}));
    QVERIFY(size.hasMatch());
    QCOMPARE(size.captured(1).toInt() > size.captured(2).toInt(), landscape);
    // The line whole, its last column on the page.
    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}).simplified();
    QVERIFY2(text.contains(line.simplified()), qPrintable(text));
}

void TestTextViewer::pdfFailureIsReported()
{
    const QString report = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("fail/r.txt"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The chosen name lies in a folder that does not exist, so writing the PDF fails.
    ui.answer(QStringLiteral("saveFile"), m_dir.filePath(QStringLiteral("no/such/folder/out")));
    QQuorlixTextViewer viewer(report, nullptr, report);
    actionNamed(viewer, QStringLiteral("Export in fisier PDF - F11"))->trigger();
    // The failed write raises exactly one error box.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu pot scrie fisierul PDF")));

    // A cancelled save dialog does nothing.
    boxes.clear();
    actionNamed(viewer, QStringLiteral("Export in fisier PDF - F11"))->trigger();
    QVERIFY(boxes.isEmpty());
}

void TestTextViewer::printAndPreviewKeepPageSetup()
{
    // The report's base name is "r", which names the settings group checked at the end.
    const QString report = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("print/r.txt"));
    const QString printed = m_dir.filePath(QStringLiteral("print/printed.pdf"));
    QQuorlixTextViewer viewer(report, nullptr, report);
    QuorlixUiRecorder ui;
    QAction *print = actionNamed(viewer, QStringLiteral("Print - F9"));

    // Cancelled: nothing printed, the setup stays.
    ui.answerDialog([](QDialog *d) {
        d->findChild<QObject *>(); // the print dialog exists
        return int(QDialog::Rejected);
    });
    print->trigger();
    // The cancelled dialog is still recorded, under that title, and the setup stays portrait.
    QCOMPARE(ui.requests().last().title, QStringLiteral("Print Document"));
    QCOMPARE(viewer.pageSetup().orientation, 0);

    // Accepted on a landscape A5 page: printed, and the setup taken back.
    ui.answerDialog([&printed](QDialog *d) {
        // The recorder hands over the print dialog itself; its printer is switched to a PDF file
        // on an A5 landscape page to stand in for the user's choices.
        QPrinter *printer = qobject_cast<QPrintDialog *>(d)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        printer->setPageSize(QPageSize(QPageSize::A5));
        printer->setPageOrientation(QPageLayout::Landscape);
        return int(QDialog::Accepted);
    });
    print->trigger();
    QString why;
    QVERIFY2(isPdfWithPages(printed, &why), qPrintable(why));
    QCOMPARE(viewer.pageSetup().orientation, 1);
    // 9 is A5 in the stored numbering, per the mapping table above.
    QCOMPARE(viewer.pageSetup().paperSize, 9);

    // The preview takes the setup back however it is closed.
    ui.answerDialog([](QDialog *d) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(d);
        preview->printer()->setPageOrientation(QPageLayout::Portrait);
        preview->printer()->setPageSize(QPageSize(QPageSize::Letter));
        return int(QDialog::Rejected);
    });
    actionNamed(viewer, QStringLiteral("Print Preview"))->trigger();
    QCOMPARE(viewer.pageSetup().orientation, 0);
    QCOMPARE(viewer.pageSetup().paperSize, 2);
    // Closing the viewer stores the setup, so the paper chosen in the preview is kept under "r".
    viewer.close();
    QCOMPARE(QSettings().value(QStringLiteral("r/papersize")).toInt(), 2);
}

// A listing wider than the portrait page, or a page that asks for landscape,
// prints in landscape, but only that print: the page setup taken back is the
// user's portrait one, after Print and after Preview alike.
void TestTextViewer::fittedOrientationIsPerPrint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // A 130-column listing is wider than portrait A4 at the default size; the HTML asks for
    // landscape through its @page rule.
    QTest::newRow("listing of 130 columns") << "wide.lst" << QStringLiteral("FISA CONTULUI\n") + wideLine(130) + '\n';
    QTest::newRow("page asking for landscape")
        << "pontaj.html"
        << "<html><head><style>@page { size: landscape; }</style></head><body><p>P O N T A J</p></body></html>\n";
}

void TestTextViewer::fittedOrientationIsPerPrint()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const QString report = writeListing(m_dir, QStringLiteral("turn/") + name, text);
    QVERIFY(!report.isEmpty());
    const QString printed = m_dir.filePath(QStringLiteral("turn/printed.pdf"));
    QQuorlixTextViewer viewer(report, nullptr, report);
    QCOMPARE(viewer.pageSetup().orientation, 0);
    QuorlixUiRecorder ui;
    // The print dialog is accepted with only the output redirected to a PDF, leaving the page as
    // the viewer set it.
    ui.answerDialog([&printed](QDialog *d) {
        QPrinter *printer = qobject_cast<QPrintDialog *>(d)->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return int(QDialog::Accepted);
    });
    actionNamed(viewer, QStringLiteral("Print - F9"))->trigger();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {printed});
    QVERIFY(info.waitForFinished(30000));
    static const QRegularExpression size(QStringLiteral("Page size: +(\\d+)[.\\d]* x (\\d+)"));
    const QRegularExpressionMatch m = size.match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(m.hasMatch());
    // The PDF came out in landscape although the stored setup is portrait, and the setup stays 0
    // afterwards.
    QVERIFY(m.captured(1).toInt() > m.captured(2).toInt()); // printed in landscape
    QCOMPARE(viewer.pageSetup().orientation, 0);

    bool painted = false;
    // The lambda drives the preview's painting itself: after the first paint the printer must be
    // in landscape.
    ui.answerDialog([&painted, &printed](QDialog *d) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(d);
        QPrinter *printer = preview->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        emit preview->paintRequested(printer);
        painted = printer->pageLayout().orientation() == QPageLayout::Landscape;
        // Painted again on the page the fitting turned: still the user's portrait.
        emit preview->paintRequested(printer);
        return int(QDialog::Rejected);
    });
    // The preview is rejected after both paints, and the setup must still be portrait.
    actionNamed(viewer, QStringLiteral("Print Preview"))->trigger();
    QVERIFY(painted);
    QCOMPARE(viewer.pageSetup().orientation, 0);
    viewer.close();
    // After close the stored orientation under the report's base name ("wide" or "pontaj") is
    // still portrait.
    QCOMPARE(QSettings().value(QFileInfo(name).baseName() + QStringLiteral("/orientation")).toInt(), 0);
}

// Parts that form feeds separate start their own pages and are fitted on
// their own: a wide part does not shrink a narrow one.
void TestTextViewer::formFeedPartsFitOnTheirOwn()
{
    const QString narrow = QStringLiteral("Centralizator Casa");
    // A 60-column part and a 300-column part, each under its own heading and ended by a form feed;
    // the last form feed is followed by no text.
    const QString text = narrow + QLatin1Char('\n') + wideLine(60) + QStringLiteral("\n\fCentralizator Banca\n")
        + wideLine(300) + QStringLiteral("\n\f");
    const QString report = writeListing(m_dir, QStringLiteral("parts/jurnal.lst"), text);
    QQuorlixTextViewer viewer(report, nullptr, report);
    const QString pdf = m_dir.filePath(QStringLiteral("parts/jurnal.pdf"));
    QVERIFY(viewer.writePdf(pdf));
    QProcess p;
    // -bbox gives each word with its box, so the size each part printed at can be read off the
    // height of its heading word.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QCOMPARE(out.count(QStringLiteral("<page ")), 2); // no empty page after the last form feed
    // Captures yMin and yMax of each "Centralizator" word; their difference is the printed height
    // of that heading.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                        "yMax=\"([\\d.]+)\">Centralizator</word>"));
    QList<double> heights;
    for (auto it = word.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        heights << m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    // One heading per page, the first from the narrow part and the second from the wide one.
    QCOMPARE(heights.size(), 2);
    // The 300 columns print at well under half the size of the 60.
    QVERIFY2(heights.at(0) > 2 * heights.at(1), qPrintable(QStringLiteral("%1 %2").arg(heights.at(0)).arg(heights.at(1))));
    // Both headings' second words came out, so each part is on the page.
    QVERIFY(out.contains(QStringLiteral(">Casa</word>")) && out.contains(QStringLiteral(">Banca</word>")));
}

void TestTextViewer::webReportRunsNoScript()
{
    // The report.html fixture has the title "Balanta" only while scripts do not run;
    // typedAddressWithSandbox sees it change once they do.
    const QString report = copyFixture(m_dir, QStringLiteral("report.html"), QStringLiteral("web/balanta.html"));
    QQuorlixTextViewer viewer(report, nullptr, report);
    QVERIFY(viewer.isWebMode());
    QSignalSpy loaded(viewer.webPage(), &QWebEnginePage::loadFinished);
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(viewer.webPage()->title(), QStringLiteral("Balanta"));
    // Reports are shown with scripts off and no access from local content to remote URLs.
    QWebEngineSettings *web = viewer.webPage()->settings();
    QVERIFY(!web->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(!web->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    // Buttons: print, preview, PDF, web address, close; font and dot matrix by shortcut only.
    QCOMPARE(viewer.toolButtons().size(), 5);
    // The dot-matrix action has no button in web mode but is added to the web view, so its
    // shortcut still works.
    QVERIFY(viewer.webView()->actions().contains(actionNamed(viewer, QStringLiteral("Print to dot matrix printer - F12"))));
    // The font shortcut does nothing in web mode.
    QuorlixUiRecorder ui;
    actionNamed(viewer, QStringLiteral("Schimbare font pentru document"))->trigger();
    QVERIFY(ui.requests().isEmpty());
    // A cancelled address leaves the report.
    actionNamed(viewer, QStringLiteral("Navigate the web"))->trigger();
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("URL"));
    QCOMPARE(viewer.webPage()->url(), QUrl::fromLocalFile(report));
}

void TestTextViewer::webSandboxRule_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("disable");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("off");
    // Running as root always turns the sandbox off, whatever the variables hold.
    QTest::newRow("root") << true << QByteArray() << QByteArray() << true;
    QTest::newRow("ordinary user") << false << QByteArray() << QByteArray("--disable-gpu") << false;
    // Any value of the disabling variable turns the sandbox off, even an empty one; QByteArray()
    // stands for the variable being unset, QByteArray("") for set but empty.
    QTest::newRow("user, variable set") << false << QByteArray("1") << QByteArray() << true;
    QTest::newRow("user, variable empty") << false << QByteArray("") << QByteArray() << true;
    // "--no-sandbox" counts as a whole word among the flags, blanks around it allowed;
    // "--no-sandboxing" does not count.
    QTest::newRow("user, flag among others") << false << QByteArray() << QByteArray(" --disable-gpu  --no-sandbox ")
                                             << true;
    QTest::newRow("user, other flag") << false << QByteArray() << QByteArray("--no-sandboxing") << false;
}

void TestTextViewer::webSandboxRule()
{
    QFETCH(bool, root);
    QFETCH(QByteArray, disable);
    QFETCH(QByteArray, flags);
    QFETCH(bool, off);
    QCOMPARE(QQuorlixTextViewer::webSandboxOff(root, disable, flags), off);
}

void TestTextViewer::typedAddressWithoutSandbox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens"); // false: refused with a box
    QTest::newRow("web address") << "https://example.org/" << false;
    QTest::newRow("bare host name") << "example.org" << false;
    QTest::newRow("loopback server") << "http://127.0.0.1:9/" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    // "file:" and "/" are replaced below by the other report's file URL and its plain path; only
    // these two local forms open without the sandbox.
    QTest::newRow("another report file") << "file:" << true;
    QTest::newRow("a report's path") << "/" << true;
}

void TestTextViewer::typedAddressWithoutSandbox()
{
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    // The harness runs the web engine without its sandbox, as the program does as root.
    QVERIFY(QQuorlixTextViewer::webSandboxOff());
    const QString report = copyFixture(m_dir, QStringLiteral("report.html"), QStringLiteral("nosandbox/balanta.html"));
    const QString other = copyFixture(m_dir, QStringLiteral("report.html"), QStringLiteral("nosandbox/other.html"));
    // The placeholders become real addresses only here, since the copies' paths are known only at
    // run time.
    if (typed == QLatin1String("file:"))
        typed = QUrl::fromLocalFile(other).toString();
    else if (typed == QLatin1String("/"))
        typed = other;
    QQuorlixTextViewer viewer(report, nullptr, report);
    QVERIFY(waitForReport(viewer));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // The recorder's answer stands in for the address the user types.
    ui.answer(QStringLiteral("text"), typed);
    // The spy is made before the action, so a load the address starts is counted.
    QSignalSpy loaded(viewer.webPage(), &QWebEnginePage::loadFinished);
    actionNamed(viewer, QStringLiteral("Navigate the web"))->trigger();
    QCOMPARE(ui.requests().size(), 1);
    if (opens) {
        QVERIFY(boxes.isEmpty());
        QVERIFY(loaded.wait(60000));
        QCOMPARE(viewer.webPage()->url(), QUrl::fromLocalFile(other));
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, QuorlixMessage::Warning);
        QCOMPARE(boxes.last().title, QStringLiteral("Navigare web"));
        QVERIFY(boxes.last().text.contains(QLatin1String("root")));
        // Half a second without a load shows that the refused address never started loading.
        QVERIFY(!loaded.wait(500));
        QCOMPARE(viewer.webPage()->url(), QUrl::fromLocalFile(report));
    }
    // Either way the page stays as reports are shown: no scripts, nothing remote.
    QWebEngineSettings *web = viewer.webPage()->settings();
    QVERIFY(!web->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(!web->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    QCOMPARE(viewer.webPage()->title(), QStringLiteral("Balanta"));
}

void TestTextViewer::reportGoesNowhereWithoutSandbox()
{
    QVERIFY(QQuorlixTextViewer::webSandboxOff());
    // A meta refresh needs no script; a link the user clicks goes the same way.
    const QString report = m_dir.filePath(QStringLiteral("refresh/jurnal.html"));
    QDir().mkpath(QFileInfo(report).absolutePath());
    {
        QFile f(report);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<html><head><meta http-equiv=\"refresh\" content=\"0;url=http://127.0.0.1:9/\">"
                "<title>Jurnal</title></head><body>Jurnal</body></html>");
    }
    QQuorlixTextViewer viewer(report, nullptr, report);
    QVERIFY(waitForReport(viewer));
    // After loading, 1.5 seconds are allowed for the refresh to fire before the URL and title are
    // checked.
    QTest::qWait(1500);
    QCOMPARE(viewer.webPage()->url(), QUrl::fromLocalFile(report));
    QCOMPARE(viewer.webPage()->title(), QStringLiteral("Jurnal"));
}

void TestTextViewer::typedAddressWithSandbox()
{
    if (::geteuid() == 0)
        QSKIP("as root the web engine never has its sandbox");
    // Only the decision is taken back here; the engine of this test run keeps its flags.
    EnvironmentChange disable("QTWEBENGINE_DISABLE_SANDBOX", nullptr);
    EnvironmentChange flags("QTWEBENGINE_CHROMIUM_FLAGS", nullptr);
    QVERIFY(!QQuorlixTextViewer::webSandboxOff());
    const QString report = copyFixture(m_dir, QStringLiteral("report.html"), QStringLiteral("sandbox/balanta.html"));
    const QString site = copyFixture(m_dir, QStringLiteral("report.html"), QStringLiteral("sandbox/site.html"));
    QQuorlixTextViewer viewer(report, nullptr, report);
    QVERIFY(waitForReport(viewer));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // A local file that the user asks for counts as a site, not a report.
    ui.answer(QStringLiteral("text"), QUrl::fromLocalFile(site).toString());
    QSignalSpy loaded(viewer.webPage(), &QWebEnginePage::loadFinished);
    actionNamed(viewer, QStringLiteral("Navigate the web"))->trigger();
    QVERIFY(boxes.isEmpty());
    QVERIFY(loaded.wait(60000));
    // A site the user asked for runs its scripts, as it always did.
    QVERIFY(viewer.webPage()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    // QTRY_COMPARE waits until the page's script has changed the title.
    QTRY_COMPARE(viewer.webPage()->title(), QStringLiteral("script ran"));
}

void TestTextViewer::rawCopy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("atPort");
    const QByteArray longLine(3000, 'x');
    // A newline becomes CR LF; a last line without a newline gets none added.
    QTest::newRow("3000-byte line, last line unbroken") << QByteArray(longLine + "\nTotal 1.200,50")
                                                        << QByteArray(longLine + "\r\nTotal 1.200,50");
    QTest::newRow("line ends become CR LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    // An existing CR LF must not become CR CR LF.
    QTest::newRow("CR LF stays") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    const QByteArray edge(1022, 'y'); // its CR fills the first piece, the LF starts the next
    QTest::newRow("CR LF across two pieces") << QByteArray(edge + "\r\nz\r\n") << QByteArray(edge + "\r\nz\r\n");
    QTest::newRow("lone CR kept") << QByteArray("a\rb\n") << QByteArray("a\rb\r\n");
    // Any other byte goes out unchanged, control bytes and UTF-8 sequences alike.
    QTest::newRow("bytes unchanged") << QByteArray("\xc8\x9b\x0c\x1b@x\n") << QByteArray("\xc8\x9b\x0c\x1b@x\r\n");
    // An empty report gives an empty port file.
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void TestTextViewer::rawCopy()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, atPort);
    const QString report = m_dir.filePath(QStringLiteral("raw/listing.txt"));
    QDir().mkpath(QFileInfo(report).absolutePath());
    {
        QFile f(report);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // The port is a plain file in the test folder, named through the "lpt1" setting.
    const QString port = m_dir.filePath(QStringLiteral("raw/lpt1"));
    // Removed first so the file holds only this row's output.
    QFile::remove(port);
    QSettings().setValue(QStringLiteral("lpt1"), port);
    QuorlixMessageRecorder boxes;
    QQuorlixTextViewer viewer(report, nullptr, report);
    actionNamed(viewer, QStringLiteral("Print to dot matrix printer - F12"))->trigger();
    QVERIFY(boxes.isEmpty());
    QFile out(port);
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The port file must hold the converted bytes exactly.
    QCOMPARE(out.readAll(), atPort);
}

void TestTextViewer::rawCopyFailures()
{
    // With settings cleared the port name falls back to "/dev/lp0".
    QCOMPARE(QuorlixPrint::portName(), QStringLiteral("/dev/lp0"));
    const QString report = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("rawf/r.txt"));
    // A port path in a folder that does not exist cannot be opened.
    QSettings().setValue(QStringLiteral("lpt1"), m_dir.filePath(QStringLiteral("no/such/port")));
    QuorlixMessageRecorder boxes;
    {
        QQuorlixTextViewer viewer(report, nullptr, report);
        actionNamed(viewer, QStringLiteral("Print to dot matrix printer - F12"))->trigger();
        // An unopenable port raises exactly one box, with the printer-opening text.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text, QStringLiteral("Nu pot deschide imprimanta pentru listare"));
        QFile::remove(report); // the stored file is what goes out
        // With the report file gone, the second copy fails on the file, with its own text and the
        // "Eroare" title.
        actionNamed(viewer, QStringLiteral("Print to dot matrix printer - F12"))->trigger();
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().text, QStringLiteral("Nu pot deschide fisierul pentru listare"));
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    }
}

void TestTextViewer::iconSizeAndEsc()
{
    const QString report = copyFixture(m_dir, QStringLiteral("report.txt"), QStringLiteral("esc/r.txt"));
    QQuorlixTextViewer viewer(report, nullptr, report);
    // With no stored size the viewer opens at 1240 by 780.
    QCOMPARE(viewer.size(), QSize(1240, 780));
    // The icon size is applied to every tool button.
    viewer.setToolButtonIconSize(40);
    for (QQuorlixToolButton *b : viewer.toolButtons())
        QCOMPARE(b->iconSize(), QSize(40, 40));
    viewer.show();
    viewer.resize(900, 500);
    // Esc hides the viewer, and the size it had when hidden is stored under "textv/Size".
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
    QCOMPARE(QSettings().value(QStringLiteral("textv/Size")).toSize(), QSize(900, 500));
}

int main(int argc, char *argv[])
{
    // The attribute has to be set before the application object exists, as Qt WebEngine requires;
    // that is why this file has its own main instead of QTEST_MAIN.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A QApplication, since the viewer is made of widgets.
    QApplication app(argc, argv);
    TestTextViewer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textviewer.moc"
