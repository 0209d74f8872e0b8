// The search dialogs without a period as forms: what they restore from the
// settings store, the statement the restored form gives, the exact keys they
// store, and the fields that refuse the search.
#include "filtersearch_flags.h"
#include <QGridLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include "qaccountsearchdialog.h"
#include "qarticolesearchdialog.h"
#include "qcodbaresearchdialog.h"
#include "qgrupesearchdialog.h"
#include "qinventorysearchdialog.h"
#include "qmagaziisearchdialog.h"
#include "qpartenerisearchdialog.h"
#include "qpersoanesearchdialog.h"
#include "qpersonalsearchdialog.h"
#include "qquorlixlineedit.h"
#include "qsalargrupasearchdialog.h"
#include "qsapelimportsearchdialog.h"
#include "qstocarticolesearchdialog.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QtTest>

using namespace QFilterSearch;

namespace {

// Builds the named dialog from the store and returns its statement, as an
// editor does after the search button.
QString search(const QString &dialog, QSize resizeTo = QSize())
{
    // Each branch builds the dialog as a temporary that lives until the end of that return
    // statement, so buildQuery runs on the fully restored form. The default, invalid resizeTo
    // leaves the size the dialog restored untouched.
    auto run = [&](auto &&d) {
        if (resizeTo.isValid())
            d.resize(resizeTo);
        return d.buildQuery();
    };
    const QString t = QStringLiteral("Cautare");
    if (dialog == "articole") return run(QArticoleSearchDialog(t));
    if (dialog == "codbare") return run(QCodBareSearchDialog(t));
    if (dialog == "account") return run(QAccountSearchDialog(t));
    if (dialog == "grupe") return run(QGrupeSearchDialog(t));
    if (dialog == "inventory") return run(QInventorySearchDialog(t));
    if (dialog == "magazii") return run(QMagaziiSearchDialog(t));
    if (dialog == "parteneri") return run(QParteneriSearchDialog(t));
    if (dialog == "persoane") return run(QPersoaneSearchDialog(t));
    if (dialog == "personal") return run(QPersonalSearchDialog(t));
    if (dialog == "salargrupa") return run(QSalarGrupaSearchDialog(t));
    if (dialog == "sapel") return run(QSapelImportSearchDialog(t));
    // The stock dialog takes two strings before the title. Empty ones are passed here, as in
    // sortGrids and stockFieldsRefuse.
    if (dialog == "stoc") return run(QStocArticoleSearchDialog(QString(), QString(), t));
    // A name that matches no branch returns this text, which equals no expected statement, so a
    // misspelt dialog column fails the comparison instead of passing.
    return QStringLiteral("unknown dialog");
}

// prefix + each name, all with the same value
QVariantMap same(const QString &prefix, const QStringList &names, const QVariant &value)
{
    // For example, same("a/", {"x", "y"}, false) gives {a/x: false, a/y: false}. A prefix without
    // a trailing slash, as in the employees row, joins the name straight on.
    QVariantMap out;
    for (const QString &n : names)
        out.insert(prefix + n, value);
    return out;
}

// Joins maps in the order listed. Inserting a whole map into a QMap replaces the values of keys
// already present, so a later map overrides an earlier one; this is how a trailing {nesortat:
// true} beats same(..., false) in the rows below.
QVariantMap merged(std::initializer_list<QVariantMap> maps)
{
    QVariantMap out;
    for (const QVariantMap &m : maps)
        out.insert(m);
    return out;
}

// The size a dialog takes and writes back when no Size key is stored; the persons row stores
// another size and expects that one instead.
const QSize kStartSize(684, 360);
} // namespace

// Data-driven checks of the search dialogs against the settings store; because init empties the
// store before every row, each row sees only its own stored keys.
class TestFilterSearchDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void roundTrip_data();
    void roundTrip();
    void accountPrefix();
    void sortGrids_data();
    void sortGrids();
    void stockFieldsRefuse_data();
    void stockFieldsRefuse();
    void cashRegisterFile();
};

// The organization and application names pick the store that a default-constructed QSettings
// opens, which both the test and the dialogs use. The user name reappears as the last argument of
// the inventory statements.
void TestFilterSearchDialogs::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
    g_userName = QStringLiteral("ana");
}

