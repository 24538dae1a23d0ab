// The mouse's input reports: button and wheel states, effect lists and the
// key-data answer. A mouse reports its buttons to the program, which applies
// the buttons' assignments and sends the report back for the mouse to emit,
// with the assigned buttons taken out and the software mouse state put in.
// Served the same in driver and on-board mode; GUI thread only.

#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "xmlinterface.h"

#include <QDebug>

#include <climits>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kButtonCount = 6; // values 1 to 32; 32 is the DPI key
constexpr int kDpiKey = 32;
constexpr int kWheelByte = 11;

// An integer text read like atoi: blanks, a sign, digits up to the first
// other character; no digit gives 0. Clamped to the int range.
int textToInt(const char *text)
{
    const long long v = std::strtoll(text, nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

int buttonIndexOf(int value)
{
    for (int i = 0; i < kButtonCount; ++i) {
        if (value == (1 << i))
            return i;
    }
    return -1;
}

} // namespace

void DDeviceKeyboardLink::dispatchMouseReport(unsigned char *data)
{
    const std::unique_ptr<unsigned char[]> owned(data);
    if (!data)
        return;
    switch (data[HidReport::CmdByte]) {
    case HidReport::CmdMouseButtons: {
        const unsigned char b = data[6];
        unsigned char &p = m_previousKeyState[0];
        if (b != 0) {
            if (b != p) {
                const unsigned char before = p;
                p = b; // kept first: a function may run a nested event loop
                for (int i = 0; i < kButtonCount; ++i) {
                    const int value = 1 << i;
                    if ((b & value) && !(before & value)) {
                        qDebug() << "-------- 1 Key Press:" << value;
                        runMouseKeyFunction(value, 1);
                    }
                }
                for (int i = 0; i < kButtonCount; ++i) {
                    const int value = 1 << i;
                    if (!(b & value) && (before & value)) {
                        qDebug() << "-------- 3 Key Release:" << value;
                        runMouseKeyFunction(value, 0);
                    }
                }
            }
            qDebug() << "------------------------- *** [MouseKey] m_temporaryNum:" << m_temporaryNum;
            // Assigned buttons are taken out bit by bit; the buttons a held
            // mouse function presses are added to the ones the mouse emits.
            unsigned char relayed = static_cast<unsigned char>(b & ~m_temporaryNum);
            if (m_mouseStateActive) {
                relayed |= m_mouseState[0];
                if (m_mouseState[1] != 0)
                    data[kWheelByte] = m_mouseState[1];
            }
            data[6] = relayed;
        } else {
            // No button down: every button still held is released, also when
            // the report carries a wheel step.
            if (p != 0) {
                const unsigned char before = p;
                p = 0;
                qDebug() << "-------- End Key release:" << before << "  data[6]:" << b;
                for (int i = 0; i < kButtonCount; ++i) {
                    if (before & (1 << i))
                        runMouseKeyFunction(1 << i, 0);
                }
            }
        }
        if (m_hid)
            m_hid->writeCmdData(data, HidReport::Size);
        if (b == 0 && data[kWheelByte] != 0) {
            if (data[kWheelByte] == 1)
                qDebug() << "-------------- MouseKey_Scroll Up 0x01 ------------";
            else
                qDebug() << "-------------- MouseKey_Scroll Down 0xff ------------";
        }
        break;
    }
    case HidReport::CmdMouseLightModeList:
        parseMouseLightTypeLists(data);
        break;
    case HidReport::CmdMouseKeyData:
        emit sigRuningMouse0x47Cmd();
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::runMouseKeyFunction(int buttonValue, int pressed)
{
    if (m_mouseLightKeyPressed) {
        if (m_mouseAroundLedType == 8)
            m_mouseLightKeyPressed();
        if ((m_mouseAroundLedType == 7 || m_mouseScrollLedType == 3 || m_mouseLogoLedType == 3)
            && buttonValue == kDpiKey && pressed)
            m_mouseLightDpiPressed();
    }
    const int index = buttonIndexOf(buttonValue);
    if (index < 0)
        return;

    // A press applies the button's assignment now and remembers it; the
    // release undoes that same function, even if the assignment has been
    // changed in between.
    HeldButton &held = m_heldButtons[index];
    if (pressed || !held.held) {
        CustomKeyInfo info;
        for (char *f : {info.keyCode, info.keyChar, info.operateType, info.repeatNum, info.mode})
            strcpy(f, "-1");
        strcpy(info.Value, "-1");
        if (m_store)
            m_store->getCustomKeyInfo(QString::fromLocal8Bit(m_profilePath), profileKey(),
                                      QByteArray::number(buttonValue), info);
        held.operateType = textToInt(info.operateType);
        held.mode = textToInt(info.mode);
        held.repeatNum = textToInt(info.repeatNum);
        held.value = QByteArray(info.Value);
    }
    held.held = pressed != 0;
    const int operateType = held.operateType;
    const QByteArray value = held.value;
    const int number = textToInt(value.constData());

    if (buttonValue == kDpiKey && pressed && operateType == -1) {
        qDebug() << "----------------------- *** [DPI is pressed] *** -----------------------";
        emit sigMouseTriggeredDPIkey();
    }
    if (operateType == -1)
        return;

    if (pressed)
        m_temporaryNum |= buttonValue;
    else
        m_temporaryNum &= ~buttonValue;

    switch (operateType) {
    case 0:
        updateSixKeyBuffer(number, pressed);
        if (m_cmdSend)
            m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
        break;
    case 1:
        startMacroThread(held.mode, held.repeatNum, number, buttonValue, pressed);
        break;
    case 2:
        runKeyCombination(QString::fromUtf8(value), pressed);
        if (m_cmdSend)
            m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
        break;
    case 3:
        runMultimediaFunction(number, pressed);
        break;
    case 4:
        updateMouseButtonState(number, pressed);
        break;
    case 5: // disabled: only taken out of the relayed report
        break;
    case 6:
        typeText(QString::fromUtf8(value), pressed);
        if (m_cmdSend)
            m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
        break;
    case 7:
        requestProfileSwitch(number, pressed);
        break;
    case 8:
        launchApplication(QString::fromUtf8(value), pressed);
        break;
    case 9:
        sendSystemShortcut(number, pressed);
        if (m_cmdSend)
            m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::updateMouseButtonState(int code, int pressed)
{
    static const int buttonOfCode[7] = {1, 4, 2, 0, 0, 16, 8};
    unsigned char &wheel = m_mouseState[1];
    if (pressed)
        m_mouseStateActive = true;
    if (code == 7) {
        emit sigMouseActivatesSniperKey(pressed != 0);
    } else if (code == 3 || code == 4) {
        // The wheel holds one step while the button is down; a release lets
        // go only of its own direction.
        const unsigned char step = code == 3 ? 0x01 : 0xFF;
        if (pressed)
            wheel = step;
        else if (wheel == step)
            wheel = 0;
    } else if (code >= 0 && code < 7) {
        // Shared with keyboard keys assigned a mouse button: a bit stays down
        // while any key or button holds it.
        pressSoftMouseButton(buttonOfCode[code], pressed);
    }
    if (!pressed && m_mouseState[0] == 0 && wheel == 0)
        m_mouseStateActive = false;
}

void DDeviceKeyboardLink::parseMouseLightTypeLists(const unsigned char *data)
{
    int pos = HidReport::PayloadOffset;
    m_effectLists[MouseAroundEffects] = scanEffectList(data, pos);
    m_effectLists[MouseScrollEffects] = scanEffectList(data, pos);
    m_effectLists[MouseLogoEffects] = scanEffectList(data, pos);
    const char *const labels[3] = {"----------------------------------- 01 lightTypeList.size:",
                                   "----------------------------------- 02 scrollLightTypeList.size:",
                                   "----------------------------------- 03 logoLightTypeList.size:"};
    for (int i = 0; i < 3; ++i) {
        const EffectList &l = m_effectLists[MouseAroundEffects + i];
        qDebug() << labels[i] << l.ids.size() << " Speed:" << l.speedMax << "Brightness" << l.brightnessMax;
    }
    m_lightTypeListReceived = true;
    m_lightListInitDone = true;
}
