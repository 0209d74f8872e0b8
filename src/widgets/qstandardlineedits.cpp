#include "qstandardlineedits.h"

#include "qcalculatordialog.h"
#include "quorlix_amounts.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_ui.h"
#include "quorlix_widget_hooks.h"
#include "quorlix_widget_util.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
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
    // Amounts are read with QString::toDouble(): accept only that form ("." before
    // the decimals, no grouping), whatever the desktop's locale writes.
    auto *validator = new QDoubleValidator(this);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(c);
    setValidator(validator);
}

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

bool QNoZeroDoubleLineEdit::verify()
{
    // Text that does not convert counts as 0, like the empty text.
    if (text().toDouble() != 0)
        return true;
    refuse(tr("Eroare"), tr("Acest camp nu poate fi nul."), m_showMessage);
    return false;
}

QQuantityLineEdit::QQuantityLineEdit(bool showMessage, const QString &text, QWidget *parent)
    : QDoubleLineEdit(text, parent)
    , m_showMessage(showMessage)
{
}

bool QQuantityLineEdit::verify()
{
    QString rounded;
    if (QuorlixAmounts::roundText(text(), 3, &rounded) && QuorlixAmounts::milli(rounded) > 0)
        return true;
    refuse(tr("Eroare"), tr("Cantitatea trebuie sa fie mai mare decat 0."), m_showMessage);
    return false;
}

// ---------------------------------------------------------------- dates

QDateLineEdit::QDateLineEdit(bool required, const QString &text, QWidget *parent)
    : QQuorlixLineEdit(text, parent)
    , m_required(required)
{
}

bool QDateLineEdit::verify()
{
    if (!m_required && text().isEmpty())
        return true;
    if (QDate::fromString(text(), Qt::ISODate).isValid())
        return true;
    refuse(tr("Eroare"), tr("Introduceti o data valida"));
    return false;
}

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
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
    dialog->resize(300, 200);
    return dialog;
}

void QDateLineEdit::doSearch()
{
    QDialog *dialog = createCalendarDialog(QDate::fromString(text(), Qt::ISODate), this);
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted) {
        auto *calendar = dialog->findChild<QCalendarWidget *>(QStringLiteral("calendar"));
        setText(calendar->selectedDate().toString(Qt::ISODate));
    }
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
    if (!execCheck(query, QStringLiteral("SELECT valid_account FROM quorlix_plan_cont WHERE value_account=?"),
                   tr("Eroare")))
        return false;
    bool pass = false;
    int rows = 0;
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
    if (rows == 0) {
        refuse(tr("Eroare"), tr("Acest cont nu este definit."));
        return false;
    }
    return pass;
}

void QAccountLineEdit::doSearch()
{
    const QuorlixWidgetHooks::AccountPicker &picker = QuorlixWidgetHooks::accountPicker();
    if (!picker.isValid()) {
        // No chart of accounts in this program: typing help is all there is.
        keyboard();
        return;
    }
    QDialog *dialog = picker.create(text(), tr("Cautare cont"), this);
    if (!dialog)
        return;
    dialog->setWindowIcon(QIcon(g_iconPlancont));
    // A picker that found nothing leaves what was typed.
    if (QuorlixUi::execDialog(dialog) == QDialog::Accepted && !picker.account(dialog).isEmpty())
        setText(picker.account(dialog));
    delete dialog;
}

QNoVerifyAccountLineEdit::QNoVerifyAccountLineEdit(const QString &text, QWidget *parent)
    : QAccountLineEdit(text, parent)
{
}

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
    if (!query.next()) {
        refuse(tr("Eroare"), tr("Acest jurnal nu este definit."));
        return false;
    }
    return true;
}

QDialog *QJurnalLineEdit::createChooser(const QString &current, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->resize(QSettings().value(QStringLiteral("jurnaledit/size"), QSize(400, 300)).toSize());
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QTableView(dialog);
    view->setObjectName(QStringLiteral("journals"));
    auto *model = new QSqlQueryModel(dialog);
    model->setQuery(QStringLiteral("SELECT id_jurnal, name_jurnal FROM quorlix_jurnale ORDER BY code_jurnal"),
                    QuorlixDb::company());
    if (model->lastError().isValid())
        QuorlixDb::reportError(model->lastError(), parent, tr("Eroare"));
    while (model->canFetchMore())
        model->fetchMore();
    model->setHeaderData(0, Qt::Horizontal, tr("ID"));
    model->setHeaderData(1, Qt::Horizontal, tr("Denumire Jurnal"));
    view->setModel(model);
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
    QObject::connect(view, &QTableView::doubleClicked, dialog, &QDialog::accept);
    return dialog;
}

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
    if (!text().isEmpty())
        return true;
    refuse(tr("Eroare"), tr("Acest camp nu poate fi gol."), m_showMessage, true);
    return false;
}
