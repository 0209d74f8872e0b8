// The one place where the modules' editors are wired into the main window.
// Each module adds its lines here when its editor exists, for example:
//
//   MainWindow::registerEditor(MainWindow::Jurnale, [](const QString &title, int, MainWindow *parent) {
//       return new QJurnaleEditor(title, parent);
//   });
//   MainWindow::registerLauncher(MainWindow::Listari, [](MainWindow *mw) { ... mw->showListFile(file); });
//
// A command whose editor is not registered stays disabled.
#include "mainwindow.h"
#include "qdatabaseeditor.h"
#include "quserseditor.h"
#include "qarhivajurnaleditor.h"
#include "qdbfeditor.h"
#include "qexportsapeleditor.h"
#include "qdetailseditor.h"
#include "qdiverseeditor.h"
#include "qfacturifurnizori.h"
#include "qgestdocumenteeditor.h"
#include "qimporthostwareeditor.h"
#include "qimportsapeleditor.h"
#include "qimporttarvomeditor.h"
#include "qiesirieditor.h"
#include "qintrarieditor.h"
#include "qinventoryeditor.h"
#include "qjurnaleeditor.h"
#include "qlistari.h"
#include "qlistaritabdialog.h"
#include "qlistdialogstabdialog.h"
#include "qmifixeditor.h"
#include "qmonetareditor.h"
#include "qoperatiipredefiniteeditor.h"
#include "qpersonaleditor.h"
#include "qplanconteditor.h"
#include "qprelucrari.h"
#include "qquorlixprinting.h"
#include "qsalareditor.h"
#include "qsettingstabdialog.h"
#include "qsoldinitialeditor.h"
#include "qarhiva.h"
#include "qstoc.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_globals.h"
#include "quorlix_stock_hooks.h"
#include "quorlix_ui.h"
#include "qvaluteeditor.h"

#include <QPointer>

