/*
 * Builds the salary-record editor and the calculation-settings editor, each as a
 * QSettingsTabDialog spec. The record dialog holds a timesheet page and three catalogue pages of
 * salar_salarii. The timesheet page loads one field per day of the user's working month and saves
 * them back in day order. Before the first catalogue page saves, the dialog asks
 * QuorlixSalaryCheck whether the edit touches a month the calculation no longer takes, may ask the
 * user, and the answer decides how the computed-figures flag is written. The settings dialog shows
 * values and legal holidays through one list tab driven by a Shape, which reloads after every
 * edit, insert or delete and emits modelIsEmpty.
 */
#include "qsalarpages.h"

#include "qcatalogueform.h"
#include "qpayrolllineedits.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_photos.h"
#include "quorlix_pontaj.h"
#include "quorlix_record.h"
#include "quorlix_salary_check.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

// ---------------------------------------------------------------- timesheet

QPontajTab::QPontajTab(const QString &recordId, const QString &dialogId, QWidget *parent)
    : QSalarBaseTab(recordId, dialogId, parent)
{
    // The page is complete as soon as the dialog's page factory returns it.
    QPontajTab::buildTab();
}

// Reads the user's working date from quorlix_users, where the last row wins; a failed query, no
// row or an invalid value falls back to today before QuorlixPontaj::payrollDate turns it into the
// payroll month.
QDate QPontajTab::readMonth()
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName}))
        QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
    QDate working;
    while (q.next())
        working = q.value(0).toDate();
    return QuorlixPontaj::payrollDate(working.isValid() ? working : QDate::currentDate());
}

void QPontajTab::buildTab()
{
    const QStringList months = {tr("Ianuarie"), tr("Februarie"), tr("Martie"), tr("Aprilie"), tr("Mai"), tr("Iunie"),
                                tr("Iulie"), tr("August"), tr("Septembrie"), tr("Octombrie"), tr("Noiembrie"),
                                tr("Decembrie")};
    // m_month is fixed here and sets the number of day fields, e.g. a non-leap February gives 28
    // fields.
    m_month = readMonth();
    const int days = m_month.daysInMonth();
    // month() runs 1..12, so month() - 1 indexes the twelve names.
    auto *title = new QLabel(QStringLiteral("<font color='green'><h1>") + months.value(m_month.month() - 1)
                                 + QLatin1Char(' ') + QString::number(m_month.year()) + QStringLiteral("</h1></font>"),
                             this);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    QStringList values;
    QSqlQuery q(QuorlixDb::company());
    const QString load = QuorlixPontaj::loadStatement(days);
    // The load statement takes the record id as its only parameter and yields one column per day;
    // on failure or with no row the fields start empty.
    if (!QuorlixDb::exec(q, load, {recordId()}))
        QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text() + QLatin1Char(' ') + load);
    else if (q.next())
        for (int d = 0; d < days; ++d)
            values << q.value(d).toString();
    // Padding to the day count keeps values.at(d - 1) below in range whatever the query returned.
    while (values.size() < days)
        values << QString();

    auto *group = new QGroupBox(QString(), this);
    auto *grid = new QGridLayout(group);
    const QStringList weekdays = {tr("<font color='black'><h2>Luni</h2></font>"),
                                  tr("<font color='black'><h2>Marti</h2></font>"),
                                  tr("<font color='black'><h2>Miercuri</h2></font>"),
                                  tr("<font color='black'><h2>Joi</h2></font>"),
                                  tr("<font color='black'><h2>Vineri</h2></font>"),
                                  tr("<font color='pink'><h2>Sambata</h2></font>"),
                                  tr("<font color='red'><h2>Duminica</h2></font>")};
    // Weekday headers sit on row 0 in the odd columns 1, 3, …, 13; QuorlixPontaj::cell gives each
    // day its row and its number and field columns.
    for (int k = 0; k < 7; ++k) {
        auto *head = new QLabel(weekdays.at(k), group);
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, 2 * k + 1);
    }
    m_days.clear();
    for (int d = 1; d <= days; ++d) {
        auto *field = new QQuorlixLineEdit(values.at(d - 1), group);
        field->setObjectName(QuorlixPontaj::column(d));
        // Each field is registered with the base page and kept in m_days, which the fill and the
        // save walk in day order.
        addLineEdit(field);
        m_days << field;
        const QuorlixPontaj::Cell c = QuorlixPontaj::cell(m_month, d);
        grid->addWidget(new QLabel(QString::number(d), group), c.row, c.numberColumn);
        grid->addWidget(field, c.row, c.fieldColumn);
    }

    // Each entry pairs a text marked for translation (translated by tr in the loop), an icon
    // resource and the slot that fills with one code.
    struct Fill {
        const char *text;
        const char *icon;
        void (QPontajTab::*slot)();
    };
    const Fill fills[] = {{QT_TR_NOOP("Initializare pontaj cu orele lucrate"), ":images/lucrat.svg", &QPontajTab::lucrat},
                          {QT_TR_NOOP("Initializare pontaj cu concedii"), ":images/concediu.svg", &QPontajTab::concediu},
                          {QT_TR_NOOP("Initializare pontaj cu concediu de boala"), ":images/boala.svg", &QPontajTab::boala},
                          {QT_TR_NOOP("Initializare pontaj cu invoit"), ":images/invoit.svg", &QPontajTab::invoit},
                          {QT_TR_NOOP("Initializare pontaj cu nemotivat"), ":images/nemotivat.svg", &QPontajTab::nemotivat}};
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (const Fill &f : fills) {
        auto *action = new QAction(QIcon(QString::fromLatin1(f.icon)), tr(f.text), this);
        addAction(action);
        connect(action, &QAction::triggered, this, f.slot);
        auto *button = new QQuorlixToolButton(this);
        button->setDefaultAction(action);
        // Buttons take no focus, so a click leaves keyboard focus in the day fields.
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(group);
    layout->addStretch(1);
    layout->addLayout(row);
}

