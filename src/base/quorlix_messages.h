// Every message box of the program goes through QuorlixMessage::show, so that
// tests can record boxes and answer questions without a modal loop.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace QuorlixMessage {

enum Kind { Information, Warning, Critical, Question, About };

struct Request {
    Kind kind = Information;
    QWidget *parent = nullptr;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList customButtons; // showCustom(): captions in order
    int defaultIndex = 0;      // showCustom(): the caption taken by Enter
    int escapeIndex = -1;      // showCustom(): the caption taken by Escape (-1: none)
};

// Returns the button pressed; for showCustom() the index of the caption (or -1).
using Handler = std::function<int(const Request &)>;

QMessageBox::StandardButton show(Kind kind, QWidget *parent, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A box with own button captions; returns the index of the caption pressed, -1 when closed.
// Escape presses the caption `escapeIndex` (-1: Escape does nothing).
int showCustom(Kind kind, QWidget *parent, const QString &title, const QString &text, const QStringList &buttons,
               int defaultIndex = 0, int escapeIndex = -1);

inline QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text)
{ return show(Critical, parent, title, text); }
inline QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text)
{ return show(Warning, parent, title, text); }
inline QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text)
{ return show(Information, parent, title, text); }
inline QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{ return show(Question, parent, title, text, buttons, defaultButton); }
inline void about(QWidget *parent, const QString &title, const QString &text) { show(About, parent, title, text); }

// The real box of a request, built but not shown (show() and showCustom()
// run it; the caller owns it). A text that would not fit the screen keeps its
// short paragraphs, the advice or question among them, and the buttons in
// sight: its long paragraphs (the lists) scroll, each in its own area.
QMessageBox *build(const Request &request);

// A name (of a person, a file, a record) as a box shows it: line breaks, tabs
// and other control characters become spaces, so that a name never adds lines
// of its own to a box and its words stay in place.
QString shownName(const QString &name);
// Items one a line, each shown as a name.
QString shownLines(const QStringList &items);

// Installs a handler in place of real boxes; an empty handler restores them.
void setHandler(const Handler &handler);
Handler handler();

} // namespace QuorlixMessage

// Test helper: while alive, boxes are recorded instead of shown. Every box, not
// only questions, takes the next queued answer; with none queued it gets
// defaultAnswer when it offers that button, else its default button, else Ok/Yes.
class QuorlixMessageRecorder
{
public:
    QuorlixMessageRecorder();
    ~QuorlixMessageRecorder();
    QuorlixMessageRecorder(const QuorlixMessageRecorder &) = delete;
    QuorlixMessageRecorder &operator=(const QuorlixMessageRecorder &) = delete;

    void queueAnswer(QMessageBox::StandardButton answer) { m_answers.append(int(answer)); }
    void queueCustomAnswer(int index) { m_answers.append(index); }
    void clear() { m_boxes.clear(); }

    const QList<QuorlixMessage::Request> &boxes() const { return m_boxes; }
    int count() const { return int(m_boxes.size()); }
    bool isEmpty() const { return m_boxes.isEmpty(); }
    const QuorlixMessage::Request &last() const { return m_boxes.last(); }
    QStringList titles() const;
    // True when some recorded box has this title and a text containing textPart.
    bool has(const QString &title, const QString &textPart = QString()) const;

    QMessageBox::StandardButton defaultAnswer = QMessageBox::NoButton;

private:
    QList<QuorlixMessage::Request> m_boxes;
    QList<int> m_answers;
    QuorlixMessage::Handler m_previous;
};
