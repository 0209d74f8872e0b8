// Opening the editors in the workspace, and passing the editors' refresh
// requests on to the editors that show the affected data.
#include "mainwindow.h"

#include "qcalculatordialog.h"
#include "qdialogwithpicture.h"
#include "qquorlixtextviewer.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_ui.h"

#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRect>
#include <QSettings>
#include <QSqlQuery>
#include <QStyle>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {

struct EditorInfo {
    const char *title;
    QString *icon;           // icon-name global, or null for a fixed resource
    const char *fixedIcon;
    const char *focus1;      // slots run after every show
    const char *focus2;
};

const EditorInfo editorInfo[MainWindow::EditorCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Jurnale"), &g_iconJurnale, nullptr, "centralizatoareFocus", "documenteFocus"},
    {QT_TRANSLATE_NOOP("MainWindow", "Arhiva jurnale"), &g_iconJurnale, nullptr, "centralizatoareFocus",
     "documenteFocus"},
    {QT_TRANSLATE_NOOP("MainWindow", "Planul de conturi"), &g_iconPlancont, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Solduri initiale"), &g_iconPlancont, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Curs valutar"), &g_iconPlancont, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Operatii predefinite"), &g_iconJurnale, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Monetar"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Tipuri de documente"), &g_iconShowList, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Magazii"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Grupe"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Articole"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Parteneri"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Persoane"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Grupe salariati"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Intrari"), &g_iconIntrari, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Inventar"), &g_iconDiverse, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Iesiri"), &g_iconIesiri, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Stocuri"), &g_iconStoc, nullptr, "stocArticoleFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Arhiva"), &g_iconArhiva, nullptr, "arhivaDocumenteFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Facturi furnizori"), &g_iconFurnizori, nullptr, "facturiFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Facturi clienti"), &g_iconClienti, nullptr, "facturiFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Generare PLU"), &g_iconDiverse, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Import vanzari Sapel"), &g_iconDiverse, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Import date din Hostware"), &g_iconDiverse, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Import date din Tarvom"), &g_iconDiverse, nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Personal"), &g_iconAcces, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Salarii"), &g_iconConturi, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Mijloace fixe"), nullptr, ":images/mifix.svg", "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Manage mysql users"), &g_iconAcces, nullptr, "viewFocus", nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Manage the databases and user rights"), &g_iconDatabase, nullptr,
     "databaseFocus", nullptr},
};

MainWindow::EditorFactory s_editorFactories[MainWindow::EditorCount];
MainWindow::LauncherFunction s_launchers[MainWindow::LauncherCount];
MainWindow::DbfFactory s_dbfFactory;

// Calls a no-argument slot of an editor by name; editors of other modules are
// reached without this layer knowing their classes.
void invokeSlot(QObject *object, const char *slot)
{
    if (!object || !slot)
        return;
    const QByteArray signature = QByteArray(slot) + "()";
    if (object->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(object, slot, Qt::DirectConnection);
}

// An editor closed by its own button or Escape only hides itself; its
// workspace window goes with it, so no empty frame is left behind. The
// workspace hides an editor itself only to minimise or shade its window, and
// then the window is already minimised.
class WindowFollowsEditor : public QObject
{
    Q_OBJECT
public:
    explicit WindowFollowsEditor(QMdiSubWindow *sub) : QObject(sub), m_sub(sub) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::HideToParent && watched == m_sub->widget() && m_sub->isVisible()
            && !m_sub->isMinimized() && !m_sub->isShaded()) {
            // An editor kept by the main window only hides; a window opened
            // for one request goes away whole.
            if (m_sub->testAttribute(Qt::WA_DeleteOnClose))
                m_sub->close();
            else
                m_sub->hide();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMdiSubWindow *m_sub;
};

} // namespace

// The windows die after the main window's own part: a dialog hides itself as
// it goes, and the filter would then read a window already half destroyed.
void MainWindow::releaseWorkspaceWindows()
{
    if (!workspace)
        return;
    for (QMdiSubWindow *sub : workspace->subWindowList())
        qDeleteAll(sub->findChildren<WindowFollowsEditor *>(Qt::FindDirectChildrenOnly));
}

void MainWindow::registerEditor(Editor editor, const EditorFactory &factory)
{
    if (editor >= 0 && editor < EditorCount)
        s_editorFactories[editor] = factory;
}

