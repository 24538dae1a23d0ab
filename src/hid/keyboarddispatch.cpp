// The keyboard's input reports: status, key states, consumer keys, full-key
// states, effect lists, light configurations, device and LCD answers, sleep
// times. Runs on the GUI thread on the link's copy of each 64-byte report.
// Every position read is below 64, and every scan stops at the report end,
// whatever a length byte inside says.

#include "ddevicekeyboardlink.h"

#include "ddevicehidcmdsend.h"
#include "hidhost.h"
#include "hidlog.h"
#include "hidreport.h"
#include "inputreports.h"
#include "lcdinfo.h"
#include "playmacrothread.h"
#include "protocol/identity.h"
#include "protocol/keyreports.h"
#include "protocol/keyusages.h"
#include "protocol/lcd.h"
#include "protocol/lighting.h"
#include "protocol/systemsettings.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QStringList>

#include <cstring>

namespace {

// Reads a fixed-size char array that may be filled to its last byte: strnlen stops at the
// terminator or at size, so a missing terminator does not lead past the array.
QString fixedTextOf(const char *text, size_t size)
{
    return QString::fromLatin1(text, int(strnlen(text, size)));
}

} // namespace

// Built afresh from m_profileIndex on each call, so store accesses follow a change of profile.
QByteArray DDeviceKeyboardLink::profileKey() const
{
    return keyFunctionProfileKey(m_profileIndex);
}

// Routes one report by its command byte to the handler that decodes it. The sub byte matters only
// to a few commands: it is passed on in signals or selects the kind of system-setting answer.
void DDeviceKeyboardLink::dispatchInputReport(const HidReport &report)
{
    const unsigned char *data = report.data();
    const unsigned char cmd = data[HidReport::CmdByte];
    const unsigned char sub = data[HidReport::SubByte];

    // In on-board mode the keyboard runs its own configuration: the light
    // lists, the key relays, the serial and information answers and the
    // sleep-time acknowledgement are the driver's alone.
    const bool driver = m_onboardMode != 1;
    switch (cmd) {
    // Status and key states pass in both modes, because their handlers check for on-board mode
    // themselves and still have work to do there.
    case HidReport::CmdHandshake:
        parseStatusReport(report);
        break;
    case HidReport::CmdSixKey:
        parseKeyStateReport(report);
        break;
    case HidReport::CmdLightModeList:
        if (driver)
            parseLightTypeList(data);
        break;
    case HidReport::CmdSideLightModeList:
        if (driver)
            parseSideLightTypeList(data);
        break;
    case HidReport::CmdKeyboardLightConfig:
        parseKeyboardLightConfig(data);
        break;
    case HidReport::CmdSideLightConfig:
        parseSideLightConfig(data);
        break;
    case HidReport::CmdCustomLight:
        parseCustomLightIndex(data);
        break;
    case HidReport::CmdFullKey:
        // Sent back as it came: no key function applies to a full-key state.
        if (driver && m_cmdSend)
            m_cmdSend->sendFullKeyReport(data);
        break;
    case HidReport::CmdMultimedia:
        if (driver)
            relayConsumerReport(report);
        break;
    case HidReport::CmdWriteSerialNumber:
        if (driver)
            qCDebug(lcHid) << "-------------------------- *** 0x16 write Successful *** -----------------------";
        break;
    case HidReport::CmdOnboardMacroList:
        emit sigRuningOnboard0x19Cmd();
        break;
    case HidReport::CmdOnboardData:
        emit sigRuningOnboard0x18Cmd();
        break;
    case HidReport::CmdDeviceInfo:
        if (driver)
            parseDeviceInformation(data);
        break;
    case HidReport::CmdWirelessModule:
        emit sigQN9080Recv0x0bCmd(sub);
        break;
    // These four answers share one signal; the command byte passed along tells the receiver which
    // of them arrived.
    case HidReport::CmdLcdImage:
    case HidReport::CmdLcdTransfer20:
    case HidReport::CmdLcdTransfer22:
    case HidReport::CmdLcdFirmware:
        emit sigRecvedLcdScreenBack_Response01(cmd, sub);
        break;
    case HidReport::CmdLcdConfig:
        parseLcdConfig(data);
        break;
    case HidReport::CmdLcdProductInfo:
        parseLcdProductInfo(data);
        break;
    // Sub 2 carries the sleep times and is taken in either mode; sub 1 acknowledges a setting and
    // counts only in driver mode.
    case HidReport::CmdSystemSetting:
        if (sub == 2)
            parseSleepTime(data);
        else if (sub == 1 && driver)
            emit sigSleepTimeSetSuccessful();
        break;
    default: // 0x03 and anything unknown
        break;
    }
}

