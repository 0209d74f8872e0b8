// The rules of the stock documents against a company made from the shipped
// scripts: closed month, document chooser, EUR conversion and VAT value.
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_stock_rules.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QDialog>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

using namespace QuorlixStockRules;

// Checks the stock rules against a company database made from the shipped scripts and a catalogue
// holding exchange rates and users dated 2093.
class TestStockRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void workingMonth_data();
    void workingMonth();
    void documentMonth_data();
    void documentMonth();
    void insertConversion_data();
    void insertConversion();
    void editConversion_data();
    void editConversion();
    void otherUsersLineUntouched();
    void chooser_data();
    void chooser();

private:
    // Runs on the company connection and logs the SQL and the server's error text when it fails,
    // so a QVERIFY failure shows the cause.
    bool exec(const QString &sql, const QVariantList &values = {});
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    // Sets g_userName, the current user name read while the rules below are tested; an empty date
    // leaves the user's stored working date alone, so root keeps its own and the m_noDate user
    // still has none.
    void setUser(const QString &user, const QString &date);
    // Returns the new line's id as text, or an empty string when the insert fails; table and price
    // column come from the LineTable, so receipt and issue lines share this code.
    QString addLine(const LineTable &lines, const QString &user, const QString &quantity, const QString &price,
                    const QString &euro, const QString &percent);

    // Name of the company database made in initTestCase and dropped in cleanupTestCase.
    QString m_company;
    // User whose working date is set to 2093-03-05 in initTestCase and changed by setUser in later
    // tests.
    QString m_ana;
    // User removed from quorlix_users, so it never has a working date.
    QString m_noDate;
};

bool TestStockRules::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    const bool ok = QuorlixDb::exec(q, sql, values);
    if (!ok)
        qWarning() << sql << q.lastError().text();
    return ok;
}

QVariant TestStockRules::scalar(const QString &sql, const QVariantList &values)
{
    return QuorlixTest::scalar(QuorlixDb::company(), sql, values);
}

void TestStockRules::setUser(const QString &user, const QString &date)
{
    g_userName = user;
    if (!date.isEmpty())
        QVERIFY(exec(QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"), {date, user}));
}

QString TestStockRules::addLine(const LineTable &lines, const QString &user, const QString &quantity,
                                const QString &price, const QString &euro, const QString &percent)
{
    QSqlQuery q(QuorlixDb::company());
    const QString sql = QStringLiteral("INSERT INTO %1 (username, cantitate, %2, pret_euro, procent_tva) "
                                       "VALUES (?,?,?,?,?)")
                            .arg(lines.table, lines.priceColumn);
    if (!QuorlixDb::exec(q, sql, {user, quantity, price, euro, percent}))
        return QString();
    return q.lastInsertId().toString();
}

void TestStockRules::initTestCase()
{
    // The catalogue has to exist before the company is created from the scripts and
    // g_currentDatabase is set before connecting.
    QuorlixTest::startProgramTests();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("srules"));
    QVERIFY(!m_company.isEmpty());
    g_currentDatabase = m_company;
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    m_ana = QuorlixTest::uniqueName(QStringLiteral("ana")).left(60);
    m_noDate = QuorlixTest::uniqueName(QStringLiteral("nod")).left(60);
    // Rates far from any other test's dates; nothing lies on or before 1901.
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta BETWEEN "
                                "'2093-01-01' AND '2093-12-31'")));
    // Working date 2093-03-05 gets the 4.9 rate, since the rate used is the latest one dated on or
    // before the working date; 2093-03-19 still gets 5 because the 6 is only valid from
    // 2093-03-20.
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix.quorlix_curs_valutar (data_curenta, curs_euro) VALUES "
                                "('2093-03-01', 4.9), ('2093-03-10', 5), ('2093-03-20', 6)")));
    // REPLACE keeps a single row for this user whatever an earlier run left behind.
    QVERIFY(exec(QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES (?, '2093-03-05')"),
                 {m_ana}));
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {m_noDate}));
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_documente")));
    // The four document types feed the chooser: 902 (order 1) comes before 901 (order 2), 903 is
    // marked unused ('N') and 904 is the only issue ('IES') type.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO gest_documente (id_document, code_document, name_document, type_document, order_document, used) "
        "VALUES (901,'11','Nota de receptie','INT',2,'U'), (902,'12','Receptie import','INT',1,'U'), "
        "(903,'13','Receptie veche','INT',0,'N'), (904,'21','Factura','IES',3,'U')")));
}

