/*
 * Shows the rows of a DBF file's data table in an editable grid, and also serves as a hidden
 * loader for importers. The constructor runs openDbfFile, which takes the table's server lock and,
 * for a loader, may ask for a code page. It then loads the tables and records the bytes of numbers
 * the table could not hold. Only a loaded editor window builds its model, view and commands and
 * joins the open-window list. Saving checks that the table is still the one this window loaded
 * before DbfWriter writes it back; closing gives up the lock and the window.
 */
#include "qdbfeditor.h"

#include "dbf_loader.h"
#include "dbf_memo.h"
#include "dbf_writer.h"
#include "qdbfsqlmodel.h"
#include "qdbftabdialog.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QSettings settings() { return QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")); }

// Every editor window alive, for the one-window-per-base-name rule.
QList<QPointer<QDbfEditor>> &openWindows()
{
    // Holds guarded pointers, so a destroyed editor reads as null instead of dangling, and
    // windowFor skips nulls.
    static QList<QPointer<QDbfEditor>> windows;
    return windows;
}

} // namespace

QDbfEditor::QDbfEditor(bool loadOnly_, const QString &fileName, const QString &title_, QWidget *parent)
    : QDbfEditor(loadOnly_, fileName, title_, parent, QStringList())
{
}

QDbfEditor::QDbfEditor(bool loadOnly_, const QString &fileName, const QString &title_, QWidget *parent,
                       const QStringList &fieldsRead)
    : QWidget(parent)
    , loadOnly(loadOnly_)
    , m_fileName(fileName)
    , title(title_)
    , m_fieldsRead(fieldsRead)
{
    QSettings s = settings();
    resize(s.value(QStringLiteral("dbfeditor/Size"), QSize(900, 600)).toSize());
    editFormSize = s.value(QStringLiteral("dbfeditor/edSize"), QSize(400, 217)).toSize();

    // Runs before any widget exists. A loader instance never needs the model or view, and the load
    // result alone decides below whether a window is built.
    openDbfFile();
    // A load that failed builds no window: its box said why, and there is no
    // checked table or field for the commands to work on.
    if (loadOnly || !m_loaded)
        return;
    openWindows().append(this);

    // Step 5 of the window: the query over the key and every field.
    QStringList columns{QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable)};
    for (const DbfField &f : fields)
        columns << QuorlixDb::quoteIdentifier(f.name);
    // Column 0 of the model is the key and field i is column i+1. The first order is by key.
    const QString sql = QLatin1String("SELECT ") + columns.join(QLatin1Char(',')) + QLatin1String(" FROM ")
                        + QuorlixDb::quoteIdentifier(dataTable) + QLatin1String(" ORDER BY ") + columns.first();

    model = new QDbfSqlModel(this);
    // The model gets this window's map of kept bytes by pointer, not as its own copy.
    model->setKeptBytes(&m_keptNumbers);
    for (int i = 0; i < fields.size(); ++i) {
        const DbfField &f = fields.at(i);
        const int column = i + 1;
        // Each DBF type letter picks how the model shows that column. A letter not listed gets no
        // special column.
        switch (f.type.unicode()) {
        case 'C': model->addCharColumn(column); break;
        case 'Y': model->addCurrencyColumn(column); break;
        case 'N': case 'F': model->addNumericColumn(column); break;
        case 'D': model->addDateColumn(column); break;
        case 'T': model->addTimeColumn(column); break;
        case 'B': model->addDoubleColumn(column); break;
        case 'I': model->addIntColumn(column); break;
        case 'L': model->addLogicalColumn(column); break;
        case 'M':
            // Memo fields of 10 bytes and of 4 bytes get different column kinds. A memo of any
            // other length gets neither.
            if (f.length == 10)
                model->addMemoColumn(column);
            else if (f.length == 4)
                model->addMemo4Column(column);
            break;
        case 'G': model->addGeneralColumn(column); break;
        default: break;
        }
    }
    model->setQuery(sql, QuorlixDb::company());
    if (model->lastError().isValid())
        QuorlixMessage::critical(this, tr("Eroare"), model->lastError().text());
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("ID"), Qt::EditRole);
    for (int i = 0; i < fields.size(); ++i) {
        const DbfField &f = fields.at(i);
        // A header reads like NAME (C30) or PRICE (N12,2): name, type and length, plus the
        // decimals when they are not zero.
        QString head = f.name + QLatin1String(" (") + f.type + QString::number(f.length);
        if (f.decimals != 0)
            head += QLatin1Char(',') + QString::number(f.decimals);
        model->setHeaderData(i + 1, Qt::Horizontal, head + QLatin1Char(')'), Qt::EditRole);
    }

    view = new QQuorlixTableView(this);
    view->setModel(model);
    // Selects the first row when the table has one.
    refresh(0);
    if (view->currentIndex().isValid())
        currentId = model->index(view->currentIndex().row(), 0).data().toString();

    // Each command becomes an action added to this widget and a tool button that takes no focus.
    // Buttons are appended in the order of these calls.
    auto makeAction = [this](const char *icon, const QString &text, const char *slot) {
        auto *a = new QAction(QIcon(QString::fromLatin1(icon)), text, this);
        addAction(a);
        connect(a, SIGNAL(triggered()), this, slot);
        auto *b = new QQuorlixToolButton(this);
        b->setDefaultAction(a);
        b->setFocusPolicy(Qt::NoFocus);
        buttons.append(b);
        return a;
    };
    fillAct = makeAction(":images/fill.svg", tr("Fill - F"), SLOT(fillCells()));
    editAct = makeAction(":images/edit.svg", tr("Edit - Enter"), SLOT(editRecord()));
    addAct = makeAction(":images/add.svg", tr("Add - Ins"), SLOT(insertRecord()));
    deleteAct = makeAction(":images/delete.svg", tr("Delete - Del"), SLOT(deleteRecord()));
    saveAct = makeAction(":images/save.svg", tr("Save"), SLOT(saveDbfFile()));
    configAct = makeAction(":images/config.svg", tr("Configure"), SLOT(configApp()));
    closeAct = makeAction(":images/quit.svg", tr("Close - Esc"), SLOT(close()));

    // The first six buttons stack at the top, and Close, the seventh, sits below the stretch. This
    // relies on the order of the makeAction calls above.
    auto *column = new QVBoxLayout;
    for (int i = 0; i < 6; ++i)
        column->addWidget(buttons.at(i));
    column->addStretch();
    column->addWidget(buttons.at(6));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(view);
    layout->addLayout(column);
    setWindowTitle(title);

    // An empty table disables editing, deleting and filling; adding stays enabled.
    for (QAction *a : {editAct, deleteAct, fillAct})
        connect(this, &QDbfEditor::modelIsEmpty, a, &QAction::setDisabled);
    connect(view, &QQuorlixTableView::noemptyEnterSignal, this, &QDbfEditor::editRecord);
    connect(view, &QAbstractItemView::doubleClicked, this, &QDbfEditor::editRecord);
    connect(view, &QQuorlixTableView::insertSignal, this, &QDbfEditor::insertRecord);
    connect(view, &QQuorlixTableView::deleteSignal, this, &QDbfEditor::deleteRecord);
    // Only a parent that declares setToolButtonIconSize(int) is connected, so the string-based
    // connect is never made to a missing signal.
    if (parent && parent->metaObject()->indexOfSignal("setToolButtonIconSize(int)") >= 0)
        connect(parent, SIGNAL(setToolButtonIconSize(int)), this, SLOT(setToolButtonIconSize(int)));
    // Gives the commands their first enabled state, since modelIsEmpty is emitted only through
    // emitEmpty.
    emitEmpty();
    view->setFocus();
}