// Copies the status into the link's fields and reports it by signals. A report without status
// returns early and leaves the previous values standing.
void DDeviceKeyboardLink::parseStatusReport(const HidReport &report)
{
    const InputReports::Status status = InputReports::statusOf(report);
    if (!status.present)
        return;
    const bool onboard = m_onboardMode == 1;
    // In on-board mode the flag keeps its last driver-mode value; filtering is not reached then,
    // since parseKeyStateReport returns before it.
    if (!onboard)
        m_keyFilter = status.keyFilter;
    m_connectionMode = status.connection;
    emit sigSendChargingStatusAndElectricity(status.charging, status.battery, status.connection,
                                             status.receiverLink, getCurrentSN());
    if (status.connection == 1)
        emit sigDongleStatus(status.receiverLink, fixedTextOf(m_hidInfo.hidPath, sizeof m_hidInfo.hidPath),
                             fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName));
    // The modes use different parts of the status: on-board mode reports a non-zero download
    // status, driver mode the sleep-time acknowledgement, with the same signal that a
    // system-setting answer of sub 1 emits.
    if (onboard) {
        if (status.downloadStatus != 0)
            emit sigRuningOnboardDownloadStatus(status.downloadStatus);
    } else if (status.sleepTimeSet) {
        emit sigSleepTimeSetSuccessful();
    }
}

// Turns one key-state report into key function calls and then a single outgoing report. The edges
// run in on-board mode too, and the previous state is kept up to date there, so that the first
// report after leaving that mode is compared with what was really held.
void DDeviceKeyboardLink::parseKeyStateReport(const HidReport &report)
{
    const InputReports::KeyState now = InputReports::keyStateOf(report);
    const InputReports::KeyEdges edges = InputReports::keyStateEdges(m_previousKeyState, now);
    // The new state is kept before the edges run: a key function may come
    // back here through a nested event loop.
    m_previousKeyState = now;
    // The group is -1 because only consumer keys belong to a group.
    for (const InputReports::KeyEdge &edge : edges)
        runKeyFunction(HidReport::CmdSixKey, -1, edge.usage, edge.pressed ? 1 : 0);

    if (m_onboardMode == 1)
        return;
    // Filtering has to come after the edges, which fill the six-key buffer, and before the send;
    // otherwise a blocked combination would go out once.
    if (m_keyFilter)
        filterSixKeyBuffer();
    m_exec->sendSixKeyReport();
}

// Takes the key combinations switched off in the profile out of the six-key buffer. Feature 1
// blocks Alt+Tab, 2 Alt+F4, 3 Shift+Tab and 4 the GUI keys. The texts start out empty, so without
// a store every feature is off.
void DDeviceKeyboardLink::filterSixKeyBuffer()
{
    char feature1[8] = {};
    char feature2[8] = {};
    char feature3[8] = {};
    char feature4[8] = {};
    if (m_store)
        m_store->getFunctionSetting(QString::fromLocal8Bit(m_profilePath), profileKey(), feature1,
                                    feature2, feature3, feature4);
    const auto on = [](const char *f) { return strcmp(f, "1") == 0; };

    const unsigned char *keys = m_exec->sixKeys();
    // A held GUI key ends the filtering here, whether or not feature 4 is on. Dropping the bits
    // leaves the executor's hold counts alone, so the key's later release still balances its
    // press.
    if (keys[0] & KeyUsage::GuiBits) {
        if (on(feature4))
            m_exec->dropModifierBits(KeyUsage::GuiBits);
        return;
    }
    // A usage can fill several slots when two keys are assigned to it, and each release call
    // removes just one. The slots are counted first because a release moves the later ones down:
    // Tab in slots 2 and 4 gives two calls. The physical key's own release then finds no slot and
    // changes nothing.
    const auto releaseEvery = [this, keys](int usage) {
        int held = 0;
        for (int i = 2; i < 8; ++i)
            held += keys[i] == usage ? 1 : 0;
        for (int n = 0; n < held; ++n)
            m_exec->updateSixKeyBuffer(usage, 0);
    };
    for (int bit = 0; bit < KeyUsage::ModifierCount; ++bit) {
        if (!(keys[0] & (1 << bit)))
            continue;
        // Bit 2 gives usage 0xE2, the left Alt key.
        const int usage = KeyUsage::FirstModifier + bit;
        if (usage == KeyUsage::LeftAlt || usage == KeyUsage::RightAlt) {
            if (on(feature1))
                releaseEvery(KeyUsage::Tab);
            if (on(feature2))
                releaseEvery(KeyUsage::F4);
        } else if (usage == KeyUsage::LeftShift || usage == KeyUsage::RightShift) {
            if (on(feature3))
                releaseEvery(KeyUsage::Tab);
        }
    }
}

