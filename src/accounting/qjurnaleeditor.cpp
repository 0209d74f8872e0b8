/*
 * Writing window over the current tables, built on the shared journal frame. The constructor
 * restores window, splitter and form sizes and the remembered journal and centraliser from
 * QSettings. It then runs the frame's construction steps, with buildActions placed between loading
 * the journals and connecting the frame. Journals, centralisers and documents are edited through
 * catalogue forms, while operations and their tools go through QuorlixJournalPostings. After each
 * change the model is rerun with its kept statement and a row is reselected through the frame's
 * refresh slots; closing stores the sizes and ids back.
 */
#include "qjurnaleeditor.h"

#include "qcatalogueform.h"
#include "qquorlixcombobox.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_data.h"
#include "quorlix_db.h"
#include "quorlix_working_date.h"
#include "quorlix_globals.h"
#include "quorlix_journal_postings.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSqlQuery>
#include <QVBoxLayout>

using QuorlixDocumentRules::idValue;

namespace {
// Default size of every form and of the cash-receipt dialog until a size has been saved.
const QSize formSize(400, 170);

// Catalogue tables named after a data table: "quorlix_jurnale" gives "quorlix_jurnale_dialogs" and
// "quorlix_jurnale_fields" with type column qttype_field, and edits quorlix_jurnale itself with
// key id_jurnal.
QCatalogueForm::Tables journalTables(const char *prefix, const char *idColumn)
{
    const QString p = QString::fromLatin1(prefix);
    return {p + QStringLiteral("_dialogs"), p + QStringLiteral("_fields"), QStringLiteral("qttype_field"), p,
            QString::fromLatin1(idColumn)};
}
} // namespace

QJurnaleEditor::QJurnaleEditor(const QString &title, QWidget *parent)
    : QJournalFrame(QStringLiteral("quorlix"), parent)
{
    QSettings settings;
    resize(settings.value(QStringLiteral("jurnalt/Size"), QSize(1200, 770)).toSize());
    const QSize opSplit = settings.value(QStringLiteral("jurnalt/ospsize"), QSize(350, 170)).toSize();
    const QSize docSplit = settings.value(QStringLiteral("jurnalt/dspsize"), QSize(520, 520)).toSize();
    m_opSize = settings.value(QStringLiteral("oper/edSize"), formSize).toSize();
    m_docSize = settings.value(QStringLiteral("doc/edSize"), formSize).toSize();
    m_incSize = settings.value(QStringLiteral("doc/inccsize"), formSize).toSize();
    m_minWidth = settings.value(QStringLiteral("jurnalt/totalsize"), 100).toInt();
    // Any stored value other than 1, a missing one included, gives 0, so m_newSide starts as
    // either 0 or 1.
    m_newSide = settings.value(QStringLiteral("oper/dc"), 0).toInt() == 1 ? 1 : 0;
    m_jurnSize = settings.value(QStringLiteral("jurn/edSize"), formSize).toSize();
    m_centSize = settings.value(QStringLiteral("cent/edSize"), formSize).toSize();
    m_jurnalId = storedId(settings.value(settingsKey("/idjurnale")));
    m_centrId = storedId(settings.value(settingsKey("/idcentr")));

    // buildFrame creates the combos, views and splitters that the label, buildActions and the
    // layout use, so it comes first. buildActions connects the emptiness signals before
    // connectFrame and startFrame run.
    buildFrame(opSplit, docSplit);
    m_predefLabel = new QLabel(this);
    readWorkingDate();
    loadJournals(false);
    buildActions();
    connectFrame();
    startFrame(title);
}

QJurnaleEditor::~QJurnaleEditor() = default;

