/*
 * The salary records window. A list of salar_salarii rows from the current statement sits above a
 * one-row totals table in a splitter, with command buttons down both sides. Each command that
 * changes data saves m_statement, runs its dialog or engine, runs the statement again, reselects a
 * row through refresh, and recomputes the totals from the ids now listed. emitEmpty keeps the
 * row-dependent actions disabled while the list is empty. Listing and export refuse, or ask, when
 * records changed since computation; insertStatement builds the add form's INSERT; import loads
 * two dbf tables, checks every CNP and then hands them to the processing engine.
 */
#include "qsalareditor.h"

#include "qcatalogueform.h"
#include "qchooserlineedits.h"
#include "qdbfeditor.h"
#include "qlistari.h"
#include "qlistingengine.h"
#include "qpayrolllineedits.h"
#include "qprelucrari.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qsalarexport.h"
#include "qsalarpages.h"
#include "qsalarsearchdialog.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_cnp.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_id_list.h"
#include "quorlix_messages.h"
#include "quorlix_period_statements.h"
#include "quorlix_salary_check.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QVBoxLayout>

namespace {

// A horizontal sunken rule that separates the groups of tool buttons.
QFrame *sunkenLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The folder field of the import and export dialogs: read-only (the folder
// changes through the directory chooser only), at the ordinary font size.
QSavePathLineEdit *folderField(const QString &caption, const QString &text, const QString &toolTip, QWidget *parent)
{
    auto *field = new QSavePathLineEdit(caption, text, parent);
    field->setReadOnly(true);
    field->setToolTip(toolTip);
    QFont font = field->font();
    // The font shrinks by g_editFontPlus only while the result stays positive. With 10 points and
    // 2 it becomes 8; with 2 points and 2 it is left unchanged.
    if (font.pointSize() - g_editFontPlus > 0)
        font.setPointSize(font.pointSize() - g_editFontPlus);
    field->setFont(font);
    return field;
}

// The add form's letters: those of the catalogue forms, Y a read-only bold
// amount, g the salary group and p the employee (by name); i, s, x and any
// other letter a plain field that OK does not verify.
QQuorlixLineEdit *addFormField(const QCatalogueForm::Field &field, const QString &value, QWidget *parent,
                               bool *verified)
{
    // Y, g and p are always verified. Every other letter is left to QCatalogueForm::standardField,
    // which sets verified itself.
    switch (field.letter().unicode()) {
    case 'Y': {
        *verified = true;
        auto *edit = new QDoubleLineEdit(value, parent);
        edit->setReadOnly(true);
        QFont font = edit->font();
        font.setWeight(QFont::Bold);
        edit->setFont(font);
        return edit;
    }
    case 'g':
        *verified = true;
        return new QSalarGrupaLineEdit(value, parent);
    case 'p':
        *verified = true;
        return new QPersonalLineEdit(false, value, parent);
    default:
        return QCatalogueForm::standardField(field, value, parent, verified);
    }
}

} // namespace

QString QSalarEditor::baseStatement()
{
    // The initial list is the search head with no filter, ordered by surname and then first name.
    return QuorlixSearch::salarListHead() + QStringLiteral("ORDER BY nume_personal, prenume_personal");
}

QString QSalarEditor::selectionList(QTableView *view)
{
    // A missing view, selection model or model gives an empty string, which listSalar and
    // exportSalar treat as no selected row.
    if (!view || !view->selectionModel() || !view->model())
        return QString();
    return QuorlixIdList::fromValues(QuorlixRecordRows::selectedIds(view));
}

// Example: columns {id_personal, id_salar_grupa, functia} with texts {"Pop Ion", "G1", "x"} and no
// employee id give the columns (id_personal, id_salar_grupa, quoted functia, flag), then VALUES
// ((SELECT ... =?),(SELECT ... =?),?,1) bound to "Pop Ion", "G1", "x". Both key columns are always
// listed: if the form lacks one, its empty text is bound.
QSalarEditor::Insert QSalarEditor::insertStatement(const QStringList &columns, const QStringList &texts,
                                                   const QVariant &employeeId)
{
    Insert insert;
    QString employee;
    QString group;
    QStringList others;
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) {
        const QString &c = columns.at(i);
        if (c == QLatin1String("id_personal")) {
            employee = texts.value(i);
        } else if (c == QLatin1String("id_salar_grupa")) {
            group = texts.value(i);
        } else {
            // Every other column name is quoted by QuorlixDb::quoteIdentifier, and its text kept
            // in the same position in values.
            others << QuorlixDb::quoteIdentifier(c);
            values << texts.value(i);
        }
    }
    insert.sql = QStringLiteral("INSERT INTO salar_salarii (id_personal, id_salar_grupa");
    for (const QString &c : std::as_const(others))
        insert.sql += QStringLiteral(", ") + c;
    // Added records are computed before they are paid.
    insert.sql += QStringLiteral(", ") + QuorlixSalaryCheck::flagColumn();
    // The employee chosen by key (several may share a name), else by name.
    insert.sql += employeeId.isValid() ? QStringLiteral(") VALUES (?,")
                                       : QStringLiteral(") VALUES ((SELECT id_personal FROM salar_personal WHERE "
                                                        "CONCAT(nume_personal,' ',prenume_personal)=?),");
    // The group is always taken by its name from salar_grupe.
    insert.sql += QStringLiteral("(SELECT id_salar_grupa FROM salar_grupe WHERE name_salar_grupa=?)");
    // One placeholder for each other column, in the order of values.
    for (int i = 0; i < others.size(); ++i)
        insert.sql += QStringLiteral(",?");
    // The closing 1 fills the flag column added above.
    insert.sql += QStringLiteral(",1)");
    // The bound order is employee, group, then the others, which matches the placeholders.
    insert.values << (employeeId.isValid() ? employeeId : QVariant(employee)) << group << values;
    return insert;
}

