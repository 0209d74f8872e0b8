#include "qarhivadocumentesearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

QArhivaDocumenteSearchDialog::QArhivaDocumenteSearchDialog(const QString &kindIndex, const QString &documentTypeId,
                                                           const QString &currentDocumentId,
                                                           const QString &currentRowId, const QString &title,
                                                           QWidget *parent)
    : QQuorlixDialog(title, parent),
      m_kindIndex(kindIndex),
      m_documentTypeId(documentTypeId),
      m_currentDocumentId(currentDocumentId),
      m_currentRowId(currentRowId),
      m_state(arhivaDocumenteState()),
      m_form(this, &m_state)
{
    m_state.read();
    resize(m_state.size());
    m_form.addPeriodGroup();
    const QString numberTip = tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");
    m_form.place(new QNoVerifyPartenerLineEdit(QString()), 0, 1, QT_TRANSLATE_NOOP("Dialog", "&Partener"),
                 QStringLiteral("partener"), tr("Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B"));
    m_form.place(new QQuorlixLineEdit(QString()), 0, 3, QT_TRANSLATE_NOOP("Dialog", "&Document"),
                 QStringLiteral("nrdoc"), numberTip);
    m_form.place(new QQuorlixLineEdit(QString()), 1, 1, QT_TRANSLATE_NOOP("Dialog", "Doc.&aux"),
                 QStringLiteral("nrdocaux"), numberTip);
    QGridLayout *grid = m_form.filterGrid();
    QCheckBox *cancelled = m_form.check(grid->parentWidget(), tr("Afisare anulate"), QStringLiteral("scadenta"));
    grid->addWidget(cancelled, 1, 3, 1, 4, Qt::AlignHCenter);

    m_form.radioGroup(m_form.optionsColumn(), QT_TRANSLATE_NOOP("Dialog", "Optiuni"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Numai tip document curent"), QStringLiteral("tipdoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numai fel document curent"), QStringLiteral("feldoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Toate"), QStringLiteral("alldoc")}});
    m_form.radioGroup(m_form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Sortare dupa"),
                      {{QT_TRANSLATE_NOOP("Dialog", "Partener"), QStringLiteral("sortpartener")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numar document"), QStringLiteral("sortnumardoc")},
                       {QT_TRANSLATE_NOOP("Dialog", "Numar doc.aux"), QStringLiteral("sortnumardocaux")},
                       {QT_TRANSLATE_NOOP("Dialog", "Data operatie"), QStringLiteral("sortdataop")},
                       {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), QStringLiteral("nesortat")}});
    m_form.addSearchButton();
    m_form.setPeriodTips(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"));
    m_form.connectPeriod(this, &QArhivaDocumenteSearchDialog::setDay, &QArhivaDocumenteSearchDialog::setWeek,
                         &QArhivaDocumenteSearchDialog::setMonth, &QArhivaDocumenteSearchDialog::setYear);
}

QArhivaDocumenteSearchDialog::~QArhivaDocumenteSearchDialog() = default;

QString QArhivaDocumenteSearchDialog::buildQuery()
{
    m_state.pull();
    m_state.setSize(size());
    const QString sql = arhivaDocumenteStatement(QuorlixDb::company(), m_state, m_kindIndex, m_documentTypeId);
    m_state.write();
    return sql;
}

void QArhivaDocumenteSearchDialog::setDay() { m_form.fillPeriod(PeriodKind::Day, tr("Eroare")); }
void QArhivaDocumenteSearchDialog::setWeek() { m_form.fillPeriod(PeriodKind::Week, tr("Eroare")); }
void QArhivaDocumenteSearchDialog::setMonth() { m_form.fillPeriod(PeriodKind::Month, tr("Eroare")); }
void QArhivaDocumenteSearchDialog::setYear() { m_form.fillPeriod(PeriodKind::Year, tr("Eroare")); }
