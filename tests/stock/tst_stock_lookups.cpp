// The stock name, barcode and chooser fields on a company made from the
// shipped script; picks through the picker the stock module registers; the
// search and parameter dialogs build these very fields.
#include "qchooserlineedits.h"
#include "qdetailseditor.h"
#include "qdiverseeditor.h"
#include "qcodbareeditor.h"
#include "qquorlixsqlmodel.h"
#include "qfacturisearchdialog.h"
#include "qstocarticolesearchdialog.h"
#include "qstocklineedits.h"
#include "qstocktableviews.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"
#include "stock_fixture.h"

#include <QSettings>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {
// Builds a fresh line edit of the class keyed by kind, with text as its initial content, and hands
// ownership to the caller. Every kind named in the data tables must be a key here: for any other
// kind, value() returns an empty std::function, and calling that throws std::bad_function_call.
QQuorlixLineEdit *makeField(const QString &kind, const QString &text)
{
    // Static, so the table is built on the first call and then shared by every test row.
    static const QHash<QString, std::function<QQuorlixLineEdit *(const QString &)>> makers = {
        {"magazie", [](const QString &t) { return new QMagaziiLineEdit(t); }},
        {"grupa", [](const QString &t) { return new QGrupeLineEdit(t); }},
        {"articol", [](const QString &t) { return new QArticoleLineEdit(t); }},
        {"partener", [](const QString &t) { return new QParteneriLineEdit(t); }},
        {"persoana", [](const QString &t) { return new QPersoaneLineEdit(t); }},
        {"nv magazie", [](const QString &t) { return new QNoVerifyMagaziaLineEdit(t); }},
        {"nv grupa", [](const QString &t) { return new QNoVerifyGrupaLineEdit(t); }},
        {"nv articol", [](const QString &t) { return new QNoVerifyArticolLineEdit(t); }},
        {"nv partener", [](const QString &t) { return new QNoVerifyPartenerLineEdit(t); }},
        {"nvne articol", [](const QString &t) { return new QNoVerifyNoEmptyArticolLineEdit(t); }},
        {"iesiri articol", [](const QString &t) { return new QIesiriArticoleLineEdit(t); }},
        {"doc intrare", [](const QString &t) { return new QDocumentIntrareLineEdit(t); }},
        {"doc iesire", [](const QString &t) { return new QDocumentIesireLineEdit(t); }},
        {"document", [](const QString &t) { return new QDocumentLineEdit(t); }},
        {"evaluare", [](const QString &t) { return new QEvaluareLineEdit(t); }},
    };
    return makers.value(kind)(text);
}
} // namespace

// Runs against one company database that StockFixture creates for the whole run. Each data-driven
// test pairs a _data function that fills rows with a test function that fetches them. Message
// boxes are captured by QuorlixMessageRecorder, so refusals can be compared by title and text.
class TestStockLookups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void verify_data();
    void verify();
    void barcode_data();
    void barcode();
    void inventoryBarcode_data();
    void inventoryBarcode();
    void database_data();
    void database();
    void accountName_data();
    void accountName();
    void pick_data();
    void pick();
    void pickWithoutPickerOpensKeyboard();
    void choosers_data();
    void choosers();
    void dialogsBuildTheRealFields();

private:
    // Name returned by StockFixture::setUp, and handed back to tearDown at the end. database()
    // also uses it as the one name that must pass.
    QString m_company;
};

void TestStockLookups::initTestCase()
{
    QString error;
    // setUp reports a failure by returning an empty name and filling error, which the next check
    // turns into a failed test carrying that text.
    m_company = StockFixture::setUp(QStringLiteral("slk"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    // Adds two inventory counts on top of the fixture data, made by two different users in two
    // different stores, which inventoryBarcode relies on. It also marks document type 24 as not
    // used ('N') for the document-field rows.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {
        "INSERT INTO gest_inventory (id_inventory, id_store, id_group, id_articol, id_codbara, username) VALUES "
        "(1, 2, 10, 1, 1, 'ana'), (2, 1, 10, 2, 3, 'bob')",
        "UPDATE gest_documente SET used='N' WHERE id_document=24"}, &error), qPrintable(error));
}

