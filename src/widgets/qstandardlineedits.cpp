/*
 * Gives the standard line fields their verify() and lookup (doSearch()) behaviour, plus the
 * QuorlixFields helpers that fit fields to database columns and check a form before it stores. An
 * amount field's verify() reads its text through readTyped() and QuorlixAmounts. A text that reads
 * two ways goes to chooseReading(), which writes the chosen reading back with setText() and raises
 * textEdited while s_choosing names the field. setText() clears QLineEdit's modified flag, so
 * programReading() then reads that figure in its one reading. checkColumns() runs columnRefusal()
 * over a form's fields and asks about, or refuses, the first one that does not fit.
 */
#include "qstandardlineedits.h"

#include "qcalculatordialog.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_messages.h"
#include "quorlix_globals.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"
#include "quorlix_widget_util.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

// ---------------------------------------------------------------- amounts

QDoubleLineEdit::QDoubleLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
    setCompleter(nullptr);
    // No validator: a key it dropped would turn "1e3" into 13. What is typed
    // stays, and verify() refuses in words what is no number.
}

// Only stores the limits. Text already in the field is judged against them at the next verify(),
// not here.
void QDoubleLineEdit::setColumn(int wholeDigits, int places)
{
    m_wholeDigits = wholeDigits;
    m_places = places;
}

