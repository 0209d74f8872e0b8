/*
 * Routes each modal dialog either to the real Qt dialog or, when a handler is installed, to that
 * handler. Each public function packs its arguments into a Request through ask() and maps an
 * invalid answer to its own cancel result; execDialog() passes the dialog itself.
 * QuorlixUiRecorder installs a queue-backed handler for its lifetime and puts the previous one
 * back on destruction.
 */
#include "quorlix_ui.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>

namespace {
QuorlixUi::Handler &currentHandler()
{
    // A function-local static, created on first call, holds the one handler shared by every
    // function here.
    static QuorlixUi::Handler h;
    return h;
}

QVariant ask(const QString &kind, QWidget *parent, const QString &title, const QString &label,
             const QVariantMap &args = {})
{
    QuorlixUi::Request r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.label = label;
    r.args = args;
    return currentHandler()(r);
}
} // namespace

namespace QuorlixUi {

void setHandler(const Handler &h) { currentHandler() = h; }
Handler handler() { return currentHandler(); }

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    // An empty std::function tests false, so with no handler the real QFileDialog runs.
    if (currentHandler())
        return ask(QStringLiteral("openFile"), parent, caption, QString(),
                   {{QStringLiteral("dir"), dir}, {QStringLiteral("filter"), filter}}).toString();
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (currentHandler())
        return ask(QStringLiteral("saveFile"), parent, caption, QString(),
                   {{QStringLiteral("dir"), dir}, {QStringLiteral("filter"), filter}}).toString();
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    if (currentHandler())
        return ask(QStringLiteral("directory"), parent, caption, QString(), {{QStringLiteral("dir"), dir}}).toString();
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString getText(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                const QString &text, bool *ok)
{
    if (currentHandler()) {
        const QVariant v = ask(QStringLiteral("text"), parent, title, label,
                               {{QStringLiteral("text"), text}, {QStringLiteral("echo"), int(mode)}});
        // An invalid answer means cancel: ok becomes false and the returned text is empty.
        if (ok)
            *ok = v.isValid();
        return v.toString();
    }
    return QInputDialog::getText(parent, title, label, mode, text, ok);
}

QString getItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items, int current,
                bool editable, bool *ok)
{
    if (currentHandler()) {
        // Only items and current reach the handler; the editable flag affects the real dialog
        // alone.
        const QVariant v = ask(QStringLiteral("item"), parent, title, label,
                               {{QStringLiteral("items"), items}, {QStringLiteral("current"), current}});
        if (ok)
            *ok = v.isValid();
        return v.toString();
    }
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok);
}

int getInt(QWidget *parent, const QString &title, const QString &label, int value, int min, int max, int step,
           bool *ok)
{
    if (currentHandler()) {
        // min, max and step are not passed on; a cancel returns the starting value, so getInt(...,
        // 5) cancelled gives 5 with ok false.
        const QVariant v = ask(QStringLiteral("int"), parent, title, label, {{QStringLiteral("value"), value}});
        if (ok)
            *ok = v.isValid();
        return v.isValid() ? v.toInt() : value;
    }
    return QInputDialog::getInt(parent, title, label, value, min, max, step, ok);
}

double getDouble(QWidget *parent, const QString &title, const QString &label, double value, double min, double max,
                 int decimals, bool *ok)
{
    if (currentHandler()) {
        const QVariant v = ask(QStringLiteral("double"), parent, title, label, {{QStringLiteral("value"), value}});
        if (ok)
            *ok = v.isValid();
        return v.isValid() ? v.toDouble() : value;
    }
    return QInputDialog::getDouble(parent, title, label, value, min, max, decimals, ok);
}

QFont getFont(bool *ok, const QFont &initial, QWidget *parent, const QString &title)
{
    if (currentHandler()) {
        const QVariant v = ask(QStringLiteral("font"), parent, title, QString(), {{QStringLiteral("font"), initial}});
        if (ok)
            *ok = v.isValid();
        // A cancel keeps the initial font.
        return v.isValid() ? v.value<QFont>() : initial;
    }
    return QFontDialog::getFont(ok, initial, parent, title);
}

QColor getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    if (currentHandler()) {
        const QVariant v = ask(QStringLiteral("color"), parent, title, QString(), {{QStringLiteral("color"), initial}});
        // A cancel gives a default, invalid QColor, the same result QColorDialog gives on cancel.
        return v.isValid() ? v.value<QColor>() : QColor();
    }
    return QColorDialog::getColor(initial, parent, title);
}

int execDialog(QDialog *dialog)
{
    if (currentHandler()) {
        Request r;
        r.kind = QStringLiteral("dialog");
        r.parent = dialog ? dialog->parentWidget() : nullptr;
        r.title = dialog ? dialog->windowTitle() : QString();
        r.dialog = dialog;
        const QVariant v = currentHandler()(r);
        // No answer counts as Rejected, and the result is also stored on the dialog, so code that
        // reads dialog->result() sees it.
        const int result = v.isValid() ? v.toInt() : int(QDialog::Rejected);
        if (dialog)
            dialog->setResult(result);
        return result;
    }
    return dialog->exec();
}

} // namespace QuorlixUi

QuorlixUiRecorder::QuorlixUiRecorder()
    : m_previous(QuorlixUi::handler())
{
    // The lambda captures this; the destructor restores the previous handler, so recorders nested
    // and destroyed in reverse order leave the right handler behind.
    QuorlixUi::setHandler([this](const QuorlixUi::Request &r) -> QVariant {
        // Every request is recorded, whether it is answered or not.
        m_requests.append(r);
        int at = -1;
        // The first queued answer of the same kind wins; answers of other kinds stay queued for
        // later requests.
        for (int i = 0; i < m_answers.size() && at < 0; ++i)
            if (m_answers.at(i).kind == r.kind)
                at = i;
        if (at < 0)
            return QVariant();
        // takeAt removes the answer, so each one is used once; a dialog answer runs its fill on
        // the requested dialog.
        const Answer a = m_answers.takeAt(at);
        if (a.dialog)
            return a.dialog(r.dialog);
        return a.value;
    });
}

QuorlixUiRecorder::~QuorlixUiRecorder() { QuorlixUi::setHandler(m_previous); }
