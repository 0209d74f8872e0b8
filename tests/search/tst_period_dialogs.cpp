/*
 * Runs the dated search dialogs end to end against a temporary catalogue database. Its
 * quorlix_users row for the user supplies the working date that the period buttons read when
 * clicked. The cases() table pairs each dialog's factory with a cast-based buildQuery caller, the
 * size it opens at with an empty settings store, the end of its default statement and the exact
 * settings keys it writes; most tests loop over its keys. Widgets are found by label caption,
 * button text or tool tip. init() clears the settings store and restores user, company, catalogue
 * schema and working date before every test, so nothing written by one test seeds the next.
 */
#include "qarhivadetaliisearchdialog.h"
#include "qarhivadocumentesearchdialog.h"
#include "qdocumentsearchdialog.h"
#include "qfacturisearchdialog.h"
#include "qhostwaresearchdialog.h"
#include "qoperatiisearchdialog.h"
#include "qsalarsearchdialog.h"
#include "qstocpreturisearchdialog.h"
#include "quorlix_data.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_search_common.h"
#include "quorlix_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

// The dated search dialogs as the editors run them: restored from the settings
// store, filled by the period buttons, verified by the search button, and
// storing their choices under their own keys when buildQuery() runs.
class TestPeriodDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void firstUse_data();
    void firstUse();
    void choicesRoundTrip_data();
    void choicesRoundTrip();
    void periodButtons_data();
    void periodButtons();
    void periodFailures();
    void malformedDatesRefused_data();
    void malformedDatesRefused();
    void numericFilterRefused_data();
    void numericFilterRefused();
    void sharedAndCompanyKeys();
    void variantKinds();
    void hostwarePeriod();
    void rejectedStoresNothing();
    void periodGroupTranslated_data();
    void periodGroupTranslated();

private:
    void setWorkingDate(const QDate &date);
    QString m_catalogue;
    QString m_company;
    QSqlDatabase m_catalogueDb;
};

