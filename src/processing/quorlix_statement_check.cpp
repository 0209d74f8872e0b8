/*
 * Finds statements in a SQL text that would end the open transaction, and deals with a transaction
 * that ended anyway. tokenize reads the text roughly as the server does: it drops comments, keeps
 * the inside of executable comments, and yields upper-cased words, strings, backtick names,
 * variables and one-character symbols. findTransactionEnd cuts the tokens at each ';' and judges
 * each piece with endsTransaction and compoundEndsTransaction, returning the first offending
 * statement and its offset. lineAt turns that offset into a file line and reportRefusal tells the
 * user; endedEarly, isConcurrencyError and concurrencyText serve the end of a run.
 */
#include "quorlix_statement_check.h"

#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_run_report.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace QuorlixStatementCheck {

namespace {

// begin and end are offsets into the tokenized text, with end exclusive, so findTransactionEnd can
// cut the original statement, comments and spacing included.
struct Token {
    enum Kind { Word, String, Quoted, Variable, Symbol };
    Kind kind = Word;
    QString text; // words upper-cased; strings and quoted names without quotes
    qsizetype begin = 0;
    qsizetype end = 0;
};

bool isWordChar(QChar c)
{
    // '$' counts as part of a name, so "a$b" is one word.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The server's tokens, with comments dropped and the contents of executable
// comments ("/*!", "/*M!", optionally followed by a version) kept as code.
QList<Token> tokenize(const QString &text)
{
    QList<Token> tokens;
    const qsizetype n = text.size();
    int openExecutable = 0;
    qsizetype i = 0;
    // Returns a null QChar past the end, so lookahead such as at(i + 2) needs no bounds check of
    // its own.
    auto at = [&](qsizetype k) { return k < n ? text.at(k) : QChar(); };
    auto skipToLineEnd = [&]() {
        while (i < n && text.at(i) != QLatin1Char('\n'))
            ++i;
    };
    // Reads a quoted run that starts at i; doubled quotes and (for strings)
    // backslash escapes stay inside it.
    auto readQuoted = [&](QChar quote, bool backslash) {
        QString value;
        ++i;
        while (i < n) {
            const QChar c = text.at(i);
            if (backslash && c == QLatin1Char('\\') && i + 1 < n) {
                value += text.at(i + 1);
                i += 2;
            } else if (c == quote && at(i + 1) == quote) {
                value += quote;
                i += 2;
            } else if (c == quote) {
                ++i;
                break;
            } else {
                value += c;
                ++i;
            }
        }
        return value;
    };

    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('#')) {
            skipToLineEnd();
        } else if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')
                   && (i + 2 >= n || at(i + 2).isSpace() || at(i + 2).category() == QChar::Other_Control)) {
            skipToLineEnd();
        } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
            qsizetype k = i + 2;
            if (at(k) == QLatin1Char('M') && at(k + 1) == QLatin1Char('!'))
                ++k;
            if (at(k) == QLatin1Char('!')) {
                ++k;
                while (at(k).isDigit())
                    ++k;
                ++openExecutable;
                i = k;
            } else {
                const qsizetype close = text.indexOf(QLatin1String("*/"), i + 2);
                i = close < 0 ? n : close + 2;
            }
        } else if (c == QLatin1Char('*') && at(i + 1) == QLatin1Char('/') && openExecutable > 0) {
            --openExecutable;
            i += 2;
        } else {
            Token t;
            t.begin = i;
            // Double quotes are read as strings with backslash escapes, not as names.
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                t.kind = Token::String;
                t.text = readQuoted(c, true);
            } else if (c == QLatin1Char('`')) {
                t.kind = Token::Quoted;
                t.text = readQuoted(c, false);
            } else if (c == QLatin1Char('@')) {
                // @@autocommit, @@session.autocommit, @user_variable, @'quoted'
                t.kind = Token::Variable;
                // Takes one or two '@'. A quoted name gets a single '@' prefix and keeps its case.
                // An unquoted one runs over word characters and dots and is upper-cased, so
                // "@@session.autocommit" becomes "@@SESSION.AUTOCOMMIT".
                ++i;
                if (at(i) == QLatin1Char('@'))
                    ++i;
                if (at(i) == QLatin1Char('\'') || at(i) == QLatin1Char('"') || at(i) == QLatin1Char('`')) {
                    t.text = QLatin1Char('@') + readQuoted(at(i), at(i) != QLatin1Char('`'));
                } else {
                    while (i < n && (isWordChar(text.at(i)) || text.at(i) == QLatin1Char('.')))
                        ++i;
                    t.text = text.mid(t.begin, i - t.begin).toUpper();
                }
            } else if (isWordChar(c)) {
                while (i < n && isWordChar(text.at(i)))
                    ++i;
                t.text = text.mid(t.begin, i - t.begin).toUpper();
            } else {
                // Any other character is a one-character symbol; ';' and ':' are the ones the
                // judging below looks for.
                t.kind = Token::Symbol;
                t.text = c;
                ++i;
            }
            t.end = i;
            tokens.append(t);
        }
    }
    return tokens;
}

