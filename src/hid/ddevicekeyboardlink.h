#pragma once

// DDeviceKeyboardLink stands for one open device, keyboard or mouse alike.
// It owns the device's transport and command builder, reads and keeps the
// serial number (writing a new one when the device has none), stores the
// light configuration the device reports into the current profile, and keeps
// the LCD clock of the two models that have one. Its input reports are
// decoded by InputReports and dispatched here (keyboarddispatch.cpp,
// mousedispatch.cpp); the key functions they trigger are applied by its
// KeyFunctionExecutor, which also owns the macro threads (MacroPlayers).
//
// The link lives on the GUI thread; the transport's signals reach it queued.
// Destroying the link closes the transport, waits for its threads and
// deletes it.

#include "hidstructinfo.h"
#include "inputreports.h"
#include "keyfunctionexecutor.h"
#include "protocol/lighting.h"
#include "pathsafetext.h"
#include "xmlrecords.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>

class DDeviceHidCmdSend;
class MainHidInterFace;
class QDateTime;
class QTimer;
class xmlInterface;

class DDeviceKeyboardLink : public QObject, private KeyFunctionHost
{
    Q_OBJECT
public:
    static constexpr int kLcdClockIntervalMs = 2000;

    explicit DDeviceKeyboardLink(int linkIndex, QObject *parent = nullptr);
    ~DDeviceKeyboardLink() override;

    // The number the page gave the link (1 for its first link).
    int linkIndex() const { return m_linkIndex; }

    void openHidDevice(hidStructInfo hidInfo);

    void setProfileStore(xmlInterface *store, const char *profilePath);
    // The profile file the link reads key functions from and stores the
    // device's own light reports in; empty until it is given one.
    QString profileFile() const { return m_store ? QString::fromLocal8Bit(m_profilePath) : QString(); }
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
    // A device whose answer holds no whole number is written one (0x16):
    // the number owed to it after an upgrade (OwedSerials: one kept for its
    // model and firmware version that no other open device holds or is
    // being written), else a new one.
    // The write is checked: once the device acknowledges it, or after
    // kSerialCheckMs without a word, the link asks the number (0x15) and
    // writes it again while the answer is not whole, kSerialChecks times at
    // most. The number is in place once the device answers it whole.
    static constexpr int kSerialCheckMs = 3000;
    static constexpr int kSerialChecks = 5;
    // The link wrote the device a serial number (0x16) that the device has
    // not answered whole yet, and still checks it.
    bool isSerialWritePending() const { return m_isSerialWritePending; }
    // How long the link still waits before it asks for the number it wrote
    // (its acknowledgement or its answer); -1 while it checks none.
    int serialCheckRemainingMs() const;
    // Asks the device for its serial number again, at once and then every
    // intervalMs, times times, until its first answer comes: the transport
    // passes on the first answer after a lost one.
    void askSerialAgain(int times, int intervalMs);
    bool isAskingSerial() const { return m_serialStep == SerialStep::Asking; }
    // The serial numbers the other links' devices hold or are being written
    // now (devices open and not gone).
    QStringList serialsHeldBesides() const;
    void setHidInfo(const hidStructInfo &info) { m_hidInfo = info; }
    const hidStructInfo &hidInfo() const { return m_hidInfo; }
    bool isKeyboardLightConfigReceived() const { return m_keyboardConfigReceived; }

