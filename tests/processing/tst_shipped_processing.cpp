/*
 * Runs the processing routines shipped with a new install against a real company database built by
 * the shipped creation scripts. initTestCase creates that company and a MySQL login with a working
 * date of 2026-03-15, then opens the company connection that every helper and test uses. post
 * writes journal documents straight into the journal tables, balances reads back per-month account
 * balances, and runClosing drives the processing chooser through the message and dialog recorders.
 * Both tests share the one database and the user's working date, so journal rows posted by the
 * first test stay in place and each test sets the date it needs.
 */
#include "qprelucrari.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"
#include "quorlix_ui.h"

#include <QListWidget>
#include <QtTest>

// The processing shipped with a new install, run through the chooser on a
// company made by the shipped creation scripts, with the shipped formula file.
class TestShippedProcessing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void closesRevenueAndExpenseAccounts();
    void saysWhenNothingIsPosted_data();
    void saysWhenNothingIsPosted();

private:
    bool post(const QString &date, int centraliser, const QList<QPair<QString, qlonglong>> &lines);
    QString balances(const QString &month);
    // Runs the chooser's "Inchiderea conturilor..." with the question answered Yes.
    bool runClosing(QuorlixMessageRecorder *boxes);
    void setWorkingDate(const QString &date);

    // Company database name returned by createCompany; cleanupTestCase drops it.
    QString m_database;
    // Login created for this run; its row in quorlix.quorlix_users holds the working date that
    // setWorkingDate changes.
    QString m_user;
};

void TestShippedProcessing::initTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    g_locale = QStringLiteral("ro");
    QuorlixTest::useTestLogin();
    m_database = QuorlixTestSchema::createCompany(QStringLiteral("shp"), QStringLiteral("Firma test SRL"));
    QVERIFY(!m_database.isEmpty());
    // The generated name is capped at 60 characters, and the password is derived from it.
    m_user = QuorlixTest::uniqueName(QStringLiteral("u")).left(60);
    const QString password = QStringLiteral("pw_") + m_user;
    QString error;
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("shipped_admin"));
    // The user is dropped first so a leftover from an earlier run cannot make CREATE USER fail,
    // and REPLACE likewise overwrites any stale working-date row.
    QVERIFY2(QuorlixTest::execAll(admin, {
        QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(m_user),
        QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2'").arg(m_user, password),
        QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'%'").arg(m_user),
        QStringLiteral("REPLACE INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '2026-03-15')").arg(m_user)},
        &error), qPrintable(error));
    // The globals carry the same login and company as the connection opened below.
    g_userName = m_user;
    g_password = password;
    g_currentDatabase = m_database;
    QVERIFY(QuorlixDb::open(m_database, m_database, QuorlixTest::host(), QuorlixTest::port(), m_user, password, &error)
                .isOpen());
}

void TestShippedProcessing::cleanupTestCase()
{
    // The connection is closed before its database is dropped.
    QuorlixDb::company().close();
    QuorlixTestSchema::dropCompany(m_database);
    QSqlDatabase admin = QuorlixTest::connect(QStringLiteral("shipped_admin"));
    QuorlixTest::execAll(admin, {QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='%1'").arg(m_user),
                                 QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(m_user)});
}

void TestShippedProcessing::setWorkingDate(const QString &date)
{
    // A failing QVERIFY here returns only from this helper; the calling test goes on running.
    QSqlQuery q(QuorlixDb::company());
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"),
                            {date, m_user}));
}

// One document; amounts in bani, positive for debit, negative for credit.
bool TestShippedProcessing::post(const QString &date, int centraliser, const QList<QPair<QString, qlonglong>> &lines)
{
    // The header row takes the centraliser id; each line then resolves its account through
    // quorlix_plan_cont by account value, so an unknown account inserts no row and the
    // numRowsAffected check returns false. Negative amounts become credits: -50000 bani is stored
    // as credit 500.00. Balance is not checked, and an early return leaves the document partly
    // written.
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix_centr_row (id_centr_doc, date_operation, explication) "
                                           "VALUES (?, ?, 'test')"), {centraliser, date}))
        return false;
    // The id is read before the loop, because reusing q for the line inserts replaces it.
    const QVariant id = q.lastInsertId();
    for (const auto &l : lines)
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix_centr_cont (id_centr_row, id_account, debit_credit, "
                                               "suma, date_centr_cont) SELECT ?, id_account, ?, ?, ? FROM quorlix_plan_cont "
                                               "WHERE value_account=?"),
                             {id, l.second < 0 ? 1 : 0, QuorlixDb::decimalText(qAbs(l.second) / 100.0, 2), date, l.first})
            || q.numRowsAffected() != 1)
            return false;
    return true;
}

