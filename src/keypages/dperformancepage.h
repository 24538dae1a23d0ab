#pragma once

// The keyboard's performance page: the Windows-key lock options of the current
// software profile, and (for devices of type 3) the sleep times.

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;
class QCheckBox;
class QFrame;
class QLabel;

class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);

    // The current device's transport (for its model name) and the XML store.
    void setHidAndXmlInterface(MainHidInterFace *hid, xmlInterface *xml);
    void setXmlPaths(QString macroPath, QString profilePath);
    void setProfileIndex(int profileIndex);
    // 3 shows the sleep-time frame, any other type hides it.
    void setHidDeviceType(int hidDeviceType);
    // Checks each lock box whose feature1..feature4 of the current profile
    // is a non-zero number; a missing setting reads as unchecked.
    void loadPerformanceInfo();

    void updateTheme();
    void updataAllUI();

signals:
    void sigResetoreCurrentProfile();
    // Light and keyboard sleep time in seconds, prohibit-sleep 1 or 0.
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime,
                                      int prohibitSleepStatus);

private:
    QLabel *m_lockTitle = nullptr;
    // feature1..feature4: ALT+TAB, ALT+F4, SHIFT+TAB, Windows key
    QCheckBox *m_lockBoxes[4] = {};
    QFrame *m_sleepFrame = nullptr;
    QLabel *m_lightSleepLabel = nullptr;
    QLabel *m_keyboardSleepLabel = nullptr;

    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroXmlPath;
    QString m_profileXmlPath;
    int m_profileIndex = 1;
};
