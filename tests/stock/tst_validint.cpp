// The shipped receipt validation "validint.sql", run through the script runner
// on a company made by the shipped creation scripts: what it posts, what the
// stock view and the cancel read of it, and what it refuses.
#include "concurrent_validations.h"
#include "qdetailseditor.h"
#include "qgestprelucrari.h"
#include "qquorlixlineedit.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "stock_receipts.h"
#include "stock_register.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kDate = QStringLiteral("2026-03-15");
const QString kPartner = QStringLiteral("Alfa SRL");

// Tables the validation writes; a refused or cancelled run leaves their counts.
const QStringList kWritten = {QStringLiteral("gest_arhiva_doc"), QStringLiteral("gest_arhiva_row"),
                              QStringLiteral("gest_stoc"),       QStringLiteral("gest_stoc_pret"),
                              QStringLiteral("gest_stoc_lfifo"), QStringLiteral("gest_furnizori"),
                              QStringLiteral("quorlix_centr_row"), QStringLiteral("quorlix_centr_cont"),
                              QStringLiteral("gest_arhiva_desc")};

// The line columns that an archived row copies.
const QString kLineColumns = QStringLiteral(
    "CONCAT_WS(' ', id_store, id_group, id_articol, id_codbara, cantitate, pret_intrare, pret_euro, procent_tva, "
    "valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, tip_intrare, tip_pret_vanzare)");

} // namespace

class TestValidint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void postsReceipts_data();
    void postsReceipts();
    void noLinesPostsNothing();
    void refusesWithoutWriting_data();
    void refusesWithoutWriting();
    void everySeededReceiptTypePosts();
    void receiptBringingAPositionBackToZero_data();
    void receiptBringingAPositionBackToZero();
    void twoValidationsAtOnce_data();
    void twoValidationsAtOnce();
    void postsAfterAnotherUserUnderSnapshotIsolation();
    void lockWaitPastTheTimeoutIsToldPlainly();

private:
    bool sql(const QString &text, const QVariantList &values = {});
    QString value(const QString &text, const QVariantList &values = {});
    // "store group article barcode quantity price vat% vat [kind sale saleWithVat markup [value]]"; barcode
    // "B" is the seeded test barcode, value the line's kept value (a retail price typed with four decimals).
    bool addLine(const QString &spec, const QString &user = QString());
    // Runs the section with the "INTRARE" dialog answered (partner empty: cancelled).
    bool validate(const QString &section, const QString &partner, bool *cancelled = nullptr);
    QString counts();
    QString positionsOffBatches();

    QString m_database;
    QString m_user;
    int m_barcode = 0;
};

bool TestValidint::sql(const QString &text, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, text, values))
        return true;
    qWarning("%s: %s", qPrintable(text), qPrintable(q.lastError().text()));
    return false;
}

QString TestValidint::value(const QString &text, const QVariantList &values)
{
    return QuorlixTest::scalar(QuorlixDb::company(), text, values).toString();
}

void TestValidint::initTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::startProgramTests();
    g_locale = QStringLiteral("ro");
    m_database = QuorlixTestSchema::createCompany(QStringLiteral("vint"), QStringLiteral("Firma receptii SRL"));
    QVERIFY(!m_database.isEmpty());
    g_currentDatabase = m_database;
    QVERIFY(QuorlixTest::connect(m_database, m_database).isOpen());
    m_user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
    g_userName = m_user;
    QVERIFY(sql(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES (?, ?)"), {m_user, kDate}));
    QVERIFY(sql(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, ?)"), {m_user, kDate}));
    // The nomenclatures a user adds next to the shipped ones: a store with
    // batches by price, a materials group, the expense group and article of a
    // non-stock line, a shop article with its barcode, a supplier.
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store, cheltuieli) "
                               "VALUES (4, '004', 'Magazie materiale', 'IS', '0')")));
    QVERIFY(sql(QStringLiteral(
        "INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, cont_magazie, "
        "cont_venit, cheltuieli) VALUES (13, '003', 'Materiale', 21, 21, '3021', '', '0'), "
        "(14, '604_21', 'Cheltuieli(604, Procent TVA 21)', 21, 21, '604', '', '1'), "
        "(15, '004', 'Grupa cu cont sters', 21, 21, '371.99', '', '0'), "
        "(16, '005', 'Grupa pe cont sintetic', 21, 21, '371', '', '0')")));
    // Shop goods on a stock account of their own, which then holds their positions alone.
    QVERIFY(sql(QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) "
                               "VALUES ('371.12', 'Marfuri in magazin (miere)', 1, 0)")));
    QVERIFY(sql(QStringLiteral(
        "INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, cont_magazie, "
        "cont_venit, cheltuieli, cont_cheltuiala) VALUES (17, '006', 'Miere', 21, 21, '371.12', '707.4', '0', '607.4')")));
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) "
                               "VALUES (3, 'Surub', 'buc', 13, '0'), (4, 'Energie electrica', 'kwh', 0, '1'), "
                               "(5, 'Cafea boabe', 'kg', 12, '0')")));
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_codbara (cod_bara, id_articol) VALUES ('5940000000017', 5)")));
    m_barcode = value(QStringLiteral("SELECT id_codbara FROM gest_codbara WHERE cod_bara='5940000000017'")).toInt();
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES (?, 'RO123')"), {kPartner}));
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_detalii (username, id_document_validare) VALUES (?, 1)"), {m_user}));
}

