/*
 * Implements the fixed-asset record dialog. mifixSpec() tells the generic settings tab dialog
 * which table holds the pages, where the dialog's size and current page are stored, and how to
 * create each page: a QMifixTab for each catalogue dialog above 1 and one fixed QAmortizariTab for
 * the depreciation rows. QMifixTab builds its fields from the catalogue tables and checks the
 * entry value and the normal duration before saving. It writes a new norm together with a changed
 * duration and reports the past months that keep their old amounts. QAmortizariTab lists the
 * asset's mifix_amortizari rows above a one-row summary split at the user's working month.
 */
#include "qmifixtabdialog.h"

#include "qcatalogueform.h"
#include "qmifixlineedits.h"
#include "qpayrolllineedits.h"
#include "qpersonaltabdialog.h"
#include "qquorlixsqlmodel.h"
#include "qstandardlineedits.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_mifix.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_widget_util.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

namespace {

QSettingsTabDialog::Spec mifixSpec(const QString &idMifix)
{
    QSettingsTabDialog::Spec spec;
    spec.title = QMifixTabDialog::tr("Editare mijloc fix");
    spec.icon = QStringLiteral(":images/mifix.svg");
    spec.sizeKey = QStringLiteral("mifixconfig/Size");
    spec.pageKey = QStringLiteral("mifixconfig/currenttab");
    spec.dialogsTable = QStringLiteral("mifix_mifix_dialogs");
    spec.pictureColumn.clear();
    spec.beside = QSettingsTabDialog::Spec::Beside::Header;
    // Dialog 1 is the add form, not a page of the record.
    spec.catalogueTab = [idMifix](const QString &id) -> QSettingsBaseTab * {
        bool ok = false;
        if (id.toInt(&ok) <= 1 || !ok)
            return nullptr;
        return new QMifixTab(idMifix, id, nullptr);
    };
    // The fixed rows page gets an empty dialog id and carries only the asset id.
    spec.fixedPages = {{QT_TRANSLATE_NOOP("QSettingsTabDialog", "Amortizari lunare"), QString(),
                        [idMifix] { return new QAmortizariTab(idMifix, QString(), nullptr); }}};
    return spec;
}

// The column order matches the column kinds set in QAmortizariTab::buildTab(): the id as text,
// then year, month and amount as numbers.
const QString rowsList = QStringLiteral("SELECT id_amortizari, anul, luna, amortizare_lunara FROM mifix_amortizari "
                                        "WHERE id_mifix=?");

// Year × 100 + month of the user's working date.
const QString workingMonth =
    QStringLiteral("(SELECT year(data_curenta)*100+month(data_curenta) FROM quorlix.quorlix_users WHERE username=?)");

} // namespace

// ---------------------------------------------------------------- catalogue pages

QMifixTab::QMifixTab(const QString &idMifix, const QString &idDialog, QWidget *parent)
    : QMifixBaseTab(idMifix, idDialog, parent)
{
    // The qualified call names this class's buildTab() explicitly; during construction a virtual
    // call would not reach a subclass either.
    QMifixTab::buildTab();
}

QQuorlixLineEdit *QMifixTab::mifixField(QChar letter, const QString &value, QWidget *parent, bool *verified)
{
    // Letters M and X build their own fields and mark them verified. Every other letter is passed
    // to standardField() with the same verified pointer.
    switch (letter.unicode()) {
    case 'M':
        *verified = true;
        return new QMifixCodClasificareLineEdit(true, value, parent);
    case 'X': {
        *verified = true;
        auto *edit = new QGenderLineEdit(true, value, parent);
        edit->setReadOnly(true);
        return edit;
    }
    default:
        return standardField(letter, value, parent, verified);
    }
}

void QMifixTab::buildTab()
{
    buildCataloguePage({QStringLiteral("mifix_mifix_dialogs"), QStringLiteral("mifix_mifix_fields"),
                        QStringLiteral("mifix_mifix"), QStringLiteral("id_mifix")},
                       mifixField);
    // editFor() may return null when a page lacks either field. fitLimits() then skips that field,
    // because qobject_cast of null yields null.
    fitLimits(editFor(QStringLiteral("valoare_intrare")), editFor(QStringLiteral("durata_normata")));
}

namespace {
// Why a duration of `years` (a plain number) or a value is refused, without
// the figure; empty when taken.
QString durationReason(const QString &years)
{
    // toInt() fails on a decimal such as "5.5", so fractional years are refused along with values
    // outside 1..1000.
    bool whole = false;
    const int n = years.toInt(&whole);
    return whole && n >= 1 && n <= 1000
               ? QString()
               : QMifixTab::tr("Durata normata trebuie sa fie un numar intreg de ani, de la 1 la 1000.");
}

QString valueReason(const QString &plain)
{
    return plain.toDouble() > 0 ? QString() : QMifixTab::tr("Valoarea de intrare trebuie sa fie mai mare decat 0.");
}
} // namespace

