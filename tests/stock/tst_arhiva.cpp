// The stock archive window on a company made by the shipped scripts, with
// receipts and issues posted by the shipped validation scripts and payment
// documents written as the payment validations leave them.
#include "qarhiva.h"
#include "qdetailseditor.h"
#include "qgestprelucrari.h"
#include "qintrariamanuntedialog.h"
#include "qquorlixcombobox.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"
#include "stock_receipts.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

namespace {

const QString kUser = QStringLiteral("arh_user");

// Every helper below runs on the connection this returns; init sets g_currentDatabase to the
// per-test company and opens its connection before any helper is called.
QSqlDatabase db() { return QuorlixDb::company(); }

// Values bind to the placeholders in order; the result is read as a single QVariant, for example
// an id or a formatted total.
QVariant scalar(const QString &sql, const QVariantList &values = {}) { return QuorlixTest::scalar(db(), sql, values); }

// Runs one statement with bound values and, on failure, logs the SQL together with the driver's
// error text, so a QVERIFY around it fails with the cause visible in the log.
bool exec(const QString &sql, const QVariantList &values = {})
{
    // Built on db() so the statement runs on the company connection and not on Qt's default
    // connection.
    QSqlQuery q(db());
    const bool ok = QuorlixDb::exec(q, sql, values);
    if (!ok)
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return ok;
}

using StockReceipts::rows;

// A model's rows as the view shows them, columns joined by "|".
QString shown(QAbstractItemModel *model, const QList<int> &columns)
{
    // Rows are joined by ";" and cells by "|", so an empty model gives an empty string. Cells are
    // taken as display text, which means a figure compares as the window formats it, for example
    // "1,250.500" and not 1250.5.
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << model->index(r, c).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

// Rows whose order is left to the server are compared through this: "b|2;a|1" becomes "a|1;b|2".
// The sort is textual, so ids are ordered as strings.
QString sorted(const QString &list)
{
    QStringList parts = list.split(QLatin1Char(';'));
    parts.sort();
    return parts.join(QLatin1Char(';'));
}

// Returns the model columns the view does not hide, in model order; tests compare this list to the
// layout each document kind is expected to show.
QList<int> visibleColumns(QTableView *view)
{
    QList<int> out;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c))
            out << c;
    return out;
}

// Calls a slot by name, synchronously and in this thread, so slots the window exposes only to the
// meta-object (such as refreshTotalDocView) can be driven. It returns false if no invokable member
// of that name exists.
bool invoke(QObject *o, const char *slot) { return QMetaObject::invokeMethod(o, slot, Qt::DirectConnection); }

// The pending lines posted as an invoice to the customer.
int issue(const QString &number)
{
    // Posts kUser's pending gest_iesiri lines as an invoice with the given number; init treats a
    // zero result as failure.
    return StockReceipts::issueInvoice(kUser, QStringLiteral("Client Alfa SRL"), number);
}

// A payment (type 4) or receipt of payment (5) of `amounts` on `invoices`,
// as the payment validations write it.
int payment(int type, const QString &number, const QList<int> &invoices, const QStringList &amounts)
{
    // Writes the header first, on the partner with the lowest id and on the same day as the
    // receipts. An empty anulat marks a standing document (the tests cancel with 'A'). If this
    // insert fails, 0 is returned and no rows are written.
    if (!exec(QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, date_operation, "
                             "date_expiration, username, anulat) VALUES (?, (SELECT MIN(id_partener) FROM gest_parteneri), ?, "
                             "'2026-03-20', '2026-03-20', ?, '')"),
              {type, number, kUser}))
        return 0;
    // LAST_INSERT_ID is kept per connection, so this reads the header just inserted on db(); it
    // has to run before any other insert on that connection.
    const int id = scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    // One link row per invoice, pairing invoices[i] with amounts[i], so amounts must have at least
    // as many entries. A failing row insert is only logged, and the header id is returned all the
    // same.
    for (int i = 0; i < invoices.size(); ++i)
        exec(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, "
                            "valoare_document_incasare_plata) VALUES (?, ?, ?)"),
             {id, invoices.at(i), amounts.at(i)});
    return id;
}

} // namespace

// Each test function, and each data row, gets a freshly created company from init that cleanup
// drops afterwards, so no rows, ids or settings carry over from one test to the next.
class TestArhiva : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void kindAndTypeChain();
    void detailLayoutsAndTotals_data();
    void detailLayoutsAndTotals();
    void reloadSelectsTheLastDocument();
    void totalsReadTheListsAmounts_data();
    void totalsReadTheListsAmounts();
    void cancelChecksInOrder_data();
    void cancelChecksInOrder();
    void cancelKeepsTheRowAndMarksIt();
    void editRewritesHeaderInvoiceAndEntries();
    void editFailingHalfwayChangesNothing();
    void paymentLinksSkipEmptyLinks();
    void proceedCopiesSelectedDocuments();
    void settingsWrittenAtDestruction();
    void retailLinesAreCorrected();
    void chosenReadingShownBeforeStored();

private:
    // The caller owns the returned window; every test holds it in a QScopedPointer so it is
    // destroyed at the end of the scope.
    QArhiva *open();
    void showDocument(QArhiva *w, int kind, int type, int id);

    // Name of the company created for the current test; it is also the prefix of the settings keys
    // the window reads and writes.
    QString m_company;
    // Ids of the documents init posts, filled anew for every test because each test has a new
    // company.
    int m_receipt1 = 0;
    int m_receipt2 = 0;
    int m_issue = 0;
    int m_payment = 0;
    int m_cashing = 0;
};

// Runs once before all tests; a failed QVERIFY here aborts the whole run, since every init builds
// on the catalogue.
void TestArhiva::initTestCase()
{
    QuorlixTest::startProgramTests();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
}

