/*
 * Connects the three listing engines to the shared QListingEngine. Each run sets the engine's
 * parameters and clears the status bar. When no id was given it lets the user pick a definition,
 * then passes the id to runDefinition. The engines differ in the users column and settings key
 * their chooser remembers, in which processing class handles a preparation line, and in how that
 * class's outcome is judged.
 */
#include "qlistari.h"

#include "qprelucrari.h"
#include "quorlix_globals.h"

#include <QCoreApplication>
#include <QStatusBar>

namespace {

void startRun()
{
    if (g_statusBar)
        g_statusBar->clearMessage();
    // Handles pending non-input events so the cleared status bar repaints before a long run,
    // without letting clicks or keys through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QGestListari::QGestListari()
    : QListingEngine(dialect(QuorlixPrintouts::Engine::Stock))
{
}

int QGestListari::runListing(const QString &paramS, const QString &codePrefix, int paramI, int mode, int idDialog)
{
    setParamI(paramI);
    // Reset before the chooser, whose pick is read from m_listingId once it returns.
    m_listingId = 0;
    setParamS(paramS);
    m_codePrefix = codePrefix;
    startRun();
    if (mode == 0) {
        if (!chooseListing())
            return QuorlixListing::Cancelled;
        idDialog = m_listingId;
    }
    // Only mode 1 appends to the existing output; modes 0 and 2 start from an emptied output.
    return runDefinition(QString::number(idDialog), mode == 1);
}

bool QGestListari::chooseListing()
{
    return QListingEngine::chooseListing(m_codePrefix, QStringLiteral("quorlix.gest_users"),
                                         QStringLiteral("gest_print_dialog_position"), QStringLiteral("gestlist/sized"));
}

bool QGestListari::runProcessing(const QString &line)
{
    QGestPrelucrariListari processing;
    // A processing failure and a user cancel both make this return true.
    const bool failed = processing.runProcessing(1, line);
    return failed || processing.wasCancelled();
}

QQuorlixListari::QQuorlixListari()
    : QListingEngine(dialect(QuorlixPrintouts::Engine::Accounting))
{
}

int QQuorlixListari::runListing(const QString &paramS, const QString &codePrefix, bool idGiven,
                                const QString &idDialog)
{
    m_listingId = 0;
    setParamS(paramS);
    m_codePrefix = codePrefix;
    startRun();
    QString id = idDialog;
    if (!idGiven) {
        if (!chooseListing())
            return QuorlixListing::Cancelled;
        id = QString::number(m_listingId);
    }
    return runDefinition(id, false);
}

bool QQuorlixListari::chooseListing()
{
    return QListingEngine::chooseListing(m_codePrefix, QStringLiteral("quorlix.quorlix_users"),
                                         QStringLiteral("print_dialog_position"), QStringLiteral("list/sized"));
}

bool QQuorlixListari::runProcessing(const QString &line)
{
    QPrelucrari processing;
    // Unlike the stock engine, this engine passes its paramS on to the processing.
    const bool failed = processing.runProcessing(1, line, m_paramS);
    return failed || processing.wasCancelled();
}

QSalarListari::QSalarListari()
    : QListingEngine(dialect(QuorlixPrintouts::Engine::Payroll))
{
}

int QSalarListari::runListing(const QString &paramS, const QString &codePrefix)
{
    setParamS(paramS);
    m_codePrefix = codePrefix;
    m_listingId = 0;
    startRun();
    if (!chooseListing())
        return QuorlixListing::Cancelled;
    return runDefinition(QString::number(m_listingId), false);
}

bool QSalarListari::chooseListing()
{
    return QListingEngine::chooseListing(m_codePrefix, QStringLiteral("quorlix.quorlix_users"),
                                         QStringLiteral("salar_print_dialog_position"),
                                         QStringLiteral("salarlist/sized"));
}

// The payroll listing goes on whatever the processing did.
bool QSalarListari::runProcessing(const QString &line)
{
    // The processing's result is returned directly; wasCancelled is not consulted here.
    QPrelucrari processing;
    return processing.runProcessing(1, line, m_paramS);
}
