// The fixed-asset forms on a company made by the shipped scripts: the search
// statement, the classification-code field against the shipped catalogue,
// the record dialog's pages and the depreciation rows with their totals.
#include "qmifixeditor.h"
#include "qmifixlineedits.h"
#include "qmifixsearchdialog.h"
#include "qmifixtabdialog.h"
#include "qquorlixsqlmodel.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSplitter>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {
// Fixed head of every statement that buildQuery returns. WHERE 1=1 lets each filter be appended as
// " AND ...", and the tests compare selectPart plus the expected tail.
const QString selectPart = QStringLiteral(
    "SELECT id_mifix, denumire_mifix, cod_clasificare, valoare_intrare, data_intrare, durata_normata, "
    "format(norma_amortizare,7) FROM mifix_mifix WHERE 1=1 ");
}

class TestMifixForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shippedCatalogue();
    void buildQuery_data();
    void buildQuery();
    void codeCheck_data();
    void codeCheck();
    void codeCheckFailingQueryRefuses();
    void chooserListsMatchingRanges();
    void totalsSplitAtTheWorkingMonth();
    void rowsPage();
    void recordDialogPages();
    void impossibleDurationOrValue_data();
    void impossibleDurationOrValue();
    void scheduleChangeAfterPostingIsTold();
    void twoDialogsKeepBothChanges();

private:
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
    }
    // Runs on the company connection and logs the server's error together with the statement when
    // it fails.
    bool exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(QuorlixDb::company());
        const bool ok = QuorlixDb::exec(q, sql, values);
        if (!ok)
            qWarning() << q.lastError().text() << sql;
        return ok;
    }

    QString m_company;
    // Id of the asset named Birou, which the depreciation and record-dialog tests work on.
    QString m_asset;
};

void TestMifixForms::initTestCase()
{
    QuorlixTest::startProgramTests();
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("mifixf"));
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    g_locale = QStringLiteral("ro");
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    g_userName = QStringLiteral("mifix_f1");
    // The upsert sets the working date to 2024-05-20 whether or not the user row already exists.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, '2024-05-20') "
                                "ON DUPLICATE KEY UPDATE data_curenta=VALUES(data_curenta)"),
                 {g_userName}));
    // Each norm is 1/(years*12) to seven places: 10 years gives 1/120 = 0.0083333, 8 gives 1/96 =
    // 0.0104167, and 5 gives 1/60 = 0.0166667.
    QVERIFY(exec(QStringLiteral("INSERT INTO mifix_mifix (denumire_mifix, cod_clasificare, valoare_intrare, "
                                "data_intrare, durata_normata, norma_amortizare, cont_amortizare) VALUES "
                                "('Birou', '3.1.1.', 1200, '2023-11-20', 10, 0.0083333, '2814'), "
                                "('Strung B', '2.1.16.', 5000, '2022-03-01', 8, 0.0104167, '2813'), "
                                "('Autoturism', '2.3.2.1.1.', 60000, '2026-03-15', 5, 0.0166667, '2813')")));
    m_asset = scalar(QStringLiteral("SELECT id_mifix FROM mifix_mifix WHERE denumire_mifix='Birou'")).toString();
    // Four monthly rows for Birou: 10.00 and 11.00 fall up to the working month May 2024, and
    // 12.00 and 13.00 fall after it.
    QVERIFY(exec(QStringLiteral("INSERT INTO mifix_amortizari (id_mifix, anul, luna, amortizare_lunara) VALUES "
                                "(?, 2023, 12, 10.00), (?, 2024, 5, 11.00), (?, 2024, 6, 12.00), (?, 2025, 1, 13.00)"),
                 {m_asset, m_asset, m_asset, m_asset}));
}

void TestMifixForms::cleanupTestCase()
{
    // The user row lives in the shared catalogue, so it is removed before the company connection
    // is closed and the company dropped.
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='mifix_f1'"));
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_company);
}

