/*
 * Sets up the process-wide data in the constructor and then serves it to the GUI and the device
 * threads. Start-up runs in a fixed order: folders, log, user settings, default settings, theme,
 * version check, because each step uses what earlier ones stored. The supported device list and
 * the log have their own mutexes; the other members have no lock. Theme colours pass from an INI
 * file through normalizeColor into themeColors, from which the title and text fonts are rebuilt.
 */
#include "ddatamanager.h"

#include "corelog.h"
#include "dailylog.h"
#include "logcollectclass.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Creates a folder with every missing parent; false when it is not there
// afterwards or cannot be written.
bool makeDir(const QString &path)
{
    return QDir().mkpath(path) && QFileInfo(path).isWritable();
}

// The place a write to path ends in: links followed (a dangling one too),
// the missing rest of the path appended to its nearest existing folder.
QString writtenPlace(const QString &path, int linksLeft = 40)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // A dangling link does not count as existing, so it reaches the link branch below.
    if (info.exists())
        return info.canonicalFilePath();
    // The budget of 40 links ends the recursion when links point at each other.
    if (info.isSymLink() && linksLeft > 0)
        return writtenPlace(info.symLinkTarget(), linksLeft - 1);
    const QString parent = info.path();
    // The root is its own parent, which stops the climb.
    if (parent == info.filePath())
        return parent;
    // If /data/app links to /srv/app and has no folder a, then /data/app/a/b.ini becomes
    // /srv/app/a/b.ini.
    return QDir::cleanPath(writtenPlace(parent, linksLeft) + QLatin1Char('/') + info.fileName());
}

} // namespace

DDataManager *DDataManager::getInstance()
{
    // The static makes creation happen once, and the host is installed only after the constructor
    // has finished. Code run by the constructor must use the object passed to it: calling
    // getInstance there would re-enter this initialisation.
    static DDataManager *instance = [] {
        auto *data = new DDataManager();
        HidHost::install(data);
        return data;
    }();
    return instance;
}

DDataManager::DDataManager()
{
    // Qt builds this path from the organisation and application names, so they must be set before
    // the first getInstance call.
    appDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    // The order matters: the indices below pick the folders by position.
    const QString folders[] = {QStringLiteral("UserConfig"), QStringLiteral("UserGifTempDir"),
                               QStringLiteral("UserDownloadingTempDir"),
                               QStringLiteral("UserLastDownloadTempDir"), QStringLiteral("LogCollect")};
    QString paths[5];
    for (int i = 0; i < 5; ++i) {
        paths[i] = QStringLiteral("%1/%2").arg(appDataDir, folders[i]);
        if (!makeDir(paths[i]))
            unwritableFolders.append(paths[i]);
    }
    userConfigDir = paths[0];
    userGifTempDir = paths[1];
    userDownloadingTempDir = paths[2];
    userLastDownloadTempDir = paths[3];

    log = new LogCollectClass();
    log->open(paths[4].toLocal8Bit().constData(), true);
    dailylog::startCollecting(*this);
    // Said after the log is open, so that it reaches the log when only
    // another folder failed.
    for (const QString &folder : qAsConst(unwritableFolders)) {
        qCWarning(lcCore).noquote() << "The folder can not be created:" << folder;
        writeLog(QStringLiteral("The folder can not be created: ") + folder);
    }

    // Needs userConfigDir, since the settings path is built from it.
    UserSettings user = userSettings();
    int themeIndex = 0;
    if (user.hasThemeIndex())
        themeIndex = user.themeIndex();
    else
        user.setThemeIndex(0);
    if (user.hasBgImageIsUsing())
        bgImageIsUsing = user.bgImageIsUsing();
    else
        user.setBgImageIsUsing(false);

    const DefaultSettings defaults;
    userConfig = defaults.myselfConfig();

    // Theme 4 is available only with the configuration switch on; otherwise the stored choice is
    // reset to 0 as well.
    if (!userConfig && themeIndex == 4) {
        themeIndex = 0;
        user.setThemeIndex(0);
    }

    // Must follow the reading of userConfig and bgImageIsUsing: the first selects the file for
    // index 4, the second decides whether colours keep their fourth component.
    loadThemeColors(themeIndex);
    updateTitleFont();
    updateTextFont();
    defaultFont = QFont();
    defaultFont.setFamily(QStringLiteral("Microsoft YaHei"));

    const QString appVersion = defaults.appVersion();
    QString stored;
    if (user.hasVersionInfo())
        stored = user.versionInfo();
    else
        user.setVersionInfo(appVersion);
    // On a first start stored is still empty, so a non-empty program version counts as changed,
    // just as a different one does. Saving it makes the next start of the same version report no
    // change.
    if (appVersion == stored) {
        versionChanged = false;
    } else {
        user.setVersionInfo(appVersion);
        versionChanged = true;
    }

    isSynchronize = defaults.lightSynchronize();
    currentAppIndexNum = defaults.currentAppIndexNum();
    isSupportAnimation = defaults.supportAnimation();
}