void registerQuorlixEditors()
{
    QPlanContEditor::registerAccountPicker();
    // Dialog lines of the scripts open the stock parameter form.
    QuorlixDetails::installScriptDialog();

    // Accounting journals: the journals editor and the journal archive.
    MainWindow::registerEditor(MainWindow::Jurnale, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QJurnaleEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::ArhivaJurnal,
                               [](const QString &title, int, MainWindow *parent) -> QWidget * {
                                   return new QArhivaJurnalEditor(title, parent);
                               });

    // One window per base name: an open window on the same table is raised
    // by openFile() and nothing new is added to the workspace.
    MainWindow::registerDbfEditor([](const QString &file, const QString &title, MainWindow *parent) -> QWidget * {
        bool created = false;
        QDbfEditor *editor = QDbfEditor::openFile(file, parent, &created);
        if (!editor || !created)
            return nullptr;
        editor->setWindowTitle(title);
        return editor;
    });
    // Built-in printouts that the cash count and journal editors start. A
    // bare file name is written in the reports folder; true once written.
    QuorlixAccountingHooks::setMonetarPrinter([](const QString &file) {
        QQuorlixPrinting printing;
        return !printing.printMonetar(file);
    });
    QuorlixAccountingHooks::setCentralizatorPrinter([](bool archive, const QString &file, int idCentrDoc) {
        QQuorlixPrinting printing;
        return !printing.printCentralizator(archive, file, idCentrDoc);
    });

    // "&Prelucrari...": the accounting processing chosen from the catalogue.
    MainWindow::registerLauncher(MainWindow::Prelucrari, [](MainWindow *) {
        QPrelucrari engine;
        engine.runProcessing(0, QString(), QString());
    });

    // Stock nomenclatures: the lookup fields' pick lists, one editor per kind
    // (the factory's mode is the kind), and the document types.
    QDiverseEditor::registerPicker();
    for (MainWindow::Editor editor : {MainWindow::Magazii, MainWindow::Grupe, MainWindow::Articole, MainWindow::Parteneri,
                                      MainWindow::Persoane, MainWindow::GrupeSalar})
        MainWindow::registerEditor(editor, [](const QString &title, int kind, MainWindow *parent) -> QWidget * {
            return new QDiverseEditor(QStringLiteral("."), false, kind, title, parent);
        });
    // Payroll: the salary records and their commands.
    MainWindow::registerEditor(MainWindow::Salar, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QSalarEditor(title, parent);
    });
    // Fixed assets: the register, its schedules and the monthly posting.
    MainWindow::registerEditor(MainWindow::Mifix, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QMifixEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::Documente, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QGestDocumenteEditor(title, parent);
    });
    // The stock view: mode 0 from the menu, 1 from the issues editor.
    MainWindow::registerEditor(MainWindow::Stoc, [](const QString &title, int mode, MainWindow *parent) -> QWidget * {
        return new QStoc(mode, title, parent);
    });

    // Stock receipts and stock-taking.
    MainWindow::registerEditor(MainWindow::Intrari, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QIntrariEditor(title, parent);
    });
    // Stock issues: the stock view (mode 1) marks lines into it.
    MainWindow::registerEditor(MainWindow::Iesiri, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QIesiriEditor(title, parent);
    });
    // Supplier (mode 0) and customer (mode 1) invoices and their payments.
    for (MainWindow::Editor editor : {MainWindow::Furnizori, MainWindow::Clienti})
        MainWindow::registerEditor(editor, [](const QString &title, int mode, MainWindow *parent) -> QWidget * {
            return new QFacturiFurnizori(title, mode, parent);
        });
    MainWindow::registerEditor(MainWindow::Inventory, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QInventoryEditor(title, parent);
    });
    // The archive of validated stock documents.
    MainWindow::registerEditor(MainWindow::Arhiva, [](const QString &title, int, MainWindow *parent) -> QWidget * {
        return new QArhiva(title, parent);
    });

    // Accounting master data: chart of accounts, exchange rates, predefined
    // operations, opening balances and the cash count.
    MainWindow::registerEditor(MainWindow::PlanCont, [](const QString &title, int, MainWindow *parent) {
        return new QPlanContEditor(false, QString(), title, parent);
    });
    MainWindow::registerEditor(MainWindow::Valute, [](const QString &title, int, MainWindow *parent) {
        return new QValuteEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::OperatiiPredefinite, [](const QString &title, int, MainWindow *parent) {
        return new QOperatiiPredefiniteEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::SoldInitial, [](const QString &title, int, MainWindow *parent) {
        return new QSoldInitialEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::Monetar, [](const QString &title, int, MainWindow *parent) {
        return new QMonetarEditor(title, parent);
    });

    // Listings: the chooser and the definition editor of the main window, and
    // the engines the accounting and stock editors reach through their hooks.
    MainWindow::registerLauncher(MainWindow::Listari, [](MainWindow *mw) {
        const QString file = QuorlixListari::runChosenListing();
        if (!file.isEmpty())
            mw->showListFile(file);
    });
    MainWindow::registerLauncher(MainWindow::ListDialogs, [](MainWindow *mw) {
        QListDialogsTabDialog dialog(mw);
        dialog.setWindowIcon(QIcon(g_iconPrint));
        QuorlixUi::execDialog(&dialog);
    });
    QuorlixAccountingHooks::setAccountingListing(
        [](const QString &paramS, const QString &codePrefix, int idGiven, int idDialog) -> QString {
            QQuorlixListari engine;
            const int result = engine.runListing(paramS, codePrefix, idGiven != 0, QString::number(idDialog));
            return result > 0 ? QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(result))
                              : QString();
        });
    QuorlixStockHooks::setStockListing(
        [](const QString &paramS, const QString &codePrefix, int paramI, int mode, int idDialog) {
            QGestListari engine;
            return engine.runListing(paramS, codePrefix, paramI, mode, idDialog);
        });
    QuorlixStockHooks::setStockListingOutput([](int idDialog) {
        return QListingEngine::outputPath(QStringLiteral("gest"), QString::number(idDialog));
    });

    // Company and application settings: modal dialogs for one use each. The
    // pages reach the main window only through the hooks handed over here.
    MainWindow::registerLauncher(MainWindow::Detalii, [](MainWindow *) {
        QConfigTabDialog dialog(nullptr);
        QuorlixUi::execDialog(&dialog);
    });
    MainWindow::registerLauncher(MainWindow::Config, [](MainWindow *mw) {
        QuorlixSettingsHooks hooks;
        QPointer<MainWindow> window(mw);
        hooks.apparenceConfig = [window](int n) { if (window) window->apparenceConfig(n); };
        hooks.toolButtonIconSize = [window](int n) { if (window) emit window->setToolButtonIconSize(n); };
        hooks.setDeskColor = [window] { if (window) window->setDeskColor(); };
        hooks.readSettings = [window] { if (window) window->readSettings(); };
        QDetaliiTabDialog dialog(hooks, nullptr);
        QuorlixUi::execDialog(&dialog);
    });

    // Administration: companies with their databases and rights, server accounts.
    MainWindow::registerEditor(MainWindow::Database, [](const QString &title, int, MainWindow *parent) {
        return new QDatabaseEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::ManageUsers, [](const QString &title, int, MainWindow *parent) {
        return new QUsersEditor(title, parent);
    });

    // Personnel records: the employees with their photos and dependants.
    MainWindow::registerEditor(MainWindow::Personal, [](const QString &title, int, MainWindow *parent) {
        return new QPersonalEditor(title, parent);
    });

    // Imports from other programs: the Hostware database and the Tarvom window.
    MainWindow::registerEditor(MainWindow::ImportHostware, [](const QString &title, int, MainWindow *parent) {
        return new QImportHostwareEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::ImportTarvom, [](const QString &title, int, MainWindow *parent) {
        return new QImportTarvomEditor(title, parent);
    });
    // The cash register: its sales import and its price list.
    MainWindow::registerEditor(MainWindow::ImportSapel, [](const QString &title, int, MainWindow *parent) {
        return new QImportSapelEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::ExportSapel, [](const QString &title, int, MainWindow *parent) {
        return new QExportSapelEditor(title, parent);
    });
}
