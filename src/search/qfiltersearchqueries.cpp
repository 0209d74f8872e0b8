/*
 * Holds the tables behind the period-less search dialogs: each namespace lists its filter fields,
 * its choice groups and its settings keys, and builds its list's SELECT. Callers pass texts and
 * flags gathered in the same order as fields() and sorts(), so entry i of each list pairs with
 * field or choice i. conditions() appends one quoted REGEXP test for each non-empty text, and
 * selectedClause() appends the clause of the first ticked choice. Keys come from key() as
 * prefix/name, except the per-database keys of Personal and Stoc.
 */
#include "qfiltersearchqueries.h"

#include "quorlix_db.h"
#include "quorlix_search_common.h"

#include <QCoreApplication>

namespace QFilterSearch {

QString quote(const QString &text)
{
    // Filter texts and the inventory user name become SQL literals through textLiteral for the
    // current company's connection.
    return QuorlixSearch::textLiteral(QuorlixDb::company(), text);
}

QString conditions(const QList<Field> &fields, const QStringList &texts)
{
    QString out;
    // Stops at the shorter list, so a missing text adds no condition.
    for (int i = 0; i < fields.size() && i < texts.size(); ++i) {
        // An empty field adds nothing, so leaving every field empty leaves just the statement's
        // base WHERE.
        if (texts.at(i).isEmpty())
            continue;
        // The anchor goes inside the literal. For the Account prefix field, anchor "^" and text
        // "45" add " AND value_account REGEXP " plus quote("^45") and a space.
        out += fields.at(i).condition + quote(fields.at(i).anchor + texts.at(i)) + QLatin1Char(' ');
    }
    return out;
}

QString selectedClause(const QList<Choice> &choices, const QList<bool> &flags)
{
    // The first ticked flag wins. For flags {false, true, false} the second choice's clause is
    // returned, and with none ticked the result is empty, so no ORDER BY is added.
    for (int i = 0; i < choices.size() && i < flags.size(); ++i)
        if (flags.at(i))
            return choices.at(i).clause;
    return QString();
}

namespace {
QString key(const char *prefix, const char *name)
{
    // key("articolesearch", "denumire") gives "articolesearch/denumire".
    return QLatin1String(prefix) + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

// ---- articles and barcodes ----

namespace Articole {
QString sizeKey() { return QStringLiteral("articolesearch/Size"); }
// addFields translates tool tips in the context passed to buildForm, so this context must match
// the dialog's name given there.
const char *const kTipB = QT_TRANSLATE_NOOP("QArticoleSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Denumire"), key("articolesearch", "denumire"),
         kTipB, QStringLiteral(" AND name_articol REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Unitate de masura"), key("articolesearch", "um"),
         kTipB, QStringLiteral(" AND um_articol REGEXP ")},
    };
}

QList<Choice> sorts()
{
    // Nesortat is ticked by default and orders by the article id.
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Cod"), key("articolesearch", "sortcod"), false,
         QStringLiteral(" ORDER BY code_articol ")},
        {QT_TRANSLATE_NOOP("Dialog", "Denumire"), key("articolesearch", "sortdenumire"), false,
         QStringLiteral(" ORDER BY name_articol")},
        {QT_TRANSLATE_NOOP("Dialog", "Unitate de masura"), key("articolesearch", "sortum"), false,
         QStringLiteral(" ORDER BY um_articol")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("articolesearch", "nesortat"), true,
         QStringLiteral(" ORDER BY gest_articole.id_articol")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // "WHERE 1=1" lets every condition start with AND. For texts {"B", ""} and the Denumire sort,
    // this gives the base, " AND name_articol REGEXP " plus the quoted B, then " ORDER BY
    // name_articol".
    return QStringLiteral("SELECT id_articol, name_articol, um_articol FROM gest_articole WHERE 1=1 ")
        + conditions(fields(), texts) + selectedClause(sorts(), sortFlags);
}
} // namespace Articole

