// One month of a small trading company, from an empty server to the month's
// reports, driven the way the main window drives its editors: the login makes
// the catalogue and the company, the nomenclatures and the opening balances
// are typed into their editors, two receipts and a sale are validated by the
// shipped scripts, the shipped month-end processing closes the month and the
// shipped listings are written and saved as PDF. Every figure checked is
// computed by hand in the comments beside it.
#include "../listings/listings_fixture.h"
#include "app_fixture.h"
#include <QDateTimeEdit>
#include "mainwindow.h"
#include "qarhiva.h"
#include "qcatalogueform.h"
#include "qdetailseditor.h"
#include "qdiverseeditor.h"
#include "qfacturifurnizori.h"
#include "qiesirieditor.h"
#include "qintrarieditor.h"
#include "qlistari.h"
#include "qlistaritabdialog.h"
#include "qlistingengine.h"
#include "qlogindialog.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtextviewer.h"
#include "qsoldinitialeditor.h"
#include "qstoc.h"
#include "qstocklineseditor.h"
#include "qstocktableviews.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"
#include "qvaluteeditor.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include "qquorlixcombobox.h"
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// These names are typed into the login, partner and parameter dialogs and then looked for again,
// character for character, in SQL results, in the invoices window's partner column and in report
// HTML. Changing one here changes every place it is matched.
const QString kCompany = QStringLiteral("Test Comert SRL");
const QString kSupplier = QStringLiteral("Furnizor Marfa SRL");
const QString kCustomer = QStringLiteral("Client Final SRL");
// The working date typed into the main window in step 2. Every document validated after that
// carries it as its operation date, which step 4 reads back from the archive.
const QDate kWorkingDate(2026, 5, 15);

using Texts = QMap<QString, QString>;

// Gives the title and text of the most recent message box, or an empty string when none was
// recorded. The QVERIFY2 checks print it, so a step that fails shows the box that interrupted it.
QString lastBox(const QuorlixMessageRecorder &boxes)
{
    // Only the last box is joined. Earlier boxes from the same step stay in the recorder's
    // titles().
    return boxes.isEmpty() ? QString() : boxes.last().title + QLatin1String(": ") + boxes.last().text;
}

// Every query of this file runs on the company connection. The values fill the query's ?
// placeholders in order, and only the first column of the first row comes back.
QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

// The same query with its value read as text. The GROUP_CONCAT queries below use it to turn a
// whole table into one comparable string.
QString text(const QString &sql, const QVariantList &values = {}) { return scalar(sql, values).toString(); }

// The named fields of a line dialog, then its OK (the fields verify).
int fillAndOk(QDialog *dialog, const Texts &texts)
{
    // Each key is the objectName of a QLineEdit in the dialog. QMap hands the fields over in key
    // order, not in the order written at the call. A missing name stops at once with Rejected and
    // a warning, so a renamed field fails the step and no value is left untyped.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        auto *edit = dialog->findChild<QLineEdit *>(it.key());
        if (!edit) {
            qWarning() << "no field" << it.key() << "in" << dialog->windowTitle();
            return QDialog::Rejected;
        }
        edit->setText(it.value());
    }
    // The cast requires every dialog answered this way to derive from QQuorlixDialog. The dialog's
    // own verification decides whether it is accepted, and result() passes that decision back to
    // the recorder as the user's answer.
    static_cast<QQuorlixDialog *>(dialog)->verifyQuorlixInputLines();
    return dialog->result();
}

// A catalogue-defined nomenclature form filled column by column, then OK.
std::function<int(QDialog *)> catalogueForm(const Texts &columns)
{
    // The columns are copied into the lambda so that the handler outlives the caller's map until
    // the recorder uses it. A dialog that is not a catalogue form is refused, and so is a column
    // name the form does not know.
    return [columns](QDialog *d) {
        auto *form = qobject_cast<QCatalogueForm *>(d);
        if (!form)
            return int(QDialog::Rejected);
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            QQuorlixLineEdit *edit = form->lineEdit(it.key());
            if (!edit) {
                qWarning() << "no column" << it.key();
                return int(QDialog::Rejected);
            }
            edit->setText(it.value());
        }
        // The form's own checks accept or refuse the typed values. In addNomenclature a refusal
        // shows up as a list that did not grow by one row.
        form->verifyQuorlixInputLines();
        return form->result();
    };
}

// The document-type chooser: the names offered, then the row named `choice`.
std::function<int(QDialog *)> chooseDocument(const QString &choice, QStringList *offered)
{
    // The handler writes through `offered`, so that list must outlive the handler. Every name in
    // column 0 is recorded, even when `choice` is absent, so the caller can see what was offered.
    // If two rows carry the name, the later one is selected.
    return [choice, offered](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        if (!view)
            return int(QDialog::Rejected);
        int row = -1;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QString name = view->model()->index(r, 0).data().toString();
            *offered << name;
            if (name == choice)
                row = r;
        }
        // If the name is missing, the chooser is refused, and the validation that opened it goes
        // no further.
        if (row < 0)
            return int(QDialog::Rejected);
        view->selectRow(row);
        return int(QDialog::Accepted);
    };
}

// The parameters of a stock document (partner, number, supplier invoice).
std::function<int(QDialog *)> documentParameters(const QStringList &values)
{
    // The values fill the form's line edits by position. For a receipt that is partner, number and
    // supplier invoice; for a sale, partner and number; for a payment in payThroughWindow, only
    // the number. Extra fields keep what they hold, and fewer fields than values refuses the form.
    return [values](QDialog *d) {
        auto *form = qobject_cast<QGestDetailsEditor *>(d);
        if (!form || form->lineEdits().size() < values.size())
            return int(QDialog::Rejected);
        for (int i = 0; i < values.size(); ++i)
            form->lineEdits().at(i)->setText(values.at(i));
        // No verification is run here: the filled form is simply accepted.
        return int(QDialog::Accepted);
    };
}

// Every line of the entries of the rows matching `where` (on quorlix_centr_row
// r), one "account D|C amount" per account and side, in account order.
QString entries(const QString &where, const QVariantList &values = {})
{
    // The inner query sums the non-cancelled lines (anulat=0) per account and side, with side 0
    // written as D and side 1 as C. The outer query joins them in text order of the account, then
    // debit before credit. Because the order is textual, "401.01" comes before "4426.02" and
    // "4111" before "4427.02", as step 4's expected string shows. `where` is pasted in as written
    // and may name the row alias r.
    return text(QStringLiteral("SELECT GROUP_CONCAT(x.line ORDER BY x.value_account, x.debit_credit SEPARATOR ', ') "
                               "FROM (SELECT p.value_account, c.debit_credit, CONCAT(p.value_account, "
                               "IF(c.debit_credit=0, ' D ', ' C '), SUM(c.suma)) line "
                               "FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON c.id_centr_row=r.id_centr_row "
                               "JOIN quorlix_plan_cont p ON p.id_account=c.id_account WHERE c.anulat=0 AND ")
                    + where + QStringLiteral(" GROUP BY p.value_account, c.debit_credit) x"),
                values);
}

// Debit and credit of every accounting document whose sides differ.
QString unbalancedDocuments()
{
    // For each centraliser row, the non-cancelled debit and credit lines are summed, and only the
    // rows whose sums differ are kept, as "id:debit/credit". The steps compare the result with an
    // empty string, so an empty result means every document balances.
    return text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(id_centr_row, ':', d, '/', c)) FROM (SELECT r.id_centr_row, "
                               "SUM(IF(c.debit_credit=0, c.suma, 0)) d, SUM(IF(c.debit_credit=1, c.suma, 0)) c "
                               "FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON c.id_centr_row=r.id_centr_row "
                               "WHERE c.anulat=0 GROUP BY r.id_centr_row HAVING d<>c) x"));
}

// Store/article/quantity/value of every stock position, by article.
QString stockPositions()
{
    // One "store/article/quantity/value" for each row of gest_stoc, ordered by article name:
    // Caiet, Paine, Pix. Inner joins keep positions whose quantity has fallen to zero, so the
    // string also shows an emptied position.
    return text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', m.name_store, a.name_articol, s.cantitate, "
                               "s.valoare_intrare) ORDER BY a.name_articol SEPARATOR ', ') FROM gest_stoc s "
                               "JOIN gest_magazii m ON m.id_store=s.id_store "
                               "JOIN gest_articole a ON a.id_articol=s.id_articol"));
}

