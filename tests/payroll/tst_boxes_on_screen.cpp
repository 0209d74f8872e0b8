#include "../listings/listings_fixture.h"
#include "../listings/payroll_fixture.h"
#include "qquorlixtableview.h"
#include "qsalareditor.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The payroll's long boxes as the real message boxes, shown over the payroll
// window on a real screen of 1,600 x 1,000 (the test runs under Xvfb): each
// keeps its frame, its buttons and its advice or question inside the screen,
// whatever the length of the list it names, and a name's line breaks add no
// lines.
class TestBoxesOnScreen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void longBoxesFit_data();
    void longBoxesFit();
    void codePageQuestionWithLineBreaks();

private:
    bool exec(const QString &sql, const QVariantList &values = {});
    // Runs the editor's Tarvis import on `folder`; `codePage` answers a code-page question.
    void runImport(QSalarEditor *editor, const QString &folder, const std::function<int(QDialog *)> &codePage = {});
    // Employees and their uncomputed salaries, `count` of each; the first
    // named with line breaks.
    bool markedSalaries(int count);

    ListingsFixture::Company m_company;
};

// A name as an older file or a paste can hold it.
static const QString BrokenName = QStringLiteral("Ana\r\n\r\nMaria\n\n\n\n\t\n\n\n\n\n\n\n\n\n\n\n\n\nPop");

bool TestBoxesOnScreen::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::exec(q, sql, values))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

void TestBoxesOnScreen::initTestCase()
{
    qunsetenv("QUORLIX_DATA_DIR");
    QuorlixTest::clearSettings();
    g_locale = QStringLiteral("ro");
    g_toolButtonHide = false;
    // The screen the boxes are measured against.
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    QString error;
    QVERIFY2(ListingsFixture::setUp(&m_company, QStringLiteral("bos"), QStringLiteral("2026-03-15"), &error),
             qPrintable(error));
}

void TestBoxesOnScreen::cleanupTestCase() { ListingsFixture::tearDown(m_company); }

void TestBoxesOnScreen::init()
{
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_salarii")));
    QVERIFY(exec(QStringLiteral("DELETE FROM salar_personal")));
    QVERIFY(exec(QStringLiteral("INSERT INTO salar_grupe (id_salar_grupa, name_salar_grupa, type_grupa) "
                                "VALUES (50, 'Muncitori', 'LUNAR') ON DUPLICATE KEY UPDATE name_salar_grupa='Muncitori'")));
}

void TestBoxesOnScreen::runImport(QSalarEditor *editor, const QString &folder,
                                  const std::function<int(QDialog *)> &codePage)
{
    QuorlixUiRecorder ui;
    ui.answerDialog([&](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("loadpath"))->setText(folder);
        d->accept();
        return d->result();
    });
    if (codePage)
        ui.answerDialog(codePage);
    QVERIFY(QMetaObject::invokeMethod(editor, "importSalar"));
}

bool TestBoxesOnScreen::markedSalaries(int count)
{
    QStringList people;
    QStringList salaries;
    QVariantList values;
    for (int i = 1; i <= count; ++i) {
        people << QStringLiteral("(?, ?, ?, ?)");
        values << i << (i == 1 ? BrokenName : QStringLiteral("Popescu-Ionescu %1").arg(i))
               << QStringLiteral("Alexandra-Maria") << QStringLiteral("2%1").arg(800101000000LL + i, 12, 10, QLatin1Char('0'));
        salaries << QStringLiteral("(%1, %1, 50, 'Muncitor', 4000, 0, 1)").arg(i);
    }
    return exec(QStringLiteral("INSERT INTO salar_personal (id_personal, nume_personal, prenume_personal, "
                               "cod_numeric_personal) VALUES ")
                    + people.join(QLatin1Char(',')),
                values)
           && exec(QStringLiteral("INSERT INTO salar_salarii (id_salar, id_personal, id_salar_grupa, functia, salar_brut, "
                                  "avans, de_recalculat) VALUES ")
                   + salaries.join(QLatin1Char(',')));
}

void TestBoxesOnScreen::longBoxesFit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("advice"); // the last words, always in sight
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("import refused for 40 bad CNPs")
        << "import" << "Corectati CNP-urile in Tarvis (sau in fisa salariatilor) si importati din nou."
        << QList<int>{QMessageBox::Ok};
    QTest::newRow("bank export refused for 160 marked rows, one name with line breaks")
        << "export" << "Rulati intai calculul salariilor (Prelucrari, \"Calcul salarii\")."
        << QList<int>{QMessageBox::Ok};
    QTest::newRow("the listing's question on 160 marked rows")
        << "listing" << "Lista ar arata cifrele vechi. Listati totusi?"
        << QList<int>{QMessageBox::Yes, QMessageBox::No};
}

