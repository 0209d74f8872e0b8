// The update of a company database or of the catalogue: the script builds the
// new tables in a scratch database, the rows are copied there, and one RENAME
// TABLE swaps them in. Up to that statement the live database is untouched.
#include "qdatabaseeditor.h"

#include "qgestprelucrari.h"
#include "qquorlixtableview.h"
#include "quorlix_company_names.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStatusBar>

namespace {

QString q(const QString &name) { return QLatin1Char('`') + name + QLatin1Char('`'); }

struct Update {
    QWidget *parent = nullptr;
    QSqlDatabase db;
    QString step;    // label of the failing step
    QString error;   // driver text of the failure
    QStringList notes;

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
    // Base tables (views and the like are left where they are).
    bool tables(const QString &database, QStringList *out, const QString &label)
    {
        QSqlQuery query(db);
        if (!QuorlixDb::exec(query, QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES "
                                                   "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE' "
                                                   "ORDER BY TABLE_NAME"),
                             {database}))
            return fail(label, query.lastError().text());
        while (query.next())
            *out << query.value(0).toString();
        return true;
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
        return run(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(backup), label)
               && run(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(scratch), label);
    }
    bool scalarCount(const QString &sql, const QVariantList &values, int *count, const QString &label)
    {
        QSqlQuery query(db);
        if (!QuorlixDb::exec(query, sql, values) || !query.next())
            return fail(label, query.lastError().text());
        *count = query.value(0).toInt();
        return true;
    }
};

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
    for (const QString &c : std::as_const(newColumns))
        if (oldColumns.contains(c))
            common << q(c);
    for (const QString &c : std::as_const(oldColumns))
        if (!newColumns.contains(c))
            u.notes << QCoreApplication::translate("QDatabaseEditor", "coloana %1.%2 nu a fost preluata")
                           .arg(table, c);
    if (common.isEmpty())
        return u.fail(labelCopy, QCoreApplication::translate("QDatabaseEditor", "Tabela %1 nu are coloane comune")
                                     .arg(table));
    const QString list = common.join(QLatin1Char(','));
    QString sql = QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2")
                      .arg(q(to), q(table), list, q(from));
    if (mode == QLatin1String("oldWins")) {
        QStringList sets;
        for (const QString &c : std::as_const(common))
            sets << c + QStringLiteral("=VALUES(") + c + QLatin1Char(')');
        sql += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + sets.join(QLatin1Char(','));
    } else if (mode == QLatin1String("articles")) {
        sql += QStringLiteral(" ON DUPLICATE KEY UPDATE name_articol=CONCAT(%1.gest_articole.name_articol, ' ', "
                              "%1.gest_articole.um_articol)")
                   .arg(q(to));
    }
    return u.run(sql, labelCopy);
}

// Moves every table of `scratch` into `database` in one statement; the ones
// they replace go into `backup`.
bool swapIn(Update &u, const QString &database, const QString &scratch, const QString &backup,
            const QStringList &newTables, const QStringList &oldTables, const QString &label)
{
    if (!u.run(QStringLiteral("CREATE DATABASE ") + q(backup), label))
        return false;
    QStringList pairs;
    for (const QString &t : newTables) {
        if (oldTables.contains(t))
            pairs << QStringLiteral("%1.%2 TO %3.%2").arg(q(database), q(t), q(backup));
        pairs << QStringLiteral("%1.%2 TO %3.%2").arg(q(scratch), q(t), q(database));
    }
    if (!u.run(QStringLiteral("RENAME TABLE ") + pairs.join(QStringLiteral(", ")), label)) {
        QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + q(backup));
        return false;
    }
    return true;
}

} // namespace

