// A record a form is about to write: whether its row is still there, and the
// one text that tells the user it is gone (deleted by another session while
// the form was open).
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>

class QWidget;

namespace QuorlixRecord {

// Whether `table` has a row whose `keyColumn` holds `key` (and that meets
// `extra`, a condition with its own bound values, e.g. "username=?"). A
// failed look gives false with *error set; the names must be safe identifiers.
bool exists(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key,
            QSqlError *error = nullptr, const QString &extra = QString(), const QVariantList &extraValues = {});

// "The record was deleted meanwhile: nothing was saved" in plain words.
QString goneText();

// exists(), and when the row is not there the "Eroare" box over `parent`:
// goneText(), or the driver's text when the look failed.
bool stillThere(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QVariant &key,
                QWidget *parent, const QString &extra = QString(), const QVariantList &extraValues = {});

// For an error of a value its column refused (out of range, too long, not a
// number), a plain text naming the field and what its column holds, looked
// up in the schema of `db`; empty for any other error. The field is named by
// its caption in `captions` (by lower-case column), else by its column.
QString valueRefusal(const QSqlError &error, const QSqlDatabase &db, const QHash<QString, QString> &captions = {});

} // namespace QuorlixRecord