void TestMifixForms::shippedCatalogue()
{
    // A count equal to the distinct count means no classification code repeats.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) - count(DISTINCT cod_clasificare) FROM quorlix.mifix_catalog"))
                 .toInt(),
             0);
    // Codes as the catalogue writes them; ranged rows 0 < min <= max.
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM quorlix.mifix_catalog "
                                   "WHERE cod_clasificare NOT REGEXP '^([1-9][0-9]*\\\\.)+$'"))
                 .toInt(),
             0);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM quorlix.mifix_catalog WHERE (durata_minima<>0 "
                                   "OR durata_maxima<>0) AND NOT (durata_minima>0 AND durata_minima<=durata_maxima)"))
                 .toInt(),
             0);
    // The first segments of all codes must be exactly 1, 2 and 3.
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT substring_index(cod_clasificare,'.',1) "
                                   "ORDER BY substring_index(cod_clasificare,'.',1)) "
                                   "FROM quorlix.mifix_catalog"))
                 .toString(),
             QStringLiteral("1,2,3"));
    QCOMPARE(scalar(QStringLiteral("SELECT concat(durata_minima,'-',durata_maxima) FROM quorlix.mifix_catalog "
                                   "WHERE cod_clasificare='2.3.2.1.1.'"))
                 .toString(),
             QStringLiteral("4-6"));
    // The asset page names the code and shows the monthly rate.
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(concat(name_field,':',qttype_field) ORDER BY code_field) "
                                   "FROM quorlix.mifix_mifix_fields WHERE id_dialog=2 "
                                   "AND name_field IN ('cod_clasificare','norma_amortizare')"))
                 .toString(),
             QStringLiteral("cod_clasificare:M,norma_amortizare:Y"));
}

void TestMifixForms::buildQuery_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QStringList>("names"); // what the statement lists, in order

    // Each filter ends with a space and ORDER BY starts with one, which is why a filtered tail
    // holds two spaces before ORDER BY.
    QTest::newRow("no settings") << QVariantMap{} << " ORDER BY id_mifix"
                                 << QStringList{"Birou", "Strung B", "Autoturism"};
    QTest::newRow("name begins with B") << QVariantMap{{"denumire", "^B"}}
                                        << " AND denumire_mifix REGEXP '^B'  ORDER BY id_mifix"
                                        << QStringList{"Birou"};
    QTest::newRow("name and code, by name")
        << QVariantMap{{"denumire", "B"}, {"cod", "^2\\."}, {"nesortat", false}, {"sortdenumire", true}}
        << " AND denumire_mifix REGEXP 'B'  AND cod_clasificare REGEXP '^2\\\\.'  ORDER BY denumire_mifix"
        << QStringList{"Strung B"};
    // Ordering by code is by text: "2.1.16." sorts before "2.3.2.1.1.", which sorts before
    // "3.1.1.", giving Strung B, Autoturism, Birou.
    QTest::newRow("by code") << QVariantMap{{"nesortat", false}, {"sortcod", true}} << " ORDER BY cod_clasificare "
                             << QStringList{"Strung B", "Autoturism", "Birou"};
    // With every flag false no ORDER BY is added, so this row's names are compared as a set.
    QTest::newRow("all flags false") << QVariantMap{{"nesortat", false}} << ""
                                     << QStringList{"Birou", "Strung B", "Autoturism"};
    // The typed text is O'B\\ (a literal backslash for the server's regexp).
    QTest::newRow("apostrophe and backslash") << QVariantMap{{"denumire", "O'B\\\\"}, {"nesortat", false}}
                                              << " AND denumire_mifix REGEXP 'O''B\\\\\\\\' " << QStringList{};
}

void TestMifixForms::buildQuery()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, tail);
    QFETCH(QStringList, names);

    // The mifixsearch group is cleared first, so only this row's keys shape the statement.
    QSettings settings;
    settings.remove(QStringLiteral("mifixsearch"));
    for (auto it = stored.begin(); it != stored.end(); ++it)
        settings.setValue(QStringLiteral("mifixsearch/") + it.key(), it.value());
    QString sql;
    {
        // This dialog lives only inside the block. The second dialog, built after it is destroyed,
        // must produce the same statement from what was stored.
        QMifixSearchDialog dialog(QStringLiteral("Cautare mijloc fix"));
        sql = dialog.buildQuery();
    }
    QCOMPARE(sql, selectPart + tail);

    QSqlQuery q(QuorlixDb::company());
    QVERIFY2(QuorlixDb::exec(q, sql), qPrintable(q.lastError().text()));
    QStringList listed;
    // Column 1 of the fixed head is denumire_mifix.
    while (q.next())
        listed << q.value(1).toString();
    if (tail.contains(QLatin1String("ORDER BY")))
        QCOMPARE(listed, names);
    else
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(names.begin(), names.end()));

    // The next dialog opens with what this one stored.
    QMifixSearchDialog again(QStringLiteral("Cautare mijloc fix"));
    QCOMPARE(again.buildQuery(), sql);
}

