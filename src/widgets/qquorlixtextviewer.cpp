/*
 * Shows one report file and sends it to print, preview, PDF or a raw dot-matrix port. The
 * constructor picks the view by file ending: .html goes to a web engine page that runs no scripts
 * and refuses non-local navigation when the sandbox is off; every other ending goes to a text
 * edit. Print, preview and PDF output wait in a local event loop, bounded by WebWaitMs, for the
 * web page's asynchronous load and print signals. Page setup and list font are read at
 * construction and written on close under the report's base name, and two orientation fields keep
 * a page turned by fitting out of the stored setup.
 */
#include "qquorlixtextviewer.h"

#include "qquorlixtoolbutton.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {
// Web printing and loading are asynchronous; nothing may wait forever.
constexpr int WebWaitMs = 120000;

// Runs a local event loop until the callback handed to `start` is called or
// the time is up; `start` returns the connection that delivers the callback.
bool waitLocally(const std::function<QMetaObject::Connection(const std::function<void(bool)> &)> &start)
{
    // Result is true only when the callback came with ok true before the time ran out.
    QEventLoop loop;
    bool done = false;
    bool success = false;
    // The callback may run inside start itself, before any loop runs; done then skips the loop,
    // and it also turns any second call into a no-op.
    const QMetaObject::Connection connection = start([&](bool ok) {
        if (done)
            return;
        done = true;
        success = ok;
        loop.quit();
    });
    // The loop is the timer's context, so the timer dies with it when the function returns; on a
    // timeout done stays false and the result is false.
    if (!done) {
        QTimer::singleShot(WebWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The callback refers to locals of this frame, so it must not be reachable by the signal after
    // the return.
    QObject::disconnect(connection);
    return done && success;
}

// Font weights are stored on the old 0..99 scale (50 normal, 75 bold).
const int StoredWeights[][2] = {{0, QFont::Thin},      {12, QFont::ExtraLight}, {25, QFont::Light},
                                {50, QFont::Normal},   {57, QFont::Medium},     {63, QFont::DemiBold},
                                {75, QFont::Bold},     {81, QFont::ExtraBold},  {87, QFont::Black}};

// Takes the last entry whose stored value is not above the input. Example: 60 passes 0, 12, 25, 50
// and 57 but not 63, giving Medium; a negative value matches nothing and keeps Normal.
QFont::Weight weightFromStored(int stored)
{
    int best = QFont::Normal;
    for (const auto &w : StoredWeights)
        if (stored >= w[0])
            best = w[1];
    return QFont::Weight(best);
}

// Inverse of weightFromStored by the same last-match rule: Bold gives back 75, and a weight below
// Thin keeps 50. A stored 60 reads as Medium and is written back as 57.
int storedFromWeight(int weight)
{
    int best = 50;
    for (const auto &w : StoredWeights)
        if (weight >= w[1])
            best = w[0];
    return best;
}

// Any other scheme, including an empty one, counts as remote.
bool isLocalScheme(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("file") || scheme == QLatin1String("data") || scheme == QLatin1String("about")
        || scheme == QLatin1String("qrc");
}

// An engine without its sandbox goes nowhere off this machine: neither a
// typed address nor a link, form or meta refresh inside a report.
class ReportPage : public QWebEnginePage
{
public:
    // The sandbox state is read once, when the page is made.
    explicit ReportPage(QObject *parent)
        : QWebEnginePage(parent)
        , m_localOnly(QQuorlixTextViewer::webSandboxOff())
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        // With the sandbox on, the base class decides every request.
        if (m_localOnly && !isLocalScheme(url))
            return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    const bool m_localOnly;
};
} // namespace

// ---------------------------------------------------------------- text edit

QQuorlixTextEdit::QQuorlixTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    QSettings settings;
    // Read-only unless the setting says otherwise; writing it back puts the key into the settings
    // so it can be edited there.
    const bool readOnly = settings.value(QStringLiteral("texteditreadonly"), true).toBool();
    setReadOnly(readOnly);
    settings.setValue(QStringLiteral("texteditreadonly"), readOnly);
}