namespace CodBare {
QString sizeKey() { return QStringLiteral("codbaresearch/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QCodBareSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    // The filters match Articole's, but the keys are separate, so each dialog retains its own
    // texts.
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Denumire"), key("codbaresearch", "denumire"),
         kTipB, QStringLiteral(" AND name_articol REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Unitate de masura"), key("codbaresearch", "um"),
         kTipB, QStringLiteral(" AND um_articol REGEXP ")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // The join keeps only barcodes whose article exists, and the ORDER BY comes from
    // Articole::sorts(), whose columns are all present in this join.
    return QStringLiteral("SELECT id_codbara, cod_bara, name_articol, um_articol FROM gest_codbara, gest_articole "
                          "WHERE gest_codbara.id_articol=gest_articole.id_articol ")
        + conditions(fields(), texts) + selectedClause(Articole::sorts(), sortFlags);
}
} // namespace CodBare

// ---- chart of accounts ----

namespace Account {
QString sizeKey() { return QStringLiteral("accountsearch/Size"); }
const char *const kTipFC = QT_TRANSLATE_NOOP("QAccountSearchDialog", "Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");

QList<Field> fields()
{
    // The first field anchors its text at the start of the account value, while the second uses
    // the text as the whole pattern, so "45" matches anywhere there.
    return {
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Contul incepe cu"), key("accountsearch", "account"),
         QT_TRANSLATE_NOOP("QAccountSearchDialog", "45 Incepe cu 45"), QStringLiteral(" AND value_account REGEXP "),
         QStringLiteral("^")},
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Regexp cont"), key("accountsearch", "accountregexp"),
         QT_TRANSLATE_NOOP("QAccountSearchDialog", "Exemple:\n^45 incepe cu 45\n45 contine 45\n45$ set termina cu 45"),
         QStringLiteral(" AND value_account REGEXP ")},
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Denumire cont"), key("accountsearch", "name"),
         kTipFC, QStringLiteral(" AND name_account REGEXP ")},
    };
}

// The clause of a box is the value it lists.
QList<Choice> validity()
{
    return {
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Afisare conturi valide"), key("accountsearch", "valid"), false,
         QStringLiteral("0")},
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Afisare conturi acumulatoare"), key("accountsearch", "acumulator"),
         false, QStringLiteral("1")},
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Afisare conturi nefolosite"), key("accountsearch", "nefolosit"),
         true, QStringLiteral("2")},
    };
}

QList<Choice> types()
{
    return {
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Afisare conturi analitice"), key("accountsearch", "analitic"),
         false, QStringLiteral("1")},
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Afisare conturi sintetice"), key("accountsearch", "sintetic"),
         false, QStringLiteral("0")},
    };
}

QList<Choice> sorts()
{
    // This Nesortat caption is not passed through QT_TRANSLATE_NOOP like the others.
    return {
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Cont"), key("accountsearch", "sortaccount"), false,
         QStringLiteral(" ORDER BY value_account")},
        {QT_TRANSLATE_NOOP("QAccountSearchDialog", "Denumire"), key("accountsearch", "sortname"), false,
         QStringLiteral(" ORDER BY name_account")},
        {"Nesortat", key("accountsearch", "nesortat"), true, QStringLiteral(" ORDER BY id_account")},
    };
}

namespace {
// One IN list of the ticked boxes' values, ascending; a group with no box
// ticked adds no condition (a NOT IN of every value would list nothing).
QString inList(const QString &column, const QList<Choice> &boxes, const QList<bool> &flags)
{
    QStringList values;
    // The boxes and flags pair by index. For validity flags {true, false, true}, the values are
    // "0" and "2".
    for (int i = 0; i < boxes.size() && i < flags.size(); ++i)
        if (flags.at(i))
            values << boxes.at(i).clause;
    // Without this early return, an empty list would produce "IN ()".
    if (values.isEmpty())
        return QString();
    // Values are sorted as strings, so the type boxes' "1" and "0" become "0,1" whatever their
    // order in types().
    values.sort();
    // The example above becomes " AND valid_account IN (0,2) ".
    return QStringLiteral(" AND ") + column + QStringLiteral(" IN (") + values.join(QLatin1Char(','))
        + QStringLiteral(") ");
}
} // namespace

QString validityCondition(const QList<bool> &flags) { return inList(QStringLiteral("valid_account"), validity(), flags); }
QString typeCondition(const QList<bool> &flags) { return inList(QStringLiteral("type_account"), types(), flags); }