void QJurnaleEditor::buildActions()
{
    // The lambda only shortens the calls to addSlotAction. Keys named in captions without a
    // sequence here, such as F3, Insert, Delete and Enter, reach their slots through the combos'
    // and views' own signals connected at the end. P, L and the Ctrl keys are shortcuts of the
    // whole window.
    auto act = [this](const QString &icon, const QString &caption, const QKeySequence &key, auto slot) {
        return addSlotAction(icon, caption, key, slot);
    };
    addFocusActions();

    QAction *jEdit = act(g_iconEdit, tr("Editare jurnale - F3"), {}, &QJurnaleEditor::jurnaleEdit);
    QAction *jInsert = act(g_iconInsert, tr("Adaugare jurnale - Insert"), {}, &QJurnaleEditor::jurnaleInsert);
    QAction *jDelete = act(g_iconDelete, tr("Stergere jurnale - Delete"), {}, &QJurnaleEditor::jurnaleDelete);
    QAction *jList = act(g_iconPrint, tr("Listare jurnale - P"), QKeySequence(Qt::Key_P), &QJurnaleEditor::jurnaleList);
    QAction *jcList = act(g_iconPrint, tr("Listare centralizator jurnale "), {}, &QJurnaleEditor::jurnaleCentrList);
    QAction *cEdit = act(g_iconEdit, tr("Editare centralizatoare - F3"), {}, &QJurnaleEditor::centralizatoareEdit);
    QAction *cInsert =
        act(g_iconInsert, tr("Adaugare centralizatoare - Insert"), {}, &QJurnaleEditor::centralizatoareInsert);
    QAction *cDelete =
        act(g_iconDelete, tr("Stergere centralizatoare - Delete"), {}, &QJurnaleEditor::centralizatoareDelete);
    QAction *cList =
        act(g_iconPrint, tr("Listare centralizatoare - L"), QKeySequence(Qt::Key_L), &QJournalFrame::centralizatoareList);
    QAction *cRefresh = act(g_iconRefresh, tr("Reluare centralizatoare - ^C"), QKeySequence(Qt::CTRL | Qt::Key_C),
                            &QJournalFrame::centralizatoareFocus);
    QAction *dSearch = act(g_iconSearch, tr("Cautare document - F9"), {}, &QJournalFrame::documenteSearch);
    QAction *dEdit = act(g_iconEdit, tr("Editare documente - F3"), {}, &QJurnaleEditor::documenteEdit);
    QAction *dInsert = act(g_iconInsert, tr("Adaugare document - Insert"), {}, &QJurnaleEditor::documenteInsert);
    QAction *dDelete = act(g_iconDelete, tr("Stergere document - Delete"), {}, &QJurnaleEditor::documenteDelete);
    QAction *dCasa = act(g_iconWizard, tr("Incasari prin casa - Ctrl-Ins"), {}, &QJurnaleEditor::documenteIncCasa);
    QAction *dImport = act(g_iconIntrari, tr("Import din Tarvel"), {}, &QJournalFrame::documenteImport);
    QAction *oSearch = act(g_iconSearch, tr("Cautare operatii - F9"), {}, &QJournalFrame::operatiiSearch);
    QAction *oEdit = act(g_iconEdit, tr("Editare operatii - Enter"), {}, &QJurnaleEditor::operatiiEdit);
    QAction *oInsert = act(g_iconInsert, tr("Adaugare operatii - Insert"), {}, &QJurnaleEditor::operatiiInsert);
    QAction *oDelete = act(g_iconDelete, tr("Stergere operatii - Delete"), {}, &QJurnaleEditor::operatiiDelete);
    QAction *oDc = act(g_iconDebitCredit, tr("Debit/Credit operatii - ^D"), QKeySequence(Qt::CTRL | Qt::Key_D),
                       &QJurnaleEditor::operatiiDebitCredit);
    QAction *oDif = act(g_iconDiferenta, tr("Diferenta - ^F"), QKeySequence(Qt::CTRL | Qt::Key_F),
                        &QJurnaleEditor::operatiiDiferenta);
    QAction *oTva = act(g_iconProcente, tr("TVA - ^T"), QKeySequence(Qt::CTRL | Qt::Key_T), &QJurnaleEditor::operatiiTVA);
    m_contGestAction = act(g_iconProcente, tr("Cont Gest - ^X"), QKeySequence(Qt::CTRL | Qt::Key_X),
                           &QJurnaleEditor::operatiiContGest);
    QAction *oDoc = act(g_iconIntrari, tr("Documente - ^Z"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                        &QJournalFrame::documenteReloadFromOperatii);
    QAction *quit = act(g_iconQuit, tr("Inchide - Esc"), {}, &QWidget::close);

    // Each action is disabled while the combo or model it works on is empty. Adding operations
    // follows the documents model, because an operation needs a document rather than another
    // operation.
    for (QAction *a : {jEdit, jDelete, jList})
        connect(this, &QJournalFrame::jurnaleComboIsEmpty, a, &QAction::setDisabled);
    for (QAction *a : {cEdit, cDelete, cList})
        connect(this, &QJournalFrame::centralizatoareComboIsEmpty, a, &QAction::setDisabled);
    for (QAction *a : {dEdit, dDelete, dCasa, oInsert})
        connect(this, &QJournalFrame::documentModelIsEmpty, a, &QAction::setDisabled);
    for (QAction *a : {oEdit, oDelete, oDc, oDif, oTva, m_contGestAction, oDoc})
        connect(this, &QJournalFrame::operatiiModelIsEmpty, a, &QAction::setDisabled);
    // Listings need the printout that the listings module registers.
    if (!QuorlixAccountingHooks::centralizatorPrinter()) {
        // Without the printer the two listing actions stay off. Their emptiness connections are
        // cut too, or a later jurnaleComboIsEmpty(false) or centralizatoareComboIsEmpty(false)
        // would enable them again. Only connections from this window to the action are cut, so
        // triggered still reaches the slot, which returns early.
        for (QAction *a : {jList, cList})
            a->setEnabled(false);
        for (QAction *a : {jList, cList})
            disconnect(this, nullptr, a, nullptr);
    }

    auto *top = new QHBoxLayout;
    auto *body = new QHBoxLayout;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body);
    top->addWidget(m_jurnaleCombo);
    // With the buttons hidden, only the combos and the splitter are laid out. The actions still
    // work through their keys, and the predefined label is left out of the layout.
    if (g_toolButtonHide) {
        top->addWidget(m_centrCombo);
        top->addStretch();
        body->addWidget(m_docSplit);
    } else {
        for (QAction *a : {jEdit, jInsert, jDelete, jList})
            top->addWidget(addButton(a));
        top->addWidget(m_centrCombo);
        for (QAction *a : {cEdit, cInsert, cDelete, cList, cRefresh})
            top->addWidget(addButton(a));
        top->addStretch();
        top->addWidget(m_predefLabel);
        auto *docColumn = new QVBoxLayout;
        for (QAction *a : {dSearch, dEdit, dInsert, dDelete, dCasa, dImport, jcList})
            docColumn->addWidget(addButton(a));
        docColumn->addStretch();
        auto *opColumn = new QVBoxLayout;
        for (QAction *a : {oSearch, oEdit, oInsert, oDelete, oDc, oDif, oTva, m_contGestAction, oDoc})
            opColumn->addWidget(addButton(a));
        // The index finds that button only while m_contGestAction stays second-to-last in the list
        // above, with oDoc last.
        m_buttons.at(m_buttons.size() - 2)->hide(); // "Cont Gest": reached by its key
        opColumn->addStretch();
        opColumn->addWidget(addButton(quit));
        body->addLayout(docColumn);
        body->addWidget(m_docSplit);
        body->addLayout(opColumn);
    }

    connect(m_jurnaleCombo, &QQuorlixComboBox::f3Signal, this, &QJurnaleEditor::jurnaleEdit);
    connect(m_jurnaleCombo, &QQuorlixComboBox::deleteSignal, this, &QJurnaleEditor::jurnaleDelete);
    connect(m_jurnaleCombo, &QQuorlixComboBox::insertSignal, this, &QJurnaleEditor::jurnaleInsert);
    connect(m_centrCombo, &QQuorlixComboBox::f3Signal, this, &QJurnaleEditor::centralizatoareEdit);
    connect(m_centrCombo, &QQuorlixComboBox::deleteSignal, this, &QJurnaleEditor::centralizatoareDelete);
    connect(m_centrCombo, &QQuorlixComboBox::insertSignal, this, &QJurnaleEditor::centralizatoareInsert);
    connect(m_opView, &QQuorlixTableView::noemptyEnterSignal, this, &QJurnaleEditor::operatiiEdit);
    connect(m_opView, &QQuorlixTableView::insertSignal, this, &QJurnaleEditor::operatiiInsert);
    connect(m_opView, &QQuorlixTableView::deleteSignal, this, &QJurnaleEditor::operatiiDelete);
    connect(m_opView, &QAbstractItemView::doubleClicked, this, &QJurnaleEditor::operatiiEdit);
    connect(m_docView, &QQuorlixTableView::f3Signal, this, &QJurnaleEditor::documenteEdit);
    connect(m_docView, &QQuorlixTableView::insertSignal, this, &QJurnaleEditor::documenteInsert);
    connect(m_docView, &QQuorlixTableView::deleteSignal, this, &QJurnaleEditor::documenteDelete);
    // Enter and double-click on a document apply the centraliser's predefined operations to it;
    // editing the document is on F3.
    connect(m_docView, &QQuorlixTableView::noemptyEnterSignal, this, &QJurnaleEditor::operatiiPredefinite);
    connect(m_docView, &QQuorlixTableView::noemptyControlInsertSignal, this, &QJurnaleEditor::documenteIncCasa);
    connect(m_docView, &QAbstractItemView::doubleClicked, this, &QJurnaleEditor::operatiiPredefinite);
}

