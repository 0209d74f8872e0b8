/*
 * Reads one memo text from a .dbt or .fpt file, given the record's block number. Each reader finds
 * the file ignoring case and turns the block number into a byte offset. It reads only through
 * readAt, which stops at the file end, and decodes the bytes with the caller's code page.
 */
#include "dbf_memo.h"

#include "dbf_format.h"

#include <QFile>
#include <QtEndian>

namespace DbfMemo {

// The bytes before the first zero byte.
static QString textUpToZero(const QByteArray &bytes, const DbfFormat::CodePage &codePage)
{
    return codePage.decode(bytes.constData(), int(qstrnlen(bytes.constData(), bytes.size())));
}

// At most `length` bytes from `position`, never past the end of the file (a
// damaged length must not make us allocate gigabytes).
static QByteArray readAt(QFile &file, qint64 position, qint64 length)
{
    if (position < 0 || length <= 0 || position >= file.size() || !file.seek(position))
        return QByteArray();
    return file.read(qMin(length, file.size() - position));
}

Status readDbase3(const QString &memoFile, qint64 block, QString *text, const DbfFormat::CodePage &codePage)
{
    // The block is checked before the file is opened, so here a missing memo file still gives
    // NoMemo. The two other readers open the file first and return OpenError for it.
    if (block <= 0)
        return NoMemo;
    QFile file(DbfFormat::findFileIgnoringCase(memoFile));
    if (!file.open(QIODevice::ReadOnly))
        return OpenError;
    QByteArray bytes;
    // Block 3 starts at byte 1536. A text without 0x1A runs on through each following block until
    // readAt returns nothing at the file end.
    qint64 position = block * 512;
    int end = -1;
    for (;;) {
        const QByteArray chunk = readAt(file, position, 512);
        if (chunk.isEmpty())
            break;
        end = chunk.indexOf('\x1A');
        if (end >= 0) {
            bytes += chunk.left(end);
            break;
        }
        bytes += chunk;
        position += 512;
    }
    *text = codePage.decodeMemo(bytes, true);
    return Ok;
}

Status readDbase4(const QString &memoFile, qint64 block, QString *text, const DbfFormat::CodePage &codePage)
{
    QFile file(DbfFormat::findFileIgnoringCase(memoFile));
    if (!file.open(QIODevice::ReadOnly))
        return OpenError;
    // Block 0 is the file's own header, never a memo.
    if (block <= 0)
        return NoMemo;
    const QByteArray head = readAt(file, block * 512, 8);
    if (head.size() < 8) {
        text->clear();
        return Ok;
    }
    // Bytes 4-7 are taken as a length that includes this 8-byte header, so 8 is subtracted below.
    // A stored length of 8 or less gives an empty text, since readAt refuses lengths of 0 or less.
    const quint32 length = qFromLittleEndian<quint32>(head.constData() + 4);
    *text = textUpToZero(readAt(file, block * 512 + 8, qint64(length) - 8), codePage);
    return Ok;
}

Status readFpt(const QString &memoFile, qint64 block, QString *text, const DbfFormat::CodePage &codePage)
{
    QFile file(DbfFormat::findFileIgnoringCase(memoFile));
    if (!file.open(QIODevice::ReadOnly))
        return OpenError;
    if (block <= 0)
        return NoMemo;
    const QByteArray fileHead = readAt(file, 0, 8);
    if (fileHead.size() < 8) {
        text->clear();
        return Ok;
    }
    // With a block size of 64, block 10 has its header at byte 640 and its text from byte 648.
    // Here the length in bytes 4-7 of that header is used as the text's length alone.
    const qint64 blockSize = qFromBigEndian<quint16>(fileHead.constData() + 6);
    const QByteArray head = readAt(file, block * blockSize, 8);
    if (head.size() < 8) {
        text->clear();
        return Ok;
    }
    const quint32 length = qFromBigEndian<quint32>(head.constData() + 4);
    *text = textUpToZero(readAt(file, block * blockSize + 8, length), codePage);
    return Ok;
}

} // namespace DbfMemo
