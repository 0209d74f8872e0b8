/*
 * Builds the employee record dialog. personalSpec describes a settings tab dialog whose catalogue
 * pages are QPersonalTab instances and whose one fixed page is a QIntretinuteTab listing the
 * employee's dependants. QPersonalTab refreshes the localized sex names before it builds its
 * fields, checks a changed CNP before OK writes anything, and after saving stores the sex key that
 * matches the saved name. QIntretinuteTab writes each add, edit or delete at once through
 * QuorlixRecordRows, and marks the employee's salaries for recomputation after an add or a delete.
 * QPersonalTabDialog loads the photo and shows the employee's name in the header.
 */
#include "qpersonaltabdialog.h"

#include "qcatalogueform.h"
#include "qpayrolllineedits.h"
#include "qstandardlineedits.h"
#include "quorlix_cnp.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_photos.h"
#include "quorlix_salary_check.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

namespace {

// Each page factory captures idPersonal by value, so pages built later, when the dialog asks for
// them, still get the employee's id alongside the dialog id they are given.
QSettingsTabDialog::Spec personalSpec(const QString &idPersonal)
{
    QSettingsTabDialog::Spec spec;
    spec.title = QPersonalTabDialog::tr("Editare date salariat");
    spec.icon = g_iconAcces;
    spec.sizeKey = QStringLiteral("personalconfig/Size");
    spec.pageKey = QStringLiteral("personalconfig/currenttab");
    spec.dialogsTable = QStringLiteral("salar_personal_dialogs");
    // No picture column is read: the constructor fills the photo label from QuorlixPhotos.
    spec.pictureColumn.clear();
    spec.beside = QSettingsTabDialog::Spec::Beside::Photo;
    spec.catalogueTab = [idPersonal](const QString &id) { return new QPersonalTab(idPersonal, id, nullptr); };
    // The dependants page is built with an empty dialog id. Its caption is marked in the
    // QSettingsTabDialog context, so it is translated there.
    spec.fixedPages = {{QT_TRANSLATE_NOOP("QSettingsTabDialog", "Persoane intretinute"), QString(),
                        [idPersonal] { return new QIntretinuteTab(idPersonal, QString(), nullptr); }}};
    return spec;
}

// The single placeholder is the employee id. The join on salar_personal returns nothing for an
// employee who is not there. The four columns match the headers given in reload.
const QString dependantsList = QStringLiteral(
    "SELECT id_intretinut, nume_intretinut, prenume_intretinut, cod_numeric_personal_intretinut "
    "FROM salar_intretinute, salar_personal "
    "WHERE salar_intretinute.id_personal=salar_personal.id_personal AND salar_intretinute.id_personal=?");

} // namespace

// ---------------------------------------------------------------- catalogue pages

QPersonalTab::QPersonalTab(const QString &idPersonal, const QString &idDialog, QWidget *parent)
    : QPersonalBaseTab(idPersonal, idDialog, parent)
{
    // A constructor always runs this class's buildTab. The qualified call makes that explicit.
    QPersonalTab::buildTab();
}

QQuorlixLineEdit *QPersonalTab::personalField(QChar letter, const QString &value, QWidget *parent, bool *verified)
{
    // Only X is handled here: it is marked verified and read-only. Every other letter goes to
    // standardField, which decides verified itself.
    if (letter == QLatin1Char('X')) {
        *verified = true;
        auto *edit = new QGenderLineEdit(true, value, parent);
        edit->setReadOnly(true);
        return edit;
    }
    return standardField(letter, value, parent, verified);
}

void QPersonalTab::buildTab()
{
    // The sex is shown and edited by its name in the current language.
    QSqlQuery q(QuorlixDb::company());
    // Rewrites the sex text of every salar_personal row from id_sex, using the name column for the
    // current locale. A row whose id_sex matches nothing gets NULL from the subquery. A failure is
    // reported, but the page is still built.
    const QString sql = QStringLiteral("UPDATE salar_personal SET sex=(SELECT denumire") + QuorlixDb::localeSuffix()
                        + QStringLiteral(" FROM quorlix.salar_sex WHERE id_sex=salar_personal.id_sex)");
    if (!QuorlixDb::exec(q, sql))
        reportFailure(q, sql);
    buildCataloguePage({QStringLiteral("salar_personal_dialogs"), QStringLiteral("salar_personal_fields"),
                        QStringLiteral("salar_personal"), QStringLiteral("id_personal")},
                       personalField);
}

