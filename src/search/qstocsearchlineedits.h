// Fields of the stock search: store, group and article names that pick from
// their nomenclature, and the quantity comparisons.
#pragma once

#include "qquorlixlineedit.h"

#include <functional>

namespace QFilterSearch {
// The nomenclature pick list lives with the stock nomenclatures (a higher
// layer), which registers it here: it runs the list of `kind` (1 stores,
// 2 groups, 3 articles) modally in pick mode and returns the picked row's id,
// or an empty text when the user cancelled.
using NomenclaturePicker =
    std::function<QString(int kind, const QString &title, const QString &text, QWidget *parent)>;
void setNomenclaturePicker(const NomenclaturePicker &picker);
const NomenclaturePicker &nomenclaturePicker();
} // namespace QFilterSearch

// A name field whose lookup picks from a nomenclature and shows the picked
// row's name. Without a registered pick list it offers the keyboard.
class QNomenclatureNameLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    void doSearch() override;

protected:
    QNomenclatureNameLineEdit(int kind, const char *title, const char *table, const char *idColumn,
                              const char *nameColumn, const QString &text, QWidget *parent);

private:
    const int m_kind;
    const char *m_title;
    const char *m_table;
    const char *m_idColumn;
    const char *m_nameColumn;
};

class QNoVerifyMagaziaLineEdit : public QNomenclatureNameLineEdit
{
    Q_OBJECT
public:
    QNoVerifyMagaziaLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

class QNoVerifyGrupaLineEdit : public QNomenclatureNameLineEdit
{
    Q_OBJECT
public:
    QNoVerifyGrupaLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override { return true; }
};

// Any article pattern, but not an empty one.
class QNoVerifyNoEmptyArticolLineEdit : public QNomenclatureNameLineEdit
{
    Q_OBJECT
public:
    QNoVerifyNoEmptyArticolLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
};

// A quantity comparison typed after the column name ("=0", ">0",
// "between -10 and 10"); empty passes, anything else is refused.
class QQuantityConditionLineEdit : public QQuorlixLineEdit
{
    Q_OBJECT
public:
    QQuantityConditionLineEdit(const QString &text, QWidget *parent = nullptr);
    bool verify() override;
};
