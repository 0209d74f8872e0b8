/*
 * Exercises the listing engine's template side against the test server: the section parser, escape
 * expansion per dialect, byte escapes and full band rendering. initTestCase must run first,
 * because it points QUORLIX_DATA_DIR at a temporary directory before the fixture builds the
 * company. Each case writes a template into that directory and gives the engine only its file
 * name. The render helper then parses the template with a TestEngine, renders into an in-memory
 * buffer and returns the text, which the golden rows compare character for character.
 */
#include "listings_fixture.h"
#include "qlistingengine.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QtTest>

// The template renderer: parsing, escapes per dialect, placeholders and the
// band writing of the detail loop, with the queries run on the test server.
class TestEngine : public QListingEngine
{
public:
    explicit TestEngine(const Dialect &d)
        : QListingEngine(d)
    {
    }
    // Overrides the engine's processing hook to answer false for any input, so every case here
    // runs with that fixed answer.
    bool runProcessing(const QString &) override { return false; }
};

// The data rows pick a dialect by number, 0, 1 or 2, in the order of these three helpers.
static QListingEngine::Dialect stock() { return QListingEngine::dialect(QuorlixPrintouts::Engine::Stock); }
static QListingEngine::Dialect accounting() { return QListingEngine::dialect(QuorlixPrintouts::Engine::Accounting); }
static QListingEngine::Dialect payroll() { return QListingEngine::dialect(QuorlixPrintouts::Engine::Payroll); }

class TestListingRenderer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void parser_data();
    void parser();
    void escapes_data();
    void escapes();
    void byteEscapes();
    void golden_data();
    void golden();
    void groupFootersAsTheServerFormats_data();
    void groupFootersAsTheServerFormats();

private:
    // Renders `body` (sections from "$$HEADERTABLES" on) with the dialect.
    QString render(const QListingEngine::Dialect &d, const QByteArray &page, const QByteArray &body);

    // Built in initTestCase and dropped in cleanupTestCase; the queries of every rendering case
    // run against it.
    ListingsFixture::Company m_company;
    // QUORLIX_DATA_DIR points here, so the template files the cases write are the ones the engine
    // opens.
    QTemporaryDir m_data;
};

void TestListingRenderer::initTestCase()
{
    QVERIFY(m_data.isValid());
    // The variable is set before the fixture runs, so everything that follows reads templates from
    // the temporary directory.
    qputenv("QUORLIX_DATA_DIR", m_data.path().toUtf8());
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("lrd"), QStringLiteral("2026-03-05"), &error),
             qPrintable(error));
}

void TestListingRenderer::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

void TestListingRenderer::parser_data()
{
    QTest::addColumn<QByteArray>("text");
    // The lists in the expected string are joined with ',' and the seven parts with '|', matching
    // the way parser() builds its result.
    QTest::addColumn<QString>("expected"); // proceed|length|min|pagetext|headertables|header band|footer band

    // Every section after $$PAGE appears in order, mostly holding '#', so a test can see which
    // values survive. The text after $$EOF must not reach any field.
    const QByteArray tail = "$$HEADERTABLES\nT\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\n#\n$$DETAILTABLES\n#\n"
                            "$$DETAILCONDITION\n#\n$$DETAILFIELDS\n#\n$$FOOTERTABLES\n#\n$$FOOTERCONDITION\n#\n"
                            "$$FOOTERFIELDS\n#\n$$HEADER\nH\n$$DETAIL\n#\n$$GROUPFOOTER\n#\n$$FOOTER\nF\n$$EOF\nafter\n";
    // The comment and the stray line before $$PROCEED are ignored and the blank PROCEED line is
    // dropped. With the stock dialect, $$PAGE reads length 2, minimum 5 and the text.
    QTest::newRow("complete") << "# c\nignored\n$$PROCEED\n11.01\n\n**01\n$$PAGE\n2\n5\ntext\n" + tail
                              << "11.01,**01|2|5|text|T|H|F";
    // Comment lines still take up page slots: the first '#' gives length 0, then 7 becomes the
    // minimum and the second '#' leaves the page text empty.
    QTest::newRow("page comment keeps its value") << "$$PROCEED\n#\n$$PAGE\n#\n7\n#\n" + tail << "|0|7||T|H|F";
    // With only two values, the $$HEADERTABLES marker is read as the page text, so the header
    // tables, the header band and the footer band all come out empty.
    QTest::newRow("two page lines: marker taken as page text")
        << "$$PROCEED\n#\n$$PAGE\n3\n4\n" + tail << "|3|4|$$HEADERTABLES|||";
    // parser() handles this row separately, so its expected string is never compared.
    QTest::newRow("marker after marker swallows it")
        << "$$PROCEED\n$$PAGE\n1\n2\nx\n" + tail << "$$PAGE|0|0|||| ";
    // A file that ends without $$EOF keeps what it read: header tables X and Y, and no bands.
    QTest::newRow("end of file before $$EOF") << QByteArray("$$PROCEED\nA\n$$PAGE\n1\n1\nt\n$$HEADERTABLES\nX\nY\n")
                                               << "A|1|1|t|X,Y||";
    QTest::newRow("only comments") << QByteArray("# a\n# b\n") << "|0|0||||";
    // An empty line inside a band stays as an empty entry, which shows as "H,,H2".
    QTest::newRow("empty band lines kept")
        << "$$PROCEED\n#\n$$PAGE\n0\n0\n#\n" + QByteArray(tail).replace("$$HEADER\nH\n", "$$HEADER\nH\n\nH2\n")
        << "|0|0||T|H,,H2|F";
}