void TestValidint::cleanupTestCase()
{
    sql(QStringLiteral("DELETE FROM quorlix.gest_users WHERE username=?"), {m_user});
    sql(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {m_user});
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_database);
}

void TestValidint::init()
{
    QVERIFY(sql(QStringLiteral("DELETE FROM gest_intrari")));
    QVERIFY(sql(QStringLiteral("UPDATE gest_detalii SET id_document_validare=1 WHERE username=?"), {m_user}));
}

bool TestValidint::addLine(const QString &spec, const QString &user)
{
    const QStringList f = spec.split(QLatin1Char(' '));
    if (f.size() != 8 && f.size() != 12 && f.size() != 13)
        return false;
    const QString barcode = f.at(3) == QLatin1String("B") ? QString::number(m_barcode) : f.at(3);
    const bool retail = f.size() >= 12;
    return sql(QStringLiteral("INSERT INTO gest_intrari (id_store, id_group, id_articol, id_codbara, cantitate, "
                              "pret_intrare, procent_tva, valoare_tva, username, tip_intrare, pret_vanzare, "
                              "pret_vanzare_cu_tva, adaos, tip_pret_vanzare, valoare_intrare) VALUES (?, ?, ?, ?, ?, ?, "
                              "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {f.at(0), f.at(1), f.at(2), barcode, f.at(4), f.at(5), f.at(6), f.at(7),
                user.isEmpty() ? m_user : user, retail ? f.at(8) : QStringLiteral("0"),
                retail ? f.at(9) : QStringLiteral("0"), retail ? f.at(10) : QStringLiteral("0"),
                retail ? f.at(11) : QStringLiteral("0"), retail ? 1 : 0, f.size() == 13 ? QVariant(f.at(12)) : QVariant()});
}

bool TestValidint::validate(const QString &section, const QString &partner, bool *cancelled)
{
    QuorlixUiRecorder ui;
    QStringList shown;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form || partner.isEmpty())
            return int(QDialog::Rejected);
        shown = form->columns();
        const QStringList values = {partner, QStringLiteral("NIR 7"), QStringLiteral("F 1001")};
        for (int n = 0; n < form->lineEdits().size() && n < values.size(); ++n)
            form->lineEdits().at(n)->setText(values.at(n));
        return int(QDialog::Accepted);
    });
    QGestPrelucrari runner;
    const bool failed = runner.runScript(section, QStringLiteral("validint.sql"), QStringLiteral("."));
    if (cancelled)
        *cancelled = runner.isCancelled();
    if (!partner.isEmpty() && shown != QStringList{"doc_partener", "doc_numar", "doc_numar_aux"})
        qWarning("the INTRARE dialog showed %s", qPrintable(shown.join(QLatin1Char(','))));
    return !failed;
}

QString TestValidint::counts()
{
    QStringList out;
    for (const QString &t : kWritten)
        out << t + QLatin1Char('=') + value(QStringLiteral("SELECT COUNT(*) FROM ") + t);
    return out.join(QLatin1Char(' '));
}

// Positions whose quantity, value or average price differ from their batches.
QString TestValidint::positionsOffBatches()
{
    return value(QStringLiteral(
        "SELECT GROUP_CONCAT(s.id_stoc) FROM gest_stoc s, gest_magazii m, "
        "(SELECT s2.id_stoc, IFNULL(SUM(b.cantitate), 0) q, "
        " IFNULL(SUM(ROUND(b.cantitate * b.pret_intrare, 2) + b.ajustare), 0) v "
        " FROM gest_stoc s2 LEFT JOIN gest_stoc_lfifo b ON b.id_stoc=s2.id_stoc GROUP BY s2.id_stoc) f, "
        "(SELECT s3.id_stoc, IFNULL(SUM(b.cantitate), 0) q, "
        " IFNULL(SUM(ROUND(b.cantitate * b.pret_intrare, 2) + b.ajustare), 0) v "
        " FROM gest_stoc s3 LEFT JOIN gest_stoc_pret b ON b.id_stoc=s3.id_stoc GROUP BY s3.id_stoc) p "
        "WHERE m.id_store=s.id_store AND f.id_stoc=s.id_stoc AND p.id_stoc=s.id_stoc "
        "AND (s.cantitate<>IF(m.type_store='IS', p.q, f.q) OR s.valoare_intrare<>IF(m.type_store='IS', p.v, f.v) "
        "OR s.pret_intrare<>IF(s.cantitate<>0, ROUND(s.valoare_intrare / s.cantitate, 2), 0))"));
}

