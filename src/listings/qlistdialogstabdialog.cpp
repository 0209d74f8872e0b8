/*
 * Edits the listing definitions of three modules. Each QListDialogsTab shows one module's
 * listare_dialogs rows in a table. The user can change the code or the file names through a
 * one-line form, or toggle the default flag in place. QListDialogsTabDialog puts the accounting,
 * stock and payroll tabs together behind a single Close button. Every change is an UPDATE by
 * id_dialog, followed by a reread of the whole query and a return of the cursor to the edited
 * cell. The form size, the current tab and the dialog size persist in QSettings.
 */
#include "qlistdialogstabdialog.h"

#include "qlistingengine.h"

#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSvgWidget>
#include <QTabWidget>
#include <QVBoxLayout>

QListDialogsTab::QListDialogsTab(const QString &modulePrefix, QWidget *parent)
    : QWidget(parent)
    , m_prefix(modulePrefix == QLatin1String("gest") || modulePrefix == QLatin1String("salar")
                   ? modulePrefix
                   : QStringLiteral("quorlix"))
{
    buildTab();
    // Read after buildTab and used only for editRecord's form; all tabs share one key, so the
    // value saved by the last tab destroyed is the one kept.
    m_formSize = QSettings().value(QStringLiteral("listdialogs/edSize"), QSize(400, 400)).toSize();
}

QListDialogsTab::~QListDialogsTab()
{
    QSettings().setValue(QStringLiteral("listdialogs/edSize"), m_formSize);
}

void QListDialogsTab::buildTab()
{
    const QString nameColumn = !g_locale.isEmpty() && QuorlixDb::isSafeIdentifier(g_locale, 10)
                                   ? QStringLiteral("`name_dialog_%1`").arg(g_locale)
                                   : QStringLiteral("name_dialog");
    // Column order matters: editRecord reads the id from column 0 and picks what to edit by view
    // columns 1 to 5.
    m_statement = QStringLiteral("SELECT id_dialog, code_dialog, %1,format_filename, output_filename, default_format "
                                 "FROM quorlix.%2_listare_dialogs ORDER BY code_dialog")
                      .arg(nameColumn, m_prefix);
    m_model = new QQuorlixSqlModel(this);
    m_model->addCharColumn(0);
    m_model->addLogicalColumn(1);
    for (int c = 2; c <= 5; ++c)
        m_model->addCharColumn(c);
    m_model->setQuery(m_statement, QuorlixDb::company());
    if (m_model->lastError().isValid())
        QuorlixDb::reportError(m_model->lastError(), this, tr("Eroare"));
    const char *const headers[] = {QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Cod"),
                                   QT_TRANSLATE_NOOP("QObject", "Denumire"),
                                   QT_TRANSLATE_NOOP("QObject", "Fisier format"),
                                   QT_TRANSLATE_NOOP("QObject", "Fisier lista"),
                                   QT_TRANSLATE_NOOP("QObject", "Implicit")};
    // There are six header entries, one for each selected column.
    for (int c = 0; c < 6; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QObject::tr(headers[c]));
    m_table = new QQuorlixTableView(this);
    m_table->setModel(m_model);
    // Selects the first row when there is one.
    refresh(0);

    m_editAction = new QAction(QIcon(g_iconEdit), tr("Editare"), this);
    connect(m_editAction, &QAction::triggered, this, &QListDialogsTab::editRecord);
    addAction(m_editAction);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_table);
    if (!g_toolButtonHide) {
        m_editButton = new QQuorlixToolButton(this);
        m_editButton->setDefaultAction(m_editAction);
        m_editButton->setFocusPolicy(Qt::NoFocus);
        auto *column = new QVBoxLayout;
        column->addWidget(m_editButton);
        column->addStretch();
        layout->addLayout(column);
    }
    connect(m_table, &QQuorlixTableView::noemptyEnterSignal, this, &QListDialogsTab::editRecord);
    connect(m_table, &QQuorlixTableView::doubleClicked, this, &QListDialogsTab::editRecord);
    // The edit action is disabled while the model has no rows; the signal is emitted once here,
    // after the connect, so the starting state applies.
    connect(this, &QListDialogsTab::modelIsEmpty, m_editAction, &QAction::setDisabled);
    emit modelIsEmpty(m_model->rowCount() == 0);
    m_table->setFocus();
}

void QListDialogsTab::refresh(int row)
{
    // The id column stays in the model for editRecord but is hidden from view.
    m_table->hideColumn(0);
    m_table->setAlternatingRowColors(true);
    m_table->resizeColumnsToContents();
    m_table->clearSelection();
    if (row >= 0 && row < m_model->rowCount()) {
        m_table->selectRow(row);
        // The current cell goes to column 1 because column 0 is hidden.
        m_table->setCurrentIndex(m_model->index(row, 1));
    }
}

void QListDialogsTab::tableFocus()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

bool QListDialogsTab::reread(const QString &title)
{
    m_model->setQuery(m_statement, QuorlixDb::company());
    if (m_model->lastError().isValid()) {
        QuorlixDb::reportError(m_model->lastError(), this, title);
        return false;
    }
    return true;
}

