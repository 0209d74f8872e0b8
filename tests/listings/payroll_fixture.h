// DBF files of another payroll program for the payroll tests, written by the
// program's own field encoder and file writer.
#pragma once

#include "dbf_format.h"
#include "dbf_writer.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtEndian>

namespace PayrollFixture {

inline DbfField field(const char *name, char type, int length, int decimals = 0)
{
    DbfField f;
    f.name = QString::fromLatin1(name);
    f.type = QLatin1Char(type);
    f.length = quint8(length);
    f.decimals = quint8(decimals);
    return f;
}

// A dBase III file of `fields` holding one record per row of texts.
inline bool writeDbf(const QString &path, const QList<DbfField> &fields, const QList<QStringList> &rows)
{
    int recordLength = 1;
    for (const DbfField &f : fields)
        recordLength += f.length;
    QByteArray bytes(32, '\0');
    bytes[0] = char(0x03);
    bytes[1] = char(126);
    bytes[2] = char(2);
    bytes[3] = char(28);
    qToLittleEndian<quint32>(quint32(rows.size()), bytes.data() + 4);
    qToLittleEndian<quint16>(quint16(32 + 32 * fields.size() + 1), bytes.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), bytes.data() + 10);
    for (const DbfField &f : fields) {
        QByteArray d(32, '\0');
        const QByteArray name = f.name.toLatin1();
        d.replace(0, name.size(), name);
        d[11] = char(f.type.toLatin1());
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        bytes += d;
    }
    bytes += '\x0D';
    for (const QStringList &row : rows) {
        bytes += ' ';
        for (int i = 0; i < fields.size(); ++i)
            bytes += DbfFormat::fieldBytes(fields.at(i), row.value(i));
    }
    bytes += '\x1A';
    return DbfWriter::writeBytes(path, bytes).ok;
}

// Tarvis's employees and salaries files (the layout formula 20.01 reads).
inline bool writePersonal(const QString &path, const QList<QStringList> &rows)
{
    return writeDbf(path, {field("NUME", 'C', 30), field("PRENUME", 'C', 30), field("CNP", 'C', 13), field("SEX", 'C', 1),
                           field("IBAN", 'C', 34)},
                    rows);
}

inline bool writeSalarii(const QString &path, const QList<QStringList> &rows)
{
    return writeDbf(path, {field("CNP", 'C', 13), field("FUNCTIA", 'C', 30), field("SALAR_BRUT", 'N', 12, 2),
                           field("AVANS", 'N', 12, 2), field("NORMA", 'N', 2)},
                    rows);
}

} // namespace PayrollFixture
