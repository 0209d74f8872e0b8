/*
 * A dialog that lists the employees of salar_personal, with search, edit, add, delete and photo
 * commands beside the list. Each command that changes the list remembers the model's last
 * statement and row, runs its dialog or statements, then reloads that statement and selects a row
 * through refresh, which also sets the headers and column layout again. takeCurrentId copies the
 * current row's id into m_idPersonal, which the edit dialog and the photo pane read, so the
 * methods call it before they use that id. The sizes of the dialog and of the add form are read
 * from the settings and written back on destruction.
 */
#include "qpersonaleditor.h"

#include "qcatalogueform.h"
#include "qpayrolllineedits.h"
#include "qpersonalsearchdialog.h"
#include "qpersonaltabdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_cnp.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_photos.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QDebug>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSpacerItem>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

namespace {

// The methods read column 0 as the employee's id, so id_personal must stay first.
const QString listStatement = QStringLiteral(
    "SELECT id_personal, nume_personal, prenume_personal, cod_numeric_personal, iban_bcr, iban_raiff FROM salar_personal "
    "ORDER BY nume_personal, prenume_personal");

} // namespace

QPersonalEditor::QPersonalEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    QSettings settings;
    resize(settings.value(QStringLiteral("personal/Size"), QSize(511, 758)).toSize());
    // The add form's last size, kept across calls and saved by the destructor.
    m_formSize = settings.value(QStringLiteral("personal/edSize"), QSize(400, 217)).toSize();

    m_model = new QQuorlixSqlModel(this);
    setModelQuery(m_model, {listStatement, {}}, this);
    for (int column = 0; column < 6; ++column)
        m_model->addCharColumn(column);

    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    refresh(0);

    QAction *searchAct = addCommand(this, g_iconSearch, tr("Cautare - F9"));
    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare - Enter"));
    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare - Ins"));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere - Del"));
    QAction *photoAct = addCommand(this, QStringLiteral(":images/delete_image.svg"), tr("Stergere foto"));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {searchAct, editAct, insertAct, deleteAct, photoAct, closeAct};
    connect(searchAct, &QAction::triggered, this, &QPersonalEditor::searchPersonal);
    connect(editAct, &QAction::triggered, this, &QPersonalEditor::editPersonal);
    connect(insertAct, &QAction::triggered, this, &QPersonalEditor::insertPersonal);
    connect(deleteAct, &QAction::triggered, this, &QPersonalEditor::deletePersonal);
    connect(photoAct, &QAction::triggered, this, &QPersonalEditor::deletePersonalImage);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    auto *layout = new QHBoxLayout(this);
    // The photo pane is created only when buttonColumn returns a column; the photo methods check
    // m_photo before they use it.
    if (QBoxLayout *column = buttonColumn(this, m_actions, 5, &m_buttons, g_iconAcces)) {
        m_photo = new QPhotoLabel(this);
        m_photo->setObjectName(QStringLiteral("photoLabel"));
        m_photo->setToolTip(tr("Dublu ckick pentru schimbarea imaginii"));
        auto *photoColumn = new QVBoxLayout;
        photoColumn->addWidget(m_photo);
        photoColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        layout->addLayout(photoColumn);
        layout->addWidget(m_view);
        layout->addLayout(column);
        connect(m_photo, &QPhotoLabel::changePicture, this, &QPersonalEditor::changePicture);
    } else {
        layout->addWidget(m_view);
    }
    setWindowTitle(title);

    connect(m_view, &QQuorlixTableView::f9Signal, this, &QPersonalEditor::searchPersonal);
    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QPersonalEditor::editPersonal);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QPersonalEditor::editPersonal);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QPersonalEditor::insertPersonal);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QPersonalEditor::deletePersonal);
    // Moving the current row reloads the photo.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &QPersonalEditor::refreshPicture);
    connectToParent(this, parent, true);
    // With no rows, edit and delete are disabled; emitEmpty sends this signal after each change of
    // the model.
    connect(this, &QPersonalEditor::modelIsEmpty, editAct, &QAction::setDisabled);
    connect(this, &QPersonalEditor::modelIsEmpty, deleteAct, &QAction::setDisabled);

    emitEmpty();
    refreshPicture();
    m_view->setFocus();
}

QPersonalEditor::~QPersonalEditor()
{
    QSettings settings;
    settings.setValue(QStringLiteral("personal/Size"), size());
    settings.setValue(QStringLiteral("personal/edSize"), m_formSize);
}

