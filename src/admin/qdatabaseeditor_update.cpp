// The update of a company database or of the catalogue: the script builds the
// new tables in a scratch database, the rows are copied there, and one RENAME
// TABLE swaps them in. Up to that statement the live database is untouched.
// Nobody may write meanwhile: a company is marked in the catalogue (no new
// connection to it opens), and just before the swap the update checks that no
// other session uses the data and that no table changed since the start;
// otherwise the live database stays as it was.
#include "qdatabaseeditor.h"

#include "qgestprelucrari.h"
#include "qquorlixtableview.h"
#include "quorlix_company_names.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_schema_check.h"
#include "quorlix_update_mark.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStatusBar>

namespace {

// Every name below is a plain identifier: a checked database name, a name the
// creation scripts give, or a table found in a database and checked on the way
// in (Update::tables).
using QuorlixDb::quoteIdentifier;

std::function<void(const QString &)> &updateHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

void notify(const QString &event)
{
    if (updateHook())
        updateHook()(event);
}

QString translate(const char *text) { return QCoreApplication::translate("QDatabaseEditor", text); }

struct Update {
    QWidget *parent = nullptr;
    QSqlDatabase db;
    QString step;    // label of the failing step
    QString error;   // driver text of the failure
    QStringList notes;
    QStringList oddTables; // found but not plain identifiers, as "database.table"

    bool fail(const QString &label, const QString &text)
    {
        step = label;
        error = text;
        QuorlixMessage::critical(parent, QCoreApplication::translate("QDatabaseEditor", label.toUtf8().constData()),
                                 text);
        return false;
    }
    bool run(const QString &sql, const QString &label, bool shown = true)
    {
        if (shown && g_statusBar) {
            g_statusBar->showMessage(sql, 0);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QSqlQuery query(db);
        if (query.exec(sql))
            return true;
        return fail(label, query.lastError().text());
    }
    // Base tables (views and the like are left where they are). A user with
    // rights in a company can give a table any name, one that reads as a
    // statement among them: such a table is named in the report and stays out
    // of every statement, so it stays where it is, untouched.
    bool tables(const QString &database, QStringList *out, const QString &label)
    {
        QSqlQuery query(db);
        if (!QuorlixDb::exec(query, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                                   "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' "
                                                   "ORDER BY TABLE_NAME"),
                             {database}))
            return fail(label, query.lastError().text());
        while (query.next()) {
            const QString name = query.value(0).toString();
            if (QuorlixDb::isSafeIdentifier(name))
                *out << name;
            else if (!oddTables.contains(database + QLatin1Char('.') + name))
                oddTables << database + QLatin1Char('.') + name;
        }
        return true;
    }
    // What the report says of the tables left out.
    QString oddTablesNote() const
    {
        QStringList shown;
        for (const QString &t : oddTables) {
            const QString table = t.mid(t.indexOf(QLatin1Char('.')) + 1);
            const QString quoted = QuorlixDb::quoteAnyIdentifier(table);
            shown << t.left(t.indexOf(QLatin1Char('.')) + 1) + (quoted.isEmpty() ? table : quoted);
        }
        return QCoreApplication::translate("QDatabaseEditor",
                                           "tabele al caror nume nu este un identificator simplu (doar litere, "
                                           "cifre si _), lasate neatinse de actualizare: %1")
            .arg(shown.join(QStringLiteral(", ")));
    }
    bool columns(const QString &database, const QString &table, QStringList *out, const QString &label)
    {
        QSqlQuery query(db);
        if (!QuorlixDb::exec(query, QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS "
                                                   "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
                             {database, table}))
            return fail(label, query.lastError().text());
        while (query.next())
            *out << query.value(0).toString();
        return true;
    }
    // A leftover backup holding tables may be the only copy of some rows: it
    // stops the update. An empty one and a leftover scratch database go.
    bool clearLeftovers(const QString &backup, const QString &scratch, const QString &label)
    {
        QStringList leftover;
        if (!tables(backup, &leftover, label))
            return false;
        if (!leftover.isEmpty())
            return fail(label, QCoreApplication::translate("QDatabaseEditor",
                                                           "Baza de date %1 ramasa de la o actualizare are tabele")
                                   .arg(backup));
        return run(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(backup), label)
               && run(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(scratch), label);
    }
    // Sessions other than this one that match `where` (a condition on
    // information_schema.PROCESSLIST), as "user@host".
    bool sessions(const QString &where, const QVariantList &values, QStringList *who, const QString &label)
    {
        QSqlQuery query(db);
        if (!QuorlixDb::exec(query,
                             QStringLiteral("SELECT USER, HOST FROM information_schema.PROCESSLIST "
                                            "WHERE ID <> CONNECTION_ID() AND COMMAND <> 'Daemon' AND ")
                                 + where + QStringLiteral(" ORDER BY ID"),
                             values))
            return fail(label, query.lastError().text());
        static const QRegularExpression port(QStringLiteral(":[0-9]+$"));
        while (query.next())
            *who << query.value(0).toString() + QLatin1Char('@') + query.value(1).toString().remove(port);
        return true;
    }
    // CHECKSUM TABLE of `tables` of `database`: equal sums, equal rows.
    bool checksums(const QString &database, const QStringList &which, QMap<QString, QString> *out,
                   QString *error)
    {
        out->clear();
        if (which.isEmpty())
            return true;
        QStringList names;
        for (const QString &t : which)
            names << quoteIdentifier(database) + QLatin1Char('.') + quoteIdentifier(t);
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("CHECKSUM TABLE ") + names.join(QStringLiteral(", ")))) {
            *error = query.lastError().text();
            return false;
        }
        while (query.next()) {
            const QString name = query.value(0).toString();
            out->insert(name.mid(name.indexOf(QLatin1Char('.')) + 1), query.value(1).toString());
        }
        return true;
    }
};

