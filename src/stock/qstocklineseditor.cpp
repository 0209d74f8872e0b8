/*
 * Shows the current user's pending stock lines from a configured table, with a totals row under
 * them in a vertical splitter and a column of tool buttons wired to slots the caller supplies. The
 * constructor reads the saved sizes, fills the list from the configured statement bound to the
 * user name, and computes the totals. buildCommands() then wires the actions and the view's
 * signals, and finishConstruction() lays everything out. After each change (delete, insert, edit,
 * validate) the last statement is re-run with the same values, the totals are recomputed and a row
 * is chosen again. modelIsEmpty toggles the commands that need a row.
 */
#include "qstocklineseditor.h"
#include <QCoreApplication>

#include "qgestprelucrari.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtoolbutton.h"
#include "qretailformdialog.h"
#include "qstandardlineedits.h"
#include "qstocktableviews.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QSettings>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QTableView>
#include <QVBoxLayout>

QStockLinesEditor::QStockLinesEditor(const Config &config, QStockLinesTableView *view, const QString &title,
                                     QWidget *parent)
    : QDialog(parent)
    , m_config(config)
    , m_view(view)
{
    m_splitter = new QSplitter(Qt::Vertical, this);
    readSettings();

    // Columns before firstNumericColumn are text and the rest numeric; with six headers and
    // firstNumericColumn 3, columns 0-2 are text and 3-5 numeric.
    m_model = new QQuorlixSqlModel(this);
    for (int c = 0; c < m_config.headers.size(); ++c) {
        if (c < m_config.firstNumericColumn)
            m_model->addCharColumn(c);
        else
            m_model->addNumericColumn(c);
    }
    // rerunQuery() and refreshTotal() both reuse this statement and these values, so every
    // placeholder of listSql must stand for the user name, bound once.
    m_lastSql = m_config.listSql;
    m_lastValues = {g_userName};
    rerunQuery();
    for (int c = 0; c < m_config.headers.size(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, QCoreApplication::translate("QObject", qPrintable(m_config.headers[c])));

    // The view comes from the caller and is reparented into the splitter, so the splitter and this
    // dialog own it from here on.
    m_view->setParent(m_splitter);
    m_view->setModel(m_model);
    m_splitter->addWidget(m_view);

    // Four columns matching refreshTotal()'s SELECT: the label, the value, the VAT and the total
    // with VAT.
    m_totalModel = new QQuorlixSqlModel(this);
    m_totalModel->addCharColumn(0);
    for (int c = 1; c <= 3; ++c)
        m_totalModel->addNumericColumn(c);
    m_totalView = new QTableView(m_splitter);
    m_totalView->setModel(m_totalModel);
    m_totalView->setFocusPolicy(Qt::NoFocus);
    // Must come after the total view exists, because refreshTotal() resizes that view's columns.
    refreshTotal();
    m_splitter->addWidget(m_totalView);
    // m_splitterSizes was filled by readSettings() at the start of the constructor.
    m_splitter->setSizes(m_splitterSizes);
    refresh(0);
    setWindowTitle(title);
}

QStockLinesEditor::~QStockLinesEditor()
{
    writeSettings();
}

QAction *QStockLinesEditor::addCommand(const QString &iconFile, const QString &caption)
{
    auto *action = new QAction(QIcon(iconFile), caption, this);
    // Added to the dialog so that its shortcut works anywhere in it; the order of m_commands is
    // the order of the buttons.
    addAction(action);
    m_commands << action;
    return action;
}

void QStockLinesEditor::buildCommands(const Commands &c)
{
    QAction *edit = addCommand(g_iconEdit, tr("Editare - Enter"));
    edit->setShortcut(QKeySequence(Qt::Key_Return));
    QAction *insert = addCommand(g_iconInsert, c.insertCaption);
    QAction *insert1 = addCommand(g_iconInccasa, tr("Adaugare nestocate"));
    QAction *insert2 = addCommand(g_iconInsertalt, tr("Adaugare marfa"));
    QAction *remove = addCommand(g_iconDelete, tr("Stergere - Del"));
    QAction *validate = addCommand(g_iconMark, tr("Validare - V"));
    QAction *closeAct = addCommand(g_iconQuit, tr("Inchide - Esc"));
    // The toolbar actions and the view's own key signals reach the same caller slots, so both
    // paths behave alike.
    connect(edit, &QAction::triggered, this, c.edit);
    connect(insert, &QAction::triggered, this, c.insert);
    connect(insert1, &QAction::triggered, this, c.insert1);
    connect(insert2, &QAction::triggered, this, c.insert2);
    connect(remove, &QAction::triggered, this, c.remove);
    connect(validate, &QAction::triggered, this, c.validate);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);

    connect(m_view, &QStockLinesTableView::editSignal, this, c.edit);
    connect(m_view, &QStockLinesTableView::insertSignal, this, c.insert);
    connect(m_view, &QStockLinesTableView::insert1Signal, this, c.insert1);
    connect(m_view, &QStockLinesTableView::insert2Signal, this, c.insert2);
    connect(m_view, &QStockLinesTableView::deleteSignal, this, c.remove);
    connect(m_view, &QStockLinesTableView::validateSignal, this, c.validate);
    // Must run after every addCommand(), because it builds the buttons from m_commands; edit,
    // delete and validate are the commands that need a row.
    finishConstruction({edit, remove, validate});
}