void QMifixTab::fitLimits(QQuorlixLineEdit *value, QQuorlixLineEdit *duration)
{
    // Each field gets its limit only if it is a QDoubleLineEdit; other kinds of field are left
    // unchanged.
    if (auto *amount = qobject_cast<QDoubleLineEdit *>(value))
        amount->setValueCheck(valueReason);
    if (auto *years = qobject_cast<QDoubleLineEdit *>(duration))
        years->setValueCheck(durationReason);
}

QString QMifixTab::fieldsRefusal(const QQuorlixLineEdit *value, const QQuorlixLineEdit *duration)
{
    // Read as every number field reads: a text that reads two ways is refused with both.
    QString plain;
    // The duration is checked first, so when both fields are bad only the duration's message is
    // returned. An ambiguous reading lists the refused readings; any other failed status, or a
    // reading outside the limits, gives one message that quotes what was typed.
    if (duration) {
        const QString typed = QuorlixFields::readableText(duration);
        const QuorlixAmounts::TypedStatus status = QuorlixAmounts::readTyped(typed, 0, 4, &plain);
        if (status == QuorlixAmounts::TypedStatus::Ambiguous)
            return tr("Durata normata: %1").arg(QuorlixAmounts::typedRefusal(status, typed, 0, 4))
                   + QuorlixFields::refusedReadings(typed, 0, 4, durationReason);
        if (status != QuorlixAmounts::TypedStatus::Ok || !durationReason(plain).isEmpty())
            return tr("Durata normata trebuie sa fie un numar intreg de ani, de la 1 la 1000 (scris: \"%1\").")
                .arg(typed);
    }
    // The value is read into the same plain variable, which the duration branch no longer needs.
    if (value) {
        // A reading the user chose is the program's figure: read once.
        const QString typed = QuorlixFields::readableText(value);
        const QuorlixAmounts::TypedStatus status = QuorlixAmounts::readTyped(typed, 64, -1, &plain);
        if (status == QuorlixAmounts::TypedStatus::Ambiguous)
            return tr("Valoarea de intrare: %1").arg(QuorlixAmounts::typedRefusal(status, typed, 64, -1))
                   + QuorlixFields::refusedReadings(typed, 64, -1, valueReason);
        if (status != QuorlixAmounts::TypedStatus::Ok || !valueReason(plain).isEmpty())
            return tr("Valoarea de intrare trebuie sa fie mai mare decat 0 (scris: \"%1\").").arg(typed);
    }
    return QString();
}

