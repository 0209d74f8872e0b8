// Fields of the stock search: store, group and article names with their
// nomenclature lookups. The lookups are registered by the stock module through
// the search lookup hook (quorlix_search_lookups.h).
#pragma once

#include "quorlix_search_lookups.h"

namespace QFilterSearch {
// Lookup kinds of the store and group fields, beside the family's own kinds.
inline constexpr QuorlixSearchHooks::Lookup StoreLookup = QuorlixSearchHooks::Lookup(100);
inline constexpr QuorlixSearchHooks::Lookup GroupLookup = QuorlixSearchHooks::Lookup(101);
} // namespace QFilterSearch

class QNoVerifyMagaziaLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    QNoVerifyMagaziaLineEdit(const QString &text, QWidget *parent = nullptr);
};

class QNoVerifyGrupaLineEdit : public QSearchLookupLineEdit
{
    Q_OBJECT
public:
    QNoVerifyGrupaLineEdit(const QString &text, QWidget *parent = nullptr);
};

// Any article pattern, but not an empty one.
class QNoVerifyNoEmptyArticolLineEdit : public QNoVerifyArticolLineEdit
{
    Q_OBJECT
public:
    QNoVerifyNoEmptyArticolLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
};
