/*
 * Browses the stock document archive. Two combos pick a document kind and a type; a left pane
 * lists that type's archived documents for the user's current date, and a right pane lists the
 * rows of the current document, each with a totals line below it. Combo and selection changes
 * drive a chain of refresh slots through signals: kind, then type list, then document list, then
 * rows. The members m_documentsSql/m_documentsValues and m_detailsSql/m_detailsValues remember
 * what each pane was last filled with, so searches and commands can re-read the same list. The
 * commands edit a document header, cancel a document, list linked payments, run processing or
 * listing on selected documents, and add or edit retail rows.
 */
#include "qarhiva.h"

#include "qarhivadetaliisearchdialog.h"
#include "qarhivadocumentesearchdialog.h"
#include "qgestprelucrari.h"
#include "qintrariamanuntedialog.h"
#include "qquorlixcombobox.h"
#include "qquorlixdialog.h"
#include "qquorlixsqlmodel.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "qquorlixwaitdialog.h"
#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_accounting_editor.h"
#include "quorlix_amounts.h"
#include "quorlix_panes.h"
#include "quorlix_archive.h"
#include "quorlix_db.h"
#include "quorlix_document_rules.h"
#include "quorlix_globals.h"
#include "quorlix_id_list.h"
#include "quorlix_messages.h"
#include "quorlix_stock_hooks.h"
#include "quorlix_stock_rules.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QMessageBox>
#include <QSvgWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Used to exempt the root user from the closed-month check on a changed date.
bool isRoot() { return QuorlixStockRules::isRoot(g_userName); }

// The day's documents of one type with their values (a receipt row at the
// value it recorded, older rows at quantity times price); a cancelled
// document moved nothing and shows no value.
const char *const kDocumentsList =
    "SELECT name_document, doc_number, doc_aux_number, date_operation, date_expiration, name_partener, "
    "d.id_arhiva_doc, anulat, "
    "IF(type_document='INT' AND anulat<>'A', "
    "format(IFNULL(SUM(IFNULL(r.valoare_intrare, r.cantitate*r.pret_intrare)+r.valoare_tva),0),2), ''), "
    "IF(type_document='IES' AND anulat<>'A', format(IFNULL(SUM(r.cantitate*r.pret_vanzare+r.valoare_tva),0),2), ''), "
    "IF(type_document='INC' AND anulat<>'A', format(IFNULL(SUM(r.valoare_document_incasare_plata),0),2), ''), "
    "IF(type_document='PLA' AND anulat<>'A', format(IFNULL(SUM(r.valoare_document_incasare_plata),0),2), '') "
    "FROM gest_arhiva_doc d JOIN gest_documente t ON t.id_document=d.id_document "
    "JOIN gest_parteneri p ON p.id_partener=d.id_partener "
    "LEFT JOIN gest_arhiva_row r ON r.id_arhiva_doc=d.id_arhiva_doc "
    "WHERE d.date_operation=? AND d.id_document=? GROUP BY d.id_arhiva_doc ORDER BY d.date_operation, d.id_arhiva_doc";

} // namespace