QStringList changedTables(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            out << it.key();
    return out;
}

// Who may have written the data being rebuilt, checked at the start and again
// right before the swap.
struct Watch {
    QString live;
    QString sessionsWhere; // sessions that count as using the data
    QVariantList sessionsValues;
    QStringList tables;    // tables whose rows must not change meanwhile
    QMap<QString, QString> sums;

    bool othersAway(Update &u, const QString &label, const char *text)
    {
        QStringList who;
        if (!u.sessions(sessionsWhere, sessionsValues, &who, label))
            return false;
        if (!who.isEmpty())
            return u.fail(label, translate(text).arg(live, who.join(QStringLiteral(", "))));
        return true;
    }
    // Only these tables count from now on.
    void keepOnly(const QStringList &only)
    {
        QStringList kept;
        for (const QString &t : std::as_const(tables))
            if (only.contains(t))
                kept << t;
        tables = kept;
        for (auto it = sums.begin(); it != sums.end();)
            it = tables.contains(it.key()) ? std::next(it) : sums.erase(it);
    }
    bool start(Update &u, const QString &label)
    {
        QString error;
        return othersAway(u, label, QT_TRANSLATE_NOOP("QDatabaseEditor", "%1 este folosita de alte sesiuni: %2"))
               && (u.checksums(live, tables, &sums, &error) || u.fail(label, error));
    }
    // The last look before the swap.
    bool unchanged(Update &u, const QString &label)
    {
        if (!othersAway(u, label,
                        QT_TRANSLATE_NOOP("QDatabaseEditor",
                                          "%1 a fost folosita de alte sesiuni in timpul actualizarii: %2")))
            return false;
        QMap<QString, QString> now;
        QString error;
        if (!u.checksums(live, tables, &now, &error))
            return u.fail(label, error);
        const QStringList changed = changedTables(sums, now);
        if (!changed.isEmpty())
            return u.fail(label, QCoreApplication::translate("QDatabaseEditor",
                                                             "alta sesiune a scris in %1 in timpul actualizarii "
                                                             "(tabele: %2)")
                                     .arg(live, changed.join(QStringLiteral(", "))));
        return true;
    }
    // After the swap the old tables lie in `backup`: it goes only when they
    // still hold what was copied (a row written in the instant before the
    // swap would otherwise go with it). Returns what the report must say.
    QString dropBackup(Update &u, const QString &backup)
    {
        QMap<QString, QString> now;
        QString error;
        if (!u.checksums(backup, tables, &now, &error))
            return QCoreApplication::translate("QDatabaseEditor", "%1 nu a fost stearsa: nu s-a putut verifica (%2)")
                .arg(backup, error);
        const QStringList changed = changedTables(sums, now);
        if (!changed.isEmpty())
            return QCoreApplication::translate("QDatabaseEditor",
                                               "ATENTIE: alta sesiune a scris in %1 chiar inaintea schimbului; "
                                               "randurile ei sunt pastrate in %2 (tabele: %3)")
                .arg(live, backup, changed.join(QStringLiteral(", ")));
        QSqlQuery drop(u.db);
        if (!drop.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(backup)))
            return QCoreApplication::translate("QDatabaseEditor",
                                               "%1 nu a putut fi stearsa (%2); stergeti-o cu: DROP DATABASE %3;")
                .arg(backup, drop.lastError().text(), quoteIdentifier(backup));
        return QString();
    }
};