QDbfEditor::~QDbfEditor()
{
    // Also drops the pointers of editors already destroyed.
    openWindows().removeAll(this);
    openWindows().removeAll(nullptr);
}

QList<QAction *> QDbfEditor::commandActions() const
{
    return {fillAct, editAct, addAct, deleteAct, saveAct, configAct, closeAct};
}

// Matches by data table name, so another file with the same table name finds this same window.
QDbfEditor *QDbfEditor::windowFor(const QString &table)
{
    for (const QPointer<QDbfEditor> &e : openWindows())
        if (e && e->dataTable == table)
            return e;
    return nullptr;
}

QDbfEditor *QDbfEditor::openFile(const QString &name, QWidget *parent, bool *created)
{
    if (created)
        *created = false;
    QString fileName = name;
    // An empty name asks the user for a file, starting in the folder last chosen, and remembers
    // the new folder. Cancelling returns null with created false.
    if (fileName.isEmpty()) {
        QSettings s = settings();
        fileName = QuorlixUi::getOpenFileName(parent, tr("Open File"),
                                              s.value(QStringLiteral("dbfeditor/currentdir"), QStringLiteral("./")).toString(),
                                              QStringLiteral("*.dbf | *.DBF"));
        if (fileName.isEmpty())
            return nullptr;
        s.setValue(QStringLiteral("dbfeditor/currentdir"), QFileInfo(fileName).absolutePath());
    }
    // A window already showing this table is brought forward instead of loading again. If it shows
    // a different file, the user is told to close it first, and that window is still returned.
    if (QDbfEditor *open = windowFor(DbfFormat::dataTableName(fileName))) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(open->parentWidget())) {
            sub->show();
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        }
        open->show();
        open->raise();
        open->activateWindow();
        if (QFileInfo(open->m_fileName).absoluteFilePath() != QFileInfo(fileName).absoluteFilePath())
            QuorlixMessage::information(open, tr("Editor"),
                                        tr("%1 is open in this window and its table has the same name.\n"
                                           "Close this window before opening %2.")
                                            .arg(open->m_fileName, fileName));
        return open;
    }
    auto *editor = new QDbfEditor(false, fileName, tr("Editor - ") + fileName, parent);
    // A failed load never joined the window list, so deleting the editor here is all the cleanup
    // needed.
    if (!editor->isLoaded()) {
        delete editor; // the loader's box said why
        return nullptr;
    }
    if (created)
        *created = true;
    return editor;
}

