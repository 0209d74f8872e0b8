/*
 * Reads and writes the pieces of a DBF table: it parses the file header and field descriptors,
 * maps the header's language-driver byte to a code page, and converts each field between its
 * fixed-width record bytes and text. CodePage holds a pointer to one cached, shared Data per codec
 * name; one-byte code pages get lookup tables both ways, others go through QTextCodec, and a null
 * Data means Latin-1. Text fields go through the code page, numbers through exact rounding of
 * their digit strings, dates as YYYYMMDD, and other types as uppercase hexadecimal that the
 * currency, integer, double and date-time helpers read and write. Memo file names and kinds follow
 * from the version byte.
 */
#include "dbf_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QTextCodec>
#include <QtEndian>
#include <array>
#include <cstring>

namespace DbfFormat {

// Language driver bytes of dBase, FoxPro and Visual FoxPro and the code page
// each stands for. 0x57 ("current ANSI code page") is the ANSI code page of
// the Windows that wrote the file: for the Romanian programs whose files come
// here, Central European (1250).
static const struct {
    // The language-driver byte, read from header offset 29 by CodePage::ofHeader.
    quint8 id;
    // A name handed to QTextCodec::codecForName; a name the installed codecs lack makes that
    // driver behave as Latin-1.
    const char *codec;
} LanguageDrivers[] = {
    {0x01, "IBM437"},       {0x02, "IBM850"},       {0x03, "windows-1252"}, {0x04, "macintosh"},
    {0x08, "IBM865"},       {0x09, "IBM437"},       {0x0A, "IBM850"},       {0x0B, "IBM437"},
    {0x0D, "IBM437"},       {0x0E, "IBM850"},       {0x0F, "IBM437"},       {0x10, "IBM850"},
    {0x11, "IBM437"},       {0x12, "IBM850"},       {0x13, "Shift_JIS"},    {0x14, "IBM850"},
    {0x15, "IBM437"},       {0x16, "IBM850"},       {0x17, "IBM865"},       {0x18, "IBM437"},
    {0x19, "IBM437"},       {0x1A, "IBM850"},       {0x1B, "IBM437"},       {0x1C, "IBM863"},
    {0x1D, "IBM850"},       {0x1F, "IBM852"},       {0x22, "IBM852"},       {0x23, "IBM852"},
    {0x24, "IBM860"},       {0x25, "IBM850"},       {0x26, "IBM866"},       {0x37, "IBM850"},
    {0x40, "IBM852"},       {0x4D, "GBK"},          {0x4E, "windows-949"},  {0x4F, "Big5"},
    {0x50, "windows-874"},  {0x57, "windows-1250"}, {0x58, "windows-1252"}, {0x59, "windows-1252"}, {0x64, "IBM852"},
    {0x65, "IBM866"},       {0x66, "IBM865"},       {0x67, "IBM861"},       {0x6A, "IBM737"},
    {0x6B, "IBM857"},       {0x6C, "IBM863"},       {0x78, "Big5"},         {0x79, "windows-949"},
    {0x7A, "GBK"},          {0x7B, "Shift_JIS"},    {0x7C, "windows-874"},  {0x86, "IBM737"},
    {0x87, "IBM852"},       {0x88, "IBM857"},       {0x96, "x-mac-cyrillic"}, {0x97, "x-mac-centraleurroman"},
    {0x98, "x-mac-greek"},  {0xC8, "windows-1250"}, {0xC9, "windows-1251"}, {0xCA, "windows-1254"},
    {0xCB, "windows-1253"}, {0xCC, "windows-1257"},
};

// Shared, never-freed state of one code page; CodePage holds only a pointer to it, so copies are
// cheap and every page with the same codec name shares one.
struct CodePage::Data {
    QByteArray name;
    QTextCodec *codec = nullptr;
    // One byte per character (the DOS and Windows code pages): plain tables,
    // so that a million fields cost no codec calls.
    bool singleByte = false;
    // Filled only when singleByte: the character of each byte value.
    char16_t toUnicode[256] = {};
    // The reverse of toUnicode; where two bytes give the same character, the lower byte is kept.
    QHash<char16_t, uchar> fromUnicode;
};

QByteArray CodePage::codecName(quint8 id)
{
    // Linear scan of the table; an id missing from it gives an empty name, which codePageData
    // turns into the Latin-1 fallback.
    for (const auto &d : LanguageDrivers)
        if (d.id == id)
            return QByteArray(d.codec);
    return QByteArray();
}

// Built once per code page and kept for the program's life (a few small tables).
static const CodePage::Data *codePageData(const QByteArray &name)
{
    // The mutex covers both the lookup and the insert, so two threads asking for a new name do not
    // both build it.
    static QMutex mutex;
    static QHash<QByteArray, const CodePage::Data *> cache;
    QMutexLocker lock(&mutex);
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    CodePage::Data *data = nullptr;
    // Empty or unknown names cache a null pointer, so a failed lookup is not repeated and the page
    // falls back to Latin-1.
    if (QTextCodec *codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name)) {
        data = new CodePage::Data;
        data->name = name;
        data->codec = codec;
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        // Decodes all 256 byte values at once: exactly 256 UTF-16 units back means one character
        // per byte, and the tables replace the codec; any other count keeps the page on
        // QTextCodec.
        const QString chars = codec->toUnicode(all);
        if (chars.size() == 256) {
            data->singleByte = true;
            for (int i = 0; i < 256; ++i) {
                data->toUnicode[i] = chars.at(i).unicode();
                if (!data->fromUnicode.contains(chars.at(i).unicode()))
                    data->fromUnicode.insert(chars.at(i).unicode(), uchar(i));
            }
        }
    }
    cache.insert(name, data);
    return data;
}