void TestValidint::postsReceipts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("total");
    QTest::newRow("FIFO goods") << QStringList{"1 10 1 0 10 5.50 21 11.55", "1 10 1 0 2.5 6.00 21 3.15"}
                                << "D 371.01 70.00; D 4426.02 14.70; C 401.01 84.70" << "84.70";
    QTest::newRow("IS material, two batches of one position")
        << QStringList{"4 13 3 0 100 0.35 21 7.35", "4 13 3 0 50 0.40 21 4.20"}
        << "D 3021 55.00; D 4426.02 11.55; C 401.01 66.55" << "66.55";
    QTest::newRow("NS expense") << QStringList{"3 14 4 0 120.5 0.80 21 20.24"}
                                << "D 4426.02 20.24; D 604 96.40; C 401.01 116.64" << "116.64";
    QTest::newRow("retail goods with sale prices") << QStringList{"2 12 5 B 3 20.00 21 12.60 3 30.00 36.30 50"}
                                                   << "D 371.11 60.00; D 4426.02 12.60; C 401.01 72.60" << "72.60";
    // 1.005 x 3.33 = 3.34665: every figure uses the line's value in bani, 3.35.
    QTest::newRow("mixed, four rates, 0 % without a VAT line")
        << QStringList{"1 10 1 0 1.005 3.33 21 0.70", "4 13 3 0 10 2.00 11 2.20", "3 14 4 0 1 50.00 0 0",
                       "2 12 5 B 2 10.00 21 4.20 3 15.00 18.15 50", "1 10 1 0 4 2.50 19 1.90"}
        << "D 3021 20.00; D 371.01 13.35; D 371.11 20.00; D 4426.01 1.90; D 4426.02 4.90; D 4426.04 2.20; "
           "D 604 50.00; C 401.01 112.35"
        << "112.35";
    // 100 x 1.2349 typed: the column keeps 1.23, the line its value 123.49,
    // which the supplier invoices with 21 % VAT: 149.42. FIFO and "IS" alike.
    QTest::newRow("retail price typed with four decimals")
        << QStringList{"2 12 5 B 100 1.23 21 25.93 3 1.50 1.82 21.47 123.49",
                       "4 13 3 0 100 1.23 21 25.93 3 1.50 1.82 21.47 123.49", "1 10 1 0 3 1.23 21 0.78 3 1.50 1.82 21.95 3.70"}
        << "D 3021 123.49; D 371.01 3.70; D 371.11 123.49; D 4426.02 52.64; C 401.01 303.32" << "303.32";
}

