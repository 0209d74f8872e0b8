#include "qarhivadetaliisearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QGroupBox>

using namespace QuorlixSearch;

namespace QuorlixSearch {
void buildArhivaDetaliiForm(SearchForm &form, const QString &articleTip, const QString &numberTip)
{
    form.addPeriodGroup();
    form.place(new QNoVerifyArticolLineEdit(QString()), 0, 1, QT_TRANSLATE_NOOP("Dialog", "A&rticol"),
               QStringLiteral("articol"), articleTip);
    form.place(new QNumericFilterLineEdit(QString()), 0, 3, QT_TRANSLATE_NOOP("Dialog", "&Cantitate"),
               QStringLiteral("cantitate"), numberTip);
    form.place(new QNumericFilterLineEdit(QString()), 1, 1, QT_TRANSLATE_NOOP("Dialog", "Pret &intrare"),
               QStringLiteral("pretintrare"), numberTip);
    form.place(new QNumericFilterLineEdit(QString()), 1, 3, QT_TRANSLATE_NOOP("Dialog", "Pret &vanzare"),
               QStringLiteral("pretvanzare"), numberTip);
    form.radioGroup(form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"),
                    {{QT_TRANSLATE_NOOP("Dialog", "Numai intrarile"), QStringLiteral("intrari")},
                     {QT_TRANSLATE_NOOP("Dialog", "Numai iesirile"), QStringLiteral("iesiri")},
                     {QT_TRANSLATE_NOOP("Dialog", "Numai fel document curent"), QStringLiteral("tipdoc")}});
    form.radioGroup(form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                    {{QT_TRANSLATE_NOOP("Dialog", "Articol"), QStringLiteral("sortarticol")},
                     {QT_TRANSLATE_NOOP("Dialog", "Cantitate"), QStringLiteral("sortcantitate")},
                     {QT_TRANSLATE_NOOP("Dialog", "Pret intrare"), QStringLiteral("sortpretintrare")},
                     {QT_TRANSLATE_NOOP("Dialog", "Pret vanzare"), QStringLiteral("sortpretvanzare")},
                     {QT_TRANSLATE_NOOP("Dialog", "Data operatie"), QStringLiteral("sortdataop")},
                     {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    form.addSearchButton();
}
} // namespace QuorlixSearch

QArhivaDetaliiSearchDialog::QArhivaDetaliiSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                                       const QString &currentDocumentId, const QString &currentRowId,
                                                       const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent),
      m_kindIndex(kindIndex),
      m_documentTypeId(documentTypeId),
      m_currentDocumentId(currentDocumentId),
      m_currentRowId(currentRowId),
      m_state(arhivaDetaliiState(QStringLiteral("arhdetsearch"))),
      m_form(this, &m_state)
{
    m_state.read();
    resize(m_state.size());
    buildArhivaDetaliiForm(m_form, tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC"),
                           tr("Exemple:\n=100\nbetween 100 and 200\n<1000"));
    m_form.setPeriodTips(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"));
    m_form.connectPeriod(this, &QArhivaDetaliiSearchDialog::setDay, &QArhivaDetaliiSearchDialog::setWeek,
                         &QArhivaDetaliiSearchDialog::setMonth, &QArhivaDetaliiSearchDialog::setYear);
}

QArhivaDetaliiSearchDialog::~QArhivaDetaliiSearchDialog() = default;

QString QArhivaDetaliiSearchDialog::buildQuery()
{
    m_state.pull();
    m_state.setSize(size());
    // Every kind the editor passes lists its rows with the same statement.
    const QString sql = arhivaDetaliiStatement(QuorlixDb::company(), m_state, m_documentTypeId);
    m_state.write();
    return sql;
}

void QArhivaDetaliiSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, tr("Eroare")); }
void QArhivaDetaliiSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, tr("Eroare")); }
void QArhivaDetaliiSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, tr("Eroare")); }
void QArhivaDetaliiSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, tr("Eroare")); }