bool QPersonalTab::checkPage()
{
    const QQuorlixLineEdit *cnp = editFor(QStringLiteral("cod_numeric_personal"));
    // With no CNP field on this page, or an unchanged CNP, the page passes without a lookup.
    if (!cnp || !changedColumns().contains(QStringLiteral("cod_numeric_personal"), Qt::CaseInsensitive))
        return true;
    // An empty refusal text means accepted. A non-empty one is shown and makes checkPage return
    // false, which blocks OK.
    const QString refusal = QuorlixCnp::employeeRefusal(cnp->text(), recordId());
    if (!refusal.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"), refusal);
    return refusal.isEmpty();
}

bool QPersonalTab::saveTab()
{
    // Whether sex changed is read before saveCataloguePage runs.
    const bool sexChanged = changedColumns().contains(QStringLiteral("sex"), Qt::CaseInsensitive);
    if (!saveCataloguePage())
        return false;
    if (!sexChanged)
        return true;
    // The key of the sex whose name the record now holds.
    QSqlQuery q(QuorlixDb::company());
    // This is the inverse of the UPDATE in buildTab: it finds the id_sex whose localized name
    // equals the text just saved.
    QString sql = QStringLiteral("SELECT id_sex FROM quorlix.salar_sex WHERE denumire") + QuorlixDb::localeSuffix()
                  + QStringLiteral("=(SELECT sex FROM salar_personal WHERE id_personal=?)");
    if (!QuorlixDb::exec(q, sql, {recordId()})) {
        reportFailure(q, sql);
        return false;
    }
    // When no name matches, id_sex stays as it was and the save still counts as done.
    if (!q.next())
        return true;
    const QVariant idSex = q.value(0);
    sql = QStringLiteral("UPDATE salar_personal SET id_sex=? WHERE id_personal=?");
    if (!QuorlixDb::exec(q, sql, {idSex, recordId()})) {
        reportFailure(q, sql);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- dependants

QIntretinuteTab::QIntretinuteTab(const QString &idPersonal, const QString &idDialog, QWidget *parent)
    : QPersonalBaseTab(idPersonal, idDialog, parent)
{
    QIntretinuteTab::buildTab();
}

QQuorlixLineEdit *QIntretinuteTab::dependantField(const QCatalogueForm::Field &field, const QString &value,
                                                  QWidget *parent, bool *verified)
{
    // C, D, E and d go to the shared catalogue fields. S is a box that OK verifies. Any other
    // letter is a plain edit that OK does not verify.
    switch (field.letter().unicode()) {
    case 'C':
    case 'D':
    case 'E':
    case 'd':
        return standardField(field.letter(), value, parent, verified);
    case 'S':
        *verified = true;
        return new QNoEmptyLineEdit(true, value, parent);
    default:
        *verified = false;
        return new QQuorlixLineEdit(value, parent);
    }
}

void QIntretinuteTab::buildTab()
{
    // The model and view must exist before commandColumn, which attaches the command buttons to
    // the view.
    m_model = new QSqlQueryModel(this);
    m_view = new QTableView(this);
    m_view->setModel(m_model);
    reload(0);

    m_commands = QuorlixRecordRows::commandColumn(
        this, m_view, m_view, {tr("Editare - Enter"), tr("Adaugare - Ins"), tr("Stergere - Del")},
        &QIntretinuteTab::intretinuteEdit, &QIntretinuteTab::intretinuteInsert, &QIntretinuteTab::intretinuteDelete);
    m_view->setFocus();
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QIntretinuteTab::reload(int row)
{
    // The employee's id fills the query's placeholder. After the refill, row is the row to select.
    QuorlixRecordRows::show(m_model, m_view, dependantsList, {recordId()}, QStringList{tr("ID"), tr("Nume"), tr("Prenume"), tr("CNP")}, row, this);
}

void QIntretinuteTab::keyPressEvent(QKeyEvent *event)
{
    // handleKey is told whether any rows exist. Keys it does not take go on to the base tab.
    if (!QuorlixRecordRows::handleKey(event, m_model->rowCount() > 0, [this] { intretinuteEdit(); },
                                     [this] { intretinuteInsert(); }, [this] { intretinuteDelete(); }))
        QPersonalBaseTab::keyPressEvent(event);
}

void QIntretinuteTab::intretinuteInsert()
{
    fieldsDialog(true);
    // Emitted after an insert, since a first dependant makes the list non-empty.
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QIntretinuteTab::intretinuteEdit()
{
    // With no rows there is nothing to edit, so no form opens.
    if (m_model->rowCount() > 0)
        fieldsDialog(false);
}

void QIntretinuteTab::fieldsDialog(bool insert)
{
    // The form shape: the catalogue tables, the key column, the saved size (511 by 758 when
    // nothing is stored), and the employee id written into each new row.
    QuorlixRecordRows::RowForm shape;
    shape.tables = {QStringLiteral("salar_intretinute_dialogs"), QStringLiteral("salar_intretinute_fields"),
                    QStringLiteral("qttype_field"), QStringLiteral("salar_intretinute"),
                    QStringLiteral("id_intretinut")};
    shape.factory = dependantField;
    shape.sizeKey = QStringLiteral("personalconfig/edSize");
    shape.defaultSize = QSize(511, 758);
    shape.namedSettings = true;
    shape.insertValues = {{QStringLiteral("id_personal"), recordId()}};
    // One person counts once: the code is checked before the row is written.
    shape.check = [this](QCatalogueForm &form) {
        const QQuorlixLineEdit *cnp = form.lineEdit(QStringLiteral("cod_numeric_personal_intretinut"));
        // A form without a CNP field is accepted unchecked.
        if (!cnp)
            return true;
        const QString refusal = QuorlixCnp::dependantRefusal(recordId(), cnp->text(),
                                                             form.isInsert() ? QVariant() : form.recordId());
        if (!refusal.isEmpty())
            QuorlixMessage::critical(&form, tr("Eroare"), refusal);
        return refusal.isEmpty();
    };
    // The keys are the server's and the employee's: a form field on them is a catalogue fault.
    shape.accept = [this](const QCatalogueForm &form) {
        // refusedColumn names the first form field bound to either key. Such a form is refused
        // with that column's name in the message.
        const QString column = QuorlixRecordRows::refusedColumn(
            form.fields(), {QStringLiteral("id_intretinut"), QStringLiteral("id_personal")});
        if (!column.isEmpty())
            QuorlixMessage::critical(this, tr("Eroare"), tr("Campuri cu nume nepermis: %1").arg(column));
        return column.isEmpty();
    };
    const QuorlixRecordRows::FormResult result =
        QuorlixRecordRows::editRow(this, m_view, shape, insert, insert ? tr("Adaugare") : tr("Editare"),
                                   [this](int row) { reload(row); });
    // Another person counted: the salary is computed again before it is paid.
    if (insert && result.written)
        markSalaries();
}

void QIntretinuteTab::markSalaries()
{
    QSqlError error;
    if (!QuorlixSalaryCheck::markEmployee(recordId(), &error))
        QuorlixDb::reportError(error, this, tr("Eroare"));
}

void QIntretinuteTab::intretinuteDelete()
{
    // deleteCurrent returns the removed row, or a negative value when nothing was deleted, for
    // instance after No. Deleting row 3 reloads with row 2 selected.
    const int row = QuorlixRecordRows::deleteCurrent(
        this, m_view, QStringLiteral("salar_intretinute"), QStringLiteral("id_intretinut"),
        {tr("Stergere persoana intretinuta"), tr("<h2><font color='red'>Sunteti siguri?</font></h2>")});
    if (row >= 0)
        markSalaries();
    // The row above the removed one; none after the first.
    if (row >= 0)
        reload(row - 1);
    emit modelIsEmpty(m_model->rowCount() == 0);
}

// ---------------------------------------------------------------- the dialog

QPersonalTabDialog::QPersonalTabDialog(const QString &idPersonal, QWidget *parent)
    : QSettingsTabDialog(personalSpec(idPersonal), parent), m_idPersonal(idPersonal)
{
    // The photo label's own changePicture signal is forwarded to this dialog's slot, which writes
    // the new photo at once.
    connect(photoLabel(), &QPhotoLabel::changePicture, this, &QPersonalTabDialog::changePicture);
    photoLabel()->setPixmap(QuorlixPhotos::employeePicture(idPersonal));

    QString surname;
    QString firstName;
    QSqlQuery q(QuorlixDb::company());
    // A failed query is reported without a parent, and the header then shows an empty name.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT nume_personal,prenume_personal FROM salar_personal WHERE id_personal=?"),
                         {idPersonal}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    // If several rows come back, the last one's name is kept.
    while (q.next()) {
        surname = q.value(0).toString();
        firstName = q.value(1).toString();
    }
    // The names are HTML-escaped because the header is rich text: a name with < or & would
    // otherwise break the markup.
    headerLabel()->setText(QStringLiteral("<h2><font color='red'>") + surname.toHtmlEscaped() + QLatin1Char(' ')
                           + firstName.toHtmlEscaped() + QStringLiteral("</font></h2>"));
}

void QPersonalTabDialog::changePicture()
{
    QuorlixPhotos::changePicture(this, m_idPersonal, photoLabel());
}
