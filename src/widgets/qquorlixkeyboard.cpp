/*
 * Builds the on-screen keyboard: an input line and one tool button per label, kept in m_keys and
 * laid out in rows by index ranges, above an OK/Cancel row. The constructor reads the size and
 * caps-lock state from QSettings and the destructor writes them back. A key click inserts its
 * label into the input line. After setMaxLength(), a click finding no room disables every key.
 * updateKeys(), run on text or selection changes, enables them again once there is room.
 */
#include "qquorlixkeyboard.h"

#include "qquorlixtoolbutton.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_widget_util.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSettings>
#include <QVBoxLayout>

QQuorlixKeyboardToolButton::QQuorlixKeyboardToolButton(const QString &text, QWidget *parent)
    : QToolButton(parent)
{
    // Expanding horizontally lets the keys share each row's width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setText(text);
}

QSize QQuorlixKeyboardToolButton::sizeHint() const
{
    return QuorlixWidgets::grownHint(QToolButton::sizeHint(), 2);
}

QQuorlixKeyboard::QQuorlixKeyboard(const QString &text, const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
{
    // Default-constructed: while the login is open this is whatever store the
    // application names then address.
    QSettings settings;
    // Without a stored size the dialog opens at 684 by 360.
    resize(settings.value(QStringLiteral("quorlixkeyboard/Size"), QSize(684, 360)).toSize());
    m_capsLock = settings.value(QStringLiteral("quorlixkeyboard/capslock"), false).toBool();

    auto *box = new QGroupBox(this);
    auto *boxLayout = new QVBoxLayout(box);
    m_input = new QLineEdit(text, box);
    m_input->setFont(QuorlixWidgets::fieldFont(m_input->font()));

    auto *capsLock = new QToolButton(box);
    capsLock->setText(QStringLiteral("Caps lock"));
    capsLock->setObjectName(QStringLiteral("capsLock"));
    auto *backspace = new QToolButton(box);
    backspace->setText(QStringLiteral("<-"));
    backspace->setObjectName(QStringLiteral("backspace"));
    connect(capsLock, &QToolButton::clicked, this, &QQuorlixKeyboard::capsLockClicked);
    connect(backspace, &QToolButton::clicked, this, &QQuorlixKeyboard::backspaceClicked);

    // Key order: digits 0 to 9 take indexes 0 to 9. The 30 characters of letters take 10 to 39.
    // The 14 extra letters, added only for ro and hu, take 40 to 53. The space is always last.
    QStringList labels;
    for (int i = 0; i <= 9; ++i)
        labels << QString::number(i);
    const QString letters = QStringLiteral("QWERTYUIOPASDFGHJKL*`ZXCVBNM,.");
    for (const QChar c : letters)
        labels << QString(c);
    const bool accented = g_locale == QLatin1String("ro") || g_locale == QLatin1String("hu");
    if (accented) {
        const char16_t accents[] = {0x0102, 0x00C2, 0x00CE, 0x015E, 0x0162, 0x00C1, 0x00C9,
                                    0x00CD, 0x00D3, 0x00D6, 0x0150, 0x00DA, 0x00DC, 0x0170};
        for (char16_t c : accents)
            labels << QString(QChar(c));
    }
    labels << QStringLiteral(" ");
    for (const QString &label : labels) {
        auto *key = new QQuorlixKeyboardToolButton(label, box);
        key->setFont(QuorlixWidgets::fieldFont(key->font()));
        connect(key, &QToolButton::clicked, this, &QQuorlixKeyboard::buttonPressed);
        m_keys.append(key);
    }

    auto addRow = [this, boxLayout](int from, int to, QWidget *before = nullptr, QWidget *after = nullptr) {
        auto *row = new QHBoxLayout;
        if (before)
            row->addWidget(before);
        for (int i = from; i < to; ++i)
            row->addWidget(m_keys.at(i));
        if (after)
            row->addWidget(after);
        boxLayout->addLayout(row);
    };
    boxLayout->addWidget(m_input);
    addRow(0, 10);
    addRow(10, 20, capsLock, backspace);
    addRow(20, 31);
    addRow(31, 40);
    // Without the extra letters this row is 40 to 40, so an empty layout is still added.
    addRow(40, accented ? 54 : 40);
    // The space sits alone on the last row, at index 40 or 54.
    addRow(m_keys.size() - 1, m_keys.size());

    boxLayout->addLayout(QuorlixWidgets::okCancelRow(this, tr("Rendben"), tr("Elvet")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);

    // The labels are created upper case, and digits and signs are unchanged by case, so lowering
    // here matches a stored caps-lock off.
    if (!m_capsLock) {
        for (QQuorlixKeyboardToolButton *key : std::as_const(m_keys))
            key->setText(key->text().toLower());
    }
    m_input->setFocus();
}

QQuorlixKeyboard::~QQuorlixKeyboard()
{
    QSettings settings;
    // Saved on destruction, so the next keyboard opens with the last size and caps-lock state.
    settings.setValue(QStringLiteral("quorlixkeyboard/Size"), size());
    settings.setValue(QStringLiteral("quorlixkeyboard/capslock"), m_capsLock);
}

QString QQuorlixKeyboard::text() const { return m_input->text(); }

void QQuorlixKeyboard::setMaxLength(int length)
{
    m_maxLength = length;
    m_input->setMaxLength(length);
    // UniqueConnection keeps a second setMaxLength() call from connecting updateKeys twice.
    connect(m_input, &QLineEdit::textChanged, this, &QQuorlixKeyboard::updateKeys, Qt::UniqueConnection);
    connect(m_input, &QLineEdit::selectionChanged, this, &QQuorlixKeyboard::updateKeys, Qt::UniqueConnection);
}

bool QQuorlixKeyboard::hasRoom() const
{
    // Counts the length once the selection is replaced. With limit 5 and text "abcde": "cd"
    // selected gives 5 - 2 = 3 < 5, so there is room. Nothing selected gives 5 < 5, so there is
    // none.
    return m_maxLength < 0 || m_input->text().size() - m_input->selectedText().size() < m_maxLength;
}

void QQuorlixKeyboard::updateKeys()
{
    // Keys taken out at the limit come back once there is room again.
    if (!m_full || !hasRoom())
        return;
    // Runs only when the keys were taken out and room has come back; otherwise every change of
    // text or selection is a no-op.
    m_full = false;
    for (QQuorlixKeyboardToolButton *key : std::as_const(m_keys))
        key->setEnabled(true);
}

void QQuorlixKeyboard::buttonPressed()
{
    // Only a clicked key button is a sender. Any other caller gets a null cast and nothing is
    // typed.
    auto *key = qobject_cast<QToolButton *>(sender());
    if (!key)
        return;
    // The keys go out at the first click that finds the line full, not at the moment the line
    // fills.
    if (!hasRoom()) {
        // Said once; then the keys stop taking clicks until there is room.
        m_full = true;
        for (QQuorlixKeyboardToolButton *k : std::as_const(m_keys))
            k->setEnabled(false);
        if (!m_limitSaid) {
            m_limitSaid = true;
            QuorlixMessage::critical(this, tr("Eroare"),
                                     tr("Campul primeste cel mult %1 caractere.").arg(m_maxLength));
        }
        return;
    }
    // insert() replaces any selection, the same case hasRoom() counts.
    m_input->insert(key->text());
}

void QQuorlixKeyboard::capsLockClicked()
{
    for (QQuorlixKeyboardToolButton *key : std::as_const(m_keys))
        key->setText(m_capsLock ? key->text().toLower() : key->text().toUpper());
    // Flipped after the loop, so the state matches the labels now shown.
    m_capsLock = !m_capsLock;
}

void QQuorlixKeyboard::backspaceClicked() { m_input->backspace(); }
