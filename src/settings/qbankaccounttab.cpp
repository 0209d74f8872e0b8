/*
 * A settings tab that lists the rows of quorlix_conturi_bancare and edits them through the shared
 * QuorlixRecordRows helpers. buildTab sets up the model, the view and the command column. reload
 * re-runs the list query and puts the selection back. Insert and delete report through
 * modelIsEmpty whether the list is empty. The edit form is built from catalogue tables that
 * describe its fields, with bankField choosing each field's widget by a case-sensitive letter.
 */
#include "qbankaccounttab.h"

#include "qcatalogueform.h"
#include "qquorlixtableview.h"
#include "qrecordtabs.h"
#include "qstandardlineedits.h"
#include "quorlix_messages.h"

#include <QSqlQueryModel>

namespace {

const QString listQuery = QStringLiteral("SELECT * FROM quorlix_conturi_bancare");
const QString keyColumn = QStringLiteral("id_banci");

// The bank form's letters: C account, D required date, S non-empty text (box),
// d amount; every other letter a plain field that OK does not verify.
QQuorlixLineEdit *bankField(const QCatalogueForm::Field &field, const QString &value, QWidget *parent, bool *verified)
{
    *verified = true;
    // The letter's case matters: 'D' gives a date field and 'd' an amount field.
    switch (field.letter().unicode()) {
    case 'C': return new QAccountLineEdit(value, parent);
    case 'D': return new QDateLineEdit(true, value, parent);
    case 'S': return new QNoEmptyLineEdit(true, value, parent);
    case 'd': return new QDoubleLineEdit(value, parent);
    default: break;
    }
    *verified = false;
    return new QQuorlixLineEdit(value, parent);
}

} // namespace

QBankAccountTab::QBankAccountTab(const QString &dialogId, QWidget *parent)
    : QConfigBaseTab(dialogId, parent)
{
    buildTab();
}

void QBankAccountTab::buildTab()
{
    m_model = new QSqlQueryModel(this);
    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    // The list is loaded before the command column is added, so the first row is selected from the
    // start.
    reload(0);

    m_commands = QuorlixRecordRows::commandColumn(
        this, m_view, m_view, {tr("Editare - Enter"), tr("Adaugare - Ins"), tr("Stergere - Del")},
        &QBankAccountTab::changeBanca, &QBankAccountTab::insertBanca, &QBankAccountTab::deleteBanca);
    // The keys the captions name.
    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QBankAccountTab::changeBanca);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QBankAccountTab::insertBanca);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QBankAccountTab::deleteBanca);
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QBankAccountTab::reload(int row)
{
    QuorlixRecordRows::show(m_model, m_view, listQuery, {}, {tr("ID"), tr("Cont"), tr("Banca"), tr("Filiala")}, -1,
                            this);
    // The row is clamped into range: asking for row 5 with three rows selects row 2, and an empty
    // list selects nothing.
    m_view->selectColumn(0);
    if (m_model->rowCount() > 0)
        m_view->selectRow(qBound(0, row, m_model->rowCount() - 1));
}

void QBankAccountTab::insertBanca()
{
    fieldsDialog(true);
    // This is emitted whether the form was accepted or cancelled.
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QBankAccountTab::changeBanca()
{
    // With an empty list there is no row to edit and nothing happens.
    if (m_model->rowCount() > 0)
        fieldsDialog(false);
}

void QBankAccountTab::fieldsDialog(bool insert)
{
    // Without a current index, row 0 is used.
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    QuorlixRecordRows::RowForm shape;
    shape.tables = {QStringLiteral("conturi_bancare_dialogs"), QStringLiteral("conturi_bancare_fields"),
                    QStringLiteral("qttype_field"), QStringLiteral("quorlix_conturi_bancare"), keyColumn};
    shape.factory = bankField;
    shape.sizeKey = QStringLiteral("conturi_bancare/edSize");
    shape.defaultSize = QSize(400, 170);
    shape.namedSettings = true;
    // The key is the database's to give; a form field on it is a catalogue fault.
    shape.accept = [this](const QCatalogueForm &form) {
        // A non-empty result names a form field that writes the key column, and the form is
        // refused.
        const QString column = QuorlixRecordRows::refusedColumn(form.fields(), {keyColumn});
        if (!column.isEmpty())
            QuorlixMessage::critical(this, tr("Eroare"), tr("Campuri cu nume nepermis: %1").arg(column));
        return column.isEmpty();
    };
    // The id in column 0 of the current row is passed even when inserting.
    if (!QuorlixRecordRows::runForm(this, shape, insert, insert ? tr("Adaugare Banca") : tr("Editare Banca"),
                                    m_model->index(row, 0).data())
             .accepted)
        return;
    // When inserting, the row count from before the reload is passed, and after the insert that
    // count is the new last index. For example, 3 rows become 4 and row 3 is selected.
    reload(insert ? m_model->rowCount() : row);
    if (insert)
        m_view->selectRow(m_model->rowCount() - 1);
}

QVariantList QBankAccountTab::selectedIds() const
{
    return QuorlixRecordRows::selectedIds(m_view);
}

void QBankAccountTab::deleteBanca()
{
    const QVariantList ids = selectedIds();
    const QuorlixRecordRows::Answer answer = QuorlixRecordRows::confirmSelected(
        this, ids, {tr("Stergere banca"), tr("<h2>Sunteti siguri?</h2></center>"), tr("Selectati cel putin un rand")});
    // With nothing selected the method returns without emitting; an answer other than Yes deletes
    // nothing but still reports the list state.
    if (answer == QuorlixRecordRows::Answer::NoRows)
        return;
    if (answer == QuorlixRecordRows::Answer::Yes) {
        QuorlixRecordRows::deleteRows(this, QStringLiteral("quorlix_conturi_bancare"), keyColumn, ids);
        reload(0);
    }
    emit modelIsEmpty(m_model->rowCount() == 0);
}