void QListDialogsTab::editRecord()
{
    // Without a selection an error is shown and nothing changes.
    if (!m_table->selectionModel() || !m_table->selectionModel()->hasSelection()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a cell"));
        return;
    }
    const QModelIndex current = m_table->currentIndex();
    const int row = current.row();
    const int column = current.column();
    // Column 2, the name, cannot be edited here.
    if (column == 2 || row < 0)
        return;
    // The id is read as text and bound as the parameter of each statement below.
    const QString id = m_model->record(row).value(0).toString();
    // After a reread, refreshes the same row and moves the current cell back to the edited column;
    // if the row no longer exists, the cell index is invalid and only refresh applies.
    const auto restore = [&]() {
        refresh(row);
        const QModelIndex cell = m_model->index(row, column);
        if (cell.isValid()) {
            m_table->clearSelection();
            m_table->setCurrentIndex(cell);
        }
    };
    QSqlQuery q(QuorlixDb::company());
    // Column 5 toggles without a form: 'N' becomes 'D', and any other value becomes 'N'.
    if (column == 5) {
        if (!QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.%1_listare_dialogs SET default_format= "
                                               "IF (default_format='N', 'D', 'N') WHERE id_dialog=?")
                                    .arg(m_prefix),
                             {id}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        // The reread runs even after a failed update, and restore follows only when the reread
        // succeeds.
        if (reread(tr("Eroare")))
            restore();
        return;
    }
    // Both tables are indexed by view column; the null entries 0 and 2 are not editable, and the
    // range check below keeps column 5 and beyond out of the arrays.
    static const char *const columns[] = {nullptr, "code_dialog", nullptr, "format_filename", "output_filename"};
    static const char *const labels[] = {nullptr, "<b>Cod</b>", nullptr, "<b>Fisier format</b>", "<b>Fisier lista</b>"};
    if (column < 1 || column > 4 || !columns[column])
        return;
    const QString name = QString::fromLatin1(columns[column]);
    // The current value is read from the database rather than the model and simplified before it
    // fills the editor; for example "  a   b " becomes "a b".
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT %1 FROM quorlix.%2_listare_dialogs WHERE id_dialog=?")
                                .arg(name, m_prefix),
                         {id})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        return;
    }
    QString value;
    while (q.next())
        value = q.value(0).toString().simplified();

    // The form is parented to this tab and deleted explicitly on every return path after this
    // point.
    auto *form = new QQuorlixDialog(tr("Editare"), this);
    form->resize(m_formSize);
    form->setWindowIcon(QIcon(g_iconEdit));
    auto *label = new QLabel(QString::fromLatin1(labels[column]), form);
    auto *edit = new QQuorlixLineEdit(value, form);
    edit->selectAll();
    form->addLineEdit(edit);
    label->setBuddy(edit);
    auto *ok = new QPushButton(QIcon(QStringLiteral(":images/ok.svg")), tr("OK"), form);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":images/cancel.svg")), tr("Cancel"), form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(form);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addStretch();
    layout->addLayout(buttons);
    // OK goes to verifyQuorlixInputLines instead of straight to accept.
    connect(ok, &QPushButton::clicked, form, &QQuorlixDialog::verifyQuorlixInputLines);
    connect(cancel, &QPushButton::clicked, form, &QDialog::reject);

    if (QuorlixUi::execDialog(form) != QDialog::Accepted) {
        // A cancelled form still keeps its size for the next edit.
        m_formSize = form->size();
        delete form;
        return;
    }
    // The column name comes from the fixed table above, so only the values are bound.
    if (!QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.%1_listare_dialogs SET %2=? WHERE id_dialog=?")
                                .arg(m_prefix, name),
                         {edit->text(), id})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        delete form;
        return;
    }
    if (reread(tr("Eroare"))) {
        restore();
        // After a successful edit, the form size is kept only when the reread also worked.
        m_formSize = form->size();
    }
    delete form;
}

QListDialogsTabDialog::QListDialogsTabDialog(QWidget *parent)
    : QDialog(parent)
{
    QSettings settings;
    resize(settings.value(QStringLiteral("listdialogs/Size"), QSize(400, 200)).toSize());
    int start = settings.value(QStringLiteral("listdialogs/currenttab"), 1).toInt();
    // The default of 1 opens the stock tab, and any saved value outside the three tabs falls back
    // to it.
    if (start < 0 || start > 2)
        start = 1;
    m_picture = new QSvgWidget(g_iconPrint, this);
    if (g_configButtonSize.isValid())
        m_picture->setFixedSize(g_configButtonSize);
    m_tabs = new QTabWidget(this);
    auto *close = new QPushButton(QIcon(g_iconOk), tr("Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // There is only a Close button, which accepts; edits are written to the database as they are
    // made.
    QListingEngine::layOut(this, m_picture, m_tabs, {close});
    const struct {
        const char *prefix;
        const char *caption;
        const char *picture;
    } tabs[] = {{"quorlix", QT_TR_NOOP("Listari &contabilitate"), "printerc.svg"},
                {"gest", QT_TR_NOOP("Listari &gestiune"), "printerg.svg"},
                {"salar", QT_TR_NOOP("Listari &salarii"), "printers.svg"}};
    for (const auto &t : tabs) {
        auto *tab = new QListDialogsTab(QString::fromLatin1(t.prefix));
        m_tabs->addTab(tab, tr(t.caption));
        m_tabList << tab;
        m_pictures << QString::fromLatin1(t.picture);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &QListDialogsTabDialog::changePicture);
    setWindowTitle(tr("Editare fisiere pentru listare"));
    m_tabs->setCurrentIndex(start);
    // Called directly because setCurrentIndex emits nothing when the index is already current, for
    // example when start is 0.
    changePicture(start);
}

QListDialogsTabDialog::~QListDialogsTabDialog()
{
    QSettings settings;
    settings.setValue(QStringLiteral("listdialogs/currenttab"), m_tabs->currentIndex());
    settings.setValue(QStringLiteral("listdialogs/Size"), size());
}

void QListDialogsTabDialog::changePicture(int index)
{
    if (index >= 0 && index < m_pictures.size())
        m_picture->load(QStringLiteral(":images/") + m_pictures.at(index));
    // Keyboard focus moves to the new tab's table.
    if (QListDialogsTab *tab = m_tabList.value(m_tabs->currentIndex()))
        tab->tableFocus();
}