// The code each fill button passes on; the worked-hours button passes 8.
void QPontajTab::lucrat() { fillWith(QStringLiteral("8")); }
void QPontajTab::concediu() { fillWith(QStringLiteral("C")); }
void QPontajTab::boala() { fillWith(QStringLiteral("B")); }
void QPontajTab::invoit() { fillWith(QStringLiteral("I")); }
void QPontajTab::nemotivat() { fillWith(QStringLiteral("N")); }

void QPontajTab::fillWith(const QString &code)
{
    // m_code stays set after the fill; setLineEditsText reads it from there.
    m_code = code;
    setLineEditsText();
}

void QPontajTab::setLineEditsText()
{
    // The month is read again at fill time rather than taken from m_month.
    const QDate month = readMonth();
    QString norm;
    QSqlQuery q(QuorlixDb::company());
    // The record's norm; the last row wins and it stays empty when the record has none.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT norma FROM salar_salarii WHERE id_salar=?"), {recordId()}))
        QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
    while (q.next())
        norm = q.value(0).toString();
    QList<QDate> holidays;
    // Holidays of that month from salar_sarbatori, the same table the holidays settings page
    // edits; the query object is reused.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT data FROM salar_sarbatori WHERE YEAR(data)=? AND MONTH(data)=?"),
                         {month.year(), month.month()}))
        QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
    while (q.next())
        holidays << q.value(0).toDate();
    // QuorlixPontaj::fill builds the entries from month, holidays, code and norm; only as many as
    // there are both entries and fields are written, so a list of another length neither overflows
    // nor fails.
    const QStringList entries = QuorlixPontaj::fill(month, holidays, m_code, norm);
    for (int d = 0; d < entries.size() && d < m_days.size(); ++d)
        m_days.at(d)->setText(entries.at(d));
}

bool QPontajTab::saveTab()
{
    // Day texts in field order, then the record id last; saveStatement is built for exactly this
    // many day fields.
    QVariantList values;
    for (QQuorlixLineEdit *field : std::as_const(m_days))
        values << field->text();
    values << recordId();
    const QString sql = QuorlixPontaj::saveStatement(int(m_days.size()));
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, sql, values)) {
        QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text() + QLatin1Char(' ') + sql);
        // A failed save is reported together with its statement and stops the dialog's save.
        return false;
    }
    // The server counts changed rows: none may mean the same days or no record.
    return q.numRowsAffected() != 0
           || QuorlixRecord::stillThere(QuorlixDb::company(), QStringLiteral("salar_salarii"),
                                        QStringLiteral("id_salar"), recordId(), this);
}