void TestValidint::postsReceipts()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, entries);
    QFETCH(QString, total);
    // Another user's line stays where it is.
    QVERIFY(addLine(QStringLiteral("1 10 1 0 1 1.00 21 0.21"), QStringLiteral("altcineva")));
    for (const QString &l : lines)
        QVERIFY(addLine(l));
    const QString lineText = value(QStringLiteral("SELECT GROUP_CONCAT(") + kLineColumns
                                   + QStringLiteral(" ORDER BY id_input SEPARATOR '; ') FROM gest_intrari WHERE username=?"),
                                   {m_user});
    const QString lineValues =
        value(QStringLiteral("SELECT GROUP_CONCAT(IFNULL(valoare_intrare, ROUND(cantitate * pret_intrare, 2)) ORDER BY "
                             "id_input SEPARATOR '; ') FROM gest_intrari WHERE username=?"),
              {m_user});
    const int before = value(QStringLiteral("SELECT IFNULL(MAX(id_arhiva_doc), 0) FROM gest_arhiva_doc")).toInt();

    QuorlixMessageRecorder boxes;
    bool cancelled = true;
    QVERIFY(validate(QStringLiteral("11"), kPartner, &cancelled));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.last().text));
    QVERIFY(!cancelled);

    // One document with its header, its rows as the lines were.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_arhiva_doc>?"), {before}),
             QStringLiteral("1"));
    const QString doc = value(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE id_arhiva_doc>?"), {before});
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', d.id_document, p.name_partener, d.doc_number, d.doc_aux_number, "
                                  "d.date_operation, d.date_expiration, d.username, d.anulat) FROM gest_arhiva_doc d, "
                                  "gest_parteneri p WHERE p.id_partener=d.id_partener AND d.id_arhiva_doc=?"),
                   {doc}),
             QStringLiteral("1|Alfa SRL|NIR 7|F 1001|2026-03-15|2026-04-14|%1|").arg(m_user));
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(") + kLineColumns
                       + QStringLiteral(" ORDER BY id_arhiva_row SEPARATOR '; ') FROM gest_arhiva_row WHERE id_arhiva_doc=?"),
                   {doc}),
             lineText);

    // Stock: every stock row names its own position; "IS" rows their batch,
    // FIFO rows a batch of this receipt; "NS" rows none.
    QCOMPARE(value(QStringLiteral(
                 "SELECT COUNT(*) FROM gest_arhiva_row r JOIN gest_magazii m ON m.id_store=r.id_store "
                 "LEFT JOIN gest_stoc s ON s.id_stoc=r.id_stoc AND s.id_store=r.id_store AND s.id_group=r.id_group "
                 "AND s.id_articol=r.id_articol AND s.id_codbara=r.id_codbara "
                 "LEFT JOIN gest_stoc_pret b ON b.id_stoc_pret=r.id_stoc_pret AND b.id_stoc=r.id_stoc "
                 "AND b.cantitate=r.cantitate AND b.pret_intrare=r.pret_intrare "
                 "WHERE r.id_arhiva_doc=? AND CASE m.type_store WHEN 'NS' THEN r.id_stoc<>0 OR r.id_stoc_pret<>0 "
                 "WHEN 'IS' THEN s.id_stoc IS NULL OR b.id_stoc_pret IS NULL "
                 "ELSE s.id_stoc IS NULL OR r.id_stoc_pret<>0 END"),
                   {doc}),
             QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', f.cantitate, f.pret_intrare, f.pret_vanzare, "
                                  "IFNULL(f.pret_vanzare_cu_tva, '-')) ORDER BY f.id_stoc_lfifo SEPARATOR '; ') "
                                  "FROM gest_stoc_lfifo f WHERE f.id_arhiva_doc=?"),
                   {doc}),
             value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', r.cantitate, r.pret_intrare, r.pret_vanzare, "
                                  "IF(r.tip_intrare=3, r.pret_vanzare_cu_tva, '-')) ORDER BY r.id_arhiva_row SEPARATOR '; ') "
                                  "FROM gest_arhiva_row r, gest_magazii m WHERE m.id_store=r.id_store "
                                  "AND m.type_store='FIFO' AND r.id_arhiva_doc=?"),
                   {doc}));
    QCOMPARE(positionsOffBatches(), QString());
    // Each row keeps its line's value, and its batches are worth it.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(valoare_intrare ORDER BY id_arhiva_row SEPARATOR '; ') "
                                  "FROM gest_arhiva_row WHERE id_arhiva_doc=?"),
                   {doc}),
             lineValues);
    QCOMPARE(value(QStringLiteral(
                 "SELECT COUNT(*) FROM (SELECT r.id_stoc, r.id_stoc_pret, m.type_store, SUM(r.valoare_intrare) v "
                 "FROM gest_arhiva_row r JOIN gest_magazii m ON m.id_store=r.id_store WHERE r.id_arhiva_doc=? "
                 "AND m.type_store<>'NS' GROUP BY r.id_stoc, r.id_stoc_pret, m.type_store) x "
                 "WHERE x.v<>IF(x.type_store='IS', (SELECT SUM(ROUND(b.cantitate * b.pret_intrare, 2) + b.ajustare) "
                 "FROM gest_stoc_pret b WHERE b.id_stoc_pret=x.id_stoc_pret), "
                 "(SELECT SUM(ROUND(b.cantitate * b.pret_intrare, 2) + b.ajustare) FROM gest_stoc_lfifo b "
                 "WHERE b.id_arhiva_doc=? AND b.id_stoc=x.id_stoc))"),
                   {doc, doc}),
             QStringLiteral("0"));

    // The supplier invoice and the balanced entries of centraliser "Receptii marfa".
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(total), MAX(payment), MAX(to_pay), "
                                  "MAX(id_partener)=(SELECT id_partener FROM gest_arhiva_doc WHERE id_arhiva_doc=?)) "
                                  "FROM gest_furnizori WHERE id_arhiva_doc=?"),
                   {doc, doc}),
             QStringLiteral("1|%1|0.00|0.00|1").arg(total));
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(id_centr_doc), MAX(date_operation), "
                                  "MAX(explication), MAX(doc_number), MAX(username)) FROM quorlix_centr_row WHERE id_arhiva_doc=?"),
                   {doc}),
             QStringLiteral("1|1|2026-03-15|Alfa SRL RO123|NIR 7|%1").arg(m_user));
    const QString row = value(QStringLiteral("SELECT id_centr_row FROM quorlix_centr_row WHERE id_arhiva_doc=?"), {doc});
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(IF(c.debit_credit=0, 'D', 'C'), ' ', p.value_account, ' ', "
                                  "c.suma) ORDER BY c.debit_credit, p.value_account SEPARATOR '; ') FROM quorlix_centr_cont c, "
                                  "quorlix_plan_cont p WHERE p.id_account=c.id_account AND c.id_centr_row=?"),
                   {row}),
             entries);
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(SUM(IF(debit_credit=0, suma, -suma)), '|', MIN(date_centr_cont), '|', "
                                  "MAX(anulat)) FROM quorlix_centr_cont WHERE id_centr_row=?"),
                   {row}),
             QStringLiteral("0.00|2026-03-15|0"));

    // The user's lines are gone, the other user's line stays.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari WHERE username=?"), {m_user}), QStringLiteral("0"));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari WHERE username='altcineva'")), QStringLiteral("1"));

    // The stock view's batches of each FIFO position of the receipt list its
    // batch: quantity, sale price with VAT, entry date and supplier invoice.
    QSqlQuery positions(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(positions,
                            QStringLiteral("SELECT r.id_stoc, format(r.cantitate,3), format(r.pret_vanzare_cu_tva,2), "
                                           "r.tip_intrare FROM gest_arhiva_row r, gest_magazii m "
                                           "WHERE m.id_store=r.id_store AND m.type_store='FIFO' AND r.id_arhiva_doc=?"),
                            {doc}));
    while (positions.next()) {
        const QString id = positions.value(0).toString();
        QSqlQuery view(QuorlixDb::company());
        QVERIFY(view.exec(QStringLiteral("SELECT id_stoc_lfifo, format(cantitate,3), format(pret_vanzare_cu_tva,2), "
                                         "date_operation, doc_aux_number FROM gest_stoc_lfifo, gest_arhiva_doc "
                                         "WHERE gest_stoc_lfifo.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc "
                                         "AND gest_stoc_lfifo.id_stoc='%1' AND gest_arhiva_doc.anulat<>'A' "
                                         " ORDER BY date_operation")
                              .arg(id)));
        bool found = false;
        while (view.next())
            found = found
                    || (view.value(1) == positions.value(1) && view.value(3).toDate() == QDate(2026, 3, 15)
                        && view.value(4).toString() == QLatin1String("F 1001")
                        && (positions.value(3).toInt() != 3 || view.value(2) == positions.value(2)));
        QVERIFY2(found, qPrintable(QStringLiteral("position ") + id));
    }

    // The cancel's look-ups find the document as a receipt of this user, unpaid.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', username, month(date_operation), year(date_operation)) "
                                  "FROM gest_arhiva_doc WHERE id_arhiva_doc='%1'")
                       .arg(doc)),
             m_user + QStringLiteral("|3|2026"));
    QCOMPARE(value(QStringLiteral("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc='%1'").arg(doc)), QString());
    QCOMPARE(value(QStringLiteral("SELECT type_document FROM gest_documente WHERE id_document=(SELECT id_document "
                                  "FROM gest_arhiva_doc WHERE id_arhiva_doc='%1')")
                       .arg(doc)),
             QStringLiteral("INT"));
    QCOMPARE(value(QStringLiteral("SELECT payment FROM gest_furnizori WHERE id_arhiva_doc='%1'").arg(doc)).toDouble(), 0.0);
}

