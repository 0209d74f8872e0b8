// The invoices window and the payments: the shipped payment and receipt
// scripts ("validpla.sql", "validinc.sql") and their cancel sections of
// "anulare.sql" on invoices posted by the shipped receipt and issue scripts,
// and the window's lists, totals, marks, validation and payment documents.
#include "qdetailseditor.h"
#include "qfacturifurnizori.h"
#include "qgestprelucrari.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "validint_statements.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// Tests the invoices window (QFacturiFurnizori) and the payment, receipt and cancel scripts
// against a throwaway company database that is created once for the run and emptied before each
// test. Helpers post invoices either through the shipped receipt and issue scripts, run by
// QGestPrelucrari, or by inserting invoice rows directly. Other helpers run payment and cancel
// sections with the number dialog answered by a recorder, then read the books back as table
// checksums, account balances and per-partner ledgers. Because init empties the document, ledger
// and stock tables, MAX(id_arhiva_doc) always names the current test's newest document. kDate is
// the user's working date and the default date of every document made here.
const QString kDate = QStringLiteral("2026-03-15");

// The tables a posting or a cancel writes; a refusal leaves them as they were.
const QStringList kBooks = {QStringLiteral("gest_arhiva_doc"), QStringLiteral("gest_arhiva_row"),
                            QStringLiteral("gest_furnizori"),  QStringLiteral("gest_clienti"),
                            QStringLiteral("quorlix_centr_row"), QStringLiteral("quorlix_centr_cont")};

// The list's row of `partner`'s invoice; -1 when it is not listed.
int partnerRow(const QQuorlixSqlModel *model, const QString &partner)
{
    // Keeps the last row whose partner column (column 1) matches, so when two listed invoices
    // share a partner name the later row is returned.
    int row = -1;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 1).data().toString() == partner)
            row = r;
    return row;
}

} // namespace

// QtTest runs the private slots in declaration order: initTestCase once, init before each test,
// and each `_data` slot feeding its test one row at a time.
class TestFacturi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Scripts.
    void payAndCancel_data();
    void payAndCancel();
    void paymentRefused_data();
    void paymentRefused();

    // Window.
    void openingShowsEmptyLists();
    void defaultLists_data();
    void defaultLists();
    void paneTotalsTheInvoice_data();
    void paneTotalsTheInvoice();
    void markAndUnmark();
    void listSelected();
    void editAmount_data();
    void editAmount();
    void validationPreChecks_data();
    void validationPreChecks();
    void emptyChooserPostsNothing();
    void validateThroughWindow_data();
    void validateThroughWindow();
    void paymentDocuments_data();
    void paymentDocuments();
    void anotherUserMeanwhile_data();
    void anotherUserMeanwhile();

private:
    // Runs a statement with bound values on the company connection; true on success.
    bool sql(const QString &text, const QVariantList &values = {});
    // First column of the first row as a string; empty when there is no row or the value is NULL.
    QString value(const QString &text, const QVariantList &values = {});
    // A receipt (mode 0) or an issue (mode 1) of one line posted by the
    // shipped scripts for `partner`; returns its id_arhiva_doc. A receipt
    // line may carry the value a retail line records (`recorded`).
    int postInvoice(int mode, const QString &partner, const QString &quantity, const QString &price,
                    const QString &recorded = QString());
    // An invoice row made directly: header of the receipt/issue type and its balance row.
    int addInvoice(int mode, int partner, const QString &total, const QString &payment, const QString &toPay,
                   const QString &date = kDate, const QString &number = QString());
    // Runs a section of the payment/receipt script, the number dialog answered.
    // The section is the type's code unless given.
    bool pay(int mode, int documentType, const QString &ids, const QString &number = QStringLiteral("OP 1"),
             const QString &section = QString());
    // Runs a section of anulare.sql on one document id; true when the script reports no failure.
    bool cancel(const QString &section, int document);
    // One "table=checksum" pair per table of kBooks; two equal results mean none of those tables
    // changed in between.
    QString books();
    // Each account's balance over every entry line: "401.01:-121.00 ...".
    QString journals();
    // Number of entry headers whose lines do not net to zero, headers without lines included.
    int unbalancedEntries();
    // "D 401.01 50.00; C 5311 50.00": the entry lines of a document.
    QString entryOf(int document);
    // "payment/to_pay" of the invoice whose header is `document`, read from the supplier or
    // customer table by mode.
    QString invoiceState(int mode, int document);
    // Per partner "id:amount": what the partners' account (401.01, 4111)
    // holds over the entries of the partner's documents, and what his open
    // invoices come to.
    QString partnerLedger(int mode);
    // Per partner "id:amount" of total minus payment over his invoices, leaving out partners whose
    // amount nets to zero.
    QString openInvoices(int mode);

    // Name returned by createCompany; it is used both as the database and as the connection name,
    // and dropped at the end.
    QString m_database;
    // The test's login, unique per run; every posted header and details row is written under it.
    QString m_user;
    // No test waits on a real box or dialog.
    std::unique_ptr<QuorlixMessageRecorder> m_boxes;
    std::unique_ptr<QuorlixUiRecorder> m_dialogs;
};

// A failed statement is logged with the driver's error text, so the QVERIFY that fails on it shows
// why.
bool TestFacturi::sql(const QString &text, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, text, values))
        return true;
    qWarning("%s: %s", qPrintable(text), qPrintable(q.lastError().text()));
    return false;
}

QString TestFacturi::value(const QString &text, const QVariantList &values)
{
    // Reads through the same company connection that sql() writes on.
    return QuorlixTest::scalar(QuorlixDb::company(), text, values).toString();
}

void TestFacturi::initTestCase()
{
    // Clears the data directory variable before the program's test setup reads its environment.
    qunsetenv("QUORLIX_DATA_DIR");
    m_boxes = std::make_unique<QuorlixMessageRecorder>();
    m_dialogs = std::make_unique<QuorlixUiRecorder>();
    QuorlixTest::startProgramTests();
    // These globals are set before the window or any script is built, since both read them;
    // g_currentDatabase also prefixes the QSettings keys checked later, as in
    // "<database>/tipdocid".
    g_locale = QStringLiteral("ro");
    m_database = QuorlixTestSchema::createCompany(QStringLiteral("fact"), QStringLiteral("Firma facturi SRL"));
    QVERIFY(!m_database.isEmpty());
    g_currentDatabase = m_database;
    QVERIFY(QuorlixTest::connect(m_database, m_database).isOpen());
    // The unique name is cut to its first 60 characters.
    m_user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
    g_userName = m_user;
    // The working date lives in both user tables.
    QVERIFY(sql(QStringLiteral("REPLACE INTO quorlix.gest_users (username, data_curenta) VALUES (?, ?)"), {m_user, kDate}));
    QVERIFY(sql(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, ?)"),
                {m_user, kDate}));
    // The user's details row holds id_document_validare and the partner search fields that the
    // helpers and the window write.
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_detalii (username) VALUES (?)"), {m_user}));
    // Grants the user every document type listed in gest_documente; emptyChooserPostsNothing
    // revokes types 4 and 6 and grants them back.
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_users_documente (id_document, username) "
                               "SELECT id_document, ? FROM gest_documente"),
                {m_user}));
    // Two partners of the same name are two partners.
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener, cod_fiscal) VALUES "
                               "(10, 'Alfa SRL', 'RO10'), (11, 'Beta SRL', 'RO11'), (12, 'Alfa SRL', 'RO12')")));
}

void TestFacturi::cleanupTestCase()
{
    // Return values are ignored, so the company is dropped even when a delete fails.
    sql(QStringLiteral("DELETE FROM quorlix.gest_users WHERE username=?"), {m_user});
    sql(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {m_user});
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_database);
}

void TestFacturi::init()
{
    g_userName = m_user;
    // Empties every table a posting, a cancel or a closed month writes, so each test starts from
    // no documents, no stock and no closed months; the user, partner and grant rows set up once
    // stay.
    for (const char *table : {"gest_arhiva_doc", "gest_arhiva_row", "gest_arhiva_desc", "gest_furnizori", "gest_clienti",
                              "quorlix_centr_row", "quorlix_centr_cont", "gest_stoc", "gest_stoc_lfifo", "gest_intrari",
                              "gest_iesiri", "quorlix_years_months"})
        QVERIFY(sql(QStringLiteral("DELETE FROM ") + QLatin1String(table)));
    // Validation records the partner in these fields; validationPreChecks expects them still NULL
    // after a refused validation.
    QVERIFY(sql(QStringLiteral("UPDATE gest_detalii SET partener_cautare_furnizor=NULL, partener_cautare_client=NULL "
                               "WHERE username=?"),
                {m_user}));
    // Removes the keys an earlier validation stored, so the checks on tipdocid and the other keys
    // see only this test's writes.
    QuorlixTest::clearSettings();
}

