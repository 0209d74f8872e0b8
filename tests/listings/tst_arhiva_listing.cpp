// The archive's listing of selected documents through the stock listing
// engine and the shipped receipt note template, as the program wires them.
#include "listings_fixture.h"
#include "qarhiva.h"
#include "qlistari.h"
#include "qlistingengine.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtextviewer.h"
#include "quorlix_messages.h"
#include "quorlix_stock_hooks.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// initTestCase builds one company and three archived documents that every test reuses.
// namesPrintAsTyped renames shared rows and puts the article and partner names back at its end.
// typeWithoutListingSaysSo removes the document it adds.
class TestArhivaListing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsTheFirstTypeOnly();
    void unwritableOutputIsReported();
    void typeWithoutListingSaysSo();
    void namesPrintAsTyped();

private:
    bool exec(const QString &sql, const QVariantList &values = {});
    // The archive with receipt, issue, receipt in its documents list, all selected.
    QArhiva *openOnSelection();

    // Made in initTestCase and removed in cleanupTestCase.
    ListingsFixture::Company m_company;
    int m_receipt1 = 0;
    int m_receipt2 = 0;
    int m_sale = 0;
    // The output path of definition 1101; every listing test reads or removes this file.
    QString m_output;
};

bool TestArhivaListing::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

void TestArhivaListing::initTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("larh"), QStringLiteral("2026-03-12"), &error),
             qPrintable(error));
    // The archive reaches the stock listing only through these hooks. Here they run QGestListari
    // and take the output path of definition `idDialog` from QListingEngine, so m_output below is
    // the same path the hook gives.
    QuorlixStockHooks::setStockListing([](const QString &paramS, const QString &codePrefix, int paramI, int mode,
                                          int idDialog) {
        QGestListari engine;
        return engine.runListing(paramS, codePrefix, paramI, mode, idDialog);
    });
    QuorlixStockHooks::setStockListingOutput([](int idDialog) {
        return QListingEngine::outputPath(QStringLiteral("gest"), QString::number(idDialog));
    });
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_parteneri (id_partener, name_partener, cod_fiscal) VALUES "
                                "(50, 'Furnizor Alfa SRL', 'RO777'), (51, 'Client Beta SRL', 'RO888'), "
                                "(52, 'Furnizor Delta SRL', 'RO555')")));
    // A failed insert is not checked here; its id then becomes 0 through toInt.
    const auto doc = [](int type, int partner, const QString &number) {
        QSqlQuery q(QuorlixDb::company());
        QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, "
                                          "date_operation, anulat) VALUES (?, ?, ?, '2026-03-12', '')"),
                        {type, partner, number});
        return q.lastInsertId().toInt();
    };
    // Receipt, sale, receipt: the selection mixes types and starts with a receipt, with Alfa's
    // receipt ahead of Delta's.
    m_receipt1 = doc(1, 50, QStringLiteral("NIR-1"));
    m_sale = doc(2, 51, QStringLiteral("F-1"));
    m_receipt2 = doc(1, 52, QStringLiteral("NIR-2"));
    // Every document gets one row. Its VAT value of 21 equals 21% of 2 × 50.
    for (int id : {m_receipt1, m_sale, m_receipt2})
        QVERIFY(exec(QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_articol, cantitate, "
                                    "pret_intrare, pret_vanzare, procent_tva, valoare_tva) VALUES (?, 1, 1, 2, 50, 80, 21, 21)"),
                     {id}));
    const int nir = QuorlixTest::scalar(QuorlixDb::company(),
                                        QStringLiteral("SELECT id_dialog FROM quorlix.gest_listare_dialogs WHERE code_dialog='1101'"))
                        .toInt();
    QVERIFY(nir > 0);
    m_output = QListingEngine::outputPath(QStringLiteral("gest"), QString::number(nir));
    QVERIFY(!m_output.isEmpty());
}

void TestArhivaListing::cleanupTestCase()
{
    ListingsFixture::tearDown(m_company);
}

