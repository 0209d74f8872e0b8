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
    // A duration of whole years (at least 1) and a value above 0.
    bool checkPage() override;
    // The changed fields; a new duration brings its norm. A change of the
    // value, the duration or the start month tells that the months already
    // past keep their depreciation, and how to redo the others.
    bool saveTab() override;
    void setLineEditsText() override {}

    // Why the value or duration fields (either may be null) cannot be
    // stored; empty when they can.
    static QString fieldsRefusal(const QQuorlixLineEdit *value, const QQuorlixLineEdit *duration);
    // Gives the value and duration fields (either may be null) the limits
    // fieldsRefusal() holds them to, so that the box asking which reading of
    // a typed number was meant offers only a figure they take.
    static void fitLimits(QQuorlixLineEdit *value, QQuorlixLineEdit *duration);

    // The asset pages' letters: those of every catalogue page, M the
    // classification code (box), X the sex (read-only).
    static QQuorlixLineEdit *mifixField(QChar letter, const QString &value, QWidget *parent, bool *verified);

private:
    void tellScheduleStays();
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