void QStockLinesEditor::finishConstruction(const QList<QAction *> &needRow)
{
    auto *layout = new QHBoxLayout;
    layout->addWidget(m_splitter);
    if (!g_toolButtonHide) {
        auto *tools = new QVBoxLayout;
        auto *svg = new QSvgWidget(m_config.icon, this);
        svg->setFixedSize(g_configButtonSize);
        tools->addWidget(svg);
        for (int i = 0; i < m_commands.size(); ++i) {
            QQuorlixToolButton *button = QuorlixAccounting::toolButton(this, m_commands[i], &m_buttons);
            // The stretch goes in before the last command, which pushes the close button to the
            // bottom of the column.
            if (i == m_commands.size() - 1)
                tools->addStretch(1);
            tools->addWidget(button);
        }
        layout->addLayout(tools);
    }
    setLayout(layout);

    // modelIsEmpty(true) disables each listed action, and false enables it again.
    for (QAction *action : needRow)
        connect(this, &QStockLinesEditor::modelIsEmpty, action, &QAction::setDisabled);
    QWidget *main = parentWidget();
    if (main) {
        const struct {
            const char *signal;
            const char *slot;
        } links[] = {{SIGNAL(refreshArhivaSignal()), "refreshArhiva()"},
                     {SIGNAL(refreshJurnaleSignal()), "refreshJurnale()"},
                     {SIGNAL(refreshStocSignal()), "refreshStoc()"}};
        // The string-based connections only reach slots the parent actually has under these names.
        for (const auto &link : links)
            QuorlixAccounting::linkToParent(this, link.signal, main, link.slot);
        QuorlixAccounting::connectToParent(this, main, false);
    }
    // Emitted after the connections exist, so the first enabled state reaches the actions.
    emitModelIsEmpty();
    m_view->setFocus(Qt::OtherFocusReason);
}

void QStockLinesEditor::readSettings()
{
    QSettings settings;
    const QString p = m_config.settingsPrefix;
    resize(settings.value(p + QStringLiteral("/Size"), QSize(511, 758)).toSize());
    m_lineDialogSize = settings.value(p + QStringLiteral("/edSize"), QSize(400, 217)).toSize();
    // The two pane heights are stored as the width and height of one QSize; 200 and 100 are the
    // defaults.
    const QSize panes = settings.value(p + QStringLiteral("/spsize"), QSize(200, 100)).toSize();
    m_splitterSizes = {panes.width(), panes.height()};
}

void QStockLinesEditor::writeSettings()
{
    QSettings settings;
    const QString p = m_config.settingsPrefix;
    settings.setValue(p + QStringLiteral("/Size"), size());
    settings.setValue(p + QStringLiteral("/edSize"), m_lineDialogSize);
    const QList<int> sizes = m_splitter->sizes();
    // Written only when the splitter really has two panes; otherwise the stored pair is kept.
    if (sizes.size() >= 2)
        settings.setValue(p + QStringLiteral("/spsize"), QSize(sizes[0], sizes[1]));
}