void TestListingRenderer::parser()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QVERIFY(ListingsFixture::writeFile(m_data.path(), QStringLiteral("gest/p.txt"), text));
    TestEngine e(stock());
    e.setFormatFile(QStringLiteral("p.txt"));
    // parseTemplate reports success with false; the render helper also treats true as failure.
    QVERIFY(!e.parseTemplate());
    const QListingTemplate &t = e.parsed();
    const QString got = QStringList{t.proceed.join(QLatin1Char(',')), QString::number(t.pageLength),
                                    QString::number(t.minimumLines), t.pageText, t.headerTables.join(QLatin1Char(',')),
                                    t.headerBand.join(QLatin1Char(',')), t.footerBand.join(QLatin1Char(','))}
                            .join(QLatin1Char('|'));
    // This row is checked on the first PROCEED line and the empty header sections instead of on
    // the joined string.
    if (QByteArray(QTest::currentDataTag()) == "marker after marker swallows it") {
        // "$$PAGE" became a PROCEED line; the parse then ran to the end of the file.
        QCOMPARE(t.proceed.value(0), QStringLiteral("$$PAGE"));
        QVERIFY(t.headerTables.isEmpty() && t.headerBand.isEmpty());
        return;
    }
    QCOMPARE(got, expected);
}

void TestListingRenderer::escapes_data()
{
    QTest::addColumn<int>("dialect"); // 0 stock, 1 accounting, 2 payroll
    QTest::addColumn<QString>("section"); // field, condition, table
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("journalRows");
    QTest::addColumn<QString>("expected");

    // The working date 2026/3/5 expands without padding. \i gives the integer parameter 7, while
    // \S and \q give nothing inside a field.
    QTest::newRow("stock field") << 0 << "f" << "\\y-\\m-\\d \\M \\i \\S \\q" << -1 << "2026-3-5 Martie 7  ";
    // In conditions, \S inserts the string parameter a'b\c with its quote and backslash escaped.
    QTest::newRow("stock condition \\S escaped") << 0 << "c" << "x='\\S' \\i" << -1 << "x='a\\'b\\\\c' 7";
    QTest::newRow("stock table only \\u") << 0 << "t" << "\\u_t \\y" << -1 << "USER_t ";
    // For accounting, \a depends on the journal row count: 4 rows give the quorlix prefix, 0 rows
    // give arhiva, and -1 gives quorlix.
    QTest::newRow("accounting \\a with rows") << 1 << "t" << "\\a_centr_row \\h" << 4 << "quorlix_centr_row martie";
    QTest::newRow("accounting \\a without rows") << 1 << "c" << "\\a_centr_row" << 0 << "arhiva_centr_row";
    QTest::newRow("accounting failed count") << 1 << "f" << "\\a" << -1 << "quorlix";
    // In accounting fields, \S gives nothing and a lone trailing backslash is dropped.
    QTest::newRow("accounting field no \\S") << 1 << "f" << "[\\S]\\" << 4 << "[]";
    // With working month 3, both \E and \e give Februarie, while \h gives martie, as in
    // accounting.
    QTest::newRow("payroll \\E") << 2 << "c" << "\\E \\e \\h \\S" << -1 << "Februarie Februarie martie a\\'b\\\\c";
    // Payroll table lists are left exactly as written.
    QTest::newRow("payroll table as written") << 2 << "t" << "x IN \\S" << -1 << "x IN \\S";
}