// ---------------------------------------------------------------- record pages

QSalarTab::QSalarTab(const QString &recordId, const QString &dialogId, QWidget *parent)
    : QSalarBaseTab(recordId, dialogId, parent)
{
    QSalarTab::buildTab();
}

void QSalarTab::buildTab()
{
    // All three record pages build from these same catalogue tables; they differ only in the
    // dialog id passed at construction (see salarSpec).
    buildCataloguePage({QStringLiteral("salar_salarii_dialogs"), QStringLiteral("salar_salarii_fields"),
                        QStringLiteral("salar_salarii"), QStringLiteral("id_salar"), 9, 7},
                       QRecordBaseTab::standardField);
}

bool QSalarTab::checkPage()
{
    // Outside a QSalarTabDialog the page never asks; inside, the dialog's computed-month check
    // decides whether the page may be saved.
    auto *dialog = qobject_cast<QSalarTabDialog *>(window());
    return !dialog || dialog->confirmComputedMonth(this);
}

bool QSalarTab::saveTab()
{
    const auto *dialog = qobject_cast<const QSalarTabDialog *>(window());
    // keep carries the user's answer from the dialog's last confirmComputedMonth; without that
    // dialog it is false.
    const bool keep = dialog && dialog->keepsComputedFigures();
    // A new gross or advance is paid only after the salary is computed again;
    // a month the calculation no longer takes keeps its figures unmarked.
    const QStringList changed = changedColumns();
    QList<QPair<QString, QVariant>> also;
    // One changed input column is enough: the flag is saved with the page's own columns, 0 when
    // the user chose to keep the figures, otherwise 1.
    for (const QString &input : QuorlixSalaryCheck::inputColumns())
        if (changed.contains(input, Qt::CaseInsensitive)) {
            also = {{QuorlixSalaryCheck::flagColumn(), keep ? 0 : 1}};
            break;
        }
    if (!saveCataloguePage(also))
        return false;
    // Only after a Yes, and only from the first record page, is the flag cleared outright, so the
    // extra UPDATE runs once per save.
    if (!keep || !dialog->isFirstRecordPage(this))
        return true;
    // A mark an earlier release left on such a month goes with the user's answer.
    QSqlQuery q(QuorlixDb::company());
    const QString sql = QStringLiteral("UPDATE salar_salarii SET ") + QuorlixSalaryCheck::flagColumn()
                        + QStringLiteral("=0 WHERE id_salar=?");
    if (QuorlixDb::exec(q, sql, {recordId()}))
        return true;
    reportFailure(q, sql);
    return false;
}

namespace {

// Page factories capture idSalar by value; the timesheet gets dialog id 4 and the three record
// pages ids 1 to 3.
QSettingsTabDialog::Spec salarSpec(const QString &idSalar)
{
    QSettingsTabDialog::Spec spec;
    spec.title = QSalarTabDialog::tr("Editare date salariat");
    spec.icon = g_iconConturi;
    spec.sizeKey = QStringLiteral("salarconfig/Size");
    spec.pageKey = QStringLiteral("salarconfig/currenttab");
    spec.defaultPage = 1;
    spec.pictureColumn.clear();
    // The photo is set in the dialog's constructor from the employee key, not from a picture
    // column.
    spec.beside = QSettingsTabDialog::Spec::Beside::Photo;
    spec.fixedPages = {
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Pontaj"), QString(),
         [idSalar] { return new QPontajTab(idSalar, QStringLiteral("4"), nullptr); }},
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Salarii"), QString(),
         [idSalar] { return new QSalarTab(idSalar, QStringLiteral("1"), nullptr); }},
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Configurare"), QString(),
         [idSalar] { return new QSalarTab(idSalar, QStringLiteral("2"), nullptr); }},
        {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Diverse"), QString(),
         [idSalar] { return new QSalarTab(idSalar, QStringLiteral("3"), nullptr); }}};
    return spec;
}

} // namespace

