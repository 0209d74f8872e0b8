/*
 * Builds and saves parameter forms defined in the catalogue. fieldsDialog reads the dialog row by
 * code, its field rows in code_field order and the current values from one row of the values
 * table, then asks the subclass's createField for each line edit. ask runs the form modally and
 * calls saveFields until a save succeeds or the user cancels, then deletes the dialog. columnsFit
 * guards OK and accept against changed texts that a column would not store as typed, with changes
 * measured against m_shown. saveFields writes every field in one UPDATE, choosing the row by
 * g_userName when perUser, and stores account fields (letters 1 to 9) in three columns each.
 */
#include "qdetailseditor.h"

#include "qchooserlineedits.h"
#include "qgestprelucrari.h"
#include "qstandardlineedits.h"
#include "qstocklineedits.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_messages.h"
#include "quorlix_record.h"
#include "quorlix_ui.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QVBoxLayout>

namespace QuorlixDetails {

// Indices count the original text, "~" included. For example "Numar ~document de iesire": the
// blank at 5 stays, "~" at 6 switches to the second part, and the blanks at 15 and 18 become line
// feeds, giving before "Numar " and after "document\nde\niesire".
Caption splitCaption(const QString &text)
{
    Caption caption;
    bool after = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('~')) {
            after = true;
            continue;
        }
        if (c == QLatin1Char(' ') && i >= 11)
            c = QLatin1Char('\n');
        (after ? caption.after : caption.before) += c;
    }
    return caption;
}

QString localeSuffix()
{
    return QuorlixDb::localeSuffix();
}

// Only QDate gets the ISO form; other types, QDateTime included, use QVariant::toString.
QString valueText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

void reportWriteFailure(const QSqlError &error, QWidget *parent, const QString &title,
                        const QHash<QString, QString> &captions, const QString &append)
{
    // A non-empty refusal means the error was recognised as a value refused by its column; it is
    // shown alone and `append` is dropped.
    const QString refusal = QuorlixRecord::valueRefusal(error, QuorlixDb::company(), captions);
    if (refusal.isEmpty())
        QuorlixDb::reportError(error, parent, title, append);
    else
        QuorlixMessage::critical(parent, title, refusal);
}

void installScriptDialog()
{
    // Each dialog line gets a fresh editor with no title and no parent; ask deletes it, so nothing
    // outlives the call.
    QGestPrelucrari::setParameterDialog([](const QString &code) {
        return QCatalogueDetailsDialog::ask(new QGestDetailsEditor(QString(), nullptr), code);
    });
}

} // namespace QuorlixDetails

namespace {
// The script runner's dialog lines open QGestDetailsEditor in every program
// that links this module.
const bool s_scriptDialogInstalled = (QuorlixDetails::installScriptDialog(), true);

QSettings settingsStore()
{
    // The same organization and application names in the constructor and destructor make the size
    // saved on close the one restored on the next open.
    return QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
}

} // namespace

QCatalogueDetailsDialog::QCatalogueDetailsDialog(const QString &title, QWidget *parent, const Tables &tables)
    : QQuorlixDialog(title, parent), m_tables(tables)
{
    (void)s_scriptDialogInstalled;
    // The size under sizeKey is restored here, or the table set's default the first time.
    resize(settingsStore().value(m_tables.sizeKey, m_tables.defaultSize).toSize());
}

// Saves the size the user left, whether the form was accepted or cancelled.
QCatalogueDetailsDialog::~QCatalogueDetailsDialog()
{
    settingsStore().setValue(m_tables.sizeKey, size());
}

// Takes ownership of `dialog` and deletes it before returning, so the caller must not use the
// pointer afterwards. fieldsDialog runs here rather than in the constructor because createField is
// pure virtual and needs the finished subclass.
bool QCatalogueDetailsDialog::ask(QCatalogueDetailsDialog *dialog, const QString &code)
{
    if (g_statusBar)
        g_statusBar->clearMessage();
    dialog->fieldsDialog(code);
    bool saved = false;
    // A save that fails (told) shows the form again with what was typed.
    while (!saved && QuorlixUi::execDialog(dialog) == QDialog::Accepted)
        saved = dialog->saveFields();
    delete dialog;
    return saved;
}

QStringList QCatalogueDetailsDialog::columns() const
{
    QStringList list;
    for (const Field &f : m_fields)
        list << f.column;
    return list;
}

QString QCatalogueDetailsDialog::valueWhere() const
{
    return m_tables.perUser ? QStringLiteral(" WHERE username=?") : QString();
}

