#include "qaccountsearchdialog.h"

#include "qquorlixlineedit.h"

#include <QBoxLayout>
#include <QGroupBox>

using namespace QFilterSearch;

namespace {
// Group titles of this dialog, which translates everything in its own context.
const char *const kOptions = QT_TRANSLATE_NOOP("QAccountSearchDialog", "Optiuni");
const char *const kTypes = QT_TRANSLATE_NOOP("QAccountSearchDialog", "Tip cont");
const char *const kSort = QT_TRANSLATE_NOOP("QAccountSearchDialog", "Sortat dupa");
} // namespace

QAccountSearchDialog::QAccountSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(Account::sizeKey(), Account::fields(), {Account::validity(), Account::types(), Account::sorts()}))
{
    restore(m_state, this);

    SearchForm form(this, &m_state, "QAccountSearchDialog");
    m_edits = addFields(form, m_state, Account::fields(), "QAccountSearchDialog", 0);
    // The form translates its "Filtre" title in this context too.
    Q_UNUSED(QT_TRANSLATE_NOOP("QAccountSearchDialog", "Filtre"));

    // "Optiuni" left of "Tip cont", but made after it: Tab leads from the last
    // field to "Tip cont".
    auto *options = new QHBoxLayout;
    options->setDirection(QBoxLayout::RightToLeft);
    qobject_cast<QBoxLayout *>(layout())->addLayout(options);
    addChoices(form, options, kTypes, Account::types(), true);
    addChoices(form, options, kOptions, Account::validity(), true);

    addChoices(form, form.bottomRow(), kSort, Account::sorts());
    form.addSearchButton();

    m_edits.first()->selectAll();
}

QString QAccountSearchDialog::buildQuery()
{
    store(m_state, this);
    return Account::statement(texts(m_state, Account::fields()), flags(m_state, Account::validity()),
                              flags(m_state, Account::types()), flags(m_state, Account::sorts()));
}

QString QAccountSearchDialog::getAccount() const
{
    return m_edits.first()->text();
}
