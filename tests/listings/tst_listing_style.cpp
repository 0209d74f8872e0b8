/*
 * Runs the shipped listing templates end to end on a Romanian-locale company that initTestCase
 * fills with opening balances, two postings, partners and accounts with long names, receipts,
 * invoices, stock and payroll. runListing looks up a listing's definition id, runs the module's
 * engine and reads back the HTML it wrote. bandLines gives the template's own band lines for
 * comparison. pdfOf exports the output through the text viewer and checks the page with pdfinfo,
 * and popplerText gives the PDF's text. The cases compare styles with the templates, check that
 * the table covers every HTML template, and look for headers, totals, whole names and balances in
 * the PDFs.
 */
#include "listings_fixture.h"
#include "qlistari.h"
#include "qquorlixprinting.h"
#include "qquorlixtextviewer.h"
#include "quorlix_data.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The shipped listing templates on paper: the HTML the engines write keeps
// every style the template gives its elements, and the wide listings saved as
// PDF on A4 portrait show every column header, their grand totals and every
// name whole; the account statements' text saved as PDF keeps every column.
class TestListingStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void stylesReachTheHtml_data();
    void stylesReachTheHtml();
    void everyHtmlTemplateIsCovered();
    void pdfHoldsEveryColumn_data();
    void pdfHoldsEveryColumn();
    void pdfHoldsNamesWhole_data();
    void pdfHoldsNamesWhole();
    void statementPdfHoldsBalance_data();
    void statementPdfHoldsBalance();
    void pdfHoldsMarkupNames_data();
    void pdfHoldsMarkupNames();

private:
    // Runs through QuorlixDb::exec on the company connection and logs the statement and the error
    // on failure.
    bool exec(const QString &sql, const QVariantList &values = {});
    // Returns 0 when the code has no row, because the null value converts to 0.
    int definition(const QString &module, const QString &code);
    // Runs the shipped listing and returns the HTML it wrote (empty on failure).
    QString runListing(const QString &module, const QString &code, const QString &chooserName);
    // The band lines of a shipped template (HEADER to FOOTER, comments left out).
    static QStringList bandLines(const QString &templateName);
    // Text of a PDF file through pdftotext (or pdfinfo), whitespace simplified.
    static QString popplerText(const QString &tool, const QString &pdf, const QStringList &options = {});
    // The listing's output saved as the viewer's PDF export saves it: the
    // PDF file, or empty (with a failed check) when it is not on A4.
    static QString pdfOf(const QString &outputFile, const QString &pdfName, bool portrait);

    ListingsFixture::Company m_company;
    // Id of the first receipt, the one with a line at every VAT rate; the receipt note listing
    // runs on it.
    int m_receipt = 0;
    // Id of the first invoice, the one with a line at every rate; the invoice listing runs on it.
    int m_sale = 0;
    // The list of salary ids that the payroll engine is given.
    QString m_salaries;
};

namespace {
// Names longer than any column width the listings had, fiscal codes as long
// as their column holds.
const QString LongSupplier = QStringLiteral("Furnizor Alfa Materiale de Constructii si Instalatii Sanitare "
                                            "pentru Distributie Nationala SRL");
// A fiscal code as long as its column holds.
const QString SupplierCode = QStringLiteral("RO12345678901234567");
const QString LongCustomer = QStringLiteral("Client Beta Andra Nova Impex Distributie Bunuri de Larg Consum "
                                            "si Produse Alimentare SRL");
const QString CustomerCode = QStringLiteral("RO98765432109876543");
const QString LongAccount = QStringLiteral("Clienti interni si externi pentru vanzari de bunuri si servicii "
                                           "facturate in lei si in valuta");
const QString LongJobTitle = QStringLiteral("Vanzator consultant pentru materiale de constructii si instalatii "
                                            "sanitare");
// The ledger line carries both the partner's name and the fiscal code, so the ledger shows them
// whole.
const QString LedgerExplanation = QStringLiteral("Factura F-1 ") + LongCustomer + QStringLiteral(" CF ") + CustomerCode;
} // namespace

