// The working date (one per server user, kept in the catalogue) and the
// exchange rates valid on it.
#include "mainwindow.h"

#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_ui.h"
#include "quorlix_working_date.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QVBoxLayout>

// Offers a calendar limited to the month of the user's stored working date. If the user accepts,
// the chosen day goes into the date field; nothing is written to the database here.
void MainWindow::dateDialog()
{
    QSqlQuery q(QuorlixDb::company());
    QDate stored;
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT data_curenta FROM quorlix.quorlix_users WHERE username=?"),
                         {g_userName}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    // If several rows match, the last one wins. If the query fails or finds no row, `stored` stays
    // invalid.
    while (q.next())
        stored = q.value(0).toDate();
    // Without a stored date the dialog offers the month the date field shows.
    if (!stored.isValid())
        stored = dateEdit->date();

    QDialog dialog(this);
    dialog.setWindowTitle(tr("Data Curenta"));
    dialog.resize(300, 200);
    auto *calendar = new QCalendarWidget(&dialog);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(true);
    // Only days of the stored month can be picked. For example, a stored day in a 30-day month
    // allows day 1 through day 30 of that month.
    calendar->setDateRange(QDate(stored.year(), stored.month(), 1),
                           QDate(stored.year(), stored.month(), stored.daysInMonth()));
    calendar->setSelectedDate(stored);
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), &dialog);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), &dialog);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // Double-clicking a day or pressing Enter on it accepts the dialog just like OK.
    connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);

    if (QuorlixUi::execDialog(&dialog) == QDialog::Accepted)
        dateEdit->setDate(calendar->selectedDate());
}

// Writes the working date as yyyy-MM-dd to both user tables. On success it records the date, shows
// it, passes it to the open editors and reloads the exchange rates. On failure it reports the
// error and puts the previous date back.
void MainWindow::setDate(const QDate &date)
{
    const QString iso = date.toString(QStringLiteral("yyyy-MM-dd"));
    QSqlDatabase db = QuorlixDb::company();
    bool ok = false;
    QSqlError error;
    {
        // Both rows or neither: the stock side must never work on another date.
        QuorlixDb::Transaction transaction(db);
        QSqlQuery q(db);
        ok = transaction.isActive()
             && QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET data_curenta=? WHERE username=?"),
                                {iso, g_userName})
             && QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.gest_users SET data_curenta=? WHERE username=?"),
                                {iso, g_userName})
             && transaction.commit();
        // The query's error comes first. If there is none, the transaction's error is used; after
        // the block, the connection's error is the last fallback.
        if (!ok)
            error = q.lastError().isValid() ? q.lastError() : transaction.lastError();
    }
    if (!ok) {
        if (!error.isValid())
            error = db.lastError();
        QuorlixDb::reportError(error, this, tr("Eroare"));
        // Signals are blocked, so putting back the last accepted date emits no change
        // notification. With no earlier date, the field keeps the rejected value.
        if (m_storedDate.isValid() && dateEdit) {
            const QSignalBlocker blocker(dateEdit);
            dateEdit->setDate(m_storedDate);
        }
        return;
    }
    // This is set only after the commit, so `m_storedDate` always holds the last date both tables
    // accepted.
    m_storedDate = date;
    QuorlixWorkingDate::setShown(date);

    // Only editors already created that expose a `setDate(QDate)` slot receive the date, and they
    // get it synchronously.
    for (Editor kind : {Jurnale, ArhivaJurnal, SoldInitial, Valute, Arhiva}) {
        QObject *target = m_editors[kind];
        if (target && target->metaObject()->indexOfMethod("setDate(QDate)") >= 0)
            QMetaObject::invokeMethod(target, "setDate", Qt::DirectConnection, Q_ARG(QDate, date));
    }
    setValuta(date);
}

// Shows the USD and EUR rates of the latest rate day on or before `date`, each to four decimals.
// For example, with rates on day 3 and day 10, asking for day 7 shows day 3's rates.
void MainWindow::setValuta(const QDate &date)
{
    QSqlQuery q(QuorlixDb::company());
    // With no rate on or before the date, the label shows just this space.
    QString text = QStringLiteral(" ");
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT format(curs_usd,4), format(curs_euro,4) "
                                           "FROM quorlix.quorlix_curs_valutar WHERE data_curenta="
                                           "(SELECT max(data_curenta) FROM quorlix.quorlix_curs_valutar "
                                           "WHERE data_curenta<=?)"),
                         {date.toString(QStringLiteral("yyyy-MM-dd"))}))
        QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
    // Several rows sharing that day are appended one after another.
    while (q.next())
        text += QStringLiteral("<font color=blue>USD </font> ") + q.value(0).toString()
                + QStringLiteral("<font color=blue> EUR </font> ") + q.value(1).toString();
    valutaLabel->setText(text);
}
