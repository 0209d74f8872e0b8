// The price list for the cash register: articles staged in export_sapel by
// the generation script, written to the register's PLU file.
#pragma once

#include <QDialog>

class QAction;
class QQuorlixSqlModel;
class QQuorlixToolButton;
class QTableView;

class QExportSapelEditor : public QDialog
{
    Q_OBJECT
public:
    QExportSapelEditor(const QString &title, QWidget *parent = nullptr);
    ~QExportSapelEditor() override;

    QQuorlixSqlModel *model() const { return m_model; }
    QAction *generateAction() const { return m_generateAction; }
    QAction *validateAction() const { return m_validateAction; }

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);

Q_SIGNALS:
    void exportSapelModelIsEmpty(bool empty);
    void showList(const QString &fileName);
    void showWaitDialog();
    void hideWaitDialog();

private Q_SLOTS:
    void generateSapel();
    void validateSapel();

private:
    // The written file's path, or empty when nothing was written.
    QString writePluFile();
    void readSettings();
    void writeSettings();
    void loadList();

    QQuorlixSqlModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QAction *m_generateAction = nullptr;
    QAction *m_validateAction = nullptr;
    QAction *m_closeAction = nullptr;
    QList<QQuorlixToolButton *> m_buttons;
};
