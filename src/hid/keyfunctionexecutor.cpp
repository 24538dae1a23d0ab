#include "keyfunctionexecutor.h"

#include "hidlog.h"
#include "hidreport.h"
#include "inputreports.h"
#include "keyfunctionplatform.h"
#include "playmacrothread.h"
#include "protocol/keyusages.h"
#include "xmlinterface.h"
#include "textnumber.h"

#include <QDebug>
#include <QStringList>

#include <cstring>

namespace {

constexpr int kFirstSlot = 2;
constexpr int kSlotEnd = 8;
// Presses remembered per key without a release in between (keys that share
// a code); older ones are forgotten.
constexpr int kMaxPressesPerKey = 8;
// Held mouse buttons are kept apart from the keyboard's key codes.
constexpr int kMouseButtonIds = 4 << 16;

// The mouse-function codes of an assignment (operateType 4).
using MouseAction = KeyFunctionExecutor::MouseAction;
const MouseAction kMouseActions[8] = {
    {MouseAction::Button, 1}, // 0 left
    {MouseAction::Button, 4}, // 1 centre
    {MouseAction::Button, 2}, // 2 right
    {MouseAction::Wheel, 0x01}, // 3 wheel up
    {MouseAction::Wheel, 0xFF}, // 4 wheel down
    {MouseAction::Button, 16}, // 5 forward
    {MouseAction::Button, 8}, // 6 back
    {MouseAction::Sniper, 0}, // 7 sniper key
};

// Multimedia codes: the byte of the consumer report and its value.
struct ConsumerBit
{
    int byte;
    unsigned char value;
};
const ConsumerBit kMultimedia[16] = {
    {0, 0x01}, {0, 0x02}, {0, 0x04}, {0, 0x08}, {0, 0x10}, {0, 0x20}, {0, 0x40}, {0, 0x80},
    {2, 0x01}, {2, 0x04}, {2, 0x10}, {1, 0x08}, {1, 0x01}, {3, 0x01}, {3, 0x02}, {1, 0x02},
};

// Shortcuts: the modifier and the key of each.
struct ShortcutKeys
{
    int modifier;
    int key;
};
const ShortcutKeys kShortcuts[12] = {
    {KeyUsage::LeftAlt, KeyUsage::F4}, // close window
    {KeyUsage::LeftAlt, KeyUsage::Tab}, // switch window
    {KeyUsage::LeftGui, KeyUsage::D}, // show desktop
    {KeyUsage::LeftGui, KeyUsage::E}, // file manager
    {KeyUsage::LeftGui, KeyUsage::L}, // lock
    {KeyUsage::LeftCtrl, KeyUsage::C}, // copy
    {KeyUsage::LeftCtrl, KeyUsage::X}, // cut
    {KeyUsage::LeftCtrl, KeyUsage::V}, // paste
    {KeyUsage::LeftCtrl, KeyUsage::F}, // find
    {KeyUsage::LeftCtrl, KeyUsage::N}, // new
    {KeyUsage::LeftCtrl, KeyUsage::P}, // print
    {KeyUsage::LeftCtrl, KeyUsage::S}, // save
};

int bitIndex(int bitValue)
{
    for (int i = 0; i < 8; ++i) {
        if (bitValue == (1 << i))
            return i;
    }
    return -1;
}

// Functions that edit the six-key buffer; a mouse button sends it after them.
bool editsSixKeys(int operateType)
{
    using E = KeyFunctionExecutor;
    return operateType == E::Remap || operateType == E::Combination || operateType == E::Text
           || operateType == E::Shortcut;
}

} // namespace

// ---- Assignments ------------------------------------------------------------------------

int KeyFunctionExecutor::Assignment::number() const
{
    return textToInt(value.constData());
}

KeyFunctionExecutor::Assignment KeyFunctionExecutor::assignmentOf(const CustomKeyInfo &info)
{
    Assignment a;
    a.operateType = textToInt(info.operateType);
    a.mode = textToInt(info.mode);
    a.repeatNum = textToInt(info.repeatNum);
    a.value = QByteArray(info.Value, int(strnlen(info.Value, sizeof info.Value)));
    return a;
}

