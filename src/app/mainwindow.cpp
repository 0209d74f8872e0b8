/*
 * Builds the main window and its working session: it opens the company connection, reads the
 * company's name and id and the user's completer history, stores the chosen company for that user,
 * and then builds the actions, tool bars, menus and status bar, in that order. It shares state
 * with the rest of the program through globals (g_mainWindow, g_statusBar, g_completerList and the
 * working-date hook), which it sets here and clears again on destruction. On closing, every
 * visible workspace window is asked to close first, and the settings are written only once all of
 * them have agreed.
 */
#include "mainwindow.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_working_date.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolBar>

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    // Set before readSettings(), because a default-constructed QSettings, here and in
    // createToolBars(), picks its store from these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("dorvanek.ro"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));

    valutaLabel = new QLabel(this);
    // Must be set before createStatusBar(), which writes through g_statusBar.
    g_statusBar = statusBar();
    g_mainWindow = this;

    readSettings();

    // The title grows in steps: this prefix, then the company name from loadCompany(), then the
    // user and host, giving "qtQuorlix 2.2.0 - <company> - <user> - <host>".
    companyTitle = QStringLiteral("qtQuorlix 2.2.0 - ");

    // The workspace must exist before createActions(), which connects the close and next-window
    // commands to it.
    workspace = new QMdiArea(this);
    setCentralWidget(workspace);
    setDeskColor();
    workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // A failed connection is only recorded; the loads below still run and report their own errors.
    m_connectionOpen = createConnection();
    loadCompany();
    loadCompleter();
    if (!m_companyId.isEmpty()) {
        // The company the login preselects next time.
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.users SET id_company=? WHERE username=?"),
                             {m_companyId.toInt(), g_userName}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    }

    // Order matters: tool bars and menus add the actions made here, and the View menu takes each
    // tool bar's toggle action, so the tool bars must be built before the menus.
    createActions();
    createToolBars();
    createMenus();
    createStatusBar();

    statusBar()->addPermanentWidget(valutaLabel, 0);

    companyTitle += QStringLiteral(" - ") + g_userName + QStringLiteral(" - ") + g_host;
    setWindowIcon(QIcon(QStringLiteral(":images/quorlix.png")));
    setWindowTitle(companyTitle);

    // This needs companyMenu, so it must come after createMenus().
    if (fullScreenMode)
        fullScreen();
    // A date chosen at a posting (another run changed it) is shown here.
    QuorlixWorkingDate::setShowHook([this](const QDate &date) {
        if (dateEdit && dateEdit->date() != date)
            dateEdit->setDate(date);
    });
}

MainWindow::~MainWindow()
{
    // Runs before the globals are cleared, and clearing happens only while this instance is still
    // the registered main window.
    releaseWorkspaceWindows();
    if (g_mainWindow == this) {
        g_mainWindow = nullptr;
        g_statusBar = nullptr;
        QuorlixWorkingDate::setShown(QDate());
        QuorlixWorkingDate::setShowHook(nullptr);
    }
}

bool MainWindow::createConnection()
{
    QString error;
    // On failure, the message box reports the error text filled in by openWithLogin.
    QSqlDatabase db = QuorlixDb::openWithLogin(g_currentDatabase, g_currentDatabase, &error);
    if (!db.isOpen()) {
        QuorlixMessage::critical(nullptr, QStringLiteral("Eroare"), error);
        return false;
    }
    return true;
}

void MainWindow::loadCompany()
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT company_name, id_company FROM quorlix.companies "
                                           "WHERE company_directory=?"),
                         {g_currentDatabase})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        return;
    }
    // If several companies share the directory, every name is appended to the title and the last
    // id is kept.
    while (q.next()) {
        companyTitle += q.value(0).toString();
        m_companyId = q.value(1).toString();
    }
}

void MainWindow::loadCompleter()
{
    // The size comes from the settings store: only a number reaches the statement.
    bool ok = false;
    int limit = g_historySize.trimmed().toInt(&ok);
    // For example, " 50 " gives 50, while "abc" or "-3" fall back to 1001.
    if (!ok || limit < 0)
        limit = 1001;
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT completer_string FROM quorlix.completer "
                                           "WHERE username=? AND lineedit='s' "
                                           "ORDER BY completer_date_time DESC, completer_string LIMIT %1")
                                .arg(limit),
                         {g_userName})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        return;
    }
    while (q.next())
        g_completerList.append(q.value(0).toString());
}