// The copy leaves the new table's AUTO_INCREMENT just above the highest id
// copied; an id given and then deleted (a cancelled newest batch) would be
// given again. The new table counts on from where the old one stood.
bool keepCounter(Update &u, const QString &from, const QString &to, const QString &table, const QString &label)
{
    QSqlQuery query(u.db);
    const auto counter = [&](const QString &database, QVariant *out) {
        if (!QuorlixDb::exec(query, QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES "
                                                   "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"),
                             {database, table}))
            return u.fail(label, query.lastError().text());
        *out = query.next() ? query.value(0) : QVariant();
        return true;
    };
    QVariant before;
    QVariant now;
    if (!counter(from, &before) || !counter(to, &now))
        return false;
    if (before.isNull() || now.isNull() || before.toULongLong() <= now.toULongLong())
        return true;
    return u.run(QStringLiteral("ALTER TABLE %1.%2 AUTO_INCREMENT = %3")
                     .arg(quoteIdentifier(to), quoteIdentifier(table), QString::number(before.toULongLong())),
                 label, false);
}

// Copies the rows of `from`.`table` into `to`.`table` for the columns both
// have. `mode`: "plain" INSERT; "oldWins" the old row replaces the script's on
// the key (its columns only); "articles" the present row keeps its columns and
// takes "name unit" as its name.
bool copyTable(Update &u, const QString &from, const QString &to, const QString &table, const QString &mode,
               const QString &labelOld, const QString &labelNew, const QString &labelCopy)
{
    QStringList oldColumns;
    QStringList newColumns;
    if (!u.columns(from, table, &oldColumns, labelOld) || !u.columns(to, table, &newColumns, labelNew))
        return false;
    QStringList common;
    for (const QString &c : std::as_const(newColumns)) {
        if (!oldColumns.contains(c))
            continue;
        const QString quoted = quoteIdentifier(c);
        if (quoted.isEmpty())
            return u.fail(labelCopy, QCoreApplication::translate("QDatabaseEditor",
                                                                 "Coloana %1.%2 nu are un nume simplu")
                                         .arg(table, c));
        common << quoted;
    }
    for (const QString &c : std::as_const(oldColumns))
        if (!newColumns.contains(c))
            u.notes << QCoreApplication::translate("QDatabaseEditor", "coloana %1.%2 nu a fost preluata")
                           .arg(table, c);
    if (common.isEmpty())
        return u.fail(labelCopy, QCoreApplication::translate("QDatabaseEditor", "Tabela %1 nu are coloane comune")
                                     .arg(table));
    const QString list = common.join(QLatin1Char(','));
    QString sql = QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2")
                      .arg(quoteIdentifier(to), quoteIdentifier(table), list, quoteIdentifier(from));
    if (mode == QLatin1String("oldWins")) {
        QStringList sets;
        for (const QString &c : std::as_const(common))
            sets << c + QStringLiteral("=VALUES(") + c + QLatin1Char(')');
        sql += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + sets.join(QLatin1Char(','));
    } else if (mode == QLatin1String("articles")) {
        sql += QStringLiteral(" ON DUPLICATE KEY UPDATE name_articol=CONCAT(%1.gest_articole.name_articol, ' ', "
                              "%1.gest_articole.um_articol)")
                   .arg(quoteIdentifier(to));
    }
    return u.run(sql, labelCopy) && keepCounter(u, from, to, table, labelCopy);
}