void TestArhiva::cleanupTestCase()
{
    // Runs after the last test has dropped its company, on a separate connection opened under the
    // name "arh_admin". It removes kUser's rows from the two user tables of the quorlix schema.
    QuorlixTest::execAll(QuorlixTest::connect(QStringLiteral("arh_admin")),
                         {QStringLiteral("DELETE FROM quorlix.gest_users WHERE username='arh_user'"),
                          QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='arh_user'")});
}

// Two receipts and an invoice on 2026-03-20, a payment of both receipts and a
// receipt of payment of the invoice.
void TestArhiva::init()
{
    // Settings are cleared first, because the window restores kind and type from them;
    // kindAndTypeChain relies on starting with no stored values.
    QuorlixTest::clearSettings();
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("arh"));
    QVERIFY(!m_company.isEmpty());
    // Globals the window reads: the working company, the current user, the "ro" locale and the
    // tool-button flag.
    g_currentDatabase = m_company;
    g_userName = kUser;
    g_locale = QStringLiteral("ro");
    g_toolButtonHide = false;
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    QString error;
    // Seed rows the posting scripts need: a detail row for the user, two articles in group 12 with
    // their barcodes, and three partners. The query in edit resolves Gama by name.
    QVERIFY2(QuorlixTest::execAll(
                 db(),
                 {QStringLiteral("INSERT INTO gest_detalii (username, doc_partener, doc_numar) VALUES ('arh_user', '', '')"),
                  QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) VALUES "
                                 "(101, 'Cafea', 'kg', 12, '0'), (103, 'Ceai', 'cut', 12, '0')"),
                  QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
                                 "(201, '5940000001011', 101), (202, '5940000001035', 103)"),
                  QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Client Alfa SRL', 'RO777'), "
                                 "('Furnizor Beta SRL', 'RO888'), ('Furnizor Gama SRL', 'RO999')")},
                 &error),
             qPrintable(error));
    // 1,250.500 kg at 2.00 and 3 at 10.00: quantities and amounts of 1000 and more.
    m_receipt1 = StockReceipts::receive(kUser, QDate(2026, 3, 20),
                                        {{2, 12, 101, 201, "1250.5", "2.00", "", ""},
                                         {2, 12, 103, 202, "3", "10.00", "12.00", "14.52"}},
                                        &error);
    // receive returns the new document's id, or 0 with the reason placed in error.
    QVERIFY2(m_receipt1, qPrintable(error));
    // The numbers are set after posting, so the lists show NIR-1 and NIR-2. Receipt2's aux number
    // FF-2 is what the payment layout shows for it.
    QVERIFY(exec("UPDATE gest_arhiva_doc SET doc_number='NIR-1' WHERE id_arhiva_doc=?", {m_receipt1}));
    m_receipt2 = StockReceipts::receive(kUser, QDate(2026, 3, 20), {{2, 12, 101, 201, "5", "3.00", "", ""}}, &error);
    QVERIFY2(m_receipt2, qPrintable(error));
    QVERIFY(exec("UPDATE gest_arhiva_doc SET doc_number='NIR-2', doc_aux_number='FF-2' WHERE id_arhiva_doc=?", {m_receipt2}));
    // The issue line has to point at a stock row of article 101, which the receipts created.
    const int stoc = scalar("SELECT id_stoc FROM gest_stoc WHERE id_articol=101").toInt();
    // 2 × 30.00 = 60.00, plus 21 % VAT = 12.60, gives an invoice of 72.60. The receipt of payment
    // below settles exactly that amount.
    QVERIFY(exec("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_codbara, cantitate, "
                 "pret_vanzare, procent_tva, valoare_tva) VALUES (?, 2, 12, 101, ?, 201, 2, 30.00, 21, 12.60)",
                 {kUser, stoc}));
    m_issue = issue(QStringLiteral("F-1"));
    QVERIFY(m_issue);
    // Receipt2 is 5 × 3.00 = 15.00 plus 3.15 VAT = 18.15, so it is fully paid; receipt1 (3,062.51)
    // is only partly paid by 100.00. The payment adds up to 118.15.
    m_payment = payment(4, "OP-1", {m_receipt1, m_receipt2}, {"100.00", "18.15"});
    m_cashing = payment(5, "CH-1", {m_issue}, {"72.60"});
    QVERIFY(m_payment && m_cashing);
}