void TestMifixForms::codeCheck_data()
{
    QTest::addColumn<bool>("noVerify");
    QTest::addColumn<bool>("showMessage");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("code with ranges") << false << true << "2.3.2.1.1." << true << "";
    QTest::newRow("furniture") << false << true << "3.1.1." << true << "";
    // The car's heading and the 9.8.7. code inserted below with durations 0 and 0 are both refused
    // with the same text as an unknown code.
    QTest::newRow("heading of the car") << false << true << "2.3.2.1." << false << "Cod gresit sau inexistent";
    QTest::newRow("unknown code") << false << true << "9.9.9." << false << "Cod gresit sau inexistent";
    QTest::newRow("zero duration") << false << true << "9.8.7." << false << "Cod gresit sau inexistent";
    QTest::newRow("empty") << false << true << "" << false << "Acest camp nu poate fi gol";
    QTest::newRow("unknown, tool tip") << false << false << "9.9.9." << false << "Cod gresit sau inexistent";
    QTest::newRow("empty, unverified field") << true << true << "" << true << "";
}

void TestMifixForms::codeCheck()
{
    QFETCH(bool, noVerify);
    QFETCH(bool, showMessage);
    QFETCH(QString, code);
    QFETCH(bool, passes);
    QFETCH(QString, refusal);

    // A heading without a range, seen by this connection only.
    QuorlixDb::Transaction tx(QuorlixDb::company());
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix.mifix_catalog (cod_clasificare, durata_minima, durata_maxima, "
                                "denumire) VALUES ('9.8.7.', 0, 0, 'Fara durata')")));
    QWidget window;
    // noVerify picks the class that accepts an empty field. showMessage chooses between a box
    // titled Eroare and a tool tip on the field.
    QMifixCodClasificareLineEdit *edit = noVerify
                                             ? new QNoVerifyMifixCodClasificareLineEdit(showMessage, code, &window)
                                             : new QMifixCodClasificareLineEdit(showMessage, code, &window);
    QuorlixMessageRecorder boxes;
    QCOMPARE(edit->verify(), passes);
    if (passes) {
        QVERIFY(boxes.isEmpty());
    } else if (showMessage) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
        QCOMPARE(boxes.last().text, refusal);
    } else {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(edit->toolTip(), refusal);
    }
}

void TestMifixForms::codeCheckFailingQueryRefuses()
{
    QMifixCodClasificareLineEdit edit(true, QStringLiteral("2.3.2.1.1."));
    QuorlixMessageRecorder boxes;
    // No company connection: the check cannot be made.
    const QString company = g_currentDatabase;
    // The connection name is swapped for one that does not exist and is restored before any check.
    // The second verify, made after the restore, must then pass.
    g_currentDatabase = QStringLiteral("mifix_no_such_connection");
    const bool passed = edit.verify();
    g_currentDatabase = company;
    QVERIFY(!passed);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY(edit.verify());
}