// Works in two passes: the first runs the key functions for the changed bits of all groups, the
// second builds the bytes to relay. Keeping them apart lets a mask changed by an edge apply to
// this same report.
void DDeviceKeyboardLink::relayConsumerReport(const HidReport &report)
{
    for (int group = 1; group <= InputReports::ConsumerGroupCount; ++group) {
        ConsumerGroupState &g = m_consumerGroups[group - 1];
        const unsigned char now = InputReports::consumerGroupByte(report, group);
        const InputReports::ConsumerEdges edges = InputReports::consumerEdges(group, g.previous, now);
        // Stored before the edges run, for the same reason as the key state in
        // parseKeyStateReport.
        g.previous = now;
        for (const InputReports::ConsumerEdge &edge : edges) {
            // Group and bit identify the edge being handled while runKeyFunction runs; zero
            // afterwards means that no consumer edge is in progress.
            m_consumerEdgeGroup = group;
            m_consumerEdgeBit = edge.bit;
            runKeyFunction(HidReport::CmdMultimedia, group, edge.keyCode, edge.pressed ? 1 : 0);
            m_consumerEdgeGroup = 0;
            m_consumerEdgeBit = 0;
            // A released key is never kept out of the relay, whatever its
            // assignment is now.
            if (!edge.pressed)
                m_consumerGroups[group - 1].masked &= static_cast<unsigned char>(~edge.bit);
        }
    }
    // Masked bits are cut from what the keyboard reported: 0x05 with mask 0x04 relays 0x01. The
    // fourth byte has no edges and no mask and passes unchanged. The executor then adds the bits
    // of multimedia functions still held, so this is sent even when no edge occurred.
    unsigned char relayed[4];
    for (int group = 1; group <= InputReports::ConsumerGroupCount; ++group)
        relayed[group - 1] = InputReports::consumerGroupByte(report, group)
                             & static_cast<unsigned char>(~m_consumerGroups[group - 1].masked);
    relayed[3] = report[protocol::ConsumerKeysReport::ExtraByte];
    m_exec->relayConsumerKeys(relayed);
}

void DDeviceKeyboardLink::setOnboardMode(int mode)
{
    // Worked out before the assignment below overwrites the old mode. Only the value 1 means
    // on-board, so a change between two other values is no leaving.
    const bool leaving = m_onboardMode == 1 && mode != 1;
    m_onboardMode = mode;
    // The lists asked for after the serial number are the driver's: in
    // on-board mode they are passed over (dispatchInputReport). A keyboard
    // whose lists came only then has none yet: asked again now.
    if (leaving && m_hidInfo.type == 0 && !m_lightTypeListReceived && !m_serialNumber.isEmpty() && m_cmdSend)
        m_cmdSend->inquireLightMode();
}

// First step of the list exchange: stores the keyboard's effects, then asks for the side light's,
// whose answer goes to parseSideLightTypeList. The signal therefore comes once per list, and at
// this first one the side list may not have arrived yet.
void DDeviceKeyboardLink::parseLightTypeList(const unsigned char *data)
{
    qCDebug(lcHid) << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    const EffectList list = protocol::EffectListReport::decode(data).list;
    qCDebug(lcHid) << "-------------[Keyboard] hidName:" << fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName)
                   << " lightTypeList Num:" << list.ids.size() << "  SpeedMax:" << list.speedMax
                   << "  BrightnessMax:" << list.brightnessMax;
    m_effectLists[KeyboardEffects] = list;
    if (m_cmdSend)
        m_cmdSend->inquireSideLightMode();
    emit sigEffectListsArrived();
}