void TestStockRules::cleanupTestCase()
{
    // Not wrapped in QVERIFY, so every cleanup step runs even if one fails; the connection is
    // closed before the company is dropped.
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_curs_valutar WHERE data_curenta BETWEEN "
                        "'2093-01-01' AND '2093-12-31'"));
    exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username=?"), {m_ana});
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_company);
}

void TestStockRules::init()
{
    // Every row starts with no closed months, no document grants, no receipt or issue lines and no
    // stored settings, so no row sees what another one wrote.
    QVERIFY(exec(QStringLiteral("DELETE FROM quorlix_years_months")));
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_users_documente")));
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_intrari")));
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_iesiri")));
    QuorlixTest::clearSettings();
}

void TestStockRules::workingMonth_data()
{
    QTest::addColumn<QString>("user");     // "ana", "root" or "nodate"
    // Value of the month's closing column; only an upper-case "D" closes, as the lower-case row
    // shows.
    QTest::addColumn<QString>("inchis");   // the month's row; "-" none
    QTest::addColumn<bool>("broken");      // the months table cannot be read
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("box");      // part of the refusal shown, empty: no box
    QTest::newRow("no row: open") << "ana" << "-" << false << true << "";
    QTest::newRow("open row") << "ana" << "" << false << true << "";
    QTest::newRow("closed, user") << "ana" << "D" << false << false << "Luna inchisa nu mai puteti crea documente";
    QTest::newRow("closed, root") << "root" << "D" << false << true << "";
    QTest::newRow("lower-case d is open") << "ana" << "d" << false << true << "";
    // Even when the months table cannot be read, root is let through while the same error box is
    // still shown.
    QTest::newRow("check fails, user refused") << "ana" << "-" << true << false << "quorlix_years_months";
    QTest::newRow("check fails, root goes on") << "root" << "-" << true << true << "quorlix_years_months";
    QTest::newRow("no working date, user refused") << "nodate" << "-" << false << false << "verificata";
}

void TestStockRules::workingMonth()
{
    QFETCH(QString, user);
    QFETCH(QString, inchis);
    QFETCH(bool, broken);
    QFETCH(bool, allowed);
    QFETCH(QString, box);
    const QString name = user == QLatin1String("ana") ? m_ana : user == QLatin1String("root") ? user : m_noDate;
    // root's working date belongs to every test: its month is read, not set.
    setUser(name, name == m_ana ? QStringLiteral("2093-03-05") : QString());
    // The month row is taken from the user's own working date, so it matches root's date too
    // without that date being changed.
    if (inchis != QLatin1String("-"))
        QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_years_months SELECT year(data_curenta), month(data_curenta), ? "
                                    "FROM quorlix.quorlix_users WHERE username=?"),
                     {inchis, name}));
    // The table is renamed back straight after the call, before any QCOMPARE can leave the
    // function, so a failing row does not leave the table missing for later rows.
    if (broken)
        QVERIFY(exec(QStringLiteral("RENAME TABLE quorlix_years_months TO quorlix_years_months_off")));
    QuorlixMessageRecorder recorder;
    const bool result = checkMonthClosed(nullptr);
    if (broken)
        QVERIFY(exec(QStringLiteral("RENAME TABLE quorlix_years_months_off TO quorlix_years_months")));
    QCOMPARE(result, allowed);
    if (box.isEmpty()) {
        QVERIFY2(recorder.isEmpty(), qPrintable(recorder.titles().join(',')));
    } else {
        // Refusals and check errors are expected in a box titled "Eroare" whose text contains the
        // row's fragment.
        QVERIFY(recorder.has(QStringLiteral("Eroare"), box));
    }
}

void TestStockRules::documentMonth_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("inchis");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QString>("box");
    QTest::newRow("open") << "ana" << "" << true << "";
    QTest::newRow("closed") << "ana" << "D" << false << "Luna inchisa nu mai puteti face modificari";
    QTest::newRow("closed, root") << "root" << "D" << true << "";
}

