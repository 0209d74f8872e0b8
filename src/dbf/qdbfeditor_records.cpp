// The record commands of the DBF editor (edit, insert, delete, fill) and the
// memo viewer. They work on the data table; the file changes only on save.
#include "qdbfeditor.h"

#include "dbf_expression.h"
#include "dbf_memo.h"
#include "qdbfsqlmodel.h"
#include "qquorlixdialog.h"
#include "qquorlixlineedit.h"
#include "qquorlixtableview.h"
#include "qstandardlineedits.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_ui.h"

#include <QDateEdit>
#include <climits>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Each call builds a fresh settings object over the same store; the editor keeps its form sizes
// and last fill text there under "dbfeditor/..." keys.
QSettings settings() { return QSettings(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2")); }

// The OK / Cancel row of the edit and fill forms.
QHBoxLayout *okCancelRow(QDialog *dialog, QPushButton **ok)
{
    // Only Cancel is wired here (to reject); OK is handed back unconnected through *ok so each
    // form decides what it does: the edit form sends it through its input check, the fill form
    // straight to accept. The row has no parent until the caller adds it to its layout.
    auto *row = new QHBoxLayout;
    row->addStretch();
    *ok = new QPushButton(QIcon(QStringLiteral(":images/ok.svg")), QDbfEditor::tr("OK"), dialog);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":images/cancel.svg")), QDbfEditor::tr("Cancel"), dialog);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(*ok);
    row->addWidget(cancel);
    return row;
}

// A number typed for one field: read as the amount fields read it ("3,5" is
// 3.5), with no more decimals than the field keeps, and refused when the file's
// field cannot hold it as typed (12345678 in N(8,2)), never clamped.
class DbfNumberEdit : public QDoubleLineEdit
{
public:
    // The decimals come from the caller: the field's own for N and F, 4 for currency, 0 for
    // integers.
    DbfNumberEdit(const QString &text, QDialog *form, const DbfField &field, int decimals)
        : QDoubleLineEdit(text, form), m_field(field)
    {
        setColumn(-1, decimals);
    }
    // The file's own limits (the width, with the sign; four bytes), checked
    // by verify() and by the reading box, which offers only what fits.
    QString valueRefusal(const QString &plain) const override
    {
        // Runs before the base checks and returns a non-empty text only when the file's own limit
        // is broken; anything it lets through still meets the base refusal below.
        const ushort type = m_field.type.unicode();
        if (type == 'I') {
            // Four bytes: a larger number would be stored as 0.
            bool ok = false;
            const qlonglong v = plain.toLongLong(&ok);
            if (!ok || v < INT_MIN || v > INT_MAX)
                return QDbfEditor::tr("nu incape in campul %1 I: cel mult %2.").arg(m_field.name).arg(INT_MAX);
        } else if (type == 'N' || type == 'F') {
            // For N and F the text is formatted exactly as a save would write it (numberText with
            // the field's decimals), and fieldBytes reports through fits whether that text fits
            // the field's width.
            const QByteArray b = plain.toLatin1();
            bool fits = true;
            DbfFormat::fieldBytes(m_field, DbfFormat::numberText(b.constData(), int(b.size()), m_field.decimals), &fits);
            if (!fits) {
                // The largest value shown is the width less the point and decimals, filled with
                // nines: N(8,2) gives 8-3 = 5 digits, "99999.99"; qMax keeps one digit when the
                // decimals fill the width, so N(3,2) gives "9.99".
                QString largest = QString(qMax(1, m_field.length - (m_field.decimals > 0 ? m_field.decimals + 1 : 0)),
                                          QLatin1Char('9'));
                if (m_field.decimals > 0)
                    largest += QLatin1Char('.') + QString(m_field.decimals, QLatin1Char('9'));
                return QDbfEditor::tr("nu incape in campul %1 %2(%3,%4): cel mult %5.")
                    .arg(m_field.name, QString(m_field.type))
                    .arg(m_field.length)
                    .arg(m_field.decimals)
                    .arg(largest);
            }
        }
        // Other types, and numbers that fit, fall to the general amount checks.
        return QDoubleLineEdit::valueRefusal(plain);
    }

private:
    // Held by value, so the edit keeps the field's type, width and decimals for as long as it
    // lives.
    const DbfField m_field;
};

