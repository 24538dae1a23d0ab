// The data manager's INI readers fed arbitrary files: the theme file the
// user may place beside the program (theme 4 with the configuration switch
// on), and the user INI read at start-up.

#include "fuzztargets.h"

#include "ddatamanager.h"
#include "logcollectclass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char *>(data), qint64(size));
}

} // namespace

// The data manager's test access (it names this class its friend).
class TestDataManager
{
public:
    static DDataManager *make() { return new DDataManager(); }
    static void destroy(DDataManager *d)
    {
        delete d->log;
        delete d;
    }
    static void setUserConfig(DDataManager *d, bool on) { d->userConfig = on; }
};

namespace fuzz {

int themeIni(const uint8_t *data, size_t size)
{
    scratchDir();
    static DDataManager *dm = [] {
        DDataManager *d = TestDataManager::make();
        TestDataManager::setUserConfig(d, true);
        return d;
    }();
    const QString path = dm->themeFilePath(4);
    writeFile(path, data, size);
    dm->setBgImageIsUsing(size % 2 == 1);
    dm->loadThemeColors(4);
    const ThemeColors colours = dm->getThemeColors();
    for (int i = 0; i < ThemeColors::colorCount; ++i)
        dm->normalizeColor(colours.field(i));
    dm->getFont(0);
    QFile::remove(path);
    return 0;
}

int userIni(const uint8_t *data, size_t size)
{
    scratchDir();
    // Each data manager opens the daily log and never closes it (it lives as
    // long as the program); a file where the log folder belongs keeps these
    // short-lived ones from holding a descriptor each.
    static const bool noLog = [] {
        const QString app = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(app);
        QDir(app + QStringLiteral("/LogCollect")).removeRecursively();
        QFile f(app + QStringLiteral("/LogCollect"));
        return f.open(QIODevice::WriteOnly);
    }();
    Q_UNUSED(noLog)
    DDataManager *probe = TestDataManager::make(); // creates the folders
    const QString ini = probe->getUserIniPath();
    TestDataManager::destroy(probe);
    writeFile(ini, data, size);
    DDataManager *dm = TestDataManager::make();
    dm->getThemeColors();
    dm->getVersionChanged();
    TestDataManager::destroy(dm);
    return 0;
}

} // namespace fuzz
