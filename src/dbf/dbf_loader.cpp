#include "dbf_loader.h"

#include "quorlix_db.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace DbfLoader {

static QString q(const QString &name) { return QLatin1Char('`') + name + QLatin1Char('`'); }

// About two thousand values per statement: measured fastest here; much larger
// statements got slower per row, smaller ones pay more round trips.
int batchRows(int fieldCount)
{
    return qBound(1, 2000 / qMax(1, fieldCount), 256);
}

QString createDataTableSql(const QString &table, const QString &keyTable, const QList<DbfField> &fields)
{
    QString sql = QLatin1String("CREATE TABLE ") + q(table) + QLatin1String(" ( ") + q(QLatin1String("id_") + keyTable)
                  + QLatin1String(" int(10) unsigned NOT NULL AUTO_INCREMENT,");
    for (const DbfField &f : fields)
        sql += q(f.name) + DbfFormat::columnType(f) + QLatin1String(",\n");
    sql += QLatin1String("PRIMARY KEY (") + q(QLatin1String("id_") + keyTable)
           + QLatin1String(")) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    return sql;
}

static QString insertSql(const QString &table, const QList<DbfField> &fields, int rows)
{
    QStringList names;
    for (const DbfField &f : fields)
        names << q(f.name);
    QString row = QLatin1String("(");
    for (int i = 0; i < fields.size(); ++i)
        row += i ? QLatin1String(",?") : QLatin1String("?");
    row += QLatin1Char(')');
    QString sql = QLatin1String("INSERT INTO ") + q(table) + QLatin1String(" (") + names.join(QLatin1Char(','))
                  + QLatin1String(") VALUES ");
    sql.reserve(sql.size() + rows * (row.size() + 1));
    for (int r = 0; r < rows; ++r) {
        if (r)
            sql += QLatin1Char(',');
        sql += row;
    }
    return sql;
}

namespace {

// Drops the work tables unless the load got as far as swapping them in.
struct WorkTables {
    QSqlDatabase db;
    QStringList names;
    ~WorkTables()
    {
        QSqlQuery query(db);
        for (const QString &n : names)
            query.exec(QLatin1String("DROP TABLE IF EXISTS ") + q(n));
    }
};

} // namespace

DbfLoadResult load(const QString &fileName, QSqlDatabase db, const Progress &progress)
{
    DbfLoadResult result;
    const QString base = DbfFormat::baseName(fileName).toLower();
    result.dataTable = DbfFormat::dataTableName(fileName);
    result.structureTable = DbfFormat::structureTableName(fileName);

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("QDbfEditor", "DBF open error");
        return result;
    }
    if (!DbfFormat::isValidBaseName(base)) {
        result.error = QCoreApplication::translate("QDbfEditor", "The name of the DBF file cannot name its tables: %1\n"
                          "Use only letters, digits and underscore, at most %2 characters, before the first dot.")
                           .arg(DbfFormat::baseName(fileName)).arg(DbfFormat::MaxBaseNameLength);
        return result;
    }
    const QByteArray head = file.read(16);
    DbfFormat::Header &header = result.header;
    if (!DbfFormat::parseHeader(head, &header)) {
        result.error = QCoreApplication::translate("QDbfEditor", "DBF open error");
        return result;
    }
    file.seek(0);
    if (!DbfFormat::parseHeader(file.read(header.headerLength), &header)) {
        result.error = QCoreApplication::translate("QDbfEditor", "DBF open error");
        return result;
    }
    const QList<DbfField> &fields = header.fields;
    for (const DbfField &f : fields) {
        if (!DbfFormat::isValidFieldName(f.name)) {
            result.error = QCoreApplication::translate("QDbfEditor", "The DBF file has a field name that cannot be a column name: \"%1\"\n"
                              "Field names may hold only letters, digits and underscore, at most 11.")
                               .arg(f.name);
            return result;
        }
    }

    const QString workData = result.dataTable + QLatin1String("$load");
    const QString workStructure = result.structureTable + QLatin1String("$load");
    WorkTables work{db, {workData, workStructure, result.dataTable + QLatin1String("$old"),
                         result.structureTable + QLatin1String("$old")}};
    QSqlQuery query(db);
    auto fail = [&](const QSqlError &error) {
        result.error = error.text();
        return result;
    };
    for (const QString &n : work.names)
        if (!query.exec(QLatin1String("DROP TABLE IF EXISTS ") + q(n)))
            return fail(query.lastError());
    if (!query.exec(createDataTableSql(workData, result.dataTable, fields)))
        return fail(query.lastError());
    const QString structureKey = q(QLatin1String("id_") + result.structureTable);
    if (!query.exec(QLatin1String("CREATE TABLE ") + q(workStructure) + QLatin1String(" ( ") + structureKey
                    + QLatin1String(" int(10) unsigned NOT NULL AUTO_INCREMENT,\nfieldName text, \nfieldType text, \n"
                                    "fieldLength numeric, \nfieldDecimals numeric,\nPRIMARY KEY (")
                    + structureKey + QLatin1String(")\n) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")))
        return fail(query.lastError());

    {
        QuorlixDb::Transaction transaction(db);
        if (!transaction.isActive())
            return fail(transaction.lastError());

        const int fieldCount = int(fields.size());
        const int batch = batchRows(fieldCount);
        QSqlQuery full(db);
        if (!full.prepare(insertSql(workData, fields, batch)))
            return fail(full.lastError());
        int pending = 0;
        auto flush = [&](QSqlQuery &statement) { return statement.exec(); };

        const int recordLength = header.recordLength;
        const int perRead = qMax(1, (1 << 20) / qMax(1, recordLength));
        QByteArray buffer;
        file.seek(header.headerLength);
        quint32 r = 0;
        const quint32 progressStep = 5000;
        while (r < header.recordCount && recordLength > 0) {
            const quint32 want = qMin<quint32>(header.recordCount - r, quint32(perRead));
            buffer = file.read(qint64(want) * recordLength);
            const int complete = int(buffer.size() / recordLength);
            for (int k = 0; k < complete; ++k, ++r) {
                const char *rec = buffer.constData() + qint64(k) * recordLength;
                if (rec[0] == '*')
                    continue;
                for (int i = 0; i < fieldCount; ++i) {
                    const DbfField &f = fields.at(i);
                    const int available = qBound(0, recordLength - f.offset, int(f.length));
                    full.bindValue(pending * fieldCount + i, DbfFormat::loadText(f, rec + f.offset, available));
                }
                ++result.rowsLoaded;
                if (++pending == batch) {
                    if (!flush(full))
                        return fail(full.lastError());
                    pending = 0;
                }
                if (progress && (r + 1) % progressStep == 0)
                    progress(r + 1, header.recordCount);
            }
            if (quint32(complete) < want) {
                // The header counts more records than the file holds.
                result.truncated = true;
                break;
            }
        }
        result.recordsRead = r;
        if (pending > 0) {
            QSqlQuery rest(db);
            if (!rest.prepare(insertSql(workData, fields, pending)))
                return fail(rest.lastError());
            for (int i = 0; i < pending * fieldCount; ++i)
                rest.bindValue(i, full.boundValue(i));
            if (!flush(rest))
                return fail(rest.lastError());
        }

        QSqlQuery structure(db);
        if (!structure.prepare(QLatin1String("INSERT INTO ") + q(workStructure)
                               + QLatin1String(" (fieldName, fieldType, fieldLength, fieldDecimals) VALUES (?,?,?,?)")))
            return fail(structure.lastError());
        for (const DbfField &f : fields) {
            structure.bindValue(0, f.name);
            structure.bindValue(1, QString(f.type));
            structure.bindValue(2, int(f.length));
            structure.bindValue(3, int(f.decimals));
            if (!structure.exec())
                return fail(structure.lastError());
        }
        if (!transaction.commit())
            return fail(transaction.lastError());
    }

    // Swap the new tables in with one atomic rename; the placeholders make
    // sure both old names exist so the rename has something to move away.
    const QString oldData = result.dataTable + QLatin1String("$old");
    const QString oldStructure = result.structureTable + QLatin1String("$old");
    if (!query.exec(QLatin1String("CREATE TABLE IF NOT EXISTS ") + q(result.dataTable) + QLatin1String(" (i int)"))
        || !query.exec(QLatin1String("CREATE TABLE IF NOT EXISTS ") + q(result.structureTable)
                       + QLatin1String(" (i int)"))
        || !query.exec(QLatin1String("RENAME TABLE ") + q(result.dataTable) + QLatin1String(" TO ") + q(oldData)
                       + QLatin1String(", ") + q(workData) + QLatin1String(" TO ") + q(result.dataTable)
                       + QLatin1String(", ") + q(result.structureTable) + QLatin1String(" TO ") + q(oldStructure)
                       + QLatin1String(", ") + q(workStructure) + QLatin1String(" TO ")
                       + q(result.structureTable)))
        return fail(query.lastError());
    result.ok = true;
    return result; // the work guard drops the old tables
}

} // namespace DbfLoader