void QJurnaleEditor::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("jurnalt/Size"), size());
    // Only the first two panes of each splitter are kept, packed into a QSize; value() gives 0 for
    // a missing pane.
    const QList<int> op = m_opSplit->sizes();
    const QList<int> doc = m_docSplit->sizes();
    settings.setValue(QStringLiteral("jurnalt/ospsize"), QSize(op.value(0), op.value(1)));
    settings.setValue(QStringLiteral("jurnalt/dspsize"), QSize(doc.value(0), doc.value(1)));
    settings.setValue(QStringLiteral("oper/edSize"), m_opSize);
    settings.setValue(QStringLiteral("doc/edSize"), m_docSize);
    settings.setValue(QStringLiteral("doc/inccsize"), m_incSize);
    settings.setValue(QStringLiteral("jurn/edSize"), m_jurnSize);
    settings.setValue(QStringLiteral("cent/edSize"), m_centSize);
    settings.setValue(QStringLiteral("jurnalt/totalsize"), m_minWidth);
    settings.setValue(QStringLiteral("oper/dc"), m_newSide);
    // The current journal and centraliser are stored under this window's keys, read back by the
    // constructor.
    settings.setValue(settingsKey("/idjurnale"), m_jurnalId);
    settings.setValue(settingsKey("/idcentr"), m_centrId);
}

void QJurnaleEditor::closeEvent(QCloseEvent *event)
{
    // Settings are saved before the base class handles the close.
    saveSettings();
    QDialog::closeEvent(event);
}

void QJurnaleEditor::showPredefined()
{
    QString name;
    bool found = false;
    // When the running refresh chain has already read the name together with the centraliser, no
    // query is made; otherwise the name is read for m_centrId. With g_toolButtonHide the label is
    // emptied on both paths.
    if (takePredefined(&name, &found)) {
        m_predefLabel->setText(found && !g_toolButtonHide ? predefinedText(name) : QString());
        return;
    }
    QSqlQuery query(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT name_predef_row FROM quorlix_predef_row, quorlix_centr_doc "
                                       "WHERE quorlix_centr_doc.id_predef_row=quorlix_predef_row.id_predef_row "
                                       "AND quorlix_centr_doc.id_centr_doc=?");
    if (!QuorlixDb::exec(query, sql, {idValue(m_centrId)})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), sql);
        return;
    }
    // A centraliser without a predefined operation shows none.
    QString text;
    // Zero rows leave the text empty; with several rows, the last one read is shown.
    while (query.next())
        if (!g_toolButtonHide)
            text = predefinedText(query.value(0).toString());
    m_predefLabel->setText(text);
}

QString QJurnaleEditor::predefinedText(const QString &name) const
{
    // The name is HTML-escaped, so a character such as < in it shows as text instead of acting as
    // markup.
    return tr("<font color=red>Op.predef:<font><font color=green>") + name.toHtmlEscaped() + QStringLiteral("</font>");
}