void TestListingRenderer::escapes()
{
    QFETCH(int, dialect);
    QFETCH(QString, section);
    QFETCH(QString, text);
    QFETCH(int, journalRows);
    QFETCH(QString, expected);
    const QString user = g_userName;
    g_userName = QStringLiteral("USER");
    TestEngine e(dialect == 0 ? stock() : dialect == 1 ? accounting() : payroll());
    e.setWorkingDate(QStringLiteral("2026"), QStringLiteral("3"), QStringLiteral("5"));
    e.setParamS(QStringLiteral("a'b\\c"));
    e.setParamI(7);
    e.setJournalRows(journalRows);
    QString got;
    if (section == QLatin1String("f")) {
        QList<QListingField> fields{QListingField()};
        // The text is wrapped as a field line (name=expression$C) so that splitFieldLines parses
        // it. The expected value holds only the expanded expression, without the name and the
        // type.
        fields[0].expression = QStringLiteral("x=") + text + QStringLiteral("$C");
        e.splitFieldLines(fields);
        got = fields.value(0).expression;
    } else {
        QStringList lines{text};
        if (section == QLatin1String("c"))
            e.expandConditionEscapes(lines);
        else
            e.expandTableEscapes(lines);
        got = lines.first();
    }
    g_userName = user;
    QCOMPARE(got, expected);
}

void TestListingRenderer::byteEscapes()
{
    // \x41 and \x4 give their byte. \x00 and \q give nothing, and a trailing lone backslash is
    // dropped.
    QCOMPARE(QListingEngine::expandByteEscapes(QStringLiteral("\\x41B\\x00C\\qD\\")), QStringLiteral("ABCD"));
    QCOMPARE(QListingEngine::expandByteEscapes(QStringLiteral("\\x0c")), QString(QChar(12)));
    QCOMPARE(QListingEngine::expandByteEscapes(QStringLiteral("\\x4")), QStringLiteral("\x04"));
}

QString TestListingRenderer::render(const QListingEngine::Dialect &d, const QByteArray &page, const QByteArray &body)
{
    // A fixed $$PROCEED and the start of $$PAGE come first, then the page lines of the row, whose
    // count depends on the dialect, then the sections from $$HEADERTABLES on.
    const QByteArray text = "$$PROCEED\n#\n$$PAGE\n" + page + body;
    // The file goes under the dialect's module directory. The "<no file>" and "<no parse>" results
    // make a failure show up in the caller's compare.
    if (!ListingsFixture::writeFile(m_data.path(), d.module + QStringLiteral("/g.txt"), text))
        return QStringLiteral("<no file>");
    TestEngine e(d);
    e.setFormatFile(QStringLiteral("g.txt"));
    if (e.parseTemplate())
        return QStringLiteral("<no parse>");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    e.render(&buffer);
    return QString::fromUtf8(buffer.data());
}

