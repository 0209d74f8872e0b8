/*
 * Runs one processing of formulas on the company database. The processing comes from the chooser
 * in mode 0. Its options, formula codes and formula file name are read next. The file's sections
 * are then passed twice through QuorlixFormula::Reader: a check pass executes nothing and stops at
 * any statement that would end the transaction, and the real pass runs each statement inside one
 * QuorlixDb::Transaction. The subclass's askParameters answers the file's parameter dialogs, and
 * QuorlixRunReport::finishRun commits or rolls back. m_dialogCode must be set before readOptions
 * and formulaCodes, because both bind it as id_dialog.
 */
#include "qformulaengine.h"

#include "qdetailseditor.h"
#include "qquorlixwaitdialog.h"
#include "quorlix_db.h"
#include "quorlix_working_date.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_run_report.h"
#include "quorlix_statement_check.h"
#include "quorlix_ui.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QSvgWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

// An empty text clears the bar instead of showing a blank message; without a status bar this does
// nothing.
void showStatus(const QString &text)
{
    if (!g_statusBar)
        return;
    if (text.isEmpty())
        g_statusBar->clearMessage();
    else
        g_statusBar->showMessage(text);
}

} // namespace

QFormulaEngine::QFormulaEngine(const Config &config)
    : QObject(nullptr), m_config(config)
{
}

QFormulaEngine::~QFormulaEngine() = default;

// Reads the options of m_dialogCode. archive_no is selected only under monthCheck, so column 1
// exists only then. With several rows the last one wins; with none, both outputs stay 0. Returns
// false only when the query fails.
bool QFormulaEngine::readOptions(QSqlDatabase &db, int *confirm, int *archiveNo)
{
    QSqlQuery q(db);
    *confirm = 0;
    *archiveNo = 0;
    const QString columns = m_config.monthCheck ? QStringLiteral("confirm_dialog, archive_no")
                                                : QStringLiteral("confirm_dialog");
    if (!QuorlixDb::execReport(q, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + m_config.optionsTable
                                      + QStringLiteral(" WHERE id_dialog=?"),
                               {m_dialogCode}))
        return false;
    while (q.next()) {
        *confirm = q.value(0).toInt();
        if (m_config.monthCheck)
            *archiveNo = q.value(1).toInt();
    }
    return true;
}

// In any mode but 0, the caller's code is the only formula. In mode 0, the formulas joined to
// m_dialogCode through formulaFieldsTable come in code_field order, and the reader runs their
// sections in that order. A failed query gives an empty list.
QStringList QFormulaEngine::formulaCodes(QSqlDatabase &db, int mode, const QString &code)
{
    if (mode != 0)
        return {code};
    QStringList codes;
    QSqlQuery q(db);
    const QString f = m_config.formulaTable;
    const QString ff = m_config.formulaFieldsTable;
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT code_formula, name_formula FROM ") + f + QStringLiteral(", ") + ff
                                     + QStringLiteral(" WHERE ") + f + QStringLiteral(".id_formula=") + ff
                                     + QStringLiteral(".id_formula AND ") + ff + QStringLiteral(".id_dialog=? ORDER BY ")
                                     + ff + QStringLiteral(".code_field"),
                              {m_dialogCode}))
        while (q.next())
            codes << q.value(0).toString();
    return codes;
}

// With several rows the last one wins; with no row or a failed query the name is empty.
QString QFormulaEngine::formulaFileName(QSqlDatabase &db)
{
    QString name;
    QSqlQuery q(db);
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT formula_file_name FROM quorlix_detalii")))
        while (q.next())
            name = q.value(0).toString();
    return name;
}