bool QQuorlixTextEdit::loadFile(const QString &fileName)
{
    // Absolute file URL of the report, the base that loadResource resolves relative image names
    // against.
    m_base = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    if (QuorlixPrint::isHtmlReport(fileName))
        setHtml(text);
    else
        setPlainText(text);
    return true;
}

QVariant QQuorlixTextEdit::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::ImageResource) {
        // Example: an image "img/logo.png" in /rep/stoc.htm is read from /rep/img/logo.png.
        QFile file(m_base.resolved(name).toLocalFile());
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    // Other resource types, or an image that cannot be opened, go to the base class.
    return QTextEdit::loadResource(type, name);
}

// ---------------------------------------------------------------- viewer

QQuorlixTextViewer::ViewKind QQuorlixTextViewer::viewKind(const QString &fileName)
{
    // Letter case counts: "R.HTML" matches no ending and gives UnknownKind, which the constructor
    // shows as plain text.
    if (fileName.endsWith(QLatin1String(".html")))
        return WebView;
    if (fileName.endsWith(QLatin1String(".lsh")) || fileName.endsWith(QLatin1String(".txt")))
        return TextWithListFont;
    if (fileName.endsWith(QLatin1String(".htm")))
        return HtmlText;
    if (fileName.endsWith(QLatin1String(".lst")))
        return ListingText;
    return UnknownKind;
}

QString QQuorlixTextViewer::settingsBaseName(const QString &fileName)
{
    // Example: "/rep/stoc.v2.lst" gives "stoc", so every file sharing that base shares one page
    // setup and font.
    return QFileInfo(fileName).fileName().section(QLatin1Char('.'), 0, 0);
}

QString QQuorlixTextViewer::pdfFileName(const QString &chosen)
{
    // Example: "raport" becomes "raport.pdf", while "raport.PDF" and "a.txt" stay as chosen.
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".pdf") : chosen;
}

bool QQuorlixTextViewer::webSandboxOff(bool root, const QByteArray &disableVariable, const QByteArray &chromiumFlags)
{
    // The wrapper passes a null array only when the variable is unset, so being set at all turns
    // the sandbox off, whatever its value.
    if (root || !disableVariable.isNull())
        return true;
    // Only the exact token counts: simplified() collapses the whitespace, and "--no-sandbox=1"
    // would not match.
    const QList<QByteArray> flags = chromiumFlags.simplified().split(' ');
    return flags.contains(QByteArrayLiteral("--no-sandbox"));
}

