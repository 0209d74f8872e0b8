// Imports one period of a Hostware database: reads its receipts and sales days
// into the staging tables, maps Hostware suppliers to the company's partners
// and posts everything.
#pragma once

#include "qimportwindow.h"
#include "quorlix_hostware.h"

class QImportHostwareEditor : public QImportWindow
{
    Q_OBJECT
public:
    QImportHostwareEditor(const QString &title, QWidget *parent = nullptr);
    ~QImportHostwareEditor() override;

    // What the next search opens (tests read it; the password is not stored
    // in the settings file).
    const QuorlixHostware::ConnectionSettings &connectionSettings() const { return m_connection; }

    // The statements of the four views.
    static QString receiptsQuery();
    static QString receiptsTotalQuery();
    static QString salesQuery();
    static QString salesTotalQuery();
    static QList<Columns> columns();
    // The box after a read that met Hostware lines without their receipt or day.
    static QString orphansText(const QStringList &orphans);

private Q_SLOTS:
    void searchHostware();
    void setHostwareConnection();
    void deleteHostware();
    void validateHostware();

private:
    void readSettings();
    void writeSettings();
    void setQueries();

    QuorlixHostware::ConnectionSettings m_connection;
};