// The right-aligned amounts of the report's table row that holds `label`.
using ListingsFixture::amounts;

// Reads the whole file as UTF-8. An unreadable path gives an empty string, so the later contains
// and amounts checks are the ones that fail.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Gives the display text of column c for every row, in the model's own order.
QStringList column(const QAbstractItemModel *model, int c)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, c).data().toString();
    return values;
}

// "article quantity" of every row of the stock view's left pane, sorted.
QStringList listedStock(QStoc *stoc)
{
    // On the stock view's left pane, column 1 holds the article name and column 3 the quantity,
    // giving entries such as "Caiet 10.000". The list is sorted so that the comparison does not
    // depend on the view's row order.
    QStringList rows;
    const QAbstractItemModel *model = stoc->articoleModel();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 1).data().toString() + QLatin1Char(' ') + model->index(row, 3).data().toString();
    rows.sort();
    return rows;
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each step here depends on the
// database, the main window and the ids left by the steps before it. step07 sets m_paid, which
// chooses step 10's expected figures and is required by the last test. Run alone, a later step has
// no window and stops at its first check.
class TestMainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void step01LoginCreatesCatalogueAndCompany();
    void step02WorkingDateAndNomenclatures();
    void step03OpeningBalancesAndRate();
    void step04ReceiptOfThreeLines();
    void step05SecondReceiptSecondBatch();
    void step06SaleTakesTheBatchesInOrder();
    void step07InvoicesPaidAndCollected();
    void step08CancelledReceiptLeavesNoTrace();
    void step09MonthEndClosing();
    void step10ListingsAndTheirPdf();
    void booksAgreeAtTheEnd();
    void commandsOfAFreshInstall();
    void everythingUndoneThroughTheArchive();

private:
    // Returns null until step 1 creates the window, which is why every later step begins by
    // checking m_window.
    MainWindow *mw() { return m_window.get(); }
    // Runs the main window's menu command, then fetches the editor registered for `kind` and casts
    // it to T. The result is null when no such editor exists or it has another type.
    template<class T> T *open(void (MainWindow::*command)(), MainWindow::Editor kind)
    {
        (mw()->*command)();
        return qobject_cast<T *>(mw()->editor(kind));
    }
    bool addNomenclature(void (MainWindow::*command)(), MainWindow::Editor kind, const Texts &columns);
    void addReceiptLine(QIntrariEditor *editor, const Texts &fields);
    QStoc *searchedStock();
    int selectStockRow(QStoc *stoc, const QString &store, const QString &article);
    QString chooseListing(int tab, const QString &name);
    bool payThroughWindow(void (MainWindow::*command)(), MainWindow::Editor kind, const QString &partner,
                          const QString &type, const QString &number, const QString &marked, const QString &posted);
    bool savedAsPdf(const QString &file, const QString &pdfName);
    bool cancelInArchive(QArhiva *archive, int kind, int document);

    // A unique name made in initTestCase. It is dropped there, so step 1 can create it from the
    // login dialog, and dropped again in cleanupTestCase.
    QString m_database;
    std::unique_ptr<MainWindow> m_window;
    // Archive ids of the two receipts and of the sale. They stay zero until steps 4 to 6 record
    // them, are used to check ordering and entries later, and are cancelled in the last test.
    int m_receipt1 = 0;
    int m_receipt2 = 0;
    int m_sale = 0;
    // Set only at the very end of step 7, once both payments posted as expected. It chooses step
    // 10's figures and is required by everythingUndoneThroughTheArchive.
    bool m_paid = false;
};

void TestMainRoad::initTestCase()
{
    // The steps compare box titles, menu entries and listing names literally. Settings are cleared
    // and the locale is fixed before any window exists, and the editors are registered again so
    // that MainWindow::editor can find them.
    QuorlixTest::useTestLogin();
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    MainWindow::clearRegistrations();
    registerQuorlixEditors();
    m_database = QuorlixTest::uniqueName(QStringLiteral("road"));
    // Dropping the database first makes step 1 create it from nothing, even after an earlier run
    // left one behind.
    QuorlixTest::dropDatabase(m_database);
}

void TestMainRoad::cleanupTestCase()
{
    // The window is destroyed before its database is dropped and before the registrations are
    // cleared.
    m_window.reset();
    MainWindow::clearRegistrations();
    QuorlixTest::dropDatabase(m_database);
    // The other program tests make their own catalogue; leave one behind.
    AppFixture::createCatalogue();
}

// 1. root on a server without a catalogue: the login offers to create it,
// then the new company is made from the login dialog and chosen.
void TestMainRoad::step01LoginCreatesCatalogueAndCompany()
{
    // The catalogue is dropped so that the login meets a server without one. The queued Yes
    // answers the first box, which offers to create it; the information box follows, and the
    // schema then exists.
    QVERIFY(AppFixture::dropCatalogue());
    QuorlixMessageRecorder boxes;
    QLoginDialog dialog(QStringLiteral("Login"));
    dialog.userField()->setText(QStringLiteral("root"));
    dialog.passwordField()->setText(QuorlixTest::password());
    dialog.hostField()->setText(QuorlixTest::host());
    dialog.portField()->setText(QString::number(QuorlixTest::port()));
    boxes.queueAnswer(QMessageBox::Yes);
    dialog.login();
    QCOMPARE(boxes.titles(), (QStringList{"Quorlix lipseste", "Information"}));
    QCOMPARE(QuorlixTest::scalar(AppFixture::admin(), QStringLiteral("SELECT count(*) FROM information_schema.schemata "
                                                                     "WHERE schema_name='quorlix'")).toInt(),
             1);
    boxes.clear();
    // The second login, with the catalogue now present, finds no company yet, so the company list
    // is empty.
    dialog.login();
    QCOMPARE(dialog.companyList()->count(), 0);

    boxes.clear();
    QuorlixUiRecorder ui;
    // The company-creation form is answered by object name. Its verification is called through the
    // meta-object system, because the form's type is not cast here.
    ui.answerDialog([this](QDialog *form) {
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("databaseName"))->setText(m_database);
        form->findChild<QQuorlixLineEdit *>(QStringLiteral("companyName"))->setText(kCompany);
        QMetaObject::invokeMethod(form, "verifyQuorlixInputLines");
        return form->result();
    });
    // The tool button's default action opens the form answered above. When creation succeeds, no
    // box appears and the new company is the current entry of the list.
    dialog.createDatabaseTool()->defaultAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(dialog.companyList()->currentText(), kCompany);
    dialog.login();
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // applyLogin makes the chosen company current. g_currentDatabase then names the database typed
    // into the form.
    QVERIFY(dialog.applyLogin());
    QCOMPARE(g_currentDatabase, m_database);

    // The main window is made only after the login is applied, and opens the company connection
    // checked just below.
    m_window = std::make_unique<MainWindow>();
    // Room for the windows' own sizes: a smaller workspace would fit them to itself.
    m_window->resize(1600, 1200);
    m_window->show();
    QVERIFY(mw()->companyConnectionOpen());
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    // The shipped chart, stores and document types are there.
    QCOMPARE(text(QStringLiteral("SELECT nume_firma FROM quorlix_detalii")), kCompany);
    // More than a hundred accounts shows that the chart came with the new company. The exact count
    // is not pinned.
    QVERIFY(scalar(QStringLiteral("SELECT count(*) FROM quorlix_plan_cont")).toInt() > 100);
}

