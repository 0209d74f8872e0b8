#include "quorlix_messages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

// The real message boxes, whatever the shape of their text, on a real screen
// of 1,600 x 1,000 (the test runs under Xvfb): each stays on the screen with
// its buttons, and every word of its text can be read, in sight or by
// scrolling; none is cut.
class TestMessageBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void boxStaysOnScreen_data();
    void boxStaysOnScreen();
};

void TestMessageBoxes::initTestCase()
{
    QVERIFY(QGuiApplication::primaryScreen());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
}

void TestMessageBoxes::boxStaysOnScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("advice"); // the last words, in sight without scrolling; empty: none
    QTest::addColumn<bool>("fits"); // shown as QMessageBox lays it out, nothing scrolled

    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Articolul %1 nu are pret de vanzare.").arg(i);
    const QString question = QStringLiteral("Continuati totusi?");
    const QString word = QString(2000, QLatin1Char('x'));
    const QString path = QStringLiteral("/home/contabil/") + QString(1985, QLatin1Char('a'));
    QStringList tallLines;
    for (int i = 1; i <= 80; ++i)
        tallLines << QStringLiteral("Fisa %1").arg(i);

    QTest::newRow("200 one-line paragraphs") << lines.join(QStringLiteral("\n\n")) << QString() << false;
    QTest::newRow("200 one-line paragraphs, then the question")
        << lines.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") + question << question << false;
    QTest::newRow("a word of 2,000 characters") << word << QString() << false;
    QTest::newRow("a path of 2,000 characters in a sentence, then the advice")
        << QStringLiteral("Fisierul %1 nu poate fi citit.\n\nAlegeti alt fisier.").arg(path)
        << QStringLiteral("Alegeti alt fisier.") << false;
    QTest::newRow("a word of 2,000 characters beside a long list")
        << QStringLiteral("Nu s-au putut citi:\n\n") + tallLines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + word
               + QStringLiteral("\n\nVerificati fisierele.")
        << QStringLiteral("Verificati fisierele.") << false;
    // What fitted before is shown as before: one label, nothing scrolls.
    QTest::newRow("a short box") << QStringLiteral("Documentul a fost validat.\n\nListati acum?")
                                 << QStringLiteral("Listati acum?") << true;
    QTest::newRow("twelve short paragraphs") << lines.mid(0, 12).join(QStringLiteral("\n\n")) << QString() << true;
}

void TestMessageBoxes::boxStaysOnScreen()
{
    QFETCH(QString, text);
    QFETCH(QString, advice);
    QFETCH(bool, fits);

    QuorlixMessage::Request request;
    request.kind = QuorlixMessage::Question;
    request.title = QStringLiteral("Atentie");
    request.text = text;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    const std::unique_ptr<QMessageBox> box(QuorlixMessage::build(request));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(screen.contains(box->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(box->frameGeometry().width()).arg(box->frameGeometry().height())));
    // In sight: on the screen, inside the box and not under a scrolled view.
    const auto inSight = [&](const QWidget *w) {
        for (const QWidget *p = w->parentWidget(); p && p != box.get(); p = p->parentWidget())
            if (const auto *area = qobject_cast<const QScrollArea *>(p))
                if (area->widget() && area->widget()->isAncestorOf(w))
                    return false;
        return w->isVisible() && screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))
               && box->rect().contains(QRect(w->mapTo(box.get(), QPoint(0, 0)), w->size()));
    };
    for (int b : {QMessageBox::Yes, QMessageBox::No}) {
        QAbstractButton *button = box->button(QMessageBox::StandardButton(b));
        QVERIFY(button && inSight(button));
    }

    QString shown;
    const QLabel *adviceLabel = nullptr;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        shown += label->text();
        if (!advice.isEmpty() && label->text().endsWith(advice))
            adviceLabel = label;
        // Laid out whole at the width it has: no line runs past its edge, no
        // line is left below its bottom.
        if (label->wordWrap()) {
            QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(label->minimumSizeHint().width())));
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        } else {
            QVERIFY(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height());
        }
        if (inSight(label))
            continue;
        // Not in sight: inside a scrolling view whose bars reach every part of it.
        const QScrollArea *area = nullptr;
        for (const QWidget *p = label->parentWidget(); p && !area; p = p->parentWidget())
            area = qobject_cast<const QScrollArea *>(p);
        QVERIFY2(area, qPrintable(label->text().left(40)));
        QVERIFY(inSight(area));
        const QWidget *content = area->widget();
        QVERIFY(content && content->isAncestorOf(label));
        QVERIFY(content->rect().contains(QRect(label->mapTo(content, QPoint(0, 0)), label->size())));
        QVERIFY(area->horizontalScrollBar()->maximum() >= content->width() - area->viewport()->width());
        QVERIFY(area->verticalScrollBar()->maximum() >= content->height() - area->viewport()->height());
    }
    // Nothing of the text is lost.
    for (const QString &paragraph : text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        QVERIFY2(shown.contains(paragraph), qPrintable(paragraph.left(40)));
    if (!advice.isEmpty()) {
        QVERIFY(adviceLabel);
        QVERIFY(inSight(adviceLabel));
    }
    if (fits)
        QVERIFY(box->findChildren<QScrollArea *>().isEmpty());
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