QArhiva::QArhiva(const QString &title, QWidget *parent)
    : QDialog(parent)
{
    QSettings settings;
    // Search and edit dialog sizes default to 400×100 and are written back in the destructor.
    arhdetSearchSize = settings.value(QStringLiteral("arhdet/searchsize"), QSize(400, 100)).toSize();
    arhdocSearchSize = settings.value(QStringLiteral("arhdoc/searchsize"), QSize(400, 100)).toSize();
    editDocSize = settings.value(QStringLiteral("arhdoc/editdocsize"), QSize(400, 100)).toSize();
    tipDocumentId = settings.value(companyKey("/tipdocid"), QString()).toString();
    felDocumentId = settings.value(companyKey("/feldocid"), QString()).toString();

    tipDocumentCombo = new QQuorlixComboBox(this);
    felDocumentCombo = new QQuorlixComboBox(this);
    // The combos take no Tab focus; they are reached by the T and F shortcuts and by the
    // Enter/Backspace chain between panes.
    tipDocumentCombo->setFocusPolicy(Qt::NoFocus);
    felDocumentCombo->setFocusPolicy(Qt::NoFocus);
    arhSplitter = new QSplitter(Qt::Horizontal, this);
    docSplitter = new QSplitter(Qt::Vertical, arhSplitter);
    detSplitter = new QSplitter(Qt::Vertical, arhSplitter);
    arhivaDocumenteView = new QQuorlixTableView(docSplitter);
    totalDocView = new QTableView(docSplitter);
    arhivaDetaliiView = new QQuorlixTableView(detSplitter);
    totalView = new QTableView(detSplitter);
    // Restored only after all four views exist, since the stored sizes apply to the splitters'
    // children.
    QuorlixPanes::restoreSizes(this, QStringLiteral("arhiva"), {arhSplitter, docSplitter, detSplitter});
    arhivaDocumenteView->setObjectName(QStringLiteral("arhivaDocumenteView"));
    arhivaDetaliiView->setObjectName(QStringLiteral("arhivaDetaliiView"));

    arhivaDocumenteModel = new QQuorlixSqlModel(this);
    // Column roles follow kDocumentsList's select order: 0–2 and 5 are text, 3 and 4 are dates, 6
    // is the hidden document id, 7 is the cancel flag, and 8–11 are the four value columns.
    for (int c : {0, 1, 2, 5, 6})
        arhivaDocumenteModel->addCharColumn(c);
    arhivaDocumenteModel->addDateColumn(3);
    arhivaDocumenteModel->addDateColumn(4);
    arhivaDocumenteModel->addLogicalColumn(7);
    for (int c : {8, 9, 10, 11})
        arhivaDocumenteModel->addNumericColumn(c);
    arhivaDetaliiModel = new QQuorlixSqlModel(this);
    // These indices match the columns built by detailsStatement: 3, 4, 5 and 10 are quantity,
    // prices and VAT, 8 is the paid sum, and 11 is the payment date, which exists only when dates
    // are requested.
    for (int c : {0, 1, 2, 6, 7, 9})
        arhivaDetaliiModel->addCharColumn(c);
    arhivaDetaliiModel->addDateColumn(11);
    for (int c : {3, 4, 5, 8, 10})
        arhivaDetaliiModel->addNumericColumn(c);
    totalModel = new QQuorlixSqlModel(this);
    totalDocModel = new QQuorlixSqlModel(this);
    // Each totals model is one caption cell followed by four numeric sums.
    for (QQuorlixSqlModel *m : {totalModel, totalDocModel}) {
        m->addCharColumn(0);
        for (int c : {1, 2, 3, 4})
            m->addNumericColumn(c);
    }
    arhivaDocumenteView->setModel(arhivaDocumenteModel);
    arhivaDetaliiView->setModel(arhivaDetaliiModel);
    totalView->setModel(totalModel);
    totalDocView->setModel(totalDocModel);
    for (QTableView *view : {static_cast<QTableView *>(arhivaDocumenteView), static_cast<QTableView *>(arhivaDetaliiView)}) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAlternatingRowColors(true);
    }
    arhivaDetaliiView->setFocusPolicy(Qt::NoFocus);
    totalView->setFocusPolicy(Qt::NoFocus);
    totalDocView->setFocusPolicy(Qt::NoFocus);

    {
        QSqlQuery q(QuorlixDb::company());
        const QString sql = QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?");
        // The last row returned wins; no row leaves dataCurenta empty, and the day's list then
        // binds an empty date.
        if (QuorlixDb::exec(q, sql, {g_userName})) {
            while (q.next())
                dataCurenta = q.value(0).toDate().toString(Qt::ISODate);
        } else {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
        }
    }

    // Item data is the caption's index, so tipDocumentId holds the kind's position as text and is
    // mapped to a code by kindCode.
    const QStringList kinds = QuorlixArchive::kindCaptions();
    for (int i = 0; i < kinds.size(); ++i)
        tipDocumentCombo->addItem(kinds.at(i), i);
    bool ok = false;
    const int kind = tipDocumentId.toInt(&ok);
    // A stored id that is not a number, is negative, or is at or beyond the caption count selects
    // the first kind.
    tipDocumentCombo->setCurrentIndex(ok && kind >= 0 && kind < kinds.size() ? kind : 0);

    // Each action is added to the dialog itself so its shortcut works anywhere in the window, and
    // it is kept in m_actions.
    auto action = [this](const QString &icon, const QString &caption, const QKeySequence &key, void (QArhiva::*slot)()) {
        auto *a = icon.isEmpty() ? new QAction(caption, this) : new QAction(QIcon(icon), caption, this);
        if (!key.isEmpty())
            a->setShortcut(key);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
        m_actions << a;
        return a;
    };
    // T and F are keyboard-only actions; they have no caption and get no tool button.
    action(QString(), QString(), QKeySequence(Qt::Key_T), &QArhiva::tipDocumentFocus);
    action(QString(), QString(), QKeySequence(Qt::Key_F), &QArhiva::felDocumentFocus);
    // F9 and F3 appear in the captions but are not set as shortcuts here; they arrive from the
    // document view as f9Signal and f3Signal.
    QAction *search = action(g_iconSearch, tr("Cautare document - F9"), {}, &QArhiva::arhivaDocumenteSearch);
    QAction *list = action(g_iconPrint, tr("Listare din arhiva - L"), QKeySequence(Qt::Key_L), &QArhiva::arhivaDocumenteList);
    QAction *cancel = action(g_iconCancel, tr("Anulare document - A"), QKeySequence(Qt::Key_A), &QArhiva::arhivaDocumenteAnulare);
    QAction *links = action(g_iconRefresh, tr("Documente de incasare/plata pentru documentul curent - I"),
                            QKeySequence(Qt::Key_I), &QArhiva::arhivaDocumenteIncasarePlata);
    QAction *edit = action(g_iconEdit, tr("Editare arhiva - F3"), {}, &QArhiva::arhivaDocumenteEdit);
    QAction *proceed = action(g_iconProceed, tr("Prelucrari diverse efectuate pe documentele selectate"), {},
                              &QArhiva::arhivaDocumenteProceed);
    QAction *lineSearch = action(g_iconSearch, tr("Cautare detalii documente - F9"), {}, &QArhiva::arhivaDetaliiSearch);
    // Built outside the helper because it connects to QWidget::close, which does not fit the
    // helper's QArhiva slot type.
    auto *quit = new QAction(QIcon(g_iconQuit), tr("Inchide - Esc"), this);
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    m_actions << quit;

    auto *layout = new QVBoxLayout(this);
    auto *choosers = new QHBoxLayout;
    choosers->addWidget(tipDocumentCombo);
    choosers->addWidget(felDocumentCombo);
    choosers->addStretch();
    layout->addLayout(choosers);
    // With tool buttons hidden, the commands remain reachable only through shortcuts and view
    // signals.
    if (g_toolButtonHide) {
        layout->addWidget(arhSplitter);
    } else {
        // Buttons are collected in m_buttons so that setToolButtonIconSize can resize them all
        // later.
        auto button = [this](QAction *a) { return QuorlixAccounting::toolButton(this, a, &m_buttons); };
        auto *row = new QHBoxLayout;
        auto *left = new QVBoxLayout;
        for (QAction *a : {search, edit, list, cancel, links, proceed})
            left->addWidget(button(a));
        left->addStretch();
        auto *right = new QVBoxLayout;
        auto *picture = new QSvgWidget(g_iconArhiva, this);
        picture->setFixedSize(g_configButtonSize);
        picture->setToolTip(tr("Arhiva"));
        picture->setStatusTip(tr("Arhiva"));
        right->addWidget(picture);
        right->addWidget(button(lineSearch));
        right->addStretch();
        right->addWidget(button(quit));
        row->addLayout(left);
        row->addWidget(arhSplitter);
        row->addLayout(right);
        layout->addLayout(row);
    }

    // Enter moves forward from kind to type to documents to details, and Backspace moves back one
    // step.
    connect(tipDocumentCombo, &QQuorlixComboBox::enterSignal, this, &QArhiva::felDocumentFocus);
    connect(felDocumentCombo, &QQuorlixComboBox::enterSignal, this, &QArhiva::arhivaDocumenteFocus);
    connect(felDocumentCombo, &QQuorlixComboBox::backspaceSignal, this, &QArhiva::tipDocumentFocus);
    connect(arhivaDocumenteView, &QQuorlixTableView::f9Signal, this, &QArhiva::arhivaDocumenteSearch);
    // F3 edits only when a document is listed.
    connect(arhivaDocumenteView, &QQuorlixTableView::f3Signal, this, [this] {
        if (arhivaDocumenteModel->rowCount() > 0)
            arhivaDocumenteEdit();
    });
    connect(arhivaDocumenteView, &QQuorlixTableView::enterSignal, this, &QArhiva::arhivaDetaliiFocus);
    connect(arhivaDocumenteView, &QQuorlixTableView::backspaceSignal, this, &QArhiva::felDocumentFocus);
    // Double-click lists only while the list action is enabled, which is disabled whenever the
    // document list is empty.
    connect(arhivaDocumenteView, &QAbstractItemView::doubleClicked, this, [list] {
        if (list->isEnabled())
            list->trigger();
    });
    connect(arhivaDetaliiView, &QQuorlixTableView::f9Signal, this, &QArhiva::arhivaDetaliiSearch);
    connect(arhivaDetaliiView, &QQuorlixTableView::noemptyEnterSignal, this, &QArhiva::arhivaDetaliiEdit);
    connect(arhivaDetaliiView, &QQuorlixTableView::insertSignal, this, &QArhiva::arhivaDetaliiInsert);
    connect(arhivaDetaliiView, &QQuorlixTableView::deleteSignal, this, [this] {
        if (arhivaDetaliiModel->rowCount() > 0)
            arhivaDetaliiDelete();
    });
    connect(arhivaDetaliiView, &QQuorlixTableView::backspaceSignal, this, &QArhiva::arhivaDocumenteFocus);

    // A combo change starts the refresh chain.
    connect(tipDocumentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &QArhiva::refreshTipDocumentId);
    connect(felDocumentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &QArhiva::refreshFelDocumentId);
    connect(arhivaDocumenteView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QArhiva::refreshArhivaDocumenteId);
    connect(arhivaDetaliiView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QArhiva::refreshArhivaDetaliiId);
    // Chain links: a new kind re-reads the type list, a new type re-reads the documents, and a new
    // current document re-reads its rows.
    connect(this, &QArhiva::tipDocumentIdChanged, this, &QArhiva::refreshFelDocument);
    connect(this, &QArhiva::felDocumentIdChanged, this, &QArhiva::refreshArhivaDocumente);
    connect(this, &QArhiva::arhivaDocumenteIdChanged, this, &QArhiva::refreshArhivaDetalii);
    connect(this, &QArhiva::refreshTotalViewSignal, this, &QArhiva::refreshTotalView);
    connect(this, &QArhiva::refreshTotalDocViewSignal, this, &QArhiva::refreshTotalDocView);
    // The five commands that need a current document are disabled while the document list is
    // empty.
    for (QAction *a : {list, cancel, links, edit, proceed})
        connect(this, &QArhiva::arhivaDocumenteModelIsEmpty, a, &QAction::setDisabled);
    QuorlixAccounting::connectToParent(this, parent, true);
    QuorlixAccounting::linkToParent(this, SIGNAL(refreshIesiriSignal()), parent, "refreshIesiri()");

    // Sets the initial enabled state before any list has been read.
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
    // Each list is read once: filling the type list must not start the chain
    // that the day's list below starts anyway.
    {
        const QSignalBlocker quiet(felDocumentCombo);
        refreshFelDocument();
        // The blocked combo did not run refreshFelDocumentId, so the chosen type's id is taken
        // from its current item here.
        if (felDocumentCombo->count() > 0)
            felDocumentId = felDocumentCombo->currentData().toString();
    }
    refreshArhivaDocumente();
    // The day's first document already brought its rows; an empty day still
    // lays out the empty pane.
    if (arhivaDocumenteModel->rowCount() == 0)
        refreshArhivaDetalii();
    setWindowTitle(title);
    arhivaDocumenteView->setFocus(Qt::OtherFocusReason);
    // Repeated after the day's list has actually been read, so the actions match its final row
    // count.
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

QArhiva::~QArhiva()
{
    // Saved while the splitters still exist, before the child widgets are destroyed.
    QuorlixPanes::saveSizes(this, QStringLiteral("arhiva"), {arhSplitter, docSplitter, detSplitter});
    QSettings settings;
    settings.setValue(QStringLiteral("arhdet/searchsize"), arhdetSearchSize);
    settings.setValue(QStringLiteral("arhdoc/searchsize"), arhdocSearchSize);
    settings.setValue(QStringLiteral("arhdoc/editdocsize"), editDocSize);
    settings.setValue(companyKey("/tipdocid"), tipDocumentId);
    settings.setValue(companyKey("/feldocid"), felDocumentId);
}

// ---- focus, date, reload ----------------------------------------------------

void QArhiva::tipDocumentFocus()
{
    tipDocumentCombo->setFocus(Qt::OtherFocusReason);
    // Re-emitting re-reads the type list for the current kind even when the kind did not change.
    emit tipDocumentIdChanged();
}