// A binary double: read as the amount fields read it ("3,5"), or in the C
// form with an exponent ("1.5e-7"), which its own text may show. A key that
// makes no number stays, and OK refuses the text in words.
class DbfDoubleEdit : public QQuorlixLineEdit
{
public:
    DbfDoubleEdit(const QString &text, QDialog *form)
        : QQuorlixLineEdit(text, form)
    {
    }
    // Accepts as soon as value() can read the text; only a text it cannot read goes on to the
    // typed-amount reading, which decides between asking and refusing.
    bool verify() override
    {
        bool ok = false;
        value(&ok);
        if (ok)
            return true;
        QString plain;
        QuorlixAmounts::TypedStatus status = QuorlixAmounts::readTyped(text(), 64, -1, &plain);
        // Asked, not refused: the reading chosen is the field's own figure
        // then, shown before the next OK writes it.
        if (status == QuorlixAmounts::TypedStatus::Ambiguous) {
            // The form stays open (false) while the user picks a reading; the chosen reading
            // replaces the text and the next OK checks it again.
            QuorlixFields::chooseReading(this, 64, -1, QDbfEditor::tr("Eroare"));
            return false;
        }
        // A text that value() could not read is never reported as acceptable, even if the typed
        // reading alone gave Ok.
        if (status == QuorlixAmounts::TypedStatus::Ok)
            status = QuorlixAmounts::TypedStatus::NotNumber;
        refuse(QDbfEditor::tr("Eroare"), QuorlixAmounts::typedRefusal(status, text(), 64, -1));
        return false;
    }
    // The number the text stands for; an empty text is 0.
    double value(bool *ok) const
    {
        // Trimmed first, so spaces around a typed number do not block the C reading.
        const QString t = text().trimmed();
        *ok = true;
        if (t.isEmpty())
            return 0;
        bool c = false;
        const double v = QLocale::c().toDouble(t, &c);
        // The program's own text ("1.125", "1e+06") has one reading.
        if (c && (!isModified() || t.contains(QLatin1Char('e'), Qt::CaseInsensitive)))
            return v;
        QString plain;
        *ok = QuorlixAmounts::readTyped(t, 64, -1, &plain) == QuorlixAmounts::TypedStatus::Ok;
        // With no reading, *ok is false and the value is 0; verify() then refuses the text, so
        // this 0 is never written.
        return *ok ? QLocale::c().toDouble(plain) : 0;
    }
};

// A field edited by the user: written from the table from now on.
void forgetKept(DbfFormat::KeptBytes &kept, quint64 key, int field)
{
    // Kept bytes are looked up by record key and then by field index; a record with no kept fields
    // is not listed at all.
    const auto row = kept.find(key);
    if (row == kept.end())
        return;
    row->remove(field);
    // An emptied record entry is dropped so it stays unlisted, the same as a record that never
    // held an unread number.
    if (row->isEmpty())
        kept.erase(row);
}

bool byteValued(QChar type)
{
    switch (type.unicode()) {
    case 'M': case 'Y': case 'T': case 'B': case 'I': case 'G': return true;
    default: return false;
    }
}

} // namespace

