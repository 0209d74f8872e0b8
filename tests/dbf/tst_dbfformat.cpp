// The DBF field types both ways, the header, the memo readers and the model's
// display texts: files made byte by byte here, no database.
#include "dbf_fixture.h"
#include "dbf_format.h"
#include "dbf_memo.h"
#include "qdbfsqlmodel.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace DbfFixture;

// QtTest runs each private slot as a test; a slot with a twin ending in _data gets one run per row
// that the twin adds, and fetches that row's columns by name.
class TestDbfFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadText_data();
    void loadText();
    void fieldBytes_data();
    void fieldBytes();
    void codePageFields();
    void byteValuedTypes_data();
    void byteValuedTypes();
    void headerAndNames();
    void memoFileNames_data();
    void memoFileNames();
    void memoReaders();
    void displayTexts_data();
    void displayTexts();
};

// Builds a field descriptor named F for the format calls; length and decimals are cut to quint8,
// so callers keep them below 256, and every other member keeps its default.
static DbfField field(char type, int length, int decimals = 0)
{
    DbfField f;
    f.name = QStringLiteral("F");
    f.type = QLatin1Char(type);
    f.length = quint8(length);
    f.decimals = quint8(decimals);
    return f;
}

void TestDbfFormat::loadText_data()
{
    QTest::addColumn<char>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // A C field's text ends at the first zero byte, so "xyz " after it is dropped, while the
    // leading blank stays.
    QTest::newRow("C blanks kept, cut at zero") << 'C' << 8 << 0 << QByteArray(" ab\0xyz ", 8) << QStringLiteral(" ab");
    // Without a code page the bytes read as ISO 8859-1, so 0xE9 gives e acute; the trailing blank
    // stays too, and quote and backslash pass unaltered.
    QTest::newRow("C apostrophe backslash latin1") << 'C' << 6 << 0 << QByteArray("O'B\\\xE9 ") << QStringLiteral("O'B\\\u00E9 ");
    // Numbers come back trimmed and with exactly the declared decimals: 12.5 with two decimals
    // gives 12.50.
    QTest::newRow("N decimals") << 'N' << 8 << 2 << QByteArray("   12.5 ") << QStringLiteral("12.50");
    // Rounding to one decimal carries into the integer part: -9.95 gives -10.0, the magnitude
    // rounded up.
    QTest::newRow("N rounds half up") << 'N' << 8 << 1 << QByteArray("  -9.95 ") << QStringLiteral("-10.0");
    // A number field of blanks, and one of asterisks, reads as zero with the declared decimals.
    QTest::newRow("N blanks") << 'N' << 6 << 2 << QByteArray("      ") << QStringLiteral("0.00");
    QTest::newRow("N asterisks") << 'N' << 5 << 0 << QByteArray("*****") << QStringLiteral("0");
    // Twenty significant digits survive, which a detour through a double would not keep.
    QTest::newRow("N beyond double precision")
        << 'N' << 20 << 2 << QByteArray("123456789012345678.9") << QStringLiteral("123456789012345678.90");
    // F fields accept an exponent: 1.25E+003 is 1250, shown with its two decimals.
    QTest::newRow("F exponent") << 'F' << 10 << 2 << QByteArray(" 1.25E+003") << QStringLiteral("1250.00");
    QTest::newRow("D date") << 'D' << 8 << 0 << QByteArray("20090531") << QStringLiteral("2009-05-31");
    // Eight blanks give a null string, while eight zero bytes give "--", which fieldBytes writes
    // back as blanks.
    QTest::newRow("D eight blanks") << 'D' << 8 << 0 << QByteArray("        ") << QString();
    QTest::newRow("D eight zero bytes") << 'D' << 8 << 0 << QByteArray(8, '\0') << QStringLiteral("--");
    QTest::newRow("L") << 'L' << 1 << 0 << QByteArray("T") << QStringLiteral("T");
    // A ten-byte memo field holds its block number as right-aligned text, returned trimmed.
    QTest::newRow("M10") << 'M' << 10 << 0 << QByteArray("        12") << QStringLiteral("12");
    // Binary fields, a four-byte memo included, come back as upper-case hex of the raw bytes in
    // file order, two digits per byte.
    QTest::newRow("M4 hex") << 'M' << 4 << 0 << QByteArray("\x01\xAB\0\0", 4) << QStringLiteral("01AB0000");
    QTest::newRow("Y hex") << 'Y' << 8 << 4 << QByteArray("\xE4\x57\0\0\0\0\0\0", 8) << QStringLiteral("E457000000000000");
    QTest::newRow("I hex") << 'I' << 4 << 0 << QByteArray("\xA0\x86\x01\0", 4) << QStringLiteral("A0860100");
    QTest::newRow("other letter hex") << 'X' << 2 << 0 << QByteArray("\x00\xFF", 2) << QStringLiteral("00FF");
}