bool QQuorlixTextViewer::webSandboxOff()
{
    const char *disable = "QTWEBENGINE_DISABLE_SANDBOX";
    // Root means the effective user id, the one the process runs with.
    return webSandboxOff(::geteuid() == 0,
                         qEnvironmentVariableIsSet(disable) ? qgetenv(disable) : QByteArray(),
                         qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
}

QQuorlixTextViewer::QQuorlixTextViewer(const QString &title, QWidget *parent, const QString &fileName)
    : QWidget(parent)
    , m_fileName(fileName)
{
    // Runs before the views are built, which need m_listFont; m_fileName, which keys the settings,
    // is already set by the initializer list.
    readSettings();

    // A report that cannot be read says so instead of showing an empty view.
    QFile probe(fileName);
    // The viewer is still built after the message, empty, so its buttons and close work as usual.
    const bool readable = probe.open(QIODevice::ReadOnly);
    probe.close();
    if (!readable)
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nu pot deschide fisierul %1").arg(fileName));

    QWidget *view = nullptr;
    const ViewKind kind = viewKind(fileName);
    if (kind == WebView) {
        m_webMode = true;
        m_webView = new QWebEngineView(this);
        // The page is a child of the view, so it goes with it; the view then uses it through
        // setPage below.
        m_webPage = new ReportPage(m_webView);
        // Reports are local files with user data in them: no scripts, no remote loads.
        QWebEngineSettings *web = m_webPage->settings();
        web->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        web->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        web->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        // Connected before the load starts, so a quick loadFinished cannot be missed;
        // waitForWebLoad reads these two flags.
        connect(m_webPage, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            m_webLoaded = true;
            m_webLoadOk = ok;
        });
        m_webView->setPage(m_webPage);
        if (readable)
            m_webPage->load(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
        else
            m_webLoaded = true;
        view = m_webView;
    } else {
        m_textView = new QQuorlixTextEdit(this);
        switch (kind) {
        case ListingText:
            // Listings keep their fixed columns: no wrapping, and the list font.
            m_textView->setLineWrapMode(QTextEdit::NoWrap);
            m_textView->setCurrentFont(m_listFont);
            m_textView->loadFile(fileName);
            break;
        case HtmlText:
            m_textView->loadFile(fileName);
            break;
        default: // .txt, .lsh, and any other ending shown as its plain text
            m_textView->loadFile(fileName);
            // Selecting all makes setCurrentFont restyle the whole loaded text; the cursor then
            // goes back to the top.
            m_textView->selectAll();
            m_textView->setCurrentFont(m_listFont);
            m_textView->moveCursor(QTextCursor::Start);
            break;
        }
        view = m_textView;
    }

    // addViewerAction attaches each action to whichever view exists, so these calls must come
    // after the view is made and m_webMode is set.
    QAction *print = addViewerAction(g_iconPrint, tr("Print - F9"), QKeySequence(Qt::Key_F9),
                                     &QQuorlixTextViewer::filePrint);
    QAction *preview = addViewerAction(g_iconPrintPreview, tr("Print Preview"), QKeySequence(),
                                       &QQuorlixTextViewer::filePrintPreview);
    QAction *pdf = addViewerAction(g_iconPrintPdf, tr("Export in fisier PDF - F11"), QKeySequence(Qt::Key_F11),
                                   &QQuorlixTextViewer::filePrintPdf);
    QAction *font = addViewerAction(g_iconFont, tr("Schimbare font pentru document"), QKeySequence(Qt::Key_F),
                                    &QQuorlixTextViewer::setListFont);
    QAction *dot = addViewerAction(g_iconDotmatrix, tr("Print to dot matrix printer - F12"),
                                   QKeySequence(Qt::Key_F12), &QQuorlixTextViewer::fileDotPrint);
    // Made by hand because it triggers QWidget::close, which addViewerAction's slot type cannot
    // take; closing runs closeEvent and saves the settings.
    QAction *quit = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    view->addAction(quit);
    m_actions << quit;
    QAction *web = nullptr;
    if (m_webMode) {
        web = addViewerAction(g_iconInternet, tr("Navigate the web"), QKeySequence(), &QQuorlixTextViewer::internet);
    }

    // Button column order: print, preview, PDF, then web navigation in web mode or font and
    // dot-matrix print in text mode.
    QList<QAction *> column{print, preview, pdf};
    if (m_webMode)
        column << web;
    else
        column << font << dot;
    auto *buttons = new QVBoxLayout;
    for (QAction *action : column) {
        auto *button = new QQuorlixToolButton(this);
        button->setDefaultAction(action);
        // Only the web button can take focus; all the others leave the keyboard focus in the view.
        if (action != web)
            button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
        m_buttons << button;
    }
    // The stretch pushes the close button to the bottom of the column.
    buttons->addStretch(1);
    auto *close = new QQuorlixToolButton(this);
    close->setDefaultAction(quit);
    close->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(close);
    m_buttons << close;

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(view);
    layout->addLayout(buttons);

    setWindowTitle(title);
    // The string-based connect is made only when the parent declares that signal, so other parents
    // get no connection warning.
    if (parent && parent->metaObject()->indexOfSignal("setToolButtonIconSize(int)") >= 0)
        connect(parent, SIGNAL(setToolButtonIconSize(int)), this, SLOT(setToolButtonIconSize(int)));
}

// Builds an action with icon, text and shortcut, connects it to a viewer slot and records it in
// m_actions for viewerActions().
QAction *QQuorlixTextViewer::addViewerAction(const QString &icon, const QString &text, const QKeySequence &shortcut,
                                             void (QQuorlixTextViewer::*slot)())
{
    auto *action = new QAction(QIcon(icon), text, this);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    if (m_webMode)
        m_webView->addAction(action);
    else
        m_textView->addAction(action);
    m_actions << action;
    return action;
}

void QQuorlixTextViewer::readSettings()
{
    QSettings settings;
    // The window size is one global key; the rest are per report base name.
    resize(settings.value(QStringLiteral("textv/Size"), QSize(1240, 780)).toSize());
    const QString base = settingsBaseName(m_fileName);
    // Example: for base "stoc" the left margin is read from "stoc/left", default 10.
    auto value = [&](const char *key, const QVariant &def) {
        return settings.value(base + QLatin1Char('/') + QLatin1String(key), def);
    };
    m_pageSetup.orientation = value("orientation", 0).toInt();
    m_pageSetup.paperSize = value("papersize", 0).toInt();
    m_pageSetup.left = value("left", 10.0).toDouble();
    m_pageSetup.top = value("top", 10.0).toDouble();
    m_pageSetup.right = value("right", 10.0).toDouble();
    m_pageSetup.bottom = value("bottom", 10.0).toDouble();
    // The stored family and size pass through QuorlixPrint::fixedPitchFont, and the weight is
    // converted from the 0..99 scale.
    m_listFont = QuorlixPrint::fixedPitchFont(
        QFont(value("family", QStringLiteral("Lucida console")).toString(), value("pointsize", 10).toInt()));
    m_listFont.setWeight(weightFromStored(value("weight", 50).toInt()));
    // Italic is always dropped, and it is not stored either.
    m_listFont.setItalic(false);
}

void QQuorlixTextViewer::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("textv/Size"), size());
    // Same keys as readSettings, so the next viewer of a report with this base name reads back
    // what is written here.
    const QString base = settingsBaseName(m_fileName) + QLatin1Char('/');
    settings.setValue(base + QStringLiteral("orientation"), m_pageSetup.orientation);
    settings.setValue(base + QStringLiteral("papersize"), m_pageSetup.paperSize);
    settings.setValue(base + QStringLiteral("left"), m_pageSetup.left);
    settings.setValue(base + QStringLiteral("top"), m_pageSetup.top);
    settings.setValue(base + QStringLiteral("right"), m_pageSetup.right);
    settings.setValue(base + QStringLiteral("bottom"), m_pageSetup.bottom);
    settings.setValue(base + QStringLiteral("family"), m_listFont.family());
    settings.setValue(base + QStringLiteral("pointsize"), m_listFont.pointSize());
    settings.setValue(base + QStringLiteral("weight"), storedFromWeight(m_listFont.weight()));
}

