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

#include <QByteArray>
#include <QList>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class DDeviceHidCmdSend;
class MainHidInterFace;
class playMacroThread;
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
    void onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags);
    void onClearnSixkeySendBuf();
    void onThreadFinished();
    void onPlayMacroThreadOver();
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

    // The keyboard light engine told of key presses (a lightDealMain, or
    // anything with triggerKeyPressEffect(int row, int column)); null for
    // none. The link keeps a guarded pointer: a deleted engine is not called.
    template<class Engine>
    void setLightEngine(Engine *engine)
    {
        if (!engine) {
            m_keyPressLight = nullptr;
            return;
        }
        QPointer<Engine> guarded(engine);
        m_keyPressLight = [guarded](int row, int column) {
            if (guarded)
                guarded->triggerKeyPressEffect(row, column);
        };
    }
    // The keyboard's current effect id (drives the key-press light reactions).
    void setKeyboardLedType(int type) { m_keyboardLedType = type; }
    // Key code to key button of the keyboard view (a keyboardButCustom, or
    // anything with getRow() and getColumn()); the buttons are asked for
    // their position at each press.
    template<class Button>
    void setKeyButtonMap(const QMap<int, Button *> &map)
    {
        m_keyButtonPosition = [map](int keyCode, int &row, int &column) {
            Button *button = map.value(keyCode, nullptr);
            if (!button)
                return false;
            row = button->getRow();
            column = button->getColumn();
            return true;
        };
    }

    // Software mouse button edges: each button bit stays set while any key
    // that pressed it is held; a release of a button that is not down changes
    // nothing. bit is a button value (1, 2, 4, 8, 16...).
    void pressSoftMouseButton(int bit, int pressed);

    // Macro threads still alive (started and not yet deleted).
    int liveMacroThreadCount() const { return m_liveMacroThreads.size(); }
    int playingMacroCount() const { return m_macroThreads.size() + m_macroThreadsByKey.size(); }
    // ---- end of key functions and macros ----

    // ---- Input reports (keyboarddispatch.cpp, mousedispatch.cpp) ----
    // One edge of a mouse button (value 1, 2, 4, 8, 16 or 32).
    void runMouseKeyFunction(int buttonValue, int pressed);
    // A button assigned a mouse function (codes 0 to 7): the software mouse
    // state holds each button as a bit, so a second key on the same button
    // sets no other bit and a release of a button that is not down changes
    // nothing.
    void updateMouseButtonState(int code, int pressed);
    // For the executor: a consumer key (command 0x06) whose assignment it has
    // applied. While the key is held, its bit is taken out of the consumer
    // report relayed to the keyboard. The bit is the one of the edge being
    // dispatched (the group tables list key code 128 twice); the dispatcher
    // lets the bit go on every release.
    void maskConsumerKey(int group, int keyCode, int pressed);
    // The bit (1 to 128) of the consumer edge being dispatched, 0 outside
    // one: tells apart the two keys of group 1 stored under key code 128.
    int consumerEdgeBit() const { return m_consumerEdgeBit; }

    // 1 on-board mode, 0 driver mode (the value at construction).
    void setOnboardMode(int mode) { m_onboardMode = mode; }
    int getOnboardMode() const { return m_onboardMode; }
    // The key filter the keyboard reported in its last driver-mode status.
    bool isKeyFilterOn() const { return m_keyFilter; }

    // An effect-id list as the device reported it, with the largest speed
    // and brightness values the effects take.
    struct EffectList
    {
        QList<int> ids;
        int speedMax = 0;
        int brightnessMax = 0;
    };
    enum EffectListId {
        KeyboardEffects, // 0x0A
        SideEffects, // 0x02
        MouseAroundEffects, // 0x43, first list
        MouseScrollEffects, // 0x43, second list
        MouseLogoEffects, // 0x43, third list
        EffectListCount
    };
    EffectList getEffectList(EffectListId which) const { return m_effectLists[which]; }
    QList<int> getLightTypeList() const { return m_effectLists[KeyboardEffects].ids; }
    QList<int> getSideLightTypeList() const { return m_effectLists[SideEffects].ids; }
    QList<int> getMouseLightTypeList() const { return m_effectLists[MouseAroundEffects].ids; }
    QList<int> getMouseScrollLightTypeList() const { return m_effectLists[MouseScrollEffects].ids; }
    QList<int> getMouseLogoLightTypeList() const { return m_effectLists[MouseLogoEffects].ids; }
    // Set by the side-light list or the mouse lists; the first one also lets
    // key presses drive the light reactions.
    bool isLightTypeListReceived() const { return m_lightTypeListReceived; }
    bool isLightListInitDone() const { return m_lightListInitDone; }

    colorInfoData getKeyboardLightConfig() const { return m_keyboardLight; }
    bool isLightConfigStored() const { return m_lightConfigStored; }
    void setLightConfigStored(bool stored) { m_lightConfigStored = stored; }
    int getCustomLightIndex() const { return m_customLightIndex; }

    // The mouse light engine (a mouseLightDealMain, or anything with
    // onMouseKeyPressed() and onDpiKeyPressed()); null for none. The link
    // keeps a guarded pointer: a deleted engine is not called.
    template<class Engine>
    void setMouseLightEngine(Engine *engine)
    {
        if (!engine) {
            m_mouseLightKeyPressed = nullptr;
            m_mouseLightDpiPressed = nullptr;
            return;
        }
        QPointer<Engine> guarded(engine);
        m_mouseLightKeyPressed = [guarded] {
            if (guarded)
                guarded->onMouseKeyPressed();
        };
        m_mouseLightDpiPressed = [guarded] {
            if (guarded)
                guarded->onDpiKeyPressed();
        };
    }
    void setMouseAroundLedType(int type) { m_mouseAroundLedType = type; }
    void setMouseScrollLedType(int type) { m_mouseScrollLedType = type; }
    void setMouseLogoLedType(int type) { m_mouseLogoLedType = type; }
    // ---- end of input reports ----