bool QStockLinesEditor::rerunQuery()
{
    return QuorlixPanes::fillList(m_model, m_lastSql, m_lastValues, false, this, tr("Eroare"));
}

void QStockLinesEditor::emitModelIsEmpty()
{
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

QString QStockLinesEditor::currentKey() const
{
    return QuorlixPanes::currentKey(m_view);
}

// Scans column 0 from the top and takes the last matching row; an empty or unknown key gives row
// 0.
int QStockLinesEditor::rowOfKey(const QString &key) const
{
    int row = 0;
    if (key.isEmpty())
        return row;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->index(r, 0).data().toString() == key)
            row = r;
    return row;
}

void QStockLinesEditor::reselect(const QString &key)
{
    // Re-read first, so that the key is looked up among the fresh rows.
    rerunQuery();
    refreshTotal();
    refresh(rowOfKey(key));
}

void QStockLinesEditor::refresh(int row)
{
    QuorlixPanes::showList(m_view, row);
}

void QStockLinesEditor::setToolButtonIconSize(int size)
{
    QuorlixAccounting::setIconSize(m_buttons, size);
}

void QStockLinesEditor::viewFocus()
{
    m_view->setFocus(Qt::OtherFocusReason);
}

void QStockLinesEditor::reload()
{
    // Goes back to the first row, unlike reselect(), which looks for a key.
    rerunQuery();
    refresh(0);
    refreshTotal();
    emitModelIsEmpty();
}

void QStockLinesEditor::refreshTotal()
{
    // Summed by the server from the lines as stored, each line's value rounded
    // to the ban as the validation posts it; the list shows the quantities
    // with two decimals only, and floating point would drift by a ban.
    const QString &list = m_config.listSql;
    const QString price = QuorlixDb::quoteIdentifier(m_config.lines.priceColumn);
    // A configured lineValue replaces the default per-line expression; by default 3 × 1.333 adds
    // 4.00, not 3.999.
    const QString line =
        m_config.lineValue.isEmpty() ? QStringLiteral("ROUND(cantitate*%1,2)").arg(price) : m_config.lineValue;
    const QString value = QStringLiteral("IFNULL(SUM(%1),0)").arg(line);
    const QString vat = QStringLiteral("IFNULL(SUM(valoare_tva),0)");
    // Everything from the list's first " FROM " onward, with the same bound values, is reused, so
    // the totals cover exactly the listed rows. format() gives text with two decimals, which is
    // why the model shows these columns as they come.
    QuorlixPanes::fillList(m_totalModel,
                           QStringLiteral("SELECT 'Total', format(%1,2), format(%2,2), format(%1+%2,2)").arg(value, vat)
                               + list.mid(list.indexOf(QLatin1String(" FROM "))),
                           m_lastValues, false, this, tr("Eroare"));
    m_totalModel->setHeaderData(0, Qt::Horizontal, QString());
    m_totalModel->setHeaderData(1, Qt::Horizontal, QCoreApplication::translate("QObject", qPrintable(m_config.valueHeader)));
    m_totalModel->setHeaderData(2, Qt::Horizontal, QCoreApplication::translate("QObject", "TVA"));
    m_totalModel->setHeaderData(3, Qt::Horizontal, QCoreApplication::translate("QObject", "Total cu TVA"));
    m_totalView->resizeColumnsToContents();
}

void QStockLinesEditor::deleteLines()
{
    const QModelIndexList indexes = m_view->selectionModel()->selectedIndexes();
    if (indexes.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a row"));
        return;
    }
    // The current row is noted so that an emptied list can still be refreshed near where the user
    // was.
    const int noted = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    QList<int> rows;
    // selectedIndexes() gives one index per selected cell, so each row is kept once.
    for (const QModelIndex &index : indexes)
        if (!rows.contains(index.row()))
            rows << index.row();
    if (QuorlixMessage::question(this, m_config.deleteTitle,
                                 tr("<h2>Sunteti siguri?</h2></center>"))
        == QMessageBox::Yes) {
        // The keys come from the list: integers, one bound value each, and
        // only the user's own lines.
        QStringList marks;
        QVariantList values;
        for (int r : std::as_const(rows)) {
            marks << QStringLiteral("?");
            // One placeholder per row, holding the key read as an integer; username is appended
            // last to match the final placeholder.
            values << m_model->index(r, 0).data().toLongLong();
        }
        values << g_userName;
        QSqlQuery query(QuorlixDb::company());
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3) AND username=?")
                                .arg(QuorlixDb::quoteIdentifier(m_config.lines.table),
                                     QuorlixDb::quoteIdentifier(m_config.lines.keyColumn), marks.join(QLatin1Char(',')));
        if (!QuorlixDb::exec(query, sql, values))
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        rerunQuery();
        refreshTotal();
        // With rows left the first one is shown; otherwise the noted row.
        refresh(m_model->rowCount() > 0 ? 0 : noted);
    }
    // Runs whether or not the deletion was confirmed.
    refreshTotal();
    emitModelIsEmpty();
}