using Tokens = QList<Token>;

bool isWord(const Tokens &s, qsizetype k, const char *word)
{
    // The bounds check lets callers look past the last token, where the answer is false.
    return k < s.size() && s.at(k).kind == Token::Word && s.at(k).text == QLatin1String(word);
}

bool isWordIn(const Tokens &s, qsizetype k, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (isWord(s, k, w))
            return true;
    return false;
}

// A user variable such as @autocommit never counts; only a word, a quoted name, or an "@@"
// variable whose last dotted part is AUTOCOMMIT does.
bool namesAutocommit(const Token &t)
{
    if (t.kind == Token::Word || t.kind == Token::Quoted)
        return t.text.compare(QLatin1String("AUTOCOMMIT"), Qt::CaseInsensitive) == 0;
    if (t.kind == Token::Variable && t.text.startsWith(QLatin1String("@@")))
        return t.text.section(QLatin1Char('.'), -1) == QLatin1String("AUTOCOMMIT")
               || t.text == QLatin1String("@@AUTOCOMMIT");
    return false;
}

// Declared ahead because SET STATEMENT and the literal check call back into it.
bool endsTransaction(const Tokens &s, qsizetype k);

// A statement text held in a string literal (PREPARE ... FROM '...',
// EXECUTE IMMEDIATE '...'): judged as if written out.
bool literalEndsTransaction(const Tokens &s, qsizetype k)
{
    if (k >= s.size() || s.at(k).kind != Token::String)
        return false;
    return findTransactionEnd(s.at(k).text).found();
}

