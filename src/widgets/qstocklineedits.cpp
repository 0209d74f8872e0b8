/*
 * Gives the stock fields (stores, groups, articles, partners, persons and barcodes) their verify()
 * and lookup. Each doSearch() calls QuorlixStockLookup::pick(), which opens the registered
 * nomenclature picker for a kind. It turns the picked id back into a name with that field's SQL
 * and writes the name into the field. Each verify() passes its lookup query and messages to
 * QuorlixChooser::verifyExists(). The two barcode fields share verifyBarcode()'s length rule; the
 * inventory field then also refuses a code already counted, writing that code to QSettings for the
 * count list's search.
 */
#include "qstocklineedits.h"

#include "qchooserlineedits.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"

#include <QDialog>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace QuorlixStockLookup {

// `kind` is handed to the picker unchanged; the callers here pass 1 to 5 or
// QuorlixWidgetHooks::BarcodePick. `nameSql` must select the name as column 0 with the id as its
// one parameter.
void pick(QQuorlixLineEdit *field, int kind, const QString &title, const QString &nameSql)
{
    const QuorlixWidgetHooks::NomenclaturePicker &picker = QuorlixWidgetHooks::nomenclaturePicker();
    // No picker registered: the field's typing help stands in for the lookup.
    if (!picker.isValid()) {
        // No stock module in this program: typing help is all there is.
        field->keyboard();
        return;
    }
    QDialog *dialog = picker.create(kind, field->text(), title, field);
    // A picker that builds no dialog leaves the field unchanged.
    if (!dialog)
        return;
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        // Ids are keys: anything but an integer names no record.
        bool isNumber = false;
        // A non-numeric id, an empty one included, writes nothing.
        const qlonglong id = picker.id(dialog).toLongLong(&isNumber);
        if (isNumber) {
            QSqlQuery query(QuorlixDb::company());
            // The error report carries the statement. A failed statement yields no rows below, so
            // the text stays as it was.
            if (!QuorlixDb::exec(query, nameSql, {id}))
                QuorlixDb::reportError(query.lastError(), field, QQuorlixLineEdit::tr("Eroare"),
                                       QLatin1Char(' ') + nameSql);
            // Each row overwrites the text, so the last row wins; no row leaves the typed text in
            // place.
            while (query.next())
                field->setText(query.value(0).toString());
        }
    }
    // Deleted whether the picker was accepted or not.
    delete dialog;
}

} // namespace QuorlixStockLookup

// ---------------------------------------------------------------- stores

QMagaziiLineEdit::QMagaziiLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QMagaziiLineEdit::verify()
{
    // The name must exist in gest_magazii; the messages cover an empty field and an unknown store.
    return QuorlixChooser::verifyExists(this, QStringLiteral("SELECT id_store FROM gest_magazii WHERE name_store=?"),
                                        tr("Acest camp nu poate fi gol"), tr("Aceasta magazie nu este definita"),
                                        tr("Eroare"));
}

void QMagaziiLineEdit::doSearch()
{
    // Kind 1 with the query that turns a store id back into its name.
    QuorlixStockLookup::pick(this, 1, QStringLiteral("Magazii"),
                             QStringLiteral("SELECT name_store FROM gest_magazii WHERE id_store =?"));
}

QNoVerifyMagaziaLineEdit::QNoVerifyMagaziaLineEdit(const QString &text, QWidget *parent)
    : QMagaziiLineEdit(text, parent)
{
}

// ---------------------------------------------------------------- groups

QGrupeLineEdit::QGrupeLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QGrupeLineEdit::verify()
{
    // The name must exist in gest_grupe; the messages cover an empty field and an unknown group.
    return QuorlixChooser::verifyExists(this, QStringLiteral("SELECT id_group FROM gest_grupe WHERE name_group=?"),
                                        tr("Acest camp nu poate fi gol"), tr("Aceasta grupa nu este definita"),
                                        tr("Eroare"));
}