// Moves every table of `scratch` into `database` in one statement; the ones
// they replace go into `backup`.
bool swapIn(Update &u, const QString &database, const QString &scratch, const QString &backup,
            const QStringList &newTables, const QStringList &oldTables, const QString &label)
{
    if (!u.run(QStringLiteral("CREATE DATABASE ") + quoteIdentifier(backup), label))
        return false;
    QStringList pairs;
    for (const QString &t : newTables) {
        if (oldTables.contains(t))
            pairs << QStringLiteral("%1.%2 TO %3.%2")
                         .arg(quoteIdentifier(database), quoteIdentifier(t), quoteIdentifier(backup));
        pairs << QStringLiteral("%1.%2 TO %3.%2")
                     .arg(quoteIdentifier(scratch), quoteIdentifier(t), quoteIdentifier(database));
    }
    if (!u.run(QStringLiteral("RENAME TABLE ") + pairs.join(QStringLiteral(", ")), label)) {
        QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(backup));
        return false;
    }
    return true;
}

// The catalogue's mark on the company, set before the first copy. A mark whose
// session is gone was left by a stopped update and is taken over.
bool markCompany(Update &u, const QString &database)
{
    const QString label = QStringLiteral("Eroare 1");
    QSqlQuery query(u.db);
    QVariant mark;
    bool mine = false;
    const auto read = [&]() {
        if (!QuorlixDb::exec(query, QStringLiteral("SELECT update_session, update_session = CONNECTION_ID() "
                                                   "FROM quorlix.companies WHERE company_directory = ?"),
                             {database}))
            return u.fail(label, query.lastError().text());
        if (!query.next())
            return u.fail(label, QCoreApplication::translate("QDatabaseEditor",
                                                             "Firma %1 nu este inregistrata in catalog")
                                     .arg(database));
        mark = query.value(0);
        mine = query.value(1).toInt() == 1;
        return true;
    };
    if (!QuorlixDb::exec(query, QStringLiteral("UPDATE quorlix.companies SET update_session = CONNECTION_ID() "
                                               "WHERE company_directory = ? AND update_session IS NULL"),
                         {database}))
        return u.fail(label, QCoreApplication::translate("QDatabaseEditor",
                                                         "Firma nu poate fi marcata in catalog (%1); actualizati "
                                                         "intai baza de date quorlix (\"Update the quorlix "
                                                         "database\")")
                                 .arg(query.lastError().text()));
    if (!read())
        return false;
    if (mine)
        return true;
    QStringList holder;
    if (!u.sessions(QStringLiteral("ID = ?"), {mark}, &holder, label))
        return false;
    if (!holder.isEmpty())
        return u.fail(label, QCoreApplication::translate("QDatabaseEditor",
                                                         "Firma %1 este deja in curs de actualizare (%2)")
                                 .arg(database, holder.join(QStringLiteral(", "))));
    if (!QuorlixDb::exec(query, QStringLiteral("UPDATE quorlix.companies SET update_session = CONNECTION_ID() "
                                               "WHERE company_directory = ? AND update_session = ?"),
                         {database, mark}))
        return u.fail(label, query.lastError().text());
    if (!read())
        return false;
    if (!mine)
        return u.fail(label, QCoreApplication::translate("QDatabaseEditor",
                                                         "Firma %1 este deja in curs de actualizare")
                                 .arg(database));
    u.notes << QCoreApplication::translate("QDatabaseEditor", "semnul ramas de la o actualizare oprita a fost sters");
    return true;
}