bool TestListingStyle::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

void TestListingStyle::initTestCase()
{
    // Unset, so QuorlixData paths resolve to the shipped templates.
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("lsty"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
    // Books of March with an opening balance: every trial balance column has figures.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_sold_initial (id_account, sold_debit, sold_credit, current_year) "
                                "SELECT id_account, IF(value_account='5311', 1000, 0), IF(value_account='401.01', 1000, 0), "
                                "2026 FROM quorlix_plan_cont WHERE value_account IN ('5311', '401.01')")));
    // Amounts are in hundredths: 1210000 is 12,100.00 debit on 4111, balanced by 10,000.00 and
    // 2,100.00 in credit.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-03-10"), 2,
                                  {{"4111", 1210000}, {"707.01", -1000000}, {"4427.01", -210000}}));
    // 5,000.00 moves from 4111 to 5311 on the 11th.
    QVERIFY(ListingsFixture::post(QStringLiteral("2026-03-11"), 5, {{"5311", 500000}, {"4111", -500000}}));

    // Two receipts and two invoices of March: one line at each VAT rate on
    // the first of each, the exempt column last on the page.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener, cod_fiscal) VALUES (50, ?, ?), "
                                "(51, ?, ?)"),
                 {LongSupplier, SupplierCode, LongCustomer, CustomerCode}));
    // A long account name, and a ledger line that names the partner.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_plan_cont SET name_account=? WHERE value_account='4111'"), {LongAccount}));
    // Only the posting of the 10th gets the long explanation and the number F-1.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_centr_row SET explication=?, doc_number='F-1' WHERE date_operation='2026-03-10'"),
                 {LedgerExplanation}));
    // Inserts one document dated 2026-03-12 and returns its new id, or 0 if either insert fails.
    // With everyRate set it adds six lines at rates 21, 11, 9, 5, 19 and 0; otherwise one line of
    // 10 × 1000.50 at rate 21.
    const auto document = [this](int type, int partner, const QString &number, bool everyRate) {
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, "
                                               "date_operation, anulat) VALUES (?, ?, ?, '2026-03-12', '')"),
                             {type, partner, number}))
            return 0;
        const int id = q.lastInsertId().toInt();
        const QString rows = everyRate ? QStringLiteral("(?, 1, 1, 2, 50, 50, 21, 21), (?, 1, 1, 1, 200, 200, 11, 22), "
                                                        "(?, 1, 1, 1, 300, 300, 9, 27), (?, 1, 1, 1, 400, 400, 5, 20), "
                                                        "(?, 1, 1, 1, 500, 500, 19, 95), (?, 1, 1, 1, 1234.56, 1234.56, 0, 0)")
                                       : QStringLiteral("(?, 1, 1, 10, 1000.50, 1000.50, 21, 2101.05)");
        // One copy of the id for each '?' in the row values.
        const QVariantList ids(rows.count(QLatin1Char('?')), id);
        return exec(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_articol, cantitate, "
                                   "pret_intrare, pret_vanzare, procent_tva, valoare_tva) VALUES ")
                        + rows,
                    ids)
            ? id
            : 0;
    };
    m_receipt = document(1, 50, QStringLiteral("NIR-1"), true);
    // The receipt's extra number appears in the journal as "NIR-1 / ANV-24518".
    QVERIFY(exec(QStringLiteral("UPDATE gest_arhiva_doc SET doc_aux_number='ANV-24518' WHERE id_arhiva_doc=?"),
                 {m_receipt}));
    // The second documents are only checked for a nonzero id.
    QVERIFY(m_receipt > 0 && document(1, 50, QStringLiteral("NIR-2"), false) > 0);
    m_sale = document(2, 51, QStringLiteral("F-1"), true);
    QVERIFY(m_sale > 0 && document(2, 51, QStringLiteral("F-2"), false) > 0);
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_stoc (id_store, id_group, id_articol, cantitate, valoare_intrare, "
                                "pret_intrare) VALUES (1, 10, 1, 5, 50, 10), (2, 10, 1, 1, 7, 7)")));

    QVERIFY(exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                                "cod_numeric_personal) VALUES (1, 'Popescu', 'Ion Alexandru', '1800101123456'), "
                                "(2, 'Ionescu', 'Ana Maria', '2900202123456')")));
    // The first employee gets the long job title through the bound value.
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, functia, salar_brut, impozit_salar, "
                                "avans, rest_de_plata) VALUES (1, 1, ?, 4000, 260, 1000, 1900.50), "
                                "(2, 2, 'Contabil', 6000.50, 390, 0, 3510)"),
                 {LongJobTitle}));
    m_salaries = QStringLiteral("(1,2)");
}