void QDbfEditor::editRecord()
{
    // Nothing to edit until the tables are loaded; the same guard opens each record command.
    if (!m_loaded)
        return;
    if (!view->selectionModel()->hasSelection()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a cell"));
        return;
    }
    const QModelIndex current = view->currentIndex();
    const int r = current.row();
    const int c = current.column();
    // Column 0 holds the record key (id_<table>) and field i is shown in column i+1, so column 0
    // and any column past the fields are left alone.
    if (c < 1 || c > fields.size())
        return;
    const DbfField field = fields.at(c - 1);
    // The key of the row being edited, used for the read, the update and the kept-number lookups
    // below.
    currentId = model->index(r, 0).data().toString();
    // The model's current statement is kept so the view can be refilled by the same query after
    // the change, keeping its sort and filter.
    const QString saved = model->query().lastQuery();
    const QString key = QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable);

    // The cell is read again from the table rather than from the view's text; when no row matches,
    // cell stays null and its text is empty.
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QLatin1String("SELECT ") + QuorlixDb::quoteIdentifier(field.name) + QLatin1String(" FROM ") + QuorlixDb::quoteIdentifier(dataTable)
                                    + QLatin1String(" WHERE ") + key + QLatin1String("=?"),
                         {currentId})) {
        QuorlixMessage::critical(this, tr("Eroare"), query.lastError().text());
        return;
    }
    QVariant cell;
    // When more than one row matches, the last one read is used.
    while (query.next())
        cell = query.value(0);
    const QString cellText = cell.toString();
    const QString simplified = cellText.simplified();

    const ushort type = field.type.unicode();
    // A memo cell holds the block number of its text; the header's version picks the memo reader,
    // and memos are only shown, never edited. Versions 0x30 to 0x32 store the block as hex text;
    // any other version shows nothing.
    if (type == 'M') {
        switch (header.version()) {
        case 0x83: showDbase3Memo(simplified.toInt()); break;
        case 0x8B: showDbase4Memo(simplified.toInt()); break;
        case 0xF5: showFptMemo(simplified.toInt()); break;
        case 0x30: case 0x31: case 0x32: {
            qint32 block = 0;
            DbfFormat::hexToInt(cellText, &block);
            showFptMemo(block);
            break;
        }
        default: break;
        }
        return;
    }

    // A number the load could not read: the form shows the file's own text,
    // and the field keeps it unless a figure is typed.
    const QByteArray unread = type == 'N' || type == 'F'
                                  ? m_keptNumbers.value(currentId.toULongLong()).value(c - 1)
                                  : QByteArray();

    QQuorlixDialog form(tr("Editare"), this);
    QSettings s = settings();
    // The last size used is restored, and every path past the dialog stores it again.
    form.resize(s.value(QStringLiteral("dbfeditor/edsize"), QSize(140, 40)).toSize());
    form.setWindowIcon(QIcon(QStringLiteral(":images/edit.svg")));
    auto *layout = new QVBoxLayout(&form);
    QString caption = QLatin1String("<b>") + field.name + QLatin1Char(' ') + field.type + QLatin1Char('(')
                      + QString::number(field.length);
    if (field.decimals != 0)
        caption += QLatin1Char(',') + QString::number(field.decimals);
    layout->addWidget(new QLabel(caption + QLatin1String(")</b>"), &form));

    QQuorlixLineEdit *line = nullptr;
    QDateTimeEdit *dateEdit = nullptr;
    // A blank date stays blank unless the user picks one.
    bool blankDate = false;
    bool datePicked = false;
    auto enlarged = [](QWidget *w) {
        QFont f = w->font();
        f.setPointSize(f.pointSize() + 5);
        w->setFont(f);
    };
    // Each type gets its own editor: a line edit for text, logical and numbers, a date or
    // date-time picker for D and T. The later steps look at line or dateEdit to tell which one was
    // made.
    switch (type) {
    case 'C':
    case 'L':
        line = new QQuorlixLineEdit(simplified, &form);
        // The line edit cannot take more characters than the field's width.
        line->setMaxLength(field.length);
        if (type == 'C')
            line->selectAll();
        break;
    case 'N':
    case 'F':
        if (!unread.isNull()) {
            auto *note = new QLabel(tr("In fisier: %1\nNu se poate citi ca numar; ramane asa daca nu scrieti o valoare.")
                                        .arg(QString::fromLatin1(unread).trimmed()),
                                    &form);
            note->setObjectName(QStringLiteral("unreadNumber"));
            note->setTextFormat(Qt::PlainText);
            layout->addWidget(note);
        }
        // An unread number starts empty rather than as the table's 0, so leaving it empty keeps
        // the file's bytes.
        line = new DbfNumberEdit(unread.isNull() ? simplified : QString(), &form, field, field.decimals);
        line->selectAll();
        break;
    case 'D': {
        auto *d = new QDateEdit(&form);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        // The table keeps a D field as ISO text; a text that does not read as a date leaves the
        // picker at its default day and marks the date blank.
        const QDate date = QDate::fromString(cellText.trimmed(), Qt::ISODate);
        if (date.isValid())
            d->setDate(date);
        dateEdit = d;
        blankDate = !date.isValid();
        break;
    }
    case 'T': {
        auto *d = new QDateTimeEdit(&form);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
        qint32 day = 0;
        quint32 ms = 0;
        if (DbfFormat::hexToDateTime(cellText, &day, &ms) && day > 0)
            d->setDateTime(QDateTime(QDate::fromJulianDay(day), QTime(0, 0).addMSecs(int(ms % 86400000u))));
        else
            blankDate = true;
        dateEdit = d;
        break;
    }
    case 'Y': {
        qint64 v = 0;
        DbfFormat::hexToCurrency(cellText, &v);
        // Currency is shown with four decimals and limited to four when typed.
        line = new DbfNumberEdit(DbfFormat::currencyText(v, false), &form, field, 4);
        line->selectAll();
        break;
    }
    case 'I': {
        qint32 v = 0;
        DbfFormat::hexToInt(cellText, &v);
        line = new DbfNumberEdit(QString::number(v), &form, field, 0);
        line->selectAll();
        break;
    }
    case 'B': {
        double v = 0;
        DbfFormat::hexToDouble(cellText, &v);
        // The shortest text that reads back to the same double; it may hold
        // an exponent, read the C way.
        line = new DbfDoubleEdit(QString::number(v, 'g', QLocale::FloatingPointShortest), &form);
        line->selectAll();
        break;
    }
    default:
        // Any other type has no editor here: the user is told, and nothing is written.
        QuorlixMessage::information(this, tr("Edit"), tr("Unsupported field (yet)"));
        return;
    }
    // Taken before the dialog runs, so a double the user only looked at can be told apart from one
    // retyped.
    const QString shown = line ? line->text() : QString();
    if (line) {
        layout->addWidget(line);
        form.addLineEdit(line);
    } else {
        // Connected after the initial date was set, so only a change made in the dialog counts as
        // picking a date.
        connect(dateEdit, &QDateTimeEdit::dateTimeChanged, &form, [&datePicked] { datePicked = true; });
        enlarged(dateEdit);
        layout->addWidget(dateEdit);
    }
    layout->addStretch();
    QPushButton *ok = nullptr;
    layout->addLayout(okCancelRow(&form, &ok));
    // OK goes through the form's check of the line edits registered with addLineEdit (where the
    // number edits' refusals apply), instead of straight to accept.
    connect(ok, &QPushButton::clicked, &form, &QQuorlixDialog::verifyQuorlixInputLines);

    if (QuorlixUi::execDialog(&form) == QDialog::Accepted) {
        QString typed = line ? line->text() : QString();
        // Two cases where the cell is kept as it is and nothing is written: a double whose text
        // was not changed, and an unread number left empty.
        if ((type == 'B' && typed == shown) || (!unread.isNull() && typed.trimmed().isEmpty())) {
            // A double only looked at, or an unread number left empty, keeps
            // its bytes: nothing is written.
            s.setValue(QStringLiteral("dbfeditor/edsize"), form.size());
            return;
        }
        // A number as the field read it ("3,5" is 3.5).
        QString plain;
        if (line && type != 'C' && type != 'L' && type != 'B'
            && QuorlixAmounts::readTyped(typed, 64, -1, &plain) == QuorlixAmounts::TypedStatus::Ok)
            typed = plain;
        QString value;
        switch (type) {
        case 'C': {
            // The file holds only what its code page can: a letter it lacks is
            // refused by name rather than saved as "?"; a comma-below Ș Ț goes
            // in as the cedilla letter where only that one is there.
            const QString missing = header.codePage.firstMissing(typed);
            if (!missing.isEmpty()) {
                QuorlixMessage::critical(this, tr("Eroare"),
                                         tr("Litera \"%1\" nu exista in codul de pagina al fisierului (%2), deci nu "
                                            "poate fi scrisa in el.\nNu s-a schimbat nimic.")
                                             .arg(missing, header.codePage.isSet()
                                                               ? QString::fromLatin1(header.codePage.name())
                                                               : QStringLiteral("ISO-8859-1")));
                s.setValue(QStringLiteral("dbfeditor/edsize"), form.size());
                return;
            }
            // The text is encoded to the code page and decoded back, so the table holds exactly
            // what a save will put in the file.
            const QByteArray bytes = header.codePage.encode(typed, int(typed.size()) * 4);
            value = header.codePage.decode(bytes.constData(), int(bytes.size()));
            break;
        }
        case 'L': value = typed; break;
        case 'N': case 'F': {
            const QByteArray b = typed.toLatin1();
            // Formatted to the field's decimals, e.g. "3.5" in N(8,2) becomes the same text a save
            // would write for 3.50.
            value = DbfFormat::numberText(b.constData(), int(b.size()), field.decimals);
            break;
        }
        case 'D': value = dateEdit->date().toString(Qt::ISODate); break;
        case 'T': value = DbfFormat::dateTimeToHex(dateEdit->dateTime()); break;
        case 'Y': {
            qint64 v = 0;
            DbfFormat::parseCurrency(typed, &v);
            value = DbfFormat::currencyToHex(v);
            break;
        }
        // Read as a 32-bit integer; the form has already refused text outside that range.
        case 'I': value = DbfFormat::intToHex(typed.trimmed().toInt()); break;
        case 'B': {
            bool read = false;
            // The form's check has already accepted this text, so value() reads it here.
            value = DbfFormat::doubleToHex(static_cast<DbfDoubleEdit *>(line)->value(&read));
            break;
        }
        }
        // A blank date or time that the user did not touch stays blank even though OK was pressed:
        // the picker's default day was never a date the user typed.
        if (blankDate && !datePicked) {
            // Confirmed unchanged: the editor's default day is no date typed.
            s.setValue(QStringLiteral("dbfeditor/edsize"), form.size());
            return;
        }
        // Only text, logical and read numbers are compared with the old value; for N and F both
        // sides are formatted the same way, so "3.5" and "3.50" in a field with two decimals are
        // no change. Every other type counts as changed. The update below runs either way; only
        // the modified flag depends on this.
        bool changed = true;
        if (type == 'C' || type == 'L') {
            changed = typed != simplified;
        } else if ((type == 'N' || type == 'F') && unread.isNull()) {
            const QByteArray old = simplified.toLatin1();
            changed = value != DbfFormat::numberText(old.constData(), int(old.size()), field.decimals);
        }
        if (changed)
            modified = true;
        QSqlQuery update(QuorlixDb::company());
        if (!QuorlixDb::exec(update, QLatin1String("UPDATE ") + QuorlixDb::quoteIdentifier(dataTable) + QLatin1String(" SET ") + QuorlixDb::quoteIdentifier(field.name)
                                         + QLatin1String("=? WHERE ") + key + QLatin1String("=?"),
                             {value, currentId})) {
            QuorlixMessage::critical(this, tr("Eroare"), update.lastError().text());
            return;
        }
        // From now on the save writes the table's value for this field instead of the file's
        // unread bytes.
        forgetKept(m_keptNumbers, currentId.toULongLong(), c - 1);
        // Refilled with the saved query, then the view returns to the edited cell.
        if (!requery(saved, tr("Eroare")))
            return;
        refresh(r);
        view->setCurrentIndex(model->index(r, c));
    }
    s.setValue(QStringLiteral("dbfeditor/edsize"), form.size());
}

