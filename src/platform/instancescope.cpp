/*
 * Derives the names that locate a running instance from the executable's file name. The
 * shared-memory key embeds the socket path, so both change together.
 */
#include "instancescope.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace InstanceScope {

QString executableFileName()
{
    // The kernel keeps this link to the running binary, so no argv is needed.
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(target).fileName();
}

QString localServerName(const QString &exeFileName)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QLatin1Char('/') + exeFileName;
    // The temporary folder is shared between users, so the user id keeps their names apart.
    return QDir::tempPath() + QLatin1Char('/') + exeFileName + QLatin1Char('-')
        + QString::number(getuid());
}

QString sharedMemoryKey(const QString &baseKey, const QString &exeFileName)
{
    return baseKey + QLatin1Char(':') + localServerName(exeFileName);
}

// baseName() stops at the first dot: "tool.bin" gives the folder "tool".
QString appDataDirFor(const QString &exeFileName)
{
    // QCoreApplication names the data folder after the executable's base name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QLatin1Char('/') + QFileInfo(exeFileName).baseName();
}

} // namespace InstanceScope