QSalarEditor::QSalarEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    m_splitter = new QSplitter(Qt::Vertical, this);
    // Settings are read before the panes are built, so that m_splitterSizes is ready for setSizes
    // below.
    readSettings();

    m_model = new QQuorlixSqlModel(this);
    // Column kinds: 0 text, 1 numeric, 2 date, 3 to 5 text, 6 to 9 numeric. These follow the ten
    // headers set in refresh.
    m_model->addCharColumn(0);
    m_model->addNumericColumn(1);
    m_model->addDateColumn(2);
    for (int c : {3, 4, 5})
        m_model->addCharColumn(c);
    for (int c : {6, 7, 8, 9})
        m_model->addNumericColumn(c);
    setStatement(baseStatement());

    m_view = new QQuorlixTableView(m_splitter);
    m_view->setModel(m_model);
    m_splitter->addWidget(m_view);

    m_totalModel = new QQuorlixSqlModel(this);
    m_totalModel->addCharColumn(0);
    for (int c : {1, 2, 3, 4})
        m_totalModel->addNumericColumn(c);
    m_totalView = new QTableView(m_splitter);
    m_totalView->setModel(m_totalModel);
    m_totalView->setFocusPolicy(Qt::NoFocus);
    // The totals are computed after the list is filled, because they sum the ids the list holds.
    refreshTotal();
    m_splitter->addWidget(m_totalView);
    m_splitter->setSizes(m_splitterSizes);
    refresh(0);

    using QuorlixAccounting::addCommand;
    QAction *search = addCommand(this, g_iconSearch, tr("Cautare - F9"));
    QAction *edit = addCommand(this, g_iconEdit, tr("Editare - Enter"));
    QAction *insert = addCommand(this, g_iconInsert, tr("Adaugare - Ins"));
    QAction *remove = addCommand(this, g_iconDelete, tr("Stergere - Del"));
    QAction *list = addCommand(this, g_iconPrint, tr("Listare"), QKeySequence(Qt::Key_L));
    QAction *process = addCommand(this, g_iconProceed, tr("Prelucrari"));
    QAction *exportDbf = addCommand(this, g_iconSave, tr("Export in fisier dbf"));
    QAction *validate = addCommand(this, g_iconMark, tr("Arhivare si contabilizare"));
    QAction *import = addCommand(this, g_iconIntrari, tr("Import din alte aplicatii"));
    QAction *config = addCommand(this, g_iconConfig, tr("Configurare calcul salarii"));
    QAction *archive = addCommand(this, g_iconStoc, tr("Arhivare date curente"));
    QAction *close = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {search, edit, insert, remove, list, process, exportDbf, validate, import, config, archive, close};
    connect(search, &QAction::triggered, this, &QSalarEditor::searchSalar);
    connect(edit, &QAction::triggered, this, &QSalarEditor::editSalar);
    connect(insert, &QAction::triggered, this, &QSalarEditor::insertSalar);
    connect(remove, &QAction::triggered, this, &QSalarEditor::deleteSalar);
    connect(list, &QAction::triggered, this, &QSalarEditor::listSalar);
    connect(process, &QAction::triggered, this, &QSalarEditor::prelucrariSalar);
    connect(exportDbf, &QAction::triggered, this, &QSalarEditor::exportSalar);
    connect(validate, &QAction::triggered, this, &QSalarEditor::validateSalar);
    connect(import, &QAction::triggered, this, &QSalarEditor::importSalar);
    connect(config, &QAction::triggered, this, &QSalarEditor::configSalar);
    connect(archive, &QAction::triggered, this, &QSalarEditor::arhivareSalar);
    connect(close, &QAction::triggered, this, &QDialog::close);

    auto *layout = new QHBoxLayout(this);
    // When g_toolButtonHide is set, only the splitter is laid out. m_buttons then stays empty, so
    // setToolButtonIconSize has nothing to resize.
    if (!g_toolButtonHide) {
        const auto button = [this](QAction *action) {
            auto *b = new QQuorlixToolButton(this);
            b->setDefaultAction(action);
            b->setFocusPolicy(Qt::NoFocus);
            m_buttons << b;
            return b;
        };
        auto *left = new QVBoxLayout;
        left->addWidget(button(process));
        left->addWidget(button(list));
        left->addWidget(button(exportDbf));
        left->addWidget(sunkenLine(this));
        left->addWidget(button(validate));
        left->addWidget(button(archive));
        left->addStretch(1);
        auto *right = new QVBoxLayout;
        auto *picture = new QSvgWidget(g_iconConturi, this);
        if (g_configButtonSize.isValid())
            picture->setFixedSize(g_configButtonSize);
        right->addWidget(picture);
        for (QAction *a : {search, edit, insert, remove})
            right->addWidget(button(a));
        right->addWidget(sunkenLine(this));
        right->addWidget(button(import));
        right->addWidget(button(config));
        right->addStretch(1);
        right->addWidget(button(close));
        layout->addLayout(left);
        layout->addWidget(m_splitter);
        layout->addLayout(right);
    } else {
        layout->addWidget(m_splitter);
    }
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::f9Signal, this, &QSalarEditor::searchSalar);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QSalarEditor::insertSalar);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QSalarEditor::deleteSalar);
    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QSalarEditor::editSalar);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QSalarEditor::editSalar);
    // Actions that need rows follow modelIsEmpty. Search, insert, import, configuration and close
    // stay enabled on an empty list.
    for (QAction *a : {edit, remove, list, process, exportDbf, validate, archive})
        connect(this, &QSalarEditor::modelIsEmpty, a, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, true);
    QuorlixAccounting::linkToParent(this, SIGNAL(showDbf(QString)), parent, "dbf(QString)");

    // Emitted after the connections are made, so the starting state reaches the actions.
    emitEmpty();
    m_view->setFocus(Qt::OtherFocusReason);
}