// The message box appears only when there is a refusal, and only then does the page stop the save.
bool QMifixTab::checkPage()
{
    // A record gone meanwhile is told as such by the save.
    if (!recordFound())
        return true;
    const QString refusal = fieldsRefusal(editFor(QStringLiteral("valoare_intrare")),
                                          editFor(QStringLiteral("durata_normata")));
    if (!refusal.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"), refusal);
    return refusal.isEmpty();
}

bool QMifixTab::saveTab()
{
    const QStringList changed = changedColumns();
    QList<QPair<QString, QVariant>> also;
    QQuorlixLineEdit *duration = editFor(QStringLiteral("durata_normata"));
    QString years;
    // The norm follows the duration it is made of.
    if (duration && changed.contains(QStringLiteral("durata_normata"), Qt::CaseInsensitive)
        && QuorlixAmounts::readTyped(duration->text(), 0, 4, &years) == QuorlixAmounts::TypedStatus::Ok) {
        duration->setText(years);
        also << qMakePair(QStringLiteral("norma_amortizare"), QVariant(QuorlixMifix::normText(years.toInt())));
    }
    // Any change to the value or the duration marks the schedule's inputs as changed.
    bool scheduleInput = false;
    for (const char *column : {"valoare_intrare", "durata_normata"})
        scheduleInput = scheduleInput || changed.contains(QLatin1String(column), Qt::CaseInsensitive);
    if (changed.contains(QStringLiteral("data_intrare"), Qt::CaseInsensitive)) {
        // Only the month of the start moves the schedule.
        const QDate before = QDate::fromString(loadedText(QStringLiteral("data_intrare")), Qt::ISODate);
        const QDate after = QDate::fromString(editFor(QStringLiteral("data_intrare"))->text(), Qt::ISODate);
        scheduleInput = scheduleInput || before.year() != after.year() || before.month() != after.month();
    }
    // The notice comes only after a successful save, so a failed save never claims that the change
    // was stored.
    if (!saveCataloguePage(also))
        return false;
    if (scheduleInput)
        tellScheduleStays();
    return true;
}

void QMifixTab::tellScheduleStays()
{
    // Months up to the working month count as posted, as on the rows page.
    QSqlQuery q(QuorlixDb::company());
    // Counts the rows at or before the working month and finds the latest as year*100+month. The
    // parameters fill the asset id and then the username for the working-month subquery.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT COUNT(*), MAX(anul*100+luna) FROM mifix_amortizari WHERE id_mifix=? "
                                           "AND anul*100+luna<=")
                                + workingMonth,
                         {recordId(), g_userName})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        return;
    }
    // COUNT(*) still returns one row when nothing matches, so the zero test is what keeps silent
    // an asset with no past months.
    if (!q.next() || q.value(0).toInt() == 0)
        return;
    // last splits back into month and year: a value Y*100+7 shows as "07/Y", with last % 100
    // padded to two digits.
    const int last = q.value(1).toInt();
    QuorlixMessage::information(
        this, tr("Amortizare"),
        tr("Modificarea a fost salvata, dar amortizarea lunilor deja trecute (%1 luni, pana la %2/%3) ramane cea "
           "calculata inainte: valoarea, durata si luna de inceput noi nu o schimba.\n\n"
           "Pentru lunile inca necontabilizate: pe pagina \"Amortizari lunare\" stergeti randurile de dupa luna "
           "de lucru si adaugati-le din nou (Adaugare - Ins) cu amortizarea lunara noua.")
            .arg(q.value(0).toInt())
            .arg(last % 100, 2, 10, QLatin1Char('0'))
            .arg(last / 100));
}

// ---------------------------------------------------------------- depreciation rows

QAmortizariTab::QAmortizariTab(const QString &idMifix, const QString &idDialog, QWidget *parent)
    : QMifixBaseTab(idMifix, idDialog, parent)
{
    QAmortizariTab::buildTab();
}

void QAmortizariTab::buildTab()
{
    // The splitter sizes default to 200 over 100 and are read back from the keys that saveTab()
    // writes.
    QSettings settings;
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_sizes = {settings.value(QStringLiteral("mifixconfig/spsize1"), 200).toInt(),
               settings.value(QStringLiteral("mifixconfig/spsize2"), 100).toInt()};

    // The id column is text; year, month and amount are numeric.
    m_model = new QQuorlixSqlModel(this);
    m_model->addCharColumn(0);
    for (int column = 1; column <= 3; ++column)
        m_model->addNumericColumn(column);
    m_view = new QTableView(m_splitter);
    m_view->setModel(m_model);
    m_splitter->addWidget(m_view);
    reload(0);

    m_totalModel = new QQuorlixSqlModel(this);
    for (int column = 0; column < 3; ++column)
        m_totalModel->addNumericColumn(column);
    m_totalView = new QTableView(m_splitter);
    m_totalView->setModel(m_totalModel);
    // The summary is filled before its view is added to the splitter and before the stored sizes
    // are applied.
    refreshTotalView();
    m_splitter->addWidget(m_totalView);
    m_splitter->setSizes(m_sizes);

    m_commands = QuorlixRecordRows::commandColumn(
        this, m_splitter, m_view, {tr("Editare - Enter"), tr("Adaugare - Ins"), tr("Stergere - Del")},
        &QAmortizariTab::amortizariEdit, &QAmortizariTab::amortizariInsert, &QAmortizariTab::amortizariDelete);
    m_view->setFocus();
    emit modelIsEmpty(m_model->rowCount() == 0);
}

bool QAmortizariTab::saveTab()
{
    const QList<int> sizes = m_splitter->sizes();
    QSettings settings;
    // Only the first two sizes are stored; a splitter reporting fewer leaves the old values in
    // place.
    if (sizes.size() >= 2) {
        settings.setValue(QStringLiteral("mifixconfig/spsize1"), sizes.at(0));
        settings.setValue(QStringLiteral("mifixconfig/spsize2"), sizes.at(1));
    }
    return true;
}

