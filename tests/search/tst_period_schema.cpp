/*
 * Runs every dated search statement against a company database built by the test schema helpers,
 * and checks one period button of the invoice search dialog against a working date stored in the
 * catalogue. initTestCase creates the company, opens a connection named after it and points
 * g_currentDatabase at it. The data-driven test then builds each statement from a fully filled
 * SearchState and executes it, toggling one boolean at a time. The user made at start gets its row
 * inserted by the dialog test, and cleanupTestCase deletes it before dropping the company.
 */
#include "qfacturisearchdialog.h"
#include "quorlix_globals.h"
#include "quorlix_period_statements.h"
#include "quorlix_test.h"
#include "quorlix_test_schema.h"

#include <QSqlQuery>
#include <QtTest>
#include <functional>

using namespace QuorlixSearch;

// Every clause of the dated searches' statements, run on a company made by the
// shipped creation scripts, and the period buttons on the real catalogue.
class TestPeriodSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyClauseRuns_data();
    void everyClauseRuns();
    void workingDateFromCatalogue();

private:
    // Name of the created company, used both as the connection name and as the database name.
    QString m_company;
    // Unique user name; its catalogue row exists only after workingDateFromCatalogue inserts it.
    QString m_user;
};

void TestPeriodSchema::initTestCase()
{
    QuorlixTest::startProgramTests();
    QVERIFY(QuorlixTestSchema::ensureCatalogue());
    m_company = QuorlixTestSchema::createCompany(QStringLiteral("period"));
    QVERIFY(!m_company.isEmpty());
    QVERIFY(QuorlixTest::connect(m_company, m_company).isOpen());
    // documentState, operatiiState and salarState are given this value in everyClauseRuns, so it
    // must be set before the data rows run.
    g_currentDatabase = m_company;
    m_user = QuorlixTest::uniqueName(QStringLiteral("u"));
}

void TestPeriodSchema::cleanupTestCase()
{
    QSqlQuery q(QSqlDatabase::database(m_company));
    // Removes the row inserted by workingDateFromCatalogue; if that test did not run, the delete
    // matches nothing.
    q.exec(QStringLiteral("DELETE FROM quorlix.quorlix_users WHERE username='%1'").arg(m_user));
    QSqlDatabase::database(m_company).close();
    QuorlixTestSchema::dropCompany(m_company);
}

namespace {
using Statement = std::function<QString(const QSqlDatabase &, const SearchState &)>;
// One statement builder paired with the SearchState whose keys it reads; each lambda fixes the
// builder's remaining arguments.
struct Family {
    SearchState state;
    Statement statement;
};
}

void TestPeriodSchema::everyClauseRuns_data()
{
    QTest::addColumn<int>("index");
    // The count must equal the number of entries in the families list of everyClauseRuns, since
    // each row indexes that list with at().
    for (int i = 0; i < 11; ++i)
        QTest::newRow(qPrintable(QString::number(i))) << i;
}

void TestPeriodSchema::everyClauseRuns()
{
    QFETCH(int, index);
    const QString c = g_currentDatabase;
    const QList<Family> families = {
        {arhivaDetaliiState("arhdetsearch"), [](auto &db, auto &s) { return arhivaDetaliiStatement(db, s, "3"); }},
        {arhivaDocumenteState(), [](auto &db, auto &s) { return arhivaDocumenteStatement(db, s, "2", "3"); }},
        {arhivaDocumenteState(), [](auto &db, auto &s) { return arhivaDocumenteStatement(db, s, "9", ""); }},
        {documentState(c), [](auto &db, auto &s) { return documentStatement(db, s, false, "1", "2"); }},
        {documentState(c), [](auto &db, auto &s) { return documentStatement(db, s, true, "1", "2"); }},
        {operatiiState(c), [](auto &db, auto &s) { return operatiiStatement(db, s, false, "1", "2"); }},
        {operatiiState(c), [](auto &db, auto &s) { return operatiiStatement(db, s, true, "1", "2"); }},
        {facturiState(), [](auto &db, auto &s) { return facturiStatement(db, s, 0); }},
        {facturiState(), [](auto &db, auto &s) { return facturiStatement(db, s, 1); }},
        {salarState(c), [](auto &db, auto &s) { return salarStatement(db, s); }},
        {arhivaDetaliiState("arhdetaliisearch"), [](auto &db, auto &s) { return arhivaDetaliiStatement(db, s, ""); }},
    };
    const Family &f = families.at(index);
    QSqlDatabase db = QSqlDatabase::database(m_company);
    // Every field filled, so that every filter clause is there.
    SearchState filled = f.state;
    // Each text key gets a value that reaches its clause. The period bounds get a date and the
    // numeric keys get a range comparison. Every other key gets a string holding a regex anchor,
    // an alternation bar and an apostrophe, so quoting is exercised.
    for (const SearchState::Key &k : f.state.keys()) {
        if (k.defaultValue.typeId() == QMetaType::Bool)
            continue;
        static const QStringList numeric = {"cantitate", "pretintrare", "pretvanzare", "suma", "contgest", "plata"};
        QString v = QStringLiteral("^a|O'B");
        if (k.name == "dela" || k.name == "panala")
            v = QStringLiteral("2026-12-01");
        else if (numeric.contains(k.name))
            v = QStringLiteral("between -1 and 1");
        filled.set(k.name, v);
    }
    // Each choice on and off in turn, with the others at their defaults.
    for (const SearchState::Key &k : f.state.keys()) {
        if (k.defaultValue.typeId() != QMetaType::Bool)
            continue;
        for (const bool on : {true, false}) {
            SearchState s = filled;
            s.set(k.name, on);
            const QString sql = f.statement(db, s);
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(k.name + ": " + q.lastError().text() + "\n" + sql));
        }
    }
}

void TestPeriodSchema::workingDateFromCatalogue()
{
    QSqlQuery q(QSqlDatabase::database(m_company));
    // Gives this user a stored working date, which the dialog is expected to read once g_userName
    // names the user.
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO quorlix.quorlix_users (username, data_curenta) VALUES ('%1', '2024-02-18')")
                        .arg(m_user)),
             qPrintable(q.lastError().text()));
    g_userName = m_user;
    QFacturiSearchDialog d("1", "1", 0, "t");
    const auto buttons = d.findChildren<QAbstractButton *>();
    // Every button labelled Saptamana is clicked. The expected edits are the Monday-to-Sunday week
    // that ends on the stored date.
    for (QAbstractButton *b : buttons)
        if (b->text() == QStringLiteral("Saptamana"))
            b->click();
    const auto edits = d.findChildren<QDateLineEdit *>();
    // Exactly two date edits are expected, in child order: the first holds the start of the period
    // and the second its end.
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0)->text(), QStringLiteral("2024-02-12"));
    QCOMPARE(edits.at(1)->text(), QStringLiteral("2024-02-18"));
}

QTEST_MAIN(TestPeriodSchema)
#include "tst_period_schema.moc"
