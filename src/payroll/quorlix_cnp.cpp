#include "quorlix_cnp.h"

#include "dbf_loader.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("QuorlixCnp", text); }

QString holder(const QString &sql, const QVariantList &values, bool *ok, QString *error, bool withId = true)
{
    QSqlQuery q(QuorlixDb::company());
    *ok = QuorlixDb::exec(q, sql, values);
    if (!*ok) {
        if (error)
            *error = q.lastError().text();
        return QString();
    }
    if (!q.next())
        return QString();
    // Named in full: lupdate finds no context for a bare tr() outside the named namespace.
    return withId ? QCoreApplication::translate("QuorlixCnp", "%1 %2 (marca %3)")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())
                  : QCoreApplication::translate("QuorlixCnp", "%1 %2")
                        .arg(q.value(0).toString(), q.value(1).toString());
}

// A record of an import file that carries a code.
struct FileRecord {
    QString number;
    QString cnp;
    QString name;
    QString surname, firstName; // as the import takes them
    QString sex, iban;          // as the file holds them, trimmed
};

// The records of the loaded table with a code, in file order and numbered as
// the file counts them; false when the table cannot be read so. An
// employee's record carries the fields the import takes (a field the file
// lacks reads empty: the processing then says what it misses).
bool readRecords(const QuorlixCnp::ImportFile &file, bool named, QList<FileRecord> *out)
{
    const QString t = QuorlixDb::quoteIdentifier(file.table);
    const QString key = QuorlixDb::quoteIdentifier(QStringLiteral("id_") + file.table);
    if (t.isEmpty() || key.isEmpty())
        return false;
    const QSqlRecord columns = QuorlixDb::company().record(file.table);
    const auto taken = [&](const char *field) {
        const QString name = QString::fromLatin1(field);
        return named && columns.contains(name)
                   ? QStringLiteral("TRIM(IFNULL(%1, ''))").arg(QuorlixDb::quoteIdentifier(name))
                   : QStringLiteral("''");
    };
    // The rows hold the file's valid records in order: a row's place among
    // them, with the deleted records before it, is its number in the file.
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT r, c, n, p, s, i FROM (SELECT ROW_NUMBER() OVER (ORDER BY %1) r, "
                                           "TRIM(CNP) c, %2 n, %3 p, %4 s, %5 i FROM %6) x "
                                           "WHERE IFNULL(c, '')<>'' ORDER BY r")
                                .arg(key, taken("NUME"), taken("PRENUME"), taken("SEX"), taken("IBAN"), t)))
        return false;
    while (q.next()) {
        FileRecord r;
        r.number = QString::number(DbfLoader::fileRecordNumber(file.deleted, q.value(0).toUInt()));
        r.cnp = q.value(1).toString();
        r.surname = q.value(2).toString();
        r.firstName = q.value(3).toString();
        r.name = (r.surname + QLatin1Char(' ') + r.firstName).trimmed();
        r.sex = q.value(4).toString();
        r.iban = q.value(5).toString();
        out->append(r);
    }
    return true;
}