void QArhiva::felDocumentFocus()
{
    felDocumentCombo->setFocus(Qt::OtherFocusReason);
    // Re-reads the day's document list and then the current document's rows.
    emit felDocumentIdChanged();
    emit arhivaDocumenteIdChanged();
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
}

void QArhiva::arhivaDocumenteFocus()
{
    arhivaDocumenteView->setFocus(Qt::OtherFocusReason);
    emit arhivaDocumenteIdChanged();
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

void QArhiva::arhivaDetaliiFocus()
{
    arhivaDetaliiView->setFocus(Qt::OtherFocusReason);
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
}

void QArhiva::setDate(const QDate &date)
{
    // The ISO date string becomes the first bound value of the day's list.
    dataCurenta = date.toString(Qt::ISODate);
    refreshArhivaDocumente();
}

void QArhiva::arhivaReload()
{
    QSettings settings;
    tipDocumentId = settings.value(companyKey("/tipdocid"), QString()).toString();
    felDocumentId = settings.value(companyKey("/feldocid"), QString()).toString();
    tipDocumentCombo->setCurrentIndex(tipDocumentId.toInt());
    refreshFelDocument();
    refreshArhivaDocumente();
    refreshArhivaDetalii();
    // Selects the last document; with an empty list the row is -1.
    arhivaDocumenteRefresh(arhivaDocumenteModel->rowCount() - 1);
}

void QArhiva::setToolButtonIconSize(int size)
{
    QuorlixAccounting::setIconSize(m_buttons, size);
}

// ---- the refresh chain ------------------------------------------------------

void QArhiva::refreshTipDocumentId(int index)
{
    // With an empty combo the stored id is kept, but the chain still runs.
    if (tipDocumentCombo->count() > 0) {
        tipDocumentId = tipDocumentCombo->itemData(index).toString();
        emit tipDocumentComboIsEmpty(false);
    } else {
        emit tipDocumentComboIsEmpty(true);
    }
    emit tipDocumentIdChanged();
}

void QArhiva::refreshFelDocument()
{
    if (felDocumentCombo->count() > 0)
        felDocumentCombo->clear();
    // The kind index is mapped to the type_document code used in the query.
    const QString code = QuorlixArchive::kindCode(tipDocumentId.toInt());
    // The previously chosen type is selected again when it is still in the new list.
    const int wanted = felDocumentId.toInt();
    QSqlQuery q(QuorlixDb::company());
    const QString sql =
        QStringLiteral("SELECT name_document, id_document FROM gest_documente WHERE type_document=? ORDER BY code_document");
    if (!QuorlixDb::exec(q, sql, {code}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
    felDocumentCombo->clear();
    int selected = 0;
    bool first = true;
    while (q.next()) {
        const int id = q.value(1).toInt();
        felDocumentCombo->addItem(q.value(0).toString(), id);
        // When no type was ever chosen, the first one listed becomes the current id.
        if (first && felDocumentId.isEmpty())
            felDocumentId = QString::number(id);
        first = false;
        // For example, ids 4, 7 and 9 with 7 wanted select index 1; if the wanted id is absent,
        // index 0 stays selected.
        if (id == wanted)
            selected = felDocumentCombo->count() - 1;
    }
    // currentIndexChanged fires only if the index actually changes, and in that case
    // refreshFelDocumentId reloads the day's list for the new type.
    felDocumentCombo->setCurrentIndex(selected);
    emit felDocumentComboIsEmpty(felDocumentCombo->count() == 0);
}

void QArhiva::refreshFelDocumentId(int index)
{
    if (felDocumentCombo->count() > 0) {
        felDocumentId = felDocumentCombo->itemData(index).toString();
        emit felDocumentComboIsEmpty(false);
    } else {
        emit felDocumentComboIsEmpty(true);
    }
    emit felDocumentIdChanged();
}

void QArhiva::setModelQuery(QQuorlixSqlModel *model, const QString &sql, const QVariantList &values)
{
    // An empty statement, as detailsStatement returns for an unknown kind, empties the pane
    // instead of running a query.
    if (sql.isEmpty())
        model->clear();
    else
        QuorlixPanes::fillList(model, sql, values, false, this, tr("Eroare"));
}

// Re-runs whichever statement last filled the documents pane: the day's list, a search, or a link
// list.
void QArhiva::rereadDocuments() { setModelQuery(arhivaDocumenteModel, m_documentsSql, m_documentsValues); }

void QArhiva::setDocumentsHeaders()
{
    // Twelve captions for columns 0–11, marked for translation in the QObject context.
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "Tip doc"),   QT_TRANSLATE_NOOP("QObject", "Nr.doc"),
        QT_TRANSLATE_NOOP("QObject", "Nr.doc.aux"), QT_TRANSLATE_NOOP("QObject", "Data doc."),
        QT_TRANSLATE_NOOP("QObject", "Scadenta"),  QT_TRANSLATE_NOOP("QObject", "Partener"),
        QT_TRANSLATE_NOOP("QObject", "ID"),        QT_TRANSLATE_NOOP("QObject", "A"),
        QT_TRANSLATE_NOOP("QObject", "Val.intr"),  QT_TRANSLATE_NOOP("QObject", "Val.ies"),
        QT_TRANSLATE_NOOP("QObject", "Incasare"),  QT_TRANSLATE_NOOP("QObject", "Plata")};
    QuorlixPanes::setHeaders(arhivaDocumenteModel, headers);
}

void QArhiva::setDetailsHeaders()
{
    static const char *const headers[] = {
        QT_TRANSLATE_NOOP("QObject", "ID"),           QT_TRANSLATE_NOOP("QObject", "Articol"),
        QT_TRANSLATE_NOOP("QObject", "U/M"),          QT_TRANSLATE_NOOP("QObject", "Cantitate"),
        QT_TRANSLATE_NOOP("QObject", "Pret intrare"), QT_TRANSLATE_NOOP("QObject", "Pret vanzare"),
        QT_TRANSLATE_NOOP("QObject", "Document"),     QT_TRANSLATE_NOOP("QObject", "Doc.aux"),
        QT_TRANSLATE_NOOP("QObject", "Suma"),         QT_TRANSLATE_NOOP("QObject", "Partener"),
        QT_TRANSLATE_NOOP("QObject", "TVA"),          QT_TRANSLATE_NOOP("QObject", "Data doc")};
    QuorlixPanes::setHeaders(arhivaDetaliiModel, headers);
}

void QArhiva::refreshArhivaDocumente()
{
    // Any search or link list is replaced by the day's list.
    m_documentsSql = QString::fromLatin1(kDocumentsList);
    // Bound in placeholder order: the date, then the document type id.
    m_documentsValues = {dataCurenta, felDocumentId};
    rereadDocuments();
    setDocumentsHeaders();
    // Column 6 is the document id; it stays hidden but documentIdAt reads it.
    arhivaDocumenteView->hideColumn(6);
    arhivaDocumenteView->resizeColumnsToContents();
    arhivaDocumenteView->selectColumn(0);
    // Making row 0 current fires currentRowChanged, which runs refreshArhivaDocumenteId and then
    // reloads the rows.
    QuorlixPanes::selectRow(arhivaDocumenteView, 0);
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
    // An empty list moves no current row: the details of the document listed
    // before must go all the same.
    if (arhivaDocumenteModel->rowCount() == 0)
        refreshArhivaDocumenteId();
    emit refreshTotalDocViewSignal();
}

QString QArhiva::documentIdAt(int row) const
{
    // Column 6 holds id_arhiva_doc in every statement that fills this pane.
    return arhivaDocumenteModel->index(row, 6).data().toString();
}

void QArhiva::refreshArhivaDocumenteId()
{
    // Clearing this flag returns the details pane to the per-kind column layout.
    detaliiFromSearch = false;
    if (arhivaDocumenteModel->rowCount() > 0) {
        arhivaDocumenteId = documentIdAt(arhivaDocumenteView->currentIndex().row());
        emit arhivaDocumenteModelIsEmpty(false);
    } else {
        // No document listed: none is current, and the detail pane is empty.
        arhivaDocumenteId.clear();
        emit arhivaDocumenteModelIsEmpty(true);
    }
    bool ok = true;
    // An empty kind leaves typeDocument as it was, so the detail statement keeps the last kind's
    // shape; with an empty id it matches no rows.
    const QString kind = QuorlixArchive::documentKind(arhivaDocumenteId, this, &ok);
    if (!kind.isEmpty())
        typeDocument = kind;
    emit arhivaDocumenteIdChanged();
}

QString QArhiva::detailsStatement(bool withDates) const
{
    // A document's rows in the order they were written, whatever the plan.
    const QString articles = QStringLiteral(
        " FROM gest_arhiva_row, gest_articole WHERE gest_arhiva_row.id_articol=gest_articole.id_articol AND id_arhiva_doc=? "
        "ORDER BY gest_arhiva_row.id_arhiva_row");
    const QString payments = QStringLiteral(
        " FROM gest_arhiva_row, gest_arhiva_doc WHERE gest_arhiva_row.id_document_incasare_plata=gest_arhiva_doc.id_arhiva_doc "
        "AND gest_arhiva_row.id_arhiva_doc=? ORDER BY gest_arhiva_row.id_arhiva_row");
    // Receipts and issues produce 11 columns (0–10) in the same layout, with placeholders where a
    // kind has no value: issues put 0 in the input price column.
    if (typeDocument == QuorlixArchive::kReceipt)
        return QStringLiteral("SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,3), format(pret_intrare,2), "
                              "format(pret_vanzare,2),'','',0,'',format(valoare_tva,2)")
               + articles;
    if (typeDocument == QuorlixArchive::kIssue)
        return QStringLiteral("SELECT id_arhiva_row, name_articol, um_articol, format(cantitate,3), 0, format(pret_vanzare,2), "
                              "'','',0,'',format(valoare_tva,2)")
               + articles;
    // Payment rows produce 9 columns, or 12 with dates, in which case column 11 carries the paying
    // document's date.
    if (typeDocument == QuorlixArchive::kCashing || typeDocument == QuorlixArchive::kPayment)
        return QStringLiteral("SELECT id_arhiva_row,'','',0,0,0,doc_number,doc_aux_number, "
                              "format(valoare_document_incasare_plata,2)")
               + (withDates ? QStringLiteral(", '','',date_operation") : QString()) + payments;
    return QString();
}

void QArhiva::layDetailsColumns()
{
    // Column 0, the row id, is always hidden.
    arhivaDetaliiView->hideColumn(0);
    QList<int> shown;
    QList<int> hidden;
    // Receipts show the input price (4), issues the sale price (5), cashings the document number
    // (6) and payments the auxiliary number (7), each next to the columns listed.
    if (typeDocument == QuorlixArchive::kReceipt) {
        shown = {1, 2, 3, 4, 10};
        hidden = {5, 6, 7, 8, 9};
    } else if (typeDocument == QuorlixArchive::kIssue) {
        shown = {1, 2, 3, 5, 10};
        hidden = {4, 6, 7, 8, 9};
    } else if (typeDocument == QuorlixArchive::kCashing) {
        shown = {6, 8};
        hidden = {1, 2, 3, 4, 5, 7, 9, 10};
    } else if (typeDocument == QuorlixArchive::kPayment) {
        shown = {7, 8};
        hidden = {1, 2, 3, 4, 5, 6, 9, 10};
    }
    // For an unknown kind both lists are empty and column visibility stays as it was.
    for (int c : shown)
        arhivaDetaliiView->showColumn(c);
    for (int c : hidden)
        arhivaDetaliiView->hideColumn(c);
}

void QArhiva::refreshArhivaDetalii()
{
    // Called with dates on, unlike arhivaDetaliiReload.
    m_detailsSql = detailsStatement(true);
    m_detailsValues = {arhivaDocumenteId};
    setDetailsHeaders();
    setModelQuery(arhivaDetaliiModel, m_detailsSql, m_detailsValues);
    setDetailsHeaders();
    // Totals are recomputed directly here rather than through the signal, so they are up to date
    // before the columns are laid out.
    refreshTotalView();
    refreshTotalDocView();
    layDetailsColumns();
    arhivaDetaliiView->resizeColumnsToContents();
    arhivaDetaliiView->selectColumn(0);
    QuorlixPanes::selectRow(arhivaDetaliiView, 0);
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
}

void QArhiva::refreshArhivaDetaliiId()
{
    if (arhivaDetaliiModel->rowCount() == 0) {
        emit arhivaDetaliiModelIsEmpty(true);
        return;
    }
    // Column 0 carries id_arhiva_row in every detail statement.
    arhivaDetaliiId = arhivaDetaliiModel->index(arhivaDetaliiView->currentIndex().row(), 0).data().toString();
    emit arhivaDetaliiModelIsEmpty(false);
}

void QArhiva::arhivaDocumenteRefresh(int row)
{
    setDocumentsHeaders();
    arhivaDocumenteView->hideColumn(6);
    arhivaDocumenteView->setSelectionBehavior(QAbstractItemView::SelectRows);
    arhivaDocumenteView->setAlternatingRowColors(true);
    arhivaDocumenteView->resizeColumnsToContents();
    arhivaDocumenteView->selectColumn(0);
    QuorlixPanes::selectRow(arhivaDocumenteView, row);
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

void QArhiva::arhivaDetaliiRefresh(int row)
{
    arhivaDetaliiView->hideColumn(0);
    layDetailsColumns();
    // Search results mix row kinds, so columns 1–7 and 9 are shown and the sum column 8 is hidden,
    // overriding the per-kind layout.
    if (detaliiFromSearch) {
        for (int c = 1; c <= 7; ++c)
            arhivaDetaliiView->showColumn(c);
        arhivaDetaliiView->hideColumn(8);
        arhivaDetaliiView->showColumn(9);
    }
    arhivaDetaliiView->resizeColumnsToContents();
    arhivaDetaliiView->selectColumn(0);
    QuorlixPanes::selectRow(arhivaDetaliiView, row);
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
}

// A totals line with its column captions.
static void setTotals(QQuorlixSqlModel *model, const QList<QuorlixAmounts::Sum> &sums, const QStringList &headers)
{
    // The totals line's column 0 gets an empty caption and the given captions go to columns 1
    // onward; four captions name columns 1–4.
    QuorlixPanes::setTotalsRow(model, sums);
    model->setHeaderData(0, Qt::Horizontal, QString());
    for (int c = 0; c < headers.size(); ++c)
        model->setHeaderData(c + 1, Qt::Horizontal, headers.at(c));
}

void QArhiva::refreshTotalDocView()
{
    QList<QuorlixAmounts::Sum> sums;
    // Sums the four value columns 8–11 of the documents pane.
    for (int c = 8; c <= 11; ++c)
        sums << QuorlixAmounts::columnSum(arhivaDocumenteModel, c);
    setTotals(totalDocModel, sums, {QObject::tr("Intrari"), QObject::tr("Iesiri"), QObject::tr("Incasari"), QObject::tr("Plati")});
    totalDocView->resizeColumnsToContents();
    totalDocView->setColumnWidth(0, 40);
}

void QArhiva::refreshTotalView()
{
    // Net value is computed from the input price (column 4) on receipts and the sale price (column
    // 5) on issues; other kinds get no net.
    const int priceColumn = typeDocument == QuorlixArchive::kReceipt ? 4 : typeDocument == QuorlixArchive::kIssue ? 5 : -1;
    QuorlixAmounts::Sum net;
    QuorlixAmounts::Sum vat = QuorlixAmounts::columnSum(arhivaDetaliiModel, 10);
    // Each row contributes price times quantity (column 3).
    if (priceColumn >= 0)
        for (int r = 0; r < arhivaDetaliiModel->rowCount(); ++r)
            net.addProduct(arhivaDetaliiModel->index(r, priceColumn).data().toString(),
                           arhivaDetaliiModel->index(r, 3).data().toString());
    // Gross is net plus the VAT column's sum.
    QuorlixAmounts::Sum gross = net;
    gross.add(vat);
    setTotals(totalModel, {net, vat, gross, QuorlixAmounts::columnSum(arhivaDetaliiModel, 8)},
              {QObject::tr("Fara TVA"), QObject::tr("TVA"), QObject::tr("Cu TVA"), QObject::tr("Suma")});
    const bool articles = typeDocument == QuorlixArchive::kReceipt || typeDocument == QuorlixArchive::kIssue;
    const bool payments = typeDocument == QuorlixArchive::kCashing || typeDocument == QuorlixArchive::kPayment;
    // Article kinds show the net, VAT and gross columns and hide the sum; payment kinds do the
    // reverse; an unknown kind leaves them unchanged.
    if (articles || payments) {
        for (int c : {1, 2, 3})
            totalView->setColumnHidden(c, !articles);
        totalView->setColumnHidden(4, articles);
    }
    totalView->resizeColumnsToContents();
    totalView->setColumnWidth(0, 40);
}

// ---- searches and reloads ---------------------------------------------------

void QArhiva::arhivaDocumenteSearch()
{
    // The dialog gets the current ids so it can start from the current selection.
    auto *dialog = new QArhivaDocumenteSearchDialog(tipDocumentId, felDocumentId, arhivaDocumenteId, arhivaDetaliiId,
                                                    tr("Cautare documente"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        const QString sql = dialog->buildQuery();
        // The wait box is shown, and events other than user input are processed, so that it paints
        // before the query blocks.
        QQuorlixWaitDialog wait(nullptr);
        wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        wait.show();
        wait.activateWindow();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The search statement carries no bound values; rereadDocuments later reuses it as it is.
        m_documentsSql = sql;
        m_documentsValues.clear();
        rereadDocuments();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        arhivaDocumenteRefresh(0);
        emit refreshTotalDocViewSignal();
        wait.close();
    }
    // Deleted on either outcome; being a child of this dialog, it would otherwise live until the
    // archive closes.
    delete dialog;
    // This emits arhivaDocumenteIdChanged, so the rows pane shows the new current document.
    arhivaDocumenteFocus();
    setDocumentsHeaders();
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

void QArhiva::arhivaDetaliiSearch()
{
    auto *dialog = new QArhivaDetaliiSearchDialog(tipDocumentId, felDocumentId, arhivaDocumenteId, arhivaDetaliiId,
                                                  tr("Cautare detalii documente"), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        const QString sql = dialog->buildQuery();
        // Set before the fill so that arhivaDetaliiRefresh below uses the search layout;
        // refreshArhivaDocumenteId clears it again.
        detaliiFromSearch = true;
        QQuorlixWaitDialog wait(nullptr);
        wait.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        wait.show();
        wait.raise();
        wait.activateWindow();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Stored so that finishLineCommand re-reads the search result, not the document's rows.
        m_detailsSql = sql;
        m_detailsValues.clear();
        setModelQuery(arhivaDetaliiModel, sql);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        arhivaDetaliiRefresh(0);
        emit refreshTotalViewSignal();
        wait.close();
    }
    delete dialog;
    arhivaDetaliiFocus();
}

void QArhiva::arhivaDocumenteReload()
{
    // Reads the user's current date from the server again before listing the day.
    QSqlQuery q(QuorlixDb::company());
    const QString sql = QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?");
    if (QuorlixDb::exec(q, sql, {g_userName})) {
        while (q.next())
            dataCurenta = q.value(0).toDate().toString(Qt::ISODate);
    } else {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
    }
    m_documentsSql = QString::fromLatin1(kDocumentsList);
    m_documentsValues = {dataCurenta, felDocumentId};
    setDocumentsHeaders();
    QSqlQuery list(QuorlixDb::company());
    // A failed query empties the list instead of keeping stale rows.
    if (QuorlixDb::exec(list, m_documentsSql, m_documentsValues))
        arhivaDocumenteModel->setQuery(std::move(list));
    else
        arhivaDocumenteModel->clear();
    arhivaDocumenteRefresh(0);
    emit refreshTotalDocViewSignal();
    // Read after arhivaDocumenteRefresh made row 0 current; an empty list leaves no current
    // document.
    arhivaDocumenteId = arhivaDocumenteModel->rowCount() > 0
                            ? documentIdAt(arhivaDocumenteView->currentIndex().row())
                            : QString();
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

void QArhiva::arhivaDetaliiReload()
{
    // Without dates, payment rows have 9 columns.
    m_detailsSql = detailsStatement(false);
    m_detailsValues = {arhivaDocumenteId};
    setModelQuery(arhivaDetaliiModel, m_detailsSql, m_detailsValues);
    arhivaDetaliiRefresh(0);
    emit refreshTotalViewSignal();
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
}

// ---- commands on the current document ---------------------------------------

// The closed month of the document's own date and its creator ("root" is
// exempt from both); false after the refusal box.
bool QArhiva::mayChangeDocument(const QString &verb)
{
    // checkMonthClosed fills in the creator, which the rule below then checks against the current
    // user.
    QString creator;
    if (!QuorlixStockRules::checkMonthClosed(arhivaDocumenteId, this, &creator))
        return false;
    if (!QuorlixDocumentRules::canChangeDocument(creator, g_userName)) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Document creat de ") + creator + verb);
        return false;
    }
    return true;
}

void QArhiva::arhivaDocumenteEdit()
{
    if (!mayChangeDocument(tr(" nu puteti modifica")))
        return;
    // The current row, when there is one, overrides the stored id.
    const int row = arhivaDocumenteView->currentIndex().row();
    if (row >= 0)
        arhivaDocumenteId = documentIdAt(row);
    const QString id = arhivaDocumenteId;

    QString partner, number, auxNumber, kind, date;
    {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::exec(q,
                            QStringLiteral("SELECT name_partener, doc_number, doc_aux_number, type_document, date_operation "
                                           "FROM gest_arhiva_doc, gest_parteneri, gest_documente WHERE "
                                           "gest_arhiva_doc.id_partener=gest_parteneri.id_partener AND "
                                           "gest_arhiva_doc.id_document=gest_documente.id_document AND "
                                           "gest_arhiva_doc.id_arhiva_doc=?"),
                            {id})) {
            // The last row wins; no row leaves kind empty, and the check below then refuses the
            // edit.
            while (q.next()) {
                partner = q.value(0).toString();
                number = q.value(1).toString();
                auxNumber = q.value(2).toString();
                kind = q.value(3).toString();
                date = q.value(4).toDate().toString(Qt::ISODate);
            }
        } else {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        }
    }
    // Only receipts and issues can be edited; other kinds are refused.
    if (kind != QuorlixArchive::kReceipt && kind != QuorlixArchive::kIssue) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Numai documentele de intrare si iesire sunt modificabile"));
        return;
    }

    QQuorlixDialog form(tr("Editare document arhivat"), this);
    auto *layout = new QVBoxLayout(&form);
    auto *box = new QGroupBox(tr("&Valori"), &form);
    auto *grid = new QGridLayout(box);
    auto *partnerEdit = new QParteneriLineEdit(partner, box);
    auto *numberEdit = new QNoEmptyLineEdit(true, number, box);
    auto *auxEdit = new QNoEmptyLineEdit(true, auxNumber, box);
    auto *dateEdit = new QDateLineEdit(true, date, box);
    const QStringList labels{tr("&Partener"), tr("&Nr document"), tr("Nr &document aux"), tr("D&ata document")};
    // Each edit is registered with the form, so that its verifyQuorlixInputLines checks them when
    // OK is pressed.
    const QList<QQuorlixLineEdit *> edits{partnerEdit, numberEdit, auxEdit, dateEdit};
    for (int i = 0; i < edits.size(); ++i) {
        auto *label = new QLabel(labels.at(i), box);
        label->setBuddy(edits.at(i));
        grid->addWidget(label, i, 0);
        grid->addWidget(edits.at(i), i, 1);
        form.addLineEdit(edits.at(i));
    }
    layout->addWidget(box);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *okButton = new QPushButton(QIcon(g_iconOk), tr("OK"), &form);
    auto *cancelButton = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &form);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, &form, &QQuorlixDialog::verifyQuorlixInputLines);
    connect(cancelButton, &QPushButton::clicked, &form, &QDialog::reject);
    form.resize(editDocSize);

    const int accepted = QuorlixUi::execDialog(&form);
    // The size is kept even when the form is cancelled.
    editDocSize = form.size();
    if (accepted != QDialog::Accepted)
        return;

    const QString newPartner = partnerEdit->text();
    const QString newNumber = numberEdit->text();
    const QString newAux = auxEdit->text();
    const QString newDate = dateEdit->text();
    // The new date must not fall in a closed month either.
    if (!isRoot()) {
        QSqlQuery q(QuorlixDb::company());
        const QDate d = QDate::fromString(newDate, Qt::ISODate);
        QString closed;
        // A month whose inchis column reads "D" refuses the change; a month with no row is
        // allowed.
        if (QuorlixDb::exec(q, QStringLiteral("SELECT inchis FROM quorlix_years_months WHERE quorlix_year=? AND quorlix_month=?"),
                            {d.year(), d.month()})) {
            while (q.next())
                closed = q.value(0).toString();
        } else {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
            return;
        }
        if (closed == QLatin1String("D")) {
            QuorlixMessage::critical(this, tr("Eroare"), tr("Luna inchisa nu mai puteti face modificari"));
            return;
        }
    }

    // Header, invoice and entries change together or not at all.
    QSqlDatabase db = QuorlixDb::company();
    QuorlixDb::Transaction transaction(db);
    QSqlQuery q(db);
    // The partner is resolved by name on the server; LIMIT 1 picks one row when names repeat.
    const QString partnerId = QStringLiteral("(SELECT id_partener FROM gest_parteneri WHERE name_partener=? LIMIT 1)");
    // The new date is bound twice: once as the operation date, and once as the base for the due
    // date, which is that date plus the configured zile_scadenta days.
    bool ok = transaction.isActive()
              && QuorlixDb::exec(q,
                                 QStringLiteral("UPDATE gest_arhiva_doc SET id_partener=%1, doc_number=?, doc_aux_number=?, "
                                                "date_operation=?, date_expiration=date_add(?, interval "
                                                "(SELECT zile_scadenta FROM gest_config LIMIT 1) day) WHERE id_arhiva_doc=?")
                                     .arg(partnerId),
                                 {newPartner, newNumber, newAux, newDate, newDate, id});
    // The invoice table is chosen from typeDocument, the kind recorded for the current document;
    // an empty name skips this step.
    const QString invoices = QuorlixArchive::invoiceTable(typeDocument);
    if (ok && !invoices.isEmpty())
        ok = QuorlixDb::exec(q, QStringLiteral("UPDATE %1 SET id_partener=%2 WHERE id_arhiva_doc=?").arg(invoices, partnerId),
                             {newPartner, id});
    // The accounting rows take the partner's name and fiscal code as their explanation, and the
    // auxiliary number as their document number.
    if (ok)
        ok = QuorlixDb::exec(q,
                             QStringLiteral("UPDATE quorlix_centr_row SET explication=(SELECT concat(name_partener,' ', "
                                            "cod_fiscal) FROM gest_parteneri WHERE name_partener=? LIMIT 1), doc_number=?, "
                                            "date_operation=? WHERE id_arhiva_doc=?"),
                             {newPartner, newAux, newDate, id});
    if (ok)
        ok = QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix_centr_cont, quorlix_centr_row SET "
                                               "quorlix_centr_cont.date_centr_cont=quorlix_centr_row.date_operation WHERE "
                                               "quorlix_centr_cont.id_centr_row=quorlix_centr_row.id_centr_row"));
    if (ok)
        ok = transaction.commit();
    if (!ok) {
        // The query's error is preferred; when it has none, the failure came from the commit.
        const QSqlError error = q.lastError().isValid() ? q.lastError() : transaction.lastError();
        transaction.rollback();
        QuorlixDb::reportError(error, this, tr("Eroare"));
    }

    // The same list is read again and the edited document found by id; for example, if it now sits
    // at row 3, row 3 becomes current, and it falls back to row 0 when absent.
    rereadDocuments();
    int found = 0;
    for (int r = 0; r < arhivaDocumenteModel->rowCount(); ++r)
        if (arhivaDocumenteModel->record(r).value(QStringLiteral("id_arhiva_doc")).toString() == id)
            found = r;
    arhivaDocumenteRefresh(found);
}

