// The issues editor on a company made from the shipped scripts, its stock
// received by the shipped "validint.sql": totals, delete, non-stock lines and
// their catalogue form, the retail dialog's lookup and prices, and the
// validation through the shipped "validies.sql".
#include "qdetailseditor.h"
#include "stock_receipts.h"
#include "qgestprelucrari.h"
#include "qiesiriamanuntedialog.h"
#include "qiesirieditor.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qstocktableviews.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QDate>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>
#include <memory>

using Texts = QMap<QString, QString>;

namespace {

// Tests the stock issues editor and its dialogs against a company database built by the schema
// helpers. initTestCase inserts the catalogue rows, posts the receipts that create the stock, and
// records the stock positions the later checks compare against. init empties gest_iesiri and
// resets the user's document rights before each test function. Each test builds a fresh editor and
// calls its slots by name through invokeMethod, with UI and message recorders answering dialogs
// and boxes in the order they open. Results are read back from the tables, the models and
// QSettings.
const QString kUser = QStringLiteral("iesed_user");
const QString kPartner = QStringLiteral("Client Alfa SRL");
const QString kCeaiCode = QStringLiteral("5940000001035");

// Fixed ids that match the rows inserted in initTestCase; stores 1 and 2 and groups 10 and 12 come
// from the company scripts, while store 5, the articles and the barcodes are inserted by this
// test.
enum : int {
    StoreDepozit = 1,   // shipped, FIFO
    StoreMagazin = 2,   // shipped, FIFO
    StoreMateriale = 5, // IS
    GroupMarfuri = 10,  // shipped, 21 %
    GroupMagazin = 12,  // shipped, 21 %
    ArticleCafea = 101,
    ArticleCiment = 102,
    ArticleCeai = 103,
    BarcodeCafea = 201,
    BarcodeCeai = 202,
};

// Every helper goes through the company connection that initTestCase opens, so none of them works
// before that.
QSqlDatabase db() { return QuorlixDb::company(); }
QVariant scalar(const QString &sql, const QVariantList &values = {}) { return QuorlixTest::scalar(db(), sql, values); }
QString text(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toString(); }

// Returns false on failure and, when an error string is given, fills it with the driver text
// followed by the statement, so a QVERIFY2 message shows which SQL failed; with a null error
// pointer it only reports false.
bool exec(const QString &sql, const QVariantList &values = {}, QString *error = nullptr)
{
    QSqlQuery q(db());
    const bool ok = QuorlixDb::exec(q, sql, values);
    if (!ok && error)
        *error = q.lastError().text() + QLatin1Char(' ') + sql;
    return ok;
}

using StockReceipts::ReceiptLine;

// The working date belongs to the test user; initTestCase sets it after all receipts, to a day
// later than every receipt date.
bool setWorkingDate(const QDate &date) { return StockReceipts::setWorkingDate(kUser, date); }

// One receipt dated `date` posted by the shipped receipt script; its id.
int receive(const QDate &date, const QList<ReceiptLine> &lines, QString *error)
{
    return StockReceipts::receive(kUser, date, lines, error);
}

// An absent row gives an invalid QVariant whose toInt() is 0, which is why initTestCase treats a
// zero position as a failed receipt.
int position(int store, int article)
{
    return scalar(QStringLiteral("SELECT id_stoc FROM gest_stoc WHERE id_store=? AND id_articol=?"), {store, article})
        .toInt();
}

// Sets the named fields of a form and presses its OK (the fields verify).
int fillAndOk(QDialog *dialog, const Texts &texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        auto *edit = dialog->findChild<QLineEdit *>(it.key());
        if (!edit) {
            qWarning() << "no field" << it.key();
            return QDialog::Rejected;
        }
        edit->setText(it.value());
    }
    static_cast<QQuorlixDialog *>(dialog)->verifyQuorlixInputLines();
    return dialog->result();
}

// Returns nullptr for an unknown name; type() dereferences the result unchecked, so callers must
// pass existing field names.
QLineEdit *field(QDialog *dialog, const char *name) { return dialog->findChild<QLineEdit *>(QLatin1String(name)); }

// Types into a field as the user does (textEdited).
void type(QDialog *dialog, const char *name, const QString &value)
{
    // Clearing first and then sending key clicks makes the field emit textEdited for each
    // character, which setText does not do; the retail dialog recomputes its prices on those
    // edits.
    QLineEdit *edit = field(dialog, name);
    edit->clear();
    QTest::keyClicks(edit, value);
}

// Used only as the QVERIFY2 message, so an empty recorder yields an empty text instead of touching
// last().
QString lastBox(const QuorlixMessageRecorder &boxes) { return boxes.isEmpty() ? QString() : boxes.last().text; }

} // namespace

