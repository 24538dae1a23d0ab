// The keyboard's input reports: status, key states, consumer keys, full-key
// states, effect lists, light configurations, device and LCD answers, sleep
// times. Runs on the GUI thread; each report is a 64-byte heap copy from the
// transport, owned and released here. Every position read is below 64, and
// every scan stops at the report end, whatever a length byte inside says.

#include "ddevicekeyboardlink.h"

#include "ddatamanager.h"
#include "ddevicehidcmdsend.h"
#include "hidreport.h"
#include "lcdinfo.h"
#include "xmlinterface.h"

#include <QDebug>
#include <QStringList>

#include <cstring>
#include <memory>

namespace {

constexpr int kReportSize = HidReport::Size;

// Bit i of a consumer group's bitmap byte: the key code its assignment is
// stored under.
const int kConsumerKeyCodes[3][8] = {
    {128, 129, 127, 153, 154, 155, 64, 128},
    {1, 2, 4, 8, 16, 32, 64, 128},
    {1, 2, 215, 8, 16, 32, 64, 128},
};

constexpr unsigned char kTab = 0x2B;
constexpr unsigned char kF4 = 0x3D;
constexpr unsigned char kGuiBits = 0x08 | 0x80;

bool isEffectListMarker(unsigned char b)
{
    return b == 0xA5 || b == 0x5A;
}

// True when usage u is in slots 2 to 7 of state s before slot `end`.
bool slotsHold(const unsigned char *s, unsigned char u, int end = 8)
{
    for (int i = 2; i < end; ++i) {
        if (s[i] == u)
            return true;
    }
    return false;
}

QString fixedTextOf(const char *text, size_t size)
{
    return QString::fromLatin1(text, int(strnlen(text, size)));
}

} // namespace

QByteArray DDeviceKeyboardLink::profileKey() const
{
    return QByteArray::number(m_profileIndex);
}

