// The shipped issue validation script "validies.sql" on a company made by the
// shipped creation scripts: stock received as receipts, issue lines put into
// gest_iesiri, the document's parameters answered through the dialog seam.
#include "concurrent_validations.h"
#include "validint_statements.h"
#include "qdetailseditor.h"
#include "stock_receipts.h"
#include "stock_register.h"
#include "qgestprelucrari.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "qquorlixlineedit.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {

const QString kUser = QStringLiteral("vies_user");
const QString kPartner = QStringLiteral("Client Alfa SRL");

// Ids the fixture gives its own rows (the shipped seeds keep theirs).
enum : int {
    StoreDepozit = 1, // shipped, FIFO
    StoreMagazin = 2, // shipped, FIFO
    StoreCheltuieli = 3, // shipped, NS
    StoreMateriale = 5, // IS
    GroupMarfuri = 10, // shipped: 371.01 / 707.01 / 607.01, 21 %
    GroupMagazin = 12, // shipped: 371.11 / 707.4 / 607.4, 21 %
    GroupServicii = 20, // revenue group of non-stock lines: 704, 21 %
    ArticleCafea = 101,
    ArticleCiment = 102,
    ArticleCeai = 103,
    ArticleTransport = 104,
    BarcodeCafea = 201,
    BarcodeCeai = 202,
};

using StockReceipts::ReceiptLine;

QSqlDatabase db() { return QuorlixDb::company(); }

QVariant scalar(const QString &sql, const QVariantList &values = {}) { return QuorlixTest::scalar(db(), sql, values); }

QString text(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toString(); }

bool exec(const QString &sql, const QVariantList &values = {}, QString *error = nullptr)
{
    QSqlQuery q(db());
    const bool ok = QuorlixDb::exec(q, sql, values);
    if (!ok && error)
        *error = q.lastError().text() + QLatin1Char(' ') + sql;
    return ok;
}

// Every row of a query, columns joined by "|", rows by ";".
QString rows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db());
    if (!QuorlixDb::exec(q, sql, values))
        return QStringLiteral("error: ") + q.lastError().text();
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.record().count(); ++c)
            cells << q.value(c).toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

bool setWorkingDate(const QDate &date) { return StockReceipts::setWorkingDate(kUser, date); }

int receive(const QDate &date, const QList<ReceiptLine> &lines, QString *error)
{
    return StockReceipts::receive(kUser, date, lines, error);
}

int position(int store, int group, int article, int barcode = 0)
{
    return scalar(QStringLiteral("SELECT id_stoc FROM gest_stoc WHERE id_store=? AND id_group=? AND id_articol=? AND id_codbara=?"),
                  {store, group, article, barcode})
        .toInt();
}

// The ids of a position's batches (FIFO or "IS"), in the order received.
QStringList batchIds(int stoc)
{
    return rows(QStringLiteral("SELECT id FROM (SELECT id_stoc_lfifo AS id FROM gest_stoc_lfifo WHERE id_stoc=? "
                               "UNION ALL SELECT id_stoc_pret FROM gest_stoc_pret WHERE id_stoc=?) b ORDER BY id"),
                {stoc, stoc})
        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool chooseDocument(int documentId)
{
    return exec(QStringLiteral("UPDATE gest_detalii SET id_document_validare=? WHERE username=?"), {documentId, kUser});
}

struct IssueLine {
    int store = 0;
    int group = 0;
    int article = 0;
    int stoc = 0;
    int batch = 0;
    int barcode = 0;
    QString quantity;
    QString price;
    QString priceVat;
    QString rate = QStringLiteral("21");
    int kind = 0;
};

int addLine(const IssueLine &l)
{
    QString error;
    // The VAT value as the editor computes it (retail lines carry the dialog's).
    if (!exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, "
                             "id_codbara, cantitate, pret_intrare, pret_vanzare, pret_euro, pret_vanzare_cu_tva, procent_tva, "
                             "valoare_tva, tip_iesire) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, ?, ?, ROUND(?*?*?/100, 2), ?)"),
              {kUser, l.store, l.group, l.article, l.stoc, l.batch, l.barcode, l.quantity, l.price,
               l.priceVat.isEmpty() ? QStringLiteral("0") : l.priceVat, l.rate, l.price, l.quantity, l.rate, l.kind},
              &error)) {
        qWarning("%s", qPrintable(error));
        return 0;
    }
    return scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
}

} // namespace

class TestValidiesScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void postsEachKindOfLine_data();
    void postsEachKindOfLine();
    void fifoTakesOldestValidBatches();
    void fifoSplitsBatchesInLineOrder();
    void otherTypeLeavesAtAveragePrice();
    void twoUsersAtOnceNeverOverdraw();
    void invoiceAfterAnotherUserUnderSnapshotIsolation();
    void refusesAndPostsNothing_data();
    void refusesAndPostsNothing();
    void cancelledDialogPostsNothing();
    void stockValueEqualsLedgerAtEveryStep();
    void registerOversellIsMadeUpByTheNextIssues_data();
    void registerOversellIsMadeUpByTheNextIssues();
    void backDatedReceiptStillEmptiesThePosition_data();
    void backDatedReceiptStillEmptiesThePosition();
    void sectionsAreTheSameStatements();
    void backDatedIssueTakesOnlyEarlierBatches_data();
    void backDatedIssueTakesOnlyEarlierBatches();
    void receiptRefusesQuantitiesNotAboveZero_data();
    void receiptRefusesQuantitiesNotAboveZero();
    void receiptWorthNothingPostsNoEmptyEntry();
    void isBatchIdsAreNeverGivenTwice();
    void refusalBoxWaitsForTheRollback();

private:
    // Runs the section with the dialog answered; returns the runner's result
    // (false: processed).
    bool validate(const QString &code, int documentId, const QString &partner = kPartner,
                  const QString &number = QStringLiteral("F-100"));
    // A fingerprint of every table a validation writes (the user's parameters
    // left out when a refused run's dialog is not the point).
    QString tablesState(bool parameters = true);
    // Each touched position equals its batches, its price their average.
    QString positionsOffTheirBatches();
    // Per stock account of the groups: "account=positions/ledger", and the
    // accounts where the two differ.
    QString stockAccounts();
    QString stockAccountsOffLedger();
    bool cancel(const QString &section, int document);
    // Sells at the register (working date) `quantity` of `barcode`; `error`
    // receives why it did not post.
    bool registerSale(const QString &barcode, const QString &name, const QString &quantity, QString *error);
    // One row per issue section with its document type.
    static void issueSections();

    QString m_company;
    QuorlixMessageRecorder *m_boxes = nullptr;
    int m_stocCafea = 0;
    int m_stocCiment = 0;
    int m_stocCeai = 0;
};

void TestValidiesScript::initTestCase()
{
    QuorlixTest::startProgramTests();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
}

void TestValidiesScript::cleanupTestCase()
{
    QuorlixTest::execAll(QuorlixTest::connect(QStringLiteral("vies_admin")),
                         {QStringLiteral("DELETE FROM quorlix.gest_users WHERE username IN ('vies_user', 'vies_user2')"),
                          QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='vies_user'")});
}

// Each test on a fresh company of the shipped scripts with a small stock.
void TestValidiesScript::init()
{
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("vies"));
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    g_userName = kUser;
    g_locale = QStringLiteral("ro");
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    QString error;
    QVERIFY2(QuorlixTest::execAll(
                 db(),
                 {QStringLiteral("INSERT INTO gest_detalii (username, doc_partener, doc_numar) VALUES ('vies_user', '', 'vechi')"),
                  QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) "
                                 "VALUES (5, '005', 'Materiale', 'IS')"),
                  QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva, procent_tva_colectat, "
                                 "procent_tva_neexigibil, cont_venit, cheltuieli) "
                                 "VALUES (20, '704_21', 'Venituri(704, Procent TVA 21)', 21, 21, 21, '704', '1')"),
                  QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) VALUES "
                                 "(101, 'Cafea', 'kg', 12, '0'), (102, 'Ciment', 'sac', 10, '0'), (103, 'Ceai', 'cut', 12, '0'), "
                                 "(104, 'Transport', 'km', 0, '1')"),
                  QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
                                 "(201, '5940000001011', 101), (202, '5940000001035', 103)"),
                  QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Client Alfa SRL', 'RO777'), "
                                 "('Furnizor Beta SRL', 'RO888')")},
                 &error),
             qPrintable(error));
    QVERIFY2(receive(QDate(2026, 3, 2),
                     {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "2", "10.00", "", ""},
                      {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "5", "12.00", "", ""},
                      {StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai, "6", "7.00", "10.00", "12.10"}},
                     &error),
             qPrintable(error));
    QVERIFY2(receive(QDate(2026, 3, 5),
                     {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "3", "20.00", "", ""},
                      {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "5", "15.00", "", ""}},
                     &error),
             qPrintable(error));
    QVERIFY(setWorkingDate(QDate(2026, 3, 20)));
    QVERIFY(exec("UPDATE gest_detalii SET doc_partener='', doc_numar='vechi', id_document_validare=NULL"));
    m_stocCafea = position(StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea);
    m_stocCiment = position(StoreMateriale, GroupMarfuri, ArticleCiment);
    m_stocCeai = position(StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai);
    QVERIFY(m_stocCafea && m_stocCiment && m_stocCeai);
    QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=?", {m_stocCafea}),
             QStringLiteral("5.000|80.00"));
    m_boxes = new QuorlixMessageRecorder;
}