// "account:balance" of the month (debit positive), accounts with a balance only.
QString TestShippedProcessing::balances(const QString &month)
{
    QSqlQuery q(QuorlixDb::company());
    // Debit minus credit per account, over rows whose operation date falls in the month; HAVING
    // drops zero balances and ORDER BY fixes the order, so the result can be compared as one
    // string. Query errors are not checked and give an empty string.
    QuorlixDb::exec(q, QStringLiteral("SELECT p.value_account, SUM(IF(c.debit_credit=0, c.suma, -c.suma)) s "
                                      "FROM quorlix_centr_cont c, quorlix_centr_row r, quorlix_plan_cont p "
                                      "WHERE c.id_centr_row=r.id_centr_row AND c.id_account=p.id_account "
                                      "AND DATE_FORMAT(r.date_operation, '%Y-%m')=? GROUP BY p.value_account "
                                      "HAVING s<>0 ORDER BY p.value_account"),
                    {month});
    QStringList out;
    while (q.next())
        out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
    return out.join(QLatin1Char(' '));
}

bool TestShippedProcessing::runClosing(QuorlixMessageRecorder *boxes)
{
    // Answers the "Sunteti siguri?" confirmation.
    boxes->queueAnswer(QMessageBox::Yes);
    QuorlixUiRecorder ui;
    bool listed = false;
    // listed is true only when exactly one item matches; with no match, value(0) gives a null item
    // and the dialog is still accepted.
    ui.answerDialog([&](QDialog *d) {
        auto *list = d->findChild<QListWidget *>();
        const auto items = list->findItems(QStringLiteral("Inchiderea conturilor de venituri si cheltuieli"),
                                           Qt::MatchExactly);
        listed = items.size() == 1;
        list->setCurrentItem(items.value(0));
        return int(QDialog::Accepted);
    });
    QPrelucrari engine;
    // runProcessing returns true on failure. The test relies on this call, with no code, showing
    // the chooser answered above.
    const bool failed = engine.runProcessing(0, QString(), QString());
    return listed && !failed;
}

void TestShippedProcessing::closesRevenueAndExpenseAccounts()
{
    // February: a sale that the March closing must leave alone.
    QVERIFY(post(QStringLiteral("2026-02-20"), 2, {{"4111", 60500}, {"707.01", -50000}, {"4427.01", -10500}}));
    setWorkingDate(QStringLiteral("2026-04-10"));
    {
        // A month without journal rows is refused.
        QuorlixMessageRecorder boxes;
        // The working date is in April and only February has rows, so the closing refuses with an
        // error box, yet runProcessing still reports no failure.
        QVERIFY(runClosing(&boxes));
        QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Nu exista date in luna curenta")));
    }

    // March: a purchase, a sale, the cost of the goods sold and a service.
    QVERIFY(post(QStringLiteral("2026-03-05"), 1, {{"371.01", 100000}, {"4426.01", 21000}, {"401.01", -121000}}));
    QVERIFY(post(QStringLiteral("2026-03-10"), 2, {{"4111", 145200}, {"707.01", -120000}, {"4427.01", -25200}}));
    QVERIFY(post(QStringLiteral("2026-03-10"), 3, {{"607.01", 80000}, {"371.01", -80000}}));
    QVERIFY(post(QStringLiteral("2026-03-12"), 8, {{"628", 15050}, {"401.01", -15050}}));
    // Back to March, the month that now has rows.
    setWorkingDate(QStringLiteral("2026-03-15"));

    QuorlixMessageRecorder boxes;
    QVERIFY(runClosing(&boxes));
    // Exactly one box means the confirmation alone: no error and no "nothing posted" notice.
    QVERIFY2(boxes.count() == 1 && boxes.has(QStringLiteral("Prelucrari"), QStringLiteral("Sunteti siguri?")),
             qPrintable(boxes.titles().join(QLatin1Char(','))));

    // Revenue and expenses of March are closed into 121 (profit 249.50), the
    // other accounts keep their balances, February is untouched.
    QCOMPARE(balances(QStringLiteral("2026-03")),
             QStringLiteral("121:-249.50 371.01:200.00 401.01:-1360.50 4111:1452.00 4426.01:210.00 4427.01:-252.00"));
    QCOMPARE(balances(QStringLiteral("2026-02")), QStringLiteral("4111:605.00 4427.01:-105.00 707.01:-500.00"));

    // One closing document, dated the month's last day, balanced.
    QSqlQuery q(QuorlixDb::company());
    // Rows written by post carry the explanation 'test', so only the closing document is left.
    QVERIFY(q.exec(QStringLiteral("SELECT r.id_centr_doc, r.date_operation, r.username, r.doc_number, "
                                  "SUM(IF(c.debit_credit=0, c.suma, 0)), SUM(IF(c.debit_credit=1, c.suma, 0)), COUNT(*) "
                                  "FROM quorlix_centr_row r JOIN quorlix_centr_cont c ON c.id_centr_row=r.id_centr_row "
                                  "WHERE r.explication<>'test' GROUP BY r.id_centr_row")));
    QVERIFY(q.next());
    // The closing document is expected under centraliser 8, the one the service document also
    // uses.
    QCOMPARE(q.value(0).toInt(), 8);
    QCOMPARE(q.value(1).toDate(), QDate(2026, 3, 31));
    QCOMPARE(q.value(2).toString(), m_user);
    // The document number is built from the year and the unpadded month.
    QCOMPARE(q.value(3).toString(), QStringLiteral("INCH-2026-3"));
    // 2150.50 is the 1200.00 revenue plus the 950.50 expenses, on each side.
    QCOMPARE(q.value(4).toString(), QStringLiteral("2150.50"));
    QCOMPARE(q.value(5).toString(), QStringLiteral("2150.50"));
    QCOMPARE(q.value(6).toInt(), 6);
    QVERIFY(!q.next());

    // A second run replaces the closing document: one per month.
    QuorlixMessageRecorder again;
    QVERIFY(runClosing(&again));
    // Only non-test rows are counted, so a second document would show here.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE explication<>'test'")).toInt(),
             1);
    QCOMPARE(balances(QStringLiteral("2026-03")),
             QStringLiteral("121:-249.50 371.01:200.00 401.01:-1360.50 4111:1452.00 4426.01:210.00 4427.01:-252.00"));

    // A late expense, the month closed again: still one closing document,
    // closing every revenue and expense of the month.
    QVERIFY(post(QStringLiteral("2026-03-20"), 8, {{"628", 5000}, {"401.01", -5000}}));
    QuorlixMessageRecorder late;
    QVERIFY(runClosing(&late));
    // Counted by document number, so a closing document written under a new number would not be
    // counted.
    QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM quorlix_centr_row WHERE doc_number='INCH-2026-3'"))
                 .toInt(),
             1);
    // The extra 50.00 on 628 brings the profit down to 199.50 and 401.01 down to -1410.50.
    QCOMPARE(balances(QStringLiteral("2026-03")),
             QStringLiteral("121:-199.50 371.01:200.00 401.01:-1410.50 4111:1452.00 4426.01:210.00 4427.01:-252.00"));
}