void TestMifixForms::chooserListsMatchingRanges()
{
    // Searching on "Autoturisme" offers only the car's code. Accepting copies it into the field,
    // and the dialog's size is stored under mifixcatalog/edSize.
    QMifixCodClasificareLineEdit edit(true, QStringLiteral("Autoturisme"));
    QuorlixUiRecorder ui;
    QStringList offered;
    ui.answerDialog([&](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        for (int r = 0; r < view->model()->rowCount(); ++r)
            offered << view->model()->index(r, 0).data().toString();
        dialog->resize(420, 333);
        return int(QDialog::Accepted);
    });
    edit.doSearch();
    QCOMPARE(offered, QStringList{"2.3.2.1.1."});
    QCOMPARE(edit.text(), QStringLiteral("2.3.2.1.1."));
    QCOMPARE(QSettings().value(QStringLiteral("mifixcatalog/edSize")).toSize(), QSize(420, 333));

    // A code fragment matches anywhere; a dot any character.
    edit.setText(QStringLiteral("3.1"));
    ui.answerDialog([&](QDialog *dialog) {
        offered.clear();
        auto *view = dialog->findChild<QTableView *>();
        for (int r = 0; r < view->model()->rowCount(); ++r)
            offered << view->model()->index(r, 0).data().toString();
        // Rejecting leaves the typed text in the field.
        return int(QDialog::Rejected);
    });
    edit.doSearch();
    QVERIFY(offered.contains(QStringLiteral("3.1.1.")));
    QCOMPARE(edit.text(), QStringLiteral("3.1"));

    // An empty field lists the whole catalogue: code, years and the whole name.
    edit.clear();
    QStringList car;
    int rows = 0;
    int longest = 0;
    ui.answerDialog([&](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        QAbstractItemModel *model = view->model();
        rows = model->rowCount();
        for (int r = 0; r < rows; ++r) {
            longest = qMax(longest, int(model->index(r, 3).data().toString().size()));
            if (model->index(r, 0).data().toString() == QLatin1String("2.3.2.1.1.")) {
                for (int c = 0; c < 4; ++c)
                    car << model->index(r, c).data().toString();
                view->setCurrentIndex(model->index(r, 0));
            }
        }
        return int(QDialog::Accepted);
    });
    edit.doSearch();
    // 501 catalogue rows. Column 3 holds the whole name, longer than 1000 characters for at least
    // one row.
    QCOMPARE(rows, 501);
    QCOMPARE(car, (QStringList{"2.3.2.1.1.", "4", "6", "- autoturisme, in afara de:"}));
    QVERIFY(longest > 1000);
    QCOMPARE(edit.text(), QStringLiteral("2.3.2.1.1."));
}

void TestMifixForms::totalsSplitAtTheWorkingMonth()
{
    QAmortizariTab page(m_asset, QString());
    QCOMPARE(page.model()->rowCount(), 4);
    QCOMPARE(page.totalModel()->rowCount(), 1);
    // December 2023 and May 2024 before, June 2024 and January 2025 after.
    QCOMPARE(page.totalModel()->index(0, 0).data().toString(), QStringLiteral("1200.00"));
    // Up to May 2024: 10.00 + 11.00 = 21.00. After it: 12.00 + 13.00 = 25.00. Both sit beside the
    // asset's 1200.00.
    QCOMPARE(page.totalModel()->index(0, 1).data().toString(), QStringLiteral("21.00"));
    QCOMPARE(page.totalModel()->index(0, 2).data().toString(), QStringLiteral("25.00"));
    QCOMPARE(page.totalModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Valoarea ramasa"));
}

void TestMifixForms::rowsPage()
{
    QAmortizariTab page(m_asset, QString());
    QVERIFY(page.editAction()->isEnabled());
    QuorlixUiRecorder ui;
    QuorlixMessageRecorder boxes;
    // Builds a dialog answer that types year, month and amount into the named fields, runs the
    // dialog's own verification, and returns the dialog's result.
    auto fill = [](const QString &year, const QString &month, const QString &amount) {
        return [=](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("anul"))->setText(year);
            dialog->findChild<QLineEdit *>(QStringLiteral("luna"))->setText(month);
            dialog->findChild<QLineEdit *>(QStringLiteral("amortizare_lunara"))->setText(amount);
            static_cast<QQuorlixDialog *>(dialog)->verifyQuorlixInputLines();
            return dialog->result();
        };
    };
    // A second row for a month is refused by the table, with its box.
    ui.answerDialog(fill(QStringLiteral("2024"), QStringLiteral("5"), QStringLiteral("99.00")));
    page.amortizariInsert();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_amortizari WHERE id_mifix=?"), {m_asset}).toInt(), 4);

    // A free month passes: no new box, five rows, and the current row is the new one with 14.50 in
    // column 3.
    ui.answerDialog(fill(QStringLiteral("2025"), QStringLiteral("2"), QStringLiteral("14.50")));
    page.amortizariInsert();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(page.model()->rowCount(), 5);
    const int row = page.view()->currentIndex().row();
    QCOMPARE(page.model()->index(row, 3).data().toString(), QStringLiteral("14.50"));
    QCOMPARE(scalar(QStringLiteral("SELECT id_mifix FROM mifix_amortizari WHERE anul=2025 AND luna=2")).toString(),
             m_asset);

    // Yes is queued for the delete confirmation; the current row, the one just inserted, is
    // removed from the view and from the table.
    boxes.queueAnswer(QMessageBox::Yes);
    page.amortizariDelete();
    QCOMPARE(page.model()->rowCount(), 4);
    QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM mifix_amortizari WHERE anul=2025 AND luna=2")).toInt(), 0);
}