// The caller owns the parentless widget. ORDER BY FIELD keeps the rows in the order receipt1,
// sale, receipt2, whatever their ids are, and selectAll then selects all three.
QArhiva *TestArhivaListing::openOnSelection()
{
    auto *w = new QArhiva(QStringLiteral("Arhiva"), nullptr);
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::exec(q, QStringLiteral("SELECT name_document, doc_number, doc_aux_number, date_operation, date_expiration, "
                                      "name_partener, id_arhiva_doc, anulat, '', '', '', '' FROM gest_arhiva_doc "
                                      "JOIN gest_documente USING (id_document) JOIN gest_parteneri USING (id_partener) "
                                      "WHERE id_arhiva_doc IN (?, ?, ?) ORDER BY FIELD(id_arhiva_doc, ?, ?, ?)"),
                    {m_receipt1, m_sale, m_receipt2, m_receipt1, m_sale, m_receipt2});
    w->documentsModel()->setQuery(std::move(q));
    w->documentsView()->selectAll();
    return w;
}

// A mixed selection lists the documents of the first one's type, in the
// order selected; a second run gives the same file, not twice the pages.
void TestArhivaListing::listsTheFirstTypeOnly()
{
    QScopedPointer<QArhiva> w(openOnSelection());
    QSignalSpy shown(w.data(), &QArhiva::showList);
    QuorlixMessageRecorder boxes;
    // The old file is removed so the checks read only what this run wrote.
    QFile::remove(m_output);
    QString first;
    for (int run = 0; run < 2; ++run) {
        w->arhivaDocumenteList();
        // Any message box fails the test, and the message shows its text.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
        QCOMPARE(shown.count(), run + 1);
        QCOMPARE(shown.last().at(0).toString(), m_output);
        const QString notes = ListingsFixture::readFile(m_output);
        // The count stays 2 on the second run, which shows that run replaces the file rather than
        // adding to it.
        QCOMPARE(notes.count(QStringLiteral("break-before:page")), 2);
        QVERIFY(notes.indexOf(QStringLiteral("Furnizor Alfa SRL")) < notes.indexOf(QStringLiteral("Furnizor Delta SRL")));
        // The sale is of another type than the first selected document, so it is left out.
        QVERIFY(!notes.contains(QStringLiteral("Client Beta SRL")));
        if (run == 0)
            first = notes;
        else
            QCOMPARE(notes, first);
    }
}

// An output file that cannot be written is reported, and no file is shown.
void TestArhivaListing::unwritableOutputIsReported()
{
    QFile::remove(m_output);
    // A folder at the output path makes the write fail.
    QVERIFY(QDir().mkpath(m_output)); // a folder where the file should be
    QScopedPointer<QArhiva> w(openOnSelection());
    QSignalSpy shown(w.data(), &QArhiva::showList);
    QuorlixMessageRecorder boxes;
    w->arhivaDocumenteList();
    // The folder is removed before the checks, so a failed check does not leave the path blocked
    // for later tests.
    QDir(m_output).removeRecursively();
    QCOMPARE(shown.count(), 0);
    QVERIFY(boxes.has(QStringLiteral("Eroare"), m_output));
}

// A consumption note has no listing: the command says so rather than
// returning without a word.
void TestArhivaListing::typeWithoutListingSaysSo()
{
    QSqlQuery q(QuorlixDb::company());
    // Type 3 is a consumption note. It has its own one-row model, so the selection holds only this
    // document.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_arhiva_doc (id_document, id_partener, doc_number, "
                                              "date_operation, anulat) VALUES (3, 51, 'BC-1', '2026-03-12', '')")));
    const int note = q.lastInsertId().toInt();
    QScopedPointer<QArhiva> w(new QArhiva(QStringLiteral("Arhiva"), nullptr));
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT name_document, doc_number, doc_aux_number, date_operation, "
                                              "date_expiration, name_partener, id_arhiva_doc, anulat, '', '', '', '' "
                                              "FROM gest_arhiva_doc JOIN gest_documente USING (id_document) "
                                              "JOIN gest_parteneri USING (id_partener) WHERE id_arhiva_doc=?"),
                            {note}));
    w->documentsModel()->setQuery(std::move(q));
    w->documentsView()->selectAll();
    QSignalSpy shown(w.data(), &QArhiva::showList);
    QuorlixMessageRecorder boxes;
    w->arhivaDocumenteList();
    QCOMPARE(shown.count(), 0);
    // Exactly one box: the command neither stays silent nor reports twice.
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.has(QStringLiteral("Listare din arhiva"), QStringLiteral("Bon de consum")),
             qPrintable(boxes.last().text));
    // The extra document is removed so later tests see only the three documents from initTestCase.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {note}));
}

