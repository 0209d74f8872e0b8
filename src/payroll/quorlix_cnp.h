// The personal numeric code (CNP) of employees and dependants: 13 digits, the
// last a check digit over the first twelve (weights 2 7 9 1 4 6 3 5 8 2 7 9,
// sum modulo 11, a remainder of 10 gives 1). An employee's code is held by
// one employee of the company, a dependant's by one dependant of the employee.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace QuorlixCnp {

// Whether `cnp` is 13 digits with the right check digit.
bool isValid(const QString &cnp);
// Why `cnp` is not a CNP, in words; empty when it is one.
QString formatRefusal(const QString &cnp);

// The employee other than `exceptId` who holds `cnp`, as "Name Surname
// (marca N)"; empty when none does. *ok false when the look failed (its text in
// *error).
QString employeeHolding(const QString &cnp, const QVariant &exceptId, bool *ok, QString *error = nullptr);
// The same among the dependants of employee `idPersonal`.
QString dependantHolding(const QVariant &idPersonal, const QString &cnp, const QVariant &exceptId, bool *ok,
                         QString *error = nullptr);

// The whole refusal of an employee's code (format, then another holder);
// empty when it may be stored. An empty code is allowed (not yet known).
QString employeeRefusal(const QString &cnp, const QVariant &exceptId);
// The same for a dependant; a dependant is counted by the code, so it is required.
QString dependantRefusal(const QVariant &idPersonal, const QString &cnp, const QVariant &exceptId);

// A payroll import's file as loaded: its name as the loader names it, its
// table and the file's numbers of the deleted records the table leaves out.
struct ImportFile {
    QString file;
    QString table;
    QList<quint32> deleted;
};
// The refusal of the payroll import's files (employees, salaries) by the
// forms' rule, every offending record named with its CNP and its number in
// the file: a malformed code, a code of two employees' records (unless they
// are alike in every field the import takes, each trimmed: the import merges
// them; otherwise each field that differs is named with its values, and a
// name with how it differs) or of two stored employees, a salary of a code no
// employee holds. Records without a code are left out by the import.
// Empty when the files may be imported (or a table cannot be read: the
// processing then says what it misses).
QString importRefusal(const ImportFile &personal, const ImportFile &salarii);

} // namespace QuorlixCnp