int TestFacturi::postInvoice(int mode, const QString &partner, const QString &quantity, const QString &price,
                             const QString &recorded)
{
    // This recorder answers only the details editor: the partner name, "D 1" and "F 1" fill its
    // first edits in that order, and any other dialog is rejected.
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form)
            return int(QDialog::Rejected);
        const QStringList values = {partner, QStringLiteral("D 1"), QStringLiteral("F 1")};
        // Stops at the shorter of the editor's edits and the three values, so an editor with fewer
        // fields gets only the leading ones.
        for (int n = 0; n < form->lineEdits().size() && n < values.size(); ++n)
            form->lineEdits().at(n)->setText(values.at(n));
        return int(QDialog::Accepted);
    });
    QuorlixMessageRecorder boxes;
    QGestPrelucrari runner;
    // Stays true unless a script actually ran; each early `return 0` skips the script entirely.
    bool failed = true;
    if (mode == 0) {
        // Stages one receipt line of store 1, group 10, article 1 at 21 % VAT, with the VAT
        // rounded by SQL; for example 10 × 10.00 gives ROUND(21.0, 2) = 21.00. valoare_intrare is
        // NULL unless `recorded` is given.
        if (!sql(QStringLiteral("UPDATE gest_detalii SET id_document_validare=1 WHERE username=?"), {m_user})
            || !sql(QStringLiteral("INSERT INTO gest_intrari (id_store, id_group, id_articol, id_codbara, cantitate, "
                                   "pret_intrare, procent_tva, valoare_tva, username, valoare_intrare) VALUES (1, 10, 1, "
                                   "0, ?, ?, 21, ROUND(? * ? * 21 / 100, 2), ?, ?)"),
                    {quantity, price, quantity, price, m_user, recorded.isEmpty() ? QVariant() : QVariant(recorded)}))
            return 0;
        // runScript returns true on failure: section "11" of validint.sql, with "." as the
        // argument.
        failed = runner.runScript(QStringLiteral("11"), QStringLiteral("validint.sql"), QStringLiteral("."));
    } else {
        // Sells from the newest stock lot of article 1 in store 1, so a receipt must be posted
        // first; that is why issue tests post Beta's 30 units at 5.00 before anything else. With
        // no lot, MAX gives NULL and the string is empty.
        const QString stoc = value(QStringLiteral("SELECT MAX(id_stoc) FROM gest_stoc WHERE id_store=1 AND id_articol=1"));
        if (!sql(QStringLiteral("UPDATE gest_detalii SET id_document_validare=2 WHERE username=?"), {m_user})
            || !sql(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, "
                                   "id_stoc_pret, id_codbara, cantitate, pret_vanzare, procent_tva, valoare_tva, "
                                   "tip_iesire) VALUES (?, 1, 10, 1, ?, 0, 0, ?, ?, 21, ROUND(? * ? * 21 / 100, 2), 0)"),
                    {m_user, stoc, quantity, price, quantity, price}))
            return 0;
        // Runs section "21" of validies.sql on the staged issue line.
        failed = runner.runScript(QStringLiteral("21"), QStringLiteral("validies.sql"), QStringLiteral("."));
    }
    // Any box counts as a failure even when the script itself reported success.
    if (failed || !boxes.isEmpty()) {
        qWarning("posting failed: %s", boxes.isEmpty() ? "" : qPrintable(boxes.last().text));
        return 0;
    }
    // Returns the newest header id, which is the invoice just posted as long as nothing else was
    // posted in between.
    return value(QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc")).toInt();
}

int TestFacturi::addInvoice(int mode, int partner, const QString &total, const QString &payment, const QString &toPay,
                            const QString &date, const QString &number)
{
    // Writes only the header and the balance row, with no entry lines; doc_number defaults to "F",
    // and doc_aux_number is "AUX " followed by the number ("AUX " alone when none is given).
    if (!sql(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, doc_aux_number, "
                            "date_operation, username) VALUES (?, ?, ?, ?, ?, ?)"),
             {mode == 0 ? 1 : 2, partner, number.isEmpty() ? QStringLiteral("F") : number,
              QStringLiteral("AUX ") + number, date, m_user}))
        return 0;
    // LAST_INSERT_ID on the same connection gives the header just inserted.
    const QString doc = value(QStringLiteral("SELECT LAST_INSERT_ID()"));
    const QString table = mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti");
    if (!sql(QStringLiteral("INSERT INTO %1 (id_arhiva_doc, id_partener, total, payment, to_pay) VALUES (?, ?, ?, ?, ?)")
                 .arg(table),
             {doc, partner, total, payment, toPay}))
        return 0;
    // Returns the balance row's id (id_furnizor or id_client), not the header's. Tests compare it
    // with currentInvoiceId() and column 0 of the list, and pass it as the scripts' id list.
    return value(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
}

bool TestFacturi::pay(int mode, int documentType, const QString &ids, const QString &number, const QString &code)
{
    // The script reads the type to post from the user's id_document_validare, so it is set before
    // the run.
    if (!sql(QStringLiteral("UPDATE gest_detalii SET id_document_validare=? WHERE username=?"), {documentType, m_user}))
        return false;
    // An empty `code` takes the type's code_document as the section; paymentRefused passes its
    // sections explicitly.
    const QString section = !code.isEmpty() ? code : value(QStringLiteral("SELECT code_document FROM gest_documente WHERE id_document=?"),
                                  {documentType});
    QuorlixUiRecorder ui;
    QStringList shown;
    // Records which fields the number editor showed and types the document number into its first
    // edit.
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form)
            return int(QDialog::Rejected);
        shown = form->columns();
        form->lineEdits().at(0)->setText(number);
        return int(QDialog::Accepted);
    });
    QGestPrelucrari runner;
    // `ids` is the script's argument, a parenthesised list of balance-row ids such as "(3,4)".
    const bool failed =
        runner.runScript(section, mode == 0 ? QStringLiteral("validpla.sql") : QStringLiteral("validinc.sql"), ids);
    // Only warns: a dialog that never opened leaves `shown` empty and produces this warning
    // without failing the test.
    if (shown != QStringList{QStringLiteral("doc_numar")})
        qWarning("the number dialog showed %s", qPrintable(shown.join(QLatin1Char(','))));
    return !failed;
}

bool TestFacturi::cancel(const QString &section, int document)
{
    QGestPrelucrari runner;
    // The document id is passed as the script's argument; runScript's true means failure, hence
    // the negation.
    return !runner.runScript(section, QStringLiteral("anulare.sql"), QString::number(document));
}

QString TestFacturi::books()
{
    QStringList out;
    for (const QString &t : kBooks) {
        QSqlQuery q(QuorlixDb::company());
        // CHECKSUM TABLE returns the table name and its checksum; column 1 is the checksum. When
        // no row comes back, the checksum is left empty.
        q.exec(QStringLiteral("CHECKSUM TABLE ") + t);
        out << t + QLatin1Char('=') + (q.next() ? q.value(1).toString() : QString());
    }
    return out.join(QLatin1Char(' '));
}

QString TestFacturi::journals()
{
    // Debits count plus and credits minus over every line, cancelled or not, grouped by account
    // value. A posted receipt crediting 121.00 to 401.01 shows as "401.01:-121.00".
    return value(QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT(a, ':', s) ORDER BY a SEPARATOR ' ') FROM (SELECT p.value_account a, "
        "SUM(IF(c.debit_credit=0, c.suma, -c.suma)) s FROM quorlix_centr_cont c JOIN quorlix_plan_cont p "
        "ON p.id_account=c.id_account GROUP BY p.value_account) x"));
}

int TestFacturi::unbalancedEntries()
{
    // A header with no lines has a NULL sum, which IFNULL turns into 1, so it is counted as
    // unbalanced too.
    return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT r.id_centr_row FROM quorlix_centr_row r "
                                "LEFT JOIN quorlix_centr_cont c ON c.id_centr_row=r.id_centr_row GROUP BY r.id_centr_row "
                                "HAVING IFNULL(SUM(IF(c.debit_credit=0, c.suma, -c.suma)), 1)<>0) x"))
        .toInt();
}

