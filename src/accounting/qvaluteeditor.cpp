/*
 * Maintains the per-date euro and dollar exchange rates in quorlix.quorlix_curs_valutar through a
 * table dialog and a small add or edit form. The constructor loads the table through m_query into
 * m_model, with the date repeated in a hidden fourth column that serves as the key for finding
 * rows, reading the selection and writing. Every write re-runs m_query and calls refresh to
 * reapply the headers and reselect a row. emitEmpty keeps the edit and delete actions disabled
 * while the table has no rows, and the window and form sizes are read from QSettings on
 * construction and written back on destruction.
 */
#include "qvaluteeditor.h"

#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

namespace {

// A rate field: stock documents multiply and divide by the rate, so only a
// number greater than zero passes.
class RateLineEdit : public QDoubleLineEdit
{
public:
    RateLineEdit(const QString &text, QWidget *parent)
        : QDoubleLineEdit(text, parent)
    {
        setColumn(8, 4); // DECIMAL(12,4)
    }
    bool verify() override
    {
        return verifyAsZeroWhenEmpty(true, QCoreApplication::translate("QValuteEditor", "Eroare"));
    }
    // Only the exact text "0" or a text starting with a minus gets the positive-only message here;
    // any other text goes to the base class rule, so "-1.5" is refused here while "abc" is judged
    // by QDoubleLineEdit.
    QString valueRefusal(const QString &plain) const override
    {
        if (plain == QLatin1String("0") || plain.startsWith(QLatin1Char('-')))
            return positiveOnly();
        return QDoubleLineEdit::valueRefusal(plain);
    }

private:
    static QString positiveOnly()
    {
        return QCoreApplication::translate("QValuteEditor", "Cursul trebuie sa fie un numar mai mare decat zero.");
    }
};

} // namespace

QValuteEditor::QValuteEditor(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    // The dialog size and the rate form size are restored with fixed defaults; the destructor
    // writes both back under the same keys.
    QSettings settings;
    resize(settings.value(QStringLiteral("valute/Size"), QSize(441, 765)).toSize());
    m_formSize = settings.value(QStringLiteral("valute/edSize"), QSize(400, 217)).toSize();

    const QDate working = workingDate(this);
    m_workingDate = working.isValid() ? working.toString(Qt::ISODate) : QString();

    m_model = new QQuorlixSqlModel(this);
    // Only columns 0 to 2 are registered for date or number display below; column 3, hidden in
    // refresh, is the one findRow and selectedDate read.
    m_query.sql = QStringLiteral("SELECT data_curenta, curs_euro, curs_usd, data_curenta AS dc "
                                 "FROM quorlix.quorlix_curs_valutar ORDER BY data_curenta");
    setModelQuery(m_model, m_query, this);
    m_model->addDateColumn(0);
    m_model->addNumericColumn(1);
    m_model->addNumericColumn(2);

    m_view = new QTableView(this);
    m_view->setModel(m_model);
    // An invalid working date leaves m_workingDate empty, so no row is found and the first row is
    // selected.
    const int row = findRow(m_model, 3, m_workingDate);
    refresh(row >= 0 ? row : 0);

    QAction *editAct = addCommand(this, g_iconEdit, tr("Editare - Enter"), QKeySequence(Qt::Key_Return));
    QAction *insertAct = addCommand(this, g_iconInsert, tr("Adaugare - Ins"), QKeySequence(Qt::Key_Insert));
    QAction *deleteAct = addCommand(this, g_iconDelete, tr("Stergere - Del"), QKeySequence(Qt::Key_Delete));
    QAction *closeAct = addCommand(this, g_iconQuit, tr("Inchide - Esc"));
    m_actions = {editAct, insertAct, deleteAct, closeAct};
    connect(editAct, &QAction::triggered, this, &QValuteEditor::editValute);
    connect(insertAct, &QAction::triggered, this, &QValuteEditor::insertValute);
    connect(deleteAct, &QAction::triggered, this, &QValuteEditor::deleteValute);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);

    editorLayout(this, m_view, m_actions, 3, &m_buttons);
    setWindowTitle(title);

    // These connections are made before emitEmpty at the end of the constructor, so the first
    // emission already enables or disables edit and delete for the loaded table.
    connect(this, &QValuteEditor::modelIsEmpty, editAct, &QAction::setDisabled);
    connect(this, &QValuteEditor::modelIsEmpty, deleteAct, &QAction::setDisabled);
    connectToParent(this, parent, false);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QValuteEditor::editValute);

    emitEmpty();
    m_view->setFocus();
}

QValuteEditor::~QValuteEditor()
{
    QSettings settings;
    settings.setValue(QStringLiteral("valute/Size"), size());
    settings.setValue(QStringLiteral("valute/edSize"), m_formSize);
}

void QValuteEditor::emitEmpty() { Q_EMIT modelIsEmpty(m_model->rowCount() == 0); }

