/*
 * A dialog that lists barcodes with their article's name and unit, starting from codes matching
 * the pattern given at construction, and lets the user search, add and delete codes. runList keeps
 * the statement and values of the list, so the insert and delete commands can read the list again
 * under its current filter. Adding a code goes through addBarcode, which creates the article too
 * when its name is new, all in one transaction. Deleting a code is refused while its article, or
 * the code itself, is still in use elsewhere. After each command emitEmpty sends modelIsEmpty,
 * which turns the delete action off when the list is empty.
 */
#include "qcodbareeditor.h"

#include "qcodbaresearchdialog.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "qstocktableviews.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_panes.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVBoxLayout>

QCodBareEditor::QCodBareEditor(const QString &filter, const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_filter(filter)
{
    readSettings();
    m_model = new QSqlQueryModel(this);
    // The pattern is matched with REGEXP; an empty filter is bound as "-" so the pattern itself is
    // never empty.
    runList(QStringLiteral("SELECT id_codbara, cod_bara, name_articol, um_articol FROM gest_codbara, gest_articole "
                           "WHERE gest_codbara.id_articol=gest_articole.id_articol AND cod_bara REGEXP ? ORDER BY cod_bara"),
            {filter.isEmpty() ? QStringLiteral("-") : filter});
    m_model->setHeaderData(0, Qt::Horizontal, QObject::tr("ID"));
    m_model->setHeaderData(1, Qt::Horizontal, QObject::tr("Cod"));
    m_model->setHeaderData(2, Qt::Horizontal, QObject::tr("Denumire"));
    m_model->setHeaderData(3, Qt::Horizontal, QObject::tr("U/M"));
    m_view = new QDiverseTableView(true, 1, this);
    m_view->setModel(m_model);

    QHBoxLayout *okCancel = QuorlixWidgets::okCancelRow(this, tr("OK"), tr("Cancel"));
    // Starts on the first row, if there is one.
    refresh(0);

    auto makeAction = [this](const QString &icon, const QString &caption) {
        auto *action = new QAction(QIcon(icon), caption, this);
        addAction(action);
        return action;
    };
    QAction *searchAct = makeAction(g_iconSearch, tr("Cautare - F9"));
    QAction *insertAct = makeAction(g_iconInsert, tr("Adaugare - Ins"));
    m_deleteAct = makeAction(g_iconDelete, tr("Stergere - Del"));
    QAction *closeAct = makeAction(g_iconQuit, tr("Inchide - Esc"));
    connect(searchAct, &QAction::triggered, this, &QCodBareEditor::searchCodBara);
    connect(insertAct, &QAction::triggered, this, &QCodBareEditor::insertCodBara);
    connect(m_deleteAct, &QAction::triggered, this, &QCodBareEditor::deleteCodBara);
    connect(closeAct, &QAction::triggered, this, &QWidget::close);

    auto *row = new QHBoxLayout;
    row->addWidget(m_view);
    if (!g_toolButtonHide) {
        auto *tools = new QVBoxLayout;
        for (QAction *action : {searchAct, insertAct, m_deleteAct}) {
            auto *button = new QQuorlixToolButton(this);
            button->setDefaultAction(action);
            button->setFocusPolicy(Qt::NoFocus);
            tools->addWidget(button);
        }
        tools->addStretch(1);
        auto *close = new QQuorlixToolButton(this);
        close->setDefaultAction(closeAct);
        close->setFocusPolicy(Qt::NoFocus);
        tools->addWidget(close);
        row->addLayout(tools);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(okCancel);
    setWindowTitle(title);

    connect(m_view, &QDiverseTableView::searchSignal, this, &QCodBareEditor::searchCodBara);
    connect(m_view, &QDiverseTableView::insertSignal, this, &QCodBareEditor::insertCodBara);
    connect(m_view, &QDiverseTableView::deleteSignal, this, &QCodBareEditor::deleteCodBara);
    connect(m_view, &QDiverseTableView::quitSignal, this, &QDialog::accept);
    // Delete is off while the list has no rows; the emit below sets this state once at opening,
    // before any command has run.
    connect(this, &QCodBareEditor::modelIsEmpty, m_deleteAct, &QAction::setDisabled);
    emitEmpty();
    m_view->setFocus(Qt::OtherFocusReason);
}

QCodBareEditor::~QCodBareEditor()
{
    // Saves m_formSize, the size of the insert form as last accepted, under the "codbare" key that
    // readSettings reads.
    writeSettings();
}

void QCodBareEditor::readSettings()
{
    m_formSize = QuorlixPanes::restoreListSizes(this, QStringLiteral("codbare"));
}

void QCodBareEditor::writeSettings()
{
    QuorlixPanes::saveListSizes(this, QStringLiteral("codbare"), m_formSize);
}

void QCodBareEditor::emitEmpty()
{
    Q_EMIT modelIsEmpty(m_model->rowCount() == 0);
}

// Keeps sql and values even when the fill fails, so the next re-read uses the same statement; wait
// is passed through to fillList.
bool QCodBareEditor::runList(const QString &sql, const QVariantList &values, bool wait)
{
    m_listSql = sql;
    m_listValues = values;
    // A filter the server cannot read as a pattern: the box and an empty list.
    return QuorlixPanes::fillList(m_model, sql, values, wait, this, tr("Eroare"));
}

void QCodBareEditor::refresh(int row)
{
    QuorlixPanes::showList(m_view, row);
}

QString QCodBareEditor::getId()
{
    // Empty when no row is current; deleteCodBara stops on that.
    return QuorlixPanes::currentKey(m_view);
}

void QCodBareEditor::searchCodBara()
{
    // On Accept the list's statement becomes the dialog's, with no bound values, so later inserts
    // and deletes re-read the search result rather than the constructor's filter.
    auto *dialog = new QCodBareSearchDialog(tr("Cautare articole"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        // A complete statement, its literals escaped by the dialog.
        runList(dialog->buildQuery(), {}, true);
        refresh(0);
    }
    delete dialog;
    emitEmpty();
}

// Returns the new id_codbara, or an invalid QVariant after a duplicate code or any failed step; in
// both cases the transaction is rolled back. When a new article is made, *article is set to its
// name as stored.
QVariant QCodBareEditor::addBarcode(const QString &code, QString *article, const QString &unit, const QString &group)
{
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction transaction(db);
    // A name or unit longer than its column is refused, not cut.
    QuorlixDb::StrictWrites strict(db);
    QSqlQuery q(db);
    auto fail = [&]() -> QVariant {
        // Prefers the statement's own error and falls back to the transaction's, so a failed
        // commit is still reported.
        const QSqlError error = q.lastError().isValid() ? q.lastError() : transaction.lastError();
        transaction.rollback();
        QuorlixDb::reportError(error, this, tr("Eroare"));
        return QVariant();
    };
    // A code already kept creates nothing, not even its article.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_codbara FROM gest_codbara WHERE cod_bara=?"), {code}))
        return fail();
    if (q.next()) {
        transaction.rollback();
        QuorlixMessage::critical(this, tr("Eroare"), tr("Codul de bara %1 exista deja").arg(code));
        return QVariant();
    }
    QVariant articleId;
    // An existing article is matched by its exact stored name, suffix included.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_articol FROM gest_articole WHERE name_articol=?"), {*article}))
        return fail();
    if (q.next()) {
        articleId = q.value(0);
    } else {
        // A new article: its name carries the next id at the 40th character, so
        // that two new articles of one name stay apart.
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT max(id_articol)+1 FROM gest_articole")))
            return fail();
        const QString suffix = q.next() ? q.value(0).toString() : QString();
        // For "Lapte" (5 characters) with a largest id of 16, the stored name is "Lapte", 34
        // spaces and "17", so the suffix starts at character 40. A name of 39 or more characters
        // gets no padding. On an empty table max() is NULL, so the suffix is empty.
        const QString stored = *article + QString(qMax(0, 39 - int(article->size())), QLatin1Char(' ')) + suffix;
        // A group name not found gives a NULL id_group through the subselect rather than a
        // failure.
        if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_articole (name_articol, um_articol, id_group) VALUES "
                                               "(?, ?, (SELECT id_group FROM gest_grupe WHERE name_group=? LIMIT 1))"),
                             {stored, unit, group}))
            return fail();
        articleId = q.lastInsertId();
        // Reads the name back so that the form, and *article, show it as the server kept it.
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT name_articol FROM gest_articole WHERE id_articol=?"), {articleId}))
            return fail();
        if (q.next())
            *article = q.value(0).toString();
    }
    if (!QuorlixDb::exec(q, QStringLiteral("INSERT INTO gest_codbara (cod_bara, id_articol) VALUES (?, ?)"),
                         {code, articleId}))
        return fail();
    const QVariant id = q.lastInsertId();
    if (!transaction.commit())
        return fail();
    return id;
}

