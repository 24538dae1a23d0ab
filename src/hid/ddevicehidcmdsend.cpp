#include "ddevicehidcmdsend.h"

#include "hidlog.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "protocol/identity.h"
#include "protocol/lighting.h"

#include <QDebug>
#include <QUuid>

#include <cstring>

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

int DDeviceHidCmdSend::queue(unsigned char *report)
{
    return m_hid ? m_hid->writeCmdData(report, HidReport::Size) : -1;
}

int DDeviceHidCmdSend::queueInquiry(unsigned char cmd, unsigned char sub)
{
    HidReport r;
    protocol::encodeInquiry(r.data(), cmd, sub);
    return queue(r.data());
}

QString DDeviceHidCmdSend::writeSerialNumber(QString serial)
{
    if (serial.isEmpty())
        serial = QUuid::createUuid().toString(QUuid::Id128);
    HidReport r;
    protocol::SerialNumber{serial.toLocal8Bit()}.encode(r.data(), HidReport::CmdWriteSerialNumber);
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write SN] Failed ...";
    return serial;
}

void DDeviceHidCmdSend::sendSixKeyReport(const unsigned char *keys)
{
    HidReport r(HidReport::CmdSixKey);
    r[HidReport::LengthByte] = 9;
    memcpy(r.data() + HidReport::PayloadOffset, keys, 8);
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::sendFullKeyReport(const unsigned char *report)
{
    HidReport r(HidReport::CmdFullKey);
    r[HidReport::LengthByte] = 0x15;
    memcpy(r.data() + 6, report + 6, 13);
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char *data)
{
    HidReport r(HidReport::CmdMultimedia);
    r[HidReport::LengthByte] = 4;
    memcpy(r.data() + HidReport::PayloadOffset, data, 4);
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write Multimedia] Failed ...";
}

void DDeviceHidCmdSend::sendMouseKey(const unsigned char *data)
{
    HidReport r(HidReport::CmdMouseKey);
    r[HidReport::LengthByte] = 6;
    r[6] = data[0];
    r[11] = data[1];
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write MouseKey] Failed ...";
}

void DDeviceHidCmdSend::inquireLightMode()
{
    if (queueInquiry(HidReport::CmdLightModeList) != 0)
        qCDebug(lcHid) << "---------- *** Inquire [Light Mode] Failed *** ----------";
}

void DDeviceHidCmdSend::inquireSideLightMode()
{
    if (queueInquiry(HidReport::CmdSideLightModeList) != 0)
        qCDebug(lcHid) << "---------- *** Inquire [Side Light Mode] Failed *** ----------";
}

void DDeviceHidCmdSend::inquireKeyboardLightConfig()
{
    if (queueInquiry(HidReport::CmdKeyboardLightConfig, protocol::LightConfig::SubInquiry) != 0)
        qCDebug(lcHid) << "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
    else
        qCDebug(lcHid) << "---------- *** Inquire [Keyboard Light Config] Successful *** ---------- ";
}

void DDeviceHidCmdSend::inquireSideLightConfig()
{
    if (queueInquiry(HidReport::CmdSideLightConfig, protocol::LightConfig::SubInquiry) != 0)
        qCDebug(lcHid) << "---------- *** Inquire [Side Light Config] Failed *** ----------";
}

int DDeviceHidCmdSend::inquireLcdConfig()
{
    const int result = queueInquiry(HidReport::CmdLcdConfig);
    if (result != 0)
        qCDebug(lcHid) << "---------- *** Inquire [LCD Config] Failed *** ----------";
    return result;
}

void DDeviceHidCmdSend::checkMouseLightModeList()
{
    if (queueInquiry(HidReport::CmdMouseLightModeList) != 0)
        qCDebug(lcHid) << "USB serial port [Check Mouse Light mode list] Failed ...";
}
