// dBase / FoxPro table files: the header as read, the fields, and how each
// field type becomes the text of its MySQL copy and back into bytes.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

struct DbfField {
    QString name;     // descriptor bytes before the first zero byte
    QChar type;       // type letter
    quint8 length = 0;
    quint8 decimals = 0;
    int offset = 0;   // position in the record (the deletion flag is byte 0)
    QString value;    // working text of the loader
};

namespace DbfFormat {

constexpr int FileHeaderSize = 32;
constexpr int DescriptorSize = 32;
// The longest base name whose tables (and the work names of a load) stay
// within the 64 characters of a MySQL table name.
constexpr int MaxBaseNameLength = 57;
constexpr int MaxFieldNameLength = 11;

// The code page named by header byte 29 (the language driver), in which the
// texts of "C" fields and of memos are read and written. Byte 0, or a value
// that names no code page this program can convert, keeps the rule of files
// without one: ISO 8859-1 fields, IBM 850 dBase III memos, ISO 8859-1 other
// memos.
class CodePage
{
public:
    CodePage() = default;
    explicit CodePage(quint8 languageDriver);
    static CodePage ofHeader(const QByteArray &headerBytes);
    // A code page by its codec name ("IBM852", "windows-1250", "ISO-8859-1");
    // not set when this system cannot convert it.
    static CodePage named(const QByteArray &codec);
    // The codec name byte 29 maps to (empty when none), whether or not
    // this system can convert it.
    static QByteArray codecName(quint8 languageDriver);

    bool isSet() const { return m_data != nullptr; }
    QByteArray name() const;
    // `length` bytes of a field (ISO 8859-1 when not set).
    QString decode(const char *bytes, int length) const;
    // At most `length` bytes; a character the code page lacks becomes "?",
    // and a character is never cut in half. A comma-below Ș ș Ț ț goes in as
    // the cedilla letter when the code page holds only that one.
    QByteArray encode(const QString &text, int length) const;
    // The first character of `text` that encode() could not hold (empty when
    // every one fits).
    QString firstMissing(const QString &text) const;
    // `text` with every character the code page lacks replaced by its base
    // letter (ă, â -> a; ș, ş -> s), "?" only when it has none.
    QString withBaseLetters(const QString &text) const;
    // A memo's bytes; when not set, IBM 850 for dBase III, else ISO 8859-1.
    QString decodeMemo(const QByteArray &bytes, bool dbase3) const;
    // The character of every byte (256 entries) when each byte is one
    // character (ISO 8859-1 when not set); nullptr for a code page of
    // several bytes per character.
    const char16_t *byteTable() const;