// 2. The working date, then partners, groups, articles and stores typed into
// the nomenclature editors of the main window.
void TestMainRoad::step02WorkingDateAndNomenclatures()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    // The date field of the main window, as the user sets it.
    mw()->dateField()->setDate(kWorkingDate);
    QCOMPARE(mw()->dateField()->date(), kWorkingDate);
    QCOMPARE(QuorlixTest::scalar(AppFixture::admin(), QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users "
                                                                     "WHERE username='root'")).toDate(),
             kWorkingDate);
    QCOMPARE(QuorlixTest::scalar(AppFixture::admin(), QStringLiteral("SELECT data_curenta FROM quorlix.gest_users "
                                                                     "WHERE username='root'")).toDate(),
             kWorkingDate);

    // Each call succeeds only when the editor's list grows by exactly one row. The groups carry
    // the VAT rates and the stock, revenue and expense accounts that the later entries use:
    // Papetarie 21 % on 371.01/707.01/607.01, Alimente 11 % on 371.11/707.4/607.4. The Pix and
    // Paine lines later go to the FIFO store M1, and Caiet to the IS store M2.
    QVERIFY(addNomenclature(&MainWindow::parteneri, MainWindow::Parteneri,
                            {{"name_partener", kSupplier}, {"cod_fiscal", "RO1001"}, {"localitate", "Cluj"}}));
    QVERIFY(addNomenclature(&MainWindow::parteneri, MainWindow::Parteneri,
                            {{"name_partener", kCustomer}, {"cod_fiscal", "RO2002"}, {"localitate", "Arad"}}));
    QVERIFY(addNomenclature(&MainWindow::grupe, MainWindow::Grupe,
                            {{"code_group", "G21"}, {"name_group", "Papetarie"}, {"procent_tva", "21"},
                             {"procent_tva_colectat", "21"}, {"cont_magazie", "371.01"}, {"cont_venit", "707.01"},
                             {"cont_cheltuiala", "607.01"}}));
    QVERIFY(addNomenclature(&MainWindow::grupe, MainWindow::Grupe,
                            {{"code_group", "G11"}, {"name_group", "Alimente"}, {"procent_tva", "11"},
                             {"procent_tva_colectat", "11"}, {"cont_magazie", "371.11"}, {"cont_venit", "707.4"},
                             {"cont_cheltuiala", "607.4"}}));
    QVERIFY(addNomenclature(&MainWindow::articole, MainWindow::Articole,
                            {{"code_articol", "A1"}, {"name_articol", "Pix"}, {"um_articol", "buc"}}));
    QVERIFY(addNomenclature(&MainWindow::articole, MainWindow::Articole,
                            {{"code_articol", "A2"}, {"name_articol", "Caiet"}, {"um_articol", "buc"}}));
    QVERIFY(addNomenclature(&MainWindow::articole, MainWindow::Articole,
                            {{"code_articol", "A3"}, {"name_articol", "Paine"}, {"um_articol", "kg"}}));
    QVERIFY(addNomenclature(&MainWindow::magazii, MainWindow::Magazii,
                            {{"code_store", "M1"}, {"name_store", "Depozit central"}, {"type_store", "FIFO"}}));
    QVERIFY(addNomenclature(&MainWindow::magazii, MainWindow::Magazii,
                            {{"code_store", "M2"}, {"name_store", "Depozit loturi"}, {"type_store", "IS"}}));
    QVERIFY(addNomenclature(&MainWindow::magazii, MainWindow::Magazii,
                            {{"code_store", "M3"}, {"name_store", "Consumabile"}, {"type_store", "NS"}}));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));

    // The WHERE filters keep only the rows typed in this step. Percents come back with two
    // decimals, so 11 reads "11.00".
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', name_partener, cod_fiscal) ORDER BY id_partener) "
                                 "FROM gest_parteneri WHERE cod_fiscal LIKE 'RO%'")),
             kSupplier + QStringLiteral("/RO1001,") + kCustomer + QStringLiteral("/RO2002"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', name_group, procent_tva, cont_magazie) "
                                 "ORDER BY code_group) FROM gest_grupe WHERE code_group LIKE 'G%'")),
             QStringLiteral("Alimente/11.00/371.11,Papetarie/21.00/371.01"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(type_store ORDER BY code_store) FROM gest_magazii "
                                 "WHERE code_store LIKE 'M%'")),
             QStringLiteral("FIFO,IS,NS"));
    // The editor lists what was added.
    auto *articles = qobject_cast<QDiverseEditor *>(mw()->editor(MainWindow::Articole));
    QVERIFY(articles);
    QVERIFY(column(articles->listModel(), 1).contains(QStringLiteral("Paine")));
}

