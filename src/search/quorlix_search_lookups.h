// The lookup fields the search dialogs filter with (article, partner,
// employee, salary group, salary-group type). Their verify() always passes:
// the text is a regular expression, not a name. Their lookup (F9, double
// click) belongs to the nomenclature and payroll modules, which register it
// here; until then the field opens the on-screen keyboard like any other.
#pragma once

#include "qquorlixlineedit.h"

#include <functional>

namespace QuorlixSearchHooks {

enum class Lookup { Article, Partner, Employee, SalaryGroup, SalaryGroupType };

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

class QNoVerifyArticolLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    QNoVerifyArticolLineEdit(const QString &text, QWidget *parent = nullptr);
};

class QNoVerifyPartenerLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    QNoVerifyPartenerLineEdit(const QString &text, QWidget *parent = nullptr);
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