void TestValidiesScript::cleanup()
{
    delete m_boxes;
    m_boxes = nullptr;
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

bool TestValidiesScript::validate(const QString &code, int documentId, const QString &partner, const QString &number)
{
    chooseDocument(documentId);
    QuorlixUiRecorder ui;
    ui.answerDialog([partner, number](QDialog *d) {
        auto *form = static_cast<QGestDetailsEditor *>(d);
        form->lineEdits().at(0)->setText(partner);
        form->lineEdits().at(1)->setText(number);
        return int(QDialog::Accepted);
    });
    QGestPrelucrari runner;
    return runner.runScript(code, QStringLiteral("validies.sql"), QStringLiteral("."));
}

QString TestValidiesScript::tablesState(bool parameters)
{
    QStringList parts;
    for (const char *table : {"gest_arhiva_doc", "gest_arhiva_row", "gest_arhiva_desc", "gest_clienti", "gest_stoc",
                              "gest_stoc_lfifo", "gest_stoc_pret", "gest_iesiri", "gest_detalii", "quorlix_centr_row",
                              "quorlix_centr_cont", "gest_furnizori"})
        if (parameters || qstrcmp(table, "gest_detalii") != 0)
            parts << rows(QStringLiteral("CHECKSUM TABLE %1").arg(QLatin1String(table)));
    return parts.join(QLatin1Char('\n'));
}

QString TestValidiesScript::positionsOffTheirBatches()
{
    return rows(QStringLiteral(
        "SELECT s.id_stoc FROM gest_stoc s WHERE "
        "(s.cantitate, s.valoare_intrare) <> (SELECT IFNULL(SUM(cantitate), 0), "
        "  IFNULL(SUM(ROUND(cantitate*pret_intrare, 2)+ajustare), 0) "
        "  FROM (SELECT id_stoc, cantitate, pret_intrare, ajustare FROM gest_stoc_lfifo UNION ALL "
        "        SELECT id_stoc, cantitate, pret_intrare, ajustare FROM gest_stoc_pret) b WHERE b.id_stoc=s.id_stoc) "
        "OR s.pret_intrare <> IF(s.cantitate=0, 0, ROUND(s.valoare_intrare/s.cantitate, 2)) "
        "OR (s.cantitate=0 AND s.valoare_intrare<>0)"));
}

QString TestValidiesScript::stockAccounts() { return StockReceipts::stockAccounts(); }

QString TestValidiesScript::stockAccountsOffLedger()
{
    QStringList off;
    for (const QString &account : stockAccounts().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList sides = account.section(QLatin1Char('|'), 1).split(QLatin1Char('/'));
        if (sides.size() != 2 || sides.at(0) != sides.at(1))
            off << account;
    }
    return off.join(QLatin1Char(';'));
}

bool TestValidiesScript::cancel(const QString &section, int document)
{
    QGestPrelucrari runner;
    return !runner.runScript(section, QStringLiteral("anulare.sql"), QString::number(document)) && m_boxes->isEmpty();
}

bool TestValidiesScript::registerSale(const QString &barcode, const QString &name, const QString &quantity,
                                      QString *error)
{
    return StockRegister::sell(kUser, barcode, name, quantity, error);
}

void TestValidiesScript::issueSections()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("documentId");
    QTest::addColumn<QString>("typeName"); // as a refusal names a document of the type
    QTest::newRow("21 Factura") << "21" << 2 << "Factura";
    QTest::newRow("22 Bon de consum") << "22" << 3 << "Bon de consum";
    QTest::newRow("92 canteen sales") << "92" << 24 << "Vanzari zilnice cantina (Hostware)";
    QTest::newRow("93 shop sales") << "93" << 25 << "Vanzari magazin (casa de marcat)";
}

void TestValidiesScript::postsEachKindOfLine_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("documentId");
    QTest::addColumn<int>("centraliser");
    QTest::addColumn<bool>("sale");
    QTest::addColumn<bool>("strict");

    QTest::newRow("21 Factura") << "21" << 2 << 2 << true << false;
    QTest::newRow("21 Factura, strict server mode") << "21" << 2 << 2 << true << true;
    QTest::newRow("22 Bon de consum") << "22" << 3 << 3 << false << false;
    QTest::newRow("22 Bon de consum, strict server mode") << "22" << 3 << 3 << false << true;
    QTest::newRow("92 canteen sales, own centraliser") << "92" << 24 << 21 << true << false;
    QTest::newRow("93 shop sales, own centraliser") << "93" << 25 << 22 << true << false;
}