void TestListingStyle::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

int TestListingStyle::definition(const QString &module, const QString &code)
{
    return QuorlixTest::scalar(QuorlixDb::company(),
                               QStringLiteral("SELECT id_dialog FROM quorlix.%1_listare_dialogs WHERE code_dialog=?").arg(module),
                               {code})
        .toInt();
}

QString TestListingStyle::runListing(const QString &module, const QString &code, const QString &chooserName)
{
    const int id = definition(module, code);
    // An unknown definition gives empty HTML, which the callers' non-empty checks catch.
    if (id <= 1)
        return QString();
    const QString file = QListingEngine::outputPath(module, QString::number(id));
    // Any earlier output is deleted first, so a failed run cannot hand back an older file.
    QFile::remove(file);
    QuorlixMessageRecorder boxes;
    int ran = 0;
    if (module == QLatin1String("quorlix")) {
        QQuorlixListari engine;
        // The ledger is limited to account 4111; the other accounting listings get "." for both
        // filters.
        const QString accounts = code == QLatin1String("1002") ? QStringLiteral("4111") : QStringLiteral(".");
        ran = engine.runListing(accounts, QStringLiteral("."), true, QString::number(id));
    } else if (module == QLatin1String("gest")) {
        QGestListari engine;
        // The receipt note runs on the receipt with type 1 and the invoice on the sale with type
        // 2; any other stock listing runs with "." and "00" and no document.
        if (code == QLatin1String("1101"))
            ran = engine.runListing(QString(), QString(), m_receipt, 1, id);
        else if (code == QLatin1String("2101"))
            ran = engine.runListing(QString(), QString(), m_sale, 2, id);
        else
            ran = engine.runListing(QStringLiteral("."), QStringLiteral("00"), 0, 2, id);
    } else {
        // The payroll engine asks for its listing through a dialog. The recorder selects the item
        // with the exact chooser name and accepts.
        QuorlixUiRecorder ui;
        ui.answerDialog([&](QDialog *d) {
            auto *list = d->findChild<QListWidget *>();
            list->setCurrentItem(list->findItems(chooserName, Qt::MatchExactly).value(0));
            return int(QDialog::Accepted);
        });
        QSalarListari engine;
        ran = engine.runListing(m_salaries, QStringLiteral("10"));
    }
    // A run counts only if the engine returns this definition's id and no message box appeared.
    if (ran != id || !boxes.isEmpty()) {
        qWarning() << module << code << ran << (boxes.isEmpty() ? QString() : boxes.last().text);
        return QString();
    }
    return ListingsFixture::readFile(file);
}

// Lines before $$HEADER are left out. Reading stops at $$EOF, and comment and marker lines between
// the two are skipped.
QStringList TestListingStyle::bandLines(const QString &templateName)
{
    QStringList out;
    const QString text = ListingsFixture::readFile(QuorlixData::path(templateName));
    bool inBands = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("$$HEADER"))
            inBands = true;
        else if (line == QLatin1String("$$EOF"))
            break;
        else if (inBands && !line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1String("$$")))
            out << line;
    }
    return out;
}