void QArhiva::arhivaDocumenteAnulare()
{
    if (!mayChangeDocument(tr(" nu puteti anula")))
        return;
    if (QuorlixMessage::question(this, tr("Anulare document din arhiva"), tr("Sunteti siguri?"),
                                 QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The current row, when there is one, names the document to cancel; otherwise the stored id
    // does.
    const int row = arhivaDocumenteView->currentIndex().row();
    const QString id = row >= 0 ? documentIdAt(row) : arhivaDocumenteId;
    {
        QSqlQuery q(QuorlixDb::company());
        QString cancelled;
        if (QuorlixDb::exec(q, QStringLiteral("SELECT anulat FROM gest_arhiva_doc WHERE id_arhiva_doc=?"), {id})) {
            while (q.next())
                cancelled = q.value(0).toString();
        } else {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        }
        // A document already marked cancelled is refused before any script runs.
        if (cancelled == QuorlixArchive::kCancelled) {
            QuorlixMessage::critical(this, tr("Eroare"), tr("Document anulat nu puteti anula inca odata"));
            return;
        }
    }
    bool ok = true;
    const QString kind = QuorlixArchive::documentKind(id, this, &ok);
    // Kinds without a cancel section run no script, but the list is still re-read below.
    const QString section = QuorlixArchive::cancelSection(kind);
    if (!section.isEmpty()) {
        const QString paid = QuorlixArchive::invoicePayment(kind, id, this, &ok);
        // Any recorded payment blocks the cancellation; a payment of "0.00" counts as none.
        if (QuorlixAmounts::milli(paid) != 0) {
            // The latest standing document that pays the invoice is the one
            // to cancel first; a payment recorded without one is told as before.
            QString payer;
            const QStringList paying = QuorlixArchive::payingDocuments(id, true, this);
            qlonglong latest = 0;
            // The largest numeric id is taken as the latest paying document.
            for (const QString &p : paying)
                latest = qMax(latest, p.toLongLong());
            if (latest > 0)
                payer = QuorlixArchive::documentCaption(QString::number(latest));
            const bool receipt = kind == QuorlixArchive::kReceipt;
            QuorlixMessage::critical(this, tr("Eroare"),
                                     payer.isEmpty() ? (receipt ? tr("Anulati intai plata") : tr("Anulati intai incasarea"))
                                     : receipt       ? tr("Anulati intai plata: %1").arg(payer)
                                                     : tr("Anulati intai incasarea: %1").arg(payer));
            return;
        }
        QGestPrelucrari runner;
        // The cancel section runs anulare.sql with the document id.
        runner.runScript(section, QStringLiteral("anulare.sql"), id);
    }
    rereadDocuments();
    // The same row stays current after the re-read, or row 0 if there was none.
    arhivaDocumenteRefresh(row < 0 ? 0 : row);
    emit arhivaDocumenteIdChanged();
    emit refreshTotalDocViewSignal();
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

void QArhiva::arhivaDocumenteIncasarePlata()
{
    const QString id = arhivaDocumenteId;
    const QString kind = QuorlixArchive::documentKind(id, this);
    QStringList linked;
    if (kind == QuorlixArchive::kReceipt || kind == QuorlixArchive::kIssue)
        linked = QuorlixArchive::payingDocuments(id, false, this);
    else if (kind == QuorlixArchive::kCashing || kind == QuorlixArchive::kPayment)
        linked = QuorlixArchive::paidDocuments(id, this);
    // The current document comes first, followed by the documents linked to it.
    QVariantList ids{id};
    for (const QString &l : std::as_const(linked))
        ids << l;
    // Integers only: an id that is not one leaves an empty list, which lists nothing.
    QString list = QuorlixIdList::fromValues(ids);
    if (list.isEmpty())
        list = QStringLiteral("(0)");
    // This uses an inner join with the rows table, so a listed document that has no rows drops
    // out, unlike in the day's LEFT JOIN list.
    m_documentsSql = QStringLiteral("SELECT name_document, doc_number, doc_aux_number, date_operation, date_expiration, "
                                    "name_partener, gest_arhiva_doc.id_arhiva_doc, anulat, ")
                     + QuorlixArchive::valueColumns()
                     + QStringLiteral(" FROM gest_arhiva_doc, gest_documente, gest_parteneri, gest_arhiva_row WHERE "
                                      "gest_arhiva_doc.id_document=gest_documente.id_document AND "
                                      "gest_arhiva_row.id_arhiva_doc=gest_arhiva_doc.id_arhiva_doc AND "
                                      "gest_arhiva_doc.id_partener=gest_parteneri.id_partener AND "
                                      "gest_arhiva_doc.id_arhiva_doc IN ")
                     + list + QStringLiteral(" GROUP BY gest_arhiva_doc.id_arhiva_doc ORDER BY date_operation");
    // The ids are already inlined in the statement, so no values are bound.
    m_documentsValues.clear();
    rereadDocuments();
    arhivaDocumenteRefresh(0);
    emit arhivaDocumenteIdChanged();
    emit refreshTotalDocViewSignal();
    emit arhivaDocumenteModelIsEmpty(arhivaDocumenteModel->rowCount() == 0);
}

// ---- selected documents -----------------------------------------------------

QList<int> QArhiva::selectedDocumentRows() const
{
    return QuorlixWidgets::selectedRowsWalk(arhivaDocumenteView->selectionModel()->selectedIndexes());
}

// A modal picker over an arbitrary query. size is read as the starting size and written back, and
// row receives every column of the chosen row.
bool QArhiva::choose(const QString &sql, const QStringList &headers, const QList<int> &hidden, QSize *size,
                     QList<QVariant> *row)
{
    QDialog dialog(this);
    auto *layout = new QVBoxLayout(&dialog);
    auto *view = new QTableView(&dialog);
    view->setObjectName(QStringLiteral("chooserView"));
    auto *model = new QSqlQueryModel(&dialog);
    {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::exec(q, sql))
            model->setQuery(std::move(q));
        else
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + sql);
    }
    for (int c = 0; c < headers.size(); ++c)
        model->setHeaderData(c, Qt::Horizontal, headers.at(c));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->resizeColumnsToContents();
    // Columns are hidden after sizing; their data still goes into row.
    for (int c : hidden)
        view->hideColumn(c);
    if (model->rowCount() > 0)
        QuorlixPanes::selectRow(view, 0);
    layout->addWidget(view);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), &dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &dialog);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.resize(*size);
    const int result = QuorlixUi::execDialog(&dialog);
    *size = dialog.size();
    const int current = view->currentIndex().row();
    // An empty list, or OK without a current row, is a cancel.
    if (result != QDialog::Accepted || current < 0 || current >= model->rowCount())
        return false;
    row->clear();
    for (int c = 0; c < model->columnCount(); ++c)
        row->append(model->index(current, c).data());
    return true;
}