QString statement(const QStringList &texts, const QList<bool> &validityFlags, const QList<bool> &typeFlags,
                  const QList<bool> &sortFlags)
{
    // The if() labels match the box values: type 0 is Sintetic and anything else Analitic, while
    // validity 0 is Valid, 1 is Acumulator and anything else Nefolosit. With the default flags,
    // only unused accounts are listed.
    return QStringLiteral("SELECT id_account, value_account, name_account, if(type_account=0,'Sintetic','Analitic'), "
                          "if(valid_account=0,'Valid', if(valid_account=1,'Acumulator','Nefolosit')) "
                          "FROM quorlix_plan_cont WHERE 1=1 ")
        + conditions(fields(), texts) + validityCondition(validityFlags) + typeCondition(typeFlags)
        + selectedClause(sorts(), sortFlags);
}
} // namespace Account

// ---- article groups ----

namespace Grupe {
QString sizeKey() { return QStringLiteral("grupesearch/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QGrupeSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    // The one condition opens the WHERE itself, since the base statement has none; a second field
    // added here would need an AND condition.
    return {{QT_TRANSLATE_NOOP("Dialog", "&Denumire"), key("grupesearch", "denumire"),
             kTipB, QStringLiteral(" WHERE name_group REGEXP ")}};
}

QList<Choice> sorts()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Cod"), key("grupesearch", "sortcod"), false,
         QStringLiteral(" ORDER BY code_group ")},
        {QT_TRANSLATE_NOOP("Dialog", "Denumire"), key("grupesearch", "sortdenumire"), false,
         QStringLiteral(" ORDER BY name_group")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("grupesearch", "nesortat"), true,
         QStringLiteral(" ORDER BY gest_grupe.id_group")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // With an empty Denumire there is no WHERE at all, and every group is listed in the chosen
    // order.
    return QStringLiteral("SELECT id_group, code_group, name_group FROM gest_grupe ") + conditions(fields(), texts)
        + selectedClause(sorts(), sortFlags);
}
} // namespace Grupe

// ---- stock-taking count rows ----

namespace Inventory {
QString sizeKey() { return QStringLiteral("inventorysearch/Size"); }
const char *const kTipFC = QT_TRANSLATE_NOOP("QInventorySearchDialog", "Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");

QList<Field> fields()
{
    // The barcode tip is a fixed description, not a pattern example, though the text is still
    // matched as a REGEXP.
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Cod Bara"), key("inventorysearch", "codbara"),
         QT_TRANSLATE_NOOP("QInventorySearchDialog", "Cod Bara - 13 caractere"),
         QStringLiteral(" AND cod_bara REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Articol"), key("inventorysearch", "articol"),
         kTipFC, QStringLiteral(" AND name_articol REGEXP ")},
    };
}

QList<Choice> options()
{
    // The first option is the one statement() checks. It is ticked by default, so a fresh search
    // shows only the current user's rows.
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Numai datele introduse de utilizatorul curent"),
         key("inventorysearch", "currentuser"), true},
        {QT_TRANSLATE_NOOP("Dialog", "Toate"), key("inventorysearch", "allusers"), false},
    };
}

QList<Choice> sorts()
{
    // Nesortat has no clause, so choosing it adds no ORDER BY and leaves the database's row order.
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Cod Bara"), key("inventorysearch", "sortcodbara"), false,
         QStringLiteral(" ORDER BY cod_bara")},
        {QT_TRANSLATE_NOOP("Dialog", "Articol"), key("inventorysearch", "sortarticol"), false,
         QStringLiteral(" ORDER BY name_articol")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("inventorysearch", "nesortat"), true},
    };
}

QString statement(const QStringList &texts, const QList<bool> &optionFlags, const QList<bool> &sortFlags,
                  const QString &userName)
{
    // All five tables are inner-joined, so a count row appears only if its article, group, store
    // and barcode rows all exist.
    QString sql = QStringLiteral("SELECT id_inventory, cod_bara, name_articol, format(cantitate,3), name_store, "
                                 "name_group "
                                 "FROM gest_inventory, gest_articole, gest_magazii, gest_grupe, gest_codbara "
                                 "WHERE gest_inventory.id_articol=gest_articole.id_articol "
                                 "AND gest_inventory.id_group=gest_grupe.id_group "
                                 "AND gest_inventory.id_store=gest_magazii.id_store "
                                 "AND gest_inventory.id_codbara=gest_codbara.id_codbara ")
        + conditions(fields(), texts);
    // An empty flag list is treated as "Toate" and adds no user filter.
    if (!optionFlags.isEmpty() && optionFlags.first())
        sql += QStringLiteral(" AND username=") + quote(userName) + QLatin1Char(' ');
    // The user condition comes before the clause, because ORDER BY has to end the statement.
    return sql + selectedClause(sorts(), sortFlags);
}
} // namespace Inventory