QSalarEditor::~QSalarEditor()
{
    writeSettings();
}

void QSalarEditor::readSettings()
{
    QSettings settings;
    // When nothing is stored, the window is 511 by 758 and the add form 400 by 217.
    resize(settings.value(QStringLiteral("salar/Size"), QSize(511, 758)).toSize());
    m_edSize = settings.value(QStringLiteral("salar/edSize"), QSize(400, 217)).toSize();
    // The last group and function are kept per company database, so each database remembers its
    // own.
    const QString company = QStringLiteral("salar_") + g_currentDatabase;
    m_grupaRecenta = settings.value(company + QStringLiteral("/gruparecenta")).toString();
    m_functiaRecenta = settings.value(company + QStringLiteral("/functiarecenta")).toString();
    // The two pane heights are stored as a QSize: width is the list and height the totals, 200 and
    // 100 by default.
    const QSize panes = settings.value(QStringLiteral("salar/spsize"), QSize(200, 100)).toSize();
    m_splitterSizes = {panes.width(), panes.height()};
}

void QSalarEditor::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("salar/Size"), size());
    settings.setValue(QStringLiteral("salar/edSize"), m_edSize);
    const QList<int> sizes = m_splitter->sizes();
    // sizes.value gives 0 for a pane that is missing.
    settings.setValue(QStringLiteral("salar/spsize"), QSize(sizes.value(0), sizes.value(1)));
    const QString company = QStringLiteral("salar_") + g_currentDatabase;
    settings.setValue(company + QStringLiteral("/gruparecenta"), m_grupaRecenta);
    settings.setValue(company + QStringLiteral("/functiarecenta"), m_functiaRecenta);
}