void TestValidint::noLinesPostsNothing()
{
    const QString before = counts();
    QuorlixMessageRecorder boxes;
    QVERIFY(validate(QStringLiteral("11"), kPartner));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(counts(), before);
}

void TestValidint::refusesWithoutWriting_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("message");
    QTest::newRow("account missing from the chart")
        << "1 15 1 0 2 3.00 21 1.26" << kPartner
        << "Contul \"371.99\" al grupei \"Grupa cu cont sters\" nu exista in planul de conturi";
    QTest::newRow("accumulator account") << "1 16 1 0 2 3.00 21 1.26" << kPartner
                                         << "Contul \"371\" al grupei \"Grupa pe cont sintetic\"";
    QTest::newRow("missing VAT rate") << "1 10 1 0 2 3.00 7 0.42" << kPartner << "Cota de TVA 7% nu exista";
    QTest::newRow("VAT on a rate without deductible account")
        << "1 10 1 0 2 3.00 0 0.50" << kPartner << "Contul de TVA deductibila \"\" al cotei 0%";
    QTest::newRow("unknown partner") << "1 10 1 0 2 3.00 21 1.26" << "Nimeni SRL"
                                     << "Partenerul \"Nimeni SRL\" nu exista";
    QTest::newRow("unknown store") << "9 10 1 0 2 3.00 21 1.26" << kPartner << "Magazia 9 nu exista";
    QTest::newRow("cancelled INTRARE") << "1 10 1 0 2 3.00 21 1.26" << QString() << QString();
}

void TestValidint::refusesWithoutWriting()
{
    QFETCH(QString, line);
    QFETCH(QString, partner);
    QFETCH(QString, message);
    QVERIFY(addLine(QStringLiteral("1 10 1 0 1 4.00 21 0.84")));
    QVERIFY(addLine(line));
    const QString before = counts();
    const QString lines = value(QStringLiteral("SELECT GROUP_CONCAT(id_input ORDER BY id_input) FROM gest_intrari"));
    QuorlixMessageRecorder boxes;
    bool cancelled = false;
    const bool processed = validate(QStringLiteral("11"), partner, &cancelled);
    if (message.isEmpty()) {
        // A cancelled dialog is no failure; it posts nothing and says nothing.
        QVERIFY(processed);
        QVERIFY(cancelled);
        QVERIFY(boxes.isEmpty());
    } else {
        QVERIFY(!processed);
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), message), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    QCOMPARE(counts(), before);
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(id_input ORDER BY id_input) FROM gest_intrari")), lines);
}

