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
#include "qdbfeditor.h"
#include "qdetailseditor.h"
#include "qplanconteditor.h"
#include "qprelucrari.h"
#include "qsettingstabdialog.h"
#include "quorlix_ui.h"

#include <QPointer>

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
}