bool QSalarEditor::setStatement(const QString &sql, bool waiting)
{
    // m_statement is stored even when the fill fails, so later reruns use the same statement.
    m_statement = sql;
    QSqlError error;
    // The waiting variant is used by search. The plain one is used for reruns.
    const bool ok = waiting ? QuorlixWidgets::fillModelWaiting(m_model, sql, {}, &error)
                            : QuorlixWidgets::fillModel(m_model, sql, {}, &error);
    if (!ok)
        QuorlixMessage::critical(this, tr("Eroare"), error.text());
    return ok;
}

void QSalarEditor::refresh(int row)
{
    const QStringList headers = {QObject::tr("ID"), QObject::tr("Marca"), QObject::tr("Data"),
                                 QObject::tr("Nume si prenume"), QObject::tr("Functia"), QObject::tr("Grupa"),
                                 QObject::tr("Salar brut"), QObject::tr("Impozit salar"), QObject::tr("Avans"),
                                 QObject::tr("Rest de plata")};
    // Headers are set again after each fill.
    for (int c = 0; c < headers.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, headers.at(c));
    if (!m_view)
        return;
    QuorlixWidgets::layList(m_view);
    // A row outside the list leaves the selection untouched.
    if (row >= 0 && row < m_model->rowCount())
        QuorlixAccounting::selectRow(m_view, row);
}

void QSalarEditor::refreshTotal()
{
    QStringList ids;
    // Each id is read as a whole number and printed again, so only digits reach the IN list. Rows
    // 5 and 9 give IN (5,9); an empty list gives IN (0).
    for (int r = 0; r < m_model->rowCount(); ++r)
        ids << QString::number(m_model->index(r, 0).data().toLongLong());
    // The ids are whole numbers read back from the list.
    const QString sql = QStringLiteral("SELECT 'TOTAL',FORMAT(SUM(salar_brut),0),FORMAT(SUM(impozit_salar),0),"
                                       "FORMAT(SUM(avans),0),FORMAT(SUM(rest_de_plata),0) FROM salar_salarii "
                                       "WHERE id_salar IN (")
                        + (ids.isEmpty() ? QStringLiteral("0") : ids.join(QLatin1Char(','))) + QLatin1Char(')');
    QSqlError error;
    if (!QuorlixWidgets::fillModel(m_totalModel, sql, {}, &error))
        QuorlixMessage::critical(this, tr("Eroare"), error.text());
    const QStringList headers = {QString(), QObject::tr("Salar brut"), QObject::tr("Impozit salar"), QObject::tr("Avans"),
                                 QObject::tr("Rest de plata")};
    for (int c = 0; c < headers.size(); ++c)
        m_totalModel->setHeaderData(c, Qt::Horizontal, headers.at(c));
    if (m_totalView)
        m_totalView->resizeColumnsToContents();
}

void QSalarEditor::emitEmpty()
{
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

int QSalarEditor::rowOf(const QString &id) const
{
    // A linear search over column 0. An id that is not found gives row 0, so refresh selects the
    // first row.
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->index(r, 0).data().toString() == id)
            return r;
    return 0;
}

QString QSalarEditor::currentId() const
{
    const QModelIndex current = m_view->currentIndex();
    // Without a current index the id is empty, and editSalar then returns without opening
    // anything.
    return current.isValid() ? m_model->index(current.row(), 0).data().toString() : QString();
}

void QSalarEditor::setToolButtonIconSize(int size)
{
    QuorlixAccounting::setIconSize(m_buttons, size);
}

void QSalarEditor::viewFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