QString TestListingStyle::popplerText(const QString &tool, const QString &pdf, const QStringList &options)
{
    QProcess p;
    // pdftotext gets "-" so that it writes to standard output; pdfinfo is given only the file.
    p.start(tool, options + (tool == QLatin1String("pdftotext") ? QStringList{pdf, QStringLiteral("-")} : QStringList{pdf}));
    // Waits up to 30 seconds; a timeout or a nonzero exit gives an empty string.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

QString TestListingStyle::pdfOf(const QString &outputFile, const QString &pdfName, bool portrait)
{
    QQuorlixTextViewer viewer(QStringLiteral("listare"), nullptr, outputFile);
    // QCOMPARE and QFAIL return void, so they run in lambdas inside this QString function. The
    // failure is still recorded, and callers check currentTestFailed.
    [&] {
        // The viewer's page setup must be at its zero defaults for both size and orientation.
        QCOMPARE(viewer.pageSetup().paperSize, 0);
        QCOMPARE(viewer.pageSetup().orientation, 0);
    }();
    const QString pdf = QuorlixData::reportPath(pdfName);
    if (!viewer.writePdf(pdf)) {
        [] { QFAIL("no PDF written"); }();
        return QString();
    }
    // Captures the integer part of the width and height that pdfinfo reports for a page marked
    // (A4).
    static const QRegularExpression a4(QStringLiteral("Page size: (\\d+)[.\\d]* x (\\d+)[.\\d]* pts \\(A4\\)"));
    const QRegularExpressionMatch size = a4.match(popplerText(QStringLiteral("pdfinfo"), pdf));
    // When portrait is asked for, the width must not exceed the height. The landscape case checks
    // only that the page is A4.
    if (!size.hasMatch() || (portrait && size.captured(1).toInt() > size.captured(2).toInt())) {
        [] { QFAIL("the PDF is not on A4 as its page setup asks"); }();
        return QString();
    }
    return pdf;
}

namespace {
struct Listing {
    const char *templateName;
    const char *module;
    const char *code;
    // Left empty for the accounting and stock listings, which need no dialog answer.
    const char *chooserName; // the payroll engine asks for its listing by name
};
// The list everyHtmlTemplateIsCovered compares against; a new HTML template needs a row here.
const Listing styledListings[] = {
    {"quorlix/balanta.txt", "quorlix", "1001", ""},
    {"quorlix/cartea_mare.txt", "quorlix", "1002", ""},
    {"quorlix/jurnal_cumparari.txt", "quorlix", "2001", ""},
    {"quorlix/jurnal_vanzari.txt", "quorlix", "2002", ""},
    {"gest/stoc.txt", "gest", "0001", ""},
    {"gest/nir.txt", "gest", "1101", ""},
    {"gest/factura.txt", "gest", "2101", ""},
    {"salar/stat_plata.txt", "salar", "1001", "Stat de plata"},
    {"salar/fluturas.txt", "salar", "1003", "Fluturas de salariu"},
    {"salar/centralizator_contributii.txt", "salar", "1004", "Centralizator contributii"},
};
} // namespace

void TestListingStyle::stylesReachTheHtml_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chooserName");
    for (const Listing &l : styledListings)
        QTest::newRow(l.templateName) << QString::fromLatin1(l.templateName) << QString::fromLatin1(l.module)
                                      << QString::fromLatin1(l.code) << QString::fromLatin1(l.chooserName);
}

