#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

#include "usersettings.h"

class CbNotice;
class DFirwareInfoShow;
class QAbstractButton;
class QButtonGroup;

namespace Ui {
class DSettingsDia;
}

// The settings dialog. The main window creates a new one for every click
// on its settings button and runs it window-modal; it deletes itself when it
// closes. The General page holds the language, autostart, close-to-tray and
// firmware check rows; the theme row, the minimise and background-image
// check boxes, the link buttons and "Check Update" are built but hidden.
// The About page shows the version, company and copyright of the shipped
// defaults.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    // Loads a language's translation and installs it; true on success.
    using LanguageSwitch = std::function<bool(int language)>;

    // One entry of the language combo box: its native name and the
    // QtLinguist::Language value the user file stores.
    struct LanguageEntry
    {
        const char *utf8Name;
        int value;
    };
    // The fifteen entries in combo box order.
    static const QVector<LanguageEntry> &languageEntries();
    // The value of a selected text: the first name, in recognition order,
    // that the text contains; 1 (simplified Chinese) when none does.
    static int languageValueOf(const QString &text);

    // The addresses behind the About link (when the defaults name none) and
    // the four link buttons.
    static const char kDefaultCompanyLink[];
    static const char kShopLink[];
    static const char kDownloadLink[];
    static const char kFeedbackLink[];
    static const char kSupportLink[];

    explicit DSettingsDia(QWidget *parent = nullptr);
    ~DSettingsDia() override;

    // A copy of the scanner's device version map, taken at opening and
    // again after each device-list refresh while the dialog is open; an
    // open firmware information window shows the new map at once.
    void setHidDeviceMap(QMap<QString, QString> map);
    QMap<QString, QString> hidDeviceMap() const { return m_hidDeviceMap; }
    int themeIndex() const { return m_themeIndex; }

    // What the program above this dialog provides: the switch of the
    // application's translation (none: a language choice is only stored),
    // and whether the autostart check box also writes the session's
    // autostart entry (off: only the user file).
    void setLanguageSwitch(LanguageSwitch languageSwitch);
    void setWritesAutoStartEntry(bool on);
    // The defaults file the About page reads (the shipped resource unless
    // changed).
    void setAboutSource(const QString &iniPath);

    // Tells the user that the firmware check found no device to upgrade.
    void showNoUpgradeableDevice();
    CbNotice *notice() const { return m_notice; }

    // Fills the About page from the defaults file.
    void loadAboutInfo();
    QString companyLink() const { return m_companyLink; }
    QString companyName() const { return m_companyName; }

    // Restyles the dialog from the current theme.
    void updateTheme();

    // The firmware information window over this dialog, one row per device
    // of the map taken at opening; runs modally.
    void showFirmwareInfo();

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_pushButton_feedbock02_clicked();
    void on_pushButton_support02_clicked();
    void on_comboBox_Language_currentIndexChanged(QString text);
    void on_comboBox_Theme_currentIndexChanged(QString text);
    void on_pushButton_UpgradeCheck_clicked();

    // Escape closes exactly as the close button does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Every close, the window manager's included, tells the main window
    // once.
    void closeEvent(QCloseEvent *event) override;

private:
    void fillLanguages();
    void fillThemes();
    QString linkText() const;
    // Saves one tray or autostart choice and reports the outcome; on a
    // failed write the check box and the stored value go back.
    void saveCheckChoice(QAbstractButton *box, void (UserSettings::*setter)(bool), bool writesEntry);
    void emitClosedOnce();

    Ui::DSettingsDia *ui;
    QString m_companyLink;
    QString m_companyName;
    QString m_aboutSource;
    UserSettings m_settings;
    CbNotice *m_notice = nullptr;
    QMap<QString, QString> m_hidDeviceMap;
    QPointer<DFirwareInfoShow> m_firmwareInfo; // the last one opened
    int m_themeIndex = 0;
    QButtonGroup *m_pageButtons = nullptr;
    LanguageSwitch m_languageSwitch;
    bool m_writesAutoStartEntry = false;
    bool m_closeSignalled = false;
};
