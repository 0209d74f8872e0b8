/*
 * Builds and runs the statements behind the salary-change check: marking an employee's records,
 * finding doubled dependants, listing the marked records of a selection, and judging a record
 * whose month is already computed. Every query shares takenCondition, the SQL test for the records
 * the computation takes, joined to the current user's row of quorlix_users for its working date.
 * The lookups reset their output first and answer false with *error set when the statement fails.
 * The text functions build the messages the forms show from those results.
 */
#include "quorlix_salary_check.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_id_list.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

// Named in full: lupdate takes the context of the named namespace below.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixSalaryCheck", text); }

QString monthText(const QDate &date) { return date.isValid() ? date.toString(QStringLiteral("MM.yyyy")) : QString(); }

} // namespace

namespace QuorlixSalaryCheck {

// The paragraphs of the two kinds of marked records, each with its way on.
static QString changedText(const Changed &changed)
{
    // Either paragraph may be missing. With both, a blank line separates them; with neither, the
    // text is empty and the callers' closing sentence stands alone.
    QStringList parts;
    if (!changed.computation.isEmpty())
        parts << tr("Salariile acestor angajati au fost modificate dupa ultimul calcul:\n%1\n\n"
                    "Rulati intai calculul salariilor (Prelucrari, \"Calcul salarii\").")
                     .arg(QuorlixMessage::shownLines(changed.computation));
    if (!changed.otherMonths.isEmpty())
        parts << tr("Salariile acestor angajati sunt din luni deja calculate, pe care calculul salariilor nu le mai "
                    "ia, si au fost modificate dupa calcul:\n%1\n\n"
                    "Deschideti fiecare salariu (Editare) si apasati OK: programul arata ce cifre ale lunii raman "
                    "si, daca le pastrati, salariul nu mai este oprit.")
                     .arg(QuorlixMessage::shownLines(changed.otherMonths));
    return parts.join(QStringLiteral("\n\n"));
}

QString flagColumn() { return QStringLiteral("de_recalculat"); }

QStringList inputColumns() { return {QStringLiteral("salar_brut"), QStringLiteral("avans")}; }

QString takenCondition(const QString &date, const QString &users)
{
    // The computation's own choice of records (see "21.01" in the formula file).
    return QStringLiteral("(%1 IS NULL OR %1='0000-00-00' OR %1 BETWEEN "
                          "DATE_FORMAT(%2.data_curenta - INTERVAL 1 MONTH, '%Y-%m-01') "
                          "AND LAST_DAY(%2.data_curenta - INTERVAL 1 MONTH))")
        .arg(date, users);
}

bool markEmployee(const QVariant &idPersonal, QSqlError *error)
{
    QSqlQuery q(QuorlixDb::company());
    // The multi-table UPDATE joins the user's row as u so takenCondition can read its working
    // date; when the user has no row in quorlix_users, the join is empty and nothing is marked.
    if (QuorlixDb::exec(q,
                        QStringLiteral("UPDATE salar_salarii s, quorlix.quorlix_users u SET s.de_recalculat=1 "
                                       "WHERE u.username=? AND s.id_personal=? AND ")
                            + takenCondition(QStringLiteral("s.data_validare")),
                        {g_userName, idPersonal}))
        return true;
    if (error)
        *error = q.lastError();
    return false;
}

bool doubledDependants(QStringList *who, QSqlError *error)
{
    // The list is emptied first, so a failed query leaves it empty rather than holding an earlier
    // call's names.
    who->clear();
    QSqlQuery q(QuorlixDb::company());
    // Rows are grouped per employee and trimmed CNP, so two rows whose CNP differ only by spaces
    // count as one person. HAVING COUNT(*)>1 keeps only the doubles, and MIN picks one of their
    // names. Blank CNPs are ignored, and so are employees with no record the computation takes.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("SELECT p.nume_personal, p.prenume_personal, p.id_personal, "
                                        "MIN(TRIM(CONCAT(i.nume_intretinut, ' ', i.prenume_intretinut))), "
                                        "TRIM(i.cod_numeric_personal_intretinut), COUNT(*) "
                                        "FROM salar_intretinute i JOIN salar_personal p ON p.id_personal=i.id_personal "
                                        "WHERE TRIM(i.cod_numeric_personal_intretinut)<>'' AND EXISTS (SELECT 1 FROM "
                                        "salar_salarii s JOIN quorlix.quorlix_users u ON u.username=? "
                                        "WHERE s.id_personal=p.id_personal AND ")
                             + takenCondition(QStringLiteral("s.data_validare"))
                             + QStringLiteral(") GROUP BY p.id_personal, p.nume_personal, p.prenume_personal, "
                                              "TRIM(i.cod_numeric_personal_intretinut) HAVING COUNT(*)>1 "
                                              "ORDER BY p.nume_personal, p.prenume_personal, p.id_personal, 5"),
                         {g_userName})) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next())
        *who << tr("%1 %2 (marca %3): %4, CNP %5, %6 randuri")
                    .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                         q.value(4).toString(), q.value(5).toString());
    return true;
}