namespace {
// One entry per dialog, keyed in cases() by a readable name.
struct Case {
    // Returns a new dialog. Each caller takes ownership, through unique_ptr or a scope.
    std::function<QQuorlixDialog *()> make;
    std::function<QString(QQuorlixDialog *)> build;
    // The size expected while the settings store has no Size key for the dialog.
    QSize size;
    QString tail;     // end of the statement with the defaults and December 2026
    QStringList keys; // every key written, the company being "acme"
};

// buildQuery is called on the concrete class. The static_cast is valid only when D is the type
// created by the same entry's make().
template <class D>
std::function<QString(QQuorlixDialog *)> builder()
{
    return [](QQuorlixDialog *d) { return static_cast<D *>(d)->buildQuery(); };
}

// The month period for the working date 2026-12-16, shared by most tails.
const QString kPeriod = QStringLiteral("date_operation BETWEEN '2026-12-01' AND '2026-12-31' ");

// Prefixes every name, e.g. "arhdocsearch/" and "dela" give "arhdocsearch/dela".
QStringList withPrefix(const QString &prefix, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << prefix + n;
    return out;
}

const QMap<QString, Case> &cases()
{
    // A function-local static, built once on first call. QMap keeps its keys sorted, so every loop
    // and data table runs alphabetically, from "archived documents" to "salaries".
    static const QMap<QString, Case> c = [] {
        QMap<QString, Case> m;
        // Key names shared by the two archived-row entries, which store them under different
        // prefixes.
        const QStringList arhdet = {"Size", "articol", "cantitate", "pretintrare", "pretvanzare", "intrari", "iesiri",
                                    "tipdoc", "sortarticol", "sortcantitate", "sortpretintrare", "sortpretvanzare",
                                    "sortdataop", "nesortat"};
        // Besides its own keys, this entry writes the archive documents' period keys. That is how
        // the period passes between archive searches.
        m.insert("archived rows",
                 {[] { return new QArhivaDetaliiSearchDialog("2", "5", "1", "1", "t"); },
                  builder<QArhivaDetaliiSearchDialog>(), QSize(684, 360),
                  "AND " + kPeriod + " AND gest_arhiva_doc.id_document ='5'  ORDER BY gest_arhiva_doc.id_arhiva_doc",
                  withPrefix("arhdetsearch/", arhdet) + QStringList{"arhdocsearch/dela", "arhdocsearch/panala"}});
        // Built with kind "3". It stores under arhdetaliisearch/ where the plain dialog uses
        // arhdetsearch/, yet its statement tail is identical.
        m.insert("archived rows variant",
                 {[] { return new QStocPreturiSearchDialog("3", "5", "1", "1", "t"); },
                  builder<QStocPreturiSearchDialog>(), QSize(684, 360),
                  "AND " + kPeriod + " AND gest_arhiva_doc.id_document ='5'  ORDER BY gest_arhiva_doc.id_arhiva_doc",
                  withPrefix("arhdetaliisearch/", arhdet) + QStringList{"arhdocsearch/dela", "arhdocsearch/panala"}});
        m.insert("archived documents",
                 {[] { return new QArhivaDocumenteSearchDialog("2", "5", "1", "1", "t"); },
                  builder<QArhivaDocumenteSearchDialog>(), QSize(684, 360),
                  kPeriod + " AND anulat != 'A'GROUP BY gest_arhiva_doc.id_arhiva_doc ORDER BY gest_arhiva_doc.id_arhiva_doc",
                  withPrefix("arhdocsearch/", {"Size", "dela", "panala", "partener", "nrdoc", "nrdocaux", "feldoc", "tipdoc",
                                               "alldoc", "sortpartener", "sortnumardoc", "sortnumardocaux", "sortdataop",
                                               "nesortat", "scadenta"})});
        // Size is stored without the company. Everything else goes under acme_docsearch/, because
        // g_currentDatabase is "acme" when the keys are written.
        m.insert("journal documents",
                 {[] { return new QDocumentSearchDialog(false, "3", "8", "1", "1", "t"); },
                  builder<QDocumentSearchDialog>(), QSize(684, 360), " AND " + kPeriod + " ORDER BY quorlix_centr_row.id_centr_row",
                  QStringList{"docsearch/Size"}
                      + withPrefix("acme_docsearch/", {"dela", "panala", "explic", "nrdoc", "centr", "jurn", "allop",
                                                       "sortexplic", "sortnumardoc", "sortdataop", "sortcentr", "nesortat"})});
        // Writes the journal search's per-company keys (plus contgest) alongside its own
        // operatiisearch ones, so the two share period and filters. It alone opens at 697x485, and
        // its period filters date_centr_cont.
        m.insert("entry lines",
                 {[] { return new QOperatiiSearchDialog(true, "3", "8", "1", "1", "t"); },
                  builder<QOperatiiSearchDialog>(), QSize(697, 485),
                  "AND date_centr_cont BETWEEN '2026-12-01' AND '2026-12-31'  ORDER BY id_centr_cont",
                  QStringList{"operatiisearch/Size"}
                      + withPrefix("acme_docsearch/", {"dela", "panala", "explic", "nrdoc", "contgest", "centr", "jurn", "allop"})
                      + withPrefix("acme_operatiisearch/", {"cont", "suma", "debit", "credit", "toate", "sortcont", "sortsuma",
                                                            "sortdebitcredit", "sortexplic", "sortnumardoc", "sortdataop",
                                                            "nesortat", "numaivalori"})});
        // The invoice tail begins with the join between gest_clienti and gest_arhiva_doc before
        // the period.
        m.insert("invoices",
                 {[] { return new QFacturiSearchDialog("1", "1", 1, "t"); }, builder<QFacturiSearchDialog>(), QSize(684, 360),
                  "gest_clienti.id_arhiva_doc = gest_arhiva_doc.id_arhiva_doc AND " + kPeriod
                      + " ORDER BY gest_arhiva_doc.id_arhiva_doc",
                  withPrefix("facturisearch/", {"Size", "dela", "panala", "partener", "nrdoc", "nrdocaux", "suma", "useperiod",
                                                "usepartener", "neachitate", "alldoc", "sortpartener", "sortnumardoc",
                                                "sortnumardocaux", "sortdataop", "nesortat"})});
        // The empty tail makes endsWith() hold for any statement. buildQuery returns an empty
        // string here and stores only the size and the period.
        m.insert("hostware", {[] { return new QHostwareSearchDialog("t"); }, builder<QHostwareSearchDialog>(), QSize(684, 360),
                              QString(), QStringList{"hostwaresearch/Size", "hostwaresearch/dela", "hostwaresearch/panala"}});
        // The per-company keys put the company after the dialog name, as salarsearch_acme/. The
        // default tail carries no date clause.
        m.insert("salaries",
                 {[] { return new QSalarSearchDialog("t"); }, builder<QSalarSearchDialog>(), QSize(684, 360),
                  "AND salar_grupe.id_salar_grupa=salar_salarii.id_salar_grupa  ORDER BY salar_salarii.id_salar",
                  withPrefix("salarsearch_acme/", {"dela", "panala", "nume", "grupa", "tipgrupa", "plata"})
                      + withPrefix("salarsearch/", {"Size", "actuale", "sortnume", "sortgrupa", "nesortat"})});
        return m;
    }();
    return c;
}

// Returns the buddy of the first label whose text equals the caption exactly, mnemonic ampersand
// included. It returns null if no label matches or the buddy is not a QLineEdit.
QLineEdit *field(QWidget *dialog, const QString &caption)
{
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->text() == caption)
            return qobject_cast<QLineEdit *>(label->buddy());
    return nullptr;
}

