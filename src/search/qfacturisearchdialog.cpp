#include "qfacturisearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QGroupBox>

using namespace QuorlixSearch;

QFacturiSearchDialog::QFacturiSearchDialog(const QString &currentInvoiceId, const QString &currentLineId, int mode,
                                           const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent),
      m_currentInvoiceId(currentInvoiceId),
      m_currentLineId(currentLineId),
      m_mode(mode),
      m_state(facturiState()),
      m_form(this, &m_state)
{
    m_state.read();
    resize(m_state.size());
    m_form.addPeriodGroup();
    const QString numberTip = tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");
    auto *partner = m_form.place(new QNoVerifyPartenerLineEdit(QString()), 0, 1,
                                 QT_TRANSLATE_NOOP("Dialog", "&Partener"), QStringLiteral("partener"),
                                 tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B"));
    m_form.place(new QQuorlixLineEdit(QString()), 0, 3, QT_TRANSLATE_NOOP("Dialog", "&Document"),
                 QStringLiteral("nrdoc"), numberTip);
    m_form.place(new QQuorlixLineEdit(QString()), 1, 1, QT_TRANSLATE_NOOP("Dialog", "Doc.&aux"),
                 QStringLiteral("nrdocaux"), numberTip);
    m_form.place(new QNumericFilterLineEdit(QString()), 1, 3, QT_TRANSLATE_NOOP("Dialog", "&Suma"),
                 QStringLiteral("suma"), tr("Exemple:\n=100\nbetween 100 and 200\n<1000"));

    m_form.radioGroup(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Numai facturile neachitate"), QStringLiteral("neachitate")},
                       {QT_TRANSLATE_NOOP("Dialog", "Toate"), QStringLiteral("alldoc")}});
    QGroupBox *switches = m_form.group(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni2"));
    m_form.check(switches, tr("Numai in perioada aleasa"), QStringLiteral("useperiod"));
    m_form.check(switches, tr("Numai partenerul ales"), QStringLiteral("usepartener"));
    m_form.endGroup(switches);
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Partener"), QStringLiteral("sortpartener")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numar document"), QStringLiteral("sortnumardoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numar doc.aux"), QStringLiteral("sortnumardocaux")},
                       {QT_TRANSLATE_NOOP("Dialog", "Data operatie"), QStringLiteral("sortdataop")},
                       {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    m_form.addSearchButton();
    m_form.setPeriodTips(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"));
    m_form.connectPeriod(this, &QFacturiSearchDialog::setDay, &QFacturiSearchDialog::setWeek,
                         &QFacturiSearchDialog::setMonth, &QFacturiSearchDialog::setYear);
    partner->setFocus();
    partner->selectAll();
}

QFacturiSearchDialog::~QFacturiSearchDialog() = default;

QString QFacturiSearchDialog::buildQuery()
{
    m_state.pull();
    m_state.setSize(size());
    const QString sql = facturiStatement(QuorlixDb::company(), m_state, m_mode);
    m_state.write();
    return sql;
}

void QFacturiSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, tr("Eroare")); }
void QFacturiSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, tr("Eroare")); }
void QFacturiSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, tr("Eroare")); }
void QFacturiSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, tr("Eroare")); }
