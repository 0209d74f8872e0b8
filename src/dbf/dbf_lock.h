// The working tables d_<base> and s_<base> of a DBF file are one pair per
// company whatever folder the file came from: the session that loads them
// holds them through a named server lock until its window closes or its
// import has run, so that another run or user cannot rebuild them meanwhile.
#pragma once

#include <QSqlDatabase>
#include <QString>

class DbfTableLock
{
public:
    DbfTableLock() = default;
    ~DbfTableLock();
    DbfTableLock(const DbfTableLock &) = delete;
    DbfTableLock &operator=(const DbfTableLock &) = delete;
    DbfTableLock(DbfTableLock &&other) noexcept;
    DbfTableLock &operator=(DbfTableLock &&other) noexcept;

    // Takes the lock of `dataTable` for the session of `db` without waiting.
    // False with the reason for the user in *error (who holds it when the
    // server says).
    bool acquire(QSqlDatabase db, const QString &dataTable, QString *error);
    void release();
    bool isHeld() const { return !m_name.isEmpty(); }

    // The server's lock name of a table of the database `db` works on.
    static QString lockName(const QSqlDatabase &db, const QString &dataTable);

private:
    QSqlDatabase m_db;
    QString m_name;
};