// ---- stores ----

namespace Magazii {
QString sizeKey() { return QStringLiteral("magaziasearch/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QMagaziiSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    // The store filter relies on the base WHERE of statement(), which the AND continues.
    return {{QT_TRANSLATE_NOOP("Dialog", "&Denumire"), key("magaziasearch", "denumire"),
             kTipB, QStringLiteral(" AND name_store REGEXP ")}};
}

QList<Choice> sorts()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Cod"), key("magaziasearch", "sortcod"), false,
         QStringLiteral(" ORDER BY code_store ")},
        {QT_TRANSLATE_NOOP("Dialog", "Denumire"), key("magaziasearch", "sortdenumire"), false,
         QStringLiteral(" ORDER BY name_store")},
        {QT_TRANSLATE_NOOP("Dialog", "Tip evaluare"), key("magaziasearch", "sorttipevaluare"), false,
         QStringLiteral(" ORDER BY gest_magazii.type_store")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("magaziasearch", "nesortat"), true,
         QStringLiteral(" ORDER BY gest_magazii.id_store")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // The store-type table is named with the quorlix schema, and the join supplies the explic
    // column.
    return QStringLiteral("SELECT id_store, code_store, name_store, explic "
                          "FROM gest_magazii, quorlix.gest_store_type "
                          "WHERE gest_magazii.type_store=quorlix.gest_store_type.store_type ")
        + conditions(fields(), texts) + selectedClause(sorts(), sortFlags);
}
} // namespace Magazii

// ---- partners ----

namespace Parteneri {
// Each dialog in this section keeps its size under its own key, except Personal, which reuses the
// persons' key.
QString sizeKey() { return QStringLiteral("partenerisearch/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QParteneriSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Denumire"), key("partenerisearch", "denumire"),
         kTipB, QStringLiteral(" AND name_partener REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "Cod &fiscal"), key("partenerisearch", "codfiscal"),
         kTipB, QStringLiteral(" AND cod_fiscal REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Localitate"), key("partenerisearch", "localitate"),
         kTipB, QStringLiteral(" AND localitate REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Judet"), key("partenerisearch", "judet"),
         kTipB, QStringLiteral(" AND judet REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Cont bancar"), key("partenerisearch", "contbancar"),
         kTipB, QStringLiteral(" AND cont_bancar REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Banca"), key("partenerisearch", "banca"),
         kTipB, QStringLiteral(" AND banca REGEXP ")},
    };
}

QList<Choice> sorts()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Denumire"), key("partenerisearch", "sortdenumire"), false,
         QStringLiteral(" ORDER BY name_partener")},
        {QT_TRANSLATE_NOOP("Dialog", "Cod fiscal"), key("partenerisearch", "sortcodfiscal"), false,
         QStringLiteral(" ORDER BY cod_fiscal")},
        {QT_TRANSLATE_NOOP("Dialog", "Localitate"), key("partenerisearch", "sortlocalitate"), false,
         QStringLiteral(" ORDER BY localitate")},
        {QT_TRANSLATE_NOOP("Dialog", "Judet"), key("partenerisearch", "sortjudet"), false,
         QStringLiteral(" ORDER BY judet")},
        {QT_TRANSLATE_NOOP("Dialog", "Cont bancar"), key("partenerisearch", "sortcontbancar"), false,
         QStringLiteral(" ORDER BY cont_bancar")},
        {QT_TRANSLATE_NOOP("Dialog", "Banca"), key("partenerisearch", "sortbanca"), false,
         QStringLiteral(" ORDER BY banca")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("partenerisearch", "nesortat"), true,
         QStringLiteral(" ORDER BY gest_parteneri.id_partener")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // The REGEXP '.' test starts the WHERE that the AND conditions continue, and it keeps only
    // partners whose name has at least one character.
    return QStringLiteral("SELECT id_partener, name_partener, localitate, cod_fiscal, judet, cont_bancar, banca "
                          "FROM gest_parteneri WHERE name_partener REGEXP '.' ")
        + conditions(fields(), texts) + selectedClause(sorts(), sortFlags);
}
} // namespace Parteneri

