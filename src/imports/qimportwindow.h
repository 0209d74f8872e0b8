// The window the staging imports share: a receipts list over its totals beside
// a sales list over its totals, the action column, the row formatting and the
// geometry kept under the editor's own keys.
#pragma once

#include "quorlix_hostware.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>

class QAction;
class QQuorlixSqlModel;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QImportWindow : public QDialog
{
    Q_OBJECT
public:
    enum View { Receipts, ReceiptsTotal, Sales, SalesTotal };

    // Kinds and captions of one view's columns.
    struct Columns {
        QList<int> chars;
        QList<int> numbers;
        QList<int> dates;
        QList<const char *> captions; // translated in the context "QObject"
    };
    // Settings keys of the geometry, each a size.
    struct Keys {
        QString size;
        QString dialogSize;
        QString mainSplitter;
        QString receiptsSplitter;
        QString salesSplitter;
    };

    ~QImportWindow() override;

    QQuorlixSqlModel *model(View view) const { return m_models[view]; }
    QTableView *view(View view) const { return m_views[view]; }
    QAction *searchAction() const { return m_searchAction; }
    QAction *connectionAction() const { return m_connectionAction; }
    QAction *validateAction() const { return m_validateAction; }
    QAction *partnerAction() const { return m_partnerAction; }
    QAction *closeAction() const { return m_closeAction; }
    QSize dialogSize() const { return m_dialogSize; }

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);

Q_SIGNALS:
    void modelIsEmpty(bool empty);

protected:
    QImportWindow(const Keys &keys, const QList<Columns> &columns, QWidget *parent);

    // Builds splitters, views, actions and buttons. `captionsFirst` gives the
    // models their captions before any query (an empty model keeps none);
    // `partner` adds the "Partener" action.
    void build(const QString &title, bool captionsFirst, bool partner);
    void readGeometry();
    void writeGeometry() const;
    void setCaptions();
    // Each model runs its last statement again on the company connection.
    void requery();
    // Emits modelIsEmpty() from the receipts model's rows.
    void announce();

    // The partner dialog for the current staged receipt; `readName` starts it
    // from the receipt's Hostware name, `allRows` then applies the stored
    // mappings to every staged receipt.
    void mapCurrentReceipt(bool readName, bool allRows);
    // Posts the staged receipts and days (one transaction) and shows the result.
    void postStaging();
    // The box of a failed statement: the driver's text, a blank, the statement.
    void statementBox(const QuorlixHostware::Failure &failure);

public:
    // The wait indicator of a run, shown while it lives (the sales import's
    // windows use it as well).
    class Wait
    {
    public:
        Wait();
        ~Wait();
        Wait(const Wait &) = delete;
        Wait &operator=(const Wait &) = delete;

    private:
        QDialog *m_dialog;
    };
    static void showProgress(const QString &text);

private:
    Keys m_keys;
    QList<Columns> m_columns;
    QSize m_dialogSize{-1, -1};
    QList<int> m_mainSizes, m_receiptsSizes, m_salesSizes;
    QSplitter *m_mainSplitter = nullptr;
    QSplitter *m_receiptsSplitter = nullptr;
    QSplitter *m_salesSplitter = nullptr;
    QQuorlixSqlModel *m_models[4] = {};
    QTableView *m_views[4] = {};
    QAction *m_searchAction = nullptr;
    QAction *m_connectionAction = nullptr;
    QAction *m_validateAction = nullptr;
    QAction *m_partnerAction = nullptr;
    QAction *m_closeAction = nullptr;
    // The tool buttons that follow the parent's icon size.
    QList<QQuorlixToolButton *> m_sizedButtons;
};
