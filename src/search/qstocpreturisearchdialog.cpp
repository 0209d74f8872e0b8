#include "qstocpreturisearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"

using namespace QuorlixSearch;

QStocPreturiSearchDialog::QStocPreturiSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                                   const QString &currentDocumentId, const QString &currentRowId,
                                                   const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent),
      m_kindIndex(kindIndex),
      m_documentTypeId(documentTypeId),
      m_currentDocumentId(currentDocumentId),
      m_currentRowId(currentRowId),
      m_state(arhivaDetaliiState(QStringLiteral("arhdetaliisearch"))),
      m_form(this, &m_state)
{
    m_state.read();
    resize(m_state.size());
    buildArhivaDetaliiForm(m_form, tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC"),
                           tr("Exemple:\n=100\nbetween 100 and 200\n<1000"));
    m_form.setPeriodTips(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"));
    m_form.connectPeriod(this, &QStocPreturiSearchDialog::setDay, &QStocPreturiSearchDialog::setWeek,
                         &QStocPreturiSearchDialog::setMonth, &QStocPreturiSearchDialog::setYear);
}

QStocPreturiSearchDialog::~QStocPreturiSearchDialog() = default;

QString QStocPreturiSearchDialog::buildQuery()
{
    m_state.pull();
    m_state.setSize(size());
    // Receipts and payments have no stock rows: nothing to list, nothing stored.
    const int kind = m_kindIndex.toInt();
    if (kind == 0 || kind == 1)
        return QString();
    const QString sql = arhivaDetaliiStatement(QuorlixDb::company(), m_state, m_documentTypeId);
    m_state.write();
    return sql;
}

void QStocPreturiSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, tr("Eroare")); }
void QStocPreturiSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, tr("Eroare")); }
void QStocPreturiSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, tr("Eroare")); }
void QStocPreturiSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, tr("Eroare")); }
