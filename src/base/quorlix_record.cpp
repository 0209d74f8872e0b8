#include "quorlix_record.h"

#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace QuorlixRecord {

bool exists(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key,
            QSqlError *error, const QString &extra, const QVariantList &extraValues)
{
    const QString t = QuorlixDb::quoteIdentifier(table);
    const QString k = QuorlixDb::quoteIdentifier(keyColumn);
    if (t.isEmpty() || k.isEmpty())
        return false;
    QString sql = QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") + k + QStringLiteral("=?");
    if (!extra.isEmpty())
        sql += QStringLiteral(" AND ") + extra;
    QSqlQuery q(db);
    if (!QuorlixDb::exec(q, sql, QVariantList{key} + extraValues)) {
        if (error)
            *error = q.lastError();
        return false;
    }
    return q.next();
}

QString goneText()
{
    return QCoreApplication::translate("QuorlixRecord",
                                       "Inregistrarea a fost stearsa intre timp (de alt utilizator): ce ati scris "
                                       "nu a fost salvat.\nFormularul ramane deschis cu datele scrise; "
                                       "inchideti-l cu Cancel.");
}

bool stillThere(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key,
                QWidget *parent, const QString &extra, const QVariantList &extraValues)
{
    QSqlError error;
    if (exists(db, table, keyColumn, key, &error, extra, extraValues))
        return true;
    const QString title = QCoreApplication::translate("QuorlixRecord", "Eroare");
    if (error.isValid())
        QuorlixDb::reportError(error, parent, title);
    else
        QuorlixMessage::critical(parent, title, goneText());
    return false;
}

} // namespace QuorlixRecord
