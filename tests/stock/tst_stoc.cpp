// The stock view: stored searches, batches by store type, totals, and the
// marking of stock as pending issue lines.
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "qstoc.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "stock_fixture.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QtTest>

namespace {

// Owner of every issue line the markings write; initTestCase gives it a row in quorlix_users and
// makes it g_userName.
const QString User = QStringLiteral("tst_stoc_marcare");
// The only EUR rate the test inserts is for this day; WorkDay is the day after, so markings on
// WorkDay must take the rate from an earlier day.
const QString RateDay = QStringLiteral("2047-07-13");
const QString WorkDay = QStringLiteral("2047-07-14");
// initTestCase deletes every rate up to and including this day, so a marking dated on it finds no
// rate.
const QString NoRateDay = QStringLiteral("1901-02-03");

// Integer value of a one-value query, used to count rows before and after an action.
int count(const QString &sql, const QVariantList &values = {})
{
    return StockFixture::scalar(sql, values).toInt();
}

// Display text of one column for every row, top to bottom, so that whole lists and their order can
// be compared at once.
QStringList column(QAbstractItemModel *model, int column)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, column).data().toString();
    return values;
}

// Finds the row whose hidden column 0 holds the stock id and makes its column 1 current, which
// makes the window show that position's batches; the test fails when the id is not listed.
void setCurrentPosition(QStoc *stoc, const QString &idStoc)
{
    QQuorlixSqlModel *model = stoc->articoleModel();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == idStoc) {
            stoc->articoleView()->setCurrentIndex(model->index(row, 1));
            return;
        }
    QFAIL("position not listed");
}

// The marking dialog answered with these texts (null: leave the field as it
// opened); `seen` gets the sale and EUR prices it opened with.
void answerMarking(QuorlixUiRecorder *ui, const QString &quantity, const QString &price, const QString &euro,
                   QStringList *seen = nullptr, bool accept = true)
{
    // Installs one answer for the next dialog. The answer rejects unless all three fields are
    // found, so a different dialog is never accepted. The quantity is always written, while a null
    // price or EUR text leaves the opened value and an empty one clears it; `seen` is filled
    // before any edit.
    ui->answerDialog([=](QDialog *dialog) {
        auto *q = dialog->findChild<QDoubleLineEdit *>(QStringLiteral("cantitate"));
        auto *p = dialog->findChild<QDoubleLineEdit *>(QStringLiteral("pretVanzare"));
        auto *e = dialog->findChild<QDoubleLineEdit *>(QStringLiteral("pretEuro"));
        if (!q || !p || !e)
            return int(QDialog::Rejected);
        if (seen)
            *seen = QStringList{dialog->windowTitle(), p->text(), e->text()};
        q->setText(quantity);
        if (!price.isNull())
            p->setText(price);
        if (!euro.isNull())
            e->setText(euro);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
}

} // namespace

// Tests the stock window against one fixture company: restoring and rebuilding the stored search,
// batch panes per store type, quantity limits, totals, and marking positions or batches as issue
// lines of User.
class TestStoc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void layoutAndSettings_data();
    void layoutAndSettings();
    void firstFillWithSavingOff();
    void captionsFromTheFirstOpening_data();
    void captionsFromTheFirstOpening();
    void storedSearchIsRebuilt();
    void tamperedStoredQueryRunsNothing();
    void unusableQuantityConditionTold();
    void searchStoresAndReloads();
    void batchesByStoreType();
    void limits_data();
    void limits();
    void totals();
    void batchTotalIsThePositionValue_data();
    void batchTotalIsThePositionValue();
    void unreachedCommands();

    void markingPrices_data();
    void markingPrices();
    void markingRefusesIsStore();
    void markingDefaultsSkipCancelledReceipt();
    void markingKeepsStagedExport();
    void markingBatches();
    void markingCancelledOrVanished();

private:
    // Opens a window in mode 0 and shows it; the caller owns it, mostly through QScopedPointer.
    QStoc *openStoc();
    void storeSearch(const QString &article);

    QString m_company;
    // g_userName as found at start; cleanupTestCase puts it back.
    QString m_savedUser;
};