    // The serial number and the model name made safe for file and folder
    // names (pathSafeText); the raw texts stay for display and for the device.
    QString getCurrentSNForPath() const { return pathSafeText(m_serialNumber); }
    QString getHidNameForPath() const;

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
    // The device answered the serial-number query (getCurrentSN holds the
    // number now); a device page that gave up waiting for it opens the
    // device then.
    void sigSerialNumberArrived();
    // The device answered the serial number the link wrote it: it holds it.
    void sigSerialNumberWritten();
    // The device answered with an effect list (a keyboard's 0x0A or 0x02,
    // a mouse's 0x43): the lists and maxima the link holds are new. A page
    // that loaded the device before they came takes them then.
    void sigEffectListsArrived();
    // The device never answered the number written whole, however often
    // written and asked: it keeps none.
    void sigSerialNumberLost();

public slots:
    void onOpenHidSuccessful();
    void onHidWriteErrorInfo(QString errorInfo);
    // One input report of the transport (64 bytes).
    void onHidDataArrived(const QByteArray &report, int length, int threadIndex);
    // The serial-number answer; handle is the transport that read it.
    void onHidSNDataArrived(void *handle, const QByteArray &report, QString strHidName);
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();
    void onPlayMacroThreadOver();
    void onStartTimeSynchronizeRuning();

public:
    // ---- Key functions and macros (keyfunctions.cpp: the executor's face) ----
    // One key edge of a keyboard: command 0x04 or 0x06, group -1 for 0x04
    // and 1 to 3 for the consumer groups, pressed 1 or 0.
    void runKeyFunction(int command, int group, int keyCode, int pressed);
    void updateSixKeyBuffer(int usage, int pressed) { m_exec->updateSixKeyBuffer(usage, pressed); }
    static int usageOfModifierBit(int bitValue) { return KeyFunctionExecutor::usageOfModifierBit(bitValue); }
    void runKeyCombination(QString value, int pressed) { m_exec->runKeyCombination(value, pressed); }
    void runMultimediaFunction(int code, int pressed) { m_exec->runMultimediaFunction(code, pressed); }
    void runMouseFunction(int code, int pressed) { m_exec->runMouseFunction(code, pressed); }
    void typeText(QString text, int pressed) { m_exec->typeText(text, pressed); }
    void requestProfileSwitch(int profileIndex, int pressed) { m_exec->requestProfileSwitch(profileIndex, pressed); }
    void launchApplication(QString path, int pressed) { m_exec->launchApplication(path, pressed); }
    void sendSystemShortcut(int shortcut, int pressed) { m_exec->sendSystemShortcut(shortcut, pressed); }
    void startMacroThread(int mode, int repeatNum, int macroIndex, int keyCode, int pressed)
    {
        m_exec->startMacro(mode, repeatNum, macroIndex, keyCode, pressed);
    }

