// The company's formula file: sections "$$" + formula code, comment, dialog
// and statement lines, read once front to back for a whole processing run.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace QuorlixFormula {

// The three processing engines read the same format with small differences
// (statement end, known escapes, folder of the file).
enum class Engine { Accounting, Stock, Payroll };

// Values the escapes insert. "\u" and "\S" are inserted escaped for a quoted
// SQL literal, so a user name or a caller's condition cannot end a literal;
// "\u" inside a backtick-quoted name goes into the work table's name as
// QGestPrelucrari::workTableName() makes it.
struct EscapeValues {
    QString year;      // "\y"
    QString month;     // "\m"
    QString day;       // "\d"
    QString user;      // "\u"
    QString condition; // "\S" (accounting and payroll)
    QString archive;   // "\a" (accounting): "quorlix" or "arhiva"
};

// A statement line with its escapes expanded for `engine`. Unknown escapes
// and a trailing backslash are removed.
QString expandLine(const QString &line, Engine engine, const EscapeValues &values);

// Whether `line` (as read) closes the pending statement: the stock engine
// only at an exactly empty line, the others also at a line of blanks.
bool isStatementEnd(const QString &line, Engine engine);

// The folder beside the program where the engine's formula file lies.
QString engineFolder(Engine engine);

// The stored name must be a bare file name: no separator, no "." or "..".
bool isAcceptableFileName(const QString &name);

// Absolute path of the formula file `storedName`: looked up in the data
// folder, then in the engine's folder there. Empty when it is not found or
// the name is refused.
QString resolveFile(const QString &storedName, Engine engine);

// Outcome of reading one run's sections.
struct ReadResult {
    enum Status {
        Completed,      // every section was read to its end
        SectionMissing, // the file ended before the header of `code`
        Stopped         // a callback asked to stop
    };
    Status status = Completed;
    QString code; // the missing formula code
};

class Reader
{
public:
    Reader(QIODevice *device, Engine engine, const EscapeValues &values);

    // Called for each dialog line with its code; return false to stop the run.
    std::function<bool(const QString &code)> onDialog;
    // Called for each closed statement that holds more than blanks; return
    // false to stop the run.
    std::function<bool(const QString &statement)> onStatement;

    // Reads the sections of `codes` in list order, in one forward pass. The
    // lines are UTF-8 (the engines refuse a file in another encoding before
    // reading it). A section's "$$" line and the end of the file close the
    // pending statement as an empty line does.
    ReadResult run(const QStringList &codes);

    // While onStatement runs: the code of the section being read and the file
    // line of each line joined into the statement.
    QString sectionCode() const { return m_section; }
    QList<int> statementLines() const { return m_statementLines; }

private:
    bool readLine(QString *line);

    QIODevice *m_device;
    Engine m_engine;
    EscapeValues m_values;
    int m_lineNumber = 0;
    QString m_section;
    QList<int> m_statementLines;
};

} // namespace QuorlixFormula