bool QDbfEditor::loadTables(const QString &fileName, QWidget *parent, QString *table, DbfTableLock *hold,
                            const QStringList &fieldsRead, QList<quint32> *deleted)
{
    // A hidden editor in loader mode: it loads the tables and builds no window.
    QDbfEditor loader(true, fileName, QString(), parent, fieldsRead);
    if (table)
        *table = loader.dataTable;
    if (deleted)
        *deleted = loader.m_deletedRecords;
    // Moving the lock out keeps the tables held after loader is destroyed at return. Without hold,
    // the loader's lock is released then and another session may replace the tables.
    if (hold && loader.m_loaded)
        *hold = std::move(loader.m_lock);
    return loader.m_loaded;
}

QString QDbfEditor::codePageKey(const QString &fileName)
{
    // The lower-cased base name makes the remembered choice independent of the letter case of the
    // file name.
    return QStringLiteral("dbfimport/codepage/") + DbfFormat::baseName(fileName).toLower();
}

bool QDbfEditor::chooseCodePage(DbfFormat::CodePage *chosen)
{
    QFile file(m_fileName);
    DbfFormat::Header h;
    // A first parse of 16 bytes gives the header length, then the whole header is read from the
    // start. Any failure leaves the problem to the loader, which reports it.
    if (!file.open(QIODevice::ReadOnly) || !DbfFormat::parseHeader(file.read(16), &h) || !file.seek(0)
        || !DbfFormat::parseHeader(file.read(h.headerLength), &h))
        return true; // the loader says what is wrong with it
    file.close();
    // A code page stated in the header needs no question, and chosen keeps what the caller passed.
    if (h.codePage.isSet())
        return true;
    const DbfHighBytes high = DbfLoader::highBytes(m_fileName, h);
    if (!high.found)
        return true; // ASCII reads alike in every code page
    static const struct {
        const char *label;
        const char *codec;
    } choices[] = {{"CP852", "IBM852"}, {"CP1250", "windows-1250"}, {"CP437", "IBM437"}, {"Latin-1", "ISO-8859-1"}};
    QStringList items;
    for (const auto &c : choices)
        items << QString::fromLatin1(c.label);
    QSettings s = settings();
    const QString key = codePageKey(m_fileName);
    // A missing or unknown remembered label gives -1 from indexOf, raised to 0, so CP852 is
    // preselected.
    const int remembered = qMax(0, int(items.indexOf(s.value(key).toString())));

    // Each name on a line of its own, cut to a readable width: long names
    // side by side once pushed OK and Cancel off the screen.
    QQuorlixDialog dialog(tr("Cod de pagina"), this);
    const QFontMetrics metrics(dialog.font());
    // Text width is 80 average characters, but at most half the screen's available width.
    int width = metrics.averageCharWidth() * 80;
    if (const QScreen *screen = dialog.screen())
        width = qMin(width, screen->availableGeometry().width() / 2);
    auto *layout = new QVBoxLayout(&dialog);
    auto *intro = new QLabel(tr("Fisierul %1 nu spune in antet in ce cod de pagina sunt scrise literele.\n"
                                "Alegeti codul in care primele nume se citesc corect:")
                                 .arg(metrics.elidedText(QuorlixMessage::shownName(QFileInfo(m_fileName).fileName()),
                                                         Qt::ElideMiddle, width)),
                             &dialog);
    intro->setWordWrap(true);
    intro->setMaximumWidth(width);
    layout->addWidget(intro);
    auto *previews = new QGridLayout;
    for (int i = 0; i < items.size(); ++i) {
        // Each row of the grid previews the file's sample names decoded in one candidate code
        // page, side by side with the others.
        const DbfFormat::CodePage page = DbfFormat::CodePage::named(choices[i].codec);
        QStringList names;
        for (const QByteArray &sample : high.samples)
            names << metrics.elidedText(QuorlixMessage::shownName(page.decode(sample.constData(), int(sample.size()))),
                                        Qt::ElideRight, width);
        auto *label = new QLabel(QLatin1String("<b>") + items.at(i) + QLatin1String(":</b>"), &dialog);
        auto *shown = new QLabel(names.join(QLatin1Char('\n')), &dialog);
        shown->setObjectName(items.at(i));
        shown->setTextFormat(Qt::PlainText);
        previews->addWidget(label, i, 0, Qt::AlignTop);
        previews->addWidget(shown, i, 1);
    }
    previews->setColumnStretch(1, 1);
    layout->addLayout(previews);
    auto *choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("codePage"));
    choice->addItems(items);
    choice->setCurrentIndex(remembered);
    layout->addWidget(choice);
    layout->addStretch();
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(&dialog, tr("OK"), tr("Cancel"), &ok));
    ok->setDefault(true);
    choice->setFocus();
    // The dialog grows to fit its content and cannot be shrunk below it.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    const bool accepted = QuorlixUi::execDialog(&dialog) == QDialog::Accepted;
    const int index = choice->currentIndex();
    // Cancelling stops the load: the error is kept in m_loadError and openDbfFile returns before
    // anything is loaded.
    if (!accepted || index < 0) {
        m_loadError = tr("Fisierul %1 nu spune in antet in ce cod de pagina sunt scrise literele si nu a fost ales "
                         "niciunul.\nNu s-a importat nimic, nimic nu s-a schimbat.")
                          .arg(QuorlixMessage::shownName(m_fileName));
        QuorlixMessage::critical(this, tr("Eroare"), m_loadError);
        return false;
    }
    const QString answer = items.at(index);
    // Stored under the file's key so that the next import of this base name preselects it.
    s.setValue(key, answer);
    *chosen = DbfFormat::CodePage::named(choices[index].codec);
    return true;
}

