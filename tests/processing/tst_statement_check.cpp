// Which statements of a script or formula section would end its transaction.
#include "quorlix_statement_check.h"

#include <QtTest>

// Each data row gives one text and what findTransactionEnd should report for it: the refused
// statement and the file line it starts on, or no finding when the text keeps the transaction
// open.
class TestStatementCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findTransactionEnd_data();
    void findTransactionEnd();
};

// Each text is judged as a section statement: joined from its lines, each
// after a "\n", the first on file line 100. `refused` is the statement named
// (empty: the text keeps the transaction open), `line` the line it starts on.
void TestStatementCheck::findTransactionEnd_data()
{
    // The statement text as it appears in the section; newlines inside it start further file
    // lines.
    QTest::addColumn<QString>("text");
    // The statement the check must report, without leading blanks or comments and without the
    // comment markers of an executable comment; an empty string means nothing ends the
    // transaction.
    QTest::addColumn<QString>("refused");
    // Only compared when something is refused; the kept rows give 0.
    QTest::addColumn<int>("line");

    // Kept: data statements and temporary tables.
    QTest::newRow("insert") << "INSERT INTO t (v) VALUES (1)" << QString() << 0;
    QTest::newRow("temporary table") << "CREATE TEMPORARY TABLE tmp (a INT) ENGINE=InnoDB" << QString() << 0;
    QTest::newRow("temporary table, or replace, lower case")
        << "create or replace temporary table tmp select 1 as a" << QString() << 0;
    QTest::newRow("drop temporary table") << "DROP TEMPORARY TABLE IF EXISTS tmp" << QString() << 0;
    QTest::newRow("user variable") << "SET @inchidere_document=LAST_INSERT_ID()" << QString() << 0;
    // A user variable (single @) is not the session setting, unlike the @@autocommit and SESSION
    // autocommit rows further down.
    QTest::newRow("user variable named autocommit") << "SET @autocommit=1" << QString() << 0;
    QTest::newRow("keywords inside a string") << "SELECT 'x; COMMIT; CREATE TABLE u (a INT)'" << QString() << 0;
    // The backslash-escaped quote must not close the string, or "; COMMIT" would be read as a
    // second statement.
    QTest::newRow("escaped quote keeps the string open") << "SELECT 'it\\'s; COMMIT'" << QString() << 0;
    QTest::newRow("doubled quote keeps the string open") << "SELECT 'it''s; COMMIT'" << QString() << 0;
    QTest::newRow("quoted column named commit") << "SELECT `commit`, `drop` FROM t" << QString() << 0;
    QTest::newRow("comment hides the rest of the line") << "SELECT 1 -- ; COMMIT\n" << QString() << 0;
    QTest::newRow("hash comment") << "UPDATE t SET a=1 # ; DROP TABLE t" << QString() << 0;
    QTest::newRow("block comment") << "SELECT 1 /* ; TRUNCATE t */" << QString() << 0;
    QTest::newRow("case expression") << "SELECT CASE WHEN a THEN 1 ELSE 2 END FROM t" << QString() << 0;
    // Kept, while "ANALYZE TABLE t" below is refused: the word after ANALYZE decides.
    QTest::newRow("analyze a query") << "ANALYZE SELECT 1" << QString() << 0;
    // Only blanks between the semicolons, so no statement is reported at all.
    QTest::newRow("empty statements") << " ; ;" << QString() << 0;

    // Refused: what ends the transaction, however it is written.
    QTest::newRow("create table") << "CREATE TABLE u (a INT)" << "CREATE TABLE u (a INT)" << 100;
    QTest::newRow("lower and mixed case") << "  cReAtE tAbLe u (a int)" << "cReAtE tAbLe u (a int)" << 100;
    QTest::newRow("after comments and blank lines")
        << "-- first\n  /* a\n  block */ # hash\n\tCreate Table u (a INT)" << "Create Table u (a INT)" << 103;
    QTest::newRow("create table if not exists") << "CREATE TABLE IF NOT EXISTS u (a INT)"
                                                << "CREATE TABLE IF NOT EXISTS u (a INT)" << 100;
    QTest::newRow("create table like") << "CREATE TABLE u LIKE t" << "CREATE TABLE u LIKE t" << 100;
    QTest::newRow("create index") << "CREATE INDEX i ON t (a)" << "CREATE INDEX i ON t (a)" << 100;
    QTest::newRow("create view") << "CREATE VIEW v AS SELECT 1" << "CREATE VIEW v AS SELECT 1" << 100;
    QTest::newRow("create database") << "CREATE DATABASE x" << "CREATE DATABASE x" << 100;
    QTest::newRow("create user") << "CREATE USER u" << "CREATE USER u" << 100;
    QTest::newRow("create or replace table") << "CREATE OR REPLACE TABLE u (a INT)"
                                             << "CREATE OR REPLACE TABLE u (a INT)" << 100;
    // Without TEMPORARY the statement is refused even though the name is the same as in the kept
    // DROP TEMPORARY row.
    QTest::newRow("drop table of a temporary name") << "DROP TABLE IF EXISTS tmp" << "DROP TABLE IF EXISTS tmp" << 100;
    QTest::newRow("drop index") << "DROP INDEX i ON t" << "DROP INDEX i ON t" << 100;
    QTest::newRow("alter table") << "ALTER TABLE t ADD b INT" << "ALTER TABLE t ADD b INT" << 100;
    QTest::newRow("rename table") << "RENAME TABLE t TO u" << "RENAME TABLE t TO u" << 100;
    QTest::newRow("truncate") << "TRUNCATE t" << "TRUNCATE t" << 100;
    QTest::newRow("truncate table") << "truncate table t" << "truncate table t" << 100;
    QTest::newRow("start transaction") << "START TRANSACTION" << "START TRANSACTION" << 100;
    QTest::newRow("begin") << "BEGIN" << "BEGIN" << 100;
    QTest::newRow("begin work") << "begin work" << "begin work" << 100;
    QTest::newRow("commit") << "COMMIT" << "COMMIT" << 100;
    QTest::newRow("rollback") << "ROLLBACK" << "ROLLBACK" << 100;
    QTest::newRow("lock tables") << "LOCK TABLES t WRITE" << "LOCK TABLES t WRITE" << 100;
    QTest::newRow("unlock tables") << "UNLOCK TABLES" << "UNLOCK TABLES" << 100;
    QTest::newRow("set autocommit") << "SET AUTOCOMMIT=1" << "SET AUTOCOMMIT=1" << 100;
    QTest::newRow("set @@autocommit") << "set @@autocommit = 0" << "set @@autocommit = 0" << 100;
    QTest::newRow("set session autocommit") << "SET SESSION autocommit=1" << "SET SESSION autocommit=1" << 100;
    QTest::newRow("set @@session.autocommit") << "SET @@session.autocommit=1" << "SET @@session.autocommit=1" << 100;
    QTest::newRow("autocommit among other variables") << "SET @a=1, autocommit=1" << "SET @a=1, autocommit=1" << 100;
    QTest::newRow("quoted autocommit") << "SET `autocommit`=1" << "SET `autocommit`=1" << 100;
    QTest::newRow("set password") << "SET PASSWORD = PASSWORD('x')" << "SET PASSWORD = PASSWORD('x')" << 100;
    QTest::newRow("flush") << "FLUSH TABLES" << "FLUSH TABLES" << 100;
    QTest::newRow("grant") << "GRANT SELECT ON x.* TO u" << "GRANT SELECT ON x.* TO u" << 100;
    QTest::newRow("optimize table") << "OPTIMIZE TABLE t" << "OPTIMIZE TABLE t" << 100;
    QTest::newRow("analyze table") << "ANALYZE TABLE t" << "ANALYZE TABLE t" << 100;
    QTest::newRow("second statement of a line") << "INSERT INTO t VALUES (1); COMMIT" << "COMMIT" << 100;
    // The DROP is on the third line of the text, 100 + 2 = 102; the reported text loses its
    // leading blanks and the semicolon.
    QTest::newRow("second statement on a later line")
        << "INSERT INTO t VALUES (1);\nINSERT INTO t VALUES (2);\n  drop table t;" << "drop table t" << 102;
    // "--" followed directly by "1" is not a comment, so the COMMIT after the semicolon is still
    // seen.
    QTest::newRow("two minus signs are no comment") << "SELECT 5--1; COMMIT" << "COMMIT" << 100;
    QTest::newRow("executable comment") << "/*!40101 CREATE TABLE u (a INT) */" << "CREATE TABLE u (a INT)" << 100;
    QTest::newRow("executable comment without version") << "/*! SET autocommit=1 */" << "SET autocommit=1" << 100;
    QTest::newRow("MariaDB executable comment") << "/*M!100101 DROP TABLE t */" << "DROP TABLE t" << 100;
    // The whole statement, options included, is reported, not just the CREATE TABLE inside it.
    QTest::newRow("statement with options") << "SET STATEMENT max_statement_time=10 FOR CREATE TABLE u (a INT)"
                                            << "SET STATEMENT max_statement_time=10 FOR CREATE TABLE u (a INT)" << 100;
    // A CREATE TABLE inside a string literal is refused here, unlike the kept "keywords inside a
    // string" row.
    QTest::newRow("prepared from a literal") << "PREPARE s FROM 'CREATE TABLE u (a INT)'"
                                             << "PREPARE s FROM 'CREATE TABLE u (a INT)'" << 100;
    QTest::newRow("execute immediate") << "EXECUTE IMMEDIATE 'COMMIT'" << "EXECUTE IMMEDIATE 'COMMIT'" << 100;
    // The report runs up to the first semicolon, so it holds the IF prefix and not the END IF.
    QTest::newRow("inside a compound if") << "IF 1 THEN CREATE TABLE u (a INT); END IF"
                                          << "IF 1 THEN CREATE TABLE u (a INT)" << 100;
}

// Rebuilds the section form the check receives and compares finding, statement text and starting
// line.
void TestStatementCheck::findTransactionEnd()
{
    QFETCH(QString, text);
    QFETCH(QString, refused);
    QFETCH(int, line);
    // The leading "\n" makes the text look like a section statement whose first line follows a
    // newline, as the data comment says.
    const QString joined = QLatin1Char('\n') + text;
    QList<int> lines;
    for (int i = 0; i <= text.count(QLatin1Char('\n')); ++i)
        lines << 100 + i;
    const QuorlixStatementCheck::Finding finding = QuorlixStatementCheck::findTransactionEnd(joined);
    // found() has to agree with whether the row expects a refusal, so a kept row fails if anything
    // is reported.
    QCOMPARE(finding.found(), !refused.isEmpty());
    QCOMPARE(finding.statement, refused);
    // lineAt maps the finding's offset inside the joined text onto the lines list; it is only
    // checked when there is an offset to map.
    if (finding.found())
        QCOMPARE(QuorlixStatementCheck::lineAt(joined, finding.offset, lines), line);
}

// Each row builds its own text and line list, so no state is carried from one row to the next.
QTEST_MAIN(TestStatementCheck)
#include "tst_statement_check.moc"