void QCatalogueDetailsDialog::fieldsDialog(const QString &code)
{
    QSqlQuery q(QuorlixDb::company());
    const QString suffix = QuorlixDb::localeSuffix();

    QVariant dialogId;
    // When several dialogs rows share the code, each is read in turn and the last one's id and
    // title remain. With none, dialogId stays invalid and the form has no fields.
    if (QuorlixDb::execReport(q, QStringLiteral("SELECT id_dialog, name_dialog") + suffix + QStringLiteral(" FROM ")
                                     + m_tables.dialogs + QStringLiteral(" WHERE code_dialog=?"),
                              {code}, this))
        while (q.next()) {
            dialogId = q.value(0);
            setWindowTitle(q.value(1).toString());
        }

    QStringList refused;
    if (dialogId.isValid()
        && QuorlixDb::execReport(q, QStringLiteral("SELECT id_field, name_field, label_field") + suffix
                                        + QStringLiteral(", qttype_field FROM ") + m_tables.fields
                                        + QStringLiteral(" WHERE id_dialog=? ORDER BY code_field"),
                                 {dialogId}, this))
        while (q.next()) {
            Field f;
            f.column = q.value(1).toString();
            f.caption = QuorlixDetails::splitCaption(q.value(2).toString());
            const QString type = q.value(3).toString();
            // Only the first character of qttype_field counts; an empty type gives a null QChar,
            // which every createField treats as free text.
            f.type = type.isEmpty() ? QChar() : type.at(0);
            // Column names come from the catalogue: only plain identifiers are used.
            if (QuorlixDb::isSafeIdentifier(f.column))
                m_fields << f;
            else
                refused << f.column;
        }
    // All unusable names are collected first so that one box names them all.
    if (!refused.isEmpty())
        QuorlixMessage::critical(this, tr("Eroare"), tr("Campuri cu nume nepermis: %1").arg(refused.join(QStringLiteral(", "))));

    // Every field starts empty, so a values table without a matching row (or a failed SELECT)
    // still yields a form of empty fields.
    QStringList values;
    for (int i = 0; i < m_fields.size(); ++i)
        values << QString();
    if (!m_fields.isEmpty()) {
        QStringList quoted;
        for (const Field &f : std::as_const(m_fields))
            quoted << QuorlixDb::quoteIdentifier(f.column);
        QVariantList bound;
        if (m_tables.perUser)
            bound << g_userName;
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT ") + quoted.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
                                         + m_tables.values + valueWhere(),
                                  bound, this)
            && q.next())
            for (int i = 0; i < m_fields.size(); ++i)
                values[i] = QuorlixDetails::valueText(q.value(i));
    }

    // Types are keyed by lower-case column name; a field whose column is not found gets no fitting
    // and its text is bound as typed.
    m_columnTypes = QuorlixDb::columnTypes(QuorlixDb::company(), m_tables.values);
    auto *group = new QGroupBox(this);
    auto *grid = new QGridLayout(group);
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        auto *label = new QLabel(f.caption.label(), group);
        bool verified = false;
        QQuorlixLineEdit *edit = createField(f.type, f.column, values.at(i), group, &verified);
        const auto type = m_columnTypes.constFind(f.column.toLower());
        if (type != m_columnTypes.constEnd())
            QuorlixFields::fitToColumn(edit, *type);
        // Only verified fields join the dialog's input checks; free-text fields are never checked
        // on OK.
        if (verified)
            addLineEdit(edit);
        label->setBuddy(edit);
        m_edits << edit;
        // What the field shows before the user types is what a change is measured against.
        m_shown << edit->text();
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
    }

    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), this);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // A fixed size constraint makes the dialog follow its layout, so the grid's rows decide the
    // height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The column speaks first: its refusal names the field.
    connect(ok, &QPushButton::clicked, this, [this]() {
        if (columnsFit())
            verifyQuorlixInputLines();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool QCatalogueDetailsDialog::isAccountField(int index) const
{
    // In a table that is not per user, letters 1 to 9 are ordinary columns written as typed.
    return m_tables.perUser && isAccountLetter(m_fields.at(index).type);
}

bool QCatalogueDetailsDialog::changed(int index) const
{
    // QList::value gives an empty string past the end, so a field with no shown text counts as
    // changed when it holds any text.
    return m_edits.at(index)->text() != m_shown.value(index);
}

bool QCatalogueDetailsDialog::columnsFit()
{
    // A field left as it was shown is not written, so its column has nothing
    // to refuse; an account field of a user's row writes three other columns.
    QStringList columns, captions;
    QList<QQuorlixLineEdit *> edits;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Account fields are skipped because their column does not exist under the field's name;
        // unchanged fields because they are not checked. The three lists stay parallel for
        // checkColumns.
        if (isAccountField(i) || !changed(i))
            continue;
        columns << m_fields.at(i).column;
        captions << m_fields.at(i).caption.text();
        edits << m_edits.at(i);
    }
    return QuorlixFields::checkColumns(m_columnTypes, columns, captions, edits, this);
}

void QCatalogueDetailsDialog::accept()
{
    if (columnsFit())
        QQuorlixDialog::accept();
}

bool QCatalogueDetailsDialog::saveFields()
{
    // With no fields there is nothing to write; true lets ask close the dialog.
    if (m_fields.isEmpty())
        return true;
    QStringList assignments;
    QVariantList bound;
    QHash<QString, QString> captions;
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field &f = m_fields.at(i);
        QQuorlixLineEdit *edit = m_edits.at(i);
        if (isAccountField(i)) {
            // An account field writes the chosen account, its name and the prefix.
            auto *field = qobject_cast<QAccountNameLineEdit *>(edit);
            // If the edit is not a QAccountNameLineEdit, account and prefix are written as empty
            // strings.
            const QString account = field ? field->getAccount() : QString();
            const QString prefix = field ? field->getValue() : QString();
            const QString n = f.type;
            // For letter 3 the columns are name_account_account_3, name_account_name_3 and
            // name_account_value_3, bound in that order to the account, the shown name and the
            // prefix.
            assignments << QStringLiteral("name_account_account_") + n + QStringLiteral("=?")
                        << QStringLiteral("name_account_name_") + n + QStringLiteral("=?")
                        << QStringLiteral("name_account_value_") + n + QStringLiteral("=?");
            bound << account << edit->text() << prefix;
            // The three columns are captioned like the field so that a refusal of any of them
            // names the field.
            for (const char *column : {"name_account_account_", "name_account_name_", "name_account_value_"})
                captions.insert(QLatin1String(column) + n, f.caption.text());
        } else {
            captions.insert(f.column.toLower(), f.caption.text());
            const auto type = m_columnTypes.constFind(f.column.toLower());
            const QString mark =
                type == m_columnTypes.constEnd() ? QStringLiteral("?") : QuorlixFields::valueMark(*type, edit->text());
            assignments << QuorlixDb::quoteIdentifier(f.column) + QLatin1Char('=') + mark;
            // A value is bound only when the mark is a placeholder, which keeps bound values and
            // "?" marks in the same order and number.
            if (mark == QLatin1String("?"))
                bound << (type == m_columnTypes.constEnd() ? edit->text()
                                                           : QuorlixFields::storedText(*type, QuorlixFields::readableText(edit)));
        }
    }
    QString sql = QStringLiteral("UPDATE ") + m_tables.values + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "));
    if (m_tables.perUser) {
        sql += valueWhere();
        // The user name is bound last because the WHERE placeholder follows every SET placeholder.
        bound << g_userName;
    } else {
        // The table holds the company's one row: the row the form was read from.
        sql += QStringLiteral(" LIMIT 1");
    }
    QSqlQuery q(QuorlixDb::company());
    bool ran = false;
    {
        // The block ends the strict mode's lifetime as soon as the UPDATE has run, before the
        // failure report and the row lookup.
        QuorlixDb::StrictWrites strict(QuorlixDb::company());
        ran = QuorlixDb::exec(q, sql, bound);
    }
    if (!ran) {
        // A value its column refused is told by the field's caption.
        QuorlixDetails::reportWriteFailure(q.lastError(), this, tr("Eroare"), captions);
        return false;
    }
    // The server counts changed rows: none may mean the same values or no row.
    if (q.numRowsAffected() > 0)
        return true;
    QSqlQuery look(QuorlixDb::company());
    const QVariantList owner = m_tables.perUser ? QVariantList{g_userName} : QVariantList();
    // With zero affected rows, a row that exists means its values were already the same, which
    // counts as saved.
    if (!QuorlixDb::execReport(look, QStringLiteral("SELECT 1 FROM ") + m_tables.values
                                         + (m_tables.perUser ? valueWhere() : QString()) + QStringLiteral(" LIMIT 1"),
                               owner, this, tr("Eroare")))
        return false;
    if (look.next())
        return true;
    // Reached only when the table (or the user's part of it) has no row, so the UPDATE wrote
    // nothing.
    QuorlixMessage::critical(this, tr("Eroare"),
                             m_tables.perUser
                                 ? tr("Tabela %1 nu are niciun rand pentru utilizatorul %2: valorile nu au fost "
                                      "salvate.")
                                       .arg(m_tables.values, g_userName)
                                 : tr("Tabela %1 nu are niciun rand: valorile nu au fost salvate.").arg(m_tables.values));
    return false;
}