// Driver byte 0 skips the lookup and gives the Latin-1 page.
CodePage::CodePage(quint8 languageDriver) : m_data(languageDriver ? codePageData(codecName(languageDriver)) : nullptr) {}

CodePage CodePage::named(const QByteArray &codec)
{
    CodePage page;
    page.m_data = codePageData(codec);
    return page;
}

CodePage CodePage::ofHeader(const QByteArray &headerBytes)
{
    // A header of 29 bytes or fewer has no driver byte and reads as Latin-1.
    return CodePage(headerBytes.size() > 29 ? quint8(headerBytes.at(29)) : 0);
}

// Returns the identity table for the Latin-1 fallback, the byte table for one-byte pages and null
// for multi-byte ones, which have no per-byte mapping.
const char16_t *CodePage::byteTable() const
{
    static const auto latin1 = [] {
        std::array<char16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = char16_t(i);
        return t;
    }();
    if (!m_data)
        return latin1.data();
    return m_data->singleByte ? m_data->toUnicode : nullptr;
}

QByteArray CodePage::name() const { return m_data ? m_data->name : QByteArray(); }

QString CodePage::decode(const char *bytes, int length) const
{
    if (!m_data)
        return QString::fromLatin1(bytes, length);
    if (!m_data->singleByte)
        return m_data->codec->toUnicode(bytes, length);
    // One table lookup per byte, no codec call.
    QString out(length, Qt::Uninitialized);
    QChar *o = out.data();
    for (int i = 0; i < length; ++i)
        o[i] = QChar(m_data->toUnicode[uchar(bytes[i])]);
    return out;
}

// The cedilla letter of a comma-below one (and back), for code pages that
// hold only one of the two forms.
static char16_t otherSForm(char16_t c)
{
    // Only the comma-below letters U+0218 to U+021B map, to their cedilla twins; every other
    // character gives 0, which callers read as no alternative.
    switch (c) {
    case 0x0218: return 0x015E;
    case 0x0219: return 0x015F;
    case 0x021A: return 0x0162;
    case 0x021B: return 0x0163;
    default: return 0;
    }
}

// The byte of `c` in a one-byte code page (the Latin-1 rule when not set);
// false when the code page lacks it.
static bool byteOf(const CodePage::Data *data, char16_t c, uchar *byte)
{
    // No Data means Latin-1, where a character's byte is its own code when that is at most 0xFF.
    if (!data) {
        if (c > 0xFF)
            return false;
        *byte = uchar(c);
        return true;
    }
    const auto it = data->fromUnicode.constFind(c);
    if (it == data->fromUnicode.constEnd())
        return false;
    *byte = *it;
    return true;
}

