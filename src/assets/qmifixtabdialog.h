// The fixed-asset record: the asset's name above the catalogue's pages of
// mifix_mifix (dialogs above 1; OK verifies every page, then writes each),
// then the depreciation rows page, whose commands write at once.
#pragma once

#include "qrecordtabs.h"

#include <QList>

class QAction;
class QQuorlixSqlModel;
class QSplitter;
class QTableView;

class QMifixBaseTab : public QRecordBaseTab
{
    Q_OBJECT
public:
    QMifixBaseTab(const QString &idMifix, const QString &idDialog, QWidget *parent = nullptr)
        : QRecordBaseTab(QStringLiteral("mifixBaseTab"), idMifix, idDialog, parent)
    {
    }
};

using QMifixTabWidget = QTabWidget;

// A catalogue page of the asset.
class QMifixTab : public QMifixBaseTab
{
    Q_OBJECT
public:
    QMifixTab(const QString &idMifix, const QString &idDialog, QWidget *parent = nullptr);

    void buildTab() override;
    bool saveTab() override;
    void setLineEditsText() override {}

    // The asset pages' letters: those of every catalogue page, M the
    // classification code (box), X the sex (read-only).
    static QQuorlixLineEdit *mifixField(QChar letter, const QString &value, QWidget *parent, bool *verified);
};

// The asset's depreciation rows with the totals before and after the
// working month; rows are added, edited and deleted at once.
class QAmortizariTab : public QMifixBaseTab
{
    Q_OBJECT
public:
    QAmortizariTab(const QString &idMifix, const QString &idDialog, QWidget *parent = nullptr);

    void buildTab() override;
    // Stores the splitter's sizes (the dialog's OK only).
    bool saveTab() override;
    void setLineEditsText() override {}

    QTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    QQuorlixSqlModel *totalModel() const { return m_totalModel; }
    QSplitter *splitter() const { return m_splitter; }
    QAction *editAction() const { return m_commands.edit; }
    QAction *insertAction() const { return m_commands.insert; }
    QAction *deleteAction() const { return m_commands.remove; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void amortizariEdit();
    void amortizariInsert();
    void amortizariDelete();
    void refreshTotalView();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fieldsDialog(bool insert);
    void reload(int row);

    QSplitter *m_splitter = nullptr;
    QList<int> m_sizes;
    QQuorlixSqlModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QQuorlixSqlModel *m_totalModel = nullptr;
    QTableView *m_totalView = nullptr;
    QuorlixRecordRows::Commands m_commands;
};

class QMifixTabDialog : public QSettingsTabDialog
{
    Q_OBJECT
public:
    QMifixTabDialog(const QString &idMifix, QWidget *parent = nullptr);

    QString idMifix() const { return m_idMifix; }

private:
    QString m_idMifix;
};