void TestStoc::initTestCase()
{
    QString error;
    m_company = StockFixture::setUp(QStringLiteral("stv"), &error);
    QVERIFY2(!m_company.isEmpty(), qPrintable(error));
    m_savedUser = g_userName;
    // Store 5 is the only IS store, and every group gets 19 % VAT, so the marking prices below are
    // divided by 1.19. Batch 11 has quantity 0, which the limit rows rely on, and batch 15 sits on
    // the cancelled receipt.
    QVERIFY2(QuorlixTest::execAll(QuorlixDb::company(), {
        "INSERT INTO gest_magazii (id_store, code_store, name_store, type_store) VALUES (5,'005','Magazia IS','IS')",
        "UPDATE gest_grupe SET procent_tva=19",
        // Receipts: R0 old, R1, R2, R4 standing; R3 the newest, cancelled.
        "INSERT INTO gest_arhiva_doc (id_arhiva_doc, doc_aux_number, date_operation, anulat) VALUES "
        "(100,'R0','2025-12-01',''), (101,'R1','2026-01-10',''), (102,'R2','2026-02-10',''), "
        "(103,'R3','2026-03-10','A'), (104,'R4','2026-02-20','')",
        // 1: FIFO position with batches; 2: IS position; 3: NS position;
        // 4: FIFO position without batches; 5: a large quantity for the totals.
        "INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, cantitate, valoare_intrare, pret_intrare, "
        "pret_euro) VALUES (1,1,10,1,20,530.00,26.50,3.50), (2,5,12,3,5,38.00,7.60,1.60), (3,3,10,2,2,9.00,4.50,0), "
        "(4,2,10,56,7,84.00,12.00,0), (5,2,11,2,1250,2500.00,2.00,0)",
        "INSERT INTO gest_stoc_lfifo (id_stoc_lfifo, id_stoc, id_arhiva_doc, cantitate, pret_intrare, pret_vanzare, "
        "pret_vanzare_cu_tva) VALUES (11,1,100,0,5,5,5.95), (12,1,101,2,10,10,11.90), (13,1,102,3,20,20,23.80), "
        "(14,1,104,15,25,25,30.00), (15,1,103,4,30,30,35.70)",
        "INSERT INTO gest_stoc_pret (id_stoc_pret, id_stoc, cantitate, pret_intrare, pret_euro) VALUES "
        "(21,2,4,7.50,1.60), (22,2,1,8.00,0)",
        "REPLACE INTO quorlix.quorlix_curs_valutar (data_curenta, curs_euro) VALUES ('2047-07-13', 4.2567)",
        "DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta<='1901-02-03'"}, &error), qPrintable(error));
    // The markings read their day from this user's row; init resets it to WorkDay.
    QVERIFY(StockFixture::exec(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, ?)"),
                               {User, WorkDay}));
    // Issue lines are written and read back under this user.
    g_userName = User;
}

void TestStoc::cleanupTestCase()
{
    StockFixture::exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {User});
    g_userName = m_savedUser;
    StockFixture::tearDown(m_company);
}

void TestStoc::init()
{
    // Each test starts with no stored search or sizes, an empty gest_iesiri and the work day,
    // because markingPrices changes the day.
    QuorlixTest::clearSettings();
    g_currentDatabase = m_company;
    StockFixture::exec(QStringLiteral("DELETE FROM gest_iesiri"));
    StockFixture::exec(QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"), {WorkDay, User});
}

QStoc *TestStoc::openStoc()
{
    // Mode 0; captionsFromTheFirstOpening uses mode 1 for the pane opened from the issues editor.
    auto *stoc = new QStoc(0, QStringLiteral("Stocuri"));
    stoc->show();
    return stoc;
}

// The values a search leaves in the settings; "stoc/query" holds the text of
// the last search, kept only as the mark that one was stored.
void TestStoc::storeSearch(const QString &article)
{
    // Keys are the company name joined directly to "stocs/..." or "stoc/..." with no separator;
    // the stored search sorts by article.
    QSettings s;
    s.setValue(m_company + QStringLiteral("stocs/articol"), article);
    s.setValue(m_company + QStringLiteral("stocs/nesortat"), false);
    s.setValue(m_company + QStringLiteral("stocs/sortarticol"), true);
    s.setValue(m_company + QStringLiteral("stoc/query"), QStringLiteral("SELECT 'stored text'"));
}

void TestStoc::layoutAndSettings_data()
{
    QTest::addColumn<bool>("hideButtons");
    QTest::newRow("tool buttons") << false;
    QTest::newRow("no tool buttons") << true;
}

void TestStoc::layoutAndSettings()
{
    // Four tool buttons and one SVG widget appear unless g_toolButtonHide is set, and all buttons
    // take the icon size set below.
    QFETCH(bool, hideButtons);
    const bool saved = g_toolButtonHide;
    g_toolButtonHide = hideButtons;
    // Stored sizes that must survive the window unchanged.
    QSettings().setValue(QStringLiteral("stocart/searchsize"), QSize(333, 111));
    QSettings().setValue(QStringLiteral("stoc/totalsize"), 77);
    QuorlixMessageRecorder boxes;
    {
        // The block ends the window's life before the settings are read; a size not stored
        // beforehand, such as the price search size, is then found at its default of 400 x 100.
        QScopedPointer<QStoc> stoc(openStoc());
        QCOMPARE(stoc->findChildren<QQuorlixToolButton *>().size(), hideButtons ? 0 : 4);
        QCOMPARE(stoc->findChildren<QSvgWidget *>().size(), hideButtons ? 0 : 1);
        stoc->setToolButtonIconSize(40);
        for (QQuorlixToolButton *b : stoc->findChildren<QQuorlixToolButton *>())
            QCOMPARE(b->iconSize(), QSize(40, 40));
        // Esc closes (hides) the window; it stays for the next request.
        QTest::keyClick(stoc->articoleView(), Qt::Key_Escape);
        QVERIFY(!stoc->isVisible());
    }
    // Restored before the settings checks, so the global is back as it was for later tests.
    g_toolButtonHide = saved;
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("stocart/searchsize")).toSize(), QSize(333, 111));
    QCOMPARE(s.value(QStringLiteral("stocpret/searchsize")).toSize(), QSize(400, 100));
    QCOMPARE(s.value(QStringLiteral("stoc/totalsize")).toInt(), 77);
    QVERIFY(s.value(QStringLiteral("stoc/arhspsize")).toSize().isValid());
}