// FIFO goods, an "IS" batch, a retail line and a non-stock line in one document.
void TestValidiesScript::postsEachKindOfLine()
{
    QFETCH(QString, code);
    QFETCH(int, documentId);
    QFETCH(int, centraliser);
    QFETCH(bool, sale);
    QFETCH(bool, strict);

    const QStringList cafea = batchIds(m_stocCafea);
    const QStringList ciment = batchIds(m_stocCiment);
    const QStringList ceai = batchIds(m_stocCeai);
    QCOMPARE(cafea.size(), 2);
    QCOMPARE(ciment.size(), 2);
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "4", "30.00", "", "21", 0}));
    QVERIFY(addLine({StoreMateriale, GroupMarfuri, ArticleCiment, m_stocCiment, ciment.at(1).toInt(), 0, "3", "20.00", "",
                     "21", 0}));
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCeai, m_stocCeai, 0, BarcodeCeai, "2", "10.00", "12.10", "21", 3}));
    QVERIFY(addLine({StoreCheltuieli, GroupServicii, ArticleTransport, 0, 0, 0, "1", "100.00", "", "21", 0}));
    // Another user's line stays where it is.
    QVERIFY(exec("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, cantitate, pret_vanzare) "
                 "VALUES ('altul', 2, 12, 101, ?, 1, 30)",
                 {m_stocCafea}));

    if (strict)
        QVERIFY(exec("SET SESSION sql_mode='STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ZERO_DATE,NO_ZERO_IN_DATE,"
                     "ONLY_FULL_GROUP_BY'"));
    const bool failed = validate(code, documentId);
    if (strict)
        QVERIFY(exec("SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'"));
    QVERIFY(!failed);
    QVERIFY2(m_boxes->isEmpty(), qPrintable(m_boxes->isEmpty() ? QString() : m_boxes->last().text));

    // The document.
    const int doc = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE id_document=?", {documentId}).toInt();
    QVERIFY(doc > 0);
    QCOMPARE(rows("SELECT d.id_partener=p.id_partener, doc_number, doc_aux_number, date_operation, date_expiration, "
                  "username, anulat FROM gest_arhiva_doc d, gest_parteneri p WHERE p.name_partener=? AND id_arhiva_doc=?",
                  {kPartner, doc}),
             QStringLiteral("1|F-100||2026-03-20|2026-04-19|vies_user|"));
    // Its rows, unit cost in pret_intrare: FIFO 2 at 10.00 and 2 at 20.00, the
    // "IS" batch's 15.00, the retail batch's 7.00, nothing for the non-stock line.
    QCOMPARE(rows("SELECT id_store, id_group, id_articol, id_stoc, id_stoc_pret, id_codbara, cantitate, pret_intrare, "
                  "pret_vanzare, pret_vanzare_cu_tva, procent_tva, valoare_tva, tip_intrare "
                  "FROM gest_arhiva_row WHERE id_arhiva_doc=? ORDER BY id_arhiva_row",
                  {doc}),
             QStringLiteral("2|12|101|%1|0|201|4.000|15.00|30.00|0.00|21.00|25.20|0;"
                            "5|10|102|%2|%3|0|3.000|15.00|20.00|0.00|21.00|12.60|0;"
                            "2|12|103|%4|0|202|2.000|7.00|10.00|12.10|21.00|4.20|3;"
                            "3|20|104|0|0|0|1.000|0.00|100.00|0.00|21.00|21.00|0")
                 .arg(m_stocCafea)
                 .arg(m_stocCiment)
                 .arg(ciment.at(1))
                 .arg(m_stocCeai));
    // The FIFO pieces, for the cancellation to restore.
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate FROM gest_arhiva_desc WHERE id_arhiva_doc=? ORDER BY id_arhiva_desc", {doc}),
             QStringLiteral("%1|2.000;%2|2.000;%3|2.000").arg(cafea.at(0), cafea.at(1), ceai.at(0)));

    // Stock: batches and positions lowered, positions equal to their batches.
    QCOMPARE(rows("SELECT cantitate FROM gest_stoc_lfifo WHERE id_stoc IN (?, ?) ORDER BY id_stoc_lfifo",
                  {m_stocCafea, m_stocCeai}),
             QStringLiteral("0.000;4.000;1.000"));
    QCOMPARE(rows("SELECT cantitate FROM gest_stoc_pret WHERE id_stoc=? ORDER BY id_stoc_pret", {m_stocCiment}),
             QStringLiteral("5.000;2.000"));
    QCOMPARE(rows("SELECT id_stoc, cantitate, valoare_intrare, pret_intrare FROM gest_stoc WHERE id_stoc IN (?, ?, ?) "
                  "ORDER BY FIELD(id_stoc, ?, ?, ?)",
                  {m_stocCafea, m_stocCiment, m_stocCeai, m_stocCafea, m_stocCiment, m_stocCeai}),
             QStringLiteral("%1|1.000|20.00|20.00;%2|7.000|90.00|12.86;%3|4.000|28.00|7.00")
                 .arg(m_stocCafea)
                 .arg(m_stocCiment)
                 .arg(m_stocCeai));
    QCOMPARE(positionsOffTheirBatches(), QString());

    // The customer's invoice: 300.00 + 63.00 VAT.
    QCOMPARE(rows("SELECT total, payment, to_pay FROM gest_clienti WHERE id_arhiva_doc=?", {doc}),
             sale ? QStringLiteral("363.00|0.00|0.00") : QString());

    // One entry in the type's centraliser, balanced, on real accounts.
    QCOMPARE(rows("SELECT id_centr_doc, date_operation, explication, doc_number, username FROM quorlix_centr_row "
                  "WHERE id_arhiva_doc=?",
                  {doc}),
             QStringLiteral("%1|2026-03-20|Client Alfa SRL RO777|F-100|vies_user").arg(centraliser));
    const QString entries =
        rows("SELECT a.value_account, c.debit_credit, c.suma FROM quorlix_centr_cont c "
             "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
             "WHERE r.id_arhiva_doc=? AND a.valid_account=0 AND c.date_centr_cont='2026-03-20' AND c.anulat=0 "
             "ORDER BY c.debit_credit, a.value_account",
             {doc});
    const QString cost = QStringLiteral("607.01|0|45.00;607.4|0|74.00;371.01|1|45.00;371.11|1|74.00");
    const QString expected = sale ? QStringLiteral("4111|0|363.00;607.01|0|45.00;607.4|0|74.00;"
                                                   "371.01|1|45.00;371.11|1|74.00;4427.02|1|63.00;704|1|100.00;"
                                                   "707.01|1|60.00;707.4|1|140.00")
                                  : cost;
    QCOMPARE(entries, expected);
    QCOMPARE(scalar("SELECT SUM(IF(debit_credit=0, suma, -suma)) FROM quorlix_centr_cont WHERE id_centr_row IN "
                    "(SELECT id_centr_row FROM quorlix_centr_row WHERE id_arhiva_doc=?)",
                    {doc})
                 .toString(),
             QStringLiteral("0.00"));

    // The user's lines are consumed; the other user's stay.
    QCOMPARE(rows("SELECT username FROM gest_iesiri"), QStringLiteral("altul"));
}

// Batches of 2 at 10.00 and 3 at 20.00 and a newer one of a cancelled
// receipt: 4 cost 60.00 from the two valid ones; 6 are more than they hold.
void TestValidiesScript::fifoTakesOldestValidBatches()
{
    QString error;
    const int cancelled = receive(QDate(2026, 3, 10), {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "4", "30.00", "", ""}},
                                  &error);
    QVERIFY2(cancelled, qPrintable(error));
    QVERIFY(exec("UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=?", {cancelled}));
    QVERIFY(setWorkingDate(QDate(2026, 3, 20)));
    const QStringList batches = batchIds(m_stocCafea);
    QCOMPARE(batches.size(), 3);

    // Six asked, five held: refused with the article and both quantities.
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "6", "30.00", "", "21", 0}));
    QVERIFY(chooseDocument(2));
    const QString before = tablesState();
    const QString number = text("SELECT doc_numar FROM gest_detalii WHERE username=?", {kUser});
    QVERIFY(validate("21", 2, kPartner, "F-refuz"));
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare")});
    QCOMPARE(m_boxes->last().text, QStringLiteral("Stoc insuficient pentru \"Cafea\": cerut 6.000, existent 5.000"));
    QCOMPARE(tablesState(), before);
    QCOMPARE(text("SELECT doc_numar FROM gest_detalii WHERE username=?", {kUser}), number);

    // Four: the oldest batch whole, two of the next, none of the cancelled one.
    m_boxes->clear();
    QVERIFY(exec("UPDATE gest_iesiri SET cantitate=4, valoare_tva=25.20 WHERE username=?", {kUser}));
    QVERIFY(!validate("21", 2));
    QVERIFY(m_boxes->isEmpty());
    const int doc = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE id_document=2").toInt();
    QCOMPARE(text("SELECT pret_intrare FROM gest_arhiva_row WHERE id_arhiva_doc=?", {doc}), QStringLiteral("15.00"));
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate FROM gest_arhiva_desc WHERE id_arhiva_doc=? ORDER BY id_arhiva_desc", {doc}),
             QStringLiteral("%1|2.000;%2|2.000").arg(batches.at(0), batches.at(1)));
    QCOMPARE(rows("SELECT cantitate FROM gest_stoc_lfifo WHERE id_stoc=? ORDER BY id_stoc_lfifo", {m_stocCafea}),
             QStringLiteral("0.000;1.000;4.000"));
    QCOMPARE(rows("SELECT a.value_account, c.debit_credit, c.suma FROM quorlix_centr_cont c "
                  "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
                  "WHERE r.id_arhiva_doc=? AND a.value_account IN ('607.4', '371.11') ORDER BY c.debit_credit",
                  {doc}),
             QStringLiteral("607.4|0|60.00;371.11|1|60.00"));
    QCOMPARE(positionsOffTheirBatches(), QString());
}

// Two lines of one position share its batches in line order: the first takes
// the oldest piece, the second the rest.
void TestValidiesScript::fifoSplitsBatchesInLineOrder()
{
    const QStringList batches = batchIds(m_stocCafea);
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "1", "30.00", "", "21", 0}));
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "3", "31.00", "37.51", "21", 3}));
    QVERIFY(!validate("22", 3));
    QVERIFY(m_boxes->isEmpty());
    const int doc = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE id_document=3").toInt();
    // 10.00; (10.00 + 2 × 20.00) / 3 = 16.67.
    QCOMPARE(rows("SELECT cantitate, pret_intrare FROM gest_arhiva_row WHERE id_arhiva_doc=? ORDER BY id_arhiva_row", {doc}),
             QStringLiteral("1.000|10.00;3.000|16.67"));
    QCOMPARE(rows("SELECT id_stoc_lfifo, cantitate FROM gest_arhiva_desc WHERE id_arhiva_doc=? ORDER BY id_arhiva_desc", {doc}),
             QStringLiteral("%1|1.000;%1|1.000;%2|2.000").arg(batches.at(0), batches.at(1)));
    // The entry is the positions' drop in value: 80.00 - 20.00.
    QCOMPARE(rows("SELECT a.value_account, c.debit_credit, c.suma FROM quorlix_centr_cont c "
                  "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
                  "WHERE r.id_arhiva_doc=? ORDER BY c.debit_credit",
                  {doc}),
             QStringLiteral("607.4|0|60.00;371.11|1|60.00"));
    QCOMPARE(rows("SELECT cantitate, valoare_intrare, pret_intrare FROM gest_stoc WHERE id_stoc=?", {m_stocCafea}),
             QStringLiteral("1.000|20.00|20.00"));
    QCOMPARE(rows("SELECT COUNT(*) FROM gest_clienti"), QStringLiteral("0"));
}