void TestArhiva::cleanup()
{
    // The company's connection is closed before its database is dropped.
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

QArhiva *TestArhiva::open() { return new QArhiva(QStringLiteral("Arhiva"), nullptr); }

// The kind and type chosen through the combos, and document `id` current.
void TestArhiva::showDocument(QArhiva *w, int kind, int type, int id)
{
    // Kind is set first because choosing a kind refills the type combo; the type is looked up by
    // its code only after that.
    w->kindCombo()->setCurrentIndex(kind);
    const int typeIndex = w->typeCombo()->findData(type);
    // A failing QtTest macro returns from this helper only; the calling test is marked failed but
    // keeps running.
    QVERIFY(typeIndex >= 0);
    w->typeCombo()->setCurrentIndex(typeIndex);
    QQuorlixSqlModel *m = w->documentsModel();
    // Column 6 of the documents list holds the document id; arhivaDocumenteRefresh makes the
    // matching row current. If no row matches, the QCOMPARE below fails.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 6).data().toInt() == id)
            w->arhivaDocumenteRefresh(r);
    QCOMPARE(w->currentDocumentId(), QString::number(id));
}

// No settings: "Incasari" and its first type; choosing a kind lists its
// types by code and the day's documents of the selected type.
void TestArhiva::kindAndTypeChain()
{
    // Collects every message box the window would show, so the test can require that none
    // appeared.
    QuorlixMessageRecorder boxes;
    QScopedPointer<QArhiva> w(open());
    QCOMPARE(w->size(), QSize(1200, 770));
    QCOMPARE(w->kindCombo()->currentIndex(), 0);
    // The working date has to be the day init posted on, otherwise the lists below would be empty.
    QCOMPARE(w->workingDate(), QStringLiteral("2026-03-20"));
    QCOMPARE(w->typeCombo()->currentText(), QStringLiteral("Incasare client"));
    QCOMPARE(w->documentTypeId(), QStringLiteral("5"));
    // Columns 0, 1 and 6 are the type name, the document number and the id.
    QCOMPARE(shown(w->documentsModel(), {0, 1, 6}), QStringLiteral("Incasare client|CH-1|%1").arg(m_cashing));
    QCOMPARE(w->currentKind(), QStringLiteral("INC"));

    // Kind 2 lists the receipt types, in combo order with their codes; the first type becomes
    // current.
    w->kindCombo()->setCurrentIndex(2);
    QCOMPARE(w->kindIndex(), QStringLiteral("2"));
    QStringList types;
    for (int i = 0; i < w->typeCombo()->count(); ++i)
        types << w->typeCombo()->itemText(i) + QLatin1Char('=') + w->typeCombo()->itemData(i).toString();
    QCOMPARE(types, (QStringList{"Nota de receptie=1", "Receptii cantina (Hostware)=23"}));
    QCOMPARE(w->documentTypeId(), QStringLiteral("1"));
    QCOMPARE(shown(w->documentsModel(), {1, 6}), QStringLiteral("NIR-1|%1;NIR-2|%2").arg(m_receipt1).arg(m_receipt2));
    // The day's list carries each receipt's value; its totals line is their sum.
    const QString receiptValue = QStringLiteral("SELECT FORMAT(SUM(IFNULL(valoare_intrare, cantitate*pret_intrare)"
                                                "+valoare_tva),2) FROM gest_arhiva_row WHERE id_arhiva_doc IN (?, ?)");
    // The same query serves both sums: passing receipt1 twice gives its value alone, and passing
    // both ids gives the day's value.
    const QString first = scalar(receiptValue, {m_receipt1, m_receipt1}).toString();
    const QString day = scalar(receiptValue, {m_receipt1, m_receipt2}).toString();
    // Guards the comparisons below against passing on an empty or single-document sum.
    QVERIFY(first != day && day != QLatin1String("0.00"));
    QCOMPARE(w->documentsModel()->index(0, 8).data().toString(), first);
    // Only the first amount column carries the receipts' value; the other three stay at 0.00 for
    // these documents.
    QCOMPARE(shown(w->documentsTotalsModel(), {0, 1, 2, 3, 4}), QStringLiteral("Total|%1|0.00|0.00|0.00").arg(day));
    QCOMPARE(w->currentDocumentId(), QString::number(m_receipt1));
    QCOMPARE(w->currentKind(), QStringLiteral("INT"));
    // Actions 3 to 7 are the commands that act on a current document; each failure message names
    // the action.
    for (QAction *a : w->windowActions().mid(3, 5))
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));

    // A type without documents on the day: empty list, commands disabled, zero totals.
    w->typeCombo()->setCurrentIndex(1);
    QCOMPARE(w->documentsModel()->rowCount(), 0);
    // No current document: the detail pane follows, empty.
    QCOMPARE(w->currentDocumentId(), QString());
    QCOMPARE(w->detailsModel()->rowCount(), 0);
    for (QAction *a : w->windowActions().mid(3, 5))
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QCOMPARE(shown(w->documentsTotalsModel(), {0, 1, 2, 3, 4}), QStringLiteral("Total|0.00|0.00|0.00|0.00"));

    // Another working date.
    w->typeCombo()->setCurrentIndex(0);
    // Nothing was posted on the 21st, so the list for that date is empty.
    w->setDate(QDate(2026, 3, 21));
    QCOMPARE(w->documentsModel()->rowCount(), 0);
    QVERIFY(boxes.isEmpty());
}

// Per row: kind index, type code, which document to show, the visible detail columns with their
// expected lines, and the visible totals columns with their expected line.
void TestArhiva::detailLayoutsAndTotals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QList<int>>("totalColumns");
    QTest::addColumn<QString>("totals");

    // Cafea 1,250.5 × 2.00 = 2,501.00 and Ceai 3 × 10.00 = 30.00, so net 2,531.00. VAT 525.21 +
    // 6.30 = 531.51, which makes 3,062.51 in all.
    QTest::newRow("receipt") << 2 << 1 << "receipt1" << QList<int>{1, 2, 3, 4, 10}
                             << "Cafea|kg|1,250.500|2.00|525.21;Ceai|cut|3.000|10.00|6.30" << QList<int>{0, 1, 2, 3}
                             << "Total|2,531.00|531.51|3,062.51";
    // 2 × 30.00 = 60.00, plus 12.60 VAT, gives 72.60, matching init's issue line.
    QTest::newRow("issue") << 3 << 2 << "issue" << QList<int>{1, 2, 3, 5, 10} << "Cafea|kg|2.000|30.00|12.60"
                           << QList<int>{0, 1, 2, 3} << "Total|60.00|12.60|72.60";
    // One line per paid receipt, with the amount and the payment date; 100.00 + 18.15 = 118.15.
    QTest::newRow("payment") << 1 << 4 << "payment" << QList<int>{7, 8, 11} << "FF-NIR-0320|100.00|20.03.2026;FF-2|18.15|20.03.2026"
                             << QList<int>{0, 4} << "Total|118.15";
    QTest::newRow("receipt of payment") << 0 << 5 << "cashing" << QList<int>{6, 8, 11} << "F-1|72.60|20.03.2026"
                                        << QList<int>{0, 4} << "Total|72.60";
}