void QArhiva::arhivaDocumenteProceed()
{
    const QList<int> rows = selectedDocumentRows();
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    QSettings settings;
    QSize size = settings.value(QStringLiteral("arhivaproceed/size"), QSize(400, 300)).toSize();
    // The name column depends on the locale and is quoted before being spliced into the statement.
    const QString names = QStringLiteral("name_dialog") + QuorlixDb::localeSuffix();
    QList<QVariant> chosen;
    const bool accepted =
        choose(QStringLiteral("SELECT id_dialog, code_dialog, %1 FROM gest_prelucrare_dialogs ")
                   .arg(QuorlixDb::quoteIdentifier(names)),
               {QObject::tr("ID"), QObject::tr("Cod"), QObject::tr("Prelucrare")}, {0}, &size, &chosen);
    settings.setValue(QStringLiteral("arhivaproceed/size"), size);
    // Column 1 is code_dialog; column 0, the id, was hidden in the picker.
    const QString code = accepted ? chosen.value(1).toString() : QString();
    if (code.isEmpty())
        return;
    QList<qlonglong> ids;
    for (int r : rows)
        ids << documentIdAt(r).toLongLong();
    ids << 0;
    {
        QGestPrelucrari runner;
        // The runner is scoped so that it is destroyed before the parent is told to refresh.
        runner.runScript(code, QStringLiteral("prelucrari.sql"), QuorlixIdList::fromIds(ids));
    }
    emit refreshIesiriSignal();
}