// A company-wide table: perUser false, so one row without owner, and a size kept under
// detail/Size, 400 by 400 at first.
QDetailsEditor::QDetailsEditor(const QString &title, QWidget *parent)
    : QCatalogueDetailsDialog(title, parent,
                              {QStringLiteral("quorlix.quorlix_detalii_dialogs"),
                               QStringLiteral("quorlix.quorlix_detalii_fields"), QStringLiteral("quorlix_detalii"), false,
                               QStringLiteral("detail/Size"), QSize(400, 400)})
{
}

// Letters C, D, J, S and d give fields that OK verifies; any other letter, digits included, gives
// a plain field.
QQuorlixLineEdit *QDetailsEditor::createField(QChar letter, const QString &, const QString &value, QWidget *parent,
                                              bool *verified)
{
    *verified = true;
    switch (letter.unicode()) {
    case 'C': return new QAccountLineEdit(value, parent);
    case 'D': return new QDateLineEdit(true, value, parent);
    case 'J': return new QJurnalLineEdit(value, parent);
    case 'S': return new QNoEmptyLineEdit(true, value, parent);
    case 'd': return new QDoubleLineEdit(value, parent);
    default: break;
    }
    // "i", "s", "x" and letters this dialog does not know: free text.
    *verified = false;
    return new QQuorlixLineEdit(value, parent);
}

