// The payroll DBF export: one export definition (quorlix.salar_export_files)
// becomes one DBF file, the ready header of its structure file followed by one
// record per row of the export template's header, detail and footer queries.
#pragma once

#include "dbf_format.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QSalarExport : public QObject
{
    Q_OBJECT
public:
    struct Field {
        QString line;
        QString expression;
        QString type;
        QString width;
        QString decimals;
    };

    QSalarExport();
    // Writes the file of definition idFiles; "\S" and the processings get
    // `condition`. Returns the full path written, or empty when none was.
    QString exportFile(const QString &condition, int idFiles);

    // Steps of exportFile, public for the tests.
    void setTemplateFile(const QString &name) { m_formatFile = name; }
    bool parseTemplate();
    const QStringList &proceedLines() const { return m_proceed; }
    const QList<Field> &detailFields() const { return m_detailFields; }
    const QList<Field> &footerFields() const { return m_footerFields; }
    void setWorkingDate(const QString &year, const QString &month, const QString &day);
    void setCondition(const QString &condition) { m_condition = condition; }
    QString expandEscapes(const QString &text) const;
    // Replaces the "~" codes of `name` for the date and fiscal code given.
    static QString expandFileName(const QString &name, const QDate &current, const QString &fiscalCode);
    // The bytes one field line writes for `value` (exactly the column's
    // length), text in `codePage`: a letter it lacks goes in as its base
    // letter, and with no code page (the structure file names none) every
    // letter does, so that any reader takes the text as written. A number
    // wider than its column is starred and turns *fits false.
    static QByteArray columnBytes(const Field &field, const QVariant &value,
                                  const DbfFormat::CodePage &codePage = DbfFormat::CodePage(), bool *fits = nullptr);

private:
    void splitFieldLines(QList<Field> &fields);
    // Why a field's decimals are refused (for the user); empty when all fit.
    QString decimalsError() const;
    void expandConditionEscapes(QStringList &lines);
    // -1 when the query failed.
    int writeRecords(const QList<Field> &fields, const QStringList &tables, const QStringList &conditions);
    void makeOutputFileName();
    void clearLists();

    QByteArray m_bytes;
    QString m_condition;
    QString m_year;
    QString m_month;
    QString m_day;
    QString m_formatFile;
    QString m_outputFile;
    QString m_structureFile;
    QStringList m_proceed;
    QStringList m_headerTables, m_detailTables, m_footerTables;
    QStringList m_headerConditions, m_detailConditions, m_footerConditions;
    QList<Field> m_headerFields, m_detailFields, m_footerFields;
};