// A text without letter case and/or diacritics, to tell how two texts differ.
QString folded(const QString &text, bool letterCase, bool marks)
{
    QString out;
    if (marks) {
        for (const QChar c : text.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                out += c;
    } else {
        out = text;
    }
    return letterCase ? out.toCaseFolded() : out;
}

// The values one field takes in the records `same` of one code, as the import
// compares them (`key`) and as the file holds them (`shown`), each with the
// records that hold it.
struct FieldValue {
    QString key;
    QString shown;
    QStringList numbers;
};

QList<FieldValue> valuesOf(const QList<FileRecord> &records, const QList<int> &same,
                           const std::function<QString(const FileRecord &)> &key,
                           const std::function<QString(const FileRecord &)> &shown)
{
    QList<FieldValue> values;
    for (int k : same) {
        const FileRecord &r = records.at(k);
        const QString kk = key(r);
        auto at = std::find_if(values.begin(), values.end(), [&](const FieldValue &v) { return v.key == kk; });
        if (at == values.end())
            values.append({kk, shown(r), {r.number}});
        else
            at->numbers << r.number;
    }
    return values;
}

// "label: "a" (inregistrarea 1) / "b" (inregistrarea 2)", with how alike
// names differ; empty when the records agree. A value `quoted` false is
// shown as it is given.
QString difference(const QString &label, const QList<FieldValue> &values, bool name, bool quoted = true)
{
    if (values.size() < 2)
        return QString();
    QStringList shown;
    for (const FieldValue &v : values)
        shown << (v.numbers.size() == 1 ? QCoreApplication::translate("QuorlixCnp", "%1 (inregistrarea %2)")
                                        : QCoreApplication::translate("QuorlixCnp", "%1 (inregistrarile %2)"))
                     .arg(quoted ? QLatin1Char('"') + v.shown + QLatin1Char('"') : v.shown,
                          v.numbers.join(QStringLiteral(", ")));
    QString text = label + QStringLiteral(": ") + shown.join(QStringLiteral(" / "));
    if (!name)
        return text;
    const auto alike = [&](bool letterCase, bool marks) {
        return std::all_of(values.cbegin(), values.cend(), [&](const FieldValue &v) {
            return folded(v.key, letterCase, marks) == folded(values.first().key, letterCase, marks);
        });
    };
    if (alike(true, false))
        text += QCoreApplication::translate("QuorlixCnp", ", doar prin literele mari si mici");
    else if (alike(false, true))
        text += QCoreApplication::translate("QuorlixCnp", ", doar prin diacritice");
    else if (alike(true, true))
        text += QCoreApplication::translate("QuorlixCnp", ", doar prin literele mari si mici si prin diacritice");
    return text;
}

// What differs between the records `same` of one code, field by field; empty
// when they are one employee's records alike in every field the import takes.
QStringList differences(const QList<FileRecord> &records, const QList<int> &same)
{
    QStringList out;
    const auto surname = [](const FileRecord &r) { return r.surname; };
    const auto firstName = [](const FileRecord &r) { return r.firstName; };
    const QList<FieldValue> surnames = valuesOf(records, same, surname, surname);
    const QList<FieldValue> firstNames = valuesOf(records, same, firstName, firstName);
    const auto joined = [](const FileRecord &r) { return folded(r.name.simplified(), true, true); };
    const auto surnameWords = [](const FileRecord &r) { return folded(r.surname.simplified(), true, true); };
    if (valuesOf(records, same, surnameWords, surnameWords).size() > 1
        && valuesOf(records, same, joined, joined).size() == 1) {
        // The same words, cut elsewhere: the import would take the surname
        // of one record and the first name of the other.
        const auto parts = [](const FileRecord &r) {
            return QCoreApplication::translate("QuorlixCnp", "NUME \"%1\", PRENUME \"%2\"")
                .arg(r.surname, r.firstName);
        };
        const auto split = [](const FileRecord &r) { return r.surname + QChar(0) + r.firstName; };
        out << difference(QCoreApplication::translate("QuorlixCnp", "impartirea numelui intre NUME si PRENUME"),
                          valuesOf(records, same, split, parts), false, false);
    } else {
        out << difference(QCoreApplication::translate("QuorlixCnp", "numele de familie (NUME)"), surnames, true)
            << difference(QCoreApplication::translate("QuorlixCnp", "prenumele (PRENUME)"), firstNames, true);
    }
    // The sex as the import reads it: "m" is "M".
    const auto sexRead = [](const FileRecord &r) { return r.sex.toUpper(); };
    const auto sex = [](const FileRecord &r) { return r.sex; };
    const auto iban = [](const FileRecord &r) { return r.iban; };
    out << difference(QCoreApplication::translate("QuorlixCnp", "sexul (SEX)"),
                      valuesOf(records, same, sexRead, sex), false)
        << difference(QCoreApplication::translate("QuorlixCnp", "contul (IBAN)"), valuesOf(records, same, iban, iban),
                      false);
    out.removeAll(QString());
    return out;
}

} // namespace