void TestDbfFormat::loadText()
{
    QFETCH(char, type);
    QFETCH(int, length);
    QFETCH(int, decimals);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DbfFormat::loadText(field(type, length, decimals), bytes.constData(), int(bytes.size())), text);
}

void TestDbfFormat::fieldBytes_data()
{
    QTest::addColumn<char>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");
    // Text is padded with blanks to the field length; a longer text keeps its leftmost bytes and
    // still counts as fitting.
    QTest::newRow("C padded") << 'C' << 6 << QStringLiteral("ab") << QByteArray("ab    ") << true;
    QTest::newRow("C cut, leftmost kept") << 'C' << 3 << QStringLiteral("abcdef") << QByteArray("abc") << true;
    // Without a code page, a character outside ISO 8859-1 becomes a single ?, so the byte count
    // still matches the field.
    QTest::newRow("C outside latin1") << 'C' << 3 << QStringLiteral("\u0103\u00E9x") << QByteArray("?\xE9x") << true;
    // Numbers are trimmed and right-aligned as typed, not reformatted to the declared decimals.
    QTest::newRow("N right aligned, as given") << 'N' << 8 << QStringLiteral(" 12.5 ") << QByteArray("    12.5") << true;
    // A number wider than the field clears ok; the bytes returned are still its leftmost five.
    QTest::newRow("N too wide refused") << 'N' << 5 << QStringLiteral("999.99") << QByteArray("999.9") << false;
    // ISO dates are written as their eight digits; an empty value and "--" both become blanks.
    QTest::newRow("D date") << 'D' << 8 << QStringLiteral("2009-05-31") << QByteArray("20090531") << true;
    QTest::newRow("D empty") << 'D' << 8 << QString() << QByteArray("        ") << true;
    QTest::newRow("D two hyphens") << 'D' << 8 << QStringLiteral("--") << QByteArray("        ") << true;
    // A date field of another length keeps it: the fields after it stay in place.
    QTest::newRow("D(10) date") << 'D' << 10 << QStringLiteral("2009-05-31") << QByteArray("20090531  ") << true;
    QTest::newRow("D(10) empty") << 'D' << 10 << QString() << QByteArray(10, ' ') << true;
    // A shorter date field keeps only the first six digits.
    QTest::newRow("D(6) cut") << 'D' << 6 << QStringLiteral("2009-05-31") << QByteArray("200905") << true;
    QTest::newRow("L") << 'L' << 1 << QStringLiteral("F") << QByteArray("F") << true;
    // The memo block number is right-aligned like a number.
    QTest::newRow("M10") << 'M' << 10 << QStringLiteral("12") << QByteArray("        12") << true;
    // Hex-valued types turn the hex back into raw bytes, the reverse of loadText; hex shorter than
    // the field is filled with zero bytes.
    QTest::newRow("Y hex") << 'Y' << 8 << QStringLiteral("E457000000000000") << QByteArray("\xE4\x57\0\0\0\0\0\0", 8) << true;
    QTest::newRow("hex short filled") << 'B' << 4 << QStringLiteral("01") << QByteArray("\x01\0\0\0", 4) << true;
}

void TestDbfFormat::fieldBytes()
{
    QFETCH(char, type);
    QFETCH(int, length);
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    // ok starts true, so a false result can only come from fieldBytes clearing it.
    bool ok = true;
    QCOMPARE(DbfFormat::fieldBytes(field(type, length), value, &ok), bytes);
    QCOMPARE(ok, fits);
}

