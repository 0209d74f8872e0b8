#include "qpersonaltabdialog.h"

#include "qcatalogueform.h"
#include "qpayrolllineedits.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_photos.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QRecordBaseTab::CataloguePage personalPage()
{
    QRecordBaseTab::CataloguePage page;
    page.dialogsTable = QStringLiteral("salar_personal_dialogs");
    page.fieldsTable = QStringLiteral("salar_personal_fields");
    page.dataTable = QStringLiteral("salar_personal");
    page.keyColumn = QStringLiteral("id_personal");
    page.rows = 6;
    page.pairs = 2;
    return page;
}

QSettingsTabDialog::Spec personalSpec(const QString &idPersonal)
{
    QSettingsTabDialog::Spec spec;
    spec.title = QPersonalTabDialog::tr("Editare date salariat");
    spec.icon = g_iconAcces;
    spec.sizeKey = QStringLiteral("personalconfig/Size");
    spec.pageKey = QStringLiteral("personalconfig/currenttab");
    spec.dialogsTable = QStringLiteral("salar_personal_dialogs");
    spec.pictureColumn.clear();
    spec.beside = QSettingsTabDialog::Spec::Beside::Photo;
    spec.catalogueTab = [idPersonal](const QString &id) { return new QPersonalTab(idPersonal, id, nullptr); };
    spec.fixedPages = {{QT_TRANSLATE_NOOP("QSettingsTabDialog", "Persoane intretinute"), QString(),
                        [idPersonal] { return new QIntretinuteTab(idPersonal, QString(), nullptr); }}};
    return spec;
}

const QString dependantsList = QStringLiteral(
    "SELECT id_intretinut, nume_intretinut, prenume_intretinut, cod_numeric_personal_intretinut "
    "FROM salar_intretinute, salar_personal "
    "WHERE salar_intretinute.id_personal=salar_personal.id_personal AND salar_intretinute.id_personal=?");

} // namespace

// ---------------------------------------------------------------- catalogue pages

QPersonalTab::QPersonalTab(const QString &idPersonal, const QString &idDialog, QWidget *parent)
    : QPersonalBaseTab(idPersonal, idDialog, parent)
{
    QPersonalTab::buildTab();
}

QQuorlixLineEdit *QPersonalTab::personalField(QChar letter, const QString &value, QWidget *parent, bool *verified)
{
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
    const QString sql = QStringLiteral("UPDATE salar_personal SET sex=(SELECT denumire") + QuorlixDb::localeSuffix()
                        + QStringLiteral(" FROM quorlix.salar_sex WHERE id_sex=salar_personal.id_sex)");
    if (!QuorlixDb::exec(q, sql))
        reportFailure(q, sql);
    buildCataloguePage(personalPage(), personalField);
}

bool QPersonalTab::saveTab()
{
    if (!saveCataloguePage())
        return false;
    if (!recordFound())
        return true;
    // The key of the sex whose name the record now holds.
    QSqlQuery q(QuorlixDb::company());
    QString sql = QStringLiteral("SELECT id_sex FROM quorlix.salar_sex WHERE denumire") + QuorlixDb::localeSuffix()
                  + QStringLiteral("=(SELECT sex FROM salar_personal WHERE id_personal=?)");
    if (!QuorlixDb::exec(q, sql, {recordId()})) {
        reportFailure(q, sql);
        return false;
    }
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
    m_model = new QSqlQueryModel(this);
    m_view = new QTableView(this);
    m_view->setModel(m_model);
    reload(0);

    m_editAct = new QAction(QIcon(g_iconEdit), tr("Editare - Enter"), this);
    m_insertAct = new QAction(QIcon(g_iconInsert), tr("Adaugare - Ins"), this);
    m_deleteAct = new QAction(QIcon(g_iconDelete), tr("Stergere - Del"), this);
    auto *buttons = new QVBoxLayout;
    for (QAction *action : {m_editAct, m_insertAct, m_deleteAct}) {
        auto *button = new QQuorlixToolButton(this);
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);

    connect(m_editAct, &QAction::triggered, this, &QIntretinuteTab::intretinuteEdit);
    connect(m_insertAct, &QAction::triggered, this, &QIntretinuteTab::intretinuteInsert);
    connect(m_deleteAct, &QAction::triggered, this, &QIntretinuteTab::intretinuteDelete);
    connect(this, &QIntretinuteTab::modelIsEmpty, m_editAct, &QAction::setDisabled);
    connect(this, &QIntretinuteTab::modelIsEmpty, m_deleteAct, &QAction::setDisabled);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QIntretinuteTab::intretinuteEdit);
    m_view->setFocus();
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QIntretinuteTab::reload(int row)
{
    QuorlixRecordRows::show(m_model, m_view, dependantsList, {recordId()}, QStringList{tr("ID"), tr("Nume"), tr("Prenume"), tr("CNP")}, row, this);
}

