#include "qgestprelucrari.h"

#include "quorlix_company_names.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_working_date.h"
#include "quorlix_schema_check.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_run_report.h"
#include "quorlix_statement_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTextStream>

namespace {

QGestPrelucrari::ParameterDialog &dialogHook()
{
    static QGestPrelucrari::ParameterDialog hook;
    return hook;
}

const QString kServerConnection = QStringLiteral("quorlix");

void showStatus(const QString &text)
{
    if (g_statusBar)
        g_statusBar->showMessage(text);
}

void clearStatus()
{
    if (g_statusBar)
        g_statusBar->clearMessage();
}

void keepPainted() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

struct QGestPrelucrari::Run {
    QSqlQuery *query = nullptr;
    bool server = false;
    bool showProgress = false;
    QString argumentI;
    QString argumentJ;
    QString fileName; // named with the section in the box of a failing statement
    QString section;
    QList<Statement> *collected = nullptr; // every statement closed, when asked for
    // A check run executes nothing and asks nothing: it stops at the first
    // statement that would end the transaction and names it.
    bool checkOnly = false;
    int firstLine = 0;
    int refusedLine = 0;
    QString refusedStatement;
    // The statement that failed on the company connection, told once the
    // run's end is known.
    QuorlixRunReport::Failure failure;
    // The box of a failed statement waits until the transaction is rolled
    // back: while it is open, the script's locks would keep every other user
    // waiting on a box nobody has answered yet.
    QList<QPair<QString, QString>> boxes; // title, text
    void report() const
    {
        for (const auto &box : boxes)
            QuorlixMessage::critical(nullptr, box.first, box.second);
    }
};

void QGestPrelucrari::setParameterDialog(const ParameterDialog &dialog) { dialogHook() = dialog; }

QGestPrelucrari::ParameterDialog QGestPrelucrari::parameterDialog() { return dialogHook(); }

QGestPrelucrari::QGestPrelucrari()
    : QObject(nullptr)
{
}

QGestPrelucrari::~QGestPrelucrari() = default;

QString QGestPrelucrari::escapeValue(const QString &value)
{
    // The apostrophe is doubled rather than backslash-escaped, so that the
    // statement's quotes still pair up for the driver's placeholder scan.
    // No backslash pair written for a backslash is followed by a bare
    // apostrophe, so every backslash-apostrophe pair is an escaped apostrophe.
    return QuorlixDb::escapeLiteralText(value).replace(QLatin1String("\\'"), QLatin1String("''"));
}

QString QGestPrelucrari::workTableName(const QString &name)
{
    if (QuorlixDb::isSafeIdentifier(name, kMaxTableName))
        return name;
    // Any other name (a user name with a quote, a backslash, a letter beyond
    // ASCII, or too long) keeps its plain characters and gets a tail of the
    // whole name, so that two such names stay apart.
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool kept = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        safe += kept ? c : QLatin1Char('_');
    }
    const QString tail = QLatin1Char('_')
        + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return safe.left(kMaxTableName - tail.size()) + tail;
}

QString QGestPrelucrari::replaceEscapes(const QString &line, const std::function<QString(QChar)> &valueOf)
{
    return replaceEscapes(line, [&](QChar letter, bool) { return valueOf(letter); });
}

QString QGestPrelucrari::replaceEscapes(const QString &line, const std::function<QString(QChar, bool)> &valueOf)
{
    QString out;
    out.reserve(line.size() + 16);
    QChar quote; // the quote the line is inside of at this point, if any
    qsizetype nameStart = -1; // where the backtick-quoted name holding an escape starts in `out`
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c != QLatin1Char('\\')) {
            if (c == QLatin1Char('`') && quote == c && nameStart >= 0) {
                // A name made with a value (a work table named after the
                // user) is named by workTableName(), as the printouts that
                // read it name it.
                QString name = out.mid(nameStart).replace(QLatin1String("``"), QLatin1String("`"));
                out.truncate(nameStart);
                out += workTableName(name).replace(QLatin1Char('`'), QLatin1String("``"));
                nameStart = -1;
            }
            if (c == QLatin1Char('`') || c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                if (quote.isNull())
                    quote = c;
                else if (quote == c)
                    quote = QChar();
            }
            out += c;
            continue;
        }
        if (++i >= line.size())
            break;
        const bool inName = quote == QLatin1Char('`');
        QString value = valueOf(line.at(i), inName);
        if (inName) {
            value.replace(QLatin1Char('`'), QLatin1String("``"));
            if (nameStart < 0)
                nameStart = out.lastIndexOf(QLatin1Char('`')) + 1;
        }
        out += value;
    }
    return out;
}

