#include "fuzztargets.h"
#include "scratch.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace fuzz {

QString scratchDir()
{
    static QString dir = [] {
        // Never reach a real desktop or the user's files: the fuzzers also
        // run outside CTest, and in memory (/dev/shm) where they can.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        auto *tmp = new testsupport::ScratchDir(QStringLiteral("fuzz"));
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
