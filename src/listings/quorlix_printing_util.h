// What the built-in printouts share: where a report file goes, the "Eroare"
// box after a failed statement, the per-user work tables, and the fixed-width
// and amount forms of the reports.
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QString>
#include <QVariantList>

namespace QuorlixPrintingUtil {

// A relative name lies in the reports folder; an absolute one stays.
QString reportFile(const QString &name);

// Opens `file` on reportFile(name) for writing (append or replace). When it
// cannot be opened, the "Error" box of `context` names the path; false then.
bool openReport(QFile *file, const QString &name, bool append, const char *context);

// A report being written: its file and the stream on it.
struct Report {
    QFile file;
    QTextStream stream;
    // openReport() and the stream with its encoding; false when not opened.
    bool open(const QString &name, bool append, QStringConverter::Encoding encoding, const char *context);
};

// prepare + bind + exec; a failure shows the "Eroare" box of `context` with
// the driver's text. The query then simply has no rows.
bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values, const char *context);

// nume_firma of quorlix_detalii (the last row), empty without one.
QString companyName(QSqlQuery &query, const char *context);

// The user's work table (user name + suffix, named by the same function as
// the formula that makes it), backtick-quoted, when `columns` of it can be
// read on `db`. Otherwise an "Eroare" box in words names the table and the text is
// empty: the printout then stops before it opens its file.
QString readableUserTable(const QSqlDatabase &db, const QString &suffix, const QString &columns,
                          const char *context);

// The Romanian name of month 1 to 12 as the headings write it; empty otherwise.
QString monthName(int month);

// A value as text: dates as yyyy-MM-dd, NULL as empty.
QString text(const QVariant &value);

// The form of the server's format(x,2): two decimals, "," between groups.
QString grouped(double value);
// Two decimals, no group separators.
inline QString fixed(double value) { return QString::number(value, 'f', 2); }

// Fixed-width fields: a longer text is written whole.
inline QString left(const QString &s, int width) { return s.leftJustified(width, QLatin1Char(' ')); }
inline QString right(const QString &s, int width) { return s.rightJustified(width, QLatin1Char(' ')); }
// A field that cuts its text to the width.
inline QString cut(const QString &s, int width) { return s.left(width).leftJustified(width, QLatin1Char(' ')); }
inline QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

} // namespace QuorlixPrintingUtil