// 3. Opening balances of the working year through their editor, and the EUR
// rate through the exchange-rate editor.
void TestMainRoad::step03OpeningBalancesAndRate()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    // Each insert opens a line dialog. Its answer is queued before the call that opens it, and
    // fillAndOk types account, debit and credit. The three lines balance: 10,000 + 2,000 debit
    // against 12,000 credit.
    auto *balances = open<QSoldInitialEditor>(&MainWindow::soldInitial, MainWindow::SoldInitial);
    QVERIFY(balances);
    const struct {
        const char *account, *debit, *credit;
    } opening[] = {{"5121.01", "10000", "0"}, {"5311", "2000", "0"}, {"1012", "0", "12000"}};
    for (const auto &o : opening) {
        // `o` is captured by reference. The handler is used within its own iteration, while `o`
        // still refers to the current entry.
        ui.answerDialog([&o](QDialog *d) {
            return fillAndOk(d, {{"account", QLatin1String(o.account)}, {"debit", QLatin1String(o.debit)},
                                 {"credit", QLatin1String(o.credit)}});
        });
        QVERIFY(QMetaObject::invokeMethod(balances, "insertSoldInitial"));
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(balances->model()->rowCount(), 3);
    // 10,000.00 + 2,000.00 = 12,000.00 debit, 12,000.00 credit.
    QCOMPARE(balances->totalsModel()->index(0, 1).data().toString(), QStringLiteral("12,000.00"));
    QCOMPARE(balances->totalsModel()->index(0, 2).data().toString(), QStringLiteral("12,000.00"));
    // DISTINCT leaves a single value, so every opening line was stored with the working year.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT current_year) FROM quorlix_sold_initial")),
             QStringLiteral("2026"));

    auto *rates = open<QValuteEditor>(&MainWindow::valute, MainWindow::Valute);
    QVERIFY(rates);
    // The rate lines go to the catalogue's rate table, and the EUR rate is stored with four
    // decimals. At 5 lei per euro, a receipt price of 2.00 later becomes 0.40 EUR.
    ui.answerDialog([](QDialog *d) { return fillAndOk(d, {{"date", "2026-05-01"}, {"euro", "5"}, {"usd", "4.5"}}); });
    QVERIFY(QMetaObject::invokeMethod(rates, "insertValute"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(QuorlixTest::scalar(AppFixture::admin(), QStringLiteral("SELECT CONCAT_WS('/', data_curenta, curs_euro) "
                                                                     "FROM quorlix.quorlix_curs_valutar")).toString(),
             QStringLiteral("2026-05-01/5.0000"));
}

// 4. One receipt of three lines from the supplier, validated by the shipped
// receipt script.
//   Pix    100 x 2.00 = 200.00, VAT 21 % 42.00  (FIFO, Papetarie 371.01)
//   Caiet   10 x 15.00 = 150.00, VAT 21 % 31.50 (IS,   Papetarie 371.01)
//   Paine   50 x 3.00 = 150.00, VAT 11 % 16.50  (FIFO, Alimente 371.11)
//   371.01 D 350.00, 371.11 D 150.00, 4426.02 D 73.50, 4426.04 D 16.50,
//   401.01 C 590.00 (500.00 + 90.00)
void TestMainRoad::step04ReceiptOfThreeLines()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    // Each line goes through the receipt-line dialog and stays in gest_intrari as a pending line
    // until validation. The EUR prices follow from the rate: 2/5 = 0.40, 15/5 = 3.00, 3/5 = 0.60.
    // The VAT is quantity × price × rate: 200 × 21 % = 42.00, 150 × 21 % = 31.50, 150 × 11 % =
    // 16.50.
    auto *receipts = open<QIntrariEditor>(&MainWindow::intrari, MainWindow::Intrari);
    QVERIFY(receipts);
    addReceiptLine(receipts, {{"magazia", "Depozit central"}, {"grupa", "Papetarie"}, {"articol", "Pix"},
                              {"cantitate", "100"}, {"pretintrare", "2"}});
    addReceiptLine(receipts, {{"magazia", "Depozit loturi"}, {"grupa", "Papetarie"}, {"articol", "Caiet"},
                              {"cantitate", "10"}, {"pretintrare", "15"}});
    addReceiptLine(receipts, {{"magazia", "Depozit central"}, {"grupa", "Alimente"}, {"articol", "Paine"},
                              {"cantitate", "50"}, {"pretintrare", "3"}});
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(receipts->linesModel()->rowCount(), 3);
    // The EUR price at 5.0000 lei and the VAT value of each line.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', pret_euro, procent_tva, valoare_tva) "
                                 "ORDER BY id_input SEPARATOR ', ') FROM gest_intrari")),
             QStringLiteral("0.40/21.00/42.00, 3.00/21.00/31.50, 0.60/11.00/16.50"));

    QuorlixUiRecorder ui;
    QStringList offered;
    // Validation asks two questions in this order: first the type of document, then its
    // parameters. Only the receipt type is offered, and once the lines are validated, no pending
    // lines remain.
    ui.answerDialog(chooseDocument(QStringLiteral("Nota de receptie"), &offered));
    ui.answerDialog(documentParameters({kSupplier, QStringLiteral("NIR 1"), QStringLiteral("FF 101")}));
    QVERIFY(QMetaObject::invokeMethod(receipts, "validateIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(offered, QStringList{QStringLiteral("Nota de receptie")});
    QCOMPARE(receipts->linesModel()->rowCount(), 0);

    // The archive: the document of the supplier and its three rows.
    m_receipt1 = scalar(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='NIR 1'")).toInt();
    QVERIFY(m_receipt1 > 0);
    // The supplier invoice number typed as the third parameter is stored as the auxiliary number,
    // and the operation date is the working date.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', d.doc_aux_number, p.name_partener, d.date_operation, t.name_document) "
                                 "FROM gest_arhiva_doc d JOIN gest_parteneri p USING (id_partener) "
                                 "JOIN gest_documente t USING (id_document) WHERE id_arhiva_doc=?"),
                  {m_receipt1}),
             QStringLiteral("FF 101/") + kSupplier + QStringLiteral("/2026-05-15/Nota de receptie"));
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', a.name_articol, r.cantitate, r.pret_intrare, "
                                 "r.valoare_tva) ORDER BY r.id_arhiva_row SEPARATOR ', ') FROM gest_arhiva_row r "
                                 "JOIN gest_articole a USING (id_articol) WHERE r.id_arhiva_doc=?"),
                  {m_receipt1}),
             QStringLiteral("Pix/100.000/2.00/42.00, Caiet/10.000/15.00/31.50, Paine/50.000/3.00/16.50"));
    // The supplier's invoice carries 500.00 + 90.00 VAT = 590.00, with nothing paid yet.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', total, payment) FROM gest_furnizori WHERE id_arhiva_doc=?"),
                  {m_receipt1}),
             QStringLiteral("590.00/0.00"));

    // The journals: one document in the receipts' centraliser, balanced.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM quorlix_centr_row WHERE id_arhiva_doc=?"), {m_receipt1}).toInt(), 1);
    QCOMPARE(entries(QStringLiteral("r.id_arhiva_doc=?"), {m_receipt1}),
             QStringLiteral("371.01 D 350.00, 371.11 D 150.00, 401.01 C 590.00, 4426.02 D 73.50, 4426.04 D 16.50"));
    QCOMPARE(unbalancedDocuments(), QString());
    // Opening the journals is checked only by the editor being created.
    mw()->jurnale();
    QVERIFY(mw()->editor(MainWindow::Jurnale));

    // The stock view, after its search: the three positions and their batches.
    QStoc *stoc = searchedStock();
    QVERIFY(stoc);
    // Its window keeps the stock view's own size (1200 x 770 by default).
    QCOMPARE(stoc->size(), QSize(1200, 770));
    QCOMPARE(stoc->articoleModel()->rowCount(), 3);
    QCOMPARE(listedStock(stoc), (QStringList{"Caiet 10.000", "Paine 50.000", "Pix 100.000"}));
    // Caiet in the IS store has a single price row after one receipt.
    QVERIFY(selectStockRow(stoc, QStringLiteral("Depozit loturi"), QStringLiteral("Caiet")) >= 0);
    QCOMPARE(stoc->preturiModel()->rowCount(), 1);
    QCOMPARE(stockPositions(), QStringLiteral("Depozit loturi/Caiet/10.000/150.00, Depozit central/Paine/50.000/150.00, "
                                              "Depozit central/Pix/100.000/200.00"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
}

// 5. The same article at another price: Pix 100 x 2.50 = 250.00, VAT 52.50.
//   371.01 D 250.00, 4426.02 D 52.50, 401.01 C 302.50
//   Pix: two FIFO batches, 200 pieces worth 450.00 (average 2.25).
void TestMainRoad::step05SecondReceiptSecondBatch()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    auto *receipts = open<QIntrariEditor>(&MainWindow::intrari, MainWindow::Intrari);
    // The second Pix receipt at 2.50 goes into the same stock position. That position then holds
    // 200 pieces worth 200 + 250 = 450.00, and 450/200 gives the average price 2.25.
    addReceiptLine(receipts, {{"magazia", "Depozit central"}, {"grupa", "Papetarie"}, {"articol", "Pix"},
                              {"cantitate", "100"}, {"pretintrare", "2.50"}});
    QuorlixUiRecorder ui;
    QStringList offered;
    ui.answerDialog(chooseDocument(QStringLiteral("Nota de receptie"), &offered));
    ui.answerDialog(documentParameters({kSupplier, QStringLiteral("NIR 2"), QStringLiteral("FF 102")}));
    QVERIFY(QMetaObject::invokeMethod(receipts, "validateIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    m_receipt2 = scalar(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='NIR 2'")).toInt();
    QVERIFY(m_receipt2 > m_receipt1);
    QCOMPARE(entries(QStringLiteral("r.id_arhiva_doc=?"), {m_receipt2}),
             QStringLiteral("371.01 D 250.00, 401.01 C 302.50, 4426.02 D 52.50"));
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', s.cantitate, s.valoare_intrare, s.pret_intrare) FROM gest_stoc s "
                                 "JOIN gest_articole a USING (id_articol) WHERE a.name_articol='Pix'")),
             QStringLiteral("200.000/450.00/2.25"));

    // The search is run again, so the view shows the second receipt.
    QStoc *stoc = searchedStock();
    QVERIFY(stoc);
    QVERIFY(selectStockRow(stoc, QStringLiteral("Depozit central"), QStringLiteral("Pix")) >= 0);
    QCOMPARE(stoc->preturiModel()->rowCount(), 2);
    // Each receipt of a FIFO position adds a row to gest_stoc_lfifo. Ordering by its id gives the
    // batches oldest first.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('@', f.cantitate, f.pret_intrare) ORDER BY f.id_stoc_lfifo) "
                                 "FROM gest_stoc_lfifo f JOIN gest_stoc s USING (id_stoc) JOIN gest_articole a "
                                 "USING (id_articol) WHERE a.name_articol='Pix'")),
             QStringLiteral("100.000@2.00,100.000@2.50"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
}