static bool heldBy(const CodePage::Data *data, const QString &character)
{
    // One character only: a surrogate pair is two units and is never held by a one-byte page. A
    // comma-below letter also counts when its cedilla twin is in the page.
    if (!data || data->singleByte) {
        if (character.size() != 1)
            return false;
        uchar b = 0;
        const char16_t c = character.at(0).unicode();
        return byteOf(data, c, &b) || (otherSForm(c) && byteOf(data, otherSForm(c), &b));
    }
    QString text = character;
    // On a multi-byte page the cedilla twin is tried only when the codec cannot encode the
    // comma-below letter itself.
    if (character.size() == 1 && otherSForm(character.at(0).unicode()) && !data->codec->canEncode(character))
        text = QChar(otherSForm(character.at(0).unicode()));
    return data->codec->canEncode(text);
}

QByteArray CodePage::encode(const QString &text, int length) const
{
    if (!m_data || m_data->singleByte) {
        QByteArray out;
        out.reserve(qMin(length, int(text.size())));
        // Stops once `length` bytes are out, so the result is never longer than the field; each
        // character gives its byte, its cedilla twin's byte, or "?".
        for (int i = 0; i < text.size() && out.size() < length; ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i; // one character outside the code page, one "?"
                out.append('?');
                continue;
            }
            uchar b = 0;
            if (c.isSurrogate())
                out.append('?');
            else if (byteOf(m_data, c.unicode(), &b)
                     || (otherSForm(c.unicode()) && byteOf(m_data, otherSForm(c.unicode()), &b)))
                out.append(char(b));
            else
                out.append('?');
        }
        return out;
    }
    // Several bytes per character: drop whole characters until the bytes fit.
    QString rest = text.left(length);
    for (QChar &c : rest)
        if (otherSForm(c.unicode()) && !m_data->codec->canEncode(c))
            c = QChar(otherSForm(c.unicode()));
    QByteArray out = m_data->codec->fromUnicode(rest);
    while (out.size() > length && !rest.isEmpty()) {
        rest.chop(rest.size() > 1 && rest.back().isLowSurrogate() ? 2 : 1);
        out = m_data->codec->fromUnicode(rest);
    }
    return out;
}

QString CodePage::firstMissing(const QString &text) const
{
    if (!m_data || m_data->singleByte) {
        // The writer asks this of every text field: no allocation per character.
        for (int i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            uchar b = 0;
            // ASCII shortcut: when the page maps the ASCII code to itself, no hash lookup is made.
            if (c < 0x80 && (!m_data || m_data->toUnicode[c] == c))
                continue;
            if (!QChar::isSurrogate(c) && (byteOf(m_data, c, &b) || (otherSForm(c) && byteOf(m_data, otherSForm(c), &b))))
                continue;
            // Returns the first character not held, both units of a surrogate pair; an empty
            // result means every character fits.
            return text.mid(i, QChar::isHighSurrogate(c) && i + 1 < text.size() ? 2 : 1);
        }
        return QString();
    }
    // Multi-byte pages ask the codec per character through heldBy.
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, n);
        if (!heldBy(m_data, character))
            return character;
        i += n - 1;
    }
    return QString();
}

// Keeps each character the page holds; otherwise its base letter when that differs and is held,
// else "?". Example: "ă" in a page without it becomes "a"; a character whose base is not held
// becomes "?".
QString CodePage::withBaseLetters(const QString &text) const
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const int n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, n);
        i += n - 1;
        if (heldBy(m_data, character)) {
            out += character;
            continue;
        }
        const QString base = baseLetters(character);
        out += base != character && heldBy(m_data, base) ? base : QStringLiteral("?");
    }
    return out;
}

QString baseLetters(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        // The canonical decomposition without its marks is the base letter
        // (ș -> s + comma below, ă -> a + breve).
        QString base;
        for (const QChar d : QString(c).normalized(QString::NormalizationForm_D))
            if (d.category() != QChar::Mark_NonSpacing)
                base += d;
        // Only a non-empty, all-ASCII base replaces the character: "ß" has no decomposition, its
        // base is itself and not ASCII, so it stays.
        bool ascii = !base.isEmpty();
        for (const QChar b : base)
            ascii = ascii && b.unicode() < 0x80;
        out += ascii ? base : QString(c);
    }
    return out;
}

// The cedilla S, s, T and t become their comma-below forms; every other character is copied.
QString commaBelow(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x015E: c = QChar(0x0218); break;
        case 0x015F: c = QChar(0x0219); break;
        case 0x0162: c = QChar(0x021A); break;
        case 0x0163: c = QChar(0x021B); break;
        default: break;
        }
    }
    return out;
}

