// Every statement line of every shipped script and formula file reaches a
// statement that a run hands to the server: none is dropped, the last one of
// a section or of the file included.
#include "qgestprelucrari.h"
#include "quorlix_data.h"
#include "quorlix_formula_file.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Section {
    QString code;
    QList<int> lines; // the file lines a statement must hold, in order
};

// The sections of a file and their statement lines, read the plain way:
// what is no comment, dialog line, blank line or "$$" line. The server
// connection decides a line's kind on its simplified text.
QList<Section> sectionsOf(const QByteArray &bytes, bool simplify = false)
{
    QList<Section> out;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (inSection && simplify)
            line = line.simplified();
        if (line.startsWith(QLatin1String("$$"))) {
            inSection = line.size() > 2;
            if (inSection)
                out.append({line.mid(2), {}});
            continue;
        }
        if (!inSection || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('$'))
            || line.trimmed().isEmpty())
            continue;
        out.last().lines.append(i + 1);
    }
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of `statements` that are not blanks only, in order.
QList<int> heldLines(const QList<QGestPrelucrari::Statement> &statements, const QByteArray &bytes)
{
    const QStringList fileLines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    QList<int> out;
    for (const auto &s : statements)
        for (int line : s.lines)
            if (!fileLines.value(line - 1).trimmed().isEmpty())
                out.append(line);
    return out;
}

} // namespace

class TestShippedStatements : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void scripts_data();
    void scripts();
    void formulaFile();
};

void TestShippedStatements::initTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    QVERIFY(!QuorlixData::folder().isEmpty());
}

void TestShippedStatements::scripts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("server");
    const QDir data(QuorlixData::folder());
    for (const QString &name : data.entryList({QStringLiteral("*.sql")}, QDir::Files))
        QTest::newRow(qPrintable(name)) << name << true; // creation scripts, run on the server connection
    for (const QString &name : QDir(data.filePath(QStringLiteral("gest"))).entryList({QStringLiteral("*.sql")}, QDir::Files))
        QTest::newRow(qPrintable(QStringLiteral("gest/") + name)) << QStringLiteral("gest/") + name << false;
}

void TestShippedStatements::scripts()
{
    QFETCH(QString, file);
    QFETCH(bool, server);
    const QByteArray bytes = readAll(QuorlixData::path(file));
    QVERIFY(!bytes.isEmpty());
    const QList<Section> sections = sectionsOf(bytes, server);
    QVERIFY(!sections.isEmpty());
    QuorlixMessageRecorder boxes;
    for (const Section &section : sections) {
        QGestPrelucrari runner;
        QList<QGestPrelucrari::Statement> statements;
        QVERIFY2(runner.sectionStatements(section.code, file, server, &statements), qPrintable(section.code));
        QCOMPARE(heldLines(statements, bytes), section.lines);
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
}

// Each formula read on its own, as a processing of that one formula reads it.
void TestShippedStatements::formulaFile()
{
    const QString path = QuorlixFormula::resolveFile(QStringLiteral("formule.txt"), QuorlixFormula::Engine::Accounting);
    QByteArray bytes = readAll(path);
    QVERIFY(!bytes.isEmpty());
    const QStringList fileLines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    const QList<Section> sections = sectionsOf(bytes);
    QVERIFY(sections.size() > 5);
    for (const Section &section : sections) {
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QuorlixFormula::Reader reader(&device, QuorlixFormula::Engine::Accounting, {});
        QList<int> held;
        reader.onDialog = [](const QString &) { return true; };
        reader.onStatement = [&](const QString &) {
            for (int line : reader.statementLines())
                if (!fileLines.value(line - 1).trimmed().isEmpty())
                    held.append(line);
            return true;
        };
        QCOMPARE(reader.run({section.code}).status, QuorlixFormula::ReadResult::Completed);
        QCOMPARE(held, section.lines);
    }
}

QTEST_MAIN(TestShippedStatements)
#include "tst_shipped_statements.moc"