QString TestFacturi::entryOf(int document)
{
    // Debits (debit_credit 0) come before credits; the order within one side is not fixed. A
    // document with no lines gives NULL, read as an empty string.
    return value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(IF(c.debit_credit=0, 'D ', 'C '), p.value_account, ' ', "
                                "c.suma) ORDER BY c.debit_credit SEPARATOR '; ') FROM quorlix_centr_row r, "
                                "quorlix_centr_cont c, quorlix_plan_cont p WHERE c.id_centr_row=r.id_centr_row "
                                "AND p.id_account=c.id_account AND r.id_arhiva_doc=?"),
                 {document});
}

QString TestFacturi::invoiceState(int mode, int document)
{
    // After 50.00 of a marked 50.00 is paid, this reads "50.00/0.00".
    return value(QStringLiteral("SELECT CONCAT(payment, '/', to_pay) FROM %1 WHERE id_arhiva_doc=?")
                     .arg(mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti")),
                 {document});
}

QString TestFacturi::partnerLedger(int mode)
{
    // The sign follows the partners' side: for suppliers credits on 401.01 count plus, for
    // customers debits on 4111. Only lines with anulat=0 count, and partners netting zero are
    // dropped, as in openInvoices. Both therefore read "" once every invoice is settled.
    return value(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(CONCAT(p, ':', s) ORDER BY p SEPARATOR ' '), '') FROM "
                                "(SELECT d.id_partener p, SUM(IF(c.debit_credit=?, c.suma, -c.suma)) s "
                                "FROM quorlix_centr_cont c JOIN quorlix_centr_row r ON r.id_centr_row=c.id_centr_row "
                                "JOIN gest_arhiva_doc d ON d.id_arhiva_doc=r.id_arhiva_doc "
                                "JOIN quorlix_plan_cont a ON a.id_account=c.id_account "
                                "WHERE a.value_account=? AND c.anulat=0 GROUP BY d.id_partener HAVING s<>0) x"),
                 {mode == 0 ? 1 : 0, mode == 0 ? QStringLiteral("401.01") : QStringLiteral("4111")});
}

QString TestFacturi::openInvoices(int mode)
{
    // Compared with partnerLedger, partner by partner, in anotherUserMeanwhile.
    return value(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(CONCAT(p, ':', s) ORDER BY p SEPARATOR ' '), '') FROM "
                                "(SELECT id_partener p, SUM(total-payment) s FROM %1 GROUP BY id_partener "
                                "HAVING s<>0) x")
                     .arg(mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti")));
}

// ---- scripts ----------------------------------------------------------------

void TestFacturi::payAndCancel_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("cancelSection");
    // In every row the expected centraliser id equals the document type.
    QTest::addColumn<int>("centraliser");
    QTest::addColumn<QString>("entry");
    // 10 × 10.00 + 21 % = 121.00 per invoice; 50.00 of the first is settled.
    QTest::newRow("supplier paid in cash") << 0 << 4 << "03" << 4 << "D 401.01 50.00; C 5311 50.00";
    QTest::newRow("supplier paid by bank") << 0 << 6 << "03" << 6 << "D 401.01 50.00; C 5121.01 50.00";
    QTest::newRow("customer collected in cash") << 1 << 5 << "04" << 5 << "D 5311 50.00; C 4111 50.00";
    QTest::newRow("customer collected by bank") << 1 << 7 << "04" << 7 << "D 5121.01 50.00; C 4111 50.00";
}

// An invoice posted by the receipt or issue script, partly paid through the
// payment or receipt script, then the payment cancelled: every balance and
// every account is back where it was.
void TestFacturi::payAndCancel()
{
    QFETCH(int, mode);
    QFETCH(int, documentType);
    QFETCH(QString, cancelSection);
    QFETCH(int, centraliser);
    QFETCH(QString, entry);
    // Beta's receipt puts 30 units in stock, so the two issues of 10 find a lot to sell from.
    if (mode == 1) // stock to sell
        QVERIFY(postInvoice(0, QStringLiteral("Beta SRL"), QStringLiteral("30"), QStringLiteral("5.00")));
    const int first = postInvoice(mode, QStringLiteral("Alfa SRL"), QStringLiteral("10"), QStringLiteral("10.00"));
    const int second = postInvoice(mode, QStringLiteral("Alfa SRL"), QStringLiteral("10"), QStringLiteral("10.00"));
    QVERIFY(first > 0 && second > 0);
    const QString table = mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti");
    const QString idColumn = mode == 0 ? QStringLiteral("id_furnizor") : QStringLiteral("id_client");
    // A freshly posted invoice has nothing paid and nothing marked.
    QCOMPARE(invoiceState(mode, first), QStringLiteral("0.00/0.00"));
    const QString journalsBefore = journals();
    QVERIFY(!journalsBefore.isEmpty());
    // The payment header must carry the same partner as the invoice it pays.
    const QString partner = value(QStringLiteral("SELECT id_partener FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {first});

    // The first marked for 50.00, the second listed with nothing marked.
    QVERIFY(sql(QStringLiteral("UPDATE %1 SET to_pay=50 WHERE id_arhiva_doc=?").arg(table), {first}));
    // The script's argument lists balance-row ids, not header ids.
    const QString ids = QStringLiteral("(%1,%2)").arg(
        value(QStringLiteral("SELECT %1 FROM %2 WHERE id_arhiva_doc=?").arg(idColumn, table), {first}),
        value(QStringLiteral("SELECT %1 FROM %2 WHERE id_arhiva_doc=?").arg(idColumn, table), {second}));
    {
        QuorlixMessageRecorder boxes;
        QVERIFY(pay(mode, documentType, ids, QStringLiteral("OP 7")));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    }
    // The payment is the newest header.
    const int payment = value(QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc")).toInt();
    // The trailing separator shows anulat is an empty string rather than NULL, because CONCAT_WS
    // skips NULL arguments.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', id_document, id_partener, doc_number, date_operation, username, "
                                  "anulat) FROM gest_arhiva_doc WHERE id_arhiva_doc=?"),
                   {payment}),
             QStringLiteral("%1|%2|OP 7|%3|%4|").arg(documentType).arg(partner, kDate, m_user));
    // Exactly one payment row, pointing at the first invoice's header id, for the 50.00 marked;
    // the unmarked second invoice gets none.
    QCOMPARE(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id_document_incasare_plata, ':', "
                                  "valoare_document_incasare_plata)) FROM gest_arhiva_row WHERE id_arhiva_doc=?"),
                   {payment}),
             QStringLiteral("%1:50.00").arg(first));
    // The marked amount moved into payment and the mark was cleared.
    QCOMPARE(invoiceState(mode, first), QStringLiteral("50.00/0.00"));
    QCOMPARE(invoiceState(mode, second), QStringLiteral("0.00/0.00"));
    QCOMPARE(entryOf(payment), entry);
    QCOMPARE(value(QStringLiteral("SELECT id_centr_doc FROM quorlix_centr_row WHERE id_arhiva_doc=?"), {payment}).toInt(),
             centraliser);
    QCOMPARE(unbalancedEntries(), 0);

    {
        QuorlixMessageRecorder boxes;
        // The cancel section is chosen by kind, "03" for suppliers and "04" for customers,
        // whatever the cash or bank type.
        QVERIFY(cancel(cancelSection, payment));
        QVERIFY(boxes.isEmpty());
    }
    // 'A' marks the payment header as cancelled.
    QCOMPARE(value(QStringLiteral("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {payment}),
             QStringLiteral("A"));
    QCOMPARE(invoiceState(mode, first), QStringLiteral("0.00/0.00"));
    QCOMPARE(invoiceState(mode, second), QStringLiteral("0.00/0.00"));
    // The journals read exactly as before the payment, so the cancel left no net amount on any
    // account.
    QCOMPARE(journals(), journalsBefore);
    // The payment's own entry lines are gone.
    QCOMPARE(entryOf(payment), QString());
    QCOMPARE(unbalancedEntries(), 0);

    // A second cancel, or the other kind's section, takes nothing off twice.
    const QString after = books();
    const QString otherSection = cancelSection == QLatin1String("03") ? QStringLiteral("04") : QStringLiteral("03");
    for (const QString &section : {cancelSection, otherSection}) {
        QuorlixMessageRecorder boxes;
        // Each refusal must both fail and raise a box.
        QVERIFY(!cancel(section, payment));
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(books(), after);
    }
    // This recorder catches the box of the next refusal without checking it, so nothing waits.
    QuorlixMessageRecorder boxes;
    // An invoice is not a payment, so cancelling it with the other kind's section must write
    // nothing.
    QVERIFY(!cancel(otherSection, first));
    QCOMPARE(books(), after);
}

void TestFacturi::paymentRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("section");
    // Per invoice: "partner:to_pay".
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("message");
    // Partners 10 and 12 share the name "Alfa SRL", so the "two suppliers of one name" row checks
    // that the refusal goes by partner id, not by name.
    QTest::newRow("nothing marked") << 0 << 4 << "31" << QStringList{"10:0", "10:0"} << "Valoarea de plata este zero";
    QTest::newRow("marks that cancel out") << 1 << 5 << "41" << QStringList{"10:100", "10:-100"}
                                           << "Valoarea de incasat este zero";
    QTest::newRow("two suppliers of one name") << 0 << 6 << "32" << QStringList{"10:10", "12:10"}
                                               << "Nu puteti plati pentru mai multi furnizori";
    QTest::newRow("two customers") << 1 << 7 << "42" << QStringList{"10:10", "11:5", "12:0"}
                                   << "Nu puteti incasa de la mai multi clienti";
    // Type 5 run with section "31", and type 4 with "41", check that the script refuses a document
    // type of the wrong kind.
    QTest::newRow("a receipt type for a payment") << 0 << 5 << "31" << QStringList{"10:10"}
                                                  << "Tipul de document ales nu este un document de plata";
    QTest::newRow("a payment type for a receipt") << 1 << 4 << "41" << QStringList{"10:10"}
                                                  << "Tipul de document ales nu este un document de incasare";
}