// Names holding "&", quotes, "<...>" and "<!--" print as typed: both notes
// whole in the one file, on paper too (each on its own page).
void TestArhivaListing::namesPrintAsTyped()
{
    const QString article = QStringLiteral("Bere <!-- blonda 0.5L");
    const QString supplier = QStringLiteral("Alfa <Import Direct> Distributie SRL");
    const QString other = QStringLiteral("Popescu & Fiul \"Grup\" 'Unu' SRL");
    const QString company = QStringLiteral("Firma <Cartier Fabric> & Co SRL");
    QVERIFY(exec(QStringLiteral("UPDATE gest_articole SET name_articol=? WHERE id_articol=1"), {article}));
    QVERIFY(exec(QStringLiteral("UPDATE gest_parteneri SET name_partener=? WHERE id_partener=50"), {supplier}));
    QVERIFY(exec(QStringLiteral("UPDATE gest_parteneri SET name_partener=? WHERE id_partener=52"), {other}));
    // Receipt1's supplier number also holds markup, and it must come out as "Factura furnizor nr.
    // <original>" in the PDF.
    QVERIFY(exec(QStringLiteral("UPDATE gest_arhiva_doc SET doc_aux_number='<original>' WHERE id_arhiva_doc=?"),
                 {m_receipt1}));
    QVERIFY(exec(QStringLiteral("UPDATE quorlix_detalii SET nume_firma=?"), {company}));

    QScopedPointer<QArhiva> w(openOnSelection());
    QSignalSpy shown(w.data(), &QArhiva::showList);
    QuorlixMessageRecorder boxes;
    QFile::remove(m_output);
    w->arhivaDocumenteList();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(shown.count(), 1);
    const QString notes = ListingsFixture::readFile(m_output);
    // Raw "<!--" and "<Import" must be absent from the HTML, because left unescaped they would
    // hide text as a comment or an unknown tag.
    QVERIFY(!notes.contains(QStringLiteral("<!--")) && !notes.contains(QStringLiteral("<Import")));
    QVERIFY(notes.contains(QStringLiteral("Bere &lt;!-- blonda 0.5L")));
    // Two totals means both receipt notes are whole in the one file.
    QCOMPARE(notes.count(QStringLiteral("Total de plata")), 2);

    QQuorlixTextViewer viewer(QStringLiteral("listare"), nullptr, m_output);
    const QString pdf = QFileInfo(m_output).absolutePath() + QStringLiteral("/names-as-typed.pdf");
    QVERIFY(viewer.writePdf(pdf));
    // The tools are taken from PATH. A tool that does not finish within 30 seconds gives an empty
    // text.
    const auto poppler = [&pdf](const QString &tool, const QStringList &options) {
        QProcess p;
        // For pdftotext, the trailing "-" sends the text to standard output. pdfinfo gets only the
        // file.
        p.start(tool, options + QStringList{pdf} + (tool == QLatin1String("pdftotext") ? QStringList{"-"} : QStringList()));
        return p.waitForFinished(30000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
    };
    const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-raw")}).simplified();
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) gave no text");
    for (const QString &whole : {supplier, other, company, QStringLiteral("Factura furnizor nr. <original>")})
        QVERIFY2(text.contains(whole), qPrintable(whole + QStringLiteral(" not whole in the PDF: ") + text));
    // Each name is counted once per note, two notes in all, and the page count must also be 2, one
    // note per page.
    QCOMPARE(text.count(article), 2);
    QCOMPARE(text.count(company), 2);
    QCOMPARE(text.count(QStringLiteral("Total de plata")), 2);
    QCOMPARE(text.count(QStringLiteral("Primit in gestiune")), 2);
    static const QRegularExpression pages(QStringLiteral("Pages: +(\\d+)"));
    QCOMPARE(pages.match(poppler(QStringLiteral("pdfinfo"), {})).captured(1).toInt(), 2);

    // Only the article and partner names are put back; the other tests check for "Furnizor Alfa
    // SRL" and "Furnizor Delta SRL".
    QVERIFY(exec(QStringLiteral("UPDATE gest_articole SET name_articol='Marfa diversa' WHERE id_articol=1")));
    QVERIFY(exec(QStringLiteral("UPDATE gest_parteneri SET name_partener='Furnizor Alfa SRL' WHERE id_partener=50")));
    QVERIFY(exec(QStringLiteral("UPDATE gest_parteneri SET name_partener='Furnizor Delta SRL' WHERE id_partener=52")));
}

QTEST_MAIN(TestArhivaListing)
#include "tst_arhiva_listing.moc"
