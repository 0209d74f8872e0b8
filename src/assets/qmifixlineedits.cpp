/*
 * Implements the classification-code field. verify() accepts a non-empty text only when
 * quorlix.mifix_catalog has a row with that code whose minimum and maximum durations are both
 * non-zero. doSearch() opens a chooser over rows of that kind, filtered by a regular expression on
 * name or code, and copies the chosen code into the field. The chooser's size is read from the
 * settings key mifixcatalog/edSize and written back to it, so each lookup reopens at the last
 * size. The no-verify subclass only forwards its arguments to this constructor.
 */
#include "qmifixlineedits.h"

#include "qchooserlineedits.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QDialog>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

QMifixCodClasificareLineEdit::QMifixCodClasificareLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent), m_showMessage(showMessage)
{
}

bool QMifixCodClasificareLineEdit::verify()
{
    // The empty check runs before the query, so an empty field never reaches the database.
    if (text().isEmpty()) {
        refuse(tr("Eroare"), tr("Acest camp nu poate fi gol"), m_showMessage);
        return false;
    }
    QSqlQuery q(QuorlixDb::company());
    // Only the existence of a row matters: the id is never read. A code whose minimum or maximum
    // duration is zero counts as missing.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_catalog FROM quorlix.mifix_catalog WHERE cod_clasificare=? "
                                           "AND durata_minima!=0 AND durata_maxima!=0"),
                         {text()})) {
        // A code that could not be checked is not taken as good.
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        setFocus(Qt::OtherFocusReason);
        return false;
    }
    // No matching row means the code is unknown or is a heading without a useful-life range.
    if (!q.next()) {
        refuse(tr("Eroare"), tr("Cod gresit sau inexistent"), m_showMessage);
        return false;
    }
    return true;
}

void QMifixCodClasificareLineEdit::doSearch()
{
    QSettings settings;
    QuorlixChooser::Spec spec;
    spec.size = settings.value(QStringLiteral("mifixcatalog/edSize"), QSize(400, 300)).toSize();
    spec.sql = QStringLiteral("SELECT cod_clasificare, durata_minima, durata_maxima, denumire "
                              "FROM quorlix.mifix_catalog WHERE (denumire REGEXP ? OR cod_clasificare REGEXP ?) "
                              "AND durata_minima!=0 AND durata_maxima!=0 ORDER BY cod_clasificare");
    // An empty text becomes ".", which matches any non-empty name or code. An empty field
    // therefore lists the whole catalogue, still without the headings that have no range.
    const QString filter = text().isEmpty() ? QStringLiteral(".") : text();
    // The same filter fills both placeholders, so a row is listed when either its name or its code
    // matches.
    spec.values = {filter, filter};
    spec.headers = {QObject::tr("Cod clasificare"), QObject::tr("Dur.min"), QObject::tr("Dur.max"),
                    QObject::tr("Denumire")};
    spec.okText = tr("OK");
    spec.cancelText = tr("Cancel");
    QDialog *dialog = QuorlixChooser::create(spec, this);
    dialog->setWindowTitle(QString());
    // The table is looked up by object name. If it is not found, word wrapping and the wider name
    // column (column 3) are skipped.
    if (auto *view = dialog->findChild<QTableView *>(QStringLiteral("list"))) {
        view->setWordWrap(true);
        view->setColumnWidth(3, 400);
    }
    // A chooser that found nothing leaves what was typed.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !QuorlixChooser::chosen(dialog, 0).isEmpty())
        setText(QuorlixChooser::chosen(dialog, 0));
    // The size is stored after Cancel as well as after OK, and before the dialog is deleted.
    settings.setValue(QStringLiteral("mifixcatalog/edSize"), dialog->size());
    delete dialog;
}

QNoVerifyMifixCodClasificareLineEdit::QNoVerifyMifixCodClasificareLineEdit(bool showMessage, const QString &text,
                                                                           QWidget *parent)
    : QMifixCodClasificareLineEdit(showMessage, text, parent)
{
}
