// Pieces the receipts and issues editors share for writing prepared lines:
// the catalogue-defined edit form of a line, the non-stock store, group and
// article found or created for a typed line, and the barcode made from an
// article key.
#pragma once

#include "qcatalogueform.h"
#include "quorlix_stock_rules.h"

#include <QSize>
#include <QString>
#include <QVariant>

class QGridLayout;
class QQuorlixDialog;
class QQuorlixLineEdit;
class QWidget;

namespace QuorlixStockLines {

// The edit-only line form: the catalogue's dialogs and fields tables
// ("gest_input_dialogs", "gest_input_fields"; "quorlix." is added) over the
// user's line `key` of `lines`. The catalogue may name any column of the
// table but its key and `username`.
struct LineForm {
    QString dialogs;
    QString fields;
    QuorlixStockRules::LineTable lines;
    QString title;
    QCatalogueForm::FieldFactory factory; // the letter table
};
LineForm receiptLineForm(const QString &title); // gest_input_dialogs/fields over gest_intrari
LineForm issueLineForm(const QString &title);   // gest_output_dialogs/fields over gest_iesiri

// Builds the form with `editor` as parent at *size, runs it and, when
// accepted, stores its size in *size and writes the fields (every value
// bound). Then, when written, the EUR price or price that alone changed drives
// the other and the VAT value is recomputed (QuorlixStockRules, edit form).
// No current line (empty key) or a line that is gone: no form. Returns
// whether the line was written.
bool editLine(QWidget *editor, const LineForm &form, const QString &key, QSize *size);

// The store, group and article of a typed non-stock line.
struct NonStock {
    QString name;
    QString unit;
    QString percent;
    QString account;
    QString groupAccountColumn; // cont_magazie (receipts), cont_venit (issues)
    QString groupNamePrefix;    // "Cheltuieli(", "Venituri("
};
struct NonStockIds {
    QVariant store;
    QVariant group;
    QVariant article;
};
// Finds each of the shared non-stock store ('NS', cheltuieli '1'), the group of
// that VAT percent and account and the article of that name and unit, and
// creates the one that is missing. Every value bound; runs inside the caller's
// transaction. False after the "Eroare" box at the first failed statement.
bool findOrCreateNonStock(const NonStock &line, NonStockIds *ids, QWidget *parent = nullptr);

// The barcode made from an article key: the key with leading zeros to 13
// characters ("42" -> "0000000000042"); empty for an empty key or one of 13
// characters or more.
QString barcodeFromKey(const QString &key);

// The article of a barcode: *article takes the last name found and stays as
// it was when none is. False after the "Eroare" box when the lookup failed.
bool articleOfBarcode(const QString &code, QString *article, QWidget *parent);
// The group of an article and that group's collected VAT rate, each left as
// it was when the article has none.
bool groupOfArticle(const QString &article, QString *group, double *rate, QWidget *parent);
// The collected VAT rate of the group named, left as it was when there is none.
bool rateOfGroup(const QString &group, double *rate, QWidget *parent);

} // namespace QuorlixStockLines