// Buttons with an icon and no text are matched by tool tip instead, so either kind of period
// button can be found by the same word.
QAbstractButton *button(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->text() == text || (b->text().isEmpty() && b->toolTip() == text))
            return b;
    return nullptr;
}

// A default QSettings uses the organisation and application names set in initTestCase. The keys
// are sorted so comparisons ignore write order.
QStringList storedKeys()
{
    QSettings s;
    QStringList keys = s.allKeys();
    keys.sort();
    return keys;
}
} // namespace

// The names must be set before any QSettings is built here or in the dialogs, because they choose
// the settings store.
void TestPeriodDialogs::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("qtQuorlix-2"));
    QuorlixTest::useTestLogin();
    m_catalogue = QuorlixTest::createDatabase(QStringLiteral("cat"));
    m_catalogueDb = QuorlixTest::connect(QStringLiteral("catalogue"), m_catalogue);
    QString err;
    // A minimal users table holding only the user and a working date. The error text from execAll
    // explains any failure.
    QVERIFY2(QuorlixTest::execAll(m_catalogueDb,
                                  {QStringLiteral("CREATE TABLE quorlix_users (username VARCHAR(80) PRIMARY KEY, "
                                                  "data_curenta DATE)"),
                                   QStringLiteral("INSERT INTO quorlix_users VALUES ('ana','2026-12-16')")},
                                  &err),
             qPrintable(err));
    // The dialogs read quorlix_users from this schema. periodFailures points it elsewhere and
    // init() points it back.
    QuorlixSearch::setCatalogueSchema(m_catalogue);
    // The company connection is named after the company database, as after login;
    // the keys below use "acme", the name the dialogs see.
    m_company = QuorlixTest::createDatabase(QStringLiteral("co"));
    QuorlixTest::connect(QStringLiteral("acme"), m_company);
    g_currentDatabase = QStringLiteral("acme");
    g_userName = QStringLiteral("ana");
}

// Runs before each test. It undoes the user, company and schema changes of periodFailures and
// sharedAndCompanyKeys, and the date changes of periodButtons and hostwarePeriod.
void TestPeriodDialogs::init()
{
    QuorlixTest::clearSettings();
    QuorlixSearch::setCatalogueSchema(m_catalogue);
    g_userName = QStringLiteral("ana");
    g_currentDatabase = QStringLiteral("acme");
    setWorkingDate(QDate(2026, 12, 16));
}

void TestPeriodDialogs::cleanupTestCase()
{
    QSqlDatabase::database(QStringLiteral("acme")).close();
    m_catalogueDb.close();
    QuorlixTest::dropDatabase(m_company);
    QuorlixTest::dropDatabase(m_catalogue);
}

// Changes only the row for 'ana'. Dialogs read it when a period button is clicked, so it may be
// set after they are built.
void TestPeriodDialogs::setWorkingDate(const QDate &date)
{
    QSqlQuery q(m_catalogueDb);
    QVERIFY(q.exec(QStringLiteral("UPDATE quorlix_users SET data_curenta='%1' WHERE username='ana'")
                       .arg(date.toString(Qt::ISODate))));
}

