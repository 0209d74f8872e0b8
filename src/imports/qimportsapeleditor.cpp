/*
 * Stages a cash register sales file into the import_sapel table, shows it as a list over a one-row
 * total, and posts it. The constructor restores the window and splitter sizes from QSettings,
 * builds two SQL models in a vertical splitter and wires the search (F9), validate (V) and close
 * actions; the destructor writes the sizes back under the same keys. Both searchSapel and
 * validateSapel end with refreshModels, refresh and announce, in that order, so the lists, the row
 * selection and the validate action follow the table. The modelIsEmpty signal disables validation
 * while the list has no rows.
 */
#include "qimportsapeleditor.h"

#include "qimportwindow.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_working_date.h"
#include "qsapelimportsearchdialog.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_sapel.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QTableView>
#include <QVBoxLayout>

QImportSapelEditor::QImportSapelEditor(const QString &title, QWidget *parent) : QDialog(parent)
{
    m_splitter = new QSplitter(Qt::Vertical, this);
    QSettings settings;
    resize(settings.value(QStringLiteral("importsapelSize"), QSize(511, 758)).toSize());
    m_dialogSize = settings.value(QStringLiteral("importsapeledSize"), QSize(400, 217)).toSize();
    // The two splitter panes are stored as one QSize: its width is the list's share and its height
    // the totals' share, so the default gives the list 200 and the totals 100.
    const QSize split = settings.value(QStringLiteral("importsapelspsize"), QSize(200, 100)).toSize();
    m_splitterSizes = {split.width(), split.height()};

    m_model = new QQuorlixSqlModel(this);
    // These indexes follow the seven columns selected in refreshModels: id, register and name are
    // text, while barcode, price, quantity and VAT rate are numeric.
    for (int c : {0, 1, 5})
        m_model->addCharColumn(c);
    for (int c : {2, 3, 4, 6})
        m_model->addNumericColumn(c);
    m_view = new QTableView(m_splitter);
    m_view->setModel(m_model);
    m_splitter->addWidget(m_view);
    m_totalsModel = new QQuorlixSqlModel(this);
    m_totalsModel->addNumericColumn(0);
    m_totalsModel->addNumericColumn(1);
    m_totalsView = new QTableView(m_splitter);
    m_totalsView->setModel(m_totalsModel);
    m_splitter->addWidget(m_totalsView);
    m_splitter->setSizes(m_splitterSizes);
    // The data is loaded before refresh so that resizeColumnsToContents measures real rows;
    // refresh(0) selects the first row only if one exists.
    refreshModels();
    refresh(0);

    auto action = [this](const QString &icon, const QString &caption, const QKeySequence &key) {
        return QuorlixAccounting::addCommand(this, icon, caption, key);
    };
    m_searchAction = action(g_iconSearch, tr("Cautare - F9"), QKeySequence(Qt::Key_F9));
    m_validateAction = action(g_iconMark, tr("Validare - V"), QKeySequence(Qt::Key_V));
    m_closeAction = action(g_iconQuit, tr("Inchide - Esc"), QKeySequence());
    connect(m_searchAction, &QAction::triggered, this, &QImportSapelEditor::searchSapel);
    connect(m_validateAction, &QAction::triggered, this, &QImportSapelEditor::validateSapel);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);

    QuorlixAccounting::editorLayout(this, m_splitter, {m_searchAction, m_validateAction, m_closeAction}, 2, &m_buttons,
                                    QString(), Qt::ToolButtonIconOnly);
    setWindowTitle(title);

    // The connection is made before announce runs, so the validate action starts disabled when the
    // staged table is empty.
    connect(this, &QImportSapelEditor::modelIsEmpty, m_validateAction, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, false);
    announce();
    m_view->setFocus();
}

