// The lookup fields the search dialogs filter with. Their verify() always
// passes: the text is a regular expression, not a name. The stock ones
// (articles, partners, stores, groups) are the widget kit's own fields; the
// payroll ones (employee, salary group, salary-group type) get their lookup
// (F9, double click) from the payroll module, which registers it here; until
// then the field opens the on-screen keyboard like any other.
#pragma once

#include "qquorlixlineedit.h"
#include "qstocklineedits.h"

#include <functional>

namespace QuorlixSearchHooks {

enum class Lookup { Employee, SalaryGroup, SalaryGroupType };

// Runs the lookup for the field and puts the chosen name into it (or leaves it).
using LookupFunction = std::function<void(QQuorlixLineEdit *field)>;

void setLookup(Lookup kind, const LookupFunction &function);
LookupFunction lookup(Lookup kind);

} // namespace QuorlixSearchHooks

class QSearchLookupLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QSearchLookupLineEdit(QuorlixSearchHooks::Lookup kind, const QString &text, QWidget *parent = nullptr);
    bool verify() override;
    void doSearch() override;

private:
    const QuorlixSearchHooks::Lookup m_kind;
};

class QNoVerifyPersonalLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    // showMessage belongs to the verifying employee field; kept for its callers.
    QNoVerifyPersonalLineEdit(bool showMessage, const QString &text, QWidget *parent = nullptr);
};

class QNoVerifySalarGrupaLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    QNoVerifySalarGrupaLineEdit(const QString &text, QWidget *parent = nullptr);
};

class QNoVerifyTipGrupaSalarLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    QNoVerifyTipGrupaSalarLineEdit(const QString &text, QWidget *parent = nullptr);
};
