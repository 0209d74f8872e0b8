/*
 * Builds a tabbed settings dialog from a Spec. On the left it can show the current page's picture,
 * a photo, or nothing. On the right it shows an optional header, then a tab widget filled first
 * from a catalogue table and then with the spec's fixed pages, and a row of buttons. Each page is
 * a QSettingsBaseTab that keeps guarded pointers to the line edits it wants verified. OK runs
 * verifyQuorlixInputLines, which checks every page's fields and cross-field rules before any page
 * saves, and accepts only once every save succeeds. The window size and current tab come from
 * QSettings under the spec's keys in the constructor and go back there in the destructor.
 */
#include "qsettingstabdialog.h"

#include "qpayrolllineedits.h"
#include "qquorlixlineedit.h"
#include "quorlix_db.h"
#include "quorlix_globals.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSvgWidget>
#include <QVBoxLayout>

QSettingsBaseTab::QSettingsBaseTab(const QString &dialogId, QWidget *parent)
    : QWidget(parent), m_dialogId(dialogId)
{
}

QSettingsBaseTab::~QSettingsBaseTab()
{
    // The list holds QPointer guards only; clearing it releases the guards and deletes none of the
    // line edits.
    m_verify.clear();
}

void QSettingsBaseTab::addLineEdit(QQuorlixLineEdit *edit)
{
    // Kept as a QPointer so that an edit destroyed later is skipped by verifyPage and
    // verificationList rather than dereferenced. Duplicates are not filtered, so an edit added
    // twice is verified twice.
    m_verify.append(edit);
}

bool QSettingsBaseTab::verifyPage()
{
    // Fields are visited in the order they were added, and the page stops at the first refusal, so
    // later fields are not verified at all. An empty list, or one whose edits are all gone,
    // passes.
    for (const QPointer<QQuorlixLineEdit> &edit : std::as_const(m_verify))
        if (edit && !edit->verify())
            return false;
    return true;
}

QList<QQuorlixLineEdit *> QSettingsBaseTab::verificationList() const
{
    QList<QQuorlixLineEdit *> list;
    // Only edits still alive are returned, so the list can be shorter than the number of
    // addLineEdit calls made.
    for (const QPointer<QQuorlixLineEdit> &edit : m_verify)
        if (edit)
            list << edit.data();
    return list;
}