void QPersonalEditor::emitEmpty() { emit modelIsEmpty(m_model->rowCount() == 0); }

void QPersonalEditor::refresh(int row)
{
    // QT_TR_NOOP only marks the texts, and tr() translates them at each refresh.
    const char *headers[6] = {QT_TR_NOOP("ID"), QT_TR_NOOP("Nume"), QT_TR_NOOP("Prenume"),
                              QT_TR_NOOP("CNP"), QT_TR_NOOP("Cont BCR"), QT_TR_NOOP("Cont Raiffeisen")};
    for (int i = 0; i < 6; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, tr(headers[i]));
    QuorlixWidgets::layList(m_view);
    selectRow(m_view, row);
}

void QPersonalEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

void QPersonalEditor::viewFocus() { m_view->setFocus(); }

void QPersonalEditor::reload(const QString &sql, int row)
{
    setModelQuery(m_model, {sql, {}}, this);
    refresh(row);
}

void QPersonalEditor::takeCurrentId()
{
    const QModelIndex current = m_view->currentIndex();
    // No current index clears the id, which refreshPicture and changePicture take as no employee.
    m_idPersonal = current.isValid() ? m_model->index(current.row(), 0).data().toString() : QString();
}

QVariantList QPersonalEditor::selectedIds() const
{
    return QuorlixRecordRows::selectedIds(m_view);
}

void QPersonalEditor::searchPersonal()
{
    // Only an accepted search replaces the list, with the search's statement and its first row;
    // the dialog is deleted either way.
    auto *dialog = new QPersonalSearchDialog(tr("Cautare personal"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        reload(dialog->buildQuery(), 0);
    delete dialog;
    emitEmpty();
}

void QPersonalEditor::editPersonal()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    // The row and statement are saved before the dialog, so an accepted edit reloads the same
    // list, a search included, on the same row.
    const int row = current.row();
    const QString last = m_model->query().lastQuery();
    takeCurrentId();
    auto *dialog = new QPersonalTabDialog(m_idPersonal, nullptr);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        reload(last, row);
    delete dialog;
    refreshPicture();
}

void QPersonalEditor::insertPersonal()
{
    const QModelIndex current = m_view->currentIndex();
    const QString last = m_model->query().lastQuery();
    // The id to select again: the current row's, replaced by the new record's id once one is
    // written.
    QVariant select = current.isValid() ? m_model->index(current.row(), 0).data() : QVariant();

    QCatalogueForm::Tables tables{QStringLiteral("salar_personal_dialogs"), QStringLiteral("salar_personal_fields"),
                                  QStringLiteral("qttype_field"), QStringLiteral("salar_personal"),
                                  QStringLiteral("id_personal")};
    QCatalogueForm form(tables, QRecordBaseTab::addFormFields(QPersonalTab::personalField), this);
    // The add form is the fields of the first page.
    form.setDialogId(1);
    // The check runs before the form writes. A CNP that employeeRefusal refuses shows the reason
    // and stops the write; without a CNP field the check passes.
    form.setWriteCheck([this](QCatalogueForm &f) {
        const QQuorlixLineEdit *cnp = f.lineEdit(QStringLiteral("cod_numeric_personal"));
        const QString refusal = cnp ? QuorlixCnp::employeeRefusal(cnp->text(), QVariant()) : QString();
        if (!refusal.isEmpty())
            QuorlixMessage::critical(&f, tr("Eroare"), refusal);
        return refusal.isEmpty();
    });
    if (form.build(true, tr("Adaugare salariat"))) {
        form.resize(m_formSize);
        QSize size;
        // The size is kept only when execAndWrite returns true; written() then tells whether a
        // record was actually added.
        if (form.execAndWrite(&size)) {
            m_formSize = size;
            if (form.written()) {
                select = form.recordId();
                // id_sex from the sex name the form stored.
                QSqlQuery q(QuorlixDb::company());
                // The subquery matches the stored sex text against the salar_sex name column
                // chosen by localeSuffix; when nothing matches, it yields NULL and id_sex becomes
                // NULL.
                const QString sql = QStringLiteral("UPDATE salar_personal SET id_sex=(SELECT id_sex FROM "
                                                   "quorlix.salar_sex WHERE quorlix.salar_sex.denumire")
                                    + QuorlixDb::localeSuffix()
                                    + QStringLiteral("=salar_personal.sex) WHERE id_personal=?");
                if (!QuorlixDb::exec(q, sql, {select}))
                    QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
            }
            setModelQuery(m_model, {last, {}}, this);
            // The id is looked for in column 0; when the reloaded list does not hold it, for
            // example after a search that excludes it, the first row is selected.
            const int row = findRow(m_model, 0, select.toString());
            refresh(row >= 0 ? row : 0);
        }
    }
    emitEmpty();
}

void QPersonalEditor::deletePersonal()
{
    const QString last = m_model->query().lastQuery();
    // The fallback row is taken before the deletion changes the model.
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    const QVariantList ids = selectedIds();
    const QuorlixRecordRows::Answer answer = QuorlixRecordRows::confirmSelected(
        this, ids,
        {tr("Stergere salariati"), tr("<h2>Sunteti siguri?</h2></center>"), tr("Selectati cel putin un rand")});
    // NoRows returns without touching the model or the buttons; any answer other than Yes still
    // reaches emitEmpty.
    if (answer == QuorlixRecordRows::Answer::NoRows)
        return;
    if (answer == QuorlixRecordRows::Answer::Yes) {
        // An employee with salary records stays: the payroll list joins the
        // employees, so deleting one would hide that history.
        QSqlQuery q(QuorlixDb::company());
        QStringList kept;
        // The names are read first with the same ids so they can be listed after the DELETE leaves
        // those employees in place; placeholders gives one "?" per id, bound from ids.
        if (!QuorlixDb::exec(q,
                             QStringLiteral("SELECT nume_personal, prenume_personal FROM salar_personal p "
                                            "WHERE id_personal IN ")
                                 + QuorlixRecordRows::placeholders(ids.size())
                                 + QStringLiteral(" AND EXISTS (SELECT 1 FROM salar_salarii s "
                                                  "WHERE s.id_personal=p.id_personal) ORDER BY nume_personal, "
                                                  "prenume_personal"),
                             ids))
            QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
        while (q.next())
            kept << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        // The NOT EXISTS repeats the test above, so only employees without salary records are
        // removed.
        if (!QuorlixDb::exec(q,
                             QStringLiteral("DELETE FROM salar_personal WHERE id_personal IN ") + QuorlixRecordRows::placeholders(ids.size())
                                 + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM salar_salarii s "
                                                  "WHERE s.id_personal=salar_personal.id_personal)"),
                             ids))
            QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
        if (!kept.isEmpty())
            QuorlixMessage::critical(this, tr("Eroare"),
                                     tr("Salariatii cu salarii inregistrate nu se pot sterge:\n%1")
                                         .arg(kept.join(QLatin1Char('\n'))));
        setModelQuery(m_model, {last, {}}, this);
        // A non-empty list selects its first row; the saved row is used only when the list is
        // empty.
        refresh(m_model->rowCount() > 0 ? 0 : row);
    }
    emitEmpty();
}

