#include "fuzztargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace fuzz {

QString scratchDir()
{
    static QString dir = [] {
        // Never reach a real desktop or the user's files.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        const QByteArray base = qgetenv("QARVIX_TEST_TMP");
        const QString parent = base.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(base);
        QDir().mkpath(parent);
        auto *tmp = new QTemporaryDir(parent + QStringLiteral("/fuzz-XXXXXX"));
        const QString path = tmp->path();
        qputenv("XDG_DATA_HOME", QFile::encodeName(path + QStringLiteral("/data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path + QStringLiteral("/config")));
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "qarvix_fuzz";
            static char *argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
        // Removed when the process ends normally.
        static std::unique_ptr<QTemporaryDir> keep(tmp);
        return path;
    }();
    return dir;
}

} // namespace fuzz
