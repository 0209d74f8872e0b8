/*
 * Dialog that lists the stock document types assigned to one user in one company database and lets
 * them be added or removed. The constructor builds a SQL model joining gest_documente with
 * gest_users_documente for that user, a table view, and insert, delete and close actions. The
 * view's insert and delete signals reach the same slots as the actions. Adding goes through
 * chooseDocuments, which fills m_documentIds for insertDocumente. Insert and delete both rerun the
 * stored m_query to reload the model, then emit modelIsEmpty, which disables the delete action
 * while no rows remain. The window size is read from QSettings before the widgets are built and
 * written back by the destructor.
 */
#include "qgestuserdocumentseditor.h"

#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

QGestUserDocumentsEditor::QGestUserDocumentsEditor(const QString &databaseName, const QString &userName,
                                                   const QString &title, QWidget *parent)
    : QDialog(parent), m_databaseName(databaseName), m_userName(userName)
{
    // Runs before any widget exists, so the saved size (511×758 on first use) is applied to the
    // dialog itself.
    readSettings();

    m_model = new QQuorlixSqlModel(this);
    const QString db = database();
    // database() is empty when the name is refused; the model then gets no query and the table
    // stays empty, though the columns, view and actions are still set up.
    if (db.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nume de baza de date nepermis: %1").arg(databaseName));
    } else {
        // Only the quoted database name is spliced in as %1; the user name goes through the ?
        // placeholder in m_query.values. m_query is kept so that insert and delete can reload
        // exactly these rows.
        m_query.sql = QStringLiteral("SELECT d.id_document, d.name_document, d.type_document FROM %1.gest_documente d, "
                                     "%1.gest_users_documente u WHERE u.username = ? AND d.id_document = u.id_document "
                                     "ORDER BY d.type_document")
                          .arg(db);
        m_query.values = {userName};
        setModelQuery(m_model, m_query, this);
    }
    for (int i = 0; i < 3; ++i)
        m_model->addCharColumn(i);
    m_model->setHeaderData(0, Qt::Horizontal, tr("ID"));
    m_model->setHeaderData(1, Qt::Horizontal, tr("Denumire"));
    m_model->setHeaderData(2, Qt::Horizontal, tr("Tip"));

    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    refresh(0);

    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare document"));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere document"));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {insertAct, deleteAct, closeAct};
    connect(insertAct, &QAction::triggered, this, &QGestUserDocumentsEditor::insertDocumente);
    connect(deleteAct, &QAction::triggered, this, &QGestUserDocumentsEditor::deleteDocumente);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    editorLayout(this, m_view, m_actions, 2, &m_buttons, g_iconShowList);
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::insertSignal, this, &QGestUserDocumentsEditor::insertDocumente);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QGestUserDocumentsEditor::deleteDocumente);
    // Ties the delete action to the row count: an empty model emits true, which disables it.
    connect(this, &QGestUserDocumentsEditor::modelIsEmpty, deleteAct, &QAction::setDisabled);

    // Emitted once the connection above exists, so the delete action starts disabled when the user
    // has no documents yet.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
    m_view->setFocus(Qt::OtherFocusReason);
}

// Saves the current dialog size so the next readSettings restores it.
QGestUserDocumentsEditor::~QGestUserDocumentsEditor() { writeSettings(); }

QString QGestUserDocumentsEditor::database() const { return QuorlixDb::quoteIdentifier(m_databaseName); }

void QGestUserDocumentsEditor::readSettings()
{
    QSettings settings;
    resize(settings.value(QStringLiteral("gestdocumente/Size"), QSize(511, 758)).toSize());
    m_edSize = settings.value(QStringLiteral("gestdocumente/edSize"), QSize(400, 217)).toSize();
}

void QGestUserDocumentsEditor::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("gestdocumente/Size"), size());
    settings.setValue(QStringLiteral("gestdocumente/edSize"), m_edSize);
}

void QGestUserDocumentsEditor::refresh(int row)
{
    QuorlixWidgets::layList(m_view);
    selectRow(m_view, row);
}

void QGestUserDocumentsEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

