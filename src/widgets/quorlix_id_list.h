// The selected records' ids as one SQL value list, "(1,2,3)", for the "IN"
// conditions of the payroll listings, processings, exports and timesheet.
// Built from whole numbers only, so the text can stand inside a statement.
#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace QuorlixIdList {

// "(" + the ids joined by "," + ")"; empty when there is no id.
QString fromIds(const QList<qlonglong> &ids);

// The same from values read out of a model or a query. A value that is not a
// non-negative whole number makes the whole list empty and sets *ok false.
QString fromValues(const QVariantList &values, bool *ok = nullptr);

// True for exactly "(" digits ("," digits)* ")", ASCII digits only.
bool isIdList(const QString &text);

} // namespace QuorlixIdList
