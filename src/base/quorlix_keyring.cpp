/*
 * Reads, writes and forgets login passwords under one keyring service name, each entry keyed by
 * user@host:port. Each call first uses the matching function of a backend installed through
 * setBackend; only when that function is empty does it run a QtKeychain job. The job is started
 * and waited for in a local event loop, so the call returns with the answer. Failures become
 * translated plain-language text. A missing entry is not reported as an error on read, and counts
 * as success on remove.
 */
#include "quorlix_keyring.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace QuorlixKeyring {

namespace {

const QString service = QStringLiteral("qtQuorlix-2");
Backend s_backend;

// The jobs are asynchronous; the login waits for each in a local loop.
void runJob(QKeychain::Job &job)
{
    // The job sits on the caller's stack, so it must not delete itself after finishing while the
    // caller still reads its result.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // User input is held back while waiting, so the window cannot be used during the keyring call;
    // other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// What went wrong, as the user can act on it; the keyring's own text follows
// where it adds something.
QString plainError(const QKeychain::Job &job)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("QuorlixKeyring", text); };
    QString text;
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        text = tr("Nu exista un portofel de parole (keyring) pornit in aceasta sesiune.");
        break;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        text = tr("Portofelul de parole (keyring) a refuzat accesul; poate este blocat.");
        break;
    default:
        text = tr("Portofelul de parole (keyring) nu a raspuns.");
        break;
    }
    const QString detail = job.errorString().trimmed();
    // The keyring's own text is appended only when it says more than the generic "Unknown error".
    if (!detail.isEmpty() && detail.compare(QLatin1String("Unknown error"), Qt::CaseInsensitive) != 0)
        text += QLatin1Char(' ') + tr("Detalii: %1").arg(detail);
    return text;
}

} // namespace

QString accountKey(const QString &user, const QString &host, int port)
{
    // For example, user "admin", host "db" and port 3306 give "admin@db:3306".
    return user + QLatin1Char('@') + host + QLatin1Char(':') + QString::number(port);
}

bool readPassword(const QString &account, QString *password, QString *error)
{
    if (error)
        error->clear();
    if (s_backend.read) {
        const bool found = s_backend.read(account, password);
        if (!found && error && s_backend.readError)
            *error = s_backend.readError(account);
        return found;
    }
    QKeychain::ReadPasswordJob job(service);
    job.setKey(account);
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        // A missing entry returns false but leaves `error` empty, so callers can tell "no saved
        // password" from a failing keyring.
        if (error && job.error() != QKeychain::EntryNotFound)
            *error = plainError(job);
        return false;
    }
    *password = job.textData();
    return true;
}

bool writePassword(const QString &account, const QString &password, QString *error)
{
    if (s_backend.write)
        return s_backend.write(account, password, error);
    QKeychain::WritePasswordJob job(service);
    job.setKey(account);
    job.setTextData(password);
    runJob(job);
    if (job.error() != QKeychain::NoError) {
        if (error)
            *error = plainError(job);
        return false;
    }
    return true;
}

bool removePassword(const QString &account, QString *error)
{
    if (s_backend.remove)
        return s_backend.remove(account, error);
    QKeychain::DeletePasswordJob job(service);
    job.setKey(account);
    runJob(job);
    // Deleting an entry that does not exist counts as success.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        if (error)
            *error = plainError(job);
        return false;
    }
    return true;
}

// The whole backend is replaced; a Backend whose functions are all empty sends every call back to
// the desktop keyring.
void setBackend(const Backend &backend) { s_backend = backend; }

} // namespace QuorlixKeyring