void QJurnaleEditor::reportFailure(const QString &refusal, const QSqlError &error)
{
    // A refusal from the posting rules is shown as its own text; the database error is reported
    // only when there is no refusal.
    if (!refusal.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"), refusal);
    else
        QuorlixDb::reportError(error, this, tr("Eroare"));
}

// ---- journals and centralisers ----

void QJurnaleEditor::jurnaleInsert()
{
    // Sent after the dialog, so the first journal added enables the journal actions.
    jurnaleFieldsDialog(true);
    emit jurnaleComboIsEmpty(m_jurnaleCombo->count() == 0);
}

void QJurnaleEditor::jurnaleEdit()
{
    if (m_jurnaleCombo->count() > 0)
        jurnaleFieldsDialog(false);
}

void QJurnaleEditor::jurnaleFieldsDialog(bool insert)
{
    QCatalogueForm form(journalTables("quorlix_jurnale", "id_jurnal"), QCatalogueForm::plainField, this);
    // Nothing changes unless the form was built, accepted and actually wrote a record. On insert,
    // the new key becomes the current journal before its combo entry is read back.
    if (!form.build(insert, insert ? tr("Adaugare Jurnal") : tr("Editare Jurnal"), m_jurnalId))
        return;
    form.resize(m_jurnSize);
    if (!form.execAndWrite(&m_jurnSize) || !form.written())
        return;
    if (insert)
        m_jurnalId = form.recordId().toString();
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT name_jurnal, id_jurnal FROM quorlix_jurnale WHERE id_jurnal=?"),
                         {idValue(m_jurnalId)})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return;
    }
    if (!query.next())
        return;
    // The combo is changed with its signals blocked, so removing and inserting do not run the
    // refresh chain halfway; refreshJurnaleId then runs it once. An insert appends at count(),
    // while an edit replaces the entry in place: editing index 1 of three removes it and inserts
    // the new text at 1.
    int position = m_jurnaleCombo->count();
    {
        const QSignalBlocker block(m_jurnaleCombo);
        if (!insert) {
            position = m_jurnaleCombo->currentIndex();
            m_jurnaleCombo->removeItem(position);
        }
        m_jurnaleCombo->insertItem(position, query.value(0).toString(), query.value(1).toInt());
        m_jurnaleCombo->setCurrentIndex(position);
    }
    refreshJurnaleId(position);
}

void QJurnaleEditor::centralizatoareInsert()
{
    centralizatoareFieldsDialog(true);
    emit centralizatoareComboIsEmpty(m_centrCombo->count() == 0);
}

void QJurnaleEditor::centralizatoareEdit()
{
    if (m_centrCombo->count() > 0)
        centralizatoareFieldsDialog(false);
}

void QJurnaleEditor::centralizatoareFieldsDialog(bool insert)
{
    // A centraliser belongs to a journal: none is made without one.
    if (insert && idValue(m_jurnalId) == 0) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Adaugati intai un jurnal"));
        return;
    }
    QCatalogueForm form(journalTables("quorlix_centr_doc", "id_centr_doc"), QCatalogueForm::plainField, this);
    // id_jurnal is given as a fixed value of the form, so a new centraliser lands in the current
    // journal.
    form.setInsertValues({{QStringLiteral("id_jurnal"), idValue(m_jurnalId)}});
    if (!form.build(insert, insert ? tr("Adaugare Centralizator") : tr("Editare Centralizator"), m_centrId))
        return;
    form.resize(m_centSize);
    if (!form.execAndWrite(&m_centSize) || !form.written())
        return;
    // m_centrId is set to the new record before refreshCentralizatoare reloads the combo.
    if (insert)
        m_centrId = form.recordId().toString();
    refreshCentralizatoare();
}

void QJurnaleEditor::jurnaleDelete()
{
    if (m_jurnaleCombo->count() == 0)
        return;
    // A failed check is treated as if centralisers existed, so nothing is deleted when it cannot
    // be checked. The DELETE repeats the condition with NOT EXISTS, so a centraliser added after
    // the check keeps the journal, and zero affected rows leave the combo untouched.
    if (QuorlixMessage::question(this, tr("Stergere jurnale"), tr("Sunteti siguri?")) == QMessageBox::Yes) {
        const qlonglong id = idValue(m_jurnalId);
        QSqlQuery query(QuorlixDb::company());
        const bool checked = QuorlixDb::exec(
            query, QStringLiteral("SELECT id_jurnal FROM quorlix_centr_doc WHERE id_jurnal=? LIMIT 1"), {id});
        if (!checked)
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        if (!checked || query.next()) {
            QuorlixMessage::information(this, tr("Stergere jurnale"),
                                        tr("In jurnal exista centralizatoare, nu se poate sterge"));
        } else if (!QuorlixDb::exec(query,
                                    QStringLiteral("DELETE FROM quorlix_jurnale WHERE id_jurnal=? AND NOT EXISTS "
                                                   "(SELECT 1 FROM quorlix_centr_doc WHERE id_jurnal=?)"),
                                    {id, id})) {
            // The journal is still there: its entry stays.
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        } else if (query.numRowsAffected() > 0) {
            {
                // The entry is removed with signals blocked, then the id of the item now current
                // (or none) is taken and jurnaleIdChanged is sent once by hand.
                const QSignalBlocker block(m_jurnaleCombo);
                m_jurnaleCombo->removeItem(m_jurnaleCombo->currentIndex());
            }
            m_jurnalId = m_jurnaleCombo->count() > 0 ? m_jurnaleCombo->currentData().toString() : QString();
            emit jurnaleIdChanged();
        }
    }
    // Sent on every path past the empty-combo return, including when the user answers No.
    emit jurnaleComboIsEmpty(m_jurnaleCombo->count() == 0);
}

void QJurnaleEditor::centralizatoareDelete()
{
    if (m_centrCombo->count() == 0)
        return;
    // Same guarded delete as for journals, one level down: a centraliser that holds documents is
    // kept.
    if (QuorlixMessage::question(nullptr, tr("Stergere centralizatoare"), tr("Sunteti siguri?")) == QMessageBox::Yes) {
        const qlonglong id = idValue(m_centrId);
        QSqlQuery query(QuorlixDb::company());
        const QString check = QStringLiteral("SELECT id_centr_doc FROM quorlix_centr_row WHERE id_centr_doc=? LIMIT 1");
        const bool checked = QuorlixDb::exec(query, check, {id});
        if (!checked)
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), check);
        if (!checked || query.next()) {
            QuorlixMessage::information(this, tr("Stergere centralizatoare"),
                                        tr("In centralizator exista documente, nu se poate sterge"));
        } else if (!QuorlixDb::exec(query,
                                    QStringLiteral("DELETE FROM quorlix_centr_doc WHERE id_centr_doc=? AND NOT EXISTS "
                                                   "(SELECT 1 FROM quorlix_centr_row WHERE id_centr_doc=?)"),
                                    {id, id})) {
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        } else if (query.numRowsAffected() > 0) {
            {
                const QSignalBlocker block(m_centrCombo);
                m_centrCombo->removeItem(m_centrCombo->currentIndex());
            }
            // The chain runs for the entry now current, or with -1 when the combo is empty.
            refreshCentralizatoareId(m_centrCombo->count() > 0 ? m_centrCombo->currentIndex() : -1);
        }
    }
    emit centralizatoareComboIsEmpty(m_centrCombo->count() == 0);
}