void TestMifixForms::recordDialogPages()
{
    QSettings settings;
    // The mifixconfig group is cleared, so the dialog opens with no stored tab or splitter sizes.
    settings.remove(QStringLiteral("mifixconfig"));
    {
        QMifixTabDialog dialog(m_asset);
        QCOMPARE(dialog.tabWidget()->count(), 2);
        QCOMPARE(dialog.tabWidget()->tabText(1), QStringLiteral("Amortizari lunare"));
        QCOMPARE(dialog.tabWidget()->currentIndex(), 1);
        QVERIFY(dialog.headerLabel()->text().contains(QStringLiteral("Birou")));
        auto *page = dialog.pages().at(0);
        auto *name = page->findChild<QLineEdit *>(QStringLiteral("denumire_mifix"));
        auto *code = page->findChild<QLineEdit *>(QStringLiteral("cod_clasificare"));
        auto *rate = page->findChild<QLineEdit *>(QStringLiteral("norma_amortizare"));
        QVERIFY(name && code && rate);
        QVERIFY(rate->isReadOnly());
        QCOMPARE(rate->text(), QStringLiteral("0.0083333"));

        // A wrong code keeps the dialog open on its page, nothing saved.
        auto *rows = dialog.pages().at(1)->findChild<QSplitter *>();
        rows->setSizes({150, 150});
        code->setText(QStringLiteral("9.9.9."));
        name->setText(QStringLiteral("Birou mare"));
        QuorlixMessageRecorder boxes;
        dialog.verifyQuorlixInputLines();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.tabWidget()->currentIndex(), 0);
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Cod gresit sau inexistent")));
        QCOMPARE(scalar(QStringLiteral("SELECT denumire_mifix FROM mifix_mifix WHERE id_mifix=?"), {m_asset})
                     .toString(),
                 QStringLiteral("Birou"));
        // The refused OK stores no splitter sizes.
        QVERIFY(!settings.contains(QStringLiteral("mifixconfig/spsize1")));

        code->setText(QStringLiteral("3.1.1."));
        dialog.verifyQuorlixInputLines();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT concat(denumire_mifix,'|',cod_clasificare,'|',norma_amortizare) "
                                   "FROM mifix_mifix WHERE id_mifix=?"),
                    {m_asset})
                 .toString(),
             QStringLiteral("Birou mare|3.1.1.|0.0083333"));
    // The rows page stores its splitter only through OK.
    QVERIFY(settings.contains(QStringLiteral("mifixconfig/spsize1")));
    // The dialog closed on page 0, where the wrong code had sent it, and that page is what it
    // stored.
    QCOMPARE(settings.value(QStringLiteral("mifixconfig/currenttab")).toInt(), 0);

    // An asset that is gone: empty fields; its page writes nothing and says so.
    QMifixTabDialog gone(QStringLiteral("999999"));
    auto *name = gone.pages().at(0)->findChild<QLineEdit *>(QStringLiteral("denumire_mifix"));
    QVERIFY(name);
    QCOMPARE(name->text(), QString());
    const int assets = scalar(QStringLiteral("SELECT COUNT(*) FROM mifix_mifix")).toInt();
    QuorlixMessageRecorder boxes;
    name->setText(QStringLiteral("Birou nou"));
    // The page's own checks pass, but saving finds no row to write and says so in a box containing
    // "stearsa"; the asset count stays the same.
    QVERIFY(gone.pages().at(0)->checkPage());
    QVERIFY(!gone.pages().at(0)->saveTab());
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("stearsa")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM mifix_mifix")).toInt(), assets);
}

