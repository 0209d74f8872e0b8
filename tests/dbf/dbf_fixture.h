// Builds small DBF and memo files byte by byte for the tests, independently
// of the program's own writer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

namespace DbfFixture {

struct Field {
    const char *name;
    char type;
    int length;
    int decimals;
};

inline void putLe16(QByteArray &b, int at, quint16 v) { qToLittleEndian<quint16>(v, b.data() + at); }
inline void putLe32(QByteArray &b, int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); }

// Header, descriptors, 0x0D, records (each given whole: flag + field bytes),
// 0x1A. `recordCount` < 0 writes the number of records given.
inline QByteArray dbf(quint8 version, const QList<Field> &fields, const QList<QByteArray> &records,
                      int recordCount = -1, bool terminator = true)
{
    int recordLength = 1;
    for (const Field &f : fields)
        recordLength += f.length;
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray b(32, '\0');
    b[0] = char(version);
    b[1] = char(124); // 2024-05-31
    b[2] = char(5);
    b[3] = char(31);
    putLe32(b, 4, quint32(recordCount < 0 ? records.size() : recordCount));
    putLe16(b, 8, quint16(headerLength));
    putLe16(b, 10, quint16(recordLength));
    b[29] = char(0x00); // no language driver: ISO 8859-1 fields
    for (const Field &f : fields) {
        QByteArray d(32, '\0');
        const QByteArray name(f.name);
        d.replace(0, name.size(), name);
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        b += d;
    }
    b += terminator ? '\x0D' : '\0';
    for (const QByteArray &r : records)
        b += r;
    b += '\x1A';
    return b;
}

inline QByteArray pad(const QByteArray &text, int length, char with = ' ')
{
    return (text + QByteArray(length, with)).left(length);
}

inline QByteArray padLeft(const QByteArray &text, int length)
{
    return (QByteArray(length, ' ') + text).right(length);
}

inline bool save(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray load(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace DbfFixture