// Appends one record filled with each type's blank value, so a save can write every field of the
// new row.
void QDbfEditor::insertRecord()
{
    if (!m_loaded)
        return;
    const QString saved = model->query().lastQuery();
    // A field of type '0' blocks the insert before anything is written.
    for (const DbfField &f : fields) {
        if (f.type == QLatin1Char('0')) {
            QuorlixMessage::information(this, tr("Insert"), tr("The file contains unsupported fields."));
            return;
        }
    }
    QStringList names, marks;
    QVariantList values;
    for (const DbfField &f : fields) {
        names << QuorlixDb::quoteIdentifier(f.name);
        marks << QStringLiteral("?");
        switch (f.type.unicode()) {
        case 'C': case 'D': values << QStringLiteral(" "); break;
        case 'L': values << QStringLiteral("F"); break;
        case 'N': values << 0; break;
        case 'Y': case 'T': case 'B': case 'I': case 'G':
            values << QString(f.length * 2, QLatin1Char('0'));
            break;
        case 'M':
            // A memo field of length 4 gets eight hex zeros; any other memo field gets "0".
            values << (f.length == 4 ? QString(8, QLatin1Char('0')) : QStringLiteral("0"));
            break;
        default: values << QString(); break;
        }
    }
    QSqlQuery query(QuorlixDb::company());
    if (!QuorlixDb::exec(query, QLatin1String("INSERT INTO ") + QuorlixDb::quoteIdentifier(dataTable) + QLatin1String(" (")
                                    + names.join(QLatin1Char(',')) + QLatin1String(") VALUES (")
                                    + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                         values)) {
        QuorlixMessage::critical(this, tr("Eroare"), query.lastError().text());
        return;
    }
    if (!requery(saved, tr("Eroare")))
        return;
    // Refilled first so the emptiness signal sees the new row.
    emitEmpty();
    modified = true;
}