void QDbfEditor::openDbfFile()
{
    dataTable = DbfFormat::dataTableName(m_fileName);
    structureTable = DbfFormat::structureTableName(m_fileName);
    if (windowFor(dataTable)) {
        // Reloading would change the tables under the open window's edits.
        m_loadError = tr("%1 cannot be loaded while a DBF editor window shows a file of the same name.\n"
                         "Save and close that window first.")
                          .arg(m_fileName);
        QuorlixMessage::critical(this, tr("Eroare"), m_loadError);
        return;
    }
    // Another run or user working on a file of the same base name holds the
    // tables through the server: loading now would replace them under it.
    QString lockError;
    // The lock is taken before the code page is asked for, so no other session can load these
    // tables while the dialog is open. On failure, the lock's own text is shown.
    if (!m_lock.acquire(QuorlixDb::company(), dataTable, &lockError)) {
        m_loadError = lockError;
        QuorlixMessage::critical(this, tr("Eroare"), m_loadError);
        return;
    }
    DbfFormat::CodePage assumed;
    // Only loader instances ask for a code page; an editor window passes a default-constructed
    // CodePage.
    if (loadOnly && !chooseCodePage(&assumed))
        return;
    const QString shown = QFileInfo(m_fileName).fileName();
    // Shows progress in the status bar and handles pending events other than user input. This lets
    // the bar repaint during a long load without clicks reaching any window.
    auto progress = [shown](quint32 done, quint32 total) {
        if (!g_statusBar)
            return;
        g_statusBar->showMessage(tr("Loading %1: %2 of %3 records").arg(shown).arg(done).arg(total), 0);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The importers run their processings on the tables: a file that would
    // not load whole is refused before they are touched.
    DbfLoadResult result = DbfLoader::load(m_fileName, QuorlixDb::company(), progress,
                                           loadOnly ? DbfLoader::Accept::WholeFileOnly
                                                    : DbfLoader::Accept::WhatIsFound,
                                           assumed, m_fieldsRead);
    if (g_statusBar)
        g_statusBar->clearMessage();
    if (!result.ok) {
        // Nothing of a header that failed its checks is kept for later use.
        m_loadError = result.error;
        QuorlixMessage::critical(this, tr("Eroare"), result.error);
        return;
    }
    // These are kept from here on: save compares the token, and loadTables hands out the
    // deleted-record list.
    header = result.header;
    m_tableToken = result.tableToken;
    m_deletedRecords = result.deletedRecords;
    // A failure here leaves m_loaded false, so no window is built and a loader reports failure.
    if (!keepUnreadNumbers(result.unreadNumbers))
        return;
    m_loaded = true;
    // A non-empty text says what the load could not hold, and save then refuses to write over this
    // file.
    m_notWhole = DbfLoader::notWholeText(result);
    if (!m_notWhole.isEmpty())
        QuorlixMessage::warning(this, tr("Eroare"),
                                tr("Fisierul %1 nu a fost citit intreg: %2.\n"
                                   "S-au incarcat inregistrarile gasite; salvarea va cere alt nume de fisier.")
                                    .arg(m_fileName, m_notWhole));
}

bool QDbfEditor::keepUnreadNumbers(const QList<DbfUnreadNumber> &unread)
{
    // Rebuilt on each load, it maps a row's key to the field index and raw bytes of each number
    // the table could not hold.
    m_keptNumbers.clear();
    if (unread.isEmpty())
        return true;
    // The load numbered its rows in file order, ascending.
    const QString key = QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable);
    QSqlQuery query(QuorlixDb::company());
    query.setForwardOnly(true);
    // Rows count from 1: an entry for row 3 moves the cursor three times, to the third key.
    // Entries sharing a row do not move it again, so the list must be in ascending row order.
    quint32 row = 0;
    bool ok = query.exec(QLatin1String("SELECT ") + key + QLatin1String(" FROM ") + QuorlixDb::quoteIdentifier(dataTable)
                         + QLatin1String(" ORDER BY ") + key);
    for (const DbfUnreadNumber &u : unread) {
        while (ok && row < u.row) {
            ok = query.next();
            ++row;
        }
        // A failed query, or a result shorter than the highest row, ends the walk.
        if (!ok)
            break;
        m_keptNumbers[query.value(0).toULongLong()].insert(u.field, u.bytes);
    }
    if (ok)
        return true;
    // Without them a save would write 0 for what the file holds.
    m_keptNumbers.clear();
    // With no error from the server, the result simply ran short of rows.
    m_loadError = query.lastError().isValid() ? query.lastError().text() : tr("DBF open error");
    QuorlixMessage::critical(this, tr("Eroare"), m_loadError);
    return false;
}