QString QStockLinesEditor::selectDocument(const QString &typeRegexp, bool *accepted)
{
    return QuorlixStockRules::selectDocument(this, typeRegexp, m_config.chooser, accepted);
}

void QStockLinesEditor::validateLines()
{
    // Noted before the script runs, so the same position is shown again after the list is re-read.
    const int noted = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : 0;
    // Nothing is bound or run when the month check fails.
    if (!QuorlixStockRules::checkMonthClosed(this))
        return;
    bool accepted = false;
    const QString id = selectDocument(m_config.documentType, &accepted);
    // A cancelled choice changes nothing, so only the empty state is sent again.
    if (!accepted) {
        emitModelIsEmpty();
        return;
    }
    QSqlQuery query(QuorlixDb::company());
    // Every gest_detalii line of the user gets the chosen document; a failure is reported and
    // validation still goes on.
    if (!QuorlixDb::exec(query, QStringLiteral("UPDATE gest_detalii SET id_document_validare=? WHERE username=?"),
                         {id, g_userName}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    QString section;
    // The section is the code_document of the last row in order_document order; it stays empty if
    // the query fails.
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT code_document, free_all FROM gest_documente WHERE id_document=? "
                                        "ORDER BY order_document"),
                         {id}))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    else
        while (query.next())
            section = query.value(0).toString();

    bool failed = true;
    {
        // The runner lives only in this block, so it is gone before the list is re-read.
        QGestPrelucrari runner;
        // runScript() is true when the file, the section or a statement failed.
        failed = runner.runScript(section, m_config.scriptFile, QStringLiteral(".")) || runner.isCancelled();
    }
    // Re-read on success and failure alike, since the script may have changed the lines either
    // way.
    rerunQuery();
    refresh(noted);
    refreshTotal();
    if (!failed) {
        // Rolled back or never run: nothing new for the other windows.
        QuorlixStockRules::storeValidatedDocument(m_config.archiveKind, id, this);
        Q_EMIT refreshArhivaSignal();
        Q_EMIT refreshJurnaleSignal();
        Q_EMIT refreshStocSignal();
        emitPartnersRefresh();
    }
    emitModelIsEmpty();
}

void QStockLinesEditor::runRetailForm(QRetailFormDialog *dialog, const QString &editKey, const RetailSteps &steps)
{
    QString select = editKey.isEmpty() ? currentKey() : editKey;
    QSettings settings;
    const QString storeKey = steps.prefix + QStringLiteral("/magazia");
    const QString groupKey = steps.prefix + QStringLiteral("/grupa");
    QSqlQuery query(QuorlixDb::company());
    // A new line starts from the store and group last used under this prefix; an edited line is
    // loaded by its key and the user name.
    if (editKey.isEmpty()) {
        dialog->setMagazia(settings.value(storeKey).toString());
        dialog->setGrupa(settings.value(groupKey).toString());
    } else if (!QuorlixDb::exec(query, retailLineStatement(steps.columns), {editKey, g_userName})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    } else {
        while (query.next()) {
            dialog->setMagazia(query.value(0).toString());
            dialog->setGrupa(query.value(1).toString());
            dialog->setCodBara(query.value(2).toString());
            dialog->setArticol(query.value(3).toString());
            dialog->setCantitate(query.value(4).toString());
            // steps.fill() reads whatever columns follow the first five of retailLineStatement().
            steps.fill(query);
        }
    }
    dialog->refreshTVA();

    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        // steps.write() runs on this same query, so a new line's key is read from it.
        const bool ok = steps.write(query);
        if (ok && editKey.isEmpty())
            select = query.lastInsertId().toString();
        if (!ok)
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    }
    // Store and group are remembered even when the dialog was cancelled.
    settings.setValue(storeKey, dialog->magazia());
    settings.setValue(groupKey, dialog->grupa());
    // The dialog is deleted here, so callers hand over a heap-allocated one and must not touch it
    // afterwards.
    delete dialog;
    reselect(select);
    emitModelIsEmpty();
}