QImportSapelEditor::~QImportSapelEditor()
{
    QSettings settings;
    settings.setValue(QStringLiteral("importsapelSize"), size());
    settings.setValue(QStringLiteral("importsapeledSize"), m_dialogSize);
    const QList<int> sizes = m_splitter->sizes();
    // QList::value yields 0 for a missing pane, so a splitter with fewer than two panes still
    // stores a valid size.
    settings.setValue(QStringLiteral("importsapelspsize"), QSize(sizes.value(0), sizes.value(1)));
}

void QImportSapelEditor::announce() { emit modelIsEmpty(m_model->rowCount() == 0); }

void QImportSapelEditor::refreshModels()
{
    QSettings settings;
    QString sql;
    // The three settings are tested in turn and each true one overwrites sql, so pecoduri (true by
    // default) wins over pecase, which wins over detaliat. For example, detaliat=true with
    // pecoduri left at its default gives the per-barcode grouping. If all three are false, sql
    // stays empty and the list is cleared.
    if (settings.value(QStringLiteral("sapelimportsearch/detaliat"), false).toBool())
        sql = QStringLiteral("SELECT id_import_sapel, numar_casa_2, cod_bara, format(pret_vanzare,2), "
                             "format(cantitate,3), denumire, procent_tva FROM import_sapel ORDER BY cod_bara");
    if (settings.value(QStringLiteral("sapelimportsearch/pecase"), false).toBool())
        sql = QStringLiteral("SELECT id_import_sapel, numar_casa_2, cod_bara, format(pret_vanzare,2), "
                             "format(sum(cantitate),3), denumire, procent_tva FROM import_sapel "
                             "GROUP BY numar_casa_2, cod_bara ORDER BY numar_casa_2, cod_bara");
    if (settings.value(QStringLiteral("sapelimportsearch/pecoduri"), true).toBool())
        sql = QStringLiteral("SELECT id_import_sapel, numar_casa_2, cod_bara, format(pret_vanzare,2), "
                             "format(sum(cantitate),3), denumire, procent_tva FROM import_sapel "
                             "GROUP BY cod_bara ORDER BY cod_bara");
    if (sql.isEmpty())
        m_model->clear();
    else
        m_model->setQuery(sql, QuorlixDb::company());
    // The error box does not stop the method: the headers are still set.
    if (m_model->lastError().isValid())
        QuorlixMessage::critical(this, tr("Eroare"), m_model->lastError().text());
    // The captions are marked in the "QObject" context so that QObject::tr below finds their
    // translations.
    const char *captions[] = {QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Casa"), QT_TRANSLATE_NOOP("QObject", "Cod bara"),
                              QT_TRANSLATE_NOOP("QObject", "Pret vanzare"), QT_TRANSLATE_NOOP("QObject", "Cantitate"), QT_TRANSLATE_NOOP("QObject", "Denumire"),
                              QT_TRANSLATE_NOOP("QObject", "Cota TVA")};
    for (int i = 0; i < 7; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, QObject::tr(captions[i]), Qt::EditRole);

    // The total ignores the chosen grouping and sums price times quantity over every staged line;
    // for example, lines of 10.00×3 and 5.50×2 give 41.00.
    m_totalsModel->setQuery(QStringLiteral("SELECT 'TOTAL', format(sum(pret_vanzare*cantitate),2) FROM import_sapel "),
                            QuorlixDb::company());
    if (m_totalsModel->lastError().isValid())
        QuorlixMessage::critical(this, tr("Eroare"), m_totalsModel->lastError().text());
    m_totalsModel->setHeaderData(0, Qt::Horizontal, QObject::tr("Vanzari"), Qt::EditRole);
    m_totalsModel->setHeaderData(1, Qt::Horizontal, QObject::tr("Total cu TVA"), Qt::EditRole);
}

void QImportSapelEditor::refresh(int row)
{
    // Only the list hides column 0, the id, which the user does not need to see.
    for (QTableView *view : {m_view, m_totalsView}) {
        if (view == m_view)
            view->hideColumn(0);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
        view->resizeColumnsToContents();
        if (row >= 0 && row < view->model()->rowCount())
            view->selectRow(row);
    }
}