// Whether the statement whose first token is s[k] ends the transaction.
bool endsTransaction(const Tokens &s, qsizetype k)
{
    // Only a word can start a judged statement; a piece that starts with a symbol or a quoted name
    // gives false.
    if (k >= s.size() || s.at(k).kind != Token::Word)
        return false;
    const QString &first = s.at(k).text;
    static const QStringList always = {
        QStringLiteral("ALTER"),    QStringLiteral("RENAME"),   QStringLiteral("TRUNCATE"),
        QStringLiteral("BEGIN"),    QStringLiteral("START"),    QStringLiteral("COMMIT"),
        QStringLiteral("ROLLBACK"), QStringLiteral("LOCK"),     QStringLiteral("UNLOCK"),
        QStringLiteral("FLUSH"),    QStringLiteral("RESET"),    QStringLiteral("GRANT"),
        QStringLiteral("REVOKE"),   QStringLiteral("SHUTDOWN"), QStringLiteral("INSTALL"),
        QStringLiteral("UNINSTALL"), QStringLiteral("CHANGE"),  QStringLiteral("STOP"),
        QStringLiteral("XA"),       QStringLiteral("CACHE")};
    if (always.contains(first))
        return true;
    // CREATE ends the transaction unless it is CREATE [OR REPLACE] TEMPORARY TABLE; "CREATE
    // TEMPORARY" not followed by TABLE still counts.
    if (first == QLatin1String("CREATE")) {
        qsizetype m = k + 1;
        if (isWord(s, m, "OR") && isWord(s, m + 1, "REPLACE"))
            m += 2;
        return !(isWord(s, m, "TEMPORARY") && isWord(s, m + 1, "TABLE"));
    }
    if (first == QLatin1String("DROP"))
        return !(isWord(s, k + 1, "TEMPORARY") && isWordIn(s, k + 2, {"TABLE", "TABLES"}));
    // These words count only when followed by TABLE, TABLES, NO_WRITE_TO_BINLOG or LOCAL, so other
    // uses of CHECK or REPAIR are not judged as statements here.
    if (first == QLatin1String("ANALYZE") || first == QLatin1String("CHECK") || first == QLatin1String("OPTIMIZE")
        || first == QLatin1String("REPAIR"))
        return isWordIn(s, k + 1, {"TABLE", "TABLES", "NO_WRITE_TO_BINLOG", "LOCAL"});
    // Of the LOAD forms, only LOAD INDEX counts; LOAD DATA gives false.
    if (first == QLatin1String("LOAD"))
        return isWord(s, k + 1, "INDEX");
    if (first == QLatin1String("SET")) {
        if (isWord(s, k + 1, "PASSWORD"))
            return true;
        // The judging goes on at the word after FOR. "SET STATEMENT max_statement_time=5 FOR
        // COMMIT" is true, and a SET STATEMENT with no FOR is false.
        if (isWord(s, k + 1, "STATEMENT")) {
            // SET STATEMENT var=value[, ...] FOR <statement>
            for (qsizetype m = k + 2; m < s.size(); ++m)
                if (isWord(s, m, "FOR"))
                    return endsTransaction(s, m + 1);
            return false;
        }
        // Any token in the SET that names autocommit counts, so "SET @x = 1, autocommit = 0" is
        // true.
        for (qsizetype m = k + 1; m < s.size(); ++m)
            if (namesAutocommit(s.at(m)))
                return true;
        return false;
    }
    if (first == QLatin1String("PREPARE")) {
        for (qsizetype m = k + 1; m < s.size(); ++m)
            if (isWord(s, m, "FROM"))
                return literalEndsTransaction(s, m + 1);
        return false;
    }
    if (first == QLatin1String("EXECUTE") && isWord(s, k + 1, "IMMEDIATE"))
        return literalEndsTransaction(s, k + 2);
    return false;
}

// MariaDB runs IF, CASE, WHILE, LOOP, REPEAT and FOR outside stored programs as
// well; the statements inside them start after these words.
bool compoundEndsTransaction(const Tokens &s)
{
    // A piece counts as a compound when its second token is ':' (a label) or its first word is a
    // control word.
    if (s.isEmpty())
        return false;
    const bool labelled = s.size() > 1 && s.at(1).kind == Token::Symbol && s.at(1).text == QLatin1String(":");
    if (!labelled && !isWordIn(s, 0, {"IF", "ELSEIF", "ELSE", "CASE", "WHEN", "WHILE", "LOOP", "REPEAT", "FOR"}))
        return false;
    // Each THEN, ELSE, DO, LOOP, REPEAT or ':' is taken to open a statement. "IF x THEN COMMIT" is
    // true at THEN, and "l1: BEGIN" is true after the ':'. A later piece such as "END IF" starts
    // with END and is false.
    for (qsizetype m = 0; m < s.size(); ++m) {
        const bool opens = isWordIn(s, m, {"THEN", "ELSE", "DO", "LOOP", "REPEAT"})
            || (s.at(m).kind == Token::Symbol && s.at(m).text == QLatin1String(":"));
        if (opens && endsTransaction(s, m + 1))
            return true;
    }
    return false;
}

} // namespace

Finding findTransactionEnd(const QString &text)
{
    const Tokens tokens = tokenize(text);
    Finding finding;
    Tokens statement;
    // Clears the tokens only when the piece passes; on a find they are kept, so the caller returns
    // with the statement's first and last tokens.
    auto judge = [&]() {
        if (statement.isEmpty())
            return false;
        if (endsTransaction(statement, 0) || compoundEndsTransaction(statement)) {
            finding.offset = statement.first().begin;
            // The statement runs from its first token's begin to its last token's end, so a
            // terminating ';' is not part of it.
            finding.statement = text.mid(finding.offset, statement.last().end - finding.offset);
            return true;
        }
        statement.clear();
        return false;
    };
    for (const Token &t : tokens) {
        if (t.kind == Token::Symbol && t.text == QLatin1String(";")) {
            if (judge())
                return finding;
        } else {
            statement.append(t);
        }
    }
    // Judges a last statement that has no ';' after it. For "UPDATE t SET a=1; COMMIT", the UPDATE
    // passes and is cleared, and this call finds COMMIT. An empty text leaves the Finding as
    // default-built.
    judge();
    return finding;
}