// Runs before each test function and each data row; without the clearing, keys written by one row
// would be restored by the next. firma1 is the company whose prefixed keys the employees and stock
// rows expect.
void TestFilterSearchDialogs::init()
{
    QuorlixTest::clearSettings();
    g_currentDatabase = QStringLiteral("firma1");
}

void TestFilterSearchDialogs::roundTrip_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QVariantMap>("written"); // the whole store afterwards

    // Sort keys for articles and barcodes, in the order of the F() flags, so F("0001") means
    // nesortat.
    const QStringList articleSorts{"sortcod", "sortdenumire", "sortum", "nesortat"};
    QTest::newRow("articles, nothing stored")
        << "articole" << QVariantMap() << Articole::statement({"", ""}, F("0001"))
        << merged({{{"articolesearch/Size", kStartSize}, {"articolesearch/denumire", ""}, {"articolesearch/um", ""}},
                   same("articolesearch/", articleSorts, false), {{"articolesearch/nesortat", true}}});
    // sortcod and sortum are both stored true, but only the later one in flag order stays chosen.
    // The statement gets F("0010") and the store is rewritten with sortcod false.
    QTest::newRow("articles, two sorts stored: the last wins")
        << "articole" << QVariantMap{{"articolesearch/denumire", "^B"}, {"articolesearch/sortcod", true},
                                     {"articolesearch/sortum", true}, {"articolesearch/nesortat", false}}
        << Articole::statement({"^B", ""}, F("0010"))
        << merged({{{"articolesearch/Size", kStartSize}, {"articolesearch/denumire", "^B"}, {"articolesearch/um", ""}},
                   same("articolesearch/", articleSorts, false), {{"articolesearch/sortum", true}}});
    // Text fields come from codbaresearch/ while the sort comes from articolesearch/. The
    // articles' denumire "other" is neither used nor rewritten, and sortdenumire gives F("0100").
    QTest::newRow("barcodes share the articles' sort keys")
        << "codbare" << QVariantMap{{"codbaresearch/um", "kg"}, {"articolesearch/sortdenumire", true},
                                    {"articolesearch/nesortat", false}, {"articolesearch/denumire", "other"}}
        << CodBare::statement({"", "kg"}, F("0100"))
        << merged({{{"codbaresearch/Size", kStartSize}, {"codbaresearch/denumire", ""}, {"codbaresearch/um", "kg"},
                    {"articolesearch/denumire", "other"}},
                   same("articolesearch/", articleSorts, false), {{"articolesearch/sortdenumire", true}}});
    // With nothing stored, only nefolosit and nesortat come up on, seen as the last flag of the
    // first and third lists. Every other key is written as empty text or false.
    QTest::newRow("accounts, nothing stored")
        << "account" << QVariantMap() << Account::statement({"", "", ""}, F("001"), F("00"), F("001"))
        << merged({{{"accountsearch/Size", kStartSize}},
                   same("accountsearch/", {"account", "accountregexp", "name"}, ""),
                   same("accountsearch/", {"valid", "acumulator", "analitic", "sintetic", "sortaccount", "sortname"},
                        false),
                   same("accountsearch/", {"nefolosit", "nesortat"}, true)});
    // Every key of the form is written back, including those never stored, which take empty text
    // or false. nefolosit and nesortat keep their stored false.
    QTest::newRow("accounts, stored choices")
        << "account"
        << QVariantMap{{"accountsearch/account", "401"}, {"accountsearch/valid", true},
                       {"accountsearch/nefolosit", false}, {"accountsearch/analitic", true},
                       {"accountsearch/sortaccount", true}, {"accountsearch/nesortat", false}}
        << Account::statement({"401", "", ""}, F("100"), F("10"), F("100"))
        << merged({{{"accountsearch/Size", kStartSize}, {"accountsearch/account", "401"}},
                   same("accountsearch/", {"accountregexp", "name"}, ""),
                   same("accountsearch/", {"acumulator", "nefolosit", "sintetic", "sortname", "nesortat"}, false),
                   same("accountsearch/", {"valid", "analitic", "sortaccount"}, true)});
    // No default is forced when nesortat is stored false and no sort key exists: all three flags
    // stay off and are written back false.
    QTest::newRow("groups, no sort stored")
        << "grupe" << QVariantMap{{"grupesearch/nesortat", false}} << Grupe::statement({""}, F("000"))
        << merged({{{"grupesearch/Size", kStartSize}, {"grupesearch/denumire", ""}},
                   same("grupesearch/", {"sortcod", "sortdenumire", "nesortat"}, false)});
    // The user flags read currentuser, then allusers. The last argument is g_userName from
    // initTestCase.
    QTest::newRow("inventory, nothing stored")
        << "inventory" << QVariantMap() << Inventory::statement({"", ""}, F("10"), F("001"), "ana")
        << merged({{{"inventorysearch/Size", kStartSize}},
                   same("inventorysearch/", {"codbara", "articol"}, ""),
                   same("inventorysearch/", {"allusers", "sortcodbara", "sortarticol"}, false),
                   same("inventorysearch/", {"currentuser", "nesortat"}, true)});
    // The stored barcode is restored as is. In each group the later flag wins: allusers beats the
    // default currentuser, giving F("01"), and the default nesortat comes after sortarticol,
    // giving F("001"), so sortarticol is written false.
    QTest::newRow("inventory, barcode left by the count line, all users")
        << "inventory"
        << QVariantMap{{"inventorysearch/codbara", "5940000000017"}, {"inventorysearch/allusers", true},
                       {"inventorysearch/sortarticol", true}}
        << Inventory::statement({"5940000000017", ""}, F("01"), F("001"), "ana")
        << merged({{{"inventorysearch/Size", kStartSize}, {"inventorysearch/codbara", "5940000000017"},
                    {"inventorysearch/articol", ""}},
                   same("inventorysearch/", {"currentuser", "sortcodbara", "sortarticol"}, false),
                   same("inventorysearch/", {"allusers", "nesortat"}, true)});
    // Keys use the singular prefix magaziasearch/, and sorttipevaluare is the third of the four
    // flags.
    QTest::newRow("stores, by evaluation type")
        << "magazii" << QVariantMap{{"magaziasearch/sorttipevaluare", true}, {"magaziasearch/nesortat", false}}
        << Magazii::statement({""}, F("0010"))
        << merged({{{"magaziasearch/Size", kStartSize}, {"magaziasearch/denumire", ""}},
                   same("magaziasearch/", {"sortcod", "sortdenumire", "nesortat"}, false),
                   {{"magaziasearch/sorttipevaluare", true}}});
    // The county is the fourth text. The seven flags are the six sort keys followed by nesortat,
    // which is on by default.
    QTest::newRow("partners, a stored county")
        << "parteneri" << QVariantMap{{"partenerisearch/judet", "CJ"}}
        << Parteneri::statement({"", "", "", "CJ", "", ""}, F("0000001"))
        << merged({{{"partenerisearch/Size", kStartSize}, {"partenerisearch/judet", "CJ"}},
                   same("partenerisearch/", {"denumire", "codfiscal", "localitate", "contbancar", "banca"}, ""),
                   same("partenerisearch/",
                        {"sortdenumire", "sortcodfiscal", "sortlocalitate", "sortjudet", "sortcontbancar", "sortbanca"},
                        false),
                   {{"partenerisearch/nesortat", true}}});
    // A stored Size is restored and written back in place of kStartSize.
    QTest::newRow("persons, resized")
        << "persoane" << QVariantMap{{"persoanesearch/Size", QSize(700, 400)}, {"persoanesearch/cnp", "^2"}}
        << Persoane::statement({"", "^2", ""}, F("0001"))
        << merged({{{"persoanesearch/Size", QSize(700, 400)}, {"persoanesearch/cnp", "^2"}},
                   same("persoanesearch/", {"denumire", "buletin"}, ""),
                   same("persoanesearch/", {"sortdenumire", "sortcnp", "sortbuletin"}, false),
                   {{"persoanesearch/nesortat", true}}});
    // Texts sit under persoanesearch_firma1/, sort flags under persoanesearch_firma1 with no
    // slash, and Size under the shared persoanesearch/Size. The firma2 key is neither used nor
    // changed.
    QTest::newRow("employees, keys of company firma1")
        << "personal"
        << QVariantMap{{"persoanesearch_firma1/prenume", "Ana"}, {"persoanesearch_firma1sortbday", true},
                       {"persoanesearch_firma1nesortat", false}, {"persoanesearch_firma2/nume", "other"}}
        << Personal::statement({"", "Ana", ""}, F("000010"))
        << merged({{{"persoanesearch/Size", kStartSize}, {"persoanesearch_firma1/prenume", "Ana"},
                    {"persoanesearch_firma2/nume", "other"}},
                   same("persoanesearch_firma1/", {"nume", "cnp"}, ""),
                   same("persoanesearch_firma1", {"sortnume", "sortprenume", "sortcnp", "sortsex", "nesortat"}, false),
                   {{"persoanesearch_firma1sortbday", true}}});
    // sorttipevaluarel is stored true, but the defaulted nesortat comes later in flag order and
    // wins. The statement therefore sorts by nothing, and sorttipevaluarel is written false.
    QTest::newRow("salary groups, by type")
        << "salargrupa" << QVariantMap{{"salargrupasearch/sorttipevaluarel", true}}
        << SalarGrupa::statement({""}, F("0001"))
        << merged({{{"salargrupasearch/Size", kStartSize}, {"salargrupasearch/denumire", ""}},
                   same("salargrupasearch/", {"sortcod", "sortdenumire", "sorttipevaluarel"}, false),
                   {{"salargrupasearch/nesortat", true}}});
    // This dialog's statement is an empty string. Of its three choices, pecase is restored and the
    // other two are written false.
    QTest::newRow("cash-register import")
        << "sapel" << QVariantMap{{"sapelimportsearch/filename", "/tmp/z.txt"}, {"sapelimportsearch/pecase", true},
                                  {"sapelimportsearch/pecoduri", false}}
        << QString()
        << merged({{{"sapelimportsearch/Size", kStartSize}, {"sapelimportsearch/filename", "/tmp/z.txt"}},
                   same("sapelimportsearch/", {"detaliat", "pecoduri"}, false), {{"sapelimportsearch/pecase", true}}});
    // Texts and sorts use firma1stocs/, savestocquery uses firma1stoc/ and Size uses stocsarts/.
    // The six texts follow the field order store, group, article, barcode, quantity, right pane.
    QTest::newRow("stock, keys of company firma1")
        << "stoc"
        << QVariantMap{{"firma1stocs/articol", "."}, {"firma1stocs/cantitate", ">0"}, {"firma1stocs/limit", "<5"},
                       {"firma1stocs/sortcantitate", true}, {"firma1stocs/nesortat", false}, {"firma1stoc/savestocquery", false},
                       {"firma2stocs/articol", "other"}}
        << Stoc::statement({"", "", ".", "", ">0", "<5"}, F("000010"))
        << merged({{{"stocsarts/Size", kStartSize}, {"firma1stocs/articol", "."}, {"firma1stocs/cantitate", ">0"},
                    {"firma1stocs/limit", "<5"}, {"firma2stocs/articol", "other"}},
                   same("firma1stocs/", {"magazia", "grupa", "codbara"}, ""),
                   same("firma1stocs/", {"sortmagazia", "sortgrupa", "sortarticol", "sortcodbara", "nesortat"}, false),
                   {{"firma1stocs/sortcantitate", true}, {"firma1stoc/savestocquery", false}}});
}