void QAmortizariTab::refreshTotalView()
{
    // Returns one row of three values: the entry value, the sum of the rows up to and including
    // the working month, and the sum of the later rows. A sum over no rows comes back NULL.
    const QString sql =
        QStringLiteral("SELECT (SELECT valoare_intrare FROM mifix_mifix WHERE id_mifix=?), "
                       "(SELECT sum(amortizare_lunara) FROM mifix_amortizari WHERE id_mifix=? AND anul*100+luna<=")
        + workingMonth
        + QStringLiteral("), (SELECT sum(amortizare_lunara) FROM mifix_amortizari WHERE id_mifix=? "
                         "AND anul*100+luna>")
        + workingMonth + QLatin1Char(')');
    QSqlError error;
    // The five parameters follow the placeholders in text order: asset id, asset id, user for the
    // first working month, asset id, user for the second.
    if (!QuorlixWidgets::fillModel(m_totalModel, sql, {recordId(), recordId(), g_userName, recordId(), g_userName},
                                   &error))
        QuorlixMessage::critical(this, tr("Eroare"), error.text());
    const QStringList heads = {tr("Valoarea de intrare"), tr("Amortizare totala"), tr("Valoarea ramasa")};
    for (int i = 0; i < heads.size(); ++i)
        m_totalModel->setHeaderData(i, Qt::Horizontal, heads.at(i));
    m_totalView->resizeColumnsToContents();
}

void QAmortizariTab::reload(int row)
{
    QuorlixRecordRows::show(m_model, m_view, rowsList, {recordId()}, QStringList{tr("ID"), tr("Anul"), tr("Luna"), tr("Amortizare lunara")}, row, this);
}

void QAmortizariTab::keyPressEvent(QKeyEvent *event)
{
    // handleKey() is told whether the table has rows. When it returns false, the key goes on to
    // the base class.
    if (!QuorlixRecordRows::handleKey(event, m_model->rowCount() > 0, [this] { amortizariEdit(); },
                                     [this] { amortizariInsert(); }, [this] { amortizariDelete(); }))
        QMifixBaseTab::keyPressEvent(event);
}

void QAmortizariTab::amortizariInsert()
{
    fieldsDialog(true);
    // The empty state is sent again after every insert dialog, whether or not a row was added.
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QAmortizariTab::amortizariEdit()
{
    // With no rows, Edit does nothing.
    if (m_model->rowCount() > 0)
        fieldsDialog(false);
}

void QAmortizariTab::fieldsDialog(bool insert)
{
    QuorlixRecordRows::RowForm shape;
    shape.tables = {QStringLiteral("mifix_amortizari_dialogs"),
                    QStringLiteral("mifix_amortizari_fields"),
                    QStringLiteral("qttype_field"),
                    QStringLiteral("mifix_amortizari"),
                    QStringLiteral("id_amortizari"),
                    QString(),
                    {QStringLiteral("id_amortizari"), QStringLiteral("id_mifix")}};
    // The row form knows the letters of the dependants' form.
    shape.factory = QIntretinuteTab::dependantField;
    shape.sizeKey = QStringLiteral("mifixamconfig/edSize");
    shape.defaultSize = QSize(511, 758);
    // A new row gets this asset's id, so it joins this asset's schedule.
    shape.insertValues = {{QStringLiteral("id_mifix"), recordId()}};
    // The callback reloads the table with the row that editRow() reports, so that row is selected
    // after the write.
    QuorlixRecordRows::editRow(this, m_view, shape, insert, insert ? tr("Adaugare") : tr("Editare"),
                               [this](int row) { reload(row); });
}

void QAmortizariTab::amortizariDelete()
{
    const int row = QuorlixRecordRows::deleteCurrent(
        this, m_view, QStringLiteral("mifix_amortizari"), QStringLiteral("id_amortizari"),
        {tr("Stergere amortizare lunara"), tr("<h2><font color='red'>Sunteti siguri?</font></h2>")});
    // The row above the removed one; none after the first.
    if (row >= 0)
        reload(row - 1);
    // The signal is sent even when the delete was declined and nothing was reloaded.
    emit modelIsEmpty(m_model->rowCount() == 0);
}

// ---------------------------------------------------------------- the dialog

QMifixTabDialog::QMifixTabDialog(const QString &idMifix, QWidget *parent)
    : QSettingsTabDialog(mifixSpec(idMifix), parent), m_idMifix(idMifix)
{
    QString name;
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT denumire_mifix FROM mifix_mifix WHERE id_mifix=?"), {idMifix}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    // The name stays empty if the query fails or finds no row; if there are several rows, the last
    // one wins.
    while (q.next())
        name = q.value(0).toString();
    // The name is HTML-escaped because the header label shows it inside rich-text markup.
    headerLabel()->setText(QStringLiteral("<h2><font color='red'>") + name.toHtmlEscaped()
                           + QStringLiteral("</font></h2>"));
}