void TestStockRules::documentMonth()
{
    QFETCH(QString, user);
    QFETCH(QString, inchis);
    QFETCH(bool, allowed);
    QFETCH(QString, box);
    // The document's month decides, not the working month.
    QVERIFY(exec(QStringLiteral("DELETE FROM gest_arhiva_doc")));
    // Document 77 is dated 2092-11-30 and made by maria, so its month row below is the only one
    // whose state can vary.
    QVERIFY(exec(QStringLiteral("INSERT INTO gest_arhiva_doc (id_arhiva_doc, date_operation, username) "
                                "VALUES (77, '2092-11-30', 'maria')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO quorlix_years_months VALUES (2092, 11, ?)"), {inchis}));
    // Marks the working months of ana and root as closed, so an allowed row can only come from the
    // document's month; IGNORE skips a month that already has a row.
    QVERIFY(exec(QStringLiteral("INSERT IGNORE INTO quorlix_years_months SELECT year(data_curenta), "
                                "month(data_curenta), 'D' FROM quorlix.quorlix_users WHERE username IN (?, 'root')"),
                 {m_ana}));
    setUser(user == QLatin1String("ana") ? m_ana : user, QString());
    QuorlixMessageRecorder recorder;
    QString creator;
    QCOMPARE(checkMonthClosed(QStringLiteral("77"), nullptr, &creator), allowed);
    // The creator is filled in whether or not the change is allowed.
    QCOMPARE(creator, QStringLiteral("maria"));
    if (box.isEmpty())
        QVERIFY(recorder.isEmpty());
    else
        QVERIFY(recorder.has(QStringLiteral("Eroare"), box));
}

void TestStockRules::insertConversion_data()
{
    QTest::addColumn<bool>("issues");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("priceAfter");
    QTest::addColumn<QString>("euroAfter");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<bool>("noRateBox");
    // 100 RON at 4.9 gives 100 / 4.9 = 20.408, stored as 20.41.
    QTest::newRow("RON given, EUR at 4.9") << false << "2093-03-05" << "1" << "100" << "0" << "0" << "100.00"
                                           << "20.41" << "0.00" << false;
    QTest::newRow("EUR given, RON at 4.9") << false << "2093-03-05" << "1" << "0" << "10" << "0" << "49.00"
                                           << "10.00" << "0.00" << false;
    QTest::newRow("both given stay") << false << "2093-03-05" << "1" << "100" << "10" << "0" << "100.00" << "10.00"
                                     << "0.00" << false;
    QTest::newRow("rate on the working date") << false << "2093-03-10" << "1" << "0" << "50" << "0" << "250.00"
                                              << "50.00" << "0.00" << false;
    QTest::newRow("later rates ignored") << false << "2093-03-19" << "1" << "0" << "50" << "0" << "250.00"
                                         << "50.00" << "0.00" << false;
    // No rate on or before 1901-01-01, so price and EUR stay as given, while VAT is still worked
    // out: 2 x 120 x 19% = 45.60; one box reports the missing rate.
    QTest::newRow("no rate: nothing converted") << false << "1901-01-01" << "2" << "120" << "0" << "19"
                                                << "120.00" << "0.00" << "45.60" << true;
    QTest::newRow("both 0") << false << "2093-03-05" << "2" << "0" << "0" << "19" << "0.00" << "0.00" << "0.00"
                            << false;
    QTest::newRow("VAT 10.00 x 3 x 19") << false << "2093-03-05" << "3" << "10" << "2.04" << "19" << "10.00"
                                        << "2.04" << "5.70" << false;
    QTest::newRow("VAT 10.50 x 2 x 19") << false << "2093-03-05" << "2" << "10.50" << "3" << "19" << "10.50"
                                        << "3.00" << "3.99" << false;
    // Issue lines convert EUR into the sale price: 10 x 4.9 = 49.00, VAT 3 x 49 x 19% = 27.93.
    QTest::newRow("issue line: EUR to sale price") << true << "2093-03-05" << "3" << "0" << "10" << "19"
                                                   << "49.00" << "10.00" << "27.93" << false;
}

void TestStockRules::insertConversion()
{
    QFETCH(bool, issues);
    QFETCH(QString, date);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, euro);
    QFETCH(QString, percent);
    QFETCH(QString, priceAfter);
    QFETCH(QString, euroAfter);
    QFETCH(QString, vat);
    QFETCH(bool, noRateBox);
    const LineTable lines = issues ? issueLines() : receiptLines();
    setUser(m_ana, date);
    // Confirms setUser's date is the working date the conversion below uses.
    QCOMPARE(workingDate(), date);
    const QString key = addLine(lines, m_ana, quantity, price, euro, percent);
    QVERIFY(!key.isEmpty());
    QuorlixMessageRecorder recorder;
    LineValues stored;
    // Without previous values the new line is converted; stored.found reports that the line was
    // found for this user.
    QVERIFY(applyEuroRate(lines, key, workingDate(), nullptr, &stored));
    QVERIFY(stored.found);
    LineValues after;
    QVERIFY(readLineValues(lines, key, &after));
    QCOMPARE(after.price, priceAfter);
    QCOMPARE(after.euro, euroAfter);
    QCOMPARE(scalar(QStringLiteral("SELECT valoare_tva FROM %1 WHERE %2=?").arg(lines.table, lines.keyColumn), {key})
                 .toString(),
             vat);
    if (noRateBox) {
        QCOMPARE(recorder.count(), 1);
        // The missing-rate message names the date the rate was looked for.
        QCOMPARE(recorder.last().text, QStringLiteral("Nu exista curs EUR la data ") + date);
    } else {
        QVERIFY2(recorder.isEmpty(), qPrintable(recorder.isEmpty() ? QString() : recorder.last().text));
    }
}

