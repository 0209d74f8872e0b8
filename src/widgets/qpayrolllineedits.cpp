/*
 * Checks and looks up the payroll fields against the company database. Each checking field's
 * verify() goes through QuorlixPayrollCheck::verify, which refuses an empty text before any
 * statement runs, then binds the text as the only parameter and asks for a row. Each doSearch()
 * that builds a QuorlixChooser::Spec opens a chooser, runs it modally, copies the chosen columns
 * into the field and deletes the dialog. The employee field also remembers the id picked from the
 * list. Typing by hand forgets it, so verify() and employeeId() fall back to matching the name.
 */
#include "qpayrolllineedits.h"

#include "qstocklineedits.h"
#include "quorlix_db.h"
#include "quorlix_ui.h"

#include <QDialog>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>

namespace QuorlixPayrollCheck {

// The order matters: the emptiness test comes first, so no statement ever runs with an empty text.
bool verify(QQuorlixLineEdit *field, const QString &sql, const QString &notFound, bool showMessage)
{
    const QString title = QQuorlixLineEdit::tr("Eroare");
    if (field->text().isEmpty()) {
        if (showMessage)
            QuorlixChooser::refuse(field, title, QQuorlixLineEdit::tr("Acest camp nu poate fi gol"));
        else {
            field->setToolTip(QQuorlixLineEdit::tr("Acest camp nu poate fi gol"));
            field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    QSqlQuery query(QuorlixDb::company());
    // A failing statement is reported by QuorlixDb::reportError whatever showMessage says, and the
    // field takes the focus.
    if (!QuorlixDb::exec(query, sql, {field->text()})) {
        QuorlixDb::reportError(query.lastError(), field, title);
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Only a first row is asked for, so a text matching several rows passes this check.
    if (!query.next()) {
        if (showMessage)
            QuorlixChooser::refuse(field, title, notFound);
        else {
            field->setToolTip(notFound);
            field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    return true;
}

} // namespace QuorlixPayrollCheck

// ---------------------------------------------------------------- employees

QPersonalLineEdit::QPersonalLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent), m_showMessage(showMessage)
{
    // A name typed anew is no longer the one chosen from the list.
    connect(this, &QLineEdit::textEdited, this, [this] { m_chosenId = QVariant(); });
}

// The id picked from the list wins. Otherwise the name is matched as "surname firstname" with one
// blank.
QVariant QPersonalLineEdit::employeeId() const
{
    if (m_chosenId.isValid())
        return m_chosenId;
    QSqlQuery q(QuorlixDb::company());
    // LIMIT 2 is enough to tell one match from several without reading every namesake.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_personal FROM salar_personal "
                                           "WHERE concat(nume_personal,' ',prenume_personal)=? LIMIT 2"),
                         {text()}))
        return QVariant();
    // Trace: one "Pop Ana" row gives first = its id and the second next() fails, so the id is
    // returned. Two such rows make the second next() succeed, so the result is invalid. No row
    // gives invalid as well.
    const QVariant first = q.next() ? q.value(0) : QVariant();
    return q.next() ? QVariant() : first;
}

bool QPersonalLineEdit::verify()
{
    if (!QuorlixPayrollCheck::verify(
            this,
            QStringLiteral("SELECT id_personal FROM salar_personal WHERE concat(nume_personal,' ',prenume_personal)=?"),
            tr("Persoana cautata nu exista"), m_showMessage))
        return false;
    // A row picked from the list already names a single employee, so namesakes no longer matter.
    if (m_chosenId.isValid())
        return true;
    // Several employees of one name: the user says which one, by the list.
    QSqlQuery q(QuorlixDb::company());
    // Lists each namesake with the CNP and the id, so the user can tell them apart in the message.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT cod_numeric_personal, id_personal FROM salar_personal "
                                           "WHERE concat(nume_personal,' ',prenume_personal)=? ORDER BY id_personal"),
                         {text()})) {
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        return false;
    }
    QStringList who;
    while (q.next())
        who << tr("CNP %1 (marca %2)").arg(q.value(0).toString(), q.value(1).toString());
    // One row means a single employee has the name.
    if (who.size() < 2)
        return true;
    // This refusal is a box whatever m_showMessage says.
    QuorlixChooser::refuse(this, tr("Eroare"),
                           tr("Mai multi salariati se numesc %1: %2.\nAlegeti-l pe cel dorit din lista (F9 sau "
                              "dublu click), dupa CNP.")
                               .arg(text(), who.join(QStringLiteral(", "))));
    return false;
}

