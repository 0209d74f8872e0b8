#include "qinventorysearchdialog.h"

#include "quorlix_globals.h"

#include <QCoreApplication>
#include <QVBoxLayout>

using namespace QFilterSearch;

QInventorySearchDialog::QInventorySearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Inventory::sizeKey(), Inventory::fields(), {Inventory::options(), Inventory::sorts()}))
{
    m_state.read();
    resize(m_state.size());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterGroup(this, m_state, QCoreApplication::translate("Dialog", "Filtre"), Inventory::fields(),
                                  "Dialog", "QInventorySearchDialog"));
    addButtonRow(layout, this,
                 {choiceGroup(m_state, QCoreApplication::translate("Dialog", "Optiuni"), Inventory::options(), "Dialog"),
                  choiceGroup(m_state, QCoreApplication::translate("Dialog", "Sortare dupa"), Inventory::sorts(),
                              "Dialog")});
}

QString QInventorySearchDialog::buildQuery()
{
    store(m_state, this);
    return Inventory::statement(texts(m_state, Inventory::fields()), flags(m_state, Inventory::options()),
                                flags(m_state, Inventory::sorts()), g_userName);
}