void TestFilterSearchDialogs::roundTrip()
{
    QFETCH(QString, dialog);
    QFETCH(QVariantMap, stored);
    QFETCH(QString, expected);
    QFETCH(QVariantMap, written);

    {
        // This writer is closed at the end of the block, before the dialog opens its own
        // QSettings.
        QSettings settings;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    QCOMPARE(search(dialog), expected);

    QSettings settings;
    // QMap keys come out sorted, so after sorting allKeys this asserts that the store holds
    // exactly the expected keys, no more and no fewer.
    QStringList keys = settings.allKeys();
    keys.sort();
    QCOMPARE(keys, written.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const QVariant value = settings.value(it.key());
        // Sizes are compared as QSize and everything else as text, so a stored bool true matches
        // an expected true.
        if (it.value().typeId() == QMetaType::QSize)
            QCOMPARE(value.toSize(), it.value().toSize());
        else
            QVERIFY2(value.toString() == it.value().toString(), qPrintable(it.key() + " = " + value.toString()));
    }

    // A second search starts from what the first one stored.
    QCOMPARE(search(dialog), expected);
}

// Checks the account dialog as a form: the restored prefix is selected, the validity box sits left
// of the type box, and the prefix field is read live.
void TestFilterSearchDialogs::accountPrefix()
{
    QSettings().setValue("accountsearch/account", "401");
    QAccountSearchDialog dialog(QStringLiteral("Cautare cont"));
    // The first QQuorlixLineEdit child is taken as the prefix field. value(0) gives nullptr when
    // there is none, which the next check catches.
    auto *prefix = dialog.findChildren<QQuorlixLineEdit *>().value(0);
    QVERIFY(prefix);
    QCOMPARE(prefix->selectedText(), QStringLiteral("401")); // typing replaces the stored prefix
    // No Size is stored, because init cleared the store and only the prefix was written since.
    QCOMPARE(dialog.size(), kStartSize);
    // Showing the dialog lays out its children, so the box geometries compared below are real.
    dialog.show();
    QGroupBox *validity = nullptr, *types = nullptr;
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (box->title() == "Optiuni")
            validity = box;
        else if (box->title() == "Tip cont")
            types = box;
    }
    QVERIFY(validity && types);
    QVERIFY(validity->geometry().right() < types->geometry().left()); // "Optiuni" on the left
    QCOMPARE(validity->findChildren<QCheckBox *>().size(), 3);
    // An empty prefix is still accepted and adds no REGEXP condition to the statement.
    prefix->setText(QString());
    dialog.verifyQuorlixInputLines();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.buildQuery().contains("REGEXP"));
    QCOMPARE(dialog.getAccount(), QString());
    // getAccount follows the field's current text without another verification.
    prefix->setText(QStringLiteral("5121"));
    QCOMPARE(dialog.getAccount(), QStringLiteral("5121"));
}