void TestPeriodDialogs::firstUse_data()
{
    QTest::addColumn<QString>("name");
    // One row per cases() key, shared by choicesRoundTrip.
    for (const QString &n : cases().keys())
        QTest::newRow(qPrintable(n)) << n;
}

void TestPeriodDialogs::firstUse()
{
    QFETCH(QString, name);
    const Case &c = cases()[name];
    // Records message boxes instead of showing them, so refusals can be checked without a user.
    QuorlixMessageRecorder boxes;
    std::unique_ptr<QQuorlixDialog> d(c.make());
    // No Size key exists yet, so the dialog opens at its built-in size.
    QCOMPARE(d->size(), c.size);
    QLineEdit *from = field(d.get(), "De &la");
    QVERIFY(from);
    QVERIFY(from->text().isEmpty());
    // The empty From date refuses the search.
    d->verifyQuorlixInputLines();
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(boxes.has("Eroare", "Introduceti o data valida"));
    QAbstractButton *month = button(d.get(), "Luna");
    QVERIFY(month);
    // With working date 2026-12-16 the month button fills 2026-12-01 to 2026-12-31.
    month->click();
    QCOMPARE(from->text(), QStringLiteral("2026-12-01"));
    QCOMPARE(field(d.get(), "&Pana la")->text(), QStringLiteral("2026-12-31"));
    d->verifyQuorlixInputLines();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    const QString sql = c.build(d.get());
    // The full statement is printed when the tail does not match.
    QVERIFY2(sql.endsWith(c.tail), qPrintable(sql));
    QStringList expected = c.keys;
    expected.sort();
    // Exactly the listed keys are written, Size among them, and this is checked while the dialog
    // still exists.
    QCOMPARE(storedKeys(), expected);
}

void TestPeriodDialogs::choicesRoundTrip_data() { firstUse_data(); }

void TestPeriodDialogs::choicesRoundTrip()
{
    QFETCH(QString, name);
    const Case &c = cases()[name];
    QStringList texts;
    QList<bool> states;
    {
        // The first dialog lives only in this scope, so it is destroyed before the second one
        // reads the stored choices.
        std::unique_ptr<QQuorlixDialog> d(c.make());
        int i = 0;
        // The counter runs across every edit, so each value differs. Date edits get ISO dates such
        // as 2025-01-11, numeric filters a comparison such as ">2", and other edits a pattern such
        // as "^v3".
        for (QQuorlixLineEdit *e : d->findChildren<QQuorlixLineEdit *>()) {
            if (qobject_cast<QDateLineEdit *>(e))
                e->setText(QStringLiteral("2025-0%1-1%1").arg(++i));
            else if (qobject_cast<QNumericFilterLineEdit *>(e))
                e->setText(QStringLiteral(">%1").arg(++i));
            else
                e->setText(QStringLiteral("^v%1").arg(++i));
            texts << e->text();
        }
        // Every check box flipped; in each group the first radio chosen.
        for (QCheckBox *b : d->findChildren<QCheckBox *>())
            b->setChecked(!b->isChecked());
        // Radios are grouped by parent widget, and checking the first radio of each parent selects
        // one choice per group.
        QSet<QObject *> groups;
        for (QRadioButton *r : d->findChildren<QRadioButton *>())
            if (!groups.contains(r->parent())) {
                groups.insert(r->parent());
                r->setChecked(true);
            }
        // States are taken after all changes, for every checkable button in findChildren order.
        // Both lists are compared by position.
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->isCheckable())
                states << b->isChecked();
        // The resize comes before buildQuery, which stores the size together with the choices.
        // verifyQuorlixInputLines is never called.
        d->resize(801, 502);
        c.build(d.get());
    }
    std::unique_ptr<QQuorlixDialog> again(c.make());
    // The second dialog opens at the stored size instead of its built-in one.
    QCOMPARE(again->size(), QSize(801, 502));
    QStringList textsAgain;
    for (QQuorlixLineEdit *e : again->findChildren<QQuorlixLineEdit *>())
        textsAgain << e->text();
    QCOMPARE(textsAgain, texts);
    QList<bool> statesAgain;
    for (QAbstractButton *b : again->findChildren<QAbstractButton *>())
        if (b->isCheckable())
            statesAgain << b->isChecked();
    QCOMPARE(statesAgain, states);
}