void QSalarEditor::searchSalar()
{
    auto *dialog = new QSalarSearchDialog(tr("Cautare salariati"), this);
    // On Cancel the statement stays as it was, but the totals and empty state are refreshed
    // anyway.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        setStatement(dialog->buildQuery(), true);
        refresh(0);
    }
    delete dialog;
    refreshTotal();
    emitEmpty();
}

void QSalarEditor::editSalar()
{
    // The statement is copied before the record dialog runs, and is run again only if the dialog
    // was accepted.
    const QString statement = m_statement;
    const QString id = currentId();
    if (id.isEmpty())
        return;
    auto *dialog = new QSalarTabDialog(id, nullptr);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        setStatement(statement);
        // The edited record is found again by its id, since its row may move after the rerun.
        refresh(rowOf(id));
        refreshTotal();
    }
    delete dialog;
}

void QSalarEditor::configSalar()
{
    // The configuration dialog reloads nothing here.
    auto *dialog = new QSalarValoriTabDialog(nullptr);
    QuorlixUi::execDialog(dialog);
    delete dialog;
}

void QSalarEditor::insertSalar()
{
    const QString statement = m_statement;
    // If the INSERT writes no row, the row that was current stays selected after the rerun.
    QString key = currentId();

    // Only plain names of salar_salarii columns are kept.
    const QList<QCatalogueForm::Field> fields =
        QCatalogueForm::readFields(QStringLiteral("salar_salarii_fields"), 4, QStringLiteral("salar_salarii"), this);

    auto *form = new QQuorlixDialog(tr("Adaugare salariat"), this);
    auto *layout = new QVBoxLayout(form);
    auto *box = new QGroupBox(QString(), form);
    auto *grid = new QGridLayout(box);
    QList<QQuorlixLineEdit *> edits;
    for (int i = 0; i < fields.size(); ++i) {
        const QCatalogueForm::Field &f = fields.at(i);
        bool verified = false;
        QString start;
        // g starts from the last group used, and the functia column from the last function. A
        // field that is both takes the function.
        if (f.letter() == QLatin1Char('g'))
            start = m_grupaRecenta;
        if (f.column == QLatin1String("functia"))
            start = m_functiaRecenta;
        QQuorlixLineEdit *edit = addFormField(f, start, box, &verified);
        edit->setObjectName(f.column);
        auto *label = new QLabel(f.caption.label(), box);
        label->setBuddy(edit);
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        // Only verified edits are registered with the form, so OK checks only those.
        if (verified)
            form->addLineEdit(edit);
        edits << edit;
    }
    layout->addWidget(box);
    layout->addStretch(1);
    QPushButton *ok = nullptr;
    layout->addLayout(QuorlixWidgets::okCancelRow(form, tr("OK"), tr("Cancel"), &ok, nullptr, false));
    connect(ok, &QPushButton::clicked, form, &QQuorlixDialog::verifyQuorlixInputLines);
    form->resize(m_edSize);

    if (QuorlixUi::execDialog(form) == QDialog::Accepted) {
        m_edSize = form->size();
        QStringList columns;
        QStringList texts;
        for (int i = 0; i < fields.size(); ++i) {
            const QString &c = fields.at(i).column;
            const QString text = edits.at(i)->text();
            // The accepted group and function become the next add form's starting texts, and
            // writeSettings stores them.
            if (c == QLatin1String("id_salar_grupa"))
                m_grupaRecenta = text;
            else if (c == QLatin1String("functia"))
                m_functiaRecenta = text;
            columns << c;
            texts << text;
        }
        QVariant employeeId;
        // The id comes from the last QPersonalLineEdit on the form. If there is none, it stays
        // invalid and the employee is matched by name.
        for (QQuorlixLineEdit *edit : std::as_const(edits))
            if (auto *employee = qobject_cast<QPersonalLineEdit *>(edit))
                employeeId = employee->employeeId();
        const Insert insert = insertStatement(columns, texts, employeeId);
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, insert.sql, insert.values))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + insert.sql);
        else if (q.numRowsAffected() > 0)
            key = q.lastInsertId().toString();
        setStatement(statement);
        refresh(rowOf(key));
    }
    delete form;
    // The totals and empty state are refreshed whether the form was accepted or cancelled.
    refreshTotal();
    emitEmpty();
}

