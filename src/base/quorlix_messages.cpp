#include "quorlix_messages.h"

#include "quorlix_schema_check.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>

namespace {
QuorlixMessage::Handler &currentHandler()
{
    static QuorlixMessage::Handler h;
    return h;
}

QMessageBox::Icon iconOf(QuorlixMessage::Kind kind)
{
    switch (kind) {
    case QuorlixMessage::Warning: return QMessageBox::Warning;
    case QuorlixMessage::Critical: return QMessageBox::Critical;
    case QuorlixMessage::Question: return QMessageBox::Question;
    case QuorlixMessage::Information: return QMessageBox::Information;
    case QuorlixMessage::About: break;
    }
    return QMessageBox::NoIcon;
}

// The widest a message box grows on a screen this wide, and the width from
// which it wraps its text (the limits QMessageBox itself keeps to).
int hardLimit(int screenWidth) { return screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000); }
int softLimit(int screenWidth) { return qMin(screenWidth / 2, 500); }

QLabel *paragraphLabel(const QString &text, Qt::TextFormat format, const QLabel *like, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFont(like->font());
    label->setTextFormat(format);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(like->textInteractionFlags());
    label->ensurePolished();
    return label;
}

// A scrolling area of the box's own look for `content`.
QScrollArea *scrollingArea(QWidget *content, bool resizable, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("quorlix_msgbox_list"));
    area->setWidgetResizable(resizable);
    area->setWidget(content);
    return area;
}

// The paragraphs of a box's text at `width`, in at most `budget` pixels of height.
// A paragraph holding a word wider than `width` (a path, a run of digits) is
// laid out at that word's width and scrolls sideways rather than be cut.
QWidget *paragraphsBody(QMessageBox *box, const QStringList &paragraphs, Qt::TextFormat format, const QLabel *label,
                        int width, int budget)
{
    QStyle *style = box->style();
    const QFontMetrics metrics(label->font());
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int barExtent = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    const int scrollBar = barExtent + frame + 2;
    auto *body = new QWidget(box);
    body->setObjectName(QStringLiteral("quorlix_msgbox_text"));
    QList<QLabel *> labels;
    QList<int> wide;     // the width of a paragraph wider than the box, else 0
    QList<int> whole;    // height of each paragraph shown whole
    QList<int> scrolled; // its height inside a scrolling area, or -1 when whole
    for (const QString &paragraph : paragraphs) {
        QLabel *l = paragraphLabel(paragraph, format, label, body);
        labels << l;
        const int least = l->minimumSizeHint().width();
        if (least > width) {
            wide << least;
            whole << l->heightForWidth(least) + barExtent;
            scrolled << whole.last() + frame;
        } else {
            wide << 0;
            whole << l->heightForWidth(width);
            scrolled << -1;
        }
    }
    const int gap = metrics.lineSpacing(); // the blank line between paragraphs
    const int least = 5 * metrics.lineSpacing() + frame;
    const int gaps = gap * int(paragraphs.size() - 1);
    const auto used = [&] {
        int total = gaps;
        for (int i = 0; i < labels.size(); ++i)
            total += scrolled.at(i) < 0 ? whole.at(i) : qMin(least, whole.at(i) + frame);
        return total;
    };
    while (used() > budget) {
        int tallest = -1;
        for (int i = 0; i < labels.size(); ++i)
            if (scrolled.at(i) < 0 && whole.at(i) > least && (tallest < 0 || whole.at(i) > whole.at(tallest)))
                tallest = i;
        if (tallest < 0)
            break;
        scrolled[tallest] = labels.at(tallest)->heightForWidth(width - scrollBar) + frame;
    }

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);

    if (used() > budget) {
        // Too many paragraphs for the room even with the long ones scrolled:
        // they scroll together, the last (the question or the advice) left
        // in sight when it is short.
        const int n = int(labels.size());
        const bool keepLast = n > 1 && scrolled.at(n - 1) < 0 && whole.at(n - 1) + gap + least <= budget;
        const int together = keepLast ? n - 1 : n;
        auto *content = new QWidget;
        auto *inner = new QVBoxLayout(content);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(gap);
        int contentWidth = width - scrollBar;
        int contentHeight = gap * (together - 1);
        for (int i = 0; i < together; ++i) {
            QLabel *l = labels.at(i);
            const int w = qMax(wide.at(i), width - scrollBar);
            const int h = l->heightForWidth(w);
            l->setFixedSize(w, h);
            inner->addWidget(l, 0, Qt::AlignLeft);
            contentWidth = qMax(contentWidth, w);
            contentHeight += h;
        }
        content->setFixedSize(contentWidth, contentHeight);
        const int room = budget - (keepLast ? whole.at(n - 1) + gap : 0);
        const int sideways = contentWidth > width - scrollBar ? barExtent : 0;
        auto *area = scrollingArea(content, false, body);
        area->setFixedSize(width, qMin(room, contentHeight + frame + sideways));
        column->addWidget(area);
        int height = area->height();
        if (keepLast) {
            labels.at(n - 1)->setFixedSize(width, whole.at(n - 1));
            column->addWidget(labels.at(n - 1));
            height += gap + whole.at(n - 1);
        }
        body->setFixedSize(width, height);
        return body;
    }

    // The scrolling areas share what the whole paragraphs leave, each by its length.
    int left = budget - gaps;
    qint64 scrolledTotal = 0;
    for (int i = 0; i < labels.size(); ++i) {
        if (scrolled.at(i) < 0)
            left -= whole.at(i);
        else
            scrolledTotal += scrolled.at(i);
    }
    int height = gaps;
    for (int i = 0; i < labels.size(); ++i) {
        QLabel *l = labels.at(i);
        if (scrolled.at(i) < 0) {
            l->setFixedSize(width, whole.at(i));
            column->addWidget(l);
            height += whole.at(i);
            continue;
        }
        const int share = int(qint64(qMax(left, 0)) * scrolled.at(i) / qMax<qint64>(scrolledTotal, 1));
        const int h = qBound(qMin(least, scrolled.at(i)), share, scrolled.at(i));
        QScrollArea *area = nullptr;
        if (wide.at(i) > 0) {
            l->setFixedSize(wide.at(i), l->heightForWidth(wide.at(i)));
            area = scrollingArea(l, false, body);
        } else {
            area = scrollingArea(l, true, body);
        }
        area->setFixedSize(width, h);
        column->addWidget(area);
        height += h;
    }
    body->setFixedSize(width, height);
    return body;
}