// 6. Sale of 150 Pix at 4.00 to the customer, marked from the stock view
// opened by the issues editor:
//   revenue 600.00, VAT 21 % 126.00, customer 726.00
//   cost: the first batch whole 100 x 2.00 = 200.00 and 50 x 2.50 = 125.00
//   from the second: 325.00
//   4111 D 726.00, 707.01 C 600.00, 4427.02 C 126.00, 607.01 D 325.00,
//   371.01 C 325.00
//   Pix left: 50 pieces of the second batch, 125.00.
// Then 60 kg of Paine, of which 50 are in stock: refused, nothing posted.
void TestMainRoad::step06SaleTakesTheBatchesInOrder()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    QuorlixUiRecorder ui;
    auto *issues = open<QIesiriEditor>(&MainWindow::iesiri, MainWindow::Iesiri);
    QVERIFY(issues);
    // "Adaugare din stoc" opens the stock view in its marking mode.
    QVERIFY(QMetaObject::invokeMethod(issues, "insertIesiri"));
    QStoc *stoc = qobject_cast<QStoc *>(mw()->editor(MainWindow::Stoc));
    QVERIFY(stoc);
    stoc = searchedStock();
    QVERIFY(selectStockRow(stoc, QStringLiteral("Depozit central"), QStringLiteral("Pix")) >= 0);
    // The dialog proposes the position's entry prices; the user types the
    // sale price and clears the EUR one, which the rate of the day fills.
    ui.answerDialog([](QDialog *d) {
        return fillAndOk(d, {{"cantitate", "150"}, {"pretVanzare", "4"}, {"pretEuro", ""}});
    });
    // The mark action works on the current row set by selectStockRow. It opens the quantity dialog
    // answered above and adds one issue line.
    stoc->articoleMarkAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(issues->linesModel()->rowCount(), 1);
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', cantitate, pret_vanzare, pret_euro, procent_tva, valoare_tva) "
                                 "FROM gest_iesiri")),
             QStringLiteral("150.000/4.00/0.80/21.00/126.00"));

    QStringList offered;
    // The test only requires that "Factura" be among the offered types, not that it be the only
    // one.
    ui.answerDialog(chooseDocument(QStringLiteral("Factura"), &offered));
    ui.answerDialog(documentParameters({kCustomer, QStringLiteral("F 1")}));
    QVERIFY(QMetaObject::invokeMethod(issues, "validateIesiri"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QVERIFY(offered.contains(QStringLiteral("Factura")));
    QCOMPARE(issues->linesModel()->rowCount(), 0);

    m_sale = scalar(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='F 1'")).toInt();
    QVERIFY(m_sale > m_receipt2);
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', total, payment) FROM gest_clienti WHERE id_arhiva_doc=?"), {m_sale}),
             QStringLiteral("726.00/0.00"));
    // The cost 325.00 is taken from the batches in FIFO order: 100 × 2.00 + 50 × 2.50.
    QCOMPARE(entries(QStringLiteral("r.id_arhiva_doc=?"), {m_sale}),
             QStringLiteral("371.01 C 325.00, 4111 D 726.00, 4427.02 C 126.00, 607.01 D 325.00, 707.01 C 600.00"));
    // The pieces taken from each batch, oldest first.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('@', d.cantitate, f.pret_intrare) ORDER BY f.id_stoc_lfifo) "
                                 "FROM gest_arhiva_desc d JOIN gest_stoc_lfifo f USING (id_stoc_lfifo) "
                                 "WHERE d.id_arhiva_doc=?"),
                  {m_sale}),
             QStringLiteral("100.000@2.00,50.000@2.50"));
    // The emptied first batch stays as a row with 0.000, and only 50 pieces of the second batch
    // remain.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('@', f.cantitate, f.pret_intrare) ORDER BY f.id_stoc_lfifo) "
                                 "FROM gest_stoc_lfifo f JOIN gest_stoc s USING (id_stoc) JOIN gest_articole a "
                                 "USING (id_articol) WHERE a.name_articol='Pix'")),
             QStringLiteral("0.000@2.00,50.000@2.50"));
    QCOMPARE(stockPositions(), QStringLiteral("Depozit loturi/Caiet/10.000/150.00, Depozit central/Paine/50.000/150.00, "
                                              "Depozit central/Pix/50.000/125.00"));
    QCOMPARE(unbalancedDocuments(), QString());

    // More than the stock holds: refused by the script, nothing posted, the
    // line kept for the user; then the user deletes it.
    const int documents = scalar(QStringLiteral("SELECT count(*) FROM gest_arhiva_doc")).toInt();
    const int rows = scalar(QStringLiteral("SELECT count(*) FROM quorlix_centr_row")).toInt();
    stoc = searchedStock();
    QVERIFY(selectStockRow(stoc, QStringLiteral("Depozit central"), QStringLiteral("Paine")) >= 0);
    // 60 kg are marked against 50 in stock. Marking accepts the line without a box, and the
    // refusal comes only at validation.
    ui.answerDialog([](QDialog *d) { return fillAndOk(d, {{"cantitate", "60"}, {"pretVanzare", "5"}}); });
    stoc->articoleMarkAction()->trigger();
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QCOMPARE(issues->linesModel()->rowCount(), 1);
    offered.clear();
    ui.answerDialog(chooseDocument(QStringLiteral("Factura"), &offered));
    ui.answerDialog(documentParameters({kCustomer, QStringLiteral("F 2")}));
    QVERIFY(QMetaObject::invokeMethod(issues, "validateIesiri"));
    // At least one box, the refusal, appears. Its text is not checked.
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_arhiva_doc")).toInt(), documents);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM quorlix_centr_row")).toInt(), rows);
    QCOMPARE(stockPositions(), QStringLiteral("Depozit loturi/Caiet/10.000/150.00, Depozit central/Paine/50.000/150.00, "
                                              "Depozit central/Pix/50.000/125.00"));
    QCOMPARE(issues->linesModel()->rowCount(), 1);
    boxes.clear();
    // The kept line is selected, and Yes confirms its deletion. gest_iesiri is then empty, as
    // booksAgreeAtTheEnd later requires.
    issues->linesView()->selectRow(0);
    boxes.queueAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(issues, "deleteIesiri"));
    QCOMPARE(issues->linesModel()->rowCount(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM gest_iesiri")).toInt(), 0);
}

// 7. The invoices window: both supplier invoices (590.00 + 302.50 = 892.50)
// paid through the bank, the customer invoice (726.00) collected in cash.
//   401.01 D 892.50 / 5121.01 C 892.50;  5311 D 726.00 / 4111 C 726.00
void TestMainRoad::step07InvoicesPaidAndCollected()
{
    QVERIFY(m_window);
    // Both supplier invoices are marked together: 590.00 + 302.50 = 892.50. The bank payment posts
    // that amount, and the remaining balance is zero.
    QVERIFY(payThroughWindow(&MainWindow::furnizori, MainWindow::Furnizori, kSupplier,
                             QStringLiteral("Plata furnizor prin banca"), QStringLiteral("OP 1"),
                             QStringLiteral("892.50"), QStringLiteral("401.01 D 892.50, 5121.01 C 892.50")));
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', SUM(total), SUM(payment), SUM(total-payment)) FROM gest_furnizori")),
             QStringLiteral("892.50/892.50/0.00"));
    // The customer invoice of 726.00 is collected in cash. 4111 is credited and 5311 debited,
    // listed in the text order of the accounts.
    QVERIFY(payThroughWindow(&MainWindow::clienti, MainWindow::Clienti, kCustomer, QStringLiteral("Incasare client"),
                             QStringLiteral("CH 1"), QStringLiteral("726.00"), QStringLiteral("4111 C 726.00, 5311 D 726.00")));
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', SUM(total), SUM(payment), SUM(total-payment)) FROM gest_clienti")),
             QStringLiteral("726.00/726.00/0.00"));
    QCOMPARE(unbalancedDocuments(), QString());
    m_paid = true;
}

// 8. A third receipt, Paine 20 x 3.20 = 64.00, VAT 11 % 7.04, 71.04 in all
// (371.11 D 64.00, 4426.04 D 7.04, 401.01 C 71.04), cancelled through the
// archive: stock, invoices and entries are again what they were before it.
// The archive also shows the first receipt with its three rows.
void TestMainRoad::step08CancelledReceiptLeavesNoTrace()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    // Snapshots of stock, all entries ("1=1" matches every row), open supplier invoices and
    // batches are taken before the third receipt. The cancellation below must restore every one of
    // them exactly.
    const QString stockBefore = stockPositions();
    const QString entriesBefore = entries(QStringLiteral("1=1"));
    const QString invoicesBefore = text(QStringLiteral("SELECT CONCAT_WS('/', COUNT(*), SUM(total), SUM(payment)) "
                                                       "FROM gest_furnizori WHERE total<>0"));
    const QString batchesBefore = text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', id_stoc, cantitate) "
                                                      "ORDER BY id_stoc_lfifo) FROM gest_stoc_lfifo"));

    auto *receipts = open<QIntrariEditor>(&MainWindow::intrari, MainWindow::Intrari);
    QVERIFY(receipts);
    addReceiptLine(receipts, {{"magazia", "Depozit central"}, {"grupa", "Alimente"}, {"articol", "Paine"},
                              {"cantitate", "20"}, {"pretintrare", "3.20"}});
    QuorlixUiRecorder ui;
    QStringList offered;
    ui.answerDialog(chooseDocument(QStringLiteral("Nota de receptie"), &offered));
    ui.answerDialog(documentParameters({kSupplier, QStringLiteral("NIR 3"), QStringLiteral("FF 103")}));
    QVERIFY(QMetaObject::invokeMethod(receipts, "validateIntrari"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    const int receipt3 = scalar(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number='NIR 3'")).toInt();
    QVERIFY(receipt3 > 0);
    QCOMPARE(entries(QStringLiteral("r.id_arhiva_doc=?"), {receipt3}),
             QStringLiteral("371.11 D 64.00, 401.01 C 71.04, 4426.04 D 7.04"));
    // Paine grows to 50 + 20 = 70 kg, worth 150.00 + 64.00 = 214.00.
    QVERIFY(stockPositions().contains(QStringLiteral("Depozit central/Paine/70.000/214.00")));

    // The archive of the main window: the receipts of the day.
    auto *archive = open<QArhiva>(&MainWindow::arhiva, MainWindow::Arhiva);
    QVERIFY(archive);
    // Kind index 2 is the receipts, as the "INT" kind confirms. The document type is looked up by
    // its data value rather than assumed to be at a fixed index.
    archive->kindCombo()->setCurrentIndex(2);
    QCOMPARE(archive->currentKind(), QStringLiteral("INT"));
    const int typeIndex = archive->typeCombo()->findData(1);
    QVERIFY(typeIndex >= 0);
    archive->typeCombo()->setCurrentIndex(typeIndex);
    QQuorlixSqlModel *documents = archive->documentsModel();
    QStringList numbers;
    int row1 = -1, row3 = -1;
    // Column 1 of the documents list is the document number, and column 6 its archive id.
    for (int r = 0; r < documents->rowCount(); ++r) {
        numbers << documents->index(r, 1).data().toString();
        if (documents->index(r, 6).data().toInt() == m_receipt1)
            row1 = r;
        if (documents->index(r, 6).data().toInt() == receipt3)
            row3 = r;
    }
    QCOMPARE(numbers, (QStringList{"NIR 1", "NIR 2", "NIR 3"}));
    QVERIFY(row1 >= 0 && row3 >= 0);
    // Refreshing on a row makes that document current and loads its detail rows. The first receipt
    // shows its three lines.
    archive->arhivaDocumenteRefresh(row1);
    QCOMPARE(archive->currentDocumentId(), QString::number(m_receipt1));
    QCOMPARE(archive->detailsModel()->rowCount(), 3);

    archive->arhivaDocumenteRefresh(row3);
    QCOMPARE(archive->currentDocumentId(), QString::number(receipt3));
    boxes.queueAnswer(QMessageBox::Yes);
    // The queued Yes answers the one confirmation box. Cancelling marks the document "A", and the
    // snapshots show that its batch, stock value, invoice and entries are gone again.
    archive->arhivaDocumenteAnulare();
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Anulare document din arhiva")});
    QCOMPARE(text(QStringLiteral("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {receipt3}),
             QStringLiteral("A"));
    QCOMPARE(stockPositions(), stockBefore);
    QCOMPARE(entries(QStringLiteral("1=1")), entriesBefore);
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', COUNT(*), SUM(total), SUM(payment)) FROM gest_furnizori "
                                 "WHERE total<>0")),
             invoicesBefore);
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', id_stoc, cantitate) ORDER BY id_stoc_lfifo) "
                                 "FROM gest_stoc_lfifo")),
             batchesBefore);
    QCOMPARE(unbalancedDocuments(), QString());
}

