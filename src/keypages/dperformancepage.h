#pragma once

// The keyboard's performance page: the Win-lock options of the current
// software profile (which key combinations driver mode suppresses while the
// keyboard's Win lock is on), stored at each click; the light and keyboard
// sleep times (devices of type 3), handed to the device page, which checks,
// sends and stores them; the profile reset; and a button that starts the
// desktop's keyboard settings.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class DesktopSettingsLauncher;
class MainHidInterFace;
class xmlInterface;

namespace Ui {
class DPerformancePage;
}

class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);
    ~DPerformancePage() override;

    // The current device's transport (for its model name) and the XML store.
    void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml);
    void setXmlPaths(QString macroPath, QString profilePath);
    void setProfileIndex(int profileIndex);
    // 3 shows the sleep-time frame, any other type hides it.
    void setHidDeviceType(int hidDeviceType);
    // Shows the stored Win-lock options (a missing setting reads as
    // unchecked) and sleep times (600 s and 30 min when missing), and the
    // prohibit-sleep state on the models that have it.
    void loadPerformanceInfo();

    // The desktop keyboard-settings commands, program first, tried in this
    // order (DesktopSettingsLauncher); without an installed one the button
    // is hidden.
    static QList<QStringList> defaultKeyboardPropertiesCommands();
    void setKeyboardPropertiesCommands(const QList<QStringList> &commands);

    void updateTheme();
    void updataAllUI();

signals:
    void sigResetoreCurrentProfile();
    // Light and keyboard sleep time in seconds, prohibit-sleep 1 or 0.
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime, int prohibitSleepStatus);

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_checkBox_ProhibitSleep_clicked();
    void on_pushButton_SubmitSleepTime_clicked();

private:
    void storeWinLockOptions(const char *which);

    Ui::DPerformancePage *ui;
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroXmlPath;
    QString m_profileXmlPath;
    int m_profileIndex = 1;
    DesktopSettingsLauncher *m_keyboardLauncher = nullptr;
};