void QArhiva::arhivaDocumenteList()
{
    const QList<int> rows = selectedDocumentRows();
    if (rows.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Selectati cel putin un rand"));
        return;
    }
    // If either hook is missing, the command does nothing, and says nothing.
    const QuorlixStockHooks::StockListing &engine = QuorlixStockHooks::stockListing();
    const QuorlixStockHooks::StockListingOutput &outputOf = QuorlixStockHooks::stockListingOutput();
    if (!engine || !outputOf)
        return;
    const QString codeSql = QStringLiteral("SELECT code_document FROM gest_documente, gest_arhiva_doc WHERE "
                                           "gest_documente.id_document=gest_arhiva_doc.id_document AND "
                                           "gest_arhiva_doc.id_arhiva_doc=?");
    // When the query fails or finds nothing, code keeps whatever value it had before the call.
    auto codeOf = [this, &codeSql](const QString &id, QString *code) {
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, codeSql, {id})) {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + codeSql);
            return;
        }
        while (q.next())
            *code = q.value(0).toString();
    };
    QString firstCode;
    codeOf(documentIdAt(rows.first()), &firstCode);
    if (firstCode.isEmpty())
        return;

    // The definitions of the first document's type, found by a bound prefix.
    const QString names = QStringLiteral("name_dialog") + QuorlixDb::localeSuffix();
    // Selects definitions whose code_dialog starts with the first document's code, with the code
    // passed as a quoted literal; for a code "FA", both "FA1" and "FA_x" match.
    const QString definitions = QStringLiteral("SELECT id_dialog, output_filename, %1 FROM quorlix.gest_listare_dialogs "
                                               "WHERE LEFT(code_dialog, CHAR_LENGTH(%2))=%2 AND default_format='D'")
                                    .arg(QuorlixDb::quoteIdentifier(names),
                                         QuorlixDb::literal(QuorlixDb::company(), firstCode));
    int idDialog = 0;
    {
        QSqlQuery q(QuorlixDb::company());
        if (!QuorlixDb::exec(q, definitions)) {
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"), QLatin1Char(' ') + definitions);
            return;
        }
        QList<int> found;
        while (q.next())
            found << q.value(0).toInt();
        // With no definition, the message names the type by its name, or by its code when the name
        // lookup fails.
        if (found.isEmpty()) {
            QString type = firstCode;
            if (QuorlixDb::exec(q, QStringLiteral("SELECT name_document FROM gest_documente WHERE code_document=?"),
                                {firstCode}))
                while (q.next())
                    type = q.value(0).toString();
            QuorlixMessage::information(this, tr("Listare din arhiva"),
                                        tr("Documentele de tipul \"%1\" nu au o listare.").arg(type));
            return;
        }
        // A single definition is used directly; several open the picker, with the id and file name
        // hidden.
        if (found.size() == 1) {
            idDialog = found.first();
        } else {
            QSize size(400, 300);
            QList<QVariant> chosen;
            if (!choose(definitions, {QObject::tr("ID"), QObject::tr("Fisier listare"), QObject::tr("Format listare")},
                        {0, 1}, &size, &chosen))
                return;
            idDialog = chosen.value(0).toInt();
        }
    }
    if (idDialog <= 0)
        return;

    // The output is the definition's file in the reports folder, emptied first.
    const QString output = outputOf(idDialog);
    if (output.isEmpty())
        return;
    QFile file(output);
    // The file is opened and truncated before any document is listed, and failing to open it stops
    // the command.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Nu pot scrie fisierul ") + output + QLatin1Char('\n') + file.errorString());
        return;
    }
    file.close();
    bool listed = false;
    QString code = firstCode;
    for (int r : rows) {
        const QString id = documentIdAt(r);
        codeOf(id, &code);
        // Only documents with the first document's code are listed; selected documents of other
        // types are skipped.
        if (code != firstCode)
            continue;
        const int result = engine(QString(), code, id.toInt(), 1, idDialog);
        if (result <= 0)
            return; // the engine reported it; no stale file is shown
        listed = true;
    }
    // showList is emitted only when at least one document was listed.
    if (listed)
        emit showList(output);
}