void QDbfEditor::deleteRecord()
{
    if (!m_loaded)
        return;
    const QModelIndexList cells = view->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a row"));
        return;
    }
    // Each selected row is listed once, whatever number of its cells are selected, in the order
    // the selection gives them.
    QList<int> rows;
    for (const QModelIndex &i : cells)
        if (!rows.contains(i.row()))
            rows << i.row();
    // The row of the last selected cell is where the view lands after the delete.
    const int reference = cells.last().row();
    QVariantList keys;
    QStringList marks;
    for (int row : rows) {
        // Records are deleted by their key from column 0, all in one statement.
        keys << model->index(row, 0).data();
        marks << QStringLiteral("?");
    }
    const QString saved = model->query().lastQuery();
    currentId = model->index(reference, 0).data().toString();
    if (QuorlixMessage::question(this, tr("Delete current row"),
                                 tr("<center><h1><font color='red'>Warning !</font></h1><h3>You are about to delete "
                                    "the current record</h3><h2>Are you sure?</h2></center>"))
        == QMessageBox::Yes) {
        QSqlQuery query(QuorlixDb::company());
        if (!QuorlixDb::exec(query, QLatin1String("DELETE FROM ") + QuorlixDb::quoteIdentifier(dataTable) + QLatin1String(" WHERE ")
                                        + QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable) + QLatin1String(" IN (")
                                        + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                             keys)) {
            QuorlixMessage::critical(this, tr("Eroare"), query.lastError().text());
            return;
        }
        // Deleted records can no longer have kept bytes written for them.
        for (const QVariant &k : std::as_const(keys))
            m_keptNumbers.remove(k.toULongLong());
        modified = true;
        if (!requery(saved, tr("Eroare")))
            return;
        // The row before the last selected one, but never past the end of
        // what is left (the last row then).
        const int row = model->rowCount() > 0 ? qBound(0, reference - 1, model->rowCount() - 1) : reference;
        refresh(row);
        currentId = model->index(row, 0).data().toString();
    }
    // Reached after a refused question too, so the emptiness signal is sent either way.
    emitEmpty();
}