KeyFunctionExecutor::Assignment KeyFunctionExecutor::loadAssignment(int keyCode) const
{
    // Every field preset to "-1": a key without an item reads as NoOperateType.
    CustomKeyInfo info;
    for (char *field : {info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode})
        strcpy(field, "-1");
    strcpy(info.Value, "-1");
    if (xmlInterface *store = m_host.profileStore())
        store->getCustomKeyInfo(QString::fromLocal8Bit(m_host.profilePath()),
                                keyFunctionProfileKey(m_host.profileIndex()), QByteArray::number(keyCode),
                                info);
    return assignmentOf(info);
}

QString KeyFunctionExecutor::wholeTextOf(int keyCode, const Assignment &a) const
{
    // A record's Value field holds the first 5119 bytes, cut at a character
    // boundary: a text of 5000 characters outside ASCII needs up to 15,000.
    // The file has it whole.
    xmlInterface *store = m_host.profileStore();
    if (!store)
        return a.text();
    const QByteArray whole = store->getCustomKeyValue(QString::fromLocal8Bit(m_host.profilePath()),
                                                      keyFunctionProfileKey(m_host.profileIndex()),
                                                      QByteArray::number(keyCode));
    return QString::fromUtf8(whole.isEmpty() ? a.value : whole);
}

KeyFunctionExecutor::Assignment KeyFunctionExecutor::assignmentForEdge(int heldId, int keyCode, int pressed)
{
    if (pressed) {
        const Assignment a = loadAssignment(keyCode);
        QList<Assignment> &held = m_held[heldId];
        if (held.size() >= kMaxPressesPerKey)
            held.removeFirst();
        held.append(a);
        return a;
    }
    // The release undoes what the press did. A release without a press seen
    // here (pressed in on-board mode) counts as a key without item.
    Assignment a;
    auto it = m_held.find(heldId);
    if (it != m_held.end()) {
        a = it->takeFirst();
        if (it->isEmpty())
            m_held.erase(it);
    }
    return a;
}

KeyFunctionExecutor::MouseAction KeyFunctionExecutor::mouseActionOf(int code)
{
    return code >= 0 && code < 8 ? kMouseActions[code] : MouseAction{};
}

int KeyFunctionExecutor::usageOfModifierBit(int bitValue)
{
    const int i = bitIndex(bitValue);
    return i < 0 ? -1 : KeyUsage::FirstModifier + i;
}

// ---- Edges ------------------------------------------------------------------------------

KeyFunctionExecutor::KeyFunctionExecutor(KeyFunctionHost &host, QObject *macroOwner)
    : m_host(host), m_macros(*this, macroOwner)
{
}

KeyFunctionExecutor::~KeyFunctionExecutor() = default;

bool KeyFunctionExecutor::runKeyEdge(int command, int group, int keyCode, int pressed)
{
    runKeyLightReaction(keyCode, pressed);
    if (m_host.isOnboardMode())
        return false;

    // Consumer key codes overlap keyboard usages; keep them apart.
    const bool consumer = command == HidReport::CmdMultimedia;
    const int heldId = consumer ? (group << 16) | keyCode : keyCode;
    const Assignment a = assignmentForEdge(heldId, keyCode, pressed);
    apply(a, consumer ? Source::ConsumerKey : Source::Key, keyCode, heldId, pressed);
    const bool assigned = a.operateType != NoOperateType;
    // A 0x04 report's keys are sent once after all its edges; a consumer
    // key's function is sent at once.
    if (consumer && assigned)
        sendSixKeyReport();
    return assigned;
}

bool KeyFunctionExecutor::runMouseButtonEdge(int buttonValue, int pressed)
{
    runMouseLightReaction(buttonValue, pressed);
    if (bitIndex(buttonValue) < 0 || buttonValue > InputReports::DpiKey)
        return false;

    const int heldId = kMouseButtonIds | buttonValue;
    const Assignment a = assignmentForEdge(heldId, buttonValue, pressed);
    if (a.operateType == NoOperateType) {
        if (buttonValue == InputReports::DpiKey && pressed)
            m_host.dpiKeyPressed();
        return false; // the mouse emits the button itself
    }
    apply(a, Source::MouseButton, buttonValue, heldId, pressed);
    if (editsSixKeys(a.operateType))
        sendSixKeyReport();
    return true;
}

