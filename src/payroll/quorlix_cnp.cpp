#include "quorlix_cnp.h"

#include "quorlix_db.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("QuorlixCnp", text); }

QString holder(const QString &sql, const QVariantList &values, bool *ok, QString *error, bool withId = true)
{
    QSqlQuery q(QuorlixDb::company());
    *ok = QuorlixDb::exec(q, sql, values);
    if (!*ok) {
        if (error)
            *error = q.lastError().text();
        return QString();
    }
    if (!q.next())
        return QString();
    // Named in full: lupdate finds no context for a bare tr() outside the named namespace.
    return withId ? QCoreApplication::translate("QuorlixCnp", "%1 %2 (marca %3)")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                  : QCoreApplication::translate("QuorlixCnp", "%1 %2")
                        .arg(q.value(0).toString(), q.value(1).toString());
}

} // namespace

namespace QuorlixCnp {

bool isValid(const QString &cnp)
{
    static const int weights[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    if (cnp.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const QChar c = cnp.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if (i < 12)
            sum += (c.unicode() - '0') * weights[i];
    }
    int check = sum % 11;
    if (check == 10)
        check = 1;
    return cnp.at(12).unicode() - '0' == check;
}

QString formatRefusal(const QString &cnp)
{
    if (isValid(cnp))
        return QString();
    bool digits = !cnp.isEmpty();
    for (const QChar c : cnp)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits || cnp.size() != 13)
        return tr("CNP-ul \"%1\" nu este valid: are %2 caractere; un CNP are exact 13 cifre.")
            .arg(cnp)
            .arg(cnp.size());
    return tr("CNP-ul \"%1\" nu este valid: cifra de control (ultima) nu se potriveste. Verificati cifrele.")
        .arg(cnp);
}

QString employeeHolding(const QString &cnp, const QVariant &exceptId, bool *ok, QString *error)
{
    return holder(QStringLiteral("SELECT nume_personal, prenume_personal, id_personal FROM salar_personal "
                                 "WHERE cod_numeric_personal=? AND id_personal<>? ORDER BY id_personal LIMIT 1"),
                  {cnp, exceptId.isValid() ? exceptId : QVariant(-1)}, ok, error);
}

QString dependantHolding(const QVariant &idPersonal, const QString &cnp, const QVariant &exceptId, bool *ok,
                         QString *error)
{
    return holder(QStringLiteral("SELECT nume_intretinut, prenume_intretinut, id_intretinut FROM salar_intretinute "
                                 "WHERE id_personal=? AND cod_numeric_personal_intretinut=? AND id_intretinut<>? "
                                 "ORDER BY id_intretinut LIMIT 1"),
                  {idPersonal, cnp, exceptId.isValid() ? exceptId : QVariant(-1)}, ok, error, false);
}

QString employeeRefusal(const QString &cnp, const QVariant &exceptId)
{
    if (cnp.isEmpty())
        return QString();
    QString refusal = formatRefusal(cnp);
    if (!refusal.isEmpty())
        return refusal;
    bool ok = false;
    QString error;
    const QString other = employeeHolding(cnp, exceptId, &ok, &error);
    if (!ok)
        return error;
    if (!other.isEmpty())
        return tr("CNP-ul %1 il are deja salariatul %2. Un CNP apartine unui singur salariat.").arg(cnp, other);
    return QString();
}

QString dependantRefusal(const QVariant &idPersonal, const QString &cnp, const QVariant &exceptId)
{
    if (cnp.isEmpty())
        return tr("Completati CNP-ul persoanei intretinute: dupa el se numara persoanele in intretinere.");
    QString refusal = formatRefusal(cnp);
    if (!refusal.isEmpty())
        return refusal;
    bool ok = false;
    QString error;
    const QString other = dependantHolding(idPersonal, cnp, exceptId, &ok, &error);
    if (!ok)
        return error;
    if (!other.isEmpty())
        return tr("CNP-ul %1 il are deja persoana intretinuta %2 a acestui salariat: aceeasi persoana nu se numara "
                  "de doua ori.")
            .arg(cnp, other);
    return QString();
}

} // namespace QuorlixCnp