void TestStockLookups::cleanupTestCase()
{
    // Clears the picker hook so it does not outlive this test case.
    QuorlixWidgetHooks::setNomenclaturePicker({});
    StockFixture::tearDown(m_company);
}

void TestStockLookups::init()
{
    // Registers the picker again before every test, because pickWithoutPickerOpensKeyboard clears
    // it and the outcome must not depend on test order.
    QDiverseEditor::registerPicker();
}

void TestStockLookups::verify_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // empty: passes
    // The refusal every field gives for empty text when it requires a value.
    const QString empty = QStringLiteral("Acest camp nu poate fi gol");
    // For each kind: a name the fixture defines, a defined name containing an apostrophe, and that
    // kind's own not-defined message.
    struct Kind {
        const char *kind;
        const char *known;
        const char *apostrophe;
        const char *notFound;
    };
    const Kind kinds[] = {
        {"magazie", "Depozit", "Magazia d'Arc", "Aceasta magazie nu este definita"},
        {"grupa", "Marfuri", "Grupa d'Or", "Aceasta grupa nu este definita"},
        {"articol", "Zahar", "Cafea O'Neil", "Acest articol nu este definit"},
        {"partener", "Alfa SRL", "Beta D'Arc SA", "Acest partener nu este definit"},
        {"persoana", "Pop Ana", "O'Hara Ion", "Aceasta persoane nu este definita"},
    };
    // Four rows per kind. Empty text is refused with the common message, unknown text with the
    // kind's message, and both defined names pass, so a name with an apostrophe is looked up as
    // plain text.
    for (const Kind &k : kinds) {
        QTest::addRow("%s empty", k.kind) << k.kind << "" << empty;
        // The unknown text carries quotes and an OR clause, yet it must still be refused as not
        // defined, just like any other name missing from the table.
        QTest::addRow("%s unknown", k.kind) << k.kind << "Nimic' OR ''='" << QString::fromLatin1(k.notFound);
        QTest::addRow("%s known", k.kind) << k.kind << k.known << "";
        QTest::addRow("%s apostrophe", k.kind) << k.kind << k.apostrophe << "";
    }
    // The no-verify fields accept both empty and unknown text without any box.
    for (const char *nv : {"nv magazie", "nv grupa", "nv articol", "nv partener"}) {
        QTest::addRow("%s empty", nv) << nv << "" << "";
        QTest::addRow("%s unknown", nv) << nv << "Nimic" << "";
    }
    // The no-empty article field still refuses empty text, but accepts a name that is not in the
    // catalogue.
    QTest::newRow("no-empty article: empty") << "nvne articol" << "" << empty;
    QTest::newRow("no-empty article: new name") << "nvne articol" << "Articol nou" << "";
    // The issue-article field gives the no-stock message for both empty and unknown text, and
    // passes an article the fixture defines.
    QTest::newRow("issue article: empty") << "iesiri articol" << "" << "Stoc inexistent pentru codul dat";
    QTest::newRow("issue article: unknown") << "iesiri articol" << "Nimic" << "Stoc inexistent pentru codul dat";
    QTest::newRow("issue article: known") << "iesiri articol" << "Cafea O'Neil" << "";
    // The receipt-document field refuses an issue type and accepts a receipt type that is out of
    // use. The plain document field works the other way round: it accepts only types in use and
    // refuses the unused one.
    QTest::newRow("receipt document: issue type") << "doc intrare" << "Factura" << "Acest document de intrare nu este definit";
    QTest::newRow("receipt document: unused type") << "doc intrare" << "Receptii cantina (Hostware)" << "";
    QTest::newRow("issue document: unused type") << "doc iesire" << "Vanzari zilnice cantina (Hostware)" << "";
    QTest::newRow("issue document: empty") << "doc iesire" << "" << empty;
    QTest::newRow("document in use") << "document" << "Factura" << "";
    QTest::newRow("document not in use") << "document" << "Vanzari zilnice cantina (Hostware)"
                                         << "Acest document nu este definit sau este inchis";
    QTest::newRow("evaluation type") << "evaluare" << "IS" << "";
}