// A store of another evaluation type keeps no batches: the position leaves at
// its average price, and the last piece takes what value is left.
void TestValidiesScript::otherTypeLeavesAtAveragePrice()
{
    QVERIFY(exec("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) VALUES (6, '006', 'Mediu', 'CMP')"));
    QVERIFY(exec("INSERT INTO gest_stoc (id_store, id_group, id_articol, id_codbara, cantitate, valoare_intrare, pret_intrare) "
                 "VALUES (6, 10, 102, 0, 4, 30.01, 7.50)"));
    const int stoc = position(6, GroupMarfuri, ArticleCiment);
    const QString cost = QStringLiteral("SELECT a.value_account, c.debit_credit, c.suma FROM quorlix_centr_cont c "
                                        "JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row "
                                        "JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
                                        "WHERE r.id_arhiva_doc=(SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc) "
                                        "ORDER BY c.debit_credit");

    QVERIFY(addLine({6, GroupMarfuri, ArticleCiment, stoc, 0, 0, "3", "9.00", "", "21", 0}));
    QVERIFY(!validate("22", 3));
    QVERIFY(m_boxes->isEmpty());
    QCOMPARE(text("SELECT pret_intrare FROM gest_arhiva_row WHERE id_stoc=?", {stoc}), QStringLiteral("7.50"));
    QCOMPARE(rows("SELECT cantitate, valoare_intrare, pret_intrare FROM gest_stoc WHERE id_stoc=?", {stoc}),
             QStringLiteral("1.000|7.51|7.51"));
    QCOMPARE(rows(cost), QStringLiteral("607.01|0|22.50;371.01|1|22.50"));

    QVERIFY(addLine({6, GroupMarfuri, ArticleCiment, stoc, 0, 0, "1", "9.00", "", "21", 0}));
    QVERIFY(!validate("22", 3));
    QVERIFY(m_boxes->isEmpty());
    QCOMPARE(rows("SELECT cantitate, valoare_intrare, pret_intrare FROM gest_stoc WHERE id_stoc=?", {stoc}),
             QStringLiteral("0.000|0.00|0.00"));
    QCOMPARE(rows(cost), QStringLiteral("607.01|0|7.51;371.01|1|7.51"));

    // Nothing left: one more is refused.
    QVERIFY(addLine({6, GroupMarfuri, ArticleCiment, stoc, 0, 0, "1", "9.00", "", "21", 0}));
    QVERIFY(validate("22", 3));
    QVERIFY(m_boxes->has(QStringLiteral("Eroare"), QStringLiteral("Stoc insuficient pentru \"Ciment\": cerut 1.000, existent 0.000")));
}

// Two users issue 3 each of the 5 pieces at the same moment, each on a
// connection of its own: one posts, the other is refused on what is left.
void TestValidiesScript::twoUsersAtOnceNeverOverdraw()
{
    const QString other = QStringLiteral("vies_user2");
    QVERIFY(exec("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('vies_user2', '2026-03-20')"));
    QVERIFY(exec("UPDATE gest_detalii SET id_document_validare=2, doc_partener=?, doc_numar='F-1' WHERE username=?",
                 {kPartner, kUser}));
    QVERIFY(exec("INSERT INTO gest_detalii (username, id_document_validare, doc_partener, doc_numar) VALUES (?, 2, ?, 'F-2')",
                 {other, kPartner}));
    for (const QString &user : {kUser, other})
        QVERIFY(exec("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_codbara, cantitate, "
                     "pret_vanzare, procent_tva, valoare_tva) VALUES (?, 2, 12, 101, ?, 201, 3, 30, 21, 18.90)",
                     {user, m_stocCafea}));
    const int before = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc").toInt();

    // Both wait on the stock settings row until a third session lets it go.
    const ConcurrentValidations::Outcome run = ConcurrentValidations::runTogether(
        {m_company, QStringLiteral("SELECT zile_scadenta FROM gest_config FOR UPDATE"), QStringLiteral("validies.sql"),
         QStringLiteral("21"), {kUser, other}, QStringLiteral("2026"), QStringLiteral("3"), QStringLiteral("20"),
         QStringLiteral("vies")});
    QVERIFY(run.held);
    QVERIFY(run.finished);
    QVERIFY(run.released);
    const QString errors[2] = {run.errors.at(0), run.errors.at(1)};

    QVERIFY2(errors[0].isEmpty() != errors[1].isEmpty(), qPrintable(errors[0] + QLatin1Char('/') + errors[1]));
    const QString refusal = errors[0].isEmpty() ? errors[1] : errors[0];
    QVERIFY2(refusal.contains(QStringLiteral("Stoc insuficient pentru \"Cafea\": cerut 3.000, existent 2.000")),
             qPrintable(refusal));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_arhiva_doc>?", {before}).toInt(), 1);
    QCOMPARE(rows("SELECT cantitate FROM gest_stoc_lfifo WHERE id_stoc=? ORDER BY id_stoc_lfifo", {m_stocCafea}),
             QStringLiteral("0.000;2.000"));
    QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=?", {m_stocCafea}),
             QStringLiteral("2.000|40.00"));
    // The refused user's line is kept for another try.
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_iesiri").toInt(), 1);
}

