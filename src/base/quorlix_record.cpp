/*
 * Checks whether a form's row still exists before it writes, and turns refused-value driver errors
 * into text the user can act on. stillThere() wraps exists(): it shows the driver's text when the
 * lookup failed and goneText() when the row is simply absent. valueRefusal() reads the column
 * named in the error, asks information_schema what that column accepts, and words the limit using
 * the field's caption.
 */
#include "quorlix_record.h"

#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

namespace QuorlixRecord {

bool exists(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key,
            QSqlError *error, const QString &extra, const QVariantList &extraValues)
{
    const QString t = QuorlixDb::quoteIdentifier(table);
    const QString k = QuorlixDb::quoteIdentifier(keyColumn);
    // An empty quoted name stops here: the function returns false, runs no query and leaves *error
    // untouched.
    if (t.isEmpty() || k.isEmpty())
        return false;
    QString sql = QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") + k + QStringLiteral("=?");
    if (!extra.isEmpty())
        sql += QStringLiteral(" AND ") + extra;
    QSqlQuery q(db);
    // The key is bound first, so the placeholders of `extra` take extraValues in order after it;
    // for example, extra "username=?" with {x} binds the key, then x.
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

QString valueRefusal(const QSqlError &error, const QSqlDatabase &db, const QHash<QString, QString> &captions)
{
    const QString code = error.nativeErrorCode();
    // Only these five native codes count as a refused value; any other error gives an empty text,
    // so the caller keeps its own message.
    if (code != QLatin1String("1264") && code != QLatin1String("1265") && code != QLatin1String("1406")
        && code != QLatin1String("1366") && code != QLatin1String("1292"))
        return QString();
    // "... for column 'x' at row 1", or "... for column `db`.`table`.`x` at row 1".
    static const QRegularExpression columnPart(QStringLiteral("column ((?:[`'][A-Za-z0-9_]+[`']\\.?)+)"));
    const QRegularExpressionMatch m = columnPart.match(error.databaseText());
    if (!m.hasMatch())
        return QString();
    // Example: "column `db`.`t`.`price` at row 1" captures "`db`.`t`.`price`", which splits into
    // three quoted parts; dropping each part's first and last character gives db, t and price, so
    // the column is price and the table is t. A bare 'x' gives only x and an empty table.
    QStringList names = m.captured(1).split(QLatin1Char('.'));
    for (QString &name : names)
        name = name.mid(1, name.size() - 2);
    const QString column = names.last();
    const QString table = names.size() > 1 ? names.at(names.size() - 2) : QStringLiteral("");
    const auto tr = [](const char *text) { return QCoreApplication::translate("QuorlixDb", text); };
    // What the column holds, from the schema of the company the write went to.
    QString holds;
    QSqlQuery q(db);
    // An empty table binds '' to both table placeholders, which makes the TABLE_NAME test true for
    // every table, so the column is matched by name alone.
    const QString sql = QStringLiteral("SELECT DISTINCT DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, "
                                       "NUMERIC_SCALE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=DATABASE() "
                                       "AND COLUMN_NAME=? AND (?='' OR TABLE_NAME=?)");
    if (QuorlixDb::exec(q, sql, {column, table, table}) && q.next()) {
        const QString type = q.value(0).toString().toLower();
        if (type.contains(QLatin1String("char")) || type.contains(QLatin1String("text"))) {
            holds = tr("cel mult %1 caractere").arg(q.value(1).toString());
        } else if (type == QLatin1String("decimal")) {
            const int precision = q.value(2).toInt();
            const int scale = q.value(3).toInt();
            // Example: DECIMAL(10,2) gives 8 digits before the point and 2 after, with a largest
            // value of 99999999.99; with scale 0 no point is added.
            holds = tr("un numar de cel mult %1 cifre inainte de zecimale si %2 zecimale (cel mult %3)")
                        .arg(precision - scale)
                        .arg(scale)
                        .arg(QString(precision - scale, QLatin1Char('9'))
                             + (scale > 0 ? QLatin1Char('.') + QString(scale, QLatin1Char('9')) : QString()));
        } else if (type.contains(QLatin1String("int"))) {
            holds = tr("un numar intreg de cel mult %1 cifre").arg(q.value(2).toString());
        } else if (type == QLatin1String("date")) {
            holds = tr("o data de forma an-luna-zi");
        }
        // Columns of that name that differ between tables: no limit is named
        // rather than a wrong one.
        if (q.next())
            holds.clear();
    }
    // The user knows a field by its caption, not by its column.
    const QString caption = captions.value(column.toLower());
    const QString refused =
        caption.isEmpty() ? tr("Valoarea campului %1 nu a fost salvata: nu incape in camp.").arg(column)
                          : tr("Valoarea campului \"%1\" nu a fost salvata: nu incape in camp.").arg(caption);
    // When the schema gave no limit (an unknown type, a failed lookup or differing columns), only
    // the refusal sentence is returned.
    return holds.isEmpty() ? refused
                           : refused + QLatin1Char(' ') + tr("Campul primeste %1.").arg(holds);
}

bool stillThere(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key,
                QWidget *parent, const QString &extra, const QVariantList &extraValues)
{
    QSqlError error;
    // After false, an invalid error means the query ran and found no row; a valid error means the
    // lookup itself failed, and its driver text replaces goneText().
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