void TestListingRenderer::golden_data()
{
    QTest::addColumn<int>("dialect");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    // Five detail rows with keys 1,1,2,2,3 and values a to e in order, plus a header field h=7.
    const QByteArray five = "$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\nh=7$C\n"
                            "$$DETAILTABLES\n(SELECT 1 k, 'a' v UNION ALL SELECT 1,'b' UNION ALL SELECT 2,'c' "
                            "UNION ALL SELECT 2,'d' UNION ALL SELECT 3,'e') t\n$$DETAILCONDITION\nORDER BY v\n"
                            "$$DETAILFIELDS\n";
    // WHERE 1=0 leaves the footer query without a row, so {x} prints as blanks of its own width:
    // "F[   ]".
    const QByteArray footer = "$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\nWHERE 1=0\n$$FOOTERFIELDS\nx=9$C\n";
    // With a page length of 2, the header comes back before every two detail lines: before a, c
    // and e. The group footer and the footer are each written once, at the end.
    QTest::newRow("page length 2 over five rows")
        << 1 << QByteArray("2\n#\n") << five + "v=v$C\n" + footer + "$$HEADER\nH{h}\n$$DETAIL\n[{v}]\n"
                                        "$$GROUPFOOTER\nG\n$$FOOTER\nF[{x}]\n$$EOF\n"
        << "H7  \n[a  ]\n[b  ]\nH7  \n[c  ]\n[d  ]\nH7  \n[e  ]\nG\nF[   ]\n";
    // The * key blanks every column of a row whose key repeats the one before. The total printed
    // is 6, which is 1+2+3 over the three printed rows, not 9 over all five rows.
    QTest::newRow("repeat key blanks and \\z")
        << 1 << QByteArray("0\n#\n")
        << five + "*=k$C\nv=v$c\nn=k$n#3\n" + footer
               + "$$HEADER\n#\n$$DETAIL\n\\z   |{v}|{n  }|\n$$GROUPFOOTER\nsum {n   }\n$$FOOTER\n#\n$$EOF\n"
        << "    1|a  |    1|\n     |   |     |\n    2|c  |    2|\n     |   |     |\n    3|e  |    3|\nsum      6\n";
    // Each group footer shows the group's sum of F, for example 1,234.50 twice gives 2,469.00. Its
    // {v} comes from the row that opened the next group, or from the last row at the end.
    QTest::newRow("group footer F and key")
        << 1 << QByteArray("0\n#\n")
        << five + "g=k$g\nv=v$C\nF=FORMAT(1234.5*k,2)$F#2\n" + footer
               + "$$HEADER\n#\n$$DETAIL\n{v}{F        }\n$$GROUPFOOTER\n={v}{F        }\n$$FOOTER\n#\n$$EOF\n"
        << "a     1,234.50\nb     1,234.50\n=c     2,469.00\nc     2,469.00\nd     2,469.00\n=e     4,938.00\n"
           "e     3,703.50\n=e     3,703.50\n";
    // Without rows a grouped listing has no group to total; an ungrouped one
    // still writes its totals line once.
    const QByteArray none = "$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\nh=7$C\n$$DETAILTABLES\n"
                            "(SELECT 1 k, 2.5 v) t\n$$DETAILCONDITION\nWHERE k=0\n$$DETAILFIELDS\n";
    QTest::newRow("no row, grouped: no group footer")
        << 1 << QByteArray("0\n#\n")
        << none + "g=k$g\nK=k$N\nv=v$N\n" + footer
               + "$$HEADER\nH\n$$DETAIL\n{v}\n$$GROUPFOOTER\nTotal {K} {v}\n$$FOOTER\nF\n$$EOF\n"
        << "H\nF\n";
    // This is the stock dialect, so the page takes three lines: length, minimum and text. The one
    // totals line shows v as a zero in a width of 3.
    QTest::newRow("no row, ungrouped: the totals line once")
        << 0 << QByteArray("0\n0\n#\n")
        << none + "K=k$N\nv=v$N\n" + footer
               + "$$HEADER\nH\n$$DETAIL\n{v}\n$$GROUPFOOTER\nTotal {v}\n$$FOOTER\nF\n$$EOF\n"
        << "H\nTotal   0\nF\n";
    // \q runs a balance that starts from field 0 (100), adds + and subtracts -. So 100+10-1 gives
    // 109.00, then 109+5-2 gives 112.00. The minimum of 8 lines is filled with six empty lines
    // before the footer.
    QTest::newRow("stock running balance and filler")
        << 0 << QByteArray("0\n8\n#\n")
        << "$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\n0=100$N\n$$DETAILTABLES\n"
           "(SELECT 10 a, 1 b UNION ALL SELECT 5, 2) t\n$$DETAILCONDITION\nORDER BY b\n$$DETAILFIELDS\n+=a$N#5\n-=b$N\n"
           + footer + "$$HEADER\n#\n$$DETAIL\n\\q             |{+ }\n$$GROUPFOOTER\n\n$$FOOTER\nend\n$$EOF\n"
        << "109.00|  10\n112.00|   5\n\n\n\n\n\n\nend\n";
    // The header query has no row, so {h}, {n} and the unknown {q} print as blanks of their
    // widths. A 6-digit number overflows its 3-wide placeholder, the text is cut to 5 characters,
    // and \x41 stays as written.
    QTest::newRow("no row: blanks of the width; wide number runs over")
        << 2 << QByteArray("0\n#\n")
        << "$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\nWHERE 1=0\n$$HEADERFIELDS\nh=7$C\nn=1$N\n$$DETAILTABLES\nDUAL\n"
           "$$DETAILCONDITION\n#\n$$DETAILFIELDS\nw=123456$N#9\nt=CONCAT('abcdef')$F\n" + footer
           + "$$HEADER\n<{h}|{n}|{q}>\n$$DETAIL\n{w}|{t  }|\\n\\x41\n$$GROUPFOOTER\n\n$$FOOTER\n#\n$$EOF\n"
        << "<   |   |>\n\n123456|abcde|\\x41\n";
}