private:
    // Input-report handling of keyboards and of mice; each takes the heap
    // copy from the transport and releases it.
    void dispatchInputReport(unsigned char *data);
    void dispatchMouseReport(unsigned char *data);
    bool hasLcdClock() const;

    // ---- Key functions and macros: private members ----
    // The function a held key was pressed with; its release undoes that
    // function even when the assignment has changed meanwhile.
    struct AppliedFunction
    {
        int operateType = -1;
        int mode = 0;
        int repeatNum = 0;
        QByteArray value; // Value as stored (UTF-8)
    };
    static AppliedFunction functionOf(const CustomKeyInfo &info);
    // Executes one edge of a function; command and group as for
    // runKeyFunction, macroKey the key under which mode 3 and 4 threads are
    // kept.
    void applyKeyFunction(const AppliedFunction &f, int command, int keyCode, int macroKey,
                          int pressed);
    void runKeyLightReaction(int keyCode, int pressed);
    void sendSoftMouseState();
    playMacroThread *newMacroThread(bool reportsOver);
    // Stops a thread and waits for it to end (the stop cuts its wait short).
    static void stopMacroThread(playMacroThread *thread);
    // Recomputes the buttons held by macros; a button no macro holds any
    // more goes up unless a key holds it.
    void releaseMacroButtonsNotHeld();
    // Stops, waits for and deletes every macro thread (link destruction).
    void deleteMacroThreads();

    QMutex m_sixKeyMutex;
    // Number of held keys holding each modifier bit; the bit goes with the
    // last of them.
    int m_modifierHolds[8] = {};
    // Number of held keys holding each software mouse button bit.
    int m_softButtonHolds[8] = {};
    // What each macro thread holds pressed (null key: edges not sent by a
    // thread); let go when the thread ends.
    struct MacroHeld
    {
        QList<int> usages;
        unsigned char buttons = 0;
    };
    QHash<QObject *, MacroHeld> m_macroHeld;
    // Mouse buttons held by macro steps: the union of MacroHeld::buttons.
    unsigned char m_macroMouseButtons = 0;
    // Held keys (0x04: the usage; 0x06: group << 16 | key code) and the
    // functions applied at their presses, oldest first: two consumer keys
    // of one group can share a key code, and each release takes one.
    QHash<int, QList<AppliedFunction>> m_heldKeys;
    int m_keyboardLedType = -1;
    std::function<void(int, int)> m_keyPressLight;
    std::function<bool(int, int &, int &)> m_keyButtonPosition;
    QList<playMacroThread *> m_macroThreads; // modes 1 and 2
    QMap<int, playMacroThread *> m_macroThreadsByKey; // modes 3 and 4
    QSet<playMacroThread *> m_liveMacroThreads; // owned; deleted when finished
    // ---- end ----

    // ---- Input reports: private members ----
    void parseStatusReport(const unsigned char *data);
    void parseKeyStateReport(const unsigned char *data);
    void filterSixKeyBuffer();
    void relayConsumerReport(const unsigned char *data);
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
    // Reads one effect-id list starting at pos; pos ends after the list's
    // BrightnessMax, or at the report end.
    static EffectList scanEffectList(const unsigned char *data, int &pos);
    QByteArray profileKey() const;

    int m_onboardMode = 0;
    // The last 0x04 key state; byte 0 is also a mouse's previous button byte.
    unsigned char m_previousKeyState[8] = {};
    bool m_keyFilter = false;
    // Per consumer group: the last bitmap byte and the bits of held keys
    // whose assignment the program applies itself (kept out of the relay).
    struct ConsumerGroupState
    {
        unsigned char previous = 0;
        unsigned char masked = 0;
    };
    ConsumerGroupState m_consumerGroups[3];
    // The consumer edge being dispatched (group 1 to 3, 0 none) and its bit.
    int m_consumerEdgeGroup = 0;
    unsigned char m_consumerEdgeBit = 0;
    // The consumer report sent back: the relayed physical keys (those the
    // program does not handle itself) merged with the bits the multimedia
    // functions hold down.
    unsigned char m_consumerSendBuf[4] = {};
    unsigned char m_consumerRelayed[4] = {};
    unsigned char m_consumerHeld[4] = {};
    void sendConsumerReport();
    EffectList m_effectLists[EffectListCount];
    bool m_lightTypeListReceived = false;
    bool m_lightListInitDone = false;
    bool m_lightConfigStored = false;
    int m_customLightIndex = 0;

    // Mouse buttons with an assignment that are held: bit = button value.
    // They are taken out of the button byte relayed to the mouse.
    int m_temporaryNum = 0;
    // Set while a button assigned a mouse function holds the software mouse
    // state (m_mouseState); the relayed report then carries that state.
    bool m_mouseStateActive = false;
    // The assignment each held mouse button was pressed with, so that its
    // release undoes the same function.
    struct HeldButton
    {
        bool held = false;
        int operateType = -1;
        int mode = 0;
        int repeatNum = 0;
        QByteArray value;
    };
    HeldButton m_heldButtons[6];
    std::function<void()> m_mouseLightKeyPressed;
    std::function<void()> m_mouseLightDpiPressed;
    int m_mouseAroundLedType = -1;
    int m_mouseScrollLedType = -1;
    int m_mouseLogoLedType = -1;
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
    bool m_closing = false;
};