DDataManager::~DDataManager() = default;

bool DDataManager::isInAppDataDir(const QString &path) const
{
    if (path.isEmpty() || appDataDir.isEmpty())
        return false;
    const QString place = writtenPlace(path);
    const QString folder = writtenPlace(appDataDir);
    // The slash keeps a sibling such as /data/app2 from passing as part of /data/app. A root
    // folder already ends in one.
    return place == folder || place.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

UserSettings DDataManager::userSettings() const
{
    return UserSettings(getUserIniPath());
}

QString DDataManager::getAppDirPath()
{
    return QCoreApplication::applicationDirPath();
}

int DDataManager::getLanguageNum(const QString &hidName) const
{
    const auto it = hidListMap.constFind(hidName);
    return it == hidListMap.constEnd() ? kDefaultLanguageNum : it->LanguageNum;
}

void DDataManager::setSupportHidList(const QList<SupportedHidInfo> &list)
{
    std::lock_guard<std::mutex> g(supportHidListLock);
    supportHidList = list;
}

QList<SupportedHidInfo> DDataManager::getSupportHidList() const
{
    // The caller gets its own list, so it can walk through it without holding the lock.
    std::lock_guard<std::mutex> g(supportHidListLock);
    return supportHidList;
}

void DDataManager::deviceOpenFailed(const QString &path, const QString &why)
{
    dailylog::hidOpenFailed(*this, path, why);
}

void DDataManager::deviceInfoRetry()
{
    dailylog::hidInfoRetry(*this);
}

void DDataManager::writeLog(const QString &text)
{
    // Named so that the bytes behind constData stay alive during the write; converting here also
    // keeps that work outside the lock.
    const QByteArray line = text.toLocal8Bit();
    std::lock_guard<std::mutex> g(logLock);
    log->write(line.constData());
}

QFont DDataManager::getFont(int type) const
{
    if (!useFontStatus)
        return defaultFont;
    if (type == 0)
        return titleFont;
    if (type == 1)
        return textFont;
    return defaultFont;
}

void DDataManager::updateTitleFont()
{
    // In Qt 5's scale 75 is bold, and the 50 used for the text font is normal weight.
    titleFont = QFont(themeColors.TextFont, 10, 75, false);
}

void DDataManager::updateTextFont()
{
    textFont = QFont(themeColors.TextFont, 10, 50, false);
}

QString DDataManager::elideText(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QString DDataManager::themeFilePath(int index) const
{
    static const char *const files[] = {"BlackThemeConfig.ini", "LightThemeConfig.ini",
                                        "BlueThemeConfig.ini", "PinkThemeConfig.ini",
                                        "OtherThemeConfig.ini"};
    if (index == 4 && userConfig)
        return getAppDirPath() + QStringLiteral("/configDir/OtherThemeConfig.ini");
    // An unknown index falls back to the first file. Index 4 gets here only with the switch off
    // and then uses the built-in file.
    if (index < 0 || index > 4)
        index = 0;
    return QStringLiteral(":/images/StyleQss/") + QLatin1String(files[index]);
}

void DDataManager::loadThemeColors(int index)
{
    QSettings file(themeFilePath(index), QSettings::IniFormat);
    file.setIniCodec("UTF-8");

    ThemeColors colors;
    for (int i = 0; i < ThemeColors::colorCount; ++i) {
        QString v = file.value(QStringLiteral("ThemeColor/") + QLatin1String(ThemeColors::fieldName(i)))
                        .toString();
        v.replace(QLatin1Char('.'), QLatin1Char(','));
        colors.field(i) = normalizeColor(v);
    }
    colors.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();
    // Assigned before the fonts are rebuilt, because both take their family from themeColors.
    themeColors = colors;
    updateTitleFont();
    updateTextFont();
}

QString DDataManager::normalizeColor(const QString &value) const
{
    // Applied while loading only: after setBgImageIsUsing the stored colours stay as they were
    // until loadThemeColors runs again.
    if (bgImageIsUsing)
        return value;
    if (value.count(QLatin1Char(',')) == 3)
        return value.left(value.lastIndexOf(QLatin1Char(',')));
    return value;
}
