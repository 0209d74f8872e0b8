/*
 * Turns what goes wrong in a script or formula run into the messages the user sees, and ends the
 * run's transaction. readUtf8File loads a file and refuses it at the first line that
 * firstInvalidUtf8Line finds is not UTF-8. checkText and scriptRefusalText turn server error codes
 * 4025 and 1644 into words, and failureText joins them with the file, section and line. finishRun
 * takes the Failure gathered during the run, asks QuorlixStatementCheck whether the transaction
 * already ended, and then either rolls back with at most one box, or runs beforeCommit and
 * commits.
 */
#include "quorlix_run_report.h"

#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_statement_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace QuorlixRunReport {

namespace {

// Uses the same context as the QT_TRANSLATE_NOOP marks in payrollValueText, so tr(v.meaning) finds
// the strings marked there.
QString tr(const char *text) { return QCoreApplication::translate("QuorlixRunReport", text); }

// The payroll value code a column of calcul_parametri is read from, with
// what the value is.
QString payrollValueText(const QString &column)
{
    // Meanings stay untranslated in the table and are translated only when a column matches,
    // because a static array is built before any translator is installed.
    struct Value {
        const char *column;
        const char *meaning;
    };
    static const Value values[] = {
        {"cas", QT_TRANSLATE_NOOP("QuorlixRunReport", "cota CAS a salariatului (%)")},
        {"cass", QT_TRANSLATE_NOOP("QuorlixRunReport", "cota CASS a salariatului (%)")},
        {"impozit", QT_TRANSLATE_NOOP("QuorlixRunReport", "cota impozitului pe venit (%)")},
        {"cam", QT_TRANSLATE_NOOP("QuorlixRunReport", "cota contributiei asiguratorii pentru munca (%)")},
        {"salmin", QT_TRANSLATE_NOOP("QuorlixRunReport", "salariul minim brut pe tara")},
        {"dedprag", QT_TRANSLATE_NOOP("QuorlixRunReport",
                                      "pragul peste salariul minim pana la care se acorda deducerea personala")},
        {"dedtreapta", QT_TRANSLATE_NOOP("QuorlixRunReport",
                                         "treapta de venit a deducerii personale (trebuie sa fie mai mare decat 0)")},
        {"dedscadere", QT_TRANSLATE_NOOP("QuorlixRunReport", "punctele scazute din deducere pentru fiecare treapta")},
        {"ded0", QT_TRANSLATE_NOOP("QuorlixRunReport", "deducerea personala fara persoane in intretinere (%)")},
        {"ded1", QT_TRANSLATE_NOOP("QuorlixRunReport", "deducerea personala pentru o persoana in intretinere (%)")},
        {"ded2", QT_TRANSLATE_NOOP("QuorlixRunReport", "deducerea personala pentru doua persoane in intretinere (%)")},
        {"ded3", QT_TRANSLATE_NOOP("QuorlixRunReport", "deducerea personala pentru trei persoane in intretinere (%)")},
        {"ded4", QT_TRANSLATE_NOOP("QuorlixRunReport",
                                   "deducerea personala pentru patru sau mai multe persoane in intretinere (%)")},
    };
    // A linear search over the table. For "cas", the result reads "Valoarea CAS (cota CAS a
    // salariatului (%)) lipseste...", with the code upper-cased for the user.
    for (const Value &v : values)
        if (column == QLatin1String(v.column))
            return tr("Valoarea %1 (%2) lipseste din valorile salariale sau nu este valida. "
                      "Adaugati-o in valorile salariale (codul %1) si rulati din nou.")
                .arg(column.toUpper(), tr(v.meaning));
    // A column that is not in the table gives empty, so checkText gives empty as well and
    // failureText shows only the place and the driver's text.
    return QString();
}

} // namespace

