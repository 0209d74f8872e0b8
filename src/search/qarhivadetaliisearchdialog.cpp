/*
 * Search dialog over the rows of archived stock documents. buildArhivaDetaliiForm lays out the
 * period group, an article filter, a quantity filter and two price filters, then an options group
 * and a sort group, each value under its own key. The dialog starts from the "arhdetsearch" state,
 * builds that form and then connects the period buttons. buildQuery pulls the form into m_state
 * and passes it, with the document type, to arhivaDetaliiStatement, whose result goes through
 * stored.
 */
#include "qarhivadetaliisearchdialog.h"

#include "quorlix_db.h"
#include "quorlix_period_statements.h"
#include "quorlix_search_lookups.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QuorlixSearch;

namespace QuorlixSearch {
// Captions are only marked here for the "Dialog" context; the tips come already translated. The
// key given with each field or choice, such as "articol" or "sortdataop", is the name its value is
// kept under, and the statement reads values by these names.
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

// The kind and the current document and row make no difference to the rows listed.
QArhivaDetaliiSearchDialog::QArhivaDetaliiSearchDialog(const QString & /*kindIndex*/, const QString &documentTypeId,
                                                       const QString & /*currentDocumentId*/,
                                                       const QString & /*currentRowId*/, const QString &title,
                                                       QWidget *parent)
    : QPeriodSearchDialog(title, parent, arhivaDetaliiState(QStringLiteral("arhdetsearch"))),
      m_documentTypeId(documentTypeId)
{
    // One tip covers the article field and another is shared by all three numeric filters; both
    // are translated in this dialog's context.
    buildArhivaDetaliiForm(m_form, tr("Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC"),
                           tr("Exemple:\n=100\nbetween 100 and 200\n<1000"));
    // Called once the form is built, so the period group added by buildArhivaDetaliiForm already
    // exists.
    connectPeriod(tr("Ziua"), tr("Saptamana"), tr("Luna"), tr("Anul"), tr("Eroare"));
}

QArhivaDetaliiSearchDialog::~QArhivaDetaliiSearchDialog() = default;

QString QArhivaDetaliiSearchDialog::buildQuery()
{
    // The statement reads m_state, so the form's current values must be pulled into it first.
    pullState();
    // Every kind the editor passes lists its rows with the same statement.
    return stored(arhivaDetaliiStatement(QuorlixDb::company(), m_state, m_documentTypeId));
}
