/*
 * Shows and edits the chart of accounts in one dialog that works either as the full editor or as a
 * picker over the usable accounts under a prefix. The list comes from one query held in m_query,
 * which the constructor builds, a search replaces, and requery() re-runs. After each command,
 * refresh() puts back the column widths and the selected row, and emitEmpty() re-enables or
 * disables the commands that need a row. Deletes, and changes that make an account an accumulator,
 * first check the tables that refer to the account and refuse with a message if the account is
 * still in use. Column widths, the window size and the form size are read from QSettings on
 * construction and written back on destruction.
 */
#include "qplanconteditor.h"

#include "qaccountsearchdialog.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace QuorlixAccounting;

namespace {

// Gives view columns 0 to 4: id, symbol, name, type text and validity text. A type of 0 shows
// "Sintetic" and anything else "Analitic". A validity of 0 shows "Valid", 1 shows "Acumulator" and
// anything else "Nefolosit".
const char *const listColumns = "SELECT id_account, value_account, name_account,if(type_account=0,'Sintetic','Analitic'), "
                                "if(valid_account=0,'Valid', if(valid_account=1,'Acumulator','Nefolosit'))";

// Tables that refer to an account, in the order deleteCont() asks them.
struct Reference {
    const char *table;
    const char *refusal;
};
// Checked in this order, and the first table that still holds the account decides which refusal is
// shown.
const Reference references[] = {
    {"quorlix_centr_cont", QT_TRANSLATE_NOOP("QPlanContEditor", "Cont existent in centralizatoare, nu se poate sterge")},
    {"quorlix_cont_gest", QT_TRANSLATE_NOOP("QPlanContEditor", "Cont existent in definitii, nu se poate sterge")},
    {"quorlix_predef_cont",
     QT_TRANSLATE_NOOP("QPlanContEditor", "Cont existent in operatii predefinite, nu se poate sterge")},
    {"quorlix_sold_initial", QT_TRANSLATE_NOOP("QPlanContEditor", "Cont existent in solduri initiale, nu se poate sterge")},
};

// Entry i holds the width of view column i + 1, because column 0 (the id) is hidden.
const char *const widthKeys[4] = {"pc/valueW", "pc/nameW", "pc/typeW", "pc/validW"};

} // namespace

