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
#include "qdetailseditor.h"
#include "qprelucrari.h"

void registerQuorlixEditors()
{
    // Dialog lines of the scripts open the stock parameter form.
    QuorlixDetails::installScriptDialog();
    // "&Prelucrari...": the accounting processing chosen from the catalogue.
    MainWindow::registerLauncher(MainWindow::Prelucrari, [](MainWindow *) {
        QPrelucrari *engine = new QPrelucrari;
        engine->runProcessing(0, QString(), QString());
        delete engine;
    });
}
