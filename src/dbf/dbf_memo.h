// Readers of the memo files beside a DBF file: dBase III and IV (.dbt) and
// FoxPro (.fpt). Each reads one text, given the block number of the record.
#pragma once

#include "dbf_format.h"

#include <QString>

namespace DbfMemo {

enum Status { Ok, NoMemo, OpenError };

// The texts are in the DBF file's code page (header byte 29); without one,
// dBase III memos are IBM 850 and the others ISO 8859-1.

// dBase III: 512-byte blocks, the text ends before the first 0x1A.
Status readDbase3(const QString &memoFile, qint64 block, QString *text,
                  const DbfFormat::CodePage &codePage = DbfFormat::CodePage());
// dBase IV: 512-byte blocks with an 8-byte block header holding the length.
Status readDbase4(const QString &memoFile, qint64 block, QString *text,
                  const DbfFormat::CodePage &codePage = DbfFormat::CodePage());
// FoxPro: block size in bytes 6-7 of the file header (big-endian; bytes 4-5
// are unused and may hold anything), 8-byte big-endian block headers.
Status readFpt(const QString &memoFile, qint64 block, QString *text,
               const DbfFormat::CodePage &codePage = DbfFormat::CodePage());

} // namespace DbfMemo