QPlanContEditor::QPlanContEditor(bool pickMode, const QString &accountPrefix, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_pickMode(pickMode)
    , m_prefix(pickMode ? accountPrefix : QString())
{
    // Runs before the model and view exist because refresh(0), called below, applies m_widths,
    // which this reads.
    readSettings();

    m_model = new QQuorlixSqlModel(this);
    m_model->addLogicalColumn(1);
    m_model->addCharColumn(2);
    m_model->addCharColumn(3);
    m_model->addCharColumn(4);
    m_query.sql = QString::fromLatin1(listColumns);
    // In editor mode m_prefix starts empty and is set only by a search. In pick mode only accounts
    // whose validity is 0 and whose symbol starts with the prefix are listed.
    if (m_pickMode) {
        // The prefix is bound; it still reads as a regular expression, as typed.
        m_query.sql += QStringLiteral(" FROM quorlix_plan_cont WHERE value_account REGEXP CONCAT('^', ?) "
                                      "AND valid_account=0 ORDER BY value_account");
        m_query.values = {m_prefix};
    } else {
        m_query.sql += QStringLiteral(" FROM quorlix_plan_cont ORDER BY value_account");
    }
    setModelQuery(m_model, m_query, this);
    setHeaders();

    m_view = new QQuorlixTableView(this);
    m_view->setModel(m_model);
    // Applies the stored widths, hides the id column and selects the first row.
    refresh(0);

    QAction *searchAct = addCommand(m_view, g_iconSearch, tr("Cautare - F9"));
    QAction *editAct = addCommand(m_view, g_iconEdit, tr("Editare - Enter"));
    QAction *insertAct = addCommand(m_view, g_iconInsert, tr("Adaugare - Ins"));
    QAction *deleteAct = addCommand(m_view, g_iconDelete, tr("Stergere - Del"));
    m_listAct = addCommand(m_view, g_iconPrint, tr("Listare - L"), QKeySequence(Qt::Key_L));
    QAction *importAct = addCommand(m_view, g_iconIntrari, tr("Import din Tarvel"));
    QAction *closeAct = addCommand(m_view, g_iconQuit, tr("Inchide - Esc"));
    QAction *typeAct = addCommand(m_view, QString(), QString(), QKeySequence(Qt::Key_A));
    QAction *validAct = addCommand(m_view, QString(), QString(), QKeySequence(Qt::Key_V));
    // The order here is the one commandActions() returns. The type and validity actions have no
    // icon or text and are reached only through the A and V keys.
    m_actions = {searchAct, editAct, insertAct, deleteAct, m_listAct, importAct, closeAct, typeAct, validAct};
    connect(searchAct, &QAction::triggered, this, &QPlanContEditor::searchCont);
    connect(editAct, &QAction::triggered, this, &QPlanContEditor::editCont);
    connect(insertAct, &QAction::triggered, this, &QPlanContEditor::insertCont);
    connect(deleteAct, &QAction::triggered, this, &QPlanContEditor::deleteCont);
    connect(m_listAct, &QAction::triggered, this, &QPlanContEditor::listCont);
    connect(importAct, &QAction::triggered, this, &QPlanContEditor::importCont);
    connect(closeAct, &QAction::triggered, this, &QDialog::close);
    connect(typeAct, &QAction::triggered, this, &QPlanContEditor::changeType);
    connect(validAct, &QAction::triggered, this, &QPlanContEditor::changeValid);

    // The picker shows neither listing nor import. Every action is still created and connected, so
    // the hidden ones keep their shortcuts.
    const QList<QAction *> shown = m_pickMode
                                       ? QList<QAction *>{searchAct, editAct, insertAct, deleteAct, closeAct}
                                       : QList<QAction *>{searchAct, editAct, insertAct, deleteAct, m_listAct, importAct,
                                                          closeAct};
    editorLayout(this, m_view, shown, int(shown.size()) - 1, &m_buttons, g_iconPlancont);

    // In pick mode, Enter or a double click accepts the dialog so the caller can read
    // getAccount(), and F3 opens the edit form instead.
    if (m_pickMode) {
        connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QDialog::accept);
        connect(m_view, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
        connect(m_view, &QQuorlixTableView::f3Signal, this, &QPlanContEditor::editCont);
    } else {
        connect(m_view, &QQuorlixTableView::noemptyEnterSignal, this, &QPlanContEditor::editCont);
        connect(m_view, &QAbstractItemView::doubleClicked, this, &QPlanContEditor::editCont);
    }
    connect(m_view, &QQuorlixTableView::f9Signal, this, &QPlanContEditor::searchCont);
    connect(m_view, &QQuorlixTableView::insertSignal, this, &QPlanContEditor::insertCont);
    connect(m_view, &QQuorlixTableView::deleteSignal, this, &QPlanContEditor::deleteCont);
    // Edit, delete, type and validity need a current account, so an empty list disables them.
    // Search, insert, import and close stay enabled.
    for (QAction *a : {editAct, deleteAct, typeAct, validAct})
        connect(this, &QPlanContEditor::modelIsEmpty, a, &QAction::setDisabled);
    // The listing lives above this module: without its hook there is nothing to run.
    connect(this, &QPlanContEditor::modelIsEmpty, m_listAct, [this](bool empty) {
        m_listAct->setEnabled(!empty && bool(QuorlixAccountingHooks::accountingListing()));
    });
    if (!m_pickMode)
        connectToParent(this, parent, true);

    // Emitted only after the connections above exist, so the actions start out with the right
    // enabled state.
    emitEmpty();
    setWindowTitle(title);
    m_view->setFocus();
}

QPlanContEditor::~QPlanContEditor() { writeSettings(); }

void QPlanContEditor::readSettings()
{
    QSettings settings;
    // The defaults apply on first use, before any size has been stored.
    resize(settings.value(QStringLiteral("pc/Size"), QSize(734, 788)).toSize());
    const int defaults[4] = {100, 300, 100, 100};
    for (int i = 0; i < 4; ++i)
        m_widths[i] = settings.value(QLatin1String(widthKeys[i]), defaults[i]).toInt();
    m_formSize = settings.value(QStringLiteral("pc/editsize"), QSize(500, 263)).toSize();
}

void QPlanContEditor::writeSettings()
{
    keepWidths();
    QSettings settings;
    // A maximized size is not stored, so the next dialog does not open at full-screen size.
    if (!isMaximized())
        settings.setValue(QStringLiteral("pc/Size"), size());
    for (int i = 0; i < 4; ++i)
        settings.setValue(QLatin1String(widthKeys[i]), m_widths[i]);
    settings.setValue(QStringLiteral("pc/editsize"), m_formSize);
}

// Only positive widths are kept, so a hidden or collapsed column, which reports width 0, does not
// overwrite the remembered width.
void QPlanContEditor::keepWidths()
{
    for (int i = 0; i < 4; ++i)
        if (m_view->columnWidth(i + 1) > 0)
            m_widths[i] = m_view->columnWidth(i + 1);
}

void QPlanContEditor::setHeaders()
{
    const char *headers[5] = {QT_TRANSLATE_NOOP("QObject", "ID"), QT_TRANSLATE_NOOP("QObject", "Simbol"),
                              QT_TRANSLATE_NOOP("QObject", "Denumire Cont"), QT_TRANSLATE_NOOP("QObject", "S/A"),
                              QT_TRANSLATE_NOOP("QObject", "Valid")};
    for (int i = 0; i < 5; ++i)
        m_model->setHeaderData(i, Qt::Horizontal, QCoreApplication::translate("QObject", headers[i]));
}

// Saves the current widths before the model is reset, and refresh() puts them back afterwards. The
// headers are set again because a new query replaces them.
bool QPlanContEditor::requery()
{
    keepWidths();
    const bool ok = setModelQuery(m_model, m_query, this);
    setHeaders();
    return ok;
}

// Callers run this after every requery(), so widths, the hidden id column and the row selection
// are re-applied each time.
void QPlanContEditor::refresh(int row)
{
    for (int i = 0; i < 4; ++i)
        m_view->setColumnWidth(i + 1, m_widths[i]);
    m_view->hideColumn(0);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setAlternatingRowColors(true);
    selectRow(m_view, row);
}

void QPlanContEditor::emitEmpty() { Q_EMIT modelIsEmpty(m_model->rowCount() == 0); }

QString QPlanContEditor::currentId() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return QString();
    // Reads the id from hidden column 0 of the current row. An empty string, when there is no
    // current row, is the "nothing selected" value that the commands test for.
    return m_model->index(current.row(), 0).data().toString();
}

