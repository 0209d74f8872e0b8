// The cash register's sales import: the staged sales file as a list (in one of
// three groupings) over its total, read from a file, checked and posted.
#pragma once

#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixToolButton;
class QSplitter;
class QTableView;

namespace QuorlixSapel {
struct FileOutcome;
}

class QImportSapelEditor : public QDialog
{
    Q_OBJECT
public:
    QImportSapelEditor(const QString &title, QWidget *parent = nullptr);
    ~QImportSapelEditor() override;

    QQuorlixSqlModel *listModel() const { return m_model; }
    QQuorlixSqlModel *totalsModel() const { return m_totalsModel; }
    QTableView *listView() const { return m_view; }
    QAction *searchAction() const { return m_searchAction; }
    QAction *validateAction() const { return m_validateAction; }

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);

Q_SIGNALS:
    void modelIsEmpty(bool empty);
    void showWaitDialog();
    void hideWaitDialog();

private Q_SLOTS:
    void searchSapel();
    // Nothing runs it.
    void deleteSapel();
    void validateSapel();
    void refreshModels();

private:
    void announce();
    // The fault box: the first faults, how many more, where the whole list is.
    static QString faultText(const QuorlixSapel::FileOutcome &outcome);

    QList<QQuorlixToolButton *> m_buttons;
    QQuorlixSqlModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QQuorlixSqlModel *m_totalsModel = nullptr;
    QTableView *m_totalsView = nullptr;
    QSize m_dialogSize;
    QSplitter *m_splitter = nullptr;
    QList<int> m_splitterSizes;
    QAction *m_searchAction = nullptr;
    QAction *m_validateAction = nullptr;
    QAction *m_closeAction = nullptr;
};