void TestListingStyle::stylesReachTheHtml()
{
    QFETCH(QString, templateName);
    QFETCH(QString, module);
    QFETCH(QString, code);
    QFETCH(QString, chooserName);

    const QStringList bands = bandLines(templateName);
    QVERIFY2(!bands.isEmpty(), qPrintable(templateName));
    const QString html = runListing(module, code, chooserName);
    QVERIFY(!html.isEmpty());

    // Every element the template styles (its tags with attributes and no
    // placeholder) is written as the template has it.
    static const QRegularExpression styledTag(QStringLiteral("<[A-Za-z]+\\s[^<>{}]*>"));
    // Collects every style attribute value the template uses, to compare with the output.
    static const QRegularExpression styleAttribute(QStringLiteral("style=\"([^\"]*)\""));
    // A whole <style> block counts only when it sits on one band line.
    static const QRegularExpression styleElement(QStringLiteral("<style[^>]*>.*?</style>"));
    QSet<QString> templateStyles;
    int styledTags = 0;
    for (const QString &line : bands) {
        for (auto it = styledTag.globalMatch(line); it.hasNext();) {
            const QString tag = it.next().captured();
            // Each styled tag of the template must appear verbatim in the output.
            QVERIFY2(html.contains(tag), qPrintable(tag));
            ++styledTags;
        }
        for (auto it = styleAttribute.globalMatch(line); it.hasNext();)
            templateStyles.insert(it.next().captured(1));
        for (auto it = styleElement.globalMatch(line); it.hasNext();) {
            const QString sheet = it.next().captured();
            QVERIFY2(html.contains(sheet), qPrintable(sheet));
        }
    }
    // The template must have at least one styled tag and one style attribute, or the checks above
    // would pass with nothing checked.
    QVERIFY(styledTags > 0 && !templateStyles.isEmpty());
    // No style the template does not have: none is made of a field value.
    for (auto it = styleAttribute.globalMatch(html); it.hasNext();) {
        // An output style must match one of the template's own attribute values exactly.
        const QString style = it.next().captured(1);
        QVERIFY2(templateStyles.contains(style), qPrintable(style));
    }
    // Column headers stay a header group, repeated on every printed page.
    if (html.contains(QLatin1String("<th")))
        QVERIFY(html.contains(QLatin1String("<thead style=\"display:table-header-group\">")));
}

// Every shipped template whose bands write HTML is in the table above.
void TestListingStyle::everyHtmlTemplateIsCovered()
{
    QSet<QString> listed;
    for (const Listing &l : styledListings)
        listed.insert(QString::fromLatin1(l.templateName));
    // The data root is the parent of the directory that holds the accounting templates.
    const QDir data = QFileInfo(QuorlixData::path(QStringLiteral("quorlix/balanta.txt"))).dir().absoluteFilePath(
        QStringLiteral(".."));
    QSet<QString> html;
    for (const QString &module : {QStringLiteral("gest"), QStringLiteral("quorlix"), QStringLiteral("salar")}) {
        const QStringList files = QDir(data.absoluteFilePath(module)).entryList({QStringLiteral("*.txt")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &f : files) {
            const QString name = module + QLatin1Char('/') + f;
            // A template counts as HTML when any band line contains '<'.
            if (bandLines(name).join(QString()).contains(QLatin1Char('<')))
                html.insert(name);
        }
    }
    // Set equality fails in both directions: an HTML template missing from the table, or a table
    // entry with no HTML bands.
    QCOMPARE(html, listed);
}

void TestListingStyle::pdfHoldsEveryColumn_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chooserName");
    QTest::addColumn<QStringList>("totals");

    // The base at 21% is 2 × 50 + 10 × 1000.50 = 10,105.00, with VAT 21 + 2,101.05 = 2,122.05.
    // Adding the other rates and 1,234.56 exempt gives the grand total of 15,025.61.
    const QStringList journal{"15,025.61", "10,105.00", "2,122.05", "200.00", "22.00", "300.00", "27.00",
                              "400.00",    "20.00",     "500.00",   "95.00",  "0.00",  "0.00",  "1,234.56"};
    QTest::newRow("purchase journal") << "quorlix/jurnal_cumparari.txt" << "quorlix" << "2001" << "" << journal;
    QTest::newRow("sales journal") << "quorlix/jurnal_vanzari.txt" << "quorlix" << "2002" << "" << journal;
    QTest::newRow("trial balance") << "quorlix/balanta.txt" << "quorlix" << "1001" << ""
                                   << QStringList{"1,000.00",  "1,000.00",  "0.00",      "0.00",      "17,100.00",
                                                  "17,100.00", "18,100.00", "18,100.00", "13,100.00", "13,100.00"};
    // Gross 4,000 + 6,000.50, tax 260 + 390, advance 1,000, and net 1,900.50 + 3,510.
    QTest::newRow("payroll statement") << "salar/stat_plata.txt" << "salar" << "1001" << "Stat de plata"
                                       << QStringList{"10,000.50", "650.00", "1,000.00", "5,410.50"};
}