void QCodBareEditor::insertCodBara()
{
    // The current row's id, kept so the cursor returns to it when the insert fails or is
    // cancelled.
    QVariant reselect = getId();

    auto *form = new QQuorlixDialog(tr("Adaugare cod bara"), this);
    auto *group = new QGroupBox(tr("&Valori"), form);
    auto *grid = new QGridLayout(group);
    auto *code = new QNoZeroDoubleLineEdit(false, m_filter, group);
    // Allows up to 13 digits.
    code->setInputMask(QStringLiteral("9999999999999"));
    code->setText(m_filter);
    auto *article = new QNoVerifyArticolLineEdit(QString(), group);
    auto *unit = new QNoEmptyLineEdit(true, QString(), group);
    auto *groupField = new QGrupeLineEdit(QString(), group);
    code->setObjectName(QStringLiteral("code"));
    article->setObjectName(QStringLiteral("article"));
    unit->setObjectName(QStringLiteral("unit"));
    groupField->setObjectName(QStringLiteral("group"));
    const QList<QPair<QString, QQuorlixLineEdit *>> rows = {
        {tr("&Cod bara"), code}, {tr("&Articol"), article}, {tr("&Unitate de masura"), unit}, {tr("&Grupa"), groupField}};
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows.at(i).first, group);
        label->setBuddy(rows.at(i).second);
        grid->addWidget(label, i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
        form->addLineEdit(rows.at(i).second);
    }
    QPushButton *ok = nullptr;
    QHBoxLayout *buttons = QuorlixWidgets::okCancelRow(form, tr("OK"), tr("Cancel"), &ok, nullptr, false);
    auto *layout = new QVBoxLayout(form);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // OK goes through the form's check of the line edits added above, not straight to accept.
    connect(ok, &QPushButton::clicked, form, &QQuorlixDialog::verifyQuorlixInputLines);
    // When the filter pre-fills the code, the cursor starts on the article.
    if (code->text().isEmpty())
        code->setFocus(Qt::OtherFocusReason);
    else
        article->setFocus(Qt::OtherFocusReason);
    form->resize(m_formSize);

    if (QuorlixUi::execDialog(form) == QDialog::Accepted) {
        m_formSize = form->size();
        QString name = article->text();
        const QVariant id = addBarcode(code->text(), &name, unit->text(), groupField->text());
        if (id.isValid()) {
            article->setText(name);
            reselect = id;
        }
        // Re-reads under the list's current filter. The loop keeps the last row whose id equals
        // reselect; a new code that the filter does not match leaves row 0.
        runList(m_listSql, m_listValues);
        int row = 0;
        for (int r = 0; r < m_model->rowCount(); ++r)
            if (m_model->index(r, 0).data().toString() == reselect.toString())
                row = r;
        refresh(row);
    }
    delete form;
    emitEmpty();
}