void QQuorlixTextViewer::setToolButtonIconSize(int size)
{
    // Covers the close button as well, since it is in m_buttons too.
    for (QQuorlixToolButton *button : std::as_const(m_buttons))
        button->setIconSize(QSize(size, size));
}

void QQuorlixTextViewer::keyPressEvent(QKeyEvent *event)
{
    // Escape closes through close(), so closeEvent still saves the settings.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QQuorlixTextViewer::closeEvent(QCloseEvent *event)
{
    // The settings are written on every close, and the close is never refused.
    writeSettings();
    event->accept();
}

void QQuorlixTextViewer::setListFont()
{
    // The text view does not exist in web mode.
    if (m_webMode)
        return;
    // The whole text is selected so the dialog opens with the document's font and the chosen font
    // applies to all of it.
    m_textView->selectAll();
    bool ok = false;
    const QFont chosen = QuorlixPrint::fixedPitchFont(
        QuorlixUi::getFont(&ok, m_textView->textCursor().charFormat().font(), nullptr));
    // Kept in m_listFont so listing prints and writeSettings use it.
    m_listFont = chosen;
    m_textView->setCurrentFont(chosen);
}

void QQuorlixTextViewer::internet()
{
    if (!m_webMode)
        return;
    bool ok = false;
    const QString address = QuorlixUi::getText(this, tr("URL"), tr("URL:"), QLineEdit::Normal, QString(), &ok);
    // A cancelled dialog or a blank address changes nothing.
    if (!ok || address.trimmed().isEmpty())
        return;
    // fromUserInput turns a bare path or host name into a file or http URL.
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    // Here an address the user types goes through the same local-only check that ReportPage
    // applies to links.
    if (webSandboxOff()) {
        // Without the sandbox a web page could reach the whole machine: local
        // files only, shown as the reports are (no scripts).
        if (!url.isValid() || !isLocalScheme(url)) {
            QuorlixMessage::warning(this, tr("Navigare web"),
                                    tr("Programul ruleaza ca root, deci motorul web functioneaza fara "
                                       "sandbox: adresele web nu se deschid, se afiseaza doar fisiere "
                                       "locale. Pentru navigare porniti programul ca utilizator obisnuit."));
            return;
        }
        m_webPage->load(url);
        return;
    }
    // A web site the user asked for, not a report: it may run its scripts.
    m_webPage->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    m_webPage->load(url);
}

// ---------------------------------------------------------------- output

void QQuorlixTextViewer::applyPageSetup(QPrinter *printer) { QuorlixPrint::applyPageSetup(m_pageSetup, printer); }

void QQuorlixTextViewer::storePageSetup(QPrinter *printer)
{
    // Takes back what the dialog or preview set on the printer, so the next print starts from it.
    m_pageSetup = QuorlixPrint::pageSetupOf(printer);
    // A page the fitting turned for one print is no choice of the user's.
    if (m_askedOrientation >= 0)
        m_pageSetup.orientation = m_askedOrientation;
    // Both fields are reset so the next print starts without history.
    m_askedOrientation = -1;
    m_leftOrientation = -1;
}

bool QQuorlixTextViewer::waitForWebLoad()
{
    // The constructor's handler was connected first, so it has set the flags before this wait
    // ends; on a timeout m_webLoaded stays false.
    if (!m_webLoaded) {
        waitLocally([this](const std::function<void(bool)> &finished) {
            return connect(m_webPage, &QWebEnginePage::loadFinished, this, finished);
        });
    }
    return m_webLoaded && m_webLoadOk;
}

bool QQuorlixTextViewer::printReport(QPrinter *printer)
{
    // A print may turn the page (a listing fitted to landscape, a page that
    // asks for landscape itself): the setup taken back keeps the orientation
    // the user had, also when a preview paints again on the turned page.
    const auto orientation = [printer]() {
        return printer->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    };
    // Example: first paint in portrait sets asked 0; the print turns the page, left becomes 1; a
    // repaint then finds 1 equal to left and keeps asked 0; only a different orientation, as when
    // the user changes it, takes a new asked value.
    if (m_askedOrientation < 0 || orientation() != m_leftOrientation)
        m_askedOrientation = orientation();
    bool ok = false;
    if (!m_webMode) {
        ok = printText(printer);
    } else if (waitForWebLoad()) {
        ok = waitLocally([this, printer](const std::function<void(bool)> &finished) {
            // Connected before print starts, so a fast printFinished is not lost; the wait returns
            // its success flag.
            const QMetaObject::Connection c = connect(m_webView, &QWebEngineView::printFinished, this, finished);
            m_webView->print(printer);
            return c;
        });
    }
    // Records the page as this print left it, for the next repaint's comparison.
    m_leftOrientation = orientation();
    return ok;
}

bool QQuorlixTextViewer::printText(QPrinter *printer)
{
    // A listing is columns of fixed width: printed whole lines, never wrapped.
    if (viewKind(m_fileName) == ListingText)
        return QuorlixPrint::printText(m_textView->toPlainText(), m_listFont, printer);
    // The text printing is synchronous, and the printer state is the only failure report.
    m_textView->document()->print(printer);
    return printer->printerState() != QPrinter::Error;
}

bool QQuorlixTextViewer::writePdf(const QString &fileName)
{
    // Find out first whether the file can be written at all.
    {
        // Opening write-only creates or empties the file, and the block closes it before the
        // printer writes there.
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly))
            return false;
    }
    // Applying the stored setup gives the PDF the same page as the printer; in web mode only its
    // page layout is used.
    QPrinter printer(QPrinter::HighResolution);
    applyPageSetup(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    bool ok = false;
    if (m_webMode) {
        if (!waitForWebLoad())
            return false;
        // printToPdf writes the file itself and reports through pdfPrintingFinished, whose path
        // argument is ignored.
        ok = waitLocally([this, &fileName, &printer](const std::function<void(bool)> &finished) {
            const QMetaObject::Connection c = connect(m_webPage, &QWebEnginePage::pdfPrintingFinished, this,
                                                      [finished](const QString &, bool success) { finished(success); });
            m_webPage->printToPdf(fileName, printer.pageLayout());
            return c;
        });
    } else {
        ok = printText(&printer);
    }
    // An empty file counts as a failure even when printing reported success.
    return ok && QFileInfo(fileName).size() > 0;
}