QString QPlanContEditor::getAccount() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return QString();
    // The picker hook calls this after the dialog is accepted.
    return m_model->index(current.row(), 1).data().toString();
}

void QPlanContEditor::setToolButtonIconSize(int size) { setIconSize(m_buttons, size); }

void QPlanContEditor::viewFocus() { m_view->setFocus(); }

void QPlanContEditor::searchCont()
{
    QAccountSearchDialog dialog(tr("Cautare cont"), this);
    // A cancelled search leaves the query and m_prefix as they were, but emitEmpty() still runs.
    if (QuorlixUi::execDialog(&dialog) == QDialog::Accepted) {
        // The search dialog hands over a complete statement, its literals escaped.
        const QString sql = dialog.buildQuery();
        // The account typed in the search becomes m_prefix, which listCont() later passes to the
        // listing.
        m_prefix = dialog.getAccount();
        QQuorlixWaitDialog wait(nullptr);
        wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        wait.show();
        // Lets the wait dialog paint before the query blocks, while keyboard and mouse input is
        // held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The search statement replaces the whole query, including any filter and bound prefix the
        // constructor set, and it carries no bound values.
        m_query = ListQuery{sql, {}};
        requery();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        refresh(0);
        wait.close();
    }
    emitEmpty();
}

void QPlanContEditor::insertCont()
{
    contDialog(true);
    emitEmpty();
}

void QPlanContEditor::editCont() { contDialog(false); }