void TestStockRules::editConversion_data()
{
    // before and after: quantity, price, EUR price, VAT percent
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("priceAfter");
    QTest::addColumn<QString>("euroAfter");
    QTest::addColumn<QString>("vat");
    const QStringList line{"2", "49", "10", "19"};
    // EUR raised from 10 to 20 gives the price 20 x 4.9 = 98.00 and VAT 2 x 98 x 19% = 37.24.
    QTest::newRow("EUR alone drives the price") << line << QStringList{"2", "49", "20", "19"} << "2093-03-05"
                                                << "98.00" << "20.00" << "37.24";
    QTest::newRow("price alone drives EUR") << line << QStringList{"2", "98", "10", "19"} << "2093-03-05"
                                            << "98.00" << "20.00" << "37.24";
    // When both price and EUR change neither is converted, but VAT is worked out again: 2 x 100 x
    // 19% = 38.00.
    QTest::newRow("both changed stay, VAT anew") << line << QStringList{"2", "100", "1", "19"} << "2093-03-05"
                                                 << "100.00" << "1.00" << "38.00";
    QTest::newRow("quantity alone") << line << QStringList{"3", "49", "10", "19"} << "2093-03-05" << "49.00"
                                    << "10.00" << "27.93";
    QTest::newRow("percent alone") << line << QStringList{"2", "49", "10", "9"} << "2093-03-05" << "49.00"
                                   << "10.00" << "8.82";
    // Nothing changed, so VAT keeps the marker value 1 written before the edit instead of 2 x 49 x
    // 19% = 18.62.
    QTest::newRow("nothing changed") << line << line << "2093-03-05" << "49.00" << "10.00" << "1.00";
    // No rate: the new EUR stays unconverted, the price stays 49 and VAT becomes 2 x 49 x 19% =
    // 18.62, with one missing-rate box.
    QTest::newRow("EUR alone, no rate") << line << QStringList{"2", "49", "20", "19"} << "1901-01-01" << "49.00"
                                        << "20.00" << "18.62";
}

void TestStockRules::editConversion()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, edited);
    QFETCH(QString, date);
    QFETCH(QString, priceAfter);
    QFETCH(QString, euroAfter);
    QFETCH(QString, vat);
    const LineTable lines = receiptLines();
    setUser(m_ana, date);
    const QString key = addLine(lines, m_ana, before[0], before[1], before[2], before[3]);
    // Sets VAT to 1 so the "nothing changed" row can show whether VAT was worked out again.
    QVERIFY(exec(QStringLiteral("UPDATE gest_intrari SET valoare_tva=1 WHERE id_input=?"), {key}));
    LineValues old, changed;
    // The old values are read before the edit and the changed ones after it; applyEuroRate
    // compares the two to decide which field drives the other.
    QVERIFY(readLineValues(lines, key, &old));
    QVERIFY(exec(QStringLiteral("UPDATE gest_intrari SET cantitate=?, pret_intrare=?, pret_euro=?, procent_tva=? "
                                "WHERE id_input=?"),
                 {edited[0], edited[1], edited[2], edited[3], key}));
    QVERIFY(readLineValues(lines, key, &changed));
    QuorlixMessageRecorder recorder;
    QVERIFY(applyEuroRate(lines, key, date, old, changed));
    LineValues after;
    QVERIFY(readLineValues(lines, key, &after));
    QCOMPARE(after.price, priceAfter);
    QCOMPARE(after.euro, euroAfter);
    QCOMPARE(scalar(QStringLiteral("SELECT valoare_tva FROM gest_intrari WHERE id_input=?"), {key}).toString(), vat);
    // Only the 1901 rows lack a rate and show a box.
    QCOMPARE(recorder.count(), date.startsWith(QLatin1String("1901")) ? 1 : 0);
}