bool changedRecords(const QString &idList, Changed *changed, QSqlError *error)
{
    *changed = Changed();
    // A text that is not an id list answers false without running anything and without setting
    // *error.
    if (!QuorlixIdList::isIdList(idList))
        return false;
    // The list holds whole numbers only (checked above).
    QSqlQuery q(QuorlixDb::company());
    // The fourth column is takenCondition's 1 or 0. IFNULL turns a NULL result, for example when
    // no user row gives a working date, into 1, so such a record counts as taken. The LEFT JOINs
    // keep marked records whose employee or user row is missing.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("SELECT TRIM(CONCAT(IFNULL(p.nume_personal, ''), ' ', "
                                        "IFNULL(p.prenume_personal, ''))), IFNULL(p.cod_numeric_personal, ''), "
                                        "s.id_personal, IFNULL(")
                             + takenCondition(QStringLiteral("s.data_validare"))
                             + QStringLiteral(", 1), s.data_validare FROM salar_salarii s LEFT JOIN salar_personal p "
                                              "ON p.id_personal=s.id_personal LEFT JOIN quorlix.quorlix_users u "
                                              "ON u.username=? WHERE s.de_recalculat<>0 AND s.id_salar IN ")
                             + idList + QStringLiteral(" ORDER BY 1, 2"),
                         {g_userName})) {
        if (error)
            *error = q.lastError();
        return false;
    }
    while (q.next()) {
        const QString cnp = q.value(1).toString();
        // Without a name, the record shows as its employee number, for example "marca 42".
        const QString name = q.value(0).toString().isEmpty() ? tr("marca %1").arg(q.value(2).toString())
                                                             : q.value(0).toString();
        const QString who = cnp.isEmpty() ? name : tr("%1 (CNP %2)").arg(name, cnp);
        // Records the computation takes go to the first list; the others carry their month as
        // "luna MM.yyyy".
        if (q.value(3).toInt() != 0)
            changed->computation << who;
        else
            changed->otherMonths << tr("%1, luna %2").arg(who, monthText(q.value(4).toDate()));
    }
    return true;
}

QString refusalText(const Changed &changed)
{
    return changedText(changed) + tr("\n\nFisierele nu au fost generate.");
}

QString questionText(const Changed &changed)
{
    return changedText(changed) + tr("\n\nLista ar arata cifrele vechi. Listati totusi?");
}

bool computedMonth(const QVariant &idSalar, bool dateShown, const QString &newDate, ComputedMonth *out,
                   QSqlError *error)
{
    *out = ComputedMonth();
    QSqlQuery q(QuorlixDb::company());
    // When dateShown, the record is judged by the date the form will save, and a blank newDate
    // becomes NULL, which counts as not computed. Otherwise the stored data_validare is used. The
    // last column is the first day of the payroll month.
    if (!QuorlixDb::exec(q,
                         QStringLiteral("SELECT x.d, IFNULL(") + takenCondition(QStringLiteral("x.d"))
                             + QStringLiteral(", 1), x.de_recalculat, x.rest_de_plata, "
                                              "DATE_FORMAT(u.data_curenta - INTERVAL 1 MONTH, '%Y-%m-01') FROM "
                                              "(SELECT IF(?, CAST(NULLIF(TRIM(?), '') AS DATE), s.data_validare) AS d, "
                                              "s.de_recalculat, s.rest_de_plata FROM salar_salarii s "
                                              "WHERE s.id_salar=?) x "
                                              "LEFT JOIN quorlix.quorlix_users u ON u.username=?"),
                         {dateShown ? 1 : 0, newDate, idSalar, g_userName})) {
        if (error)
            *error = q.lastError();
        return false;
    }
    // A missing record keeps the defaults, so outside stays false.
    if (!q.next())
        return true;
    // Outside only when takenCondition gave 0, that is, a real date outside the payroll month.
    out->outside = q.value(1).toInt() == 0;
    out->month = q.value(0).toDate();
    out->marked = q.value(2).toInt() != 0;
    out->rest = q.value(3).toString();
    out->payrollMonth = q.value(4).toDate();
    return true;
}

QString computedMonthQuestion(const ComputedMonth &record)
{
    // %1 names the record's month in both places, and %3 is the rest to pay exactly as stored.
    return tr("Salariul din luna %1 este calculat, iar calculul salariilor ia doar luna %2 si salariile necalculate: "
              "brutul si avansul de aici nu mai schimba cifrele lunii %1.\n"
              "CAS, CASS, impozitul, salarul net si restul de plata raman cele calculate (rest de plata %3); pe "
              "acestea le platesc fisierele pentru banca si le arata listele.\n\nSalvati asa?")
        .arg(monthText(record.month), monthText(record.payrollMonth), record.rest);
}

} // namespace QuorlixSalaryCheck
