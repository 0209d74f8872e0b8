#include "qtarvomsearchdialog.h"

#include "quorlix_period_statements.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

namespace {
// Marked outside the translate() call so that lupdate collects it.
const char *const kCurrentData = QT_TRANSLATE_NOOP("QTarvomSearchDialog", "Afisare date actuale");
} // namespace

QTarvomSearchDialog::QTarvomSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent), m_state(tarvomState()), m_form(this, &m_state)
{
    m_state.read();
    resize(m_state.size());
    m_form.addPeriodGroup();
    QGroupBox *options = m_form.group(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"));
    m_form.check(options, tr(kCurrentData), QStringLiteral("actuale"));
    m_form.endGroup(options);
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Partener"), QStringLiteral("sortnume")},
                       {QT_TRANSLATE_NOOP("Dialog", "Data"), QStringLiteral("sortdata")},
                       {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    m_form.addSearchButton();
    m_form.setPeriodTips(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"));
    m_form.connectPeriod(this, &QTarvomSearchDialog::setDay, &QTarvomSearchDialog::setWeek,
                         &QTarvomSearchDialog::setMonth, &QTarvomSearchDialog::setYear);
}

QTarvomSearchDialog::~QTarvomSearchDialog() = default;

QString QTarvomSearchDialog::buildQuery()
{
    m_state.pull();
    m_state.setSize(size());
    m_state.write();
    return QString();
}

void QTarvomSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, tr("Eroare")); }
void QTarvomSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, tr("Eroare")); }
void QTarvomSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, tr("Eroare")); }
void QTarvomSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, tr("Eroare")); }
