/*
 * Gives each lookup field a check and a chooser. verify() runs the typed text through a lookup
 * query and refuses it with a critical box followed by focus on the field. doSearch() fills a
 * Spec, create() builds a table dialog from it, the dialog is run, and chosen() reads the picked
 * row's columns back into the field. The caller deletes the dialog afterwards. chosen() finds the
 * table by the object name that create() gives it, so the two must stay in step.
 */
#include "qchooserlineedits.h"

#include "qpayrolllineedits.h"

#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"
#include "quorlix_widget_util.h"

#include <QDialog>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace QuorlixChooser {

// The box comes first and the focus after it, so once the refusal is dismissed the cursor is back
// in the field whose text was refused.
void refuse(QQuorlixLineEdit *field, const QString &title, const QString &text)
{
    QuorlixMessage::critical(field, title, text);
    field->setFocus(Qt::OtherFocusReason);
}

// The view and model are children of the dialog, so deleting the returned dialog frees them too.
// The caller owns the dialog and must delete it.
QDialog *create(const Spec &spec, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->resize(spec.size);
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QTableView(dialog);
    // chosen() looks the table up by this name; renaming it makes every chooser return empty text.
    view->setObjectName(QStringLiteral("list"));
    auto *model = new QSqlQueryModel(dialog);
    // A failing list is an empty list: the chooser reports nothing.
    QSqlError ignored;
    QuorlixWidgets::fillModel(model, spec.sql, spec.values, &ignored);
    // Headers are set by position, so hidden columns still need their place in the list if later
    // columns are to be titled.
    for (int column = 0; column < spec.headers.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, spec.headers.at(column));
    view->setModel(model);
    for (int column : spec.hiddenColumns)
        view->hideColumn(column);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->resizeColumnsToContents();
    // Making row 0 current lets OK be pressed without a click. An empty list has no current index,
    // so chosen() returns empty text.
    if (model->rowCount() > 0)
        view->selectRow(0);
    layout->addWidget(view);
    layout->addLayout(QuorlixWidgets::okCancelRow(dialog, spec.okText, spec.cancelText));
    if (spec.doubleClickAccepts)
        QObject::connect(view, &QTableView::doubleClicked, dialog, &QDialog::accept);
    return dialog;
}

// Reads the current row rather than the selection, and the column counts hidden columns too.
// Reading column 1 of a document chooser therefore gives the hidden id_document.
QString chosen(QDialog *chooser, int column)
{
    auto *view = chooser->findChild<QTableView *>(QStringLiteral("list"));
    if (!view || !view->model())
        return QString();
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return QString();
    return view->model()->index(current.row(), column).data().toString();
}

// Only whether a first row exists matters; its values are never read. A failed statement lets the
// field pass, so a check can never block input while the database is erroring.
bool verifyExists(QQuorlixLineEdit *field, const QString &sql, const QString &emptyText, const QString &notFound,
                  const QString &title)
{
    if (field->text().isEmpty()) {
        refuse(field, title, emptyText);
        return false;
    }
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, sql, {field->text()})) {
        // Only a statement that ran can refuse the text.
        QuorlixDb::reportError(query.lastError(), field, title);
        return true;
    }
    if (!query.next()) {
        refuse(field, title, notFound);
        return false;
    }
    return true;
}

// "AB" gives "^AB". An empty field gives "^.", which matches any non-empty value, so the chooser
// lists everything.
QString startsWithPattern(const QString &text)
{
    return QLatin1Char('^') + (text.isEmpty() ? QStringLiteral(".") : text);
}

} // namespace QuorlixChooser

namespace {
// The chooser under the field, its buttons captioned `okText` and `cancelText`;
// the field takes the first column of the row chosen.
void runChooser(QQuorlixLineEdit *field, QuorlixChooser::Spec spec, const QString &okText = QQuorlixLineEdit::tr("OK"),
                const QString &cancelText = QQuorlixLineEdit::tr("Cancel"))
{
    // The spec is taken by value, so setting captions here leaves the caller's Spec unchanged.
    spec.okText = okText;
    spec.cancelText = cancelText;
    QDialog *dialog = QuorlixChooser::create(spec, field);
    // A chooser that found nothing leaves what was typed.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !QuorlixChooser::chosen(dialog, 0).isEmpty())
        field->setText(QuorlixChooser::chosen(dialog, 0));
    // This also frees the table and model that create() parented to the dialog.
    delete dialog;
}
} // namespace

// ---------------------------------------------------------------- evaluation types

QEvaluareLineEdit::QEvaluareLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QEvaluareLineEdit::verify()
{
    return QuorlixChooser::verifyExists(
        this, QStringLiteral("SELECT id_store_type FROM quorlix.gest_store_type WHERE store_type=?"),
        tr("Acest camp nu poate fi gol"), tr("Acest tip de evaluare nu este definit"), tr("Eroare"));
}