// Clears this session's mark; on failure, what the report must say.
QString unmarkCompany(Update &u, const QString &database)
{
    QSqlQuery query(u.db);
    if (QuorlixDb::exec(query, QStringLiteral("UPDATE quorlix.companies SET update_session = NULL "
                                              "WHERE company_directory = ? AND update_session = CONNECTION_ID()"),
                        {database}))
        return QString();
    return QCoreApplication::translate("QDatabaseEditor",
                                       "semnul de actualizare nu a putut fi sters (%1); stergeti-l cu: %2")
        .arg(query.lastError().text(), QuorlixDb::clearUpdateMarkStatement(database));
}

} // namespace

void QDatabaseEditor::setUpdateHook(const std::function<void(const QString &)> &hook) { updateHook() = hook; }

QString QDatabaseEditor::updateCompanyDatabase(const QString &databaseName)
{
    Update u;
    u.parent = this;
    u.db = QuorlixDb::company();
    const QString scratch = QStringLiteral("update_") + databaseName;
    const QString backup = QStringLiteral("backup_") + databaseName;
    // Once set, the mark goes whatever the outcome.
    bool marked = false;
    const auto unmarked = [&](QString line) {
        if (marked) {
            marked = false;
            const QString note = unmarkCompany(u, databaseName);
            if (!note.isEmpty())
                line += QStringLiteral("; ") + note;
        }
        return line;
    };
    const auto unchanged = [&]() {
        if (g_statusBar)
            g_statusBar->clearMessage();
        QString line = tr("%1: neschimbata (%2: %3)").arg(databaseName, u.step, u.error);
        if (!u.oddTables.isEmpty())
            line += QStringLiteral("; ") + u.oddTablesNote();
        return unmarked(line);
    };

    // 1. Refusals before any statement.
    if (!QuorlixDb::isValidDatabaseName(databaseName) || QuorlixCompanyNames::isScratchName(databaseName)
        || databaseName.size() > QuorlixCompanyNames::MaxLength) {
        u.fail(QStringLiteral("Eroare 1"), tr("Nume de baza de date nepermis: %1").arg(databaseName));
        return unchanged();
    }
    QStringList oldTables;
    if (!u.tables(databaseName, &oldTables, QStringLiteral("Eroare 1")))
        return unchanged();
    if (oldTables.isEmpty()) {
        u.fail(QStringLiteral("Eroare 1"), tr("Baza de date %1 nu exista sau nu are tabele").arg(databaseName));
        return unchanged();
    }
    if (!markCompany(u, databaseName))
        return unchanged();
    marked = true;

    // Sessions on the company that began before the mark.
    Watch watch;
    watch.live = databaseName;
    watch.sessionsWhere = QStringLiteral("DB = ?");
    watch.sessionsValues = {databaseName};
    watch.tables = oldTables;
    if (!watch.start(u, QStringLiteral("Eroare 1"))
        || !u.clearLeftovers(backup, scratch, QStringLiteral("Eroare 4")))
        return unchanged();

    // 2. The new tables, built aside.
    if (!u.run(QStringLiteral("CREATE DATABASE ") + quoteIdentifier(scratch), QStringLiteral("Eroare 5")))
        return unchanged();
    const auto dropScratch = [&]() {
        QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(scratch));
    };
    {
        QGestPrelucrari runner;
        for (const char *section : {"00.02", "00.04"})
            if (!runner.runServerScript(true, QLatin1String(section), QStringLiteral("new_company.sql"), scratch,
                                        databaseName)) {
                u.step = QStringLiteral("Eroare 7");
                u.error = tr("sectiunea %1 din new_company.sql").arg(QLatin1String(section));
                dropScratch();
                return unchanged();
            }
    }

    // 3. The rows.
    QStringList newTables;
    if (!u.tables(scratch, &newTables, QStringLiteral("Eroare 9"))) {
        dropScratch();
        return unchanged();
    }
    static const QStringList scriptRows = {QStringLiteral("quorlix_version"), QStringLiteral("gest_listare_dialogs"),
                                           QStringLiteral("gest_prelucrare_dialogs"), QStringLiteral("gest_documente")};
    bool ok = true;
    for (const QString &t : std::as_const(newTables)) {
        if (!oldTables.contains(t) || scriptRows.contains(t))
            continue;
        QString mode = QStringLiteral("plain");
        if (t == QLatin1String("gest_articole"))
            mode = QStringLiteral("articles");
        else if (t == QLatin1String("quorlix_years_months") || t == QLatin1String("gest_tva"))
            mode = QStringLiteral("oldWins");
        if (!copyTable(u, databaseName, scratch, t, mode, QStringLiteral("Eroare a"), QStringLiteral("Eroare b"),
                       QStringLiteral("Eroare c"))) {
            ok = false;
            break;
        }
        notify(QStringLiteral("copied ") + t);
    }
    if (ok && oldTables.contains(QStringLiteral("gest_documente")) && newTables.contains(QStringLiteral("gest_documente"))) {
        QStringList oldColumns;
        ok = u.columns(databaseName, QStringLiteral("gest_documente"), &oldColumns, QStringLiteral("Eroare a"));
        if (ok && oldColumns.contains(QStringLiteral("used")))
            ok = u.run(QStringLiteral("UPDATE %1.gest_documente n, %2.gest_documente o SET n.used = o.used, "
                                      "n.name_document = o.name_document WHERE n.id_document = o.id_document")
                           .arg(quoteIdentifier(scratch), quoteIdentifier(databaseName)),
                       QStringLiteral("Eroare b"));
    }
    // Rows an older release posted without the values the scripts now keep.
    if (ok) {
        QGestPrelucrari runner;
        if (!runner.runServerScript(true, QStringLiteral("00.05"), QStringLiteral("new_company.sql"), scratch,
                                    databaseName)) {
            u.step = QStringLiteral("Eroare 7");
            u.error = tr("sectiunea %1 din new_company.sql").arg(QStringLiteral("00.05"));
            ok = false;
        }
    }
    if (ok && oldTables.contains(QStringLiteral("gest_stoc")) && newTables.contains(QStringLiteral("gest_stoc"))) {
        QSqlQuery moved(u.db);
        if (!moved.exec(QStringLiteral("SELECT COUNT(*), IFNULL(SUM(n.valoare_intrare - o.valoare_intrare), 0) "
                                       "FROM %1.gest_stoc n JOIN %2.gest_stoc o ON o.id_stoc = n.id_stoc "
                                       "WHERE n.valoare_intrare <> o.valoare_intrare")
                            .arg(quoteIdentifier(scratch), quoteIdentifier(databaseName)))
            || !moved.next())
            ok = u.fail(QStringLiteral("Eroare c"), moved.lastError().text());
        else if (moved.value(0).toInt() > 0)
            u.notes << tr("%1 pozitii de stoc au luat valoarea loturilor lor, asa cum au postat-o documentele "
                          "(diferenta %2)")
                           .arg(moved.value(0).toString(), moved.value(1).toString());
    }
    if (ok && newTables.contains(QStringLiteral("quorlix_centr_cont"))
        && newTables.contains(QStringLiteral("quorlix_centr_row")))
        ok = u.run(QStringLiteral("UPDATE %1.quorlix_centr_cont c, %1.quorlix_centr_row r SET c.date_centr_cont = "
                                  "r.date_operation WHERE c.id_centr_row = r.id_centr_row")
                       .arg(quoteIdentifier(scratch)),
                   QStringLiteral("Eroare d"), false);
    // 4. Nobody wrote meanwhile; one statement swaps the tables in. The old
    // tables the new script still makes are the ones that must be unchanged.
    watch.keepOnly(newTables);
    if (!ok || !watch.unchanged(u, QStringLiteral("Eroare 6"))) {
        dropScratch();
        return unchanged();
    }
    notify(QStringLiteral("checked"));
    if (!swapIn(u, databaseName, scratch, backup, newTables, oldTables, QStringLiteral("Eroare 6"))) {
        dropScratch();
        return unchanged();
    }
    notify(QStringLiteral("swapped"));
    // 5. The old tables go.
    const QString backupNote = watch.dropBackup(u, backup);
    dropScratch();
    if (g_statusBar)
        g_statusBar->clearMessage();
    QStringList kept;
    for (const QString &t : std::as_const(oldTables))
        if (!newTables.contains(t))
            kept << t;
    QString line = tr("%1: actualizata").arg(databaseName);
    if (!kept.isEmpty())
        line += QStringLiteral("; ") + tr("tabele lasate neschimbate: %1").arg(kept.join(QStringLiteral(", ")));
    if (!u.notes.isEmpty())
        line += QStringLiteral("; ") + u.notes.join(QStringLiteral(", "));
    if (!u.oddTables.isEmpty())
        line += QStringLiteral("; ") + u.oddTablesNote();
    if (!backupNote.isEmpty())
        line += QStringLiteral("; ") + backupNote;
    return unmarked(line);
}