// ---- persons ----

namespace Persoane {
QString sizeKey() { return QStringLiteral("persoanesearch/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QPersoaneSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Nume si prenume"), key("persoanesearch", "denumire"),
         kTipB, QStringLiteral(" AND name_person REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&CNP"), key("persoanesearch", "cnp"), kTipB,
         QStringLiteral(" AND cnp_person REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "Numar &buletin"), key("persoanesearch", "buletin"),
         kTipB, QStringLiteral(" AND buletin_person REGEXP ")},
    };
}

QList<Choice> sorts()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Nume si prenume"), key("persoanesearch", "sortdenumire"), false,
         QStringLiteral(" ORDER BY name_person")},
        {QT_TRANSLATE_NOOP("Dialog", "CNP"), key("persoanesearch", "sortcnp"), false,
         QStringLiteral(" ORDER BY cnp_person")},
        {QT_TRANSLATE_NOOP("Dialog", "Numar buletin"), key("persoanesearch", "sortbuletin"), false,
         QStringLiteral(" ORDER BY buletin_person")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("persoanesearch", "nesortat"), true,
         QStringLiteral(" ORDER BY gest_persoane.id_person")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // As with partners, the REGEXP '.' base keeps only named persons and lets each field's AND
    // condition follow.
    return QStringLiteral("SELECT id_person, name_person, cnp_person, buletin_person FROM gest_persoane "
                          "WHERE name_person REGEXP '.' ")
        + conditions(fields(), texts) + selectedClause(sorts(), sortFlags);
}
} // namespace Persoane

// ---- employees ----

namespace Personal {
// The employees dialog shares the persons dialog's stored size.
QString sizeKey() { return Persoane::sizeKey(); }
const char *const kTipB = QT_TRANSLATE_NOOP("QPersonalSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

namespace {
// The text keys have a slash after the database name, the sort keys none.
QString companyKey(const QString &database, const char *suffix)
{
    // For a database named "abc", the "/nume" suffix gives "persoanesearch_abc/nume" and
    // "sortnume" gives "persoanesearch_abcsortnume".
    return QStringLiteral("persoanesearch_") + database + QLatin1String(suffix);
}
} // namespace

// The database changes only the keys; labels, tips and conditions are the same for every database.
QList<Field> fields(const QString &database)
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Nume"), companyKey(database, "/nume"), kTipB,
         QStringLiteral(" AND nume_personal REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Prenume"), companyKey(database, "/prenume"),
         kTipB, QStringLiteral(" AND prenume_personal REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&CNP"), companyKey(database, "/cnp"), kTipB,
         QStringLiteral(" AND cod_numeric_personal REGEXP ")},
    };
}

QList<Choice> sorts(const QString &database)
{
    // The first sort orders by last name and then by first name. Nesortat has no clause, so it
    // adds no ORDER BY.
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Nume"), companyKey(database, "sortnume"), false,
         QStringLiteral(" ORDER BY nume_personal, prenume_personal")},
        {QT_TRANSLATE_NOOP("Dialog", "Prenume"), companyKey(database, "sortprenume"), false,
         QStringLiteral(" ORDER BY prenume_personal")},
        {QT_TRANSLATE_NOOP("Dialog", "CNP"), companyKey(database, "sortcnp"), false,
         QStringLiteral(" ORDER BY cod_numeric_personal")},
        {QT_TRANSLATE_NOOP("Dialog", "Sex"), companyKey(database, "sortsex"), false,
         QStringLiteral(" ORDER BY id_sex")},
        {QT_TRANSLATE_NOOP("Dialog", "Zi nastere"), companyKey(database, "sortbday"), false,
         QStringLiteral(" ORDER BY substr(cod_numeric_personal,4,4)")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), companyKey(database, "nesortat"), true},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // Empty database names are enough here, since the conditions and clauses do not depend on the
    // keys.
    return QStringLiteral("SELECT id_personal, nume_personal, prenume_personal, cod_numeric_personal, iban_bcr, "
                          "iban_raiff FROM salar_personal WHERE 1=1 ")
        + conditions(fields(QString()), texts) + selectedClause(sorts(QString()), sortFlags);
}
} // namespace Personal

// ---- salary groups ----