// Gives the row and column of a radio button inside the grid layout of its parent widget.
void TestFilterSearchDialogs::sortGrids_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("partners: name") << "parteneri" << "Denumire" << 0 << 0;
    QTest::newRow("partners: locality") << "parteneri" << "Localitate" << 0 << 2;
    QTest::newRow("partners: county") << "parteneri" << "Judet" << 1 << 0;
    QTest::newRow("partners: unsorted") << "parteneri" << "Nesortat" << 2 << 0;
    QTest::newRow("stock: group") << "stoc" << "Grupa" << 0 << 1;
    QTest::newRow("stock: barcode") << "stoc" << "Cod bara" << 1 << 1;
    QTest::newRow("stock: unsorted") << "stoc" << "Nesortat" << 2 << 1;
}

void TestFilterSearchDialogs::sortGrids()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(int, row);
    QFETCH(int, column);

    // Any name other than parteneri builds the stock dialog; the unique_ptr holds either one
    // through QDialog.
    std::unique_ptr<QDialog> d;
    if (dialog == "parteneri")
        d.reset(new QParteneriSearchDialog(QStringLiteral("Cautare partener")));
    else
        d.reset(new QStocArticoleSearchDialog(QString(), QString(), QStringLiteral("Cautare stoc articole")));
    QRadioButton *button = nullptr;
    // If several buttons share a caption, the last one found is kept.
    for (QRadioButton *r : d->findChildren<QRadioButton *>())
        if (r->text() == caption)
            button = r;
    QVERIFY(button);
    // qobject_cast gives null when the parent's layout is not a grid, so the next check fails
    // instead of crashing.
    auto *grid = qobject_cast<QGridLayout *>(button->parentWidget()->layout());
    QVERIFY(grid);
    int r = -1, c = -1, rs = 0, cs = 0;
    // The spans rs and cs are filled in but not compared.
    grid->getItemPosition(grid->indexOf(button), &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
}