bool QDatabaseEditor::updateCatalogue(QString *outcome)
{
    Update u;
    u.parent = this;
    u.db = QuorlixDb::company();
    const QString live = QStringLiteral("quorlix");
    const QString scratch = QStringLiteral("update_quorlix");
    const QString backup = QStringLiteral("backup_quorlix");
    const auto unchanged = [&]() {
        if (g_statusBar)
            g_statusBar->clearMessage();
        *outcome = tr("%1: neschimbata (%2: %3)").arg(live, u.step, u.error);
        if (!u.oddTables.isEmpty())
            *outcome += QStringLiteral("; ") + u.oddTablesNote();
        return false;
    };
    QStringList oldTables;
    if (!u.tables(live, &oldTables, QStringLiteral("Eroare")))
        return unchanged();
    // Every session of the program may write the catalogue: the login's on
    // it, a company's through qualified names.
    static const QStringList copied = {QStringLiteral("companies"), QStringLiteral("users"),
                                       QStringLiteral("quorlix_users"), QStringLiteral("gest_users"),
                                       QStringLiteral("completer"), QStringLiteral("quorlix_curs_valutar")};
    Watch watch;
    watch.live = live;
    watch.sessionsWhere = QStringLiteral("(DB = 'quorlix' OR DB IN (SELECT company_directory FROM quorlix.companies))");
    watch.tables = copied;
    watch.keepOnly(oldTables);
    if (!watch.start(u, QStringLiteral("Eroare")) || !u.clearLeftovers(backup, scratch, QStringLiteral("Eroare")))
        return unchanged();
    const auto dropScratch = [&]() {
        QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quoteIdentifier(scratch));
    };
    {
        QGestPrelucrari runner;
        if (!runner.runServerScript(true, QStringLiteral("00.01"), QStringLiteral("new_quorlix.sql"), scratch,
                                    scratch)) {
            u.step = QStringLiteral("Eroare");
            u.error = tr("sectiunea %1 din new_quorlix.sql").arg(QStringLiteral("00.01"));
            dropScratch();
            return unchanged();
        }
    }
    QStringList newTables;
    if (!u.tables(scratch, &newTables, QStringLiteral("Eroare"))) {
        dropScratch();
        return unchanged();
    }
    for (const QString &t : copied) {
        if (!newTables.contains(t) || !oldTables.contains(t))
            continue;
        // What the script seeded there gives way to the old rows.
        if (!u.run(QStringLiteral("DELETE FROM %1.%2").arg(quoteIdentifier(scratch), quoteIdentifier(t)),
                   QStringLiteral("Eroare"))
            || !copyTable(u, live, scratch, t, QStringLiteral("plain"), QStringLiteral("Eroare"),
                          QStringLiteral("Eroare"), QStringLiteral("Eroare"))) {
            dropScratch();
            return unchanged();
        }
        notify(QStringLiteral("copied ") + t);
    }
    if (!watch.unchanged(u, QStringLiteral("Eroare"))) {
        dropScratch();
        return unchanged();
    }
    notify(QStringLiteral("checked"));
    if (!swapIn(u, live, scratch, backup, newTables, oldTables, QStringLiteral("Eroare"))) {
        dropScratch();
        return unchanged();
    }
    notify(QStringLiteral("swapped"));
    watch.keepOnly(newTables);
    const QString backupNote = watch.dropBackup(u, backup);
    dropScratch();
    if (g_statusBar)
        g_statusBar->clearMessage();
    *outcome = tr("%1: actualizata").arg(live);
    if (!u.notes.isEmpty())
        *outcome += QStringLiteral("; ") + u.notes.join(QStringLiteral(", "));
    if (!u.oddTables.isEmpty())
        *outcome += QStringLiteral("; ") + u.oddTablesNote();
    if (!backupNote.isEmpty())
        *outcome += QStringLiteral("; ") + backupNote;
    return true;
}

