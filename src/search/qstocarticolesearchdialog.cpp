#include "qstocarticolesearchdialog.h"

#include "qstocsearchlineedits.h"
#include "quorlix_globals.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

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
    m_state.read();
    resize(m_state.size());

    const FieldFactory make = [](int row, const QString &text, QWidget *parent) -> QQuorlixLineEdit * {
        switch (row) {
        case Stoc::Store: return new QNoVerifyMagaziaLineEdit(text, parent);
        case Stoc::Group: return new QNoVerifyGrupaLineEdit(text, parent);
        case Stoc::Article: return new QNoVerifyNoEmptyArticolLineEdit(text, parent);
        case Stoc::Quantity:
        case Stoc::RightPaneQuantity: return new QQuantityConditionLineEdit(text, parent);
        default: return nullptr;
        }
    };
    QList<QQuorlixLineEdit *> edits;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filterGroup(this, m_state, QCoreApplication::translate("Dialog", "Filtre"),
                                  Stoc::fields(m_database), "Dialog", "QStocArticoleSearchDialog", 0, 1, &edits,
                                  make));
    QGroupBox *sorts = choiceGroup(m_state, QCoreApplication::translate("Dialog", "Sortare dupa"),
                                   Stoc::sorts(m_database), "Dialog", false, 2);
    const Choice save = Stoc::saveQuery(m_database);
    auto *saveBox = new QCheckBox(tr(save.caption), this);
    saveBox->setChecked(m_state.flag(save.key));
    m_state.bind(save.key, saveBox);
    addButtonRow(layout, this, {sorts, saveBox});

    edits.at(Stoc::Article)->setFocus();
}

QString QStocArticoleSearchDialog::buildQuery()
{
    store(m_state, this);
    return Stoc::statement(texts(m_state, Stoc::fields(m_database)), flags(m_state, Stoc::sorts(m_database)));
}