void QPersonalLineEdit::doSearch()
{
    QuorlixChooser::Spec spec;
    // The columns are id (0), surname (1), first name (2) and CNP (3), and the chosen() indexes
    // below rely on this order.
    spec.sql = QStringLiteral("SELECT id_personal, nume_personal, prenume_personal, cod_numeric_personal  "
                              "FROM salar_personal WHERE CONCAT(nume_personal, ' ', prenume_personal) REGEXP ? "
                              "ORDER BY nume_personal, prenume_personal, cod_numeric_personal");
    // The whole name as the field shows it (a surname alone matches too).
    spec.values = {QuorlixChooser::startsWithPattern(text())};
    spec.headers = {QObject::tr("ID"), QObject::tr("Nume"), QObject::tr("Prenume"), QObject::tr("CNP")};
    spec.okText = tr("OK");
    spec.cancelText = tr("Cancel");
    QDialog *dialog = QuorlixChooser::create(spec, this);
    // An empty column 0 means the dialog was accepted without a row.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !QuorlixChooser::chosen(dialog, 0).isEmpty()) {
        // Rebuilds the text in the "surname firstname" form that verify() and employeeId() match.
        setText(QuorlixChooser::chosen(dialog, 1) + QLatin1Char(' ') + QuorlixChooser::chosen(dialog, 2));
        // Set after setText(). setText() emits no textEdited, so the lambda in the constructor
        // does not clear the id again.
        m_chosenId = QuorlixChooser::chosen(dialog, 0);
    }
    // The chooser is created here and owned here, so it is deleted once its values are read.
    delete dialog;
}

QNoVerifyPersonalLineEdit::QNoVerifyPersonalLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QPersonalLineEdit(showMessage, text, parent)
{
}

// ---------------------------------------------------------------- sex

QGenderLineEdit::QGenderLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent), m_showMessage(showMessage)
{
}

bool QGenderLineEdit::verify()
{
    return QuorlixPayrollCheck::verify(
        this, QStringLiteral("SELECT id_sex FROM quorlix.salar_sex WHERE denumire") + QuorlixDb::localeSuffix()
                  + QStringLiteral("=?"),
        tr("Persoana cautata nu exista"), m_showMessage);
}

void QGenderLineEdit::doSearch()
{
    QuorlixChooser::Spec spec;
    spec.sql = QStringLiteral("SELECT id_sex, denumire") + QuorlixDb::localeSuffix()
               + QStringLiteral(" FROM quorlix.salar_sex");
    spec.headers = {QObject::tr("ID"), QObject::tr("Sex")};
    // Column 0 holds the id and stays hidden, so only the name column shows.
    spec.hiddenColumns = {0};
    spec.okText = tr("OK");
    spec.cancelText = tr("Cancel");
    QDialog *dialog = QuorlixChooser::create(spec, this);
    // Column 1 is the localized name, the form verify() compares.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !QuorlixChooser::chosen(dialog, 0).isEmpty())
        setText(QuorlixChooser::chosen(dialog, 1));
    delete dialog;
}

// ---------------------------------------------------------------- salary groups

QSalarGrupaLineEdit::QSalarGrupaLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QSalarGrupaLineEdit::verify()
{
    // Always refuses in a box: showMessage is fixed to true.
    return QuorlixPayrollCheck::verify(this,
                                       QStringLiteral("SELECT id_salar_grupa FROM salar_grupe WHERE name_salar_grupa=?"),
                                       tr("Aceasta grupa nu este definita"), true);
}

void QSalarGrupaLineEdit::doSearch()
{
    // The statement turns a group id into its name, the form verify() checks.
    QuorlixStockLookup::pick(this, 7, QStringLiteral("Grupe"),
                             QStringLiteral("SELECT name_salar_grupa FROM salar_grupe WHERE id_salar_grupa =?"));
}

QNoVerifySalarGrupaLineEdit::QNoVerifySalarGrupaLineEdit(const QString &text, QWidget *parent)
    : QSalarGrupaLineEdit(text, parent)
{
}

QNoVerifyTipGrupaSalarLineEdit::QNoVerifyTipGrupaSalarLineEdit(const QString &text, QWidget *parent)
    : QTipGrupaSalarLineEdit(text, parent)
{
}

// ---------------------------------------------------------------- photo label

QPhotoLabel::QPhotoLabel(QWidget *parent)
    : QLabel(parent)
{
}

void QPhotoLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted, so the double click is not passed on to the parent widget. The owner does the
    // choosing, through the signal.
    event->accept();
    emit changePicture();
}
