// The rules shared by every writer of journal documents.
#include "quorlix_document_rules.h"

#include <QtTest>

using namespace QuorlixDocumentRules;

// Data-driven QtTest cases for the QuorlixDocumentRules functions: who may change a document, how
// four mark cells set a centraliser kind and side, and how id text becomes a number.
class TestDocumentRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void creatorRule_data();
    void creatorRule();
    void marks_data();
    void marks();
    void ids_data();
    void ids();
};

// A user may change a document when the name equals the creator exactly, so "Ana" against "ana" is
// refused, or when the user is root. An empty creator lets only root through, and an empty user
// with an empty creator is refused, so two empty names never count as a match.
void TestDocumentRules::creatorRule_data()
{
    QTest::addColumn<QString>("creator");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("creator") << "ana" << "ana" << true;
    QTest::newRow("other user") << "ana" << "bob" << false;
    QTest::newRow("root on another's") << "ana" << "root" << true;
    QTest::newRow("import without creator, root") << "" << "root" << true;
    QTest::newRow("import without creator, user") << "" << "bob" << false;
    QTest::newRow("no user") << "" << "" << false;
    QTest::newRow("case matters") << "Ana" << "ana" << false;
}

void TestDocumentRules::creatorRule()
{
    QFETCH(QString, creator);
    QFETCH(QString, user);
    QFETCH(bool, allowed);
    QCOMPARE(canChangeDocument(creator, user), allowed);
}

// A cell counts only when it is exactly "X". A general mark gives kind 1 over monolithic 0, and a
// credit mark gives side "1" over debit "0" when both are set. With no valid mark, the previous
// kind and side are kept.
void TestDocumentRules::marks_data()
{
    QTest::addColumn<int>("kindBefore");
    QTest::addColumn<QString>("sideBefore");
    QTest::addColumn<QStringList>("marks"); // monolitic, general, debit, credit
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("side");
    QTest::newRow("monolithic debit") << -1 << "" << QStringList{"X", "", "X", ""} << 0 << "0";
    QTest::newRow("general credit") << 0 << "0" << QStringList{"", "X", "", "X"} << 1 << "1";
    QTest::newRow("both marks: general and credit") << -1 << "" << QStringList{"X", "X", "X", "X"} << 1 << "1";
    QTest::newRow("no marks keep the previous") << 0 << "1" << QStringList{"", "", "", ""} << 0 << "1";
    QTest::newRow("lower-case x is no mark") << 1 << "0" << QStringList{"x", "", "x", ""} << 1 << "0";
    QTest::newRow("X with a blank is no mark") << 1 << "0" << QStringList{"X ", "", "", " X"} << 1 << "0";
}

void TestDocumentRules::marks()
{
    QFETCH(int, kindBefore);
    QFETCH(QString, sideBefore);
    QFETCH(QStringList, marks);
    QFETCH(int, kind);
    QFETCH(QString, side);
    // The state starts as {kindBefore, sideBefore}, and applyMarks changes it in place through the
    // pointer.
    CentraliserKind state{kindBefore, sideBefore};
    applyMarks(&state, marks[0], marks[1], marks[2], marks[3]);
    QCOMPARE(state.kind, kind);
    QCOMPARE(state.side, side);
    // These otherSide checks run on every row: "0" and "1" swap, and an empty side stays empty.
    QCOMPARE(otherSide(QStringLiteral("0")), QStringLiteral("1"));
    QCOMPARE(otherSide(QStringLiteral("1")), QStringLiteral("0"));
    QVERIFY(otherSide(QString()).isEmpty());
}

// Blanks around the number are trimmed, so " 7 " gives 7. Empty, negative or decimal text, and any
// text with extra characters, all give 0.
void TestDocumentRules::ids_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("id");
    QTest::newRow("number") << "12" << 12LL;
    QTest::newRow("blanks around") << " 7 " << 7LL;
    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("negative") << "-3" << 0LL;
    QTest::newRow("statement text") << "1' OR '1'='1" << 0LL;
    QTest::newRow("decimal") << "1.5" << 0LL;
}

void TestDocumentRules::ids()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, id);
    QCOMPARE(idValue(text), id);
}

QTEST_MAIN(TestDocumentRules)
#include "tst_document_rules.moc"