void QDbfEditor::fillCells()
{
    if (!m_loaded)
        return;
    const QModelIndexList cells = view->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        QuorlixMessage::critical(this, tr("Eroare"), tr("Select at least a cell"));
        return;
    }
    const QString saved = model->query().lastQuery();
    QSettings s = settings();
    QQuorlixDialog form(tr("Fill"), this);
    form.resize(s.value(QStringLiteral("dbfeditor/filledsize"), QSize(140, 40)).toSize());
    form.setWindowIcon(QIcon(QStringLiteral(":images/fill.svg")));
    auto *layout = new QVBoxLayout(&form);
    auto *label = new QLabel(tr("Fill value or expression"), &form);
    auto *line = new QQuorlixLineEdit(s.value(QStringLiteral("dbfeditor/fillcommand")).toString(), &form);
    label->setBuddy(line);
    layout->addWidget(label);
    layout->addWidget(line);
    layout->addStretch();
    QPushButton *ok = nullptr;
    layout->addLayout(okCancelRow(&form, &ok));
    // OK accepts straight away; the text is checked after the dialog closes.
    connect(ok, &QPushButton::clicked, &form, &QDialog::accept);

    // The text is read and simplified whether the dialog was accepted or not; keepForm stores it
    // in both cases.
    const bool accepted = QuorlixUi::execDialog(&form) == QDialog::Accepted;
    const QString expression = line->text().simplified();
    auto keepForm = [&] {
        s.setValue(QStringLiteral("dbfeditor/fillcommand"), expression);
        s.setValue(QStringLiteral("dbfeditor/filledsize"), form.size());
    };
    if (accepted && !expression.isEmpty()) {
        // The text is an SQL expression evaluated per record (a number, a
        // quoted text, an expression over the record's columns). It goes into
        // the statement unquoted, so it must be one expression and nothing
        // more: checked token by token before any row is touched, its
        // columns quoted as names.
        QStringList columns;
        for (const DbfField &f : fields)
            columns << f.name;
        QString reason, statement;
        // On success, statement holds the checked expression with its column names quoted, ready
        // to go into the UPDATE.
        if (!DbfExpression::check(expression, columns, &reason, &statement)) {
            QuorlixMessage::critical(this, tr("Fill"),
                                     tr("The fill text must be one value or one expression over the columns of this "
                                        "file.\n%1\nNothing was changed.")
                                         .arg(reason));
            keepForm(); // shown again for mending
            return;
        }
        const QString key = QuorlixDb::quoteIdentifier(QLatin1String("id_") + dataTable);
        int changed = 0;
        QString failure;
        // One UPDATE per selected cell, on that cell's column for that cell's record key; cells in
        // column 0, past the fields, or of the types byteValued names are skipped.
        for (const QModelIndex &cell : cells) {
            const int column = cell.column();
            if (column < 1 || column > fields.size() || byteValued(fields.at(column - 1).type))
                continue;
            QSqlQuery update(QuorlixDb::company());
            if (!QuorlixDb::exec(update, QLatin1String("UPDATE ") + QuorlixDb::quoteIdentifier(dataTable) + QLatin1String(" SET ")
                                             + QuorlixDb::quoteIdentifier(fields.at(column - 1).name) + QLatin1String("=(") + statement
                                             + QLatin1String(") WHERE ") + key + QLatin1String("=?"),
                                 {model->index(cell.row(), 0).data()})) {
                failure = update.lastError().text();
                break;
            }
            // A filled field no longer keeps unread bytes: the save writes what the expression
            // produced.
            forgetKept(m_keptNumbers, model->index(cell.row(), 0).data().toULongLong(), column - 1);
            // Counts the updates that touched a row; only this count decides, after a failure,
            // whether there is anything to show.
            changed += update.numRowsAffected() > 0 ? 1 : 0;
        }
        if (!failure.isEmpty()) {
            QuorlixMessage::critical(this, tr("Eroare"), failure);
            // Cells already changed stay changed: show them and keep them for the save.
            if (changed > 0) {
                modified = true;
                if (requery(saved, tr("Eroare")))
                    refresh(0);
            }
            return;
        }
        if (!requery(saved, tr("Eroare")))
            return;
        modified = true;
        refresh(1);
        view->selectRow(0);
    }
    // Reached also on Cancel or an empty text, so the last typed fill text and the form's size are
    // remembered either way.
    keepForm();
}