// Two invoices of the whole coffee position, the second validated while the
// first is being posted by another user, on a server that checks rows
// against the transaction's snapshot: the second waits for the first, reads
// what it left and is refused on the stock, with nothing written and no box
// claiming data was left behind.
void TestValidiesScript::invoiceAfterAnotherUserUnderSnapshotIsolation()
{
    const QString other = QStringLiteral("vies_user2");
    QVERIFY(exec("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('vies_user2', '2026-03-20')"));
    QVERIFY(exec("INSERT INTO gest_detalii (username, id_document_validare, doc_partener, doc_numar) VALUES (?, 2, ?, 'F-2')",
                 {other, kPartner}));
    for (const QString &user : {kUser, other})
        QVERIFY(exec("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_codbara, cantitate, "
                     "pret_vanzare, procent_tva, valoare_tva) VALUES (?, 2, 12, 101, ?, 201, 5, 30, 21, 31.50)",
                     {user, m_stocCafea}));
    const int before = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc").toInt();

    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SET SESSION innodb_snapshot_isolation=ON")))
        QSKIP("the server has no snapshot isolation");
    ConcurrentValidations::HeldValidation held(m_company, QStringLiteral("vies_snapshot"),
                                               ValidintStatements::section(QStringLiteral("validies.sql"),
                                                                           QStringLiteral("21"), other,
                                                                           QStringLiteral("2026"), QStringLiteral("3"),
                                                                           QStringLiteral("20")),
                                               1500);
    QVERIFY(held.waitPosted());
    const bool failed = validate(QStringLiteral("21"), 2);
    QCOMPARE(held.finish(), QString());
    QVERIFY(q.exec(QStringLiteral("SET SESSION innodb_snapshot_isolation=DEFAULT")));
    QVERIFY(failed);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY2(m_boxes->last().text.contains(QStringLiteral("Stoc insuficient pentru \"Cafea\": cerut 5.000, existent 0.000")),
             qPrintable(m_boxes->last().text));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_arhiva_doc>?", {before}).toInt(), 1);
    QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=?", {m_stocCafea}),
             QStringLiteral("0.000|0.00"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_iesiri WHERE username=?", {kUser}).toInt(), 1);
    QVERIFY2(stockAccountsOffLedger().isEmpty(), qPrintable(stockAccounts()));
    QVERIFY(positionsOffTheirBatches().isEmpty());
}

void TestValidiesScript::refusesAndPostsNothing_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("message");

    const QString fifoLine = QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, "
                                            "cantitate, pret_vanzare, procent_tva, valoare_tva) "
                                            "VALUES ('vies_user', 2, 12, 101, @cafea, %1, 30, %2, 6.30)");
    QTest::newRow("no lines") << QString() << kPartner << "Nu exista linii de iesire de validat";
    QTest::newRow("unknown partner") << fifoLine.arg("1", "21") << "Nimeni SRL" << "Partenerul \"Nimeni SRL\" nu exista";
    QTest::newRow("zero quantity") << fifoLine.arg("0", "21") << kPartner
                                   << "Cantitate mai mica sau egala cu 0 pentru \"Cafea\": 0.000";
    QTest::newRow("negative quantity") << fifoLine.arg("-1", "21") << kPartner
                                       << "Cantitate mai mica sau egala cu 0 pentru \"Cafea\": -1.000";
    QTest::newRow("IS line without batch")
        << "INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, cantitate, pret_vanzare) "
           "VALUES ('vies_user', 5, 10, 102, @ciment, 0, 1, 20)"
        << kPartner << "Linia pentru \"Ciment\" dintr-o magazie cu identificare specifica nu are lot";
    QTest::newRow("IS batch that does not exist")
        << "INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, cantitate, pret_vanzare) "
           "VALUES ('vies_user', 5, 10, 102, @ciment, (SELECT MAX(id_stoc_pret) FROM gest_stoc_pret) + 1, 1, 20)"
        << kPartner << "Linia pentru \"Ciment\" dintr-o magazie cu identificare specifica nu are lot";
    QTest::newRow("more than the IS batch holds")
        << "INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_stoc_pret, cantitate, pret_vanzare) "
           "VALUES ('vies_user', 5, 10, 102, @ciment, (SELECT MIN(id_stoc_pret) FROM gest_stoc_pret), 5.5, 20)"
        << kPartner << "Stoc insuficient pentru \"Ciment\": cerut 5.500, existent 5.000";
    QTest::newRow("stock line without position")
        << "INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, cantitate, pret_vanzare) "
           "VALUES ('vies_user', 1, 10, 101, 0, 1, 20)"
        << kPartner << "Linia pentru \"Cafea\" nu are pozitie de stoc";
    QTest::newRow("rate without VAT account") << fifoLine.arg("1", "7") << kPartner
                                              << "Cota de TVA 7.00% nu are cont de TVA colectata";
    QTest::newRow("group without expense account")
        << fifoLine.arg("1", "21") + QStringLiteral(";UPDATE gest_grupe SET cont_cheltuiala='' WHERE id_group=12") << kPartner
        << "Cont inexistent sau care nu primeste inregistrari: \"\" (cont de cheltuieli, grupa Marfuri magazin)";
    QTest::newRow("revenue account missing from the chart")
        << fifoLine.arg("1", "21") + QStringLiteral(";UPDATE gest_grupe SET cont_venit='709.9' WHERE id_group=12") << kPartner
        << "Cont inexistent sau care nu primeste inregistrari: \"709.9\" (cont de venit, grupa Marfuri magazin)";
    QTest::newRow("accumulator account")
        << fifoLine.arg("1", "21") + QStringLiteral(";UPDATE gest_grupe SET cont_magazie='371' WHERE id_group=12") << kPartner
        << "Cont inexistent sau care nu primeste inregistrari: \"371\" (cont de gestiune, grupa Marfuri magazin)";
}

// A refused run names the fault and leaves every table as it was.
void TestValidiesScript::refusesAndPostsNothing()
{
    QFETCH(QString, setUp);
    QFETCH(QString, partner);
    QFETCH(QString, message);
    QVERIFY(exec("SET @cafea=?, @ciment=?", {m_stocCafea, m_stocCiment}));
    for (const QString &statement : setUp.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString error;
        QVERIFY2(exec(statement, {}, &error), qPrintable(error));
    }
    QVERIFY(chooseDocument(2));
    const QString before = tablesState();
    QVERIFY(validate("21", 2, partner, QStringLiteral("F-refuz")));
    QVERIFY2(m_boxes->has(QStringLiteral("Eroare"), message),
             qPrintable(m_boxes->isEmpty() ? QStringLiteral("no box") : m_boxes->last().text));
    // The script's own words, as it wrote them (a batch named after them):
    // no file, section or line.
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Eroare")});
    const QString shown = m_boxes->last().text;
    const bool batchNamed = shown.startsWith(message + QStringLiteral(" (lot ")) && shown.endsWith(QLatin1Char(')'));
    QVERIFY2(shown == message || batchNamed, qPrintable(shown));
    QCOMPARE(tablesState(), before);
}

// Cancelling the document's dialog runs nothing.
void TestValidiesScript::cancelledDialogPostsNothing()
{
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "1", "30.00", "", "21", 0}));
    QVERIFY(chooseDocument(2));
    const QString before = tablesState();
    QuorlixUiRecorder ui;
    ui.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
    QGestPrelucrari runner;
    QVERIFY(!runner.runScript(QStringLiteral("21"), QStringLiteral("validies.sql"), QStringLiteral(".")));
    QVERIFY(runner.isCancelled());
    QCOMPARE(tablesState(), before);
}

// A month of receipts and issues with lines worth fractions of a ban: after
// every step each group's stock account holds exactly what its positions are
// worth, and at the end both are 0.00.
void TestValidiesScript::stockValueEqualsLedgerAtEveryStep()
{
    QString error;
    int saleNumber = 0;
    const auto sell = [&](const QList<IssueLine> &lines) {
        for (const IssueLine &l : lines)
            if (!addLine(l))
                return 0;
        const QString number = QStringLiteral("F-%1").arg(++saleNumber);
        if (validate(QStringLiteral("21"), 2, kPartner, number) || !m_boxes->isEmpty())
            return 0;
        return scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc WHERE doc_number=?", {number}).toInt();
    };
    const auto isBatch = [&](int stoc, const QString &price) {
        return scalar("SELECT id_stoc_pret FROM gest_stoc_pret WHERE id_stoc=? AND pret_intrare=? ORDER BY id_stoc_pret "
                      "DESC LIMIT 1",
                      {stoc, price})
            .toInt();
    };
    struct Step {
        const char *name;
        std::function<bool()> run;
    };
    int fifoIssue = 0;
    QString fifoPieces;
    const QList<Step> steps = {
        {"receipt of fractional lines",
         [&] {
             return receive(QDate(2026, 3, 10),
                            {{StoreMateriale, GroupMarfuri, ArticleCiment, 0, "0.333", "19.99", "", ""},
                             {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "2.750", "18.45", "", ""},
                             {StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "0.335", "3", "", ""},
                             {StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "1.115", "7", "", ""}},
                            &error)
                    != 0
                    && setWorkingDate(QDate(2026, 3, 20));
         }},
        {"FIFO issue emptying two batches and taking part of a third",
         [&] {
             return sell({{StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "5.2", "30.00", "", "21",
                           0}})
                    != 0;
         }},
        {"FIFO issue of two lines across two fractional batches, emptying one",
         [&] {
             fifoIssue = sell({{StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "0.1", "30.00", "",
                                "21", 0},
                               {StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "0.5", "30.00", "",
                                "21", 0}});
             fifoPieces = text("SELECT GROUP_CONCAT(valoare ORDER BY id_arhiva_desc) FROM gest_arhiva_desc "
                               "WHERE id_arhiva_doc=?",
                               {fifoIssue});
             return fifoIssue != 0;
         }},
        {"IS issue of part of a fractional batch",
         [&] {
             return sell({{StoreMateriale, GroupMarfuri, ArticleCiment, m_stocCiment, isBatch(m_stocCiment, "19.99"), 0,
                           "0.111", "25.00", "", "21", 0},
                          {StoreMateriale, GroupMarfuri, ArticleCiment, m_stocCiment, isBatch(m_stocCiment, "18.45"), 0,
                           "1.001", "25.00", "", "21", 0}})
                    != 0;
         }},
        {"retail receipt of prices typed with four decimals",
         [&] {
             // 100 x 1.2349: the lines keep 1.23 and the value 123.49, which
             // the batches carry through their issues.
             for (const int store : {int(StoreMagazin), int(StoreMateriale)}) {
                 const bool fifo = store == StoreMagazin;
                 if (!StockReceipts::run(
                         QStringLiteral("INSERT INTO gest_intrari (username, id_store, id_group, id_articol, id_codbara, "
                                        "cantitate, pret_intrare, valoare_intrare, procent_tva, valoare_tva, pret_vanzare, "
                                        "pret_vanzare_cu_tva, tip_intrare, tip_pret_vanzare) "
                                        "VALUES (?, ?, ?, ?, ?, 100, 1.23, 123.49, 21, 25.93, 1.50, 1.82, 3, 1)"),
                         {kUser, store, fifo ? GroupMagazin : GroupMarfuri, fifo ? ArticleCafea : ArticleCiment,
                          fifo ? BarcodeCafea : 0},
                         &error))
                     return false;
             }
             return receive(QDate(2026, 3, 20), {}, &error) != 0;
         }},
        {"IS issue of a third of the retail batch",
         [&] {
             return sell({{StoreMateriale, GroupMarfuri, ArticleCiment, m_stocCiment, isBatch(m_stocCiment, "1.23"), 0,
                           "33.333", "1.50", "", "21", 0}})
                    != 0;
         }},
        {"receipt, then its cancel",
         [&] {
             const int doc = receive(QDate(2026, 3, 20),
                                     {{StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai, "0.335", "3", "", ""},
                                      {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "1.115", "7", "", ""}},
                                     &error);
             return doc != 0 && cancel(QStringLiteral("01"), doc);
         }},
        {"cancel of an issue that is not the last", [&] { return cancel(QStringLiteral("02"), fifoIssue); }},
        {"sale of everything left",
         [&] {
             QList<IssueLine> lines;
             QSqlQuery q(db());
             if (!QuorlixDb::exec(q, QStringLiteral("SELECT s.id_store, s.id_group, s.id_articol, s.id_stoc, 0, "
                                                    "s.id_codbara, s.cantitate FROM gest_stoc s JOIN gest_magazii m "
                                                    "ON m.id_store=s.id_store WHERE m.type_store='FIFO' AND s.cantitate>0 "
                                                    "UNION ALL SELECT s.id_store, s.id_group, s.id_articol, s.id_stoc, "
                                                    "p.id_stoc_pret, s.id_codbara, p.cantitate FROM gest_stoc s "
                                                    "JOIN gest_stoc_pret p ON p.id_stoc=s.id_stoc WHERE p.cantitate>0")))
                 return false;
             while (q.next())
                 lines.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                               q.value(4).toInt(), q.value(5).toInt(), q.value(6).toString(), "9.99", "", "21", 0});
             return !lines.isEmpty() && sell(lines) != 0;
         }},
    };
    QVERIFY(stockAccountsOffLedger().isEmpty());
    for (const Step &step : steps) {
        QVERIFY2(step.run(), qPrintable(QStringLiteral("%1: %2 %3")
                                            .arg(QLatin1String(step.name), error,
                                                 m_boxes->isEmpty() ? QString() : m_boxes->last().text)));
        QVERIFY2(stockAccountsOffLedger().isEmpty(),
                 qPrintable(QLatin1String(step.name) + QStringLiteral(": ") + stockAccounts()));
        QVERIFY2(positionsOffTheirBatches().isEmpty(), step.name);
    }
    QCOMPARE(text("SELECT concat_ws('/', SUM(cantitate), SUM(valoare_intrare), SUM(valoare_intrare<>0)) FROM gest_stoc"),
             QStringLiteral("0.000/0.00/0"));
    QCOMPARE(stockAccounts(), QStringLiteral("371.01|0.00/0.00;371.11|0.00/0.00"));
    // The receipt posted each line at its value rounded to the ban.
    QCOMPARE(text("SELECT GROUP_CONCAT(valoare_intrare ORDER BY id_arhiva_row) FROM gest_arhiva_row r "
                  "JOIN gest_arhiva_doc d USING (id_arhiva_doc) WHERE d.date_operation='2026-03-10'"),
             QStringLiteral("6.66,50.74,1.01,7.81"));
    // The second FIFO issue: 0.1 of the 0.335 batch at 0.30, the rest of it
    // (0.035) with the 0.11 it still held, 0.465 of the next at 3.26.
    QCOMPARE(fifoPieces, QStringLiteral("0.30,0.11,3.26"));
}

