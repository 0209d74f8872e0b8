// Settings pages defined in the catalogue: one labelled field per row of the
// fields table, filled from the single rows of quorlix_detalii and
// quorlix_config, written back with one UPDATE of both when the dialog's OK
// has verified every page.
#pragma once

#include "qdetailseditor.h"
#include "qsettingstabdialog.h"

#include <QChar>
#include <QPoint>
#include <QStringList>
#include <functional>

class QCatalogueSettingsTab : public QSettingsBaseTab
{
    Q_OBJECT
public:
    struct Field {
        QString column;
        QuorlixDetails::Caption caption;
        QString type; // at most 11 characters; the first is the letter
    };
    struct Shape {
        QString dialogsTable; // catalogue table (schema quorlix)
        QString fieldsTable;
        int rows;             // fields per column pair
        int pairs;            // column pairs; the last one grows
    };

    QCatalogueSettingsTab(const Shape &shape, const QString &dialogId, QWidget *parent = nullptr);

    void buildTab() override;
    bool saveTab() override;

    const QList<Field> &fields() const { return m_fields; }
    const QList<QQuorlixLineEdit *> &editWidgets() const { return m_edits; }
    QStringList values() const { return m_values; }

    // Grid cell of field i: (row, column of its label; the field is one to the right).
    static QPoint gridCell(int index, int rows, int pairs);

    // The field for a letter; *verified tells whether OK verifies it.
    static QQuorlixLineEdit *createField(QChar letter, const QString &value, QWidget *parent, bool *verified);

private:
    bool companyRowsPresent(QStringList *missing);
    void reportFailure(const QSqlQuery &query, const QString &sql);

    Shape m_shape;
    QList<Field> m_fields;
    QList<QQuorlixLineEdit *> m_edits;
    QStringList m_values;
};

class QConfigTab : public QCatalogueSettingsTab
{
    Q_OBJECT
public:
    QConfigTab(const QString &dialogId, QWidget *parent = nullptr);
};

class QDetaliiTab : public QCatalogueSettingsTab
{
    Q_OBJECT
public:
    QDetaliiTab(const QString &dialogId, QWidget *parent = nullptr);
};