// "Listare jurnale - P": the printouts of every centraliser of the journal, one page after the other.
void QJurnaleEditor::jurnaleList()
{
    if (m_jurnaleCombo->count() == 0 || !QuorlixAccountingHooks::centralizatorPrinter())
        return;
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query,
                         QStringLiteral("SELECT id_centr_doc FROM quorlix_centr_doc WHERE id_jurnal=? "
                                        "ORDER BY code_centr_doc"),
                         {idValue(m_jurnalId)})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return;
    }
    // Each centraliser of the journal, in code order, is printed to its own file, read and then
    // removed. The parts are joined with a form feed between them, so A, B and C give A, feed, B,
    // feed, C. The old journal file is removed first, and any failed part ends the listing with no
    // file. A journal without centralisers gives an empty file, which is still shown.
    const QString file = QuorlixData::reportPath(QStringLiteral("jurnal%1.lst").arg(idValue(m_jurnalId)));
    QFile::remove(file);
    QByteArray all;
    while (query.next()) {
        const qlonglong id = query.value(0).toLongLong();
        const QString part = printCentraliser(id, QStringLiteral("jurnal%1_centr%2.lst").arg(idValue(m_jurnalId)).arg(id));
        if (part.isEmpty())
            return; // one printout failed: no journal file
        QFile in(part);
        if (!in.open(QIODevice::ReadOnly))
            return;
        // Each centraliser starts its own page, and is fitted to it on its own.
        if (!all.isEmpty())
            all += '\f';
        all += in.readAll();
        in.close();
        QFile::remove(part);
    }
    // QSaveFile replaces the file only when every byte was written and the commit succeeds, so a
    // failed write leaves no partial listing.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(all) != all.size() || !out.commit())
        return;
    emit showList(file);
}

void QJurnaleEditor::jurnaleCentrList() {}

// ---- documents ----

bool QJurnaleEditor::canChangeDocument(const QString &documentId, const QString &refusal)
{
    QString creator;
    QSqlError error;
    // When the creator cannot be read, the error is shown and the rule is then applied with
    // creator left empty; the refusal text appears whenever the rule says no.
    if (!QuorlixDocumentRules::documentCreator(QuorlixDb::company(), documentId, &creator, &error))
        QuorlixDb::reportError(error, this, tr("Eroare"));
    if (QuorlixDocumentRules::canChangeDocument(creator, g_userName))
        return true;
    QuorlixMessage::critical(this, tr("Eroare"), refusal);
    return false;
}

bool QJurnaleEditor::canChangeOperation(const QString &operationId, const QString &refusal)
{
    QString creator;
    QSqlError error;
    // Same as canChangeDocument, with the creator looked up through the operation; the rule
    // applied is the document rule.
    if (!QuorlixDocumentRules::operationCreator(QuorlixDb::company(), operationId, &creator, &error))
        QuorlixDb::reportError(error, this, tr("Eroare"));
    if (QuorlixDocumentRules::canChangeDocument(creator, g_userName))
        return true;
    QuorlixMessage::critical(this, tr("Eroare"), refusal);
    return false;
}

void QJurnaleEditor::documenteInsert()
{
    // Sent afterwards, so the first document added enables the document actions.
    documenteFieldsDialog(true);
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJurnaleEditor::documenteEdit()
{
    if (m_docModel->rowCount() > 0)
        documenteFieldsDialog(false);
}

void QJurnaleEditor::documenteFieldsDialog(bool insert)
{
    const QModelIndex current = m_docView->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // Column 3 of the documents model holds the document key. With no current row, row is -1 and
    // the id is empty.
    const QString id = row >= 0 ? m_docModel->index(row, 3).data().toString() : QString();
    // A new document takes the day shown: changed by another run, the user chooses.
    if (insert && !QuorlixWorkingDate::confirm(this))
        return;
    if (!insert) {
        if (id.isEmpty())
            return;
        if (!canChangeDocument(id, tr("Document inchis nu se poate edita")))
            return;
    }
    QSettings settings;
    const QString remembered = settings.value(QStringLiteral("jurnalt/explicatii")).toString();
    // The statement in force when the form opens is the one rerun after it closes.
    const Statement noted = m_docStatement;

    QCatalogueForm form(journalTables("quorlix_centr_row", "id_centr_row"), QCatalogueForm::plainField, this);
    if (!form.build(insert, insert ? tr("Adaugare Document") : tr("Editare Document"), id))
        return;
    form.resize(m_docSize);
    const QList<QQuorlixLineEdit *> &fields = form.lineEdits();
    // The remembered explanation prefills only a new document, and only when the first field is a
    // non-empty text field. When the first field already has text, the focus starts on the second
    // field.
    if (insert && !fields.isEmpty() && qobject_cast<QNoEmptyLineEdit *>(fields.first()))
        fields.first()->setText(remembered);
    if (fields.size() > 1 && !fields.first()->text().isEmpty())
        fields.at(1)->setFocus();
    bool noCentraliser = false;
    // The form stays open until the lambda returns true. On insert, the working date is reread at
    // save time, and the typed explanation is remembered before the write whether or not the write
    // succeeds.
    const bool written = form.execUntil(
        [&]() {
            if (!insert)
                return form.write();
            readWorkingDate();
            // Without a centraliser the lambda returns true only to close the form; nothing is
            // written, and the error is shown after the form closes.
            if (idValue(m_centrId) == 0) {
                noCentraliser = true;
                return true;
            }
            if (!fields.isEmpty())
                settings.setValue(QStringLiteral("jurnalt/explicatii"), fields.first()->text());
            form.setInsertValues({{QStringLiteral("id_centr_doc"), idValue(m_centrId)},
                                  {QStringLiteral("date_operation"), m_date},
                                  {QStringLiteral("username"), g_userName}});
            return form.write();
        },
        &m_docSize);
    if (!written)
        return;
    if (noCentraliser) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati un centralizator"));
        return;
    }
    // An insert selects the last row of the rerun result, and an edit keeps its own row. With five
    // documents before an insert, row 5 of the six is selected.
    m_docId = insert ? form.recordId().toString() : id;
    setModelStatement(m_docModel, noted);
    documenteRefresh(insert ? m_docModel->rowCount() - 1 : row);
}

