// The software key functions of driver mode and the link's side of macro
// playback. The keyboard reports its key edges, and the link applies the
// function each key has in the current profile: it edits the six-key,
// consumer and mouse send buffers, plays macros, types texts, launches
// programs, switches profiles and sends shortcuts. Everything here runs on
// the GUI thread; macro threads reach it only through queued signals.

#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "keyfunctionplatform.h"
#include "playmacrothread.h"
#include "xmlinterface.h"

#include <QDebug>

#include <cstring>

namespace {

constexpr int kCmdSixKey = 0x04;
constexpr int kCmdConsumer = 0x06;
constexpr int kFirstModifier = 0xE0;
constexpr int kLastModifier = 0xE7;
constexpr int kFirstSlot = 2;
constexpr int kSlotEnd = 8;
// Presses remembered per key code without a release in between (keys that
// share a code); older ones are forgotten.
constexpr int kMaxPressesPerKey = 8;

constexpr int kLeftCtrl = 0xE0;
constexpr int kLeftAlt = 0xE2;
constexpr int kLeftGui = 0xE3;
constexpr int kUsageV = 0x19;
constexpr int kUsageF4 = 0x3D;

// operateType values of a key assignment.
enum OperateType {
    NoItem = -1,
    Remap = 0,
    Macro = 1,
    Combination = 2,
    Multimedia = 3,
    MouseButton = 4,
    Disable = 5,
    Text = 6,
    ProfileSwitch = 7,
    LaunchProgram = 8,
    Shortcut = 9,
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
    {kLeftAlt, kUsageF4}, // close window
    {kLeftAlt, 0x2B}, // switch window
    {kLeftGui, 0x07}, // show desktop
    {kLeftGui, 0x08}, // file manager
    {kLeftGui, 0x0F}, // lock
    {kLeftCtrl, 0x06}, // copy
    {kLeftCtrl, 0x1B}, // cut
    {kLeftCtrl, kUsageV}, // paste
    {kLeftCtrl, 0x09}, // find
    {kLeftCtrl, 0x11}, // new
    {kLeftCtrl, 0x13}, // print
    {kLeftCtrl, 0x16}, // save
};

int bitIndex(int bitValue)
{
    for (int i = 0; i < 8; ++i) {
        if (bitValue == (1 << i))
            return i;
    }
    return -1;
}

} // namespace

// ---- One key edge ---------------------------------------------------------------------

DDeviceKeyboardLink::AppliedFunction DDeviceKeyboardLink::functionOf(const CustomKeyInfo &info)
{
    AppliedFunction f;
    f.operateType = keyFunctionInt(info.operateType);
    f.mode = keyFunctionInt(info.mode);
    f.repeatNum = keyFunctionInt(info.repeatNum);
    f.value = QByteArray(info.Value, int(strnlen(info.Value, sizeof info.Value)));
    return f;
}

void DDeviceKeyboardLink::runKeyFunction(int command, int group, int keyCode, int pressed)
{
    runKeyLightReaction(keyCode, pressed);
    if (getOnboardMode() == 1)
        return;

    // Consumer key codes overlap keyboard usages; keep them apart.
    const int heldId = command == kCmdConsumer ? (group << 16) | keyCode : keyCode;
    AppliedFunction f;
    if (pressed) {
        CustomKeyInfo info;
        for (char *field : {info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode})
            strcpy(field, "-1");
        strcpy(info.Value, "-1");
        if (m_store)
            m_store->getCustomKeyInfo(QString::fromLocal8Bit(m_profilePath),
                                      QByteArray::number(m_profileIndex),
                                      QByteArray::number(keyCode), info);
        f = functionOf(info);
        QList<AppliedFunction> &held = m_heldKeys[heldId];
        if (held.size() >= kMaxPressesPerKey)
            held.removeFirst();
        held.append(f);
    } else {
        // The release undoes what the press did. A release without a press
        // seen here (pressed in on-board mode) counts as a key without item.
        auto it = m_heldKeys.find(heldId);
        if (it != m_heldKeys.end()) {
            f = it->takeFirst();
            if (it->isEmpty())
                m_heldKeys.erase(it);
        }
    }

    applyKeyFunction(f, command, keyCode, heldId, pressed);

    if (command == kCmdConsumer && f.operateType != NoItem) {
        maskConsumerKey(group, keyCode, pressed);
        if (m_cmdSend)
            m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
    }
}