// Each test slot runs after init(); the _data slots supply the rows for the test of the same name.
class TestIesiriEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void emptyEditor();
    void totals_data();
    void totals();
    void deleteThreeRowsOfTheUser();
    void addFromStockOpensTheStockView();
    void nonStockLineAndItsForm();
    void retailPrices();
    void retailLookupInsertAndEdit();
    void retailZeroRateSaved();
    void retailQuantityReadTwoWays_data();
    void retailQuantityReadTwoWays();
    void validation_data();
    void validation();

private:
    // Inserts one Cafea line in store 2 and group 12 at 21 %, with the VAT value given directly
    // instead of computed; it returns the new id as text, or an empty string when the insert
    // fails.
    QString addLine(const QString &quantity, const QString &price, const QString &vat, const QString &user = QString());
    // A new editor per test makes its models read the table as that test left it; the unique_ptr
    // destroys it when the test function returns.
    std::unique_ptr<QIesiriEditor> editor() { return std::make_unique<QIesiriEditor>(QStringLiteral("Iesiri")); }

    QString m_company;
    // Stock position ids resolved at the end of initTestCase; they stay 0 until then.
    int m_stocCafea = 0;
    int m_stocCiment = 0;
    int m_stocCeai = 0;
};

void TestIesiriEditor::initTestCase()
{
    QuorlixTest::startProgramTests();
    qunsetenv("QUORLIX_DATA_DIR");
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("iesed"));
    QVERIFY(!m_company.isEmpty());
    // The editor reads these globals: the database name prefixes its settings keys (as in the
    // contvenit check), and the user name selects which lines are listed.
    g_currentDatabase = m_company;
    g_userName = kUser;
    g_locale = QStringLiteral("ro");
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    QString error;
    // Adds a details row for the user, store 5 of type IS, groups 30 (0 %) and 31 (19 %) for the
    // retail rate tests, the partners, account 704.9 for the non-stock form and one document
    // right, which init() later replaces.
    QVERIFY2(QuorlixTest::execAll(
                 db(),
                 {QStringLiteral("INSERT INTO gest_detalii (username, doc_partener, doc_numar) VALUES ('iesed_user', '', '')"),
                  QStringLiteral("INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) "
                                 "VALUES (5, '005', 'Materiale', 'IS')"),
                  QStringLiteral("INSERT INTO gest_grupe (id_group, code_group, name_group, procent_tva_colectat) "
                                 "VALUES (30, '030', 'Scutite', 0), (31, '031', 'Rata19', 19)"),
                  QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group, cheltuieli) VALUES "
                                 "(101, 'Cafea', 'kg', 12, '0'), (102, 'Ciment', 'sac', 10, '0'), (103, 'Ceai', 'cut', 12, '0')"),
                  QStringLiteral("INSERT INTO gest_codbara (id_codbara, cod_bara, id_articol) VALUES "
                                 "(201, '5940000001011', 101), (202, '5940000001035', 103)"),
                  QStringLiteral("INSERT INTO gest_parteneri (name_partener, cod_fiscal) VALUES ('Client Alfa SRL', 'RO777'), "
                                 "('Furnizor Beta SRL', 'RO888')"),
                  QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) "
                                 "VALUES ('704.9', 'Servicii test', 1, 0)"),
                  QStringLiteral("INSERT INTO gest_users_documente (id_document, username) VALUES (1, 'iesed_user')")},
                 &error),
             qPrintable(error));
    // The first receipt: Cafea 2 @ 10.00 in Magazin, Ciment 5 @ 12.00 in Materiale without a
    // barcode (0), and Ceai 6 @ 7.00 with the retail prices 10.00 and 12.10 that the retail lookup
    // later proposes.
    QVERIFY2(receive(QDate(2026, 3, 2),
                     {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "2", "10.00", "", ""},
                      {StoreMateriale, GroupMarfuri, ArticleCiment, 0, "5", "12.00", "", ""},
                      {StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai, "6", "7.00", "10.00", "12.10"}},
                     &error),
             qPrintable(error));
    // A second, dearer Cafea batch of 3 @ 20.00; issuing 4 under FIFO takes 2 @ 10.00 and then 2 @
    // 20.00, leaving 1 unit valued at 20.00 for the validation check.
    QVERIFY2(receive(QDate(2026, 3, 5), {{StoreMagazin, GroupMagazin, ArticleCafea, BarcodeCafea, "3", "20.00", "", ""}},
                     &error),
             qPrintable(error));
    // A newer retail batch whose receipt is then cancelled: its prices are
    // never proposed.
    const int cancelled = receive(QDate(2026, 3, 8),
                                  {{StoreMagazin, GroupMagazin, ArticleCeai, BarcodeCeai, "1", "8.00", "11.00", "13.31"}},
                                  &error);
    // receive() returns 0 on failure, so the id doubles as the success flag.
    QVERIFY2(cancelled, qPrintable(error));
    // The receipt is marked cancelled only through the archive flag anulat='A'.
    QVERIFY(exec(QStringLiteral("UPDATE gest_arhiva_doc SET anulat='A' WHERE id_arhiva_doc=?"), {cancelled}));
    QVERIFY(setWorkingDate(QDate(2026, 3, 20)));
    // Cafea has two receipts but one position for store and article; the validation test reads
    // that single position's remaining quantity and value.
    m_stocCafea = position(StoreMagazin, ArticleCafea);
    m_stocCiment = position(StoreMateriale, ArticleCiment);
    m_stocCeai = position(StoreMagazin, ArticleCeai);
    QVERIFY(m_stocCafea && m_stocCiment && m_stocCeai);
}