void QJurnaleEditor::documenteDelete()
{
    if (m_docModel->rowCount() == 0)
        return;
    const QModelIndex current = m_docView->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const QString id = row >= 0 ? m_docModel->index(row, 3).data().toString() : QString();
    // As with editing, deletion needs a current document that the creator rule allows to change.
    if (id.isEmpty() || !canChangeDocument(id, tr("Document inchis nu se poate sterge")))
        return;
    const Statement noted = m_docStatement;
    if (QuorlixMessage::question(nullptr, tr("Stergere documente"),
                                 tr("<h1><font color='red'>Sunteti siguri?</font></h1>"))
        == QMessageBox::Yes) {
        QSqlQuery query(QuorlixDb::company());
        const QString check = QStringLiteral("SELECT id_centr_row FROM quorlix_centr_cont WHERE id_centr_row=? LIMIT 1");
        const bool checked = QuorlixDb::exec(query, check, {idValue(id)});
        if (!checked)
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), check);
        // A failed check counts as operations being present. The DELETE repeats the check with NOT
        // EXISTS, and the model is rerun even when the delete failed. The row above is then
        // selected when rows remain: deleting row 4 selects row 3.
        if (!checked || query.next()) {
            QuorlixMessage::information(this, tr("Stergere document"), tr("In document exista operatii, nu se poate sterge"));
        } else {
            const QString sql = QStringLiteral("DELETE FROM quorlix_centr_row WHERE id_centr_row=? AND NOT EXISTS "
                                               "(SELECT 1 FROM quorlix_centr_cont WHERE id_centr_row=?)");
            if (!QuorlixDb::exec(query, sql, {idValue(id), idValue(id)}))
                QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), sql);
            setModelStatement(m_docModel, noted);
            documenteRefresh(m_docModel->rowCount() > 0 ? row - 1 : row);
        }
    }
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
}

void QJurnaleEditor::documenteIncCasa()
{
    if (m_docModel->rowCount() == 0)
        return;
    const QModelIndex current = m_docView->currentIndex();
    const QString id = current.isValid() ? m_docModel->index(current.row(), 3).data().toString() : QString();
    if (id.isEmpty())
        return;
    if (!canChangeDocument(id, tr("Document inchis nu se poate adauga incasarea din vanzari")))
        return;
    // The cash receipt is posted only into monolithic centralisers, those of kind 0.
    if (m_marks.kind != 0) {
        QuorlixMessage::information(this, tr("Nepermis"), tr("Optiune valabila numai la centralizatoarele monolitice"));
        return;
    }
    // The day shown is the day posted: changed by another run, the user chooses.
    if (!QuorlixWorkingDate::confirm(this))
        return;
    // Reread after the confirmation, so the receipt takes the day just confirmed.
    readWorkingDate();
    QString percent, account;
    QSqlQuery query(QuorlixDb::company());
    const QString preset = QStringLiteral("SELECT procent_tva, cont_venit FROM quorlix_config ");
    if (!QuorlixDb::exec(query, preset))
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"), preset);
    // The last configuration row read supplies the defaults; a failed query leaves both fields
    // empty, to be typed in.
    while (query.next()) {
        percent = query.value(0).toString();
        account = query.value(1).toString();
    }
    // 21.00 shows as 21, the way it is typed.
    if (percent.contains(QLatin1Char('.'))) {
        // Zeros are stripped only after a dot, so 100 stays 100 while 5.50 becomes 5.5 and 0.00
        // becomes 0.
        while (percent.endsWith(QLatin1Char('0')))
            percent.chop(1);
        if (percent.endsWith(QLatin1Char('.')))
            percent.chop(1);
    }

    QQuorlixDialog dialog(tr("Incasari prin casa"), this);
    auto *box = new QGroupBox(&dialog);
    auto *grid = new QGridLayout(box);
    auto *amountEdit = new QDoubleLineEdit(QString(), box);
    auto *percentEdit = new QQuorlixLineEdit(percent, box);
    auto *accountEdit = new QAccountLineEdit(account, box);
    const QString labels[] = {tr("&Suma:"), tr("Procent &TVA:"), tr("&Cont venit:")};
    QQuorlixLineEdit *edits[] = {amountEdit, percentEdit, accountEdit};
    // Each label sits above its field in one column, on rows 2i and 2i+1. All three fields, the
    // plain percent field included, are checked on OK.
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(labels[i], box);
        label->setBuddy(edits[i]);
        grid->addWidget(label, 2 * i, 0);
        grid->addWidget(edits[i], 2 * i + 1, 0);
        dialog.addLineEdit(edits[i]);
    }
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), &dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QQuorlixDialog::verifyQuorlixInputLines);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(buttons);
    // The size is remembered only when the dialog is accepted.
    dialog.resize(m_incSize);
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return;
    m_incSize = dialog.size();

    QuorlixJournalPostings::CashReceipt receipt;
    receipt.documentId = id;
    receipt.centraliserId = m_centrId;
    receipt.side = m_marks.side;
    receipt.amount = amountEdit->text();
    receipt.percent = percentEdit->text();
    receipt.revenueAccount = accountEdit->text();
    receipt.date = m_date;
    QuorlixJournalPostings::Failure failure;
    if (!QuorlixJournalPostings::postCashReceipt(QuorlixDb::company(), receipt, &failure))
        reportFailure(failure.refusal, failure.error);
    // Sent after every accepted dialog, whether or not the posting succeeded.
    emit documenteIdChanged();
}