QSalarTabDialog::QSalarTabDialog(const QString &idSalar, QWidget *parent)
    : QSettingsTabDialog(salarSpec(idSalar), parent), m_idSalar(idSalar)
{
    // Picture changes go through changePicture, which needs m_idPersonal read below.
    connect(photoLabel(), &QPhotoLabel::changePicture, this, &QSalarTabDialog::changePicture);
    QSqlQuery q(QuorlixDb::company());
    // The employee key; the last row wins, and without a row it stays invalid and no photo is set.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_personal FROM salar_salarii WHERE id_salar=?"), {idSalar}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next())
        m_idPersonal = q.value(0);
    if (m_idPersonal.isValid())
        photoLabel()->setPixmap(QuorlixPhotos::employeePicture(m_idPersonal));

    QString surname, firstName, function, cnp;
    // One query joins employee, record and group; q is reused from the query above.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT nume_personal,prenume_personal, name_salar_grupa, functia, "
                                           "cod_numeric_personal "
                                           "FROM salar_personal, salar_salarii, salar_grupe "
                                           "WHERE salar_personal.id_personal=salar_salarii.id_personal "
                                           "AND salar_grupe.id_salar_grupa=salar_salarii.id_salar_grupa "
                                           "AND salar_salarii.id_salar=?"),
                         {idSalar}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    // An unmatched id leaves every text empty, so the header shows only its separator.
    while (q.next()) {
        surname = q.value(0).toString();
        firstName = q.value(1).toString();
        function = q.value(3).toString();
        cnp = q.value(4).toString();
    }
    // Namesakes are told apart by their CNP.
    headerLabel()->setText(QStringLiteral("<h2><font color='red'>") + surname.toHtmlEscaped() + QLatin1Char(' ')
                           + firstName.toHtmlEscaped()
                           + QStringLiteral("</font><font color='black'> - <font color='black'>")
                           + function.toHtmlEscaped() + QStringLiteral("</font></h2>")
                           + (cnp.isEmpty() ? QString() : tr("CNP %1").arg(cnp.toHtmlEscaped())));
}

bool QSalarTabDialog::isFirstRecordPage(const QSalarTab *page) const
{
    // Returns the first QSalarTab in the order pages() lists them; the timesheet page derives from
    // QSalarBaseTab directly, so the cast skips it. Returns false when no record page exists.
    for (QSettingsBaseTab *p : pages())
        if (auto *record = qobject_cast<QSalarTab *>(p))
            return record == page;
    return false;
}