void QSalarEditor::deleteSalar()
{
    const QString statement = m_statement;
    const QVariantList ids = QuorlixRecordRows::selectedIds(m_view);
    const QuorlixRecordRows::Answer answer = QuorlixRecordRows::confirmSelected(
        this, ids,
        {tr("Stergere salariati"), tr("<h2>Sunteti siguri?</h2></center>"), tr("Selectati cel putin un rand")});
    // With no selected rows the method returns at once. On No it only refreshes the totals and the
    // empty state.
    if (answer == QuorlixRecordRows::Answer::NoRows)
        return;
    if (answer == QuorlixRecordRows::Answer::Yes) {
        QuorlixRecordRows::deleteRows(this, QStringLiteral("salar_salarii"), QStringLiteral("id_salar"), ids);
        setStatement(statement);
        // After a delete the first row is selected.
        refresh(0);
    }
    refreshTotal();
    emitEmpty();
}

// Returns true to stop the caller. A failed lookup also stops. Without ask, any changed record is
// refused with a message. With ask, the caller goes on only on Yes, and No is the default.
bool QSalarEditor::changedSinceComputed(const QString &ids, bool ask)
{
    QuorlixSalaryCheck::Changed changed;
    QSqlError error;
    if (!QuorlixSalaryCheck::changedRecords(ids, &changed, &error)) {
        QuorlixDb::reportError(error, this, tr("Eroare"));
        return true;
    }
    if (changed.isEmpty())
        return false;
    if (!ask) {
        QuorlixMessage::critical(this, tr("Eroare"), QuorlixSalaryCheck::refusalText(changed));
        return true;
    }
    return QuorlixMessage::question(this, tr("Salarii necalculate"), QuorlixSalaryCheck::questionText(changed),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           != QMessageBox::Yes;
}

void QSalarEditor::listSalar()
{
    const QString ids = selectionList(m_view);
    if (ids.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    // Figures changed since the computation: listed only when the user says so.
    if (changedSinceComputed(ids, true))
        return;
    QSalarListari engine;
    // The engine returns the listing's id, which names the output file.
    const int id = engine.runListing(ids, QStringLiteral("10"));
    // A cancelled chooser or a failed listing has nothing to show.
    if (id <= 0)
        return;
    Q_EMIT showList(QListingEngine::outputPath(QStringLiteral("salar"), QString::number(id)));
}

void QSalarEditor::prelucrariSalar()
{
    // The current row is kept, or 0 when there is none, to select it again after processing.
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    const QString statement = m_statement;
    bool committed = false;
    {
        QPrelucrariSalarii engine;
        engine.runProcessing(0, QString(), QString());
        committed = engine.committed();
    }
    setStatement(statement);
    refresh(row);
    refreshTotal();
    // Doubled dependants are reported only after processing that committed.
    if (committed)
        tellDoubledDependants();
}

void QSalarEditor::tellDoubledDependants()
{
    // Stored twice by an older release: the calculation counts the person
    // once, and the user hears which rows to tidy.
    QStringList doubled;
    QSqlError error;
    // A failed lookup is reported and no list is shown.
    if (!QuorlixSalaryCheck::doubledDependants(&doubled, &error)) {
        QuorlixDb::reportError(error, this, tr("Eroare"));
        return;
    }
    if (!doubled.isEmpty())
        QuorlixMessage::information(this, tr("Persoane intretinute"),
                                    tr("Aceste persoane intretinute sunt scrise de mai multe ori cu acelasi CNP (de o "
                                       "versiune mai veche a programului); calculul salariilor le-a numarat o singura "
                                       "data:\n%1\n\nStergeti randurile in plus din fisa salariatului, pagina "
                                       "\"Persoane intretinute\".")
                                        .arg(QuorlixMessage::shownLines(doubled)));
}

void QSalarEditor::exportSalar()
{
    const QString ids = selectionList(m_view);
    if (ids.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    // The bank files pay what was computed: a changed record is computed first.
    if (changedSinceComputed(ids, false))
        return;
    QSettings settings;
    // The save-path key is prefixed by the database name with no separator: database db1 gives
    // db1salarexport/savepath.
    const QString pathKey = g_currentDatabase + QStringLiteral("salarexport/savepath");
    auto *dialog = new QDialog(this);
    dialog->setWindowTitle(tr("Generare fisiere dbf"));
    dialog->resize(settings.value(QStringLiteral("salarexport/sized"), QSize(400, 345)).toSize());

    // Starts at -1, and the last row read wins. An unknown user keeps -1, so no row is
    // preselected.
    int position = -1;
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT salar_export_dialog_position FROM quorlix.quorlix_users "
                                                "WHERE username=?"),
                              {g_userName}))
        while (q.next())
            position = q.value(0).toInt();
    auto *list = new QListWidget(dialog);
    QStringList codes;
    // codes holds the code of each list item at the same index.
    if (QuorlixDb::exec(q, QStringLiteral("SELECT code_dialog, name_dialog") + QuorlixDb::localeSuffix()
                               + QStringLiteral(" FROM quorlix.salar_export_dialogs ORDER BY code_dialog")))
        while (q.next()) {
            list->addItem(q.value(1).toString());
            codes << q.value(0).toString();
        }
    // A stored position outside the list leaves no current row.
    if (position >= 0 && position < list->count())
        list->setCurrentRow(position);
    auto *label = new QLabel(tr("Calea pentru salvare"), dialog);
    QSavePathLineEdit *path = folderField(tr("Loc pentru salvare"), settings.value(pathKey).toString(),
                                          tr("Calea pentru salvare fisierele dbf generate"), dialog);
    path->setObjectName(QStringLiteral("savepath"));
    label->setBuddy(path);
    auto *show = new QCheckBox(tr("Afisare fisiere generate"), dialog);
    show->setChecked(settings.value(QStringLiteral("salarexport/afisare"), false).toBool());

    auto *layout = new QHBoxLayout(dialog);
    auto *left = new QVBoxLayout;
    auto *picture = new QSvgWidget(g_iconSave, dialog);
    if (g_configButtonSize.isValid())
        picture->setFixedSize(g_configButtonSize);
    left->addWidget(picture);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(list);
    right->addWidget(label);
    right->addWidget(path);
    right->addWidget(show);
    right->addLayout(QuorlixWidgets::okCancelRow(dialog, tr("OK"), tr("Cancel")));
    layout->addLayout(left);
    layout->addLayout(right);
    // A double click on a kind accepts the dialog like OK.
    connect(list, &QListWidget::itemDoubleClicked, dialog, &QDialog::accept);

    // On Cancel nothing is saved or written.
    if (QuorlixUi::execDialog(dialog) != QDialog::Accepted) {
        delete dialog;
        return;
    }
    settings.setValue(QStringLiteral("salarexport/sized"), dialog->size());
    settings.setValue(QStringLiteral("salarexport/afisare"), show->isChecked());
    settings.setValue(pathKey, path->text());
    // row is -1 when no item is current. It is still stored as the position below.
    const int row = list->currentRow();
    const bool chosen = row >= 0 && row < codes.size();
    const QString code = chosen ? codes.at(row) : QString();
    const bool open = show->isChecked();
    delete dialog;
    if (!QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET salar_export_dialog_position=? "
                                           "WHERE username=?"),
                         {row, g_userName}))
        QuorlixMessage::critical(nullptr, tr("Eroare"), q.lastError().text());
    // Nothing was chosen, so no file is written, though the size, path and position were saved.
    if (!chosen)
        return;

    QList<int> files;
    // The files of a kind begin with its code as stored: as a number, the
    // kind "01" would lose its zero and find none of its files ("0101").
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT id_files FROM quorlix.salar_export_files "
                                                "WHERE LEFT(code_files, CHAR_LENGTH(?))=? ORDER BY code_files"),
                              {code, code}))
        while (q.next())
            files << q.value(0).toInt();
    QStringList written;
    {
        // The exporter and the wait dialog are scoped, so the wait dialog is gone before any
        // written file is shown.
        QSalarExport exporter;
        QQuorlixWaitDialog wait(nullptr);
        wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        wait.show();
        // Lets the wait dialog paint before the blocking loop, while ignoring user input.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        for (int id : std::as_const(files)) {
            const QString file = exporter.exportFile(ids, id);
            // An empty name means that file was not written, and it is left out of the files
            // shown.
            if (!file.isEmpty())
                written << file;
        }
        wait.close();
    }
    // showDbf is emitted once for each written file; the constructor links it to the parent's dbf
    // slot.
    if (open)
        for (const QString &file : std::as_const(written))
            Q_EMIT showDbf(file);
}

