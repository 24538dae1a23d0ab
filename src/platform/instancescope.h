#pragma once

#include <QString>

// Where one user's running instance of the program can be found. Both the
// shared-memory key and the local-server name are per user, so another
// user's instance on the same machine never blocks ours.
namespace InstanceScope {

// File name of the running executable (what QFileInfo(applicationFilePath())
// .fileName() gives), usable before the application object exists.
QString executableFileName();

// Full path of the local server's socket: in $XDG_RUNTIME_DIR when that is a
// folder, otherwise in the temporary folder with the user id in the name.
QString localServerName(const QString &exeFileName);

// Shared-memory key for the same scope.
QString sharedMemoryKey(const QString &baseKey, const QString &exeFileName);

// The application-data folder the program will use, computed without the
// application object (the folder is named after the executable).
QString appDataDirFor(const QString &exeFileName);

} // namespace InstanceScope