void KeyFunctionExecutor::apply(const Assignment &a, Source source, int keyCode, int heldId, int pressed)
{
    switch (a.operateType) {
    case NoOperateType:
        if (source == Source::Key)
            updateSixKeyBuffer(keyCode, pressed);
        break;
    case Remap:
        updateSixKeyBuffer(a.number(), pressed);
        break;
    case Macro:
        startMacro(a.mode, a.repeatNum, a.number(), heldId, pressed);
        break;
    case Combination:
        runKeyCombination(a.text(), pressed);
        break;
    case Multimedia:
        runMultimediaFunction(a.number(), pressed);
        break;
    case MouseFunction:
        if (source == Source::MouseButton)
            updateMouseButtonState(a.number(), pressed);
        else
            runMouseFunction(a.number(), pressed);
        break;
    case Disable: // swallowed: only kept out of the relayed report
        break;
    case Text:
        typeText(pressed ? wholeTextOf(keyCode, a) : QString(), pressed);
        break;
    case ProfileSwitch:
        requestProfileSwitch(a.number(), pressed);
        break;
    case LaunchProgram:
        launchApplication(pressed ? wholeTextOf(keyCode, a) : QString(), pressed);
        break;
    case Shortcut:
        sendSystemShortcut(a.number(), pressed);
        break;
    default:
        break;
    }
}

void KeyFunctionExecutor::runKeyLightReaction(int keyCode, int pressed)
{
    if (!m_keyPressLight || !m_host.isLightListReceived())
        return;
    const int effect = m_keyboardLedType;
    if (pressed) {
        const bool reactive = effect == 6 || effect == 7 || effect == 8 || effect == 11 || effect == 12
                              || effect == 16;
        int row = 0;
        int column = 0;
        if (reactive && m_keyButtonPosition && m_keyButtonPosition(keyCode, row, column)) {
            if (effect == 12)
                m_keyPressLight(0, 0);
            else
                m_keyPressLight(row, column);
        }
    } else if (effect == 12) {
        m_keyPressLight(0, 0);
    }
}

void KeyFunctionExecutor::runMouseLightReaction(int buttonValue, int pressed)
{
    if (!m_mouseLightKeyPressed)
        return;
    if (m_mouseAroundLedType == 8)
        m_mouseLightKeyPressed();
    if ((m_mouseAroundLedType == 7 || m_mouseScrollLedType == 3 || m_mouseLogoLedType == 3)
        && buttonValue == InputReports::DpiKey && pressed)
        m_mouseLightDpiPressed();
}

// ---- The six-key buffer -----------------------------------------------------------------

void KeyFunctionExecutor::updateSixKeyBuffer(int usage, int pressed)
{
    if (KeyUsage::isModifier(usage)) {
        const int bit = usage - KeyUsage::FirstModifier;
        if (pressed) {
            ++m_modifierHolds[bit];
            m_sixKeyBuf[0] |= KeyUsage::modifierBit(usage);
        } else {
            if (m_modifierHolds[bit] > 0)
                --m_modifierHolds[bit];
            if (m_modifierHolds[bit] == 0)
                m_sixKeyBuf[0] &= static_cast<unsigned char>(~KeyUsage::modifierBit(usage));
        }
        return;
    }
    // A usage slot holds one byte; 0 is an empty slot.
    if (usage <= 0 || usage > 0xFF)
        return;
    QMutexLocker lock(&m_sixKeyMutex);
    if (pressed) {
        if (m_sixKeyNext < kSlotEnd)
            m_sixKeyBuf[m_sixKeyNext++] = static_cast<unsigned char>(usage);
        return;
    }
    for (int i = kFirstSlot; i < m_sixKeyNext && i < kSlotEnd; ++i) {
        if (m_sixKeyBuf[i] != usage)
            continue;
        memmove(m_sixKeyBuf + i, m_sixKeyBuf + i + 1, size_t(kSlotEnd - i - 1));
        m_sixKeyBuf[kSlotEnd - 1] = 0;
        --m_sixKeyNext;
        break;
    }
}

