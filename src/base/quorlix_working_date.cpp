/*
 * Keeps the working date shown in this run in function-local statics that the main window sets,
 * and compares it with the date stored for the user before a posting; confirm() either stores the
 * shown date again through store() or adopts the stored date and hands it to the show hook.
 */
#include "quorlix_working_date.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

QDate &shownDate()
{
    static QDate date;
    return date;
}

std::function<void(const QDate &)> &showHook()
{
    static std::function<void(const QDate &)> hook;
    return hook;
}

QString tr(const char *text) { return QCoreApplication::translate("QuorlixWorkingDate", text); }

QString dayText(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

// Both user rows or neither, as the main window stores them.
bool store(const QDate &date, QWidget *parent)
{
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction transaction(db);
    QSqlQuery q(db);
    const QString iso = date.toString(Qt::ISODate);
    // Both UPDATEs run in one transaction, and the && chain stops at the first failure, so commit
    // runs only when both rows were written; the error reported is the query's when it has one,
    // else the transaction's.
    if (transaction.isActive()
        && QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"),
                           {iso, g_userName})
        && QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.gest_users SET data_curenta=? WHERE username=?"),
                           {iso, g_userName})
        && transaction.commit())
        return true;
    // Named in full: lupdate finds no context for a bare tr() outside the named namespace.
    QuorlixDb::reportError(q.lastError().isValid() ? q.lastError() : transaction.lastError(), parent,
                           QCoreApplication::translate("QuorlixWorkingDate", "Eroare"));
    return false;
}

} // namespace

namespace QuorlixWorkingDate {

void setShown(const QDate &date) { shownDate() = date; }

QDate shown() { return shownDate(); }

void setShowHook(const std::function<void(const QDate &)> &show) { showHook() = show; }

QDate stored()
{
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName}))
        return QDate();
    // No row for g_userName also gives an invalid date, which confirm() treats as nothing to
    // compare.
    return q.next() ? q.value(0).toDate() : QDate();
}

bool confirm(QWidget *parent)
{
    const QDate seen = shown();
    if (!seen.isValid())
        return true;
    const QDate now = stored();
    if (!now.isValid() || now == seen)
        return true;
    const int answer = QuorlixMessage::showCustom(
        QuorlixMessage::Question, parent, tr("Data de lucru"),
        tr("Data de lucru a fost schimbata din alta fereastra a programului (alt calculator sau alta pornire): "
           "aici se vede %1, dar data memorata este acum %2.\n\nCu ce data se face inregistrarea?")
            .arg(dayText(seen), dayText(now)),
        {tr("Cu %1 (cea afisata)").arg(dayText(seen)), tr("Cu %1 (cea noua)").arg(dayText(now)), tr("Renunt")}, 0);
    // Answer 0, the default button, stores the shown date again; answer 1 adopts the stored date
    // here and in the main window's field; any other answer, cancel included, stops the posting.
    if (answer == 0)
        return store(seen, parent);
    if (answer == 1) {
        setShown(now);
        if (showHook())
            showHook()(now);
        return true;
    }
    return false;
}

} // namespace QuorlixWorkingDate
