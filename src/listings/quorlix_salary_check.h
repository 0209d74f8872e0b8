// Salary records changed after their last computation. A change of the gross
// salary or the advance (the record's form), or of the employee's dependants,
// marks the records the computation ("21.01") covers; the computation clears
// the mark. Until then the bank transfer and the payroll listings would show
// the old net, so they refuse or ask first.
#pragma once

#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace QuorlixSalaryCheck {

// The mark's column of salar_salarii.
QString flagColumn();
// The record's own columns the computation reads.
QStringList inputColumns();

// Marks the salary records of employee `idPersonal` that the computation
// takes now: not yet computed, or of the payroll month (the month before the
// user's working date). Older months stay as they were computed.
bool markEmployee(const QVariant &idPersonal, QSqlError *error = nullptr);

// The marked records among `idList` ("(12,15)"), as "Name Surname (CNP ...)"
// in name order. False when the look failed (*error) or the list is not one.
bool changedRecords(const QString &idList, QStringList *who, QSqlError *error = nullptr);

// The refusal of the bank transfer and the question of the listings.
QString refusalText(const QStringList &who);
QString questionText(const QStringList &who);

} // namespace QuorlixSalaryCheck
