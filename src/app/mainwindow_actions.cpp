// Commands of the main window: actions, tool bars, menus and the status bar.
#include "mainwindow.h"

#include "quorlix_db.h"
#include "quorlix_working_date.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolBar>

// One settings key per tool bar, in toolBar() index order; a true value hides that bar when it is
// built.
extern const char *const toolBarHideKeys[11];

QAction *MainWindow::makeAction(const QString &icon, const char *caption, const char *tip,
                                void (MainWindow::*slot)())
{
    // caption and tip arrive as untranslated source strings marked by QT_TR_NOOP and are
    // translated here in the MainWindow context. An empty icon path gives an action without an
    // icon, and the window owns the action.
    QAction *action = icon.isEmpty() ? new QAction(tr(caption), this) : new QAction(QIcon(icon), tr(caption), this);
    action->setStatusTip(tr(tip));
    // A null slot leaves the connection to the caller, as is done for exit, DBF, the window
    // commands and About Qt.
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::createActions()
{
    dataAct = makeAction(g_iconDate, QT_TR_NOOP("&Data..."), QT_TR_NOOP("Data Curenta"), &MainWindow::dateDialog);
    dataAct->setShortcut(QKeySequence(tr("F8")));
    calculatorAct = makeAction(g_iconCalculator, QT_TR_NOOP("&Calculator..."), QT_TR_NOOP("Calculator"),
                               &MainWindow::calculatorWindow);
    calculatorAct->setShortcut(QKeySequence(Qt::Key_Q));
    afisariAct = makeAction(g_iconShowList, QT_TR_NOOP("&Afisari..."), QT_TR_NOOP("Afisari"), &MainWindow::afisari);
    afisariAct->setShortcut(QKeySequence(tr("F7")));
    exitAct = makeAction(g_iconExit, QT_TR_NOOP("E&xit"), QT_TR_NOOP("Exit the application"), nullptr);
    exitAct->setShortcut(QKeySequence(tr("Alt+X")));
    // Closing every window reaches MainWindow::closeEvent, which can refuse, so Exit can leave the
    // program running.
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    configAct = makeAction(g_iconConfig, QT_TR_NOOP("&Editare configuratie"), QT_TR_NOOP("Editare configuratie"),
                           &MainWindow::config);
    detaliiAct = makeAction(g_iconDetaliid, QT_TR_NOOP("&Detalii"), QT_TR_NOOP("Detalii firma"), &MainWindow::detalii);
    planContAct = makeAction(g_iconPlancont, QT_TR_NOOP("&Plan de conturi"), QT_TR_NOOP("Editare planul de conturi"),
                             &MainWindow::planCont);
    planContAct->setShortcut(QKeySequence(tr("F2")));
    soldInitialAct = makeAction(QString(), QT_TR_NOOP("&Sold initial"), QT_TR_NOOP("Editare solduri initiale"),
                                &MainWindow::soldInitial);
    valuteAct = makeAction(QString(), QT_TR_NOOP("&Curs valutar"), QT_TR_NOOP("Editare curs valutar"),
                           &MainWindow::valute);
    jurnaleAct = makeAction(g_iconJurnale, QT_TR_NOOP("&Jurnale"), QT_TR_NOOP("Editare jurnale"), &MainWindow::jurnale);
    jurnaleAct->setShortcut(QKeySequence(tr("F4")));
    arhivaJurnalAct = makeAction(g_iconJurnale, QT_TR_NOOP("&Arhiva jurnale"), QT_TR_NOOP("Arhiva jurnale"),
                                 &MainWindow::arhivaJurnal);
    operatiiPredefiniteAct = makeAction(QString(), QT_TR_NOOP("&Operatii predefinite"),
                                        QT_TR_NOOP("Editare operatii predefinite"), &MainWindow::operatiiPredefinite);

    intrariAct = makeAction(g_iconIntrari, QT_TR_NOOP("&Intrari"), QT_TR_NOOP("Intrari"), &MainWindow::intrari);
    iesiriAct = makeAction(g_iconIesiri, QT_TR_NOOP("Iesi&ri"), QT_TR_NOOP("Iesiri"), &MainWindow::iesiri);
    clientiAct = makeAction(g_iconClienti, QT_TR_NOOP("&Clienti"), QT_TR_NOOP("Clienti"), &MainWindow::clienti);
    furnizoriAct = makeAction(g_iconFurnizori, QT_TR_NOOP("&Furnizori"), QT_TR_NOOP("Furnizori"),
                              &MainWindow::furnizori);
    arhivaAct = makeAction(g_iconArhiva, QT_TR_NOOP("&Arhiva"), QT_TR_NOOP("Arhiva"), &MainWindow::arhiva);
    stocAct = makeAction(g_iconStoc, QT_TR_NOOP("&Stocuri"), QT_TR_NOOP("Stocuri"), &MainWindow::stoc);
    diverseAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Diverse"), QT_TR_NOOP("Diverse"), &MainWindow::diverse);

    importHostwareAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Import Hostware"),
                                   QT_TR_NOOP("Import date din Hostware"), &MainWindow::importHostware);
    importTarvomAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Import Tarvom"), QT_TR_NOOP("Import date din Tarvom"),
                                 &MainWindow::importTarvom);
    importSapelAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Import Vanzari Sapel"),
                                QT_TR_NOOP("Import date din vanari Sapel"), &MainWindow::importSapel);
    exportSapelAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Generare PLU"),
                                QT_TR_NOOP("Generare PLU pentru vanzari Sapel"), &MainWindow::exportSapel);
    dbfAct = makeAction(QStringLiteral(":images/dbf.svg"), QT_TR_NOOP("&Editare DBF"),
                        QT_TR_NOOP("Editare fisiere DBF"), nullptr);
    // triggered(bool) cannot feed dbf(const QString &), so the lambda calls it with the default
    // empty file name.
    connect(dbfAct, &QAction::triggered, this, [this] { dbf(); });
    inventoryAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Inventar"), QT_TR_NOOP("Introducere inventar"),
                              &MainWindow::inventory);
    monetarAct = makeAction(g_iconDiverse, QT_TR_NOOP("&Monetar"), QT_TR_NOOP("Monetar"), &MainWindow::monetar);

    prelucrariAct = makeAction(g_iconProceed, QT_TR_NOOP("&Prelucrari..."), QT_TR_NOOP("Prelucrari"),
                               &MainWindow::prelucrari);
    listariAct = makeAction(g_iconPrint, QT_TR_NOOP("&Listari ..."), QT_TR_NOOP("Listari"), &MainWindow::listari);

    fullScreenAct = makeAction(g_iconFullscreen, QT_TR_NOOP("&Full Screen"), QT_TR_NOOP("Full Screen"),
                               &MainWindow::fullScreen);
    normalAct = makeAction(g_iconNormalscreen, QT_TR_NOOP("&Normal Screen"), QT_TR_NOOP("Normal Screen"),
                           &MainWindow::normal);
    fontAct = makeAction(g_iconFont, QT_TR_NOOP("&Application Font"), QT_TR_NOOP("Application Font"),
                         &MainWindow::setInterfaceFont);

    closeAct = makeAction(QString(), QT_TR_NOOP("Cl&ose"), QT_TR_NOOP("Close the active window"), nullptr);
    closeAct->setShortcut(QKeySequence(tr("Ctrl+F4")));
    // These four commands act on the workspace, which the constructor creates before calling
    // createActions().
    connect(closeAct, &QAction::triggered, workspace, &QMdiArea::closeActiveSubWindow);
    closeAllAct = makeAction(QString(), QT_TR_NOOP("Close &All"), QT_TR_NOOP("Close all the windows"), nullptr);
    connect(closeAllAct, &QAction::triggered, workspace, &QMdiArea::closeAllSubWindows);
    nextAct = makeAction(QString(), QT_TR_NOOP("Ne&xt"), QT_TR_NOOP("Move the focus to the next window"), nullptr);
    nextAct->setShortcut(QKeySequence(Qt::Key_F6));
    connect(nextAct, &QAction::triggered, workspace, &QMdiArea::activateNextSubWindow);
    previousAct = makeAction(QString(), QT_TR_NOOP("Pre&vious"), QT_TR_NOOP("Move the focus to the previous window"),
                             nullptr);
    previousAct->setShortcut(QKeySequence(tr("Shift+F6")));
    connect(previousAct, &QAction::triggered, workspace, &QMdiArea::activatePreviousSubWindow);

    aboutAct = makeAction(QString(), QT_TR_NOOP("&About"), QT_TR_NOOP("Show the application's About box"),
                          &MainWindow::about);
    aboutQtAct = makeAction(QString(), QT_TR_NOOP("About &Qt"), QT_TR_NOOP("Show the Qt library's About box"), nullptr);
    connect(aboutQtAct, &QAction::triggered, qApp, &QApplication::aboutQt);

    databaseAct = makeAction(g_iconDatabase, QT_TR_NOOP("Manage databases"), QT_TR_NOOP("Create a new database"),
                             &MainWindow::database);
    manageUsersAct = makeAction(g_iconAcces, QT_TR_NOOP("Manage users"), QT_TR_NOOP("Manage users"),
                                &MainWindow::manageusers);
    documenteAct = makeAction(g_iconShowList, QT_TR_NOOP("Documente folosite"), QT_TR_NOOP("Documente folosite"),
                              &MainWindow::documente);
    listDialogsAct = makeAction(g_iconPrint, QT_TR_NOOP("Fisiere pentru listare"),
                                QT_TR_NOOP("Editare fisiere pentru listare"), &MainWindow::listdialogs);

    personalAct = makeAction(g_iconAcces, QT_TR_NOOP("&Personal"), QT_TR_NOOP("Personal salariat"),
                             &MainWindow::personal);
    salarAct = makeAction(g_iconConturi, QT_TR_NOOP("&Salarii"), QT_TR_NOOP("State de salarii"), &MainWindow::salar);
    mifixAct = makeAction(QStringLiteral(":images/mifix.svg"), QT_TR_NOOP("&Mijloace Fixe"),
                          QT_TR_NOOP("Mijloace Fixe"), &MainWindow::mifix);

    // A separator action that updateWindowMenu() always places last in the window menu.
    windowSeparator = new QAction(this);
    windowSeparator->setSeparator(true);

    // Commands whose editor or dialog no module has wired in yet stay visible but disabled.
    const std::pair<QAction *, Editor> editorActions[] = {
        {planContAct, PlanCont}, {soldInitialAct, SoldInitial}, {valuteAct, Valute}, {jurnaleAct, Jurnale},
        {arhivaJurnalAct, ArhivaJurnal}, {operatiiPredefiniteAct, OperatiiPredefinite}, {intrariAct, Intrari},
        {iesiriAct, Iesiri}, {clientiAct, Clienti}, {furnizoriAct, Furnizori}, {arhivaAct, Arhiva},
        {stocAct, Stoc}, {importHostwareAct, ImportHostware}, {importTarvomAct, ImportTarvom},
        {importSapelAct, ImportSapel}, {exportSapelAct, ExportSapel}, {inventoryAct, Inventory},
        {monetarAct, Monetar}, {databaseAct, Database}, {manageUsersAct, ManageUsers}, {documenteAct, Documente},
        {personalAct, Personal}, {salarAct, Salar}, {mifixAct, Mifix}};
    // Registration is checked once, while the window is built, so an editor registered afterwards
    // leaves its command disabled. Commands not listed here, such as date, calculator and the view
    // commands, stay enabled.
    for (const auto &[action, kind] : editorActions)
        action->setEnabled(hasEditor(kind));
    const std::pair<QAction *, Launcher> launcherActions[] = {
        {configAct, Config}, {detaliiAct, Detalii}, {prelucrariAct, Prelucrari}, {listariAct, Listari},
        {listDialogsAct, ListDialogs}};
    for (const auto &[action, kind] : launcherActions)
        action->setEnabled(hasLauncher(kind));
    // Diverse is enabled as soon as any one of the six catalogue editors is registered.
    diverseAct->setEnabled(hasEditor(Magazii) || hasEditor(Grupe) || hasEditor(Articole) || hasEditor(Parteneri)
                           || hasEditor(Persoane) || hasEditor(GrupeSalar));
    dbfAct->setEnabled(hasDbfEditor());
}