void QPlanContEditor::contDialog(bool insert)
{
    const QString id = currentId();
    QString symbol;
    QString name;
    int type = 0;
    int valid = 0;
    // Insert ignores the current id for loading, so the form opens blank. If the edit read fails
    // or finds no row, the form also opens blank, with type and validity 0.
    if (!insert && !id.isEmpty()) {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT value_account, name_account, type_account, valid_account "
                                                    "FROM quorlix_plan_cont WHERE id_account=?"),
                                  {id}, this, tr("Eroare"))
            && q.next()) {
            symbol = q.value(0).toString();
            name = q.value(1).toString();
            type = q.value(2).toInt();
            valid = q.value(3).toInt();
        }
    }

    QQuorlixDialog form(insert ? tr("Adaugare cont") : tr("Editare cont"), this);
    auto *layout = new QVBoxLayout(&form);
    auto *values = new QGroupBox(tr("&Valori"), &form);
    auto *grid = new QGridLayout(values);
    auto *symbolLabel = new QLabel(tr("Simbol &Cont"), values);
    auto *symbolEdit = new QNoEmptyLineEdit(true, symbol, values);
    symbolEdit->setObjectName(QStringLiteral("symbol"));
    symbolLabel->setBuddy(symbolEdit);
    auto *nameLabel = new QLabel(tr("&Denumire"), values);
    auto *nameEdit = new QNoEmptyLineEdit(true, name, values);
    nameEdit->setObjectName(QStringLiteral("name"));
    nameLabel->setBuddy(nameEdit);
    grid->addWidget(symbolLabel, 0, 0);
    grid->addWidget(symbolEdit, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(nameEdit, 1, 1);
    form.addLineEdit(symbolEdit);
    form.addLineEdit(nameEdit);
    layout->addWidget(values);

    auto *lower = new QHBoxLayout;
    // Each radio button's id is its index in texts, so checkedId() returns the stored code
    // directly. For example, valid = 2 checks "Cont nefolosit" and returns 2.
    auto radioGroup = [&form, lower](const QString &title, const QString &objectName, const QStringList &texts,
                                     int checked) {
        auto *box = new QGroupBox(title, &form);
        auto *boxLayout = new QVBoxLayout(box);
        auto *group = new QButtonGroup(&form);
        group->setObjectName(objectName);
        for (int i = 0; i < texts.size(); ++i) {
            auto *radio = new QRadioButton(texts.at(i), box);
            group->addButton(radio, i);
            boxLayout->addWidget(radio);
            radio->setChecked(i == checked);
        }
        boxLayout->addStretch(1);
        lower->addWidget(box);
        return group;
    };
    QButtonGroup *typeGroup = radioGroup(tr("&Tip Cont"), QStringLiteral("type"),
                                         {tr("Cont sintetic"), tr("Cont analitic")}, type);
    QButtonGroup *validGroup = radioGroup(tr("&Valid"), QStringLiteral("valid"),
                                          {tr("Cont valid"), tr("Cont acumulator"), tr("Cont nefolosit")}, valid);
    auto *buttons = new QVBoxLayout;
    auto *ok = new QPushButton(QIcon(insert ? g_iconInsert : g_iconEdit), insert ? tr("Adaugare") : tr("Editare"), &form);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &form);
    if (g_toolButtonSize.isValid()) {
        ok->setIconSize(g_toolButtonSize);
        cancel->setIconSize(g_toolButtonSize);
    }
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    lower->addLayout(buttons);
    layout->addLayout(lower);
    // OK goes through the form's input check instead of accepting the dialog directly.
    connect(ok, &QPushButton::clicked, &form, &QQuorlixDialog::verifyQuorlixInputLines);
    connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    form.resize(m_formSize);

    if (QuorlixUi::execDialog(&form) != QDialog::Accepted)
        return;
    // The form size is remembered only when the form was accepted.
    m_formSize = form.size();
    // An unknown stored value checks no radio button; it is written back as 0.
    const int newType = qMax(0, typeGroup->checkedId());
    const int newValid = qMax(0, validGroup->checkedId());
    // Only an edit that turns an account into an accumulator is checked. An account that was
    // already one, or a new account with no id yet, is not.
    if (!insert && newValid == 1 && valid != 1) {
        const QString refusal = accumulatorRefusal(id);
        if (!refusal.isEmpty()) {
            QuorlixMessage::critical(this, tr("Eroare"), refusal);
            return;
        }
    }
    // The row to select after requery defaults to the account that was current, and is replaced by
    // the new id only after an insert that wrote a row.
    QString selectId = id;
    QSqlQuery q(QuorlixDb::company());
    QuorlixDb::StrictWrites strict(QuorlixDb::company());
    const bool written =
        insert ? QuorlixDb::exec(q, QStringLiteral("INSERT INTO quorlix_plan_cont (value_account, name_account, "
                                                   "type_account, valid_account) VALUES (?, ?, ?, ?)"),
                                 {symbolEdit->text(), nameEdit->text(), newType, newValid})
               : QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix_plan_cont SET value_account=?, name_account=?, "
                                                   "type_account=?, valid_account=? WHERE id_account=?"),
                                 {symbolEdit->text(), nameEdit->text(), newType, newValid, id});
    // This native error code is the one this code treats as a duplicate symbol, and it gets its
    // own message. Any other failure goes to the generic error report.
    if (!written && q.lastError().nativeErrorCode() == QLatin1String("1062"))
        QuorlixMessage::critical(this, tr("Eroare"),
                                 tr("Contul %1 exista deja in planul de conturi. Alegeti alt simbol sau modificati "
                                    "contul existent.")
                                     .arg(symbolEdit->text()));
    else if (!written)
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    else if (insert && q.numRowsAffected() > 0)
        selectId = q.lastInsertId().toString();
    requery();
    // If the id is not in the reloaded list, findRow's negative result is raised to 0 so the first
    // row is selected.
    refresh(qMax(0, findRow(m_model, 0, selectId)));
}

