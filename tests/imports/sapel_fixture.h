// A shop for the cash-register tests: a company of the shipped scripts with
// articles at 21 % and 11 % in the shop's store, their positions and batches
// written straight into the stock tables, and a sales file line builder.
#pragma once

#include "hostware_fixture.h"
#include "quorlix_sapel.h"

#include <QDate>

namespace SapelFixture {

using HostwareFixture::exec;
using HostwareFixture::rows;
using HostwareFixture::value;

// Each test program has a user of its own: the catalogue and its working
// dates are shared by the tests that run at the same time.
#ifndef SAPEL_TEST_USER
#define SAPEL_TEST_USER "sapel_user"
#endif
const QString kUser = QStringLiteral(SAPEL_TEST_USER);

// Bar codes of the fixture's articles.
const QString kPaine = QStringLiteral("5940000000011");  // 11 %, shop accounts
const QString kCafea = QStringLiteral("5940000000028");  // 21 %, shop group
const QString kCafea2 = QStringLiteral("5940000000035"); // second code of the coffee
const QString kCiment = QStringLiteral("5940000000042"); // 21 %, group "Marfuri"
const QString kFara = QStringLiteral("5940000000059");   // known, never received

// One line of a register's sales file; the name is padded to its 40 places.
inline QString saleLine(const QString &reg, const QString &code, const QString &price, const QString &quantity,
                        const QString &name, const QString &vat)
{
    return QStringLiteral("1,%1,0,%2,%3,0,%4,%5,0,%6,").arg(reg, code, price, quantity,
                                                               name.leftJustified(40, QLatin1Char(' '), true), vat);
}

inline bool setWorkingDate(const QString &user, const QDate &date)
{
    const QString d = date.isValid() ? date.toString(Qt::ISODate) : QString();
    return exec(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES (?, ?)"),
                {user, date.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QString>())})
           && exec(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, ?)"),
                   {user, date.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QString>())});
}

// Positions: 501 bread (batches 3 @2.00 on 1 March, 4 @2.50 on 5 March),
// 502 coffee in the shop (10 @20.00 on 1 March; both its codes sell from it),
// 503 cement (2 @30.00), 504 for the never-received code, without a batch,
// and 506 the coffee's second code in the warehouse (5 @20.00).
inline bool makeShop(QString *error)
{
    return QuorlixTest::execAll(
        QuorlixDb::company(),
        {QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, "
                        "procent_tva_neexigibil, cont_magazie, cont_venit, cheltuieli, cont_cheltuiala) VALUES "
                        "(13, '002_11', 'Alimente magazin', 11, 11, 0, '371.11', '707.4', '0', '607.4')"),
         QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) VALUES "
                        "(101, 'Paine', 'buc', 13), (102, 'Cafea', 'kg', 12), (103, 'Ciment', 'sac', 10), "
                        "(104, 'Fara stoc', 'buc', 12)"),
         QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
                        "(201, '5940000000011', 101), (202, '5940000000028', 102), (203, '5940000000035', 102), "
                        "(204, '5940000000042', 103), (205, '5940000000059', 104)"),
         QStringLiteral("INSERT INTO gest_arhiva_doc (id_arhiva_doc, id_document, id_partener, doc_number, "
                        "date_operation, anulat) VALUES (1001, 1, 2, 'NIR1', '2026-03-01', ''), "
                        "(1002, 1, 2, 'NIR2', '2026-03-05', '')"),
         QStringLiteral("INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, id_codbara) VALUES "
                        "(501, 2, 13, 101, 201), (502, 2, 12, 102, 202), (503, 2, 10, 103, 204), (504, 2, 12, 104, 205), "
                        "(506, 1, 12, 102, 203)"),
         QStringLiteral("INSERT INTO gest_stoc_lfifo (id_stoc_lfifo, id_stoc, id_arhiva_doc, id_codbara, cantitate, "
                        "pret_intrare, pret_vanzare, pret_vanzare_cu_tva) VALUES "
                        "(701, 501, 1002, 201, 4, 2.50, 0, 3.33), (702, 501, 1001, 201, 3, 2.00, 0, 3.33), "
                        "(703, 502, 1001, 202, 10, 20.00, 0, 36.30), (704, 503, 1001, 204, 2, 30.00, 0, 48.40), "
                        "(706, 506, 1001, 203, 5, 20.00, 0, 36.30)"),
         QStringLiteral("UPDATE gest_stoc s SET s.cantitate=(SELECT IFNULL(SUM(f.cantitate),0) FROM gest_stoc_lfifo f "
                        "WHERE f.id_stoc=s.id_stoc), s.valoare_intrare=(SELECT IFNULL(SUM(f.cantitate*f.pret_intrare),0) "
                        "FROM gest_stoc_lfifo f WHERE f.id_stoc=s.id_stoc)"),
         QStringLiteral("UPDATE gest_stoc SET pret_intrare=IF(cantitate=0,0,ROUND(valoare_intrare/cantitate,2))")},
        error);
}

// Catalogue rows left by an earlier run of this test (a company it could not
// finish), so that its names can be made again: the company's creation drops
// a database of the same name, not its row.
inline void forgetCompanies(const QString &prefix)
{
    QSqlQuery q(QuorlixTest::connect(QStringLiteral("quorlix_test_schema")));
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.companies WHERE LEFT(company_directory, ?)=?"),
                    {prefix.size() + 1, prefix + QLatin1Char('_')});
    q.finish();
}

// Every table the import, check and posting touch, as checksums.
inline QStringList snapshot(QSqlDatabase db)
{
    QSqlQuery q(db);
    QStringList out;
    if (!q.exec(QStringLiteral("CHECKSUM TABLE import_sapel, import_sapel_total, import_sapel_descarcare, sapel_error, "
                               "gest_stoc, gest_stoc_lfifo, gest_arhiva_doc, gest_arhiva_row, gest_arhiva_desc, "
                               "gest_clienti, quorlix_centr_row, quorlix_centr_cont")))
        return {q.lastError().text()};
    while (q.next())
        out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
    return out;
}

inline QList<QuorlixSapel::SaleRecord> records(const QStringList &lines)
{
    return QuorlixSapel::parseSales(lines.join(QLatin1Char('\n'))).records;
}

} // namespace SapelFixture