// ---- operations ----

int QJurnaleEditor::takeCurrentOperation()
{
    // Column 0 of the operations model holds the operation key. m_opId is set as a side effect,
    // and it is left empty, with -1 returned, when no row is current.
    const QModelIndex current = m_opView->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    m_opId = row >= 0 ? m_opModel->index(row, 0).data().toString() : QString();
    return row;
}

void QJurnaleEditor::rereadOperations(int row)
{
    // Reruns the kept operations statement, reselects the given row and asks for the totals; the
    // operation tools call it after changing an existing operation.
    setModelStatement(m_opModel, m_opStatement);
    operatiiRefresh(row);
    emit refreshTotalViewSignal();
}

void QJurnaleEditor::operatiiInsert()
{
    // An operation needs the document it belongs to.
    if (m_docModel->rowCount() == 0 || idValue(m_docId) == 0) {
        QuorlixMessage::information(this, tr("Adaugare Operatie"), tr("Selectati cel putin un rand"));
        return;
    }
    operatiiFieldsDialog(true);
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}

void QJurnaleEditor::operatiiEdit()
{
    if (m_opModel->rowCount() > 0)
        operatiiFieldsDialog(false);
}

void QJurnaleEditor::operatiiFieldsDialog(bool insert)
{
    // For a monolithic centraliser, new operations take the side opposite the centraliser's: side
    // "0" gives 1, "1" gives 0, and any other value leaves m_newSide as it is. This runs even
    // before an edit, and the value is saved on close.
    if (m_marks.kind == 0) {
        if (m_marks.side == QLatin1String("0"))
            m_newSide = 1;
        else if (m_marks.side == QLatin1String("1"))
            m_newSide = 0;
    }
    const int row = takeCurrentOperation();
    // An edit needs a current operation that the creator rule allows to change.
    if (!insert && (m_opId.isEmpty() || !canChangeOperation(m_opId, tr("Document inchis nu puteti edita"))))
        return;
    if (insert) {
        // The day shown is the day posted: changed by another run, the user chooses.
        if (!QuorlixWorkingDate::confirm(this))
            return;
        readWorkingDate();
    }
    QString account;
    if (!insert) {
        QSqlQuery query(QuorlixDb::company());
        // The account is read by joining the operation to quorlix_plan_cont; with no row it stays
        // empty.
        if (!QuorlixDb::exec(query,
                             QStringLiteral("SELECT value_account FROM quorlix_centr_cont, quorlix_plan_cont "
                                            "WHERE quorlix_centr_cont.id_account=quorlix_plan_cont.id_account "
                                            "and id_centr_cont=?"),
                             {idValue(m_opId)}))
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        while (query.next())
            account = query.value(0).toString();
    }
    QCatalogueForm form(journalTables("quorlix_centr_cont", "id_centr_cont"), QCatalogueForm::plainField, this);
    // The account comes first on the form and is verified first.
    auto *accountEdit = new QAccountLineEdit(account, &form);
    // Registered before build, so OK checks the account before the catalogue fields.
    form.addLineEdit(accountEdit);
    if (!form.build(insert, insert ? tr("Adaugare Operatie") : tr("Editare Operatie"), m_opId))
        return;
    // An operation without its amount is no operation: refused, not stored as 0.00.
    if (auto *amount = qobject_cast<QDoubleLineEdit *>(form.lineEdit(QStringLiteral("suma"))))
        amount->setRequired(true);
    auto *accountRow = new QHBoxLayout;
    auto *accountLabel = new QLabel(tr("C&ontul"), &form);
    accountLabel->setBuddy(accountEdit);
    accountRow->addWidget(accountLabel);
    accountRow->addWidget(accountEdit, 1);
    // The account row goes to the top only when the form's layout is a QVBoxLayout; otherwise the
    // account edit is not placed in any layout.
    if (auto *box = qobject_cast<QVBoxLayout *>(form.layout()))
        box->insertLayout(0, accountRow);
    form.resize(m_opSize);
    // Column names in form order, paired by index with form.texts() in the write below.
    QStringList columns;
    for (const QCatalogueForm::Field &f : form.fields())
        columns << f.column;
    // An edit starts on the first catalogue field, an insert on the account.
    if (!insert && !form.lineEdits().isEmpty())
        form.lineEdits().first()->setFocus();
    else
        accountEdit->setFocus();
    // A refused or failed save shows the form again with what was typed.
    const bool saved = form.execUntil(
        [&]() {
            // Each attempt builds the write afresh from the form. Only an insert passes m_newSide
            // and an empty id; an edit passes side 0 and its own id, with the working date as last
            // read.
            QuorlixJournalPostings::OperationWrite write;
            write.operationId = insert ? QString() : m_opId;
            write.documentId = m_docId;
            write.account = accountEdit->text();
            write.side = insert ? m_newSide : 0;
            write.date = m_date;
            write.columns = columns;
            write.values = form.texts();
            write.monolithic = m_marks.kind == 0;
            write.centraliserSide = m_marks.side;
            QString newId;
            QuorlixJournalPostings::Failure failure;
            if (!QuorlixJournalPostings::saveOperation(QuorlixDb::company(), write, &newId, &failure)) {
                reportFailure(failure.refusal, failure.error);
                return false;
            }
            if (insert)
                m_opId = newId;
            return true;
        },
        &m_opSize);
    if (!saved)
        return;
    // An insert selects the last row of the rerun result; an edit returns to its own row through
    // rereadOperations.
    if (insert) {
        setModelStatement(m_opModel, m_opStatement);
        operatiiRefresh(m_opModel->rowCount() - 1);
        emit refreshTotalViewSignal();
    } else {
        rereadOperations(row);
    }
}

