/*
 * Drives the listing chooser and the listing-definition editor against a company that
 * ListingsFixture sets up, with message boxes and dialogs captured by recorders. initTestCase
 * inserts one accounting definition. Its name is the fixture user, its template name is padded
 * with spaces and its default format is 'N'. Both tests find that row by its id, and
 * cleanupTestCase deletes it before tearing the company down. chooserTabs checks which tab opens
 * first, what each tab lists and where the chosen row and tab are stored. editorTogglesAndEdits
 * edits cells of the definition through the editor and reads the stored columns back from the
 * database.
 */
#include "listings_fixture.h"
#include "qlistaritabdialog.h"
#include "qlistdialogstabdialog.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QListWidget>
#include <QSettings>
#include <QSqlRecord>
#include <QTabWidget>
#include <QtTest>

// The listing chooser and the listing-definition editor, offscreen.
class TestListingDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void chooserTabs();
    void editorTogglesAndEdits();

private:
    ListingsFixture::Company m_company;
    // Id of the definition inserted by initTestCase; it stays 0 if the insert never ran.
    int m_id = 0;
};

void TestListingDialogs::initTestCase()
{
    // Settings and locale start empty so the chooser falls back to its default tab and the
    // default-language names.
    QuorlixTest::clearSettings();
    g_locale.clear();
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("ldlg"), QStringLiteral("2026-03-05"), &error),
             qPrintable(error));
    QSqlQuery q(QuorlixDb::company());
    // name_dialog is the fixture user, so chooserTabs can find this row by that exact text. The
    // template name has leading, repeated and trailing spaces so the editor's simplified display
    // can be checked. The format 'N' is the value the toggle test starts from.
    QVERIFY(QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix.quorlix_listare_dialogs (code_dialog, name_dialog, "
                                              "format_filename, output_filename, default_format) "
                                              "VALUES ('!test', ?, '  a   b ', 'o.html', 'N')"),
                            {m_company.user}));
    m_id = q.lastInsertId().toInt();
}

void TestListingDialogs::cleanupTestCase()
{
    QSqlQuery q(QuorlixDb::company());
    // Deletes by the id kept from initTestCase, before the company is torn down.
    QuorlixDb::exec(q, QStringLiteral("DELETE FROM quorlix.quorlix_listare_dialogs WHERE id_dialog=?"), {m_id});
    ListingsFixture::tearDown(m_company);
}

void TestListingDialogs::chooserTabs()
{
    QuorlixMessageRecorder boxes;
    // With the listari group gone there is no remembered tab, so the dialog must pick its default.
    QSettings().remove(QStringLiteral("listari"));
    // The stock tab lists the definitions whose code starts with "00"; this count is what the list
    // must hold.
    const int stockCodes = QuorlixTest::scalar(QuorlixDb::company(),
                                               QStringLiteral("SELECT count(*) FROM quorlix.gest_listare_dialogs "
                                                              "WHERE code_dialog REGEXP '^00'")).toInt();
    {
        QListariTabDialog dialog;
        QCOMPARE(dialog.currentTab(), 1); // the stock tab first, without settings
        QCOMPARE(dialog.size(), QSize(400, 200));
        QCOMPARE(dialog.tab(1)->list()->count(), stockCodes);
        QVERIFY(stockCodes >= 1); // the shipped "Stoc"
        // Row 0 must be the lowest code, the same row as ORDER BY code_dialog LIMIT 1 below.
        dialog.tab(1)->list()->setCurrentRow(0);
        const QString id = dialog.getId();
        QCOMPARE(id, QuorlixTest::scalar(QuorlixDb::company(),
                                         QStringLiteral("SELECT id_dialog FROM quorlix.gest_listare_dialogs WHERE "
                                                        "code_dialog REGEXP '^00' ORDER BY code_dialog LIMIT 1")).toString());
        // The chooser's stock row lives in quorlix_users, the stock engine's in gest_users.
        QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                     QStringLiteral("SELECT gest_print_dialog_position FROM quorlix.quorlix_users "
                                                    "WHERE username=?"), {g_userName}).toInt(), 0);
        // Switching to tab 0 makes the accounting list the one getId reads from.
        dialog.tabWidget()->setCurrentIndex(0);
        QListWidget *accounting = dialog.tab(0)->list();
        const auto mine = accounting->findItems(m_company.user, Qt::MatchExactly);
        QCOMPARE(mine.size(), 1);
        accounting->setCurrentItem(mine.first());
        QCOMPARE(dialog.getId(), QString::number(m_id));
        // The accounting position is stored in print_dialog_position and equals the list row of
        // the chosen item.
        QCOMPARE(QuorlixTest::scalar(QuorlixDb::company(),
                                     QStringLiteral("SELECT print_dialog_position FROM quorlix.quorlix_users "
                                                    "WHERE username=?"), {g_userName}).toInt(),
                 accounting->row(mine.first()));
    }
    // The dialog was destroyed at the end of the block; the tab current then (0) is what it saved.
    QCOMPARE(QSettings().value(QStringLiteral("listari/currenttab")).toInt(), 0);
}