// ---- lines of the current document ------------------------------------------

namespace {

// The creator of the document that owns line `lineId` (and the line's
// tip_intrare); empty when there is none.
QString lineOwner(const QString &lineId, QString *kind, QWidget *parent)
{
    // The last row wins; a failed query or an unknown line returns an empty creator.
    QSqlQuery q(QuorlixDb::company());
    QString creator;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT username, tip_intrare FROM gest_arhiva_doc, gest_arhiva_row WHERE "
                                           "gest_arhiva_doc.id_arhiva_doc=gest_arhiva_row.id_arhiva_doc AND id_arhiva_row=?"),
                         {lineId})) {
        QuorlixDb::reportError(q.lastError(), parent, QObject::tr("Eroare"));
        return creator;
    }
    while (q.next()) {
        creator = q.value(0).toString();
        if (kind)
            *kind = q.value(1).toString();
    }
    return creator;
}

} // namespace

void QArhiva::arhivaDetaliiDelete()
{
    arhivaDetaliiId = arhivaDetaliiModel->index(arhivaDetaliiView->currentIndex().row(), 0).data().toString();
    if (!QuorlixDocumentRules::canChangeDocument(lineOwner(arhivaDetaliiId, nullptr, this), g_userName)) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Document inchis nu se poate sterge"));
        return;
    }
    QuorlixMessage::critical(this, tr("Eroare"), tr("Stergere detalii arhiva"));
}

void QArhiva::arhivaDetaliiInsert()
{
    arhivaDetaliiId = arhivaDetaliiModel->index(arhivaDetaliiView->currentIndex().row(), 0).data().toString();
    if (!QuorlixDocumentRules::canChangeDocument(lineOwner(arhivaDetaliiId, nullptr, this), g_userName)) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Document inchis nu puteti adauga randuri"));
        return;
    }
    QuorlixMessage::critical(this, tr("Eroare"), tr("Adaugare detalii arhiva"));
}

void QArhiva::arhivaDetaliiInsert1() { arhivaDetaliiInsert(); }

void QArhiva::arhivaDetaliiEdit()
{
    arhivaDetaliiId = arhivaDetaliiModel->index(arhivaDetaliiView->currentIndex().row(), 0).data().toString();
    QString kind;
    if (!QuorlixDocumentRules::canChangeDocument(lineOwner(arhivaDetaliiId, &kind, this), g_userName)) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Document inchis nu se poate edita"));
        return;
    }
    // Only lines with tip_intrare "3", the value arhivaDetaliiInsert2 writes, open the retail
    // editor; other lines get an error box.
    if (kind != QLatin1String("3")) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Editare detalii arhiva"));
        return;
    }
    arhivaDetaliiEdit1();
}