    // The keyboard light engine told of key presses (a lightDealMain, or
    // anything with triggerKeyPressEffect(int row, int column)); null for
    // none. The link keeps a guarded pointer: a deleted engine is not called.
    template<class Engine>
    void setLightEngine(Engine *engine)
    {
        if (!engine) {
            m_exec->setKeyPressLight(nullptr);
            return;
        }
        QPointer<Engine> guarded(engine);
        m_exec->setKeyPressLight([guarded](int row, int column) {
            if (guarded)
                guarded->triggerKeyPressEffect(row, column);
        });
    }
    // The keyboard's current effect id (drives the key-press light reactions).
    void setKeyboardLedType(int type) { m_exec->setKeyboardLedType(type); }
    // Key code to key button of the keyboard view (a keyboardButCustom, or
    // anything with getRow() and getColumn()). Each button's position is
    // copied now; the link keeps no pointer, so the buttons may go with their
    // view. Null buttons are left out; an empty map clears the table.
    template<class Button>
    void setKeyButtonMap(const QMap<int, Button *> &map)
    {
        QMap<int, QPair<int, int>> positions;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value())
                positions.insert(it.key(), qMakePair(it.value()->getRow(), it.value()->getColumn()));
        }
        setKeyPositions(positions);
    }
    // Key code to (row, column) in the light grid; empty clears it.
    void setKeyPositions(const QMap<int, QPair<int, int>> &positions);

    // Software mouse button edges: each button bit stays set while any key
    // that pressed it is held; a release of a button that is not down changes
    // nothing. bit is a button value (1, 2, 4, 8, 16...).
    void pressSoftMouseButton(int bit, int pressed) { m_exec->pressSoftMouseButton(bit, pressed); }

    // Macro threads still alive (started and not yet deleted).
    int liveMacroThreadCount() const { return m_exec->macros().liveCount(); }
    int playingMacroCount() const { return m_exec->macros().playingCount(); }
    // ---- end of key functions and macros ----

    // ---- Input reports (keyboarddispatch.cpp, mousedispatch.cpp) ----
    // One edge of a mouse button (value 1, 2, 4, 8, 16 or 32); keyfunctions.cpp.
    void runMouseKeyFunction(int buttonValue, int pressed);
    // A button assigned a mouse function (codes 0 to 7): the software mouse
    // state holds each button as a bit, so a second key on the same button
    // sets no other bit and a release of a button that is not down changes
    // nothing.
    void updateMouseButtonState(int code, int pressed) { m_exec->updateMouseButtonState(code, pressed); }
    // A consumer key (command 0x06) whose assignment the executor has
    // applied: while the key is held, its bit is taken out of the consumer
    // report relayed to the keyboard. The bit is the one of the edge being
    // dispatched (the group tables list key code 128 twice), else the first
    // one of the key code; the dispatcher lets the bit go on every release.
    void maskConsumerKey(int group, int keyCode, int pressed);
    // The bit (1 to 128) of the consumer edge being dispatched, 0 outside
    // one: tells apart the two keys of group 1 stored under key code 128.
    int consumerEdgeBit() const { return m_consumerEdgeBit; }

    // 1 on-board mode, 0 driver mode (the value at construction).
    // 1: the keyboard runs its own table (on-board), 0: the program runs
    // the keys. Leaving on-board mode before the effect lists came asks for
    // them again: those answered meanwhile were not taken.
    void setOnboardMode(int mode);
    int getOnboardMode() const { return m_onboardMode; }
    // The key filter the keyboard reported in its last driver-mode status.
    bool isKeyFilterOn() const { return m_keyFilter; }
    // The connection the device reported in its last status (byte 11: 0
    // wired, 1 through the 2.4 GHz receiver); -1 before the first status.
    int getConnectionMode() const { return m_connectionMode; }

    // An effect-id list as the device reported it (ids), with the largest
    // speed and brightness values the effects take (speedMax, brightnessMax).
    using EffectList = protocol::EffectList;
    enum EffectListId {
        KeyboardEffects, // 0x0A
        SideEffects, // 0x02
        MouseAroundEffects, // 0x43, first list
        MouseScrollEffects, // 0x43, second list
        MouseLogoEffects, // 0x43, third list
        EffectListCount
    };
    EffectList getEffectList(EffectListId which) const { return m_effectLists[which]; }
    // The keyboard (0x0A) and side-light (0x02) effect records.
    EffectList getLightTypeList() const { return m_effectLists[KeyboardEffects]; }
    EffectList getSideLightTypeList() const { return m_effectLists[SideEffects]; }
    QList<int> getMouseLightTypeList() const { return m_effectLists[MouseAroundEffects].ids; }
    QList<int> getMouseScrollLightTypeList() const { return m_effectLists[MouseScrollEffects].ids; }
    QList<int> getMouseLogoLightTypeList() const { return m_effectLists[MouseLogoEffects].ids; }
    // Set by the side-light list or the mouse lists; the first one also lets
    // key presses drive the light reactions.
    bool isLightTypeListReceived() const { return m_lightTypeListReceived; }
    bool isLightListInitDone() const { return m_lightListInitDone; }

    colorInfoData getKeyboardLightConfig() const { return m_keyboardLight; }
    // Whether the page had the zone's reported light configuration (0
    // keyboard, 1 side light) stored into the profile; once per link.
    bool isLightConfigStored(int zone) const { return zone == 0 || zone == 1 ? m_lightConfigStored[zone] : false; }
    void setLightConfigStored(int zone, bool stored)
    {
        if (zone == 0 || zone == 1)
            m_lightConfigStored[zone] = stored;
    }
    int getCustomLightIndex() const { return m_customLightIndex; }

    // The mouse light engine (a mouseLightDealMain, or anything with
    // onMouseKeyPressed() and onDpiKeyPressed()); null for none. The link
    // keeps a guarded pointer: a deleted engine is not called.
    template<class Engine>
    void setMouseLightEngine(Engine *engine)
    {
        if (!engine) {
            m_exec->setMouseLight(nullptr, nullptr);
            return;
        }
        QPointer<Engine> guarded(engine);
        m_exec->setMouseLight(
            [guarded] {
                if (guarded)
                    guarded->onMouseKeyPressed();
            },
            [guarded] {
                if (guarded)
                    guarded->onDpiKeyPressed();
            });
    }
    void setMouseAroundLedType(int type) { m_exec->setMouseAroundLedType(type); }
    void setMouseScrollLedType(int type) { m_exec->setMouseScrollLedType(type); }
    void setMouseLogoLedType(int type) { m_exec->setMouseLogoLedType(type); }
    // ---- end of input reports ----

