/*
 * Reads the sectioned formula files of the three engines and expands their escapes. resolveFile
 * turns a stored file name into a path under the engine's data folder and refuses any name with a
 * separator or a dot path. Reader walks an opened device line by line: for each requested code it
 * seeks the "$$" header and gathers statement lines with escapes expanded. It hands each closed
 * statement to onStatement and each "$" line to onDialog, and either callback can stop the run.
 * All codes share one forward pass, so a code whose section lies earlier in the file than the
 * previous one is reported missing.
 */
#include "quorlix_formula_file.h"

#include "qgestprelucrari.h"
#include "quorlix_data.h"

#include <QIODevice>

namespace QuorlixFormula {

QString expandLine(const QString &line, Engine engine, const EscapeValues &values)
{
    // Values meant for a quoted literal are escaped. A user name inside a backtick name goes in
    // raw, where replaceEscapes doubles its backticks. Dates and the archive value are inserted as
    // they are.
    return QGestPrelucrari::replaceEscapes(line, [&](QChar letter, bool inName) -> QString {
        switch (letter.unicode()) {
        case 'y': return values.year;
        case 'm': return values.month;
        case 'd': return values.day;
        case 'u': return inName ? values.user : QGestPrelucrari::escapeValue(values.user);
        // The \S and \a escapes vanish for engines that lack them: the condition is dropped for
        // stock, and the archive value exists only for accounting.
        case 'S': return engine != Engine::Stock ? QGestPrelucrari::escapeValue(values.condition) : QString();
        case 'a': return engine == Engine::Accounting ? values.archive : QString();
        default: return QString();
        }
    });
}

bool isStatementEnd(const QString &line, Engine engine)
{
    // Stock ends a statement only on a truly empty line. The other engines also end one on a line
    // of white space.
    if (engine == Engine::Stock)
        return line.isEmpty();
    return line.trimmed().isEmpty();
}

QString engineFolder(Engine engine)
{
    switch (engine) {
    case Engine::Accounting: return QStringLiteral("quorlix/");
    case Engine::Stock: return QStringLiteral("gest/");
    case Engine::Payroll: return QStringLiteral("salar/");
    }
    return QString();
}

bool isAcceptableFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..") && QuorlixData::isSafeRelativeName(name);
}

QString resolveFile(const QString &storedName, Engine engine)
{
    if (!isAcceptableFileName(storedName))
        return QString();
    return QuorlixData::find(storedName, {engineFolder(engine)});
}

Reader::Reader(QIODevice *device, Engine engine, const EscapeValues &values)
    : m_device(device), m_engine(engine), m_values(values)
{
}

bool Reader::readLine(QString *line)
{
    if (!m_device || m_device->atEnd())
        return false;
    QByteArray bytes = m_device->readLine();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // Only the first line read can lose the mark, since m_lineNumber stays 0 until a line has been
    // counted.
    if (m_lineNumber == 0 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3); // the byte order mark some editors put first
    // Every physical line is counted, skipped ones included, so statement line numbers match the
    // file.
    ++m_lineNumber;
    *line = QString::fromUtf8(bytes);
    return true;
}

ReadResult Reader::run(const QStringList &codes)
{
    ReadResult result;
    QStringList pending;
    QList<int> pendingLines;
    // Hands the pending statement over; false when the callback stops the run.
    const auto close = [&]() {
        // Each part is prefixed with a newline, so the text starts with one: the lines "SELECT 1"
        // and "FROM t" become "\nSELECT 1\nFROM t".
        QString text;
        for (const QString &part : std::as_const(pending))
            text += QLatin1Char('\n') + part;
        pending.clear();
        // The line numbers are stored before the callback runs, so onStatement can read the file
        // lines of the text it receives.
        m_statementLines = pendingLines;
        pendingLines.clear();
        // A statement of blanks only would reach the server as an empty query.
        return text.trimmed().isEmpty() || !onStatement || onStatement(text);
    };
    QString line;
    for (const QString &code : codes) {
        const QString header = QStringLiteral("$$") + code;
        bool found = false;
        while (readLine(&line)) {
            if (line == header) {
                found = true;
                break;
            }
        }
        if (!found) {
            result.status = ReadResult::SectionMissing;
            result.code = code;
            return result;
        }
        m_section = code;
        pending.clear();
        pendingLines.clear();
        while (readLine(&line)) {
            const bool sectionEnd = line.startsWith(QLatin1String("$$"));
            // The tests see the raw line, so a line of spaces falls through to the statement
            // branch and is appended. For the accounting and payroll engines, that same line also
            // closes the statement.
            if (line.startsWith(QLatin1Char('#')) || sectionEnd || line.isEmpty()) {
                // adds nothing
            } else if (line.startsWith(QLatin1Char('$'))) {
                // Without onDialog a "$code" line is skipped. A false answer stops the whole run
                // without handing over the pending statement.
                if (onDialog && !onDialog(line.mid(1))) {
                    result.status = ReadResult::Stopped;
                    return result;
                }
            } else {
                pending.append(expandLine(line, m_engine, m_values));
                pendingLines.append(m_lineNumber);
            }
            // The last statement of a section runs whether or not an empty
            // line stands between it and the "$$" line.
            if ((isStatementEnd(line, m_engine) || sectionEnd) && !close()) {
                result.status = ReadResult::Stopped;
                return result;
            }
            if (sectionEnd)
                break;
        }
        // ... and so does the last one of the file.
        if (!close()) {
            result.status = ReadResult::Stopped;
            return result;
        }
    }
    return result;
}

} // namespace QuorlixFormula