void TestIesiriEditor::cleanupTestCase()
{
    // Removes the test user's rows from the shared quorlix schema, which dropping the company
    // database would not reach.
    exec(QStringLiteral("DELETE FROM quorlix.gest_users WHERE username=?"), {kUser});
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {kUser});
    // The connection is closed before the database is dropped.
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

void TestIesiriEditor::init()
{
    // Clears remembered values such as the income account, the retail store and the validation
    // ids, so one test cannot satisfy another's settings checks.
    QuorlixTest::clearSettings();
    g_userName = kUser;
    g_toolButtonHide = false;
    QuorlixDetails::installScriptDialog();
    // Deletes every user's lines, including the "maria" lines some tests add.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_iesiri")));
    // Restores document 3's code, which the "section" validation case changes to 29.
    QVERIFY(exec(QStringLiteral("UPDATE gest_documente SET code_document='22' WHERE id_document=3")));
    // Rights to documents 1 to 3 give the validation chooser its two offered types; the "empty"
    // case takes away 2 and 3.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_users_documente WHERE username=?"), {kUser}));
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_users_documente (id_document, username) VALUES (1, ?), (2, ?), (3, ?)"),
                 {kUser, kUser, kUser}));
}

// Quantities and prices are passed as text and converted by the database; pret_euro is always 0.
QString TestIesiriEditor::addLine(const QString &quantity, const QString &price, const QString &vat, const QString &user)
{
    QSqlQuery q(db());
    if (!QuorlixDb::exec(q,
                         QStringLiteral("INSERT INTO gest_iesiri (id_store, id_group, id_articol, id_stoc, cantitate, "
                                        "pret_vanzare, pret_euro, procent_tva, valoare_tva, username) "
                                        "VALUES (2, 12, 101, ?, ?, ?, 0, 21, ?, ?)"),
                         {m_stocCafea, quantity, price, vat, user.isEmpty() ? kUser : user}))
        return QString();
    return q.lastInsertId().toString();
}

// With no lines, only the actions that need a row (edit, delete, validate) are disabled; the three
// add actions and close stay enabled.
void TestIesiriEditor::emptyEditor()
{
    auto e = editor();
    QCOMPARE(e->linesModel()->rowCount(), 0);
    QCOMPARE(e->linesModel()->columnCount(), 7);
    QCOMPARE(e->linesModel()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Pret vanzare"));
    QCOMPARE(e->totalsModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valoare fara TVA"));
    QStringList disabled, all;
    for (QAction *action : e->actions()) {
        all << action->text();
        if (!action->isEnabled())
            disabled << action->text();
    }
    QCOMPARE(all, (QStringList{"Editare - Enter", "Adaugare din stoc", "Adaugare nestocate", "Adaugare marfa",
                               "Stergere - Del", "Validare - V", "Inchide - Esc"}));
    QCOMPARE(disabled, (QStringList{"Editare - Enter", "Stergere - Del", "Validare - V"}));
    QVERIFY(qobject_cast<QIesiriTableView *>(e->linesView()));
}

// Expected totals are without VAT, VAT and with VAT. Two lines: 2 × 10.50 + 1 × 100 = 121.00, VAT
// 4.41 + 21 = 25.41, total 146.41. Rounding: 1.15 × 0.50 = 0.575, shown as 0.58.
void TestIesiriEditor::totals_data()
{
    QTest::addColumn<QStringList>("lines"); // quantity/price/vat triples
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("shown"); // the first quantity as listed
    QTest::newRow("none") << QStringList{} << QStringList{"0.00", "0.00", "0.00"} << QString();
    // Quantity 1250 × price 2 = 2,500.00, plus VAT 525 gives 3,025.00; the listed quantity carries
    // the thousands separator.
    QTest::newRow("1,250.00 counts as 1250") << QStringList{"1250", "2", "525"}
                                             << QStringList{"2,500.00", "525.00", "3,025.00"} << "1,250.00";
    QTest::newRow("two lines") << QStringList{"2", "10.50", "4.41", "1", "100", "21"}
                               << QStringList{"121.00", "25.41", "146.41"} << "2.00";
    QTest::newRow("line rounded half away from zero") << QStringList{"1.15", "0.50", "0"}
                                                      << QStringList{"0.58", "0.00", "0.58"} << "1.15";
}

void TestIesiriEditor::totals()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, totals);
    QFETCH(QString, shown);
    // Stepping by three with i + 2 < size skips an incomplete triple, and the "none" row adds no
    // lines.
    for (int i = 0; i + 2 < lines.size(); i += 3)
        QVERIFY(!addLine(lines[i], lines[i + 1], lines[i + 2]).isEmpty());
    // Another user's line is neither listed nor counted.
    QVERIFY(!addLine(QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("maria")).isEmpty());
    auto e = editor();
    QCOMPARE(e->linesModel()->rowCount(), lines.size() / 3);
    if (!shown.isEmpty())
        QCOMPARE(e->linesModel()->index(0, 4).data().toString(), shown);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(e->totalsModel()->index(0, c + 1).data().toString(), totals[c]);
}