bool QFormulaEngine::executeStatement(QSqlDatabase &db, const QString &text, QSqlError *error, int *affected)
{
    // The statement is shown, and pending events except user input are handled, so the bar
    // repaints before a long statement blocks.
    showStatus(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QSqlQuery q(db);
    // numRowsAffected may be -1 when the driver cannot tell, which is why the posting count clamps
    // it.
    if (q.prepare(text) && q.exec()) {
        *affected = q.numRowsAffected();
        return true;
    }
    // Reported by run() once the transaction is rolled back: its locks must
    // not wait on the box.
    *error = q.lastError();
    return false;
}

bool QFormulaEngine::run(int mode, const QString &code, const QString &condition)
{
    m_condition = condition;
    // Reset so that committed() never reports an earlier run's commit.
    m_committed = false;
    QSqlDatabase db = QuorlixDb::company();

    // The day shown is the day worked on: changed by another run, the user chooses.
    if (!QuorlixWorkingDate::confirm(nullptr)) {
        // Declining the date leaves before anything is read or written; wasCancelled() tells the
        // caller.
        m_cancelled = true;
        return true;
    }

    // The user's working date gives "\y", "\m" and "\d".
    {
        QSqlQuery q(db);
        // With no row for the user, the date fields keep whatever the previous run left in them.
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT YEAR(data_curenta), MONTH(data_curenta), DAY(data_curenta) "
                                                    "FROM quorlix.quorlix_users WHERE username=?"),
                                  {g_userName}))
            while (q.next()) {
                m_year = q.value(0).toString();
                m_month = q.value(1).toString();
                m_day = q.value(2).toString();
            }
    }

    // Journal rows of the working month: the month check and "\a".
    qlonglong monthRows = 0;
    // Without monthCheck, monthRows stays 0, which later makes "\a" the archive value.
    if (m_config.monthCheck) {
        QSqlQuery q(db);
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT count(*) FROM quorlix_centr_row WHERE "
                                                    "month(date_operation)=(SELECT month(data_curenta) FROM "
                                                    "quorlix.quorlix_users WHERE username=?) AND "
                                                    "year(date_operation)=(SELECT year(data_curenta) FROM "
                                                    "quorlix.quorlix_users WHERE username=?)"),
                                  {g_userName, g_userName})
            && q.next())
            monthRows = q.value(0).toLongLong();
    }

    if (mode == 0) {
        if (!chooseProcessing())
            return false;
        // The chosen id becomes the dialog code as a decimal string, e.g. 12 gives "12". If no row
        // was selected, m_chosenId keeps its earlier value.
        m_dialogCode = QString::number(m_chosenId);
    } else if (m_config.keepsCode) {
        m_dialogCode = code;
    }

    int confirm = 0;
    int archiveNo = 0;
    // The result is not checked: on a failed query both options stay 0, so no confirmation and no
    // archive refusal happen.
    readOptions(db, &confirm, &archiveNo);
    if (confirm == 1
        && QuorlixMessage::question(nullptr, tr("Prelucrari"), tr("Sunteti siguri?"),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // The refusal needs all three conditions: the engine checks the month, the processing asks for
    // it, and the working month has no journal rows.
    if (m_config.monthCheck && archiveNo == 1 && monthRows == 0) {
        QuorlixMessage::critical(nullptr, tr("Eroare"), tr("Nu exista date in luna curenta sau datele au fost arhivate"));
        return false;
    }

    // Owned by a unique_ptr, so every return closes the wait dialog. reset() closes it early,
    // before messages.
    std::unique_ptr<QQuorlixWaitDialog> wait(new QQuorlixWaitDialog(nullptr));
    wait->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    wait->show();

    const QStringList codes = formulaCodes(db, mode, code);
    const QString storedName = formulaFileName(db);
    // An empty stored name skips this check and is passed on to resolveFile unchanged.
    if (!storedName.isEmpty() && !QuorlixFormula::isAcceptableFileName(storedName)) {
        // Only a bare name is looked up in the data folder; a path could reach any file.
        QuorlixMessage::critical(nullptr, tr("Eroare"),
                                 tr("Numele fisierului de formule nu este permis: %1").arg(storedName));
        return true;
    }
    // The file is read once, whole: a file in another encoding is refused
    // before any of it runs, rather than stored with characters it never held.
    QByteArray bytes;
    // On a read refusal the run ends as failed, with nothing executed.
    if (!QuorlixRunReport::readUtf8File(QuorlixFormula::resolveFile(storedName, m_config.engine), storedName,
                                        QuorlixRunReport::FileKind::Formulas, &bytes))
        return true;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);

    QuorlixFormula::EscapeValues values;
    values.year = m_year;
    values.month = m_month;
    values.day = m_day;
    values.user = g_userName;
    values.condition = m_condition;
    // For example, 5 rows in the month give "quorlix", and 0 rows give "arhiva".
    values.archive = monthRows > 0 ? QStringLiteral("quorlix") : QStringLiteral("arhiva");

    auto reportMissing = [&](const QString &code) {
        QuorlixMessage::critical(nullptr, tr("Eroare"),
                                 tr("Formula %1 nu se afla in fisierul de formule %2").arg(code, storedName));
    };

    // Every statement of the run is looked at before the first one runs: after
    // one that commits implicitly, a failure later on could undo nothing.
    {
        QuorlixFormula::Reader check(&file, m_config.engine, values);
        // The check pass accepts every dialog without showing it, so the whole file is scanned
        // without asking the user anything.
        check.onDialog = [](const QString &) { return true; };
        QuorlixStatementCheck::Finding refused;
        int line = 0;
        QString section;
        // On the first transaction-ending statement, this records its file line (statementLines
        // maps the offset back to the file) and its section. Returning false stops the reader
        // there.
        check.onStatement = [&](const QString &text) {
            refused = QuorlixStatementCheck::findTransactionEnd(text);
            if (!refused.found())
                return true;
            line = QuorlixStatementCheck::lineAt(text, refused.offset, check.statementLines());
            section = check.sectionCode();
            return false;
        };
        const QuorlixFormula::ReadResult checked = check.run(codes);
        if (checked.status == QuorlixFormula::ReadResult::SectionMissing || refused.found()) {
            // The wait dialog and status bar are cleared before the box, and no transaction has
            // begun yet.
            wait.reset();
            showStatus(QString());
            if (refused.found())
                QuorlixStatementCheck::reportRefusal(storedName, section, line, refused.statement);
            else
                reportMissing(checked.code);
            return true;
        }
        // Rewinds the buffer so the real pass reads the file from its start.
        file.seek(0);
    }

    // The transaction begins only after the check pass has cleared every statement.
    QuorlixDb::Transaction transaction(db);
    if (!transaction.isActive()) {
        QuorlixDb::reportError(transaction.lastError(), nullptr, tr("Eroare"));
        return true;
    }

    QuorlixFormula::Reader reader(&file, m_config.engine, values);
    QuorlixRunReport::Failure failure;
    failure.fileName = storedName;
    // The status bar is cleared so the dialog is not shown under the last statement's text.
    reader.onDialog = [&](const QString &dialogCode) {
        showStatus(QString());
        if (askParameters(dialogCode))
            return true;
        // Statements after a declined dialog would run on parameters the
        // user did not confirm: the whole run is undone.
        m_cancelled = true;
        return false;
    };
    // A run meant to post documents that posted none says so: an import of a
    // month without entries, a closing with nothing left to close, a salary
    // calculation without records to compute (its work table of the records).
    static const QRegularExpression posting(
        QStringLiteral("\\bINSERT\\s+INTO\\s+`?(quorlix_centr_row|calcul_salarii)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    bool meantToPost = false;
    qlonglong posted = 0;
    // A statement counts as posting only if it matches the pattern. For example, two matching
    // INSERTs reporting 3 and -1 rows give posted = 3 and meantToPost = true.
    reader.onStatement = [&](const QString &text) {
        int affected = 0;
        if (executeStatement(db, text, &failure.error, &affected)) {
            if (posting.match(text).hasMatch()) {
                meantToPost = true;
                posted += qMax(0, affected);
            }
            return true;
        }
        // The error is already in failure.error through executeStatement. Here the section, text
        // and first file line are added, and returning false stops the reader.
        failure.section = reader.sectionCode();
        failure.statement = text;
        failure.line = reader.statementLines().value(0);
        return false;
    };
    const QuorlixFormula::ReadResult result = reader.run(codes);

    wait.reset();
    showStatus(QString());
    const bool missing = result.status == QuorlixFormula::ReadResult::SectionMissing;
    // A declined dialog or a missing section is passed on as a cancel, so finishRun rolls back
    // even when no statement failed.
    const QuorlixRunReport::RunEnd end =
        QuorlixRunReport::finishRun(db, transaction, failure, m_cancelled || missing);
    // The missing section is reported only after finishRun has ended the transaction, so no locks
    // are held while the box waits.
    if (end == QuorlixRunReport::RunEnd::Cancelled && missing)
        reportMissing(result.code);
    // Failed returns true. Cancelled returns true only for a missing section; a declined dialog
    // returns false.
    if (end != QuorlixRunReport::RunEnd::Committed)
        return end == QuorlixRunReport::RunEnd::Failed || missing;
    m_committed = true;
    // The notice appears only when at least one posting INSERT ran and all of them together
    // changed no rows.
    if (meantToPost && posted == 0)
        QuorlixMessage::information(nullptr, tr("Prelucrari"),
                                    tr("Prelucrarea s-a terminat fara sa inregistreze vreun document: nu a gasit "
                                       "nimic de inregistrat."));
    return false;
}

bool QFormulaEngine::chooseProcessing()
{
    // Lists the processings whose code_dialog does not start with '0'. The ids list is filled in
    // the same order as the list rows, so a row index maps straight to its id.
    QDialog dialog(nullptr);
    if (m_config.windowIcon)
        dialog.setWindowIcon(QIcon(g_iconProceed));
    QSettings settings;
    // The size saved under sizeKey is used, or defaultSize when none is stored yet.
    dialog.resize(settings.value(m_config.sizeKey, m_config.defaultSize).toSize());

    auto *list = new QListWidget(&dialog);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), &dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &dialog);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(list);
    listColumn->addLayout(buttons);
    // With a picture, the dialog's layout is a row with the picture column on the left. Otherwise
    // the list column is the dialog's whole layout.
    if (m_config.picture) {
        auto *layout = new QHBoxLayout(&dialog);
        auto *pictureColumn = new QVBoxLayout;
        auto *picture = new QSvgWidget(g_iconProceed, &dialog);
        if (g_configButtonSize.isValid())
            picture->setFixedSize(g_configButtonSize);
        pictureColumn->addWidget(picture);
        pictureColumn->addStretch(1);
        layout->addLayout(pictureColumn);
        layout->addLayout(listColumn);
    } else {
        dialog.setLayout(listColumn);
    }

    QSqlDatabase db = QuorlixDb::company();
    QSqlQuery q(db);
    int remembered = 0;
    // With several rows the last one wins; with none, 0 selects the first processing.
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT ") + m_config.positionColumn + QStringLiteral(" FROM ")
                                     + m_config.positionTable + QStringLiteral(" WHERE username=?"),
                              {g_userName}))
        while (q.next())
            remembered = q.value(0).toInt();

    QList<int> ids;
    QString sql = QStringLiteral("SELECT id_dialog, name_dialog") + QuorlixDb::localeSuffix() + QStringLiteral(" FROM ")
        + m_config.optionsTable + QStringLiteral(" WHERE code_dialog NOT REGEXP '^0'");
    QVariantList bound;
    if (m_config.filterByUser) {
        sql += QStringLiteral(" AND (user='all' OR user=?)");
        bound << g_userName;
    }
    sql += QStringLiteral(" ORDER BY code_dialog");
    if (QuorlixDb::execReport(q, sql, bound))
        while (q.next()) {
            list->addItem(q.value(1).toString());
            ids << q.value(0).toInt();
        }
    // A stored -1, or a stale index beyond the list, leaves no row selected.
    if (remembered >= 0 && remembered < list->count())
        list->setCurrentRow(remembered);

    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return false;

    // The size and position are saved only when the dialog is accepted.
    settings.setValue(m_config.sizeKey, dialog.size());
    const int row = list->currentRow();
    if (row >= 0 && row < ids.size())
        m_chosenId = ids.at(row);
    // The row is stored even when none is selected, as -1, so the next chooser opens with no
    // selection.
    QuorlixDb::execReport(q, QStringLiteral("UPDATE ") + m_config.positionTable + QStringLiteral(" SET ")
                                 + m_config.positionColumn + QStringLiteral("=? WHERE username=?"),
                          {row < 0 ? -1 : row, g_userName});
    return true;
}