namespace SalarGrupa {
QString sizeKey() { return QStringLiteral("salargrupasearch/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QSalarGrupaSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");

QList<Field> fields()
{
    // The key for the name text is separate from the sort keys below, and it keeps this dialog's
    // texts apart from the other dialogs'.
    return {{QT_TRANSLATE_NOOP("Dialog", "&Denumire"), key("salargrupasearch", "denumire"),
             kTipB, QStringLiteral(" AND name_salar_grupa REGEXP ")}};
}

QList<Choice> sorts()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Cod"), key("salargrupasearch", "sortcod"), false,
         QStringLiteral(" ORDER BY code_grupa ")},
        {QT_TRANSLATE_NOOP("Dialog", "Denumire"), key("salargrupasearch", "sortdenumire"), false,
         QStringLiteral(" ORDER BY name_salar_grupa")},
        // The key's spelling is the one stored by every installation.
        {QT_TRANSLATE_NOOP("Dialog", "Tip evaluare"), key("salargrupasearch", "sorttipevaluarel"), false,
         QStringLiteral(" ORDER BY salar_grupe.type_grupa")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), key("salargrupasearch", "nesortat"), true,
         QStringLiteral(" ORDER BY salar_grupe.id_salar_grupa")},
    };
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // The group-type table is named with the quorlix schema, and the join supplies the explic
    // column.
    return QStringLiteral("SELECT id_salar_grupa, code_grupa, name_salar_grupa, explic "
                          "FROM salar_grupe, quorlix.salar_grupe_type "
                          "WHERE salar_grupe.type_grupa=quorlix.salar_grupe_type.grupa_type ")
        + conditions(fields(), texts) + selectedClause(sorts(), sortFlags);
}
} // namespace SalarGrupa

// ---- cash-register import ----

namespace SapelImport {
QString sizeKey() { return QStringLiteral("sapelimportsearch/Size"); }
// The retained file and folder of the import sit beside its size under the same prefix.
QString fileNameKey() { return QStringLiteral("sapelimportsearch/filename"); }
QString currentDirKey() { return QStringLiteral("sapelimportsearch/currentdir"); }

// The three groupings have no clause; they are only retained flags, with Pe coduri as the default.
QList<Choice> groupings()
{
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Detaliat"), key("sapelimportsearch", "detaliat"), false},
        {QT_TRANSLATE_NOOP("Dialog", "Pe case"), key("sapelimportsearch", "pecase"), false},
        {QT_TRANSLATE_NOOP("Dialog", "Pe coduri"), key("sapelimportsearch", "pecoduri"), true},
    };
}
} // namespace SapelImport

// ---- stock rows ----

