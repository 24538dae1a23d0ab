/*
 * Checks that the desktop path exists as a folder, since Qt may name one that is absent.
 */
#include "desktopfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString desktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}
