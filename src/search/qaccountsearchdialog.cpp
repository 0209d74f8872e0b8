#include "qaccountsearchdialog.h"

#include "qquorlixlineedit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace QFilterSearch;

// Everything here is translated in the dialog's own context; "Nesortat" stays
// untranslated.
QAccountSearchDialog::QAccountSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Account::sizeKey(), Account::fields(), {Account::validity(), Account::types(), Account::sorts()}))
{
    m_state.read();
    resize(m_state.size());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterGroup(this, m_state, tr("Filtre"), Account::fields(), "QAccountSearchDialog",
                                  "QAccountSearchDialog", 0, 1, &m_edits));
    // Made before "Optiuni", so Tab leads from the last field to "Tip cont".
    QGroupBox *types = choiceGroup(m_state, tr("Tip cont"), Account::types(), "QAccountSearchDialog", true);
    QGroupBox *validity = choiceGroup(m_state, tr("Optiuni"), Account::validity(), "QAccountSearchDialog", true);
    auto *options = new QHBoxLayout;
    options->addWidget(validity);
    options->addWidget(types);
    layout->addLayout(options);
    addButtonRow(layout, this, {choiceGroup(m_state, tr("Sortat dupa"), Account::sorts(), "QAccountSearchDialog")});

    m_edits.first()->selectAll();
}

QString QAccountSearchDialog::buildQuery()
{
    store(m_state, this);
    return Account::statement(texts(m_state, Account::fields()), flags(m_state, Account::validity()),
                              flags(m_state, Account::types()), flags(m_state, Account::sorts()));
}

QString QAccountSearchDialog::getAccount() const
{
    return m_edits.first()->text();
}