// Called after each reload of m_query: it reapplies the three visible headers, hides the key
// column 3 and selects the given row.
void QValuteEditor::refresh(int row)
{
    const char *headers[3] = {QT_TRANSLATE_NOOP("QObject", "Data"), QT_TRANSLATE_NOOP("QObject", "EUR"),
                              QT_TRANSLATE_NOOP("QObject", "USD")};
    for (int i = 0; i < 3; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, QCoreApplication::translate("QObject", headers[i]));
    m_view->hideColumn(3);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    selectRow(m_view, row);
}

void QValuteEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

// The selection only moves when the new date has a rate row; otherwise it stays where it is,
// although m_workingDate is still updated.
void QValuteEditor::setDate(QDate date)
{
    m_workingDate = date.toString(Qt::ISODate);
    const int row = findRow(m_model, 3, m_workingDate);
    if (row >= 0)
        refresh(row);
}

// Returns the hidden key column of the current row as ISO text, or an empty string when nothing is
// current, which makes edit and delete return without acting.
QString QValuteEditor::selectedDate() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->index(current.row(), 3).data().toDate().toString(Qt::ISODate) : QString();
}

void QValuteEditor::insertValute()
{
    valuteDialog(true);
    // Adding can turn an empty table into one row, so edit and delete may need enabling;
    // editValute needs no such call since it never changes the row count.
    emitEmpty();
}

void QValuteEditor::editValute() { valuteDialog(false); }

// Adding starts from the working date with empty rates; editing first rereads the selected row
// from the table so the form shows the stored values, and returns at once when no row is selected.
void QValuteEditor::valuteDialog(bool insert)
{
    const QDate working = workingDate(this);
    QString date = working.isValid() ? working.toString(Qt::ISODate) : QString();
    QString euro;
    QString dollar;
    QString selected = selectedDate();
    if (!insert) {
        if (selected.isEmpty())
            return;
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT data_curenta, curs_euro, curs_usd FROM "
                                                    "quorlix.quorlix_curs_valutar WHERE data_curenta=?"),
                                  {selected}, this, tr("Eroare")))
            while (q.next()) {
                // If several rows came back, the loop leaves the values of the last one.
                date = q.value(0).toDate().toString(Qt::ISODate);
                euro = q.value(1).toString();
                dollar = q.value(2).toString();
            }
    }

    QQuorlixDialog form(insert ? tr("Adaugare curs valutar") : tr("Editare curs valutar"), this);
    auto *dateEdit = new QDateLineEdit(true, date, &form);
    auto *euroEdit = new RateLineEdit(euro, &form);
    auto *dollarEdit = new RateLineEdit(dollar, &form);
    valuesForm(&form, {tr("&Data"), tr("Curs &Euro"), tr("Curs &USD")}, {dateEdit, euroEdit, dollarEdit},
               {QStringLiteral("date"), QStringLiteral("euro"), QStringLiteral("usd")});
    if (!insert) {
        // The date is the key of a rate: an existing rate keeps its date.
        dateEdit->setReadOnly(true);
        dateEdit->setFocusPolicy(Qt::NoFocus);
    }
    form.resize(m_formSize);
    euroEdit->setFocus();

    // Cancelling returns before anything is written and leaves m_formSize unchanged, so only an
    // accepted form's size is remembered.
    if (QuorlixUi::execDialog(&form) != QDialog::Accepted)
        return;
    m_formSize = form.size();
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    // Both rates are passed through amountText with four decimals, the scale the rate fields are
    // given by setColumn.
    const QString euroText = amountText(euroEdit->text(), 4);
    const QString dollarText = amountText(dollarEdit->text(), 4);
    if (insert) {
        // On insert the typed date becomes the key used after the reload to find and select the
        // new row.
        selected = dateEdit->text();
        QuorlixDb::execReport(q, QStringLiteral("INSERT INTO quorlix.quorlix_curs_valutar (data_curenta, curs_euro, "
                                                "curs_usd) VALUES (?, ?, ?)"),
                              {selected, euroText, dollarText}, this, tr("Eroare"));
    } else {
        QuorlixDb::execReport(q, QStringLiteral("UPDATE quorlix.quorlix_curs_valutar SET curs_euro=?, curs_usd=? "
                                                "WHERE data_curenta=?"),
                              {euroText, dollarText, selected}, this, tr("Eroare"));
    }
    setModelQuery(m_model, m_query, this);
    // qMax falls back to the first row when the key is not found, for example when the write
    // failed and was reported.
    refresh(qMax(0, findRow(m_model, 3, selected)));
}

void QValuteEditor::deleteValute()
{
    const int row = m_view->currentIndex().row();
    const QString date = selectedDate();
    if (!date.isEmpty()
        && QuorlixMessage::question(this, tr("Stergere curs valutar"),
                                    tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti "
                                       "cursul valutar din data aleasa</h2><h2>Sunteti siguri?</h2></center>"),
                                    QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::execReport(q, QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta=?"), {date},
                              this, tr("Eroare"));
        setModelQuery(m_model, m_query, this);
        // While rows remain the row above is selected, so deleting row 4 selects row 3; with no
        // rows left the old row number is passed.
        refresh(m_model->rowCount() > 0 ? row - 1 : row);
    }
    // Runs on every path, including a refusal, so the actions match the final row count.
    emitEmpty();
}
