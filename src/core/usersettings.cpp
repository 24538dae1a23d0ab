/*
 * Reads and writes settings through QSettings, with the key names gathered as constants at the
 * top. The UserSettings accessors go through three small private helpers to a QSettings object
 * that copies share, so a value set through one copy is read by the others. DefaultSettings owns
 * its QSettings alone and offers getters that supply a fallback for a missing key. No getter keeps
 * a value of its own; a repeated call asks QSettings again.
 */
#include "usersettings.h"

#include <QSettings>

namespace {

// The user file.
const char kLanguage[] = "Language/selectLanguageIndex";
// The part before the slash is the section of the INI file: this key is the entry isAutoStart
// under [AutoStart]. Changing a key text makes values already stored under the old one read as
// missing.
const char kAutoStart[] = "AutoStart/isAutoStart";
const char kMinimizeToTray[] = "MinimizeToTray/isMinimizeToTray";
const char kCloseToTray[] = "CloseToTray/isCloseToTray";
const char kMainWindowId[] = "MainWinID/MainWinIdNum";
const char kThemeIndex[] = "Theme/selectThemeIndex";
const char kBgImageIsUsing[] = "ThemeBgImage/BgImageIsUsing";
const char kVersionInfo[] = "oldVersion/VersionInfo";

// The shipped defaults.
const char kDefaultIni[] = ":/images/configDir/QarvixDefaultConfig.ini";
const char kUseLocalFont[] = "UseLocalFont/useFontStatus";
const char kCompanyName[] = "CompanyName/ComName";
const char kMyselfConfig[] = "MyselfConfig/userConfig";
const char kAppVersion[] = "AppVersion/Version";
const char kLightSynchronize[] = "LightSynchronize/isSynchronize";
const char kAppIndexNum[] = "AppIndexNum/CurrentAppIndexNum";
const char kSupportAnimation[] = "SupportAnimation/isSupportAnimation";
const char kHomeLinkFrame[] = "HomeLinkFrame/showStatus";
const char kCompanyLinkFrame[] = "MainPageCompanyLinkFrame/showStatus";
const char kWebUrl[] = "Web/WebUrl";
const char kJdUrl[] = "Jd/JdUrl";
const char kTaoBaoUrl[] = "TaoBao/TaoBaoUrl";
const char kCompanyLink[] = "MainPageCompanyLink/ComLink";
const char kCompanyLinkEn[] = "MainPageCompanyLinkEN/ComLink";
// Addresses of the reserved example domains, for a file without the keys.
const char kDefaultWebUrl[] = "https://www.example.com/";
// Shared fallback of jdUrl() and taoBaoUrl().
const char kDefaultShopUrl[] = "https://shop.example.com/";
const char kDefaultCompanyUrl[] = "https://www.example.com/";
const char kCopyright[] = "Copyright/CopyrightStr";
const char kAboutCompanyLink[] = "CompanyLink/ComLink";
const char kShowCompanyLink[] = "CompanyLinkFrame/showStatus";

} // namespace

// ---- UserSettings ------------------------------------------------------------

UserSettings::UserSettings(const QString &iniPath)
    : m_path(iniPath), m_file(std::make_shared<QSettings>(iniPath, QSettings::IniFormat))
{
}

UserSettings::~UserSettings() = default;

bool UserSettings::sync()
{
    m_file->sync();
    // The status covers malformed content as well as failed access, so a file that is not valid
    // INI also gives false.
    return m_file->status() == QSettings::NoError;
}

bool UserSettings::contains(const char *key) const
{
    return m_file->contains(QLatin1String(key));
}

// The fallback replaces a missing key, not a bad value: text that does not convert is left to the
// caller's toInt() or toBool().
QVariant UserSettings::value(const char *key, const QVariant &missing) const
{
    return m_file->value(QLatin1String(key), missing);
}

void UserSettings::setValue(const char *key, const QVariant &value)
{
    m_file->setValue(QLatin1String(key), value);
}

int UserSettings::languageIndex() const
{
    // -1 cannot be mistaken for a language, as those values start at 1. Stored text that is not a
    // number gives 0, which is no language either.
    return value(kLanguage, -1).toInt();
}

void UserSettings::setLanguageIndex(int language)
{
    setValue(kLanguage, language);
}

// Tells a stored false from a key that was never written; autoStart() returns false for both.
bool UserSettings::hasAutoStart() const
{
    return contains(kAutoStart);
}

bool UserSettings::autoStart() const
{
    // INI values come back as text, and QVariant reads an empty text, "0" and "false" as false and
    // other text as true, so a hand-written "no" counts as true.
    return value(kAutoStart, false).toBool();
}

void UserSettings::setAutoStart(bool on)
{
    setValue(kAutoStart, on);
}

bool UserSettings::hasMinimizeToTray() const
{
    return contains(kMinimizeToTray);
}

bool UserSettings::minimizeToTray() const
{
    return value(kMinimizeToTray, false).toBool();
}

void UserSettings::setMinimizeToTray(bool on)
{
    setValue(kMinimizeToTray, on);
}

bool UserSettings::hasCloseToTray() const
{
    return contains(kCloseToTray);
}

bool UserSettings::closeToTray() const
{
    return value(kCloseToTray, false).toBool();
}

void UserSettings::setCloseToTray(bool on)
{
    setValue(kCloseToTray, on);
}

// The 64-bit type holds a pointer-sized window id without cutting it.
void UserSettings::setMainWindowId(qulonglong id)
{
    setValue(kMainWindowId, id);
}