void TestFacturi::paymentRefused()
{
    QFETCH(int, mode);
    QFETCH(int, documentType);
    QFETCH(QString, section);
    QFETCH(QStringList, marks);
    QFETCH(QString, message);
    QStringList ids;
    for (const QString &mark : marks) {
        const QStringList parts = mark.split(QLatin1Char(':'));
        // The list of balance-row ids becomes the script's argument, e.g. "(5,6)".
        const int id = addInvoice(mode, parts.at(0).toInt(), QStringLiteral("100"), QStringLiteral("0"), parts.at(1));
        QVERIFY(id > 0);
        ids << QString::number(id);
    }
    const QString before = books();
    QuorlixMessageRecorder boxes;
    // The section is passed explicitly, so the given type is not used to look one up.
    QVERIFY(!pay(mode, documentType, QLatin1Char('(') + ids.join(QLatin1Char(',')) + QLatin1Char(')'),
                 QStringLiteral("OP 2"), section));
    bool told = false;
    // Other boxes may appear as well; it is enough that one of them carries the expected text.
    for (const QuorlixMessage::Request &box : boxes.boxes())
        told = told || box.text.contains(message);
    QVERIFY2(told, qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // A refusal leaves every booked table as it was.
    QCOMPARE(books(), before);
}

// ---- window -----------------------------------------------------------------

void TestFacturi::openingShowsEmptyLists()
{
    addInvoice(0, 10, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    // The window lists nothing until reload() is called, even though an invoice exists.
    QFacturiFurnizori window(QStringLiteral("Facturi furnizori"), 0);
    QCOMPARE(window.invoicesModel()->rowCount(), 0);
    QCOMPARE(window.invoicesModel()->columnCount(), 0);
    QCOMPARE(window.linesModel()->rowCount(), 0);
    // With no list the totals pane still exists, holding "0.00".
    QCOMPARE(window.invoiceTotalsModel()->index(0, 1).data().toString(), QStringLiteral("0.00"));
    QCOMPARE(window.invoiceTotalsModel()->columnCount(), 5);
    QCOMPARE(window.lineTotalsModel()->columnCount(), 4);
    QStringList enabled;
    for (QAction *a : window.commandActions())
        if (a->isEnabled())
            enabled << a->text();
    // Before any list is read, only search and close are enabled.
    QCOMPARE(enabled, (QStringList{"Cautare - F9", "Inchide - Esc"}));
}

void TestFacturi::defaultLists_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("suppliers") << 0;
    QTest::newRow("customers") << 1;
}

void TestFacturi::defaultLists()
{
    QFETCH(int, mode);
    // Totals 1234.50 + 10.00 = 1244.50; nothing is paid, so the balance column (3) equals the
    // total column (1).
    const int big = addInvoice(mode, 10, QStringLiteral("1234.50"), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("2026-03-01"), QStringLiteral("N1"));
    const int small = addInvoice(mode, 11, QStringLiteral("10.00"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("2026-03-02"), QStringLiteral("N2"));
    QFacturiFurnizori window(QStringLiteral("Facturi"), mode);
    window.reload();
    QQuorlixSqlModel *model = window.invoicesModel();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(window.invoiceTotalsModel()->index(0, 1).data().toString(), QStringLiteral("1,244.50"));
    QCOMPARE(window.invoiceTotalsModel()->index(0, 3).data().toString(), QStringLiteral("1,244.50"));
    // The last invoice (partner, then date order) is current, its rows shown.
    QCOMPARE(window.currentInvoiceId(), QString::number(small));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), mode == 0 ? QStringLiteral("Furnizor") : QStringLiteral("Client"));
    // Column 3 shows the supplier's aux number ("AUX N1") but the customer's own number; column 8
    // is the number in both lists.
    QCOMPARE(model->index(0, 3).data().toString(), mode == 0 ? QStringLiteral("AUX N1") : QStringLiteral("N1"));
    QCOMPARE(model->index(0, 8).data().toString(), QStringLiteral("N1"));

    // Paid in full leaves the list; overpaid stays with a negative balance.
    const QString table = mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti");
    const QString idColumn = mode == 0 ? QStringLiteral("id_furnizor") : QStringLiteral("id_client");
    // Paid in full, the first invoice leaves the list. The second has total 100 and payment 120,
    // so its balance is -20.00 and it stays.
    QVERIFY(sql(QStringLiteral("UPDATE %1 SET payment=total WHERE %2=?").arg(table, idColumn), {big}));
    QVERIFY(sql(QStringLiteral("UPDATE %1 SET total=100, payment=120 WHERE %2=?").arg(table, idColumn), {small}));
    window.reload();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data().toString(), QString::number(small));
    QCOMPARE(model->index(0, 6).data().toString(), QStringLiteral("-20.00"));
    QCOMPARE(window.invoiceTotalsModel()->index(0, 3).data().toString(), QStringLiteral("-20.00"));
    // Mark is enabled once the list has rows.
    QVERIFY(window.commandActions().at(2)->isEnabled());
}

void TestFacturi::paneTotalsTheInvoice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("value"); // a retail receipt line's recorded value
    QTest::addColumn<QString>("shown"); // the quantity in the rows pane
    QTest::addColumn<QStringList>("totals"); // without VAT, VAT, with VAT
    // Added to the stored total after posting: a register's sale whose row
    // prices do not add back to its debt to the ban.
    QTest::addColumn<QString>("apart");
    // 1.125 × 40.00 = 45.00, with VAT ROUND(9.45, 2) = 9.45, total 54.45.
    QTest::newRow("weighed receipt") << 0 << "1.125" << "40.00" << "" << "1.125"
                                     << QStringList{"45.00", "9.45", "54.45"} << QString();
    // 1.004 × 10.00 = 10.04 and 10.04 × 21 % = 2.1084, rounded to 2.11, total 12.15. The third
    // decimal moves the amount by 0.04.
    QTest::newRow("third decimal that moves the ban") << 0 << "1.004" << "10.00" << "" << "1.004"
                                                      << QStringList{"10.04", "2.11", "12.15"} << QString();
    QTest::newRow("whole quantity, as before") << 0 << "10" << "10.00" << "" << "10.000"
                                               << QStringList{"100.00", "21.00", "121.00"} << QString();
    // The recorded 3.70 replaces 3 × 1.23 = 3.69, but the VAT comes from the staged line,
    // ROUND(0.7749, 2) = 0.77, so the total is 3.70 + 0.77 = 4.47.
    QTest::newRow("retail line at its recorded value") << 0 << "3" << "1.23" << "3.70" << "3.000"
                                                       << QStringList{"3.70", "0.77", "4.47"} << QString();
    QTest::newRow("weighed sale") << 1 << "1.125" << "40.00" << "" << "1.125" << QStringList{"45.00", "9.45", "54.45"} << QString();
    // 0.333 × 19.99 = 6.65667, shown 6.66; VAT ROUND(1.3979, 2) = 1.40; total 8.06.
    QTest::newRow("sale rounded to the ban") << 1 << "0.333" << "19.99" << "" << "0.333"
                                             << QStringList{"6.66", "1.40", "8.06"} << QString();
    // The rows give 9.99 + 2.10 = 12.09, and the stored total is then raised by 0.01 to 12.10. The
    // expected pane still matches the list: 10.00, 2.10 and 12.10.
    QTest::newRow("sale whose rows miss its total by a ban") << 1 << "3" << "3.33" << "" << "3.000"
                                                           << QStringList{"10.00", "2.10", "12.10"} << "0.01";
}

