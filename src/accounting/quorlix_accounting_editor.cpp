/*
 * Builds the pieces that the accounting editors share, and runs the import of another program's
 * DBF file. Lists are filled by setModelQuery from a ListQuery, so a command can re-run the same
 * statement and bound values after a change; database failures are shown in an "Eroare" box on the
 * given parent. The layout helpers make actions with addCommand and turn them into tool buttons,
 * collected in a list that setIconSize later resizes. The buttons go in a column to the right of
 * the editor's list unless g_toolButtonHide is set. FieldBox and valuesForm build entry forms
 * whose OK runs the dialog's field verification. runDbfImport chains a folder dialog, a file-name
 * check, the table load, an optional check and the processing, and stops at the first step that
 * fails.
 */
#include "quorlix_accounting_editor.h"

#include "qchooserlineedits.h"
#include "qdbfeditor.h"
#include "qprelucrari.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAbstractItemView>
#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSvgWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace QuorlixAccounting {


bool setModelQuery(QSqlQueryModel *model, const ListQuery &query, QWidget *parent)
{
    QSqlError error;
    // The error is filled only on failure, so it is read only on the false branch.
    if (QuorlixWidgets::fillModel(model, query.sql, query.values, &error))
        return true;
    QuorlixDb::reportError(error, parent, QCoreApplication::translate("QuorlixAccounting", "Eroare"));
    return false;
}

QAction *addCommand(QWidget *owner, const QString &icon, const QString &text, const QKeySequence &key)
{
    auto *action = icon.isEmpty() ? new QAction(text, owner) : new QAction(QIcon(icon), text, owner);
    if (!key.isEmpty())
        action->setShortcut(key);
    // Adding the action to the owner lets its shortcut work while the owner's window is active,
    // even with no button showing it.
    owner->addAction(action);
    return action;
}

QQuorlixToolButton *toolButton(QWidget *owner, QAction *action, QList<QQuorlixToolButton *> *buttons, bool noFocus)
{
    auto *button = new QQuorlixToolButton(owner);
    button->setDefaultAction(action);
    if (noFocus)
        button->setFocusPolicy(Qt::NoFocus);
    if (buttons)
        buttons->append(button);
    return button;
}

QBoxLayout *buttonColumn(QWidget *owner, const QList<QAction *> &actions, int stretchAt,
                         QList<QQuorlixToolButton *> *buttons, const QString &picture, Qt::ToolButtonStyle style)
{
    // Callers must accept a null column; editorLayout then lays out the list alone.
    if (g_toolButtonHide)
        return nullptr;
    auto *column = new QVBoxLayout;
    if (!picture.isEmpty()) {
        auto *svg = new QSvgWidget(picture, owner);
        if (g_configButtonSize.isValid())
            svg->setFixedSize(g_configButtonSize);
        column->addWidget(svg);
    }
    // With 5 actions and stretchAt 3, the column is buttons 0–2, a stretch, then buttons 3–4. A
    // negative stretchAt matches no index and is not >= size, so the column gets no stretch at
    // all.
    for (int i = 0; i < actions.size(); ++i) {
        if (i == stretchAt)
            column->addStretch(1);
        QQuorlixToolButton *button = toolButton(owner, actions.at(i), buttons);
        button->setToolButtonStyle(style);
        column->addWidget(button);
    }
    // Covers stretchAt equal to the count (e.g. 5 of 5), which the loop never reaches, putting the
    // stretch below the last button.
    if (stretchAt >= actions.size())
        column->addStretch(1);
    return column;
}

void editorLayout(QWidget *owner, QWidget *main, const QList<QAction *> &actions, int stretchAt,
                  QList<QQuorlixToolButton *> *buttons, const QString &picture, Qt::ToolButtonStyle style)
{
    auto *layout = new QHBoxLayout(owner);
    layout->addWidget(main);
    if (QBoxLayout *column = buttonColumn(owner, actions, stretchAt, buttons, picture, style))
        layout->addLayout(column);
}

void setIconSize(const QList<QQuorlixToolButton *> &buttons, int size)
{
    if (g_toolButtonHide)
        return;
    for (QQuorlixToolButton *b : buttons)
        b->setIconSize(QSize(size, size));
}

