#pragma once

// KeyFunctionExecutor applies the software key functions of driver mode.
// For each key edge of a keyboard (0x04 keys, 0x06 consumer keys) and each
// button edge of a mouse (0x40) it reads the key's assignment from the
// current profile, keeps it while the key is held (the release undoes what
// the press did, whatever the profile says by then) and applies it: edits of
// the six-key, consumer and software mouse buffers it keeps, macros
// (MacroPlayers), clipboard text, programs, profile switches and shortcuts.
// It reaches the device and the link's signals through KeyFunctionHost.
// GUI thread only.

#include "macroplayers.h"
#include "xmlrecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

class xmlInterface;

// What the executor needs of the device link.
class KeyFunctionHost
{
public:
    // The profile the assignments and bound macros are read from.
    virtual xmlInterface *profileStore() const = 0;
    virtual const char *profilePath() const = 0;
    virtual int profileIndex() const = 0;
    // In on-board mode keyboard keys only drive the light reactions.
    virtual bool isOnboardMode() const = 0;
    // The device's effect lists have arrived: light reactions may run.
    virtual bool isLightListReceived() const = 0;
    // Reports to the device; nothing happens without one.
    virtual void sendSixKeyReport(const unsigned char *keys) = 0; // 8 bytes, 0x04
    virtual void sendConsumerReport(const unsigned char *bytes) = 0; // 4 bytes, 0x06
    virtual void sendMouseReport(const unsigned char *state) = 0; // buttons, wheel: 0x13
    // The link's signals.
    virtual void profileSwitchRequested(int profileIndex) = 0;
    virtual void ownWindowCloseRequested() = 0;
    virtual void dpiKeyPressed() = 0;
    virtual void sniperKeyChanged(bool held) = 0;

protected:
    ~KeyFunctionHost() = default;
};

class KeyFunctionExecutor final : public KeyFunction, private MacroPlayers::Sink
{
public:
    // A key's assignment as read at its press.
    struct Assignment
    {
        int operateType = NoOperateType;
        int mode = 0;
        int repeatNum = 0;
        QByteArray value; // as stored (UTF-8)

        int number() const; // the value as an integer (0 when not numeric)
        QString text() const { return QString::fromUtf8(value); }
    };
    static Assignment assignmentOf(const CustomKeyInfo &info);

    // What a mouse-function code (0 to 7) does: one button bit, one wheel
    // step, or the sniper key.
    struct MouseAction
    {
        enum Kind { None, Button, Wheel, Sniper };
        Kind kind = None;
        int value = 0; // Button: the bit; Wheel: the step (0x01 up, 0xFF down)
    };
    static MouseAction mouseActionOf(int code);
    static int usageOfModifierBit(int bitValue);

    KeyFunctionExecutor(KeyFunctionHost &host, QObject *macroOwner);
    ~KeyFunctionExecutor();

    // ---- Edges ----
    // One key edge of a keyboard: command 0x04 (group -1) or 0x06 (group 1
    // to 3). True when the key had an assignment: a consumer key's bit is
    // then kept out of the relayed consumer report.
    bool runKeyEdge(int command, int group, int keyCode, int pressed);
    // One edge of a mouse button (value 1 to 32). True when the button had
    // an assignment: it is then kept out of the relayed button byte.
    bool runMouseButtonEdge(int buttonValue, int pressed);

    // ---- Function kinds ----
    void updateSixKeyBuffer(int usage, int pressed);
    void runKeyCombination(const QString &value, int pressed);
    void runMultimediaFunction(int code, int pressed);
    // A mouse function of a keyboard key: the software mouse state is sent
    // at once (0x13). A keyboard key has no sniper key.
    void runMouseFunction(int code, int pressed);
    // A mouse function of a mouse button: the state rides on the relayed
    // button reports while it is active.
    void updateMouseButtonState(int code, int pressed);
    void typeText(const QString &text, int pressed);
    void requestProfileSwitch(int profileIndex, int pressed);
    void launchApplication(const QString &path, int pressed);
    void sendSystemShortcut(int shortcut, int pressed);
    void startMacro(int mode, int repeatNum, int macroIndex, int key, int pressed);
    // A software mouse button: the bit stays set while any key holds it; a
    // release of a button that is not down changes nothing.
    void pressSoftMouseButton(int bit, int pressed);