void TestListingStyle::pdfHoldsEveryColumn()
{
    QFETCH(QString, templateName);
    QFETCH(QString, module);
    QFETCH(QString, code);
    QFETCH(QString, chooserName);
    QFETCH(QStringList, totals);

    const QString html = runListing(module, code, chooserName);
    QVERIFY(!html.isEmpty());
    // The grand total row as written: the figures this test knows.
    const QString lastTotal = html.mid(html.lastIndexOf(QLatin1String("TOTAL")));
    // Amount cells are <td> elements of class "s"; the captured text is stripped of surrounding
    // whitespace.
    static const QRegularExpression amount(QStringLiteral("<td class=\"s\"[^>]*>\\s*([^<]*?)\\s*</td>"));
    QStringList written;
    for (auto it = amount.globalMatch(lastTotal); it.hasNext();)
        written << it.next().captured(1);
    QCOMPARE(written, totals);

    // Saved as the viewer's PDF export saves it, on its default page.
    const int id = definition(module, code);
    // The PDF is named after the template and must be A4 portrait.
    const QString pdf = pdfOf(QListingEngine::outputPath(module, QString::number(id)),
                              QFileInfo(templateName).baseName() + QStringLiteral(".pdf"), true);
    if (QTest::currentTestFailed())
        return;
    const QString text = popplerText(QStringLiteral("pdftotext"), pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) gave no text");

    // Header texts come from the template's <th> cells that have no nested tags.
    static const QRegularExpression header(QStringLiteral("<th[^>]*>([^<]*)</th>"));
    QStringList headers;
    for (const QString &line : bandLines(templateName))
        for (auto it = header.globalMatch(line); it.hasNext();)
            headers << it.next().captured(1).simplified();
    // More headers than totals shows the header pattern really matched.
    QVERIFY(headers.size() > totals.size());
    for (const QString &h : std::as_const(headers))
        QVERIFY2(text.contains(h), qPrintable(h + QStringLiteral(" missing from the PDF: ") + text));
    for (const QString &t : std::as_const(totals))
        QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" missing from the PDF: ") + text));
}

// Names and fiscal codes longer than the old column widths wrap inside their
// column on the A4 page and are printed whole; a document number keeps its
// hyphen on one line.
void TestListingStyle::pdfHoldsNamesWhole_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chooserName");
    QTest::addColumn<QStringList>("whole");
    QTest::newRow("purchase journal") << "quorlix" << "2001" << ""
                                      << QStringList{LongSupplier, SupplierCode, QStringLiteral("NIR-1 / ANV-24518")};
    QTest::newRow("sales journal") << "quorlix" << "2002" << "" << QStringList{LongCustomer, CustomerCode};
    QTest::newRow("trial balance") << "quorlix" << "1001" << "" << QStringList{LongAccount};
    QTest::newRow("ledger") << "quorlix" << "1002" << "" << QStringList{LongAccount, LedgerExplanation};
    QTest::newRow("payroll statement") << "salar" << "1001" << "Stat de plata" << QStringList{LongJobTitle};
}