// Each row builds one field holding its text. It checks that verify() returns true exactly when no
// refusal is expected. Then it checks the boxes: none on a pass, or exactly one box titled
// "Eroare" carrying the refusal text.
void TestStockLookups::verify()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QuorlixMessageRecorder boxes;
    std::unique_ptr<QQuorlixLineEdit> field(makeField(kind, text));
    QCOMPARE(field->verify(), refusal.isEmpty());
    if (refusal.isEmpty()) {
        // On an unexpected box, its text becomes the failure message. The ternary keeps last()
        // from being called on an empty recorder.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    } else {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, refusal);
    }
}

void TestStockLookups::barcode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message"); // empty: no box
    // Texts shorter than 13 characters are left-padded with zeros to 13, and verify() returns
    // false without a box. So "123" becomes ten zeros followed by 123, and empty text becomes
    // thirteen zeros.
    QTest::newRow("short: completed, silent") << "123" << false << "0000000000123" << "";
    QTest::newRow("empty: thirteen zeros") << "" << false << "0000000000000" << "";
    // A text longer than 13 characters is left as typed and gets the length box.
    QTest::newRow("too long") << "59400000000170" << false << "59400000000170"
                              << "Lungimea codului trebuie sa fie de 13 caractere";
    QTest::newRow("known") << "5940000000017" << true << "5940000000017" << "";
    // The padded form of "123" passes when given directly. So the short row's false comes from the
    // padding step, not from a failed lookup.
    QTest::newRow("completed and known") << "0000000000123" << true << "0000000000123" << "";
    QTest::newRow("unknown") << "5940000000999" << false << "5940000000999" << "Acest cod nu este definit";
    // An apostrophe inside the code is looked up literally, and the code is refused as unknown.
    QTest::newRow("apostrophe") << "594000000'017" << false << "594000000'017" << "Acest cod nu este definit";
}

// Besides the verify() result, this checks the field's text afterwards, because padding rewrites
// the field in place. A box must appear exactly when a message is expected.
void TestStockLookups::barcode()
{
    QFETCH(QString, text);
    QFETCH(bool, pass);
    QFETCH(QString, after);
    QFETCH(QString, message);
    QuorlixMessageRecorder boxes;
    QCodBaraLineEdit field(text);
    QCOMPARE(field.verify(), pass);
    QCOMPARE(field.text(), after);
    QCOMPARE(boxes.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(boxes.last().text, message);
}

void TestStockLookups::inventoryBarcode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("editedLine"); // 0: a new line
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("message");
    QTest::newRow("counted in the shop") << "5940000000017" << 0 << false
                                         << "Codul 5940000000017 a fost deja introdus de ana";
    QTest::newRow("the shop's own line edited") << "5940000000017" << 1 << true << "";
    QTest::newRow("another line edited") << "5940000000017" << 2 << false
                                         << "Codul 5940000000017 a fost deja introdus de ana";
    // A code counted only in the other store passes, as does a code not counted at all.
    QTest::newRow("counted in another store") << "5940000000031" << 0 << true << "";
    QTest::newRow("not counted") << "5940000000024" << 0 << true << "";
    // Padding works as in QCodBaraLineEdit: false and no box.
    QTest::newRow("short: completed") << "123" << 0 << false << "";
    QTest::newRow("unknown") << "5940000000999" << 0 << false << "Acest cod nu este definit";
}