void QGrupeLineEdit::doSearch()
{
    // Kind 2, id to group name.
    QuorlixStockLookup::pick(this, 2, QStringLiteral("Grupe"),
                             QStringLiteral("SELECT name_group FROM gest_grupe WHERE id_group =?"));
}

QNoVerifyGrupaLineEdit::QNoVerifyGrupaLineEdit(const QString &text, QWidget *parent)
    : QGrupeLineEdit(text, parent)
{
}

// ---------------------------------------------------------------- articles

QArticoleLineEdit::QArticoleLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QArticoleLineEdit::verify()
{
    // The name must exist in gest_articole; the messages cover an empty field and an unknown
    // article.
    return QuorlixChooser::verifyExists(this,
                                        QStringLiteral("SELECT id_articol FROM gest_articole WHERE name_articol=?"),
                                        tr("Acest camp nu poate fi gol"), tr("Acest articol nu este definit"),
                                        tr("Eroare"));
}

void QArticoleLineEdit::doSearch()
{
    // Kind 3, id to article name; QIesiriArticoleLineEdit uses the same lookup.
    QuorlixStockLookup::pick(this, 3, QStringLiteral("Articole"),
                             QStringLiteral("SELECT name_articol FROM gest_articole WHERE id_articol =?"));
}

QNoVerifyArticolLineEdit::QNoVerifyArticolLineEdit(const QString &text, QWidget *parent)
    : QArticoleLineEdit(text, parent)
{
}

QNoVerifyNoEmptyArticolLineEdit::QNoVerifyNoEmptyArticolLineEdit(const QString &text, QWidget *parent)
    : QArticoleLineEdit(text, parent)
{
}

// Only emptiness is refused; the article name is not looked up.
bool QNoVerifyNoEmptyArticolLineEdit::verify()
{
    if (!text().isEmpty())
        return true;
    QuorlixChooser::refuse(this, tr("Eroare"), tr("Acest camp nu poate fi gol"));
    return false;
}

// ---------------------------------------------------------------- partners

QParteneriLineEdit::QParteneriLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QParteneriLineEdit::verify()
{
    // The name must exist in gest_parteneri; the messages cover an empty field and an unknown
    // partner.
    return QuorlixChooser::verifyExists(
        this, QStringLiteral("SELECT id_partener FROM gest_parteneri WHERE name_partener=?"),
        tr("Acest camp nu poate fi gol"), tr("Acest partener nu este definit"), tr("Eroare"));
}

void QParteneriLineEdit::doSearch()
{
    // Kind 4, id to partner name.
    QuorlixStockLookup::pick(this, 4, QStringLiteral("Parteneri"),
                             QStringLiteral("SELECT name_partener FROM gest_parteneri WHERE id_partener =?"));
}

QNoVerifyPartenerLineEdit::QNoVerifyPartenerLineEdit(const QString &text, QWidget *parent)
    : QParteneriLineEdit(text, parent)
{
}

// ---------------------------------------------------------------- persons

QPersoaneLineEdit::QPersoaneLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QPersoaneLineEdit::verify()
{
    // The name must exist in gest_persoane; the messages cover an empty field and an unknown
    // person.
    return QuorlixChooser::verifyExists(this,
                                        QStringLiteral("SELECT id_person FROM gest_persoane WHERE name_person=?"),
                                        tr("Acest camp nu poate fi gol"), tr("Aceasta persoane nu este definita"),
                                        tr("Eroare"));
}

void QPersoaneLineEdit::doSearch()
{
    // Kind 5, id to person name.
    QuorlixStockLookup::pick(this, 5, QStringLiteral("Persoane"),
                             QStringLiteral("SELECT name_person FROM gest_persoane WHERE id_person =?"));
}

// ---------------------------------------------------------------- barcodes