// Decodes the whole buffer first, so a valid file costs one pass; the line-by-line search runs
// only after that pass has failed.
int firstInvalidUtf8Line(const QByteArray &bytes)
{
    {
        // The decoder is stateless and new for each check, so an error seen in one decode cannot
        // mark the next one.
        QStringDecoder whole(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = whole.decode(bytes);
        Q_UNUSED(decoded)
        if (!whole.hasError())
            return 0;
    }
    int number = 0;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        ++number;
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder line(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = line.decode(QByteArrayView(bytes).sliced(start, end - start));
        Q_UNUSED(decoded)
        if (line.hasError())
            return number;
        // Stepping past the "\n" moves start beyond bytes.size() after the last piece, which ends
        // the loop.
        start = end + 1;
    }
    // Reached only when the whole buffer failed but no single line failed alone; the last line's
    // number keeps the result above 0, so the file is still refused.
    return number;
}

void reportMissingFile(const QString &fileName, FileKind kind)
{
    const QString missing = kind == FileKind::Script ? tr("Nu gasesc scriptul") : tr("Nu gasesc fisierul pentru formule");
    QuorlixMessage::critical(nullptr, tr("Eroare"), missing + QStringLiteral(": ") + fileName);
}

void reportNotUtf8(const QString &fileName, int line)
{
    QuorlixMessage::critical(nullptr, tr("Eroare"),
                             tr("Fisierul %1 nu este scris in UTF-8: linia %2 contine caractere care nu pot fi "
                                "citite. Salvati fisierul cu codificarea UTF-8. Nu s-a rulat nimic din el.")
                                 .arg(fileName)
                                 .arg(line));
}

// An empty path, as from a lookup that found nothing, is reported exactly like a file that cannot
// be opened.
bool readUtf8File(const QString &path, const QString &fileName, FileKind kind, QByteArray *bytes)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        reportMissingFile(fileName, kind);
        return false;
    }
    *bytes = file.readAll();
    const int bad = firstInvalidUtf8Line(*bytes);
    if (bad > 0) {
        reportNotUtf8(fileName, bad);
        return false;
    }
    return true;
}

QString checkText(const QSqlError &error)
{
    // Only error 4025 carries the "CONSTRAINT ... failed for" text that the expression below
    // parses; every other code returns empty at once.
    if (error.nativeErrorCode() != QLatin1String("4025"))
        return QString();
    // "CONSTRAINT `table.column` failed for `database`.`table`"; a column's
    // check is named after the column alone by older servers.
    static const QRegularExpression re(QStringLiteral("CONSTRAINT `([^`]*)` failed for `[^`]*`\\.`([^`]*)`"));
    const QRegularExpressionMatch m = re.match(error.databaseText());
    if (!m.hasMatch())
        return QString();
    const QString table = m.captured(2);
    // Keeps the part after the last '.'. "calcul_parametri.cas" gives "cas"; a name with no '.'
    // makes lastIndexOf return -1, so mid(0) keeps it whole.
    QString column = m.captured(1);
    column = column.mid(column.lastIndexOf(QLatin1Char('.')) + 1);
    // The table comes from the quoted `database`.`table` part, not from the constraint name, so a
    // constraint named by its column alone still maps.
    if (table == QLatin1String("calcul_parametri"))
        return payrollValueText(column);
    if (table == QLatin1String("import_linii") && column == QLatin1String("id_account"))
        return tr("Un cont din fisierul importat lipseste din planul de conturi sau nu primeste inregistrari "
                  "(un cont sintetic cu analitice, un cont nefolosit).");
    if (table == QLatin1String("import_linii") && column == QLatin1String("debit_credit"))
        return tr("O inregistrare din fisierul importat nu spune daca este debit (D) sau credit (C).");
    if (table == QLatin1String("import_documente") && column == QLatin1String("data"))
        return tr("Un document din fisierul importat nu are o data valida.");
    if (table == QLatin1String("import_documente") && column == QLatin1String("diferenta"))
        return tr("Un document din fisierul importat nu este echilibrat: totalul debitelor difera de totalul "
                  "creditelor.");
    if (table == QLatin1String("import_sold_cont") && column == QLatin1String("id_account"))
        return tr("Un cont din fisierul de solduri lipseste din planul de conturi sau nu primeste inregistrari "
                  "(un cont sintetic cu analitice, un cont nefolosit).");
    if (table == QLatin1String("inchidere_linii") && column == QLatin1String("id_account"))
        return tr("Contul 121 (profit si pierdere) lipseste din planul de conturi.");
    return QString();
}

