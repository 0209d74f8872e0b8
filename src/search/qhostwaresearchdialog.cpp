#include "qhostwaresearchdialog.h"

#include "quorlix_period_statements.h"

using namespace QuorlixSearch;

QHostwareSearchDialog::QHostwareSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent), m_state(hostwareState()), m_form(this, &m_state)
{
    m_state.read();
    resize(m_state.size());
    m_form.addPeriodGroup();
    m_form.addSearchButton();
    m_form.setPeriodTips(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"));
    m_form.connectPeriod(this, &QHostwareSearchDialog::setDay, &QHostwareSearchDialog::setWeek,
                         &QHostwareSearchDialog::setMonth, &QHostwareSearchDialog::setYear);
}

QHostwareSearchDialog::~QHostwareSearchDialog() = default;

QString QHostwareSearchDialog::buildQuery()
{
    m_state.pull();
    m_state.setSize(size());
    m_state.write();
    return QString();
}

void QHostwareSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, tr("Eroare")); }
void QHostwareSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, tr("Eroare")); }
void QHostwareSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, tr("Eroare")); }
void QHostwareSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, tr("Eroare")); }
