#pragma once

// DDeviceKeyboardLink stands for one open device, keyboard or mouse alike.
// It owns the device's transport and command builder, reads and keeps the
// serial number (writing a new one when the device has none), stores the
// light configuration the device reports into the current profile, and keeps
// the LCD clock of the two models that have one.
//
// The link lives on the GUI thread; the transport's signals reach it queued.
// Destroying the link closes the transport, waits for its threads and
// deletes it.

#include "hidstructinfo.h"
#include "xmlrecords.h"

#include <QObject>
#include <QString>

class DDeviceHidCmdSend;
class MainHidInterFace;
class QDateTime;
class QTimer;
class xmlInterface;

class DDeviceKeyboardLink : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLcdClockIntervalMs = 2000;

    explicit DDeviceKeyboardLink(int linkIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    void openHidDevice(hidStructInfo hidInfo);

    void setProfileStore(xmlInterface *store, const char *profilePath);
    void setCurrentProfileIndex(int index) { m_profileIndex = index; }

    // Releases every key and button on the device.
    void stopAllMacroThreads();
    // Stores the zone's reported light configuration into the current
    // profile (0 keyboard, 1 side light).
    void saveLightConfig(int zone);
    void inquireLightConfig();
    void inquireLcdConfig();

    void startTimeSynchronize();
    void stopTimeSynchronize();
    void setTimeSynchronizeStatus(int status) { m_lcdClockSwitch = status; }
    void sendLcdTime();

    MainHidInterFace *getHidInterface() const { return m_hid; }
    // The serial number as the device reported it (or as written to it).
    QString getCurrentSN() const { return m_serialNumber; }
    void setSerialToRestore(const QString &serial) { m_serialToRestore = serial; }
    void setHidInfo(const hidStructInfo &info) { m_hidInfo = info; }
    bool isKeyboardLightConfigReceived() const { return m_keyboardConfigReceived; }

    // The serial number and the model name made safe for file and folder
    // names: ASCII letters and digits are kept, every other character
    // becomes '_'; an empty text gives "_". The raw texts stay for display
    // and for the device.
    QString getCurrentSNForPath() const { return pathSafeText(m_serialNumber); }
    QString getHidNameForPath() const;
    static QString pathSafeText(const QString &text);

    // The 0x25 clock report for a local time.
    static void fillLcdTimeReport(unsigned char *report, const QDateTime &now);

signals:
    void sigCustomEventChangProfile(int changeProfileIndex);
    void sigMouseTriggeredDPIkey();
    void sigMouseActivatesSniperKey(bool);
    void sigRuningOnboard0x19Cmd();
    void sigRuningOnboard0x18Cmd();
    void sigRuningOnboardDownloadStatus(int statusNun);
    void sigRuningMouse0x47Cmd();
    void sigCloseWindowForThis();
    void sigSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                             int is24GValid, QString strCurrentSN);
    void sigDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void sigWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void sigQN9080Recv0x0bCmd(int recvNum);
    void sigSleepTimeSetSuccessful();
    void sigLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void sigCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType,
                                                     int usingCustomIndex);
    void sigRecvedLcdScreenBack_Response01(int cmd, int backStatus);
    void sigRecveSleepTimeAndUpdatePerformancePage();

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    void onHidDataArrived(unsigned char *data, int length, int threadIndex);
    void onHidSNDataArrived(void *handle, unsigned char *data, QString strHidName);
    void onClearnSixkeySendBuf();
    void onStartTimeSynchronizeRuning();

public:
    // ---- Key functions and macros (keyfunctions.cpp, playmacrothread.cpp) ----
    // One key edge of a keyboard: command 0x04 or 0x06, group -1 for 0x04
    // and 1 to 3 for the consumer groups, pressed 1 or 0.
    void runKeyFunction(int command, int group, int keyCode, int pressed);
    void updateSixKeyBuffer(int usage, int pressed);
    static int usageOfModifierBit(int bitValue);
    void runKeyCombination(QString value, int pressed);
    void runMultimediaFunction(int code, int pressed);
    void runMouseFunction(int code, int pressed);
    void typeText(QString text, int pressed);
    void requestProfileSwitch(int profileIndex, int pressed);
    void launchApplication(QString path, int pressed);
    void sendSystemShortcut(int shortcut, int pressed);
    void startMacroThread(int mode, int repeatNum, int macroIndex, int keyCode, int pressed);
    // ---- end of key functions and macros ----

    // ---- Input reports (keyboarddispatch.cpp, mousedispatch.cpp) ----
    void runMouseKeyFunction(int buttonValue, int pressed);
    void updateMouseButtonState(int code, int pressed);
    // ---- end of input reports ----

private:
    // Input-report handling of keyboards and of mice; each takes the heap
    // copy from the transport and releases it.
    void dispatchInputReport(unsigned char *data);
    void dispatchMouseReport(unsigned char *data);
    bool hasLcdClock() const;

    // ---- Key functions and macros: private members ----
    // ---- end ----

    // ---- Input reports: private members ----
    // ---- end ----

    const int m_linkIndex;
    hidStructInfo m_hidInfo;
    MainHidInterFace *m_hid = nullptr;
    DDeviceHidCmdSend *m_cmdSend = nullptr;
    xmlInterface *m_store = nullptr;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;
    QString m_serialNumber;
    QString m_serialToRestore;
    unsigned char m_sixKeyBuf[8] = {};
    int m_sixKeyNext = 2;
    unsigned char m_mouseState[2] = {};
    colorInfoData m_keyboardLight;
    colorInfoData m_sideLight;
    bool m_keyboardConfigReceived = false;
    bool m_lightStoreFlag = false;
    QTimer *m_lcdClockTimer = nullptr;
    int m_lcdClockSwitch = 1;
};