// Each kind lays out its own columns and totals.
void TestArhiva::detailLayoutsAndTotals()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QString, which);
    QFETCH(QList<int>, columns);
    QFETCH(QString, lines);
    QFETCH(QList<int>, totalColumns);
    QFETCH(QString, totals);

    // The document is chosen by name because the ids only exist after init; any name not listed
    // maps to m_cashing.
    const int id = which == "receipt1" ? m_receipt1 : which == "issue" ? m_issue : which == "payment" ? m_payment : m_cashing;
    QuorlixMessageRecorder boxes;
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), kind, type, id);
    QCOMPARE(visibleColumns(w->detailsView()), columns);
    QCOMPARE(shown(w->detailsModel(), columns), lines);
    QCOMPARE(visibleColumns(w->detailsTotalsView()), totalColumns);
    QCOMPARE(shown(w->detailsTotalsModel(), totalColumns), totals);
    // Showing a document also makes one of its detail lines current.
    QVERIFY(!w->currentLineId().isEmpty());
    QVERIFY(boxes.isEmpty());
}

// After a validation elsewhere stored kind and type, the reload shows them
// and makes the last listed document current.
void TestArhiva::reloadSelectsTheLastDocument()
{
    // The window opens with no settings (kind 0); the keys are then stored as a validation would
    // store them, with tipdocid as the kind index and feldocid as the type code.
    QScopedPointer<QArhiva> w(open());
    QCOMPARE(w->kindCombo()->currentIndex(), 0);
    QSettings().setValue(m_company + "/tipdocid", 2);
    QSettings().setValue(m_company + "/feldocid", 1);
    w->arhivaReload();
    QCOMPARE(w->kindCombo()->currentIndex(), 2);
    QCOMPARE(w->documentTypeId(), QStringLiteral("1"));
    QCOMPARE(w->documentsModel()->rowCount(), 2);
    // The last of the two listed rows is row 1, which is receipt2; its only line is Cafea, 5.000.
    QCOMPARE(w->documentsView()->currentIndex().row(), 1);
    QCOMPARE(w->currentDocumentId(), QString::number(m_receipt2));
    QCOMPARE(shown(w->detailsModel(), {1, 3}), QStringLiteral("Cafea|5.000"));
}

// Column 8 texts and the expected sum: "1,250.500" reads as 1,250.5 with the comma as group
// separator, so 1,250.5 + 10.00 = 1,260.50. Empty or non-numeric text counts as 0.
void TestArhiva::totalsReadTheListsAmounts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("total");
    QTest::newRow("thousands") << "1,250.500" << "10.00" << "1,260.50";
    QTest::newRow("empty counts 0") << "" << "2.50" << "2.50";
    QTest::newRow("text counts 0") << "abc" << "-2.50" << "-2.50";
}

// The documents totals add the list's own texts, read in the C convention.
void TestArhiva::totalsReadTheListsAmounts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, total);
    QScopedPointer<QArhiva> w(open());
    QSqlQuery q(db());
    // Two rows shaped like the documents list, with the tested texts in the ninth column (index
    // 8); UNION ALL keeps both rows even when they are equal.
    QVERIFY(q.exec(QStringLiteral("SELECT 'T','1','2','2026-03-20','2026-03-20','P','1','','%1','','','' UNION ALL "
                                  "SELECT 'T','1','2','2026-03-20','2026-03-20','P','2','','%2','','',''")
                       .arg(first, second)));
    // Replacing the model's query skips the window's own load, so the totals computed next can
    // only come from the texts the list holds.
    w->documentsModel()->setQuery(std::move(q));
    QVERIFY(invoke(w.data(), "refreshTotalDocView"));
    QCOMPARE(shown(w->documentsTotalsModel(), {0, 1, 2, 3, 4}), QStringLiteral("Total|%1|0.00|0.00|0.00").arg(total));
}

// Per row: setup keywords, the user who cancels, the answer given to the question, and the boxes
// expected in order as "title:text".
void TestArhiva::cancelChecksInOrder_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected"); // titles and texts of the boxes, in order

    const QString question = QStringLiteral("Anulare document din arhiva:Sunteti siguri?");
    QTest::newRow("closed month, before the question")
        << "close" << kUser << int(QMessageBox::Yes) << QStringList{"Eroare:Luna inchisa nu mai puteti face modificari"};
    QTest::newRow("another user's, before the question")
        << "" << "alt_user" << int(QMessageBox::Yes) << QStringList{"Eroare:Document creat de arh_user nu puteti anula"};
    QTest::newRow("No ends silently") << "" << kUser << int(QMessageBox::No) << QStringList{question};
    QTest::newRow("cancelled, after Yes")
        << "cancelled" << kUser << int(QMessageBox::Yes) << QStringList{question, "Eroare:Document anulat nu puteti anula inca odata"};
    // The refusal names the payment document that blocks: the latest that
    // stands; a payment recorded with none standing is told as before.
    QTest::newRow("paid, after Yes") << "paid" << kUser << int(QMessageBox::Yes)
                                     << QStringList{question, "Eroare:Anulati intai plata: Plata furnizor OP-1 din 20.03.2026"};
    QTest::newRow("paid by a later payment document, after Yes")
        << "paid payer" << kUser << int(QMessageBox::Yes)
        << QStringList{question, "Eroare:Anulati intai plata: Plata furnizor OP 7 din 20.03.2026"};
    QTest::newRow("paid, no payment document standing") << "paid unlinked" << kUser << int(QMessageBox::Yes)
                                                        << QStringList{question, "Eroare:Anulati intai plata"};
    // "root" passes the month and creator checks, so the paid check after the question is still
    // reached.
    QTest::newRow("root: closed month and another user's, paid")
        << "close paid" << "root" << int(QMessageBox::Yes)
        << QStringList{question, "Eroare:Anulati intai plata: Plata furnizor OP-1 din 20.03.2026"};
}