    struct Data;

private:
    const Data *m_data = nullptr;
};

struct Header {
    QByteArray bytes;          // every header byte as read (written back as is)
    quint32 recordCount = 0;
    quint16 headerLength = 0;
    quint16 recordLength = 0;
    QList<DbfField> fields;
    CodePage codePage;         // from byte 29
    quint8 version() const { return bytes.isEmpty() ? 0 : quint8(bytes.at(0)); }
    // Bytes of a record that the deletion flag and the fields take.
    int fieldsLength() const
    {
        int used = 1;
        for (const DbfField &f : fields)
            used += f.length;
        return used;
    }
};

// Fills the counts and fields from the header bytes (at least the first 12).
bool parseHeader(const QByteArray &bytes, Header *header);
// Whether the version byte is one of dBase 7, whose field descriptors are 48
// bytes long; every other version byte has the dBase III/IV layout read here.
bool hasWideDescriptors(quint8 version);
// Why a parsed header is not one of a DBF file of `fileSize` bytes (dBase 7,
// a header length, descriptors or record length that do not agree), for the
// user; empty when it is one.
QString headerProblem(const Header &header, qint64 fileSize);
// Puts the record count into bytes 4-7.
void setRecordCount(QByteArray &headerBytes, quint32 count);

// `text` without diacritics on the letters outside ASCII (ă â -> a, î -> i,
// ș ş -> s, ț ţ -> t, capitals alike); other characters unchanged.
QString baseLetters(const QString &text);
// The cedilla letters ş ţ Ş Ţ of old code pages as the comma-below letters ș ț
// Ș Ț that Romanian is typed with today.
QString commaBelow(const QString &text);

// Why a number field's bytes are not an amount the file meant (for the user),
// empty when they are one: blanks, or [+-]digits[.digits] with no more
// decimals than the field declares. Anything else (an overflow's asterisks,
// grouping blanks or commas, hand-typed text) is 0 in the editor's table,
// which shows and saves the file's own bytes for it (KeptBytes).
QString numberProblem(const char *bytes, int length, int decimals);

// The bytes of number fields that a save writes as the file held them, by
// the row's key in the data table and the field's index: fields whose bytes
// the load could not read as a number, as long as nobody edits them.
using KeptBytes = QHash<quint64, QHash<int, QByteArray>>;

// File name without its folder and without everything from its first dot.
QString baseName(const QString &fileName);
QString dataTableName(const QString &fileName);
QString structureTableName(const QString &fileName);
// Letters, digits and underscore, at most 11: usable as a column name.
bool isValidFieldName(const QString &name);
bool isValidBaseName(const QString &base);

// Column type text of the data table, appended after the column name.
QString columnType(const DbfField &field);
// Types whose values the data table holds as hexadecimal text.
bool isHexType(const DbfField &field);

// The text the loader stores for one field; `bytes` points at the field's
// `available` bytes in the record (fewer than its length at a short record).
QString loadText(const DbfField &field, const char *bytes, int available, const CodePage &codePage = CodePage());
// A number field's bytes split into sign, integer and fraction digits (blanks
// and zero bytes around it left out); `plain` when that is all there is.
struct NumberParts {
    bool negative = false;
    int intStart = 0, intEnd = 0;   // digits before the point
    int fracStart = 0, fracEnd = 0; // digits after it
    int begin = 0, end = 0;         // the text without the blanks around it
    bool plain = false;             // [+-]digits[.digits] with at least one digit
    // Blanks, or a plain number with at most `decimals` places: the amount
    // the file meant (what numberProblem() lets through).
    bool exact(int decimals) const { return begin == end || (plain && fracEnd - fracStart <= decimals); }
};
NumberParts splitNumber(const char *bytes, int length);
// Exact fixed-point text of a number field's bytes with `decimals` places
// (blanks or anything that is not a number: zero).
QString numberText(const char *bytes, int length, int decimals);

// The field's bytes (exactly its length) for a value of the data table.
// `fits` turns false for a number that does not fit into the field.
QByteArray fieldBytes(const DbfField &field, const QString &value, bool *fits = nullptr,
                      const CodePage &codePage = CodePage());

QString toHex(const QByteArray &bytes);
QByteArray fromHex(const QString &text);

// Byte-valued types as the edit form and the model show them.
bool hexToCurrency(const QString &hex, qint64 *tenThousandths);
QString currencyText(qint64 tenThousandths, bool grouped);
// An amount typed as text, times 10000 and rounded half away from zero.
bool parseCurrency(const QString &text, qint64 *tenThousandths);
QString currencyToHex(qint64 tenThousandths);
QString intToHex(qint32 value);
bool hexToInt(const QString &hex, qint32 *value);
bool hexToUInt(const QString &hex, quint32 *value);
QString doubleToHex(double value);
bool hexToDouble(const QString &hex, double *value);
QString dateTimeToHex(const QDateTime &dateTime);
// Julian day (0 when none) and milliseconds since midnight.
bool hexToDateTime(const QString &hex, qint32 *julianDay, quint32 *msecs);

enum class MemoKind { None, Dbase3, Dbase4, FoxPro };
MemoKind memoKind(quint8 version);
// The memo file that belongs to `fileName` for the version byte.
QString memoFileName(const QString &fileName, quint8 version);

// Linux file names are case-sensitive while the files come from systems whose
// names are not: the path itself when it exists, else a file of the same
// folder whose name differs only in letter case, else the path unchanged.
QString findFileIgnoringCase(const QString &path);

} // namespace DbfFormat
