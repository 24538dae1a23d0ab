// The mouse's input reports: button and wheel states, effect lists, the
// key-data answer and the answer to entering the bootloader. A mouse reports
// its buttons to the program, which applies the buttons' assignments and
// sends the report back for the mouse to emit, with the assigned buttons
// taken out and the software mouse state put in.
// The buttons' functions are applied by the link's KeyFunctionExecutor.
// Served the same in driver and on-board mode; GUI thread only.

#include "ddevicekeyboardlink.h"

#include "hidlog.h"
#include "hidreport.h"
#include "inputreports.h"
#include "mainhidinterface.h"
#include "protocol/keyreports.h"
#include "protocol/lighting.h"

#include <QDebug>

void DDeviceKeyboardLink::dispatchMouseReport(HidReport report)
{
    using namespace InputReports;
    using Mouse = protocol::MouseStateReport;
    switch (report[HidReport::CmdByte]) {
    case HidReport::CmdMouseButtons: {
        const unsigned char b = report[Mouse::ButtonsByte];
        unsigned char &p = m_previousKeyState.bytes[0];
        // No button down: every button still held is released, also when
        // the report carries a wheel step.
        const ButtonEdges edges = mouseButtonEdges(p, b);
        if (b == 0 && p != 0)
            qCDebug(lcHid) << "-------- End Key release:" << p << "  data[6]:" << b;
        p = b; // kept first: a function may run a nested event loop
        for (const ButtonEdge &edge : edges) {
            if (b != 0)
                qCDebug(lcHid) << (edge.pressed ? "-------- 1 Key Press:" : "-------- 3 Key Release:") << edge.button;
            runMouseKeyFunction(edge.button, edge.pressed ? 1 : 0);
        }
        if (b != 0) {
            qCDebug(lcHid) << "------------------------- *** [MouseKey] m_temporaryNum:" << m_temporaryNum;
            // Assigned buttons are taken out bit by bit; the buttons a held
            // mouse function presses are added to the ones the mouse emits.
            unsigned char relayed = static_cast<unsigned char>(b & ~m_temporaryNum);
            if (m_exec->isMouseStateActive()) {
                const unsigned char *state = m_exec->mouseState();
                relayed |= state[0];
                if (state[1] != 0)
                    report[Mouse::WheelByte] = state[1];
            }
            report[Mouse::ButtonsByte] = relayed;
        }
        if (m_hid)
            m_hid->writeCmdData(report.data(), HidReport::Size);
        if (b == 0 && report[Mouse::WheelByte] != 0) {
            if (report[Mouse::WheelByte] == 1)
                qCDebug(lcHid) << "-------------- MouseKey_Scroll Up 0x01 ------------";
            else
                qCDebug(lcHid) << "-------------- MouseKey_Scroll Down 0xff ------------";
        }
        break;
    }
    case HidReport::CmdMouseLightModeList:
        parseMouseLightTypeLists(report.data());
        break;
    case HidReport::CmdMouseKeyData:
        emit sigRuningMouse0x47Cmd();
        break;
    case HidReport::CmdWirelessModule:
        // Its answer to the request to enter the bootloader (a firmware
        // upgrade), as a keyboard's.
        emit sigQN9080Recv0x0bCmd(report[HidReport::SubByte]);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::parseMouseLightTypeLists(const unsigned char *data)
{
    const protocol::MouseEffectListsReport lists = protocol::MouseEffectListsReport::decode(data);
    m_effectLists[MouseAroundEffects] = lists.around;
    m_effectLists[MouseScrollEffects] = lists.scroll;
    m_effectLists[MouseLogoEffects] = lists.logo;
    const char *const labels[3] = {"----------------------------------- 01 lightTypeList.size:",
                                   "----------------------------------- 02 scrollLightTypeList.size:",
                                   "----------------------------------- 03 logoLightTypeList.size:"};
    for (int i = 0; i < 3; ++i) {
        const EffectList &l = m_effectLists[MouseAroundEffects + i];
        qCDebug(lcHid) << labels[i] << l.ids.size() << " Speed:" << l.speedMax << "Brightness" << l.brightnessMax;
    }
    m_lightTypeListReceived = true;
    m_lightListInitDone = true;
    emit sigEffectListsArrived();
}