void TestIesiriEditor::deleteThreeRowsOfTheUser()
{
    QStringList keys;
    // Lines with quantities 1 to 4, so each row is distinct.
    for (int i = 1; i <= 4; ++i)
        keys << addLine(QString::number(i), QStringLiteral("1"), QStringLiteral("0"));
    const QString other = addLine(QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("maria"));
    auto e = editor();
    QCOMPARE(e->linesModel()->rowCount(), 4);
    QTableView *view = e->linesView();
    view->clearSelection();
    // The id of the unselected row is read before deleting, so the remaining table can be compared
    // by id.
    const QString kept = e->linesModel()->index(2, 0).data().toString();
    // Selecting whole rows 0, 1 and 3 leaves row 2 unselected.
    for (int row : {0, 1, 3})
        view->selectionModel()->select(e->linesModel()->index(row, 1),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QuorlixMessageRecorder boxes;
    // The queued Yes answers the delete confirmation box; the table afterwards holds only the kept
    // id and maria's, so only the selected rows of this user go.
    boxes.queueAnswer(QMessageBox::Yes);
    QSignalSpy empty(e.get(), &QStockLinesEditor::modelIsEmpty);
    QVERIFY(QMetaObject::invokeMethod(e.get(), "deleteIesiri"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Stergere iesiri"));
    QCOMPARE(text(QStringLiteral("SELECT group_concat(id_output ORDER BY id_output) FROM gest_iesiri")),
             QStringList({kept, other}).join(QLatin1Char(',')));
    QCOMPARE(e->linesModel()->rowCount(), 1);
    // One line remains, so the last emission says the model is not empty.
    QCOMPARE(empty.last().at(0).toBool(), false);
}

void TestIesiriEditor::addFromStockOpensTheStockView()
{
    auto e = editor();
    QSignalSpy open(e.get(), &QIesiriEditor::openStoc);
    QSignalSpy empty(e.get(), &QStockLinesEditor::modelIsEmpty);
    // The add-from-stock action only asks for the stock view through openStoc and reports the
    // still-empty model once.
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insertIesiri"));
    QCOMPARE(open.count(), 1);
    QCOMPARE(empty.count(), 1);
    QCOMPARE(empty.last().at(0).toBool(), true);
}

void TestIesiriEditor::nonStockLineAndItsForm()
{
    auto e = editor();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    QString title;
    // The recorder answers the form that insert1Iesiri opens; its title is saved to tell which
    // form appeared.
    ui.answerDialog([&](QDialog *d) {
        title = d->windowTitle();
        return fillAndOk(d, {{"denumire", "Montaj"}, {"unitatemasura", "ora"}, {"cantitate", "2"}, {"pret", "100"},
                             {"preteuro", "20"}, {"proctva", "21"}, {"cont", "704.9"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert1Iesiri"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(title, QStringLiteral("Adaugare iesire nestocata"));
    // The line goes into an income group named after the account and rate, with cont_venit 704.9
    // and cheltuieli 1, in a store of type NS; VAT 42.00 = 2 × 100.00 × 21 %, and tip_iesire is
    // not the retail value 3.
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', g.name_group, g.cont_venit, g.cheltuieli, m.type_store, "
                                 "i.cantitate, i.pret_vanzare, i.pret_euro, i.valoare_tva, i.tip_iesire<>3) "
                                 "FROM gest_iesiri i JOIN gest_grupe g USING (id_group) JOIN gest_magazii m USING (id_store) "
                                 "WHERE i.username=?"),
                  {kUser}),
             QStringLiteral("Venituri(704.9, Procent TVA 21)/704.9/1/NS/2.000/100.00/20.00/42.00/1"));
    // The income account typed is remembered under the database-prefixed key.
    QCOMPARE(QSettings().value(g_currentDatabase + QStringLiteral("iesiri/contvenit")).toString(),
             QStringLiteral("704.9"));
    QCOMPARE(e->linesModel()->rowCount(), 1);

    // Not a retail line: the catalogue form of issue lines; a new quantity
    // recomputes the VAT value.
    e->linesView()->selectRow(0);
    // A new quantity of 3 recomputes the VAT value to 3 × 100.00 × 21 % = 63.00.
    ui.answerDialog([&](QDialog *d) {
        title = d->windowTitle();
        return fillAndOk(d, {{"cantitate", "3"}});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIesiri"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(title, QStringLiteral("Editare Iesiri"));
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', cantitate, valoare_tva) FROM gest_iesiri")),
             QStringLiteral("3.000/63.00"));
}

void TestIesiriEditor::retailPrices()
{
    QIesiriAmanunteDialog dialog(QStringLiteral("Iesiri"));
    // Choosing group Rata19 sets the rate to its 19 %.
    dialog.setGrupa(QStringLiteral("Rata19"));
    QCOMPARE(dialog.procentTVA(), QStringLiteral("19.00"));
    // Price 100 gives 119.00 with VAT; quantity 2 then gives a VAT value of 2 × 100 × 19 % =
    // 38.00.
    type(&dialog, "pretvanzare", QStringLiteral("100"));
    QCOMPARE(dialog.pretVanzare1(), QStringLiteral("119.00"));
    type(&dialog, "cantitate", QStringLiteral("2"));
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("38.00"));
    // Typing the price with VAT works backward to 100.00 and leaves the VAT value unchanged.
    type(&dialog, "pretvanzare1", QStringLiteral("119"));
    QCOMPARE(dialog.pretVanzare(), QStringLiteral("100.00"));
    QCOMPARE(dialog.valoareTVA(), QStringLiteral("38.00"));
}

void TestIesiriEditor::retailLookupInsertAndEdit()
{
    auto e = editor();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    QStringList seen;
    int refusals = 0;
    // seen collects seven values in order: article, group, both prices and position for Magazin,
    // then article and position for Depozit.
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QIesiriAmanunteDialog *>(d);
        // The store is set before the barcode, so the lookup searches Magazin.
        dialog->setMagazia(QStringLiteral("Magazin"));
        dialog->setCodBara(kCeaiCode);
        // The newest batch of a receipt in force, not the cancelled one.
        seen << dialog->articol() << dialog->grupa() << dialog->pretVanzare() << dialog->pretVanzare1()
             << dialog->idStoc();
        // No Ceai in "Depozit": the lookup for that store finds nothing.
        dialog->setMagazia(QStringLiteral("Depozit"));
        seen << dialog->articol() << dialog->idStoc();
        dialog->verifyQuorlixInputLines();
        // Counts each OK that did not accept; both refusals must happen and keep the dialog open.
        refusals += dialog->result() == QDialog::Accepted ? 0 : 1;
        // Back in "Magazin" but another article picked by hand: not the
        // position found, refused.
        dialog->setMagazia(QStringLiteral("Magazin"));
        dialog->setArticol(QStringLiteral("Cafea"));
        // Quantity is typed so that the refusal comes from the article picked by hand.
        type(dialog, "cantitate", QStringLiteral("2"));
        dialog->verifyQuorlixInputLines();
        refusals += dialog->result() == QDialog::Accepted ? 0 : 1;
        // Clearing the barcode and setting it again runs the lookup anew and restores Ceai and its
        // position.
        dialog->setCodBara(QString());
        dialog->setCodBara(kCeaiCode);
        type(dialog, "cantitate", QStringLiteral("2"));
        return fillAndOk(d, {});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2Iesiri"));
    QCOMPARE(seen.size(), 7);
    QCOMPARE(seen.at(0), QStringLiteral("Ceai"));
    QCOMPARE(seen.at(2), QStringLiteral("10.00"));
    QCOMPARE(seen.at(3), QStringLiteral("12.10"));
    QCOMPARE(seen.at(4), QString::number(m_stocCeai));
    QCOMPARE(seen.at(5), QString());
    QCOMPARE(seen.at(6), QString());
    QCOMPARE(refusals, 2);
    // At least one refusal showed this error box.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Stoc inexistent pentru codul dat")));
    // Stored line: store 2, Ceai 103, the lookup position, id_stoc_pret 0, barcode 202, 2.000 @
    // 10.00 (12.10 with VAT), the 21 % of group 12, VAT 4.20 = 2 × 10.00 × 21 %, and tip_iesire 3.
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', id_store, id_articol, id_stoc, id_stoc_pret, id_codbara, cantitate, "
                                 "pret_vanzare, pret_vanzare_cu_tva, pret_euro, procent_tva, valoare_tva, tip_iesire) "
                                 "FROM gest_iesiri WHERE username=?"),
                  {kUser}),
             QStringLiteral("2/103/%1/0/202/2.000/10.00/12.10/0.00/21.00/4.20/3").arg(m_stocCeai));
    // The retail store is remembered under a key without the database prefix.
    QCOMPARE(QSettings().value(QStringLiteral("iesiriamanunte/magazia")).toString(), QStringLiteral("Magazin"));
    QCOMPARE(e->linesModel()->rowCount(), 1);

    // The edit opens the retail dialog with the stored values and writes the
    // position found again.
    QVERIFY(exec(QStringLiteral("UPDATE gest_iesiri SET id_stoc=0")));
    e->linesView()->selectRow(0);
    QStringList loaded;
    ui.answerDialog([&](QDialog *d) {
        // qobject_cast rejects any other dialog instead of misreading it.
        auto *dialog = qobject_cast<QIesiriAmanunteDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        loaded << dialog->magazia() << dialog->codBara() << dialog->articol() << dialog->cantitate()
               << dialog->pretVanzare() << dialog->valoareTVA();
        type(dialog, "cantitate", QStringLiteral("3"));
        return fillAndOk(d, {});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "editIesiri"));
    QCOMPARE(loaded, (QStringList{"Magazin", kCeaiCode, "Ceai", "2.000", "10.00", "4.20"}));
    // Quantity 3 gives VAT 3 × 10.00 × 21 % = 6.30.
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', id_stoc, cantitate, valoare_tva) FROM gest_iesiri")),
             QStringLiteral("%1/3.000/6.30").arg(m_stocCeai));
}

void TestIesiriEditor::retailZeroRateSaved()
{
    auto e = editor();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QIesiriAmanunteDialog *>(d);
        dialog->setMagazia(QStringLiteral("Magazin"));
        dialog->setCodBara(kCeaiCode);
        // The exempt group (id 30, 0 %) replaces the looked-up group, so the VAT value is 0.00 and
        // the price with VAT equals the price, 10.00.
        dialog->setGrupa(QStringLiteral("Scutite"));
        type(dialog, "pretvanzare", QStringLiteral("10"));
        type(dialog, "cantitate", QStringLiteral("1"));
        return fillAndOk(d, {});
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2Iesiri"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', id_group, procent_tva, valoare_tva, pret_vanzare_cu_tva) "
                                 "FROM gest_iesiri")),
             QStringLiteral("30/0.00/0.00/10.00"));
}