// `column` is pasted into the SQL text, so only the fixed names from changeType() and
// changeValid() reach it.
void QPlanContEditor::cycleColumn(const char *column, int modulo)
{
    // The row is kept so the same position is selected again after requery.
    const int row = m_view->currentIndex().row();
    const QString id = currentId();
    if (id.isEmpty())
        return;
    const QString name = QString::fromLatin1(column);
    QSqlQuery q(QuorlixDb::company());
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT ") + name + QStringLiteral(" FROM quorlix_plan_cont WHERE id_account=?"),
                              {id}, this, tr("Eroare"))
        && q.next()) {
        // The value is read fresh from the database instead of from the displayed text.
        const int stored = q.value(0).toInt();
        // A stored value outside 0..modulo-1 restarts at 0. For validity (modulo 3): 0 becomes 1,
        // 1 becomes 2, 2 becomes 0, and 7 becomes 0.
        const int next = stored >= 0 && stored < modulo ? (stored + 1) % modulo : 0;
        // Only the step from another value into 1 on valid_account needs the accumulator check.
        // Type changes and every other validity step go through unchecked.
        const QString refusal = name == QLatin1String("valid_account") && next == 1 && stored != 1
                                    ? accumulatorRefusal(id)
                                    : QString();
        if (!refusal.isEmpty()) {
            QuorlixMessage::critical(this, tr("Eroare"), refusal);
        } else {
            QSqlQuery update(QuorlixDb::company());
            QuorlixDb::execReport(update, QStringLiteral("UPDATE quorlix_plan_cont SET ") + name
                                              + QStringLiteral("=? WHERE id_account=?"),
                                  {next, id}, this, tr("Eroare"));
        }
    }
    // The list is reloaded even when the read failed or the change was refused.
    requery();
    refresh(row);
}

// An accumulator takes no postings, and the trial balance leaves out its
// opening balance: an account that holds one stays as it is until the user
// moves the balance to an analytic. A check that could not run refuses too.
QString QPlanContEditor::accumulatorRefusal(const QString &id)
{
    // When there are several balances, the one quoted is from the latest year, with the lowest
    // id_soldi within that year.
    QSqlQuery q(QuorlixDb::company());
    if (!QuorlixDb::execReport(q, QStringLiteral("SELECT p.value_account, s.current_year, s.sold_debit, s.sold_credit "
                                                 "FROM quorlix_sold_initial s JOIN quorlix_plan_cont p "
                                                 "ON p.id_account=s.id_account WHERE s.id_account=? "
                                                 "ORDER BY s.current_year DESC, s.id_soldi LIMIT 1"),
                               {id}, this, tr("Eroare")))
        return tr("Contul nu poate fi facut acumulator");
    // Finding no opening balance means there is nothing to refuse.
    if (!q.next())
        return QString();
    return tr("Contul %1 are sold initial in %2: debitor %3, creditor %4. Mutati soldul pe un cont analitic "
              "inainte de a face contul acumulator")
        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
}