void TestPeriodDialogs::periodButtons_data()
{
    QTest::addColumn<QDate>("working");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // One period per button. The week runs Monday to Sunday: Wednesday 2026-12-16 gives 14 to 20,
    // and Sunday 2026-12-13 closes the week of 7 to 13. February 2024 ends on the 29th.
    QTest::newRow("day") << QDate(2026, 12, 16) << "Ziua" << "2026-12-16" << "2026-12-16";
    QTest::newRow("week of a wednesday") << QDate(2026, 12, 16) << "Saptamana" << "2026-12-14" << "2026-12-20";
    QTest::newRow("week of a sunday") << QDate(2026, 12, 13) << "Saptamana" << "2026-12-07" << "2026-12-13";
    QTest::newRow("month, leap february") << QDate(2024, 2, 10) << "Luna" << "2024-02-01" << "2024-02-29";
    QTest::newRow("month ending the year") << QDate(2026, 12, 31) << "Luna" << "2026-12-01" << "2026-12-31";
    QTest::newRow("year") << QDate(2026, 6, 30) << "Anul" << "2026-01-01" << "2026-12-31";
}

void TestPeriodDialogs::periodButtons()
{
    QFETCH(QDate, working);
    QFETCH(QString, button);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Set before any dialog exists, so every dialog in the loop reads the same date.
    setWorkingDate(working);
    // Every dialog's buttons, captioned or tool-tip only, reach the same period.
    for (const QString &name : cases().keys()) {
        std::unique_ptr<QQuorlixDialog> d(cases()[name].make());
        // The leading :: picks the helper, because the fetched QString named button hides it.
        QAbstractButton *b = ::button(d.get(), button);
        QVERIFY2(b, qPrintable(name));
        b->click();
        QCOMPARE(field(d.get(), "De &la")->text(), from);
        QCOMPARE(field(d.get(), "&Pana la")->text(), to);
    }
}

void TestPeriodDialogs::periodFailures()
{
    QuorlixMessageRecorder boxes;
    // Both dialogs are built before the user and schema change, so the failures come from the
    // click itself.
    std::unique_ptr<QQuorlixDialog> facturi(cases()["invoices"].make());
    std::unique_ptr<QQuorlixDialog> operatii(cases()["entry lines"].make());
    // No row for the user: nothing changes, nothing is shown.
    g_userName = QStringLiteral("nobody");
    button(facturi.get(), "Luna")->click();
    QVERIFY(field(facturi.get(), "De &la")->text().isEmpty());
    QVERIFY(boxes.isEmpty());
    // A failing statement: the box "Eroare", except in the entry lines search.
    g_userName = QStringLiteral("ana");
    // Points the lookup at a schema that does not exist, so the working-date statement fails.
    // init() restores the schema for the next test.
    QuorlixSearch::setCatalogueSchema(m_catalogue + QStringLiteral("_gone"));
    button(facturi.get(), "Luna")->click();
    // The invoice search shows exactly one box and leaves From empty.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Eroare"));
    QVERIFY(field(facturi.get(), "De &la")->text().isEmpty());
    button(operatii.get(), "Luna")->click();
    // The count stays at 1: the entry lines search shows no box of its own and also leaves From
    // empty.
    QCOMPARE(boxes.count(), 1);
    QVERIFY(field(operatii.get(), "De &la")->text().isEmpty());
}

// A date with a time, a trailing letter or slashes is no date: the search is
// refused, never run from a part of it.
void TestPeriodDialogs::malformedDatesRefused_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::newRow("From with a time") << "De &la" << "2026-12-01 12:00";
    QTest::newRow("From with a letter after") << "De &la" << "2026-12-01x";
    QTest::newRow("To with a letter after") << "&Pana la" << "2026-12-31x";
    QTest::newRow("To with slashes") << "&Pana la" << "2026/12/31";
}