QString CodePage::decodeMemo(const QByteArray &bytes, bool dbase3) const
{
    // With a code page, or for any memo kind but dBase III, decode() applies; only a dBase III
    // memo with no driver byte tries IBM 850, then Latin-1 when that codec is missing.
    if (m_data || !dbase3)
        return decode(bytes.constData(), int(bytes.size()));
    QTextCodec *codec = QTextCodec::codecForName("IBM 850");
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

bool parseHeader(const QByteArray &bytes, Header *header)
{
    // Fewer than 12 bytes cannot hold the count and the two lengths read below.
    if (bytes.size() < 12)
        return false;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    header->bytes = bytes;
    // Little-endian: record count at offset 4, header length at 8, record length at 10.
    header->recordCount = qFromLittleEndian<quint32>(p + 4);
    header->headerLength = qFromLittleEndian<quint16>(p + 8);
    header->recordLength = qFromLittleEndian<quint16>(p + 10);
    header->codePage = CodePage::ofHeader(bytes);
    header->fields.clear();

    // Descriptors: offset 32 up to the header length, cut at the last 0x0D.
    const int end = qMin(int(header->headerLength), int(bytes.size()));
    // A header with no room for descriptors, or with no 0x0D, is accepted with an empty field
    // list; headerProblem() checks the terminator separately.
    if (end <= FileHeaderSize)
        return true;
    const QByteArray area = bytes.mid(FileHeaderSize, end - FileHeaderSize);
    const int terminator = area.lastIndexOf('\x0D');
    if (terminator < 0)
        return true;
    // Only whole descriptors before the terminator count: a terminator at 2×DescriptorSize+6 gives
    // 2 fields, the partial one dropped.
    const int count = terminator / DescriptorSize;
    // Field offsets start at 1: the first byte of each record, the DBF deletion flag, comes before
    // the fields.
    int offset = 1;
    for (int i = 0; i < count; ++i) {
        const char *d = area.constData() + i * DescriptorSize;
        DbfField f;
        // The name has 11 bytes of its own: one that fills them has no zero
        // byte, and must not take in the type letter after it.
        f.name = QString::fromLatin1(d, int(qstrnlen(d, MaxFieldNameLength)));
        // Type at descriptor byte 11, length at 16, decimals at 17; each offset is the sum of the
        // lengths before it.
        f.type = QChar::fromLatin1(d[11]);
        f.length = quint8(d[16]);
        f.decimals = quint8(d[17]);
        f.offset = offset;
        offset += f.length;
        header->fields.append(f);
    }
    return true;
}

bool hasWideDescriptors(quint8 version)
{
    // The low three bits give the dBase level; level 4 is dBase 7 (0x04, and
    // 0x8C with memo), whose header and field descriptors are laid out anew.
    return (version & 0x07) == 0x04;
}

static QString trHeader(const char *text) { return QCoreApplication::translate("QDbfEditor", text); }

QString headerProblem(const Header &h, qint64 fileSize)
{
    // The header must be longer than the fixed part, no longer than the file, and fully read into
    // `bytes`.
    if (h.headerLength < FileHeaderSize + 1 || h.headerLength > fileSize || h.bytes.size() < h.headerLength)
        return trHeader(QT_TRANSLATE_NOOP("QDbfEditor",
                                          "lungimea antetului (%1 octeti) nu se potriveste cu fisierul (%2 octeti)"))
            .arg(h.headerLength)
            .arg(fileSize);
    // Any other version byte is read by the same layout; the checks of the
    // layout below tell a DBF from something else.
    if (hasWideDescriptors(h.version()))
        return trHeader(QT_TRANSLATE_NOOP("QDbfEditor", "octetul de versiune 0x%1 este al unui tabel dBase 7, cu "
                                                        "descrieri de camp de 48 de octeti, pe care programul nu le "
                                                        "citeste"))
            .arg(h.version(), 2, 16, QLatin1Char('0'));
    // The descriptors end with 0x0D right after a whole descriptor.
    const int terminator = int(h.bytes.left(h.headerLength).lastIndexOf('\x0D'));
    // 0x0D must sit exactly after a whole number of descriptors, counted from the end of the fixed
    // part.
    if (terminator < FileHeaderSize || (terminator - FileHeaderSize) % DescriptorSize != 0)
        return trHeader(
            QT_TRANSLATE_NOOP("QDbfEditor", "descrierea campurilor nu se incheie cu octetul 0x0D dupa ultimul camp"));
    const int used = h.fieldsLength();
    // The record may be longer than its fields, never shorter.
    if (h.recordLength < used)
        return trHeader(QT_TRANSLATE_NOOP("QDbfEditor",
                                          "campurile ocupa %1 octeti, mai mult decat inregistrarea de %2 octeti"))
            .arg(used)
            .arg(h.recordLength);
    return QString();
}

void setRecordCount(QByteArray &headerBytes, quint32 count)
{
    // A short buffer is grown with zero bytes so the count fits at offsets 4 to 7.
    if (headerBytes.size() < 8)
        headerBytes.resize(8, '\0');
    qToLittleEndian<quint32>(count, reinterpret_cast<uchar *>(headerBytes.data()) + 4);
}

QString baseName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Cut at the first dot: "a.b.dbf" gives "a".
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString dataTableName(const QString &fileName)
{
    // Lower case, so files differing only by letter case map to one name: "Stoc.DBF" gives
    // "d_stoc".
    return QLatin1String("d_") + baseName(fileName).toLower();
}

QString structureTableName(const QString &fileName)
{
    return QLatin1String("s_") + baseName(fileName).toLower();
}

static bool isWord(const QString &text, int maxLength)
{
    // Non-empty, at most `maxLength` characters, and only ASCII letters, digits and underscore.
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
}

bool isValidFieldName(const QString &name) { return isWord(name, MaxFieldNameLength); }
bool isValidBaseName(const QString &base) { return isWord(base, MaxBaseNameLength); }

QString columnType(const DbfField &f)
{
    // Each type begins with a space; N fields and memo references of length 10 are numeric, D
    // keeps the YYYY-MM-DD text in char(12), and unknown types become blob.
    switch (f.type.unicode()) {
    case 'C': return QStringLiteral(" char(%1)").arg(f.length);
    case 'L': return QStringLiteral(" char");
    case 'M':
        // A memo reference of another length holds its bytes as hexadecimal.
        return f.length == 10 ? QStringLiteral(" numeric") : QStringLiteral(" blob");
    case 'N':
        return f.decimals == 0 ? QStringLiteral(" numeric(%1)").arg(f.length)
                               : QStringLiteral(" numeric(%1,%2)").arg(f.length).arg(f.decimals);
    case 'F': return QStringLiteral(" text");
    case 'D': return QStringLiteral(" char(12)");
    default: return QStringLiteral(" blob");
    }
}

bool isHexType(const DbfField &f)
{
    switch (f.type.unicode()) {
    // Matches the fallthrough of loadText() and fieldBytes(): these types are read as text, and
    // every other one, a memo reference of another length included, as hexadecimal.
    case 'C': case 'N': case 'F': case 'D': case 'L': return false;
    case 'M': return f.length != 10;
    default: return true;
    }
}

static const char HexDigits[] = "0123456789ABCDEF";

static QString hexOf(const char *bytes, int length)
{
    // Two uppercase digits per byte, high nibble first: byte 0xA5 gives "A5".
    QString out(length * 2, Qt::Uninitialized);
    QChar *o = out.data();
    for (int i = 0; i < length; ++i) {
        const uchar b = uchar(bytes[i]);
        *o++ = QLatin1Char(HexDigits[b >> 4]);
        *o++ = QLatin1Char(HexDigits[b & 15]);
    }
    return out;
}

QString toHex(const QByteArray &bytes) { return hexOf(bytes.constData(), int(bytes.size())); }

QByteArray fromHex(const QString &text) { return QByteArray::fromHex(text.toLatin1()); }

// Fixed-point text with `decimals` places of a decimal number given as digit
// runs, rounded half away from zero; exact at any length.
static QString fixedText(bool negative, QByteArray intDigits, QByteArray fracDigits, int decimals)
{
    // Rounds on the first dropped digit only, and a carry runs left through the 9s. Example: 9.96
    // at 1 place: "99" becomes "100", giving 10.0.
    if (fracDigits.size() > decimals) {
        const bool up = fracDigits.at(decimals) >= '5';
        fracDigits.truncate(decimals);
        if (up) {
            QByteArray all = intDigits + fracDigits;
            int i = int(all.size()) - 1;
            for (; i >= 0; --i) {
                if (all[i] == '9') {
                    all[i] = '0';
                } else {
                    all[i] = char(all[i] + 1);
                    break;
                }
            }
            if (i < 0)
                all.prepend('1');
            intDigits = all.left(all.size() - decimals);
            fracDigits = all.right(decimals);
        }
    }
    while (fracDigits.size() < decimals)
        fracDigits.append('0');
    int lead = 0;
    // Leading zeros go, keeping one: "007" gives "7", and "0" stays.
    while (lead < intDigits.size() - 1 && intDigits.at(lead) == '0')
        ++lead;
    intDigits = intDigits.mid(lead);
    if (intDigits.isEmpty())
        intDigits = "0";
    // A value that rounds to all zeros drops its minus: -0.004 at 2 places gives 0.00.
    const bool zero = intDigits == "0" && fracDigits.count('0') == fracDigits.size();
    QByteArray out;
    if (negative && !zero)
        out.append('-');
    out.append(intDigits);
    if (decimals > 0) {
        out.append('.');
        out.append(fracDigits);
    }
    return QString::fromLatin1(out);
}

NumberParts splitNumber(const char *bytes, int length)
{
    NumberParts n;
    int b = 0, e = length;
    // Spaces and zero bytes around the number are ignored; begin and end keep the trimmed range
    // for the fallback reading.
    while (b < e && (bytes[b] == ' ' || bytes[b] == '\0'))
        ++b;
    while (e > b && (bytes[e - 1] == ' ' || bytes[e - 1] == '\0'))
        --e;
    n.begin = b;
    n.end = e;
    int i = b;
    if (i < e && (bytes[i] == '-' || bytes[i] == '+'))
        n.negative = bytes[i++] == '-';
    n.intStart = i;
    while (i < e && bytes[i] >= '0' && bytes[i] <= '9')
        ++i;
    n.intEnd = n.fracStart = n.fracEnd = i;
    if (i < e && bytes[i] == '.') {
        n.fracStart = ++i;
        while (i < e && bytes[i] >= '0' && bytes[i] <= '9')
            ++i;
        n.fracEnd = i;
    }
    // Plain needs at least one digit and nothing left after the digits: " -12.50 " is plain, "1E3"
    // and "-" are not.
    n.plain = i == e && (n.intEnd > n.intStart || n.fracEnd > n.fracStart);
    return n;
}

QString numberText(const char *bytes, int length, int decimals)
{
    const NumberParts n = splitNumber(bytes, length);
    // Plain text is rounded on its digits, with no trip through double, so long fields keep every
    // digit.
    if (n.plain)
        return fixedText(n.negative, QByteArray(bytes + n.intStart, n.intEnd - n.intStart),
                         QByteArray(bytes + n.fracStart, n.fracEnd - n.fracStart), decimals);
    // Anything else: the floating-point reading (exponent forms), else zero.
    bool ok = false;
    const double v = QByteArray(bytes + n.begin, n.end - n.begin).toDouble(&ok);
    if (ok && qIsFinite(v)) {
        QString s = QString::number(v, 'f', decimals);
        // Drops the minus of a negative zero: "-0.00" has 3 zeros of 5 characters, leaving only
        // sign and point, so it becomes "0.00".
        if (s.startsWith(QLatin1Char('-')) && s.count(QLatin1Char('0')) == s.size() - (decimals > 0 ? 2 : 1))
            s.remove(0, 1);
        return s;
    }
    // Text that is neither gives zero at the field's places.
    return fixedText(false, "0", QByteArray(), decimals);
}

QString numberProblem(const char *bytes, int length, int decimals)
{
    const NumberParts n = splitNumber(bytes, length);
    if (n.exact(decimals))
        return QString(); // blanks are an empty number
    if (!n.plain)
        return trHeader(QT_TRANSLATE_NOOP("QDbfEditor", "nu este un numar"));
    const int places = n.fracEnd - n.fracStart;
    // When exact() has not accepted it, plain text fails only on having more places than declared,
    // as "1.234" in a field of 2 decimals.
    if (places > decimals)
        return trHeader(QT_TRANSLATE_NOOP("QDbfEditor", "are %1 zecimale, campul declara %2"))
            .arg(places)
            .arg(decimals);
    return QString();
}

QString loadText(const DbfField &f, const char *bytes, int available, const CodePage &codePage)
{
    // Bytes read are clamped to the field length and to what the record holds, never below 0.
    const int n = qMax(0, qMin(available, int(f.length)));
    switch (f.type.unicode()) {
    case 'C':
        // Text stops at the first zero byte; trailing spaces are kept.
        return codePage.decode(bytes, int(qstrnlen(bytes, n)));
    case 'L':
        return QString::fromLatin1(bytes, int(qstrnlen(bytes, n)));
    case 'N':
    case 'F':
        return numberText(bytes, n, f.decimals);
    case 'D': {
        if (n == 8 && std::memcmp(bytes, "        ", 8) == 0)
            return QString();
        const QString t = QString::fromLatin1(bytes, int(qstrnlen(bytes, n)));
        // YYYYMMDD becomes YYYY-MM-DD by position, without checking the digits.
        return t.mid(0, 4) + QLatin1Char('-') + t.mid(4, 2) + QLatin1Char('-') + t.mid(6, 2);
    }
    case 'M':
        if (f.length == 10) {
            // The block number; a blank reference is block 0.
            const QString t = QString::fromLatin1(bytes, int(qstrnlen(bytes, n))).trimmed();
            return t.isEmpty() ? QStringLiteral("0") : t;
        }
        break;
    default:
        break;
    }
    QString hex = hexOf(bytes, n);
    // A record cut short still gives two hex digits per byte of the field, the missing ones as 00.
    if (n < f.length)
        hex += QString((f.length - n) * 2, QLatin1Char('0'));
    return hex;
}

static QByteArray latin1Fixed(const QString &text, int length, bool padLeft)
{
    // Cut to `length` characters before the Latin-1 conversion, then padded with spaces on the
    // chosen side.
    QByteArray b = text.left(length).toLatin1();
    const QByteArray pad(length - b.size(), ' ');
    return padLeft ? pad + b : b + pad;
}

QByteArray fieldBytes(const DbfField &f, const QString &value, bool *fits, const CodePage &codePage)
{
    if (fits)
        *fits = true;
    const int length = f.length;
    switch (f.type.unicode()) {
    case 'C': {
        const QByteArray b = codePage.encode(value, length);
        // encode() returns at most `length` bytes, so the spaces make the field exactly its
        // length.
        return b + QByteArray(length - b.size(), ' ');
    }
    case 'L':
        return latin1Fixed(value, length, false);
    case 'D': {
        // Eight digits; a field of another length keeps its own length, so
        // that the fields after it stay in place.
        const QDate d = QDate::fromString(value.trimmed(), Qt::ISODate);
        // A text that is not an ISO date writes a blank field.
        return latin1Fixed(d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(), length, false);
    }
    case 'N':
    case 'F':
    case 'M':
        // Numbers and 10-byte memo references are right-aligned text; other memo references fall
        // to hex below.
        if (f.type != QLatin1Char('M') || f.length == 10) {
            const QString s = value.simplified();
            // Too long: `fits` goes false and latin1Fixed keeps only the leftmost `length`
            // characters.
            if (s.size() > length && fits)
                *fits = false;
            return latin1Fixed(s, length, true);
        }
        break;
    default:
        break;
    }
    QByteArray b = fromHex(value);
    // Hex shorter than the field is padded with zero bytes, longer hex is cut.
    b.resize(length, '\0');
    return b;
}

bool hexToCurrency(const QString &hex, qint64 *v)
{
    // Currency: 8 bytes, little-endian, a count of ten-thousandths; fewer bytes fail.
    const QByteArray b = fromHex(hex);
    if (b.size() < 8)
        return false;
    *v = qFromLittleEndian<qint64>(b.constData());
    return true;
}

QString currencyText(qint64 v, bool grouped)
{
    const bool negative = v < 0;
    // The magnitude is taken unsigned so the most negative value does not overflow.
    const quint64 a = negative ? quint64(0) - quint64(v) : quint64(v);
    QString whole = QString::number(a / 10000);
    // Commas every three digits from the right: 1234567 becomes 1,234,567; -12345 gives -1.2345
    // overall.
    if (grouped)
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.')
           + QStringLiteral("%1").arg(a % 10000, 4, 10, QLatin1Char('0'));
}

bool parseCurrency(const QString &text, qint64 *v)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    const auto m = re.match(text);
    // Needs some digit, and at most 14 before the point, so the value times 10000 still fits in
    // qint64.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()) || m.captured(2).size() > 14)
        return false;
    // Rounded to 4 places, then the point removed: "12.345678" gives "12.3457" and so 123457.
    const QString fixed = fixedText(m.captured(1) == QLatin1String("-"), m.captured(2).toLatin1(),
                                    m.captured(3).toLatin1(), 4);
    bool ok = false;
    *v = QString(fixed).remove(QLatin1Char('.')).toLongLong(&ok);
    return ok;
}

