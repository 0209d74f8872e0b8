// The receipts editor: the user's prepared receipt lines (gest_intrari) with
// material, non-stock and goods lines, editing, delete and validation through
// the receipt script "validint.sql".
#pragma once

#include "qstocklineseditor.h"

class QAction;
class QRetailLineDialog;

class QIntrariEditor : public QStockLinesEditor
{
    Q_OBJECT
public:
    QIntrariEditor(const QString &title, QWidget *parent = nullptr);

    // The editor's two price members: those of the line last inserted.
    double lastPrice() const { return m_pretIntrare; }
    double lastEuro() const { return m_pretEuro; }

Q_SIGNALS:
    void refreshFurnizoriSignal();

private Q_SLOTS:
    void editIntrari();
    void insertIntrari();
    void insert1Intrari();
    void insert2IntrariSelect();
    void insert2Intrari();
    void insert3Intrari();
    void edit1Intrari();
    void edit3Intrari();
    void deleteIntrari();
    void validateIntrari();

protected:
    void emitPartnersRefresh() override;

private:
    // The retail dialogs' run: preset or load, exec, write, remember the
    // store and group, reselect. `editKey` empty: a new line.
    void runRetail(QRetailLineDialog *dialog, const QString &editKey, bool limitOne);

    double m_pretIntrare = 0;
    double m_pretEuro = 0;
};