void TestStockLookups::inventoryBarcode()
{
    QFETCH(QString, text);
    QFETCH(int, editedLine);
    QFETCH(bool, pass);
    QFETCH(QString, message);
    // Settings are cleared first, so a code stored by an earlier row cannot satisfy the final
    // check.
    QuorlixTest::clearSettings();
    QuorlixMessageRecorder boxes;
    QInventoryCodBaraLineEdit field(text);
    if (editedLine)
        field.setEditedLine(editedLine);
    QCOMPARE(field.verify(), pass);
    QCOMPARE(boxes.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(boxes.last().text, message);
    // Only the already-counted refusals, whose messages begin with "Codul", store the code under
    // inventorysearch/codbara. Every other row, passes included, must leave that key empty.
    const bool counted = message.startsWith(QLatin1String("Codul"));
    QCOMPARE(QSettings().value(QStringLiteral("inventorysearch/codbara")).toString(), counted ? text : QString());
}

void TestStockLookups::database_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // The refusal shown for a name on the reserved list.
    const QString reserved = QStringLiteral("Baza de date nepermis pentru adaugare in quorlix.companies");
    // Empty text and each of the three reserved names are refused under the title "Eroare".
    QTest::newRow("empty") << "" << false << "Eroare" << "Acest camp nu poate fi gol";
    QTest::newRow("mysql") << "mysql" << false << "Eroare" << reserved;
    QTest::newRow("test") << "test" << false << "Eroare" << reserved;
    QTest::newRow("quorlix") << "quorlix" << false << "Eroare" << reserved;
    // The reserved-name check is case-sensitive, so "MySQL" gets past it. It is then refused by
    // the table check under the title "Eroare qw", as is a name whose database has no journals
    // table.
    QTest::newRow("case variant is judged by its tables") << "MySQL" << false << "Eroare qw"
                                                          << "Baza de date MySQL este incompatibil cu qtQuorlix";
    QTest::newRow("no journals table") << "information_schema_x" << false << "Eroare qw"
                                       << "Baza de date information_schema_x este incompatibil cu qtQuorlix";
    // A name with a backquote and an SQL-like tail is also refused by the table check, and it is
    // echoed verbatim in the message.
    QTest::newRow("quoted name") << "x` OR 1=1; --" << false << "Eroare qw"
                                 << "Baza de date x` OR 1=1; -- este incompatibil cu qtQuorlix";
    // The empty name of this passing row is replaced by the company in database().
    QTest::newRow("company") << "" << true << "" << "";
}

void TestStockLookups::database()
{
    QFETCH(QString, name);
    QFETCH(bool, pass);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // Only the company created by the fixture is a name that passes.
    if (pass)
        name = m_company;
    QuorlixMessageRecorder boxes;
    QDatabaseLineEdit field(name);
    QCOMPARE(field.verify(), pass);
    // Each failure gives exactly one box; a pass gives none.
    QCOMPARE(boxes.count(), pass ? 0 : 1);
    if (!pass) {
        QCOMPARE(boxes.last().title, title);
        QCOMPARE(boxes.last().text, message);
    }
    if (pass) {
        // The same company in capitals is another name for a case-sensitive server.
        QDatabaseLineEdit upper(m_company.toUpper());
        QVERIFY(!upper.verify());
    }
}

void TestStockLookups::accountName_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pass");
    QTest::addColumn<QString>("message");
    // Every field is built with "401" as its first argument. An analytic account in use passes. A
    // synthetic account, an unused analytic account and an unknown account are each refused with
    // their own message.
    QTest::newRow("valid") << "401.01" << "Furnizor A" << true << "";
    QTest::newRow("synthetic") << "401" << "Furnizori" << false << "Cont sintetic, folositi analiticele.";
    QTest::newRow("unused") << "401.02" << "Furnizor vechi" << false << "Contul este setat nefolosit.";
    QTest::newRow("unknown") << "999" << "Nimic" << false << "Acest cont nu este definit.";
    // With no account code, the constructor drops the given name, so the field starts empty and is
    // refused as empty.
    QTest::newRow("no account: emptied") << "" << "Furnizor A" << false << "Acest camp nu poate fi gol.";
}