// Every receipt type the company is seeded with (in use or not) has its
// section, which posts into the type's own centraliser.
void TestValidint::everySeededReceiptTypePosts()
{
    QSqlQuery types(QuorlixDb::company());
    QVERIFY(types.exec(QStringLiteral("SELECT id_document, code_document, id_centr_1 FROM gest_documente "
                                      "WHERE type_document='INT' ORDER BY id_document")));
    QStringList seen;
    while (types.next()) {
        const QString id = types.value(0).toString();
        seen << types.value(1).toString();
        QVERIFY(sql(QStringLiteral("UPDATE gest_detalii SET id_document_validare=? WHERE username=?"), {id, m_user}));
        QVERIFY(addLine(QStringLiteral("1 10 1 0 3 2.00 21 1.26")));
        const int before = value(QStringLiteral("SELECT IFNULL(MAX(id_arhiva_doc), 0) FROM gest_arhiva_doc")).toInt();
        QuorlixMessageRecorder boxes;
        QVERIFY2(validate(types.value(1).toString(), kPartner), qPrintable(types.value(1).toString()));
        QVERIFY(boxes.isEmpty());
        QCOMPARE(value(QStringLiteral("SELECT CONCAT(d.id_document, '|', c.id_centr_doc, '|', f.total) FROM gest_arhiva_doc d, "
                                      "quorlix_centr_row c, gest_furnizori f WHERE c.id_arhiva_doc=d.id_arhiva_doc "
                                      "AND f.id_arhiva_doc=d.id_arhiva_doc AND d.id_arhiva_doc>?"),
                       {before}),
                 id + QLatin1Char('|') + types.value(2).toString() + QStringLiteral("|7.26"));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari WHERE username=?"), {m_user}), QStringLiteral("0"));
    }
    QCOMPARE(seen, (QStringList{"11", "91"}));
}

void TestValidint::receiptBringingAPositionBackToZero_data()
{
    QTest::addColumn<QString>("line"); // quantity price vat% vat
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<bool>("noExpenseAccount"); // the group has none until the refusal is read
    // The register has sold 1.5 of the 1 received at 10.00: -0.500, -5.00.
    QTest::newRow("exactly the deficit, at another price: the difference is posted")
        << "0.5 5.00 21 0.53" << "0.000/0.00"
        << "D 371.12 2.50; D 4426.02 0.53; D 607.4 -2.50; C 371.12 -2.50; C 401.01 3.03" << "-0.500 -5.00; 0.500 2.50"
        << false;
    QTest::newRow("the difference with no expense account, refused, then posted")
        << "0.5 5.00 21 0.53" << "0.000/0.00"
        << "D 371.12 2.50; D 4426.02 0.53; D 607.4 -2.50; C 371.12 -2.50; C 401.01 3.03" << "-0.500 -5.00; 0.500 2.50"
        << true;
    QTest::newRow("exactly the deficit, at its own price") << "0.5 10.00 21 1.05" << "0.000/0.00"
                                                            << "D 371.12 5.00; D 4426.02 1.05; C 401.01 6.05" << ""
                                                            << false;
    QTest::newRow("more than the deficit") << "0.6 5.00 21 0.63" << "0.100/-2.00"
                                           << "D 371.12 3.00; D 4426.02 0.63; C 401.01 3.63" << "" << false;
}