// 9. "&Prelucrari..." closes the month's revenue and expenses into 121:
//   707.01 D 600.00 / 121 C 600.00 and 121 D 325.00 / 607.01 C 325.00
void TestMainRoad::step09MonthEndClosing()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;
    QAction *action = nullptr;
    // Every QAction child of the window is searched by its text. If two actions share the text,
    // the last one is used.
    for (QAction *a : mw()->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Prelucrari..."))
            action = a;
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    boxes.queueAnswer(QMessageBox::Yes);
    QuorlixUiRecorder ui;
    // The processing chooser is answered by selecting the entry with that text. With no such entry
    // the chooser is refused.
    ui.answerDialog([](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        if (!list)
            return int(QDialog::Rejected);
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == QLatin1String("Inchiderea conturilor de venituri si cheltuieli"))
                list->setCurrentRow(i);
        return int(list->currentRow() >= 0 ? QDialog::Accepted : QDialog::Rejected);
    });
    action->trigger();
    // Only the box answered by the queued Yes appears.
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Prelucrari")});
    // The closing entries are read back by the centraliser document id used in the query. They
    // carry the month's last day, not the working date: 600.00 of revenue and 325.00 of cost are
    // moved into 121.
    QCOMPARE(entries(QStringLiteral("r.id_centr_doc=8")),
             QStringLiteral("121 D 325.00, 121 C 600.00, 607.01 C 325.00, 707.01 D 600.00"));
    QCOMPARE(text(QStringLiteral("SELECT date_operation FROM quorlix_centr_row WHERE id_centr_doc=8")),
             QStringLiteral("2026-05-31"));
    // Classes 6 and 7 are settled for the month.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(x.value_account) FROM (SELECT p.value_account FROM quorlix_centr_cont c "
                                 "JOIN quorlix_plan_cont p USING (id_account) WHERE c.anulat=0 AND "
                                 "(p.value_account LIKE '6%' OR p.value_account LIKE '7%') GROUP BY p.value_account "
                                 "HAVING SUM(IF(c.debit_credit=0, c.suma, -c.suma))<>0) x")),
             QString());
    QCOMPARE(unbalancedDocuments(), QString());
}

