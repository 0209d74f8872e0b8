/*
 * Base of the period search dialogs: the constructor takes over the state, reads its retained
 * values and applies the stored size. Derived dialogs lay out the form, call connectPeriod(), and
 * in buildQuery() call pullState(), build their statement, then pass it through stored().
 */
#include "qperiodsearchdialog.h"

#include <utility>

using namespace QuorlixSearch;

QPeriodSearchDialog::QPeriodSearchDialog(const QString &title, QWidget *parent, SearchState state,
                                         const char *context)
    : QQuorlixDialog(title, parent), m_state(std::move(state)), m_form(this, &m_state, context)
{
    m_state.read();
    resize(m_state.size());
}

QPeriodSearchDialog::~QPeriodSearchDialog() = default;

void QPeriodSearchDialog::connectPeriod(const QString &dayTip, const QString &weekTip, const QString &monthTip,
                                        const QString &yearTip, const QString &errorTitle)
{
    m_periodError = errorTitle;
    m_form.setPeriodTips(dayTip, weekTip, monthTip, yearTip);
    m_form.connectPeriod(this, &QPeriodSearchDialog::setDay, &QPeriodSearchDialog::setWeek,
                         &QPeriodSearchDialog::setMonth, &QPeriodSearchDialog::setYear);
}

void QPeriodSearchDialog::pullState()
{
    m_state.pull();
    m_state.setSize(size());
}

QString QPeriodSearchDialog::stored(const QString &statement)
{
    // Writing happens only here, so values and size are kept only when a query is built.
    m_state.write();
    return statement;
}

// All four slots share m_periodError, set by connectPeriod(); before that it is empty.
void QPeriodSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, m_periodError); }
void QPeriodSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, m_periodError); }
void QPeriodSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, m_periodError); }
void QPeriodSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, m_periodError); }