void KeyFunctionExecutor::dropModifierBits(unsigned char bits)
{
    m_sixKeyBuf[0] &= static_cast<unsigned char>(~bits);
}

void KeyFunctionExecutor::sendSixKeyReport()
{
    m_host.sendSixKeyReport(m_sixKeyBuf);
}

// ---- Function kinds ---------------------------------------------------------------------

void KeyFunctionExecutor::runKeyCombination(const QString &value, int pressed)
{
    const QStringList parts = value.split(QLatin1Char(','));
    const int mask = textToInt(parts.value(0).toUtf8().constData());
    const int key = textToInt(parts.value(1).toUtf8().constData());
    for (int i = 0; i < KeyUsage::ModifierCount; ++i) {
        if (mask & (1 << i))
            updateSixKeyBuffer(KeyUsage::FirstModifier + i, pressed);
    }
    updateSixKeyBuffer(key, pressed);
}

void KeyFunctionExecutor::runMultimediaFunction(int code, int pressed)
{
    // Held multimedia functions are bits of their own, so two of them in one
    // byte, or one beside a relayed physical key, do not cancel each other.
    const bool known = code >= 0 && code < 16;
    if (known) {
        unsigned char &held = m_consumerHeld[kMultimedia[code].byte];
        if (pressed)
            held |= kMultimedia[code].value;
        else
            held &= static_cast<unsigned char>(~kMultimedia[code].value);
    } else if (!pressed) {
        memset(m_consumerHeld, 0, sizeof m_consumerHeld);
    }
    sendConsumerReport();
}

void KeyFunctionExecutor::relayConsumerKeys(const unsigned char *relayed)
{
    memcpy(m_consumerRelayed, relayed, sizeof m_consumerRelayed);
    sendConsumerReport();
}

void KeyFunctionExecutor::sendConsumerReport()
{
    for (int i = 0; i < 4; ++i)
        m_consumerSendBuf[i] = m_consumerRelayed[i] | m_consumerHeld[i];
    m_host.sendConsumerReport(m_consumerSendBuf);
}

void KeyFunctionExecutor::pressSoftMouseButton(int bit, int pressed)
{
    const int i = bitIndex(bit);
    if (i < 0)
        return;
    if (pressed) {
        ++m_softButtonHolds[i];
        m_mouseState[0] |= static_cast<unsigned char>(bit);
        return;
    }
    if (m_softButtonHolds[i] == 0)
        return; // not down: nothing to let go
    if (--m_softButtonHolds[i] == 0 && !(m_macroMouseButtons & bit))
        m_mouseState[0] &= static_cast<unsigned char>(~bit);
}

void KeyFunctionExecutor::applyMouseAction(const MouseAction &action, int pressed)
{
    unsigned char &wheel = m_mouseState[1];
    switch (action.kind) {
    case MouseAction::Button:
        // A bit stays down while any key or button holds it.
        pressSoftMouseButton(action.value, pressed);
        break;
    case MouseAction::Wheel: {
        // The wheel holds one step while the key is down; a release lets go
        // only of its own direction, so a state cleared meanwhile (a macro
        // step, a stop of all macros) is not turned into the other one.
        const unsigned char step = static_cast<unsigned char>(action.value);
        if (pressed)
            wheel = step;
        else if (wheel == step)
            wheel = 0;
        break;
    }
    case MouseAction::Sniper:
    case MouseAction::None:
        break;
    }
}

void KeyFunctionExecutor::runMouseFunction(int code, int pressed)
{
    applyMouseAction(mouseActionOf(code), pressed);
    sendMouseState();
}

void KeyFunctionExecutor::updateMouseButtonState(int code, int pressed)
{
    if (pressed)
        m_mouseStateActive = true;
    const MouseAction action = mouseActionOf(code);
    if (action.kind == MouseAction::Sniper)
        m_host.sniperKeyChanged(pressed != 0);
    else
        applyMouseAction(action, pressed);
    if (!pressed && m_mouseState[0] == 0 && m_mouseState[1] == 0)
        m_mouseStateActive = false;
}

void KeyFunctionExecutor::sendMouseState()
{
    m_host.sendMouseReport(m_mouseState);
}