void QDbfEditor::refresh(int row)
{
    if (!view)
        return;
    // The key stays in the model, where currentId is read from column 0, but is hidden from the
    // user.
    view->hideColumn(0);
    view->setAlternatingRowColors(true);
    view->resizeColumnsToContents();
    view->selectColumn(0);
    // A row outside the model, such as 0 in an empty table, clears the selection instead.
    if (row >= 0 && row < model->rowCount())
        view->selectRow(row);
    else
        view->clearSelection();
}

QString QDbfEditor::fieldOfColumn(int column) const
{
    // Column 0, the key, and columns past the last field give an empty name.
    return column >= 1 && column <= fields.size() ? fields.at(column - 1).name : QString();
}

void QDbfEditor::sortDbf(const QModelIndex &index)
{
    const QString field = fieldOfColumn(index.column());
    if (field.isEmpty() || !model)
        return; // the hidden key or no cell: no field to sort by
    // After the new order the same row number is selected, not the same record.
    const int row = view->currentIndex().row();
    QStringList columns{QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable)};
    for (const DbfField &f : fields)
        columns << QuorlixDb::quoteIdentifier(f.name);
    // Same columns as the constructor's query, ordered by the clicked field instead of the key.
    model->setQuery(QLatin1String("SELECT ") + columns.join(QLatin1Char(',')) + QLatin1String(" FROM ") + QuorlixDb::quoteIdentifier(dataTable)
                        + QLatin1String(" ORDER BY ") + QuorlixDb::quoteIdentifier(field),
                    QuorlixDb::company());
    if (model->lastError().isValid())
        QuorlixMessage::critical(this, tr("Eroare"), model->lastError().text());
    else
        refresh(row);
}