void MainWindow::registerLauncher(Launcher launcher, const LauncherFunction &function)
{
    if (launcher >= 0 && launcher < LauncherCount)
        s_launchers[launcher] = function;
}

void MainWindow::registerDbfEditor(const DbfFactory &factory) { s_dbfFactory = factory; }

bool MainWindow::hasEditor(Editor editor)
{
    return editor >= 0 && editor < EditorCount && bool(s_editorFactories[editor]);
}

bool MainWindow::hasLauncher(Launcher launcher)
{
    return launcher >= 0 && launcher < LauncherCount && bool(s_launchers[launcher]);
}

bool MainWindow::hasDbfEditor() { return bool(s_dbfFactory); }

void MainWindow::clearRegistrations()
{
    for (auto &f : s_editorFactories)
        f = nullptr;
    for (auto &f : s_launchers)
        f = nullptr;
    s_dbfFactory = nullptr;
}

QWidget *MainWindow::editor(Editor editor) const
{
    return editor >= 0 && editor < EditorCount ? m_editors[editor].data() : nullptr;
}

// The one instance of an editor: created on first use, hidden (never deleted)
// when its window is closed, shown again on the next request.
QWidget *MainWindow::openEditor(Editor kind, int mode, bool show)
{
    if (!m_editors[kind]) {
        if (!s_editorFactories[kind])
            return nullptr;
        const EditorInfo &info = editorInfo[kind];
        QWidget *widget = s_editorFactories[kind](tr(info.title), mode, this);
        if (!widget)
            return nullptr;
        m_editors[kind] = widget;
        widget->setWindowIcon(QIcon(info.icon ? *info.icon : QString::fromLatin1(info.fixedIcon)));
        QMdiSubWindow *sub = addToWorkspace(widget);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        m_editorWindows[kind] = sub;
    }
    if (show) {
        showEditor(kind);
        callEditor(kind, editorInfo[kind].focus1);
        callEditor(kind, editorInfo[kind].focus2);
    }
    return m_editors[kind];
}

// The workspace window of an editor. An editor that sized itself from its
// saved geometry keeps that size: the workspace would otherwise fit the window
// to the editor's size hint, and the size saved on closing would shrink.
QMdiSubWindow *MainWindow::addToWorkspace(QWidget *widget)
{
    const QSize wanted = widget->testAttribute(Qt::WA_Resized) ? widget->size() : QSize();
    QMdiSubWindow *sub = workspace->addSubWindow(widget);
    widget->installEventFilter(new WindowFollowsEditor(sub));
    if (wanted.isValid()) {
        // The title bar and the frame around the editor.
        const QSize frame = sub->sizeHint() - widget->sizeHint();
        widget->resize(wanted);
        sub->resize(wanted + frame.expandedTo(QSize(0, 0)));
    }
    if (workspace->isVisible()) {
        sub->move(cascadePosition(sub));
        keepInView(sub);
    }
    return sub;
}

// A hidden editor window shows again where it was, unless the area has
// shrunk since: then it comes back into view.
void MainWindow::showEditor(Editor kind)
{
    keepInView(m_editorWindows[kind]);
    m_editorWindows[kind]->show();
    m_editors[kind]->setVisible(true);
}

// New windows step down from the area's top-left corner, one title bar for
// every window already shown, starting over where the next step would leave
// the area.
QPoint MainWindow::cascadePosition(QMdiSubWindow *sub) const
{
    const QRect area = workspace->viewport()->rect();
    const int step = qMax(sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub), 16);
    int shown = 0;
    for (QMdiSubWindow *other : workspace->subWindowList())
        if (other != sub && other->isVisible())
            ++shown;
    const int room = qMin(area.width() - sub->width(), area.height() - sub->height());
    const int steps = room > 0 ? room / step + 1 : 1;
    const int offset = (shown % steps) * step;
    return area.topLeft() + QPoint(offset, offset);
}

// A workspace window no larger than the part of the area the user sees, and
// inside it; should its minimum size not fit, its title bar stays in view.
void MainWindow::keepInView(QMdiSubWindow *sub)
{
    const QRect area = workspace->viewport()->rect();
    if (!workspace->isVisible() || area.isEmpty())
        return;
    const QSize size = sub->size().boundedTo(area.size());
    if (size != sub->size())
        sub->resize(size);
    // The size the window took: no smaller than its minimum.
    const QPoint inside = movedInside(sub->geometry(), area);
    if (inside != sub->pos())
        sub->move(inside);
}

