#include "dbf_lock.h"

#include "quorlix_db.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSqlQuery>

namespace {

// The context lupdate files this class's texts under; the free function below
// names it itself, as lupdate finds no context for a bare tr() there.
QString tr(const char *text) { return QCoreApplication::translate("DbfTableLock", text); }

// Who holds a lock, as far as the server lets this user see.
QString holderText(QSqlDatabase db, const QString &name)
{
    QSqlQuery query(db);
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT IS_USED_LOCK(?)"), {name}) || !query.next()
        || query.value(0).isNull())
        return QCoreApplication::translate("DbfTableLock", "o alta sesiune");
    const qlonglong connection = query.value(0).toLongLong();
    QSqlQuery who(db);
    if (QuorlixDb::exec(who, QStringLiteral("SELECT USER, HOST FROM information_schema.PROCESSLIST WHERE ID=?"),
                        {connection})
        && who.next()) {
        // "host:port": the port of the other side's socket says nothing to the user.
        QString host = who.value(1).toString();
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        if (colon > 0 && host.indexOf(QLatin1Char(':')) == colon)
            host.truncate(colon);
        return QCoreApplication::translate("DbfTableLock", "utilizatorul %1 de la %2 (conexiunea %3)")
            .arg(who.value(0).toString(), host)
            .arg(connection);
    }
    return QCoreApplication::translate("DbfTableLock", "alt utilizator (conexiunea %1 a serverului)").arg(connection);
}

} // namespace

DbfTableLock::~DbfTableLock() { release(); }

DbfTableLock::DbfTableLock(DbfTableLock &&other) noexcept : m_db(other.m_db), m_name(other.m_name)
{
    other.m_name.clear();
}

DbfTableLock &DbfTableLock::operator=(DbfTableLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_db = other.m_db;
        m_name = other.m_name;
        other.m_name.clear();
    }
    return *this;
}

QString DbfTableLock::lockName(const QSqlDatabase &db, const QString &dataTable)
{
    // Server-wide names of at most 64 characters: the database and table
    // names hashed.
    const QByteArray key = (db.databaseName() + QLatin1Char('.') + dataTable.toLower()).toUtf8();
    return QStringLiteral("quorlix_dbf_")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex());
}

bool DbfTableLock::acquire(QSqlDatabase db, const QString &dataTable, QString *error)
{
    release();
    const QString name = lockName(db, dataTable);
    QSqlQuery query(db);
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT GET_LOCK(?, 0)"), {name}) || !query.next()) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    if (query.value(0).toInt() != 1) {
        if (error)
            *error = tr("Tabelul de lucru %1 este folosit acum de %2, care a deschis sau importa un fisier cu "
                        "acelasi nume.\nNu s-a incarcat nimic; incercati din nou dupa ce acela inchide fereastra "
                        "sau isi termina importul.")
                         .arg(dataTable, holderText(db, name));
        return false;
    }
    m_db = db;
    m_name = name;
    return true;
}

void DbfTableLock::release()
{
    if (m_name.isEmpty())
        return;
    if (m_db.isOpen()) {
        QSqlQuery query(m_db);
        QuorlixDb::exec(query, QStringLiteral("SELECT RELEASE_LOCK(?)"), {m_name});
    }
    m_name.clear();
}