namespace {
// The plain form the program writes its figures in ("1.500"), not a user's.
const QRegularExpression &plainForm()
{
    // Built once and shared. "1.500" and "-3" match; "1,5", ".5" and "1." do not.
    static const QRegularExpression form(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return form;
}
} // namespace

// Delegates to QuorlixFields::programReading(), so a figure set by setText() and not edited since
// is read one way only.
QString QDoubleLineEdit::readableText() const { return QuorlixFields::programReading(this); }

// Every path hands back a status for the caller to act on; only the Ambiguous path leaves *plain
// empty on purpose.
QuorlixAmounts::TypedStatus QDoubleLineEdit::readTyped(bool showMessage, QString *plain)
{
    const QuorlixAmounts::TypedStatus status =
        QuorlixAmounts::readTyped(readableText(), m_places, m_wholeDigits, plain);
    if (status == QuorlixAmounts::TypedStatus::Ambiguous) {
        // A question, not a refusal: asked in a box even where refusals are
        // tool tips, so that a silent field does not leave its form dead.
        // Answered or not, this OK stores nothing: a reading chosen shows
        // first, with the figures worked out from it.
        const QString typed = text();
        // Uses the QLineEdit overload with no caption. The tool tip is set only when no reading
        // was picked and refusals go to tool tips; a picked reading is already written into the
        // field.
        if (!QuorlixFields::chooseReading(this, m_places, m_wholeDigits, tr("Eroare")) && !showMessage)
            setToolTip(QuorlixAmounts::typedRefusal(status, typed, m_places, m_wholeDigits));
        // An ambiguous text yields no plain figure, so no caller can store a half-read value.
        plain->clear();
        return status;
    }
    // Ambiguous returned above, so only real refusals reach here; Empty is left to the caller.
    if (status != QuorlixAmounts::TypedStatus::Ok && status != QuorlixAmounts::TypedStatus::Empty)
        refuse(tr("Eroare"), QuorlixAmounts::typedRefusal(status, text(), m_places, m_wholeDigits), showMessage);
    return status;
}

// Subclasses call this after their own test, so a form's setValueCheck() limit still applies under
// them.
QString QDoubleLineEdit::valueRefusal(const QString &plain) const { return m_check ? m_check(plain) : QString(); }

// Unlike verify(), this skips the read-only and m_required tests. An Empty text is judged by
// valueRefusal() as the figure "0".
bool QDoubleLineEdit::verifyAsZeroWhenEmpty(bool showMessage, const QString &title)
{
    QString plain;
    const QuorlixAmounts::TypedStatus status = readTyped(showMessage, &plain);
    // Ambiguous also ends here with false, so the form stays open on the reading just chosen.
    if (status != QuorlixAmounts::TypedStatus::Ok && status != QuorlixAmounts::TypedStatus::Empty)
        return false;
    // Example: QNoZeroDoubleLineEdit with an empty text gets valueRefusal("0") and is refused as
    // zero.
    const QString refusal =
        valueRefusal(status == QuorlixAmounts::TypedStatus::Ok ? plain : QStringLiteral("0"));
    if (refusal.isEmpty())
        return pass(plain);
    refuse(title, refusal, showMessage);
    return false;
}

// Example: "1 000,50" does not match the plain form and is replaced by the plain text; "12.50"
// matches and keeps its trailing zero.
bool QDoubleLineEdit::pass(const QString &plain)
{
    // Text already in the plain form ("12.50") stays as typed.
    if (!plainForm().match(text()).hasMatch())
        setText(plain);
    return true;
}

// Order: read-only, then empty (required or not), then the status read, then the value check. Only
// a text that passes all four is rewritten by pass().
bool QDoubleLineEdit::verify()
{
    // A figure the program shows (read-only) was not typed: it stays as it is.
    if (isReadOnly())
        return true;
    QString plain;
    const QuorlixAmounts::TypedStatus status = readTyped(true, &plain);
    // Empty is refused here only when setRequired(true) was called; otherwise an empty amount
    // passes.
    if (status == QuorlixAmounts::TypedStatus::Empty && m_required) {
        refuse(tr("Eroare"), tr("Acest camp nu poate fi gol."));
        return false;
    }
    if (status == QuorlixAmounts::TypedStatus::Empty)
        return true;
    // Any status other than Ok was already reported inside readTyped(), so this only returns.
    if (status != QuorlixAmounts::TypedStatus::Ok)
        return false;
    const QString refusal = valueRefusal(plain);
    if (!refusal.isEmpty()) {
        // valueRefusal() does not name the figure, so the trimmed text is quoted in front of the
        // reason.
        refuse(tr("Eroare"), QStringLiteral("\"%1\": %2").arg(text().trimmed(), refusal));
        return false;
    }
    return pass(plain);
}

// The calculator is a local object and is gone on return. Its result is written unverified and is
// read at the next verify().
void QDoubleLineEdit::doSearch()
{
    QCalculatorDialog calculator(tr("Calculator"), this);
    if (QuorlixUi::execDialog(&calculator) == QDialog::Accepted)
        setText(calculator.resultText());
}

QNoZeroDoubleLineEdit::QNoZeroDoubleLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QDoubleLineEdit(text, parent)
    , m_showMessage(showMessage)
{
}

// verifyAsZeroWhenEmpty() does not skip read-only fields, so a read-only QNoZeroDoubleLineEdit is
// still checked.
bool QNoZeroDoubleLineEdit::verify() { return verifyAsZeroWhenEmpty(m_showMessage, tr("Eroare")); }

// Zero is recognised by the plain text being exactly "0"; anything else goes on to the base check.
QString QNoZeroDoubleLineEdit::valueRefusal(const QString &plain) const
{
    return plain == QLatin1String("0") ? tr("Acest camp nu poate fi nul.") : QDoubleLineEdit::valueRefusal(plain);
}

QQuantityLineEdit::QQuantityLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QDoubleLineEdit(text, parent)
    , m_showMessage(showMessage)
{
    // 12 whole digits and 3 decimals, the DECIMAL(15,3) counterpart of the default 13 and 2.
    setColumn(12, 3);
}

bool QQuantityLineEdit::verify() { return verifyAsZeroWhenEmpty(m_showMessage, tr("Eroare")); }

QString QQuantityLineEdit::valueRefusal(const QString &plain) const
{
    // A plain text starting with '-' is negative, so zero and negatives get the same message; an
    // empty field reaches here as "0".
    if (plain == QLatin1String("0") || plain.startsWith(QLatin1Char('-')))
        return tr("Cantitatea trebuie sa fie mai mare decat 0.");
    return QDoubleLineEdit::valueRefusal(plain);
}

// ---------------------------------------------------------------- dates

QDateLineEdit::QDateLineEdit(bool required, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_required(required)
{
}

// An optional empty field passes; a required empty field fails the pattern below and is refused.
bool QDateLineEdit::verify()
{
    if (!m_required && text().isEmpty())
        return true;
    // A whole date and nothing else: Qt's ISO reading would take "2026-12-01 12:00".
    static const QRegularExpression whole(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    // Both tests are needed: the pattern rejects trailing time parts, and QDate rejects
    // well-shaped but impossible dates such as month 13.
    if (whole.match(text()).hasMatch() && QDate::fromString(text(), Qt::ISODate).isValid())
        return true;
    refuse(tr("Eroare"), tr("Introduceti o data valida"));
    return false;
}

// The caller owns the dialog and must delete it. doSearch() finds the calendar through the object
// name set below.
QDialog *QDateLineEdit::createCalendarDialog(const QDate &date, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(tr("Data"));
    auto *layout = new QVBoxLayout(dialog);
    auto *calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("calendar"));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(true);
    if (date.isValid())
        calendar->setSelectedDate(date);
    layout->addWidget(calendar);
    layout->addLayout(QuorlixWidgets::okCancelRow(dialog, tr("OK"), tr("Cancel")));
    // activated (a double click or Enter on a day) accepts the dialog, so OK is not the only way
    // out.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
    dialog->resize(300, 200);
    return dialog;
}

void QDateLineEdit::doSearch()
{
    // A text that is not an ISO date gives an invalid QDate, and the calendar opens on its own
    // default day.
    QDialog *dialog = createCalendarDialog(QDate::fromString(text(), Qt::ISODate), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        auto *calendar = dialog->findChild<QCalendarWidget *>(QStringLiteral("calendar"));
        // Written back in ISO form, the form verify() accepts.
        setText(calendar->selectedDate().toString(Qt::ISODate));
    }
    // Deleted whatever the result; as a child of the field it would otherwise live until the field
    // does.
    delete dialog;
}

// ---------------------------------------------------------------- accounts

QAccountLineEdit::QAccountLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QAccountLineEdit::verify()
{
    QSqlQuery query;
    // execCheck() is the base field's helper; on false no rows are read and the account fails.
    if (!execCheck(query, QStringLiteral("SELECT valid_account FROM quorlix_plan_cont WHERE value_account=?"),
                   tr("Eroare")))
        return false;
    bool pass = false;
    int rows = 0;
    // The last row with a known code decides: 0 passes, 1 and 2 refuse with their message. Any
    // other code leaves the outcome as it was, so an account whose only row has such a code fails
    // with no message.
    while (query.next()) {
        ++rows;
        switch (query.value(0).toInt()) {
        case 0:
            pass = true;
            break;
        case 1:
            refuse(tr("Eroare"), tr("Cont sintetic, folositi analiticele."));
            pass = false;
            break;
        case 2:
            refuse(tr("Eroare"), tr("Contul este setat nefolosit."));
            pass = false;
            break;
        default:
            break;
        }
    }
    // No matching row means the account is not in the plan at all.
    if (rows == 0) {
        refuse(tr("Eroare"), tr("Acest cont nu este definit."));
        return false;
    }
    return pass;
}

void QAccountLineEdit::doSearch()
{
    // The picker comes from a hook registered elsewhere; an invalid one means no picker was
    // registered.
    const QuorlixWidgetHooks::AccountPicker &picker = QuorlixWidgetHooks::accountPicker();
    if (!picker.isValid()) {
        // No chart of accounts in this program: typing help is all there is.
        keyboard();
        return;
    }
    QDialog *dialog = picker.create(text(), tr("Cautare cont"), this);
    // A picker that builds no dialog leaves the field as it is.
    if (!dialog)
        return;
    dialog->setWindowIcon(QIcon(g_iconPlancont));
    // A picker that found nothing leaves what was typed.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !picker.account(dialog).isEmpty())
        setText(picker.account(dialog));
    // Deleted by the field, whether or not a choice was made.
    delete dialog;
}

QNoVerifyAccountLineEdit::QNoVerifyAccountLineEdit(const QString &text, QWidget *parent)
    : QAccountLineEdit(text, parent)
{
}

// Accepts any text, while keeping the account picker as its lookup.
bool QNoVerifyAccountLineEdit::verify() { return true; }

// ---------------------------------------------------------------- journals

QJurnalLineEdit::QJurnalLineEdit(const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
{
}

bool QJurnalLineEdit::verify()
{
    // A database error never verifies a field.
    QSqlQuery query;
    if (!execCheck(query, QStringLiteral("SELECT id_jurnal FROM quorlix_jurnale WHERE name_jurnal=?"), tr("Eroare")))
        return false;
    // One row is enough: the name only has to exist.
    if (!query.next()) {
        refuse(tr("Eroare"), tr("Acest jurnal nu este definit."));
        return false;
    }
    return true;
}

QDialog *QJurnalLineEdit::createChooser(const QString &current, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    // The last size saved by doSearch(), 400 by 300 the first time.
    dialog->resize(QSettings().value(QStringLiteral("jurnaledit/size"), QSize(400, 300)).toSize());
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QTableView(dialog);
    view->setObjectName(QStringLiteral("journals"));
    auto *model = new QSqlQueryModel(dialog);
    model->setQuery(QStringLiteral("SELECT id_jurnal, name_jurnal FROM quorlix_jurnale ORDER BY code_jurnal"),
                    QuorlixDb::company());
    // A query error is reported, but the dialog is still returned with an empty table.
    if (model->lastError().isValid())
        QuorlixDb::reportError(model->lastError(), parent, tr("Eroare"));
    // Fetches every batch, so the preselection loop and the row count see all journals, not only
    // the first batch.
    while (model->canFetchMore())
        model->fetchMore();
    model->setHeaderData(0, Qt::Horizontal, tr("ID"));
    model->setHeaderData(1, Qt::Horizontal, tr("Denumire Jurnal"));
    view->setModel(model);
    // The last row whose name equals `current` is preselected; with no match the first row is.
    int preselected = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == current)
            preselected = row;
    }
    QuorlixWidgets::layList(view);
    if (model->rowCount() > 0)
        view->selectRow(preselected);
    layout->addWidget(view);
    layout->addLayout(QuorlixWidgets::okCancelRow(dialog, tr("OK"), tr("Cancel")));
    // A double click accepts, like OK.
    QObject::connect(view, &QTableView::doubleClicked, dialog, &QDialog::accept);
    return dialog;
}

// Requires a dialog made by createChooser(); the name is taken from column 1 whichever column is
// current.
QString QJurnalLineEdit::chosenJournal(QDialog *chooser)
{
    auto *view = chooser->findChild<QTableView *>(QStringLiteral("journals"));
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return QString();
    return view->model()->index(current.row(), 1).data().toString();
}

void QJurnalLineEdit::doSearch()
{
    QDialog *dialog = createChooser(text(), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !chosenJournal(dialog).isEmpty())
        setText(chosenJournal(dialog));
    // The size is saved whether the chooser was accepted or cancelled, before the dialog is
    // deleted.
    QSettings().setValue(QStringLiteral("jurnaledit/size"), dialog->size());
    delete dialog;
}

// ---------------------------------------------------------------- mandatory text

QNoEmptyLineEdit::QNoEmptyLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_showMessage(showMessage)
{
}

bool QNoEmptyLineEdit::verify()
{
    // The text is not trimmed, so a field holding only spaces passes.
    if (!text().isEmpty())
        return true;
    refuse(tr("Eroare"), tr("Acest camp nu poate fi gol."), m_showMessage, true);
    return false;
}

// ---------------------------------------------------------------- columns

namespace QuorlixFields {

namespace {
// Dynamic property set by fitToColumn() and read by readableText(); it marks a plain text field
// that writes to a number column.
const char *const numberColumnProperty = "quorlixNumberColumn";

// What a number column keeps: decimals, and digits before the point
// (negative: no limit).
void columnLimits(const QuorlixDb::ColumnType &column, int *places, int *whole)
{
    *places = column.isDecimal() ? qMax(0, column.scale) : 0;
    *whole = column.precision > 0 ? column.precision - *places : -1;
}

// Drops mnemonic markers: "&Suma" becomes "Suma".
QString captionText(const QString &label)
{
    QString caption = label;
    return caption.remove(QLatin1Char('&'));
}
} // namespace

// Example: a DECIMAL(15,3) column gives 12 whole digits and 3 decimals; INTEGER with precision 10
// gives 10 and 0. Precision 0 leaves the defaults (13 and 2).
void fitToColumn(QQuorlixLineEdit *edit, const QuorlixDb::ColumnType &column)
{
    if (auto *amount = qobject_cast<QDoubleLineEdit *>(edit)) {
        if (column.isDecimal() && column.precision > 0)
            amount->setColumn(column.precision - qMax(0, column.scale), qMax(0, column.scale));
        else if (column.isInteger() && column.precision > 0)
            amount->setColumn(column.precision, 0);
    } else if (column.isDecimal() || column.isInteger()) {
        // A text field on a number column reads the program's figures once too.
        edit->setProperty(numberColumnProperty, true);
    }
}

QString programReading(const QLineEdit *edit)
{
    // A figure the program wrote and nobody edited has one reading: the
    // decimal point of its plain form. Only typing reads two ways.
    const QString t = edit->text();
    // setText() clears isModified(), so text written by the program and not touched since counts
    // as the program's own; anything typed is returned as typed.
    if (edit->isModified() || !plainForm().match(t).hasMatch())
        return t;
    return QuorlixAmounts::oneReading(t);
}

namespace {
// The readings of `typed` a field takes, in plain form, and one line (after a
// line break) for each it refuses, with the reason.
QStringList sortReadings(const QString &typed, int places, int wholeDigits,
                         const std::function<QString(const QString &)> &refusal, QString *refused)
{
    // Cleared first, so the caller gets only this call's refusals.
    refused->clear();
    QStringList taken;
    QString decimal, thousands;
    // A text that does not read two ways gives no readings and no refusals.
    if (!QuorlixAmounts::twoReadings(typed, &decimal, &thousands))
        return taken;
    // The decimal reading is judged first, so it is offered first in the box.
    for (const QString &reading : {decimal, thousands}) {
        QString plain;
        const QuorlixAmounts::TypedStatus status =
            QuorlixAmounts::readTyped(QuorlixAmounts::oneReading(reading), places, wholeDigits, &plain);
        // The field's own check runs only on a reading that read Ok and only when a check was
        // given.
        const QString own = status == QuorlixAmounts::TypedStatus::Ok && refusal ? refusal(plain) : QString();
        if (status != QuorlixAmounts::TypedStatus::Ok)
            *refused += QLatin1Char('\n') + QuorlixAmounts::typedRefusal(status, reading, places, wholeDigits);
        else if (!own.isEmpty())
            *refused += QLatin1Char('\n') + QStringLiteral("\"%1\": %2").arg(reading, own);
        else
            taken << reading;
    }
    // Each refused reading has added one line starting with '\n'; taken holds the readings
    // themselves, not their plain forms.
    return taken;
}
} // namespace

QString refusedReadings(const QString &typed, int places, int wholeDigits,
                        const std::function<QString(const QString &)> &refusal)
{
    // Same sorting as chooseReading(), keeping only the refusal lines.
    QString refused;
    sortReadings(typed, places, wholeDigits, refusal, &refused);
    return refused;
}

bool chooseReading(QWidget *parent, const QString &typed, int places, int wholeDigits, const QString &title,
                   const QString &caption, QString *chosen, const std::function<QString(const QString &)> &refusal)
{
    // A free function has no tr(), so texts are translated in the "QuorlixFields" context.
    const auto tr = [](const char *t) { return QCoreApplication::translate("QuorlixFields", t); };
    chosen->clear();
    QString decimal, thousands;
    // Checked before sorting: a text that reads one way must return false without a box, whereas
    // sortReadings() would leave nothing taken and trigger the refusal box below.
    if (!QuorlixAmounts::twoReadings(typed, &decimal, &thousands))
        return false;
    // A reading the field would refuse is named with its reason, not offered.
    QString refused;
    const QStringList taken = sortReadings(typed, places, wholeDigits, refusal, &refused);
    // Starts with the ambiguity message, followed by one line per refused reading.
    QString text = QuorlixAmounts::typedRefusal(QuorlixAmounts::TypedStatus::Ambiguous, typed, places, wholeDigits)
                   + refused;
    // Cancel first, by default and for Escape: Enter guesses nothing.
    QStringList buttons{tr("Cancel")};
    // Button i+1 stands for taken[i]. A reading with a point is marked as having decimals.
    for (const QString &reading : taken)
        buttons << (reading.contains(QLatin1Char('.')) ? tr("%1 (cu zecimale)").arg(reading) : reading);
    if (!caption.isEmpty())
        text = tr("Campul \"%1\": %2").arg(captionText(caption), text);
    // With both readings refused there is nothing to ask, so the message becomes a refusal.
    if (taken.isEmpty()) {
        QuorlixMessage::critical(parent, title, text);
        return false;
    }
    text += QLatin1Char('\n') + tr("Ce numar ati vrut sa scrieti?");
    // Passes 0 twice for the Cancel button.
    const int answer = QuorlixMessage::showCustom(QuorlixMessage::Question, parent, title, text, buttons, 0, 0);
    // Any answer outside 1 to taken.size() counts as no choice.
    if (answer <= 0 || answer > taken.size())
        return false;
    *chosen = taken.at(answer - 1);
    return true;
}

namespace {
// The field whose chosen reading is being delivered as textEdited.
const QLineEdit *s_choosing = nullptr;
} // namespace

// Compares pointers only; a null edit is never the one being chosen.
bool readingBeingChosen(const QLineEdit *edit) { return edit && edit == s_choosing; }

bool chooseReading(QLineEdit *edit, int places, int wholeDigits, const QString &title, const QString &caption)
{
    QString chosen;
    std::function<QString(const QString &)> refusal;
    if (const auto *amount = qobject_cast<const QDoubleLineEdit *>(edit))
        refusal = [amount](const QString &plain) { return amount->valueRefusal(plain); };
    const bool picked = chooseReading(edit, edit->text(), places, wholeDigits, title, caption, &chosen, refusal);
    if (picked) {
        // Written as the program writes its figures: read once from now on.
        edit->setText(chosen);
        // Figures worked out from the field (a VAT value) follow the choice
        // as they follow typing.
        const QLineEdit *outer = s_choosing;
        // The previous value is saved and restored, so a textEdited handler that starts another
        // choice leaves the outer field marked again on return.
        s_choosing = edit;
        Q_EMIT edit->textEdited(chosen);
        s_choosing = outer;
    }
    // The field takes the focus whether a reading was picked, refused or cancelled.
    edit->setFocus(Qt::OtherFocusReason);
    return picked;
}

QString columnRefusal(const QuorlixDb::ColumnType &column, const QString &label, const QString &text)
{
    const auto tr = [](const char *t) { return QCoreApplication::translate("QuorlixFields", t); };
    const QString caption = captionText(label);
    // Example: a column of length 10 and a 12-character text give "... cel mult 10 caractere;
    // textul are 12". A negative length means no limit.
    if (column.isText() && column.length >= 0 && text.size() > column.length)
        return tr("Campul \"%1\" primeste cel mult %2 caractere; textul are %3.")
            .arg(caption)
            .arg(column.length)
            .arg(text.size());
    // An empty number is not checked: valueMark() sends it as DEFAULT.
    if ((column.isInteger() || column.isDecimal()) && !text.trimmed().isEmpty()) {
        int places = 0, whole = -1;
        columnLimits(column, &places, &whole);
        QString plain;
        // Read with the column's own limits, so digits beyond its precision or scale are refused
        // here.
        const QuorlixAmounts::TypedStatus status = QuorlixAmounts::readTyped(text, places, whole, &plain);
        if (status != QuorlixAmounts::TypedStatus::Ok)
            return tr("Campul \"%1\": %2").arg(caption, QuorlixAmounts::typedRefusal(status, text, places, whole));
    }
    return QString();
}

QString readableText(const QQuorlixLineEdit *edit)
{
    // An amount field knows whether its text was typed; a text field marked by fitToColumn() is
    // read through programReading(); any other field gives its text as it is.
    if (const auto *amount = qobject_cast<const QDoubleLineEdit *>(edit))
        return amount->readableText();
    return edit->property(numberColumnProperty).toBool() ? programReading(edit) : edit->text();
}

QString storedText(const QuorlixDb::ColumnType &column, const QString &text)
{
    if (!column.isInteger() && !column.isDecimal())
        return text;
    QString plain;
    // 64 decimals and no whole-digit limit, so the text is only converted, never refused or cut. A
    // text that still does not read is stored as it stands.
    return QuorlixAmounts::readTyped(text, 64, -1, &plain) == QuorlixAmounts::TypedStatus::Ok ? plain : text;
}

QString valueMark(const QuorlixDb::ColumnType &column, const QString &text)
{
    // "date" as a prefix also covers types whose names start with it; text columns always bind
    // "?", so an empty text is stored as empty.
    const bool typed = column.isInteger() || column.isDecimal() || column.dataType.startsWith(QLatin1String("date"));
    return typed && text.trimmed().isEmpty() ? QStringLiteral("DEFAULT") : QStringLiteral("?");
}

bool checkColumns(const QHash<QString, QuorlixDb::ColumnType> &types, const QStringList &columns,
                  const QStringList &labels, const QList<QQuorlixLineEdit *> &edits, QWidget *parent)
{
    // Fields and columns are paired by index; extra entries in the longer list are ignored.
    for (qsizetype i = 0; i < edits.size() && i < columns.size(); ++i) {
        // Column names are looked up in lower case, so `types` must be keyed that way; a column it
        // lacks is not checked.
        const auto it = types.constFind(columns.at(i).toLower());
        if (it == types.constEnd())
            continue;
        // A missing label falls back to the column name.
        const QString label = labels.value(i, columns.at(i));
        const QString refusal = columnRefusal(*it, label, readableText(edits.at(i)));
        if (refusal.isEmpty())
            continue;
        QString decimal, thousands;
        // A number that reads two ways is asked about instead of refused.
        if ((it->isDecimal() || it->isInteger())
            && QuorlixAmounts::twoReadings(readableText(edits.at(i)), &decimal, &thousands)) {
            // Asked, not refused: the reading chosen is written into the field.
            int places = 0, whole = -1;
            columnLimits(*it, &places, &whole);
            // Chosen or not, the form stays open: the reading chosen shows
            // before a later OK stores it.
            chooseReading(edits.at(i), places, whole, QCoreApplication::translate("QuorlixFields", "Eroare"), label);
            // Returns false even when a reading was picked, so the form stays open.
            return false;
        }
        // The first refused field ends the check; later fields are not looked at.
        QuorlixMessage::critical(parent, QCoreApplication::translate("QuorlixFields", "Eroare"), refusal);
        edits.at(i)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

} // namespace QuorlixFields
