// The chart-of-accounts picker behind the account fields' lookup.
#include "qplanconteditor.h"
#include "qquorlixtableview.h"
#include "qstandardlineedits.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_test.h"
#include "quorlix_ui.h"

#include <QtTest>

// Every slot opens the picker over the database that initTestCase fills; nothing is written to it
// after setup.
class TestAccountPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pickList_data();
    void pickList();
    void fieldTakesThePickedAccount_data();
    void fieldTakesThePickedAccount();

private:
    // Name of the database that initTestCase creates and cleanupTestCase drops.
    QString m_db;
};

void TestAccountPicker::initTestCase()
{
    QuorlixTest::useTestLogin();
    m_db = QuorlixTest::createDatabase(QStringLiteral("apk"));
    QString error;
    // The table has only the columns the picker reads. 4111 has type 0 and valid 1, 4111.09 has
    // valid 2, and the rest have type 1 and valid 0; 4111.02 is inserted before 4111.01.
    QVERIFY2(QuorlixTest::execAll(QuorlixTest::connect(m_db, m_db), {
        QStringLiteral("CREATE TABLE quorlix_plan_cont (id_account INT AUTO_INCREMENT PRIMARY KEY, "
                       "value_account VARCHAR(20) NOT NULL UNIQUE, name_account VARCHAR(255) NOT NULL DEFAULT '', "
                       "type_account TINYINT NOT NULL DEFAULT 1, valid_account TINYINT NOT NULL DEFAULT 0) ENGINE=InnoDB"),
        QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, type_account, valid_account) VALUES "
                       "('4111','Clienti',0,1), ('4111.02','Client B',1,0), ('4111.01','Client A',1,0), "
                       "('4111.09','Inchis',1,2), ('5121','Banca',1,0), ('3401','Altul',1,0)"),
    }, &error), qPrintable(error));
    // The editor opens the database that this global names.
    g_currentDatabase = m_db;
    // Registered before any field's F9 can open the picker.
    QPlanContEditor::registerAccountPicker();
}

void TestAccountPicker::cleanupTestCase() { QuorlixTest::dropDatabase(m_db); }

void TestAccountPicker::pickList_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("accounts");
    // Only the usable analytics under 4111, in symbol order although they were inserted the other
    // way round; 4111 itself and 4111.09 are left out.
    QTest::newRow("prefix") << "4111" << QStringList{"4111.01", "4111.02"};
    // The prefix must match from the start: 401 does not match 3401.
    QTest::newRow("anchored at the start") << "401" << QStringList{};
    QTest::newRow("empty prefix: all usable") << "" << QStringList{"3401", "4111.01", "4111.02", "5121"};
    // A quote in the prefix matches nothing and raises no error box.
    QTest::newRow("quote is only a character") << "41'" << QStringList{};
}

void TestAccountPicker::pickList()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, accounts);
    QuorlixMessageRecorder boxes;
    QPlanContEditor picker(true, prefix, QStringLiteral("Cautare cont"));
    QAbstractItemModel *model = picker.view()->model();
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 1).data().toString();
    QCOMPARE(shown, accounts);
    QVERIFY(boxes.isEmpty());
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Denumire Cont"));
}

void TestAccountPicker::fieldTakesThePickedAccount_data()
{
    QTest::addColumn<QString>("how"); // "enter", "double click" or "cancel"
    QTest::addColumn<QString>("expected");
    QTest::newRow("Enter on the second row") << "enter" << "4111.02";
    QTest::newRow("double click") << "double click" << "4111.02";
    // Cancel leaves the field's text as it was.
    QTest::newRow("cancel") << "cancel" << "4111";
}

void TestAccountPicker::fieldTakesThePickedAccount()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    // The field starts at 4111, so the picker lists 4111.01 and 4111.02 and row 1 is 4111.02.
    QAccountLineEdit field(QStringLiteral("4111"));
    QuorlixUiRecorder ui;
    ui.answerDialog([how](QDialog *d) {
        auto *picker = qobject_cast<QPlanContEditor *>(d);
        // Any other dialog is answered with -1, so it is not mistaken for the picker.
        if (!picker)
            return -1;
        QQuorlixTableView *view = picker->view();
        const QModelIndex second = view->model()->index(1, 1);
        view->setCurrentIndex(second);
        if (how == QLatin1String("enter"))
            QTest::keyClick(view, Qt::Key_Return);
        else if (how == QLatin1String("double click"))
            Q_EMIT view->doubleClicked(second);
        // For "cancel" nothing is pressed, so the dialog's unaccepted result is returned and the
        // field keeps 4111.
        return d->result();
    });
    // F9 on the field opens the picker; exactly one dialog, with the picker's title, must appear.
    QTest::keyClick(&field, Qt::Key_F9);
    QCOMPARE(ui.requests().size(), 1);
    QCOMPARE(ui.requests().first().title, QStringLiteral("Cautare cont"));
    QCOMPARE(field.text(), expected);
}

QTEST_MAIN(TestAccountPicker)
#include "tst_accountpicker.moc"