void QImportSapelEditor::setToolButtonIconSize(int size) { QuorlixAccounting::setIconSize(m_buttons, size); }

void QImportSapelEditor::searchSapel()
{
    // The dialog lives in its own block so that it is destroyed before staging starts; the file
    // name is read back from the settings key after buildQuery.
    QString fileName;
    {
        QSapelImportSearchDialog dialog(tr("Fisier de importat"), this);
        if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
            return;
        dialog.buildQuery();
        fileName = QSettings().value(QStringLiteral("sapelimportsearch/filename")).toString();
    }
    setWindowTitle(QStringLiteral("Import vanzari Sapel - ") + fileName);

    QuorlixSapel::FileOutcome outcome;
    QImportWindow::showProgress(QString());
    {
        // The wait dialog lasts only for this block, so it is gone before any message box appears.
        QImportWindow::Wait wait;
        // A file with a faulty line stages nothing: a later import of the
        // mended file would otherwise post its first lines twice.
        outcome = QuorlixSapel::stageFile(QuorlixDb::company(), fileName, &QImportWindow::showProgress);
    }
    QImportWindow::showProgress(QString());
    // Only a file that could not be opened returns early. A Failed outcome or faulty lines still
    // fall through to the refresh, so the views show whatever the table holds.
    if (outcome.kind == QuorlixSapel::FileOutcome::NotOpened) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Nu gasesc fisierul pentru import"));
        return;
    }
    if (outcome.kind == QuorlixSapel::FileOutcome::Failed)
        QuorlixMessage::critical(this, tr("Eroare"), outcome.failure.text());
    if (outcome.faultCount > 0)
        QuorlixMessage::critical(this, outcome.badBarcode ? tr("Cod eronat") : tr("Eroare"), faultText(outcome));
    refreshModels();
    refresh(0);
    announce();
}

// For example, with 25 faults of which 10 were kept, the box lists those 10, then "... si inca
// 15", then either the report path or the default path that could not be written.
QString QImportSapelEditor::faultText(const QuorlixSapel::FileOutcome &outcome)
{
    QStringList texts{tr("Fisierul nu a fost preluat, corectati liniile si reluati:")};
    for (const QuorlixSapel::Fault &f : outcome.faults)
        texts << f.text();
    if (outcome.faultCount > outcome.faults.size())
        texts << tr("... si inca %1").arg(outcome.faultCount - outcome.faults.size());
    texts << (outcome.reportPath.isEmpty()
                  ? tr("Lista completa a erorilor nu a putut fi scrisa in %1").arg(QuorlixSapel::faultReportPath())
                  : tr("Lista completa a erorilor: %1").arg(outcome.reportPath));
    return texts.join(QLatin1Char('\n'));
}

void QImportSapelEditor::deleteSapel()
{
    QuorlixMessage::critical(this, tr("Eroare"), tr("Stergere"));
    announce();
}

void QImportSapelEditor::validateSapel()
{
    // Posted on the day shown: changed by another run, the user chooses.
    if (!QuorlixWorkingDate::confirm(this))
        return;
    QImportWindow::showProgress(QString());
    QuorlixSapel::Outcome outcome;
    {
        QImportWindow::Wait wait;
        outcome = QuorlixSapel::validate(QuorlixDb::company(), g_userName, &QImportWindow::showProgress);
    }
    QImportWindow::showProgress(QString());
    // A refusal carries its own title and text; a failure shows the database error.
    if (outcome.kind == QuorlixSapel::Outcome::Refused)
        QuorlixMessage::critical(this, outcome.title, outcome.text);
    else if (outcome.kind == QuorlixSapel::Outcome::Failed)
        QuorlixMessage::critical(this, tr("Eroare"), outcome.failure.text());
    // The views are reloaded only when the lines were posted or when they were removed anyway;
    // otherwise the table has not changed.
    if (outcome.kind != QuorlixSapel::Outcome::Posted && !outcome.linesGone)
        return;
    refreshModels();
    refresh(0);
    announce();
}