// Header byte 29 chooses the code page of "C" fields; L fields and byte 0 stay
// ISO 8859-1, and a text in a code page of two-byte characters is never cut
// inside a character.
void TestDbfFormat::codePageFields()
{
    // A bare 32-byte header whose only non-zero byte is the code page mark that ofHeader reads.
    QByteArray header(32, '\0');
    header[29] = char(0x64);
    const DbfFormat::CodePage cp852 = DbfFormat::CodePage::ofHeader(header);
    QVERIFY2(cp852.isSet(), "IBM852 is not available");
    // The zero byte ends the text under a code page too, so the trailing x is not read.
    QCOMPARE(DbfFormat::loadText(field('C', 4), "\xC7\xB8\0x", 4, cp852), QStringLiteral("\u0103\u015E"));
    // An L field reads its byte as ISO 8859-1 even when a code page is set.
    QCOMPARE(DbfFormat::loadText(field('L', 1), "\xC7", 1, cp852), QStringLiteral("\u00C7"));
    // The four bytes are two characters the page holds, a ? for the emoji it lacks, and a blank to
    // fill the field; ok may be null here.
    QCOMPARE(DbfFormat::fieldBytes(field('C', 4), QStringLiteral("\u0103\u015E\U0001F600"), nullptr, cp852),
             QByteArray("\xC7\xB8? "));
    // A zero mark sets no code page.
    QVERIFY(!DbfFormat::CodePage(0x00).isSet());
    // "Current ANSI": the Central European code page of the Romanian Windows.
    QCOMPARE(DbfFormat::CodePage(0x57).name(), QByteArray("windows-1250"));
    // codecName maps a mark straight to a codec name; marks 0xC8 and 0x57 both lead to
    // windows-1250.
    QCOMPARE(DbfFormat::CodePage::codecName(0xC8), QByteArray("windows-1250"));

    const DbfFormat::CodePage sjis(0x7B);
    QVERIFY2(sjis.isSet(), "Shift_JIS is not available");
    const QString japanese = QStringLiteral("\u65E5\u672C\u8A9E"); // three two-byte characters
    // Two characters take four bytes; the third would need bytes five and six, so it is left out
    // whole and a blank fills byte five.
    const QByteArray encoded = DbfFormat::fieldBytes(field('C', 5), japanese, nullptr, sjis);
    QCOMPARE(encoded.size(), 5);
    QCOMPARE(encoded.right(1), QByteArray(" "));
    // Reading back gives the two whole characters plus the blank, which shows that no half
    // character was written.
    QCOMPARE(DbfFormat::loadText(field('C', 5), encoded.constData(), 5, sjis), japanese.left(2) + QLatin1Char(' '));
}

void TestDbfFormat::byteValuedTypes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("shown");
    // Each row gives a value as typed, its raw bytes as hex in file order, and the text shown for
    // those bytes.
    QTest::newRow("currency 2.25") << "Y" << "2.25" << "E457000000000000" << "2.2500";
    QTest::newRow("currency negative") << "Y" << "-15.5" << "88A2FDFFFFFFFFFF" << "-15.5000";
    // Currency keeps four decimals, so 0.00005 rounds up to 0.0001.
    QTest::newRow("currency rounds") << "Y" << "0.00005" << "0100000000000000" << "0.0001";
    QTest::newRow("integer 100000") << "I" << "100000" << "A0860100" << "100000";
    QTest::newRow("integer negative") << "I" << "-1" << "FFFFFFFF" << "-1";
    QTest::newRow("double") << "B" << "1.5" << "000000000000F83F" << "1.5";
    QTest::newRow("datetime") << "T" << "2009-05-31T13:45:10.250" << "C77525006A77F302" << "31.05.2009 13:45:10.250";
}