// Where `rect` comes to lie within `area`: moved in by the edges it sticks out
// over; one larger than the area keeps its top-left corner in view.
QPoint MainWindow::movedInside(QRect rect, const QRect &area)
{
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect.topLeft();
}

void MainWindow::callEditor(Editor kind, const char *slot)
{
    invokeSlot(m_editors[kind], slot);
}

void MainWindow::runLauncher(Launcher launcher)
{
    if (s_launchers[launcher])
        s_launchers[launcher](this);
}

void MainWindow::jurnale() { openEditor(Jurnale, 0, true); }
void MainWindow::arhivaJurnal() { openEditor(ArhivaJurnal, 0, true); }
void MainWindow::planCont() { openEditor(PlanCont, 0, true); }
void MainWindow::soldInitial() { openEditor(SoldInitial, 0, true); }
void MainWindow::valute() { openEditor(Valute, 0, true); }
void MainWindow::operatiiPredefinite() { openEditor(OperatiiPredefinite, 0, true); }
void MainWindow::monetar() { openEditor(Monetar, 0, true); }
void MainWindow::documente() { openEditor(Documente, 0, true); }
void MainWindow::magazii() { openEditor(Magazii, 1, true); }
void MainWindow::grupe() { openEditor(Grupe, 2, true); }
void MainWindow::articole() { openEditor(Articole, 3, true); }
void MainWindow::parteneri() { openEditor(Parteneri, 4, true); }
void MainWindow::persoane() { openEditor(Persoane, 5, true); }
void MainWindow::grupeSalar() { openEditor(GrupeSalar, 7, true); }
void MainWindow::intrari() { openEditor(Intrari, 0, true); }
void MainWindow::inventory() { openEditor(Inventory, 0, true); }
void MainWindow::iesiri() { openEditor(Iesiri, 0, true); }
void MainWindow::stoc() { openEditor(Stoc, 0, true); }
void MainWindow::stocFromIesiri() { openEditor(Stoc, 1, true); }
void MainWindow::arhiva() { openEditor(Arhiva, 0, true); }
void MainWindow::furnizori() { openEditor(Furnizori, 0, true); }
void MainWindow::clienti() { openEditor(Clienti, 1, true); }
void MainWindow::exportSapel() { openEditor(ExportSapel, 0, true); }
void MainWindow::importSapel() { openEditor(ImportSapel, 0, true); }
void MainWindow::importHostware() { openEditor(ImportHostware, 0, true); }
void MainWindow::importTarvom() { openEditor(ImportTarvom, 0, true); }
void MainWindow::personal() { openEditor(Personal, 0, true); }
void MainWindow::salar() { openEditor(Salar, 0, true); }
void MainWindow::mifix() { openEditor(Mifix, 0, true); }
void MainWindow::manageusers() { openEditor(ManageUsers, 0, true); }
void MainWindow::database() { openEditor(Database, 0, true); }

void MainWindow::listari() { runLauncher(Listari); }
void MainWindow::listdialogs() { runLauncher(ListDialogs); }
void MainWindow::prelucrari() { runLauncher(Prelucrari); }
void MainWindow::detalii() { runLauncher(Detalii); }
void MainWindow::config() { runLauncher(Config); }

void MainWindow::refreshArhiva() { callEditor(Arhiva, "arhivaReload"); }
void MainWindow::refreshJurnale() { callEditor(Jurnale, "reload"); }
void MainWindow::refreshStoc() { callEditor(Stoc, "stocArticoleReload"); }
void MainWindow::refreshFurnizori() { callEditor(Furnizori, "reload"); }
void MainWindow::refreshClienti() { callEditor(Clienti, "reload"); }

void MainWindow::refreshIesiri()
{
    if (!openEditor(Iesiri, 0, false))
        return;
    callEditor(Iesiri, "reload");
    showEditor(Iesiri);
    callEditor(Iesiri, "viewFocus");
}

