// The company's bank accounts, listed on the company details dialog and
// changed at once by the page itself (the dialog's OK or Cancel neither
// repeats nor undoes them).
#pragma once

#include "qrecordtabs.h"

class QAction;
class QQuorlixTableView;
class QSqlQueryModel;

class QBankAccountTab : public QConfigBaseTab
{
    Q_OBJECT
public:
    QBankAccountTab(const QString &dialogId, QWidget *parent = nullptr);

    void buildTab() override;
    QQuorlixTableView *view() const { return m_view; }
    QSqlQueryModel *model() const { return m_model; }
    QAction *editAction() const { return m_commands.edit; }
    QAction *insertAction() const { return m_commands.insert; }
    QAction *deleteAction() const { return m_commands.remove; }

    // The ids a delete takes from the view's selection (see deleteBanca()).
    QVariantList selectedIds() const;

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void changeBanca();
    void insertBanca();
    void deleteBanca();

private:
    void fieldsDialog(bool insert);
    void reload(int row);

    QSqlQueryModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QuorlixRecordRows::Commands m_commands;
};