void TestBoxesOnScreen::longBoxesFit()
{
    QFETCH(QString, box);
    QFETCH(QString, advice);
    QFETCH(QList<int>, buttons);

    QTemporaryDir dir;
    if (box == QLatin1String("import")) {
        // Forty records whose codes the forms refuse, each named by the box.
        QList<QStringList> personal;
        for (int i = 1; i <= 40; ++i)
            personal << QStringList{QStringLiteral("Popescu-Ionescu %1").arg(i), QStringLiteral("Alexandra-Maria"),
                                    QStringLiteral("18001010%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("F"),
                                    QString()};
        QVERIFY(PayrollFixture::writePersonal(dir.filePath(QStringLiteral("PERSONAL.DBF")), personal));
        QVERIFY(PayrollFixture::writeSalarii(dir.filePath(QStringLiteral("SALARII.DBF")), {}));
    } else {
        QVERIFY(markedSalaries(160));
    }

    // The payroll window, as the user has it on the whole screen.
    QSalarEditor editor(QStringLiteral("Salarii"));
    editor.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QuorlixMessageRecorder boxes;
    boxes.defaultAnswer = QMessageBox::No;
    if (box == QLatin1String("import")) {
        runImport(&editor, dir.path());
    } else {
        editor.listView()->selectAll();
        QuorlixUiRecorder ui;
        QVERIFY(QMetaObject::invokeMethod(&editor, box == QLatin1String("export") ? "exportSalar" : "listSalar"));
        QVERIFY(ui.requests().isEmpty());
    }
    QCOMPARE(boxes.count(), 1);
    const QuorlixMessage::Request request = boxes.last();
    QVERIFY2(request.text.contains(advice), qPrintable(request.text));
    if (box == QLatin1String("import")) {
        // Every record named, none left out of the list.
        QVERIFY2(request.text.contains(QStringLiteral("inregistrarea 40 (Popescu-Ionescu 40 Alexandra-Maria)")),
                 qPrintable(request.text));
        QVERIFY(!request.text.contains(QStringLiteral("si inca")));
    } else {
        // The name stands on its one line.
        QVERIFY2(request.text.contains(QStringLiteral("Ana    Maria")), qPrintable(request.text));
        QVERIFY(!request.text.contains(QStringLiteral("\n\n\n")));
        QVERIFY(!request.text.contains(QLatin1Char('\r')) && !request.text.contains(QLatin1Char('\t')));
    }

    // The real box, shown over the window without a modal loop.
    const std::unique_ptr<QMessageBox> shown(QuorlixMessage::build(request));
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QRect screen = shown->screen()->availableGeometry();
    const auto onScreen = [&](const QWidget *w) {
        return w->isVisible() && screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))
               && shown->rect().contains(QRect(w->mapTo(shown.get(), QPoint(0, 0)), w->size()));
    };
    QVERIFY2(screen.contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(shown->frameGeometry().width()).arg(shown->frameGeometry().height())));
    QCOMPARE(shown->buttons().size(), buttons.size());
    for (int b : std::as_const(buttons)) {
        QAbstractButton *button = shown->button(QMessageBox::StandardButton(b));
        QVERIFY(button);
        QVERIFY(onScreen(button));
    }
    // The advice on a label of its own, never scrolled out of sight.
    const QLabel *adviceLabel = nullptr;
    for (const QLabel *label : shown->findChildren<QLabel *>())
        if (label->isVisible() && label->text().contains(advice))
            adviceLabel = label;
    QVERIFY(adviceLabel);
    QVERIFY(onScreen(adviceLabel));
    for (const QWidget *w = adviceLabel; w; w = w->parentWidget())
        QVERIFY(!qobject_cast<const QScrollArea *>(w));
    // Nothing of the text is lost: what does not fit scrolls.
    QString whole;
    for (const QLabel *label : shown->findChildren<QLabel *>())
        if (label->isVisible())
            whole += label->text();
    const QStringList paragraphs = request.text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString &paragraph : paragraphs)
        QVERIFY(whole.contains(paragraph));
    QVERIFY(!shown->findChildren<QScrollArea *>().isEmpty());
}

// The code-page question names the first names as each code page reads them:
// a name holding line breaks stays on its line, and the question its buttons
// on the screen.
void TestBoxesOnScreen::codePageQuestionWithLineBreaks()
{
    QTemporaryDir dir;
    QList<QStringList> personal;
    for (int i = 1; i <= 6; ++i)
        personal << QStringList{QStringLiteral("\u00C9\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n%1").arg(i),
                                QStringLiteral("\u00C9va\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\nX"),
                                QStringLiteral("2800101000011"), QStringLiteral("F"), QString()};
    QVERIFY(PayrollFixture::writePersonal(dir.filePath(QStringLiteral("PERSONAL.DBF")), personal));
    QVERIFY(PayrollFixture::writeSalarii(dir.filePath(QStringLiteral("SALARII.DBF")), {}));

    QSalarEditor editor(QStringLiteral("Salarii"));
    editor.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QuorlixMessageRecorder boxes;
    bool asked = false;
    QRect frame;
    QRect screen;
    QList<QRect> buttons;
    QStringList lines;
    runImport(&editor, dir.path(), [&](QDialog *d) {
        auto *choice = d->findChild<QComboBox *>(QStringLiteral("codePage"));
        if (!choice)
            return int(QDialog::Rejected);
        asked = true;
        d->show();
        if (!QTest::qWaitForWindowExposed(d))
            return int(QDialog::Rejected);
        screen = d->screen()->availableGeometry();
        frame = d->frameGeometry();
        for (const QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible())
                buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (const QLabel *names = d->findChild<QLabel *>(QStringLiteral("Latin-1")))
            lines = names->text().split(QLatin1Char('\n'));
        d->hide();
        choice->setCurrentIndex(choice->findText(QStringLiteral("Latin-1")));
        return int(QDialog::Accepted);
    });
    QVERIFY(asked);
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    QCOMPARE(buttons.size(), 2);
    for (const QRect &b : std::as_const(buttons))
        QVERIFY(screen.contains(b));
    // One line for each of the first names, each read whole.
    QVERIFY(!lines.isEmpty() && lines.size() <= 6);
    for (const QString &line : std::as_const(lines)) {
        QVERIFY2(line.startsWith(QStringLiteral("\u00C9 ")), qPrintable(line));
        QVERIFY(!line.contains(QLatin1Char('\r')));
    }
}

QTEST_MAIN(TestBoxesOnScreen)
#include "tst_boxes_on_screen.moc"