void connectToParent(QWidget *editor, QWidget *parent, bool showList)
{
    if (!parent)
        return;
    const QMetaObject *mo = parent->metaObject();
    // A string-based connect to a signal the parent lacks would fail with a runtime warning, so
    // the signal is looked up first.
    if (mo->indexOfSignal("setToolButtonIconSize(int)") >= 0)
        QObject::connect(parent, SIGNAL(setToolButtonIconSize(int)), editor, SLOT(setToolButtonIconSize(int)));
    if (showList)
        linkToParent(editor, SIGNAL(showList(QString)), parent, "showListFile(QString)");
}

void linkToParent(QObject *window, const char *signal, QObject *parent, const char *slot)
{
    // indexOfSlot needs the plain normalized signature, and connect needs it prefixed with "1",
    // the code the SLOT() macro adds.
    if (parent && parent->metaObject()->indexOfSlot(slot) >= 0)
        QObject::connect(window, signal, parent, QByteArray("1").append(slot).constData());
}

FieldBox::FieldBox(QQuorlixDialog *dialog, const QString &title)
    : m_dialog(dialog)
    , m_box(new QGroupBox(title, dialog))
    , m_grid(new QGridLayout(m_box))
{
}

QQuorlixLineEdit *FieldBox::add(const QString &caption, QQuorlixLineEdit *edit, const QString &name)
{
    edit->setObjectName(name);
    auto *label = new QLabel(caption, m_box);
    // The buddy makes a "&" in the caption move focus to the field.
    label->setBuddy(edit);
    m_grid->addWidget(label, m_row, 0);
    m_grid->addWidget(edit, m_row, 1);
    ++m_row;
    // Registering the field with the dialog puts it in the set that verifyQuorlixInputLines checks
    // on OK.
    m_dialog->addLineEdit(edit);
    return edit;
}

QQuorlixLineEdit *FieldBox::add(const char *caption, QQuorlixLineEdit *edit, const QString &name)
{
    return add(QCoreApplication::translate("Dialog", caption), edit, name);
}

void FieldBox::addRow(QWidget *widget)
{
    m_grid->addWidget(widget, m_row++, 0);
}

