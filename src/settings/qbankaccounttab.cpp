#include "qbankaccounttab.h"

#include "qcatalogueform.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace {

const QString listQuery = QStringLiteral("SELECT * FROM quorlix_conturi_bancare");
const QString keyColumn = QStringLiteral("id_banci");

// The bank form's letters: C account, D required date, S non-empty text (box),
// d amount; every other letter a plain field that OK does not verify.
QQuorlixLineEdit *bankField(const QCatalogueForm::Field &field, const QString &value, QWidget *parent, bool *verified)
{
    *verified = true;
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
    reload(0);

    m_editAct = new QAction(QIcon(g_iconEdit), tr("Editare - Enter"), this);
    m_insertAct = new QAction(QIcon(g_iconInsert), tr("Adaugare - Ins"), this);
    m_deleteAct = new QAction(QIcon(g_iconDelete), tr("Stergere - Del"), this);
    auto *buttons = new QVBoxLayout;
    for (QAction *action : {m_editAct, m_insertAct, m_deleteAct}) {
        addAction(action);
        auto *button = new QQuorlixToolButton(this);
        button->setDefaultAction(action);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_view);
    layout->addLayout(buttons);

    connect(m_editAct, &QAction::triggered, this, &QBankAccountTab::changeBanca);
    connect(m_insertAct, &QAction::triggered, this, &QBankAccountTab::insertBanca);
    connect(m_deleteAct, &QAction::triggered, this, &QBankAccountTab::deleteBanca);
    connect(this, &QBankAccountTab::modelIsEmpty, m_editAct, &QAction::setDisabled);
    connect(this, &QBankAccountTab::modelIsEmpty, m_deleteAct, &QAction::setDisabled);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &QBankAccountTab::changeBanca);
    // The keys the captions name.
    connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QBankAccountTab::changeBanca);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QBankAccountTab::insertBanca);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QBankAccountTab::deleteBanca);
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QBankAccountTab::reload(int row)
{
    QSqlError error;
    if (!QuorlixWidgets::fillModel(m_model, listQuery, {}, &error))
        QuorlixMessage::critical(this, tr("Eroare"), error.text());
    const QStringList heads = {tr("ID"), tr("Cont"), tr("Banca"), tr("Filiala")};
    for (int i = 0; i < heads.size() && i < m_model->columnCount(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, heads.at(i));
    m_view->hideColumn(0);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    m_view->resizeColumnsToContents();
    m_view->selectColumn(0);
    if (m_model->rowCount() > 0)
        m_view->selectRow(qBound(0, row, m_model->rowCount() - 1));
}

void QBankAccountTab::insertBanca()
{
    fieldsDialog(true);
    emit modelIsEmpty(m_model->rowCount() == 0);
}

void QBankAccountTab::changeBanca()
{
    if (m_model->rowCount() > 0)
        fieldsDialog(false);
}

void QBankAccountTab::fieldsDialog(bool insert)
{
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    const QVariant id = m_model->index(row, 0).data();
    QCatalogueForm::Tables tables{QStringLiteral("conturi_bancare_dialogs"), QStringLiteral("conturi_bancare_fields"),
                                  QStringLiteral("qttype_field"), QStringLiteral("quorlix_conturi_bancare"), keyColumn};
    QCatalogueForm form(tables, bankField, this);
    if (!form.build(insert, insert ? tr("Adaugare Banca") : tr("Editare Banca"), id))
        return;
    // The key is the database's to give; a form field on it is a catalogue fault.
    for (const QCatalogueForm::Field &f : form.fields())
        if (f.column.compare(keyColumn, Qt::CaseInsensitive) == 0) {
            QuorlixMessage::critical(this, tr("Eroare"), tr("Campuri cu nume nepermis: %1").arg(f.column));
            return;
        }
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    form.resize(s.value(QStringLiteral("conturi_bancare/edSize"), QSize(400, 170)).toSize());
    QSize size;
    if (!form.execAndWrite(&size))
        return;
    s.setValue(QStringLiteral("conturi_bancare/edSize"), size);
    reload(insert ? m_model->rowCount() : row);
    if (insert)
        m_view->selectRow(m_model->rowCount() - 1);
}

QVariantList QBankAccountTab::selectedIds() const
{
    QVariantList ids;
    for (int row : QuorlixWidgets::selectedRowsWalk(m_view->selectionModel()->selectedIndexes()))
        ids << m_model->index(row, 0).data();
    return ids;
}

void QBankAccountTab::deleteBanca()
{
    const QVariantList ids = selectedIds();
    if (ids.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    if (QuorlixMessage::question(this, tr("Stergere banca"), tr("<h2>Sunteti siguri?</h2></center>"),
                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes) {
        QStringList marks;
        for (int i = 0; i < ids.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix_conturi_bancare WHERE id_banci IN (")
                                    + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                             ids))
            QuorlixMessage::critical(this, tr("Eroare"), q.lastError().text());
        reload(0);
    }
    emit modelIsEmpty(m_model->rowCount() == 0);
}