void TestStockRules::otherUsersLineUntouched()
{
    setUser(m_ana, QStringLiteral("2093-03-05"));
    // The line belongs to maria while the current user is ana.
    const QString key = addLine(receiptLines(), QStringLiteral("maria"), QStringLiteral("2"), QStringLiteral("100"),
                                QStringLiteral("0"), QStringLiteral("19"));
    QuorlixMessageRecorder recorder;
    LineValues stored;
    QVERIFY(applyEuroRate(receiptLines(), key, QStringLiteral("2093-03-05"), nullptr, &stored));
    // The line is not this user's, so it is not found and its EUR price stays 0.00.
    QVERIFY(!stored.found);
    // The call still succeeds but leaves VAT at 0.00 instead of 2 x 100 x 19% = 38.00.
    QVERIFY(updateValoareTVA(receiptLines(), key));
    QCOMPARE(scalar(QStringLiteral("SELECT concat(pret_euro,'/',valoare_tva) FROM gest_intrari WHERE id_input=?"),
                    {key})
                 .toString(),
             QStringLiteral("0.00/0.00"));
    QVERIFY(recorder.isEmpty());
}

void TestStockRules::chooser_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("grants");
    QTest::addColumn<int>("remembered");
    // Row number stored in the settings as last chosen before the chooser opens.
    QTest::addColumn<int>("pick");        // row made current before OK; -1 none; -2 Cancel
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("root sees every type in use, in order")
        << "root" << "INT" << QStringList{} << 0 << 1 << QStringList{"902", "901"} << "901" << true;
    QTest::newRow("remembered row preselected") << "root" << "INT" << QStringList{} << 1 << -1
                                                << QStringList{"902", "901"} << "901" << true;
    QTest::newRow("user sees granted only") << "ana" << "INT" << QStringList{"901", "904"} << 0 << -1
                                            << QStringList{"901"} << "901" << true;
    // With an empty list OK returns no id and ok is false.
    QTest::newRow("user without grants: empty, OK cancels")
        << "ana" << "INT" << QStringList{} << 0 << -1 << QStringList{} << "" << false;
    // The remembered row 5 does not exist in a one-row list, so OK without a pick gives no id.
    QTest::newRow("remembered row beyond the list: OK cancels")
        << "root" << "IES" << QStringList{} << 5 << -1 << QStringList{"904"} << "" << false;
    QTest::newRow("cancelled") << "root" << "INT" << QStringList{} << 0 << -2 << QStringList{"902", "901"} << ""
                               << false;
}

void TestStockRules::chooser()
{
    QFETCH(QString, user);
    QFETCH(QString, type);
    QFETCH(QStringList, grants);
    QFETCH(int, remembered);
    QFETCH(int, pick);
    QFETCH(QStringList, listed);
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    const QString name = user == QLatin1String("ana") ? m_ana : user;
    setUser(name, QString());
    // Each grant row pairs a document id with the user; 904 is an issue type, so the INT chooser
    // still lists only 901.
    for (const QString &grant : grants)
        QVERIFY(exec(QStringLiteral("INSERT INTO gest_users_documente VALUES (?, ?)"), {grant, name}));
    const ChooserKeys keys = type == QLatin1String("INT") ? receiptChooser() : issueChooser();
    // The remembered row is stored under the company name followed by the row key.
    QSettings().setValue(g_currentDatabase + keys.rowKey, remembered);

    QStringList shown;
    QuorlixUiRecorder ui;
    // Collects the ids shown in column 2 of the chooser, then cancels, selects the requested row
    // or accepts the row already current.
    ui.answerDialog([&](QDialog *dialog) {
        auto *view = dialog->findChild<QTableView *>();
        for (int r = 0; r < view->model()->rowCount(); ++r)
            shown << view->model()->index(r, 2).data().toString();
        if (pick == -2)
            return int(QDialog::Rejected);
        if (pick >= 0)
            view->selectRow(pick);
        return int(QDialog::Accepted);
    });
    // Starts true so a false result proves selectDocument set it.
    bool ok = true;
    QWidget owner;
    const QString result = selectDocument(&owner, type, keys, &ok);
    QCOMPARE(shown, listed);
    QCOMPARE(result, id);
    QCOMPARE(ok, accepted);
    QSettings settings;
    // Accepting stores the index of the chosen id in the list and writes the size key; cancelling
    // leaves the remembered row as it was and, because init cleared the settings, no size key at
    // all.
    if (accepted) {
        QCOMPARE(settings.value(g_currentDatabase + keys.rowKey).toInt(), listed.indexOf(id));
        QVERIFY(settings.contains(keys.sizeKey));
    } else {
        QCOMPARE(settings.value(g_currentDatabase + keys.rowKey).toInt(), remembered);
        QVERIFY(!settings.contains(keys.sizeKey));
    }
}

QTEST_MAIN(TestStockRules)
#include "tst_stock_rules.moc"
