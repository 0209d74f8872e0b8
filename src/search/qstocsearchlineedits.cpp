/*
 * Defines the stock search fields: the store and group edits give their lookup kind to
 * QSearchLookupLineEdit, and the article edit adds a check against an empty value.
 */
#include "qstocsearchlineedits.h"

QNoVerifyMagaziaLineEdit::QNoVerifyMagaziaLineEdit(const QString &text, QWidget *parent)
    : QSearchLookupLineEdit(QFilterSearch::StoreLookup, text, parent)
{
}

QNoVerifyGrupaLineEdit::QNoVerifyGrupaLineEdit(const QString &text, QWidget *parent)
    : QSearchLookupLineEdit(QFilterSearch::GroupLookup, text, parent)
{
}

QNoVerifyNoEmptyArticolLineEdit::QNoVerifyNoEmptyArticolLineEdit(const QString &text, QWidget *parent)
    : QNoVerifyArticolLineEdit(text, parent)
{
}

// Any non-empty pattern passes without further checks.
bool QNoVerifyNoEmptyArticolLineEdit::verify()
{
    if (!text().isEmpty())
        return true;
    refuse(tr("Eroare"), tr("Acest camp nu poate fi gol"));
    return false;
}