QString currencyToHex(qint64 v)
{
    uchar b[8];
    qToLittleEndian<qint64>(v, b);
    return hexOf(reinterpret_cast<const char *>(b), 8);
}

QString intToHex(qint32 v)
{
    uchar b[4];
    qToLittleEndian<qint32>(v, b);
    return hexOf(reinterpret_cast<const char *>(b), 4);
}

bool hexToInt(const QString &hex, qint32 *v)
{
    const QByteArray b = fromHex(hex);
    if (b.size() < 4)
        return false;
    *v = qFromLittleEndian<qint32>(b.constData());
    return true;
}

bool hexToUInt(const QString &hex, quint32 *v)
{
    const QByteArray b = fromHex(hex);
    if (b.size() < 4)
        return false;
    *v = qFromLittleEndian<quint32>(b.constData());
    return true;
}

QString doubleToHex(double v)
{
    uchar b[8];
    qToLittleEndian<double>(v, b);
    return hexOf(reinterpret_cast<const char *>(b), 8);
}

bool hexToDouble(const QString &hex, double *v)
{
    const QByteArray b = fromHex(hex);
    if (b.size() < 8)
        return false;
    *v = qFromLittleEndian<double>(b.constData());
    return true;
}

QString dateTimeToHex(const QDateTime &dt)
{
    uchar b[8];
    // Julian day then milliseconds since midnight, each 4 bytes little-endian; an invalid date or
    // time writes 0.
    qToLittleEndian<qint32>(dt.date().isValid() ? qint32(dt.date().toJulianDay()) : 0, b);
    qToLittleEndian<quint32>(quint32(dt.time().isValid() ? dt.time().msecsSinceStartOfDay() : 0), b + 4);
    return hexOf(reinterpret_cast<const char *>(b), 8);
}