    // ---- Buffers ----
    const unsigned char *sixKeys() const { return m_sixKeyBuf; }
    // Takes modifier bits out of the six-key buffer (the key filter).
    void dropModifierBits(unsigned char bits);
    void sendSixKeyReport();
    // The consumer keys relayed as the keyboard reported them; they are sent
    // merged with the bits the multimedia functions hold.
    void relayConsumerKeys(const unsigned char *relayed);
    const unsigned char *mouseState() const { return m_mouseState; }
    // Set while a mouse button's mouse function holds the software state.
    bool isMouseStateActive() const { return m_mouseStateActive; }
    // Lets every key and button go and sends both reports.
    void clearAll();

    MacroPlayers &macros() { return m_macros; }
    const MacroPlayers &macros() const { return m_macros; }

    // ---- Light reactions ----
    void setKeyPressLight(std::function<void(int, int)> light) { m_keyPressLight = std::move(light); }
    void setKeyButtonPosition(std::function<bool(int, int &, int &)> position)
    {
        m_keyButtonPosition = std::move(position);
    }
    void setKeyboardLedType(int type) { m_keyboardLedType = type; }
    void setMouseLight(std::function<void()> keyPressed, std::function<void()> dpiPressed)
    {
        m_mouseLightKeyPressed = std::move(keyPressed);
        m_mouseLightDpiPressed = std::move(dpiPressed);
    }
    void setMouseAroundLedType(int type) { m_mouseAroundLedType = type; }
    void setMouseScrollLedType(int type) { m_mouseScrollLedType = type; }
    void setMouseLogoLedType(int type) { m_mouseLogoLedType = type; }

private:
    // Where an edge comes from.
    enum class Source { Key, ConsumerKey, MouseButton };

    // The assignment of a key code in the current profile (NoOperateType when the
    // profile has none).
    Assignment loadAssignment(int keyCode) const;
    // Press: loads the assignment and keeps it under heldId. Release: takes
    // the one kept at the press (NoOperateType when none was seen).
    Assignment assignmentForEdge(int heldId, int keyCode, int pressed);
    // The text or path of a text or program assignment, read whole from the
    // file when the record's field may have cut it.
    QString wholeTextOf(int keyCode, const Assignment &a) const;
    // Applies one edge of an assignment; heldId is also the key the macro
    // threads of modes 3 and 4 are kept under.
    void apply(const Assignment &a, Source source, int keyCode, int heldId, int pressed);
    void applyMouseAction(const MouseAction &action, int pressed);
    void runKeyLightReaction(int keyCode, int pressed);
    void runMouseLightReaction(int buttonValue, int pressed);
    void sendConsumerReport();
    void sendMouseState();
    // Lets the buttons go that no macro holds any more, unless a key holds
    // them.
    void releaseMacroButtonsNotHeld(unsigned char heldByMacros);

    // MacroPlayers::Sink
    void macroKeyEdge(int usage, int pressed) override;
    void macroButtonEdge(unsigned char bit, int pressed, unsigned char heldByMacros) override;
    void macroEnded(const QList<int> &usages, unsigned char heldByMacros) override;
    void macroClearRequested() override;

    KeyFunctionHost &m_host;
    MacroPlayers m_macros;

    // Held keys and the assignments applied at their presses, oldest first:
    // two consumer keys of one group can share a key code, and each release
    // takes one.
    QHash<int, QList<Assignment>> m_held;

    // The six-key send buffer (0x04): modifier bits, 0, six usages in order
    // of pressing; the slot the next usage takes.
    QMutex m_sixKeyMutex;
    unsigned char m_sixKeyBuf[8] = {};
    int m_sixKeyNext = 2;
    // Number of held keys holding each modifier bit; the bit goes with the
    // last of them.
    int m_modifierHolds[8] = {};

    // The consumer report sent back: the relayed physical keys merged with
    // the bits the multimedia functions hold down.
    unsigned char m_consumerRelayed[4] = {};
    unsigned char m_consumerHeld[4] = {};
    unsigned char m_consumerSendBuf[4] = {};

    // The software mouse state: buttons, wheel.
    unsigned char m_mouseState[2] = {};
    bool m_mouseStateActive = false;
    // Number of held keys holding each software button bit.
    int m_softButtonHolds[8] = {};
    // The buttons held by macro steps, as last applied.
    unsigned char m_macroMouseButtons = 0;

    int m_keyboardLedType = -1;
    std::function<void(int, int)> m_keyPressLight;
    std::function<bool(int, int &, int &)> m_keyButtonPosition;
    std::function<void()> m_mouseLightKeyPressed;
    std::function<void()> m_mouseLightDpiPressed;
    int m_mouseAroundLedType = -1;
    int m_mouseScrollLedType = -1;
    int m_mouseLogoLedType = -1;
};