private:
    // Input-report handling of keyboards and of mice.
    void dispatchInputReport(const HidReport &report);
    void dispatchMouseReport(HidReport report);
    bool hasLcdClock() const;
    void onSerialTimer();
    // Writes a serial number (the one owed, or a new one when empty) and
    // checks it, asking for it at most checks times.
    void writeSerialBack(const QString &serial, int checks = kSerialChecks);
    // A 0x15 answer after the first, while a number written is checked.
    void checkSerialAnswer(const QString &serial);

    // KeyFunctionHost (keyfunctions.cpp)
    xmlInterface *profileStore() const override { return m_store; }
    const char *profilePath() const override { return m_profilePath; }
    int profileIndex() const override { return m_profileIndex; }
    bool isOnboardMode() const override { return m_onboardMode == 1; }
    bool isLightListReceived() const override { return m_lightTypeListReceived; }
    void sendSixKeyReport(const unsigned char *keys) override;
    void sendConsumerReport(const unsigned char *bytes) override;
    void sendMouseReport(const unsigned char *state) override;
    void profileSwitchRequested(int profileIndex) override;
    void ownWindowCloseRequested() override;
    void dpiKeyPressed() override;
    void sniperKeyChanged(bool held) override;

    // Applies the key functions; owns the six-key, consumer and software
    // mouse buffers and the macro threads.
    std::unique_ptr<KeyFunctionExecutor> m_exec;

    // ---- Input reports: private members ----
    void parseStatusReport(const HidReport &report);
    void parseKeyStateReport(const HidReport &report);
    void filterSixKeyBuffer();
    void relayConsumerReport(const HidReport &report);
    void parseLightTypeList(const unsigned char *data);
    void parseSideLightTypeList(const unsigned char *data);
    void parseKeyboardLightConfig(const unsigned char *data);
    void parseSideLightConfig(const unsigned char *data);
    void parseCustomLightIndex(const unsigned char *data);
    void parseDeviceInformation(const unsigned char *data);
    void parseLcdConfig(const unsigned char *data);
    void parseLcdProductInfo(const unsigned char *data);
    void parseSleepTime(const unsigned char *data);
    void parseMouseLightTypeLists(const unsigned char *data);
    QByteArray profileKey() const;

    int m_onboardMode = 0;
    int m_connectionMode = -1;
    // The last 0x04 key state; byte 0 is also a mouse's previous button byte.
    InputReports::KeyState m_previousKeyState;
    bool m_keyFilter = false;
    // Per consumer group: the last bitmap byte and the bits of held keys
    // whose assignment the program applies itself (kept out of the relay).
    struct ConsumerGroupState
    {
        unsigned char previous = 0;
        unsigned char masked = 0;
    };
    ConsumerGroupState m_consumerGroups[InputReports::ConsumerGroupCount];
    // The consumer edge being dispatched (group 1 to 3, 0 none) and its bit.
    int m_consumerEdgeGroup = 0;
    unsigned char m_consumerEdgeBit = 0;
    EffectList m_effectLists[EffectListCount];
    bool m_lightTypeListReceived = false;
    bool m_lightListInitDone = false;
    bool m_lightConfigStored[2] = {false, false};
    int m_customLightIndex = 0;

    // Mouse buttons with an assignment that are held: bit = button value.
    // They are taken out of the button byte relayed to the mouse.
    int m_temporaryNum = 0;
    // ---- end ----

    const int m_linkIndex;
    hidStructInfo m_hidInfo;
    MainHidInterFace *m_hid = nullptr;
    DDeviceHidCmdSend *m_cmdSend = nullptr;
    xmlInterface *m_store = nullptr;
    char m_profilePath[256] = {};
    int m_profileIndex = 1;
    QString m_serialNumber;
    bool m_isSerialWritePending = false;
    // Asking for the first answer again, waiting for a number written to
    // be acknowledged, or asking for it; m_serialTimer (single-shot) runs
    // only meanwhile.
    enum class SerialStep { Idle, Asking, AwaitingAck, Checking };
    SerialStep m_serialStep = SerialStep::Idle;
    int m_serialTriesLeft = 0;
    int m_serialAskIntervalMs = 0;
    QTimer *m_serialTimer = nullptr;
    colorInfoData m_keyboardLight;
    colorInfoData m_sideLight;
    bool m_keyboardConfigReceived = false;
    bool m_lightStoreFlag = false;
    QTimer *m_lcdClockTimer = nullptr;
    int m_lcdClockSwitch = 1;
};