void QQuorlixTextViewer::filePrint()
{
    // Clears the orientation history left from an earlier print.
    m_askedOrientation = -1;
    m_leftOrientation = -1;
    QPrinter printer(QPrinter::HighResolution);
    applyPageSetup(&printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Document"));
    // A cancelled dialog returns before the setup is stored, so the stored setup stays as it was.
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return;
    if (!printReport(&printer))
        QuorlixMessage::critical(this, tr("Eroare"), tr("Tiparirea nu a reusit."));
    // Stored even after a failed print, so the dialog's choices are kept.
    storePageSetup(&printer);
}

void QQuorlixTextViewer::filePrintPreview()
{
    m_askedOrientation = -1;
    m_leftOrientation = -1;
    QPrinter printer(QPrinter::HighResolution);
    applyPageSetup(&printer);
    QPrintPreviewDialog preview(&printer, this);
    // paintRequested comes on every repaint of the preview, and each goes through printReport and
    // its orientation tracking.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &QQuorlixTextViewer::printPreview);
    QuorlixUi::execDialog(&preview);
    // Stored however the preview dialog was left.
    storePageSetup(&printer);
}

void QQuorlixTextViewer::printPreview(QPrinter *printer)
{
    if (!printReport(printer))
        QuorlixMessage::critical(this, tr("Eroare"), tr("Tiparirea nu a reusit."));
}

void QQuorlixTextViewer::filePrintPdf()
{
    const QString chosen = QuorlixUi::getSaveFileName(this, tr("Export PDF"), QString(), QStringLiteral("*.pdf"));
    // An empty name means the save dialog was cancelled.
    if (chosen.isEmpty())
        return;
    const QString fileName = pdfFileName(chosen);
    if (!writePdf(fileName))
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nu pot scrie fisierul PDF %1").arg(fileName));
}

void QQuorlixTextViewer::fileDotPrint()
{
    // Copies the report file unchanged to the configured port; each failure kind gets its own
    // message, and success shows nothing.
    switch (QuorlixPrint::copyRaw(m_fileName, QuorlixPrint::portName())) {
    case QuorlixPrint::RawOk:
        break;
    case QuorlixPrint::RawSourceFailed:
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nu pot deschide fisierul pentru listare"));
        break;
    case QuorlixPrint::RawPortFailed:
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nu pot deschide imprimanta pentru listare"));
        break;
    case QuorlixPrint::RawWriteFailed:
        QuorlixMessage::critical(this, tr("Eroare"), tr("Listarea la imprimanta nu a reusit."));
        break;
    }
}