// Lists types whose symbol starts with the typed text. Column 2 (the id) is only used for ordering
// and stays hidden, and column 0 (the symbol) goes into the field.
void QEvaluareLineEdit::doSearch()
{
    QuorlixChooser::Spec spec;
    spec.sql = QStringLiteral("SELECT store_type, explic, id_store_type FROM quorlix.gest_store_type "
                              "WHERE store_type REGEXP ? ORDER BY id_store_type");
    spec.values = {QuorlixChooser::startsWithPattern(text())};
    spec.headers = {QObject::tr("Simbol"), QObject::tr("Tip evaluare iesiri")};
    spec.hiddenColumns = {2};
    runChooser(this, spec, tr("OK"), tr("Cancel"));
}

// ---------------------------------------------------------------- salary-group types

QTipGrupaSalarLineEdit::QTipGrupaSalarLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QTipGrupaSalarLineEdit::verify()
{
    return QuorlixPayrollCheck::verify(
        this, QStringLiteral("SELECT id_grupa_type FROM quorlix.salar_grupe_type WHERE grupa_type=?"),
        tr("Acest tip de grupa nu este definita"), true);
}

// Follows the same pattern as the evaluation chooser, over salar_grupe_type: symbol to the field,
// id hidden.
void QTipGrupaSalarLineEdit::doSearch()
{
    QuorlixChooser::Spec spec;
    spec.sql = QStringLiteral("SELECT grupa_type, explic, id_grupa_type FROM quorlix.salar_grupe_type "
                              "WHERE grupa_type REGEXP ? ORDER BY id_grupa_type");
    spec.values = {QuorlixChooser::startsWithPattern(text())};
    spec.headers = {QObject::tr("Simbol"), QObject::tr("Tip calcul salarii")};
    spec.hiddenColumns = {2};
    runChooser(this, spec, tr("OK"), tr("Cancel"));
}

// ---------------------------------------------------------------- folders