// The rows pane totals what the invoice was made of, from the stored rows,
// and so equals the invoice's total in the list; a weighed quantity shows
// its third decimal.
void TestFacturi::paneTotalsTheInvoice()
{
    QFETCH(int, mode);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QStringList, totals);
    QFETCH(QString, apart);
    // Beta's receipt gives the sale a stock lot.
    if (mode == 1)
        QVERIFY(postInvoice(0, QStringLiteral("Beta SRL"), QStringLiteral("30"), QStringLiteral("5.00")));
    const int document = postInvoice(mode, QStringLiteral("Alfa SRL"), quantity, price, value);
    QVERIFY(document > 0);
    // Raised after posting and before the window reads the list, so both the list and the pane see
    // the raised total.
    if (!apart.isEmpty())
        QVERIFY(sql(QStringLiteral("UPDATE %1 SET total=total+? WHERE id_arhiva_doc=?")
                        .arg(mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti")),
                    {apart, document}));
    QuorlixMessageRecorder boxes;
    QFacturiFurnizori window(QStringLiteral("Facturi"), mode);
    window.reload();
    QQuorlixSqlModel *model = window.invoicesModel();
    const int row = partnerRow(model, QStringLiteral("Alfa SRL"));
    QVERIFY(row >= 0);
    // Making the invoice's row current is what loads its lines into the rows pane.
    window.invoicesView()->setCurrentIndex(model->index(row, 1));
    QCOMPARE(window.linesModel()->rowCount(), 1);
    QCOMPARE(window.linesModel()->index(0, 3).data().toString(), shown);
    QStringList pane;
    for (int c = 1; c <= 3; ++c)
        pane << window.lineTotalsModel()->index(0, c).data().toString();
    QCOMPARE(pane, totals);
    // Column 4 of the list is the invoice's total with VAT, the same as the pane's last figure.
    QCOMPARE(model->index(row, 4).data().toString(), totals.at(2));
    // The row's value stays out of sight: the pane shows its six columns.
    QVERIFY(window.linesView()->isColumnHidden(6));
    QVERIFY(!window.linesView()->isColumnHidden(5));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
}

// Mark takes every selected row (blocks apart too) for its whole balance and
// leaves the last selected row current; UnMark clears and keeps the current row.
void TestFacturi::markAndUnmark()
{
    int day = 0;
    // Each invoice has payment 40 and to_pay 5, so Mark sets to_pay to total minus payment: 60 and
    // 260 for the selected rows 0 and 2. Dated on days 1 to 3, the three rows keep their order.
    for (const char *total : {"100.00", "200.00", "300.00"})
        QVERIFY(addInvoice(0, 10, QLatin1String(total), QStringLiteral("40"), QStringLiteral("5"),
                           QStringLiteral("2026-03-0%1").arg(++day)));
    QFacturiFurnizori window(QStringLiteral("Facturi furnizori"), 0);
    window.reload();
    QQuorlixTableView *view = window.invoicesView();
    QItemSelectionModel *selection = view->selectionModel();
    selection->clearSelection();
    // Rows 0 and 2 are selected apart, with row 1 left out between them.
    selection->select(window.invoicesModel()->index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(window.invoicesModel()->index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.commandActions().at(2)->trigger();
    const QString toPay = QStringLiteral("SELECT GROUP_CONCAT(to_pay ORDER BY id_furnizor) FROM gest_furnizori");
    QCOMPARE(value(toPay), QStringLiteral("60.00,5.00,260.00"));
    QCOMPARE(view->currentIndex().row(), 2);
    QCOMPARE(window.invoicesModel()->index(0, 7).data().toString(), QStringLiteral("60.00"));
    // The marked total 60 + 5 + 260 = 325.00; row 1 keeps its old mark of 5.
    QCOMPARE(window.invoiceTotalsModel()->index(0, 4).data().toString(), QStringLiteral("325.00"));

    // The expected result clears row 1 as well, so making it current also selects it; row 0 is
    // then added to the selection.
    view->setCurrentIndex(window.invoicesModel()->index(1, 1));
    selection->select(window.invoicesModel()->index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.commandActions().at(3)->trigger();
    QCOMPARE(value(toPay), QStringLiteral("0.00,0.00,260.00"));
    QCOMPARE(view->currentIndex().row(), 1);

    // Nothing selected: a box, nothing written.
    selection->clearSelection();
    QuorlixMessageRecorder boxes;
    window.commandActions().at(2)->trigger();
    window.commandActions().at(3)->trigger();
    // Mark and UnMark each refuse with one "Eroare" box when nothing is selected.
    QCOMPARE(boxes.titles(), (QStringList{"Eroare", "Eroare"}));
    QCOMPARE(value(toPay), QStringLiteral("0.00,0.00,260.00"));
}

// "Listare - L" names the selected invoices, one a line, in the selection walk.
void TestFacturi::listSelected()
{
    for (int partner : {10, 11, 12})
        QVERIFY(addInvoice(0, partner, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("2026-03-0%1").arg(partner - 9)));
    QFacturiFurnizori window(QStringLiteral("Facturi furnizori"), 0);
    window.reload();
    QItemSelectionModel *selection = window.invoicesView()->selectionModel();
    QQuorlixSqlModel *model = window.invoicesModel();
    QuorlixMessageRecorder boxes;
    selection->clearSelection();
    // With nothing selected, listing raises the "Selectati cel putin un rand" error box.
    window.commandActions().at(7)->trigger();
    selection->select(model->index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(model->index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window.commandActions().at(7)->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).title, QStringLiteral("Eroare"));
    QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("Selectati cel putin un rand"));
    QCOMPARE(boxes.last().title, QStringLiteral("Selectie"));
    // Column 0 of each selected row, in selection order, each followed by a newline.
    QCOMPARE(boxes.last().text, model->index(0, 0).data().toString() + QLatin1Char('\n')
                                    + model->index(2, 0).data().toString() + QLatin1Char('\n'));
}

void TestFacturi::editAmount_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain amount") << QVariant(QStringLiteral("75.5")) << "75.50" << false;
    QTest::newRow("grouped amount") << QVariant(QStringLiteral("1,250.50")) << "1250.50" << false;
    QTest::newRow("negative, above the balance alike") << QVariant(QStringLiteral("-20")) << "-20.00" << false;
    QTest::newRow("proposal kept") << QVariant(QStringLiteral("5.00")) << "5.00" << false;
    // The amount as a Romanian user types it; what reads two ways or would be
    // rounded is refused, never guessed.
    QTest::newRow("decimal comma") << QVariant(QStringLiteral("40,33")) << "40.33" << false;
    QTest::newRow("grouped the Romanian way") << QVariant(QStringLiteral("1.250,50")) << "1250.50" << false;
    // "1,500" could be 1.5 or 1500, so it is refused and the proposed 5.00 stays.
    QTest::newRow("comma read two ways") << QVariant(QStringLiteral("1,500")) << "5.00" << true;
    QTest::newRow("third decimal") << QVariant(QStringLiteral("12.345")) << "5.00" << true;
    QTest::newRow("15-digit typo") << QVariant(QStringLiteral("123456789012345")) << "5.00" << true;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << "5.00" << true;
    // Input carrying a quote must be refused without touching payment, which the "/0.00" in the
    // check shows.
    QTest::newRow("a statement") << QVariant(QStringLiteral("1', payment='0")) << "5.00" << true;
    QTest::newRow("empty") << QVariant(QString()) << "5.00" << true;
    // No answer is queued; the expected result keeps 5.00 and raises no error box.
    QTest::newRow("cancelled") << QVariant() << "5.00" << false;
}

void TestFacturi::editAmount()
{
    QFETCH(QVariant, answer);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    // A second customer invoice, for partner 11, comes after partner 10's and becomes the current
    // row.
    addInvoice(1, 10, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    const int id = addInvoice(1, 11, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("5"));
    QFacturiFurnizori window(QStringLiteral("Facturi clienti"), 1);
    window.reload();
    QCOMPARE(window.currentInvoiceId(), QString::number(id));
    QuorlixUiRecorder ui;
    if (answer.isValid())
        ui.answer(QStringLiteral("text"), answer);
    QuorlixMessageRecorder boxes;
    // Action 4 asks once, titled "Incasari/Plati", proposing the current to_pay 5.00 as its text.
    window.commandActions().at(4)->trigger();
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("Incasari/Plati"));
    QCOMPARE(ui.requests().first().args.value(QStringLiteral("text")).toString(), QStringLiteral("5.00"));
    // Both to_pay and payment are checked, so an answer can never move payment.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(to_pay, '/', payment) FROM gest_clienti WHERE id_client=?"), {id}),
             stored + QStringLiteral("/0.00"));
    QCOMPARE(boxes.has(QStringLiteral("Eroare")), refused);
    // The edit keeps the same invoice current.
    QCOMPARE(window.invoicesView()->currentIndex().row(), 1);
}