void TestStoc::firstFillWithSavingOff()
{
    storeSearch(QStringLiteral("a"));
    // With saving off, the stored search is neither run nor kept, and its query key is cleared.
    QSettings().setValue(m_company + QStringLiteral("stoc/savestocquery"), false);
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QCOMPARE(stoc->articoleModel()->rowCount(), 0);
    QCOMPARE(QSettings().value(m_company + QStringLiteral("stoc/query")).toString(), QString());
    // Both mark actions stay disabled while no row is listed.
    QVERIFY(!stoc->articoleMarkAction()->isEnabled());
    QVERIFY(!stoc->preturiMarkAction()->isEnabled());
    // The totals rows exist even for an empty list, labelled Total and showing 0.00.
    QCOMPARE(stoc->totalArticoleModelPtr()->index(0, 0).data().toString(), QStringLiteral("Total"));
    QCOMPARE(stoc->totalArticoleModelPtr()->index(0, 1).data().toString(), QStringLiteral("0.00"));
    QCOMPARE(stoc->totalModelPtr()->index(0, 1).data().toString(), QStringLiteral("0.00"));
    // The reload then runs its own empty statement, without a box.
    stoc->stocArticoleReload();
    QCOMPARE(stoc->articoleModel()->rowCount(), 0);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::captionsFromTheFirstOpening_data()
{
    QTest::addColumn<QString>("kept");    // the stored search's article, "none"
    QTest::addColumn<QString>("barcode"); // the stored search's bar code
    QTest::addColumn<int>("rows");
    // "rows" is a minimum, checked with >=; "none" stores no search at all.
    QTest::newRow("nothing kept") << "none" << "" << 0;
    QTest::newRow("a search kept") << "^Zah" << "" << 1;
    QTest::newRow("a search by bar code kept") << "" << "." << 0;
}

// Opened from the issues editor, the pane shows its captions at once, and
// keeps them through the reload a validation runs, before any search.
void TestStoc::captionsFromTheFirstOpening()
{
    QFETCH(QString, kept);
    QFETCH(QString, barcode);
    QFETCH(int, rows);
    const QStringList captions{"Articol", "U/M", "Cantitate", "Pret intrare (CMP)", "Valoare intrare", "Magazia",
                               "Grupa", "Cod Bara"};
    if (kept != QLatin1String("none")) {
        storeSearch(kept);
        QSettings().setValue(m_company + QStringLiteral("stocs/codbara"), barcode);
    }
    QuorlixMessageRecorder boxes;
    // Mode 1, unlike openStoc.
    QScopedPointer<QStoc> stoc(new QStoc(1, QStringLiteral("Stocuri")));
    stoc->show();
    QAbstractItemModel *model = stoc->articoleModel();
    // The same checks run twice, at opening and after a reload.
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY(model->rowCount() >= rows);
        QVERIFY(model->columnCount() >= 8);
        // Caption c - 1 is expected because column 0 is the hidden stock id.
        for (int c = 1; c < model->columnCount(); ++c)
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), captions.at(c - 1));
        QVERIFY(stoc->articoleView()->isColumnHidden(0));
        stoc->stocArticoleReload();
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::storedSearchIsRebuilt()
{
    // The stored query text is only a marker; the statement that runs is rebuilt from the stored
    // article, hence the REGEXP.
    storeSearch(QStringLiteral("^Zah"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QCOMPARE(column(stoc->articoleModel(), 1), QStringList{QStringLiteral("Zahar")});
    QVERIFY(stoc->query().contains(QStringLiteral("REGEXP '^Zah'")));
    // articoleId is the hidden id of the current row, here position 1.
    QCOMPARE(stoc->articoleId(), QStringLiteral("1"));
    QCOMPARE(stoc->articoleModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Articol"));
    QVERIFY(stoc->articoleView()->isColumnHidden(0));
    // The first row is current and its batches are shown.
    QCOMPARE(stoc->preturiModel()->rowCount(), 4);
    QVERIFY(stoc->articoleMarkAction()->isEnabled());
    QVERIFY(stoc->preturiMarkAction()->isEnabled());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

// Whatever the settings file holds, the stored statement is never run and the
// search's own values reach the statement only as driver-escaped literals.
void TestStoc::tamperedStoredQueryRunsNothing()
{
    // Table size before the reload; none of the three stored values may change it.
    const int positions = count(QStringLiteral("SELECT COUNT(*) FROM gest_stoc"));
    // The article, the query key and the quantity condition each carry a statement that would
    // delete the positions if it ran.
    storeSearch(QStringLiteral("x') OR 1=1; DELETE FROM gest_stoc; -- "));
    QSettings().setValue(m_company + QStringLiteral("stoc/query"), QStringLiteral("DELETE FROM gest_stoc"));
    QSettings().setValue(m_company + QStringLiteral("stocs/cantitate"), QStringLiteral(">0; DELETE FROM gest_stoc"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    stoc->stocArticoleReload();
    // No article matches the quoted text, so the list is empty.
    QCOMPARE(stoc->articoleModel()->rowCount(), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM gest_stoc")), positions);
    // The key is kept as the search left it.
    QCOMPARE(QSettings().value(m_company + QStringLiteral("stoc/query")).toString(), QStringLiteral("DELETE FROM gest_stoc"));
}

// A stored quantity condition that is no simple comparison (an older or
// hand-edited settings file) is told and left out, not run as "no rows".
void TestStoc::unusableQuantityConditionTold()
{
    // "." matches every article, and with no quantity condition every position is listed.
    storeSearch(QStringLiteral("."));
    QSettings().remove(m_company + QStringLiteral("stocs/cantitate"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    const int all = stoc->articoleModel()->rowCount();
    QVERIFY(all > 0);
    // Two comparisons joined by "and" are not one simple comparison: one box quotes the text, and
    // the list stays as it was without a condition. A single comparison that no quantity meets
    // then empties the list with no further box.
    QSettings().setValue(m_company + QStringLiteral("stocs/cantitate"), QStringLiteral(">0 and <5"));
    stoc->stocArticoleReload();
    QCOMPARE(stoc->articoleModel()->rowCount(), all);
    QCOMPARE(boxes.count(), 1);
    QVERIFY2(boxes.last().text.contains(QLatin1String("\">0 and <5\"")), qPrintable(boxes.last().text));
    // A comparison that parses is still applied.
    QSettings().setValue(m_company + QStringLiteral("stocs/cantitate"), QStringLiteral("<-1000000"));
    stoc->stocArticoleReload();
    QCOMPARE(stoc->articoleModel()->rowCount(), 0);
    QCOMPARE(boxes.count(), 1);
}

void TestStoc::searchStoresAndReloads()
{
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    // With nothing stored, the window opens empty.
    QCOMPARE(stoc->articoleModel()->rowCount(), 0);
    // An empty stored article and no query key: the accepted search below lists every position.
    storeSearch(QString());
    QSettings().remove(m_company + QStringLiteral("stoc/query"));
    {
        // A cancelled search changes nothing.
        QuorlixUiRecorder ui;
        ui.answerDialog([](QDialog *) { return int(QDialog::Rejected); });
        // F9 on the list opens the search dialog, which the recorder answers.
        emit stoc->articoleView()->f9Signal();
    }
    QCOMPARE(stoc->articoleModel()->rowCount(), 0);
    QVERIFY(!QSettings().contains(m_company + QStringLiteral("stoc/query")));
    {
        QuorlixUiRecorder ui;
        ui.answerDialog([](QDialog *) { return int(QDialog::Accepted); });
        emit stoc->articoleView()->f9Signal();
    }
    // Every position is listed, sorted by name; positions 3 and 5 share the article with the
    // apostrophe.
    QCOMPARE(column(stoc->articoleModel(), 1),
             (QStringList{"Cafea O'Neil", "Cafea O'Neil", "Malai", "Ulei", "Zahar"}));
    const QString stored = QSettings().value(m_company + QStringLiteral("stoc/query")).toString();
    // The key saved after a search holds the statement the window ran.
    QCOMPARE(stored, stoc->query());
    QCOMPARE(stoc->articoleModel()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Pret intrare (CMP)"));
    // One totals run at opening and one after the search.
    QCOMPARE(stoc->articleTotalsRuns(), 2);

    // A reload re-reads the same search, makes its first row current and
    // shows that position's batches.
    setCurrentPosition(stoc.data(), QStringLiteral("1"));
    QCOMPARE(stoc->articoleId(), QStringLiteral("1"));
    // The quantity is changed so the reload must re-read it; it is set back to 7 below so later
    // tests see the fixture.
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc SET cantitate=6 WHERE id_stoc=4"));
    stoc->stocArticoleReload();
    QCOMPARE(stoc->articoleId(), stoc->articoleModel()->index(0, 0).data().toString());
    // The reload adds the third totals run.
    QCOMPARE(stoc->articleTotalsRuns(), 3);
    // Quantities are shown with three decimals.
    QVERIFY(column(stoc->articoleModel(), 3).contains(QStringLiteral("6.000")));
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc SET cantitate=7 WHERE id_stoc=4"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::batchesByStoreType()
{
    storeSearch(QString());
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    // FIFO: standing receipts only, oldest first, with date and number.
    setCurrentPosition(stoc.data(), QStringLiteral("1"));
    // FIFO position 1: batches in receipt order, with cancelled R3's batch 15 absent and the first
    // batch made current.
    QCOMPARE(column(stoc->preturiModel(), 0), (QStringList{"11", "12", "13", "14"}));
    QCOMPARE(column(stoc->preturiModel(), 2), (QStringList{"5.95", "11.90", "23.80", "30.00"}));
    // The value is quantity x entry price: 0 x 5, 2 x 10, 3 x 20 and 15 x 25.
    QCOMPARE(column(stoc->preturiModel(), 3), (QStringList{"0.00", "20.00", "60.00", "375.00"}));
    QCOMPARE(column(stoc->preturiModel(), 5), (QStringList{"R0", "R1", "R2", "R4"}));
    QCOMPARE(stoc->preturiModel()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Valoare"));
    QCOMPARE(stoc->preturiModel()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Data intrare"));
    QCOMPARE(stoc->preturiId(), QStringLiteral("11"));
    QVERIFY(stoc->preturiMarkAction()->isEnabled());
    // IS: the specific batches: quantity, price and value.
    setCurrentPosition(stoc.data(), QStringLiteral("2"));
    // IS position 2: its two specific batches in four columns, valued at 4 x 7.50 = 30.00 and 1 x
    // 8.00.
    QCOMPARE(column(stoc->preturiModel(), 0), (QStringList{"21", "22"}));
    QCOMPARE(stoc->preturiModel()->columnCount(), 4);
    QCOMPARE(column(stoc->preturiModel(), 3), (QStringList{"30.00", "8.00"}));
    QCOMPARE(stoc->preturiId(), QStringLiteral("21"));
    // Other types keep no batches: an empty pane and no batch marking.
    setCurrentPosition(stoc.data(), QStringLiteral("3"));
    // Position 3 is in store 3, whose type keeps no batches.
    QCOMPARE(stoc->preturiModel()->rowCount(), 0);
    QVERIFY(!stoc->preturiMarkAction()->isEnabled());
    // The batch total falls to 0.00.
    QCOMPARE(stoc->totalModelPtr()->index(0, 1).data().toString(), QStringLiteral("0.00"));
    // Moving between positions does not sum the left pane again.
    QCOMPARE(stoc->articleTotalsRuns(), 1);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::limits_data()
{
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QStringList>("batches");
    // Limits filter the quantities of position 1's batches, which are 0, 2, 3 and 15.
    QTest::newRow("none") << QString() << QStringList{"11", "12", "13", "14"};
    QTest::newRow("=0") << "=0" << QStringList{"11"};
    QTest::newRow(">0") << ">0" << QStringList{"12", "13", "14"};
    // Between -10 and 10 keeps quantities 0, 2 and 3 but not 15.
    QTest::newRow("between") << "between -10 and 10" << QStringList{"11", "12", "13"};
    // Text that is not a plain comparison is ignored: all four batches are listed, no box appears
    // and the table is not changed.
    QTest::newRow("not a comparison") << "lots" << QStringList{"11", "12", "13", "14"};
    QTest::newRow("tampered") << ">0 OR 1=1; DELETE FROM gest_stoc_lfifo" << QStringList{"11", "12", "13", "14"};
    QTest::newRow("tampered union") << "=0 UNION SELECT id_stoc,1,1,'2020-01-01',1 FROM gest_stoc"
                                    << QStringList{"11", "12", "13", "14"};
}

void TestStoc::limits()
{
    QFETCH(QString, limit);
    QFETCH(QStringList, batches);
    // Batch count before the test, to show that no limit text deletes any batch.
    const int all = count(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo"));
    storeSearch(QStringLiteral("^Zah"));
    QSettings().setValue(m_company + QStringLiteral("stocs/limit"), limit);
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QCOMPARE(column(stoc->preturiModel(), 0), batches);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM gest_stoc_lfifo")), all);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
    // The limit has no effect on specific batches.
    storeSearch(QStringLiteral("^Malai"));
    // Position 2 is IS, so both of its batches are listed whatever the limit.
    stoc->stocArticoleReload();
    QCOMPARE(column(stoc->preturiModel(), 0), (QStringList{"21", "22"}));
}

void TestStoc::totals()
{
    // Matches positions 1, 3 and 5; both total columns agree because each stored value equals
    // quantity x price here.
    storeSearch(QStringLiteral("^Zah|^Cafea"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    // 1,250.000 x 2.00 + 2.000 x 4.50 + 20.000 x 26.50; values as shown.
    QCOMPARE(stoc->totalArticoleModelPtr()->index(0, 1).data().toString(), QStringLiteral("3,039.00"));
    QCOMPARE(stoc->totalArticoleModelPtr()->index(0, 2).data().toString(), QStringLiteral("3,039.00"));
    QCOMPARE(stoc->totalArticoleModelPtr()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cant*Pret"));
    // Batches of position 1 at their entry values: 2 x 10 + 3 x 20 + 15 x 25
    // (the one of the cancelled receipt left out).
    setCurrentPosition(stoc.data(), QStringLiteral("1"));
    QCOMPARE(stoc->totalModelPtr()->index(0, 1).data().toString(), QStringLiteral("455.00"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

// A position holds the sum of its batches' values, each rounded to the ban
// with its adjustment: the batches pane shows those values, and its total is
// the position's "Valoare intrare", not the sum of quantity x price.
void TestStoc::batchTotalIsThePositionValue_data()
{
    // Store 5 is IS and store 2 is FIFO. Each value is one batch rounded to the ban, and the total
    // is their sum with adjustments: 6.66 + 50.74 = 57.40, or 6.66 + 50.75 = 57.41 when 0.01 is
    // added.
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("batches");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("total");
    // 0.333 x 19.99 = 6.65667 and 2.750 x 18.45 = 50.7375: 57.39 unrounded.
    QTest::newRow("IS") << "5"
                        << "INSERT INTO gest_stoc_pret (id_stoc_pret, id_stoc, cantitate, pret_intrare, ajustare) VALUES "
                           "(31,6,0.333,19.99,0), (32,6,2.750,18.45,0)"
                        << QStringList{"6.66", "50.74"} << "57.40";
    // The second batch left with an adjustment of a ban by an earlier issue.
    QTest::newRow("FIFO") << "2"
                          << "INSERT INTO gest_stoc_lfifo (id_stoc_lfifo, id_stoc, id_arhiva_doc, cantitate, pret_intrare, "
                             "pret_vanzare_cu_tva, ajustare) VALUES (31,6,101,0.333,19.99,30,0), (32,6,102,2.750,18.45,30,0.01)"
                          << QStringList{"6.66", "50.75"} << "57.41";
}

void TestStoc::batchTotalIsThePositionValue()
{
    QFETCH(QString, store);
    QFETCH(QString, batches);
    QFETCH(QStringList, values);
    QFETCH(QString, total);
    // Deletes position 6, its batches and article 90 however the test ends, so the next data row
    // and later tests see the fixture.
    const auto restore = qScopeGuard([] {
        StockFixture::exec(QStringLiteral("DELETE FROM gest_stoc WHERE id_stoc=6"));
        StockFixture::exec(QStringLiteral("DELETE FROM gest_stoc_pret WHERE id_stoc=6"));
        StockFixture::exec(QStringLiteral("DELETE FROM gest_stoc_lfifo WHERE id_stoc=6"));
        StockFixture::exec(QStringLiteral("DELETE FROM gest_articole WHERE id_articol=90"));
    });
    // Article 90 in group 12 is the only article matching "^Nisip"; position 6 then gets its
    // batches' summed quantity and rounded values, with its entry price left at 0.
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_articole (id_articol, name_articol, um_articol, id_group) "
                                              "VALUES (90, 'Nisip', 'kg', 12)")));
    QVERIFY(StockFixture::exec(batches));
    // The position as the validations keep it: the sum of its batches' values.
    QVERIFY(StockFixture::exec(QStringLiteral("INSERT INTO gest_stoc (id_stoc, id_store, id_group, id_articol, cantitate, "
                                              "valoare_intrare, pret_intrare) SELECT 6, ?, 12, 90, SUM(cantitate), "
                                              "SUM(ROUND(cantitate*pret_intrare, 2)+ajustare), 0 FROM "
                                              "(SELECT cantitate, pret_intrare, ajustare FROM gest_stoc_pret WHERE id_stoc=6 "
                                              "UNION ALL SELECT cantitate, pret_intrare, ajustare FROM gest_stoc_lfifo "
                                              "WHERE id_stoc=6) b"),
                               {store}));
    storeSearch(QStringLiteral("^Nisip"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    setCurrentPosition(stoc.data(), QStringLiteral("6"));
    // Column 5 is the position's entry value.
    QCOMPARE(stoc->articoleModel()->index(0, 5).data().toString(), total);
    QCOMPARE(column(stoc->preturiModel(), 3), values);
    // The batch total and the left totals column both show that stored value, not the unrounded
    // 57.39.
    QCOMPARE(stoc->totalModelPtr()->index(0, 1).data().toString(), total);
    QCOMPARE(stoc->totalArticoleModelPtr()->index(0, 2).data().toString(), total);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

// The listing and stock-card commands have no control; they still answer
// when called by name.
void TestStoc::unreachedCommands()
{
    storeSearch(QString());
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    // With no selection, the listing refuses with an error box.
    stoc->articoleView()->clearSelection();
    QVERIFY(QMetaObject::invokeMethod(stoc.data(), "stocArticoleList"));
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Selectati cel putin un rand")));
    QItemSelectionModel *selection = stoc->articoleView()->selectionModel();
    // Rows 2 and 4 in name order are Malai and Zahar; the listing shows their names, one per line,
    // in a box.
    selection->select(stoc->articoleModel()->index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(stoc->articoleModel()->index(4, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(QMetaObject::invokeMethod(stoc.data(), "stocArticoleList"));
    QCOMPARE(boxes.last().title, QStringLiteral("Selectie"));
    QCOMPARE(boxes.last().text, QStringLiteral("Malai\nZahar"));
    // The stock card reports the id of the current position.
    setCurrentPosition(stoc.data(), QStringLiteral("4"));
    QVERIFY(QMetaObject::invokeMethod(stoc.data(), "stocArticoleFisaMagazie"));
    QCOMPARE(boxes.last().title, QStringLiteral("stocArticoleId"));
    QCOMPARE(boxes.last().text, QStringLiteral("4"));
}

// ---- marking ---------------------------------------------------------------

void TestStoc::markingPrices_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QStringList>("stored"); // pret_vanzare, pret_euro, valoare_tva
    QTest::addColumn<bool>("rateMissing");
    // At the rate of 4.2567, 10 EUR gives 42.567, stored as 42.57, and 19 % VAT on that is 8.0883,
    // stored as 8.09; a sale price of 0 counts as none.
    QTest::newRow("EUR only") << WorkDay << "1" << "" << "10" << QStringList{"42.57", "10.00", "8.09"} << false;
    QTest::newRow("EUR only, price 0") << WorkDay << "1" << "0" << "10" << QStringList{"42.57", "10.00", "8.09"} << false;
    // 100.00 / 4.2567 gives 23.49 EUR, with VAT of 19.00.
    QTest::newRow("sale price only") << WorkDay << "1" << "100" << "" << QStringList{"100.00", "23.49", "19.00"} << false;
    // When both prices are given, both are kept; VAT is taken on quantity x price, so 3 x 10.00 x
    // 19 % = 5.70.
    QTest::newRow("both") << WorkDay << "3" << "10" << "5" << QStringList{"10.00", "5.00", "5.70"} << false;
    QTest::newRow("neither") << WorkDay << "2" << "" << "0" << QStringList{"0.00", "0.00", "0.00"} << false;
    QTest::newRow("rate on the day only") << RateDay << "1" << "" << "10" << QStringList{"42.57", "10.00", "8.09"} << false;
    // With no rate, no sale price is derived, VAT stays 0, and an error box names the day.
    QTest::newRow("no rate") << NoRateDay << "1" << "" << "10" << QStringList{"0.00", "10.00", "0.00"} << true;
}

void TestStoc::markingPrices()
{
    QFETCH(QString, day);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, euro);
    QFETCH(QStringList, stored);
    QFETCH(bool, rateMissing);
    // Sets the marking day for this data row.
    StockFixture::exec(QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"), {day, User});
    storeSearch(QStringLiteral("^Ulei"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QSignalSpy refresh(stoc.data(), &QStoc::refreshIesiri);
    QuorlixUiRecorder ui;
    QStringList seen;
    answerMarking(&ui, quantity, price, euro, &seen);
    // The list's insert signal marks the current position, as the mark action does.
    emit stoc->articoleView()->noemptyInsertSignal();
    // Position 4 has no batches: its entry price and EUR price are the defaults.
    QCOMPARE(seen, (QStringList{"Adaugare iesire", "12.00", "0.00"}));
    // refreshIesiri is emitted once for the written line.
    QCOMPARE(refresh.count(), 1);
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT pret_vanzare, pret_euro, valoare_tva, id_stoc, id_store, "
                                              "id_articol, pret_intrare, procent_tva, id_stoc_pret FROM gest_iesiri "
                                              "WHERE username=?"), {User}));
    QVERIFY(q.next());
    QCOMPARE((QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()}), stored);
    // Position 4, store 2, article 56, the position's entry price, the group's VAT and no batch id
    // (0).
    QCOMPARE((QStringList{q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                          q.value(7).toString(), q.value(8).toString()}),
             (QStringList{"4", "2", "56", "12.00", "19.00", "0"}));
    QVERIFY(!q.next());
    QCOMPARE(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu exista curs EUR la data ") + day), rateMissing);
    if (!rateMissing)
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::markingRefusesIsStore()
{
    // A staged export row for bar code record 7, which must remain after the refusal.
    StockFixture::exec(QStringLiteral("DELETE FROM export_sapel"));
    StockFixture::exec(QStringLiteral("INSERT INTO export_sapel (id_codbara, pret_vanzare) VALUES (7, 1.25)"));
    storeSearch(QStringLiteral("^Malai"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QSignalSpy refresh(stoc.data(), &QStoc::refreshIesiri);
    QuorlixUiRecorder ui;
    answerMarking(&ui, QStringLiteral("1"), QString(), QString());
    // Marking an IS position from the left pane gives an information box, asks for no dialog,
    // writes no line and sends no signal.
    stoc->articoleMarkAction()->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().kind, QuorlixMessage::Information);
    QCOMPARE(boxes.last().title, QStringLiteral("Stocuri"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Pentru magaziile cu identificare specifica trebuie sa alageti stocul din panoul din dreapta"));
    QVERIFY(ui.requests().isEmpty());
    QCOMPARE(refresh.count(), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM gest_iesiri")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM export_sapel WHERE id_codbara=7")), 1);
}

void TestStoc::markingDefaultsSkipCancelledReceipt()
{
    storeSearch(QStringLiteral("^Zah"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QuorlixUiRecorder ui;
    QStringList seen;
    answerMarking(&ui, QStringLiteral("2"), QString(), QString(), &seen);
    // 30.00 / 1.19 = 25.21 is the net price the line is expected to keep.
    stoc->articoleMarkAction()->trigger();
    // R3 is newer but cancelled: the price of R4's batch, the EUR price of the position.
    QCOMPARE(seen, (QStringList{"Adaugare iesire", "30.00", "3.50"}));
    // That is the shelf price, with VAT: the line keeps the price without VAT
    // (19 %) beside it.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT CONCAT(pret_vanzare, '/', pret_vanzare_cu_tva) FROM gest_iesiri "
                                                 "WHERE username=?"),
                                  {User})
                 .toString(),
             QStringLiteral("25.21/30.00"));
    // Half a kilo at a shelf price of 18.67 sells for 9.34 with VAT.
    StockFixture::exec(QStringLiteral("DELETE FROM gest_iesiri WHERE username=?"), {User});
    // After each of these markings, the shelf price is set back to 30.00.
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc_lfifo SET pret_vanzare_cu_tva=18.67 WHERE id_stoc_lfifo=14"));
    answerMarking(&ui, QStringLiteral("0.5"), QString(), QString(), &seen);
    stoc->articoleMarkAction()->trigger();
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc_lfifo SET pret_vanzare_cu_tva=30.00 WHERE id_stoc_lfifo=14"));
    QCOMPARE(seen.value(1), QStringLiteral("18.67"));
    // 0.5 x 18.67 = 9.335: the line's rounded net value plus its VAT must give 9.34.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT ROUND(cantitate*pret_vanzare, 2)+valoare_tva FROM gest_iesiri "
                                                 "WHERE username=?"),
                                  {User})
                 .toString(),
             QStringLiteral("9.34"));
    // The newest standing batch without a sale price opens an empty field.
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc_lfifo SET pret_vanzare_cu_tva=NULL WHERE id_stoc_lfifo=14"));
    answerMarking(&ui, QStringLiteral("1"), QString(), QString(), &seen);
    stoc->articoleMarkAction()->trigger();
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc_lfifo SET pret_vanzare_cu_tva=30.00 WHERE id_stoc_lfifo=14"));
    QCOMPARE(seen.value(1), QString());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::markingKeepsStagedExport()
{
    StockFixture::exec(QStringLiteral("DELETE FROM export_sapel"));
    // A staged export row that the marking must neither delete nor overwrite.
    StockFixture::exec(QStringLiteral("INSERT INTO export_sapel (id_codbara, id_stoc_lfifo, cod_bara, pret_vanzare, "
                                      "denumire) VALUES (1, 99, '5940000000017', 9.99, 'Zahar PLU')"));
    storeSearch(QStringLiteral("^Zah"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QuorlixUiRecorder ui;
    answerMarking(&ui, QStringLiteral("1"), QString(), QString());
    stoc->articoleMarkAction()->trigger();
    // One issue line is written, and the staged row is unchanged.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM gest_iesiri")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM export_sapel")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM export_sapel WHERE denumire='Zahar PLU' AND pret_vanzare=9.99")), 1);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::markingBatches()
{
    storeSearch(QString());
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QuorlixUiRecorder ui;
    QStringList seen;
    // A specific batch: its own entry price and id.
    setCurrentPosition(stoc.data(), QStringLiteral("2"));
    // Row 1 is batch 22: entry price 8.00 and no EUR price.
    stoc->preturiView()->setCurrentIndex(stoc->preturiModel()->index(1, 1));
    answerMarking(&ui, QStringLiteral("1"), QString(), QString(), &seen);
    emit stoc->preturiView()->noemptyInsertSignal();
    QCOMPARE(seen, (QStringList{"Adaugare iesire", "8.00", "0.00"}));
    // A FIFO batch marks its position, as the left pane does.
    setCurrentPosition(stoc.data(), QStringLiteral("1"));
    // Row 2 is batch 13, yet the dialog opens with position 1's defaults, R4's 30.00 and 3.50.
    stoc->preturiView()->setCurrentIndex(stoc->preturiModel()->index(2, 1));
    answerMarking(&ui, QStringLiteral("2"), QString(), QString(), &seen);
    stoc->preturiMarkAction()->trigger();
    QCOMPARE(seen, (QStringList{"Adaugare iesire", "30.00", "3.50"}));
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("SELECT id_stoc, id_stoc_pret, pret_intrare, cantitate, pret_vanzare, "
                                              "pret_euro FROM gest_iesiri WHERE username=? ORDER BY id_output"), {User}));
    // Expected: the IS line keeps batch 22, with 8.00 as both entry and sale price and 8.00 /
    // 4.2567 = 1.88 EUR; the FIFO line has no batch id, the position's 26.50 entry price and 30.00
    // / 1.19 = 25.21.
    QStringList lines;
    while (q.next())
        lines << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                             q.value(4).toString(), q.value(5).toString()}.join(QLatin1Char('|'));
    // The FIFO line: the shelf price 30.00 with VAT, kept without its 19 %.
    QCOMPARE(lines, (QStringList{"2|22|8.00|1.000|8.00|1.88", "1|0|26.50|2.000|25.21|3.50"}));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.titles().join(',')));
}

void TestStoc::markingCancelledOrVanished()
{
    storeSearch(QStringLiteral("^Ulei"));
    QuorlixMessageRecorder boxes;
    QScopedPointer<QStoc> stoc(openStoc());
    QSignalSpy refresh(stoc.data(), &QStoc::refreshIesiri);
    QuorlixUiRecorder ui;
    // A rejected dialog writes no line and sends no signal.
    answerMarking(&ui, QStringLiteral("1"), QString(), QStringLiteral("10"), nullptr, false);
    stoc->articoleMarkAction()->trigger();
    QCOMPARE(refresh.count(), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM gest_iesiri")), 0);

    // The position goes while the dialog is open: no line, no update of
    // another user's line, no signal.
    StockFixture::exec(QStringLiteral("INSERT INTO gest_iesiri (username, id_stoc, pret_vanzare, pret_euro, cantitate, "
                                      "procent_tva) VALUES ('alt', 4, 0, 10, 1, 19)"));
    // The line of user alt on position 4 must be left untouched by this marking.
    ui.answerDialog([](QDialog *dialog) {
        dialog->findChild<QDoubleLineEdit *>(QStringLiteral("cantitate"))->setText(QStringLiteral("1"));
        dialog->findChild<QDoubleLineEdit *>(QStringLiteral("pretEuro"))->setText(QStringLiteral("10"));
        // Renumbers position 4 to 40 while the dialog is open, so the position is gone when the
        // answer is taken; the number is set back right after.
        StockFixture::exec(QStringLiteral("UPDATE gest_stoc SET id_stoc=40 WHERE id_stoc=4"));
        return int(QDialog::Accepted);
    });
    stoc->articoleMarkAction()->trigger();
    StockFixture::exec(QStringLiteral("UPDATE gest_stoc SET id_stoc=4 WHERE id_stoc=40"));
    QCOMPARE(refresh.count(), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM gest_iesiri WHERE username=?"), {User}), 0);
    // alt's line keeps its sale price of 0.00.
    QCOMPARE(StockFixture::scalar(QStringLiteral("SELECT pret_vanzare FROM gest_iesiri WHERE username='alt'")).toString(),
             QStringLiteral("0.00"));
    StockFixture::exec(QStringLiteral("DELETE FROM gest_iesiri WHERE username='alt'"));
}

QTEST_MAIN(TestStoc)
#include "tst_stoc.moc"
