// The single-line input field every form of the program is built from: verify()
// for the verifying dialogs, doSearch() for the lookup (F9, double click), the
// refused apostrophe and backslash, and the shared completion history.
#pragma once

#include <QLineEdit>

class QMenu;
class QSqlQuery;

class QQuorlixLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    QQuorlixLineEdit(const QString &text, QWidget *parent = nullptr);

    virtual bool verify();
    virtual void doSearch();

    // The context menu: the standard entries followed by "Keyboard" (caller owns it).
    QMenu *createQuorlixContextMenu();

public Q_SLOTS:
    void search();
    void appendText(const QString &s);
    void keyboard();

protected:
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // A refusal as verify() reports it: a critical box (parent the field) or,
    // silently, the tool tip (and the status tip when asked); then the focus.
    void refuse(const QString &title, const QString &text, bool showMessage = true, bool statusTipToo = false);
    // Runs a check statement on the company connection with the field's text
    // bound; a failure shows the driver's text under `title`, takes the focus
    // and returns false.
    bool execCheck(QSqlQuery &query, const QString &sql, const QString &title);
};
