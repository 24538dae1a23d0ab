#pragma once

// The input reports a keyboard or mouse sends on its own (key and button
// states, status), built for VirtualHidDevice::injectInput, and the output
// reports the link sends back, built for comparing with the device's
// records. Every report is 64 bytes with report id 1 (the transport writes 6
// on "col06" interfaces; use withReportId for those).

#include "protocol/handshake.h"
#include "protocol/keyreports.h"

#include <QByteArray>

#include <initializer_list>

namespace virtualreports {

// A report with command, sub-command and payload (the length byte holds the
// payload size).
inline QByteArray report(int cmd, int sub, const QByteArray &payload)
{
    QByteArray r(HidReport::Size, 0);
    const int n = qMin(int(payload.size()), int(HidReport::MaxPayload));
    protocol::beginReport(reinterpret_cast<unsigned char *>(r.data()), static_cast<unsigned char>(cmd),
                          static_cast<unsigned char>(sub), n);
    r.replace(HidReport::PayloadOffset, n, payload.left(n));
    return r;
}

// A byte of a layout, as an index into a report's payload.
constexpr int at(int reportByte)
{
    return reportByte - HidReport::PayloadOffset;
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// 0x04 key state: modifier bits, a reserved byte, up to six usages.
inline QByteArray keyState(int modifiers, std::initializer_list<int> usages)
{
    using protocol::KeyStateReport;
    QByteArray p(KeyStateReport::StateLength, 0);
    p[0] = char(modifiers);
    int slot = 2;
    for (int u : usages) {
        if (slot < KeyStateReport::StateLength)
            p[slot++] = char(u);
    }
    return report(KeyStateReport::Command, 0, p);
}

// The 0x04 report the link sends back: the same layout, payload length 9.
inline QByteArray sixKeyOut(int modifiers, std::initializer_list<int> usages)
{
    QByteArray r = keyState(modifiers, usages);
    r[HidReport::LengthByte] = char(protocol::KeyStateReport::OutLength);
    return r;
}

// 0x06 consumer state: the three group bitmaps and byte 9; the link's
// answer has the same bytes with payload length 4.
inline QByteArray consumerState(int group1, int group2 = 0, int group3 = 0, int extra = 0)
{
    return report(protocol::ConsumerKeysReport::Command, 0, bytes({group1, group2, group3, extra}));
}

// 0x40 mouse buttons (bit i = button value 2^i), bytes 7 to 10 and the wheel
// (1 up, 0xFF down).
inline QByteArray mouseButtons(int buttons, int wheel = 0, std::initializer_list<int> motion = {})
{
    using protocol::MouseStateReport;
    QByteArray p(MouseStateReport::PayloadLength, 0);
    p[at(MouseStateReport::ButtonsByte)] = char(buttons);
    int i = at(MouseStateReport::MotionByte);
    for (int m : motion) {
        if (i < at(MouseStateReport::WheelByte))
            p[i++] = char(m);
    }
    p[at(MouseStateReport::WheelByte)] = char(wheel);
    return report(HidReport::CmdMouseButtons, 0, p);
}

// 0x01 status: key filter, charging, battery, connection mode (1 through
// the receiver), receiver link, on-board download status, sleep-time
// acknowledgement.
inline QByteArray status(int keyFilter, int charging = 0, int battery = 100, int connection = 0,
                         int link24G = 0, int download = 0, int sleepAck = 0)
{
    // Bytes as given (not the layout's flags), so that tests can send values
    // the keyboard is not expected to send.
    using protocol::DeviceStatus;
    QByteArray p(DeviceStatus::PayloadLength, 0);
    p[at(DeviceStatus::KeyFilterByte)] = char(keyFilter);
    p[at(DeviceStatus::ChargingByte)] = char(charging);
    p[at(DeviceStatus::BatteryByte)] = char(battery);
    p[at(DeviceStatus::ConnectionByte)] = char(connection);
    p[at(DeviceStatus::ReceiverLinkByte)] = char(link24G);
    p[at(DeviceStatus::DownloadStatusByte)] = char(download);
    p[at(DeviceStatus::SleepTimeSetByte)] = char(sleepAck);
    return report(DeviceStatus::Command, 0, p);
}

inline QByteArray withReportId(QByteArray r, int id)
{
    r[0] = char(id);
    return r;
}

} // namespace virtualreports