// Month and creator are checked before the question; cancelled and paid
// after it; a refusal changes nothing.
void TestArhiva::cancelChecksInOrder()
{
    QFETCH(QString, setup);
    QFETCH(QString, user);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);

    // Setup keywords are matched with contains, so "close paid" and "paid payer" each apply more
    // than one step.
    if (setup.contains("close"))
        QVERIFY(exec("INSERT INTO quorlix_years_months (quorlix_year, quorlix_month, inchis) VALUES (2026, 3, 'D') "
                     "ON DUPLICATE KEY UPDATE inchis='D'"));
    if (setup.contains("cancelled"))
        QVERIFY(exec("UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=?", {m_receipt1}));
    // A non-zero payment on receipt1's supplier record makes the receipt count as paid.
    if (setup.contains("paid"))
        QVERIFY(exec("UPDATE gest_furnizori SET payment=100 WHERE id_arhiva_doc=?", {m_receipt1}));
    // Cancelling the only payment document leaves the receipt paid with no payment document
    // standing, so the refusal names none.
    if (setup.contains("unlinked"))
        QVERIFY(exec("UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=?", {m_payment}));
    // Adds OP 7 (standing) and OP 8 (cancelled) on receipt1, after OP-1. The expected text names
    // OP 7, so the cancelled later document is passed over.
    if (setup.contains("payer")) {
        QVERIFY(payment(4, QStringLiteral("OP 7"), {m_receipt1}, {QStringLiteral("100")}));
        const int cancelled = payment(4, QStringLiteral("OP 8"), {m_receipt1}, {QStringLiteral("5")});
        QVERIFY(exec("UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=?", {cancelled}));
    }
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt1);
    // A checksum of every table a cancel could touch, compared after the call, shows that a
    // refusal writes nothing.
    const QString before = rows("CHECKSUM TABLE gest_arhiva_doc, gest_stoc, gest_stoc_lfifo, gest_furnizori, quorlix_centr_row");
    // The user is switched only around the cancel and restored straight after, so the checks and
    // the cleanup run as kUser.
    g_userName = user;
    QuorlixMessageRecorder boxes;
    // The queued answer is consumed by the question box; the error boxes need none.
    boxes.queueAnswer(QMessageBox::StandardButton(answer));
    w->arhivaDocumenteAnulare();
    g_userName = kUser;
    QStringList said;
    for (const QuorlixMessage::Request &r : boxes.boxes())
        said << r.title + QLatin1Char(':') + r.text;
    QCOMPARE(said, expected);
    QCOMPARE(rows("CHECKSUM TABLE gest_arhiva_doc, gest_stoc, gest_stoc_lfifo, gest_furnizori, quorlix_centr_row"), before);
}

// A cancel through the window runs the receipt's section and keeps the row
// current, now marked.
void TestArhiva::cancelKeepsTheRowAndMarksIt()
{
    // Receipt2 is row 1 of the day's receipts.
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt2);
    QCOMPARE(w->documentsView()->currentIndex().row(), 1);
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    w->arhivaDocumenteAnulare();
    // The only box is the question; a successful cancel shows no further message.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(rows("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc=?", {m_receipt2}), QStringLiteral("A"));
    // The cancel removes receipt2's rows from gest_stoc_lfifo.
    QCOMPARE(rows("SELECT COUNT(*) FROM gest_stoc_lfifo WHERE id_arhiva_doc=?", {m_receipt2}), QStringLiteral("0"));
    QCOMPARE(w->documentsView()->currentIndex().row(), 1);
    QCOMPARE(w->currentDocumentId(), QString::number(m_receipt2));
    // The model's own record shows 'A', so the list was reloaded with the same row kept current.
    QCOMPARE(w->documentsModel()->record(1).value(QStringLiteral("anulat")).toString(), QStringLiteral("A"));
}

// The form's four fields, answered and verified as OK would.
static std::function<int(QDialog *)> fillEdit(const QStringList &texts)
{
    // The UI recorder calls this in place of exec. It expects exactly four line edits, in child
    // order: partner, number, aux number, date. With any other count it rejects, and nothing is
    // applied.
    return [texts](QDialog *d) {
        const QList<QQuorlixLineEdit *> edits = d->findChildren<QQuorlixLineEdit *>();
        if (edits.size() != 4)
            return int(QDialog::Rejected);
        for (int i = 0; i < 4; ++i)
            edits.at(i)->setText(texts.at(i));
        // Verifying does what OK would do, so result then tells whether the form was accepted.
        static_cast<QQuorlixDialog *>(d)->verifyQuorlixInputLines();
        return d->result();
    };
}

