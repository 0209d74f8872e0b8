/*
 * A Tarvom import window built on QImportWindow: it passes its own settings keys and the column
 * layout of the four views, then connects search, connection and validate to its own slots.
 * searchTarvom only runs the search dialog and shows the wait indicator, so nothing is staged
 * here. Validation uses the shared postStaging.
 */
#include "qimporttarvomeditor.h"

#include "qtarvomsearchdialog.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QTableView>

QImportTarvomEditor::QImportTarvomEditor(const QString &title, QWidget *parent)
    : QImportWindow({QStringLiteral("importtarvom/Size"), QStringLiteral("importtarvom/edSize"),
                     QStringLiteral("importtarvom/spsize"), QStringLiteral("importtarvom/cspsize"),
                     QStringLiteral("importtarvom/vanzspsize")},
                    columns(), parent)
{
    // This must come before build, because build applies the splitter sizes that readGeometry
    // loads.
    readGeometry();
    // The captions come before any query, so the empty models keep none.
    build(title, true, false);
    connect(searchAction(), &QAction::triggered, this, &QImportTarvomEditor::searchTarvom);
    connect(connectionAction(), &QAction::triggered, this, &QImportTarvomEditor::setTarvomConnection);
    connect(validateAction(), &QAction::triggered, this, &QImportTarvomEditor::validateTarvom);
    announce();
    view(Receipts)->setFocus();
}

QImportTarvomEditor::~QImportTarvomEditor() { writeGeometry(); }

// There is one entry per view, in the order that build indexes them (receipts, receipts total,
// sales, sales total). Each entry holds the text, numeric and date column indexes, then the
// captions by column. For example, receipt column 4 is the date, and "-" is the caption of column
// 1 in both total views.
QList<QImportWindow::Columns> QImportTarvomEditor::columns()
{
    return {{{0, 5, 6, 7, 8},
             {1, 2, 3},
             {4},
             {QT_TR_NOOP("ID"), QT_TR_NOOP("Receptii"), QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("Total TVA"),
              QT_TR_NOOP("Data"), QT_TR_NOOP("Cod partener"), QT_TR_NOOP("Partener hostware"),
              QT_TR_NOOP("Partener quorlix"), QT_TR_NOOP("Numar Document")}},
            {{0, 1}, {2, 3}, {}, {QT_TR_NOOP("Receptii"), "-", QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("Total TVA")}},
            {{0},
             {1, 2, 3, 4},
             {},
             {QT_TR_NOOP("ID"), QT_TR_NOOP("Vanzari"), QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("TVA"),
              QT_TR_NOOP("Consum")}},
            {{0, 1},
             {2, 3, 4},
             {},
             {QT_TR_NOOP("Vanzari"), "-", QT_TR_NOOP("Total cu TVA"), QT_TR_NOOP("TVA"), QT_TR_NOOP("Consum")}}};
}

void QImportTarvomEditor::searchTarvom()
{
    showProgress(QString());
    {
        QTarvomSearchDialog dialog(tr("Cautare date Tarvom pentru import"), this);
        if (QuorlixUi::execDialog(&dialog) == QDialog::Accepted) {
            dialog.buildQuery();
            // Nothing of Tarvom is read: the wait indicator only flashes.
            Wait wait;
            showProgress(QString());
        }
    }
    showProgress(QString());
    refresh(0);
    announce();
}

void QImportTarvomEditor::setTarvomConnection() {}

void QImportTarvomEditor::validateTarvom() { postStaging(); }

void QImportTarvomEditor::deleteTarvom() { mapCurrentReceipt(false, true); }