void DDeviceKeyboardLink::dispatchInputReport(unsigned char *data)
{
    const std::unique_ptr<unsigned char[]> owned(data);
    if (!data)
        return;
    const unsigned char cmd = data[HidReport::CmdByte];
    const unsigned char sub = data[HidReport::SubByte];

    // In on-board mode the keyboard runs its own configuration: the light
    // lists, the key relays, the serial and information answers and the
    // sleep-time acknowledgement are the driver's alone.
    const bool driver = m_onboardMode != 1;
    switch (cmd) {
    case HidReport::CmdHandshake:
        if (data[HidReport::LengthByte] != 0)
            parseStatusReport(data);
        break;
    case HidReport::CmdSixKey:
        parseKeyStateReport(data);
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
            relayConsumerReport(data);
        break;
    case HidReport::CmdWriteSerialNumber:
        if (driver)
            qDebug() << "-------------------------- *** 0x16 write Successful *** -----------------------";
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

void DDeviceKeyboardLink::parseStatusReport(const unsigned char *data)
{
    const bool onboard = m_onboardMode == 1;
    if (!onboard)
        m_keyFilter = data[6] == 1;
    emit sigSendChargingStatusAndElectricity(data[9], data[10], data[11], data[12], getCurrentSN());
    if (data[11] == 1)
        emit sigDongleStatus(data[12], fixedTextOf(m_hidInfo.hidPath, sizeof m_hidInfo.hidPath),
                             fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName));
    if (onboard) {
        if (data[13] != 0)
            emit sigRuningOnboardDownloadStatus(data[13]);
    } else if (data[17] == 1) {
        emit sigSleepTimeSetSuccessful();
    }
}

void DDeviceKeyboardLink::parseKeyStateReport(const unsigned char *data)
{
    unsigned char now[8];
    memcpy(now, data + HidReport::PayloadOffset, sizeof now);
    unsigned char before[8];
    memcpy(before, m_previousKeyState, sizeof before);
    // The new state is kept before the edges run: a key function may come
    // back here through a nested event loop.
    memcpy(m_previousKeyState, now, sizeof now);

    // Releases go before presses: when a full keyboard lets one key go and
    // takes another in the same report, the new key finds its slot free. A
    // usage listed twice in one state is one key, pressed and released once,
    // so it cannot be left behind in the six-key buffer.
    for (int bit = 0; bit < 8; ++bit) {
        const int mask = 1 << bit;
        if (!(now[0] & mask) && (before[0] & mask))
            runKeyFunction(HidReport::CmdSixKey, -1, 0xE0 + bit, 0);
    }
    for (int i = 2; i < 8; ++i) {
        const unsigned char u = before[i];
        if (u != 0 && !slotsHold(now, u) && !slotsHold(before, u, i))
            runKeyFunction(HidReport::CmdSixKey, -1, u, 0);
    }
    for (int bit = 0; bit < 8; ++bit) {
        const int mask = 1 << bit;
        if ((now[0] & mask) && !(before[0] & mask))
            runKeyFunction(HidReport::CmdSixKey, -1, 0xE0 + bit, 1);
    }
    for (int i = 2; i < 8; ++i) {
        const unsigned char u = now[i];
        if (u != 0 && !slotsHold(before, u) && !slotsHold(now, u, i))
            runKeyFunction(HidReport::CmdSixKey, -1, u, 1);
    }

    if (m_onboardMode == 1)
        return;
    if (m_keyFilter)
        filterSixKeyBuffer();
    if (m_cmdSend)
        m_cmdSend->sendSixKeyReport(m_sixKeyBuf);
}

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

    if (m_sixKeyBuf[0] & kGuiBits) {
        if (on(feature4))
            m_sixKeyBuf[0] &= static_cast<unsigned char>(~kGuiBits);
        return;
    }
    const auto releaseEvery = [this](unsigned char usage) {
        int held = 0;
        for (int i = 2; i < 8; ++i)
            held += m_sixKeyBuf[i] == usage ? 1 : 0;
        for (int n = 0; n < held; ++n)
            updateSixKeyBuffer(usage, 0);
    };
    for (int bit = 0; bit < 8; ++bit) {
        if (!(m_sixKeyBuf[0] & (1 << bit)))
            continue;
        const int usage = 0xE0 + bit;
        if (usage == 0xE2 || usage == 0xE6) {
            if (on(feature1))
                releaseEvery(kTab);
            if (on(feature2))
                releaseEvery(kF4);
        } else if (usage == 0xE1 || usage == 0xE5) {
            if (on(feature3))
                releaseEvery(kTab);
        }
    }
}

void DDeviceKeyboardLink::maskConsumerKey(int group, int keyCode, int pressed)
{
    if (group < 1 || group > 3)
        return;
    unsigned char bit = 0;
    if (m_consumerEdgeGroup == group) {
        bit = m_consumerEdgeBit;
    } else {
        for (int i = 0; i < 8 && !bit; ++i) {
            if (kConsumerKeyCodes[group - 1][i] == keyCode)
                bit = static_cast<unsigned char>(1 << i);
        }
    }
    ConsumerGroupState &g = m_consumerGroups[group - 1];
    if (pressed)
        g.masked |= bit;
    else
        g.masked &= static_cast<unsigned char>(~bit);
}

void DDeviceKeyboardLink::relayConsumerReport(const unsigned char *data)
{
    for (int k = 0; k < 3; ++k) {
        ConsumerGroupState &g = m_consumerGroups[k];
        const unsigned char now = data[HidReport::PayloadOffset + k];
        const unsigned char before = g.previous;
        g.previous = now;
        const auto edge = [&](int i, int pressed) {
            const unsigned char bit = static_cast<unsigned char>(1 << i);
            m_consumerEdgeGroup = k + 1;
            m_consumerEdgeBit = bit;
            runKeyFunction(HidReport::CmdMultimedia, k + 1, kConsumerKeyCodes[k][i], pressed);
            m_consumerEdgeGroup = 0;
            m_consumerEdgeBit = 0;
            // A released key is never kept out of the relay, whatever its
            // assignment is now.
            if (!pressed)
                m_consumerGroups[k].masked &= static_cast<unsigned char>(~bit);
        };
        if (now == before)
            continue;
        for (int i = 0; i < 8; ++i) {
            if ((now & (1 << i)) && !(before & (1 << i)))
                edge(i, 1);
        }
        for (int i = 0; i < 8; ++i) {
            if (!(now & (1 << i)) && (before & (1 << i)))
                edge(i, 0);
        }
    }
    for (int k = 0; k < 3; ++k)
        m_consumerRelayed[k] = data[HidReport::PayloadOffset + k]
                               & static_cast<unsigned char>(~m_consumerGroups[k].masked);
    m_consumerRelayed[3] = data[HidReport::PayloadOffset + 3];
    sendConsumerReport();
}

