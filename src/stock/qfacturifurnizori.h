// The invoices window: supplier invoices (mode 0, gest_furnizori) or customer
// invoices (mode 1, gest_clienti) with what each totals, what was paid, what
// is unpaid and what is marked for the next payment, the stock rows of the
// current invoice, the marking of amounts to pay and their validation into one
// payment or receipt document by the validation script of the mode.
#pragma once

#include "quorlix_amounts.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QSqlError;
class QTableView;

class QFacturiFurnizori : public QDialog
{
    Q_OBJECT
public:
    QFacturiFurnizori(const QString &title, int mode, QWidget *parent = nullptr);
    ~QFacturiFurnizori() override;

    // The document type chooser of the validation: kind "PLA" or "INC", the
    // chosen id_document; an empty list or OK without a current row is a cancel.
    QString selectDocument(const QString &typeRegexp, bool *accepted);

    // For the tests and the main window's checks.
    int invoiceMode() const { return mode; }
    QString currentInvoiceId() const { return facturiId; }
    QString currentLineId() const { return detaliiId; }
    QString listQuery() const { return m_query; }
    QQuorlixTableView *invoicesView() const { return facturiView; }
    QQuorlixTableView *linesView() const { return detaliiView; }
    QQuorlixSqlModel *invoicesModel() const { return facturiModel; }
    QQuorlixSqlModel *linesModel() const { return detaliiModel; }
    QQuorlixSqlModel *invoiceTotalsModel() const { return totalFacturiModel; }
    QQuorlixSqlModel *lineTotalsModel() const { return totalModel; }
    // In the order of the tool-button column, then "Listare - L".
    QList<QAction *> commandActions() const { return m_actions; }

public Q_SLOTS:
    void reload();
    void facturiReload();
    void facturiRefresh(int row);
    void detaliiReload();
    void detaliiRefresh(int row);
    void setToolButtonIconSize(int n);
    void facturiFocus();

Q_SIGNALS:
    void facturiIdChanged();
    void refreshTotalViewSignal();
    void refreshTotalFacturiViewSignal();
    void facturiModelIsEmpty(bool empty);
    void detaliiModelIsEmpty(bool empty);
    void refreshArhivaSignal();
    void refreshJurnaleSignal();

private Q_SLOTS:
    void refreshFacturi();
    void refreshDetalii();
    void refreshFacturiId();
    void refreshDetaliiId();
    void refreshTotalView();
    void refreshTotalFacturiView();
    void facturiSearch();
    void facturiList();
    void detaliiFocus();
    void facturiMark();
    void facturiUnMark();
    void facturiEdit();
    void facturiValidare();
    void showChitante();

private:
    void buildLayout();
    // Runs `sql` (a complete statement: the default list or a search's) on
    // the invoices model; false after the "Eroare" box (with `append`).
    bool fillFacturi(const QString &sql, bool report, const QString &append = QString());
    void setFacturiHeaders();
    QString table() const;
    QString idColumn() const;
    // The invoice ids of the rows holding a selected cell, each once.
    QList<int> selectedRows() const;
    // "(id,id,...)" of the given rows' column 0; empty when none is a whole number.
    QString idList(const QList<int> &rows) const;
    // Sets to_pay of the invoices of `rows` to `value` (a fixed expression).
    void setMarks(const QString &value, const QList<int> &rows);
    // Re-reads what the invoices of `rows` have to pay into the list, then
    // makes `row` current and sums the list again.
    void rereadRows(int row, const QList<int> &rows);
    // True when the company holds the mark and the payment of every listed
    // invoice as the list shows them, once `paid` (invoice id: thousandths
    // paid by the document being posted) is taken back off them. `locked`
    // reads them FOR UPDATE. A failed read is false with *error set.
    bool listMatchesBooks(const QHash<QString, qint64> &paid, bool locked, QSqlError *error) const;
    // What the document the validation script is posting pays, per invoice
    // id; a row on an invoice that is not there comes under an empty id.
    bool postedPayments(QHash<QString, qint64> *paid, QSqlError *error) const;
    // The validation's end: the list read again whole, the first row current.
    void rereadList();
    void reportChangedMeanwhile();

    QSplitter *docSplitter = nullptr;
    QSplitter *detSplitter = nullptr;
    QSplitter *arhSplitter = nullptr;
    QQuorlixTableView *facturiView = nullptr;
    QQuorlixTableView *detaliiView = nullptr;
    QTableView *totalView = nullptr;
    QTableView *totalFacturiView = nullptr;
    QQuorlixSqlModel *facturiModel = nullptr;
    QQuorlixSqlModel *detaliiModel = nullptr;
    QQuorlixSqlModel *totalModel = nullptr;
    QQuorlixSqlModel *totalFacturiModel = nullptr;
    QList<QQuorlixToolButton *> m_buttons;
    QList<QAction *> m_actions;
    QSize m_searchSize;
    int m_totalSize = 100;
    QList<QuorlixAmounts::Sum> m_listSums; // of the list's columns 4..7; empty until added
    QString facturiId;
    QString m_invoiceTotal; // the selected invoice's stored total; empty when unread
    QString detaliiId;
    int mode = 0;
    // The statement the invoices list shows (empty: the empty list).
    QString m_query;
};