bool QSalarTabDialog::confirmComputedMonth(const QSalarTab *page)
{
    // Every record page calls this, but only the first one checks, so the user is asked at most
    // once per save.
    if (!isFirstRecordPage(page))
        return true;
    // Reset first so that a failed or refused check never leaves an earlier Yes in force for
    // saveTab.
    m_keepFigures = false;
    bool inputChanged = false;
    bool dateShown = false;
    QString date;
    // Collects across all record pages whether any input column changed, and the date from the
    // last page with a data_validare field; dateShown tells computedMonth whether such a field
    // supplied the date.
    for (QSettingsBaseTab *p : pages()) {
        const auto *record = qobject_cast<QRecordBaseTab *>(p);
        if (!record)
            continue;
        const QStringList changed = record->changedColumns();
        for (const QString &input : QuorlixSalaryCheck::inputColumns())
            inputChanged = inputChanged || changed.contains(input, Qt::CaseInsensitive);
        // The date the record will carry decides whether the calculation takes it.
        if (const QQuorlixLineEdit *edit = record->editFor(QStringLiteral("data_validare"))) {
            dateShown = true;
            date = edit->text();
        }
    }
    QuorlixSalaryCheck::ComputedMonth record;
    QSqlError error;
    // A failed lookup is reported and stops the save.
    if (!QuorlixSalaryCheck::computedMonth(m_idSalar, dateShown, date, &record, &error)) {
        QuorlixDb::reportError(error, this, tr("Eroare"));
        return false;
    }
    // Asks only when the record's month lies outside the calculation and either an input changed
    // or the record is already marked; e.g. outside with no change and no mark saves without
    // asking, and a month inside never asks.
    if (!record.outside || !(inputChanged || record.marked))
        return true;
    // No is the default button, so Enter refuses; any answer but Yes stops the save.
    if (QuorlixMessage::question(this, tr("Luna calculata"), QuorlixSalaryCheck::computedMonthQuestion(record),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    // The Yes is kept for saveTab, which reads it through keepsComputedFigures.
    m_keepFigures = true;
    return true;
}

void QSalarTabDialog::changePicture()
{
    QuorlixPhotos::changePicture(this, m_idPersonal, photoLabel());
}

// ---------------------------------------------------------------- calculation settings

QSalarValoriListTab::QSalarValoriListTab(const Shape &shape, QWidget *parent)
    : QSalarValoriBaseTab(parent), m_shape(shape)
{
}

void QSalarValoriListTab::buildTab()
{
    // The list shows the whole table; the name is quoted as an identifier.
    m_statement = QStringLiteral("SELECT * FROM ") + QuorlixDb::quoteIdentifier(m_shape.table);
    m_model = new QQuorlixSqlModel(this);
    // Only the holidays shape sets dates: columns 0 and 2 are text and column 1 a date.
    if (m_shape.dates) {
        m_model->addCharColumn(0);
        m_model->addDateColumn(1);
        m_model->addCharColumn(2);
    }
    m_view = new QTableView(this);
    m_view->setModel(m_model);
    // The model is filled before the command column is attached.
    reload(0);

    QuorlixRecordRows::commandColumn(this, m_view, m_view,
                                     {tr("Editare - Enter"), tr("Adaugare - Ins"), tr("Stergere - Del")},
                                     &QSalarValoriListTab::changeItem, &QSalarValoriListTab::insertItem,
                                     &QSalarValoriListTab::removeItem);
    m_view->setFocus();
    // Tells listeners whether the list starts empty.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

void QSalarValoriListTab::reload(int row)
{
    QStringList heads;
    // Shape keeps header texts untranslated; they are translated here in the QObject context, the
    // context of their QT_TRANSLATE_NOOP marks.
    for (const QString &head : std::as_const(m_shape.headers))
        heads << QObject::tr(qPrintable(head));
    // The given row is selected after the model is filled; cells use the edit role.
    QuorlixRecordRows::show(m_model, m_view, m_statement, {}, heads, row, this, Qt::EditRole);
}

void QSalarValoriListTab::keyPressEvent(QKeyEvent *event)
{
    // QuorlixRecordRows is told whether rows exist; keys it does not handle go on to QWidget.
    if (!QuorlixRecordRows::handleKey(event, m_model->rowCount() > 0, [this] { changeItem(); },
                                     [this] { insertItem(); }, [this] { removeItem(); }))
        QWidget::keyPressEvent(event);
}

void QSalarValoriListTab::changeItem()
{
    // On an empty list an edit request does nothing.
    if (m_model->rowCount() > 0)
        fieldsDialog(false);
}

void QSalarValoriListTab::insertItem()
{
    fieldsDialog(true);
    // Emitted whether or not the form was accepted.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

void QSalarValoriListTab::fieldsDialog(bool insert)
{
    const QModelIndex current = m_view->currentIndex();
    // With no current row the position kept for the reload after an edit is row 0.
    const int row = current.isValid() ? current.row() : 0;
    const QVariant key = QuorlixRecordRows::currentId(m_view);
    // Editing needs the key of the current row; an insert runs with an invalid key.
    if (!insert && !key.isValid())
        return;
    QuorlixRecordRows::RowForm shape;
    // The form's dialog and field tables come from the shape; qttype_field is common to both
    // lists.
    shape.tables = {m_shape.dialogs, m_shape.fields, QStringLiteral("qttype_field"), m_shape.table, m_shape.key};
    shape.factory = QCatalogueForm::standardField;
    shape.sizeKey = m_shape.sizeKey;
    shape.defaultSize = QSize(400, 170);
    if (!QuorlixRecordRows::runForm(this, shape, insert, insert ? m_shape.insertTitle : m_shape.editTitle, key)
             .accepted)
        return;
    // The row count is taken before the reload: with 5 rows an accepted insert reloads at row 5,
    // then selects the last row, which is row 5 when one row was added; an edit reloads at the
    // edited row.
    reload(insert ? m_model->rowCount() : row);
    if (insert)
        m_view->selectRow(m_model->rowCount() - 1);
}

void QSalarValoriListTab::removeItem()
{
    const QVariantList keys = QuorlixRecordRows::selectedIds(m_view);
    const QuorlixRecordRows::Answer answer = QuorlixRecordRows::confirmSelected(
        this, keys,
        {m_shape.deleteTitle, tr("<h2>Sunteti siguri?</h2></center>"), tr("Selectati cel putin un rand")});
    // confirmSelected gets the text for an empty selection; in that case nothing else happens, not
    // even the emit below.
    if (answer == QuorlixRecordRows::Answer::NoRows)
        return;
    if (answer == QuorlixRecordRows::Answer::Yes) {
        // Deletion reloads at the top; any answer but Yes leaves the rows as they are.
        QuorlixRecordRows::deleteRows(this, m_shape.table, m_shape.key, keys);
        reload(0);
    }
    // Emitted after a deletion or a refusal alike.
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

namespace {

// The list's header texts, translated when shown (QObject context).
QStringList headerTexts(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

// Values and percentages: salar_valori keyed by id_valoare, five headers and no date columns; the
// base constructor only stores the shape, so the tab is built here.
QSalarValoriTab::QSalarValoriTab(QWidget *parent)
    : QSalarValoriListTab({QStringLiteral("salar_valori"), QStringLiteral("id_valoare"),
                           QStringLiteral("salar_valori_dialogs"), QStringLiteral("salar_valori_fields"),
                           headerTexts({QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Cod"),
                                        QT_TRANSLATE_NOOP("QObject", "Tip"), QT_TRANSLATE_NOOP("QObject", "Explicatie"),
                                        QT_TRANSLATE_NOOP("QObject", "Valoare")}),
                           false, tr("Adaugare valori si procente"), tr("Editare valori si procente"),
                           QStringLiteral("salar_valori/edSize"), tr("Stergere valoare")},
                          parent)
{
    buildTab();
}

// Legal holidays: dates is true, so the Data column is shown as a date.
QSalarSarbatoriTab::QSalarSarbatoriTab(QWidget *parent)
    : QSalarValoriListTab({QStringLiteral("salar_sarbatori"), QStringLiteral("id_sarbatoare"),
                           QStringLiteral("salar_sarbatori_dialogs"), QStringLiteral("salar_sarbatori_fields"),
                           headerTexts({QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Data"),
                                        QT_TRANSLATE_NOOP("QObject", "Explicatie")}),
                           true,
                           tr("Adaugare sarbatori legale"), tr("Editare sarbatori legale"),
                           QStringLiteral("salar_sarbatori/edSize"), tr("Stergere sarbatoare")},
                          parent)
{
    buildTab();
}

namespace {

// Two settings pages; the dialog offers only a close button and no photo.
QSettingsTabDialog::Spec valoriSpec()
{
    QSettingsTabDialog::Spec spec;
    spec.title = QSalarValoriTabDialog::tr("Configurare calcul salarii");
    spec.icon = g_iconConfig;
    spec.sizeKey = QStringLiteral("salarvalori/Size");
    spec.pageKey = QStringLiteral("salarvalori/currenttab");
    spec.defaultPage = 1;
    spec.pictureColumn.clear();
    spec.beside = QSettingsTabDialog::Spec::Beside::Nothing;
    spec.closeOnly = true;
    spec.fixedPages = {{QT_TRANSLATE_NOOP("QSettingsTabDialog", "Procente si valori"), QString(),
                        [] { return new QSalarValoriTab(nullptr); }},
                       {QT_TRANSLATE_NOOP("QSettingsTabDialog", "Sarbatori legale"), QString(),
                        [] { return new QSalarSarbatoriTab(nullptr); }}};
    return spec;
}

} // namespace

QSalarValoriTabDialog::QSalarValoriTabDialog(QWidget *parent)
    : QSettingsTabDialog(valoriSpec(), parent)
{
}
