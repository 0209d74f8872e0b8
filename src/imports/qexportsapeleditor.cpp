/*
 * Shows the export_sapel table with three commands. Generate runs a SQL script and reloads.
 * Validate writes the register's PLU file through QuorlixSapel::writePlu and, on success, emits
 * showList with its path. Close shuts the window. After each load exportSapelModelIsEmpty is
 * emitted, which disables validate when the table has no rows. The window size is kept in the
 * default settings.
 */
#include "qexportsapeleditor.h"

#include "qgestprelucrari.h"
#include "qimportwindow.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_sapel.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QSqlError>
#include <QTableView>
#include <QVBoxLayout>

QExportSapelEditor::QExportSapelEditor(const QString &title, QWidget *parent) : QDialog(parent)
{
    readSettings();
    m_model = new QQuorlixSqlModel(this);
    // Column kinds follow the SELECT order in loadList: id and name as text, barcode, VAT rate and
    // price as numbers, last receipt date as a date.
    m_model->addCharColumn(0);
    for (int c : {1, 2, 3})
        m_model->addNumericColumn(c);
    m_model->addCharColumn(4);
    m_model->addDateColumn(5);
    m_view = new QTableView(this);
    m_view->setModel(m_model);
    // Runs before any query, so only headers and layout are set; no row is selected in the empty
    // model.
    refresh(0);

    auto action = [this](const QString &icon, const QString &caption, const QKeySequence &key) {
        return QuorlixAccounting::addCommand(this, icon, caption, key);
    };
    m_generateAction = action(g_iconRefresh, tr("Generare - G"), QKeySequence(Qt::Key_G));
    m_validateAction = action(g_iconMark, tr("Validare - V"), QKeySequence(Qt::Key_V));
    m_closeAction = action(g_iconQuit, tr("Inchide - Esc"), QKeySequence());
    connect(m_generateAction, &QAction::triggered, this, &QExportSapelEditor::generateSapel);
    connect(m_validateAction, &QAction::triggered, this, &QExportSapelEditor::validateSapel);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);

    QuorlixAccounting::editorLayout(this, m_view, {m_generateAction, m_validateAction, m_closeAction}, 2, &m_buttons,
                                    QString(), Qt::ToolButtonIconOnly);
    setWindowTitle(title);

    // Connected before the first emit below, so validate starts disabled for an empty table.
    connect(this, &QExportSapelEditor::exportSapelModelIsEmpty, m_validateAction, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, true);

    loadList();
    refresh(0);
    emit exportSapelModelIsEmpty(m_model->rowCount() == 0);
    m_view->setFocus();
}

QExportSapelEditor::~QExportSapelEditor() { writeSettings(); }

void QExportSapelEditor::readSettings()
{
    resize(QSettings().value(QStringLiteral("exportsapelSize"), QSize(511, 758)).toSize());
}

void QExportSapelEditor::writeSettings() { QSettings().setValue(QStringLiteral("exportsapelSize"), size()); }

void QExportSapelEditor::loadList()
{
    m_model->setQuery(QStringLiteral("SELECT id_export_sapel, cod_bara, cota_tva, pret_vanzare, denumire, date_operation "
                                     "FROM export_sapel ORDER BY cod_bara"),
                      QuorlixDb::company());
    if (m_model->lastError().isValid())
        QuorlixMessage::critical(this, tr("Eroare"), m_model->lastError().text());
}

void QExportSapelEditor::refresh(int row)
{
    const char *captions[] = {QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Cod bara"), QT_TRANSLATE_NOOP("QObject", "Cota TVA"),
                              QT_TRANSLATE_NOOP("QObject", "Pret vanzare"), QT_TRANSLATE_NOOP("QObject", "Denumire"), QT_TRANSLATE_NOOP("QObject", "Data ultimei receptii")};
    // Six captions, one for each selected column, translated in the QObject context.
    for (int i = 0; i < 6; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, QObject::tr(captions[i]), Qt::EditRole);
    QuorlixWidgets::layList(m_view);
    // Only a row that exists is selected; an empty model gets no selection.
    if (row >= 0 && row < m_model->rowCount()) {
        m_view->selectColumn(0);
        m_view->selectRow(row);
    }
}

void QExportSapelEditor::setToolButtonIconSize(int size) { QuorlixAccounting::setIconSize(m_buttons, size); }

void QExportSapelEditor::generateSapel()
{
    {
        QImportWindow::Wait wait;
        QGestPrelucrari runner;
        runner.runScript(QStringLiteral("01"), QStringLiteral("generare.sql"), QString());
        // Reloading inside the block ends the wait only after the new rows are read.
        loadList();
    }
    refresh(0);
    emit exportSapelModelIsEmpty(m_model->rowCount() == 0);
}

void QExportSapelEditor::validateSapel()
{
    const QString name = writePluFile();
    loadList();
    refresh(0);
    emit exportSapelModelIsEmpty(m_model->rowCount() == 0);
    // showList goes out only when a file was written; the list is reloaded either way.
    if (!name.isEmpty())
        emit showList(name);
}

QString QExportSapelEditor::writePluFile()
{
    QSettings settings;
    const QString setting = settings.value(QStringLiteral("exportsapel/plufilename"), QStringLiteral("data_inx.txt")).toString();
    // Writing the value back stores the default file name when the key was missing.
    settings.setValue(QStringLiteral("exportsapel/plufilename"), setting);
    const QString path = QuorlixSapel::pluPath(setting);

    QuorlixSapel::Failure failure;
    bool deleteFailed = false;
    QuorlixSapel::PluResult result;
    QImportWindow::showProgress(QString());
    {
        QImportWindow::Wait wait;
        result = QuorlixSapel::writePlu(QuorlixDb::company(), path, &failure, &deleteFailed);
    }
    QImportWindow::showProgress(QString());
    // Not opened shows the path and a failure shows its text; both return empty, so validateSapel
    // emits no showList.
    switch (result) {
    case QuorlixSapel::PluResult::NotOpened:
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nu pot scrie fisierul ") + path);
        return QString();
    case QuorlixSapel::PluResult::Failed:
        QuorlixMessage::critical(this, tr("Eroare"), failure.text());
        return QString();
    case QuorlixSapel::PluResult::Written:
        break;
    }
    // A failed deletion is reported, but the file still counts as written and its path is
    // returned.
    if (deleteFailed)
        QuorlixMessage::critical(this, tr("Eroare"), failure.text());
    return path;
}