namespace {
// Shared by both barcode lookups: a code id back to the code.
const QString kBarcodeName = QStringLiteral("SELECT cod_bara FROM gest_codbara WHERE id_codbara =?");

// The length and existence rules shared by both barcode fields: true when the
// code is found or the lookup could not run.
bool verifyBarcode(QQuorlixLineEdit *field)
{
    const QString code = field->text();
    // Example: "12345" becomes eight zeros followed by "12345". The field stays open so the user
    // sees the padded code; the next verify() checks it. An empty field becomes thirteen zeros.
    if (code.size() < 13) {
        // Completed silently: the user sees the code and confirms it.
        field->setText(QString(13 - code.size(), QLatin1Char('0')) + code);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A code of more than 13 characters is refused as it stands, not cut.
    if (code.size() > 13) {
        QuorlixChooser::refuse(field, QCodBaraLineEdit::tr("Eroare"),
                               QCodBaraLineEdit::tr("Lungimea codului trebuie sa fie de 13 caractere"));
        return false;
    }
    // Codes shorter than 13 are padded above, so the empty-field message is never needed and is
    // left empty.
    return QuorlixChooser::verifyExists(field, QStringLiteral("SELECT id_codbara FROM gest_codbara WHERE cod_bara=?"),
                                        QString(), QCodBaraLineEdit::tr("Acest cod nu este definit"),
                                        QCodBaraLineEdit::tr("Eroare"));
}
} // namespace

QCodBaraLineEdit::QCodBaraLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QCodBaraLineEdit::verify()
{
    // Only the length rule and the existence lookup apply.
    return verifyBarcode(this);
}

void QCodBaraLineEdit::doSearch()
{
    QuorlixStockLookup::pick(this, QuorlixWidgetHooks::BarcodePick, QStringLiteral("Cod Bare"), kBarcodeName);
}

QInventoryCodBaraLineEdit::QInventoryCodBaraLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QInventoryCodBaraLineEdit::verify()
{
    if (!verifyBarcode(this))
        return false;
    // A code passes only if no inventory line already holds it for id_store 2.
    QString sql = QStringLiteral("SELECT username, id_store FROM gest_inventory WHERE id_codbara IN ("
                                 "SELECT id_codbara FROM gest_codbara WHERE cod_bara=?) AND id_store = 2");
    QVariantList values{text()};
    // When a line is being edited, that line is left out, so saving it again does not count as a
    // duplicate of itself.
    if (m_editedLine.isValid() && !m_editedLine.isNull()) {
        sql += QStringLiteral(" AND id_inventory<>?");
        values << m_editedLine;
    }
    QSqlQuery query(QuorlixDb::company());
    // A failed query is reported, but the code is accepted.
    if (!QuorlixDb::exec(query, sql, values)) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return true;
    }
    if (!query.next())
        return true;
    // Column 0 names the user whose line already holds the code.
    QuorlixMessage::critical(this, tr("Eroare"),
                             QStringLiteral("Codul ") + text() + QStringLiteral(" a fost deja introdus de ")
                                 + query.value(0).toString());
    // The count list's search offers this code as its filter.
    QSettings().setValue(QStringLiteral("inventorysearch/codbara"), text());
    // The field keeps the focus so the code can be changed.
    setFocus(Qt::OtherFocusReason);
    return false;
}

void QInventoryCodBaraLineEdit::doSearch()
{
    QuorlixStockLookup::pick(this, QuorlixWidgetHooks::BarcodePick, QStringLiteral("Cod Bare"), kBarcodeName);
}

QIesiriArticoleLineEdit::QIesiriArticoleLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QIesiriArticoleLineEdit::verify()
{
    // The same existence test as an article field, but both the empty and the unknown case report
    // missing stock for the code.
    return QuorlixChooser::verifyExists(this,
                                        QStringLiteral("SELECT id_articol FROM gest_articole WHERE name_articol=?"),
                                        tr("Stoc inexistent pentru codul dat"), tr("Stoc inexistent pentru codul dat"),
                                        tr("Eroare"));
}

void QIesiriArticoleLineEdit::doSearch()
{
    // The same picker and id-to-name lookup as an article field.
    QuorlixStockLookup::pick(this, 3, QStringLiteral("Articole"),
                             QStringLiteral("SELECT name_articol FROM gest_articole WHERE id_articol =?"));
}
