#include "quorlix_widget_util.h"

#include "quorlix_globals.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace QuorlixWidgets {

QFont fieldFont(const QFont &font)
{
    QFont f(font);
    if (f.pointSize() > 0)
        f.setPointSize(f.pointSize() + g_editFontPlus);
    else if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + g_editFontPlus);
    return f;
}

QHBoxLayout *okCancelRow(QDialog *dialog, const QString &okText, const QString &cancelText, QPushButton **okButton,
                         QPushButton **cancelButton, bool connectOk)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *ok = new QPushButton(QIcon(g_iconOk), okText, dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), cancelText, dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    row->addWidget(ok);
    row->addWidget(cancel);
    if (connectOk)
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (okButton)
        *okButton = ok;
    if (cancelButton)
        *cancelButton = cancel;
    return row;
}

} // namespace QuorlixWidgets