// True for an unusable stored index too, where themeIndex() returns 0.
bool UserSettings::hasThemeIndex() const
{
    return contains(kThemeIndex);
}

int UserSettings::themeIndex() const
{
    bool ok = false;
    const int index = value(kThemeIndex, 0).toInt(&ok);
    // With five themes, 4 is returned as it is, while 5, -1 and "abc" give 0.
    return ok && index >= 0 && index < kThemeCount ? index : 0;
}

// Stored without a range check; the check happens on reading, in themeIndex().
void UserSettings::setThemeIndex(int index)
{
    setValue(kThemeIndex, index);
}

bool UserSettings::hasBgImageIsUsing() const
{
    return contains(kBgImageIsUsing);
}

bool UserSettings::bgImageIsUsing() const
{
    return value(kBgImageIsUsing, false).toBool();
}

void UserSettings::setBgImageIsUsing(bool on)
{
    setValue(kBgImageIsUsing, on);
}

bool UserSettings::hasVersionInfo() const
{
    return contains(kVersionInfo);
}

// An empty text can mean a missing key or a stored empty version; hasVersionInfo() tells them
// apart.
QString UserSettings::versionInfo() const
{
    return value(kVersionInfo, QString()).toString();
}

void UserSettings::setVersionInfo(const QString &version)
{
    setValue(kVersionInfo, version);
}

// ---- DefaultSettings ---------------------------------------------------------

DefaultSettings::DefaultSettings() : DefaultSettings(path())
{
}

DefaultSettings::DefaultSettings(const QString &iniPath) : m_file(new QSettings(iniPath, QSettings::IniFormat))
{
    // Must come before the first read: otherwise QSettings does not decode the file's plain
    // non-ASCII characters, such as those in a company name, as UTF-8.
    m_file->setIniCodec("UTF-8");
}

// Defined here because unique_ptr needs the complete QSettings type to delete it, and the header
// only declares that class.
DefaultSettings::~DefaultSettings() = default;

QString DefaultSettings::path()
{
    return QString::fromLatin1(kDefaultIni);
}

bool DefaultSettings::useLocalFont() const
{
    return m_file->value(QLatin1String(kUseLocalFont), false).toBool();
}

QString DefaultSettings::companyName() const
{
    // The fallback applies when the key is absent; a key present with an empty value gives an
    // empty name.
    return m_file->value(QLatin1String(kCompanyName), QStringLiteral("CompanyName")).toString();
}

bool DefaultSettings::myselfConfig() const
{
    return m_file->value(QLatin1String(kMyselfConfig), false).toBool();
}

QString DefaultSettings::appVersion() const
{
    return m_file->value(QLatin1String(kAppVersion), QStringLiteral("V_1.00.00")).toString();
}

bool DefaultSettings::lightSynchronize() const
{
    return m_file->value(QLatin1String(kLightSynchronize), false).toBool();
}

int DefaultSettings::currentAppIndexNum() const
{
    // A value that is not a number also reads as 0, just like a missing key.
    return m_file->value(QLatin1String(kAppIndexNum), 0).toInt();
}

bool DefaultSettings::supportAnimation() const
{
    return m_file->value(QLatin1String(kSupportAnimation), false).toBool();
}

bool DefaultSettings::homeLinkFrameShown() const
{
    return m_file->value(QLatin1String(kHomeLinkFrame), false).toBool();
}

bool DefaultSettings::companyLinkFrameShown() const
{
    return m_file->value(QLatin1String(kCompanyLinkFrame), false).toBool();
}

QString DefaultSettings::webUrl() const
{
    return m_file->value(QLatin1String(kWebUrl), QLatin1String(kDefaultWebUrl)).toString();
}

QString DefaultSettings::jdUrl() const
{
    return m_file->value(QLatin1String(kJdUrl), QLatin1String(kDefaultShopUrl)).toString();
}

QString DefaultSettings::taoBaoUrl() const
{
    return m_file->value(QLatin1String(kTaoBaoUrl), QLatin1String(kDefaultShopUrl)).toString();
}

QString DefaultSettings::builtInCompanyLink()
{
    // The same constant that companyLink() and companyLinkEn() fall back on, so their results
    // equal it when their key is missing.
    return QString::fromLatin1(kDefaultCompanyUrl);
}

QString DefaultSettings::companyLink() const
{
    return m_file->value(QLatin1String(kCompanyLink), QLatin1String(kDefaultCompanyUrl)).toString();
}

QString DefaultSettings::companyLinkEn() const
{
    return m_file->value(QLatin1String(kCompanyLinkEn), QLatin1String(kDefaultCompanyUrl)).toString();
}

QString DefaultSettings::copyright() const
{
    // QSettings reads a value with an unquoted comma as a list, and toString() on a list of
    // several entries is empty, so a text with commas needs double quotes in the file.
    return m_file->value(QLatin1String(kCopyright), QStringLiteral("Copyright")).toString();
}

QString DefaultSettings::aboutCompanyLink(const QString &missing) const
{
    // Reads section CompanyLink, while companyLink() reads MainPageCompanyLink; the entry name
    // ComLink is the same in both. The caller chooses the fallback.
    return m_file->value(QLatin1String(kAboutCompanyLink), missing).toString();
}

bool DefaultSettings::showCompanyLink() const
{
    // Independent of the address: this can be true while aboutCompanyLink() returns its fallback.
    // The switch for the home page is a separate key, read by companyLinkFrameShown().
    return m_file->value(QLatin1String(kShowCompanyLink), false).toBool();
}