void QCodBareEditor::deleteCodBara()
{
    // Remembered before the delete, so the cursor can move to the row above afterwards.
    const int row = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
    const QString id = getId();
    if (id.isEmpty()) {
        emitEmpty();
        return;
    }
    if (QuorlixMessage::question(this, tr("Stergere cod bare"),
                                 tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti codul de "
                                    "bara curent</h2><h2>Sunteti siguri?</h2></center>"),
                                 QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes) {
        emitEmpty();
        return;
    }
    // One usage check per table; a found line refuses the delete with its own message.
    struct Check {
        const char *table;
        const char *refusal;
        bool byCode; // the line names the code itself, not only its article
    };
    // The first four look up the article of this code, so a code is kept while its article appears
    // in them, even when the article has other codes. Only the inventory is checked by the code
    // itself.
    const Check checks[] = {
        {"gest_arhiva_row", QT_TR_NOOP("Articolul exista in arhiva, nu se poate sterge"), false},
        {"gest_iesiri", QT_TR_NOOP("Articolul exista in iesiri, nu se poate sterge"), false},
        {"gest_intrari", QT_TR_NOOP("Articolul exista in intrari, nu se poate sterge"), false},
        {"gest_stoc", QT_TR_NOOP("Articolul exista in stocuri, nu se poate sterge"), false},
        {"gest_inventory", QT_TR_NOOP("Codul de bare exista in inventar, nu se poate sterge"), true},
    };
    // Checks run in the order listed, and the first one that finds a line stops the command.
    for (const Check &check : checks) {
        QSqlQuery q(QuorlixDb::company());
        const QString condition =
            check.byCode ? QStringLiteral(" WHERE id_codbara=? LIMIT 1")
                         : QStringLiteral(" WHERE id_articol=(SELECT id_articol FROM gest_codbara "
                                          "WHERE id_codbara=?) LIMIT 1");
        // The table name comes only from the fixed list above; the id is bound.
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT 1 FROM ") + QString::fromLatin1(check.table) + condition,
                             {id})) {
            // A check that cannot run keeps the code.
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
            return;
        }
        if (q.next()) {
            QuorlixMessage::critical(this, tr("Eroare"), tr(check.refusal));
            return;
        }
    }
    QSqlQuery q(QuorlixDb::company());
    // A failed delete is reported, but the list is still read again below.
    if (!QuorlixDb::exec(q, QStringLiteral("DELETE FROM gest_codbara WHERE id_codbara=?"), {id}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    runList(m_listSql, m_listValues);
    // Deleting row 3 while rows remain moves the cursor to row 2; when the list is now empty, the
    // old row is passed unchanged.
    refresh(m_model->rowCount() > 0 ? row - 1 : row);
    emitEmpty();
}