void TestFacturi::validationPreChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("marks"); // "partner:to_pay"
    QTest::addColumn<bool>("closedMonth");
    QTest::addColumn<QString>("message");
    // A month row flagged 'D' for the working date's year and month closes it.
    QTest::newRow("closed month") << 0 << QStringList{"10:10"} << true << "Luna inchisa nu mai puteti crea documente";
    QTest::newRow("nothing marked") << 0 << QStringList{"10:0", "11:0"} << false << "Valoarea de plata este zero";
    QTest::newRow("marks that cancel out") << 1 << QStringList{"10:100", "10:-100"} << false
                                           << "Valoarea de incasat este zero";
    // Partner 11 has one zero mark and one marked invoice; the marked one alone makes a second
    // supplier.
    QTest::newRow("two suppliers") << 0 << QStringList{"10:10", "11:0", "11:10"} << false
                                   << "Nu puteti plati pentru mai multi furnizori cu un singur document de plata";
    QTest::newRow("two customers") << 1 << QStringList{"10:10", "11:10"} << false
                                   << "Nu puteti incasa de la mai multi clienti cu un singur document de incasare";
}

void TestFacturi::validationPreChecks()
{
    QFETCH(int, mode);
    QFETCH(QStringList, marks);
    QFETCH(bool, closedMonth);
    QFETCH(QString, message);
    for (const QString &mark : marks)
        QVERIFY(addInvoice(mode, mark.section(QLatin1Char(':'), 0, 0).toInt(), QStringLiteral("100"), QStringLiteral("0"),
                           mark.section(QLatin1Char(':'), 1)));
    if (closedMonth)
        QVERIFY(sql(QStringLiteral("INSERT INTO quorlix_years_months (quorlix_year, quorlix_month, inchis) "
                                   "VALUES (2026, 3, 'D')")));
    QFacturiFurnizori window(QStringLiteral("Facturi"), mode);
    window.reload();
    const QString before = books();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // Action 5 is validation. Each refusal here comes before the type chooser opens.
    window.commandActions().at(5)->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(boxes.last().text, message);
    QVERIFY(ui.requests().isEmpty()); // no chooser
    QCOMPARE(books(), before);
    // CONCAT_WS over two NULLs gives an empty string, so a refused validation recorded no partner.
    QCOMPARE(value(QStringLiteral("SELECT CONCAT_WS('|', partener_cautare_furnizor, partener_cautare_client) "
                                  "FROM gest_detalii WHERE username=?"),
                   {m_user}),
             QString());
}

// A user granted no type of the kind sees an empty chooser: OK there is a
// cancel. Nothing posts, no key is written, no other window is told, and the
// list is still read again.
void TestFacturi::emptyChooserPostsNothing()
{
    const int id = addInvoice(0, 10, QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("100"));
    // Revokes the two supplier types (4 and 6) that the chooser would otherwise offer.
    QVERIFY(sql(QStringLiteral("DELETE FROM gest_users_documente WHERE username=? AND id_document IN (4, 6)"), {m_user}));
    QFacturiFurnizori window(QStringLiteral("Facturi furnizori"), 0);
    window.reload();
    QSignalSpy arhiva(&window, &QFacturiFurnizori::refreshArhivaSignal);
    QSignalSpy jurnale(&window, &QFacturiFurnizori::refreshJurnaleSignal);
    QuorlixUiRecorder ui;
    int listed = -1;
    QString before;
    // Changed while the chooser is open: the list read again shows it.
    ui.answerDialog([&](QDialog *d) {
        // Counts the chooser's rows, then changes the invoice while the chooser is open. The books
        // are captured after that change, so the later comparison covers only what follows the
        // chooser.
        listed = d->findChild<QTableView *>()->model()->rowCount();
        sql(QStringLiteral("UPDATE gest_furnizori SET to_pay=99 WHERE id_furnizor=?"), {id});
        before = books();
        return int(QDialog::Accepted);
    });
    QuorlixMessageRecorder boxes;
    window.commandActions().at(5)->trigger();
    // The grants come back before any check, so a failing check cannot leave them revoked for
    // later tests.
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_users_documente (id_document, username) VALUES (4, ?), (6, ?)"),
                {m_user, m_user}));
    QCOMPARE(listed, 0);
    QCOMPARE(ui.requests().size(), 1); // the chooser, no number dialog
    QVERIFY(boxes.isEmpty());
    QCOMPARE(books(), before);
    QCOMPARE(arhiva.count(), 0);
    QCOMPARE(jurnale.count(), 0);
    QVERIFY(!QSettings().contains(g_currentDatabase + QStringLiteral("/tipdocid")));
    // The list shows the 99.00 written while the chooser was open, so it was read again.
    QCOMPARE(window.invoicesModel()->index(0, 7).data().toString(), QStringLiteral("99.00"));
    // The partner was recorded before the choice.
    QCOMPARE(value(QStringLiteral("SELECT partener_cautare_furnizor FROM gest_detalii WHERE username=?"), {m_user}),
             QStringLiteral("Alfa SRL"));
}

void TestFacturi::validateThroughWindow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<int>("documentType");
    QTest::addColumn<QString>("cancelSection");
    QTest::addColumn<QString>("keys"); // tipdocid feldocid idjurnale idcentr
    // The four QSettings values expected after validation, joined by spaces in the order of the
    // key list.
    QTest::newRow("a supplier paid: Plata furnizor") << 0 << "Plata furnizor" << 4 << "03" << "1 4 3 4";
    QTest::newRow("a supplier paid by bank") << 0 << "Plata furnizor prin banca" << 6 << "03" << "1 6 4 6";
    QTest::newRow("a customer collected: Incasare client") << 1 << "Incasare client" << 5 << "04" << "0 5 3 5";
    QTest::newRow("a customer collected by bank") << 1 << "Incasare client prin banca" << 7 << "04" << "0 7 4 7";
}

// From a fresh company: an invoice posted by the receipt or issue script is
// marked in the window and validated through the chooser; it leaves the list,
// its payment documents show the new document until that is cancelled.
void TestFacturi::validateThroughWindow()
{
    QFETCH(int, mode);
    QFETCH(QString, typeName);
    QFETCH(int, documentType);
    QFETCH(QString, cancelSection);
    QFETCH(QString, keys);
    if (mode == 1)
        QVERIFY(postInvoice(0, QStringLiteral("Beta SRL"), QStringLiteral("30"), QStringLiteral("5.00")));
    const int invoice = postInvoice(mode, QStringLiteral("Alfa SRL"), QStringLiteral("10"), QStringLiteral("10.00"));
    QVERIFY(invoice > 0);
    const QString journalsBefore = journals();

    QFacturiFurnizori window(mode == 0 ? QStringLiteral("Facturi furnizori") : QStringLiteral("Facturi clienti"), mode);
    window.reload();
    QQuorlixSqlModel *model = window.invoicesModel();
    const int row = partnerRow(model, QStringLiteral("Alfa SRL"));
    QVERIFY(row >= 0);
    window.invoicesView()->selectionModel()->clearSelection();
    window.invoicesView()->setCurrentIndex(model->index(row, 1));
    QCOMPARE(window.linesModel()->rowCount(), 1);
    // 10 × 10.00 plus 21 % VAT = 121.00.
    QCOMPARE(window.lineTotalsModel()->index(0, 3).data().toString(), QStringLiteral("121.00"));
    window.commandActions().at(2)->trigger(); // Mark - Ins
    // Mark takes the invoice's whole balance, 121.00.
    QCOMPARE(model->index(row, 7).data().toString(), QStringLiteral("121.00"));

    QSignalSpy arhiva(&window, &QFacturiFurnizori::refreshArhivaSignal);
    QSignalSpy jurnale(&window, &QFacturiFurnizori::refreshJurnaleSignal);
    QuorlixUiRecorder ui;
    // The first dialog is the type chooser; the row whose column 0 holds the type's name is
    // selected.
    ui.answerDialog([&](QDialog *d) {
        auto *view = d->findChild<QTableView *>();
        for (int r = 0; r < view->model()->rowCount(); ++r)
            if (view->model()->index(r, 0).data().toString() == typeName)
                view->selectRow(r);
        return int(QDialog::Accepted);
    });
    // The second dialog is the number editor, answered with "CH 12".
    ui.answerDialog([](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form)
            return int(QDialog::Rejected);
        form->lineEdits().at(0)->setText(QStringLiteral("CH 12"));
        return int(QDialog::Accepted);
    });
    QuorlixMessageRecorder boxes;
    window.commandActions().at(5)->trigger(); // Validare - V
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // A successful validation sends one refresh signal to each of the other windows.
    QCOMPARE(arhiva.count(), 1);
    QCOMPARE(jurnale.count(), 1);
    QSettings settings;
    QStringList stored;
    for (const char *key : {"/tipdocid", "/feldocid", "/idjurnale", "/idcentr"})
        stored << settings.value(g_currentDatabase + QLatin1String(key)).toString();
    QCOMPARE(stored.join(QLatin1Char(' ')), keys);
    // The invoice is paid in full and its mark is cleared.
    QCOMPARE(invoiceState(mode, invoice), QStringLiteral("121.00/0.00"));
    for (int r = 0; r < model->rowCount(); ++r)
        QVERIFY(model->index(r, 1).data().toString() != QLatin1String("Alfa SRL"));
    const int payment = value(QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc")).toInt();
    QCOMPARE(value(QStringLiteral("SELECT CONCAT(id_document, ' ', doc_number) FROM gest_arhiva_doc WHERE id_arhiva_doc=?"),
                   {payment}),
             QStringLiteral("%1 CH 12").arg(documentType));
    QCOMPARE(unbalancedEntries(), 0);

    // Cancelling the payment brings the invoice and the journals back.
    QVERIFY(cancel(cancelSection, payment));
    QCOMPARE(invoiceState(mode, invoice), QStringLiteral("0.00/0.00"));
    QCOMPARE(journals(), journalsBefore);
    // The window is read again only after the cancel, which shows the invoice listed once more.
    window.reload();
    bool back = false;
    for (int r = 0; r < model->rowCount(); ++r)
        back = back || model->index(r, 1).data().toString() == QLatin1String("Alfa SRL");
    QVERIFY(back);
}