// A weighed quantity or a sale price typed in the retail issue dialog: a
// text that reads two ways is asked about in a box; the OK that asked
// stores nothing, the form shows the reading chosen with the price with VAT
// and the VAT value worked out from it, and the next OK stores them.
void TestIesiriEditor::retailQuantityReadTwoWays_data()
{
    QTest::addColumn<QString>("field"); // the field typed into
    QTest::addColumn<QString>("typed");
    // The number is the recorder's custom answer to the single question box.
    QTest::addColumn<int>("answer"); // 0 Cancel, 1 the decimal reading, 2 the thousands
    QTest::addColumn<QString>("shown"); // sale price/with VAT/VAT value after the first OK; "": not looked at
    QTest::addColumn<QString>("stored"); // cantitate/valoare_tva; empty: no line
    // 2.345 × 10.00 × 21 % = 4.9245, stored as 4.92; as thousands, 2345 × 10.00 × 21 % = 4924.50.
    QTest::newRow("2,345 kg") << "cantitate" << "2,345" << 1 << "" << "2.345/4.92";
    QTest::newRow("2.345 kg") << "cantitate" << "2.345" << 1 << "" << "2.345/4.92";
    QTest::newRow("2,345 meant as thousands") << "cantitate" << "2,345" << 2 << "" << "2345.000/4924.50";
    QTest::newRow("2.345 cancelled") << "cantitate" << "2.345" << 0 << "" << "";
    // With quantity 1, price 1500 gives 1815.00 with VAT and 315.00 of VAT; price 1.5 gives 1.815
    // and 0.315, shown as 1.82 and 0.32.
    QTest::newRow("sale price 1.500 as 1500") << "pretvanzare" << "1.500" << 2 << "1500/1815.00/315.00"
                                              << "1.000/315.00";
    QTest::newRow("sale price 1.500 as 1.5") << "pretvanzare" << "1.500" << 1 << "1.5/1.82/0.32" << "1.000/0.32";
}

