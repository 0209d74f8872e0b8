// The shell shared by the receipts and issues editors: a user's prepared lines
// of one stock document (a per-user scratch table) over a one-row totals view,
// with delete and validation, the geometry settings and the main window's
// refresh signals. Each editor adds its own add and edit commands.
#pragma once

#include "quorlix_stock_lines.h"
#include "quorlix_stock_rules.h"

#include <QDialog>
#include <functional>
#include <QList>
#include <QSize>
#include <QVariantList>

class QAction;
class QQuorlixSqlModel;
class QRetailFormDialog;
class QSqlQuery;
class QQuorlixToolButton;
class QSplitter;
class QStockLinesTableView;
class QTableView;

class QStockLinesEditor : public QDialog
{
    Q_OBJECT
public:
    struct Config {
        QString settingsPrefix;       // "intrari": <prefix>/Size, /edSize, /spsize
        QuorlixStockRules::LineTable lines;
        QString listSql;              // the user's lines; one "?" bound to the user
        QStringList headers;          // list columns, column 0 the key
        int firstNumericColumn = 4;   // columns before it are text
        QString valueHeader;          // totals: "Valoare intrare fara TVA"
        QString lineValue;            // totals: a line's value in bani as posted;
                                      // empty: ROUND(cantitate * price, 2)
        QString deleteTitle;          // "Stergere intrari"
        QString documentType;         // chooser: "INT"
        QuorlixStockRules::ChooserKeys chooser;
        QString scriptFile;           // "validint.sql"
        int archiveKind = 0;          // "/tipdocid": 2 receipts, 3 issues
        QString icon;                 // the picture over the buttons
    };

    ~QStockLinesEditor() override;

    QQuorlixSqlModel *linesModel() const { return m_model; }
    QStockLinesTableView *linesView() const { return m_view; }
    QQuorlixSqlModel *totalsModel() const { return m_totalModel; }
    QSize lineDialogSize() const { return m_lineDialogSize; }
    void setLineDialogSize(const QSize &size) { m_lineDialogSize = size; }
    const Config &config() const { return m_config; }

    // The key (column 0) of the current row, empty when no row is current.
    QString currentKey() const;
    // The last row whose key is `key`; 0 when none.
    int rowOfKey(const QString &key) const;
    // The document type chooser with this editor's keys.
    QString selectDocument(const QString &typeRegexp, bool *accepted);

Q_SIGNALS:
    void modelIsEmpty(bool empty);
    void refreshArhivaSignal();
    void refreshJurnaleSignal();
    void refreshStocSignal();

public Q_SLOTS:
    void refresh(int row);
    void setToolButtonIconSize(int size);
    void viewFocus();
    void refreshTotal();
    // Re-reads the lines with the last query and selects the first line.
    void reload();

protected:
    QStockLinesEditor(const Config &config, QStockLinesTableView *view, const QString &title, QWidget *parent);

    // The commands, in button order; the close command goes last, under a stretch.
    QAction *addCommand(const QString &iconFile, const QString &caption);
    // Lays the buttons out, ties the row commands to modelIsEmpty and the
    // refresh signals to the parent; the editor is then complete.
    void finishConstruction(const QList<QAction *> &needRow);
    // The seven commands both editors have, in button order, each tied to its
    // action and to the lines view's key, then finishConstruction(): only the
    // caption of the first add command differs.
    struct Commands {
        QString insertCaption;
        std::function<void()> edit, insert, insert1, insert2, remove, validate;
    };
    void buildCommands(const Commands &commands);

    // Runs the last list query again ("Eroare" on failure).
    bool rerunQuery();
    void emitModelIsEmpty();
    // After a change: re-read, select the line `key` (row 0 when gone), totals.
    void reselect(const QString &key);

    // Delete the selected lines of the user, after the question.
    void deleteLines();
    // Month check, chooser, the script section of the chosen type, then the
    // keys the archive and journals read and the refresh signals.
    void validateLines();
    // The non-stock line form of one editor: its keys, captions and the
    // group's account column.
    struct NonStockForm {
        QString keyPrefix;          // "intrari/" (per company)
        QString accountKey;         // "intrari/contchelt"
        QString title;              // translated captions
        QString priceCaption;
        QString accountCaption;
        QString saveCaption;
        QString groupAccountColumn; // cont_magazie, cont_venit
        QString groupNamePrefix;    // "Cheltuieli(", "Venituri("
        bool receipt = false;       // a received quantity must be above 0
    };
    // Adds a typed non-stock line: remembered inputs, the form, the store,
    // group and article found or created and the line, all in one
    // transaction, then the missing price and the VAT value. Returns the new
    // line's key (empty when cancelled or failed).
    QString insertNonStockLine(const NonStockForm &form);
    // The catalogue-defined edit form of the current line, then the re-read.
    void editCatalogueLine(const QuorlixStockLines::LineForm &form);
    // The retail forms' run, for the user's line `editKey` (empty: a new
    // line). A new line starts from the store and group kept under
    // "<prefix>/magazia" and "<prefix>/grupa"; an edited one from its row:
    // the store, group, barcode, article and quantity every form has, then
    // the form's own `columns`, which `fill` puts in the form from column 5
    // on. On OK `write` stores the line (false after a failed statement; a
    // new line's key is the last insert id). The store and group are kept
    // either way, the form is deleted and the list reselects.
    struct RetailSteps {
        QString prefix;
        QString columns;
        std::function<void(const QSqlQuery &)> fill;
        std::function<bool(QSqlQuery &)> write;
    };
    void runRetailForm(QRetailFormDialog *dialog, const QString &editKey, const RetailSteps &steps);
    // The kind column (`kindColumn`) of the user's current line. False when
    // there is no current line, it is gone or the read failed (box shown).
    bool currentLineKind(const QString &kindColumn, int *kind);
    // An amount or quantity text as the server takes it in any SQL mode: an
    // emptied field is 0.
    static QString numberText(const QString &text);
    // The prices of the line last inserted by insertNonStockLine().
    QuorlixStockRules::LineValues lastInserted() const { return m_lastInserted; }

    // The fourth refresh: suppliers (receipts) or customers (issues).
    virtual void emitPartnersRefresh() = 0;

private:
    // The edited line's row for the retail forms: the five columns every form
    // has, then `columns`; bound to the key and the user.
    QString retailLineStatement(const QString &columns) const;
    void readSettings();
    void writeSettings();

    Config m_config;
    QQuorlixSqlModel *m_model = nullptr;
    QStockLinesTableView *m_view = nullptr;
    QQuorlixSqlModel *m_totalModel = nullptr;
    QTableView *m_totalView = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<int> m_splitterSizes;
    QSize m_lineDialogSize = QSize(-1, -1);
    QString m_lastSql;
    QVariantList m_lastValues;
    QList<QAction *> m_commands;
    QuorlixStockRules::LineValues m_lastInserted;
    QList<QQuorlixToolButton *> m_buttons;
};
