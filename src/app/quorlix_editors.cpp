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
#include "qdbfeditor.h"
#include "qdetailseditor.h"
#include "qmonetareditor.h"
#include "qoperatiipredefiniteeditor.h"
#include "qplanconteditor.h"
#include "qprelucrari.h"
#include "qsoldinitialeditor.h"
#include "qvaluteeditor.h"

void registerQuorlixEditors()
{
    QPlanContEditor::registerAccountPicker();
    // Dialog lines of the scripts open the stock parameter form.
    QuorlixDetails::installScriptDialog();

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
    // "&Prelucrari...": the accounting processing chosen from the catalogue.
    MainWindow::registerLauncher(MainWindow::Prelucrari, [](MainWindow *) {
        QPrelucrari engine;
        engine.runProcessing(0, QString(), QString());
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

    // Administration: companies with their databases and rights, server accounts.
    MainWindow::registerEditor(MainWindow::Database, [](const QString &title, int, MainWindow *parent) {
        return new QDatabaseEditor(title, parent);
    });
    MainWindow::registerEditor(MainWindow::ManageUsers, [](const QString &title, int, MainWindow *parent) {
        return new QUsersEditor(title, parent);
    });
}
