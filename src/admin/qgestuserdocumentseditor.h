// The stock document types one user may use in one company database (its
// gest_users_documente rows), chosen from the types in use there.
#pragma once

#include "quorlix_accounting_editor.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QAction;
class QQuorlixSqlModel;
class QQuorlixTableView;
class QQuorlixToolButton;

class QGestUserDocumentsEditor : public QDialog
{
    Q_OBJECT
public:
    QGestUserDocumentsEditor(const QString &databaseName, const QString &userName, const QString &title,
                             QWidget *parent = nullptr);
    ~QGestUserDocumentsEditor() override;

    QQuorlixTableView *view() const { return m_view; }
    QQuorlixSqlModel *model() const { return m_model; }
    // Insert, delete, close.
    QList<QAction *> commandActions() const { return m_actions; }

    // The picker of the types in use; on OK with a selection, documentIds()
    // holds their ids joined by "," and true is returned.
    bool chooseDocuments();
    QString documentIds() const { return m_documentIds; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);

private Q_SLOTS:
    void insertDocumente();
    void deleteDocumente();

private:
    void readSettings();
    void writeSettings();
    // `databaseName` backtick-quoted, or empty when the name is not safe.
    QString database() const;

    QString m_databaseName;
    QString m_userName;
    QString m_documentIds;
    QSize m_edSize;
    QuorlixAccounting::ListQuery m_query;
    QQuorlixSqlModel *m_model = nullptr;
    QQuorlixTableView *m_view = nullptr;
    QList<QAction *> m_actions;
    QList<QQuorlixToolButton *> m_buttons;
};
