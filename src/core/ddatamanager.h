#pragma once

#include "lcdinfo.h"
#include "themecolors.h"
#include "xmlrecords.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class LogCollectClass;
class UserSettings;

// The process-wide data: per-user folders, the share of the user and default
// INI files that start-up needs, theme colours and fonts, the device tables,
// LCD and prohibit-sleep state, and the daily log. Created on first use on
// the GUI thread and never deleted.
class DDataManager : public QObject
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
    void setSupportHidList(const QList<SupportedHidInfo> &list) { supportHidList = list; }
    QList<SupportedHidInfo> getSupportHidList() const { return supportHidList; }
    // Layout id of a model (exact, case-sensitive name); 31 when unlisted.
    int getLanguageNum(const QString &hidName) const;

    // Log
    void writeLog(const QString &text);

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
    int getCurrentAppIndexNum() const { return currentAppIndexNum; }
    bool getIsSupportAnimation() const { return isSupportAnimation; }

    // LCD and prohibit-sleep state
    void setLcdConfig(const LcdConfigInfo &info) { lcdConfig = info; }
    LcdConfigInfo getLcdConfig() const { return lcdConfig; }
    void setLcdProductInfo(const LcdProductInfo &info) { lcdProductInfo = info; }
    LcdProductInfo getLcdProductInfo() const { return lcdProductInfo; }
    void setLcdProductDate(const QString &date) { lcdProductDate = date; }
    QString getLcdProductDate() const { return lcdProductDate; }
    void setProhibitSleepStatus(int status) { prohibitSleepStatus = status; }
    int getProhibitSleepStatus() const { return prohibitSleepStatus; }

    // Called by device transport threads; delivered queued to the GUI thread.
    void emitLcdImageDownloadRuning() { emit sigLcdImageDownloadRuning(); }
    void emitLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum)
    {
        emit sigLcdFirmwareDownloadRuning(higPkeNum, lowPkgNum);
    }

    static constexpr int kDefaultLanguageNum = 31;

signals:
    void sigLcdImageDownloadRuning();
    void sigLcdFirmwareDownloadRuning(int higPkeNum, int lowPkgNum);

private:
    friend class TestDataManager;
    DDataManager();
    ~DDataManager() override;

    QString appDataDir;
    QString userConfigDir;
    QString userGifTempDir;
    QString userDownloadingTempDir;
    QString userLastDownloadTempDir;
    QStringList hidNameList;
    QMap<QString, QString> likeNameMap;
    QMap<QString, QString> productNameMap;
    QMap<QString, int> keyNumMap;
    QMap<QString, HidListItem> hidListMap;
    QList<SupportedHidInfo> supportHidList;
    LogCollectClass *log = nullptr;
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
