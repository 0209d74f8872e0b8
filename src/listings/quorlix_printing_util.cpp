/*
 * Helpers the built-in printouts share. They turn a report name into a path in the reports folder,
 * open the report file or stream with an error box that names the path, and run a bound statement
 * that shows its own failure. They also check that the user's work table can be read before a
 * printout starts, and turn months, SQL values and amounts into the forms the reports print. Every
 * message is translated in the caller's `context`, so each box reads as the calling printout's
 * own.
 */
#include "quorlix_printing_util.h"

#include "qgestprelucrari.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>

namespace QuorlixPrintingUtil {

QString reportFile(const QString &name)
{
    // An empty name is passed to reportPath as well; only a name that is not relative comes back
    // unchanged.
    if (name.isEmpty() || QFileInfo(name).isRelative())
        return QuorlixData::reportPath(name);
    return name;
}

bool openReport(QFile *file, const QString &name, bool append, const char *context)
{
    file->setFileName(reportFile(name));
    // Append adds to the end of an earlier report, while Truncate empties an existing file first;
    // Text mode writes the platform's line endings.
    const QIODevice::OpenMode mode = append ? QIODevice::Append | QIODevice::Text
                                            : QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text;
    // A folder of that name opens on some systems but takes no report.
    if (!QFileInfo(file->fileName()).isDir() && file->open(mode))
        return true;
    QuorlixMessage::critical(nullptr, QCoreApplication::translate(context, "Eroare"),
                             QCoreApplication::translate(context, "Nu pot scrie fisierul pentru listare ")
                                 + file->fileName());
    return false;
}

bool Report::open(const QString &name, bool append, QStringConverter::Encoding encoding, const char *context)
{
    // The stream gets its device only after the file opened, so a failed open leaves the stream
    // unbound.
    if (!openReport(&file, name, append, context))
        return false;
    stream.setDevice(&file);
    stream.setEncoding(encoding);
    return true;
}

bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *context)
{
    if (QuorlixDb::exec(query, sql, values))
        return true;
    QuorlixDb::reportError(query.lastError(), nullptr, QCoreApplication::translate(context, "Eroare"));
    return false;
}

QString companyName(QSqlQuery &query, const char *context)
{
    QString name;
    // The result is not checked because exec has already shown the box; the loop then reads no
    // rows and the name stays empty.
    exec(query, QStringLiteral("SELECT nume_firma FROM quorlix_detalii"), {}, context);
    while (query.next())
        name = query.value(0).toString();
    return name;
}

// The refusal below is translated in the contexts of the printouts that call it.
[[maybe_unused]] static const char *const s_unreadableTable[] = {
    QT_TRANSLATE_NOOP("QQuorlixPrinting",
                      "Nu pot citi tabela de lucru %1, pe care o pregateste prelucrarea listarii. Listarea nu a fost scrisa."),
    QT_TRANSLATE_NOOP("QGestPrinting",
                      "Nu pot citi tabela de lucru %1, pe care o pregateste prelucrarea listarii. Listarea nu a fost scrisa.")};

QString readableUserTable(const QSqlDatabase &db, const QString &suffix, const QString &columns,
                          const char *context)
{
    // Named as the formula that makes it names it, whatever the user's name.
    const QString name = QGestPrelucrari::workTableName(g_userName + suffix);
    const QString quoted = QuorlixDb::quoteIdentifier(name);
    QSqlQuery probe(db);
    // LIMIT 0 reads no data, yet the statement still fails when the table or any listed column is
    // missing, so it tests exactly `columns`. An empty quoted name skips the probe and goes
    // straight to the box.
    if (!quoted.isEmpty()
        && QuorlixDb::exec(probe, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + quoted
                                      + QStringLiteral(" LIMIT 0")))
        return quoted;
    QuorlixMessage::critical(nullptr, QCoreApplication::translate(context, "Eroare"),
                             QCoreApplication::translate(context, "Nu pot citi tabela de lucru %1, pe care o "
                                                                  "pregateste prelucrarea listarii. Listarea nu a "
                                                                  "fost scrisa.")
                                 .arg(name));
    return QString();
}

QString monthName(int month)
{
    static const char *const names[] = {"Ianuarie", "Februarie", "Martie",     "Aprilie",   "Mai",      "Iunie",
                                        "Iulie",    "August",    "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    // Month 3 reads names[2], "Martie"; 0, 13 or a negative month gives an empty text instead of
    // reading outside the array.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

QString text(const QVariant &value)
{
    if (value.isNull())
        return QString();
    // A timestamp keeps only its date, so it prints like a plain date with the time dropped.
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(Qt::ISODate);
    return value.toString();
}

QString grouped(double value)
{
    QLocale c = QLocale::c();
    // QLocale::c() leaves the group separators out unless told otherwise.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    // 1234567.891 becomes "1,234,567.89": 'f' with 2 decimals rounds, and the C locale puts ','
    // between groups and '.' before the decimals.
    return c.toString(value, 'f', 2);
}

} // namespace QuorlixPrintingUtil