void TestMifixForms::impossibleDurationOrValue_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("refusal");     // parts of the add form's box
    QTest::addColumn<QStringList>("pageRefusal"); // parts of the record page's box; empty: the same
    const QStringList durationCaption = {QStringLiteral("Durata normata (ani)")};
    QTest::newRow("duration 0") << "durata_normata" << "0" << QStringList{"numar intreg de ani"} << QStringList();
    QTest::newRow("duration -3") << "durata_normata" << "-3" << QStringList{"numar intreg de ani"} << QStringList();
    // The page names its field, as its column keeps whole numbers only.
    QTest::newRow("duration 2.5") << "durata_normata" << "2.5" << QStringList{"numar intreg de ani"}
                                  << durationCaption + QStringList{"\"2.5\""};
    QTest::newRow("duration empty") << "durata_normata" << "" << QStringList{"numar intreg de ani"} << QStringList();
    // Both bounds named, whatever reads the figure.
    QTest::newRow("duration 1500") << "durata_normata" << "1500" << QStringList{"de la 1 la 1000"} << QStringList();
    // One reader for every field: a text that reads two ways is refused with
    // both, and neither is offered: 1.5 is no whole number, 1500 past 1000.
    QTest::newRow("duration 1,500") << "durata_normata" << "1,500"
                                    << QStringList{"\"1.5\"", "\"1500\": Durata normata", "de la 1 la 1000"}
                                    << durationCaption + QStringList{"\"1.5\"", "\"1500\": Durata normata",
                                                                     "de la 1 la 1000"};
    QTest::newRow("value -500") << "valoare_intrare" << "-500" << QStringList{"mai mare decat 0"} << QStringList();
    QTest::newRow("value 0") << "valoare_intrare" << "0" << QStringList{"mai mare decat 0"} << QStringList();
    QTest::newRow("value 1,500") << "valoare_intrare" << "1,500" << QStringList{"1.5", "1500"}
                                 << QStringList{"Valoare intrare", "1.5", "1500"};
    QTest::newRow("value -1,500") << "valoare_intrare" << "-1,500"
                                  << QStringList{"\"-1.5\": Valoarea de intrare trebuie sa fie mai mare decat 0",
                                                 "\"-1500\": Valoarea de intrare"}
                                  << QStringList{"Valoare intrare", "\"-1.5\": Valoarea de intrare",
                                                 "\"-1500\": Valoarea de intrare"};
}

// The record dialog stays open and the add form is shown again: nothing is
// stored of a duration that is no whole number of years or a value not above 0.
void TestMifixForms::impossibleDurationOrValue()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QStringList, refusal);
    QFETCH(QStringList, pageRefusal);
    // True only when the last box is titled Eroare and its text contains every expected part.
    const auto told = [](const QuorlixMessageRecorder &boxes, const QStringList &parts) {
        if (boxes.isEmpty() || boxes.last().title != QLatin1String("Eroare"))
            return false;
        for (const QString &part : parts)
            if (!boxes.last().text.contains(part))
                return false;
        return true;
    };
    const QString strung = m_asset;
    const QString stored = QStringLiteral("SELECT concat(valoare_intrare,'|',durata_normata,'|',norma_amortizare) "
                                          "FROM mifix_mifix WHERE id_mifix=?");
    // The stored value, duration and norm are read first, so the refusal can be shown to have left
    // them unchanged.
    const QString before = scalar(stored, {strung}).toString();
    {
        QMifixTabDialog dialog(strung);
        dialog.pages().at(0)->findChild<QLineEdit *>(column)->setText(text);
        QuorlixMessageRecorder boxes;
        dialog.verifyQuorlixInputLines();
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(told(boxes, pageRefusal.isEmpty() ? refusal : pageRefusal), qPrintable(boxes.last().text));
        QCOMPARE(scalar(stored, {strung}).toString(), before);
    }

    const int assets = scalar(QStringLiteral("SELECT COUNT(*) FROM mifix_mifix")).toInt();
    QMifixEditor editor(QStringLiteral("Mijloace fixe"));
    QuorlixUiRecorder ui;
    QString shownAgain;
    // The first answer fills a valid add form except for the field under test. The second records
    // what the form shows when it is opened again, then rejects it.
    ui.answerDialog([&](QDialog *form) {
        form->findChild<QLineEdit *>(QStringLiteral("denumire_mifix"))->setText(QStringLiteral("Nou"));
        form->findChild<QLineEdit *>(QStringLiteral("valoare_intrare"))->setText(QStringLiteral("1000"));
        form->findChild<QLineEdit *>(QStringLiteral("durata_normata"))->setText(QStringLiteral("3"));
        form->findChild<QLineEdit *>(QStringLiteral("data_intrare"))->setText(QStringLiteral("2024-01-10"));
        form->findChild<QLineEdit *>(column)->setText(text);
        return int(QDialog::Accepted);
    });
    ui.answerDialog([&](QDialog *form) {
        shownAgain = form->findChild<QLineEdit *>(column)->text();
        return int(QDialog::Rejected);
    });
    QuorlixMessageRecorder boxes;
    QVERIFY(QMetaObject::invokeMethod(&editor, "insertMifix"));
    QVERIFY2(told(boxes, refusal), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(shownAgain, text);
    // No asset was added by the refused insert.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM mifix_mifix")).toInt(), assets);
}