// A box whose text would not fit the screen shows it in paragraphs of fixed
// size in place of its one label: the tallest paragraphs (the lists) scroll,
// the others (what happened, the advice, the question) are shown whole, so
// that they and the buttons stay in sight. Nothing is cut: short paragraphs
// too many for the screen scroll together, and a word wider than the box
// scrolls sideways.
void fitToScreen(QMessageBox *box)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QWidget *window = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    const QScreen *screen = window ? window->screen() : box->screen();
    if (!grid || !label || !screen || box->text().isEmpty())
        return;
    const QRect available = screen->availableGeometry();
    const QString text = box->text();
    const Qt::TextFormat format = Qt::mightBeRichText(text) ? Qt::RichText : Qt::PlainText;
    QStyle *style = box->style();

    // The room the text leaves to the icon, the margins and the spacing.
    const QMargins margins = grid->contentsMargins();
    const int spacing = qMax(grid->horizontalSpacing(), style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    const QLabel *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_icon_label"));
    const int aside = margins.left() + margins.right() + spacing
                      + (icon ? qMax(icon->sizeHint().width(), 0) : 0) + 2;
    // The height the text may take: the rest goes to the buttons, the margins
    // and a title bar, with room to spare for a window manager's frame.
    const auto *buttons = box->findChild<QDialogButtonBox *>();
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    const QFontMetrics metrics(label->font());
    const int budget = qMax(available.height() * 4 / 5 - (buttons ? buttons->sizeHint().height() : 0)
                                - margins.top() - margins.bottom() - 2 * spacing - 2 * titleBar,
                            8 * metrics.lineSpacing());

    // As the box itself lays it out, at the narrowest width it wraps to; a
    // word wider than the box can grow would be cut.
    const int maxWidth = qMax(hardLimit(available.width()) - aside, 200);
    {
        std::unique_ptr<QLabel> probe(paragraphLabel(text, format, label, nullptr));
        if (probe->heightForWidth(qMax(softLimit(available.width()) - aside, 100)) <= budget
            && probe->minimumSizeHint().width() <= maxWidth)
            return;
    }

    const QStringList paragraphs = format == Qt::PlainText ? text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)
                                                           : QStringList{text};
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box)
                          + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2;
    int natural = 0;
    for (const QString &paragraph : paragraphs) {
        std::unique_ptr<QLabel> probe(paragraphLabel(paragraph, format, label, nullptr));
        probe->setWordWrap(false);
        natural = qMax(natural, probe->sizeHint().width());
    }
    const int width = qBound(qMin(softLimit(available.width()) - aside, maxWidth), natural + scrollBar, maxWidth);

    QWidget *body = paragraphsBody(box, paragraphs, format, label, width, budget);
    delete grid->replaceWidget(label, body);
    // Wider than the box may grow (the room beside the text was guessed short):
    // narrower by what it lacks.
    grid->activate();
    const int excess = grid->totalMinimumSize().width() - hardLimit(available.width());
    if (excess > 0 && width - excess >= 100) {
        QWidget *narrower = paragraphsBody(box, paragraphs, format, label, width - excess, budget);
        delete grid->replaceWidget(body, narrower);
        delete body;
    }
    label->hide();
}

} // namespace