void QDbfEditor::memoOpenError(bool foxPro)
{
    // foxPro picks which memo file the message names.
    QuorlixMessage::critical(this, tr("Eroare"), foxPro ? tr("FPT open error") : tr("DBT open error"));
}

void QDbfEditor::showDbase3Memo(int block)
{
    QString text;
    // The memo file's name is built from the data file's name for this version; a read that fails
    // for any reason other than opening shows nothing.
    const DbfMemo::Status s = DbfMemo::readDbase3(DbfFormat::memoFileName(m_fileName, 0x83), block, &text, header.codePage);
    if (s == DbfMemo::OpenError)
        memoOpenError(false);
    else if (s == DbfMemo::Ok)
        showMemo(text, true);
}

void QDbfEditor::showDbase4Memo(int block)
{
    QString text;
    const DbfMemo::Status s = DbfMemo::readDbase4(DbfFormat::memoFileName(m_fileName, 0x8B), block, &text, header.codePage);
    if (s == DbfMemo::OpenError)
        memoOpenError(false);
    else if (s == DbfMemo::Ok)
        showMemo(text, false);
}

void QDbfEditor::showFptMemo(int block)
{
    QString text;
    // The memo file name is built as for version 0xF5, whichever FPT version editRecord saw.
    const DbfMemo::Status s = DbfMemo::readFpt(DbfFormat::memoFileName(m_fileName, 0xF5), block, &text, header.codePage);
    if (s == DbfMemo::OpenError)
        memoOpenError(true);
    else if (s == DbfMemo::Ok)
        showMemo(text, false);
}