bool hexToDateTime(const QString &hex, qint32 *julianDay, quint32 *msecs)
{
    const QByteArray b = fromHex(hex);
    if (b.size() < 8)
        return false;
    *julianDay = qFromLittleEndian<qint32>(b.constData());
    *msecs = qFromLittleEndian<quint32>(b.constData() + 4);
    return true;
}

MemoKind memoKind(quint8 version)
{
    switch (version) {
    // Version bytes with memo files; any other byte has none, and memoFileName() then gives an
    // empty name.
    case 0x83: return MemoKind::Dbase3;
    case 0x8B: return MemoKind::Dbase4;
    case 0xF5: case 0x30: case 0x31: case 0x32: return MemoKind::FoxPro;
    default: return MemoKind::None;
    }
}

QString memoFileName(const QString &fileName, quint8 version)
{
    switch (memoKind(version)) {
    case MemoKind::Dbase3:
        // Keeps the name and swaps its last character for 't', whatever the letter case of the
        // rest.
        return fileName.left(fileName.size() - 1) + QLatin1Char('t');
    case MemoKind::Dbase4:
        return fileName.left(fileName.size() - 3) + QLatin1String("dbt");
    case MemoKind::FoxPro: {
        QString name = fileName.left(fileName.size() - 3);
        // The extension is replaced only when it is .dbf or .DBF; any other case leaves the name
        // ending at its dot.
        if (fileName.endsWith(QLatin1String(".dbf")))
            name += QLatin1String("fpt");
        else if (fileName.endsWith(QLatin1String(".DBF")))
            name += QLatin1String("FPT");
        return name;
    }
    case MemoKind::None:
        break;
    }
    return QString();
}

QString findFileIgnoringCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir dir = info.absoluteDir();
    // Hidden files are listed too; the first name equal to the wanted one ignoring case wins, and
    // the path comes back unchanged when none does.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &n : names)
        if (n.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return path;
}

} // namespace DbfFormat