void TestValidiesScript::registerOversellIsMadeUpByTheNextIssues_data() { issueSections(); }

// The register sells more coffee than the shop holds: its last batch goes
// below zero. An issue of any type then sees the position as it is, net of
// that deficit: it takes the batch below zero whole, the rest from the next
// batch at its value; one past the net quantity is refused, and the position
// sold out is worth 0.00. The register sale cannot be cancelled while the
// issue that made up its deficit stands (its batch would hold more than was
// received); cancelled after that issue, it comes back exact. After every
// step each stock account equals its positions.
void TestValidiesScript::registerOversellIsMadeUpByTheNextIssues()
{
    QFETCH(QString, code);
    QFETCH(int, documentId);
    QFETCH(QString, typeName);
    QString error;
    const QStringList batches = batchIds(m_stocCafea);
    QCOMPARE(batches.size(), 2);
    int registerDoc = 0;
    const auto sellAtRegister = [&](const QString &quantity) {
        if (!registerSale(QStringLiteral("5940000001011"), QStringLiteral("Cafea"), quantity, &error))
            return false;
        registerDoc = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc").toInt();
        return true;
    };
    int saleNumber = 0;
    QString refusal;
    const auto invoice = [&](const QString &quantity) {
        if (!addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, quantity, "30.00", "", "21",
                      0}))
            return false;
        m_boxes->clear();
        const bool failed = validate(code, documentId, kPartner, QStringLiteral("F-%1").arg(++saleNumber));
        refusal = m_boxes->isEmpty() ? QString() : m_boxes->last().text;
        if (failed)
            exec("DELETE FROM gest_iesiri WHERE username=?", {kUser});
        return !failed && m_boxes->isEmpty();
    };
    const auto cancelRefused = [&](int document) {
        m_boxes->clear();
        cancel(QStringLiteral("02"), document);
        refusal = m_boxes->isEmpty() ? QString() : m_boxes->last().text;
        // The refusal names the issue that made up the deficit.
        return refusal == QStringLiteral("Un document ulterior a descarcat din aceleasi loturi: anulati intai %1 F-1 din "
                                         "21.03.2026")
                              .arg(typeName);
    };
    const auto invoiceNumbered = [&](int n) {
        return scalar("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number=?", {QStringLiteral("F-%1").arg(n)})
            .toInt();
    };
    const QString position = QStringLiteral("SELECT CONCAT(cantitate, '/', valoare_intrare) FROM gest_stoc WHERE id_stoc=?");
    const QString pieces = QStringLiteral("SELECT GROUP_CONCAT(CONCAT(x.id_stoc_lfifo, ':', x.cantitate, ':', x.valoare) "
                                          "ORDER BY x.id_arhiva_desc) FROM gest_arhiva_desc x WHERE x.id_arhiva_doc="
                                          "(SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc)");
    int received = 0;
    struct Step {
        const char *name;
        std::function<bool()> run;
        const char *position;
    };
    QString firstInvoicePieces;
    const auto play = [&](const QList<Step> &steps) {
        for (const Step &step : steps) {
            const QString before = tablesState(false);
            const bool refused = QByteArray(step.name).contains("refused");
            QVERIFY2(step.run(), qPrintable(QStringLiteral("%1: %2 %3").arg(QLatin1String(step.name), error, refusal)));
            if (refused)
                QCOMPARE(tablesState(false), before);
            QCOMPARE(text(position, {m_stocCafea}), QLatin1String(step.position));
            QVERIFY2(stockAccountsOffLedger().isEmpty(),
                     qPrintable(QLatin1String(step.name) + QStringLiteral(": ") + stockAccounts()));
            QVERIFY2(positionsOffTheirBatches().isEmpty(), step.name);
            if (firstInvoicePieces.isEmpty() && saleNumber == 1)
                firstInvoicePieces = text(pieces);
        }
    };
    play({
        // 2 at 10.00 whole, 3.5 of the 3 at 20.00: that batch holds -0.500, -10.00.
        {"register sale of 5.5 of the 5 held", [&] { return sellAtRegister(QStringLiteral("5.500")); }, "-0.500/-10.00"},
        {"receipt of 2 at 12.00",
         [&] {
             received = receive(QDate(2026, 3, 21), {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "2", "12.00",
                                                      "", ""}},
                                &error);
             return received != 0;
         },
         "1.500/14.00"},
        {"invoice of 1: the deficit whole, 1.5 of the new batch", [&] { return invoice(QStringLiteral("1")); },
         "0.500/6.00"},
        {"cancel of the register sale while the invoice that made up its deficit stands, refused",
         [&] { return cancelRefused(registerDoc); }, "0.500/6.00"},
        {"invoice of 1 past the net quantity, refused",
         [&] {
             return !invoice(QStringLiteral("1"))
                    && refusal.contains(QStringLiteral("Stoc insuficient pentru \"Cafea\": cerut 1.000, existent 0.500"));
         },
         "0.500/6.00"},
        {"invoice of the 0.5 left", [&] { return invoice(QStringLiteral("0.5")); }, "0.000/0.00"},
        {"invoice once sold out, refused",
         [&] {
             return !invoice(QStringLiteral("0.001"))
                    && refusal.contains(QStringLiteral("Stoc insuficient pentru \"Cafea\": cerut 0.001, existent 0.000"));
         },
         "0.000/0.00"},
        // The deficit comes back with its value, and so do the 1.5 at 12.00.
        {"cancel of the invoice that made up the deficit",
         [&] {
             m_boxes->clear();
             return cancel(QStringLiteral("02"), invoiceNumbered(1));
         },
         "1.000/8.00"},
    });
    const QString newBatch = batchIds(m_stocCafea).last();
    QCOMPARE(firstInvoicePieces, QStringLiteral("%1:-0.500:-10.00,%2:1.500:18.00").arg(batches.at(1), newBatch));
    QCOMPARE(rows("SELECT cantitate, ROUND(cantitate*pret_intrare, 2)+ajustare FROM gest_stoc_lfifo WHERE id_stoc=? "
                  "ORDER BY id_stoc_lfifo",
                  {m_stocCafea}),
             QStringLiteral("0.000|0.00;-0.500|-10.00;1.500|18.00"));
    // The register's 5.5 go back to the batches they came from: 2 at 10.00,
    // 3.5 at 20.00 onto the deficit; the invoice of 0.5 stands.
    play({{"cancel of the register sale", [&] {
               m_boxes->clear();
               return cancel(QStringLiteral("02"), registerDoc);
           },
           "6.500/98.00"},
          {"cancel of the invoice of the 0.5", [&] { return cancel(QStringLiteral("02"), invoiceNumbered(3)); },
           "7.000/104.00"}});
    QCOMPARE(rows("SELECT cantitate, ROUND(cantitate*pret_intrare, 2)+ajustare FROM gest_stoc_lfifo WHERE id_stoc=? "
                  "ORDER BY id_stoc_lfifo",
                  {m_stocCafea}),
             QStringLiteral("2.000|20.00;3.000|60.00;2.000|24.00"));
}

