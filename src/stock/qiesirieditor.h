// The issues editor: the user's prepared issue lines (gest_iesiri) marked in
// the stock view, non-stock and retail lines, editing, delete and validation
// through the issue script "validies.sql".
#pragma once

#include "qstocklineseditor.h"

class QIesiriAmanunteDialog;

class QIesiriEditor : public QStockLinesEditor
{
    Q_OBJECT
public:
    QIesiriEditor(const QString &title, QWidget *parent = nullptr);

Q_SIGNALS:
    void openStoc();
    void refreshClientiSignal();

private Q_SLOTS:
    void editIesiri();
    void insertIesiri();
    void insert1Iesiri();
    void insert2Iesiri();
    void edit1Iesiri();
    void deleteIesiri();
    void validateIesiri();

protected:
    void emitPartnersRefresh() override;

private:
    // The retail dialog's run: preset or load, exec, write, remember the
    // store and group, reselect. `editKey` empty: a new line.
    void runRetail(const QString &editKey);
};