void QDbfEditor::showMemo(const QString &text, bool dbase3)
{
    QSettings s = settings();
    QQuorlixDialog viewer(tr("Memo data"), this);
    viewer.resize(s.value(QStringLiteral("dbfeditor/memoedsize"), QSize(880, 560)).toSize());
    viewer.setWindowIcon(QIcon(QStringLiteral(":images/edit.svg")));
    auto *layout = new QVBoxLayout(&viewer);
    auto *label = new QLabel(tr("The text from the memo file"), &viewer);
    QWidget *textWidget = nullptr;
    QFont font;
    // dbase3 texts are shown without wrapping in a rich-text editor; the others wrap at the
    // widget's width in a plain-text editor. Both are read-only.
    if (dbase3) {
        auto *edit = new QTextEdit(&viewer);
        edit->setPlainText(text);
        edit->setLineWrapMode(QTextEdit::NoWrap);
        edit->setReadOnly(true);
        font = edit->font();
        textWidget = edit;
    } else {
        auto *edit = new QPlainTextEdit(text, &viewer);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setReadOnly(true);
        font = edit->font();
        textWidget = edit;
    }
    // Only the family and style change; the size stays the editor's own.
    font.setFamily(QStringLiteral("Lucida Console"));
    font.setStyle(QFont::StyleNormal);
    textWidget->setFont(font);
    label->setBuddy(textWidget);
    layout->addWidget(label);
    layout->addWidget(textWidget);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *close = new QPushButton(QIcon(QStringLiteral(":images/ok.svg")), tr("Close"), &viewer);
    connect(close, &QPushButton::clicked, &viewer, &QDialog::accept);
    row->addWidget(close);
    layout->addLayout(row);
    QuorlixUi::execDialog(&viewer);
    // Stored after the viewer closes, so the next memo opens at this size.
    s.setValue(QStringLiteral("dbfeditor/memoedsize"), viewer.size());
}