void TestListingStyle::pdfHoldsNamesWhole()
{
    QFETCH(QString, module);
    QFETCH(QString, code);
    QFETCH(QString, chooserName);
    QFETCH(QStringList, whole);
    // Each expected text must be at least 15 characters long, and the three long names at least
    // 80, so a clipped column would cut them.
    for (const QString &w : std::as_const(whole))
        QVERIFY(w.size() >= 15);
    QVERIFY(LongSupplier.size() >= 80 && LongCustomer.size() >= 80 && LongAccount.size() >= 80);

    const QString html = runListing(module, code, chooserName);
    QVERIFY(!html.isEmpty());
    const int id = definition(module, code);
    const QString pdf = pdfOf(QListingEngine::outputPath(module, QString::number(id)),
                              QStringLiteral("names-") + code + QStringLiteral(".pdf"), true);
    if (QTest::currentTestFailed())
        return;
    // In the order it is drawn, so the lines of one table cell come together.
    const QString text = popplerText(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-raw")});
    // popplerText collapses whitespace, so a name wrapped at a space in its cell still matches; a
    // break inside a word would not.
    for (const QString &w : std::as_const(whole))
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not whole in the PDF: ") + text));
}

// The account statements are text in a fixed-pitch font: saved as PDF on A4
// (landscape or smaller where the lines are wider than the page), the
// running balance, the last column, is on the page.
void TestListingStyle::statementPdfHoldsBalance_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lineLength");
    // The length of the movement line that the wide statement writes.
    QTest::newRow("wide, 130 columns") << true << "fisa_cont.lst" << 130;
    QTest::newRow("narrow, 109 columns") << false << "fisa_cont_ingusta.lst" << 109;
}

void TestListingStyle::statementPdfHoldsBalance()
{
    QFETCH(bool, wide);
    QFETCH(QString, file);
    QFETCH(int, lineLength);
    // Points the statement at account 4111 for March.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_detalii SET cont_fisa='4111', fisa_cont_dela='2026-03-01', "
                                "fisa_cont_panala='2026-03-31'")));
    // An opening debit of 2,010.45 and no prior turnover on either side.
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_config SET fisa_cont_sold_initial_debit=2010.45, fisa_cont_rulaj_debit=0, "
                                "fisa_cont_sold_initial_credit=0, fisa_cont_rulaj_credit=0")));
    const QString output = QuorlixData::reportPath(file);
    QuorlixMessageRecorder boxes;
    {
        // The block ends the printing object's life before the output file is read.
        QQuorlixPrinting printing;
        // Both print calls report success with false.
        QVERIFY(!(wide ? printing.printFisaCont(output) : printing.printFisaContNarrow(output)));
    }
    QVERIFY(boxes.isEmpty());
    // 2,010.45 before March, 12,100.00 debit on the 10th, 5,000.00 credit on the 11th.
    const QStringList lines = ListingsFixture::readFile(output).split(QLatin1Char('\n'));
    // The movement of the 11th is the last line: 2,010.45 + 12,100.00 - 5,000.00 = 9,110.45 debit.
    const QString last = lines.value(lines.indexOf(QRegularExpression(QStringLiteral("^2026-03-11.*"))));
    // The line must have exactly the statement's width, 130 or 109 characters.
    QCOMPARE(last.size(), lineLength);
    QVERIFY2(last.simplified().endsWith(QLatin1String("9,110.45 D")), qPrintable(last));

    // Only A4 is checked; a landscape page is accepted.
    const QString pdf = pdfOf(output, QFileInfo(file).baseName() + QStringLiteral(".pdf"), false);
    if (QTest::currentTestFailed())
        return;
    const QString text = popplerText(QStringLiteral("pdftotext"), pdf);
    // 14,110.45 is the balance after the 10th, 2,010.45 + 12,100.00.
    QVERIFY2(text.contains(QLatin1String("14,110.45 D")) && text.contains(QLatin1String("9,110.45 D")),
             qPrintable(text));
    // The whole last line, with its balance column, must appear in the PDF text.
    QVERIFY2(text.contains(last.simplified()), qPrintable(text));
}

