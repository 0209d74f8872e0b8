// Writes a DBF file anew from the header read at load time and the rows of its
// data table. The file is replaced atomically (QSaveFile): on any failure the
// existing file stays as it was.
#pragma once

#include "dbf_format.h"

#include <QSqlDatabase>
#include <QString>

struct DbfWriteResult {
    bool ok = false;
    QString error;     // what failed, for the user
    quint32 records = 0;
};

namespace DbfWriter {

// `header` gets the number of records written into bytes 4-7 when the write
// succeeded. Rows are written in the order of the table's key; a field in
// `kept` is written as the bytes given there, whatever the table holds.
DbfWriteResult write(const QString &fileName, DbfFormat::Header &header, const QString &dataTable,
                     QSqlDatabase db, const DbfFormat::KeptBytes &kept = DbfFormat::KeptBytes());

// Writes `bytes` as the whole file, replacing it atomically (exports that
// assemble their file in memory).
DbfWriteResult writeBytes(const QString &fileName, const QByteArray &bytes);

} // namespace DbfWriter