void TestDbfFormat::byteValuedTypes()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, hex);
    QFETCH(QString, shown);
    // Currency goes from typed text to a number, to hex, back to a number and then to display
    // text, so parsing, both conversions and formatting are checked in one pass.
    if (kind == QLatin1String("Y")) {
        qint64 v = 0;
        QVERIFY(DbfFormat::parseCurrency(typed, &v));
        QCOMPARE(DbfFormat::currencyToHex(v), hex);
        QVERIFY(DbfFormat::hexToCurrency(hex, &v));
        QCOMPARE(DbfFormat::currencyText(v, false), shown);
    } else if (kind == QLatin1String("I")) {
        // Integer and double rows check only the two conversions; their shown text comes from
        // QString::number, which for a double gives its short form, 1.5 here.
        QCOMPARE(DbfFormat::intToHex(typed.toInt()), hex);
        qint32 v = 0;
        QVERIFY(DbfFormat::hexToInt(hex, &v));
        QCOMPARE(QString::number(v), shown);
    } else if (kind == QLatin1String("B")) {
        QCOMPARE(DbfFormat::doubleToHex(typed.toDouble()), hex);
        double v = 0;
        QVERIFY(DbfFormat::hexToDouble(hex, &v));
        QCOMPARE(QString::number(v), shown);
    } else {
        // Datetimes parse with milliseconds, and dateTimeText turns the hex into day.month.year
        // and a time with milliseconds.
        QCOMPARE(DbfFormat::dateTimeToHex(QDateTime::fromString(typed, Qt::ISODateWithMs)), hex);
        QCOMPARE(QDbfSqlModel::dateTimeText(hex), shown);
    }
}

void TestDbfFormat::headerAndNames()
{
    // One record over C(5), N(12,2) and D(8); the record's first byte is the blank deletion flag.
    const QByteArray bytes = dbf(0x03, {{"COD", 'C', 5, 0}, {"PRET", 'N', 12, 2}, {"DATA", 'D', 8, 0}},
                                 {" abcde          1.5020090531"});
    DbfFormat::Header h;
    QVERIFY(DbfFormat::parseHeader(bytes, &h));
    QCOMPARE(h.recordCount, 1u);
    // 129 bytes: the 32-byte file header, one 32-byte descriptor per field, and one terminator
    // byte.
    QCOMPARE(int(h.headerLength), 32 + 3 * 32 + 1);
    // 26 bytes: 1 flag byte + 5 + 12 + 8.
    QCOMPARE(int(h.recordLength), 26);
    QCOMPARE(h.fields.size(), 3);
    QCOMPARE(h.fields.at(1).name, QStringLiteral("PRET"));
    QCOMPARE(h.fields.at(1).type, QLatin1Char('N'));
    QCOMPARE(int(h.fields.at(1).decimals), 2);
    // Offsets count from the record start, past the flag: 1, then 1 + 5 = 6, then 6 + 12 = 18.
    QCOMPARE(h.fields.at(0).offset, 1);
    QCOMPARE(h.fields.at(1).offset, 6);
    QCOMPARE(h.fields.at(2).offset, 18);
    // A name filling its 11 bytes ends there, before the type letter.
    QVERIFY(DbfFormat::parseHeader(dbf(0x03, {{"ABCDEFGHIJK", 'C', 2, 0}, {"B", 'N', 3, 0}}, {}), &h));
    QCOMPARE(h.fields.size(), 2);
    QCOMPARE(h.fields.at(0).name, QStringLiteral("ABCDEFGHIJK"));
    QCOMPARE(h.fields.at(1).name, QStringLiteral("B"));
    // No terminator in the descriptor area: no fields.
    QVERIFY(DbfFormat::parseHeader(dbf(0x03, {{"A", 'C', 1, 0}}, {}, 0, false), &h));
    QCOMPARE(h.fields.size(), 0);

    // The data table name drops the directory and the extension, lower-cases the base name and
    // prefixes d_.
    QCOMPARE(DbfFormat::dataTableName(QStringLiteral("/x/y/PLANCONT.DBF")), QStringLiteral("d_plancont"));
    // The structure table name stops at the first dot: a.b.dbf gives s_a.
    QCOMPARE(DbfFormat::structureTableName(QStringLiteral("a.b.dbf")), QStringLiteral("s_a"));
    // Field names accept letters, digits and underscores; they refuse a backtick, the empty name
    // and twelve characters, one more than the descriptor's eleven.
    QVERIFY(DbfFormat::isValidFieldName(QStringLiteral("NUME_1")));
    QVERIFY(!DbfFormat::isValidFieldName(QStringLiteral("A`B")));
    QVERIFY(!DbfFormat::isValidFieldName(QStringLiteral("ABCDEFGHIJKL")));
    QVERIFY(!DbfFormat::isValidFieldName(QString()));
    // A base name containing a blank is refused.
    QVERIFY(!DbfFormat::isValidBaseName(QStringLiteral("plan cont")));
}