void TestFilterSearchDialogs::stockFieldsRefuse_data()
{
    QTest::addColumn<QStringList>("texts"); // store, group, article, barcode, quantity, right pane
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");

    // Only the article field must be filled, so with all six fields empty the search is refused.
    QTest::newRow("all empty: the article is required")
        << QStringList{"", "", "", "", "", ""} << false << "Acest camp nu poate fi gol";
    QTest::newRow("article only") << QStringList{"", "", ".", "", "", ""} << true << "";
    // Store, group and barcode texts with unbalanced brackets or a quote pass, as do a between
    // range and a right-pane comparison.
    QTest::newRow("any store and group text")
        << QStringList{"(", "[", ".", "'", "between -1 and 1", ">=0"} << true << "";
    // A quantity that is more than a comparison is refused, and the error box quotes the text
    // itself.
    QTest::newRow("quantity not a comparison")
        << QStringList{"", "", ".", "", "=0 or 1=1", ""} << false << "=0 or 1=1";
    QTest::newRow("right-pane quantity not a comparison")
        << QStringList{"", "", ".", "", "", "<5; drop table x"} << false << "<5; drop table x";
}

void TestFilterSearchDialogs::stockFieldsRefuse()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, accepted);
    QFETCH(QString, message);

    // Collects the message boxes raised while the test runs, read back through isEmpty, count, has
    // and last.
    QuorlixMessageRecorder boxes;
    QStocArticoleSearchDialog dialog(QString(), QString(), QStringLiteral("Cautare stoc articole"));
    const QList<QQuorlixLineEdit *> edits = dialog.findChildren<QQuorlixLineEdit *>();
    // The loop below assumes exactly six line edits, in the order listed in the data column.
    QCOMPARE(edits.size(), 6);
    for (int i = 0; i < 6; ++i)
        edits.at(i)->setText(texts.at(i));
    dialog.verifyQuorlixInputLines();
    // result() is Accepted only when every field passed verifyQuorlixInputLines.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    if (accepted) {
        QVERIFY(boxes.isEmpty());
        QVERIFY(!dialog.buildQuery().isEmpty());
    } else {
        // A refused search raises exactly one box.
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.has("Eroare", message), qPrintable(boxes.last().text));
    }
}