// Months up to the working month (May 2024) count as posted: a new value or
// duration is stored, the user is told the posted schedule stays and how to
// redo the rest, and the rows are untouched; a new name alone tells nothing.
// A new duration brings its norm.
void TestMifixForms::scheduleChangeAfterPostingIsTold()
{
    const QString rows = QStringLiteral("SELECT GROUP_CONCAT(amortizare_lunara ORDER BY anul, luna) FROM mifix_amortizari "
                                        "WHERE id_mifix=?");
    // The depreciation rows in month order, kept so they can be shown unchanged after both saves.
    const QString before = scalar(rows, {m_asset}).toString();
    {
        QMifixTabDialog dialog(m_asset);
        dialog.pages().at(0)->findChild<QLineEdit *>(QStringLiteral("denumire_mifix"))->setText(QStringLiteral("Birou 2"));
        QuorlixMessageRecorder boxes;
        dialog.verifyQuorlixInputLines();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(boxes.isEmpty());
    }
    {
        // With 2400 and 12 years, the two rows up to May 2024 count as posted, and the box says
        // so. The norm becomes 1/144 = 0.0069444.
        QMifixTabDialog dialog(m_asset);
        dialog.pages().at(0)->findChild<QLineEdit *>(QStringLiteral("valoare_intrare"))->setText(QStringLiteral("2400"));
        dialog.pages().at(0)->findChild<QLineEdit *>(QStringLiteral("durata_normata"))->setText(QStringLiteral("12"));
        QuorlixMessageRecorder boxes;
        dialog.verifyQuorlixInputLines();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().kind, QuorlixMessage::Information);
        QVERIFY2(boxes.last().text.contains(QStringLiteral("2 luni, pana la 05/2024")), qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(QStringLiteral("Amortizari lunare")));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT concat(valoare_intrare,'|',durata_normata,'|',norma_amortizare) "
                                   "FROM mifix_mifix WHERE id_mifix=?"),
                    {m_asset})
                 .toString(),
             QStringLiteral("2400.00|12|0.0069444"));
    QCOMPARE(scalar(rows, {m_asset}).toString(), before);
}

// Two record dialogs on one asset, each changing another field: both stay.
void TestMifixForms::twoDialogsKeepBothChanges()
{
    const QString id = scalar(QStringLiteral("SELECT id_mifix FROM mifix_mifix WHERE denumire_mifix='Autoturism'"))
                           .toString();
    // Both dialogs are opened before either saves. The first one's later save must keep the
    // account stored by the second one.
    QMifixTabDialog first(id);
    QMifixTabDialog second(id);
    second.pages().at(0)->findChild<QLineEdit *>(QStringLiteral("cont_amortizare"))->setText(QStringLiteral("2814"));
    QuorlixMessageRecorder boxes;
    second.verifyQuorlixInputLines();
    QCOMPARE(second.result(), int(QDialog::Accepted));
    first.pages().at(0)->findChild<QLineEdit *>(QStringLiteral("denumire_mifix"))->setText(QStringLiteral("Autoturism 2"));
    first.verifyQuorlixInputLines();
    QCOMPARE(first.result(), int(QDialog::Accepted));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.last().text));
    QCOMPARE(scalar(QStringLiteral("SELECT concat(denumire_mifix,'|',cont_amortizare) FROM mifix_mifix WHERE id_mifix=?"),
                    {id})
                 .toString(),
             QStringLiteral("Autoturism 2|2814"));
}

QTEST_MAIN(TestMifixForms)
#include "tst_mifix_forms.moc"