// A receipt that brings a shop position sold below zero at the register
// back to 0.000 leaves it worth 0.00: it takes the batch below zero and its
// own whole, as an issue that empties a position, and posts the difference
// from the stock account to the expense account as the issues post their
// cost. The stock account equals its positions at every step.
void TestValidint::receiptBringingAPositionBackToZero()
{
    QFETCH(QString, line);
    QFETCH(QString, position);
    QFETCH(QString, entries);
    QFETCH(QString, pieces);
    QFETCH(bool, noExpenseAccount);
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, id_group) VALUES ('Miere', 'kg', 17)")));
    const QString article = value(QStringLiteral("SELECT MAX(id_articol) FROM gest_articole"));
    const QString code = QStringLiteral("5940001%1").arg(article.toInt(), 6, 10, QLatin1Char('0'));
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_codbara (cod_bara, id_articol) VALUES (?, ?)"), {code, article}));
    const QString barcode = value(QStringLiteral("SELECT id_codbara FROM gest_codbara WHERE cod_bara=?"), {code});
    const QString stock = QStringLiteral("SELECT CONCAT(cantitate, '/', valoare_intrare) FROM gest_stoc WHERE id_store=2 "
                                         "AND id_articol=?");
    const auto onLedger = [] {
        const QStringList sides = StockReceipts::stockAccount(QStringLiteral("371.12")).split(QLatin1Char('/'));
        return sides.size() == 2 && sides.at(0) == sides.at(1);
    };
    QuorlixMessageRecorder boxes;

    QVERIFY(addLine(QStringLiteral("2 17 %1 %2 1 10.00 21 2.10").arg(article, barcode)));
    QVERIFY(validate(QStringLiteral("11"), kPartner));
    QString error;
    QVERIFY2(StockRegister::sell(m_user, code, QStringLiteral("Miere"), QStringLiteral("1.500"), &error),
             qPrintable(error));
    QCOMPARE(value(stock, {article}), QStringLiteral("-0.500/-5.00"));
    QVERIFY2(onLedger(), qPrintable(StockReceipts::stockAccounts()));

    QVERIFY(addLine(QStringLiteral("2 17 %1 %2 %3").arg(article, barcode, line)));
    if (noExpenseAccount) {
        // Refused whole, the line kept; given the account the box names, it posts.
        QVERIFY(sql(QStringLiteral("UPDATE gest_grupe SET cont_cheltuiala='' WHERE id_group=17")));
        const QString before = counts();
        const bool posted = validate(QStringLiteral("11"), kPartner);
        QVERIFY(sql(QStringLiteral("UPDATE gest_grupe SET cont_cheltuiala='607.4' WHERE id_group=17")));
        QVERIFY(!posted);
        QVERIFY2(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Contul de cheltuieli \"\" al grupei \"Miere\" nu exista "
                                                                     "in planul de conturi sau nu primeste inregistrari")),
                 qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(counts(), before);
        QCOMPARE(value(stock, {article}), QStringLiteral("-0.500/-5.00"));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari WHERE username=?"), {m_user}), QStringLiteral("1"));
        boxes.clear();
    }
    QVERIFY(validate(QStringLiteral("11"), kPartner));
    QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes.last().text));
    const QString doc = value(QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc"));
    QCOMPARE(value(stock, {article}), position);
    QVERIFY2(onLedger(), qPrintable(StockReceipts::stockAccounts()));
    QCOMPARE(positionsOffBatches(), QString());
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(IF(c.debit_credit=0, 'D', 'C'), ' ', p.value_account, ' ', "
                                  "c.suma) ORDER BY c.debit_credit, p.value_account SEPARATOR '; ') "
                                  "FROM quorlix_centr_cont c JOIN quorlix_plan_cont p ON p.id_account=c.id_account "
                                  "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row WHERE r.id_arhiva_doc=?"),
                   {doc}),
             entries);
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(cantitate, ' ', valoare) ORDER BY id_stoc_lfifo "
                                  "SEPARATOR '; ') FROM gest_arhiva_desc WHERE id_arhiva_doc=?"),
                   {doc}),
             pieces);
}

// Two validations at once, each on a connection of its own, both waiting for a
// third session that holds the batches' lock and then let go together: two
// users each post theirs with their own batches; two logins of one user post
// the lines once.
void TestValidint::twoValidationsAtOnce_data()
{
    QTest::addColumn<bool>("sameUser");
    QTest::newRow("two users") << false;
    QTest::newRow("two logins of one user") << true;
}

void TestValidint::twoValidationsAtOnce()
{
    QFETCH(bool, sameUser);
    const QString other = sameUser ? m_user : m_user.left(56) + QStringLiteral("_alt");
    QVERIFY(sql(QStringLiteral("REPLACE INTO gest_detalii (username, id_document_validare, doc_partener, doc_numar, "
                               "doc_numar_aux) VALUES (?, 1, ?, 'NIR 8', 'F 8'), (?, 1, ?, 'NIR 8', 'F 8')"),
                {m_user, kPartner, other, kPartner}));
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, id_group) VALUES ('Cui', 'kg', 13)")));
    const QString article = value(QStringLiteral("SELECT MAX(id_articol) FROM gest_articole"));
    for (const QString &user : sameUser ? QStringList{m_user} : QStringList{m_user, other}) {
        for (const char *spec : {"4 13 %1 0 10 1.10 21 2.31", "4 13 %1 0 20 1.20 21 5.04", "1 10 1 0 5 3.00 21 3.15"})
            QVERIFY(addLine(QString::fromLatin1(spec).replace(QLatin1String("%1"), article), user));
    }
    const int lines = value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari")).toInt();
    const int before = value(QStringLiteral("SELECT IFNULL(MAX(id_arhiva_doc), 0) FROM gest_arhiva_doc")).toInt();

    // Both wait on the newest batch until a third session lets it go.
    const ConcurrentValidations::Outcome run = ConcurrentValidations::runTogether(
        {m_database,
         QStringLiteral("SELECT id_stoc_pret FROM gest_stoc_pret ORDER BY id_stoc_pret DESC LIMIT 1 FOR UPDATE"),
         QStringLiteral("validint.sql"), QStringLiteral("11"), {m_user, other}, QStringLiteral("2026"),
         QStringLiteral("3"), QStringLiteral("15"), QStringLiteral("vint")});
    QVERIFY(run.held);
    QVERIFY(run.finished);
    QVERIFY(run.released);
    QCOMPARE(run.errors.at(0), QString());
    QCOMPARE(run.errors.at(1), QString());

    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_arhiva_doc>?"), {before}),
             QString::number(sameUser ? 1 : 2));
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_row WHERE id_arhiva_doc>?"), {before}),
             QString::number(lines));
    // Each "IS" row names a batch of its own with its quantity and price.
    QCOMPARE(value(QStringLiteral("SELECT COUNT(DISTINCT b.id_stoc_pret) FROM gest_arhiva_row r, gest_stoc_pret b "
                                  "WHERE b.id_stoc_pret=r.id_stoc_pret AND b.id_stoc=r.id_stoc AND b.cantitate=r.cantitate "
                                  "AND b.pret_intrare=r.pret_intrare AND r.id_store=4 AND r.id_arhiva_doc>?"),
                   {before}),
             QString::number(sameUser ? 2 : 4));
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(cantitate, '|', valoare_intrare) FROM gest_stoc WHERE id_store=4 "
                                  "AND id_articol=?"),
                   {article}),
             sameUser ? QStringLiteral("30.000|35.00") : QStringLiteral("60.000|70.00"));
    QCOMPARE(positionsOffBatches(), QString());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari")), QStringLiteral("0"));
}

