#include "appservices.h"

#include "applog.h"
#include "autostart.h"
#include "ddatamanager.h"
#include "devicenotifier.h"
#include "hidscanscheduler.h"
#include "mainhidinterface.h"
#include "owedserials.h"
#include "sleepwatcher.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

AppServices::AppServices(QObject *parent)
    : QObject(parent), m_settings(DDataManager::getInstance()->userSettings())
{
    openMacroLibrary();
    loadDeviceLists();
    writeFirstRunSettings();
    // What earlier runs owed to upgraded devices that had not come back.
    m_owedSerials = std::make_unique<OwedSerials>(owedSerialsFile());
    OwedSerials::install(m_owedSerials.get());
    startDeviceNotifier();
    // Sleep and wake are only logged; without a system bus they are not.
    // The bus is joined from the event loop, as a step of its own.
    auto *sleepWatcher = new SleepWatcher(this);
    QTimer::singleShot(0, sleepWatcher, &SleepWatcher::start);

    // The scanner enumerates on the thread that calls it: every scan runs
    // on the scheduler's worker (the window waits for the first one once
    // its pages exist), one at a time, and a change noticed while one
    // runs is scanned after it instead of being lost.
    m_scanner = new MainHidInterFace(0, QStringLiteral("mainThread"));
    m_scanner->setHidNameList(DDataManager::getInstance()->getHidNameList());
    m_scanScheduler = new HidScanScheduler(m_scanner, this);
}

AppServices::~AppServices()
{
    stopScanning();
    delete m_scanner;
    delete m_store;
    if (OwedSerials::instance() == m_owedSerials.get())
        OwedSerials::install(nullptr);
}

QString AppServices::owedSerialsFile()
{
    return DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/OwedSerials.ini");
}

void AppServices::stopScanning()
{
    delete m_scanScheduler;
    m_scanScheduler = nullptr;
}

void AppServices::openMacroLibrary()
{
    // The pages take the path as an 8-bit text of at most 255 bytes; a
    // longer path is refused rather than cut, since a cut path names another
    // file.
    m_macroLibraryPath = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/qarvixMacro.xml");
    const QByteArray path8 = m_macroLibraryPath.toLocal8Bit();
    if (path8.size() < kMacroPathBuffer)
        std::memcpy(m_macroXmlPath, path8.constData(), static_cast<size_t>(path8.size()) + 1);
    else
        qCWarning(lcApp) << "---------- macro library path too long, macros are off:" << m_macroLibraryPath;
    m_store = new xmlInterface();
    // A library that no longer parses is kept aside, never overwritten, and
    // a fresh one takes its place.
    if (m_macroXmlPath[0]) {
        m_macroLibrarySetAside = m_store->setAsideCorruptFile(m_macroLibraryPath);
        if (!m_macroLibrarySetAside.isEmpty()) {
            qCWarning(lcApp).noquote() << "---------- damaged macro library set aside as" << m_macroLibrarySetAside;
            DDataManager::getInstance()->writeLog(QStringLiteral("Damaged macro library set aside: ")
                                                  + m_macroLibrarySetAside);
            m_store->createXmlFile(m_macroLibraryPath);
        }
    }
    if (m_macroXmlPath[0] && !QFileInfo(m_macroLibraryPath).isFile())
        m_store->createXmlFile(m_macroLibraryPath);
}

QString AppServices::builtInListPath(const QString &fileName, QTemporaryDir &tempDir) const
{
    if (DDataManager::getInstance()->getMyselfConfig())
        return DDataManager::getAppDirPath() + QStringLiteral("/configDir/") + fileName;
    if (!tempDir.isValid())
        return QString();
    const QString copy = tempDir.path() + QLatin1Char('/') + fileName;
    if (!QFile::copy(QStringLiteral(":/images/configDir/") + fileName, copy))
        return QString();
    return copy;
}

void AppServices::loadDeviceLists()
{
    DDataManager *data = DDataManager::getInstance();

    QList<HidListItem> items;
    {
        QTemporaryDir tempDir;
        const QString path = builtInListPath(QStringLiteral("hidList.xml"), tempDir);
        if (!path.isEmpty())
            m_store->readHidList(path, items);
    }
    QStringList names;
    QMap<QString, QString> likeNames;
    QMap<QString, QString> productNames;
    QMap<QString, int> keyNums;
    QMap<QString, HidListItem> itemMap;
    for (const HidListItem &item : qAsConst(items)) {
        const QString name = QString::fromLatin1(item.hidName);
        names.append(name);
        likeNames.insert(name, QString::fromLocal8Bit(item.likeName));
        productNames.insert(name, QString::fromLatin1(item.productName));
        keyNums.insert(name, item.keyNum);
        itemMap.insert(name, item);
    }
    data->setHidNameList(names);
    data->setLikeNameMap(likeNames);
    data->setProductNameMap(productNames);
    data->setKeyNumMap(keyNums);
    data->setHidListMap(itemMap);

    QList<SupportedHidInfo> supported;
    {
        QTemporaryDir tempDir;
        const QString path = builtInListPath(QStringLiteral("hidListSupport.xml"), tempDir);
        if (!path.isEmpty())
            m_store->readHidListSupport(path, supported);
    }
    data->setSupportHidList(supported);
    qCDebug(lcApp) << "---------------------------- *** Get supportHid Over *** --------------------------------";
}

namespace {
bool registersAutoStart = true;
} // namespace

void AppServices::setRegistersAutoStart(bool on)
{
    registersAutoStart = on;
}

bool AppServices::isRegisteringAutoStart()
{
    return registersAutoStart;
}

void AppServices::writeFirstRunSettings()
{
    // Written once, at the first start; later starts keep what the user
    // chose, false values included. A program that does not register
    // itself leaves the autostart choice unset.
    if (registersAutoStart && !m_settings.hasAutoStart()) {
        m_settings.setAutoStart(true);
        if (!AutoStart::setEnabled(true))
            qCWarning(lcApp) << "---------- autostart entry not written:" << AutoStart::entryPath();
    }
    if (!m_settings.hasMinimizeToTray())
        m_settings.setMinimizeToTray(true);
    if (!m_settings.hasCloseToTray())
        m_settings.setCloseToTray(true);
}

void AppServices::startDeviceNotifier()
{
    m_notifier = DeviceNotifier::create(this);
    // Without notifications the program still works; it only misses hot-plug.
    if (!m_notifier->start())
        qCDebug(lcApp).noquote() << "---------- device notifications unavailable:" << m_notifier->errorString();
}