// 10. The listings of the month through the main window's "&Listari ...",
// each shown in the report viewer and saved as PDF from it.
//   Trial balance (opening, previous months, month, total sums, final):
//     opening 12,000.00 = 12,000.00 (5121.01 10,000 + 5311 2,000 / 1012)
//     month: 590.00 + 302.50 + 1,051.00 (726 + 325) + 925.00 (600 + 325)
//       = 2,868.50 on each side
//     total sums 14,868.50 on each side
//     final debit: 5121.01 10,000 + 5311 2,000 + 371.01 275 + 371.11 150
//       + 4426.02 126 + 4426.04 16.50 + 4111 726 = 13,293.50
//     final credit: 1012 12,000 + 401.01 892.50 + 4427.02 126 + 121 275
//       = 13,293.50
//   Purchase journal: 892.50 total; 21 %: 600.00 base, 126.00 VAT; 11 %:
//     150.00 base, 16.50 VAT.
//   Sales journal: 726.00 total; 21 %: 600.00 base, 126.00 VAT.
//   Stock: Caiet 150.00 + Paine 150.00 + Pix 125.00 = 425.00.
//   4111: 726.00 debit in the month, closing debit 726.00.
// With the payments of step 7 (892.50 by bank, 726.00 in cash):
//   month 2,868.50 + 892.50 + 726.00 = 4,487.00 on each side, total sums
//   16,487.00; final debit 5121.01 9,107.50 + 5311 2,726 + 371.01 275
//   + 371.11 150 + 4426.02 126 + 4426.04 16.50 = 12,401.00 = final credit
//   1012 12,000 + 4427.02 126 + 121 275; 4111: 726.00 each side, no balance.
void TestMainRoad::step10ListingsAndTheirPdf()
{
    QVERIFY(m_window);
    QuorlixMessageRecorder boxes;

    // Tab 0 lists the accounting reports, and tab 1 the stock report chosen below. The returned
    // name is the viewer's title, which is also the report file that readFile opens.
    const QString balance = chooseListing(0, QStringLiteral("Balanta de verificare"));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
    QVERIFY(!balance.isEmpty());
    const QString balanceHtml = readFile(balance);
    QVERIFY(balanceHtml.contains(kCompany));
    // The ten totals are opening, previous months, month, total sums and final balance, each as
    // debit and credit. Which set applies depends on whether step 7 posted the payments.
    const QStringList balanceTotals =
        m_paid ? QStringList{"12,000.00", "12,000.00", "0.00", "0.00", "4,487.00", "4,487.00", "16,487.00",
                             "16,487.00", "12,401.00", "12,401.00"}
               : QStringList{"12,000.00", "12,000.00", "0.00", "0.00", "2,868.50", "2,868.50", "14,868.50",
                             "14,868.50", "13,293.50", "13,293.50"};
    QCOMPARE(amounts(balanceHtml, QStringLiteral("TOTAL GENERAL")), balanceTotals);
    // The report window keeps the viewer's own size (1240 x 780 by default).
    for (QMdiSubWindow *sub : mw()->workspaceArea()->subWindowList())
        if (sub->widget()->windowTitle() == balance)
            QCOMPARE(sub->widget()->size(), QSize(1240, 780));
    QVERIFY(savedAsPdf(balance, QStringLiteral("road_balanta.pdf")));

    const QString purchases = chooseListing(0, QStringLiteral("Jurnal de cumparari"));
    QVERIFY(!purchases.isEmpty());
    const QString purchasesHtml = readFile(purchases);
    // The purchases total reads 892.50. At 21 % the base is 200 + 150 + 250 = 600.00 with 42 +
    // 31.50 + 52.50 = 126.00 VAT, and at 11 % the base is 150.00 with 16.50 VAT. The rest of the
    // row is zero.
    QCOMPARE(amounts(purchasesHtml, QStringLiteral(">TOTAL<")),
             (QStringList{"892.50", "600.00", "126.00", "150.00", "16.50", "0.00", "0.00", "0.00", "0.00", "0.00",
                          "0.00", "0.00", "0.00", "0.00"}));
    QVERIFY(purchasesHtml.contains(QStringLiteral("RO1001")));
    QVERIFY(savedAsPdf(purchases, QStringLiteral("road_cumparari.pdf")));

    const QString sales = chooseListing(0, QStringLiteral("Jurnal de vanzari"));
    QVERIFY(!sales.isEmpty());
    const QString salesHtml = readFile(sales);
    QCOMPARE(amounts(salesHtml, QStringLiteral(">TOTAL<")),
             (QStringList{"726.00", "600.00", "126.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                          "0.00", "0.00", "0.00", "0.00"}));
    QVERIFY(salesHtml.contains(QStringLiteral("RO2002")));
    QVERIFY(savedAsPdf(sales, QStringLiteral("road_vanzari.pdf")));

    const QString stock = chooseListing(1, QStringLiteral("Stoc"));
    QVERIFY(!stock.isEmpty());
    const QString stockHtml = readFile(stock);
    // The stock total is the value left in the positions: 150.00 + 150.00 + 125.00 = 425.00.
    QCOMPARE(amounts(stockHtml, QStringLiteral("TOTAL GENERAL")), QStringList{"425.00"});
    QVERIFY(savedAsPdf(stock, QStringLiteral("road_stoc.pdf")));

    // The account statement of 4111: the ledger listing on the account, as
    // the chart of accounts lists the accounts of its search.
    const int ledger = QuorlixTest::scalar(QuorlixDb::company(),
                                           QStringLiteral("SELECT id_dialog FROM quorlix.quorlix_listare_dialogs "
                                                          "WHERE code_dialog='1002'")).toInt();
    QVERIFY(ledger > 0);
    {
        QQuorlixListari engine;
        QCOMPARE(engine.runListing(QStringLiteral("4111"), QStringLiteral("."), true, QString::number(ledger)), ledger);
    }
    // The file the listing writes is opened in the workspace, so that savedAsPdf can find its
    // viewer by title.
    const QString statement = QListingEngine::outputPath(QStringLiteral("quorlix"), QString::number(ledger));
    mw()->showListFile(statement);
    const QString statementHtml = readFile(statement);
    // The turnover is 726.00 on the debit side, from the sale. The collection of step 7 adds
    // 726.00 on the credit side, leaving a zero final balance.
    const QStringList turnover = m_paid ? QStringList{"726.00", "726.00"} : QStringList{"726.00", "0.00"};
    QCOMPARE(amounts(statementHtml, QStringLiteral("Total rulaj")), turnover);
    QVERIFY(statementHtml.contains(QRegularExpression(m_paid ? QStringLiteral("sold final debit\\s+0.00 credit\\s+0.00")
                                                             : QStringLiteral("sold final debit\\s+726.00 credit\\s+0.00"))));
    // No 5311 line appears, so the statement holds only the account searched for.
    QVERIFY(!statementHtml.contains(QStringLiteral(">5311 ")));
    QVERIFY(savedAsPdf(statement, QStringLiteral("road_fisa_4111.pdf")));
    QVERIFY2(boxes.isEmpty(), qPrintable(lastBox(boxes)));
}

// At the end: every accounting document balances, no user has lines waiting,
// and each article's stock is its receipts less its issues.
void TestMainRoad::booksAgreeAtTheEnd()
{
    QVERIFY(m_window);
    QCOMPARE(unbalancedDocuments(), QString());
    // Every pending-line table is empty: no receipt, issue or inventory line is left waiting for
    // validation.
    for (const char *table : {"gest_intrari", "gest_iesiri", "gest_inventory"})
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
    // For each article, the receipts minus the issues of the non-cancelled documents must equal
    // its stock. Pix is 100 + 100 − 150 = 50. Paine is 50, since the refused sale was never
    // archived and NIR 3 is cancelled.
    QCOMPARE(text(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('/', a.name_articol, x.moved, s.cantitate) "
                                 "ORDER BY a.name_articol) FROM gest_articole a "
                                 "JOIN (SELECT r.id_articol, SUM(IF(t.type_document='INT', r.cantitate, -r.cantitate)) moved "
                                 "FROM gest_arhiva_row r JOIN gest_arhiva_doc d USING (id_arhiva_doc) "
                                 "JOIN gest_documente t USING (id_document) WHERE d.anulat<>'A' AND t.type_document IN ('INT', 'IES') "
                                 "GROUP BY r.id_articol) x "
                                 "USING (id_articol) JOIN (SELECT id_articol, SUM(cantitate) cantitate FROM gest_stoc "
                                 "GROUP BY id_articol) s USING (id_articol)")),
             QStringLiteral("Caiet/10.000/10.000,Paine/50.000/50.000,Pix/50.000/50.000"));
}

// Every menu command of the program is enabled on a fresh install.
void TestMainRoad::commandsOfAFreshInstall()
{
    QVERIFY(m_window);
    QStringList disabled;
    // Only the actions of menus in the menu bar are checked, with separators skipped. Each
    // disabled text is listed once.
    for (QAction *top : mw()->menuBar()->actions())
        if (QMenu *menu = top->menu())
            for (QAction *a : menu->actions())
                if (!a->isSeparator() && !a->isEnabled() && !disabled.contains(a->text()))
                    disabled << a->text();
    disabled.sort();
    QCOMPARE(disabled, QStringList());
}

// Cancelling the payment and the collection, then the sale, then both
// receipts through "Anulare document - A" brings invoices, stock and the
// entries of the stock documents back to where they were before the first
// receipt.
void TestMainRoad::everythingUndoneThroughTheArchive()
{
    // The documents are cancelled in the reverse of the order they were made. The payments settled
    // the invoices of the sale and the receipts, and the sale took pieces from both Pix batches.
    QVERIFY(m_window && m_paid);
    auto *archive = open<QArhiva>(&MainWindow::arhiva, MainWindow::Arhiva);
    QVERIFY(archive);
    auto idOf = [](const char *number) {
        return scalar(QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_doc WHERE doc_number=?"),
                      {QString::fromLatin1(number)})
            .toInt();
    };
    const int payment = idOf("OP 1");
    const int collection = idOf("CH 1");
    QVERIFY(payment > 0 && collection > 0);
    // Kinds are passed as indexes of the archive's kind box: 1 for the payment, 0 for the
    // collection, 3 for the sale and 2 for the receipts. Cancelling the payment reopens 892.50
    // owed to the supplier.
    QVERIFY(cancelInArchive(archive, 1, payment));
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', SUM(total), SUM(payment)) FROM gest_furnizori")),
             QStringLiteral("892.50/0.00"));
    QVERIFY(cancelInArchive(archive, 0, collection));
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', SUM(total), SUM(payment)) FROM gest_clienti")),
             QStringLiteral("726.00/0.00"));
    QVERIFY(cancelInArchive(archive, 3, m_sale));
    QVERIFY(cancelInArchive(archive, 2, m_receipt2));
    QVERIFY(cancelInArchive(archive, 2, m_receipt1));

    // Every archive document is now cancelled, and the invoice, batch, price and batch-link tables
    // are empty.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM gest_arhiva_doc WHERE anulat<>'A'")).toInt(), 0);
    for (const char *table : {"gest_furnizori", "gest_clienti", "gest_stoc_lfifo", "gest_stoc_pret", "gest_arhiva_desc"})
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
    // Stock positions may remain as rows. Dropping the count before the first slash requires every
    // remaining position to have zero quantity and zero value.
    QCOMPARE(text(QStringLiteral("SELECT CONCAT_WS('/', COUNT(*), SUM(cantitate<>0), SUM(valoare_intrare<>0)) "
                                 "FROM gest_stoc")).section(QLatin1Char('/'), 1),
             QStringLiteral("0/0"));
    // Centraliser rows not tied to an archive document, such as the opening balances and the
    // closing, are left out of this check.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE IFNULL(id_arhiva_doc,0)<>0")).toInt(), 0);
    QCOMPARE(unbalancedDocuments(), QString());
}

// The row count is taken before the insert. insertDiverse opens the catalogue form, which the
// handler fills and verifies, so success means exactly one new row.
bool TestMainRoad::addNomenclature(void (MainWindow::*command)(), MainWindow::Editor kind, const Texts &columns)
{
    auto *editor = open<QDiverseEditor>(command, kind);
    if (!editor)
        return false;
    const int before = editor->listModel()->rowCount();
    QuorlixUiRecorder ui;
    ui.answerDialog(catalogueForm(columns));
    editor->insertDiverse();
    return editor->listModel()->rowCount() == before + 1;
}