void QDbfEditor::setToolButtonIconSize(int size)
{
    for (QQuorlixToolButton *b : std::as_const(buttons))
        b->setIconSize(QSize(size, size));
}

bool QDbfEditor::requery(const QString &sql, const QString &errorTitle)
{
    // Fetches every row at once so that rowCount, which emitEmpty and refresh rely on, counts the
    // whole table and not only the first fetched batch.
    model->setQuery(sql, QuorlixDb::company());
    if (model->lastError().isValid()) {
        QuorlixMessage::critical(this, errorTitle, model->lastError().text());
        return false;
    }
    while (model->canFetchMore())
        model->fetchMore();
    return true;
}

void QDbfEditor::emitEmpty() { Q_EMIT modelIsEmpty(model->rowCount() == 0); }

void QDbfEditor::saveDbfFile() { save(); }

bool QDbfEditor::save()
{
    // A window that failed to load has nothing to save; the load's error is shown again.
    if (!m_loaded) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("DBF write error") + QLatin1Char('\n') + m_loadError);
        return false;
    }
    QString target = m_fileName;
    if (!m_notWhole.isEmpty()) {
        // Written over its file, a load that is not whole would lose the
        // records or bytes it could not hold.
        QuorlixMessage::warning(this, tr("Save"),
                                tr("Fisierul %1 nu a fost citit intreg (%2); salvarea peste el ar pierde date.\n"
                                   "Alegeti alt fisier.")
                                    .arg(m_fileName, m_notWhole));
        target = QuorlixUi::getSaveFileName(this, tr("Save"), QFileInfo(m_fileName).absolutePath(),
                                            QStringLiteral("*.dbf *.DBF"));
        if (target.isEmpty())
            return false;
        const QFileInfo chosen(target), loaded(m_fileName);
        // An existing target is compared by canonical path, so a link or another spelling of the
        // loaded file is caught. A new file can only be compared by absolute path.
        if (chosen.exists() ? chosen.canonicalFilePath() == loaded.canonicalFilePath()
                            : chosen.absoluteFilePath() == loaded.absoluteFilePath()) {
            QuorlixMessage::critical(this, tr("Eroare"),
                                     tr("Fisierul %1 nu a fost citit intreg: nu se salveaza peste el.").arg(m_fileName));
            return false;
        }
    }
    // Never a file from another file's rows: the table must still be the one
    // this window loaded.
    if (DbfLoader::tableToken(QuorlixDb::company(), dataTable) != m_tableToken) {
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Tabelul de lucru %1 nu mai este cel incarcat din %2: a fost incarcat din nou, "
                                    "din alt fisier sau de alta sesiune.\nNu s-a scris nimic in %2; inchideti "
                                    "fereastra si deschideti fisierul din nou.")
                                     .arg(dataTable, m_fileName));
        return false;
    }
    // On success the writer also updates header's record count and bytes, so the next save starts
    // from them.
    const DbfWriteResult result = DbfWriter::write(target, header, dataTable, QuorlixDb::company(), m_keptNumbers);
    if (!result.ok) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("DBF write error") + QLatin1Char('\n') + result.error);
        return false;
    }
    // Only a successful write clears modified; after a failure, closing still asks about the
    // changes.
    modified = false;
    return true;
}