bool QGestUserDocumentsEditor::chooseDocuments()
{
    QSettings settings;
    QDialog picker;
    picker.setWindowTitle(tr("Cautare document"));
    picker.setWindowIcon(QIcon(g_iconShowList));
    picker.resize(settings.value(QStringLiteral("userdocuments/sized"), QSize(400, 203)).toSize());
    // Row to preselect, saved by the last accepted pick; it is ignored when it falls outside the
    // list, for example after fewer types are in use.
    const int start = settings.value(QStringLiteral("userdocuments/initialposition"), 0).toInt();

    auto *list = new QListWidget(&picker);
    list->setObjectName(QStringLiteral("documents"));
    // ids[i] is the id shown in list row i; both are filled in the same loop, so they stay
    // aligned.
    QList<int> ids;
    if (!database().isEmpty()) {
        QSqlQuery q(QuorlixDb::company());
        // Only types marked used = 'U', ordered by code_document. When the query fails, execReport
        // reports it with no parent widget and both the list and ids stay empty.
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT id_document, name_document FROM %1.gest_documente "
                                                    "WHERE used = 'U' ORDER BY code_document")
                                         .arg(database()),
                                  {}, nullptr, tr("Eroare")))
            while (q.next()) {
                ids << q.value(0).toInt();
                list->addItem(q.value(1).toString());
            }
    }
    if (start >= 0 && start < list->count()) {
        list->setCurrentRow(start);
        list->item(start)->setSelected(true);
    }
    // Extended selection lets several types be picked in one pass.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto *layout = new QHBoxLayout(&picker);
    auto *pictureColumn = new QVBoxLayout;
    auto *picture = new QSvgWidget(g_iconShowList, &picker);
    picture->setFixedSize(g_configButtonSize);
    pictureColumn->addWidget(picture);
    pictureColumn->addStretch(1);
    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(list);
    QPushButton *ok = nullptr;
    listColumn->addLayout(QuorlixWidgets::okCancelRow(&picker, tr("OK"), tr("Cancel"), &ok, nullptr, true));
    layout->addLayout(pictureColumn);
    layout->addLayout(listColumn);
    // A double click accepts with whatever is selected at that moment.
    connect(list, &QListWidget::itemDoubleClicked, &picker, &QDialog::accept);

    if (QuorlixUi::execDialog(&picker) != QDialog::Accepted)
        return false;
    // The picker's size is stored only when it is accepted.
    settings.setValue(QStringLiteral("userdocuments/sized"), picker.size());
    // Each chosen row once, in the order the selection reports them.
    QStringList chosen;
    int first = -1;
    // selectedIndexes may report rows in any order, so `first` is the first row met rather than
    // the lowest one; it becomes the next start row.
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes()) {
        const QString id = QString::number(ids.value(index.row()));
        if (index.row() < 0 || index.row() >= ids.size() || chosen.contains(id))
            continue;
        if (first < 0)
            first = index.row();
        chosen << id;
    }
    // When nothing usable was selected, m_documentIds keeps its previous value and false is
    // returned.
    if (chosen.isEmpty())
        return false;
    // For example, rows holding ids 4 and 9 give "4,9".
    m_documentIds = chosen.join(QLatin1Char(','));
    settings.setValue(QStringLiteral("userdocuments/initialposition"), first);
    return true;
}

void QGestUserDocumentsEditor::insertDocumente()
{
    // Nothing is inserted when the database name was refused or the picker was cancelled.
    if (database().isEmpty() || !chooseDocuments())
        return;
    // The chosen ids follow a leading 0 in the IN list. The SELECT keeps only ids present in
    // gest_documente, and INSERT IGNORE lets rows the table refuses, such as pairs already
    // assigned, pass without an error.
    QSqlQuery q(QuorlixDb::company());
    // The ids are integers read from the database, rebuilt as numbers.
    QuorlixDb::execReport(q, QStringLiteral("INSERT IGNORE INTO %1.gest_users_documente (id_document, username) "
                                            "SELECT id_document, ? FROM %1.gest_documente WHERE id_document IN (0,%2)")
                                 .arg(database(), m_documentIds),
                          {m_userName}, this, tr("Eroare"));
    QSqlError ignored;
    // Reloads through the stored query; any reload error lands in `ignored` and is not shown.
    QuorlixWidgets::fillModel(m_model, m_query.sql, m_query.values, &ignored);
    // When one document was chosen, m_documentIds equals its id, so its row is found and selected.
    // With several ids no row matches, row stays -1, and qMax selects row 0.
    int row = -1;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->index(r, 0).data().toString() == m_documentIds)
            row = r;
    refresh(qMax(0, row));
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

void QGestUserDocumentsEditor::deleteDocumente()
{
    // A view without a selection model yields an empty list, which leads to the error message.
    const QModelIndexList cells = m_view->selectionModel() ? m_view->selectionModel()->selectedIndexes()
                                                           : QModelIndexList();
    if (cells.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a row"));
        return;
    }
    // Every selected row once, wherever it stands in the selection.
    QList<int> rows;
    QStringList ids;
    // selectedIndexes returns one index per selected cell, so a row selected across all three
    // columns appears three times; `rows` keeps each row once.
    for (const QModelIndex &cell : cells) {
        if (rows.contains(cell.row()))
            continue;
        rows << cell.row();
        // Column 0 is read as a number and written back as digits, so only numbers reach the IN
        // list.
        ids << QString::number(m_model->index(cell.row(), 0).data().toLongLong());
    }
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::execReport(q, QStringLiteral("DELETE FROM %1.gest_users_documente WHERE username = ? AND id_document IN (%2)")
                                 .arg(database(), ids.join(QLatin1Char(','))),
                          {m_userName}, this, tr("Eroare"));
    QSqlError ignored;
    QuorlixWidgets::fillModel(m_model, m_query.sql, m_query.values, &ignored);
    // After a delete, the last remaining row is selected.
    refresh(m_model->rowCount() - 1);
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}