QString scriptRefusalText(const QSqlError &error)
{
    // Error 1644 is a SIGNAL raised by the script itself; its text is passed on trimmed.
    if (error.nativeErrorCode() != QLatin1String("1644"))
        return QString();
    const QString text = error.databaseText().trimmed();
    // The server's words for a SIGNAL that gave none.
    return text == QLatin1String("Unhandled user-defined exception condition") ? QString() : text;
}

QString failureText(const QString &fileName, const QString &section, int line, const QSqlError &error,
                    const QString &statement)
{
    // Words written for the user stand alone: the place would bury them.
    const QString refusal = scriptRefusalText(error);
    // A script's own refusal is returned alone, with no place and no statement.
    if (!refusal.isEmpty())
        return refusal;
    QString text;
    const QString words = checkText(error);
    if (!words.isEmpty())
        text += words + QStringLiteral(" ") + tr("Nu s-a modificat nimic.") + QStringLiteral("\n\n");
    text += tr("Fisierul %1, sectiunea %2, linia %3:").arg(fileName, section).arg(line) + QLatin1Char('\n');
    // The statement is appended right after the driver's text with no separator between them.
    text += error.text() + statement;
    return text;
}

// Every path ends the transaction, by rollback or commit, before returning, and shows at most one
// box of its own, except where beforeCommit or endedEarly has already told the user.
RunEnd finishRun(const QSqlDatabase &db, QuorlixDb::Transaction &transaction, const Failure &failure,
                 bool cancelled, const std::function<bool()> &beforeCommit)
{
    const QString title = tr("Eroare");
    // The server went away: the transaction went with the connection.
    if (failure.failed() && QuorlixDb::isConnectionLost(failure.error)) {
        transaction.rollback();
        QuorlixMessage::critical(nullptr, title, connectionLostText());
        return RunEnd::Failed;
    }
    const auto failed = [&]() {
        return failureText(failure.fileName, failure.section, failure.line, failure.error, failure.statement);
    };
    // A procedure that commits, for one, ends the transaction unseen by the check.
    if (QuorlixStatementCheck::endedEarly(db, transaction, failure.error)) {
        if (failure.failed())
            QuorlixMessage::critical(nullptr, title, failed());
        return RunEnd::Failed;
    }
    if (failure.failed()) {
        // For a script's worded refusal, beforeCommit runs while the transaction and its locks are
        // still held. When it says no, it has told the user, so the rollback here is silent.
        if (beforeCommit && !scriptRefusalText(failure.error).isEmpty() && !beforeCommit()) {
            transaction.rollback();
            return RunEnd::Failed;
        }
        transaction.rollback();
        QuorlixMessage::critical(nullptr, title,
                                 QuorlixStatementCheck::isConcurrencyError(failure.error)
                                     ? QuorlixStatementCheck::concurrencyText()
                                     : failed());
        return RunEnd::Failed;
    }
    // A cancel rolls back with no message, and only after a failure has been ruled out, so a
    // failed statement is still shown when the user also cancelled.
    if (cancelled) {
        transaction.rollback();
        return RunEnd::Cancelled;
    }
    // beforeCommit is the last work inside the transaction; when it says no, it has already told
    // the user.
    if (beforeCommit && !beforeCommit()) {
        transaction.rollback();
        return RunEnd::Failed;
    }
    if (!transaction.commit()) {
        // Even a commit that is refused is reported apart from a lost connection, because the
        // lost-at-commit text tells the user to look whether the data was saved.
        if (QuorlixDb::isConnectionLost(transaction.lastError()))
            QuorlixMessage::critical(nullptr, title, connectionLostText(LostAt::Commit));
        else
            QuorlixDb::reportError(transaction.lastError(), nullptr, title);
        return RunEnd::Failed;
    }
    return RunEnd::Committed;
}

} // namespace QuorlixRunReport