void QSalarEditor::validateSalar()
{
}

void QSalarEditor::arhivareSalar()
{
}

void QSalarEditor::importSalar()
{
    const QString statement = m_statement;
    QSettings settings;
    const QString caption = tr("Calea catre Tarvis");
    auto *dialog = new QQuorlixDialog(tr("Import din alte aplicatii"), this);
    dialog->resize(settings.value(QStringLiteral("salarimport/sized"), QSize(400, 345)).toSize());
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(caption, dialog);
    QSavePathLineEdit *folder =
        folderField(caption, settings.value(QStringLiteral("salarimport/loadpath")).toString(), caption, dialog);
    folder->setObjectName(QStringLiteral("loadpath"));
    label->setBuddy(folder);
    layout->addWidget(label);
    layout->addWidget(folder);
    layout->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *go = new QPushButton(QIcon(g_iconIntrari), QString(), dialog);
    if (g_pushButtonIconSize.isValid())
        go->setIconSize(g_pushButtonIconSize);
    row->addWidget(go);
    layout->addLayout(row);
    connect(go, &QPushButton::clicked, dialog, &QDialog::accept);

    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        // The two dbf file names come from settings, with PERSONAL.DBF and SALARII.DBF as
        // defaults.
        const QString personal = settings.value(QStringLiteral("salarimport/dbfpersonal"), QStringLiteral("PERSONAL.DBF"))
                                     .toString();
        const QString salarii = settings.value(QStringLiteral("salarimport/dbfsalarii"), QStringLiteral("SALARII.DBF"))
                                    .toString();
        bool loaded = false;
        QString personalPath, salariiPath, personalTable, salariiTable;
        QList<quint32> personalDeleted, salariiDeleted;
        DbfTableLock personalHold, salariiHold; // until the processing has read the tables
        // Both names must be bare file names. The message names the refused one, which is the
        // salaries file when the personnel name passes.
        if (!QuorlixAccounting::isBareFileName(personal) || !QuorlixAccounting::isBareFileName(salarii)) {
            QuorlixMessage::critical(this, tr("Eroare"),
                                     tr("Numele fisierului nu este permis: %1")
                                         .arg(QuorlixAccounting::isBareFileName(personal) ? salarii : personal));
        } else {
            // The processing reads both tables: after a failed load it would
            // work on the tables of an earlier import.
            personalPath = QuorlixAccounting::findFileInFolder(folder->text(), personal);
            salariiPath = QuorlixAccounting::findFileInFolder(folder->text(), salarii);
            // The && means the salaries table is loaded only after the personnel table loads. Each
            // load names the columns that table must have.
            loaded = QDbfEditor::loadTables(personalPath, this, &personalTable, &personalHold,
                                            {QStringLiteral("NUME"), QStringLiteral("PRENUME"), QStringLiteral("CNP"),
                                             QStringLiteral("SEX"), QStringLiteral("IBAN")},
                                            &personalDeleted)
                     && QDbfEditor::loadTables(salariiPath, this, &salariiTable, &salariiHold,
                                               {QStringLiteral("CNP"), QStringLiteral("FUNCTIA"),
                                                QStringLiteral("SALAR_BRUT"), QStringLiteral("AVANS"),
                                                QStringLiteral("NORMA")},
                                               &salariiDeleted);
        }
        // Every CNP keeps the forms' rule, checked before anything is written;
        // files and records named as the loader names them.
        const QString refused =
            loaded ? QuorlixCnp::importRefusal({personalPath, personalTable, personalDeleted},
                                               {salariiPath, salariiTable, salariiDeleted})
                   : QString();
        if (!refused.isEmpty())
            QuorlixMessage::critical(this, tr("Eroare"), refused);
        if (loaded && refused.isEmpty()) {
            QPrelucrariSalarii engine;
            engine.runProcessing(1, QStringLiteral("20.01"), QString());
        }
        // The list and totals are rebuilt whether the import ran or was refused.
        setStatement(statement);
        refresh(0);
        refreshTotal();
    }
    // The empty state, dialog size and folder are saved even when the dialog was cancelled.
    emitEmpty();
    settings.setValue(QStringLiteral("salarimport/sized"), dialog->size());
    settings.setValue(QStringLiteral("salarimport/loadpath"), folder->text());
    delete dialog;
}