void TestStockLookups::accountName()
{
    QFETCH(QString, account);
    QFETCH(QString, text);
    QFETCH(bool, pass);
    QFETCH(QString, message);
    QuorlixMessageRecorder boxes;
    QAccountNameLineEdit field(QStringLiteral("401"), account, text);
    // The constructor shows the name only when an account code comes with it.
    QCOMPARE(field.text(), account.isEmpty() ? QString() : text);
    QCOMPARE(field.verify(), pass);
    if (!pass)
        QCOMPARE(boxes.last().text, message);
}

void TestStockLookups::pick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pickId");  // the id whose row is made current; empty: cancel
    QTest::addColumn<QString>("result");
    // The text typed before search() filters the picker. The ids are matched against column 0 of
    // the picker's list model.
    QTest::newRow("store") << "magazie" << "" << "3" << "Magazia d'Arc";
    QTest::newRow("group") << "grupa" << "Mar" << "10" << "Marfuri";
    QTest::newRow("article") << "articol" << "O'" << "2" << "Cafea O'Neil";
    QTest::newRow("partner, NoVerify") << "nv partener" << "" << "2" << "Beta D'Arc SA";
    QTest::newRow("person") << "persoana" << "Pop" << "1" << "Pop Ana";
    QTest::newRow("issue article") << "iesiri articol" << "Ulei" << "56" << "Ulei";
    // A cancelled pick leaves the typed text as it was.
    QTest::newRow("cancelled") << "grupa" << "Ma" << "" << "Ma";
}

// The field's text filters the picker; the picked row's name replaces it.
void TestStockLookups::pick()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, pickId);
    QFETCH(QString, result);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Records the class of whichever dialog search() opens, so the test fails if something other
    // than the nomenclature editor appears.
    QString pickerClass;
    bool pickMode = false;
    // The recorder hands each dialog the field opens to this callback, and the callback's return
    // value is used as that dialog's result.
    ui.answerDialog([&](QDialog *d) {
        pickerClass = QString::fromLatin1(d->metaObject()->className());
        auto *editor = qobject_cast<QDiverseEditor *>(d);
        // Other dialogs and the cancel row are rejected, which leaves pickMode false.
        if (!editor || pickId.isEmpty())
            return int(QDialog::Rejected);
        pickMode = editor->pickMode();
        // Finds the row whose column 0 equals the wanted id and makes it current with refresh(r)
        // before accepting. If no row matches, no row is made current.
        for (int r = 0; r < editor->listModel()->rowCount(); ++r)
            if (editor->listModel()->index(r, 0).data().toString() == pickId)
                editor->refresh(r);
        return int(QDialog::Accepted);
    });
    std::unique_ptr<QQuorlixLineEdit> field(makeField(kind, text));
    field->search();
    QCOMPARE(pickerClass, QStringLiteral("QDiverseEditor"));
    QCOMPARE(field->text(), result);
    // pickMode must be true exactly when a pick was made, so search() opens the editor in pick
    // mode.
    QCOMPARE(pickMode, !pickId.isEmpty());
    QVERIFY(boxes.isEmpty());
}

