// Salary records changed after their last computation. A change of the gross
// salary or the advance (the record's form), or of the employee's dependants,
// marks the records the computation ("21.01") covers; the computation clears
// the mark. Until then the bank transfer and the payroll listings would show
// the old net, so they refuse or ask first. A computed month the computation
// no longer takes keeps its figures: the record's form says so before it
// saves, and marks nothing that no computation would clear.
#pragma once

#include <QDate>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace QuorlixSalaryCheck {

// The mark's column of salar_salarii.
QString flagColumn();
// The record's own columns the computation reads.
QStringList inputColumns();

// The records the computation takes, by the date `date` (an SQL expression)
// they carry: not yet computed, or of the payroll month (the month before the
// working date of quorlix_users `users`, joined by the caller).
QString takenCondition(const QString &date, const QString &users = QStringLiteral("u"));

// Marks the salary records of employee `idPersonal` that the computation
// takes now. Older months stay as they were computed.
bool markEmployee(const QVariant &idPersonal, QSqlError *error = nullptr);

// Employees of the records the computation takes who hold two dependant rows
// of one CNP (an older release stored them; the computation counts the person
// once), as "Name Surname (marca N): Dependant, CNP ..., 2 randuri". False
// when the look failed (*error).
bool doubledDependants(QStringList *who, QSqlError *error = nullptr);

// The marked records of a selection, as "Name Surname (CNP ...)" in name
// order: those the computation takes, and those of computed months it no
// longer takes (with their month).
struct Changed {
    QStringList computation;
    QStringList otherMonths;
    bool isEmpty() const { return computation.isEmpty() && otherMonths.isEmpty(); }
};
// The marked records among `idList` ("(12,15)"). False when the look failed
// (*error) or the list is not one.
bool changedRecords(const QString &idList, Changed *changed, QSqlError *error = nullptr);

// The refusal of the bank transfer and the question of the listings: each
// names the step that clears the records it lists.
QString refusalText(const Changed &changed);
QString questionText(const Changed &changed);

// A computed record whose month the computation no longer takes.
struct ComputedMonth {
    bool outside = false;  // the computation does not take the record
    QDate month;           // its date
    QDate payrollMonth;    // the month the computation takes
    bool marked = false;   // marked by an earlier release
    QString rest;          // its rest to pay, as stored
};
// Record `idSalar` as it will be saved: with the date `newDate` when
// `dateShown` (empty: not computed), else with its stored date. False when
// the look failed (*error); a record not found is not outside.
bool computedMonth(const QVariant &idSalar, bool dateShown, const QString &newDate, ComputedMonth *out,
                   QSqlError *error = nullptr);
// What saving a changed gross or advance of such a record does, as a question.
QString computedMonthQuestion(const ComputedMonth &record);

} // namespace QuorlixSalaryCheck