void TestFacturi::paymentDocuments_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("partner");
    QTest::addColumn<bool>("invoiceGone");
    QTest::addColumn<QStringList>("listed"); // column 2 | 3 | 4 [| 5]
    QTest::newRow("with a partner") << 0 << 10 << false << QStringList{"50.00|P1|Plata furnizor", "20.00|P1|Plata furnizor"};
    QTest::newRow("without a partner") << 1 << 0 << false
                                       << QStringList{"50.00|P1|Casa in lei|Incasare client",
                                                      "20.00|P1|Casa in lei|Incasare client"};
    QTest::newRow("an invoice no longer there") << 0 << 10 << true << QStringList{};
}

// A payment document with two rows on the invoice and a cancelled one: the
// cancelled one is left out; without a partner the register's account shows.
void TestFacturi::paymentDocuments()
{
    QFETCH(int, mode);
    QFETCH(int, partner);
    QFETCH(bool, invoiceGone);
    QFETCH(QStringList, listed);
    // Listed with its partner; the partner goes behind the window's back.
    const int invoice = addInvoice(mode, 10, QStringLiteral("100"), QStringLiteral("70"), QStringLiteral("0"));
    const QString table = mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti");
    const QString idColumn = mode == 0 ? QStringLiteral("id_furnizor") : QStringLiteral("id_client");
    const QString invoiceDoc =
        value(QStringLiteral("SELECT id_arhiva_doc FROM %1 WHERE %2=?").arg(table, idColumn), {invoice});
    const int type = mode == 0 ? 4 : 5;
    // Two payment documents, P1 live and P2 cancelled with 'A', each with rows of 50 and 20
    // against the invoice's header and an entry header of the payment type.
    for (const char *anulat : {"", "A"}) {
        QVERIFY(sql(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, date_operation, "
                                   "username, anulat) VALUES (?, ?, ?, ?, ?, ?)"),
                    {type, partner, anulat[0] ? QStringLiteral("P2") : QStringLiteral("P1"), kDate, m_user,
                     QLatin1String(anulat)}));
        const QString doc = value(QStringLiteral("SELECT LAST_INSERT_ID()"));
        QVERIFY(sql(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, "
                                   "valoare_document_incasare_plata) VALUES (?, ?, 50), (?, ?, 20)"),
                    {doc, invoiceDoc, doc, invoiceDoc}));
        QVERIFY(sql(QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, id_arhiva_doc) "
                                   "VALUES (?, ?, ?)"),
                    {type, kDate, doc}));
    }
    QFacturiFurnizori window(QStringLiteral("Facturi"), mode);
    window.reload();
    // The list is read before the partner is zeroed or the invoice deleted, so the window still
    // points at the invoice.
    QCOMPARE(window.currentInvoiceId(), QString::number(invoice));
    if (partner == 0)
        QVERIFY(sql(QStringLiteral("UPDATE %1 SET id_partener=0 WHERE %2=?").arg(table, idColumn), {invoice}));
    if (invoiceGone)
        QVERIFY(sql(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(table, idColumn), {invoice}));
    QuorlixUiRecorder ui;
    QStringList seen;
    QString title;
    int columns = 0;
    // Reads the title, the column count and the cells from column 2 on of the "chitanteView"
    // table, then rejects the dialog.
    ui.answerDialog([&](QDialog *d) {
        title = d->windowTitle();
        auto *view = d->findChild<QTableView *>(QStringLiteral("chitanteView"));
        QAbstractItemModel *m = view->model();
        columns = m->columnCount();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 2; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            seen << cells.join(QLatin1Char('|'));
        }
        return int(QDialog::Rejected);
    });
    QuorlixMessageRecorder boxes;
    // Action 1 opens the payment documents of the current invoice.
    window.commandActions().at(1)->trigger();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(title, mode == 0 ? QStringLiteral("Documente de plata") : QStringLiteral("Documente de incasare"));
    // Without a partner one more column shows, holding the register's account ("Casa in lei").
    QCOMPARE(columns, partner == 0 ? 6 : 5);
    // Both lists are sorted, so the row order is not part of the check.
    seen.sort();
    listed.sort();
    QCOMPARE(seen, listed);
    // Showing the dialog writes this settings key.
    QVERIFY(QSettings().contains(QStringLiteral("factfurcli/ChitSize")));
}

void TestFacturi::anotherUserMeanwhile_data()
{
    QTest::addColumn<int>("mode");
    // Each invoice is 1 × 10.00 + 21 % = 12.10, except y at 5 × 10.00 + 21 % = 60.50.
    QTest::addColumn<QStringList>("marksOfA"); // of Beta's invoices x 12.10, y 60.50, z 12.10 (w 12.10 Alfa's)
    QTest::addColumn<QString>("whatBDoes");     // "mark y", "pay z", "unmark z", ...
    QTest::addColumn<bool>("whileATypes");      // B acts while A's number dialog is open
    QTest::addColumn<QString>("shownBefore");   // "De achitat" in A's list when he validates
    QTest::addColumn<QString>("shownAfter");    // ... once his list is read again
    QTest::addColumn<bool>("postsAfter");       // validating that list posts it
    QTest::newRow("suppliers: B marks y, then A validates x")
        << 0 << QStringList{"x"} << "mark y" << false << "12.10" << "72.60" << true;
    QTest::newRow("customers: B marks y, then A validates x")
        << 1 << QStringList{"x"} << "mark y" << false << "12.10" << "72.60" << true;
    QTest::newRow("suppliers: B marks y while A types the number")
        << 0 << QStringList{"x"} << "mark y" << true << "12.10" << "72.60" << true;
    // A marked x and z (24.20); B collected z, so the list read again leaves x alone at 12.10.
    QTest::newRow("customers: B collects z, then A validates x and z")
        << 1 << QStringList{"x", "z"} << "pay z" << false << "24.20" << "12.10" << true;
    // B's change makes the script itself refuse: nothing to pay, two partners.
    QTest::newRow("suppliers: B pays z while A types the number")
        << 0 << QStringList{"z"} << "pay z" << true << "12.10" << "0.00" << false;
    QTest::newRow("customers: B unmarks z while A types the number")
        << 1 << QStringList{"z"} << "unmark z" << true << "12.10" << "0.00" << false;
    QTest::newRow("suppliers: B marks another supplier's invoice while A types the number")
        << 0 << QStringList{"x"} << "mark w" << true << "12.10" << "24.20" << false;
    QTest::newRow("customers: B collects x while A types the number")
        << 1 << QStringList{"x", "z"} << "pay x" << true << "24.20" << "12.10" << true;
}