void TestDbfFormat::memoFileNames_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("dbf");
    QTest::addColumn<QString>("memo");
    // For dBase III (0x83) the memo extension keeps the case of the DBF extension's first two
    // letters and ends in a lower-case t.
    QTest::newRow("dBase III upper") << 0x83 << "X.DBF" << "X.DBt";
    QTest::newRow("dBase III lower") << 0x83 << "x.dbf" << "x.dbt";
    // dBase IV (0x8B) gives .dbt even for an upper-case DBF.
    QTest::newRow("dBase IV upper") << 0x8B << "X.DBF" << "X.dbt";
    // FoxPro marks give fpt in the case of the extension, all lower or all upper; a mixed-case
    // extension gives the base name and a bare dot.
    QTest::newRow("FoxPro lower") << 0xF5 << "x.dbf" << "x.fpt";
    QTest::newRow("Visual FoxPro upper") << 0x30 << "X.DBF" << "X.FPT";
    QTest::newRow("FoxPro mixed case") << 0xF5 << "x.Dbf" << "x.";
    // Version 0x03 has no memo file, so the name is empty.
    QTest::newRow("no memo") << 0x03 << "x.dbf" << "";
}

void TestDbfFormat::memoFileNames()
{
    QFETCH(int, version);
    QFETCH(QString, dbf);
    QFETCH(QString, memo);
    QCOMPARE(DbfFormat::memoFileName(dbf, quint8(version)), memo);
}