DDeviceKeyboardLink::EffectList DDeviceKeyboardLink::scanEffectList(const unsigned char *data, int &pos)
{
    EffectList list;
    while (pos < kReportSize && !isEffectListMarker(data[pos]))
        list.ids.append(data[pos++]);
    if (pos >= kReportSize)
        return list;
    while (pos < kReportSize && isEffectListMarker(data[pos]))
        ++pos;
    if (pos < kReportSize)
        list.speedMax = data[pos++];
    if (pos < kReportSize)
        list.brightnessMax = data[pos++];
    return list;
}

void DDeviceKeyboardLink::parseLightTypeList(const unsigned char *data)
{
    qDebug() << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    int pos = HidReport::PayloadOffset;
    const EffectList list = scanEffectList(data, pos);
    qDebug() << "-------------[Keyboard] hidName:" << fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName)
             << " lightTypeList Num:" << list.ids.size() << "  SpeedMax:" << list.speedMax
             << "  BrightnessMax:" << list.brightnessMax;
    m_effectLists[KeyboardEffects] = list;
    if (m_cmdSend)
        m_cmdSend->inquireSideLightMode();
}

void DDeviceKeyboardLink::parseSideLightTypeList(const unsigned char *data)
{
    qDebug() << "---------- *** Recvive [Light Mode Info] Successful *** ---------- ";
    int pos = HidReport::PayloadOffset;
    const EffectList list = scanEffectList(data, pos);
    qDebug() << "-------------[Side] hidName:" << fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName)
             << "lightTypeList Num:" << list.ids.size() << "  SpeedMax:" << list.speedMax
             << "  BrightnessMax:" << list.brightnessMax;
    m_effectLists[SideEffects] = list;
    m_lightTypeListReceived = true;
    m_lightListInitDone = true;
}

namespace {

colorInfoData lightConfigOf(const unsigned char *data, int zone)
{
    colorInfoData c;
    c.ledKeyboardOrSide = zone;
    c.ledType = data[6];
    c.ledBrightness = data[7];
    c.ledSpeed = data[8];
    c.ledModeR = data[9];
    c.ledModeG = data[10];
    c.ledModeB = data[11];
    c.ledBgR = data[12];
    c.ledBgG = data[13];
    c.ledBgB = data[14];
    c.ledDirection = data[15];
    c.ledModeType = data[16];
    c.ledOpenOrClose = data[17];
    c.ledUpdate = 0;
    return c;
}

} // namespace

void DDeviceKeyboardLink::parseKeyboardLightConfig(const unsigned char *data)
{
    m_keyboardLight = lightConfigOf(data, 0);
    m_keyboardConfigReceived = true;
    qDebug() << "-------------12345 [KB] hidName:" << fixedTextOf(m_hidInfo.hidName, sizeof m_hidInfo.hidName)
             << " ledType:" << m_keyboardLight.ledType << "  ledBrightness:" << m_keyboardLight.ledBrightness
             << "  ledSpeed:" << m_keyboardLight.ledSpeed << " ledModeR:" << m_keyboardLight.ledModeR
             << "  ledModeG:" << m_keyboardLight.ledModeG << "  ledModeB:" << m_keyboardLight.ledModeB;
    if (m_lightStoreFlag)
        saveLightConfig(0);
}

