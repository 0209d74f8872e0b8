// The chart of accounts. In pick mode it lists the usable accounts under a
// prefix and accepts itself on Enter or a double click; the account fields use
// it through the widget kit's account-picker hook (registerAccountPicker()).
#pragma once

#include <QDialog>

class QQuorlixTableView;
class QSqlQueryModel;

class QPlanContEditor : public QDialog
{
    Q_OBJECT
public:
    QPlanContEditor(bool pickMode, const QString &accountPrefix, const QString &title, QWidget *parent = nullptr);

    // value_account of the current row; read after the picker was accepted.
    QString getAccount() const;
    QQuorlixTableView *view() const { return m_view; }

    // Makes the account fields of the widget kit open this picker.
    static void registerAccountPicker();

Q_SIGNALS:
    void showList(const QString &fileName);

public Q_SLOTS:
    void viewFocus();
    void refresh();

private:
    const bool m_pickMode;
    const QString m_prefix;
    QQuorlixTableView *m_view = nullptr;
    QSqlQueryModel *m_model = nullptr;
};