void TestStockLookups::pickWithoutPickerOpensKeyboard()
{
    // With no picker registered, search() opens some other dialog; the test checks only that it is
    // not QDiverseEditor. Rejecting that dialog must leave the text unchanged.
    QuorlixWidgetHooks::setNomenclaturePicker({});
    QuorlixUiRecorder ui;
    QString opened;
    ui.answerDialog([&](QDialog *d) {
        opened = QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    QGrupeLineEdit field(QStringLiteral("Ma"));
    field.search();
    QVERIFY(opened != QLatin1String("QDiverseEditor"));
    QCOMPARE(field.text(), QStringLiteral("Ma"));
}

void TestStockLookups::choosers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("listed");
    // The receipt chooser lists receipt types whether or not they are in use. The issue chooser
    // lists issue types. The plain document chooser lists only the types in use. Each list is
    // compared in this order.
    QTest::newRow("receipt documents, in use or not") << "doc intrare"
        << QStringList{"Nota de receptie", "Receptii cantina (Hostware)"};
    QTest::newRow("issue documents") << "doc iesire"
        << QStringList{"Factura", "Bon de consum", "Vanzari zilnice cantina (Hostware)", "Vanzari magazin (casa de marcat)"};
    QTest::newRow("documents in use") << "document"
        << QStringList{"Nota de receptie", "Factura", "Bon de consum", "Plata furnizor", "Plata furnizor prin banca",
                       "Incasare client", "Incasare client prin banca"};
}

void TestStockLookups::choosers()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, listed);
    QuorlixUiRecorder ui;
    QStringList seen;
    ui.answerDialog([&](QDialog *d) {
        // The chooser's table is found by the object name "list". Every name in its column 0 is
        // collected.
        auto *view = d->findChild<QTableView *>(QStringLiteral("list"));
        for (int r = 0; r < view->model()->rowCount(); ++r)
            seen << view->model()->index(r, 0).data().toString();
        // Selecting row 1 and accepting must put the second listed name into the field, replacing
        // "ignored".
        view->selectRow(1);
        return int(QDialog::Accepted);
    });
    std::unique_ptr<QQuorlixLineEdit> field(makeField(kind, QStringLiteral("ignored")));
    field->search();
    QCOMPARE(seen, listed);
    QCOMPARE(field->text(), listed.at(1));
}

// The filters of the search dialogs and the parameter form's letters are the
// real fields, whose lookups open the nomenclature editor.
void TestStockLookups::dialogsBuildTheRealFields()
{
    // Class names of every line edit found under the two search dialogs.
    QStringList classes;
    {
        // Built inside a block, so both dialogs are destroyed before the parameter form is
        // created.
        QStocArticoleSearchDialog stock(QString(), QString(), QStringLiteral("Cautare"));
        for (QQuorlixLineEdit *e : stock.findChildren<QQuorlixLineEdit *>())
            classes << QString::fromLatin1(e->metaObject()->className());
        QFacturiSearchDialog invoices(QString(), QString(), 0, QStringLiteral("Cautare"));
        for (QQuorlixLineEdit *e : invoices.findChildren<QQuorlixLineEdit *>())
            classes << QString::fromLatin1(e->metaObject()->className());
    }
    // Each no-verify filter class must appear in at least one of the two dialogs.
    for (const char *name : {"QNoVerifyMagaziaLineEdit", "QNoVerifyGrupaLineEdit", "QNoVerifyNoEmptyArticolLineEdit",
                             "QNoVerifyPartenerLineEdit"})
        QVERIFY2(classes.contains(QString::fromLatin1(name)), name);
    // The receipt document's parameters of the shipped catalogue.
    QuorlixMessageRecorder boxes;
    // Built with an empty string and no parent.
    QGestDetailsEditor form(QString(), nullptr);
    // fieldsDialog loads the "INTRARE" parameters. lineEdits() must return exactly three fields,
    // in order: a partner field, a no-empty field and a plain field.
    form.fieldsDialog(QStringLiteral("INTRARE"));
    QStringList formClasses;
    for (QQuorlixLineEdit *e : form.lineEdits())
        formClasses << QString::fromLatin1(e->metaObject()->className());
    QCOMPARE(formClasses, (QStringList{"QParteneriLineEdit", "QNoEmptyLineEdit", "QQuorlixLineEdit"}));
    // Building the form must not raise any box.
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(TestStockLookups)
#include "tst_stock_lookups.moc"
