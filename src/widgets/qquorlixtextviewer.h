// The report viewer: an HTML report in a web view, the text kinds in a text
// edit, with print, preview, PDF, raw dot-matrix output and a remembered page
// setup and font per report base name.
#pragma once

#include "quorlix_print.h"

#include <QFont>
#include <QTextEdit>
#include <QUrl>
#include <QWidget>

class QAction;
class QPrinter;
class QQuorlixToolButton;
class QWebEnginePage;
class QWebEngineView;

class QQuorlixTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit QQuorlixTextEdit(QWidget *parent = nullptr);
    // False when the file cannot be opened (the edit stays empty).
    bool loadFile(const QString &fileName);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QUrl m_base;
};

class QQuorlixTextViewer : public QWidget
{
    Q_OBJECT
public:
    enum ViewKind { WebView, TextWithListFont, HtmlText, ListingText, UnknownKind };

    QQuorlixTextViewer(const QString &title, QWidget *parent, const QString &fileName);

    // By the name's ending, letter case respected.
    static ViewKind viewKind(const QString &fileName);
    // The name without folder and without everything from the first point on.
    static QString settingsBaseName(const QString &fileName);
    // ".pdf" appended to a name without suffix.
    static QString pdfFileName(const QString &chosen);
    // Whether the web engine runs without its sandbox: as root (the program
    // turns it off there, Chromium refuses it) or when the environment says so
    // (QTWEBENGINE_DISABLE_SANDBOX, "--no-sandbox" in QTWEBENGINE_CHROMIUM_FLAGS).
    // Without it the viewer shows local files only.
    static bool webSandboxOff(bool root, const QByteArray &disableVariable, const QByteArray &chromiumFlags);
    static bool webSandboxOff();

    bool isWebMode() const { return m_webMode; }
    QQuorlixTextEdit *textView() const { return m_textView; }
    QWebEngineView *webView() const { return m_webView; }
    QWebEnginePage *webPage() const { return m_webPage; }
    QFont listFont() const { return m_listFont; }
    QuorlixPrint::PageSetup pageSetup() const { return m_pageSetup; }
    QList<QQuorlixToolButton *> toolButtons() const { return m_buttons; }
    QList<QAction *> viewerActions() const { return m_actions; }

    // Prints the report onto `printer` and waits for the web view; false on failure.
    bool printReport(QPrinter *printer);
    // Writes the report as a PDF file; false on failure.
    bool writePdf(const QString &fileName);

public Q_SLOTS:
    void setToolButtonIconSize(int size);

private Q_SLOTS:
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void printPreview(QPrinter *printer);
    void fileDotPrint();
    void setListFont();
    void internet();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void readSettings();
    void writeSettings();
    void applyPageSetup(QPrinter *printer);
    void storePageSetup(QPrinter *printer);
    bool waitForWebLoad();
    // The text view onto `printer`: a listing (.lst) fitted to the page.
    bool printText(QPrinter *printer);
    QAction *addViewerAction(const QString &icon, const QString &text, const QKeySequence &shortcut,
                             void (QQuorlixTextViewer::*slot)());

    const QString m_fileName;
    bool m_webMode = false;
    bool m_webLoaded = false;
    bool m_webLoadOk = false;
    QQuorlixTextEdit *m_textView = nullptr;
    QWebEngineView *m_webView = nullptr;
    QWebEnginePage *m_webPage = nullptr;
    QList<QQuorlixToolButton *> m_buttons;
    QList<QAction *> m_actions;
    QuorlixPrint::PageSetup m_pageSetup;
    // The orientation the user's setup gave the last print, before the print
    // turned the page for itself alone; -1 when none.
    int m_askedOrientation = -1;
    // The orientation that print left the printer in: a preview painted again
    // on the page a print turned keeps the user's orientation from before.
    int m_leftOrientation = -1;
    QFont m_listFont;
};
