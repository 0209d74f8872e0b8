/*
 * Sets up the stock article filter form and turns its values into the list's SELECT through the
 * Stoc helpers for the current database. The constructor restores the saved state, builds the
 * fields through a factory keyed by Stoc row, adds the sort choices and a save-query check box,
 * and focuses the article field. buildQuery stores the state and passes its texts and flags to
 * Stoc::statement.
 */
#include "qstocarticolesearchdialog.h"

#include "qstocklineedits.h"
#include "quorlix_globals.h"

#include <QCheckBox>
#include <QHBoxLayout>

using namespace QFilterSearch;

QStocArticoleSearchDialog::QStocArticoleSearchDialog(const QString &ownerQuery, const QString &ownerCondition,
                                                     const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_ownerQuery(ownerQuery)
    , m_ownerCondition(ownerCondition)
    , m_database(g_currentDatabase)
    , m_state(makeState(Stoc::sizeKey(), Stoc::fields(m_database),
                        {Stoc::sorts(m_database), {Stoc::saveQuery(m_database)}}))
{
    restore(m_state, this);

    const FieldFactory make = [](int row, const QString &text) -> QQuorlixLineEdit * {
        switch (row) {
        case Stoc::Store: return new QNoVerifyMagaziaLineEdit(text);
        case Stoc::Group: return new QNoVerifyGrupaLineEdit(text);
        case Stoc::Article: return new QNoVerifyNoEmptyArticolLineEdit(text);
        case Stoc::Quantity:
        case Stoc::RightPaneQuantity: return new QNumericFilterLineEdit(text);
        default: return nullptr;
        }
    };
    SearchForm form(this, &m_state);
    const QList<QQuorlixLineEdit *> edits =
        addFields(form, m_state, Stoc::fields(m_database), "QStocArticoleSearchDialog", 0, 1, make);
    addChoices(form, form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"), Stoc::sorts(m_database), false, 2);
    const Choice save = Stoc::saveQuery(m_database);
    auto *saveBox = new QCheckBox(tr(save.caption), this);
    saveBox->setChecked(m_state.flag(save.key));
    m_state.bind(save.key, saveBox);
    form.bottomRow()->addWidget(saveBox);
    form.addSearchButton();

    // edits is indexed by Stoc row here, so Article must fall within its range.
    edits.at(Stoc::Article)->setFocus();
}

QString QStocArticoleSearchDialog::buildQuery()
{
    store(m_state, this);
    return Stoc::statement(texts(m_state, Stoc::fields(m_database)), flags(m_state, Stoc::sorts(m_database)));
}