void MainWindow::dbf(const QString &fileName)
{
    if (!s_dbfFactory)
        return;
    QString name = fileName;
    if (name.isEmpty()) {
        QSettings s;
        const QString dir = s.value(QStringLiteral("dbfeditor/currentdir"), QStringLiteral("./")).toString();
        name = QuorlixUi::getOpenFileName(this, tr("Open File"), dir, QStringLiteral("*.dbf | *.DBF"));
        if (name.isEmpty())
            return;
        s.setValue(QStringLiteral("dbfeditor/currentdir"), QFileInfo(name).absolutePath());
    }
    QWidget *widget = s_dbfFactory(name, tr("Editor - ") + name, this);
    if (!widget)
        return;
    widget->setWindowIcon(QIcon(g_iconDiverse));
    addToWorkspace(widget)->show();
    widget->show();
}

void MainWindow::afisari()
{
    QSqlQuery q(QuorlixDb::company());
    QString filter;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT default_extension FROM quorlix_detalii")))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    while (q.next())
        filter = q.value(0).toString();
    const QString name = QuorlixUi::getOpenFileName(this, tr("Open File"), QStringLiteral("./"), filter);
    if (!name.isEmpty())
        showListFile(name);
}

void MainWindow::diverse()
{
    struct Kind {
        int id;
        void (MainWindow::*slot)();
    };
    const Kind kinds[] = {{1, &MainWindow::magazii}, {2, &MainWindow::grupe}, {3, &MainWindow::articole},
                          {4, &MainWindow::parteneri}, {5, &MainWindow::persoane}, {7, &MainWindow::grupeSalar}};

    QDialogWithPicture dialog(this);
    dialog.setWindowTitle(tr("Editare diverse"));
    dialog.setWindowIcon(QIcon(g_iconDiverse));
    QSettings s;
    dialog.resize(s.value(QStringLiteral("diverse/sized"), QSize(400, 203)).toSize());
    const int startRow = s.value(QStringLiteral("diverse/dialogpos"), 0).toInt();

    auto *picture = new QSvgWidget(&dialog);
    picture->setFixedSize(g_configButtonSize);
    dialog.pictureWidget = picture;
    auto *list = new QListWidget(&dialog);
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), &dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &dialog);
    auto *left = new QVBoxLayout;
    left->addWidget(picture);
    left->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *right = new QVBoxLayout;
    right->addWidget(list);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(&dialog);
    layout->addLayout(left);
    layout->addLayout(right);

    // One picture for each of the first six rows; other rows keep the last one shown.
    for (const QString &file : {g_iconMagazii, g_iconGrupe, g_iconArticole, g_iconParteneri, g_iconPeople2, g_iconGirls})
        dialog.addPicture(file);

    QList<int> ids;
    const QString column = QuorlixDb::quoteIdentifier(QStringLiteral("name_diverse_dialogs") + QuorlixDb::localeSuffix());
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_diverse_dialogs, %1 FROM quorlix.gest_diverse_dialogs "
                                           "WHERE id_diverse_dialogs!=6 ORDER BY code_diverse_dialogs")
                                .arg(column)))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next()) {
        ids.append(q.value(0).toInt());
        list->addItem(q.value(1).toString());
    }
    dialog.changePicture(startRow);
    list->setCurrentRow(startRow);

    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    connect(list, &QListWidget::currentRowChanged, &dialog, &QDialogWithPicture::changePicture);

    const int result = QuorlixUi::execDialog(&dialog);
    const int row = list->currentRow();
    s.setValue(QStringLiteral("diverse/sized"), dialog.size());
    s.setValue(QStringLiteral("diverse/dialogpos"), row);
    if (result == QDialog::Accepted && row >= 0 && row < ids.size()) {
        for (const Kind &k : kinds)
            if (k.id == ids.at(row))
                (this->*k.slot)();
    }
}

void MainWindow::calculatorWindow()
{
    auto *calculator = new QCalculatorDialog(tr("Calculator"), this);
    QMdiSubWindow *sub = addToWorkspace(calculator);
    sub->show();
    calculator->show();
}

void MainWindow::showListFile(const QString &fileName)
{
    auto *viewer = new QQuorlixTextViewer(fileName, this, fileName);
    QMdiSubWindow *sub = addToWorkspace(viewer);
    sub->show();
    viewer->show();
}

#include "mainwindow_editors.moc"