QVariant QIntretinuteTab::currentId() const
{
    return QuorlixRecordRows::currentId(m_view);
}

void QIntretinuteTab::keyPressEvent(QKeyEvent *event)
{
    if (!QuorlixRecordRows::handleKey(event, m_model->rowCount() > 0, [this] { intretinuteEdit(); },
                                     [this] { intretinuteInsert(); }, [this] { intretinuteDelete(); }))
        QPersonalBaseTab::keyPressEvent(event);
}

void QIntretinuteTab::intretinuteInsert()
{
    fieldsDialog(true);
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QIntretinuteTab::intretinuteEdit()
{
    if (m_model->rowCount() > 0)
        fieldsDialog(false);
}

void QIntretinuteTab::fieldsDialog(bool insert)
{
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    QVariant id = currentId();
    QCatalogueForm::Tables tables{QStringLiteral("salar_intretinute_dialogs"),
                                  QStringLiteral("salar_intretinute_fields"), QStringLiteral("qttype_field"),
                                  QStringLiteral("salar_intretinute"), QStringLiteral("id_intretinut")};
    QCatalogueForm form(tables, dependantField, this);
    if (!form.build(insert, insert ? tr("Adaugare") : tr("Editare"), id))
        return;
    // The keys are the server's and the employee's: a form field on them is a catalogue fault.
    for (const QCatalogueForm::Field &f : form.fields())
        if (f.column.compare(QLatin1String("id_intretinut"), Qt::CaseInsensitive) == 0
            || f.column.compare(QLatin1String("id_personal"), Qt::CaseInsensitive) == 0) {
            QuorlixMessage::critical(this, tr("Eroare"), tr("Campuri cu nume nepermis: %1").arg(f.column));
            return;
        }
    form.setInsertValues({{QStringLiteral("id_personal"), recordId()}});
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    form.resize(s.value(QStringLiteral("personalconfig/edSize"), QSize(511, 758)).toSize());
    QSize size;
    if (!form.execAndWrite(&size))
        return;
    s.setValue(QStringLiteral("personalconfig/edSize"), size);
    if (insert && form.written())
        id = form.recordId();
    reload(-1);
    QuorlixRecordRows::selectAfterForm(m_view, id, form.written(), row);
}

void QIntretinuteTab::intretinuteDelete()
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid()
        && QuorlixMessage::question(nullptr, tr("Stergere persoana intretinuta"),
                                    tr("<h2><font color='red'>Sunteti siguri?</font></h2>"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM salar_intretinute WHERE id_intretinut=?"), {currentId()}))
            QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
        // The row above the removed one; none after the first.
        reload(current.row() - 1);
    }
    emit modelIsEmpty(m_model->rowCount() == 0);
}

// ---------------------------------------------------------------- the dialog

QPersonalTabDialog::QPersonalTabDialog(const QString &idPersonal, QWidget *parent)
    : QSettingsTabDialog(personalSpec(idPersonal), parent), m_idPersonal(idPersonal)
{
    connect(photoLabel(), &QPhotoLabel::changePicture, this, &QPersonalTabDialog::changePicture);
    photoLabel()->setPixmap(QuorlixPhotos::employeePicture(idPersonal));

    QString surname;
    QString firstName;
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT nume_personal,prenume_personal FROM salar_personal WHERE id_personal=?"),
                         {idPersonal}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next()) {
        surname = q.value(0).toString();
        firstName = q.value(1).toString();
    }
    headerLabel()->setText(QStringLiteral("<h2><font color='red'>") + surname.toHtmlEscaped() + QLatin1Char(' ')
                           + firstName.toHtmlEscaped() + QStringLiteral("</font></h2>"));
}

void QPersonalTabDialog::changePicture()
{
    QuorlixPhotos::changePicture(this, m_idPersonal, photoLabel());
}
