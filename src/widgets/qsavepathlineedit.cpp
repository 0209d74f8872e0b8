/*
 * The search asks for an existing directory, starting at the current text; a cancelled choice
 * leaves the text unchanged.
 */
#include "qsavepathlineedit.h"

#include "quorlix_ui.h"

QSavePathLineEdit::QSavePathLineEdit(const QString &caption, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_caption(caption)
{
}

void QSavePathLineEdit::doSearch()
{
    const QString dir = QuorlixUi::getExistingDirectory(this, m_caption, text());
    if (!dir.isEmpty())
        setText(dir);
}