QString QStockLinesEditor::retailLineStatement(const QString &columns) const
{
    const QString table = QuorlixDb::quoteIdentifier(m_config.lines.table);
    // The first five columns are fixed in the order runRetailForm() reads them; the %2 columns
    // follow for steps.fill(). arg() fills %1 with the table, %2 with the columns and %3 with the
    // key column.
    return QStringLiteral("SELECT name_store, name_group, cod_bara, name_articol, cantitate, %2 "
                          "FROM %1, gest_magazii, gest_grupe, gest_articole, gest_codbara "
                          "WHERE gest_magazii.id_store=%1.id_store AND gest_grupe.id_group=%1.id_group "
                          "AND gest_articole.id_articol=%1.id_articol AND gest_codbara.id_codbara=%1.id_codbara "
                          "AND %3=? AND username=?")
        .arg(table, columns, QuorlixDb::quoteIdentifier(m_config.lines.keyColumn));
}

QString QStockLinesEditor::insertNonStockLine(const NonStockForm &form)
{
    const QString date = QuorlixStockRules::workingDate(this);
    QSettings settings;
    const QString prefix = g_currentDatabase + form.keyPrefix;
    // Remembered values are offered only when "saveinputs" was on last time; the two prices always
    // start empty.
    const bool save = settings.value(prefix + QStringLiteral("saveinputs"), false).toBool();
    // Keys are prefixed by the database and form.keyPrefix, so each company and form remembers its
    // own inputs.
    auto remembered = [&](const QString &key) {
        return save ? settings.value(key, QString()).toString() : QString();
    };

    auto *dialog = new QQuorlixDialog(form.title, this);
    QuorlixAccounting::FieldBox fields(dialog, tr("&Valori"));
    QGroupBox *group = fields.box();
    QQuorlixLineEdit *name = fields.add(tr("&Denumire"), new QQuorlixLineEdit(remembered(prefix + QStringLiteral("denumire")), group),
                                 "denumire");
    QQuorlixLineEdit *unit = fields.add(tr("&U/M"), new QQuorlixLineEdit(remembered(prefix + QStringLiteral("unitatemasura")), group),
                                 "unitatemasura");
    const QString typedQuantity = remembered(prefix + QStringLiteral("cantitate"));
    QQuorlixLineEdit *quantity =
        fields.add(tr("&Cantitate"),
                   form.receipt ? new QQuantityLineEdit(true, typedQuantity, group) : new QDoubleLineEdit(typedQuantity, group),
                   "cantitate");
    QQuorlixLineEdit *price = fields.add(form.priceCaption, new QDoubleLineEdit(QString(), group), "pret");
    QQuorlixLineEdit *euro = fields.add(tr("&Pret EUR"), new QDoubleLineEdit(QString(), group), "preteuro");
    QQuorlixLineEdit *percent =
        fields.add(tr("&Procent TVA"), new QDoubleLineEdit(remembered(prefix + QStringLiteral("proctva")), group), "proctva");
    // Quantities keep three decimals, VAT rates are DECIMAL(5,2).
    if (auto *q = qobject_cast<QDoubleLineEdit *>(quantity))
        q->setColumn(12, 3);
    if (auto *p = qobject_cast<QDoubleLineEdit *>(percent))
        p->setColumn(3, 2);
    QQuorlixLineEdit *account =
        fields.add(form.accountCaption, new QAccountLineEdit(remembered(g_currentDatabase + form.accountKey), group), "cont");
    auto *saveBox = new QCheckBox(form.saveCaption, group);
    saveBox->setObjectName(QStringLiteral("saveinputs"));
    saveBox->setChecked(save);
    fields.addRow(saveBox);
    fields.finish(tr("OK"), tr("Cancel"), true);
    dialog->resize(m_lineDialogSize);
    (name->text().isEmpty() ? name : quantity->text().isEmpty() ? quantity : price)->setFocus();

    QString key;
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        m_lineDialogSize = dialog->size();
        // All inputs are stored on accept whatever the box says; the box only decides whether they
        // are offered next time.
        settings.setValue(prefix + QStringLiteral("saveinputs"), saveBox->isChecked());
        settings.setValue(prefix + QStringLiteral("denumire"), name->text());
        settings.setValue(prefix + QStringLiteral("unitatemasura"), unit->text());
        settings.setValue(prefix + QStringLiteral("cantitate"), quantity->text());
        settings.setValue(prefix + QStringLiteral("proctva"), percent->text());
        settings.setValue(g_currentDatabase + form.accountKey, account->text());

        const QuorlixStockLines::NonStock line{name->text(), unit->text(), percent->text(), account->text(),
                                               form.groupAccountColumn, form.groupNamePrefix};
        // Finding or creating the article, inserting the line and applying the EUR rate share one
        // transaction.
        QuorlixDb::Transaction transaction(QuorlixDb::company());
        QuorlixStockLines::NonStockIds ids;
        if (QuorlixStockLines::findOrCreateNonStock(line, &ids, this)) {
            QSqlQuery query(QuorlixDb::company());
            const QString sql = QStringLiteral("INSERT INTO %1 (id_store, id_group, id_articol, cantitate, %2, pret_euro, "
                                               "procent_tva, username) VALUES (?,?,?,?,?,?,?,?)")
                                    .arg(QuorlixDb::quoteIdentifier(m_config.lines.table),
                                         QuorlixDb::quoteIdentifier(m_config.lines.priceColumn));
            if (QuorlixDb::exec(query, sql,
                                {ids.store, ids.group, ids.article, quantity->text(), price->text(), euro->text(),
                                 percent->text(), g_userName})) {
                const QString newKey = query.lastInsertId().toString();
                // The key is returned only after a commit; an empty insert id or a failed EUR step
                // leaves it empty.
                if (!newKey.isEmpty()
                    && QuorlixStockRules::applyEuroRate(m_config.lines, newKey, date, this, &m_lastInserted)) {
                    if (transaction.commit())
                        key = newKey;
                    else
                        QuorlixDb::reportError(transaction.lastError(), this, tr("Eroare"));
                }
            } else {
                QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
            }
        }
        // Anything not committed is rolled back, and reselect() with an empty key goes to row 0.
        if (key.isEmpty() && transaction.isActive())
            transaction.rollback();
        reselect(key);
    }
    delete dialog;
    emitModelIsEmpty();
    // Empty when the dialog was cancelled or anything failed.
    return key;
}