// Cycles 0 and 1, shown as Sintetic and Analitic.
void QPlanContEditor::changeType() { cycleColumn("type_account", 2); }

// Cycles 0, 1 and 2: valid, accumulator and unused.
void QPlanContEditor::changeValid() { cycleColumn("valid_account", 3); }

void QPlanContEditor::deleteCont()
{
    const int row = m_view->currentIndex().row();
    const QString id = currentId();
    // Nothing happens without a current account and a Yes answer, but emitEmpty() and keepWidths()
    // still run.
    if (!id.isEmpty()
        && QuorlixMessage::question(this, tr("Stergere cont"), tr("Sunteti siguri?"),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        QString refusal;
        for (const Reference &ref : references) {
            QSqlQuery q(QuorlixDb::company());
            const bool ran = QuorlixDb::execReport(q, QStringLiteral("SELECT id_account FROM ") + QLatin1String(ref.table)
                                                          + QStringLiteral(" WHERE id_account=?"),
                                                   {id}, this, tr("Eroare"));
            // A check that could not run refuses as well.
            if (!ran || q.next()) {
                refusal = tr(ref.refusal);
                break;
            }
        }
        if (refusal.isEmpty()) {
            QSqlQuery q(QuorlixDb::company());
            bool accumulator = false;
            // The account's own row is checked last. A validity of 1 (accumulator) refuses the
            // delete, and so does a failed query.
            const bool ran = QuorlixDb::execReport(q, QStringLiteral("SELECT valid_account, type_account FROM "
                                                                     "quorlix_plan_cont WHERE id_account=?"),
                                                   {id}, this, tr("Eroare"));
            while (ran && q.next())
                accumulator = q.value(0).toInt() == 1;
            if (!ran || accumulator)
                refusal = tr("Cont sintetic cu analitice, trebuie sa stergeti mai intai analiticele");
        }
        if (!refusal.isEmpty()) {
            QuorlixMessage::critical(this, tr("Eroare"), refusal);
        } else {
            QSqlQuery q(QuorlixDb::company());
            QuorlixDb::execReport(q, QStringLiteral("DELETE FROM quorlix_plan_cont WHERE id_account=?"), {id}, this,
                                  tr("Eroare"));
            requery();
            // After a delete, the row above the deleted one is selected; for example, deleting row
            // 3 selects row 2.
            refresh(m_model->rowCount() > 0 ? row - 1 : row);
        }
    }
    emitEmpty();
    keepWidths();
}

void QPlanContEditor::listCont()
{
    // Returns silently when no listing hook is registered. The list action is then disabled anyway
    // by the modelIsEmpty handler.
    const QuorlixAccountingHooks::AccountingListing &listing = QuorlixAccountingHooks::accountingListing();
    if (!listing)
        return;
    // The prefix of the last search becomes the listing's parameter.
    const QString file = listing(m_prefix, QStringLiteral("10"), 0, 0);
    // showList is emitted only when the hook produced a file name.
    if (!file.isEmpty())
        Q_EMIT showList(file);
}

void QPlanContEditor::importCont()
{
    const DbfImport import{QStringLiteral("plancontimport"), QStringLiteral("plancontimport/dbfplancont"),
                           QStringLiteral("PLANCONT.DBF"), QStringLiteral("40.01"),
                           {QStringLiteral("CONT"), QStringLiteral("DENUMIRE")}};
    // Reloads the list only when runDbfImport reports success.
    if (runDbfImport(this, import)) {
        requery();
        refresh(0);
    }
    emitEmpty();
}

void QPlanContEditor::registerAccountPicker()
{
    QuorlixWidgetHooks::AccountPicker picker;
    // Each picker is a new pick-mode editor built with the caller's prefix, title and parent.
    picker.create = [](const QString &prefix, const QString &title, QWidget *parent) -> QDialog * {
        return new QPlanContEditor(true, prefix, title, parent);
    };
    picker.account = [](QDialog *dialog) {
        // A dialog that is not a QPlanContEditor gives an empty account.
        auto *editor = qobject_cast<QPlanContEditor *>(dialog);
        return editor ? editor->getAccount() : QString();
    };
    QuorlixWidgetHooks::setAccountPicker(picker);
}