// Walks the import dialog through an empty field, a chosen file and a cancelled choice, checking
// the file dialog's starting folder each time.
void TestFilterSearchDialogs::cashRegisterFile()
{
    QuorlixMessageRecorder boxes;
    // Records each file dialog request and returns the queued answer; a request with no answer
    // queued is treated as cancelled.
    QuorlixUiRecorder ui;
    QSapelImportSearchDialog dialog(QStringLiteral("Fisier de importat"));
    auto *field = dialog.findChild<QQuorlixLineEdit *>();
    QVERIFY(field);

    // An empty file name refuses the search.
    dialog.verifyQuorlixInputLines();
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(boxes.has("Eroare", "Acest camp nu poate fi gol."));

    // A chosen file fills the field and its folder is remembered.
    ui.answer("openFile", "/data/sapel/vanzari.txt");
    // With no currentdir stored, the file dialog starts at ./.
    dialog.setFileName();
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().args.value("dir").toString(), QStringLiteral("./"));
    QCOMPARE(field->text(), QStringLiteral("/data/sapel/vanzari.txt"));
    // The remembered folder is the chosen path without its file name.
    QCOMPARE(QSettings().value("sapelimportsearch/currentdir").toString(), QStringLiteral("/data/sapel"));

    // A cancelled one keeps the field and forgets the folder.
    dialog.setFileName();
    QCOMPARE(ui.requests().size(), 2);
    // The second request starts from the folder the first one remembered.
    QCOMPARE(ui.requests().last().args.value("dir").toString(), QStringLiteral("/data/sapel"));
    QCOMPARE(field->text(), QStringLiteral("/data/sapel/vanzari.txt"));
    QCOMPARE(QSettings().value("sapelimportsearch/currentdir").toString(), QString());

    dialog.verifyQuorlixInputLines();
    // The field still holds the first file, so the form now passes.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.buildQuery(), QString());
    QCOMPARE(QSettings().value("sapelimportsearch/filename").toString(), QStringLiteral("/data/sapel/vanzari.txt"));
    // With no choice stored, pecoduri is written on.
    QCOMPARE(QSettings().value("sapelimportsearch/pecoduri").toBool(), true);
}

QTEST_MAIN(TestFilterSearchDialogs)
#include "tst_filtersearchdialogs.moc"