void MainWindow::saveCompleter()
{
    if (g_completerList.isEmpty())
        return;
    QVariantList strings;
    QVariantList users;
    for (const QString &entry : std::as_const(g_completerList)) {
        strings.append(entry);
        users.append(g_userName);
    }
    QSqlQuery q(QuorlixDb::company());
    // INSERT IGNORE makes MySQL skip rows that clash with a unique key, so entries already stored
    // do not fail the batch. The two bound lists have one element per entry, which execBatch
    // needs.
    bool ok = q.prepare(QStringLiteral("INSERT IGNORE INTO quorlix.completer (completer_string, username, lineedit) "
                                       "VALUES (?, ?, 's')"));
    if (ok) {
        q.addBindValue(strings);
        q.addBindValue(users);
        ok = q.execBatch();
    }
    if (!ok)
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
}

QToolBar *MainWindow::toolBar(int index) const
{
    // The index order here must match createToolBars() and toolBarHideKeys; an index outside 0..10
    // returns null.
    const QToolBar *const bars[] = {contabToolBar, intIesToolBar, cliFurToolBar, stocArhToolBar, divToolBar,
                                    configToolBar, prelucrariToolBar, salariiToolBar, mifixToolBar, viewToolBar,
                                    dateToolBar};
    if (index < 0 || index >= int(std::size(bars)))
        return nullptr;
    return const_cast<QToolBar *>(bars[index]);
}

int MainWindow::datePointSize(int iconHeight) const
{
    // Up to a 38-pixel icon the font stays at its base size; above that it grows by a quarter of
    // the excess over 35. For example, base 9 with 48-pixel icons gives 9 + (13 >> 2) = 12.
    return dateEditPointSize + (iconHeight > 38 ? (iconHeight - 35) >> 2 : 0);
}

void MainWindow::apparenceConfig(int i)
{
    // Kept in the global so that tool bars created later start at this size.
    g_toolIconSize = QSize(i, i);
    for (int b = 0; b < 11; ++b)
        if (QToolBar *bar = toolBar(b))
            bar->setIconSize(g_toolIconSize);
    if (dateEdit) {
        QFont f = dateEdit->font();
        f.setPointSize(datePointSize(i));
        dateEdit->setFont(f);
    }
}

void MainWindow::setInterfaceFont()
{
    bool ok = false;
    const QFont font = QuorlixUi::getFont(&ok, QApplication::font(), this);
    // A cancelled font dialog leaves the current font unchanged.
    if (ok)
        QApplication::setFont(font);
}

void MainWindow::setDeskColor()
{
    workspace->setBackground(QBrush(QColor(QLatin1Char('#') + g_deskTopColor)));
}

void MainWindow::fullScreen()
{
    // In full screen the company title moves into the menu bar; normal() empties it again.
    updateCompanyMenu(true);
    showFullScreen();
    fullScreenMode = true;
}

void MainWindow::normal()
{
    updateCompanyMenu(false);
    showNormal();
    fullScreenMode = false;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // F12 toggles the screen mode and is consumed here, so the base class never sees it.
    if (event->key() == Qt::Key_F12) {
        if (fullScreenMode)
            normal();
        else
            fullScreen();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Each window open in the workspace is asked; one that refuses (its
    // unsaved work could not be stored, and it has said why) keeps the
    // program open with it.
    for (QMdiSubWindow *sub : workspace->subWindowList()) {
        if (!sub->isVisible())
            continue;
        // The title is read before close(), so the warning can still name the window.
        const QString title = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
        if (!sub->close()) {
            workspace->setActiveSubWindow(sub);
            QuorlixMessage::warning(this, tr("Inchidere program"),
                                    tr("Fereastra \"%1\" nu s-a inchis, deci programul ramane deschis. "
                                       "Rezolvati ce arata fereastra (sau inchideti-o renuntand la modificari), "
                                       "apoi inchideti din nou programul.")
                                        .arg(title));
            // Ignoring the event keeps the program open and skips writeSettings().
            event->ignore();
            return;
        }
    }
    writeSettings();
    event->accept();
}