namespace {

// The retail line dialog with the store and group last used.
void presetRetailDialog(QIntrariAmanunteDialog *dialog)
{
    // The store and group used last are preset in the dialog.
    QSettings settings;
    dialog->setMagazia(settings.value(QStringLiteral("intrariamanunte/magazia"), QString()).toString());
    dialog->setGrupa(settings.value(QStringLiteral("intrariamanunte/grupa"), QString()).toString());
}

void keepRetailChoice(const QIntrariAmanunteDialog *dialog)
{
    QSettings settings;
    settings.setValue(QStringLiteral("intrariamanunte/magazia"), dialog->magazia());
    settings.setValue(QStringLiteral("intrariamanunte/grupa"), dialog->grupa());
}

// The columns a retail line takes from the dialog, names resolved by the server.
const char *const kRetailValues =
    "(SELECT id_store FROM gest_magazii WHERE name_store=? LIMIT 1), (SELECT id_group FROM gest_grupe WHERE name_group=? "
    "LIMIT 1), (SELECT id_articol FROM gest_articole WHERE name_articol=? LIMIT 1), (SELECT id_codbara FROM gest_codbara "
    "WHERE cod_bara=? LIMIT 1)";

// Order matches the four placeholders in kRetailValues: store, group, article, barcode.
QVariantList retailValues(const QIntrariAmanunteDialog *d)
{
    return {d->magazia(), d->grupa(), d->articol(), d->codBara()};
}

} // namespace

void QArhiva::arhivaDetaliiInsert2()
{
    arhivaDetaliiId = arhivaDetaliiModel->index(arhivaDetaliiView->currentIndex().row(), 0).data().toString();
    // The current document receives the line; with none, nothing happens.
    const QString document = arhivaDocumenteId;
    if (document.isEmpty())
        return;
    QString creator;
    if (!QuorlixStockRules::checkMonthClosed(document, this, &creator))
        return;
    if (!QuorlixDocumentRules::canChangeDocument(creator, g_userName)) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Document inchis nu puteti adauga randuri"));
        return;
    }
    QIntrariAmanunteDialog dialog(tr("Intrari receptii cu amanunt"), this);
    presetRetailDialog(&dialog);
    dialog.refreshTVA();
    if (QuorlixUi::execDialog(&dialog) == QDialog::Accepted) {
        QSqlQuery q(QuorlixDb::company());
        // Twelve values in placeholder order: the document, four names, then quantity, input
        // price, VAT rate, VAT value, markup and the two sale prices.
        QVariantList values{document};
        values << retailValues(&dialog)
               << QVariantList{dialog.cantitate(), dialog.pretIntrare(), dialog.procentTVA(), dialog.valoareTVA(),
                               dialog.adaos(), dialog.pretVanzare(), dialog.pretVanzare1()};
        // The new line's id becomes the row to make current afterwards; on failure the previous
        // current line is used.
        if (QuorlixDb::exec(q,
                            QStringLiteral("INSERT INTO gest_arhiva_row (id_arhiva_doc, id_store, id_group, id_articol, "
                                           "id_codbara, id_stoc, id_stoc_pret, cantitate, pret_intrare, pret_euro, procent_tva, "
                                           "valoare_tva, adaos, pret_vanzare, pret_vanzare_cu_tva, tip_intrare, "
                                           "tip_pret_vanzare) VALUES (?, %1, 0, 0, ?, ?, 0, ?, ?, ?, ?, ?, 3, 1)")
                                .arg(QLatin1String(kRetailValues)),
                            values))
            arhivaDetaliiId = q.lastInsertId().toString();
        else
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    }
    // The store and group are remembered even when the dialog was cancelled.
    keepRetailChoice(&dialog);
    finishLineCommand(arhivaDetaliiId);
}

void QArhiva::arhivaDetaliiEdit1()
{
    const QString line = arhivaDetaliiModel->index(arhivaDetaliiView->currentIndex().row(), 0).data().toString();
    QString document;
    {
        QSqlQuery q(QuorlixDb::company());
        if (QuorlixDb::exec(q, QStringLiteral("SELECT id_arhiva_doc FROM gest_arhiva_row WHERE id_arhiva_row=?"), {line}))
            while (q.next())
                document = q.value(0).toString();
    }
    // The closed-month check uses the document that owns the line.
    if (!QuorlixStockRules::checkMonthClosed(document, this))
        return;
    QIntrariAmanunteDialog dialog(tr("Intrari receptii cu amanunt"), this);
    {
        QSqlQuery q(QuorlixDb::company());
        // Inner joins on store, group, article and barcode: a line missing any of them finds no
        // row, and the command ends before showing the dialog.
        if (!QuorlixDb::exec(q,
                             QStringLiteral("SELECT name_store, name_group, cod_bara, name_articol, cantitate, pret_intrare, "
                                            "adaos, pret_vanzare, pret_vanzare_cu_tva, valoare_tva FROM gest_arhiva_row, "
                                            "gest_magazii, gest_grupe, gest_articole, gest_codbara WHERE "
                                            "gest_magazii.id_store=gest_arhiva_row.id_store AND "
                                            "gest_grupe.id_group=gest_arhiva_row.id_group AND "
                                            "gest_articole.id_articol=gest_arhiva_row.id_articol AND "
                                            "gest_codbara.id_codbara=gest_arhiva_row.id_codbara AND id_arhiva_row=?"),
                             {line}))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        bool found = false;
        while (q.next()) {
            found = true;
            dialog.setMagazia(q.value(0).toString());
            dialog.setGrupa(q.value(1).toString());
            dialog.setCodBara(q.value(2).toString());
            dialog.setArticol(q.value(3).toString());
            dialog.setCantitate(q.value(4).toString());
            dialog.setPretIntrare(q.value(5).toString());
            dialog.setAdaos(q.value(6).toString());
            dialog.setPretVanzare(q.value(7).toString());
            dialog.setPretVanzare1(q.value(8).toString());
            dialog.setValoareTVA(q.value(9).toString());
        }
        if (!found)
            return;
    }
    // refreshTVA is called after the stored values are loaded into the dialog.
    dialog.refreshTVA();
    if (QuorlixUi::execDialog(&dialog) == QDialog::Accepted) {
        QSqlQuery q(QuorlixDb::company());
        QVariantList values = retailValues(&dialog);
        // Order matches the UPDATE: the four names, then quantity, input price, markup, the two
        // sale prices, VAT rate, VAT value and the line id.
        values << QVariantList{dialog.cantitate(), dialog.pretIntrare(), dialog.adaos(), dialog.pretVanzare(),
                               dialog.pretVanzare1(), dialog.procentTVA(), dialog.valoareTVA(), line};
        if (!QuorlixDb::exec(q,
                             QStringLiteral("UPDATE gest_arhiva_row SET "
                                            "id_store=(SELECT id_store FROM gest_magazii WHERE name_store=? LIMIT 1), "
                                            "id_group=(SELECT id_group FROM gest_grupe WHERE name_group=? LIMIT 1), "
                                            "id_articol=(SELECT id_articol FROM gest_articole WHERE name_articol=? LIMIT 1), "
                                            "id_codbara=(SELECT id_codbara FROM gest_codbara WHERE cod_bara=? LIMIT 1), "
                                            "cantitate=?, pret_intrare=?, adaos=?, pret_vanzare=?, pret_vanzare_cu_tva=?, "
                                            "procent_tva=?, valoare_tva=? WHERE id_arhiva_row=?"),
                             values))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    }
    keepRetailChoice(&dialog);
    finishLineCommand(line);
}

// Common end of the line commands: the lines read again with the statement
// they had, the looked-for line current.
void QArhiva::finishLineCommand(const QString &lineId)
{
    // Re-reads with the stored statement, so a pane filled by a search shows that search again.
    setModelQuery(arhivaDetaliiModel, m_detailsSql, m_detailsValues);
    int row = 0;
    // The last row whose id matches becomes current; for example, the line at row 4 selects row 4,
    // and an id that is no longer listed selects row 0.
    for (int r = 0; r < arhivaDetaliiModel->rowCount(); ++r)
        if (arhivaDetaliiModel->index(r, 0).data().toString() == lineId)
            row = r;
    emit refreshTotalViewSignal();
    arhivaDetaliiRefresh(row);
    emit arhivaDetaliiModelIsEmpty(arhivaDetaliiModel->rowCount() == 0);
}