void TestDbfFormat::memoReaders()
{
    // The memo files are written into a temporary directory that is removed when the test ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString text;

    // dBase III: a memo over three blocks in block 1, one of ten bytes in 4;
    // IBM 850 text (0x82 is e acute). The file is named in upper case while
    // the DBF name asks for ".DBt".
    QByteArray d3(512, '\0');
    // 1100 + 3 text bytes and the 0x1A end mark need more than two 512-byte blocks, so the memo
    // fills blocks 1 to 3 and the next memo starts in block 4.
    QByteArray longMemo = QByteArray(1100, 'a') + "\x82nd";
    d3 += pad(longMemo + '\x1A', 3 * 512, '\0');
    // The rest of block 4 is filled with z, not zero, so only the 0x1A mark can end the text.
    d3 += pad(QByteArray("ten bytes!\x1A"), 512, 'z');
    QVERIFY(save(dir.filePath(QStringLiteral("M3.DBT")), d3));
    // The name asked for is M3.DBt while the file is M3.DBT; the reader is expected to find it
    // anyway.
    const QString m3 = DbfFormat::memoFileName(dir.filePath(QStringLiteral("M3.DBF")), 0x83);
    QCOMPARE(DbfMemo::readDbase3(m3, 1, &text), DbfMemo::Ok);
    QCOMPARE(text, QString(1100, QLatin1Char('a')) + QStringLiteral("\u00E9nd"));
    QCOMPARE(DbfMemo::readDbase3(m3, 4, &text), DbfMemo::Ok);
    QCOMPARE(text, QStringLiteral("ten bytes!"));
    // Block 0 is the file header, so memo number 0 means no memo.
    QCOMPARE(DbfMemo::readDbase3(m3, 0, &text), DbfMemo::NoMemo);
    // A missing file reports OpenError.
    QCOMPARE(DbfMemo::readDbase3(dir.filePath(QStringLiteral("none.dbt")), 1, &text), DbfMemo::OpenError);

    // dBase IV: a memo of 300 bytes (length 308 with the block header), and a
    // damaged length that runs past the end of the file.
    QByteArray d4(512, '\0');
    // The block header is eight bytes with the length at offset 4, little-endian; the length
    // counts the header, so 308 leaves 300 text bytes.
    QByteArray block(8, '\0');
    block[0] = char(0xFF);
    block[1] = char(0xFF);
    block[2] = char(0x08);
    putLe32(block, 4, 308);
    // Padding to 1024 puts the next block header at 512 + 1024 = 1536, which is block 3.
    d4 += pad(block + QByteArray(300, 'q'), 1024, '\0');
    QByteArray damaged(8, '\0');
    // A length near 2^32 runs far past the file's end; the reader still returns Ok with the three
    // bytes that are there.
    putLe32(damaged, 4, 0xFFFFFFF0u);
    d4 += damaged + "end";
    QVERIFY(save(dir.filePath(QStringLiteral("m4.dbt")), d4));
    QCOMPARE(DbfMemo::readDbase4(dir.filePath(QStringLiteral("m4.dbt")), 1, &text), DbfMemo::Ok);
    QCOMPARE(text, QString(300, QLatin1Char('q')));
    QCOMPARE(DbfMemo::readDbase4(dir.filePath(QStringLiteral("m4.dbt")), 3, &text), DbfMemo::Ok);
    QCOMPARE(text, QStringLiteral("end"));

    // FoxPro: block size 64 (big-endian) in the file header, memo in block 8.
    QByteArray fpt(512, '\0');
    // FoxPro keeps the block size big-endian at offset 4; with 64-byte blocks, block 8 starts at 8
    // * 64 = 512, right after the header.
    qToBigEndian<quint32>(64, fpt.data() + 4);
    QByteArray fblock(8, '\0');
    // Each FoxPro block starts with a big-endian type and length; 11 is the byte count of the text
    // that follows.
    qToBigEndian<quint32>(1, fblock.data());
    qToBigEndian<quint32>(11, fblock.data() + 4);
    fpt += pad(fblock + "Hello \xE9l\xE8ve", 64, '\0');
    QVERIFY(save(dir.filePath(QStringLiteral("f.fpt")), fpt));
    QCOMPARE(DbfMemo::readFpt(dir.filePath(QStringLiteral("f.fpt")), 8, &text), DbfMemo::Ok);
    // The text bytes come back as their ISO 8859-1 letters.
    QCOMPARE(text, QStringLiteral("Hello \u00E9l\u00E8ve"));
    // The bare-dot name of a mixed-case FoxPro file finds nothing and reports OpenError.
    QCOMPARE(DbfMemo::readFpt(dir.filePath(QStringLiteral("f.")), 8, &text), DbfMemo::OpenError);
}

void TestDbfFormat::displayTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // numericText keeps the decimals it is given, groups thousands with commas and shows an empty
    // value as 0.
    QTest::newRow("numeric keeps its decimals") << "N" << "12.5" << "12.5";
    QTest::newRow("numeric 12.50") << "N" << "12.50" << "12.50";
    QTest::newRow("numeric empty") << "N" << "" << "0";
    QTest::newRow("numeric grouped") << "N" << "1234567.25" << "1,234,567.25";
    // dateText turns an ISO date into day.month.year; an empty value and "--" both show nothing.
    QTest::newRow("date") << "D" << "2009-05-31" << "31.05.2009";
    QTest::newRow("date empty") << "D" << "" << "";
    QTest::newRow("date hyphens") << "D" << "--" << "";
    // Eight zero bytes give no date part, only the blank before a zero time.
    QTest::newRow("datetime zero") << "T" << "0000000000000000" << " 00:00:00.000";
}

void TestDbfFormat::displayTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // Rows dispatch on kind; anything other than N and D goes to dateTimeText.
    if (kind == QLatin1String("N"))
        QCOMPARE(QDbfSqlModel::numericText(value), shown);
    else if (kind == QLatin1String("D"))
        QCOMPARE(QDbfSqlModel::dateText(value), shown);
    else
        QCOMPARE(QDbfSqlModel::dateTimeText(value), shown);
}

// QTEST_MAIN supplies main, which creates the application the tests need and runs every slot.
QTEST_MAIN(TestDbfFormat)
#include "tst_dbfformat.moc"