// A per-user table: the row is chosen by username, and a size kept under gestdetail/Size, 800 by
// 600 at first.
QGestDetailsEditor::QGestDetailsEditor(const QString &title, QWidget *parent)
    : QCatalogueDetailsDialog(title, parent,
                              {QStringLiteral("quorlix.gest_detalii_dialogs"), QStringLiteral("quorlix.gest_detalii_fields"),
                               QStringLiteral("gest_detalii"), true, QStringLiteral("gestdetail/Size"), QSize(800, 600)})
{
}

QQuorlixLineEdit *QGestDetailsEditor::createField(QChar letter, const QString &, const QString &value, QWidget *parent,
                                                  bool *verified)
{
    // Appended on every call, in build order, so letters() stays parallel to lineEdits(), account
    // fields included.
    m_letters << QString(letter);
    *verified = true;
    // Digits are tested before the switch, so letters 1 to 9 never reach it.
    if (isAccountLetter(letter)) {
        // The account, its prefix and its name live in three columns of the row.
        QString prefix;
        QString account;
        QSqlQuery q(QuorlixDb::company());
        const QString n = letter;
        // The prefix and account come from the user's row of gest_detalii; without a row both stay
        // empty and only the name (`value`) is shown.
        if (QuorlixDb::execReport(q, QStringLiteral("SELECT name_account_value_") + n + QStringLiteral(", name_account_account_")
                                         + n + QStringLiteral(" FROM gest_detalii WHERE username=?"),
                                  {g_userName}, this)
            && q.next()) {
            prefix = q.value(0).toString();
            account = q.value(1).toString();
        }
        return new QAccountNameLineEdit(prefix, account, value, parent);
    }
    switch (letter.unicode()) {
    case 'A': return new QArticoleLineEdit(value, parent);
    case 'G': return new QGrupeLineEdit(value, parent);
    case 'M': return new QMagaziiLineEdit(value, parent);
    case 'P': return new QParteneriLineEdit(value, parent);
    case 'Q': return new QDocumentIntrareLineEdit(value, parent);
    case 'R': return new QDocumentIesireLineEdit(value, parent);
    case 'n': return new QPersoaneLineEdit(value, parent);
    case 'C': return new QAccountLineEdit(value, parent);
    case 'D': return new QDateLineEdit(true, value, parent);
    case 'S': return new QNoEmptyLineEdit(false, value, parent);
    case 'd': return new QDoubleLineEdit(value, parent);
    case 'w': return new QNoZeroDoubleLineEdit(true, value, parent);
    default: break;
    }
    *verified = false;
    return new QQuorlixLineEdit(value, parent);
}
