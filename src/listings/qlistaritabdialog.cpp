/*
 * Builds the listing chooser. Each QListariTab lists the definition names from its module's
 * listare_dialogs table and restores the row the user picked last, as stored in quorlix_users.
 * QListariTabDialog holds an accounting tab and a stock tab, swaps the printer picture with the
 * tab, and keeps the current tab and the dialog size in QSettings. runChosenListing opens the
 * dialog and asks the current tab for the picked id, which also saves the row. It then runs that
 * id on the matching engine and returns the output path only when the run succeeds.
 */
#include "qlistaritabdialog.h"

#include "qlistari.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"
#include "quorlix_ui.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QTabWidget>
#include <QVBoxLayout>

QListariTab::QListariTab(const QString &modulePrefix, QWidget *parent)
    : QWidget(parent)
    , m_prefix(modulePrefix == QLatin1String("gest") ? modulePrefix : QStringLiteral("quorlix"))
{
    buildTab();
}

static QString positionColumn(const QString &prefix)
{
    return prefix == QLatin1String("gest") ? QStringLiteral("gest_print_dialog_position")
                                           : QStringLiteral("print_dialog_position");
}

void QListariTab::buildTab()
{
    QSqlQuery q(QuorlixDb::company());
    int remembered = -1;
    // A failed read is reported, but the tab is still built, with remembered left at -1 so that no
    // row is current.
    if (!QuorlixDb::exec(q, QStringLiteral("SELECT %1 FROM quorlix.quorlix_users WHERE username=?")
                                .arg(positionColumn(m_prefix)),
                         {g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    while (q.next())
        remembered = q.value(0).toInt();
    // The localized name column is used only when the locale passes the identifier check, since it
    // is pasted backticked into the SQL; otherwise the plain name_dialog column is used.
    const QString nameColumn = !g_locale.isEmpty() && QuorlixDb::isSafeIdentifier(g_locale, 10)
                                   ? QStringLiteral("`name_dialog_%1`").arg(g_locale)
                                   : QStringLiteral("name_dialog");
    m_list = new QListWidget(this);
    // The stock tab shows only codes that start with 00, the same prefix runChosenListing gives
    // the stock engine.
    const QString filter = m_prefix == QLatin1String("gest") ? QStringLiteral(" WHERE code_dialog REGEXP '^00'")
                                                             : QString();
    if (QuorlixDb::exec(q, QStringLiteral("SELECT id_dialog, %1 FROM quorlix.%2_listare_dialogs %3 ORDER BY code_dialog")
                               .arg(nameColumn, m_prefix, filter))) {
        int row = 0;
        while (q.next()) {
            // Maps each list row to its id_dialog in ORDER BY code_dialog order; for example the
            // third row read becomes row 2.
            m_rows.insert(row++, q.value(0).toInt());
            m_list->addItem(q.value(1).toString());
        }
    }
    // A remembered value of -1 leaves no row current.
    m_list->setCurrentRow(remembered);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QListariTab::idSelected);
    m_list->setFocus();
}

QString QListariTab::getId()
{
    const int row = m_list->currentRow();
    // With no current row, an empty string is returned and nothing is saved.
    if (!m_rows.contains(row))
        return QString();
    m_chosenId = m_rows.value(row);
    QSqlQuery q(QuorlixDb::company());
    // Saves the row index rather than the id; buildTab passes that index back to setCurrentRow
    // next time.
    if (!QuorlixDb::exec(q, QStringLiteral("UPDATE quorlix.quorlix_users SET %1=? WHERE username=?")
                                .arg(positionColumn(m_prefix)),
                         {row, g_userName}))
        QuorlixDb::reportError(q.lastError(), nullptr, tr("Eroare"));
    return QString::number(m_chosenId);
}

void QListariTab::listFocus()
{
    m_list->setFocus(Qt::OtherFocusReason);
}

QListariTabDialog::QListariTabDialog(QWidget *parent)
    : QDialog(parent)
{
    QSettings settings;
    resize(settings.value(QStringLiteral("listari/Size"), QSize(400, 200)).toSize());
    // Both the default and the fallback are 1, so the dialog opens on the stock tab unless a saved
    // 0 asks for accounting.
    int start = settings.value(QStringLiteral("listari/currenttab"), 1).toInt();
    if (start < 0 || start > 1)
        start = 1;

    m_picture = new QSvgWidget(g_iconPrint, this);
    if (g_configButtonSize.isValid())
        m_picture->setFixedSize(g_configButtonSize);
    m_tabs = new QTabWidget(this);
    auto *ok = new QPushButton(QIcon(g_iconOk), tr("OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), this);
    QListingEngine::layOut(this, m_picture, m_tabs, {ok, cancel});

    const struct {
        const char *prefix;
        const char *caption;
        const char *picture;
    } tabs[] = {{"quorlix", QT_TR_NOOP("&Contabilitate"), "printerc.svg"},
                {"gest", QT_TR_NOOP("&Gestiune"), "printerg.svg"}};
    for (const auto &t : tabs) {
        auto *tab = new QListariTab(QString::fromLatin1(t.prefix));
        m_tabs->addTab(tab, tr(t.caption));
        // A double-click in a tab accepts the dialog just as OK does.
        connect(tab, &QListariTab::idSelected, this, &QDialog::accept);
        m_tabList << tab;
        m_pictures << QString::fromLatin1(t.picture);
    }
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &QListariTabDialog::changePicture);
    setWindowTitle(tr("Listari"));
    m_tabs->setCurrentIndex(start);
    // Called directly because setCurrentIndex emits no currentChanged when the index is already
    // current, for example when start is 0.
    changePicture(start);
}

QListariTabDialog::~QListariTabDialog()
{
    QSettings settings;
    settings.setValue(QStringLiteral("listari/currenttab"), m_tabs->currentIndex());
    settings.setValue(QStringLiteral("listari/Size"), size());
}

int QListariTabDialog::currentTab() const
{
    return m_tabs->currentIndex();
}

QString QListariTabDialog::getId()
{
    // value() returns null for an out-of-range index such as -1, which then yields an empty id.
    QListariTab *tab = m_tabList.value(currentTab());
    return tab ? tab->getId() : QString();
}

void QListariTabDialog::changePicture(int index)
{
    if (index >= 0 && index < m_pictures.size())
        m_picture->load(QStringLiteral(":images/") + m_pictures.at(index));
    // Focus moves to the list so the arrow keys and Enter work at once.
    if (QListariTab *tab = m_tabList.value(m_tabs->currentIndex()))
        tab->listFocus();
}

namespace QuorlixListari {

QString runChosenListing()
{
    QListariTabDialog dialog(nullptr);
    dialog.setWindowIcon(QIcon(g_iconPrint));
    if (QuorlixUi::execDialog(&dialog) != QDialog::Accepted)
        return QString();
    const int tab = dialog.currentTab();
    const QString id = dialog.getId();
    // No current row: nothing was chosen, nothing is run or shown.
    if (id.isEmpty())
        return QString();
    int result;
    // Tab 1 is stock, run in mode 2 so the given id starts an emptied output; tab 0 runs the id on
    // the accounting engine with idGiven true.
    if (tab == 1) {
        QGestListari engine;
        result = engine.runListing(QStringLiteral("."), QStringLiteral("00"), 0, 2, id.toInt());
    } else {
        QQuorlixListari engine;
        result = engine.runListing(QStringLiteral("."), QStringLiteral("."), true, id);
    }
    // Only a positive result, the listing id, goes on to the output path.
    if (result <= 0)
        return QString();
    return QListingEngine::outputPath(tab == 1 ? QStringLiteral("gest") : QStringLiteral("quorlix"), id);
}

} // namespace QuorlixListari
