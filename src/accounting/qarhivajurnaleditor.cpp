/*
 * Sets up the journal frame as a read-only archive view. The base class gets the "arhiva" prefix.
 * The window size, both splitter layouts, the minimum amount-column width and the remembered
 * journal and centraliser ids come from the settings store before the frame is built, filled and
 * wired. buildActions adds the archive's keys and tool buttons and lays the window out.
 * saveSettings writes the same keys back, and the destructor calls it, so closing the window keeps
 * them.
 */
#include "qarhivajurnaleditor.h"

#include "qquorlixcombobox.h"
#include "qquorlixtableview.h"
#include "qquorlixtoolbutton.h"
#include "quorlix_accounting_hooks.h"
#include "quorlix_globals.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

QArhivaJurnalEditor::QArhivaJurnalEditor(const QString &title, QWidget *parent)
    : QJournalFrame(QStringLiteral("arhiva"), parent)
{
    QSettings settings;
    resize(settings.value(QStringLiteral("jurnalt/Size"), QSize(1200, 770)).toSize());
    // Each QSize only carries a pair of pane sizes: width is the first pane and height the second,
    // as buildFrame passes them to setSizes.
    const QSize opSplit(settings.value(QStringLiteral("jurnalt/ospsize1"), 350).toInt(),
                        settings.value(QStringLiteral("jurnalt/ospsize2"), 170).toInt());
    const QSize docSplit(settings.value(QStringLiteral("jurnalt/dspsize1"), 520).toInt(),
                         settings.value(QStringLiteral("jurnalt/dspsize2"), 520).toInt());
    // m_minWidth is the least width given to the amount columns of the operations and totals lists
    // through widenColumns; it is 100 when nothing is stored.
    m_minWidth = settings.value(QStringLiteral("jurnalt/totalsize"), 100).toInt();
    // An id that is not a positive whole number becomes empty, so loadJournals then falls back to
    // the first journal.
    m_jurnalId = storedId(settings.value(settingsKey("/idjurnale")));
    m_centrId = storedId(settings.value(settingsKey("/idcentr")));

    // The order matters. The combos, views and models must exist before headers are set and
    // actions laid out. The working date must be read before the first documents statement.
    // connectFrame must run before startFrame, so that its refreshCentralizatoare runs the whole
    // chain and its empty-state signals reach the actions connected in buildActions.
    buildFrame(opSplit, docSplit);
    setDocumentHeaders();
    readWorkingDate();
    loadJournals(false);
    buildActions();
    connectFrame();
    connect(m_docView, &QAbstractItemView::doubleClicked, this, &QJournalFrame::operatiiFocus);
    connect(m_opView, &QAbstractItemView::doubleClicked, this, &QJournalFrame::documenteReloadFromOperatii);
    startFrame(title);
}

// The shared search and side keys belong to the journals editor: this window
// only read them, so it leaves them as they are.
QArhivaJurnalEditor::~QArhivaJurnalEditor() { saveSettings(); }

void QArhivaJurnalEditor::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("jurnalt/Size"), size());
    const QList<int> op = m_opSplit->sizes();
    const QList<int> doc = m_docSplit->sizes();
    settings.setValue(QStringLiteral("jurnalt/ospsize1"), op.value(0));
    settings.setValue(QStringLiteral("jurnalt/ospsize2"), op.value(1));
    settings.setValue(QStringLiteral("jurnalt/dspsize1"), doc.value(0));
    settings.setValue(QStringLiteral("jurnalt/dspsize2"), doc.value(1));
    settings.setValue(QStringLiteral("jurnalt/totalsize"), m_minWidth);
    settings.setValue(settingsKey("/idjurnale"), m_jurnalId);
    settings.setValue(settingsKey("/idcentr"), m_centrId);
}

void QArhivaJurnalEditor::buildActions()
{
    auto act = [this](const QString &icon, const QString &caption, const QKeySequence &key, auto slot) {
        return addSlotAction(icon, caption, key, slot);
    };
    addFocusActions();
    QAction *cList =
        act(g_iconPrint, tr("Listare centralizatoare - L"), QKeySequence(Qt::Key_L), &QJournalFrame::centralizatoareList);
    QAction *cRefresh = act(g_iconRefresh, tr("Reluare centralizatoare - ^C"), QKeySequence(Qt::CTRL | Qt::Key_C),
                            &QJournalFrame::centralizatoareFocus);
    // The F9 in these captions comes from the views' f9Signal, connected in connectFrame, not from
    // a shortcut on the action.
    QAction *dSearch = act(g_iconSearch, tr("Cautare document - F9"), {}, &QJournalFrame::documenteSearch);
    QAction *dImport = act(g_iconIntrari, tr("Import din Tarvel"), {}, &QJournalFrame::documenteImport);
    QAction *oSearch = act(g_iconSearch, tr("Cautare operatii - F9"), {}, &QJournalFrame::operatiiSearch);
    QAction *oDoc = act(g_iconIntrari, tr("Documente - ^Z"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                        &QJournalFrame::documenteReloadFromOperatii);
    QAction *quit = act(g_iconQuit, tr("Inchide - Esc"), {}, &QWidget::close);

    // With no printer registered, the list action stays disabled for good; with one, it follows
    // whether the centraliser combo is empty.
    if (QuorlixAccountingHooks::centralizatorPrinter())
        connect(this, &QJournalFrame::centralizatoareComboIsEmpty, cList, &QAction::setDisabled);
    else
        cList->setEnabled(false); // no printout registered
    connect(this, &QJournalFrame::operatiiModelIsEmpty, oDoc, &QAction::setDisabled);

    auto *top = new QHBoxLayout;
    auto *body = new QHBoxLayout;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body);
    top->addWidget(m_jurnaleCombo);
    top->addWidget(m_centrCombo);
    // Hidden tool buttons: only the combos and the splitter are placed, and no button is made from
    // the actions above.
    if (g_toolButtonHide) {
        top->addStretch();
        body->addWidget(m_docSplit);
        return;
    }
    top->addWidget(addButton(cList));
    top->addWidget(addButton(cRefresh));
    top->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(addButton(dSearch));
    left->addWidget(addButton(dImport));
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(addButton(oSearch));
    right->addWidget(addButton(oDoc));
    right->addStretch();
    right->addWidget(addButton(quit));
    body->addLayout(left);
    body->addWidget(m_docSplit);
    body->addLayout(right);
}
