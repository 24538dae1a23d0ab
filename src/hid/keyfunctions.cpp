// The link's side of the software key functions: its public key-function
// calls go to its KeyFunctionExecutor, and the executor reaches the device
// and the link's signals through the link (KeyFunctionHost). GUI thread only.

#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "hidlog.h"
#include "hidreport.h"
#include "inputreports.h"

#include <QDebug>

void DDeviceKeyboardLink::runKeyFunction(int command, int group, int keyCode, int pressed)
{
    const bool assigned = m_exec->runKeyEdge(command, group, keyCode, pressed);
    if (command == HidReport::CmdMultimedia && assigned)
        maskConsumerKey(group, keyCode, pressed);
}

void DDeviceKeyboardLink::runMouseKeyFunction(int buttonValue, int pressed)
{
    // An assigned button is taken out of the relayed button byte while held.
    if (!m_exec->runMouseButtonEdge(buttonValue, pressed))
        return;
    if (pressed)
        m_temporaryNum |= buttonValue;
    else
        m_temporaryNum &= ~buttonValue;
}

void DDeviceKeyboardLink::maskConsumerKey(int group, int keyCode, int pressed)
{
    if (group < 1 || group > InputReports::ConsumerGroupCount)
        return;
    const unsigned char bit =
        m_consumerEdgeGroup == group ? m_consumerEdgeBit : InputReports::consumerBitOfKeyCode(group, keyCode);
    ConsumerGroupState &g = m_consumerGroups[group - 1];
    if (pressed)
        g.masked |= bit;
    else
        g.masked &= static_cast<unsigned char>(~bit);
}

// ---- Macro threads: the slots of the player's signals -----------------------------------

void DDeviceKeyboardLink::onPlayMacroKeyDecSend(int sendType, int keyDec, int keyFlags)
{
    m_exec->macros().stepEdge(sender(), sendType, keyDec, keyFlags);
}

void DDeviceKeyboardLink::onClearnSixkeySendBuf()
{
    m_exec->clearAll();
}

void DDeviceKeyboardLink::onThreadFinished()
{
    m_exec->macros().threadFinished(sender());
}

void DDeviceKeyboardLink::onPlayMacroThreadOver()
{
    m_exec->macros().playOver(sender());
}

void DDeviceKeyboardLink::stopAllMacroThreads()
{
    // The threads stay alive until their end has been handled, which
    // deletes them (or the link's destructor does).
    m_exec->macros().stopAll();
    m_exec->clearAll();
}

// ---- KeyFunctionHost --------------------------------------------------------------------

void DDeviceKeyboardLink::sendSixKeyReport(const unsigned char *keys)
{
    if (m_cmdSend)
        m_cmdSend->sendSixKeyReport(keys);
}

void DDeviceKeyboardLink::sendConsumerReport(const unsigned char *bytes)
{
    if (m_cmdSend)
        m_cmdSend->sendMultimediaWebToolData(bytes);
}

void DDeviceKeyboardLink::sendMouseReport(const unsigned char *state)
{
    if (m_cmdSend)
        m_cmdSend->sendMouseKey(state);
}

void DDeviceKeyboardLink::profileSwitchRequested(int profileIndex)
{
    emit sigCustomEventChangProfile(profileIndex);
}

void DDeviceKeyboardLink::ownWindowCloseRequested()
{
    emit sigCloseWindowForThis();
}

void DDeviceKeyboardLink::dpiKeyPressed()
{
    qCDebug(lcHid) << "----------------------- *** [DPI is pressed] *** -----------------------";
    emit sigMouseTriggeredDPIkey();
}

void DDeviceKeyboardLink::sniperKeyChanged(bool held)
{
    emit sigMouseActivatesSniperKey(held);
}