void TestValidiesScript::backDatedReceiptStillEmptiesThePosition_data() { issueSections(); }

// Tea sold at the register past what the shop holds leaves its only batch
// below zero; a receipt back-dated before that batch's own receipt, and an
// issue on that date of all the position holds: the batch below zero counts
// for the issue although it is dated later, so the position sold out is worth
// 0.00 and the issue's cost is what it held. The register sale, whose deficit
// that issue made up, cannot be cancelled before it.
void TestValidiesScript::backDatedReceiptStillEmptiesThePosition()
{
    QFETCH(QString, code);
    QFETCH(int, documentId);
    QFETCH(QString, typeName);
    QString error;
    QVERIFY2(registerSale(QStringLiteral("5940000001035"), QStringLiteral("Ceai"), QStringLiteral("6.500"), &error),
             qPrintable(error));
    const int registerDoc = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc").toInt();
    const QString position = QStringLiteral("SELECT CONCAT(cantitate, '/', valoare_intrare) FROM gest_stoc WHERE id_stoc=?");
    QCOMPARE(text(position, {m_stocCeai}), QStringLiteral("-0.500/-3.50"));
    QVERIFY2(receive(QDate(2026, 3, 1), {{StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai, "1.5", "5.00", "", ""}},
                     &error),
             qPrintable(error));
    QCOMPARE(text(position, {m_stocCeai}), QStringLiteral("1.000/4.00"));
    QVERIFY(setWorkingDate(QDate(2026, 3, 1)));
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCeai, m_stocCeai, 0, BarcodeCeai, "1", "30.00", "", "21", 0}));
    QVERIFY(!validate(code, documentId));
    QVERIFY2(m_boxes->isEmpty(), qPrintable(m_boxes->isEmpty() ? QString() : m_boxes->last().text));
    QCOMPARE(text(position, {m_stocCeai}), QStringLiteral("0.000/0.00"));
    QCOMPARE(rows("SELECT cantitate, ROUND(cantitate*pret_intrare, 2)+ajustare FROM gest_stoc_lfifo WHERE id_stoc=?",
                  {m_stocCeai}),
             QStringLiteral("0.000|0.00;0.000|0.00"));
    const int issue = scalar("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc").toInt();
    QCOMPARE(text("SELECT valoare_intrare FROM gest_arhiva_row WHERE id_arhiva_doc=?", {issue}), QStringLiteral("4.00"));
    QVERIFY2(stockAccountsOffLedger().isEmpty(), qPrintable(stockAccounts()));
    QVERIFY(positionsOffTheirBatches().isEmpty());

    const QString before = tablesState(false);
    QVERIFY(!cancel(QStringLiteral("02"), registerDoc));
    QVERIFY(m_boxes->has(QStringLiteral("Eroare"),
                         QStringLiteral("Un document ulterior a descarcat din aceleasi loturi: anulati intai %1 F-100 din "
                                        "01.03.2026")
                             .arg(typeName)));
    QCOMPARE(tablesState(false), before);
    m_boxes->clear();
    QVERIFY(cancel(QStringLiteral("02"), issue));
    QCOMPARE(text(position, {m_stocCeai}), QStringLiteral("1.000/4.00"));
    QVERIFY(cancel(QStringLiteral("02"), registerDoc));
    QCOMPARE(text(position, {m_stocCeai}), QStringLiteral("7.500/49.50"));
    QVERIFY2(stockAccountsOffLedger().isEmpty(), qPrintable(stockAccounts()));
    QVERIFY(positionsOffTheirBatches().isEmpty());
}

// The issue sections are one script under four headers: apart from the
// header and the line that tells a sale from a consumption, they must stay
// the same statements, or one document type would post stock its own way.
void TestValidiesScript::sectionsAreTheSameStatements()
{
    QFile file(QuorlixData::find(QStringLiteral("validies.sql"), {QStringLiteral("gest")}));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QStringList> sections;
    QMap<QString, QString> sale;
    QString current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("$$"))) {
            current = line.mid(2).trimmed();
            continue;
        }
        // The sale switch differs by design; comments and blank lines are no statements.
        if (line.startsWith(QLatin1String("SET @vanzare=")))
            sale[current] += line;
        if (current.isEmpty() || line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty()
            || line.startsWith(QLatin1String("SET @vanzare=")))
            continue;
        sections[current] << line;
    }
    QCOMPARE(sections.keys(), (QStringList{"21", "22", "92", "93"}));
    QVERIFY(sections.value("21").size() > 100);
    for (const QString &code : {QStringLiteral("22"), QStringLiteral("92"), QStringLiteral("93")}) {
        const QStringList &mine = sections[code];
        const QStringList &first = sections["21"];
        for (qsizetype n = 0; n < qMax(mine.size(), first.size()); ++n)
            QVERIFY2(n < mine.size() && n < first.size() && mine.at(n) == first.at(n),
                     qPrintable(QStringLiteral("section %1, statement line %2: \"%3\" against section 21's \"%4\"")
                                    .arg(code)
                                    .arg(n + 1)
                                    .arg(mine.value(n), first.value(n))));
    }
    // The one line that differs: a consumption voucher sells nothing.
    QCOMPARE(sale.value("21"), QStringLiteral("SET @vanzare=1"));
    QCOMPARE(sale.value("22"), QStringLiteral("SET @vanzare=0"));
    QCOMPARE(sale.value("92"), QStringLiteral("SET @vanzare=1"));
    QCOMPARE(sale.value("93"), QStringLiteral("SET @vanzare=1"));
}

void TestValidiesScript::backDatedIssueTakesOnlyEarlierBatches_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("documentId");
    QTest::addColumn<int>("store");
    QTest::addColumn<QString>("shortage");
    const QList<std::pair<const char *, int>> sections = {{"21", 2}, {"22", 3}, {"92", 24}, {"93", 25}};
    for (const auto &[code, documentId] : sections) {
        QTest::addRow("FIFO, %s", code) << code << documentId << int(StoreDepozit)
                                        << "Stoc insuficient pentru \"Ciment\": cerut 5.000, existent 0.000";
        QTest::addRow("IS, %s", code) << code << documentId << int(StoreMateriale)
                                      << "Stoc insuficient pentru \"Ciment\": cerut 5.000, existent 0.000 (lot %1)";
    }
}

