#include "quorlix_messages.h"

#include "quorlix_schema_check.h"

#include <QPushButton>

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
} // namespace

namespace QuorlixMessage {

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
    if (kind == About) {
        QMessageBox::about(parent, title, text);
        return QMessageBox::Ok;
    }
    QMessageBox box(iconOf(kind), title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

int showCustom(Kind kind, QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
               int defaultIndex)
{
    Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.text = text;
    r.buttons = QMessageBox::NoButton;
    r.customButtons = buttons;
    if (currentHandler())
        return currentHandler()(r);
    QMessageBox box(iconOf(kind), title, text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> made;
    for (const QString &caption : buttons)
        made.append(box.addButton(caption, QMessageBox::AcceptRole));
    if (defaultIndex >= 0 && defaultIndex < made.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(made.at(defaultIndex)));
    box.exec();
    return int(made.indexOf(box.clickedButton()));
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