void FieldBox::finish(const QString &okText, const QString &cancelText, bool stretch)
{
    QPushButton *ok = nullptr;
    QHBoxLayout *buttons = QuorlixWidgets::okCancelRow(m_dialog, okText, cancelText, &ok, nullptr, false);
    // OK is tied to verification rather than straight to accept, so a form with a bad field stays
    // open.
    QObject::connect(ok, &QPushButton::clicked, m_dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    auto *layout = new QVBoxLayout(m_dialog);
    layout->addWidget(m_box);
    if (stretch)
        layout->addStretch(1);
    layout->addLayout(buttons);
}

void valuesForm(QQuorlixDialog *form, const QStringList &labels, const QList<QQuorlixLineEdit *> &edits,
                const QStringList &names)
{
    FieldBox fields(form, QCoreApplication::translate("QuorlixAccounting", "&Valori"));
    // QList::value gives an empty string past the end, so a short labels or names list yields
    // blank captions or names instead of a crash.
    for (int i = 0; i < edits.size(); ++i)
        fields.add(labels.value(i), edits.at(i), names.value(i));
    fields.finish(QCoreApplication::translate("QuorlixAccounting", "OK"),
                  QCoreApplication::translate("QuorlixAccounting", "Cancel"), true);
}

void selectRow(QTableView *view, int row)
{
    QAbstractItemModel *model = view->model();
    // An empty or out-of-range row also clears the current index, so no stale row stays current
    // after a refresh.
    if (!model || row < 0 || row >= model->rowCount()) {
        view->clearSelection();
        if (view->selectionModel())
            view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    int column = 0;
    // The current cell goes to the first visible column; with 3 columns all hidden the loop ends
    // at 3 and qMin brings it back to 2.
    while (column < model->columnCount() && view->isColumnHidden(column))
        ++column;
    view->setCurrentIndex(model->index(row, qMin(column, model->columnCount() - 1)));
    // The whole row is selected from column 0, whatever column holds the current cell.
    view->selectionModel()->select(model->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int findRow(const QSqlQueryModel *model, int column, const QString &value)
{
    int found = -1;
    // No early return: every row is scanned, so when rows 1 and 4 both match the result is 4.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, column).data().toString() == value)
            found = row;
    return found;
}

QDate workingDate(QWidget *parent)
{
    QSqlQuery q(QuorlixDb::company());
    QDate date;
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"),
                              {g_userName}, parent, QCoreApplication::translate("QuorlixAccounting", "Eroare")))
        while (q.next())
            date = q.value(0).toDate();
    return date;
}

QString amountText(const QString &typed, int places)
{
    const QString text = typed.trimmed();
    // A blank or all-space field counts as zero rather than being passed to the rounding.
    if (text.isEmpty())
        return QStringLiteral("0");
    return QuorlixAmounts::roundedText(text, places);
}

bool isBareFileName(const QString &name)
{
    // Separators, a drive colon, "." and ".." are refused, so appending the name to a folder
    // cannot leave that folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1Char(':')) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString findFileInFolder(const QString &folder, const QString &name)
{
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo(exact).isFile())
        return exact;
    // An empty folder builds "/name" above, so the listing is taken from "/" to match it.
    const QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &f : files)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + f;
    // With no match the exact path is returned anyway and reaches the loader unchanged.
    return exact;
}

bool runDbfImport(QWidget *parent, const DbfImport &import)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("QuorlixAccounting", text); };
    QSettings settings;
    const QString sizeKey = import.settingsPrefix + QStringLiteral("/sized");
    const QString pathKey = import.settingsPrefix + QStringLiteral("/loadpath");

    QQuorlixDialog dialog(QCoreApplication::translate("QuorlixAccounting", "Import din alte aplicatii"), parent);
    // The last size is restored from the settings, 400×345 the first time.
    dialog.resize(settings.value(sizeKey, QSize(400, 345)).toSize());
    auto *layout = new QVBoxLayout(&dialog);
    const QString caption = QCoreApplication::translate("QuorlixAccounting", "Calea catre Tarvel");
    auto *label = new QLabel(caption, &dialog);
    // The folder is chosen only through the directory chooser (F9, double click).
    auto *folder = new QSavePathLineEdit(caption, settings.value(pathKey).toString(), &dialog);
    folder->setObjectName(QStringLiteral("loadpath"));
    folder->setReadOnly(true);
    folder->setToolTip(caption);
    QFont font = folder->font();
    // The font shrinks by g_editFontPlus only when the point size stays positive; a pixel-sized
    // font reports -1 and is left alone.
    if (font.pointSize() - g_editFontPlus > 0)
        font.setPointSize(font.pointSize() - g_editFontPlus);
    folder->setFont(font);
    label->setBuddy(folder);
    layout->addWidget(label);
    layout->addWidget(folder);
    layout->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *go = new QPushButton(QIcon(g_iconIntrari), QString(), &dialog);
    if (g_pushButtonIconSize.isValid())
        go->setIconSize(g_pushButtonIconSize);
    row->addWidget(go);
    layout->addLayout(row);
    QObject::connect(go, &QPushButton::clicked, &dialog, &QDialog::accept);

    const bool accepted = QuorlixUi::execDialog(&dialog) == QDialog::Accepted;
    // Size and folder are saved before the result is checked, so a cancelled dialog still keeps
    // the chosen folder.
    settings.setValue(sizeKey, dialog.size());
    settings.setValue(pathKey, folder->text());
    if (!accepted)
        return false;

    // The file name comes from the settings, not the dialog, so it is checked before it is joined
    // to the folder.
    const QString name = settings.value(import.fileKey, import.defaultFile).toString();
    if (!isBareFileName(name)) {
        QuorlixMessage::critical(parent, tr("Eroare"), tr("Numele fisierului nu este permis: %1").arg(name));
        return false;
    }
    // Only a complete load reaches the processing: it would otherwise run on
    // the staging tables of an earlier file.
    // The tables stay this session's until the processing has read them.
    DbfTableLock hold;
    if (!QDbfEditor::loadTables(findFileInFolder(folder->text(), name), parent, nullptr, &hold, import.fieldsRead))
        return false;
    // A check that fails has already told the user why, so nothing more is shown here.
    if (import.check && !import.check(parent))
        return false;
    QPrelucrari engine;
    engine.runProcessing(1, import.code, QString());
    return true;
}

} // namespace QuorlixAccounting