void TestListingRenderer::golden()
{
    QFETCH(int, dialect);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // Any message box raised during the render fails the case, with the last box's text as the
    // message.
    QuorlixMessageRecorder boxes;
    const QString got = render(dialect == 0 ? stock() : dialect == 1 ? accounting() : payroll(), page, body);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(got, expected);
}

void TestListingRenderer::groupFootersAsTheServerFormats_data()
{
    QTest::addColumn<int>("precision");
    QTest::newRow("whole lei") << 0;
    QTest::newRow("one decimal, halves away from zero") << 1;
    QTest::newRow("bani") << 2;
    QTest::newRow("three decimals") << 3;
}

// Two hundred groups of signed sums from a ban to hundreds of millions: every
// group footer reads as the server's FORMAT of the group's sum, and the
// listing sends its three queries, not one per group.
void TestListingRenderer::groupFootersAsTheServerFormats()
{
    QFETCH(int, precision);
    // seq 1 to 600 grouped by seq DIV 3 gives keys 0 to 200, which is 201 groups. Signed values
    // run from hundredths up to hundreds of millions, and every fifth row adds 0.05.
    const QByteArray values = "(SELECT seq DIV 3 k, seq, (CAST((seq * 7919) % 200001 AS SIGNED) - 100000) / 100 "
                              "* IF(seq % 3 = 0, 1000, 1) + IF(seq % 5 = 0, 0.05, 0) v FROM seq_1_to_600) t";
    // The server formats each row to 2 decimals, while the group footer prints the engine's sum at
    // the row's precision, in a wide placeholder.
    const QByteArray body = "$$HEADERTABLES\nDUAL\n$$HEADERCONDITION\n#\n$$HEADERFIELDS\nh=7$C\n$$DETAILTABLES\n" + values
                            + "\n$$DETAILCONDITION\nORDER BY k, seq\n$$DETAILFIELDS\ng=k$g\nF=FORMAT(v,2)$F#"
                            + QByteArray::number(precision)
                            + "\n$$FOOTERTABLES\nDUAL\n$$FOOTERCONDITION\n#\n$$FOOTERFIELDS\nx=9$C\n$$HEADER\n#\n"
                              "$$DETAIL\nD\n$$GROUPFOOTER\nG{F                      }\n$$FOOTER\n#\n$$EOF\n";
    QSqlQuery q(QuorlixDb::company());
    // Reads the session's Questions counter, or -1 when the status query fails.
    auto statements = [&q]() {
        return q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'")) && q.next() ? q.value(1).toLongLong() : -1;
    };
    QuorlixMessageRecorder boxes;
    const qlonglong before = statements();
    const QString got = render(accounting(), "0\n#\n", body);
    // One is taken off for the second status query itself, leaving only what the render sent.
    const qlonglong sent = statements() - before - 1;
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QStringList footers;
    for (const QString &line : got.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('G')))
            footers << line.mid(1).trimmed();
    QStringList expected;
    // The reference value is the server's own FORMAT of each group's sum of values rounded to 2
    // decimals, in key order.
    QVERIFY(q.exec(QStringLiteral("SELECT FORMAT(SUM(ROUND(v, 2)), %1) FROM %2 GROUP BY k ORDER BY k")
                       .arg(precision)
                       .arg(QString::fromLatin1(values))));
    while (q.next())
        expected << q.value(0).toString();
    // Keys 0 through 200 give 201 footers.
    QCOMPARE(footers.size(), 201);
    QCOMPARE(footers, expected);
    // The header, detail and footer queries add up to three statements, however many groups there
    // are.
    QVERIFY2(sent <= 3, qPrintable(QString::number(sent)));
}

QTEST_MAIN(TestListingRenderer)
#include "tst_listing_renderer.moc"