QPushButton *QSettingsBaseTab::addDefaultButton(QBoxLayout *layout)
{
    // The button belongs to the page and is returned unconnected; the page wires its own reset
    // behaviour to it.
    auto *defaults = new QPushButton(QIcon(g_iconBack), tr("Default"), this);
    defaults->setObjectName(QStringLiteral("defaultButton"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(defaults);
    // This outer stretch in the page's layout pushes the button row to the bottom; the inner
    // stretch in the row pushes the button to the right edge.
    layout->addStretch(1);
    layout->addLayout(bottom);
    return defaults;
}

QSettingsTabDialog::QSettingsTabDialog(const Spec &spec, QWidget *parent)
    : QDialog(parent), m_spec(spec)
{
    setWindowIcon(QIcon(m_spec.icon));
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    // A size stored earlier wins; otherwise the spec's default size is used.
    resize(s.value(m_spec.sizeKey, m_spec.defaultSize).toSize());
    // Read now but applied only after every tab has been added, because setCurrentIndex needs the
    // pages to exist.
    const int storedPage = s.value(m_spec.pageKey, m_spec.defaultPage).toInt();

    auto *left = new QVBoxLayout;
    if (m_spec.beside == Spec::Beside::PagePicture) {
        m_picture = new QSvgWidget(this);
        // An invalid global button size falls back to a 96×96 picture area.
        m_picture->setFixedSize(g_configButtonSize.isValid() ? g_configButtonSize : QSize(96, 96));
        left->addWidget(m_picture);
    } else if (m_spec.beside == Spec::Beside::Photo) {
        m_photo = new QPhotoLabel(this);
        m_photo->setObjectName(QStringLiteral("photoLabel"));
        left->addWidget(m_photo);
    }
    // Photo gets both the photo and a header, while Header gets only the header; the header sits
    // above the tabs in the right column, not in the left one.
    if (m_spec.beside == Spec::Beside::Photo || m_spec.beside == Spec::Beside::Header) {
        m_header = new QLabel(this);
        m_header->setObjectName(QStringLiteral("headerLabel"));
        m_header->setTextFormat(Qt::RichText);
        m_header->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    left->addStretch(1);

    m_tabs = new QTabWidget;

    // Catalogue pages are read only when the spec names a table and provides a factory; the
    // factory receives each row's id_dialog and may return null, which addPage skips.
    if (!m_spec.dialogsTable.isEmpty() && m_spec.catalogueTab) {
        QSqlQuery q(QuorlixDb::company());
        // The picture column is spliced into the SQL only when its name passes isSafeIdentifier;
        // otherwise the query selects two columns and every catalogue page gets an empty picture
        // name.
        const bool pictures = QuorlixDb::isSafeIdentifier(m_spec.pictureColumn);
        if (!QuorlixDb::exec(q, QStringLiteral("SELECT id_dialog, name_dialog") + QuorlixDb::localeSuffix()
                                    + (pictures ? QStringLiteral(", ") + QuorlixDb::quoteIdentifier(m_spec.pictureColumn)
                                                : QString())
                                    + QStringLiteral(" FROM quorlix.") + QuorlixDb::quoteIdentifier(m_spec.dialogsTable)
                                    + QStringLiteral(" ORDER BY code_dialog")))
            QuorlixDb::reportError(q.lastError(), this, tr("Eroare"));
        // After a failed query next() returns false, so an error leaves out the catalogue pages
        // while the fixed pages below are still added.
        while (q.next())
            addPage(m_spec.catalogueTab(q.value(0).toString()), q.value(1).toString(),
                    pictures ? q.value(2).toString() : QString());
    }
    // Fixed pages always follow the catalogue's, so their tab indices shift with the number of
    // catalogue rows; captions are translated here in the dialog's context.
    for (const FixedPage &fixed : std::as_const(m_spec.fixedPages))
        addPage(fixed.create(), tr(fixed.caption), fixed.picture);

    auto *buttons = new QHBoxLayout;
    if (m_spec.layoutButtons) {
        auto *save = new QPushButton(QIcon(g_iconSave), tr("Save configuration"), this);
        auto *load = new QPushButton(QIcon(g_iconLoad), tr("Load configuration"), this);
        save->setObjectName(QStringLiteral("saveConfigurationButton"));
        load->setObjectName(QStringLiteral("loadConfigurationButton"));
        buttons->addWidget(save);
        buttons->addWidget(load);
        // The lambdas call the virtual slots at click time, after construction has finished, so a
        // subclass override such as QDetaliiTabDialog's is reached.
        connect(save, &QPushButton::clicked, this, [this] { saveLayoutRequested(); });
        connect(load, &QPushButton::clicked, this, [this] { loadLayoutRequested(); });
    }
    buttons->addStretch(1);
    QPushButton *cancel = nullptr;
    if (m_spec.closeOnly) {
        m_ok = new QPushButton(QIcon(g_iconOk), tr("Close"), this);
        m_ok->setObjectName(QStringLiteral("closeButton"));
        m_ok->setDefault(true);
        buttons->addWidget(m_ok);
    } else {
        m_ok = new QPushButton(QIcon(g_iconOk), tr("OK"), this);
        cancel = new QPushButton(QIcon(g_iconCancel), tr("Cancel"), this);
        m_ok->setObjectName(QStringLiteral("okButton"));
        cancel->setObjectName(QStringLiteral("cancelButton"));
        m_ok->setDefault(true);
        buttons->addWidget(m_ok);
        buttons->addWidget(cancel);
    }

    auto *right = new QVBoxLayout;
    if (m_header)
        right->addWidget(m_header);
    right->addWidget(m_tabs);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);

    if (m_spec.closeOnly) {
        // With closeOnly, Close accepts at once: no page is verified, checked or saved.
        connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        connect(m_ok, &QPushButton::clicked, this, &QSettingsTabDialog::verifyQuorlixInputLines);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    // This is the only route to accept from OK: verifyQuorlixInputLines emits this signal after
    // every page has verified and saved.
    connect(this, &QSettingsTabDialog::endVerifyQuorlixInputLines, this, &QDialog::accept);
    connect(m_tabs, &QTabWidget::currentChanged, this, &QSettingsTabDialog::changePicture);
    setWindowTitle(m_spec.title);
    // An out-of-range stored page is ignored here, and the tab widget keeps showing its first tab.
    if (storedPage >= 0 && storedPage < m_tabs->count())
        m_tabs->setCurrentIndex(storedPage);
    // Called with the raw stored value even when it is out of range, because changePicture then
    // falls back to page 0; for example, a stored 5 with three tabs shows the first page's
    // picture.
    changePicture(storedPage);
}

QSettingsTabDialog::~QSettingsTabDialog()
{
    QSettings s(QStringLiteral("Dorvanek"), QStringLiteral("qtQuorlix-2"));
    // currentIndex is -1 when the dialog has no tabs, and that value is what gets stored.
    m_lastPage = m_tabs->currentIndex();
    s.setValue(m_spec.pageKey, m_lastPage);
    s.setValue(m_spec.sizeKey, size());
}

void QSettingsTabDialog::addPage(QSettingsBaseTab *page, const QString &caption, const QString &picture)
{
    // Skipping a null page keeps m_pages, the tabs and m_pictures aligned index for index, which
    // changePicture and verifyQuorlixInputLines rely on.
    if (!page)
        return;
    m_pages << page;
    m_tabs->addTab(page, caption);
    m_pictures << picture;
}

void QSettingsTabDialog::verifyQuorlixInputLines()
{
    const int n = m_tabs->count();
    // Each page runs verifyPage and then checkPage; the first page that fails becomes the current
    // tab, and no page saves.
    for (int i = 0; i < n && i < m_pages.size(); ++i)
        if (!m_pages.at(i)->verifyPage() || !m_pages.at(i)->checkPage()) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    // A page that could not store itself keeps the dialog open with what was
    // typed (the page has told why).
    for (int i = 0; i < n && i < m_pages.size(); ++i)
        if (!m_pages.at(i)->saveTab()) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    // Reaching here means every page verified, checked and saved; the connected accept closes the
    // dialog.
    emit endVerifyQuorlixInputLines();
}

void QSettingsTabDialog::changePicture(int index)
{
    // Without the picture widget (any Beside other than PagePicture) or without pages there is
    // nothing to show.
    if (m_pictures.isEmpty() || !m_picture)
        return;
    // A stored page that names no tab (pages removed, a loaded layout): the
    // tab widget shows its first page, and so does the picture.
    if (index < 0 || index >= m_pictures.size()) {
        index = 0;
        // Switching the tab fires currentChanged, which re-enters this slot with 0; both calls
        // load the same picture.
        if (m_tabs->currentIndex() != 0)
            m_tabs->setCurrentIndex(0);
    }
    m_currentPicture = m_pictures.at(index);
    // Picture names are file names under the ":images/" resource prefix.
    m_picture->load(QStringLiteral(":images/") + m_currentPicture);
}