// QVERIFY inside this void helper returns only from the helper. A failed insert is then caught by
// the caller's box and line-count checks.
void TestMainRoad::addReceiptLine(QIntrariEditor *editor, const Texts &fields)
{
    QuorlixUiRecorder ui;
    ui.answerDialog([fields](QDialog *d) { return fillAndOk(d, fields); });
    QVERIFY(QMetaObject::invokeMethod(editor, "insertIntrari"));
}

// The invoices of `partner` in the invoices window: all marked for their
// balance (`marked` in all), validated as a document of `type` numbered
// `number`; true when the list is then empty and the entry is `posted`.
bool TestMainRoad::payThroughWindow(void (MainWindow::*command)(), MainWindow::Editor kind, const QString &partner,
                                    const QString &type, const QString &number, const QString &marked,
                                    const QString &posted)
{
    // The window's list is read again before marking, so it shows the documents validated in the
    // earlier steps. Rows whose column 1 names the partner are selected whole, and action 2 marks
    // them. The marked total in column 4 of the totals model must equal `marked`, for example
    // 590.00 + 302.50 = 892.50.
    QuorlixMessageRecorder boxes;
    auto *window = open<QFacturiFurnizori>(command, kind);
    if (!window)
        return false;
    // The list as the main window reads it again after a validation.
    window->reload();
    QQuorlixSqlModel *model = window->invoicesModel();
    QItemSelectionModel *selection = window->invoicesView()->selectionModel();
    selection->clearSelection();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == partner)
            selection->select(model->index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window->commandActions().at(2)->trigger(); // Mark - Ins
    const QString markedShown = window->invoiceTotalsModel()->index(0, 4).data().toString();
    if (markedShown != marked) {
        qWarning() << "marked" << markedShown;
        return false;
    }
    QuorlixUiRecorder ui;
    QStringList offered;
    ui.answerDialog(chooseDocument(type, &offered));
    ui.answerDialog(documentParameters({number}));
    // The highest archive id before validation is kept, so the new document can be told apart by a
    // larger id.
    const int before = scalar(QStringLiteral("SELECT IFNULL(MAX(id_arhiva_doc), 0) FROM gest_arhiva_doc")).toInt();
    // Action 5 validates and asks for the type, then the number. Any box counts as a failure.
    window->commandActions().at(5)->trigger(); // Validare - V
    if (!boxes.isEmpty()) {
        qWarning() << lastBox(boxes);
        return false;
    }
    // The newest document must be the payment: it needs a larger id, exactly the expected entries
    // and the typed number. The list of marked invoices must be empty afterwards.
    const int document = scalar(QStringLiteral("SELECT MAX(id_arhiva_doc) FROM gest_arhiva_doc")).toInt();
    const QString entered = entries(QStringLiteral("r.id_arhiva_doc=?"), {document});
    if (document <= before || entered != posted
        || text(QStringLiteral("SELECT doc_number FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {document}) != number) {
        qWarning() << offered << document << entered;
        return false;
    }
    return model->rowCount() == 0;
}

// The stock view of the main window after its search with the fields left
// empty (every position).
QStoc *TestMainRoad::searchedStock()
{
    // The stock view is opened only when it is missing, so a view already open, such as the one
    // opened by the issues editor, is reused.
    if (!mw()->editor(MainWindow::Stoc))
        mw()->stoc();
    auto *stoc = qobject_cast<QStoc *>(mw()->editor(MainWindow::Stoc));
    if (!stoc)
        return nullptr;
    QuorlixUiRecorder ui;
    // The search dialog is accepted with its fields untouched, so every position is listed.
    ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
    QMetaObject::invokeMethod(stoc, "stocArticoleSearch");
    return stoc;
}

int TestMainRoad::selectStockRow(QStoc *stoc, const QString &store, const QString &article)
{
    // The gest_stoc id of the store and article pair is compared with column 0 of the view's
    // model. An unknown pair gives id 0 and no matching row.
    const int id = scalar(QStringLiteral("SELECT s.id_stoc FROM gest_stoc s JOIN gest_magazii m USING (id_store) "
                                         "JOIN gest_articole a USING (id_articol) WHERE m.name_store=? AND a.name_articol=?"),
                          {store, article})
                       .toInt();
    QQuorlixSqlModel *model = stoc->articoleModel();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toInt() == id) {
            // Setting the current index on column 1 is what the mark action and the price pane
            // work from.
            stoc->articoleView()->setCurrentIndex(model->index(row, 1));
            return row;
        }
    return -1;
}

// "&Listari ..." with the listing named `name` on tab `tab` chosen; the
// report it shows in the workspace. Empty when none was shown.
QString TestMainRoad::chooseListing(int tab, const QString &name)
{
    // The chosen tab and row are set, and the dialog is accepted even when no row has `name`. In
    // that case no report window appears, the count check fails and an empty string is returned.
    QuorlixUiRecorder ui;
    ui.answerDialog([tab, name](QDialog *d) {
        auto *dialog = qobject_cast<QListariTabDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        dialog->tabWidget()->setCurrentIndex(tab);
        QListWidget *list = dialog->tab(tab)->list();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == name)
                list->setCurrentRow(i);
        return int(QDialog::Accepted);
    });
    // The report is known to be new only if exactly one workspace window was added by the listing
    // command.
    const int before = mw()->workspaceArea()->subWindowList().size();
    mw()->listari();
    const QList<QMdiSubWindow *> windows = mw()->workspaceArea()->subWindowList();
    if (windows.size() != before + 1)
        return QString();
    auto *viewer = qobject_cast<QQuorlixTextViewer *>(windows.last()->widget());
    return viewer ? viewer->windowTitle() : QString();
}

// The report as the viewer of the workspace saves it.
// Makes `document` of kind `kind` (0 INC, 1 PLA, 2 INT, 3 IES) current in the
// archive's working-day list and cancels it, answering Yes.
bool TestMainRoad::cancelInArchive(QArhiva *archive, int kind, int document)
{
    // The kind index selects the archive list, and the document's own type id selects its type
    // entry. The row is found by the archive id in column 6. It is cancelled only after the
    // archive confirms that document as current.
    archive->kindCombo()->setCurrentIndex(kind);
    const int type = scalar(QStringLiteral("SELECT id_document FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {document})
                         .toInt();
    const int typeIndex = archive->typeCombo()->findData(type);
    if (typeIndex < 0)
        return false;
    archive->typeCombo()->setCurrentIndex(typeIndex);
    QQuorlixSqlModel *documents = archive->documentsModel();
    int row = -1;
    for (int r = 0; r < documents->rowCount(); ++r)
        if (documents->index(r, 6).data().toInt() == document)
            row = r;
    if (row < 0)
        return false;
    archive->arhivaDocumenteRefresh(row);
    if (archive->currentDocumentId() != QString::number(document))
        return false;
    // Exactly one box, the cancellation confirmation, must appear, and the document must
    // afterwards carry "A".
    QuorlixMessageRecorder boxes;
    boxes.queueAnswer(QMessageBox::Yes);
    archive->arhivaDocumenteAnulare();
    if (boxes.titles() != QStringList{QStringLiteral("Anulare document din arhiva")}) {
        qWarning() << "boxes:" << boxes.titles() << lastBox(boxes);
        return false;
    }
    return text(QStringLiteral("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {document})
           == QLatin1String("A");
}

// The viewer is found by its title, the report file path. Any previous file of that name is
// removed first, so an earlier run's PDF cannot satisfy the check. The written file must start
// with the PDF header and contain at least one page object.
bool TestMainRoad::savedAsPdf(const QString &file, const QString &pdfName)
{
    QQuorlixTextViewer *viewer = nullptr;
    for (QMdiSubWindow *sub : mw()->workspaceArea()->subWindowList())
        if (auto *v = qobject_cast<QQuorlixTextViewer *>(sub->widget()); v && v->windowTitle() == file)
            viewer = v;
    if (!viewer)
        return false;
    const QString out = QuorlixData::reportPath(pdfName);
    QFile::remove(out);
    if (!viewer->writePdf(out))
        return false;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    return bytes.startsWith("%PDF") && bytes.contains("/Type /Page");
}

// Builds the application object the widgets need and runs the slots above in their declared order.
QTEST_MAIN(TestMainRoad)
#include "tst_main_road.moc"
