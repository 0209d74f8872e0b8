// The barcodes of the articles: the pick list of the barcode fields, where the
// user also searches, adds a code (with a new article when the name is new)
// and deletes a code whose article nothing uses.
#pragma once

#include "qquorlixdialog.h"

#include <QSize>

class QAction;
class QDiverseTableView;
class QSqlQueryModel;
class QQuorlixToolButton;

class QCodBareEditor : public QQuorlixDialog
{
    Q_OBJECT
public:
    QCodBareEditor(const QString &filter, const QString &title, QWidget *parent = nullptr);
    ~QCodBareEditor() override;

    QSqlQueryModel *listModel() const { return m_model; }
    QDiverseTableView *listView() const { return m_view; }
    QAction *deleteAction() const { return m_deleteAct; }
    QSize formSize() const { return m_formSize; }

Q_SIGNALS:
    void modelIsEmpty(bool empty);

public Q_SLOTS:
    void refresh(int row);
    QString getId();

    // The commands, public so that tests drive them without keys.
    void searchCodBara();
    void insertCodBara();
    void deleteCodBara();

private:
    bool runList(const QString &sql, const QVariantList &values, bool wait = false);
    void emitEmpty();
    // Adds the code to the article named (created when new); the new code's id,
    // or an invalid value after the "Eroare" box, nothing written.
    QVariant addBarcode(const QString &code, QString *article, const QString &unit, const QString &group);
    void readSettings();
    void writeSettings();

    QString m_filter;
    QSize m_formSize;
    QString m_listSql;
    QVariantList m_listValues;
    QSqlQueryModel *m_model = nullptr;
    QDiverseTableView *m_view = nullptr;
    QAction *m_deleteAct = nullptr;
};