void DDeviceKeyboardLink::parseSideLightConfig(const unsigned char *data)
{
    m_sideLight = lightConfigOf(data, 1);
    if (m_lightStoreFlag)
        saveLightConfig(1);
}

void DDeviceKeyboardLink::parseCustomLightIndex(const unsigned char *data)
{
    m_customLightIndex = data[HidReport::SubByte];
    emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, 10, m_customLightIndex);
}

void DDeviceKeyboardLink::parseDeviceInformation(const unsigned char *data)
{
    const QStringList fields = QString::fromLatin1(HidReport::payloadText(data)).split(QLatin1Char(','));
    const QString model = fields.size() > 4 ? fields.at(4) : QString();
    emit sigWaitForDataReturn_0x0d(fixedTextOf(m_hidInfo.hidPath, sizeof m_hidInfo.hidPath), model);
}

void DDeviceKeyboardLink::parseLcdConfig(const unsigned char *data)
{
    LcdConfigInfo c;
    c.brightness = data[6];
    c.red = data[7];
    c.green = data[8];
    c.blue = data[9];
    c.speed = data[10];
    c.screenWidth = data[11] * 256 + data[12];
    c.screenHeight = data[13] * 256 + data[14];
    c.brightnessMax = data[15] - 1;
    c.speedMax = data[16] - 1;
    c.defaultRed = data[17];
    c.defaultGreen = data[18];
    c.defaultBlue = data[19];
    DDataManager::getInstance()->setLcdConfig(c);
    emit sigRecvedLcdScreenBack_Response01(HidReport::CmdLcdConfig, 0);
}

void DDeviceKeyboardLink::parseLcdProductInfo(const unsigned char *data)
{
    const unsigned char sub = data[HidReport::SubByte];
    const QByteArray text = HidReport::payloadText(data);
    if (sub == 0) {
        const QList<QByteArray> f = text.split(',');
        const auto field = [&f](int i) { return i < f.size() ? f.at(i) : QByteArray(); };
        LcdProductInfo info;
        setFixedText(info.section0, field(0).constData());
        setFixedText(info.section1, field(1).constData());
        setFixedText(info.section2, field(2).constData());
        setFixedText(info.section3, field(3).constData());
        setFixedText(info.section4, field(4).constData());
        setFixedText(info.section5, field(5).constData());
        DDataManager::getInstance()->setLcdProductInfo(info);
    } else if (sub == 1) {
        // "Jan  5 2024,10:11:12" -> "2024/1/5 10:11:12"
        static const char *const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const QString date = QString::fromLatin1(text);
        const int comma = date.lastIndexOf(QLatin1Char(','));
        const QString time = comma >= 0 ? date.mid(comma + 1) : QString();
        const QString day = comma >= 0 ? date.left(comma) : date;
        const QString year = day.right(4);
        const QString dayOfMonth = day.mid(4, 2).remove(QLatin1Char(' '));
        const QString monthText = date.left(3);
        int month = 1;
        for (int m = 0; m < 12; ++m) {
            if (monthText == QLatin1String(months[m]))
                month = m + 1;
        }
        DDataManager::getInstance()->setLcdProductDate(
            year + QLatin1Char('/') + QString::number(month) + QLatin1Char('/') + dayOfMonth
            + QLatin1Char(' ') + time);
    }
    emit sigRecvedLcdScreenBack_Response01(HidReport::CmdLcdProductInfo, sub);
}

void DDeviceKeyboardLink::parseSleepTime(const unsigned char *data)
{
    const int lightSleep = data[9] * 256 + data[10];
    const int keyboardSleep = data[11] * 256 + data[12];
    DDataManager::getInstance()->setProhibitSleepStatus(data[13]);
    if (m_store)
        m_store->setSleepTime(QString::fromLocal8Bit(m_profilePath), profileKey(), lightSleep,
                              keyboardSleep / 60);
    emit sigRecveSleepTimeAndUpdatePerformancePage();
}