namespace Stoc {
QString sizeKey() { return QStringLiteral("stocsarts/Size"); }
const char *const kTipB = QT_TRANSLATE_NOOP("QStocArticoleSearchDialog", "Exemple:\n^B incepe cu B\nB contine B\nB$ se termina cu B");
const char *const kTipFC = QT_TRANSLATE_NOOP("QStocArticoleSearchDialog", "Exemple:\n^FC incepe cu FC\nFC contine FC\nFC$ set termina cu FC");
const char *const kTipQTY = QT_TRANSLATE_NOOP("QStocArticoleSearchDialog", "Exemple:\n=0, between -10 and 10 >0 <100");

// For database "abc", the keys read "abcstocs/magazia" and so on.
QList<Field> fields(const QString &database)
{
    const QString prefix = database + QStringLiteral("stocs/");
    return {
        {QT_TRANSLATE_NOOP("Dialog", "&Magazia"), prefix + QStringLiteral("magazia"),
         kTipB, QStringLiteral(" AND name_store REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Grupa"), prefix + QStringLiteral("grupa"),
         kTipFC, QStringLiteral(" AND name_group REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Articol"), prefix + QStringLiteral("articol"),
         kTipFC, QStringLiteral(" AND name_articol REGEXP ")},
        {QT_TRANSLATE_NOOP("Dialog", "Cod &bara"), prefix + QStringLiteral("codbara"),
         kTipFC, QStringLiteral(" AND cod_bara REGEXP ")},
        // The two quantity comparisons are rebuilt, not quoted (see statement()).
        {QT_TRANSLATE_NOOP("Dialog", "&Cantitate"), prefix + QStringLiteral("cantitate"),
         kTipQTY, QStringLiteral(" AND cantitate ")},
        {QT_TRANSLATE_NOOP("Dialog", "&Cantitate \nin panoul \ndin dreapta"), prefix + QStringLiteral("limit"),
         kTipQTY, QString()},
    };
}

QList<Choice> sorts(const QString &database)
{
    const QString prefix = database + QStringLiteral("stocs/");
    return {
        {QT_TRANSLATE_NOOP("Dialog", "Magazia"), prefix + QStringLiteral("sortmagazia"), false,
         QStringLiteral(" ORDER BY name_store, name_group, name_articol")},
        {QT_TRANSLATE_NOOP("Dialog", "Grupa"), prefix + QStringLiteral("sortgrupa"), false,
         QStringLiteral(" ORDER BY name_group, name_articol")},
        {QT_TRANSLATE_NOOP("Dialog", "Articol"), prefix + QStringLiteral("sortarticol"), false,
         QStringLiteral(" ORDER BY name_articol")},
        {QT_TRANSLATE_NOOP("Dialog", "Cod bara"), prefix + QStringLiteral("sortcodbara"), false,
         QStringLiteral(" ORDER BY cod_bara")},
        {QT_TRANSLATE_NOOP("Dialog", "Cantitate"), prefix + QStringLiteral("sortcantitate"), false,
         QStringLiteral(" ORDER BY cantitate")},
        {QT_TRANSLATE_NOOP("Dialog", "Nesortat"), prefix + QStringLiteral("nesortat"), true,
         QStringLiteral(" ORDER BY gest_stoc.id_stoc")},
    };
}

// The key uses "stoc/" rather than the fields' "stocs/", and the flag is ticked by default.
Choice saveQuery(const QString &database)
{
    return {QT_TRANSLATE_NOOP("QStocArticoleSearchDialog", "Salvare query"),
            database + QStringLiteral("stoc/savestocquery"), true};
}

QString statement(const QStringList &texts, const QList<bool> &sortFlags)
{
    // An empty barcode text decides that gest_codbara is neither joined nor selected.
    const QString barcode = texts.value(Barcode);
    QString sql = QStringLiteral("SELECT id_stoc, name_articol, um_articol, format(cantitate,3), ");
    // Without the barcode table, articles that have no barcode row keep their stock rows; with it,
    // the extra cod_bara column is selected.
    if (barcode.isEmpty()) {
        sql += QStringLiteral("format(pret_intrare,2), if(cantitate!=0,format(valoare_intrare,2),''),name_store, "
                              "name_group "
                              "FROM gest_stoc, gest_articole, gest_grupe, gest_magazii ");
    } else {
        sql += QStringLiteral("format(pret_intrare,2), if(cantitate!=0,format(valoare_intrare,2),''),name_store, "
                              "name_group, cod_bara "
                              "FROM gest_stoc, gest_articole, gest_grupe, gest_magazii, gest_codbara ");
    }
    sql += QStringLiteral("WHERE gest_stoc.id_articol=gest_articole.id_articol "
                          "AND gest_stoc.id_store=gest_magazii.id_store "
                          "AND gest_stoc.id_group=gest_grupe.id_group ");
    // This join is added only when the table is in the FROM list, with the same test as above.
    if (!barcode.isEmpty())
        sql += QStringLiteral("AND gest_stoc.id_codbara=gest_codbara.id_codbara ");

    const QList<Field> all = fields(QString());
    // Only the four fields starting at Store pass through conditions(); the quantity texts are
    // left out of this step.
    sql += conditions(all.mid(Store, 4), texts.mid(Store, 4));
    // Rebuilt from its parts; the dialog refuses a text that is no comparison.
    if (!texts.value(Quantity).isEmpty())
        sql += QuorlixSearch::numericCondition(QStringLiteral("cantitate"), texts.value(Quantity), QString());

    // Gives the first ticked sort, or -1 when none is ticked.
    const int sort = sortFlags.indexOf(true);
    // Index 3 is the "Cod bara" sort, so with no barcode filter the statement returns without any
    // ORDER BY.
    if (sort == 3 && barcode.isEmpty()) // by barcode, with no barcode column to order by
        return sql;
    return sql + selectedClause(sorts(QString()), sortFlags);
}
} // namespace Stoc

} // namespace QFilterSearch