void QDbfEditor::configApp()
{
    QDbfTabDialog dialog(structureTable, nullptr);
    dialog.setWindowIcon(QIcon(QStringLiteral(":images/config.svg")));
    QuorlixUi::execDialog(&dialog);
}

void QDbfEditor::keyPressEvent(QKeyEvent *event)
{
    // Escape closes through closeEvent, so unsaved changes still get their question.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QDbfEditor::closeEvent(QCloseEvent *event)
{
    // The close goes on when nothing changed, when the user answers No, which drops the changes,
    // or when the save succeeds.
    if (modified
        && QuorlixMessage::question(this, tr("Save"), tr("<center><h2>Do you want to save the changes?</h2></center>"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
               == QMessageBox::Yes
        && !save()) {
        event->ignore(); // the changes would be lost with the window
        return;
    }
    // The window size and the edit form's size are remembered for the next editor.
    QSettings s = settings();
    s.setValue(QStringLiteral("dbfeditor/Size"), size());
    s.setValue(QStringLiteral("dbfeditor/edSize"), editFormSize);
    event->accept();
    // No one keeps a reference to an editor window: it goes with its window,
    // so that the next opening of the file loads it afresh.
    openWindows().removeAll(this);
    // Released now, while deletion waits for deleteLater, so another window or session can load
    // these tables at once.
    m_lock.release();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // Closed by the frame or by our own Close: the frame goes too.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->deleteLater();
    } else {
        // A top-level editor deletes itself once the close completes.
        setAttribute(Qt::WA_DeleteOnClose);
    }
}