void TestIesiriEditor::retailQuantityReadTwoWays()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    auto e = editor();
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // Queued before the dialog opens, so it answers the question raised by the first OK.
    boxes.queueCustomAnswer(answer);
    bool open = false;
    QString afterFirst;
    ui.answerDialog([&](QDialog *d) {
        auto *dialog = static_cast<QIesiriAmanunteDialog *>(d);
        dialog->setMagazia(QStringLiteral("Magazin"));
        dialog->setCodBara(kCeaiCode);
        // Quantity 1 is typed first when the price is the field under test, so the VAT value can
        // be worked out.
        if (field != QLatin1String("cantitate"))
            type(dialog, "cantitate", QStringLiteral("1"));
        type(dialog, field.toLatin1().constData(), typed);
        int result = fillAndOk(d, {});
        afterFirst = dialog->pretVanzare() + QLatin1Char('/') + dialog->pretVanzare1() + QLatin1Char('/')
                     + dialog->valoareTVA();
        // Nothing stored by the OK that asked; a reading chosen is stored by the next.
        open = result != QDialog::Accepted;
        // After a Cancel no second OK is pressed and the rejected result closes the dialog; the
        // IFNULL(MAX(...)) query then yields an empty text.
        if (open && answer > 0)
            result = fillAndOk(d, {});
        return result;
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "insert2Iesiri"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, QuorlixMessage::Question);
    QVERIFY2(boxes.last().text.contains(typed), qPrintable(lastBox(boxes)));
    QVERIFY(open);
    if (!shown.isEmpty())
        QCOMPARE(afterFirst, shown);
    QCOMPARE(text(QStringLiteral("SELECT IFNULL(MAX(concat_ws('/', cantitate, valoare_tva)), '') FROM gest_iesiri "
                                 "WHERE username=?"),
                  {kUser}),
             stored);
}