void KeyFunctionExecutor::typeText(const QString &text, int pressed)
{
    if (pressed)
        KeyFunctionPlatform::instance()->setClipboardText(text);
    updateSixKeyBuffer(KeyUsage::LeftCtrl, pressed);
    updateSixKeyBuffer(KeyUsage::V, pressed);
}

void KeyFunctionExecutor::requestProfileSwitch(int profileIndex, int pressed)
{
    if (pressed)
        m_host.profileSwitchRequested(profileIndex);
}

void KeyFunctionExecutor::launchApplication(const QString &path, int pressed)
{
    if (pressed)
        KeyFunctionPlatform::instance()->openPath(path);
}

void KeyFunctionExecutor::sendSystemShortcut(int shortcut, int pressed)
{
    qCDebug(lcHid) << "------------------------------------------ ***Start*** "
                      "------------------------------------------ flag:"
                   << pressed;
    if (shortcut < 0 || shortcut >= 12)
        return;
    const ShortcutKeys keys = kShortcuts[shortcut];
    if (shortcut == 0) {
        const bool ownWindow = KeyFunctionPlatform::instance()->isOwnWindowActive();
        qCDebug(lcHid) << "---------------------------------- *** GetActiveWindow:" << ownWindow;
        if (ownWindow && pressed) {
            // The program closes its own window itself rather than have the
            // keyboard send Alt+F4 to it.
            updateSixKeyBuffer(keys.modifier, 0);
            updateSixKeyBuffer(keys.key, 0);
            m_host.ownWindowCloseRequested();
            return;
        }
    }
    updateSixKeyBuffer(keys.modifier, pressed);
    updateSixKeyBuffer(keys.key, pressed);
}

// ---- Macros -----------------------------------------------------------------------------

void KeyFunctionExecutor::startMacro(int mode, int repeatNum, int macroIndex, int key, int pressed)
{
    MacroPlayers::Profile profile;
    profile.store = m_host.profileStore();
    profile.path = m_host.profilePath();
    profile.index = m_host.profileIndex();
    m_macros.start(profile, mode, repeatNum, macroIndex, key, pressed);
}

void KeyFunctionExecutor::macroKeyEdge(int usage, int pressed)
{
    updateSixKeyBuffer(usage, pressed);
    sendSixKeyReport();
}

void KeyFunctionExecutor::macroButtonEdge(unsigned char bit, int pressed, unsigned char heldByMacros)
{
    // Down sets the bit, up clears it unless a key holds it; an up for a
    // button that is not down changes nothing.
    releaseMacroButtonsNotHeld(heldByMacros);
    if (pressed)
        m_mouseState[0] |= bit;
    m_mouseState[1] = 0;
    sendMouseState();
}

void KeyFunctionExecutor::macroEnded(const QList<int> &usages, unsigned char heldByMacros)
{
    for (int usage : usages)
        updateSixKeyBuffer(usage, 0);
    releaseMacroButtonsNotHeld(heldByMacros);
    sendSixKeyReport();
    sendMouseState();
}

void KeyFunctionExecutor::macroClearRequested()
{
    clearAll();
}

void KeyFunctionExecutor::releaseMacroButtonsNotHeld(unsigned char heldByMacros)
{
    const unsigned char released = m_macroMouseButtons & static_cast<unsigned char>(~heldByMacros);
    m_macroMouseButtons = heldByMacros;
    for (int i = 0; i < 8; ++i) {
        if ((released & (1 << i)) && m_softButtonHolds[i] == 0)
            m_mouseState[0] &= static_cast<unsigned char>(~(1 << i));
    }
}

void KeyFunctionExecutor::clearAll()
{
    memset(m_sixKeyBuf, 0, sizeof m_sixKeyBuf);
    m_sixKeyNext = kFirstSlot;
    memset(m_modifierHolds, 0, sizeof m_modifierHolds);
    memset(m_softButtonHolds, 0, sizeof m_softButtonHolds);
    m_macros.forgetHeld();
    m_macroMouseButtons = 0;
    m_mouseState[0] = 0;
    m_mouseState[1] = 0;
    sendSixKeyReport();
    sendMouseState();
}