void TestPeriodDialogs::malformedDatesRefused()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QuorlixMessageRecorder boxes;
    std::unique_ptr<QQuorlixDialog> d(cases()[QStringLiteral("entry lines")].make());
    // The month fills both dates validly, so only the overwritten field causes the refusal.
    button(d.get(), "Luna")->click();
    field(d.get(), caption)->setText(typed);
    d->verifyQuorlixInputLines();
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.has("Eroare", "Introduceti o data valida"));
    // Verification alone writes no setting.
    QVERIFY(storedKeys().isEmpty());
}

void TestPeriodDialogs::numericFilterRefused_data()
{
    // Each row names a dialog and the caption of one numeric filter. The entry lines search has
    // two of them.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("quantity") << "archived rows" << "&Cantitate";
    QTest::newRow("sale price") << "archived rows variant" << "Pret &vanzare";
    QTest::newRow("amount") << "entry lines" << "&Suma";
    QTest::newRow("cont_gest") << "entry lines" << "&C.gest";
    QTest::newRow("unpaid") << "invoices" << "&Suma";
    QTest::newRow("to pay") << "salaries" << "&Rest de plata";
}

void TestPeriodDialogs::numericFilterRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QuorlixMessageRecorder boxes;
    std::unique_ptr<QQuorlixDialog> d(cases()[name].make());
    button(d.get(), "Luna")->click();
    QLineEdit *e = field(d.get(), caption);
    QVERIFY(e);
    // Each of these is refused: a bare number, a comparison followed by OR, and blank text, which
    // is not treated as an empty filter.
    for (const QString &bad : {QStringLiteral("100"), QStringLiteral("=1 OR 1=1"), QStringLiteral(" ")}) {
        e->setText(bad);
        d->verifyQuorlixInputLines();
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(boxes.has("Eroare", "=100"));
    }
    // A range comparison passes verification.
    e->setText(QStringLiteral("between 1 and 2"));
    d->verifyQuorlixInputLines();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    // buildQuery never ran, so nothing is stored.
    QVERIFY(storedKeys().isEmpty());
}

void TestPeriodDialogs::sharedAndCompanyKeys()
{
    // The archive's period goes from one archive search to the others.
    {
        // Each block destroys its dialog after buildQuery has stored its choices.
        QArhivaDocumenteSearchDialog d("2", "5", "1", "1", "t");
        field(&d, "De &la")->setText("2026-01-05");
        field(&d, "&Pana la")->setText("2026-01-09");
        d.buildQuery();
    }
    // Kind "2" dialogs of both archived-row classes open with the period the document search
    // stored.
    QArhivaDetaliiSearchDialog rows("2", "5", "1", "1", "t");
    QCOMPARE(field(&rows, "De &la")->text(), QStringLiteral("2026-01-05"));
    QStocPreturiSearchDialog variant("2", "5", "1", "1", "t");
    QCOMPARE(field(&variant, "&Pana la")->text(), QStringLiteral("2026-01-09"));

    // Journal documents and entry lines share period, filters and journal choice per company.
    {
        QDocumentSearchDialog d(false, "3", "8", "1", "1", "t");
        field(&d, "De &la")->setText("2026-02-01");
        field(&d, "&Explicatii")->setText("^Plata");
        // Besides the filters, the journal choice and a sort radio are set, to show which of them
        // carry over.
        button(&d, "Numai in jurnalul curent")->setChecked(true);
        button(&d, "Data operatie")->setChecked(true);
        d.buildQuery();
    }
    {
        QOperatiiSearchDialog o(false, "3", "8", "1", "1", "t");
        QCOMPARE(field(&o, "De &la")->text(), QStringLiteral("2026-02-01"));
        QCOMPARE(field(&o, "&Explicatii")->text(), QStringLiteral("^Plata"));
        QVERIFY(button(&o, "Numai in jurnalul curent")->isChecked());
        QVERIFY(button(&o, "Nesortat")->isChecked()); // sort keys are not shared
    }
    // The company part of the keys changes, so nothing stored for acme is found. The dialog falls
    // back to its empty period and the "Toate" choice.
    g_currentDatabase = QStringLiteral("other");
    QOperatiiSearchDialog elsewhere(false, "3", "8", "1", "1", "t");
    QVERIFY(field(&elsewhere, "De &la")->text().isEmpty());
    QVERIFY(button(&elsewhere, "Toate")->isChecked());
    // The salary search also reads per-company keys and starts empty for "other".
    QSalarSearchDialog salaries("t");
    QVERIFY(field(&salaries, "&Nume sau prenume")->text().isEmpty());
}

