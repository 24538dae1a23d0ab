#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The user's settings file ("QarvixConfig.ini" in the user configuration
// folder, INI format): one typed accessor per key, so that key names, value
// types and the values assumed for missing keys live here only. Every
// accessor of the process on the same file sees a value as soon as any of
// them wrote it. Writes reach the disk on sync(), when the event loop runs,
// or when the last copy of the accessor goes.
class UserSettings
{
public:
    explicit UserSettings(const QString &iniPath);
    ~UserSettings();
    UserSettings(const UserSettings &) = default;
    UserSettings &operator=(const UserSettings &) = default;

    QString path() const { return m_path; }
    // Writes what was set and reads what others wrote to the file. False
    // when the file could not be written or read.
    bool sync();

    // Language/selectLanguageIndex: a QtLinguist::Language value; -1 when
    // none is stored.
    int languageIndex() const;
    void setLanguageIndex(int language);

    // AutoStart/isAutoStart: the program starts with the session (hidden in
    // the tray). False when missing.
    bool hasAutoStart() const;
    bool autoStart() const;
    void setAutoStart(bool on);

    // MinimizeToTray/isMinimizeToTray and CloseToTray/isCloseToTray: the
    // window buttons hide the window into the tray. False when missing.
    bool hasMinimizeToTray() const;
    bool minimizeToTray() const;
    void setMinimizeToTray(bool on);
    bool hasCloseToTray() const;
    bool closeToTray() const;
    void setCloseToTray(bool on);

    // MainWinID/MainWinIdNum: the main window's native id, written at every
    // start.
    void setMainWindowId(qulonglong id);

    // Theme/selectThemeIndex: 0 (the default theme) when missing or when the
    // file holds anything but one of the five themes' indexes.
    static constexpr int kThemeCount = 5;
    bool hasThemeIndex() const;
    int themeIndex() const;
    void setThemeIndex(int index);

    // ThemeBgImage/BgImageIsUsing: the themes' background pictures are on.
    // False when missing.
    bool hasBgImageIsUsing() const;
    bool bgImageIsUsing() const;
    void setBgImageIsUsing(bool on);

    // oldVersion/VersionInfo: the program version of the last start.
    bool hasVersionInfo() const;
    QString versionInfo() const;
    void setVersionInfo(const QString &version);

private:
    bool contains(const char *key) const;
    QVariant value(const char *key, const QVariant &missing) const;
    void setValue(const char *key, const QVariant &value);

    QString m_path;
    // Shared by the copies: one write to disk for many values.
    std::shared_ptr<QSettings> m_file;
};

// The defaults shipped with the program (the resource
// ":/images/configDir/QarvixDefaultConfig.ini"), read only.
class DefaultSettings
{
public:
    DefaultSettings();
    // Another file in the same format (tests).
    explicit DefaultSettings(const QString &iniPath);
    ~DefaultSettings();

    static QString path();

    // UseLocalFont/useFontStatus: the theme's own font is used. False when
    // missing.
    bool useLocalFont() const;
    // CompanyName/ComName: the name in the title and the tray; "CompanyName"
    // when missing.
    QString companyName() const;
    // MyselfConfig/userConfig: theme 4 and the device lists come from the
    // configDir folder beside the executable. False when missing.
    bool myselfConfig() const;
    // AppVersion/Version: "V_1.00.00" when missing.
    QString appVersion() const;
    // LightSynchronize/isSynchronize. False when missing.
    bool lightSynchronize() const;
    // AppIndexNum/CurrentAppIndexNum. 0 when missing.
    int currentAppIndexNum() const;
    // SupportAnimation/isSupportAnimation: pages slide in. False when missing.
    bool supportAnimation() const;
    // Copyright/CopyrightStr: "Copyright" when missing.
    QString copyright() const;
    // CompanyLink/ComLink: the company's web address; `missing` when absent.
    QString aboutCompanyLink(const QString &missing) const;
    // CompanyLinkFrame/showStatus: the About page shows the company link.
    // False when missing.
    bool showCompanyLink() const;

    // The home page's links. HomeLinkFrame/showStatus: the column of link
    // buttons is shown; MainPageCompanyLinkFrame/showStatus: the company
    // line is shown. False when missing.
    bool homeLinkFrameShown() const;
    bool companyLinkFrameShown() const;
    // Web/WebUrl, Jd/JdUrl, TaoBao/TaoBaoUrl, MainPageCompanyLink/ComLink and
    // MainPageCompanyLinkEN/ComLink: the addresses the links open; built-in
    // example addresses when missing.
    QString webUrl() const;
    QString jdUrl() const;
    QString taoBaoUrl() const;
    QString companyLink() const;
    QString companyLinkEn() const;
    // The company address assumed for the missing keys.
    static QString builtInCompanyLink();

private:
    std::unique_ptr<QSettings> m_file;
};