int lineAt(const QString &text, qsizetype offset, const QList<int> &lines)
{
    // With no lines known, the line is 0 and the text is not examined.
    if (lines.isEmpty())
        return 0;
    // Each joined line starts after its own "\n".
    const qsizetype index = text.left(offset).count(QLatin1Char('\n')) - 1;
    return lines.at(qBound<qsizetype>(0, index, lines.size() - 1));
}

void reportRefusal(const QString &fileName, const QString &section, int line, const QString &statement)
{
    // The statement is shown trimmed, after a blank line, under the words naming the section, the
    // file and the line.
    QuorlixMessage::critical(
        nullptr, QCoreApplication::translate("QuorlixStatementCheck", "Eroare"),
        QCoreApplication::translate("QuorlixStatementCheck",
                                    "Sectiunea %1 din fisierul %2 nu a fost rulata: instructiunea de la linia %3 "
                                    "ar incheia tranzactia, iar ce s-ar fi facut inaintea ei nu ar mai putea fi "
                                    "anulat. Nu s-a modificat nimic.\n\n%4")
            .arg(section, fileName, QString::number(line), statement.trimmed()));
}

bool endedEarly(const QSqlDatabase &db, QuorlixDb::Transaction &transaction, const QSqlError &failure)
{
    const QString code = failure.nativeErrorCode();
    // Runs even when nothing failed; an empty error code then reaches the query below.
    if (code == QLatin1String("1213") || code == QLatin1String("1020"))
        return false; // undone whole by the server, as the caller reports it
    QSqlQuery q(db);
    // A nonzero @@in_transaction means the transaction is still open and the run can end normally.
    const bool asked = q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next();
    if (asked && q.value(0).toInt() != 0)
        return false;
    const QSqlError error = q.lastError();
    // The result set is released before the rollback that follows on the same connection.
    q.finish();
    // Rolls back only the local Transaction object: either the server's transaction is already
    // gone, or the question could not be asked.
    transaction.rollback();
    if (!asked && QuorlixDb::isConnectionLost(error))
        QuorlixMessage::critical(nullptr, QCoreApplication::translate("QuorlixStatementCheck", "Eroare"),
                                 QuorlixRunReport::connectionLostText(QuorlixRunReport::LostAt::Commit));
    else if (!asked)
        QuorlixDb::reportError(error);
    else
        QuorlixMessage::critical(
            nullptr, QCoreApplication::translate("QuorlixStatementCheck", "Eroare"),
            QCoreApplication::translate("QuorlixStatementCheck",
                                        "Tranzactia prelucrarii s-a incheiat inainte de sfarsitul ei. Ce s-a scris "
                                        "pana atunci a ramas in baza de date si nu a putut fi anulat; verificati "
                                        "datele."));
    // True tells finishRun that the transaction is ended and the user has been told; finishRun
    // adds only the failing statement's box.
    return true;
}

bool isConcurrencyError(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    // The three codes that finishRun answers with concurrencyText instead of the failure box.
    return code == QLatin1String("1213") || code == QLatin1String("1020") || code == QLatin1String("1205");
}

QString concurrencyText(Again again)
{
    // The sales being posted may be those of the file: read again at once,
    // they would be posted twice.
    if (again == Again::Read)
        return QCoreApplication::translate("QuorlixStatementCheck",
                                           "Un alt utilizator valida in acelasi moment. Nu s-a citit nimic: "
                                           "cand a terminat, cititi din nou fisierul, daca vanzarile din el nu au "
                                           "fost validate intre timp.");
    // Any other Again value gets the text for a write, which asks the user to validate again.
    return QCoreApplication::translate("QuorlixStatementCheck",
                                       "Un alt utilizator valida in acelasi moment. Nu s-a scris nimic: "
                                       "validati din nou.");
}

} // namespace QuorlixStatementCheck