// Two users of one company on one partner's invoices, each on his own
// connection: B marks or pays while A's list does not show it. A's
// validation posts nothing and tells him in one box, also when B's change
// makes the script itself refuse; his list, read again, shows the books, and
// validating it then posts the total it shows. The partners' account stays
// equal to the open invoices, partner by partner.
void TestFacturi::anotherUserMeanwhile()
{
    QFETCH(int, mode);
    QFETCH(QStringList, marksOfA);
    QFETCH(QString, whatBDoes);
    QFETCH(bool, whileATypes);
    QFETCH(QString, shownBefore);
    QFETCH(QString, shownAfter);
    QFETCH(bool, postsAfter);
    const QString table = mode == 0 ? QStringLiteral("gest_furnizori") : QStringLiteral("gest_clienti");
    const QString idColumn = mode == 0 ? QStringLiteral("id_furnizor") : QStringLiteral("id_client");
    const int type = mode == 0 ? 4 : 5;
    if (mode == 1) // stock to sell
        QVERIFY(postInvoice(0, QStringLiteral("Alfa SRL"), QStringLiteral("30"), QStringLiteral("5.00")));
    QHash<QString, QString> ids; // x, y, z: the invoices' ids in the list
    // The map holds each invoice's balance-row id under its letter, matching column 0 of the list.
    for (const auto &[name, quantity] : {std::pair{"x", "1"}, std::pair{"y", "5"}, std::pair{"z", "1"}}) {
        const int doc = postInvoice(mode, QStringLiteral("Beta SRL"), QLatin1String(quantity), QStringLiteral("10.00"));
        QVERIFY(doc > 0);
        ids.insert(QLatin1String(name),
                   value(QStringLiteral("SELECT %1 FROM %2 WHERE id_arhiva_doc=?").arg(idColumn, table), {doc}));
    }
    const int other = postInvoice(mode, QStringLiteral("Alfa SRL"), QStringLiteral("1"), QStringLiteral("10.00"));
    QVERIFY(other > 0);
    ids.insert(QStringLiteral("w"),
               value(QStringLiteral("SELECT %1 FROM %2 WHERE id_arhiva_doc=?").arg(idColumn, table), {other}));
    // Freshly posted invoices already agree with the partners' account.
    QCOMPARE(partnerLedger(mode), openInvoices(mode));

    // B: a login of his own on a connection of its own.
    const QString userB = QuorlixTest::uniqueName(QStringLiteral("b")).left(60);
    // B's details row carries his type and his number "OP B", as A's row carries his.
    QVERIFY(sql(QStringLiteral("INSERT INTO gest_detalii (username, id_document_validare, doc_numar) VALUES (?, ?, ?)"),
                {userB, type, QStringLiteral("OP B")}));
    // A second connection, so B's writes come from another session than A's window.
    QSqlDatabase b = QuorlixTest::connect(QStringLiteral("facturi_b"), m_database);
    QVERIFY(b.isOpen());
    const auto actOfB = [&] {
        // The last character of whatBDoes names the invoice.
        const QString invoice = ids.value(whatBDoes.right(1));
        QSqlQuery q(b);
        // "unmark" sets to_pay to 0; "mark" and "pay" set it to the whole balance.
        const QString marked = whatBDoes.startsWith(QLatin1String("unmark")) ? QStringLiteral("0")
                                                                              : QStringLiteral("total-payment");
        if (!QuorlixDb::exec(q, QStringLiteral("UPDATE %1 SET to_pay=%2 WHERE %3=?").arg(table, marked, idColumn),
                             {invoice}))
            return q.lastError().text();
        if (!whatBDoes.startsWith(QLatin1String("pay")))
            return QString();
        QString error;
        // Only "pay" then runs section "31" or "41" of the payment or receipt script as B, on
        // 2026-03-15, for that single invoice. The returned text is empty when it succeeds.
        ValidintStatements::run(b, ValidintStatements::section(mode == 0 ? QStringLiteral("validpla.sql")
                                                                         : QStringLiteral("validinc.sql"),
                                                               mode == 0 ? QStringLiteral("31") : QStringLiteral("41"), userB,
                                                               QStringLiteral("2026"), QStringLiteral("3"),
                                                               QStringLiteral("15"), QLatin1Char('(') + invoice + QLatin1Char(')')),
                                &error);
        return error;
    };

    QFacturiFurnizori window(QStringLiteral("Facturi"), mode);
    window.reload();
    QQuorlixSqlModel *model = window.invoicesModel();
    QItemSelectionModel *selection = window.invoicesView()->selectionModel();
    selection->clearSelection();
    for (int r = 0; r < model->rowCount(); ++r)
        for (const QString &name : marksOfA)
            if (model->index(r, 0).data().toString() == ids.value(name))
                selection->select(model->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // A marks his chosen invoices through the window, on the window's connection.
    window.commandActions().at(2)->trigger(); // Mark - Ins
    if (!whileATypes)
        QCOMPARE(actOfB(), QString());
    // A's totals show only what his list held when he marked.
    QCOMPARE(window.invoiceTotalsModel()->index(0, 4).data().toString(), shownBefore);
    QCOMPARE(partnerLedger(mode), openInvoices(mode));

    // A validates: the type by name, the number typed (B acts meanwhile).
    const auto validate = [&](const std::function<void()> &meanwhile) {
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            auto *view = d->findChild<QTableView *>();
            for (int r = 0; r < view->model()->rowCount(); ++r)
                if (view->model()->index(r, 2).data().toInt() == type)
                    view->selectRow(r);
            return int(QDialog::Accepted);
        });
        ui.answerDialog([&](QDialog *d) {
            auto *form = qobject_cast<QGestDetailsEditor *>(d);
            if (!form)
                return int(QDialog::Rejected);
            if (meanwhile)
                meanwhile();
            form->lineEdits().at(0)->setText(QStringLiteral("OP A"));
            return int(QDialog::Accepted);
        });
        window.commandActions().at(5)->trigger(); // Validare - V
    };
    const QString postedByA = QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE id_document=? AND username=?");
    {
        QuorlixMessageRecorder boxes;
        QString errorOfB;
        validate([&] {
            if (whileATypes)
                errorOfB = actOfB();
        });
        // B's own action must succeed for the scenario to hold.
        QCOMPARE(errorOfB, QString());
        QStringList texts;
        for (const QuorlixMessage::Request &box : boxes.boxes())
            texts << box.text;
        // Exactly one box, whether the window noticed B's change or the script refused on its own.
        QVERIFY2(boxes.count() == 1, qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Intre timp alt utilizator")),
                 qPrintable(boxes.last().text));
    }
    // A posted no document of the type.
    QCOMPARE(value(postedByA, {type, m_user}), QStringLiteral("0"));
    // What B paid is paid once.
    if (whatBDoes.startsWith(QLatin1String("pay")))
        QCOMPARE(value(QStringLiteral("SELECT CONCAT(payment, '/', to_pay) FROM %1 WHERE %2=?").arg(table, idColumn),
                       {ids.value(whatBDoes.right(1))}),
                 QStringLiteral("12.10/0.00"));
    QCOMPARE(partnerLedger(mode), openInvoices(mode));
    // The list shows the books.
    for (int r = 0; r < model->rowCount(); ++r)
        QCOMPARE(model->index(r, 7).data().toString(),
                 value(QStringLiteral("SELECT format(to_pay,2) FROM %1 WHERE %2=?").arg(table, idColumn),
                       {model->index(r, 0).data()}));
    QCOMPARE(window.invoiceTotalsModel()->index(0, 4).data().toString(), shownAfter);

    if (postsAfter) {
        QuorlixMessageRecorder boxes;
        // No `meanwhile` this time, so nothing changes under A.
        validate({});
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(value(postedByA, {type, m_user}), QStringLiteral("1"));
        const int payment = value(QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc")).toInt();
        // The payment's entry posts exactly the total the list showed, e.g. "D 401.01 72.60; C
        // 5311 72.60".
        QCOMPARE(entryOf(payment), mode == 0 ? QStringLiteral("D 401.01 %1; C 5311 %1").arg(shownAfter)
                                             : QStringLiteral("D 5311 %1; C 4111 %1").arg(shownAfter));
        QCOMPARE(partnerLedger(mode), openInvoices(mode));
    }
    // Removes B's details row and closes his connection.
    sql(QStringLiteral("DELETE FROM gest_detalii WHERE username=?"), {userB});
    b.close();
}

// Builds main(), which creates the application object and runs every test slot of TestFacturi.
QTEST_MAIN(TestFacturi)
#include "tst_facturi.moc"