void TestListingDialogs::editorTogglesAndEdits()
{
    QuorlixMessageRecorder boxes;
    QListDialogsTabDialog dialog;
    // Tab 0 holds the accounting definitions, which include the one inserted by initTestCase.
    QCOMPARE(dialog.tabWidget()->count(), 3);
    QListDialogsTab *tab = dialog.tab(0);
    QVERIFY(tab->editAction()->isEnabled());
    QQuorlixSqlModel *model = tab->model();
    // Looks the row up by the id in column 0 rather than keeping a row number, and is called again
    // after each edit because the model may be reloaded and reordered; -1 means the id is not
    // listed.
    const auto rowOf = [&]() {
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->record(r).value(0).toInt() == m_id)
                return r;
        return -1;
    };
    // Reads a column straight from the database, so the check does not depend on what the model
    // shows.
    const auto stored = [&](const QString &column) {
        return QuorlixTest::scalar(QuorlixDb::company(),
                                   QStringLiteral("SELECT %1 FROM quorlix.quorlix_listare_dialogs WHERE id_dialog=?")
                                       .arg(column), {m_id}).toString();
    };
    int row = rowOf();
    QVERIFY(row >= 0);
    // 'N' -> 'D' -> 'N'; the edited cell stays current.
    for (const char *expected : {"D", "N"}) {
        tab->table()->setCurrentIndex(model->index(row, 5));
        tab->editRecord();
        QCOMPARE(stored(QStringLiteral("default_format")), QString::fromLatin1(expected));
        QCOMPARE(tab->table()->currentIndex(), model->index(rowOf(), 5));
    }
    // The template file: shown simplified, saved as typed.
    tab->table()->setCurrentIndex(model->index(rowOf(), 3));
    QString shown;
    {
        QuorlixUiRecorder ui;
        // The edit dialog is answered from inside: its line edit's text is captured, replaced, and
        // the dialog's own input check decides the result returned as the answer.
        ui.answerDialog([&](QDialog *d) {
            auto *edit = d->findChild<QQuorlixLineEdit *>();
            shown = edit->text();
            edit->setText(QStringLiteral("nou.txt"));
            static_cast<QQuorlixDialog *>(d)->verifyQuorlixInputLines();
            return d->result();
        });
        tab->editRecord();
    }
    // '  a   b ' is shown with the outer spaces dropped and inner runs reduced to one.
    QCOMPARE(shown, QStringLiteral("a b"));
    QCOMPARE(stored(QStringLiteral("format_filename")), QStringLiteral("nou.txt"));
    // The name column is not edited; no selection is refused.
    tab->table()->setCurrentIndex(model->index(rowOf(), 2));
    tab->editRecord();
    // Editing column 2 is not supported, yet it raises no message box.
    QVERIFY(boxes.isEmpty());
    tab->table()->clearSelection();
    tab->editRecord();
    // With nothing selected, editRecord refuses with an error box.
    QVERIFY(boxes.has(QStringLiteral("Eroare"), QStringLiteral("Select at least a cell")));
}

QTEST_MAIN(TestListingDialogs)
#include "tst_listing_dialogs.moc"