void MainWindow::createToolBars()
{
    // Each bar is paired by index with its action list below, eleven of each, in the order
    // toolBar() and toolBarHideKeys use. Two bars share the caption "Diverse"; the last one starts
    // empty and gets the date field and Exit further down.
    const std::pair<QToolBar **, const char *> bars[] = {
        {&contabToolBar, QT_TR_NOOP("Contabilitate")}, {&intIesToolBar, QT_TR_NOOP("Intrari-Iesiri")},
        {&cliFurToolBar, QT_TR_NOOP("Clienti-Furnizori")}, {&stocArhToolBar, QT_TR_NOOP("Stoc-Arhiva")},
        {&divToolBar, QT_TR_NOOP("Diverse")}, {&configToolBar, QT_TR_NOOP("Configuratie")},
        {&prelucrariToolBar, QT_TR_NOOP("Prelucrari")}, {&salariiToolBar, QT_TR_NOOP("Salarii")},
        {&mifixToolBar, QT_TR_NOOP("Mijloace Fixe")}, {&viewToolBar, QT_TR_NOOP("View")},
        {&dateToolBar, QT_TR_NOOP("Diverse")}};
    const QList<QList<QAction *>> entries = {
        {planContAct, jurnaleAct}, {intrariAct, iesiriAct}, {clientiAct, furnizoriAct}, {stocAct, arhivaAct},
        {diverseAct, calculatorAct}, {detaliiAct, configAct}, {prelucrariAct, listariAct, afisariAct},
        {personalAct, salarAct}, {mifixAct}, {fullScreenAct, normalAct, fontAct}, {}};
    for (int i = 0; i < int(std::size(bars)); ++i) {
        QToolBar *bar = addToolBar(tr(bars[i].second));
        *bars[i].first = bar;
        bar->setIconSize(g_toolIconSize);
        bar->addActions(entries.at(i));
        // Fixed in place, so the View menu's toggles are the way to show or hide them.
        bar->setMovable(false);
    }
    // Only this bar gets an object name.
    viewToolBar->setObjectName(QStringLiteral("viewToolBar"));

    dateEdit = new QDateTimeEdit(QDate::currentDate(), dateToolBar);
    QFont font = dateEdit->font();
    // The unenlarged size is kept as the base, so datePointSize() always computes from it and
    // apparenceConfig() can shrink the font back as well as grow it.
    dateEditPointSize = font.pointSize();
    font.setPointSize(datePointSize(g_toolIconSize.height()));
    dateEdit->setFont(font);
    dateEdit->setDisplayFormat(tr("dd.MM.yyyy"));
    dateEdit->setCalendarPopup(true);
    if (QCalendarWidget *calendar = dateEdit->calendarWidget()) {
        calendar->setFirstDayOfWeek(Qt::Monday);
        calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        calendar->setGridVisible(true);
    }
    // Without focus the date field never takes keyboard input away from the open editors.
    dateEdit->setFocusPolicy(Qt::NoFocus);

    QSqlQuery q(QuorlixDb::company());
    // If the query fails or finds no row, the field keeps today's date, m_storedDate stays
    // invalid, and neither the working date nor the currency rate is set. With several rows, the
    // last one wins.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    } else {
        while (q.next()) {
            const QDate date = q.value(0).toDate();
            dateEdit->setDate(date);
            m_storedDate = date;
            QuorlixWorkingDate::setShown(date);
            setValuta(date);
        }
    }
    // Connected only after the stored date is loaded, so loading it does not reach setDate().
    connect(dateEdit, &QDateTimeEdit::dateChanged, this, &MainWindow::setDate);
    dateToolBar->addWidget(dateEdit);
    dateToolBar->addAction(exitAct);

    QSettings s;
    for (int i = 0; i < 11; ++i)
        if (s.value(QLatin1String(toolBarHideKeys[i]), false).toBool())
            toolBar(i)->hide();
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(dataAct);
    fileMenu->addAction(calculatorAct);
    fileMenu->addAction(afisariAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    dateMenu = menuBar()->addMenu(tr("&Date"));
    dateMenu->addAction(detaliiAct);
    dateMenu->addAction(configAct);
    dateMenu->addSeparator();
    dateMenu->addAction(planContAct);
    dateMenu->addAction(soldInitialAct);
    dateMenu->addAction(valuteAct);
    dateMenu->addSeparator();
    dateMenu->addAction(jurnaleAct);
    dateMenu->addAction(arhivaJurnalAct);
    dateMenu->addAction(operatiiPredefiniteAct);

    gestiuneMenu = menuBar()->addMenu(tr("&Gestiune"));
    gestiuneMenu->addAction(intrariAct);
    gestiuneMenu->addAction(iesiriAct);
    gestiuneMenu->addSeparator();
    gestiuneMenu->addAction(clientiAct);
    gestiuneMenu->addAction(furnizoriAct);
    gestiuneMenu->addSeparator();
    gestiuneMenu->addAction(arhivaAct);
    gestiuneMenu->addAction(stocAct);
    gestiuneMenu->addSeparator();
    gestiuneMenu->addAction(diverseAct);

    prelucrariMenu = menuBar()->addMenu(tr("&Prelucrari"));
    prelucrariMenu->addAction(prelucrariAct);
    prelucrariMenu->addAction(listariAct);

    diverseMenu = menuBar()->addMenu(tr("Di&verse"));
    diverseMenu->addAction(importHostwareAct);
    diverseMenu->addAction(importTarvomAct);
    diverseMenu->addAction(importSapelAct);
    diverseMenu->addAction(exportSapelAct);
    diverseMenu->addSeparator();
    diverseMenu->addAction(dbfAct);
    diverseMenu->addAction(inventoryAct);
    diverseMenu->addAction(monetarAct);

    salariiMenu = menuBar()->addMenu(tr("&Salarii"));
    salariiMenu->addAction(personalAct);
    salariiMenu->addAction(salarAct);
    salariiMenu->addSeparator();
    salariiMenu->addAction(mifixAct);

    viewMenu = menuBar()->addMenu(tr("&View"));
    for (int i = 0; i < 11; ++i)
        viewMenu->addAction(toolBar(i)->toggleViewAction());
    viewMenu->addSeparator();
    viewMenu->addAction(fullScreenAct);
    viewMenu->addAction(normalAct);
    viewMenu->addSeparator();
    viewMenu->addAction(fontAct);

    // Only the user named root gets this menu; no other menu holds these four commands.
    if (g_userName == QLatin1String("root")) {
        configMenu = menuBar()->addMenu(tr("C&onfig"));
        configMenu->addAction(databaseAct);
        configMenu->addAction(manageUsersAct);
        configMenu->addAction(documenteAct);
        configMenu->addAction(listDialogsAct);
    }

    windowMenu = menuBar()->addMenu(tr("&Ferestre"));
    // The menu is rebuilt each time it opens.
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);

    menuBar()->addSeparator();

    helpMenu = menuBar()->addMenu(tr("A&jutor"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(aboutQtAct);

    // Starts with an empty title; updateCompanyMenu() fills or empties it.
    companyMenu = menuBar()->addMenu(QString());
}

void MainWindow::createStatusBar()
{
    // Uses the global that the constructor set to this window's status bar.
    g_statusBar->showMessage(tr("Ready"), 0);
}

void MainWindow::updateWindowMenu()
{
    // QMenu::clear() deletes only actions the menu owns; these belong to the window, so they
    // survive being added again below.
    windowMenu->clear();
    windowMenu->addAction(closeAct);
    windowMenu->addAction(closeAllAct);
    windowMenu->addSeparator();
    windowMenu->addAction(nextAct);
    windowMenu->addAction(previousAct);
    windowMenu->addAction(windowSeparator);
}

void MainWindow::updateCompanyMenu(bool on)
{
    // For example, when on is true the menu bar shows " - qtQuorlix 2.2.0 - <company> - <user> -
    // <host>".
    companyMenu->setTitle(on ? QStringLiteral(" - ") + companyTitle : QString());
}

void MainWindow::about()
{
    QuorlixMessage::about(this, tr("qtQuorlix 2.2.0"),
                          tr("<b align='center'>qtQuorlix</b> <p>este un program de contabilitate si gestiune ")
                              + tr("open source, multiplatform ") + tr("care foloseste Qt pentru interfara utilizator ")
                              + tr("si MySQL pentru gestionarea bazei de date.</p>"));
}
