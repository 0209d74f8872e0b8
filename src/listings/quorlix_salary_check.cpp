#include "quorlix_salary_check.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_id_list.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace QuorlixSalaryCheck {

QString flagColumn() { return QStringLiteral("de_recalculat"); }

QStringList inputColumns() { return {QStringLiteral("salar_brut"), QStringLiteral("avans")}; }

bool markEmployee(const QVariant &idPersonal, QSqlError *error)
{
    // The computation's own choice of records (see "21.01" in the formula file).
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q,
                        QStringLiteral("UPDATE salar_salarii s, quorlix.quorlix_users u SET s.de_recalculat=1 "
                                       "WHERE u.username=? AND s.id_personal=? AND (s.data_validare IS NULL "
                                       "OR s.data_validare='0000-00-00' OR s.data_validare BETWEEN "
                                       "DATE_FORMAT(u.data_curenta - INTERVAL 1 MONTH, '%Y-%m-01') "
                                       "AND LAST_DAY(u.data_curenta - INTERVAL 1 MONTH))"),
                        {g_userName, idPersonal}))
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

bool changedRecords(const QString &idList, QStringList *who, QSqlError *error)
{
    who->clear();
    if (!QuorlixIdList::isIdList(idList))
        return false;
    // The list holds whole numbers only (checked above).
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT TRIM(CONCAT(IFNULL(p.nume_personal, ''), ' ', "
                                           "IFNULL(p.prenume_personal, ''))), IFNULL(p.cod_numeric_personal, ''), "
                                           "s.id_personal FROM salar_salarii s LEFT JOIN salar_personal p "
                                           "ON p.id_personal=s.id_personal WHERE s.de_recalculat<>0 AND s.id_salar IN ")
                                + idList + QStringLiteral(" ORDER BY 1, 2"))) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next()) {
        const QString cnp = q.value(1).toString();
        const QString name = q.value(0).toString().isEmpty()
                                 ? QCoreApplication::translate("QuorlixSalaryCheck", "marca %1").arg(q.value(2).toString())
                                 : q.value(0).toString();
        *who << (cnp.isEmpty() ? name : QCoreApplication::translate("QuorlixSalaryCheck", "%1 (CNP %2)").arg(name, cnp));
    }
    return true;
}

QString refusalText(const QStringList &who)
{
    return QCoreApplication::translate("QuorlixSalaryCheck",
                                       "Salariile acestor angajati au fost modificate dupa ultimul calcul:\n%1\n\n"
                                       "Rulati intai calculul salariilor (Prelucrari, \"Calcul salarii\"); "
                                       "fisierele nu au fost generate.")
        .arg(who.join(QLatin1Char('\n')));
}

QString questionText(const QStringList &who)
{
    return QCoreApplication::translate("QuorlixSalaryCheck",
                                       "Salariile acestor angajati au fost modificate dupa ultimul calcul:\n%1\n\n"
                                       "Lista ar arata cifrele vechi. Rulati intai calculul salariilor (Prelucrari, "
                                       "\"Calcul salarii\").\nListati totusi?")
        .arg(who.join(QLatin1Char('\n')));
}

} // namespace QuorlixSalaryCheck