QSavePathLineEdit::QSavePathLineEdit(const QString &caption, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_caption(caption)
{
}

// The directory dialog opens at the current text. Cancelling returns an empty string, which leaves
// the field as it was.
void QSavePathLineEdit::doSearch()
{
    // Also in a read-only field: the chooser is how the folder changes there.
    const QString folder = QuorlixUi::getExistingDirectory(nullptr, m_caption, text());
    if (!folder.isEmpty())
        setText(folder);
}

// ---------------------------------------------------------------- document types

namespace {
// `where` is pasted into the SQL as text, and nothing is bound. The callers here pass only fixed
// literals. Column 1 (the id) is hidden, and rows are sorted by code_document, which is not itself
// shown.
QuorlixChooser::Spec documentChooser(const QString &where, const QString &header)
{
    QuorlixChooser::Spec spec;
    spec.sql = QStringLiteral("SELECT name_document, id_document FROM gest_documente WHERE ") + where
               + QStringLiteral(" ORDER BY code_document");
    spec.headers = {header};
    spec.hiddenColumns = {1};
    return spec;
}
} // namespace

QDocumentIntrareLineEdit::QDocumentIntrareLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

// The name must belong to an INT document. Its used flag is not checked, unlike QDocumentLineEdit.
bool QDocumentIntrareLineEdit::verify()
{
    return QuorlixChooser::verifyExists(
        this, QStringLiteral("SELECT id_document FROM gest_documente WHERE name_document=? AND type_document='INT'"),
        tr("Acest camp nu poate fi gol"), tr("Acest document de intrare nu este definit"), tr("Eroare"));
}

void QDocumentIntrareLineEdit::doSearch()
{
    runChooser(this, documentChooser(QStringLiteral("type_document='INT'"), QObject::tr("Document intrare")));
}

QDocumentIesireLineEdit::QDocumentIesireLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QDocumentIesireLineEdit::verify()
{
    return QuorlixChooser::verifyExists(
        this, QStringLiteral("SELECT id_document FROM gest_documente WHERE name_document=? AND type_document='IES'"),
        tr("Acest camp nu poate fi gol"), tr("Acest document de iesire nu este definit"), tr("Eroare"));
}

void QDocumentIesireLineEdit::doSearch()
{
    runChooser(this, documentChooser(QStringLiteral("type_document='IES'"), QObject::tr("Document iesire")));
}

QDocumentLineEdit::QDocumentLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

// Any document type passes here as long as used is 'U'.
bool QDocumentLineEdit::verify()
{
    return QuorlixChooser::verifyExists(
        this, QStringLiteral("SELECT id_document FROM gest_documente WHERE name_document=? AND used='U'"),
        tr("Acest camp nu poate fi gol"), tr("Acest document nu este definit sau este inchis"), tr("Eroare"));
}

void QDocumentLineEdit::doSearch()
{
    runChooser(this, documentChooser(QStringLiteral("used='U'"), QObject::tr("Document")));
}

// ---------------------------------------------------------------- databases

QDatabaseLineEdit::QDatabaseLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QDatabaseLineEdit::verify()
{
    const QString name = text();
    if (name.isEmpty()) {
        QuorlixChooser::refuse(this, tr("Eroare"), tr("Acest camp nu poate fi gol"));
        return false;
    }
    static const QStringList reserved = {QStringLiteral("mysql"), QStringLiteral("information_schema"),
                                         QStringLiteral("quorlix"), QStringLiteral("test")};
    // This comparison is exact, so only these four spellings are refused here.
    if (reserved.contains(name)) {
        QuorlixChooser::refuse(this, tr("Eroare"), tr("Baza de date nepermis pentru adaugare in quorlix.companies"));
        return false;
    }
    // The name is bound, and both names compared exactly: the server may compare
    // schema names without regard to case.
    bool compatible = false;
    QSqlQuery query(QuorlixDb::company());
    if (QuorlixDb::exec(query, QStringLiteral("SELECT table_schema, table_name FROM information_schema.tables "
                                              "WHERE table_schema=? AND table_name='quorlix_centr_cont'"),
                        {name})) {
        // A failed query leaves compatible false, so the driver's error box is followed by the
        // incompatibility box as well.
        while (query.next())
            if (query.value(0).toString() == name && query.value(1).toString() == QLatin1String("quorlix_centr_cont"))
                compatible = true;
    } else {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
    }
    // Without a matching row the database is refused, even if the query itself failed.
    if (!compatible) {
        QuorlixMessage::critical(this, tr("Eroare qw"),
                                 tr("Baza de date ") + name + tr(" este incompatibil cu qtQuorlix"));
        return false;
    }
    return true;
}

void QDatabaseLineEdit::doSearch()
{
    QuorlixChooser::Spec spec;
    // This chooser is narrower than the default 400×300 because it has a single column.
    spec.size = QSize(250, 300);
    // The server's own schemas and the update's scratch databases are no companies.
    spec.sql = QStringLiteral("SELECT schema_name FROM information_schema.schemata "
                              "WHERE schema_name != 'mysql' AND schema_name != 'quorlix' "
                              "AND schema_name != 'information_schema' AND schema_name != 'test' "
                              "AND schema_name != 'performance_schema' AND schema_name != 'sys' "
                              "AND schema_name NOT LIKE 'backup\\_%' AND schema_name NOT LIKE 'update\\_%'");
    spec.headers = {QObject::tr("Baza de date")};
    // Here only OK picks a row; a double-click does not.
    spec.doubleClickAccepts = false;
    runChooser(this, spec);
}

// ---------------------------------------------------------------- accounts by name

QAccountNameLineEdit::QAccountNameLineEdit(const QString &value, const QString &account, const QString &text,
                                           QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_value(value)
    , m_account(account)
{
    // A name without its account is never shown.
    if (m_account.isEmpty())
        clear();
}

// Judges m_account, the number kept beside the name, so a name typed by hand is never looked up.
// Unlike verifyExists, a failed query refuses here.
bool QAccountNameLineEdit::verify()
{
    if (text().isEmpty()) {
        QuorlixChooser::refuse(this, tr("Eroare"), tr("Acest camp nu poate fi gol."));
        return false;
    }
    // The kept account is judged, not the name shown.
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QStringLiteral("SELECT valid_account FROM quorlix_plan_cont WHERE value_account=?"),
                         {m_account})) {
        QuorlixDb::reportError(query.lastError(), this, tr("Eroare"));
        return false;
    }
    if (!query.next()) {
        QuorlixChooser::refuse(this, tr("Eroare"), tr("Acest cont nu este definit."));
        return false;
    }
    // Worked case: valid_account 0 passes, 1 (synthetic) and 2 (unused) are refused with a box,
    // and any other value is refused silently through default.
    switch (query.value(0).toInt()) {
    case 0:
        return true;
    case 1:
        QuorlixChooser::refuse(this, tr("Eroare"), tr("Cont sintetic, folositi analiticele."));
        return false;
    case 2:
        QuorlixChooser::refuse(this, tr("Eroare"), tr("Contul este setat nefolosit."));
        return false;
    default:
        return false;
    }
}

// Offers only usable accounts (valid_account '0') whose number starts with m_value, sorted by
// name. An empty m_value gives the pattern "^", which matches every account.
void QAccountNameLineEdit::doSearch()
{
    QuorlixChooser::Spec spec;
    spec.size = QSize(600, 300);
    spec.sql = QStringLiteral("SELECT name_account, value_account FROM quorlix_plan_cont "
                              "WHERE value_account REGEXP ? AND valid_account='0' ORDER BY name_account");
    spec.values = {QLatin1Char('^') + m_value};
    spec.headers = {QObject::tr("Denumire"), QObject::tr("Cont")};
    spec.doubleClickAccepts = false;
    spec.okText = tr("OK");
    spec.cancelText = tr("Cancel");
    QDialog *dialog = QuorlixChooser::create(spec, this);
    // Both the shown name (column 0) and the kept number (column 1) are updated from the same row,
    // so they stay paired; m_value is left unchanged.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !QuorlixChooser::chosen(dialog, 0).isEmpty()) {
        setText(QuorlixChooser::chosen(dialog, 0));
        m_account = QuorlixChooser::chosen(dialog, 1);
    }
    delete dialog;
}