void DDeviceKeyboardLink::parseSideLightTypeList(const unsigned char *data)
{
    qCDebug(lcHid) << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    const EffectList list = protocol::EffectListReport::decode(data).list;
    qCDebug(lcHid) << "-------------[Side] hidName:" << fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName)
                   << "lightTypeList Num:" << list.ids.size() << "  SpeedMax:" << list.speedMax
                   << "  BrightnessMax:" << list.brightnessMax;
    m_effectLists[SideEffects] = list;
    // Set on the side list, the last answer of the exchange, and not on the keyboard list. An
    // exchange broken off halfway thus still counts as not received, and setOnboardMode starts it
    // again from the beginning.
    m_lightTypeListReceived = true;
    m_lightListInitDone = true;
    emit sigEffectListsArrived();
}

// Keeps the keyboard's current light setting and writes it to the store only while
// m_lightStoreFlag is set. The 0 stands for the keyboard light, as the 1 in parseSideLightConfig
// does for the side light.
void DDeviceKeyboardLink::parseKeyboardLightConfig(const unsigned char *data)
{
    m_keyboardLight = protocol::LightConfig::decode(data).toColorInfo(0);
    m_keyboardConfigReceived = true;
    qCDebug(lcHid) << "-------------12345 [KB] hidName:" << fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName)
                   << " ledType:" << m_keyboardLight.ledType << "  ledBrightness:" << m_keyboardLight.ledBrightness
                   << "  ledSpeed:" << m_keyboardLight.ledSpeed << " ledModeR:" << m_keyboardLight.ledModeR
                   << "  ledModeG:" << m_keyboardLight.ledModeG << "  ledModeB:" << m_keyboardLight.ledModeB;
    if (m_lightStoreFlag)
        saveLightConfig(0);
}

void DDeviceKeyboardLink::parseSideLightConfig(const unsigned char *data)
{
    m_sideLight = protocol::LightConfig::decode(data).toColorInfo(1);
    if (m_lightStoreFlag)
        saveLightConfig(1);
}

void DDeviceKeyboardLink::parseCustomLightIndex(const unsigned char *data)
{
    m_customLightIndex = protocol::CustomLightIndex::decode(data).index;
    emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, m_customLightIndex);
}

// Passes on only the model section of the information text, together with the device path, so that
// the receiver can tell which device answered.
void DDeviceKeyboardLink::parseDeviceInformation(const unsigned char *data)
{
    using Text = protocol::DeviceInfoText;
    const QString model = QString::fromLatin1(Text::decode(data).section(Text::Model));
    emit sigWaitForDataReturn_0x0d(fixedTextOf(m_hidInfo.hidPath, sizeof m_hidInfo.hidPath), model);
}

void DDeviceKeyboardLink::parseLcdConfig(const unsigned char *data)
{
    // Stored in the shared HidHost before the signal goes out, so that a receiver reading it there
    // finds the new configuration.
    HidHost::instance()->setLcdConfig(protocol::LcdConfig::decode(data).toInfo());
    emit sigRecvedLcdScreenBack_Response01(HidReport::CmdLcdConfig, 0);
}

// The sub code decides whether the text is product information or a build date. Any other sub code
// stores nothing, but the answer is still signalled with its code, so a waiting receiver learns of
// it.
void DDeviceKeyboardLink::parseLcdProductInfo(const unsigned char *data)
{
    using Text = protocol::LcdProductText;
    const Text text = Text::decode(data);
    if (text.sub == Text::SubInformation) {
        HidHost::instance()->setLcdProductInfo(text.toInfo());
    } else if (text.sub == Text::SubBuildDate) {
        // "Jan  5 2024,10:11:12" -> "2024/1/5 10:11:12"
        HidHost::instance()->setLcdProductDate(
            protocol::BuildDate::parse(QString::fromLatin1(text.text)).toString());
    }
    emit sigRecvedLcdScreenBack_Response01(HidReport::CmdLcdProductInfo, text.sub);
}

// Spreads the answer over two places: the prohibit-sleep state goes to the shared HidHost, the two
// times to the current profile. Without a store the times are dropped, yet the signal is still
// emitted.
void DDeviceKeyboardLink::parseSleepTime(const unsigned char *data)
{
    const protocol::SleepTimes times = protocol::SleepTimes::decode(data);
    HidHost::instance()->setProhibitSleepStatus(times.prohibitSleep);
    // The light time is stored in seconds, the keyboard time in whole minutes: 600 seconds become
    // 10, and 90 become 1 because the division drops the rest.
    if (m_store)
        m_store->setSleepTime(QString::fromLocal8Bit(m_profilePath), profileKey(), times.lightSeconds,
                              times.keyboardSeconds / 60);
    emit sigRecveSleepTimeAndUpdatePerformancePage();
}