void DDeviceKeyboardLink::applyKeyFunction(const AppliedFunction &f, int command, int keyCode,
                                           int macroKey, int pressed)
{
    switch (f.operateType) {
    case NoItem:
        if (command == kCmdSixKey)
            updateSixKeyBuffer(keyCode, pressed);
        break;
    case Remap:
        updateSixKeyBuffer(keyFunctionInt(f.value.constData()), pressed);
        break;
    case Macro:
        startMacroThread(f.mode, f.repeatNum, keyFunctionInt(f.value.constData()), macroKey, pressed);
        break;
    case Combination:
        runKeyCombination(QString::fromUtf8(f.value), pressed);
        break;
    case Multimedia:
        runMultimediaFunction(keyFunctionInt(f.value.constData()), pressed);
        break;
    case MouseButton:
        runMouseFunction(keyFunctionInt(f.value.constData()), pressed);
        break;
    case Disable:
        break;
    case Text:
        typeText(QString::fromUtf8(f.value), pressed);
        break;
    case ProfileSwitch:
        requestProfileSwitch(keyFunctionInt(f.value.constData()), pressed);
        break;
    case LaunchProgram:
        launchApplication(QString::fromUtf8(f.value), pressed);
        break;
    case Shortcut:
        sendSystemShortcut(keyFunctionInt(f.value.constData()), pressed);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::runKeyLightReaction(int keyCode, int pressed)
{
    if (!m_keyPressLight || !isLightTypeListReceived())
        return;
    const int effect = m_keyboardLedType;
    if (pressed) {
        const bool reactive = effect == 6 || effect == 7 || effect == 8 || effect == 11
                              || effect == 12 || effect == 16;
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

// ---- The six-key buffer ----------------------------------------------------------------

int DDeviceKeyboardLink::usageOfModifierBit(int bitValue)
{
    const int i = bitIndex(bitValue);
    return i < 0 ? -1 : kFirstModifier + i;
}

void DDeviceKeyboardLink::updateSixKeyBuffer(int usage, int pressed)
{
    if (usage >= kFirstModifier && usage <= kLastModifier) {
        const int bit = usage - kFirstModifier;
        if (pressed) {
            ++m_modifierHolds[bit];
            m_sixKeyBuf[0] |= static_cast<unsigned char>(1 << bit);
        } else {
            if (m_modifierHolds[bit] > 0)
                --m_modifierHolds[bit];
            if (m_modifierHolds[bit] == 0)
                m_sixKeyBuf[0] &= static_cast<unsigned char>(~(1 << bit));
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

// ---- Function kinds --------------------------------------------------------------------

void DDeviceKeyboardLink::runKeyCombination(QString value, int pressed)
{
    const QStringList parts = value.split(QLatin1Char(','));
    const int mask = keyFunctionInt(parts.value(0).toUtf8().constData());
    const int key = keyFunctionInt(parts.value(1).toUtf8().constData());
    for (int i = 0; i < 8; ++i) {
        if (mask & (1 << i))
            updateSixKeyBuffer(kFirstModifier + i, pressed);
    }
    updateSixKeyBuffer(key, pressed);
}

void DDeviceKeyboardLink::runMultimediaFunction(int code, int pressed)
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

void DDeviceKeyboardLink::sendConsumerReport()
{
    for (int i = 0; i < 4; ++i)
        m_consumerSendBuf[i] = m_consumerRelayed[i] | m_consumerHeld[i];
    if (m_cmdSend)
        m_cmdSend->sendMultimediaWebToolData(m_consumerSendBuf);
}

void DDeviceKeyboardLink::pressSoftMouseButton(int bit, int pressed)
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

void DDeviceKeyboardLink::runMouseFunction(int code, int pressed)
{
    switch (code) {
    case 0:
        pressSoftMouseButton(1, pressed);
        break;
    case 1:
        pressSoftMouseButton(4, pressed);
        break;
    case 2:
        pressSoftMouseButton(2, pressed);
        break;
    case 3:
        m_mouseState[1] = static_cast<unsigned char>(m_mouseState[1] + (pressed ? 1 : -1));
        break;
    case 4:
        m_mouseState[1] = static_cast<unsigned char>(m_mouseState[1] + (pressed ? -1 : 1));
        break;
    case 5:
        pressSoftMouseButton(16, pressed);
        break;
    case 6:
        pressSoftMouseButton(8, pressed);
        break;
    default:
        break;
    }
    sendSoftMouseState();
}

void DDeviceKeyboardLink::sendSoftMouseState()
{
    if (m_cmdSend)
        m_cmdSend->sendMouseKey(m_mouseState);
}

void DDeviceKeyboardLink::typeText(QString text, int pressed)
{
    if (pressed)
        KeyFunctionPlatform::instance()->setClipboardText(text);
    updateSixKeyBuffer(kLeftCtrl, pressed);
    updateSixKeyBuffer(kUsageV, pressed);
}

void DDeviceKeyboardLink::requestProfileSwitch(int profileIndex, int pressed)
{
    if (pressed)
        emit sigCustomEventChangProfile(profileIndex);
}

void DDeviceKeyboardLink::launchApplication(QString path, int pressed)
{
    if (pressed)
        KeyFunctionPlatform::instance()->openPath(path);
}

void DDeviceKeyboardLink::sendSystemShortcut(int shortcut, int pressed)
{
    qDebug() << "------------------------------------------ ***Start*** "
                "------------------------------------------ flag:"
             << pressed;
    if (shortcut < 0 || shortcut >= 12)
        return;
    const ShortcutKeys keys = kShortcuts[shortcut];
    if (shortcut == 0) {
        const bool ownWindow = KeyFunctionPlatform::instance()->isOwnWindowActive();
        qDebug() << "---------------------------------- *** GetActiveWindow:" << ownWindow;
        if (ownWindow && pressed) {
            // The program closes its own window itself rather than have the
            // keyboard send Alt+F4 to it.
            updateSixKeyBuffer(keys.modifier, 0);
            updateSixKeyBuffer(keys.key, 0);
            emit sigCloseWindowForThis();
            return;
        }
    }
    updateSixKeyBuffer(keys.modifier, pressed);
    updateSixKeyBuffer(keys.key, pressed);
}

// ---- Macros ----------------------------------------------------------------------------

playMacroThread *DDeviceKeyboardLink::newMacroThread(bool reportsOver)
{
    auto *thread = new playMacroThread(this);
    connect(thread, &playMacroThread::sigPlayMacroKeyDecSend, this,
            &DDeviceKeyboardLink::onPlayMacroKeyDecSend);
    connect(thread, &playMacroThread::sigClearnSixkeySendBuf, this,
            &DDeviceKeyboardLink::onClearnSixkeySendBuf);
    connect(thread, SIGNAL(finished()), this, SLOT(onThreadFinished()));
    if (reportsOver)
        connect(thread, SIGNAL(sigPlayMacroThreadOver()), this, SLOT(onPlayMacroThreadOver()));
    thread->setProfileStore(m_store, m_profilePath, m_profileIndex);
    m_liveMacroThreads.insert(thread);
    return thread;
}

void DDeviceKeyboardLink::stopMacroThread(playMacroThread *thread)
{
    thread->stopPlay(true);
    thread->quit();
    thread->wait();
}

void DDeviceKeyboardLink::startMacroThread(int mode, int repeatNum, int macroIndex, int keyCode,
                                           int pressed)
{
    if (!pressed) {
        if (mode == 4) {
            if (playMacroThread *thread = m_macroThreadsByKey.take(keyCode))
                thread->setPlay(mode, repeatNum, macroIndex, 0);
        }
        return;
    }
    switch (mode) {
    case 1:
    case 2: {
        playMacroThread *thread = newMacroThread(true);
        thread->setPlay(mode, repeatNum, macroIndex, 1);
        m_macroThreads.append(thread);
        break;
    }
    case 3:
        if (playMacroThread *running = m_macroThreadsByKey.take(keyCode)) {
            // The second press turns it off. A hold-mode thread left under
            // the key (its release never came) is stopped as well.
            if (running->mode() == 3)
                running->setPlay(mode, repeatNum, macroIndex, 1);
            else
                stopMacroThread(running);
        } else {
            playMacroThread *thread = newMacroThread(false);
            thread->setPlay(mode, repeatNum, macroIndex, 1);
            m_macroThreadsByKey.insert(keyCode, thread);
        }
        break;
    case 4: {
        // At most one thread per key: one still kept under it would
        // otherwise play on with nothing left to stop it.
        if (playMacroThread *old = m_macroThreadsByKey.take(keyCode))
            stopMacroThread(old);
        playMacroThread *thread = newMacroThread(false);
        thread->setPlay(mode, repeatNum, macroIndex, 1);
        m_macroThreadsByKey.insert(keyCode, thread);
        break;
    }
    default:
        break;
    }
}

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    MacroHeld &held = m_macroHeld[sender()];
    if (sendType == 0) {
        updateSixKeyBuffer(keyDec, keyFlags);
        if (keyFlags)
            held.usages.append(keyDec);
        else
            held.usages.removeOne(keyDec);
        if (m_cmdSend)
            m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
        return;
    }
    // A macro's button goes down and up as on a real mouse: down sets the
    // bit, up clears it, an up for a button that is not down changes nothing.
    const unsigned char bit = static_cast<unsigned char>(keyDec);
    if (keyFlags)
        held.buttons |= bit;
    else
        held.buttons &= static_cast<unsigned char>(~bit);
    releaseMacroButtonsNotHeld();
    if (keyFlags)
        m_mouseState[0] |= bit;
    m_mouseState[1] = 0;
    sendSoftMouseState();
}

void DDeviceKeyboardLink::releaseMacroButtonsNotHeld()
{
    unsigned char byMacros = 0;
    for (const MacroHeld &h : qAsConst(m_macroHeld))
        byMacros |= h.buttons;
    const unsigned char released = m_macroMouseButtons & static_cast<unsigned char>(~byMacros);
    m_macroMouseButtons = byMacros;
    for (int i = 0; i < 8; ++i) {
        if ((released & (1 << i)) && m_softButtonHolds[i] == 0)
            m_mouseState[0] &= static_cast<unsigned char>(~(1 << i));
    }
}

void DDeviceKeyboardLink::onThreadFinished()
{
    QObject *thread = sender();
    // Lets go of what this macro left pressed; keys held by the user and by
    // other macros stay down.
    const MacroHeld held = m_macroHeld.take(thread);
    for (int usage : held.usages)
        updateSixKeyBuffer(usage, 0);
    releaseMacroButtonsNotHeld();
    if (m_cmdSend) {
        m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
        m_cmdSend->sendMouseKey(m_mouseState);
    }

    auto *macro = static_cast<playMacroThread *>(thread);
    if (thread && m_liveMacroThreads.remove(macro)) {
        m_macroThreads.removeAll(macro);
        for (auto it = m_macroThreadsByKey.begin(); it != m_macroThreadsByKey.end();) {
            if (it.value() == macro)
                it = m_macroThreadsByKey.erase(it);
            else
                ++it;
        }
        macro->deleteLater();
    }
}

void DDeviceKeyboardLink::onPlayMacroThreadOver()
{
    m_macroThreads.removeAll(static_cast<playMacroThread *>(sender()));
}

void DDeviceKeyboardLink::deleteMacroThreads()
{
    for (playMacroThread *thread : qAsConst(m_liveMacroThreads)) {
        stopMacroThread(thread);
        delete thread;
    }
    m_liveMacroThreads.clear();
    m_macroThreads.clear();
    m_macroThreadsByKey.clear();
    m_macroHeld.clear();
}