namespace QuorlixMessage {

QString shownName(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return shown;
}

QString shownLines(const QStringList &items)
{
    QStringList shown;
    shown.reserve(items.size());
    for (const QString &item : items)
        shown << shownName(item);
    return shown.join(QLatin1Char('\n'));
}

QMessageBox *build(const Request &r)
{
    QMessageBox *box = nullptr;
    if (r.kind == About) {
        // As QMessageBox::about: the program's icon beside the text.
        box = new QMessageBox(QMessageBox::Information, r.title, r.text, QMessageBox::Ok, r.parent);
        const QIcon icon = box->windowIcon();
        box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    } else if (!r.customButtons.isEmpty()) {
        box = new QMessageBox(iconOf(r.kind), r.title, r.text, QMessageBox::NoButton, r.parent);
        for (int i = 0; i < r.customButtons.size(); ++i) {
            QPushButton *button = box->addButton(r.customButtons.at(i), QMessageBox::AcceptRole);
            button->setProperty("quorlixIndex", i);
            if (i == r.defaultIndex)
                box->setDefaultButton(button);
            if (i == r.escapeIndex)
                box->setEscapeButton(button);
        }
    } else {
        box = new QMessageBox(iconOf(r.kind), r.title, r.text, r.buttons, r.parent);
        if (r.defaultButton != QMessageBox::NoButton)
            box->setDefaultButton(r.defaultButton);
    }
    fitToScreen(box);
    return box;
}

void setHandler(const Handler &h) { currentHandler() = h; }
Handler handler() { return currentHandler(); }

QMessageBox::StandardButton show(Kind kind, QWidget *parent, const QString &title, const QString &shownText,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // A window reading a company of an older release tells what to do, not
    // which column the server missed.
    const QString text = QuorlixDb::explainOutdated(shownText);
    Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    if (currentHandler())
        return QMessageBox::StandardButton(currentHandler()(r));
    const std::unique_ptr<QMessageBox> box(build(r));
    const int answer = box->exec();
    return kind == About ? QMessageBox::Ok : QMessageBox::StandardButton(answer);
}

int showCustom(Kind kind, QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
               int defaultIndex, int escapeIndex)
{
    Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = QMessageBox::NoButton;
    r.customButtons = buttons;
    r.defaultIndex = defaultIndex;
    r.escapeIndex = escapeIndex;
    if (currentHandler())
        return currentHandler()(r);
    const std::unique_ptr<QMessageBox> box(build(r));
    box->exec();
    const QAbstractButton *clicked = box->clickedButton();
    return clicked ? clicked->property("quorlixIndex").toInt() : -1;
}

} // namespace QuorlixMessage

QuorlixMessageRecorder::QuorlixMessageRecorder()
    : m_previous(QuorlixMessage::handler())
{
    QuorlixMessage::setHandler([this](const QuorlixMessage::Request &r) -> int {
        m_boxes.append(r);
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        if (!r.customButtons.isEmpty())
            return 0;
        if (defaultAnswer != QMessageBox::NoButton && (r.buttons & defaultAnswer))
            return int(defaultAnswer);
        if (r.defaultButton != QMessageBox::NoButton)
            return int(r.defaultButton);
        for (QMessageBox::StandardButton b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (r.buttons & b)
                return int(b);
        return int(QMessageBox::Ok);
    });
}

QuorlixMessageRecorder::~QuorlixMessageRecorder() { QuorlixMessage::setHandler(m_previous); }

QStringList QuorlixMessageRecorder::titles() const
{
    QStringList t;
    for (const auto &b : m_boxes)
        t << b.title;
    return t;
}

bool QuorlixMessageRecorder::has(const QString &title, const QString &textPart) const
{
    for (const auto &b : m_boxes)
        if (b.title == title && (textPart.isEmpty() || b.text.contains(textPart)))
            return true;
    return false;
}