void TestPeriodDialogs::variantKinds()
{
    // Kinds "0" and "1" build an empty statement and store nothing, even with a full period.
    for (const QString &kind : {QStringLiteral("0"), QStringLiteral("1")}) {
        QStocPreturiSearchDialog d(kind, "5", "1", "1", "t");
        button(&d, "Luna")->click();
        QCOMPARE(d.buildQuery(), QString());
        QVERIFY(storedKeys().isEmpty());
    }
    QArhivaDetaliiSearchDialog rows("3", "5", "1", "1", "t");
    QStocPreturiSearchDialog variant("3", "5", "1", "1", "t");
    // Both kind "3" dialogs get identical input: the month period, an article with an apostrophe,
    // outputs only, and the sale-price sort.
    for (QQuorlixDialog *d : {static_cast<QQuorlixDialog *>(&rows), static_cast<QQuorlixDialog *>(&variant)}) {
        button(d, "Luna")->click();
        field(d, "A&rticol")->setText("O'Neil");
        button(d, "Numai iesirile")->setChecked(true);
        button(d, "Pret vanzare")->setChecked(true);
    }
    // The two classes build the same statement for the same choices.
    QCOMPARE(variant.buildQuery(), rows.buildQuery());
}

void TestPeriodDialogs::hostwarePeriod()
{
    // With working date 2011-03-17 the month runs from 2011-03-01 to 2011-03-31.
    setWorkingDate(QDate(2011, 3, 17));
    QHostwareSearchDialog d("t");
    button(&d, "Luna")->click();
    d.verifyQuorlixInputLines();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The hostware search returns no statement but still stores the period under its own keys.
    QCOMPARE(d.buildQuery(), QString());
    QSettings s;
    QCOMPARE(s.value("hostwaresearch/dela").toString(), QStringLiteral("2011-03-01"));
    QCOMPARE(s.value("hostwaresearch/panala").toString(), QStringLiteral("2011-03-31"));
}

void TestPeriodDialogs::rejectedStoresNothing()
{
    for (const QString &name : cases().keys()) {
        std::unique_ptr<QQuorlixDialog> d(cases()[name].make());
        button(d.get(), "Anul")->click();
        d->resize(900, 700);
        // Rejecting after a period change and a resize writes nothing, not even Size.
        d->reject();
    }
    QVERIFY(storedKeys().isEmpty());
}

void TestPeriodDialogs::periodGroupTranslated_data()
{
    QTest::addColumn<QString>("name");
    // The shared form texts in the family's context and in a dialog that keeps its own.
    QTest::newRow("archived documents") << QStringLiteral("archived documents");
    QTest::newRow("salaries") << QStringLiteral("salaries");
    QTest::newRow("entry lines") << QStringLiteral("entry lines");
}

void TestPeriodDialogs::periodGroupTranslated()
{
    QFETCH(QString, name);
    // Loaded from the program's data directory. The test fails if the catalogue file is missing.
    QTranslator hu;
    QVERIFY(hu.load(QuorlixData::path(QStringLiteral("lang/qtQuorlix_hu.qm"))));
    // Installed only while the dialog is built, which is when its texts are translated. It is
    // removed before the checks and before the local translator goes out of scope.
    QVERIFY(QCoreApplication::installTranslator(&hu));
    std::unique_ptr<QQuorlixDialog> d(cases()[name].make());
    QCoreApplication::removeTranslator(&hu);
    QStringList titles;
    for (QGroupBox *box : d->findChildren<QGroupBox *>())
        titles << box->title();
    // Each failure prints all group titles joined by '|'.
    QVERIFY2(titles.contains(QStringLiteral("Időszak")), qPrintable(titles.join(QLatin1Char('|'))));
    QVERIFY2(titles.contains(QStringLiteral("Szűrők")), qPrintable(titles.join(QLatin1Char('|'))));
    // The translated captions keep their mnemonics, so they are matched with the ampersand.
    QVERIFY(field(d.get(), QStringLiteral("&Ettől")));
    QVERIFY(field(d.get(), QStringLiteral("&Eddig")));
}

QTEST_MAIN(TestPeriodDialogs)
#include "tst_period_dialogs.moc"
