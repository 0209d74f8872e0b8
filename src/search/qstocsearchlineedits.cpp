#include "qstocsearchlineedits.h"

#include "quorlix_search_common.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace QFilterSearch {
namespace {
NomenclaturePicker &pickerSlot()
{
    static NomenclaturePicker picker;
    return picker;
}
} // namespace

void setNomenclaturePicker(const NomenclaturePicker &picker) { pickerSlot() = picker; }
const NomenclaturePicker &nomenclaturePicker() { return pickerSlot(); }
} // namespace QFilterSearch

QNomenclatureNameLineEdit::QNomenclatureNameLineEdit(int kind, const char *title, const char *table,
                                                     const char *idColumn, const char *nameColumn,
                                                     const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_kind(kind)
    , m_title(title)
    , m_table(table)
    , m_idColumn(idColumn)
    , m_nameColumn(nameColumn)
{
}

void QNomenclatureNameLineEdit::doSearch()
{
    const QFilterSearch::NomenclaturePicker &pick = QFilterSearch::nomenclaturePicker();
    if (!pick) {
        QQuorlixLineEdit::doSearch();
        return;
    }
    const QString id = pick(m_kind, QString::fromLatin1(m_title), text(), this);
    if (id.isEmpty())
        return;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(QLatin1String(m_nameColumn), QLatin1String(m_table), QLatin1String(m_idColumn));
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, sql, {id})) {
        QuorlixMessage::critical(this, tr("Eroare"), query.lastError().text() + QLatin1Char(' ') + sql);
        return;
    }
    if (query.next())
        setText(query.value(0).toString());
}

QNoVerifyMagaziaLineEdit::QNoVerifyMagaziaLineEdit(const QString &text, QWidget *parent)
    : QNomenclatureNameLineEdit(1, "Magazii", "gest_magazii", "id_store", "name_store", text, parent)
{
}

QNoVerifyGrupaLineEdit::QNoVerifyGrupaLineEdit(const QString &text, QWidget *parent)
    : QNomenclatureNameLineEdit(2, "Grupe", "gest_grupe", "id_group", "name_group", text, parent)
{
}

QNoVerifyNoEmptyArticolLineEdit::QNoVerifyNoEmptyArticolLineEdit(const QString &text, QWidget *parent)
    : QNomenclatureNameLineEdit(3, "Articole", "gest_articole", "id_articol", "name_articol", text, parent)
{
}

bool QNoVerifyNoEmptyArticolLineEdit::verify()
{
    if (!text().isEmpty())
        return true;
    refuse(tr("Eroare"), tr("Acest camp nu poate fi gol"));
    return false;
}

QQuantityConditionLineEdit::QQuantityConditionLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QQuantityConditionLineEdit::verify()
{
    if (text().isEmpty() || QuorlixSearch::parseNumericFilter(text()))
        return true;
    refuse(tr("Eroare"), tr("Conditie de cantitate nevalida: %1\nExemple: =0, >0, <100, between -10 and 10")
                             .arg(text()));
    return false;
}
