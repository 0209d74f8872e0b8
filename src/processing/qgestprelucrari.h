// Runs one section of a sectioned SQL script file shipped in the data folder.
// The file is UTF-8; one in another encoding is refused before anything runs.
//
// File format: a section starts at the line "$$" + code and ends at the next
// line beginning with "$$" or at the end of the file. Inside it "#" lines are
// comments, an empty (or white-space) line executes the pending statement (so
// do the "$$" line and the end of the file), a
// "$code" line opens the parameter dialog of that code, and every other line is
// appended to the pending statement after its escapes are expanded:
//   \y \m \d  working date (runScript only; no leading zeros)
//   \u        the user name           \i  the caller's first argument
//   \j        the second argument (runServerScript; removed by runScript)
//   any other backslash pair, or a trailing backslash, is removed.
// Values put in by \u, \i and \j are escaped for a quoted SQL literal; callers
// that mean a value as an identifier (a database name) check it first.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QSqlDatabase;
class QSqlQuery;

class QGestPrelucrari : public QObject
{
    Q_OBJECT

public:
    // Shows the parameter dialog of `code` modally; on OK saves its values to
    // the user's gest_detalii row and returns true, on Cancel returns false.
    // Filled in by the parameter-dialog module; until then a dialog line is
    // reported as unsupported and cancels the run.
    using ParameterDialog = std::function<bool(const QString &code)>;
    static void setParameterDialog(const ParameterDialog &dialog);
    static ParameterDialog parameterDialog();

    QGestPrelucrari();
    ~QGestPrelucrari() override;

    // Runs `section` of `fileName` on the company connection, inside one
    // transaction: committed at the end, rolled back after a failing statement,
    // a cancelled dialog or a missing section. "\i" inserts `argument`.
    // A section holding a statement that would end the transaction (plain DDL,
    // BEGIN/COMMIT/ROLLBACK, LOCK TABLES, SET autocommit, ...) is refused before
    // any statement runs; a run whose transaction ended early all the same is a
    // failure reported as not undone.
    // Returns false when the section was processed (also when cancelled),
    // true when the file or the section is missing, the section was refused,
    // a statement failed or the work could not be undone.
    bool runScript(const QString &section, const QString &fileName, const QString &argument);

    // The caller's last word on a run of runScript(): called once every
    // statement of the section has run, inside its transaction (so under the
    // locks the section took) and before the commit. False rolls the run back
    // and runScript() reports it failed without a box of its own: the caller
    // tells its user why, once the locks are released. Asked as well, the
    // section's locks still held, when the script refused in words of its own:
    // true shows the refusal, false takes its place.
    using CommitCheck = std::function<bool()>;
    void setCommitCheck(const CommitCheck &check) { m_commitCheck = check; }

    // Runs `section` of `fileName` on a connection "quorlix" of its own to the
    // server's "mysql" database (no transaction: the creation scripts hold DDL).
    // Lines are simplified first. Returns true when the section was processed
    // (also when cancelled), false when the connection, the file, the section
    // or a statement failed. The connection is removed after a processed run.
    bool runServerScript(bool showProgress, const QString &section, const QString &fileName,
                         const QString &argumentI, const QString &argumentJ);

    // Creates the company database `databaseName`, registered in the catalogue
    // as `companyName`: sections 00.01 to 00.04 of `fileName` one after another,
    // as runServerScript runs them. All or nothing: when a section after 00.01
    // fails, the database 00.01 created and its catalogue row are dropped, so
    // that the same name can be tried again. A name that is no valid database
    // name is refused before anything runs. Every failure is reported in a box.
    // Returns true when the company was created.
    bool createCompany(const QString &databaseName, const QString &companyName,
                       const QString &fileName = QStringLiteral("new_company.sql"));

    // A statement as the runner closes it: the file line of each of its lines
    // and its text (escapes expanded).
    struct Statement {
        QList<int> lines;
        QString text;
    };
    // The statements of `section` as a run would hand them to the server, in
    // order; nothing is run, checked or asked.
    // False (a box shown) when the file or the section is missing or refused.
    bool sectionStatements(const QString &section, const QString &fileName, bool server,
                           QList<Statement> *statements);

    // True once the user has cancelled a parameter dialog; every later
    // statement of this runner is skipped.
    bool isCancelled() const { return m_cancelled; }

    // Expands the escapes of one statement line (exposed for the tests).
    static QString expandEscapes(const QString &line, const QString &year, const QString &month,
                                 const QString &day, const QString &user, const QString &argumentI,
                                 const QString &argumentJ, bool withJ);
    // Text made safe inside a quoted SQL literal ('...').
    static QString escapeValue(const QString &value);
    // The backslash walk shared by scripts and formula files: each "\x" is
    // replaced by valueOf('x') (empty: the escape vanishes with its letter);
    // a trailing backslash is dropped. Inside a backtick-quoted name of the
    // line (a work table named after the user) a backtick of the value is
    // doubled, so that a value can never end the name, and the name with the
    // value in it is named by workTableName().
    static QString replaceEscapes(const QString &line, const std::function<QString(QChar)> &valueOf);
    // The same, telling valueOf whether the escape lies inside such a name:
    // there a value goes in as it is, not escaped for a quoted literal.
    static QString replaceEscapes(const QString &line, const std::function<QString(QChar, bool inName)> &valueOf);
    // The server's longest table name.
    static constexpr int kMaxTableName = 64;
    // The one name of a work table made of a user name and a suffix, for the
    // formula that makes it and the printout that reads it: `name` when it
    // is plain (letters, digits, "_", within the server's limit); any other
    // its plain characters, others as "_", cut to leave room for a tail of
    // the whole name's hash.
    static QString workTableName(const QString &name);

signals:
    void beginPrelucrare();
    void beingPrelucrare(QString &text);
    void endPrelucrare();

private:
    enum class FileState { Missing, NoSection, Found };
    enum class Outcome { Processed, Failed };
    struct Run;
    // Reads the lines after the section header up to and including the next
    // "$$" line; reports a missing file or section in a box.
    // `firstLine` receives the file line of the first line read.
    FileState readSection(const QString &fileName, const QString &section, QStringList *lines, int *firstLine);
    Outcome runLines(Run &run, const QStringList &lines);
    // Drops the database a failed creation made and its catalogue row;
    // `error` receives what went wrong.
    bool undoCompany(const QString &databaseName, QString *error);
    void runDialog(Run &run, const QString &code);

    QString m_year;
    QString m_month;
    QString m_day;
    QStringList m_pending;
    QList<int> m_pendingLines; // file line of each pending line
    bool m_cancelled = false;
    CommitCheck m_commitCheck;
};