namespace QuorlixCnp {

bool isValid(const QString &cnp)
{
    static const int weights[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    if (cnp.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        const QChar c = cnp.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        if (i < 12)
            sum += (c.unicode() - '0') * weights[i];
    }
    int check = sum % 11;
    if (check == 10)
        check = 1;
    return cnp.at(12).unicode() - '0' == check;
}

QString formatRefusal(const QString &cnp)
{
    if (isValid(cnp))
        return QString();
    bool digits = !cnp.isEmpty();
    for (const QChar c : cnp)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits || cnp.size() != 13)
        return tr("CNP-ul \"%1\" nu este valid: are %2 caractere; un CNP are exact 13 cifre.")
            .arg(cnp)
            .arg(cnp.size());
    return tr("CNP-ul \"%1\" nu este valid: cifra de control (ultima) nu se potriveste. Verificati cifrele.")
        .arg(cnp);
}

QString employeeHolding(const QString &cnp, const QVariant &exceptId, bool *ok, QString *error)
{
    return holder(QStringLiteral("SELECT nume_personal, prenume_personal, id_personal FROM salar_personal "
                                 "WHERE cod_numeric_personal=? AND id_personal<>? ORDER BY id_personal LIMIT 1"),
                  {cnp, exceptId.isValid() ? exceptId : QVariant(-1)}, ok, error);
}

QString dependantHolding(const QVariant &idPersonal, const QString &cnp, const QVariant &exceptId, bool *ok,
                         QString *error)
{
    return holder(QStringLiteral("SELECT nume_intretinut, prenume_intretinut, id_intretinut FROM salar_intretinute "
                                 "WHERE id_personal=? AND cod_numeric_personal_intretinut=? AND id_intretinut<>? "
                                 "ORDER BY id_intretinut LIMIT 1"),
                  {idPersonal, cnp, exceptId.isValid() ? exceptId : QVariant(-1)}, ok, error, false);
}

QString employeeRefusal(const QString &cnp, const QVariant &exceptId)
{
    if (cnp.isEmpty())
        return QString();
    QString refusal = formatRefusal(cnp);
    if (!refusal.isEmpty())
        return refusal;
    bool ok = false;
    QString error;
    const QString other = employeeHolding(cnp, exceptId, &ok, &error);
    if (!ok)
        return error;
    if (!other.isEmpty())
        return tr("CNP-ul %1 il are deja salariatul %2. Un CNP apartine unui singur salariat.").arg(cnp, other);
    return QString();
}

QString dependantRefusal(const QVariant &idPersonal, const QString &cnp, const QVariant &exceptId)
{
    if (cnp.isEmpty())
        return tr("Completati CNP-ul persoanei intretinute: dupa el se numara persoanele in intretinere.");
    QString refusal = formatRefusal(cnp);
    if (!refusal.isEmpty())
        return refusal;
    bool ok = false;
    QString error;
    const QString other = dependantHolding(idPersonal, cnp, exceptId, &ok, &error);
    if (!ok)
        return error;
    if (!other.isEmpty())
        return tr("CNP-ul %1 il are deja persoana intretinuta %2 a acestui salariat: aceeasi persoana nu se numara "
                  "de doua ori.")
            .arg(cnp, other);
    return QString();
}

QString importRefusal(const ImportFile &personal, const ImportFile &salarii)
{
    QList<FileRecord> employees;
    QList<FileRecord> salaries;
    if (!readRecords(personal, true, &employees) || !readRecords(salarii, false, &salaries))
        return QString();
    // The stored employees by code: the import links a record to the one holding it.
    QHash<QString, QStringList> stored;
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT TRIM(cod_numeric_personal), nume_personal, prenume_personal, "
                                           "id_personal FROM salar_personal WHERE TRIM(cod_numeric_personal)<>'' "
                                           "ORDER BY id_personal")))
        return q.lastError().text();
    while (q.next())
        stored[q.value(0).toString()] << tr("%1 %2 (marca %3)").arg(q.value(1).toString(), q.value(2).toString(),
                                                                    q.value(3).toString());

    const auto where = [](const QString &file, const FileRecord &r) {
        return r.name.isEmpty() ? tr("Fisierul %1, inregistrarea %2").arg(file, r.number)
                                : tr("Fisierul %1, inregistrarea %2 (%3)").arg(file, r.number, r.name);
    };
    QStringList lines;
    // Whether the record's code is well formed; names the record when not, or
    // when several stored employees hold it.
    const auto checked = [&](const QString &file, const FileRecord &r) {
        const QString wrong = formatRefusal(r.cnp);
        if (!wrong.isEmpty()) {
            lines << where(file, r) + QStringLiteral(": ") + wrong;
            return false;
        }
        const QStringList holders = stored.value(r.cnp);
        if (holders.size() > 1)
            lines << where(file, r)
                         + tr(": CNP-ul %1 il au mai multi salariati (%2), deci nu se stie al cui este.")
                               .arg(r.cnp, holders.join(QStringLiteral(", ")));
        return true;
    };

    QHash<QString, QList<int>> byCode;
    for (int i = 0; i < employees.size(); ++i)
        if (isValid(employees.at(i).cnp))
            byCode[employees.at(i).cnp] << i;
    for (int i = 0; i < employees.size(); ++i) {
        const FileRecord &r = employees.at(i);
        if (!checked(personal.file, r))
            continue;
        const QList<int> same = byCode.value(r.cnp);
        if (same.size() < 2 || same.first() != i)
            continue;
        // One employee's records alike in every field the import takes are
        // merged; any other pair would leave the stored employee with the
        // value of one record chosen by its sort order.
        const QStringList differ = differences(employees, same);
        if (differ.isEmpty())
            continue;
        QStringList numbers;
        QStringList names;
        for (int k : same) {
            numbers << employees.at(k).number;
            names << employees.at(k).name;
        }
        const bool oneName = std::all_of(same.cbegin(), same.cend(), [&](int k) {
            return employees.at(k).surname == r.surname && employees.at(k).firstName == r.firstName;
        });
        if (oneName)
            lines << tr("Fisierul %1, inregistrarile %2: acelasi CNP %3 (%4), dar difera %5. Importul nu alege "
                        "intre ele: lasati aceleasi date in fiecare inregistrare a salariatului.")
                         .arg(personal.file, numbers.join(QStringLiteral(", ")), r.cnp, r.name,
                              differ.join(QStringLiteral("; ")));
        else
            lines << tr("Fisierul %1, inregistrarile %2: acelasi CNP %3 (%4); un CNP apartine unui singur salariat.")
                             .arg(personal.file, numbers.join(QStringLiteral(", ")), r.cnp,
                                  names.join(QStringLiteral(", ")))
                         + QLatin1Char(' ') + tr("Difera %1.").arg(differ.join(QStringLiteral("; ")));
    }
    for (const FileRecord &r : std::as_const(salaries)) {
        if (!checked(salarii.file, r))
            continue;
        // A salary of nobody would be left out without a word.
        if (!byCode.contains(r.cnp) && !stored.contains(r.cnp))
            lines << where(salarii.file, r)
                         + tr(": CNP-ul %1 nu este al niciunui salariat, nici din %2, nici din lista salariatilor.")
                               .arg(r.cnp, personal.file);
    }
    if (lines.isEmpty())
        return QString();
    // Every record named: the box scrolls a long list.
    return tr("Fisierele nu s-au importat, nimic nu s-a schimbat: un CNP are 13 cifre, ultima fiind cifra de "
              "control, si apartine unui singur salariat.\n\n%1\n\nCorectati CNP-urile in Tarvis (sau in fisa "
              "salariatilor) si importati din nou.")
        .arg(QuorlixMessage::shownLines(lines));
}

} // namespace QuorlixCnp