// Names as people type them, with "&", quotes, "<...>" and "<!--": each is
// printed whole in the PDF, and nothing after it goes missing (the total line
// and the names of the rows after it are there).
void TestListingStyle::pdfHoldsMarkupNames_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("whole");
    // These strings must match the values the test body writes, which it spells out again
    // literally.
    const QString supplier = QStringLiteral("Alfa <Import Direct> <!-- Distributie SRL");
    const QString customer = QStringLiteral("Beta <!-- Comert & \"Fiul\" 'Unu' SRL");
    const QString account = QStringLiteral("Clienti <interni> & \"externi\"");
    const QString article = QStringLiteral("Sapun <parfum lămâie> & \"Co\"");
    const QString company = QStringLiteral("Popescu & Fiul <Grup> SRL");
    // The rows that come after the renamed partner (NIR-2, F-2) and the total line must still
    // appear.
    QTest::newRow("purchase journal") << "quorlix" << "2001"
                                      << QStringList{supplier, company, QStringLiteral("NIR-2"), QStringLiteral("TOTAL")};
    QTest::newRow("sales journal") << "quorlix" << "2002"
                                   << QStringList{customer, company, QStringLiteral("F-2"), QStringLiteral("TOTAL")};
    QTest::newRow("trial balance") << "quorlix" << "1001"
                                   << QStringList{account, company, QStringLiteral("TOTAL GENERAL")};
    QTest::newRow("receipt note") << "gest" << "1101"
                                  << QStringList{article, supplier, company, QStringLiteral("Total de plata")};
    QTest::newRow("invoice") << "gest" << "2101"
                             << QStringList{article, customer, company, QStringLiteral("Total de plata")};
}

void TestListingStyle::pdfHoldsMarkupNames()
{
    QFETCH(QString, module);
    QFETCH(QString, code);
    QFETCH(QStringList, whole);
    // The company and article names are saved so the rename can be undone after the run.
    const QString company = QuorlixTest::scalar(QuorlixDb::company(), QStringLiteral("SELECT nume_firma FROM quorlix_detalii"))
                                .toString();
    const QString article = QuorlixTest::scalar(QuorlixDb::company(),
                                                QStringLiteral("SELECT name_articol FROM gest_articole WHERE id_articol=1"))
                                .toString();
    // Order of the list: supplier 50, customer 51, account 4111, article 1, company name.
    const auto names = [this](const QStringList &n) {
        return exec(QStringLiteral("UPDATE gest_parteneri SET name_partener=? WHERE id_partener=50"), {n.at(0)})
            && exec(QStringLiteral("UPDATE gest_parteneri SET name_partener=? WHERE id_partener=51"), {n.at(1)})
            && exec(QStringLiteral("UPDATE quorlix_plan_cont SET name_account=? WHERE value_account='4111'"), {n.at(2)})
            && exec(QStringLiteral("UPDATE gest_articole SET name_articol=? WHERE id_articol=1"), {n.at(3)})
            && exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma=?"), {n.at(4)});
    };
    QVERIFY(names({QStringLiteral("Alfa <Import Direct> <!-- Distributie SRL"),
                   QStringLiteral("Beta <!-- Comert & \"Fiul\" 'Unu' SRL"), QStringLiteral("Clienti <interni> & \"externi\""),
                   QStringLiteral("Sapun <parfum lămâie> & \"Co\""), QStringLiteral("Popescu & Fiul <Grup> SRL")}));
    // No chooser name is needed, since no payroll listing is among these rows.
    const QString html = runListing(module, code, QString());
    // The names are restored before any check, so a failing check leaves no markup names for the
    // later cases. The partners and the account go back to the long names set in initTestCase.
    const bool restored = names({LongSupplier, LongCustomer, LongAccount, article, company});
    QVERIFY(restored);
    QVERIFY(!html.isEmpty());
    // The comment openers in the names must not reach the HTML as they are.
    QVERIFY(!html.contains(QLatin1String("<!--")));

    const int id = definition(module, code);
    const QString pdf = pdfOf(QListingEngine::outputPath(module, QString::number(id)),
                              QStringLiteral("markup-") + code + QStringLiteral(".pdf"), true);
    if (QTest::currentTestFailed())
        return;
    // The raw order keeps the lines of one cell together, as in pdfHoldsNamesWhole.
    const QString text = popplerText(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-raw")});
    for (const QString &w : std::as_const(whole))
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" not whole in the PDF: ") + text));
}

QTEST_MAIN(TestListingStyle)
#include "tst_listing_style.moc"
