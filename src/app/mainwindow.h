// The program's one top-level window while a user works: the company
// connection, the commands, the working date and the workspace in which every
// editor runs as a child window.
#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QAction;
class QCloseEvent;
class QDateTimeEdit;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The editors kept in one instance each (stoc()/stocFromIesiri() and
    // iesiri()/refreshIesiri() share theirs).
    enum Editor {
        Jurnale, ArhivaJurnal, PlanCont, SoldInitial, Valute, OperatiiPredefinite, Monetar, Documente,
        Magazii, Grupe, Articole, Parteneri, Persoane, GrupeSalar, Intrari, Inventory, Iesiri, Stoc, Arhiva,
        Furnizori, Clienti, ExportSapel, ImportSapel, ImportHostware, ImportTarvom, Personal, Salar, Mifix,
        ManageUsers, Database, EditorCount
    };
    // Commands that run a modal chooser, dialog or engine and are done when they return.
    enum Launcher { Listari, ListDialogs, Prelucrari, Detalii, Config, LauncherCount };

    // Builds an editor: the translated title, the mode (stock view: 0 from the
    // menu, 1 from the issues editor; 0 for the others) and the main window as parent.
    using EditorFactory = std::function<QWidget *(const QString &title, int mode, MainWindow *parent)>;
    using LauncherFunction = std::function<void(MainWindow *mainWindow)>;
    // Builds a DBF editor on a file (full editor, not the load-only mode).
    using DbfFactory = std::function<QWidget *(const QString &fileName, const QString &title, MainWindow *parent)>;

    // Modules wire their editors in here before the main window is built
    // (registerQuorlixEditors()); a command whose editor is not registered is
    // shown disabled.
    static void registerEditor(Editor editor, const EditorFactory &factory);
    static void registerLauncher(Launcher launcher, const LauncherFunction &function);
    static void registerDbfEditor(const DbfFactory &factory);
    static bool hasEditor(Editor editor);
    static bool hasLauncher(Launcher launcher);
    static bool hasDbfEditor();
    static void clearRegistrations();

    MainWindow();
    ~MainWindow() override;

    // The editor's instance, or null while it was never opened.
    QWidget *editor(Editor editor) const;
    QMdiArea *workspaceArea() const { return workspace; }
    QDateTimeEdit *dateField() const { return dateEdit; }
    QLabel *rateLabel() const { return valutaLabel; }
    QString titleText() const { return companyTitle; }
    bool isFullScreenMode() const { return fullScreenMode; }
    bool companyConnectionOpen() const { return m_connectionOpen; }
    QSize confSize() const { return confDialogSize; }
    QSize detaliiSize() const { return detaliiDialogSize; }
    QToolBar *toolBar(int index) const;
    QAction *dateAction() const { return dataAct; }
    QMenu *companyMenuWidget() const { return companyMenu; }

signals:
    // A relay: the icon-size control of the application settings drives it,
    // the editors and the report viewer listen.
    void setToolButtonIconSize(int size);

public slots:
    void apparenceConfig(int i);
    void readSettings();
    void setDeskColor();

    // Launchers
    void jurnale();
    void arhivaJurnal();
    void planCont();
    void soldInitial();
    void valute();
    void operatiiPredefinite();
    void monetar();
    void documente();
    void magazii();
    void grupe();
    void articole();
    void parteneri();
    void persoane();
    void grupeSalar();
    void intrari();
    void inventory();
    void iesiri();
    void stoc();
    void stocFromIesiri();
    void arhiva();
    void furnizori();
    void clienti();
    void exportSapel();
    void importSapel();
    void importHostware();
    void importTarvom();
    void personal();
    void salar();
    void mifix();
    void manageusers();
    void database();
    void calculatorWindow();
    void showListFile(const QString &fileName);
    void dbf(const QString &fileName = QString());
    void afisari();
    void listari();
    void listdialogs();
    void diverse();
    void prelucrari();
    void detalii();
    void config();

    // Refresh broadcasts from the editors
    void refreshArhiva();
    void refreshJurnale();
    void refreshStoc();
    void refreshFurnizori();
    void refreshClienti();
    void refreshIesiri();

    // Working date
    void dateDialog();
    void setDate(const QDate &date);
    void setValuta(const QDate &date);

    void fullScreen();
    void normal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void setInterfaceFont();
    void updateWindowMenu();
    void updateCompanyMenu(bool on);
    void about();

private:
    bool createConnection();
    void loadCompany();
    void loadCompleter();
    void saveCompleter();
    void writeSettings();
    void createActions();
    void createToolBars();
    void createMenus();
    void createStatusBar();
    QAction *makeAction(const QString &icon, const char *caption, const char *tip, void (MainWindow::*slot)());
    QWidget *openEditor(Editor editor, int mode, bool show);
    QMdiSubWindow *addToWorkspace(QWidget *widget);
    void releaseWorkspaceWindows();
    void showEditor(Editor editor);
    QPoint cascadePosition(QMdiSubWindow *sub) const;
    void keepInView(QMdiSubWindow *sub);
    static QPoint movedInside(QRect rect, const QRect &area);
    void callEditor(Editor editor, const char *slot);
    void runLauncher(Launcher launcher);
    int datePointSize(int iconHeight) const;

    QMdiArea *workspace = nullptr;
    bool fullScreenMode = false;
    QString companyTitle;
    QString m_companyId;
    QLabel *valutaLabel = nullptr;
    QSize confDialogSize;
    QSize detaliiDialogSize;
    QDateTimeEdit *dateEdit = nullptr;
    int dateEditPointSize = 0;
    QDate m_storedDate;
    bool m_connectionOpen = false;

    QPointer<QWidget> m_editors[EditorCount];
    QPointer<QMdiSubWindow> m_editorWindows[EditorCount];

    // Tool bars, in their order
    QToolBar *contabToolBar = nullptr;
    QToolBar *intIesToolBar = nullptr;
    QToolBar *cliFurToolBar = nullptr;
    QToolBar *stocArhToolBar = nullptr;
    QToolBar *divToolBar = nullptr;
    QToolBar *configToolBar = nullptr;
    QToolBar *prelucrariToolBar = nullptr;
    QToolBar *salariiToolBar = nullptr;
    QToolBar *mifixToolBar = nullptr;
    QToolBar *viewToolBar = nullptr;
    QToolBar *dateToolBar = nullptr;

    QMenu *fileMenu = nullptr;
    QMenu *dateMenu = nullptr;
    QMenu *gestiuneMenu = nullptr;
    QMenu *prelucrariMenu = nullptr;
    QMenu *diverseMenu = nullptr;
    QMenu *salariiMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *configMenu = nullptr;
    QMenu *windowMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *companyMenu = nullptr;

    QAction *dataAct = nullptr;
    QAction *calculatorAct = nullptr;
    QAction *afisariAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *configAct = nullptr;
    QAction *detaliiAct = nullptr;
    QAction *planContAct = nullptr;
    QAction *soldInitialAct = nullptr;
    QAction *valuteAct = nullptr;
    QAction *jurnaleAct = nullptr;
    QAction *arhivaJurnalAct = nullptr;
    QAction *operatiiPredefiniteAct = nullptr;
    QAction *intrariAct = nullptr;
    QAction *iesiriAct = nullptr;
    QAction *clientiAct = nullptr;
    QAction *furnizoriAct = nullptr;
    QAction *arhivaAct = nullptr;
    QAction *stocAct = nullptr;
    QAction *diverseAct = nullptr;
    QAction *importHostwareAct = nullptr;
    QAction *importTarvomAct = nullptr;
    QAction *importSapelAct = nullptr;
    QAction *exportSapelAct = nullptr;
    QAction *dbfAct = nullptr;
    QAction *inventoryAct = nullptr;
    QAction *monetarAct = nullptr;
    QAction *prelucrariAct = nullptr;
    QAction *listariAct = nullptr;
    QAction *fullScreenAct = nullptr;
    QAction *normalAct = nullptr;
    QAction *fontAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *closeAllAct = nullptr;
    QAction *nextAct = nullptr;
    QAction *previousAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *aboutQtAct = nullptr;
    QAction *databaseAct = nullptr;
    QAction *manageUsersAct = nullptr;
    QAction *documenteAct = nullptr;
    QAction *listDialogsAct = nullptr;
    QAction *personalAct = nullptr;
    QAction *salarAct = nullptr;
    QAction *mifixAct = nullptr;
    QAction *windowSeparator = nullptr;
};

// Wires every editor built so far into the main window (quorlix_editors.cpp).
void registerQuorlixEditors();