void TestArhiva::editRewritesHeaderInvoiceAndEntries()
{
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt2);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog(fillEdit({"Furnizor Gama SRL", "NIR-9", "FF-9", "2026-03-25"}));
    w->arhivaDocumenteEdit();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    const QString gama = scalar("SELECT id_partener FROM gest_parteneri WHERE name_partener='Furnizor Gama SRL'").toString();
    // The expiration date is the new operation date plus zile_scadenta from gest_config, so a
    // change to that setting moves the expected value with it.
    QCOMPARE(rows("SELECT id_partener, doc_number, doc_aux_number, date_operation, date_expiration FROM gest_arhiva_doc "
                  "WHERE id_arhiva_doc=?",
                  {m_receipt2}),
             QStringLiteral("%1|NIR-9|FF-9|2026-03-25|%2")
                 .arg(gama, QDate(2026, 3, 25).addDays(scalar("SELECT zile_scadenta FROM gest_config").toInt()).toString(Qt::ISODate)));
    QCOMPARE(rows("SELECT id_partener FROM gest_furnizori WHERE id_arhiva_doc=?", {m_receipt2}), gama);
    // The entries take the explanation as "partner name + fiscal code", the aux number FF-9 as
    // document number, and the new date.
    QCOMPARE(rows("SELECT explication, doc_number, date_operation FROM quorlix_centr_row WHERE id_arhiva_doc=?", {m_receipt2}),
             QStringLiteral("Furnizor Gama SRL RO999|FF-9|2026-03-25"));
    QCOMPARE(rows("SELECT DISTINCT c.date_centr_cont FROM quorlix_centr_cont c JOIN quorlix_centr_row r "
                  "ON r.id_centr_row=c.id_centr_row WHERE r.id_arhiva_doc=?",
                  {m_receipt2}),
             QStringLiteral("2026-03-25"));
    // The list keeps its filter: the re-dated document left the day.
    QCOMPARE(w->documentsModel()->rowCount(), 1);

    // A new date in a closed month is refused (not for "root").
    QVERIFY(exec("INSERT INTO quorlix_years_months (quorlix_year, quorlix_month, inchis) VALUES (2026, 2, 'D') "
                 "ON DUPLICATE KEY UPDATE inchis='D'"));
    showDocument(w.data(), 2, 1, m_receipt1);
    ui.answerDialog(fillEdit({"Furnizor Gama SRL", "NIR-8", "FF-8", "2026-02-25"}));
    const QString before = rows("CHECKSUM TABLE gest_arhiva_doc, gest_furnizori, quorlix_centr_row, quorlix_centr_cont");
    w->arhivaDocumenteEdit();
    QVERIFY(boxes.has("Eroare", "Luna inchisa nu mai puteti face modificari"));
    QCOMPARE(rows("CHECKSUM TABLE gest_arhiva_doc, gest_furnizori, quorlix_centr_row, quorlix_centr_cont"), before);
}

// A failure at the entries leaves header, invoice and entries as they were.
void TestArhiva::editFailingHalfwayChangesNothing()
{
    // Any update of quorlix_centr_row now fails with 'entries locked'. The edit reaches the
    // entries after the header and invoice, and the unchanged checksum shows that those earlier
    // writes were undone. The trigger goes away with the company in cleanup.
    QVERIFY(exec("CREATE TRIGGER arh_refuse BEFORE UPDATE ON quorlix_centr_row FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='entries locked'"));
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt2);
    const QString before = rows("CHECKSUM TABLE gest_arhiva_doc, gest_furnizori, quorlix_centr_row, quorlix_centr_cont");
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    ui.answerDialog(fillEdit({"Furnizor Gama SRL", "NIR-9", "FF-9", "2026-03-25"}));
    w->arhivaDocumenteEdit();
    QVERIFY(boxes.has("Eroare", "entries locked"));
    QCOMPARE(rows("CHECKSUM TABLE gest_arhiva_doc, gest_furnizori, quorlix_centr_row, quorlix_centr_cont"), before);
}

// The payment documents of a payment whose rows include a zero link: the
// payment and the invoices it pays, no error.
void TestArhiva::paymentLinksSkipEmptyLinks()
{
    // A link row pointing at document 0 with amount 5 raises the payment's own value to 118.15 + 5
    // = 123.15.
    QVERIFY(exec("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_document_incasare_plata, valoare_document_incasare_plata) "
                 "VALUES (?, 0, 5)",
                 {m_payment}));
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 1, 4, m_payment);
    QuorlixMessageRecorder boxes;
    // Lists the current document's payment links: the payment itself and the receipts it pays. The
    // zero link adds no row.
    w->arhivaDocumenteIncasarePlata();
    QVERIFY(boxes.isEmpty());
    // Same day: the order among them is the server's.
    QCOMPARE(sorted(shown(w->documentsModel(), {6, 8, 11})),
             sorted(QStringLiteral("%1|3,062.51|;%2|18.15|;%3||123.15").arg(m_receipt1).arg(m_receipt2).arg(m_payment)));
    // Column 1 sums the receipts' values, 3,062.51 + 18.15 = 3,080.66; column 4 holds the
    // payment's 123.15.
    QCOMPARE(shown(w->documentsTotalsModel(), {1, 4}), QStringLiteral("3,080.66|123.15"));

    // From an invoice: itself and its payment.
    showDocument(w.data(), 3, 2, m_issue);
    w->arhivaDocumenteIncasarePlata();
    QCOMPARE(sorted(shown(w->documentsModel(), {6})), sorted(QStringLiteral("%1;%2").arg(m_issue).arg(m_cashing)));
}

// Two selected documents go to the processing as "(a,b,0)": their article
// rows become the user's issue lines.
void TestArhiva::proceedCopiesSelectedDocuments()
{
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt1);
    // Init's issue line is removed, so only the copied lines remain to be checked.
    QVERIFY(exec("DELETE FROM gest_iesiri"));
    w->documentsView()->selectAll();
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    QString offered;
    ui.answerDialog([&offered](QDialog *d) {
        auto *view = d->findChild<QTableView *>(QStringLiteral("chooserView"));
        // The chooser's code and name are recorded before accepting; accepting runs the chosen
        // processing.
        offered = shown(view->model(), {1, 2});
        return int(QDialog::Accepted);
    });
    w->arhivaDocumenteProceed();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(offered, QStringLiteral("01|Copiere articole in iesiri"));
    // Lines come in document order: receipt1's Cafea and Ceai, then receipt2's Cafea. Ceai carries
    // the 12.00 sale price it was received with, while Cafea was received without one.
    QCOMPARE(rows("SELECT username, id_articol, cantitate, pret_vanzare, tip_iesire FROM gest_iesiri ORDER BY id_output"),
             QStringLiteral("arh_user|101|1250.500|0.00|0;arh_user|103|3.000|12.00|3;arh_user|101|5.000|0.00|0"));

    // A cancelled chooser runs nothing; an empty selection is refused.
    QVERIFY(exec("DELETE FROM gest_iesiri"));
    w->arhivaDocumenteProceed(); // no answer queued: cancelled
    QCOMPARE(rows("SELECT COUNT(*) FROM gest_iesiri"), QStringLiteral("0"));
    // With nothing selected, the window refuses before offering any chooser.
    w->documentsView()->clearSelection();
    w->arhivaDocumenteProceed();
    QVERIFY(boxes.has("Eroare", "Selectati cel putin un rand"));
}