QString QGestPrelucrari::expandEscapes(const QString &line, const QString &year, const QString &month,
                                       const QString &day, const QString &user, const QString &argumentI,
                                       const QString &argumentJ, bool withJ)
{
    return replaceEscapes(line, [&](QChar letter, bool inName) -> QString {
        switch (letter.unicode()) {
        case 'y': return year;
        case 'm': return month;
        case 'd': return day;
        case 'u': return inName ? user : escapeValue(user);
        case 'i': return escapeValue(argumentI);
        case 'j': return withJ ? escapeValue(argumentJ) : QString();
        default: return QString();
        }
    });
}

QGestPrelucrari::FileState QGestPrelucrari::readSection(const QString &fileName, const QString &section,
                                                        QStringList *lines, int *firstLine)
{
    // Only the data folder is searched, under the name given and then in "gest/".
    // A file that is not UTF-8 is refused whole, before any of it runs.
    QByteArray bytes;
    if (!QuorlixRunReport::readUtf8File(QuorlixData::find(fileName, {QStringLiteral("gest")}), fileName,
                                        QuorlixRunReport::FileKind::Script, &bytes))
        return FileState::Missing;
    QTextStream in(bytes);
    in.setEncoding(QStringConverter::Utf8);
    const QString header = QStringLiteral("$$") + section;
    bool found = false;
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        if (!found) {
            found = line == header;
            *firstLine = number + 1;
            continue;
        }
        lines->append(line);
        if (line.startsWith(QLatin1String("$$")))
            break; // nothing after the section is read
    }
    if (found)
        return FileState::Found;
    QuorlixMessage::critical(nullptr, tr("Eroare"),
                             tr("Sectiunea %1 lipseste din fisierul %2").arg(section, fileName));
    return FileState::NoSection;
}

void QGestPrelucrari::runDialog(Run &run, const QString &code)
{
    clearStatus();
    const ParameterDialog &dialog = dialogHook();
    if (!dialog) {
        // Told once the run's transaction is over.
        run.boxes.append(
            {tr("Eroare"), tr("Dialogul de parametri %1 nu este disponibil. Prelucrarea este anulata.").arg(code)});
        m_cancelled = true;
        return;
    }
    if (!dialog(code))
        m_cancelled = true;
}

QGestPrelucrari::Outcome QGestPrelucrari::runLines(Run &run, const QStringList &lines)
{
    m_pending.clear();
    m_pendingLines.clear();
    // Runs (or, in a check run, looks at) the pending statement.
    const auto close = [&]() {
        QString text;
        for (const QString &part : std::as_const(m_pending))
            text += QLatin1Char('\n') + part;
        const QList<int> textLines = m_pendingLines;
        m_pending.clear();
        m_pendingLines.clear();
        if (textLines.isEmpty())
            return Outcome::Processed;
        if (run.collected) {
            run.collected->append({textLines, text});
            return Outcome::Processed;
        }
        if (run.checkOnly) {
            const QuorlixStatementCheck::Finding finding = QuorlixStatementCheck::findTransactionEnd(text);
            if (finding.found()) {
                run.refusedLine = QuorlixStatementCheck::lineAt(text, finding.offset, textLines);
                run.refusedStatement = finding.statement;
                return Outcome::Failed;
            }
        } else if (!m_cancelled && !text.trimmed().isEmpty()) {
            // A line of blanks after an empty line closes a "statement" of
            // blanks only; the server would refuse it as an empty query.
            keepPainted();
            if (!run.server || run.showProgress) {
                showStatus(text);
                keepPainted();
            }
            if (!run.query->prepare(text) || !run.query->exec()) {
                run.failure = {run.query->lastError(), run.fileName, run.section, textLines.first(), text};
                if (run.server)
                    run.boxes.append({tr("Eroare uu"), QuorlixRunReport::failureText(run.fileName, run.section,
                                                                                     textLines.first(),
                                                                                     run.failure.error, text)});
                return Outcome::Failed;
            }
        }
        return Outcome::Processed;
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // The server operation decides a line's kind on its simplified text.
        const QString line = run.server ? lines.at(n).simplified() : lines.at(n);
        const bool sectionEnd = line.startsWith(QLatin1String("$$"));
        if (line.startsWith(QLatin1Char('#')) || sectionEnd || line.isEmpty()) {
            // adds nothing
        } else if (line.startsWith(QLatin1Char('$'))) {
            if (!run.checkOnly)
                runDialog(run, line.mid(1));
        } else {
            m_pending.append(expandEscapes(line, m_year, m_month, m_day, g_userName, run.argumentI,
                                           run.argumentJ, run.server));
            m_pendingLines.append(run.firstLine + int(n));
        }
        // The last statement of the section runs whether or not an empty line
        // stands between it and the "$$" line.
        if ((line.trimmed().isEmpty() || sectionEnd) && close() == Outcome::Failed)
            return Outcome::Failed;
        if (sectionEnd)
            return Outcome::Processed;
    }
    // ... and so does the last one of the file.
    return close();
}

