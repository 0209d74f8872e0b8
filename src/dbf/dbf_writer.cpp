/*
 * Rebuilds a DBF file from its loaded header and its data table, or writes a prepared buffer as a
 * whole file, both through QSaveFile. write copies the header bytes, then reads the table in key
 * order, 5000 rows per query. It builds each record field by field and appends each page of
 * records to the file. At the end it adds the 0x1A end mark and rewrites the first 8 header bytes
 * with the record count. Every failure after the file is opened cancels the write and returns the
 * error text.
 */
#include "dbf_writer.h"

#include "dbf_loader.h"
#include "quorlix_db.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

namespace DbfWriter {

DbfWriteResult write(const QString &fileName, DbfFormat::Header &header, const QString &dataTable, QSqlDatabase db,
                     const DbfFormat::KeptBytes &kept)
{
    DbfWriteResult result;
    const QList<DbfField> &fields = header.fields;
    // A non-empty refusal from the loader's field-name check ends the write before any file is
    // opened.
    result.error = DbfLoader::fieldNameRefusal(fileName, fields);
    if (!result.error.isEmpty())
        return result;
    const QString key = QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable);
    QString select = QLatin1String("SELECT ") + key;
    for (const DbfField &f : fields)
        select += QLatin1Char(',') + QuorlixDb::quoteIdentifier(f.name);
    // Pages by key keep memory small whatever the size of the table.
    constexpr int page = 5000;
    select += QLatin1String(" FROM ") + QuorlixDb::quoteIdentifier(dataTable) + QLatin1String(" WHERE ") + key
              + QLatin1String(" > ? ORDER BY ") + key + QLatin1String(" LIMIT ") + QString::number(page);

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    QByteArray headerBytes = header.bytes;
    if (file.write(headerBytes) != headerBytes.size()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    const int recordLength = header.recordLength;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(select)) {
        result.error = query.lastError().text();
        file.cancelWriting();
        return result;
    }
    // Keyset paging: each query asks for keys above the last one seen, starting above 0. With
    // 12000 rows the pages hold 5000, 5000 and 2000 rows, and the short last page ends the loop.
    // With exactly 10000 rows, a third query returns none and ends it.
    quint64 lastKey = 0;
    quint32 count = 0;
    QByteArray record;
    for (;;) {
        query.bindValue(0, lastKey);
        if (!query.exec()) {
            result.error = query.lastError().text();
            file.cancelWriting();
            return result;
        }
        int rows = 0;
        QByteArray chunk;
        while (query.next()) {
            ++rows;
            lastKey = query.value(0).toULongLong();
            record.clear();
            // The leading space is the record's deletion flag, so every written record is marked
            // as not deleted.
            record.append(' ');
            // kept is keyed first by row key, then by field index. Rows without any kept bytes
            // skip the per-field lookup.
            const auto keptRow = kept.isEmpty() ? kept.cend() : kept.constFind(lastKey);
            for (int i = 0; i < fields.size(); ++i) {
                if (keptRow != kept.cend()) {
                    // What the file held there, not the 0 the table shows for it.
                    const auto bytes = keptRow->constFind(i);
                    if (bytes != keptRow->cend()) {
                        // Kept bytes are padded on the left with spaces to the field length, or
                        // cut to it.
                        record.append(bytes->rightJustified(fields.at(i).length, ' ', true));
                        continue;
                    }
                }
                // Only C fields are checked for letters outside the code page. A single such
                // letter stops the whole save, and the message names the letter, the field and the
                // value.
                if (fields.at(i).type == QLatin1Char('C')) {
                    // Nothing becomes "?" without a word.
                    const QString missing = header.codePage.firstMissing(query.value(i + 1).toString());
                    if (!missing.isEmpty()) {
                        result.error = QCoreApplication::translate("QDbfEditor", "Litera \"%1\" din campul %2 (%3) nu exista in codul de pagina al fisierului.")
                                           .arg(missing, fields.at(i).name, query.value(i + 1).toString().simplified());
                        file.cancelWriting();
                        return result;
                    }
                }
                bool fits = true;
                record.append(DbfFormat::fieldBytes(fields.at(i), query.value(i + 1).toString(), &fits, header.codePage));
                if (!fits) {
                    result.error = QCoreApplication::translate("QDbfEditor", "The value %1 of the field %2 does not fit into its %3 characters.")
                                       .arg(query.value(i + 1).toString().simplified(), fields.at(i).name)
                                       .arg(fields.at(i).length);
                    file.cancelWriting();
                    return result;
                }
            }
            // Pads the record with spaces, or cuts it, to the header's record length when the
            // header gives one.
            if (recordLength > 0)
                record.resize(recordLength, ' ');
            chunk.append(record);
            ++count;
        }
        // Each page of records goes to the file in one write.
        if (!chunk.isEmpty() && file.write(chunk) != chunk.size()) {
            result.error = file.errorString();
            file.cancelWriting();
            return result;
        }
        if (rows < page)
            break;
    }
    // Bytes 4-7 take the count of records actually written. Only the first 8 bytes are rewritten
    // after seeking back; the rest of the header stays as first written.
    DbfFormat::setRecordCount(headerBytes, count);
    if (!file.write("\x1A", 1) || !file.seek(0) || file.write(headerBytes.left(8)) != 8) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    // The caller's header changes only after a successful commit, so a failed write leaves it as
    // it was.
    header.bytes = headerBytes;
    header.recordCount = count;
    result.records = count;
    result.ok = true;
    return result;
}

DbfWriteResult writeBytes(const QString &fileName, const QByteArray &bytes)
{
    DbfWriteResult result;
    QSaveFile file(fileName);
    // A failure to open and a short write are reported the same way, with the file's error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace DbfWriter