void QDatabaseEditor::databaseUpdate()
{
    const QModelIndex current = databaseView->currentIndex();
    if (!current.isValid())
        return;
    const QString database = databaseModel->record(current.row()).value(2).toString();
    const QString outcome = updateCompanyDatabase(database);
    QuorlixMessage::information(this, tr("Update"), outcome);
}

void QDatabaseEditor::updateAll()
{
    QStringList names;
    QSqlQuery query(QuorlixDb::company());
    if (QuorlixDb::execReport(query, QStringLiteral("SELECT company_directory FROM quorlix.companies "
                                                    "ORDER BY company_name"),
                              {}, this, tr("Eroare")))
        while (query.next())
            names << query.value(0).toString();
    query.finish();
    QStringList report;
    QString outcome;
    // A catalogue of an older release cannot mark the companies: it goes first
    // then, so that one run brings everything up to date.
    const bool catalogueFirst = !QuorlixDb::missingCatalogueColumns(QuorlixDb::company()).isEmpty();
    bool catalogue = false;
    if (catalogueFirst) {
        catalogue = updateCatalogue(&outcome);
        report << outcome;
    }
    for (const QString &name : std::as_const(names))
        report << (catalogue || !catalogueFirst
                       ? updateCompanyDatabase(name)
                       : tr("%1: neschimbata (catalogul quorlix nu a fost actualizat)").arg(name));
    if (!catalogueFirst) {
        catalogue = updateCatalogue(&outcome);
        report << outcome;
    }
    QuorlixMessage::information(this, tr("Update"), report.join(QLatin1Char('\n')));
    if (catalogue) {
        QuorlixMessage::information(this, tr("Update"), tr("Quorlix updated. The application requires restart"));
        QApplication::closeAllWindows();
    }
}

void QDatabaseEditor::quorlixUpdate()
{
    QString outcome;
    const bool updated = updateCatalogue(&outcome);
    // Anything beyond the plain success (rows kept in the backup, a drop that
    // failed) is shown before the restart.
    if (!updated || outcome != tr("%1: actualizata").arg(QStringLiteral("quorlix")))
        QuorlixMessage::information(this, tr("Update"), outcome);
    if (!updated)
        return;
    QuorlixMessage::information(this, tr("Update"), tr("Quorlix updated. The application requires restart"));
    QApplication::closeAllWindows();
}