bool QGestPrelucrari::runScript(const QString &section, const QString &fileName, const QString &argument)
{
    QSqlDatabase db = QuorlixDb::company();
    // The day shown is the day posted on: changed by another run, the user chooses.
    if (!QuorlixWorkingDate::confirm(nullptr)) {
        m_cancelled = true;
        return true;
    }
    // The scripts write the columns of the current release: a company made by
    // an older one is told so before any statement fails on it.
    QString outdated;
    if (QuorlixDb::schemaNeedsUpdate(db, db.databaseName(), &outdated)) {
        QuorlixMessage::critical(nullptr, tr("Actualizare necesara"),
                                 outdated + QStringLiteral("\n\n") + tr("Nimic nu a fost scris."));
        return true;
    }
    QSqlQuery query(db);
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta), DAY(data_curenta) "
                                        "FROM quorlix.gest_users WHERE username=?"),
                         {g_userName})) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), query.lastError().text());
    } else {
        while (query.next()) {
            m_year = query.value(0).toString();
            m_month = query.value(1).toString();
            m_day = query.value(2).toString();
        }
    }
    query.finish();

    // A missing file or section is a failure (nothing has been written yet).
    QStringList lines;
    int firstLine = 0;
    if (readSection(fileName, section, &lines, &firstLine) != FileState::Found)
        return true;

    // Every statement is looked at before the first one runs: after one that
    // commits implicitly, a failure later on could undo nothing.
    Run check;
    check.checkOnly = true;
    check.argumentI = argument;
    check.firstLine = firstLine;
    check.fileName = fileName;
    check.section = section;
    if (runLines(check, lines) == Outcome::Failed) {
        QuorlixStatementCheck::reportRefusal(fileName, section, check.refusedLine, check.refusedStatement);
        return true;
    }

    // Each statement reads what is committed when it runs, not a snapshot
    // taken at the section's first read: the parameter dialog reads before
    // the posting's lock, and a snapshot from then would miss what the
    // posting before it wrote (under snapshot isolation, the default of newer
    // MariaDB, the server even refuses to touch those rows). A statement-based
    // binary log cannot take this level: there the server's own stays.
    if (QuorlixDb::exec(query, QStringLiteral("SELECT @@log_bin=0 OR @@binlog_format<>'STATEMENT'")) && query.next()
        && query.value(0).toInt() == 1)
        QuorlixDb::exec(query, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
    query.finish();

    // The whole section is one transaction: all of it, or nothing.
    QuorlixDb::Transaction transaction(db);
    if (!transaction.isActive()) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), transaction.lastError().text());
        return true;
    }
    Run run;
    run.query = &query;
    run.argumentI = argument;
    run.firstLine = firstLine;
    run.fileName = fileName;
    run.section = section;
    const Outcome outcome = runLines(run, lines);
    query.finish();
    if (outcome != Outcome::Failed)
        clearStatus(); // a failed statement stays in sight
    const QuorlixRunReport::RunEnd end =
        QuorlixRunReport::finishRun(db, transaction, run.failure, m_cancelled, m_commitCheck);
    run.report();
    return end == QuorlixRunReport::RunEnd::Failed;
}