// Stock received after the issue's date is not there yet: the issue is
// refused as any shortage and writes nothing; dated after the receipt it posts.
void TestValidiesScript::backDatedIssueTakesOnlyEarlierBatches()
{
    QFETCH(QString, code);
    QFETCH(int, documentId);
    QFETCH(int, store);
    QFETCH(QString, shortage);
    QString error;
    // The position after the receipt of 10 at 4.00 and the issue of 5 of them.
    const QString expected = text("SELECT CONCAT(IFNULL(MAX(cantitate), 0)+5, '|', IFNULL(MAX(valoare_intrare), 0)+20) "
                                  "FROM gest_stoc WHERE id_store=? AND id_group=? AND id_articol=?",
                                  {store, int(GroupMarfuri), int(ArticleCiment)});
    const int receipt = receive(QDate(2026, 12, 10), {{store, GroupMarfuri, ArticleCiment, 0, "10", "4.00", "", ""}}, &error);
    QVERIFY2(receipt, qPrintable(error));
    const int stoc = position(store, GroupMarfuri, ArticleCiment);
    QVERIFY(stoc);
    const int batch = scalar("SELECT id_stoc_pret FROM gest_arhiva_row WHERE id_arhiva_doc=?", {receipt}).toInt();
    QVERIFY(setWorkingDate(QDate(2026, 12, 5)));
    QVERIFY(addLine({store, GroupMarfuri, ArticleCiment, stoc, batch, 0, "5", "6.00", "", "21", 0}));
    const QString before = tablesState(false);
    QVERIFY(validate(code, documentId));
    QVERIFY2(m_boxes->has(QStringLiteral("Eroare"), shortage.contains(QLatin1String("%1")) ? shortage.arg(batch) : shortage),
             qPrintable(m_boxes->isEmpty() ? QString() : m_boxes->last().text));
    QCOMPARE(tablesState(false), before);

    m_boxes->clear();
    QVERIFY(setWorkingDate(QDate(2026, 12, 12)));
    QVERIFY(!validate(code, documentId));
    QVERIFY(m_boxes->isEmpty());
    QCOMPARE(rows("SELECT cantitate, valoare_intrare FROM gest_stoc WHERE id_stoc=?", {stoc}), expected);
}

void TestValidiesScript::receiptRefusesQuantitiesNotAboveZero_data()
{
    QTest::addColumn<int>("store");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("shown");

    QTest::newRow("FIFO, negative") << int(StoreMagazin) << "-5" << "-5.000";
    QTest::newRow("FIFO, zero") << int(StoreMagazin) << "0" << "0.000";
    QTest::newRow("IS, negative") << int(StoreMateriale) << "-0.001" << "-0.001";
    QTest::newRow("non-stock, negative") << int(StoreCheltuieli) << "-1" << "-1.000";
}

// The last line of defence behind the forms: nothing is written, the lines stay.
void TestValidiesScript::receiptRefusesQuantitiesNotAboveZero()
{
    QFETCH(int, store);
    QFETCH(QString, quantity);
    QFETCH(QString, shown);
    const QString before = tablesState(false);
    QString error;
    QCOMPARE(receive(QDate(2026, 3, 20),
                     {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "1", "10.00", "", ""},
                      {store, GroupMarfuri, ArticleCeai, 0, quantity, "10.00", "", ""}},
                     &error),
             0);
    QVERIFY2(error.contains(QStringLiteral("Cantitate mai mica sau egala cu 0 pentru \"Ceai\": ") + shown), qPrintable(error));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_intrari WHERE username=?", {kUser}).toInt(), 2);
    QVERIFY(exec("DELETE FROM gest_intrari WHERE username=?", {kUser}));
    QCOMPARE(tablesState(false), before);
}

void TestValidiesScript::receiptWorthNothingPostsNoEmptyEntry()
{
    const int entries = scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt();
    QString error;
    const int doc = receive(QDate(2026, 3, 20), {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "2", "0", "", ""}},
                            &error);
    QVERIFY2(doc, qPrintable(error));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_arhiva_row WHERE id_arhiva_doc=?", {doc}).toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM quorlix_centr_row").toInt(), entries);
}

// The newest receipt cancelled: its batch id is not given to the next one,
// so the cancelled document's rows never name another receipt's batch.
void TestValidiesScript::isBatchIdsAreNeverGivenTwice()
{
    QString error;
    const int first = receive(QDate(2026, 3, 20), {{StoreMateriale, GroupMarfuri, ArticleCiment, 0, "1", "3.00", "", ""}}, &error);
    QVERIFY2(first, qPrintable(error));
    const int firstBatch = scalar("SELECT id_stoc_pret FROM gest_arhiva_row WHERE id_arhiva_doc=?", {first}).toInt();
    QCOMPARE(scalar("SELECT MAX(id_stoc_pret) FROM gest_stoc_pret").toInt(), firstBatch);
    QVERIFY(cancel(QStringLiteral("01"), first));
    const int second = receive(QDate(2026, 3, 20), {{StoreMateriale, GroupMarfuri, ArticleCiment, 0, "2", "3.00", "", ""},
                                                    {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "4", "3.50", "", ""}},
                               &error);
    QVERIFY2(second, qPrintable(error));
    QCOMPARE(rows("SELECT r.id_stoc_pret > ?, p.cantitate FROM gest_arhiva_row r JOIN gest_stoc_pret p "
                  "ON p.id_stoc_pret=r.id_stoc_pret AND p.id_stoc=r.id_stoc WHERE r.id_arhiva_doc=? ORDER BY r.id_arhiva_row",
                  {firstBatch, second}),
             QStringLiteral("1|2.000;1|4.000"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_stoc_pret WHERE id_stoc_pret=?", {firstBatch}).toInt(), 0);
}

// A refused issue keeps its box open; meanwhile another user's receipt on
// another connection posts, as the refused run's locks are already gone.
void TestValidiesScript::refusalBoxWaitsForTheRollback()
{
    QVERIFY(addLine({StoreMagazin, GroupMagazin, ArticleCafea, m_stocCafea, 0, BarcodeCafea, "500", "30.00", "", "21", 0}));
    QVERIFY(exec("INSERT INTO gest_detalii (username, doc_partener, doc_numar, id_document_validare) "
                 "VALUES ('vies_user2', 'Furnizor Beta SRL', 'NIR-B', 1)"));
    QVERIFY(exec("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES ('vies_user2', '2026-03-20')"));
    QVERIFY(exec("INSERT INTO gest_intrari (username, id_store, id_group, id_articol, id_codbara, cantitate, pret_intrare, "
                 "procent_tva, valoare_tva) VALUES ('vies_user2', 2, 12, 101, 201, 1, 10, 21, 2.10)"));
    const QStringList statements = ValidintStatements::section(QStringLiteral("validint.sql"), QStringLiteral("11"),
                                                               QStringLiteral("vies_user2"), QStringLiteral("2026"),
                                                               QStringLiteral("3"), QStringLiteral("20"));
    QVERIFY(!statements.isEmpty());
    const QString database = m_company;
    QString otherError = QStringLiteral("not run");
    bool otherPosted = false;
    QStringList shown;
    const QuorlixMessage::Handler previous = QuorlixMessage::handler();
    QuorlixMessage::setHandler([&](const QuorlixMessage::Request &box) {
        shown << box.text;
        QThread *thread = QThread::create([&] {
            const QString connection = QStringLiteral("vies_other_user");
            {
                QSqlDatabase other = QuorlixDb::open(connection, database, QuorlixTest::host(), QuorlixTest::port(),
                                                     QuorlixTest::user(), QuorlixTest::password(), &otherError);
                QSqlQuery wait(other);
                if (other.isOpen() && wait.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout=5"))) {
                    otherError.clear();
                    otherPosted = ValidintStatements::run(other, statements, &otherError);
                }
            }
            QSqlDatabase::removeDatabase(connection);
        });
        thread->start();
        thread->wait();
        delete thread;
        return int(QMessageBox::Ok);
    });
    const bool failed = validate(QStringLiteral("21"), 2);
    QuorlixMessage::setHandler(previous);
    QVERIFY(failed);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("Stoc insuficient")), qPrintable(shown.first()));
    QVERIFY2(otherPosted, qPrintable(otherError));
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_arhiva_doc WHERE doc_number='NIR-B'").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM gest_iesiri WHERE username=?", {kUser}).toInt(), 1);
}

QTEST_MAIN(TestValidiesScript)
#include "tst_validies_script.moc"