// Kind and type reach the settings only when the window goes.
void TestArhiva::settingsWrittenAtDestruction()
{
    {
        // The inner scope destroys the window at its closing brace; choosing kind 1 is not written
        // to the settings while the window is open.
        QScopedPointer<QArhiva> w(open());
        w->kindCombo()->setCurrentIndex(1);
        QVERIFY(!QSettings().contains(m_company + "/tipdocid"));
    }
    // Kind 1 was stored along with the type it made current, code 4; the reopened window restores
    // that type.
    QCOMPARE(QSettings().value(m_company + "/tipdocid").toString(), QStringLiteral("1"));
    QCOMPARE(QSettings().value(m_company + "/feldocid").toString(), QStringLiteral("4"));
    QScopedPointer<QArhiva> w(open());
    QCOMPARE(w->typeCombo()->currentText(), QStringLiteral("Plata furnizor"));
}

// Enter on a retail line rewrites it through the retail dialog: only its
// article columns change, never stock or entries; other lines and other
// users' documents are refused; Insert2 adds a retail line.
void TestArhiva::retailLinesAreCorrected()
{
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt1);
    const QString ceai = scalar("SELECT id_arhiva_row FROM gest_arhiva_row WHERE id_arhiva_doc=? AND id_articol=103",
                                {m_receipt1}).toString();
    // The books tables have to stay unchanged for every retail correction below.
    const QString books = rows("CHECKSUM TABLE gest_stoc, gest_stoc_lfifo, gest_furnizori, quorlix_centr_cont");
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;

    // A line that is not retail: a message, no dialog.
    w->detailsView()->setCurrentIndex(w->detailsModel()->index(0, 1));
    w->arhivaDetaliiEdit();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Editare detalii arhiva"));
    QVERIFY(ui.requests().isEmpty());

    // Another user's document.
    w->detailsView()->setCurrentIndex(w->detailsModel()->index(1, 1));
    g_userName = QStringLiteral("alt_user");
    w->arhivaDetaliiEdit();
    g_userName = kUser;
    QCOMPARE(boxes.last().text, QStringLiteral("Document inchis nu se poate edita"));

    // The callback records what the dialog offered, then enters 4 at 11.00 with a 20 % markup:
    // 11.00 × 1.20 = 13.20, and 13.20 × 1.21 = 15.97.
    QString offered;
    ui.answerDialog([&offered](QDialog *d) {
        auto *form = static_cast<QIntrariAmanunteDialog *>(d);
        offered = QStringList{form->codBara(), form->articol(), form->cantitate(), form->pretIntrare()}.join('|');
        form->setCantitate(QStringLiteral("4"));
        form->setPretIntrare(QStringLiteral("11.00"));
        form->setAdaos(QStringLiteral("20"));
        form->setPretVanzare(QStringLiteral("13.20"));
        form->setPretVanzare1(QStringLiteral("15.97"));
        form->verifyQuorlixInputLines();
        return d->result();
    });
    boxes.clear();
    w->detailsView()->setCurrentIndex(w->detailsModel()->index(1, 1));
    w->arhivaDetaliiEdit();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(offered, QStringLiteral("5940000001035|Ceai|3.000|10.00"));
    // Only the article columns change; the line keeps its stock link (id_stoc non-zero).
    QCOMPARE(rows("SELECT cantitate, pret_intrare, tip_intrare, tip_pret_vanzare, pret_euro, id_stoc<>0 FROM gest_arhiva_row "
                  "WHERE id_arhiva_row=?",
                  {ceai}),
             QStringLiteral("4.000|11.00|3|1|0.00|1"));
    // The edited line stays current, found by its row id.
    QCOMPARE(w->detailsModel()->index(w->detailsView()->currentIndex().row(), 0).data().toString(), ceai);
    // The net total moves from 2,531.00 by -30.00 + 44.00, giving 2,545.00.
    QCOMPARE(shown(w->detailsTotalsModel(), {1}), QStringLiteral("2,545.00"));

    // The new line is 2 × 5.00 with a 20 % markup, giving 6.00, and 6.00 × 1.21 = 7.26.
    ui.answerDialog([](QDialog *d) {
        auto *form = static_cast<QIntrariAmanunteDialog *>(d);
        form->setCodBara(QStringLiteral("5940000001035"));
        form->setArticol(QStringLiteral("Ceai"));
        form->setCantitate(QStringLiteral("2"));
        form->setPretIntrare(QStringLiteral("5.00"));
        form->setAdaos(QStringLiteral("20"));
        form->setPretVanzare(QStringLiteral("6.00"));
        form->setPretVanzare1(QStringLiteral("7.26"));
        form->verifyQuorlixInputLines();
        return d->result();
    });
    // The store and group last used come preset from the settings.
    QSettings().setValue("intrariamanunte/magazia", scalar("SELECT name_store FROM gest_magazii WHERE id_store=2"));
    QSettings().setValue("intrariamanunte/grupa", scalar("SELECT name_group FROM gest_grupe WHERE id_group=12"));
    w->arhivaDetaliiInsert2();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    // An inserted retail line has no stock link: id_stoc and id_stoc_pret are 0.
    QCOMPARE(rows("SELECT id_articol, cantitate, pret_intrare, tip_intrare, tip_pret_vanzare, id_stoc, id_stoc_pret, pret_euro "
                  "FROM gest_arhiva_row WHERE id_arhiva_doc=? ORDER BY id_arhiva_row DESC LIMIT 1",
                  {m_receipt1}),
             QStringLiteral("103|2.000|5.00|3|1|0|0|0.00"));
    // The new line is row 2 of three and becomes the current one.
    QCOMPARE(w->detailsModel()->rowCount(), 3);
    QCOMPARE(w->detailsView()->currentIndex().row(), 2);
    QCOMPARE(rows("CHECKSUM TABLE gest_stoc, gest_stoc_lfifo, gest_furnizori, quorlix_centr_cont"), books);
}