QString QDatabaseEditor::updateCompanyDatabase(const QString &databaseName)
{
    Update u;
    u.parent = this;
    u.db = QuorlixDb::company();
    const QString scratch = QStringLiteral("update_") + databaseName;
    const QString backup = QStringLiteral("backup_") + databaseName;
    const auto unchanged = [&]() {
        if (g_statusBar)
            g_statusBar->clearMessage();
        return tr("%1: neschimbata (%2: %3)").arg(databaseName, u.step, u.error);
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
    int others = 0;
    if (!u.scalarCount(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                      "WHERE DB = ? AND ID <> CONNECTION_ID()"),
                       {databaseName}, &others, QStringLiteral("Eroare 1")))
        return unchanged();
    if (others > 0) {
        u.fail(QStringLiteral("Eroare 1"),
               tr("Baza de date %1 este folosita de alte %2 conexiuni").arg(databaseName).arg(others));
        return unchanged();
    }
    if (!u.clearLeftovers(backup, scratch, QStringLiteral("Eroare 4")))
        return unchanged();

    // 2. The new tables, built aside.
    if (!u.run(QStringLiteral("CREATE DATABASE ") + q(scratch), QStringLiteral("Eroare 5")))
        return unchanged();
    const auto dropScratch = [&]() { QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + q(scratch)); };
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
    }
    if (ok && oldTables.contains(QStringLiteral("gest_documente")) && newTables.contains(QStringLiteral("gest_documente"))) {
        QStringList oldColumns;
        ok = u.columns(databaseName, QStringLiteral("gest_documente"), &oldColumns, QStringLiteral("Eroare a"));
        if (ok && oldColumns.contains(QStringLiteral("used")))
            ok = u.run(QStringLiteral("UPDATE %1.gest_documente n, %2.gest_documente o SET n.used = o.used, "
                                      "n.name_document = o.name_document WHERE n.id_document = o.id_document")
                           .arg(q(scratch), q(databaseName)),
                       QStringLiteral("Eroare b"));
    }
    if (ok && newTables.contains(QStringLiteral("quorlix_centr_cont"))
        && newTables.contains(QStringLiteral("quorlix_centr_row")))
        ok = u.run(QStringLiteral("UPDATE %1.quorlix_centr_cont c, %1.quorlix_centr_row r SET c.date_centr_cont = "
                                  "r.date_operation WHERE c.id_centr_row = r.id_centr_row")
                       .arg(q(scratch)),
                   QStringLiteral("Eroare d"), false);
    // 4. One statement swaps the tables in.
    if (!ok || !swapIn(u, databaseName, scratch, backup, newTables, oldTables, QStringLiteral("Eroare 6"))) {
        dropScratch();
        return unchanged();
    }
    // 5. The old tables go.
    QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + q(backup));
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
    return line;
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
        return false;
    };
    QStringList oldTables;
    if (!u.tables(live, &oldTables, QStringLiteral("Eroare")))
        return unchanged();
    if (!u.clearLeftovers(backup, scratch, QStringLiteral("Eroare")))
        return unchanged();
    const auto dropScratch = [&]() { QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + q(scratch)); };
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
    static const QStringList copied = {QStringLiteral("companies"), QStringLiteral("users"),
                                       QStringLiteral("quorlix_users"), QStringLiteral("gest_users"),
                                       QStringLiteral("completer"), QStringLiteral("quorlix_curs_valutar")};
    for (const QString &t : copied) {
        if (!newTables.contains(t) || !oldTables.contains(t))
            continue;
        // What the script seeded there gives way to the old rows.
        if (!u.run(QStringLiteral("DELETE FROM %1.%2").arg(q(scratch), q(t)), QStringLiteral("Eroare"))
            || !copyTable(u, live, scratch, t, QStringLiteral("plain"), QStringLiteral("Eroare"),
                          QStringLiteral("Eroare"), QStringLiteral("Eroare"))) {
            dropScratch();
            return unchanged();
        }
    }
    if (!swapIn(u, live, scratch, backup, newTables, oldTables, QStringLiteral("Eroare"))) {
        dropScratch();
        return unchanged();
    }
    QSqlQuery(u.db).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + q(backup));
    dropScratch();
    if (g_statusBar)
        g_statusBar->clearMessage();
    *outcome = tr("%1: actualizata").arg(live);
    if (!u.notes.isEmpty())
        *outcome += QStringLiteral("; ") + u.notes.join(QStringLiteral(", "));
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
    QStringList report;
    for (const QString &name : std::as_const(names))
        report << updateCompanyDatabase(name);
    QString outcome;
    const bool catalogue = updateCatalogue(&outcome);
    report << outcome;
    QuorlixMessage::information(this, tr("Update"), report.join(QLatin1Char('\n')));
    if (catalogue) {
        QuorlixMessage::information(this, tr("Update"), tr("Quorlix updated. The application requires restart"));
        QApplication::closeAllWindows();
    }
}

void QDatabaseEditor::quorlixUpdate()
{
    QString outcome;
    if (!updateCatalogue(&outcome)) {
        QuorlixMessage::information(this, tr("Update"), outcome);
        return;
    }
    QuorlixMessage::information(this, tr("Update"), tr("Quorlix updated. The application requires restart"));
    QApplication::closeAllWindows();
}
