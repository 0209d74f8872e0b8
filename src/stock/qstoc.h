// The stock view "Stocuri": stock positions found by the last search on the
// left, the batches of the current position on the right (by the store's
// evaluation type), a totals line under each, and the marking of stock as
// pending issue lines of the user.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStandardItemModel>
#include <QString>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

class QStoc : public QDialog
{
    Q_OBJECT
public:
    QStoc(int mode, const QString &title, QWidget *parent = nullptr);
    ~QStoc() override;

    // For the main window's tests and the benchmark.
    QString articoleId() const { return stocArticoleId; }
    QString preturiId() const { return stocPreturiId; }
    QString query() const { return stocQuery; }
    QQuorlixTableView *articoleView() const { return stocArticoleView; }
    QQuorlixTableView *preturiView() const { return stocPreturiView; }
    QQuorlixSqlModel *articoleModel() const { return stocArticoleModel; }
    QQuorlixSqlModel *preturiModel() const { return stocPreturiModel; }
    QStandardItemModel *totalArticoleModelPtr() const { return totalArticoleModel; }
    QStandardItemModel *totalModelPtr() const { return totalModel; }
    QAction *articoleMarkAction() const { return m_markArticole; }
    QAction *preturiMarkAction() const { return m_markPreturi; }
    // Times the left totals were summed (once per read of the left pane).
    int articleTotalsRuns() const { return m_articleTotalsRuns; }

    // The left pane's statement rebuilt from the values the last search
    // stored (never the stored statement text itself).
    // A stored quantity condition that is no simple comparison (hand-edited
    // settings, an older version) is left out and handed back in *unusable.
    static QString storedSearchStatement(const QString &database, QString *unusable = nullptr);

public Q_SLOTS:
    void stocArticoleReload();
    void stocArticoleRefresh(int row);
    void stocArticoleFocus();
    void setToolButtonIconSize(int n);
    // Kept for callers that name them; they re-read the batches pane.
    void stocPreturiRefresh(int row);
    void stocPreturiReload();

Q_SIGNALS:
    void refreshIesiri();
    void stocArticoleIdChanged();
    void refreshTotalArticoleViewSignal();
    void stocArticoleModelIsEmpty(bool empty);
    void stocPreturiModelIsEmpty(bool empty);

private Q_SLOTS:
    void stocPreturiFocus();
    void stocArticoleSearch();
    void stocArticoleList();
    void stocArticoleFisaMagazie();
    void refreshStocArticoleId();
    void refreshStocPreturiId();
    void refreshStocArticole();
    void refreshStocPreturi();
    void refreshTotalView();
    void refreshTotalArticoleView();
    void stocArticoleMarcare();
    void stocPreturiMarcare();

private:
    // storedSearchStatement() for this company, telling a condition left out.
    QString storedStatementTold();
    void buildLayout();
    bool fillArticole(const QString &sql);
    void setArticoleHeaders();
    void setPreturiHeaders();
    QString storeType(const QString &idStoc, bool withStatement);
    void markPosition(const QString &idStoc);
    void markBatch(const QString &idStocPret);
    // withVat: the price asked for is the shelf price, with VAT.
    bool markDialog(QString *cantitate, QString *pretVanzare, QString *pretEuro, bool withVat = false);
    void writeLine(const QString &insert, const QVariantList &values, const QString &date);

    int mode;
    QSplitter *arhSplitter = nullptr;
    QSplitter *docSplitter = nullptr;
    QSplitter *detSplitter = nullptr;
    QQuorlixTableView *stocArticoleView = nullptr;
    QQuorlixTableView *stocPreturiView = nullptr;
    QTableView *totalArticoleView = nullptr;
    QTableView *totalView = nullptr;
    QQuorlixSqlModel *stocArticoleModel = nullptr;
    QQuorlixSqlModel *stocPreturiModel = nullptr;
    QStandardItemModel *totalArticoleModel = nullptr;
    QStandardItemModel *totalModel = nullptr;
    QString stocArticoleId;
    QString stocPreturiId;
    QString stocQuery;

    QAction *m_search = nullptr;
    QAction *m_markArticole = nullptr;
    QAction *m_markPreturi = nullptr;
    QAction *m_quit = nullptr;
    QAction *m_list = nullptr;
    QAction *m_fisa = nullptr;
    QList<QQuorlixToolButton *> m_buttons;

    QSize m_articoleSearchSize;
    QSize m_preturiSearchSize;
    int m_totalSize = 100;

    // The store type of the position whose batches are shown.
    QString m_preturiType;
    // The left totals belong to one read of the left pane.
    bool m_articleTotalsStale = true;
    int m_articleTotalsRuns = 0;
};