// A purchase price typed so that it reads two ways, in the archive's retail
// line dialog: the OK that asks stores nothing, the form shows the reading
// chosen with the sale figures worked out again from it (the markup made
// from 1.5 does not stay), and the next OK stores what it shows; on insert
// and on edit.
void TestArhiva::chosenReadingShownBeforeStored()
{
    // Both steps run on receipt1, with the retail dialog's store and group preset from the
    // settings.
    QScopedPointer<QArhiva> w(open());
    showDocument(w.data(), 2, 1, m_receipt1);
    QSettings().setValue("intrariamanunte/magazia", scalar("SELECT name_store FROM gest_magazii WHERE id_store=2"));
    QSettings().setValue("intrariamanunte/grupa", scalar("SELECT name_group FROM gest_grupe WHERE id_group=12"));
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    const QString lastLine = QStringLiteral("SELECT pret_intrare, adaos, pret_vanzare, pret_vanzare_cu_tva FROM "
                                            "gest_arhiva_row WHERE id_arhiva_doc=? ORDER BY id_arhiva_row DESC LIMIT 1");
    // Inside this test, shown is this local string and hides the helper function of the same name.
    QString shown, storedAtFirst;
    bool openAfterFirst = false;
    // The captures are locals of this test; the callback runs synchronously inside the window
    // call, before they go out of scope.
    const auto typeAndOk = [&](const QList<QPair<QString, QString>> &keys) {
        return [&, keys](QDialog *d) {
            auto *form = static_cast<QIntrariAmanunteDialog *>(d);
            // The barcode and article are filled only on insert; on edit the form opens already
            // holding the line's article.
            if (form->articol().isEmpty()) {
                form->setCodBara(QStringLiteral("5940000001035"));
                form->setArticol(QStringLiteral("Ceai"));
            }
            for (const auto &key : keys) {
                auto *edit = d->findChild<QLineEdit *>(key.first);
                edit->clear();
                // Keys are typed into the edit so its editing handlers run as they would for a
                // user.
                QTest::keyClicks(edit, key.second);
            }
            // The first OK asks which reading to use; the queued answer 2 picks one and the form
            // stays open. The form and the table are captured between the two OKs.
            form->verifyQuorlixInputLines();
            openAfterFirst = d->result() != QDialog::Accepted;
            shown = QStringList{form->pretIntrare(), form->adaos(), form->pretVanzare(), form->pretVanzare1()}.join('/');
            storedAtFirst = rows(lastLine, {m_receipt1});
            form->verifyQuorlixInputLines();
            return d->result();
        };
    };
    // The receipt's last line before the insert; the first OK must leave it unchanged.
    const QString before = rows(lastLine, {m_receipt1});

    // Group 12 collects 21 %.
    boxes.queueCustomAnswer(2);
    // "1.500" is read as 1500, and the typed sale price 1900 gives a markup of (1900 / 1500 - 1) ×
    // 100 = 26.67. The typed 30 does not stay, and 1900 × 1.21 = 2299.00.
    ui.answerDialog(typeAndOk({{"cantitate", "2"}, {"pretintrare", "1.500"}, {"adaos", "30"}, {"pretvanzare", "1900"}}));
    w->arhivaDetaliiInsert2();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, QuorlixMessage::Question);
    QVERIFY(openAfterFirst);
    QCOMPARE(storedAtFirst, before);
    QCOMPARE(shown, QStringLiteral("1500/26.67/1900/2299.00"));
    QCOMPARE(rows(lastLine, {m_receipt1}), QStringLiteral("1500.00|26.67|1900.00|2299.00"));

    // The new line is the current one; the price with VAT typed last.
    boxes.clear();
    boxes.queueCustomAnswer(2);
    // Edits the line just inserted. The price is read as 1200, and 2299 typed last gives 2299 /
    // 1.21 = 1900.00 and a markup of (1900 / 1200 - 1) × 100 = 58.33.
    ui.answerDialog(typeAndOk({{"pretintrare", "1.200"}, {"pretvanzare1", "2299"}}));
    w->arhivaDetaliiEdit();
    QCOMPARE(boxes.count(), 1);
    QVERIFY(openAfterFirst);
    QCOMPARE(storedAtFirst, QStringLiteral("1500.00|26.67|1900.00|2299.00"));
    QCOMPARE(shown, QStringLiteral("1200/58.33/1900.00/2299"));
    QCOMPARE(rows(lastLine, {m_receipt1}), QStringLiteral("1200.00|58.33|1900.00|2299.00"));
}

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot in turn; the
// moc include is needed because the class is declared in this .cpp file.
QTEST_MAIN(TestArhiva)
#include "tst_arhiva.moc"