void QPersonalEditor::refreshPicture()
{
    // The id is taken even without the pane, so m_idPersonal follows the current row in either
    // layout.
    takeCurrentId();
    if (!m_photo)
        return;
    if (m_idPersonal.isEmpty()) {
        // No employee: no photo of anyone.
        m_photo->clear();
        return;
    }
    m_photo->setPixmap(QuorlixPhotos::employeePicture(m_idPersonal));
}

void QPersonalEditor::changePicture()
{
    takeCurrentId();
    // Without the photo pane there is nothing to change it from.
    if (!m_photo || m_idPersonal.isEmpty())
        return;
    // After the change, refreshPicture reloads the label from employeePicture for the same id.
    QuorlixPhotos::changePicture(this, m_idPersonal, m_photo);
    refreshPicture();
}

void QPersonalEditor::deletePersonalImage()
{
    takeCurrentId();
    // The confirmation covers every selected row, not only the current one, and their rows in
    // salar_personal_photos are deleted by id_personal.
    const QVariantList ids = selectedIds();
    const QuorlixRecordRows::Answer answer = QuorlixRecordRows::confirmSelected(
        this, ids, {tr("Stergere foto"), tr("<h2>Sunteti siguri?</h2></center>"), tr("Selectati cel putin un rand")});
    if (answer == QuorlixRecordRows::Answer::NoRows)
        return;
    if (answer == QuorlixRecordRows::Answer::Yes)
        QuorlixRecordRows::deleteRows(this, QStringLiteral("salar_personal_photos"), QStringLiteral("id_personal"), ids);
    // Refreshed after any answer, so the pane shows the current employee's photo or none.
    refreshPicture();
}