void TestIesiriEditor::validation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("posted");
    // In every row except "post", nothing is archived and the lines stay.
    QTest::newRow("chooser cancelled") << "cancel" << false;
    QTest::newRow("OK on an empty chooser") << "empty" << false;
    QTest::newRow("parameters cancelled") << "parameters" << false;
    QTest::newRow("refused by the script") << "partner" << false;
    QTest::newRow("no section for the type") << "section" << false;
    QTest::newRow("posted as Factura") << "post" << true;
}

void TestIesiriEditor::validation()
{
    QFETCH(QString, kind);
    QFETCH(bool, posted);
    // Cafea FIFO 4 of 2 @ 10.00 + 3 @ 20.00 (60.00), Ceai retail 2, one service.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_store, id_group, id_articol, id_stoc, id_codbara, "
                                "cantitate, pret_vanzare, pret_euro, procent_tva, valoare_tva, tip_iesire, "
                                "pret_vanzare_cu_tva) VALUES (?, 2, 12, 101, ?, 201, 4, 30, 0, 21, 25.20, 0, 0), "
                                "(?, 2, 12, 103, ?, 202, 2, 10, 0, 21, 4.20, 3, 12.10)"),
                 {kUser, m_stocCafea, kUser, m_stocCeai}));
    if (kind == QLatin1String("section"))
        QVERIFY(exec(QStringLiteral("UPDATE gest_documente SET code_document='29' WHERE id_document=3")));
    // Leaving only document 1 allowed makes the chooser list no rows.
    if (kind == QLatin1String("empty"))
        QVERIFY(exec(QStringLiteral("DELETE FROM gest_users_documente WHERE username=? AND id_document IN (2,3)"),
                     {kUser}));
    // The archive count and Cafea's stock quantity are taken before validating, to show that a
    // refused validation changes neither.
    const int documentsBefore = scalar(QStringLiteral("SELECT count(*) FROM gest_arhiva_doc")).toInt();
    const QString cafeaBefore = text(QStringLiteral("SELECT cantitate FROM gest_stoc WHERE id_stoc=?"), {m_stocCafea});

    auto e = editor();
    QStringList signalsSeen;
    // Each lambda records its signal's name, so the order of the refresh signals can be compared.
    connect(e.get(), &QStockLinesEditor::refreshArhivaSignal, this, [&] { signalsSeen << "arhiva"; });
    connect(e.get(), &QStockLinesEditor::refreshJurnaleSignal, this, [&] { signalsSeen << "jurnale"; });
    connect(e.get(), &QStockLinesEditor::refreshStocSignal, this, [&] { signalsSeen << "stoc"; });
    connect(e.get(), &QIesiriEditor::refreshClientiSignal, this, [&] { signalsSeen << "clienti"; });
    QSignalSpy empty(e.get(), &QStockLinesEditor::modelIsEmpty);
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    QStringList offered;
    // The first answer handles the document chooser: it records column 0 of every row, then
    // rejects for "cancel" or selects a row; "section" picks the second row.
    ui.answerDialog([&](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        if (!view)
            return int(QDialog::Rejected);
        for (int r = 0; r < view->model()->rowCount(); ++r)
            offered << view->model()->index(r, 0).data().toString();
        if (kind == QLatin1String("cancel"))
            return int(QDialog::Rejected);
        view->selectRow(kind == QLatin1String("section") ? 1 : 0);
        return int(QDialog::Accepted);
    });
    // The second answer handles the details form: field 0 is the partner, and "Nimeni SRL" is not
    // among the inserted partners; field 1 is the document number.
    ui.answerDialog([&](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form || kind == QLatin1String("parameters"))
            return int(QDialog::Rejected);
        form->lineEdits().at(0)->setText(kind == QLatin1String("partner") ? QStringLiteral("Nimeni SRL") : kPartner);
        form->lineEdits().at(1)->setText(QStringLiteral("F-7"));
        return int(QDialog::Accepted);
    });
    QVERIFY(QMetaObject::invokeMethod(e.get(), "validateIesiri"));
    QCOMPARE(offered, kind == QLatin1String("empty") ? QStringList{} : (QStringList{"Factura", "Bon de consum"}));
    // Whether or not the document is posted, the editor reports its model state exactly once.
    QCOMPARE(empty.count(), 1);
    QSettings settings;
    if (!posted) {
        QVERIFY(signalsSeen.isEmpty());
        // A refused validation stores none of the document, section, journal or centralisation
        // ids.
        for (const char *key : {"/tipdocid", "/feldocid", "/idjurnale", "/idcentr"})
            QVERIFY(!settings.contains(g_currentDatabase + QLatin1String(key)));
        QCOMPARE(e->linesModel()->rowCount(), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_arhiva_doc")).toInt(), documentsBefore);
        QCOMPARE(text(QStringLiteral("SELECT cantitate FROM gest_stoc WHERE id_stoc=?"), {m_stocCafea}), cafeaBefore);
        if (kind == QLatin1String("partner")) {
            bool shown = false;
            // The refusal must show a box that names the unknown partner.
            for (const QuorlixMessage::Request &request : boxes.boxes())
                shown = shown || request.text.contains(QLatin1String("Nimeni SRL"));
            QVERIFY(shown);
        }
        return;
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(signalsSeen, (QStringList{"arhiva", "jurnale", "stoc", "clienti"}));
    // Posting as Factura remembers ids 3 and 2 together with document 2's centralisation and its
    // journal.
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/tipdocid")).toInt(), 3);
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/feldocid")).toInt(), 2);
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/idcentr")).toString(),
             text(QStringLiteral("SELECT id_centr_1 FROM gest_documente WHERE id_document=2")));
    QCOMPARE(settings.value(g_currentDatabase + QStringLiteral("/idjurnale")).toString(),
             text(QStringLiteral("SELECT id_jurnal FROM quorlix_centr_doc, gest_documente WHERE id_document=2 "
                                 "AND id_centr_doc=id_centr_1")));
    QCOMPARE(e->linesModel()->rowCount(), 0);
    QCOMPARE(empty.last().at(0).toBool(), true);
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', id_document, doc_number, username) FROM gest_arhiva_doc "
                                 "WHERE id_document=2")),
             QStringLiteral("2/F-7/") + kUser);
    // 4 x 30.00 + 25.20 and 2 x 10.00 + 4.20
    QCOMPARE(text(QStringLiteral("SELECT total FROM gest_clienti")), QStringLiteral("169.40"));
    // FIFO consumed 2 @ 10.00 and 2 @ 20.00, leaving 1 unit valued at 20.00.
    QCOMPARE(text(QStringLiteral("SELECT concat_ws('/', cantitate, valoare_intrare) FROM gest_stoc WHERE id_stoc=?"),
                  {m_stocCafea}),
             QStringLiteral("1.000/20.00"));
    // 5.000 equals the 7 Ceai received on both receipts less the 2 issued.
    QCOMPARE(text(QStringLiteral("SELECT cantitate FROM gest_stoc WHERE id_stoc=?"), {m_stocCeai}),
             QStringLiteral("5.000"));
}

// Generates main(), which creates the application object the widget tests need and runs every
// private slot.
QTEST_MAIN(TestIesiriEditor)
#include "tst_iesiri_editor.moc"
