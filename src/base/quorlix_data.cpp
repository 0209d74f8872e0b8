/*
 * Resolves shipped data files by trying each search folder in order and returning the first
 * existing match, after refusing names that could reach outside those folders. find() tries the
 * subfolders only when the plain name is found nowhere. folder() picks the first search folder
 * holding lang/ or new_company.sql. Report files go to a per-user folder that is created on every
 * request.
 */
#include "quorlix_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef QUORLIX_BUILD_DATA_DIR
// An empty build folder is left out of the search list.
#define QUORLIX_BUILD_DATA_DIR ""
#endif
#ifndef QUORLIX_INSTALL_DATA_DIR
#define QUORLIX_INSTALL_DATA_DIR "/usr/local/share/qtQuorlix"
#endif

namespace QuorlixData {

QStringList searchFolders()
{
    QStringList folders;
    const QString env = qEnvironmentVariable("QUORLIX_DATA_DIR");
    if (!env.isEmpty())
        folders << env;
    if (QCoreApplication::instance()) {
        const QString app = QCoreApplication::applicationDirPath();
        // The share folder beside the program's folder, cleaned so that removeDuplicates can match
        // it against the other entries.
        folders << app << QDir::cleanPath(app + QStringLiteral("/../share/qtQuorlix"));
    }
    folders << QStringLiteral(QUORLIX_INSTALL_DATA_DIR);
    const QString build = QStringLiteral(QUORLIX_BUILD_DATA_DIR);
    if (!build.isEmpty())
        folders << build;
    // The first occurrence is kept, so precedence holds when, say, the environment variable names
    // the program's own folder.
    folders.removeDuplicates();
    return folders;
}

bool isSafeRelativeName(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'))
        || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &p : parts)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    return true;
}

QString path(const QString &name)
{
    if (!isSafeRelativeName(name))
        return QString();
    for (const QString &folder : searchFolders()) {
        const QFileInfo fi(folder + QLatin1Char('/') + name);
        if (fi.isFile())
            return fi.absoluteFilePath();
    }
    return QString();
}

QString find(const QString &name, const QStringList &subfolders)
{
    QString p = path(name);
    // Stops at the first hit: "validint.sql" with {"gest"} tries "validint.sql", then
    // "gest/validint.sql".
    for (int i = 0; p.isEmpty() && i < subfolders.size(); ++i) {
        QString sub = subfolders.at(i);
        if (!sub.isEmpty() && !sub.endsWith(QLatin1Char('/')))
            sub += QLatin1Char('/');
        p = path(sub + name);
    }
    return p;
}

QString folder()
{
    for (const QString &f : searchFolders())
        if (QFileInfo(f + QStringLiteral("/lang")).isDir() || QFileInfo(f + QStringLiteral("/new_company.sql")).isFile())
            return QDir(f).absolutePath();
    return QString();
}

QString reportsFolder()
{
    QString base = qEnvironmentVariable("QUORLIX_REPORTS_DIR");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/qtQuorlix/reports");
    QDir().mkpath(base);
    return base;
}

QString reportPath(const QString &bareName)
{
    // fileName() drops any folder part, so "../x/r.txt" becomes reportsFolder() + "/r.txt".
    return reportsFolder() + QLatin1Char('/') + QFileInfo(bareName).fileName();
}

} // namespace QuorlixData