// A second receipt of the same article while another user's is being posted,
// on a server that checks rows against the transaction's snapshot (the
// default of newer MariaDB): though the parameter dialog reads before the
// posting's lock, the posting reads what the other receipt committed, and
// both post on the one position.
void TestValidint::postsAfterAnotherUserUnderSnapshotIsolation()
{
    const QString other = m_user.left(56) + QStringLiteral("_snp");
    QVERIFY(sql(QStringLiteral("REPLACE INTO gest_detalii (username, id_document_validare, doc_partener, doc_numar, "
                               "doc_numar_aux) VALUES (?, 1, ?, 'NIR 9', 'F 9')"),
                {other, kPartner}));
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, id_group) VALUES ('Lapte', 'l', 10)")));
    const QString article = value(QStringLiteral("SELECT MAX(id_articol) FROM gest_articole"));
    QVERIFY(addLine(QStringLiteral("1 10 %1 0 10 2.00 21 4.20").arg(article), other));
    QVERIFY(addLine(QStringLiteral("1 10 %1 0 5 3.00 21 3.15").arg(article)));
    const int before = value(QStringLiteral("SELECT IFNULL(MAX(id_arhiva_doc), 0) FROM gest_arhiva_doc")).toInt();

    QSqlQuery q(QuorlixDb::company());
    if (!q.exec(QStringLiteral("SET SESSION innodb_snapshot_isolation=ON")))
        QSKIP("the server has no snapshot isolation");
    ConcurrentValidations::HeldValidation held(
        m_database, QStringLiteral("vint_snapshot"),
        ValidintStatements::section(QStringLiteral("validint.sql"), QStringLiteral("11"), other, QStringLiteral("2026"),
                                    QStringLiteral("3"), QStringLiteral("15")),
        1500);
    QVERIFY(held.waitPosted());
    QuorlixMessageRecorder boxes;
    const bool posted = validate(QStringLiteral("11"), kPartner);
    QCOMPARE(held.finish(), QString());
    QVERIFY(q.exec(QStringLiteral("SET SESSION innodb_snapshot_isolation=DEFAULT")));
    QVERIFY2(posted && boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));

    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_arhiva_doc>?"), {before}),
             QStringLiteral("2"));
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(cantitate, '|', valoare_intrare) FROM gest_stoc WHERE id_store=1 "
                                  "AND id_articol=?"),
                   {article}),
             QStringLiteral("15.000|35.00"));
    QCOMPARE(positionsOffBatches(), QString());
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari")), QStringLiteral("0"));
}

// Another session holds the posting lock past the server's lock wait: the
// receipt is undone whole and the user told to post again, with no box
// saying that data was left behind and nothing written.
void TestValidint::lockWaitPastTheTimeoutIsToldPlainly()
{
    QVERIFY(addLine(QStringLiteral("1 10 1 0 2 4.00 21 1.68")));
    const QString before = counts();
    QSqlDatabase holder = QuorlixTest::connect(QStringLiteral("vint_holder"), m_database);
    QVERIFY(holder.transaction());
    QSqlQuery hold(holder);
    QVERIFY(hold.exec(QStringLiteral("SELECT zile_scadenta FROM gest_config FOR UPDATE")));
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout=1")));
    QuorlixMessageRecorder boxes;
    const bool posted = validate(QStringLiteral("11"), kPartner);
    QVERIFY(q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout=DEFAULT")));
    hold.finish();
    holder.rollback();
    holder.close();
    QVERIFY(!posted);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Un alt utilizator valida in acelasi moment. Nu s-a scris nimic: "
                                               "validati din nou."));
    QCOMPARE(counts(), before);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM gest_intrari")), QStringLiteral("1"));
}

QTEST_MAIN(TestValidint)
#include "tst_validint.moc"
