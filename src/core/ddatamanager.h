#pragma once

#include "hidhost.h"
#include "lcdinfo.h"
#include "themecolors.h"
#include "xmlrecords.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>

class LogCollectClass;
class UserSettings;

// The process-wide data: per-user folders, the share of the user and default
// INI files that start-up needs, theme colours and fonts, the device tables,
// LCD and prohibit-sleep state, and the daily log. Created on first use on
// the GUI thread and never deleted; from then on it is the device link's host
// (HidHost): the scanner reads the supported list and writes the log from
// its worker thread, the transport reports LCD packets from its own thread.
class DDataManager : public QObject, public HidHost
{
    Q_OBJECT
public:
    static DDataManager *getInstance();

    // Folders
    static QString getAppDirPath();
    QString getAppDataDir() const { return appDataDir; }
    QString getUserConfigDir() const { return userConfigDir; }
    QString getUserGifTempDir() const { return userGifTempDir; }
    QString getUserDownloadingTempDir() const { return userDownloadingTempDir; }
    QString getUserLastDownloadTempDir() const { return userLastDownloadTempDir; }
    QString getUserIniPath() const { return userConfigDir + QStringLiteral("/QarvixConfig.ini"); }
    // The user's settings file, at getUserIniPath().
    UserSettings userSettings() const;
    // The data folders that could not be created at start (full paths).
    QStringList getUnwritableFolders() const { return unwritableFolders; }
    // Whether writing to path would write into the application-data folder
    // (the folder itself or anything below it), where the program keeps its
    // own files. Links are followed, a dangling one too, so another way to
    // name a place in there is caught as well. Every export asks before it
    // writes.
    bool isInAppDataDir(const QString &path) const;

    // Device tables
    void setHidNameList(const QStringList &list) { hidNameList = list; }
    QStringList getHidNameList() const { return hidNameList; }
    void setLikeNameMap(const QMap<QString, QString> &m) { likeNameMap = m; }
    QMap<QString, QString> getLikeNameMap() const { return likeNameMap; }
    void setProductNameMap(const QMap<QString, QString> &m) { productNameMap = m; }
    QMap<QString, QString> getProductNameMap() const { return productNameMap; }
    void setKeyNumMap(const QMap<QString, int> &m) { keyNumMap = m; }
    QMap<QString, int> getKeyNumMap() const { return keyNumMap; }
    void setHidListMap(const QMap<QString, HidListItem> &m) { hidListMap = m; }
    QMap<QString, HidListItem> getHidListMap() const { return hidListMap; }
    // Any thread (the scanner reads it from its worker).
    void setSupportHidList(const QList<SupportedHidInfo> &list);
    QList<SupportedHidInfo> getSupportHidList() const;
    QList<SupportedHidInfo> supportedDevices() const override { return getSupportHidList(); }
    // Layout id of a model (exact, case-sensitive name); 31 when unlisted.
    int getLanguageNum(const QString &hidName) const;

    // Log: any thread.
    void writeLog(const QString &text);
    void deviceOpenFailed(const QString &path, const QString &why) override;
    void deviceInfoRetry() override;

    // Fonts
    void setUseFontStatus(bool on) { useFontStatus = on; }
    bool getUseFontStatus() const { return useFontStatus; }
    QFont getFont(int type) const;
    void updateTitleFont();
    void updateTextFont();
    static QString elideText(const QFont &font, const QString &text, int width);

    // Theme
    void loadThemeColors(int index);
    ThemeColors getThemeColors() const { return themeColors; }
    QString normalizeColor(const QString &value) const;
    // The theme file of an index (index 4 depends on the configuration switch).
    QString themeFilePath(int index) const;

    // Flags
    bool getMyselfConfig() const { return userConfig; }
    bool getBgImageIsUsing() const { return bgImageIsUsing; }
    void setBgImageIsUsing(bool on) { bgImageIsUsing = on; }
    bool getVersionChanged() const { return versionChanged; }
    bool getIsSynchronize() const { return isSynchronize; }
    void setIsSynchronize(bool on) { isSynchronize = on; }
    int getCurrentAppIndexNum() const { return currentAppIndexNum; }
    bool getIsSupportAnimation() const { return isSupportAnimation; }

    // LCD and prohibit-sleep state: GUI thread.
    void setLcdConfig(const LcdConfigInfo &info) override { lcdConfig = info; }
    LcdConfigInfo getLcdConfig() const { return lcdConfig; }
    void setLcdProductInfo(const LcdProductInfo &info) override { lcdProductInfo = info; }
    LcdProductInfo getLcdProductInfo() const { return lcdProductInfo; }
    void setLcdProductDate(const QString &date) override { lcdProductDate = date; }
    QString getLcdProductDate() const { return lcdProductDate; }
    void setProhibitSleepStatus(int status) override { prohibitSleepStatus = status; }
    int getProhibitSleepStatus() const { return prohibitSleepStatus; }

    // Called by device transport threads: the signals below reach receivers
    // on the GUI thread queued.
    void lcdImagePacketSending() override { emit sigLcdImageDownloadRuning(); }
    void lcdFirmwarePacketSending(int packetHigh, int packetLow) override
    {
        emit sigLcdFirmwareDownloadRuning(packetHigh, packetLow);
    }
    void lcdPacketWriteOutcome(int cmd, bool endPacket, bool written) override
    {
        emit sigLcdPacketWriteOutcome(cmd, endPacket, written);
    }

    static constexpr int kDefaultLanguageNum = 31;

signals:
    void sigLcdImageDownloadRuning();
    void sigLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum);
    void sigLcdPacketWriteOutcome(int cmd, bool endPacket, bool written);

private:
    friend class TestDataManager;
    friend class TestSettingsDia;
    DDataManager();
    ~DDataManager() override;

    QString appDataDir;
    QString userConfigDir;
    QString userGifTempDir;
    QString userDownloadingTempDir;
    QString userLastDownloadTempDir;
    QStringList unwritableFolders;
    QStringList hidNameList;
    QMap<QString, QString> likeNameMap;
    QMap<QString, QString> productNameMap;
    QMap<QString, int> keyNumMap;
    QMap<QString, HidListItem> hidListMap;
    mutable std::mutex supportHidListLock;
    QList<SupportedHidInfo> supportHidList; // under supportHidListLock
    std::mutex logLock;
    LogCollectClass *log = nullptr; // written under logLock
    bool useFontStatus = false;
    QFont titleFont;
    QFont textFont;
    QFont defaultFont;
    ThemeColors themeColors;
    bool userConfig = false;
    bool bgImageIsUsing = false;
    bool versionChanged = false;
    bool isSynchronize = false;
    int currentAppIndexNum = 0;
    bool isSupportAnimation = false;
    LcdConfigInfo lcdConfig;
    LcdProductInfo lcdProductInfo;
    QString lcdProductDate;
    int prohibitSleepStatus = 0;
};