bool QStockLinesEditor::currentLineKind(const QString &kindColumn, int *kind)
{
    const QString key = currentKey();
    // False with no current row, on a failed query, or when the row is not the user's; with
    // several rows the last one wins.
    if (key.isEmpty())
        return false;
    QSqlQuery query(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3=? AND username=?")
                            .arg(QuorlixDb::quoteIdentifier(kindColumn), QuorlixDb::quoteIdentifier(m_config.lines.table),
                                 QuorlixDb::quoteIdentifier(m_config.lines.keyColumn));
    if (!QuorlixDb::exec(query, sql, {key, g_userName})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return false;
    }
    bool found = false;
    while (query.next()) {
        *kind = query.value(0).toInt();
        found = true;
    }
    return found;
}

QString QStockLinesEditor::numberText(const QString &text)
{
    // A blank or all-space text becomes "0"; " 2.5 " becomes "2.5".
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

void QStockLinesEditor::editCatalogueLine(const QuorlixStockLines::LineForm &form)
{
    const QString key = currentKey();
    if (key.isEmpty())
        return;
    // The row is kept so that the same position is shown after the list is re-read.
    const int row = m_view->currentIndex().row();
    // editLine() also keeps the dialog size the user left; on false nothing is re-read.
    if (!QuorlixStockLines::editLine(this, form, key, &m_lineDialogSize))
        return;
    rerunQuery();
    refresh(row);
    refreshTotal();
}