void QJurnaleEditor::operatiiDelete()
{
    if (m_opModel->rowCount() == 0)
        return;
    const int row = takeCurrentOperation();
    if (m_opId.isEmpty() || !canChangeOperation(m_opId, tr("Document inchis nu puteti sterge")))
        return;
    if (QuorlixMessage::question(nullptr, tr("Stergere operatie"),
                                 tr("<center><h1><font color='red'>Atentie !</font></h1><h3>Ati ales sa stergeti "
                                    "operatia curenta</h2><h2>Sunteti siguri?</h2></center>"))
        == QMessageBox::Yes) {
        QSqlQuery query(QuorlixDb::company());
        // The operation is deleted without any further check. The model is rerun and the row above
        // selected when rows remain, even after a failed delete.
        if (!QuorlixDb::exec(query, QStringLiteral("DELETE FROM quorlix_centr_cont WHERE id_centr_cont=?"),
                             {idValue(m_opId)}))
            QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        setModelStatement(m_opModel, m_opStatement);
        operatiiRefresh(m_opModel->rowCount() > 0 ? row - 1 : row);
        emit refreshTotalViewSignal();
    }
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}

void QJurnaleEditor::operatiiReload()
{
    // Unlike rereadOperations, this builds the statement again for the current document and
    // selects the first row.
    m_opStatement = operationsOfDocument();
    setModelStatement(m_opModel, m_opStatement);
    operatiiRefresh(0);
    emit refreshTotalViewSignal();
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}

// ---- operation tools ----

bool QJurnaleEditor::refuseMonolithic()
{
    // Returns true, after telling the user, when the centraliser is monolithic; callers stop on
    // true.
    if (m_marks.kind != 0)
        return false;
    QuorlixMessage::information(this, tr("Nepermis"), tr("Optiune valabila numai la centralizatoarele generale"));
    return true;
}

void QJurnaleEditor::operatiiPredefinite()
{
    if (m_docModel->rowCount() > 0) {
        int inserted = 0;
        QuorlixJournalPostings::Failure failure;
        // The centraliser's predefined operations are applied to the current document using the
        // centraliser's kind and side and the working date. A refusal or error is reported, the
        // signals are still sent, and the focus then moves to the operations.
        if (!QuorlixJournalPostings::applyPredefined(QuorlixDb::company(), m_docId, m_centrId, m_marks.kind,
                                                     m_marks.side, m_date, &inserted, &failure))
            reportFailure(failure.refusal, failure.error);
    }
    emit documentModelIsEmpty(m_docModel->rowCount() == 0);
    emit documenteIdChanged();
    operatiiFocus();
}

void QJurnaleEditor::operatiiContGest()
{
    if (m_opModel->rowCount() == 0)
        return;
    const int row = takeCurrentOperation();
    // Unlike the difference, VAT and side tools, this one also works on monolithic centralisers;
    // only the creator rule is checked.
    if (!canChangeOperation(m_opId,
                            tr("Document inchis nu se poate modifica valoarea pentru contabilitatea de gestiune")))
        return;
    QSqlError error;
    if (!QuorlixJournalPostings::markContGest(QuorlixDb::company(), m_opId, &error))
        reportFailure(QString(), error);
    rereadOperations(row);
}

void QJurnaleEditor::operatiiDiferenta()
{
    // Monolithic centralisers are refused before the creator check.
    if (m_opModel->rowCount() == 0 || refuseMonolithic())
        return;
    const int row = takeCurrentOperation();
    if (!canChangeOperation(m_opId, tr("Document inchis nu se poate recalcula diferenta")))
        return;
    QSqlError error;
    if (!QuorlixJournalPostings::applyDifference(QuorlixDb::company(), m_opId, &error))
        reportFailure(QString(), error);
    rereadOperations(row);
}

void QJurnaleEditor::operatiiTVA()
{
    if (m_opModel->rowCount() == 0 || refuseMonolithic())
        return;
    const int row = takeCurrentOperation();
    if (!canChangeOperation(m_opId, tr("Document inchis nu se poate recalcula TVA")))
        return;
    QuorlixJournalPostings::Failure failure;
    if (!QuorlixJournalPostings::applyVat(QuorlixDb::company(), m_opId, &failure))
        reportFailure(failure.refusal, failure.error);
    rereadOperations(row);
}

void QJurnaleEditor::operatiiDebitCredit()
{
    if (m_opModel->rowCount() == 0)
        return;
    const int row = takeCurrentOperation();
    // Here the creator check comes before the monolithic refusal. switchSide starts from
    // m_newSide, and on success the side it returns becomes m_newSide for later inserts.
    if (!canChangeOperation(m_opId, tr("Document inchis nu puteti schimba debit/credit")) || refuseMonolithic())
        return;
    QSqlError error;
    int side = m_newSide;
    if (!QuorlixJournalPostings::switchSide(QuorlixDb::company(), m_opId, &side, &error))
        reportFailure(QString(), error);
    else
        m_newSide = side;
    rereadOperations(row);
    emit operatiiModelIsEmpty(m_opModel->rowCount() == 0);
}
