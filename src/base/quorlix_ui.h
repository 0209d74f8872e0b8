// Seam for the program's modal dialogs: file, input, font, colour, print and
// its own dialogs run through here so tests can answer them without a modal loop.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QDialog;
class QWidget;

namespace QuorlixUi {

// kind: "openFile", "saveFile", "directory", "text", "item", "int", "double",
// "font", "color" or "dialog". The handler returns the answer (an invalid
// QVariant means the user cancelled). For "dialog" it gets the dialog, may set
// its fields, and returns the exec() result as an int.
struct Request {
    QString kind;
    QWidget *parent = nullptr;
    QString title;
    QString label;
    QVariantMap args;
    QDialog *dialog = nullptr;
};
using Handler = std::function<QVariant(const Request &)>;

void setHandler(const Handler &handler);
Handler handler();

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                        const QString &filter = QString());
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                        const QString &filter = QString());
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString());
QString getText(QWidget *parent, const QString &title, const QString &label,
                QLineEdit::EchoMode mode = QLineEdit::Normal, const QString &text = QString(), bool *ok = nullptr);
QString getItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                int current = 0, bool editable = false, bool *ok = nullptr);
int getInt(QWidget *parent, const QString &title, const QString &label, int value = 0, int min = -2147483647,
           int max = 2147483647, int step = 1, bool *ok = nullptr);
double getDouble(QWidget *parent, const QString &title, const QString &label, double value = 0,
                 double min = -2147483647, double max = 2147483647, int decimals = 2, bool *ok = nullptr);
QFont getFont(bool *ok, const QFont &initial, QWidget *parent, const QString &title = QString());
QColor getColor(const QColor &initial, QWidget *parent, const QString &title = QString());
// Runs a modal dialog (own dialogs, print, page setup, preview): dialog->exec()
// unless a handler answers.
int execDialog(QDialog *dialog);

} // namespace QuorlixUi

// Test helper: while alive, answers each request with the first queued answer
// of the same kind and records what was asked. An unanswered request is a cancel.
class QuorlixUiRecorder
{
public:
    QuorlixUiRecorder();
    ~QuorlixUiRecorder();
    QuorlixUiRecorder(const QuorlixUiRecorder &) = delete;
    QuorlixUiRecorder &operator=(const QuorlixUiRecorder &) = delete;

    void answer(const QString &kind, const QVariant &value) { m_answers.append({kind, value, {}}); }
    // For kind "dialog": run fill(dialog) and return its result.
    void answerDialog(const std::function<int(QDialog *)> &fill) { m_answers.append({QStringLiteral("dialog"), {}, fill}); }
    const QList<QuorlixUi::Request> &requests() const { return m_requests; }

private:
    struct Answer {
        QString kind;
        QVariant value;
        std::function<int(QDialog *)> dialog;
    };
    QList<Answer> m_answers;
    QList<QuorlixUi::Request> m_requests;
    QuorlixUi::Handler m_previous;
};