bool QGestPrelucrari::sectionStatements(const QString &section, const QString &fileName, bool server,
                                        QList<Statement> *statements)
{
    QStringList lines;
    int firstLine = 0;
    if (readSection(fileName, section, &lines, &firstLine) != FileState::Found)
        return false;
    Run look;
    look.checkOnly = true;
    look.server = server;
    look.firstLine = firstLine;
    look.collected = statements;
    runLines(look, lines);
    return true;
}

bool QGestPrelucrari::runServerScript(bool showProgress, const QString &section, const QString &fileName,
                                      const QString &argumentI, const QString &argumentJ)
{
    {
        QString error;
        QSqlDatabase db = QuorlixDb::openWithLogin(kServerConnection, QStringLiteral("mysql"), &error);
        if (!db.isOpen()) {
            QuorlixMessage::critical(nullptr, QStringLiteral("Eroare 1"), error);
            return false;
        }
        QStringList lines;
        int firstLine = 0;
        if (readSection(fileName, section, &lines, &firstLine) != FileState::Found)
            return false;
        QSqlQuery query(db);
        Run run;
        run.query = &query;
        run.server = true;
        run.firstLine = firstLine;
        run.fileName = fileName;
        run.section = section;
        run.showProgress = showProgress;
        run.argumentI = argumentI;
        run.argumentJ = argumentJ;
        if (runLines(run, lines) == Outcome::Failed) {
            query.finish();
            QSqlQuery rollback(db);
            rollback.exec(QStringLiteral("ROLLBACK"));
            run.report();
            return false;
        }
        if (showProgress)
            clearStatus();
        run.report();
    }
    QSqlDatabase::removeDatabase(kServerConnection);
    return true;
}

bool QGestPrelucrari::undoCompany(const QString &databaseName, QString *error)
{
    const QString connection = QStringLiteral("quorlix_undo_company");
    const QString quoted = QuorlixDb::quoteIdentifier(databaseName);
    bool ok = false;
    {
        QSqlDatabase db = QuorlixDb::openWithLogin(connection, QStringLiteral("mysql"), error);
        if (db.isOpen() && !quoted.isEmpty()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted);
            if (!ok)
                *error = q.lastError().text();
            // The database did not exist before this run (00.01 has no IF NOT
            // EXISTS), so a row naming it is this run's or a stale one.
            if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE company_directory=?"),
                                 {databaseName})
                && q.lastError().nativeErrorCode() != QLatin1String("1146")) { // no catalogue: no row
                ok = false;
                *error += q.lastError().text();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool QGestPrelucrari::createCompany(const QString &databaseName, const QString &companyName, const QString &fileName)
{
    // The name becomes a database identifier in the scripts.
    if (!QuorlixDb::isValidDatabaseName(databaseName)) {
        QuorlixMessage::critical(nullptr, tr("Eroare"),
                                 tr("Numele bazei de date poate contine doar litere, cifre si _ (cel mult 64) "
                                    "si nu poate fi numele unei baze de date a serverului sau a catalogului."));
        return false;
    }
    // Nor a scratch name of the update, nor too long for one, nor taken.
    QString reason;
    if (!QuorlixCompanyNames::checkCompanyName(companyName, &reason)
        || !QuorlixCompanyNames::checkNewDatabaseName(databaseName, &reason)) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), reason);
        return false;
    }
    bool created = false;
    for (const char *code : {"00.01", "00.02", "00.03", "00.04"}) {
        const QString section = QLatin1String(code);
        if (runServerScript(false, section, fileName, databaseName, companyName) && !m_cancelled) {
            created = true;
            continue;
        }
        QString text = tr("Nu se poate crea baza de date");
        // Only a database this run created is dropped: when 00.01 failed, the
        // name may belong to a database that was there before.
        if (created) {
            QString error;
            if (undoCompany(databaseName, &error))
                text += QLatin1Char('\n')
                        + tr("Baza de date %1 inceputa acum a fost stearsa; numele poate fi folosit din nou.")
                              .arg(databaseName);
            else
                text += QLatin1Char('\n')
                        + tr("Baza de date %1 inceputa acum nu a putut fi stearsa: %2").arg(databaseName, error);
        }
        QuorlixMessage::critical(nullptr, tr("Eroare ") + section, text);
        return false;
    }
    return true;
}
