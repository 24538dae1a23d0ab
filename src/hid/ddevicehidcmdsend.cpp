/*
 * Turns single requests of the device link into output reports: a method fills a local HidReport
 * through an encoder of the protocol namespace and passes it to queue, which gives it to the
 * transport. Inquiries share queueInquiry, as they differ just in command and sub-command. A zero
 * result means queued, not answered; replies reach the link later as input reports.
 * setHidInterface must come first, since without a transport nothing is sent.
 */
#include "ddevicehidcmdsend.h"

#include "hidlog.h"
#include "hidreport.h"
#include "mainhidinterface.h"
#include "protocol/identity.h"
#include "protocol/keyreports.h"
#include "protocol/lighting.h"

#include <QDebug>
#include <QUuid>

DDeviceHidCmdSend::DDeviceHidCmdSend(QObject *parent) : QObject(parent) {}

// Gives -1 while no transport is set, so callers treat that like a report the transport refused:
// both results are non-zero.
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
    // Id128 leaves out braces and hyphens, so the text has 32 characters instead of 38 and fits
    // whole into the bytes the report has for it.
    if (serial.isEmpty())
        serial = QUuid::createUuid().toString(QUuid::Id128);
    HidReport r;
    protocol::SerialNumber{serial.toLocal8Bit()}.encode(r.data(), HidReport::CmdWriteSerialNumber);
    // A failure shows just in the log; the link finds a lost write by asking the device for its
    // number afterwards.
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write SN] Failed ...";
    return serial;
}

void DDeviceHidCmdSend::sendSixKeyReport(const unsigned char *keys)
{
    HidReport r;
    protocol::KeyStateReport{keys}.encode(r.data());
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::sendFullKeyReport(const unsigned char *report)
{
    HidReport r;
    // Decoding and encoding again moves just the key fields into a fresh report; the rest of the
    // received one is not sent back. The buffer must reach at least byte 18.
    protocol::FullKeyReport::decode(report).encode(r.data());
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write Key] Failed ...";
}

void DDeviceHidCmdSend::sendMultimediaWebToolData(const unsigned char *data)
{
    HidReport r;
    protocol::ConsumerKeysReport{data}.encode(r.data());
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write Multimedia] Failed ...";
}

void DDeviceHidCmdSend::sendMouseKey(const unsigned char *state)
{
    HidReport r;
    protocol::MouseStateReport{state[0], state[1]}.encode(r.data(), HidReport::CmdMouseKey);
    if (queue(r.data()) != 0)
        qCDebug(lcHid) << "USB serial port [Write MouseKey] Failed ...";
}

void DDeviceHidCmdSend::inquireSerialNumber()
{
    if (queueInquiry(HidReport::CmdSerialNumber) != 0)
        qCDebug(lcHid) << "---------- *** Inquire [Device SN] Failed *** ----------";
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
    // The success line below means that the inquiry was queued; the configuration itself is still
    // to come.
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