// A processing meant to post that found nothing to post says so; one that
// posted, or computed, says nothing.
void TestShippedProcessing::saysWhenNothingIsPosted_data()
{
    QTest::addColumn<bool>("payroll");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("workingDate");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<bool>("said");
    // June has no journal rows at all.
    QTest::newRow("closing a month without revenue or expense")
        << false << QStringLiteral("90.01") << QStringLiteral("2026-06-15") << QString() << true;
    QTest::newRow("salary calculation without records")
        << true << QStringLiteral("21.01") << QStringLiteral("2026-03-15") << QString() << true;
    // The only salary record was validated in January, while the working date is in March.
    QTest::newRow("salary calculation of an older month's record only")
        << true << QStringLiteral("21.01") << QStringLiteral("2026-03-15")
        << QStringLiteral("INSERT INTO salar_salarii (id_personal, salar_brut, data_validare) VALUES (1, 3000, "
                          "'2026-01-31')")
        << true;
    // A record without a validation date is expected to be calculated, so no notice is shown.
    QTest::newRow("salary calculation of a record")
        << true << QStringLiteral("21.01") << QStringLiteral("2026-03-15")
        << QStringLiteral("INSERT INTO salar_salarii (id_personal, salar_brut) VALUES (1, 3000)") << false;
}

void TestShippedProcessing::saysWhenNothingIsPosted()
{
    QFETCH(bool, payroll);
    QFETCH(QString, code);
    QFETCH(QString, workingDate);
    QFETCH(QString, setUp);
    QFETCH(bool, said);
    QSqlQuery q(QuorlixDb::company());
    // Cleared first, because a failing row skips the cleanup at the end.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM salar_salarii")));
    // An empty setUp runs no query.
    QVERIFY(setUp.isEmpty() || q.exec(setUp));
    setWorkingDate(workingDate);
    QuorlixMessageRecorder boxes;
    bool failed = true;
    // Payroll codes run on QPrelucrariSalarii and the others on QPrelucrari, both with a first
    // argument of 1 and the row's code.
    if (payroll) {
        QPrelucrariSalarii engine;
        failed = engine.runProcessing(1, code, QString());
    } else {
        QPrelucrari engine;
        failed = engine.runProcessing(1, code, QString());
    }
    QVERIFY(!failed);
    QCOMPARE(boxes.has(QStringLiteral("Prelucrari"),
                       QStringLiteral("Prelucrarea s-a terminat fara sa inregistreze vreun document")),
             said);
    // The count check ensures no other box appeared.
    QCOMPARE(boxes.count(), said ? 1 : 0);
    // Restores the shared state so the next row and later tests start from March with no salary
    // records.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM salar_salarii")));
    setWorkingDate(QStringLiteral("2026-03-15"));
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestShippedProcessing)
#include "tst_shipped_processing.moc"
