// Readers of the memo files beside a DBF file: dBase III and IV (.dbt) and
// FoxPro (.fpt). Each reads one text, given the block number of the record.
#pragma once

#include <QString>

namespace DbfMemo {

enum Status { Ok, NoMemo, OpenError };

// dBase III: 512-byte blocks, the text ends before the first 0x1A (IBM 850).
Status readDbase3(const QString &memoFile, qint64 block, QString *text);
// dBase IV: 512-byte blocks with an 8-byte block header holding the length.
Status readDbase4(const QString &memoFile, qint64 block, QString *text);
// FoxPro: block size in the file header, 8-byte big-endian block headers.
Status readFpt(const QString &memoFile, qint64 block, QString *text);

} // namespace DbfMemo
