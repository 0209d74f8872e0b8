/*
 * Shows the file and grouping choices of the sales import and saves them through the search state.
 * The constructor restores m_state first, so the file edit starts with the saved name. It then
 * builds the file row by hand (label, edit and chooser button), binds the edit to the file-name
 * key and adds the grouping choices through the form. setFileName fills the edit from a file
 * dialog and records the chosen folder, and buildQuery stores the state.
 */
#include "qsapelimportsearchdialog.h"

#include "qquorlixtoolbutton.h"
#include "qstandardlineedits.h"
#include "quorlix_globals.h"
#include "quorlix_ui.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QLayout>

using namespace QFilterSearch;

namespace {
const char *const kFileGroup = QT_TRANSLATE_NOOP("Dialog", "Fisier cu vanzari");
const char *const kChooser = QT_TRANSLATE_NOOP("Dialog", "Nume fisier");

QList<Field> fileField()
{
    // A single field with a null factory and an empty default; the constructor reuses its label
    // for the label it builds itself.
    return {{QT_TRANSLATE_NOOP("Dialog", "&Nume fisier"), SapelImport::fileNameKey(), nullptr, QString()}};
}
} // namespace

QSapelImportSearchDialog::QSapelImportSearchDialog(const QString &title, QWidget *parent)
    : QQuorlixDialog(title, parent)
    , m_state(makeState(SapelImport::sizeKey(), fileField(), {SapelImport::groupings()}))
{
    restore(m_state, this);

    SearchForm form(this, &m_state);
    auto *fileGroup = new QGroupBox(form.translate(kFileGroup), this);
    auto *grid = new QGridLayout(fileGroup);
    m_fileName = new QNoEmptyLineEdit(true, m_state.text(SapelImport::fileNameKey()), fileGroup);
    addLineEdit(m_fileName);
    m_state.bind(SapelImport::fileNameKey(), m_fileName);
    auto *label = new QLabel(form.translate(fileField().first().label), fileGroup);
    // The buddy lets the label's & shortcut move focus to the edit.
    label->setBuddy(m_fileName);
    auto *chooser = new QQuorlixToolButton(fileGroup);
    chooser->setIcon(QIcon(g_iconShowList));
    if (g_toolIconSize.isValid())
        chooser->setIconSize(g_toolIconSize);
    chooser->setText(form.translate(kChooser));
    chooser->setToolTip(tr("Fisier"));
    // With no focus policy, Tab skips the chooser.
    chooser->setFocusPolicy(Qt::NoFocus);
    connect(chooser, &QQuorlixToolButton::clicked, this, &QSapelImportSearchDialog::setFileName);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_fileName, 0, 1);
    grid->addWidget(chooser, 0, 2);
    layout()->addWidget(fileGroup);

    addChoices(form, form.bottomRow(), QT_TRANSLATE_NOOP("Dialog", "Grupare"), SapelImport::groupings());
    form.addSearchButton();
}

void QSapelImportSearchDialog::setFileName()
{
    QSettings settings;
    // QSettings falls back to "./" only when the key has never been written.
    const QString folder = settings.value(SapelImport::currentDirKey(), QStringLiteral("./")).toString();
    const QString name =
        QuorlixUi::getOpenFileName(this, tr("Open File"), folder, QStringLiteral("*.txt | *.TXT"));
    if (!name.isEmpty())
        m_fileName->setText(name);
    // A cancelled choice stores an empty folder: the next chooser opens in the
    // working directory.
    settings.setValue(SapelImport::currentDirKey(), name.isEmpty() ? QString() : QFileInfo(name).absolutePath());
}

QString QSapelImportSearchDialog::buildQuery()
{
    store(m_state, this);
    return QString();
}
